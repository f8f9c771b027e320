/*
 * Builds a service page with a cue/monitor tab and an oscillator tab from constant widget tables
 * and keeps it in step with the parameter model. The factory makes the widgets from the rows; the
 * methods then find them again by tag, so tag numbers tie the tables to the code and the widgets
 * must exist before the construct methods wire them up. Menu choices are written to the model and
 * the page is redrawn from what the model holds. Changes arrive in modelValueChanged() by slot,
 * which updates the visible page, titles, parameter groups, context menu or focus.
 */
#include "TavrinGUI/Service/View_ServiceMonitor.h"

#include <QFocusEvent>
#include <QPainter>

#include <new>

#include "Expression/DelayTimeDistanceExpression.h"
#include "Expression/DelayTimeFrameExpression.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/GUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef View_ServiceMonitor M;
const uint32_t kClick = F::ROW_CLICKABLE;
const uint32_t kClickFocus = F::ROW_CLICKABLE | F::ROW_FOCUSABLE;

// Both tab buttons and SLOT_TAB use this address, so the chosen tab is held in the model and not
// just in the view: 0 is the cue/monitor page, 1 the oscillator page.
const char* const kTabAddress = "/ConsoleStatus/GUI:0/View_ServiceMonitor:0/Tab:0/Page:0";
const char* const kCueMode = "/Setup/Cue:0/Mode:0";
const char* const kCueInputPoint = "/Setup/Cue:0/Input:0/Point:0";
const char* const kCueOutputPoint = "/Setup/Cue:0/Output:0/Point:0";
const char* const kMonitorSource = "/Setup/Monitor:0/Source:0/Select:0";
// Shared by the four delay labels, which differ in the unit they show. The address alone therefore
// cannot tell the delay keyboard which label was touched, and the unit is passed along with it.
const char* const kDelayTime = "/Setup/Monitor:0/Delay:0/Time:0";
const char* const kMonitorLevel = "/Setup/Monitor:0/Level:0/Level:0";
const char* const kOscMode = "/Setup/Oscillator:0/Mode:0";
const char* const kOscLevel = "/Setup/Oscillator:0/Level:0";
const char* const kWidth = "/Setup/Oscillator:0/BurstNoise:0/Width:0";
const char* const kInterval = "/Setup/Oscillator:0/BurstNoise:0/Interval:0";
const char* const kFrequency = "/Setup/Oscillator:0/SineWave:0/Frequency:0";
const char* const kCurrentUser = "/StaticSetup/UserAccount/CurrentUserIndex";
// Has no slot in this view: clearCue() looks it up in the model each time it is needed.
const char* const kActiveCue = "/Volatile/Cue:0/ActiveCategory:0";
// setChNamePlates() replaces %0 with the address of a bus, which gives each bus its own assignment
// parameter.
const char* const kSendAssign = "/Setup/Oscillator:0/SendAssign:0/%0";
// Right numbers for isPermitted(): this one guards the delay keyboard, the next one the Clear All
// menu item.
const unsigned int kRightMonitorDelay = 6;
const unsigned int kRightOscillator = 9;

// The delay labels' expressions, one for the process.
Expression::DelayTimeFrameExpression s_delayFrames;
Expression::DelayTimeMeterExpression s_delayMeters;
Expression::DelayTimeFeetExpression s_delayFeet;

typedef UIWidgets::PAButtonData ButtonData;
typedef looks::State State;

// A two-state button: off (grey, font 12) and on (dark, font 13) faces of
// one nine-part look. The off face's handled image is the look's own.
ButtonData monitorButton(unsigned int type, const char* title, int off, int on, const char* offImage,
                         const char* offHandled, const char* onImage, const char* onHandled)
{
    ButtonData data = looks::button(type, true, title, looks::state(0, 12, "#dadada", 3, offImage, offHandled),
                                    looks::state(static_cast<unsigned int>(on), 13, "#181818", 3, onImage, onHandled));
    // The off state is first built with 0 and then gets its real value as a JVariant, which can
    // also hold a negative number. kMixCue, for example, has -1 for off and 0 for on, while
    // kDelayOn has 0 and 1.
    data.states[0].value = JVariant(off);
    return data;
}

// The four images of one button shape. Neighbouring buttons touch, so the shape depends on the
// place in the group: Mix CUE starts at x 133 and is 120 wide, so it ends at 253, just where Last
// CUE begins.
struct Look {
    const char* offImage;
    const char* offHandled;
    const char* onImage;
    const char* onHandled;
};
const Look kLeft = {":/Common/Button/bt_l_off", ":/Common/Button/bt_l_on_handled", ":/Common/Button/bt_l_on",
                    ":/Common/Button/bt_l_on_handled"};
const Look kRight = {":/Common/Button/bt_r_off", ":/Common/Button/bt_r_on_handled", ":/Common/Button/bt_r_on",
                     ":/Common/Button/bt_r_on_handled"};
const Look kLargeRight = {":/Common/Button/bt_r_large_off", ":/Common/Button/bt_r_large_off_handled",
                          ":/Common/Button/bt_r_large_on", ":/Common/Button/bt_r_large_on_handled"};
const Look kTopLeft = {":/Common/Button/bt_l_top_off", ":/Common/Button/bt_l_top_off_handled",
                       ":/Common/Button/bt_l_top_on", ":/Common/Button/bt_l_top_on_handled"};
const Look kBottomLeft = {":/Common/Button/bt_l_btm_off", ":/Common/Button/bt_l_btm_off_handled",
                          ":/Common/Button/bt_l_btm_on", ":/Common/Button/bt_l_btm_on_handled"};
const Look kCentre = {":/Common/Button/bt_c_off", ":/Common/Button/bt_c_on_handled", ":/Common/Button/bt_c_on",
                      ":/Common/Button/bt_c_on_handled"};
const Look kPlain = {":/Common/Button/bt_off", ":/Common/Button/bt_off_handled", ":/Common/Button/bt_on",
                     ":/Common/Button/bt_on_handled"};

ButtonData button(unsigned int type, const char* title, int off, int on, const Look& look)
{
    return monitorButton(type, title, off, on, look.offImage, look.offHandled, look.onImage, look.onHandled);
}

// The image names are formed from the stem: "cue" gives names that start with mon_bt_cue and end
// in _off, _off_handled, _on and _on_handled.
ButtonData tabButton(int on, const char* stem)
{
    // Static, so that the pointers handed to looks::state() stay valid after the return. Growing
    // the list may move the QByteArray objects, but not the characters they point to.
    static QList<QByteArray> names;
    const QByteArray base = QByteArray(":/Service/Monitor/mon_bt_") + stem;
    names << base + "_off" << base + "_off_handled" << base + "_on" << base + "_on_handled";
    // Counted back from the end, because each call appends four names. The second call has n = 8
    // and uses entries 4 to 7, leaving the entries 0 to 3 of the first button alone.
    const int n = names.size();
    ButtonData data = looks::button(
        UIWidgets::PAButton::Radio, true, "",
        looks::state(0, 13, "#ffffff", 2, names[n - 4].constData(), names[n - 3].constData()),
        looks::state(static_cast<unsigned int>(on), 13, "#3d3d3d", 2, names[n - 2].constData(),
                     names[n - 1].constData()));
    // -1 is neither of the tab values 0 and 1, so the off state of one tab button cannot be taken
    // for the other tab.
    data.states[0].value = JVariant(-1);
    return data;
}

const ButtonData kTabCue = tabButton(0, "cue");
const ButtonData kTabOsc = tabButton(1, "osc");
const ButtonData kMixCue = button(UIWidgets::PAButton::Radio, "Mix CUE", -1, 0, kLeft);
const ButtonData kLastCue = button(UIWidgets::PAButton::Radio, "Last CUE", -1, 1, kRight);
// OFF is a latch: a second touch keeps the source off instead of handing
// the toggle's off value to the source.
const ButtonData kSourceOff = button(UIWidgets::PAButton::Radio, "OFF", -1, 0, kLargeRight);
// The source toggles share one address with OFF. Each has its own on value from 1 to 6 and has 0
// for off, which is the on value of kSourceOff, so a source that is switched off leaves the
// selection at OFF.
const ButtonData kSourceStereo = button(UIWidgets::PAButton::Toggle, "STEREO", 0, 1, kTopLeft);
const ButtonData kSourceSub = button(UIWidgets::PAButton::Toggle, "SUB", 0, 2, kBottomLeft);
const ButtonData kSourceStIn1 = button(UIWidgets::PAButton::Toggle, "ST IN 1", 0, 3, kCentre);
const ButtonData kSourceStIn2 = button(UIWidgets::PAButton::Toggle, "ST IN 2", 0, 4, kCentre);
// The on values do not follow the layout: Playback, at y 271, is 6, and USB below it, at y 317, is
// 5.
const ButtonData kSourcePlayback = button(UIWidgets::PAButton::Toggle, "Playback", 0, 6, kCentre);
const ButtonData kSourceUsb = button(UIWidgets::PAButton::Toggle, "USB 33/34", 0, 5, kCentre);
const ButtonData kDelayOn = button(UIWidgets::PAButton::Toggle, "Delay", 0, 1, kPlain);
const ButtonData kMono = button(UIWidgets::PAButton::Toggle, "Mono", 0, 1, kPlain);
const ButtonData kOutOn = button(UIWidgets::PAButton::Toggle, "ON", 0, 1, kPlain);
const ButtonData kOscOn = button(UIWidgets::PAButton::Toggle, "ON", 0, 1, kPlain);
const ButtonData kClearCue = looks::button(
    UIWidgets::PAButton::Push, false, "Clear CUE",
    looks::state(0, 12, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"));
const ButtonData kPullDown = looks::button(
    UIWidgets::PAButton::Push, false, "",
    looks::state(0, 12, "white", 3, ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled"));

const UIWidgets::PALabelData kPflLabel =
    looks::label(false, 13, "white", looks::ALIGN_CENTRE, "PFL", 3, ":/Common/TextBox/textbox_static");
const UIWidgets::PALabelData kValueLabel = looks::label(true, 11, "white", looks::ALIGN_CENTRE, nullptr);
const UIWidgets::PALabelData kLevelLabel = looks::label(true, 11, "white", looks::ALIGN_CENTRE, nullptr);
const UIWidgets::PALabelData kOscValue =
    looks::label(true, 13, "white", looks::ALIGN_CENTRE, nullptr, 1, "transparent");
const UIWidgets::PALabelData kOscLevelValue =
    looks::label(true, 11, "white", looks::ALIGN_CENTRE, nullptr, 1, "transparent");

// Right-aligned, so that a caption of any length ends next to its field. unit() is left-aligned
// because it stands on the other side of the value.
UIWidgets::PALabelData caption(const char* title)
{
    return looks::label(false, 12, "#b4b4b4", looks::ALIGN_RIGHT, title, 1, "transparent");
}
UIWidgets::PALabelData unit(const char* title, unsigned int font)
{
    return looks::label(false, font, "#bebebe", looks::ALIGN_LEFT, title);
}
const UIWidgets::PALabelData kModeCaption = caption("Mode");
const UIWidgets::PALabelData kInputCaption = caption("Input");
const UIWidgets::PALabelData kOutputCaption = caption("Output");
const UIWidgets::PALabelData kTrimCaption = caption("PFL Trim");
const UIWidgets::PALabelData kWidthCaption = caption("Width");
const UIWidgets::PALabelData kIntervalCaption = caption("Interval");
const UIWidgets::PALabelData kFrequencyCaption = caption("Frequency");
const UIWidgets::PALabelData kFrameUnit = unit("frame", 8);
const UIWidgets::PALabelData kMeterUnit = unit("meter", 8);
const UIWidgets::PALabelData kFeetUnit = unit("feet", 8);
const UIWidgets::PALabelData kMsUnit = unit("ms", 10);
const UIWidgets::PALabelData kOutputSection =
    looks::label(false, 12, "#b4b4b4", looks::ALIGN_CENTRE, "Output", 1, "transparent");
const UIWidgets::PALabelData kEmptySection = looks::label(false, 12, "#b4b4b4", looks::ALIGN_CENTRE, "", 1, "transparent");

const UIWidgets::PAImageStateData kLine = looks::base(2, ":/Common/Background/bg_line_v");
const UIWidgets::PAImageStateData kMeterScale = looks::base(2, ":/Common/Meter/meter_text_over");
const UIWidgets::PAImageStateData kCueTitle = looks::base(2, ":/Service/Monitor/moni_ttl_cue");
const UIWidgets::PAImageStateData kMonitorTitle = looks::base(2, ":/Service/Monitor/moni_ttl_monitor");
const UIWidgets::PAImageStateData kRule = looks::base(1, "#808080");
const UIWidgets::PAImageStateData kMeterBackground = looks::base(2, ":/ChView/ChView_bg_meter");

// The page's sliders: the common bar and the dot knob.
F::SliderData dotSlider(Qt::Orientation orientation, bool nominal)
{
    // Only the two bar images depend on the orientation. The knob and the sizes are common to the
    // three sliders, and nominal is true just for the monitor level slider.
    const bool vertical = orientation == Qt::Vertical;
    return looks::slider(orientation, vertical ? ":/Common/Slider/sld_bar_v_fg" : ":/Common/Slider/sld_bar_h_fg",
                         vertical ? ":/Common/Slider/sld_bar_v_bg" : ":/Common/Slider/sld_bar_h_bg", 44, 46,
                         ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 0, 1, nominal);
}
const F::SliderData kVerticalSlider = dotSlider(Qt::Vertical, true);
const F::SliderData kLevelSlider = dotSlider(Qt::Vertical, false);
const F::SliderData kHorizontalSlider = dotSlider(Qt::Horizontal, false);

F::MeterData meter(unsigned int kind, unsigned int point, int index)
{
    return F::MeterData{Qt::Vertical, false, 30, 0, kind, point, index, 2, ":/Common/Meter/meter_standard_fg", 2,
                        ":/Common/Meter/meter_standard_bg", 9};
}
// The two monitor meters differ only in the last argument, 0 for the left and 1 for the right.
const F::MeterData kMonitorMeterL = meter(9, 23, 0);
const F::MeterData kMonitorMeterR = meter(9, 23, 1);
const F::MeterData kOscMeter = meter(3, 24, 0);

F::ChNamePlateData plate(uint32_t corners, int32_t background)
{
    return F::ChNamePlateData{0, 0, 0, corners, background, false, ":/Common/ChNamePlate/cnp_small", 300};
}
// plateRow() gives the three corner plates to the ends of the grid and this one to the rest. There
// is no bottom-right variant, since 23 plates in rows of 8 leave the last row one plate short.
const F::ChNamePlateData kPlate = plate(0, 0);
const F::ChNamePlateData kPlateTopLeft = plate(1, 1);
const F::ChNamePlateData kPlateTopRight = plate(2, 1);
const F::ChNamePlateData kPlateBottomLeft = plate(4, 1);

// A table is handed on as a bare pointer without a count, so endRow() must stay its last entry.
const F::WidgetData kTabRows[] = {
    F::buttonRow("CUE/MONITOR", 10, {0, 0, 182, 45}, kTabAddress, nullptr, kClick, &kTabCue),
    F::buttonRow("OSCILLATOR", 11, {182, 0, 182, 45}, kTabAddress, nullptr, kClick, &kTabOsc), F::endRow()};

// Positions are relative to the CueMonitor base row, which PageRows puts at y 50. Rows with tag 0
// are not looked up again. The meter and feet labels, 113 and 114, must directly follow
// TAG_DELAY_FRAME, because eventRefresh() and openKeyboardDelayTime() count on from that tag. The
// frame label uses the full row() form because it alone among the delay labels has a second
// address, the frame preference.
const F::WidgetData kCueMonitorRows[] = {
    F::buttonRow(nullptr, 100, {133, 56, 120, 42}, kCueMode, nullptr, kClick, &kMixCue),
    F::buttonRow(nullptr, 101, {253, 56, 120, 42}, kCueMode, nullptr, kClick, &kLastCue),
    F::labelRow(nullptr, 119, {127, 112, 108, 48}, kCueInputPoint, 0, &kPflLabel),
    F::buttonRow(nullptr, M::TAG_CUE_POINT, {131, 171, 100, 42}, kCueOutputPoint, nullptr, kClick, &kPullDown),
    F::buttonRow(nullptr, M::TAG_SOURCE_OFF, {383, 271, 70, 92}, kMonitorSource, nullptr, kClick, &kSourceOff),
    F::buttonRow(nullptr, 104, {49, 271, 112, 50}, kMonitorSource, nullptr, kClick, &kSourceStereo),
    F::buttonRow(nullptr, 105, {49, 317, 112, 46}, kMonitorSource, nullptr, kClick, &kSourceSub),
    F::buttonRow(nullptr, M::TAG_SOURCE_ST_IN1, {160, 271, 112, 50}, kMonitorSource, nullptr, kClick, &kSourceStIn1),
    F::buttonRow(nullptr, M::TAG_SOURCE_ST_IN2, {160, 317, 112, 46}, kMonitorSource, nullptr, kClick, &kSourceStIn2),
    F::buttonRow(nullptr, 109, {272, 271, 112, 50}, kMonitorSource, nullptr, kClick, &kSourcePlayback),
    F::buttonRow(nullptr, 108, {272, 317, 112, 46}, kMonitorSource, nullptr, kClick, &kSourceUsb),
    F::buttonRow(nullptr, 111, {511, 115, 110, 42}, "/Setup/Monitor:0/Delay:0/On:0", nullptr, kClick, &kDelayOn),
    // The caption grows to the left (it is right-aligned): the style font
    // needs 49 pixels for it.
    F::labelRow(nullptr, 0, {71, 57, 51, 42}, nullptr, 0, &kModeCaption),
    F::labelRow(nullptr, 0, {48, 115, 74, 42}, nullptr, 0, &kInputCaption),
    F::labelRow(nullptr, 0, {48, 171, 74, 42}, nullptr, 0, &kOutputCaption),
    F::labelRow(nullptr, 0, {592, 236, 50, 18}, nullptr, 0, &kMeterUnit),
    F::labelRow(nullptr, 0, {592, 284, 50, 18}, nullptr, 0, &kFeetUnit),
    F::labelRow(nullptr, 0, {592, 331, 50, 18}, nullptr, 0, &kMsUnit),
    F::buttonRow(nullptr, 110, {511, 25, 110, 42}, "/Setup/Monitor:0/Mode:0/Mono:0", nullptr, kClick, &kMono),
    F::labelRow("monitor_label_delay_meter", 113, {496, 219, 95, 48}, kDelayTime, kClickFocus, &kValueLabel),
    F::labelRow("monitor_label_delay_feet", 114, {496, 267, 95, 48}, kDelayTime, kClickFocus, &kValueLabel),
    F::labelRow("monitor_label_delay_msec", M::TAG_DELAY_MS, {496, 315, 95, 48}, kDelayTime, kClickFocus,
                &kValueLabel),
    F::labelRow(nullptr, 0, {673, 0, 77, 23}, nullptr, 0, &kOutputSection),
    F::buttonRow(nullptr, 122, {678, 25, 63, 42}, "/Setup/Monitor:0/Out:0/On:0", nullptr, kClick, &kOutOn),
    F::labelRow(nullptr, 124, {712, 77, 55, 20}, kMonitorLevel, 0, &kLevelLabel),
    F::sliderRow("monitor_slider", M::TAG_MONITOR_SLIDER, {718, 99, 44, 220}, kMonitorLevel, kClickFocus,
                 &kVerticalSlider),
    F::buttonRow(nullptr, M::TAG_CLEAR_CUE, {661, 321, 110, 42}, nullptr, nullptr, kClick, &kClearCue),
    F::meterRow(nullptr, 125, {680, 110, 8, 198}, F::ROW_OPAQUE, &kMonitorMeterL),
    F::meterRow(nullptr, 126, {690, 110, 8, 198}, F::ROW_OPAQUE, &kMonitorMeterR),
    F::baseRow(nullptr, 0, {485, 30, 1, 343}, 0, &kLine),
    F::baseRow(nullptr, 0, {646, 30, 1, 343}, 0, &kLine),
    F::baseRow(nullptr, 0, {673, 82, 31, 11}, 0, &kMeterScale),
    F::baseRow(nullptr, 0, {10, 18, 474, 26}, 0, &kCueTitle),
    F::baseRow(nullptr, 0, {10, 230, 474, 26}, 0, &kMonitorTitle),
    F::baseRow(nullptr, 0, {511, 91, 107, 1}, 0, &kRule),
    F::baseRow(nullptr, 0, {700, 108, 30, 203}, 0, &kMeterBackground),
    F::row(F::WIDGET_LABEL, "monitor_label_delay_frame", M::TAG_DELAY_FRAME, {496, 171, 95, 48}, kDelayTime,
           "/ConsoleSetup/Preference:0/Delay:0/Frame:0", kClickFocus, &kValueLabel, nullptr),
    F::labelRow(nullptr, 0, {592, 188, 50, 18}, nullptr, 0, &kFrameUnit),
    F::labelRow(nullptr, 0, {248, 117, 84, 42}, nullptr, 0, &kTrimCaption),
    F::labelRow(nullptr, 0, {248, 171, 84, 42}, nullptr, 0, &kTrimCaption),
    F::labelRow("pfl_trim_input", M::TAG_TRIM_INPUT, {339, 114, 95, 48}, "/Setup/Cue:0/Input:0/Trim:0", kClickFocus,
                &kValueLabel),
    F::labelRow("pfl_trim_output", M::TAG_TRIM_OUTPUT, {339, 168, 95, 48}, "/Setup/Cue:0/Output:0/Trim:0",
                kClickFocus, &kValueLabel),
    F::endRow()};

// Lays the plates out in rows of eight with a gap of 3 pixels both ways, as the steps of 81 and 56
// exceed the size of 78 by 53. Plate 9 is in column 1 of row 1, so it lies at x = 29 + 81 = 110
// and y = 180 + 56 = 236. The tag carries n on to plateBus(), which chooses the bus.
F::WidgetData plateRow(unsigned int n)
{
    // Plate 0 is the top-left corner, 7 the end of the first row and 16 the start of the third.
    const F::ChNamePlateData* data = n == 0 ? &kPlateTopLeft : n == 7 ? &kPlateTopRight : n == 16 ? &kPlateBottomLeft
                                                                                                   : &kPlate;
    return F::plateRow(nullptr, M::TAG_PLATE_FIRST + n,
                       {static_cast<int32_t>(29 + 81 * (n % 8)), static_cast<int32_t>(180 + 56 * (n / 8)), 78, 53},
                       kClick, data);
}

// The oscillator page's table, filled at run time because the plates' positions are computed in a
// loop. The other tables are written out as constants.
struct OscillatorRows {
    // Exactly as many entries as the constructor fills: 1 mode button, 23 plates, 19 further rows
    // and the end row. Nothing checks n, so an added row needs a larger array or it is written
    // past the end.
    F::WidgetData rows[44];
    OscillatorRows()
    {
        unsigned int n = 0;
        rows[n++] = F::buttonRow(nullptr, M::TAG_OSC_MODE, {96, 73, 167, 42}, kOscMode, nullptr, kClick, &kPullDown);
        // The count must agree with plateBus(), which knows 8 + 12 + 2 + 1 = 23 buses.
        for (unsigned int p = 0; p < 23; ++p) {
            rows[n++] = plateRow(p);
        }
        rows[n++] = F::sliderRow("OSC_BURST NOISE PRM WIDTH", 232, {391, 44, 230, 46}, kWidth, kClickFocus,
                                 &kHorizontalSlider);
        rows[n++] = F::sliderRow("OSC_BURST NOISE PRM INTERVAL", 235, {391, 94, 230, 46}, kInterval, kClickFocus,
                                 &kHorizontalSlider);
        // Shares its space with the two burst sliders: it covers y 68 to 114, they cover 44 to 90
        // and 94 to 140. The page is readable only because setSelectedOscillator() shows one group
        // at a time.
        rows[n++] = F::sliderRow("OSC_SINE WAVE PRM FREQ", 229, {391, 68, 230, 46}, kFrequency, kClickFocus,
                                 &kHorizontalSlider);
        // Has a tag name of its own because constructOscillatorWidgets() hooks a paint handler to
        // this label, which draws the width as text.
        rows[n++] = F::labelRow("BURST NOISE PRM WIDTH", M::TAG_BURST_WIDTH, {615, 50, 60, 34}, kWidth, 0, &kOscValue);
        rows[n++] = F::labelRow("BURST NOISE PRM INTERVAL", 236, {615, 100, 60, 33}, kInterval, 0, &kOscValue);
        rows[n++] = F::labelRow("SINE WAVE PRM FREQ", 230, {615, 74, 60, 33}, kFrequency, 0, &kOscValue);
        rows[n++] = F::labelRow(nullptr, 0, {38, 79, 52, 31}, nullptr, 0, &kModeCaption);
        // Unlike the Mode caption, this caption and the next two carry tags, so that
        // setVisibleWidgets() can hide them together with their sliders and values.
        rows[n++] = F::labelRow(nullptr, 231, {304, 52, 90, 30}, nullptr, 0, &kWidthCaption);
        rows[n++] = F::labelRow(nullptr, 234, {304, 101, 90, 30}, nullptr, 0, &kIntervalCaption);
        rows[n++] = F::labelRow(nullptr, 228, {298, 77, 96, 30}, nullptr, 0, &kFrequencyCaption);
        rows[n++] = F::labelRow(nullptr, 0, {695, 22, 77, 23}, nullptr, 0, &kEmptySection);
        rows[n++] = F::buttonRow(nullptr, 201, {703, 51, 63, 42}, "/Volatile/Oscillator:0/On:0", nullptr, kClick,
                                 &kOscOn);
        rows[n++] = F::labelRow(nullptr, 203, {731, 111, 50, 20}, kOscLevel, 0, &kOscLevelValue);
        rows[n++] = F::meterRow(nullptr, 0, {704, 145, 8, 198}, F::ROW_OPAQUE, &kOscMeter);
        rows[n++] = F::sliderRow("osc_slider_level", M::TAG_OSC_LEVEL_SLIDER, {735, 138, 44, 222}, kOscLevel,
                                 kClickFocus, &kLevelSlider);
        rows[n++] = F::baseRow(nullptr, 0, {685, 7, 1, 343}, 0, &kLine);
        rows[n++] = F::baseRow(nullptr, 0, {691, 117, 31, 11}, 0, &kMeterScale);
        rows[n++] = F::baseRow(nullptr, 0, {289, 56, 1, 75}, 0, &kRule);
        rows[n++] = F::baseRow(nullptr, 0, {714, 143, 30, 203}, 0, &kMeterBackground);
        rows[n++] = F::endRow();
    }
};

const UIWidgets::PAImageStateData kPlainBase = looks::base(0, nullptr);

// The top level of the page: a strip with the tab buttons and, below it, two base widgets of the
// same size in the same place. Just one of these two is to be visible, which
// setCurrentSelectedTab() sees to.
struct PageRows {
    F::WidgetData rows[4];
    PageRows(const F::WidgetData* oscillator)
    {
        rows[0] = F::baseRow("Common", 0, {218, 11, 370, 45}, 0, &kPlainBase, kTabRows);
        rows[1] = F::baseRow("CueMonitor", M::TAG_CUE_MONITOR, {0, 50, 780, 400}, 0, &kPlainBase, kCueMonitorRows);
        rows[2] = F::baseRow("Oscillator", M::TAG_OSCILLATOR, {0, 50, 780, 400}, 0, &kPlainBase, oscillator);
        rows[3] = F::endRow();
    }
};

const F::WidgetData* pageRows()
{
    // Built on the first call and kept until the process ends, so each view uses the same rows.
    // The page holds a pointer into the oscillator rows, so these must be made first and live as
    // long.
    static const OscillatorRows oscillator;
    static const PageRows page(oscillator.rows);
    return page.rows;
}

// The bus of a plate by its tag.
TavrinChInfo plateBus(unsigned int tag)
{
    // The ranges follow each other without a gap: 205 to 212 are AUX 0 to 7, 213 to 224 are the
    // extended AUX 0 to 11, 225 and 226 are the two stereo channels and 227 is the sub. Tag 214,
    // for example, gives extended AUX 1.
    if (tag >= 205 && tag <= 212) {
        return TavrinChInfo(TavrinChInfo::CHCAT_AUX, static_cast<int>(tag - 205), false);
    }
    if (tag >= 213 && tag <= 224) {
        return TavrinChInfo(TavrinChInfo::CHCAT_AUX_EXT, static_cast<int>(tag - 213), false);
    }
    if (tag == 225 || tag == 226) {
        return TavrinChInfo(TavrinChInfo::CHCAT_STEREO, static_cast<int>(tag - 225), false);
    }
    if (tag == 227) {
        return TavrinChInfo(TavrinChInfo::CHCAT_SUB, 0, false);
    }
    // For other tags the result is meant to fail isValid(), on which setChNamePlates() leaves the
    // plate without a bus.
    return TavrinChInfo(-1, -1, false);
}

// Accepts a null container and then returns null. Together with qobject_cast, which passes null
// through, this lets callers look up, cast and test in one step.
UIWidgets::PAWidget* childByTag(UIWidgets::PAWidget* container, unsigned int tag)
{
    return container != nullptr ? container->findChildByTag(tag, 0xFFFFFFFFu) : nullptr;
}

bool isRack()
{
    return TavrinProductInfo::getInstance().productType() == TavrinProductInfo::PRODUCT_ZQRACK;
}

}  // namespace

const char* const View_ServiceMonitor::kTabTitles[2] = {"CUE/MONITOR", "OSCILLATOR"};
const char* const View_ServiceMonitor::kCuePointTexts[2] = {"PFL", "AFL"};
// The texts the model holds for the mode. The index ties them to the titles in kOscModeTexts, to
// the menu entries made from those titles and to the tests in setSelectedOscillator(), so the
// order must be the same everywhere: 0 sine, 1 pink, 2 burst.
const char* const View_ServiceMonitor::kOscModeValues[3] = {"SINE 1CH", "PINK", "BURST"};
const char* const View_ServiceMonitor::kOscModeTexts[3] = {"SINE WAVE", "PINK NOISE", "BURST NOISE"};

// m_currentTab starts at 3, which is no tab. Until setCurrentSelectedTab() has read the model,
// hasContextMenu() is false and getBookmarkTitle() leaves the title as it was.
View_ServiceMonitor::View_ServiceMonitor(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractService(info, parent), m_currentTab(3)
{
    setObjectName(QStringLiteral("View_ServiceMonitor"));
    // The factory makes the oscillator's plates through the plates' maker.
    Widget_ChNamePlate::registerFactoryCreator();
    // The widgets have to be made before constructWidgets() searches for them by tag. The results
    // of these steps are dropped, so a failed one shows up later as a null page pointer, which the
    // other methods test for.
    TavrinWidgetFactory factory;
    (void)factory.create(this, pageRows());
    (void)setParameters();
    (void)constructWidgets();
    (void)m_chNamePlates.regist(*this);
    m_serviceTab = 5;
}

View_ServiceMonitor::~View_ServiceMonitor() {}

// Ties the model addresses to slots. modelValueChanged() gets these slot numbers, and modelData()
// and modelValueUInt() read the values through them.
unsigned int View_ServiceMonitor::setParameters()
{
    setParameterName(QString::fromLatin1(kTabAddress), SLOT_TAB, true);
    setParameterName(QString::fromLatin1(kCueOutputPoint), SLOT_CUE_POINT, true);
    setParameterName(QString::fromLatin1(kOscMode), SLOT_OSC_MODE, true);
    setParameterName(QString::fromLatin1(kMonitorSource), SLOT_MONITOR_SOURCE, true);
    setParameterName(QString::fromLatin1(kCurrentUser), SLOT_CURRENT_USER, true);
    return 0;
}

unsigned int View_ServiceMonitor::constructWidgets()
{
    // A missing cue/monitor page ends the construction here, and the oscillator page is then not
    // wired up either.
    if (constructCueMonitorWidgets() != 0) {
        return kFail;
    }
    return constructOscillatorWidgets() & kFail;
}

// Finds the page, swaps its value labels for focusable ones, makes the cue point menu, connects
// the clear button and adapts the sources to the rack product. Only a missing page counts as
// failure; a missing widget just goes without its connection.
unsigned int View_ServiceMonitor::constructCueMonitorWidgets()
{
    m_pCueMonitor = findChildByTag(TAG_CUE_MONITOR, 0xFFFFFFFFu);
    if (m_pCueMonitor == nullptr) {
        return kFail;
    }
    // Relies on the tags of the four delay labels and the two trim labels being consecutive, delay
    // first. A new tag put between them would be taken for one of these labels.
    for (unsigned int tag = TAG_DELAY_FRAME; tag <= TAG_TRIM_OUTPUT; ++tag) {
        Widget_FocusableLabel* label = replaceLabelToFocusableLabel(m_pCueMonitor, tag);
        if (label == nullptr) {
            continue;
        }
        // Up to TAG_DELAY_MS a label opens the delay keyboard, above it the trim keyboard.
        if (tag <= TAG_DELAY_MS) {
            connect(label, &Widget_FocusableLabel::releasedOnFocus, this, &View_ServiceMonitor::openKeyboardDelayTime);
        } else {
            connect(label, &Widget_FocusableLabel::releasedOnFocus, this, &View_ServiceMonitor::openKeyboardPLF);
        }
    }
    m_pCuePointMenu = makePopupMenu(m_pCueMonitor, TAG_CUE_POINT, kCuePointTexts, 2);
    if (m_pCuePointMenu != nullptr) {
        connect(m_pCuePointMenu.data(), &Widget_PopupMenu::selected, this,
                &View_ServiceMonitor::selectPopupMenuCuePointOutput);
    }
    if (UIWidgets::PAButton* clear = qobject_cast<UIWidgets::PAButton*>(childByTag(m_pCueMonitor, TAG_CLEAR_CUE))) {
        connect(clear, &UIWidgets::PAButton::released, this, &View_ServiceMonitor::releasedCueClearButton);
    }
    // The rack shows a single ST IN button: the first is renamed, the second hidden. The model can
    // still hold the hidden source's value 4, so OFF gets a paint handler of its own here that
    // also lights up for it.
    if (isRack()) {
        if (UIWidgets::PAButton* stIn = qobject_cast<UIWidgets::PAButton*>(childByTag(m_pCueMonitor, TAG_SOURCE_ST_IN1))) {
            stIn->setTitle(QStringLiteral("ST IN"));
        }
        if (UIWidgets::PAWidget* stIn2 = childByTag(m_pCueMonitor, TAG_SOURCE_ST_IN2)) {
            stIn2->hide();
        }
        if (UIWidgets::PAWidget* off = childByTag(m_pCueMonitor, TAG_SOURCE_OFF)) {
            connect(off, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ServiceMonitor::paintButtonMonitorOff);
        }
    }
    return 0;
}

// Finds the page, hooks up the drawing of the burst width, makes the mode menu and then gives the
// plates their buses. As on the other page, only a missing page is a failure.
unsigned int View_ServiceMonitor::constructOscillatorWidgets()
{
    m_pOscillator = findChildByTag(TAG_OSCILLATOR, 0xFFFFFFFFu);
    if (m_pOscillator == nullptr) {
        return kFail;
    }
    if (UIWidgets::PAWidget* width = childByTag(m_pOscillator, TAG_BURST_WIDTH)) {
        connect(width, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ServiceMonitor::paintLabelWidth);
    }
    m_pOscModeMenu = makePopupMenu(m_pOscillator, TAG_OSC_MODE, kOscModeTexts, 3);
    if (m_pOscModeMenu != nullptr) {
        connect(m_pOscModeMenu.data(), &Widget_PopupMenu::selected, this, &View_ServiceMonitor::selectPopupMenuOscMode);
    }
    return setChNamePlates();
}

// Puts a focusable label in the place of one the factory made and returns it, or returns null and
// leaves the old label as it is when the tag is not a label or memory runs out.
Widget_FocusableLabel* View_ServiceMonitor::replaceLabelToFocusableLabel(UIWidgets::PAWidget* container,
                                                                         unsigned int tag)
{
    UIWidgets::PALabel* old = qobject_cast<UIWidgets::PALabel*>(childByTag(container, tag));
    if (old == nullptr) {
        return nullptr;
    }
    Widget_FocusableLabel* label = new (std::nothrow) Widget_FocusableLabel(container);
    if (label == nullptr) {
        return nullptr;
    }
    label->setGeometry(old->geometry());
    label->setTitleFontId(old->titleFontId());
    // Later lookups go by tag, among them the one in eventRefresh() that sets the delay
    // expressions, so the new label must answer to the old one's tag.
    label->setTag(old->tag());
    label->setObjectName(old->objectName());
    // Carries the model addresses over. The keyboards read them back through parameterName(0).
    label->setParameterList(old->parameterList());
    // The label takes the focus itself on a first touch: with Qt's click
    // focus that touch would already count as the second.
    label->setClickable(true);
    // Takes the old label's place in the stacking order, which has to happen while the old label
    // still exists. Deleting that one then leaves a single widget with this tag.
    label->stackUnder(old);
    delete old;
    label->show();
    return label;
}

// Makes a hidden menu below the button with the given tag and connects the button to open it.
// Returns null, with nothing connected, if the button, the container or the texts are missing or
// memory runs out.
Widget_PopupMenu* View_ServiceMonitor::makePopupMenu(UIWidgets::PAWidget* container, unsigned int tag,
                                                     const char* const* texts, unsigned int count)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(childByTag(container, tag));
    if (container == nullptr || texts == nullptr || button == nullptr) {
        return nullptr;
    }
    QStringList titles;
    for (unsigned int i = 0; i < count; ++i) {
        titles << QString::fromLatin1(texts[i]);
    }
    const QRect geometry = button->geometry();
    // The menu belongs to the view, while the button's position is relative to its container, so
    // the container's offset is added. The menu is 200 wide and centred on the button. For the cue
    // point button at x 131, y 171, sized 100 by 42, in a container at 0, 50, the centre is 180
    // and the bottom 212, so the menu starts at x 80, y 262.
    const QRect rect(container->x() + geometry.center().x() - 100, container->y() + geometry.bottom(), 200,
                     Widget_PopupMenu::getHeight(count));
    Widget_PopupMenu* menu = new (std::nothrow) Widget_PopupMenu(*this, rect, titles, -1);
    if (menu == nullptr) {
        return nullptr;
    }
    menu->hide();
    (void)menu->setNozzle(Widget_PopupMenu::NOZZLE_TOP, -1);
    // Both menu buttons share this handler, which tells them apart by tag. A further menu
    // therefore needs its own case in pressPopupMenuButton().
    connect(button, &UIWidgets::PAButton::released, this, &View_ServiceMonitor::pressPopupMenuButton);
    return menu;
}

void View_ServiceMonitor::pressPopupMenuButton(UIWidgets::PAButton* button)
{
    if (button == nullptr) {
        return;
    }
    // A tag without a menu, or a menu that could not be made, gives null, and the press then does
    // nothing.
    Widget_PopupMenu* menu = button->tag() == TAG_CUE_POINT  ? m_pCuePointMenu.data()
                             : button->tag() == TAG_OSC_MODE ? m_pOscModeMenu.data()
                                                             : nullptr;
    if (menu != nullptr) {
        (void)menu->show(false);
    }
}

// ---------------------------------------------------------------- view

jerr_t View_ServiceMonitor::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // Joined with | and not ||, so a failure in one of the calls does not keep the others from
    // running, and the result still carries it.
    const jerr_t result = View_AbstractService::eventOpen(rect, options) | setOpenOption(options) |
                          setCurrentSelectedTab();
    (void)createContextMenu();
    return result;
}

jerr_t View_ServiceMonitor::eventRefresh()
{
    const jerr_t result = View_AbstractService::eventRefresh();
    if (m_pCueMonitor != nullptr) {
        // The order must match the tags that follow TAG_DELAY_FRAME: frame, meter, feet. The
        // millisecond label gets no expression here.
        Expression::IExpression* const expressions[3] = {&s_delayFrames, &s_delayMeters, &s_delayFeet};
        for (unsigned int i = 0; i < 3; ++i) {
            if (UIWidgets::PAWidget* label = childByTag(m_pCueMonitor, TAG_DELAY_FRAME + i)) {
                (void)label->setExpression(expressions[i], 0, true);
            }
        }
    }
    (void)m_chNamePlates.refresh();
    (void)setContextMenu();
    (void)updateMenuStatus();
    (void)setSelectedCue();
    (void)setSelectedOscillator();
    // Only the base class decides the result. The updates above are best effort and each returns
    // early when its page or model data is missing.
    return result;
}

jerr_t View_ServiceMonitor::eventClose()
{
    return View_AbstractService::eventClose();
}

unsigned View_ServiceMonitor::modelValueChanged(unsigned slot, const ModelFramework::IModelData& data)
{
    // The base class sees each change first, including those of slots without a case below, such
    // as SLOT_MONITOR_SOURCE.
    const unsigned result = View_AbstractService::modelValueChanged(slot, data);
    switch (slot) {
    // The page is switched first, because that sets m_currentTab, from which updateFocusWidget()
    // picks the slider to focus.
    case SLOT_TAB:
        (void)setCurrentSelectedTab();
        (void)setContextMenu();
        (void)updateFocusWidget(nullptr);
        break;
    case SLOT_CUE_POINT:
        (void)setSelectedCue();
        break;
    // A new mode can hide the slider that has the focus, so the focus goes back to the level
    // slider.
    case SLOT_OSC_MODE:
        (void)setSelectedOscillator();
        (void)updateFocusWidget(nullptr);
        break;
    // Another user may have other rights, so the Clear All item is enabled or disabled anew.
    case SLOT_CURRENT_USER:
        (void)updateMenuStatus();
        break;
    default:
        break;
    }
    return result;
}

// Selects the tab that the caller or a bookmark asks for. Without the option the tab stays and the
// result is 0; a value that is not a number is a failure.
unsigned int View_ServiceMonitor::setOpenOption(const QMap<QString, QVariant>& options)
{
    if (!options.contains(QStringLiteral("_TabPage"))) {
        return 0;
    }
    bool ok = false;
    const unsigned int value = options.value(QStringLiteral("_TabPage")).toUInt(&ok);
    if (!ok) {
        return kFail;
    }
    ModelFramework::IModelData* tab = modelData(SLOT_TAB);
    if (tab == nullptr) {
        return kFail;
    }
    // Any value other than 0 means the oscillator tab, so both 1 and 3 write 1. Only the model is
    // written here; setCurrentSelectedTab() makes the page follow.
    return tab->setValue(JVariant(value != 0 ? 1u : 0u), 0) & kFail;
}

// Shows the page the model names and brings its titles up to date. Fails without changing what is
// visible if a page or the model data is missing or the value is neither 0 nor 1.
unsigned int View_ServiceMonitor::setCurrentSelectedTab()
{
    if (m_pCueMonitor == nullptr || m_pOscillator == nullptr || modelData(SLOT_TAB) == nullptr) {
        return kFail;
    }
    // Stored before the range check, so the member can hold a value that is no tab after a
    // failure. getBookmarkTitle() tests it for that reason before using it as an index.
    m_currentTab = static_cast<int32_t>(modelValueUInt(SLOT_TAB));
    if (m_currentTab < 0 || m_currentTab >= 2) {
        return kFail;
    }
    m_pCueMonitor->setVisible(m_currentTab == 0);
    m_pOscillator->setVisible(m_currentTab == 1);
    // Only the page that has become visible is updated; the other one is done when its turn comes.
    if (m_currentTab == 1) {
        (void)setSelectedOscillator();
    } else {
        (void)setSelectedCue();
    }
    return 0;
}

unsigned int View_ServiceMonitor::getBookmarkTitle(QString& title) const
{
    if (m_currentTab == 0 || m_currentTab == 1) {
        title = QString::fromLatin1(kTabTitles[m_currentTab]);
    }
    return 0;
}

// Writes the same key that setOpenOption() reads, so opening the view with these options brings
// the tab back.
unsigned int View_ServiceMonitor::getBookmarkOptions(QMap<QString, QVariant>& options) const
{
    options.insert(QStringLiteral("_TabPage"), QVariant(static_cast<unsigned int>(m_currentTab)));
    return 0;
}

// ---------------------------------------------------------------- cue

unsigned int View_ServiceMonitor::setSelectedCue()
{
    ModelFramework::IModelData* point = modelData(SLOT_CUE_POINT);
    if (m_pCueMonitor == nullptr || point == nullptr) {
        return kFail;
    }
    QString title = QString::fromLatin1(kCuePointTexts[0]);
    const unsigned int value = point->value(false, nullptr, nullptr).toUInt32(nullptr);
    // Values from 2 up have no text: the button then shows PFL and the menu keeps its last
    // selection. Value 1 gives AFL in both.
    if (value < 2) {
        title = QString::fromLatin1(kCuePointTexts[value]);
        if (m_pCuePointMenu != nullptr) {
            (void)m_pCuePointMenu->setSelectIndex(static_cast<int>(value));
        }
    }
    if (UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(childByTag(m_pCueMonitor, TAG_CUE_POINT))) {
        button->setTitle(title);
        button->update();
    }
    return 0;
}

void View_ServiceMonitor::selectPopupMenuCuePointOutput(int32_t index)
{
    if (index != 0 && index != 1) {
        return;
    }
    // The button is then set from the model and not from index, so it shows the value the model
    // really holds, even if this write had no effect.
    if (ModelFramework::IModelData* point = modelData(SLOT_CUE_POINT)) {
        (void)point->setValue(JVariant(static_cast<unsigned int>(index)), 0);
    }
    (void)setSelectedCue();
}

void View_ServiceMonitor::releasedCueClearButton(UIWidgets::PAButton* button)
{
    if (button != nullptr && button->tag() == TAG_CLEAR_CUE) {
        (void)clearCue();
    }
}

unsigned int View_ServiceMonitor::clearCue()
{
    ModelFramework::IModelDataCollection* models = modelDataCollection();
    if (models == nullptr) {
        return kFail;
    }
    // Starts as null, since the result of the lookup is not looked at: a pointer that is still
    // null is what tells that the parameter was not found.
    ModelFramework::IModelData* active = nullptr;
    (void)models->getModelData(active, kActiveCue, 32);
    if (active == nullptr) {
        return kFail;
    }
    (void)active->setValue(JVariant(0), 0);
    return 0;
}

// Opens the delay keyboard for the label that was touched, with its unit and address. The right is
// checked first, so a user without it gets the warning and no keyboard.
void View_ServiceMonitor::openKeyboardDelayTime(Widget_FocusableLabel* label)
{
    if (label == nullptr) {
        return;
    }
    TavrinUserLevelFacade rights;
    if (!rights.isPermitted(kRightMonitorDelay, 0)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    static const char* const kUnits[4] = {"frame", "meter", "feet", "ms"};
    // Keeps the index into kUnits within 0 to 3. The label one above TAG_DELAY_FRAME gives index
    // 1, "meter".
    if (label->tag() < TAG_DELAY_FRAME || label->tag() > TAG_DELAY_MS) {
        return;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Title"), QStringLiteral("DelayTime"));
    options.insert(QStringLiteral("_Unit"), QString::fromLatin1(kUnits[label->tag() - TAG_DELAY_FRAME]));
    options.insert(QStringLiteral("_MMSAddress"), label->parameterName(0));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_KeyboardDelayTime"), options, true);
}

void View_ServiceMonitor::openKeyboardPLF(Widget_FocusableLabel* label)
{
    if (label == nullptr) {
        return;
    }
    QMap<QString, QVariant> options;
    // The address is what tells the keyboard whether the input or the output trim is to be edited.
    if (label->tag() == TAG_TRIM_INPUT || label->tag() == TAG_TRIM_OUTPUT) {
        options.insert(QStringLiteral("_MMSAddress"), label->parameterName(0));
    }
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_KeyboardPFLTrim"), options, true);
}

void View_ServiceMonitor::focusEventDalayTime(UIWidgets::PAWidget&, QFocusEvent& event, bool& returnConsumed)
{
    returnConsumed = false;
    if (event.lostFocus()) {
        returnConsumed = true;
    }
}

// Draws OFF in place of the button's usual painting on the rack, where it must look lit for two
// source values.
void View_ServiceMonitor::paintButtonMonitorOff(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr) {
        return;
    }
    // Without model data the value is 7, one above the highest source, so the button is drawn
    // faded like a disabled one.
    const unsigned int value = button->modelData(0) != nullptr ? button->modelValueUInt(0) : 7u;
    QPainter painter(button);
    if (!button->isEnabled() || value > 6) {
        // The black background is filled before the opacity is lowered, so only the button itself
        // is drawn at 0.3 and not its background.
        if (button->opaquePaint()) {
            painter.fillRect(button->rect(), Qt::black);
        }
        painter.setOpacity(0.3);
    }
    // Value 4 is ST IN 2, whose button is hidden on the rack. Without this test no source button
    // would be lit while the model holds 4.
    const bool on = value == 0 || (isRack() && value == 4);
    static const UIWidgets::PaintStateInfo kOff(12, "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                                                ":/Common/Button/bt_r_large_off",
                                                ":/Common/Button/bt_r_large_off_handled");
    static const UIWidgets::PaintStateInfo kOn(12, "#181818", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts,
                                               ":/Common/Button/bt_r_large_on", ":/Common/Button/bt_r_large_on_handled");
    (void)UIWidgets::DrawHelper::drawButton(painter, button->rect(), 0x84, button->title(), on ? kOn : kOff,
                                            button->isHandled());
}

// ---------------------------------------------------------------- oscillator

unsigned int View_ServiceMonitor::setChNamePlates()
{
    // Needs m_pOscillator to be set; constructOscillatorWidgets() calls this only after checking
    // it.
    for (Widget_ChNamePlate* plate : m_pOscillator->findChildren<Widget_ChNamePlate*>()) {
        const TavrinChInfo bus = plateBus(plate->tag());
        if (!bus.isValid()) {
            continue;
        }
        (void)plate->setChInfo(bus);
        plate->setUseModel(true);
        QString address = QString::fromLatin1(kSendAssign);
        address.replace(QStringLiteral("%0"), QString::fromStdString(bus.toString(TavrinChInfo::STR_ADDRESS)));
        // The assignment takes index 0 of the plate, where menuClearAll() looks for it.
        plate->setParameterName(address, 0, true);
    }
    return 0;
}

unsigned int View_ServiceMonitor::setSelectedOscillator()
{
    ModelFramework::IModelData* mode = modelData(SLOT_OSC_MODE);
    if (mode == nullptr || m_pOscillator == nullptr) {
        return kFail;
    }
    QString title;
    const QString value = QString::fromUtf8(mode->value(false, nullptr, nullptr).toString(nullptr));
    // 3 stands for a mode that is not in the table. The title then stays empty, the menu keeps its
    // selection and both parameter groups are hidden.
    unsigned int index = 3;
    for (unsigned int i = 0; i < 3; ++i) {
        if (value == QLatin1String(kOscModeValues[i])) {
            index = i;
            break;
        }
    }
    if (index < 3) {
        if (m_pOscModeMenu != nullptr) {
            (void)m_pOscModeMenu->setSelectIndex(static_cast<int>(index));
        }
        title = QString::fromLatin1(kOscModeTexts[index]);
    }
    // Done for an unknown mode too, so that no title of an earlier mode is left on the button.
    // Below, index 0 shows the sine group and 2 the burst group, while pink noise, 1, shows
    // neither.
    if (UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(childByTag(m_pOscillator, TAG_OSC_MODE))) {
        button->setTitle(title);
        button->update();
    }
    (void)setVisibleWidgets(index == 0, m_pOscillator, TAG_SINE_FIRST, TAG_SINE_LAST);
    (void)setVisibleWidgets(index == 2, m_pOscillator, TAG_BURST_FIRST, TAG_BURST_LAST);
    return 0;
}

// Both ends of the tag range are included, and tags without a widget are skipped, so gaps in the
// numbering do no harm.
unsigned int View_ServiceMonitor::setVisibleWidgets(bool visible, UIWidgets::PAWidget* container,
                                                    unsigned int firstTag, unsigned int lastTag)
{
    for (unsigned int tag = firstTag; tag <= lastTag; ++tag) {
        if (UIWidgets::PAWidget* widget = childByTag(container, tag)) {
            widget->setVisible(visible);
        }
    }
    return 0;
}

// The model stores the mode as text, so the menu index is turned into one of kOscModeValues. Index
// 2, for example, writes "BURST" while the button shows "BURST NOISE".
void View_ServiceMonitor::selectPopupMenuOscMode(int32_t index)
{
    if (index < 0 || index > 2) {
        return;
    }
    if (ModelFramework::IModelData* mode = modelData(SLOT_OSC_MODE)) {
        (void)mode->setValue(JVariant(kOscModeValues[index], 16), 0);
    }
    (void)setSelectedOscillator();
}

void View_ServiceMonitor::paintLabelWidth(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    ModelFramework::IModelData* data = widget.modelData(0);
    // Without model data the label stays without text.
    if (data == nullptr) {
        return;
    }
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect(),
                                          burstWidthText(data->value(false, nullptr, nullptr).toUInt32(nullptr)), 13,
                                          QColor(Qt::white), 0x84, -1, nullptr);
}

// Divides by 1000 and keeps one decimal: 1500 becomes "1.5", 300 becomes "0.3" and 0 becomes
// "0.0".
QString View_ServiceMonitor::burstWidthText(unsigned int milliseconds)
{
    return QStringLiteral("%1").arg(static_cast<double>(milliseconds) / 1000.0, 2, 'f', 1, QLatin1Char(' ')).trimmed();
}

// Takes every bus off the oscillator by writing 0 to the assignment of each plate. Plates without
// model data are passed over and do not count as failures.
void View_ServiceMonitor::menuClearAll()
{
    if (m_pOscillator == nullptr) {
        return;
    }
    bool failed = false;
    for (Widget_ChNamePlate* plate : m_pOscillator->findChildren<Widget_ChNamePlate*>()) {
        if (ModelFramework::IModelData* data = plate->modelData(0)) {
            // The write stands before "|| failed" on purpose of evaluation order: with failed in
            // front, the first failure would short-circuit the rest and the remaining plates would
            // not be cleared.
            failed = (data->setValue(JVariant(0), 0) & kFail) != 0 || failed;
        }
    }
    // "Cleared" only when every assignment was written.
    if (failed) {
        jlib_cfg_devicelog_head(__FILE__, __LINE__);
        jlib_cfg_devicelog_msg("[E] View_ServiceMonitor::menuClearAll - an assignment was not cleared!\n");
        return;
    }
    (void)WMSG::requestWarningMessage("WMID_MENU_GENERIC_CLEAR");
}

// ---------------------------------------------------------------- context menu

unsigned int View_ServiceMonitor::createContextMenu()
{
    if (modelData(SLOT_TAB) == nullptr) {
        return kFail;
    }
    const bool oscillatorTab = modelValueUInt(SLOT_TAB) == 1;
    const TavrinContextMenuItemData empty = {TavrinContextMenuItemData::KIND_EMPTY, nullptr, false, false, nullptr,
                                             nullptr};
    // On the cue/monitor tab the item is still created, but blank and disabled, so that
    // setContextMenu() can change it later without building the menu again. The slot is named as
    // text, so renaming menuClearAll() must be followed here by hand.
    const TavrinContextMenuItemData item = {TavrinContextMenuItemData::KIND_ITEM,
                                            oscillatorTab ? "Clear All" : "",
                                            oscillatorTab,
                                            oscillatorTab,
                                            oscillatorTab ? ":/Common/ContextMenu/icon_clearall" : nullptr,
                                            SLOT(menuClearAll())};
    const TavrinContextMenuItemData end = {TavrinContextMenuItemData::KIND_END, nullptr, false, false, nullptr, nullptr};
    // The item must stay at index 2, because setContextMenu() and updateMenuStatus() fetch it with
    // getItem(2).
    const TavrinContextMenuItemData rows[6] = {empty, empty, item, empty, empty, end};
    (void)getContextMenu()->deleteItems();
    (void)getContextMenu()->createItems(this, rows);
    return 0;
}

// Adapts the existing item to the tab after a switch, using the same title and icon as
// createContextMenu(); a change to either has to be made in both methods.
unsigned int View_ServiceMonitor::setContextMenu()
{
    if (modelData(SLOT_TAB) == nullptr) {
        return kFail;
    }
    const bool oscillatorTab = modelValueUInt(SLOT_TAB) == 1;
    if (TavrinContextMenuItem* item = getContextMenu()->getItem(2)) {
        (void)item->setEnable(oscillatorTab);
        (void)item->setAutoClose(oscillatorTab);
        (void)item->setTitle(oscillatorTab ? QStringLiteral("Clear All") : QString());
        (void)item->setIconPath(oscillatorTab ? ":/Common/ContextMenu/icon_clearall" : nullptr);
    }
    return updateMenuStatus();
}

// Looks up the rights anew on each call, so it can be used after a change of user as well as after
// a change of tab.
unsigned int View_ServiceMonitor::updateMenuStatus()
{
    if (TavrinContextMenuItem* item = getContextMenu()->getItem(2)) {
        TavrinUserLevelFacade rights;
        (void)item->setEnable(rights.isPermitted(kRightOscillator, 0));
    }
    (void)refreshContextMenu();
    return 0;
}

// Only the oscillator tab has something to offer in the menu. The answer depends on m_currentTab,
// so it is right only after setCurrentSelectedTab() has run.
bool View_ServiceMonitor::hasContextMenu() const
{
    return m_currentTab == 1;
}

// ---------------------------------------------------------------- focus

unsigned int View_ServiceMonitor::updateFocusWidget(UIWidgets::PAWidget* widget)
{
    // A view that is not the focused one leaves the focus alone and reports failure, so a model
    // change in the background does not take the focus from another view.
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    // isHidden() is true for a widget that was hidden itself, not for one on a hidden page. After
    // a tab switch the caller therefore passes null to get the level slider of the new page.
    if (widget == nullptr || widget->isHidden()) {
        widget = m_currentTab == 0 ? childByTag(m_pCueMonitor, TAG_MONITOR_SLIDER)
                                   : childByTag(m_pOscillator, TAG_OSC_LEVEL_SLIDER);
    }
    if (widget == nullptr) {
        return kFail;
    }
    widget->setFocus();
    return 0;
}

unsigned int View_ServiceMonitor::setDefaultFocus()
{
    return updateFocusWidget(nullptr);
}

unsigned int View_ServiceMonitor::updateFocus(QWidget& widget)
{
    // The cast gives null for a widget that is not a PAWidget, and the focus then goes to the
    // current tab's level slider.
    return updateFocusWidget(qobject_cast<UIWidgets::PAWidget*>(&widget));
}

}  // namespace TAVRIN

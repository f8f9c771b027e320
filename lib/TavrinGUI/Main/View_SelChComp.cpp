/*
 * Runs the compressor page: widget tables and a curve are built once, then adapted to the selected
 * channel and to the one-knob mode. changeSelCh() is the central path, reached from eventOpen()
 * and from a change on slot 0. It shows the widgets, resolves the addresses again, applies the
 * one-knob mode and picks the meters, in that order, because later steps hide what earlier ones
 * showed. With one-knob on, the manual controls are disabled and the depth slider takes the focus;
 * otherwise m_lastFocus names the control that gets it back.
 */
#include "TavrinGUI/Main/View_SelChComp.h"

#include <QCoreApplication>
#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/Widget_CompCurve.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PASlider2.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const unsigned int kAll = 0xFFFFFFFFu;
// These addresses are shared by the table rows, the page's own model slots and the curve, so that
// a control and the display that depends on it can't drift apart.
const char* const kThreshold = "#SEL_CH/Comp:0/Bank:0/Compressor:0/Threshold:0";
const char* const kRatio = "#SEL_CH/Comp:0/Bank:0/Compressor:0/Ratio:0";
const char* const kAttack = "#SEL_CH/Comp:0/Bank:0/Compressor:0/Attack:0";
const char* const kRelease = "#SEL_CH/Comp:0/Bank:0/Compressor:0/Release:0";
const char* const kGain = "#SEL_CH/Comp:0/Bank:0/Compressor:0/Gain:0";
const char* const kKnee = "#SEL_CH/Comp:0/Bank:0/Compressor:0/Knee:0";
const char* const kOneKnob = "#SEL_CH/Comp:0/Bank:0/OneKnob:0/On:0";
const char* const kDepth = "#SEL_CH/Comp:0/Bank:0/OneKnob:0/Depth:0";
const char* const kOn = "#SEL_CH/Comp:0/On:0";

const View_SelChDynamics::Setting kSetting = {"View_SelChComp", "Comp", TavrinCopyBuffer::COPY_COMP,
                                              4,                5,      6,      4,
                                              {18, 18, 18, 20, 22, 22, 22}};

using looks::ALIGN_CENTRE;
const unsigned int kRightMiddle = 0x82;
const unsigned int kLeftMiddle = 0x81;

// The knee buttons store the knee table's rows: "SOFT-5", "SOFT-2", "HARD".
const unsigned int kKneeSoft5 = 5;
const unsigned int kKneeSoft2 = 2;
const unsigned int kKneeHard = 0;
// A choice button is only ever switched on; its off state holds a value the
// knee never takes, so that "HARD" (0) lights its button.
const unsigned int kKneeNone = 0xFF;

const UIWidgets::PAButtonData kCompOnButton =
    looks::button(0, true, "", looks::state(0, 13, "#dadada", 2, ":/GateComp/comp_bt_off", ":/GateComp/comp_bt_off_handled"),
                  looks::state(1, 13, "#181818", 3, ":/GateComp/comp_bt_on", ":/GateComp/comp_bt_on_handled"));
const UIWidgets::PAButtonData kOneKnobButton = looks::button(
    0, true, "", looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_1knob_off", ":/Common/Button/bt_1knob_off_handled"),
    looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_1knob_on", ":/Common/Button/bt_1knob_on_handled"));
// Builds one of the three knee choices. The button lights when the knee value equals its on value,
// so of three buttons on one address at most one is lit. The part letter picks the image set: "l"
// gives :/Common/Button/bt_l_off and its variants.
UIWidgets::PAButtonData kneeButton(const char* title, const char* part, unsigned int on)
{
    // Owns the composed image names, since the button data only carries char pointers. The list is
    // static so that the text outlives this call. Growing it does not move the characters, because
    // each QByteArray keeps them in its own heap block.
    static QList<QByteArray> names;
    const auto name = [](const char* p, const char* s) {
        names.append(QByteArray(":/Common/Button/bt_") + p + s);
        return names.last().constData();
    };
    return looks::button(3, true, title, looks::state(kKneeNone, 13, "#dadada", 3, name(part, "_off"), name(part, "_off_handled")),
                         looks::state(on, 13, "#181818", 3, name(part, "_on"), name(part, "_on_handled")));
}
const UIWidgets::PAButtonData kSoft = kneeButton("Soft", "l", kKneeSoft5);
const UIWidgets::PAButtonData kMed = kneeButton("Med", "c", kKneeSoft2);
const UIWidgets::PAButtonData kHard = kneeButton("Hard", "r", kKneeHard);

UIWidgets::PALabelData title(const char* text, const char* colour, unsigned int alignment = ALIGN_CENTRE)
{
    return looks::label(false, 12, colour, alignment, text);
}
const UIWidgets::PALabelData kIn = title("IN", "#b4b4b4");
const UIWidgets::PALabelData kGR = title("GR", "#b4b4b4");
const UIWidgets::PALabelData kOut = title("OUT", "#b4b4b4");
const UIWidgets::PALabelData kThresh = title("Thresh", "#bebebe");
const UIWidgets::PALabelData kRatioTitle = title("Ratio", "#bebebe");
const UIWidgets::PALabelData kAttackTitle = title("Attack", "#bebebe", kLeftMiddle);
const UIWidgets::PALabelData kReleaseTitle = title("Release", "#bebebe", kLeftMiddle);
const UIWidgets::PALabelData kGainTitle = title("Out Gain", "#bebebe", kLeftMiddle);
const UIWidgets::PALabelData kKneeTitle = title("Knee", "#bebebe", kLeftMiddle);
const UIWidgets::PALabelData kOver = looks::label(false, 0, "white", ALIGN_CENTRE, nullptr, 2, ":/Common/Meter/meter_text_over");
const UIWidgets::PALabelData kValue = looks::label(true, 13, "white", ALIGN_CENTRE, nullptr, 1, "transparent");
const UIWidgets::PALabelData kValueRight = looks::label(true, 13, "white", kRightMiddle, nullptr, 1, "transparent");
const UIWidgets::PAImageStateData kScale = looks::base(2, ":/Common/Meter/meter_selch_standard_text_scale");
const UIWidgets::PAImageStateData kOverBase = looks::base(2, ":/Common/Meter/meter_text_over");
const UIWidgets::PAImageStateData kMark = looks::base(2, ":/GateComp/gatecomp_meter_thresh");
const UIWidgets::PAImageStateData kBlock = looks::base(0, nullptr);

// The page's sliders differ only in orientation, which selects the bar images, and in draw mode.
F::SliderData slider(unsigned int orientation, unsigned int drawMode)
{
    const bool v = orientation == Qt::Vertical;
    return looks::slider(orientation, v ? ":/Common/Slider/sld_bar_v_fg" : ":/Common/Slider/sld_bar_h_fg",
                         v ? ":/Common/Slider/sld_bar_v_bg" : ":/Common/Slider/sld_bar_h_bg", 44, 46,
                         ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", drawMode, 1, false);
}
const F::SliderData kThresholdSlider = slider(Qt::Vertical, 3);
const F::SliderData kRatioSlider = slider(Qt::Vertical, 4);
const F::SliderData kHorizontal = slider(Qt::Horizontal, 0);

F::MeterData meter(bool reverse, TavrinMeterPool::METERING_POINT point, const char* bar, const char* background,
                   unsigned int scale)
{
    return F::MeterData{Qt::Vertical, reverse, 30, 0, 0, point, 0, 2, bar, 2, background, scale};
}
const F::MeterData kInMeter = meter(false, 18, ":/Common/Meter/meter_selch_standard_fg", ":/Common/Meter/meter_selch_standard_bg", 10);
const F::MeterData kOutMeter = meter(false, 22, ":/Common/Meter/meter_selch_standard_fg", ":/Common/Meter/meter_selch_standard_bg", 10);
const F::MeterData kGRMeter = meter(true, 20, ":/Common/Meter/meter_selch_gr_fg", ":/Common/Meter/meter_selch_gr_bg", 11);

// Widgets placed directly on the page. Each of the input and output meters exists as one mono bar
// and as a stereo pair around the same centre: mono input at x 31, the pair at x 25 and 37. The
// mono bar shares its tag with the left bar, so these need their object names to be told apart.
// Tags matter elsewhere too: 14 to 34 follow the compressor type, and updateOneKnobMode() lists
// tags one by one.
const F::WidgetData kCompRows[] = {
    F::buttonRow(nullptr, 0, {6, 8, 126, 52}, kOn, nullptr, C, &kCompOnButton),
    F::labelRow(nullptr, 0, {20, 92, 33, 21}, nullptr, 0, &kIn),
    F::labelRow(nullptr, 0, {21, 117, 31, 11}, nullptr, 0, &kOver),
    F::meterRow("MeterInMono", 8, {31, 147, 8, 215}, 0, &kInMeter),
    F::meterRow("MeterInStL", 8, {25, 147, 8, 215}, 0, &kInMeter),
    F::meterRow("MeterInStR", 9, {37, 147, 8, 215}, 0, &kInMeter),
    F::baseRow(nullptr, 0, {49, 130, 17, 234}, 0, &kScale),
    F::labelRow(nullptr, 26, {80, 100, 62, 24}, nullptr, 0, &kThresh),
    F::labelRow(nullptr, 6, {81, 122, 60, 23}, kThreshold, 0, &kValue),
    F::sliderRow("SliderThreshold", 5, {88, 140, 44, 240}, kThreshold, CF, &kThresholdSlider),
    F::labelRow(nullptr, 0, {604, 92, 33, 21}, nullptr, 0, &kGR),
    F::meterRow("MeterGr", 12, {617, 134, 8, 228}, 0, &kGRMeter),
    F::baseRow(nullptr, 0, {630, 130, 17, 234}, 0, &kScale),
    F::labelRow(nullptr, 0, {642, 92, 40, 21}, nullptr, 0, &kOut),
    F::baseRow(nullptr, 0, {647, 117, 31, 11}, 0, &kOverBase),
    F::meterRow("MeterOutMono", 11, {658, 147, 8, 215}, 0, &kOutMeter),
    F::meterRow("MeterOutStL", 11, {652, 147, 8, 215}, 0, &kOutMeter),
    F::meterRow("MeterOutStR", 10, {664, 147, 8, 215}, 0, &kOutMeter),
    F::buttonRow(nullptr, 16, {237, 13, 112, 42}, kOneKnob, nullptr, C, &kOneKnobButton),
    F::sliderRow("SliderDepth", 14, {460, 11, 173, 46}, kDepth, CF, &kHorizontal),
    F::labelRow(nullptr, 15, {626, 13, 50, 42}, kDepth, C, &kValueRight),
    F::baseRow("threshholdMark", 4, {9, 147, 8, 10}, 0, &kMark),
    F::endRow()};

// Children of the compressor block, with positions relative to it. The block sits at 318, 100, so
// the ratio slider at 7, 41 appears at 325, 141 on the page. Being one level deeper, they are
// reached with findChildren() and not with children().
const F::WidgetData kBlockRows[] = {
    F::sliderRow("SliderRatio", 18, {7, 41, 44, 239}, kRatio, CF, &kRatioSlider),
    F::labelRow(nullptr, 19, {0, 22, 58, 24}, kRatio, C, &kValue),
    F::sliderRow("SliderAttack", 20, {65, 16, 204, 46}, kAttack, CF, &kHorizontal),
    F::sliderRow("SliderRelease", 22, {65, 90, 204, 46}, kRelease, CF, &kHorizontal),
    F::sliderRow("SliderGain", 24, {65, 164, 204, 46}, kGain, CF, &kHorizontal),
    F::labelRow(nullptr, 21, {192, 0, 56, 24}, kAttack, C, &kValueRight),
    F::labelRow(nullptr, 23, {192, 74, 56, 24}, kRelease, C, &kValueRight),
    F::labelRow(nullptr, 25, {192, 148, 56, 24}, kGain, C, &kValueRight),
    F::buttonRow(nullptr, 32, {78, 239, 66, 42}, kKnee, nullptr, C, &kSoft),
    F::buttonRow(nullptr, 33, {144, 239, 58, 42}, kKnee, nullptr, C, &kMed),
    F::buttonRow(nullptr, 34, {202, 239, 66, 42}, kKnee, nullptr, C, &kHard),
    F::labelRow(nullptr, 27, {0, 0, 58, 24}, nullptr, C, &kRatioTitle),
    F::labelRow(nullptr, 28, {86, 0, 92, 24}, nullptr, C, &kAttackTitle),
    F::labelRow(nullptr, 29, {86, 74, 92, 24}, nullptr, C, &kReleaseTitle),
    F::labelRow(nullptr, 30, {86, 148, 92, 24}, nullptr, C, &kGainTitle),
    F::labelRow(nullptr, 31, {78, 217, 67, 24}, nullptr, C, &kKneeTitle),
    F::endRow()};
const F::WidgetData kBlockTable[] = {
    F::baseRow("BASE_COMPRESSER", 13, {318, 100, 270, 280}, C | F::ROW_OPAQUE, &kBlock, kBlockRows), F::endRow()};


// The position in this array is the curve's slot number: slot 0 is the selected channel, slot 1
// the threshold, slot 6 the on switch. Reordering it changes which slot reports which value.
const char* const kCurveSlots[] = {"/ConsoleSetup/Common:0/SelectedCH:0", kThreshold, kRatio, kKnee, kGain, kOneKnob,
                                   kOn};

// Both ends belong to the range.
bool inRange(unsigned int tag, unsigned int low, unsigned int high)
{
    return tag >= low && tag <= high;
}

}  // namespace

// Creates the widgets first, since the lookups by tag further down find nothing before that. A
// control that can't be found or allocated is left out and the page goes on without it.
View_SelChComp::View_SelChComp(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_SelChDynamics(info, parent, kSetting), m_curve(nullptr), m_compType(E_COMP_TYPE_COMP)
{
    setObjectName(QStringLiteral("View_SelChComp"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kCompRows);
    (void)factory.create(this, kBlockTable);
    // Slots of the page itself, apart from those of its widgets. isOneKnobOn() and isAUXStereo()
    // read their values from here, and a change on the one-knob slot arrives in
    // modelValueChanged().
    setParameterName(QLatin1String(kOneKnob), SLOT_ONE_KNOB, false);
    setParameterName(QStringLiteral("#SEL_CH/Signal:0/Relation:0"), SLOT_RELATION, false);
    setParameterName(QLatin1String(kThreshold), SLOT_THRESHOLD, false);
    setParameterName(QStringLiteral("/StaticSetup/UserAccount/CurrentUserIndex"), SLOT_USER, false);
    if (UIWidgets::PAButton* oneKnob = qobject_cast<UIWidgets::PAButton*>(child(TAG_ONE_KNOB))) {
        connect(oneKnob, &UIWidgets::PAButton::confirmStateChange, this, &View_SelChComp::confirmStateChangeEvent);
    }
    m_curve = new (std::nothrow)
        Widget_CompCurve(this, Widget_AbstractCurve::VIEWTYPE_PAGE, Widget_CompCurve::type_compressor, QRectF(0, 3, 180, 180));
    if (m_curve != nullptr) {
        m_curve->setTag(7);
        m_curve->setGeometry(137, 157, 188, 182);
        // The bound must equal the number of entries in kCurveSlots.
        for (unsigned int i = 0; i < 7; ++i) {
            m_curve->setParameterName(QLatin1String(kCurveSlots[i]), i, false);
        }
    }
    m_block = child(TAG_BLOCK);
    if (m_block != nullptr) {
        connect(m_block.data(), &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SelChComp::paintBase);
        if (UIWidgets::PASlider2* ratio = qobject_cast<UIWidgets::PASlider2*>(child(TAG_RATIO))) {
            ratio->setReversedEncorder(true);
        }
    }
    (void)findMeters();
}

// Finds a widget at any depth, so controls inside the compressor block are included. The curve is
// passed over. The first match wins, which makes this suitable only for tags used once, and the
// result is null when there is none.
UIWidgets::PAWidget* View_SelChComp::child(unsigned int tag) const
{
    for (UIWidgets::PAWidget* widget : findChildren<UIWidgets::PAWidget*>()) {
        if (widget->tag() == tag && widget != m_curve) {
            return widget;
        }
    }
    return nullptr;
}

// Fits the whole page to the selected channel. A channel without a compressor gets everything
// hidden and none of the later steps. The order counts: showHideAllWidget() also reveals the depth
// controls and every meter, and updateOneKnobMode() and setMeter() then sort out which of them
// stay. The addresses are refreshed before the one-knob value is read, so that the mode is taken
// after they point at this channel.
unsigned int View_SelChComp::changeSelCh()
{
    const bool has = ChInfo().hasCompModule();
    (void)showHideAllWidget(has);
    if (!has) {
        return 0;
    }
    m_compType = E_COMP_TYPE_COMP;
    (void)showHideWidgetByCompType(m_compType);
    if (m_curve != nullptr) {
        m_curve->setType(Widget_CompCurve::type_compressor);
    }
    (void)setThresholdAddress();
    (void)updateOneKnobMode();
    // Only the view that has the focus may move it. The present control is remembered first,
    // because updateFocusTarget() chooses from m_lastFocus.
    if (isCurrentFocusedView()) {
        (void)setLastFocusWidget();
        (void)updateFocusTarget();
    }
    (void)setMeter();
    return drawThresholdMark();
}

// Covers the whole widget tree, the curve and both meter variants included, so after showing, the
// finer steps of changeSelCh() must follow.
unsigned int View_SelChComp::showHideAllWidget(bool show)
{
    for (UIWidgets::PAWidget* widget : findChildren<UIWidgets::PAWidget*>()) {
        widget->setVisible(show);
    }
    return 0;
}

// Switches tags 14 to 34, that is the one-knob button, the depth controls, the contents of the
// block and the threshold title. The threshold controls with tags 4 to 6 are outside the range and
// stay as they are.
unsigned int View_SelChComp::showHideWidgetByCompType(E_COMP_TYPE type)
{
    const bool show = type == E_COMP_TYPE_COMP;
    for (UIWidgets::PAWidget* widget : findChildren<UIWidgets::PAWidget*>()) {
        if (inRange(widget->tag(), 14, 34) && widget != m_curve) {
            widget->setVisible(show);
        }
    }
    return 0;
}

// Sets the threshold address on the slider and its value label, then has the page's addresses
// evaluated again, which makes the #SEL_CH marks follow the new channel.
unsigned int View_SelChComp::setThresholdAddress()
{
    for (unsigned int tag : {TAG_THRESHOLD, TAG_THRESHOLD_VALUE}) {
        if (UIWidgets::PAWidget* widget = child(tag)) {
            widget->setParameterName(QLatin1String(kThreshold), 0, false);
        }
    }
    return refreshAddress(true);
}

// Without model data the mode counts as off, so the manual controls are the fallback.
bool View_SelChComp::isOneKnobOn() const
{
    return modelData(SLOT_ONE_KNOB) != nullptr && modelValueUInt(SLOT_ONE_KNOB) != 0;
}

// Swaps between manual and one-knob operation. With one-knob on, the manual controls are disabled
// but remain visible, while the depth slider and its value appear; with it off, the depth pair is
// hidden. The one-knob button (tag 16) is in none of the lists, so it stays usable to switch back.
// The block (tag 13) is left out as well; disabling it would disable its children too.
unsigned int View_SelChComp::updateOneKnobMode()
{
    const bool on = isOneKnobOn();
    for (UIWidgets::PAWidget* widget : findChildren<UIWidgets::PAWidget*>()) {
        const unsigned int tag = widget->tag();
        if (widget == m_curve) {
            continue;
        }
        if (tag == 4 || tag == 6 || tag == 19 || tag == 21 || tag == 23 || inRange(tag, 25, 34)) {
            widget->setEnabled(!on);
        } else if (tag == 5 || tag == 18 || tag == 20 || tag == 22 || tag == 24) {
            if (UIWidgets::PASlider2* slider = qobject_cast<UIWidgets::PASlider2*>(widget)) {
                // Sliders need this extra call for their knob, which is why their tags form a
                // group of their own.
                slider->setKnobEnable(!on);
            }
            widget->setEnabled(!on);
        } else if (tag == TAG_DEPTH || tag == TAG_DEPTH_VALUE) {
            widget->setEnabled(on);
            widget->setVisible(on);
        }
    }
    return 0;
}

// A missing relation value counts as mono.
bool View_SelChComp::isAUXStereo() const
{
    return modelData(SLOT_RELATION) != nullptr && modelValueUInt(SLOT_RELATION) != 0;
}

// Chooses mono or stereo meters and the channel ids behind them. An input is stereo only when
// linked, an AUX according to its relation value, ext AUX and stereo channels always, and SUB
// never.
unsigned int View_SelChComp::setMeter()
{
    const TavrinChInfo& channel = ChInfo();
    const int id = channel.getId();
    // Rounds down to an even id, so that a pair is always even and even + 1: id 5 gives 4 and the
    // pair 4, 5. The + 2 keeps the remainder from being negative: id -1 gives -1 + 2 = 1, and so
    // -2.
    const int even = id - (id % 2 + 2) % 2;
    switch (channel.getCategory()) {
    case TavrinChInfo::CHCAT_INPUT: {
        (void)getStereoLinkChInfo();
        int left = id;
        int right = id;
        // The lower id goes to the left whichever half is selected: channel 7 linked with 6 gives
        // left 6 and right 7. Without a link both stay at the channel's own id.
        if (m_stereoLinked) {
            left = qMin(id, m_partner.getId());
            right = qMax(id, m_partner.getId());
        }
        return showMeters(m_stereoLinked, 0, id, left, right);
    }
    case TavrinChInfo::CHCAT_AUX:
        return showMeters(isAUXStereo(), 5, id, even, even + 1);
    case TavrinChInfo::CHCAT_AUX_EXT:
        return showMeters(true, 6, id, even, even + 1);
    case TavrinChInfo::CHCAT_SUB:
        return showMeters(false, 8, id, id, id);
    case TavrinChInfo::CHCAT_STEREO:
        return showMeters(true, 7, id, even, even + 1);
    default:
        // No meters of its own (a group): empty meters, never the ones of
        // the channel shown before.
        (void)showMeters(false, kNoMeter, id, id, id);
        return kFail;
    }
}

unsigned int View_SelChComp::updateCompCurve()
{
    return m_curve != nullptr ? m_curve->recalcGraphData() : kFail;
}

// Remembers the focused control for a later return. The depth slider is never stored, because it
// is hidden in manual mode and would be a useless target there. With no focused widget inside the
// page, the earlier value is kept.
unsigned int View_SelChComp::setLastFocusWidget()
{
    QWidget* focused = focusWidget();
    if (focused == nullptr || !isAncestorOf(focused)) {
        return 0;
    }
    UIWidgets::PAWidget* widget = qobject_cast<UIWidgets::PAWidget*>(focused);
    if (widget != nullptr && widget->tag() != TAG_DEPTH) {
        m_lastFocus = widget;
    }
    return 0;
}

// Picks the control that should have the focus: depth in one-knob mode, otherwise the remembered
// control, or the threshold slider if none is remembered. Qt ignores setFocus() on a disabled
// widget, so updateOneKnobMode() has to run before this after a change of mode.
unsigned int View_SelChComp::updateFocusTarget()
{
    UIWidgets::PAWidget* target = nullptr;
    if (isOneKnobOn()) {
        target = child(TAG_DEPTH);
    } else {
        target = m_lastFocus != nullptr ? m_lastFocus.data() : child(TAG_THRESHOLD);
    }
    if (target == nullptr) {
        return kFail;
    }
    target->setFocus();
    return 0;
}

unsigned int View_SelChComp::setDefaultFocus()
{
    return isCurrentFocusedView() ? updateFocusTarget() : kFail;
}

// Remembers the given control but lets updateFocusTarget() decide. In manual mode that control
// gets the focus; in one-knob mode the depth slider does, and the choice waits in m_lastFocus.
unsigned int View_SelChComp::updateFocus(QWidget& widget)
{
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    UIWidgets::PAWidget* control = qobject_cast<UIWidgets::PAWidget*>(&widget);
    if (control != nullptr && control->tag() != TAG_DEPTH) {
        m_lastFocus = control;
    }
    return updateFocusTarget();
}

void View_SelChComp::confirmStateChangeEvent(UIWidgets::PAButton* button, bool& proceed)
{
    if (button == nullptr) {
        return;
    }
    TavrinUserLevelFacade rights;
    if (!rights.isPermitted(ChInfo(), CHANNEL_USER_LEVEL_PROC)) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        return;
    }
    // Only switching on asks for confirmation. If the value is already nonzero, the press means
    // switching off and goes on without a question.
    const ModelFramework::IModelData* oneKnob = modelData(SLOT_ONE_KNOB);
    if (oneKnob == nullptr || modelValueUInt(SLOT_ONE_KNOB) != 0) {
        return;
    }
    const char* address = oneKnob->address(nullptr);
    if (address == nullptr) {
        return;
    }
    QMap<QString, QVariant> options;
    // The confirm view receives the address of the one-knob value, so it knows which channel's
    // setting is meant.
    options.insert(QStringLiteral("_ModelAdrs"), QString::fromLatin1(address));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmCompOneKnob"), options, true);
    // Stops the button from changing by itself while the question is open.
    proceed = false;
}

// Fills the compressor block with black, which covers the page's background image beneath it. For
// a widget that is not a PABase it clears returnConsumed and draws nothing.
void View_SelChComp::paintBase(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (qobject_cast<UIWidgets::PABase*>(&widget) == nullptr) {
        returnConsumed = false;
        return;
    }
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::black);
}

// The full setup runs on opening too, so the page does not depend on a channel change arriving
// first.
jerr_t View_SelChComp::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_SelChDynamics::eventOpen(rect, options);
    (void)changeSelCh();
    return result;
}

// Updates meters, threshold mark, menu and curve, and leaves visibility and focus to
// changeSelCh(). The base call names View_AbstractMain, so an eventRefresh() in View_SelChDynamics
// would not run.
jerr_t View_SelChComp::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    (void)setMeter();
    (void)drawThresholdMark();
    (void)updateMenuStatus();
    (void)updateCompCurve();
    return result;
}

// Stores the focused control before the base closes the view, so that it can be offered again at
// the next opening.
jerr_t View_SelChComp::eventClose()
{
    (void)setLastFocusWidget();
    return View_SelChDynamics::eventClose();
}

// Lets the base handle the value first and stops on its error. Afterwards slot 0 leads to a
// complete channel change, and the one-knob slot only to a change of mode.
unsigned View_SelChComp::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    if (UIWidgets::isError(View_SelChDynamics::modelValueChanged(slot, data))) {
        return kFail;
    }
    switch (slot) {
    case 0:
        (void)changeSelCh();
        (void)updateMenuStatus();
        break;
    case SLOT_ONE_KNOB:
        // Drops the control remembered under the previous mode, so that it is not taken as the
        // target below. The mode is applied before the focus moves, as the target has to be
        // enabled by then.
        m_lastFocus = nullptr;
        (void)updateOneKnobMode();
        if (isCurrentFocusedView()) {
            (void)setLastFocusWidget();
            (void)updateFocusTarget();
        }
        break;
    default:
        break;
    }
    return 0;
}

unsigned int View_SelChComp::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("COMP");
    return 0;
}

// Draws the background image at the top left corner; the child widgets are painted over it.
void View_SelChComp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/GateComp/comp_bg"));
}

}  // namespace TAVRIN

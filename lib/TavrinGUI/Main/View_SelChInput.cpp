/*
 * Runs the input page of the selected channel, which shows either a mono or a stereo panel below a
 * header and a row of source buttons. The constructor builds all the panels at once from nested
 * static tables and finds them again by tag or name. From then on eventRefresh and
 * modelValueChanged only choose what is visible, in a fixed order: link information, link menu,
 * panels, then the contents that depend on the source. Tuners are created in eventOpen and deleted
 * in eventClose. A held Gain Unlink is let go when the page closes, hides or has one of certain
 * layers opened over it. The context menu offers one block of channels at a time, found from the
 * channel number and the console model.
 */
#include "TavrinGUI/Main/View_SelChInput.h"

#include <new>

#include <QApplication>
#include <QPainter>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

// Tags of the panels and of the header's widgets.
const unsigned int kPanelTags[5] = {10, 11, 12, 13, 14};
// Used both in the rows and in the constructor's lookups; the label's row has no name, so the tag
// is the way to find it.
const unsigned int kStLinkLabelTag = 15;
const unsigned int kStLinkTag = 16;
const unsigned int kGainUnlinkTag = 17;

// Index 0 is mono, 1 stereo left and 2 stereo right. The sliders, virtual bases, tuners and
// digital-gain boxes all use this numbering, and the strings must match the names in the panel
// tables.
const char* const kInputSlider[3] = {"ipt_slider_mono", "ipt_slider_st_l", "ipt_slider_st_r"};
const char* const kVirtual[3] = {"BaseVirtualMono", "BaseVirtualStereoL", "BaseVirtualStereoR"};

// Has a single look for state 0, unlike the toggles below with their 0 and 1: the page reacts to
// its press and its release, not to a kept state.
const UIWidgets::PAButtonData kGainUnlink = looks::button(
    4, false, "Gain Unlink",
    looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"));
const UIWidgets::PALabelData kChNumber = looks::label(false, 12, "#b4b4b4", looks::ALIGN_CENTRE, "");
const UIWidgets::PAImageStateData kTunerBase = looks::base(1, "lightgray");
const UIWidgets::PAImageStateData kVirtualBase = looks::base(2, ":/Input/ipt_ind_virtual_b");
const UIWidgets::PAButtonData k48V = looks::button(
    0, true, "+48V",
    looks::state(0, 10, "#dadada", 3, ":/Common/Button/bt_small_off", ":/Common/Button/bt_small_off_handled"),
    looks::state(1, 10, "#FFFFFF", 3, ":/Common/Button/bt_small_on_red", ":/Common/Button/bt_small_on_red_handled"));
const UIWidgets::PAButtonData kPhase = looks::button(
    0, true, "",
    looks::state(0, 13, "#dadada", 3, ":/Input/ipt_bt_toggle_phase_off", ":/Input/ipt_bt_toggle_phase_off_handled"),
    looks::state(1, 13, "#dadada", 3, ":/Input/ipt_bt_toggle_phase_on", ":/Input/ipt_bt_toggle_phase_on_handled"));
const UIWidgets::PALabelData kGainCaption = looks::label(false, 12, "#b4b4b4", looks::ALIGN_CENTRE, "A.Gain");
const F::SliderData kGainSlider =
    looks::slider(Qt::Horizontal, ":/Common/Slider/sld_bar_h_fg", ":/Common/Slider/sld_bar_h_bg", 44, 46,
                  ":/Common/Slider/sld_knob_h", ":/Common/Slider/sld_knob_h_handled", 0, 1, true);
const UIWidgets::PALabelData kGainValue = looks::label(true, 13, "white", looks::ALIGN_CENTRE, nullptr);
const UIWidgets::PAImageStateData kInputOver = looks::base(2, ":/Common/Meter/meter_text_over");
const UIWidgets::PAImageStateData kInputScale = looks::base(2, ":/Common/Meter/meter_selch_standard_text_scale");
// One description serves the three meter rows of both panels, so it can't tell the sides apart;
// their tags 31, 32 and 33 do.
const F::MeterData kChannelMeter = {Qt::Vertical, false, 30, 0, 0, 2, 0, 2, ":/Common/Meter/meter_selch_standard_fg",
                                    2, ":/Common/Meter/meter_selch_standard_bg", 10};
const UIWidgets::PALabelData kDGainCaptionMono =
    looks::label(false, 12, "#b4b4b4", looks::ALIGN_CENTRE, "D.Gain", 1, "transparent");
const UIWidgets::PALabelData kDGainCaption = looks::label(false, 12, "#b4b4b4", looks::ALIGN_CENTRE, "D.Gain");

// Positions count from the panel's own corner, not the page's. The vertical line is 343 high to
// fill the panel's full height.
const F::WidgetData kMonoPanel[] = {
    F::labelRow("ChNumber", 25, {3, 76, 30, 33}, nullptr, 0, &kChNumber),
    F::baseRow(nullptr, 28, {37, 84, 134, 138}, 0, &kTunerBase),
    F::baseRow("BaseVirtualMono", 56, {37, 84, 134, 138}, 0, &kVirtualBase),
    F::buttonRow("48V", 37, {30, 230, 60, 30}, nullptr, nullptr, C, &k48V),
    F::buttonRow("Phase", 40, {122, 230, 60, 30}, nullptr, nullptr, C, &kPhase),
    F::labelRow("LabelGain", 34, {4, 260, 62, 24}, nullptr, 0, &kGainCaption),
    F::sliderRow("ipt_slider_mono", 43, {4, 283, 222, 46}, nullptr, CF, &kGainSlider),
    F::labelRow("LabelGainVal", 46, {164, 260, 62, 24}, nullptr, 0, &kGainValue),
    F::baseRow(nullptr, 0, {345, 0, 1, 343}, 0, &kLineV),
    F::baseRow(nullptr, 0, {448, 31, 31, 11}, 0, &kInputOver),
    F::baseRow(nullptr, 0, {455, 28, 17, 234}, 0, &kInputScale),
    F::meterRow(nullptr, 31, {425, 45, 8, 215}, 0, &kChannelMeter),
    F::labelRow(nullptr, 49, {397, 265, 62, 24}, nullptr, 0, &kDGainCaptionMono),
    F::endRow()};
// The right channel repeats the left one's controls 233 further right, for instance the slider at
// 4 and 237 and the phase button at 119 and 352. Names such as "48V" and "Phase" occur twice, so a
// search by name can't pick a side; the tags can. The sliders and virtual bases have names of
// their own.
const F::WidgetData kStereoPanel[] = {
    F::labelRow("ChNumber", 26, {0, 76, 30, 33}, nullptr, 0, &kChNumber),
    F::baseRow(nullptr, 29, {34, 84, 134, 138}, 0, &kTunerBase),
    F::baseRow("BaseVirtualStereoL", 57, {34, 84, 134, 138}, 0, &kVirtualBase),
    F::buttonRow("48V", 38, {27, 230, 60, 30}, nullptr, nullptr, C, &k48V),
    F::buttonRow("Phase", 41, {119, 230, 60, 30}, nullptr, nullptr, C, &kPhase),
    F::labelRow("LabelGain", 35, {4, 260, 62, 24}, nullptr, 0, &kGainCaption),
    F::sliderRow("ipt_slider_st_l", 44, {4, 283, 222, 46}, nullptr, CF, &kGainSlider),
    F::labelRow("LabelGainVal", 47, {164, 260, 62, 24}, nullptr, 0, &kGainValue),
    F::labelRow("ChNumber", 27, {233, 76, 30, 33}, nullptr, 0, &kChNumber),
    F::baseRow(nullptr, 30, {267, 84, 134, 138}, 0, &kTunerBase),
    F::baseRow("BaseVirtualStereoR", 58, {267, 84, 134, 138}, 0, &kVirtualBase),
    F::buttonRow("48V", 39, {260, 230, 60, 30}, nullptr, nullptr, C, &k48V),
    F::buttonRow("Phase", 42, {352, 230, 60, 30}, nullptr, nullptr, C, &kPhase),
    F::labelRow("LabelGain", 36, {237, 260, 62, 24}, nullptr, 0, &kGainCaption),
    F::sliderRow("ipt_slider_st_r", 45, {237, 283, 222, 46}, nullptr, CF, &kGainSlider),
    F::labelRow("LabelGainVal", 48, {397, 260, 62, 24}, nullptr, 0, &kGainValue),
    F::baseRow(nullptr, 0, {470, 0, 1, 343}, C, &kLineV),
    F::baseRow(nullptr, 0, {544, 31, 31, 11}, 0, &kInputOver),
    F::baseRow(nullptr, 0, {550, 28, 17, 234}, 0, &kInputScale),
    F::meterRow(nullptr, 32, {520, 45, 8, 215}, 0, &kChannelMeter),
    F::labelRow(nullptr, 50, {494, 265, 62, 24}, nullptr, 0, &kDGainCaption),
    F::meterRow(nullptr, 33, {591, 45, 8, 215}, 0, &kChannelMeter),
    F::labelRow(nullptr, 51, {566, 264, 62, 24}, nullptr, 0, &kDGainCaption),
    F::endRow()};

const UIWidgets::PAButtonData kStLink = looks::button(
    2, false, "ON",
    looks::state(0, 13, "#dadada", 3, ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled"),
    looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
const UIWidgets::PAImageStateData kInputTitle = looks::base(2, ":/Input/ipt_title");
const UIWidgets::PALabelData kStLinkLabel =
    looks::label(false, 10, "#dadada", looks::ALIGN_RIGHT, "Stereo Link", 1, "transparent");
const F::WidgetData kHeader[] = {
    F::buttonRow("StLink", kStLinkTag, {206, 0, 138, 42}, nullptr, nullptr, C, &kStLink),
    F::baseRow(nullptr, 23, {4, 0, 105, 42}, 0, &kInputTitle),
    F::labelRow(nullptr, kStLinkLabelTag, {110, 0, 95, 42}, nullptr, 0, &kStLinkLabel),
    F::endRow()};

// Makes one button of a group that shares a parameter. The lit look belongs to the button's own
// source value. The unlit look takes -1, which as an unsigned number is the largest value and so
// can't coincide with source 0, 1 or 2.
UIWidgets::PAButtonData sourceButton(unsigned int value, const char* off, const char* on, const char* handled)
{
    return looks::button(3, true, "ON", looks::state(static_cast<unsigned int>(-1), 13, "#dadada", 3, off, handled),
                         looks::state(value, 13, "#181818", 3, on, handled));
}
const UIWidgets::PAButtonData kSourceInput =
    sourceButton(0, ":/Common/Button/bt_l_off", ":/Common/Button/bt_l_on", ":/Common/Button/bt_l_on_handled");
const UIWidgets::PAButtonData kSourceUSB =
    sourceButton(1, ":/Common/Button/bt_c_off", ":/Common/Button/bt_c_on", ":/Common/Button/bt_c_on_handled");
const UIWidgets::PAButtonData kSourceSlot =
    sourceButton(2, ":/Common/Button/bt_r_off", ":/Common/Button/bt_r_on", ":/Common/Button/bt_r_on_handled");
// Carries the same value 1 as kSourceUSB but uses the right-end images, because USB is the last
// button in the group of two.
const UIWidgets::PAButtonData kSourceStereoUSB =
    sourceButton(1, ":/Common/Button/bt_r_off", ":/Common/Button/bt_r_on", ":/Common/Button/bt_r_on_handled");
const char* const kSourceParameter = "#SEL_CH/Patch:0/Select:0";
// The buttons touch to form one bar: 53 + 148 = 201 and 201 + 148 = 349. Their tags, 18 to 22 with
// the stereo group, must stay in one run, as the constructor picks the source buttons by that
// range.
const F::WidgetData kSourcesInput[] = {
    F::buttonRow("INPUT_SELECT CH_INPUT_INPUT", 18, {53, 0, 148, 42}, kSourceParameter, nullptr, C, &kSourceInput),
    F::buttonRow("INPUT_SELECT_CH_INPUT_USB", 19, {201, 0, 148, 42}, kSourceParameter, nullptr, C, &kSourceUSB),
    F::buttonRow("INPUT_SELECT_CH_INPUT_SLOT", 20, {349, 0, 148, 42}, kSourceParameter, nullptr, C, &kSourceSlot),
    F::endRow()};
const F::WidgetData kSourcesStereo[] = {
    F::buttonRow("INPUT_SELECT_CH_STEREO_INPUT", 21, {127, 0, 148, 42}, kSourceParameter, nullptr, C, &kSourceInput),
    F::buttonRow("INPUT_SELECT_CH_STEREO_USB", 22, {275, 0, 148, 42}, kSourceParameter, nullptr, C,
                 &kSourceStereoUSB),
    F::endRow()};

const UIWidgets::PAImageStateData kNoLook = looks::base(0, nullptr);
// The two source groups occupy the same rectangle and the mono and stereo panels overlap, so
// changeViewBase has to show just one of each pair. The last argument of a panel's row is the
// table of its children.
const F::WidgetData kInputWidgets[] = {
    F::buttonRow("GainUnlink", kGainUnlinkTag, {535, 12, 140, 42}, nullptr, nullptr, C, &kGainUnlink),
    F::baseRow("ContentsBaseMono", 13, {170, 80, 520, 343}, 0, nullptr, kMonoPanel),
    F::baseRow("ContentsBaseStereo", 14, {45, 80, 655, 343}, 0, nullptr, kStereoPanel),
    F::baseRow("ContentsBaseCommon", 10, {0, 12, 430, 42}, 0, nullptr, kHeader),
    F::baseRow("ContentsBaseChInput", 11, {0, 95, 497, 42}, 0, nullptr, kSourcesInput),
    F::baseRow("ContentsBaseChStereo", 12, {0, 95, 497, 42}, 0, nullptr, kSourcesStereo),
    F::endRow()};

// The digital-gain boxes, each built alone into its panel.
const UIWidgets::PALabelData kDGainBox =
    looks::label(true, 11, "white", looks::ALIGN_CENTRE, nullptr, 2, ":/Common/TextBox/textbox_bg");
// Has no end row because the rows are handed over one at a time, not as a table. The order is
// mono, left, right, as in kInputSlider.
const F::WidgetData kDGainRows[3] = {
    F::labelRow("ipt_text_dgain_mono", 52, {393, 287, 70, 48}, "#SEL_CH/Input:0/Gain:0", C, &kDGainBox),
    F::labelRow("ipt_text_dgain_st_l", 53, {490, 287, 70, 48}, "#SEL_CH/Input:0/Gain:0", C, &kDGainBox),
    F::labelRow("ipt_text_dgain_st_r", 54, {560, 287, 70, 48}, "#SEL_CH/Input:0/Gain:0", C, &kDGainBox)};

// The context menu's blocks of input channels by console model row
// (ZQ8 or none, ZQ6, ZQ4 and ZQ-RACK alike).
const View_SelChInput::MenuMode kMenuModes[3][3] = {
    {{0, 0, 32, "_1-32",
     {":/Common/ContextMenu/icon_allinput_1-32", ":/Common/ContextMenu/icon_allusb_1-32",
      ":/Common/ContextMenu/icon_allslot_1-32"}},
     {1, 32, 8, "_33-40",
     {":/Common/ContextMenu/icon_allinput_33-40", ":/Common/ContextMenu/icon_allusb_33-40",
      ":/Common/ContextMenu/icon_allslot_33-40"}},
     {9, 0, 0, nullptr, {}}},
    {{2, 0, 24, "_1-24",
     {":/Common/ContextMenu/icon_allinput_1-24", ":/Common/ContextMenu/icon_allusb_1-24",
      ":/Common/ContextMenu/icon_allslot_1-24"}},
     {3, 24, 8, "_25-32",
     {":/Common/ContextMenu/icon_allinput_25-32", ":/Common/ContextMenu/icon_allusb_25-32",
      ":/Common/ContextMenu/icon_allslot_25-32"}},
     {4, 32, 8, "_33-40",
     {":/Common/ContextMenu/icon_allinput_33-40", ":/Common/ContextMenu/icon_allusb_33-40",
      ":/Common/ContextMenu/icon_allslot_33-40"}}},
    {{5, 0, 16, "_1-16",
     {":/Common/ContextMenu/icon_allinput_1-16", ":/Common/ContextMenu/icon_allusb_1-16",
      ":/Common/ContextMenu/icon_allslot_1-16"}},
     {6, 16, 16, "_17-32",
     {":/Common/ContextMenu/icon_allinput_17-32", ":/Common/ContextMenu/icon_allusb_17-32",
      ":/Common/ContextMenu/icon_allslot_17-32"}},
     {9, 0, 0, nullptr, {}}}};
// The first number decides what the menu may do: 0 to 6 are usable channel blocks, 7 is shown but
// disabled, and 8 or more means no menu. The same entry fills the unused third places in the table
// above.
const View_SelChInput::MenuMode kNoMenu = {9, 0, 0, nullptr, {}};
// A stereo input shows the menu, its items disabled and without icons.
const View_SelChInput::MenuMode kStereoMenu = {7, 0, 0, nullptr, {}};
// Titles, slots and a block's icons share one index, so the three lists must keep the order input,
// USB, slot.
const char* const kMenuTitles[3] = {"All INPUT", "All USB", "All SLOT"};
// Qt looks these up by name at run time, so renaming a method without its string still compiles
// but breaks the menu item.
const char* const kMenuSlots[3] = {SLOT(menuSelectInput()), SLOT(menuSelectUSB()), SLOT(menuSelectSlot())};

// Loaded once and kept: the tuner's background and its five step images.
const char* const kTunerImages[6] = {":/Input/ipt_meter_bg",          ":/Input/ipt_meter_orange_short",
                                     ":/Input/ipt_meter_orange_long", ":/Input/ipt_meter_green",
                                     ":/Input/ipt_meter_orange_long", ":/Input/ipt_meter_red_short"};

}  // namespace

// Wires the widgets in stages. The flag named complete ends the work at the first missing panel,
// which is why later stages may use the panel pointers without testing them. A focus side of -1
// means that no side has been asked for.
View_SelChInput::View_SelChInput(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSelCh(info, parent), m_refreshed(false), m_gainUnlinkCh(-1, -1, false), m_focusSide(-1)
{
    // The tuners must start as null: eventOpen creates one only where the pointer is null, and the
    // destructor deletes whatever is there.
    for (int i = 0; i < 3; ++i) {
        m_chInfo[i] = TavrinChInfo(-1, -1, false);
        m_tuners[i] = nullptr;
    }
    setObjectName(QStringLiteral("View_SelChInput"));
    (void)m_linkControl.initialize(m_fields);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kInputWidgets);
    // The tags are listed in the order of the PANEL_ constants, so position i in both arrays means
    // the same panel. A missing tag or a widget of another type gives null through the cast.
    for (int i = 0; i < PANEL_NUM; ++i) {
        m_panels[i] = qobject_cast<UIWidgets::PABase*>(findChildByTag(kPanelTags[i], kAllBits));
    }
    // The tables are static: a missing panel means a damaged table, and the
    // set-up stops there.
    bool complete = true;
    // Covers the header and the two source groups; mono and stereo are checked and connected
    // further down.
    for (int i = PANEL_COMMON; i <= PANEL_CH_STEREO && complete; ++i) {
        complete = m_panels[i] != nullptr;
        if (complete) {
            connect(m_panels[i].data(), &UIWidgets::PAWidget::delegatePaintEvent, this,
                    &View_SelChInput::paintBaseBackground);
        }
    }
    if (complete) {
        // The search goes through all levels, so it also reaches the buttons nested in both source
        // groups.
        for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>()) {
            if (button->tag() >= 18 && button->tag() <= 22) {
                connect(button, &UIWidgets::PAButton::confirmStateChange, this,
                        &View_SelChInput::confirmStateChangeEvent);
                connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this,
                        &View_SelChInput::paintSelectInputButton);
            }
        }
        complete = m_panels[PANEL_MONO] != nullptr && m_panels[PANEL_STEREO] != nullptr;
    }
    if (complete) {
        // Both start hidden; changeViewBase shows the one that fits the channel.
        for (int p = PANEL_MONO; p <= PANEL_STEREO; ++p) {
            connect(m_panels[p].data(), &UIWidgets::PAWidget::delegatePaintEvent, this,
                    &View_SelChInput::paintBaseBackground);
            m_panels[p]->hide();
        }
        m_dGainLabels[0] = makeOutGainLabel(m_panels[PANEL_MONO], kDGainRows[0]);
        m_dGainLabels[1] = makeOutGainLabel(m_panels[PANEL_STEREO], kDGainRows[1]);
        m_dGainLabels[2] = makeOutGainLabel(m_panels[PANEL_STEREO], kDGainRows[2]);
        for (int k = 0; k < 3; ++k) {
            // Left and right share the stereo panel, so their widgets are told apart by name and
            // not by the panel searched.
            UIWidgets::PABase* panel = m_panels[k == 0 ? PANEL_MONO : PANEL_STEREO];
            m_gainSliders[k] = panel->findChild<Widget_Slider*>(QLatin1String(kInputSlider[k]));
            m_virtuals[k] = panel->findChild<UIWidgets::PABase*>(QLatin1String(kVirtual[k]));
        }
        // The editor application alone gets this touch handler, and only for the two stereo
        // sliders; the loop starts at 1 to leave out mono.
        if (TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR) {
            for (int k = 1; k < 3; ++k) {
                if (m_gainSliders[k] != nullptr) {
                    connect(m_gainSliders[k].data(), &UIWidgets::PAWidget::delegateTouchEvent, this,
                            &View_SelChInput::touchGainSlider);
                }
            }
        }
        // These three may end up null without stopping the set-up, which is why they are shown
        // through _Show and tested before use.
        m_stLinkLabel = qobject_cast<UIWidgets::PALabel*>(m_panels[PANEL_COMMON]->findChildByTag(kStLinkLabelTag, kAllBits));
        m_stLinkButton = qobject_cast<UIWidgets::PAButton*>(m_panels[PANEL_COMMON]->findChildByTag(kStLinkTag, kAllBits));
        m_gainUnlinkButton = qobject_cast<UIWidgets::PAButton*>(findChildByTag(kGainUnlinkTag, kAllBits));
        if (m_gainUnlinkButton != nullptr) {
            // Press and release are wired separately because the unlink lasts while the button is
            // held. releaseHeldGainUnlink covers the page going away in the middle of a press.
            connect(m_gainUnlinkButton.data(), &UIWidgets::PAButton::pressed, this,
                    &View_SelChInput::pressedButtonGainUnlink);
            connect(m_gainUnlinkButton.data(), &UIWidgets::PAButton::released, this,
                    &View_SelChInput::releasedButtonGainUnlink);
        }
        // The numbers are the case labels in modelValueChanged: 1 for the source, 2 for the stereo
        // relation, 4 for the HA control.
        setParameterName(QString::fromLatin1(kSourceParameter), 1, false);
        setParameterName(QStringLiteral("#SEL_CH/Signal:0/Relation:0"), 2, false);
        setParameterName(QStringLiteral("/Setup/HAControl:0/On:0"), 4, false);
        for (const char* image : kTunerImages) {
            (void)UIWidgets::StyleCollection::getInstance().addImage(QLatin1String(image), true);
        }
    }
}

// Runs before Qt destroys the child widgets, so a tuner goes before the base it was built on.
// After eventClose the pointers are null and the loop does nothing.
View_SelChInput::~View_SelChInput()
{
    for (InputTuner*& tuner : m_tuners) {
        delete tuner;
        tuner = nullptr;
    }
}

// Accepts null so that callers can pass members whose lookup may have failed; they ignore the
// kFail it returns then.
unsigned int View_SelChInput::_Show(UIWidgets::PAWidget* widget, bool show)
{
    if (widget == nullptr) {
        return kFail;
    }
    widget->setVisible(show);
    return 0;
}

// Creates what an open page needs: tuners, context menu and the focus side asked for by the
// opener. The result is the base class's, whatever happens to the tuners.
jerr_t View_SelChInput::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSelCh::eventOpen(rect, options);
    // Tags of the tuner bases in the panel tables: 28 for mono, 29 for left, 30 for right. They
    // must change together with those rows.
    const int tunerBase[3] = {28, 29, 30};
    for (int k = 0; k < 3; ++k) {
        UIWidgets::PABase* panel = m_panels[k == 0 ? PANEL_MONO : PANEL_STEREO];
        if (panel == nullptr) {
            continue;
        }
        if (UIWidgets::PAWidget* base = panel->findChildByTag(static_cast<unsigned int>(tunerBase[k]), kAllBits)) {
            // A second open without a close keeps the existing tuner and just shows it again.
            if (m_tuners[k] == nullptr) {
                m_tuners[k] = new (std::nothrow) InputTuner(base, 0);
            }
            if (m_tuners[k] != nullptr) {
                m_tuners[k]->show();
            }
        }
        (void)_Show(m_virtuals[k], false);
    }
    (void)createContextMenu();
    // The opener may name a side for the focus. A missing option or one that isn't a number, such
    // as "left", gives -1, and setDefaultFocus then chooses by the link state.
    const QVariant side = options.value(QStringLiteral("_SelChLR"));
    bool ok = false;
    const unsigned int value = side.toUInt(&ok);
    m_focusSide = side.isValid() && ok ? static_cast<int>(value) : -1;
    return result;
}

// Link information comes first because the steps after it depend on it. resetView hides the panels
// before changeViewBase shows the right ones; for a channel without an input module they stay
// hidden.
jerr_t View_SelChInput::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    (void)setLinkChInfo();
    if (hasStereoLinkCategory()) {
        (void)makeStereoLinkMenu();
    }
    (void)resetView(ChInfo().hasInputModule());
    (void)changeViewBase();
    (void)setCotentsBySource();
    // Set last, since eventNotification ignores page changes until the first refresh is done.
    // eventClose clears it again.
    m_refreshed = true;
    return result;
}

// Lets a held Gain Unlink go first, while the page is still open, then deletes the tuners and
// finally closes the base. Setting the pointers to null lets the next eventOpen create new tuners.
jerr_t View_SelChInput::eventClose()
{
    (void)releaseHeldGainUnlink();
    for (InputTuner*& tuner : m_tuners) {
        delete tuner;
        tuner = nullptr;
    }
    m_refreshed = false;
    return View_AbstractSelCh::eventClose();
}

void View_SelChInput::hideEvent(QHideEvent* event)
{
    // A held Gain Unlink must not outlive the page, however it went away.
    (void)releaseHeldGainUnlink();
    View_AbstractSelCh::hideEvent(event);
}

// Shows or hides the header but hides the other four panels whatever the argument, so a visible
// page needs changeViewBase afterwards.
unsigned int View_SelChInput::resetView(bool show)
{
    (void)_Show(m_panels[PANEL_COMMON], show);
    for (int p : {PANEL_CH_INPUT, PANEL_CH_STEREO, PANEL_MONO, PANEL_STEREO}) {
        (void)_Show(m_panels[p], false);
    }
    return 0;
}

// Chooses panels from the category and the link state. An unlinked input gets the mono panel and
// the link button. A linked one gets the stereo panel, the link button and Gain Unlink. A stereo
// input gets the stereo panel and Gain Unlink but no link button, as it is a pair already.
unsigned int View_SelChInput::changeViewBase()
{
    const TavrinChInfo& channel = ChInfo();
    const int category = channel.getCategory();
    if (!channel.hasInputModule()) {
        return 0;
    }
    // The null arguments mean that just the returned state is wanted here.
    const bool linked = linkState(nullptr, nullptr, nullptr) != STLINK_NONE;
    const bool stereoInput = category == TavrinChInfo::CHCAT_ST_IN;
    // Stereo inputs 0 and 1 get the group with two sources; from 2 upwards they use the group with
    // three, like the other inputs.
    const bool twoSources = stereoInput && channel.getId() < 2;
    (void)_Show(m_panels[PANEL_CH_INPUT], !twoSources);
    (void)_Show(m_panels[PANEL_CH_STEREO], twoSources);
    (void)_Show(m_stLinkLabel, !stereoInput);
    (void)_Show(m_stLinkButton, !stereoInput);
    (void)_Show(m_gainUnlinkButton, stereoInput || linked);
    (void)_Show(m_panels[PANEL_MONO], !stereoInput && !linked);
    (void)_Show(m_panels[PANEL_STEREO], stereoInput || linked);
    return 0;
}

// After the base class accepts the change, the slot decides how much is rebuilt: the full sequence
// of eventRefresh, or only the contents that depend on the source.
unsigned View_SelChInput::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSelCh::modelValueChanged(slot, data);
    if (UIWidgets::isError(result)) {
        return kFail;
    }
    // Read before any panel is hidden, because Qt moves the focus away from a widget that
    // disappears and changeFocus needs to know where it was.
    UIWidgets::PAWidget* focused = qobject_cast<UIWidgets::PAWidget*>(QApplication::focusWidget());
    bool full = false;
    switch (slot) {
    case 0:
        (void)resetView(ChInfo().hasInputModule());
        // resetView has just hidden the panels for a channel without an input module, so there is
        // nothing more to update.
        if (!ChInfo().hasInputModule()) {
            return 0;
        }
        (void)transitionGainUnlinkCh();
        full = true;
        break;
    // Like a channel change, but without moving the Gain Unlink state, since the channel is still
    // the same.
    case 1:
        (void)resetView(ChInfo().hasInputModule());
        if (!ChInfo().hasInputModule()) {
            return 0;
        }
        full = true;
        break;
    // Needs no resetView: changeViewBase sets both panels of each pair itself.
    case 2:
        full = true;
        break;
    // None of these changes which panel is shown, so the panels are left alone and just the
    // contents and the focus are brought up to date.
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        (void)setCotentsBySource();
        (void)changeFocus(focused);
        break;
    default:
        break;
    }
    // Keeps the order of eventRefresh; the focus comes last, when the widgets it may land on have
    // been shown.
    if (full) {
        (void)setLinkChInfo();
        if (hasStereoLinkCategory()) {
            (void)makeStereoLinkMenu();
        }
        (void)changeViewBase();
        (void)setCotentsBySource();
        (void)changeFocus(focused);
    }
    return result;
}

// Ends a held Gain Unlink when one of the listed layers opens. Notifications of another type, and
// those before the first refresh, pass through with the base class's result.
jerr_t View_SelChInput::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSelCh::eventNotification(options);
    static const char* const kLayers[] = {"LayerLibrarySub", "LayerLibrary", "LayerIncoming", "LayerService",
                                          "LayerChView"};
    if (!m_refreshed || options.value(QStringLiteral("_NotificationType")).toString() != QLatin1String("_PageChanged")) {
        return result;
    }
    const QString layer = options.value(QStringLiteral("_LayerName")).toString();
    bool listed = false;
    for (const char* name : kLayers) {
        listed = listed || layer == QLatin1String(name);
    }
    // Both conditions count: closing a listed layer or opening another one leaves the button
    // alone. The release handler is called directly here instead of waiting for the button's
    // signal.
    if (listed && options.value(QStringLiteral("_OpenClose")).toString() == QLatin1String("_Opened")) {
        releasedButtonGainUnlink(m_gainUnlinkButton);
        if (m_gainUnlinkButton != nullptr) {
            m_gainUnlinkButton->cancel();
        }
    }
    return result;
}

unsigned int View_SelChInput::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("INPUT");
    return 0;
}

// Puts the focus on the gain slider of the wanted side, or on the digital-gain box when that
// slider can't take it. Returns kFail if this view doesn't hold the focus or no widget is found.
unsigned int View_SelChInput::setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    const STLINK_STATE state = linkState(nullptr, nullptr, nullptr);
    // A side asked for on opening wins; otherwise STLINK_NEXT means left (0) and any other state
    // right (1). With STLINK_PREVIOUS and no request, side is 1 and k becomes 2, the right slider.
    // Without a link k is 0 and the side is not used.
    const int side = m_focusSide == 0 || m_focusSide == 1 ? m_focusSide : state == STLINK_NEXT ? 0 : 1;
    // The request counts once; later calls follow the link state.
    m_focusSide = -1;
    const int k = state == STLINK_NONE ? 0 : 1 + side;
    QWidget* candidate = findChild<QWidget*>(QLatin1String(kInputSlider[k]));
    // For an analog source, a missing or disabled slider gives way to the digital-gain box at the
    // same index.
    if (isAnalogSrc() && (candidate == nullptr || !candidate->isEnabled())) {
        candidate = m_dGainLabels[k];
    }
    if (candidate == nullptr) {
        return kFail;
    }
    candidate->setFocus();
    return 0;
}

// Keeps the focus on the given widget unless it is hidden or a side request is still waiting;
// setDefaultFocus then serves and clears that request.
unsigned int View_SelChInput::updateFocus(QWidget& widget)
{
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    if (widget.isVisible() && m_focusSide == -1) {
        widget.setFocus();
        return 0;
    }
    return setDefaultFocus();
}

// Carries the focus over to the matching control after a change: from a digital-gain box to a box,
// from anything else to a slider. Returns 0 even when nothing was focused.
unsigned int View_SelChInput::changeFocus(UIWidgets::PAWidget* widget)
{
    if (!isCurrentFocusedView()) {
        return 0;
    }
    // With no earlier owner, or one that is now disabled, there is nothing to match, so the
    // default choice applies.
    if (widget == nullptr || !widget->isEnabled()) {
        (void)setDefaultFocus();
        return 0;
    }
    const STLINK_STATE state = linkState(nullptr, nullptr, nullptr);
    // The same index as in kInputSlider: STLINK_NEXT gives left, STLINK_PREVIOUS right and the
    // rest mono.
    const int k = state == STLINK_NEXT ? 1 : state == STLINK_PREVIOUS ? 2 : 0;
    QWidget* target = nullptr;
    if (qobject_cast<Widget_FocusableLabel*>(widget) != nullptr && isAnalogSrc()) {
        target = m_dGainLabels[k];
    } else {
        target = findChild<QWidget*>(QLatin1String(kInputSlider[k]));
    }
    if (target != nullptr) {
        target->setFocus();
    }
    return 0;
}

// Finds the block of channels that the menu acts on. Extended inputs are counted on after the
// normal ones: if getInputChNum() is 32, extended input 0 becomes n = 32 and lands in the block
// that starts at 32 in the first row.
View_SelChInput::MenuMode View_SelChInput::getCurrentMenuMode() const
{
    const int category = ChInfo().getCategory();
    if (category == TavrinChInfo::CHCAT_ST_IN) {
        return kStereoMenu;
    }
    if (category != TavrinChInfo::CHCAT_INPUT && category != TavrinChInfo::CHCAT_INPUT_EXT) {
        return kNoMenu;
    }
    const unsigned int n = static_cast<unsigned int>(ChInfo().getId()) +
                           (category == TavrinChInfo::CHCAT_INPUT_EXT ? TavrinChInfo::getInputChNum() : 0u);
    // ZQ4 and ZQ-RACK share their blocks.
    static const unsigned int kRows[4] = {0, 1, 2, 2};
    // The upper end is exclusive: n = 31 belongs to the block {first 0, count 32}, n = 32 to the
    // next. Entries with count 0 are fillers and are skipped. The product index must lie within 0
    // to 3, the size of kRows.
    for (const MenuMode& mode : kMenuModes[kRows[TavrinChInfo::getProductTableIndex()]]) {
        if (mode.count != 0 && n >= mode.firstCh && n < mode.firstCh + mode.count) {
            return mode;
        }
    }
    return kNoMenu;
}

// True for the usable blocks and also for stereo inputs, whose menu appears with its items
// disabled.
bool View_SelChInput::hasContextMenu() const
{
    return getCurrentMenuMode().mode < 8;
}

// Fills the table with three items, each followed by an empty entry, the last of which is the end
// mark. The items therefore sit at 0, 2 and 4, which setContextMenu relies on. Old items are
// deleted first so that reopening the page doesn't add them twice.
unsigned int View_SelChInput::createContextMenu()
{
    const MenuMode mode = getCurrentMenuMode();
    if (mode.mode >= 8) {
        return 0;
    }
    TavrinContextMenuItemData table[6];
    for (int i = 0; i < 3; ++i) {
        table[2 * i] = {TavrinContextMenuItemData::KIND_ITEM, kMenuTitles[i], false, true, mode.icons[i],
                        kMenuSlots[i]};
        table[2 * i + 1] = {i < 2 ? TavrinContextMenuItemData::KIND_EMPTY : TavrinContextMenuItemData::KIND_END,
                            nullptr, false, false, nullptr, nullptr};
    }
    (void)getContextMenu()->deleteItems();
    return getContextMenu()->createItems(this, table);
}

// Adapts the existing items to the current channel instead of building them anew. For a stereo
// input, mode 7, they are disabled and their icon paths are null.
unsigned int View_SelChInput::setContextMenu()
{
    const MenuMode mode = getCurrentMenuMode();
    if (mode.mode >= 8) {
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        if (TavrinContextMenuItem* item = getContextMenu()->getItem(static_cast<unsigned int>(2 * i))) {
            (void)item->setEnable(mode.mode < 7);
            (void)item->setIconPath(mode.icons[i]);
        }
    }
    return refreshContextMenu();
}

// Changes no patch itself: it opens a confirmation view and passes it the block and the source.
// Channel 35 in the first table row, counted from 0, gives start 32 and number 8. Modes above 6
// have no block and return 0 without opening anything.
unsigned int View_SelChInput::menuSelect(unsigned int source)
{
    const MenuMode mode = getCurrentMenuMode();
    if (mode.mode > 6) {
        return 0;
    }
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_StartCh"), mode.firstCh);
    options.insert(QStringLiteral("_ChNumber"), mode.count);
    options.insert(QStringLiteral("_Select"), source);
    const unsigned int result = getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmInput"), options, true);
    // If the view can't be opened the user gets a warning, and the error is still returned.
    if (UIWidgets::isError(result)) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
    }
    return result;
}

// This slot and the two after it take no argument because the menu calls them by the names in
// kMenuSlots; they differ only in the source they pass on.
void View_SelChInput::menuSelectInput()
{
    (void)menuSelect(SOURCE_INPUT);
}

void View_SelChInput::menuSelectUSB()
{
    (void)menuSelect(SOURCE_USB);
}

void View_SelChInput::menuSelectSlot()
{
    (void)menuSelect(SOURCE_SLOT);
}

// Connected to all five panels, so it paints on the widget it is handed and not on this view.
void View_SelChInput::paintBaseBackground(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    painter.fillRect(widget.rect(), Qt::black);
}

Widget_PopupMenu* View_SelChInput::stereoLinkMenu() const
{
    return m_stLinkMenu;
}

// Null when the constructor stopped early or found no button with the tag, so callers have to test
// it.
UIWidgets::PAButton* View_SelChInput::gainUnlinkButton() const
{
    return m_gainUnlinkButton;
}

}  // namespace TAVRIN

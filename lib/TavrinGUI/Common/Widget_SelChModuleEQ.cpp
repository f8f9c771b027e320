/*
 * Builds the switches, readouts and graph area from static row tables and leaves the editing to an
 * EqGraphEditor attached to the "Graph" child. Parameter changes arrive in modelValueChanged, pass
 * through the base class's focus rule and then go to the editor, after which readouts and Shift
 * LED are brought up to date. The editor exists only if the graph child was created, so methods
 * test for it. Parameters beyond 0 are bound by the first setChInfo, and until then
 * refreshContents refuses to run.
 */
#include "TavrinGUI/Common/Widget_SelChModuleEQ.h"

#include <QPainter>

#include "ModelFramework/IModelData.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/Common/EqEditRules.h"
#include "TavrinGUI/Common/EqGraphEditor.h"
#include "TavrinGUI/Common/SelChModuleTypes.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
namespace R = EqEditRules;
// Shared by the depth label and the depth slider, so both show the same value.
const char* const kDepthAddress = "#SEL_CH/PEQ:0/Bank:0/OneKnob:0/Depth:0";
const char* const kKnobAssign = "/ConsoleStatus/GUI:0/View_SelChEQ:0/KnobAssign:0";

typedef UIWidgets::PAStyleAndImageStateData State;

// Supplies the two null fields that no state here uses, so the tables list only what differs.
State eqState(unsigned value, unsigned font, const char* colour, unsigned imageType, const char* face,
              const char* pressed)
{
    return State{JVariant(value), font, colour, nullptr, nullptr, imageType, face, pressed};
}
// Each button made here has exactly two states, the first for value 0.
UIWidgets::PAButtonData eqButton(unsigned type, const char* title, const State& s0, const State& s1)
{
    return UIWidgets::PAButtonData{type, true, title, kCentred, 2, {s0, s1}, 0};
}

const UIWidgets::PAButtonData kEqOn =
    eqButton(0, "EQ", eqState(0, 13, "white", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
           eqState(1, 13, "white", 3, ":/Common/Button/bt_green", ":/Common/Button/bt_green_handled"));
const UIWidgets::PAButtonData kHpfOn =
    eqButton(0, "HPF", eqState(0, 13, "white", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
           eqState(1, 13, "white", 3, ":/Common/Button/bt_lightgreen", ":/Common/Button/bt_lightgreen_handled"));
const UIWidgets::PAButtonData kLpfOn =
    eqButton(0, "LPF", eqState(0, 13, "white", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
           eqState(1, 13, "white", 3, ":/Common/Button/bt_lightgreen", ":/Common/Button/bt_lightgreen_handled"));
const UIWidgets::PAButtonData kOneKnobOn = eqButton(
    0, "", eqState(0, 0, "white", 2, ":/SelChView/EQ/1knob_btn_off_default", ":/SelChView/EQ/1knob_btn_off_pressed"),
    eqState(1, 0, "white", 2, ":/SelChView/EQ/1knob_btn_on_default", ":/SelChView/EQ/1knob_btn_on_pressed"));
// The Q, F and G labels are bound to one knob-assign value, and each lights on its own number: 1
// for F, 2 for G, 3 for Q. With the value at 2, G matches its white state.
const UIWidgets::PAButtonData kLabelQ =
    eqButton(3, "Q", eqState(0, 12, "#6c6c6c", 0, nullptr, nullptr), eqState(3, 12, "white", 0, nullptr, nullptr));
const UIWidgets::PAButtonData kLabelF =
    eqButton(3, "F", eqState(0, 12, "#6c6c6c", 0, nullptr, nullptr), eqState(1, 12, "white", 0, nullptr, nullptr));
const UIWidgets::PAButtonData kLabelG =
    eqButton(3, "G", eqState(0, 12, "#6c6c6c", 0, nullptr, nullptr), eqState(2, 12, "white", 0, nullptr, nullptr));
const UIWidgets::PAButtonData kBandOn =
    eqButton(0, "ON", eqState(0, 13, "#dadada", 2, ":/EQ/EQ_bt_circle_off", ":/EQ/EQ_bt_circle_off_handled"),
           eqState(1, 13, "#181818", 2, ":/EQ/EQ_bt_circle_on", ":/EQ/EQ_bt_circle_on_handled"));
const UIWidgets::PALabelData kDepth{true, 13, "white", 0x82, nullptr, JVariant(0u), 0, nullptr};
const F::SliderData kDepthSlider{{Qt::Horizontal, {0u, 2, ":/Common/Slider/sld_bar_h_fg"},
                                  {0u, 2, ":/Common/Slider/sld_bar_h_bg"},
                                  44, 46, 0, true, 1.0f, 0, "white", nullptr, nullptr, 2, ":/Common/Slider/sld_knob_h",
                                  ":/Common/Slider/sld_knob_h_handled", true, "", kCentred, true, 0},
                                 Widget_Slider::FocusType(5),
                                 false};

// The two ON buttons share one rectangle, x 160 to 198, which lies inside that of LabelG, x 134 to
// 200. What is visible therefore has to be switched by the editor, not by the layout.
const F::WidgetData kManualRows[] = {
    F::buttonRow("LabelQ", 0, {2, 0, 66, 42}, kKnobAssign, nullptr, C, &kLabelQ),
    F::buttonRow("LabelF", 0, {68, 0, 66, 42}, kKnobAssign, nullptr, C, &kLabelF),
    F::buttonRow("LabelG", 0, {134, 0, 66, 42}, kKnobAssign, nullptr, C, &kLabelG),
    F::buttonRow("BandL_HPFOn", 0, {160, 0, 38, 42}, "#SEL_CH/PEQ:0/Bank:0/BandL:0/HPFOn:0", nullptr, C, &kBandOn),
    F::buttonRow("BandH_LPFOn", 0, {160, 0, 38, 42}, "#SEL_CH/PEQ:0/Bank:0/BandH:0/LPFOn:0", nullptr, C, &kBandOn),
    F::endRow()};
const F::WidgetData kOneKnobRows[] = {
    F::labelRow(nullptr, 0, {159, 3, 42, 36}, kDepthAddress, 0, &kDepth),
    F::sliderRow("OneKnobSlider", 0, {0, 3, 170, 36}, kDepthAddress, C | F::ROW_FOCUSABLE, &kDepthSlider),
    F::endRow()};
// Two pairs share a place: LPFOn with HPFOn, and ManualBase with OneKnobBase. Only one of each
// pair is meant to show at a time. Moving one of them means moving its partner too.
const F::WidgetData kWidgets[] = {
    F::buttonRow("EQOn", 0, {2, 7, 66, 42}, "#SEL_CH/PEQ:0/On:0", nullptr, C, &kEqOn),
    F::buttonRow("LPFOn", 0, {71, 7, 66, 42}, "#SEL_CH/PEQ:0/Bank:0/LPF:0/On:0", nullptr, C, &kLpfOn),
    F::buttonRow("HPFOn", 0, {71, 7, 66, 42}, "#SEL_CH/PEQ:0/Bank:0/HPF:0/On:0", nullptr, C, &kHpfOn),
    F::buttonRow("OneKnobOn", 0, {142, 8, 50, 42}, "#SEL_CH/PEQ:0/Bank:0/OneKnob:0/On:0", nullptr, C, &kOneKnobOn),
    F::baseRow("ManualBase", 0, {193, 8, 204, 42}, 0, &kPlain, kManualRows),
    F::baseRow("Graph", 0, {0, 59, 438, 270}, C, &kPlain),
    F::baseRow("OneKnobBase", 0, {193, 8, 204, 42}, 0, &kPlain, kOneKnobRows),
    F::endRow()};

}  // namespace

Widget_SelChModuleEQ::Widget_SelChModuleEQ(QWidget* parent) : Widget_SelChModuleAbstract(parent), m_Editor(nullptr)
{
    setObjectName(QStringLiteral("Widget_SelChModuleEQ"));
    (void)setOpenViewName(QStringLiteral("View_SelChEQ"));
    (void)setModuleType(SelChModuleTypes::moduleOf(MODULE_SELCH_EQ));
    // The factory must run first: the graph is looked up by name among the children it makes, and
    // followChildFocus at the end connects only children that exist by then.
    TavrinWidgetFactory factory;
    (void)factory.create(this, kWidgets);
    (void)createOpenButton(QRect(412, 6, 26, 29), QRect(412, 0, 60, 52));
    if (auto* graph = findChild<UIWidgets::PAWidget*>(QStringLiteral("Graph"))) {
        // The category is read through the lambda at each call, not copied, so the editor follows
        // later channel changes. At this point the module has no channel yet.
        m_Editor = new EqGraphEditor(*this, *graph, EqGraphEditor::kModuleLook, [this] { return ChInfo().getCategory(); });
        connect(m_Editor, &EqGraphEditor::selectionChanged, this, [this] { (void)updateReadouts(); });
        connect(m_Editor, &EqGraphEditor::oneKnobNotice, this,
                [] { (void)WMSG::requestWarningMessage("WMID_ONEKNOB_ENABLED"); });
        (void)m_Editor->setSwitchFactors();
    }
    (void)followChildFocus();
}

Widget_SelChModuleEQ::~Widget_SelChModuleEQ() {}

unsigned int Widget_SelChModuleEQ::setChInfo(const TavrinChInfo& chInfo)
{
    // Bound with the first channel: a module never shown binds nothing.
    if (parameterList().size() <= 1) {
        // A list of at most one entry holds just the base's parameter 0, so this block runs once.
        // Later channels only have the same addresses resolved again.
        EqGraphEditor::bindParameters(*this);
        setParameterName(QStringLiteral("/ConsoleStatus/GUI:0/PEQ:0/EQBandSelect:#CATEGORY"), PRM_BAND_SELECT, false);
        setParameterName(QStringLiteral("/ConsoleSetup/Preference:0/RTA:0/Offset:0"), PRM_RTA_OFFSET, false);
    }
    // Comes after the binding, so that the address refresh in the base also covers the parameters
    // just added.
    const unsigned result = Widget_SelChModuleAbstract::setChInfo(chInfo);
    (void)refreshContents();
    return result;
}

bool Widget_SelChModuleEQ::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool done = Widget_SelChModuleAbstract::evaluateParameterAddress(widget, address);
    // Filled in whether or not the channel is valid, and without affecting the result, which stays
    // that of the base. For category 2 the band select address ends in "EQBandSelect:2".
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#CATEGORY"))) {
        address.replace(QLatin1String("#CATEGORY"), QString::number(ChInfo().getCategory()));
    }
    return done;
}

bool Widget_SelChModuleEQ::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    // A missing event or editor gives true; otherwise the editor decides. The release handler
    // follows the same rule.
    return event == nullptr || m_Editor == nullptr || m_Editor->shiftPress(*event);
}

bool Widget_SelChModuleEQ::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    return event == nullptr || m_Editor == nullptr || m_Editor->shiftRelease(*event);
}

unsigned int Widget_SelChModuleEQ::updateShiftLedStatus(bool off)
{
    // Only the current module of the focused page speaks for the LED.
    if (!off && !(isMyParentCurrentFocusedView() && isCurrentModuleType())) {
        return 0;
    }
    // Without an editor the base turns the LED off. A call with off set gets here even when the
    // module is not current.
    return m_Editor != nullptr ? m_Editor->updateShiftLed(off)
                               : Widget_SelChModuleAbstract::updateShiftLedStatus(off);
}

unsigned int Widget_SelChModuleEQ::updateMeter()
{
    // Without an analyser to drive this is still a success, so a periodic caller sees no error;
    // the mode and readout updates return kFail instead.
    return m_Editor != nullptr ? m_Editor->updateAnalyser() : 0;
}

unsigned int Widget_SelChModuleEQ::updateModeBase()
{
    return m_Editor != nullptr ? m_Editor->updateModeBase() : kFail;
}

unsigned int Widget_SelChModuleEQ::updateReadouts()
{
    return m_Editor != nullptr ? m_Editor->updateReadouts() : kFail;
}

unsigned int Widget_SelChModuleEQ::refreshContents()
{
    // Also reached through the base's setChInfo and its virtual call, so it has to cope with a
    // module that is not bound or has no editor.
    if (m_Editor == nullptr || parameterList().size() <= 1) {
        return kFail;
    }
    (void)m_Editor->refreshContents([this](const char* name, bool shown) { m_Editor->showChild(name, shown); });
    // The band is chosen when the module takes the focus, not by a refresh:
    // selecting would move the panel's focus to this module.
    (void)updateModeBase();
    return updateReadouts();
}

unsigned Widget_SelChModuleEQ::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    // The base goes first because it handles parameter 0, the current module, completely. An error
    // there stops everything below.
    if (UIWidgets::isError(Widget_SelChModuleAbstract::modelValueChanged(index, data))) {
        return kFail;
    }
    if (index == 0 || m_Editor == nullptr) {
        return 0;
    }
    // Filled in by the value call and handed on with the value to followSwitch.
    ModelFramework::uint8 factor = 0;
    const JVariant value = data.value(false, &factor, nullptr);
    (void)m_Editor->modelValueChanged(index);
    (void)m_Editor->followSwitch(index, value, factor);
    // The one-knob switch decides between the manual readouts and the depth slider, which share
    // one place.
    if (index == EqGraphEditor::PRM_ONE_KNOB_ON) {
        (void)updateModeBase();
    }
    // Slots 1 to 29 can change what the readouts show. Band select (30) and the analyser offset
    // (31) lie above the limit and do not refresh them here.
    if (index >= 1 && index <= PRM_KNOB_ASSIGN) {
        (void)updateReadouts();
    }
    (void)updateShiftLedStatus(false);
    return 0;
}

unsigned int Widget_SelChModuleEQ::prePaintEvent(QPainter& painter) const
{
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(4, 55), QStringLiteral(":/SelChView/EQ/EQ_bg_base_graph"));
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(137, 6), QStringLiteral(":/SelChView/EQ/EQ_bg_tools"));
    // The divider belongs to the band's ON button and is drawn only with it. ManualBase starts at
    // x 193 and the button at 160 within it, so the button begins at 353 and the line at 337
    // stands 16 pixels to its left.
    if (m_Editor != nullptr && (m_Editor->isChildShown("BandL_HPFOn") || m_Editor->isChildShown("BandH_LPFOn"))) {
        painter.setPen(QColor(QStringLiteral("#808080")));
        painter.drawLine(337, 14, 337, 44);
    }
    return 0;
}

}  // namespace TAVRIN

/*
 * Shows one channel as a full page and keeps its controls bound to whichever channel is selected.
 * The constructor builds the widgets from a table and binds parameter slots 1 to 5; from then on
 * modelValueChanged drives the page, slot 0 standing for a change of channel. Such a change runs
 * either the full layout of setSelCategoryChView or the lighter setSelChView, and both update the
 * stereo state first because visibility and pan depend on it. The fader has two possible
 * addresses, computed by updateFaderLevelAddress and bound by refreshFaderLevelAddress, so these
 * run in that order. Opening and closing also write the module node.
 */
#include "TavrinGUI/Main/View_ChView.h"

#include <new>

#include <QFocusEvent>
#include <QPainter>
#include <QVector>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Common/Widget_FaderOnButton.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/Widget_Meter.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PASlider2.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

// The numbers matter as well as the names: setWidgetVisible walks from one tag to another, so
// widgets shown together need neighbouring values. TAG_NAME_PLATE to TAG_CH_INC, for instance,
// takes in 101 to 104 and with them the attribute button. TAG_POINT, 125, lies inside the
// direct-out span of 122 to 127.
enum Tag : unsigned int {
    TAG_CLOSE = 100,
    TAG_NAME_PLATE = 101,
    TAG_ATTRIBUTE = 102,
    TAG_CH_DEC = 103,
    TAG_CH_INC = 104,
    TAG_MUTE_SAFE = 105,
    TAG_RECALL_SAFE_BASE = 106,
    TAG_RECALL_SAFE = 107,
    TAG_RECALL_SAFE_SETTING = 108,
    TAG_DIRECT_OUT_FIRST = 122,
    TAG_DIRECT_OUT_LAST = 127,
    TAG_POINT = 125,
    TAG_ON_PLACEHOLDER = 128,
    TAG_LEVEL_READOUT = 129,
    TAG_LEVEL_SLIDER = 130,
    TAG_PAN = 131,
    TAG_METER_MONO = 132,
    TAG_METER_RIGHT = 133,
    TAG_METER_LEFT = 134,
    TAG_METER_BACKGROUND = 340,
    TAG_METER_OVER = 341
};

// The monitor's level lies under the setup node, not under a channel address, so
// updateFaderLevelAddress takes this text as it stands.
const char* const kMonitorLevel = "/Setup/Monitor:0/Level:0/Level:0";

// Parameter slots of the view.
const char* const kSlots[6] = {nullptr,
                               "#SEL_CH/DirectOut:0/Point:0",
                               "/ConsoleStatus/GUI:0/Module:0",
                               "#SEL_CH/Signal:0/Relation:0",
                               "/StaticSetup/UserAccount/CurrentUserIndex",
                               "/ConsoleStatus/Fading:0/#FADER_SEL_CH/On:0"};

// The category table by group (categories 3 to 14); 2 is "only when stereo".
const unsigned char kGroups[7][12] = {
    {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 1, 2, 1, 0, 0, 1, 2}, {1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};

// Channel kinds (categories 3 to 14) whose node holds a stereo relation:
// DCA, GROUP, MONITOR and SUB never pair.
const bool kPairs[12] = {true, true, true, true, false, false, true, true, false, false, true, true};

// Whether the address names a part the channel lacks: a direct out where
// the page shows none, a stereo relation on a channel that never pairs, a
// fade on the monitor, whose level never fades.
bool lacks(const TavrinChInfo& channel, const QString& address, bool directOutShown)
{
    const int category = channel.getCategory();
    // The tests here look for the marks as the widget table spells them, so they work only on an
    // address whose marks have not been replaced yet.
    if (address.startsWith(QLatin1String("#SEL_CH/DirectOut:0/"))) {
        return !directOutShown;
    }
    if (address.startsWith(QLatin1String("#SEL_CH/Signal:0/"))) {
        // The range test comes first because it guards the index into the twelve entries. Category
        // 7 gives 7 - 3 = 4, where kPairs holds false, so that channel lacks the relation; a
        // category outside 3 to 14 lacks it without a lookup.
        return category < TavrinChInfo::CHCAT_INPUT || category > TavrinChInfo::CHCAT_MATRIX ||
               !kPairs[category - TavrinChInfo::CHCAT_INPUT];
    }
    if (address.startsWith(QLatin1String("/ConsoleStatus/Fading:0/#FADER_SEL_CH/"))) {
        return category == TavrinChInfo::CHCAT_MONITOR;
    }
    return false;
}

const UIWidgets::PAImageStateData kMeterBackground = looks::base(2, ":/ChView/ChView_bg_meter");
const F::ChNamePlateData kChViewNamePlate = {-1, -1, 1, 0, 0, false, ":/Common/ChNamePlate/cnp_normal", 0};
// Carries no images. The step buttons and the recall-safe setting button that use it are each
// connected to a paint handler in the constructor.
const UIWidgets::PAButtonData kStep = looks::button(2, false, nullptr, looks::state(0, 0, "white", 0, nullptr, nullptr));
const UIWidgets::PALabelData kTitleBar = looks::label(false, 13, "white", looks::ALIGN_CENTRE, "", 2,
                                                      ":/ChView/stt_ttl_chview_title");
const UIWidgets::PAButtonData kAttribute = looks::button(
    2, false, nullptr, looks::state(0, 0, "white", 2, ":/ChView/ChView_pencil_off", ":/ChView/ChView_pencil_off_handled"));
const UIWidgets::PAButtonData kClose =
    looks::button(2, false, nullptr,
                  looks::state(0, 0, "white", 2, ":/Setting/Background/stt_btn_close",
                               ":/Setting/Background/stt_btn_close_handled"));
const UIWidgets::PAButtonData kMuteSafe = looks::button(
    0, true, "Mute Safe",
    looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled",
                 ":/Common/Icon/icon_mutesafe", ":/Common/Icon/icon_mutesafe"),
    looks::state(1, 13, "white", 3, ":/Common/Button/bt_lightgreen", ":/Common/Button/bt_lightgreen_handled",
                 ":/Common/Icon/icon_mutesafe", ":/Common/Icon/icon_mutesafe"));
const UIWidgets::PAImageStateData kRecallSafeBase = looks::base(3, ":/ChView/ChView_btn_RecallSafe_bg");
const UIWidgets::PAImageStateData kDirectOutBase = looks::base(2, ":/ChView/ChView_DirectOut_bg");
const UIWidgets::PAButtonData kDirectOutOn = looks::button(0, true, "ON", looks::offState(), looks::onState());
const UIWidgets::PAButtonData kPoint = looks::button(
    2, false, nullptr,
    looks::state(0, 13, "#dadada", 3, ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled"));
const UIWidgets::PALabelData kChannelNumber = looks::label(false, 13, "white", looks::ALIGN_CENTRE, "");
// Look of the button that marks the place of the ON control; the constructor puts a
// Widget_FaderOnButton there and removes this one.
const UIWidgets::PAButtonData kOnPlaceholder = looks::button(0, true, "ON", looks::offState(), looks::onState());
const F::SliderData kPan = looks::slider(Qt::Horizontal, ":/Common/Pan/pan_fg", ":/Common/Pan/pan_bg", 10, 30,
                                         ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 1,
                                         Widget_Slider::FOCUS_PAN, false);
const UIWidgets::PALabelData kReadout = looks::label(true, 10, "white", looks::ALIGN_CENTRE, nullptr);
const F::SliderData kFader = looks::slider(Qt::Vertical, ":/Common/Slider/sld_bar_v_fg", ":/Common/Slider/sld_bar_v_bg",
                                           44, 46, ":/Common/Slider/sld_knob_v", ":/Common/Slider/sld_knob_v_handled",
                                           0, Widget_Slider::FOCUS_KNOB2, true);
const F::MeterData kFaderMeter = {Qt::Vertical, false, 30, 0, 0, 24, 0, 2, ":/Common/Meter/meter_standard_fg", 2,
                                  ":/Common/Meter/meter_standard_bg", 9};
const UIWidgets::PALabelData kHeaderLarge =
    looks::label(false, 13, "white", looks::ALIGN_CENTRE, nullptr, 2, ":/ChView/ChView_bt_gray_plate");
const UIWidgets::PALabelData kHeaderHA =
    looks::label(false, 13, "white", looks::ALIGN_CENTRE, "HA", 2, ":/ChView/ChView_bt_gray_plate");
const UIWidgets::PALabelData kHeaderInsFX =
    looks::label(false, 13, "white", looks::ALIGN_CENTRE, "InsFX", 2, ":/ChView/ChView_bt_gray_plate");
const UIWidgets::PALabelData kHeaderFX =
    looks::label(false, 13, "white", looks::ALIGN_CENTRE, "FX", 2, ":/ChView/ChView_bt_gray_plate");
const UIWidgets::PALabelData kHeaderFrom =
    looks::label(false, 11, "white", looks::ALIGN_CENTRE, "FROM", 2, ":/ChView/ChView_bt_gray_plate");
const UIWidgets::PALabelData kHeaderAssign =
    looks::label(false, 11, "white", looks::ALIGN_CENTRE, "ASSIGN", 2, ":/ChView/ChView_bt_gray_plate");
// Shared with headerOn by the EQ, GATE, COMP, GEQ and DELAY header buttons, so a change here
// alters all five.
looks::State headerOff()
{
    return looks::state(0, 13, "white", 3, ":/Common/Button/bt_off_pop", ":/Common/Button/bt_off_pop_handled");
}
looks::State headerOn()
{
    return looks::state(1, 13, "white", 3, ":/Common/Button/bt_green", ":/Common/Button/bt_green_handled");
}
const UIWidgets::PAButtonData kHeaderEQ = looks::button(0, true, "EQ", headerOff(), headerOn());
const UIWidgets::PAButtonData kHeaderGate = looks::button(0, true, "GATE", headerOff(), headerOn());
const UIWidgets::PAButtonData kHeaderComp = looks::button(0, true, "COMP", headerOff(), headerOn());
const UIWidgets::PAButtonData kHeaderGEQ = looks::button(0, true, "GEQ", headerOff(), headerOn());
const UIWidgets::PAButtonData kHeaderDelay = looks::button(0, true, "DELAY", headerOff(), headerOn());
const UIWidgets::PALabelData kMeterOver =
    looks::label(false, 13, "white", looks::ALIGN_CENTRE, "", 2, ":/Common/Meter/meter_text_over");

const uint32_t O = F::ROW_OPAQUE;
// The rows give tag, rectangle and address; "#" marks in an address are resolved by
// evaluateParameterAddress. The level slider and its readout have no address here because
// refreshFaderLevelAddress chooses it. The mono and right meters have the same rectangle at x 570,
// with the left one beside them at x 555. The end row closes the table and has to stay last.
const F::WidgetData kWidgets[] = {
    F::baseRow(nullptr, TAG_METER_BACKGROUND, {583, 202, 30, 203}, 0, &kMeterBackground),
    F::plateRow(nullptr, TAG_NAME_PLATE, {43, 70, 88, 78}, C | O, &kChViewNamePlate),
    F::buttonRow("ChDec", TAG_CH_DEC, {13, 118, 60, 60}, nullptr, nullptr, C, &kStep),
    F::buttonRow("ChInc", TAG_CH_INC, {101, 118, 60, 60}, nullptr, nullptr, C, &kStep),
    F::labelRow(nullptr, 0, {0, 12, 800, 38}, nullptr, 0, &kTitleBar),
    // Beside the name plate's top left, clear of its category text and icon.
    F::buttonRow(nullptr, TAG_ATTRIBUTE, {3, 70, 38, 42}, nullptr, nullptr, C, &kAttribute),
    F::buttonRow("Close", TAG_CLOSE, {739, 11, 50, 54}, nullptr, nullptr, C, &kClose),
    F::buttonRow(nullptr, TAG_MUTE_SAFE, {161, 129, 158, 42}, "/Setup/MuteSafe:0/#SEL_CAT_CH/On:0", nullptr, C,
                 &kMuteSafe),
    F::baseRow(nullptr, TAG_RECALL_SAFE_BASE, {159, 70, 201, 44}, 0, &kRecallSafeBase),
    F::buttonRow(nullptr, TAG_RECALL_SAFE, {161, 71, 158, 42}, "/Setup/RecallSafe:0/ZQ:0/#SEL_CAT_CH/SafeOn:0",
                 "/Setup/RecallSafe:0/ZQ:0/#SEL_CAT_CH/Target:0", C, &looks::recallSafeButton()),
    F::buttonRow(nullptr, TAG_RECALL_SAFE_SETTING, {319, 66, 51, 52}, nullptr, nullptr, C, &kStep),
    F::baseRow(nullptr, 123, {31, 343, 487, 64}, 0, &kDirectOutBase),
    F::buttonRow(nullptr, 124, {34, 364, 62, 42}, "#SEL_CH/DirectOut:0/On:0", nullptr, C, &kDirectOutOn),
    F::buttonRow(nullptr, TAG_POINT, {115, 364, 145, 42}, "#SEL_CH/DirectOut:0/Point:0", nullptr, C, &kPoint),
    F::labelRow(nullptr, 126, {356, 364, 30, 42}, nullptr, 0, &kChannelNumber),
    F::labelRow(nullptr, 127, {477, 364, 30, 42}, nullptr, 0, &kChannelNumber),
    F::buttonRow(nullptr, TAG_ON_PLACEHOLDER, {574, 71, 67, 42}, "#SEL_CH/Fader:0/On:0", nullptr, C, &kOnPlaceholder),
    F::sliderRow("chview_pan", TAG_PAN, {568, 127, 78, 30}, "#SEL_CH/#PAN", F::ROW_FOCUSABLE, &kPan),
    F::labelRow(nullptr, TAG_LEVEL_READOUT, {609, 174, 60, 20}, nullptr, 0, &kReadout),
    F::sliderRow("chview_slider_level", TAG_LEVEL_SLIDER, {616, 191, 44, 230}, nullptr, C | F::ROW_FOCUSABLE, &kFader),
    F::meterRow(nullptr, TAG_METER_MONO, {570, 204, 8, 198}, O, &kFaderMeter),
    F::meterRow(nullptr, TAG_METER_RIGHT, {570, 204, 8, 198}, O, &kFaderMeter),
    F::meterRow(nullptr, TAG_METER_LEFT, {555, 204, 8, 198}, O, &kFaderMeter),
    F::labelRow(nullptr, 110, {104, 440, 95, 36}, nullptr, 0, &kHeaderHA),
    F::buttonRow(nullptr, 112, {416, 445, 76, 42}, "#SEL_CH/PEQ:0/On:0", nullptr, C, &kHeaderEQ),
    F::buttonRow(nullptr, 113, {214, 440, 76, 42}, "#SEL_CH/Gate:0/On:0", nullptr, C, &kHeaderGate),
    F::buttonRow(nullptr, 114, {321, 443, 76, 42}, "#SEL_CH/Comp:0/On:0", nullptr, C, &kHeaderComp),
    F::buttonRow(nullptr, 115, {599, 444, 76, 42}, "#SEL_CH/GEQ:0/On:0", nullptr, C, &kHeaderGEQ),
    F::labelRow(nullptr, 117, {324, 496, 95, 36}, nullptr, 0, &kHeaderFrom),
    F::labelRow(nullptr, 118, {218, 491, 95, 36}, nullptr, 0, &kHeaderInsFX),
    F::baseRow(nullptr, 0, {540, 65, 1, 343}, 0, &kLineV),
    F::baseRow(nullptr, 0, {669, 65, 1, 343}, 0, &kLineV),
    F::labelRow(nullptr, 116, {111, 488, 95, 36}, nullptr, 0, &kHeaderFX),
    F::labelRow(nullptr, TAG_METER_OVER, {550, 174, 30, 10}, nullptr, 0, &kMeterOver),
    F::labelRow(nullptr, 111, {432, 498, 95, 36}, nullptr, 0, &kHeaderAssign),
    F::buttonRow(nullptr, 119, {511, 445, 76, 42}, "#SEL_CH/Delay:0/On:0", nullptr, C, &kHeaderDelay),
    F::endRow()};

// The two faces of the ON button, made once for every channel view.
const QVector<UIWidgets::PaintStateInfo>& onButtonStates()
{
    static const QVector<UIWidgets::PaintStateInfo> kStates = {
        {13, "#dadada", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts, ":/Common/Button/bt_off",
         ":/Common/Button/bt_off_handled"},
        {13, "#181818", nullptr, nullptr, UIWidgets::PaintStateInfo::Image9Parts, ":/Common/Button/bt_on",
         ":/Common/Button/bt_on_handled"}};
    return kStates;
}

// Gives null both when no child has the tag and when the child is of another type, so a wrong type
// at a call looks like a missing widget.
template <class T>
T* childByTag(const UIWidgets::PAWidget& view, unsigned int tag)
{
    return qobject_cast<T*>(view.findChildByTag(tag, kAllBits));
}

}  // namespace

// Creates the children first, since each lookup by tag below needs them, then connects handlers
// and binds the slots. A widget that is not found is skipped and leaves the rest of the page
// working.
View_ChView::View_ChView(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractMain(info, parent),
      m_fadingShown(false),
      m_layoutCategory(LAYOUT_NONE),
      m_stereo(false),
      m_leftCh(-1, -1, false),
      m_rightCh(-1, -1, false),
      m_menuWithSends(false)
{
    setObjectName(QStringLiteral("View_ChView"));
    // Comes before the factory runs, because the table contains a name plate row.
    Widget_ChNamePlate::registerFactoryCreator();
    TavrinWidgetFactory factory;
    (void)factory.create(this, kWidgets);
    if (UIWidgets::PAButton* attribute = childByTag<UIWidgets::PAButton>(*this, TAG_ATTRIBUTE)) {
        connect(attribute, &UIWidgets::PAButton::released, this, &View_ChView::releasedChAttributeButton);
    }
    if (UIWidgets::PAButton* plate = childByTag<UIWidgets::PAButton>(*this, TAG_NAME_PLATE)) {
        connect(plate, &UIWidgets::PAWidget::delegateMouseEvent, this, &View_ChView::chNamePlateMouseEvent);
    }
    if (UIWidgets::PAButton* close = childByTag<UIWidgets::PAButton>(*this, TAG_CLOSE)) {
        connect(close, &UIWidgets::PAButton::released, this, &View_ChView::releasedCloseButton);
    }
    // Both step buttons share one release handler and one paint handler.
    for (unsigned int tag : {TAG_CH_DEC, TAG_CH_INC}) {
        if (UIWidgets::PAButton* step = childByTag<UIWidgets::PAButton>(*this, tag)) {
            connect(step, &UIWidgets::PAButton::released, this, &View_ChView::releasedChIncDecButton);
            connect(step, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ChView::paintChInDecButtonEvent);
        }
    }
    if (UIWidgets::PAButton* safe = childByTag<UIWidgets::PAButton>(*this, TAG_RECALL_SAFE)) {
        connect(safe, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ChView::recallSafeButtonPaintEvent);
    }
    if (UIWidgets::PAButton* setting = childByTag<UIWidgets::PAButton>(*this, TAG_RECALL_SAFE_SETTING)) {
        connect(setting, &UIWidgets::PAButton::released, this, &View_ChView::releasedSettingRecallsafe);
        connect(setting, &UIWidgets::PAWidget::delegatePaintEvent, this,
                &View_ChView::paintSettingRecallSafeButtonEvent);
    }
    m_pointButton = childByTag<UIWidgets::PAButton>(*this, TAG_POINT);
    if (m_pointButton != nullptr) {
        m_pointMenu = makeDirectOutPointPopupMenu(m_pointButton);
    }
    if (UIWidgets::PAButton* placeholder = childByTag<UIWidgets::PAButton>(*this, TAG_ON_PLACEHOLDER)) {
        // The nothrow form gives null when memory runs out. In that case the placeholder stays,
        // still bound to the channel's fader on node, and the other methods test m_onButton before
        // use.
        m_onButton = new (std::nothrow)
            Widget_FaderOnButton(this, ChInfo(), onButtonStates(), Widget_FaderOnButton::BehaviorDirect, 0);
        if (m_onButton != nullptr) {
            // The geometry has to be taken over before the placeholder is deleted.
            m_onButton->setGeometry(placeholder->geometry());
            delete placeholder;
        }
    }
    // The pan and the level slider both report their focus, which lets setDefaultFocus return to
    // the one used last.
    if (Widget_Slider* pan = childByTag<Widget_Slider>(*this, TAG_PAN)) {
        connect(pan, &UIWidgets::PAWidget::delegateFocusEvent, this, &View_ChView::focusEventViewWidget);
    }
    m_levelSlider = childByTag<UIWidgets::PASlider2>(*this, TAG_LEVEL_SLIDER);
    if (m_levelSlider != nullptr) {
        connect(m_levelSlider.data(), &UIWidgets::PAWidget::delegateFocusEvent, this,
                &View_ChView::focusEventViewWidget);
        connect(m_levelSlider.data(), &UIWidgets::PAWidget::delegatePaintEvent, this,
                &View_ChView::delegateSliderPaintEvent);
        connect(m_levelSlider.data(), &UIWidgets::PASlider2::positionChanged, this,
                &View_ChView::delegatePositionChanged);
    }
    m_levelReadout = childByTag<UIWidgets::PALabel>(*this, TAG_LEVEL_READOUT);
    (void)m_linkControl.initialize(m_fields);
    // Starts at 1 because entry 0 of kSlots is null; slot 0, the change of channel, is not bound
    // here.
    for (unsigned int slot = 1; slot < 6; ++slot) {
        setParameterName(QString::fromLatin1(kSlots[slot]), slot, false);
    }
}

View_ChView::~View_ChView() {}

bool View_ChView::groupShown(Group group) const
{
    const TavrinChInfo& channel = ChInfo();
    const int category = channel.getCategory();
    // Keeps the column index below within 0 to 11 and hides every group for a channel with a
    // negative id.
    if (category < TavrinChInfo::CHCAT_INPUT || category > TavrinChInfo::CHCAT_MATRIX || channel.getId() < 0) {
        return false;
    }
    // Category 14 reads column 14 - 3 = 11. In the row {1, 1, 1, 1, 0, 1, 2, 1, 0, 0, 1, 2} that
    // entry is 2, so the group shows only while m_stereo is set. setStereoChInfo therefore has to
    // run before this is asked for a new channel.
    const unsigned char shown = kGroups[group][category - TavrinChInfo::CHCAT_INPUT];
    return shown == 2 ? m_stereo : shown != 0;
}

// Both ends of the range are included, so a single widget is given by passing its tag twice. Tags
// without a widget are passed over.
unsigned int View_ChView::setWidgetVisible(bool visible, unsigned int firstTag, unsigned int lastTag)
{
    for (unsigned int tag = firstTag; tag <= lastTag; ++tag) {
        if (UIWidgets::PAWidget* widget = findChildByTag(tag, kAllBits)) {
            widget->setVisible(visible);
        }
    }
    return 0;
}

jerr_t View_ChView::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractMain::eventOpen(rect, options);
    // Slot 2 is the module node. While it is bound, the module of the page now on the main layer
    // is written there; a page that is not a TavrinView or has no module leaves the node
    // unchanged.
    if (modelData(2) != nullptr) {
        UIWidgets::IGUISystem& system = getGUISystem();
        const QString current = system.viewLayer(QStringLiteral("LayerMain")).currentViewName();
        UIWidgets::ViewHolder* holder = system.viewHolder(current);
        TavrinView* view = holder != nullptr ? qobject_cast<TavrinView*>(holder->view()) : nullptr;
        if (view != nullptr && view->getModuleType() != MODULE_TYPE_NONE) {
            (void)writeModule(view->getModuleType());
        }
    }
    (void)constructMenu();
    return result;
}

// Runs the full layout even if the category is unchanged. The focus is chosen after it because
// setDefaultFocus goes by which widgets are visible, and the fader addresses are computed before
// they are bound.
jerr_t View_ChView::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    // Builds the thumbnails afresh, each bound to the channel as it is made.
    (void)setSelCategoryChView();
    (void)setChOnButton();
    (void)setDefaultFocus();
    (void)updateMenu(false);
    (void)updateFaderLevelAddress();
    (void)refreshFaderLevelAddress();
    return result;
}

jerr_t View_ChView::eventOpened()
{
    return View_AbstractMain::eventOpened();
}

// Hands the module node back to the page on the main layer before the base class closes this view.
// The navigation view is refreshed only when a module was written, but the page itself is
// refreshed whenever its view exists.
jerr_t View_ChView::eventClose()
{
    if (modelData(2) != nullptr) {
        UIWidgets::IGUISystem& system = getGUISystem();
        const QString current = system.viewLayer(QStringLiteral("LayerMain")).currentViewName();
        UIWidgets::ViewHolder* holder = system.viewHolder(current);
        UIWidgets::View* view = holder != nullptr ? holder->view() : nullptr;
        if (view != nullptr) {
            TavrinView* tavrin = qobject_cast<TavrinView*>(view);
            // View_SelChView is recognised by name and counts as MODULE_TYPE_CH_VIEW; for other
            // pages the view's own module type is taken.
            const unsigned int module = current == QLatin1String("View_SelChView")
                                            ? static_cast<unsigned int>(MODULE_TYPE_CH_VIEW)
                                            : tavrin != nullptr ? tavrin->getModuleType() : MODULE_TYPE_NONE;
            if (module != MODULE_TYPE_NONE) {
                (void)writeModule(module);
                (void)system.sendRefreshViewEvent(QStringLiteral("View_SelChNavigation"), false);
            }
            (void)system.sendRefreshViewEvent(current, false);
        }
    }
    return View_AbstractMain::eventClose();
}

// Acts on the copy and paste commands only; for other notifications the base class's result is
// simply returned.
jerr_t View_ChView::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractMain::eventNotification(options);
    const QString command = menuCommandOf(options);
    if (command == QLatin1String("_Copy")) {
        menuCopy();
    } else if (command == QLatin1String("_Paste")) {
        menuPaste();
    }
    return result;
}

unsigned View_ChView::modelValueChanged(unsigned int slot, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractMain::modelValueChanged(slot, data);
    // Unlike a test for errors alone, this stops on each nonzero result, so the slots below are
    // handled only after a plain 0.
    if (result != 0) {
        return result;
    }
    switch (slot) {
    case 0: {
        const TavrinChInfo& channel = ChInfo();
        // Addresses are rebound only for a real channel; with an invalid one or a negative id the
        // old bindings stay, while the layout calls below still run.
        if (channel.isValid() && channel.getId() >= 0) {
            (void)refreshAddress(true);
            (void)updateFaderLevelAddress();
            (void)refreshFaderLevelAddress();
        }
        // Channels of one category share a layout, so the lighter path is enough between them.
        // ST_IN is the exception and is laid out afresh even from one ST_IN channel to the next.
        if (channel.getCategory() != m_layoutCategory || channel.getCategory() == TavrinChInfo::CHCAT_ST_IN) {
            (void)setSelCategoryChView();
        } else {
            (void)setSelChView();
        }
        (void)setDefaultFocus();
        bool rebuilt = false;
        // The menu is built again only when the new channel differs in having sends. The context
        // menu layer is closed first, so that no menu of the previous channel stays open while the
        // new one is made.
        if (channel.hasSendFromModule() != m_menuWithSends) {
            if (dynamic_cast<TavrinGUISystem*>(&getGUISystem()) == nullptr) {
                return kFail;
            }
            (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerContextMenu"), QString(), false);
            (void)constructMenu();
            rebuilt = true;
        }
        (void)updateMenu(rebuilt);
        break;
    }
    case 1:
        (void)setCurDirectOutPoint();
        break;
    case 2:
        (void)setDefaultFocus();
        break;
    // The stereo relation changed while the channel stayed the same. m_stereo is updated first
    // because setViewPan reads it, and the focus comes last because the pan may have just been
    // hidden.
    case 3:
        (void)setStereoChInfo();
        (void)setFaderMeters();
        (void)setViewPan();
        (void)setDefaultFocus();
        break;
    case 4:
        (void)updateMenu(false);
        break;
    // A fade started or ended, so the fader moves to the other one of its two addresses; the
    // addresses themselves stay the same.
    case 5:
        (void)refreshFaderLevelAddress();
        break;
    default:
        break;
    }
    return result;
}

// Resolves the marks of a table address for the selected channel. For the pan row, "#SEL_CH/#PAN"
// becomes the channel's address followed by "/ToStereo:0/Pan:0" on an input and by
// "/Output:0/Balance:0" on an AUX.
bool View_ChView::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    (void)UIWidgets::PAWidget::evaluateParameterAddress(widget, address);
    // Every mark starts with "#": an address without one is taken as it is.
    if (!address.contains(QLatin1Char('#'))) {
        return true;
    }
    const TavrinChInfo& channel = ChInfo();
    // What the channel lacks is bound to nothing rather than to an address
    // the console does not have.
    if (lacks(channel, address, groupShown(GROUP_DIRECT_OUT))) {
        address.clear();
        return true;
    }
    // Has to follow the test by lacks, which recognises the parts by the "#SEL_CH" and
    // "#FADER_SEL_CH" marks.
    replaceSelCh(address);
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#PAN"))) {
        // An invalid channel becomes -1, which matches none of the categories compared below.
        const int category = channel.isValid() ? channel.getCategory() : -1;
        const char* pan = "";
        if ((category >= TavrinChInfo::CHCAT_INPUT && category <= TavrinChInfo::CHCAT_FX_RTN) ||
            category == TavrinChInfo::CHCAT_GROUP) {
            pan = "ToStereo:0/Pan:0";
        } else if (category == TavrinChInfo::CHCAT_AUX || category == TavrinChInfo::CHCAT_AUX_EXT ||
                   category == TavrinChInfo::CHCAT_STEREO || category == TavrinChInfo::CHCAT_MATRIX) {
            pan = "Output:0/Balance:0";
        }
        address.replace(QLatin1String("#PAN"), QLatin1String(pan));
    }
    // Most addresses name no selected channel: spell the channel only when one does.
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_CAT_CH")) || TavrinGUIHelper::hasMark(address, QLatin1String("#FADER_SEL_CH"))) {
        // This is the form without the root, since both marks stand in the middle of a longer
        // path, as in "/Setup/MuteSafe:0/#SEL_CAT_CH/On:0".
        const QString node = QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS));
        address.replace(QLatin1String("#SEL_CAT_CH"), node);
        address.replace(QLatin1String("#FADER_SEL_CH"), node);
    }
    return true;
}

unsigned int View_ChView::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("CH VIEW");
    return 0;
}

// The full layout: sets the visibility of each group for the category and makes the thumbnails
// again. setSelChView is the shorter way for a channel of the same category.
unsigned int View_ChView::setSelCategoryChView()
{
    // Recorded so that the next change of slot 0 can tell whether this layout still fits.
    m_layoutCategory = ChInfo().getCategory();
    (void)setStereoChInfo();
    (void)setViewChName();
    (void)setViewDirectOut();
    (void)setViewAssign();
    (void)setViewFader();
    (void)setFaderMeters();
    (void)setViewPan();
    (void)setViewMainTumbnail();
    (void)setViewSubTumbnail();
    return setChOnButton();
}

// Leaves the safe buttons and the fader shown or hidden as the last full layout set them, and
// gives the existing thumbnails the new channel instead of making new ones. The stereo state again
// comes first, as the direct out, meter and pan steps follow it.
unsigned int View_ChView::setSelChView()
{
    (void)setStereoChInfo();
    (void)setViewChName();
    (void)setViewDirectOut();
    (void)setFaderMeters();
    (void)setViewPan();
    (void)setTumbnailsChInfo(m_mainThumbs);
    (void)setTumbnailsMeterChInfo();
    (void)setTumbnailsChInfo(m_subThumbs);
    return setChOnButton();
}

// The range from the name plate to TAG_CH_INC also covers the attribute button and both step
// buttons, so they appear and vanish with the plate. A hidden plate is not given the new channel.
unsigned int View_ChView::setViewChName()
{
    const bool shown = groupShown(GROUP_NAME);
    (void)setWidgetVisible(shown, TAG_NAME_PLATE, TAG_CH_INC);
    if (shown) {
        if (Widget_ChNamePlate* plate = childByTag<Widget_ChNamePlate>(*this, TAG_NAME_PLATE)) {
            (void)plate->setChInfo(ChInfo());
        }
    }
    return 0;
}

// The two safes are separate groups in the table, so a category can show one without the other.
// The recall-safe range 106 to 108 takes in its base image, the button and the setting button.
unsigned int View_ChView::setViewAssign()
{
    (void)setWidgetVisible(groupShown(GROUP_MUTE_SAFE), TAG_MUTE_SAFE, TAG_MUTE_SAFE);
    return setWidgetVisible(groupShown(GROUP_RECALL_SAFE), TAG_RECALL_SAFE_BASE, TAG_RECALL_SAFE_SETTING);
}

// Covers tags 129 and 130, the readout and the slider; the pan and the meters have steps of their
// own because they also depend on the stereo state.
unsigned int View_ChView::setViewFader()
{
    return setWidgetVisible(groupShown(GROUP_FADER), TAG_LEVEL_READOUT, TAG_LEVEL_SLIDER);
}

// Shows the button for each channel without asking groupShown. Where it could not be created there
// is nothing to do, and 0 is returned all the same.
unsigned int View_ChView::setChOnButton()
{
    if (m_onButton != nullptr) {
        (void)m_onButton->setChInfo(ChInfo());
        m_onButton->show();
    }
    return 0;
}

// Reads the relation node in slot 3 directly; a value other than zero counts as stereo.
bool View_ChView::isStereoCh() const
{
    return modelValueUInt(3) != 0;
}

unsigned int View_ChView::setViewPan()
{
    Widget_Slider* pan = childByTag<Widget_Slider>(*this, TAG_PAN);
    if (pan == nullptr) {
        return kFail;
    }
    const int category = ChInfo().getCategory();
    // An AUX or MATRIX channel has a pan only as half of a stereo pair, so m_stereo decides here,
    // together with a valid id; the other categories go by the table.
    if (category == TavrinChInfo::CHCAT_AUX || category == TavrinChInfo::CHCAT_MATRIX) {
        pan->setVisible(ChInfo().getId() >= 0 && m_stereo);
    } else {
        pan->setVisible(groupShown(GROUP_PAN));
    }
    // The mode is set even on a hidden slider, so it is already right when the slider appears.
    return setPanWidget(*pan);
}

// Chooses between pan and balance display. Four categories are balance at all times, AUX and
// MATRIX only when paired, and the rest are pan. This is separate from the address: an FX_RTN
// channel is bound to "ToStereo:0/Pan:0" and still shows as balance.
unsigned int View_ChView::setPanWidget(Widget_Slider& pan)
{
    const int category = ChInfo().getCategory();
    bool balance = false;
    if (category == TavrinChInfo::CHCAT_ST_IN || category == TavrinChInfo::CHCAT_FX_RTN ||
        category == TavrinChInfo::CHCAT_AUX_EXT || category == TavrinChInfo::CHCAT_STEREO) {
        balance = true;
    } else if (category == TavrinChInfo::CHCAT_AUX || category == TavrinChInfo::CHCAT_MATRIX) {
        balance = isStereoCh();
    }
    return pan.setBalanceMode(balance);
}

// Only computes the two address texts; no widget changes until refreshFaderLevelAddress runs. The
// level address is the channel's own node plus "/Fader:0/Level:0", and the fading address puts the
// channel's node between "/ConsoleStatus/Fading:0/" and "/Level:0".
unsigned int View_ChView::updateFaderLevelAddress()
{
    const TavrinChInfo& channel = ChInfo();
    if (channel.getCategory() == TavrinChInfo::CHCAT_MONITOR) {
        m_levelAddress = QString::fromLatin1(kMonitorLevel);
        // The monitor has no fading address, and refreshFaderLevelAddress leaves that category out
        // before it would use one.
        m_fadingAddress.clear();
        return 0;
    }
    m_levelAddress = QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)) +
                     QStringLiteral("/Fader:0/Level:0");
    m_fadingAddress = QStringLiteral("/ConsoleStatus/Fading:0/") +
                      QString::fromStdString(channel.toString(TavrinChInfo::STR_ADDRESS)) +
                      QStringLiteral("/Level:0");
    return 0;
}

// Binds slider and readout to the same address, so that the number always belongs to the knob
// position. m_fadingShown records which of the two addresses was chosen, and the paint and
// position handlers rely on it.
unsigned int View_ChView::refreshFaderLevelAddress()
{
    m_fadingShown = false;
    QString address = m_levelAddress;
    // Slot 5 holds the fade's on state for the selected channel.
    if (ChInfo().getCategory() != TavrinChInfo::CHCAT_MONITOR && modelValueBool(5)) {
        address = m_fadingAddress;
        m_fadingShown = true;
    }
    if (m_levelSlider != nullptr) {
        m_levelSlider->setParameterName(address, 0, true);
    }
    if (m_levelReadout != nullptr) {
        m_levelReadout->setParameterName(address, 0, true);
    }
    return 0;
}

void View_ChView::delegateSliderPaintEvent(UIWidgets::PAWidget&, QPaintEvent&, bool& returnConsumed)
{
    // Catches a fade that is already on while the slider is still bound to the normal level.
    // Testing m_fadingShown first keeps the rebind from being repeated at each paint during the
    // fade; the way back, when the fade ends, goes through slot 5.
    if (!m_fadingShown && modelValueBool(5)) {
        (void)refreshFaderLevelAddress();
    }
    returnConsumed = false;
}

// While a fade is shown, the slider is bound to the fading node, so its position alone would not
// reach the channel's level. The fading value is therefore copied to the level address; outside a
// fade the slider is bound to that address itself and nothing needs copying.
void View_ChView::delegatePositionChanged()
{
    if (!m_fadingShown) {
        return;
    }
    const JVariant fading = modelValue(m_fadingAddress);
    // An invalid value, as when the fading node cannot be read, must not be written over the
    // channel's level.
    if (fading.isValid()) {
        (void)setModelValue(m_levelAddress, fading);
    }
}

void View_ChView::focusEventViewWidget(UIWidgets::PAWidget& widget, QFocusEvent& event, bool& returnConsumed)
{
    if (event.type() == QEvent::FocusIn) {
        // Remembered for setDefaultFocus, which returns to this control while it is visible.
        m_lastFocused = &widget;
        // Selection belongs either to a thumbnail or to the pan or fader, so the thumbnails lose
        // theirs when one of these controls takes the focus.
        for (Widget_AbstractModuleThumb* thumb : findChildren<Widget_AbstractModuleThumb*>()) {
            (void)thumb->setSelected(false);
            thumb->clearFocus();
            thumb->update();
        }
    }
    returnConsumed = false;
}

// Tries in turn the thumbnails, the control used last and the level fader, and takes the first
// that can have the focus. It fails only when this view is not the one holding the focus; a hidden
// fader still gives 0.
unsigned int View_ChView::setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    // When this reports that a thumbnail is concerned, the choice is settled and the controls
    // below are left alone.
    if (updateThumbStatus()) {
        return 0;
    }
    if (m_lastFocused != nullptr && m_lastFocused->isVisible()) {
        // Setting the focus only where it is missing leaves a control that already has it
        // undisturbed.
        if (!m_lastFocused->hasFocus()) {
            m_lastFocused->setFocus();
        }
        return 0;
    }
    UIWidgets::PAWidget* fader = findChild<UIWidgets::PAWidget*>(QStringLiteral("chview_slider_level"));
    if (fader != nullptr && fader->isVisible()) {
        fader->setFocus();
        fader->update();
    }
    return 0;
}

// The widget passed in makes no difference: the choice follows the same order as setDefaultFocus,
// as it does in refreshFocus.
unsigned int View_ChView::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

unsigned int View_ChView::refreshFocus(uint8_t)
{
    return setDefaultFocus();
}

// Writes through slot 2, the module node, and fails when that slot has no data. Because the view
// listens to the same slot, a change of this node comes back to modelValueChanged, which then sets
// the default focus.
unsigned int View_ChView::writeModule(unsigned int module)
{
    ModelFramework::IModelData* data = modelData(2);
    return data != nullptr ? data->setValue(JVariant(module), 0) : kFail;
}

void View_ChView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The view paints all of itself (nothing under it is painted): its
    // background is copied as it is, not blended, which a few translucent
    // edge pixels would otherwise force on the whole page.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Service/svc_bg"));
}

// Null when the placeholder was not found or the button could not be allocated.
Widget_FaderOnButton* View_ChView::onButton() const
{
    return m_onButton;
}

// The menu is made only when the constructor found the point button, so the two exist together or
// not at all.
Widget_PopupMenu* View_ChView::pointMenu() const
{
    return m_pointMenu;
}

UIWidgets::PAButton* View_ChView::pointButton() const
{
    return m_pointButton;
}

UIWidgets::PASlider2* View_ChView::levelSlider() const
{
    return m_levelSlider;
}

UIWidgets::PALabel* View_ChView::levelReadout() const
{
    return m_levelReadout;
}

// Follows the pan and the level slider, the two widgets whose focus events the constructor
// connects; a thumbnail taking the focus does not change it here.
UIWidgets::PAWidget* View_ChView::lastFocusedControl() const
{
    return m_lastFocused;
}

}  // namespace TAVRIN

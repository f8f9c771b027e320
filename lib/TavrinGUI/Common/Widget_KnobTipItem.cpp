/*
 * Builds one tip panel from a static widget table and binds its parts to model data, so that a
 * panel knob can steer them. setMainParameter puts one address on the item, the slider and the
 * value label; marks in it are replaced in evaluateParameterAddress from m_ChInfo, which is why a
 * change of channel is followed by refreshAddress. m_ChInfo comes from setChInfo or, once
 * setUseSelCh is on, from the selected-channel binding. Button and encoder events share m_Pressed:
 * a press sets it, a turn clears it, and a release that still finds it set calls openRelatedView.
 */
#include "TavrinGUI/Common/Widget_KnobTipItem.h"

#include <cstring>

#include <QCoreApplication>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "TavrinGUI/Common/CommonPrivate.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "TavrinGUI/TavrinGUIHelper.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_Slider.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"

namespace TAVRIN {

namespace {


const UIWidgets::PALabelData kTipIconLabel = {false, 0, "white", Qt::AlignLeft | Qt::AlignVCenter, "", JVariant(0), 1,
                                              "transparent"};
const UIWidgets::PALabelData kTitle = {false, 12, "#bebebe", Qt::AlignLeft | Qt::AlignTop, "", JVariant(0), 1,
                                       "transparent"};
const UIWidgets::PALabelData kParameter = {true, 12, "white", Qt::AlignRight | Qt::AlignTop, "", JVariant(0), 1,
                                           "transparent"};
const UIWidgets::PALabelData kChannel = {false, 12, "#bebebe", Qt::AlignLeft | Qt::AlignBottom, "", JVariant(0), 1,
                                         "transparent"};
const UIWidgets::PALabelData kIndex = {false, 0, "white", Qt::AlignCenter, "", JVariant(0), 1, "transparent"};
const TavrinWidgetFactory::SliderData kSlider = {
    {Qt::Horizontal, {0u, 1, "transparent"}, {0u, 1, "transparent"},
     10, 8, 0, true, 1.0f, 0, "white", nullptr, nullptr, 2,
     ":/Common/Slider/sld_knob_dot_handled", ":/Common/Slider/sld_knob_dot_handled", true, "", Qt::AlignCenter, true,
     2},
    Widget_Slider::FOCUS_NONE,
    false};
const UIWidgets::PAButtonData kSubParameter = {
    UIWidgets::PAButton::Push, false, "", Qt::AlignCenter, 1,
    {{JVariant(0), 12, "#242424", nullptr, nullptr, 1, "#bebebe", "cyan"}, {}},
    0};
const UIWidgets::PAImageStateData kFrame = {JVariant(0), 2, ":/UDKnobTip/udkt_sld_frame"};

// The names in this table are the keys for the findChild calls below, so renaming a row leaves the
// matching pointer null. The numbers after the name place the child: "Slider" sits at 30, 34 and
// measures 120 by 10, and the unnamed frame row uses the same rectangle so that it lines up with
// the slider. The blank row closes the table, as create is passed the array without a count.
const TavrinWidgetFactory::WidgetData kTipRows[] = {
    {TavrinWidgetFactory::WIDGET_LABEL, "Icon", 0, 0, 2, 22, 20, {}, false, false, false, nullptr, nullptr,
     &kTipIconLabel, nullptr},
    {TavrinWidgetFactory::WIDGET_LABEL, "Title", 0, 27, 0, 95, 24, {}, false, false, false, nullptr, nullptr, &kTitle,
     nullptr},
    {TavrinWidgetFactory::WIDGET_LABEL, "Parameter", 0, 116, 0, 59, 24, {}, false, false, false, nullptr, nullptr,
     &kParameter, nullptr},
    {TavrinWidgetFactory::WIDGET_LABEL, "CH", 0, 0, 60, 76, 22, {}, false, false, false, nullptr, nullptr, &kChannel,
     nullptr},
    {TavrinWidgetFactory::WIDGET_LABEL, "Index", 0, 83, 59, 15, 21, {}, false, false, false, nullptr, nullptr, &kIndex,
     nullptr},
    {TavrinWidgetFactory::WIDGET_SLIDER, "Slider", 0, 30, 34, 120, 10, {}, false, false, false, nullptr, nullptr,
     &kSlider, nullptr},
    {TavrinWidgetFactory::WIDGET_BUTTON, "SubParameter", 0, 136, 58, 39, 22, {}, false, false, false, nullptr, nullptr,
     &kSubParameter, nullptr},
    {TavrinWidgetFactory::WIDGET_BASE, nullptr, 0, 30, 34, 120, 10, {}, false, false, false, nullptr, nullptr, &kFrame,
     nullptr},
    {}};

}  // namespace

const char* const Widget_KnobTipItem::kKnobLetters[kKnobs] = {
    ":/UDKnobTip/udkt_title_a", ":/UDKnobTip/udkt_title_b", ":/UDKnobTip/udkt_title_c", ":/UDKnobTip/udkt_title_d"};

Widget_KnobTipItem::Widget_KnobTipItem(QWidget* parent, unsigned int knob)
    : UIWidgets::PAWidget(parent),
      m_Knob(0),
      m_ChInfo(-1, -1, false),
      m_Enabled(true),
      m_UseSelCh(false),
      m_TitleLabel(nullptr),
      m_ParameterLabel(nullptr),
      m_Slider(nullptr),
      m_SubParameter(nullptr),
      m_Pressed(false)
{
    setObjectName(QStringLiteral("Widget_KnobTipItem"));
    setFixedSize(kWidth, kHeight);
    setClickable(false);
    setOpaquePaint(false);
    setParameterName(QString::fromLatin1(kSelectedChannel), PRM_SELECTED_CH, true);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kTipRows);
    // These lookups work only after create has built the children. The pointers are not owned
    // separately: the widgets are descendants of this item and Qt deletes them with it. Any of
    // them may be null, so later code tests before use.
    m_TitleLabel = findChild<UIWidgets::PALabel*>(QStringLiteral("Title"));
    m_ParameterLabel = findChild<UIWidgets::PALabel*>(QStringLiteral("Parameter"));
    m_Slider = findChild<UIWidgets::PASlider2*>(QStringLiteral("Slider"));
    m_SubParameter = findChild<UIWidgets::PAButton*>(QStringLiteral("SubParameter"));
    if (m_SubParameter != nullptr) {
        m_SubParameter->hide();
    }
    (void)updateChInfo();
    // A knob number outside the table keeps the initial 0, so m_Knob can always index
    // kKnobLetters; knob 7, for example, shows the first letter and answers to knob 0.
    if (knob < kKnobs) {
        m_Knob = knob;
    }
    if (UIWidgets::PALabel* index = findChild<UIWidgets::PALabel*>(QStringLiteral("Index"))) {
        index->setTitle(QLatin1String(kKnobLetters[m_Knob]));
    }
}

// The given channel lasts only while the item does not follow the selection. With m_UseSelCh set,
// updateChInfo overwrites it at once with the selected channel, so switch that off first to pin a
// channel. The address refresh must come last because it reads the new m_ChInfo.
unsigned int Widget_KnobTipItem::setChInfo(const TavrinChInfo& chInfo)
{
    m_ChInfo = chInfo;
    (void)updateChInfo();
    (void)refreshAddress(true);
    return 0;
}

unsigned int Widget_KnobTipItem::setTitle(const QString& title)
{
    if (m_TitleLabel == nullptr) {
        return kFail;
    }
    m_TitleLabel->setTitle(title);
    m_TitleLabel->update();
    return 0;
}

QString Widget_KnobTipItem::title() const
{
    return m_TitleLabel != nullptr ? m_TitleLabel->title() : QString();
}

unsigned int Widget_KnobTipItem::setIcon(const QString& image)
{
    UIWidgets::PALabel* icon = findChild<UIWidgets::PALabel*>(QStringLiteral("Icon"));
    if (icon == nullptr) {
        return kFail;
    }
    icon->setTitle(image);
    icon->update();
    return 0;
}

// The address is stored with its marks unresolved, so it can be resolved again for another
// channel. The item binds it at PRM_MAIN, which lets subclasses read the value and hear of
// changes, while slider and label each bind it at their own index 0. The item's binding is made
// even when a missing child makes the call return kFail.
unsigned int Widget_KnobTipItem::setMainParameter(const QString& address)
{
    m_MainParameter = address;
    setParameterName(address, PRM_MAIN, true);
    if (m_Slider == nullptr) {
        return kFail;
    }
    m_Slider->setParameterName(address, 0, true);
    if (m_ParameterLabel == nullptr) {
        return kFail;
    }
    m_ParameterLabel->setParameterName(address, 0, true);
    return 0;
}

// Switching off does not restore an earlier channel: m_ChInfo keeps the last selected one and
// simply stops following it.
unsigned int Widget_KnobTipItem::setUseSelCh(bool use)
{
    m_UseSelCh = use;
    if (use) {
        (void)updateChInfo();
        (void)refreshAddress(true);
    }
    return 0;
}

// Hides the children that show the parameter but leaves title and icon in place. The stored flag
// matters as much as the visibility, since isOwnKnobEvent reads it and a disabled item then
// ignores its knob.
unsigned int Widget_KnobTipItem::setEnable(bool enable)
{
    m_Enabled = enable;
    for (QWidget* child : {static_cast<QWidget*>(m_ParameterLabel), static_cast<QWidget*>(m_Slider),
                           static_cast<QWidget*>(findChild<UIWidgets::PALabel*>(QStringLiteral("CH"))),
                           static_cast<QWidget*>(m_SubParameter)}) {
        if (child != nullptr) {
            child->setVisible(enable);
        }
    }
    return 0;
}

unsigned int Widget_KnobTipItem::setViewName(const QString& view)
{
    m_ViewName = view;
    return 0;
}

// Brings both the stored channel and its label up to date. When following the selection without
// model data behind it, the channel becomes the -1, -1 placeholder instead of keeping a stale one.
// The channel is updated before the label is looked up, so kFail means only that there is no label
// to draw on.
unsigned int Widget_KnobTipItem::updateChInfo()
{
    if (m_UseSelCh) {
        m_ChInfo = modelData(PRM_SELECTED_CH) != nullptr ? TavrinChInfo(modelValueUInt(PRM_SELECTED_CH))
                                                         : TavrinChInfo(-1, -1, false);
    }
    UIWidgets::PALabel* channel = findChild<UIWidgets::PALabel*>(QStringLiteral("CH"));
    if (channel == nullptr) {
        return kFail;
    }
    if (m_ChInfo.isValid()) {
        channel->setTitle(QString::fromStdString(m_ChInfo.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE)));
        channel->show();
    } else {
        channel->hide();
    }
    return 0;
}

// A selection change counts only while the item follows it. The channel is read before the refresh
// because address resolution uses it.
unsigned Widget_KnobTipItem::modelValueChanged(unsigned index, const ModelFramework::IModelData&)
{
    if (index == PRM_SELECTED_CH && m_UseSelCh) {
        (void)updateChInfo();
        (void)refreshAddress(true);
    }
    return 0;
}

// Replaces "#SEL_CH" with the rooted address of the current channel, so
// "#SEL_CH/Signal:0/Relation:0" becomes a path below that channel. Subclasses call this first and
// then replace their own marks.
bool Widget_KnobTipItem::evaluateParameterAddress(const UIWidgets::PAWidget&, QString& address) const
{
    if (TavrinGUIHelper::hasMark(address, QLatin1String("#SEL_CH"))) {
        address.replace(QLatin1String("#SEL_CH"),
                        QString::fromStdString(m_ChInfo.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    }
    // The pop-up resolves what is left ("#UDKNOB").
    return false;
}

bool Widget_KnobTipItem::isOwnKnobEvent(const UIWidgets::HUIEvent& event) const
{
    return m_Enabled && event.panelId().category() == kKnobCategory && event.panelId().index() == m_Knob;
}

bool Widget_KnobTipItem::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr || !isOwnKnobEvent(*event)) {
        return true;
    }
    // Clearing the flag before the availability test means that even a turn that only raises a
    // warning cancels the pending push.
    m_Pressed = false;
    if (m_Slider == nullptr || m_Slider->modelData(0) == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_UNAVAILABLE_KNOB");
    } else {
        (void)QCoreApplication::sendEvent(m_Slider, event);
    }
    return true;
}

bool Widget_KnobTipItem::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    if (event != nullptr && isOwnKnobEvent(*event)) {
        m_Pressed = true;
    }
    return true;
}

// The flag is dropped after the page request whatever its outcome, so one press can lead to at
// most one request.
bool Widget_KnobTipItem::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    if (event == nullptr || !isOwnKnobEvent(*event)) {
        return true;
    }
    // A push without a turn opens the function's page.
    if (m_Pressed) {
        (void)openRelatedView();
    }
    m_Pressed = false;
    return true;
}

// Checks everything that can refuse the page before changing any state. An empty view name fails
// silently, since such a tip has no page; a missing system, a view that cannot open and a channel
// without the needed module each raise a warning. Only then is the module number written to the
// model and the open event sent.
unsigned int Widget_KnobTipItem::openRelatedView()
{
    if (m_ViewName.isEmpty()) {
        return kFail;
    }
    UIWidgets::GUISystem* system = TavrinGUIBridgeThread::findGUISystem();
    if (system == nullptr) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return kFail;
    }
    UIWidgets::ViewHolder* holder = system->viewHolder(m_ViewName);
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_Reason"), QStringLiteral("Bookmark"));
    if (holder == nullptr || !holder->canOpen(options)) {
        (void)WMSG::requestWarningMessage("WMID_UNAVAILABLE_KNOB");
        return kFail;
    }
    const unsigned int module = TavrinGUIHelper::getModuleType(m_ViewName, options);
    // Pages tied to a module need the module number in the console status before the open event
    // goes out. MODULE_TYPE_NONE skips both the channel check and that write.
    if (module != MODULE_TYPE_NONE) {
        if (!TavrinGUIHelper::hasModule(m_ChInfo, module)) {
            (void)WMSG::requestWarningMessage("WMID_CANNOT_OPEN_PAGE");
            return kFail;
        }
        ModelFramework::TempModelData current;
        (void)modelData(current, QStringLiteral("/ConsoleStatus/GUI:0/Module:0"));
        if (!current.isValid()) {
            return kFail;
        }
        (void)current.setValue(JVariant(module), 0);
    }
    (void)system->sendOpenViewEvent(m_ViewName, options, true);
    return 0;
}

bool Widget_KnobTipItem::isModelText(unsigned index, const char* text) const
{
    if (modelData(index) == nullptr) {
        return false;
    }
    // The value stays in a local so that the text pointer is not taken from a temporary. The
    // comparison is exact, including case, and an unbound index or a value without text counts as
    // no match.
    const JVariant value = modelValue(index);
    const char* current = value.toString();
    return current != nullptr && std::strcmp(current, text) == 0;
}

}  // namespace TAVRIN

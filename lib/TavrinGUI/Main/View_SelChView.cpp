/*
 * Shows the selected channel as a set of module widgets and thumbnails, and decides whether the
 * page may stay open under the current Home key mode. The constructor creates a widget for each
 * place once; refreshCondition() then shows those the channel has and gathers them in m_ModuleList
 * and m_ThumbList. Focus, meters and panel buttons all work through these two lists, so they must
 * be rebuilt whenever the channel changes. The current module is a shared parameter: a pressed
 * thumbnail writes it, and modelValueChanged() moves the selection to match. One timer, running
 * from refresh to close, drives the meters.
 */
#include "TavrinGUI/Main/View_SelChView.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimerEvent>

#include <new>

#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"
#include "TavrinGUI/Common/Widget_SelChModuleAbstract.h"
#include "TavrinGUI/Common/Widget_SelChModuleEQ.h"
#include "TavrinGUI/Common/Widget_SelChModuleGateComp.h"
#include "TavrinGUI/Common/Widget_SelChModuleInput.h"
#include "TavrinGUI/Common/Widget_SelChModuleGEQ.h"
#include "TavrinGUI/Common/Widget_ModuleThumbAutoMixer.h"
#include "TavrinGUI/Common/Widget_ModuleThumbDelay.h"
#include "TavrinGUI/Common/Widget_ModuleThumbLibrary.h"
#include "TavrinGUI/Main/ChannelClipboard.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinHUI/TavrinHUILEDAccessor.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PAMeter.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

const char* const kHomeKeyAddress = "/StaticSetup/Preference:0/HomeKey:0/Mode:0";
// Indexed by the PRM_ values, so both orders must agree. Entry 0 is null because the constructor
// does not bind the selected channel.
const char* const kParameters[] = {nullptr, "/ConsoleStatus/GUI:0/Module:0", kHomeKeyAddress,
                                   "/StaticSetup/UserAccount/CurrentUserIndex"};
const unsigned int kPanelHome = 4;
// Pages opened above this one: the Shift key means nothing here then.
const char* const kCoveringLayers[] = {"LayerLibrarySub", "LayerLibrary", "LayerIncoming", "LayerService",
                                       "LayerChView"};

// Shows the widgets of the modules the channel has and lists them; the
// others are hidden.
template <class Widget, size_t N, class TypeOf, class OnShown, class OnHidden>
void showWhatTheChannelHas(const TavrinChInfo& channel, QList<Widget*>& list, Widget* const (&widgets)[N],
                           TypeOf typeOf, OnShown onShown, OnHidden onHidden)
{
    // A place is null when its widget could not be created, and is passed over. The list is only
    // appended to, so callers clear it first; the shown widgets keep the order of their places.
    for (Widget* widget : widgets) {
        if (widget == nullptr) {
            continue;
        }
        const bool shown = SelChModuleTypes::hasModule(channel, typeOf(*widget));
        widget->setVisible(shown);
        if (shown) {
            list.append(widget);
            onShown(*widget);
        } else {
            onHidden(*widget);
        }
    }
}

// The page's module widgets, one per place.
Widget_SelChModuleAbstract* makeModule(QWidget* parent, MODULE_SELCH_TYPE place)
{
    if (place == MODULE_SELCH_INPUT) {
        return new (std::nothrow) Widget_SelChModuleInput(parent);
    }
    if (place == MODULE_SELCH_EQ) {
        return new (std::nothrow) Widget_SelChModuleEQ(parent);
    }
    if (place == MODULE_SELCH_GATE) {
        return new (std::nothrow) Widget_SelChModuleGate(parent);
    }
    if (place == MODULE_SELCH_COMP) {
        return new (std::nothrow) Widget_SelChModuleComp(parent);
    }
    if (place == MODULE_SELCH_GEQ) {
        return new (std::nothrow) Widget_SelChModuleGEQ(parent);
    }
    // A place without a widget of its own yields null, which createSelChModuleWidgets() passes on
    // and the later loops skip.
    return nullptr;
}

// Any place other than automixer and delay gets the library thumbnail, so a new place needs its
// own case here.
Widget_AbstractModuleThumb* makeThumb(QWidget* parent, MODULE_THUMB_TYPE place)
{
    const Widget_AbstractModuleThumb::THUMBNAIL_TYPE type = place == MODULE_THUMB_LIBRARY
                                                                ? Widget_AbstractModuleThumb::THUMBNAIL_CH_BAR
                                                                : Widget_AbstractModuleThumb::THUMBNAIL_SEL_CH;
    switch (place) {
    case MODULE_THUMB_AUTOMIXER:
        return new (std::nothrow) Widget_ModuleThumbAutoMixer(parent, type);
    case MODULE_THUMB_DELAY:
        return new (std::nothrow) Widget_ModuleThumbDelay(parent, type);
    default:
        return new (std::nothrow) Widget_ModuleThumbLibrary(parent);
    }
}

}  // namespace

const char* const View_SelChView::kBackground = ":/SelChView/selch_bg";
const char* const View_SelChView::kThumbBackground = ":/SelChView/Library/selch_lib_bg";

// Indexed by MODULE_SELCH_TYPE. The third and fifth rectangles are the same, so the widgets at
// those two places would cover each other if a channel showed both. The two lower areas end level:
// 91 + 335 and 214 + 212 both make 426.
const QRect View_SelChView::kModuleRects[MODULE_SELCH_NUM] = {
    QRect(108, 0, 246, 89), QRect(108, 91, 443, 335), QRect(553, 0, 244, 212), QRect(553, 214, 244, 212),
    QRect(553, 0, 244, 212)};
// The automixer and the delay share a place: a channel has one or neither.
const QRect View_SelChView::kThumbRects[MODULE_THUMB_NUM] = {QRect(356, 0, 96, 89), QRect(356, 0, 96, 89),
                                                             QRect(455, 0, 96, 89)};

// ---- Holder

bool View_SelChView::ViewHolder_SelChView::canOpen(const QMap<QString, QVariant>& options) const
{
    // A bookmark may open the page in any Home key mode; eventRefresh() makes the matching
    // exception so that it also stays open.
    if (options.value(QStringLiteral("_Reason")).toString() == QLatin1String("Bookmark")) {
        return true;
    }
    unsigned int raw = 0;
    // If the mode cannot be read, the page is allowed to open.
    if (!TavrinGUISystem::readHomeKeyMode(getGUISystem(), raw)) {
        return true;
    }
    // The page's own reading of the mode: opening it where it would send
    // the overview's open request at once would only bounce.
    return TavrinGUISystem::homeKeyModeOf(raw) >= 3;
}

UIWidgets::View* View_SelChView::ViewHolder_SelChView::createInstance(QWidget* parent)
{
    return new (std::nothrow) View_SelChView(viewInfo(), parent);
}

// ---- Building

View_SelChView::View_SelChView(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractMain(info, parent),
      m_IsActive(false),
      m_IsOpenedByBookmark(false),
      m_HomeKeyModeAtOpen(0),
      m_MeterTimerId(0),
      m_SelChModules{},
      m_ModuleThumbs{},
      m_IsMenuWithSend(false)
{
    setObjectName(QStringLiteral("View_SelChView"));
    // Modules and thumbnails must exist before hideAndStopMeter() runs, since it searches the
    // page's children. Either array may be left with null entries when creation fails.
    for (unsigned int i = 0; i < MODULE_SELCH_NUM; ++i) {
        m_SelChModules[i] = createSelChModuleWidgets(static_cast<MODULE_SELCH_TYPE>(i));
    }
    for (unsigned int i = 0; i < MODULE_THUMB_NUM; ++i) {
        m_ModuleThumbs[i] = createModuleThumbWidgets(static_cast<MODULE_THUMB_TYPE>(i), 0);
    }
    (void)hideAndStopMeter();
    for (unsigned int i = PRM_CURRENT_MODULE; i <= PRM_CURRENT_USER; ++i) {
        setParameterName(QString::fromLatin1(kParameters[i]), i, true);
    }
}

View_SelChView::~View_SelChView() {}

// Returns null for a place out of range or a widget that could not be made. Otherwise the page is
// the parent and owns the module.
Widget_SelChModuleAbstract* View_SelChView::createSelChModuleWidgets(MODULE_SELCH_TYPE place)
{
    if (place >= MODULE_SELCH_NUM) {
        return nullptr;
    }
    Widget_SelChModuleAbstract* module = makeModule(this, place);
    if (module == nullptr) {
        return nullptr;
    }
    module->setGeometry(kModuleRects[place]);
    if (place == MODULE_SELCH_INPUT) {
        // The head-amp thumbnails of the input module select the module.
        for (Widget_AbstractModuleThumb* thumb : module->findChildren<Widget_AbstractModuleThumb*>()) {
            connect(thumb, &UIWidgets::PAButton::pressed, this, &View_SelChView::pressedModuleThumb);
            // pressedModuleThumb() writes the pressed thumbnail's tag as the current module, so
            // these thumbnails must carry the tag of the module they sit in.
            thumb->setTag(module->tag());
        }
    }
    return module;
}

Widget_AbstractModuleThumb* View_SelChView::createModuleThumbWidgets(MODULE_THUMB_TYPE place, unsigned int)
{
    if (place >= MODULE_THUMB_NUM) {
        return nullptr;
    }
    Widget_AbstractModuleThumb* thumb = makeThumb(this, place);
    if (thumb == nullptr) {
        return nullptr;
    }
    // The tag is the module type, not the place. It decides whether the channel shows this
    // thumbnail and what a press writes to PRM_CURRENT_MODULE.
    thumb->setTag(SelChModuleTypes::moduleOf(place));
    (void)thumb->setEnableCache(false);
    thumb->setGeometry(kThumbRects[place]);
    connect(thumb, &UIWidgets::PAButton::pressed, this, &View_SelChView::pressedModuleThumb);
    connect(thumb, &Widget_AbstractModuleThumb::paintBackground, this, &View_SelChView::paintModuleThumbBackground);
    return thumb;
}

unsigned int View_SelChView::hideAndStopMeter()
{
    // The page's timer drives every meter; only the input gain indicators
    // keep their own.
    for (UIWidgets::PAMeter* meter : findChildren<UIWidgets::PAMeter*>()) {
        // The class is compared by name at run time, so renaming it would compile but leave those
        // indicators hidden and stopped with the rest.
        if (meter->inherits("TAVRIN::Widget_Skavrel")) {
            continue;
        }
        meter->hide();
        (void)meter->setInterval(0);
    }
    return 0;
}

Widget_SelChModuleAbstract* View_SelChView::selChModule(MODULE_SELCH_TYPE place) const
{
    // Null stands for a place out of range as well as for a widget that could not be created, so
    // callers have to check.
    return place < MODULE_SELCH_NUM ? m_SelChModules[place] : nullptr;
}

Widget_AbstractModuleThumb* View_SelChView::moduleThumb(MODULE_THUMB_TYPE place) const
{
    return place < MODULE_THUMB_NUM ? m_ModuleThumbs[place] : nullptr;
}

bool View_SelChView::isEnableModule(unsigned int moduleType) const
{
    return SelChModuleTypes::hasModule(ChInfo(), moduleType);
}

// ---- Home key

unsigned int View_SelChView::homeKeyMode() const
{
    // Without model data the mode counts as 0, which refreshHomeKeyMode() treats as one that
    // leaves this page out.
    if (modelData(PRM_HOME_KEY_MODE) == nullptr) {
        return 0;
    }
    return TavrinGUISystem::homeKeyModeOf(modelValueUInt(PRM_HOME_KEY_MODE));
}

unsigned int View_SelChView::refreshHomeKeyMode()
{
    // Modes 0 to 2 leave this page out of the Home pages.
    return homeKeyMode() <= 2 ? sendOpenOverview() : 0;
}

unsigned int View_SelChView::sendOpenOverview()
{
    QMap<QString, QVariant> options;
    // The channel travels with the request in "_ChInfo", wrapped as a QVariant, which needs the
    // meta type header included above.
    options.insert(QStringLiteral("_ChInfo"), QVariant::fromValue(ChInfo()));
    return getGUISystem().sendOpenViewEvent(QStringLiteral("View_Overview"), options, true);
}

// ---- Opening, refresh, close, notices

jerr_t View_SelChView::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractMain::eventOpen(rect, options);
    m_IsOpenedByBookmark = options.value(QStringLiteral("_Reason")).toString() == QLatin1String("Bookmark");
    // Kept for eventRefresh(), which compares it with the mode at that time to see whether the
    // setting has changed since the page opened.
    m_HomeKeyModeAtOpen = static_cast<int>(homeKeyMode());
    UIWidgets::IGUISystem& system = getGUISystem();
    QMap<QString, QVariant> navigation;
    navigation.insert(QStringLiteral("ViewType"), 1);
    // If the navigation layer is already in use, its view is only told of the page type; otherwise
    // the view is opened with the same options.
    if (system.viewLayer(QStringLiteral("LayerNavigation")).isUsed()) {
        (void)system.sendNotificationEvent(navigation, QStringLiteral("LayerNavigation"),
                                           QStringLiteral("View_SelChNavigation"), false);
    } else {
        (void)system.sendOpenViewEvent(QStringLiteral("View_SelChNavigation"), navigation, false);
    }
    UIWidgets::ViewHolder* knobTip = system.viewHolder(QStringLiteral("View_UserDefinedKnobTip"));
    // The tip is closed only if its view has actually been created; the holder alone can exist
    // without one.
    if (knobTip != nullptr && knobTip->view() != nullptr) {
        (void)system.sendCloseViewEvent(knobTip->viewInfo().getLayerName(), QStringLiteral("View_UserDefinedKnobTip"),
                                        true);
    }
    return result;
}

jerr_t View_SelChView::eventRefresh()
{
    const jerr_t result = View_AbstractMain::eventRefresh();
    // A page opened from a bookmark stays, even where the Home key setting
    // leaves it out, until that setting changes.
    bool followHomeKey = true;
    if (m_IsOpenedByBookmark) {
        // For example, a page opened by bookmark in mode 1 stays while the mode reads 1. Once it
        // reads 2 the flag is dropped, and refreshHomeKeyMode() asks for the overview, now and on
        // later refreshes in modes 0 to 2.
        if (static_cast<int>(homeKeyMode()) == m_HomeKeyModeAtOpen) {
            followHomeKey = false;
        } else {
            m_IsOpenedByBookmark = false;
        }
    }
    if (followHomeKey) {
        (void)refreshHomeKeyMode();
    }
    (void)refreshCondition();
    (void)constructMenu();
    (void)updateMenu(false);
    // Until this is set, eventNotification() ignores "_PageChanged" notices, so a page opened
    // above cannot touch the Shift LED before the first refresh.
    m_IsActive = true;
    return result;
}

// Undoes what eventRefresh() started: the meter timer stops, page notices are ignored again and
// the Shift LED goes out, all before the base closes the view.
jerr_t View_SelChView::eventClose()
{
    (void)stopTimer(m_MeterTimerId);
    m_IsActive = false;
    (void)clearShiftLedStatus();
    return View_AbstractMain::eventClose();
}

// Handles two kinds of notice after the base has seen them. Menu commands copy or paste the
// channel, whether or not the page is active. A layer opening above an active page turns the Shift
// LED off, but only if it is listed in kCoveringLayers.
jerr_t View_SelChView::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractMain::eventNotification(options);
    const QString type = options.value(QStringLiteral("_NotificationType")).toString();
    if (type == QLatin1String("_MenuCommand")) {
        const QString command = options.value(QStringLiteral("_CommandType")).toString();
        if (command == QLatin1String("_Copy")) {
            menuCopy();
        } else if (command == QLatin1String("_Paste")) {
            menuPaste();
        }
    } else if (type == QLatin1String("_PageChanged") && m_IsActive &&
               options.value(QStringLiteral("_OpenClose")).toString() == QLatin1String("_Opened")) {
        const QString layer = options.value(QStringLiteral("_LayerName")).toString();
        for (const char* covering : kCoveringLayers) {
            if (layer == QLatin1String(covering)) {
                (void)clearShiftLedStatus();
                break;
            }
        }
    }
    return result;
}

unsigned int View_SelChView::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("SELCHVIEW");
    return 0;
}

unsigned int View_SelChView::clearShiftLedStatus()
{
    return TavrinHUILEDAccessor::setLEDStatus("Shift", TavrinHUILEDAccessor::LED_OFF, 0);
}

// ---- Channel, modules and thumbnails

unsigned int View_SelChView::refreshCondition()
{
    (void)stopTimer(m_MeterTimerId);
    (void)decideCurrentModule();
    (void)setSelChModuleChInfo();
    (void)setModuleThumbChInfo();
    (void)setDefaultFocus();
    // The timer restarts last because each tick walks the lists rebuilt above. The other steps
    // depend on their order too: the thumbnail step collects from the module list, and the focus
    // step reads the module decided first.
    return startTimer(m_MeterTimerId, kMeterMs);
}

// Stops the timer under this id first; overwriting the id would leave the old timer running with
// no way to stop it. Qt returns 0 when no timer could be started, which becomes kFail. The call is
// qualified because this method hides the one from QObject.
unsigned int View_SelChView::startTimer(int& timerId, unsigned int ms)
{
    (void)stopTimer(timerId);
    timerId = QObject::startTimer(static_cast<int>(ms), Qt::CoarseTimer);
    return timerId != 0 ? 0 : kFail;
}

// Zero means no timer. Resetting the id makes a second call harmless and stops timerEvent() from
// matching an id that Qt may hand out again.
unsigned int View_SelChView::stopTimer(int& timerId)
{
    if (timerId != 0) {
        killTimer(timerId);
        timerId = 0;
    }
    return 0;
}

// Keeps the current module if the new channel has it too, so stepping through similar channels
// stays on one module. Otherwise the first one available is written. An invalid channel changes
// nothing and gives kFail.
unsigned int View_SelChView::decideCurrentModule()
{
    if (!ChInfo().isValid()) {
        return kFail;
    }
    if (isEnableModule(modelValueUInt(PRM_CURRENT_MODULE))) {
        return 0;
    }
    return setModelValue(JVariant(SelChModuleTypes::firstAvailable(ChInfo())), PRM_CURRENT_MODULE);
}

// The list is cleared before the channel is checked. With an invalid channel it therefore stays
// empty, and meters and panel buttons reach no module, though the widgets keep the visibility they
// had.
unsigned int View_SelChView::setSelChModuleChInfo()
{
    m_ModuleList.clear();
    if (!ChInfo().isValid()) {
        return kFail;
    }
    showWhatTheChannelHas(
        ChInfo(), m_ModuleList, m_SelChModules, [](const Widget_SelChModuleAbstract& m) { return m.moduleType(); },
        [this](Widget_SelChModuleAbstract& m) { (void)m.setChInfo(ChInfo()); },
        [](Widget_SelChModuleAbstract& m) { (void)m.clearFocusedChildWidget(); });
    return 0;
}

// Must run after setSelChModuleChInfo(), because it also gathers the thumbnails inside the modules
// in m_ModuleList. Those are only added to the list; visibility and channel are set here just for
// the page's own thumbnails.
unsigned int View_SelChView::setModuleThumbChInfo()
{
    m_ThumbList.clear();
    if (!ChInfo().isValid()) {
        return kFail;
    }
    showWhatTheChannelHas(
        ChInfo(), m_ThumbList, m_ModuleThumbs, [](const Widget_AbstractModuleThumb& t) { return t.tag(); },
        [this](Widget_AbstractModuleThumb& t) {
            (void)t.setChInfo(ChInfo());
            (void)t.refreshAddress(true);
            (void)t.refreshConditions();
            (void)t.refreshCache();
        },
        [](Widget_AbstractModuleThumb& t) { (void)t.clearFocusWithChildren(); });
    for (Widget_SelChModuleAbstract* module : m_ModuleList) {
        for (Widget_AbstractModuleThumb* thumb : module->findChildren<Widget_AbstractModuleThumb*>()) {
            // Keeps each thumbnail in the list once, so that a meter update or panel button does
            // not reach it twice.
            if (!m_ThumbList.contains(thumb)) {
                m_ThumbList.append(thumb);
            }
        }
    }
    return 0;
}

// ---- Focus and selection

unsigned int View_SelChView::setDefaultFocus()
{
    // Focus is left alone unless this view holds it; otherwise a channel change would pull it away
    // from another view. The kFail returned here is ignored by refreshCondition().
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    const unsigned int module = modelValueUInt(PRM_CURRENT_MODULE);
    (void)updateModuleSelChFocus(module);
    (void)updateModuleThumbFocus(module);
    QMap<QString, QVariant> notice;
    notice.insert(QStringLiteral("_UpdateFocusFromSelChView"), QStringLiteral("_UpdateFocus"));
    (void)getGUISystem().sendNotificationEvent(notice, QStringLiteral("LayerNavigation"),
                                               QStringLiteral("View_SelChNavigation"), false);
    return 0;
}

// Gives the default focus to the module of this type and clears it in the other listed modules. If
// no listed module has the type, all of them lose it.
unsigned int View_SelChView::updateModuleSelChFocus(unsigned int moduleType)
{
    for (Widget_SelChModuleAbstract* module : m_ModuleList) {
        if (module->moduleType() == moduleType) {
            (void)module->setDefaultFocus();
        } else {
            (void)module->clearFocusedChildWidget();
        }
    }
    return 0;
}

// If the thumbnail cannot take focus, the widget that has it must still give it up, or panel input
// would go on reaching the module left behind. A thumbnail that already has focus is not focused
// again.
void View_SelChView::takeThumbFocus(Widget_AbstractModuleThumb& thumb)
{
    if (thumb.canFocus()) {
        if (!thumb.hasFocus()) {
            thumb.setFocus();
        }
        return;
    }
    if (UIWidgets::PAWidget* focused = qobject_cast<UIWidgets::PAWidget*>(getApplicationFocusWidget())) {
        focused->clearFocus();
    }
}

unsigned int View_SelChView::updateModuleThumbFocus(unsigned int moduleType)
{
    for (Widget_AbstractModuleThumb* thumb : m_ThumbList) {
        // Tag 0 stands for no module: such a thumbnail keeps its selection and focus, even when
        // moduleType is 0 as well.
        if (thumb->tag() == 0) {
            continue;
        }
        const bool selected = thumb->tag() == moduleType;
        (void)thumb->setSelected(selected);
        if (selected) {
            takeThumbFocus(*thumb);
        } else if (thumb->hasFocus()) {
            thumb->clearFocus();
        }
    }
    return 0;
}

// The first press selects a thumbnail, and a press on one already selected opens its view.
// Selection is set here directly for all listed thumbnails, without waiting for the parameter. The
// tag is written as the current module in both cases.
void View_SelChView::pressedModuleThumb(UIWidgets::PAButton* pButton)
{
    Widget_AbstractModuleThumb* pressed = qobject_cast<Widget_AbstractModuleThumb*>(pButton);
    if (pressed == nullptr) {
        return;
    }
    if (pressed->isSelected()) {
        (void)pressed->openView();
    } else {
        for (Widget_AbstractModuleThumb* thumb : m_ThumbList) {
            (void)thumb->setSelected(thumb == pressed);
            if (thumb == pressed) {
                takeThumbFocus(*thumb);
            } else if (thumb->hasFocus()) {
                thumb->clearFocus();
            }
        }
    }
    (void)setModelValue(JVariant(pressed->tag()), PRM_CURRENT_MODULE);
}

// ---- Parameters, meters, panel

unsigned View_SelChView::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    (void)View_AbstractMain::modelValueChanged(index, data);
    switch (index) {
    case 0: {
        (void)refreshCondition();
        bool rebuilt = false;
        // The menu differs for channels that have sends from them, so it is rebuilt only when that
        // changes. From an input to another of the same kind, updateMenu() alone is enough. An
        // open menu is closed before the rebuild, as its entries would no longer fit the channel.
        if (ChInfo().hasSendFromModule() != m_IsMenuWithSend) {
            TavrinGUISystem* hub = tavrinGUISystem();
            if (hub == nullptr) {
                return kFail;
            }
            (void)hub->sendCloseViewEvent(QStringLiteral("LayerContextMenu"), QString(), false);
            (void)constructMenu();
            rebuilt = true;
        }
        (void)updateMenu(rebuilt);
        break;
    }
    case PRM_CURRENT_MODULE:
        (void)updateModuleThumbFocus(modelValueUInt(PRM_CURRENT_MODULE));
        break;
    case PRM_HOME_KEY_MODE:
        (void)refreshHomeKeyMode();
        break;
    case PRM_CURRENT_USER:
        (void)updateMenu(false);
        break;
    default:
        break;
    }
    return 0;
}

void View_SelChView::timerEvent(QTimerEvent* event)
{
    // Only the meter timer is handled here; other timers of the view go on to the base. The test
    // for 0 keeps a stopped timer from matching.
    if (event != nullptr && m_MeterTimerId != 0 && event->timerId() == m_MeterTimerId) {
        (void)updateWidgetMeters();
        return;
    }
    View_AbstractMain::timerEvent(event);
}

// Works on the two lists, so modules and page thumbnails the channel lacks are not updated.
unsigned int View_SelChView::updateWidgetMeters()
{
    for (Widget_SelChModuleAbstract* module : m_ModuleList) {
        (void)module->updateMeter();
    }
    for (Widget_AbstractModuleThumb* thumb : m_ThumbList) {
        (void)thumb->updateMeter();
    }
    return 0;
}

// The current module and the focused thumbnail can both receive the same event, as neither loop
// stops at a match. QCoreApplication::sendEvent() delivers at once and does not take ownership, so
// the event stays with the caller.
void View_SelChView::deliverPanelButton(UIWidgets::HUIButtonEvent* event)
{
    for (Widget_SelChModuleAbstract* module : m_ModuleList) {
        if (module->isCurrentModuleType()) {
            (void)QCoreApplication::sendEvent(module, event);
        }
    }
    for (Widget_AbstractModuleThumb* thumb : m_ThumbList) {
        if (thumb->hasFocus()) {
            (void)QCoreApplication::sendEvent(thumb, event);
        }
    }
}

// The Home key is not passed on to modules or thumbnails. In modes 4 to 6 it opens the overview;
// in the others, such as 3, the press is taken without effect. The result is true in every case, a
// null event included.
bool View_SelChView::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    if (event == nullptr) {
        return true;
    }
    if (event->panelId().category() == kPanelHome) {
        const unsigned int mode = homeKeyMode();
        if (mode >= 4 && mode <= 6) {
            (void)sendOpenOverview();
        }
        return true;
    }
    deliverPanelButton(event);
    return true;
}

bool View_SelChView::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    if (event != nullptr) {
        deliverPanelButton(event);
    }
    return true;
}

bool View_SelChView::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    if (event == nullptr) {
        return true;
    }
    // Ticks go to the widget with focus inside this page. Unlike for buttons, the result is
    // whatever the receiver returns.
    UIWidgets::PAWidget* focused = qobject_cast<UIWidgets::PAWidget*>(focusWidget());
    // The page itself never takes the tick back: it would come round again.
    if (focused == nullptr || focused == this) {
        return true;
    }
    return QCoreApplication::sendEvent(focused, event);
}

bool View_SelChView::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    // The base replaces its own placeholders first. Its result is returned unchanged, whether or
    // not "#SEL_CH" occurred in the address.
    const bool result = View_AbstractMain::evaluateParameterAddress(widget, address);
    address.replace(QStringLiteral("#SEL_CH"),
                    QString::fromStdString(ChInfo().toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT)));
    return result;
}

// ---- Context menu

unsigned int View_SelChView::constructMenu()
{
    // modelValueChanged() compares m_IsMenuWithSend with the selected channel and builds the menu
    // again when they differ.
    return constructChannelMenu(m_IsMenuWithSend);
}

bool View_SelChView::isEnablePaste() const
{
    return ChannelClipboard::canPaste(ChInfo());
}

unsigned int View_SelChView::setupMenuCondition()
{
    return setupChannelMenuCondition();
}

// The conditions are set up before they are shown. Codes that are not errors are all returned as
// 0, so callers can test for a plain zero.
unsigned int View_SelChView::updateMenu(bool rebuilt)
{
    (void)setupMenuCondition();
    const unsigned int result = showMenuConditions(rebuilt);
    return UIWidgets::isError(result) ? result : 0;
}

void View_SelChView::copyChannel(unsigned int copyType)
{
    // A copy can change whether pasting is possible, so the menu is updated, but only if the copy
    // succeeded.
    if (ChannelClipboard::copy(copyType, ChInfo())) {
        (void)updateMenu(false);
    }
}

void View_SelChView::menuCopy()
{
    copyChannel(TavrinCopyBuffer::COPY_CH);
}

void View_SelChView::menuCopyWithSend()
{
    copyChannel(TavrinCopyBuffer::COPY_CH_WITH_SEND);
}

void View_SelChView::menuPaste()
{
    // Checked here again because a "_Paste" command can arrive through eventNotification() without
    // the menu's state being consulted. A refused paste shows a warning and leaves the channel as
    // it is.
    if (!isEnablePaste()) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        return;
    }
    (void)ChannelClipboard::paste(ChInfo());
}

// Resets nothing itself: it opens a confirmation view and hands it the channel as raw data, the
// copy type and the name of this page.
void View_SelChView::menuDefault()
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_ViewName"), QStringLiteral("View_SelChView"));
    options.insert(QStringLiteral("_ChInfoData"), ChInfo().toData());
    options.insert(QStringLiteral("_CopyType"), static_cast<int>(TavrinCopyBuffer::COPY_CH));
    (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_ConfirmReturnDefaultChSetting"), options, true);
}

// ---- Painting

void View_SelChView::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kBackground));
}

// Serves the thumbnails made by createModuleThumbWidgets(). The ones inside the input module are
// not connected to it.
void View_SelChView::paintModuleThumbBackground(Widget_AbstractModuleThumb&, QPainter& painter)
{
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QString::fromLatin1(kThumbBackground));
}

}  // namespace TAVRIN

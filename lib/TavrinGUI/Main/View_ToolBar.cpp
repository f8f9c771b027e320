/*
 * Paints and runs a bar of six tabs carrying the scene number and title, output meters, recorder
 * icons, clock and account messages. The tabs share one Services parameter: its change reaches
 * modelValueChanged, then updateLayerService, which opens a page or closes the service layer. The
 * constructor builds the buttons, connects their paint signals to the paint methods here and
 * registers for scene and recorder callbacks, which the destructor removes. Timers run between
 * eventOpen and eventClose and mainly request repaints, so levels, clock and messages are read
 * while painting. Scene text and meter categories are cached instead, renewed by updateLastScene
 * and setMeterCategory.
 */
#include "TavrinGUI/Main/View_ToolBar.h"

#include <QEasingCurve>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTimeLine>
#include <QTimerEvent>

#include <new>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/TempModelData.h"
#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinSceneListFacade.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Main/CPULoad.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/StyleCollection.h"
#include "WMSG/WarningRequest.h"
#include "ossupport/OSSupport.h"
#include "TavrinGUI/Main/MainPrivate.h"

namespace TAVRIN {

namespace {

// One value ties the tabs, kPages and the first rows of kImages together: 1 to 7 names a page, 0
// means that no service page is open.
const char* const kServices = "/ConsoleStatus/GUI:0/View_ToolBar:0/Tab:0/Services:0";
// Holds the load multiplied by ten: timerEvent writes it that way and paintAccountAndMessage
// divides it again.
const char* const kLoad = "/Status/CPULoad:0/Total:0";
const char* const kBackground = ":/ToolBar/toolbar_bg";
// Stands in m_Categories until setMeterCategory has run with a valid metering point.
const unsigned int kToolBarNoCategory = 0xFFFFFFFFu;
// The point at which the group of kind 9 is metered, whatever the Point parameter says.
const unsigned int kMonitorPoint = 23;
// The over mark lights above this level, so 126 leaves it dark and 127 lights it.
const unsigned int kOverLevel = 126;
const int kMonoWidth = 5;
const int kStereoWidth = 4;
// Bars grow upwards from this y; the over mark sits at kBarTop. A full bar of 32 pixels reaches up
// to y 12, which leaves the mark at y 5 clear of it.
const int kBarBottom = 44;
const int kBarTop = 5;

// The six tabs: all buttons on the Services value, their on state the tab.
UIWidgets::PAButtonData tab(unsigned int value)
{
    // The two states carry the Services values 0 and the tab's own, for example 0 and 4 for the
    // recorder. As the values differ from tab to tab, at most one tab matches its on state at a
    // time.
    UIWidgets::PAButtonData data = {
        UIWidgets::PAButton::ToggleOnPress, true, "", 0x84, 2,
        {{JVariant(0u), 0, "white", nullptr, nullptr, 1, "lightgray", "cyan"},
         {JVariant(value), 0, "white", nullptr, nullptr, 1, "lightgray", "cyan"}},
        0};
    return data;
}
const UIWidgets::PAButtonData kScene = tab(1);
const UIWidgets::PAButtonData kToolBarMeter = tab(2);
const UIWidgets::PAButtonData kRecorder = tab(4);
const UIWidgets::PAButtonData kMonitor = tab(5);
const UIWidgets::PAButtonData kSystem = tab(6);
const UIWidgets::PAButtonData kAccount = tab(7);

// The object names are keys, not captions: the constructor picks the paint method by them, and
// eventOpen and updateLastScene look up "Recorder" and "Scene". A renamed row silently loses its
// behaviour.
const TavrinWidgetFactory::WidgetData kToolBarRows[] = {
    {TavrinWidgetFactory::WIDGET_BUTTON, "Scene", 0, 1, 0, 244, 45, {kServices, nullptr, nullptr}, true, false, false,
     nullptr, nullptr, &kScene, nullptr},
    {TavrinWidgetFactory::WIDGET_BUTTON, "Meter", 0, 254, 0, 218, 44, {kServices, nullptr, nullptr}, true, false, false,
     nullptr, nullptr, &kToolBarMeter, nullptr},
    {TavrinWidgetFactory::WIDGET_BUTTON, "Recorder", 0, 488, 1, 50, 44, {kServices, nullptr, nullptr}, true, false,
     false, nullptr, nullptr, &kRecorder, nullptr},
    {TavrinWidgetFactory::WIDGET_BUTTON, "Monitor", 0, 538, 1, 50, 44, {kServices, nullptr, nullptr}, true, false,
     false, nullptr, nullptr, &kMonitor, nullptr},
    {TavrinWidgetFactory::WIDGET_BUTTON, "System", 0, 588, 1, 50, 44, {kServices, nullptr, nullptr}, true, false, false,
     nullptr, nullptr, &kSystem, nullptr},
    {TavrinWidgetFactory::WIDGET_BUTTON, "AccountAndMessage", 0, 642, 1, 158, 44, {kServices, nullptr, nullptr}, true,
     false, false, nullptr, nullptr, &kAccount, nullptr},
    {}};

// Parameters of the account button whose state raises a message.
const char* const kAccountParameters[4] = {"/Status/USBStorage:0/ConnectStatus:0", "/Volatile/Oscillator:0/On:0",
                                           "/Volatile/Cue:0/ActiveCategory:0", "/Status/QuickConfig:0/Patching:0"};
// The views during which the account area shows no message.
const char* const kAccountViews[] = {"View_SettingLogin",    "View_SettingUserAccount",      "View_KeyboardUserPassword",
                                     "View_SettingUserLevel", "View_KeyboardUserNameComment", "View_KeyboardAuthorization"};

// A value without text gives an empty string, so callers can test with isEmpty().
QString utf8(const JVariant& value)
{
    const char* text = value.toString();
    return QString::fromUtf8(text != nullptr ? text : "");
}

QPixmap image(const char* name)
{
    QPixmap buffer;
    return UIWidgets::StyleCollection::getInstance().getImage(buffer, QLatin1String(name));
}

}  // namespace

// Each row gives the kind, the channel counter, whether bars come in pairs, the x of the first bar
// and the step to the next bar or pair. The second row starts at 70 with step 12, so its bars
// stand at 70, 75, 82, 87 and so on.
const View_ToolBar::MeterGroup View_ToolBar::kMeterGroups[6] = {
    {5, &TavrinChInfo::getAUXChNum, false, 8, 7},       {6, &TavrinChInfo::getAUXExtChNum, true, 70, 12},
    {7, &TavrinChInfo::getStereoChNum, true, 147, 13},  {8, &TavrinChInfo::getSUBChNum, false, 159, 7},
    {9, &TavrinChInfo::getMonitorChNum, true, 167, 12}, {10, &TavrinChInfo::getMatrixChNum, false, 184, 7},
};

// Indexed by the Point parameter, whose valid values are therefore 0 to 2.
const unsigned int View_ToolBar::kMeteringPoints[3] = {4, 23, 25};

// Rows 1 to 7 are indexed by the Services value, so their order must match kPages and the tab
// values. Rows 0 and 3 have no image and draw nothing. Rows 8 and 9 are incomplete names:
// paintScene adds "_on" or "_off". Rows 14 to 16 are backgrounds whose position comes from the
// caller, not from the row.
const View_ToolBar::ImageRow View_ToolBar::kImages[19] = {
    {nullptr, 0, 0},
    {":/ToolBar/toolbar_scene_on", 0, 0},
    {":/ToolBar/toolbar_meter_on", 0, 0},
    {nullptr, 0, 0},
    {":/ToolBar/toolbar_recorder_on", 465, 0},
    {":/ToolBar/toolbar_monitor_on", 515, 0},
    {":/ToolBar/toolbar_system_on", 565, 0},
    {":/ToolBar/toolbar_account_on", 0, 0},
    {":/ToolBar/toolbar_scene_edit", 219, 0},
    {":/ToolBar/toolbar_scene_lock", 219, 21},
    {":/ToolBar/toolbar_recorder_usb", 489, 28},
    {":/ToolBar/toolbar_recorder_ipad", 489, 28},
    {":/ToolBar/toolbar_recorder_play", 523, 28},
    {":/ToolBar/toolbar_recorder_rec", 522, 28},
    {":/ToolBar/toolBar_base_gray", 0, 0},
    {":/ToolBar/toolBar_base_orange", 0, 0},
    {":/ToolBar/toolBar_base_yellow", 0, 0},
    {":/ToolBar/toolbar_msg_blue", 0, 0},
    {":/ToolBar/toolbar_icon_user", 0, 0},
};

// Indexed by the Services value. Entry 0 is null because 0 closes the layer; updateLayerService
// must test the range before it uses an entry.
const char* const View_ToolBar::kPages[8] = {nullptr,
                                             "View_ServiceScene",
                                             "View_ServiceMeter",
                                             "View_ServiceRack",
                                             "View_ServiceRecorder",
                                             "View_ServiceMonitor",
                                             "View_SettingMenu",
                                             "View_SettingLogin"};

// The order is that of the conditions in currentMessage, whose result is the index here. The
// number is a row of kImages.
const View_ToolBar::MessageRow View_ToolBar::kMessages[4] = {
    {"Access", 15}, {"CUE", 16}, {"Oscillator", 16}, {"Quick Config", 16}};

View_ToolBar::View_ToolBar(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent),
      m_AccountTimer(0),
      m_MeterTimer(0),
      m_SceneTimeLine(new QTimeLine(1000)),
      m_MeterButton(nullptr),
      m_AccountButton(nullptr),
      m_MonoScale(),
      m_StereoScale(),
      m_Categories{kToolBarNoCategory, kToolBarNoCategory, kToolBarNoCategory, kToolBarNoCategory, kToolBarNoCategory, kToolBarNoCategory},
      m_LoadTimer(0)
{
    setObjectName(QStringLiteral("View_ToolBar"));
    const QRect layer = getGUISystem().viewLayer(info.getLayerName()).rect();
    setFixedSize(layer.width(), layer.height());
    // The time line is the view's child from here on, whatever follows.
    m_SceneTimeLine->setParent(this);

    TavrinWidgetFactory factory;
    (void)factory.create(this, kToolBarRows);
    // The factory's buttons are found again by object name. The meter and account buttons are kept
    // in members because the timers repaint them; both stay null if their row was not created,
    // hence the null tests elsewhere.
    for (UIWidgets::PAButton* button : findChildren<UIWidgets::PAButton*>()) {
        const QString name = button->objectName();
        if (name == QLatin1String("Scene")) {
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ToolBar::paintScene);
            // One cycle lasts 2 seconds and repeats without end (loop count 0). The sine curve
            // runs from 0 up to 1 and back to 0 within a cycle, so the number fades out and in
            // without a jump where the loop restarts. At 100 ms a step, that is about 20 repaints
            // a cycle.
            m_SceneTimeLine->setDuration(2000);
            m_SceneTimeLine->setUpdateInterval(100);
            m_SceneTimeLine->setLoopCount(0);
            m_SceneTimeLine->setEasingCurve(QEasingCurve(QEasingCurve::SineCurve));
            connect(m_SceneTimeLine, &QTimeLine::valueChanged, button,
                    static_cast<void (QWidget::*)()>(&QWidget::update));
        } else if (name == QLatin1String("Meter")) {
            m_MeterButton = button;
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ToolBar::paintMeter);
        } else if (name == QLatin1String("AccountAndMessage")) {
            m_AccountButton = button;
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ToolBar::paintAccountAndMessage);
            for (unsigned int i = 0; i < 4; ++i) {
                // The message parameters take the button's indexes 1 to 4, in the order of
                // kAccountParameters. currentMessage reads them by these numbers, so the two must
                // change together.
                button->setParameterName(QString::fromLatin1(kAccountParameters[i]), i + 1, true);
            }
        } else {
            // These tabs do not paint their own on image. The bar does so in paintServiceOnState,
            // which is why their state change has to repaint the whole bar.
            connect(button, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_ToolBar::paintIgnore);
            connect(button, &UIWidgets::PAButton::stateChanged, this, &View_ToolBar::stateChanged);
        }
        connect(button, &UIWidgets::PAButton::confirmStateChange, this, &View_ToolBar::confirmStateChangeEvent);
    }

    // There may be no host; then the recorder callbacks are simply not registered. The destructor
    // repeats the test.
    if (std::shared_ptr<RecPlay::IRecPlayHost> host = m_RecPlay.getHost()) {
        (void)host->registCallback(*this);
    }
    (void)TavrinSceneFacade::getInstance()->registCallback(*this);

    // The indexes given here are the ones modelValueChanged switches on and modelValue reads.
    setParameterName(QString::fromLatin1(kServices), PRM_SERVICES, true);
    setParameterName(QStringLiteral("/Setup/Scene:0/LastScene:0"), PRM_LAST_SCENE, true);
    setParameterName(QStringLiteral("/ConsoleSetup/Scene:0/SelectedScene:0"), PRM_SELECTED_SCENE, true);
    setParameterName(QStringLiteral("/Setup/Scene:0/EditFlag:0"), PRM_EDIT, true);
    setParameterName(QStringLiteral("/Setup/Meter:0/Output:0/Point:0"), PRM_POINT, true);

    MMSFUNC::FieldCollectionForZQ fields;
    (void)m_CurrentUser.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_STATICSETUP, "StaticSetup",
                                   "UserAccount/CurrentUserIndex");
    (void)m_UserName.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SECURITY, "Security",
                                "UserAccount/ZQ/Account/UserName");
    (void)m_TimeFormat.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_STATICSETUP, "StaticSetup",
                                  "DateTime/TimeFormat");

    // If a table is not available, the scale keeps its initial value, and barHeight gives 0 for a
    // scale without a table or entries.
    if (const Widget_Meter::TableInfo* mono = Widget_Meter::getTableInfo(1)) {
        m_MonoScale = *mono;
    }
    if (const Widget_Meter::TableInfo* stereo = Widget_Meter::getTableInfo(2)) {
        m_StereoScale = *stereo;
    }
    (void)setMeterPos();

    UIWidgets::StyleCollection& style = UIWidgets::StyleCollection::getInstance();
    // The style collection is shared, so the background is added only if it is not registered yet.
    if (!style.hasImage(QLatin1String(kBackground))) {
        (void)style.addImage(QLatin1String(kBackground), true);
    }
    // Kept as members because the bars are repainted every 50 ms. Where a pixmap is null, the
    // drawing methods fill plain rectangles instead.
    m_MeterMono = image(":/ToolBar/toolbar_meter_mono");
    m_MeterStereo = image(":/ToolBar/toolbar_meter_stereo");
    m_OverMono = image(":/ToolBar/toolbar_meter_over_mono");
    m_OverStereo = image(":/ToolBar/toolbar_meter_over_stereo");

    // In the editor the account area still shows messages, load or user, but it cannot be pressed.
    if (isEditor() && m_AccountButton != nullptr) {
        m_AccountButton->setClickable(false);
    }
    // A null m_Load, whether the product has no load display or the allocation failed, means the
    // same everywhere: no load timer, and the login user in place of the load figure.
    if (TavrinProductInfo::getInstance().useCpuLoad()) {
        m_Load.reset(new (std::nothrow) CPULoad());
    }
    // With Qt's default connection type, a signal emitted on another thread is queued to this
    // view's thread. That is why notifyRecPlayHost emits updated() and does not call update()
    // itself.
    connect(this, &View_ToolBar::updated, this, static_cast<void (QWidget::*)()>(&QWidget::update));
}

View_ToolBar::~View_ToolBar()
{
    // Both registrations hand out a reference to this view, so they have to be withdrawn before it
    // is gone.
    m_Load.reset();
    (void)TavrinSceneFacade::getInstance()->unregistCallback(*this);
    if (std::shared_ptr<RecPlay::IRecPlayHost> host = m_RecPlay.getHost()) {
        (void)host->unregistCallback(*this);
    }
}

bool View_ToolBar::isEditor() const
{
    return TavrinProductInfo::getInstance().applicationType() == TavrinProductInfo::APP_EDITOR;
}

// ---- opening, refreshing and closing ----

jerr_t View_ToolBar::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // Meters are repainted 20 times a second, the account area 5 times, which is enough for the
    // clock's seconds and for messages to appear promptly. The load is sampled once a second.
    // eventClose ends all three timers.
    m_MeterTimer = startTimer(50, Qt::CoarseTimer);
    m_AccountTimer = startTimer(200, Qt::CoarseTimer);
    if (m_Load) {
        m_LoadTimer = startTimer(1000, Qt::CoarseTimer);
        (void)m_Load->init();
    }
    if (isEditor()) {
        if (UIWidgets::PAButton* recorder = findChild<UIWidgets::PAButton*>(QStringLiteral("Recorder"))) {
            // Once disabled, the tab is darkened by paintIgnore.
            recorder->setEnabled(false);
        }
    }
    return UIWidgets::View::eventOpen(rect, options);
}

jerr_t View_ToolBar::eventRefresh()
{
    (void)updateLastScene();
    // The categories are cached, so they are derived anew here rather than left until the Point
    // parameter next changes.
    if (modelData(PRM_POINT) != nullptr) {
        (void)setMeterCategory(modelValueUInt(PRM_POINT));
    }
    return 0;
}

jerr_t View_ToolBar::eventClose()
{
    (void)deleteTimer(m_AccountTimer);
    (void)deleteTimer(m_MeterTimer);
    (void)deleteTimer(m_LoadTimer);
    return UIWidgets::View::eventClose();
}

jerr_t View_ToolBar::eventNotification(const QMap<QString, QVariant>& options)
{
    const jerr_t result = UIWidgets::View::eventNotification(options);
    // After a recall the selection is set to the scene just recalled. Otherwise an older selection
    // would differ from it and updateLastScene would keep the number pulsing.
    if (options.value(QStringLiteral("_NotificationType")).toString() == QLatin1String("_Recalled")) {
        (void)setSelectedScene(modelValue(PRM_LAST_SCENE));
        (void)updateLastScene();
    }
    return result;
}

unsigned int View_ToolBar::deleteTimer(int& timerId)
{
    // 0 means that no timer runs. Resetting the id makes a second call harmless and covers the
    // load timer, which may never have been started.
    if (timerId != 0) {
        killTimer(timerId);
        timerId = 0;
    }
    return 0;
}

// ---- tabs ----

void View_ToolBar::confirmStateChangeEvent(UIWidgets::PAButton*, bool& returnConsumed)
{
    bool locked = false;
    // The console lock is consulted on the console alone, not in the editor. The parameter is read
    // on each press through temporary model data, so the view need not follow it. When a startup
    // login is due or the lock is 1, the flag is cleared and a login warning requested; otherwise
    // the flag stays as the caller set it.
    if (!isEditor()) {
        ModelFramework::TempModelData lock;
        (void)modelData(lock, QStringLiteral("/Volatile/ConsoleLock:0/Lock:0"));
        locked = lock.isValid() && lock.value(false, nullptr, nullptr).toUInt32() == 1;
    }
    if (needStartupLogin() || locked) {
        returnConsumed = false;
        (void)WMSG::requestWarningMessage("WMID_LOGIN_ERROR");
    }
}

void View_ToolBar::stateChanged(UIWidgets::PAButton*)
{
    update();
}

unsigned int View_ToolBar::updateLayerService()
{
    if (modelData(PRM_SERVICES) == nullptr) {
        return kFail;
    }
    const unsigned int value = modelValueUInt(PRM_SERVICES);
    // For example, 5 opens View_ServiceMonitor. The range test keeps values beyond the table from
    // reaching kPages, and also keeps out its null entry 0.
    if (value >= 1 && value <= 7) {
        (void)getGUISystem().sendOpenViewEvent(QLatin1String(kPages[value]), QMap<QString, QVariant>(), true);
        return 0;
    }
    // An empty view name is sent here, so the request names the layer and no particular page.
    if (value == 0) {
        (void)getGUISystem().sendCloseViewEvent(QStringLiteral("LayerService"), QString(), true);
    }
    return kFail;
}

unsigned View_ToolBar::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    unsigned int result = 0;
    switch (index) {
    case PRM_SERVICES: {
        // The factor tells who changed the value. Without the test below, a page that reports
        // itself as open would be asked to open again.
        ModelFramework::uint8 factor = 0;
        (void)data.value(false, &factor, nullptr);
        // A page of the service layer reporting itself only repaints the bar.
        if (factor != FACTOR_SERVICE_PAGE) {
            result = updateLayerService();
        }
        update();
        break;
    }
    // A newly recalled scene also becomes the selection. Should that write come back as
    // PRM_SELECTED_SCENE, the case below merely refreshes the text and writes nothing, so the two
    // cannot chase each other.
    case PRM_LAST_SCENE:
        (void)setSelectedScene(data.value(false, nullptr, nullptr));
        (void)updateLastScene();
        break;
    case PRM_SELECTED_SCENE:
    case PRM_EDIT:
        (void)updateLastScene();
        break;
    case PRM_POINT:
        (void)setMeterCategory(data.value(false, nullptr, nullptr).toUInt32());
        update();
        break;
    default:
        update();
        break;
    }
    return result;
}

void View_ToolBar::notifySceneRefresh()
{
    // The title and the protect mark are read from the scene list while painting, so there is
    // nothing cached to renew.
    update();
}

void View_ToolBar::notifyRecPlayHost(RecPlay::RECPLAY_CALLBACK_TYPE type)
{
    // Possibly on the host's thread: the repaint is queued to the GUI.
    if (type >= RecPlay::TYPE_CHANGE_RECPLAY_MODE && type <= RecPlay::TYPE_CHANGE_IOS_CONNECT) {
        emit updated();
    }
}

// ---- the scene area ----

unsigned int View_ToolBar::setSelectedScene(const JVariant& sceneName)
{
    ModelFramework::IModelData* selected = modelData(PRM_SELECTED_SCENE);
    return selected != nullptr ? selected->setValue(sceneName, 0) : kFail;
}

unsigned int View_ToolBar::updateLastScene()
{
    UIWidgets::PAButton* scene = findChild<UIWidgets::PAButton*>(QStringLiteral("Scene"));
    if (scene == nullptr) {
        return kFail;
    }
    const QString last = modelData(PRM_LAST_SCENE) != nullptr ? utf8(modelValue(PRM_LAST_SCENE)) : QString();
    const QString selected =
        modelData(PRM_SELECTED_SCENE) != nullptr ? utf8(modelValue(PRM_SELECTED_SCENE)) : QString();
    if (!selected.isEmpty() && selected != last) {
        // The number pulses while the list's selection is not the scene recalled.
        m_SceneText = selected;
        // A time line already running is left alone, so moving from one selected scene to the next
        // does not restart the fade.
        if (m_SceneTimeLine->state() != QTimeLine::Running) {
            m_SceneTimeLine->start();
        }
    } else {
        m_SceneText = last.isEmpty() ? QStringLiteral("???") : last;
        if (m_SceneTimeLine->state() == QTimeLine::Running) {
            m_SceneTimeLine->stop();
        }
        // Stopping leaves the time line wherever it was, which could freeze the number half faded.
        // Time 0 gives the value 0 and with it full opacity in paintScene.
        m_SceneTimeLine->setCurrentTime(0);
    }
    scene->update();
    return 0;
}

void View_ToolBar::paintScene(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    if (modelData(PRM_SERVICES) == nullptr) {
        return;
    }
    QPainter painter(&widget);
    const bool on = modelValueUInt(PRM_SERVICES) == 1;
    QColor colour(QStringLiteral("#b4b4b4"));
    const char* suffix = "_off";
    if (on) {
        (void)drawImage(painter, 1, nullptr);
        colour = QColor(QStringLiteral("#e8e8e8"));
        suffix = "_on";
    } else {
        // When the tab is off this fill also clears whatever the bar painted beneath the button.
        painter.fillRect(widget.rect(), Qt::black);
    }
    QRect area = widget.rect();
    area.setLeft(area.left() + 10);
    (void)UIWidgets::DrawHelper::drawText(painter, area.adjusted(0, -2, 0, 0), QStringLiteral("SCENE"), 2, colour,
                                          Qt::AlignLeft | Qt::AlignTop, -1, nullptr);
    // The saved state confines the opacity to the number; caption, title and marks do not pulse.
    painter.save();
    // The time line's value 0 gives opacity 1.0, 0.5 gives 0.65 and 1 gives 0.3, so the number
    // never fades out completely.
    painter.setOpacity(0.3 + 0.7 * (1.0 - m_SceneTimeLine->currentValue()));
    // The number's capitals start two pixels under the caption's line, whatever
    // the fonts' heights: two pixels lower alone lays the caption over them.
    const UIWidgets::StyleCollection& style = UIWidgets::StyleCollection::getInstance();
    const QFontMetrics caption(style.getFont(2));
    const QFontMetrics number(style.getFont(15));
    // Suppose the caption's ascent is 12, the number's 22 and its capital height 16. The caption's
    // baseline is then at 10 and the capitals should start at 12; they lie 6 below the top of
    // their text, so the top becomes 6. The lower limit of 2 applies when the number's font has
    // much room above its capitals.
    const int numberTop = qMax(2, -2 + caption.ascent() + 2 - (number.ascent() - number.capHeight()));
    (void)UIWidgets::DrawHelper::drawText(painter, area.adjusted(0, numberTop, 0, 0), m_SceneText, 15, colour,
                                          Qt::AlignLeft | Qt::AlignTop, -1, nullptr);
    painter.restore();

    TavrinSceneListFacade facade;
    MMSFUNC::ISceneList* list = nullptr;
    if (QRegularExpression(QStringLiteral("^A\\d{2}$")).match(m_SceneText).hasMatch()) {
        list = facade.sceneList(TavrinSceneListFacade::SCENE_LIST_BANK_A);
    } else if (QRegularExpression(QStringLiteral("^B\\d{2}$")).match(m_SceneText).hasMatch()) {
        list = facade.sceneList(TavrinSceneListFacade::SCENE_LIST_BANK_B);
    }
    if (list == nullptr) {
        return;
    }
    const MMSFUNC::ListItemHandle item = list->find(m_SceneText.toLatin1().constData());
    JVariant title;
    (void)list->getInfoPrm(item, "Info/Title", nullptr, 0, title, 0);
    const QString text = utf8(title);
    area.setLeft(area.left() + 78);
    QRect titleArea = area;
    // The 25 pixels on the right are kept for the edit and lock marks. On the 244 pixel button the
    // title then spans x 88 to 218, and the marks start at 219.
    titleArea.setRight(titleArea.right() - 25);
    const QString elided = UIWidgets::DrawHelper::elidedText(text, 12, titleArea.width(), QStringLiteral(".."));
    if (elided != text) {
        // Two lines, broken after as many whole characters as the shortened title kept.
        int cut = elided.size() - 2;
        // A character outside the basic plane takes two QChars. If the cut falls between them, it
        // moves back by one so that both halves go to the second line.
        if (cut > 0 && cut < text.size() && text.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
        // The 2 taken off above is the length of the "..". If "Sunday Service Morning" is
        // shortened to "Sunday Ser..", the cut is 10 and the lines are "Sunday Ser" and "vice
        // Morning".
        const QString broken = text.left(cut) + QLatin1Char('\n') + text.mid(cut);
        (void)UIWidgets::DrawHelper::drawText(painter, titleArea, broken, 12, colour,
                                              Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, 20, nullptr);
    } else {
        (void)UIWidgets::DrawHelper::drawText(painter, area, text, 12, colour, Qt::AlignLeft | Qt::AlignVCenter, -1,
                                              nullptr);
    }
    JVariant protect;
    (void)list->getInfoPrm(item, "Info/Protect", nullptr, 0, protect, 0);
    // The suffix follows the tab's state, not the mark's: a protected scene on an unlit tab uses
    // ":/ToolBar/toolbar_scene_lock_off".
    if (protect.toUInt32() != 0) {
        (void)drawImage(painter, 9, suffix);
    }
    if (modelValueUInt(PRM_EDIT) != 0) {
        (void)drawImage(painter, 8, suffix);
    }
}

// ---- the meter bridge ----

unsigned int View_ToolBar::setMeterPos()
{
    // Fills one x per bar. For a stereo group the counter is asked for pairs and each pair adds
    // two entries, so index i in m_Positions matches level i in paintMeterGroup. Clearing first
    // lets the method run again without doubling the entries.
    for (unsigned int g = 0; g < 6; ++g) {
        const MeterGroup& group = kMeterGroups[g];
        QVector<int>& positions = m_Positions[g];
        positions.clear();
        const unsigned int count = group.count(group.stereo);
        for (unsigned int i = 0; i < count; ++i) {
            const int x = group.x + group.step * int(i);
            positions.append(x);
            if (group.stereo) {
                // Stereo bars are 4 pixels wide, so 5 leaves a gap of one pixel within a pair.
                positions.append(x + 5);
            }
        }
    }
    return 0;
}

unsigned int View_ToolBar::setMeterCategory(unsigned int point)
{
    // An invalid point leaves the previous categories in force.
    if (point > 2) {
        return kFail;
    }
    for (unsigned int g = 0; g < 6; ++g) {
        // With point 0, the group of kind 5 is read at point 4, while the group of kind 9 is read
        // at 23 as always.
        const unsigned int at = kMeterGroups[g].kind == 9 ? kMonitorPoint : kMeteringPoints[point];
        m_Categories[g] = TavrinMeterPool::getCategory(kMeterGroups[g].kind, at);
    }
    return 0;
}

int View_ToolBar::barHeight(const Widget_Meter::TableInfo& scale, unsigned int level)
{
    if (scale.table == nullptr || scale.count == 0) {
        return 0;
    }
    // Levels beyond the table use its last entry: with 128 entries, level 200 takes entry 127.
    return int(scale.table[level < scale.count ? level : scale.count - 1]);
}

void View_ToolBar::paintMeter(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    if (modelData(PRM_SERVICES) == nullptr) {
        return;
    }
    QPainter painter(&widget);
    if (modelValueUInt(PRM_SERVICES) == 2) {
        (void)drawImage(painter, 2, nullptr);
    }
    for (unsigned int g = 0; g < 6; ++g) {
        paintMeterGroup(painter, g);
    }
}

void View_ToolBar::paintMeterGroup(QPainter& painter, unsigned int group)
{
    const TavrinMeterPool& pool = TavrinMeterPool::getInstance();
    const unsigned char* levels = pool.getDataList(m_Categories[group]);
    // A group whose category has no data in the pool is left without bars; the other groups are
    // still painted.
    if (levels == nullptr) {
        return;
    }
    // Never more levels than the pool holds for the category.
    const unsigned int held = pool.getDataNum(m_Categories[group]);
    // Here the counter is asked for single channels, even for stereo groups, because the pool's
    // levels and m_Positions both go by single bars.
    const unsigned int channels = kMeterGroups[group].count(false);
    const QVector<int>& positions = m_Positions[group];
    for (unsigned int i = 0; i < channels && i < held && int(i) < positions.size(); ++i) {
        if (kMeterGroups[group].stereo) {
            (void)drawMeterStereo(painter, levels[i], positions[int(i)]);
        } else {
            (void)drawMeterMono(painter, levels[i], positions[int(i)]);
        }
    }
}

unsigned int View_ToolBar::drawMeterMono(QPainter& painter, unsigned int level, int x)
{
    const int h = barHeight(m_MonoScale, level);
    if (!m_MeterMono.isNull()) {
        // The lowest h rows of a 32 pixel high image are copied, so each colour stays at its
        // height as the bar grows. For h = 20, rows 12 to 31 are drawn at y 24 to 43.
        painter.drawPixmap(QPoint(x, kBarBottom - h), m_MeterMono, QRect(0, 32 - h, kMonoWidth, h));
    } else {
        painter.fillRect(x, kBarBottom - h, kMonoWidth, h, Qt::yellow);
    }
    if (level > kOverLevel) {
        if (!m_OverMono.isNull()) {
            painter.drawPixmap(x, kBarTop, m_OverMono);
        } else {
            painter.fillRect(x, kBarTop, kMonoWidth, 4, Qt::magenta);
        }
    }
    return 0;
}

unsigned int View_ToolBar::drawMeterStereo(QPainter& painter, unsigned int level, int x)
{
    // Works like drawMeterMono, but with a scale and images of its own and a narrower bar. It
    // draws one bar of a pair; paintMeterGroup calls it once for each side.
    const int h = barHeight(m_StereoScale, level);
    if (!m_MeterStereo.isNull()) {
        painter.drawPixmap(QPoint(x, kBarBottom - h), m_MeterStereo, QRect(0, 32 - h, kStereoWidth, h));
    } else {
        painter.fillRect(x, kBarBottom - h, kStereoWidth, h, Qt::yellow);
    }
    if (level > kOverLevel) {
        if (!m_OverStereo.isNull()) {
            painter.drawPixmap(x, kBarTop, m_OverStereo);
        } else {
            painter.fillRect(x, kBarTop, kStereoWidth, 4, Qt::magenta);
        }
    }
    return 0;
}

// ---- the account and message area ----

int View_ToolBar::currentMessage() const
{
    if (m_AccountButton == nullptr) {
        return -1;
    }
    const bool editor = isEditor();
    const UIWidgets::PAButton& b = *m_AccountButton;
    // The order sets the priority, not the parameter numbers: index 3 (cue) is tested before index
    // 2 (oscillator). The USB and Quick Config conditions do not apply in the editor.
    const bool conditions[4] = {
        !editor && b.modelData(1) != nullptr && b.modelValueUInt(1) > 2,
        b.modelData(3) != nullptr && b.modelValueUInt(3) != 0,
        b.modelData(2) != nullptr && b.modelValueUInt(2) == 1,
        !editor && b.modelData(4) != nullptr && b.modelValueUInt(4) != 0,
    };
    // The first condition that holds wins. With cue and oscillator both active the result is 1,
    // and "CUE" is shown.
    for (int i = 0; i < 4; ++i) {
        if (conditions[i]) {
            return i;
        }
    }
    return -1;
}

QString View_ToolBar::formatLoad(int load)
{
    // The figure is padded to three places so that its length stays the same: 7 gives "CPU:   7"
    // and 100 gives "CPU: 100".
    return QStringLiteral("CPU: %1").arg(load, 3);
}

QColor View_ToolBar::loadColor(int load)
{
    // Red starts at 90 and yellow at 60; 59 and below, including the -1 for an unknown load, is
    // white.
    return load >= 90 ? QColor(Qt::red) : load >= 60 ? QColor(Qt::yellow) : QColor(Qt::white);
}

void View_ToolBar::paintAccountAndMessage(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    if (modelData(PRM_SERVICES) == nullptr) {
        return;
    }
    QPainter painter(&widget);
    QColor colour(QStringLiteral("#cccccc"));
    if (modelValueUInt(PRM_SERVICES) == 7) {
        (void)drawImage(painter, 7, nullptr);
        colour = QColor(QStringLiteral("#e8e8e8"));
    }
    if (!isEditor()) {
        (void)paintClock(painter, colour);
    }
    // The lower half shows one thing at a time: a message comes first, then the load where m_Load
    // exists, then the login user. On the account views the message is passed over and the next in
    // line is shown.
    const int message = currentMessage();
    if (message >= 0 && !isActiveUserAccountView()) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(15, 23),
                                               QLatin1String(kImages[kMessages[message].image].image));
        (void)UIWidgets::DrawHelper::drawText(painter, widget.rect().adjusted(0, 23, 0, 0),
                                              QLatin1String(kMessages[message].text), 10, Qt::white, 0x84, -1,
                                              nullptr);
        return;
    }
    if (m_Load) {
        const JVariant value = modelValue(QString::fromLatin1(kLoad));
        ModelFramework::TempModelData total;
        (void)modelData(total, QString::fromLatin1(kLoad));
        // The parameter holds ten times the load, so 370 is shown as 37. If it cannot be resolved,
        // -1 is shown.
        const int load = total.isValid() ? int(value.toUInt32() / 10) : -1;
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(15, 23), QLatin1String(kImages[14].image));
        (void)UIWidgets::DrawHelper::drawText(painter, widget.rect().adjusted(18, 22, 0, 0), formatLoad(load), 12,
                                              loadColor(load), Qt::AlignHCenter | Qt::AlignTop, -1, nullptr);
        return;
    }
    (void)paintLoginUser(painter);
}

QString View_ToolBar::formatClock(unsigned int hour, unsigned int minute, unsigned int second, bool twelveHour)
{
    QString suffix;
    // Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM. The hour is not padded, so
    // 13:05:09 reads "1:05:09 PM".
    if (twelveHour) {
        suffix = QStringLiteral(" AM");
        if (hour >= 12) {
            hour -= 12;
            suffix = QStringLiteral(" PM");
        }
        if (hour == 0) {
            hour = 12;
        }
    }
    return QStringLiteral("%1:%2:%3").arg(hour).arg(minute, 2, 10, QLatin1Char('0')).arg(second, 2, 10,
                                                                                        QLatin1Char('0')) +
           suffix;
}

unsigned int View_ToolBar::paintClock(QPainter& painter, QColor& colour)
{
    unsigned int hour = 0;
    unsigned int minute = 0;
    unsigned int second = 0;
    (void)OSSUPPORT::GetLocalDateTime(nullptr, nullptr, nullptr, nullptr, &hour, &minute, &second);
    JVariant format;
    (void)m_TimeFormat.getValue(format);
    // The right edge is drawn in by 13 pixels, and the right-aligned text ends there whatever its
    // length.
    const QRect area = painter.viewport().adjusted(0, 1, -13, 0);
    (void)UIWidgets::DrawHelper::drawText(painter, area, formatClock(hour, minute, second, format.toUInt32() != 0), 12,
                                          colour, Qt::AlignRight, -1, nullptr);
    return 0;
}

bool View_ToolBar::isActiveUserAccountView() const
{
    TavrinGUISystem* hub = dynamic_cast<TavrinGUISystem*>(&getGUISystem());
    QString active;
    // If the active view cannot be determined, the answer is false and messages remain visible.
    if (hub == nullptr || !hub->findActiveView(active)) {
        return false;
    }
    for (const char* view : kAccountViews) {
        if (active == QLatin1String(view)) {
            return true;
        }
    }
    return false;
}

unsigned int View_ToolBar::paintLoginUser(QPainter& painter)
{
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(15, 23), QLatin1String(kImages[14].image));
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(23, 24), QStringLiteral(":/ToolBar/toolbar_icon_user"));
    JVariant index;
    (void)m_CurrentUser.getValue(index);
    const unsigned int user = index.toUInt32();
    // User 0 is the administrator, shown by an image; the name lookup below is for the other
    // indexes.
    if (user == 0) {
        (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(43, 25),
                                               QStringLiteral(":/ToolBar/toolbar_account_administrator"));
        return 0;
    }
    (void)m_UserName.setChVector(0, 0, user, 0, 0);
    JVariant name;
    (void)m_UserName.getValue(name);
    if (name.toString() == nullptr) {
        return 0;
    }
    const QString text = utf8(name);
    // Takes the first of the fonts 10, 8 and 6 in which the name fits the 97 pixels of its box.
    // Font 6 is the last resort and is used without a further test.
    const unsigned int font = UIWidgets::DrawHelper::isInWidth(text, 10, 97)  ? 10u
                              : UIWidgets::DrawHelper::isInWidth(text, 8, 97) ? 8u
                                                                              : 6u;
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(41, 21, 97, 24), text, font, Qt::white, 0x84, -1, nullptr);
    return 0;
}

void View_ToolBar::paintIgnore(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    // An enabled tab gets nothing extra. A disabled one is covered with black at 70 percent, which
    // leaves it dimly visible.
    if (widget.isEnabled()) {
        return;
    }
    QPainter painter(&widget);
    painter.setOpacity(0.7);
    painter.fillRect(widget.rect(), Qt::black);
}

// ---- the bar itself ----

unsigned int View_ToolBar::drawImage(QPainter& painter, unsigned int number, const char* suffix)
{
    // 18 is the last row of kImages; the limit has to grow with the table.
    if (number > 18) {
        return kFail;
    }
    const ImageRow& row = kImages[number];
    if (row.image == nullptr) {
        return 0;
    }
    QString name = QLatin1String(row.image);
    if (suffix != nullptr) {
        name += QLatin1String(suffix);
    }
    return UIWidgets::DrawHelper::drawImage(painter, QPoint(row.x, row.y), name);
}

unsigned int View_ToolBar::paintServiceOnState(QPainter& painter)
{
    if (modelData(PRM_SERVICES) == nullptr) {
        return 0;
    }
    // The Services value serves directly as the image row. The recorder, monitor and system images
    // start 23 pixels left of their buttons, for example at 465 against 488, so a painter on the
    // button would clip them.
    return drawImage(painter, modelValueUInt(PRM_SERVICES), nullptr);
}

unsigned int View_ToolBar::paintRecorder(QPainter& painter)
{
    std::shared_ptr<RecPlay::IRecPlayData> data = m_RecPlay.getData();
    // The icons need state 2. Mode 2 shows the USB icon, with a play or record icon for transport
    // 1 or 2; mode 3 shows the iPad icon once the iOS connection reads 2.
    if (data == nullptr || data->getState() != 2) {
        return 0;
    }
    if (data->getMode() == 2) {
        (void)drawImage(painter, 10, nullptr);
        if (data->getTransport() == 1) {
            (void)drawImage(painter, 12, nullptr);
        } else if (data->getTransport() == 2) {
            (void)drawImage(painter, 13, nullptr);
        }
    } else if (data->getMode() == 3 && data->getiOsConnect() == 2) {
        (void)drawImage(painter, 11, nullptr);
    }
    return 0;
}

void View_ToolBar::paintEvent(QPaintEvent* event)
{
    if (event == nullptr) {
        return;
    }
    // Later images cover earlier ones: the background has to come first and the recorder icons
    // last, or the lit tab's image would hide them.
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QLatin1String(kBackground));
    (void)paintServiceOnState(painter);
    (void)paintRecorder(painter);
}

void View_ToolBar::timerEvent(QTimerEvent* event)
{
    if (event == nullptr) {
        return;
    }
    const int id = event->timerId();
    // Stopped timers have id 0, so the test for 0 keeps them from ever matching an event.
    if (id == m_MeterTimer && id != 0) {
        if (m_MeterButton != nullptr) {
            m_MeterButton->update();
        }
    } else if (id == m_AccountTimer && id != 0) {
        if (m_AccountButton != nullptr) {
            m_AccountButton->update();
        }
    } else if (id == m_LoadTimer && id != 0 && m_Load) {
        (void)m_Load->updateLoad();
        // A load of 0 or less is not written, so the last positive figure stays on display.
        if (m_Load->getLoad() > 0) {
            ModelFramework::TempModelData total;
            (void)modelData(total, QString::fromLatin1(kLoad));
            if (total.isValid()) {
                (void)total.setValue(JVariant(unsigned(m_Load->getLoad()) * 10u), 0);
            }
            if (m_AccountButton != nullptr) {
                m_AccountButton->update();
            }
        }
    } else {
        UIWidgets::View::timerEvent(event);
    }
}

}  // namespace TAVRIN

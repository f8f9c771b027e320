// The shared console of the view tests and the checks every page goes
// through.
#include "ViewsTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QThread>

#include <cstdlib>

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Main/View_AbstractMain.h"
#include "TavrinGUI/Main/View_ChView.h"
#include "TavrinGUI/Main/View_SelChAssign.h"
#include "TavrinGUI/Main/View_SelChDelay.h"
#include "TavrinGUI/Main/View_SelChInput.h"
#include "TavrinGUI/Main/View_SelChMember.h"
#include "TavrinGUI/Main/View_SelChNavigation.h"
#include "TavrinGUI/Main/View_SelChOutput.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAWidget.h"
#include "TavrinGUI/Main/View_SelChComp.h"
#include "TavrinGUI/Main/View_SelChGate.h"
#include "TavrinGUI/Main/View_SelChStInDynamics.h"
#include "WMSG/WarningManager.h"
#include "ZQImages.h"
#include "dbgc/dbgc_DataLogger.h"
#include "dbgc/dbgc_stdapi.h"
#include "zqtest/Animations.h"

namespace viewtest {

namespace {

// Drives the GUI's channel pages against one console object that is built on first use and shared
// until the test run ends. A value written through it reaches the model, passes the control and
// bridge threads, and comes back to the pages when the hub drains its events, so a test calls
// settle() before it looks at a page. Pages that the views open by name are replaced by a
// recording page that keeps the options it was given. reset() closes the pages and clears the
// records between tests, and the functions at the end inspect a view's bindings, images and
// painted pixels.
struct LayerRow {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};
// The console's layers as the editor's GUI root lays them out, with the
// help and context-menu layers that pages close.
const LayerRow kLayers[] = {
    {"LayerMain", 0, 46, 800, 434},        {"LayerNavigation", 0, 46, 104, 434}, {"LayerToolBar", 0, 0, 800, 46},
    {"LayerChView", 0, 46, 800, 434},      {"LayerService", 0, 46, 800, 434},    {"LayerIncoming", 0, 46, 800, 434},
    {"LayerLibrary", 0, 46, 800, 434},     {"LayerLibrarySub", 0, 46, 800, 434}, {"LayerHelp", 0, 0, 800, 480},
    {"LayerSysMessage", 0, 417, 800, 63},  {"LayerConfirmation", 0, 0, 800, 480}, {"LayerContextMenu", 0, 0, 800, 480},
    {"LayerLogin", 0, 0, 800, 480}};

// Pages that the views open by name: recording stand-ins here.
const LayerRow kPages[] = {
    {"LayerMain", 0, 0, 0, 0}, {"LayerService", 0, 0, 0, 0}, {"LayerIncoming", 0, 0, 0, 0},
    {"LayerConfirmation", 0, 0, 0, 0}, {"LayerLibrary", 0, 0, 0, 0}};
// Row n belongs to the layer in row n of kPages, so the two tables must keep the same length and
// order: row 3, for instance, puts View_ConfirmInput on LayerConfirmation. Short rows are filled
// up with nullptr, which the constructor skips.
const char* const kPageNames[][12] = {
    {"View_Overview", "View_SelChView", "View_SelChEmpty", "View_SelChEQ", nullptr, nullptr, "View_SelChGEQ",
     "View_SelChSendFrom", "View_SelChToAUX", "View_SelChFx", nullptr, nullptr},
    {"View_SettingRecallSafe", "View_SettingOmniOut"},
    {"View_KeyboardDelayTime", "View_KeyboardInputGain", "View_KeyboardOutGain", "View_KeyboardChAttribute"},
    {"View_ConfirmChangePatchSelect", "View_ConfirmInput", "View_ConfirmReturnDefaultChSetting",
     "View_ConfirmCompOneKnob"},
    {"View_ServiceAutoMixer"}};

// A user message the hub ignores, sent through the bridge by settle().
const unsigned int kMarker = 0x5E771E00u;

// Holders belong to the hub.
template <class T>
UIWidgets::ViewHolder* holder(QObject* hub, const char* layer, const char* view)
{
    return new UIWidgets::DefaultViewHolder<T>(hub, layer, view, true);
}

// A function-local static exists from the first call on, whatever order the other globals are
// built in. It is returned by reference so that get() can fill it and release() can empty it.
std::unique_ptr<Console>& instance()
{
    static std::unique_ptr<Console> console;
    return console;
}

// GoogleTest owns this object and calls TearDown after the last test. The console's widgets and
// threads are thus gone before static destruction starts.
class Environment : public ::testing::Environment {
public:
    void TearDown() override { Console::release(); }
};
::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

const ModelCase kModels[4] = {{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, "ZQ8"},
                              {TAVRIN::TavrinProductInfo::PRODUCT_ZQ6, "ZQ6"},
                              {TAVRIN::TavrinProductInfo::PRODUCT_ZQ4, "ZQ4"},
                              {TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK, "ZQ-RACK"}};

// GoogleTest accepts only letters, digits and underscores in the name of a parameterized test, so
// "ZQ-RACK" becomes "ZQ_RACK".
std::string modelTestName(const ::testing::TestParamInfo<ModelCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name) {
        c = c == '-' ? '_' : c;
    }
    return name;
}

QApplication& app()
{
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
    // static and not locals of one call.
    static int argc = 1;
    static char name[] = "TavrinGUIMainViews_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* made = [] {
        // Qt picks its platform plugin while QApplication is constructed, so the variable has to
        // be set before that. A value that is already set wins, which lets the tests run on a real
        // screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        (void)dbgSetDbgMode(0);
        static TMS::TMSystem* threads = new TMS::TMSystem();
        (void)threads;
        // Never deleted, so the application outlives the console and its widgets.
        QApplication* application = new QApplication(argc, argv);
        zqInitImages();
        return application;
    }();
    return *made;
}

// The condition is tested before the clock, so one that already holds succeeds even with a timeout
// of 0, and it gets one more try after the last pause. The pause runs the Qt event loop, so the
// condition may depend on posted events and timers of the calling thread.
bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QTest::qWait(5);
    }
    return true;
}

// Searches from the newest entry back, so repeated requests for one view yield the latest. The
// pointer leads into the list itself and must not be kept across reset(), which clears that list.
const Request* Hub::lastRequest(const QString& view) const
{
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
        if (it->view == view) {
            return &*it;
        }
    }
    return nullptr;
}

Page::Page(UIWidgets::ViewInfo& info, QWidget* parent) : TAVRIN::TavrinView(info, parent)
{
    // The size comes from the layer registered under the page's layer name, so the zero rectangles
    // in kPages are never used.
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
}

// The options are recorded before the base class handles them, so an opening is on record even
// when the base class returns an error.
jerr_t Page::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    opens.push_back(options);
    return TAVRIN::TavrinView::eventOpen(rect, options);
}

jerr_t Page::eventNotification(const QMap<QString, QVariant>& options)
{
    notes.push_back(options);
    return TAVRIN::TavrinView::eventNotification(options);
}

// A null id or text is stored as an empty string, not dropped. Both lists therefore grow together,
// and entry n of one belongs to entry n of the other.
unsigned Warnings::onSetMessage(const char* id, unsigned, unsigned, const char* text)
{
    ids << QString::fromLatin1(id != nullptr ? id : "");
    texts << QString::fromUtf8(text != nullptr ? text : "");
    return 0;
}

// The application must exist before the constructor runs, because that parents the hub to qApp and
// creates a window. A call after release() would build a fresh console.
Console& Console::get()
{
    app();
    if (!instance()) {
        instance().reset(new Console());
    }
    return *instance();
}

void Console::release()
{
    instance().reset();
}

Console::Console()
{
    (void)DBGC::DataLogger::getInstance().initialize(0, 50, 400);
    hub.setParent(qApp);
    window.reset(new UIWidgets::Window(800, 480, hub));
    EXPECT_EQ(0u, course.initialize("MainCourse", window->getRootWidget()));
    // Each layer is allocated on its own, so its address stays the same while the container grows;
    // the course is handed the layer object itself.
    for (const LayerRow& row : kLayers) {
        layers.emplace_back(new UIWidgets::ViewLayer());
        (void)layers.back()->initialize(row.name, QString(), row.left, row.top, row.width, row.height);
        EXPECT_EQ(0u, course.addLayer(*layers.back()));
    }
    EXPECT_EQ(0u, hub.addCourse(course));
    (void)hub.addViewHolder(holder<TAVRIN::View_SelChNavigation>(&hub, "LayerNavigation", "View_SelChNavigation"));
    (void)hub.addViewHolder(holder<TAVRIN::View_ChView>(&hub, "LayerChView", "View_ChView"));
    (void)hub.addViewHolder(holder<TAVRIN::View_SelChInput>(&hub, "LayerMain", "View_SelChInput"));
    (void)hub.addViewHolder(holder<TAVRIN::View_SelChAssign>(&hub, "LayerMain", "View_SelChAssign"));
    (void)hub.addViewHolder(holder<TAVRIN::View_SelChMember>(&hub, "LayerMain", "View_SelChMember"));
    (void)hub.addViewHolder(holder<TAVRIN::View_SelChDelay>(&hub, "LayerMain", "View_SelChDelay"));
    (void)hub.addViewHolder(holder<TAVRIN::View_SelChOutput>(&hub, "LayerMain", "View_SelChOutput"));
    (void)hub.addViewHolder(holder<TAVRIN::View_SelChComp>(&hub, "LayerMain", "View_SelChComp"));
    (void)hub.addViewHolder(holder<TAVRIN::View_SelChGate>(&hub, "LayerMain", "View_SelChGate"));
    (void)hub.addViewHolder(holder<TAVRIN::View_SelChDucker>(&hub, "LayerMain", "View_SelChDucker"));
    (void)hub.addViewHolder(holder<TAVRIN::View_SelChLeveler>(&hub, "LayerMain", "View_SelChLeveler"));
    for (unsigned int group = 0; group < sizeof(kPages) / sizeof(kPages[0]); ++group) {
        for (const char* name : kPageNames[group]) {
            if (name != nullptr) {
                (void)hub.addViewHolder(holder<Page>(&hub, kPages[group].name, name));
            }
        }
    }
    window->show();
    bridge.reset(new TAVRIN::TavrinGUIBridgeThread());
    // Counted on the bridge's own thread, right after it handled the marker.
    QObject::connect(bridge.get(), &TAVRIN::TavrinGUIBridgeThread::notifyMessageReceived,
                     [this](const TMS::AbstractMessage& message) {
                         // connect() gets no context object here, so the lambda runs in the thread
                         // that emits the signal. The release increment pairs with the acquire
                         // load in pass(): once the waiting thread sees the new count, it also
                         // sees what the bridge wrote before it.
                         if (message.messageId() == kMarker) {
                             m_bridgeMarkersPassed.fetch_add(1, std::memory_order_release);
                         }
                     });
    EXPECT_EQ(0, control.initialize("DeviceControl", 0, 2, 20000, 20000, 200, 10,
                                    TMS::AbstractMessage::getNullDataMap()));
    EXPECT_EQ(0, bridge->initializeBridge());
    EXPECT_EQ(0, sync.init("Sync", 3));
    EXPECT_EQ(0, diag.init("Diag", 3));
    system.children = {&control, bridge.get(), &sync, &diag};
    EXPECT_EQ(0, system.initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()));
    EXPECT_EQ(0u, hub.initialize(system, nullptr));
    // The hub's model cores are not taken for granted when initialize() returns. Waiting here,
    // with events running, keeps a test from using an address before core 15 is there.
    EXPECT_TRUE(waitFor([&] { return hub.modelCore(15) != nullptr; }));
    (void)TAVRIN::TavrinCopyBuffer::initialize();
    (void)WMSG::WarningManager::getInstance()->registCallback(&warnings);
}

Console::~Console()
{
    (void)WMSG::WarningManager::getInstance()->unregistCallback(&warnings);
    for (const LayerRow& row : kLayers) {
        (void)hub.sendCloseViewEvent(QString::fromLatin1(row.name), QString(), false);
    }
    (void)TAVRIN::TavrinCopyBuffer::finalize();
    hub.onCloseLastWindow();
    // The bridge's marker lambda captures this console and adds to its counter, so the bridge is
    // destroyed while that counter still exists.
    bridge.reset();
    window.reset();
    // The hub is part of the console and not a separate heap object. It leaves qApp here, since a
    // QObject parent deletes the children it still has.
    hub.setParent(nullptr);
}

// True means that the hub took the request with code 0. One pass over the event queue delivers
// what is already posted; values that come through the threads still need settle().
bool Console::open(const char* view, const QMap<QString, QVariant>& options)
{
    const bool opened = hub.sendOpenViewEvent(QString::fromLatin1(view), options, false) == 0;
    QCoreApplication::processEvents();
    return opened;
}

void Console::close(const char* layer)
{
    (void)hub.sendCloseViewEvent(QString::fromLatin1(layer), QString(), false);
    QCoreApplication::processEvents();
}

// Covers the same seven pages that select() waits for. The Comp, Gate, Ducker and Leveler pages
// are not among them, so a test that needs those fresh names them to dropViews() itself.
void Console::remakeViews()
{
    dropViews({"View_SelChNavigation", "View_ChView", "View_SelChInput", "View_SelChAssign", "View_SelChMember",
               "View_SelChDelay", "View_SelChOutput"});
}

void Console::dropViews(std::initializer_list<const char*> names)
{
    // Done before the loop, so that the hub does not hold on to a focused page that is about to be
    // deleted.
    hub.forgetFocusedView();
    for (const char* name : names) {
        UIWidgets::ViewHolder* holder = hub.viewHolder(QString::fromLatin1(name));
        if (holder == nullptr) {
            continue;
        }
        if (holder->view() != nullptr) {
            (void)hub.sendCloseViewEvent(holder->viewInfo().getLayerName(), QString::fromLatin1(name), false);
            delete holder->view();
        }
        // What the page kept between openings goes with it.
        const QByteArray layer = holder->viewInfo().getLayerName().toUtf8();
        // The layer name was copied out first because this assignment overwrites the object it
        // came from. Layer and view name stay the same, and the rest starts from its defaults.
        holder->viewInfo() = UIWidgets::ViewInfo(layer.constData(), name);
    }
}

namespace {

// An address text with its indices ("/Security/UserAccount:0/.../Password:0")
// as an exempt address of the GUI's fields; invalid when it names none.
MMSFUNC::MMSAddress exemptAddress(const QString& address)
{
    // "/Security/UserAccount:2/Password:0" splits into three parts: "Security" selects the field,
    // the path becomes "UserAccount/Password" and the channels become 2 and 0. A part without a
    // colon gets channel 0, because an empty text converts to 0.
    const QStringList parts = address.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    MMSFUNC::MMSAddress made;
    MMSFUNC::FieldCollectionForZQ fields;
    if (parts.size() < 2) {
        return made;
    }
    unsigned int field = 0;
    for (; field < fields.fieldNum(); ++field) {
        const MMSFUNC::FieldInfo* info = fields.fieldInfo(field);
        if (info != nullptr && info->name != nullptr && parts[0] == QLatin1String(info->name)) {
            break;
        }
    }
    QStringList path;
    std::vector<unsigned int> channels;
    for (int i = 1; i < parts.size(); ++i) {
        path << parts[i].section(QLatin1Char(':'), 0, 0);
        channels.push_back(parts[i].section(QLatin1Char(':'), 1, 1).toUInt());
    }
    (void)made.setAddress(&fields, field, nullptr, path.join(QLatin1Char('/')).toUtf8().constData());
    for (unsigned int level = 0; level < channels.size(); ++level) {
        (void)made.setCh(level, channels[level]);
    }
    (void)made.ignoreUserLevelRestriction();
    return made;
}

}  // namespace

unsigned int Console::set(const QString& address, const JVariant& value)
{
    // These entries are written through an address that ignores the user level, so a test can
    // prepare accounts whatever the current level is. Other entries below /Security/UserAccount,
    // without a Password part, still go through the hub. An address that cannot be built returns
    // 0x80000000, the bit that tests check for failure.
    if (address.startsWith(QLatin1String("/StaticSetup/UserAccount")) ||
        (address.startsWith(QLatin1String("/Security/UserAccount")) && address.contains(QLatin1String("/Password")))) {
        MMSFUNC::MMSAddress exempt = exemptAddress(address);
        return exempt.isValid() ? exempt.setValue(value) : 0x80000000u;
    }
    return hub.setModelValue(address, value);
}

JVariant Console::get(const QString& address)
{
    return hub.getModelValue(address);
}

// Sends one marker and waits until the thread's count catches up. With 4 markers sent so far, sent
// becomes 5 and the loop ends once passed reaches 5. The caller keeps sent between calls, so both
// counts run on for the life of the console.
void Console::pass(TMS::AbstractThread& thread, unsigned int id, const std::atomic<unsigned int>& passed,
                   unsigned int& sent)
{
    TMS::AbstractMessage marker;
    (void)marker.initialize(TMS::MESSAGE_TYPE_USER, id);
    // A failed assertion leaves this function before sent is raised, so a marker that was refused
    // is never waited for.
    ASSERT_EQ(0, thread.sendMessageWithWaiting(marker)) << thread.getThreadName() << " took no marker";
    ++sent;
    QElapsedTimer clock;
    clock.start();
    while (passed.load(std::memory_order_acquire) < sent) {
        if (clock.elapsed() > 60000) {
            ADD_FAILURE() << thread.getThreadName() << " did not pass a marker within 60 s";
            // Gives up on the lost marker by taking over the real count; otherwise the next call
            // would wait for it too.
            sent = passed.load();
            return;
        }
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
}

void Console::settle()
{
    // A change reaches the views in steps: the writer raises the events of
    // the device-control and bridge threads (the first may raise more), the
    // bridge sets the hub's flag, and the hub's 30 ms drain notifies the
    // models. A thread takes events before messages, so markers sent after
    // the change pass after its flags are set; the drain then runs at once.
    // A view that writes in turn starts another round.
    for (int round = 0; round < 20; ++round) {
        // Control goes first because its work can raise events on the bridge. The bridge's marker,
        // sent after that, then passes behind those events.
        pass(control, tavrintest::DeviceControlThread::kMarker, control.markersPassed, m_controlMarkersSent);
        pass(*bridge, kMarker, m_bridgeMarkersPassed, m_bridgeMarkersSent);
        QCoreApplication::processEvents();
        if (!hub.eventsPending()) {
            return;
        }
        hub.drainEvents();
    }
    ADD_FAILURE() << "the hub's events did not come to rest in 20 rounds";
}

void Console::finishSlides()
{
    (void)zqtest::finishAnimations();
    QCoreApplication::processEvents();
}

void Console::select(const TAVRIN::TavrinChInfo& channel)
{
    EXPECT_EQ(0u, set(QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0"), JVariant(channel.toData())));
    // Every shown page of this library follows the selection.
    EXPECT_TRUE(waitFor([&] {
        // A page that was never made or is hidden does not count, so with nothing open the wait
        // ends at once.
        for (const char* name : {"View_SelChNavigation", "View_ChView", "View_SelChInput", "View_SelChAssign",
                                 "View_SelChMember", "View_SelChDelay", "View_SelChOutput"}) {
            TAVRIN::View_AbstractMain* page = view<TAVRIN::View_AbstractMain>(name);
            if (page != nullptr && page->isVisible() && page->ChInfo() != channel) {
                return false;
            }
        }
        return true;
    }));
    settle();
}

// Reads the model and not the last value given to select(), so a selection made by a page itself
// shows up as well.
TAVRIN::TavrinChInfo Console::selected()
{
    return TAVRIN::TavrinChInfo(get(QStringLiteral("/ConsoleSetup/Common:0/SelectedCH:0")).toUInt32());
}

void Console::reset()
{
    const QStringList closing = {"LayerConfirmation", "LayerIncoming", "LayerService", "LayerLibrary",
                                 "LayerChView",       "LayerMain",     "LayerNavigation"};
    // Openings still posted or on their way through the bridge land first,
    // so that they are closed too.
    settle();
    for (const QString& layer : closing) {
        (void)hub.sendCloseViewEvent(layer, QString(), false);
    }
    // The navigation column and the pop-ups slide out: where they end, not
    // their motion, matters here.
    QStringList shown;
    // Animations are finished on each try, as one may start only after an earlier close was
    // handled. The list lives outside the lambda because the failure message prints what the last
    // try found.
    EXPECT_TRUE(waitFor([&] {
        finishSlides();
        shown.clear();
        for (UIWidgets::View* view : window->getRootWidget()->findChildren<UIWidgets::View*>()) {
            if (view->isVisible() && closing.contains(view->viewInfo().getLayerName())) {
                shown << QStringLiteral("%1 on %2")
                             .arg(QString::fromLatin1(view->metaObject()->className()),
                                  view->viewInfo().getLayerName());
            }
        }
        return shown.isEmpty();
    })) << "still on screen: " << shown.join(", ").toStdString();
    (void)TAVRIN::TavrinCopyBuffer::clear();
    select(ch(TAVRIN::TavrinChInfo::CHCAT_INPUT, 0));
    // The records are cleared last, since closing pages and selecting input 0 can add entries of
    // their own that the next test would otherwise see.
    hub.requests.clear();
    warnings.clear();
    clearSoftAssertions();
}

QStringList unresolvedAddresses(QWidget& view)
{
    QStringList found;
    for (UIWidgets::PAWidget* widget : view.findChildren<UIWidgets::PAWidget*>()) {
        if (!widget->isVisibleTo(&view)) {
            continue;
        }
        for (unsigned int i = 0; i < widget->bindingCount(); ++i) {
            const UIWidgets::ParameterAddressCache& binding = widget->binding(i);
            // A binding is reported only if it has an address but neither model data nor a num
            // address. An entry reads like "name[0] address", where the number is the binding's
            // index in its widget.
            if (binding.resolvedAddress().isEmpty() || binding.modelData() != nullptr ||
                !binding.numAddress().empty()) {
                continue;
            }
            found << QStringLiteral("%1[%2] %3").arg(widget->objectName()).arg(i).arg(binding.resolvedAddress());
        }
    }
    return found;
}

namespace {

// Only resource paths, which start with ":/", are tried as images. Null and other texts count as
// not missing.
bool imageMissing(const char* image)
{
    return image != nullptr && QString(image).startsWith(":/") && QImage(QString::fromLatin1(image)).isNull();
}

}  // namespace

// Hidden widgets and button states that are not showing are checked too, so a missing picture is
// found before a test reaches that state. A path used in several places is listed several times.
QStringList missingImages(QWidget& view)
{
    QStringList found;
    for (UIWidgets::PAButton* button : view.findChildren<UIWidgets::PAButton*>()) {
        for (int i = 0; i < button->stateCount(); ++i) {
            const UIWidgets::PaintStateInfo* info = button->stateInfo(i);
            if (info == nullptr) {
                continue;
            }
            for (const char* image : {info->image, info->imageHandled, info->background, info->backgroundHandled}) {
                if (imageMissing(image)) {
                    found << QString::fromLatin1(image);
                }
            }
        }
    }
    for (UIWidgets::PALabel* label : view.findChildren<UIWidgets::PALabel*>()) {
        if (label->title().startsWith(":/") && QImage(label->title()).isNull()) {
            found << label->title();
        }
    }
    for (UIWidgets::PABase* base : view.findChildren<UIWidgets::PABase*>()) {
        const UIWidgets::PaintStateInfo& info = base->state().info;
        if (info.imageType != UIWidgets::PaintStateInfo::Color && imageMissing(info.background)) {
            found << QString::fromLatin1(info.background);
        }
    }
    return found;
}

QStringList softAssertions()
{
    QStringList found;
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    const unsigned int count = logger.size(DBGC::LOG_CATEGORY_DEVICELOG);
    for (unsigned int i = 0; i < count; ++i) {
        DBGC::LogRecord record;
        // Other entries in the device log are passed over. As reset() clears the log, the list
        // covers what happened since then.
        if (logger.at(DBGC::LOG_CATEGORY_DEVICELOG, i, record) == 0 && record.m_code == DBGC::LOG_CODE_DBGBRK) {
            found << QStringLiteral("%1:%2").arg(QString::fromStdString(record.m_source)).arg(record.m_line);
        }
    }
    return found;
}

void clearSoftAssertions()
{
    (void)DBGC::DataLogger::getInstance().clear();
}

// Grabs the whole window content, not a single page, and returns the file's path, or an empty
// string if saving failed.
QString saveScreen(const QString& name)
{
    QString folder = qEnvironmentVariable("ZQ_SCREENSHOT_DIR");
    if (folder.isEmpty()) {
        // Beside the test program, in its build folder.
        folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    }
    (void)QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    Console& console = Console::get();
    const QPixmap shot = console.window->getRootWidget()->grab();
    return shot.save(path) ? path : QString();
}

int unpaintedPixels(QWidget& view, const QRect& part)
{
    QList<QWidget*> widgets = view.findChildren<QWidget*>();
    widgets.prepend(&view);
    int unpainted = 0;
    for (QWidget* widget : widgets) {
        // A widget with this attribute promises Qt to paint all of its area, so Qt does not clear
        // what lies beneath. Pixels it leaves out would show stale content; other widgets make no
        // such promise and are skipped.
        if (!widget->testAttribute(Qt::WA_OpaquePaintEvent) || (widget != &view && !widget->isVisibleTo(&view))) {
            continue;
        }
        // Moves the part from the view's coordinates into the widget's and clips it. For a part at
        // (100, 50) of 40 by 20 and a widget at (110, 40), mapFrom gives (-10, 10), and in a large
        // enough widget columns 0 to 29 and rows 10 to 29 remain.
        const QRect inWidget = QRect(widget->mapFrom(&view, part.topLeft()), part.size()) & widget->rect();
        if (inWidget.isEmpty()) {
            continue;
        }
        QImage picture(widget->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        // Without DrawWindowBackground, Qt adds no background of its own, so untouched pixels stay
        // transparent. Children are drawn along, so a gap that a child covers does not count.
        widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = inWidget.top(); y <= inWidget.bottom(); ++y) {
            for (int x = inWidget.left(); x <= inWidget.right(); ++x) {
                // An alpha of 250 still passes as painted and 249 does not. Where opaque widgets
                // overlap, one spot can be counted once for each of them.
                unpainted += qAlpha(picture.pixel(x, y)) < 250 ? 1 : 0;
            }
        }
    }
    return unpainted;
}

int pixelsChangedByHiding(QWidget& view, QWidget& over, const QRect& part)
{
    // Both pictures start from the same black and show the same part, so they differ only by what
    // hiding the widget changes.
    const auto picture = [&] {
        QImage image(part.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        view.render(&image, QPoint(), QRegion(part));
        return image;
    };
    const QImage with = picture();
    const bool shown = over.isVisible();
    over.hide();
    const QImage without = picture();
    over.setVisible(shown);
    int changed = 0;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) {
            // Compares brightness, not colour: grey 200 against 150 differs by 50 and counts, 200
            // against 160 does not. Faint changes such as soft edges stay out, and so does a
            // change of hue at equal brightness.
            changed += std::abs(qGray(with.pixel(x, y)) - qGray(without.pixel(x, y))) > 48 ? 1 : 0;
        }
    }
    return changed;
}

}  // namespace viewtest

// The hub with a real system: the "GUIBridge" thread between a running
// device-control thread on the real descriptors and the GUI thread.
#include "HubTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

#include "../../TavrinCore/tests/DeviceControlTestSupport.h"
#include "FileCache/MBDF.h"
#include "MMSExplorer/MMSExplorer.h"
#include "MMSExplorer/ModelParameterList.h"
#include "MMSExplorer/MonitoringParameterList.h"
#include "MMSExplorer/MonitoringParameterListItem.h"
#include "FileCache/MBDFFileBlock.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/mmsf_ProjectFile.h"
#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "TavrinGUI/View_AbstractService.h"
#include "TavrinGUI/TavrinView.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "WMSG/WarningManager.h"
#include "zqtest/Quiet.h"

using namespace hubtest;

namespace {

// The node holds a channel in the form TavrinChInfo::toData() gives, category and number in one
// value.
const char* const kSelectedCh = "/ConsoleSetup/Common:0/SelectedCH:0";

class Watcher : public ModelFramework::IModelDataObserver {
public:
    unsigned int dataChanged(const ModelFramework::IModelData&, unsigned int) override
    {
        ++calls;
        return 0;
    }
    int calls = 0;
};

// Builds a request as the diagnosis side sends it. The sequence number comes back in the reply or
// in the options of the opened view, which ties the answer to its request.
TMS::AbstractMessage diag(const char* name, unsigned int sequence)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0x10000000u);
    (void)message.addData("CommandName", name);
    (void)message.addData("SequenceNo", sequence);
    return message;
}

// Adds a running thread system to the hub fixture. Values written by the console threads reach the
// hub through the bridge, and the test body, which is the GUI thread, must keep processing events
// with waitFor() to see them.
class BridgeFixture : public HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        // Created after the hub, which it has to find by itself: no argument names it, and the
        // next check makes sure it got this one.
        bridge.reset(new TAVRIN::TavrinGUIBridgeThread());
        ASSERT_EQ(&hub, bridge->guiSystem());
        ASSERT_EQ(0, control.initialize("DeviceControl", 0, 2, 20000, 20000, 200, 10,
                                        TMS::AbstractMessage::getNullDataMap()));
        ASSERT_EQ(0, bridge->initializeBridge());
        ASSERT_EQ(0, sync.init("Sync", 3));
        ASSERT_EQ(0, diagThread.init("Diag", 3));
        // The system gets plain pointers, so the fixture keeps ownership. The list has to be
        // complete before initialize() below.
        system.children = {&control, bridge.get(), &sync, &diagThread};
        ASSERT_EQ(0, system.initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()));
        ASSERT_EQ(0u, hub.initialize(system, nullptr));
        // A second initialize is refused and leaves the first in force.
        EXPECT_EQ(0x80000000u, hub.initialize(system, nullptr));
        // The tree becomes ready: the hub builds its cores in the GUI thread.
        ASSERT_TRUE(waitFor([&] { return hub.modelCore(15) != nullptr; }));
    }
    void TearDown() override
    {
        // The hub is closed down first, while the bridge and the system still exist; then the
        // bridge goes, and last the base takes the hub from the application.
        hub.onCloseLastWindow();
        bridge.reset();
        HubFixture::TearDown();
    }

    // Declared before the threads, so the folder exists when they are constructed and is destroyed
    // after them.
    tavrintest::CoreFolder folder;
    tavrintest::DeviceControlThread control;
    // A console thread on which the tests run their own code through run().
    tavrintest::Worker sync;
    // Receives the replies to the diagnosis requests, whichever thread sent the request.
    tavrintest::Worker diagThread;
    tavrintest::TestSystem system;
    std::unique_ptr<TAVRIN::TavrinGUIBridgeThread> bridge;
};

}  // namespace

TEST_F(BridgeFixture, ModelCoresOverTheRealTreeAndParameterAccess)
{
    for (unsigned int i = 0; i < 18; ++i) {
        EXPECT_NE(nullptr, hub.modelCore(i)) << i;
    }
    EXPECT_NE(nullptr, hub.expressionCollection()->get(45));
    const JVariant selected = hub.getModelValue(kSelectedCh);
    ASSERT_TRUE(selected.isValid());
    // An unknown address gives an invalid value on reading and an error code on writing, so
    // callers have to check both.
    EXPECT_FALSE(hub.getModelValue("/ConsoleSetup/NoSuch:0").isValid());
    EXPECT_EQ(0x80000000u, hub.setModelValue("/ConsoleSetup/NoSuch:0", JVariant(1u)));

    // A write from another thread reaches an observer through the bridge's
    // event 0 and the 30 ms drain.
    ModelFramework::IModelData* data = nullptr;
    const QByteArray address("/Mixing/InputChannel:0/Fader:0/Level:0");
    // The reference obtained here is given back with release() further down.
    ASSERT_EQ(0u, hub.modelDataCollection()->getModelData(data, address.constData(), address.size()));
    ASSERT_NE(nullptr, data);
    Watcher watcher;
    // The watcher lives on the stack, so it must be unregistered before the test ends.
    ASSERT_EQ(0u, data->registerObserver(watcher));
    // Counted after registering, so a call made by the registration itself cannot satisfy the wait
    // below.
    const int before = watcher.calls;
    // The path without indices leads to the first channel and fader here: the value written by
    // this thread is read back from "InputChannel:0/Fader:0".
    sync.run([] {
        MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress level(&fields, 0, nullptr, "InputChannel/Fader/Level");
        (void)level.setValue(JVariant(-1000));
    });
    ASSERT_TRUE(waitFor([&] { return watcher.calls > before; }));
    EXPECT_EQ(-1000, hub.getModelValue(address).toInt32());
    (void)data->unregisterObserver(watcher);
    (void)data->release();

    // The hub's own write answers with the write's result.
    EXPECT_EQ(0u, hub.setModelValue(address, JVariant(-2000)));
    EXPECT_EQ(0u, hub.setModelValuePrivilege(0, nullptr, "InputChannel/Fader/Level", JVariant(-3000)));
    // Read with no wait in between: a write made through the hub is visible to its own next read,
    // unlike the one from the other thread.
    EXPECT_EQ(-3000, hub.getModelValue(address).toInt32());
    EXPECT_NE(0u, hub.setModelValuePrivilege(0, nullptr, "InputChannel/NoSuch", JVariant(1)));
    // The first argument picks the top-level part of the tree, 0 being "Mixing" here. A number
    // outside the tree, such as 40, is refused just like an unknown path.
    EXPECT_NE(0u, hub.setModelValuePrivilege(40, nullptr, "InputChannel/Fader/Level", JVariant(1)));

    // The tree going away releases the cores.
    EXPECT_EQ(0u, hub.onChangeMMSStatus(TAVRIN::MMSSTAT_RELEASING));
    EXPECT_EQ(nullptr, hub.modelCore(0));
    // Reading after the release gives an invalid value, so late callers need no check of their own
    // for missing cores.
    EXPECT_FALSE(hub.getModelValue(kSelectedCh).isValid());
}

TEST_F(BridgeFixture, EventsMessagesAndSystemInformationCrossIntoTheGuiThread)
{
    TMS::AbstractThread* gui = TMS::getThreadByName("GUIBridge");
    ASSERT_NE(nullptr, gui);
    // What the threads sent while starting is in before the log starts.
    ASSERT_TRUE(zqtest::waitForQuiet());
    // Delivers what is already queued for the GUI thread, so that clearing the log afterwards
    // removes it. A left-over "param" from the start would spoil the count below.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    log().clear();
    // Five events sent in a row must be merged into a single onChangeMMSParam() call.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(0, gui->sendEvent(0));
    }
    EXPECT_EQ(0, gui->sendEvent(12));  // dropped by the hub
    ASSERT_TRUE(waitFor([&] { return log().contains("param"); }));
    // With a drain every 30 ms, 100 ms leave room for about three more, so a second "param" would
    // be in the log by now.
    QTest::qWait(100);
    EXPECT_EQ(1, log().count("param"));

    TMS::AbstractMessage backup;
    (void)backup.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)backup.addData("CommandName", "Re:Backup");
    (void)backup.addData("Target", "System");
    (void)backup.addData("Reason", "FaderCalib");
    ASSERT_EQ(0, backup.sendWithWaiting("GUIBridge"));
    ASSERT_TRUE(waitFor([&] { return log().contains("message Re:Backup"); }));
    // The message was addressed to the bridge thread by name, yet the hook must run in the GUI
    // thread, where it may touch widgets.
    EXPECT_TRUE(hub.messageThreadIsGui);
    EXPECT_STREQ("FaderCalib", hub.lastMessage.data("Reason").toString());

    // "DebugState" 0 -> 1 enables capturing and raises the notice.
    const int calls = hub.systemInfoCalls;
    // A system parameter is set first and then passed on by flushSysParam(); the hub sees the
    // change some time later, hence the wait.
    ASSERT_EQ(0, system.setSysParam("DebugState", 0, JVariant(1u)));
    (void)system.flushSysParam();
    ASSERT_TRUE(waitFor([&] { return hub.isCaptureEnabled(); }));
    // Asks just for more calls than before, since other parameters may be reported in the same
    // period.
    EXPECT_GT(hub.systemInfoCalls, calls);
    char id[40] = {0};
    (void)WMSG::WarningManager::getInstance()->getPriorMessageId(id, sizeof(id));
    EXPECT_STREQ("WMID_CAPTURE_ENABLED", id);

    // "ProductState" 1 with "RunMode" 1 switches to maintenance.
    log().clear();
    // Both parameters are set before the flush, so the hub has the run mode at hand when the
    // product state arrives. "mode 2" is the request logged by Hub::transitionViews().
    ASSERT_EQ(0, system.setSysParam("RunMode", 0, JVariant(1u)));
    ASSERT_EQ(0, system.setSysParam("ProductState", 0, JVariant(1u)));
    (void)system.flushSysParam();
    ASSERT_TRUE(waitFor([&] { return log().contains("mode 2"); }));
}

TEST_F(BridgeFixture, ScreenCapturesGoToNewFilesOnTheStorage)
{
    // No medium: nothing is written.
    EXPECT_EQ(0x80000000u, hub.captureCurrentScreen());
    QDir storage(QString::fromStdString(folder.storage));
    EXPECT_TRUE(storage.entryList({"screen_*"}, QDir::Files).isEmpty());

    // The value 2 makes the storage count as connected; the same call that failed above now
    // succeeds.
    ASSERT_EQ(0u, hub.setModelValuePrivilege(7, nullptr, "USBStorage/ConnectStatus", JVariant(2)));
    EXPECT_EQ(0u, hub.captureCurrentScreen());
    // The second capture usually falls into the same second as the first, so its name needs a
    // suffix to stay apart.
    EXPECT_EQ(0u, hub.captureCurrentScreen());
    const QStringList files = storage.entryList({"screen_*.png"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 2);  // two captures, never one file appended to
    for (const QString& name : files) {
        QImage image;
        EXPECT_TRUE(image.load(storage.filePath(name))) << name.toStdString();
        // The image has the size of the fixture's window, so the whole screen was captured and not
        // one page.
        EXPECT_EQ(QSize(800, 480), image.size());
    }
    char id[40] = {0};
    (void)WMSG::WarningManager::getInstance()->getPriorMessageId(id, sizeof(id));
    EXPECT_STREQ("WMID_SCREEN_CAPTURED", id);

    // A storage path that is no folder reports the failure.
    const std::string moved = folder.storage + ".away";
    // A plain file in the folder's place makes the write fail whatever rights the user has, which
    // removing permissions would not do for root.
    ASSERT_EQ(0, rename(folder.storage.c_str(), moved.c_str()));
    tavrintest::writeFile(folder.storage, "not a folder");
    EXPECT_NE(0u, hub.captureCurrentScreen());
    (void)WMSG::WarningManager::getInstance()->getPriorMessageId(id, sizeof(id));
    EXPECT_STREQ("WMID_FILE_WRITE_ERROR", id);
    // Puts the real folder back, so the tear-down finds the storage as it was set up.
    ASSERT_EQ(0, unlink(folder.storage.c_str()));
    ASSERT_EQ(0, rename(moved.c_str(), folder.storage.c_str()));
}

// Needs no fixture, because captureFilePath() is static and works from the folder and the time
// text alone.
TEST(CaptureFile, NamesAreNeverReused)
{
    QTemporaryDir dir;
    const QString first = TAVRIN::TavrinGUISystem::captureFilePath(dir.path(), "261217000000");
    EXPECT_EQ(dir.path() + "/screen_261217000000.png", first);
    // Opening for writing creates the empty file, which makes the name taken; the temporary QFile
    // closes it at the end of the statement. The names then run from no suffix to _1 and _2.
    QFile(first).open(QIODevice::WriteOnly);
    const QString second = TAVRIN::TavrinGUISystem::captureFilePath(dir.path(), "261217000000");
    EXPECT_EQ(dir.path() + "/screen_261217000000_1.png", second);
    QFile(second).open(QIODevice::WriteOnly);
    EXPECT_EQ(dir.path() + "/screen_261217000000_2.png",
              TAVRIN::TavrinGUISystem::captureFilePath(dir.path(), "261217000000"));
}

TEST_F(BridgeFixture, DiagnosisRequestsOpenViewsOrAreAnswered)
{
    ASSERT_EQ(0, diag("LCD", 7).sendWithWaiting("GUIBridge"));
    // The empty check has to stand first, as back() on an empty vector is undefined.
    ASSERT_TRUE(waitFor([&] { return !hub.openedViews().empty() && hub.openedViews().back().first == "View_DiagLcd"; }));
    const auto options = hub.openedViews().back().second;
    // The request's name has become a command number, 48 for "LCD", and the sequence number 7
    // travels along, so the view can answer the right request.
    EXPECT_EQ(48, options.value("_Diag_CommandId").toInt());
    EXPECT_EQ(7u, options.value("_Diag_SequenceNo").toUInt());

    diagThread.clearMessages();
    const struct {
        const char* name;
        int result;  // -1: no answer
    } cases[] = {{"DIAG_START", 1}, {"RTC", 0}, {"VER_MAIN", -1}, {"ABORT", 1}};
    for (const auto& c : cases) {
        // Emptied for each case, so front() below is the reply to this request and not to the one
        // before.
        diagThread.clearMessages();
        ASSERT_EQ(0, diag(c.name, 3).sendWithWaiting("GUIBridge"));
        if (c.result < 0) {
            // That nothing arrives cannot be waited for, so the threads get time to settle before
            // the list is checked.
            tavrintest::settle();
            EXPECT_TRUE(diagThread.messages().empty()) << c.name;
            continue;
        }
        ASSERT_TRUE(tavrintest::waitUntil([&] { return !diagThread.messages().empty(); })) << c.name;
        const TMS::AbstractMessage reply = diagThread.messages().front();
        // A reply has its own message id, 0x10000002 against 0x10000000 in the request, and
        // repeats name and sequence. "ABORT" with 3 thus comes back as "ABORT", 3 and the result
        // 1.
        EXPECT_EQ(0x10000002u, reply.messageId());
        EXPECT_STREQ(c.name, reply.data("CommandName").toString());
        EXPECT_EQ(3u, reply.data("SequenceNo").toUInt32());
        EXPECT_EQ(static_cast<unsigned int>(c.result), reply.data("Result").toUInt32()) << c.name;
    }
}

namespace {

// The holder constructs its pages with just the view info and the parent, so MainPage reaches the
// hub through this pointer. A test that opens a MainPage with a channel must set it first and
// clear it at the end.
TAVRIN::TavrinGUISystem* g_hub = nullptr;

// A main page that, like the console's, makes the channel it is opened for
// the selected one.
class MainPage : public TAVRIN::TavrinView {
public:
    MainPage(UIWidgets::ViewInfo& info, QWidget* parent) : TAVRIN::TavrinView(info, parent) {}
    jerr_t eventOpen(const QRect&, const QMap<QString, QVariant>& options) override
    {
        if (options.contains("_SelectedChannel")) {
            (void)g_hub->setModelValue(kSelectedCh, JVariant(options.value("_SelectedChannel").toUInt()));
        }
        return UIWidgets::RES_NONE;
    }
};
typedef UIWidgets::DefaultViewHolder<MainPage> MainHolder;

unsigned int selected(TAVRIN::TavrinGUISystem& hub)
{
    return hub.getModelValue(kSelectedCh).toUInt32();
}

}  // namespace

TEST_F(BridgeFixture, ControlLeftAndRightStepTheSelectedChannelAcrossCategories)
{
    // getIdNum() gives the number of channels in the category and ids start at 0, so the last
    // input is that number minus 1.
    const TAVRIN::TavrinChInfo last(TAVRIN::TavrinChInfo::CHCAT_INPUT,
                                    TAVRIN::TavrinChInfo(TAVRIN::TavrinChInfo::CHCAT_INPUT, 0, false).getIdNum() - 1,
                                    false);
    ASSERT_EQ(0u, hub.setModelValue(kSelectedCh, JVariant(last.toData())));
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
    ASSERT_TRUE(hub.invokeShortcutKey(&right));
    const TAVRIN::TavrinChInfo next(selected(hub));
    EXPECT_NE(TAVRIN::TavrinChInfo::CHCAT_INPUT, next.getCategory());
    // One step past the last input lands on the first channel of another category, and the step
    // back must return to exactly the channel it came from.
    EXPECT_EQ(0, next.getId());
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier);
    ASSERT_TRUE(hub.invokeShortcutKey(&left));
    EXPECT_EQ(last.toData(), selected(hub));
}

TEST_F(BridgeFixture, FxEditKeysOpenTheRacksAndReturn)
{
    g_hub = &hub;
    // The keys have to change the hub's real status here, so the fixed value of the test hub is
    // switched off.
    hub.useFxStatus = false;
    // The hub keeps them: the tree's release at tear-down still looks.
    ASSERT_EQ(0u, hub.addViewHolder(new MainHolder(&hub, "LayerMain", "View_Overview", true)));
    ASSERT_EQ(0u, hub.addViewHolder(new MainHolder(&hub, "LayerMain", "View_SelChFx", true)));
    // An input other than the first, so that coming back to it cannot be mistaken for a reset to
    // channel 0.
    const unsigned int input = TAVRIN::TavrinChInfo(TAVRIN::TavrinChInfo::CHCAT_INPUT, 2, false).toData();
    ASSERT_EQ(0u, hub.setModelValue(kSelectedCh, JVariant(input)));
    ASSERT_EQ(0u, hub.openView("View_Overview", none));
    // Sends one key event to the hub as the panel would; the last number of the panel id is the
    // key. processEvents() then delivers what the key posted, so the checks see the finished
    // change of view.
    auto key = [&](unsigned index, QEvent::Type type) {
        UIWidgets::HUIButtonEvent event(UIWidgets::PanelId(0, 0, 0, 2, index), type);
        EXPECT_TRUE(QCoreApplication::sendEvent(&hub, &event));
        QCoreApplication::processEvents();
    };
    // Key 0 opens its rack with status 1 and channel 0 of category 6. Key 1 switches to the other
    // rack, status 2 and channel 2. Key 1 again, while its own rack is open, ends the mode and
    // restores the overview with the input channel.
    const struct {
        unsigned index;
        unsigned status;      // afterwards
        const char* current;  // on "LayerMain"
        unsigned channel;
    } steps[] = {
        {0, 1, "View_SelChFx", TAVRIN::TavrinChInfo(6, 0, false).toData()},
        {1, 2, "View_SelChFx", TAVRIN::TavrinChInfo(6, 2, false).toData()},  // the way back is kept
        {1, 0, "View_Overview", input},
    };
    for (const auto& step : steps) {
        key(step.index, UIWidgets::HUIButtonEvent::ButtonPress);
        EXPECT_EQ(step.status, hub.getFxEDITStatus()) << step.index;
        EXPECT_EQ(QString(step.current), hub.viewLayer("LayerMain").currentViewName());
        EXPECT_EQ(step.channel, selected(hub));
        EXPECT_EQ(step.status != 0 ? 8 : 0x7FFFFFFF, hub.getModelValue("/ConsoleStatus/GUI:0/Module:0").toInt32());
        // Holds in every step: going from one rack to the other must not overwrite the bookmark
        // with the rack's own view, or the last step would return to the wrong page.
        EXPECT_TRUE(hub.fxEditReturnBookmark().contains("View_Overview"));
        key(step.index, UIWidgets::HUIButtonEvent::ButtonRelease);  // nothing
        EXPECT_EQ(QString(step.current), hub.viewLayer("LayerMain").currentViewName());
    }
    // The hub dies with the fixture, so the pointer must not outlive the test.
    g_hub = nullptr;
}

TEST_F(BridgeFixture, WhileDebuggingTheFirstUserKeyCapturesTheScreen)
{
    // The storage is connected from the start, so the missing capture in the first part can only
    // come from debugging being off.
    ASSERT_EQ(0u, hub.setModelValuePrivilege(7, nullptr, "USBStorage/ConnectStatus", JVariant(2)));
    QDir storage(QString::fromStdString(folder.storage));
    auto captures = [&] { return storage.entryList({"screen_*.png"}, QDir::Files).size(); };
    UIWidgets::HUIButtonEvent press(UIWidgets::PanelId(0, 0, 11, 0, 0), UIWidgets::HUIButtonEvent::ButtonPress);
    UIWidgets::HUIButtonEvent release(UIWidgets::PanelId(0, 0, 11, 0, 0), UIWidgets::HUIButtonEvent::ButtonRelease);
    EXPECT_TRUE(QCoreApplication::sendEvent(&hub, &press));  // to the key manager
    EXPECT_EQ(0, captures());
    ASSERT_EQ(0, system.setSysParam("DebugState", 0, JVariant(1u)));
    (void)system.flushSysParam();
    ASSERT_TRUE(waitFor([&] { return hub.isCaptureEnabled(); }));
    EXPECT_TRUE(QCoreApplication::sendEvent(&hub, &press));
    EXPECT_TRUE(QCoreApplication::sendEvent(&hub, &release));
    // A press and its release give one capture, not two.
    EXPECT_EQ(1, captures());
}

TEST_F(BridgeFixture, ARefusedLoadPreCheckReachesTheProgressView)
{
    ASSERT_EQ(0u, hub.openView("View_ConfirmProgressBarSaveLoad", none));
    // Drops what opening the view has sent, so preCheck() finds just the notes of the load.
    page(progress)->notes.clear();
    const std::string storage = folder.storage;
    tavrintest::writeFile(storage + "/p.zqp", "x");
    (void)MMSFUNC::addUnpackPatternsToProjectFile();
    (void)MMSFUNC::SelectedItemLoader::setUnpackPattern(MMSFUNC::ProjectFile::unpackPatterns());
    MMSFUNC::LoadItemSelectorForZQ selector;
    // Only library A is selected, so the blocks added below are the ones that count for the check.
    ASSERT_EQ(0u, selector.setSelector(MMSFUNC::LoadItemSelectorForZQ::ITEM_LIBRARY_A, true));
    FILECACHE::MBDF container;
    const unsigned char uuid[16] = {5};
    ASSERT_EQ(0u, container.initialize("ProjectFile", "ZQ", 0, uuid, 16));
    // All 1001 blocks name the same one-byte file, so a large project needs just one file on the
    // disk. Their number comes back as libraryA at the end.
    for (unsigned int i = 0; i < 1001; ++i) {
        FILECACHE::MBDFFileBlock block;
        ASSERT_EQ(0u, block.initialize("Library:A", false, storage.c_str(), "p.zqp", false, 6, 0, nullptr));
        ASSERT_EQ(0u, container.addBlock<FILECACHE::MBDFFileBlock>(block));
    }
    // The loader runs on a console thread.
    sync.run([&] {
        MMSFUNC::SelectedItemLoaderForZQ loader;
        // False means the load was refused; the reason travels separately, as a notification to
        // the progress page.
        EXPECT_FALSE(loader.checkForExecutable(container, nullptr, &selector, nullptr));
    });
    // Returns the result from the first pre-check note, or an invalid QVariant while there is
    // none, which is what the wait below tests.
    auto preCheck = [&] {
        for (const auto& note : page(progress)->notes) {
            if (note.value("_NotificationType").toString() == "_NotifyLoadPreCheck") {
                return note.value("_EstimatedLoadResult");
            }
        }
        return QVariant();
    };
    ASSERT_TRUE(waitFor([&] { return preCheck().isValid(); }));
    // Checked before the conversion, because value() gives a default object without complaint when
    // the type does not match.
    ASSERT_TRUE(preCheck().canConvert<MMSFUNC::LoadPreCheckResult>());
    EXPECT_EQ(1001u, preCheck().value<MMSFUNC::LoadPreCheckResult>().libraryA);
}

namespace {

// A service page on a chosen layer with a chosen tool-bar tab.
template <int Tab>
class TabPage : public TAVRIN::View_AbstractService {
public:
    // The tab is a template argument because the holder constructs the page with the info and the
    // parent alone and could not pass it on.
    TabPage(UIWidgets::ViewInfo& info, QWidget* parent) : TAVRIN::View_AbstractService(info, parent)
    {
        m_serviceTab = Tab;
    }
};

}  // namespace

TEST_F(BridgeFixture, ServicePagesWriteTheToolBarTab)
{
    // The hub keeps the holders beyond this test's body: they are its children.
    ASSERT_EQ(0u, hub.addViewHolder(
                      new UIWidgets::DefaultViewHolder<TabPage<4>>(&hub, "LayerService", "View_ServiceRecorder", true)));
    ASSERT_EQ(0u, hub.addViewHolder(
                      new UIWidgets::DefaultViewHolder<TabPage<2>>(&hub, "LayerLibrary", "View_LibraryPage", true)));
    const QString tab = TAVRIN::View_AbstractService::kToolBarTabAddress;
    // The node must exist first, or the reads below would say nothing about the tab.
    ASSERT_TRUE(hub.getModelValue(tab).isValid());

    ASSERT_EQ(0u, hub.openView("View_ServiceRecorder", none));
    EXPECT_EQ(4u, hub.getModelValue(tab).toUInt32());
    ASSERT_EQ(0u, hub.closeView("LayerService", "View_ServiceRecorder"));
    // Closing a page on the service layer resets the tab from 4 to 0, so the tool bar no longer
    // marks a closed page.
    EXPECT_EQ(0u, hub.getModelValue(tab).toUInt32());

    // A page on the library layer leaves the tab as it is when it closes.
    ASSERT_EQ(0u, hub.openView("View_LibraryPage", none));
    EXPECT_EQ(2u, hub.getModelValue(tab).toUInt32());
    ASSERT_EQ(0u, hub.closeView("LayerLibrary", "View_LibraryPage"));
    EXPECT_EQ(2u, hub.getModelValue(tab).toUInt32());
    QCoreApplication::processEvents();
}

namespace {

// The bridge's system with the product setting that asks for the explorer.
class ExplorerBridgeFixture : public BridgeFixture {
protected:
    // The settings are written and read again before the base set-up, since the hub is initialized
    // there and must already find the explorer switched on.
    void SetUp() override
    {
        tavrintest::writeFile(folder.resources + "/SystemSetting.ini",
                              "[ProductInfo]\nApplicationType = EDITOR\n[Setting]\nSystemDataPath = .\n"
                              "EtherPort = zqnone0\nStoragePath = " +
                                  folder.storage + "\nUserDataPath = " + folder.user + "\nUseMMSExplorer = 1\n");
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        // The product information is a single object for the whole program, so it has to be
        // finalized and initialized again to take in the new file.
        ASSERT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
        ASSERT_TRUE(TAVRIN::TavrinProductInfo::getInstance().useMMSExplorer());
        BridgeFixture::SetUp();
    }
};

}  // namespace

TEST_F(ExplorerBridgeFixture, TheExplorerShowsEveryModelCoreOnceTheTreeIsReady)
{
    UI::MMSExplorer* explorer = hub.mmsExplorer();
    ASSERT_NE(nullptr, explorer);
    ASSERT_TRUE(waitFor([&] { return explorer->isVisible(); }));
    UI::ModelParameterList* models = explorer->modelList();
    // One top-level row for each of the 18 model cores that the hub builds.
    ASSERT_EQ(18, models->topLevelItemCount());
    QStringList names;
    for (int i = 0; i < models->topLevelItemCount(); ++i) {
        names << models->topLevelItem(i)->text(0);
        EXPECT_GT(models->topLevelItem(i)->childCount(), 0) << names.back().toStdString();
    }
    EXPECT_TRUE(names.contains("Mixing"));
    EXPECT_TRUE(names.contains("ConsoleSetup"));
    EXPECT_FALSE(names.contains("Fading"));

    // A node of the real tree watched, edited and stepped; the tree follows.
    UI::MonitoringParameterList* watch = explorer->monitoringList();
    // The core's name and the rest of the path are given apart; together they are the address
    // "/Mixing/InputChannel:4/Fader:0/Level:0" read below.
    ASSERT_EQ(0u, watch->addMonitorItem("Mixing", "InputChannel:4/Fader:0/Level:0"));
    auto* row = dynamic_cast<UI::MonitoringParameterListItem*>(watch->topLevelItem(0));
    ASSERT_NE(nullptr, row);
    // Column 1 holds the value as text. Changing the text alone writes nothing;
    // currentDataChange() carries it into the tree.
    row->setText(1, "-1200");
    EXPECT_EQ(0u, row->currentDataChange());
    EXPECT_EQ(-1200, hub.getModelValue("/Mixing/InputChannel:4/Fader:0/Level:0").toInt32());
    // One step adds 1 to the value in the tree, so -1200 becomes -1199.
    EXPECT_EQ(0u, row->currentDataInc());
    EXPECT_EQ(-1199, hub.getModelValue("/Mixing/InputChannel:4/Fader:0/Level:0").toInt32());
    // The tree has the new value at once, but the row gets it back through a later update, so its
    // text needs a wait.
    ASSERT_TRUE(waitFor([&] { return row->text(1) == "-1199"; }));
    EXPECT_EQ(0u, explorer->refresh());
    models->setCurrentItem(models->topLevelItem(0));
    models->topLevelItem(0)->setExpanded(true);
    // This local name hides the fixture's folder. The picture goes to the directory in the
    // environment variable, or to the current one when that is empty, so it remains after the
    // temporary folders.
    QString folder = QString::fromLocal8Bit(qgetenv("ZQ_SCREENSHOT_DIR"));
    if (folder.isEmpty()) {
        folder = QDir::currentPath();
    }
    EXPECT_TRUE(explorer->grab().save(folder + "/mms_explorer.png"));

    // The tree stopping closes it; the last window deletes it.
    EXPECT_EQ(0u, hub.onChangeMMSStatus(TAVRIN::MMSSTAT_RELEASING));
    // The pointer can still be used here, because stopping the tree hides the window without
    // deleting it.
    EXPECT_FALSE(explorer->isVisible());
}

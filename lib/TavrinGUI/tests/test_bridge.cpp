// The hub with a real system: the "GUIBridge" thread between a running
// device-control thread on the real descriptors and the GUI thread.
#include "HubTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

#include "../../TavrinCore/tests/DeviceControlTestSupport.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "ModelFramework/IModelData.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "TavrinGUI/View_AbstractService.h"
#include "WMSG/WarningManager.h"

using namespace hubtest;

namespace {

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

TMS::AbstractMessage diag(const char* name, unsigned int sequence)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, 0x10000000u);
    (void)message.addData("CommandName", name);
    (void)message.addData("SequenceNo", sequence);
    return message;
}

class BridgeFixture : public HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        bridge.reset(new TAVRIN::TavrinGUIBridgeThread());
        ASSERT_EQ(&hub, bridge->guiSystem());
        ASSERT_EQ(0, control.initialize("DeviceControl", 0, 2, 20000, 20000, 200, 10,
                                        TMS::AbstractMessage::getNullDataMap()));
        ASSERT_EQ(0, bridge->initializeBridge());
        ASSERT_EQ(0, sync.init("Sync", 3));
        ASSERT_EQ(0, diagThread.init("Diag", 3));
        system.children = {&control, bridge.get(), &sync, &diagThread};
        ASSERT_EQ(0, system.initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()));
        ASSERT_EQ(0u, hub.initialize(system, nullptr));
        EXPECT_EQ(0x80000000u, hub.initialize(system, nullptr));
        // The tree becomes ready: the hub builds its cores in the GUI thread.
        QTRY_VERIFY_WITH_TIMEOUT(hub.modelCore(15) != nullptr, 20000);
    }
    void TearDown() override
    {
        hub.onCloseLastWindow();
        bridge.reset();
        HubFixture::TearDown();
    }

    tavrintest::CoreFolder folder;
    tavrintest::DeviceControl control;
    tavrintest::Worker sync;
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
    EXPECT_FALSE(hub.getModelValue("/ConsoleSetup/NoSuch:0").isValid());
    EXPECT_EQ(0x80000000u, hub.setModelValue("/ConsoleSetup/NoSuch:0", JVariant(1u)));

    // A write from another thread reaches an observer through the bridge's
    // event 0 and the 30 ms drain.
    ModelFramework::IModelData* data = nullptr;
    const QByteArray address("/Mixing/InputChannel:0/Fader:0/Level:0");
    ASSERT_EQ(0u, hub.modelDataCollection()->getModelData(data, address.constData(), address.size()));
    ASSERT_NE(nullptr, data);
    Watcher watcher;
    ASSERT_EQ(0u, data->registerObserver(watcher));
    const int before = watcher.calls;
    sync.run([] {
        MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress level(&fields, 0, nullptr, "InputChannel/Fader/Level");
        (void)level.setValue(JVariant(-1000));
    });
    QTRY_VERIFY_WITH_TIMEOUT(watcher.calls > before, 5000);
    EXPECT_EQ(-1000, hub.getModelValue(address).toInt32());
    (void)data->unregisterObserver(watcher);
    (void)data->release();

    // The hub's own write answers with the write's result.
    EXPECT_EQ(0u, hub.setModelValue(address, JVariant(-2000)));
    EXPECT_EQ(0u, hub.setModelValuePrivilege(0, nullptr, "InputChannel/Fader/Level", JVariant(-3000)));
    EXPECT_EQ(-3000, hub.getModelValue(address).toInt32());
    EXPECT_NE(0u, hub.setModelValuePrivilege(0, nullptr, "InputChannel/NoSuch", JVariant(1)));
    EXPECT_NE(0u, hub.setModelValuePrivilege(40, nullptr, "InputChannel/Fader/Level", JVariant(1)));

    // The tree going away releases the cores.
    EXPECT_EQ(0u, hub.onChangeMMSStatus(TAVRIN::MMSSTAT_RELEASING));
    EXPECT_EQ(nullptr, hub.modelCore(0));
    EXPECT_FALSE(hub.getModelValue(kSelectedCh).isValid());
}

TEST_F(BridgeFixture, EventsMessagesAndSystemInformationCrossIntoTheGuiThread)
{
    TMS::AbstractThread* gui = TMS::getThreadByName("GUIBridge");
    ASSERT_NE(nullptr, gui);
    QTest::qWait(100);
    log().clear();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(0, gui->sendEvent(0));
    }
    EXPECT_EQ(0, gui->sendEvent(12));  // dropped by the hub
    QTRY_VERIFY(log().contains("param"));
    QTest::qWait(100);
    EXPECT_EQ(1, log().count("param"));

    TMS::AbstractMessage backup;
    (void)backup.initialize(TMS::MESSAGE_TYPE_USER, 0);
    (void)backup.addData("CommandName", "Re:Backup");
    (void)backup.addData("Target", "System");
    (void)backup.addData("Reason", "FaderCalib");
    ASSERT_EQ(0, backup.sendWithWaiting("GUIBridge"));
    QTRY_VERIFY(log().contains("message Re:Backup"));
    EXPECT_TRUE(hub.messageThreadIsGui);
    EXPECT_STREQ("FaderCalib", hub.lastMessage.data("Reason").toString());

    // "DebugState" 0 -> 1 enables capturing and raises the notice.
    const int calls = hub.systemInfoCalls;
    ASSERT_EQ(0, system.setSysParam("DebugState", 0, JVariant(1u)));
    (void)system.flushSysParam();
    QTRY_VERIFY_WITH_TIMEOUT(hub.isCaptureEnabled(), 5000);
    EXPECT_GT(hub.systemInfoCalls, calls);
    char id[40] = {0};
    (void)WMSG::WarningManager::getInstance()->getPriorMessageId(id, sizeof(id));
    EXPECT_STREQ("WMID_CAPTURE_ENABLED", id);

    // "ProductState" 1 with "RunMode" 1 switches to maintenance.
    log().clear();
    ASSERT_EQ(0, system.setSysParam("RunMode", 0, JVariant(1u)));
    ASSERT_EQ(0, system.setSysParam("ProductState", 0, JVariant(1u)));
    (void)system.flushSysParam();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("mode 2"), 5000);
}

TEST_F(BridgeFixture, ScreenCapturesGoToNewFilesOnTheStorage)
{
    // No medium: nothing is written.
    EXPECT_EQ(0x80000000u, hub.captureCurrentScreen());
    QDir storage(QString::fromStdString(folder.storage));
    EXPECT_TRUE(storage.entryList({"screen_*"}, QDir::Files).isEmpty());

    ASSERT_EQ(0u, hub.setModelValuePrivilege(7, nullptr, "USBStorage/ConnectStatus", JVariant(2)));
    EXPECT_EQ(0u, hub.captureCurrentScreen());
    EXPECT_EQ(0u, hub.captureCurrentScreen());
    const QStringList files = storage.entryList({"screen_*.png"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 2);  // two captures, never one file appended to
    for (const QString& name : files) {
        QImage image;
        EXPECT_TRUE(image.load(storage.filePath(name))) << name.toStdString();
        EXPECT_EQ(QSize(800, 480), image.size());
    }
    char id[40] = {0};
    (void)WMSG::WarningManager::getInstance()->getPriorMessageId(id, sizeof(id));
    EXPECT_STREQ("WMID_SCREEN_CAPTURED", id);

    // A storage path that is no folder reports the failure.
    const std::string moved = folder.storage + ".away";
    ASSERT_EQ(0, rename(folder.storage.c_str(), moved.c_str()));
    tavrintest::writeFile(folder.storage, "not a folder");
    EXPECT_NE(0u, hub.captureCurrentScreen());
    (void)WMSG::WarningManager::getInstance()->getPriorMessageId(id, sizeof(id));
    EXPECT_STREQ("WMID_FILE_WRITE_ERROR", id);
    ASSERT_EQ(0, unlink(folder.storage.c_str()));
    ASSERT_EQ(0, rename(moved.c_str(), folder.storage.c_str()));
}

TEST(CaptureFile, NamesAreNeverReused)
{
    QTemporaryDir dir;
    const QString first = TAVRIN::TavrinGUISystem::captureFilePath(dir.path(), "261217000000");
    EXPECT_EQ(dir.path() + "/screen_261217000000.png", first);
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
    QTRY_VERIFY_WITH_TIMEOUT(!hub.openedViews().empty() && hub.openedViews().back().first == "View_DiagLcd", 5000);
    const auto options = hub.openedViews().back().second;
    EXPECT_EQ(48, options.value("_Diag_CommandId").toInt());
    EXPECT_EQ(7u, options.value("_Diag_SequenceNo").toUInt());

    diagThread.clearMessages();
    const struct {
        const char* name;
        int result;  // -1: no answer
    } cases[] = {{"DIAG_START", 1}, {"RTC", 0}, {"VER_MAIN", -1}, {"ABORT", 1}};
    for (const auto& c : cases) {
        diagThread.clearMessages();
        ASSERT_EQ(0, diag(c.name, 3).sendWithWaiting("GUIBridge"));
        if (c.result < 0) {
            tavrintest::settle(100);
            EXPECT_TRUE(diagThread.messages().empty()) << c.name;
            continue;
        }
        ASSERT_TRUE(tavrintest::waitUntil([&] { return !diagThread.messages().empty(); })) << c.name;
        const TMS::AbstractMessage reply = diagThread.messages().front();
        EXPECT_EQ(0x10000002u, reply.messageId());
        EXPECT_STREQ(c.name, reply.data("CommandName").toString());
        EXPECT_EQ(3u, reply.data("SequenceNo").toUInt32());
        EXPECT_EQ(static_cast<unsigned int>(c.result), reply.data("Result").toUInt32()) << c.name;
    }
}

namespace {

// A service page on a chosen layer with a chosen tool-bar tab.
template <int Tab>
class TabPage : public TAVRIN::View_AbstractService {
public:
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
    ASSERT_TRUE(hub.getModelValue(tab).isValid());

    ASSERT_EQ(0u, hub.openView("View_ServiceRecorder", none));
    EXPECT_EQ(4u, hub.getModelValue(tab).toUInt32());
    ASSERT_EQ(0u, hub.closeView("LayerService", "View_ServiceRecorder"));
    EXPECT_EQ(0u, hub.getModelValue(tab).toUInt32());

    // A page on the library layer leaves the tab as it is when it closes.
    ASSERT_EQ(0u, hub.openView("View_LibraryPage", none));
    EXPECT_EQ(2u, hub.getModelValue(tab).toUInt32());
    ASSERT_EQ(0u, hub.closeView("LayerLibrary", "View_LibraryPage"));
    EXPECT_EQ(2u, hub.getModelValue(tab).toUInt32());
    QCoreApplication::processEvents();
}

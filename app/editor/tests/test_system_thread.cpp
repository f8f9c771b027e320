// The editor's system thread with its real "DeviceControl" child and a
// stand-in "GUIBridge": the children's stages, and the product becoming
// ready once the parameter tree and the GUI both are. Then the whole
// start-up with the real bridge and GUI root: the splash gives way.
#include <QApplication>
#include <QDir>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "TMS/ThreadRepository.h"
#include "dbgc/dbgc_DataLogger.h"
#include "FaderBank/faderbank_ILinkControl.h"
#include "TavrinClientGUI.h"
#include "TavrinClientSystemThread.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "TavrinCore/TavrinDeviceControlThread.h"
#include "TavrinCore/TavrinLibraryListFacade.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinSceneListFacade.h"
#include "TavrinGUI/TavrinDebugConsoleThread.h"
#include "TavrinGUI/TavrinGUIBridgeThread.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"

using TAVRIN::TavrinClientSystemThread;

namespace {

tavrintest::Worker* g_Bridge = nullptr;
// The editor's debug console thread, which sets the data logger up.
TMS::AbstractThread* makeDebugConsole()
{
    return new TAVRIN::TavrinDebugConsoleThread();
}

TMS::AbstractThread* makeBridge()
{
    g_Bridge = new tavrintest::Worker();
    return g_Bridge;
}

// The soft assertions logged since the logger was (re)built.
std::vector<std::string> softAssertions()
{
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    std::vector<std::string> found;
    for (unsigned int i = 0; i < logger.size(DBGC::LOG_CATEGORY_DEVICELOG); ++i) {
        DBGC::LogRecord record;
        if (logger.at(DBGC::LOG_CATEGORY_DEVICELOG, i, record) == 0 && record.m_code == DBGC::LOG_CODE_DBGBRK) {
            found.push_back(record.m_source + ":" + std::to_string(record.m_line));
        }
    }
    return found;
}

} // namespace

TEST(SystemThread, ChildrenAndTheirStages)
{
    const struct {
        const char* name;
        unsigned stage;
        unsigned tick;
    } expected[] = {{"DebugConsole", 1, 100}, {"DeviceControl", 2, 100}, {"GUIBridge", 3, 100}, {"Sync", 4, 100},
                    {"SCPServer", 3, 10}};
    ASSERT_EQ(sizeof expected / sizeof expected[0], size_t(TavrinClientSystemThread::CHILD_NUM));
    for (unsigned i = 0; i < TavrinClientSystemThread::CHILD_NUM; ++i) {
        EXPECT_STREQ(expected[i].name, TavrinClientSystemThread::kChildren[i].name);
        EXPECT_EQ(expected[i].stage, TavrinClientSystemThread::kChildren[i].startOrder);
        EXPECT_EQ(expected[i].tick, TavrinClientSystemThread::kChildren[i].timerTick);
    }
}

TEST(SystemThread, ProductBecomesReadyWhenTreeAndGUIAre)
{
    // The stand-in threads of the other tests use the same names.
    editortest::releaseThreads();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(
        TAVRIN::TavrinProductInfo::getInstance().dataPath(TAVRIN::TavrinProductInfo::DATADIR_ROOT, false))));
    TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_GUI_BRIDGE, &makeBridge);
    TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_DEBUG_CONSOLE, &makeDebugConsole);
    ASSERT_EQ(0u, DBGC::DataLogger::getInstance().initialize(0, 200, 200));
    {
        TavrinClientSystemThread system;
        TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_GUI_BRIDGE, nullptr);
        TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_DEBUG_CONSOLE, nullptr);
        ASSERT_NE(nullptr, g_Bridge);
        // The log rings are made with the system thread's debug console, for
        // the log page.
        EXPECT_EQ(300u, DBGC::DataLogger::getInstance().capacity(DBGC::LOG_CATEGORY_WARNING));
        EXPECT_EQ(1000u, DBGC::DataLogger::getInstance().capacity(DBGC::LOG_CATEGORY_DEVICELOG));
        EXPECT_EQ(nullptr, system.child(TavrinClientSystemThread::CHILD_SYNC));
        // Fader banks follow the links the plug-ins keep.
        std::unique_ptr<FaderBank::ILinkControl> links(FaderBank::createLinkControl());
        EXPECT_NE(nullptr, dynamic_cast<TAVRIN::TavrinMMSLinkControl*>(links.get()));
        ASSERT_EQ(0, system.initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()));
        ASSERT_EQ(0, system.start(TMS::AbstractMessage::getNullDataMap()));
        // The device-control thread builds the parameter tree and reports it.
        ASSERT_TRUE(tavrintest::waitUntil([&] { return editortest::value(*g_Bridge, "MMSState") == 1; }, 60000));
        // With it the two scene banks, for every client; the editor stores
        // on the asking thread.
        for (unsigned int bank = 0; bank < 2; ++bank) {
            MMSFUNC::ISceneList* list = TAVRIN::TavrinSceneListFacade().sceneList(
                static_cast<TAVRIN::TavrinSceneListFacade::SceneListCategory>(bank));
            ASSERT_NE(nullptr, list) << bank;
            EXPECT_EQ(list, TAVRIN::TavrinDeviceControlThread::sceneList(bank));
        }
        MMSFUNC::ISceneList* bankB = TAVRIN::TavrinDeviceControlThread::sceneList(1);
        ASSERT_EQ(0u, bankB->store("B03", "Verse", "", "", 0, 0, nullptr, nullptr));
        EXPECT_TRUE(bankB->find("B03").isValid());
        // The library banks have their presets and filters: a start raises
        // no soft assertion.
        MMSFUNC::ILibraryList* library = TAVRIN::TavrinLibraryListFacade::libraryList(0);
        ASSERT_NE(nullptr, library);
        MMSFUNC::ListItemHandle preset;
        EXPECT_EQ(0u, library->store(&preset, nullptr, "CH", 0, "Kick", "", nullptr, "", 0, 0));
        EXPECT_TRUE(preset.isValid());
        EXPECT_EQ(std::vector<std::string>(), softAssertions());
        tavrintest::settle(100);
        EXPECT_EQ(0u, editortest::value(*g_Bridge, "ProductState"));
        g_Bridge->run([] {
            (void)g_Bridge->setSysParam("GUIState", 0, JVariant(1));
            (void)g_Bridge->flushSysParam();
        });
        EXPECT_TRUE(tavrintest::waitUntil([&] { return editortest::value(*g_Bridge, "ProductState") == 1; }));
    }
    g_Bridge = nullptr;
}

TEST(SystemThread, SplashGivesWayOnceTreeAndBridgeRun)
{
    editortest::releaseThreads();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(
        TAVRIN::TavrinProductInfo::getInstance().dataPath(TAVRIN::TavrinProductInfo::DATADIR_ROOT, false))));
    TAVRIN::TavrinClientGUI gui;
    // Where the bridge looks for the hub.
    gui.setParent(qApp);
    ASSERT_TRUE(editortest::waitFor(
        [&] { return gui.viewLayer(QStringLiteral("LayerLogin")).currentViewName() == "View_OpeningSplash"; }));
    TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_GUI_BRIDGE, &editortest::makeRealBridge);
    {
        TavrinClientSystemThread system;
        TavrinClientSystemThread::setChildMaker(TavrinClientSystemThread::CHILD_GUI_BRIDGE, nullptr);
        ASSERT_EQ(0, system.initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()));
        ASSERT_EQ(0u, gui.initialize(system, &system.logger()));
        EXPECT_EQ(0x80000000u, gui.initialize(system, &system.logger()));
        EXPECT_TRUE(editortest::waitFor(
            [&] {
                return editortest::value(system, "ProductState") == 1 &&
                       gui.viewLayer(QStringLiteral("LayerLogin")).currentViewName().isEmpty();
            },
            60000));
        // The hub built its model cores on the ready tree.
        EXPECT_NE(nullptr, gui.modelCore(0));
        EXPECT_EQ(0u, gui.getModelValue(QStringLiteral("/ConsoleStatus/GUI:0/MainView:0")).toUInt32());
        // What closing the last window does: the GUI lets go of the tree
        // and then ends the threads, without waiting on itself.
        gui.onCloseLastWindow();
        EXPECT_EQ(nullptr, gui.modelCore(0));
    }
    gui.setParent(nullptr);
}

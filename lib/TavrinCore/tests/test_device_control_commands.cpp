// The device-control commands through the thread's message handler: memory
// initialisation and backup replies, scene store and recall on two real
// scene banks, project save and load through the show-file list.
#include "DeviceControlTestSupport.h"

#include "MMSFunc/config/mmsf_SelectedItemLoaderForZQ.h"
#include "MMSFunc/mmsf_ExclusiveFileList.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinCore/TavrinLibraryListFacade.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningMessageTableStatic.h"
#include "platform/DirChangeNotifier.h"
#include "zqtest/FileSizeLimit.h"
#include "zqtest/SteppedClock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace tavrintest;

namespace {

class Commands : public ::testing::Test {
protected:
    unsigned int read(RunningCore& core, unsigned int field, const char* path)
    {
        MMSFUNC::MMSAddress address(&core.control.fieldCollection(), field, nullptr, path);
        JVariant value;
        EXPECT_EQ(0u, address.getValue(value)) << path;
        return value.toUInt32();
    }
    std::string readText(RunningCore& core, unsigned int field, const char* path)
    {
        MMSFUNC::MMSAddress address(&core.control.fieldCollection(), field, nullptr, path);
        JVariant value;
        EXPECT_EQ(0u, address.getValue(value)) << path;
        return value.toString() != nullptr ? value.toString() : "";
    }
    void write(RunningCore& core, unsigned int field, const char* path, unsigned int value)
    {
        MMSFUNC::MMSAddress address(&core.control.fieldCollection(), field, nullptr, path);
        ASSERT_EQ(0u, address.setValue(JVariant(value))) << path;
    }
    // The replies "GUIBridge" received with this command name.
    static std::vector<TMS::AbstractMessage> replies(Worker& worker, const char* name)
    {
        std::vector<TMS::AbstractMessage> found;
        for (const TMS::AbstractMessage& message : worker.messages()) {
            const char* command = message.data("CommandName").toString();
            if (command != nullptr && std::string(command) == name) {
                found.push_back(message);
            }
        }
        return found;
    }
    static std::string text(const TMS::AbstractMessage& message, const char* key)
    {
        const char* value = message.data(key).toString();
        return value != nullptr ? value : "";
    }

    static MMSFUNC::ISceneList* bankA() { return TAVRIN::TavrinDeviceControlThread::sceneList(0); }

    // Two settings a load brings back: one of the Setup, one of the Mixing.
    void setState(RunningCore& core, unsigned int mode, unsigned int faderOn)
    {
        write(core, 3, "MixerConfiguration/Mode", mode);
        write(core, 0, "InputChannel/Fader/On", faderOn);
    }
    std::pair<unsigned int, unsigned int> state(RunningCore& core)
    {
        return std::make_pair(read(core, 3, "MixerConfiguration/Mode"), read(core, 0, "InputChannel/Fader/On"));
    }
    // A show loaded by folder, from the list, or by folder with every item selected.
    enum Way { FOLDER, LIST, SELECTED };
    static const char* wayName(Way way)
    {
        static const char* const kNames[] = {"by folder", "from the list", "selected"};
        return kNames[way];
    }
    void load(RunningCore& core, const char* name, Way way)
    {
        TMS::AbstractMessage message =
            way == LIST ? RunningCore::message({{"CommandName", "LoadProject"}, {"FileName", name}})
                        : RunningCore::message({{"CommandName", "LoadProject"},
                                                {"Path", folder.storage.c_str()},
                                                {"FileName", name}});
        if (way == SELECTED) {
            MMSFUNC::LoadItemSelectorForZQ selector;
            EXPECT_EQ(0u, selector.setSelector(MMSFUNC::LoadItemSelectorForZQ::ITEM_ALL, true));
            EXPECT_EQ(0u, selector.setOverwriteProtectedItems(true));
            EXPECT_EQ(0u, selector.toMessage(message));
        }
        core.command(message);
        core.barrier();
    }
    // Runs `work` on the device-control thread, between its commands.
    static void onThread(RunningCore& core, std::function<void()> work)
    {
        core.control.work = std::move(work);
        TMS::AbstractMessage run;
        ASSERT_EQ(0u, run.initialize(TMS::MESSAGE_TYPE_USER, DeviceControlThread::kRun));
        core.command(run);
        core.barrier();
        core.control.work = nullptr;
    }

    CoreFolder folder;
};

}  // namespace

TEST_F(Commands, InitializeAndBackupReplyWithTheirTargetsAndResults)
{
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    writeFile(folder.user + "/SceneList/BankA/keep.txt", "scene folder");
    write(core, 3, "MixerConfiguration/Mode", 0);

    core.command(RunningCore::message({{"CommandName", "Initialize"}, {"Target", "Everything"}}));
    core.command(RunningCore::message({{"CommandName", "NoSuchCommand"}}));
    core.command(RunningCore::message({{"CommandName", "Backup"}, {"Target", "System"}}));
    ASSERT_TRUE(waitUntil([&] { return replies(core.gui, "Re:Backup").size() == 1; }));
    std::vector<TMS::AbstractMessage> initialized = replies(core.gui, "Re:Initialize");
    ASSERT_EQ(1u, initialized.size());
    EXPECT_EQ("Everything", text(initialized[0], "Target"));
    EXPECT_EQ(0x80000000u, initialized[0].data("Result").toUInt32());
    const TMS::AbstractMessage backup = replies(core.gui, "Re:Backup")[0];
    EXPECT_EQ("System", text(backup, "Target"));
    EXPECT_EQ("", text(backup, "Reason"));
    EXPECT_EQ(0u, backup.data("Result").toUInt32());
    EXPECT_EQ(2u, core.gui.drainedMessages().size());  // nothing for the unknown command
    EXPECT_EQ(0u, read(core, 3, "MixerConfiguration/Mode"));

    // "Current" resets the current memory and leaves the scene folder.
    core.command(RunningCore::message({{"CommandName", "Initialize"}, {"Target", "Current"}}));
    ASSERT_TRUE(waitUntil([&] { return replies(core.gui, "Re:Initialize").size() == 2; }));
    EXPECT_EQ(0u, replies(core.gui, "Re:Initialize")[1].data("Result").toUInt32());
    EXPECT_EQ(1u, read(core, 3, "MixerConfiguration/Mode"));
    EXPECT_TRUE(exists(folder.user + "/SceneList/BankA/keep.txt"));

    core.command(RunningCore::message({{"CommandName", "Initialize"}, {"Target", "All"}}));
    ASSERT_TRUE(waitUntil([&] { return replies(core.gui, "Re:Initialize").size() == 3; }));
    EXPECT_EQ(0u, replies(core.gui, "Re:Initialize")[2].data("Result").toUInt32());
    EXPECT_FALSE(exists(folder.user + "/SceneList/BankA/keep.txt"));
}

TEST_F(Commands, SceneStoreAndRecallRunOnTheThreadWithTheirCounters)
{
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    write(core, 0, "InputChannel/Fader/On", 0);
    const unsigned int recalls = read(core, 17, "Scene/RecallCount");

    core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 0u}, {"Operation", "Store"},
                                       {"Status", "Start"}, {"Number", "A02"}}));
    core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 0u}, {"Operation", "Store"},
                                       {"Status", "Do"}, {"Number", "A01"}, {"Title", "Opening"}}));
    core.barrier();
    ASSERT_NE(nullptr, bankA());
    EXPECT_FALSE(bankA()->find("A02").isValid());
    const MMSFUNC::ListItemHandle stored = bankA()->find("A01");
    ASSERT_TRUE(stored.isValid());
    EXPECT_EQ("A01", readText(core, 3, "Scene/LastScene"));

    write(core, 0, "InputChannel/Fader/On", 1);
    core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 0u}, {"Operation", "Recall"},
                                       {"Status", "Do"}, {"ListIndex", stored.index()},
                                       {"FileName", stored.fileName().c_str()}}));
    core.barrier();
    EXPECT_EQ(0u, read(core, 0, "InputChannel/Fader/On"));
    EXPECT_EQ(recalls + 1, read(core, 17, "Scene/RecallCount"));
    EXPECT_EQ(0u, read(core, 17, "Scene/RecallStatus"));
    EXPECT_EQ(0u, read(core, 3, "Scene/EditFlag"));
    EXPECT_TRUE(waitUntil([&] { return core.control.currentBackup().isDirty(); }));

    // Start and End only tell the observers.
    core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 0u}, {"Operation", "Recall"},
                                       {"Status", "Start"}, {"ListIndex", stored.index()},
                                       {"FileName", stored.fileName().c_str()}}));
    core.barrier();
    EXPECT_EQ(recalls + 1, read(core, 17, "Scene/RecallCount"));

    // A bank that does not exist is ignored.
    core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 5u}, {"Operation", "Store"},
                                       {"Status", "Do"}, {"Number", "A03"}}));
    core.barrier();
    EXPECT_FALSE(bankA()->find("A03").isValid());
}

TEST_F(Commands, EveryRecallOnAConsoleEndsWithItsEndNotice)
{
    folder.writeSettings(folder.user, "FIRMWARE");
    RunningCore core(true);
    ASSERT_EQ(1u, core.mmsState());
    for (const char* number : {"A01", "A02"}) {
        core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 0u}, {"Operation", "Store"},
                                           {"Status", "Do"}, {"Number", number}, {"Title", number}}));
    }
    core.barrier();
    ASSERT_EQ("A02", readText(core, 3, "Scene/LastScene"));

    // A01 while A02 is the last scene, then A01 again: the last scene
    // changes once and stays once; each recall ends with its own notice.
    struct Step {
        const char* number;
        unsigned int factor;
    } steps[] = {{"A01", 7}, {"A01", 9}, {"A02", 11}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.number);
        const MMSFUNC::ListItemHandle handle = bankA()->find(step.number);
        ASSERT_TRUE(handle.isValid());
        core.scp.clearMessages();
        core.sync.clearMessages();
        core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 0u}, {"Operation", "Recall"},
                                           {"Status", "Do"}, {"Factor", step.factor}, {"ListIndex", handle.index()},
                                           {"FileName", handle.fileName().c_str()}}));
        core.barrier();
        ASSERT_TRUE(waitUntil([&] {
            for (const TMS::AbstractMessage& m : core.scp.messages()) {
                if (text(m, "Operation") == "Recall" && text(m, "Status") == "End") {
                    return true;
                }
            }
            return false;
        }));
        core.barrier();
        for (Worker* receiver : {&core.scp, &core.sync}) {
            std::vector<std::string> seen;
            for (const TMS::AbstractMessage& m : receiver->drainedMessages()) {
                if (text(m, "CommandName") == "Scene" && text(m, "Operation") == "Recall") {
                    seen.push_back(text(m, "Status") + " " + text(m, "NumberString") + " " +
                                   std::to_string(m.data("Factor").toUInt32()));
                }
            }
            const std::string tail = std::string(" ") + step.number + " " + std::to_string(step.factor);
            EXPECT_EQ((std::vector<std::string>{"Start" + tail, "End" + tail}), seen) << receiver->getThreadName();
        }
        EXPECT_EQ(step.number, readText(core, 3, "Scene/LastScene"));
    }

    // A change of the last scene that no recall made still reaches the SCP
    // server through the change pass.
    core.scp.clearMessages();
    core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 0u}, {"Operation", "Store"},
                                       {"Status", "Do"}, {"Number", "A03"}, {"Title", "A03"}}));
    ASSERT_TRUE(waitUntil([&] {
        for (const TMS::AbstractMessage& m : core.scp.messages()) {
            if (text(m, "Operation") == "Recall" && text(m, "Status") == "End" && text(m, "NumberString") == "A03") {
                return true;
            }
        }
        return false;
    }));
}

namespace {

// What the device-control thread reported to the GUI's notifier, in order.
struct SaveLoadReport {
    unsigned int type;
    unsigned int current;
    unsigned int total;
    std::string path;
    bool finished;
    unsigned int result;
};
std::mutex g_reportsLock;
std::vector<SaveLoadReport> g_reports;

unsigned int recordReport(unsigned int type, unsigned int current, unsigned int total, const char* path,
                          const char*, bool finished, unsigned int result)
{
    const std::lock_guard<std::mutex> hold(g_reportsLock);
    g_reports.push_back({type, current, total, path != nullptr ? path : "", finished, result});
    return 0;
}

std::vector<SaveLoadReport> takeReports()
{
    const std::lock_guard<std::mutex> hold(g_reportsLock);
    std::vector<SaveLoadReport> taken;
    taken.swap(g_reports);
    return taken;
}

// The end of the last save or load, with no finished report before it.
void expectOneEnd(unsigned int type, const std::string& path, bool fails)
{
    const std::vector<SaveLoadReport> reports = takeReports();
    ASSERT_FALSE(reports.empty()) << path;
    const SaveLoadReport& end = reports.back();
    EXPECT_TRUE(end.finished) << path;
    EXPECT_EQ(type, end.type) << path;
    EXPECT_EQ(path, end.path);
    if (fails) {
        EXPECT_NE(0u, end.result & 0x80000000u) << path;
    } else {
        EXPECT_EQ(0u, end.result) << path;
        EXPECT_EQ(end.total, end.current) << path;
    }
    for (size_t i = 0; i + 1 < reports.size(); ++i) {
        EXPECT_FALSE(reports[i].finished) << path << " report " << i;
    }
}

// Reports the ends to the recorder while it lives.
struct RecordedReports {
    RecordedReports()
    {
        (void)takeReports();
        TAVRIN::TavrinFileListFacade::setSaveLoadStatusNotifier(&recordReport);
    }
    ~RecordedReports() { TAVRIN::TavrinFileListFacade::setSaveLoadStatusNotifier(nullptr); }
};

}  // namespace

// Each save and load also ends with one finished report to the GUI: the
// last progress step with the project file's path, or the error that
// stopped it.
TEST_F(Commands, AProjectIsSavedAndLoadedBetweenDisconnectAndConnect)
{
    RecordedReports recorded;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    write(core, 3, "MixerConfiguration/Mode", 0);
    core.command(RunningCore::message({{"CommandName", "SaveProject"}, {"Path", folder.storage.c_str()},
                                       {"FileNameWithoutExtention", "show"}, {"Comment", "first"},
                                       {"OldFileName", "ignored.zqf"}}));
    core.barrier();
    ASSERT_TRUE(exists(folder.storage + "/show.zqf"));
    expectOneEnd(1, folder.storage + "/show.zqf", false);
    std::vector<TMS::AbstractMessage> saved = replies(core.gui, "Re:SaveProject");
    ASSERT_EQ(1u, saved.size());
    EXPECT_EQ(0u, saved[0].data("Result").toUInt32());
    EXPECT_EQ("show", text(saved[0], "FileNameWithoutExtention"));

    // A save into a folder that does not exist is answered as a failure.
    core.command(RunningCore::message({{"CommandName", "SaveProject"}, {"Path", (folder.storage + "/none").c_str()},
                                       {"FileNameWithoutExtention", "lost"}}));
    core.barrier();
    saved = replies(core.gui, "Re:SaveProject");
    ASSERT_EQ(2u, saved.size());
    EXPECT_NE(0u, saved[1].data("Result").toUInt32() & 0x80000000u);
    expectOneEnd(1, folder.storage + "/none/lost.zqf", true);

    write(core, 3, "MixerConfiguration/Mode", 1);
    core.command(RunningCore::message(
        {{"CommandName", "LoadProject"}, {"Path", folder.storage.c_str()}, {"FileName", "show.zqf"}}));
    core.barrier();
    EXPECT_EQ(0u, read(core, 3, "MixerConfiguration/Mode"));
    expectOneEnd(0, folder.storage + "/show.zqf", false);
    std::vector<std::string> toSync;
    for (const TMS::AbstractMessage& message : core.sync.drainedMessages()) {
        toSync.push_back(text(message, "CommandName"));
    }
    EXPECT_EQ((std::vector<std::string>{"Disconnect", "Connect"}), toSync);

    // A missing file still runs the surrounding steps.
    core.sync.clearMessages();
    core.command(RunningCore::message(
        {{"CommandName", "LoadProject"}, {"Path", folder.storage.c_str()}, {"FileName", "missing.zqf"}}));
    core.barrier();
    EXPECT_EQ(2u, core.sync.drainedMessages().size());
    EXPECT_EQ(0u, read(core, 3, "MixerConfiguration/Mode"));
    expectOneEnd(0, folder.storage + "/missing.zqf", true);
    core.stop();
}


// The load's steps reach "Sync" only after the device-control thread has
// sent them: with "Sync" busy, the barrier has passed while nothing has been
// taken there yet, and a drain through its own queue waits for both.
TEST_F(Commands, TheSyncThreadIsReadOnceItHasHandledTheLoadsSteps)
{
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    core.sync.clearMessages();
    std::promise<void> entered;
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::thread busy([&] {
        core.sync.run([&] {
            entered.set_value();
            open.wait();
        });
    });
    const bool isBusy = entered.get_future().wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    EXPECT_TRUE(isBusy);
    core.command(RunningCore::message(
        {{"CommandName", "LoadProject"}, {"Path", folder.storage.c_str()}, {"FileName", "missing.zqf"}}));
    core.barrier();
    EXPECT_TRUE(core.sync.messages().empty());
    // Let "Sync" go once the drain's marker waits behind the steps.
    const unsigned int queued = core.sync.drainsQueued();
    std::thread opener([&] {
        (void)waitUntil([&] { return core.sync.drainsQueued() > queued; });
        gate.set_value();
    });
    std::vector<std::string> toSync;
    for (const TMS::AbstractMessage& message : core.sync.drainedMessages()) {
        toSync.push_back(text(message, "CommandName"));
    }
    opener.join();
    busy.join();
    EXPECT_EQ((std::vector<std::string>{"Disconnect", "Connect"}), toSync);
    core.stop();
}

// Without the show-file list (gone, as before it is made or after it is
// released) a save ends at once as a failure, with its reply and its end
// report, and a folder change does nothing.
TEST_F(Commands, WithoutTheFileListASaveEndsAsAFailure)
{
    RecordedReports recorded;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    core.control.work = [] { (void)TAVRIN::finalizeFileLists(); };
    TMS::AbstractMessage drop;
    ASSERT_EQ(0u, drop.initialize(TMS::MESSAGE_TYPE_USER, DeviceControlThread::kRun));
    core.command(drop);
    core.barrier();
    ASSERT_EQ(nullptr, TAVRIN::TavrinFileListFacade::fileList());
    (void)takeReports();
    core.command(RunningCore::message({{"CommandName", "ChangeDir"}, {"Path", "/sub"}}));
    core.command(RunningCore::message({{"CommandName", "SaveProject"}, {"FileNameWithoutExtention", "show"},
                                       {"Comment", "nowhere"}}));
    core.barrier();
    const std::vector<TMS::AbstractMessage> saved = replies(core.gui, "Re:SaveProject");
    ASSERT_EQ(1u, saved.size());
    EXPECT_EQ(0x80000000u, saved[0].data("Result").toUInt32() & 0x80000000u);
    EXPECT_EQ("show", text(saved[0], "FileNameWithoutExtention"));
    expectOneEnd(1, "/show.zqf", true);
    EXPECT_FALSE(exists(folder.storage + "/show.zqf"));
    core.stop();
}

// A recall of the scene that already is the last scene changes nothing: it
// leaves nothing behind that swallows the next change of the last scene.
TEST_F(Commands, ARecallThatLeavesTheLastSceneLetsItsNextChangeBeTold)
{
    folder.writeSettings(folder.user, "FIRMWARE");
    RunningCore core(true);
    ASSERT_EQ(1u, core.mmsState());
    core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 0u}, {"Operation", "Store"},
                                       {"Status", "Do"}, {"Number", "A01"}, {"Title", "A01"}}));
    core.barrier();
    ASSERT_EQ("A01", readText(core, 3, "Scene/LastScene"));
    const MMSFUNC::ListItemHandle handle = bankA()->find("A01");
    ASSERT_TRUE(handle.isValid());
    const auto told = [&](const char* status, const char* number) {
        for (const TMS::AbstractMessage& m : core.scp.messages()) {
            if (text(m, "Operation") == "Recall" && text(m, "Status") == status && text(m, "NumberString") == number) {
                return true;
            }
        }
        return false;
    };
    core.scp.clearMessages();
    core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 0u}, {"Operation", "Recall"},
                                       {"Status", "Do"}, {"Factor", 7u}, {"ListIndex", handle.index()},
                                       {"FileName", handle.fileName().c_str()}}));
    ASSERT_TRUE(waitUntil([&] { return told("End", "A01"); }));
    core.barrier();
    ASSERT_EQ("A01", readText(core, 3, "Scene/LastScene"));

    core.scp.clearMessages();
    MMSFUNC::MMSAddress last(&core.control.fieldCollection(), 3, nullptr, "Scene/LastScene");
    ASSERT_EQ(0u, last.setValueStr("B05") & 0x80000000u);
    EXPECT_TRUE(waitUntil([&] { return told("End", "B05"); })) << "the change is told";
}

namespace {

// The file messages of a save or load that a user sees, by id.
const WMSG::WarningMessage kFileRows[] = {
    {"WMID_FILE_SAVE_FINISH", 1, 0, 1, 1000, false, nullptr, "Saving Finished"},
    {"WMID_FILE_SAVE_ABORT", 2, 0, 3, 3000, false, nullptr, "Saving Aborted"},
    {"WMID_FILE_LOAD_FINISH", 1, 0, 1, 3000, false, nullptr, "Loading Finished"},
    {"WMID_FILE_LOAD_ABORT", 2, 0, 3, 3000, false, nullptr, "Loading Aborted"},
    {"WMID_FILE_FORMAT_ERROR", 2, 0, 20, 0, false, nullptr, "Unsupported File Format!"},
    {"WMID_FILE_ACCESS_ERROR", 2, 0, 20, 0, false, nullptr, "Couldn't Access File."},
    {"WMID_FILE_OTHER_ERROR", 2, 0, 20, 0, false, nullptr, "File Error!"},
};

class RaisedMessages : public WMSG::IWarningMessageCallback {
public:
    RaisedMessages()
    {
        EXPECT_EQ(0u, m_Table.initialize("ENG", kFileRows, sizeof(kFileRows) / sizeof(kFileRows[0])));
        EXPECT_EQ(0u, WMSG::WarningManager::getInstance()->initialize(&m_Table));
        EXPECT_EQ(0u, WMSG::WarningManager::getInstance()->registCallback(this));
    }
    ~RaisedMessages() override
    {
        (void)WMSG::WarningManager::getInstance()->unregistCallback(this);
        (void)WMSG::WarningManager::getInstance()->finalize();
    }
    unsigned onSetMessage(const char* id, unsigned, unsigned, const char*) override
    {
        const std::lock_guard<std::mutex> hold(m_Lock);
        m_Ids.push_back(id != nullptr ? id : "");
        return 0;
    }
    std::vector<std::string> take()
    {
        const std::lock_guard<std::mutex> hold(m_Lock);
        std::vector<std::string> taken;
        taken.swap(m_Ids);
        return taken;
    }

private:
    WMSG::WarningMessageTableStatic m_Table;
    std::mutex m_Lock;
    std::vector<std::string> m_Ids;
};

// A list reads its folder again only once the notifier's thread has flagged
// the watch: every change made so far is handed over before the one check.
void checkTheFolders(zqtest::SteppedClock& clock)
{
    PLATFORM::DirChangeNotifier::instance().flush();
    clock.advance(1000);
}

// Saves the state as "show.zqf" in the storage folder and lets the list
// find it; the show's path.
std::string saveTheShow(RunningCore& core, zqtest::SteppedClock& clock, RaisedMessages& raised,
                        const std::string& storage)
{
    core.command(RunningCore::message(
        {{"CommandName", "SaveProject"}, {"Path", storage.c_str()}, {"FileNameWithoutExtention", "show"}}));
    core.barrier();
    const std::string show = storage + "/show.zqf";
    expectOneEnd(1, show, false);
    EXPECT_EQ((std::vector<std::string>{"WMID_FILE_SAVE_FINISH"}), raised.take());
    // The list's next check finds the show.
    checkTheFolders(clock);
    EXPECT_TRUE(waitUntil([] { return TAVRIN::TavrinFileListFacade::fileList()->item("show.zqf").isValid(); }));
    return show;
}

// What lies below a folder, by relative path: the names a load leaves.
std::vector<std::string> namesBelow(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().string().substr(folder.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The disk fills while a show is saved, at every stage of the memory
// backup that goes into it: a save over the show and a new save both end
// with an error message, write nothing and keep the memory backup that was
// there; the show loads whole afterwards, and with room again a save works.
TEST_F(Commands, ASaveOnAFullDiskFailsWithAMessageAndKeepsTheShow)
{
    RecordedReports recorded;
    RaisedMessages raised;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    write(core, 3, "MixerConfiguration/Mode", 0);
    const std::string show = folder.storage + "/show.zqf";
    const auto save = [&](const char* name, bool over) {
        TMS::AbstractMessage message = over ? RunningCore::message({{"CommandName", "SaveProject"},
                                                                    {"FileNameWithoutExtention", name},
                                                                    {"OldFileName", "show.zqf"}})
                                            : RunningCore::message({{"CommandName", "SaveProject"},
                                                                    {"FileNameWithoutExtention", name}});
        core.command(message);
        core.barrier();
        return replies(core.gui, "Re:SaveProject").back().data("Result").toUInt32();
    };
    const auto load = [&](const char* name) {
        core.command(RunningCore::message(
            {{"CommandName", "LoadProject"}, {"Path", folder.storage.c_str()}, {"FileName", name}}));
        core.barrier();
        return read(core, 3, "MixerConfiguration/Mode");
    };
    ASSERT_EQ(0u, save("show", false));
    expectOneEnd(1, show, false);
    EXPECT_EQ((std::vector<std::string>{"WMID_FILE_SAVE_FINISH"}), raised.take());
    std::string saved;
    ASSERT_TRUE(readFile(show, saved));
    const std::string backup = folder.user + "/Current/CurrentBackupFile.bup";
    std::string memory;
    ASSERT_TRUE(readFile(backup, memory));

    write(core, 3, "MixerConfiguration/Mode", 1);
    for (rlim_t room : zqtest::roomsShortOf(memory.size())) {
        SCOPED_TRACE(room);
        for (bool over : {true, false}) {
            SCOPED_TRACE(over ? "over the show" : "a new show");
            std::string now;
            {
                zqtest::FileSizeLimit full(room);
                ASSERT_TRUE(full.ok());
                // Nothing can write it while the disk is full.
                ASSERT_TRUE(readFile(backup, memory));
                EXPECT_NE(0u, save(over ? "show" : "other", over) & 0x80000000u);
                EXPECT_TRUE(readFile(backup, now));
                EXPECT_TRUE(now == memory);
            }
            expectOneEnd(1, folder.storage + (over ? "/show.zqf" : "/other.zqf"), true);
            EXPECT_EQ((std::vector<std::string>{"WMID_FILE_ACCESS_ERROR"}), raised.take());
            EXPECT_TRUE(readFile(show, now));
            EXPECT_TRUE(now == saved);
            EXPECT_FALSE(exists(folder.storage + "/other.zqf"));
        }
    }

    EXPECT_EQ(0u, load("show.zqf"));
    expectOneEnd(0, show, false);

    write(core, 3, "MixerConfiguration/Mode", 1);
    EXPECT_EQ(0u, save("show", true));
    expectOneEnd(1, show, false);
    EXPECT_EQ(0u, save("other", false));
    expectOneEnd(1, folder.storage + "/other.zqf", false);
    write(core, 3, "MixerConfiguration/Mode", 0);
    EXPECT_EQ(1u, load("other.zqf"));
    core.stop();
}

// The disk fills before a load can first write the current memory, at
// every stage of that backup: the load, whole or of selected items, loads
// nothing and ends with one message, and every change since the last
// backup stays in the console, still marked to be written. With room, a
// load that fails keeps the state it started from, and a load works.
TEST_F(Commands, ALoadOnAFullDiskLoadsNothingAndKeepsTheChanges)
{
    zqtest::SteppedClock clock;  // no backup timer writes behind the test's back
    RecordedReports recorded;
    RaisedMessages raised;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    const auto set = [&](unsigned int mode, unsigned int faderOn) { setState(core, mode, faderOn); };
    set(0, 0);
    const std::string show = saveTheShow(core, clock, raised, folder.storage);
    const std::string backup = folder.user + "/Current/CurrentBackupFile.bup";
    std::string memory;
    ASSERT_TRUE(readFile(backup, memory));

    // Changed after the last backup: on a full disk no load may lose it.
    set(1, 1);
    ASSERT_TRUE(waitUntil([&] { return core.control.currentBackup().isDirty(); }));
    for (rlim_t room : zqtest::roomsShortOf(memory.size())) {
        SCOPED_TRACE(room);
        for (Way way : {FOLDER, LIST, SELECTED}) {
            SCOPED_TRACE(wayName(way));
            for (const char* name : {"show.zqf", "missing.zqf"}) {
                SCOPED_TRACE(name);
                std::string now;
                {
                    zqtest::FileSizeLimit full(room);
                    ASSERT_TRUE(full.ok());
                    load(core, name, way);
                    EXPECT_TRUE(readFile(backup, now));
                    EXPECT_TRUE(now == memory);
                }
                EXPECT_EQ(std::make_pair(1u, 1u), state(core));
                EXPECT_TRUE(core.control.currentBackup().isDirty());
                expectOneEnd(0, folder.storage + "/" + name, true);
                EXPECT_EQ((std::vector<std::string>{"WMID_FILE_ACCESS_ERROR"}), raised.take());
            }
        }
    }

    // With room a failed load goes back to nothing older than its start.
    writeFile(folder.storage + "/broken.zqf", "not a show");
    const struct {
        const char* name;
        Way way;
        const char* message;
    } failing[] = {{"missing.zqf", FOLDER, "WMID_FILE_ACCESS_ERROR"},
                   {"broken.zqf", FOLDER, "WMID_FILE_FORMAT_ERROR"},
                   {"broken.zqf", SELECTED, "WMID_FILE_FORMAT_ERROR"}};
    for (const auto& row : failing) {
        SCOPED_TRACE(row.name);
        SCOPED_TRACE(wayName(row.way));
        set(1, 0);
        load(core, row.name, row.way);
        EXPECT_EQ(std::make_pair(1u, 0u), state(core));
        expectOneEnd(0, folder.storage + "/" + row.name, true);
        EXPECT_EQ((std::vector<std::string>{row.message}), raised.take());
    }

    for (Way way : {FOLDER, LIST, SELECTED}) {
        SCOPED_TRACE(wayName(way));
        set(1, 1);
        load(core, "show.zqf", way);
        EXPECT_EQ(std::make_pair(0u, 0u), state(core));
        expectOneEnd(0, show, false);
        EXPECT_EQ((std::vector<std::string>{"WMID_FILE_LOAD_FINISH"}), raised.take());
    }
    core.stop();
}

// The disk takes the memory backups a load writes first but not the files
// of the show (one of them is larger), at several fill levels: every load
// ends with one error and no "finished", puts nothing in place, and the
// console keeps its state, still to be written. With room the load works.
TEST_F(Commands, ALoadOnADiskThatFillsAfterItsBackupEndsWithOneErrorAndKeepsTheState)
{
    zqtest::SteppedClock clock;
    RecordedReports recorded;
    RaisedMessages raised;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    std::string memory;
    ASSERT_TRUE(readFile(folder.user + "/Current/CurrentBackupFile.bup", memory));
    std::string list;
    ASSERT_TRUE(readFile(folder.user + "/CurrentList/CurrentListBackupFile.bup", list));
    const size_t fits = std::max(memory.size(), list.size()) + 4096;
    writeFile(folder.user + "/Current/notes.bin", std::string(4 * fits, 'n'));
    setState(core, 0, 0);
    const std::string show = saveTheShow(core, clock, raised, folder.storage);
    ASSERT_EQ(0, std::remove((folder.user + "/Current/notes.bin").c_str()));
    const std::vector<std::string> before = namesBelow(folder.user);

    setState(core, 1, 1);
    ASSERT_TRUE(waitUntil([&] { return core.control.currentBackup().isDirty(); }));
    unsigned int levels = 0;
    for (rlim_t room : zqtest::roomsShortOf(4 * fits)) {
        if (room < fits) {
            continue;
        }
        ++levels;
        SCOPED_TRACE(room);
        for (Way way : {FOLDER, LIST, SELECTED}) {
            SCOPED_TRACE(wayName(way));
            {
                zqtest::FileSizeLimit full(room);
                ASSERT_TRUE(full.ok());
                load(core, "show.zqf", way);
            }
            EXPECT_EQ(std::make_pair(1u, 1u), state(core));
            expectOneEnd(0, show, true);
            EXPECT_EQ((std::vector<std::string>{"WMID_FILE_ACCESS_ERROR"}), raised.take());
            EXPECT_EQ(before, namesBelow(folder.user));
            // Told as recalled, as after every load: written again at the next tick.
            EXPECT_TRUE(core.control.currentBackup().isDirty());
        }
    }
    EXPECT_GE(levels, 3u);

    load(core, "show.zqf", FOLDER);
    EXPECT_EQ(std::make_pair(0u, 0u), state(core));
    expectOneEnd(0, show, false);
    EXPECT_EQ((std::vector<std::string>{"WMID_FILE_LOAD_FINISH"}), raised.take());
    EXPECT_TRUE(exists(folder.user + "/Current/notes.bin"));
    core.stop();
}

// A whole load whose files cannot all be put in place (a bank's folder
// is a file) has put part of the show into the memories' folders: it ends
// with its error, not "finished", and keeps the console's state, which
// the next backup tick writes back, so that a restart restores it.
TEST_F(Commands, ALoadThatCannotPutItsFilesInPlaceWritesTheConsolesStateBack)
{
    zqtest::SteppedClock clock;
    RecordedReports recorded;
    RaisedMessages raised;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    const std::string bank = folder.user + "/Library/BankA";
    writeFile(bank + "/Kick.zqp", "a preset of the show");
    setState(core, 0, 0);
    const std::string show = saveTheShow(core, clock, raised, folder.storage);
    const std::string backup = folder.user + "/Current/CurrentBackupFile.bup";
    std::string shown;
    ASSERT_TRUE(readFile(backup, shown));

    setState(core, 1, 1);
    ASSERT_TRUE(waitUntil([&] { return core.control.currentBackup().isDirty(); }));
    std::filesystem::remove_all(bank);
    writeFile(bank, "in the way");
    load(core, "show.zqf", FOLDER);
    EXPECT_EQ(std::make_pair(1u, 1u), state(core));
    expectOneEnd(0, show, true);
    EXPECT_EQ((std::vector<std::string>{"WMID_FILE_ACCESS_ERROR"}), raised.take());
    // The show's memory went in before the bank failed.
    std::string now;
    ASSERT_TRUE(readFile(backup, now));
    EXPECT_TRUE(now == shown);
    EXPECT_TRUE(core.control.currentBackup().isDirty());
    EXPECT_TRUE(core.control.currentListBackup().isDirty());

    clock.advance(10000);
    EXPECT_TRUE(waitUntil([&] {
        return !core.control.currentBackup().isDirty() && !core.control.currentListBackup().isDirty();
    }));
    // What a restart reads from the disk now is the console's state.
    setState(core, 0, 1);
    onThread(core, [&] { EXPECT_EQ(0u, core.control.currentBackup().restoreMMS()); });
    EXPECT_EQ(std::make_pair(1u, 1u), state(core));

    std::filesystem::remove(bank);
    load(core, "show.zqf", FOLDER);
    EXPECT_EQ(std::make_pair(0u, 0u), state(core));
    expectOneEnd(0, show, false);
    EXPECT_EQ((std::vector<std::string>{"WMID_FILE_LOAD_FINISH"}), raised.take());
    EXPECT_TRUE(exists(bank + "/Kick.zqp"));
    core.stop();
}

// A load that never reaches a show (no name, a name the list does not
// hold or holds as a folder, no storage at all) ends with the file's
// access error; a selective load that its pre-check refuses for a full
// library bank ends with the pre-check's notice alone.
TEST_F(Commands, ALoadOfNoShowEndsWithItsErrorAndARefusedOneWithItsNotice)
{
    zqtest::SteppedClock clock;
    RecordedReports recorded;
    RaisedMessages raised;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    setState(core, 0, 0);
    const std::string show = saveTheShow(core, clock, raised, folder.storage);
    ASSERT_EQ(0, mkdir((folder.storage + "/Old").c_str(), 0755));
    checkTheFolders(clock);
    ASSERT_TRUE(waitUntil([] { return TAVRIN::TavrinFileListFacade::fileList()->item("Old").isValid(); }));
    setState(core, 1, 1);
    const struct {
        const char* name;
        Way way;
    } none[] = {{"", FOLDER}, {"", LIST}, {"missing.zqf", LIST}, {"Old", LIST}};
    for (const auto& row : none) {
        SCOPED_TRACE(row.name);
        SCOPED_TRACE(wayName(row.way));
        load(core, row.name, row.way);
        EXPECT_EQ(std::make_pair(1u, 1u), state(core));
        expectOneEnd(0, folder.storage + "/" + row.name, true);
        EXPECT_EQ((std::vector<std::string>{"WMID_FILE_ACCESS_ERROR"}), raised.take());
    }

    // Bank B would hold more presets than it may: the load asks the user.
    static std::atomic<unsigned int> notices{0};
    notices = 0;
    MMSFUNC::SelectedItemLoaderForZQ::setPreCheckNotifier([](const MMSFUNC::LoadPreCheckResult&) { ++notices; });
    for (unsigned int i = 0; i <= 1000; ++i) {
        writeFile(folder.user + "/Library/BankB/p" + std::to_string(i) + ".zqp", "x");
    }
    TMS::AbstractMessage selective = RunningCore::message(
        {{"CommandName", "LoadProject"}, {"Path", folder.storage.c_str()}, {"FileName", "show.zqf"}});
    MMSFUNC::LoadItemSelectorForZQ selector;
    EXPECT_EQ(0u, selector.setSelector(MMSFUNC::LoadItemSelectorForZQ::ITEM_LIBRARY_A, true));
    EXPECT_EQ(0u, selector.toMessage(selective));
    core.command(selective);
    core.barrier();
    MMSFUNC::SelectedItemLoaderForZQ::setPreCheckNotifier(nullptr);
    EXPECT_EQ(1u, notices.load());
    EXPECT_EQ(std::make_pair(1u, 1u), state(core));
    for (const SaveLoadReport& report : takeReports()) {
        EXPECT_FALSE(report.finished) << report.path;
        EXPECT_EQ(0u, report.result) << report.path;
    }
    EXPECT_TRUE(raised.take().empty());

    onThread(core, [] { (void)TAVRIN::finalizeFileLists(); });
    ASSERT_EQ(nullptr, TAVRIN::TavrinFileListFacade::fileList());
    (void)takeReports();
    load(core, "show.zqf", LIST);
    expectOneEnd(0, "/show.zqf", true);
    EXPECT_EQ((std::vector<std::string>{"WMID_FILE_ACCESS_ERROR"}), raised.take());
    EXPECT_EQ(std::make_pair(1u, 1u), state(core));
    core.stop();
}

// A scene and a preset stored just before a synchronisation from the
// console, before any folder check has seen their files, go with the rest
// of the banks: the refresh after the clearing does not find them again.
// Nothing but the banks' files is removed.
TEST_F(Commands, ASynchronisationClearsWhatWasStoredJustBeforeIt)
{
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    core.command(RunningCore::message({{"CommandName", "Scene"}, {"Category", 0u}, {"Operation", "Store"},
                                       {"Status", "Do"}, {"Number", "A01"}, {"Title", "Seen"}}));
    core.barrier();
    ASSERT_TRUE(bankA()->find("A01").isValid());
    MMSFUNC::ILibraryList* library = TAVRIN::TavrinLibraryListFacade::libraryList(0);
    ASSERT_NE(nullptr, library);
    const std::string beside = folder.user + "/SceneList/keep.txt";
    writeFile(beside, "beside the banks");

    // The store and the synchronisation in one go on the thread: no folder
    // check can run between them.
    std::string scene;
    std::string preset;
    core.control.work = [&] {
        if (bankA()->store("A02", "Fresh", "", "", 0, 0, nullptr, nullptr) != 0) {
            return;
        }
        scene = bankA()->fileName(bankA()->find("A02"));
        MMSFUNC::ListItemHandle stored;
        if (library->store(&stored, nullptr, "CH", 0, "Fresh", "", nullptr, "", 0, 0) != 0) {
            return;
        }
        preset = library->fileName(stored);
        (void)core.control.onReceiveMessage(RunningCore::message(
            {{"CommandName", "PrepareToSync"}, {"SyncDirection", "ServerToClient"}, {"UnitId", 0u}}));
    };
    TMS::AbstractMessage run;
    ASSERT_EQ(0u, run.initialize(TMS::MESSAGE_TYPE_USER, DeviceControlThread::kRun));
    core.command(run);
    core.barrier();
    ASSERT_FALSE(scene.empty());
    ASSERT_FALSE(preset.empty());
    EXPECT_FALSE(bankA()->find("A01").isValid());
    EXPECT_FALSE(bankA()->find("A02").isValid());
    EXPECT_EQ(0u, library->itemNum());
    EXPECT_FALSE(exists(folder.user + "/SceneList/BankA/" + scene));
    EXPECT_FALSE(exists(folder.user + "/Library/BankA/" + preset));
    EXPECT_TRUE(exists(beside));
    EXPECT_TRUE(exists(folder.user + "/Current/CurrentBackupFile.bup"));
    core.stop();
}

// The "Recall"/"End" notices the SCP server hears on a console when the last
// scene a recall wrote is changed again by another thread before the
// device-control thread's change pass has seen it, and when a recall or a
// recall undo that started does not take place.
#include "DeviceControlTestSupport.h"

#include "MMS/Core/IField.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningMessageTableStatic.h"

#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace tavrintest;

namespace {

const WMSG::WarningMessage kRecalledRows[] = {
    {"WMID_RECALLED_SCENE", 2, 2, 3, 3000, false, nullptr, "Recalled %1"},
    {"WMID_CANNOT_RECALL", 2, 0, 3, 3000, false, nullptr, "Cannot Recall!"},
    {"WMID_CANNOT_RECALLUNDO", 2, 0, 3, 3000, false, nullptr, "Cannot Undo!"},
    {"WMID_UNDORECALLED_SCENE", 2, 0, 3, 3000, false, nullptr, "Undone"},
};

// Runs `onRecalled` on the raising thread when the recalled-scene message is
// raised: after the recall wrote the last scene, before its own notices.
// Keeps the ids of every message raised.
class RecalledHook : public WMSG::IWarningMessageCallback {
public:
    unsigned onSetMessage(const char* id, unsigned, unsigned, const char*) override
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Raised.push_back(id != nullptr ? id : "");
        }
        if (id != nullptr && std::strcmp(id, "WMID_RECALLED_SCENE") == 0 && onRecalled) {
            onRecalled();
        }
        return 0;
    }
    // The ids raised since the last call.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        std::vector<std::string> raised;
        raised.swap(m_Raised);
        return raised;
    }
    std::function<void()> onRecalled;

private:
    std::mutex m_Mutex;
    std::vector<std::string> m_Raised;
};

class RecallEndNotice : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0u, table.initialize("ENG", kRecalledRows, sizeof(kRecalledRows) / sizeof(kRecalledRows[0])));
        ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->initialize(&table));
        ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->registCallback(&hook));
    }
    void TearDown() override
    {
        console.reset();
        (void)WMSG::WarningManager::getInstance()->unregistCallback(&hook);
        (void)WMSG::WarningManager::getInstance()->finalize();
    }

    static std::string text(const TMS::AbstractMessage& message, const char* key)
    {
        const char* value = message.data(key).toString();
        return value != nullptr ? value : "";
    }
    // The scene recall ends the SCP server has taken in so far, as
    // "number factor": a marker sent behind them is seen only after they are.
    static std::vector<std::string> recallEnds(RunningCore& core)
    {
        TMS::AbstractMessage marker = RunningCore::message({{"CommandName", "RecallEndMarker"}});
        EXPECT_EQ(0, marker.sendWithWaiting("SCPServer"));
        std::vector<std::string> ends;
        EXPECT_TRUE(waitUntil(
            [&] {
                ends.clear();
                bool marked = false;
                for (const TMS::AbstractMessage& m : core.scp.messages()) {
                    marked = marked || text(m, "CommandName") == "RecallEndMarker";
                    if (text(m, "CommandName") == "Scene" && text(m, "Operation") == "Recall" &&
                        text(m, "Status") == "End") {
                        ends.push_back(text(m, "NumberString") + " " + std::to_string(m.data("Factor").toUInt32()));
                    }
                }
                return marked;
            },
            60000));
        core.scp.clearMessages();
        return ends;
    }
    static void store(RunningCore& core, const char* number)
    {
        core.command(RunningCore::message({{"CommandName", "Scene"},
                                           {"Category", 0u},
                                           {"Operation", "Store"},
                                           {"Status", "Do"},
                                           {"Number", number},
                                           {"Title", number}}));
    }
    // A01 and A02 stored, A02 the last scene, the ends told so far taken:
    // the handle of A01.
    static MMSFUNC::ListItemHandle storeA01AndA02(RunningCore& core)
    {
        store(core, "A01");
        store(core, "A02");
        core.barrier();
        (void)recallEnds(core);
        return TAVRIN::TavrinDeviceControlThread::sceneList(0)->find("A01");
    }
    static void recall(RunningCore& core, const MMSFUNC::ListItemHandle& handle, unsigned int factor)
    {
        core.command(RunningCore::message({{"CommandName", "Scene"},
                                           {"Category", 0u},
                                           {"Operation", "Recall"},
                                           {"Status", "Do"},
                                           {"Factor", factor},
                                           {"ListIndex", handle.index()},
                                           {"FileName", handle.fileName().c_str()}}));
    }

    static TMS::AbstractMessage undoMessage(unsigned int factor)
    {
        return RunningCore::message({{"CommandName", "Scene"},
                                     {"Category", 0u},
                                     {"Operation", "RecallUndo"},
                                     {"Status", "Do"},
                                     {"Factor", factor},
                                     {"SubscribeId", 0u}});
    }
    static JVariant value(MMSFUNC::MMSAddress& address)
    {
        JVariant read;
        EXPECT_EQ(0u, address.getValue(read) & 0x80000000u);
        return read;
    }
    static std::string textValue(MMSFUNC::MMSAddress& address)
    {
        const JVariant read = value(address);
        return read.toString() != nullptr ? read.toString() : "";
    }
    // The scene notices the link thread has taken in, as "operation status
    // number".
    static std::vector<std::string> toSync(RunningCore& core)
    {
        std::vector<std::string> told;
        for (const TMS::AbstractMessage& m : core.sync.drainedMessages()) {
            if (text(m, "CommandName") == "Scene") {
                told.push_back(text(m, "Operation") + " " + text(m, "Status") + " " + text(m, "NumberString"));
            }
        }
        core.sync.clearMessages();
        return told;
    }

    // A console with A01 and A02 stored, A02 the last scene: the handle of
    // A01.
    MMSFUNC::ListItemHandle startConsole()
    {
        folder.writeSettings(folder.user, "FIRMWARE");
        console.reset(new RunningCore(true));
        if (console->mmsState() != 1) {
            ADD_FAILURE() << "the console's tree is not up";
            return MMSFUNC::ListItemHandle();
        }
        return storeA01AndA02(*console);
    }
    // What the end of a recall writes, and a value a scene holds.
    struct Watched {
        explicit Watched(MMSFUNC::FieldCollectionForZQ& fields)
            : last(&fields, 3, nullptr, "Scene/LastScene"), edited(&fields, 3, nullptr, "Scene/EditFlag"),
              count(&fields, 17, nullptr, "Scene/RecallCount"), status(&fields, 17, nullptr, "Scene/RecallStatus"),
              level(&fields, 0, nullptr, "InputChannel/Fader/Level")
        {
        }
        MMSFUNC::MMSAddress last;
        MMSFUNC::MMSAddress edited;
        MMSFUNC::MMSAddress count;
        MMSFUNC::MMSAddress status;
        MMSFUNC::MMSAddress level;
    };

    CoreFolder folder;
    WMSG::WarningMessageTableStatic table;
    RecalledHook hook;
    std::unique_ptr<RunningCore> console;
};

}  // namespace

TEST_F(RecallEndNotice, ALastSceneWrittenOverDuringTheRecallIsStillTold)
{
    const MMSFUNC::ListItemHandle handle = startConsole();
    ASSERT_TRUE(handle.isValid());
    RunningCore& core = *console;

    // Once the recall has written its last scene, another thread writes one
    // of its own; the change pass sees both writes at once.
    unsigned int written = 0x80000000u;
    hook.onRecalled = [&] {
        core.diag.run([&] {
            MMSFUNC::MMSAddress last(&core.control.fieldCollection(), 3, nullptr, "Scene/LastScene");
            written = last.setValueStr("A03");
        });
    };
    recall(core, handle, 7);
    core.barrier();
    hook.onRecalled = nullptr;
    EXPECT_EQ(0u, written & 0x80000000u);
    EXPECT_EQ((std::vector<std::string>{"A01 7", "A03 0"}), recallEnds(core));

    // The next change of the last scene is told once.
    store(core, "A04");
    core.barrier();
    EXPECT_EQ((std::vector<std::string>{"A04 0"}), recallEnds(core));
}

// A scene whose file can no longer be read (damaged since the bank read
// it) is not recalled: nothing the recall's end does takes place. The
// controllers that heard the start hear that the last scene stays.
TEST_F(RecallEndNotice, ARecallThatFailsIsNotAnnouncedAsOne)
{
    const MMSFUNC::ListItemHandle handle = startConsole();
    ASSERT_TRUE(handle.isValid());
    RunningCore& core = *console;
    MMSFUNC::ISceneList* bank = TAVRIN::TavrinDeviceControlThread::sceneList(0);
    Watched watched(core.control.fieldCollection());
    ASSERT_EQ(0u, watched.edited.setValue(JVariant(1u)) & 0x80000000u);
    ASSERT_EQ(0u, watched.level.setValue(JVariant(-2000)) & 0x80000000u);
    const unsigned int recalls = value(watched.count).toUInt32();
    // The bank holds the scene but no longer its data, and the file is no
    // scene now.
    ASSERT_EQ(0u, bank->uncacheCurrentData(handle) & 0x80000000u);
    const std::string file = folder.user + "/SceneList/BankA/" + bank->fileName(handle);
    ASSERT_TRUE(exists(file)) << file;
    writeFile(file, "not a scene");
    core.barrier();
    (void)recallEnds(core);
    (void)hook.take();
    (void)toSync(core);

    recall(core, handle, 7);
    core.barrier();
    EXPECT_EQ((std::vector<std::string>{"WMID_CANNOT_RECALL"}), hook.take());
    EXPECT_EQ("A02", textValue(watched.last));
    EXPECT_EQ(1u, value(watched.edited).toUInt32());
    EXPECT_EQ(recalls, value(watched.count).toUInt32());
    EXPECT_EQ(-2000, value(watched.level).toInt32());
    EXPECT_EQ((std::vector<std::string>{"A02 0"}), recallEnds(core));
    EXPECT_EQ((std::vector<std::string>{"Recall Start A01"}), toSync(core));
}

// The undo of a recall that cannot read the settings it is to replace (a
// scene field being built again) changes nothing and is not announced as a
// recall; the controllers that heard its start hear that the last scene
// stays. Once the field is back, the undo takes place and is announced.
TEST_F(RecallEndNotice, ARecallUndoThatFailsIsNotAnnouncedAsOne)
{
    const MMSFUNC::ListItemHandle handle = startConsole();
    ASSERT_TRUE(handle.isValid());
    RunningCore& core = *console;
    MMSFUNC::FieldCollectionForZQ& fields = core.control.fieldCollection();
    Watched watched(fields);
    const int stored = value(watched.level).toInt32();
    ASSERT_EQ(0u, watched.level.setValue(JVariant(0)) & 0x80000000u);
    recall(core, handle, 7);
    core.barrier();
    ASSERT_EQ(stored, value(watched.level).toInt32());
    ASSERT_EQ("A01", textValue(watched.last));
    // Edited since the recall.
    ASSERT_EQ(0u, watched.edited.setValue(JVariant(1u)) & 0x80000000u);
    ASSERT_EQ(0u, watched.level.setValue(JVariant(-100)) & 0x80000000u);
    core.barrier();
    (void)recallEnds(core);
    (void)hook.take();
    (void)toSync(core);
    const unsigned int recalls = value(watched.count).toUInt32();

    MMS::IField* processing = fields.field(MMSFUNC::FieldCollectionForZQ::FIELD_PROCESSING);
    ASSERT_NE(nullptr, processing);
    core.control.work = [&] {
        (void)processing->startBuild();
        (void)core.control.onReceiveMessage(undoMessage(9));
        (void)processing->finishBuild(0);
    };
    TMS::AbstractMessage run;
    ASSERT_EQ(0u, run.initialize(TMS::MESSAGE_TYPE_USER, DeviceControlThread::kRun));
    core.command(run);
    core.barrier();
    core.control.work = nullptr;
    EXPECT_EQ((std::vector<std::string>{"WMID_CANNOT_RECALLUNDO"}), hook.take());
    EXPECT_EQ("A01", textValue(watched.last));
    EXPECT_EQ(1u, value(watched.edited).toUInt32());
    EXPECT_EQ(recalls, value(watched.count).toUInt32());
    EXPECT_EQ(0u, value(watched.status).toUInt32());
    EXPECT_EQ(-100, value(watched.level).toInt32());
    EXPECT_EQ((std::vector<std::string>{"A01 0"}), recallEnds(core));
    EXPECT_EQ((std::vector<std::string>{"Recall Start A01"}), toSync(core));

    core.command(undoMessage(9));
    core.barrier();
    EXPECT_EQ((std::vector<std::string>{"WMID_RECALLED_SCENE", "WMID_UNDORECALLED_SCENE"}), hook.take());
    EXPECT_EQ(0, value(watched.level).toInt32());
    EXPECT_EQ(0u, value(watched.edited).toUInt32());
    EXPECT_EQ(recalls + 1, value(watched.count).toUInt32());
    EXPECT_EQ((std::vector<std::string>{"A01 9"}), recallEnds(core));
    EXPECT_EQ((std::vector<std::string>{"Recall Start A01", "Recall End A01"}), toSync(core));
}

// A scene removed by another thread while its recall starts is not
// recalled; the list tells no end of it. The controllers that heard the
// start hear that the last scene stays.
TEST_F(RecallEndNotice, ARecallWhoseSceneGoesAsItStartsEndsForTheControllers)
{
    const MMSFUNC::ListItemHandle handle = startConsole();
    ASSERT_TRUE(handle.isValid());
    RunningCore& core = *console;
    MMSFUNC::ISceneList* bank = TAVRIN::TavrinDeviceControlThread::sceneList(0);
    Watched watched(core.control.fieldCollection());
    (void)hook.take();

    core.control.holdRecalls(true);
    recall(core, handle, 7);
    EXPECT_TRUE(waitUntil([&] { return core.control.recallsHeld.load() == 1; }, 60000));
    // The lists' lock is free while the start is told.
    EXPECT_EQ(0u, bank->remove(handle));
    core.control.holdRecalls(false);
    core.barrier();
    EXPECT_EQ((std::vector<std::string>{"WMID_CANNOT_RECALL"}), hook.take());
    EXPECT_EQ("A02", textValue(watched.last));
    EXPECT_EQ((std::vector<std::string>{"A02 0"}), recallEnds(core));
}

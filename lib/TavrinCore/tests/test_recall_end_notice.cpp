// The "Recall"/"End" notices the SCP server hears on a console when the last
// scene a recall wrote is changed again by another thread before the
// device-control thread's change pass has seen it.
#include "DeviceControlTestSupport.h"

#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ListItemHandle.h"
#include "WMSG/WarningManager.h"
#include "WMSG/WarningMessageTableStatic.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace tavrintest;

namespace {

const WMSG::WarningMessage kRecalledRows[] = {
    {"WMID_RECALLED_SCENE", 2, 2, 3, 3000, false, nullptr, "Recalled %1"},
};

// Runs `onRecalled` on the raising thread when the recalled-scene message is
// raised: after the recall wrote the last scene, before its own notices.
class RecalledHook : public WMSG::IWarningMessageCallback {
public:
    unsigned onSetMessage(const char* id, unsigned, unsigned, const char*) override
    {
        if (id != nullptr && std::strcmp(id, "WMID_RECALLED_SCENE") == 0 && onRecalled) {
            onRecalled();
        }
        return 0;
    }
    std::function<void()> onRecalled;
};

class RecallEndNotice : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0u, table.initialize("ENG", kRecalledRows, 1));
        ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->initialize(&table));
        ASSERT_EQ(0u, WMSG::WarningManager::getInstance()->registCallback(&hook));
    }
    void TearDown() override
    {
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

    CoreFolder folder;
    WMSG::WarningMessageTableStatic table;
    RecalledHook hook;
};

}  // namespace

TEST_F(RecallEndNotice, ALastSceneWrittenOverDuringTheRecallIsStillTold)
{
    folder.writeSettings(folder.user, "FIRMWARE");
    RunningCore core(true);
    ASSERT_EQ(1u, core.mmsState());
    store(core, "A01");
    store(core, "A02");
    core.barrier();
    (void)recallEnds(core);
    const MMSFUNC::ListItemHandle handle = TAVRIN::TavrinDeviceControlThread::sceneList(0)->find("A01");
    ASSERT_TRUE(handle.isValid());

    // Once the recall has written its last scene, another thread writes one
    // of its own; the change pass sees both writes at once.
    unsigned int written = 0x80000000u;
    hook.onRecalled = [&] {
        core.diag.run([&] {
            MMSFUNC::MMSAddress last(&core.control.fieldCollection(), 3, nullptr, "Scene/LastScene");
            written = last.setValueStr("A03");
        });
    };
    core.command(RunningCore::message({{"CommandName", "Scene"},
                                       {"Category", 0u},
                                       {"Operation", "Recall"},
                                       {"Status", "Do"},
                                       {"Factor", 7u},
                                       {"ListIndex", handle.index()},
                                       {"FileName", handle.fileName().c_str()}}));
    core.barrier();
    hook.onRecalled = nullptr;
    EXPECT_EQ(0u, written & 0x80000000u);
    EXPECT_EQ((std::vector<std::string>{"A01 7", "A03 0"}), recallEnds(core));

    // The next change of the last scene is told once.
    store(core, "A04");
    core.barrier();
    EXPECT_EQ((std::vector<std::string>{"A04 0"}), recallEnds(core));
}

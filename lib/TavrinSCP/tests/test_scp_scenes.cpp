// SCP snapshots on the console's scene banks, through the real scene lists
// and the device-control thread.
#include "ScpTree.h"

#include "MMSFunc/mmsf_ISceneList.h"
#include "SCPMMS/scpmms_ScpParameter.h"
#include "TavrinCore/TavrinSceneListFacade.h"

#include <gtest/gtest.h>

using namespace scptest;

namespace {

const unsigned int kConsoleSetup = MMSFUNC::FieldCollectionForZQ::FIELD_CONSOLESETUP;

void setLastScene(ScpConsole& console, const char* number, unsigned int editFlag)
{
    ASSERT_EQ(0u, setTree(console, kSetup, "Setup", "Scene/LastScene", {}, text(number)) & 0x80000000u);
    ASSERT_EQ(0u, setTree(console, kSetup, "Setup", "Scene/EditFlag", {}, JVariant(editFlag)) & 0x80000000u);
}

// Stores the current settings as a scene through SCP and waits until every
// session has heard of it.
void store(ScpConsole&, std::vector<Controller*> sessions, const std::string& category, unsigned int index)
{
    const std::string ok = "OK ssupdate_ex " + category + " " + std::to_string(index) + "\n";
    EXPECT_EQ(ok, sessions[0]->ask("ssupdate_ex " + category + " " + std::to_string(index) + "\n"));
    for (Controller* session : sessions) {
        EXPECT_EQ(0u, session->lineStarting("NOTIFY sscurrent_ex " + category + " " + std::to_string(index))
                          .find("NOTIFY sscurrent_ex"));
    }
}

}  // namespace

TEST(ScpScenes, SnapshotsMapOntoTheSceneBanks)
{
    ScpConsole console;
    auto c = console.connect();
    setLastScene(console, "A12", 1);
    EXPECT_EQ("OK ssnum_ex scene_a 100\n", c->ask("ssnum_ex scene_a\n"));
    EXPECT_EQ("OK ssnum_ex scene_b 100\n", c->ask("ssnum_ex scene_b\n"));
    EXPECT_EQ("OK ssnum_ex Scene_a 0\n", c->ask("ssnum_ex Scene_a\n"));
    EXPECT_EQ("OK ssinfo_ex scene_b 7 \"B07\" \"\" \"\" empty\n", c->ask("ssinfo_ex scene_b 7\n"));
    EXPECT_EQ("OK sscurrent_ex scene_a 12 modified\n", c->ask("sscurrent_ex scene_a\n"));
    EXPECT_EQ("ERROR sscurrent_ex InvalidArgument\n", c->ask("sscurrent_ex scene_b\n"));
    EXPECT_EQ("ERROR ssrecall_ex InvalidArgument\n", c->ask("ssrecall_ex scene_a 100\n"));
    EXPECT_EQ("ERROR ssrecall_ex InvalidArgument\n", c->ask("ssrecall_ex scene_a 3\n"));
}

// A store reaches every session; a recall's start reaches all but the
// session that asked, its end everyone.
TEST(ScpScenes, StoreAndRecallReachTheSessions)
{
    ScpConsole console;
    auto s0 = console.connect();
    auto s1 = console.connect();
    auto s2 = console.connect();
    setLastScene(console, "A00", 0);
    store(console, {s0.get(), s1.get(), s2.get()}, "scene_a", 5);
    EXPECT_EQ("OK ssinfo_ex scene_a 5 \"A05\" \"\" \"\" user\n", s0->ask("ssinfo_ex scene_a 5\n"));

    ASSERT_EQ(0u, setTree(console, kMixing, "Mixing", "InputChannel/Fader/Level", {1}, JVariant(-2000)) & 0x80000000u);
    EXPECT_EQ("OK ssrecall_ex scene_a 5\n", s2->ask("ssrecall_ex scene_a 5\n"));
    EXPECT_EQ("NOTIFY ssrecall_ex scene_a 5\n", s0->lineStarting("NOTIFY ssrecall_ex"));
    EXPECT_EQ("NOTIFY ssrecall_ex scene_a 5\n", s1->lineStarting("NOTIFY ssrecall_ex"));
    for (Controller* session : {s0.get(), s1.get(), s2.get()}) {
        EXPECT_EQ(0u, session->lineStarting("NOTIFY sscurrent_ex scene_a 5").find("NOTIFY sscurrent_ex scene_a 5"));
    }
    bool sawOwnStart = false;
    for (const std::string& line : s2->drain()) {
        sawOwnStart |= line.find("NOTIFY ssrecall_ex") == 0;
    }
    EXPECT_FALSE(sawOwnStart);
    // The recall restored the stored level.
    EXPECT_TRUE(waitUntil([&] {
        return treeValue(console, kMixing, "Mixing", "InputChannel/Fader/Level", {1}).toInt32() != -2000;
    }));
}

TEST(ScpScenes, AProtectedSceneIsNotOverwritten)
{
    ScpConsole console;
    auto c = console.connect();
    setLastScene(console, "A00", 0);
    store(console, {c.get()}, "scene_b", 3);
    console.onGui([] {
        MMSFUNC::ISceneList* bank = TAVRIN::TavrinSceneListFacade().sceneList(TAVRIN::TavrinSceneListFacade::SCENE_LIST_BANK_B);
        ASSERT_NE(nullptr, bank);
        // As the scene page protects a scene: the edit's end writes the file,
        // so the folder's late notice of the store reads the flag back in.
        const MMSFUNC::ListItemHandle handle = bank->find("B03");
        EXPECT_EQ(0u, (bank->beginEditPrm(handle) | bank->setInfoPrm(handle, "Info/Protect", nullptr, 0, JVariant(1u), 0) |
                       bank->endEditPrm(handle)) &
                          0x80000000u);
    });
    EXPECT_EQ("ERROR ssupdate_ex ReadOnly\n", c->ask("ssupdate_ex scene_b 3\n"));
}

// A step that finds nothing to recall says so rather than answering done.
TEST(ScpScenes, SceneStepsThatRecallNothingAreReportedAsFailed)
{
    ScpConsole console;
    auto c = console.connect();
    setLastScene(console, "A98", 0);
    EXPECT_EQ("ERROR event InternalError\n", c->ask("event MIXER:Lib/Scene/RecallInc\n"));
    EXPECT_EQ("ERROR event WrongFormat\n", c->ask("event MIXER:Lib/Scene/RecallInc 1\n"));
    setLastScene(console, "A00", 0);
    EXPECT_EQ("ERROR event InternalError\n", c->ask("event MIXER:Lib/Scene/RecallDec\n"));
    EXPECT_EQ("ERROR event UnknownEventID\n", c->ask("event MIXER:Lib/Scene/Nothing\n"));
}

TEST(ScpScenes, ASceneStepRecallsTheNextStoredScene)
{
    ScpConsole console;
    auto c = console.connect();
    setLastScene(console, "A00", 0);
    store(console, {c.get()}, "scene_a", 4);
    setLastScene(console, "A01", 0);
    EXPECT_EQ(0u, c->ask("event mixer:lib/scene/recallinc\n").find("OK event mixer:lib/scene/recallinc"));
    // Factor 0 names no session: the one that asked hears the start too.
    EXPECT_EQ("NOTIFY ssrecall_ex scene_a 4\n", c->lineStarting("NOTIFY ssrecall_ex"));
    EXPECT_TRUE(waitUntil([&] {
        return std::string("A04") == (treeValue(console, kConsoleSetup, "ConsoleSetup", "Scene/SelectedScene", {})
                                          .toString() ?: "");
    }));
}

// A step asked while a slow recall is still under way is not refused: it
// waits its turn on the device-control thread and then recalls the scene
// before the one the first recall brought.
TEST(ScpScenes, ASceneStepDuringASlowRecallRunsAfterIt)
{
    ScpConsole console;
    auto c = console.connect();
    setLastScene(console, "A00", 0);
    store(console, {c.get()}, "scene_a", 2);
    store(console, {c.get()}, "scene_a", 5);
    struct Release {
        ScpConsole& console;
        ~Release() { console.control.holdRecalls(false); }
    } release{console};
    console.control.holdRecalls(true);
    EXPECT_EQ("OK ssrecall_ex scene_a 5\n", c->ask("ssrecall_ex scene_a 5\n"));
    ASSERT_TRUE(waitUntil([&] { return console.control.recallsHeld.load() == 1; }, 60000));
    const std::string reply = c->ask("event mixer:lib/scene/recalldec\n");
    EXPECT_EQ(0u, reply.find("OK event mixer:lib/scene/recalldec")) << reply;
    console.control.holdRecalls(false);
    EXPECT_EQ(0u, c->lineStarting("NOTIFY sscurrent_ex scene_a 5").find("NOTIFY sscurrent_ex scene_a 5"));
    EXPECT_EQ(0u, c->lineStarting("NOTIFY sscurrent_ex scene_a 2").find("NOTIFY sscurrent_ex scene_a 2"));
}

// A loaded project replaced both banks: every session is told to read them.
TEST(ScpScenes, ALoadedProjectIsAnnouncedForBothBanks)
{
    ScpConsole console;
    auto c = console.connect();
    TMS::AbstractMessage save = tavrintest::RunningCore::message(
        {{"CommandName", "SaveProject"}, {"Path", console.folder.storage.c_str()}, {"FileNameWithoutExtention", "show"}});
    ASSERT_EQ(0, save.sendWithWaiting("DeviceControl"));
    ASSERT_TRUE(waitUntil([&] { return tavrintest::exists(console.folder.storage + "/show.zqf"); }));
    TMS::AbstractMessage load = tavrintest::RunningCore::message(
        {{"CommandName", "LoadProject"}, {"Path", console.folder.storage.c_str()}, {"FileName", "show.zqf"}});
    ASSERT_EQ(0, load.sendWithWaiting("DeviceControl"));
    EXPECT_EQ("NOTIFY ssnum_ex scene_a 100\n", c->lineStarting("NOTIFY ssnum_ex"));
    EXPECT_EQ("NOTIFY ssnum_ex scene_b 100\n", c->lineStarting("NOTIFY ssnum_ex"));
}

// Scene messages the thread cannot place send nothing.
TEST(ScpScenes, MalformedSceneMessagesAreIgnored)
{
    ScpConsole console;
    auto c = console.connect();
    for (const char* number : {"C03", "A", ""}) {
        TMS::AbstractMessage message = tavrintest::RunningCore::message(
            {{"CommandName", "Scene"}, {"Operation", "Recall"}, {"Status", "End"}, {"Factor", 0u}, {"NumberString", number}});
        ASSERT_EQ(0, console.scp.sendMessageWithWaiting(message));
    }
    TMS::AbstractMessage other;
    (void)other.initialize(TMS::MESSAGE_TYPE_USER, 7);
    (void)other.addData("CommandName", "Scene");
    (void)other.addData("Operation", "Recall");
    (void)other.addData("Status", "End");
    (void)other.addData("NumberString", "A01");
    ASSERT_EQ(0, console.scp.sendMessageWithWaiting(other));
    for (const std::string& line : c->drain()) {
        EXPECT_EQ(std::string::npos, line.find("NOTIFY ss")) << line;
    }
}

// Without the tree nothing is recalled or stored, and no success is claimed.
TEST(ScpScenes, RecallAndStoreBeforeTheTreeIsUpFail)
{
    SCPMMS::ScpParameterForMMS parameters;
    SCP::ScpString category(16, SCP::scpStringAllocator());
    (void)category.fromAscii("scene_a", 0xFFFFFFFFu);
    EXPECT_EQ(0x80000000u, parameters.recallSnapshot(0, category, 1));
    EXPECT_EQ(0x80000000u, parameters.updateSnapshot(0, category, 1));
    EXPECT_EQ(0u, parameters.getAddressNum());
}

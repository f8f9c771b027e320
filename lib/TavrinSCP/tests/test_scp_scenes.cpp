// SCP snapshots on the console's scene banks, through the real scene lists
// and the device-control thread.
#include "ScpTree.h"

#include "MMSFunc/mmsf_ISceneList.h"
#include "SCPMMS/scpmms_ScpParameter.h"
#include "TavrinCore/TavrinSceneListFacade.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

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

const std::string kFader1 = "MIXER:Current/InCh/Fader/Level 1 0 ";
const std::string kFader2 = "MIXER:Current/InCh/Fader/Level 2 0 ";

// Every line up to and with the first that starts with `prefix`; false
// when it never came.
bool readUntil(Controller& session, const std::string& prefix, std::vector<std::string>& seen)
{
    for (;;) {
        std::string next;
        if (!session.notifications.empty()) {
            next = session.notifications.front();
            session.notifications.erase(session.notifications.begin());
        } else {
            next = session.line();
        }
        if (next.empty()) return false;
        seen.push_back(next);
        if (next.compare(0, prefix.size(), prefix) == 0) return true;
    }
}

// The values of `address` a session was told, in order: its own replies and
// its notifications.
std::vector<int> heard(const std::vector<std::string>& seen, const std::string& address)
{
    std::vector<int> values;
    for (const std::string& line : seen) {
        for (const char* head : {"NOTIFY set ", "OK set "}) {
            const std::string prefix = head + address;
            if (line.compare(0, prefix.size(), prefix) == 0) {
                values.push_back(std::stoi(line.substr(prefix.size())));
            }
        }
    }
    return values;
}

void setFader(ScpConsole& console, unsigned int channel, int level)
{
    ASSERT_EQ(0u, setTree(console, kMixing, "Mixing", "InputChannel/Fader/Level", {channel}, JVariant(level)) &
                      0x80000000u);
}

// A console write on channel 30 after the fader changes to be heard. The
// check that finds it finds the lower channels first, so a session that has
// heard of it has heard of every fader change made before it.
void hearUpToMarker(ScpConsole& console, std::vector<Controller*> sessions, int level,
                    std::vector<std::vector<std::string>>& seen)
{
    setFader(console, 30, level);
    const std::string marker = "NOTIFY set MIXER:Current/InCh/Fader/Level 30 0 " + std::to_string(level) + " ";
    for (size_t i = 0; i < sessions.size(); ++i) {
        EXPECT_TRUE(readUntil(*sessions[i], marker, seen[i])) << "session " << i;
    }
}

// Scene A09 holding the faders of `channels` at -20 dB. The last scene
// becomes A09 first, and the notice of that change is awaited, so that the
// store changes it no more and the notice a session hears next is the store's.
void storeA09(ScpConsole& console, const std::vector<Controller*>& sessions, std::initializer_list<unsigned int> channels)
{
    setLastScene(console, "A09", 0);
    for (Controller* session : sessions) {
        ASSERT_EQ(0u, session->lineStarting("NOTIFY sscurrent_ex scene_a 9").find("NOTIFY sscurrent_ex scene_a 9"));
    }
    for (unsigned int channel : channels) {
        setFader(console, channel, -2000);
    }
    store(console, sessions, "scene_a", 9);
}

// A console and three controllers on it.
struct ThreeSessions {
    ScpConsole console;
    std::unique_ptr<Controller> s0 = console.connect();
    std::unique_ptr<Controller> s1 = console.connect();
    std::unique_ptr<Controller> s2 = console.connect();
    const std::vector<Controller*> sessions{s0.get(), s1.get(), s2.get()};
};

MMSFUNC::ISceneList* bankA()
{
    return TAVRIN::TavrinSceneListFacade().sceneList(TAVRIN::TavrinSceneListFacade::SCENE_LIST_BANK_A);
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

// Whoever hears that a store or a recall has ended reads the scene it left
// as the current one, unmodified.
TEST(ScpScenes, TheEndOfAStoreOrARecallIsHeardWithTheSceneItLeft)
{
    ScpConsole console;
    auto s0 = console.connect();
    auto s1 = console.connect();
    const auto current = [&] {
        const JVariant last = treeValue(console, kSetup, "Setup", "Scene/LastScene", {});
        return std::make_pair(std::string(last.toString() != nullptr ? last.toString() : ""),
                              treeValue(console, kSetup, "Setup", "Scene/EditFlag", {}).toUInt32());
    };
    setLastScene(console, "A03", 1);
    for (Controller* session : {s0.get(), s1.get()}) {
        EXPECT_EQ(0u, session->lineStarting("NOTIFY sscurrent_ex scene_a 3").find("NOTIFY sscurrent_ex"));
    }
    EXPECT_EQ("OK ssupdate_ex scene_a 4\n", s0->ask("ssupdate_ex scene_a 4\n"));
    for (Controller* session : {s0.get(), s1.get()}) {
        EXPECT_EQ("NOTIFY sscurrent_ex scene_a 4 unmodified\n", session->lineStarting("NOTIFY sscurrent_ex scene_a 4"));
    }
    EXPECT_EQ(std::make_pair(std::string("A04"), 0u), current());

    ASSERT_EQ(0u, setTree(console, kSetup, "Setup", "Scene/EditFlag", {}, JVariant(1u)) & 0x80000000u);
    EXPECT_EQ("OK ssrecall_ex scene_a 4\n", s1->ask("ssrecall_ex scene_a 4\n"));
    // The store's own change of the last scene may still be told before
    // the recall starts.
    EXPECT_EQ("NOTIFY ssrecall_ex scene_a 4\n", s0->lineStarting("NOTIFY ssrecall_ex"));
    EXPECT_EQ("NOTIFY sscurrent_ex scene_a 4 unmodified\n", s0->lineStarting("NOTIFY sscurrent_ex scene_a 4"));
    EXPECT_EQ(std::make_pair(std::string("A04"), 0u), current());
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

// A recall, whoever asks for it, tells each session every value it
// changed, once; a recall asked over SCP leaves out the session that asked.
TEST(ScpScenes, ARecallTellsTheSessionsTheValuesItChanged)
{
    ThreeSessions three;
    ScpConsole& console = three.console;
    const std::vector<Controller*>& sessions = three.sessions;
    storeA09(console, sessions, {1});

    struct Route {
        const char* name;
        std::function<void()> recall;
        bool askerTold;
    };
    const Route routes[] = {
        {"ssrecall_ex", [&] { EXPECT_EQ("OK ssrecall_ex scene_a 9\n", three.s0->ask("ssrecall_ex scene_a 9\n")); }, false},
        // A step recalls as the console does: nobody is left out.
        {"scene step over SCP",
         [&] {
             setLastScene(console, "A08", 0);
             EXPECT_EQ(0u, three.s0->ask("event mixer:lib/scene/recallinc\n").find("OK event"));
         },
         true},
        // The scene page and the panel's user keys recall through the GUI's
        // scene list.
        {"GUI scene list",
         [&] {
             console.onGui([] {
                 MMSFUNC::ISceneList* bank = bankA();
                 ASSERT_NE(nullptr, bank);
                 EXPECT_EQ(0u, bank->recall(bank->find("A09"), 0, nullptr, nullptr) & 0x80000000u);
             });
         },
         true},
    };
    int marker = -1000;
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        setFader(console, 1, -3500);
        // A check still due for the store's write may already send -3500,
        // and the write's own check sends it again: heard up to a marker.
        std::vector<std::vector<std::string>> seen(sessions.size());
        hearUpToMarker(console, sessions, marker -= 100, seen);
        for (size_t i = 0; i < sessions.size(); ++i) {
            const std::vector<int> before = heard(seen[i], kFader1);
            ASSERT_FALSE(before.empty()) << "session " << i;
            ASSERT_EQ(-3500, before.back()) << "session " << i;
            seen[i].clear();
        }
        route.recall();
        ASSERT_TRUE(waitUntil(
            [&] { return treeValue(console, kMixing, "Mixing", "InputChannel/Fader/Level", {1}).toInt32() == -2000; },
            60000));
        // Told without any later write.
        for (size_t i = route.askerTold ? 0 : 1; i < sessions.size(); ++i) {
            ASSERT_TRUE(!heard(seen[i], kFader1).empty() ||
                        readUntil(*sessions[i], "NOTIFY set " + kFader1 + "-2000 ", seen[i]))
                << "session " << i;
        }
        hearUpToMarker(console, sessions, marker -= 100, seen);
        for (size_t i = 0; i < sessions.size(); ++i) {
            const bool told = i != 0 || route.askerTold;
            EXPECT_EQ(told ? std::vector<int>{-2000} : std::vector<int>{}, heard(seen[i], kFader1)) << "session " << i;
        }
    }
}

// Sets made while a recall runs: whichever write stays, every session ends
// up knowing it.
TEST(ScpScenes, SetsRacingARecallLeaveEverySessionKnowingTheValueThatStayed)
{
    ThreeSessions three;
    ScpConsole& console = three.console;
    const std::vector<Controller*>& sessions = three.sessions;
    storeA09(console, sessions, {1, 2});
    std::vector<std::vector<std::string>> seen(sessions.size());
    for (size_t i = 0; i < sessions.size(); ++i) {
        (void)sessions[i]->drain();
    }

    struct Release {
        ScpConsole& console;
        ~Release() { console.control.holdRecalls(false); }
    } release{console};
    // A set and its reply, in the order the session hears them.
    const auto set = [&](size_t i, const std::string& address, int level) {
        ASSERT_TRUE(sessions[i]->send("set " + address + std::to_string(level) + "\n"));
        ASSERT_TRUE(readUntil(*sessions[i], "OK set " + address, seen[i]));
    };
    console.control.holdRecalls(true);
    console.onGui([] { EXPECT_EQ(0u, bankA()->recall(bankA()->find("A09"), 0, nullptr, nullptr) & 0x80000000u); });
    ASSERT_TRUE(waitUntil([&] { return console.control.recallsHeld.load() == 1; }, 60000));
    // Before the scene's data is written, and heard by the others: the
    // recall overwrites it.
    set(1, kFader1, -3000);
    for (size_t i : {0u, 2u}) {
        ASSERT_TRUE(readUntil(*sessions[i], "NOTIFY set " + kFader1 + "-3000 ", seen[i])) << "session " << i;
    }
    console.control.holdRecalls(false);
    // While it is written and after it has ended.
    for (int level = -2990; level <= -2900; level += 10) {
        set(2, kFader2, level);
    }
    // One import writes both faders.
    ASSERT_TRUE(waitUntil(
        [&] { return treeValue(console, kMixing, "Mixing", "InputChannel/Fader/Level", {1}).toInt32() == -2000; },
        60000));
    hearUpToMarker(console, sessions, -1000, seen);
    const int stayed1 = -2000;
    const int stayed2 = treeValue(console, kMixing, "Mixing", "InputChannel/Fader/Level", {2}).toInt32();
    for (size_t i = 0; i < sessions.size(); ++i) {
        for (const auto& fader : {std::make_pair(kFader1, stayed1), std::make_pair(kFader2, stayed2)}) {
            const std::vector<int> values = heard(seen[i], fader.first);
            ASSERT_FALSE(values.empty()) << "session " << i << " " << fader.first;
            EXPECT_EQ(fader.second, values.back()) << "session " << i << " " << fader.first;
        }
    }
}

namespace {

// One SCP value: its address, x and y.
using ScpValue = std::tuple<std::string, unsigned int, unsigned int>;

// Input values a scene holds, with their SCP addresses; the sends go to
// the first eight mixes, whose SCP y is the mix.
struct InputValue {
    const char* path;
    const char* scp;
    unsigned int mixes;
};
const InputValue kInputValues[] = {
    {"InputChannel/Fader/Level", "MIXER:Current/InCh/Fader/Level", 1},
    {"InputChannel/ToMix/Level", "MIXER:Current/InCh/ToMix/Level", 8},
    {"InputChannel/ToMix/Pan", "MIXER:Current/InCh/ToMix/Pan", 8},
};

void forEachInputValue(ScpConsole& console, unsigned int channels,
                       const std::function<void(MMSFUNC::MMSAddress&, const ScpValue&)>& work)
{
    console.onGui([&] {
        MMSFUNC::FieldCollectionForZQ fields;
        for (const InputValue& kind : kInputValues) {
            for (unsigned int channel = 0; channel < channels; ++channel) {
                for (unsigned int mix = 0; mix < kind.mixes; ++mix) {
                    MMSFUNC::MMSAddress address(&fields, kMixing, "Mixing", kind.path);
                    unsigned int indices[5] = {channel, mix, 0, 0, 0};
                    (void)address.setChVector(indices, 5);
                    work(address, ScpValue(kind.scp, channel, mix));
                }
            }
        }
    });
}

std::map<ScpValue, int> inputValues(ScpConsole& console, unsigned int channels)
{
    std::map<ScpValue, int> values;
    forEachInputValue(console, channels, [&](MMSFUNC::MMSAddress& address, const ScpValue& key) {
        JVariant value;
        EXPECT_EQ(0u, address.getValue(value) & 0x80000000u);
        values[key] = value.toInt32();
    });
    return values;
}

void setInputValues(ScpConsole& console, unsigned int channels, const std::map<ScpValue, int>& values)
{
    forEachInputValue(console, channels, [&](MMSFUNC::MMSAddress& address, const ScpValue& key) {
        EXPECT_EQ(0u, address.setValue(JVariant(values.at(key)), 0, 1, 0, 0) & 0x80000000u);
    });
}

// A "NOTIFY set" line's value and where it is.
bool parseSet(const std::string& line, ScpValue& key, int& value)
{
    std::istringstream words(line);
    std::string notify, set, address;
    unsigned int x = 0, y = 0;
    if (!(words >> notify >> set >> address >> x >> y >> value) || notify != "NOTIFY" || set != "set") return false;
    key = ScpValue(address, x, y);
    return true;
}

// Reads notifications until the session has heard every value of `wanted`
// with that value; what it heard of them goes into `heard`, in order.
bool hearAll(Controller& session, const std::map<ScpValue, int>& wanted, std::map<ScpValue, std::vector<int>>& heard)
{
    size_t missing = wanted.size();
    while (missing > 0) {
        const std::string next = session.line();
        if (next.empty()) return false;
        ScpValue key;
        int value = 0;
        if (!parseSet(next, key, value)) continue;
        const auto it = wanted.find(key);
        if (it == wanted.end()) continue;
        std::vector<int>& values = heard[key];
        const bool had = !values.empty() && values.back() == it->second;
        values.push_back(value);
        const bool has = value == it->second;
        missing += (had && !has) ? 1 : 0;
        missing -= (!had && has) ? 1 : 0;
    }
    return true;
}

}  // namespace

// A recall that changes more values than a session's send buffer holds:
// every session but the one that asked stays connected and hears each
// changed value once, with the scene's value.
TEST(ScpScenes, ARecallChangingMoreThanASendBufferHoldsTellsEachValueOnce)
{
    ThreeSessions three;
    ScpConsole& console = three.console;
    const std::vector<Controller*>& sessions = three.sessions;
    storeA09(console, sessions, {});
    // As many input channels as the parameter set serves.
    unsigned int channels = 0;
    while (channels < 256 &&
           three.s0->ask("get MIXER:Current/InCh/Fader/Level " + std::to_string(channels) + " 0\n").find("OK") == 0) {
        ++channels;
    }
    const std::map<ScpValue, int> scene = inputValues(console, channels);
    ASSERT_GT(scene.size(), 600u) << "far more than a send buffer's 15000 bytes of notifications";
    std::map<ScpValue, int> changed;
    int step = 0;
    for (const auto& value : scene) {
        const bool pan = std::get<0>(value.first) == "MIXER:Current/InCh/ToMix/Pan";
        changed[value.first] = pan ? (value.second < 0 ? value.second + 10 : value.second - 10)
                                   : -3000 - 10 * (step++ % 300);
        if (changed[value.first] == value.second) changed[value.first] -= 10;
    }
    setInputValues(console, channels, changed);
    for (size_t i = 0; i < sessions.size(); ++i) {
        std::map<ScpValue, std::vector<int>> before;
        ASSERT_TRUE(hearAll(*sessions[i], changed, before)) << "session " << i;
    }
    EXPECT_EQ("OK ssrecall_ex scene_a 9\n", three.s0->ask("ssrecall_ex scene_a 9\n"));
    std::vector<std::map<ScpValue, std::vector<int>>> heard(sessions.size());
    for (size_t i = 1; i < sessions.size(); ++i) {
        ASSERT_TRUE(hearAll(*sessions[i], scene, heard[i])) << "session " << i;
    }
    // A later console write: whatever was still to come has come before it.
    ASSERT_EQ(0u, setTree(console, kMixing, "Mixing", "Mix/Fader/Level", {0}, JVariant(-1000)) & 0x80000000u);
    for (size_t i = 0; i < sessions.size(); ++i) {
        std::vector<std::string> seen;
        ASSERT_TRUE(readUntil(*sessions[i], "NOTIFY set MIXER:Current/Mix/Fader/Level 0 0 -1000 ", seen))
            << "session " << i;
        for (const std::string& line : seen) {
            ScpValue key;
            int value = 0;
            if (parseSet(line, key, value) && scene.count(key) != 0) {
                heard[i][key].push_back(value);
            }
        }
        EXPECT_FALSE(sessions[i]->closed) << "session " << i;
    }
    EXPECT_TRUE(heard[0].empty()) << "the session that asked";
    for (size_t i = 1; i < sessions.size(); ++i) {
        for (const auto& level : scene) {
            EXPECT_EQ(std::vector<int>{level.second}, heard[i][level.first])
                << "session " << i << " " << std::get<0>(level.first) << " " << std::get<1>(level.first) << " "
                << std::get<2>(level.first);
        }
    }
}

// The editor's sync thread against the test console, end to end: the test
// program runs itself as the editor (10.77.0.1 on "va") in a user and
// network namespace, the console peer runs in a second network namespace
// (10.77.0.2 on "vb"), the two joined by a veth pair. Nothing leaves the
// namespaces.
#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "OnlineEditor.h"
#include "OnlinePair.h"
#include "vsock/vsock.h"
#include "TMS/ThreadRepository.h"
#include "TavrinClientSyncThread.h"
#include "TavrinClientSystemThread.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinDeviceControlThread.h"
#include "TavrinCore/TavrinFacadeCollection.h"
#include "TavrinCore/TavrinMeterPool.h"
#include "TavrinJSDP/TavrinJSDPListener.h"
#include "TavrinCore/TavrinMMSConfig.h"
#include "TavrinTestThreads.h"
#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "devctrl/devctrl_IFacade.h"
#include "oswrap/oswrap.h"

namespace {

using namespace onlinepair;

// A parameter of the editor's tree as text (numbers in decimal).
std::string editorValue(unsigned int field, const char* address, unsigned int level, unsigned int channel)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress at(&fields, field, nullptr, address);
    (void)at.setCh(level, channel);
    JVariant value;
    if (at.getValue(value) != 0) {
        return "error";
    }
    const char* text = value.toString();
    return text != nullptr ? std::string(text) : std::to_string(value.toInt32());
}

bool setEditorValue(unsigned int field, const char* address, unsigned int level, unsigned int channel, int value)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress at(&fields, field, nullptr, address);
    (void)at.setCh(level, channel);
    return at.setValue(JVariant(value)) == 0;
}

bool setEditorText(unsigned int field, const char* address, unsigned int level, unsigned int channel,
                   const char* text)
{
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress at(&fields, field, nullptr, address);
    (void)at.setCh(level, channel);
    return at.setValueStr(text) == 0;
}

// The 1 ms count of a loaded machine as the sync thread sees it: each of
// its reads lies at least 1 ms after every read before, as if the thread
// had been preempted before each one. The count is one for all threads and
// never goes back; apart from that it is the real one.
class PreemptedSyncClock {
public:
    PreemptedSyncClock()
    {
        State& s = state();
        unsigned int start = 0;
        (void)oswrap_Get1msCount(&start);
        s.base = start;
        s.begun = std::chrono::steady_clock::now();
        s.last.store(start);
        s.sync.store(start);
        (void)oswrap_SetTimeCallback(&PreemptedSyncClock::read, nullptr);
    }
    ~PreemptedSyncClock() { (void)oswrap_SetTimeCallback(nullptr, nullptr); }
    PreemptedSyncClock(const PreemptedSyncClock&) = delete;
    PreemptedSyncClock& operator=(const PreemptedSyncClock&) = delete;

    // The count the sync thread read last.
    static unsigned int syncCount() { return state().sync.load(); }

private:
    struct State {
        unsigned int base = 0;
        std::chrono::steady_clock::time_point begun;
        std::atomic<unsigned int> last{0};
        std::atomic<unsigned int> sync{0};
    };
    // Threads may still be reading while the clock is removed: it lives
    // for the whole process.
    static State& state()
    {
        static State value;
        return value;
    }
    static unsigned int read(void*)
    {
        State& s = state();
        const auto elapsed = std::chrono::steady_clock::now() - s.begun;
        const unsigned int real =
            s.base + static_cast<unsigned int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
        // The sync thread's task carries its thread's name.
        char name[17] = {};
        (void)prctl(PR_GET_NAME, name);
        const bool sync = std::strcmp(name, "Sync") == 0;
        unsigned int last = s.last.load();
        unsigned int next = 0;
        do {
            const unsigned int floor = sync ? last + 1 : last;
            next = static_cast<int>(real - floor) > 0 ? real : floor;
        } while (!s.last.compare_exchange_weak(last, next));
        if (sync) {
            s.sync.store(next);
        }
        return next;
    }
};

}  // namespace

// ---- the editor's side of each case (run inside the namespaces) ----

TEST(OnlineEditor, DISABLED_ConnectsSynchronisesAndMirrors)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    // The console announces itself on the editor's interface.
    ASSERT_TRUE(Editor::peerReady());
    Editor::toSync("SetInterface", {{"Interface", "va"}});
    std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord> consoles;
    ASSERT_TRUE(waitFor(
        [&] {
            (void)TAVRIN::TavrinJSDPListener::getInstance().getServices(consoles, "_jvqx-zq");
            return consoles.size() == 1;
        }));
    EXPECT_EQ(kConsole, consoles[0].ipAddress);
    EXPECT_EQ("ConsolePeer", consoles[0].hostName);
    EXPECT_TRUE(TAVRIN::TavrinClientSyncThread::isEditedModel(consoles[0].productName.c_str()));
    ASSERT_TRUE(editor.online("c2VjcmV0")) << "EditorState " << editor.editorState();
    // Every configuration that travels is equal on both ends.
    for (unsigned int i = 0; i < TAVRIN::TavrinFacadeCollection::getFacadeNum(); ++i) {
        const TAVRIN::TavrinMMSConfig* config = TAVRIN::getMMSConfig(i);
        if (config->syncMode != 0) {
            EXPECT_TRUE(waitFor([&] { return editor.digest(i) == peer("digest " + std::to_string(i)); }))
                << config->name;
        }
    }
    EXPECT_TRUE(editor.reasons().empty());
    Editor::toSync("Disconnect");
    EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }));
    // The console's password does not outlive the link, nor reach a file.
    EXPECT_EQ("", editorValue(9, "UserAccount/Unit/Password", 0, 0));
    const std::string grep = "grep -rlqs c2VjcmV0 '" + pairFile("editor/data") + "'";
    EXPECT_NE(0, std::system(grep.c_str()));
}

TEST(OnlineEditor, DISABLED_WrongPasswordIsRefused)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(Editor::connect("d3Jvbmc=", "ClientToServer"));
    EXPECT_TRUE(waitFor([&] { return editor.reasons().size() == 1; }));
    EXPECT_EQ(std::vector<std::string>{"WrongPassword"}, editor.reasons());
    // The reason may come before the link has reported its end.
    EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }))
        << editor.editorState();
}

TEST(OnlineEditor, DISABLED_AnotherProtocolVersionIsRefusedWithoutAMessage)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(Editor::connect("c2VjcmV0", "ServerToClient"));
    EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_SYNC_TEMPORARILY; }));
    EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }));
    EXPECT_TRUE(editor.reasons().empty());
}

TEST(OnlineEditor, DISABLED_AnotherEditorTakesPrecedence)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(Editor::connect("d3Jvbmc=", "ServerToClient"));
    EXPECT_TRUE(waitFor([&] { return editor.reasons().size() == 1; }));
    EXPECT_EQ(std::vector<std::string>{"OtherEditorConnected"}, editor.reasons());
}

TEST(OnlineEditor, DISABLED_ChangesScenesAndMetersTravelAndTheLinkIsKeptAlive)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(editor.online("c2VjcmV0"));
    // A fader level from the editor, a channel name from the console.
    ASSERT_TRUE(setEditorValue(0, "InputChannel/Fader/Level", 0, 3, -1250));
    EXPECT_TRUE(waitFor([] { return peer("get 0 InputChannel/Fader/Level 0=3") == "-1250"; }));
    ASSERT_EQ("ok", peer("settext 0 InputChannel/Label/Name Kick 0=5"));
    EXPECT_TRUE(waitFor([] { return editorValue(0, "InputChannel/Label/Name", 0, 5) == "Kick"; }));
    // A name from the editor and a level from the console.
    ASSERT_TRUE(setEditorText(0, "InputChannel/Label/Name", 0, 6, "Snare"));
    EXPECT_TRUE(waitFor([] { return peer("get 0 InputChannel/Label/Name 0=6") == "Snare"; }));
    ASSERT_EQ("ok", peer("set 0 InputChannel/Fader/Level -600 0=7"));
    EXPECT_TRUE(waitFor([] { return editorValue(0, "InputChannel/Fader/Level", 0, 7) == "-600"; }));

    // A scene stored on the console reaches the editor's bank, and the other way round.
    const std::string bankA = pairFile("editor/data/SceneList/BankA");
    const std::string before = listing(bankA);
    ASSERT_EQ("ok", peer("store A05 Verse"));
    EXPECT_TRUE(waitFor([&] { return listing(bankA) != before && listing(bankA) == peer("files 0"); }))
        << listing(bankA) << "--\n" << peer("files 0");
    MMSFUNC::ISceneList* list = TAVRIN::TavrinDeviceControlThread::sceneList(0);
    ASSERT_NE(nullptr, list);
    const std::string withVerse = listing(bankA);
    ASSERT_EQ(0u, list->store("A07", "Chorus", "", "", 0, 0, nullptr, nullptr));
    EXPECT_TRUE(waitFor([&] { return listing(bankA) != withVerse && listing(bankA) == peer("files 0"); }))
        << listing(bankA) << "--\n" << peer("files 0");

    // The console's meters of category 79 land in the meter pool (its
    // category 80 blocks are dropped).
    EXPECT_TRUE(waitFor([] { return TAVRIN::TavrinMeterPool::getInstance().getData(79, 0) == 77; }));

    // With nothing to send the editor still speaks once a second.
    const int seen = std::atoi(peer("keepalives").c_str());
    EXPECT_TRUE(waitFor([&] { return std::atoi(peer("keepalives").c_str()) > seen; }, 5000));
    EXPECT_EQ(TAVRIN::EDITORSTAT_SYNCHRONIZED, editor.editorState());
}

TEST(OnlineEditor, DISABLED_AConsoleWritesNeitherTheLoggedInAccountNorTheAccounts)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    // The editor's user logged in through the login's exempt write.
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress user(&fields, 4, nullptr, "UserAccount/CurrentUserIndex");
    (void)user.ignoreUserLevelRestriction();
    ASSERT_EQ(0u, user.setValue(JVariant(3u)));
    ASSERT_TRUE(editor.online("c2VjcmV0"));
    const std::string password = editorValue(5, "UserAccount/ZQ/Account/Password", 2, 0);

    // The console's account data differ: administrator logged in, its own
    // password. It pushes both roots at the editor as a hostile console
    // would, then changes a fader: once that arrives, the pushes have too.
    ASSERT_EQ("ok", peer("settext 5 UserAccount/ZQ/Account/Password QkFE 2=0"));
    ASSERT_EQ("0", peer("get 4 UserAccount/CurrentUserIndex"));
    ASSERT_EQ("ok", peer("push 4"));
    ASSERT_EQ("ok", peer("push 5"));
    ASSERT_EQ("ok", peer("set 0 InputChannel/Fader/Level -700 0=9"));
    EXPECT_TRUE(waitFor([] { return editorValue(0, "InputChannel/Fader/Level", 0, 9) == "-700"; }));
    EXPECT_EQ("3", editorValue(4, "UserAccount/CurrentUserIndex", 0, 0));
    EXPECT_EQ(password, editorValue(5, "UserAccount/ZQ/Account/Password", 2, 0));
    EXPECT_EQ(TAVRIN::EDITORSTAT_SYNCHRONIZED, editor.editorState());
}

TEST(OnlineEditor, DISABLED_ASilentConsoleIsLeftWithTheShowIntact)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(editor.online("c2VjcmV0"));
    ASSERT_TRUE(setEditorValue(0, "InputChannel/Fader/Level", 0, 2, -300));
    ASSERT_EQ("ok", peer("silent"));
    EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }));
    // The show stays as it was.
    EXPECT_EQ("-300", editorValue(0, "InputChannel/Fader/Level", 0, 2));
}

TEST(OnlineEditor, DISABLED_ADroppedLinkLeavesTheShowConnectsAgainAndANewInterfaceEndsIt)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(editor.online("c2VjcmV0"));
    ASSERT_TRUE(setEditorValue(0, "InputChannel/Fader/Level", 0, 4, -450));
    EXPECT_TRUE(waitFor([] { return peer("get 0 InputChannel/Fader/Level 0=4") == "-450"; }));
    ASSERT_EQ("ok", peer("drop"));
    EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }));
    EXPECT_EQ("-450", editorValue(0, "InputChannel/Fader/Level", 0, 4));
    // The console's seat is free again and the password was kept for this link only.
    ASSERT_TRUE(editor.online("c2VjcmV0", "ClientToServer")) << "EditorState " << editor.editorState();
    // A new interface ends a live link first: offline, and a later "Connect" is taken.
    Editor::toSync("SetInterface", {{"Interface", "va"}});
    EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }));
    // A second "Connect" while the first is under way is refused and keeps
    // the first one's password.
    ASSERT_TRUE(Editor::connect("c2VjcmV0", "ClientToServer"));
    Editor::toSync("Connect", {{"TargetIP", kConsole}, {"Direction", "ClientToServer"}, {"Password", "d3Jvbmc="}});
    EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_SYNCHRONIZED; }, 60000));
    EXPECT_TRUE(editor.reasons().empty());
}

TEST(OnlineEditor, DISABLED_ALinkLostWhileSynchronisingLeavesTheShowAndConnectsAgain)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(setEditorValue(0, "InputChannel/Fader/Level", 0, 9, -700));
    ASSERT_TRUE(Editor::connect("c2VjcmV0", "ClientToServer"));
    ASSERT_TRUE(waitFor([&] { return editor.editorState() >= TAVRIN::EDITORSTAT_SYNC_TEMPORARILY; }));
    ASSERT_EQ("ok", peer("drop"));
    EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }));
    EXPECT_EQ("-700", editorValue(0, "InputChannel/Fader/Level", 0, 9));
    ASSERT_TRUE(editor.online("c2VjcmV0", "ClientToServer"));
    EXPECT_TRUE(waitFor([] { return peer("get 0 InputChannel/Fader/Level 0=9") == "-700"; }));
}

// A user who disconnects and at once connects again is taken, in either
// direction, also by a console too busy to see the end of the first link
// before the second arrives.
TEST(OnlineEditor, DISABLED_AReconnectRightAfterADisconnectIsTaken)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(editor.online("c2VjcmV0", "ClientToServer")) << "EditorState " << editor.editorState();
    for (const char* direction : {"ClientToServer", "ServerToClient"}) {
        ASSERT_EQ("ok", peer("silent"));
        // Bytes of the editor (a keep-alive at the latest) wait unhandled at
        // the console, and the end of the link comes behind them.
        ASSERT_TRUE(waitFor([] { return std::atoi(peer("heard").c_str()) > 0; }));
        Editor::toSync("Disconnect");
        ASSERT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }));
        Editor::toSync("Connect", {{"TargetIP", kConsole}, {"Direction", direction}, {"Password", "c2VjcmV0"}});
        ASSERT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_SYNC_TEMPORARILY; }));
        ASSERT_EQ("ok", peer("speak"));
        EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_SYNCHRONIZED; }, 60000))
            << direction << " EditorState " << editor.editorState();
    }
    EXPECT_TRUE(editor.reasons().empty());
}

// A console that has said nothing yet on a new link is waited for, however
// late the editor's thread gets to each reading of the clock.
TEST(OnlineEditor, DISABLED_ANewLinkIsNotTakenForSilentBeforeTheConsoleSpeaks)
{
    PreemptedSyncClock clock;
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(Editor::peerReady());
    ASSERT_EQ("ok", peer("silent"));
    ASSERT_TRUE(Editor::connect("c2VjcmV0", "ClientToServer"));
    ASSERT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_SYNC_TEMPORARILY; }));
    // The link timer's checks run many times before the console answers.
    const unsigned int since = PreemptedSyncClock::syncCount();
    ASSERT_TRUE(waitFor([&] {
        return PreemptedSyncClock::syncCount() - since >= 20 * TAVRIN::TavrinClientSyncThread::kPeriodMs;
    }));
    ASSERT_EQ("ok", peer("speak"));
    EXPECT_TRUE(waitFor([&] {
        const unsigned int state = editor.editorState();
        return state == TAVRIN::EDITORSTAT_SYNCHRONIZED || state == TAVRIN::EDITORSTAT_OFFLINE;
    }));
    EXPECT_EQ(TAVRIN::EDITORSTAT_SYNCHRONIZED, editor.editorState());
    EXPECT_TRUE(editor.reasons().empty());
}

// ---- the cases ----

TEST(Online, ConnectsSynchronisesAndMirrors)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_ConnectsSynchronisesAndMirrors", "--password c2VjcmV0");
}

TEST(Online, WrongPasswordIsRefused)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_WrongPasswordIsRefused", "--password c2VjcmV0");
}

TEST(Online, AnotherProtocolVersionIsRefusedWithoutAMessage)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_AnotherProtocolVersionIsRefusedWithoutAMessage",
                  "--password c2VjcmV0 --version 1.1");
}

TEST(Online, AnotherEditorTakesPrecedence)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_AnotherEditorTakesPrecedence", "--password c2VjcmV0 --other-editor");
}

TEST(Online, ChangesScenesAndMetersTravelAndTheLinkIsKeptAlive)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_ChangesScenesAndMetersTravelAndTheLinkIsKeptAlive", "--password c2VjcmV0");
}

TEST(Online, AConsoleWritesNeitherTheLoggedInAccountNorTheAccounts)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_AConsoleWritesNeitherTheLoggedInAccountNorTheAccounts", "--password c2VjcmV0");
}

TEST(Online, ASilentConsoleIsLeftWithTheShowIntact)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_ASilentConsoleIsLeftWithTheShowIntact", "--password c2VjcmV0");
}

TEST(Online, ADroppedLinkLeavesTheShowConnectsAgainAndANewInterfaceEndsIt)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_ADroppedLinkLeavesTheShowConnectsAgainAndANewInterfaceEndsIt", "--password c2VjcmV0");
}

TEST(Online, ALinkLostWhileSynchronisingLeavesTheShowAndConnectsAgain)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_ALinkLostWhileSynchronisingLeavesTheShowAndConnectsAgain",
                  "--password c2VjcmV0");
}

TEST(Online, AReconnectRightAfterADisconnectIsTaken)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_AReconnectRightAfterADisconnectIsTaken", "--password c2VjcmV0");
}

TEST(Online, ANewLinkIsNotTakenForSilentBeforeTheConsoleSpeaks)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_ANewLinkIsNotTakenForSilentBeforeTheConsoleSpeaks", "--password c2VjcmV0");
}

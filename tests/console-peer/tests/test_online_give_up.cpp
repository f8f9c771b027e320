// A user who gives up connecting to a console that does not answer and at
// once chooses the console that does: the editor in its namespace, the
// console peer at the other end of the veth pair, and on the console's side
// an address that does not answer (a host behind a filter that drops the
// attempt, or no host at all) with a listener of the test's own that would
// serve it once it comes up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "OnlineEditor.h"
#include "OnlinePair.h"
#include "TMS/ThreadRepository.h"
#include "zqtest/NetNamespace.h"

namespace test_online_give_up {

using namespace onlinepair;

namespace {

const unsigned short kLinkPort = 50368;
const char* const kDropped = "10.77.0.3";
const char* const kNoHost = "10.77.0.4";

// Lines of the sync thread's own log that hold text.
unsigned int syncLogLines(const char* text)
{
    TMS::AbstractThread* sync = TMS::getThreadByName("Sync");
    unsigned int found = 0;
    char line[256];
    for (unsigned int i = 0; sync != nullptr && i < sync->logger().size(); ++i) {
        if (sync->logger().get(i, line, sizeof(line)) == 0 && std::string(line).find(text) != std::string::npos) {
            ++found;
        }
    }
    return found;
}

// The console at old does not answer; the user gives up and at once
// connects to the console that does.
void giveUpAndConnectToTheLiveConsole(const char* old)
{
    TMS::TMSystem threads;
    Editor editor;
    ASSERT_TRUE(editor.ready);
    ASSERT_TRUE(Editor::peerReady());
    const zqtest::NetNamespace editorSide("/proc/thread-self/ns/net");
    const zqtest::NetNamespace consoleSide("/proc/" + std::to_string(std::atoi(readAll(pairFile("pid")).c_str())) +
                                           "/ns/net");
    zqtest::UnansweredAddresses unanswered(editorSide, "va", consoleSide, "vb", kDropped);
    zqtest::TcpListener oldConsole(consoleSide, old, kLinkPort);
    ASSERT_TRUE(unanswered.made && oldConsole.listening());

    Editor::toSync("SetInterface", {{"Interface", "va"}});
    Editor::toSync("Connect", {{"TargetIP", old}, {"Direction", "ServerToClient"}, {"Password", "c2VjcmV0"}});
    ASSERT_TRUE(waitFor([&] {
        return editor.editorState() == TAVRIN::EDITORSTAT_CONNECTING && zqtest::tcpSocketsTo(old, kLinkPort) == 1;
    }));
    Editor::toSync("Disconnect");
    Editor::toSync("Connect", {{"TargetIP", kConsole}, {"Direction", "ServerToClient"}, {"Password", "c2VjcmV0"}});
    ASSERT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_SYNCHRONIZED; }))
        << "EditorState " << editor.editorState();
    EXPECT_EQ(0u, zqtest::tcpSocketsTo(old, kLinkPort));

    // The old address comes up: only a connection made now reaches it.
    EXPECT_TRUE(zqtest::comesUpForNewConnectionsOnly(unanswered, oldConsole, old, kLinkPort));

    // Later on the link: the console hears the editor again. The attempt
    // given up was told its end once, when the user gave up, and nothing
    // since.
    const int heard = std::atoi(peer("keepalives").c_str());
    EXPECT_TRUE(waitFor([&] { return std::atoi(peer("keepalives").c_str()) > heard; }));
    EXPECT_EQ(TAVRIN::EDITORSTAT_SYNCHRONIZED, editor.editorState());
    EXPECT_EQ(1u, syncLogLines("[i] disconnected - UnitId = 0"));
    EXPECT_EQ(0u, syncLogLines("[i] connectFailed"));
    EXPECT_TRUE(editor.reasons().empty());
}

}  // namespace

// ---- the editor's side of each case (run inside the namespaces) ----

TEST(OnlineGiveUpEditor, DISABLED_AConsoleBehindADroppingFilterGivenUpTakesNothingOfTheNextLink)
{
    giveUpAndConnectToTheLiveConsole(kDropped);
}

TEST(OnlineGiveUpEditor, DISABLED_AConsoleWithNoHostGivenUpTakesNothingOfTheNextLink)
{
    giveUpAndConnectToTheLiveConsole(kNoHost);
}

// ---- the cases ----

TEST(OnlineGiveUp, AConsoleBehindADroppingFilterGivenUpTakesNothingOfTheNextLink)
{
    RUN_WITH_PEER("OnlineGiveUpEditor.DISABLED_AConsoleBehindADroppingFilterGivenUpTakesNothingOfTheNextLink",
                  "--password c2VjcmV0");
}

TEST(OnlineGiveUp, AConsoleWithNoHostGivenUpTakesNothingOfTheNextLink)
{
    RUN_WITH_PEER("OnlineGiveUpEditor.DISABLED_AConsoleWithNoHostGivenUpTakesNothingOfTheNextLink",
                  "--password c2VjcmV0");
}

}  // namespace test_online_give_up

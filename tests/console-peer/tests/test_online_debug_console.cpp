// The debug console's sync module against our console peer: a connect typed
// at the console carries no password, and the console refuses it as it
// refuses a wrong one. The debug console is no way around the password.
#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <mutex>
#include <string>

#include "ConsoleWindow.h"
#include "OnlineEditor.h"
#include "OnlinePair.h"
#include "TavrinClientSystemThread.h"
#include "TavrinGUI/TavrinDebugConsoleThread.h"
#include "TavrinJSDP/TavrinJSDPListener.h"
#include "dbgc/config/dbgc_LowIOQtGUI.h"

using namespace onlinepair;

namespace {

TMS::AbstractThread* makeDebugConsole()
{
    return new TAVRIN::TavrinDebugConsoleThread();
}

}  // namespace

TEST(OnlineEditor, DISABLED_DebugConsoleConnectWithoutPasswordIsRefused)
{
    TMS::TMSystem threads;
    TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_DEBUG_CONSOLE,
                                                    &makeDebugConsole);
    Editor editor;
    TAVRIN::TavrinClientSystemThread::setChildMaker(TAVRIN::TavrinClientSystemThread::CHILD_DEBUG_CONSOLE, nullptr);
    ASSERT_TRUE(editor.ready);
    TMS::AbstractThread* console = editor.system->child(TAVRIN::TavrinClientSystemThread::CHILD_DEBUG_CONSOLE);
    ASSERT_NE(nullptr, console);
    consoletest::Window typist(*static_cast<DBGC::DebugConsoleThread*>(console));
    ASSERT_TRUE(Editor::peerReady());
    // "va" is the only interface of the editor's namespace.
    // What a line shows up to a text, found.
    auto typed = [&typist](const char* line, const char* expect) {
        typist.type(line);
        return typist.until(expect).rfind("<missing: ", 0) != 0;
    };
    ASSERT_TRUE(typed("/sync interface\n", "= va\n"));
    ASSERT_TRUE(typed("/sync setinterface 1\n", "Top>"));
    std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord> consoles;
    ASSERT_TRUE(waitFor(
        [&] {
            (void)TAVRIN::TavrinJSDPListener::getInstance().getServices(consoles, "_jvqx-zq");
            return consoles.size() == 1;
        }));
    ASSERT_TRUE(typed("/sync discover\n", "ConsolePeer"));
    // A name in another letter case finds nothing and sends nothing.
    ASSERT_TRUE(typed("/sync connect consolepeer to\n", "Top>"));
    ASSERT_TRUE(typed("/sync connect ConsolePeer sideways\n", "Error: Module=sync"));
    ASSERT_TRUE(typed("/sync connect ConsolePeer to\n", "Top>"));
    EXPECT_TRUE(waitFor([&] { return editor.reasons().size() == 1; }));
    EXPECT_EQ(std::vector<std::string>{"WrongPassword"}, editor.reasons());
    EXPECT_NE(TAVRIN::EDITORSTAT_SYNCHRONIZED, editor.editorState());
    EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }))
        << editor.editorState();
}

TEST(Online, DebugConsoleConnectWithoutPasswordIsRefused)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_DebugConsoleConnectWithoutPasswordIsRefused", "--password c2VjcmV0");
}

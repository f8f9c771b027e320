// The debug console's sync module against our console peer: a connect typed
// at the console carries no password, and the console refuses it as it
// refuses a wrong one. The debug console is no way around the password.
#include <gtest/gtest.h>

#include <QByteArray>

#include <memory>
#include <mutex>
#include <string>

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

// Types into the console's window channel and keeps what it prints. Any
// thread prints until the console is gone, which may be after this object:
// what the slot touches is shared with it.
class Typist {
public:
    explicit Typist(TMS::AbstractThread* thread)
        : m_io(static_cast<DBGC::LowIOQtGUI*>(
              static_cast<DBGC::DebugConsoleThread*>(thread)->getDebugConsoleForQtGUI())),
          m_shown(std::make_shared<Shown>())
    {
        std::shared_ptr<Shown> shown = m_shown;
        m_connection = QObject::connect(m_io, &DBGC::LowIOQtGUI::sendString, [shown](QByteArray data) {
            std::lock_guard<std::mutex> guard(shown->lock);
            shown->text.append(data.constData(), static_cast<size_t>(data.size()));
        });
    }
    ~Typist() { QObject::disconnect(m_connection); }
    bool type(const char* line, const char* expect)
    {
        m_io->onKeyInput(QByteArray(line));
        return waitFor(
            [&] {
                std::lock_guard<std::mutex> guard(m_shown->lock);
                const size_t at = m_shown->text.find(expect);
                if (at == std::string::npos) return false;
                m_shown->text.erase(0, at + std::string(expect).size());
                return true;
            },
            10000);
    }

private:
    struct Shown {
        std::mutex lock;
        std::string text;
    };
    DBGC::LowIOQtGUI* m_io;
    std::shared_ptr<Shown> m_shown;
    QMetaObject::Connection m_connection;
};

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
    Typist typist(console);
    ASSERT_TRUE(Editor::peerReady());
    // "va" is the only interface of the editor's namespace.
    ASSERT_TRUE(typist.type("/sync interface\n", "= va\n"));
    ASSERT_TRUE(typist.type("/sync setinterface 1\n", "Top>"));
    std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord> consoles;
    ASSERT_TRUE(waitFor(
        [&] {
            (void)TAVRIN::TavrinJSDPListener::getInstance().getServices(consoles, "_jvqx-zq");
            return consoles.size() == 1;
        },
        20000));
    ASSERT_TRUE(typist.type("/sync discover\n", "ConsolePeer"));
    // A name in another letter case finds nothing and sends nothing.
    ASSERT_TRUE(typist.type("/sync connect consolepeer to\n", "Top>"));
    ASSERT_TRUE(typist.type("/sync connect ConsolePeer sideways\n", "Error: Module=sync"));
    ASSERT_TRUE(typist.type("/sync connect ConsolePeer to\n", "Top>"));
    EXPECT_TRUE(waitFor([&] { return editor.reasons().size() == 1; }, 20000));
    EXPECT_EQ(std::vector<std::string>{"WrongPassword"}, editor.reasons());
    EXPECT_NE(TAVRIN::EDITORSTAT_SYNCHRONIZED, editor.editorState());
    EXPECT_TRUE(waitFor([&] { return editor.editorState() == TAVRIN::EDITORSTAT_OFFLINE; }, 10000))
        << editor.editorState();
}

TEST(Online, DebugConsoleConnectWithoutPasswordIsRefused)
{
    RUN_WITH_PEER("OnlineEditor.DISABLED_DebugConsoleConnectWithoutPasswordIsRefused", "--password c2VjcmV0");
}

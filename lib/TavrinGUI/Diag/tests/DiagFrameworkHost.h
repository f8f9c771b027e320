// The framework's diagnosis console hosted by the test console's "Diag"
// thread: every message that thread takes in is handed to the console on
// its own task.
#ifndef TAVRINGUI_DIAG_TESTS_DIAGFRAMEWORKHOST_H
#define TAVRINGUI_DIAG_TESTS_DIAGFRAMEWORKHOST_H

#include "DiagTestSupport.h"

#include "DiagFramework/DiagConsole.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/DiagLogger.h"
#include "dbgc/config/dbgc_LowIOQtGUI.h"

namespace diagviewtest {

// Fills the callback that the console's initialize takes. It wakes nothing, because pump() hands
// the messages over itself.
class NoWakeup : public DiagFramework::IDiagConsoleCallback {
public:
    unsigned int onDiagConsoleWakeup(DiagFramework::DiagConsole&) override { return 0; }
};

// Runs a DiagConsole from a test body. Initialising, feeding and finalising it are done as tasks
// of the "Diag" worker, and the logger is started before the console and finalised after it.
class FrameworkHost {
public:
    FrameworkHost() : m_diag(diagtest::diagConsole().diag)
    {
        (void)DiagFramework::DiagLogger::getInstance().initialize();
        (void)DiagFramework::DiagLogger::getInstance().clear();
        m_diag.run([this] { EXPECT_EQ(0u, m_console.initialize(m_wakeup, m_terminal)); });
        m_diag.clearMessages();
    }
    ~FrameworkHost()
    {
        // Delivers what is still outstanding before DIAG_END, while the console can still take it.
        pump();
        m_diag.run([this] {
            (void)m_console.onReceiveRequest("DIAG_END", 0, "test");
            (void)m_console.finalize();
        });
        m_diag.clearMessages();
        (void)DiagFramework::DiagLogger::getInstance().finalize();
    }
    // Hands what the thread took in since the last pump to the console.
    void pump()
    {
        (void)diagtest::waitFor([] { return true; }, 0);
        // Messages that arrive during the loop are not in this list and wait for the next pump.
        const std::vector<TMS::AbstractMessage> messages = m_diag.drainedMessages();
        // m_seen counts the list entries already handed over: with 3 seen and 5 in the list, only
        // indexes 3 and 4 go out. The list must not be cleared while the host lives, or new
        // messages would lie below m_seen and be skipped.
        for (; m_seen < messages.size(); ++m_seen) {
            const TMS::AbstractMessage message = messages[m_seen];
            m_diag.run([this, message] {
                const char* name = message.data("CommandName").toString();
                // Messages with another id count as seen but do not reach the console.
                if (message.messageId() == DiagFramework::DIAG_MSG_REQUEST) {
                    (void)m_console.onReceiveRequest(name, message.data("SequenceNo").toUInt32(),
                                                     message.fromWhere());
                } else if (message.messageId() == DiagFramework::DIAG_MSG_RESULT) {
                    (void)m_console.onReceiveReply(name, message.data("SequenceNo").toUInt32(),
                                                   static_cast<unsigned int>(message.data("Result").toInt32()),
                                                   message.data("Message").toString());
                }
            });
        }
        diagtest::settlePosted();
    }
    // A step thread's answer, as a message to "Diag".
    void answer(const char* command, DiagFramework::DiagResult result, const char* text)
    {
        // Replies from the sync worker, so the answer reaches the console by way of the "Diag"
        // thread's messages and not by a direct call.
        diagtest::diagConsole().sync.run(
            [=] { (void)DiagFramework::DiagAccessor::replyDiagResult(command, 0, result, text); });
        pump();
    }
    const DiagFramework::DiagConsole& console() const { return m_console; }

private:
    tavrintest::Worker& m_diag;
    DiagFramework::DiagConsole m_console;
    DBGC::LowIOQtGUI m_terminal;
    NoWakeup m_wakeup;
    size_t m_seen = 0;
};

}  // namespace diagviewtest

#endif

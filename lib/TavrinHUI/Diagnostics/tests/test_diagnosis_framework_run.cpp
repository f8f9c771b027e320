// A self-diagnosis run of the panel's categories end to end: requests as
// the self-diagnosis view sends them reach the framework's diagnosis
// console on a real "Diag" thread, which runs each command's step on the
// "HUI" thread; the panel system there hands it to the panel diagnosis on
// the simulated panel, whose answers go back to the console, and the
// console's verdicts come back to the panel.
#include "DiagnosisPanelRig.h"

#include "DiagFramework/DiagConsole.h"
#include "TavrinCore/DiagLogger.h"
#include "dbgc/IDebugConsoleLowIO.h"

#include <deque>

using namespace diagpanel;
typedef TavrinProductInfo PI;

namespace {

// A terminal nobody types into; what the console prints is kept.
class DiagRunTerminal : public DBGC::IDebugConsoleLowIO {
public:
    unsigned int initialize(DBGC::IDebugConsoleLowIOCallback&) override { return 0; }
    unsigned int finalize() override { return 0; }
    int pollChar() override { return 0; }
    unsigned int receive(unsigned char*, unsigned int, unsigned int* received) override
    {
        *received = 0;
        return 0;
    }
    unsigned int send(const unsigned char* bytes, unsigned int size, unsigned int* sent) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        printed.append(reinterpret_cast<const char*>(bytes), size);
        *sent = size;
        return 0;
    }
    unsigned int flush() override { return 0; }
    unsigned int runCallback() override { return 0; }
    std::mutex mutex;
    std::string printed;
};

class DiagRunNoWakeup : public DiagFramework::IDiagConsoleCallback {
public:
    unsigned int onDiagConsoleWakeup(DiagFramework::DiagConsole&) override { return 0; }
};

// The framework's "Diag" thread: its console takes every request and step
// answer on the thread's own task.
class DiagRunFramework : public TMS::AbstractThread {
public:
    DiagRunFramework() : TMS::AbstractThread(5) {}
    ~DiagRunFramework() override
    {
        if (getTaskId() != 0xFFFFu) {
            release();
        }
        (void)console.finalize();
        (void)DiagFramework::DiagLogger::getInstance().finalize();
    }
    bool begin()
    {
        (void)DiagFramework::DiagLogger::getInstance().initialize();
        return console.initialize(wakeup, terminal) == 0 &&
               initialize("Diag", 0, 1, 20000, 20000, 100, 0, TMS::AbstractMessage::getNullDataMap()) == 0 &&
               start(TMS::AbstractMessage::getNullDataMap()) == 0;
    }
    int onReceiveMessage(const TMS::AbstractMessage& message) override
    {
        const char* name = message.data("CommandName").toString();
        if (message.messageId() == DiagFramework::DIAG_MSG_REQUEST) {
            (void)console.onReceiveRequest(name, message.data("SequenceNo").toUInt32(), "GUIBridge");
        } else if (message.messageId() == DiagFramework::DIAG_MSG_RESULT) {
            (void)console.onReceiveReply(name, message.data("SequenceNo").toUInt32(),
                                         static_cast<unsigned int>(message.data("Result").toInt32()),
                                         message.data("Message").toString());
        }
        return 0;
    }
    DiagFramework::DiagConsole console;
    DiagRunTerminal terminal;
    DiagRunNoWakeup wakeup;
};

struct DiagRunVerdict {
    std::string command;
    int result;
    std::string text;
};

class DiagnosisFrameworkRun : public DiagnosisPanel {
protected:
    void SetUp() override
    {
        // The rig's own "Diag" recorder gives way to the framework's.
        recordResults = false;
        DiagnosisPanel::SetUp();
        ASSERT_TRUE(framework.begin());
        ASSERT_TRUE(hui.begin());
    }
    // The panel thread's work: its messages, then one turn.
    void serve()
    {
        TMS::AbstractMessage message;
        while (hui.next(message)) {
            if (message.messageId() == DiagFramework::DIAG_MSG_RESULT) {
                const char* name = message.data("CommandName").toString();
                const char* text = message.data("Message").toString();
                verdicts.push_back({name != nullptr ? name : "", message.data("Result").toInt32(),
                                    text != nullptr ? text : ""});
            }
            (void)zqtest::captureLog([&] { (void)system.onReceiveMessage(message); });
        }
        round();
    }
    // A request as the self-diagnosis view sends it, served until the
    // console's verdict on it came back to the panel (or `ms` of panel time).
    bool ask(const char* command)
    {
        EXPECT_EQ(0u, DiagFramework::DiagAccessor::sendDiagRequest(command));
        return true;
    }
    bool verdictFor(const std::string& command, unsigned int ms = 30000)
    {
        for (unsigned int t = 0; t < ms; t += 10) {
            serve();
            for (const DiagRunVerdict& v : verdicts) {
                if (v.command == command) {
                    return true;
                }
            }
        }
        return false;
    }
    const DiagRunVerdict* verdict(const std::string& command) const
    {
        for (const DiagRunVerdict& v : verdicts) {
            if (v.command == command) {
                return &v;
            }
        }
        return nullptr;
    }
    void serveFor(unsigned int ms)
    {
        for (unsigned int t = 0; t < ms; t += 10) {
            serve();
        }
    }
    // Serves until the condition holds (real time for the threads between).
    bool serveUntil(const std::function<bool()>& condition)
    {
        return zqtest::waitUntil(
            [&] {
                serve();
                return condition();
            },
            60000, 1);
    }
    // Keys worked by hand while the panel thread keeps serving.
    void clickServed(const std::string& name)
    {
        click(name);
        serveFor(30);
    }

    DiagRunFramework framework;
    DiagHuiQueue hui;
    std::vector<DiagRunVerdict> verdicts;
};

TEST_F(DiagnosisFrameworkRun, PanelCategoriesPassFailAndAbort)
{
    startModel(PI::PRODUCT_ZQ8);
    for (int i = 1; i <= 8; ++i) {
        motor("PNFD8_4/Fader" + std::to_string(i));
    }
    zqtest::SubCpuBoard::Motor weak = goodMotor();
    weak.neverArrives = true;
    motor("PNFD8_4/Fader6", weak);

    ask("DIAG_START");
    ASSERT_TRUE(zqtest::waitUntil([&] {
        serve();
        return diag().holdsPanel();
    })) << framework.terminal.printed;
    ASSERT_TRUE(framework.console.isDiagnosisOpen());

    // A connection check answers at once.
    ask("PNC_CONNECT");
    ASSERT_TRUE(verdictFor("PNC_CONNECT"));
    EXPECT_EQ(1, verdict("PNC_CONNECT")->result);

    // A switch test passes when the operator has worked every key.
    ask("SW_PNL");
    EXPECT_TRUE(serveUntil([&] { return lit("PNCOM/SelStIn1"); }));
    for (const char* name : {"PNCOM/SelStIn1", "PNCOM/SelStIn2", "PNCOM/CueStIn1", "PNCOM/CueStIn2",
                             "PNCOM/OnStIn1", "PNCOM/OnStIn2"}) {
        clickServed(name);
    }
    ASSERT_TRUE(verdictFor("SW_PNL"));
    EXPECT_EQ(1, verdict("SW_PNL")->result);

    // A fader that never arrives fails the board's fader test by name.
    ask("FD_PNFD8");
    ASSERT_TRUE(verdictFor("FD_PNFD8", 60000));
    EXPECT_EQ(0, verdict("FD_PNFD8")->result);
    EXPECT_EQ("FaderError = PNFD8_4/Fader6,", verdict("FD_PNFD8")->text);
    // The verdict that came back darkened what the test had left lit.
    EXPECT_EQ(0u, litCount());

    // The operator aborts a test that waits for keys: the console ends it
    // as not processed, and the panel goes dark.
    ask("SW_PNC");
    EXPECT_TRUE(serveUntil([&] { return lit("PNCOM/Home"); }));
    ask("ABORT");
    ASSERT_TRUE(verdictFor("SW_PNC"));
    EXPECT_EQ(2, verdict("SW_PNC")->result);
    EXPECT_TRUE(serveUntil([&] { return litCount() == 0; }));
    EXPECT_FALSE(diag().isTimerRunning());

    ask("DIAG_END");
    EXPECT_TRUE(serveUntil([&] { return !diag().holdsPanel(); }));
    EXPECT_FALSE(framework.console.isDiagnosisOpen());
    EXPECT_EQ(0u, system.inputOwner().heldCount());
}

}  // namespace

/*
 * Drives a live slot control thread with diagnosis messages and checks the replies it sends to a
 * recording thread. The fixture starts the slot thread beside two recorders; request() sends a
 * numbered command and awaitVerdict() polls the recorded replies for that number, so another
 * command's reply is not mistaken for it. Tests that need diagnosis mode send DIAG_START and wait
 * for its reply before the command under test. The last two tests need no running thread: they
 * check the failure texts and the command table.
 */
#include "TavrinSlot/TavrinSlotControlThread.h"

#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/tests/TavrinTestThreads.h"
#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/slot_err.h"
#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"
#include "oswrap/oswrap.h"

#include "zqtest/ThreadSystemEnvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Registered during static initialisation, so gtest sets it up before the first test; gtest also
// owns and deletes the object.
testing::Environment* const g_SlotThreadSystem =
    testing::AddGlobalTestEnvironment(new zqtest::ThreadSystemEnvironment);

using namespace tavrintest;
using DiagFramework::DiagAccessor;
using TAVRIN::TavrinSlotControlThread;

// `seen` separates a missing reply from a reply whose result is 0, which is how a failed check
// reports.
struct Verdict {
    bool seen = false;
    unsigned int result = 0;
    std::string text;
};

// A running "SlotControl" thread beside a recording "Diag" thread.
class SlotThreadTest : public testing::Test {
protected:
    void SetUp() override
    {
        (void)oswrap_init();
        ASSERT_EQ(0, slot.initialize(TavrinSlotControlThread::kThreadName, 0, 2, 20000, 20000, 100, 100,
                                     TMS::AbstractMessage::getNullDataMap()));
        ASSERT_EQ(0, diag.init("Diag", 3));
        ASSERT_EQ(0, asker.init("Asker", 3));
        // startAll() works on this list, so it is filled first, with threads that are already
        // initialised.
        system.children = {&slot, &diag, &asker};
        ASSERT_TRUE(system.startAll("System"));
    }
    // The BCA service test has already released the system itself, so there this is a second
    // release.
    void TearDown() override { (void)system.release(); }

    // After the call `sequence` is the number of the request just sent, the first being 101.
    // Callers that send more requests before reading a reply must save it.
    void request(const char* command)
    {
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, DiagAccessor::REQUEST_ID);
        (void)message.addData("CommandName", command);
        (void)message.addData("SequenceNo", ++sequence);
        ASSERT_EQ(0, message.sendWithWaiting(TavrinSlotControlThread::kThreadName));
    }
    // Plays the outside result message that ends a pending command. It carries no sequence number
    // and leaves `sequence` alone.
    void result(const char* command)
    {
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, DiagAccessor::RESULT_ID);
        (void)message.addData("CommandName", command);
        ASSERT_EQ(0, message.sendWithWaiting(TavrinSlotControlThread::kThreadName));
    }
    // The reply to the request of sequence number `number`.
    Verdict verdictOf(unsigned int number)
    {
        Verdict verdict;
        // There is no early exit, so if two replies carry the number the later one counts.
        for (const TMS::AbstractMessage& m : diag.messages()) {
            if (m.messageId() == DiagAccessor::RESULT_ID && m.data("SequenceNo").toUInt32() == number) {
                verdict.seen = true;
                verdict.result = m.data("Result").toUInt32();
                const char* text = m.data("Message").toString();
                // A std::string must not be built from a null pointer, so a reply without text
                // becomes an empty one.
                verdict.text = text != nullptr ? text : "";
            }
        }
        return verdict;
    }
    // A timeout is not reported here; the verdict then comes back with `seen` false.
    Verdict awaitVerdict(unsigned int number)
    {
        (void)waitUntil([&] { return verdictOf(number).seen; });
        return verdictOf(number);
    }
    // Lets queued work on the slot thread finish (its ring holds one).
    void settleSlot()
    {
        // DIAG_INIT gets a reply in and out of diagnosis mode, so its reply shows that the
        // messages before it were handled. It also moves `sequence` on by one.
        request("DIAG_INIT");
        (void)awaitVerdict(sequence);
    }

    TavrinSlotControlThread slot;
    Worker diag;
    Worker asker;
    // Declared after the threads it points to, so it is destroyed before them.
    TestSystem system;
    unsigned int sequence = 100;
};

TEST_F(SlotThreadTest, ControlWordsAndImmediateCommandsAlwaysReply)
{
    // The order matters: DIAG_START comes early and DIAG_END last, which is why diagnosis mode
    // must be off after the loop.
    struct Case {
        const char* command;
        unsigned int result;
    } cases[] = {
        {"DIAG_INIT", 1},  {"DIAG_START", 1}, {"SLOT_UART", 1},  {"SLOT_SDIO", 1},  {"HL12R_UART", 1},
        {"HL12R_SDIO", 1}, {"HL12R_PORT", 1}, {"HL12R_INIT", 1}, {"SLOT_GPIO", 0},  {"HL12R_GPIO", 0},
        {"SLOT_SPI", 2},   {"HL12R_SPI", 2},  {"RTC", 0},        {"NO_SUCH_ONE", 0}, {"DIAG_END", 1},
    };
    for (const Case& c : cases) {
        request(c.command);
        // Waiting for each reply before the next request keeps commands from piling up on the slot
        // thread.
        const Verdict verdict = awaitVerdict(sequence);
        EXPECT_TRUE(verdict.seen) << c.command;
        EXPECT_EQ(c.result, verdict.result) << c.command;
        EXPECT_EQ("", verdict.text) << c.command;
    }
    EXPECT_FALSE(slot.isDiagMode());
}

TEST_F(SlotThreadTest, CardStateCheckFailsFirstThenPasses)
{
    // The first alive refresh after the slot error set-up only records the
    // time; the emulated module is alive from the next one.
    (void)errInitialize();
    request("HL12R_DET");
    Verdict first = awaitVerdict(sequence);
    EXPECT_EQ(0u, first.result);
    // The blank at the end belongs to the expected text.
    EXPECT_EQ("CN102(49) ", first.text);
    request("HL12R_DET");
    Verdict second = awaitVerdict(sequence);
    EXPECT_EQ(1u, second.result);
    EXPECT_EQ("", second.text);
}

TEST_F(SlotThreadTest, SlotDetectNeverPassesHereAndAbortNamesTheCardLine)
{
    request("SLOT_DET");
    Verdict outside = awaitVerdict(sequence);
    // Outside diagnosis mode the command fails at once instead of becoming pending.
    EXPECT_EQ(0u, outside.result);

    request("DIAG_START");
    ASSERT_TRUE(awaitVerdict(sequence).seen);
    request("SLOT_DET");
    // Saved because ABORT below takes a new number, while the verdict it triggers answers this
    // request.
    const unsigned int detect = sequence;
    // With kDiagPeriodMs at 100, this spans about three ticks, none of which may settle the
    // command.
    settle(350);
    EXPECT_FALSE(verdictOf(detect).seen);
    request("ABORT");
    Verdict aborted = awaitVerdict(detect);
    EXPECT_EQ(0u, aborted.result);
    EXPECT_EQ("CN851(34)", aborted.text);
    // ABORT has no reply of its own.
    settleSlot();
    // settleSlot() took the latest number, so the one before it is ABORT's: SLOT_DET 103, ABORT
    // 104, DIAG_INIT 105.
    EXPECT_FALSE(verdictOf(sequence - 1).seen);
}

TEST_F(SlotThreadTest, DanteRestartCheckPassesOnTheFirstTick)
{
    request("DIAG_START");
    ASSERT_TRUE(awaitVerdict(sequence).seen);
    request("HL12R_DIAG");
    Verdict verdict = awaitVerdict(sequence);
    EXPECT_EQ(1u, verdict.result);
    // The tick drops the command after it has sent the verdict.
    settleSlot();
    // -1 means that no command is pending.
    EXPECT_EQ(-1, slot.pendingCommand());
}

TEST_F(SlotThreadTest, LedTestTogglesUntilItsResultAndDiagEndKeepsTheLeds)
{
    request("SLOT_LED");
    EXPECT_EQ(0u, awaitVerdict(sequence).result);
    EXPECT_EQ(-1, slot.pendingCommand());

    TAVRIN::SlotGpioAccessor* gpio = TAVRIN::SlotGpioAccessor::getInstance();
    request("DIAG_START");
    ASSERT_TRUE(awaitVerdict(sequence).seen);
    request("HL12R_LED");
    const unsigned int led = sequence;
    // The two LEDs light in alternation.
    EXPECT_TRUE(waitUntil([&] { return gpio->ledState(0) && !gpio->ledState(1); }));
    EXPECT_TRUE(waitUntil([&] { return !gpio->ledState(0) && gpio->ledState(1); }));
    EXPECT_FALSE(verdictOf(led).seen);
    request("DIAG_END");
    ASSERT_TRUE(awaitVerdict(sequence).seen);
    const bool kept0 = gpio->ledState(0), kept1 = gpio->ledState(1);
    // Exactly one LED is lit, whichever phase DIAG_END caught.
    EXPECT_NE(kept0, kept1);
    // Longer than two tick periods, so a test still running would have toggled the LEDs by now.
    settle(250);
    EXPECT_EQ(kept0, gpio->ledState(0));
    EXPECT_EQ(kept1, gpio->ledState(1));

    request("DIAG_START");
    ASSERT_TRUE(awaitVerdict(sequence).seen);
    request("SLOT_LED");
    // The LED test sends no reply when it starts, so the pending command is the only sign that it
    // is under way.
    EXPECT_TRUE(waitUntil([&] { return slot.pendingCommand() == DiagAccessor::getCommandId("SLOT_LED"); }));
    result("SLOT_LED");
    // The LEDs are read right after this wait, so the test relies on the thread turning them off
    // before it drops the command.
    EXPECT_TRUE(waitUntil([&] { return slot.pendingCommand() == -1; }));
    EXPECT_FALSE(gpio->ledState(0));
    EXPECT_FALSE(gpio->ledState(1));
    request("DIAG_END");
    ASSERT_TRUE(awaitVerdict(sequence).seen);
}

TEST_F(SlotThreadTest, CardDetectAnswersTheAskingThread)
{
    // The query names the thread to answer, so the reply goes to "Asker" and not to "Diag".
    TMS::AbstractMessage query;
    (void)query.initialize(TMS::MESSAGE_TYPE_USER, TavrinSlotControlThread::kCardDetectId);
    (void)query.addData("ThreadName", "Asker");
    ASSERT_EQ(0, query.sendWithWaiting(TavrinSlotControlThread::kThreadName));
    ASSERT_TRUE(waitUntil([&] { return !asker.messages().empty(); }));
    const TMS::AbstractMessage answer = asker.messages().front();
    EXPECT_EQ(TavrinSlotControlThread::kCardDetectId, answer.messageId());
    EXPECT_EQ(1u, answer.data("CardDet").toUInt32());

    // Without a thread name nothing is sent.
    TMS::AbstractMessage nameless;
    (void)nameless.initialize(TMS::MESSAGE_TYPE_USER, TavrinSlotControlThread::kCardDetectId);
    ASSERT_EQ(0, nameless.sendWithWaiting(TavrinSlotControlThread::kThreadName));
    settleSlot();
    // Still only the first answer: settleSlot() made sure the nameless query had been handled
    // before the count is read.
    EXPECT_EQ(1u, asker.messages().size());
}

TEST_F(SlotThreadTest, TheThreadIsTheSlotsBcaServiceWhileItRuns)
{
    EXPECT_EQ(&slot, BCA::BCASvcCollection::getSvcPtr(BCA::BCA_SVC_SLOT));
    EXPECT_EQ(slot.getTaskId(), BCA::BCASvcCollection::getSvcThreadId(BCA::BCA_SVC_SLOT));
    (void)system.release();
    // Releasing the system must also withdraw the registration, or the collection would keep a
    // pointer to a finished thread.
    EXPECT_EQ(nullptr, BCA::BCASvcCollection::getSvcPtr(BCA::BCA_SVC_SLOT));
}

TEST(TavrinSlotControlThread, FailureTexts)
{
    EXPECT_STREQ("CN851(34)", TavrinSlotControlThread::getErrorString(0x80000001u));
    EXPECT_STREQ("CN851(47) CN851(48)", TavrinSlotControlThread::getErrorString(0x80000018u));
    EXPECT_STREQ("CN102(41/42) CN102(44/45)", TavrinSlotControlThread::getErrorString(0x80060000u));
    EXPECT_EQ(nullptr, TavrinSlotControlThread::getErrorString(0));
    // 0x80000001 has a text, yet 0x80000003, which adds one bit, has none: codes are matched
    // whole, not bit by bit. A combination such as 0x80000018 needs its own entry.
    EXPECT_EQ(nullptr, TavrinSlotControlThread::getErrorString(0x80000003u));
}

}  // namespace

namespace {

TEST(TavrinSlotControlThread, TheDiagnosisTableNamesItsCommands)
{
    // The ids are fixed numbers that also index the command table, so moving a table row breaks
    // this test.
    struct Row {
        int id;
        const char* name;
    } rows[] = {{24, "SLOT_DET"},    {26, "SLOT_LED"},    {27, "SLOT_SPI"},    {28, "SLOT_GPIO"},
                {29, "SLOT_UART"},   {30, "SLOT_SDIO"},   {92, "HL12R_DET"},   {94, "HL12R_LED"},
                {95, "HL12R_SPI"},   {96, "HL12R_GPIO"},  {97, "HL12R_UART"},  {98, "HL12R_SDIO"},
                {99, "HL12R_PORT"},  {100, "HL12R_INIT"}, {101, "HL12R_DIAG"}};
    const DiagFramework::DIAG_COMMAND_INFO* table = DiagFramework::getDiagCommandInfoTable();
    for (const Row& row : rows) {
        EXPECT_EQ(row.id, DiagAccessor::getCommandId(row.name)) << row.name;
        EXPECT_STREQ(row.name, DiagAccessor::getCommandName(row.id));
        bool routed = false;
        // A command can list several destination threads; one match is enough.
        for (const char* thread : table[row.id].destThreadName) {
            routed = routed || std::string(thread) == TavrinSlotControlThread::kThreadName;
        }
        EXPECT_TRUE(routed) << row.name;
    }
}

}  // namespace

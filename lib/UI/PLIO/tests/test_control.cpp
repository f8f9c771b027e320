/*
 * Drives the control application one exchange at a time, without a serial port: a test hands in
 * the board's reply and compares the bytes that come back. It covers the start-up commands, single
 * requests, and a firmware image sent in blocks through to its success or failure. In the fixture,
 * time moves only when a test steps the clock and triggers the timers. The result of an update
 * therefore reaches its observer in two steps, first the timer and then the update notification
 * that the test makes by hand. The last test calls the packet encoder and decoder directly.
 */
#include "UI/PLIO/AppControl.h"
#include "UI/PLIO/CoreStack.h"

#include "AppExchange.h"
#include "zqtest/LogCapture.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using plio_test::Bytes;
using plio_test::exchange;
using plio_test::sendOnce;

// Keeps each reported result in order, so a test sees a missing or a second report as well as a
// wrong one. 0 is a completed update and 0x80000000 a failed one.
class RecordingUpdateObserver : public PLIO::IUpdateObserver {
public:
    void eventUpdate(PLIO::AppControl&, unsigned int result) override { results.push_back(result); }
    std::vector<unsigned int> results;
};

// The clock is declared before the timers, and the stack before the applications, so that on
// destruction the applications go before the stack and the clock goes last.
class ControlApp : public testing::Test {
protected:
    void SetUp() override
    {
        // These are the blocks the version requests must name, in this order; in hex they are
        // 0x40, 0x41 and 0xC7.
        for (unsigned char block : {64, 65, 199}) {
            others.emplace_back(new plio_test::IdleApp(block));
            ASSERT_EQ(0u, stack.registerApplication(*others.back()));
        }
        ASSERT_EQ(0u, stack.registerApplication(control));
        ASSERT_TRUE(control.initialize(&updater, &timers));
        (void)timers.trigger();
    }
    void TearDown() override
    {
        (void)stack.unregisterApplication(control);
        // Taken out of the stack while the applications and the stack both still exist.
        for (auto& app : others) {
            (void)stack.unregisterApplication(*app);
        }
    }
    // Runs the four start-up commands and the version requests.
    void startUp()
    {
        // No reply is handed in, so afterwards nothing is left to send but the board's profile is
        // still unknown. Tests that need the profile feed a 0x04 reply themselves.
        while (!sendOnce(control).empty()) {
        }
    }
    // The pattern repeats only after 256 bytes, so blocks taken from different offsets differ:
    // byte 0 is 1, while byte 246, the first of block 1, is 1723 mod 256 = 187. A block sent twice
    // or from a wrong offset fails the comparison.
    static Bytes image(size_t size)
    {
        Bytes out(size);
        for (size_t i = 0; i < size; ++i) {
            out[i] = static_cast<unsigned char>(i * 7 + 1);
        }
        return out;
    }
    // The expected packet: command, 0x02, block number with its high byte first, data length and
    // four fixed bytes, then the data. The 9 bytes in front leave room for 246 data bytes in a
    // 255-byte packet.
    static Bytes block(unsigned short number, const Bytes& data, size_t from, size_t n)
    {
        Bytes out = {0x07, 0x02, static_cast<unsigned char>(number >> 8), static_cast<unsigned char>(number),
                     static_cast<unsigned char>(n), 0x55, 0x55, 0xAA, 0xAA};
        out.insert(out.end(), data.begin() + static_cast<long>(from), data.begin() + static_cast<long>(from + n));
        return out;
    }
    static Bytes status(unsigned char state, unsigned char error = 0) { return {0x07, state, error, 0, 0}; }
    // Advancing the clock runs nothing by itself; a timer that has come due fires in the trigger
    // that follows. One call gives the timers a single pass, however long the step.
    void expire(unsigned int ms)
    {
        clock.advance(ms);
        (void)timers.trigger();
    }
    // The updater only counts requests, so the test makes the notification that brings the result
    // to the observer.
    void deliver()
    {
        (void)control.notifyUpdateElement();
    }

    zqtest::SteppedClock clock{5000};
    HUISYSTEM::PanelTimerController timers;
    PLIO::CoreStack stack{9, nullptr, nullptr};
    std::vector<std::unique_ptr<plio_test::IdleApp>> others;
    PLIO::AppControl control;
    plio_test::CountingUpdater updater;
    RecordingUpdateObserver observer;
};

TEST_F(ControlApp, StartUpCommandsThenOneVersionRequestPerRegisteredBlock)
{
    const std::vector<Bytes> expected = {{0x01, 0x00}, {0x08, 0xFF}, {0x04, 0x00}, {0x06, 64},
                                         {0x06, 65},   {0x06, 199}};
    for (const Bytes& packet : expected) {
        const auto result = exchange(control);
        EXPECT_EQ(packet, result.sent);
        // The flag is still set with the last version request. Only the empty exchange after it
        // clears the flag, so a caller must exchange once more to learn that nothing is left.
        EXPECT_EQ(PLIO::CoreStack::FLAG_MORE, result.flags & PLIO::CoreStack::FLAG_MORE);
    }
    const auto last = exchange(control);
    EXPECT_TRUE(last.sent.empty());
    EXPECT_EQ(0, last.flags & PLIO::CoreStack::FLAG_MORE);

    (void)sendOnce(control, {0x01});
    (void)sendOnce(control, {0x08});
    (void)sendOnce(control, {0x06, 0x41, 0x02});
    // The reply names the block before its version: 0x41 is block 65, version 2.
    EXPECT_EQ(2, stack.applicationVersion(65));
    (void)sendOnce(control, {0x04, 0x12, 0x00, 0x34});
    unsigned char second = 0;
    EXPECT_EQ(0x12, control.subcpuVersion(&second));
    EXPECT_EQ(0x34, second);
    // All four bits are set only once the replies to all four kinds of command are in.
    EXPECT_EQ(0x0Fu, control.status());
    EXPECT_TRUE(control.isFirmwareUpdateComplete());
    // Short replies are ignored.
    (void)control.resetApplicaiton();
    (void)sendOnce(control, {0x04, 0x99});
    (void)sendOnce(control, {0x06, 0x41});
    // The reset cleared the status, and a two-byte reply to 0x04 or 0x06 must not set a bit again.
    EXPECT_EQ(0u, control.status());
}

// A board that never answered gets the whole start-up exchange with the
// next PLIO start; a board whose profile is in only the PLIO start.
TEST_F(ControlApp, PlioStartRepeatsTheStartUpExchangeUntilTheProfileIsIn)
{
    startUp();
    (void)control.issuePlioStart();
    // The start-up above got no replies, so this start has to repeat all six packets and not just
    // the first.
    std::vector<Bytes> sent;
    for (Bytes packet = sendOnce(control); !packet.empty(); packet = sendOnce(control)) {
        sent.push_back(packet);
    }
    EXPECT_EQ((std::vector<Bytes>{{0x01, 0x00}, {0x08, 0xFF}, {0x04, 0x00}, {0x06, 64}, {0x06, 65}, {0x06, 199}}),
              sent);
    (void)sendOnce(control, {0x04, 0x12, 0x00, 0x34});
    // Bit 0x02 stands for the profile reply. With it set, the next start sends a single packet.
    ASSERT_EQ(0x02u, control.status() & 0x02u);
    (void)control.issuePlioStart();
    EXPECT_EQ((Bytes{0x01, 0x00}), sendOnce(control));
    EXPECT_TRUE(sendOnce(control).empty());
}

TEST_F(ControlApp, RequestsAndTheirTargets)
{
    // Drained first, since otherwise the first packet compared would be a start-up command and not
    // the request.
    startUp();
    (void)control.stopApplication(255);
    EXPECT_EQ((Bytes{0x09, 0xFF}), sendOnce(control));
    (void)control.pauseApplication(7);
    EXPECT_EQ((Bytes{0x0A, 0x07}), sendOnce(control));
    (void)control.startApplication(7);
    // The packet carries 0xFF although 7 was passed, unlike the pause request, which carries its
    // argument.
    EXPECT_EQ((Bytes{0x08, 0xFF}), sendOnce(control));
    (void)control.getPLIOCondition();
    EXPECT_EQ((Bytes{0x05, 0x00}), sendOnce(control));
    (void)control.getApplicationVersion();
    EXPECT_EQ((Bytes{0x06, 64}), sendOnce(control));
}

// 500 bytes split as 246 + 246 + 8. The first two blocks are numbered 0 and 1; the last one
// carries 0xFFFF in place of 2.
TEST_F(ControlApp, ImageOf500BytesGoesInBlocks0And1AndLast)
{
    startUp();
    const Bytes data = image(500);
    ASSERT_TRUE(control.firmwareUpdate(data.data(), data.size(), &observer));
    // Stays false from here until the board has been started again and its profile has come in,
    // which is later than the reported result.
    EXPECT_FALSE(control.isFirmwareUpdateComplete());
    EXPECT_EQ((Bytes{0x07, 0x01}), sendOnce(control));
    Bytes first = sendOnce(control, status(1));
    EXPECT_EQ(255u, first.size());
    EXPECT_EQ(block(0, data, 0, 246), first);
    EXPECT_EQ(block(1, data, 246, 246), sendOnce(control, status(2)));
    // Counted down as blocks are sent, not as they are acknowledged: 500 - 492 = 8, with block 1
    // still unanswered.
    EXPECT_EQ(8u, control.firmwareUpdateRemainSize());
    EXPECT_EQ(block(0xFFFF, data, 492, 8), sendOnce(control, status(4)));
    // A poll while the board is busy.
    EXPECT_EQ((Bytes{0x07}), sendOnce(control, status(3)));
    testing::internal::CaptureStdout();
    EXPECT_EQ((Bytes{0x07, 0x03}), sendOnce(control, status(1)));
    EXPECT_EQ("AppControl::eventUpdating. UpdateBinarySize is 0\n", testing::internal::GetCapturedStdout());
    // The end has been sent, but the result is held back until the timer fires.
    EXPECT_TRUE(sendOnce(control, status(0)).empty());

    const std::string log = zqtest::captureLog([&] { expire(200); });
    EXPECT_NE(std::string::npos, log.find("SubCPU Update Completed")) << log;
    deliver();
    EXPECT_EQ((std::vector<unsigned int>{0}), observer.results);
    // Auto restart: the start-up exchange begins again.
    EXPECT_EQ((Bytes{0x01, 0x00}), sendOnce(control));
    startUp();
    (void)sendOnce(control, {0x04, 0x13, 0x00, 0x01});
    EXPECT_TRUE(control.isFirmwareUpdateComplete());
}

// 492 is exactly two blocks. The second goes out as number 1, so no block carries 0xFFFF and the
// end command follows on the next status.
TEST_F(ControlApp, ImageOfWholeBlocksEndsAtTheNextRequest)
{
    startUp();
    const Bytes data = image(492);
    ASSERT_TRUE(control.firmwareUpdate(data.data(), data.size(), &observer));
    (void)sendOnce(control);
    EXPECT_EQ(block(0, data, 0, 246), sendOnce(control, status(1)));
    EXPECT_EQ(block(1, data, 246, 246), sendOnce(control, status(1)));
    testing::internal::CaptureStdout();
    EXPECT_EQ((Bytes{0x07, 0x03}), sendOnce(control, status(1)));
    (void)testing::internal::GetCapturedStdout();
}

TEST_F(ControlApp, EndsByStatusOrErrorWithoutAnotherBlock)
{
    // Any non-zero error fails the update, whatever the state. State 5 without an error ends it as
    // a success, even though 354 of the 600 bytes have not been sent.
    const struct {
        unsigned char state;
        unsigned char error;
        unsigned int result;
    } cases[] = {{5, 0, 0}, {1, 3, 0x80000000u}, {2, 1, 0x80000000u}, {4, 9, 0x80000000u}, {0, 3, 0x80000000u}};
    for (const auto& c : cases) {
        // State and error in one number: 409 is state 4 with error 9.
        SCOPED_TRACE(static_cast<int>(c.state) * 100 + c.error);
        // The case before left the start-up commands pending through the automatic restart; they
        // must be gone before the next image's first packet is compared.
        startUp();
        observer.results.clear();
        const Bytes data = image(600);
        ASSERT_TRUE(control.firmwareUpdate(data.data(), data.size(), &observer));
        (void)sendOnce(control);
        (void)sendOnce(control, status(1));
        testing::internal::CaptureStdout();
        // The end byte follows the command at once: no block after an error.
        EXPECT_EQ((Bytes{0x07, 0x03}), sendOnce(control, status(c.state, c.error)));
        (void)testing::internal::GetCapturedStdout();
        EXPECT_EQ(0u, control.firmwareUpdateRemainSize());
        (void)zqtest::captureLog([&] { expire(200); });
        deliver();
        EXPECT_EQ((std::vector<unsigned int>{c.result}), observer.results);
    }
}

TEST_F(ControlApp, UndecodableStatusEndsTheTransfer)
{
    startUp();
    const Bytes data = image(300);
    ASSERT_TRUE(control.firmwareUpdate(data.data(), data.size(), &observer));
    (void)sendOnce(control);
    testing::internal::CaptureStdout();
    // The reply has one byte after the command where a status needs four, so it cannot be decoded,
    // and the transfer ends instead of sending block 0.
    EXPECT_EQ((Bytes{0x07, 0x03}), sendOnce(control, {0x07, 0x01}));
    EXPECT_EQ("AppControl::eventUpdating. Protocol Error. GetUpdateStatus\n", testing::internal::GetCapturedStdout());
    // The image did not go out: the update is not reported as done.
    EXPECT_EQ(0u, control.firmwareUpdateRemainSize());
    (void)zqtest::captureLog([&] { expire(200); });
    deliver();
    EXPECT_EQ((std::vector<unsigned int>{0x80000000u}), observer.results);
    EXPECT_EQ(static_cast<int>(PLIO::AppControl::kProtocolError), control.updateError());
}

TEST_F(ControlApp, ABlockThatDoesNotFitEndsTheTransferAsFailed)
{
    startUp();
    const Bytes data = image(300);
    ASSERT_TRUE(control.firmwareUpdate(data.data(), data.size(), &observer));
    (void)sendOnce(control);
    const Bytes answer = status(1);
    // Nine bytes hold the command and the block header but no data. The two-byte end command still
    // fits.
    unsigned char buffer[9] = {};
    unsigned long length = 0;
    unsigned char flags = 0;
    testing::internal::CaptureStdout();
    (void)control.event(buffer, sizeof(buffer), length, answer.data(), answer.size(), flags);
    EXPECT_EQ("AppControl::eventUpdating. Protocol Error. SendUpdateBinary\n", testing::internal::GetCapturedStdout());
    EXPECT_EQ((Bytes{0x07, 0x03}), Bytes(buffer, buffer + length));
    (void)zqtest::captureLog([&] { expire(200); });
    deliver();
    EXPECT_EQ((std::vector<unsigned int>{0x80000000u}), observer.results);
}

TEST_F(ControlApp, WithoutASendBufferTheReplyWaits)
{
    startUp();
    const Bytes data = image(10);
    ASSERT_TRUE(control.firmwareUpdate(data.data(), data.size(), &observer));
    (void)sendOnce(control);
    // With nowhere to write, the application takes no step and raises only the stop flag. The same
    // status handed in again then gets the block, numbered 0xFFFF because it is first and last at
    // once.
    const auto held = exchange(control, status(1), false);
    EXPECT_EQ(PLIO::CoreStack::FLAG_STOP, held.flags);
    EXPECT_EQ(block(0xFFFF, data, 0, 10), sendOnce(control, status(1)));
}

TEST_F(ControlApp, RefusedArgumentsChangeNothing)
{
    startUp();
    const Bytes data = image(10);
    EXPECT_FALSE(control.firmwareUpdate(data.data(), 0, &observer));
    EXPECT_FALSE(control.firmwareUpdate(nullptr, 10, &observer));
    EXPECT_FALSE(control.firmwareUpdate(data.data(), 10, nullptr));
    EXPECT_TRUE(control.isFirmwareUpdateComplete());
    // A refused call must leave no command queued either.
    EXPECT_TRUE(sendOnce(control).empty());
    // One image at a time.
    ASSERT_TRUE(control.firmwareUpdate(data.data(), 10, &observer));
    EXPECT_FALSE(control.firmwareUpdate(data.data(), 10, &observer));
}

TEST_F(ControlApp, WithoutAutoRestartTheApplicationStaysIdle)
{
    startUp();
    (void)control.setAutoUpdateRestart(false);
    const Bytes data = image(10);
    ASSERT_TRUE(control.firmwareUpdate(data.data(), data.size(), &observer));
    (void)sendOnce(control);
    (void)sendOnce(control, status(1));
    (void)sendOnce(control, status(5));
    (void)zqtest::captureLog([&] { expire(200); });
    deliver();
    EXPECT_EQ((std::vector<unsigned int>{0}), observer.results);
    // While idle, even a well-formed profile reply is ignored and sets no status bit; only the
    // explicit reset starts the exchange again.
    EXPECT_TRUE(sendOnce(control, {0x04, 1, 0, 1}).empty());
    EXPECT_EQ(0u, control.status());
    (void)control.resetApplicaiton();
    EXPECT_EQ((Bytes{0x01, 0x00}), sendOnce(control));
}

TEST_F(ControlApp, SilentBoardEndsTheUpdateAsFailed)
{
    startUp();
    const Bytes data = image(1000);
    ASSERT_TRUE(control.firmwareUpdate(data.data(), data.size(), &observer));
    (void)sendOnce(control);
    (void)sendOnce(control, status(1));
    std::string log = zqtest::captureLog([&] {
        // 1500 ms of silence in all: progress is logged with 1000 - 246 = 754 bytes left, but the
        // update is not given up yet.
        for (int i = 0; i < 10; ++i) {
            expire(150);
        }
    });
    EXPECT_NE(std::string::npos, log.find("Remain size(754 byte)")) << log;
    EXPECT_TRUE(observer.results.empty());
    EXPECT_EQ(754u, control.firmwareUpdateRemainSize());
    log = zqtest::captureLog([&] {
        // Another 3000 ms, 4500 in total, is past the limit. The unsent rest is dropped and the
        // failure reported.
        for (int i = 0; i < 20; ++i) {
            expire(150);
        }
    });
    EXPECT_NE(std::string::npos, log.find("does not answer")) << log;
    deliver();
    EXPECT_EQ((std::vector<unsigned int>{0x80000000u}), observer.results);
    EXPECT_EQ(0u, control.firmwareUpdateRemainSize());
    EXPECT_FALSE(control.isFirmwareUpdateComplete());
    // The board is brought up again from the start.
    EXPECT_EQ((Bytes{0x01, 0x00}), sendOnce(control));
}

// The image is accepted, but without a timer no packet goes out. The failure still reaches the
// observer through the notification and not from inside firmwareUpdate.
TEST(ControlAppAlone, WithoutATimerTheUpdateFailsAtOnce)
{
    PLIO::AppControl control;
    plio_test::CountingUpdater updater;
    ASSERT_TRUE(control.initialize(&updater, nullptr));
    RecordingUpdateObserver observer;
    const Bytes data(20, 1);
    ASSERT_TRUE(control.firmwareUpdate(data.data(), data.size(), &observer));
    EXPECT_TRUE(sendOnce(control).empty());
    EXPECT_EQ(255, control.updateError());
    (void)control.notifyUpdateElement();
    EXPECT_EQ((std::vector<unsigned int>{0x80000000u}), observer.results);
}

// These functions work on the bytes after the command byte, so the header here is 8 bytes, not 9.
// A null buffer gives 0x80000000 and a too short one 0x80000001.
TEST(ControlCommands, UpdateBinaryAndStatus)
{
    unsigned char buffer[300] = {};
    const Bytes data(300, 0xAB);
    unsigned long written = 0;
    unsigned long consumed = 0;
    EXPECT_EQ(0x80000000u, PLIO::PLIOControl_SendUpdateBinary(nullptr, 100, &written, 0, data.data(), 10, nullptr));
    EXPECT_EQ(0x80000001u, PLIO::PLIOControl_SendUpdateBinary(buffer, 8, &written, 0, data.data(), 10, nullptr));
    // 20 - 8 leaves room for 12 of the 100 bytes; as data remains, the block keeps its number 3.
    EXPECT_EQ(0u, PLIO::PLIOControl_SendUpdateBinary(buffer, 20, &written, 3, data.data(), 100, &consumed));
    EXPECT_EQ(20u, written);
    EXPECT_EQ(12u, consumed);
    EXPECT_EQ(3, buffer[2]);
    // The buffer could take 292 bytes, but a block is capped at 246.
    EXPECT_EQ(0u, PLIO::PLIOControl_SendUpdateBinary(buffer, 300, &written, 3, data.data(), 300, &consumed));
    EXPECT_EQ(246u, consumed);
    // All 5 bytes fit, which makes this the last block: 0xFFFF replaces the number passed in.
    EXPECT_EQ(0u, PLIO::PLIOControl_SendUpdateBinary(buffer, 300, &written, 3, data.data(), 5, &consumed));
    EXPECT_EQ((Bytes{0x02, 0xFF, 0xFF, 5}), Bytes(buffer, buffer + 4));

    const unsigned char reply[] = {1, 2, 3, 4};
    unsigned char s = 0, e = 0, t = 0, f = 0;
    unsigned long used = 0;
    EXPECT_EQ(0x80000001u, PLIO::PLIOControl_GetUpdateStatus(reply, 3, &used, &s, &e, &t, &f));
    EXPECT_EQ(0x80000000u, PLIO::PLIOControl_GetUpdateStatus(nullptr, 4, &used, &s, &e, &t, &f));
    // A null output pointer is skipped and the others are still filled, so `e` keeps its 0 below.
    EXPECT_EQ(0u, PLIO::PLIOControl_GetUpdateStatus(reply, 4, &used, &s, nullptr, &t, &f));
    EXPECT_EQ(4u, used);
    EXPECT_EQ((Bytes{1, 0, 3, 4}), (Bytes{s, e, t, f}));
}

}  // namespace

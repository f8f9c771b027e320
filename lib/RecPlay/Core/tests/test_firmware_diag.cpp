/*
 * Exercises the manager's firmware update and diagnosis through a recording port: frames are fed
 * in as the module would send them, and the frames written in return are compared byte by byte. An
 * update test calls prepare(), which stores a built image in a temporary folder before the manager
 * is set up, and then bringUp() with the mode byte and version the module reports. From there
 * answer() moves the exchange on, and the tests index into port.written to find the blocks. The
 * diagnosis tests follow requestDiag() and replyDiag() through the commands they cause.
 */
#include "ManagerFixture.h"
#include "TavrinCore/TavrinFirmwareHolder.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "zqtest/TempDir.h"

#include <fstream>
#include <unistd.h>

namespace {

using namespace RecPlay;
using namespace RecPlayTest;

// A module image of `size` bytes that passes the family's checks, or fails
// its checksum when `corrupt`.
Bytes makeImage(size_t size, bool corrupt)
{
    Bytes image(size);
    for (size_t i = 0; i < size; ++i) {
        image[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    const char* trailer = TAVRIN::TavrinFirmwareHolder::kTrailer;
    // The trailer takes the last 16 bytes and must be in place before the sum is taken, because it
    // counts in it. The size has to be at least 17, so that byte 0 stays free for the balance.
    std::copy(trailer, trailer + 16, image.end() - 16);
    unsigned char sum = 0;
    for (size_t i = 1; i < size; ++i) {
        sum = static_cast<unsigned char>(sum + image[i]);
    }
    // Byte 0 balances the rest. If the other bytes add up to 0x35, it becomes 0xCB and the whole
    // image adds up to 0x100, which is 0 in one byte. A corrupt image adds up to 1 instead.
    image[0] = static_cast<unsigned char>(0 - sum + (corrupt ? 1 : 0));
    return image;
}

// The set-up is split in two: SetUp() only keeps the working folder, and the base set-up waits
// until a test has called prepare() with the image it needs.
class RecorderFirmware : public ManagerFixture {
protected:
    void prepare(size_t size, bool corrupt = false)
    {
        image = makeImage(size, corrupt);
        // The unnamed stream is closed at the end of this statement, so the file is complete when
        // the holder loads it below.
        std::ofstream(folder / "ZQREC_V200.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        TAVRIN::TavrinFirmwareHolder holder;
        (void)holder.load(folder.path().c_str(), "ZQREC_", "bin");
        // The tests derive older, equal and newer module versions from this value instead of
        // fixing a number.
        version = holder.version();
        // The update needs a stored console model; it is stored in the
        // working folder, which is the temporary one for this test.
        ASSERT_EQ(0, ::chdir(folder.path().c_str()));
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, true);
        // This comes last, so that the image and the console model are already in place when the
        // manager is set up.
        ManagerFixture::SetUp();
    }
    void SetUp() override { ASSERT_TRUE(getcwd(cwd, sizeof(cwd)) != nullptr); }
    // The product type is reset while the temporary folder is still the working one, because it is
    // stored there. Going back first would put it into the folder the tests were started from.
    void TearDown() override
    {
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(TAVRIN::TavrinProductInfo::PRODUCT_NONE, true);
        (void)::chdir(cwd);
    }
    const char* firmwareFolder() const override { return folder.path().c_str(); }

    zqtest::TempDir folder{"recfw"};
    char cwd[4096] = {};
    Bytes image;
    unsigned int version = 0;
};

TEST_F(RecorderFirmware, NewerImageGoesInBlocksOf512)
{
    prepare(1025);
    // A version of 0 would make the subtraction below wrap to the largest unsigned value, and the
    // module would no longer count as older.
    ASSERT_NE(0u, version);
    bringUp(1, version - 1);
    ASSERT_EQ(RecPlayCommandManager::MNG_UPDATE_READY, manager->state());
    ASSERT_EQ(0u, manager->onRunModeChange(3));
    EXPECT_EQ(0x41u, commandOf(port.written.back()));
    // The start request carries 0x01 and then the image size as a 32-bit number.
    Bytes start{0x01};
    appendU32(start, 1025);
    EXPECT_EQ(start, payloadOf(port.written.back()));
    EXPECT_EQ(RecPlayCommandManager::MNG_WAIT_SUB, manager->state());
    answer();  // the module takes the start and restarts
    ASSERT_EQ(0u, receive(notify(0x80, Bytes{1})));
    EXPECT_EQ(RecPlayCommandManager::MNG_FIRM_UPDATE, manager->state());
    // The version query is already written here, so index `first` will be block 1.
    const size_t first = port.written.size();
    answer();  // the version query's answer releases block 1
    // A response while nothing is acknowledged sends no block.
    ASSERT_EQ(0u, receive(response(0x42, 0)));
    // The first two answers release blocks 2 and 3. The third acknowledges the last block, so it
    // sends nothing and the manager waits for the restart.
    for (int i = 0; i < 3; ++i) {
        answer();
    }
    ASSERT_EQ(first + 3u, port.written.size());
    // 1025 bytes make 512 + 512 + 1, so the last block carries a single byte.
    const unsigned int lengths[3] = {512, 512, 1};
    for (unsigned int n = 0; n < 3; ++n) {
        const Bytes payload = payloadOf(port.written[first + n]);
        ASSERT_EQ(6u + lengths[n], payload.size());
        // Six bytes precede the data: the block count, the block number counted from 1, and the
        // length of this block, 16 bits each.
        Bytes head;
        appendU16(head, 3);
        appendU16(head, n + 1);
        appendU16(head, lengths[n]);
        EXPECT_EQ(head, Bytes(payload.begin(), payload.begin() + 6));
        EXPECT_EQ(Bytes(image.begin() + 512 * n, image.begin() + 512 * n + lengths[n]),
                  Bytes(payload.begin() + 6, payload.end()));
    }
    EXPECT_EQ(RecPlayCommandManager::MNG_WAIT_SUB, manager->state());
    // The module restarts with the new version: back to normal operation.
    listener.seen.clear();
    // The module now reports the version of the image itself, so the same file is not offered
    // again.
    bringUp(1, version);
    EXPECT_EQ(RecPlayCommandManager::MNG_MAIN, manager->state());
}

TEST_F(RecorderFirmware, ImageOf1024BytesIsTwoBlocks)
{
    prepare(1024);
    bringUp(0, 0);  // mode byte 0: offered without comparing versions
    ASSERT_EQ(RecPlayCommandManager::MNG_UPDATE_READY, manager->state());
    ASSERT_EQ(0u, manager->onRunModeChange(3));
    // With mode byte 0 the update state is reached at once, without the start request and restart
    // of the previous test.
    EXPECT_EQ(RecPlayCommandManager::MNG_FIRM_UPDATE, manager->state());
    const size_t first = port.written.size();
    answer();
    answer();
    answer();
    // The answers release block 1, then block 2, then end the update. Since 1024 is exactly 2 *
    // 512, no empty third block may follow.
    ASSERT_EQ(first + 2u, port.written.size());
    EXPECT_EQ(6u + 512u, payloadOf(port.written[first + 1]).size());
    EXPECT_EQ(RecPlayCommandManager::MNG_WAIT_SUB, manager->state());
}

TEST_F(RecorderFirmware, EqualOlderOrCorruptImagesAreNotOffered)
{
    struct Case {
        bool corrupt;
        // Added to the holder's version to give the module's: 0 is equal and +1 is a newer module.
        // The corrupt image is paired with -1, the offset at which a good image is offered. Adding
        // -1 to the unsigned version wraps round to one less.
        int moduleDelta;
    } cases[] = {{false, 0}, {false, +1}, {true, -1}};
    for (const Case& c : cases) {
        prepare(600, c.corrupt);
        bringUp(1, version + c.moduleDelta);
        EXPECT_EQ(RecPlayCommandManager::MNG_MAIN, manager->state()) << c.moduleDelta;
        EXPECT_EQ(0u, manager->onRunModeChange(3));
        // The last frame is still the version query, so the run mode change was accepted without
        // starting an update.
        EXPECT_EQ(0x40u, commandOf(port.written.back()));
        // Each round calls prepare() and with it the base set-up again, so the folder and product
        // type are restored by hand in between.
        TearDown();
        port.written.clear();
    }
}

TEST_F(RecorderFirmware, RefusedBlockIsResentAFewTimesThenTheUpdateFails)
{
    prepare(1025);
    bringUp(0, 0);
    ASSERT_EQ(0u, manager->onRunModeChange(3));
    answer();  // releases block 1
    const Bytes block1 = payloadOf(port.written.back());
    // From here on the recorded frames are the resends alone; the first sending of block 1 is not
    // counted.
    port.written.clear();
    ASSERT_EQ(0u, receive(nak(0x42)));
    ASSERT_EQ(1u, port.written.size());
    EXPECT_EQ(block1, payloadOf(port.written.back()));
    // A failed result is no acknowledge of the block either.
    answer(5);
    ASSERT_EQ(2u, port.written.size());
    EXPECT_EQ(block1, payloadOf(port.written.back()));
    listener.seen.clear();
    // This third refusal uses up the attempts: block 1 went out once and was resent twice, so
    // nothing more is written and the manager returns to normal operation.
    ASSERT_EQ(0u, receive(nak(0x42)));
    EXPECT_EQ(2u, port.written.size());
    EXPECT_EQ(RecPlayCommandManager::MNG_MAIN, manager->state());
    EXPECT_EQ(RECPLAY_HOST_MAIN, data.getState());
    // The failed update shows up as a change of host state only; no TYPE_COMMAND_FAILED comes with
    // it.
    EXPECT_EQ((std::vector<RECPLAY_CALLBACK_TYPE>{TYPE_CHANGE_HOST_STATE}), listener.seen);
    EXPECT_TRUE(manager->canRequest());
}

TEST_F(RecorderFirmware, LostBlockIsResentAfterTheGiveUp)
{
    prepare(700);
    bringUp(0, 0);
    // The clock is in place before the block goes out, so that the wait is measured on it from the
    // start.
    SteppedClock clock(1000);
    ASSERT_EQ(0u, manager->onRunModeChange(3));
    answer();
    const size_t sent = port.written.size();
    // One millisecond beyond the ten seconds; at exactly 10000 a request would still be waiting.
    clock.advance(10001);
    (void)manager->onTimer(&data, &callbacks);
    EXPECT_EQ(sent + 1, port.written.size());
    // The frame at sent - 1 is the lost block, and the resend has to repeat it unchanged, with the
    // same block number.
    EXPECT_EQ(payloadOf(port.written[sent - 1]), payloadOf(port.written.back()));
}

class RecorderDiagnosis : public ManagerFixture {
protected:
    // The module is up and the diagnosis has begun; nothing is written yet.
    void startDiagnosis()
    {
        bringUp();
        ASSERT_EQ(0u, manager->requestDiag(DiagFramework::DiagAccessor::DIAG_START, 1, data, callbacks));
        answer();
        port.written.clear();
    }
};

TEST_F(RecorderDiagnosis, StartOnlyFromNormalOperation)
{
    EXPECT_EQ(0x80000000u, manager->requestDiag(DiagFramework::DiagAccessor::DIAG_START, 1, data, callbacks));
    bringUp();
    // The module is running, but a single test is still refused until a diagnosis has been
    // started.
    EXPECT_EQ(0x80000000u, manager->requestDiag(38, 2, data, callbacks));
    port.written.clear();
    listener.seen.clear();
    ASSERT_EQ(0u, manager->requestDiag(DiagFramework::DiagAccessor::DIAG_START, 3, data, callbacks));
    EXPECT_EQ(RecPlayCommandManager::MNG_DIAG, manager->state());
    EXPECT_EQ(RECPLAY_HOST_DIAG, data.getState());
    EXPECT_EQ((std::vector<RECPLAY_CALLBACK_TYPE>{TYPE_CHANGE_HOST_STATE}), listener.seen);
    EXPECT_EQ((std::vector<unsigned int>{0x60}), sentCommands());
    EXPECT_EQ((Bytes{1}), payloadOf(port.written.back()));
    EXPECT_EQ(0x80000000u, manager->requestDiag(DiagFramework::DiagAccessor::DIAG_START, 4, data, callbacks));
    // The start command was never acknowledged here, yet the end is accepted and written.
    ASSERT_EQ(0u, manager->requestDiag(DiagFramework::DiagAccessor::DIAG_END, 5, data, callbacks));
    EXPECT_EQ(RecPlayCommandManager::MNG_MAIN, manager->state());
    EXPECT_EQ(0x60u, commandOf(port.written.back()));
    EXPECT_EQ((Bytes{0}), payloadOf(port.written.back()));
}

TEST_F(RecorderDiagnosis, AccessoryTestEndsIdle)
{
    startDiagnosis();
    ASSERT_EQ(0u, manager->requestDiag(39, 2, data, callbacks));
    answer();
    answer();
    answer();
    EXPECT_EQ((std::vector<unsigned int>{0x50, 0x43, 0x50}), sentCommands());
    // The 0x50 command is sent with 0xFF before the 0x43 step and with 0x00 after it.
    EXPECT_EQ((Bytes{0xFF}), payloadOf(port.written[0]));
    EXPECT_EQ((Bytes{0x00}), payloadOf(port.written[2]));
    port.written.clear();
    ASSERT_EQ(0u, manager->replyDiag(39, 2, DiagFramework::DIAG_PASS));
    EXPECT_EQ((std::vector<unsigned int>{0x50}), sentCommands());
    // After the first step alone, the restore sends nothing.
    port.written.clear();
    // Acknowledges the restore command, which would otherwise still be in flight and hold up the
    // next request.
    ASSERT_EQ(0u, receive(ack(0x50)));
    ASSERT_EQ(0u, manager->requestDiag(39, 3, data, callbacks));
    (void)manager->replyDiag(39, 3, DiagFramework::DIAG_FAIL);
    // The one frame is the first step of the new request, so the failed reply added none.
    EXPECT_EQ(1u, port.written.size());
}

// During a diagnosis, as in normal operation, an acknowledged request waits
// for its answer and a refusal counts only for the request that still
// waits for its acknowledgement.
TEST_F(RecorderDiagnosis, AcknowledgementAndRefusalOfADiagnosisRequest)
{
    startDiagnosis();
    ASSERT_EQ(0u, manager->requestDiag(38, 2, data, callbacks));
    ASSERT_EQ(0x40u, commandOf(port.written.back()));
    struct Step {
        Bytes frame;
        // 0 means nothing is awaited, 1 that the acknowledgement is awaited, and 2 that the
        // request is acknowledged and its answer is still to come.
        uint32_t waitState;
    };
    Bytes words;
    appendU32(words, 1);
    appendU32(words, 2);
    const Step steps[] = {
        {ack(0x40), 2},
        {nak(0x40), 2},
        {response(0x40, 0, words), 0},
        {nak(0x40), 0},
    };
    EXPECT_EQ(1u, manager->waitState());
    for (const Step& step : steps) {
        (void)receive(step.frame);
        EXPECT_EQ(step.waitState, manager->waitState());
    }
    // This time the refusal comes before an acknowledgement, so it does end the wait, from 1
    // straight to 0, while the diagnosis itself goes on.
    ASSERT_EQ(0u, manager->requestDiag(38, 3, data, callbacks));
    EXPECT_FALSE(manager->canRequest());
    ASSERT_EQ(0u, receive(nak(0x40)));
    EXPECT_EQ(0u, manager->waitState());
    EXPECT_TRUE(manager->canRequest());
    EXPECT_EQ(RecPlayCommandManager::MNG_DIAG, manager->state());
}

TEST_F(RecorderDiagnosis, PortTestWaitsForTheMuteNotification)
{
    startDiagnosis();
    ASSERT_EQ(0u, manager->requestDiag(42, 2, data, callbacks));
    EXPECT_TRUE(port.written.empty());
    // Nothing acknowledges 0x54 between the two notifications, so the sequence reaches 0x55
    // without waiting for that.
    ASSERT_EQ(0u, receive(notify(0xD3, Bytes{1})));
    ASSERT_EQ(0u, receive(notify(0xD3, Bytes{1})));
    EXPECT_EQ((std::vector<unsigned int>{0x54, 0x55}), sentCommands());
    EXPECT_EQ((Bytes{1}), payloadOf(port.written[0]));
    EXPECT_EQ((Bytes{0}), payloadOf(port.written[1]));
}

}  // namespace

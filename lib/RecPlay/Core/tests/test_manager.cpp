/*
 * Tests the manager's handling of requests and answers without a host around it: frames go in
 * through receive(), time passes through onTimer(), and the results show in the port, the data
 * object and the listener. One request is in flight until it is acknowledged, given up or refused,
 * and background requests wait in a queue that the timer empties. Most tests first run bringUp()
 * and drainQueue(), so that the start-up queries do not mix with their own frames.
 */
#include "ManagerFixture.h"

#include <cstring>

namespace {

using namespace RecPlay;
using namespace RecPlayTest;

class RecorderManager : public ManagerFixture {
protected:
    // The storage is being read: its information first, then the listing.
    void expectStorageRead()
    {
        // Both flags have to be set before the queue is drained, that is, before either query has
        // gone out.
        EXPECT_TRUE(data.isWaitStorageInfo());
        EXPECT_TRUE(data.isUsbStorageAccess());
        port.written.clear();
        drainQueue();
        EXPECT_EQ((std::vector<unsigned int>{0x04, 0x10}), sentCommands());
    }
};

TEST_F(RecorderManager, StartsWaitingForTheModuleThenQueriesItsState)
{
    EXPECT_EQ(RecPlayCommandManager::MNG_WAIT_SUB, manager->state());
    EXPECT_FALSE(manager->canRequest());
    // A request made before the module has started is refused, not kept for later.
    EXPECT_EQ(0x80000000u, manager->request(0x31, {}));
    bringUp();
    EXPECT_EQ(RecPlayCommandManager::MNG_MAIN, manager->state());
    EXPECT_EQ(RECPLAY_HOST_MAIN, data.getState());
    EXPECT_EQ((std::vector<RECPLAY_CALLBACK_TYPE>{TYPE_CHANGE_HOST_STATE}), listener.seen);
    drainQueue();
    // The version query goes out during the start; the other three come from the background queue,
    // in this order.
    EXPECT_EQ((std::vector<unsigned int>{0x40, 0x05, 0x06, 0x56}), sentCommands());
}

TEST_F(RecorderManager, OneRequestInFlightUntilAcknowledged)
{
    bringUp();
    drainQueue();
    ASSERT_EQ(0u, manager->request(0x31, {}));
    EXPECT_EQ(0x80000000u, manager->request(0x32, {}));
    ASSERT_EQ(0u, receive(ack(0x31)));
    // The answer to the first has not come, yet the next may go.
    EXPECT_EQ(0u, manager->request(0x32, {}));
    // The acknowledgement of 0x31 freed the way for 0x32 alone, which is now in flight itself.
    EXPECT_EQ(0x80000000u, manager->request(0x17, {}));
}

TEST_F(RecorderManager, GiveUpAfterTenSecondsIsReported)
{
    bringUp();
    drainQueue();
    SteppedClock clock(0xFFFFF000u);  // the count wraps during the wait
    listener.seen.clear();
    ASSERT_EQ(0u, manager->request(0x31, {}));
    // The clock goes from 0xFFFFF000 past the end of 32 bits to 5904, but the unsigned difference
    // is still 10000. The limit has to be exceeded, so the request waits for one more millisecond.
    clock.advance(10000);
    (void)manager->onTimer(&data, &callbacks);
    EXPECT_EQ(1u, manager->waitState());
    EXPECT_TRUE(listener.seen.empty());
    clock.advance(1);
    (void)manager->onTimer(&data, &callbacks);
    EXPECT_EQ(0u, manager->waitState());
    EXPECT_EQ((std::vector<RECPLAY_CALLBACK_TYPE>{TYPE_COMMAND_FAILED}), listener.seen);
    // A late answer is still decoded and reported.
    (void)data.setTransport(TRANSPORT_PLAY);
    listener.seen.clear();
    ASSERT_EQ(0u, receive(response(0x31, 0)));
    // The transport was set to play before, so the pause can only come from the late answer.
    EXPECT_EQ(TRANSPORT_PAUSE, data.getTransport());
    EXPECT_EQ((std::vector<RECPLAY_CALLBACK_TYPE>{TYPE_CHANGE_TRANSPORT}), listener.seen);
}

TEST_F(RecorderManager, RefusalEndsTheWaitAndIsReported)
{
    bringUp();
    drainQueue();
    listener.seen.clear();
    ASSERT_EQ(0u, manager->request(0x32, {}));
    ASSERT_EQ(0u, receive(nak(0x32)));
    EXPECT_EQ(0u, manager->waitState());
    EXPECT_EQ((std::vector<RECPLAY_CALLBACK_TYPE>{TYPE_COMMAND_FAILED}), listener.seen);
    // The time-out that keeps running reports nothing more.
    SteppedClock clock(0);
    clock.advance(20000);
    (void)manager->onTimer(&data, &callbacks);
    // Still the one report from the refusal, although twice the time limit has passed.
    EXPECT_EQ(1u, listener.seen.size());
}

TEST_F(RecorderManager, BackgroundQueueHoldsOneEntryPerId)
{
    bringUp();
    drainQueue();
    port.written.clear();
    EXPECT_EQ(0u, manager->requestBackground(0x04, {}, nullptr));
    // The first 0x04 has not been sent yet, so a second one with the same id is refused, whatever
    // it carries.
    EXPECT_EQ(0x80000000u, manager->requestBackground(0x04, {}, new unsigned char[4]));
    EXPECT_EQ(0u, manager->requestBackground(0x10, {}, nullptr));
    (void)manager->onTimer(&data, &callbacks);
    EXPECT_EQ((std::vector<unsigned int>{0x04}), sentCommands());
    (void)manager->onTimer(&data, &callbacks);  // in flight: nothing more goes
    EXPECT_EQ(1u, port.written.size());
    // Once 0x04 has been sent, its id may be queued again, even before the acknowledgement. It
    // lines up behind 0x10, which is why 0x10 goes next.
    EXPECT_EQ(0u, manager->requestBackground(0x04, {}, nullptr));
    (void)receive(ack(0x04));
    (void)manager->onTimer(&data, &callbacks);
    EXPECT_EQ((std::vector<unsigned int>{0x04, 0x10}), sentCommands());
}

TEST_F(RecorderManager, PayloadLengthAgainstTheHeader)
{
    bringUp();
    // Announces 10, carries 12: taken with 12. Announces 10, carries 9: dropped.
    Bytes packet{'R', 'P', 1, RPP_TYPE_NOTIFY, 0xD2, 0, 0, 10, 0x00, 0x0A};
    for (int i = 0; i < 10; ++i) {
        packet.push_back(static_cast<unsigned char>(i));
    }
    Bytes frame(64);
    uint32_t length = 0;
    ASSERT_EQ(0u, rpp_EncodeSlip(frame.data(), 64, &length, packet.data(), static_cast<uint32_t>(packet.size())));
    frame.resize(length);
    EXPECT_EQ(0u, receive(frame));
    // The data size follows the inner length of 10, so the two bytes beyond the announced length
    // are not lost from the data.
    EXPECT_EQ(10u, data.getiOsDataSize());
    // Cuts the payload to 9 bytes while the header still announces 10.
    packet.resize(8 + 9);
    // The frame was shrunk to its encoded length, so it is enlarged again to give the encoder its
    // 64 bytes.
    frame.resize(64);
    ASSERT_EQ(0u, rpp_EncodeSlip(frame.data(), 64, &length, packet.data(), static_cast<uint32_t>(packet.size())));
    frame.resize(length);
    EXPECT_EQ(0x80000000u, receive(frame));
}

TEST_F(RecorderManager, ListingEndAndFailedQueries)
{
    bringUp();
    drainQueue();
    listener.seen.clear();
    // An answer without even a result byte is accepted but does not end the listing; only the one
    // with result 0 below does.
    EXPECT_EQ(0u, receive(moduleFrame(RPP_TYPE_RESPONSE, 0x10, Bytes())));
    EXPECT_TRUE(listener.seen.empty());
    EXPECT_EQ(0u, receive(response(0x10, 0)));
    EXPECT_EQ((std::vector<RECPLAY_CALLBACK_TYPE>{TYPE_END_DIR_ENTRY_SEARCH}), listener.seen);
    EXPECT_TRUE(data.isSearchEnd(nullptr));
    listener.seen.clear();
    // A failed answer is an error to the caller in both cases, but the listener hears of it for
    // 0x31 and not for the storage query 0x04.
    EXPECT_EQ(0x80000000u, receive(response(0x04, 2)));
    EXPECT_TRUE(listener.seen.empty());
    EXPECT_EQ(0x80000000u, receive(response(0x31, 2)));
    EXPECT_EQ((std::vector<RECPLAY_CALLBACK_TYPE>{TYPE_COMMAND_FAILED}), listener.seen);
    listener.seen.clear();
    EXPECT_EQ(0u, receive(notify(0xD0, Bytes{1})));
    EXPECT_TRUE(listener.seen.empty());
}

TEST_F(RecorderManager, StateChangeIsReportedBeforeTheDecodedChange)
{
    ASSERT_EQ(0u, receive(notify(0x80, Bytes{1})));
    ASSERT_EQ(0u, receive(ack(0x40)));
    // The version query is only acknowledged, not answered, when this answer arrives. The listener
    // is not cleared in this test, so the expected list holds the reports since the start, in
    // order.
    ASSERT_EQ(0u, receive(response(0x05, 0, Bytes{0x01})));
    EXPECT_EQ((std::vector<RECPLAY_CALLBACK_TYPE>{TYPE_CHANGE_HOST_STATE, TYPE_CHANGE_STORAGE_CONNECT}),
              listener.seen);
}

TEST_F(RecorderManager, StopNotificationAfterRecordingQueriesTheNewFile)
{
    bringUp();
    drainQueue();
    port.written.clear();
    (void)data.setTransport(TRANSPORT_REC);
    ASSERT_EQ(0u, receive(notify(0xB0, Bytes())));
    // No recording name was kept, so there is no file to ask about and nothing is queued.
    EXPECT_EQ(0u, manager->backgroundCount());
    (void)data.setTransport(TRANSPORT_REC);
    (void)data.setRecName("REC0001.WAV");
    ASSERT_EQ(0u, receive(notify(0xB0, Bytes())));
    // Starts out non-empty, so that an empty result proves the stop notification used up the kept
    // name.
    std::string name = "x";
    (void)data.getRecName(name);
    EXPECT_TRUE(name.empty());
    drainQueue();
    EXPECT_EQ((std::vector<unsigned int>{0x20, 0x04}), sentCommands());
    // The first query names the recorded file; the storage information is asked for after it.
    EXPECT_EQ(shortName("REC0001.WAV"), payloadOf(port.written[0]));
}

TEST_F(RecorderManager, AnswerThatNoRequestAwaitsKeepsItsHandsOffTheCache)
{
    bringUp();
    drainQueue();
    FileInfo song;
    song.m_Type = 4;
    song.m_Name = "keep.wav";
    song.m_ShortName = "KEEP.WAV";
    (void)data.addFileInfo(song, nullptr);
    // A delete answer nobody asked for removes nothing.
    ASSERT_EQ(0u, receive(response(0x12, 0)));
    EXPECT_EQ(1u, data.getFileInfoNum(nullptr));
    // A rename awaits its answer: a second rename waits for it.
    ASSERT_EQ(0u, manager->request(0x11, {text("keep.wav"), text("new.wav")}));
    ASSERT_EQ(0u, receive(ack(0x11)));
    EXPECT_EQ(0x80000000u, manager->request(0x11, {text("new.wav"), text("other.wav")}));
    ASSERT_EQ(0u, receive(response(0x11, 0, shortName("NEW.WAV"))));
    FileInfo out;
    ASSERT_EQ(0u, data.getFileInfo(out, 0u, nullptr));
    // The long name comes from the request and the short name from the answer, so the request's
    // names must be kept until then.
    EXPECT_EQ("new.wav", out.m_Name);
    // A second copy of that answer finds no kept names to apply.
    ASSERT_EQ(0u, receive(response(0x11, 0, shortName("BAD.WAV"))));
    ASSERT_EQ(0u, data.getFileInfo(out, 0u, nullptr));
    EXPECT_EQ("NEW.WAV", out.m_ShortName);
    // A refused request keeps nothing for a later answer either.
    ASSERT_EQ(0u, manager->request(0x12, {text("NEW.WAV")}));
    ASSERT_EQ(0u, receive(nak(0x12)));
    ASSERT_EQ(0u, receive(response(0x12, 0)));
    EXPECT_EQ(1u, data.getFileInfoNum(nullptr));
}

TEST_F(RecorderManager, SendFailureLeavesNoRequestInFlight)
{
    bringUp();
    drainQueue();
    port.refuseSend = true;
    EXPECT_EQ(0x80000000u, manager->request(0x31, {}));
    // A frame that never left must not start a wait, or the next request would be refused until
    // the time-out.
    EXPECT_EQ(0u, manager->waitState());
    port.refuseSend = false;
    EXPECT_EQ(0u, manager->request(0x31, {}));
}

// A mode answer that names USB storage and a storage that arrives both
// start the same read of the storage.
TEST_F(RecorderManager, ModeAnswerNamingUsbStorageReadsTheStorage)
{
    bringUp();
    drainQueue();
    ASSERT_EQ(0u, manager->request(0x56, {}));
    ASSERT_EQ(0u, receive(ack(0x56)));
    // Result 0 followed by mode byte 0x01, which selects USB storage and queues the read.
    ASSERT_EQ(0u, receive(response(0x56, 0, Bytes{0x01})));
    EXPECT_EQ(RECPLAY_MODE_USB, data.getMode());
    expectStorageRead();
}

TEST_F(RecorderManager, ArrivingStorageIsRead)
{
    bringUp();
    drainQueue();
    // Here the module reports the storage on its own, without any request before it.
    ASSERT_EQ(0u, receive(notify(0x81, Bytes{0x01})));
    EXPECT_EQ(STORAGE_CONNECT_1, data.getUsbStorageConnectState());
    expectStorageRead();
}

}  // namespace

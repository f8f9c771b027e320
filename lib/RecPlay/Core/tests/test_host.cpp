#include "RecPlay/Core/ExclusiveRecPlayHost.h"
#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayHost.h"
#include "RecPlay/Core/RecPlayMutex.h"
#include "ManagerFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace RecPlay;
using namespace RecPlayTest;

class RecorderHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0u, host.initialize(port, &data));
        ASSERT_EQ(0u, host.registCallback(listener));
        // The module starts and answers the version query.
        port.feed(notify(0x80, Bytes{1}));
        ASSERT_EQ(0u, host.run());
        port.feed(ack(0x40));
        Bytes words;
        appendU32(words, 1);
        appendU32(words, 2);
        port.feed(response(0x40, 0, words));
        ASSERT_EQ(0u, host.run());
        for (int i = 0; i < 3; ++i) {
            (void)host.onTimer();
            port.feed(ack(static_cast<unsigned char>(commandOf(port.written.back()))));
            (void)host.run();
        }
        ASSERT_EQ(RECPLAY_HOST_MAIN, data.getState());
        port.written.clear();
        listener.seen.clear();
    }
    void addSong(const char* name, const char* shortName)
    {
        FileInfo info;
        info.m_Type = 4;
        info.m_Name = name;
        info.m_ShortName = shortName;
        (void)data.addFileInfo(info, nullptr);
    }
    RecordingPort port;
    RecPlayData data{nullptr, 150};
    RecPlayHost host;
    Listener listener;
};

TEST_F(RecorderHost, RequestsLookUpShortNames)
{
    addSong("My Song.wav", "MYSONG~1.WAV");
    EXPECT_EQ(0x80000000u, host.requestChangeCurrentDirectory("Missing"));
    EXPECT_TRUE(port.written.empty());
    ASSERT_EQ(0u, host.requestChangeCurrentDirectory(".."));
    EXPECT_EQ(shortName(".."), payloadOf(port.written.back()));
    port.feed(ack(0x16));
    (void)host.run();
    ASSERT_EQ(0u, host.requestPlay("My Song.wav", true));
    Bytes expected = shortName("MYSONG~1.WAV");
    expected.push_back(1);
    EXPECT_EQ(expected, payloadOf(port.written.back()));
    port.feed(ack(0x30));
    (void)host.run();
    ASSERT_EQ(0u, host.requestPlay(nullptr, false));
    expected = Bytes(12, 0);
    expected.push_back(0);
    EXPECT_EQ(expected, payloadOf(port.written.back()));
    port.feed(ack(0x30));
    (void)host.run();
    ASSERT_EQ(0u, host.requestChangePosition(70000));
    EXPECT_EQ((Bytes{0x11, 0x70}), payloadOf(port.written.back()));
    port.feed(ack(0x33));
    (void)host.run();
    const size_t sent = port.written.size();
    EXPECT_EQ(0x80000000u, host.requestSaveFile("x"));
    EXPECT_EQ(0x80000000u, host.requestSaveFile(nullptr));
    EXPECT_EQ(0x80000000u, host.requestGetCurrentDirectory());
    EXPECT_EQ(0x80000000u, host.requestLoadFile("My Song.wav"));
    EXPECT_EQ(0x80000000u, host.requestSetPcmOptionMetaData("My Song.wav", "a", "b"));
    EXPECT_EQ(0x80000000u, host.requestRecMp3("x", Mp3MetaData{}, PcmOptMetaData{}, TimeInfo{}));
    EXPECT_EQ(sent, port.written.size());
}

TEST_F(RecorderHost, CallbacksRegisterOnce)
{
    EXPECT_EQ(0x80000000u, host.registCallback(listener));
    port.feed(notify(0x81, Bytes{0x01}));
    ASSERT_EQ(0u, host.run());
    EXPECT_EQ((std::vector<RECPLAY_CALLBACK_TYPE>{TYPE_CHANGE_STORAGE_CONNECT}), listener.seen);
    EXPECT_EQ(0u, host.unregistCallback(listener));
    EXPECT_EQ(0u, host.unregistCallback(listener));
}

TEST_F(RecorderHost, FramesInAnyChunking)
{
    Bytes stream;
    append(stream, Bytes{0x00, 0x55});  // noise before the first frame
    append(stream, notify(0xD3, Bytes{1}));
    append(stream, notify(0xD5, Bytes{0}));
    append(stream, notify(0xB1, Bytes{0x00, 0x2A}));
    for (unsigned int chunk : {1u, 3u, 7u, 2048u}) {
        (void)data.setMuteState(false);
        (void)data.setVBUSState(true);
        (void)data.setSongPosition(0);
        port.chunk = chunk;
        port.feed(stream);
        while (!port.incoming.empty()) {
            ASSERT_EQ(0u, host.run());
        }
        EXPECT_TRUE(data.getMuteState()) << chunk;
        EXPECT_FALSE(data.getVBUSState()) << chunk;
        unsigned int position = 0;
        unsigned int length = 0;
        (void)data.getSongPosition(position, length);
        EXPECT_EQ(42u, position) << chunk;
    }
}

TEST_F(RecorderHost, FullBufferWithoutAFrameNeverStalls)
{
    // 2048 bytes of noise with a start byte near the end: what lies before
    // it is dropped and counted, and the frame that starts there completes.
    Bytes noise(2040, 0x11);
    const Bytes frame = notify(0xD3, Bytes{1});
    append(noise, Bytes(frame.begin(), frame.begin() + 8));
    port.chunk = 2048;
    port.feed(noise);
    ASSERT_EQ(0u, host.run());
    EXPECT_EQ(2040u, host.droppedBytes());
    port.feed(Bytes(frame.begin() + 8, frame.end()));
    ASSERT_EQ(0u, host.run());
    EXPECT_TRUE(data.getMuteState());
    // A buffer filled by one endless frame is dropped whole.
    Bytes endless{0xC0};
    append(endless, Bytes(2047, 0x22));
    port.feed(endless);
    ASSERT_EQ(0u, host.run());
    EXPECT_EQ(2040u + 2048u, host.droppedBytes());
    (void)data.setMuteState(false);
    port.feed(notify(0xD3, Bytes{1}));
    ASSERT_EQ(0u, host.run());
    EXPECT_TRUE(data.getMuteState());
}

TEST_F(RecorderHost, FrameEndingAtTheLastByteIsConsumed)
{
    const Bytes frame = notify(0xD2, Bytes{0x00, 0x01, 0x7E});
    Bytes fill(2048 - frame.size(), 0x33);
    append(fill, frame);
    port.chunk = 2048;
    port.feed(fill);
    ASSERT_EQ(0u, host.run());
    EXPECT_EQ(1u, data.getiOsDataSize());
    port.feed(notify(0xD3, Bytes{1}));
    ASSERT_EQ(0u, host.run());
    EXPECT_TRUE(data.getMuteState());
}

TEST(RecorderExclusiveHost, NeedsALockAndReleasesEverything)
{
    RecordingPort port;
    ExclusiveRecPlayHost unlocked;
    EXPECT_EQ(0x80000000u, unlocked.initialize(port, nullptr, 150));
    RecPlayMutex released;
    (void)released.release();
    EXPECT_EQ(0x80000000u, unlocked.initialize(port, &released, 150));

    RecPlayMutex mutex;
    ExclusiveRecPlayHost host;
    ASSERT_EQ(0u, host.initialize(port, &mutex, 150));
    IRecPlayData* data = host.getRecPlayData();
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(RECPLAY_HOST_WAIT_SUB, data->getState());
    EXPECT_EQ(0x80000000u, host.requestPause());  // the module has not started
    EXPECT_EQ(0u, host.release());
    EXPECT_EQ(0x80000000u, host.run());
}

}  // namespace

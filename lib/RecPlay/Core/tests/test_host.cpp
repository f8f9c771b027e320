/*
 * Runs the plain and the exclusive host against a port that plays the module: frames are fed in,
 * run() decodes them into the data object, and requests appear in port.written. The tests cover
 * the lookup of short names, the cutting of frames out of a 2048-byte receive buffer, and the lock
 * the exclusive host needs. Because a request blocks the next one until it is acknowledged, the
 * tests feed an ack and call run() between requests. The last test drives both hosts side by side
 * and compares their results and frames.
 */
#include "RecPlay/Core/ExclusiveRecPlayHost.h"
#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayHost.h"
#include "RecPlay/Core/RecPlayMutex.h"
#include "ManagerFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace RecPlay;
using namespace RecPlayTest;

// The module starts and answers the version query; the host ends in
// normal operation with nothing written.
template <typename Host>
void bringUp(Host& host, RecordingPort& port)
{
    port.feed(notify(0x80, Bytes{1}));
    ASSERT_EQ(0u, host.run());
    port.feed(ack(0x40));
    Bytes words;
    appendU32(words, 1);
    appendU32(words, 2);
    port.feed(response(0x40, 0, words));
    ASSERT_EQ(0u, host.run());
    // Three background queries are queued after the version answer. Each round sends one by the
    // timer and acknowledges whatever was written last, so that the next can go.
    for (int i = 0; i < 3; ++i) {
        (void)host.onTimer();
        port.feed(ack(static_cast<unsigned char>(commandOf(port.written.back()))));
        (void)host.run();
    }
    ASSERT_EQ(RECPLAY_HOST_MAIN, host.getRecPlayData()->getState());
    // Tests may then take written.back() and written.size() as the result of their own requests.
    port.written.clear();
}

// Puts an entry straight into the data object, as if it had come from a listing. The tests pass
// type 4 for songs and 2 for folders, and nullptr places the entry without naming a folder.
void addFile(RecPlayData& data, uint8_t type, const char* name, const char* shortName)
{
    FileInfo info;
    info.m_Type = type;
    info.m_Name = name;
    info.m_ShortName = shortName;
    (void)data.addFileInfo(info, nullptr);
}

class RecorderHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0u, host.initialize(port, &data));
        ASSERT_EQ(0u, host.registCallback(listener));
        bringUp(host, port);
        listener.seen.clear();
    }
    void addSong(const char* name, const char* shortName) { addFile(data, 4, name, shortName); }
    // The port and the data are declared before the host that works on them, so they are destroyed
    // after it.
    RecordingPort port;
    RecPlayData data{nullptr, 150};
    RecPlayHost host;
    Listener listener;
};

TEST_F(RecorderHost, RequestsLookUpShortNames)
{
    addSong("My Song.wav", "MYSONG~1.WAV");
    // A name without an entry is refused before anything is sent, whereas \"..\" below is accepted
    // although no entry has that name.
    EXPECT_EQ(0x80000000u, host.requestChangeCurrentDirectory("Missing"));
    EXPECT_TRUE(port.written.empty());
    ASSERT_EQ(0u, host.requestChangeCurrentDirectory(".."));
    EXPECT_EQ(shortName(".."), payloadOf(port.written.back()));
    port.feed(ack(0x16));
    (void)host.run();
    ASSERT_EQ(0u, host.requestPlay("My Song.wav", true));
    // The long name given by the caller is replaced by the stored short name, and the flag follows
    // as one byte.
    Bytes expected = shortName("MYSONG~1.WAV");
    expected.push_back(1);
    EXPECT_EQ(expected, payloadOf(port.written.back()));
    port.feed(ack(0x30));
    (void)host.run();
    ASSERT_EQ(0u, host.requestPlay(nullptr, false));
    // Without a name the name field is still sent, as 12 zero bytes, so the flag stays at the same
    // offset.
    expected = Bytes(12, 0);
    expected.push_back(0);
    EXPECT_EQ(expected, payloadOf(port.written.back()));
    port.feed(ack(0x30));
    (void)host.run();
    ASSERT_EQ(0u, host.requestChangePosition(70000));
    // Only the low 16 bits of the position are sent: 70000 is 0x11170, which leaves 0x1170.
    EXPECT_EQ((Bytes{0x11, 0x70}), payloadOf(port.written.back()));
    port.feed(ack(0x33));
    (void)host.run();
    // The previous request is acknowledged, so the refusals below do not come from a request in
    // flight. They hold even for a song that has an entry, and the unchanged count shows that none
    // of them sends a frame.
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
    // The listener was already registered in SetUp(). The refusal leaves the first registration
    // working, and the notification below is reported once, not twice.
    EXPECT_EQ(0x80000000u, host.registCallback(listener));
    port.feed(notify(0x81, Bytes{0x01}));
    ASSERT_EQ(0u, host.run());
    EXPECT_EQ((std::vector<RECPLAY_CALLBACK_TYPE>{TYPE_CHANGE_STORAGE_CONNECT}), listener.seen);
    EXPECT_EQ(0u, host.unregistCallback(listener));
    // Removing a listener that is no longer registered counts as success too.
    EXPECT_EQ(0u, host.unregistCallback(listener));
}

TEST_F(RecorderHost, FramesInAnyChunking)
{
    Bytes stream;
    append(stream, Bytes{0x00, 0x55});  // noise before the first frame
    append(stream, notify(0xD3, Bytes{1}));
    append(stream, notify(0xD5, Bytes{0}));
    append(stream, notify(0xB1, Bytes{0x00, 0x2A}));
    // Chunks of 1, 3 and 7 bytes cut the frames at different places, while 2048 delivers the whole
    // stream at once. The values set first are the opposite of what the frames carry, so a result
    // left over from the previous round cannot pass.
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
        // The position arrives high byte first: 0x00, 0x2A is 42.
        EXPECT_EQ(42u, position) << chunk;
    }
}

TEST_F(RecorderHost, FullBufferWithoutAFrameNeverStalls)
{
    // 2048 bytes of noise with a start byte near the end: what lies before
    // it is dropped and counted, and the frame that starts there completes.
    Bytes noise(2040, 0x11);
    const Bytes frame = notify(0xD3, Bytes{1});
    // 2040 bytes of noise and the first 8 bytes of the frame fill the 2048-byte buffer exactly.
    append(noise, Bytes(frame.begin(), frame.begin() + 8));
    port.chunk = 2048;
    port.feed(noise);
    ASSERT_EQ(0u, host.run());
    EXPECT_EQ(2040u, host.droppedBytes());
    // Completing the frame works only if its first 8 bytes were kept and moved to where the rest
    // can follow.
    port.feed(Bytes(frame.begin() + 8, frame.end()));
    ASSERT_EQ(0u, host.run());
    EXPECT_TRUE(data.getMuteState());
    // A buffer filled by one endless frame is dropped whole.
    Bytes endless{0xC0};
    append(endless, Bytes(2047, 0x22));
    port.feed(endless);
    ASSERT_EQ(0u, host.run());
    // The count adds up over the whole life of the host: 2040 from the noise and 2048 from the
    // endless frame.
    EXPECT_EQ(2040u + 2048u, host.droppedBytes());
    (void)data.setMuteState(false);
    // The mute state was set back to false, so a true value afterwards proves that reception goes
    // on after the drop.
    port.feed(notify(0xD3, Bytes{1}));
    ASSERT_EQ(0u, host.run());
    EXPECT_TRUE(data.getMuteState());
}

TEST_F(RecorderHost, FrameEndingAtTheLastByteIsConsumed)
{
    const Bytes frame = notify(0xD2, Bytes{0x00, 0x01, 0x7E});
    // The fill is sized so that the closing mark of the frame lands on byte 2048, the last one of
    // the buffer.
    Bytes fill(2048 - frame.size(), 0x33);
    append(fill, frame);
    port.chunk = 2048;
    port.feed(fill);
    ASSERT_EQ(0u, host.run());
    // The payload starts with a 16-bit length, 0x0001, so the single byte 0x7E is the data.
    EXPECT_EQ(1u, data.getiOsDataSize());
    // A further frame must still find room, which shows that the full buffer was emptied after the
    // first one.
    port.feed(notify(0xD3, Bytes{1}));
    ASSERT_EQ(0u, host.run());
    EXPECT_TRUE(data.getMuteState());
}

TEST(RecorderExclusiveHost, NeedsALockAndReleasesEverything)
{
    RecordingPort port;
    ExclusiveRecPlayHost unlocked;
    // A lock is required: a null pointer is refused, and so is a mutex that has been released
    // already.
    EXPECT_EQ(0x80000000u, unlocked.initialize(port, nullptr, 150));
    RecPlayMutex released;
    (void)released.release();
    EXPECT_EQ(0x80000000u, unlocked.initialize(port, &released, 150));

    RecPlayMutex mutex;
    ExclusiveRecPlayHost host;
    ASSERT_EQ(0u, host.initialize(port, &mutex, 150));
    // No data object was passed in, so the host supplies its own; it is in the waiting state until
    // the module reports its start.
    IRecPlayData* data = host.getRecPlayData();
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(RECPLAY_HOST_WAIT_SUB, data->getState());
    EXPECT_EQ(0x80000000u, host.requestPause());  // the module has not started
    EXPECT_EQ(0u, host.release());
    // After the release the host refuses to run, although the port and the mutex still exist.
    EXPECT_EQ(0x80000000u, host.run());
}

// The exclusive host hands every operation with its arguments to the host
// it wraps: each row gives the same result and the same request as on a
// plain host.
TEST(RecorderExclusiveHost, ForwardsEveryOperationAsThePlainHostDoesIt)
{
    RecordingPort plainPort;
    RecPlayData plainData{nullptr, 150};
    RecPlayHost plain;
    ASSERT_EQ(0u, plain.initialize(plainPort, &plainData));
    bringUp(plain, plainPort);
    RecordingPort lockedPort;
    RecPlayMutex mutex;
    ExclusiveRecPlayHost locked;
    ASSERT_EQ(0u, locked.initialize(lockedPort, &mutex, 150));
    bringUp(locked, lockedPort);
    // getRecPlayData() returns the interface, but adding entries needs the concrete type.
    RecPlayData& lockedData = *static_cast<RecPlayData*>(locked.getRecPlayData());
    for (RecPlayData* data : {&plainData, &lockedData}) {
        addFile(*data, 4, "My Song.wav", "MYSONG~1.WAV");
        addFile(*data, 2, "Folder", "FOLDER~1");
    }

    // One row holds the same call for both hosts. The order of the rows matters: registering comes
    // before registering again, and detachPort comes last but one, because only the final row is
    // meant to run without a port.
    struct Row {
        const char* name;
        std::function<uint32_t(RecPlayHost&)> plain;
        std::function<uint32_t(ExclusiveRecPlayHost&)> locked;
    };
    // The generic lambda is stored twice, once for each host type, so an operation that either
    // host lacks does not compile.
    const auto row = [](const char* name, const auto& call) { return Row{name, call, call}; };
    const TimeInfo time = {2026, 12, 19, 23, 45, 0};
    const PcmMetaData pcm = {2, 48000, 24, 0};
    const PcmOptMetaData opt = {"take", ""};
    const Mp3MetaData mp3 = {};
    const unsigned char bytes[3] = {1, 2, 3};
    Listener listener;
    const Row rows[] = {
        row("registCallback", [&](auto& h) { return h.registCallback(listener); }),
        row("registCallback again", [&](auto& h) { return h.registCallback(listener); }),
        row("unregistCallback", [&](auto& h) { return h.unregistCallback(listener); }),
        row("requestSetUsbStrageVolumeName", [](auto& h) { return h.requestSetUsbStrageVolumeName("VOL"); }),
        row("requestFormatUsbStrage", [](auto& h) { return h.requestFormatUsbStrage("VOL"); }),
        row("requestRenameFile", [](auto& h) { return h.requestRenameFile("My Song.wav", "b.wav"); }),
        row("requestDeleteFile", [](auto& h) { return h.requestDeleteFile("My Song.wav"); }),
        row("requestMakeDirectory", [&](auto& h) { return h.requestMakeDirectory("New", time); }),
        row("requestDeleteDirectory", [](auto& h) { return h.requestDeleteDirectory("Folder"); }),
        row("requestRenameDirectory", [](auto& h) { return h.requestRenameDirectory("Folder", "Other"); }),
        row("requestChangeCurrentDirectory", [](auto& h) { return h.requestChangeCurrentDirectory("Folder"); }),
        row("requestSaveFile", [](auto& h) { return h.requestSaveFile("x"); }),
        row("requestSetPcmOptionMetaData",
            [](auto& h) { return h.requestSetPcmOptionMetaData("My Song.wav", "a", "b"); }),
        row("requestSetMp3OptionMetaData",
            [](auto& h) { return h.requestSetMp3OptionMetaData("My Song.wav", "a", "b"); }),
        row("requestPlay", [](auto& h) { return h.requestPlay("My Song.wav", true); }),
        row("requestPause", [](auto& h) { return h.requestPause(); }),
        row("requestStop", [](auto& h) { return h.requestStop(); }),
        row("requestChangePosition", [](auto& h) { return h.requestChangePosition(70); }),
        row("requestRecPcm", [&](auto& h) { return h.requestRecPcm("rec.wav", pcm, opt, time); }),
        row("requestRecMp3", [&](auto& h) { return h.requestRecMp3("rec.mp3", mp3, opt, time); }),
        row("requestChangeMode", [](auto& h) { return h.requestChangeMode(2); }),
        row("requestSendToiOS", [&](auto& h) { return h.requestSendToiOS(bytes, 3); }),
        row("requestSetVBUS", [](auto& h) { return h.requestSetVBUS(true); }),
        row("requestDebugGetOverrunStats", [](auto& h) { return h.requestDebugGetOverrunStats(); }),
        row("requestDebugGetUnderrunStats", [](auto& h) { return h.requestDebugGetUnderrunStats(); }),
        row("requestDebugStartMeasure", [](auto& h) { return h.requestDebugStartMeasure(3); }),
        row("requestDebugStopMeasure", [](auto& h) { return h.requestDebugStopMeasure(3); }),
        row("setUserFlag", [](auto& h) { return h.setUserFlag("My Song.wav", 5); }),
        row("setUserFlag of nothing", [](auto& h) { return h.setUserFlag("Missing", 5); }),
        row("clearFailureFlag", [](auto& h) { return h.clearFailureFlag(1); }),
        row("requestResumeUsbOverCurrent", [](auto& h) { return h.requestResumeUsbOverCurrent(); }),
        row("requestGetUsbStrageVolumeName", [](auto& h) { return h.requestGetUsbStrageVolumeName(); }),
        row("requestGetUsbStrageInfo", [](auto& h) { return h.requestGetUsbStrageInfo(); }),
        row("requestGetFileList", [](auto& h) { return h.requestGetFileList(); }),
        row("requestGetCurrentDirectory", [](auto& h) { return h.requestGetCurrentDirectory(); }),
        row("requestLoadFile", [](auto& h) { return h.requestLoadFile("My Song.wav"); }),
        row("requestGetPcmMetaData", [](auto& h) { return h.requestGetPcmMetaData("My Song.wav"); }),
        row("requestGetMp3MetaData", [](auto& h) { return h.requestGetMp3MetaData("My Song.wav"); }),
        row("requestGetFirmwareVersion", [](auto& h) { return h.requestGetFirmwareVersion(); }),
        row("requestGetMaxPacketLen", [](auto& h) { return h.requestGetMaxPacketLen(); }),
        row("requestGetMfiVersion", [](auto& h) { return h.requestGetMfiVersion(); }),
        row("requestFirmwareUpdate", [](auto& h) { return h.requestFirmwareUpdate(1, 1024); }),
        row("onRunModeChange", [](auto& h) { return h.onRunModeChange(1); }),
        row("onTimer", [](auto& h) { return h.onTimer(); }),
        row("detachPort", [](auto& h) { return h.detachPort(); }),
        row("requestPause without a port", [](auto& h) { return h.requestPause(); }),
    };
    size_t sent = 0;
    for (const Row& r : rows) {
        // Comparing the results alone would miss swapped or lost arguments, so the frames are
        // compared below as well.
        EXPECT_EQ(r.plain(plain), r.locked(locked)) << r.name;
        ASSERT_EQ(plainPort.written.size(), lockedPort.written.size()) << r.name;
        // Rows that send nothing, such as registering or refused requests, have no frame to
        // compare and nothing to acknowledge.
        if (plainPort.written.empty()) {
            continue;
        }
        ++sent;
        EXPECT_EQ(plainPort.written.back(), lockedPort.written.back()) << r.name;
        const unsigned char id = static_cast<unsigned char>(commandOf(plainPort.written.back()));
        plainPort.written.clear();
        lockedPort.written.clear();
        // Only an acknowledgement is fed, never an answer. The next row can send, while renames
        // and deletions are not carried out on the entries, so later rows still find \"My
        // Song.wav\" and \"Folder\".
        plainPort.feed(ack(id));
        lockedPort.feed(ack(id));
        EXPECT_EQ(plain.run(), locked.run()) << r.name;
    }
    // Guards against an empty success: two hosts that refuse everything would also agree in each
    // row.
    EXPECT_LT(25u, sent);
    FileInfo plainSong;
    FileInfo lockedSong;
    ASSERT_EQ(0u, plainData.getFileInfo(plainSong, "My Song.wav", nullptr));
    ASSERT_EQ(0u, lockedData.getFileInfo(lockedSong, "My Song.wav", nullptr));
    // The expected 5 comes from the setUserFlag row. Comparing the two flags alone would also pass
    // if neither had been set.
    EXPECT_EQ(5u, lockedSong.m_UserFlag);
    EXPECT_EQ(plainSong.m_UserFlag, lockedSong.m_UserFlag);
}

}  // namespace

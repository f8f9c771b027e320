// The process-wide host through its entry functions and the facade, and
// the recorder thread in a running thread system against the simulated
// module on a pseudo-terminal.
#include "RecPlay/Core/IRecPlayCallback.h"
#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlay.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "RecPlay/Core/TavrinRecPlayThread.h"
#include "RecPlayTestSupport.h"
#include "SimModule.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinUpdateAccessor.h"
#include "../../../TavrinCore/tests/TavrinTestThreads.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

using namespace RecPlay;
using namespace RecPlayTest;
using zqtest::waitUntil;

TEST(RecorderFacade, NullUntilStartedAndAfterTheEnd)
{
    TAVRIN::TavrinRecPlayFacade facade;
    EXPECT_EQ(nullptr, facade.getHost());
    EXPECT_EQ(nullptr, facade.getData());
    EXPECT_EQ(0x80000000u, TAVRIN::onTimerRecPlay());
    EXPECT_EQ(0x80000000u, TAVRIN::onReceiveRecPlay());
    RecordingPort port;
    ASSERT_EQ(0u, TAVRIN::initializeRecPlay(port, 150));
    std::shared_ptr<IRecPlayHost> first = facade.getHost();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0x80000000u, TAVRIN::initializeRecPlay(port, 150));
    EXPECT_EQ(first, facade.getHost());
    std::shared_ptr<IRecPlayData> data = facade.getData();
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(RECPLAY_HOST_WAIT_SUB, data->getState());

    // Start the module so requests would go out.
    port.feed(notify(0x80, Bytes{1}));
    ASSERT_EQ(0u, TAVRIN::onReceiveRecPlay());
    port.feed(ack(0x40));
    Bytes words;
    appendU32(words, 1);
    appendU32(words, 1);
    port.feed(response(0x40, 0, words));
    ASSERT_EQ(0u, TAVRIN::onReceiveRecPlay());
    EXPECT_EQ(RECPLAY_HOST_MAIN, data->getState());

    EXPECT_EQ(0u, TAVRIN::finalizeRecPlay());
    EXPECT_EQ(nullptr, facade.getHost());
    EXPECT_EQ(nullptr, facade.getData());
    // What a client still holds stays usable; it no longer reaches the port.
    const size_t sent = port.written.size();
    EXPECT_EQ(0x80000000u, first->requestPause());
    EXPECT_EQ(sent, port.written.size());
    EXPECT_EQ(RECPLAY_HOST_MAIN, data->getState());
    EXPECT_EQ(0x80000000u, TAVRIN::onTimerRecPlay());
}

// A callback that the recorder thread calls.
class SharedListener : public IRecPlayCallback {
public:
    void notifyRecPlayHost(RECPLAY_CALLBACK_TYPE type) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Seen.push_back(type);
    }
    bool saw(RECPLAY_CALLBACK_TYPE type)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return std::find(m_Seen.begin(), m_Seen.end(), type) != m_Seen.end();
    }

private:
    std::mutex m_Mutex;
    std::vector<RECPLAY_CALLBACK_TYPE> m_Seen;
};

class RecorderThread : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(module.isReady());
        COMM::setCommPortDevice(TAVRIN::TavrinRecPlayThread::kPortId, module.devicePath().c_str());
        ASSERT_EQ(0u, TAVRIN::initializeTavrinUpdate());
        ASSERT_EQ(0, recorder.initialize("RecPlay", 0, 2, 20000, 20000, 200, 10,
                                         TMS::AbstractMessage::getNullDataMap()));
        ASSERT_EQ(0, diag.init("Diag", 3));
        system.children = {&recorder, &diag};
        ASSERT_TRUE(system.startAll("System"));
        ASSERT_TRUE(waitUntil([this] { return recorder.isRecPlayInitialized(); }));
    }
    void TearDown() override
    {
        (void)system.release();
        EXPECT_EQ(nullptr, TAVRIN::TavrinRecPlayFacade().getHost());
        COMM::setCommPortDevice(TAVRIN::TavrinRecPlayThread::kPortId, nullptr);
        (void)TAVRIN::finalizeTavrinUpdate();
    }
    // Retries while another request is in flight.
    bool whenFree(const std::function<uint32_t()>& request)
    {
        return waitUntil([&] { return request() == 0; });
    }
    bool diagnose(const char* command, unsigned int sequence)
    {
        TMS::AbstractMessage message;
        (void)message.initialize(TMS::MESSAGE_TYPE_USER, DiagFramework::DiagAccessor::REQUEST_ID);
        (void)message.addData("CommandName", command);
        (void)message.addData("SequenceNo", sequence);
        return message.sendWithWaiting("RecPlay") == 0;
    }
    bool replied(const char* command, unsigned int sequence, unsigned int result)
    {
        return waitUntil([&] {
            for (const TMS::AbstractMessage& reply : diag.messages()) {
                if (tavrintest::messageText(reply, "CommandName") == command &&
                    reply.data("SequenceNo").toUInt32() == sequence && reply.data("Result").toUInt32() == result) {
                    return true;
                }
            }
            return false;
        });
    }

    SimModule module;
    TAVRIN::TavrinRecPlayThread recorder;
    tavrintest::Worker diag;
    tavrintest::TestSystem system;
};

TEST_F(RecorderThread, BrowsesEditsAndDiagnosesTheStick)
{
    module.addFile("/", SimFile{2, "sub", "SUB", 0});
    for (int i = 0; i < 152; ++i) {
        module.addFile("/", SimFile{4, "song" + std::to_string(i) + ".wav", "SONG" + std::to_string(i), 180});
    }
    module.addFile("/sub", SimFile{4, "inner.wav", "INNER", 60});
    module.setMounted(true);
    TAVRIN::TavrinRecPlayFacade facade;
    std::shared_ptr<IRecPlayHost> host = facade.getHost();
    std::shared_ptr<IRecPlayData> data = facade.getData();
    ASSERT_NE(nullptr, host);
    ASSERT_NE(nullptr, data);
    SharedListener listener;
    ASSERT_EQ(0u, host->registCallback(listener));

    module.start();
    // The folder holds 153 songs and folders; 151 are kept.
    const bool listed = waitUntil([&] { return data->isSearchEnd("/"); });
    if (!listed) {
        for (unsigned int id : module.requests()) {
            fprintf(stderr, "request %02x\n", id);
        }
        fprintf(stderr, "state %u mode %u files %u\n", data->getState(), data->getMode(), data->getFileInfoNum("/"));
    }
    ASSERT_TRUE(listed);
    EXPECT_EQ(RECPLAY_HOST_MAIN, data->getState());
    EXPECT_EQ(RECPLAY_MODE_USB, data->getMode());
    EXPECT_NE(STORAGE_NONE, data->getUsbStorageConnectState());
    EXPECT_EQ(151u, data->getFileInfoNum("/"));
    EXPECT_TRUE(listener.saw(TYPE_OVERFLOW_SONG_FILES));
    EXPECT_TRUE(waitUntil([&] {
        char name[16] = {};
        return data->getVolumeName(name, sizeof(name)) == 0 && std::string(name) == "ZQSTICK";
    }));

    ASSERT_TRUE(whenFree([&] { return host->requestRenameFile("song5.wav", "fresh.wav"); }));
    FileInfo info;
    ASSERT_TRUE(waitUntil([&] { return data->getFileInfo(info, "fresh.wav", "/") == 0; }));
    EXPECT_EQ("RENAMED", info.m_ShortName);
    ASSERT_TRUE(whenFree([&] { return host->requestDeleteFile("fresh.wav"); }));
    ASSERT_TRUE(waitUntil([&] { return data->getFileInfoNum("/") == 150u; }));
    const TimeInfo time{2024, 3, 9, 14, 5, 30};
    ASSERT_TRUE(whenFree([&] { return host->requestMakeDirectory("made", time); }));
    ASSERT_TRUE(waitUntil([&] { return data->getFileInfo(info, "made", "/") == 0; }));
    EXPECT_EQ("NEWDIR~1", info.m_ShortName);
    ASSERT_TRUE(whenFree([&] { return host->requestChangeCurrentDirectory("sub"); }));
    ASSERT_TRUE(waitUntil([&] { return data->isSearchEnd("/sub"); }));
    EXPECT_EQ(0u, data->getFileInfo(info, "inner.wav", nullptr));

    // Plays to the end: the last position notification is one short of the
    // length, the stop sets it to the length.
    ASSERT_TRUE(whenFree([&] { return host->requestPlay("inner.wav", true); }));
    ASSERT_TRUE(waitUntil([&] {
        unsigned int position = 0;
        unsigned int length = 0;
        (void)data->getSongPosition(position, length);
        return data->getTransport() == TRANSPORT_STOP && length == 60 && position == 60;
    }));
    EXPECT_TRUE(listener.saw(TYPE_CHANGE_TRANSPORT));

    // A recording: the module names the file; after the stop the host asks
    // for its information.
    const PcmMetaData pcm{2, 48000, 24, 0};
    const PcmOptMetaData opt{"20240309_140530", ""};
    ASSERT_TRUE(whenFree([&] { return host->requestRecPcm("20240309_140530.wav", pcm, opt, time); }));
    ASSERT_TRUE(waitUntil([&] { return data->getTransport() == TRANSPORT_REC; }));
    ASSERT_TRUE(whenFree([&] { return host->requestStop(); }));
    ASSERT_TRUE(waitUntil([&] {
        return data->getFileInfo(info, "20240309_140530.wav", nullptr) == 0 && info.m_PlayTime == 3;
    }));
    EXPECT_EQ("REC0001.WAV", info.m_ShortName);
    EXPECT_EQ(48000u, info.m_SamplingRate);
    EXPECT_EQ(TRANSPORT_STOP, data->getTransport());

    ASSERT_TRUE(diagnose("DIAG_START", 4));
    EXPECT_TRUE(replied("DIAG_START", 4, DiagFramework::DIAG_PASS));
    ASSERT_TRUE(waitUntil([&] { return data->getState() == RECPLAY_HOST_DIAG; }));
    ASSERT_TRUE(diagnose("PIC_CONNECT", 5));
    EXPECT_TRUE(replied("PIC_CONNECT", 5, DiagFramework::DIAG_PASS));
    ASSERT_TRUE(diagnose("DIAG_END", 6));
    EXPECT_TRUE(replied("DIAG_END", 6, DiagFramework::DIAG_PASS));
    ASSERT_TRUE(waitUntil([&] { return data->getState() == RECPLAY_HOST_MAIN; }));

    module.unmount();
    ASSERT_TRUE(waitUntil([&] { return data->getUsbStorageConnectState() == STORAGE_NONE; }));
    EXPECT_EQ(0u, data->getFileInfoNum("/"));
    EXPECT_EQ(TRANSPORT_STOP, data->getTransport());
    EXPECT_EQ(0u, host->unregistCallback(listener));
}

}  // namespace

namespace {

TMS::AbstractMessage diagMessage(unsigned int id, const char* command, unsigned int sequence)
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, id);
    (void)message.addData("CommandName", command);
    (void)message.addData("SequenceNo", sequence);
    (void)message.addData("Result", 1u);
    return message;
}

TEST(RecorderThreadBeforeStart, KeepsADiagnosisStartAndDropsTheRest)
{
    TAVRIN::TavrinRecPlayThread thread;
    using DiagFramework::DiagAccessor;
    EXPECT_EQ(0, thread.onReceiveMessage(diagMessage(DiagAccessor::REQUEST_ID, "PIC_CONNECT", 1)));
    EXPECT_FALSE(thread.isDiagStartPending());
    EXPECT_EQ(0, thread.onReceiveMessage(diagMessage(DiagAccessor::REQUEST_ID, "DIAG_START", 2)));
    EXPECT_TRUE(thread.isDiagStartPending());
    EXPECT_EQ(0, thread.onReceiveMessage(diagMessage(DiagAccessor::RESULT_ID, "DIAG_START", 2)));
    EXPECT_TRUE(thread.isDiagStartPending());
    EXPECT_EQ(0, thread.onReceiveMessage(diagMessage(DiagAccessor::REQUEST_ID, "DIAG_END", 3)));
    EXPECT_FALSE(thread.isDiagStartPending());
    // Without a host nothing reaches one.
    EXPECT_EQ(0u, thread.onReceiveLocalEvent(20));
    EXPECT_EQ(0u, thread.onReceiveLocalEvent(TAVRIN::TavrinRecPlayThread::kEventReceived));
    EXPECT_EQ(nullptr, TAVRIN::TavrinRecPlayFacade().getHost());
}

TEST(RecorderThreadBeforeStart, DiagnosisTableNamesTheRecorderRows)
{
    const char* names[8] = {"PIC_CONNECT", "MFI_CONNECT", "IPOD_CONNECT", "PIC_SDIO",
                            "PIC_PORT",    "PIC_UVLO",    "IPOD_VBUS_ON", "IPOD_VBUS_OFF"};
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(38 + row, DiagFramework::DiagAccessor::getCommandId(names[row])) << names[row];
    }
}

}  // namespace

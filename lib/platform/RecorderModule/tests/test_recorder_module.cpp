// The recorder thread against the module stand-in serving a real folder:
// the host on its thread, the stand-in on the far end of a pseudo-terminal.
#include "platform/RecorderModule/RecorderModuleStandIn.h"
#include "RecorderModuleTestSupport.h"

#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "RecPlay/Core/TavrinRecPlayThread.h"
#include "TavrinCore/TavrinUpdateAccessor.h"
#include "zqtest/TempDir.h"
#include "../../../TavrinCore/tests/TavrinTestThreads.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdlib.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace RecPlay;
using zqtest::waitUntil;
namespace fs = std::filesystem;

// A failed open in the helper is recorded as a fatal failure but leaves only the helper, so the
// calling test runs on to its next check.
void writeWav(const std::string& path, int rate, int channels, int seconds)
{
    zqtest::writeSilentWav(path, rate, channels, seconds);
}

class RecorderModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This comes before the recorder starts because it sets the device name for the recorder's
        // port. An ASSERT inside the helper returns only from the helper, so the macro is what
        // stops SetUp as well.
        ASSERT_NO_FATAL_FAILURE(zqtest::openRecorderModuleStandIn(module));
        stick = folder / "STICK";
        ASSERT_TRUE(fs::create_directory(stick));

        ASSERT_EQ(0u, TAVRIN::initializeTavrinUpdate());
        ASSERT_EQ(0, recorder.initialize("RecPlay", 0, 2, 20000, 20000, 200, 10,
                                         TMS::AbstractMessage::getNullDataMap()));
        system.children = {&recorder};
        ASSERT_TRUE(system.startAll("System"));
        // The host and data pointers are fetched only once the recorder reports itself
        // initialized.
        ASSERT_TRUE(waitUntil([this] { return recorder.isRecPlayInitialized(); }));
        host = TAVRIN::TavrinRecPlayFacade().getHost();
        data = TAVRIN::TavrinRecPlayFacade().getData();
        ASSERT_NE(nullptr, host);
        ASSERT_NE(nullptr, data);
    }
    void TearDown() override
    {
        host.reset();
        data.reset();
        (void)system.release();
        module.reset();
        COMM::setCommPortDevice(TAVRIN::TavrinRecPlayThread::kPortId, nullptr);
        (void)TAVRIN::finalizeTavrinUpdate();
    }
    // Repeats the request until it returns 0, which means it was taken. The callable may therefore
    // run many times, and a request that is refused for good shows up as false when the wait gives
    // up.
    bool whenFree(const std::function<uint32_t()>& request)
    {
        return waitUntil([&] { return request() == 0; });
    }
    bool listed() { return waitUntil([&] { return data->isSearchEnd(nullptr); }); }

    // Members are destroyed in reverse order, so the folder outlives everything that works in it,
    // and system goes before the recorder it points to.
    zqtest::TempDir folder{"recstick"};
    std::string stick;
    std::unique_ptr<PLATFORM::RecorderModuleStandIn> module;
    TAVRIN::TavrinRecPlayThread recorder;
    tavrintest::TestSystem system;
    std::shared_ptr<IRecPlayHost> host;
    std::shared_ptr<IRecPlayData> data;
};

TEST_F(RecorderModule, ServesTheFolderAndRecordsRealFiles)
{
    writeWav(stick + "/intro.wav", 44100, 2, 3);
    ASSERT_TRUE(fs::create_directory(stick + "/takes"));
    writeWav(stick + "/takes/first.wav", 48000, 1, 1);
    // The temporary stream closes at the end of the statement, so the text is on the disk before
    // the stick is attached.
    std::ofstream(stick + "/notes.txt") << "set list";

    module->powerUp();
    ASSERT_TRUE(waitUntil([&] { return data->getState() == RECPLAY_HOST_MAIN; }));
    module->attach(stick);
    // The three entries are intro.wav, takes and notes.txt; first.wav lies one level down and is
    // not counted. The end of the search is awaited too, as the count alone doesn't show that the
    // listing is over.
    ASSERT_TRUE(waitUntil([&] { return data->getFileInfoNum(nullptr) == 3u && data->isSearchEnd(nullptr); }));
    FileInfo info;
    ASSERT_EQ(0u, data->getFileInfo(info, "intro.wav", nullptr));
    EXPECT_EQ(4, info.m_Type);
    EXPECT_EQ(3u, info.m_PlayTime);
    EXPECT_EQ(44100u, info.m_SamplingRate);
    EXPECT_EQ(2, info.m_Channels);

    // Play to the end.
    ASSERT_TRUE(whenFree([&] { return host->requestPlay("intro.wav", true); }));
    // A stopped transport alone could also be seen before playback begins; position 3 of 3 shows
    // that the song ran through.
    ASSERT_TRUE(waitUntil([&] {
        unsigned int position = 0;
        unsigned int length = 0;
        (void)data->getSongPosition(position, length);
        return data->getTransport() == TRANSPORT_STOP && position == 3 && length == 3;
    }));

    // Folder work shows on the disk.
    ASSERT_TRUE(whenFree([&] { return host->requestRenameFile("notes.txt", "setlist.txt"); }));
    ASSERT_TRUE(waitUntil([&] { return data->getFileInfo(info, "setlist.txt", nullptr) == 0; }));
    EXPECT_TRUE(fs::exists(stick + "/setlist.txt"));
    ASSERT_TRUE(whenFree([&] { return host->requestDeleteFile("setlist.txt"); }));
    ASSERT_TRUE(waitUntil([&] { return data->getFileInfoNum(nullptr) == 2u; }));
    EXPECT_FALSE(fs::exists(stick + "/setlist.txt"));
    const TimeInfo time{2024, 3, 9, 14, 5, 30};
    ASSERT_TRUE(whenFree([&] { return host->requestMakeDirectory("live", time); }));
    ASSERT_TRUE(waitUntil([&] { return data->getFileInfo(info, "live", nullptr) == 0; }));
    EXPECT_TRUE(fs::is_directory(stick + "/live"));

    // A recording of two seconds is a real WAV file.
    const PcmMetaData pcm{2, 48000, 24, 0};
    const PcmOptMetaData opt{"20240309_140530", ""};
    ASSERT_TRUE(whenFree([&] { return host->requestRecPcm("20240309_140530.wav", pcm, opt, time); }));
    // Only a running recording gains seconds, so the test waits for the transport before adding
    // them.
    ASSERT_TRUE(waitUntil([&] { return data->getTransport() == TRANSPORT_REC; }));
    module->recordSeconds(2);
    ASSERT_TRUE(whenFree([&] { return host->requestStop(); }));
    ASSERT_TRUE(waitUntil([&] {
        return data->getFileInfo(info, "20240309_140530.wav", nullptr) == 0 && info.m_PlayTime == 2;
    }));
    SF_INFO wav = {};
    SNDFILE* file = sf_open((stick + "/20240309_140530.wav").c_str(), SFM_READ, &wav);
    ASSERT_NE(nullptr, file);
    sf_close(file);
    EXPECT_EQ(48000, wav.samplerate);
    EXPECT_EQ(2, wav.channels);
    // A frame holds one sample for each channel, so two seconds at 48000 give 96000 frames,
    // whatever the channel count.
    EXPECT_EQ(96000, wav.frames);
    EXPECT_EQ(SF_FORMAT_PCM_24, wav.format & SF_FORMAT_SUBMASK);

    // Into the sub-folder; the stick is pulled out in the middle of its
    // listing.
    module->detachDuringNextListing(0);
    ASSERT_TRUE(whenFree([&] { return host->requestChangeCurrentDirectory("takes"); }));
    ASSERT_TRUE(waitUntil([&] { return data->getUsbStorageConnectState() == STORAGE_NONE; }));
    EXPECT_EQ(0u, data->getFileInfoNum("/"));
    EXPECT_FALSE(data->isSearchEnd("/takes"));
}

// The largest frames the host builds go out whole: a rename between two
// names of 255 characters, and data for the mobile device that makes a
// frame of 2048 bytes. One byte more is the host's to refuse.
TEST_F(RecorderModule, TheLargestFramesGoOutWholeAndOneByteMoreIsRefusedByTheHost)
{
    // 251 letters and the four characters of ".txt" make 255.
    const std::string oldName = std::string(251, 'a') + ".txt";
    const std::string newName = std::string(251, 'b') + ".txt";
    std::ofstream(stick + "/" + oldName) << "set list";
    module->powerUp();
    ASSERT_TRUE(waitUntil([&] { return data->getState() == RECPLAY_HOST_MAIN; }));
    module->attach(stick);
    FileInfo info;
    ASSERT_TRUE(waitUntil([&] { return data->getFileInfo(info, oldName.c_str(), nullptr) == 0; }));
    ASSERT_TRUE(whenFree([&] { return host->requestRenameFile(oldName.c_str(), newName.c_str()); }));
    ASSERT_TRUE(waitUntil([&] { return data->getFileInfo(info, newName.c_str(), nullptr) == 0; }));
    EXPECT_TRUE(fs::exists(stick + "/" + newName));
    EXPECT_FALSE(fs::exists(stick + "/" + oldName));

    // Header 8, count 2 and 2036 bytes that need no escape: 2046 bytes
    // framed into 2048.
    std::vector<unsigned char> largest(2036);
    for (size_t i = 0; i < largest.size(); ++i) {
        // The remainder runs from 0 to 0xBF and starts again at index 192, so 0xC0, which needs an
        // escape, never occurs.
        largest[i] = static_cast<unsigned char>(i % 0xC0);
    }
    ASSERT_TRUE(whenFree([&] { return host->requestSendToiOS(largest.data(), 2036); }));
    ASSERT_TRUE(waitUntil([&] { return module->mobileDeviceData().size() == 1; }));
    EXPECT_EQ(largest, module->mobileDeviceData()[0]);

    // One byte that needs its escape makes the frame 2049 bytes. It is
    // tried while the host is free (the small request right after it is
    // taken) and refused every time.
    std::vector<unsigned char> over = largest;
    over[100] = 0xC0;
    const std::vector<unsigned char> small = {1, 2, 3};
    bool overTaken = false;
    // A refusal of the large request proves nothing while the host is busy. Each pass therefore
    // tries the small one straight after: if that is refused too, the pass is repeated; if it is
    // taken, the host was free and the size was the reason. Should the large one be taken, the
    // wait ends at once and the flag fails the test.
    ASSERT_TRUE(waitUntil([&] {
        if (host->requestSendToiOS(over.data(), 2036) == 0) {
            overTaken = true;
            return true;
        }
        return host->requestSendToiOS(small.data(), 3) == 0;
    }));
    EXPECT_FALSE(overTaken);
    ASSERT_TRUE(waitUntil([&] { return module->mobileDeviceData().size() >= 2; }));
    // Comparing the whole list also shows that nothing of the refused request arrived between the
    // two.
    EXPECT_EQ((std::vector<std::vector<uint8_t>>{largest, small}), module->mobileDeviceData());
}

TEST_F(RecorderModule, AFolderThatAppearsIsMounted)
{
    // SetUp has already created the folder; it has to be gone so that its appearing can be
    // noticed.
    fs::remove(stick);
    ASSERT_EQ(0u, module->watchMountPoint(folder.path(), "STICK"));
    module->powerUp();
    ASSERT_TRUE(waitUntil([&] { return data->getState() == RECPLAY_HOST_MAIN; }));
    ASSERT_TRUE(fs::create_directory(stick));
    // The folder may be mounted before this file exists, so the test checks only the connection
    // state, not the listing.
    writeWav(stick + "/a.wav", 8000, 1, 1);
    ASSERT_TRUE(waitUntil([&] { return data->getUsbStorageConnectState() != STORAGE_NONE; }));
    // The folder now holds a file, and a plain remove fails on a folder that isn't empty.
    fs::remove_all(stick);
    ASSERT_TRUE(waitUntil([&] { return data->getUsbStorageConnectState() == STORAGE_NONE; }));
}

}  // namespace

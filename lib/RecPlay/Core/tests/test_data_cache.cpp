#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayMutex.h"
#include "RecPlayTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace RecPlay;

FileInfo file(uint8_t type, const std::string& name, const std::string& shortName, uint32_t playTime = 0)
{
    FileInfo info;
    info.m_Type = type;
    info.m_Name = name;
    info.m_ShortName = shortName;
    info.m_PlayTime = playTime;
    return info;
}

TEST(RecorderData, NewObjectReadsAsNoModule)
{
    RecPlayMutex mutex;
    RecPlayData data(&mutex, 150);
    EXPECT_EQ(RECPLAY_HOST_MAIN, data.getState());
    EXPECT_EQ(RECPLAY_MODE_IDLE, data.getMode());
    EXPECT_TRUE(data.getVBUSState());
    EXPECT_EQ(STORAGE_NONE, data.getUsbStorageConnectState());
    EXPECT_EQ("/", data.getCurrentDirectory());
    unsigned char target = 0;
    unsigned char count = 9;
    unsigned int results[4] = {};
    EXPECT_EQ(0u, data.getMeasureResult(&target, &count, results));
    EXPECT_EQ(0xFF, target);
    EXPECT_EQ(0, count);
    // A new object holds no listing: the sample content is for demos only.
    EXPECT_EQ(0u, data.getFileInfoNum(nullptr));
    EXPECT_FALSE(data.isSearchEnd(nullptr));
}

TEST(RecorderData, TransportFailureAndVolumeName)
{
    RecPlayData data(nullptr, RecPlayData::kNoLimit);
    (void)data.setTransport(TRANSPORT_REC);
    (void)data.setTransport(TRANSPORT_PAUSE);
    EXPECT_TRUE(data.isRec());
    (void)data.setTransport(TRANSPORT_PLAY);
    EXPECT_FALSE(data.isRec());

    (void)data.setFailureFlag(0xFF);
    EXPECT_EQ(0x3Fu, data.getFailureFlag());
    (void)data.clearFailureFlag(1);
    EXPECT_EQ(0x3Eu, data.getFailureFlag());

    ASSERT_EQ(0u, data.setVolumeName("RECORDER"));
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(0u, data.getVolumeName(buffer, 1));
    EXPECT_STREQ("", buffer);
    EXPECT_EQ(0u, data.getVolumeName(buffer, 4));
    EXPECT_STREQ("REC", buffer);
    buffer[0] = 'x';
    EXPECT_EQ(0x80000000u, data.getVolumeName(buffer, 0));
    EXPECT_EQ('x', buffer[0]);
    EXPECT_EQ(0x80000000u, data.getVolumeName(nullptr, 4));
    EXPECT_EQ(0x80000000u, data.setVolumeName(nullptr));
    EXPECT_EQ("RECORDER", data.getVolumeName());
}

TEST(RecorderData, MobileDeviceQueueAndMeasurements)
{
    RecPlayData data(nullptr, RecPlayData::kNoLimit);
    const unsigned char block[3] = {1, 2, 3};
    for (int i = 0; i < 101; ++i) {
        ASSERT_EQ(0u, data.addiOsData(block, 3)) << i;
    }
    EXPECT_EQ(0x80000000u, data.addiOsData(block, 3));
    EXPECT_EQ(0x80000000u, data.addiOsData(block, 0));
    EXPECT_EQ(3u, data.getiOsDataSize());
    unsigned char out[3] = {};
    unsigned int length = 0;
    EXPECT_EQ(0x80000000u, data.getiOsData(out, 2, length));
    EXPECT_EQ(3u, data.getiOsDataSize());
    EXPECT_EQ(0u, data.getiOsData(out, 3, length));
    EXPECT_EQ(3u, length);
    EXPECT_EQ(3, out[2]);

    const unsigned int four[4] = {1, 2, 3, 4};
    ASSERT_EQ(0u, data.setMeasureResult(7, 4, four));
    const unsigned int five[5] = {9, 9, 9, 9, 9};
    EXPECT_EQ(0x80000000u, data.setMeasureResult(8, 5, five));
    const RecPlayTest::Measurement measured = RecPlayTest::measurementOf(data);
    EXPECT_EQ(7, measured.target);
    EXPECT_EQ(4, measured.count);
    EXPECT_EQ(4u, measured.results[3]);
}

TEST(RecorderData, StorageGoneClearsEverything)
{
    RecPlayData data(nullptr, RecPlayData::kNoLimit);
    (void)data.setUsbStorageInfo(10, 20);
    (void)data.setTransport(TRANSPORT_PLAY);
    (void)data.addFileInfo(file(2, "dir", "DIR"), nullptr);
    ASSERT_EQ(0u, data.setCurrentDirectory("DIR"));
    (void)data.clearEntryMap();
    (void)data.clearStorageInfo();
    (void)data.clearTransport();
    unsigned int used = 1;
    unsigned int total = 1;
    (void)data.getUsbStorageInfo(used, total);
    EXPECT_EQ(0u, used + total);
    EXPECT_EQ(TRANSPORT_STOP, data.getTransport());
    EXPECT_EQ("/", data.getCurrentDirectory());
    EXPECT_EQ(0u, data.getFileInfoNum("/"));
}

TEST(RecorderCache, SongLimitAndFillStates)
{
    RecPlayData data(nullptr, 150);
    LOADEDSONG_FILE_STATE states[152];
    for (int i = 0; i < 152; ++i) {
        (void)data.addFileInfo(file(4, "song" + std::to_string(i), "S" + std::to_string(i)), nullptr, &states[i]);
    }
    EXPECT_EQ(151u, data.getFileInfoNum(nullptr));
    EXPECT_EQ(LOADEDSONG_UNDER, states[148]);
    EXPECT_EQ(LOADEDSONG_FULL, states[149]);
    EXPECT_EQ(LOADEDSONG_OVER, states[150]);
    EXPECT_EQ(LOADEDSONG_OVER, states[151]);
    // Other files are not limited.
    (void)data.addFileInfo(file(3, "notes.txt", "NOTES.TXT"), nullptr);
    EXPECT_EQ(152u, data.getFileInfoNum(nullptr));
    EXPECT_EQ(151u, data.getSongFileNum(nullptr));
}

TEST(RecorderCache, UserFlagsFollowShortNames)
{
    RecPlayData data(nullptr, RecPlayData::kNoLimit);
    (void)data.addFileInfo(file(4, "a.wav", "A.WAV"), nullptr);
    (void)data.addFileInfo(file(4, "b.wav", "B.WAV"), nullptr);
    ASSERT_EQ(0u, data.setUserFlag("A.WAV", 5, nullptr));
    // Listed again: the flag stays with the short name.
    FileInfo again = file(4, "a.wav", "A.WAV");
    again.m_UserFlag = 99;
    (void)data.addFileInfo(again, nullptr);
    FileInfo out;
    ASSERT_EQ(0u, data.getFileInfo(out, 0u, nullptr));
    EXPECT_EQ(5u, out.m_UserFlag);
    EXPECT_EQ(2u, data.getFileInfoNum(nullptr));
    // A rename carries the flag to the new short name.
    ASSERT_EQ(0u, data.renameFile("a.wav", "c.wav", "C.WAV", nullptr));
    ASSERT_EQ(0u, data.getFileInfo(out, "c.wav", nullptr));
    EXPECT_EQ("C.WAV", out.m_ShortName);
    EXPECT_EQ(0x80000000u, data.renameFile("a.wav", "d.wav", "D.WAV", nullptr));
    EXPECT_EQ(0x80000000u, data.setUserFlag("X.WAV", 1, nullptr));
}

// Song details go to the file of the short name, in the named folder or
// the current one; a name that is not there changes nothing.
TEST(RecorderCache, SongDetailsByShortName)
{
    RecPlayData data(nullptr, RecPlayData::kNoLimit);
    (void)data.addFileInfo(file(4, "a.wav", "A.WAV"), nullptr);
    (void)data.addFileInfo(file(5, "b.mp3", "B.MP3"), "/sub");
    struct Row {
        bool pcm;
        const char* shortName;
        const char* folder;
        uint32_t expected;
    };
    const Row rows[] = {
        {true, "A.WAV", nullptr, 0},
        {true, "B.MP3", nullptr, 0x80000000u},
        {true, nullptr, nullptr, 0x80000000u},
        {false, "B.MP3", "/sub", 0},
        {false, "A.WAV", "/sub", 0x80000000u},
        {false, nullptr, "/sub", 0x80000000u},
        {true, "A.WAV", "/none", 0x80000000u},
    };
    for (const Row& row : rows) {
        const uint32_t result = row.pcm ? data.setPcmInfo(row.shortName, 2, 48000, 24, 300, row.folder)
                                        : data.setMp3Info(row.shortName, 44100, 16, 200, row.folder);
        EXPECT_EQ(row.expected, result) << (row.shortName != nullptr ? row.shortName : "null");
    }
    using RecPlayTest::SongDetails;
    EXPECT_EQ((SongDetails{2, 48000, 24, 300}), RecPlayTest::songDetailsOf(data, "a.wav", nullptr));
    EXPECT_EQ((SongDetails{0, 44100, 16, 200}), RecPlayTest::songDetailsOf(data, "b.mp3", "/sub"));
}

TEST(RecorderCache, RemoveCountsAndDropsSubfolderListing)
{
    RecPlayData data(nullptr, RecPlayData::kNoLimit);
    (void)data.addFileInfo(file(4, "a.wav", "A.WAV"), nullptr);
    (void)data.addFileInfo(file(3, "n.txt", "N.TXT"), nullptr);
    (void)data.addFileInfo(file(2, "sub", "SUB"), nullptr);
    (void)data.addFileInfo(file(4, "x.wav", "X.WAV"), "/sub");
    EXPECT_EQ(2u, data.getSongFileNum(nullptr));
    ASSERT_EQ(0u, data.removeFileInfo("N.TXT", nullptr));
    EXPECT_EQ(2u, data.getSongFileNum(nullptr));
    ASSERT_EQ(0u, data.removeFileInfo("A.WAV", nullptr));
    EXPECT_EQ(1u, data.getSongFileNum(nullptr));
    EXPECT_EQ(1u, data.getFileInfoNum("/sub"));
    ASSERT_EQ(0u, data.removeFileInfo("SUB", nullptr));
    EXPECT_EQ(0u, data.getFileInfoNum("/sub"));
    EXPECT_EQ(0x80000000u, data.removeFileInfo("SUB", nullptr));
    EXPECT_EQ(0x80000000u, data.removeFileInfo(nullptr, nullptr));
}

TEST(RecorderCache, BoundClearsOldestOtherFolders)
{
    RecPlayData data(nullptr, RecPlayData::kNoLimit);
    // A oldest, then B, then the target C; 10000 entries in all.
    const char* folders[3] = {"/A", "/B", "/C"};
    const unsigned counts[3] = {3000, 3000, 4000};
    for (int f = 0; f < 3; ++f) {
        for (unsigned i = 0; i < counts[f]; ++i) {
            (void)data.addFileInfo(file(3, "f" + std::to_string(i), "F" + std::to_string(i)), folders[f]);
        }
    }
    (void)data.addFileInfo(file(3, "new", "NEW"), "/C");
    EXPECT_EQ(0u, data.getFileInfoNum("/A"));
    EXPECT_EQ(3000u, data.getFileInfoNum("/B"));
    EXPECT_EQ(4001u, data.getFileInfoNum("/C"));
}

TEST(RecorderCache, CurrentFolderMovesByShortName)
{
    RecPlayData data(nullptr, RecPlayData::kNoLimit, true);
    EXPECT_EQ(10u, data.getFileInfoNum("/"));
    EXPECT_EQ(3u, data.getFileInfoNum("/sample_dir1"));
    FileInfo out;
    EXPECT_EQ(0x80000000u, data.getFileInfo(out, "sample_song1.wav", "/"));
    EXPECT_EQ(0x80000000u, data.setCurrentDirectory("sample_dir1"));
    ASSERT_EQ(0u, data.setCurrentDirectory("SAMPLE~1"));
    EXPECT_EQ("/sample_dir1", data.getCurrentDirectory());
    ASSERT_EQ(0u, data.setCurrentDirectory(".."));
    EXPECT_EQ("/", data.getCurrentDirectory());
    ASSERT_EQ(0u, data.setCurrentDirectory(".."));
    EXPECT_EQ("/", data.getCurrentDirectory());
    unsigned int length = 0;
    EXPECT_EQ(0u, data.getPlayTime(length, "song4.WAV", nullptr));
    EXPECT_EQ(480u, length);
    EXPECT_EQ(0x80000000u, data.getPlayTime(length, "none", nullptr));
    EXPECT_EQ(0u, length);
}

TEST(RecorderCache, NamesThatLeaveTheirFolderAreNotKeys)
{
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "tab\tname", "\x7F"}) {
        EXPECT_FALSE(RecPlayData::isSafeName(name)) << name;
    }
    EXPECT_TRUE(RecPlayData::isSafeName("song.wav"));
    EXPECT_TRUE(RecPlayData::isSafeName("\xE6\x97\xA5.wav"));
    RecPlayData data(nullptr, RecPlayData::kNoLimit);
    (void)data.addFileInfo(file(2, "..", "UP"), nullptr);
    EXPECT_EQ(0x80000000u, data.setCurrentDirectory("UP"));
    EXPECT_EQ("/", data.getCurrentDirectory());
}

}  // namespace

/*
 * Checks each command object by itself: the payload it encodes from its parameters, and what its
 * decoder does to the recorder data and which callback type it reports. No port or manager takes
 * part. Request, answer and notification meet in the command holder and the data object, and both
 * live for one test, so a decode can depend on what an earlier encode or decode left there.
 * Several tests need exactly that order, since some answers carry less than the request did.
 */
#include "RecPlay/Core/RecPlayCommands.h"
#include "RecPlay/Core/RecPlayData.h"
#include "RecPlayTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace RecPlay;
using RecPlayTest::Bytes;
using RecPlayTest::text;

// Hands over the bytes of the object as they lie in memory, without a copy. The object must
// outlive the encode call, so pass named variables only.
template <typename T>
DataElem raw(const T& value)
{
    return DataElem{reinterpret_cast<const unsigned char*>(&value), sizeof(T)};
}

class RecorderCommands : public ::testing::Test {
protected:
    // The payload the command writes, or nothing with `ok` false.
    Bytes encode(unsigned char id, const std::vector<DataElem>& params, bool* ok = nullptr,
                 unsigned int capacity = RPP_PAYLOAD_MAX)
    {
        IRecPlayCommand* command = holder.get(id);
        if (command == nullptr) {
            // An id without a command object counts as a failed encode, the same as a refusal.
            if (ok != nullptr) {
                *ok = false;
            }
            return Bytes();
        }
        // The storage always has the full payload size; capacity is only what the command is told,
        // and must not be larger.
        Bytes buffer(RPP_PAYLOAD_MAX);
        unsigned int written = 0;
        const bool good = command->encode(buffer.data(), capacity, written, params) == 0;
        if (ok != nullptr) {
            *ok = good;
        }
        buffer.resize(good ? written : 0);
        return buffer;
    }
    uint32_t decode(unsigned char id, unsigned char result, const Bytes& payload, RECPLAY_CALLBACK_TYPE& type)
    {
        // Reset before each call, so TYPE_NONE afterwards means that the decoder had nothing to
        // report.
        type = TYPE_NONE;
        static const unsigned char kNothing = 0;
        // data() of an empty vector may be null. The decoder gets a valid pointer with length zero
        // instead.
        const unsigned char* bytes = payload.empty() ? &kNothing : payload.data();
        return holder.get(id)->decode(type, data, result, bytes, static_cast<unsigned int>(payload.size()));
    }
    RecPlayCommandHolder holder;
    RecPlayData data{nullptr, 150};
};

TEST_F(RecorderCommands, FixedNamesAndLabels)
{
    bool ok = false;
    // Twelve characters fill the field with no zero behind them; the thirteen tried next are
    // refused, not cut.
    Bytes out = encode(0x12, {text("SONG0001.WAV")}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(RecPlayTest::shortName("SONG0001.WAV"), out);
    (void)encode(0x12, {text("SONG00001.WAV")}, &ok);
    EXPECT_FALSE(ok);
    out = encode(0x01, {text("VOLUMELABEL")}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(11u, out.size());
    (void)encode(0x01, {text("VOLUMELABEL1")}, &ok);
    EXPECT_FALSE(ok);
    const unsigned char start = 1;
    // A null name of length zero still takes up its field as twelve zeros, so the start byte stays
    // at offset 12.
    out = encode(0x30, {DataElem{nullptr, 0}, DataElem{&start, 1}}, &ok);
    ASSERT_TRUE(ok);
    Bytes expected(12, 0);
    expected.push_back(1);
    EXPECT_EQ(expected, out);
}

TEST_F(RecorderCommands, CountedNames)
{
    // Each name is a one-byte count and units with the high byte first: 1 + 2 * 5 = 11 bytes, 22
    // for both.
    Bytes expected{0x05};
    for (char c : std::string("alpha")) {
        RecPlayTest::appendU16(expected, static_cast<unsigned char>(c));
    }
    expected.push_back(0x05);
    for (char c : std::string("omega")) {
        RecPlayTest::appendU16(expected, static_cast<unsigned char>(c));
    }
    EXPECT_EQ(expected, encode(0x11, {text("alpha"), text("omega")}));
    Bytes wide{0x00};
    // The two-byte form differs only by a zero in front of each count, so the expected bytes are
    // split at 11, where the second name starts.
    wide.insert(wide.end(), expected.begin(), expected.begin() + 11);
    wide.push_back(0x00);
    wide.insert(wide.end(), expected.begin() + 11, expected.end());
    EXPECT_EQ(wide, encode(0x15, {text("alpha"), text("omega")}));

    const TimeInfo time{2024, 3, 9, 14, 5, 30};
    // The two UTF-8 bytes make one unit, 00C4. The count still says 2, and a zero unit fills the
    // second place. The year 2024 follows as 07 E8.
    EXPECT_EQ((Bytes{0x00, 0x02, 0x00, 0xC4, 0x00, 0x00, 0x07, 0xE8, 0x03, 0x09, 0x0E, 0x05, 0x1E}),
              encode(0x13, {text("\xC3\x84"), raw(time)}));
}

TEST_F(RecorderCommands, CountThatDoesNotFitFailsInsteadOfWrapping)
{
    // 256 in a one-byte count would wrap to 0 and announce an empty name; 255 is the largest that
    // fits.
    const std::string longName(256, 'n');
    bool ok = true;
    (void)encode(0x11, {text(longName.c_str()), text("b")}, &ok);
    EXPECT_FALSE(ok);
    const std::string fits(255, 'n');
    Bytes out = encode(0x11, {text(fits.c_str()), text("b")}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(0xFF, out[0]);
    // A U16 count fits, but the payload would pass 2040 bytes.
    const std::string big(1100, 'd');
    const TimeInfo time{2024, 1, 1, 0, 0, 0};
    (void)encode(0x13, {text(big.c_str()), raw(time)}, &ok);
    EXPECT_FALSE(ok);
    PcmMetaData pcm{2, 48000, 24, 0};
    // The texts of a recording have one-byte counts too, so 256 characters are refused here as
    // well.
    PcmOptMetaData opt{std::string(256, 't'), ""};
    (void)encode(0x34, {text("rec"), raw(pcm), raw(opt), raw(time)}, &ok);
    EXPECT_FALSE(ok);
}

TEST_F(RecorderCommands, ModesDebugAndRecord)
{
    struct {
        unsigned char mode;
        unsigned char wire;
    } modes[] = {{1, 0x00}, {2, 0x01}, {3, 0x02}, {4, 0xFF}, {0, 0x00}, {9, 0x00}};
    // The wire value is the mode less one, except that mode 4 goes out as 0xFF. Modes outside 1 to
    // 4, here 0 and 9, go out as 0x00.
    for (const auto& m : modes) {
        EXPECT_EQ((Bytes{m.wire}), encode(0x50, {DataElem{&m.mode, 1}})) << int(m.mode);
    }
    const unsigned char command = 0x21;
    const unsigned char count = 3;
    const unsigned char one = 1;
    const unsigned char three[3] = {1, 2, 3};
    const uint32_t four = 7;
    bool ok = true;
    (void)encode(0x7F, {DataElem{&command, 1}, DataElem{&count, 1}, DataElem{&one, 1}, DataElem{three, 3}, raw(four)},
                 &ok);
    EXPECT_FALSE(ok);
    // 4464 is 0x1170, so both bytes differ and a swapped order would show.
    const uint16_t position = 4464;
    EXPECT_EQ((Bytes{0x11, 0x70}), encode(0x33, {raw(position)}));

    const TimeInfo time{2024, 3, 9, 14, 5, 30};
    const PcmMetaData pcm{2, 48000, 24, 0};
    const PcmOptMetaData opt{"A", ""};
    // The file name has one byte per character, while the texts further down use two. The time
    // comes last.
    Bytes expected{0x03, 'r', 'e', 'c', 0x02};
    RecPlayTest::appendU32(expected, 48000);
    expected.push_back(24);
    RecPlayTest::appendU16(expected, 0);
    expected.push_back(0x00);  // the second text first, empty
    expected.push_back(0x01);
    RecPlayTest::appendU16(expected, 'A');
    RecPlayTest::append(expected, Bytes{0x07, 0xE8, 0x03, 0x09, 0x0E, 0x05, 0x1E});
    EXPECT_EQ(expected, encode(0x34, {text("rec"), raw(pcm), raw(opt), raw(time)}));
}

TEST_F(RecorderCommands, IdsWithoutCommandObject)
{
    for (unsigned char id : {0x17, 0x18, 0x19, 0x1A, 0x21, 0x23, 0x35, 0x80, 0xD0}) {
        EXPECT_EQ(nullptr, holder.get(id)) << int(id);
    }
    // The stop request and the stop notification have separate objects, although they share the
    // pending state tested further down.
    EXPECT_NE(holder.get(0x32), holder.get(0xB0));
}

// Builds a listing record: type, counted name with the low byte first, short name padded to twelve
// bytes, and time. With song set, the title, artist and format fields follow; 0x0000BB80 is a rate
// of 48000. The name can have at most 255 characters.
Bytes fileRecord(uint8_t type, const std::string& longName, const char* shortName, bool song = false)
{
    Bytes record{type, static_cast<unsigned char>(longName.size())};
    for (char c : longName) {
        record.push_back(static_cast<unsigned char>(c));
        record.push_back(0);
    }
    RecPlayTest::append(record, RecPlayTest::shortName(shortName));
    RecPlayTest::append(record, Bytes{0x07, 0xE8, 3, 9, 14, 5, 30});
    if (song) {
        RecPlayTest::append(record, Bytes{0, 0});                          // title: the long name
        RecPlayTest::append(record, Bytes{4, 3, 'a', 'r', 't', 0});        // artist
        RecPlayTest::append(record, Bytes{0, 180, 2, 0, 0, 0xBB, 0x80, 16, 15});
    }
    return record;
}

TEST_F(RecorderCommands, FileListRecords)
{
    RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
    // With an empty long name the short one takes its place. The folder also gets its own entry in
    // the cache, still empty and not marked as fully read.
    ASSERT_EQ(0u, decode(0x10, 0, fileRecord(0x02, "", "MUSIC"), type));
    EXPECT_EQ(TYPE_READING_DIR_ENTRY, type);
    FileInfo info;
    ASSERT_EQ(0u, data.getFileInfo(info, 0u, nullptr));
    EXPECT_EQ("MUSIC", info.m_Name);
    EXPECT_EQ(0u, data.getFileInfoNum("/MUSIC"));
    EXPECT_FALSE(data.isSearchEnd("/MUSIC"));
    ASSERT_EQ(0u, data.setCurrentDirectory("MUSIC"));
    EXPECT_EQ("/MUSIC", data.getCurrentDirectory());

    ASSERT_EQ(0u, decode(0x10, 0, fileRecord(0x07, "take.mp3", "TAKE.MP3", true), type));
    ASSERT_EQ(0u, data.getFileInfo(info, "take.mp3", nullptr));
    // The one wire type 0x07 turns into type 5 with subtype 3. The empty title is replaced by the
    // file name.
    EXPECT_EQ(5, info.m_Type);
    EXPECT_EQ(3, info.m_SubType);
    EXPECT_EQ("take.mp3", info.m_Title);
    EXPECT_EQ("art", info.m_Artist);
    EXPECT_EQ(180u, info.m_PlayTime);
    EXPECT_EQ(48000u, info.m_SamplingRate);
    EXPECT_EQ(0u, info.m_BitRate);

    ASSERT_EQ(0u, decode(0x10, 0, fileRecord(0x0B, "x", "X"), type));
    ASSERT_EQ(0u, data.getFileInfo(info, "x", nullptr));
    // A wire type that is not known is still listed, with type 0.
    EXPECT_EQ(0, info.m_Type);

    EXPECT_EQ(0x80000000u, decode(0x10, 1, Bytes(), type));
    EXPECT_EQ(TYPE_COMMAND_FAILED, type);
    // An empty answer with result 0 reports the same callback type as a failed one; only the
    // return value tells them apart.
    EXPECT_EQ(0u, decode(0x10, 0, Bytes(), type));
    EXPECT_EQ(TYPE_COMMAND_FAILED, type);
    // A record that is one byte short is refused as a whole.
    Bytes cut = fileRecord(0x04, "a.wav", "A.WAV", true);
    cut.resize(cut.size() - 1);
    EXPECT_EQ(0x80000000u, decode(0x10, 0, cut, type));
}

TEST_F(RecorderCommands, FileListRefusesNamesThatLeaveTheFolder)
{
    RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
    for (const char* name : {"..", "a/b", "..\\x"}) {
        // A bad name is skipped, not treated as an error: the call returns 0, reports nothing and
        // adds no entry, so the rest of a listing can go on.
        ASSERT_EQ(0u, decode(0x10, 0, fileRecord(0x02, name, "SAFE"), type)) << name;
        EXPECT_EQ(TYPE_NONE, type);
    }
    // With no long name the short name would be used, so it has to pass the same check.
    ASSERT_EQ(0u, decode(0x10, 0, fileRecord(0x02, "", ".."), type));
    EXPECT_EQ(0u, data.getFileInfoNum(nullptr));
    EXPECT_EQ(0x80000000u, data.setCurrentDirectory("SAFE"));
}

TEST_F(RecorderCommands, StorageConnectionStatesAndFailures)
{
    RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
    ASSERT_EQ(0u, decode(0x81, 0, Bytes{0xFF}, type));
    EXPECT_EQ(TYPE_CHANGE_STORAGE_CONNECT, type);
    EXPECT_EQ(STORAGE_UNSUPPORTED, data.getUsbStorageConnectState());
    // The same state a second time is no change and raises no callback.
    ASSERT_EQ(0u, decode(0x81, 0, Bytes{0xFF}, type));
    EXPECT_EQ(TYPE_NONE, type);
    (void)data.addFileInfo(FileInfo(), nullptr);
    (void)data.setTransport(TRANSPORT_PLAY);
    // Taking the storage away must also empty the file cache and stop the transport, so both are
    // filled in first.
    ASSERT_EQ(0u, decode(0x81, 0, Bytes{0x00}, type));
    EXPECT_EQ(TYPE_CHANGE_STORAGE_CONNECT, type);
    EXPECT_EQ(0u, data.getFileInfoNum(nullptr));
    EXPECT_EQ(TRANSPORT_STOP, data.getTransport());

    ASSERT_EQ(0u, decode(0xF0, 0, Bytes{5}, type));
    EXPECT_EQ(TYPE_FAILURE, type);
    // The code is a bit number: 5 sets 1 << 5 = 0x20. Code 6 is refused.
    EXPECT_EQ(0x20u, data.getFailureFlag());
    EXPECT_EQ(0x80000000u, decode(0xF0, 0, Bytes{6}, type));
    EXPECT_EQ(TYPE_NONE, type);

    // The count says ten bytes, but only nine follow, so nothing is stored.
    EXPECT_EQ(0x80000000u, decode(0xD2, 0, Bytes{0x00, 0x0A, 1, 2, 3, 4, 5, 6, 7, 8, 9}, type));
    EXPECT_EQ(0u, data.getiOsDataSize());
}

TEST_F(RecorderCommands, ConnectedStorageStartsFromAnEmptyRoot)
{
    RecPlayData sample(nullptr, 150, true);
    RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
    // The sample data must have entries to begin with, or the checks for an empty root below would
    // prove nothing.
    ASSERT_NE(0u, sample.getFileInfoNum("/"));
    // The temporary vector lives until the whole call expression ends, so its pointer stays valid
    // for the decoder.
    ASSERT_EQ(0u, holder.get(0x81)->decode(type, sample, 0, Bytes{0x01}.data(), 1));
    EXPECT_EQ(TYPE_CHANGE_STORAGE_CONNECT, type);
    EXPECT_EQ(0u, sample.getFileInfoNum("/"));
    EXPECT_EQ(0u, sample.getFileInfoNum("/sample_dir1"));
}

TEST_F(RecorderCommands, StorageInformation)
{
    Bytes info{'F', 'A', 'T', '3', '2', 0, 0, 0};
    RecPlayTest::appendU32(info, 100);
    RecPlayTest::appendU32(info, 200);
    RecPlayTest::appendU32(info, 4096);
    // The same figures with a closing 0 mean that the module has not finished counting. They are
    // then not taken over, and the wait goes on until an answer ends in 1.
    Bytes notReady = info;
    notReady.push_back(0x00);
    info.push_back(0x01);
    RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
    ASSERT_EQ(0u, decode(0x04, 0, notReady, type));
    // Both start at 1, so the zeros checked below must come from the call.
    unsigned int used = 1;
    unsigned int total = 1;
    (void)data.getUsbStorageInfo(used, total);
    EXPECT_EQ(0u, used + total);
    EXPECT_TRUE(data.isWaitStorageInfo());
    EXPECT_TRUE(data.isUsbStorageAccess());
    ASSERT_EQ(0u, decode(0x04, 0, info, type));
    (void)data.getUsbStorageInfo(used, total);
    EXPECT_EQ(100u, used);
    EXPECT_EQ(200u, total);
    EXPECT_FALSE(data.isWaitStorageInfo());
}

TEST_F(RecorderCommands, StopAndPositions)
{
    RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
    (void)data.setTransport(TRANSPORT_PLAY);
    (void)data.setMaxSongPosition(180);
    (void)data.setSongPosition(179);
    // Position 179 of 180 is the last one a playback reports, so a stop there counts as played to
    // the end and moves the position to 180.
    ASSERT_EQ(0u, decode(0xB0, 0, Bytes(), type));
    EXPECT_EQ(TYPE_CHANGE_TRANSPORT, type);
    unsigned int position = 0;
    unsigned int length = 0;
    (void)data.getSongPosition(position, length);
    EXPECT_EQ(180u, position);

    (void)data.setTransport(TRANSPORT_PLAY);
    (void)data.setSongPosition(120);
    // A stop at 120 is far from the end, so the position stays.
    ASSERT_EQ(0u, decode(0xB0, 0, Bytes(), type));
    (void)data.getSongPosition(position, length);
    EXPECT_EQ(120u, position);

    // A stop request pending: the notification does not move the position,
    // and the answer clears the request even when already stopped.
    bool ok = false;
    (void)encode(0x32, {}, &ok);
    ASSERT_TRUE(ok);
    // Encoding request 0x32 marks the pending stop on the 0xB0 object, where the notification can
    // see it.
    const RecPlayCommandStop* stop = static_cast<const RecPlayCommandStop*>(holder.get(0xB0));
    EXPECT_TRUE(stop->isStopRequest());
    ASSERT_EQ(0u, decode(0x32, 0, Bytes(), type));
    EXPECT_EQ(TYPE_NONE, type);
    EXPECT_FALSE(stop->isStopRequest());
    // A refused stop request is no longer pending.
    (void)encode(0x32, {}, &ok);
    holder.get(0x32)->onRequestDropped();
    EXPECT_FALSE(stop->isStopRequest());
}

TEST_F(RecorderCommands, ModeAnswersAndDebugCounts)
{
    // The answer to 0x50 has no payload. The decoder takes the mode from the last request encoded,
    // so each decode needs its encode before it.
    const unsigned char diag = RECPLAY_MODE_DIAG;
    (void)encode(0x50, {DataElem{&diag, 1}});
    RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
    ASSERT_EQ(0u, decode(0x50, 0, Bytes(), type));
    EXPECT_EQ(RECPLAY_MODE_DIAG, data.getMode());
    const unsigned char idle = RECPLAY_MODE_IDLE;
    (void)encode(0x50, {DataElem{&idle, 1}});
    ASSERT_EQ(0u, decode(0x50, 0, Bytes(), type));
    EXPECT_EQ(RECPLAY_MODE_IDLE, data.getMode());

    // The count covers the target byte and the results. A count of 1 has no result, 0 not even a
    // target, and 6 would mean five results where the data holds four.
    for (unsigned char count : {1, 0, 6}) {
        Bytes answer{0x21, count, 3};
        for (int i = 0; i < 5; ++i) {
            RecPlayTest::appendU32(answer, 10 + i);
        }
        EXPECT_EQ(0x80000000u, decode(0x7F, 0, answer, type)) << int(count);
    }
    // Count 5 is the target and four results, the largest answer accepted. The values run from 10
    // to 13.
    Bytes answer{0x21, 5, 3};
    for (int i = 0; i < 4; ++i) {
        RecPlayTest::appendU32(answer, 10 + i);
    }
    ASSERT_EQ(0u, decode(0x7F, 0, answer, type));
    const RecPlayTest::Measurement measured = RecPlayTest::measurementOf(data);
    EXPECT_EQ(3, measured.target);
    EXPECT_EQ(4, measured.count);
    EXPECT_EQ(13u, measured.results[3]);
}

// Answers and notifications whose decoders share their readers: each row
// decodes in turn into the same data object.
TEST_F(RecorderCommands, SharedAnswerReaders)
{
    // The answers to 0x20 and 0x22 carry only a short name and update the entry that has it, so
    // both files must be in the cache first.
    FileInfo song;
    song.m_Type = 4;
    song.m_Name = "take.wav";
    song.m_ShortName = "TAKE.WAV";
    ASSERT_EQ(0u, data.addFileInfo(song, nullptr));
    song.m_Type = 5;
    song.m_Name = "take.mp3";
    song.m_ShortName = "TAKE.MP3";
    ASSERT_EQ(0u, data.addFileInfo(song, nullptr));

    Bytes pcm = RecPlayTest::shortName("TAKE.WAV");
    pcm.push_back(2);
    RecPlayTest::appendU32(pcm, 48000);
    pcm.push_back(24);
    RecPlayTest::appendU16(pcm, 300);
    // The MP3 answer has no channel byte, which is why the channel count checked at the end is
    // still 0.
    Bytes mp3 = RecPlayTest::shortName("TAKE.MP3");
    RecPlayTest::appendU32(mp3, 44100);
    mp3.push_back(16);
    RecPlayTest::appendU16(mp3, 200);
    const Bytes cutPcm(pcm.begin(), pcm.end() - 1);

    struct Row {
        unsigned char id;
        unsigned char result;
        Bytes payload;
        uint32_t expected;
        RECPLAY_CALLBACK_TYPE type;
    };
    const uint32_t fail = 0x80000000u;
    // The order of the rows matters. The second 0x56 brings the same mode and 0x82 the same
    // connection value as the row before, so neither reports a change. The refused rows must leave
    // earlier values alone, which the checks after the loop confirm.
    const Row rows[] = {
        {0x20, 0, pcm, 0, TYPE_UPDATE_DIR_ENTRY},
        {0x22, 0, mp3, 0, TYPE_UPDATE_DIR_ENTRY},
        {0x20, 0, cutPcm, fail, TYPE_COMMAND_FAILED},
        {0x22, 1, mp3, fail, TYPE_COMMAND_FAILED},
        {0x56, 0, Bytes{0x01}, 0, TYPE_CHANGE_RECPLAY_MODE},
        {0x56, 0, Bytes{0x01}, 0, TYPE_NONE},
        {0x56, 1, Bytes{0x02}, fail, TYPE_COMMAND_FAILED},
        {0xD1, 0, Bytes{0x02}, 0, TYPE_CHANGE_RECPLAY_MODE},
        {0xD1, 0, Bytes(), fail, TYPE_NONE},
        {0x06, 0, Bytes{3}, 0, TYPE_CHANGE_IOS_CONNECT},
        {0x82, 0, Bytes{3}, 0, TYPE_NONE},
        {0x06, 0, Bytes(), fail, TYPE_COMMAND_FAILED},
        {0x53, 0, Bytes(), 0, TYPE_NONE},
        {0x53, 1, Bytes(), fail, TYPE_COMMAND_FAILED},
        {0x41, 0, Bytes(), 0, TYPE_NONE},
        {0x42, 2, Bytes(), fail, TYPE_COMMAND_FAILED},
        {0x33, 0, Bytes(), 0, TYPE_UPDATE_DIR_ENTRY},
        {0x43, 0, Bytes{1, 2, 3}, fail, TYPE_COMMAND_FAILED},
        {0x43, 0, Bytes{1, 2, 3, 4}, 0, TYPE_UPDATE_DIR_ENTRY},
        {0x51, 0, Bytes{0x01, 0x00}, 0, TYPE_NONE},
        {0xB1, 0, Bytes{0x00, 0x2A}, 0, TYPE_NONE},
        {0xB1, 0, Bytes{0x00}, fail, TYPE_NONE},
    };
    for (const Row& row : rows) {
        RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
        EXPECT_EQ(row.expected, decode(row.id, row.result, row.payload, type)) << std::hex << int(row.id);
        EXPECT_EQ(row.type, type) << std::hex << int(row.id);
    }

    using RecPlayTest::SongDetails;
    EXPECT_EQ((SongDetails{2, 48000, 24, 300}), RecPlayTest::songDetailsOf(data, "take.wav", nullptr));
    EXPECT_EQ((SongDetails{0, 44100, 16, 200}), RecPlayTest::songDetailsOf(data, "take.mp3", nullptr));
    // The refused 0x56 with value 2 did not set this; the 0xD1 notification after it did.
    EXPECT_EQ(RECPLAY_MODE_IOS, data.getMode());
    EXPECT_EQ(3u, data.getiOsConnect());
    MfiVersion mfi = {{0, 0, 0, 0}};
    (void)data.getMfiVersion(mfi);
    EXPECT_EQ(1, mfi.bytes[0]);
    EXPECT_EQ(4, mfi.bytes[3]);
    // The two bytes 01 00 are read high byte first.
    EXPECT_EQ(256u, data.getMaxPacketLen());
    unsigned int position = 0;
    unsigned int maximum = 0;
    (void)data.getSongPosition(position, maximum);
    // 0x2A is 42. The cut notification that came after it did not change the position.
    EXPECT_EQ(42u, position);
}

// A new folder and a listed one both get their own cache entry below the
// current folder.
TEST_F(RecorderCommands, NewAndListedFoldersGetEntries)
{
    const TimeInfo time = {2026, 12, 19, 23, 50, 0};
    bool ok = false;
    (void)encode(0x13, {text("Takes"), raw(time)}, &ok);
    ASSERT_TRUE(ok);
    RECPLAY_CALLBACK_TYPE type = TYPE_NONE;
    // The answer holds only the short name. The long name and the time come from the request
    // encoded just before.
    ASSERT_EQ(0u, decode(0x13, 0, RecPlayTest::shortName("TAKES"), type));
    EXPECT_EQ(TYPE_UPDATE_DIR_ENTRY, type);
    FileInfo info;
    ASSERT_EQ(0u, data.getFileInfo(info, "Takes", nullptr));
    EXPECT_EQ(2, info.m_Type);
    EXPECT_EQ(2026, info.m_Time.year);
    // Marking a folder as fully read works only when it has a cache entry, so the return value
    // shows that the entry exists. "/Other" below is the counter-check.
    EXPECT_EQ(0u, data.setSearchEnd("/Takes"));

    ASSERT_EQ(0u, decode(0x10, 0, fileRecord(0x02, "Mixes", "MIXES"), type));
    EXPECT_EQ(TYPE_READING_DIR_ENTRY, type);
    EXPECT_EQ(0u, data.setSearchEnd("/Mixes"));
    EXPECT_EQ(0x80000000u, data.setSearchEnd("/Other"));
}

}  // namespace

// The recorder list without a recorder, its sort and name rules on entries
// of its own, and its status publishing into the console's tree.
#include "ServicePagesSupport.h"

#include "TavrinGUI/Service/RecorderItemCacheList.h"
#include "TavrinGUI/Service/RecorderStatusManager.h"
#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "oswrap/oswrap.h"

#include <QSignalSpy>

using TAVRIN::RecorderItemCache;
using TAVRIN::RecorderItemCacheList;
using TAVRIN::RecorderStatusManager;
typedef RecorderItemCacheList L;

namespace {

// A list whose entries the test writes, as a reload would.
class EntryList : public RecorderItemCacheList {
public:
    explicit EntryList(bool status = false) : RecorderItemCacheList(status) {}
    // The defaults give a marked song with no length or artist, so a test names only what differs.
    // Type 4 is used for songs and type 2 for folders. The returned reference is to the entry in
    // the list, not to the local item.
    RecorderItemCache& add(const std::string& name, uint8_t type = 4, bool marked = true, uint32_t seconds = 0,
                           const std::string& artist = std::string())
    {
        RecorderItemCache item(ownerTag());
        item.fileInfo().m_Name = name;
        item.fileInfo().m_Type = type;
        item.fileInfo().m_PlayTime = seconds;
        item.fileInfo().m_Artist = artist;
        (void)item.setMarked(marked);
        push_back(item);
        return back();
    }
    QStringList names() const
    {
        QStringList out;
        for (const RecorderItemCache& item : *this) {
            out << QString::fromStdString(item.fileInfo().m_Name);
        }
        return out;
    }
};

// Gives the tree path of one field of a published song. The index counts from 0 like the list
// itself: song(2, "PlayTime") is /Status/Recorder:0/PlayList:0/Song:2/PlayTime:0.
QString song(unsigned int index, const char* leaf)
{
    return QStringLiteral("/Status/Recorder:0/PlayList:0/Song:%1/%2:0").arg(index).arg(QLatin1String(leaf));
}

const char* const kTotalSongs = "/Status/Recorder:0/PlayList:0/TotalSongs:0";

}  // namespace

TEST(RecorderList, WithoutRecorderIsAnEmptyAbsentStorage)
{
    // The host is a single process-wide pointer, so this precondition holds only while each test
    // that sets a host puts nullptr back before it ends.
    ASSERT_EQ(nullptr, TAVRIN::TavrinRecPlayFacade().getHost());
    L list;
    QSignalSpy device(&list, &L::changeConnectDevice);
    QSignalSpy transport(&list, &L::changeTransport);
    QSignalSpy entries(&list, &L::updateDirEntry);
    EXPECT_EQ(0u, list.getDeviceKind());
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.getCurrentDirPath().isEmpty());
    EXPECT_TRUE(list.isDirEntrySearchEnd());
    EXPECT_EQ(0u, list.getFileAcquisitionStatus());
    EXPECT_EQ(L::kFailed, list.changeDirectory("takes"));
    EXPECT_EQ(L::kFailed, list.execTransportCommand(L::TRANSPORT_PLAY_OR_PAUSE));
    EXPECT_EQ(L::kFailed, list.transportProc(L::CMD_PLAY, QStringLiteral("a.wav")));
    EXPECT_EQ(L::kFailed, list.deleteFile("a.wav"));
    EXPECT_EQ(L::kFailed, list.makeDir("new"));
    EXPECT_EQ(4u, list.getTransport());
    EXPECT_TRUE(list.getVolumeName().isEmpty());
    // Starts nonzero so that the check for 0 proves getStorageSize writes its output even when
    // there is no storage.
    unsigned int used = 7;
    EXPECT_EQ(0u, list.getStorageSize(used));
    EXPECT_EQ(0u, used);
    // The host watch finds nothing to follow.
    ASSERT_TRUE(QMetaObject::invokeMethod(&list, "watchHost"));
    // The list lives on this thread, so invokeMethod has already run watchHost when the counts are
    // read. Counts cannot be negative, so a sum of 0 means none of the three signals was sent.
    EXPECT_EQ(0, device.count() + transport.count() + entries.count());
    // The process-wide list is always there.
    EXPECT_EQ(&L::getInstance(), L::getInstancePtr());
}

TEST(RecorderList, SortsByNewestKeyWithOlderKeysBreakingTies)
{
    EntryList list;
    // The values are picked so that each key gives a different order: lengths 30, 0, 10 and 20,
    // two equal artists, one folder without an artist, and b.wav as the one entry added unmarked.
    list.add("b.wav", 4, false, 30, "Zed");
    list.add("songs", 2);
    list.add("a.wav", 4, true, 10, "Amy");
    list.add("c.wav", 4, true, 20, "Amy");
    // Empty history: unmarked entries first.
    ASSERT_EQ(0, list.sort());
    EXPECT_EQ(QStringLiteral("b.wav"), list.names().front());
    EXPECT_EQ(0u, list.getSortModeEnum());
    // Folders first, then names: the order the console's list starts with.
    (void)list.pushSortHistory(L::SORT_TITLE, false);
    (void)list.pushSortHistory(L::SORT_TYPE, true);
    (void)list.sort();
    // The key pushed last is compared first. Type, pushed with reverse true, puts the folder in
    // front; the three songs tie on it and fall back to the title pushed before, which gives a, b,
    // c.
    EXPECT_EQ(QStringList({"songs", "a.wav", "b.wav", "c.wav"}), list.names());
    EXPECT_EQ(1u, list.getSortModeEnum());
    // The rows share one list and its history, so their order matters. After reversed time, the
    // artist row ties a.wav and c.wav on Amy and keeps the longer one first, 20 before 10. The
    // check row then moves the unmarked b.wav to the front and leaves the other three as the
    // artist row had them. Moving or removing a row changes what the later ones must expect.
    const struct {
        unsigned int key;
        bool reverse;
        QStringList order;
    } cases[] = {
        {L::SORT_TIME, false, {"songs", "a.wav", "c.wav", "b.wav"}},
        {L::SORT_TIME, true, {"b.wav", "c.wav", "a.wav", "songs"}},
        // Equal artists fall back to the older length key.
        {L::SORT_ARTIST, false, {"songs", "c.wav", "a.wav", "b.wav"}},
        {L::SORT_CHECK, false, {"b.wav", "songs", "c.wav", "a.wav"}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(0u, list.execSort(static_cast<int>(c.key), c.reverse));
        EXPECT_EQ(c.order, list.names()) << c.key << " " << c.reverse;
    }
    (void)list.pushSortHistory(7, false);
    EXPECT_EQ(1u, list.getSortModeEnum());
}

TEST(RecorderList, SelectionAndSearchByNameAndNumber)
{
    EntryList list;
    list.add("first.wav");
    const std::string longName(70, 'n');
    // 70 characters plus ".wav" make 74, well over the 64 at which the status publishing cuts a
    // file name.
    list.add(longName + ".wav");
    list.add("Takes", 2);
    // With three entries, index 3 is one past the end. setUniSelected refuses it, while
    // setSelected below accepts the same index and leaves nothing selected, so the two must not be
    // swapped for each other.
    EXPECT_EQ(L::kFailed, list.setUniSelected(3, true));
    ASSERT_EQ(0u, list.setSelected(1));
    unsigned int index = 0;
    EXPECT_TRUE(list.getSelected(index).isValid());
    EXPECT_EQ(1u, index);
    ASSERT_EQ(0u, list.setSelected(3));
    EXPECT_FALSE(list.getSelected(index).isValid());
    EXPECT_EQ(L::NoneSelected, index);

    // ".." is not an entry of the list. The last argument decides whether it is accepted as a name
    // of its own or gives a null string.
    EXPECT_EQ(QStringLiteral(".."), list.searchFileName(QStringLiteral(".."), 0, true));
    EXPECT_TRUE(list.searchFileName(QStringLiteral(".."), 0, false).isNull());
    // A name cut to 64 characters must still lead back to its entry. With 1 as second argument the
    // cut name finds the longer one and the full name is returned; with 0 the whole name has to
    // match. Adding "x" fails even with 1, because character 65 of the entry is an "n".
    const QString cut = QString::fromStdString(longName.substr(0, 64));
    EXPECT_EQ(QString::fromStdString(longName + ".wav"), list.searchFileName(cut, 1, false));
    EXPECT_TRUE(list.searchFileName(cut, 0, false).isNull());
    EXPECT_TRUE(list.searchFileName(cut + "x", 1, false).isNull());
    EXPECT_EQ(1, list.searchFileIndex(cut, 1));
    EXPECT_EQ(2, list.searchFileIndex(QStringLiteral("Takes"), 0));
    EXPECT_EQ(-1, list.getFileIndex(QStringLiteral("takes")));
    EXPECT_EQ(2, list.getFileIndex(QStringLiteral("takes"), Qt::CaseInsensitive));
}

TEST(RecorderList, NextMarkedSongByPlayMode)
{
    EntryList list;
    // Entries 0 and 3 are marked, 1 and 2 are not, so a step from "1.wav" to "3.wav" has to pass
    // over both an unmarked song and a folder.
    list.add("1.wav");
    list.add("2.wav", 4, false);
    list.add("dir", 2, false);
    list.add("3.wav");
    // Single mode ends after the song and repeat single returns the same one. Play all stops at
    // either end of the list, while repeat all wraps: forward from "3.wav" to "1.wav", backward
    // from "1.wav" to "3.wav". A starting name that is not in the list gives no next song.
    const struct {
        const char* from;
        unsigned int mode;
        bool forward;
        const char* expected;  // null: none
    } cases[] = {
        {"1.wav", L::MODE_SINGLE, true, nullptr},     {"1.wav", L::MODE_REPEAT_SINGLE, true, "1.wav"},
        {"1.wav", L::MODE_ALL, true, "3.wav"},        {"3.wav", L::MODE_ALL, true, nullptr},
        {"3.wav", L::MODE_REPEAT_ALL, true, "1.wav"}, {"1.wav", L::MODE_REPEAT_ALL, false, "3.wav"},
        {"1.wav", L::MODE_ALL, false, nullptr},       {"gone.wav", L::MODE_ALL, true, nullptr},
    };
    for (const auto& c : cases) {
        const QString next = list.getNextMarkedSong(QString::fromLatin1(c.from), c.mode, c.forward);
        if (c.expected == nullptr) {
            EXPECT_TRUE(next.isNull()) << c.from << " " << c.mode;
        } else {
            EXPECT_EQ(QString::fromLatin1(c.expected), next) << c.from << " " << c.mode;
        }
    }
    // The only marked song is found again in repeat all.
    (void)list.setPlayListMark(3, false);
    // The search must include its own starting entry after wrapping round, or a single marked song
    // would not repeat.
    EXPECT_EQ(QStringLiteral("1.wav"), list.getNextMarkedSong(QStringLiteral("1.wav"), L::MODE_REPEAT_ALL, true));
    // A folder keeps no mark.
    EXPECT_EQ(0u, list.togglePlayListMark(2));
    // The toggle reported success just above although the folder stays unmarked, so a return of 0
    // does not prove that a mark changed.
    EXPECT_FALSE(list[2].isMarked());
    EXPECT_EQ(L::kFailed, list.togglePlayListMark(4));
}

TEST(RecorderList, RecordingNamesByDateWithNumbersForTakenNames)
{
    // The fields are year, month, day, hour, minute and second. Parts below ten are padded to two
    // digits, so 1, 5 and 1 become 01, 05 and 01 in 20240105_134501.
    const RecPlay::TimeInfo time{2024, 1, 5, 13, 45, 1};
    EXPECT_EQ(QStringLiteral("20240105_134501"), L::recordingBaseName(time));
    EXPECT_EQ(QStringLiteral("99990101_000000"), L::recordingBaseName(RecPlay::TimeInfo{9999, 1, 1, 0, 0, 0}));
    EntryList list;
    QString name;
    // The name is tried plain first and then with numbers from 2 upwards until no entry has it.
    // With the plain name and (2) both in the list, the result is (3).
    ASSERT_EQ(0u, list.makeUndupicateFileName(QStringLiteral("20240105_134501"), QStringLiteral("wav"), name));
    EXPECT_EQ(QStringLiteral("20240105_134501.wav"), name);
    list.add("20240105_134501.wav");
    ASSERT_EQ(0u, list.makeUndupicateFileName(QStringLiteral("20240105_134501"), QStringLiteral("wav"), name));
    EXPECT_EQ(QStringLiteral("20240105_134501(2).wav"), name);
    list.add("20240105_134501(2).wav");
    ASSERT_EQ(0u, list.makeUndupicateFileName(QStringLiteral("20240105_134501"), QStringLiteral("wav"), name));
    EXPECT_EQ(QStringLiteral("20240105_134501(3).wav"), name);
}

TEST(RecorderStatus, CutsUtf8NamesAtCharacterBoundaries)
{
    // Lengths are in bytes. 63 letters and a two-byte character make 65 bytes, and a cut at 64
    // would split that character, so it is dropped whole and 63 remain. 61 letters and a
    // three-byte character make exactly 64 and stay uncut.
    const struct {
        std::string text;
        size_t max;
        size_t expected;
    } cases[] = {
        {std::string(65, 'a'), 64, 64},
        {std::string(64, 'a'), 64, 64},
        {std::string(63, 'a') + "\xC3\xA9", 64, 63},      // a two-byte character across the cut
        {std::string(62, 'a') + "\xE2\x82\xAC", 64, 62},  // a three-byte one
        {std::string(61, 'a') + "\xE2\x82\xAC", 64, 64},
        {"", 64, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, RecorderStatusManager::cutLength(c.text, c.max)) << c.text.size();
    }
}

class RecorderStatusTree : public servicepages::ServiceTest {};

TEST_F(RecorderStatusTree, PublishesTheSongListWhateverTheUsersRights)
{
    // With status switched on the list owns a status manager, which the assertion below needs
    // before anything can be published.
    EntryList list(true);
    ASSERT_NE(nullptr, list.statusManager());
    const std::string longName(65, 'L');
    list.add(longName);
    list.add("folder", 2, false);
    // 62 letters, a three-byte character and ".wav" make 69 bytes. Byte 64 falls inside the
    // character, so the published name must end after the 62 letters.
    const std::string euro = std::string(62, 'e') + "\xE2\x82\xAC.wav";
    list.add(euro, 4, false, 3725, "Artist");
    // Starts at 3 because three entries exist already. The number in each name then equals its
    // index, and the list ends up with 200 entries.
    for (unsigned int i = 3; i < 200; ++i) {
        list.add("song" + std::to_string(i) + ".wav");
    }
    // A user without rights: status is not a user's edit.
    (void)c.set(servicepages::kCurrentUser, JVariant(3u));
    ASSERT_EQ(0u, list.statusManager()->updateSongList(list));
    // The total counts the whole list, although song records are published only up to index 149;
    // the mark update for index 150 is refused further down.
    EXPECT_EQ(200u, c.get(kTotalSongs).toUInt32(nullptr));
    EXPECT_EQ(QString::fromStdString(longName.substr(0, 64)),
              QString::fromUtf8(c.get(song(0, "FileName")).toString(nullptr)));
    // The published attribute is not the entry's type: a song of type 4 appears as 2 and a folder
    // of type 2 as 1.
    EXPECT_EQ(2u, c.get(song(0, "Attribute")).toUInt32(nullptr));
    EXPECT_EQ(1u, c.get(song(1, "Attribute")).toUInt32(nullptr));
    EXPECT_EQ(QString::fromUtf8(std::string(62, 'e').c_str()),
              QString::fromUtf8(c.get(song(2, "FileName")).toString(nullptr)));
    EXPECT_EQ(2u, c.get(song(2, "Attribute")).toUInt32(nullptr));
    EXPECT_EQ(QStringLiteral("Artist"), QString::fromUtf8(c.get(song(2, "ArtistName")).toString(nullptr)));
    EXPECT_EQ(3725u, c.get(song(2, "PlayTime")).toUInt32(nullptr));
    EXPECT_EQ(0u, c.get(song(2, "CheckMark")).toUInt32(nullptr));
    EXPECT_EQ(QStringLiteral("song149.wav"), QString::fromUtf8(c.get(song(149, "FileName")).toString(nullptr)));
    EXPECT_EQ(1u, c.get(song(149, "CheckMark")).toUInt32(nullptr));
    EXPECT_EQ(L::NoneSelected, c.get("/Status/Recorder:0/PlayList:0/Current:0/SongNo:0").toUInt32(nullptr));

    ASSERT_EQ(0u, list.setPlayListMark(2, true));
    // setPlayListMark publishes the new mark by itself; no further updateSongList call is needed
    // for it to reach the tree.
    EXPECT_EQ(1u, c.get(song(2, "CheckMark")).toUInt32(nullptr));
    EXPECT_EQ(L::kFailed, list.statusManager()->updateSongCheckMark(list, 150));
    ASSERT_EQ(0u, list.statusManager()->updateTransport(list));
    EXPECT_EQ(4u, c.get("/Status/Recorder:0/Transport:0/State:0").toUInt32(nullptr));
    (void)c.set(servicepages::kCurrentUser, JVariant(0u));
    list.clear();
    ASSERT_EQ(0u, list.statusManager()->updateSongList(list));
    EXPECT_EQ(0u, c.get(kTotalSongs).toUInt32(nullptr));
}

namespace {

// A host whose module takes a request and never answers it.
class SilentHost : public RecPlay::RecPlayHost {
public:
    // Main state, USB mode and a connected storage together make the list report device kind 1 in
    // the tests below.
    SilentHost() : data(nullptr, RecPlay::RecPlayData::kNoLimit)
    {
        (void)data.setState(RecPlay::RECPLAY_HOST_MAIN);
        (void)data.setMode(RecPlay::RECPLAY_MODE_USB);
        (void)data.setUsbStorageConnectState(RecPlay::STORAGE_CONNECT_1);
    }
    RecPlay::IRecPlayData* getRecPlayData() const override { return &data; }
    // Reports success but drops the callback, so no answer can reach the list and an accepted
    // request stays pending.
    uint32_t registCallback(RecPlay::IRecPlayCallback&) override { return 0; }
    uint32_t unregistCallback(RecPlay::IRecPlayCallback&) override { return 0; }
    uint32_t requestChangeCurrentDirectory(const char*) override
    {
        ++sent;
        return 0;
    }
    // Mutable because getRecPlayData is const and yet hands out a pointer through which the data
    // can be changed.
    mutable RecPlay::RecPlayData data;
    // Counts the requests that reach the host, which tells them apart from those the list refuses
    // on its own.
    unsigned int sent = 0;
};

// Time moves only when a test changes now. The callback is a plain function with a context
// pointer, so read is static and gets the clock through self. The clock must outlive its
// registration.
struct FakeClock {
    unsigned int now = 5000;
    static unsigned int read(void* self) { return static_cast<FakeClock*>(self)->now; }
};

}  // namespace

TEST_F(RecorderStatusTree, UnansweredRequestIsGivenUpAfterItsTime)
{
    FakeClock clock;
    (void)oswrap_SetTimeCallback(&FakeClock::read, &clock);
    SilentHost host;
    TAVRIN::TavrinRecPlayFacade::setHost(&host);
    {
        // The inner scope destroys the list while the host is still set and alive.
        L list;
        ASSERT_EQ(1u, list.getDeviceKind());
        ASSERT_EQ(0u, list.changeDirectory("takes"));
        // The request was made at 5000. One millisecond short of the limit it still blocks both
        // another directory change and a delete; one more makes the elapsed time equal to
        // kPendingTimeoutMs, and that is already enough to give it up.
        clock.now += L::kPendingTimeoutMs - 1;
        EXPECT_EQ(L::kFailed, list.changeDirectory("takes"));
        EXPECT_EQ(L::kFailed, list.deleteFile("a.wav"));
        // Drops warnings raised by the two refused calls, so that the one found below belongs to
        // the lost request.
        c.warnings.clear();
        clock.now += 1;
        // The lost request fails as a refused one and no longer blocks.
        EXPECT_EQ(0u, list.changeDirectory("takes"));
        EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_OPERATION_FAILED")));
        // The first and the last directory change reached the host; the one refused in between did
        // not.
        EXPECT_EQ(2u, host.sent);
    }
    TAVRIN::TavrinRecPlayFacade::setHost(nullptr);
    (void)oswrap_SetTimeCallback(nullptr, nullptr);
}

namespace {

// A host that takes play requests without a module, over a folder of
// `songs` songs that is fully listed.
class FolderHost : public SilentHost {
public:
    explicit FolderHost(unsigned int songs)
    {
        (void)data.setCurrentDirectory("/");
        // The short name differs from the name in case, so a lookup that mixes up the two cannot
        // pass unnoticed.
        for (unsigned int i = 0; i < songs; ++i) {
            RecPlay::FileInfo info;
            info.m_Type = 4;
            info.m_Name = "song" + std::to_string(i) + ".wav";
            info.m_ShortName = "SONG" + std::to_string(i) + ".WAV";
            (void)data.addFileInfo(info, nullptr);
        }
        (void)data.setSearchEnd(nullptr);
    }
    uint32_t requestPlay(const char*, bool) override { return 0; }
    // The flag is stored under the short name, so the entry is looked up by the name given first.
    // A name that is not found returns an error code instead of touching another entry.
    uint32_t setUserFlag(const char* name, unsigned int flag) override
    {
        RecPlay::FileInfo info;
        return data.getFileInfo(info, name, nullptr) == 0 ? data.setUserFlag(info.m_ShortName.c_str(), flag, nullptr)
                                                          : 0x80000000u;
    }
};

}  // namespace

TEST_F(RecorderStatusTree, SongLimitRefusesRecordingAtTheLimitAndEverythingAbove)
{
    // The limit is 150 songs. At 149 the status is 0; at 150 it is 1 and recording is refused; at
    // 151 it is 2 and playing is refused as well.
    const struct {
        unsigned int songs;
        unsigned int status;
        unsigned int rec;
        unsigned int play;
    } cases[] = {{149, 0, 0, 0}, {150, 1, L::kFailed, 0}, {151, 2, L::kFailed, L::kFailed}};
    for (const auto& k : cases) {
        FolderHost host(k.songs);
        TAVRIN::TavrinRecPlayFacade::setHost(&host);
        {
            L list;
            ASSERT_EQ(1u, list.getDeviceKind()) << k.songs;
            ASSERT_EQ(k.songs, list.size());
            EXPECT_EQ(k.status, list.getFileAcquisitionStatus()) << k.songs;
            for (unsigned int command :
                 {unsigned(L::TRANSPORT_REC), unsigned(L::TRANSPORT_AUTO_REC), unsigned(L::TRANSPORT_REC_AND_START)}) {
                // A rec of 0 means that the commands are not sent, so the row with 149 songs makes
                // no statement about recording.
                if (k.rec != 0) {
                    EXPECT_EQ(k.rec, list.execTransportCommand(static_cast<int>(command))) << k.songs << " " << command;
                }
            }
            // Play still works below the overflow: the selected song is asked for.
            EXPECT_EQ(k.play, list.execTransportCommand(L::TRANSPORT_PLAY_OR_PAUSE)) << k.songs;
            // The host accepts the play request without answering, so it remains pending. At 151
            // songs the command is refused and must leave nothing pending.
            EXPECT_EQ(k.play == 0 ? unsigned(L::PENDING_PLAY) : unsigned(L::PENDING_NONE), list.getPendingRequest());
        }
        TAVRIN::TavrinRecPlayFacade::setHost(nullptr);
    }
}

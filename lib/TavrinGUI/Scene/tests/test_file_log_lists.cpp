// The storage folder list on a real show-file list in a temporary folder,
// its path helpers, and the log list on the process's log sink.
#include <gtest/gtest.h>

#include <fstream>

#include "MMSFunc/mmsf_ExclusiveFileList.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinGUI/Scene/FileItemCacheList.h"
#include "TavrinGUI/Scene/LogItemCacheList.h"
#include "dbgc/dbgc_DataLogger.h"
#include "jlib/JHeap.h"
#include "zqtest/TempDir.h"

#include <sys/stat.h>

using TAVRIN::FileItemCache;
using TAVRIN::FileItemCacheList;
using TAVRIN::LogItemCache;
using TAVRIN::LogItemCacheList;

namespace {

void touch(const std::string& path)
{
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the next refresh reads the folder.
    std::ofstream(path) << "x";
}

std::vector<std::string> names(const std::vector<FileItemCache>& items)
{
    std::vector<std::string> out;
    for (const FileItemCache& item : items) {
        out.push_back(TAVRIN::itemcache::textOf(item.name));
    }
    return out;
}

// Each test gets its own folder. The files exist before initializeFileLists() is given the path,
// and TearDown() finalizes the lists while the folder member is still alive.
class FileList : public ::testing::Test {
protected:
    void SetUp() override
    {
        touch(folder.path() + "/a.zqf");
        // B.txt and b.txt must become two files, so the temporary folder has to be on a
        // case-sensitive file system.
        touch(folder.path() + "/B.txt");
        touch(folder.path() + "/b.txt");
        touch(folder.path() + "/.x.zqf");
        ASSERT_EQ(0, ::mkdir((folder.path() + "/c").c_str(), 0755));
        ASSERT_EQ(0u, TAVRIN::initializeFileLists(folder.path().c_str(), nullptr));
        list.setMounted(true);
    }
    void TearDown() override { (void)TAVRIN::finalizeFileLists(); }

    zqtest::TempDir folder;
    FileItemCacheList list{nullptr, 0, FileItemCacheList::DATE_MDY, FileItemCacheList::TIME_24H};
    MMSFUNC::ListItemHandle added;
};

}  // namespace

TEST_F(FileList, ReloadKeepsHiddenEntriesApartAndSortsFoldersFirst)
{
    ASSERT_EQ(0u, list.reload(added));
    // The first reload has no earlier contents to compare with, yet it already names an entry as
    // added.
    EXPECT_TRUE(added.isValid());
    (void)list.pushSortHistory(FileItemCacheList::SORT_NAME, false);
    (void)list.pushSortHistory(FileItemCacheList::SORT_TYPE, false);
    (void)list.sort();
    // Type was pushed last and so decides first; name orders entries of equal type. That gives
    // folder c, project a, then the two text files. A project's shown name loses its extension,
    // while fileName keeps "a.zqf".
    EXPECT_EQ((std::vector<std::string>{"c", "a", "B.txt", "b.txt"}), names(list));
    EXPECT_EQ(FileItemCache::TYPE_FOLDER, list[0].type);
    EXPECT_EQ(FileItemCache::TYPE_PROJECT, list[1].type);
    EXPECT_STREQ("a.zqf", list[1].fileName.toString());
    EXPECT_STREQ("a.zqf", list[1].uniqueID().toString());
    // The leading dot moves .x.zqf out of the main list, and the items kept there name no owner
    // list.
    EXPECT_EQ((std::vector<std::string>{".x"}), names(list.hiddenItems()));
    EXPECT_EQ(nullptr, list.hiddenItems()[0].ownerList());

    FileItemCache found;
    EXPECT_TRUE(list.isExist("a", FileItemCache::TYPE_PROJECT, found));
    // The member isExist() compares case exactly and also needs the type to agree. The static
    // overload, tested further down, accepts a name in another case.
    EXPECT_FALSE(list.isExist("A", FileItemCache::TYPE_PROJECT, found));
    EXPECT_FALSE(list.isExist("a", FileItemCache::TYPE_FOLDER, found));
    // Hidden entries count as existing, although they are missing from the main list.
    EXPECT_TRUE(list.isExist(".x", FileItemCache::TYPE_PROJECT, found));
    EXPECT_FALSE(list.isExist(nullptr, FileItemCache::TYPE_OTHER, found));

    // Nothing new since the last reload; a new file is named.
    ASSERT_EQ(0u, list.reload(added));
    EXPECT_FALSE(added.isValid());
    touch(folder.path() + "/d.txt");
    (void)TAVRIN::TavrinFileListFacade::fileList()->refresh();
    // The underlying file list is refreshed before this reload, so d.txt is there to be reported
    // as the one new entry.
    ASSERT_EQ(0u, list.reload(added));
    ASSERT_TRUE(added.isValid());
    EXPECT_EQ("d.txt", added.fileName());

    // With the lock key newest, unprotected entries come first.
    ASSERT_EQ(0u, list.changeProtect(0, true));
    ASSERT_EQ(0u, list.reload(added));
    (void)list.pushSortHistory(FileItemCacheList::SORT_LOCK, true);
    (void)list.sort();
    // The key was pushed reversed, so the entry protected above comes to the front here.
    EXPECT_EQ(1u, list[0].protect);
    EXPECT_EQ(FileItemCacheList::SORT_LOCK, list.getSortModeEnum());

    list.setMounted(false);
    // Unmounting makes reload fail and empties both the visible and the hidden items, so no stale
    // rows remain.
    EXPECT_EQ(0x80000000u, list.reload(added));
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.hiddenItems().empty());
    EXPECT_EQ(0x80000000u, list.changeProtect(0, false));
    EXPECT_FALSE(list.isCurrentDir("."));
}

TEST_F(FileList, FoldersAndNames)
{
    EXPECT_TRUE(list.isCurrentDir("."));
    EXPECT_TRUE(list.isParentDir(".."));
    EXPECT_FALSE(list.isParentDir("..."));
    EXPECT_FALSE(list.isCurrentDir(nullptr));
    ASSERT_EQ(0u, list.updateCurrentDir());
    EXPECT_NE(std::string(), list.currentDir().toString());

    MMSFUNC::ListItemHandle handle;
    // Starts as true so that the false seen afterwards proves the call wrote it.
    bool locked = true;
    EXPECT_TRUE(FileItemCacheList::isExist("a", FileItemCache::TYPE_PROJECT, handle, &locked));
    EXPECT_FALSE(locked);
    EXPECT_FALSE(FileItemCacheList::isExist("zz", FileItemCache::TYPE_OTHER, handle, nullptr));
    // The media are FAT or exFAT: a name differing only in case is there.
    EXPECT_TRUE(FileItemCacheList::isExist("A", FileItemCache::TYPE_PROJECT, handle, nullptr));
    // The handle carries the spelling stored on disk, not the one asked for.
    EXPECT_EQ("a.zqf", handle.fileName());
    EXPECT_TRUE(FileItemCacheList::isExist("C", FileItemCache::TYPE_FOLDER, handle, nullptr));
    EXPECT_EQ("c", handle.fileName());
    EXPECT_EQ(0x80000000u, FileItemCacheList::makeDir(""));
    // The handle still refers to folder c from the lookup above, so it is the null name that is
    // refused here.
    EXPECT_EQ(0x80000000u, FileItemCacheList::rename(handle, nullptr));
    EXPECT_EQ(0x80000000u, FileItemCacheList::update(MMSFUNC::ListItemHandle(), "a", "c"));
    EXPECT_EQ(0x80000000u, FileItemCacheList::changeNameComment(handle, nullptr, "c"));
    EXPECT_EQ(0x80000000u, FileItemCacheList::remove(FileItemCache()));
    EXPECT_EQ(0x80000000u, FileItemCacheList::load(FileItemCache(), nullptr));
    EXPECT_FALSE(FileItemCacheList::makeUniqueID(MMSFUNC::ListItemHandle()).isValid());
}

TEST(FilePaths, FormatSplitAndExtension)
{
    // Empty and "." segments are dropped, ".." is kept, and a trailing slash goes: "/a//./b/"
    // becomes "/a/b". A path of nothing but slashes and dots ends up empty, not as "/".
    const std::pair<const char*, const char*> paths[] = {
        {"/a//./b/", "/a/b"}, {"a/./b", "a/b"}, {"/", ""}, {"/./.", ""}, {"../x", "../x"}, {"", ""}};
    for (const auto& p : paths) {
        EXPECT_EQ(p.second, FileItemCacheList::formatPath(p.first)) << p.first;
    }
    // The element already present shows that splitString() appends to the vector instead of
    // replacing its contents.
    std::vector<std::string> parts{"kept"};
    (void)FileItemCacheList::splitString(parts, "/a//b/", "/");
    // Four separators cut the text into five parts, the empty ones at both ends and between the
    // double slash included.
    EXPECT_EQ((std::vector<std::string>{"kept", "", "a", "", "b", ""}), parts);
    parts.clear();
    (void)FileItemCacheList::splitString(parts, "", "/");
    EXPECT_EQ(std::vector<std::string>{""}, parts);
    // Only the last extension is removed, so dots inside the name survive.
    EXPECT_EQ("live.old", TAVRIN::ExtractPathWithoutExt("live.old.zqf"));
    EXPECT_EQ("plain", TAVRIN::ExtractPathWithoutExt("plain"));
    EXPECT_TRUE(FileItemCacheList::isStartFromDot(".x"));
    EXPECT_FALSE(FileItemCacheList::isStartFromDot(nullptr));
}

namespace {

class LogList : public ::testing::Test {
protected:
    // The logger is one object for the whole process, so each test initializes and finalizes it
    // around its own records. The tests below see the last two arguments as limits: 300 warnings
    // and 1000 records in all.
    void SetUp() override { ASSERT_EQ(0u, logger().initialize(JLIB::HeapId(0), 300, 1000)); }
    void TearDown() override { (void)logger().finalize(); }
    static DBGC::DataLogger& logger() { return DBGC::DataLogger::getInstance(); }
    LogItemCacheList list{0, LogItemCacheList::DATE_MDY, LogItemCacheList::TIME_24H};
};

DBGC::LogRecord record(unsigned int year, int month, int day, int hour, int minute, int second, const char* text)
{
    DBGC::LogRecord r;
    r.m_year = year;
    r.m_month = static_cast<unsigned char>(month);
    r.m_day = static_cast<unsigned char>(day);
    r.m_hour = static_cast<unsigned char>(hour);
    r.m_minute = static_cast<unsigned char>(minute);
    r.m_second = static_cast<unsigned char>(second);
    r.m_text = text;
    return r;
}

}  // namespace

TEST_F(LogList, TimeKeysOrderEveryYear)
{
    LogItemCache a, b, c, late;
    (void)LogItemCacheList::makeLogItemCache(a, record(2024, 2, 29, 23, 59, 59, "a"), 0);
    (void)LogItemCacheList::makeLogItemCache(b, record(2024, 3, 1, 0, 0, 0, "b"), 1);
    (void)LogItemCacheList::makeLogItemCache(c, record(2024, 3, 1, 0, 0, 1, "c"), 2);
    (void)LogItemCacheList::makeLogItemCache(late, record(2200, 1, 1, 0, 0, 0, "late"), 3);
    // A result of 1 means the first record is earlier. The pairs cross a leap day, then differ by
    // one second, then reach 2200, which is beyond what 32-bit seconds since 1970 can hold.
    EXPECT_EQ(1, LogItemCacheList::compareByTimestamp(a, b));
    EXPECT_EQ(1, LogItemCacheList::compareByTimestamp(b, c));
    EXPECT_EQ(1, LogItemCacheList::compareByTimestamp(c, late));
    EXPECT_EQ(-1, LogItemCacheList::compareByTimestamp(late, a));
    EXPECT_EQ(3u, late.recordIndex);
    LogItemCache fresh;
    EXPECT_EQ(2000, fresh.year);
    EXPECT_EQ(0, fresh.timeKey);
    EXPECT_EQ(0u, fresh.line);
}

TEST_F(LogList, ModesRingsAndTheScreensOrder)
{
    EXPECT_EQ(0u, list.getSortModeEnum());
    for (int i = 0; i < 310; ++i) {
        (void)logger().push(DBGC::LOG_CATEGORY_WARNING, 7, nullptr, 0, "warning %03d", i);
    }
    for (int i = 0; i < 800; ++i) {
        (void)logger().push(DBGC::LOG_CATEGORY_DEVICELOG, DBGC::LOG_CODE_INFO, "file.cpp", 12, "line %03d", i);
    }
    ASSERT_EQ(0u, list.reload(LogItemCacheList::DISP_WARNINGS));
    EXPECT_EQ(300u, list.size());
    // Of 310 warnings the ring keeps the last 300, so 000 to 009 are gone and 010 is the oldest
    // left.
    EXPECT_EQ("warning 010", list[0].message);
    // logCount() gives the number pushed, not the number still held.
    EXPECT_EQ(310u, LogItemCacheList::logCount(LogItemCacheList::DISP_WARNINGS));
    ASSERT_EQ(0u, list.reload(LogItemCacheList::DISP_ALL));
    EXPECT_EQ(1000u, list.size());
    EXPECT_EQ(1110u, LogItemCacheList::logCount(LogItemCacheList::DISP_ALL));
    // Before sorting, the newest record is last. All 1110 were pushed and 1000 are kept, so index
    // 999 is the final device line with its source position.
    EXPECT_EQ("file.cpp", list[999].sourceFile);
    EXPECT_EQ(12u, list[999].line);

    // Newest first; records of one second by message.
    (void)list.pushSortHistory(LogItemCacheList::SORT_MESSAGE, false);
    (void)list.pushSortHistory(LogItemCacheList::SORT_TIME, true);
    (void)list.sort();
    for (unsigned int i = 1; i < list.size(); ++i) {
        const LogItemCache& p = list[i - 1];
        const LogItemCache& q = list[i];
        // The stamps come from the running clock, so the test checks the relation between
        // neighbours instead of fixed times.
        ASSERT_GE(p.timeKey, q.timeKey);
        if (p.timeKey == q.timeKey) {
            ASSERT_LE(p.message, q.message);
        }
    }
    EXPECT_EQ(0u, list.getSortModeEnum());
}

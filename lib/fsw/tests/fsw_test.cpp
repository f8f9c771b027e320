/*
 * Exercises the file wrapper against the real file system and checks both the result codes and
 * what is left on disk. Each FswTest case gets its own temporary directory, builds its files there
 * with the fixture's plain C helpers, calls the fsw, file or oswrap functions, and looks at the
 * outcome through those helpers again, so the wrapper is not used to check itself. The hook test
 * also shares the global g_log with its callbacks. TearDown resets the callback table and deletes
 * the directory, which keeps one case from affecting the next.
 */
#include "fsw/fsw.h"

#include "dbgc/dbgc_DataLogger.h"
#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Compares field by field, so padding bytes in the struct cannot make two equal times differ.
bool sameRecord(const T_FSW_DATETIME& a, const T_FSW_DATETIME& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

// Callback for nftw. A failing remove returns nonzero, which ends the walk at that entry.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

// Fixture that owns one temporary directory per test. Paths handed to the wrapper are mostly built
// with path(), so what a test creates lies under base and goes away with it.
class FswTest : public testing::Test {
protected:
    void SetUp() override {
        // An empty TMPDIR is treated like an unset one; otherwise the template would begin at the
        // root directory.
        const char* tmp = getenv("TMPDIR");
        std::string templ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/fsw_test_XXXXXX";
        // mkdtemp replaces the six X characters in place, so it needs a writable, terminated
        // buffer and not the string's constant data.
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        base = buf.data();
    }
    void TearDown() override {
        T_FSW_CALLBACK none = {};  // null entries are skipped: every operation passes
        fsw_setCallback(&none);
        // FTW_DEPTH visits contents before their directory, so remove finds each directory empty.
        // FTW_PHYS reports links themselves instead of following them, which matters because some
        // tests plant links to other directories.
        nftw(base.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    std::string path(const std::string& rel) const { return base + "/" + rel; }

    // Replaces any earlier content. It returns void because ASSERT_NE needs a void function to
    // return from.
    static void writeFile(const std::string& p, const std::string& content) {
        FILE* f = fopen(p.c_str(), "wb");
        ASSERT_NE(f, nullptr) << p;
        fwrite(content.data(), 1, content.size(), f);
        fclose(f);
    }
    // The marker for a file that cannot be opened differs from the empty string, so a comparison
    // with "" proves that the file exists and is empty.
    static std::string readFile(const std::string& p) {
        std::string s;
        FILE* f = fopen(p.c_str(), "rb");
        if (f == nullptr) return "<missing>";
        char b[512];
        size_t n;
        while ((n = fread(b, 1, sizeof(b), f)) > 0) s.append(b, n);
        fclose(f);
        return s;
    }
    // Uses lstat, as isLink and exists do: a link to a directory is not a directory here, and a
    // dangling link still exists.
    static bool isDir(const std::string& p) {
        struct stat st;
        return lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    static bool isLink(const std::string& p) {
        struct stat st;
        return lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }
    static bool exists(const std::string& p) {
        struct stat st;
        return lstat(p.c_str(), &st) == 0;
    }
    // Follows links, unlike the helpers above. A file that cannot be examined gives 0, which no
    // expected mode in the attribute test equals.
    static mode_t modeOf(const std::string& p) {
        struct stat st;
        return stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }

    // Absolute or relative as TMPDIR is, without a trailing slash, since path() puts the slash in.
    std::string base;
};

// The flags combine an access part, 0x1 for reading and 0x2 for writing, with a part that picks
// how the file is opened: 0x10 update, 0x20 append, 0x40 create. The table pairs each writing
// combination with the content it must leave.
TEST_F(FswTest, OpenModesFollowTheFlags) {
    const std::string f = path("f.bin");
    T_FSW_HANDLE h = nullptr;
    // Writing without 0x10, 0x20 or 0x40 is refused, and so is 0x40 or 0x10 without an access bit.
    for (unsigned int flags : {0x0u, 0x2u, 0x40u, 0x10u, 0x3u}) {
        EXPECT_EQ(fsw_open(&h, f.c_str(), flags), FSW_E_PARAM) << flags;
    }
    EXPECT_EQ(fsw_open(nullptr, f.c_str(), 0x1), FSW_E_PARAM);
    EXPECT_EQ(fsw_open(&h, nullptr, 0x1), FSW_E_PARAM);

    // read-only never creates, even with the create bit
    EXPECT_EQ(fsw_open(&h, f.c_str(), 0x1 | 0x40), FSW_E_NOENT);
    EXPECT_EQ(h, FSW_INVALID_HANDLE);
    // The odd start value shows that a refused read leaves the count alone instead of setting it
    // to 0.
    unsigned int count = 77;
    char buf[100];
    EXPECT_EQ(fsw_read(buf, &count, 10, &h), FSW_E_PARAM);
    EXPECT_EQ(count, 77u);
    EXPECT_EQ(fsw_close(&h), FSW_E_PARAM);
    EXPECT_EQ(fsw_open(&h, f.c_str(), 0x2 | 0x10), FSW_E_NOENT);  // update needs an existing file

    struct Case {
        unsigned int flags;
        const char* before;
        const char* write;
        const char* after;
    } cases[] = {
        {0x3 | 0x40, "old content", "new", "new"},            // wb+: truncated
        {0x2 | 0x40, "old content", "new", "new"},            // wb
        {0x2 | 0x20, "old", "+tail", "old+tail"},             // ab
        {0x3 | 0x20, "old", "+tail", "old+tail"},             // ab+
        {0x2 | 0x10, "old content", "NEW", "NEW content"},    // rb+: in place
        {0x3 | 0x10, "old content", "NEW", "NEW content"},    // rb+
    };
    for (const Case& c : cases) {
        // Each case starts from fresh content, because the one before has changed the same file.
        // With 0x2 | 0x10, writing "NEW" over "old content" replaces three bytes and keeps the
        // other eight.
        writeFile(f, c.before);
        ASSERT_EQ(fsw_open(&h, f.c_str(), c.flags), FSW_OK) << c.flags;
        ASSERT_EQ(fsw_write(c.write, &count, static_cast<unsigned int>(strlen(c.write)), &h), FSW_OK);
        EXPECT_EQ(count, strlen(c.write));
        ASSERT_EQ(fsw_close(&h), FSW_OK);
        EXPECT_EQ(readFile(f), c.after) << c.flags;
    }
    // a read-only stream refuses writes with an error, not a count
    ASSERT_EQ(fsw_open(&h, f.c_str(), 0x1), FSW_OK);
    count = 5;
    // Only the top bit, which marks an error, is checked, so the test does not depend on which
    // error code the platform's failure maps to.
    EXPECT_NE(fsw_write("x", &count, 1, &h) & 0x80000000u, 0u);
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(fsw_close(&h), FSW_OK);
}

// Follows one stream through its positions. The file holds the bytes 0 to 59, so the value of a
// byte read back is also the offset it came from.
TEST_F(FswTest, ReadWriteSeekTell) {
    const std::string f = path("data.bin");
    T_FSW_HANDLE h = nullptr;
    ASSERT_EQ(fsw_open(&h, f.c_str(), 0x3 | 0x40), FSW_OK);
    char data[60];
    for (int i = 0; i < 60; ++i) data[i] = static_cast<char>(i);
    unsigned int count = 0;
    ASSERT_EQ(fsw_write(data, &count, 60, &h), FSW_OK);
    EXPECT_EQ(count, 60u);
    unsigned int pos = 1;
    EXPECT_EQ(fsw_tell(&pos, &h), FSW_OK);
    EXPECT_EQ(pos, 60u);
    // Goes back to the start before reading. C streams opened for both directions also need a
    // repositioning between a write and a following read.
    ASSERT_EQ(fsw_seek(0, 0, &h), FSW_OK);
    char back[100];
    // Asking for 100 bytes when 60 are left gives FSW_EOF, yet the count and the data are valid: a
    // caller must use the count before treating this code as the end.
    EXPECT_EQ(fsw_read(back, &count, 100, &h), FSW_EOF);
    EXPECT_EQ(count, 60u);
    EXPECT_EQ(memcmp(back, data, 60), 0);
    // The second argument is the origin: 0 start, 1 current position, 2 end. Ten back from 60 is
    // 50, and five back from there is 45, so the next read returns bytes 45 to 49.
    ASSERT_EQ(fsw_seek(-10, 2, &h), FSW_OK);
    EXPECT_EQ(fsw_tell(&pos, &h), FSW_OK);
    EXPECT_EQ(pos, 50u);
    ASSERT_EQ(fsw_seek(-5, 1, &h), FSW_OK);
    // A read that gets all it asked for is FSW_OK, not FSW_EOF.
    EXPECT_EQ(fsw_read(back, &count, 5, &h), FSW_OK);
    EXPECT_EQ(count, 5u);
    EXPECT_EQ(back[0], 45);
    EXPECT_EQ(fsw_seek(0, 3, &h), FSW_E_PARAM);
    EXPECT_EQ(fsw_seek(-100, 0, &h), FSW_E_PARAM);  // EINVAL
    EXPECT_EQ(fsw_read(nullptr, &count, 5, &h), FSW_E_PARAM);
    EXPECT_EQ(fsw_tell(nullptr, &h), FSW_E_PARAM);
    EXPECT_EQ(fsw_close(&h), FSW_OK);
    EXPECT_EQ(h, FSW_INVALID_HANDLE);  // the stream is gone: a second close is refused
    EXPECT_EQ(fsw_close(&h), FSW_E_PARAM);
    EXPECT_EQ(fsw_close(nullptr), FSW_E_PARAM);

    // The start value 99 must be gone after the failed query below, which sets the size to 0.
    unsigned int size = 99;
    EXPECT_EQ(fsw_getSize(&size, f.c_str()), FSW_OK);
    EXPECT_EQ(size, 60u);
    EXPECT_EQ(fsw_getSize(&size, path("none").c_str()), FSW_E_NOENT);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(fsw_getSize(&size, nullptr), FSW_E_PARAM);
}

// fclose frees the stream even when flushing the buffer fails: the
// caller's variable no longer names it, so a second close cannot free it
// twice.
TEST_F(FswTest, AFailedCloseGivesTheStreamUp) {
    T_FSW_HANDLE h = nullptr;
    // On Linux, writes to /dev/full fail for lack of space. The eight bytes fit into the stream's
    // buffer, so the write succeeds and the error appears only when closing flushes them.
    ASSERT_EQ(fsw_open(&h, "/dev/full", 0x2 | 0x40), FSW_OK);
    unsigned int count = 0;
    ASSERT_EQ(fsw_write("buffered", &count, 8, &h), FSW_OK);
    EXPECT_NE(fsw_close(&h) & 0x80000000u, 0u);
    EXPECT_EQ(h, FSW_INVALID_HANDLE);
    EXPECT_EQ(fsw_close(&h), FSW_E_PARAM);
}

// Checks both directions of the mapping. Each permission digit has its own hex digit in the
// attributes: owner at 0x7000000, group at 0x700000, others at 0x70000. Low bits describe the
// entry as a whole, such as 0x2 for read-only and 0x80 for a directory.
TEST_F(FswTest, AttributesMapToPermissions) {
    const std::string f = path("a.txt");
    writeFile(f, "x");
    ASSERT_EQ(chmod(f.c_str(), 0444), 0);
    unsigned int attr = 5;
    EXPECT_EQ(fsw_getAttribute(&attr, f.c_str()), FSW_OK);
    // Mode 0444 gives 0x4440000 for the three digits, plus 0x1 for a plain file and 0x2 because
    // the owner cannot write.
    EXPECT_EQ(attr, 0x4440003u);
    ASSERT_EQ(chmod(f.c_str(), 0751), 0);
    EXPECT_EQ(fsw_getAttribute(&attr, f.c_str()), FSW_OK);
    // Mode 0751 splits into 7, 5 and 1, and the owner's execute right adds 0x40. The owner may
    // write, so 0x2 is absent.
    EXPECT_EQ(attr, 0x1u | 0x40u | 0x7000000u | 0x500000u | 0x10000u);
    EXPECT_EQ(fsw_getAttribute(&attr, base.c_str()), FSW_OK);
    EXPECT_EQ(attr & 0x81u, 0x80u);
    EXPECT_EQ(fsw_getAttribute(&attr, path("none").c_str()), FSW_E_NOENT);
    EXPECT_EQ(attr, 0u);
    EXPECT_EQ(fsw_getAttribute(nullptr, f.c_str()), FSW_E_PARAM);

    // When a permission digit is given, those digits decide the mode; otherwise it starts from
    // 0644, or 0444 with 0x2. The bits 0x40 and 0x80 then add execute for everyone, so 0x4000000 |
    // 0x80 is 0400 plus 0111, which is 0511.
    struct Case {
        unsigned int attributes;
        mode_t mode;
    } cases[] = {
        {0x4000000 | 0x2000000 | 0x40000, 0604},
        {0x2, 0444},
        {0x80, 0755},
        {0x40 | 0x2, 0555},
        {0x0, 0644},
        {0x8, 0644},  // hidden has no meaning here
        {0x4000000 | 0x80, 0511},
        {0x7770000, 0777},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fsw_setAttribute(c.attributes, f.c_str()), FSW_OK);
        EXPECT_EQ(modeOf(f), c.mode) << std::hex << c.attributes;
    }
    EXPECT_EQ(fsw_setAttribute(0x2, path("none").c_str()), FSW_E_NOENT);
    EXPECT_EQ(fsw_setAttribute(0x2, nullptr), FSW_E_PARAM);
}

// Setting takes local time while getting returns UTC, so each comparison goes through the oswrap
// converters. That keeps the test independent of the time zone it runs in.
TEST_F(FswTest, TimeStampsAndDateTimes) {
    const std::string f = path("t.txt");
    writeFile(f, "x");
    T_FSW_DATETIME local = {2021, 3, 14, 15, 9, 26};
    ASSERT_EQ(fsw_setTimeStamp(&local, f.c_str()), FSW_OK);
    T_FSW_DATETIME got = {};
    ASSERT_EQ(fsw_getTimeStamp(&got, f.c_str()), FSW_OK);
    T_FSW_DATETIME utc = {};
    ASSERT_EQ(oswrap_LocalTimetoUTC(&utc, &local), 0u);
    EXPECT_TRUE(sameRecord(got, utc));
    T_FSW_DATETIME again = {};
    ASSERT_EQ(oswrap_UTCtoLocalTime(&again, &got), 0u);
    EXPECT_TRUE(sameRecord(again, local));

    // missing records stand for the epoch; the first record is unused
    T_FSW_DATETIME acc = {2010, 6, 1, 12, 0, 0};
    T_FSW_DATETIME c = {}, a = {}, m = {};
    ASSERT_EQ(fsw_setDateTime(nullptr, &acc, nullptr, f.c_str()), FSW_OK);
    // The records come back as creation, access and modification time. Only access was given, so
    // modification must be the epoch and access the converted record.
    ASSERT_EQ(fsw_getDateTime(&c, &a, &m, f.c_str()), FSW_OK);
    EXPECT_EQ(m.year, 1970);
    EXPECT_EQ(m.month, 1);
    EXPECT_EQ(m.day, 1);
    T_FSW_DATETIME accUtc = {};
    ASSERT_EQ(oswrap_LocalTimetoUTC(&accUtc, &acc), 0u);
    EXPECT_TRUE(sameRecord(a, accUtc));
    // The calls above cannot set the creation time, so it reflects when the test made the file;
    // only a lower bound can be checked.
    EXPECT_GE(c.year, 2020);
    EXPECT_EQ(fsw_getDateTime(nullptr, nullptr, nullptr, f.c_str()), FSW_OK);
    EXPECT_EQ(fsw_getDateTime(&c, nullptr, nullptr, nullptr), FSW_E_PARAM);

    // Each record breaks exactly one field, just outside its range: year 1899, month 0 and 13, day
    // 0 and 32, hour 24, minute 60, second 62.
    const T_FSW_DATETIME bad[] = {
        {2021, 13, 1, 0, 0, 0}, {2021, 0, 1, 0, 0, 0}, {1899, 1, 1, 0, 0, 0}, {2021, 1, 32, 0, 0, 0},
        {2021, 1, 0, 0, 0, 0},  {2021, 1, 1, 24, 0, 0}, {2021, 1, 1, 0, 60, 0}, {2021, 1, 1, 0, 0, 62},
    };
    for (const T_FSW_DATETIME& b : bad) {
        // The same bad record gives FSW_E_PARAM from the file functions but 0x80000000 from the
        // oswrap converter.
        EXPECT_EQ(fsw_setTimeStamp(&b, f.c_str()), FSW_E_PARAM);
        EXPECT_EQ(fsw_setDateTime(nullptr, nullptr, &b, f.c_str()), FSW_E_PARAM);
        EXPECT_EQ(oswrap_LocalTimetoUTC(&got, &b), 0x80000000u);
    }
    EXPECT_EQ(fsw_setTimeStamp(&local, path("none").c_str()), FSW_E_NOENT);
    EXPECT_EQ(fsw_getTimeStamp(&got, path("none").c_str()), FSW_E_NOENT);
    EXPECT_EQ(oswrap_UTCtoLocalTime(nullptr, &local), 0x80000000u);
    EXPECT_EQ(oswrap_LocalTimetoUTC(&got, nullptr), 0x80000000u);
}

TEST_F(FswTest, LocalTimeFollowsSummerTime) {
    const char* old = getenv("TZ");
    // Copied because setenv may invalidate the string that getenv returned. Afterwards old is only
    // compared with null, to tell an unset variable from one that was set.
    std::string saved = old != nullptr ? old : "";
    // POSIX zone strings count west as positive, so CET-1 is one hour ahead of UTC. Summer time
    // runs from the last Sunday of March to the last Sunday of October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library take up the new zone, since localtime_r need not look at TZ by itself.
    tzset();
    struct Case {
        T_FSW_DATETIME utc;
        // Noon UTC is 13:00 in January and 14:00 in July. On the way back, a conversion that
        // assumed standard time would turn the July record into 13:00 UTC.
        uint8_t localHour;
    } cases[] = {{{2021, 1, 15, 12, 0, 0}, 13}, {{2021, 7, 1, 12, 0, 0}, 14}};
    for (const Case& c : cases) {
        T_FSW_DATETIME local = {};
        ASSERT_EQ(oswrap_UTCtoLocalTime(&local, &c.utc), 0u);
        EXPECT_EQ(local.hour, c.localHour);
        T_FSW_DATETIME back = {};
        ASSERT_EQ(oswrap_LocalTimetoUTC(&back, &local), 0u);
        EXPECT_TRUE(sameRecord(back, c.utc)) << "month " << int(c.utc.month);
    }
    if (old != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

// Missing levels are created and existing ones accepted, but a plain file anywhere in the path,
// even as its last part, gives FSW_E_DIRPART.
TEST_F(FswTest, MakeDirCreatesEveryLevel) {
    ASSERT_EQ(mkdir(path("a").c_str(), 0755), 0);
    EXPECT_EQ(fsw_makeDir(path("a/b/c").c_str()), FSW_OK);
    EXPECT_TRUE(isDir(path("a/b/c")));
    EXPECT_EQ(fsw_makeDir(path("a/b/c/").c_str()), FSW_OK);  // all there already
    writeFile(path("a/file"), "x");
    EXPECT_EQ(fsw_makeDir(path("a/file/d").c_str()), FSW_E_DIRPART);
    EXPECT_EQ(fsw_makeDir(path("a/file").c_str()), FSW_E_DIRPART);  // a file is no directory
    EXPECT_EQ(fsw_makeDir(nullptr), FSW_E_PARAM);
    // Each round adds nine characters until the path passes 1024.
    std::string longPath = base;
    while (longPath.size() <= 1024) longPath += "/abcdefgh";
    EXPECT_EQ(fsw_makeDir(longPath.c_str()), FSW_E_DIRPART);
    // The first added level is absent, so the path was refused before any directory was made.
    EXPECT_FALSE(exists(path("abcdefgh")));
}

// The refusal of an overlong path also leaves exactly one device log record. The logger is set up
// before the call and taken down before oswrap_exit, in the reverse order of setup.
TEST_F(FswTest, OverlongMakeDirPathIsASoftAssertion) {
    ASSERT_EQ(oswrap_init(), 0);
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    ASSERT_EQ(logger.initialize(JLIB::HeapId(0), 4, 4), 0u);
    std::string longPath = base;
    while (longPath.size() <= 1024) longPath += "/abcdefgh";
    EXPECT_EQ(fsw_makeDir(longPath.c_str()), FSW_E_DIRPART);
    DBGC::LogRecord record;
    ASSERT_EQ(logger.size(DBGC::LOG_CATEGORY_DEVICELOG), 1u);
    ASSERT_EQ(logger.at(DBGC::LOG_CATEGORY_DEVICELOG, 0, record), 0u);
    EXPECT_EQ(record.m_code, DBGC::LOG_CODE_DBGBRK);
    EXPECT_EQ(record.m_source, "fsw_api_posix");
    // The number appears again in the text two lines below, so both expectations must change
    // together if the logged position changes.
    EXPECT_EQ(record.m_line, 1184u);
    EXPECT_EQ(record.m_text, "J_DBGBRK fsw_api_posix:[1184]");
    EXPECT_EQ(logger.finalize(), 0u);
    EXPECT_EQ(oswrap_exit(), 0);
}

TEST_F(FswTest, FileOperations) {
    const std::string f = path("m.txt");
    EXPECT_EQ(fsw_makeFile(f.c_str()), FSW_OK);
    EXPECT_EQ(readFile(f), "");
    writeFile(f, "keep");
    // A second call on an existing file succeeds and must not truncate it.
    EXPECT_EQ(fsw_makeFile(f.c_str()), FSW_OK);
    EXPECT_EQ(readFile(f), "keep");
    EXPECT_EQ(fsw_makeFile(path("no/such/dir").c_str()), FSW_E_NOENT);

    std::string big;
    // The repeating alphabet makes lost or swapped blocks visible, which a single repeated
    // character would not.
    for (int i = 0; i < 1000; ++i) big.push_back(static_cast<char>('a' + i % 26));
    writeFile(path("src"), big);
    EXPECT_EQ(fsw_copy(path("src").c_str(), path("dst").c_str()), FSW_OK);
    EXPECT_EQ(readFile(path("dst")), big);
    // The target is longer than the 1000-byte source, so without truncation 4000 bytes of 'z'
    // would remain after the copy.
    writeFile(path("dst"), std::string(5000, 'z'));
    EXPECT_EQ(fsw_copy(path("src").c_str(), path("dst").c_str()), FSW_OK);  // truncates
    EXPECT_EQ(readFile(path("dst")), big);
    EXPECT_EQ(fsw_copy(path("none").c_str(), path("dst2").c_str()), FSW_E_NOENT);
    EXPECT_EQ(fsw_copy(path("src").c_str(), path("no/dir/x").c_str()), FSW_E_NOENT);
    // copying a file onto itself must not wipe it
    EXPECT_EQ(fsw_copy(path("src").c_str(), path("src").c_str()), FSW_E_PARAM);
    // The link gives the source a second name, so comparing the two path strings would not detect
    // this case. The content check after it shows that the refusal came before the target was
    // opened for truncation.
    ASSERT_EQ(symlink(path("src").c_str(), path("alias").c_str()), 0);
    EXPECT_EQ(fsw_copy(path("src").c_str(), path("alias").c_str()), FSW_E_PARAM);
    EXPECT_EQ(readFile(path("src")), big);

    EXPECT_EQ(fsw_rename(path("dst").c_str(), path("moved").c_str()), FSW_OK);
    EXPECT_EQ(readFile(path("moved")), big);
    EXPECT_EQ(fsw_rename(path("dst").c_str(), path("x").c_str()), FSW_E_NOENT);
    EXPECT_EQ(fsw_removeFile(path("moved").c_str()), FSW_OK);
    EXPECT_FALSE(exists(path("moved")));
    EXPECT_EQ(fsw_removeFile(path("moved").c_str()), FSW_E_NOENT);
    EXPECT_EQ(fsw_rename(nullptr, "x"), FSW_E_PARAM);
    EXPECT_EQ(fsw_copy("x", nullptr), FSW_E_PARAM);
}

// The flag decides whether contents go too. Without it, a directory that is not empty is refused
// and even its deepest file stays.
TEST_F(FswTest, RemoveDirWithAndWithoutContents) {
    ASSERT_EQ(fsw_makeDir(path("t/sub/deeper").c_str()), FSW_OK);
    writeFile(path("t/f1"), "1");
    writeFile(path("t/sub/f2"), "2");
    writeFile(path("t/sub/deeper/f3"), "3");
    EXPECT_EQ(fsw_removeDir(path("t").c_str(), false), FSW_E_NOTEMPTY);
    EXPECT_TRUE(exists(path("t/sub/deeper/f3")));
    EXPECT_EQ(fsw_removeDir(path("t").c_str(), true), FSW_OK);
    EXPECT_FALSE(exists(path("t")));
    EXPECT_EQ(fsw_removeDir(path("t").c_str(), true), FSW_E_NOENT);
    EXPECT_EQ(fsw_removeDir(path("t").c_str(), false), FSW_E_NOENT);
    ASSERT_EQ(mkdir(path("empty").c_str(), 0755), 0);
    EXPECT_EQ(fsw_removeDir(path("empty").c_str(), false), FSW_OK);
    EXPECT_EQ(fsw_removeDir(nullptr, true), FSW_E_PARAM);
}

TEST_F(FswTest, CopyDirCopiesTheTree) {
    ASSERT_EQ(fsw_makeDir(path("src/a/b").c_str()), FSW_OK);
    ASSERT_EQ(mkdir(path("src/empty").c_str(), 0755), 0);
    std::string big(700, 'q');
    writeFile(path("src/top.txt"), "top");
    writeFile(path("src/a/mid.txt"), big);
    writeFile(path("src/a/b/low.txt"), "low");
    // Neither out nor out/copy exists, so the copy has to create the parent as well. The empty
    // directory must arrive too, although it holds no file.
    EXPECT_EQ(fsw_copyDir(path("src").c_str(), path("out/copy").c_str()), FSW_OK);
    EXPECT_EQ(readFile(path("out/copy/top.txt")), "top");
    EXPECT_EQ(readFile(path("out/copy/a/mid.txt")), big);
    EXPECT_EQ(readFile(path("out/copy/a/b/low.txt")), "low");
    EXPECT_TRUE(isDir(path("out/copy/empty")));
    // into an existing copy: files are overwritten
    writeFile(path("src/top.txt"), "newer");
    EXPECT_EQ(fsw_copyDir(path("src").c_str(), path("out/copy").c_str()), FSW_OK);
    EXPECT_EQ(readFile(path("out/copy/top.txt")), "newer");

    EXPECT_EQ(fsw_copyDir(path("none").c_str(), path("out2").c_str()), FSW_E_NOENT);
    writeFile(path("plain"), "x");
    // A target below a plain file gives FSW_E_NOENT here, while fsw_makeDir answers FSW_E_DIRPART
    // for such a path.
    EXPECT_EQ(fsw_copyDir(path("src").c_str(), path("plain/x").c_str()), FSW_E_NOENT);
    EXPECT_EQ(fsw_copyDir(nullptr, "x"), FSW_E_PARAM);
}

// Links inside a tree must never lead the walks out of it.
TEST_F(FswTest, WalksDoNotFollowSymbolicLinks) {
    ASSERT_EQ(fsw_makeDir(path("outside/inner").c_str()), FSW_OK);
    writeFile(path("outside/precious.txt"), "precious");
    writeFile(path("outside/inner/deep.txt"), "deep");
    writeFile(path("outside/lone.txt"), "lone");
    ASSERT_EQ(fsw_makeDir(path("tree/sub").c_str()), FSW_OK);
    writeFile(path("tree/own.txt"), "own");
    // Three kinds of link are planted: to a directory outside, to a file outside, and to nothing.
    // The files under outside serve as witnesses that are read again at the end.
    ASSERT_EQ(symlink(path("outside").c_str(), path("tree/sub/dirlink").c_str()), 0);
    ASSERT_EQ(symlink(path("outside/lone.txt").c_str(), path("tree/filelink").c_str()), 0);
    ASSERT_EQ(symlink("no/such/target", path("tree/dangling").c_str()), 0);

    EXPECT_EQ(fsw_copyDir(path("tree").c_str(), path("copy").c_str()), FSW_OK);
    EXPECT_EQ(readFile(path("copy/own.txt")), "own");
    for (const char* link : {"copy/sub/dirlink", "copy/filelink", "copy/dangling"}) {
        EXPECT_TRUE(isLink(path(link))) << link;
    }
    // readlink does not terminate its result, so the buffer is zeroed and one byte is held back.
    char target[512] = {};
    ASSERT_GT(readlink(path("copy/sub/dirlink").c_str(), target, sizeof(target) - 1), 0);
    EXPECT_EQ(std::string(target), path("outside"));

    // A link in the target tree is replaced, not written through.
    ASSERT_EQ(fsw_removeFile(path("copy/own.txt").c_str()), FSW_OK);
    ASSERT_EQ(symlink(path("outside/lone.txt").c_str(), path("copy/own.txt").c_str()), 0);
    EXPECT_EQ(fsw_copyDir(path("tree").c_str(), path("copy").c_str()), FSW_OK);
    EXPECT_FALSE(isLink(path("copy/own.txt")));
    EXPECT_EQ(readFile(path("copy/own.txt")), "own");
    EXPECT_EQ(readFile(path("outside/lone.txt")), "lone");

    // A link named as the tree itself is refused, its target untouched.
    ASSERT_EQ(symlink(path("outside").c_str(), path("rootlink").c_str()), 0);
    EXPECT_EQ(fsw_removeDir(path("rootlink").c_str(), true), FSW_E_NOTDIR);

    // Both trees still contain dirlink, so a removal that followed it would delete the files
    // checked below.
    EXPECT_EQ(fsw_removeDir(path("tree").c_str(), true), FSW_OK);
    EXPECT_EQ(fsw_removeDir(path("copy").c_str(), true), FSW_OK);
    EXPECT_FALSE(exists(path("tree")));
    EXPECT_FALSE(exists(path("copy")));
    EXPECT_EQ(readFile(path("outside/precious.txt")), "precious");
    EXPECT_EQ(readFile(path("outside/inner/deep.txt")), "deep");
    EXPECT_EQ(readFile(path("outside/lone.txt")), "lone");
}

// Covers two ways of listing: fsw_readDir gives bare names, the find functions give whole paths.
// Both include the entries "." and "..", so two files make four results.
TEST_F(FswTest, DirectoryListing) {
    writeFile(path("one"), "1");
    writeFile(path("a_rather_long_name"), "2");
    // A value other than null, so that the check after the failed open proves the handle was
    // overwritten.
    T_FSW_DIRHANDLE dir = reinterpret_cast<T_FSW_DIRHANDLE>(1);
    EXPECT_EQ(fsw_openDir(&dir, path("none").c_str()), FSW_E_NOENT);
    EXPECT_EQ(dir, nullptr);
    EXPECT_EQ(fsw_openDir(&dir, path("one").c_str()), FSW_E_NOTDIR);
    EXPECT_EQ(fsw_openDir(&dir, nullptr), FSW_E_PARAM);
    ASSERT_EQ(fsw_openDir(&dir, base.c_str()), FSW_OK);
    unsigned int size = 0;
    EXPECT_EQ(fsw_readDirSize(dir, &size), FSW_OK);
    EXPECT_EQ(size, 256u);
    EXPECT_EQ(fsw_readDirSize(dir, nullptr), FSW_E_PARAM);
    EXPECT_EQ(fsw_readDirSize(nullptr, &size), FSW_E_PARAM);
    char name[256];
    // A zero-sized buffer is refused without using up an entry, since the loop below still
    // collects all four names.
    EXPECT_EQ(fsw_readDir(dir, name, 0), FSW_E_PARAM);
    std::set<std::string> names;
    char small[4];
    uint32_t r;
    while ((r = fsw_readDir(dir, small, sizeof(small))) == FSW_OK) {
        names.insert(small);  // cut to three characters
    }
    // The end of the listing is reported as FSW_E_NOENT with an emptied buffer, not as FSW_OK with
    // an empty name.
    EXPECT_EQ(r, FSW_E_NOENT);
    EXPECT_EQ(small[0], '\0');
    EXPECT_EQ(names, (std::set<std::string>{".", "..", "one", "a_r"}));
    EXPECT_EQ(fsw_closeDir(dir), FSW_OK);
    EXPECT_EQ(fsw_closeDir(nullptr), FSW_E_PARAM);

    T_FSW_FINDENTRY find = nullptr;
    char buf[512];
    ASSERT_EQ(fsw_findFirst(&find, buf, sizeof(buf), (base + "/").c_str()), FSW_OK);
    ASSERT_NE(find, nullptr);
    std::set<std::string> found{buf};
    for (;;) {
        // fsw_findNext expects the directory prefix in the buffer and adds the name to it. The
        // prefix is written again each round because the buffer then holds the previous result.
        snprintf(buf, sizeof(buf), "%s/", base.c_str());
        if (fsw_findNext(&find, buf, sizeof(buf)) != FSW_OK) break;
        found.insert(buf);
    }
    EXPECT_EQ(found.count(path("one")), 1u);
    EXPECT_EQ(found.count(path("a_rather_long_name")), 1u);
    EXPECT_EQ(found.size(), 4u);
    EXPECT_EQ(fsw_closeFindEntry(&find), FSW_OK);
    EXPECT_EQ(find, nullptr);
    EXPECT_EQ(fsw_closeFindEntry(&find), FSW_E_PARAM);
    EXPECT_EQ(fsw_findFirst(&find, buf, sizeof(buf), path("none").c_str()), FSW_E_NOENT);
    EXPECT_EQ(find, nullptr);
    char tiny[8];
    ASSERT_EQ(fsw_findFirst(&find, tiny, sizeof(tiny), base.c_str()), FSW_OK);  // cut, never overrun
    EXPECT_EQ(strlen(tiny), 7u);
    EXPECT_EQ(fsw_closeFindEntry(&find), FSW_OK);
}

// Hooks installed through the table see the operations.
struct HookLog {
    int preOpen = 0;
    int postOpen = 0;
    int postOpenNull = 0;
    int preClose = 0;
    int preMakeFile = 0;
    // Returned by logPreOpen as its verdict: 0 lets the open go on.
    int refuse = 0;
    std::vector<std::string> copies;
} g_log;

// Setting callPost to 1 asks for the post hook, yet a refusal still prevents it.
int logPreOpen(int* callPost, const char*, unsigned int) {
    ++g_log.preOpen;
    *callPost = 1;
    return g_log.refuse;
}
int logPostOpen(const char*, T_FSW_HANDLE* h) {
    ++g_log.postOpen;
    if (h == nullptr) ++g_log.postOpenNull;
    return 0;
}
int logPreClose(int* callPost, T_FSW_HANDLE*) {
    ++g_log.preClose;
    *callPost = 0;
    return -1;  // ignored
}
// Expected not to run at all: the test counts on fsw_makeFile calling the Open and Close hooks
// instead.
int logPreMakeFile(int*, const char*) {
    ++g_log.preMakeFile;
    return 0;
}
// Records the source, and logPostCopy the target, so the order within copies shows the order of
// the two calls.
int logPreCopy(int* callPost, const char* from, const char*) {
    g_log.copies.push_back(from);
    *callPost = 1;
    return -5;  // only Open can refuse
}
int logPostCopy(const char*, const char* to) {
    g_log.copies.push_back(to);
    return 0;
}

TEST_F(FswTest, HooksObserveAndOpenMayRefuse) {
    g_log = HookLog();
    EXPECT_EQ(fsw_setCallback(nullptr), FSW_E_PARAM);
    T_FSW_CALLBACK table = {};
    table.hookPreOpen = logPreOpen;
    table.hookPostOpen = logPostOpen;
    table.hookPreClose = logPreClose;
    table.hookPreMakeFile = logPreMakeFile;
    table.hookPreCopy = logPreCopy;
    table.hookPostCopy = logPostCopy;
    ASSERT_EQ(fsw_setCallback(&table), FSW_OK);
    // Fails the build if the table gains or loses an entry, or holds anything larger than a
    // pointer.
    static_assert(sizeof(T_FSW_CALLBACK) == 63 * sizeof(void*), "63 entries");

    EXPECT_EQ(fsw_makeFile(path("made").c_str()), FSW_OK);  // through Open and Close
    EXPECT_EQ(g_log.preOpen, 1);
    EXPECT_EQ(g_log.postOpen, 1);
    EXPECT_EQ(g_log.preClose, 1);
    EXPECT_EQ(g_log.preMakeFile, 0);

    T_FSW_HANDLE h = nullptr;
    EXPECT_EQ(fsw_open(&h, path("none").c_str(), 0x1), FSW_E_NOENT);
    // The post hook runs even though the open failed, and gets a null handle to show it. A post
    // hook must therefore check its handle.
    EXPECT_EQ(g_log.postOpenNull, 1);

    g_log.refuse = static_cast<int>(0x80000042u);
    // The hook's value comes back unchanged as the result of fsw_open, and the missing file shows
    // that nothing was created first.
    EXPECT_EQ(fsw_open(&h, path("refused").c_str(), 0x2 | 0x40), 0x80000042u);
    EXPECT_FALSE(exists(path("refused")));
    EXPECT_EQ(g_log.postOpen, 2);  // no post hook after a refusal
    g_log.refuse = 0;

    EXPECT_EQ(fsw_copy(path("made").c_str(), path("made2").c_str()), FSW_OK);
    EXPECT_EQ(g_log.copies, (std::vector<std::string>{path("made"), path("made2")}));
}

TEST_F(FswTest, UuidsAndTheRest) {
    unsigned char a[20];
    unsigned char b[16];
    // Filled with 0xEE so that the zeros expected in bytes 16 to 19 must have been written by the
    // call.
    memset(a, 0xEE, sizeof(a));
    EXPECT_EQ(file_getUuid(a, sizeof(a)), 0u);
    EXPECT_EQ(a[6] >> 4, 4);         // version 4
    EXPECT_EQ(a[8] & 0xC0, 0x80);    // RFC 4122 variant
    for (int i = 16; i < 20; ++i) EXPECT_EQ(a[i], 0);
    EXPECT_EQ(file_getUuid(b, 16), 0u);
    int equal = -1;
    EXPECT_EQ(file_compareData(a, b, 16, &equal), 0u);
    EXPECT_EQ(equal, 0);
    memcpy(b, a, 16);
    EXPECT_EQ(file_compareData(a, b, 16, &equal), 0u);
    EXPECT_EQ(equal, 1);
    // Changes the last byte only, so a comparison of the real data would find a difference. With
    // length 8 both sides count as the null UUID and compare equal.
    b[15] ^= 1;
    EXPECT_EQ(file_compareData(a, b, 8, &equal), 0u);  // not a UUID: both null
    EXPECT_EQ(equal, 1);
    EXPECT_EQ(file_compareData(a, b, 16, nullptr), 0u);
    EXPECT_EQ(file_getUuid(nullptr, 16), FSW_E_PARAM);

    EXPECT_EQ(fsw_format(base.c_str()), FSW_E_FAIL);
    EXPECT_EQ(fsw_setSemId(), FSW_E_NOTSUP);
    EXPECT_EQ(fsw_sync(), FSW_OK);
}

}  // namespace

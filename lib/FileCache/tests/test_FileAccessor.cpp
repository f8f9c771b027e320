/*
 * Exercises FileAccessor on real files in temporary folders, both through its static calls on a
 * path and through an open object. It fixes which code answers which misuse: 0x8000F000 for a bad
 * argument, 0x80000003 for a call that does not fit the open or closed state. The last test runs
 * one list of steps on a plain file and on a copy read into memory, and compares the recorded
 * answers.
 */
#include <gtest/gtest.h>

#include "FileCache/FileAccessor.h"
#include "MBDFTestUtil.h"

namespace test_FileAccessor {

using FILECACHE::FileAccessor;
using mbdftest::TempDir;
using mbdftest::makeBytes;
using mbdftest::writeBytes;

TEST(FileAccessor, FileNameCheck)
{
    struct Case {
        const char* name;
        bool valid;
    };
    // Slashes, blanks and double dots pass, so this check alone does not keep a name inside a
    // folder. Control characters, wildcards, colons and pipes are refused.
    const Case cases[] = {
        {nullptr, false}, {"", false},     {"a/b", true},   {"a b", true},  {"a..b.c", true},
        {"a\tb", false},  {"what?", false}, {"x*", false}, {"c:d", false}, {"p|q", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.valid, FileAccessor::isFileNameValid(c.name)) << (c.name ? c.name : "(null)");
    }
}

TEST(FileAccessor, AnswersWithoutPath)
{
    // Without a path the attribute questions answer true and only the existence question answers
    // false, so a caller must check for null before relying on them.
    EXPECT_TRUE(FileAccessor::isDir(nullptr));
    EXPECT_TRUE(FileAccessor::isReadOnly(nullptr));
    EXPECT_TRUE(FileAccessor::isHidden(nullptr));
    EXPECT_TRUE(FileAccessor::isExecutable(nullptr));
    EXPECT_FALSE(FileAccessor::isExist(nullptr));
    EXPECT_EQ(0x8000F000u, FileAccessor::size(nullptr));
    EXPECT_EQ(0x8000F000u, FileAccessor::rename(nullptr, "x"));
    EXPECT_EQ(0x8000F000u, FileAccessor::makeDir(nullptr));
    FileAccessor::DateTime stamp;
    EXPECT_EQ(0x8000F000u, FileAccessor::dateTime(nullptr, 2, &stamp, false));
}

TEST(FileAccessor, OpenReadWriteSeek)
{
    TempDir dir;
    const std::string path = dir / "f.bin";
    // A missing file has size 0 and no error code, so size alone cannot tell it from an empty one.
    EXPECT_EQ(0u, FileAccessor::size((dir / "missing").c_str()));

    FileAccessor file;
    // A closed accessor reports position 0, whereas reading from it is an error.
    EXPECT_EQ(0u, file.tell());
    EXPECT_EQ(0x80000003u, file.read(nullptr, 1, nullptr));
    // Neither mode creates the file, so the order counts: these opens must come before OPEN_CREATE
    // makes it.
    EXPECT_NE(0u, file.open(path.c_str(), FileAccessor::OPEN_EXISTING));
    EXPECT_FALSE(file.isOpened());
    EXPECT_NE(0u, file.open(path.c_str(), FileAccessor::OPEN_READONLY));
    EXPECT_EQ(0x8000F000u, file.open(path.c_str(), 4));
    ASSERT_EQ(0u, file.open(path.c_str(), FileAccessor::OPEN_CREATE));
    // An open accessor refuses a second open and stays open on its file.
    EXPECT_EQ(0x80000003u, file.open(path.c_str(), FileAccessor::OPEN_CREATE));
    EXPECT_TRUE(file.isOpened());

    unsigned int count = 0;
    ASSERT_EQ(0u, file.write("hello world", 11, &count));
    EXPECT_EQ(11u, count);
    EXPECT_EQ(11u, file.tell());
    // Position 6 of 11 leaves 5 bytes, while the read below asks for 16. It returns 1 and not 0,
    // and the count tells how much arrived.
    ASSERT_EQ(0u, file.seek(FileAccessor::ORIGIN_START, 6));
    char buffer[16] = {};
    // A short read at the end of the file is not a failure.
    EXPECT_EQ(1u, file.read(buffer, sizeof(buffer), &count));
    EXPECT_EQ(5u, count);
    EXPECT_STREQ("world", buffer);
    EXPECT_EQ(0x8000F000u, file.seek(3, 0));
    ASSERT_EQ(0u, file.close());
    EXPECT_EQ(0x80000003u, file.close());
    EXPECT_EQ(11u, FileAccessor::size(path.c_str()));

    // Append mode creates a missing file, unlike the two modes tried first.
    ASSERT_EQ(0u, file.open((dir / "appended").c_str(), FileAccessor::OPEN_APPEND));
    file.close();
    EXPECT_TRUE(FileAccessor::isExist((dir / "appended").c_str()));
}

TEST(FileAccessor, AttributesAndRemoval)
{
    TempDir dir;
    const std::string sub = dir / "a/b";
    // Creates the missing parent "a" along with "b".
    ASSERT_EQ(0u, FileAccessor::makeDir(sub.c_str()));
    EXPECT_TRUE(FileAccessor::isDir(sub.c_str()));
    mbdftest::writeBytes(sub + "/x", "x");

    // All flags start as true, so each one must really be written for the check to pass.
    bool ro = true, hidden = true, exec = true, directory = true;
    ASSERT_EQ(0u, FileAccessor::getAttribute((sub + "/x").c_str(), &ro, &hidden, &exec, &directory));
    EXPECT_FALSE(ro || hidden || exec || directory);
    ASSERT_EQ(0u, FileAccessor::setAttribute((sub + "/x").c_str(), true, false, true));
    EXPECT_TRUE(FileAccessor::isReadOnly((sub + "/x").c_str()));
    EXPECT_TRUE(FileAccessor::isExecutable((sub + "/x").c_str()));
    EXPECT_FALSE(FileAccessor::isHidden((sub + "/x").c_str()));

    // Without the recursive flag a folder that has contents is not removed, and the file in it
    // survives.
    EXPECT_NE(0u, FileAccessor::remove((dir / "a").c_str(), false));
    EXPECT_TRUE(FileAccessor::isExist((sub + "/x").c_str()));
    EXPECT_EQ(0u, FileAccessor::remove((dir / "a").c_str(), true));
    EXPECT_FALSE(FileAccessor::isExist((dir / "a").c_str()));
}

TEST(FileAccessor, DateTimeClampsAndOrders)
{
    // A value out of range becomes the lowest of its field, not the nearest: day 32 turns into 1
    // and hour 24 into 0. Only the year moves up to its limit, from 1999 to 2000.
    T_FSW_DATETIME raw = {1999, 0, 32, 24, 60, 61};
    FileAccessor::DateTime stamp;
    stamp.fromFSWDateTime(raw);
    EXPECT_EQ(2000, stamp.year);
    EXPECT_EQ(1, stamp.month);
    EXPECT_EQ(1, stamp.day);
    EXPECT_EQ(0, stamp.hour);
    EXPECT_EQ(0, stamp.minute);
    // Seconds may go up to 61; the next case shows 62 falling back to 0.
    EXPECT_EQ(61, stamp.second);
    raw = {2020, 13, 5, 1, 2, 62};
    stamp.fromFSWDateTime(raw);
    EXPECT_EQ(1, stamp.month);
    EXPECT_EQ(0, stamp.second);

    FileAccessor::DateTime a;
    FileAccessor::DateTime b;
    EXPECT_TRUE(a == b);
    b.second = 1;
    EXPECT_TRUE(a < b && b > a && a <= b && b >= a && a != b);
    // The year outranks the seconds: b still has the larger second, yet a is now later.
    a.year = 2001;
    EXPECT_TRUE(a > b);
}

TEST(FileAccessor, TimeStampRoundTrip)
{
    TempDir dir;
    const std::string path = dir / "t";
    mbdftest::writeBytes(path, "t");
    FileAccessor::DateTime set;
    set.year = 2021;
    set.month = 6;
    set.day = 15;
    set.hour = 12;
    set.minute = 20;
    set.second = 30;
    ASSERT_EQ(0u, FileAccessor::setDateTime(path.c_str(), FileAccessor::DATETIME_MODIFIED, set));
    FileAccessor::DateTime got;
    ASSERT_EQ(0u, FileAccessor::dateTime(path.c_str(), FileAccessor::DATETIME_MODIFIED, &got, true));
    // The hour is not compared. As the time set is 12:20, a shift of up to eleven whole hours
    // either way keeps both date and minutes, so the other checks still hold.
    EXPECT_EQ(set.year, got.year);
    EXPECT_EQ(set.month, got.month);
    EXPECT_EQ(set.day, got.day);
    EXPECT_EQ(set.minute, got.minute);
    EXPECT_EQ(set.second, got.second);
    // Kind 3 lies outside the known date kinds, for reading as well as for setting.
    EXPECT_EQ(0x8000F000u, FileAccessor::dateTime(path.c_str(), 3, &got, false));
    EXPECT_EQ(0x8000F000u, FileAccessor::setDateTime(path.c_str(), 3, set));
}

namespace {

// One step on an accessor and what it answered.
struct Step {
    enum Kind { READ, SEEK, TELL, WRITE } kind;
    // The origin for SEEK and the byte count for READ; TELL and WRITE ignore it.
    unsigned int originOrSize;
    int offset;
};

std::vector<std::string> run(FileAccessor& file, const std::vector<Step>& steps)
{
    std::vector<std::string> answers;
    for (const Step& step : steps) {
        std::string answer;
        switch (step.kind) {
        case Step::READ: {
            // One byte more than asked, filled with a marker: a read that goes too far, or bytes
            // left untouched, show up in the recorded answer.
            std::string buffer(step.originOrSize + 1, '\xEE');
            // A value that no step yields by chance at these sizes, so a count that was not set is
            // noticed.
            unsigned int count = 77;
            const unsigned int rc = file.read(&buffer[0], step.originOrSize, &count);
            answer = "read " + std::to_string(rc) + " " + std::to_string(count) + " " + buffer;
            break;
        }
        case Step::SEEK:
            answer = "seek " + std::to_string(file.seek(step.originOrSize, step.offset));
            break;
        case Step::TELL:
            answer = "tell " + std::to_string(file.tell());
            break;
        case Step::WRITE: {
            unsigned int count = 77;
            const unsigned int rc = file.write("xy", 2, &count);
            answer = "write " + std::to_string(rc) + " " + std::to_string(count);
            break;
        }
        }
        // The position is recorded after every step, so two accessors that drift apart differ at
        // the step where it happens and not only at a later read.
        answers.push_back(answer + " at " + std::to_string(file.tell()));
    }
    return answers;
}

} // namespace

TEST(FileAccessor, AFileReadWholeAnswersAsTheFile)
{
    // The same steps on the file and on its loaded copy give the same
    // answers, bytes and positions, for files of several sizes, also when
    // the size given is wrong.
    TempDir dir;
    // Offsets of 100000 either way lie outside the largest file used, 10000 bytes. Origin 3 is
    // invalid, and zero-byte reads and reads past the end are included.
    const std::vector<Step> steps = {
        {Step::TELL, 0, 0},       {Step::READ, 0, 0},       {Step::READ, 5, 0},
        {Step::SEEK, 0, 3},       {Step::READ, 100, 0},     {Step::READ, 1, 0},
        {Step::SEEK, 2, -4},      {Step::READ, 2, 0},       {Step::SEEK, 1, -100000},
        {Step::TELL, 0, 0},       {Step::SEEK, 0, 100000},  {Step::READ, 3, 0},
        {Step::TELL, 0, 0},       {Step::SEEK, 1, -99990},  {Step::READ, 4096, 0},
        {Step::SEEK, 0, 4095},    {Step::READ, 3, 0},       {Step::SEEK, 2, 0},
        {Step::READ, 1, 0},       {Step::SEEK, 0, 0},       {Step::SEEK, 3, 0},
        {Step::READ, 9000, 0},    {Step::READ, 9000, 0},
    };
    // The actual size, then the size told to loadWhole. 4096 and 4097 sit on both sides of a round
    // block size; the last three pairs give a size of nothing, too small and too large.
    const struct {
        size_t size;
        unsigned int expected;
    } files[] = {{0, 0}, {1, 1}, {7, 7}, {4096, 4096}, {4097, 4097}, {10000, 10000}, {10000, 0}, {10000, 64},
                 {20, 5000}};
    for (const auto& f : files) {
        const std::string path = dir / ("f" + std::to_string(f.size) + ".bin");
        writeBytes(path, makeBytes(f.size, static_cast<unsigned>(f.size), true));
        FileAccessor plain;
        FileAccessor whole;
        ASSERT_EQ(0u, plain.open(path.c_str(), FileAccessor::OPEN_READONLY));
        ASSERT_EQ(0u, whole.open(path.c_str(), FileAccessor::OPEN_READONLY));
        // Moved on purpose: the first step asks for the position, so the answers agree only if
        // loading puts it back to where a newly opened file stands.
        ASSERT_EQ(0u, whole.seek(FileAccessor::ORIGIN_START, 2));
        ASSERT_EQ(0u, whole.loadWhole(f.expected)) << f.size;
        EXPECT_EQ(0x80000003u, whole.loadWhole(f.expected)) << "loaded once";
        // Comparing the two runs, not fixed numbers, makes the plain file the standard, including
        // its codes for short reads and bad seeks.
        EXPECT_EQ(run(plain, steps), run(whole, steps)) << f.size << " " << f.expected;
        // Read-only, as the stream it was read from.
        EXPECT_EQ(run(plain, {{Step::WRITE, 0, 0}}), run(whole, {{Step::WRITE, 0, 0}}));
        EXPECT_TRUE(whole.isOpened());
        // Closing must drop the loaded copy too: the second close and the read after it are
        // refused, as on an accessor that was not opened.
        EXPECT_EQ(0u, whole.close());
        EXPECT_FALSE(whole.isOpened());
        EXPECT_EQ(0x80000003u, whole.close());
        EXPECT_EQ(0x80000003u, whole.read(nullptr, 1, nullptr));
        EXPECT_EQ(0u, plain.close());
    }
    // There is nothing to load without an open file, even when the given size is 0.
    FileAccessor closed;
    EXPECT_EQ(0x80000003u, closed.loadWhole(0));
}

}  // namespace test_FileAccessor

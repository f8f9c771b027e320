// File access below one root folder: the bounds of the path buffer, the
// handle table, reads at the end of a file, names of entries, and the
// conversion of the file-system wrapper's codes; the exclusive accessor
// does the same under a semaphore.
#include "comctrl/comctrl_FileAccessor.h"
#include "fsw/fsw.h"
#include "oswrap/oswrap.h"
#include "zqtest/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace test_file_accessor {

using ComControl::ExclusiveAccessor;
using ComControl::FileAccessor;

namespace {

// Gives each test an accessor with a single handle, number 0, and a 256-byte path buffer over a
// fresh temporary folder.
class FileAccessorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = tmp.path();
        ASSERT_FALSE(root.empty());
        ASSERT_EQ(0u, accessor.initialize(1, root.c_str(), 256));
    }
    void write(const std::string& name, const std::string& bytes)
    {
        // Writes past the accessor, straight to the disk. The temporary stream is closed at the
        // end of the statement, so the bytes are there when write() returns.
        std::ofstream(root + "/" + name, std::ios::binary) << bytes;
    }

    zqtest::TempDir tmp{"zq_accessor"};
    std::string root;
    FileAccessor accessor;
};

TEST(FileAccessorPath, BoundsOfRootAndName)
{
    // A 256-byte buffer with a 40-character root takes names of 214.
    const std::string root(40, 'r');
    FileAccessor::FullPath path;
    ASSERT_EQ(0u, path.initialize(root.c_str(), 256));
    // 40 characters of root, a slash, 214 of name and the closing zero make exactly 256; with 215
    // it would be 257.
    EXPECT_EQ(0u, path.prepare(std::string(214, 'n').c_str()));
    EXPECT_EQ(std::string(root + "/" + std::string(214, 'n')), path.c_str());
    // Between prepare() and revert() the buffer holds a full path, and check() reports that as the
    // wrong state.
    EXPECT_EQ(FileAccessor::kWrongState, path.check());
    EXPECT_EQ(0u, path.revert());
    EXPECT_EQ(0u, path.check());
    EXPECT_EQ(FileAccessor::kNameTooLong, path.prepare(std::string(215, 'n').c_str()));
    // A second initialize() is refused too, with the same code as use before the first.
    EXPECT_EQ(FileAccessor::kNotInitialized, path.initialize("x", 16));

    // A copy holds the root alone in a buffer of its own.
    ASSERT_EQ(0u, path.prepare("name"));
    FileAccessor::FullPath copy(path);
    EXPECT_EQ(root, copy.c_str());

    FileAccessor::FullPath tooLong;
    // Room must remain for a slash, one character of name and the closing zero: 253 + 3 is 256,
    // while 254 would need 257. The refusal leaves the object free for another try.
    EXPECT_EQ(FileAccessor::kInvalidArgument, tooLong.initialize(std::string(254, 'r').c_str(), 256));
    EXPECT_EQ(0u, tooLong.initialize(std::string(253, 'r').c_str(), 256));
    FileAccessor::FullPath none;
    EXPECT_EQ(FileAccessor::kInvalidArgument, none.initialize(nullptr, 256));
    EXPECT_EQ(FileAccessor::kInvalidArgument, none.initialize("r", 0));
    EXPECT_EQ(FileAccessor::kNotInitialized, none.check());
    // Copying an uninitialised path is allowed and gives another uninitialised one.
    FileAccessor::FullPath uninitialisedCopy(none);
    EXPECT_FALSE(uninitialisedCopy.isInitialized());
}

TEST(FileAccessorPath, EveryOperationWaitsForInitialize)
{
    FileAccessor accessor;
    unsigned int count = 0;
    unsigned int size = 0;
    bool directory = false;
    char buffer[4];
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.open(0, "a", 0x01));
    // Nothing is open here, yet the code is kNotInitialized and not kWrongState: the check for
    // initialisation comes first.
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.close(0));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.isOpen(0));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.read(0, buffer, &count, 4));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.write(0, buffer, 4, &count));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.seek(0, 0, ComControl::FILESEEK_SET));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.tell(0, &count));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.size(0, "a", &size));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.remove(0, "a"));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.copy(0, "a", "b"));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.rename(0, "a", "b"));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.exists(0, "a", &directory));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.makeDir(0, "a"));
}

TEST_F(FileAccessorTest, HandlesAndReadsAtTheEnd)
{
    write("f", std::string(1000, 'x'));
    EXPECT_EQ(FileAccessor::kNotInitialized, accessor.initialize(1, root.c_str(), 256));
    // With one handle in the table, 1 is already out of range.
    EXPECT_EQ(FileAccessor::kInvalidArgument, accessor.isOpen(1));
    EXPECT_EQ(FileAccessor::kWrongState, accessor.close(0));
    ASSERT_EQ(0u, accessor.open(0, "f", 0x211));
    EXPECT_EQ(1u, accessor.isOpen(0));
    // A handle that is in use must be closed before it can be opened again, even for the same
    // file.
    EXPECT_EQ(FileAccessor::kWrongState, accessor.open(0, "f", 0x01));

    std::vector<char> buffer(2048);
    unsigned int count = 0;
    // A short read reports the end of the file and still delivers: 1000 of the 2048 bytes asked
    // for. Callers must look at count even when the result is not 0; the next read gives the same
    // code with a count of 0.
    EXPECT_EQ(FileAccessor::kEndOfFile, accessor.read(0, buffer.data(), &count, 2048));
    EXPECT_EQ(1000u, count);
    EXPECT_EQ(FileAccessor::kEndOfFile, accessor.read(0, buffer.data(), &count, 2048));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(FileAccessor::kInvalidArgument, accessor.read(0, buffer.data(), &count, 0));
    // 3 is cast in from outside the enumeration, and the handle stays usable for the seek that
    // follows.
    EXPECT_EQ(FileAccessor::kInvalidArgument, accessor.seek(0, 0, static_cast<ComControl::FILESEEK>(3)));
    ASSERT_EQ(0u, accessor.seek(0, 10, ComControl::FILESEEK_SET));
    unsigned int position = 0;
    ASSERT_EQ(0u, accessor.tell(0, &position));
    EXPECT_EQ(10u, position);
    EXPECT_EQ(0u, accessor.close(0));
    EXPECT_EQ(0u, accessor.isOpen(0));

    // Written through a handle opened to create.
    ASSERT_EQ(0u, accessor.open(0, "g", 0x62));
    ASSERT_EQ(0u, accessor.write(0, "abc", 3, &count));
    EXPECT_EQ(3u, count);
    ASSERT_EQ(0u, accessor.close(0));
    unsigned int size = 0;
    ASSERT_EQ(0u, accessor.size(0, "g", &size));
    EXPECT_EQ(3u, size);
    // A failed open leaves the handle free.
    EXPECT_EQ(FileAccessor::kNotFound, accessor.open(0, "missing", 0x211));
    EXPECT_EQ(0u, accessor.isOpen(0));
}

TEST_F(FileAccessorTest, EntriesByName)
{
    write("f", "data");
    // Starts as true so that the false expected below must come from exists().
    bool directory = true;
    EXPECT_EQ(FileAccessor::kNotFound, accessor.exists(0, "missing", &directory));
    ASSERT_EQ(0u, accessor.exists(0, "f", &directory));
    EXPECT_FALSE(directory);

    // Missing levels are made; an existing directory is no failure.
    ASSERT_EQ(0, mkdir((root + "/a").c_str(), 0755));
    // Only "a" exists, so both "b" and "c" have to be made in one call.
    ASSERT_EQ(0u, accessor.makeDir(0, "a/b/c"));
    ASSERT_EQ(0u, accessor.exists(0, "a/b/c", &directory));
    EXPECT_TRUE(directory);
    EXPECT_EQ(0u, accessor.makeDir(0, "a/b/c"));

    ASSERT_EQ(0u, accessor.copy(0, "f", "copy"));
    ASSERT_EQ(0u, accessor.rename(0, "copy", "moved"));
    EXPECT_EQ(FileAccessor::kNotFound, accessor.exists(0, "copy", &directory));
    unsigned int size = 0;
    ASSERT_EQ(0u, accessor.size(0, "moved", &size));
    EXPECT_EQ(4u, size);
    ASSERT_EQ(0u, accessor.remove(0, "moved"));
    EXPECT_EQ(FileAccessor::kNotFound, accessor.remove(0, "moved"));
    // The handle is checked even though removing by name opens nothing.
    EXPECT_EQ(FileAccessor::kInvalidArgument, accessor.remove(1, "f"));
    EXPECT_EQ(FileAccessor::kInvalidArgument, accessor.rename(0, "f", nullptr));
    // 300 characters cannot fit the 256-byte buffer. The lookup that follows would miss "f" if
    // this failure left anything but the root in it.
    EXPECT_EQ(FileAccessor::kNameTooLong, accessor.rename(0, "f", std::string(300, 'n').c_str()));
    // The path buffer holds the root again after every operation.
    ASSERT_EQ(0u, accessor.exists(0, "f", &directory));
}

TEST(FileAccessorCodes, WrapperCodesBecomeTheAccessorsOwn)
{
    // Pairs of a wrapper code and the accessor code it must become. Several wrapper codes may
    // share one result, a positive code such as 7 counts as success, and failures without a
    // meaning of their own end as 0x80000000.
    const struct {
        unsigned int wrapper;
        unsigned int accessor;
    } table[] = {
        {FSW_OK, 0},
        {FSW_EOF, 1},
        {7, 0},
        {FSW_E_PARAM, 0x80000002u},
        {FSW_E_TXTBSY, 0x80000004u},
        {FSW_E_MFILE, 0x80000004u},
        {FSW_E_NOENT, 0x80000005u},
        {FSW_E_EXIST, 0x80000006u},
        {FSW_E_NAMETOOLONG, 0x80000007u},
        {FSW_E_NOTDIR, 0x80000008u},
        {FSW_E_DIRPART, 0x80000008u},
        {FSW_E_NOTEMPTY, 0x80000009u},
        {0x80000011u, 0x8000000Au},
        {FSW_E_FBIG, 0x8000000Bu},
        {FSW_E_DQUOT, 0x8000000Cu},
        {FSW_E_NOMEM, 0x8000000Du},
        {FSW_E_IO, 0x80000000u},
        {FSW_E_NOTSUP, 0x80000000u},
        {FSW_E_FAIL, 0x80000000u},
        {0xC0010005u, 0x80000009u},  // only the low 16 bits count
    };
    for (const auto& row : table) {
        // Prints the wrapper code in hexadecimal, since a failing row has no other name.
        EXPECT_EQ(row.accessor, FileAccessor::cnvFswErr2LocalErr(row.wrapper)) << std::hex << row.wrapper;
    }
}

TEST(ExclusiveAccessorTest, ForwardsUnderItsSemaphore)
{
    zqtest::TempDir tmp("zq_exclusive");
    unsigned short semaphore = 0;
    T_OSF_CSEM record{};
    // Count and maximum of 1 make it a lock that one holder can take at a time.
    record.isemcnt = 1;
    record.maxsem = 1;
    ASSERT_GE(oswrap_AcreSem(&semaphore, &record), 0);
    ExclusiveAccessor accessor;
    ASSERT_EQ(0u, accessor.initialize(1, tmp.path().c_str(), 256, '/', semaphore));
    unsigned int count = 0;
    ASSERT_EQ(0u, accessor.open(0, "f", 0x62));
    ASSERT_EQ(0u, accessor.write(0, "xy", 2, &count));
    unsigned int position = 0;
    ASSERT_EQ(0u, accessor.tell(0, &position));
    // The position moved by the two bytes just written, so the forwarded call reached the same
    // open file.
    EXPECT_EQ(2u, position);
    EXPECT_EQ(1u, accessor.isOpen(0));
    ASSERT_EQ(0u, accessor.close(0));
    ASSERT_EQ(0u, accessor.rename(0, "f", "g"));
    bool directory = true;
    EXPECT_EQ(0u, accessor.exists(0, "g", &directory));
    // The semaphore was given back each time (else this waits for ever).
    EXPECT_EQ(0, oswrap_WaiSem(semaphore));
    // Given back before it is deleted.
    EXPECT_EQ(0, oswrap_SigSem(semaphore));
    (void)oswrap_DelSem(semaphore);
}

}  // namespace

}  // namespace test_file_accessor

// A disk that fills up under the file objects: the close that cannot flush
// the last bytes fails, the failure is answered, the stream is given up
// once (never closed twice) and the previous file stays.
#include <gtest/gtest.h>

#include "FileCache/ArchiveFile.h"
#include "FileCache/FileAccessor.h"
#include "FileCache/IniFile.h"
#include "MBDFTestUtil.h"
#include "fsw/fsw.h"
#include "zqtest/FileSizeLimit.h"

#include <stdio.h>
#include <unistd.h>

namespace test_failing_close {

using namespace FILECACHE;
using namespace mbdftest;

namespace {

bool failed(unsigned int rc)
{
    return (rc & 0x80000000u) != 0;
}

// The close of every file opened under a name ending in a given text fails
// after the stream let go of it, as a close reporting a late write error
// does: its descriptor is gone when the stream is closed.
class CloseFailsFor {
public:
    explicit CloseFailsFor(const char* ending)
    {
        s_Ending = ending;
        s_Files.clear();
        s_Failed = 0;
        T_FSW_CALLBACK table = {};
        table.hookPreOpen = &preOpen;
        table.hookPostOpen = &postOpen;
        table.hookPreClose = &preClose;
        (void)fsw_setCallback(&table);
    }
    ~CloseFailsFor()
    {
        T_FSW_CALLBACK none = {};
        (void)fsw_setCallback(&none);
    }
    int failedCloses() const { return s_Failed; }

private:
    static int preOpen(int* callPost, const char*, unsigned int)
    {
        *callPost = 1;
        return 0;
    }
    static int postOpen(const char* path, T_FSW_HANDLE* handle)
    {
        const std::string name = path != nullptr ? path : "";
        if (handle != nullptr && name.size() >= s_Ending.size() &&
            name.compare(name.size() - s_Ending.size(), s_Ending.size(), s_Ending) == 0) {
            s_Files.push_back(*handle);
        }
        return 0;
    }
    static int preClose(int*, T_FSW_HANDLE* handle)
    {
        for (T_FSW_HANDLE& file : s_Files) {
            if (handle != nullptr && file == *handle) {
                (void)::close(::fileno(static_cast<FILE*>(file)));
                file = nullptr;
                ++s_Failed;
            }
        }
        return 0;
    }
    static std::string s_Ending;
    static std::vector<T_FSW_HANDLE> s_Files;
    static int s_Failed;
};

std::string CloseFailsFor::s_Ending;
std::vector<T_FSW_HANDLE> CloseFailsFor::s_Files;
int CloseFailsFor::s_Failed = 0;

} // namespace

TEST(FailingClose, TheAccessorIsClosedAndTheFailureAnswered)
{
    TempDir dir;
    const std::string path = dir / "small.bin";
    FileAccessor file;
    ASSERT_EQ(0u, file.open(path.c_str(), FileAccessor::OPEN_CREATE));
    unsigned int count = 0;
    ASSERT_EQ(0u, file.write("buffered", 8, &count));  // still in the stream's buffer
    {
        zqtest::FileSizeLimit full(0);
        ASSERT_TRUE(full.ok());
        EXPECT_TRUE(failed(file.close()));
    }
    EXPECT_FALSE(file.isOpened());
    EXPECT_EQ(0x80000003u, file.close());
    // It opens anew as after any close.
    ASSERT_EQ(0u, file.open(path.c_str(), FileAccessor::OPEN_READONLY));
    EXPECT_EQ(0u, file.close());
}

TEST(FailingClose, APackThatCannotBeWrittenKeepsThePreviousArchive)
{
    TempDir dir;
    const std::string in = dir / "in";
    const std::string store = dir / "store";
    writeBytes(in + "/readme.txt", makeBytes(3000, 1, false));
    writeBytes(in + "/noise.bin", makeBytes(70000, 2, true));
    fs::create_directories(store);
    ArchiveFile packer;
    ASSERT_EQ(0u, packer.initialize(in.c_str()));
    ASSERT_EQ(0u, packer.addAllChildren());
    ASSERT_EQ(0u, packer.pack(store.c_str(), "a.arc", "ZQ", 3, 6, 0, nullptr, nullptr));
    const std::string before = readBytes(store + "/a.arc");

    writeBytes(in + "/later.txt", makeBytes(500, 4, false));
    ArchiveFile again;
    ASSERT_EQ(0u, again.initialize(in.c_str()));
    ASSERT_EQ(0u, again.addAllChildren());
    for (rlim_t room : zqtest::roomsShortOf(before.size())) {
        SCOPED_TRACE(room);
        zqtest::FileSizeLimit full(room);
        ASSERT_TRUE(full.ok());
        EXPECT_TRUE(failed(again.pack(store.c_str(), "a.arc", "ZQ", 3, 6, 0, nullptr, nullptr)));
    }
    // The pack's last step flushes its stream: only the close itself fails.
    {
        CloseFailsFor closing(".tmp~");
        EXPECT_TRUE(failed(again.pack(store.c_str(), "a.arc", "ZQ", 3, 6, 0, nullptr, nullptr)));
        EXPECT_EQ(1, closing.failedCloses());
    }
    EXPECT_TRUE(before == readBytes(store + "/a.arc"));
    ArchiveFile reader;
    ASSERT_EQ(0u, reader.initialize(nullptr));
    ASSERT_EQ(0u, reader.load(store.c_str(), "a.arc", "ZQ", 3));
    EXPECT_EQ(2u, reader.fileNum());
}

TEST(FailingClose, AnIniFileThatCannotBeWrittenAnswersTheFailure)
{
    TempDir dir;
    IniFile ini;
    ASSERT_EQ(0u, ini.initialize(dir.path().c_str(), VDirTreeItem::TYPE_FILE, "test.ini"));
    ASSERT_EQ(0u, ini.addItem("Section", "key", "value"));
    {
        zqtest::FileSizeLimit full(0);
        ASSERT_TRUE(full.ok());
        EXPECT_TRUE(failed(ini.writeAll(false)));
    }
    EXPECT_FALSE(ini.isOpened());
    ASSERT_EQ(0u, ini.writeAll(false));
    IniFile back;
    ASSERT_EQ(0u, back.initialize(dir.path().c_str(), VDirTreeItem::TYPE_FILE, "test.ini"));
    ASSERT_EQ(0u, back.readAll());
    EXPECT_STREQ("value", back.item("Section", "key", ""));
}

// A disk that fills while the settings are written leaves the old file
// whole, and nothing beside it.
TEST(FailingClose, AFullDiskLeavesTheOldIniFileAsItWas)
{
    TempDir dir;
    IniFile ini;
    ASSERT_EQ(0u, ini.initialize(dir.path().c_str(), VDirTreeItem::TYPE_FILE, "test.ini"));
    for (int k = 0; k < 40; ++k) {
        ASSERT_EQ(0u, ini.addItem("Setting", ("Key" + std::to_string(k)).c_str(), std::string(60, 'a' + k % 26).c_str()));
    }
    ASSERT_EQ(0u, ini.writeAll(false));
    const std::string before = readBytes(dir / "test.ini");
    ASSERT_GT(before.size(), 2000u);
    ASSERT_EQ(0u, ini.addItem("Setting", "Later", "value"));
    const size_t after = before.size() + std::string("Later = value\n").size();
    for (rlim_t room : zqtest::roomsShortOf(after)) {
        SCOPED_TRACE(room);
        {
            zqtest::FileSizeLimit full(room);
            ASSERT_TRUE(full.ok());
            EXPECT_TRUE(failed(ini.writeAll(false)));
        }
        EXPECT_EQ(before, readBytes(dir / "test.ini"));
        const auto tree = snapshot(dir.path());
        EXPECT_EQ(1u, tree.size());
        EXPECT_EQ(1u, tree.count("test.ini"));
    }
    ASSERT_EQ(0u, ini.writeAll(false));
    IniFile back;
    ASSERT_EQ(0u, back.initialize(dir.path().c_str(), VDirTreeItem::TYPE_FILE, "test.ini"));
    ASSERT_EQ(0u, back.readAll());
    EXPECT_STREQ("value", back.item("Setting", "Later", ""));
    EXPECT_STREQ(std::string(60, 'a').c_str(), back.item("Setting", "Key0", ""));
}

}  // namespace test_failing_close

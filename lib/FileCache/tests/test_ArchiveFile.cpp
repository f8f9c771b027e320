/*
 * Drives ArchiveFile through whole cycles on a real folder tree: list the files, pack them into a
 * store folder, load the archive, then unpack, extract or stream it and compare with the source.
 * Other tests load archives put together byte by byte, to reach blocks and names that packing the
 * sample tree does not give. The result codes are part of what is checked, because a bad argument,
 * an unknown name and a refused name each have their own. The fixture keeps source, output and
 * store side by side under one temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>

#include "FileCache/ArchiveFile.h"
#include "MBDFTestUtil.h"

namespace test_ArchiveFile {

using namespace FILECACHE;
using namespace mbdftest;

namespace {

class ArchiveTest : public ::testing::Test {
protected:
    // The three folders are only paths here; each test creates the ones it needs, which lets a
    // test check that out() was not made.
    std::string in() const { return m_Dir / "in"; }
    std::string out() const { return m_Dir / "out"; }
    std::string store() const { return m_Dir / "store"; }

    void makeTree()
    {
        // Covers the shapes that packing could treat differently: compressible text, an empty
        // file, noise that hardly compresses, a nested file and an empty folder. With the folders
        // sub and sub/deeper that makes seven entries.
        writeBytes(in() + "/readme.txt", makeBytes(3000, 1, false));
        writeBytes(in() + "/empty.bin", "");
        writeBytes(in() + "/noise.bin", makeBytes(70000, 2, true));
        writeBytes(in() + "/sub/deeper/text.txt", makeBytes(123, 3, false));
        fs::create_directories(in() + "/sub/void");
        fs::create_directories(store());
    }

    // An archive file written by hand from block images.
    void writeArchive(const std::string& name, const std::string& blocks)
    {
        // Product "ZQ" and version 5 are fixed, so a load must ask for this product, or null, and
        // at most version 5.
        writeBytes(store() + "/" + name, topBlockImage("Archive", "ZQ", 5) + blocks + endBlockImage());
    }

    TempDir m_Dir;
};

} // namespace

TEST_F(ArchiveTest, FolderRoundTripAtEveryLevel)
{
    makeTree();
    const auto original = snapshot(in());
    // Each level is combined with no mask and with a mask, as compression and masking both change
    // the stored bytes and have to be undone together.
    for (int level : {0, 6, 10}) {
        for (unsigned char mask : {0x00, 0xA5}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " mask " << int(mask));
            ArchiveFile packer;
            ASSERT_EQ(0u, packer.initialize(in().c_str()));
            ASSERT_EQ(0u, packer.addAllChildren());
            // Folders count as entries too, so the number equals the snapshot's seven and not just
            // the four files.
            EXPECT_EQ(original.size(), packer.fileNum());
            // A folder is listed before its contents.
            auto sub = packer.find("sub");
            auto text = packer.find("sub/deeper/text.txt");
            ASSERT_NE(packer.end(), sub);
            ASSERT_NE(packer.end(), text);
            // The order matters when unpacking: a folder has to exist before its files are written
            // into it.
            EXPECT_LT(std::distance(packer.begin(), sub), std::distance(packer.begin(), text));
            EXPECT_TRUE(sub->isDir);
            ASSERT_EQ(0u, packer.pack(store().c_str(), "a.arc", "ZQ", 3, level, mask, nullptr, nullptr));

            // A second object does the reading, so nothing the packer still holds in memory can
            // hide a fault in the archive file.
            ArchiveFile reader;
            ASSERT_EQ(0u, reader.initialize(nullptr));
            ASSERT_EQ(0u, reader.load(store().c_str(), "a.arc", "ZQ", 3));
            EXPECT_EQ("Archive", reader.fileType());
            EXPECT_EQ(3u, reader.productVersion());
            EXPECT_EQ(original.size(), reader.fileNum());
            // Removes the output of the previous round, whose leftovers would otherwise count in
            // the snapshot.
            fs::remove_all(out());
            RecordingObserver observer;
            ASSERT_EQ(0u, reader.unpack(out().c_str(), nullptr, &observer));
            EXPECT_EQ(original, snapshot(out()));
            // Compared byte for byte, so the text must stay just as the library spells it.
            EXPECT_EQ("Finshed.", observer.reports.back().message);

            // One file streamed piece by piece, and one extracted alone.
            ArchiveReadHandle* handle = nullptr;
            ASSERT_EQ(0u, reader.fopen(&handle, "noise.bin"));
            std::string streamed;
            // 777 does not divide 70000, so the last filled piece is short: 90 full pieces make
            // 69930 bytes and 70 remain.
            char buffer[777];
            unsigned int count = 0;
            do {
                ASSERT_EQ(0u, reader.fread(buffer, &count, sizeof(buffer), handle));
                // The end of the entry shows as a successful read of 0 bytes, which is what ends
                // the loop; an error leaves through the ASSERT before it.
                streamed.append(buffer, count);
            } while (count > 0);
            ASSERT_EQ(0u, reader.fclose(handle));
            EXPECT_EQ(readBytes(in() + "/noise.bin"), streamed);

            fs::remove_all(out());
            ASSERT_EQ(0u, reader.extract(out().c_str(), "sub/deeper/text.txt", nullptr));
            EXPECT_EQ(readBytes(in() + "/sub/deeper/text.txt"), readBytes(out() + "/sub/deeper/text.txt"));
        }
    }
}

TEST_F(ArchiveTest, EmptyFolderAndItemList)
{
    fs::create_directories(in());
    fs::create_directories(store());
    ArchiveFile archive;
    ASSERT_EQ(0u, archive.initialize(in().c_str()));
    ASSERT_EQ(0u, archive.addAllChildren());
    EXPECT_FALSE(archive.isValid());
    ASSERT_EQ(0u, archive.pack(store().c_str(), "e.arc", "ZQ", 1, 6, 0, nullptr, nullptr));
    // 36 bytes of top header, 36 of top option and 36 of end header, with no file block between
    // them.
    EXPECT_EQ(108u, fs::file_size(store() + "/e.arc"));
    ASSERT_EQ(0u, archive.load(store().c_str(), "e.arc", "ZQ", 0));
    EXPECT_EQ(0u, archive.fileNum());
    RecordingObserver observer;
    ASSERT_EQ(0u, archive.unpack(out().c_str(), nullptr, &observer));
    // Even with nothing to extract, one closing report comes, with 0 of 0 done.
    ASSERT_EQ(1u, observer.reports.size());
    EXPECT_EQ("Finshed.", observer.reports[0].message);
    EXPECT_EQ(0u, observer.reports[0].current);
    EXPECT_EQ(0u, observer.reports[0].total);

    writeBytes(in() + "/f", "f");
    // Adding the same name twice succeeds but lists it once, and ".." is accepted without being
    // listed. Three successful calls therefore leave one entry.
    EXPECT_EQ(0u, archive.addItem("f", nullptr));
    EXPECT_EQ(0u, archive.addItem("f", nullptr));
    EXPECT_EQ(0u, archive.addItem("..", nullptr));
    EXPECT_EQ(1u, archive.fileNum());
    EXPECT_EQ(0x80000000u, archive.addItem("", nullptr));
    EXPECT_EQ(0x80000000u, archive.addItem("missing", nullptr));
    EXPECT_EQ(0x80000000u, archive.removeItem("missing"));
    EXPECT_EQ(0x80000000u, archive.removeItem(nullptr));
    EXPECT_EQ(0u, archive.removeItem("f"));
    EXPECT_EQ(0u, archive.fileNum());
    EXPECT_EQ(0x80000000u, archive.pack(store().c_str(), nullptr, "ZQ", 1, 6, 0, nullptr, nullptr));
    EXPECT_EQ(0x80000000u, archive.load(store().c_str(), nullptr, nullptr, 0));
}

TEST_F(ArchiveTest, LoadChecksProductAndVersion)
{
    makeTree();
    ArchiveFile archive;
    archive.initialize(in().c_str());
    archive.addAllChildren();
    ASSERT_EQ(0u, archive.pack(store().c_str(), "p.arc", "ZQ", 5, 6, 0, nullptr, nullptr));

    struct Case {
        const char* product;
        unsigned int minimum;
        unsigned int result;
    };
    // The archive is version 5, so a minimum of 5 passes and 6 fails. A null product turns off the
    // version check as well: a minimum of 99 still loads.
    const Case cases[] = {{"ZQ", 5, 0}, {"ZQ", 6, 0x80000000u}, {"XY", 0, 0x80000000u}, {nullptr, 99, 0}};
    for (const Case& c : cases) {
        ArchiveFile reader;
        reader.initialize(nullptr);
        EXPECT_EQ(c.result, reader.load(store().c_str(), "p.arc", c.product, c.minimum));
        if (c.result != 0) {
            // A failed load leaves nothing to unpack, and the later call has to say so instead of
            // succeeding with no files.
            EXPECT_EQ(0x80000000u, reader.unpack(out().c_str(), nullptr, nullptr));
        }
    }
    // Another container type is not an archive.
    writeBytes(store() + "/scene.zqs", topBlockImage("Scene", "ZQ", 5) + endBlockImage());
    ArchiveFile reader;
    reader.initialize(nullptr);
    EXPECT_EQ(0x80000000u, reader.load(store().c_str(), "scene.zqs", nullptr, 0));
    // The top block takes 72 bytes, so the cut at 200 falls among the entries and the end block is
    // lost.
    writeBytes(store() + "/cut.arc", readBytes(store() + "/p.arc").substr(0, 200));
    EXPECT_EQ(0x80000000u, reader.load(store().c_str(), "cut.arc", nullptr, 0));
    // With no archive loaded the code is 0x80000000, not the 0x80000007 that an unknown name gets
    // from a loaded one.
    EXPECT_EQ(0x80000000u, reader.extract(out().c_str(), "readme.txt", nullptr));
}

TEST_F(ArchiveTest, StopFlags)
{
    makeTree();
    ArchiveFile archive;
    archive.initialize(in().c_str());
    archive.addAllChildren();
    // Plain text stands in for an older archive, so any write to the file shows at once.
    writeBytes(store() + "/s.arc", "previous archive");
    volatile bool stop = true;
    // An aborted pack keeps the old archive file.
    EXPECT_EQ(MBDF::RESULT_ABORTED, archive.pack(store().c_str(), "s.arc", "ZQ", 1, 6, 0, &stop, nullptr));
    EXPECT_EQ("previous archive", readBytes(store() + "/s.arc"));

    stop = false;
    // This pack must really replace the text above, or the load that follows has no archive to
    // read.
    ASSERT_EQ(0u, archive.pack(store().c_str(), "s.arc", "ZQ", 1, 6, 0, &stop, nullptr));
    ASSERT_EQ(0u, archive.load(store().c_str(), "s.arc", "ZQ", 0));
    stop = true;
    RecordingObserver observer;
    // Unlike pack, a stopped unpack returns 0; the abort shows only in the single "Aborted."
    // report. A caller that has to know must look at the reports or its own flag.
    EXPECT_EQ(0u, archive.unpack(out().c_str(), &stop, &observer));
    EXPECT_EQ(1u, observer.reports.size());
    EXPECT_EQ(1u, observer.count("Aborted."));
    EXPECT_FALSE(fs::exists(out()));
}

TEST_F(ArchiveTest, NamesMatchExactly)
{
    makeTree();
    ArchiveFile archive;
    archive.initialize(in().c_str());
    archive.addAllChildren();
    // Packed with a mask, so the lookups below also show that entries are found by their plain
    // names.
    ASSERT_EQ(0u, archive.pack(store().c_str(), "n.arc", "ZQ", 1, 6, 0x10, nullptr, nullptr));
    ASSERT_EQ(0u, archive.load(store().c_str(), "n.arc", nullptr, 0));
    // Neither letter case nor a leading "./" is evened out before the lookup. An unknown name
    // gives 0x80000007 and a null one 0x80000001.
    EXPECT_EQ(0x80000007u, archive.extract(out().c_str(), "README.TXT", nullptr));
    EXPECT_EQ(0x80000007u, archive.extract(out().c_str(), "./readme.txt", nullptr));
    EXPECT_EQ(0x80000001u, archive.extract(out().c_str(), nullptr, nullptr));
    ArchiveReadHandle* handle = nullptr;
    EXPECT_EQ(0x80000007u, archive.fopen(&handle, "./readme.txt"));
    EXPECT_EQ(nullptr, handle);
    ASSERT_EQ(0u, archive.fopen(&handle, "readme.txt"));
    // fopen refuses a handle variable that is not null and leaves it as it was. Overwriting it
    // would lose the open handle, so a caller must start from null each time.
    ArchiveReadHandle* held = handle;
    EXPECT_EQ(0x80000001u, archive.fopen(&handle, "noise.bin"));
    EXPECT_EQ(held, handle);
    EXPECT_EQ(0x80000001u, archive.fopen(nullptr, "noise.bin"));
    ArchiveFile other;
    unsigned int count = 0;
    char c;
    // A handle works only with the ArchiveFile that opened it.
    EXPECT_EQ(0x80000001u, other.fread(&c, &count, 1, handle));
    EXPECT_EQ(0x80000001u, archive.fread(&c, &count, 1, nullptr));
    EXPECT_EQ(0u, archive.fclose(handle));
    EXPECT_EQ(0x80000001u, archive.fclose(nullptr));
}

TEST_F(ArchiveTest, ForeignBlocksAreCountedButNotExtracted)
{
    fs::create_directories(store());
    // The four data bytes need no padding, so the next block starts right behind them.
    const std::string foreign = header("#OTHER", 0, 4) + "xxxx";
    writeArchive("mixed.arc", fileBlockImage("a.txt", 0, 0, "AAA") + foreign + fileBlockImage("b.txt", 0, 0, "BB"));
    ArchiveFile archive;
    archive.initialize(nullptr);
    MBDFFileBlock::useThisBlock();
    ASSERT_EQ(0u, archive.load(store().c_str(), "mixed.arc", "ZQ", 0));
    EXPECT_EQ(2u, archive.fileNum());
    RecordingObserver observer;
    ASSERT_EQ(0u, archive.unpack(out().c_str(), nullptr, &observer));
    // The progress total counts all three blocks, while fileNum() above counts the two files. Only
    // those two give an "Extracting files..." report.
    EXPECT_EQ(3u, observer.reports.back().total);
    EXPECT_EQ(3u, observer.reports.back().current);
    EXPECT_EQ(2u, observer.count("Extracting files..."));
    EXPECT_EQ("AAA", readBytes(out() + "/a.txt"));
    EXPECT_EQ("BB", readBytes(out() + "/b.txt"));
    EXPECT_EQ(2u, snapshot(out()).size());
}

TEST_F(ArchiveTest, HostileEntriesAreRefused)
{
    fs::create_directories(store());
    const std::string outside = m_Dir / "outside.txt";
    // From out(), "../outside.txt" and "sub/../../outside.txt" both lead to the outside file, and
    // the second name is the absolute path itself. The last holds a control character, which is
    // refused in file names.
    const std::vector<std::string> names{"../outside.txt", outside, "sub/../../outside.txt", "bad\x01name"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        writeArchive("evil.arc", fileBlockImage(name, 0x3C, 0, "EVIL"));
        ArchiveFile archive;
        archive.initialize(nullptr);
        // Loading accepts such an entry; the name is refused only when it is to be written out.
        ASSERT_EQ(0u, archive.load(store().c_str(), "evil.arc", nullptr, 0));
        RecordingObserver observer;
        EXPECT_EQ(0x80000000u, archive.unpack(out().c_str(), nullptr, &observer));
        ASSERT_EQ(1u, observer.errors.size());
        // The code is 0x80000003 and not the 0x80000007 of an unknown name: the masked name was
        // decoded and found, then refused.
        EXPECT_EQ(0x80000003u, archive.extract(out().c_str(), name.c_str(), &observer));
        EXPECT_FALSE(fs::exists(outside));
    }
    // The refusal comes before the output folder is made, for all four names.
    EXPECT_FALSE(fs::exists(out()));
}

// A read-only folder is locked only after its entries are out, so an
// ordinary user can unpack it (root ignores the mode, hence the child
// process that drops to an unprivileged user).
TEST_F(ArchiveTest, ReadOnlyFolderIsLockedAfterItsEntries)
{
    makeTree();
    // Taking the write bits off before packing makes the folder's read-only state part of the
    // archive.
    fs::permissions(in() + "/sub/deeper", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    ArchiveFile packer;
    ASSERT_EQ(0u, packer.initialize(in().c_str()));
    ASSERT_EQ(0u, packer.addAllChildren());
    ASSERT_EQ(0u, packer.pack(store().c_str(), "ro.arc", "ZQ", 3, 6, 0, nullptr, nullptr));
    // The child may run as another user, who must be able to enter this folder, create out() in it
    // and read the archive.
    fs::permissions(m_Dir.path(), fs::perms::all);
    fs::permissions(store(), fs::perms::all);
    fs::permissions(store() + "/ro.arc", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const pid_t child = ::fork();
    ASSERT_NE(-1, child);
    // The child leaves through _exit, so it runs no destructors and does not remove the temporary
    // folder that the parent still uses.
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. Exit code 2 means the switch failed, 1 that loading or unpacking did.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        ArchiveFile reader;
        const bool ok = reader.initialize(nullptr) == 0 && reader.load(store().c_str(), "ro.arc", "ZQ", 3) == 0 &&
                        reader.unpack(out().c_str(), nullptr, nullptr) == 0;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    // The exit code has a meaning only when the child ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ(readBytes(in() + "/sub/deeper/text.txt"), readBytes(out() + "/sub/deeper/text.txt"));
    // The contents alone would not show that the lock was put on, so the owner's write bit is
    // checked too.
    EXPECT_EQ(fs::perms::none, fs::status(out() + "/sub/deeper").permissions() & fs::perms::owner_write);
}

}  // namespace test_ArchiveFile

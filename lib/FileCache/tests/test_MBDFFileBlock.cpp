/*
 * Takes file blocks from a source folder through a container and back out, checking the stored
 * bytes and each way of reading them. Contents are XORed with a one-byte mask, then deflated if
 * the level is above 0; readers undo this in reverse. Each test works in the fixture's own
 * temporary folder, with sources in one subfolder and exports in another. The streaming calls need
 * an accessor placed at the start of the block and go in the order open, read, close. The last
 * tests feed in unsuitable names and damaged streams, which must be refused without leaving files
 * behind.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "FileCache/MBDFFileBlock.h"
#include "MBDFTestUtil.h"

namespace test_MBDFFileBlock {

using namespace FILECACHE;
using namespace mbdftest;

namespace {

const unsigned char kUuid[16] = {1};

class FileBlockTest : public ::testing::Test {
protected:
    // Called before each test because the tests fetch blocks from a read container as
    // MBDFFileBlock; calling it again succeeds as well.
    void SetUp() override { MBDFFileBlock::useThisBlock(); }

    // Writes a container holding the given blocks and reads it back without data.
    void roundTrip(const std::vector<MBDFFileBlock*>& blocks, MBDF& readBack)
    {
        // ASSERT macros need a function returning void, so the result goes out through a
        // reference. A failure here ends only this helper, not the test calling it.
        MBDF container;
        ASSERT_EQ(0u, container.initialize("ProjectFile", "ZQ", 1, kUuid, 16));
        for (MBDFFileBlock* b : blocks) {
            ASSERT_EQ(0u, container.addBlock(*b));
        }
        ASSERT_EQ(0u, container.writeFile(containerPath().c_str(), nullptr, nullptr));
        ASSERT_EQ(0u, readBack.readFile(containerPath().c_str(), false, nullptr, nullptr, true));
    }

    // Reads a block's whole contents piece by piece.
    std::string streamAll(MBDF& container, MBDF::iterator it, unsigned int piece)
    {
        MBDFFileBlock* block = container.blockPtr<MBDFFileBlock>(it);
        FileAccessor accessor;
        // EXPECT is used because this helper returns a value. The accessor is a fresh one that
        // blockAccessor places on the block, which lets the contents be streamed again from the
        // start.
        EXPECT_EQ(0u, container.blockAccessor(&accessor, it));
        StreamHandle* handle = nullptr;
        EXPECT_EQ(0u, block->streamOpenFile(&handle, accessor));
        std::string out;
        std::vector<char> buffer(piece);
        for (;;) {
            // A successful read with a count of 0 marks the end of the contents. Resetting the
            // count each round also ends the loop when a read fails without setting it.
            unsigned int count = 0;
            EXPECT_EQ(0u, block->streamReadFile(buffer.data(), &count, piece, accessor, handle));
            if (count == 0) {
                break;
            }
            EXPECT_LE(count, piece);
            out.append(buffer.data(), count);
        }
        EXPECT_EQ(0u, block->streamCloseFile(handle, accessor));
        return out;
    }

    std::string containerPath() const { return m_Dir / "c.zqf"; }
    std::string src() const { return m_Dir / "src"; }
    std::string out() const { return m_Dir / "out"; }

    TempDir m_Dir;
};

} // namespace

TEST_F(FileBlockTest, ByteExactBlockWithMask)
{
    writeBytes(src() + "/hello", "abc");
    MBDFFileBlock block;
    ASSERT_EQ(0u, block.initialize("SUB", false, src().c_str(), "hello", true, 0, 0x5A, nullptr));
    // 8 fixed bytes plus the 5 letters of the name give 13, which take 16 in the file.
    EXPECT_EQ(13u, block.optionSize());
    EXPECT_EQ(16u, block.optionSize(true));
    EXPECT_EQ("hello", block.fileName());
    EXPECT_EQ(0x5A, block.scrambleMask());
    EXPECT_EQ(0u, block.attribute());

    MBDF container;
    ASSERT_EQ(0u, container.initialize("ProjectFile", "ZQ", 1, kUuid, 16));
    ASSERT_EQ(0u, container.addBlock(block));
    ASSERT_EQ(0u, container.writeFile(containerPath().c_str(), nullptr, nullptr));
    // The first 72 bytes are the top block; then come this block's header, its filled-up option
    // and its 3 data bytes filled up to 4.
    const std::string bytes = readBytes(containerPath()).substr(72, 36 + 16 + 4);

    // The tag is filled with zeros to 12 bytes so that the sub tag starts at a fixed place. The
    // length 15 keeps those zeros in the string.
    std::string expected = header(std::string("#FILE\0\0\0\0\0\0\0SUB", 15), 13, 3);
    // The option starts with the name length, high byte first, then the mask in the clear, since a
    // reader needs it before it can decode the name. The last four bytes are the attribute word.
    expected += std::string("\x00\x05\x00\x5A\x00\x00\x00\x00", 8);
    for (char c : std::string("hello")) {
        expected += static_cast<char>(c ^ 0x5A);
    }
    // Only the name and contents are masked; the filling stays zero and is not 0x5A.
    expected += std::string(3, '\0');
    expected += std::string{static_cast<char>('a' ^ 0x5A), static_cast<char>('b' ^ 0x5A),
                            static_cast<char>('c' ^ 0x5A), '\0'};
    EXPECT_EQ(expected, bytes);
}

TEST_F(FileBlockTest, AttributeWords)
{
    writeBytes(src() + "/f", "x");
    fs::create_directories(src() + "/d");
    MBDFFileBlock block;
    ASSERT_EQ(0u, block.initialize(nullptr, false, src().c_str(), "f", false, 0, 0, nullptr));
    EXPECT_EQ(0x00u, block.attribute());
    ASSERT_EQ(0u, block.initialize(nullptr, false, src().c_str(), "f", false, 1, 0, nullptr));
    // Any level above 0 sets 0x08, which tells a reader to inflate the contents.
    EXPECT_EQ(0x08u, block.attribute());
    FileAccessor::setAttribute((src() + "/f").c_str(), true, false, true);
    ASSERT_EQ(0u, block.initialize(nullptr, false, src().c_str(), "f", false, 0, 0, nullptr));
    // The first and third flags give 1 + 4 = 0x05; the second would add 2.
    EXPECT_EQ(0x05u, block.attribute());

    ASSERT_EQ(0u, block.initialize(nullptr, true, src().c_str(), "d", true, 6, 0x11, nullptr));
    EXPECT_TRUE(block.isDir());
    // 0x80 marks a folder. The range leaves the two lowest flags open but rules out 0x08, so level
    // 6 does not mark a folder as compressed.
    EXPECT_GE(block.attribute(), 0x84u);
    EXPECT_LE(block.attribute(), 0x87u);
    EXPECT_EQ(0u, block.dataSize());

    // The kind asked for must match what is on disk. A file taken as a folder, a folder taken as a
    // file and a missing path all give the same code.
    EXPECT_EQ(0x80000004u, block.initialize(nullptr, true, src().c_str(), "f", false, 0, 0, nullptr));
    EXPECT_FALSE(block.isValid());
    EXPECT_EQ(0x80000004u, block.initialize(nullptr, false, src().c_str(), "d", false, 0, 0, nullptr));
    EXPECT_EQ(0x80000004u, block.initialize(nullptr, false, src().c_str(), "missing", false, 0, 0, nullptr));
    // Level 10 is accepted elsewhere in these tests, so 11 lies just past the upper end.
    EXPECT_EQ(0x80000001u, block.initialize(nullptr, false, src().c_str(), "f", false, 11, 0, nullptr));
    EXPECT_EQ(0x80000001u, block.initialize(nullptr, false, src().c_str(), nullptr, false, 0, 0, nullptr));
    EXPECT_EQ(0x80000000u, block.setData("x", 1));
}

TEST_F(FileBlockTest, MaskZeroStoresThePlainName)
{
    writeBytes(src() + "/plain", "p");
    MBDFFileBlock block;
    ASSERT_EQ(0u, block.initialize(nullptr, false, src().c_str(), "plain", true, 0, 0, nullptr));
    // The name begins after the 8 fixed option bytes, and XOR with 0 leaves it readable.
    EXPECT_EQ(0, std::memcmp(block.option() + 8, "plain", 5));
    EXPECT_EQ(0, std::memcmp(block.data(), "p", 1));
}

TEST_F(FileBlockTest, StoredAndDeflatedContents)
{
    const std::string kilo = makeBytes(1024, 1, true);
    writeBytes(src() + "/kilo", kilo);
    MBDFFileBlock stored;
    ASSERT_EQ(0u, stored.initialize(nullptr, false, src().c_str(), "kilo", true, 0, 0xC3, nullptr));
    ASSERT_EQ(1024u, stored.dataSize());
    for (size_t i = 0; i < 1024; ++i) {
        ASSERT_EQ(static_cast<unsigned char>(kilo[i] ^ 0xC3), stored.data()[i]) << i;
    }

    // The deflated data are one zlib stream of the masked bytes.
    const std::string text = makeBytes(5000, 2, false);
    writeBytes(src() + "/text", text);
    MBDFFileBlock deflated;
    ASSERT_EQ(0u, deflated.initialize(nullptr, false, src().c_str(), "text", true, 10, 0x0F, nullptr));
    EXPECT_TRUE(deflated.isCompressed());
    EXPECT_LT(deflated.dataSize(), 5000u);
    std::string inflated(5000, '\0');
    uLongf length = 5000;
    // The buffer has exactly the expected size, so uncompress fails if the stream holds more, and
    // the length check below catches less.
    ASSERT_EQ(Z_OK, uncompress(reinterpret_cast<Bytef*>(&inflated[0]), &length, deflated.data(), deflated.dataSize()));
    ASSERT_EQ(5000u, length);
    for (size_t i = 0; i < 5000; ++i) {
        ASSERT_EQ(static_cast<char>(text[i] ^ 0x0F), inflated[i]);
    }

    // An empty file keeps its flag but carries no stream.
    writeBytes(src() + "/empty", "");
    MBDFFileBlock empty;
    ASSERT_EQ(0u, empty.initialize(nullptr, false, src().c_str(), "empty", true, 6, 0, nullptr));
    EXPECT_TRUE(empty.isCompressed());
    EXPECT_EQ(0u, empty.dataSize());
    ASSERT_EQ(0u, empty.exportFile(out().c_str()));
    EXPECT_TRUE(fs::exists(out() + "/empty"));
    EXPECT_EQ(0u, fs::file_size(out() + "/empty"));
}

TEST_F(FileBlockTest, AllReadersAgreeAtEveryLevel)
{
    // The noise keeps the stored stream longer than one input piece of the reader.
    const std::string contents = makeBytes(7000, 4, false) + makeBytes(150000, 5, true);
    writeBytes(src() + "/sub/data.bin", contents);
    writeBytes(src() + "/empty.txt", "");
    for (int level : {0, 6, 10}) {
        SCOPED_TRACE(level);
        MBDFFileBlock data;
        MBDFFileBlock empty;
        // The fifth argument is false, so the contents are not cached here but taken from the
        // source file when the container is written.
        ASSERT_EQ(0u, data.initialize(nullptr, false, src().c_str(), "sub/data.bin", false, level, 0xA5, nullptr));
        ASSERT_EQ(0u, empty.initialize(nullptr, false, src().c_str(), "empty.txt", false, level, 0xA5, nullptr));
        MBDF container;
        roundTrip({&data, &empty}, container);
        MBDF::iterator it = container.begin();

        EXPECT_EQ(contents, streamAll(container, it, 1000));
        EXPECT_EQ("", streamAll(container, std::next(it), 7));

        // Removing the folder keeps the output of an earlier level from satisfying the check, and
        // makes the export create the sub folder itself.
        fs::remove_all(out());
        FileAccessor accessor;
        ASSERT_EQ(0u, container.blockAccessor(&accessor, it));
        ASSERT_EQ(0u, container.blockPtr<MBDFFileBlock>(it)->streamExportFile(out().c_str(), accessor));
        EXPECT_EQ(contents, readBytes(out() + "/sub/data.bin"));

        fs::remove_all(out());
        // exportFile works from cached data, which the container was read without, so they must be
        // loaded first.
        ASSERT_EQ(0u, container.cacheBlock(it, nullptr));
        ASSERT_EQ(0u, container.blockPtr<MBDFFileBlock>(it)->exportFile(out().c_str()));
        EXPECT_EQ(contents, readBytes(out() + "/sub/data.bin"));
        // The second export finds the file already there and must replace it with the same
        // contents.
        ASSERT_EQ(0u, container.blockPtr<MBDFFileBlock>(it)->exportFile(out().c_str()));
        EXPECT_EQ(contents, readBytes(out() + "/sub/data.bin"));
    }
}

TEST_F(FileBlockTest, OneBytePiecesAndPartialClose)
{
    const std::string contents = makeBytes(333, 6, false) + makeBytes(100000, 7, true);
    writeBytes(src() + "/a", contents);
    writeBytes(src() + "/b", "second");
    MBDFFileBlock a;
    MBDFFileBlock b;
    ASSERT_EQ(0u, a.initialize(nullptr, false, src().c_str(), "a", false, 6, 0x77, nullptr));
    ASSERT_EQ(0u, b.initialize(nullptr, false, src().c_str(), "b", false, 0, 0, nullptr));
    MBDF container;
    roundTrip({&a, &b}, container);
    EXPECT_EQ(contents, streamAll(container, container.begin(), 1));

    // Closing after part of the contents leaves the accessor on the next block.
    MBDFFileBlock* first = container.blockPtr<MBDFFileBlock>(container.begin());
    FileAccessor accessor;
    ASSERT_EQ(0u, container.blockAccessor(&accessor, container.begin()));
    StreamHandle* handle = nullptr;
    ASSERT_EQ(0u, first->streamOpenFile(&handle, accessor));
    // Opening wants a null handle. The refused call gets a copy, so the handle in use cannot be
    // changed by it.
    StreamHandle* other = handle;
    EXPECT_EQ(0x80000001u, first->streamOpenFile(&other, accessor));
    char piece[10];
    unsigned int count = 0;
    ASSERT_EQ(0u, first->streamReadFile(piece, &count, sizeof(piece), accessor, handle));
    EXPECT_EQ(10u, count);
    EXPECT_EQ(0x80000001u, first->streamReadFile(piece, nullptr, sizeof(piece), accessor, handle));
    // Only 10 bytes were taken, so the close has to skip the rest of the stored stream and its
    // padding. Reading block b straight from the accessor proves that it did.
    ASSERT_EQ(0u, first->streamCloseFile(handle, accessor));
    EXPECT_EQ(container.offset(std::next(container.begin())), accessor.tell());
    MBDFFileBlock next;
    ASSERT_EQ(0u, next.readFromFile(accessor, true));
    EXPECT_EQ("b", next.fileName());

    MBDFFileBlock dirBlock;
    fs::create_directories(src() + "/dir");
    ASSERT_EQ(0u, dirBlock.initialize(nullptr, true, src().c_str(), "dir", false, 0, 0, nullptr));
    StreamHandle* none = nullptr;
    // The handle is null as required, so this code stems from the block being a folder, which has
    // no contents to stream.
    EXPECT_EQ(0x80000004u, dirBlock.streamOpenFile(&none, accessor));
}

TEST_F(FileBlockTest, SourceThatChangedBeforeTheWrite)
{
    writeBytes(src() + "/grow", "short");
    MBDFFileBlock block;
    ASSERT_EQ(0u, block.initialize(nullptr, false, src().c_str(), "grow", false, 0, 0x01, nullptr));
    // Without caching, this size is only what the file had at that moment. Writing has to take the
    // size anew, or the header would state 5 for 4099 stored bytes.
    EXPECT_EQ(5u, block.dataSize());
    const std::string grown = makeBytes(4099, 9, true);
    writeBytes(src() + "/grow", grown);
    MBDF container;
    roundTrip({&block}, container);
    EXPECT_EQ(4099u, container.block(container.begin()).dataSize());
    EXPECT_EQ(grown, streamAll(container, container.begin(), 512));
}

TEST_F(FileBlockTest, BlocksAboveTheReadLimit)
{
    const std::string big = makeBytes(0xA00000 + 10, 7, true);
    writeBytes(src() + "/big", big);
    MBDFFileBlock block;
    ASSERT_EQ(0u, block.initialize(nullptr, false, src().c_str(), "big", false, 0, 0x42, nullptr));
    MBDF container;
    roundTrip({&block}, container);
    // Streaming holds one piece at a time and is not bound by the limit of 0xA00000 bytes. Caching
    // the same block, or reading the container with data, is refused because the contents are 10
    // bytes over.
    EXPECT_EQ(big, streamAll(container, container.begin(), 65536));
    EXPECT_EQ(0x80000003u, container.cacheBlock(container.begin(), nullptr));
    MBDF withData;
    EXPECT_EQ(0x80000003u, withData.readFile(containerPath().c_str(), true, nullptr, nullptr, false));
}

TEST_F(FileBlockTest, HostileNamesWriteNothing)
{
    std::vector<std::string> list{"/abs/evil", "../evil", "a/../../evil", "..", "a/..", "..\\evil", "",
                                  "ctl\nname", "del\x7f"};
    // The length is given so that the text after the zero stays part of the name.
    list.push_back(std::string("nul\0name", 8));
    for (const std::string& name : list) {
        SCOPED_TRACE(name);
        for (bool dir : {false, true}) {
            // Each name is tried as a file and as a folder, where 0x84 carries the folder flag and
            // there is no payload.
            const std::string image = fileBlockImage(name, 0x21, dir ? 0x84u : 0u, dir ? "" : "payload");
            MBDFFileBlock block;
            unsigned int used = 0;
            // Parsing accepts the image; the name is judged only when something is to be exported.
            ASSERT_EQ(0u, block.initialize(image.data(), static_cast<unsigned int>(image.size()), used));
            EXPECT_EQ(0x80000003u, block.exportFile(out().c_str()));

            writeBytes(containerPath(), image);
            FileAccessor accessor;
            ASSERT_EQ(0u, accessor.open(containerPath().c_str(), FileAccessor::OPEN_READONLY));
            EXPECT_EQ(0x80000003u, block.streamExportFile(out().c_str(), accessor));
        }
    }
    EXPECT_FALSE(fs::exists(out()));
    // This is where "../evil" would end up when joined to the output folder.
    EXPECT_FALSE(fs::exists(m_Dir / "evil"));
    EXPECT_FALSE(fs::exists("/abs"));

    // Relative to the current folder: nothing may be created by a refused path.
    EXPECT_EQ(0x80000003u, MBDFFileBlock::createSubDirectories("mbdf_never/../x/y"));
    // The whole path must be checked before the first folder is made, or "mbdf_never" would remain
    // although the call was refused.
    EXPECT_FALSE(fs::exists("mbdf_never"));
    // Two dots count only when they form a whole path component, so a name that merely contains
    // them is accepted.
    EXPECT_TRUE(MBDFFileBlock::isSafeRelativeName("a..b/c"));
    EXPECT_TRUE(MBDFFileBlock::isSafeRelativeName("./a"));
}

TEST_F(FileBlockTest, CorruptStoredDataIsRefused)
{
    const std::string text = makeBytes(20000, 8, false);
    writeBytes(src() + "/t", text);
    MBDFFileBlock good;
    ASSERT_EQ(0u, good.initialize(nullptr, false, src().c_str(), "t", true, 6, 0, nullptr));
    // The mask is 0, so these bytes are the bare zlib stream that the cases below damage.
    const std::string stored(reinterpret_cast<const char*>(good.data()), good.dataSize());

    struct Case {
        const char* what;
        std::string stored;
    };
    std::string flipped = stored;
    flipped[stored.size() / 2] ^= 0x55;
    const Case cases[] = {
        {"truncated stream", stored.substr(0, stored.size() / 2)},
        {"flipped byte", flipped},
        {"not a stream", makeBytes(100, 1, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 0x08 makes the readers inflate the data. The end block gives the file more bytes after a
        // short stream, which must not be taken as its continuation.
        const std::string image = fileBlockImage("t", 0, 0x08, c.stored) + endBlockImage();
        MBDFFileBlock block;
        unsigned int used = 0;
        ASSERT_EQ(0u, block.initialize(image.data(), static_cast<unsigned int>(image.size()), used));
        EXPECT_EQ(0x80000003u, block.exportFile(out().c_str()));
        EXPECT_FALSE(fs::exists(out() + "/t"));

        writeBytes(containerPath(), image);
        FileAccessor accessor;
        ASSERT_EQ(0u, accessor.open(containerPath().c_str(), FileAccessor::OPEN_READONLY));
        // A block that was never initialized will do, since streamExportFile reads the header from
        // the accessor itself.
        MBDFFileBlock streamed;
        EXPECT_EQ(0x80000003u, streamed.streamExportFile(out().c_str(), accessor));
        EXPECT_FALSE(fs::exists(out() + "/t"));

        // The export has moved the accessor, and streaming must start at the block's header again.
        ASSERT_EQ(0u, accessor.seek(FileAccessor::ORIGIN_START, 0));
        StreamHandle* handle = nullptr;
        ASSERT_EQ(0u, block.streamOpenFile(&handle, accessor));
        std::vector<char> buffer(4096);
        unsigned int rc = 0;
        unsigned int count = 0;
        // Pieces ahead of the damage may still come out without error, so only the code that ends
        // the loop counts. The handle has to be closed after a failure too, and that close
        // succeeds.
        do {
            rc = block.streamReadFile(buffer.data(), &count, 4096, accessor, handle);
        } while (rc == 0 && count > 0);
        EXPECT_EQ(0x80000003u, rc);
        EXPECT_EQ(0u, block.streamCloseFile(handle, accessor));
    }

    // A name length that runs past the option reads as no name.
    std::string image = fileBlockImage("abc", 0, 0, "x");
    // Offset 36 is the first option byte, the high half of the name length: 3 becomes 0x7F03, or
    // 32515, far beyond the option. The block still parses, but with an empty name it cannot be
    // exported.
    image[36] = 0x7F;
    MBDFFileBlock bad;
    unsigned int used = 0;
    ASSERT_EQ(0u, bad.initialize(image.data(), static_cast<unsigned int>(image.size()), used));
    EXPECT_EQ("", bad.fileName());
    EXPECT_EQ(0x80000003u, bad.exportFile(out().c_str()));
}

}  // namespace test_MBDFFileBlock

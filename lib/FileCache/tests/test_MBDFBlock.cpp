/*
 * Pins down the byte layout of container blocks and the conditions under which they are refused.
 * Images built by hand, or bytes written by a block and read back, are checked against exact
 * sizes, contents and return codes. A block is a 36-byte header followed by an option and data,
 * each filled up with zeros to a multiple of 4, while the header states the unfilled lengths.
 * Later tests cover parsing from memory, which copies share storage, the factory registry and the
 * null block.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "FileCache/FileAccessor.h"
#include "FileCache/MBDF.h"
#include "FileCache/MBDFFileBlock.h"
#include "MBDFTestUtil.h"

namespace test_MBDFBlock {

using namespace FILECACHE;
using namespace mbdftest;

namespace {

// Reads one block of `cls` from a file holding `bytes`.
unsigned int readBlock(const TempDir& dir, const std::string& bytes, MBDFAbstractBlock& block, bool withData)
{
    const std::string path = dir / "block.bin";
    writeBytes(path, bytes);
    FileAccessor file;
    // An open failure gets a code that no test here expects, so it cannot pass for a success or
    // for the refusal under test.
    if (file.open(path.c_str(), FileAccessor::OPEN_READONLY) != 0) {
        return 0xFFFFFFFFu;
    }
    return block.readFromFile(file, withData);
}

std::string writeBlock(const TempDir& dir, MBDFAbstractBlock& block, unsigned int& rc)
{
    const std::string path = dir / "out.bin";
    FileAccessor file;
    file.open(path.c_str(), FileAccessor::OPEN_CREATE);
    rc = block.writeToFile(file);
    // The file must be closed before it is read back, or bytes still buffered in the stream could
    // be missing.
    file.close();
    return readBytes(path);
}

} // namespace

TEST(MBDFBlock, OptionIsPaddedWithZeros)
{
    TempDir dir;
    MBDFAbstractBlock block;
    ASSERT_EQ(0u, block.setBlockTag("ABC"));
    ASSERT_EQ(0u, block.setOption("\x01\x02\x03\x04\x05", 5));
    // 36 header bytes plus the 5-byte option rounded up to 8 make 44; the header below still
    // states 5.
    EXPECT_EQ(44u, block.size());
    unsigned int rc = 1;
    const std::string bytes = writeBlock(dir, block, rc);
    ASSERT_EQ(0u, rc);
    ASSERT_EQ(44u, bytes.size());
    EXPECT_EQ(header("ABC", 5, 0), bytes.substr(0, 36));
    // The explicit length keeps the zeros, at which a plain literal would otherwise end.
    EXPECT_EQ(std::string("\x01\x02\x03\x04\x05\0\0\0", 8), bytes.substr(36));
}

TEST(MBDFBlock, SizeLimitAppliesToWhatIsRead)
{
    TempDir dir;
    // A block whose option is exactly at the limit and whose data is one byte.
    std::string bytes = header("BIG", 0xA00000, 1);
    // One data byte still takes 4 bytes in the file, so the image is complete and only the limit
    // can cause a refusal.
    bytes.resize(36 + 0xA00000 + 4, 'o');
    MBDFAbstractBlock withoutData;
    // The 36 header bytes do not count towards the limit, and neither do data that are skipped.
    // With data wanted, the same file is over by one byte and refused.
    EXPECT_EQ(0u, readBlock(dir, bytes, withoutData, false));
    EXPECT_EQ(0xA00000u, withoutData.optionSize());
    EXPECT_FALSE(withoutData.isDataCached());
    MBDFAbstractBlock withData;
    EXPECT_EQ(0x80000003u, readBlock(dir, bytes, withData, true));
}

TEST(MBDFBlock, CorruptHeadersAreRefused)
{
    TempDir dir;
    struct Case {
        const char* what;
        std::string bytes;
        bool withData;
    };
    // Both lengths in the wrapping case round up to 0 in 32-bit arithmetic, which would make the
    // block look 36 bytes long and fit its 100-byte file. The 64 data bytes declared against 60
    // present must be refused even though the data are not asked for.
    const Case cases[] = {
        {"first tag byte zero", header("", 0, 0), true},
        {"short header", std::string("#FILE", 5), false},
        {"option beyond the file", header("X", 8, 0) + "1234", false},
        {"data beyond the file, not read", header("X", 0, 64) + std::string(60, 'd'), false},
        {"sizes that would wrap", header("X", 0xFFFFFFFFu, 0xFFFFFFFDu) + std::string(64, 'z'), false},
        {"data over the limit", header("X", 0, 0xA00001u), true},
    };
    for (const Case& c : cases) {
        MBDFAbstractBlock block;
        EXPECT_EQ(0x80000003u, readBlock(dir, c.bytes, block, c.withData)) << c.what;
    }
    MBDFEndBlock end;
    // An end block may carry no option, so this otherwise complete block is refused.
    EXPECT_EQ(0x80000003u, readBlock(dir, header("#END", 4, 0) + "abcd", end, true));
    MBDFTopBlock top;
    // A top block needs a 36-byte option. The header states 35 while the file holds all 36 bytes,
    // so the stated length alone causes the refusal.
    std::string shortTop = header("#JOLVAR MBDFScene", 35, 0) + std::string(36, 'n');
    EXPECT_EQ(0x80000003u, readBlock(dir, shortTop, top, true));

    FileAccessor closed;
    MBDFAbstractBlock block;
    // An accessor that was never opened gives a different code from the one for bad contents.
    EXPECT_EQ(0x80000004u, block.readFromFile(closed, true));
}

TEST(MBDFBlock, TagsOptionsAndData)
{
    MBDFAbstractBlock generic;
    EXPECT_EQ(0x80000002u, generic.setData("x", 1));
    EXPECT_EQ(0u, generic.dataSize());
    EXPECT_EQ(nullptr, generic.data());
    ASSERT_EQ(0u, generic.setBlockTag("GENERIC"));
    // The generic block uses all 24 tag bytes for the tag, which leaves no field for a sub tag,
    // not even a null one.
    EXPECT_EQ(0x80000001u, generic.setBlockSubTag("sub"));
    EXPECT_EQ(0x80000001u, generic.setBlockSubTag(nullptr));
    ASSERT_EQ(0u, generic.setOption("0123456789", 10));
    EXPECT_EQ(12u, generic.optionSize(true));
    // A null pointer removes the option whatever length comes with it.
    ASSERT_EQ(0u, generic.setOption(nullptr, 10));
    EXPECT_EQ(0u, generic.optionSize());
    EXPECT_EQ(nullptr, generic.option());

    MBDFEndBlock end;
    ASSERT_EQ(0u, end.initialize());
    EXPECT_TRUE(end.isValid());
    EXPECT_EQ(0x80000001u, end.setBlockSubTag("x"));
    end.setOption("x", 1);
    EXPECT_FALSE(end.isValid());

    MBDFFileBlock file;
    ASSERT_EQ(0u, file.setBlockTag("#FILE"));
    ASSERT_EQ(0u, file.setBlockSubTag("Sub"));
    EXPECT_EQ("#FILE", file.blockTag());
    EXPECT_EQ("Sub", file.blockSubTag());
    // The same header read with the generic 24-byte tag width.
    MBDFAbstractBlock asGeneric;
    unsigned int used = 0;
    // The header alone is a full image here, since neither option nor data were set. The generic
    // tag ends at the first zero, so the sub tag further on does not show.
    ASSERT_EQ(0u, asGeneric.initialize(file.fixedHeader(), 36, used));
    EXPECT_EQ("#FILE", asGeneric.blockTag());
    EXPECT_EQ("", asGeneric.blockSubTag());
}

TEST(MBDFBlock, TopBlockFields)
{
    MBDFTopBlock top;
    const unsigned char uuid[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // The uuid must be present and 1 to 16 bytes long; after a refusal the getters answer empty
    // values.
    EXPECT_EQ(0x80000001u, top.initialize("Scene", "ZQ", 1, nullptr, 16));
    EXPECT_EQ(0x80000001u, top.initialize("Scene", "ZQ", 1, uuid, 0));
    EXPECT_EQ(0x80000001u, top.initialize("Scene", "ZQ", 1, uuid, 17));
    EXPECT_EQ("", top.productName());
    EXPECT_EQ(0u, top.productVersion());
    EXPECT_EQ(nullptr, top.uuid());

    ASSERT_EQ(0u, top.initialize("ProjectFile", "ABCDEFGHIJKLMNOPQRS", 0x01020304u, uuid, 4));
    EXPECT_TRUE(top.isValid());
    EXPECT_EQ("ProjectFile", top.fileType());
    // The 19 letters given are cut to the 16 that the name field holds, and below, a 4-byte uuid
    // is filled up with zeros to 16.
    EXPECT_EQ("ABCDEFGHIJKLMNOP", top.productName());
    EXPECT_EQ(0x01020304u, top.productVersion());
    EXPECT_EQ(0, std::memcmp(top.uuid(), "\x01\x02\x03\x04\0\0\0\0\0\0\0\0\0\0\0\0", 16));
    EXPECT_EQ(72u, top.size());
}

TEST(MBDFBlock, MemoryImage)
{
    const std::string image = header("IMG", 3, 5) + padded("opt") + padded("dataX") + "trailing";
    MBDFAbstractBlock block;
    unsigned int used = 99;
    ASSERT_EQ(0u, block.initialize(image.data(), static_cast<unsigned int>(image.size()), used));
    // The trailing text is not counted: 36 + 4 + 8 = 48, so a caller can go on to the next block
    // from there.
    EXPECT_EQ(36u + 4u + 8u, used);
    EXPECT_EQ(0, std::memcmp(block.data(), "dataX", 5));
    EXPECT_EQ(0x80000001u, block.initialize(nullptr, 10, used));
    EXPECT_EQ(0u, used);
    EXPECT_EQ(0x80000003u, block.initialize(image.data(), 35, used));
    // All 5 data bytes lie within these 47 bytes, but the last byte of their padding is cut off,
    // and that is enough for a refusal. The block also loses the valid state it had from the first
    // call.
    EXPECT_EQ(0x80000003u, block.initialize(image.data(), 36 + 4 + 7, used));
    EXPECT_FALSE(block.isValid());
}

TEST(MBDFBlock, CopiesNeverShareWhatBothFree)
{
    MBDFAbstractBlock original;
    original.setBlockTag("ORIG");
    original.setOption("option", 6);
    const std::string image = header("ORIG", 0, 4) + "data";
    unsigned int used = 0;
    ASSERT_EQ(0u, original.initialize(image.data(), static_cast<unsigned int>(image.size()), used));

    MBDFAbstractBlock deep(original);
    EXPECT_NE(original.data(), deep.data());
    {
        auto* shallow = new MBDFAbstractBlock();
        ASSERT_EQ(0u, shallow->initialize(original, false));
        EXPECT_EQ(original.data(), shallow->data());
        delete shallow;  // must not free what the original still uses
    }
    EXPECT_EQ(0, std::memcmp(original.data(), "data", 4));

    // A shallow file block copy edited in place leaves the original alone.
    const std::string fileImage = fileBlockImage("name", 0, 0, "abc");
    MBDFFileBlock file;
    ASSERT_EQ(0u, file.initialize(fileImage.data(), static_cast<unsigned int>(fileImage.size()), used));
    MBDFFileBlock shallowFile;
    ASSERT_EQ(0u, shallowFile.initialize(file, false));
    // The copy shares its option with the source until this change, so it must take one of its own
    // first. The three flags give 1 + 2 + 4 = 0x07 there and leave 0 in the source.
    ASSERT_EQ(0u, shallowFile.setAttribute(true, true, true));
    EXPECT_EQ(0x07u, shallowFile.attribute());
    EXPECT_EQ(0u, file.attribute());
    file.clear();
    EXPECT_EQ("name", shallowFile.fileName());
}

namespace {
class CountingFactory : public IMBDFBlockFactory {
public:
    MBDFAbstractBlock* create() override { return new MBDFAbstractBlock(); }
};
} // namespace

TEST(MBDFBlock, RegistryAndNullBlock)
{
    // Static, so that the pointers given to the registry stay valid after this test returns.
    static CountingFactory first;
    static CountingFactory second;
    EXPECT_EQ(0x80000000u, MBDF::addFactory(nullptr, &first));
    EXPECT_EQ(0u, MBDF::addFactory("#TESTREG", &first));
    // A second factory for a tag already taken is answered with success, not as an error.
    EXPECT_EQ(0u, MBDF::addFactory("#TESTREG", &second));
    EXPECT_EQ(0u, MBDFFileBlock::useThisBlock());
    EXPECT_EQ(0u, MBDFFileBlock::useThisBlock());

    MBDFNullBlock& null = MBDFNullBlock::getInstance();
    EXPECT_TRUE(null.isNull());
    EXPECT_FALSE(null.isValid());
    FileAccessor closed;
    // The null block answers success without touching the accessor, where an ordinary block would
    // answer 0x80000004 for a closed one. Its setData likewise succeeds and stores nothing.
    EXPECT_EQ(0u, null.readFromFile(closed, true));
    EXPECT_EQ(0u, null.writeToFile(closed));
    EXPECT_EQ(0u, null.setData("x", 1));
    EXPECT_EQ(0u, null.dataSize());
    EXPECT_EQ(&null, &MBDFNullBlock::getInstance());
}

}  // namespace test_MBDFBlock

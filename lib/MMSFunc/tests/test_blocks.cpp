/*
 * Checks the two kinds of container block that carry field data and filter data. A block is filled
 * from a live field, a field cache or a filter, and its bytes are compared with what the source
 * exports. Further cases look at the raw header with its fixed-size tags and at what makes a block
 * valid. At the end, blocks of both kinds go through a container file and must come back in their
 * own type, in order and with their contents.
 */
#include "MMSFuncTestSupport.h"

#include "FileCache/MBDF.h"
#include "MMSFunc/mmsf_AbstractFilter.h"
#include "MMSFunc/mmsf_FieldCache.h"
#include "MMSFunc/mmsf_MBDFMMSFieldBlock.h"
#include "MMSFunc/mmsf_MBDFMMSFilterBlock.h"

using namespace mmsftest;
using FILECACHE::MBDF;
using MMSFUNC::MBDFMMSFieldBlock;
using MMSFUNC::MBDFMMSFilterBlock;

namespace {

// The field is deleted before the block is returned, so the block must own its copy of the data.
// EXPECT is used because an ASSERT cannot stand in a function that returns a value.
MBDFMMSFieldBlock blockWithTag(const char* subTag)
{
    MBDFMMSFieldBlock block;
    MMS::IField* field = makeField(mixDescriptor(), "Mixing");
    EXPECT_NE(field, nullptr);
    EXPECT_EQ(block.initialize(subTag, field, nullptr), 0u);
    delete field;
    return block;
}

} // namespace

TEST(FieldBlock, SubTagIsCutToTwelveBytes)
{
    const struct {
        const char* tag;
        const char* expected;
        // Tells whether the twelve bytes still have room for a closing zero. A name of eleven
        // characters has one, a name of twelve fills them completely.
        bool terminated;
    } cases[] = {
        {"SceneStatus", "SceneStatus", true},
        {"TwelveChars!", "TwelveChars!", false},
        {"ThirteenChars", "ThirteenChar", false},
    };
    for (const auto& c : cases) {
        const MBDFMMSFieldBlock block = blockWithTag(c.tag);
        EXPECT_TRUE(block.isValid()) << c.tag;
        EXPECT_EQ(block.blockTag(), "#MMS FIELD");
        EXPECT_EQ(block.fieldTag(), c.expected);
        const unsigned char* header = block.fixedHeader();
        // The header begins with the block tag in twelve bytes, so the ten characters are followed
        // by two zeros. The sub tag takes the next twelve.
        EXPECT_EQ(std::memcmp(header, "#MMS FIELD\0\0", 12), 0);
        // Byte 23 is the last one of the sub tag. For twelve or more characters it holds a letter
        // or sign, so a reader of the raw header must not rely on a terminating zero.
        EXPECT_EQ(header[12 + 11] == 0, c.terminated) << c.tag;
    }
}

TEST(FieldBlock, HoldsTheWholeRootExport)
{
    MMS::IField* field = makeField(mixDescriptor(), "Mixing");
    ASSERT_NE(field, nullptr);
    // Moves Version off its default of 7, so the comparison covers live contents and not just the
    // defaults.
    ASSERT_EQ(set(field, "Version", JVariant(42u)), 0x100u);
    MBDFMMSFieldBlock fromField;
    ASSERT_EQ(fromField.initialize("Mixing", field, nullptr), 0u);
    const std::vector<unsigned char> exported = exportRoot(field);
    ASSERT_EQ(fromField.dataSize(), exported.size());
    EXPECT_EQ(std::memcmp(fromField.data(), exported.data(), exported.size()), 0);
    EXPECT_EQ(fromField.optionSize(), 0u);

    MMSFUNC::FieldCache cache;
    MBDFMMSFieldBlock fromCache;
    // An empty cache has nothing to export: the block answers with an error and stays invalid, and
    // can still be initialized once the cache is filled.
    EXPECT_EQ(fromCache.initialize("Mixing", cache), 0x80000001u);
    EXPECT_FALSE(fromCache.isValid());
    ASSERT_EQ(cache.storeFromField(field, nullptr), 0u);
    ASSERT_EQ(fromCache.initialize("Mixing", cache), 0u);
    ASSERT_EQ(fromCache.dataSize(), cache.exportDataSize());
    EXPECT_EQ(std::memcmp(fromCache.data(), cache.exportData(), cache.exportDataSize()), 0);

    // A missing field and an unknown root name give the same error code.
    EXPECT_EQ(fromField.initialize("Mixing", nullptr, nullptr), 0x80000001u);
    EXPECT_EQ(fromField.initialize("Mixing", field, "NoSuchRoot"), 0x80000001u);
    delete field;
}

TEST(FieldBlock, ValidityNeedsTheExactTagAndData)
{
    MBDFMMSFieldBlock block;
    EXPECT_FALSE(block.isValid());
    ASSERT_EQ(block.setBlockTag("#MMS FIELD"), 0u);
    EXPECT_FALSE(block.isValid()) << "no data";
    const unsigned char byte = 1;
    ASSERT_EQ(block.setData(&byte, 1), 0u);
    EXPECT_TRUE(block.isValid());
    // Eleven characters fit into the tag, so the setter accepts them. Validity compares the whole
    // tag, however, and a mere common beginning is not enough.
    ASSERT_EQ(block.setBlockTag("#MMS FIELDX"), 0u);
    EXPECT_FALSE(block.isValid());
}

TEST(Blocks, RegisteredKindsComeBackTypedFromAFile)
{
    // Registering a kind a second time is harmless and also answers 0.
    EXPECT_EQ(MBDFMMSFieldBlock::useThisBlock(), 0u);
    EXPECT_EQ(MBDFMMSFieldBlock::useThisBlock(), 0u);
    EXPECT_EQ(MBDFMMSFilterBlock::useThisBlock(), 0u);

    MMS::IField* field = makeField(mixDescriptor(), "Mixing");
    ASSERT_NE(field, nullptr);
    TestCollection collection;
    collection.add(field, "Mixing", "Mixing", 1);
    MMSFUNC::AbstractFilter filter;
    ASSERT_EQ(filter.initialize(&collection, 0, true), 0u);

    MBDFMMSFieldBlock first;
    MBDFMMSFieldBlock second;
    MBDFMMSFilterBlock filterBlock;
    ASSERT_EQ(first.initialize("First", field, nullptr), 0u);
    ASSERT_EQ(second.initialize("Second", field, nullptr), 0u);
    ASSERT_EQ(filterBlock.initialize("Mixing", filter), 0u);
    EXPECT_EQ(filterBlock.blockTag(), "#MMS FILTER");
    EXPECT_EQ(filterBlock.fieldTag(), "Mixing");
    ASSERT_EQ(filterBlock.dataSize(), filter.filterSize());
    EXPECT_EQ(std::memcmp(filterBlock.data(), filter.filter(), filter.filterSize()), 0);
    MBDFMMSFilterBlock empty;
    // The null filter has no data of its own to store, so no block can be made from it.
    EXPECT_EQ(empty.initialize("Mixing", MMSFUNC::NullFilter::getInstance()), 0x80000001u);

    MBDF container;
    const unsigned char uuid[16] = {1};
    ASSERT_EQ(container.initialize("Scene", "ZQ", 0, uuid, 16), 0u);
    // Second goes in first, and First is then inserted at index 0 in front of it. The file must
    // therefore hold First, Second and the filter block, in the order of the final positions and
    // not of the calls.
    ASSERT_EQ(container.addBlock<MBDFMMSFieldBlock>(MBDF::BLOCKINDEX_TAIL, second), 0u);
    ASSERT_EQ(container.addBlock<MBDFMMSFieldBlock>(0, first), 0u);
    ASSERT_EQ(container.addBlock<MBDFMMSFilterBlock>(MBDF::BLOCKINDEX_TAIL, filterBlock), 0u);

    TempDir dir;
    const std::string path = dir.file("scene.zqs");
    ASSERT_EQ(container.writeFile(path.c_str(), nullptr, nullptr), 0u);

    MBDF read;
    ASSERT_EQ(read.readFile(path.c_str(), true, nullptr, nullptr, true), 0u);
    ASSERT_EQ(read.blockNum(), 3u);
    // Asks for each block by its own type, which gives null if the reader did not create that
    // kind.
    MBDFMMSFieldBlock* b0 = read.blockPtr<MBDFMMSFieldBlock>(read.blockIt(0));
    MBDFMMSFieldBlock* b1 = read.blockPtr<MBDFMMSFieldBlock>(read.blockIt(1));
    MBDFMMSFilterBlock* b2 = read.blockPtr<MBDFMMSFilterBlock>(read.blockIt(2));
    ASSERT_NE(b0, nullptr);
    ASSERT_NE(b1, nullptr);
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(b0->fieldTag(), "First");
    EXPECT_EQ(b1->fieldTag(), "Second");
    EXPECT_EQ(b2->fieldTag(), "Mixing");
    // The search by sub tag leads to the very object held by the container, not to a copy.
    EXPECT_EQ(read.findPtr<MBDFMMSFieldBlock>("Second"), b1);
    ASSERT_EQ(b2->dataSize(), filter.filterSize());
    EXPECT_EQ(std::memcmp(b2->data(), filter.filter(), filter.filterSize()), 0);
}

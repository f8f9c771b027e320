// Collections: export of tag blocks and values, import of same and other
// layouts, filters, checkers, malformed data and defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "CollTestTree.h"
#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/ISetChecker.h"

using namespace MMS;
using colltest::TestTree;

namespace {

// Handed from exportOf to importInto. The values begin at data + tagBytes, so a test that changes
// the bytes has to keep both counts in step with them.
struct Exported {
    unsigned int result = 0;
    unsigned int tagBytes = 0;
    unsigned int valueBytes = 0;
    std::vector<unsigned char> data;  // tags then values
};

// An empty node list exports from the top. With all set to 1 the export covers the whole array of
// the addressed collection, with 0 just the addressed element. A byteOrder of 0 keeps the order of
// the host.
Exported exportOf(TestTree& tree, std::vector<unsigned int> nodes, std::vector<unsigned int> channels,
                  unsigned char all, unsigned char byteOrder = 0, unsigned char clearDirty = 0, unsigned int task = 7)
{
    Exported out;
    out.data.assign(4096, 0);
    const T_FAST_ADDRESS address(nodes.data(), channels.data(), static_cast<unsigned int>(nodes.size()));
    out.result = tree.top()->exportData(out.data.data(), &out.tagBytes, &out.valueBytes, nullptr,
                                        static_cast<unsigned int>(out.data.size()), &address, 0, all, clearDirty, 0,
                                        byteOrder, tree.values.data(), tree.dirty(task), 0, tree.importSearcher(task),
                                        tree.importFlags(task), 0, tree.setTags.data(), tree.tags.data());
    // Cuts the buffer to the reported sizes, so that a header can be put in front and the whole
    // length checked.
    out.data.resize(out.tagBytes + out.valueBytes);
    return out;
}

// A sameLayout of 1 selects the import for data laid out like the target, 0 the one that matches
// members by their tags. A valueBytes other than 0xFFFFFFFF replaces the true size, which lets a
// test claim shorter data without changing the bytes.
unsigned int importInto(TestTree& tree, const Exported& data, std::vector<unsigned int> nodes,
                        std::vector<unsigned int> channels, unsigned char sameLayout = 0,
                        const unsigned char* filter = nullptr, const ISetChecker* checker = nullptr,
                        unsigned int valueBytes = 0xFFFFFFFFu)
{
    DirtyFlagHolder holder(tree.tasks(), 0, 1, 0);
    const T_FAST_ADDRESS address(nodes.data(), channels.data(), static_cast<unsigned int>(nodes.size()));
    // The fixed 5 is the set tag that the import leaves behind;
    // OneElementExportAndImportIntoAnotherElement reads it back from setTags.
    return tree.top()->importData(sameLayout, &address, 0, 5, data.data.data(), data.tagBytes,
                                  data.data.data() + data.tagBytes,
                                  valueBytes == 0xFFFFFFFFu ? data.valueBytes : valueBytes, checker,
                                  tree.values.data(), filter, &holder, 0, 0, tree.setTags.data(), tree.tags.data());
}

// The worked example: Top { A uint8[2], B bit[3], C int16, K[2] { F float } }.
void buildWorkedExample(TestTree& tree)
{
    // In the value area A takes bytes 0 and 1, B the bits of byte 2, C bytes 3 and 4, and F starts
    // at 5 and 9, 13 bytes in all. The tags take 48 + 3 * 32 for the top and 48 + 32 for K, which
    // gives 224.
    tree.addPrm({}, "A", MMS_TYPE_UINT8, 2);
    tree.addPrm({}, "B", MMS_TYPE_BIT, 3);
    tree.addPrm({}, "C", MMS_TYPE_INT16, 1);
    tree.addColl({}, "K", 2);
    tree.addPrm({3}, "F", MMS_TYPE_FLOAT, 1);
    tree.build();
    tree.subscribe(7);
    tree.set(JVariant(1u), {0}, {0});
    tree.set(JVariant(2u), {0}, {1});
    tree.set(JVariant(1u), {1}, {0});
    tree.set(JVariant(1u), {1}, {2});
    // 0x1234, 1.5f and -2.0f all read differently with their bytes reversed, so a missing swap
    // cannot go unnoticed.
    tree.set(JVariant(0x1234), {2}, {0});
    tree.set(JVariant(1.5f), {3, 0}, {0, 0});
    tree.set(JVariant(-2.0f), {3, 0}, {1, 0});
    // Removes the marks left by the calls above, so that later flag checks see just what the test
    // itself does.
    tree.tasks()->resetDirtyFlag(7);
}

TEST(CollExport, WorkedExampleInBothByteOrders)
{
    TestTree tree;
    buildWorkedExample(tree);
    ASSERT_EQ(tree.tagTotal, 224u);
    ASSERT_EQ(tree.valueTotal, 13u);
    unsigned int size = 0;
    const T_FAST_ADDRESS top;
    ASSERT_EQ(tree.top()->getExportDataSize(&size, &top, 0, 1), 0u);
    EXPECT_EQ(size, 237u);

    const Exported host = exportOf(tree, {}, {}, 1, 0);
    ASSERT_EQ(host.result, 0u);
    ASSERT_EQ(host.tagBytes, 224u);
    ASSERT_EQ(host.valueBytes, 13u);
    // A full export in host order carries the root's own tag block byte for byte.
    EXPECT_EQ(std::memcmp(host.data.data(), tree.tags.data(), 224), 0);
    const unsigned char* v = host.data.data() + 224;
    EXPECT_EQ(v[0], 1u);
    EXPECT_EQ(v[1], 2u);
    EXPECT_EQ(v[2], 0x05u);  // bits 0 and 2
    EXPECT_EQ(std::memcmp(v + 3, tree.values.data() + 3, 10), 0);
    // The tag of B follows the top's 48 bytes and the 32 of A. Its element size is 0 because a bit
    // takes less than a byte.
    const T_PARAMETER_TAG* b = CollectionTagInfo::getParameterTag(host.data.data(), 80);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, MMS_CLASS_UNSIGNED);
    EXPECT_EQ(b->elementSize, 0u);
    EXPECT_EQ(b->arraySize, 3u);

    // Picks the order opposite to the host's, so the swap is tested on either kind of machine.
    const unsigned char foreign = CommonFunction::isBigEndian() ? 1 : 2;
    const Exported other = exportOf(tree, {}, {}, 1, foreign);
    ASSERT_EQ(other.result, 0u);
    const unsigned char* w = other.data.data() + 224;
    // Only C and the two F values change their byte order.
    EXPECT_EQ(std::memcmp(w, v, 3), 0);
    for (unsigned int at : {3u, 5u, 9u}) {
        const unsigned int width = (at == 3) ? 2 : 4;
        for (unsigned int i = 0; i < width; ++i) {
            // The bytes are mirrored within one value: w[5] must equal v[8], and w[8] must equal
            // v[5].
            EXPECT_EQ(w[at + i], v[at + width - 1 - i]) << at;
        }
    }

    // With the export header in front: 88 + 224 + 13 bytes, identity equal
    // to the root's only in the host's order.
    CollectionTagInfo info;
    ASSERT_EQ(info.restore(tree.wrapper(), tree.tags.data(), tree.tagTotal), 0u);
    char rootId[36];
    info.getUuid(rootId);
    for (unsigned char option : {static_cast<unsigned char>(0), foreign}) {
        const Exported& body = (option == 0) ? host : other;
        // getExportTagInfo writes the header into the front of the same buffer, so 88 bytes are
        // kept free and the exported body goes behind them.
        std::vector<unsigned char> whole(88, 0);
        whole.insert(whole.end(), body.data.begin(), body.data.end());
        ASSERT_EQ(info.getExportTagInfo(whole.data(), 224, 13, option), 0u);
        EXPECT_EQ(whole.size(), 325u);
        const T_EXPORT_TAG* header = reinterpret_cast<const T_EXPORT_TAG*>(whole.data());
        const bool sameId = std::memcmp(header->uuid, rootId, 36) == 0;
        EXPECT_EQ(sameId, option == 0);
    }
    info.destroy(tree.wrapper());
}

TEST(CollExport, ForeignOrderExportImportsBackThroughTheTagPath)
{
    TestTree source;
    buildWorkedExample(source);
    const unsigned char foreign = CommonFunction::isBigEndian() ? 1 : 2;
    const Exported body = exportOf(source, {}, {}, 1, foreign);
    CollectionTagInfo info;
    ASSERT_EQ(info.restore(source.wrapper(), source.tags.data(), source.tagTotal), 0u);
    std::vector<unsigned char> whole(88, 0);
    whole.insert(whole.end(), body.data.begin(), body.data.end());
    ASSERT_EQ(info.getExportTagInfo(whole.data(), body.tagBytes, body.valueBytes, foreign), 0u);

    // Starts as true, so the false expected below must come from readImportData, which finds that
    // the identity differs from the root's.
    bool same = true;
    unsigned char* tags = nullptr;
    unsigned char* values = nullptr;
    unsigned int tagSize = 0, valueSize = 0;
    unsigned char flag = 0;
    ASSERT_EQ(info.readImportData(&same, &tags, &tagSize, &values, &valueSize, &flag, whole.data(),
                                  static_cast<unsigned int>(whole.size())),
              0u);
    EXPECT_FALSE(same);
    // The conversion changes the bytes in place and has to come before the import, which takes no
    // byte order and reads the tags as host numbers.
    ASSERT_EQ(CollectionTagInfo::endianCnvOfImportData(tags, tagSize, values, valueSize, flag), 0u);
    info.destroy(source.wrapper());

    TestTree target;
    target.addPrm({}, "A", MMS_TYPE_UINT8, 2);
    target.addPrm({}, "B", MMS_TYPE_BIT, 3);
    target.addPrm({}, "C", MMS_TYPE_INT16, 1);
    target.addColl({}, "K", 2);
    target.addPrm({3}, "F", MMS_TYPE_FLOAT, 1);
    target.build();
    target.subscribe(7);
    Exported data;
    data.tagBytes = tagSize;
    data.valueBytes = valueSize;
    // Copies tags and values as one run. This relies on the value block standing directly behind
    // the tag block.
    data.data.assign(tags, tags + tagSize + valueSize);
    EXPECT_EQ(importInto(target, data, {}, {}), 0x100u);
    EXPECT_EQ(target.values, source.values);
    EXPECT_TRUE(target.isDirty(7, 0));
    EXPECT_TRUE(CommonFunction::isDirty(target.importFlags(7), 0));
}

// Source and target have the same shape; the source gets its values in SetUp while the target
// keeps zeros. In the value area A is at 0, B at 1 to 3, and K[e] starts at 4 + 4e with two bytes
// for C and one for each E, 16 bytes in all.
class CollImport : public ::testing::Test {
protected:
    // Top { A uint8, B uint8[3], K[3] { C int16, M[2] { E uint8 } } }
    static void shape(TestTree& tree)
    {
        tree.addPrm({}, "A", MMS_TYPE_UINT8);
        tree.addPrm({}, "B", MMS_TYPE_UINT8, 3);
        tree.addColl({}, "K", 3);
        tree.addPrm({2}, "C", MMS_TYPE_INT16);
        tree.addColl({2}, "M", 2);
        tree.addPrm({2, 1}, "E", MMS_TYPE_UINT8);
        tree.build();
        tree.subscribe(7);
    }
    void SetUp() override
    {
        shape(source);
        shape(target);
        for (unsigned int k = 0; k < 3; ++k) {
            // The values name their place: K[1].C is 101 and K[2].M[1].E is 10 * 2 + 1 = 21, so a
            // copy into the wrong element shows.
            source.set(JVariant(static_cast<int>(100 + k)), {2, 0}, {k, 0});
            for (unsigned int m = 0; m < 2; ++m) {
                source.set(JVariant(10 * k + m), {2, 1, 0}, {k, m, 0});
            }
        }
        source.set(JVariant(9u), {0}, {0});
        source.set(JVariant(4u), {1}, {1});
    }
    TestTree source;
    TestTree target;
};

TEST_F(CollImport, SameDataChangesNothing)
{
    const Exported all = exportOf(source, {}, {}, 1);
    EXPECT_EQ(importInto(target, all, {}, {}, 1), 0x100u);
    EXPECT_EQ(target.values, source.values);
    // The first import left dirty and import marks. Both areas have to be emptied, or the checks
    // at the end would see those.
    target.tasks()->resetDirtyFlag(7);
    std::memset(target.importFlags(7), 0, target.tasks()->getImportFlagMemSize());
    // Equal values must count as no change whichever way of importing is used, so both calls
    // return 0 instead of 0x100.
    EXPECT_EQ(importInto(target, all, {}, {}, 1), 0u);
    EXPECT_EQ(importInto(target, all, {}, {}, 0), 0u);
    EXPECT_EQ(target.dirtyCount(7), 0u);
    EXPECT_FALSE(CommonFunction::isDirty(target.importFlags(7), 0));
}

TEST_F(CollImport, OneElementExportAndImportIntoAnotherElement)
{
    // With all at 0 the tag is adapted to the single element: array size 1 and value offset 0,
    // where K's own tag has 3 and 4.
    const Exported one = exportOf(source, {2}, {1}, 0);
    ASSERT_EQ(one.result, 0u);
    const T_COLLECTION_TAG* first = CollectionTagInfo::getCollectionTag(one.data.data(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->arraySize, 1u);
    EXPECT_EQ(first->valueOffset, 0u);
    EXPECT_EQ(one.valueBytes, 4u);  // C (2) + M[2] (1 each)

    // Element 1 of the source into element 2 of the target.
    EXPECT_EQ(importInto(target, one, {2}, {2}), 0x100u);
    JVariant value;
    target.get(&value, {2, 0}, {2, 0});
    EXPECT_EQ(value.toInt32(), 101);
    target.get(&value, {2, 1, 0}, {2, 1, 0});
    EXPECT_EQ(value.toUInt32(), 11u);
    target.get(&value, {2, 0}, {1, 0});
    // K[1] is where the data came from, but the address given to the import decides where it goes,
    // so this element keeps its 0.
    EXPECT_EQ(value.toInt32(), 0);
    // The addressed element carries the import flag, the path above the searcher bit.
    EXPECT_TRUE(CommonFunction::isDirty(target.importFlags(7), 1 + 2 * 3));
    EXPECT_TRUE(CommonFunction::isDirty(target.importSearcher(7), 0));
    // setTags is laid out like the dirty bits. The top, A and the three channels of B take 0 to 4;
    // K[e] starts at 5 and takes six entries, for itself, C and two pairs of M and E.
    EXPECT_EQ(target.setTags[5 + 2 * 6], 5u);
}

TEST_F(CollImport, MoreElementsThanRemainImportsOnlyTheRest)
{
    const Exported all = exportOf(source, {2}, {0}, 1);  // all three elements of K
    // Element 0 of the export lands in element 1 and element 1 in element 2. The third, whose C is
    // 102, has no place left and is dropped without an error.
    EXPECT_EQ(importInto(target, all, {2}, {1}), 0x100u);
    JVariant value;
    target.get(&value, {2, 0}, {0, 0});
    EXPECT_EQ(value.toInt32(), 0);
    target.get(&value, {2, 0}, {1, 0});
    EXPECT_EQ(value.toInt32(), 100);
    target.get(&value, {2, 0}, {2, 0});
    EXPECT_EQ(value.toInt32(), 101);
}

TEST_F(CollImport, OtherShapeMatchesByName)
{
    // Target: K's children in another order, an extra child, C as int8 with maximum 50.
    TestTree other;
    // A parent path holds at the moment of adding. K is 1 while its children go in and becomes 2
    // once B is added; in the same way M moves from 0 to 1 when C is added.
    other.addColl({}, "X", 1);
    other.addPrm({0}, "Q", MMS_TYPE_UINT8);
    other.addColl({}, "K", 3);
    other.addColl({1}, "M", 2);
    other.addPrm({1, 0}, "E", MMS_TYPE_UINT8);
    const JVariant max(50);
    colltest::PrmShape small;
    small.type = MMS_TYPE_INT8;
    small.maximum = &max;
    other.addPrm({1}, "C", small);
    other.addPrm({}, "B", MMS_TYPE_UINT8, 3);
    other.build();
    other.subscribe(7);

    const Exported all = exportOf(source, {}, {}, 1);
    // The result joins 0x100 for the change and 0x200 for the clipping. The source's A has no
    // partner in this tree and is passed over without an error.
    EXPECT_EQ(importInto(other, all, {}, {}), 0x300u);  // changed, and C clipped
    JVariant value;
    // Node indices in the target: B 0, X 1, K 2; in K: C 0, M 1.
    other.get(&value, {0}, {1});
    EXPECT_EQ(value.toUInt32(), 4u);
    other.get(&value, {2, 0}, {2, 0});  // C converted and clipped into its range
    // The source holds 102 here, which the conversion to int8 would keep; the maximum is what
    // brings it down to 50.
    EXPECT_EQ(value.toInt32(), 50);
    other.get(&value, {2, 1, 0}, {2, 1, 0});
    EXPECT_EQ(value.toUInt32(), 21u);
    other.get(&value, {1, 0}, {0, 0});
    EXPECT_EQ(value.toUInt32(), 0u);
}

TEST_F(CollImport, FilterAndCheckerProtectValues)
{
    const Exported all = exportOf(source, {}, {}, 1);
    // The filter is indexed by value offset, one byte for each value byte. B starts at 1, so B[1]
    // is byte 2.
    std::vector<unsigned char> filter(target.valueTotal, 0);
    const unsigned int bOffset = target.top()->getPrmItem(1)->getParamMemAddr().offset;
    filter[bOffset + 1] = 0xFF;  // protects B[1]
    EXPECT_EQ(importInto(target, all, {}, {}, 1, filter.data()), 0x100u);
    JVariant value;
    target.get(&value, {1}, {1});
    EXPECT_EQ(value.toUInt32(), 0u);
    target.get(&value, {0}, {0});
    EXPECT_EQ(value.toUInt32(), 9u);

    struct Refuse : ISetChecker {
        // True stands for refusal: with it the import stores nothing and reports no change.
        bool check(unsigned char, unsigned char) const override { return true; }
    } refuse;
    TestTree fresh;
    shape(fresh);
    EXPECT_EQ(importInto(fresh, all, {}, {}, 0, nullptr, &refuse), 0u);
    EXPECT_EQ(fresh.dirtyCount(7), 0u);
    EXPECT_EQ(std::count(fresh.values.begin(), fresh.values.end(), 0), static_cast<long>(fresh.values.size()));
}

TEST_F(CollImport, MalformedDataIsRefusedAndChangesNothing)
{
    Exported all = exportOf(source, {}, {}, 1);
    const std::vector<unsigned char> before = target.values;
    // Values shorter than the tags say.
    EXPECT_EQ(importInto(target, all, {}, {}, 0, nullptr, nullptr, all.valueBytes - 1), 0x80000002u);
    EXPECT_EQ(importInto(target, all, {}, {}, 1, nullptr, nullptr, all.valueBytes - 1), 0x80000002u);
    // A parameter tag whose length byte is 0, and a child block longer than its parent.
    Exported zero = all;
    // The tag of A starts at 48, directly behind the top's. A length of 0 would keep a walk over
    // the tags from moving on.
    zero.data[48 + 2] = 0;
    EXPECT_EQ(importInto(target, zero, {}, {}), 0x80000002u);
    Exported nested = all;
    T_COLLECTION_TAG* top = CollectionTagInfo::getCollectionTag(nested.data.data(), 0);
    // The top now claims 208 bytes of child tags, while K and M with their parameters fill 160.
    top->childSize += 48;
    EXPECT_EQ(importInto(target, nested, {}, {}), 0x80000002u);
    EXPECT_EQ(target.values, before);
    EXPECT_EQ(target.dirtyCount(7), 0u);
}

TEST_F(CollImport, ExportWithClearDirtyClearsSummaryBitsAbove)
{
    // K[1].C and A dirty in the source; export K[1] with clear-dirty.
    source.tasks()->resetDirtyFlag(7);
    // After both calls four bits are set: top, A, K[1] and K[1].C. The export of K[1] may clear
    // the last two.
    source.set(JVariant(55), {2, 0}, {1, 0});
    source.set(JVariant(3u), {0}, {0});
    const Exported one = exportOf(source, {2}, {1}, 0, 0, 1);
    EXPECT_EQ(one.result, 0x100u);
    // K[1]'s bits are gone; the top's summary stays for A.
    EXPECT_EQ(source.dirtyCount(7), 2u);
    JVariant value;
    // Reading A with clear for task 7 removes its bit, and with nothing else marked below it the
    // top's summary bit goes too.
    source.get(&value, {0}, {0}, 1, 7);
    EXPECT_EQ(source.dirtyCount(7), 0u);
}

TEST(CollDefaults, HolderMarksOnlyChangedElements)
{
    TestTree tree;
    const JVariant def(7u);
    colltest::PrmShape shape;
    shape.def = &def;
    tree.addPrm({}, "A", shape);
    tree.addColl({}, "K", 3);
    tree.addPrm({1}, "C", shape);
    tree.build(true);
    tree.subscribe(7);
    JVariant value;
    tree.get(&value, {1, 0}, {2, 0});
    EXPECT_EQ(value.toUInt32(), 7u);  // element 0 copied into every element

    tree.set(JVariant(1u), {1, 0}, {1, 0});
    // Drops the marks of the set above, so the count below shows just what setDefaultPrms marks.
    tree.tasks()->resetDirtyFlag(7);
    DirtyFlagHolder holder(tree.tasks(), 0, 1, 0);
    // A and the C of K[0] and K[2] already hold 7, so writing the default there is no change.
    // K[1].C goes from 1 back to 7 and causes the 0x100.
    const unsigned int result = tree.top()->setDefaultPrms(tree.values.data(), tree.pool(), 0, 3, &holder, 0,
                                                           tree.setTags.data(), tree.tags.data());
    EXPECT_EQ(result, 0x100u);
    // Dirty bits: top 0, A 1, K[e] at 2 + 2e, C at +1: only K[1] and its C change.
    EXPECT_EQ(tree.dirtyCount(7), 3u);
    EXPECT_TRUE(tree.isDirty(7, 5));
    EXPECT_TRUE(tree.isDirty(7, 4));
    EXPECT_TRUE(tree.isDirty(7, 0));
    tree.get(&value, {1, 0}, {1, 0});
    EXPECT_EQ(value.toUInt32(), 7u);

    TestTree partial;
    partial.addPrm({}, "NoDefault", MMS_TYPE_UINT8);
    partial.build();
    // A parameter without a default value makes the call return an error code.
    EXPECT_EQ(partial.top()->setDefaultPrms(partial.values.data(), partial.pool(), 0), 0x80000005u);
}

}  // namespace

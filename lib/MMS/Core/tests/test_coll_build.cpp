// Collections: construction, building the tree, node item lists and the
// layout of a root's areas.
#include <gtest/gtest.h>

#include <string>

#include "CollTestTree.h"
#include "MMS/Core/ISharedMemory.h"

using namespace MMS;
using colltest::TestTree;

namespace {

struct NameCase {
    std::string name;
    unsigned int arraySize;
    unsigned int expected;
};

TEST(CollBuild, ConstructorChecksNameAndArraySize)
{
    // Accepted are names of 1 to 23 characters and arrays of 1 to 65535 elements; the rows sit on
    // both sides of these limits.
    const NameCase cases[] = {
        {"A", 1, 0},
        {std::string(23, 'n'), 65535, 0},
        {std::string(24, 'n'), 1, 0x80000001u},
        {"", 1, 0x80000001u},
        {"A", 0, 0x80000001u},
        {"A", 65536, 0x80000001u},
    };
    for (const NameCase& c : cases) {
        // Primed with a value that no row expects, so the constructor has to write its result on
        // success too.
        unsigned int result = 0x1234;
        Collection coll(&result, c.name.c_str(), c.arraySize);
        EXPECT_EQ(result, c.expected) << c.name.size() << " " << c.arraySize;
    }
}

// Provider that can be told to refuse further blocks.
class FailingMemory : public ISharedMemory {
public:
    // The refusal applies to allocate alone. Blocks can still be released while failing is set,
    // and the list test clears its list in that state.
    void* allocate(unsigned int size) override { return failing ? nullptr : mmsMalloc(size); }
    void release(void* block) override { mmsFree(block); }
    bool failing = false;
};

TEST(CollBuild, NodeItemListKeepsDistancesAndSurvivesFailedGrowth)
{
    FailingMemory memory;
    SharedMemWrapper wrapper(&memory);
    NodeItemList list;
    int nodes[3] = {0, 0, 0};
    EXPECT_EQ(list.get(0), nullptr);
    EXPECT_EQ(list.append(nullptr, &nodes[0]), 0x80000001u);
    EXPECT_EQ(list.append(&wrapper, nullptr), 0x80000002u);
    ASSERT_EQ(list.append(&wrapper, &nodes[0]), 0u);
    ASSERT_EQ(list.append(&wrapper, &nodes[1]), 0u);
    memory.failing = true;
    // A failed append must leave the old entries usable: the count stays 2, both stored pointers
    // still come back, and position 2 reads as null.
    EXPECT_EQ(list.append(&wrapper, &nodes[2]), 0x80000003u);
    EXPECT_EQ(list.getNum(), 2u);
    EXPECT_EQ(list.get(0), &nodes[0]);
    EXPECT_EQ(list.get(1), &nodes[1]);
    EXPECT_EQ(list.get(2), nullptr);

    EXPECT_EQ(list.clear(&wrapper), 0u);
    EXPECT_EQ(list.getNum(), 0u);
    EXPECT_EQ(list.get(0), nullptr);
}

TEST(CollBuild, ChildNumberingAndAddFailures)
{
    // Parameters are numbered before collections, whatever the order of adding. K gets 1 as the
    // second child and moves to 2 when B takes 1, so a path through K that was stored earlier
    // would then name B.
    TestTree tree;
    EXPECT_EQ(tree.addPrm({}, "A", MMS_TYPE_UINT8), 0u);
    EXPECT_EQ(tree.addColl({}, "K", 2), 1u);
    // A parameter added after a collection moves the collection to P + C - 1.
    EXPECT_EQ(tree.addPrm({}, "B", MMS_TYPE_UINT8), 1u);
    unsigned int kind = 9, position = 9;
    // Child 2 resolves to collection position 0, because positions count within one kind.
    ASSERT_EQ(tree.top()->searchedChildNode(&kind, &position, 2u), 0u);
    EXPECT_EQ(kind, Collection::kKindCollection);
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(tree.top()->searchedChildNode(&kind, &position, 3u), 0x80000006u);

    unsigned int result = 0;
    unsigned int index = 0;
    // A collection may not take the name of a parameter beside it.
    Collection* clash = new (std::nothrow) Collection(&result, "A", 1);
    EXPECT_EQ(tree.top()->addCollection(&index, tree.wrapper(), clash, nullptr, 0), 0x80000009u);
    // A refused add leaves the object with the caller, so it has to be released here.
    clash->release();

    // Parent path errors: naming a parameter, or beyond the children.
    const unsigned int toParam[] = {0};
    const unsigned int beyond[] = {7};
    const T_FAST_ADDRESS atParam(toParam, nullptr, 1);
    const T_FAST_ADDRESS atBeyond(beyond, nullptr, 1);
    // The same child is offered three times. None of the calls takes it over, so one release at
    // the end is enough.
    Collection* child = new (std::nothrow) Collection(&result, "X", 1);
    EXPECT_EQ(tree.top()->addCollection(&index, tree.wrapper(), child, &atParam, 0), 0x80000006u);
    EXPECT_EQ(tree.top()->addCollection(&index, tree.wrapper(), child, &atBeyond, 0), 0x80000006u);
    EXPECT_EQ(tree.top()->addCollection(nullptr, tree.wrapper(), child, nullptr, 0), 0x80000002u);
    child->release();

    EXPECT_EQ(tree.top()->delCollection(nullptr, 0), 0x8000000Au);
    EXPECT_EQ(tree.top()->delPrm(nullptr, 0), 0x8000000Au);
}

TEST(CollBuild, FiveLevelsDeepTakesNoChildren)
{
    TestTree tree;
    std::vector<unsigned int> path;
    // Each collection goes below the one before and is the first child there, so path grows to
    // five zeros.
    for (int level = 0; level < 5; ++level) {
        const std::string name = "L" + std::to_string(level);
        path.push_back(tree.addColl(path, name.c_str(), 1));
    }
    EXPECT_EQ(tree.top()->getDepth(), 6u);
    unsigned int result = 0;
    unsigned int index = 0;
    Parameter* prm = new (std::nothrow)
        Parameter(&result, "P", 1, MMS_TYPE_UINT8, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    const T_FAST_ADDRESS deepest(path.data(), nullptr, 5);
    // The parent path itself is valid with its five levels, and getDepth counts six with the top.
    // The refusal comes because a parameter below it would need a sixth entry in the address.
    EXPECT_EQ(tree.top()->addPrm(&index, tree.wrapper(), prm, &deepest, 0), 0x80000008u);
    prm->release();
}

TEST(CollBuild, LayoutOfTheExampleTree)
{
    TestTree tree;
    colltest::buildExampleTree(tree);
    // A takes 1 byte, B two channels of 2 bytes, and C 4 bytes in each of K's three elements: 1 +
    // 4 + 12 = 17.
    EXPECT_EQ(tree.valueTotal, 17u);
    // One bit each for the top, A, B[0] and B[1], then two for each element of K, its own and that
    // of C: 4 + 3 * 2 = 10.
    EXPECT_EQ(tree.dirtyTotal, 10u);
    EXPECT_EQ(tree.importTotal, 4u);
    EXPECT_EQ(tree.serNumTotal, 6u);
    // A collection tag takes 48 bytes and a parameter tag 32, and K is described once however many
    // elements it has: 2 * 48 + 3 * 32 = 192.
    EXPECT_EQ(tree.tagTotal, 192u);
    EXPECT_EQ(tree.scalarTotal, 5u);
    EXPECT_EQ(tree.top()->getDepth(), 2u);

    // getCollItem counts collections alone, so K is 0 here although its node index is 2.
    const Collection* k = tree.top()->getCollItem(0);
    ASSERT_NE(k, nullptr);
    struct Record {
        const T_ADDR_INFO& info;
        unsigned int offset;
        // For values this is the distance from one element of K to the next, so K[2] starts at 5 +
        // 2 * 4 = 13. Tags and scalar numbers ignore elements; there it is the size of K's own
        // part, 48 + 32 bytes and 2 nodes.
        unsigned int stride;
    } records[] = {
        {k->getParamMemAddr(), 5, 4},     {k->getDirtyFlagMemAddr(), 4, 2}, {k->getImportFlagMemAddr(), 1, 1},
        {k->getSerNumMemAddr(), 3, 1},    {k->getTagInfoMemAddr(), 112, 80}, {k->getScalarInfoMemAddr(), 3, 2},
        {k->getCollNodeMemAddr(), 1, 1},
    };
    for (const Record& r : records) {
        EXPECT_EQ(r.info.offset, r.offset);
        EXPECT_EQ(r.info.stride, r.stride);
    }
    EXPECT_EQ(tree.plugins.size(), 2u);

    // Tag block: COL Top, PR A, PR B, COL K (value offset 5, 4 per element, 3 elements), PR C.
    const T_COLLECTION_TAG* top = CollectionTagInfo::getCollectionTag(tree.tags.data(), 0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->prmTagSize, 64u);
    EXPECT_EQ(top->childSize, 80u);
    EXPECT_EQ(top->valueSize, 17u);
    ASSERT_NE(CollectionTagInfo::getParameterTag(tree.tags.data(), 48), nullptr);
    const T_COLLECTION_TAG* kTag = CollectionTagInfo::getCollectionTag(tree.tags.data(), 112);
    ASSERT_NE(kTag, nullptr);
    EXPECT_STREQ(kTag->name, "K");
    EXPECT_EQ(kTag->valueOffset, 5u);
    EXPECT_EQ(kTag->valueSize, 4u);
    EXPECT_EQ(kTag->arraySize, 3u);
    EXPECT_EQ(kTag->prmTagSize, 32u);
    EXPECT_EQ(kTag->childSize, 0u);
}

TEST(CollBuild, BitParametersSharePackedBytes)
{
    TestTree tree;
    tree.addPrm({}, "X", MMS_TYPE_BIT, 3);
    tree.addPrm({}, "Y", MMS_TYPE_BIT, 3);
    tree.addPrm({}, "Z", MMS_TYPE_BIT, 3);
    tree.addPrm({}, "U", MMS_TYPE_UINT8, 1);
    tree.build();
    // The nine bits of X, Y and Z round up to 2 bytes together. If each parameter began on its own
    // byte, U would start at 3.
    EXPECT_EQ(tree.top()->getPrmItem(3)->getParamMemAddr().offset, 2u);
    EXPECT_EQ(tree.valueTotal, 3u);

    // An empty collection: 0 value bytes, 1 dirty bit, 1 import bit, a 48-byte tag, one node.
    TestTree empty;
    empty.build();
    EXPECT_EQ(empty.valueTotal, 0u);
    EXPECT_EQ(empty.dirtyTotal, 1u);
    EXPECT_EQ(empty.importTotal, 1u);
    EXPECT_EQ(empty.serNumTotal, 0u);
    EXPECT_EQ(empty.tagTotal, 48u);
    EXPECT_EQ(empty.scalarTotal, 1u);
}

TEST(CollBuild, OrdinalsArePreOrderPositions)
{
    TestTree tree;
    const unsigned int a = tree.addColl({}, "A", 2);   // ordinal 1
    tree.addColl({a}, "A1", 1);                         // ordinal 2
    tree.addColl({a}, "A2", 1);                         // ordinal 3
    const unsigned int b = tree.addColl({}, "B", 1);   // ordinal 4
    tree.addColl({b}, "B1", 1);                         // ordinal 5 (relative 1)
    tree.build();
    EXPECT_EQ(tree.plugins.size(), 6u);
    const Collection* colA = tree.top()->getCollItem(0);
    const Collection* colB = tree.top()->getCollItem(1);
    // Elements are not counted, so A[2] adds a single ordinal. The offset is relative to the
    // parent collection: A2 reads 2 below A, which gives 1 + 2 = 3, and B1 reads 1 below B, which
    // gives 4 + 1 = 5.
    EXPECT_EQ(colA->getCollNodeMemAddr().offset, 1u);
    EXPECT_EQ(colA->getCollItem(1)->getCollNodeMemAddr().offset, 2u);
    EXPECT_EQ(colB->getCollNodeMemAddr().offset, 4u);
    EXPECT_EQ(colB->getCollItem(0)->getCollNodeMemAddr().offset, 1u);
}

TEST(CollBuild, LayoutRefusesTotalsBeyond32Bits)
{
    TestTree tree;
    const unsigned int outer = tree.addColl({}, "O", 65535);
    const unsigned int inner = tree.addColl({outer}, "I", 65535);
    // 65535 * 65535 elements make 4294836225, which still fits in 32 bits. The 8 bytes of S in
    // each of them push the value total over, so a check of the element count alone would not
    // catch this.
    tree.addPrm({outer, inner}, "S", MMS_TYPE_UINT32, 2);
    unsigned int v, d, i, s, t, n;
    EXPECT_EQ(tree.top()->setMemAddrInfo(&v, &d, &i, &s, &t, &n, 0, 0, 0, 0, 0, 0), 0x80000002u);
}

}  // namespace

// Collections: dirty and import flags, change tests and the three searches.
#include <gtest/gtest.h>

#include <vector>

#include "CollTestTree.h"

using namespace MMS;
using colltest::TestTree;

namespace {

// Top: A (uint8), B (uint16 x2), K[3] { C (int32), M[2] { E (uint8) } }.
class CollDirty : public ::testing::Test {
protected:
    // At each level the parameters go in before the collection, so no node moves and K stays 2 and
    // M stays 1. In the dirty area the top has bit 0, A 1, B 2 and 3; K[e] starts at 4 + 6e,
    // followed by C and then by M[j] and its E in turn.
    void SetUp() override
    {
        tree.addPrm({}, "A", MMS_TYPE_UINT8);
        tree.addPrm({}, "B", MMS_TYPE_UINT16, 2);
        tree.addColl({}, "K", 3);
        tree.addPrm({2}, "C", MMS_TYPE_INT32);
        tree.addColl({2}, "M", 2);
        tree.addPrm({2, 1}, "E", MMS_TYPE_UINT8);
        tree.build();
        tree.subscribe(7);
    }

    struct Found {
        unsigned int result;
        std::vector<unsigned int> nodes;
        std::vector<unsigned int> channels;
    };

    // Runs one search step. Empty lists make the start address the top. The clear argument decides
    // whether the flags of the find are removed, and so whether the same start would return it
    // again.
    Found next(std::vector<unsigned int> startNodes, std::vector<unsigned int> startChannels, unsigned char clear)
    {
        Found found;
        unsigned int nodes[5] = {0};
        unsigned int channels[5] = {0};
        unsigned int depth = 0;
        const T_FAST_ADDRESS start(startNodes.data(), startChannels.data(),
                                   static_cast<unsigned int>(startNodes.size()));
        found.result = tree.top()->getChangedPrmAddr(nodes, channels, &depth, 5, &start, 0, clear, tree.dirty(7), 0);
        // Bit 0x8000 marks a find, and 0x100 joins it when flags were cleared, hence the 0x8100 in
        // the tests. Without a find the lists stay empty.
        if ((found.result & 0x8000u) != 0) {
            found.nodes.assign(nodes, nodes + depth);
            found.channels.assign(channels, channels + depth);
        }
        return found;
    }

    TestTree tree;
};

TEST_F(CollDirty, IsChangedOnTheTopClearsTheWholeArea)
{
    const T_FAST_ADDRESS top;
    unsigned char changed = 9;
    // Asking for a clear where nothing is set reports 0, not 0x100.
    EXPECT_EQ(tree.top()->isChanged(&changed, &top, 0, 1, tree.dirty(7), 0), 0u);
    EXPECT_EQ(changed, 0u);
    tree.set(JVariant(1), {2, 1, 0}, {2, 1, 0});
    tree.set(JVariant(1), {0}, {0});
    const unsigned int kc[] = {2, 0};
    const unsigned int ch[] = {2, 0};
    const T_FAST_ADDRESS c(kc, ch, 2);
    // K[2] is marked because of the E below it, but C has a bit of its own and reads as unchanged.
    EXPECT_EQ(tree.top()->isChanged(&changed, &c, 0, 0, tree.dirty(7), 0), 0u);
    EXPECT_EQ(changed, 0u);
    EXPECT_EQ(tree.top()->isChanged(&changed, &top, 0, 1, tree.dirty(7), 0), 0x100u);
    EXPECT_EQ(changed, 1u);
    EXPECT_EQ(tree.dirtyCount(7), 0u);
}

TEST_F(CollDirty, SearchFindsEachChangeOnceInTreeOrder)
{
    // The changes are made in another order than the one expected below, since the search follows
    // the tree and not the time of the change.
    tree.set(JVariant(1), {2, 1, 0}, {2, 1, 0});  // K[2].M[1].E
    tree.set(JVariant(1), {1}, {1});              // B[1]
    tree.set(JVariant(1), {1}, {0});              // B[0]
    tree.set(JVariant(1), {2, 0}, {0, 0});        // K[0].C

    const std::vector<Found> expected = {
        {0x8100u, {1}, {0}}, {0x8100u, {1}, {1}}, {0x8100u, {2, 0}, {0, 0}}, {0x8100u, {2, 1, 0}, {2, 1, 0}}};
    for (const Found& want : expected) {
        EXPECT_TRUE(tree.isDirty(7, 0));  // the top's summary stays until the last
        const Found got = next({}, {}, 1);
        EXPECT_EQ(got.result, want.result);
        EXPECT_EQ(got.nodes, want.nodes);
        EXPECT_EQ(got.channels, want.channels);
    }
    // With the fourth find the summary bits of M[1], K[2] and the top must have gone too, though
    // no call addressed them.
    EXPECT_EQ(next({}, {}, 1).result, 0u);
    EXPECT_EQ(tree.dirtyCount(7), 0u);
}

TEST_F(CollDirty, StartAddressIsExclusiveAtTheParameterInclusiveAbove)
{
    tree.set(JVariant(1), {1}, {0});
    tree.set(JVariant(1), {1}, {1});
    tree.set(JVariant(1), {2, 0}, {1, 0});
    // Without clearing, handing back the last find continues after it.
    Found got = next({1}, {0}, 0);
    EXPECT_EQ(got.nodes, (std::vector<unsigned int>{1}));
    EXPECT_EQ(got.channels, (std::vector<unsigned int>{1}));
    // The start B[1] was the last channel of B, so the search goes on into K. K[0] holds no
    // change, which makes K[1].C the next find.
    got = next({1}, {1}, 0);
    EXPECT_EQ(got.nodes, (std::vector<unsigned int>{2, 0}));
    EXPECT_EQ(got.channels, (std::vector<unsigned int>{1, 0}));
    // A start at K[2] does not see the change in K[1].
    EXPECT_EQ(next({2}, {2}, 0).result, 0u);
    // Searching without clearing leaves the five bits in place: top, B[0], B[1], K[1] and K[1].C.
    EXPECT_EQ(tree.dirtyCount(7), 5u);
}

TEST_F(CollDirty, ChangedChannelsOfOneParameter)
{
    tree.set(JVariant(1), {2, 0}, {0, 0});
    tree.set(JVariant(1), {2, 0}, {2, 0});
    const unsigned int nodes[] = {2, 0};
    unsigned int channels[5] = {0};
    unsigned int depth = 0;
    // Without channels the search begins at the first element, so K[0] can be found. With channels
    // {0, 0} that element counts as already seen and K[2] follows.
    const T_FAST_ADDRESS fromStart(nodes, nullptr, 2);
    ASSERT_EQ(tree.top()->getChangedPrmCh(channels, &depth, 5, &fromStart, 0, 0, tree.dirty(7), 0), 0x8000u);
    EXPECT_EQ(depth, 2u);
    EXPECT_EQ(channels[0], 0u);
    const unsigned int after[] = {0, 0};
    const T_FAST_ADDRESS fromFirst(nodes, after, 2);
    ASSERT_EQ(tree.top()->getChangedPrmCh(channels, &depth, 5, &fromFirst, 0, 1, tree.dirty(7), 0), 0x8100u);
    EXPECT_EQ(channels[0], 2u);
    const unsigned int kOnly[] = {2};
    const T_FAST_ADDRESS atCollection(kOnly, nullptr, 1);
    // The address has to end at a parameter, and node 2 is the collection K.
    EXPECT_EQ(tree.top()->getChangedPrmCh(channels, &depth, 5, &atCollection, 0, 0, tree.dirty(7), 0), 0x80000006u);
}

TEST_F(CollDirty, ImportedCollectionFoundBeforeItsChildren)
{
    // Import bits: top 0, K[e] at 1 + 3e, K[e].M[j] at 2 + 3e + j.
    unsigned char* flags = tree.importFlags(7);
    unsigned char* searcher = tree.importSearcher(7);
    ASSERT_NE(flags, nullptr);
    // K[1] is bit 1 + 3 * 1 = 4 and K[1].M[1] is 2 + 3 * 1 + 1 = 6. The flags mark the imported
    // collections themselves, the searcher bits mark the collections above them. M[1] has no
    // import below it and so gets no searcher bit.
    CommonFunction::dirtyFlagController(flags, 4, true);      // K[1]
    CommonFunction::dirtyFlagController(flags, 6, true);      // K[1].M[1]
    CommonFunction::dirtyFlagController(searcher, 0, true);   // top
    CommonFunction::dirtyFlagController(searcher, 4, true);   // K[1]

    const std::vector<std::vector<unsigned int>> order = {{2}, {2, 1}};
    const std::vector<std::vector<unsigned int>> channels = {{1}, {1, 1}};
    // Both rounds start at the top. The first one uses up the import bit of K[1], but its searcher
    // bit must survive until M[1] below it has been found.
    for (size_t i = 0; i < order.size(); ++i) {
        unsigned int nodes[5] = {0};
        unsigned int ch[5] = {0};
        unsigned int depth = 0;
        const T_FAST_ADDRESS start;
        ASSERT_EQ(tree.top()->getImportedCollectionAddr(nodes, ch, &depth, 5, &start, 0, 1, searcher, flags, 0),
                  0x8100u);
        EXPECT_EQ(std::vector<unsigned int>(nodes, nodes + depth), order[i]);
        EXPECT_EQ(std::vector<unsigned int>(ch, ch + depth), channels[i]);
    }
    unsigned int nodes[5], ch[5], depth = 0;
    // A null start is taken as the top, and the result 0 shows that both imports are used up.
    EXPECT_EQ(tree.top()->getImportedCollectionAddr(nodes, ch, &depth, 5, nullptr, 0, 1, searcher, flags, 0), 0u);
    EXPECT_FALSE(CommonFunction::isDirty(searcher, 0));
    EXPECT_FALSE(CommonFunction::isDirty(searcher, 4));

    const unsigned int toParam[] = {0};
    const unsigned int zero[] = {0};
    const T_FAST_ADDRESS atA(toParam, zero, 1);
    unsigned char imported = 0;
    // Import flags belong to collections, so an address that names a parameter is refused.
    EXPECT_EQ(tree.top()->isImported(&imported, &atA, 0, 0, searcher, flags, 0), 0x80000006u);
}

}  // namespace

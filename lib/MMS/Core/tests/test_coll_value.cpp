// Collections: setting, getting and checking values along the element path,
// summary dirty bits, ranges and link plug-ins run by a set.
#include <gtest/gtest.h>

#include <vector>

#include "CollTestTree.h"
#include "MMS/Core/BasedPlugin.h"
#include "MMS/Core/CollectionWrapper.h"

using namespace MMS;
using colltest::TestTree;

namespace {

// Top: A (uint8), B (uint16 x2), K[3] { C (int32), D (int32) }.
// Dirty bits: top 0, A 1, B 2-3, K[e] at 4 + 3e with C at +1 and D at +2.
class CollValue : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.addPrm({}, "A", MMS_TYPE_UINT8);
        tree.addPrm({}, "B", MMS_TYPE_UINT16, 2);
        tree.addColl({}, "K", 3);
        tree.addPrm({2}, "C", MMS_TYPE_INT32);
        tree.addPrm({2}, "D", MMS_TYPE_INT32);
        tree.build();
        tree.subscribe(7);
        tree.subscribe(8);
    }
    TestTree tree;
};

TEST_F(CollValue, ChangedSetMarksPathForEverySubscriber)
{
    EXPECT_EQ(tree.set(JVariant(0), {2, 0}, {1, 0}), 0u);  // unchanged: nothing marked
    EXPECT_EQ(tree.dirtyCount(7), 0u);

    EXPECT_EQ(tree.set(JVariant(5), {2, 0}, {1, 0}, 0, 4), 0x100u);
    for (unsigned int task : {7u, 8u}) {
        EXPECT_TRUE(tree.isDirty(task, 0));
        EXPECT_TRUE(tree.isDirty(task, 7));  // K[1] summary
        EXPECT_TRUE(tree.isDirty(task, 8));  // K[1].C
        EXPECT_EQ(tree.dirtyCount(task), 3u);
    }
    EXPECT_EQ(tree.setTags[8], 4u);
    JVariant value;
    unsigned char setTag = 0;
    EXPECT_EQ(tree.get(&value, {2, 0}, {1, 0}, 0, 7, &setTag), 0u);
    EXPECT_EQ(value.toInt32(), 5);
    EXPECT_EQ(setTag, 4u);
}

TEST_F(CollValue, ReadWithClearDropsSummaryBitsOnlyWhenNothingIsLeft)
{
    tree.set(JVariant(1), {2, 0}, {1, 0});
    tree.set(JVariant(2), {2, 1}, {1, 0});
    JVariant value;
    EXPECT_EQ(tree.get(&value, {2, 0}, {1, 0}, 1, 7), 0x100u);
    EXPECT_TRUE(tree.isDirty(7, 7));  // D of the same element is still dirty
    EXPECT_TRUE(tree.isDirty(7, 0));
    EXPECT_EQ(tree.get(&value, {2, 1}, {1, 0}, 1, 7), 0x100u);
    EXPECT_EQ(tree.dirtyCount(7), 0u);
    EXPECT_EQ(tree.dirtyCount(8), 4u);  // the other subscriber keeps its bits
    EXPECT_EQ(tree.get(&value, {2, 1}, {1, 0}, 1, 7), 0u);  // nothing left to clear
}

TEST_F(CollValue, AddressErrors)
{
    EXPECT_EQ(tree.set(JVariant(1), {2}, {1}), 0x80000006u);        // ends at a collection
    EXPECT_EQ(tree.set(JVariant(1), {2, 0}, {3, 0}), 0x80000002u);  // channel outside K
    EXPECT_EQ(tree.set(JVariant(1), {5}, {0}), 0x80000006u);        // no such child
    JVariant value;
    EXPECT_EQ(tree.get(&value, {2, 0}, {3, 0}), 0x80000002u);
    EXPECT_EQ(tree.dirtyCount(7), 0u);
}

TEST_F(CollValue, RangeBeyondTheArrayKeepsPositions)
{
    const unsigned int nodes[] = {2, 0};
    const unsigned int first[] = {1, 0};
    const unsigned int last[] = {4, 0};  // K has 3 elements: 1 and 2 exist
    const T_FAST_ADDRESS address(nodes, first, 2);
    JVariantArray values(JVariant::TYPE_INT32, 4, 4);
    for (unsigned int i = 0; i < 4; ++i) {
        values.setValue(i, JVariant(static_cast<int>(10 + i)));
    }
    DirtyFlagHolder holder(tree.tasks(), 0, 1, 0);
    unsigned int position = 0;
    unsigned char seen = 0;
    const unsigned int result =
        tree.top()->setPrmArray(&seen, &position, nullptr, values, &address, last, 0, 1, 0, 0, nullptr,
                                tree.values.data(), &holder, 0, tree.setTags.data(), tree.plugins.data(), nullptr, 0);
    EXPECT_EQ(result, 0x100u);
    EXPECT_EQ(position, 4u);  // two set, two skipped
    JVariant value;
    tree.get(&value, {2, 0}, {1, 0});
    EXPECT_EQ(value.toInt32(), 10);
    tree.get(&value, {2, 0}, {2, 0});
    EXPECT_EQ(value.toInt32(), 11);
    EXPECT_TRUE(tree.isDirty(7, 7));
    EXPECT_TRUE(tree.isDirty(7, 10));

    // Reading the same range back, with set tags.
    JVariantArray read(JVariant::TYPE_INT32, 4, 4);
    unsigned char setTags[4] = {0, 0, 0, 0};
    position = 0;
    EXPECT_EQ(tree.top()->getPrmArray(&position, &read, setTags, &address, last, 0, 1, tree.values.data(),
                                      tree.dirty(7), 0, tree.setTags.data()),
              0x100u);
    JVariant out;
    read.getValue(&out, 1);
    EXPECT_EQ(out.toInt32(), 11);
    EXPECT_EQ(setTags[0], 1u);
    EXPECT_EQ(tree.dirtyCount(7), 0u);

    // A value array shorter than the range leaves the rest alone.
    JVariantArray one(JVariant::TYPE_INT32, 4, 1);
    one.setValue(0, JVariant(77));
    position = 0;
    tree.top()->setPrmArray(nullptr, &position, nullptr, one, &address, last, 0, 1, 0, 0, nullptr,
                            tree.values.data(), &holder, 0, tree.setTags.data(), nullptr, nullptr, 0);
    tree.get(&value, {2, 0}, {1, 0});
    EXPECT_EQ(value.toInt32(), 77);
    tree.get(&value, {2, 0}, {2, 0});
    EXPECT_EQ(value.toInt32(), 11);
}

TEST_F(CollValue, CheckAdjustsWithoutWriting)
{
    TestTree limited;
    const JVariant max(100u);
    colltest::PrmShape shape;
    shape.maximum = &max;
    limited.addPrm({}, "L", shape);
    limited.build();
    const unsigned int nodes[] = {0};
    const T_FAST_ADDRESS address(nodes, nullptr, 1);
    JVariant value(200u);
    EXPECT_EQ(limited.top()->checkPrm(&value, &address, 0, 0), 0x200u);
    EXPECT_EQ(value.toUInt32(), 100u);
    EXPECT_EQ(limited.values[0], 0u);
    EXPECT_EQ(limited.set(JVariant(200u), {0}, {0}), 0x300u);
    EXPECT_EQ(limited.set(JVariant(200u), {0}, {0}, 0x1), 0x80000008u);
}

class LinkPlugin : public BasedPlugin {
public:
    unsigned int getAddrTable(PLUGIN_ADDR_INFO** table, unsigned int* count) override
    {
        *table = &entry;
        *count = 1;
        return 0;
    }
    unsigned int execute(const JVariant& newValue, JVariant* oldValue, unsigned int channel,
                         const unsigned int* nodeIndex, const unsigned int* chIndex, unsigned int depth, ILinkReason&,
                         MMS_PLUGIN_STRUCT* context) override
    {
        ++runs;
        seenChannel = channel;
        seenDepth = depth;
        seenOld = (oldValue != nullptr) ? oldValue->toInt32() : -1;
        if (follow) {
            // The partner channel follows the written value.
            getCollWrapper()->setPrm(newValue, channel + 1, nodeIndex, chIndex, depth, context);
            flags = context->resultFlags;
        }
        return answer;
    }
    PLUGIN_ADDR_INFO entry = {"C", {0}, 0, false};
    unsigned int answer = 0;
    bool follow = false;
    int runs = 0;
    unsigned int seenChannel = 0, seenDepth = 0, flags = 0;
    int seenOld = 0;
};

TEST_F(CollValue, PluginNotedInFirstPassAndRunInSecond)
{
    const unsigned int k[] = {2};
    const T_FAST_ADDRESS atK(k, nullptr, 1);
    LinkPlugin plugin;
    ASSERT_EQ(tree.top()->appendPlugin(&plugin, &atK, 0, tree.plugins.data(), tree.pool()), 0u);

    unsigned char seen = 0;
    JVariant old;
    EXPECT_EQ(tree.set(JVariant(3), {2, 0}, {0, 0}, 0, 1, &seen, &old), 0x100u);
    EXPECT_EQ(seen, 1u);
    EXPECT_EQ(plugin.runs, 0);
    EXPECT_EQ(old.toInt32(), 0);

    // Second pass: the plug-in runs with the kept old value, writes the
    // partner element, and a positive answer stops the walk.
    plugin.follow = true;
    plugin.answer = 1;
    tree.tasks()->resetDirtyFlag(7);
    EXPECT_EQ(tree.set(JVariant(3), {2, 0}, {0, 0}, 0, 1, nullptr, &old), 0x800u);
    EXPECT_EQ(plugin.runs, 1);
    EXPECT_EQ(plugin.seenChannel, 0u);
    EXPECT_EQ(plugin.seenDepth, 1u);
    EXPECT_EQ(plugin.seenOld, 0);
    EXPECT_EQ(plugin.flags & 0x100u, 0x100u);
    JVariant partner;
    tree.get(&partner, {2, 0}, {1, 0});
    EXPECT_EQ(partner.toInt32(), 3);
    // The partner element's bit and its element's summary bit are both
    // raised, so change searches find it.
    EXPECT_TRUE(tree.isDirty(7, 8));
    EXPECT_TRUE(tree.isDirty(7, 7));

    // A plug-in that lets the set go on: the walk writes the value itself.
    plugin.follow = false;
    plugin.answer = 0;
    EXPECT_EQ(tree.set(JVariant(9), {2, 0}, {2, 0}), 0x100u);
    JVariant value;
    tree.get(&value, {2, 0}, {2, 0});
    EXPECT_EQ(value.toInt32(), 9);

    // A positive answer in the second pass keeps the value below unwritten.
    plugin.answer = 1;
    EXPECT_EQ(tree.set(JVariant(11), {2, 1}, {2, 0}), 0x800u);
    tree.get(&value, {2, 1}, {2, 0});
    EXPECT_EQ(value.toInt32(), 0);
    tree.top()->removePlugin(&atK, 0, tree.plugins.data());
}

}  // namespace

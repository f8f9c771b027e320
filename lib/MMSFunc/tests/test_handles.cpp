// List item handles and load-item selectors, with the selector's round trip
// through a real inter-thread message.
#include <gtest/gtest.h>

#include "MMSFunc/mmsf_ListItemHandle.h"
#include "MMSFunc/mmsf_LoadItemSelector.h"
#include "TMS/AbstractMessage.h"

namespace {

using MMSFUNC::ListItemHandle;
using MMSFUNC::LoadItemSelector;

// One handle passes through refused sets, a copy, two near misses and a clear. The order matters,
// as each check builds on the state left by the one before.
TEST(ListItemHandle, ValidityAndEquality)
{
    ListItemHandle a;
    ListItemHandle b;
    EXPECT_FALSE(a.isValid());
    EXPECT_NE(a, b);  // two invalid handles are not equal
    // A set needs both a real index and a non-empty file name. After either refusal the handle
    // still has no index, so a half-given set does not leave half a handle.
    EXPECT_EQ(a.set(ListItemHandle::INDEX_NONE, "x.zqp"), 0x80000000u);
    EXPECT_EQ(a.set(3, ""), 0x80000000u);
    EXPECT_EQ(a.index(), ListItemHandle::INDEX_NONE);
    ASSERT_EQ(a.set(3, "x.zqp"), 0u);
    EXPECT_TRUE(a.isValid());
    ListItemHandle copy(a);
    EXPECT_EQ(copy, a);
    // Equality takes both parts: here b shares only the index 3 with a, and after the next set
    // only the name "x.zqp".
    ASSERT_EQ(b.set(3, "y.zqp"), 0u);
    EXPECT_NE(b, a);
    ASSERT_EQ(b.set(4, "x.zqp"), 0u);
    EXPECT_NE(b, a);
    EXPECT_EQ(a.clear(), 0u);
    EXPECT_FALSE(a.isValid());
    EXPECT_EQ(a.index(), ListItemHandle::INDEX_NONE);
    EXPECT_EQ(a.fileName(), "");
}

TEST(LoadItemSelector, SelectorsAndFlag)
{
    LoadItemSelector none;
    EXPECT_TRUE(none.overwritesProtectedItems());
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.setSelector(15, true), 0u);  // no array: nothing to do
    EXPECT_FALSE(none.isSelected(15));
    TMS::AbstractMessage message;
    // The message is initialised, so the refusal that follows comes from the selector having no
    // array to write.
    ASSERT_EQ(message.initialize(TMS::MESSAGE_TYPE_USER, 0), 0u);
    EXPECT_EQ(none.toMessage(message), 0x80000000u);

    LoadItemSelector fifteen(15);
    // An array that exists is not replaced by one of another size, and index 15 is one past the
    // last of 15 selectors.
    EXPECT_EQ(fifteen.allocateSelectors(3), 0x80000000u);
    EXPECT_EQ(fifteen.setSelector(15, true), 0x80000000u);
    // Selects 0, 3, 6, 9 and 12, so 3 reads as selected and 4 does not.
    for (unsigned int i = 0; i < 15; ++i) {
        ASSERT_EQ(fifteen.setSelector(i, i % 3 == 0), 0u);
    }
    EXPECT_TRUE(fifteen.isSelected(3));
    EXPECT_FALSE(fifteen.isSelected(4));
    // Reading past the end answers false, where setting past the end gives an error code.
    EXPECT_FALSE(fifteen.isSelected(15));

    LoadItemSelector small(14);
    small = fifteen;  // other count: nothing changes
    EXPECT_EQ(small.count(), 14u);
    // A target without an array takes over the source's count, unlike the sized one above.
    // Selector 12 is set in the source, as 12 % 3 is 0.
    LoadItemSelector empty;
    empty = fifteen;
    EXPECT_EQ(empty.count(), 15u);
    EXPECT_TRUE(empty.isSelected(12));
}

TEST(LoadItemSelector, MessageRoundTrip)
{
    // The pattern sets 2 and the last selector, 14. The flag is turned away from its initial true,
    // so a flag lost on the way would show.
    LoadItemSelector sent(15);
    for (unsigned int i = 0; i < 15; ++i) {
        (void)sent.setSelector(i, i == 2 || i == 14);
    }
    (void)sent.setOverwriteProtectedItems(false);
    TMS::AbstractMessage message;
    ASSERT_EQ(message.initialize(TMS::MESSAGE_TYPE_USER, 7), 0u);
    ASSERT_EQ(sent.toMessage(message), 0u);
    TMS::AbstractMessage copied(message);  // as it travels through a ring

    LoadItemSelector received(copied);
    ASSERT_EQ(received.count(), 15u);
    EXPECT_FALSE(received.overwritesProtectedItems());
    for (unsigned int i = 0; i < 15; ++i) {
        EXPECT_EQ(received.isSelected(i), sent.isSelected(i)) << i;
    }

    // A message with another count leaves an existing array as it was.
    LoadItemSelector fourteen(14);
    // All fourteen are set, so a message applied in part before its refusal would turn selector 0
    // of the receiver on.
    for (unsigned int i = 0; i < 14; ++i) {
        (void)fourteen.setSelector(i, true);
    }
    TMS::AbstractMessage other;
    ASSERT_EQ(other.initialize(TMS::MESSAGE_TYPE_USER, 0), 0u);
    ASSERT_EQ(fourteen.toMessage(other), 0u);
    EXPECT_EQ(received.fromMessage(other), 0x80000000u);
    EXPECT_FALSE(received.isSelected(0));
    EXPECT_TRUE(received.isSelected(2));

    // Values of the wrong kind are refused.
    TMS::AbstractMessage wrong;
    ASSERT_EQ(wrong.initialize(TMS::MESSAGE_TYPE_USER, 0), 0u);
    (void)wrong.addData("overrides", 1);
    (void)wrong.addData("selectors", 5);
    // The target starts without an array, so its staying invalid shows that a refused message does
    // not make it allocate one.
    LoadItemSelector target;
    EXPECT_EQ(target.fromMessage(wrong), 0x80000000u);
    EXPECT_FALSE(target.isValid());
}

}  // namespace

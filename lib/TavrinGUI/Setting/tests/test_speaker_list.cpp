// The speaker list read from the slot-setup query: items, model names,
// the speaker count, the two sorts and the sort history.
#include <gtest/gtest.h>

#include "SlotModelFeed.h"
#include "TavrinGUI/Setting/SlotQHSItemCacheList.h"

using namespace slottest;
using TAVRIN::SlotQHSItemCacheList;
using TAVRIN::TavrinChInfo;

namespace {

// Makes a channel from a category and an id counted from 0. In the output sort test category 9 is
// AUX, 11 MONITOR, 13 STEREO and 14 MATRIX, so bus(9, 2) is AUX 3.
TavrinChInfo bus(int category, int id)
{
    return TavrinChInfo(category, id, false);
}
// A channel that is not valid; an output given this reads as unpatched on a connected speaker.
const TavrinChInfo kNone(-1, -1, false);

class SpeakerList : public ::testing::Test {
protected:
    void fill(uint32_t count)
    {
        fake.set(Item::TARGET_ALL_SPEAKERS, Item::DATA_SPEAKER_COUNT, JVariant(count));
    }
    SlotModelFeed fake;
};

}  // namespace

TEST_F(SpeakerList, ModelNamesMapToSpeakerTypesExactlyWithoutRegardToCase)
{
    struct Case {
        const char* name;
        Item::SpeakerTypeEnum type;
    };
    // Case is ignored, the rest must match exactly: a trailing space or a missing -E makes the
    // type unknown, and so do empty and null names.
    const Case cases[] = {{"QHS24-E", Item::SPEAKER_TWO_WAY},   {"qhs24-e", Item::SPEAKER_TWO_WAY},
                          {"QHS24-E ", Item::SPEAKER_UNKNOWN},  {"QHS630-E", Item::SPEAKER_TWO_WAY},
                          {"lnq30rbm-e", Item::SPEAKER_SUBWOOFER}, {"LNQ36RBM-E", Item::SPEAKER_SUBWOOFER},
                          {"QHS24", Item::SPEAKER_UNKNOWN},     {"", Item::SPEAKER_UNKNOWN},
                          {nullptr, Item::SPEAKER_UNKNOWN}};
    for (const Case& k : cases) {
        EXPECT_EQ(k.type, Item::cnvToSpeakerType(k.name)) << (k.name != nullptr ? k.name : "(null)");
    }
}

TEST_F(SpeakerList, EmptyItemAndAConnectedSpeaker)
{
    const Item empty;
    EXPECT_FALSE(empty.isValid());
    // An item without a speaker holds 29, one past the last speaker target: 5 + 24 = 29. Its ids
    // and meter states are blank as all-ones values, not 0.
    EXPECT_EQ(29u, empty.target());
    EXPECT_EQ(0xFFFFFFFFu, empty.machineID());
    EXPECT_EQ(0xFFFFu, empty.deviceID());
    EXPECT_EQ(255, empty.meterState(0));
    EXPECT_EQ(255, empty.meterState(1));
    EXPECT_FALSE(empty.outputChannel(0).isValid());
    Item none = empty;
    EXPECT_EQ(0x80000000u, none.reload(true));

    fake.speaker(5, "qhs24-e", 0x00A, bus(9, 2), kNone);
    fake.set(5, Item::DATA_DEVICE_LOCK, JVariant(1u));
    fake.set(5, Item::DATA_ALERT, JVariant(1u));
    fake.setText(5, Item::DATA_MODEL_VERSION, "1.2.3");
    fake.set(5, Item::DATA_DANTE_SW_VERSION, JVariant(0x04030201u));
    fake.set(5, Item::DATA_DANTE_FW_VERSION, JVariant(0x01020304u));
    Item item;
    item.setTarget(5);
    // Set to show that reload drops the selection.
    item.setSelected(true);
    ASSERT_EQ(0u, item.reload(true));
    EXPECT_TRUE(item.isValid());
    EXPECT_FALSE(item.isSelected());
    EXPECT_TRUE(item.isConnected());
    EXPECT_EQ(Item::SPEAKER_TWO_WAY, item.speakerType());
    EXPECT_EQ(0x105u, item.machineID());
    EXPECT_EQ(0x00Au, item.deviceID());
    EXPECT_STREQ("Spk5", item.deviceLabel().toString());
    EXPECT_TRUE(item.isLocked());
    EXPECT_TRUE(item.hasAlert());
    EXPECT_STREQ("1.2.3", item.modelVersion().toString());
    EXPECT_EQ(0x04030201u, item.danteSoftwareVersion());
    EXPECT_EQ(0x01020304u, item.danteFirmwareVersion().toUInt32(nullptr));
    EXPECT_EQ(Item::PATCH_PATCHED, item.patchStatus(0));
    EXPECT_EQ(Item::PATCH_UNPATCHED, item.patchStatus(1));
    EXPECT_EQ(9, item.outputChannel(0).getCategory());
    EXPECT_EQ(2, item.outputChannel(0).getId());
    EXPECT_FALSE(item.outputChannel(1).isValid());
}

TEST_F(SpeakerList, UnrecognisedModelCountsAsNotConnectedButKeepsItsIdentity)
{
    // The space after the name makes the type unknown. Label, model name and device id are still
    // kept, but lock, alert, version and outputs stay blank although the feed was given values for
    // them.
    fake.speaker(6, "QHS24-E ", 0x123, bus(9, 0), bus(14, 1));
    fake.set(6, Item::DATA_DEVICE_LOCK, JVariant(1u));
    fake.set(6, Item::DATA_ALERT, JVariant(1u));
    fake.setText(6, Item::DATA_MODEL_VERSION, "9.9");
    Item item;
    item.setTarget(6);
    ASSERT_EQ(0u, item.reload(false));
    EXPECT_FALSE(item.isConnected());
    EXPECT_EQ(Item::SPEAKER_UNKNOWN, item.speakerType());
    EXPECT_STREQ("Spk6", item.deviceLabel().toString());
    EXPECT_STREQ("QHS24-E ", item.modelName().toString());
    EXPECT_EQ(0x123u, item.deviceID());
    EXPECT_FALSE(item.isLocked());
    EXPECT_FALSE(item.hasAlert());
    EXPECT_STREQ("", item.modelVersion().toString());
    // PATCH_NONE means there is no output state to tell, unlike PATCH_UNPATCHED for a connected
    // speaker with a free output.
    EXPECT_EQ(Item::PATCH_NONE, item.patchStatus(0));
    EXPECT_FALSE(item.outputChannel(0).isValid());
}

// A position the model does not list answers 0x80000001 to every read; a
// data index no speaker has, 0x80000004: failed reads, never data.
TEST_F(SpeakerList, AnyResultButSuccessIsAFailedRead)
{
    fake.speaker(5, "QHS20-E", 0x00B, kNone, kNone);
    Item unlisted;
    unlisted.setTarget(6);
    // reload succeeds even though no entry of target 6 can be read. The failures show as an empty
    // label and a device id of 0, not the 0xFFFF of an item that was never loaded.
    ASSERT_EQ(0u, unlisted.reload(false));
    EXPECT_STREQ("", unlisted.deviceLabel().toString());
    EXPECT_EQ(0u, unlisted.deviceID());
    EXPECT_FALSE(unlisted.getValueFromSlot(6, Item::DATA_DEVICE_LABEL).isValid());
    // The number form turns a failed read into 0, so it cannot tell failure from a stored 0;
    // getValueFromSlot can.
    EXPECT_EQ(0u, unlisted.getSlotValueUInt32(6, Item::DATA_DEVICE_ID));
    Item listed;
    listed.setTarget(5);
    ASSERT_EQ(0u, listed.reload(false));
    EXPECT_EQ(0x00Bu, listed.deviceID());
    EXPECT_FALSE(listed.getValueFromSlot(5, SLOT_DATA_CARD_TYPE).isValid());
}

TEST_F(SpeakerList, SpeakerCountFillsTargetsFiveOnwardsUpToTwentyFour)
{
    SlotQHSItemCacheList list(0);
    // given goes in with target 7 and comes back invalid, although target 7 is among the speakers
    // listed in the first pass.
    Item given;
    given.setTarget(7);
    struct Case {
        uint32_t count;
        size_t items;
    };
    // 30 is cut to 24. Going down to 0 and then up to 3 and 24 shows that each reload replaces the
    // old items rather than adding to them.
    for (const Case& k : {Case{30, 24}, Case{0, 0}, Case{3, 3}, Case{24, 24}}) {
        fill(k.count);
        ASSERT_EQ(0u, list.reload(given));
        EXPECT_FALSE(given.isValid());
        ASSERT_EQ(k.items, list.size()) << k.count;
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(5u + i, list[i].target());
            EXPECT_EQ(&list, list[i].ownerList());
        }
    }
}

TEST_F(SpeakerList, VersionModeRebuildsOnlyOnAChange)
{
    fill(2);
    fake.speaker(5, "QHS24-E", 1, kNone, kNone);
    fake.speaker(6, "QHS30-E", 2, kNone, kNone);
    SlotQHSItemCacheList list(0);
    Item given;
    ASSERT_EQ(0u, list.reload(given));
    EXPECT_FALSE(list[0].versionMode());
    ASSERT_EQ(0u, list.changeVersionMode(true));
    ASSERT_EQ(2u, list.size());
    EXPECT_TRUE(list[0].versionMode());
    EXPECT_TRUE(list[1].versionMode());
    // No new read: a version written since stays unseen until the mode changes.
    fake.setText(5, Item::DATA_MODEL_VERSION, "V1.2.3");
    EXPECT_EQ(0u, list.changeVersionMode(true));
    EXPECT_STREQ("", list[0].modelVersion().toString());
    // Off and on again makes two changes of mode, so the items are rebuilt and the version stored
    // above is read.
    ASSERT_EQ(0u, list.changeVersionMode(false));
    ASSERT_EQ(0u, list.changeVersionMode(true));
    EXPECT_STREQ("V1.2.3", list[0].modelVersion().toString());
}

TEST_F(SpeakerList, SortHistoryKeepsTheLastThreeDistinctKeys)
{
    SlotQHSItemCacheList list(0);
    EXPECT_EQ(SlotQHSItemCacheList::SORT_NONE, list.getSortModeEnum());
    // A key pushed again moves to the end, so the history goes 1; 1 2; 2 1; 1 2; 1 2 0. The newest
    // key is last and sets the sort mode.
    for (unsigned int key : {1u, 2u, 1u, 2u, 0u}) {
        ASSERT_EQ(0, list.pushSortHistory(key, false));
    }
    std::vector<unsigned int> keys;
    for (const auto& entry : list.getSortHistory()) {
        keys.push_back(entry.key);
    }
    EXPECT_EQ((std::vector<unsigned int>{1, 2, 0}), keys);
    EXPECT_EQ(SlotQHSItemCacheList::SORT_NONE, list.getSortModeEnum());
    (void)list.pushSortHistory(7, true);
    // The newest key decides even when it is no known mode: 7 reads as no sort.
    EXPECT_EQ(SlotQHSItemCacheList::SORT_NONE, list.getSortModeEnum());
    (void)list.pushSortHistory(2, true);
    EXPECT_EQ(SlotQHSItemCacheList::SORT_OUTPUT, list.getSortModeEnum());
    EXPECT_TRUE(list.sortReverse());
}

TEST_F(SpeakerList, OutputSortGroupsBusKindsThenNothingUnpatchedAndUnconnected)
{
    fill(6);
    fake.speaker(5, "QHS24-E", 1, kNone, kNone);          // unpatched
    fake.speaker(6, "QHS24-E", 2, bus(14, 0), kNone);     // MATRIX 1
    fake.speaker(7, "QHS24-E", 3, bus(9, 2), kNone);      // AUX 3
    fake.speaker(8, "QHS24-E", 4, bus(9, 2), bus(11, 0)); // AUX 3, then MONITOR
    fake.speaker(9, "QHS24-E", 5, bus(9, 2), bus(13, 0)); // AUX 3, then STEREO
    fake.set(10, Item::DATA_CONNECTION, JVariant(0u));    // not connected
    fake.setText(10, Item::DATA_MODEL_NAME, "QHS24-E");
    fake.set(10, Item::DATA_DEVICE_ID, JVariant(0u));
    SlotQHSItemCacheList list(0);
    Item given;
    ASSERT_EQ(0u, list.reload(given));
    (void)list.pushSortHistory(SlotQHSItemCacheList::SORT_OUTPUT, false);
    ASSERT_EQ(0, list.sort());
    std::vector<uint32_t> order;
    for (const Item& item : list) {
        order.push_back(item.target());
    }
    // Targets 9, 8 and 7 share AUX 3 as first output, so the second decides: STEREO, then MONITOR,
    // then none. MATRIX 1 follows, then the unpatched 5, and 10 comes last for want of a
    // connection.
    EXPECT_EQ((std::vector<uint32_t>{9, 8, 7, 6, 5, 10}), order);

    // Reversed: the whole comparison mirrored.
    (void)list.pushSortHistory(SlotQHSItemCacheList::SORT_OUTPUT, true);
    ASSERT_EQ(0, list.sort());
    order.clear();
    for (const Item& item : list) {
        order.push_back(item.target());
    }
    // Reversing also brings the unconnected speaker to the front; it is not held at the end.
    EXPECT_EQ((std::vector<uint32_t>{10, 5, 6, 7, 8, 9}), order);
}

TEST_F(SpeakerList, DeviceIdSortWithAnOlderKeyBreakingTies)
{
    fill(4);
    fake.speaker(5, "QHS24-E", 0x30, bus(9, 1), kNone);
    fake.speaker(6, "QHS24-E", 0x10, bus(9, 5), kNone);
    fake.speaker(7, "QHS24-E", 0x10, bus(9, 0), kNone);
    fake.speaker(8, "QHS24-E", 0x20, bus(9, 3), kNone);
    SlotQHSItemCacheList list(0);
    Item given;
    ASSERT_EQ(0u, list.reload(given));
    (void)list.pushSortHistory(SlotQHSItemCacheList::SORT_OUTPUT, false);
    (void)list.pushSortHistory(SlotQHSItemCacheList::SORT_DEVICE_ID, false);
    ASSERT_EQ(0, list.sort());
    std::vector<uint32_t> order;
    for (const Item& item : list) {
        order.push_back(item.target());
    }
    // Device ids decide first: 0x10 twice, then 0x20 and 0x30. For the two equal ids the key
    // pushed before decides, and output id 0 of target 7 comes before id 5 of target 6.
    EXPECT_EQ((std::vector<uint32_t>{7, 6, 8, 5}), order);
    unsigned int index = 0;
    (void)list.selectItem(2);
    // selectItem takes a position in the sorted list: position 2 holds target 8. getSelected
    // returns the item and writes its position into index.
    EXPECT_EQ(8u, list.getSelected(index).target());
    EXPECT_EQ(2u, index);
}

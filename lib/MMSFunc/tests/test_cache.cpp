/*
 * Checks the cache that holds the export of a field's root, or of one node below it, and can write
 * it back. Data get in through storeFromField, importData or makeDefaultField, can be read and
 * edited in place with getValue and setValue, and reach a live field again through recallToField.
 * The fixture watches the field in two ways: a trigger counts events, and a subscriber collects
 * the marks of changed elements. Refused calls are checked as closely as successful ones, since
 * they must leave the earlier contents alone.
 */
#include "MMSFuncTestSupport.h"

#include "MMSFunc/mmsf_AbstractFilter.h"
#include "MMSFunc/mmsf_FieldCache.h"

using namespace mmsftest;
using MMSFUNC::AbstractFilter;
using MMSFUNC::FieldCache;
using MMSFUNC::MMSAddress;

namespace {

// The subscriber set up in SetUp; takeChanges must ask for the same one to find its marks.
const unsigned int kTask = 5;

class CacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        field = makeField(mixDescriptor(), "Mixing", &trigger);
        ASSERT_NE(field, nullptr);
        collection.add(field, "Mixing", "Mixing", 1);
        ASSERT_EQ(field->subscribe(0, kTask, 1, false), 0u);
    }

    // Changed elements of the subscriber, marks cleared.
    unsigned int takeChanges()
    {
        // Each successful call hands out one changed address and clears its mark, so the loop ends
        // when a call fails because nothing is left. The limit of 1000 stops it if marks were not
        // cleared.
        unsigned int count = 0;
        for (;;) {
            // Room for five levels, matching the 5 passed as the limit in the call.
            unsigned int nodes[5] = {0};
            unsigned int channels[5] = {0};
            unsigned int depth = 0;
            const unsigned int rc =
                field->getChangedPrmAddrFast(nodes, channels, &depth, 5, nullptr, nullptr, nullptr, 0, 1, kTask);
            if (failed(rc) || count > 1000) {
                return count;
            }
            ++count;
        }
    }

    // Changes four different elements of the root, which is the count of marks that the recall
    // tests expect.
    void changeSome()
    {
        ASSERT_FALSE(failed(set(field, "Version", JVariant(11u))));
        ASSERT_FALSE(failed(set(field, "Channel/Level", JVariant(-1), {1, 0})));
        ASSERT_FALSE(failed(set(field, "Channel/Mute", JVariant(1), {2, 2})));
        ASSERT_FALSE(failed(set(field, "Master/Level", JVariant(9), {0, 0})));
    }

    // Declared before the collection, so it is still alive while the collection is torn down.
    CountingTrigger trigger;
    TestCollection collection;
    MMS::IField* field = nullptr;
};

} // namespace

TEST_F(CacheTest, StoreAndRecallRestoresExactlyAndOnlyOnce)
{
    FieldCache cache;
    EXPECT_FALSE(cache.isCached());
    ASSERT_EQ(cache.storeFromField(field, nullptr), 0u);
    EXPECT_TRUE(cache.isCached());
    EXPECT_EQ(cache.exportDataSize(), exportRoot(field).size());
    // A stored whole root has no base address; one exists just when a node was stored.
    EXPECT_FALSE(cache.address().isValid());
    const std::vector<unsigned char> stored(cache.exportData(), cache.exportData() + cache.exportDataSize());

    changeSome();
    (void)takeChanges();
    // The marks left by changeSome have been taken by now, so those counted after the recall come
    // from the recall itself.
    const unsigned int eventsBefore = trigger.count;
    ASSERT_EQ(cache.recallToField(field, nullptr, nullptr, 0, false, true, false), 0u);
    EXPECT_EQ(getInt(field, "Version"), 7);
    EXPECT_EQ(getInt(field, "Channel/Level", {1, 0}), -100);
    EXPECT_EQ(getInt(field, "Channel/Mute", {2, 2}), 0);
    EXPECT_EQ(getInt(field, "Master/Level", {0, 0}), -5);
    EXPECT_EQ(exportRoot(field), stored);
    // Just the four elements that differ from the stored data are written and marked, not the
    // whole root.
    EXPECT_EQ(takeChanges(), 4u);
    EXPECT_GT(trigger.count, eventsBefore);

    // Nothing differs any more: nothing written, no mark.
    ASSERT_EQ(cache.recallToField(field, nullptr, nullptr, 0, false, true, false), 0u);
    EXPECT_EQ(takeChanges(), 0u);
}

TEST_F(CacheTest, RecallWithoutEventStillMarks)
{
    FieldCache cache;
    ASSERT_EQ(cache.storeFromField(field, nullptr), 0u);
    changeSome();
    (void)takeChanges();
    const unsigned int eventsBefore = trigger.count;
    // The second to last flag is false here, unlike in the test before. It silences the trigger,
    // but the subscriber still finds its four marks.
    ASSERT_EQ(cache.recallToField(field, nullptr, nullptr, 0, false, false, false), 0u);
    EXPECT_EQ(trigger.count, eventsBefore);
    EXPECT_EQ(takeChanges(), 4u);
}

TEST_F(CacheTest, RecallThroughAFilterKeepsTheMarkedParameters)
{
    FieldCache cache;
    ASSERT_EQ(cache.storeFromField(field, nullptr), 0u);
    changeSome();

    AbstractFilter filter;
    ASSERT_EQ(filter.initialize(&collection, 0, false), 0u);
    // Marking channel 1 covers the parameters below it as well, so its level keeps the -1. The
    // changed mute lies in channel 2, is not marked and goes back to 0.
    ASSERT_EQ(filter.set(address(field, "Channel", {1})), 0u);
    ASSERT_EQ(filter.set(address(field, "Master")), 0u);
    ASSERT_EQ(cache.recallToField(field, nullptr, &filter, 3, false, true, false), 0u);
    EXPECT_EQ(getInt(field, "Channel/Level", {1, 0}), -1) << "kept";
    EXPECT_EQ(getInt(field, "Master/Level", {0, 0}), 9) << "kept";
    EXPECT_EQ(getInt(field, "Version"), 7) << "recalled";
    EXPECT_EQ(getInt(field, "Channel/Mute", {2, 2}), 0) << "recalled";

    // A filter set all keeps everything; the null filter keeps nothing.
    changeSome();
    // The changes are made again before this, because the last recall had put Version back to 7
    // and there would be no difference to keep.
    ASSERT_EQ(filter.setAll(), 0u);
    ASSERT_EQ(cache.recallToField(field, nullptr, &filter, 0, false, true, false), 0u);
    EXPECT_EQ(getInt(field, "Version"), 11);
    // Gives the same result as a recall without any filter: Version returns from 11 to 7.
    ASSERT_EQ(cache.recallToField(field, nullptr, &MMSFUNC::NullFilter::getInstance(), 0, false, true, false), 0u);
    EXPECT_EQ(getInt(field, "Version"), 7);

}

TEST_F(CacheTest, RecallRunsPluginsOnlyWhenAsked)
{
    CountingPlugin plugin;
    // This field is not added to the collection, so the test deletes it itself.
    MMS::IField* linked = makeFieldWithPlugin(&plugin);
    ASSERT_NE(linked, nullptr);
    FieldCache cache;
    ASSERT_EQ(cache.storeFromField(linked, nullptr), 0u);
    // Writing the parameter may run the plugin too, so the counter is reset afterwards and then
    // counts the runs of the recall alone.
    const auto changeMaster = [&]() {
        const unsigned int rc = set(linked, "Master/Level", JVariant(1), {0, 0});
        ASSERT_FALSE(failed(rc));
        plugin.runs = 0;
    };

    changeMaster();
    // The fifth argument decides about plugins. The value is restored either way; the second round
    // differs in that flag and expects runs.
    ASSERT_EQ(cache.recallToField(linked, nullptr, nullptr, 0, false, true, false), 0u);
    EXPECT_EQ(getInt(linked, "Master/Level", {0, 0}), -5);
    EXPECT_EQ(plugin.runs, 0u);

    changeMaster();
    ASSERT_EQ(cache.recallToField(linked, nullptr, nullptr, 0, true, true, false), 0u);
    EXPECT_EQ(getInt(linked, "Master/Level", {0, 0}), -5);
    EXPECT_GT(plugin.runs, 0u);
    delete linked;
}

TEST_F(CacheTest, RefusalsKeepThePreviousContent)
{
    FieldCache cache;
    ASSERT_EQ(cache.storeFromField(field, nullptr), 0u);
    const std::vector<unsigned char> stored(cache.exportData(), cache.exportData() + cache.exportDataSize());
    // Compares the bytes and the cached state, so it would notice a refused call that emptied the
    // cache or replaced its data.
    const auto same = [&]() {
        return cache.isCached() &&
               std::vector<unsigned char>(cache.exportData(), cache.exportData() + cache.exportDataSize()) == stored;
    };

    // Without data or with a size of zero, the import does nothing and reports success; a missing
    // field is an error.
    EXPECT_EQ(cache.importData(field, nullptr, nullptr, 10), 0u);
    EXPECT_EQ(cache.importData(field, nullptr, stored.data(), 0), 0u);
    EXPECT_TRUE(same());
    EXPECT_EQ(cache.importData(nullptr, nullptr, stored.data(), 10), 0x80000000u);
    EXPECT_EQ(cache.storeFromField(field, nullptr, MMSAddress(), true), 0x80000000u);
    EXPECT_EQ(cache.storeFromField(nullptr, nullptr), 0x80000000u);
    EXPECT_EQ(cache.storeFromField(field, "NoSuchRoot"), 0x80000000u);
    // The base address must be a node with parameters below it. A single parameter such as Version
    // is refused.
    EXPECT_EQ(cache.storeFromField(field, nullptr, address(field, "Version"), true), 0x80000000u) << "parameter";
    EXPECT_EQ(cache.makeDefaultField(field, nullptr, MMSAddress(), false), 0x80000000u);
    EXPECT_TRUE(same());
    EXPECT_EQ(cache.recallToField(field, nullptr, MMSAddress(), nullptr, 0, false, true, false), 0x80000000u);
    EXPECT_EQ(cache.recallToField(nullptr, nullptr, nullptr, 0, false, true, false), 0x80000000u);
    FieldCache empty;
    EXPECT_EQ(empty.recallToField(field, nullptr, nullptr, 0, false, true, false), 0x80000000u);

    // Data of another layout are not recalled into this root.
    MMS::IField* setup = makeField(setupDescriptor(), "Setup");
    ASSERT_NE(setup, nullptr);
    FieldCache foreign;
    ASSERT_EQ(foreign.storeFromField(setup, nullptr), 0u);
    AbstractFilter filter;
    // Built for index 0 of the collection, which is Mixing.
    ASSERT_EQ(filter.initialize(&collection, 0, false), 0u);
    FieldCache mismatched;
    // These bytes do fit the setup field, so the refusal below is due to the filter, which has the
    // layout of Mixing.
    ASSERT_EQ(mismatched.importData(setup, nullptr, foreign.exportData(), foreign.exportDataSize()), 0u);
    EXPECT_EQ(mismatched.recallToField(setup, nullptr, &filter, 0, false, true, false), 0x80000000u)
        << "filter of another root's layout";
    delete setup;
}

TEST_F(CacheTest, ChannelDataRecallIntoAnotherChannel)
{
    ASSERT_EQ(set(field, "Channel/Level", JVariant(-42), {1, 1}), 0x100u);
    ASSERT_EQ(set(field, "Channel/Name", JVariant("Vox", 16), {1, 0}), 0x100u);
    ASSERT_EQ(set(field, "Channel/Eq/Gain", JVariant(-8), {1, 1, 0}), 0x100u);

    FieldCache cache;
    // Stores the data of channel 1 alone and remembers the node as the base address.
    ASSERT_EQ(cache.storeFromField(field, nullptr, address(field, "Channel", {1}), false), 0u);
    EXPECT_TRUE(cache.address().isValid());
    ASSERT_EQ(cache.recallToField(field, nullptr, address(field, "Channel", {3}), nullptr, 0, false, true, false),
              0u);
    // The recall replaces the channel of the base and keeps the deeper ones: the level stored from
    // {1, 1} lands in {3, 1}, and the gain from {1, 1, 0} in {3, 1, 0}.
    EXPECT_EQ(getInt(field, "Channel/Level", {3, 1}), -42);
    EXPECT_STREQ(get(field, "Channel/Name", {3, 0}).toString(), "Vox");
    EXPECT_EQ(getInt(field, "Channel/Eq/Gain", {3, 1, 0}), -8);
    EXPECT_EQ(getInt(field, "Channel/Level", {2, 1}), -100) << "other channels untouched";
}

TEST_F(CacheTest, DefaultsOfAChannel)
{
    ASSERT_EQ(set(field, "Channel/Level", JVariant(-42), {2, 1}), 0x100u);
    ASSERT_EQ(set(field, "Channel/Mute", JVariant(1), {2, 1}), 0x100u);
    ASSERT_EQ(set(field, "Channel/Eq/Gain", JVariant(-8), {2, 1, 0}), 0x100u);
    const MMSAddress channel = address(field, "Channel", {2});

    FieldCache live;
    FieldCache defaults;
    ASSERT_EQ(live.storeFromField(field, nullptr, channel, false), 0u);
    ASSERT_EQ(defaults.makeDefaultField(field, nullptr, channel, false), 0u);
    // Both caches cover the same node, so their sizes agree even though the values differ.
    EXPECT_EQ(live.exportDataSize(), defaults.exportDataSize());

    // The rows mix changed and unchanged elements. Mute at {2, 1} is 1 in the live data and 0 in
    // the defaults, while Level at {2, 0} was not touched and is -100 in both.
    const struct {
        const char* path;
        std::vector<unsigned int> channels;
        int live;
        int defaults;
    } cases[] = {
        {"Channel/Level", {2, 1}, -42, -100},
        {"Channel/Level", {2, 0}, -100, -100},
        {"Channel/Mute", {2, 1}, 1, 0},
        {"Channel/Eq/Gain", {2, 1, 0}, -8, 3},
        {"Channel/Eq/Gain", {2, 0, 0}, 3, 3},
    };
    for (const auto& c : cases) {
        // Starts at 1, so that the 0 expected after the first read must have been written by that
        // call.
        unsigned int code = 1;
        EXPECT_EQ(live.getValue(address(field, c.path, c.channels), &code).toInt32(), c.live) << c.path;
        EXPECT_EQ(code, 0u);
        EXPECT_EQ(defaults.getValue(address(field, c.path, c.channels), &code).toInt32(), c.defaults) << c.path;
        EXPECT_EQ(code, 0u);
    }
    EXPECT_STREQ(defaults.getValue(address(field, "Channel/Name", {2, 0}), nullptr).toString(), "Ch");
}

TEST_F(CacheTest, ValuesOnlyBelowTheBaseAddress)
{
    FieldCache master;
    // The base is the Master node, so addresses are accepted just for parameters below it.
    ASSERT_EQ(master.storeFromField(field, nullptr, address(field, "Master"), false), 0u);
    const std::vector<unsigned char> stored(master.exportData(), master.exportData() + master.exportDataSize());

    unsigned int code = 0;
    EXPECT_EQ(master.getValue(address(field, "Master/Level", {0, 0}), &code).toInt32(), -5);
    EXPECT_EQ(code, 0u);
    // Edits the cached bytes. The live field sees such a change no earlier than at a recall.
    ASSERT_EQ(master.setValue(address(field, "Master/Level", {0, 0}), JVariant(2)), 0u);
    EXPECT_EQ(master.getValue(address(field, "Master/Level", {0, 0}), nullptr).toInt32(), 2);
    EXPECT_EQ(getInt(field, "Master/Level", {0, 0}), -5) << "the live field is not touched";

    // "Channel/Level" has the same relative position in Master's data as
    // "Master/Level": it lies outside the base and is refused.
    const std::vector<unsigned char> edited(master.exportData(), master.exportData() + master.exportDataSize());
    // A parameter under another node, one directly at the root, the base node itself, which is no
    // parameter, and an invalid address.
    const MMSAddress outside[] = {address(field, "Channel/Level", {0, 0}), address(field, "Version"),
                                  address(field, "Master"), MMSAddress()};
    for (const MMSAddress& a : outside) {
        // Reset for each address, so that an error code left by the one before cannot pass for a
        // new one.
        code = 0;
        const JVariant value = master.getValue(a, &code);
        EXPECT_FALSE(value.isValid());
        EXPECT_EQ(code, 0x80000000u);
        EXPECT_EQ(master.setValue(a, JVariant(1)), 0x80000000u);
    }
    EXPECT_EQ(std::vector<unsigned char>(master.exportData(), master.exportData() + master.exportDataSize()), edited);

    // All instances stored: only the first can be reached inside them.
    FieldCache channels;
    ASSERT_EQ(set(field, "Channel/Level", JVariant(-9), {0, 0}), 0x100u);
    // The last argument asks for the data of all channels, where the single-channel tests pass
    // false.
    ASSERT_EQ(channels.storeFromField(field, nullptr, address(field, "Channel", {0}), true), 0u);
    EXPECT_EQ(channels.getValue(address(field, "Channel/Level", {0, 0}), &code).toInt32(), -9);
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(channels.getValue(address(field, "Channel/Level", {2, 0}), &code).isValid());
    EXPECT_EQ(code, 0x80000000u);
    EXPECT_EQ(channels.setValue(address(field, "Channel/Level", {2, 0}), JVariant(1)), 0x80000000u);

    // An empty cache refuses reads and writes with the same error code as an address outside the
    // base.
    FieldCache empty;
    EXPECT_FALSE(empty.getValue(address(field, "Master/Level"), &code).isValid());
    EXPECT_EQ(code, 0x80000000u);
    EXPECT_EQ(empty.setValue(address(field, "Master/Level"), JVariant(1)), 0x80000000u);

    // A whole root: every parameter address lies below it.
    FieldCache root;
    ASSERT_EQ(root.storeFromField(field, nullptr), 0u);
    EXPECT_EQ(root.getValue(address(field, "Channel/Eq/Gain", {3, 1, 0}), &code).toInt32(), 3);
    ASSERT_EQ(root.setValue(address(field, "Version"), JVariant(55u)), 0u);
    EXPECT_EQ(root.getValue(address(field, "Version"), nullptr).toUInt32(), 55u);
}

TEST_F(CacheTest, DataOfTheOtherByteOrderAreReadCorrectly)
{
    ASSERT_EQ(set(field, "Channel/Level", JVariant(-300), {1, 1}), 0x100u);
    ASSERT_EQ(set(field, "Version", JVariant(66u)), 0x100u);
    const std::vector<unsigned char> big = exportRoot(field, 2);
    const std::vector<unsigned char> little = exportRoot(field, 1);
    ASSERT_FALSE(big.empty());
    // Makes sure that the two exports really differ; otherwise the loop would test the same byte
    // order twice.
    ASSERT_NE(big, little);
    for (const std::vector<unsigned char>* data : {&big, &little}) {
        FieldCache cache;
        ASSERT_EQ(cache.importData(field, nullptr, data->data(), static_cast<unsigned int>(data->size())), 0u);
        EXPECT_EQ(cache.getValue(address(field, "Channel/Level", {1, 1}), nullptr).toInt32(), -300);
        EXPECT_EQ(cache.getValue(address(field, "Version"), nullptr).toUInt32(), 66u);
        // The new value must be stored in the byte order of the cached data. The recall shows
        // this: the live field has to end up with 67 whichever order was imported.
        ASSERT_EQ(cache.setValue(address(field, "Version"), JVariant(67u)), 0u);
        ASSERT_EQ(cache.recallToField(field, nullptr, nullptr, 0, false, true, false), 0u);
        EXPECT_EQ(getInt(field, "Version"), 67);
        // Puts the live field back to 66, so that in the second round the 67 must again come from
        // the recall.
        ASSERT_EQ(set(field, "Version", JVariant(66u)), 0x100u);
    }
}

TEST_F(CacheTest, CopiesAreDeepAndIndependent)
{
    FieldCache a;
    ASSERT_EQ(a.storeFromField(field, "Mixing"), 0u);
    // The copy takes over the root name and the data but has a buffer of its own, so an edit in b
    // leaves Version in a at 7.
    FieldCache b(a);
    EXPECT_EQ(b.rootName(), "Mixing");
    ASSERT_EQ(b.exportDataSize(), a.exportDataSize());
    EXPECT_NE(b.exportData(), a.exportData());
    ASSERT_EQ(b.setValue(address(field, "Version"), JVariant(99u)), 0u);
    EXPECT_EQ(a.getValue(address(field, "Version"), nullptr).toUInt32(), 7u);
    EXPECT_EQ(b.getValue(address(field, "Version"), nullptr).toUInt32(), 99u);

    const unsigned char* before = a.exportData();
    const MMSFUNC::FieldCache& self = a;
    // Assigning a cache to itself must not release the buffer it is about to copy from. The
    // unchanged pointer shows that nothing was reallocated.
    a = self;
    EXPECT_EQ(a.exportData(), before);
    EXPECT_TRUE(a.isCached());

    // Assigning an empty cache clears the data, the size and the root name together, so nothing of
    // the old contents remains reachable.
    b = FieldCache();
    EXPECT_FALSE(b.isCached());
    EXPECT_EQ(b.exportData(), nullptr);
    EXPECT_EQ(b.exportDataSize(), 0u);
    EXPECT_EQ(b.rootName(), "");

    EXPECT_EQ(a.uncache(), 0u);
    EXPECT_FALSE(a.isCached());
}

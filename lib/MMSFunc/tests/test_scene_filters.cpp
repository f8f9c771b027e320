// The recall safe of the console on its real fields, the filter builder,
// the recall-safe holder's forms and the scene item without its
// implementation.
#include "SceneTestSupport.h"

#include <sys/stat.h>

#include "FileCache/MBDF.h"
#include "MMSFunc/config/mmsf_RecallSafeImplForZQ.h"
#include "MMSFunc/mmsf_FieldCache.h"
#include "MMSFunc/mmsf_FilterBuilder.h"
#include "MMSFunc/mmsf_MBDFMMSFilterBlock.h"
#include "MMSFunc/mmsf_RecallSafe.h"
#include "MMSFunc/mmsf_SceneItem.h"

namespace {

using MMSFUNC::SceneItem;
using scenetest::getI;
using scenetest::put;

using scenetest::kFX;
using scenetest::kMixing;
using scenetest::kProcessing;
using scenetest::kSetup;

// One console parameter with the two values that tell the outcome apart: after a recall it reads
// `scene` if it was recalled and `live` if it was kept. The two must differ, or a row would prove
// nothing. Rows whose field can't take 500 and 700 give their own pair, such as 0 and 1 for an
// on/off switch.
struct Prm {
    unsigned int field;
    const char* address;
    std::vector<unsigned int> channels;
    int scene = 500;  // multiples of every step in use
    int live = 700;
};

// A setup value that chooses what is safe. It is written to the kSetup field, apart from the
// parameters under test.
struct Setting {
    const char* address;
    unsigned int value;
    std::vector<unsigned int> channels;
};

// One row of the table. `settings` are applied before the recall, `kept` must still read the live
// value afterwards and `recalled` the scene value. `used` is the expected isUsed(), which can be
// true even when `kept` is empty.
struct SafeCase {
    const char* name;
    std::vector<Setting> settings;
    std::vector<Prm> kept;
    std::vector<Prm> recalled;
    bool used;
};

class RecallSafeCases : public ::testing::TestWithParam<SafeCase> {
protected:
    void SetUp() override { ASSERT_TRUE(scenetest::consoleFields()); }
    void TearDown() override { scenetest::forgetFocusMaker(); }
    mmsftest::TempDir dir;
    MMSFUNC::FieldCollectionForZQ collection;
};

// The scene holds each parameter's scene value, the console its live value
// when the recall comes.
TEST_P(RecallSafeCases, KeepsExactlyTheChosenGroups)
{
    const SafeCase& row = GetParam();
    scenetest::resetFields();
    std::vector<Prm> all = row.kept;
    all.insert(all.end(), row.recalled.begin(), row.recalled.end());
    // Only the top bit of the result counts as failure here, so other non-zero results of put()
    // are accepted.
    for (const Prm& p : all) {
        ASSERT_EQ(put(p.field, p.address, JVariant(p.scene), p.channels) & 0x80000000u, 0u) << p.address;
    }
    SceneItem item;
    ASSERT_EQ(item.initialize(collection, dir.path().c_str()), 0u);
    // The store has to sit between the two rounds of writes: it captures 500 while the console
    // then moves on to 700. After the second round the file would hold the live values, and kept
    // and recalled could not be told apart.
    ASSERT_EQ(item.store("S.zqs", "A00", "t", "", "", 0, 0, nullptr, nullptr), 0u);
    for (const Prm& p : all) {
        (void)put(p.field, p.address, JVariant(p.live), p.channels);
    }
    // These go in after the store and before the holder is initialised, because isUsed() is asked
    // straight after that and must already reflect them.
    for (const Setting& s : row.settings) {
        ASSERT_EQ(put(kSetup, s.address, JVariant(s.value), s.channels) & 0x80000000u, 0u) << s.address;
    }
    MMSFUNC::RecallSafe safe;
    ASSERT_EQ(safe.initialize(MMSFUNC::RecallSafe::RECALL_SAFE, collection, nullptr, nullptr), 0u);
    EXPECT_EQ(safe.isUsed(), row.used);
    ASSERT_EQ(item.recall(&safe, nullptr, nullptr, 0, nullptr, nullptr), 0u);
    // A kept parameter proves the filter covers enough; the recalled ones below prove it doesn't
    // cover too much, such as the neighbouring channel.
    for (const Prm& p : row.kept) {
        EXPECT_EQ(getI(p.field, p.address, p.channels), p.live) << "kept " << p.address;
    }
    for (const Prm& p : row.recalled) {
        EXPECT_EQ(getI(p.field, p.address, p.channels), p.scene) << "recalled " << p.address;
    }
}

const char* const kGain = "BuiltIn/InputPort/HeadAmp/Gain";
const char* const kSlotGain = "Slot/InputPort/HeadAmp/Gain";

// The last index of a setting picks the channel: {0, 0, 5} goes with fader {5} and gain {0, 5}.
// With SafeOn set, Target 0 keeps the whole channel, while 0x40 keeps neither fader nor gain yet
// still counts as used. For group 4 the effect kept is 4 / 2 = 2, so effect 3 is recalled.
// HAControl/On at 0 keeps slot gains without any SafeOn, and built-in gains still follow the
// scene. The lambda turns each row's name into the test name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Channels, RecallSafeCases,
    ::testing::Values(
        SafeCase{"WholeInputChannelWithItsHeadAmps",
                 {{"RecallSafe/ZQ/InputChannel/SafeOn", 1, {0, 0, 5}}, {"RecallSafe/ZQ/InputChannel/Target", 0, {0, 0, 5}}},
                 {{kMixing, "InputChannel/Fader/Level", {5}}, {kProcessing, kGain, {0, 5}}, {kProcessing, kSlotGain, {0, 5}}},
                 {{kMixing, "InputChannel/Fader/Level", {6}}, {kProcessing, kGain, {0, 6}}},
                 true},
        SafeCase{"TargetBitWithoutGroupMarksOnlyUse",
                 {{"RecallSafe/ZQ/InputChannel/SafeOn", 1, {0, 0, 5}}, {"RecallSafe/ZQ/InputChannel/Target", 0x40, {0, 0, 5}}},
                 {},
                 {{kMixing, "InputChannel/Fader/Level", {5}}, {kProcessing, kGain, {0, 5}}},
                 true},
        SafeCase{"GroupEffectIsTheInsertOfItsPair",
                 {{"RecallSafe/ZQ/Group/SafeOn", 1, {0, 0, 4}}, {"RecallSafe/ZQ/Group/Target", 0x008, {0, 0, 4}}},
                 {{kFX, "InsFX/MixBalance", {2}, 50, 70}},
                 {{kFX, "InsFX/MixBalance", {3}, 50, 70}, {kMixing, "Group/Fader/Level", {4}}},
                 true},
        SafeCase{"FaderOnOnly",
                 {{"RecallSafe/ZQ/Mono/SafeOn", 1, {0, 0, 0}}, {"RecallSafe/ZQ/Mono/Target", 0x200, {0, 0, 0}}},
                 {{kMixing, "Mono/Fader/On", {}, 0, 1}},
                 {{kMixing, "Mono/Fader/Level", {}}},
                 true},
        SafeCase{"HeadAmpControlOffKeepsSlotHeadAmps",
                 {{"HAControl/On", 0, {}}},
                 {{kProcessing, kSlotGain, {0, 10}}, {kProcessing, kSlotGain, {0, 63}}},
                 {{kProcessing, kGain, {0, 10}}},
                 true},
        SafeCase{"NothingSafe", {}, {}, {{kProcessing, kSlotGain, {0, 10}}, {kMixing, "InputChannel/Fader/Level", {5}}}, false}),
    [](const ::testing::TestParamInfo<SafeCase>& info) { return std::string(info.param.name); });

// The holder can either build its own implementation from a type and a collection or borrow one
// from the caller. A type it doesn't accept, here 2, leaves it unused, and its filters then answer
// with size 0.
TEST(RecallSafeHolder, FormsAndOwnership)
{
    ASSERT_TRUE(scenetest::consoleFields());
    MMSFUNC::FieldCollectionForZQ collection;
    MMSFUNC::RecallSafe none;
    EXPECT_EQ(none.initialize(2, collection, nullptr, nullptr), 0x80000000u);
    EXPECT_FALSE(none.isUsed());
    EXPECT_EQ(none.filter(3).filterSize(), 0u);

    MMSFUNC::RecallSafeImplForZQ lent;
    ASSERT_EQ(lent.initialize(collection, nullptr, nullptr), 0u);
    {
        // The inner scope ends the borrower's life before `lent`, so that the calls after it show
        // that the holder doesn't destroy what it borrowed.
        MMSFUNC::RecallSafe borrower;
        // A refused null leaves the holder open, so the next initialize() still succeeds.
        EXPECT_EQ(borrower.initialize(nullptr), 0x80000000u);
        ASSERT_EQ(borrower.initialize(&lent), 0u);
        // Comparing addresses, not contents, shows that the holder passes on the lender's own
        // filter and makes no copy.
        EXPECT_EQ(&borrower.filter(1), &lent.filter(1));
        EXPECT_EQ(borrower.initialize(MMSFUNC::RecallSafe::RECALL_SAFE, collection, nullptr, nullptr), 0x80000000u);
        EXPECT_EQ(&borrower.filter(1), &lent.filter(1));  // the first one stays
    }
    EXPECT_EQ(lent.uncache(), 0u);  // still alive after the holder went
    EXPECT_EQ(&lent.filter(7), &lent.filter(0));  // out of range: the Mixing filter
}

// With one filter the builder hands back that very object; from the second on it hands back a
// separate one holding the union. Callers therefore can't assume that the result is theirs or that
// it is a copy.
TEST(FilterBuilder, FirstAloneThenAMergedCopy)
{
    mmsftest::TestCollection collection;
    collection.add(mmsftest::makeField(mmsftest::mixDescriptor(), "Mix"), "Mix", "Mix", 0);
    MMSFUNC::AbstractFilter a;
    MMSFUNC::AbstractFilter b;
    ASSERT_EQ(a.initialize(&collection, 0, false), 0u);
    ASSERT_EQ(b.initialize(&collection, 0, false), 0u);
    ASSERT_EQ(a.set(mmsftest::address(collection.field(0), "Master")) & 0x80000000u, 0u);
    ASSERT_EQ(b.set(mmsftest::address(collection.field(0), "Channel", {2})) & 0x80000000u, 0u);
    // The bits are saved before building, so that the merge can be checked against them and `a`
    // can be shown to be unchanged afterwards.
    const std::vector<unsigned char> bitsA(a.filter(), a.filter() + a.filterSize());
    const std::vector<unsigned char> bitsB(b.filter(), b.filter() + b.filterSize());
    // If both filters had the same bits, the union would equal either one and the merge check
    // would pass without a merge.
    ASSERT_NE(bitsA, bitsB);

    MMSFUNC::FilterBuilder builder;
    EXPECT_EQ(builder.getFilter(), nullptr);
    // Adding null succeeds but adds nothing, so the next real filter still counts as the first.
    EXPECT_EQ(builder.addFilter(nullptr), 0u);
    EXPECT_EQ(builder.getFilter(), nullptr);
    ASSERT_EQ(builder.addFilter(&a), 0u);
    EXPECT_EQ(builder.getFilter(), &a);
    ASSERT_EQ(builder.addFilter(&b), 0u);
    const MMSFUNC::AbstractFilter* merged = builder.getFilter();
    ASSERT_NE(merged, &a);
    ASSERT_EQ(merged->filterSize(), a.filterSize());
    // The merge is a bitwise OR of each byte: 0x01 and 0x04 would give 0x05.
    for (unsigned int i = 0; i < a.filterSize(); ++i) {
        EXPECT_EQ(merged->filter()[i], bitsA[i] | bitsB[i]) << i;
    }
    EXPECT_EQ(std::vector<unsigned char>(a.filter(), a.filter() + a.filterSize()), bitsA);  // left alone
    // After the reset `b` is the first filter again and comes back by address, with nothing left
    // over from `a`.
    EXPECT_EQ(builder.resetFilter(), 0u);
    ASSERT_EQ(builder.addFilter(&b), 0u);
    EXPECT_EQ(builder.getFilter(), &b);
}

// The item is never initialised here. Its operations must then return 0x80000000 and its getters
// false or an empty string, instead of reaching for an implementation that isn't there.
TEST(SceneItemWithoutImplementation, AnswersFailure)
{
    SceneItem item;
    std::vector<MMSFUNC::FieldCache> caches;
    MMSFUNC::FieldCache cache;
    JVariant value;
    const MMSFUNC::DataHash* hash = nullptr;
    const unsigned int results[] = {
        item.store("a.zqs", "A00", "t", "", "", 0, 0, nullptr, nullptr),
        item.recall(nullptr, nullptr, nullptr, 0, nullptr, nullptr),
        item.importFromFile("A00", "a.zqs", false),
        item.exportScene(caches, 0),
        item.getInfoPrm("Info/Title", nullptr, 0, value, 0),
        item.exportSceneData(0, cache),
        item.flushToFile(0),
        item.removeFile(),
        item.removeAndMakeBackup(MMSFUNC::FILEOPERATION_STORE),
        item.swapWithBackup("b.zqs", MMSFUNC::FILEOPERATION_STORE),
        item.hash(&hash),
    };
    for (unsigned int rc : results) {
        EXPECT_EQ(rc, 0x80000000u);
    }
    EXPECT_FALSE(item.isValid());
    EXPECT_FALSE(item.isProtected());
    EXPECT_EQ(item.numberString(), "");
    EXPECT_EQ(item.fileName(), "");
}

class SceneItemFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scenetest::consoleFields());
        scenetest::resetFields();
        ASSERT_EQ(item.initialize(collection, dir.path().c_str()), 0u);
    }
    void TearDown() override { scenetest::forgetFocusMaker(); }
    // Counts the filter blocks by reading the file from disk, not through the item. An unreadable
    // file gives 99, which matches none of the expected counts, so it can't pass for a file with 0
    // blocks. blockPtr() yields null for blocks of another type, and these are skipped.
    size_t filterBlocks(const std::string& name)
    {
        FILECACHE::MBDF container;
        if (container.readAll((dir.path() + "/" + name).c_str(), true, nullptr, nullptr) != 0) {
            return 99;
        }
        size_t count = 0;
        for (FILECACHE::MBDF::iterator it = container.begin(); it != container.end(); ++it) {
            count += container.blockPtr<MMSFUNC::MBDFMMSFilterBlock>(it) != nullptr ? 1 : 0;
        }
        return count;
    }
    mmsftest::TempDir dir;
    MMSFUNC::FieldCollectionForZQ collection;
    SceneItem item;
};

TEST_F(SceneItemFile, FocusTravelsAsFilterBlocksOnlyWhenUsed)
{
    ASSERT_EQ(item.store("plain.zqs", "A00", "t", "", "", 0, 0, nullptr, nullptr), 0u);
    EXPECT_EQ(filterBlocks("plain.zqs"), 0u);
    ASSERT_EQ(item.setInfoPrm("Focus/ZQ/Target", nullptr, 0, JVariant(0x20u), 0), 0u);
    // The flush must come before the count, since filterBlocks() sees only what is on disk.
    ASSERT_EQ(item.flushToFile(0), 0u);
    EXPECT_EQ(filterBlocks("plain.zqs"), 3u);

    // A second item has no memory of the value set above, so the 0x20 it reports must have come
    // through the file.
    SceneItem reader;
    ASSERT_EQ(reader.initialize(collection, dir.path().c_str()), 0u);
    ASSERT_EQ(reader.importFromFile("A00", "plain.zqs", true), 0u);
    EXPECT_TRUE(reader.isCurrentDataCached());
    JVariant target;
    ASSERT_EQ(reader.getInfoPrm("Focus/ZQ/Target", nullptr, 0, target, 0), 0u);
    EXPECT_EQ(target.toUInt32(), 0x20u);
}

// Protection refuses both a new title and a store with 0x80000007, but Info/Protect itself stays
// writable; otherwise a protected scene could never be released.
TEST_F(SceneItemFile, ProtectionAndFieldBlocks)
{
    ASSERT_EQ(item.store("p.zqs", "A00", "Kept", "", "", 0, 0, nullptr, nullptr), 0u);
    ASSERT_EQ(item.setInfoPrm("Info/Protect", nullptr, 0, JVariant(1), 0), 0u);
    EXPECT_TRUE(item.isProtected());
    EXPECT_EQ(item.setInfoStringPrm("Info/Title", nullptr, 0, "No", 0), 0x80000007u);
    EXPECT_EQ(item.store("q.zqs", "A00", "No", "", "", 0, 0, nullptr, nullptr), 0x80000007u);
    ASSERT_EQ(item.setInfoPrm("Info/Protect", nullptr, 0, JVariant(0), 0), 0u);
    EXPECT_EQ(item.setInfoStringPrm("Info/Title", nullptr, 0, "Yes", 0), 0u);

    // Dropping the cached data first forces the export below to go to the file.
    ASSERT_EQ(item.uncacheCurrentData(), 0u);
    MMSFUNC::FieldCache out;
    EXPECT_EQ(item.exportSceneData(3, out), 0x80000001u);   // Setup is no scene field
    EXPECT_EQ(item.exportSceneData(18, out), 0x80000001u);
    EXPECT_EQ(item.exportSceneData(1, out), 0u);            // read from the file
    EXPECT_TRUE(out.isCached());
    // The export fills only the caller's cache; the item itself stays uncached.
    EXPECT_FALSE(item.isCurrentDataCached());
    // FILEOPERATION_NONE reports success but leaves the scene file in place, as the read below
    // confirms.
    EXPECT_EQ(item.removeAndMakeBackup(MMSFUNC::FILEOPERATION_NONE), 0u);
    EXPECT_FALSE(mmsftest::readFile(dir.file("p.zqs")).empty());
}

} // namespace

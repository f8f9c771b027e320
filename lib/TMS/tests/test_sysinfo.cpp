// System information stores and pending change lists.
#include "TmsTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace test_sysinfo {

using namespace TMS;
using tmstest::RecordingThread;
using tmstest::U;
using tmstest::waitUntil;

namespace {

// The columns used by these tests are key, number of elements, type, minimum, maximum and default.
// For a string the maximum is a length, so "Name" holds at most 8 characters.
const SystemInfoNodeStruct kRows[] = {
    {"Level", 1, 0, SYSINFO_TYPE_INT32, "0", "4", "2"},
    {"Mask", 4, 0, SYSINFO_TYPE_UINT32, "0", "4", "0"},
    {"Name", 1, 0, SYSINFO_TYPE_STRING, "0", "8", "abcdefghijk"},
};

// Both stores share one mutex. It is declared first, so it is built before them and destroyed
// after them.
class SysInfoTest : public ::testing::Test {
protected:
    SysInfoTest() : mutex("SysInfoTest")
    {
        store.initialize(mutex);
        other.initialize(mutex);
    }
    TMSMutex mutex;
    SystemInfo store;
    SystemInfo other;
};

// A refused read is reported as a failure but does not stop the test; the caller then gets an
// empty variant.
JVariant get(const SystemInfo& s, const char* key, unsigned int i = 0)
{
    JVariant v;
    EXPECT_EQ(0, s.getParam(v, key, i));
    return v;
}

}  // namespace

TEST_F(SysInfoTest, RegistrationDefaultsAndChecks)
{
    JVariant v;
    EXPECT_EQ(0x80000000u, U(store.getParam(v, "Level", 0)));
    EXPECT_FALSE(store.isChanged("Level", 0, false));  // not valid yet
    EXPECT_EQ(0x80000002u, U(store.addParams(nullptr, 1)));
    ASSERT_EQ(0, store.addParams(kRows, 3));
    EXPECT_EQ(2, get(store, "Level").toInt32());
    EXPECT_STREQ("abcdefgh", get(store, "Name").toString());  // default cut to the maximum
    EXPECT_FALSE(store.isChanged("Level", 0, false));
    // On a valid store an unknown key or an index past the end counts as changed, while a store
    // that is not valid yet reports false. A true result alone does not prove that there is a
    // value to read.
    EXPECT_TRUE(store.isChanged("Absent", 0, false));
    EXPECT_TRUE(store.isChanged("Mask", 4, false));
    EXPECT_EQ(0x80000009u, U(store.getParam(v, "Mask", 4)));
    EXPECT_EQ(0x80000002u, U(store.getParam(v, nullptr, 0)));

    SystemInfoParamAttr attr;
    ASSERT_EQ(0, store.getParamAttr(attr, "Mask"));
    EXPECT_EQ(4u, attr.arraySize);
    EXPECT_EQ(4u, attr.maximum.toUInt32());

    // A row already present keeps its values and attributes.
    static const SystemInfoNodeStruct kAgain[] = {{"Level", 3, 0, SYSINFO_TYPE_INT32, "0", "9", "7"}};
    ASSERT_EQ(0, store.setParam("Level", 0, JVariant(3)));
    // Succeeds although the row is ignored: "Level" keeps the value 3 and its single element, not
    // the 3 elements and default 7 given here.
    ASSERT_EQ(0, store.addParams(kAgain, 1));
    EXPECT_EQ(3, get(store, "Level").toInt32());
    ASSERT_EQ(0, store.getParamAttr(attr, "Level"));
    EXPECT_EQ(1u, attr.arraySize);

    static const SystemInfoNodeStruct kBadType[] = {{"Bad", 1, 0, 4, "0", "1", "0"}};
    EXPECT_EQ(0x80000002u, U(store.addParams(kBadType, 1)));
}

TEST_F(SysInfoTest, DirectWritesClampAndMark)
{
    ASSERT_EQ(0, store.addParams(kRows, 3));
    // The cases run in order on one store and build on each other. A refused write is expected to
    // show the value left by the earlier case for that key, such as "0" for "Level" after -3 was
    // clamped.
    struct Case {
        const char* key;
        JVariant value;
        jerr_t result;
        const char* expect;  // text of the stored value
    } cases[] = {
        {"Level", JVariant(9), 0, "4"},
        {"Level", JVariant(-3), 0, "0"},
        {"Mask", JVariant(0xFFFFFFFFu), 0, "4"},  // unsigned comparison
        {"Name", JVariant("0123456789", 1024), 0, "01234567"},
        {"Level", JVariant("1", 1024), err(0x80000002u), "0"},
        {"Name", JVariant(1u), err(0x80000002u), "01234567"},
    };
    for (const Case& c : cases) {
        // Clears the mark of the previous case, so a mark seen below comes from this write alone.
        store.clearDirty();
        EXPECT_EQ(c.result, store.setParam(c.key, 0, c.value)) << c.key;
        const JVariant v = get(store, c.key);
        const std::string text = (v.getType() == JVariant::TYPE_STRING) ? v.toString()
                                 : (v.getType() == JVariant::TYPE_INT32) ? std::to_string(v.toInt32())
                                                                         : std::to_string(v.toUInt32());
        EXPECT_EQ(c.expect, text) << c.key;
        // A clamped or cut write still succeeds and marks the key. Only a value of the wrong type
        // leaves both value and mark alone.
        EXPECT_EQ(c.result == 0, store.isChanged(c.key, 0, true)) << c.key;
    }
    // Writing the same value again still marks it.
    ASSERT_EQ(0, store.setParam("Level", 0, JVariant(0)));
    EXPECT_TRUE(store.isChanged("Level", 0, false));
    EXPECT_EQ(0x80000009u, U(store.setParam("Level", 1, JVariant(0))));

    // An array write past the end writes what fits and reports that result.
    const JVariant values[5] = {JVariant(1u), JVariant(2u), JVariant(3u), JVariant(4u), JVariant(5u)};
    store.clearDirty();
    // Starting at index 3 of 4, only the first of the five values fits. The other four are
    // dropped, and the result is still 0.
    EXPECT_EQ(0, store.setParamArray("Mask", 3, values, 5));
    EXPECT_EQ(1u, get(store, "Mask", 3).toUInt32());
    EXPECT_FALSE(store.isChanged("Mask", 2, false));
}

TEST_F(SysInfoTest, MergesMarkOnlyDifferences)
{
    ASSERT_EQ(0, store.addParams(kRows, 3));
    EXPECT_EQ(0x80000003u, U(other.overwrite(SystemInfo())));
    // A store cannot be merged into itself.
    EXPECT_EQ(0x80000002u, U(store.overwrite(store)));
    ASSERT_EQ(0, other.overwrite(store));  // new keys arrive marked
    EXPECT_TRUE(other.isChanged("Mask", 3, false));
    // The first merge marked all its new keys, so the marks are cleared to let the next merge show
    // only real differences.
    other.clearDirty();
    ASSERT_EQ(0, store.setParam("Mask", 1, JVariant(3u)));
    ASSERT_EQ(0, other.overwrite(store));
    // Only Mask[1] went from 0 to 3. Its neighbours were merged as well but had equal values and
    // stay unmarked.
    EXPECT_TRUE(other.isChanged("Mask", 1, false));
    EXPECT_FALSE(other.isChanged("Mask", 0, false));
    EXPECT_EQ(3u, get(other, "Mask", 1).toUInt32());

    // Same key, other shape: refused, and the store stays unusable until a
    // later merge succeeds.
    TMSMutex m2("Shape");
    SystemInfo shaped;
    shaped.initialize(m2);
    // "Mask" has 2 elements here and 4 in the other store, so the two cannot be merged element by
    // element.
    static const SystemInfoNodeStruct kShape[] = {{"Mask", 2, 0, SYSINFO_TYPE_UINT32, "0", "4", "0"}};
    ASSERT_EQ(0, shaped.addParams(kShape, 1));
    EXPECT_EQ(0x80000002u, U(other.overwrite(shaped)));
    EXPECT_FALSE(other.isValid());
}

// A thread reading a store while another merges into it waits for the
// merge instead of finding the store unloaded: a changed mark taken there
// must still give its value.
TEST_F(SysInfoTest, ReadersWaitForAMergeInProgress)
{
    ASSERT_EQ(0, store.addParams(kRows, 3));
    ASSERT_EQ(0, other.overwrite(store));
    std::atomic<bool> stop{false};
    // The writer keeps changing "Mask" and merging it, so the loop below meets merges at many
    // different moments. The values 0 to 4 stay within the maximum and are never clamped.
    std::thread writer([&] {
        for (unsigned int i = 0; !stop.load(); ++i) {
            (void)store.setParam("Mask", i % 4, JVariant(i % 5));
            (void)other.overwrite(store);
        }
    });
    // Failures are counted and checked once after the loop, so a broken store gives one message
    // and not a flood.
    unsigned int refused = 0;
    for (int i = 0; i < 100000; ++i) {
        JVariant v;
        refused += other.getParam(v, "Level", 0) != 0 ? 1 : 0;
        // Counts a failure only if the element is reported as changed but comes without its
        // unsigned value. An unchanged element is a normal answer.
        refused += other.isChanged(v, "Mask", static_cast<unsigned int>(i % 4), true) && v.getType() != JVariant::TYPE_UINT32 ? 1 : 0;
        refused += other.setParam("Name", 0, "x") != 0 ? 1 : 0;
    }
    // Must come before join(), because the writer loops until it sees this.
    stop = true;
    writer.join();
    EXPECT_EQ(0u, refused);
}

TEST_F(SysInfoTest, PendingChangesAreCheckedAndClampedLikeDirectWrites)
{
    ASSERT_EQ(0, store.addParams(kRows, 3));
    store.clearDirty();
    // The list knows nothing of the store's keys and types, so the wrong type and the unknown key
    // below are accepted now and judged only when the list is merged.
    SystemInfoLocalData pending;
    EXPECT_EQ(0x80000002u, U(pending.setParam(nullptr, 0, JVariant(1))));
    ASSERT_EQ(0, pending.setParam("Mask", 0, JVariant(9u)));
    ASSERT_EQ(0, pending.setParam("Mask", 0, JVariant(2u)));  // same key and index: replaced
    ASSERT_EQ(0, pending.setParam("Mask", 2, "text"));        // wrong type for the key
    ASSERT_EQ(0, pending.setParam("Level", 0, JVariant(-8)));
    ASSERT_EQ(0, pending.setParam("Missing", 0, JVariant(1)));
    // Five accepted calls leave four entries: Mask[0], Mask[2], Level[0] and Missing[0].
    EXPECT_EQ(4u, pending.getParamNum());
    JVariant v;
    // Mask[1] lies between two pending entries but was never set itself, and such gaps are not
    // filled.
    EXPECT_EQ(0x80000009u, U(pending.getParam(v, "Mask", 1)));

    // An error result does not mean that nothing was written. The bad entries are skipped and the
    // good ones applied, as the checks below show.
    EXPECT_EQ(0x80000002u, U(store.overwrite(pending)));
    EXPECT_EQ(2u, get(store, "Mask", 0).toUInt32());
    EXPECT_EQ(JVariant::TYPE_UINT32, get(store, "Mask", 2).getType());  // the text was refused
    EXPECT_FALSE(store.isChanged("Mask", 2, false));
    // The pending -8 is raised to the minimum of 0 at the merge, and the change from the default 2
    // marks the key.
    EXPECT_EQ(0, get(store, "Level").toInt32());  // clamped to the minimum
    EXPECT_TRUE(store.isChanged("Level", 0, false));

    // A pending value equal to the current one changes no mark.
    store.clearDirty();
    SystemInfoLocalData same;
    ASSERT_EQ(0, same.setParam("Mask", 0, JVariant(2u)));
    EXPECT_EQ(0, store.overwrite(same));
    EXPECT_FALSE(store.isChanged("Mask", 0, false));
    EXPECT_EQ(0, pending.clear());
    EXPECT_EQ(0u, pending.getParamNum());
}

TEST(SystemInfoOutput, LinesOnTheCallingThreadsRing)
{
    static const SystemInfoNodeStruct kOut[] = {
        {"MMSState", 1, 0, SYSINFO_TYPE_UINT32, "0", "9", "1"},
        {"Wide", 12, 0, SYSINFO_TYPE_INT32, "-2000000000", "2000000000", "-1000000000"},
        {"Word", 1, 0, SYSINFO_TYPE_STRING, "0", "16", "hi"},
    };
    RecordingThread t;
    ASSERT_EQ(0, t.init("Output"));
    ASSERT_EQ(0, t.start(AbstractMessage::getNullDataMap()));
    std::atomic<bool> done{false};
    // Runs on the thread's own task, because output() writes to the ring of the calling thread.
    // Clearing the ring first keeps earlier lines out of the checks, and done is set last so that
    // the test reads finished lines.
    t.onMessage = [&](RecordingThread& self, const AbstractMessage&) {
        (void)self.view().addParams(kOut, 3);
        (void)self.view().setParam("MMSState", 0, JVariant(1u));
        (void)self.logger().clear();
        (void)self.view().output(true);  // only the marked key
        (void)self.view().output(false);
        done = true;
    };
    AbstractMessage m;
    m.initialize(MESSAGE_TYPE_USER, 1);
    ASSERT_EQ(0, t.sendMessage(m));
    ASSERT_TRUE(waitUntil([&] { return done.load(); }));
    std::vector<std::string> lines;
    char text[256];
    for (unsigned int i = 0; i < t.logger().size(); ++i) {
        ASSERT_EQ(0, t.logger().get(i, text, sizeof(text)));
        lines.push_back(text);
    }
    // One line comes from the first output, and at least four from the second: "MMSState", two or
    // more for "Wide", and "Word".
    ASSERT_GE(lines.size(), 5u);
    // The '*' shows a marked value. "MMSState" was written with its default 1, and the write alone
    // marks it. The same line appears twice, so the first output did not clear the mark.
    EXPECT_EQ("    [MMSState] = 1*\n", lines[0]);
    EXPECT_EQ("    [MMSState] = 1*\n", lines[1]);
    // Twelve wide values do not fit one 128-byte line: continuation lines are
    // indented under the first value.
    EXPECT_EQ(0u, lines[2].find("    [Wide] = -1000000000 -1000000000"));
    // The 13 spaces match the length of "    [Wide] = ". Twelve values of 11 characters, each with
    // a space, need 144 more, which is why the row has to be split.
    EXPECT_EQ(0u, lines[3].find(std::string(13, ' ') + "-1000000000"));
    EXPECT_EQ("    [Word] = \"hi\"\n", lines.back());
    for (const std::string& l : lines) {
        EXPECT_LT(l.size(), 128u);
    }
    // The handler refers to done, which is destroyed before t, so it is removed first.
    t.onMessage = nullptr;
    EXPECT_EQ(0, t.release());
}

}  // namespace test_sysinfo

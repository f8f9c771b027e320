// Writes and reads through the field: subscriber marks, the change trigger,
// link plug-ins and their second pass, box writes and reads, change searches
// and ordered notification.
#include <gtest/gtest.h>

#include <vector>

#include "MMS/Core/BasedPlugin.h"
#include "MMS/Core/CollectionWrapper.h"
#include "MMS/Core/Root.h"
#include "MMS/Core/SharedMemWrapper.h"
#include "RootTestSupport.h"
#include "TMS/OrderedNotify.h"

namespace test_root_values {

namespace {

using namespace roottest;

// Keeps the two elements of K linked: a write of F in one element is
// mirrored into the other. Answers `answer` to every run.
class MirrorPlugin : public MMS::BasedPlugin {
public:
    // Counts the run, mirrors the value and then returns the preset answer. In the tests below a
    // direct write raises runs by exactly one, so the mirrored write does not come back here a
    // second time.
    unsigned int execute(const JVariant& newValue, JVariant*, unsigned int channel, const unsigned int* nodeIndex,
                         const unsigned int* chIndex, unsigned int depth, MMS::ILinkReason&,
                         MMS::MMS_PLUGIN_STRUCT* context) override
    {
        ++runs;
        // Without a wrapper the mirror step is skipped, but the run still counts and the answer is
        // still given.
        MMS::CollectionWrapper* wrapper = getCollWrapper();
        // The XOR swaps channel 0 with 1 and 1 with 0, so it fits only a collection of two
        // elements; a third element, channel 2, would be sent to channel 3. The result of the
        // mirrored write is dropped, which leaves the reported outcome to answer alone.
        if (wrapper != nullptr) (void)wrapper->setPrm(newValue, channel ^ 1u, nodeIndex, chIndex, depth, context);
        return answer;
    }
    // Hands out a pointer into this object, so the table lives only as long as the plug-in does.
    // The count has to stay equal to the length of m_table.
    unsigned int getAddrTable(MMS::PLUGIN_ADDR_INFO** table, unsigned int* count) override
    {
        *table = m_table;
        *count = 1;
        return 0;
    }
    // With 0 a write reports just its own result, with 1 it also carries MMS_R_PLUGIN, and with
    // 0x80000000 it fails. Tests set this after attaching, since it is read on each run.
    unsigned int answer = 0;
    int runs = 0;

private:
    MMS::PLUGIN_ADDR_INFO m_table[1] = {{"F", {0}, 0, false}};
};

// Released (deleted) by the root that holds it.
class RecordingNotify : public OrderedNotify::ISetOrderedNotify {
public:
    // Both pointers are borrowed and written to later, release() included, so the vector and the
    // flag must outlive whoever holds this object.
    RecordingNotify(std::vector<unsigned int>* indices, bool* released) : m_indices(indices), m_released(released) {}
    // The flag has to be set before the delete, because m_released is gone afterwards. Deleting
    // itself also means the object must come from new and must not be touched once released.
    void release() override
    {
        *m_released = true;
        delete this;
    }
    OrderedNotify::jerr_t notify(unsigned int index) override
    {
        m_indices->push_back(index);
        return 0;
    }

private:
    std::vector<unsigned int>* m_indices;
    bool* m_released;
};

TEST(RootValues, WriterMarksOthersAndWakesEverySubscriberOnce)
{
    // Declared before the field, so it is destroyed after it and the pointer handed over stays
    // valid for the field's whole life.
    RecordingTrigger trigger;
    MMS::Field field(&trigger, nullptr, nullptr, nullptr, nullptr);
    buildExample(field);
    ASSERT_EQ(0u, field.subscribe(0, 7, 1, false));
    ASSERT_EQ(0u, field.subscribe(0, 8, 1, false));
    // Drops whatever was recorded while building and subscribing, so that the counts below cover
    // the writes alone.
    trigger.calls.clear();

    Addr c = C();
    // Task 7 is the writer and mark-own is 0. A single trigger call lists both tasks, the writer
    // included; the zero in notifySelf is what tells it that the writer was not marked.
    EXPECT_EQ(MMS::MMS_R_CHANGED, set(field, c, JVariant(3), 7, 0));
    ASSERT_EQ(1u, trigger.calls.size());
    EXPECT_EQ(0, trigger.calls[0].notifySelf);
    EXPECT_EQ(7u, trigger.calls[0].writer);
    EXPECT_EQ((std::vector<unsigned int>{7, 8}), trigger.calls[0].tasks);

    // 9 is neither of the two possible answers, so a call that left the flag untouched would show
    // up.
    unsigned char changed = 9;
    // The 0 before the task number asks without clearing, so the mark is still there for later
    // questions.
    ASSERT_EQ(0u, field.isChangedFast(&changed, nullptr, c.nodes.data(), c.channels.data(), 1, 0, 7));
    EXPECT_EQ(0, changed);
    ASSERT_EQ(0u, field.isChangedFast(&changed, nullptr, c.nodes.data(), c.channels.data(), 1, 0, 8));
    EXPECT_EQ(1, changed);

    // The same value again: no change, no wake-up.
    EXPECT_EQ(0u, set(field, c, JVariant(3), 7, 0));
    EXPECT_EQ(1u, trigger.calls.size());

    // With mark-own the writer's own subscription is marked too.
    EXPECT_EQ(MMS::MMS_R_CHANGED, set(field, c, JVariant(4), 7, 1));
    ASSERT_EQ(0u, field.isChangedFast(&changed, nullptr, c.nodes.data(), c.channels.data(), 1, 0, 7));
    EXPECT_EQ(1, changed);

    // Reading with the clear flag clears the mark and says so.
    JVariant value;
    // The first read finds the mark set by the write of 4 and clears it, hence MMS_R_CHANGED. The
    // second finds no mark and returns 0, yet still delivers 4: clearing touches the mark and not
    // the value.
    EXPECT_EQ(MMS::MMS_R_CHANGED,
              field.getPrmFast(&value, nullptr, nullptr, c.nodes.data(), c.channels.data(), 1, 1, 7));
    EXPECT_EQ(0u, field.getPrmFast(&value, nullptr, nullptr, c.nodes.data(), c.channels.data(), 1, 1, 7));
    EXPECT_EQ(4, value.toInt32());
}

TEST(RootValues, CheckTellsWithoutStoringOrChangingTheValue)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(0u, field.startBuild());
    ASSERT_EQ(0u, field.createRoot("Root", "Top", 1, 1, 0));
    JVariant maximum(100u);
    // The type could hold 200, so it is the explicit maximum of 100 that makes the values below
    // too large.
    ASSERT_EQ(0u, addPrm(field, "Root", {}, "Level", 1, MMS::MMS_TYPE_UINT8, nullptr, &maximum));
    ASSERT_EQ(0u, field.finishBuild(0));
    unsigned int node[] = {0}, ch[] = {0};

    JVariant value(200u);
    // The last argument chooses how a value out of range is treated. With 0 the check reports that
    // 200 would be adjusted, with 1 it answers MMS_E_RANGE; either way the caller's variant stays
    // at 200.
    EXPECT_EQ(MMS::MMS_R_ADJUSTED, field.checkPrmFast(&value, nullptr, node, 1, 0));
    EXPECT_EQ(200u, value.toUInt32());
    EXPECT_EQ(MMS::MMS_E_RANGE, field.checkPrmFast(&value, nullptr, node, 1, 1));
    // The lenient write cuts 200 down to the maximum and stores 100, so it reports both a change
    // and an adjustment. The strict write of 150 after it is refused, and 100 is what remains to
    // be read back.
    EXPECT_EQ(MMS::MMS_R_CHANGED | MMS::MMS_R_ADJUSTED,
              field.setPrmFast(value, nullptr, node, ch, 1, 0, 0, 0, 1, nullptr));
    EXPECT_EQ(MMS::MMS_E_RANGE, field.setPrmFast(JVariant(150u), nullptr, node, ch, 1, 0, 0, 1, 1, nullptr));
    JVariant stored;
    ASSERT_EQ(0u, field.getPrmFast(&stored, nullptr, nullptr, node, ch, 1, 0, 0));
    EXPECT_EQ(100u, stored.toUInt32());
    // Depth 0 addresses the top collection, which is no parameter and so cannot be written.
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, field.setPrmFast(value, nullptr, node, ch, 0, 0, 0, 0, 1, nullptr));
}

// Layout of the root: node 0 is A with two channels, node 1 is the collection K with two elements,
// and F is node 0 inside K. Subscriber 7 has kind 0 and subscriber 8 has kind 0x01, so one write
// can show how the two kinds differ.
class RootPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0u, field.startBuild());
        ASSERT_EQ(0u, field.createRoot("Root", "Top", 4, 8, 0));
        ASSERT_EQ(0u, addPrm(field, "Root", {}, "A", 2, MMS::MMS_TYPE_UINT8));
        ASSERT_EQ(0u, addColl(field, "Root", {}, "K", 2));
        ASSERT_EQ(0u, addPrm(field, "Root", {1}, "F", 1, MMS::MMS_TYPE_INT32));
        // The plug-in is attached between linkBuild and finishBuild, and the subscriptions follow
        // once the build is finished.
        ASSERT_EQ(0u, field.linkBuild(0));
        unsigned int k[] = {1};
        ASSERT_EQ(0u, field.appendPluginFast(&plugin, "Root", k, 1));
        // A collection holds one plug-in. The second is turned away with MMS_E_EXIST and the first
        // keeps its place.
        EXPECT_EQ(MMS::MMS_E_EXIST, field.appendPluginFast(&other, "Root", k, 1));
        unsigned char present = 0;
        EXPECT_EQ(MMS::MMS_E_PARAM, field.isPluginFast(nullptr, "Root", k, 1));
        ASSERT_EQ(0u, field.isPluginFast(&present, "Root", k, 1));
        EXPECT_EQ(1, present);
        ASSERT_EQ(0u, field.finishBuild(0));
        ASSERT_EQ(0u, field.subscribe(0, 7, 1, false));
        ASSERT_EQ(0u, field.subscribe(0x01, 8, 1, false));
    }
    // Asks and clears in one go, so a second call for the same address gives 0 until the next
    // write. The result is tested with mmsFailed and not against 0, because clearing a mark may
    // return MMS_R_CHANGED, which is no failure.
    unsigned char changed(const Addr& at, unsigned int task)
    {
        unsigned char flag = 9;
        EXPECT_FALSE(MMS::mmsFailed(
            field.isChangedFast(&flag, nullptr, at.nodes.data(), at.channels.data(), at.depth(), 1, task)));
        return flag;
    }
    // Address of F in element k of K: nodes {1, 0}, channels {k, 0}.
    Addr f(unsigned int k) { return {{1, 0}, {k, 0}}; }

    // The plug-ins outlive the field, which detaches them when it goes.
    MirrorPlugin plugin;
    MirrorPlugin other;
    RecordingTrigger trigger;
    // Must stay the last member. Members are destroyed in reverse order, so the field goes first,
    // while the plug-ins and the trigger it points to still exist.
    MMS::Field field{&trigger, nullptr, nullptr, nullptr, nullptr};
};

TEST_F(RootPlugin, SecondPassRunsThePluginOnAChangeOnly)
{
    // Writing 5 to element 0 makes the plug-in write 5 to element 1. Only one run is counted,
    // although two elements changed.
    EXPECT_EQ(MMS::MMS_R_CHANGED, set(field, f(0), JVariant(5), 1));
    EXPECT_EQ(1, plugin.runs);
    EXPECT_EQ(5, get(field, f(1)).toInt32());
    // Subscriber 8 ignores the plug-in pass: it sees the write, not the mirror.
    EXPECT_EQ(1, changed(f(0), 8));
    EXPECT_EQ(0, changed(f(1), 8));
    EXPECT_EQ(1, changed(f(1), 7));

    // F already holds 5, so nothing changes and the plug-in is not called.
    EXPECT_EQ(0u, set(field, f(0), JVariant(5), 1));
    EXPECT_EQ(1, plugin.runs);

    // A plug-in that carries the set out itself.
    plugin.answer = 1;
    // This time element 1 is written and element 0 receives the mirror, which shows that the link
    // works in both directions.
    EXPECT_EQ(MMS::MMS_R_CHANGED | MMS::MMS_R_PLUGIN, set(field, f(1), JVariant(9), 1));
    EXPECT_EQ(9, get(field, f(0)).toInt32());
}

// A plug-in that fails leaves the value stored but the write reports the
// failure, in single and box writes alike.
TEST_F(RootPlugin, FailingPluginMakesTheWriteFail)
{
    // The caller does not get this code back: the write reports MMS_E_INTERNAL in its place.
    // Nothing is rolled back, so 6 can still be read.
    plugin.answer = 0x80000000u;
    EXPECT_EQ(MMS::MMS_E_INTERNAL, set(field, f(0), JVariant(6), 1));
    EXPECT_EQ(6, get(field, f(0)).toInt32());
    // One element of four bytes, matching F. The box below has equal first and last channels and
    // so covers just element 0.
    JVariantArray values(JVariant::TYPE_INT32, 4, 1);
    ASSERT_FALSE(MMS::mmsFailed(values.setValue(0, JVariant(12))));
    unsigned int node[] = {1, 0}, first[] = {0, 0}, last[] = {0, 0};
    EXPECT_TRUE(MMS::mmsFailed(field.setPrmArrayFast(values, nullptr, node, first, last, 2, 0, 0, 0, 0, 1, nullptr)));
    // The mirrored element holds 12 because the plug-in had already written it before it returned
    // its failure.
    EXPECT_EQ(12, get(field, f(1)).toInt32());
}

TEST_F(RootPlugin, BoxWriteRunsThePluginsOverChangedElements)
{
    JVariantArray values(JVariant::TYPE_INT32, 4, 1);
    ASSERT_FALSE(MMS::mmsFailed(values.setValue(0, JVariant(11))));
    unsigned int node[] = {1, 0}, first[] = {0, 0}, last[] = {0, 0};
    unsigned int result = field.setPrmArrayFast(values, nullptr, node, first, last, 2, 0, 0, 0, 0, 1, nullptr);
    // Only the change bit is compared, so other success bits in the result do not matter here.
    EXPECT_EQ(MMS::MMS_R_CHANGED, result & MMS::MMS_R_CHANGED);
    EXPECT_EQ(1, plugin.runs);
    EXPECT_EQ(11, get(field, f(1)).toInt32());
}

// Straight on a root (the field hides the plug-in bits of an import): what
// the import options do to subscribers of kind 0x02 and to the plug-in pass
// over the imported changes.
TEST(RootImport, OptionsMaskKindTwoAndRunThePluginPass)
{
    MirrorPlugin plugin;  // outlives the root, which detaches it
    MMS::SharedMemWrapper memory;
    // Starts as 1 so that the check after construction proves the constructor reported success
    // through it.
    unsigned int rc = 1;
    // The same wrapper serves as all three memory arguments; it is declared earlier and therefore
    // outlives the root.
    MMS::Root root(&rc, &memory, &memory, &memory, "Top", 4, 8, 0);
    ASSERT_EQ(0u, rc);
    unsigned int index = 0;
    unsigned int k[] = {1};
    ASSERT_EQ(0u, root.addPrmFast(&index, nullptr, 0, "A", 2, MMS::MMS_TYPE_UINT8, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, 0, 0, 0));
    ASSERT_EQ(0u, root.addCollectionFast(&index, nullptr, 0, "K", 2));
    ASSERT_EQ(0u, root.addPrmFast(&index, k, 1, "F", 1, MMS::MMS_TYPE_INT32, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, 0, 0, 0));
    ASSERT_EQ(0u, root.linkBuild(0));

    ASSERT_EQ(0u, root.appendPluginFast(&plugin, k, 1));
    ASSERT_EQ(0u, root.finishBuild(0));
    ASSERT_EQ(0u, root.subscribe(0, 7, 1));
    ASSERT_EQ(0u, root.subscribe(0x02, 9, 1));

    unsigned int a[] = {0}, f[] = {1, 0}, ch0[] = {0, 0};
    // Puts A and F in element 0 of K into a known state. An ASSERT inside a lambda leaves only the
    // lambda, so after a failure here the test itself carries on.
    auto setBoth = [&](unsigned int level, int gain) {
        ASSERT_FALSE(MMS::mmsFailed(root.setPrmFast(JVariant(level), a, ch0, 1, 0, 0, 0, 1, nullptr)));
        ASSERT_FALSE(MMS::mmsFailed(root.setPrmFast(JVariant(gain), f, ch0, 2, 0, 0, 0, 1, nullptr)));
    };
    // Looks at channel 0 of A only and clears the mark while asking, which is why the loop can
    // also use it just to reset a subscriber.
    auto marked = [&](unsigned int task) {
        unsigned char flag = 9;
        EXPECT_FALSE(MMS::mmsFailed(root.isChangedFast(&flag, a, ch0, 1, 1, task)));
        return flag;
    };
    // The snapshot is taken with A at 4 and F at 5. The loop sets 6 and 7 before each import, so
    // the import has something to change.
    setBoth(4, 5);
    unsigned int size = 0;
    // The size is asked for first to allocate the buffer; the export then reports in written how
    // much it used, and that length is what the import receives.
    ASSERT_EQ(0u, root.getExportDataSizeFast(&size, nullptr, 0, 1));
    std::vector<unsigned char> snapshot(size);
    unsigned int written = 0;
    ASSERT_EQ(0u, root.exportDataFast(snapshot.data(), &written, nullptr, size, nullptr, nullptr, 0, 1, 0, 0, 0, 0));
    // A node address needs its channel indices.
    EXPECT_EQ(MMS::MMS_E_PARAM, root.exportDataFast(snapshot.data(), &written, nullptr, size, k, nullptr, 1, 1, 0, 0,
                                                    0, 0));

    // Option 0x00 marks subscriber 9 and leaves the plug-in alone, 0x01 keeps subscriber 9
    // unmarked, and 0x10 marks it and runs the plug-in.
    struct Case {
        unsigned char option;
        unsigned char markedKind2;
        bool pluginPass;
    } cases[] = {{0x00, 1, false}, {0x01, 0, false}, {0x10, 1, true}};
    // With answer 1 a plug-in pass becomes visible in the import's result as MMS_R_PLUGIN.
    plugin.answer = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.option));
        // These writes set marks and can run the plug-in themselves, so the marks and the run
        // counter are reset after them and before the import.
        setBoth(6, 7);
        (void)marked(7);
        (void)marked(9);
        plugin.runs = 0;
        // A copy for each case keeps the snapshot the same for all three, whatever the import does
        // with its buffer.
        std::vector<unsigned char> data = snapshot;
        const unsigned int result = root.importDataFast(data.data(), written, nullptr, 0, nullptr, nullptr, 0, 0, 0,
                                                        c.option, 1, nullptr);
        ASSERT_FALSE(MMS::mmsFailed(result));
        EXPECT_EQ(MMS::MMS_R_CHANGED, result & MMS::MMS_R_CHANGED);
        EXPECT_EQ(c.pluginPass ? MMS::MMS_R_PLUGIN : 0u, result & MMS::MMS_R_PLUGIN);
        EXPECT_EQ(c.pluginPass, plugin.runs > 0);
        EXPECT_EQ(1, marked(7));
        EXPECT_EQ(c.markedKind2, marked(9));
    }
}

TEST(RootValues, BoxWritesAndReads)
{
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    buildExample(field);
    // Both ends of a box belong to it: 0 to 1 covers two channels.
    unsigned int a[] = {0}, from[] = {0}, to[] = {1};

    // The same value into every element.
    JVariantArray one(JVariant::TYPE_UINT32, 1, 1);
    ASSERT_FALSE(MMS::mmsFailed(one.setValue(0, JVariant(6u))));
    EXPECT_EQ(MMS::MMS_R_CHANGED, field.setPrmArrayFast(one, nullptr, a, from, to, 1, 0, 1, 0, 0, 1, nullptr));
    // Without the same-value flag the count must match the box, before anything is written.
    EXPECT_EQ(MMS::MMS_E_PARAM, field.setPrmArrayFast(one, nullptr, a, from, to, 1, 0, 0, 0, 0, 1, nullptr));
    // Passed as first 1 and last 0, a box that runs backwards and matches no element.
    unsigned int bad[] = {0}, below[] = {1};
    EXPECT_EQ(MMS::MMS_E_NOTEXIST, field.setPrmArrayFast(one, nullptr, a, below, bad, 1, 0, 1, 0, 0, 1, nullptr));

    JVariantArray read(JVariant::TYPE_UINT32, 1, 2);
    // The 9s show that the read really fills the tags; the capacity passed along must equal the
    // two elements of the box, and 3 is refused below.
    unsigned char tags[2] = {9, 9};
    ASSERT_FALSE(MMS::mmsFailed(field.getPrmArrayFast(&read, tags, 2, nullptr, a, from, to, 1, 0, 0)));
    JVariant value;
    ASSERT_FALSE(MMS::mmsFailed(read.getValue(&value, 1)));
    EXPECT_EQ(6u, value.toUInt32());
    EXPECT_EQ(0, tags[1]);
    // Wrong length, wrong capacity, an element type that does not fit.
    JVariantArray three(JVariant::TYPE_UINT32, 1, 3);
    EXPECT_EQ(MMS::MMS_E_PARAM, field.getPrmArrayFast(&three, nullptr, 0, nullptr, a, from, to, 1, 0, 0));
    EXPECT_EQ(MMS::MMS_E_PARAM, field.getPrmArrayFast(&read, tags, 3, nullptr, a, from, to, 1, 0, 0));
    JVariantArray floats(JVariant::TYPE_FLOAT, 4, 2);
    EXPECT_EQ(MMS::MMS_E_PARAM, field.getPrmArrayFast(&floats, nullptr, 0, nullptr, a, from, to, 1, 0, 0));
    // The count of one is right for this box, so the refusal is about the element type.
    JVariantArray shorts(JVariant::TYPE_UINT32, 1, 1);
    unsigned int c[] = {2}, zero[] = {0};
    EXPECT_EQ(MMS::MMS_E_PARAM, field.getPrmArrayFast(&shorts, nullptr, 0, nullptr, c, zero, zero, 1, 0, 0));
}

TEST(RootValues, ChangeSearchVisitsEveryMarkOnce)
{
    RecordingTrigger trigger;
    MMS::Field field(&trigger, nullptr, nullptr, nullptr, nullptr);
    buildExample(field);
    ASSERT_EQ(0u, field.subscribe(0, 5, 1, false));
    std::vector<Addr> writes = {A(1), B(2), F(0), F(1)};
    for (const Addr& at : writes) ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, at, JVariant(1u), 1));

    // A depth of 0 starts the search at the beginning. The same arrays then serve as result and as
    // next starting point, so each call continues from the last hit.
    unsigned int nodes[5] = {0}, channels[5] = {0}, depth = 0;
    std::vector<std::vector<unsigned int>> found;
    // The guard ends the loop should the search never answer MMS_E_NOTFOUND; four hits and the
    // final miss need five rounds.
    for (int guard = 0; guard < 10; ++guard) {
        unsigned int result =
            field.getChangedPrmAddrFast(nodes, channels, &depth, 5, nullptr, nodes, channels, depth, 1, 5);
        if (result == MMS::MMS_E_NOTFOUND) break;
        ASSERT_EQ(0u, result);
        std::vector<unsigned int> hit(nodes, nodes + depth);
        hit.insert(hit.end(), channels, channels + depth);
        found.push_back(hit);
    }
    // Each entry is the node path followed by the channel path: {3, 0, 1, 0} is nodes {3, 0} with
    // channels {1, 0}, which is F(1).
    std::vector<std::vector<unsigned int>> expected = {{0, 1}, {1, 2}, {3, 0, 0, 0}, {3, 0, 1, 0}};
    EXPECT_EQ(expected, found);
    unsigned char changed = 1;
    // Depth 0 asks about the whole root. The answer is 0 because the search cleared each mark as
    // it reported it.
    ASSERT_EQ(0u, field.isChangedFast(&changed, nullptr, nullptr, nullptr, 0, 0, 5));
    EXPECT_EQ(0, changed);

    // The channel search refuses a capacity below the depth before asking the root.
    unsigned int f[] = {3, 0};
    EXPECT_EQ(MMS::MMS_E_PARAM, field.getChangedPrmChFast(channels, &depth, 1, nullptr, f, nullptr, 2, 1, 5));
    // An unknown subscriber has no marks to search.
    EXPECT_EQ(MMS::MMS_E_PARAM, field.getChangedPrmAddrFast(nodes, channels, &depth, 5, nullptr, nullptr, nullptr, 0,
                                                             1, 99));
}

TEST(RootValues, RaiseAllAndDirtyAreaRing)
{
    RecordingTrigger trigger;
    MMS::Field field(&trigger, nullptr, nullptr, nullptr, nullptr);
    buildExample(field);
    trigger.calls.clear();
    // The last argument marks everything at once and wakes the new subscriber, so F(1) counts as
    // changed without having been written. The 2 asks for two mark areas.
    ASSERT_EQ(0u, field.subscribe(0, 4, 2, true));
    ASSERT_EQ(1u, trigger.calls.size());
    EXPECT_EQ(std::vector<unsigned int>{4}, trigger.calls[0].tasks);
    unsigned char changed = 0;
    Addr f1 = F(1);
    ASSERT_EQ(0u, field.isChangedFast(&changed, nullptr, f1.nodes.data(), f1.channels.data(), 2, 0, 4));
    EXPECT_EQ(1, changed);

    // Two areas: marks go to the setting area, reads come from the getting area.
    ASSERT_EQ(MMS::MMS_R_CHANGED, field.isChangedFast(&changed, nullptr, nullptr, nullptr, 0, 1, 4));  // clear all
    // From here new marks go to the other area while questions still go to the old one. The write
    // to C therefore stays unseen until the getting side is exchanged as well.
    ASSERT_EQ(0u, field.exchangeSettingDirtyArea(4));
    ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, C(), JVariant(1), 1));
    Addr c = C();
    ASSERT_EQ(0u, field.isChangedFast(&changed, nullptr, c.nodes.data(), c.channels.data(), 1, 0, 4));
    EXPECT_EQ(0, changed);
    ASSERT_EQ(0u, field.exchangeGettingDirtyArea(4));
    ASSERT_EQ(0u, field.isChangedFast(&changed, nullptr, c.nodes.data(), c.channels.data(), 1, 0, 4));
    EXPECT_EQ(1, changed);
}

TEST(RootValues, OrderedNotificationOfSingleWrites)
{
    // The vector and both flags sit outside the inner block because the notify objects write to
    // them while the field is being destroyed.
    std::vector<unsigned int> indices;
    bool released = false;
    bool secondReleased = false;
    {
        MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
        buildExample(field);
        RecordingNotify* second = new RecordingNotify(&indices, &secondReleased);
        ASSERT_EQ(0u, field.attachOrderedNotify(nullptr, new RecordingNotify(&indices, &released)));
        // The place is taken, so this attach returns 2 and does not take ownership; the test has
        // to release the second object itself. A null pointer does not replace the first one
        // either.
        EXPECT_EQ(2u, field.attachOrderedNotify(nullptr, second));
        EXPECT_EQ(2u, field.attachOrderedNotify(nullptr, nullptr));
        second->release();
        ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, F(1), JVariant(2.0f), 1));
        ASSERT_EQ(MMS::MMS_R_CHANGED, set(field, A(1), JVariant(2u), 1));
        // Each write reports one flat index, in the order of the writes: F(1) gives 7 and A(1)
        // gives 1.
        EXPECT_EQ((std::vector<unsigned int>{7, 1}), indices);
        EXPECT_FALSE(released);
    }
    // The root releases its table when it goes.
    EXPECT_TRUE(released);
}

}  // namespace

}  // namespace test_root_values

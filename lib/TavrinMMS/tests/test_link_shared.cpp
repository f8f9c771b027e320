// What the link nodes share: link constants, the fader table, the stereo
// pair records and their lock, the node subject, the address sets and the
// node base's copies.
#include <cstring>
#include <functional>
#include <set>
#include <thread>

#include "LinkTestConsole.h"
#include "MMS/Core/CollectionWrapper.h"
#include "TavrinMMS/MMSLinkMutex.h"
#include "TavrinMMS/TavrinMMSLinkConstants.h"
#include "TavrinMMS/TavrinMMSLinkPlugin.h"
#include "TavrinMMS/TavrinMMSLinkUtility.h"
#include "TavrinMMS/TavrinMMSPluginNodeSubject.h"
#include "TavrinMMS/TavrinMMSStLinkInfo.h"
#include "TavrinMMS/TavrinStLink.h"
#include "TavrinMMS/TavrinStLinkAddressSet.h"
#include "TavrinMMS/TavrinStLinkAddressSetFactory.h"

namespace {

using namespace TAVRIN;

// Comparing addresses rather than values shows that 15 and 1000 are answered with one shared
// object. That object is invalid, so a caller tests the result with isValid() instead of checking
// for null.
TEST(LinkConstants, ValuesAndTheSharedEmptyOne)
{
    EXPECT_EQ(&TavrinMMSLinkConstants::get(15), &TavrinMMSLinkConstants::get(1000));
    EXPECT_FALSE(TavrinMMSLinkConstants::get(15).isValid());
    EXPECT_EQ(-63, TavrinMMSLinkConstants::get(LINK_PAN_LEFT).toInt32());
    EXPECT_TRUE(JVariant(128u) == TavrinMMSLinkConstants::get(LINK_RELATION_FIRST));
    EXPECT_TRUE(JVariant(static_cast<short>(0)) == TavrinMMSLinkConstants::get(LINK_GEQ_FLAT));
    EXPECT_STREQ("Loudness", TavrinMMSLinkConstants::get(LINK_ONEKNOB_LOUDNESS).toString());
}

TEST(FaderLevel, TableAndRounding)
{
    const int* table = TavrinMMSLinkUtility::faderTable();
    // Segment ends at their stated entries.
    const struct {
        // Between these anchors the average step shrinks as the level rises: 4200 over 14 entries
        // is 300, then 1800 over 18 is 100, 3800 over 190 is 20, 2000 over 200 is 10 and 3000 over
        // 600 is 5. Entry 0 stands apart, 18968 below entry 1.
        unsigned int index;
        int level;
    } anchors[] = {{0, -32768}, {1, -13800}, {15, -9600}, {33, -7800}, {223, -4000}, {423, -2000}, {1023, 1000}};
    for (const auto& a : anchors) EXPECT_EQ(a.level, table[a.index]) << a.index;
    // The levels must rise strictly, so a repeated entry fails as well. ASSERT stops at the first
    // bad pair, since one shifted segment could otherwise report hundreds of them.
    for (unsigned int i = 1; i < TavrinMMSLinkUtility::kFaderTableSize; ++i) ASSERT_LT(table[i - 1], table[i]);

    // The offset is added first and the sum then goes to a table entry. -2000 - 7 is -2007 and
    // gives -2010; 0 + 1200 is above the top and gives 1000. With even steps of 10, -3995 is
    // midway between -4000 and -3990 and goes down. The bottom is special: -13801 falls to -32768
    // although -13800 is only 1 away, yet a start at -32768 raised by 600 lands on -13800, the
    // first entry above the bottom.
    const struct {
        int level, offset, rounded;
    } cases[] = {
        {-32768, 0, -32768}, {-32768, 600, -13800}, {0, 1200, 1000}, {-3995, 0, -4000},
        {-13801, 0, -32768}, {-13800, 0, -13800},   {-9651, 0, -9600}, {3, 0, 5},
        {2, 0, 0},           {-2000, -7, -2010},   {-7811, 0, -7800}, {-7812, 0, -7800},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rounded, TavrinMMSLinkUtility::roundFaderLevel(c.level, c.offset))
            << c.level << " + " << c.offset;
    }
}

TEST(StLinkInfo, KeptKindsAndFixedPairs)
{
    TavrinMMSStLinkInfo info;
    // Mix 8 and input 40 are refused, as is stereo input 0, whose kind has fixed pairs that cannot
    // be set. The refused write stores nothing, so the type read back for mix 8 is still NONE.
    EXPECT_EQ(0x80000000u, info.setType(STLINK_MIX, 8, STLINK_TYPE_FIRST));
    EXPECT_EQ(STLINK_TYPE_NONE, info.getType(STLINK_MIX, 8));
    EXPECT_EQ(0x80000000u, info.setType(STLINK_INPUT, 40, STLINK_TYPE_FIRST));
    EXPECT_EQ(0x80000000u, info.setType(STLINK_STIN, 0, STLINK_TYPE_FIRST));
    // For the fixed kinds the type follows from the index alone: even is FIRST with partner index
    // + 1, odd is SECOND with partner index - 1, so group 4 gives 5 and stereo input 3 gives 2. An
    // unlinked channel answers with its own index as pair id, which is why callers need isLink()
    // to tell a pair from a single channel.
    const struct {
        STLINK_CHANNEL_CATEGORY kind;
        unsigned int index;
        STLINK_TYPE type;
        bool link;
        unsigned int pair;
    } rows[] = {
        {STLINK_STIN, 3, STLINK_TYPE_SECOND, true, 2}, {STLINK_GROUP, 4, STLINK_TYPE_FIRST, true, 5},
        {STLINK_STEREO, 1, STLINK_TYPE_SECOND, true, 0}, {STLINK_MONO, 0, STLINK_TYPE_NONE, false, 0},
        {STLINK_NONE, 6, STLINK_TYPE_NONE, false, 6},  {STLINK_INPUT, 7, STLINK_TYPE_NONE, false, 7},
        {STLINK_MIX, 2, STLINK_TYPE_NONE, false, 2},    {STLINK_INPUT, 45, STLINK_TYPE_NONE, false, 45},
    };
    // This loop has to run before the accepted setType() calls below, because its input and mix
    // rows expect channels that hold no type yet.
    for (const auto& r : rows) {
        EXPECT_EQ(r.type, info.getType(r.kind, r.index)) << r.kind << "/" << r.index;
        EXPECT_EQ(r.link, info.isLink(r.kind, r.index)) << r.kind << "/" << r.index;
        EXPECT_EQ(r.pair, info.getPairId(r.kind, r.index)) << r.kind << "/" << r.index;
    }
    // For a stored type the partner comes from the type and not from even or odd: input 6 set to
    // SECOND pairs with 5, where a fixed pair would join 6 with 7.
    ASSERT_EQ(0u, info.setType(STLINK_INPUT, 6, STLINK_TYPE_SECOND));
    EXPECT_EQ(5u, info.getPairId(STLINK_INPUT, 6));
    ASSERT_EQ(0u, info.setType(STLINK_MIX, 3, STLINK_TYPE_SECOND));
    EXPECT_EQ(2u, info.getPairId(STLINK_MIX, 3));
    // A second with no channel before it has no partner.
    ASSERT_EQ(0u, info.setType(STLINK_INPUT, 0, STLINK_TYPE_SECOND));
    // Index 0 minus 1 would wrap to the largest unsigned value and be used as a channel number;
    // the channel's own index comes back instead.
    EXPECT_EQ(0u, info.getPairId(STLINK_INPUT, 0));
}

TEST(LinkMutex, NestsPerTaskAndRefusesOtherTasks)
{
    (void)linktest::treeLock();  // the OS wrapper is up
    MMSLinkMutex mutex;
    ASSERT_TRUE(mutex.isValid());
    ASSERT_EQ(0u, mutex.begin());
    // The second begin() on the same thread must return at once and count one level deeper. Two
    // end() calls are then needed before another thread can enter.
    ASSERT_EQ(0u, mutex.begin());
    unsigned int foreign = 0;
    std::thread other([&] {
        unsigned short id = 0;
        (void)oswrap_GetTskId(&id);
        // An end() from a thread that does not hold the mutex must fail without lowering the
        // count. The two end() calls after the join prove that, as both still succeed.
        foreign = mutex.end();
    });
    other.join();
    EXPECT_EQ(0x80000000u, foreign);
    EXPECT_EQ(0u, mutex.end());
    EXPECT_EQ(0u, mutex.end());
    // Free again: another task takes and gives it.
    unsigned int taken = 1, given = 1;
    // begin() and end() run on the same thread because only the holder may give the mutex back.
    // Both results start at 1, so a 0 can only come from the calls. If a level were still held
    // here, this thread would wait in begin() and the join would not return.
    std::thread next([&] {
        taken = mutex.begin();
        given = mutex.end();
    });
    next.join();
    EXPECT_EQ(0u, taken);
    EXPECT_EQ(0u, given);
    (void)mutex.release();
    // After release() the object stays callable but begin() reports failure, so callers have to
    // check its result before they touch shared data.
    EXPECT_EQ(0x80000000u, mutex.begin());
}

// Answers update() with a fixed number and counts its calls. The optional action runs inside
// update(), which lets a test change the subject's observer list in the middle of a notice.
class Observer : public TavrinMMSPluginNodeObserver {
public:
    explicit Observer(unsigned int answer) : m_answer(answer) {}
    unsigned int update(const JVariant&, const char*, unsigned int, const MMS_FAST_ADDR&) override
    {
        ++calls;
        // The call is counted before the action runs, so an observer that detaches itself here
        // still shows that it was told.
        if (action) action();
        return m_answer;
    }
    int calls = 0;
    std::function<void()> action;

private:
    unsigned int m_answer;
};

TEST(NodeSubject, SumsCountsAndNeverTurnsAFailureIntoACount)
{
    TavrinMMSPluginNodeSubject subject;
    const MMS_FAST_ADDR none;
    EXPECT_EQ(0u, subject.notify(JVariant(1), "x", 1, none));
    Observer two(2), three(3), failing(0x80000000u);
    EXPECT_EQ(0x80000000u, subject.attach(nullptr));
    // One observer may be attached twice and is then told twice: 2 + 3 + 2 gives 7.
    subject.attach(&two);
    subject.attach(&three);
    subject.attach(&two);
    EXPECT_EQ(7u, subject.notify(JVariant(1), "x", 1, none));
    subject.attach(&failing);
    // Two failures would add up to a plain count in unsigned arithmetic.
    subject.attach(&failing);
    // Added as unsigned numbers, 0x80000000 twice wraps to 0 and would leave the plain 7 of the
    // others. Only the top bit is checked, because that bit marks a failure and the remaining bits
    // are not fixed by this test.
    const unsigned int result = subject.notify(JVariant(1), "x", 1, none);
    EXPECT_NE(0u, result & 0x80000000u);
    // One detach() removes both attachments of the same observer. Were one of them left, the sum
    // below would be 5 or carry the failure bit instead of being 3.
    subject.detach(&two);
    subject.detach(&failing);
    two.calls = 0;
    EXPECT_EQ(3u, subject.notify(JVariant(1), "x", 1, none));
    EXPECT_EQ(0, two.calls);
}

TEST(NodeSubject, ObserversThatLeaveWhileToldSkipNoOther)
{
    const MMS_FAST_ADDR none;
    // Who leaves while told (observer 0, 1 or 2 of three): every observer
    // attached when the notice began and still attached is told once.
    const struct {
        int toldBy;
        int leaving;
        std::vector<int> calls;
        // The answers 1, 10 and 100 make the sum name who was told: 101 means observers 0 and 2.
        // In row {0, 1} observer 1 is removed before its turn and gets no call. In row {1, 0}
        // observer 0 has had its call already, and the shift of the list must not make the notice
        // skip observer 2.
        unsigned int sum;
    } cases[] = {
        {0, 0, {1, 1, 1}, 111}, {1, 1, {1, 1, 1}, 111}, {2, 2, {1, 1, 1}, 111},
        {1, 0, {1, 1, 1}, 111}, {0, 2, {1, 1, 0}, 11},  {0, 1, {1, 0, 1}, 101},
    };
    for (const auto& c : cases) {
        TavrinMMSPluginNodeSubject subject;
        Observer observers[3] = {Observer(1), Observer(10), Observer(100)};
        for (Observer& o : observers) subject.attach(&o);
        // The action detaches while notify() is still walking the observers, so the walk may not
        // rely on positions or iterators that a removal changes.
        observers[c.toldBy].action = [&] { subject.detach(&observers[c.leaving]); };
        EXPECT_EQ(c.sum, subject.notify(JVariant(1), "x", 1, none)) << c.toldBy << c.leaving;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.calls[i], observers[i].calls) << c.toldBy << c.leaving << i;
        // The one that left is told no more.
        observers[c.toldBy].action = nullptr;
        (void)subject.notify(JVariant(1), "x", 1, none);
        EXPECT_EQ(c.calls[c.leaving], observers[c.leaving].calls) << c.toldBy << c.leaving;
    }
}

TEST(AddressOrder, ShallowerFirstThenIndices)
{
    // Depth decides before indices: {9, 9} sorts ahead of {0, 0, 0}. At equal depth the first
    // differing index decides, so {1, 2, 3} precedes {1, 3, 0}.
    const unsigned int deep[] = {0, 0, 0}, shallow[] = {9, 9}, a[] = {1, 2, 3}, b[] = {1, 3, 0};
    CmpAddrVector less;
    EXPECT_TRUE(less(MMS_FAST_ADDR(shallow, nullptr, 2), MMS_FAST_ADDR(deep, nullptr, 3)));
    EXPECT_FALSE(less(MMS_FAST_ADDR(deep, nullptr, 3), MMS_FAST_ADDR(shallow, nullptr, 2)));
    EXPECT_TRUE(less(MMS_FAST_ADDR(a, nullptr, 3), MMS_FAST_ADDR(b, nullptr, 3)));
    // An address is not less than itself. Ordered containers need this, as they treat two keys as
    // equal when neither is less than the other.
    EXPECT_FALSE(less(MMS_FAST_ADDR(a, nullptr, 3), MMS_FAST_ADDR(a, nullptr, 3)));
    // An address without indices is not sorted by its depth: 1 against 3 would otherwise make it
    // the smaller one.
    EXPECT_FALSE(less(MMS_FAST_ADDR(nullptr, nullptr, 1), MMS_FAST_ADDR(a, nullptr, 3)));
}

// The address sets on the real Mixing root, through the Mixing plug-in's wrapper.
TEST(StLinkAddressSets, TablesOnTheMixingTree)
{
    linktest::Console console;
    MMS::CollectionWrapper* wrapper = console.manager->getPlugin(MMSFIELD_MIXING)->getCollWrapper();
    ASSERT_NE(nullptr, wrapper);
    const TavrinStLinkAddressSetFactory factory;
    EXPECT_EQ(nullptr, factory.create(static_cast<MMS_CATEGORY>(9)));
    EXPECT_EQ(nullptr, factory.create(MMS_CATEGORY_MUTEMASTER));
    // Entry counts of map 0 by category number, 0 to 8. The last category has an empty map, which
    // is a valid answer and not an error.
    const unsigned int copySizes[] = {84, 55, 42, 57, 51, 53, 41, 51, 0};
    for (unsigned int c = 0; c <= 8; ++c) {
        EXPECT_EQ(copySizes[c], TavrinStLinkAddressSet::mapSize(static_cast<MMS_CATEGORY>(c), 0)) << c;
    }
    std::unique_ptr<TavrinMMSPluginAddressSet> stIn(factory.create(MMS_CATEGORY_STIN));
    std::unique_ptr<TavrinMMSPluginAddressSet> input(factory.create(MMS_CATEGORY_INPUT));
    std::unique_ptr<TavrinMMSPluginAddressSet> fx(factory.create(MMS_CATEGORY_FXRTN));
    std::unique_ptr<TavrinMMSPluginAddressSet> mix(factory.create(MMS_CATEGORY_MIX));
    std::unique_ptr<TavrinMMSPluginAddressSet> mono(factory.create(MMS_CATEGORY_MONO));
    for (auto* set : {stIn.get(), input.get(), fx.get(), mix.get(), mono.get()}) {
        ASSERT_EQ(0u, set->initialize(wrapper));
        EXPECT_EQ(nullptr, set->getAddr(20));
        // A failed initialize() must leave the earlier result in place, because the lookups after
        // this loop still use the addresses set up two lines above.
        EXPECT_EQ(0x80000000u, set->initialize(static_cast<MMS::IField*>(nullptr)));
    }
    // A slot can be filled in one category and empty in another: 18 is null for stereo inputs and
    // the gain offset for inputs. Callers have to check for null before using a slot.
    EXPECT_EQ(nullptr, stIn->getAddr(18));
    ASSERT_NE(nullptr, input->getAddr(18));
    EXPECT_STREQ("InputChannel/BuiltIn/InputPort/GainOffset", input->getAddr(18)->address);
    EXPECT_TRUE(input->getAddr(18)->valid);
    ASSERT_EQ(2u, fx->getAddrMap(1).size());
    std::set<std::string> notMirrored;
    for (const auto& entry : fx->getAddrMap(1)) notMirrored.insert(entry.second->address);
    EXPECT_EQ((std::set<std::string>{"FxRtnChannel/ToMix/Pan", "FxRtnChannel/ToStMix/Pan"}), notMirrored);
    EXPECT_TRUE(mono->getAddrMap(0).empty());
    EXPECT_TRUE(mono->getAddrMap(1).empty());
    EXPECT_TRUE(mono->getAddrMap(7).empty());
    // PanLink is slot 5 and copied on make; Relation is slot 4 and never mirrored.
    const MMS::PLUGIN_ADDR_INFO* panLink = mix->getAddr(5);
    // The lookup address carries node indices and a depth but no channel index, so map membership
    // depends on the parameter and not on the channel.
    EXPECT_TRUE(mix->inAddrMap(0, MMS_FAST_ADDR(panLink->nodeIndex, nullptr, panLink->depth)));
    const MMS::PLUGIN_ADDR_INFO* relation = input->getAddr(4);
    EXPECT_TRUE(input->inAddrMap(1, MMS_FAST_ADDR(relation->nodeIndex, nullptr, relation->depth)));
    EXPECT_TRUE(input->isEqualAddress(4, relation->nodeIndex, relation->depth));
    EXPECT_FALSE(input->isEqualAddress(4, relation->nodeIndex, relation->depth - 1));
    // Depth 0 compares no index, so a plain element comparison would call this equal. An empty
    // slot must match nothing, even then.
    EXPECT_FALSE(input->isEqualAddress(3, relation->nodeIndex, 0));  // empty slot
}

// A node of the test's own that copies a whole parameter of one mix to
// the next when a mix's colour is written, as nodes do inside a write.
class CopyNode : public TavrinMMSPluginNode {
public:
    unsigned int initialize() override { return 0; }
    unsigned int execute(const JVariant&, const JVariant&, unsigned int, const MMS_FAST_ADDR& address,
                         MMS::MMS_PLUGIN_STRUCT* context) override
    {
        // The order of these tests matters. The trigger is only read once a source is set, so a
        // test sets the trigger first. The depths are compared before memcmp(), which keeps it
        // from reading past the shorter index list.
        if (source == nullptr || address.depth != trigger->depth ||
            std::memcmp(address.nodeIndex, trigger->nodeIndex, sizeof(unsigned int) * address.depth) != 0) {
            return 0;
        }
        unsigned int count = 0;
        // Copies from the written mix to the next one up, so a write to mix 4 fills mix 5. The
        // count is returned as this node's answer to the write.
        result = copyPrmAll(address.chIndex[0], address.chIndex[0] + 1, source->addrVector(), source->vectorLen(),
                            context, &count);
        copies = count;
        return count;
    }
    const MMSFUNC::MMSAddress* source = nullptr;
    MMS_FAST_ADDR* trigger = nullptr;
    unsigned int copies = 0;
    unsigned int result = 0;
};

TEST(PluginNode, FixedPairsAndCopies)
{
    linktest::Console console;
    TavrinStLink* stLink = console.manager->stLink();
    ASSERT_NE(nullptr, stLink);
    EXPECT_EQ(1u, stLink->getFixedPairId(0));
    EXPECT_EQ(6u, stLink->getFixedPairId(7));
    EXPECT_EQ(0x80000000u, stLink->copyVector(nullptr, 1, nullptr));

    TavrinMMSLinkPlugin* plugin = console.manager->getPlugin(MMSFIELD_MIXING);
    CopyNode node;
    node.setCollectionWrapper(plugin->getCollWrapper());
    ASSERT_EQ(0u, plugin->registNode(&node));
    MMSFUNC::MMSAddress color(console.mixing(), "Mixing", "Mix/Label/Color");
    MMS_FAST_ADDR trigger(color.addrVector(), nullptr, color.vectorLen());
    node.trigger = &trigger;

    const struct {
        const char* path;
        // Also picks the element that is checked: 31 copies give the index list {4, 0, 30}, the
        // last band. A copy that stops early would leave that band on mix 5 unchanged.
        unsigned int copies;
    } rows[] = {{"Mix/GEQ/Band/Gain", 31}, {"Mix/Fader/Level", 1}, {"Mix/PEQ/Bank/Band/Gain", 2}};
    for (const auto& row : rows) {
        MMSFUNC::MMSAddress source(console.mixing(), "Mixing", row.path);
        node.source = &source;
        const std::vector<unsigned int> at = {4, 0, row.copies - 1};
        console.mix(row.path, at, -200);
        // The path serves as the colour text only to make the value differ in each round, since an
        // unchanged write runs no node. The three paths already differ within their first 16
        // bytes.
        console.set(0, "Mixing", "Mix/Label/Color", {4}, JVariant(row.path, 16));
        EXPECT_EQ(0u, node.result) << row.path;
        EXPECT_EQ(row.copies, node.copies) << row.path;
        EXPECT_EQ(-200, console.mixGet(row.path, {5, 0, row.copies - 1})) << row.path;
    }
}

}  // namespace

namespace {

// Nodes of the test's own on the real Mixing plug-in, counting their runs.
class CountingNode : public TAVRIN::TavrinMMSPluginNode {
public:
    explicit CountingNode(unsigned int answer) : m_answer(answer) {}
    unsigned int initialize() override
    {
        ++initialized;
        return 0;
    }
    unsigned int execute(const JVariant&, const JVariant&, unsigned int, const TAVRIN::MMS_FAST_ADDR&,
                         MMS::MMS_PLUGIN_STRUCT*) override
    {
        ++runs;
        return m_answer;
    }
    int initialized = 0;
    int runs = 0;

private:
    unsigned int m_answer;
};

TEST(LinkPlugin, EveryNodeRunsAndAFailingNodeFailsTheWrite)
{
    linktest::Console c;
    TAVRIN::TavrinMMSLinkPlugin* plugin = c.manager->getPlugin(TAVRIN::MMSFIELD_MIXING);
    CountingNode failing(0x80000000u), writing(2);
    EXPECT_EQ(0x80000000u, plugin->registNode(nullptr));
    // The failing node is registered ahead of the writing one, so the run counts below show that a
    // failure does not keep later nodes from running.
    ASSERT_EQ(0u, plugin->registNode(&failing));
    ASSERT_EQ(0u, plugin->registNode(&writing));
    // Already initialised: the new nodes are not initialised again.
    EXPECT_EQ(0u, plugin->initialize());
    EXPECT_EQ(0, failing.initialized);

    const unsigned int written = c.set(0, "Mixing", "Mix/Label/Color", {3}, JVariant("Red", 4));
    EXPECT_NE(0u, written & 0x80000000u);
    EXPECT_EQ(1, failing.runs);
    EXPECT_EQ(1, writing.runs);
    // The value itself is stored; an unchanged write runs no node.
    const unsigned int again = c.set(0, "Mixing", "Mix/Label/Color", {3}, JVariant("Red", 4));
    // The failing node is still registered; the result is free of the failure bit only because the
    // stored "Red" equals the new value and the nodes are not reached.
    EXPECT_EQ(0u, again & 0x80000000u);
    EXPECT_EQ(1, writing.runs);
}

}  // namespace

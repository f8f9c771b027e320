// The editor's fader banks on real console fields: the strips of every bank
// on every model with the master section at the end, DCA roll-out in the
// group and custom banks, the sends-on-fader strip and the collection the
// editor's factory builds.
#include "HUITestConsole.h"
#include "TavrinClientGUI.h"
#include "TavrinEditorChStripCollectionFactory.h"
#include "TavrinEditorFaderBankCustom.h"
#include "TavrinEditorFaderBankGroup.h"
#include "TavrinEditorFaderBankInput.h"
#include "TavrinEditorFaderBankLayout.h"
#include "TavrinEditorFaderBankOutput.h"

#include <memory>

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinProductInfo;
using huitest::Console;
using huitest::RACK;
using huitest::ZQ4;
using huitest::ZQ6;
using huitest::ZQ8;
using huitest::Model;
using huitest::ch;
using huitest::kEmpty;
using huitest::kRollOutWord;
using huitest::strips;

namespace {

// ST IN 0 and 2, FX RTN 0 and 2, three empty strips, STEREO 0.
const std::vector<TavrinChInfo> kMaster = {ch(5, 0), ch(5, 2), ch(6, 0), ch(6, 2), kEmpty, kEmpty, kEmpty, ch(13, 0)};

// Resets the console and sets the sends-on-fader target to 0 before and after each test. The
// target decides what the last strip shows, so a value left over would break the master section
// other tests expect.
class EditorBanks : public ::testing::Test {
protected:
    void SetUp() override
    {
        console.reset();
        (void)console.setSetup("Common/SendsOnFader/TargetBus", 0);
    }
    void TearDown() override
    {
        console.reset();
        (void)console.setSetup("Common/SendsOnFader/TargetBus", 0);
    }
    Console& console = Console::get();
};

} // namespace

// Works from a table: for each model and kind it builds a collection through the factory, then
// checks the length, the probed strips, the eight master strips and the index just past the end.
TEST_F(EditorBanks, EveryBankOnEveryModelEndsWithTheMasterSection)
{
    struct Probe {
        unsigned int strip;
        TavrinChInfo channel;
    };
    struct Case {
        unsigned int model;
        int kind;
        // The whole length with the master section: 48 means 40 strips of the bank's own and the
        // master section on 40 to 47.
        unsigned int strips;
        std::vector<Probe> probes;
    };
    // Probes sit where one run of channels meets the next, so a shift by one strip shows: on ZQ8,
    // kind 3 is still empty at strip 23 and starts its DCAs at 24. In kind 2, strip 8 is id 0 and
    // strip 13 is id 10, not 5, as ids there go up in twos. With no product chosen the length
    // expected is that of ZQ8.
    const Case cases[] = {
        {ZQ8, 0, 48, {{0, ch(3, 0)}, {31, ch(3, 31)}, {32, ch(4, 0)}, {39, ch(4, 7)}}},
        {ZQ6, 1, 48, {{32, ch(4, 0)}, {39, ch(4, 7)}}},
        {ZQ4, 0, 40, {{31, ch(3, 31)}}},
        {RACK, 1, 40, {{0, ch(3, 0)}, {31, ch(3, 31)}}},
        {ZQ8, 2, 32, {{0, ch(9, 0)}, {7, ch(9, 7)}, {8, ch(10, 0)}, {13, ch(10, 10)}, {14, ch(11, 0)},
                      {15, ch(12, 0)}, {16, ch(14, 0)}, {19, ch(14, 3)}, {20, kEmpty}, {23, kEmpty}}},
        {ZQ4, 2, 32, {{8, ch(10, 0)}, {19, ch(14, 3)}}},
        {ZQ8, 3, 40, {{23, kEmpty}, {24, ch(7, 0)}, {31, ch(7, 7)}}},
        {ZQ6, 3, 32, {{15, kEmpty}, {16, ch(7, 0)}, {23, ch(7, 7)}}},
        {ZQ4, 3, 24, {{7, kEmpty}, {8, ch(7, 0)}}},
        {RACK, 3, 24, {{8, ch(7, 0)}}},
        {ZQ8, 4, 40, {{31, kEmpty}}},
        {ZQ6, 4, 32, {{23, kEmpty}}},
        {ZQ4, 4, 24, {{15, kEmpty}}},
        {RACK, 4, 40, {{0, kEmpty}}},
        {TavrinProductInfo::PRODUCT_NONE, 0, 48, {{39, ch(4, 7)}}},
    };
    for (const Case& c : cases) {
        // Has to come before the factory call, because the number of strips depends on the model
        // in use.
        Model model(c.model);
        std::unique_ptr<TAVRIN::TavrinChStripCollection> collection(
            TAVRIN::TavrinEditorChStripCollectionFactory().create());
        ASSERT_NE(nullptr, collection);
        const auto kind = static_cast<FaderBank::KindOfFaderBank>(c.kind);
        ASSERT_EQ(c.strips, collection->getChStripNum(kind)) << c.model << "/" << c.kind;
        for (const Probe& p : c.probes) {
            EXPECT_EQ(p.channel, collection->getChInfo(kind, p.strip)) << c.model << "/" << c.kind << "/" << p.strip;
        }
        // Counts back from the expected length: with 24 strips the master section is read from 16
        // to 23.
        for (unsigned int m = 0; m < 8; ++m) {
            EXPECT_EQ(kMaster[m], collection->getChInfo(kind, c.strips - 8 + m)) << c.model << "/" << c.kind;
        }
        // The index equal to the length is one past the last strip and must give the empty
        // channel.
        EXPECT_EQ(kEmpty, collection->getChInfo(kind, c.strips)) << c.model << "/" << c.kind;
    }
    // A kind without a layout gives a null pointer.
    EXPECT_EQ(nullptr, TAVRIN::TavrinEditorFaderBankLayout::records(FaderBank::KindOfFaderBank5));
}

// Five channels of four types are assigned to DCA 2, and the bank must list them by type: inputs,
// extended inputs, ST IN, then FX RTN.
TEST_F(EditorBanks, GroupBankRollsOutTheChosenDCA)
{
    Model zq8(ZQ8);
    const std::vector<TavrinChInfo> members = {ch(3, 1), ch(3, 7), ch(4, 2), ch(5, 2), ch(6, 0)};
    console.assign("InputChannel", 1, 2, 1);
    console.assign("InputChannel", 7, 2, 1);
    // Extended inputs follow the 32 inputs in the same field, so index 34 is 34 - 32 = 2, expected
    // as ch(4, 2).
    console.assign("InputChannel", 34, 2, 1); // extended input 2
    console.assign("StInChannel", 2, 2, 1);
    console.assign("FxRtnChannel", 0, 2, 1);
    {
        // Built before any DCA is selected: -1 stands for no roll-out, and the strips meant for
        // members stay empty.
        TAVRIN::TavrinEditorFaderBankGroup none;
        EXPECT_EQ(-1, none.rollOutDCA());
        EXPECT_EQ(kEmpty, none.getChInfo(0));
        EXPECT_FALSE(none.isRollOut(0));
    }
    console.select(FaderBank::Group, ch(7, 2));
    TAVRIN::TavrinEditorFaderBankGroup group;
    EXPECT_EQ(2, group.rollOutDCA());
    std::vector<TavrinChInfo> expected = members;
    // The five members are padded to 24 strips; the eight DCAs then take 24 to 31 and the master
    // section 32 to 39, which makes the 40 strips of this model.
    expected.resize(24, kEmpty);
    for (int d = 0; d < 8; ++d) {
        expected.push_back(ch(7, d));
    }
    expected.insert(expected.end(), kMaster.begin(), kMaster.end());
    EXPECT_EQ(expected, strips(group));

    // An input channel selected next keeps the roll-out; a group names the
    // DCA of its id at the next rebuild.
    console.select(FaderBank::Group, ch(3, 9));
    EXPECT_EQ(0u, group.constractStripChList());
    EXPECT_EQ(2, group.rollOutDCA());
    EXPECT_EQ(ch(3, 1), group.getChInfo(0));
    console.select(FaderBank::Group, ch(8, 6));
    EXPECT_EQ(0u, group.constractStripChList());
    // Nothing is assigned to DCA 6, so the former members must be gone from the first strip.
    EXPECT_EQ(6, group.rollOutDCA());
    EXPECT_EQ(kEmpty, group.getChInfo(0));
}

// Sources 1, 4 and 9 hold the roll-out word but DCA 0 has only two members, inputs 3 and 12. They
// go to strips 1 and 4 in that order, and strip 9 stays empty.
TEST_F(EditorBanks, CustomBankFillsRollOutSourcesWithTheMembersInOrder)
{
    Model zq4(ZQ4);
    for (unsigned int s = 0; s < 16; ++s) {
        // Each source gets a channel of its own, 20 plus its index, so a strip that reads the
        // wrong source is noticed: strip 15 must show ch(3, 35).
        console.customSource("ZQ4", s, ch(3, 20 + s).toData());
    }
    console.customSource("ZQ4", 1, kRollOutWord);
    console.customSource("ZQ4", 4, kRollOutWord);
    console.customSource("ZQ4", 9, kRollOutWord);
    console.customSource("ZQ4", 10, ch(7, 5).toData()); // a DCA source is shown as it is
    console.customSource("ZQ4", 11, 0x3C000000u);       // no valid channel: an empty strip
    console.assign("InputChannel", 3, 0, 1);
    console.assign("InputChannel", 12, 0, 1);
    console.select(FaderBank::Custom, ch(7, 0));
    TAVRIN::TavrinEditorFaderBankCustom custom;
    ASSERT_EQ(24u, custom.getChStripNum());
    EXPECT_EQ(0, custom.rollOutDCA());
    EXPECT_EQ(ch(3, 20), custom.getChInfo(0));
    EXPECT_EQ(ch(3, 3), custom.getChInfo(1));
    EXPECT_EQ(ch(3, 12), custom.getChInfo(4));
    EXPECT_EQ(kEmpty, custom.getChInfo(9));
    EXPECT_EQ(ch(7, 5), custom.getChInfo(10));
    EXPECT_EQ(kEmpty, custom.getChInfo(11));
    EXPECT_EQ(ch(3, 35), custom.getChInfo(15));
    for (unsigned int m = 0; m < 8; ++m) {
        EXPECT_EQ(kMaster[m], custom.getChInfo(16 + m));
    }
    // Sets all 16 sources back to 0, so that neither the channels nor the roll-out words of this
    // test stay in the custom bank.
    for (unsigned int s = 0; s < 16; ++s) {
        console.customSource("ZQ4", s, 0);
    }
}

TEST_F(EditorBanks, LastStripFollowsTheSendsOnFaderTarget)
{
    Model zq8(ZQ8);
    // Pairs of target bus and expected last strip. Buses 1 to 8 give ch(9, bus - 1), and 9 to 14
    // give ch(10, 2 * (bus - 9)), so 14 gives id 10. Buses 15 and 16 give an empty strip. The 0 at
    // the end checks that STEREO comes back after them.
    const std::pair<unsigned int, TavrinChInfo> targets[] = {
        {9, ch(10, 0)}, {14, ch(10, 10)}, {1, ch(9, 0)}, {8, ch(9, 7)}, {15, kEmpty}, {16, kEmpty}, {0, ch(13, 0)}};
    TAVRIN::TavrinEditorFaderBankInput input;
    TAVRIN::TavrinEditorFaderBankOutput output;
    TAVRIN::TavrinEditorFaderBankGroup group;
    TAVRIN::TavrinEditorFaderBankCustom custom;
    // The same four banks live through all targets, so each change has to replace the one before
    // it.
    FaderBank::AbstractFaderBank* banks[] = {&input, &output, &group, &custom};
    for (const auto& t : targets) {
        for (FaderBank::AbstractFaderBank* bank : banks) {
            EXPECT_EQ(0u, bank->setSendsOnFaderTargetBus(static_cast<int>(t.first)));
            const unsigned int last = bank->getChStripNum() - 1;
            EXPECT_EQ(t.second, bank->getChInfo(last)) << t.first << "/" << bank->kind();
            // Four before the last is the fourth master strip, FX RTN 2; it must stay put whatever
            // the target is.
            EXPECT_EQ(ch(6, 2), bank->getChInfo(last - 4)) << t.first << "/" << bank->kind();
        }
    }
}

// Each input bank carries its own kind: the second follows the channel
// remembered for bank 1, not the one of bank 0.
TEST_F(EditorBanks, SecondInputBankFollowsItsOwnRememberedChannel)
{
    Model zq8(ZQ8);
    // The two banks get different channels, so reading the other bank's memory could not pass
    // unnoticed.
    console.select(FaderBank::Input1, ch(3, 4));
    console.select(FaderBank::Input2, ch(5, 1));
    TAVRIN::TavrinEditorFaderBankInput first;
    TAVRIN::TavrinEditorFaderBankSecondInput second;
    EXPECT_EQ(FaderBank::Input1, first.kind());
    EXPECT_EQ(FaderBank::Input2, second.kind());
    EXPECT_EQ(ch(3, 4), first.getCurrentSelectedChOnFaderBank());
    EXPECT_EQ(ch(5, 1), second.getCurrentSelectedChOnFaderBank());
    // Only the kind and the remembered channel differ; the strips listed are the same.
    EXPECT_EQ(strips(first), strips(second));
}

TEST_F(EditorBanks, FactoryBuildsFiveNewBanksOnEveryCall)
{
    Model zq8(ZQ8);
    // The caller owns what create() returns; two live collections, each deleted on its own, must
    // not be the same object.
    std::unique_ptr<TAVRIN::TavrinChStripCollection> first(TAVRIN::TavrinEditorChStripCollectionFactory().create());
    std::unique_ptr<TAVRIN::TavrinChStripCollection> second(TAVRIN::TavrinEditorChStripCollectionFactory().create());
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first.get(), second.get());
    // Kind 1 shows the same channels as kind 0 (each kind holds a bank of its
    // own: the collection deletes every bank it holds once).
    for (unsigned int s = 0; s < 48; ++s) {
        EXPECT_EQ(first->getChInfo(FaderBank::Input1, s), first->getChInfo(FaderBank::Input2, s)) << s;
    }
    EXPECT_EQ(48u, first->getChStripNum(FaderBank::Input2));
    EXPECT_EQ(32u, first->getChStripNum(FaderBank::Output));
    EXPECT_EQ(40u, first->getChStripNum(FaderBank::Group));
    EXPECT_EQ(40u, first->getChStripNum(FaderBank::Custom));
}

namespace {

// The tree of these tests carries the "Status" field as well.
class Fields : public ::testing::Environment {
public:
    // Global environments are set up before the first test runs, so the tree already has these
    // fields when the link test below asks for it with an empty list.
    void SetUp() override { (void)tavrintest::Console::get({"Mixing", "ConsoleSetup", "Status"}); }
};
::testing::Environment* const g_Fields = ::testing::AddGlobalTestEnvironment(new Fields);

} // namespace

// The link gone, every input port of the slot becomes virtual.
TEST(EditorLink, LostConsoleMakesEveryInputPortVirtual)
{
    // Ports 0, 17 and 63 are first set to 0, so the final check sees a real change at both ends
    // and inside the range.
    tavrintest::Console& fields = tavrintest::Console::get({});
    for (unsigned int port : {0u, 17u, 63u}) {
        // Only the top bit of the result is tested, as it marks an error; any other non-zero
        // result is accepted.
        ASSERT_EQ(0u, fields.set("Status", "Slot/InputPort/Virtual", {0, port}, JVariant(static_cast<unsigned char>(0))) &
                          0x80000000u);
    }
    EXPECT_EQ(0u, TAVRIN::TavrinClientGUI::setAllInputportVirtual());
    // Goes over all 64 ports, not just the three prepared above.
    for (unsigned int port = 0; port < 64; ++port) {
        EXPECT_EQ(1u, fields.get("Status", "Slot/InputPort/Virtual", {0, port}).toUInt32()) << port;
    }
}

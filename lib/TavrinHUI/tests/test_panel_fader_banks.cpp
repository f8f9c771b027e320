// Panel fader banks on real console fields: the strips of every bank on
// every model, DCA roll-out in the group and custom banks, the custom
// bank's strip sources, and the channel-strip collection over them.
#include "HUITestConsole.h"
#include "TavrinHUI/TavrinChStripCollection.h"
#include "TavrinHUI/TavrinHUIChStripCollectionFactory.h"
#include "TavrinHUI/TavrinHUIFaderBankFirstChannel.h"
#include "TavrinHUI/TavrinHUIFaderBankCustom.h"
#include "TavrinHUI/TavrinHUIFaderBankFixed.h"
#include "TavrinHUI/TavrinHUIFaderBankGroup.h"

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

// The console is one object for the whole process, so DCA assignments and the remembered channels
// would carry over into later tests. Resetting on both sides prevents that. reset() does not touch
// the custom strip sources, so a test that writes them has to set them back to 0 itself.
class PanelBanks : public ::testing::Test {
protected:
    void SetUp() override { console.reset(); }
    void TearDown() override { console.reset(); }
    void select(FaderBank::KindOfFaderBank kind, const TavrinChInfo& channel) { console.select(kind, channel); }
    // The ASSERT inside the console helper returns from the helper only. A failed write is
    // reported, but the calling test carries on.
    void customSource(const char* model, unsigned int strip, unsigned int word)
    {
        console.customSource(model, strip, word);
    }
    Console& console = Console::get();
};

} // namespace

// Only the strips where a layout starts, ends or changes are probed. The first input bank shows
// the pattern: 32, 24 or 16 inputs plus the stereo master, ch(13, 0), give 33, 25 or 17 strips,
// and the second bank on ZQ6 and ZQ4 goes on at input 24 or 16. Some categories advance two ids
// per strip: on ZQ8, bank 2, strip 16 holds ch(10, 0) and strip 21 holds ch(10, 10). PRODUCT_NONE
// is expected to match the ZQ8 row.
TEST_F(PanelBanks, LayoutsOfEveryBankOnEveryModel)
{
    struct Probe {
        unsigned int strip;
        TavrinChInfo channel;
    };
    struct Case {
        unsigned int model;
        int kind;
        unsigned int strips;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {ZQ8, 0, 33, {{0, ch(3, 0)}, {31, ch(3, 31)}, {32, ch(13, 0)}}},
        {ZQ6, 0, 25, {{23, ch(3, 23)}, {24, ch(13, 0)}}},
        {ZQ4, 0, 17, {{15, ch(3, 15)}, {16, ch(13, 0)}}},
        {RACK, 0, 33, {{31, ch(3, 31)}, {32, ch(13, 0)}}},
        {ZQ8, 1, 33, {{0, ch(4, 0)}, {7, ch(4, 7)}, {8, ch(5, 0)}, {9, ch(5, 2)}, {11, ch(6, 2)}, {12, kEmpty},
                      {31, kEmpty}, {32, ch(13, 0)}}},
        {ZQ6, 1, 25, {{0, ch(3, 24)}, {8, ch(4, 0)}, {16, ch(5, 0)}, {19, ch(6, 2)}, {20, kEmpty}, {24, ch(13, 0)}}},
        {ZQ4, 1, 17, {{0, ch(3, 16)}, {15, ch(3, 31)}, {16, ch(13, 0)}}},
        {RACK, 1, 8, {{0, kEmpty}, {7, kEmpty}}},
        {ZQ8, 2, 33, {{7, kEmpty}, {8, ch(9, 0)}, {16, ch(10, 0)}, {21, ch(10, 10)}, {22, ch(11, 0)}, {23, ch(12, 0)},
                      {24, ch(14, 0)}, {27, ch(14, 3)}, {28, kEmpty}, {32, ch(13, 0)}}},
        {ZQ6, 2, 25, {{0, ch(9, 0)}, {14, ch(11, 0)}, {16, ch(14, 0)}, {20, kEmpty}, {24, ch(13, 0)}}},
        {ZQ4, 2, 17, {{8, ch(10, 0)}, {14, ch(11, 0)}, {15, ch(12, 0)}, {16, ch(13, 0)}}},
        {RACK, 2, 17, {{0, ch(9, 0)}, {15, ch(12, 0)}, {16, ch(13, 0)}}},
        {ZQ8, 3, 33, {{23, kEmpty}, {24, ch(7, 0)}, {31, ch(7, 7)}, {32, ch(13, 0)}}},
        {ZQ6, 3, 25, {{16, ch(7, 0)}, {24, ch(13, 0)}}},
        {ZQ4, 3, 17, {{7, kEmpty}, {8, ch(7, 0)}, {15, ch(7, 7)}, {16, ch(13, 0)}}},
        {RACK, 3, 17, {{8, ch(7, 0)}, {16, ch(13, 0)}}},
        {ZQ8, 4, 33, {{0, kEmpty}, {32, ch(13, 0)}}},
        {ZQ6, 4, 25, {{24, ch(13, 0)}}},
        {ZQ4, 4, 17, {{16, ch(13, 0)}}},
        {RACK, 4, 33, {{32, ch(13, 0)}}},
        {TavrinProductInfo::PRODUCT_NONE, 1, 33, {{0, ch(4, 0)}}},
    };
    for (const Case& c : cases) {
        // The model is set before the collection is created. No constractStripChList call comes
        // before the probes, so a new collection must already answer with that model's layout.
        Model model(c.model);
        std::unique_ptr<TAVRIN::TavrinChStripCollection> collection(TAVRIN::TavrinHUIChStripCollectionFactory().create());
        ASSERT_NE(nullptr, collection);
        const auto kind = static_cast<FaderBank::KindOfFaderBank>(c.kind);
        EXPECT_EQ(c.strips, collection->getChStripNum(kind)) << c.model << "/" << c.kind;
        for (const Probe& p : c.probes) {
            EXPECT_EQ(p.channel, collection->getChInfo(kind, p.strip)) << c.model << "/" << c.kind << "/" << p.strip;
        }
        // The strip count is the first index past the end, and it has to give the empty channel.
        EXPECT_EQ(kEmpty, collection->getChInfo(kind, c.strips)) << c.model << "/" << c.kind;
    }
}

TEST_F(PanelBanks, GroupBankRollsOutTheSelectedDCA)
{
    Model zq4(ZQ4);
    console.assign("InputChannel", 1, 2, 1);
    console.assign("InputChannel", 33, 2, 1); // extended input: not on a ZQ4
    console.assign("StInChannel", 2, 2, 1);
    console.assign("FxRtnChannel", 0, 5, 1);
    {
        // After reset() no DCA is remembered, hence -1. Strips 0 to 7 count as roll-out strips
        // even while they are empty; strip 8 starts the DCAs.
        TAVRIN::TavrinHUIFaderBankGroup group;
        EXPECT_EQ(-1, group.rollOutDCA());
        EXPECT_TRUE(group.isRollOut(7));
        EXPECT_FALSE(group.isRollOut(8));
        EXPECT_EQ(kEmpty, group.getChInfo(0)); // nothing rolled out yet
    }
    select(FaderBank::Group, ch(7, 2));
    TAVRIN::TavrinHUIFaderBankGroup group;
    EXPECT_EQ(2, group.rollOutDCA());
    // DCA 2 has two members available on a ZQ4, input 1 and ST IN 2, and they take strips 0 and 1
    // in that order. The other roll-out strips stay empty, followed by the eight DCAs and the
    // master. FX return 0 is missing because it belongs to DCA 5.
    const std::vector<TavrinChInfo> expected = {ch(3, 1),   ch(5, 2),   kEmpty,     kEmpty,     kEmpty,     kEmpty,
                                                kEmpty,     kEmpty,     ch(7, 0),   ch(7, 1),   ch(7, 2),   ch(7, 3),
                                                ch(7, 4),   ch(7, 5),   ch(7, 6),   ch(7, 7),   ch(13, 0)};
    EXPECT_EQ(expected, strips(group));

    // An input channel selected next keeps the DCA's members rolled out.
    select(FaderBank::Group, ch(3, 9));
    // select() only writes the field. An existing bank takes up the new selection when its strip
    // list is rebuilt.
    EXPECT_EQ(0u, group.constractStripChList());
    EXPECT_EQ(2, group.rollOutDCA());
    EXPECT_EQ(ch(3, 1), group.getChInfo(0));

    // A group selected names the DCA of its id.
    select(FaderBank::Group, ch(8, 5));
    EXPECT_EQ(0u, group.constractStripChList());
    // DCA 5 has FX return 0 as its single member. The empty strip 1 shows that ST IN 2, left there
    // by DCA 2, has been cleared.
    EXPECT_EQ((std::vector<TavrinChInfo>{ch(6, 0), kEmpty}),
              (std::vector<TavrinChInfo>{group.getChInfo(0), group.getChInfo(1)}));

    // The sends-on-fader target leaves the stereo master on the last strip.
    EXPECT_EQ(0u, group.setSendsOnFaderTargetBus(3));
    EXPECT_EQ(ch(13, 0), group.getChInfo(16));
}

TEST_F(PanelBanks, CustomBankShowsItsSourcesAndFillsPlaceholders)
{
    Model zq8(ZQ8);
    // Every strip gets the placeholder first, and strips 3 and 5 are then overwritten, so the
    // order of these writes matters. All of them come before the bank is constructed.
    for (unsigned int s = 0; s < 32; ++s) {
        customSource("ZQ8", s, kRollOutWord);
    }
    customSource("ZQ8", 3, ch(7, 6).toData()); // a DCA source takes no member
    customSource("ZQ8", 5, ch(9, 4).toData());
    for (unsigned int c : {0u, 4u, 9u}) {
        console.assign("InputChannel", c, 1, 1);
    }
    select(FaderBank::Custom, ch(7, 1));
    TAVRIN::TavrinHUIFaderBankCustom custom;
    // Members 0, 4 and 9 of DCA 1 fill the placeholders from the left, on strips 0, 1 and 2. Strip
    // 4 is the next placeholder but no member is left for it, so it stays empty and still reports
    // itself as roll-out.
    std::vector<TavrinChInfo> expected(33, kEmpty);
    expected[0] = ch(3, 0);
    expected[1] = ch(3, 4);
    expected[2] = ch(3, 9);
    expected[3] = ch(7, 6);
    expected[5] = ch(9, 4);
    expected[32] = ch(13, 0);
    EXPECT_EQ(expected, strips(custom));
    EXPECT_TRUE(custom.isRollOut(0));
    EXPECT_TRUE(custom.isRollOut(4));
    EXPECT_FALSE(custom.isRollOut(3));
    EXPECT_FALSE(custom.isRollOut(5));
    EXPECT_EQ(0u, custom.setSendsOnFaderTargetBus(0));
    EXPECT_EQ(ch(13, 0), custom.getChInfo(32));
    // The layout test expects an empty strip 0 in the custom bank, so the sources must return to
    // 0. The checks above are EXPECTs, which let this loop run even after a mismatch.
    for (unsigned int s = 0; s < 32; ++s) {
        customSource("ZQ8", s, 0);
    }
}

TEST_F(PanelBanks, CustomBankReadsTheSourcesOfItsModel)
{
    struct Case {
        unsigned int model;
        const char* name;
        unsigned int strips;
    };
    // The name is the part of the field path that follows CustomBank, so it has to match the
    // descriptor's spelling, hyphen included. With PRODUCT_NONE the bank reads the ZQ8 sources.
    const Case cases[] = {{ZQ6, "ZQ6", 25}, {ZQ4, "ZQ4", 17}, {RACK, "ZQ-RACK", 33},
                          {TavrinProductInfo::PRODUCT_NONE, "ZQ8", 33}};
    for (const Case& c : cases) {
        Model model(c.model);
        customSource(c.name, 0, ch(14, 2).toData());
        customSource(c.name, 1, 0x3C000000u); // no valid channel: shown as unpacked
        TAVRIN::TavrinHUIFaderBankCustom custom;
        EXPECT_EQ(c.strips, custom.getChStripNum()) << c.name;
        EXPECT_EQ(ch(14, 2), custom.getChInfo(0)) << c.name;
        // Only validity is checked, because the word is passed on as unpacked and need not equal
        // kEmpty.
        EXPECT_FALSE(custom.getChInfo(1).isValid()) << c.name;
        EXPECT_EQ(ch(13, 0), custom.getChInfo(c.strips - 1)) << c.name;
        customSource(c.name, 0, 0);
        customSource(c.name, 1, 0);
    }
}

TEST_F(PanelBanks, CollectionSwitchesBanksThroughTheTree)
{
    Model zq8(ZQ8);
    std::unique_ptr<TAVRIN::TavrinChStripCollection> collection(TAVRIN::TavrinHUIChStripCollectionFactory().create());
    ASSERT_NE(nullptr, collection);
    EXPECT_EQ(0u, collection->setFaderBankMode(FaderBank::Output));
    EXPECT_EQ(2u, console.getSetup("FaderBank/SelectedBank"));
    EXPECT_EQ(FaderBank::Output, collection->getFaderBankMode());
    // A kind outside the known banks is accepted without an error, but the mode then reads back as
    // Input1.
    EXPECT_EQ(0u, collection->setFaderBankMode(static_cast<FaderBank::KindOfFaderBank>(9)));
    EXPECT_EQ(FaderBank::Input1, collection->getFaderBankMode());
    EXPECT_EQ(0u, collection->constractStripChList());

    bool rollOut = false;
    select(FaderBank::Group, ch(7, 0));
    console.assign("InputChannel", 6, 0, 1);
    EXPECT_EQ(0u, collection->setFaderBankMode(FaderBank::Group));
    // The rebuild follows both the selection and the assignment, so input 6 can appear on strip 0.
    EXPECT_EQ(0u, collection->constractStripChList());
    EXPECT_EQ(ch(3, 6), collection->getChInfo(FaderBank::Group, 0, rollOut));
    EXPECT_TRUE(rollOut);
    EXPECT_EQ(ch(7, 0), collection->getChInfo(FaderBank::Group, 24, rollOut));
    EXPECT_FALSE(rollOut);
    EXPECT_FALSE(collection->isRollOut(FaderBank::Input1, 0));

    std::vector<TavrinChInfo> members;
    EXPECT_EQ(0u, collection->getDCAStripChList(ch(7, 0), members));
    EXPECT_EQ(std::vector<TavrinChInfo>{ch(3, 6)}, members);
    // An index that names no DCA still returns 0. The vector holds ch(3, 6) from the call before,
    // so this also proves that the list is emptied.
    EXPECT_EQ(0u, collection->getDCAStripChList(static_cast<unsigned int>(-1), members));
    EXPECT_TRUE(members.empty());
    // The forms without a bank kind do not follow the selected mode: they give 0 strips and the
    // empty channel although Group is set.
    EXPECT_EQ(0u, collection->getChStripNum());
    EXPECT_EQ(kEmpty, collection->getChInfo(0));
}

TEST(ChStripCollection, StripFactorsAndUnregisteredKinds)
{
    using TAVRIN::TavrinChStripCollection;
    // A factor is the strip number plus 97, for strips 0 to 47: strip 20 gives 117 and strip 47
    // gives 144. Numbers outside that range give 0.
    const std::pair<int, unsigned char> factors[] = {{0, 97}, {47, 144}, {48, 0}, {-1, 0}, {20, 117}};
    for (const auto& f : factors) {
        EXPECT_EQ(f.second, TavrinChStripCollection::getChStripFactor(f.first)) << f.first;
    }
    // The inverse mapping. 96 and 145 lie just outside the range, and 0, the factor of an invalid
    // strip, maps back to -1.
    const std::pair<unsigned char, int> numbers[] = {{96, -1}, {97, 0}, {144, 47}, {145, -1}, {0, -1}, {255, -1}};
    for (const auto& n : numbers) {
        EXPECT_EQ(n.second, TavrinChStripCollection::getChStripNo(n.first)) << int(n.first);
    }

    // This test has no fixture, so the console fields are opened here before any bank is created.
    Console::get();
    Model zq8(ZQ8);
    std::unique_ptr<TavrinChStripCollection> collection(TAVRIN::TavrinHUIChStripCollectionFactory().create());
    TavrinChStripCollection empty;
    struct Case {
        TavrinChStripCollection* collection;
        FaderBank::KindOfFaderBank kind;
        std::vector<int> fromEnd; // factors 145 to 149, then 150
    };
    // The collection was created under ZQ8, yet the answers below fit 17 strips, so the count must
    // follow the model in force at the time of the call.
    Model zq4(ZQ4);
    // Factors 145 to 148 mean the eighth- to fifth-last strip, and 149 the last. With 17 strips
    // 145 gives 17 - 8 = 9 and 149 gives 16; the collection without banks counts 33 strips, so 145
    // gives 25.
    const Case cases[] = {
        {collection.get(), FaderBank::Input1, {9, 10, 11, 12, 16, -1}},
        {collection.get(), FaderBank::Custom, {9, 10, 11, 12, 16, -1}},
        {&empty, FaderBank::Input1, {25, 26, 27, 28, 32, -1}},
    };
    for (const Case& c : cases) {
        for (unsigned int i = 0; i < c.fromEnd.size(); ++i) {
            EXPECT_EQ(c.fromEnd[i], c.collection->getChStripNoExceptedStrip(c.kind, static_cast<unsigned char>(145 + i)))
                << c.kind << "/" << i;
        }
        EXPECT_EQ(-1, c.collection->getChStripNoExceptedStrip(c.kind, 144));
    }
    Model rack(RACK);
    EXPECT_EQ(8u, collection->getChStripNum(FaderBank::Input2));
    EXPECT_EQ(0, collection->getChStripNoExceptedStrip(FaderBank::Input2, 145));
    EXPECT_EQ(7, collection->getChStripNoExceptedStrip(FaderBank::Input2, 149));

    EXPECT_EQ(33u, empty.getChStripNum(FaderBank::Group));
    bool rollOut = true;
    // With no bank registered the flag is left as the caller set it, which is why it starts as
    // true. isRollOut itself answers false.
    EXPECT_EQ(kEmpty, empty.getChInfo(FaderBank::Group, 3, rollOut));
    EXPECT_TRUE(rollOut);
    EXPECT_FALSE(empty.isRollOut(FaderBank::Group, 3));
    EXPECT_EQ(0u, empty.constractStripChList());
}

TEST_F(PanelBanks, FirstRealChannelOfEachBank)
{
    Model rack(RACK);
    TAVRIN::TavrinHUIFaderBankFirstChannel layouts;
    struct Case {
        unsigned int bank;
        unsigned int result;
        TavrinChInfo channel;
    };
    // Bank 1 has only empty strips on the rack and bank 5 does not exist, so both fail and leave
    // the channel empty. In bank 3 the search passes the roll-out strips and finds DCA 0 on strip
    // 8. In bank 4, with all sources at 0, only the master remains.
    const Case cases[] = {{0, 0, ch(3, 0)},           {1, 0x80000000u, kEmpty}, {2, 0, ch(9, 0)},
                          {3, 0, ch(7, 0)},           {4, 0, ch(13, 0)},       {5, 0x80000000u, kEmpty}};
    for (const Case& c : cases) {
        TavrinChInfo found(TavrinChInfo::CHCAT_NONE, -1, false);
        EXPECT_EQ(c.result, layouts.getFirstChannel(c.bank, found)) << c.bank;
        EXPECT_EQ(c.channel, found) << c.bank;
    }
    // A custom source ahead of the stereo master becomes the first channel;
    // placeholders and markers are passed over.
    customSource("ZQ-RACK", 0, kRollOutWord);
    customSource("ZQ-RACK", 1, ch(5, 2).toData());
    TavrinChInfo found(TavrinChInfo::CHCAT_NONE, -1, false);
    // The same layouts object is asked again without a rebuild, so it has to pick up the sources
    // just written.
    EXPECT_EQ(0u, layouts.getFirstChannel(4, found));
    EXPECT_EQ(ch(5, 2), found);
    customSource("ZQ-RACK", 0, 0);
    customSource("ZQ-RACK", 1, 0);
}

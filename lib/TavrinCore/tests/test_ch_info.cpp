// Channel identity: packing, validity, module words, counts per model,
// stepping, comparison and the text forms.
#include "TavrinTestConsole.h"

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinCore/TavrinProductInfo.h"

#include <gtest/gtest.h>

#include <map>

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinProductInfo;
using tavrintest::Model;

namespace {

const unsigned int kModels[] = {TavrinProductInfo::PRODUCT_ZQ8, TavrinProductInfo::PRODUCT_ZQ6,
                                TavrinProductInfo::PRODUCT_ZQ4, TavrinProductInfo::PRODUCT_ZQRACK};

} // namespace

// A word holds the category from bit 26, the id from bit 20 and the module word in the low 20
// bits. For category 5, id 2: 0x14000000 + 0x200000 + 0xF7609 = 0x142F7609.
TEST(ChInfoPacking, WordsOfTheExamplesAndEveryCategory)
{
    Model zq8(TavrinProductInfo::PRODUCT_ZQ8);
    struct Case {
        int category, id;
        unsigned int word;
        int module;
    };
    // Bit 19 of the module word, 0x80000, is the left-right bundle bit; the rows of categories 5,
    // 6, 10, 11 and 13 have it. Categories 0 to 2 take no id and no module word, so both read -1
    // and their words hold the category bits alone.
    const Case cases[] = {
        {3, 0, 0x0C0316C9, 0x316C9},  {4, 7, 0x10731609, 0x31609}, {5, 1, 0x141F7609, 0xF7609},
        {5, 2, 0x142F7609, 0xF7609},  {6, 0, 0x180B110C, 0xB110C}, {7, 7, 0x1C720002, 0x20002},
        {8, 11, 0x20B31E8A, 0x31E8A}, {9, 0, 0x240280BC, 0x280BC}, {10, 3, 0x283A888C, 0xA888C},
        {11, 0, 0x2C080000, 0x80000}, {12, 0, 0x300280AC, 0x280AC}, {13, 1, 0x341A80B8, 0xA80B8},
        {14, 3, 0x3836800C, 0x6800C}, {0, -1, 0x00000000, -1},     {1, -1, 0x04000000, -1},
        {2, -1, 0x08000000, -1},
    };
    for (const Case& c : cases) {
        const TavrinChInfo channel(c.category, c.id, true);
        EXPECT_TRUE(channel.isValid()) << c.category;
        EXPECT_EQ(c.module, channel.getParam()) << c.category;
        EXPECT_EQ(c.word, channel.toData()) << c.category;
        // Unpacks the word by itself, so category, id and module word must survive without help
        // from the object that packed them.
        const TavrinChInfo back(c.word);
        EXPECT_EQ(c.category, back.getCategory()) << std::hex << c.word;
        EXPECT_EQ(c.id, back.getId()) << std::hex << c.word;
        EXPECT_EQ(c.module, back.getParam()) << std::hex << c.word;
        EXPECT_TRUE(TavrinChInfo::isValid(c.word));
    }
    EXPECT_EQ(0u, TAVRIN::NullChInfo::getInstance().toData());
}

TEST(ChInfoPacking, RejectedAndReDerivedWords)
{
    struct Case {
        unsigned int word;
        unsigned int result;
        int category, id, module;
    };
    // A word is refused when bit 30 or 31 is set or when its category is 15. Module bits in an
    // accepted word are ignored: 0x0C000000 and 0x0C0FFFFF both read as category 3 with 0x316C9.
    const Case cases[] = {
        {0x40000000, 0x80000002, -1, -1, -1},
        {0x80000000, 0x80000002, -1, -1, -1},
        {0x3C000000, 0x80000002, -1, -1, -1},     // category 15
        {0x0C000000, 0, 3, 0, 0x316C9},           // module bits re-derived
        {0x0C0FFFFF, 0, 3, 0, 0x316C9},
        {0x00000000, 0, 0, -1, -1},
        {0x03FFFFFF, 0, 0, -1, -1},               // below 0x04000000: category 0
        {0x04000000, 0, 1, -1, -1},
        {0x08000000, 0, 2, -1, -1},
        {0x2C000000, 0, 11, 0, 0x80000},          // bundle bit set from the category
    };
    for (const Case& c : cases) {
        // Starts from a valid channel, so the refused rows show that fromData wipes the old
        // category, id and module word to -1 instead of keeping them.
        TavrinChInfo channel(3, 5, true);
        EXPECT_EQ(c.result, channel.fromData(c.word)) << std::hex << c.word;
        EXPECT_EQ(c.category, channel.getCategory()) << std::hex << c.word;
        EXPECT_EQ(c.id, channel.getId()) << std::hex << c.word;
        EXPECT_EQ(c.module, channel.getParam()) << std::hex << c.word;
        // The static check has to agree with fromData on each word, since callers can test a word
        // without building an object.
        EXPECT_EQ(c.result == 0, TavrinChInfo::isValid(c.word)) << std::hex << c.word;
    }
    // An unset identity packs to 0x40000000. Bit 30 is set there, so it cannot collide with the
    // word of a valid channel, not even with 0, which is category 0.
    const TavrinChInfo unset(0x40000000u);
    EXPECT_FALSE(unset.isValid());
    EXPECT_EQ(0x40000000u, unset.toData());
}

// One object is carried through the whole sequence, so each result depends on the state the
// previous call left behind.
TEST(ChInfoMutators, ResultsAndStoredModuleWords)
{
    TavrinChInfo channel(5, 2, true);
    EXPECT_EQ(0xF7609, channel.getParam());
    EXPECT_TRUE(channel.isLRBundleModule());
    EXPECT_EQ(0x142F7609u, channel.toData());
    EXPECT_EQ(0u, channel.setId(3));
    EXPECT_EQ(0xF7609, channel.getParam());
    // A refused id leaves the old one in place: the channel still has id 3 afterwards.
    EXPECT_EQ(0x80000001u, channel.setId(-1));
    EXPECT_EQ(3, channel.getId());

    // Setting a category drops the id to -1, which makes the channel invalid until setId follows.
    // The order is therefore category first, then id; the other way round the id is lost.
    EXPECT_EQ(0u, channel.setCategory(3));
    EXPECT_EQ(-1, channel.getId());
    EXPECT_FALSE(channel.isValid());
    EXPECT_EQ(0x40000000u, channel.toData());
    EXPECT_EQ(0u, channel.setId(0));
    EXPECT_EQ(0x0C0316C9u, channel.toData());
    // Categories run from 0 to 14. Values just outside on either end are refused and the stored
    // category stays 3.
    EXPECT_EQ(0x80000001u, channel.setCategory(15));
    EXPECT_EQ(0x80000001u, channel.setCategory(-1));
    EXPECT_EQ(3, channel.getCategory());

    // The module argument is checked but not stored: 5 is accepted and becomes 0x316C9, the word
    // of category 3, while -1 is refused. Category 0 wants the opposite of a real channel, an id
    // of -1.
    EXPECT_EQ(0u, channel.set(3, 0, 5));
    EXPECT_EQ(0x316C9, channel.getParam());
    EXPECT_EQ(0x80000001u, channel.set(3, 0, -1));
    EXPECT_EQ(0x80000001u, channel.set(0, 0, -1));
    EXPECT_EQ(0u, channel.set(0, -1, -1));

    EXPECT_EQ(1u, channel.setParam(7)); // category 0 has no module word
    EXPECT_EQ(0u, channel.set(9, 1, 0));
    // 1234 is replaced by the category's own word, 0x280BC, so a module word that disagrees with
    // its category cannot be stored this way.
    EXPECT_EQ(0u, channel.setParam(1234));
    EXPECT_EQ(0x280BC, channel.getParam());
    // Unlike a refused id, a refused module word does change the object: the stored word becomes
    // -1.
    EXPECT_EQ(0x80000001u, channel.setParam(-5));
    EXPECT_EQ(-1, channel.getParam());

    // Cleared means category 0, which is a valid identity, and not the unset state with category
    // -1.
    EXPECT_EQ(0u, channel.clear());
    EXPECT_EQ(0, channel.getCategory());
    EXPECT_TRUE(channel.isValid());

    // A constructor has no result code to return, so refused arguments show up as an unset object
    // with category -1.
    const TavrinChInfo refused(3, -1, 0x316C9);
    EXPECT_EQ(-1, refused.getCategory());
}

// The two shared instances stand for categories 0 and 1. Each mutator answers 1, which lacks the
// failure bit, and changes nothing, so a caller that tests that bit alone will not notice the
// refusal.
TEST(ChInfoMutators, SharedInstancesStayAsTheyAre)
{
    TavrinChInfo* shared[] = {TAVRIN::NullChInfo::getInstancePtr(), TAVRIN::TransparentChInfo::getInstancePtr()};
    const int categories[] = {0, 1};
    for (int i = 0; i < 2; ++i) {
        // Bound by reference so that the calls reach the shared object itself; a copy would prove
        // nothing about it.
        TavrinChInfo& c = *shared[i];
        EXPECT_EQ(1u, c.clear());
        EXPECT_EQ(1u, c.set(3, 0, 0));
        EXPECT_EQ(1u, c.setCategory(3));
        EXPECT_EQ(1u, c.setId(2));
        EXPECT_EQ(1u, c.setParam(0));
        EXPECT_EQ(1u, c.fromData(0x0C0316C9));
        EXPECT_EQ(categories[i], c.getCategory());
        EXPECT_EQ(-1, c.getId());
        EXPECT_EQ(-1, c.getParam());
    }
    EXPECT_EQ(&TAVRIN::NullChInfo::getInstance(), TAVRIN::NullChInfo::getInstancePtr());
}

TEST(ChInfoModules, PredicatesFollowTheModuleWord)
{
    EXPECT_TRUE(TavrinChInfo(3, 0, true).hasGateModule());
    EXPECT_FALSE(TavrinChInfo(4, 0, true).hasGateModule());
    EXPECT_TRUE(TavrinChInfo(5, 0, true).hasDelayModule());
    EXPECT_TRUE(TavrinChInfo(14, 0, true).hasDelayModule());
    EXPECT_TRUE(TavrinChInfo(9, 0, true).hasGEQModule());
    EXPECT_TRUE(TavrinChInfo(10, 0, true).hasInsFXModule());
    EXPECT_TRUE(TavrinChInfo(6, 0, true).hasFXModule());
    EXPECT_TRUE(TavrinChInfo(7, 0, true).hasMemberModule());
    // The module word of category 11 is 0x80000, the bundle bit and nothing else, so it is a
    // bundle without a channel view module.
    EXPECT_FALSE(TavrinChInfo(11, 0, true).hasChViewModule());
    EXPECT_TRUE(TavrinChInfo(11, 0, true).isLRBundleModule());
    EXPECT_FALSE(TavrinChInfo(9, 0, true).isLRBundleModule());
    // The module word here is -1, which has every bit set. A bare bit test would answer true for
    // each module, so a negative word has to be ruled out first.
    EXPECT_FALSE(TavrinChInfo(0, -1, true).hasInputModule());
    TavrinChInfo unset(0x40000000u);
    EXPECT_FALSE(unset.hasInputModule());

    // Category 3 has one module word for all its ids, so the auto mixer cannot be read from that
    // word: the id decides, and 0 to 7 have it. The loop also covers -1 and the ids just above.
    for (int id = -1; id < 12; ++id) {
        const TavrinChInfo channel(3, id, true);
        EXPECT_EQ(id >= 0 && id <= 7, channel.hasAutoMixer()) << id;
    }
    EXPECT_FALSE(TavrinChInfo(4, 0, true).hasAutoMixer());
    // Category 8 counts as an input and category 9 as an output, although the two are neighbours
    // in number.
    EXPECT_TRUE(TavrinChInfo(8, 0, true).IsInputChannel());
    EXPECT_FALSE(TavrinChInfo(8, 0, true).IsOutputChannel());
    EXPECT_TRUE(TavrinChInfo(9, 0, true).IsOutputChannel());
}

TEST(ChInfoCounts, RowsPerModelAndThePairFlag)
{
    struct Row {
        unsigned int model, inputExt;
    };
    // With no model known the extended inputs count as 8, as on the ZQ8 and ZQ6. The total is 32 +
    // 8 = 40 there and 32 + 0 = 32 on the other two.
    const Row rows[] = {{TavrinProductInfo::PRODUCT_NONE, 8},
                        {TavrinProductInfo::PRODUCT_ZQ8, 8},
                        {TavrinProductInfo::PRODUCT_ZQ6, 8},
                        {TavrinProductInfo::PRODUCT_ZQ4, 0},
                        {TavrinProductInfo::PRODUCT_ZQRACK, 0}};
    for (const Row& r : rows) {
        Model model(r.model);
        EXPECT_EQ(r.inputExt, TavrinChInfo::getInputExtChNum()) << r.model;
        EXPECT_EQ(32u + r.inputExt, TavrinChInfo::getInputAllChNum(true)) << r.model;
        // Category 4 exists on a model only if its extended input count is not zero. The plain
        // isValid checks the identity and does not depend on the model.
        EXPECT_EQ(r.inputExt != 0, TavrinChInfo(4, 0, true).isValidForProduct()) << r.model;
        EXPECT_TRUE(TavrinChInfo(4, 0, true).isValid());
    }
    Model zq8(TavrinProductInfo::PRODUCT_ZQ8);
    // The flag asks for pairs instead of sides: 4 stereo input sides make 2 pairs, 12 group sides
    // make 6. Kinds that are not counted in pairs give the same number both ways, such as 32
    // inputs.
    struct Count {
        unsigned int (*get)(bool);
        unsigned int whole, pairs;
    };
    const Count counts[] = {
        {TavrinChInfo::getInputChNum, 32, 32}, {TavrinChInfo::getStInChNum, 4, 2},   {TavrinChInfo::getFXChNum, 4, 2},
        {TavrinChInfo::getDCAChNum, 8, 8},     {TavrinChInfo::getGRPChNum, 12, 6},   {TavrinChInfo::getAUXChNum, 8, 8},
        {TavrinChInfo::getAUXExtChNum, 12, 6}, {TavrinChInfo::getMonitorChNum, 2, 1}, {TavrinChInfo::getSUBChNum, 1, 1},
        {TavrinChInfo::getStereoChNum, 2, 1},  {TavrinChInfo::getMatrixChNum, 4, 4},
    };
    for (const Count& c : counts) {
        EXPECT_EQ(c.whole, c.get(false));
        EXPECT_EQ(c.pairs, c.get(true));
    }
    EXPECT_EQ(16u, TavrinChInfo::getOmniOutNum());
    EXPECT_EQ(64u, TavrinChInfo::getSlotInNum());
    // Ids start at 0, so 31 is the last of the 32 inputs and 32 is one too many.
    EXPECT_FALSE(TavrinChInfo(3, 32, true).isValidForProduct());
    EXPECT_TRUE(TavrinChInfo(3, 31, true).isValidForProduct());
    // The kinds without ids are valid identities but no channel of a model.
    for (int category : {TavrinChInfo::CHCAT_NONE, TavrinChInfo::CHCAT_TRANSPARENT, TavrinChInfo::CHCAT_ROLL_OUT}) {
        EXPECT_TRUE(TavrinChInfo(category, -1, true).isValid()) << category;
        EXPECT_FALSE(TavrinChInfo(category, -1, true).isValidForProduct()) << category;
    }
    EXPECT_FALSE(TavrinChInfo(0u).isValidForProduct());
}

// The order of the two changes is the point. An unknown model is looked up again at each question,
// but once ZQ4 has been seen it is kept, so after the switch to ZQ8 the count is still 0 and not
// 8.
TEST(ChInfoCounts, ModelIsAskedUntilKnown)
{
    Model none(TavrinProductInfo::PRODUCT_NONE);
    EXPECT_EQ(0, TavrinChInfo::getProductType());
    (void)TavrinProductInfo::getInstance().setProductType(TavrinProductInfo::PRODUCT_ZQ4, false);
    EXPECT_EQ(0u, TavrinChInfo::getInputExtChNum()); // asked again: now ZQ4
    (void)TavrinProductInfo::getInstance().setProductType(TavrinProductInfo::PRODUCT_ZQ8, false);
    EXPECT_EQ(0u, TavrinChInfo::getInputExtChNum()); // kept once known
}

TEST(ChInfoStepping, CycleSkipsGroupMonitorAndEmptyCategories)
{
    struct Case {
        unsigned int model;
        int category, id;
        bool forward;
        int toCategory, toId;
    };
    // The cycle does not follow the category numbers at its end: 10 leads to 13, then 12, then 14,
    // and from there back to 3. A category with no channels on the model is passed over, so 3/31
    // goes to 5/0 on a ZQ4 but to 4/0 on a ZQ8.
    const Case cases[] = {
        {TavrinProductInfo::PRODUCT_ZQ4, 3, 31, true, 5, 0},
        {TavrinProductInfo::PRODUCT_ZQRACK, 3, 31, true, 5, 0},
        {TavrinProductInfo::PRODUCT_ZQ8, 3, 31, true, 4, 0},
        {TavrinProductInfo::PRODUCT_ZQ8, 3, 0, false, 14, 3},
        {TavrinProductInfo::PRODUCT_ZQ8, 14, 3, true, 3, 0},
        {TavrinProductInfo::PRODUCT_ZQ8, 7, 7, true, 9, 0},    // DCA to AUX, past GROUP
        {TavrinProductInfo::PRODUCT_ZQ8, 10, 11, true, 13, 0}, // stereo AUX to STEREO, past MONITOR
        {TavrinProductInfo::PRODUCT_ZQ8, 13, 1, true, 12, 0},
        {TavrinProductInfo::PRODUCT_ZQ8, 12, 0, true, 14, 0},
        {TavrinProductInfo::PRODUCT_ZQ8, 9, 0, false, 7, 7},
        {TavrinProductInfo::PRODUCT_ZQ4, 5, 0, false, 3, 31},  // past the empty extended inputs
        {TavrinProductInfo::PRODUCT_ZQ8, 3, 4, true, 3, 5},
    };
    for (const Case& c : cases) {
        Model model(c.model);
        TavrinChInfo channel(c.category, c.id, true);
        // Both steps return the new id and may change the category as well. Going back into a
        // category lands on its last id, as from 9/0 to 7/7.
        const int id = c.forward ? channel.incId() : channel.decId();
        EXPECT_EQ(c.toId, id) << c.category << "/" << c.id;
        EXPECT_EQ(c.toCategory, channel.getCategory()) << c.category << "/" << c.id;
        // Crossing into another category must bring that category's module word along, or the
        // module predicates would answer for the channel left behind.
        EXPECT_EQ(TavrinChInfo(c.toCategory, c.toId, true).getParam(), channel.getParam());
    }
    Model zq8(TavrinProductInfo::PRODUCT_ZQ8);
    // Categories the cycle skips can still be a starting point, and the step leads out of them: 8
    // to 9, 11 to 13.
    TavrinChInfo group(8, 3, true);
    EXPECT_EQ(9, group.incCategory());
    TavrinChInfo monitor(11, 1, true);
    EXPECT_EQ(13, monitor.incCategory());
    // A full walk forward never stops on GROUP or MONITOR.
    TavrinChInfo walker(3, 0, true);
    // The categories on the ZQ8 cycle hold 83 channels together, so 200 steps go through the wrap
    // from 14 to 3 more than once.
    for (int i = 0; i < 200; ++i) {
        (void)walker.incId();
        EXPECT_NE(8, walker.getCategory());
        EXPECT_NE(11, walker.getCategory());
        EXPECT_TRUE(walker.isValidForProduct());
    }
    // The categories without ids have no neighbour. They keep their category, but the id is set to
    // 0, which they do not allow, so the object is invalid afterwards.
    for (int category = 0; category <= 2; ++category) {
        TavrinChInfo marker(category, -1, true);
        EXPECT_EQ(category, marker.incCategory());
        EXPECT_EQ(0, marker.getId());
        EXPECT_FALSE(marker.isValid());
    }
}

TEST(ChInfoCompare, BundleBitAndModuleWordIgnoredWhereTheyShouldBe)
{
    TavrinChInfo a(5, 1, true);
    TavrinChInfo b(5, 1, true);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(TavrinChInfo(0x141F7609u) == a);
    EXPECT_NE(TavrinChInfo(5, 0, true), a);
    // The category outweighs the id: 3/31 sorts before 4/0 although 31 is larger. The id decides
    // within one category.
    EXPECT_LT(TavrinChInfo(3, 31, true), TavrinChInfo(4, 0, true));
    EXPECT_LT(TavrinChInfo(9, 0, true), TavrinChInfo(9, 1, true));
    EXPECT_GT(TavrinChInfo(14, 0, true), TavrinChInfo(13, 1, true));
    EXPECT_LE(a, b);
    EXPECT_GE(a, b);
    const TavrinChInfo unsetModule(3, 0, -2);
    EXPECT_FALSE(unsetModule < TavrinChInfo(3, 0, true));
    // std::map orders its keys through operator<. Channel 3/5 goes in second but must come out
    // first, since 3 is below 9.
    std::map<TavrinChInfo, int> byChannel;
    byChannel[TavrinChInfo(9, 1, true)] = 1;
    byChannel[TavrinChInfo(3, 5, true)] = 2;
    EXPECT_EQ(2, byChannel.begin()->second);
}

TEST(ChInfoText, CategoryNamesAndAddressNodes)
{
    Model zq8(TavrinProductInfo::PRODUCT_ZQ8);
    EXPECT_STREQ("ST IN", TavrinChInfo::getCategoryString(5, false));
    EXPECT_STREQ("STIN", TavrinChInfo::getCategoryString(5, true));
    EXPECT_STREQ("MTRX", TavrinChInfo::getCategoryString(14, true));
    // Categories outside 0 to 14 give a printable text instead of a null pointer.
    EXPECT_STREQ("??", TavrinChInfo::getCategoryString(15, false));
    EXPECT_STREQ("??", TavrinChInfo::getCategoryString(-1, true));

    struct Case {
        int category, id;
        const char* withRoot;
        const char* node;
        unsigned int index;
    };
    // Categories 3 and 4 share the InputChannel node, so category 4 adds 32 to its id: id 7
    // becomes index 39. The other categories use the id as it is. Category 11 is the one found
    // under Setup instead of Mixing.
    const Case cases[] = {
        {3, 0, "/Mixing/InputChannel:0", "InputChannel", 0}, {4, 0, "/Mixing/InputChannel:32", "InputChannel", 32},
        {4, 7, "/Mixing/InputChannel:39", "InputChannel", 39}, {5, 3, "/Mixing/StInChannel:3", "StInChannel", 3},
        {6, 1, "/Mixing/FxRtnChannel:1", "FxRtnChannel", 1},   {7, 7, "/Mixing/DCA:7", "DCA", 7},
        {8, 2, "/Mixing/Group:2", "Group", 2},                 {9, 0, "/Mixing/Mix:0", "Mix", 0},
        {10, 11, "/Mixing/StMix:11", "StMix", 11},             {11, 1, "/Setup/Monitor:1", "Monitor", 1},
        {12, 0, "/Mixing/Mono:0", "Mono", 0},                  {13, 1, "/Mixing/Stereo:1", "Stereo", 1},
        {14, 3, "/Mixing/Matrix:3", "Matrix", 3},
    };
    for (const Case& c : cases) {
        const TavrinChInfo channel(c.category, c.id, true);
        EXPECT_EQ(c.withRoot, channel.toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
        // The form without root is derived from the full one: the search from position 1 finds the
        // slash that ends the root, so "/Mixing/DCA:7" leaves "DCA:7".
        EXPECT_EQ(std::string(c.withRoot).substr(std::string(c.withRoot).find('/', 1) + 1),
                  channel.toString(TavrinChInfo::STR_ADDRESS));
        std::string node;
        // No row expects 99, so an index that was not written would be noticed.
        unsigned int index = 99;
        EXPECT_EQ(0u, channel.getStringAddressAndCh(node, index));
        EXPECT_EQ(c.node, node);
        EXPECT_EQ(c.index, index);
    }
    // A refused call must leave both outputs as they were, so they start with values that the call
    // would not produce.
    std::string node = "kept";
    unsigned int index = 7;
    EXPECT_EQ(0x80000001u, TavrinChInfo(0, -1, true).getStringAddressAndCh(node, index));
    EXPECT_EQ("kept", node);
    EXPECT_EQ(7u, index);
    EXPECT_EQ("", TavrinChInfo(0, -1, true).toString(TavrinChInfo::STR_ADDRESS));
    EXPECT_EQ("??", TavrinChInfo(0x40000000u).toString(TavrinChInfo::STR_ADDRESS_WITH_ROOT));
    EXPECT_EQ("??", TavrinChInfo(3, 0, true).toString(7));
}

TEST(ChInfoText, ShortNamesWithNumbers)
{
    Model zq8(TavrinProductInfo::PRODUCT_ZQ8);
    struct Case {
        int category, id;
        const char* withSide;
        const char* withoutSide;
    };
    // Extended inputs count on from 32, so 4/7 is 32 + 7 + 1 = 40. In the paired kinds, id 3 is
    // pair 3 / 2 + 1 = 2, and odd ids are the right side. Category 10 counts on from 8: id 2 is
    // AUX11, and without side it names the pair 11/12. CH and AUX pad single digits with a blank.
    const Case cases[] = {
        {3, 0, "CH 1", "CH 1"},         {3, 31, "CH32", "CH32"},         {4, 0, "CH33", "CH33"},
        {4, 7, "CH40", "CH40"},         {5, 0, "STIN1L", "STIN1"},       {5, 1, "STIN1R", "STIN1"},
        {5, 3, "STIN2R", "STIN2"},      {6, 2, "FX2L", "FX2"},           {8, 11, "GRP6R", "GRP6"},
        {7, 0, "DCA1", "DCA1"},         {14, 3, "MTRX4", "MTRX4"},       {9, 0, "AUX 1", "AUX 1"},
        {9, 7, "AUX 8", "AUX 8"},       {10, 0, "AUX 9", "AUX 9/10"},    {10, 1, "AUX10", "AUX 9/10"},
        {10, 2, "AUX11", "AUX11/12"},   {10, 11, "AUX20", "AUX19/20"},   {11, 0, "MONI L", "MONI"},
        {13, 1, "ST R", "ST"},          {12, 0, "SUB", "SUB"},           {0, -1, "----", "----"},
        {1, -1, "????", "????"},        {2, -1, "ROLL OUT", "ROLL OUT"},
    };
    for (const Case& c : cases) {
        const TavrinChInfo channel(c.category, c.id, true);
        EXPECT_EQ(c.withSide, channel.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE)) << c.category << "/" << c.id;
        EXPECT_EQ(c.withoutSide, channel.toString(TavrinChInfo::STR_NAME_ID)) << c.category << "/" << c.id;
    }
    EXPECT_EQ("STEREO", TavrinChInfo(13, 0, true).toString(TavrinChInfo::STR_LONG_NAME));
    EXPECT_EQ("ST", TavrinChInfo(13, 0, true).toString(TavrinChInfo::STR_SHORT_NAME));
}

TEST(ChInfoText, DebugTexts)
{
    struct Case {
        int category, id;
        const char* text;
    };
    const Case cases[] = {
        {3, 0, "CH 1"},      {4, 0, "CH 1"},           {7, 7, "DCA 8"},       {13, 0, "STEREO L"},
        {10, 11, "AUX 12"},  {5, 1, "STIN R"},         {5, 2, "STIN ??"},     {6, 3, "FX 2"},
        {6, 4, "FX ??"},     {11, 1, "MONITOR R"},     {12, 0, "SUB 1"},      {14, 0, "MATRIX 1"},
        {0, -1, "----"},     {1, -1, "????"},          {2, -1, "****"},       {8, 0, "GRP 1"},
        {3, INT_MAX, "CH 2147483648"}, {14, INT_MAX, "MATRIX 2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, TavrinChInfo(c.category, c.id, true).toString(TavrinChInfo::STR_DUMP));
    }
    // Setting the category it already has still drops the id, which is how the dump gets a
    // category without a number.
    TavrinChInfo noId(3, 0, true);
    (void)noId.setCategory(3);
    EXPECT_EQ("CH ?? [Invalid]", noId.toString(TavrinChInfo::STR_DUMP));
    std::string text;
    // Dumping an unset channel is no error: the result is 0 and the text carries the mark.
    EXPECT_EQ(0u, TavrinChInfo(0x40000000u).toDumpString(text));
    EXPECT_EQ("(UnknownCategory) [Invalid]", text);
}

// Runs through every value of the upper 12 bits with three module words each, 4 * 16 * 64 * 3 =
// 12288 words. ASSERT ends the test at the first bad word instead of reporting thousands.
TEST(ChInfoPacking, EveryCategoryAndIdRoundTrips)
{
    Model zq8(TavrinProductInfo::PRODUCT_ZQ8);
    for (unsigned int high = 0; high < 4; ++high) {
        for (unsigned int category = 0; category < 16; ++category) {
            for (unsigned int id = 0; id < 64; ++id) {
                // No bits, a mixed pattern and all bits: since the module word is derived from the
                // category, none of them may change the outcome.
                for (unsigned int module : {0u, 0x12345u, 0xFFFFFu}) {
                    const unsigned int word = high << 30 | category << 26 | id << 20 | module;
                    TavrinChInfo channel(0x40000000u);
                    const unsigned int result = channel.fromData(word);
                    const bool valid = high == 0 && category < 15;
                    ASSERT_EQ(valid ? 0u : 0x80000002u, result) << std::hex << word;
                    ASSERT_EQ(valid, TavrinChInfo::isValid(word)) << std::hex << word;
                    ASSERT_EQ(valid, channel.isValid()) << std::hex << word;
                    if (!valid) {
                        continue;
                    }
                    // The word packs back with the ids and modules its category has.
                    const TavrinChInfo again(channel.toData());
                    ASSERT_EQ(channel, again) << std::hex << word;
                    ASSERT_EQ(channel.getParam(), again.getParam());
                    // From category 3 on, category and id must both come back, mask 0x3FF00000.
                    // Below that the id is dropped and packs as zero, so the category bits,
                    // 0x3C000000, are all that may remain of the word.
                    ASSERT_EQ(category >= 3 ? (word & 0x3FF00000u) : (word & 0x3C000000u),
                              channel.toData() & 0x3FF00000u)
                        << std::hex << word;
                    // Ids go up to 63 here, past what any kind has on the model, and the text
                    // forms must still return something for them.
                    ASSERT_FALSE(channel.toString(TavrinChInfo::STR_DUMP).empty());
                    ASSERT_FALSE(channel.toString(TavrinChInfo::STR_NAME_ID_WITH_SIDE).empty());
                }
            }
        }
    }
}

// A channel travels whole in a view argument; a value that holds none reads
// as the invalid identity.
TEST(ChInfoVariant, RoundTripAndEmpty)
{
    const TAVRIN::TavrinChInfo channel(5, 3, false);
    const QVariant carried = QVariant::fromValue(channel);
    EXPECT_EQ(channel, carried.value<TAVRIN::TavrinChInfo>());
    EXPECT_EQ(channel.getParam(), carried.value<TAVRIN::TavrinChInfo>().getParam());
    // An empty QVariant hands out a default-constructed value, so this also fixes what the default
    // constructor must make: an unset channel, not category 0.
    const TAVRIN::TavrinChInfo none = QVariant().value<TAVRIN::TavrinChInfo>();
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(-1, none.getCategory());
    EXPECT_EQ(-1, none.getId());
}

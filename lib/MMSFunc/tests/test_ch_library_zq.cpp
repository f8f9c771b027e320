/*
 * Runs the channel library against live console fields: parameters are written by address, one
 * channel is stored into an entry and recalled onto another, and the field is read back. The
 * console fields outlive a single test, so the fixture resets them before and after each one, and
 * it initialises the entry before it stores or recalls. One test asks only whether a recall is
 * allowed, another only which addresses it would except; neither writes through a recall. The
 * return code is checked too: 0 is success, 0x80000000 a refusal and 13 a result with exceptions.
 */
#include "ConsoleFieldSet.h"
#include "StereoLinkDouble.h"

#include "MMSFunc/config/mmsf_ChLibraryContentsImplForZQ.h"
#include "MMSFunc/config/mmsf_LibraryFilterImplForZQ.h"
#include "MMSFunc/mmsf_RecallSafe.h"

using namespace mmsftest;
using MMSFUNC::ChLibraryContentsImplForZQ;
using MMSFUNC::TavrinModuleInfo;

namespace {

// Each address used in this test program lies in field 0, so the helpers below take no field
// index.
MMS::IField* mixing()
{
    return fields().field(0);
}

// ASSERT_FALSE returns from this function only: a reset that fails is recorded, the remaining
// fields are skipped, and the caller carries on.
void resetAll()
{
    for (unsigned int f = 0; f < 4; ++f) {
        ASSERT_FALSE(failed(fields().field(f)->setDefaultPrms(nullptr, 0, 1, 0)));
    }
}

// Reads as a signed integer, so unsigned parameters such as a relation of 128 compare directly
// with plain literals.
int value(const char* address, std::vector<unsigned int> channels)
{
    return get(mixing(), address, channels).toInt32();
}

// Takes the value as a variant because the type counts: switches are passed as 0u or 1u, levels as
// signed numbers, texts with their size. A failed write names its address and ends this helper,
// not the test.
void write(const char* address, std::vector<unsigned int> channels, const JVariant& v)
{
    ASSERT_FALSE(failed(set(mixing(), address, v, channels))) << address;
}

// The stored blocks, for the checks that read them.
struct Entry : ChLibraryContentsImplForZQ {
    using ChLibraryContentsImplForZQ::m_Blocks;
};

class ChLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAll();
        ASSERT_EQ(0u, m_Entry.initialize(fields().collection));
    }
    void TearDown() override { resetAll(); }
    // No test calls this object; constructing it is what lets the pair lookups find stereo
    // partners. Declared ahead of the entry, it is built first and destroyed last.
    mmsftest::StereoLinkDouble m_Links;
    Entry m_Entry;
};

} // namespace

// The entry is neither initialised nor filled here: the answer depends on the two modules and the
// section name alone.
TEST(ChLibraryMatrix, RecallMatrix)
{
    ChLibraryContentsImplForZQ entry;
    struct Case {
        unsigned int target, targetId, stored, storedId;
        const char* libType;
        bool allowed;
    };
    const unsigned int CH = TavrinModuleInfo::TYPE_CH, STIN = TavrinModuleInfo::TYPE_STIN,
                       FXRN = TavrinModuleInfo::TYPE_FXRN, MX = TavrinModuleInfo::TYPE_MX,
                       MXST = TavrinModuleInfo::TYPE_MXST, ST = TavrinModuleInfo::TYPE_ST,
                       MONO = TavrinModuleInfo::TYPE_MONO, MTX = TavrinModuleInfo::TYPE_MTX,
                       GRP = TavrinModuleInfo::TYPE_GRP, DCA = TavrinModuleInfo::TYPE_DCA;
    // Rows read target, then stored. Ids count from 0, so CH 3 from CH 5 stays within the first 32
    // channels and may take "GATE", while 3 from 35 crosses the border and is refused, as is 35
    // from 5. Between 33 and 35 "EQ" passes but "GATE" does not. Across types it depends on the
    // section: MONO from ST allows "COMP" and refuses "EQ". A null section is refused even between
    // channels that are otherwise compatible.
    const std::vector<Case> cases = {
        {CH, 3, CH, 5, "GATE", true},      {CH, 3, CH, 35, "ALL", false},    {CH, 35, CH, 5, "EQ", false},
        {CH, 33, CH, 35, "EQ", true},      {CH, 33, CH, 35, "GATE", false},  {CH, 3, CH, 5, "LEVELER", false},
        {STIN, 0, FXRN, 1, "EQ", true},    {STIN, 0, FXRN, 1, "ALL", false}, {FXRN, 0, MXST, 2, "FX", true},
        {MX, 1, ST, 0, "GEQ", true},       {MX, 1, MXST, 0, "GEQ", false},   {MX, 1, MONO, 0, "COMP", true},
        {MXST, 2, FXRN, 0, "FX", true},    {ST, 0, MTX, 1, "EQ", true},      {MONO, 0, ST, 1, "COMP", true},
        {MONO, 0, ST, 1, "EQ", false},     {MTX, 0, MTX, 2, "DELAY", true},  {MTX, 0, MX, 2, "COMP", false},
        {GRP, 0, GRP, 3, "DUCKER", true},  {DCA, 0, DCA, 1, "LEVELER", true}, {DCA, 0, GRP, 1, "ALL", false},
        {CH, 3, CH, 5, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << "/" << c.targetId << " <- " << c.stored << "/" << c.storedId
                                        << " " << (c.libType != nullptr ? c.libType : "(null)"));
        EXPECT_EQ(c.allowed, entry.canLibraryRecall(TavrinModuleInfo(c.target, c.targetId),
                                                    TavrinModuleInfo(c.stored, c.storedId), c.libType));
    }
}

TEST_F(ChLibraryTest, ExceptionRules)
{
    // Written before the store so that the stored block carries it; the last two cases name
    // channel 35 as their source and look at PEQ/On.
    write("InputChannel/PEQ/Bank/OneKnob/Mode", {35, 0}, JVariant("Vocal", 16));
    ASSERT_EQ(0u, m_Entry.store(nullptr, "CH", 35, false));
    // An unlinked channel stores just itself. The assertion also guards the access to block 0 that
    // follows.
    ASSERT_EQ(1u, m_Entry.m_Blocks.size());
    // Refers into the entry instead of copying, so the entry must not be stored or cleared again
    // while the cases run.
    const MMSFUNC::FieldCache& stored = m_Entry.m_Blocks[0].m_MixingCache;
    // A case names only the leaves it is about; exceptions in neither list go unnoticed. A null
    // otherType becomes a default module, meaning no source is given.
    struct Case {
        const char* chType;
        unsigned int id;
        const char* otherType;
        unsigned int otherId;
        const char* libType;
        unsigned int option;
        std::vector<std::string> excepted;  // leaf texts present
        std::vector<std::string> kept;      // leaf texts absent
    };
    // Neighbouring rows differ in one input to show what decides. For MX 1 and "EQ", option 1
    // excepts the GEQ link, while option 5 keeps it and excepts the relation. STIN 2 from 0
    // excepts the patch, 3 from 2 does not. CH 3 from 9 excepts the auto mixer switch, from 5 it
    // does not. CH 36 from 35 excepts PEQ/On with option 1 and keeps it with option 0.
    const std::vector<Case> cases = {
        {"MONO", 0, nullptr, 0, "ALL", 0, {"Mono/Fader/LevelLinkWithSt", "Mono/Fader/LevelOffset"}, {"Mono/GEQ/LRLink"}},
        {"MX", 1, nullptr, 0, "EQ", 1, {"Mix/SendPoint/Pre", "Mix/GEQ/LRLink"}, {"Mix/Fader/LevelOffset"}},
        {"MX", 1, nullptr, 0, "EQ", 5, {"Mix/Signal/Relation"}, {"Mix/GEQ/LRLink"}},
        {"STIN", 2, "STIN", 0, "ALL", 1, {"StInChannel/Patch/Select"}, {}},
        {"STIN", 3, "STIN", 2, "ALL", 1, {}, {"StInChannel/Patch/Select"}},
        {"CH", 3, "CH", 9, "ALL", 1, {"InputChannel/AutoMixer/On"}, {}},
        {"CH", 3, "CH", 5, "ALL", 1, {}, {"InputChannel/AutoMixer/On"}},
        {"CH", 36, "CH", 35, "ALL", 1, {"InputChannel/PEQ/On"}, {}},
        {"CH", 36, "CH", 35, "ALL", 0, {}, {"InputChannel/PEQ/On"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chType << c.id << " option " << c.option);
        MMSFUNC::MMSAddress address;
        std::vector<MMSFUNC::MMSAddress> exceptions;
        const TavrinModuleInfo module = m_Entry.makeModuleInfo(c.chType, c.id);
        const TavrinModuleInfo other =
            c.otherType != nullptr ? m_Entry.makeModuleInfo(c.otherType, c.otherId) : TavrinModuleInfo();
        // The one block of channel 35 serves all cases, even those for MONO or MX, because target
        // and source are passed separately.
        const unsigned int rc = m_Entry.getTargetAddress(0, mixing(), nullptr, stored, address, exceptions, module,
                                                         other, c.libType, c.option);
        std::vector<std::string> texts;
        for (const auto& e : exceptions) {
            // Zeroed first, so the text is terminated even if the call, whose result is dropped,
            // writes nothing.
            char text[128] = {0};
            (void)e.getAddress(text, sizeof(text));
            texts.push_back(text);
            // Exceptions are addressed to the target: for channel 36 from 35 they carry 36.
            EXPECT_EQ(c.id, e.getCh(0));
        }
        for (const std::string& t : c.excepted) {
            EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), t)) << t;
        }
        for (const std::string& t : c.kept) {
            EXPECT_EQ(texts.end(), std::find(texts.begin(), texts.end(), t)) << t;
        }
        // The code follows the list, 13 when anything is excepted and 0 when nothing is, so 13 is
        // not an error.
        EXPECT_EQ(exceptions.empty() ? 0u : 13u, rc);
    }
}

TEST_F(ChLibraryTest, StoreAndRecall)
{
    // Level and PEQ switch are given values other than their defaults, which channels 5 and 35
    // still show further down. A recall that copied nothing would therefore be noticed.
    write("InputChannel/Fader/Level", {3}, JVariant(-1500));
    write("InputChannel/PEQ/On", {3}, JVariant(0u));
    write("InputChannel/Gate/On", {3}, JVariant(1u));
    write("InputChannel/Label/Name", {3}, JVariant("Kick", 64));
    ASSERT_EQ(0u, m_Entry.store("Lib", "CH", 3, false));
    EXPECT_EQ(1u, m_Entry.getCachedChTable().size());

    // Whole recall onto channel 4: everything but the exceptions.
    write("InputChannel/Signal/Relation", {4}, JVariant(0u));
    // The mask lets other bits be set beside those of 13 but demands all three of its own: 8, 4
    // and 1.
    EXPECT_EQ(13u, m_Entry.recall("Lib", "CH", 4, "ALL", nullptr, 0) & 13u);
    EXPECT_EQ(-1500, value("InputChannel/Fader/Level", {4}));
    EXPECT_EQ(0, value("InputChannel/PEQ/On", {4}));
    const JVariant name = get(mixing(), "InputChannel/Label/Name", {4});
    EXPECT_STREQ("Kick", name.toString(nullptr));

    // A section only; the library filter is not asked for it.
    MMSFUNC::LibraryFilterImplForZQ filterImpl;
    ASSERT_EQ(0u, filterImpl.initialize(fields().collection, nullptr, nullptr));
    MMSFUNC::RecallSafe safe;
    ASSERT_EQ(0u, safe.initialize(&filterImpl));
    // Were the recall safe not in use, the "GATE" recall below would pass without showing that a
    // section bypasses the filter.
    ASSERT_TRUE(safe.isUsed());
    ASSERT_FALSE(failed(m_Entry.recall(nullptr, "CH", 5, "GATE", &safe, 0)));
    EXPECT_EQ(1, value("InputChannel/Gate/On", {5}));
    EXPECT_NE(-1500, value("InputChannel/Fader/Level", {5}));
    // With "ALL" the library filter keeps the fader.
    ASSERT_FALSE(failed(m_Entry.recall(nullptr, "CH", 6, "ALL", &safe, 0)));
    EXPECT_NE(-1500, value("InputChannel/Fader/Level", {6}));
    EXPECT_EQ(0, value("InputChannel/PEQ/On", {6}));

    // Not allowed between channels 1-32 and 33-40: nothing is written.
    EXPECT_EQ(0x80000000u, m_Entry.recall(nullptr, "CH", 35, "ALL", nullptr, 0));
    EXPECT_EQ(1, value("InputChannel/PEQ/On", {35}));
}

TEST_F(ChLibraryTest, StereoPairs)
{
    // Channel 3 alone onto the linked pair 6/7.
    write("InputChannel/PEQ/On", {3}, JVariant(0u));
    ASSERT_EQ(0u, m_Entry.store(nullptr, "CH", 3, false));
    // In a linked pair the even channel holds relation 128 and the odd one 1.
    write("InputChannel/Signal/Relation", {6}, JVariant(128u));
    write("InputChannel/Signal/Relation", {7}, JVariant(1u));
    // The pair is addressed by its second channel, yet both halves have to receive the stored one.
    ASSERT_FALSE(failed(m_Entry.recall(nullptr, "CH", 7, "ALL", nullptr, 0)));
    EXPECT_EQ(0, value("InputChannel/PEQ/On", {6}));
    EXPECT_EQ(0, value("InputChannel/PEQ/On", {7}));
    // The stored channel has a single pan for two targets, so the recall spreads them: -63 on the
    // first, 63 on the second, on each mix.
    EXPECT_EQ(-63, value("InputChannel/ToMix/Pan", {6, 0}));
    EXPECT_EQ(63, value("InputChannel/ToMix/Pan", {7, 5}));
    EXPECT_EQ(-63, value("InputChannel/ToStereo/Pan", {6}));
    // The source was unlinked; copying its relation would have split the pair.
    EXPECT_EQ(128, value("InputChannel/Signal/Relation", {6}));
    EXPECT_EQ(1, value("InputChannel/Signal/Relation", {7}));

    // The pair stored: two blocks, the addressed channel first; onto a single
    // channel the first block, pans centred, relation 0.
    write("InputChannel/Gate/On", {7}, JVariant(1u));
    ASSERT_EQ(0u, m_Entry.store(nullptr, "CH", 7, false));
    ASSERT_EQ(2u, m_Entry.getCachedChTable().size());
    EXPECT_EQ(7u, m_Entry.getCachedChTable()[0].getId());
    // Off centre beforehand, so the 0 read later proves that the recall centred it.
    write("InputChannel/ToMix/Pan", {9, 2}, JVariant(20));
    ASSERT_FALSE(failed(m_Entry.recall(nullptr, "CH", 9, "ALL", nullptr, 0)));
    EXPECT_EQ(1, value("InputChannel/Gate/On", {9}));
    EXPECT_EQ(0, value("InputChannel/ToMix/Pan", {9, 2}));
    // The first block comes from a channel with relation 1; carried over, it would mark channel 9
    // as half of a pair it does not have.
    EXPECT_EQ(0, value("InputChannel/Signal/Relation", {9}));
}

TEST_F(ChLibraryTest, FailedRecallsWriteNothing)
{
    // "DELAY" names no part of a matrix: a linked matrix pair stays untouched.
    write("Matrix/PEQ/On", {0}, JVariant(0u));
    ASSERT_EQ(0u, m_Entry.store(nullptr, "MTX", 0, false));
    write("Matrix/Signal/Relation", {2}, JVariant(128u));
    write("Matrix/Signal/Relation", {3}, JVariant(1u));
    write("Matrix/Delay/TimeOffset", {2}, JVariant(500));
    // The permission matrix lets "DELAY" pass between matrices, so this refusal comes from a later
    // step, which must still precede the first write.
    EXPECT_EQ(0x80000000u, m_Entry.recall(nullptr, "MTX", 2, "DELAY", nullptr, 0));
    EXPECT_EQ(500, value("Matrix/Delay/TimeOffset", {2}));
    // Two checks in one sum: pan 0 plus relation 128 less 128 gives 0. Had the pair's pans been
    // spread, -63 would remain.
    EXPECT_EQ(0, value("Matrix/ToMix/Pan", {2, 0}) + value("Matrix/Signal/Relation", {2}) - 128);

    // A group whose assigned channels do not match the stored members.
    write("InputChannel/SubGroup/Assign", {1, 0}, JVariant(1u));
    write("InputChannel/SubGroup/Assign", {4, 0}, JVariant(1u));
    write("Group/PEQ/On", {0}, JVariant(0u));
    ASSERT_EQ(0u, m_Entry.store(nullptr, "GRP", 0, false));
    EXPECT_EQ(4u, m_Entry.getCachedChTable().size());  // the group, its partner, two members
    write("InputChannel/SubGroup/Assign", {3, 2}, JVariant(1u));
    // One assigned channel faces two stored members. PEQ/On still being 1 shows that the counts
    // are compared before the group itself is written.
    EXPECT_EQ(0x80000000u, m_Entry.recall(nullptr, "GRP", 2, "ALL", nullptr, 0));
    EXPECT_EQ(1, value("Group/PEQ/On", {2}));
    // Now two face two, matched in order: stored channel 1 goes to 3 and 4 to 5.
    write("InputChannel/SubGroup/Assign", {5, 2}, JVariant(1u));
    write("InputChannel/Gate/On", {1}, JVariant(1u));
    // The gate was switched on after the first store, so the entry has to be stored again to
    // contain it.
    ASSERT_EQ(0u, m_Entry.store(nullptr, "GRP", 0, false));
    ASSERT_FALSE(failed(m_Entry.recall(nullptr, "GRP", 2, "ALL", nullptr, 0)));
    EXPECT_EQ(0, value("Group/PEQ/On", {2}));
    EXPECT_EQ(1, value("InputChannel/Gate/On", {3}));

    // The recall that has just succeeded is refused once the entry is empty.
    EXPECT_EQ(0u, m_Entry.clear());
    EXPECT_TRUE(m_Entry.isNull());
    EXPECT_EQ(0x80000000u, m_Entry.recall(nullptr, "GRP", 2, "ALL", nullptr, 0));
}

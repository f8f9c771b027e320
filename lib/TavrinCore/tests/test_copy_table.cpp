// The copy-type table: which kinds copy what, which kinds take what
// another gave, the template lists, and the placeholders filled from a
// channel.
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinProductInfo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinCopyBuffer;
typedef TavrinCopyBuffer CB;

namespace {

// Takes the bare category number, so the expectations below rest on the numbers themselves and a
// renumbered category makes them fail.
TavrinChInfo ch(int category, int id)
{
    return TavrinChInfo(category, id, false);
}

// One channel of each kind, all with id 0, because the kind rules below are tested by category
// only.
const TavrinChInfo kInput = ch(3, 0), kExt = ch(4, 0), kStIn = ch(5, 0), kFxRtn = ch(6, 0), kDCA = ch(7, 0),
                   kGroup = ch(8, 0), kMix = ch(9, 0), kStMix = ch(10, 0), kMonitor = ch(11, 0), kMono = ch(12, 0),
                   kStereo = ch(13, 0), kMatrix = ch(14, 0);

} // namespace

TEST(CopyTable, RowsMatchTheirTypesAndTemplateCounts)
{
    // Indexed by copy type. Further entries beyond COPY_TYPE_NUM would not compile, but missing
    // ones become 0 silently, so a new type needs its count added here. A 0 stands for a type
    // without templates.
    const unsigned int counts[CB::COPY_TYPE_NUM] = {0, 0, 0, 4, 4, 45, 7, 14, 3, 5, 5, 2, 16, 28, 6, 4, 2, 2, 0, 0, 0, 0};
    std::set<std::string> all;
    for (unsigned int t = 0; t < CB::COPY_TYPE_NUM; ++t) {
        const CB::CopyTypeInfo& row = CB::m_CopyTypeTable[t];
        // The table is looked up by position: row t must carry type t. A row put in at the wrong
        // place would give its neighbours' templates to the types after it.
        EXPECT_EQ(t, row.type);
        EXPECT_EQ(counts[t], row.addressNum) << t;
        std::set<std::string> inRow;
        for (unsigned int i = 0; i < row.addressNum; ++i) {
            EXPECT_EQ('/', row.addressList[i][0]) << t;
            // insert reports false for a text already in the set, so a template listed twice in
            // one row fails here.
            EXPECT_TRUE(inRow.insert(row.addressList[i]).second) << row.addressList[i];
        }
    }
    // The row has 45 templates, so index 44 is its last. This and the next check pin the order at
    // the end of the list, not just its length.
    EXPECT_STREQ("/Mixing/#TYPE:#CH/PEQ:0/Bank:0/OneKnob:0/Depth:0",
                 CB::m_CopyTypeTable[CB::COPY_EQ].addressList[44]);
    EXPECT_STREQ("/Mixing/#TYPE:#CH/PEQ:0/OneKnobBackup:0/BandH:0/Q:0",
                 CB::m_CopyTypeTable[CB::COPY_EQ].addressList[43]);
    // Last of the 28 rows for sends. The star stays in the template, while #SEND and #SNDCH are
    // filled in from the bus by setSendPattern.
    EXPECT_STREQ("/Mixing/Mono:*/To#SEND:#SNDCH/On:0", CB::m_CopyTypeTable[CB::COPY_SEND_FROM].addressList[27]);
}

TEST(CopyTable, CopyableAndPastableKinds)
{
    // Copyable depends on the type and the source, pastable on the target too. In these cases
    // nothing is pastable that isn't copyable.
    struct Case {
        CB::CopyType type;
        TavrinChInfo source, target;
        bool copyable, pastable;
    };
    // Which kinds go together differs by type, so one pair proves little: Mix to Mono is refused
    // for an EQ but accepted for a label.
    const Case cases[] = {
        {CB::COPY_GATE, kInput, kInput, true, true},
        {CB::COPY_GATE, kInput, kExt, true, false},
        {CB::COPY_GATE, kExt, kExt, false, false},
        {CB::COPY_EQ, kInput, kExt, true, false},
        {CB::COPY_EQ, kInput, kStIn, true, false},
        {CB::COPY_EQ, kStIn, kFxRtn, true, true},
        {CB::COPY_EQ, kMix, kStereo, true, true},
        {CB::COPY_EQ, kMatrix, kStMix, true, true},
        {CB::COPY_EQ, kMix, kMono, true, false},
        {CB::COPY_EQ, kMono, kMono, true, true},
        {CB::COPY_EQ, kDCA, kDCA, false, false},
        {CB::COPY_FX, kFxRtn, kStMix, true, true},
        {CB::COPY_FX, kStMix, kFxRtn, true, true},
        {CB::COPY_FX, kFxRtn, kGroup, true, false},
        {CB::COPY_SEND_FROM, kMix, kStMix, true, true},
        {CB::COPY_LABEL, kInput, kDCA, true, true},
        {CB::COPY_LABEL, kStIn, kFxRtn, true, true},
        {CB::COPY_LABEL, kMix, kMono, true, true},
        {CB::COPY_LABEL, kGroup, kGroup, true, true},
        {CB::COPY_LABEL, kGroup, kInput, true, false},
        {CB::COPY_LABEL, kInput, kMix, true, false},
        {CB::COPY_CH, kInput, kExt, true, false},
        {CB::COPY_CH, kMonitor, kMonitor, false, false},
        {CB::COPY_CH_WITH_SEND, kFxRtn, kFxRtn, true, true},
        {CB::COPY_CH_WITH_SEND, kInput, kInput, false, false},
        {CB::COPY_DELAY, kStIn, kMatrix, true, true},
        {CB::COPY_NONE, kInput, kInput, false, false},
        {CB::COPY_SCENE, kInput, kInput, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.copyable, CB::isCopyable(c.type, c.source)) << c.type << " " << c.source.getCategory();
        EXPECT_EQ(c.pastable, CB::isPastable(c.type, c.source, c.target))
            << c.type << " " << c.source.getCategory() << ">" << c.target.getCategory();
    }
    // Types outside the table answer false (after the soft assertion).
    EXPECT_FALSE(CB::isCopyable(22, kInput));
    // 22 is the first number past the table and 0xFFFFFFFF the largest possible one. Both must be
    // turned away before the table is indexed.
    EXPECT_FALSE(CB::isPastable(0xFFFFFFFFu, kInput, kInput));
    // -1 means the kind has no column, so a caller has to test for it before using the result as
    // an index.
    EXPECT_EQ(-1, CB::getCategoryColumn(kMonitor));
    EXPECT_EQ(-1, CB::getCategoryColumn(TavrinChInfo(0, -1, false)));
    EXPECT_EQ(9, CB::getCategoryColumn(kMono));
}

TEST(CopyTable, PlaceholdersFromAChannel)
{
    (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, false);
    // TavrinChInfo is reset after the product type has been set, here and again at the end. Keep
    // the order, so that it doesn't go on with the earlier type.
    TavrinChInfo::resetProductType();
    struct Case {
        TavrinChInfo channel;
        const char* type;
        const char* index;
    };
    // Extended inputs share the fields of the ordinary ones and follow them: inputs take 0 to 31,
    // so extended input 0 becomes index 32.
    const Case cases[] = {{ch(3, 5), "InputChannel", "5"}, {ch(4, 0), "InputChannel", "32"},
                          {ch(5, 3), "StInChannel", "3"},  {ch(6, 1), "FxRtnChannel", "1"},
                          {ch(7, 7), "DCA", "7"},          {ch(8, 2), "Group", "2"},
                          {ch(9, 4), "Mix", "4"},          {ch(10, 11), "StMix", "11"},
                          {ch(12, 0), "Mono", "0"},        {ch(13, 1), "Stereo", "1"},
                          {ch(14, 3), "Matrix", "3"}};
    for (const Case& c : cases) {
        CB::ReplaceMap map;
        EXPECT_EQ(0u, CB::setChPattern(map, c.channel));
        EXPECT_EQ(c.type, map["#TYPE"]);
        EXPECT_EQ(c.index, map["#CH"]);
    }
    CB::ReplaceMap none;
    // A kind without fields of its own fails and adds no key to the map.
    EXPECT_EQ(0x80000000u, CB::setChPattern(none, kMonitor));
    EXPECT_TRUE(none.empty());

    // Two neighbouring channels share one effect, so the id is halved: FX return 3 gives FX 1, and
    // StMix 11 gives InsFX 5.
    const struct {
        TavrinChInfo channel;
        unsigned int result;
        const char* fxCat;
        const char* fxId;
    } fx[] = {{ch(6, 3), 0, "FX", "1"}, {ch(8, 4), 0, "InsFX", "2"}, {ch(10, 11), 0, "InsFX", "5"},
              {ch(9, 0), 0x80000000u, "", ""}};
    for (const auto& f : fx) {
        CB::ReplaceMap map;
        EXPECT_EQ(f.result, CB::setFXPattern(map, f.channel));
        // Reading a missing key with [] yields an empty string, which is what the failing Mix row
        // expects.
        EXPECT_EQ(f.fxCat, map["#FXCAT"]);
        EXPECT_EQ(f.fxId, map["#FXID"]);
    }

    // Only the FX return's id is halved. An input channel isn't a send target and gets an empty
    // name with index 0, not its own 4.
    const struct {
        TavrinChInfo channel;
        const char* send;
        const char* index;
    } sends[] = {{ch(6, 3), "FX", "1"}, {ch(9, 6), "Mix", "6"}, {ch(10, 2), "StMix", "2"}, {ch(12, 0), "Mono", "0"},
                 {ch(13, 1), "Stereo", "1"}, {ch(14, 2), "Matrix", "2"}, {ch(3, 4), "", "0"}};
    for (const auto& s : sends) {
        CB::ReplaceMap map;
        CB::setSendPattern(map, s.channel);
        EXPECT_EQ(s.send, map["#SEND"]);
        EXPECT_EQ(s.index, map["#SNDCH"]);
    }

    // Kinds 1 and 5 have a name. The others tested get the filler text, but the port number is
    // still filled in.
    const struct {
        unsigned int kind;
        const char* dest;
    } ports[] = {{1, "BuiltIn"}, {5, "Slot"}, {2, "!!!!"}, {0, "!!!!"}};
    for (const auto& p : ports) {
        CB::ReplaceMap map;
        CB::setInputPortPattern(map, p.kind, 7);
        EXPECT_EQ(p.dest, map["#DEST"]);
        EXPECT_EQ("7", map["#PORT"]);
    }
    (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(TAVRIN::TavrinProductInfo::PRODUCT_NONE, false);
    // Puts back the state without a product, in the same order as above, for the tests that
    // follow.
    TavrinChInfo::resetProductType();
}

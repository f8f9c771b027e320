// The diagnosis catalogue: both variants, the look-ups at their edges and
// the agreement of its rows with the framework's command table.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Diag/DiagData.h"

using TAVRIN::DiagData;

namespace {

const unsigned int kRack = TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK;
const unsigned int kZQ8 = TAVRIN::TavrinProductInfo::PRODUCT_ZQ8;

// Holds the product type for one scope. The type is global to DiagData, and the destructor sets it
// to 0, not to its former value, so scopes that nest would leave the outer one with the wrong
// catalogue.
class CatalogueVariant {
public:
    explicit CatalogueVariant(unsigned int type) { (void)DiagData::setDiagProductType(type); }
    ~CatalogueVariant() { (void)DiagData::setDiagProductType(0); }
};

// What one product's catalogue must hold. rowCounts has one entry for each of the 16 categories.
// offsetOf10 is the sum of the first ten: for the ZQ8 10+10+4+7+7+8+2+3+4+8 = 63, for the rack 58
// because its category 9 has 3 rows in place of 8. A changed row count in categories 0 to 9
// therefore needs a new offsetOf10 as well.
struct VariantCase {
    unsigned int type;
    unsigned int rowCounts[16];
    unsigned int offsetOf10;
    int32_t switchRow3;
    const char* pncomTitle;
    const char* stinDescription;
};

const VariantCase kVariants[] = {
    {kZQ8, {10, 10, 4, 7, 7, 8, 2, 3, 4, 8, 6, 8, 2, 3, 4, 9}, 63, 58, "ZQ PNCOM Test", "ST IN 1-2 -> OMNI OUT 1-4"},
    {kRack, {10, 10, 4, 7, 7, 8, 2, 3, 4, 3, 6, 2, 1, 3, 4, 9}, 58, DiagData::kNoCommand, "ZQ PLCOM Test",
     "ST IN L/R -> OMNI OUT 9/10"}};

}  // namespace

TEST(DiagCatalogue, EachVariantHasItsRowsTitlesAndOffsets)
{
    for (const VariantCase& v : kVariants) {
        CatalogueVariant scope(v.type);
        // Running sum of the rows so far. It is compared before the category's own rows are added,
        // so category 0 is expected at 0 and category 2 at 10 + 10 = 20.
        unsigned int offset = 0;
        for (int32_t c = 0; c < 16; ++c) {
            EXPECT_EQ(v.rowCounts[c], DiagData::getDiagSubCmdNum(c)) << v.type << " category " << c;
            EXPECT_EQ(v.rowCounts[c], DiagData::getDiagSubCmdTable(c).count);
            EXPECT_EQ(offset, DiagData::getDiagCommandOffset(c));
            offset += v.rowCounts[c];
            // The rows end with the terminator.
            EXPECT_EQ(-1, DiagData::getDiagSubCmdData(c)[v.rowCounts[c]].commandId);
        }
        EXPECT_EQ(v.offsetOf10, DiagData::getDiagCommandOffset(10));
        // Row 3 is the fourth row of category 9. The rack has only three there, so the look-up
        // answers kNoCommand, while the ZQ8 finds command 58.
        EXPECT_EQ(v.switchRow3, DiagData::getDiagSubCmdDataCommandId(9, 3));
        EXPECT_STREQ(v.pncomTitle, DiagData::getDiagMainTitle(DiagData::DIAG_TYPE_PNCOM));
        EXPECT_STREQ("ZQ Total Test", DiagData::getDiagMainTitle(DiagData::DIAG_TYPE_TOTAL));
        EXPECT_STREQ(v.stinDescription, DiagData::getDiagMeasureCmdTable()[4].description);
        EXPECT_EQ(112, DiagData::getDiagMeasureCmdTable()[10].commandId);
    }
}

TEST(DiagCatalogue, LookUpsAtTheEdges)
{
    CatalogueVariant console(kZQ8);
    EXPECT_EQ(150000, DiagData::getDiagSubTimeOutValue(13, 0));
    EXPECT_EQ(40000, DiagData::getDiagSubTimeOutValue(15, 8));
    EXPECT_EQ(20000, DiagData::getDiagSubTimeOutValue(0, 0));
    // Category 0 has rows 0 to 9, so row 10 is just past the end. It gets the same 20000 as row 0:
    // the time-out look-up has a fallback and reports no error.
    EXPECT_EQ(20000, DiagData::getDiagSubTimeOutValue(0, 10));
    EXPECT_EQ(4, DiagData::getDiagSubSeqType(16, 0));
    EXPECT_EQ(DiagData::DIAG_SEQ_JUDGMENT, DiagData::getDiagSubSeqType(0, 0));
    EXPECT_EQ(DiagData::kNoCommand, DiagData::getDiagSubCmdDataCommandId(-1, 0));
    // Category 2 has four rows, which makes row 4 the first one outside.
    EXPECT_EQ(DiagData::kNoCommand, DiagData::getDiagSubCmdDataCommandId(2, 4));
    EXPECT_EQ(0u, DiagData::getDiagSubCmdNum(16));
    // A category out of range gives 0, which is also the offset of category 0. A caller cannot
    // tell the two apart by the result.
    EXPECT_EQ(0u, DiagData::getDiagCommandOffset(-3));
    EXPECT_EQ(0, DiagData::getDiagCommandCategoryMinId(16));
    EXPECT_EQ(66, DiagData::getDiagCommandCategoryMinId(10));
    // The names run on to 124, past the last accepted command id of 112 checked below. Having a
    // name therefore does not make an id a valid command.
    EXPECT_STREQ("DBG_CALIB_EXIT", DiagData::getDiagCommandName(124));
    EXPECT_EQ(nullptr, DiagData::getDiagCommandName(125));
    EXPECT_EQ(nullptr, DiagData::getDiagCommandName(-1));
    EXPECT_STREQ("CPU_UVLO", DiagData::getDiagCommandName(15));
    EXPECT_STREQ("UVLO", DiagData::getDiagSubCmdData(1)[5].title);
    EXPECT_EQ(nullptr, DiagData::getDiagSubItemData(0, -1));
    EXPECT_EQ(nullptr, DiagData::getDiagSubItemData(0, 6));
    EXPECT_EQ(nullptr, DiagData::getDiagMainItemData(0, 16));
    EXPECT_EQ(nullptr, DiagData::getDiagCategoryTitle(16));
    EXPECT_STREQ("HL12-R", DiagData::getDiagCategoryTitle(15));
    EXPECT_TRUE(DiagData::isInvalidDiagSeqCommandId(101));
    EXPECT_FALSE(DiagData::isInvalidDiagCommandId(112));
    EXPECT_TRUE(DiagData::isInvalidDiagCommandId(113));
}

TEST(DiagCatalogue, CommandIdsFindTheirCategoryPerVariant)
{
    // Start values that no look-up below is expected to give, so a result that was never written
    // would show.
    int32_t category = -1;
    unsigned int index = 99;
    {
        CatalogueVariant rack(kRack);
        EXPECT_EQ(0u, DiagData::getDiagCommandIdToCategorySubCommandId(63, category, index));
        EXPECT_EQ(9, category);
        EXPECT_EQ(1u, index);
        EXPECT_EQ(0x80000000u, DiagData::getDiagCommandIdToCategorySubCommandId(101, category, index));
        // The failed look-up has overwritten the 9 and 1 of the one before: on failure both
        // outputs become 0. Since 0 and 0 is also a real place, only the return value tells
        // success.
        EXPECT_EQ(0, category);
        EXPECT_EQ(0u, index);
    }
    CatalogueVariant console(kZQ8);
    // 63 was found on the rack a moment ago. The same id has no row in the ZQ8 catalogue, so an id
    // must be looked up under the product it came from.
    EXPECT_EQ(0x80000000u, DiagData::getDiagCommandIdToCategorySubCommandId(63, category, index));
    EXPECT_EQ(0x80000000u, DiagData::getDiagCommandIdToCategorySubCommandId(101, category, index));
    EXPECT_EQ(0u, DiagData::getDiagCommandIdToCategorySubCommandId(100, category, index));
    EXPECT_EQ(15, category);
    // The ninth and last row of category 15, counted from 0.
    EXPECT_EQ(8u, index);
}

TEST(DiagCatalogue, ProductTypeOutsideTheModelsActsAsZQ8)
{
    (void)DiagData::setDiagProductType(7);
    EXPECT_EQ(kZQ8, DiagData::diagProductType());
    // This row tells the variants apart: 58 on the ZQ8, kNoCommand on the rack. Type 0, set next,
    // must give the ZQ8 rows too, as it is what CatalogueVariant leaves behind.
    EXPECT_EQ(58, DiagData::getDiagSubCmdDataCommandId(9, 3));
    (void)DiagData::setDiagProductType(0);
    EXPECT_EQ(58, DiagData::getDiagSubCmdDataCommandId(9, 3));
}

TEST(DiagCatalogue, ItemsFollowTheTestTypes)
{
    struct ItemCase {
        unsigned int product;
        int32_t category;
        unsigned int row;
        int32_t type;
        uint32_t available;
        uint32_t target;
    };
    // The expected values depend on product, category and test type together. Row 3 of category 14
    // on the rack is unavailable in the total test but available in the HACOM test. A row must
    // stay below the category's row count, because the list is indexed without a check.
    const ItemCase cases[] = {
        {kZQ8, 0, 7, DiagData::DIAG_TYPE_HACOM, 1, 2},  {kRack, 0, 7, DiagData::DIAG_TYPE_HACOM, 1, 1},
        {kZQ8, 0, 6, DiagData::DIAG_TYPE_PNFDCOM, 1, 2}, {kRack, 0, 6, DiagData::DIAG_TYPE_PNFDCOM, 0, 0},
        {kZQ8, 1, 2, DiagData::DIAG_TYPE_TOTAL, 1, 1},   {kZQ8, 14, 3, DiagData::DIAG_TYPE_TOTAL, 1, 1},
        {kRack, 14, 3, DiagData::DIAG_TYPE_TOTAL, 0, 0}, {kRack, 14, 3, DiagData::DIAG_TYPE_HACOM, 1, 1},
        {kZQ8, 15, 0, DiagData::DIAG_TYPE_HL12R, 1, 2},  {kRack, 15, 0, DiagData::DIAG_TYPE_HL12R, 1, 1},
        {kRack, 10, 0, DiagData::DIAG_TYPE_PNFDCOM, 0, 0}, {kRack, 9, 0, DiagData::DIAG_TYPE_PNCOM, 1, 2},
    };
    for (const ItemCase& item : cases) {
        CatalogueVariant scope(item.product);
        const DiagData::DiagSubItem* rows = DiagData::getDiagSubItemData(item.category, item.type);
        // Stops the test before a null list is indexed.
        ASSERT_NE(nullptr, rows);
        EXPECT_EQ(item.available, rows[item.row].available) << item.product << " " << item.category << "/" << item.row;
        EXPECT_EQ(item.target, rows[item.row].defaultTarget) << item.product << " " << item.category << "/" << item.row;
    }
    // A slot is a place in the list of one test type and need not equal the category: for HL12R
    // slot 0 holds category 15, while slot 3 holds category 3.
    struct MainCase {
        unsigned int product;
        int32_t type;
        int32_t slot;
        int32_t category;
        uint32_t available;
        uint32_t target;
    };
    const MainCase mains[] = {
        {kZQ8, DiagData::DIAG_TYPE_TOTAL, 13, 13, 1, 1}, {kRack, DiagData::DIAG_TYPE_TOTAL, 13, 13, 0, 0},
        {kZQ8, DiagData::DIAG_TYPE_HACOM, 0, 0, 1, 2},   {kRack, DiagData::DIAG_TYPE_HACOM, 0, 0, 1, 1},
        {kZQ8, DiagData::DIAG_TYPE_HL12R, 0, 15, 1, 2},  {kRack, DiagData::DIAG_TYPE_HL12R, 0, 15, 1, 1},
        {kZQ8, DiagData::DIAG_TYPE_HL12R, 3, 3, 0, 0},   {kZQ8, DiagData::DIAG_TYPE_TOTAL, 15, 15, 0, 0},
    };
    for (const MainCase& m : mains) {
        CatalogueVariant scope(m.product);
        const DiagData::DiagMainItem* item = DiagData::getDiagMainItemData(m.type, m.slot);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(m.category, item->category);
        EXPECT_EQ(m.available, item->available) << m.product << " type " << m.type << " slot " << m.slot;
        EXPECT_EQ(m.target, item->defaultTarget) << m.product << " type " << m.type << " slot " << m.slot;
    }
}

// Every sub-command row is a command of the framework's table in the
// category of its row, and an id appears once per variant.
TEST(DiagCatalogue, RowsAreFrameworkCommandsOfTheirCategory)
{
    for (const unsigned int type : {kZQ8, kRack}) {
        CatalogueVariant scope(type);
        // A new set for each product, since the same id may well appear in both catalogues. Within
        // one product, insert reports false in second when an id comes twice.
        std::set<int32_t> seen;
        for (int32_t c = 0; c < 16; ++c) {
            for (unsigned int i = 0; i < DiagData::getDiagSubCmdNum(c); ++i) {
                const int32_t id = DiagData::getDiagSubCmdDataCommandId(c, i);
                EXPECT_EQ(c, DiagFramework::DiagAccessor::getCommandCategory(id)) << id;
                EXPECT_TRUE(seen.insert(id).second) << id;
            }
        }
    }
}

/*
 * Checks the fixed tables that quick config uses to connect a console with its units, and the
 * lookups on top of them. getPatchConfig picks a table by product and direction and returns a
 * pointer to the first row for the given unit, with the number of rows in count. The other tests
 * compare the table contents with simple formulas, then cover the input channel rule and the lists
 * of target models. The tables are static and are only read, so the tests can run in any order.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQuickConfigDef.h"

#include <gtest/gtest.h>

using TAVRIN::DantePatchPattern;
using TAVRIN::SLOT_CONTROL_PRODUCT;
using TAVRIN::TavrinQuickConfigPatchDef;

namespace {

// One lookup and its expected answer; the row is relative to the table that the test selects for
// the product and direction.
struct QcPatchCase {
    SLOT_CONTROL_PRODUCT product;
    int unit;
    const char* model;
    TavrinQuickConfigPatchDef::PATCH_DIRECTION direction;
    int firstRow;  // -1 none
    unsigned int count;
};

}  // namespace

TEST(QuickConfigPatchDef, PatchConfigTable)
{
    using P = TavrinQuickConfigPatchDef;
    // Unit 3 has input rows 32 to 39 on ZQ8 but none on ZQ4, whose table has no channels for it.
    // Unit 0 covers 62 input rows from the start and has no output rows. The model must match
    // exactly, so a trailing space already finds nothing.
    const QcPatchCase cases[] = {
        {TAVRIN::SLOT_CONTROL_PRODUCT_ZQ8, 3, "Qvi2412-E", P::PATCH_DIRECTION_INPUT, 32, 8},
        {TAVRIN::SLOT_CONTROL_PRODUCT_ZQ4, 3, "Qvi2412-E", P::PATCH_DIRECTION_INPUT, -1, 0},
        {TAVRIN::SLOT_CONTROL_PRODUCT_ZQ_RACK, 1, "Qvi2412-E", P::PATCH_DIRECTION_INPUT, 0, 16},
        {TAVRIN::SLOT_CONTROL_PRODUCT_ZQ6, 2, "Qvi2412-E", P::PATCH_DIRECTION_INPUT, 16, 16},
        {TAVRIN::SLOT_CONTROL_PRODUCT_ZQ6, 0, "Qvi2412-E", P::PATCH_DIRECTION_INPUT, 0, 62},
        {TAVRIN::SLOT_CONTROL_PRODUCT_ZQ8, 4, "Qvi2412-E", P::PATCH_DIRECTION_INPUT, -1, 0},
        {TAVRIN::SLOT_CONTROL_PRODUCT_ZQ8, 1, "Wuq4836-E", P::PATCH_DIRECTION_INPUT, -1, 0},
        {TAVRIN::SLOT_CONTROL_PRODUCT_ZQ8, 1, "Qvi2412-E ", P::PATCH_DIRECTION_INPUT, -1, 0},
        {TAVRIN::SLOT_CONTROL_PRODUCT_ZQ8, 0, "Qvi2412-E", P::PATCH_DIRECTION_OUTPUT, -1, 0},
        {TAVRIN::SLOT_CONTROL_PRODUCT_ZQ4, 2, "Qvi2412-E", P::PATCH_DIRECTION_OUTPUT, 8, 8},
        {TAVRIN::SLOT_CONTROL_PRODUCT_MAX, 1, "Qvi2412-E", P::PATCH_DIRECTION_INPUT, -1, 0},
        {TAVRIN::SLOT_CONTROL_PRODUCT_ZQ8, 1, "Qvi2412-E", P::PATCH_DIRECTION_MAX, -1, 0},
    };
    for (const QcPatchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "product " << c.product << " unit " << c.unit << " " << c.model);
        // Starts at 99 so that a lookup which finds nothing must set the count to 0 itself.
        unsigned int count = 99;
        const DantePatchPattern* rows =
            P::getPatchConfig(c.product, P::deviceProfile{0, "x"}, P::deviceProfile{c.unit, c.model}, c.direction, count);
        EXPECT_EQ(count, c.count);
        if (c.firstRow < 0) {
            EXPECT_EQ(rows, nullptr);
            continue;
        }
        // ZQ6 and ZQ8 read the 40-channel input table and the other products the 32-channel one;
        // the output table is shared by all products.
        const bool wide = c.product == TAVRIN::SLOT_CONTROL_PRODUCT_ZQ6 || c.product == TAVRIN::SLOT_CONTROL_PRODUCT_ZQ8;
        const DantePatchPattern* table = c.direction == P::PATCH_DIRECTION_OUTPUT ? P::tbl_QuickConfigOutputPatch
                                         : wide                                  ? P::tbl_QuickConfigInputPatch40ch
                                                                                 : P::tbl_QuickConfigInputPatch32ch;
        // Compares addresses, not contents: the result must point into the static table itself, so
        // the caller has nothing to free.
        EXPECT_EQ(rows, table + c.firstRow);
    }
}

TEST(QuickConfigPatchDef, TablesCarryTheirTransmitters)
{
    const auto& wide = TavrinQuickConfigPatchDef::tbl_QuickConfigInputPatch40ch;
    const auto& narrow = TavrinQuickConfigPatchDef::tbl_QuickConfigInputPatch32ch;
    for (uint16_t row = 0; row < TavrinQuickConfigPatchDef::kInputRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(wide[row].rxMachineID, 0);
        EXPECT_EQ(wide[row].rxChID, row);
        // Units 1 and 2 send 16 channels each and unit 3 sends 8. Row 20 is therefore unit 2,
        // channel 20 % 16 = 4, and rows from 40 on have no transmitter, marked 0xFF.
        const uint16_t unit = row < 16 ? 1 : row < 32 ? 2 : row < 40 ? 3 : 0xFF;
        EXPECT_EQ(wide[row].txMachineID, unit);
        EXPECT_EQ(narrow[row].txMachineID, unit);
        if (row >= 40) {
            EXPECT_EQ(wide[row].txChID, 0xFF);
        } else {
            EXPECT_EQ(wide[row].txChID, row % 16);
        }
        // In rows 32 to 39 the narrow table still names unit 3 but has 0xFF as the channel, so
        // both fields must be looked at before a row is used.
        if (row >= 32)
            EXPECT_EQ(narrow[row].txChID, 0xFF);
        else
            EXPECT_EQ(narrow[row].txChID, wide[row].txChID);
    }
    // Console channels in output row order, eight for each unit, so the list needs one value per
    // output row. Units 1 and 2 both end with 56 and 57, while unit 3 gets 44 to 51 without a
    // break.
    const uint16_t sent[] = {32, 33, 34, 35, 36, 37, 56, 57, 38, 39, 40, 41, 42, 43, 56, 57,
                             44, 45, 46, 47, 48, 49, 50, 51};
    for (uint16_t row = 0; row < TavrinQuickConfigPatchDef::kOutputRows; ++row) {
        const DantePatchPattern& p = TavrinQuickConfigPatchDef::tbl_QuickConfigOutputPatch[row];
        // Row 10, for example, is unit 10 / 8 + 1 = 2, receiving channel 10 % 8 = 2, fed by
        // console channel 40.
        EXPECT_EQ(p.rxMachineID, row / 8 + 1);
        EXPECT_EQ(p.rxChID, row % 8);
        EXPECT_EQ(p.txMachineID, 0);
        EXPECT_EQ(p.txChID, sent[row]);
    }
}

TEST(QuickConfigPatchDef, InputChannelRule)
{
    const TAVRIN::TavrinSlotInputChannelDef def;
    EXPECT_FALSE(def.isInputChannelValid(TAVRIN::SLOT_CONTROL_PRODUCT_ZQ4, 32));
    EXPECT_TRUE(def.isInputChannelValid(TAVRIN::SLOT_CONTROL_PRODUCT_ZQ6, 32));
    EXPECT_TRUE(def.isInputChannelValid(TAVRIN::SLOT_CONTROL_PRODUCT_ZQ8, 39));
    EXPECT_FALSE(def.isInputChannelValid(TAVRIN::SLOT_CONTROL_PRODUCT_ZQ8, 40));
    // Channels 62 and 63 are valid for these four products, although 40 to 61 are not, so the
    // valid range has a gap and a plain upper limit would not do.
    for (unsigned int p = 0; p < 4; ++p) {
        const auto product = static_cast<SLOT_CONTROL_PRODUCT>(p);
        EXPECT_TRUE(def.isInputChannelValid(product, 62));
        EXPECT_TRUE(def.isInputChannelValid(product, 63));
        EXPECT_TRUE(def.isInputChannelValid(product, 0));
        for (unsigned int ch = 40; ch < 62; ++ch)
            EXPECT_FALSE(def.isInputChannelValid(product, ch));
        EXPECT_FALSE(def.isInputChannelValid(product, 64));
    }
    EXPECT_FALSE(def.isInputChannelValid(TAVRIN::SLOT_CONTROL_PRODUCT_MAX, 0));
}

TEST(QuickConfigPatchDef, TargetModels)
{
    // Must stop the test on failure, because element 2 is read right after it.
    ASSERT_EQ(TAVRIN::TavrinQuickConfigTargetModel::getNum(), 3u);
    EXPECT_EQ(TAVRIN::TavrinQuickConfigTargetModel::getTargets()[2].deviceLabel, "J003");
    EXPECT_EQ(TAVRIN::TavrinQuickConfigTargetModel::getTargets()[0].makerName, "Jolvar");
    ASSERT_EQ(TAVRIN::TavrinSCPCtrlTargetModel::getModelNum(), 6u);
    EXPECT_STREQ(TAVRIN::TavrinSCPCtrlTargetModel::getModelName(0), "Qvi2412-E");
    EXPECT_STREQ(TAVRIN::TavrinSCPCtrlTargetModel::getModelName(5), "Wuq2412-E2");
    // An index past the last model gives an empty string and not a null pointer, so the result can
    // be used as text without a check.
    EXPECT_STREQ(TAVRIN::TavrinSCPCtrlTargetModel::getModelName(6), "");
}

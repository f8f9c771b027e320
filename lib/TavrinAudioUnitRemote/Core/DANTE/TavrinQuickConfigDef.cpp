/*
 * Builds the fixed patch tables between the console and racks 1 to 3 and hands out the slice that
 * belongs to one rack. The input tables are computed at compile time, one for 40-channel and one
 * for 32-channel consoles, while the output table is written out by hand. getPatchConfig picks a
 * table by product and direction, then returns a pointer into it with a row count, so its
 * arithmetic depends on the row order of the tables. The remaining functions answer small lookups
 * on channels and rack models.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQuickConfigDef.h"

namespace TAVRIN {

namespace {

// Marks both an absent transmitter unit and an absent transmitter channel, so a row without a
// source holds it in both fields.
constexpr uint16_t kQcNone = 0xFF;
constexpr const char* kQuickConfigModel = "Qvi2412-E";

struct QuickConfigInputTables {
    DantePatchPattern ch40[TavrinQuickConfigPatchDef::kInputRows];
    DantePatchPattern ch32[TavrinQuickConfigPatchDef::kInputRows];
};

// The row number is the console's receiving channel. Rows 0-15 come from unit 1, 16-31 from unit 2
// and 32-39 from unit 3, so row 20 gets unit 2, channel 4. Rows 40-61 match no branch and keep
// kQcNone.
constexpr QuickConfigInputTables makeQuickConfigInputTables()
{
    QuickConfigInputTables t{};
    for (uint16_t row = 0; row < TavrinQuickConfigPatchDef::kInputRows; ++row) {
        DantePatchPattern p{0, row, kQcNone, kQcNone};
        if (row < 16) {
            p.txMachineID = 1;
            p.txChID = row;
        } else if (row < 32) {
            p.txMachineID = 2;
            p.txChID = static_cast<uint16_t>(row - 16);
        } else if (row < 40) {
            p.txMachineID = 3;
            p.txChID = static_cast<uint16_t>(row - 32);
        }
        // The 40-channel row is stored before the channel is blanked below, because both tables
        // are filled from the same p. In the 32-channel table rows 32-39 still name unit 3 and
        // lack just the channel.
        t.ch40[row] = p;
        if (row >= 32 && row < 40)
            p.txChID = kQcNone;  // a 32-channel console takes nothing from unit 3
        t.ch32[row] = p;
    }
    return t;
}

constexpr QuickConfigInputTables kQuickConfigInputTables = makeQuickConfigInputTables();

}  // namespace

const DantePatchPattern (&TavrinQuickConfigPatchDef::tbl_QuickConfigInputPatch40ch)[kInputRows] =
    kQuickConfigInputTables.ch40;
const DantePatchPattern (&TavrinQuickConfigPatchDef::tbl_QuickConfigInputPatch32ch)[kInputRows] =
    kQuickConfigInputTables.ch32;

// Each row reads rack unit, rack output, console (0), console channel. The rows must stay grouped
// by unit, eight apiece, since getPatchConfig finds a unit by offset. Units 1 and 2 both take
// console channels 56 and 57 on their last two outputs.
const DantePatchPattern TavrinQuickConfigPatchDef::tbl_QuickConfigOutputPatch[kOutputRows] = {
    {1, 0, 0, 32}, {1, 1, 0, 33}, {1, 2, 0, 34}, {1, 3, 0, 35}, {1, 4, 0, 36}, {1, 5, 0, 37}, {1, 6, 0, 56}, {1, 7, 0, 57},
    {2, 0, 0, 38}, {2, 1, 0, 39}, {2, 2, 0, 40}, {2, 3, 0, 41}, {2, 4, 0, 42}, {2, 5, 0, 43}, {2, 6, 0, 56}, {2, 7, 0, 57},
    {3, 0, 0, 44}, {3, 1, 0, 45}, {3, 2, 0, 46}, {3, 3, 0, 47}, {3, 4, 0, 48}, {3, 5, 0, 49}, {3, 6, 0, 50}, {3, 7, 0, 51},
};

// The result points into the static tables, so the caller must not free it and must read no more
// than count rows.
const DantePatchPattern* TavrinQuickConfigPatchDef::getPatchConfig(SLOT_CONTROL_PRODUCT product, const deviceProfile&,
                                                                   const deviceProfile& to, PATCH_DIRECTION direction,
                                                                   unsigned int& count)
{
    count = 0;
    if (product >= SLOT_CONTROL_PRODUCT_MAX || direction >= PATCH_DIRECTION_MAX || to.modelName != kQuickConfigModel)
        return nullptr;
    if (direction == PATCH_DIRECTION_OUTPUT) {
        if (to.unitId < 1 || to.unitId > 3)
            return nullptr;
        count = 8;
        // Unit 3 starts at row 8 * (3 - 1) = 16. Unit 0, meaning all units, was refused above for
        // this direction.
        return &tbl_QuickConfigOutputPatch[8 * (to.unitId - 1)];
    }
    const bool wide = product == SLOT_CONTROL_PRODUCT_ZQ6 || product == SLOT_CONTROL_PRODUCT_ZQ8;
    const DantePatchPattern* table = wide ? tbl_QuickConfigInputPatch40ch : tbl_QuickConfigInputPatch32ch;
    switch (to.unitId) {
    case 0:
        count = kInputRows;
        return table;
    case 1:
        count = 16;
        return table;
    case 2:
        count = 16;
        return table + 16;
    case 3:
        // Unit 3 feeds channels 32-39, which a 32-channel console does not use, so there is no
        // slice to return; count is still 0 from the start.
        if (!wide)
            return nullptr;
        count = 8;
        return table + 32;
    default:
        return nullptr;
    }
}

bool TavrinSlotInputChannelDef::isInputChannelValid(SLOT_CONTROL_PRODUCT product, unsigned int channel) const
{
    unsigned int used;
    switch (product) {
    case SLOT_CONTROL_PRODUCT_ZQ4:
    case SLOT_CONTROL_PRODUCT_ZQ_RACK:
        used = 32;
        break;
    case SLOT_CONTROL_PRODUCT_ZQ6:
    case SLOT_CONTROL_PRODUCT_ZQ8:
        used = 40;
        break;
    default:
        return false;
    }
    // Channels 62 and 63 are valid on all four products, beyond the contiguous range. On a ZQ4, 31
    // and 62 pass while 32 and 61 do not.
    return channel < used || channel == 62 || channel == 63;
}

const _TavrinQuickCofigTargetName TavrinQuickConfigTargetModel::s_modelInfo[3] = {
    {"J001", "Qvi2412-E", "Jolvar"},
    {"J002", "Qvi2412-E", "Jolvar"},
    {"J003", "Qvi2412-E", "Jolvar"},
};

const char TavrinSCPCtrlTargetModel::s_models[6][32] = {"Qvi2412-E", "Wuq4836-E", "Wuq2412-E",
                                                        "Uq6-E",     "Wuq4836-E2", "Wuq2412-E2"};

const char* TavrinSCPCtrlTargetModel::getModelName(unsigned int row)
{
    return row < getModelNum() ? s_models[row] : "";
}

}  // namespace TAVRIN

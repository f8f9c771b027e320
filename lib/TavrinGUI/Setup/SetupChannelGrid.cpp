/*
 * Turns a table of channel entries into numbered cells and calls back for each plate;
 * channelGridCell then gives the rectangle of such a number.
 */
#include "TavrinGUI/Setup/SetupChannelGrid.h"

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinCore/TavrinProductInfo.h"

namespace TAVRIN {
namespace setup {

QRect channelGridCell(unsigned int cell)
{
    // Cell 10 is column 2 of row 1: left 10 + 162 = 172, top 10 + 56 = 66.
    return QRect(10 + 81 * int(cell % GRID_COLUMNS), 10 + int(GRID_ROW_HEIGHT) * int(cell / GRID_COLUMNS), 78, 53);
}

unsigned int walkChannelGrid(const GridCell (*rows)[GRID_COLUMNS], unsigned int rowCount, int empty,
                             const std::function<void(unsigned int, const TavrinChInfo&, unsigned int)>& make)
{
    const unsigned int product = TavrinProductInfo::getInstance().productType();
    const bool noExtension =
        product == TavrinProductInfo::PRODUCT_ZQ4 || product == TavrinProductInfo::PRODUCT_ZQRACK;
    const unsigned int last = GRID_COLUMNS - 1;
    unsigned int cell = 0;
    for (unsigned int row = 0; row < rowCount; ++row) {
        for (unsigned int column = 0; column < GRID_COLUMNS; ++column) {
            const GridCell& entry = rows[row][column];
            if (entry.category == TavrinChInfo::CHCAT_INPUT_EXT && noExtension) {
                // Skips the increment below, so the next entry takes this cell number.
                continue;
            }
            if (entry.category != empty) {
                // Top corners are 1 and 2, bottom ones 4 and 8, taken from the table position and
                // not the cell number. A single row counts as the top.
                const unsigned int edge = row == 0 ? 1u : row == rowCount - 1 ? 4u : 0u;
                const unsigned int corner = column == 0 ? edge : column == last ? edge * 2u : 0u;
                make(cell, TavrinChInfo(entry.category, entry.id, false), corner);
            }
            ++cell;
        }
    }
    return cell;
}

}  // namespace setup
}  // namespace TAVRIN

// The channel grids of the setup pages: rows of eight (category, id)
// entries walked into 78 x 53 cells on a 81 x 56 pitch. Models without the
// extended inputs lose those entries without a cell, so the rows below
// move up; the grid's four outer corners are rounded.
#ifndef TAVRINGUI_SETUP_SETUPCHANNELGRID_H
#define TAVRINGUI_SETUP_SETUPCHANNELGRID_H

#include <QRect>

#include <functional>

namespace TAVRIN {

class TavrinChInfo;

namespace setup {

struct GridCell {
    int category;
    int id;
};
enum : unsigned int { GRID_COLUMNS = 8, GRID_ROW_HEIGHT = 56 };

QRect channelGridCell(unsigned int cell);

// Calls make(cell, channel, corner bits) for every entry but those of
// category `empty`, which take a cell without a plate; answers the cells taken.
unsigned int walkChannelGrid(const GridCell (*rows)[GRID_COLUMNS], unsigned int rowCount, int empty,
                             const std::function<void(unsigned int, const TavrinChInfo&, unsigned int)>& make);

}  // namespace setup
}  // namespace TAVRIN

#endif

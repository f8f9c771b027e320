// The recycling table: visible ranges, cell reuse while scrolling,
// selection through the owner, and refused cell sizes.
#include "HubTestSupport.h"

#include <QSignalSpy>

#include <set>

#include "TavrinGUI/ItemCache.h"
#include "TavrinGUI/TavrinTable.h"
#include "TavrinGUI/TavrinTableCell.h"

using namespace hubtest;
using TAVRIN::TavrinTable;
using TAVRIN::TavrinTableCell;

namespace {

// Checks which rows a table shows for an offset, how it makes, refills and drops cells as the
// offset moves, and how selection travels. The table asks Owner for the cell size, for cells and
// for the selection; Owner holds the items and records the calls. Cell copies its selection into
// its item, so the table gets the same answer from Owner whether or not a row has a cell. Cells
// that leave the range are removed by a queued clean-up, so tests run the event loop before they
// look for leftovers.
class Item : public TAVRIN::ItemCache {
public:
    explicit Item(const char* n) : text(n) { setUniqueID(JVariant(n, 64)); }
    std::string text;
};

class Cell : public TavrinTableCell {
public:
    using TavrinTableCell::TavrinTableCell;
    double getTimeLineValue() const override { return value; }
    unsigned int setTimeLineValue(double v) override
    {
        value = v;
        return 0;
    }
    // Real cells keep the selection in their item, where the owner reads it.
    void setSelected(bool on) override
    {
        TavrinTableCell::setSelected(on);
        // A cell given an index past the end has no item, so there is nothing to write the state
        // to.
        if (itemCache() != nullptr) {
            static_cast<Item*>(itemCache())->setSelected(on);
        }
    }
    double value = 0.0;
};

// The table's callback. It owns the items while cells hold plain pointers to them, so each test
// declares the Owner before the table, which is then destroyed first.
class Owner : public UIWidgets::PATable::ICallBack {
public:
    explicit Owner(unsigned int size, unsigned int count) : size(size)
    {
        for (unsigned int i = 0; i < count; ++i) {
            items.emplace_back(new Item(("Scene " + std::to_string(i)).c_str()));
        }
    }
    bool enableCellScroll(const UIWidgets::PATable*) override { return true; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable*, unsigned index, UIWidgets::PAWidget* parent) override
    {
        // Noted before the range check, so asked also holds the indexes that were refused, while
        // created counts only cells handed out.
        asked.push_back(index);
        if (index >= items.size()) {
            // Null tells the table that the index has no item; it then has to do without a cell.
            return nullptr;
        }
        ++created;
        Cell* cell = new Cell(parent, index, items[index].get());
        cell->resize(770, static_cast<int>(size));
        return cell;
    }
    unsigned modifyCell(UIWidgets::PATable*, unsigned index, UIWidgets::PATableCell* cell) override
    {
        ++modified;
        auto* c = static_cast<TavrinTableCell*>(cell);
        (void)c->setIndex(static_cast<int>(index));
        (void)c->setItemCache(index < items.size() ? items[index].get() : nullptr);
        // The item must be set first. Cell::setSelected() writes into the current item, so in the
        // other order a recycled cell would stamp the new row's state on the row it showed before.
        c->setSelected(index < items.size() && items[index]->isSelected());
        return 0;
    }
    unsigned getCellSize(const UIWidgets::PATable*, unsigned) override { return size; }
    unsigned setSelected(UIWidgets::PATable*, unsigned index, bool on) override
    {
        // An index past the end is ignored and still reported as success.
        if (index < items.size()) {
            items[index]->setSelected(on);
        }
        return 0;
    }
    bool getSelected(const UIWidgets::PATable*, unsigned index) override
    {
        return index < items.size() && items[index]->isSelected();
    }
    unsigned int size;
    std::vector<std::unique_ptr<Item>> items;
    std::vector<unsigned> asked;
    int created = 0;
    int modified = 0;
};

}  // namespace

TEST(Table, VisibleRangesAndRefusedCellSizes)
{
    (void)app();
    Owner owner(50, 100);
    TavrinTable table(nullptr, Qt::Vertical, 100, owner);
    table.resize(770, 400);
    const struct {
        int offset;
        int first, last;
    } cases[] = {{0, 0, 8}, {25, 0, 9}, {50, 1, 9}, {-60, 0, 7}, {4600, 92, 100}, {9000, 100, 100}};
    for (const auto& c : cases) {
        int first = -1, last = -1;
        table.calcIndexRange(c.offset, first, last);
        EXPECT_EQ(c.first, first) << c.offset;
        EXPECT_EQ(c.last, last) << c.offset;
    }
    EXPECT_EQ(150u, table.calcLineOffset(3));
    // 170 / 50 = 3.4, rounded down to the line that contains the offset.
    EXPECT_EQ(3u, table.calcLine(170));

    // No cell size, no cells and no division.
    for (unsigned int bad : {0u, 0x80000000u, 0xFFFFFFFFu}) {
        Owner zero(bad, 10);
        TavrinTable none(nullptr, Qt::Vertical, 10, zero);
        none.resize(770, 400);
        // The two large values are negative as a signed int; they are turned into 0 like a plain
        // zero.
        EXPECT_EQ(0, none.cellSize());
        EXPECT_EQ(0x80000000u, none.reload(10));
        EXPECT_EQ(0, none.liveCellCount());
        EXPECT_EQ(0u, none.calcLine(100));
        EXPECT_EQ(0, none.willOffsetChange(100));
        // The size is refused before a cell is asked for, so Owner::createCell() is not reached
        // with it.
        EXPECT_TRUE(zero.asked.empty());
    }

    // An empty list asks only for index 0, which has no item.
    Owner empty(50, 0);
    TavrinTable nothing(nullptr, Qt::Vertical, 0, empty);
    nothing.resize(770, 400);
    // An empty list is a success, unlike a refused cell size.
    EXPECT_EQ(0u, nothing.reload(0));
    EXPECT_EQ(std::vector<unsigned>{0}, empty.asked);
    EXPECT_EQ(0, nothing.liveCellCount());
}

TEST(Table, CellsAreRecycledWhileScrolling)
{
    (void)app();
    Owner owner(50, 100);
    TavrinTable table(nullptr, Qt::Vertical, 100, owner);
    table.resize(770, 400);
    // 0xFFFFFFFF keeps the count the table already has, here the 100 from its constructor.
    ASSERT_EQ(0u, table.reload(0xFFFFFFFF));
    EXPECT_EQ(100u, table.cellCount());
    // The view of 400 covers rows 0 to 8. Row 8 starts at 8 * 50 = 400, right at the lower edge,
    // and gets a cell too.
    EXPECT_EQ(9, owner.created);
    EXPECT_EQ(9, table.liveCellCount());
    EXPECT_EQ(QSize(770, 5000), table.contentBase().size());
    ASSERT_NE(nullptr, table.tableCell(8));
    EXPECT_EQ(400, table.tableCell(8)->y());

    // The selected scene keeps its marquee phase through a recycling scroll.
    owner.items[2]->setSelected(true);
    static_cast<Cell*>(table.tableCell(2))->setSelected(true);
    static_cast<Cell*>(table.tableCell(2))->value = 0.6;
    table.setOffsetValue(200);  // range 4..12
    EXPECT_EQ(4, table.cachedCellTopIndex());
    // Cells of 0..3 are still in the old range: 9..12 get new cells, and the
    // queued clean-up deletes the ones that left.
    EXPECT_EQ(13, owner.created);
    QCoreApplication::processEvents();  // the queued clean-up
    for (int i = 4; i <= 12; ++i) {
        EXPECT_NE(nullptr, table.tableCell(static_cast<unsigned>(i))) << i;
    }
    EXPECT_EQ(nullptr, table.tableCell(2));
    // The range 4 to 12 needs 9 cells; the bound leaves room for one more.
    EXPECT_LE(table.liveCellCount(), 10);

    // Back again: the spare cells of 9..12 are handed to 0..3.
    const int before = owner.created;
    table.setOffsetValue(400);  // 8..16: 13..16 reuse nothing yet
    QCoreApplication::processEvents();
    const int modifiedBefore = owner.modified;
    // The ranges 8 to 16 and 0 to 8 share only row 8, so rows 0 to 7 have to be filled again. The
    // checks ask for more creations and more refills, not for an exact split between them.
    table.setOffsetValue(0);
    QCoreApplication::processEvents();
    EXPECT_GT(owner.created, before);
    EXPECT_GT(owner.modified, modifiedBefore);
    Cell* back = static_cast<Cell*>(table.tableCell(2));
    ASSERT_NE(nullptr, back);
    // The cell selected at the start is gone since the first scroll. This one shows the selection
    // because the item kept it.
    EXPECT_TRUE(back->isSelected());
}

TEST(Table, SelectionAsksTheOwner)
{
    (void)app();
    Owner owner(50, 20);
    TavrinTable table(nullptr, Qt::Vertical, 20, owner);
    // A height of 200 covers rows 0 to 4, so row 3 has a cell and row 15 has none.
    table.resize(770, 200);
    ASSERT_EQ(0u, table.reload(20));
    QSignalSpy changed(&table, &UIWidgets::PATable::changeSelected);
    EXPECT_EQ(-1, table.selected());
    // The second argument chooses between replacing and adding: false drops the earlier selection,
    // as row 15 does to row 3 below, and true keeps it.
    EXPECT_EQ(0u, table.setSelected(3, false));
    EXPECT_EQ(3, table.selected());
    EXPECT_TRUE(table.tableCell(3)->isSelected());
    EXPECT_EQ(1, changed.count());
    // Nothing changes, so no signal is sent, yet the call succeeds.
    EXPECT_EQ(0u, table.setSelected(3, false));  // already the first selected
    EXPECT_EQ(1, changed.count());
    EXPECT_EQ(0u, table.setSelected(15, true));  // no cell: the owner keeps it
    QList<unsigned> list;
    EXPECT_EQ(0u, table.selected(list));
    EXPECT_EQ((QList<unsigned>{3, 15}), list);
    EXPECT_EQ(0u, table.setSelected(15, false));
    // selected() gives the lowest selected index, so 15 here means that row 3 was dropped,
    // although 15 itself was selected before.
    EXPECT_EQ(15, table.selected());
    EXPECT_FALSE(table.tableCell(3)->isSelected());
    EXPECT_EQ(0u, table.clearSelected());
    EXPECT_EQ(-1, table.selected());
}

TEST(Table, AReloadKeepsTheOffsetWithinTheNewContent)
{
    (void)app();
    // Cells of 50 in a view of 400: 100 items scrolled to their end (4600),
    // then reloaded.
    const struct {
        unsigned int count;
        int offset;
    } cases[] = {{2, 0}, {0, 0}, {9, 50}, {50, 2100}, {100, 4600}, {0xFFFFFFFFu, 4600}};
    for (const auto& c : cases) {
        Owner owner(50, 100);
        TavrinTable table(nullptr, Qt::Vertical, 100, owner);
        table.resize(770, 400);
        ASSERT_EQ(0u, table.reload(0xFFFFFFFF));
        // 5000 is the full content height; the table cuts it to 5000 - 400 = 4600.
        table.setOffsetValue(100 * 50);
        QCoreApplication::processEvents();  // the queued clean-up
        ASSERT_EQ(4600, table.offsetValue());
        // Shrinking deletes items that live cells still point to, so the reload follows at once,
        // with no event processing in between.
        owner.items.resize(c.count == 0xFFFFFFFFu ? 100 : c.count);
        ASSERT_EQ(0u, table.reload(c.count));
        // Read back from the table, because c.count may be the value that means keep the count.
        const int count = static_cast<int>(table.cellCount());

        // Runs once before and once after the clean-up. A failed ASSERT inside leaves only the
        // lambda, so the second round still runs.
        const auto check = [&](const char* when) {
            EXPECT_EQ(c.offset, table.offsetValue()) << c.count << when;
            // Scrolling moves the content up, hence the negative y.
            EXPECT_EQ(-c.offset, table.contentBase().y()) << c.count << when;
            int first = 0, last = 0;
            table.calcIndexRange(c.offset, first, last);
            EXPECT_EQ(first, table.cachedCellTopIndex()) << c.count << when;
            // Exactly the cells of the range: none left from the old one,
            // every item of it refilled, placed and in view.
            for (int i = 0; i < 200; ++i) {
                // The loop runs to 200, past the 100 items, so cells left at high indexes are
                // found as well.
                const auto* cell = static_cast<const TavrinTableCell*>(table.tableCell(static_cast<unsigned>(i)));
                if (i < first || i > last) {
                    EXPECT_EQ(nullptr, cell) << c.count << when << ": cell " << i << " outside the range";
                    continue;
                }
                if (i >= count) {
                    continue;  // past the last item: no item to show
                }
                ASSERT_NE(nullptr, cell) << c.count << when << ": item " << i;
                // Comparing the item pointer shows that the cell was refilled from the new list
                // and not merely left standing.
                EXPECT_EQ(owner.items[static_cast<size_t>(i)].get(), cell->itemCache()) << c.count << when << i;
                EXPECT_EQ(i * 50, cell->y()) << c.count << when << i;
                const QRect shown(cell->mapTo(&table, QPoint(0, 0)), cell->size());
                // Each case ends at the bottom or fits the view, so the row that would start
                // exactly at the lower edge lies past the last item and was skipped above.
                EXPECT_TRUE(table.rect().intersects(shown)) << c.count << when << ": item " << i << " in view";
            }
            // Not an exact count, since the index past the last item has no cell.
            EXPECT_LE(table.liveCellCount(), last - first + 1) << c.count << when;
        };
        check(" after the reload");
        QCoreApplication::processEvents();  // the queued clean-up changes nothing
        check(" after the clean-up");
    }
}

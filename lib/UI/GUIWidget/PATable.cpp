/*
 * Keeps a list of cell pointers in step with a requested count and lays the cells edge to edge on
 * a content widget that the scroll area moves. The call-back makes, refreshes, deletes and
 * measures cells; the table only orders and places them. Creation and reload both end in align(),
 * which stores each cell's offset for later scrolling. Selection is not kept in the table but read
 * from the cells each time. An encoder tick moves the selection, scrolls it into view and then
 * repaints.
 */
#include "UI/GUIWidget/PATable.h"

#include <limits>

#include "UI/GUIWidget/HUIEvent.h"

namespace UIWidgets {

// The call-back is used before this constructor returns, since createCells() asks it for cells and
// sizes. It must be ready by then, and it receives a table whose derived part is not built yet.
PATable::PATable(QWidget* parent, Qt::Orientation orientation, unsigned count, ICallBack& callback)
    : PAScrollArea(parent), m_Count(count), m_Orientation(orientation), m_CallBack(callback), m_ContentBase(nullptr)
{
    m_ContentBase.setObjectName(QStringLiteral("ContentBase"));
    setScrollType(orientation);
    setEnableMomentum(true);
    setObjectName(QStringLiteral("PATableScrollArea"));
    if (parent) {
        resize(parent->size());
    }
    setContentWidgetWithoutSignal(&m_ContentBase);
    (void)createCells();
}

PATable::~PATable()
{
    // The content base is a member: its own destructor, which runs before
    // Qt deletes the table's children, takes it out of the tree and marks
    // its place for repaint. Taking it out here instead made it a window of
    // its own first, for which Qt walks the focus chain of the whole window.
}

unsigned PATable::createCells()
{
    for (unsigned i = 0; i < m_Count; ++i) {
        // The position in m_Cells doubles as the call-back's index, which holds as long as
        // createCell() returns a cell for every index.
        if (PATableCell* cell = m_CallBack.createCell(this, i, &m_ContentBase)) {
            m_Cells.append(cell);
        }
    }
    return align();
}

// Places cells by a running sum of their sizes. Vertical sizes of 20, 30 and 10 give offsets 0, 20
// and 50 and a base 60 high, as wide as the widest cell.
unsigned PATable::align()
{
    unsigned offset = 0;
    int cross = 0;
    const bool horizontal = m_Orientation == Qt::Horizontal;
    // Runs over m_Count, not the list, so an index without a cell still takes up its size.
    for (unsigned i = 0; i < m_Count; ++i) {
        const unsigned size = m_CallBack.getCellSize(this, i);
        if (PATableCell* cell = tableCell(i)) {
            cell->move(horizontal ? QPoint(int(offset), 0) : QPoint(0, int(offset)));
            cell->setCellOffset(offset);
            cross = std::max(cross, horizontal ? cell->height() : cell->width());
        }
        offset += size;
    }
    m_ContentBase.resize(horizontal ? QSize(int(offset), cross) : QSize(cross, int(offset)));
    emit contentResized();
    return 0;
}

unsigned PATable::reload(unsigned count)
{
    m_Count = count;
    const unsigned have = unsigned(m_Cells.size());
    if (count == std::numeric_limits<unsigned>::max() || count == have) {
        // The largest unsigned value means refresh the present cells. The count stored above must
        // be put back, or align() would loop over four billion indexes.
        if (count == std::numeric_limits<unsigned>::max()) {
            m_Count = have;
        }
        for (unsigned i = 0; i < have; ++i) {
            (void)m_CallBack.modifyCell(this, i, m_Cells[int(i)]);
        }
    } else if (have < count) {
        for (unsigned i = 0; i < have; ++i) {
            (void)m_CallBack.modifyCell(this, i, m_Cells[int(i)]);
        }
        for (unsigned i = have; i < count; ++i) {
            if (PATableCell* cell = m_CallBack.createCell(this, i, &m_ContentBase)) {
                cell->setEnabled(true);
                // Qt leaves a child hidden when it is added to a parent that is already visible,
                // so late cells must be shown explicitly.
                cell->show();
                m_Cells.append(cell);
            }
        }
    } else {
        // Going from 5 cells to 3 visits 4 and then 3, matching takeLast(). The cell leaves the
        // list before deleteCell() may destroy it, and a count of 0 stops before the index wraps.
        for (unsigned i = have; i-- > count;) {
            PATableCell* cell = m_Cells.takeLast();
            (void)m_CallBack.deleteCell(this, i, cell);
        }
        for (unsigned i = 0; i < count; ++i) {
            (void)m_CallBack.modifyCell(this, i, m_Cells[int(i)]);
        }
    }
    const unsigned aligned = align();
    // A shorter content must not leave the view scrolled past its end.
    setOffsetValue(offsetValue());
    return aligned;
}

PATableCell* PATable::tableCell(unsigned index) const
{
    return index < unsigned(m_Cells.size()) ? m_Cells[int(index)] : nullptr;
}

// Swaps the pointer only. The old cell is neither deleted nor hidden, so fetch it first if it must
// be disposed of, and the new one is not placed unless realign is true.
unsigned PATable::replace(unsigned index, PATableCell& cell, bool realign)
{
    if (index >= unsigned(m_Cells.size())) {
        return 0x80000000u;
    }
    m_Cells[int(index)] = &cell;
    return realign ? align() : 0;
}

// Forgets the cells without deleting them. m_Count stays, and a later reload() finds no cells and
// creates a full new set.
unsigned PATable::detatchAllCells()
{
    m_Cells.clear();
    return 0;
}

unsigned PATable::setSelected(unsigned index, bool multiple)
{
    if (index >= m_Count || index >= unsigned(m_Cells.size())) {
        return 0x80000000u;
    }
    // Selecting the current cell again emits no signal.
    if (selected() == int(index)) {
        return 0;
    }
    m_Cells[int(index)]->setSelected(true);
    if (!multiple) {
        for (int i = 0; i < m_Cells.size(); ++i) {
            if (unsigned(i) != index) {
                m_Cells[i]->setSelected(false);
            }
        }
    }
    // Sent after the loop, so a slot that asks for the selection sees the finished state.
    emit changeSelected();
    return 0;
}

unsigned PATable::clearSelected()
{
    for (PATableCell* cell : m_Cells) {
        cell->setSelected(false);
    }
    emit changeSelected();
    return 0;
}

unsigned PATable::clearSelected(unsigned index)
{
    PATableCell* cell = tableCell(index);
    if (!cell) {
        return 0x80000000u;
    }
    cell->setSelected(false);
    emit changeSelected();
    return 0;
}

// With several cells selected this gives the lowest index, and -1 with none.
int PATable::selected() const
{
    for (int i = 0; i < m_Cells.size(); ++i) {
        if (m_Cells[i]->isSelected()) {
            return i;
        }
    }
    return -1;
}

unsigned PATable::selected(QList<unsigned>& list) const
{
    list.clear();
    for (int i = 0; i < m_Cells.size(); ++i) {
        if (m_Cells[i]->isSelected()) {
            list.append(unsigned(i));
        }
    }
    return 0;
}

// Reads the offset stored by the last align(). An unknown index gives 0, the same as the first
// cell.
unsigned PATable::calcLineOffset(unsigned index) const
{
    const PATableCell* cell = tableCell(index);
    return cell ? cell->cellOffset() : 0;
}

// Counts the cells needed to reach the position. With cells of 20, position 20 gives 1 and 21
// gives 2; past the end it gives the cell count, which is not a valid index.
unsigned PATable::calcLine(int position) const
{
    unsigned line = 0;
    long long sum = 0;
    while (sum < position && line < unsigned(m_Cells.size())) {
        sum += m_CallBack.getCellSize(this, line);
        ++line;
    }
    return line;
}

unsigned PATable::incDecSelected(int direction, unsigned speed)
{
    if (m_Cells.isEmpty()) {
        return 0;
    }
    const int visible = areaLength();
    int current = selected();
    if (current < 0) {
        if (direction < 0) {
            current = int(calcLine(offsetValue()));
        } else {
            // Starts from the last cell in full view. With cells of 20, offset 0 and a view of
            // 100, calcLine(101) gives 6 and current becomes 4, the cell from 80 to 100.
            const int f = int(calcLine(offsetValue() + visible + 1));
            current = f == 0 ? 0 : (f == 1 ? f - 1 : f - 2);
        }
    }
    const int count = m_Cells.size();
    int next = current + direction * int(acceleration(unsigned(count), speed));
    next = next < 0 ? 0 : (next > count - 1 ? count - 1 : next);
    (void)setSelected(unsigned(next), false);
    const int start = int(calcLineOffset(unsigned(next)));
    const int size = int(m_CallBack.getCellSize(this, unsigned(next)));
    // Scrolls just far enough. A cell at 100 of size 20 in a view of 100 at offset 0 moves the
    // offset to 20.
    if (start < offsetValue()) {
        setOffsetValue(start);
    } else if (start + size > offsetValue() + visible) {
        setOffsetValue(start + size - visible);
    }
    return 0;
}

unsigned PATable::substituteUpdate()
{
    update();
    m_ContentBase.update();
    for (PATableCell* cell : m_Cells) {
        // geometry() is in the parent's coordinates, so the cell is mapped there before the
        // overlap test.
        const QRect mapped(cell->mapTo(parentWidget() ? parentWidget() : this, QPoint(0, 0)), cell->size());
        if (mapped.intersects(geometry())) {
            cell->update();
        }
    }
    return 0;
}

bool PATable::panelEncoderTick(HUIEncoderEvent* event)
{
    if (!event || event->panelId().category() != EncoderCategory) {
        return false;
    }
    (void)incDecSelected(event->delta() > 0 ? 1 : -1, event->speed());
    (void)substituteUpdate();
    return true;
}

} // namespace UIWidgets

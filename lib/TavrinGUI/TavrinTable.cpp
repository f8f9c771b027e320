#include "TavrinGUI/TavrinTable.h"

#include <climits>
#include <cmath>

#include <QScopedValueRollback>

#include "TavrinGUI/ItemCache.h"
#include "TavrinGUI/TavrinTableCell.h"
#include "UI/GUIWidget/HUIEvent.h"

namespace TAVRIN {

TavrinTable::TavrinTable(QWidget* parent, Qt::Orientation orientation, unsigned int count,
                         UIWidgets::PATable::ICallBack& callback)
    // The base builds no cells of its own: the items are this table's.
    : UIWidgets::PATable(parent, orientation, 0, callback),
      m_count(count),
      m_orientation(orientation),
      m_callback(callback),
      m_cellSize(0),
      m_topIndex(0),
      m_reloading(false)
{
    const unsigned int size = callback.getCellSize(this, 0);
    m_cellSize = size > 0 && size <= static_cast<unsigned int>(INT_MAX) ? static_cast<int>(size) : 0;
    connect(this, &UIWidgets::PAScrollArea::offsetChanged, this, &TavrinTable::offsetChanged, Qt::QueuedConnection);
}

TavrinTable::~TavrinTable()
{
    qDeleteAll(m_cells);
    m_cells.clear();
}

unsigned TavrinTable::calcLineOffset(unsigned index) const
{
    return index * static_cast<unsigned int>(m_cellSize);
}

unsigned TavrinTable::calcLine(int offset) const
{
    return m_cellSize > 0 ? static_cast<unsigned int>(offset) / static_cast<unsigned int>(m_cellSize) : 0;
}

void TavrinTable::calcIndexRange(int offset, int& first, int& last) const
{
    if (m_cellSize <= 0) {
        first = 0;
        last = -1;  // an empty range
        return;
    }
    first = static_cast<int>(std::floor(static_cast<double>(offset) / m_cellSize) + 0.5);
    last = static_cast<int>(std::ceil(static_cast<double>(offset + height()) / m_cellSize) + 0.5);
    const int count = m_count > static_cast<unsigned int>(INT_MAX) ? INT_MAX : static_cast<int>(m_count);
    last = last < 0 ? 0 : (last > count ? count : last);
    // An overscrolled offset must not ask for a negative (huge unsigned) index.
    first = first < 0 ? 0 : (first > last ? last : first);
}

TavrinTableCell* TavrinTable::cellShowing(int index) const
{
    for (TavrinTableCell* cell : m_cells) {
        if (static_cast<int>(cell->index()) == index) {
            return cell;
        }
    }
    return nullptr;
}

TavrinTableCell* TavrinTable::spareCell(int first, int last, int otherFirst, int otherLast) const
{
    for (TavrinTableCell* cell : m_cells) {
        const int i = static_cast<int>(cell->index());
        if ((i < first || i > last) && (i < otherFirst || i > otherLast)) {
            return cell;
        }
    }
    return nullptr;
}

void TavrinTable::fillCell(int index, TavrinTableCell* cell)
{
    if (cell != nullptr) {
        (void)m_callback.modifyCell(this, static_cast<unsigned int>(index), cell);
        return;
    }
    UIWidgets::PATableCell* made = m_callback.createCell(this, static_cast<unsigned int>(index), &contentBase());
    if (made == nullptr) {
        return;
    }
    if (TavrinTableCell* tavrin = qobject_cast<TavrinTableCell*>(made)) {
        m_cells.append(tavrin);
    } else {
        (void)m_callback.deleteCell(this, static_cast<unsigned int>(index), made);
    }
}

unsigned TavrinTable::createCells()
{
    if (m_cellSize <= 0) {
        return 0x80000000u;
    }
    // A shorter list must not leave the view scrolled past its end: the
    // scroll area clamps against the new content, and the cells are then made
    // for the offset it settled on. The cells still hold the items of before
    // the reload, so the scroll must not recycle them on the way.
    resizeContent();
    {
        const QScopedValueRollback<bool> clamping(m_reloading, true);
        setOffsetValue(offsetValue());
    }
    int first = 0;
    int last = 0;
    calcIndexRange(offsetValue(), first, last);
    m_topIndex = first;
    for (int index = first; index <= last; ++index) {
        TavrinTableCell* cell = cellShowing(index);
        fillCell(index, cell != nullptr ? cell : spareCell(first, last, first, last));
    }
    (void)align();
    deleteCellsOutside(first, last);
    return 0;
}

unsigned TavrinTable::reload(unsigned count)
{
    if (count != 0xFFFFFFFFu) {
        m_count = count;
    }
    return createCells();
}

void TavrinTable::placeCells()
{
    for (TavrinTableCell* cell : m_cells) {
        const unsigned int offset = calcLineOffset(cell->index());
        if (m_orientation == Qt::Horizontal) {
            cell->move(static_cast<int>(offset), 0);
        } else {
            cell->move(0, static_cast<int>(offset));
        }
        cell->setCellOffset(offset);
        cell->show();
    }
}

void TavrinTable::resizeContent()
{
    const int length = static_cast<int>(m_count) * m_cellSize;
    if (m_orientation == Qt::Horizontal) {
        contentBase().resize(length, kCrossExtent);
    } else {
        contentBase().resize(kCrossExtent, length);
    }
}

unsigned TavrinTable::align()
{
    resizeContent();
    emit contentResized();
    placeCells();
    return 0;
}

void TavrinTable::deleteCellsOutside(int first, int last)
{
    for (int i = m_cells.size() - 1; i >= 0; --i) {
        const int index = static_cast<int>(m_cells[i]->index());
        if (index < first || index > last) {
            delete m_cells.takeAt(i);
        }
    }
}

int TavrinTable::willOffsetChange(int newOffset)
{
    if (m_cellSize <= 0 || m_reloading) {
        return 0;
    }
    int a = 0, b = 0, c = 0, d = 0;
    calcIndexRange(offsetValue(), a, b);
    calcIndexRange(newOffset, c, d);
    if (c == m_topIndex && m_cells.size() == d - c) {
        return 0;
    }
    m_topIndex = c;
    QString name;
    double timeLine = 0.0;
    (void)getCurrentSelectedInfo(name, timeLine);
    for (int index = c; index <= d; ++index) {
        TavrinTableCell* cell = cellShowing(index);
        fillCell(index, cell != nullptr ? cell : spareCell(a, b, c, d));
    }
    (void)setCurrentSelectedInfo(name, timeLine);
    placeCells();
    return 0;
}

void TavrinTable::offsetChanged()
{
    int first = 0;
    int last = 0;
    calcIndexRange(offsetValue(), first, last);
    deleteCellsOutside(first, last);
}

UIWidgets::PATableCell* TavrinTable::tableCell(unsigned index) const
{
    return index <= static_cast<unsigned int>(INT_MAX) ? cellShowing(static_cast<int>(index)) : nullptr;
}

unsigned int TavrinTable::setSelectedToCell(unsigned int index, bool on)
{
    if (UIWidgets::PATableCell* cell = tableCell(index)) {
        cell->setSelected(on);
        return 0;
    }
    return m_callback.setSelected(this, index, on);
}

unsigned TavrinTable::setSelected(unsigned index, bool multiple)
{
    if (selected() == static_cast<int>(index)) {
        return 0;
    }
    if (multiple) {
        (void)setSelectedToCell(index, true);
    } else {
        for (unsigned int i = 0; i < m_count; ++i) {
            (void)setSelectedToCell(i, i == index);
        }
    }
    emit changeSelected();
    return 0;
}

unsigned TavrinTable::clearSelected()
{
    for (unsigned int i = 0; i < m_count; ++i) {
        (void)setSelectedToCell(i, false);
    }
    emit changeSelected();
    return 0;
}

unsigned TavrinTable::clearSelected(unsigned index)
{
    const unsigned int result = setSelectedToCell(index, false);
    emit changeSelected();
    return result;
}

int TavrinTable::selected() const
{
    for (unsigned int i = 0; i < m_count; ++i) {
        if (m_callback.getSelected(this, i)) {
            return static_cast<int>(i);
        }
    }
    return -1;  // 0xFFFFFFFF
}

unsigned TavrinTable::selected(QList<unsigned>& list) const
{
    list.clear();
    for (unsigned int i = 0; i < m_count; ++i) {
        if (m_callback.getSelected(this, i)) {
            list.append(i);
        }
    }
    return 0;
}

unsigned int TavrinTable::getCurrentSelectedInfo(QString& name, double& timeLine) const
{
    name.clear();
    timeLine = 0.0;
    for (TavrinTableCell* cell : m_cells) {
        if (cell->isSelected() && cell->itemCache() != nullptr) {
            const JVariant& cached = cell->itemCache()->uniqueID();
            const char* text = cached.toString();
            name = QString::fromUtf8(text != nullptr ? text : "");
            timeLine = cell->getTimeLineValue();
            break;
        }
    }
    return 0;
}

unsigned int TavrinTable::setCurrentSelectedInfo(const QString& name, double timeLine)
{
    for (TavrinTableCell* cell : m_cells) {
        ItemCache* cache = cell->itemCache();
        if (cache == nullptr || !cache->isSelected()) {
            continue;
        }
        const JVariant& cached = cache->uniqueID();
        const char* text = cached.toString();
        if (QString::fromUtf8(text != nullptr ? text : "") != name) {
            timeLine = 0.0;
        }
        cell->setSelected(false);
        cell->setSelected(true);
        (void)cell->setTimeLineValue(timeLine);
        return 0;
    }
    return 0;
}

bool TavrinTable::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    if (event == nullptr) {
        return false;
    }
    bool consumed = false;
    emit delegatePanelButtonPress(*event, consumed);
    return consumed;
}

}  // namespace TAVRIN

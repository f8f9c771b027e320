// The console's scrolling list for long lists: cell widgets exist only for
// the items in view (plus one) and are handed on to the items that scroll in.
#ifndef TAVRINGUI_TAVRINTABLE_H
#define TAVRINGUI_TAVRINTABLE_H

#include <QList>

#include "UI/GUIWidget/PATable.h"

namespace UIWidgets {
class HUIButtonEvent;
}

namespace TAVRIN {

class TavrinTableCell;

class TavrinTable : public UIWidgets::PATable {
    Q_OBJECT
public:
    // Extent of the content across the scroll direction.
    static const int kCrossExtent = 770;

    // A cell size of 0 or less (or beyond int) leaves the table without
    // cells: every offset is divided by it.
    TavrinTable(QWidget* parent, Qt::Orientation orientation, unsigned int count,
                UIWidgets::PATable::ICallBack& callback);
    ~TavrinTable() override;

    int willOffsetChange(int newOffset) override;
    unsigned reload(unsigned count) override;
    unsigned clearSelected() override;
    unsigned clearSelected(unsigned index) override;
    unsigned setSelected(unsigned index, bool multiple) override;
    int selected() const override;
    unsigned selected(QList<unsigned>& list) const override;
    UIWidgets::PATableCell* tableCell(unsigned index) const override;
    unsigned cellCount() const override { return m_count; }
    unsigned align() override;
    unsigned createCells() override;
    unsigned calcLineOffset(unsigned index) const override;
    unsigned calcLine(int offset) const override;

    // The items [first, last] that need cells at this offset; first is
    // never below 0, last never above the item count.
    void calcIndexRange(int offset, int& first, int& last) const;
    unsigned int getCurrentSelectedInfo(QString& name, double& timeLine) const;
    unsigned int setCurrentSelectedInfo(const QString& name, double timeLine);
    int cachedCellTopIndex() const { return m_topIndex; }
    int cellSize() const { return m_cellSize; }
    // The cells alive now.
    int liveCellCount() const { return m_cells.size(); }
    bool panelButtonPress(UIWidgets::HUIButtonEvent* event) override;

signals:
    void delegatePanelButtonPress(UIWidgets::HUIButtonEvent& event, bool& isConsume);

public slots:
    void offsetChanged();

private:
    TavrinTableCell* cellShowing(int index) const;
    TavrinTableCell* spareCell(int first, int last, int otherFirst, int otherLast) const;
    void fillCell(int index, TavrinTableCell* spare);
    void resizeContent();
    void placeCells();
    void deleteCellsOutside(int first, int last);
    unsigned int setSelectedToCell(unsigned int index, bool on);

    unsigned int m_count;
    Qt::Orientation m_orientation;
    UIWidgets::PATable::ICallBack& m_callback;
    QList<TavrinTableCell*> m_cells;
    int m_cellSize;
    int m_topIndex;
    // createCells is clamping the offset before it refills the cells.
    bool m_reloading;
};

}  // namespace TAVRIN

#endif

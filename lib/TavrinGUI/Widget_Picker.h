// The drum-style value picker: titles scroll under a fixed band in the
// middle; the title that comes to rest there is the selection.
#ifndef TAVRINGUI_WIDGET_PICKER_H
#define TAVRINGUI_WIDGET_PICKER_H

#include <QPointer>
#include <QStringList>

#include "UI/GUIWidget/PATable.h"

namespace TAVRIN {

class Widget_PickerCell;

class Widget_Picker : public UIWidgets::PAWidget, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    static const int kAnimationMs = 200;

    explicit Widget_Picker(UIWidgets::PAWidget* parent);
    ~Widget_Picker() override;

    // 0x80000000 for a negative selection or a cell of no height or width:
    // the margin and every offset are divided by the cell height.
    unsigned int initialize(const QRect& rect, const QSize& cellSize, const QStringList& titles, int selectedIndex);
    unsigned int initialize(const QRect& rect, const QSize& cellSize, const char** titles, unsigned int count,
                            int selectedIndex);
    unsigned int replaceTitles(const QStringList& titles, int selectedIndex);
    unsigned int replaceTitles(const char** titles, unsigned int count, int selectedIndex);
    unsigned int setSelected(int index, bool animated);
    unsigned int setSelectedByOffsetedIndex(unsigned int cellIndex, bool animated);
    int getSelected() const;
    int titleCount() const { return m_titles.size(); }
    int margin() const { return m_margin; }
    UIWidgets::PATable* table() const { return m_table; }
    bool isAnimating() const { return m_animating; }
    unsigned int installEventFilterToTable(QObject* filter);
    unsigned int removelEventFilterFromTable(QObject* filter);
    // The table cell nearest the middle line at the current offset.
    int findCellIndexNearbyCenter() const;

    bool enableCellScroll(const UIWidgets::PATable*) override { return false; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    unsigned modifyCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PATableCell* cell) override;
    unsigned getCellSize(const UIWidgets::PATable* table, unsigned index) override;
    bool panelEncoderTick(UIWidgets::HUIEncoderEvent* event) override;

signals:
    void selected(int32_t selectedIndex);

public slots:
    void paintBackground(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void cellReleased(uint32_t index);
    void tableMouseEvent(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);
    void tablePressed();
    void tableReleased();
    void tableAnimationStarted();
    void tableAnimationFinished();

private:
    void makeupCell(Widget_PickerCell* cell, bool selectedLook);
    Widget_PickerCell* selectedCell() const;
    unsigned int cellTotal() const { return static_cast<unsigned int>(m_titles.size() + 2 * m_margin); }

    QPointer<UIWidgets::PATable> m_table;
    QStringList m_titles;
    QSize m_cellSize;
    int m_margin;
    bool m_animating;
    bool m_releasedOnCell;
};

}  // namespace TAVRIN

#endif

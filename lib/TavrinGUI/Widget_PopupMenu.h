// The console's pull-down menu: a panel of titles over a dimmed view, with
// a nozzle pointing at the control that opened it and a scroll bar when the
// titles do not fit. A touched title is reported by selected(); a touch
// outside the list closes the menu with canceled().
#ifndef TAVRINGUI_WIDGET_POPUPMENU_H
#define TAVRINGUI_WIDGET_POPUPMENU_H

#include <QPointer>
#include <QSize>
#include <QStringList>

#include "UI/GUISystem/LocalPopup.h"
#include "UI/GUIWidget/PATable.h"

namespace TAVRIN {

class Widget_PopupMenu : public UIWidgets::LocalPopup, public UIWidgets::PATable::ICallBack {
    Q_OBJECT
public:
    enum NozzleType : int { NOZZLE_NONE = 0, NOZZLE_TOP = 1, NOZZLE_LEFT = 2, NOZZLE_BOTTOM = 3, NOZZLE_RIGHT = 4 };
    static const int kCellHeight = 40;
    // The list sits this far inside the panel.
    static const int kMarginX = 13;
    static const int kMarginY = 26;
    static const int kHideDelayMs = 200;

    Widget_PopupMenu(UIWidgets::View& view, const QRect& rect, const QStringList& titles, int selectedIndex);
    Widget_PopupMenu(UIWidgets::View& view, const QRect& rect, const char** titles, unsigned int count,
                     int selectedIndex);

    // The panel height that shows count titles without scrolling.
    static int getHeight(unsigned int count) { return kCellHeight * static_cast<int>(count) + 2 * kMarginY; }

    unsigned int setSelectIndex(int index);
    unsigned int setNozzle(NozzleType type, int position);
    unsigned int show(bool centreSelected);

    NozzleType nozzleType() const { return m_nozzleType; }
    int nozzlePosition() const { return m_nozzlePosition; }
    UIWidgets::PATable* table() const { return m_table; }
    const QStringList& titles() const { return m_titles; }
    QSize cellSize() const { return m_cellSize; }
    // Where the nozzle image's top-left corner goes; null without a nozzle.
    QPoint nozzlePoint() const;

    bool enableCellScroll(const UIWidgets::PATable*) override { return false; }
    UIWidgets::PATableCell* createCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PAWidget* parent) override;
    unsigned modifyCell(UIWidgets::PATable* table, unsigned index, UIWidgets::PATableCell* cell) override;
    unsigned getCellSize(const UIWidgets::PATable* table, unsigned index) override;

signals:
    void selected(int32_t selectedIndex);

public slots:
    void cellPressed(uint32_t index);
    void cellReleased(uint32_t index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initialize(const QRect& rect, const QStringList& titles, int selectedIndex);
    QRect panelRect() const;

    QStringList m_titles;
    QPointer<UIWidgets::PATable> m_table;
    QSize m_cellSize;
    NozzleType m_nozzleType;
    int m_nozzlePosition;
};

}  // namespace TAVRIN

#endif

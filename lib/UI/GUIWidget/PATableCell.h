// One cell of a table: selectable, with its offset along the table.
#ifndef UI_GUIWIDGET_PATABLECELL_H
#define UI_GUIWIDGET_PATABLECELL_H

#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {

class PATableCell : public PAWidget {
    Q_OBJECT
public:
    explicit PATableCell(QWidget* parent) : PAWidget(parent) {}
    virtual void setSelected(bool selected)
    {
        if (selected != m_Selected) {
            m_Selected = selected;
            update();
        }
    }
    virtual bool isSelected() const { return m_Selected; }
    void setCellOffset(unsigned offset) { m_CellOffset = offset; }
    unsigned cellOffset() const { return m_CellOffset; }

private:
    bool m_Selected = false;
    unsigned m_CellOffset = 0;
};

} // namespace UIWidgets

#endif

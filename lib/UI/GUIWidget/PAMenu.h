// A list used as a menu: no scroll bar, the current row kept in view.
#ifndef UI_GUIWIDGET_PAMENU_H
#define UI_GUIWIDGET_PAMENU_H

#include "UI/GUIWidget/PAList.h"

namespace UIWidgets {

class PAMenu : public PAList {
    Q_OBJECT
public:
    explicit PAMenu(QWidget* parent);

public slots:
    void slotitemSelectionChanged();
};

} // namespace UIWidgets

#endif

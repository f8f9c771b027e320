// The touch edit menu above a line entry: COPY, CUT and PASTE on a body
// whose nozzle points at the touched place.
#ifndef TAVRINGUI_ENTRY_WIDGET_POPUPEDITMENU_H
#define TAVRINGUI_ENTRY_WIDGET_POPUPEDITMENU_H

#include <QPoint>
#include <QRect>

#include "UI/GUISystem/LocalPopup.h"

namespace UIWidgets {
class PAButton;
class PALineEdit;
class View;
}  // namespace UIWidgets

namespace TAVRIN {

class Widget_PopupEditMenu : public UIWidgets::LocalPopup {
    Q_OBJECT
public:
    enum EditMenuType : unsigned int { EDIT_MENU_SELECTION = 0, EDIT_MENU_HOLD = 1 };
    enum NozzleType : unsigned int { NOZZLE_NONE = 0, NOZZLE_TOP = 1, NOZZLE_LEFT = 2, NOZZLE_BOTTOM = 3, NOZZLE_RIGHT = 4 };

    Widget_PopupEditMenu(UIWidgets::View& view, QPoint point, UIWidgets::PALineEdit* lineEdit, EditMenuType type,
                         NozzleType nozzle);
    ~Widget_PopupEditMenu() override;

    // Makes a menu for an entry's field on the view, its body kept inside
    // the view, and shows it; the caller owns it.
    static Widget_PopupEditMenu* open(UIWidgets::View& view, QPoint anchor, UIWidgets::PALineEdit* lineEdit,
                                      EditMenuType type);
    // Hides the caller's menu at once and ends it once control is back in
    // the event loop (it may be closing with its view); the caller forgets it.
    static void dismiss(Widget_PopupEditMenu*& menu);

    QRect baseWidgetGeometry() const;
    unsigned int setBaseWidgetGeomtry(const QRect& rect);
    int nozzlePosition() const { return m_nozzlePosition; }
    UIWidgets::PAButton* button(unsigned int tag) const;

public slots:
    void releaseButton(UIWidgets::PAButton* pButton);
    void menuMouseEvent(UIWidgets::PAWidget& widget, QMouseEvent& event, bool& returnConsumed);
    void menuPaintEvent(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

private:
    UIWidgets::PAWidget* m_baseWidget;
    NozzleType m_nozzleType;
    int m_nozzlePosition;
    UIWidgets::PALineEdit* m_lineEdit;
};

}  // namespace TAVRIN

#endif

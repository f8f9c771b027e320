// A pop-up inside one view: covers the view, may darken it, and hides itself
// when the user presses outside its content.
#ifndef UI_GUISYSTEM_LOCALPOPUP_H
#define UI_GUISYSTEM_LOCALPOPUP_H

#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {

class View;

class LocalPopup : public PAWidget {
    Q_OBJECT
public:
    LocalPopup(View& view, bool backdrop);

signals:
    void canceled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_Backdrop;
};

} // namespace UIWidgets

#endif

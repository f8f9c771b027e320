// Maintenance page for the touch panel: every touch point draws a dot in the
// colour of its id on a white surface, and the last point's coordinates are
// shown at the top.
#ifndef TAVRINGUI_SETUP_VIEW_TESTTOUCHDRAW_H
#define TAVRINGUI_SETUP_VIEW_TESTTOUCHDRAW_H

#include <QPixmap>

#include "UI/GUISystem/View.h"

class QTouchEvent;

namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {

class View_TestTouchDraw : public UIWidgets::View {
    Q_OBJECT
public:
    View_TestTouchDraw(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;

    static QColor pointColour(int id);
    void clearPixmap();
    void drawPoint(const QPoint& point, int id);
    const QPixmap& surface() const { return m_surface; }

public slots:
    void touchEvent(UIWidgets::PAWidget& widget, QTouchEvent& event, bool& returnConsumed);
    void paintButton(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void pressButton(UIWidgets::PAButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_surface;
    int m_firstId = -1;
};

}  // namespace TAVRIN

#endif

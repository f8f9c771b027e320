#include "UI/GUISystem/LocalPopup.h"

#include <QPainter>

#include "UI/GUISystem/View.h"

namespace UIWidgets {

LocalPopup::LocalPopup(View& view, bool backdrop) : PAWidget(&view), m_Backdrop(backdrop)
{
    setGeometry(0, 0, view.width(), view.height());
    setOpaquePaint(false);
}

void LocalPopup::mousePressEvent(QMouseEvent*)
{
    hide();
    emit canceled();
}

void LocalPopup::paintEvent(QPaintEvent*)
{
    if (!m_Backdrop) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 192));
}

} // namespace UIWidgets

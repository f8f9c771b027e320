#include "Widget_EditorBase.h"

#include <QPainter>

namespace TAVRIN {

void Widget_EditorBase::setBGImage(const char* resource)
{
    if (resource != nullptr) {
        m_Image = QPixmap(QString::fromUtf8(resource));
        update();
    }
}

void Widget_EditorBase::paintEvent(QPaintEvent* event)
{
    if (m_Image.isNull()) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_Image);
}

} // namespace TAVRIN

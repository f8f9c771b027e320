/*
 * Keeps a background image by name and repaints when it is set; while the pixmap is null, painting
 * falls to the plain QWidget.
 */
#include "Widget_EditorBase.h"

#include <QPainter>

namespace TAVRIN {

void Widget_EditorBase::setBGImage(const char* resource)
{
    if (resource != nullptr) {
        m_Image.setName(resource);
        update();
    }
}

void Widget_EditorBase::paintEvent(QPaintEvent* event)
{
    const QPixmap& image = m_Image.pixmap();
    if (image.isNull()) {
        QWidget::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, image);
}

} // namespace TAVRIN

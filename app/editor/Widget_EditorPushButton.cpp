/*
 * Paints the button from images set by name, with the stock look as long as there is no normal
 * image.
 */
#include "Widget_EditorPushButton.h"

#include <QPainter>

namespace TAVRIN {

void Widget_EditorPushButton::setButtonImage(const char* normal, const char* pressed)
{
    m_Normal.setName(normal);
    m_Pressed.setName(pressed);
    update();
}

void Widget_EditorPushButton::paintEvent(QPaintEvent* event)
{
    const QPixmap& normal = m_Normal.pixmap();
    if (normal.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QPixmap& pressed = isDown() ? m_Pressed.pixmap() : normal;
    // A missing pressed image keeps the normal one on screen while the button is down.
    painter.drawPixmap(0, 0, pressed.isNull() ? normal : pressed);
}

} // namespace TAVRIN

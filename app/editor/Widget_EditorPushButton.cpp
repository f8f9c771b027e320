#include "Widget_EditorPushButton.h"

#include <QPainter>

namespace TAVRIN {

void Widget_EditorPushButton::setButtonImage(const char* normal, const char* pressed)
{
    if (normal != nullptr) {
        m_Normal = QPixmap(QString::fromUtf8(normal));
    }
    if (pressed != nullptr) {
        m_Pressed = QPixmap(QString::fromUtf8(pressed));
    }
    update();
}

void Widget_EditorPushButton::paintEvent(QPaintEvent* event)
{
    if (m_Normal.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, isDown() && !m_Pressed.isNull() ? m_Pressed : m_Normal);
}

} // namespace TAVRIN

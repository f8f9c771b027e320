#include "Widget_EditorRadioButton.h"

#include <QPainter>

namespace TAVRIN {

namespace {
void loadInto(QPixmap& image, const char* name)
{
    if (name != nullptr) {
        image = QPixmap(QString::fromUtf8(name));
    }
}
} // namespace

void Widget_EditorRadioButton::setButtonImage(const char* checked, const char* unchecked)
{
    loadInto(m_ButtonOn, checked);
    loadInto(m_ButtonOff, unchecked);
    update();
}

void Widget_EditorRadioButton::setTextImage(const char* checked, const char* unchecked)
{
    loadInto(m_TextOn, checked);
    loadInto(m_TextOff, unchecked);
    update();
}

void Widget_EditorRadioButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& button = isChecked() ? m_ButtonOn : m_ButtonOff;
    const QPixmap& text = isChecked() ? m_TextOn : m_TextOff;
    painter.drawPixmap(0, (height() - button.height()) / 2, button);
    painter.drawPixmap(button.width() + 10, (height() - text.height()) / 2, text);
}

} // namespace TAVRIN

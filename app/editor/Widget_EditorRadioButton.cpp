/*
 * Paints a radio button as two images side by side, both picked by the check state at paint time.
 */
#include "Widget_EditorRadioButton.h"

#include <QPainter>

namespace TAVRIN {

void Widget_EditorRadioButton::setButtonImage(const char* checked, const char* unchecked)
{
    m_ButtonOn.setName(checked);
    m_ButtonOff.setName(unchecked);
    update();
}

void Widget_EditorRadioButton::setTextImage(const char* checked, const char* unchecked)
{
    m_TextOn.setName(checked);
    m_TextOff.setName(unchecked);
    update();
}

void Widget_EditorRadioButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& button = (isChecked() ? m_ButtonOn : m_ButtonOff).pixmap();
    const QPixmap& text = (isChecked() ? m_TextOn : m_TextOff).pixmap();
    painter.drawPixmap(0, (height() - button.height()) / 2, button);
    // The text starts 10 pixels after the button image, so a button 20 wide puts it at x = 30;
    // each image is centred vertically by itself.
    painter.drawPixmap(button.width() + 10, (height() - text.height()) / 2, text);
}

} // namespace TAVRIN

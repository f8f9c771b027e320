/*
 * Paints a frame in layers: the background first, then the title, then the outline. The setters
 * here store a value and ask for a repaint, and paintEvent() puts the stored values together.
 * drawTitle() measures the text and leaves its rectangle in m_TitleRect, which drawLine() needs to
 * know where to break the top edge, so the title has to be drawn before the outline.
 */
#include "UI/GUIWidget/PAContainer.h"

#include <QPainter>

namespace UIWidgets {

PAContainer::PAContainer(QWidget* parent) : PAWidget(parent)
{
    // A frame of lines and a background that need not cover it: what lies
    // under it shows through, never a buffer's old pixels.
    setOpaquePaint(false);
}

void PAContainer::setTitle(const QStringList& title)
{
    m_Title = title;
    update();
}

void PAContainer::setBackground(const QPixmap& pixmap)
{
    m_Background = pixmap;
    // Resets the drawn size to the picture's own, so a call to setBGSize() has to come after this
    // one to last.
    m_BGSize = pixmap.size();
    update();
}

void PAContainer::setBGType(BGType type)
{
    m_BGType = type;
    update();
}

void PAContainer::setOutLine(bool on)
{
    m_OutLine = on;
    update();
}

void PAContainer::setLineWidth(unsigned width)
{
    m_LineWidth = width;
    update();
}

unsigned PAContainer::drawTitle(QPainter& painter, const QStringList& lines)
{
    if (lines.isEmpty()) {
        return 0;
    }
    const QString text = lines.join(tr("\n"));
    // An index, not a width: it selects the line with the most characters, and on a tie the
    // earlier line stays. Only that line is measured in pixels.
    int widest = 0;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].size() > lines[widest].size()) {
            widest = i;
        }
    }
    const QFontMetrics metrics = fontMetrics();
    const int w = metrics.horizontalAdvance(lines[widest]);
    const int h = lines.size() * metrics.height();
    // Centred across the widget at its top edge: a width of 200 and a text of 60 give a left edge
    // of 70.
    m_TitleRect = QRect(width() / 2 - w / 2, 0, w, h);
    painter.setPen(m_TitleColor);
    painter.drawText(m_TitleRect, Qt::AlignCenter, text);
    return 0;
}

unsigned PAContainer::drawLine(QPainter& painter, const QRect& t) const
{
    if (!m_OutLine) {
        return 0;
    }
    painter.setPen(QPen(m_TitleColor, int(m_LineWidth)));
    // Rounds the pen width up to an even number so that half of it is whole. A width of 3 gives 4
    // and an inset of 1, a width of 5 gives 6 and an inset of 2. Width 0 is taken apart because
    // the formula would give -1 and put the line outside the widget.
    const int even = int(m_LineWidth + (m_LineWidth & 1u));
    const int inset = m_LineWidth == 0 ? 0 : even / 2 - 1;
    const int w = width();
    const int h = height();
    painter.drawLine(0, h - inset - 1, w, h - inset - 1);
    // Without a title, or with one whose chosen line has no width, the top edge is closed: two
    // halves meet in the middle.
    if (t.isEmpty()) {
        painter.drawLine(inset, 0, inset, h);
        painter.drawLine(w - inset - 1, 0, w - inset - 1, h);
        painter.drawLine(0, inset, w / 2, inset);
        painter.drawLine(w, inset, w / 2, inset);
    } else {
        // The top edge runs at half the title's height and the sides start there. With 15 pixels
        // of air on each side, a title at 70 that is 60 wide in a widget of 200 leaves lines from
        // 0 to 55 and from 200 back to 144.
        const int y0 = t.height() / 2;
        painter.drawLine(inset, y0, inset, h);
        painter.drawLine(w - inset - 1, y0, w - inset - 1, h);
        painter.drawLine(0, y0, t.left() - 15, y0);
        painter.drawLine(w, y0, t.left() + t.width() - 1 + 15, y0);
    }
    return 0;
}

void PAContainer::paintEvent(QPaintEvent* event)
{
    if (!event) {
        return;
    }
    QPainter painter(this);
    switch (m_BGType) {
    case None:
        // None still shows the picture, once and centred at m_BGSize: a size of 40 in a width of
        // 100 starts at 30.
        painter.drawPixmap((width() - m_BGSize.width()) / 2, (height() - m_BGSize.height()) / 2, m_BGSize.width(),
                           m_BGSize.height(), m_Background);
        break;
    case Elastic:
        painter.drawPixmap(rect(), m_Background);
        break;
    case Repeat:
        painter.drawTiledPixmap(rect(), m_Background);
        break;
    }
    // m_TitleRect may still hold the rectangle of an earlier title, so an empty one is passed here
    // to close the top edge.
    if (m_Title.isEmpty()) {
        (void)drawLine(painter, QRect());
    } else {
        (void)drawTitle(painter, m_Title);
        (void)drawLine(painter, m_TitleRect);
    }
}

} // namespace UIWidgets

/*
 * Draws the background of one widget state, either plain or as a bar filled to a ratio. Image and
 * background names are looked up at each draw, whereas the text colour is parsed once on
 * construction. Where an image cannot be found, a placeholder is painted instead.
 */
#include "UI/GUIWidget/PaintStateInfo.h"

#include <QPainter>

#include "UI/GUIWidget/StyleCollection.h"

namespace UIWidgets {

namespace {

QColor colourOf(const char* name)
{
    return name ? QColor(QString::fromUtf8(name)) : QColor();
}

// A null name gives a null pixmap without a lookup, and the drawing methods take a null pixmap as
// the cue for a placeholder.
QPixmap lookUp(const char* name)
{
    if (!name) {
        return QPixmap();
    }
    QPixmap buffer;
    return StyleCollection::getInstance().getImage(buffer, QString::fromUtf8(name));
}

// With a one-pixel pen drawRect covers one pixel more than the given size, hence the - 1 to keep
// the border inside rect.
void drawPlaceholder(QPainter& painter, const QRect& rect, Qt::GlobalColor brush)
{
    painter.setPen(QPen(Qt::darkYellow, 1));
    painter.setBrush(QBrush(brush, Qt::SolidPattern));
    painter.drawRect(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1);
}

} // namespace

// The image and background names are kept as bare pointers, so their strings must live as long as
// this object and its copies.
PaintStateInfo::PaintStateInfo(unsigned font, const char* colour, const char* img, const char* imgHandled,
                               ImageType type, const char* bg, const char* bgHandled)
    : fontId(font), textColor(colourOf(colour)), image(img), imageHandled(imgHandled), imageType(type), background(bg),
      backgroundHandled(bgHandled)
{
}

void PaintStateInfo::drawImage(QPainter& painter, const QRect& rect, bool highlight) const
{
    if (imageType == Color) {
        const QColor colour = colourOf(background);
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        painter.setPen(QPen(colour, 1));
        painter.drawRect(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1);
    } else if (imageType != None) {
        const QPixmap pixmap = lookUp(background);
        if (pixmap.isNull()) {
            drawPlaceholder(painter, rect, Qt::lightGray);
        } else if (imageType == Image) {
            painter.drawPixmap(rect, pixmap);
        }
    }
    // Painted last so that the border lies over the background.
    if (highlight) {
        painter.setPen(QPen(QColor("red"), 5));
        painter.drawRect(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1);
    }
}

unsigned PaintStateInfo::drawImageHorizontalBar(QPainter& painter, const QRect& rect, float ratio, int margin,
                                                bool) const
{
    const QPixmap pixmap = imageType == Image ? lookUp(background) : QPixmap();
    // A NaN ratio fails both comparisons and so ends at the placeholder as well.
    if (!pixmap.isNull() && ratio >= 0.0f && ratio <= 1.0f) {
        // The image holds four equal columns: left cap, filled part, empty part, right cap. The
        // caps keep their size and the middle two are stretched. A 40 pixel image in a 120 pixel
        // rect gives q = 10 and inner = 100; a ratio of 0.25 then fills 25 and leaves 75 empty.
        const int q = pixmap.width() / 4;
        const int h = pixmap.height();
        const int y = rect.top() + (rect.height() - h) / 2;
        const int inner = rect.width() - 2 * q;
        const int fill = int(double(float(inner) * ratio) + 0.5);
        painter.drawPixmap(QPoint(rect.left(), y), pixmap, QRect(0, 0, q, h));
        painter.drawPixmap(QRect(rect.left() + q, y, fill, h), pixmap, QRect(q, 0, q, h));
        painter.drawPixmap(QRect(rect.left() + q + fill, y, inner - fill, h), pixmap, QRect(2 * q, 0, q, h));
        painter.drawPixmap(QPoint(rect.left() + rect.width() - 1 - q, y), pixmap, QRect(3 * q, 0, q, h));
        return 0;
    }
    drawPlaceholder(painter, rect, Qt::gray);
    painter.fillRect(QRect(rect.left() + margin, rect.top() + (rect.height() - 10) / 2, rect.width() - 2 * margin, 10),
                     Qt::black);
    return 0;
}

unsigned PaintStateInfo::drawImageVerticalBar(QPainter& painter, const QRect& rect, float ratio, int margin, bool) const
{
    const QPixmap pixmap = imageType == Image ? lookUp(background) : QPixmap();
    if (!pixmap.isNull() && ratio >= 0.0f && ratio <= 1.0f) {
        const int q = pixmap.height() / 4;
        const int w = pixmap.width();
        const int x = rect.left() + (rect.width() - w) / 2;
        const int inner = rect.height() - 2 * q;
        // The bar grows from the bottom, so the empty part is measured first and drawn on top:
        // with inner = 100 and a ratio of 0.25, 75 pixels are empty and the lower 25 filled.
        const int empty = int(double(inner) * (1.0 - double(ratio)) + 0.5);
        painter.drawPixmap(QPoint(x, rect.top()), pixmap, QRect(0, 0, w, q));
        painter.drawPixmap(QRect(x, rect.top() + q, w, empty), pixmap, QRect(0, q, w, q));
        painter.drawPixmap(QRect(x, rect.top() + q + empty, w, inner - empty), pixmap, QRect(0, 2 * q, w, q));
        painter.drawPixmap(QPoint(x, rect.top() + rect.height() - 1 - q), pixmap, QRect(0, 3 * q, w, q));
        return 0;
    }
    drawPlaceholder(painter, rect, Qt::gray);
    painter.fillRect(QRect(rect.left() + (rect.width() - 10) / 2, rect.top() + margin, 10, rect.height() - 2 * margin),
                     Qt::black);
    return 0;
}

} // namespace UIWidgets

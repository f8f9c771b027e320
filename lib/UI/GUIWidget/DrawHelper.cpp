/*
 * Paints text, images, backgrounds and buttons, taking fonts and pixmaps from the shared
 * StyleCollection. drawButton() sits on top: it chooses between the normal and the handled look,
 * has drawBackground() paint the face, then places an icon, a title or both. The three-part
 * routines are nine-part calls with one axis cut in half, so the slicing and tiling happens in
 * drawImage9Parts() alone. Pen, brush and font are set on the caller's painter and not restored.
 */
#include "UI/GUIWidget/DrawHelper.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

#include "UI/GUIWidget/StyleCollection.h"
#include "UI/GUIWidget/TextLineCache.h"

namespace UIWidgets {

namespace {

// The result may refer to buffer, so callers keep their buffer alive for as long as they use the
// pixmap.
const QPixmap& styleImage(QPixmap& buffer, const QString& name)
{
    return StyleCollection::getInstance().getImage(buffer, name);
}

int textWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.horizontalAdvance(text);
}

bool isResourcePath(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^:/.*"));
    return pattern.match(text).hasMatch();
}

// One band of a nine-part image: whole tiles then the partial one, along x.
void tileRow(QPainter& painter, const QPixmap& pixmap, int x, int y, int count, int rest, int tileW, int srcX,
             int srcY, int h)
{
    for (int i = 0; i < count; ++i) {
        painter.drawPixmap(x + i * tileW, y, pixmap, srcX, srcY, tileW, h);
    }
    // An empty rest must be skipped: QPainter takes a source width of 0 as "up to the pixmap's
    // edge" and would paint the remaining image.
    if (rest > 0) {
        painter.drawPixmap(x + count * tileW, y, pixmap, srcX, srcY, rest, h);
    }
}

} // namespace

unsigned DrawHelper::drawText(QPainter& painter, const QRect& rect, const QString& text, unsigned fontId,
                              const QColor& colour, unsigned alignment, int lineSpacing, QRect* usedRect)
{
    painter.setPen(QPen(colour, 1));
    painter.setFont(StyleCollection::getInstance().getFont(fontId));
    // A negative spacing hands the whole text to one call; zero or more places the lines one by
    // one.
    if (lineSpacing < 0) {
        // Pages draw the same titles and values again and again: a plain
        // line is drawn from its kept layout.
        if (usedRect == nullptr) {
            TextLineCache::drawText(painter, rect, int(alignment), text);
        } else {
            painter.drawText(rect, int(alignment), text, usedRect);
        }
        return 0;
    }
    // Clears Qt's vertical alignment bits and sets AlignTop, because each line is placed by the
    // top of its rectangle. AlignCenter (0x84), for example, becomes 0x24: still centred across,
    // but at the top.
    const int flags = int((alignment & ~0x1E0u) | 0x20u);
    if (usedRect) {
        *usedRect = QRect();
    }
    QRect line = rect;
    for (const QString& part : text.split(QLatin1Char('\n'))) {
        QRect bounds;
        painter.drawText(line, flags, part, &bounds);
        if (usedRect) {
            *usedRect = usedRect->united(bounds);
        }
        // The spacing is the full step from one line's top to the next, not a gap added to the
        // font height. The bottom edge stays, so the rectangle shrinks.
        line.setTop(line.top() + lineSpacing);
    }
    return 0;
}

bool DrawHelper::isInWidth(const QString& text, unsigned fontId, int width)
{
    const QFontMetrics metrics(StyleCollection::getInstance().getFont(fontId));
    return textWidth(metrics, text) <= width;
}

QString DrawHelper::elidedText(const QString& text, unsigned fontId, int width, const QString& elision)
{
    const QFontMetrics metrics(StyleCollection::getInstance().getFont(fontId));
    if (textWidth(metrics, text) <= width) {
        return text;
    }
    const int elisionWidth = textWidth(metrics, elision);
    const int length = text.size();
    int n = length - 1;
    // Finds the first prefix that is too wide together with the elision; one character less then
    // fits. With 10-pixel characters, a 20-pixel elision and a width of 60, i = 5 gives 70, so n
    // ends as 4. If not even the elision fits, it is returned alone.
    for (int i = 0; i <= length - 2; ++i) {
        if (textWidth(metrics, text.left(i)) + elisionWidth > width) {
            n = i;
            break;
        }
    }
    if (n > 0) {
        --n;
    }
    // Whole characters only: a pair of UTF-16 halves is never split.
    if (n > 0 && n < length && text.at(n - 1).isHighSurrogate()) {
        --n;
    }
    return text.left(n) + elision;
}

unsigned DrawHelper::drawDummyRect(QPainter& painter, const QRect& rect)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
    painter.drawRect(rect);
    return 0;
}

unsigned DrawHelper::drawImage(QPainter& painter, const QPoint& point, const QString& name)
{
    QPixmap buffer;
    painter.drawPixmap(point, styleImage(buffer, name));
    return 0;
}

QSize DrawHelper::imageSize(const QString& name)
{
    QPixmap buffer;
    const QPixmap& pixmap = styleImage(buffer, name);
    // A null pixmap would report 0 by 0; QSize() is invalid instead, so callers can test
    // isValid().
    return pixmap.isNull() ? QSize() : pixmap.size();
}

unsigned DrawHelper::drawImageVertical3Parts(QPainter& painter, const QRect& rect, const QString& name, int top,
                                             int bottom)
{
    QPixmap buffer;
    return drawImageVertical3Parts(painter, rect, styleImage(buffer, name), top, bottom);
}

unsigned DrawHelper::drawImageVertical3Parts(QPainter& painter, const QRect& rect, const QPixmap& pixmap, int top,
                                             int bottom)
{
    // The two halves use up the full width, 22 and 23 for a 45-pixel image, so there is no middle
    // column to tile and only the height stretches.
    const int left = pixmap.width() / 2;
    return drawImage9Parts(painter, rect, pixmap, left, pixmap.width() - left, top, bottom);
}

unsigned DrawHelper::drawCornerQuarters(QPainter& painter, const QRect& area, const QPixmap& image, unsigned corners)
{
    if (image.isNull()) {
        return 0x80000000u;
    }
    // Halves are kept as fractions so that odd sizes split evenly: a 15-pixel area gives two
    // quarters of 7.5. Each quarter of the image is scaled to its quarter of the area.
    const qreal hw = area.width() / 2.0;
    const qreal hh = area.height() / 2.0;
    const qreal iw = image.width() / 2.0;
    const qreal ih = image.height() / 2.0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        if ((corners & (1u << quarter)) == 0) {
            continue;
        }
        // The low bit of the index is the column and the high bit the row, so quarter 2 (corner
        // bit 4) is column 0, row 1.
        const int column = quarter & 1;
        const int row = quarter >> 1;
        painter.drawPixmap(QRectF(area.left() + column * hw, area.top() + row * hh, hw, hh), image,
                           QRectF(column * iw, row * ih, iw, ih));
    }
    return 0;
}

unsigned DrawHelper::drawImageHorizontal3Parts(QPainter& painter, const QRect& rect, const QString& name, int left,
                                               int right)
{
    QPixmap buffer;
    return drawImageHorizontal3Parts(painter, rect, styleImage(buffer, name), left, right);
}

unsigned DrawHelper::drawImageHorizontal3Parts(QPainter& painter, const QRect& rect, const QPixmap& pixmap, int left,
                                               int right)
{
    // The same halving as in the vertical variant, with the axes swapped: only the width is tiled.
    const int top = pixmap.height() / 2;
    return drawImage9Parts(painter, rect, pixmap, left, right, top, pixmap.height() - top);
}

unsigned DrawHelper::drawImage9Parts(QPainter& painter, const QRect& rect, const QString& name, int left, int right,
                                     int top, int bottom)
{
    QPixmap buffer;
    return drawImage9Parts(painter, rect, styleImage(buffer, name), left, right, top, bottom);
}

unsigned DrawHelper::drawImage9Parts(QPainter& painter, const QRect& rect, const QPixmap& pixmap, int left, int right,
                                     int top, int bottom)
{
    if (left < 0 || right < 0 || top < 0 || bottom < 0) {
        return 0x80000000u;
    }
    const int w = rect.width();
    const int h = rect.height();
    // When the borders do not fit, they are cut so that they fill the rectangle exactly: a width
    // of 31 gives 15 and 16. The source slices shrink with them, keeping the image's outer edges
    // and losing the inner parts.
    if (w < left + right) {
        left = w / 2;
        right = w - left;
    }
    if (h < top + bottom) {
        top = h / 2;
        bottom = h - top;
    }
    const int tileW = pixmap.width() - left - right;
    const int tileH = pixmap.height() - top - bottom;
    const int innerW = w - left - right;
    const int innerH = h - top - bottom;
    // The guard avoids dividing by zero for images without a middle slice. For a 60-pixel image
    // with borders of 25 the tile is 10 wide; a 128-pixel rectangle leaves 78 inside, hence 7
    // whole tiles and a rest of 8.
    const int countX = tileW > 0 ? innerW / tileW : 0;
    const int restX = tileW > 0 ? innerW % tileW : 0;
    const int countY = tileH > 0 ? innerH / tileH : 0;
    const int restY = tileH > 0 ? innerH % tileH : 0;
    const int x0 = rect.left();
    const int y0 = rect.top();
    const int srcRight = pixmap.width() - right;
    const int srcBottom = pixmap.height() - bottom;
    const int xRight = x0 + w - right;
    const int yBottom = y0 + h - bottom;

    painter.drawPixmap(x0, y0, pixmap, 0, 0, left, top);
    if (tileW > 0) {
        tileRow(painter, pixmap, x0 + left, y0, countX, restX, tileW, left, 0, top);
    }
    painter.drawPixmap(xRight, y0, pixmap, srcRight, 0, right, top);
    if (tileH > 0) {
        // The extra pass at j == countY paints the cut-off last row. It is skipped when the tiles
        // come out even, since a height of 0 would again mean the rest of the pixmap to QPainter.
        for (int j = 0; j <= countY; ++j) {
            const int rowH = j < countY ? tileH : restY;
            if (rowH <= 0) {
                continue;
            }
            const int y = y0 + top + j * tileH;
            painter.drawPixmap(x0, y, pixmap, 0, top, left, rowH);
            if (tileW > 0) {
                tileRow(painter, pixmap, x0 + left, y, countX, restX, tileW, left, top, rowH);
            }
            painter.drawPixmap(xRight, y, pixmap, srcRight, top, right, rowH);
        }
    }
    painter.drawPixmap(x0, yBottom, pixmap, 0, srcBottom, left, bottom);
    if (tileW > 0) {
        tileRow(painter, pixmap, x0 + left, yBottom, countX, restX, tileW, left, srcBottom, bottom);
    }
    painter.drawPixmap(xRight, yBottom, pixmap, srcRight, srcBottom, right, bottom);
    return 0;
}

unsigned DrawHelper::drawBackground(QPainter& painter, const QRect& rect, PaintStateInfo::ImageType type,
                                    const char* name)
{
    if (type == PaintStateInfo::None) {
        return 0;
    }
    // A one-pixel pen makes drawRect() cover one pixel more than the given width and height, so
    // the frame is made smaller to stay inside rect.
    const QRect frame(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1);
    if (type == PaintStateInfo::Color) {
        const QColor colour(QString::fromUtf8(name ? name : ""));
        painter.setBrush(QBrush(colour, Qt::SolidPattern));
        painter.setPen(QPen(colour, 1));
        painter.drawRect(frame);
        return 0;
    }
    QPixmap buffer;
    const QPixmap& pixmap = styleImage(buffer, QString::fromUtf8(name ? name : ""));
    // A missing image is drawn as a light grey plate with a dark yellow border, and the result is
    // still 0, so the caller is not told.
    if (pixmap.isNull()) {
        painter.setPen(QPen(Qt::darkYellow, 1));
        painter.setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
        painter.drawRect(frame);
    } else if (type == PaintStateInfo::Image) {
        painter.drawPixmap(rect.topLeft(), pixmap);
    } else if (type == PaintStateInfo::Image9Parts) {
        (void)drawImage9Parts(painter, rect, pixmap, 25, 25, 25, 25);
    }
    return 0;
}

unsigned DrawHelper::drawButton(QPainter& painter, const QRect& rect, unsigned alignment, const QString& title,
                                const PaintStateInfo& state, bool handled)
{
    // Background and image fall back separately: a state without its own handled picture keeps the
    // normal one while pressed.
    const char* background = handled && state.backgroundHandled ? state.backgroundHandled : state.background;
    const char* imageName = handled && state.imageHandled ? state.imageHandled : state.image;
    (void)drawBackground(painter, rect, state.imageType, background);
    QString text = title;
    QString image = QString::fromUtf8(imageName ? imageName : "");
    // A title that is a resource path is taken as the icon. It replaces the state's image and no
    // text is drawn.
    if (isResourcePath(text)) {
        image = text;
        text.clear();
    }
    if (image.isEmpty() && text.isEmpty()) {
        return 0;
    }
    if (image.isEmpty()) {
        return drawText(painter, rect, text, state.fontId, state.textColor, alignment, -1, nullptr);
    }
    QPixmap buffer;
    const QPixmap& pixmap = styleImage(buffer, image);
    if (text.isEmpty()) {
        // An icon larger than the button gives a negative offset and overhangs evenly; it is not
        // scaled.
        painter.drawPixmap(rect.left() + (rect.width() - pixmap.width()) / 2,
                           rect.top() + (rect.height() - pixmap.height()) / 2, pixmap);
        return 0;
    }
    painter.drawPixmap(15, rect.top() + (rect.height() - pixmap.height()) / 2, pixmap);
    QRect textRect = rect;
    textRect.setLeft(15 + pixmap.width() + 10);
    // Beside an icon the caller's alignment is set aside: the title starts 10 pixels after the
    // icon and is centred only vertically.
    return drawText(painter, textRect, text, state.fontId, state.textColor, Qt::AlignLeft | Qt::AlignVCenter, -1,
                    nullptr);
}

} // namespace UIWidgets

// Lines of text drawn another way than QPainter::drawText, compared with it
// pixel for pixel on the surfaces the pages paint on.
#ifndef UI_GUIWIDGET_TESTS_TEXTLINEPROOF_H
#define UI_GUIWIDGET_TESTS_TEXTLINEPROOF_H

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include "UI/GUIWidget/TextLineCache.h"

#include <cmath>
#include <functional>

namespace guitest {

// Where a page's text ends up: an image, a widget, the console window's
// scaled scene (a scaled painter, or a picture of a higher pixel ratio), or
// a painter already clipped.
struct LineSurface {
    const char* what;
    qreal scale;
    qreal pixelRatio;
    bool widget;
    bool clipped;
};

inline const QList<LineSurface>& lineSurfaces()
{
    static const QList<LineSurface> surfaces = {
        {"image", 1., 1., false, false},
        {"widget", 1., 1., true, false},
        {"scaled up", 1.25, 1., false, false},
        {"scaled down", 0.8, 1., false, false},
        {"picture of ratio 1.5", 1., 1.5, false, false},
        {"clipped image", 1., 1., false, true},
    };
    return surfaces;
}

class PaintedWidget : public QWidget {
public:
    std::function<void(QPainter&)> paint;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paint(painter);
    }
};

inline QImage paintedOn(const LineSurface& surface, const QSize& size, const std::function<void(QPainter&)>& paint)
{
    if (surface.widget) {
        static PaintedWidget* widget = new PaintedWidget;
        widget->setAutoFillBackground(false);
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
        widget->resize(size);
        widget->paint = [&](QPainter& painter) {
            painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
            paint(painter);
        };
        const QImage image = widget->grab().toImage();
        widget->paint = nullptr;
        return image;
    }
    const qreal pixels = surface.scale * surface.pixelRatio;
    QImage image(int(std::ceil(size.width() * pixels)), int(std::ceil(size.height() * pixels)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(surface.pixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(surface.scale, surface.scale);
    if (surface.clipped) {
        painter.setClipRect(QRect(5, 4, 120, 40));
    }
    paint(painter);
    return image;
}

// How the way under test drew a line.
enum class LineDrawn { Itself, LeftToDrawText, EitherWay };

// Every font, text, alignment and rectangle on the surface: the way under
// test must draw exactly what drawText draws with the same pen and font,
// and a line it leaves to drawText must leave the picture untouched.
// Returns the number of lines it drew itself.
inline int expectLinesAsDrawText(
    const LineSurface& surface, const QList<QFont>& fonts, const QStringList& texts, const QList<int>& flagsList,
    const QList<QRect>& rects, const QPen& pen,
    const std::function<LineDrawn(QPainter&, const QRect&, int, const QString&, int font)>& ours, int& cases)
{
    const QSize size(160, 56);
    const QImage blank = paintedOn(surface, size, [](QPainter&) {});
    int itself = 0;
    for (int f = 0; f < fonts.size(); ++f) {
        for (const QString& text : texts) {
            for (int flags : flagsList) {
                for (const QRect& rect : rects) {
                    const QImage theirs = paintedOn(surface, size, [&](QPainter& painter) {
                        painter.setPen(pen);
                        painter.setFont(fonts.at(f));
                        painter.drawText(rect, flags, text);
                    });
                    LineDrawn how = LineDrawn::EitherWay;
                    const QImage mine = paintedOn(surface, size, [&](QPainter& painter) {
                        painter.setPen(pen);
                        painter.setFont(fonts.at(f));
                        how = ours(painter, rect, flags, text, f);
                    });
                    ++cases;
                    const auto where = [&] {
                        return text.toStdString() + " flags " + std::to_string(flags) + " in " +
                               std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
                               std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " font " +
                               fonts.at(f).toString().toStdString() + " on " + surface.what;
                    };
                    if (how == LineDrawn::LeftToDrawText) {
                        EXPECT_TRUE(mine == blank) << where();
                        continue;
                    }
                    itself += how == LineDrawn::Itself ? 1 : 0;
                    EXPECT_TRUE(mine == theirs) << where();
                    if (mine != theirs) {
                        return itself;
                    }
                }
            }
        }
    }
    return itself;
}

// The same for a fresh line cache, drawn with the pen the tables use.
inline int expectCacheLinesAsDrawText(const LineSurface& surface, const QList<QFont>& fonts,
                                      const QStringList& texts, const QList<int>& flagsList, const QList<QRect>& rects,
                                      int& cases)
{
    UIWidgets::TextLineCache lines;
    return expectLinesAsDrawText(
        surface, fonts, texts, flagsList, rects, QPen(QColor("#3b99fc"), 1),
        [&](QPainter& painter, const QRect& rect, int flags, const QString& text, int) {
            return lines.draw(&painter, rect, flags, text) ? LineDrawn::Itself : LineDrawn::LeftToDrawText;
        },
        cases);
}

} // namespace guitest

#endif

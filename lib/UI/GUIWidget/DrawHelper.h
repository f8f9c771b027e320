// Shared painting routines: text in style fonts, images, three- and
// nine-part images whose middle slices are tiled, backgrounds and buttons.
#ifndef UI_GUIWIDGET_DRAWHELPER_H
#define UI_GUIWIDGET_DRAWHELPER_H

#include <QPixmap>
#include <QRect>
#include <QString>

#include "UI/GUIWidget/PaintStateInfo.h"

class QPainter;

namespace UIWidgets {

class DrawHelper {
public:
    static unsigned drawText(QPainter& painter, const QRect& rect, const QString& text, unsigned fontId,
                             const QColor& colour, unsigned alignment, int lineSpacing, QRect* usedRect);
    static bool isInWidth(const QString& text, unsigned fontId, int width);
    static QString elidedText(const QString& text, unsigned fontId, int width, const QString& elision);
    static unsigned drawDummyRect(QPainter& painter, const QRect& rect);
    static unsigned drawImage(QPainter& painter, const QPoint& point, const QString& name);
    static QSize imageSize(const QString& name);
    static unsigned drawImageVertical3Parts(QPainter& painter, const QRect& rect, const QString& name, int top,
                                            int bottom);
    static unsigned drawImageVertical3Parts(QPainter& painter, const QRect& rect, const QPixmap& pixmap, int top,
                                            int bottom);
    static unsigned drawImageHorizontal3Parts(QPainter& painter, const QRect& rect, const QString& name, int left,
                                              int right);
    static unsigned drawImageHorizontal3Parts(QPainter& painter, const QRect& rect, const QPixmap& pixmap, int left,
                                              int right);
    static unsigned drawImage9Parts(QPainter& painter, const QRect& rect, const QString& name, int left, int right,
                                    int top, int bottom);
    static unsigned drawImage9Parts(QPainter& painter, const QRect& rect, const QPixmap& pixmap, int left, int right,
                                    int top, int bottom);
    // The quarters of an image named by corner bits (1 top-left, 2
    // top-right, 4 bottom-left, 8 bottom-right), each onto the same quarter
    // of the area: the rounded corners of plates.
    static unsigned drawCornerQuarters(QPainter& painter, const QRect& area, const QPixmap& image, unsigned corners);
    static unsigned drawBackground(QPainter& painter, const QRect& rect, PaintStateInfo::ImageType type,
                                   const char* name);
    static unsigned drawButton(QPainter& painter, const QRect& rect, unsigned alignment, const QString& text,
                               const PaintStateInfo& state, bool handled);
};

} // namespace UIWidgets

#endif

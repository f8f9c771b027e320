// How a widget looks in one state: text font and colour, icon images and a
// background (none, a colour, an image or a nine-part image).
#ifndef UI_GUIWIDGET_PAINTSTATEINFO_H
#define UI_GUIWIDGET_PAINTSTATEINFO_H

#include <cstdint>

#include <QColor>

#include "jlib/JVariant.h"

class QPainter;
class QRect;

namespace UIWidgets {

class PaintStateInfo {
public:
    enum ImageType : uint32_t { None = 0, Color = 1, Image = 2, Image9Parts = 3 };

    PaintStateInfo() {}
    PaintStateInfo(unsigned fontId, const char* textColor, const char* image, const char* imageHandled, ImageType type,
                   const char* background, const char* backgroundHandled);

    void setBackground(ImageType type, const char* name)
    {
        imageType = type;
        background = name;
    }
    void drawImage(QPainter& painter, const QRect& rect, bool highlight) const;
    unsigned drawImageHorizontalBar(QPainter& painter, const QRect& rect, float ratio, int margin, bool) const;
    unsigned drawImageVerticalBar(QPainter& painter, const QRect& rect, float ratio, int margin, bool) const;

    unsigned fontId = 0;
    QColor textColor;
    const char* image = nullptr;
    const char* imageHandled = nullptr;
    ImageType imageType = Image;
    const char* background = nullptr;
    const char* backgroundHandled = nullptr;
};

// A state value with its look: buttons show the state whose value equals
// their parameter's.
struct PaintState {
    JVariant value;
    PaintStateInfo info;
};

// One state of a plain widget, a label or a bar in static layout tables:
// its value and its background (none, a colour or an image).
struct PAImageStateData {
    JVariant value;
    uint32_t backgroundType;
    const char* background;
};

// The form of a paint state with text and icons in static layout tables.
struct PAStyleAndImageStateData {
    JVariant value;
    uint32_t fontId;
    const char* textColor;
    const char* image;
    const char* imageHandled;
    uint32_t imageType;
    const char* background;
    const char* backgroundHandled;
};

} // namespace UIWidgets

#endif

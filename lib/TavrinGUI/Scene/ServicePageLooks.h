// What the scene, library and fade-time pages share: the record makers of
// their layout tables, their flat decorations, the column headers' face
// and the reading of bound values.
#ifndef TAVRINGUI_SCENE_SERVICEPAGELOOKS_H
#define TAVRINGUI_SCENE_SERVICEPAGELOOKS_H

#include <QRect>
#include <QString>

#include "TavrinGUI/Main/MainLooks.h"
#include "jlib/JVariant.h"

class QPainter;
class QWidget;

namespace ModelFramework {
class IModelData;
}
namespace UIWidgets {
class PAButton;
}

namespace TAVRIN {
namespace servicepage {

struct Decoration {
    const char* image;
    QRect rect;
};

looks::State face(unsigned int value, unsigned int font, const char* colour, unsigned int type, const char* image,
                  const char* handled, const char* icon = nullptr);
// Off and on faces of the common buttons, with an optional icon.
UIWidgets::PAButtonData actionButton(const char* title, const char* icon = nullptr);
// The column header that only names the comment beside the list.
UIWidgets::PAButtonData informationHeader();
// A vertical scroll bar with a light knob as thick as the bar.
TavrinWidgetFactory::ScrollBarData scrollBar();
// Flat images under the page's widgets, deaf to the mouse.
void addDecorations(QWidget& page, const Decoration* rows, unsigned int count);
// A column header's face: its fill, dimmed when disabled, and (when it is
// the sort column) the sort mark at markX.
void paintHeader(QPainter& painter, UIWidgets::PAButton& header, bool sorted, bool reverse, int markX);

JVariant valueOf(const ModelFramework::IModelData* data);
QString textOf(const JVariant& value);

}  // namespace servicepage
}  // namespace TAVRIN

#endif

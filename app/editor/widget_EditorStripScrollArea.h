// The scroll area of an editor strip row: a drag released close to where
// the pointer last was stays exactly there, so that a strip can be aimed
// at; a longer sweep flicks and snaps to the banks of eight as usual.
#ifndef APP_EDITOR_WIDGET_EDITORSTRIPSCROLLAREA_H
#define APP_EDITOR_WIDGET_EDITORSTRIPSCROLLAREA_H

#include "UI/GUIWidget/PAScrollArea.h"

namespace TAVRIN {

class widget_EditorStripScrollArea : public UIWidgets::PAScrollArea {
    Q_OBJECT
public:
    // A release farther than this from the last recorded point flicks.
    static const int kFlickDistance = 50;

    explicit widget_EditorStripScrollArea(QWidget* parent) : UIWidgets::PAScrollArea(parent) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace TAVRIN

#endif

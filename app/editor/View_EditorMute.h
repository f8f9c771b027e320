// The two mute-master buttons of the editor window, INPUT and FX, bound to
// the console's mute masters.
#ifndef APP_EDITOR_VIEW_EDITORMUTE_H
#define APP_EDITOR_VIEW_EDITORMUTE_H

#include "View_EditorPanel.h"

namespace TAVRIN {

class View_EditorMute : public View_EditorPanel {
    Q_OBJECT
public:
    View_EditorMute(UIWidgets::ViewInfo& info, QWidget* parent);
};

} // namespace TAVRIN

#endif

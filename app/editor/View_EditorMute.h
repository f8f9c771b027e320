// The two mute-master buttons of the editor window, INPUT and FX, bound to
// the console's mute masters.
#ifndef APP_EDITOR_VIEW_EDITORMUTE_H
#define APP_EDITOR_VIEW_EDITORMUTE_H

#include "UI/GUISystem/View.h"

namespace TAVRIN {

class View_EditorMute : public UIWidgets::View {
    Q_OBJECT
public:
    View_EditorMute(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace TAVRIN

#endif

// Base of the editor's fixed side panels: a background (an image or a
// colour), the place a panel takes when it opens, and the toolkit's open,
// refresh and close with any result but a failure reported as success.
#ifndef APP_EDITOR_VIEW_EDITORPANEL_H
#define APP_EDITOR_VIEW_EDITORPANEL_H

#include <QColor>
#include <QPoint>

#include "UI/GUISystem/View.h"

namespace TAVRIN {

class View_EditorPanel : public UIWidgets::View {
    Q_OBJECT
public:
    View_EditorPanel(UIWidgets::ViewInfo& info, QWidget* parent);

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    jerr_t eventRefresh() override;
    jerr_t eventClose() override;

protected:
    // A plain image at the top-left corner, drawn in place of the colour.
    void setPanelImage(const char* image) { m_image = image; }
    void setPanelColour(const QColor& colour) { m_colour = colour; }
    // Where the panel moves when it opens; none keeps the place it has.
    void setOpenPosition(const QPoint& position)
    {
        m_openPosition = position;
        m_moveOnOpen = true;
    }
    void paintEvent(QPaintEvent* event) override;

private:
    const char* m_image;
    QColor m_colour;
    QPoint m_openPosition;
    bool m_moveOnOpen;
};

} // namespace TAVRIN

#endif

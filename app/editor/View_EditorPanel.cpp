/*
 * Opens, refreshes, closes and paints a side panel by calling the toolkit's view first and turning
 * any result but a failure into 0.
 */
#include "View_EditorPanel.h"

#include <QPainter>

#include "UI/GUIWidget/DrawHelper.h"

namespace TAVRIN {

View_EditorPanel::View_EditorPanel(UIWidgets::ViewInfo& info, QWidget* parent)
    : UIWidgets::View(info, parent), m_image(nullptr), m_colour(Qt::black), m_moveOnOpen(false)
{
}

jerr_t View_EditorPanel::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = UIWidgets::View::eventOpen(rect, options);
    if (UIWidgets::isError(result)) {
        return result;
    }
    // Done after the base has opened, so the stored position has the last word over any place
    // taken from rect.
    if (m_moveOnOpen) {
        move(m_openPosition);
    }
    return 0;
}

jerr_t View_EditorPanel::eventRefresh()
{
    return UIWidgets::errorOrNone(UIWidgets::View::eventRefresh());
}

jerr_t View_EditorPanel::eventClose()
{
    return UIWidgets::errorOrNone(UIWidgets::View::eventClose());
}

void View_EditorPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The pointer is stored, not the text, so an image path must outlive the panel, as a string
    // literal does.
    if (m_image != nullptr) {
        (void)UIWidgets::DrawHelper::drawBackground(painter, painter.viewport(), UIWidgets::PaintStateInfo::Image,
                                                    m_image);
    } else {
        painter.fillRect(rect(), m_colour);
    }
}

} // namespace TAVRIN

/*
 * Decides at mouse release whether the drag of a strip row goes on as the base class's flick or
 * ends in place.
 */
#include "widget_EditorStripScrollArea.h"

#include <cstdlib>

#include <QMouseEvent>

namespace TAVRIN {

void widget_EditorStripScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event == nullptr) {
        return;
    }
    const QList<QPoint>& points = recentPoints();
    // With two or fewer recorded points, or a distance of exactly 50, the drag ends in place.
    if (points.size() > 2 && std::abs(along(event->pos()) - along(points.last())) > kFlickDistance) {
        UIWidgets::PAScrollArea::mouseReleaseEvent(event);
        return;
    }
    endDragInPlace();
}

} // namespace TAVRIN

#include "UI/GUISystem/View.h"

#include "UI/GUISystem/NullGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/Window.h"
#include "jlib/jlib_log.h"

namespace UIWidgets {

View::View(ViewInfo& info, QWidget* parent) : PAWidget(parent), m_Info(info) {}

jerr_t View::openView(const QRect& rect, const QMap<QString, QVariant>& options)
{
    if (rect.right() < rect.left() || rect.bottom() < rect.top()) {
        return ERR_FATAL;
    }
    const jerr_t opening = eventOpen(rect, options);
    if (isError(opening)) {
        J_DBGBRK();
        return ERR_FATAL;
    }
    if (isError(refreshView())) {
        J_DBGBRK();
        return ERR_FATAL;
    }
    show();
    if (opening != RES_PENDING) {
        (void)opened();
    }
    return RES_NONE;
}

jerr_t View::opened()
{
    const jerr_t rc = eventOpened();
    if (isError(rc)) {
        J_DBGBRK();
        return 0;
    }
    return rc;
}

jerr_t View::refreshView()
{
    (void)refreshAddress(true);
    if (isError(eventRefresh())) {
        J_DBGBRK();
        return ERR_FATAL;
    }
    return 0;
}

jerr_t View::closeView()
{
    const jerr_t rc = eventClose();
    if (isError(rc)) {
        J_DBGBRK();
        return ERR_FATAL;
    }
    if (rc == RES_PENDING) {
        return 0;
    }
    return closed();
}

jerr_t View::closed()
{
    // With delete-on-close the widget goes later (deleteLater), so the hook still runs on a live object.
    if (!close()) {
        return ERR_IGNORED;
    }
    return eventClosed();
}

jerr_t View::notification(const QMap<QString, QVariant>& informations)
{
    (void)eventNotification(informations);
    return 0;
}

IGUISystem& View::getGUISystem() const
{
    if (Window* w = qobject_cast<Window*>(window())) {
        return w->getGUISystem();
    }
    J_DBGBRK();
    return NullGUISystem::getInstance();
}

} // namespace UIWidgets

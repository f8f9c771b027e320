/*
 * Registers a separate Qt event type for each of the four requests during static initialisation,
 * so the values are known only at run time.
 */
#include "UI/GUISystem/GUIEvent.h"

namespace UIWidgets {

namespace {
QEvent::Type newType() { return QEvent::Type(QEvent::registerEventType()); }
} // namespace

const QEvent::Type GUIOpenViewEvent::EventTypeOpenView = newType();
const QEvent::Type GUIRefreshViewEvent::EventTypeRefreshView = newType();
const QEvent::Type GUICloseViewEvent::EventTypeCloseView = newType();
const QEvent::Type GUINotificationEvent::EventTypeNotification = newType();

} // namespace UIWidgets

/*
 * Prepares the toolkit's shared HUIEventSenderCore for panel events and passes checks for pending
 * ones on to it. The receiver is looked up by name among the application's children on each
 * initialize() call, so it must exist by then to get events.
 */
#include "TavrinHUI/HUIViewSection/TavrinHUIGUIEventSender.h"

#include "UI/GUIWidget/HUIEventSenderCore.h"

#include <QCoreApplication>
#include <QObject>

namespace TAVRIN {

const char* const TavrinHUIGUIEventSender::kReceiverName = "GUISystem";

unsigned int TavrinHUIGUIEventSender::initialize(unsigned int intervalMs)
{
    QObject* application = QCoreApplication::instance();
    QObject* receiver =
        application != nullptr ? application->findChild<QObject*>(QString::fromLatin1(kReceiverName)) : nullptr;
    UIWidgets::HUIEventSenderCore& core = UIWidgets::HUIEventSenderCore::getInstance();
    return receiver != nullptr ? core.initialize(receiver, intervalMs) : core.initialize(intervalMs);
}

unsigned int TavrinHUIGUIEventSender::checkPendingEvent()
{
    return UIWidgets::HUIEventSenderCore::getInstance().checkPendingEvent();
}

}  // namespace TAVRIN

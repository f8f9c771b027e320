/*
 * Gives the panel event classes their Qt type numbers during static initialisation and tells which
 * numbers belong to events with a panel id. The numbers are run-time values, so they can't serve
 * as case labels, and a static initialiser in another source file may run before they are set.
 */
#include "UI/GUIWidget/HUIEvent.h"

namespace UIWidgets {

namespace {
QEvent::Type newType() { return QEvent::Type(QEvent::registerEventType()); }
} // namespace

// Registered here, in this order, so that every panel type exists before main().
const QEvent::Type HUIButtonEvent::ButtonPress = newType();
const QEvent::Type HUIButtonEvent::ButtonRelease = newType();
const QEvent::Type HUIButtonEvent::ButtonHold = newType();
const QEvent::Type HUIButtonEvent::ButtonRepeat = newType();
const QEvent::Type HUIEncoderEvent::EncoderTick = newType();
const QEvent::Type HUIPotentiometerEvent::PotentiometerEvent = newType();
const QEvent::Type HUITouchPanelEvent::PATouchPanel = newType();
const QEvent::Type HUITouchSenseEvent::TouchSenseEvent = newType();
const QEvent::Type HUITouchSenseEvent::TouchSenseTimeOutEvent = newType();

// PATouchPanel is left out because its event class doesn't derive from HUIEvent; a true result
// therefore means that a cast to HUIEvent fits.
bool HUIEvent::isPanelType(QEvent::Type type)
{
    return type == HUIEncoderEvent::EncoderTick || type == HUIPotentiometerEvent::PotentiometerEvent ||
           type == HUITouchSenseEvent::TouchSenseEvent || type == HUITouchSenseEvent::TouchSenseTimeOutEvent ||
           type == HUIButtonEvent::ButtonPress || type == HUIButtonEvent::ButtonRelease ||
           type == HUIButtonEvent::ButtonHold || type == HUIButtonEvent::ButtonRepeat;
}

} // namespace UIWidgets

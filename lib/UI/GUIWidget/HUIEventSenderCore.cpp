/*
 * Posts panel events to one receiver and limits how often each element's encoder, potentiometer
 * and touch-sense events go out. A send either posts at once and restarts the element's interval,
 * or stores the values in its record in m_Pending. Stored values leave with or are replaced by the
 * next send for that element, or go out when checkPendingEvent runs, so that method must be called
 * for the last value of a movement to arrive. Sends are refused until a receiver has been set.
 */
#include "UI/GUIWidget/HUIEventSenderCore.h"

#include <new>

#include <QCoreApplication>

#include "UI/GUIWidget/HUIEvent.h"

namespace UIWidgets {

HUIEventSenderCore& HUIEventSenderCore::getInstance()
{
    static HUIEventSenderCore instance;
    return instance;
}

unsigned HUIEventSenderCore::initialize(QObject* receiver, unsigned interval)
{
    // A second receiver is refused until reset() has cleared the first.
    if (!receiver || m_Receiver) {
        return 0x80000000u;
    }
    m_Receiver = receiver;
    m_Interval = interval;
    return 0;
}

unsigned HUIEventSenderCore::initialize(unsigned interval)
{
    // Changes the spacing and leaves the receiver alone. An interval of 0 turns thinning off,
    // since any elapsed time is then enough.
    m_Interval = interval;
    return 0;
}

void HUIEventSenderCore::reset()
{
    m_Receiver = nullptr;
    m_Pending.clear();
    m_Interval = 0;
}

HUIPendingEventInfo& HUIEventSenderCore::record(const PanelId& id)
{
    // Creates the record on first use; its id is stored so that checkPendingEvent can send from
    // the record alone.
    HUIPendingEventInfo& info = m_Pending[id];
    info.id = id;
    return info;
}

unsigned HUIEventSenderCore::post(QEvent* event)
{
    if (!event) {
        return 0x80000000u;
    }
    // From here Qt owns the event and deletes it after delivery.
    QCoreApplication::postEvent(m_Receiver, event, Qt::NormalEventPriority);
    return 0;
}

unsigned HUIEventSenderCore::sendButtonEvent(const PanelId& id, int type)
{
    // Indexed by ButtonEventType, whose order differs from the registration order. Addresses are
    // stored, so the type numbers are read at the time of the call.
    static const QEvent::Type* const types[] = {&HUIButtonEvent::ButtonPress, &HUIButtonEvent::ButtonHold,
                                                &HUIButtonEvent::ButtonRepeat, &HUIButtonEvent::ButtonRelease};
    if (!m_Receiver || type < 0 || type > 3) {
        return 0x80000000u;
    }
    return post(new (std::nothrow) HUIButtonEvent(id, *types[type]));
}

unsigned HUIEventSenderCore::sendEncoderEvent(const PanelId& id, int delta, unsigned speed, bool pressed, bool force)
{
    if (!m_Receiver) {
        return 0x80000000u;
    }
    HUIPendingEventInfo::EncoderInfo& encoder = record(id).encoder;
    // With an interval of 50, a tick of 1 at 0 ms is posted, ticks of 1 and 2 at 20 and 30 ms are
    // held, and a tick of 1 at 60 ms posts 1 + 3 = 4.
    if (force || encoder.canSend(m_Interval)) {
        // Ticks held since the last send go out with this one: none is lost.
        const int total = delta + (encoder.isPending() ? encoder.delta() : 0);
        (void)post(new (std::nothrow) HUIEncoderEvent(id, total, speed, pressed));
        encoder.clear();
    } else {
        encoder.pending(delta, speed, pressed);
    }
    return 0;
}

unsigned HUIEventSenderCore::sendPotentiometerEvent(const PanelId& id, unsigned position, unsigned resolution,
                                                    bool force)
{
    // Also refuses a resolution of 0, as no position is below it.
    if (!m_Receiver || position >= resolution) {
        return 0x80000000u;
    }
    HUIPendingEventInfo::PotentiometerInfo& pot = record(id).potentiometer;
    if (force || pot.canSend(m_Interval)) {
        (void)post(new (std::nothrow) HUIPotentiometerEvent(id, position, resolution));
        pot.clear();
    } else {
        // Replaces an older held position: a fader's latest place is what counts, not the sum of
        // its moves.
        pot.pending(position, resolution);
    }
    return 0;
}

unsigned HUIEventSenderCore::sendTouchSenseEvent(const PanelId& id, bool touched, bool force)
{
    if (!m_Receiver) {
        return 0x80000000u;
    }
    HUIPendingEventInfo::TouchSenseInfo& sense = record(id).touchSense;
    if (!force && !sense.canSend(m_Interval)) {
        sense.pending(touched);
        return 0;
    }
    (void)post(new (std::nothrow) HUITouchSenseEvent(
        id, touched ? HUITouchSenseEvent::TouchSenseEvent : HUITouchSenseEvent::TouchSenseTimeOutEvent));
    sense.clear();
    return 0;
}

unsigned HUIEventSenderCore::checkPendingEvent()
{
    // The forced sends look up records that already exist, so nothing is inserted into the map
    // during the loop.
    for (auto& entry : m_Pending) {
        HUIPendingEventInfo& info = entry.second;
        if (info.encoder.isPending()) {
            // The held delta is added by the send itself.
            const HUIPendingEventInfo::EncoderInfo& encoder = info.encoder;
            (void)sendEncoderEvent(info.id, 0, encoder.speed(), encoder.isPressed(), true);
        }
        if (info.potentiometer.isPending()) {
            (void)sendPotentiometerEvent(info.id, info.potentiometer.position(), info.potentiometer.resolution(),
                                         true);
        }
        if (info.touchSense.isPending()) {
            (void)sendTouchSenseEvent(info.id, info.touchSense.isTouched(), true);
        }
    }
    return 0;
}

} // namespace UIWidgets

/*
 * Collects raw finger data, scales it to 0..1 and posts all current points as one event.
 * initialize must succeed before the other calls are accepted; setRawRange may then narrow the
 * area that is mapped. setTouchPoint stores or merges a point, and nothing is posted until send
 * finds at least one point that is ready. Released points stay in m_Points through that send and
 * are removed after it.
 */
#include "UI/GUIWidget/HUITouchPanelEventSender.h"

#include <algorithm>
#include <new>

#include <QCoreApplication>

#include "UI/GUIWidget/HUIEvent.h"

namespace UIWidgets {

// Made empty: its owner sets it up with its own number of touch points,
// which a set-up here (done once only) would refuse.
HUITouchPanelEventSender::HUITouchPanelEventSender() = default;

unsigned HUITouchPanelEventSender::initialize(unsigned char panel, unsigned char highestTouchId, unsigned width,
                                              unsigned height, unsigned pressureLevels)
{
    // A receiver that is already set makes a second initialisation fail.
    if (m_Receiver || highestTouchId == 0 || width == 0 || height == 0 || pressureLevels == 0) {
        return 0x80000000u;
    }
    QCoreApplication* app = QCoreApplication::instance();
    // The receiver is found by object name among the application's descendants, so it must exist
    // and be named before this call.
    QObject* receiver = app ? app->findChild<QObject*>(QStringLiteral("GUISystem")) : nullptr;
    if (!receiver) {
        return 0x80000000u;
    }
    m_Receiver = receiver;
    m_Panel = panel;
    m_HighestTouchId = highestTouchId;
    m_PanelRect = QRect(0, 0, int(width), int(height));
    m_PressureLevels = pressureLevels;
    return setRawRange(0, 0, width - 1, height - 1, 0, pressureLevels - 1);
}

unsigned HUITouchPanelEventSender::setRawRange(unsigned left, unsigned top, unsigned right, unsigned bottom,
                                               unsigned lowestPressure, unsigned highestPressure)
{
    if (!m_Receiver || left >= right || top >= bottom || lowestPressure >= highestPressure) {
        return 0x80000000u;
    }
    // Cuts the range to the panel: a right edge of 2000 on a panel 1024 wide becomes 1023. A range
    // wholly outside leaves nothing and is refused.
    const QRect raw = QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom))).intersected(m_PanelRect);
    if (raw.isEmpty()) {
        return 0x80000000u;
    }
    m_RawRect = raw;
    // Pressure levels count from 0, so the highest usable one is m_PressureLevels - 1.
    m_LowPressure = std::min(lowestPressure, m_PressureLevels - 1);
    m_HighPressure = std::min(highestPressure, m_PressureLevels - 1);
    // Stored points were scaled with the old range and can't be mixed with new ones.
    m_Points.clear();
    return 0;
}

unsigned HUITouchPanelEventSender::setTouchPoint(unsigned char touchId, HUITouchPoint::TouchStatus status, unsigned x,
                                                 unsigned y, unsigned pressure, unsigned timeStamp)
{
    // The highest id is itself valid: with 3, the ids 0 to 3 are accepted.
    if (!m_Receiver || touchId > m_HighestTouchId) {
        return 0x80000000u;
    }
    // Clamps first, so the unsigned subtraction can't wrap. In a range of 100 to 900, 300 gives
    // 200 / 800 = 0.25 and 50 gives 0.0; a range cut down to a single value gives 0.0 instead of
    // dividing by zero.
    auto norm = [](unsigned value, unsigned low, unsigned high) {
        const unsigned v = std::min(std::max(value, low), high);
        return high > low ? double(v - low) / double(high - low) : 0.0;
    };
    const HUITouchPoint point(touchId, status, timeStamp,
                              norm(x, unsigned(m_RawRect.left()), unsigned(m_RawRect.right())),
                              norm(y, unsigned(m_RawRect.top()), unsigned(m_RawRect.bottom())),
                              norm(pressure, m_LowPressure, m_HighPressure));
    auto found = m_Points.find(touchId);
    // A new finger is ready to send at once; a known one goes through merge, which may hold it
    // back.
    if (found == m_Points.end()) {
        m_Points.emplace(touchId, point);
    } else {
        (void)found->second.merge(point);
    }
    return 0;
}

unsigned HUITouchPanelEventSender::send()
{
    if (!m_Receiver) {
        return 0x80000000u;
    }
    // One ready point is enough to send them all, held ones included, so the receiver gets the
    // whole set of fingers.
    const bool ready = std::any_of(m_Points.begin(), m_Points.end(),
                                   [](const std::pair<const unsigned char, HUITouchPoint>& p) { return p.second.canSend(); });
    if (!ready) {
        return 0;
    }
    // Stamped before the event copies the map, so the next hold-back counts from this send.
    for (auto& entry : m_Points) {
        (void)entry.second.send();
    }
    HUITouchPanelEvent* event = new (std::nothrow) HUITouchPanelEvent(m_Panel, m_Points);
    if (event) {
        QCoreApplication::postEvent(m_Receiver, event, Qt::NormalEventPriority);
        // Delivers the event now instead of waiting for the event loop, so handlers have run
        // before the points are removed below.
        QCoreApplication::sendPostedEvents();
    }
    // The receiver has been given the release, so the finger is dropped; its id starts as a new
    // point next time.
    for (auto it = m_Points.begin(); it != m_Points.end();) {
        it = it->second.status() == HUITouchPoint::Released ? m_Points.erase(it) : std::next(it);
    }
    return 0;
}

} // namespace UIWidgets

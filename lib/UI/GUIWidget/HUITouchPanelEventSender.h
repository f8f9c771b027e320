// Turns raw touch-panel coordinates into normalised points and posts them
// to the GUI system in batches.
#ifndef UI_GUIWIDGET_HUITOUCHPANELEVENTSENDER_H
#define UI_GUIWIDGET_HUITOUCHPANELEVENTSENDER_H

#include <map>

#include <QRect>

#include "UI/GUIWidget/HUITouchPoint.h"

class QObject;

namespace UIWidgets {

// Call initialize once, then setTouchPoint for each finger and send for each batch.
class HUITouchPanelEventSender {
public:
    HUITouchPanelEventSender();

    unsigned initialize(unsigned char panel, unsigned char highestTouchId, unsigned width, unsigned height,
                        unsigned pressureLevels);
    unsigned setRawRange(unsigned left, unsigned top, unsigned right, unsigned bottom, unsigned lowestPressure,
                         unsigned highestPressure);
    unsigned setTouchPoint(unsigned char touchId, HUITouchPoint::TouchStatus status, unsigned x, unsigned y,
                           unsigned pressure, unsigned timeStamp);
    unsigned send();

    // The points as merged so far, including those not yet sent.
    const std::map<unsigned char, HUITouchPoint>& touchPoints() const { return m_Points; }

private:
    QObject* m_Receiver = nullptr;
    unsigned char m_Panel = 0;
    // Inclusive limit for touch ids.
    unsigned char m_HighestTouchId = 3;
    std::map<unsigned char, HUITouchPoint> m_Points;
    // Whole panel, from 0 to width - 1 and height - 1; the raw range is cut to it.
    QRect m_PanelRect;
    unsigned m_PressureLevels = 0;
    // The raw area mapped to 0..1, with both edges included: left gives 0.0 and right gives 1.0.
    QRect m_RawRect;
    // Raw pressures at or below this give 0.0, those at or above m_HighPressure 1.0.
    unsigned m_LowPressure = 0;
    unsigned m_HighPressure = 0;
};

} // namespace UIWidgets

#endif

// One finger on the touch panel, normalised to 0..1, with the hold-back of
// moves that come too soon after the last send.
#ifndef UI_GUIWIDGET_HUITOUCHPOINT_H
#define UI_GUIWIDGET_HUITOUCHPOINT_H

namespace UIWidgets {

class HUITouchPoint {
public:
    enum TouchStatus { Pressed = 1, Moved = 2, Released = 4 };
    static const unsigned HoldTime = 45;

    HUITouchPoint() : HUITouchPoint(0, Released, 0, 0.0, 0.0, 0.0) {}
    HUITouchPoint(unsigned char touchId, TouchStatus status, unsigned timeStamp, double x, double y, double pressure);

    bool merge(const HUITouchPoint& other);
    bool canSend() const;
    unsigned send();
    unsigned diffTime() const;
    static unsigned currentTime();
    static double clip(double value);

    unsigned char touchId() const { return m_TouchId; }
    TouchStatus status() const { return m_Status; }
    double x() const { return m_X; }
    double y() const { return m_Y; }
    double pressure() const { return m_Pressure; }
    unsigned timeStamp() const { return m_TimeStamp; }
    bool isHeld() const { return m_Held; }

private:
    unsigned char m_TouchId;
    TouchStatus m_Status;
    double m_X;
    double m_Y;
    double m_Pressure;
    unsigned m_TimeStamp;
    unsigned m_LastSendTime;
    bool m_Held;
};

} // namespace UIWidgets

#endif

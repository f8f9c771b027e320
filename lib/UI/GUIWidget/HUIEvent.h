// Qt events of the hardware panel: keys, encoders, faders, touch sensing
// and the touch panel. Each type number is registered once at start-up.
#ifndef UI_GUIWIDGET_HUIEVENT_H
#define UI_GUIWIDGET_HUIEVENT_H

#include <map>

#include <QEvent>

#include "UI/GUIWidget/HUITouchPoint.h"
#include "UI/GUIWidget/PanelId.h"

namespace UIWidgets {

// Base of the events tied to one panel element. The id is held by value because a posted event is
// delivered later, when the sender's own id may be gone.
class HUIEvent : public QEvent {
public:
    HUIEvent(const PanelId& id, QEvent::Type type) : QEvent(type), m_PanelId(id) {}
    // Qt deletes a posted event through a QEvent pointer, so destruction has to be virtual for the
    // derived members to be released.
    ~HUIEvent() override {}
    virtual const char* eventName() const { return "???"; }
    const PanelId& panelId() const { return m_PanelId; }

    // True for the eight panel types that carry a panel id.
    static bool isPanelType(QEvent::Type type);

private:
    PanelId m_PanelId;
};

// One class serves all four key types; eventName() is the same for each, so receivers tell them
// apart by type().
class HUIButtonEvent : public HUIEvent {
public:
    static const QEvent::Type ButtonPress;
    static const QEvent::Type ButtonRelease;
    static const QEvent::Type ButtonHold;
    static const QEvent::Type ButtonRepeat;

    HUIButtonEvent(const PanelId& id, QEvent::Type type) : HUIEvent(id, type) {}
    const char* eventName() const override { return "HUIButtonEvent"; }
};

// One event may stand for several ticks: the sender adds up the deltas it held back, while speed
// and pressed come from the latest tick.
class HUIEncoderEvent : public HUIEvent {
public:
    static const QEvent::Type EncoderTick;

    HUIEncoderEvent(const PanelId& id, int delta, unsigned speed, bool pressed)
        : HUIEvent(id, EncoderTick), m_Delta(delta), m_Speed(speed), m_Pressed(pressed)
    {
    }
    const char* eventName() const override { return "HUIEncoderEvent"; }
    int delta() const { return m_Delta; }
    unsigned speed() const { return m_Speed; }
    bool isPressed() const { return m_Pressed; }

private:
    int m_Delta;
    unsigned m_Speed;
    bool m_Pressed;
};

// HUIEventSenderCore posts this with position below resolution, so resolution is at least 1 there
// and dividing by it is defined.
class HUIPotentiometerEvent : public HUIEvent {
public:
    static const QEvent::Type PotentiometerEvent;

    HUIPotentiometerEvent(const PanelId& id, unsigned position, unsigned resolution)
        : HUIEvent(id, PotentiometerEvent), m_Position(position), m_Resolution(resolution)
    {
    }
    const char* eventName() const override { return "HUIPotentiometerEvent"; }
    unsigned position() const { return m_Position; }
    unsigned resolution() const { return m_Resolution; }

private:
    unsigned m_Position;
    unsigned m_Resolution;
};

// The type alone carries the state: TouchSenseEvent is sent for touched, TouchSenseTimeOutEvent
// for no longer touched.
class HUITouchSenseEvent : public HUIEvent {
public:
    static const QEvent::Type TouchSenseEvent;
    static const QEvent::Type TouchSenseTimeOutEvent;

    HUITouchSenseEvent(const PanelId& id, QEvent::Type type) : HUIEvent(id, type) {}
    const char* eventName() const override { return "HUITouchSenseEvent"; }
};

// Derives from QEvent directly and has no panel id, so it must not be cast to HUIEvent.
class HUITouchPanelEvent : public QEvent {
public:
    static const QEvent::Type PATouchPanel;

    HUITouchPanelEvent(unsigned char panel, const std::map<unsigned char, HUITouchPoint>& points)
        : QEvent(PATouchPanel), m_Panel(panel), m_Points(points)
    {
    }
    unsigned char panel() const { return m_Panel; }
    const std::map<unsigned char, HUITouchPoint>& touchPoints() const { return m_Points; }

private:
    unsigned char m_Panel;
    // A copy of the sender's points, keyed by touch id. The sender erases released points after
    // posting, and this copy still shows them.
    std::map<unsigned char, HUITouchPoint> m_Points;
};

} // namespace UIWidgets

#endif

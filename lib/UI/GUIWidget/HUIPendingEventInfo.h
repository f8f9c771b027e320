// What a panel element has accumulated while its events are thinned out.
#ifndef UI_GUIWIDGET_HUIPENDINGEVENTINFO_H
#define UI_GUIWIDGET_HUIPENDINGEVENTINFO_H

#include "UI/GUIWidget/PanelId.h"

namespace UIWidgets {

// Shared timing and pending flag for one kind of event. Derived classes store the values, and call
// setPending() once they have done so.
class AbstractPendingEventInfo {
public:
    AbstractPendingEventInfo();
    // Called by clear() to put the derived values back to their idle state.
    virtual void reset() = 0;
    virtual void setPending() { m_Pending = true; }

    // True on the first call, then once at least interval ms have passed
    // since the last clear.
    bool canSend(unsigned interval);
    void clear();
    bool isPending() const { return m_Pending; }

private:
    // Lets the first event through without waiting for the interval, although m_Start is already
    // set at construction.
    bool m_First;
    bool m_Pending;
    // Clock count at construction or at the last clear().
    unsigned m_Start;
};

class HUIPendingEventInfo {
public:
    class EncoderInfo : public AbstractPendingEventInfo {
    public:
        EncoderInfo() { }
        void reset() override { m_Delta = 0; }
        void pending(int delta, unsigned speed, bool pressed)
        {
            // Deltas add up because each is a relative step, while speed and pressed are
            // overwritten by the latest tick.
            m_Delta += delta;
            m_Speed = speed;
            m_Pressed = pressed;
            setPending();
        }
        int delta() const { return m_Delta; }
        unsigned speed() const { return m_Speed; }
        bool isPressed() const { return m_Pressed; }

    private:
        int m_Delta = 0;
        unsigned m_Speed = 0;
        bool m_Pressed = false;
    };

    class PotentiometerInfo : public AbstractPendingEventInfo {
    public:
        void reset() override
        {
            m_Position = 0;
            // Keeps position below resolution even when idle, the same rule the sender applies.
            m_Resolution = 1;
        }
        void pending(unsigned position, unsigned resolution)
        {
            m_Position = position;
            m_Resolution = resolution;
            setPending();
        }
        unsigned position() const { return m_Position; }
        unsigned resolution() const { return m_Resolution; }

    private:
        unsigned m_Position = 0;
        unsigned m_Resolution = 1;
    };

    class TouchSenseInfo : public AbstractPendingEventInfo {
    public:
        void reset() override { m_Touched = false; }
        void pending(bool touched)
        {
            // The latest state wins: a touch and its release inside one interval leave just the
            // release to send.
            m_Touched = touched;
            setPending();
        }
        bool isTouched() const { return m_Touched; }

    private:
        bool m_Touched = false;
    };

    // Copy of the map key, filled in by the sender core. The three members after it keep separate
    // timers, so one kind of event doesn't delay another.
    PanelId id;
    EncoderInfo encoder;
    PotentiometerInfo potentiometer;
    TouchSenseInfo touchSense;
};

} // namespace UIWidgets

#endif

// Millisecond software timers of the panel I/O applications, counted down
// by the owner's periodic trigger on the panel thread.
#ifndef UI_HUISYSTEM_HUI_PANELTIMERCONTROLLER_H
#define UI_HUISYSTEM_HUI_PANELTIMERCONTROLLER_H

#include <cstddef>
#include <vector>

namespace HUISYSTEM {

class PanelTimerObject;

class IPanelTimerHandler {
public:
    virtual bool timerEvent(PanelTimerObject& timer, unsigned int now) = 0;

protected:
    ~IPanelTimerHandler() {}
};

class PanelTimerObject {
public:
    explicit PanelTimerObject(IPanelTimerHandler& handler)
        : handler(handler), interval(0), remaining(0), oneshot(false)
    {
    }
    IPanelTimerHandler& handler;
    unsigned int interval;
    unsigned int remaining;
    bool oneshot;
};

class PanelTimerController {
public:
    static const size_t kGrowth = 8;

    PanelTimerController();
    ~PanelTimerController();
    PanelTimerController(const PanelTimerController&) = delete;
    PanelTimerController& operator=(const PanelTimerController&) = delete;

    static unsigned int getTimeTick();

    PanelTimerObject* create(IPanelTimerHandler& handler);
    bool destroy(PanelTimerObject& timer);
    bool start(PanelTimerObject& timer, unsigned int interval, bool oneshot);
    bool restart(PanelTimerObject& timer);
    bool stop(PanelTimerObject& timer);
    bool isActive(PanelTimerObject& timer) const;
    bool isOneshot(PanelTimerObject& timer) const;
    bool trigger();

    // For tests: the number of active-list slots.
    size_t activeSlots() const { return m_Active.size(); }
    // The active-list slot holding `timer`, or -1.
    int activeSlotOf(PanelTimerObject& timer) const;

private:
    bool activate(PanelTimerObject& timer);
    bool inactivate(PanelTimerObject& timer);
    bool owns(PanelTimerObject& timer) const;
    static bool takeSlot(std::vector<PanelTimerObject*>& slots, PanelTimerObject* timer);

    bool m_Started;
    unsigned int m_LastTick;
    std::vector<PanelTimerObject*> m_Active;
    std::vector<PanelTimerObject*> m_Timers;
    // Timers destroyed by a handler while trigger walks the list; freed
    // once the walk is over.
    bool m_InTrigger;
    std::vector<PanelTimerObject*> m_Doomed;
};

}  // namespace HUISYSTEM

#endif

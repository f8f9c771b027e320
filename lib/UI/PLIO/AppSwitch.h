// The push switches (block 0x41) and touch sensors (block 0x43) of a
// sub-CPU: reports become element events on the panel thread.
#ifndef UI_PLIO_APPSWITCH_H
#define UI_PLIO_APPSWITCH_H

#include "UI/HUISystem/hui_InputElements.h"
#include "UI/PLIO/AbstractApp.h"

#include <vector>

namespace PLIO {

// The return value is left free for a status, because the bytes consumed, the switch number and
// its state all come back through pointers. A caller can thus step through a block of several
// reports by adding up what used gives it.
unsigned int PLIOSwitch_StateChanged(const unsigned char* source, unsigned long length, unsigned long* used,
                                     unsigned char* number, unsigned char* state);

// This and the four setters after it share one signature: room in the buffer goes in, the bytes
// produced come back through written, and each setting is a single byte, so values run from 0 to
// 255.
unsigned int PLIOTouch_SetMode(unsigned char* buffer, unsigned long available, unsigned long* written,
                               unsigned char value);
unsigned int PLIOTouch_SetScanChannelCount(unsigned char* buffer, unsigned long available, unsigned long* written,
                                           unsigned char value);
unsigned int PLIOTouch_SetADThreshold(unsigned char* buffer, unsigned long available, unsigned long* written,
                                      unsigned char value);
unsigned int PLIOTouch_SetSwOnOffThreshold(unsigned char* buffer, unsigned long available, unsigned long* written,
                                           unsigned char value);
unsigned int PLIOTouch_SetSwOffDelayCount(unsigned char* buffer, unsigned long available, unsigned long* written,
                                          unsigned char value);
unsigned int PLIOTouch_GetSwState(const unsigned char* source, unsigned long length, unsigned long* used,
                                  unsigned char* number, unsigned char* value);
unsigned int PLIOTouch_GetADValue(const unsigned char* source, unsigned long length, unsigned long* used,
                                  unsigned char* number, unsigned char* value);

// The destructor is protected and not virtual, so an observer cannot be deleted through this
// interface. Whoever created the object keeps the duty of destroying it.
class IAppSwitchDiagnosticsObserver {
public:
    virtual bool onSwitchOn(unsigned long long context, unsigned char number) = 0;
    virtual bool onSwitchOff(unsigned long long context, unsigned char number) = 0;

protected:
    ~IAppSwitchDiagnosticsObserver() {}
};

class AppSwitch : public AbstractApp {
public:
    static const unsigned char kBlock = 0x41;
    // 255 fits in the one-byte number field, so a record can carry it in place of a number. That
    // leaves 0 to 254 for real switches.
    static const unsigned char NoAssign = 255;
    // Sets the length of the m_Queue array, which lies inside the object, so storing an event
    // needs no allocation.
    static const unsigned int kQueueSize = 32;

    explicit AppSwitch(unsigned long count);
    ~AppSwitch() override;

    HUISYSTEM::AppSwitchElement* getElement(unsigned char number);
    bool setObserver(IAppSwitchDiagnosticsObserver* observer, unsigned long long context);

    bool eventUpdateElement() override;
    bool eventUpdateElementForSupervisor() override;
    bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override;

    // Presses dropped because the queue was full (releases never are).
    unsigned long droppedPresses() const { return m_DroppedPresses; }

private:
    struct Switch {
        HUISYSTEM::AppSwitchElement* element;
        unsigned char number;
        // A release that came while the queue was full, delivered after
        // the queue; one per switch.
        bool lateRelease;
        // Time belonging to lateRelease; it has a meaning only while that flag is set.
        unsigned int lateTime;
    };
    // The time is stored with the event because delivery happens later than the report that caused
    // it.
    struct Event {
        // Points at a Switch, the type that m_Records holds by value. Growing or sorting that
        // vector while such a pointer waits in the queue would leave it on a freed or different
        // record.
        Switch* record;
        bool pressed;
        unsigned int time;
    };
    Switch* find(unsigned char number);
    void enqueue(Switch& record, bool pressed, unsigned int time);
    // Only declared here, so code that instantiates it must also see the definition. Being a
    // template on the callable, it lets different kinds of delivery share one walk over the queue.
    template <typename Deliver>
    void drain(Deliver deliver);

    std::vector<Switch> m_Records;
    Event m_Queue[kQueueSize];
    // Number of queue slots in use, from 0 up to kQueueSize, where the queue is full.
    unsigned int m_Queued;
    unsigned long long m_Context;
    // A plain pointer without ownership: the observer has to stay alive for as long as it is
    // registered here.
    IAppSwitchDiagnosticsObserver* m_pObserver;
    unsigned long m_DroppedPresses;
};

class IAppTouchDiagnosticsObserver {
public:
    // Both kinds of touch report arrive through this one callback, so adMode is needed to tell how
    // value is to be read.
    virtual bool onTouchState(unsigned long long context, unsigned char number, bool adMode,
                              unsigned char value) = 0;

protected:
    ~IAppTouchDiagnosticsObserver() {}
};

class AppTouch : public AbstractApp {
public:
    static const unsigned char kBlock = 0x43;
    static const unsigned char NoAssign = 255;

    AppTouch(unsigned char count, unsigned char channels);
    ~AppTouch() override;

    HUISYSTEM::AppTouchElement* getElement(unsigned char number);
    bool setADThreshold(unsigned char value);
    unsigned char adThreshold() const;
    bool setOnOffThreshold(unsigned char value);
    unsigned char onoffThreshold() const;
    bool setObserver(IAppTouchDiagnosticsObserver* observer, unsigned long long context, bool adValues);
    unsigned char scanChannelCount() const { return m_ScanChannels; }

    bool eventReset(bool linkReset) override;
    bool eventUpdateElement() override;
    bool eventUpdateElementForSupervisor() override;
    bool eventCommunication(unsigned char* send, unsigned long sendCapacity, unsigned long& sendLength,
                            unsigned char const* received, unsigned long receivedLength,
                            unsigned char& flags) override;

private:
    struct Touch {
        unsigned char number;
        // Kept apart from value because every value of that byte may be a real reading, which
        // leaves none to mean that nothing new has come.
        bool changed;
        unsigned char value;
        HUISYSTEM::AppTouchElement* element;
    };
    Touch* find(unsigned char number);

    unsigned char m_PendingSettings;
    unsigned char m_Mode;
    unsigned char m_ScanChannels;
    unsigned char m_ADThreshold;
    unsigned char m_OnOffThreshold;
    unsigned char m_OffDelay;
    std::vector<Touch> m_Records;
    unsigned long long m_Context;
    IAppTouchDiagnosticsObserver* m_pObserver;
};

}  // namespace PLIO

#endif

// The component on the event port of a link unit: holds at most one
// outgoing event, writes it when the multiplexer offers room, and
// decodes, executes and answers the events that arrive.
#ifndef COMCTRL_EVENTMESSENGER_H
#define COMCTRL_EVENTMESSENGER_H

#include "comctrl/Core/comctrl_UnitComponent.h"

namespace ComControl {

class IEventExecutor;
class IUnitComponentObserver;

class EventMessenger : public UnitComponent {
public:
    // One outgoing event: the texts as given, or copies it owns.
    struct T_SENDOBJ {
        T_SENDOBJ();
        ~T_SENDOBJ();
        T_SENDOBJ(const T_SENDOBJ&) = delete;
        T_SENDOBJ& operator=(const T_SENDOBJ&) = delete;

        bool isPending() const { return key != nullptr || value != nullptr; }
        void reset();
        // 0x80000005 while pending.
        unsigned int set(const char* key, const char* value, unsigned int id, unsigned int answer = 0);
        // Copies of a key of 1 to 23 and a value of 0 to 1023 characters;
        // 0x80000002 (nothing kept) otherwise.
        unsigned int stock(const char* key, const char* value, unsigned int id, unsigned int answer = 0);

        unsigned int owned;
        unsigned int id;
        const char* key;
        const char* value;
        unsigned int answer;
    };

    EventMessenger();
    ~EventMessenger() override;

    unsigned int initialize(bool direction, IUnitComponentObserver* observer);
    // name: at most 24 characters, 23 kept.
    unsigned int setExecutor(const char* name, IEventExecutor* executor, unsigned int tag);
    IEventExecutor* getExecutor() const { return m_pExecutor; }
    const char* name() const { return m_Name; }
    // Queues one event (sent with id 0): 0 once written or queued;
    // 0x80000005 without a link or while an earlier event waits;
    // 0x80000002 for a key of 0 or more than 23 characters, a value of
    // more than 1023, or when no copy could be made.
    unsigned int send(unsigned int id, const char* key, const char* value);
    bool isPending() const { return m_pAction != nullptr; }
    unsigned int periodicHandle(unsigned int elapsedMs);

    unsigned int eventReset() override;
    unsigned int eventSend(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                           bool* more) override;
    unsigned int eventReceived(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                               const unsigned char* message, unsigned int length, unsigned char* flags) override;

private:
    typedef unsigned int (EventMessenger::*Action)(unsigned char*, unsigned int, unsigned int*, T_SENDOBJ&);

    unsigned int sendEvent(unsigned char* output, unsigned int capacity, unsigned int* outputLength, T_SENDOBJ& event);
    unsigned int sendEventAnswer(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                                 T_SENDOBJ& answer);
    unsigned int receiveEvent(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                              const unsigned char* message, unsigned int length);
    unsigned int receiveEventAnswer(unsigned char* output, unsigned int capacity, unsigned int* outputLength,
                                    const unsigned char* message, unsigned int length);

    IUnitComponentObserver* m_pObserver;
    IEventExecutor* m_pExecutor;
    char m_Name[24];
    unsigned int m_Tag;
    bool m_Direction;
    Action m_pAction;
    T_SENDOBJ m_Pending;
};

}  // namespace ComControl

#endif  // COMCTRL_EVENTMESSENGER_H

// The event trigger of every parameter field: wakes each subscriber's thread
// with user event 0 so that it walks its own facades.
#ifndef TAVRINCORE_MMSWAKEUPFUNCTION_H
#define TAVRINCORE_MMSWAKEUPFUNCTION_H

#include "MMS/Core/IEventFlagTrigger.h"

namespace TAVRIN {

class MMSWakeupFunction : public MMS::IEventFlagTrigger {
public:
    // The console GUI hub, woken through "GUIBridge".
    static const unsigned int kGuiSubscriber = 0x80000000u;

    static MMSWakeupFunction& getInstance();
    unsigned int trigger(unsigned char notifySelf, unsigned int taskId, MMS::T_TASK_LIST list) override;
};

}  // namespace TAVRIN

#endif

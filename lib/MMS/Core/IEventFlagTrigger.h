// Change trigger of a field: called after a change with the subscribers to wake.
#ifndef MMS_CORE_IEVENTFLAGTRIGGER_H
#define MMS_CORE_IEVENTFLAGTRIGGER_H

#include "MMS/Core/TaskItemList.h"

namespace MMS {

class IEventFlagTrigger {
public:
    // notifySelf: the call's notify-self flag; taskId: the writer; list: the
    // subscribers of the changed root. Runs on the writer's thread.
    virtual unsigned int trigger(unsigned char notifySelf, unsigned int taskId, T_TASK_LIST list) = 0;
    virtual ~IEventFlagTrigger() {}
};

}  // namespace MMS

#endif  // MMS_CORE_IEVENTFLAGTRIGGER_H

/*
 * Drains a list of subscribers and sends user event 0 to the thread behind each one that can be
 * found.
 */
#include "TavrinCore/MMSWakeupFunction.h"

#include "MMS/Core/TaskItemList.h"
#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"

namespace TAVRIN {

MMSWakeupFunction& MMSWakeupFunction::getInstance()
{
    static MMSWakeupFunction instance;
    return instance;
}

unsigned int MMSWakeupFunction::trigger(unsigned char, unsigned int, MMS::T_TASK_LIST list)
{
    while (MMS::T_TASK_ITEM* item = MMS::getTaskItem(&list)) {
        // The GUI id is compared whole before masking, since its low 16 bits are 0 and would look
        // up task 0.
        TMS::AbstractThread* thread = item->taskId == kGuiSubscriber
                                          ? TMS::getThreadByName("GUIBridge")
                                          : TMS::getThreadByTaskId(static_cast<unsigned short>(item->taskId & 0xFFFFu));
        // A subscriber without a thread is skipped and the rest are still woken.
        if (thread != nullptr) {
            (void)thread->sendEvent(0);
        }
    }
    return 0;
}

}  // namespace TAVRIN

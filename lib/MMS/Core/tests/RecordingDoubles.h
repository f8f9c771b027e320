// A trigger and a lock object that record their calls, for the root, field
// and link tests.
#ifndef MMS_CORE_TESTS_RECORDINGDOUBLES_H
#define MMS_CORE_TESTS_RECORDINGDOUBLES_H

#include <string>
#include <utility>
#include <vector>

#include "MMS/Core/IEventFlagTrigger.h"
#include "MMS/Core/IMutex.h"
#include "MMS/Core/TaskItemList.h"

namespace mmstest {

// Keeps every call as a Call {notify-self flag, writer, woken tasks}; the
// suites name the flag after what they check.
template <typename Call>
class BasicRecordingTrigger : public MMS::IEventFlagTrigger {
public:
    unsigned int trigger(unsigned char notifySelf, unsigned int taskId, MMS::T_TASK_LIST list) override
    {
        std::vector<unsigned int> tasks;
        while (MMS::T_TASK_ITEM* item = MMS::getTaskItem(&list)) tasks.push_back(item->taskId);
        calls.push_back(Call{notifySelf, taskId, std::move(tasks)});
        return 0;
    }
    std::vector<Call> calls;
};

// Records "c", "s", "g" for locks and "C", "S", "G" for unlocks.
class RecordingMutex : public MMS::IMutex {
public:
    unsigned int getPrmLock() override { return note("g"); }
    unsigned int getPrmUnlock() override { return note("G"); }
    unsigned int getPrmTryLock() override { return note("?"); }
    unsigned int setPrmLock() override { return note("s"); }
    unsigned int setPrmUnlock() override { return note("S"); }
    unsigned int setPrmTryLock() override { return note("?"); }
    unsigned int ctrlLock() override { return note("c"); }
    unsigned int ctrlUnlock() override { return note("C"); }
    unsigned int ctrlTryLock() override { return note("?"); }
    std::string log;

private:
    unsigned int note(const char* what)
    {
        log += what;
        return 0;
    }
};

}  // namespace mmstest

#endif  // MMS_CORE_TESTS_RECORDINGDOUBLES_H

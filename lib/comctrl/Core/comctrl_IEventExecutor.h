// Runs an event received on the event channel; a result with the top bit
// set means the event was not executed.
#ifndef COMCTRL_CORE_IEVENTEXECUTOR_H
#define COMCTRL_CORE_IEVENTEXECUTOR_H

namespace ComControl {

class IEventExecutor {
public:
    virtual unsigned int execute(unsigned int tag, const char* key, const char* value) = 0;

protected:
    virtual ~IEventExecutor() {}
};

}  // namespace ComControl

#endif  // COMCTRL_CORE_IEVENTEXECUTOR_H

// The control task that drives the Dante module: it watches the alive lines
// and the library state, walks the module through its power-on sequence,
// registers the answer callback, polls running information, and hands module
// answers and model requests to the sequence manager. Beside it the
// communication task moves the UART bytes and gives the power-on start.
#ifndef BCA_CTRL_BCACTRLTASK_H
#define BCA_CTRL_BCACTRLTASK_H

#include "TavrinDante/Svc/IBCASvc.h"
#include "bca_ctrl/BcaCtrlTypes.h"

#include <cstdint>

namespace BCA_CTRL {

enum EBcaCtrlTaskState : uint32_t {
    BCA_TASK_NOT_ASSESSED = 0,
    BCA_TASK_NOT_READY = 1,
    BCA_TASK_LIBRARY_STOPPED = 2,
    BCA_TASK_REGISTER_CALLBACK = 3,
    BCA_TASK_POWER_ON_PENDING = 4,
    BCA_TASK_RUNNING = 5,
    BCA_TASK_SAFE_MODE = 6,
    BCA_TASK_DEAD = 7
};

class BCACtrlTask : public BCA::IBCASvc {
public:
    BCACtrlTask() = default;
    ~BCACtrlTask() override = default;

    uint32_t issueBCAEvent(uint32_t flags) override;
    uint32_t pushBCACmdMessage(const T_CMDMSG_BASE*) override { return 0; }
    uint32_t popBCACmdMessage(T_CMDMSG_BASE*) override { return 0; }

    uint32_t init(unsigned short taskId);
    uint32_t onBCACtrlWakeup();
    uint32_t BCACtrlCyclic();

private:
    unsigned short m_TaskId = 0;
    uint8_t m_Flag = 0;
    // The illegal exec mode the model was last told of (0: none).
    uint8_t m_ReportedIllegalMode = 0;
};

unsigned short getBcaCtrlTaskId();
// The task-wide state, for tests and diagnosis.
uint32_t getBcaCtrlTaskState();
// Back to program start (task state, counters, work record).
void resetBcaCtrlTaskData();

}  // namespace BCA_CTRL

extern "C" {
void BcaCtrlTaskMain(void* argument);
void bcacom_taskMain(void* argument);
}

#endif  // BCA_CTRL_BCACTRLTASK_H

// The control layer back to program start between tests: the registry, the
// state cache, the manager's queues, the task data and the tables' toggles.
#ifndef BCA_CTRL_TESTS_LAYERRESET_H
#define BCA_CTRL_TESTS_LAYERRESET_H

#include "TavrinDante/Svc/tests/RecordingBCASvc.h"
#include "TavrinDante/slot_err.h"
#include "bca_ctrl/BcaApi.h"
#include "bca_ctrl/BcaCtrlTask.h"
#include "bca_ctrl/BcaLocalInfo.h"
#include "bca_ctrl/BcaSeqNetSwController.h"
#include "bca_ctrl/BcaSequenceManager.h"

namespace bcactrltest {

inline void resetControlLayer()
{
    bcatest::clearRegistry();
    BCA_CTRL::GetInsBcaLocalInfo()->resetAll();
    BCA_CTRL::GetInsBcaSeqManager()->resetForTest();
    BCA_CTRL::resetBcaCtrlTaskData();
    BCA_CTRL::CBCA_API::resetToggles();
    BCA_CTRL::CBcaSeqNetSwController::clearStoredAddress();
    (void)errInitialize();
}

}  // namespace bcactrltest

#endif  // BCA_CTRL_TESTS_LAYERRESET_H

// The module library ready to take requests without a link: initialised,
// running, the module's alive line seen. Requests stay in its table; no
// answer comes.
#ifndef BCA_CTRL_TESTS_ACCEPTINGLIBRARY_H
#define BCA_CTRL_TESTS_ACCEPTINGLIBRARY_H

#include "LayerReset.h"
#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/Svc/tests/RecordingBCASvc.h"
#include "TavrinDante/slot_err.h"
#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"
#include "bca/bca_data.h"
#include "bca/bca_main.h"
#include "bca/bca_proc.h"
#include "bca_ctrl/BcaApi.h"
#include "bca_ctrl/BcaCtrlTask.h"
#include "bca_ctrl/BcaLocalInfo.h"
#include "bca_ctrl/BcaSeqNetSwController.h"
#include "bca_ctrl/BcaSequenceManager.h"
#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace bcactrltest {

class AcceptingLibraryTest : public testing::Test {
protected:
    static constexpr uint16_t kLibraryTask = 0x7301;
    static constexpr uint16_t kControlTask = 0x7302;
    static constexpr uint16_t kModelTask = 0x7303;

    static void SetUpTestSuite() { (void)oswrap_init(); }


    void SetUp() override
    {
        resetControlLayer();
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, kControlTask, control));
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, kModelTask, model));
        ASSERT_EQ(0u, bca_cmdQueueRegister(kLibraryTask));
        (void)bca_dataInit();
        (void)bca_apiInit(0xFFFF, kLibraryTask);
        bca_mainSetBCAstate(BCA_STATE_RUNNING);
        setAlive(true);
    }

    void TearDown() override
    {
        setAlive(false);
        (void)bca_dataInit();
        (void)bca_cmdQueueUnregister();
        bca_mainSetBCAstate(BCA_STATE_INITIAL);
        resetControlLayer();
    }

    static void setAlive(bool alive)
    {
        TAVRIN::SlotGpioAccessor* gpio = TAVRIN::SlotGpioAccessor::getInstance();
        (void)gpio->init();
        for (int i = 0; alive && i < 3; ++i) {
            (void)gpio->refleshBcaGpiAlive();
        }
        (void)bca_mainUpdateDACAlive();
    }

    static T_DANTE_UPDATE_INFO work()
    {
        T_DANTE_UPDATE_INFO w;
        std::memset(&w, 0, sizeof(w));
        return w;
    }
    static int drainUpdates()
    {
        int n = 0;
        T_DANTE_UPDATE_INFO info;
        while (BCA_CTRL::GetDanteUpdateMsgInfo(&info) == 0) {
            ++n;
        }
        return n;
    }

    bcatest::RecordingBCASvc control;
    bcatest::RecordingBCASvc model;
};

}  // namespace bcactrltest

#endif  // BCA_CTRL_TESTS_ACCEPTINGLIBRARY_H

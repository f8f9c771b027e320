#include "bca_ctrl/BcaSequenceManager.h"

#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/Svc/tests/RecordingBCASvc.h"
#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

namespace {

using EventSvc = bcatest::RecordingBCASvc;

class BcaSequenceManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        clear();
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, 61, control));
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, 62, model));
        drain();
    }
    void TearDown() override
    {
        drain();
        clear();
    }
    static void clear() { bcatest::clearRegistry(); }
    static int drain()
    {
        int n = 0;
        T_DANTE_UPDATE_INFO info;
        while (BCA_CTRL::GetDanteUpdateMsgInfo(&info) == 0) {
            ++n;
        }
        return n;
    }
    static T_DANTE_UPDATE_INFO record(uint16_t kind, uint16_t machine)
    {
        T_DANTE_UPDATE_INFO info;
        std::memset(&info, 0, sizeof(info));
        info.kind = kind;
        info.param.machine.machine_id = machine;
        return info;
    }
    EventSvc control, model;
};

TEST_F(BcaSequenceManagerTest, QueuedRecordsWakeTheModelAndArriveWhole)
{
    BCA_CTRL::CBcaSequenceManager* manager = BCA_CTRL::GetInsBcaSeqManager();
    T_DANTE_UPDATE_INFO list = record(0x218, 0);
    list.param.dev_list.count = 128;
    list.param.dev_list.entry[127].machine_id = 0x1080;
    ASSERT_EQ(0u, manager->SendDanteUpdateMessage(&list));
    EXPECT_EQ(1, model.events.load());
    EXPECT_EQ(BCA_CTRL::kBcaEventDanteUpdate, model.lastEvent.load());
    T_DANTE_UPDATE_INFO out;
    ASSERT_EQ(0u, BCA_CTRL::GetDanteUpdateMsgInfo(&out));
    EXPECT_EQ(0x218, out.kind);
    EXPECT_EQ(128, out.param.dev_list.count);
    EXPECT_EQ(0x1080, out.param.dev_list.entry[127].machine_id);
    EXPECT_EQ(0x80000000u, BCA_CTRL::GetDanteUpdateMsgInfo(&out));
    EXPECT_EQ(0x80000000u, BCA_CTRL::GetDanteUpdateMsgInfo(nullptr));
    EXPECT_EQ(0x80000000u, manager->SendDanteUpdateMessage(nullptr));
}

TEST_F(BcaSequenceManagerTest, The513thUnreadRecordIsDropped)
{
    BCA_CTRL::CBcaSequenceManager* manager = BCA_CTRL::GetInsBcaSeqManager();
    for (uint16_t i = 0; i < 512; ++i) {
        const T_DANTE_UPDATE_INFO r = record(2001, i);
        ASSERT_EQ(0u, manager->SendDanteUpdateMessage(&r));
    }
    const T_DANTE_UPDATE_INFO dropped = record(2009, 999);
    EXPECT_EQ(0u, manager->SendDanteUpdateMessage(&dropped));
    EXPECT_EQ(512, model.events.load()) << "the dropped record wakes nobody";
    T_DANTE_UPDATE_INFO out;
    ASSERT_EQ(0u, BCA_CTRL::GetDanteUpdateMsgInfo(&out));
    EXPECT_EQ(0, out.param.machine.machine_id);
    EXPECT_EQ(511, drain());
}

TEST_F(BcaSequenceManagerTest, WithoutTheControlTaskNothingIsQueued)
{
    ASSERT_EQ(0u, BCA::BCASvcCollection::discardSvcThread(BCA::BCA_SVC_CTRL));
    const T_DANTE_UPDATE_INFO r = record(2001, 0);
    (void)zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, BCA_CTRL::GetInsBcaSeqManager()->SendDanteUpdateMessage(&r)); });
    // Without the model's service the record is queued all the same.
    ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, 61, control));
    ASSERT_EQ(0u, BCA::BCASvcCollection::discardSvcThread(BCA::BCA_SVC_SLOT));
    (void)zqtest::captureLog([&] { EXPECT_EQ(0u, BCA_CTRL::GetInsBcaSeqManager()->SendDanteUpdateMessage(&r)); });
    EXPECT_EQ(1, drain());
}

}  // namespace

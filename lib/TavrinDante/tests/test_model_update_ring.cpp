/*
 * Exercises the ring that carries model update requests to the control task, and the ring template
 * on its own. Queueing a request stores a copy and raises an event on the service registered for
 * control; fetching hands the requests out in order of arrival. Both calls need the slot service
 * in the registry, and the fetch also needs it under the expected thread id. The request ring
 * outlives each fixture, so tests drain it before and after themselves while the services are
 * registered.
 */
#include "TavrinDante/ModelUpdateInfo.h"
#include "TavrinDante/OwnerRing.h"
#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/Svc/tests/RecordingBCASvc.h"

#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using DANTE_CTRL::GetModelUpdateMsgInfo;
using DANTE_CTRL::QueueModelUpdateMessage;
using DANTE_CTRL::T_MODEL_UPDATE_INFO;

namespace {

using EventSvc = bcatest::RecordingBCASvc;

// The fetch works with the slot service under this id; the same service registered under 42 gets
// nothing.
constexpr uint16_t kSlotThread = 41;
constexpr uint16_t kControlThread = 42;

class ModelUpdateRingTest : public testing::Test {
protected:
    void SetUp() override
    {
        clearRegistry();
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, kSlotThread, slot));
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, kControlThread, control));
        // Draining has to follow the registration, because without the slot service the fetch
        // fails at once and old records would stay.
        drain();
    }
    void TearDown() override
    {
        // The ring is emptied while the slot service is still registered; after the registry is
        // cleared, leftovers could not be fetched and would reach the next test.
        drain();
        clearRegistry();
    }
    static void clearRegistry() { bcatest::clearRegistry(); }
    static int drain()
    {
        T_MODEL_UPDATE_INFO info;
        int count = 0;
        // Any nonzero result ends the loop, so an empty ring and an unregistered slot service look
        // alike here.
        while (GetModelUpdateMsgInfo(&info) == 0) {
            ++count;
        }
        return count;
    }
    static T_MODEL_UPDATE_INFO request(uint32_t kind, uint16_t machine)
    {
        // Zeroed first, so the payload bytes beside the machine number have a known value.
        T_MODEL_UPDATE_INFO info{};
        info.kind = kind;
        info.param.machine.machine = machine;
        return info;
    }

    EventSvc slot, control;
};

TEST_F(ModelUpdateRingTest, RequestsArriveInOrderAndWakeTheControlTask)
{
    for (uint16_t i = 0; i < 3; ++i) {
        const T_MODEL_UPDATE_INFO info = request(DANTE_CTRL::MODEL_UPDATE_GET_FS, i);
        ASSERT_EQ(0u, QueueModelUpdateMessage(&info));
    }
    // Three requests raise three events: the control task is woken once per record, not once per
    // batch.
    EXPECT_EQ(3, control.events.load());
    EXPECT_EQ(DANTE_CTRL::kBcaEventModelUpdate, control.lastEvent.load());
    for (uint16_t i = 0; i < 3; ++i) {
        T_MODEL_UPDATE_INFO out{};
        ASSERT_EQ(0u, GetModelUpdateMsgInfo(&out));
        EXPECT_EQ(DANTE_CTRL::MODEL_UPDATE_GET_FS, out.kind);
        EXPECT_EQ(i, out.param.machine.machine);
    }
    T_MODEL_UPDATE_INFO out{};
    EXPECT_EQ(0x80000000u, GetModelUpdateMsgInfo(&out)) << "empty";
}

TEST_F(ModelUpdateRingTest, The513thRequestFindsTheRingFullAndIsRefused)
{
    // Fills the ring to its last place; all 512 places are usable, none is kept free to tell full
    // from empty.
    for (uint32_t i = 0; i < DANTE_CTRL::kModelUpdateRingSize; ++i) {
        const T_MODEL_UPDATE_INFO info = request(DANTE_CTRL::MODEL_UPDATE_IDENTIFY, uint16_t(i));
        ASSERT_EQ(0u, QueueModelUpdateMessage(&info)) << i;
    }
    // 9999 lies outside the queued numbers 0 to 511, so it could not pass for one of them in the
    // readback.
    const T_MODEL_UPDATE_INFO last = request(DANTE_CTRL::MODEL_UPDATE_IDENTIFY, 9999);
    const std::string log = zqtest::captureLog([&last] { EXPECT_EQ(0x80000008u, QueueModelUpdateMessage(&last)); });
    EXPECT_NE(std::string::npos, log.find("[ERROR] SendModelUpdateMessage QUEUE FULL!!\n"));
    // The 512 queued requests are intact and the refused one is not among them.
    T_MODEL_UPDATE_INFO out{};
    for (uint32_t i = 0; i < DANTE_CTRL::kModelUpdateRingSize; ++i) {
        ASSERT_EQ(0u, GetModelUpdateMsgInfo(&out));
        ASSERT_EQ(uint16_t(i), out.param.machine.machine);
    }
    EXPECT_EQ(0x80000000u, GetModelUpdateMsgInfo(&out));
    // Room again once the consumer has caught up.
    EXPECT_EQ(0u, QueueModelUpdateMessage(&last));
}

TEST(OwnerRing, ABatchThatRunsPastTheEndWrapsOrIsRefusedWhole)
{
    BCA::OwnerRing<int, 4> ring;
    const int batch[3] = {7, 8, 9};
    int out = 0;
    // Each pair of push and pop moves both indices on by one and leaves the ring empty, so after
    // three rounds they stand at slot 3 of 0 to 3.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(0u, ring.push(i, 1));
        ASSERT_EQ(0u, ring.pop(out, 1));
    }
    // The write index is on the last slot: the batch takes it and the first two.
    ASSERT_EQ(0u, ring.pushAll(batch, 3, 1));
    // Three of four places are taken, so a batch of two must fail as a whole. Had its first item
    // been stored, the 10 pushed next would find no room.
    EXPECT_EQ(BCA::kRingFull, ring.pushAll(batch, 2, 1)) << "room for one";
    EXPECT_EQ(BCA::kRingFull, ring.pushAll(batch, 5, 1)) << "more than the ring holds";
    ASSERT_EQ(0u, ring.push(10, 1));
    for (int expected : {7, 8, 9, 10}) {
        ASSERT_EQ(0u, ring.pop(out, 1));
        EXPECT_EQ(expected, out);
    }
    EXPECT_EQ(BCA::kRingEmpty, ring.pop(out, 1));
}

TEST_F(ModelUpdateRingTest, WithoutTheSlotServiceNothingIsQueuedOrFetched)
{
    const T_MODEL_UPDATE_INFO info = request(DANTE_CTRL::MODEL_UPDATE_REFRESH, 0);
    // This record stays in the ring while the service is away and is the one fetched at the end,
    // once the service is back.
    ASSERT_EQ(0u, QueueModelUpdateMessage(&info));
    ASSERT_EQ(0u, BCA::BCASvcCollection::discardSvcThread(BCA::BCA_SVC_SLOT));
    T_MODEL_UPDATE_INFO out{};
    (void)zqtest::captureLog([&] {
        EXPECT_EQ(0x80000000u, QueueModelUpdateMessage(&info));
        EXPECT_EQ(0x80000000u, GetModelUpdateMsgInfo(&out));
    });
    // A slot owned by another thread id is not handed out either.
    ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, kSlotThread + 1, slot));
    EXPECT_EQ(0x80000000u, GetModelUpdateMsgInfo(&out));
    ASSERT_EQ(0u, BCA::BCASvcCollection::discardSvcThread(BCA::BCA_SVC_SLOT));
    ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, kSlotThread, slot));
    // The earlier fetches failed without consuming anything, so the record is still there when the
    // id is right again.
    EXPECT_EQ(0u, GetModelUpdateMsgInfo(&out));

    const std::string log = zqtest::captureLog([] {
        EXPECT_EQ(0x80000000u, QueueModelUpdateMessage(nullptr));
        EXPECT_EQ(0x80000000u, GetModelUpdateMsgInfo(nullptr));
    });
    EXPECT_NE(std::string::npos, log.find("DANTE_MGR_SEND_MODEL_UPDATE : INVALID ARGUMENT ITEM ( pInfo = NULL )"));
    EXPECT_NE(std::string::npos, log.find("DANTE_MGR_SET_MODEL_UPDATE : INVALID ARGUMENT ITEM ( pInfo = NULL )"));
}

TEST_F(ModelUpdateRingTest, ProducerAndConsumerThreadsHandOverEveryRecordWhole)
{
    // 20000 records through 512 places make the ring wrap 39 times.
    constexpr uint32_t kCount = 20000;
    std::atomic<bool> done{false};
    std::vector<uint32_t> seen;
    seen.reserve(kCount);
    std::thread consumer([&] {
        T_MODEL_UPDATE_INFO out{};
        // The loop ends on the number of records received, not on the done flag, so records still
        // queued when the producer stops are read too.
        while (seen.size() < kCount) {
            if (GetModelUpdateMsgInfo(&out) == 0) {
                // Every byte of the payload carries the sequence number's low byte.
                const uint8_t mark = out.param.raw[39];
                // A copy that mixed two neighbouring records would hold two different marks, since
                // their sequence numbers differ in the low byte.
                for (uint8_t byte : out.param.raw) {
                    ASSERT_EQ(mark, byte);
                }
                seen.push_back(out.kind);
            } else if (done.load()) {
                std::this_thread::yield();
            }
        }
    });
    // A full ring is refused and logged; the producer tries again.
    (void)zqtest::captureLog([&] {
    for (uint32_t i = 0; i < kCount;) {
        T_MODEL_UPDATE_INFO info{};
        // The kind holds the full sequence number, the payload its low byte: record 300 has kind
        // 300 and bytes of 44.
        info.kind = i;
        std::memset(info.param.raw, int(i & 0xFF), sizeof(info.param.raw));
        const uint32_t result = QueueModelUpdateMessage(&info);
        if (result == 0) {
            // The number advances on success alone, so a refused record is built again and
            // retried, and the order has no gaps.
            ++i;
        } else {
            ASSERT_EQ(0x80000008u, result);
            std::this_thread::yield();
        }
    }
    });
    done = true;
    consumer.join();
    // The vector is written by the consumer without a lock; reading it here is sound because the
    // join has ended that thread.
    ASSERT_EQ(kCount, seen.size());
    for (uint32_t i = 0; i < kCount; ++i) {
        ASSERT_EQ(i, seen[i]);
    }
}

}  // namespace

// The model and a control task of the test's own on two threads, meeting
// only through the update queue and the request ring: the task answers the
// model's requests the way a module with one I/O rack on the network would.
#include "DanteTestSupport.h"

#include "zqtest/Wait.h"

#include <condition_variable>
#include <thread>

namespace {

using namespace dantetest;

// A service whose thread waits for its events.
class WakeSvc : public BCA::IBCASvc {
public:
    // The bits are merged under the lock, so an event raised while nobody waits stays in pending
    // until the next take(). Two events raised before one take() come back as a single OR of both,
    // which is why a receiver must empty its queue on a wake and not count wakes.
    uint32_t issueBCAEvent(uint32_t event) override
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            pending |= event;
        }
        wake.notify_all();
        return 0;
    }
    // Neither message call keeps anything: a pushed message is dropped, and a pop returns 0
    // without writing to the caller's record. Only events pass through this service.
    uint32_t pushBCACmdMessage(const T_CMDMSG_BASE*) override { return 0; }
    uint32_t popBCACmdMessage(T_CMDMSG_BASE*) override { return 0; }
    // The events raised since the last call; waits a little when none.
    uint32_t take()
    {
        std::unique_lock<std::mutex> hold(lock);
        // The predicate makes an event that was raised before the wait return at once. On a
        // timeout the result is 0, so a loop around take() gets to look at its stop flag about
        // every 5 ms even when nothing happens.
        wake.wait_for(hold, std::chrono::milliseconds(5), [this] { return pending != 0; });
        const uint32_t events = pending;
        // Reading and clearing happen under one hold of the lock; an event raised between the two
        // would otherwise be wiped out unseen.
        pending = 0;
        return events;
    }
    std::mutex lock;
    std::condition_variable wake;
    uint32_t pending = 0;
};

// In decimal this is 4097, the form in which the log shows it.
constexpr uint16_t kRack = 0x1001;

// Plays the control side on its own thread: it announces the module and a device list once, then
// answers requests until told to stop. Apart from the stop flag it shares no state with the
// model's thread directly.
class SimulatedControlTask {
public:
    explicit SimulatedControlTask(WakeSvc& self) : m_Self(self) {}

    // A failed ASSERT leaves only this function, so run() goes on after a record that could not be
    // queued and the thread still ends by its stop flag.
    void send(const T_DANTE_UPDATE_INFO& record) { ASSERT_EQ(0u, BCA_CTRL::GetInsBcaSeqManager()->SendDanteUpdateMessage(&record)); }

    void run(std::atomic<bool>& stop)
    {
        T_DANTE_UPDATE_INFO start = blank(2001);
        send(start);
        T_DANTE_UPDATE_INFO list = blank(0x218);
        // Machine 0 is the card itself and the second entry is the rack; both are listed with the
        // same status.
        list.param.dev_list.count = 2;
        list.param.dev_list.entry[0].machine_id = 0;
        list.param.dev_list.entry[0].status = 2;
        list.param.dev_list.entry[1].machine_id = kRack;
        list.param.dev_list.entry[1].status = 2;
        // Twelve characters are copied without the terminating null; blank() has already zeroed
        // the rest of the record.
        std::memcpy(list.param.dev_list.entry[1].label, "J001-Qvi2412", 12);
        send(list);
        while (!stop.load()) {
            (void)m_Self.take();
            T_MODEL_UPDATE_INFO request;
            // The ring is read until it reports nothing more, since one wake may stand for several
            // requests. It is also read after a timeout, so the loop does not depend on the event.
            while (GetModelUpdateMsgInfo(&request) == 0) {
                // Counted before the answer, so requests that get no reply are in the totals too.
                ++requests[request.kind];
                answer(request);
            }
        }
    }

    std::map<uint32_t, int> requests;  // read after the thread ended

private:
    static T_DANTE_UPDATE_INFO blank(uint16_t kind)
    {
        T_DANTE_UPDATE_INFO record;
        // Every field a caller does not set is then 0, among them the machine id, which stands for
        // the card.
        std::memset(&record, 0, sizeof(record));
        record.kind = kind;
        return record;
    }
    void answer(const T_MODEL_UPDATE_INFO& request)
    {
        // The id is read and written through the machine view of param whatever the kind is, so
        // the views used in the cases below must hold theirs in the same place.
        const uint16_t machine = request.param.machine.machine;
        T_DANTE_UPDATE_INFO reply = blank(0);
        reply.requestId = 7;
        reply.param.machine.machine_id = machine;
        switch (request.kind) {
        case MODEL_UPDATE_SET_MONITOR:
            // Switching the monitor off gets no reply; only a nonzero value is confirmed.
            if (request.param.value.value == 0) {
                return;
            }
            reply.kind = 0x213;
            reply.param.machine_yesno.value = 1;
            break;
        case MODEL_UPDATE_REFRESH:
            reply.kind = 0x221;
            reply.param.browsing_result.result = 1;
            break;
        case MODEL_UPDATE_GET_CAPABILITY:
            reply.kind = 0x207;
            reply.param.capability.capability = kCapabilityManufacturer;
            break;
        case MODEL_UPDATE_GET_MANUFACTURER:
            reply.kind = 0x208;
            std::memcpy(reply.param.manf.model_name, "Qvi2412-E", 9);
            reply.param.manf.version = bca_version_short_t{2, 10, 1};
            break;
        case MODEL_UPDATE_GET_DEVICE_INFO:
            reply.kind = 0x204;
            // The model's loop takes an input count of 24 as the sign that the rack has been
            // admitted.
            reply.param.device.rx_count = 24;
            reply.param.device.tx_count = 16;
            break;
        // Other kinds are counted but left unanswered, as from a device that keeps silent.
        default: return;
        }
        send(reply);
    }

    WakeSvc& m_Self;
};

// Puts a waking service in both slots of the registry, so that each side's events reach the thread
// that waits for them.
class DanteIntegrationTest : public DanteModelTest {
protected:
    void SetUp() override
    {
        DanteModelTest::SetUp();
        // Emptied first, so that the two services registered below are the ones in the registry.
        clearRegistry();
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, kSlotThread, slotWake));
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, kControlThread, controlWake));
    }
    // The registry is given these objects themselves, and as fixture members they outlive the
    // threads, which the test joins before it ends.
    WakeSvc slotWake, controlWake;
};

TEST_F(DanteIntegrationTest, ARackIsAdmittedThroughTheQueuesOfTwoTasks)
{
    std::atomic<bool> stop{false};
    std::atomic<bool> admitted{false};
    SimulatedControlTask task(controlWake);
    uint8_t inputs = 0;
    uint32_t version = 0;
    // The model's thread: drains on event 16 and runs its request and
    // detection passes as the card controller's cyclic work does. The log is
    // captured from before either thread starts.
    auto modelLoop = [&] {
        while (!stop.load()) {
            (void)slotWake.take();
            (void)model->RecvDanteUpdateMessage();
            (void)model->GetInsDanteConnectionController()->request_DanteDeviceControl(true);
            (void)model->GetInsDanteConnectionController()->check_ManageDanteDeviceDetect(true);
            CGlobalDanteInfo* rack = model->GetInsDanteInfoByMachineID(kRack);
            // The record has to exist and the device info has to be in. The version is taken at
            // the same moment, so the check on it also needs the manufacturer reply to have been
            // handled by then. The admitted flag lets this run once.
            if (rack != nullptr && rack->GetInputNum() == 24 && !admitted.load()) {
                inputs = rack->GetInputNum();
                version = rack->GetModelVersion();
                admitted = true;
            }
        }
    };
    const std::string log = zqtest::captureLog([&] {
        std::thread modelThread(modelLoop);
        std::thread controlThread([&] { task.run(stop); });
        // An EXPECT, not an ASSERT: after a timeout the code must still set stop and join, because
        // destroying a joinable std::thread ends the whole program.
        EXPECT_TRUE(zqtest::waitUntil([&] { return admitted.load(); }));
        stop = true;
        modelThread.join();
        controlThread.join();
    });

    EXPECT_EQ(24, inputs);
    EXPECT_EQ(CModelDanteConnectionController::makeUpdateVer(2, 10, 1), version);
    EXPECT_EQ(0, local().GetManageState()) << "the module-up event reached the model";
    EXPECT_GE(task.requests[MODEL_UPDATE_SET_MONITOR], 1);
    EXPECT_GE(task.requests[MODEL_UPDATE_GET_MANUFACTURER], 1);
    // The map's operator[] gives 0 for a kind that was never counted.
    EXPECT_EQ(0, task.requests[MODEL_UPDATE_GET_CH_LABEL_MULTI]) << "a rack is no speaker";
    EXPECT_NE(std::string::npos, log.find("get dante device info( Machine ID = 4097 )"));
}

TEST_F(DanteIntegrationTest, ControlTaskEventsReachTheModelInOrder)
{
    // Module start comes first and again just before the DAC error, so the error finds the module
    // running after the safe mode of 2008.
    const uint16_t events[] = {2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2001, 2009};
    std::thread task([&] {
        for (uint16_t event : events) {
            T_DANTE_UPDATE_INFO record;
            std::memset(&record, 0, sizeof(record));
            record.kind = event;
            ASSERT_EQ(0u, BCA_CTRL::GetInsBcaSeqManager()->SendDanteUpdateMessage(&record));
        }
    });
    // Joined before the model's thread starts, so all ten records are waiting and a single receive
    // call has to work through them in order.
    task.join();
    std::string log;
    std::thread modelThread([&] { log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, model->RecvDanteUpdateMessage()); }); });
    modelThread.join();
    // Each restart warned once, 2003 was ignored, the safe mode of 2008 was
    // cleared by nothing after it, and the DAC error came while running.
    const char* warned[] = {"WMID_DANTE_EXECMODE_VSOCK", "WMID_DANTE_EXECMODE_CONMON", "WMID_DANTE_EXECMODE_ROUTING",
                            "WMID_DANTE_EXECMODE_BROWSING", "WMID_DANTE_RESTARTED", "WMID_DANTE_DAC_ERROR"};
    for (const char* id : warned) {
        EXPECT_EQ(1, warnings.count(id)) << id;
    }
    // The six names above account for the whole total, so 2001, 2003 and 2008 raised no warning.
    EXPECT_EQ(6, warnings.total());
    EXPECT_TRUE(info().GetBK2SafeMode());
    EXPECT_EQ(CModelDanteInfo::BK2_RUNNING, info().GetBK2LocalState());
    EXPECT_TRUE(model->isRestartPending()) << "the second module start";
    const size_t vsock = log.find("(VSOCK)");
    const size_t safe = log.find("SafeMode");
    const size_t dac = log.find("Error(DAC)");
    // Found first, because npos is the largest size_t: a missing DAC line would otherwise pass the
    // order check below.
    ASSERT_NE(std::string::npos, vsock);
    ASSERT_NE(std::string::npos, safe);
    ASSERT_NE(std::string::npos, dac);
    EXPECT_LT(vsock, safe);
    EXPECT_LT(safe, dac);
}

}  // namespace

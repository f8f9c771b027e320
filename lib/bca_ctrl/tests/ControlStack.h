// The whole module host against the simulated module over a socket pair:
// the library task and its tick, a slot thread that samples the alive lines,
// the communication and control tasks started through the OS wrapper, and a
// test model on service type 2 that fetches the update records.
#ifndef BCA_CTRL_TESTS_CONTROLSTACK_H
#define BCA_CTRL_TESTS_CONTROLSTACK_H

#include "DanteModule.h"

#include "TavrinDante/ModelUpdateInfo.h"
#include "LayerReset.h"
#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/Svc/tests/RecordingBCASvc.h"
#include "TavrinDante/slot_err.h"
#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"
#include "bca/bca_data.h"
#include "bca/bca_error.h"
#include "bca/bca_host.h"
#include "bca/bca_main.h"
#include "bca/bca_proc.h"
#include "bca/bca_vcom.h"
#include "bca_ctrl/BcaCtrlTask.h"
#include "bca_ctrl/BcaLocalInfo.h"
#include "bca_ctrl/BcaSequenceManager.h"
#include "oswrap/oswrap.h"
#include "platform/SlotUartLink.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace bcactrltest {

// The Dante model's side: woken by event 16, it fetches every update record.
class TestModel : public BCA::IBCASvc {
public:
    TestModel()
    {
        m_Thread = std::thread([this] { run(); });
    }
    ~TestModel() override
    {
        {
            std::lock_guard<std::mutex> hold(m_Lock);
            m_Stop = true;
        }
        m_Wake.notify_all();
        m_Thread.join();
    }
    uint32_t issueBCAEvent(uint32_t event) override
    {
        if (event == BCA_CTRL::kBcaEventDanteUpdate) {
            std::lock_guard<std::mutex> hold(m_Lock);
            m_Pending = true;
            m_Wake.notify_all();
        }
        return 0;
    }
    uint32_t pushBCACmdMessage(const T_CMDMSG_BASE*) override { return 0; }
    uint32_t popBCACmdMessage(T_CMDMSG_BASE*) override { return 0; }

    std::vector<T_DANTE_UPDATE_INFO> records()
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        return m_Records;
    }
    std::vector<uint16_t> kinds()
    {
        std::vector<uint16_t> out;
        for (const auto& r : records()) {
            out.push_back(r.kind);
        }
        return out;
    }
    size_t countOf(uint16_t kind)
    {
        size_t n = 0;
        for (const auto& r : records()) {
            n += r.kind == kind ? 1 : 0;
        }
        return n;
    }
    bool has(uint16_t kind) { return countOf(kind) > 0; }
    void clear()
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        m_Records.clear();
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> hold(m_Lock);
        while (!m_Stop) {
            m_Wake.wait_for(hold, std::chrono::milliseconds(20), [this] { return m_Pending || m_Stop; });
            m_Pending = false;
            hold.unlock();
            static T_DANTE_UPDATE_INFO record;  // this thread only
            std::vector<T_DANTE_UPDATE_INFO> got;
            while (BCA_CTRL::GetDanteUpdateMsgInfo(&record) == 0) {
                got.push_back(record);
            }
            hold.lock();
            m_Records.insert(m_Records.end(), got.begin(), got.end());
        }
    }

    std::mutex m_Lock;
    std::condition_variable m_Wake;
    bool m_Pending = false;
    bool m_Stop = false;
    std::vector<T_DANTE_UPDATE_INFO> m_Records;
    std::thread m_Thread;
};

// The OS wrapper's clock for the stack: it runs in real time until a test
// holds it, and from then on moves only when the test steps it. While held
// it counts the reads of one task, whose passes each read the clock.
class StackClock {
public:
    void install()
    {
        s_Held.store(false);
        s_Task.store(0);
        s_TaskReads.store(0);
        (void)oswrap_SetTimeCallback(&StackClock::read, nullptr);
    }
    void remove() { (void)oswrap_SetTimeCallback(nullptr, nullptr); }
    void hold()
    {
        s_Now.store(realMs());
        s_Held.store(true);
    }
    void advance(unsigned int ms) { s_Now.fetch_add(ms); }
    void countReadsOf(unsigned short task)
    {
        s_TaskReads.store(0);
        s_Task.store(task);
    }
    unsigned int taskReads() const { return s_TaskReads.load(); }

private:
    static unsigned int realMs()
    {
        struct timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<unsigned int>(static_cast<unsigned long long>(ts.tv_sec) * 1000ull +
                                         static_cast<unsigned long long>(ts.tv_nsec / 1000000));
    }
    static unsigned int read(void*)
    {
        if (!s_Held.load()) {
            return realMs();
        }
        unsigned short self = 0;
        if (s_Task.load() != 0 && oswrap_GetTskId(&self) == OSWRAP_E_OK && self == s_Task.load()) {
            s_TaskReads.fetch_add(1);
        }
        return s_Now.load();
    }
    // Threads of the stack may read while the callback is taken away.
    static inline std::atomic<bool> s_Held{false};
    static inline std::atomic<unsigned int> s_Now{0};
    static inline std::atomic<unsigned short> s_Task{0};
    static inline std::atomic<unsigned int> s_TaskReads{0};
};

class ControlStackTest : public testing::Test {
protected:
    static constexpr uint16_t kLibraryTask = 0x7201;
    static constexpr uint16_t kModelTask = 0x7203;

    static void SetUpTestSuite() { (void)oswrap_init(); }


    void SetUp() override
    {
        clock.install();
        resetControlLayer();
        (void)TAVRIN::SlotGpioAccessor::getInstance()->init();
        int ends[2] = {-1, -1};
        ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends));
        m_HostFd = ends[0];
        m_Sim = std::make_unique<bcatest::BcaModuleSim>(ends[1]);
        m_Module = std::make_unique<DanteModule>(*m_Sim);
        m_Model = std::make_unique<TestModel>();
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, kModelTask, *m_Model));
        DANTE_CTRL::T_MODEL_UPDATE_INFO stale;
        while (DANTE_CTRL::GetModelUpdateMsgInfo(&stale) == 0) {
        }
        (void)platform_slotUartAttach(m_HostFd);
        ASSERT_EQ(0u, bca_cmdQueueRegister(kLibraryTask));
        (void)bca_errorInit();
        (void)bca_errorSetNeedReport(0);
        (void)bca_mainStartUp(0xFFFF, kLibraryTask);
        m_Running = true;
        m_Library = std::thread([this] { libraryTask(); });
        m_Tick = std::thread([this] { tickTask(); });
        m_Slot = std::thread([this] { slotTask(); });
    }

    void startTasks()
    {
        T_OSF_CTSK control{};
        control.task = &BcaCtrlTaskMain;
        control.name = "BcaCtrl";
        ASSERT_EQ(0, oswrap_AcreTsk(&m_ControlTask, &control));
        ASSERT_EQ(0, oswrap_StaTsk(m_ControlTask, nullptr));
        // Nothing in this system ends the start wait: the test does.
        ASSERT_TRUE(zqtest::waitUntil([] { return BCA_CTRL::getBcaCtrlTaskId() != 0; }));
        ASSERT_EQ(0, oswrap_VsetTfl(m_ControlTask, BCA_CTRL::FLGPTN_BCA_EVENT));
        T_OSF_CTSK comm{};
        comm.task = &bcacom_taskMain;
        comm.name = "BcaCom";
        ASSERT_EQ(0, oswrap_AcreTsk(&m_CommTask, &comm));
        ASSERT_EQ(0, oswrap_StaTsk(m_CommTask, nullptr));
    }

    void stopTasks()
    {
        for (unsigned short* id : {&m_CommTask, &m_ControlTask}) {
            if (*id != 0) {
                (void)oswrap_TerTsk(*id);
                (void)oswrap_DelTsk(*id);
                *id = 0;
            }
        }
    }

    void TearDown() override
    {
        stopTasks();
        m_Running = false;
        m_Library.join();
        m_Tick.join();
        m_Slot.join();
        (void)vcomTerm();
        (void)platform_slotUartDetach();
        ::close(m_HostFd);
        m_Module.reset();
        m_Sim.reset();
        (void)bca_cmdQueueUnregister();
        bca_procSetCallBack(nullptr);
        (void)bca_vcomSetVcomState(0);
        (void)bca_msgSetMboxIdSlaveVCOM(BCA_MBOX_NONE);
        (void)bca_msgSetMboxIdSlaveBCA(BCA_MBOX_NONE);
        (void)bca_dataInit();
        bca_mainSetBCAstate(BCA_STATE_INITIAL);
        bcatest::clearRegistry();
        m_Model.reset();
        (void)TAVRIN::SlotGpioAccessor::getInstance()->init();
        resetControlLayer();
        clock.remove();
    }

    void libraryTask()
    {
        while (m_Running) {
            if (bca_cmdQueueCount() == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            bca_msg_t message{};
            (void)bca_mainMessage(&message);
        }
    }
    // The library's tick, as the host's own: as many ticks as the clock
    // moved, so that a held clock times nothing out.
    void tickTask()
    {
        unsigned int last = 0;
        (void)oswrap_Get1msCount(&last);
        while (m_Running) {
            unsigned int now = 0;
            (void)oswrap_Get1msCount(&now);
            while (now - last >= BCA_TICK_MS && m_Running) {
                if (bca_msgSendCtrToBCA(BCA_MSG_TIMER, 0) != BCA_OK) {
                    break;  // the queue is full: the tick comes again
                }
                last += BCA_TICK_MS;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // The slot thread's share: the alive lines are sampled on its period.
    void slotTask()
    {
        while (m_Running) {
            (void)bca_gpioUpdateDACAlive();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    static uint32_t state() { return BCA_CTRL::getBcaCtrlTaskState(); }
    static BCA_CTRL::CBcaLocalInfo* local() { return BCA_CTRL::GetInsBcaLocalInfo(); }

    // The model asks for something.
    static void ask(const DANTE_CTRL::T_MODEL_UPDATE_INFO& request)
    {
        ASSERT_EQ(0u, DANTE_CTRL::QueueModelUpdateMessage(&request));
    }
    static DANTE_CTRL::T_MODEL_UPDATE_INFO modelRequest(uint32_t kind)
    {
        DANTE_CTRL::T_MODEL_UPDATE_INFO r;
        std::memset(&r, 0, sizeof(r));
        r.kind = kind;
        return r;
    }

    // Up to running with its power-on information read.
    void bringUp()
    {
        startTasks();
        awaitPowerOn();
    }
    // The tasks started on a held clock, which times nothing out: a module
    // that answers late on a busy machine is not sent a request again by
    // the library. The clock moves only until the library sees the module
    // alive, which it polls on its tick; nothing is asked of the module
    // before.
    void startOnAHeldClock()
    {
        clock.hold();
        startTasks();
        ASSERT_TRUE(zqtest::waitUntil([&] {
            clock.advance(BCA_TICK_MS);
            return bca_mainGetDACAlive() == 1;
        }));
    }
    void awaitPowerOn()
    {
        ASSERT_TRUE(zqtest::waitUntil([] { return state() == BCA_CTRL::BCA_TASK_RUNNING; }))
            << "state " << state();
        ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(0x236); }))
            << "the last power-on row reads the MAC address";
    }

    StackClock clock;
    int m_HostFd = -1;
    std::unique_ptr<bcatest::BcaModuleSim> m_Sim;
    std::unique_ptr<DanteModule> m_Module;
    std::unique_ptr<TestModel> m_Model;
    std::atomic<bool> m_Running{false};
    std::thread m_Library;
    std::thread m_Tick;
    std::thread m_Slot;
    unsigned short m_ControlTask = 0;
    unsigned short m_CommTask = 0;
};

}  // namespace bcactrltest

#endif  // BCA_CTRL_TESTS_CONTROLSTACK_H

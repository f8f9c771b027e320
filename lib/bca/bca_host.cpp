#include "bca/bca_host.h"

#include "bca/bca_main.h"
#include "bca/bca_proc.h"
#include "bca/bca_vcom.h"
#include "TavrinDante/bca_plf.h"
#include "oswrap/oswrap.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace {

constexpr uint32_t kHostRefused = 0x80000000u;

struct Host {
    std::mutex guard;
    bool running = false;
    std::atomic<bool> stop{false};
    std::thread library;
    std::thread comm;
    std::thread tick;
};

Host& theHost()
{
    static Host h;
    return h;
}

void libraryTask()
{
    while (!theHost().stop.load(std::memory_order_acquire)) {
        if (bca_cmdQueueCount() == 0) {
            (void)svcWaiTsk(1);
            continue;
        }
        bca_msg_t message{};
        (void)bca_mainMessage(&message);
    }
}

void commTask()
{
    while (!theHost().stop.load(std::memory_order_acquire)) {
        if (bca_mainGetBCAstate() != BCA_STATE_INITIAL && bca_vcomPacketRxProcess() == 0) {
            (void)bca_vcomPacketTxProcess();
        }
        (void)svcWaiTsk(BCA_COMM_CYCLE_MS);
    }
}

// Counts the 1 ms clock in whole ticks from the host's start; a clock
// stepped by a test gives as many ticks as it moved.
void tickTask(unsigned int last)
{
    while (!theHost().stop.load(std::memory_order_acquire)) {
        unsigned int now = 0;
        (void)oswrap_Get1msCount(&now);
        while (now - last >= BCA_TICK_MS && !theHost().stop.load(std::memory_order_acquire)) {
            if (bca_msgSendCtrToBCA(BCA_MSG_TIMER, 0) != BCA_OK) {
                break;  // the queue is full: the tick comes again
            }
            last += BCA_TICK_MS;
        }
        (void)svcWaiTsk(1);
    }
}

}  // namespace

extern "C" {

uint32_t bca_hostStart(uint16_t libraryTaskId, uint16_t vcomTaskId)
{
    Host& h = theHost();
    std::lock_guard<std::mutex> hold(h.guard);
    if (h.running || bca_cmdQueueRegister(libraryTaskId) != 0) {
        return kHostRefused;
    }
    (void)bca_mainStartUp(0xFFFF, libraryTaskId);
    (void)bca_vcomInit(0xFFFF, vcomTaskId);
    h.stop.store(false, std::memory_order_release);
    h.library = std::thread(libraryTask);
    h.comm = std::thread(commTask);
    // Read here, not when the thread first runs: time that passes before a
    // busy machine schedules it still counts.
    unsigned int started = 0;
    (void)oswrap_Get1msCount(&started);
    h.tick = std::thread(tickTask, started);
    h.running = true;
    return 0;
}

uint32_t bca_hostStop(void)
{
    Host& h = theHost();
    std::lock_guard<std::mutex> hold(h.guard);
    if (!h.running) {
        return 0;
    }
    h.stop.store(true, std::memory_order_release);
    h.tick.join();
    h.comm.join();
    h.library.join();
    (void)vcomTerm();
    (void)bca_cmdQueueUnregister();
    (void)bca_msgSetMboxIdSlaveVCOM(BCA_MBOX_NONE);
    (void)bca_msgSetMboxIdSlaveBCA(BCA_MBOX_NONE);
    (void)bca_vcomSetVcomState(0);
    bca_procSetCallBack(nullptr);
    bca_mainSetBCAstate(BCA_STATE_INITIAL);
    h.running = false;
    return 0;
}

}  // extern "C"

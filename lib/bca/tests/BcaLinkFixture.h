// The library's link with its tasks over a socket pair, the module
// simulator at the far end: a communication task that moves bytes and a
// library task that pops the mailbox, as a host runs them.
#ifndef BCA_TESTS_BCALINKFIXTURE_H
#define BCA_TESTS_BCALINKFIXTURE_H

#include "BcaModuleSim.h"

#include "bca/bca_data.h"
#include "bca/bca_error.h"
#include "bca/bca_proc.h"
#include "bca/bca_frame.h"
#include "bca/bca_main.h"
#include "bca/bca_vcom.h"
#include "oswrap/oswrap.h"
#include "platform/SlotUartLink.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace bcatest {

struct MonitorNotice {
    uint8_t direction;
    uint8_t error;
    uint16_t argument;
    std::vector<uint8_t> bytes;
};

class BcaLinkTest : public testing::Test {
protected:
    static constexpr uint16_t kLibraryTask = 0x7101;
    static constexpr uint16_t kVcomTask = 0x7102;
    static constexpr uint16_t kCtrlMailbox = 0x7103;

    static void SetUpTestSuite() { (void)oswrap_init(); }

    void SetUp() override
    {
        int ends[2] = {-1, -1};
        ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends));
        m_HostFd = ends[0];
        m_Sim = std::make_unique<BcaModuleSim>(ends[1]);
        ASSERT_EQ(0u, bca_cmdQueueRegister(kLibraryTask));
        s_Self = this;
        bca_procSetCallBack(&BcaLinkTest::onCallback);
        (void)bca_dataInit();
        (void)bca_apiInit(0xFFFF, kCtrlMailbox);
        (void)bca_errorInit();
        (void)bca_errorSetNeedReport(0);
        (void)bca_vcomSetUARTMonitor(1);
        bca_mainSetBCAstate(BCA_STATE_RUNNING);
        (void)platform_slotUartAttach(m_HostFd);
        ASSERT_EQ(0, bca_vcomInit(0xFFFF, kVcomTask));
        m_Running = true;
        m_Comm = std::thread([this] { commTask(); });
        m_Library = std::thread([this] { libraryTask(); });
    }

    void TearDown() override
    {
        m_Running = false;
        m_Comm.join();
        m_Library.join();
        (void)vcomTerm();
        (void)platform_slotUartDetach();
        ::close(m_HostFd);
        m_Sim.reset();
        (void)bca_cmdQueueUnregister();
        bca_procSetCallBack(nullptr);
        (void)bca_vcomSetUARTMonitor(0);
        (void)bca_vcomSetVcomState(0);
        (void)bca_msgSetMboxIdSlaveVCOM(BCA_MBOX_NONE);
        (void)bca_msgSetMboxIdSlaveBCA(BCA_MBOX_NONE);
        (void)bca_dataInit();
        bca_mainSetBCAstate(BCA_STATE_INITIAL);
        s_Self = nullptr;
        m_OnAnswer = nullptr;
    }

    // The communication task's cycle; the transmit step runs only after a
    // clean receive step.
    void commTask()
    {
        while (m_Running) {
            if (bca_vcomPacketRxProcess() == 0) {
                (void)bca_vcomPacketTxProcess();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void libraryTask()
    {
        while (m_Running) {
            bca_msg_t message{};
            if (m_LibraryPaused || bca_cmdQueueCount() == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            (void)bca_mainMessage(&message);
            ++m_Handled;
        }
    }

    static void onCallback(bca_result_t result, bca_api_param_t* record)
    {
        BcaLinkTest* self = s_Self;
        if (self == nullptr || record == nullptr) {
            return;
        }
        {
            std::lock_guard<std::mutex> hold(self->m_Lock);
            if (record->api_id == BCA_ANSWER_UART_MONITOR) {
                const bca_param_uart_monitor_t m = record->param.uart_monitor;
                self->m_Monitor.push_back(
                    {m.direction, m.error, m.argument, std::vector<uint8_t>(m.bytes, m.bytes + std::min<unsigned>(m.count, BCA_FRAME_MAX))});
                return;
            }
            self->m_Answers.push_back({result, *record});
        }
        // What the application does the moment it is told, on the library's task.
        if (self->m_OnAnswer) {
            self->m_OnAnswer(result, *record);
        }
    }

    // A library tick, delivered through the mailbox as the host does.
    void tick() { ASSERT_EQ(0, bca_msgSendVCOMToBCA(BCA_MSG_TIMER, 0)); }

    std::vector<MonitorNotice> monitor(uint8_t direction)
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        std::vector<MonitorNotice> out;
        for (const MonitorNotice& n : m_Monitor) {
            if (n.direction == direction) {
                out.push_back(n);
            }
        }
        return out;
    }

    static uint16_t counter(unsigned int index)
    {
        uint16_t counters[BCA_ERRCNT_NUM] = {};
        (void)bca_errorCountGet(counters);
        return counters[index];
    }

    // Received frames that the library's checks accepted: the monitor's raw
    // copies, checked again here.
    std::vector<SimFrame> goodFramesReceived()
    {
        std::vector<SimFrame> out;
        for (const MonitorNotice& n : monitor(0)) {
            if (n.error != 0 || n.bytes.size() > BCA_FRAME_MAX) {
                continue;
            }
            bca_uart_data_t f{};
            f.length = static_cast<uint16_t>(n.bytes.size());
            f.escaped = 1;
            std::copy(n.bytes.begin(), n.bytes.end(), f.bytes);
            if (bca_parseCheckUARTData(&f) == 0) {
                SimFrame s;
                s.category = f.bytes[1];
                s.command = f.bytes[2];
                s.index = f.bytes[4];
                s.status = f.bytes[5];
                s.payload.assign(f.bytes + 9, f.bytes + f.length - 2);
                out.push_back(s);
            }
        }
        return out;
    }

    // Sends a request frame from the library side.
    void hostSend(uint8_t category, uint8_t command, uint8_t index, const std::vector<uint8_t>& payload)
    {
        bca_uart_data_t f{};
        ASSERT_EQ(0, bca_parseBuildUARTData(&f, category, command, index, 0, 0, payload.data(),
                                            static_cast<uint16_t>(payload.size())));
        ASSERT_EQ(0, bca_vcomTxFrame(&f));
    }

    // What the API entry does once a request passed its checks: store it and
    // post it to the library task. Returns the request id.
    uint16_t issue(bca_api_param_t request)
    {
        uint16_t slot = 0;
        EXPECT_EQ(0, bca_dataCommSave(&request, 0, &slot));
        EXPECT_EQ(0, bca_msgSendCtrToBCA(BCA_MSG_API_CALL, slot));
        return request.request_id;
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(zqtest::waitUntil([] { return bca_cmdQueueCount() < BCA_CMD_QUEUE_SIZE / 2; }));
            tick();
        }
    }

    std::vector<std::pair<bca_result_t, bca_api_param_t>> answers()
    {
        std::lock_guard<std::mutex> hold(m_Lock);
        std::vector<std::pair<bca_result_t, bca_api_param_t>> out;
        for (const Answer& a : m_Answers) {
            out.push_back({a.result, a.record});
        }
        return out;
    }

    struct Answer {
        bca_result_t result;
        bca_api_param_t record;
    };

    static inline BcaLinkTest* s_Self = nullptr;
    int m_HostFd = -1;
    std::unique_ptr<BcaModuleSim> m_Sim;
    std::atomic<bool> m_Running{false};
    std::atomic<bool> m_LibraryPaused{false};
    std::atomic<unsigned int> m_Handled{0};
    std::thread m_Comm;
    std::thread m_Library;
    std::mutex m_Lock;
    std::vector<MonitorNotice> m_Monitor;
    std::vector<Answer> m_Answers;
    // Set before the tasks are given the work whose answers it sees.
    std::function<void(bca_result_t, const bca_api_param_t&)> m_OnAnswer;
};

}  // namespace bcatest

#endif  // BCA_TESTS_BCALINKFIXTURE_H

// The receive side on arbitrary bytes from the UART: the port ring, the
// 16 KB receive ring, the splitter into the four receive slots and the
// library task's handling of every frame it closes. Whatever arrives, the
// bytes are all taken in (the splitter never stalls while the library task
// frees its slots), and nothing is read or written outside the buffers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <sys/socket.h>

#include "bca/bca_data.h"
#include "bca/bca_error.h"
#include "bca/bca_main.h"
#include "bca/bca_proc.h"
#include "bca/bca_update.h"
#include "bca/bca_vcom.h"
#include "oswrap/oswrap.h"
#include "platform/SlotUartLink.h"

namespace {

constexpr uint16_t kLibraryTask = 0x7601;
constexpr uint16_t kVcomTask = 0x7602;

void handleMessages()
{
    while (bca_cmdQueueCount() > 0) {
        bca_msg_t message{};
        (void)bca_mainMessage(&message);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        (void)oswrap_init();
        int ends[2] = {-1, -1};
        // The far end stays silent: the bytes come from the input.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 ||
            platform_slotUartAttach(ends[0]) != 0 || bca_cmdQueueRegister(kLibraryTask) != 0) {
            std::abort();
        }
        (void)bca_apiInit(0xFFFF, 0x7603);
        (void)bca_errorInit();
        (void)bca_errorSetNeedReport(0);
        bca_mainSetBCAstate(BCA_STATE_RUNNING);
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 4 * BCA_VCOM_RING_SIZE) {
        return 0;
    }
    (void)bca_dataInit();
    (void)bca_updateInit();
    (void)bca_vcomSetUARTMonitor(data[0] & 1);
    if (bca_vcomInit(0xFFFF, kVcomTask) != 0) {
        std::abort();
    }
    // The first byte picks how much the UART delivers at a time.
    const size_t chunk = 1 + (static_cast<size_t>(data[0]) * 37) % 1500;
    size_t at = 1;
    unsigned int idle = 0;
    while (at < size) {
        const size_t want = size - at < chunk ? size - at : chunk;
        uint32_t stored = 0;
        if (vcomPutRxDat(0, data + at, static_cast<uint32_t>(want), &stored) != 0) {
            std::abort();
        }
        at += stored;
        (void)bca_vcomPacketRxProcess();
        handleMessages();
        idle = stored == 0 ? idle + 1 : 0;
        if (idle > 64) {
            std::abort();  // the receive side stopped taking bytes
        }
    }
    // Drain the rings, then let the idle counter flush a partial frame.
    for (int i = 0; i < 16; ++i) {
        (void)bca_vcomPacketRxProcess();
        handleMessages();
    }
    for (int i = 0; i < BCA_VCOM_IDLE_TICKS + 2; ++i) {
        (void)bca_vcomEventTimer();
        (void)bca_vcomPacketRxProcess();
        handleMessages();
    }
    (void)vcomTerm();
    return 0;
}

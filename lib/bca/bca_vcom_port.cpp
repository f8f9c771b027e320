// The port under the VCOM layer: the slot UART's descriptor and the receive
// thread that moves what arrives into a 4 KB ring.
#include "bca/bca_vcom.h"

#include "TavrinDante/bca_plf.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_ringbuf.h"

#include <cerrno>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr uint32_t kFailed = 0x80000000u;
constexpr uint32_t kPortRingSize = 4096;
constexpr uint32_t kReadChunk = 1024;

struct Port {
    std::mutex guard;  // the ring's positions: one writer thread, one reader task
    int fd = -1;
    int stopPipe[2] = {-1, -1};
    bool threadRunning = false;
    pthread_t thread{};
    uint8_t storage[kPortRingSize] = {};
    jlib_RingBuf ring{};
    uint8_t readBuffer[kReadChunk] = {};
};

Port& port()
{
    static Port p;
    return p;
}

int descriptor()
{
    Port& p = port();
    std::lock_guard<std::mutex> hold(p.guard);
    return p.fd;
}

void* vcomReceiveThread(void* arg)
{
    Port& p = *static_cast<Port*>(arg);
    int fd;
    int stop;
    {
        std::lock_guard<std::mutex> hold(p.guard);
        fd = p.fd;
        stop = p.stopPipe[0];
    }
    if (fd < 0) {
        return nullptr;
    }
    for (;;) {
        pollfd waits[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
        const int n = ::poll(waits, 2, -1);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            continue;
        }
        if (waits[1].revents != 0) {
            return nullptr;
        }
        if (waits[0].revents == 0) {
            continue;
        }
        // A descriptor keeps what the ring cannot take yet, as a UART's FIFO
        // would; reading it anyway would only lose it.
        uint32_t room;
        {
            std::lock_guard<std::mutex> hold(p.guard);
            room = jlib_ringBufGetBlankSize(&p.ring);
        }
        if (room == 0 || room > kPortRingSize) {
            pollfd onlyStop{stop, POLLIN, 0};
            if (::poll(&onlyStop, 1, 1) > 0) {
                return nullptr;
            }
            continue;
        }
        unsigned int count = 0;
        if (slotUart_read(fd, p.readBuffer, room < kReadChunk ? room : kReadChunk, &count) != 0) {
            // The peer is gone; wait only for the stop.
            pollfd onlyStop{stop, POLLIN, 0};
            while (::poll(&onlyStop, 1, -1) < 0 && errno == EINTR) {
            }
            return nullptr;
        }
        if (count > 0) {
            uint32_t stored = 0;
            {
                std::lock_guard<std::mutex> hold(p.guard);
                (void)jlib_ringBufSetData(count, p.readBuffer, &stored, &p.ring);
            }
            if (stored < count) {
                J_DEVICELOG("[BCA VCOM] vcomReceiveThread  overrun recvSize=%d, writeSize=%d\n",
                            static_cast<int>(count), static_cast<int>(stored));
            }
        }
    }
}

}  // namespace

extern "C" {

uint32_t vcomInit(uint16_t /*port*/)
{
    (void)vcomTerm();
    Port& p = port();
    {
        std::lock_guard<std::mutex> hold(p.guard);
        p.fd = slotUart_open(0);
        std::memset(p.storage, 0, sizeof(p.storage));
        (void)jlib_ringBufInit(1, kPortRingSize, p.storage, &p.ring);
        if (::pipe2(p.stopPipe, O_CLOEXEC) != 0) {
            p.stopPipe[0] = p.stopPipe[1] = -1;
        }
    }
    const int err = pthread_create(&p.thread, nullptr, vcomReceiveThread, &p);
    if (err != 0) {
        jlib_cfg_devicelog_head("lib/bca/vcom_api", __LINE__);
        jlib_cfg_devicelog_msg("[BCA VCOM] receive thread create failed.(%d)\n", err);
    } else {
        p.threadRunning = true;
    }
    return 0;
}

uint32_t vcomTerm(void)
{
    Port& p = port();
    if (p.threadRunning) {
        const char stop = 1;
        (void)!::write(p.stopPipe[1], &stop, 1);
        (void)pthread_join(p.thread, nullptr);
        p.threadRunning = false;
    }
    std::lock_guard<std::mutex> hold(p.guard);
    for (int& end : p.stopPipe) {
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }
    p.fd = -1;
    return 0;
}

uint32_t vcomGetRxDat(uint16_t /*port*/, uint8_t* buffer, uint32_t max, uint32_t* count)
{
    Port& p = port();
    std::lock_guard<std::mutex> hold(p.guard);
    if (p.fd < 0) {
        return kFailed;
    }
    uint32_t taken = 0;
    (void)jlib_ringBufGetData(max, buffer, &taken, &p.ring);
    if (count != nullptr) {
        *count = taken;
    }
    return 0;
}

uint32_t vcomPutRxDat(uint16_t /*port*/, const uint8_t* data, uint32_t length, uint32_t* stored)
{
    Port& p = port();
    std::lock_guard<std::mutex> hold(p.guard);
    if (p.fd < 0 || data == nullptr) {
        return kFailed;
    }
    uint32_t taken = 0;
    (void)jlib_ringBufSetData(length, data, &taken, &p.ring);
    if (stored != nullptr) {
        *stored = taken;
    }
    return 0;
}

uint32_t vcomSetTxDat(uint16_t /*port*/, const uint8_t* data, uint32_t length, uint32_t* written)
{
    const int fd = descriptor();
    if (fd < 0) {
        return kFailed;
    }
    unsigned int sent = 0;
    const int r = slotUart_write(fd, data, length, &sent);
    if (written != nullptr) {
        *written = sent;
    }
    return r == 0 ? 0 : kFailed;
}

uint32_t vcom_send(const uint8_t* data, uint32_t length)
{
    uint32_t written = 0;
    return vcomSetTxDat(0, data, length, &written);
}

uint32_t vcomClr(uint16_t) { return 0; }
uint32_t vcomSetIFinfo(uint16_t, uint32_t) { return 0; }
uint32_t vcomSetIFmode(uint16_t, uint32_t) { return 0; }
uint32_t vcomGetRxBlankSize(uint16_t, uint32_t*) { return 0; }
uint32_t vcomGetTxBlankSize(uint16_t, uint32_t*) { return 0; }
uint32_t vcomGetVcomNo(uint16_t, uint16_t*) { return 0; }
uint32_t vcomGetTskId(uint16_t, uint16_t*) { return 0; }

}  // extern "C"

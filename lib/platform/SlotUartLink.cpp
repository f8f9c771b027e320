#include "platform/SlotUartLink.h"

#include <atomic>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
std::atomic<int> g_AttachedFd{-1};
}

extern "C" {

int platform_slotUartAttach(int fd)
{
    g_AttachedFd.store(fd < 0 ? -1 : fd, std::memory_order_release);
    return 0;
}

int platform_slotUartDetach(void) { return platform_slotUartAttach(-1); }

int platform_slotUartDescriptor(void) { return g_AttachedFd.load(std::memory_order_acquire); }

int platform_slotUartRead(int fd, unsigned char* buffer, unsigned int size, unsigned int* received)
{
    if (received != nullptr) {
        *received = 0;
    }
    if (fd < 0 || buffer == nullptr || received == nullptr) {
        return -1;
    }
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, size, MSG_DONTWAIT);
        if (n > 0) {
            *received = static_cast<unsigned int>(n);
            return 0;
        }
        if (n == 0) {
            return -1;  // the peer has gone
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return 0;
        }
        if (errno == ENOTSOCK) {  // a pseudo-terminal
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0) {
                return 0;
            }
            const ssize_t r = ::read(fd, buffer, size);
            if (r > 0) {
                *received = static_cast<unsigned int>(r);
                return 0;
            }
            return r == 0 ? -1 : (errno == EAGAIN || errno == EINTR ? 0 : -1);
        }
        return -1;
    }
}

int platform_slotUartWrite(int fd, const unsigned char* data, unsigned int size, unsigned int* sent)
{
    if (sent != nullptr) {
        *sent = 0;
    }
    if (fd < 0 || (data == nullptr && size > 0) || sent == nullptr) {
        return -1;
    }
    unsigned int done = 0;
    bool socket = true;
    while (done < size) {
        // A socket whose peer has gone answers an error, not a signal that
        // would end the program; a pseudo-terminal is written as a file.
        const ssize_t n = socket ? ::send(fd, data + done, size - done, MSG_NOSIGNAL)
                                 : ::write(fd, data + done, size - done);
        if (n < 0 && socket && errno == ENOTSOCK) {
            socket = false;
            continue;
        }
        if (n > 0) {
            done += static_cast<unsigned int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            (void)::poll(&p, 1, 100);
            continue;
        }
        *sent = done;
        return -1;
    }
    *sent = done;
    return 0;
}

}  // extern "C"

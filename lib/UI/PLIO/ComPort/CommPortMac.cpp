#include "UI/PLIO/ComPort/CommPortMac.h"

#include "jlib/jlib_log.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <new>
#include <string>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

namespace COMM {

namespace {

std::mutex& deviceMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

std::map<unsigned int, std::string>& devices()
{
    static std::map<unsigned int, std::string> s_devices;
    return s_devices;
}

std::string devicePath(unsigned int portId)
{
    std::lock_guard<std::mutex> lock(deviceMutex());
    auto it = devices().find(portId);
    return it != devices().end() ? it->second : std::string(defaultCommPortDevice(portId));
}

speed_t toSpeed(unsigned int baudRate)
{
    switch (baudRate) {
    case 110: return B110;
    case 300: return B300;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return B0;
    }
}

}  // namespace

void setCommPortDevice(unsigned int portId, const char* path)
{
    std::lock_guard<std::mutex> lock(deviceMutex());
    if (path == nullptr || *path == 0) {
        devices().erase(portId);
    } else {
        devices()[portId] = path;
    }
}

const char* defaultCommPortDevice(unsigned int portId)
{
    return portId == 1 ? "/dev/ttyACM1" : "/dev/ttyACM0";
}

ICommPort* makeCommPort(unsigned int portId)
{
    return new (std::nothrow) CommPortMac(portId);
}

ICommPort* makeCommPortOnDescriptor(unsigned int portId, int fd)
{
    if (fd < 0) {
        return nullptr;
    }
    return new (std::nothrow) CommPortMac(portId, fd);
}

bool makeCommPortPair(unsigned int idA, unsigned int idB, ICommPort*& a, ICommPort*& b)
{
    a = nullptr;
    b = nullptr;
    int fds[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        return false;
    }
    a = makeCommPortOnDescriptor(idA, fds[0]);
    b = makeCommPortOnDescriptor(idB, fds[1]);
    if (a == nullptr || b == nullptr) {
        delete a;
        delete b;
        if (a == nullptr) {
            ::close(fds[0]);
        }
        if (b == nullptr) {
            ::close(fds[1]);
        }
        a = nullptr;
        b = nullptr;
        return false;
    }
    return true;
}

CommPortMac::CommPortMac(unsigned int portId, int adoptedFd)
    : m_PortId(portId),
      m_pObserver(nullptr),
      m_Running(false),
      m_Fd(-1),
      m_AdoptedFd(adoptedFd),
      m_HaveSavedSettings(false),
      m_SavedSettings(),
      m_AwaitRead(false)
{
    for (auto& pipe : m_Pipes) {
        pipe[0] = -1;
        pipe[1] = -1;
    }
}

CommPortMac::~CommPortMac()
{
    (void)close();
    if (m_AdoptedFd >= 0) {
        ::close(m_AdoptedFd);
        m_AdoptedFd = -1;
    }
}

bool CommPortMac::isSupportedBaudRate(unsigned int baudRate)
{
    return toSpeed(baudRate) != B0;
}

unsigned int CommPortMac::setObserver(ICommPortObserver& observer)
{
    m_pObserver.store(&observer);
    return 0;
}

unsigned int CommPortMac::open(unsigned int, unsigned int baudRate)
{
    if (m_Running.load() || !isSupportedBaudRate(baudRate)) {
        return 0x80000000u;
    }
    if (m_AdoptedFd >= 0) {
        m_Fd = m_AdoptedFd;
        m_AdoptedFd = -1;
    } else {
        const std::string path = devicePath(m_PortId);
        m_Fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_Fd < 0) {
            J_DEVICELOG("[E] CommPortMac::open - serial open error.\n");
            return 0x80000000u;
        }
    }
    // A descriptor that is no terminal (a socket pair) keeps its settings.
    if (::tcgetattr(m_Fd, &m_SavedSettings) == 0) {
        m_HaveSavedSettings = true;
        (void)::tcflush(m_Fd, TCIFLUSH);
        struct termios settings = {};
        settings.c_iflag = IGNBRK | IGNPAR;
        settings.c_oflag = 0;
        settings.c_cflag = CS8 | CREAD | CLOCAL;
        settings.c_lflag = 0;
        (void)::cfsetispeed(&settings, toSpeed(baudRate));
        (void)::cfsetospeed(&settings, toSpeed(baudRate));
        (void)::tcsetattr(m_Fd, TCSANOW, &settings);
    }
    for (auto& pipe : m_Pipes) {
        if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            J_DEVICELOG("[E] CommPortMac::open - pipe open error.\n");
            (void)close();
            return 0x80000000u;
        }
    }
    m_AwaitRead.store(false);
    m_Running.store(true);
    try {
        m_Thread = std::thread(&CommPortMac::loop, this);
    } catch (...) {
        m_Running.store(false);
        J_DEVICELOG("[E] CommPortMac::open - cannot create thread'!\n");
        (void)close();
        return 0x80000000u;
    }
    return 0;
}

void CommPortMac::poke(int fd)
{
    if (fd >= 0) {
        const unsigned char byte = 0;
        (void)!::write(fd, &byte, 1);
    }
}

void CommPortMac::closePipes()
{
    for (auto& pipe : m_Pipes) {
        for (int& end : pipe) {
            if (end >= 0) {
                ::close(end);
                end = -1;
            }
        }
    }
}

unsigned int CommPortMac::close()
{
    if (m_Thread.joinable()) {
        poke(m_Pipes[PIPE_STOP][1]);
        m_Thread.join();
    }
    m_Running.store(false);
    closePipes();
    if (m_Fd >= 0) {
        if (m_HaveSavedSettings) {
            (void)::tcsetattr(m_Fd, TCSANOW, &m_SavedSettings);
            m_HaveSavedSettings = false;
        }
        ::close(m_Fd);
        m_Fd = -1;
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Stream.clear();
    return 0;
}

bool CommPortMac::isOpened() const
{
    return m_Running.load();
}

unsigned int CommPortMac::send(unsigned char const*, unsigned int, unsigned int&)
{
    return kNotImplemented;
}

unsigned int CommPortMac::sendRaw(unsigned char const* data, unsigned int length, unsigned int& sent)
{
    if (!m_Running.load() || data == nullptr || length == 0) {
        return 0x80000000u;
    }
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_Stream.size() + length > kStreamSize) {
            sent = 0;
            return 0x80000000u;
        }
        m_Stream.insert(m_Stream.end(), data, data + length);
    }
    poke(m_Pipes[PIPE_SEND][1]);
    sent = length;
    return 0;
}

unsigned int CommPortMac::receive(unsigned char*, unsigned int, unsigned int&)
{
    return kNotImplemented;
}

unsigned int CommPortMac::receiveRaw(unsigned char* buffer, unsigned int size, unsigned int& received)
{
    if (!m_Running.load() || buffer == nullptr || size == 0 || m_Fd < 0) {
        return 0x80000000u;
    }
    // Never blocks: the descriptor may hold nothing when the loop was
    // woken for bytes that an earlier read already took.
    fd_set set;
    FD_ZERO(&set);
    FD_SET(m_Fd, &set);
    struct timeval none = {0, 0};
    ssize_t n = 0;
    if (::select(m_Fd + 1, &set, nullptr, nullptr, &none) > 0) {
        n = ::read(m_Fd, buffer, size);
    }
    const bool rearm = m_AwaitRead.exchange(false);
    if (rearm) {
        poke(m_Pipes[PIPE_REARM][1]);
    }
    if (n < 0) {
        received = 0;
        if (errno == EAGAIN) {
            J_DEVICELOG("[E] CommPortMac::loop - socket is not nonblocking!\n");
        } else {
            J_DEVICELOG("[E] CommPortMac::loop - unexpected error!\n");
        }
        return 0x80000000u;
    }
    received = static_cast<unsigned int>(n);
    return 0;
}

unsigned int CommPortMac::userTrigger(unsigned int)
{
    return kNotImplemented;
}

unsigned int CommPortMac::displayPacket(bool)
{
    return kNotImplemented;
}

unsigned int CommPortMac::setPacketChecker(ICommPortPacketChecker*)
{
    return kNotImplemented;
}

unsigned int CommPortMac::pauseDevice()
{
    return 0;
}

unsigned int CommPortMac::resumeDevice()
{
    return 0;
}

void CommPortMac::writeChunk()
{
    unsigned char stage[kStreamSize];
    size_t count = 0;
    bool more = false;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        while (count < kStreamSize && !m_Stream.empty()) {
            stage[count++] = m_Stream.front();
            m_Stream.pop_front();
        }
        more = !m_Stream.empty();
    }
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_Fd, stage + done, count - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            J_DEVICELOG("[E] CommPortMac::sendQueuedMessage - unexpected error (errno = %d)!\n", errno);
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (more) {
        poke(m_Pipes[PIPE_SEND][1]);
    } else if (ICommPortObserver* observer = m_pObserver.load()) {
        (void)observer->onCommPortSent(m_PortId);
    }
}

void CommPortMac::loop()
{
    if (m_Fd < 0) {
        return;
    }
    for (;;) {
        fd_set set;
        FD_ZERO(&set);
        int top = -1;
        const bool watchDevice = !m_AwaitRead.load();
        if (watchDevice) {
            FD_SET(m_Fd, &set);
            top = m_Fd;
        }
        for (auto& pipe : m_Pipes) {
            FD_SET(pipe[0], &set);
            if (pipe[0] > top) {
                top = pipe[0];
            }
        }
        if (::select(top + 1, &set, nullptr, nullptr, nullptr) < 0) {
            if (errno != EINTR) {
                J_DEVICELOG("[E] CommPortMac::loop - select error!\n");
            }
            continue;
        }
        unsigned char byte = 0;
        if (FD_ISSET(m_Pipes[PIPE_STOP][0], &set)) {
            (void)!::read(m_Pipes[PIPE_STOP][0], &byte, 1);
            return;
        }
        if (FD_ISSET(m_Pipes[PIPE_REARM][0], &set)) {
            unsigned char drain[16];
            while (::read(m_Pipes[PIPE_REARM][0], drain, sizeof(drain)) > 0) {
            }
        }
        if (watchDevice && FD_ISSET(m_Fd, &set)) {
            // The device counts as read again once the observer reads it.
            m_AwaitRead.store(true);
            if (ICommPortObserver* observer = m_pObserver.load()) {
                (void)observer->onCommPortReceived(m_PortId);
            }
        }
        if (FD_ISSET(m_Pipes[PIPE_SEND][0], &set)) {
            (void)!::read(m_Pipes[PIPE_SEND][0], &byte, 1);
            writeChunk();
        }
    }
}

}  // namespace COMM

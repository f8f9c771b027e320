/*
 * Runs a serial port, or an adopted descriptor, with one background thread that waits in select on
 * the device and four pipes. Senders append whole frames to m_Stream and poke the send pipe; the
 * thread moves the stream to the device in chunks. When bytes arrive, the thread calls the
 * observer, which is expected to call receive or receiveRaw, and the device is not watched again
 * until that read. open must succeed before sending or receiving, and close joins the thread but
 * keeps unsent bytes for the next open.
 */
#include "UI/PLIO/ComPort/CommPortMac.h"

#include "UI/PLIO/ComPort/u2s_handler.h"
#include "jlib/jlib_log.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <new>
#include <string>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>

namespace COMM {

namespace {

// A function-local static is built on first use, so the lock is ready even when another static's
// constructor calls in here.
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

// Returns a copy, so the path stays valid after the lock is released and the map changes.
std::string devicePath(unsigned int portId)
{
    std::lock_guard<std::mutex> lock(deviceMutex());
    auto it = devices().find(portId);
    return it != devices().end() ? it->second : std::string(defaultCommPortDevice(portId));
}

// B0 stands for an unsupported rate; isSupportedBaudRate and open rely on that to refuse it.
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

// A null or empty path brings back the default device. The map is read only in open, so a port
// already open is not affected.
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
    // Port 0 is the panel's USB converter.
    if (portId == 0) {
        return "/dev/cu.usbmodem1a13331";
    }
    return portId == 1 ? "/dev/ttyACM1" : "/dev/ttyACM0";
}

ICommPort* makeCommPort(unsigned int portId)
{
    return new (std::nothrow) CommPortMac(portId);
}

// The port owns the descriptor only if one is returned. On null the caller still has to close it,
// as makeCommPortPair does.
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
    // Each descriptor is closed exactly once: a port that was made closes its own when deleted,
    // and one whose port is missing is closed by hand.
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
      m_Chunk(),
      m_ChunkLength(0),
      m_ChunkWritten(0),
      m_AwaitRead(false),
      m_pReceiveQueue(new (std::nothrow) CQueBuf(10000, 32)),
      m_QueuedLeft(false),
      m_DroppedBytes(0),
      m_pChecker(nullptr),
      m_Display(false)
{
    // The value -1 marks an end as not open, which lets close, closePipes and poke run before any
    // open.
    for (auto& pipe : m_Pipes) {
        pipe[0] = -1;
        pipe[1] = -1;
    }
    for (auto& trigger : m_Triggers) {
        trigger.store(false);
    }
}

CommPortMac::~CommPortMac()
{
    (void)close();
    // Freed only after close has joined the thread, whose observer call may be using the queue
    // through receive.
    delete m_pReceiveQueue;
    m_pReceiveQueue = nullptr;
    // Still set only if open never took the descriptor over.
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

// The first argument is ignored; the port id given to the constructor picks the device. An adopted
// descriptor serves a single open, since close closes it, and a later open goes to the device path
// instead.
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
    // Writes never wait for the device: the receive thread waits for room
    // in its select, beside the stop pipe.
    (void)::fcntl(m_Fd, F_SETFL, ::fcntl(m_Fd, F_GETFL) | O_NONBLOCK);
    // A descriptor that is no terminal (a socket pair) keeps its settings.
    if (::tcgetattr(m_Fd, &m_SavedSettings) == 0) {
        m_HaveSavedSettings = true;
        (void)::tcflush(m_Fd, TCIFLUSH);
        // Starts from zeroed settings, giving raw bytes with no line editing, echo or output
        // processing. CLOCAL ignores the modem control lines.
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
        // Both ends do not block: poke can never stall its caller, and the drain loops in loop end
        // once a pipe is empty. If one pipe fails, close releases those already made.
        if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            J_DEVICELOG("[E] CommPortMac::open - pipe open error.\n");
            (void)close();
            return 0x80000000u;
        }
    }
    // What the port still held at its close goes out first.
    bool held = m_ChunkWritten < m_ChunkLength;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        held = held || !m_Stream.empty();
    }
    if (held) {
        poke(m_Pipes[PIPE_SEND][1]);
    }
    m_AwaitRead.store(false);
    // Set before the thread starts, because the first observer call may come at once and receive
    // refuses to work while this is false.
    m_Running.store(true);
    try {
        m_Thread = std::thread(&CommPortMac::loop, this);
    } catch (...) {
        m_Running.store(false);
        J_DEVICELOG("[E] CommPortMac::open - cannot create thread'!\n");
        (void)close();
        return 0x80000000u;
    }
    // Triggers asked for while closed are served now.
    for (auto& trigger : m_Triggers) {
        if (trigger.load()) {
            // One byte is enough for any number of triggers, as serveTriggers looks at every flag.
            poke(m_Pipes[PIPE_TRIGGER][1]);
            break;
        }
    }
    return 0;
}

// Wakes the loop; the byte's value means nothing. A failed write to a full pipe can be ignored,
// because the pipe is then readable anyway and will wake the loop.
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

// The thread is stopped and joined first, since it uses the pipes and the descriptor released
// below. For the same reason this must not be called from an observer callback, which runs on that
// thread and would be joining itself. Calling it on a closed port does nothing harmful.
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
            // The device's unsent bytes are dropped, so closing never waits
            // for the line.
            (void)::tcflush(m_Fd, TCIOFLUSH);
            (void)::tcsetattr(m_Fd, TCSANOW, &m_SavedSettings);
            m_HaveSavedSettings = false;
        }
        ::close(m_Fd);
        m_Fd = -1;
    }
    // The stream and the rest of the chunk stay for the next open: a frame
    // the port took is written whole and once, never cut by a close.
    return 0;
}

bool CommPortMac::isOpened() const
{
    return m_Running.load();
}

// Wraps the data in a frame and queues it; success means queued, not yet written to the device.
// The builder and the frame buffer are local, so concurrent callers do not share them.
unsigned int CommPortMac::send(unsigned char const* data, unsigned int length, unsigned int& sent)
{
    if (!m_Running.load() || data == nullptr || length == 0) {
        return 0x80000000u;
    }
    unsigned char frame[kFrameBuffer];
    unsigned short frameLength = 0;
    u2s_ComHandler builder;
    if (length > kFrameBuffer ||
        builder.exchangePacketToU2S(const_cast<unsigned char*>(data), static_cast<unsigned short>(length), frame,
                                    sizeof(frame), &frameLength, 3) != 0) {
        sent = 0;
        return 0x80000000u;
    }
    const unsigned int result = queueSend(frame, frameLength, sent, data, length);
    // queueSend reported the length of the frame, so this replaces it with the length of the
    // caller's data.
    if (result == 0) {
        sent = length;
    }
    return result;
}

// Queues the bytes as they are, with no frame around them, and passes null so that the checker is
// not shown them.
unsigned int CommPortMac::sendRaw(unsigned char const* data, unsigned int length, unsigned int& sent)
{
    if (!m_Running.load() || data == nullptr || length == 0) {
        return 0x80000000u;
    }
    return queueSend(data, length, sent, nullptr, 0);
}

unsigned int CommPortMac::queueSend(unsigned char const* data, unsigned int length, unsigned int& sent,
                                    unsigned char const* traced, unsigned int tracedLength)
{
    {
        // Held across both the trace and the append, so packets are traced in the order they are
        // queued. The checker must therefore not call send, sendRaw or setPacketChecker, which
        // take the same lock.
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (traced != nullptr) {
            if (ICommPortPacketChecker* checker = m_pChecker.load()) {
                static char s_label[] = "[TX] ";
                (void)checker->displayPacket(traced, tracedLength, m_Display.load(), false, s_label);
            }
        }
        // Takes the data whole or not at all, so a full stream never ends in part of a frame.
        if (m_Stream.size() + length > kStreamSize) {
            sent = 0;
            return 0x80000000u;
        }
        m_Stream.insert(m_Stream.end(), data, data + length);
    }
    // Poked after the data is in and the lock released, so the woken thread finds the bytes and
    // need not wait for the caller.
    poke(m_Pipes[PIPE_SEND][1]);
    sent = length;
    return 0;
}

ssize_t CommPortMac::readDevice(unsigned char* buffer, unsigned int size)
{
    // Never blocks: the descriptor may hold nothing when the loop was
    // woken for bytes that an earlier read already took.
    fd_set set;
    FD_ZERO(&set);
    FD_SET(m_Fd, &set);
    struct timeval none = {0, 0};
    ssize_t n = 0;
    if (::select(m_Fd + 1, &set, nullptr, nullptr, &none) > 0) {
        n = ::read(m_Fd, buffer, size);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            n = 0;  // taken by an earlier read after the select
        }
    }
    // Saved because the write inside poke may change errno, which the callers examine when the
    // result is negative.
    const int readError = errno;
    // The loop stopped watching the device when it reported bytes. Clearing the mark is not
    // enough, as the loop may already be asleep in a select without the device; the poke makes it
    // build its set again.
    const bool rearm = m_AwaitRead.exchange(false);
    if (rearm) {
        poke(m_Pipes[PIPE_REARM][1]);
    }
    errno = readError;
    return n;
}

// The buffer is used twice: first for raw device bytes on their way into the queue, then for the
// payload of a parsed frame. So its size limits both the device read and the payload, and received
// counts only the payload. Success with received at 0 means that no complete payload was ready.
unsigned int CommPortMac::receive(unsigned char* buffer, unsigned int size, unsigned int& received)
{
    if (!m_Running.load() || buffer == nullptr || size == 0 || m_Fd < 0 || m_pReceiveQueue == nullptr) {
        return 0x80000000u;
    }
    // Only what the queue can hold is read; the rest waits in the device.
    // A full queue is read again once its frames have been taken.
    const int room = CQueBuf::kSize - 1 - m_pReceiveQueue->GetQueCount();
    // With 8000 bytes queued, room is 191, so no more than that is read even into a larger buffer.
    // At 0 the device is not touched, and m_AwaitRead stays as it is until a later call reads.
    const ssize_t n = room > 0 ? readDevice(buffer, size < static_cast<unsigned int>(room) ? size : room) : 0;
    if (n < 0) {
        received = 0;
        if (errno == EAGAIN) {
            J_DEVICELOG("[E] CommPortMac::receive - socket is not nonblocking!\n");
        } else {
            J_DEVICELOG("[E] CommPortMac::receive - unexpected error!\n");
        }
        return 0x80000000u;
    }
    if (n > 0 && m_pReceiveQueue->Que(buffer, static_cast<int>(n)) == 0) {
        m_DroppedBytes.fetch_add(static_cast<unsigned long>(n));
        J_DEVICELOG("[W] CommPortMac::receive - receive queue full, %d bytes dropped\n", static_cast<int>(n));
    }
    // One frame's payload per call: the packets of a frame end with it, so a
    // packet that claims more than its frame holds must not reach into the
    // next frame's packets. Frames still queued are served on the next pass.
    unsigned int placed = 0;
    unsigned char command = 0;
    // Frames with command 0 are printed and those with an empty payload copy nothing; neither ends
    // the loop, so the search goes on to the next frame.
    while (placed == 0 && m_Parser.parse(*m_pReceiveQueue, command) == 0) {
        const unsigned char* payload = m_Parser.payload();
        const unsigned int length = m_Parser.payloadLength();
        if (command != 0) {
            const unsigned int room = size - placed;
            // A payload longer than the buffer is cut: with size 64 and a payload of 100, 64 bytes
            // are copied, while the checker still sees all 100.
            const unsigned int copied = length < room ? length : room;
            for (unsigned int i = 0; i < copied; ++i) {
                buffer[placed + i] = payload[i];
            }
            placed += copied;
            if (ICommPortPacketChecker* checker = m_pChecker.load()) {
                static char s_label[] = "[RX] ";
                (void)checker->displayPacket(payload, length, m_Display.load(), false, s_label);
            }
        } else {
            std::printf("P-U2S Command.[");
            for (unsigned int i = 0; i < length; ++i) {
                std::printf("  0x%02x", payload[i]);
            }
            std::printf("]\n");
        }
    }
    // Frames still queued (behind a bad one or the one handed on) are served
    // on the next pass of the loop rather than when the device next has
    // bytes.
    if (m_pReceiveQueue->GetQueCount() > 0) {
        // Set before the poke, so that the loop finds the flag when the byte wakes it.
        m_QueuedLeft.store(true);
        poke(m_Pipes[PIPE_REARM][1]);
    }
    received = placed;
    return 0;
}

// Hands on device bytes without the queue or the parser, so it sees nothing that an earlier
// receive has already queued. Success with received at 0 means the device had nothing to give.
unsigned int CommPortMac::receiveRaw(unsigned char* buffer, unsigned int size, unsigned int& received)
{
    if (!m_Running.load() || buffer == nullptr || size == 0 || m_Fd < 0) {
        return 0x80000000u;
    }
    const ssize_t n = readDevice(buffer, size);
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

unsigned int CommPortMac::userTrigger(unsigned int trigger)
{
    if (trigger >= kTriggers) {
        return 0x80000000u;
    }
    // The flag goes up before the poke, so the thread cannot wake and miss it. Repeated requests
    // for one trigger merge into one callback until it is served. This also works while the port
    // is closed, when the poke has no effect and open sends it later.
    m_Triggers[trigger].store(true);
    poke(m_Pipes[PIPE_TRIGGER][1]);
    return 0;
}

unsigned int CommPortMac::displayPacket(bool on)
{
    m_Display.store(on);
    return 0;
}

unsigned int CommPortMac::setPacketChecker(ICommPortPacketChecker* checker)
{
    // Waits for a trace in queueSend to finish, so once this returns no send is still using the
    // old checker.
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_pChecker.store(checker);
    return 0;
}

void CommPortMac::serveTriggers()
{
    ICommPortObserver* observer = m_pObserver.load();
    if (observer == nullptr) {
        return;  // the flags stay set until an observer comes
    }
    for (unsigned int trigger = 0; trigger < kTriggers; ++trigger) {
        // Cleared before the callback, so a trigger raised again during it is kept and served by
        // its own poke.
        if (m_Triggers[trigger].exchange(false)) {
            (void)observer->onCommPortTriggered(m_PortId, trigger);
        }
    }
}

unsigned int CommPortMac::pauseDevice()
{
    return 0;
}

unsigned int CommPortMac::resumeDevice()
{
    return 0;
}

// Call only when the previous chunk is finished, because both counters start over. Copying out
// under the lock lets the slower device write happen without holding up senders.
void CommPortMac::takeChunk()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_ChunkLength = 0;
    m_ChunkWritten = 0;
    while (m_ChunkLength < kChunkSize && !m_Stream.empty()) {
        m_Chunk[m_ChunkLength++] = m_Stream.front();
        m_Stream.pop_front();
    }
}

// Writes as much of the chunk as the device accepts and remembers the place: if 60 of 100 bytes go
// out, the next call starts at byte 60.
void CommPortMac::writeChunk()
{
    while (m_ChunkWritten < m_ChunkLength) {
        const ssize_t n = ::write(m_Fd, m_Chunk + m_ChunkWritten, m_ChunkLength - m_ChunkWritten);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if ((n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) || n == 0) {
            return;  // the loop goes on once the device has room
        }
        // On an unexpected error the rest of this chunk is given up, and the stream behind it is
        // still tried.
        if (n < 0) {
            J_DEVICELOG("[E] CommPortMac::sendQueuedMessage - unexpected error (errno = %d)!\n", errno);
            break;
        }
        m_ChunkWritten += static_cast<size_t>(n);
    }
    m_ChunkLength = 0;
    m_ChunkWritten = 0;
    bool more = false;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        more = !m_Stream.empty();
    }
    // The next chunk waits for another pass instead of being written here, so stop requests and
    // received bytes get their turn in between. The observer hears only when the stream has run
    // empty.
    if (more) {
        poke(m_Pipes[PIPE_SEND][1]);
    } else if (ICommPortObserver* observer = m_pObserver.load()) {
        (void)observer->onCommPortSent(m_PortId);
    }
}

// Body of the background thread. Each pass rebuilds the sets, since select overwrites them, and
// all observer calls except those made by writeChunk through its own end-of-stream report are made
// directly from here or from serveTriggers. It ends only on the stop pipe, or at once without a
// descriptor.
void CommPortMac::loop()
{
    if (m_Fd < 0) {
        return;
    }
    for (;;) {
        fd_set set;
        FD_ZERO(&set);
        int top = -1;
        // While reported bytes are still unread, select would return for them again at once, so
        // the device is left out until readDevice clears the mark.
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
        fd_set room;
        FD_ZERO(&room);
        const bool chunkLeft = m_ChunkWritten < m_ChunkLength;
        // Watched for room only when bytes are waiting; a device with nothing to send is usually
        // writable and would keep waking the loop.
        if (chunkLeft) {
            FD_SET(m_Fd, &room);
            if (m_Fd > top) {
                top = m_Fd;
            }
        }
        if (::select(top + 1, &set, chunkLeft ? &room : nullptr, nullptr, nullptr) < 0) {
            if (errno != EINTR) {
                J_DEVICELOG("[E] CommPortMac::loop - select error!\n");
            }
            // After a failed select the sets cannot be relied on, so the pass starts over.
            continue;
        }
        unsigned char byte = 0;
        // Looked at before anything else, so a stop takes effect without another callback or
        // write. The unfinished chunk and the stream remain for the next open.
        if (FD_ISSET(m_Pipes[PIPE_STOP][0], &set)) {
            (void)!::read(m_Pipes[PIPE_STOP][0], &byte, 1);
            return;
        }
        bool queuedLeft = false;
        if (FD_ISSET(m_Pipes[PIPE_REARM][0], &set)) {
            unsigned char drain[16];
            while (::read(m_Pipes[PIPE_REARM][0], drain, sizeof(drain)) > 0) {
            }
            // Taken after the pipe is drained: a flag set later comes with its own byte and wakes
            // the loop again.
            queuedLeft = m_QueuedLeft.exchange(false);
        }
        if ((watchDevice && FD_ISSET(m_Fd, &set)) || queuedLeft) {
            // The device counts as read again once the observer reads it.
            if (watchDevice && FD_ISSET(m_Fd, &set)) {
                // Must be set before the callback. The read made inside it clears the mark;
                // setting it afterwards would undo that and leave the device unwatched.
                m_AwaitRead.store(true);
            }
            if (ICommPortObserver* observer = m_pObserver.load()) {
                (void)observer->onCommPortReceived(m_PortId);
            }
        }
        if (FD_ISSET(m_Pipes[PIPE_SEND][0], &set)) {
            unsigned char drain[16];
            while (::read(m_Pipes[PIPE_SEND][0], drain, sizeof(drain)) > 0) {
            }
            // A chunk still waiting for room goes first; its end looks at
            // the stream again.
            if (!chunkLeft) {
                takeChunk();
                writeChunk();
            }
        }
        if (chunkLeft && FD_ISSET(m_Fd, &room)) {
            writeChunk();
        }
        if (FD_ISSET(m_Pipes[PIPE_TRIGGER][0], &set)) {
            unsigned char drain[16];
            while (::read(m_Pipes[PIPE_TRIGGER][0], drain, sizeof(drain)) > 0) {
            }
            // Runs after the drain, so a trigger raised from now on leaves a fresh byte in the
            // pipe and is not lost.
            serveTriggers();
        }
    }
}

}  // namespace COMM

// A panel sub-CPU behind the USB converter, on the far end of a
// pseudo-terminal. It reads U2S frames with a parser of its own, keeps the
// converter's control frames apart, records every PLIO packet it is sent
// and writes reports, refusals and hostile bytes when a test asks.
#ifndef ZQTEST_SUBCPUSIMULATOR_H
#define ZQTEST_SUBCPUSIMULATOR_H

#include "zqtest/Quiet.h"
#include "zqtest/Wait.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zqtest {

class SubCpuSimulator {
public:
    typedef std::vector<unsigned char> Bytes;

    struct Packet {
        unsigned char address;
        unsigned char block;
        Bytes body;  // the bytes after the block byte; body[0] is the command
    };

    // Answers one received packet with the packets to send back (empty for
    // none); called on the simulator's thread.
    typedef std::function<std::vector<Bytes>(const Packet&)> Responder;

    SubCpuSimulator()
    {
        m_Master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_Master < 0 || ::grantpt(m_Master) != 0 || ::unlockpt(m_Master) != 0) {
            closeMaster();
            return;
        }
        m_Path = ::ptsname(m_Master);
        struct termios settings;
        if (::tcgetattr(m_Master, &settings) == 0) {
            ::cfmakeraw(&settings);
            (void)::tcsetattr(m_Master, TCSANOW, &settings);
        }
        // Reads that find nothing must not block: a read is also how the
        // simulator makes the terminal hand over what the host wrote.
        (void)::fcntl(m_Master, F_SETFL, ::fcntl(m_Master, F_GETFL) | O_NONBLOCK);
        if (::pipe2(m_Stop, O_CLOEXEC) != 0 || ::pipe2(m_Sync, O_CLOEXEC | O_NONBLOCK) != 0) {
            closeMaster();
            return;
        }
        m_Thread = std::thread([this] { run(); });
    }

    ~SubCpuSimulator()
    {
        if (m_Thread.joinable()) {
            const char byte = 0;
            (void)!::write(m_Stop[1], &byte, 1);
            m_Thread.join();
        }
        for (int fd : {m_Stop[0], m_Stop[1], m_Sync[0], m_Sync[1]}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        closeMaster();
    }

    SubCpuSimulator(const SubCpuSimulator&) = delete;
    SubCpuSimulator& operator=(const SubCpuSimulator&) = delete;

    bool valid() const { return m_Master >= 0; }
    const std::string& path() const { return m_Path; }

    // Returns once no call of the previous responder is running, so that
    // whatever it answers for can go away.
    void setResponder(Responder responder)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Responder = std::move(responder);
        m_Idle.wait(lock, [this] { return m_Answering == 0; });
    }

    static Bytes frame(unsigned char command, const Bytes& payload)
    {
        Bytes out = {0x55, 0x32, 0x53, command, static_cast<unsigned char>((payload.size() + 1) >> 8),
                     static_cast<unsigned char>(payload.size() + 1)};
        unsigned char sum = 0;
        for (unsigned char b : payload) {
            out.push_back(b);
            sum = static_cast<unsigned char>(sum + b);
        }
        out.push_back(static_cast<unsigned char>(-sum));
        return out;
    }

    // One PLIO packet: address, length, block, body.
    static Bytes packet(unsigned char address, unsigned char block, const Bytes& body)
    {
        Bytes out = {address, static_cast<unsigned char>(body.size()), block};
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }

    // Writes bytes to the line as they are (hostile frames, split frames).
    // The test's thread and the simulator's answers write alike: one frame
    // goes out whole before the next, even when the line takes it in parts.
    bool writeRaw(const Bytes& bytes)
    {
        std::lock_guard<std::mutex> lock(m_WriteMutex);
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_Master, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN) {
                    continue;
                }
                return false;
            }
            done += static_cast<size_t>(n);
        }
        return true;
    }

    bool sendPackets(const std::vector<Bytes>& packets)
    {
        Bytes payload;
        for (const Bytes& p : packets) {
            payload.insert(payload.end(), p.begin(), p.end());
        }
        return writeRaw(frame(3, payload));
    }

    std::vector<Packet> packets() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Packets;
    }
    std::vector<Bytes> controlFrames() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Control;
    }
    // Frames whose checksum did not hold or whose packets ran past their
    // payload: a well-behaved host sends none.
    int badFrames() const { return m_BadFrames.load(); }
    // Every byte the host has written so far, parsed or not: a count that
    // stops moving says the host's link has carried what it had queued.
    size_t bytesRead() const { return m_BytesRead.load(); }

    bool waitForPackets(size_t count) const
    {
        return waitUntil([&] { return packets().size() >= count; });
    }

    // Takes in everything the host has written so far and answers it. The
    // terminal hands bytes from one end to the other outside this process,
    // some time after the write; a read on this end makes it hand them over
    // first. The number of answer frames written meanwhile, or -1 when the
    // simulator's thread did not get to it.
    int sync()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        const unsigned long asked = ++m_SyncAsked;
        const int answersBefore = m_AnswerFrames;
        const char byte = 0;
        if (::write(m_Sync[1], &byte, 1) != 1 ||
            !m_Synced.wait_for(lock, std::chrono::seconds(60), [&] { return m_SyncDone >= asked; })) {
            return -1;
        }
        return m_AnswerFrames - answersBefore;
    }

    // Waits until the host has read all that was written to it and its
    // threads sleep again, so what it read is handled too, whether or not it
    // told of it. The terminal hands bytes over outside this process; a poll
    // on the host's end makes it hand them over first, and that end's count
    // is what the host has still to read.
    bool readByHost()
    {
        const int end = ::open(m_Path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (end < 0) {
            return false;
        }
        bool read = false;
        for (int round = 0; round < 1000 && !read; ++round) {
            struct pollfd handOver = {end, POLLIN, 0};
            (void)::poll(&handOver, 1, 0);
            int unread = 0;
            if (::ioctl(end, FIONREAD, &unread) != 0 || !waitForQuiet()) {
                break;
            }
            read = unread == 0;
        }
        ::close(end);
        return read;
    }

private:
    void closeMaster()
    {
        if (m_Master >= 0) {
            ::close(m_Master);
            m_Master = -1;
        }
    }

    void run()
    {
        Bytes input;
        for (;;) {
            struct pollfd fds[3] = {{m_Master, POLLIN, 0}, {m_Stop[0], POLLIN, 0}, {m_Sync[0], POLLIN, 0}};
            if (::poll(fds, 3, -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;
            }
            if (fds[1].revents != 0) {
                return;
            }
            if (fds[2].revents != 0) {
                char drop[64];
                while (::read(m_Sync[0], drop, sizeof(drop)) > 0) {
                }
                std::unique_lock<std::mutex> lock(m_Mutex);
                const unsigned long asked = m_SyncAsked;
                lock.unlock();
                readAll(input);
                lock.lock();
                m_SyncDone = asked;
                m_Synced.notify_all();
                continue;
            }
            if ((fds[0].revents & POLLIN) == 0) {
                // The slave side is closed (POLLHUP) until a port opens it.
                struct pollfd stop = {m_Stop[0], POLLIN, 0};
                if (::poll(&stop, 1, 5) > 0) {
                    return;
                }
                continue;
            }
            if (readAll(input) > 0) {
                continue;
            }
            {
                // EIO while no port holds the terminal end.
                struct pollfd stop = {m_Stop[0], POLLIN, 0};
                if (::poll(&stop, 1, 5) > 0) {
                    return;
                }
                continue;
            }
        }
    }

    // Reads and handles what has arrived, up to the first read that finds
    // nothing; the bytes read.
    size_t readAll(Bytes& input)
    {
        size_t total = 0;
        for (;;) {
            unsigned char buffer[1024];
            const ssize_t n = ::read(m_Master, buffer, sizeof(buffer));
            if (n <= 0) {
                return total;
            }
            input.insert(input.end(), buffer, buffer + n);
            parse(input);
            m_BytesRead.fetch_add(static_cast<size_t>(n));
            total += static_cast<size_t>(n);
        }
    }

    void parse(Bytes& input)
    {
        for (;;) {
            size_t head = 0;
            while (head + 2 < input.size() &&
                   !(input[head] == 0x55 && input[head + 1] == 0x32 && input[head + 2] == 0x53)) {
                ++head;
            }
            if (head + 6 > input.size()) {
                input.erase(input.begin(), input.begin() + static_cast<long>(head));
                return;
            }
            const size_t l = static_cast<size_t>(input[head + 4]) << 8 | input[head + 5];
            if (l == 0 || head + 6 + l > input.size()) {
                if (l == 0) {
                    m_BadFrames.fetch_add(1);
                    input.erase(input.begin(), input.begin() + static_cast<long>(head + 6));
                    continue;
                }
                input.erase(input.begin(), input.begin() + static_cast<long>(head));
                return;
            }
            const unsigned char command = input[head + 3];
            Bytes payload(input.begin() + static_cast<long>(head + 6),
                          input.begin() + static_cast<long>(head + 5 + l));
            unsigned char sum = 0;
            for (size_t i = 0; i < l; ++i) {
                sum = static_cast<unsigned char>(sum + input[head + 6 + i]);
            }
            Bytes whole(input.begin() + static_cast<long>(head), input.begin() + static_cast<long>(head + 6 + l));
            input.erase(input.begin(), input.begin() + static_cast<long>(head + 6 + l));
            if (sum != 0) {
                m_BadFrames.fetch_add(1);
                continue;
            }
            if (command == 0) {
                std::lock_guard<std::mutex> lock(m_Mutex);
                m_Control.push_back(whole);
                continue;
            }
            onPayload(payload);
        }
    }

    void onPayload(const Bytes& payload)
    {
        std::vector<Bytes> answers;
        size_t at = 0;
        while (at < payload.size()) {
            if (payload.size() - at < 3 || payload.size() - at < payload[at + 1] + 3u) {
                m_BadFrames.fetch_add(1);
                break;
            }
            Packet p;
            p.address = payload[at];
            p.block = payload[at + 2];
            p.body.assign(payload.begin() + static_cast<long>(at + 3),
                          payload.begin() + static_cast<long>(at + 3 + payload[at + 1]));
            at += payload[at + 1] + 3u;
            Responder responder;
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                m_Packets.push_back(p);
                responder = m_Responder;
                ++m_Answering;
            }
            if (responder) {
                for (Bytes& answer : responder(p)) {
                    answers.push_back(std::move(answer));
                }
            }
            {
                std::lock_guard<std::mutex> lock(m_Mutex);
                --m_Answering;
            }
            m_Idle.notify_all();
        }
        if (!answers.empty()) {
            (void)sendPackets(answers);
            std::lock_guard<std::mutex> lock(m_Mutex);
            ++m_AnswerFrames;
        }
    }

    int m_Master = -1;
    int m_Stop[2] = {-1, -1};
    int m_Sync[2] = {-1, -1};
    unsigned long m_SyncAsked = 0;
    unsigned long m_SyncDone = 0;
    int m_AnswerFrames = 0;
    std::condition_variable m_Synced;
    std::string m_Path;
    std::thread m_Thread;
    mutable std::mutex m_Mutex;
    std::mutex m_WriteMutex;
    Responder m_Responder;
    int m_Answering = 0;
    std::condition_variable m_Idle;
    std::vector<Packet> m_Packets;
    std::vector<Bytes> m_Control;
    std::atomic<int> m_BadFrames{0};
    std::atomic<size_t> m_BytesRead{0};
};

// A board's report (a key, a knob, a fader) is in once the host's link
// thread has told of it: the terminal hands bytes over outside this process,
// however late a loaded machine runs it, so a quiet line does not yet mean
// the report was read. `told` is the flag the host's observer raises.
inline bool reportIn(bool sent, const std::atomic<bool>& told)
{
    return sent && waitUntil([&] { return told.load(); }, 60000, 1);
}

// Waits until the host's link and the simulated boards have done with what
// either sent: every other thread asleep, all the host wrote read and
// answered, and the answers read and handled by the host. What the host
// writes in turn starts another round.
inline bool settleLine(SubCpuSimulator& sim)
{
    for (int round = 0; round < 100; ++round) {
        if (!waitForQuiet()) {
            return false;
        }
        const int answers = sim.sync();
        if (answers <= 0) {
            return answers == 0;
        }
        if (!sim.readByHost()) {
            return false;
        }
    }
    return true;
}

}  // namespace zqtest

#endif

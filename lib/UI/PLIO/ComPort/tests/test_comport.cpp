#include "UI/PLIO/ComPort/CommPortMac.h"
#include "UI/PLIO/ComPort/UnderPort.h"

#include "zqtest/Quiet.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <map>
#include <memory>
#include <poll.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using zqtest::waitUntil;

class CountingObserver : public COMM::ICommPortObserver {
public:
    unsigned int onCommPortSent(unsigned int port) override
    {
        lastPort = port;
        ++sent;
        return 0;
    }
    unsigned int onCommPortReceived(unsigned int port) override
    {
        lastPort = port;
        ++received;
        return 0;
    }
    unsigned int onCommPortTriggered(unsigned int, unsigned int) override { return 0; }
    std::atomic<int> sent{0};
    std::atomic<int> received{0};
    std::atomic<unsigned int> lastPort{99};
};

// The far end of a pseudo-terminal stands for the device; the port opens
// the terminal end by the path set for its identity.
class PseudoTerminal {
public:
    explicit PseudoTerminal(unsigned int portId) : m_PortId(portId)
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0) {
            path = ::ptsname(master);
            COMM::setCommPortDevice(portId, path.c_str());
            // Raw on the far side too, so bytes pass unchanged.
            struct termios settings;
            if (::tcgetattr(master, &settings) == 0) {
                ::cfmakeraw(&settings);
                (void)::tcsetattr(master, TCSANOW, &settings);
            }
        }
    }
    ~PseudoTerminal()
    {
        COMM::setCommPortDevice(m_PortId, nullptr);
        if (master >= 0) {
            ::close(master);
        }
    }
    std::vector<unsigned char> readAvailable(size_t wanted)
    {
        std::vector<unsigned char> bytes;
        (void)waitUntil([&] {
            unsigned char buffer[256];
            const int flags = ::fcntl(master, F_GETFL);
            (void)::fcntl(master, F_SETFL, flags | O_NONBLOCK);
            const ssize_t n = ::read(master, buffer, sizeof(buffer));
            (void)::fcntl(master, F_SETFL, flags);
            if (n > 0) {
                bytes.insert(bytes.end(), buffer, buffer + n);
            }
            return bytes.size() >= wanted;
        });
        return bytes;
    }
    int master = -1;
    std::string path;

private:
    unsigned int m_PortId;
};

TEST(CommPort, BaudRatesAndClosedPort)
{
    for (unsigned int rate : {110u, 300u, 1200u, 2400u, 4800u, 9600u, 19200u, 38400u, 57600u, 115200u, 230400u,
                              460800u, 921600u}) {
        EXPECT_TRUE(COMM::CommPortMac::isSupportedBaudRate(rate)) << rate;
    }
    EXPECT_FALSE(COMM::CommPortMac::isSupportedBaudRate(14400));
    EXPECT_STREQ("/dev/cu.usbmodem1a13331", COMM::defaultCommPortDevice(0));
    std::unique_ptr<COMM::ICommPort> port(COMM::makeCommPort(7));
    ASSERT_NE(nullptr, port);
    EXPECT_EQ(0x80000000u, port->open(7, 14400));
    COMM::setCommPortDevice(7, "/nonexistent/serial-device");
    EXPECT_EQ(0x80000000u, port->open(7, 115200));
    COMM::setCommPortDevice(7, nullptr);
    EXPECT_FALSE(port->isOpened());
    unsigned int count = 5;
    unsigned char byte = 0;
    EXPECT_EQ(0x80000000u, port->sendRaw(&byte, 1, count));
    EXPECT_EQ(5u, count);
    EXPECT_EQ(0x80000000u, port->receiveRaw(&byte, 1, count));
    EXPECT_EQ(0x80000000u, port->send(&byte, 1, count));
    EXPECT_EQ(0x80000000u, port->receive(&byte, 1, count));
    // A trigger asked for while closed is kept and served once open.
    EXPECT_EQ(0u, port->userTrigger(0));
    EXPECT_EQ(0x80000000u, port->userTrigger(5));
    EXPECT_EQ(0u, port->displayPacket(true));
    EXPECT_EQ(0u, port->setPacketChecker(nullptr));
    EXPECT_EQ(0u, port->pauseDevice());
    EXPECT_EQ(0u, port->resumeDevice());
    EXPECT_EQ(0u, port->close());
}

TEST(CommPort, TerminalCarriesRawBytesBothWays)
{
    PseudoTerminal terminal(11);
    ASSERT_GE(terminal.master, 0);
    std::unique_ptr<COMM::ICommPort> port(COMM::makeCommPort(11));
    CountingObserver observer;
    ASSERT_EQ(0u, port->setObserver(observer));
    ASSERT_EQ(0u, port->open(7, 115200));
    EXPECT_TRUE(port->isOpened());
    EXPECT_EQ(0x80000000u, port->open(7, 115200));

    const unsigned char out[5] = {0xC0, 0x00, 0x11, 0xDB, 0xC1};
    unsigned int sent = 0;
    ASSERT_EQ(0u, port->sendRaw(out, 5, sent));
    EXPECT_EQ(5u, sent);
    EXPECT_EQ(std::vector<unsigned char>(out, out + 5), terminal.readAvailable(5));
    EXPECT_TRUE(waitUntil([&] { return observer.sent.load() >= 1; }));

    const unsigned char in[3] = {0x52, 0x50, 0x0A};
    ASSERT_EQ(3, ::write(terminal.master, in, 3));
    ASSERT_TRUE(waitUntil([&] { return observer.received.load() >= 1; }));
    EXPECT_EQ(11u, observer.lastPort.load());
    // The observer did not read: the port waits for a read before it
    // reports again. A read that leaves bytes behind is reported anew.
    unsigned char buffer[8] = {};
    unsigned int received = 0;
    ASSERT_EQ(0u, port->receiveRaw(buffer, 1, received));
    EXPECT_EQ(1u, received);
    EXPECT_EQ(0x52, buffer[0]);
    ASSERT_TRUE(waitUntil([&] { return observer.received.load() >= 2; }));
    ASSERT_EQ(0u, port->receiveRaw(buffer, sizeof(buffer), received));
    EXPECT_EQ(2u, received);
    EXPECT_EQ(0x0A, buffer[1]);
    EXPECT_EQ(0u, port->close());
    EXPECT_FALSE(port->isOpened());
}

// The far end stops reading (a converter that takes no more bytes): the
// line fills, and closing the port still returns at once, dropping what the
// device had not sent. The port opened again writes what it still held,
// then what it is sent.
TEST(CommPort, CloseReturnsOnALineNobodyReads)
{
    PseudoTerminal terminal(12);
    ASSERT_GE(terminal.master, 0);
    std::unique_ptr<COMM::ICommPort> port(COMM::makeCommPort(12));
    ASSERT_EQ(0u, port->open(7, 115200));
    // Another look at the port's end of the line tells when it takes no
    // more bytes.
    const int probe = ::open(terminal.path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    const std::vector<unsigned char> chunk(1000, 0x5A);
    ASSERT_TRUE(waitUntil([&] {
        unsigned int sent = 0;
        const bool refused = port->sendRaw(chunk.data(), static_cast<unsigned int>(chunk.size()), sent) != 0;
        struct pollfd room = {probe, POLLOUT, 0};
        return refused && ::poll(&room, 1, 0) == 0;
    }));
    ::close(probe);

    std::atomic<bool> closed{false};
    std::thread closer([&] {
        (void)port->close();
        closed.store(true);
    });
    const bool returned = waitUntil([&] { return closed.load(); });
    // A port stuck on the line would be freed by reading it: the test ends
    // either way.
    while (!closed.load()) {
        (void)terminal.readAvailable(1);
    }
    closer.join();
    EXPECT_TRUE(returned) << "close waited for the far end to read";
    EXPECT_FALSE(port->isOpened());

    // Open again, it writes behind what the line still holds.
    ASSERT_EQ(0u, port->open(7, 115200));
    const std::vector<unsigned char> out = {1, 2, 3, 4};
    unsigned int sent = 0;
    ASSERT_EQ(0u, port->sendRaw(out.data(), 4, sent));
    std::vector<unsigned char> line;
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<unsigned char> more = terminal.readAvailable(1);
        line.insert(line.end(), more.begin(), more.end());
        return line.size() >= 4 && std::vector<unsigned char>(line.end() - 4, line.end()) == out;
    }));
    EXPECT_EQ(line.size() - 4, static_cast<size_t>(std::count(line.begin(), line.end() - 4, 0x5A)));
    EXPECT_EQ(0u, port->close());
}

class PanelRequests : public PLIO::ICommPortWrapperObserver {
public:
    unsigned int onUpdatePanelRequested() override { return 0; }
};

// Four sub-ports of the panel link on a line nobody reads.
class DeafLine : public testing::Test {
protected:
    typedef std::vector<unsigned char> Bytes;
    void SetUp() override
    {
        ASSERT_GE(terminal.master, 0);
        ASSERT_NE(nullptr, port);
        PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
        ASSERT_EQ(0u, wrapper.open(0, 115200));
        for (unsigned char address : kAddresses) {
            subPorts.push_back(wrapper.makeSubPort(0, 3, address));
            ASSERT_NE(nullptr, subPorts.back());
        }
    }
    void TearDown() override { (void)wrapper.close(); }
    // The sub-ports send until the line takes no more bytes and each of
    // them holds a frame the port refused.
    bool fill()
    {
        const int probe = ::open(terminal.path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0) {
            return false;
        }
        const bool full = waitUntil([&] {
            bool allRefused = true;
            for (size_t i = 0; i < subPorts.size(); ++i) {
                Bytes frame(200, static_cast<unsigned char>(serial));
                frame[0] = kAddresses[i];
                frame[1] = static_cast<unsigned char>(serial >> 8);
                frames.push_back(frame);
                if (subPorts[i]->writeBuf(frames.back().data(), frames.back().size()) == 1) {
                    accepted[kAddresses[i]].push_back(frame);
                    ++serial;
                    allRefused = false;
                } else {
                    frames.pop_back();
                }
            }
            struct pollfd room = {probe, POLLOUT, 0};
            return allRefused && ::poll(&room, 1, 0) == 0;
        });
        ::close(probe);
        return full;
    }
    // Takes what the line holds now.
    void readLine()
    {
        const int flags = ::fcntl(terminal.master, F_GETFL);
        (void)::fcntl(terminal.master, F_SETFL, flags | O_NONBLOCK);
        unsigned char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(terminal.master, buffer, sizeof(buffer))) > 0) {
            line.insert(line.end(), buffer, buffer + n);
        }
        (void)::fcntl(terminal.master, F_SETFL, flags);
    }
    // Takes the whole frames off the front of the line; the sub-ports' go
    // to `arrived`, the converter's own (command 0) are not theirs. False
    // once the front is not the start of a good frame: a frame cut short,
    // or bytes between frames.
    bool takeFrames()
    {
        while (line.size() >= 6) {
            if (line[0] != 0x55 || line[1] != 0x32 || line[2] != 0x53) {
                return false;
            }
            const size_t l = static_cast<size_t>(line[4]) << 8 | line[5];
            if (line.size() < 6 + l) {
                break;
            }
            unsigned char sum = 0;
            for (size_t i = 6; i < 6 + l; ++i) {
                sum = static_cast<unsigned char>(sum + line[i]);
            }
            if (l == 0 || sum != 0) {
                return false;
            }
            if (line[3] != 0) {
                arrived[line[6]].emplace_back(line.begin() + 6, line.begin() + static_cast<long>(5 + l));
                ++arrivedCount;
            }
            line.erase(line.begin(), line.begin() + static_cast<long>(6 + l));
        }
        return true;
    }
    // Reads the line until every frame a sub-port was told was taken has
    // arrived, then, once the link has nothing left to do, what else came.
    void expectEveryAcceptedFrameOnceAndWhole()
    {
        size_t expected = 0;
        for (const auto& entry : accepted) {
            expected += entry.second.size();
        }
        bool whole = true;
        EXPECT_TRUE(waitUntil([&] {
            readLine();
            whole = takeFrames();
            return !whole || arrivedCount >= expected;
        })) << arrivedCount << " of " << expected << " frames arrived";
        EXPECT_TRUE(zqtest::waitForQuiet());
        readLine();
        EXPECT_TRUE(whole && takeFrames()) << "the line holds a cut frame or stray bytes";
        EXPECT_TRUE(line.empty()) << line.size() << " bytes of a frame that never ended";
        std::string differences;
        for (const unsigned char address : kAddresses) {
            const std::vector<Bytes>& taken = accepted[address];
            const std::vector<Bytes>& got = arrived[address];
            if (taken != got) {
                const auto first = std::mismatch(taken.begin(), taken.end(), got.begin(), got.end());
                differences += "sub-port " + std::to_string(address) + ": " + std::to_string(taken.size()) +
                               " taken, " + std::to_string(got.size()) + " arrived, the first differs at " +
                               std::to_string(first.first - taken.begin()) + "; ";
            }
        }
        EXPECT_TRUE(differences.empty()) << differences;
        EXPECT_EQ(accepted.size(), arrived.size()) << "frames for no sub-port";
    }

    static constexpr unsigned char kAddresses[4] = {0x30, 0x31, 0x32, 0x33};
    PseudoTerminal terminal{13};
    std::unique_ptr<COMM::ICommPort> port{COMM::makeCommPort(13)};
    PanelRequests requests;
    PLIO::CommPortWrapperForUnderPort wrapper{*port, requests};
    std::vector<PLIO::IUnderPort*> subPorts;
    // A sub-port's frame stays its own until it has gone out.
    std::deque<Bytes> frames;
    std::map<unsigned char, std::vector<Bytes>> accepted;
    unsigned int serial = 0;
    Bytes line;
    std::map<unsigned char, std::vector<Bytes>> arrived;
    size_t arrivedCount = 0;
};

constexpr unsigned char DeafLine::kAddresses[4];

// Once the line is full the link's thread sleeps with the frames it could
// not write; when the far end reads again every frame arrives, in each
// sub-port's order.
TEST_F(DeafLine, TheLinkSleepsAndLosesNoQueuedFrame)
{
    ASSERT_TRUE(fill());
    EXPECT_TRUE(zqtest::waitForQuiet()) << "the link's thread keeps running on a full line";
    expectEveryAcceptedFrameOnceAndWhole();
}

// Closed while the port holds frames the line did not take and every
// sub-port waits with one the port refused: the close returns, and once the
// link is open again every frame a sub-port was told was taken goes out
// whole and once, in its order, wherever the close caught it.
TEST_F(DeafLine, RefusedFramesGoOutWhenTheLinkOpensAgain)
{
    ASSERT_TRUE(fill());
    // The close discards what the device holds unsent, here what the far
    // end has not taken in. The line is stopped and read out first, so the
    // device holds nothing and the line shows what the port did.
    const int control = ::open(terminal.path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(control, 0);
    EXPECT_EQ(0, ::tcflow(control, TCOOFF));
    readLine();
    EXPECT_EQ(0u, wrapper.close());
    EXPECT_EQ(0u, wrapper.open(0, 115200));
    EXPECT_EQ(0, ::tcflow(control, TCOON));
    ::close(control);
    expectEveryAcceptedFrameOnceAndWhole();
}

TEST(CommPort, PairConnectsTwoPortsInProcess)
{
    COMM::ICommPort* a = nullptr;
    COMM::ICommPort* b = nullptr;
    ASSERT_TRUE(COMM::makeCommPortPair(1, 2, a, b));
    std::unique_ptr<COMM::ICommPort> ownA(a);
    std::unique_ptr<COMM::ICommPort> ownB(b);
    CountingObserver observerB;
    ASSERT_EQ(0u, b->setObserver(observerB));
    ASSERT_EQ(0u, a->open(7, 115200));
    ASSERT_EQ(0u, b->open(7, 115200));
    std::vector<unsigned char> big(3000);
    for (size_t i = 0; i < big.size(); ++i) {
        big[i] = static_cast<unsigned char>(i);
    }
    // The transmit stream takes at most 2048 bytes at a time.
    unsigned int sent = 0;
    EXPECT_EQ(0x80000000u, a->sendRaw(big.data(), 2049, sent));
    EXPECT_EQ(0u, sent);
    std::vector<unsigned char> got;
    size_t offset = 0;
    ASSERT_TRUE(waitUntil([&] {
        if (offset < big.size() && a->sendRaw(big.data() + offset, 500, sent) == 0) {
            offset += 500;
        }
        unsigned char buffer[512];
        unsigned int received = 0;
        if (observerB.received.load() > 0 && b->receiveRaw(buffer, sizeof(buffer), received) == 0) {
            got.insert(got.end(), buffer, buffer + received);
        }
        return got.size() >= big.size();
    }));
    EXPECT_EQ(big, got);
}

}  // namespace

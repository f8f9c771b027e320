#include "UI/PLIO/ComPort/CommPortMac.h"

#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <termios.h>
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
    EXPECT_EQ(0x80000000u, port->userTrigger(0));
    EXPECT_EQ(0x80000000u, port->displayPacket(true));
    EXPECT_EQ(0x80000000u, port->setPacketChecker(nullptr));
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
    // The transmit stream takes at most 1024 bytes at a time.
    unsigned int sent = 0;
    EXPECT_EQ(0x80000000u, a->sendRaw(big.data(), 1025, sent));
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

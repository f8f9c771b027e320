/*
 * Runs a serial port against a simulated board at the other end of a line and checks the framed
 * layer: callers hand over and get back bare payloads, while header, length and checksum stay on
 * the line. The fixture ties the port's identity to the simulator's path and registers an
 * observer; a test then opens the port, writes frames or noise from the board's side and polls
 * until the observer has collected what it expects. Callbacks and test body share the collected
 * data under a mutex, so the tests work on copies.
 */
#include "UI/PLIO/ComPort/CommPortMac.h"

#include "zqtest/LogCapture.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using zqtest::SubCpuSimulator;
using zqtest::waitUntil;
typedef std::vector<unsigned char> Bytes;

// Drains the port with the framed receive, as the panel stack does.
class FramedObserver : public COMM::ICommPortObserver {
public:
    // Keeps a reference to the caller's pointer, not its value: the fixture builds the observer
    // while that pointer is still null and fills it in SetUp, before the observer is registered.
    explicit FramedObserver(COMM::ICommPort*& port) : m_Port(port) {}
    unsigned int onCommPortSent(unsigned int) override { return 0; }
    unsigned int onCommPortReceived(unsigned int) override
    {
        unsigned char buffer[4096];
        unsigned int received = 0;
        // The port is read outside the lock, which covers just the append, so a test polling
        // received() does not hold up the read.
        if (m_Port->receive(buffer, sizeof(buffer), received) == 0 && received > 0) {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Received.insert(m_Received.end(), buffer, buffer + received);
        }
        return 0;
    }
    unsigned int onCommPortTriggered(unsigned int port, unsigned int trigger) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Packs both numbers into one value: trigger 2 on port 20 is stored as 2002. This stays
        // unambiguous while trigger numbers are below 100.
        m_Triggers.push_back(port * 100 + trigger);
        return 0;
    }
    Bytes received()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Received;
    }
    std::vector<unsigned int> triggers()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Triggers;
    }

private:
    COMM::ICommPort*& m_Port;
    std::mutex m_Mutex;
    Bytes m_Received;
    std::vector<unsigned int> m_Triggers;
};

class RecordingChecker : public COMM::ICommPortPacketChecker {
public:
    unsigned int initDisplayPacket() override { return 0; }
    unsigned int displayPacket(unsigned char const* data, unsigned int length, bool display, bool withFrameHeader,
                               char* label) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The label brings its own trailing space, so payload {9} received with display off
        // becomes "[RX] off 1:9": the length, then the first byte in decimal. The first byte is
        // read without a look at the length, so a call needs at least one.
        lines.push_back(std::string(label) + (display ? "on " : "off ") + (withFrameHeader ? "head " : "") +
                        std::to_string(length) + ":" + std::to_string(data[0]));
        return 0;
    }
    std::vector<std::string> get()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return lines;
    }

private:
    std::mutex m_Mutex;
    std::vector<std::string> lines;
};

class FramedPort : public testing::Test {
protected:
    static const unsigned int kId = 20;
    void SetUp() override
    {
        ASSERT_TRUE(sim.valid());
        COMM::setCommPortDevice(kId, sim.path().c_str());
        raw = COMM::makeCommPort(kId);
        ASSERT_NE(nullptr, raw);
        port.reset(raw);
        ASSERT_EQ(0u, port->setObserver(observer));
    }
    void TearDown() override
    {
        // Destroys the port while the observer still exists. Members are destroyed in reverse
        // order, so without this the observer, declared last, would go before the port that calls
        // it.
        port.reset();
        COMM::setCommPortDevice(kId, nullptr);
    }
    SubCpuSimulator sim;
    COMM::ICommPort* raw = nullptr;
    std::unique_ptr<COMM::ICommPort> port;
    FramedObserver observer{raw};
};

TEST_F(FramedPort, LargestFrameGoesOutAndOneMoreByteIsRefused)
{
    ASSERT_EQ(0u, port->open(0, 921600));
    // Two PLIO packets filling 505 payload bytes: 258 + 247.
    Bytes payload = SubCpuSimulator::packet(0x3A, 0x41, Bytes(255, 0x10));
    const Bytes second = SubCpuSimulator::packet(0x3A, 0x40, Bytes(244, 0x20));
    payload.insert(payload.end(), second.begin(), second.end());
    ASSERT_EQ(505u, payload.size());
    unsigned int sent = 0;
    ASSERT_EQ(0u, port->send(payload.data(), 505, sent));
    EXPECT_EQ(505u, sent);
    ASSERT_TRUE(sim.waitForPackets(2));
    EXPECT_EQ(255u, sim.packets()[0].body.size());
    EXPECT_EQ(0x40, sim.packets()[1].block);
    Bytes tooLong(506, 0);
    // Starts nonzero so the check below proves that a refused send sets the count to 0. The limit
    // follows from the framing: 505 payload bytes and 7 around them make 512, and 506 would make
    // 513.
    sent = 9;
    EXPECT_EQ(0x80000000u, port->send(tooLong.data(), 506, sent));
    EXPECT_EQ(0u, sent);
    EXPECT_EQ(0, sim.badFrames());
}

TEST_F(FramedPort, ReceivedFramesWhateverTheLineDoes)
{
    ASSERT_EQ(0u, port->open(0, 115200));
    // Grows through the test and is compared with the whole collected stream, so a payload lost,
    // doubled or out of order in one step cannot go unnoticed in the next.
    Bytes expected;
    // Split right after the header, then after the command byte.
    const Bytes a = SubCpuSimulator::frame(3, {1, 2, 3});
    ASSERT_TRUE(sim.writeRaw(Bytes(a.begin(), a.begin() + 3)));
    ASSERT_TRUE(sim.writeRaw(Bytes(a.begin() + 3, a.begin() + 4)));
    ASSERT_TRUE(sim.writeRaw(Bytes(a.begin() + 4, a.end())));
    expected.insert(expected.end(), {1, 2, 3});
    ASSERT_TRUE(waitUntil([&] { return observer.received() == expected; }));

    // Two frames in one write, back to back.
    Bytes two = SubCpuSimulator::frame(3, {4, 5});
    const Bytes b = SubCpuSimulator::frame(3, {6});
    two.insert(two.end(), b.begin(), b.end());
    ASSERT_TRUE(sim.writeRaw(two));
    expected.insert(expected.end(), {4, 5, 6});
    ASSERT_TRUE(waitUntil([&] { return observer.received() == expected; }));

    // A bad checksum drops its frame; the next one still arrives with no
    // further bytes on the line.
    Bytes bad = SubCpuSimulator::frame(3, {0x66, 0x66});
    // The last byte is the checksum. Changing it alone leaves the length intact, so the end of the
    // bad frame can still be found.
    bad.back() ^= 0x01;
    const Bytes good = SubCpuSimulator::frame(3, {7});
    bad.insert(bad.end(), good.begin(), good.end());
    ASSERT_TRUE(sim.writeRaw(bad));
    expected.push_back(7);
    ASSERT_TRUE(waitUntil([&] { return observer.received() == expected; }));

    // 600 bytes of noise before a 20-byte frame, in one write.
    Bytes noisy(600, 0x11);
    const Bytes twenty = SubCpuSimulator::frame(3, Bytes(13, 0x42));
    ASSERT_EQ(20u, twenty.size());
    noisy.insert(noisy.end(), twenty.begin(), twenty.end());
    ASSERT_TRUE(sim.writeRaw(noisy));
    // Count first, then value: thirteen bytes of 0x42.
    expected.insert(expected.end(), 13, 0x42);
    ASSERT_TRUE(waitUntil([&] { return observer.received() == expected; }));
}

TEST_F(FramedPort, ConverterFramesArePrintedNotDelivered)
{
    ASSERT_EQ(0u, port->open(0, 115200));
    RecordingChecker checker;
    ASSERT_EQ(0u, port->setPacketChecker(&checker));
    const std::string printed = zqtest::captureLog([&] {
        // Command 0 marks the converter's own frame. It goes in ahead of a command 3 frame, so
        // once 9 has arrived the earlier one has been dealt with, and 4 and 2 must not be among
        // the received bytes.
        ASSERT_TRUE(sim.writeRaw(SubCpuSimulator::frame(0, {0x04, 0x02})));
        ASSERT_TRUE(sim.writeRaw(SubCpuSimulator::frame(3, {9})));
        ASSERT_TRUE(waitUntil([&] { return observer.received() == Bytes{9}; }));
        // Pushes buffered output out before the capture ends; otherwise the printed line could be
        // missing from it.
        std::fflush(stdout);
    });
    EXPECT_NE(std::string::npos, printed.find("P-U2S Command.[  0x04  0x02]\n")) << printed;
    EXPECT_EQ((std::vector<std::string>{"[RX] off 1:9"}), checker.get());
    ASSERT_EQ(0u, port->displayPacket(true));
    unsigned char out[2] = {0x3A, 0x00};
    unsigned int sent = 0;
    ASSERT_EQ(0u, port->send(out, 2, sent));
    // 58 is 0x3A in decimal, and the length 2 leaves out the framing. The checker was called
    // before displayPacket(true) as well; the switch shows up in the flag it is given.
    EXPECT_EQ((std::vector<std::string>{"[RX] off 1:9", "[TX] on 2:58"}), checker.get());
    // The checker is local to this test and the port outlives it, so the port has to let go of it
    // here.
    ASSERT_EQ(0u, port->setPacketChecker(nullptr));
}

TEST_F(FramedPort, TriggersReachTheObserverOnceEach)
{
    // Asked for before the port opened: served once it runs.
    ASSERT_EQ(0u, port->userTrigger(2));
    ASSERT_EQ(0u, port->open(0, 115200));
    ASSERT_TRUE(waitUntil([&] { return observer.triggers().size() == 1; }));
    EXPECT_EQ(std::vector<unsigned int>{kId * 100 + 2}, observer.triggers());
    // Refused on an open port too. If it were queued all the same, 2005 would take the second
    // place, where 2004 is expected.
    EXPECT_EQ(0x80000000u, port->userTrigger(5));
    ASSERT_EQ(0u, port->userTrigger(4));
    ASSERT_TRUE(waitUntil([&] { return observer.triggers().size() == 2; }));
    EXPECT_EQ(kId * 100 + 4, observer.triggers()[1]);
    EXPECT_EQ(0u, port->close());
    // Closing a port that is already closed also reports success.
    EXPECT_EQ(0u, port->close());
}

}  // namespace

// The panel link end to end: a simulated sub-CPU on a pseudo-terminal,
// the real serial port, sub-port routing, packet stacks and applications,
// with the test thread as the panel thread that serves the requests.
#include "UI/PLIO/AppSwitch.h"
#include "UI/PLIO/ComPort/CommPortMac.h"
#include "UI/PLIO/ComPort/UnderPort.h"
#include "UI/PLIO/CoreStack.h"

#include "PanelLinkSupport.h"
#include "zqtest/LogCapture.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/SubCpuSimulator.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using plio_test::Board;
using plio_test::Owner;
using zqtest::SubCpuSimulator;
using zqtest::waitUntil;
typedef std::vector<unsigned char> Bytes;

class KeyRoad : public testing::Test, protected plio_test::PanelLink {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(openLink());
        board.reset(new Board(*wrapper, 0x3A, owner));
    }
    void TearDown() override
    {
        closeLink();
        board.reset();
        releaseLink();
    }
    // The panel thread serves requests until the condition holds.
    bool serveUntil(const std::function<bool()>& condition)
    {
        return waitUntil([&] {
            owner.serve();
            return condition();
        });
    }
    std::vector<SubCpuSimulator::Packet> packetsOf(unsigned char block)
    {
        std::vector<SubCpuSimulator::Packet> out;
        for (const auto& p : sim.packets()) {
            if (p.block == block) {
                out.push_back(p);
            }
        }
        return out;
    }

    zqtest::SteppedClock clock{4242};
    std::unique_ptr<Board> board;
};

TEST_F(KeyRoad, StartUpFramesThenTouchSettings)
{
    // The converter hears its four start-up frames once, whatever the
    // number of wrappers and sub-ports.
    PLIO::CommPortWrapperForUnderPort second(*port, owner);
    (void)second.makeSubPort(0, 3, 0x50);
    ASSERT_EQ(&second, &second);
    ASSERT_TRUE(waitUntil([&] { return sim.controlFrames().size() >= 4; }));
    const std::vector<Bytes> expected = {
        {0x55, 0x32, 0x53, 0x00, 0x00, 0x02, 0x00, 0x00},
        {0x55, 0x32, 0x53, 0x00, 0x00, 0x03, 0x04, 0x03, 0xF9},
        {0x55, 0x32, 0x53, 0x00, 0x00, 0x03, 0x04, 0x02, 0xFA},
        {0x55, 0x32, 0x53, 0x00, 0x00, 0x03, 0x04, 0x01, 0xFB},
    };
    EXPECT_EQ(expected, sim.controlFrames());
    // The second wrapper took the port's observer: give it back.
    ASSERT_EQ(0u, port->setObserver(*wrapper));

    ASSERT_TRUE(serveUntil([&] { return packetsOf(0x43).size() >= 5; }));
    const auto settings = packetsOf(0x43);
    ASSERT_EQ(5u, settings.size());
    EXPECT_EQ((Bytes{0x13, 0x02}), settings[0].body);
    EXPECT_EQ((Bytes{0x16, 0x08}), settings[1].body);
    EXPECT_EQ((Bytes{0x14, 0x1E}), settings[2].body);
    EXPECT_EQ((Bytes{0x15, 0x4C}), settings[3].body);
    EXPECT_EQ((Bytes{0x17, 0x01}), settings[4].body);
    EXPECT_EQ(0x3A, settings[0].address);
    EXPECT_EQ(0, sim.badFrames());
}

// Sub-ports made before the port opens cannot send the converter's
// start-up frames: that is logged, and they go out with the first sub-port
// made once the port is open, once.
TEST(PanelLinkStartUp, FramesTheClosedPortRefusedAreLoggedAndSentLater)
{
    plio_test::PanelLink link;
    ASSERT_TRUE(link.sim.valid());
    COMM::setCommPortDevice(0, link.sim.path().c_str());
    link.port.reset(COMM::makeCommPort(0));
    ASSERT_NE(nullptr, link.port);
    link.wrapper.reset(new PLIO::CommPortWrapperForUnderPort(*link.port, link.owner));
    PLIO::CommPortWrapperForUnderPort::resetStartupForTests();
    const std::string printed = zqtest::captureLog([&] {
        ASSERT_NE(nullptr, link.wrapper->makeSubPort(0, 3, 0x3A));
        ASSERT_NE(nullptr, link.wrapper->makeSubPort(0, 3, 0x3B));
        std::fflush(stdout);
    });
    EXPECT_NE(std::string::npos, printed.find("start-up frame 1 of 4 not sent")) << printed;
    EXPECT_EQ(printed.find("start-up frame"), printed.rfind("start-up frame")) << "logged once: " << printed;

    ASSERT_EQ(0u, link.wrapper->open(0, 115200));
    const std::string later = zqtest::captureLog([&] {
        ASSERT_NE(nullptr, link.wrapper->makeSubPort(0, 3, 0x3C));
        ASSERT_NE(nullptr, link.wrapper->makeSubPort(0, 3, 0x3D));
        std::fflush(stdout);
    });
    EXPECT_EQ(std::string::npos, later.find("start-up frame")) << later;
    ASSERT_TRUE(waitUntil([&] { return link.sim.controlFrames().size() >= 4; }));
    const std::vector<Bytes> expected = {
        {0x55, 0x32, 0x53, 0x00, 0x00, 0x02, 0x00, 0x00},
        {0x55, 0x32, 0x53, 0x00, 0x00, 0x03, 0x04, 0x03, 0xF9},
        {0x55, 0x32, 0x53, 0x00, 0x00, 0x03, 0x04, 0x02, 0xFA},
        {0x55, 0x32, 0x53, 0x00, 0x00, 0x03, 0x04, 0x01, 0xFB},
    };
    // A byte count that no longer moves: nothing more went out.
    const size_t total = 8 + 3 * 9;
    ASSERT_TRUE(waitUntil([&] { return link.sim.bytesRead() >= total; }));
    EXPECT_EQ(total, link.sim.bytesRead());
    EXPECT_EQ(expected, link.sim.controlFrames());
    link.closeLink();
    link.releaseLink();
}

TEST_F(KeyRoad, KeyPressReachesItsElementThroughHostileLineNoise)
{
    ASSERT_TRUE(sim.sendPackets({SubCpuSimulator::packet(0x3A, 0x00, {0x03})}));
    ASSERT_TRUE(waitUntil([&] { return board->stack.protocolVersion() == 3; }));

    ASSERT_TRUE(sim.sendPackets({SubCpuSimulator::packet(0x3A, 0x41, {0x10, 3, 1})}));
    ASSERT_TRUE(serveUntil([&] { return board->recorder.events.size() == 1; }));
    EXPECT_EQ("on", board->recorder.events[0]);
    EXPECT_EQ(4242u, board->key->timestamp(nullptr));

    // Bad checksums, an empty length, noise and a packet claiming more
    // bytes than it has; then the release still arrives.
    const std::string printed = zqtest::captureLog([&] {
        Bytes bad = SubCpuSimulator::frame(3, SubCpuSimulator::packet(0x3A, 0x41, {0x10, 3, 0}));
        bad.back() ^= 0x5A;
        ASSERT_TRUE(sim.writeRaw(bad));
        ASSERT_TRUE(sim.writeRaw({0x55, 0x32, 0x53, 0x03, 0x00, 0x00}));
        ASSERT_TRUE(sim.writeRaw(Bytes(700, 0x55)));
        ASSERT_TRUE(sim.writeRaw(SubCpuSimulator::frame(3, {0x3A, 10, 0x41, 0x10, 3, 0, 0, 0})));
        // The noise may leave the parser inside a frame that swallows the
        // next ones: ask for the version until an answer gets through.
        ASSERT_TRUE(waitUntil([&] {
            (void)sim.sendPackets({SubCpuSimulator::packet(0x3A, 0x00, {0x04})});
            return board->stack.protocolVersion() == 4;
        }, 60000, 20));
        clock.advance(100);
        ASSERT_TRUE(sim.sendPackets({SubCpuSimulator::packet(0x3A, 0x41, {0x10, 3, 0})}));
        ASSERT_TRUE(serveUntil([&] { return board->recorder.events.size() == 2; }));
        std::fflush(stdout);
    });
    EXPECT_EQ((std::vector<std::string>{"on", "off"}), board->recorder.events);
    EXPECT_EQ(4342u, board->key->timestamp(nullptr));
    EXPECT_NE(std::string::npos, printed.find("Illegal PLIO Packet Received!")) << printed;
}

// A header that can make no frame (length 0, or longer than a frame can
// be) is dropped at once: the press and the release right behind it both
// arrive, whether they come with it or after it.
TEST_F(KeyRoad, ADamagedHeaderLosesNoKeyReportBehindIt)
{
    const Bytes press = SubCpuSimulator::frame(3, SubCpuSimulator::packet(0x3A, 0x41, {0x10, 3, 1}));
    const Bytes release = SubCpuSimulator::frame(3, SubCpuSimulator::packet(0x3A, 0x41, {0x10, 3, 0}));
    const std::vector<Bytes> damaged = {{0x55, 0x32, 0x53, 0x03, 0x00, 0x00}, {0x55, 0x32, 0x53, 0x03, 0x7F, 0xFF}};
    std::vector<std::string> expected;
    const auto arrives = [&](const std::vector<Bytes>& writes, const char* event) {
        for (const Bytes& bytes : writes) {
            if (!sim.writeRaw(bytes)) {
                return false;
            }
        }
        expected.push_back(event);
        return serveUntil([&] { return board->recorder.events.size() == expected.size(); });
    };
    for (const Bytes& head : damaged) {
        Bytes together = head;
        together.insert(together.end(), press.begin(), press.end());
        ASSERT_TRUE(arrives({together}, "on"));
        ASSERT_TRUE(arrives({release}, "off"));
        // The damaged header alone, then the press.
        ASSERT_TRUE(arrives({head, press}, "on"));
        ASSERT_TRUE(arrives({release}, "off"));
    }
    EXPECT_EQ(expected, board->recorder.events);
}

// Frames that reach the port together are still cut apart: a packet that
// claims more bytes than its frame holds is dropped with the rest of its
// frame, and the key press in the frame behind it arrives.
TEST_F(KeyRoad, APacketNeverReachesIntoTheNextFrame)
{
    Bytes both = SubCpuSimulator::frame(3, {0x3A, 10, 0x41, 0x10, 3, 1});
    const Bytes press = SubCpuSimulator::frame(3, SubCpuSimulator::packet(0x3A, 0x41, {0x10, 3, 1}));
    both.insert(both.end(), press.begin(), press.end());
    const std::string printed = zqtest::captureLog([&] {
        ASSERT_TRUE(sim.writeRaw(both));
        (void)serveUntil([&] { return board->recorder.events.size() == 1; });
        std::fflush(stdout);
    });
    ASSERT_EQ((std::vector<std::string>{"on"}), board->recorder.events);
    EXPECT_NE(std::string::npos, printed.find("(readSize 6 packetSize 13")) << printed;
    EXPECT_EQ(0u, wrapper->pendingPackets());
}

// Makes PLIO packets as if received, on the port's thread.
class DummyIssuer : public PLIO::IDummyPLIOEvent {
public:
    unsigned int makePLIOPacket(unsigned char* buffer, unsigned int size, unsigned int& length) override
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        length = static_cast<unsigned int>(std::min<size_t>(size, bytes.size()));
        std::copy(bytes.begin(), bytes.begin() + length, buffer);
        ++made;
        return 0;
    }
    void set(const Bytes& next)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        bytes = next;
    }
    std::atomic<int> made{0};

private:
    std::mutex m_Mutex;
    Bytes bytes;
};

TEST_F(KeyRoad, DummyPacketsAreCheckedLikeReceivedOnes)
{
    DummyIssuer issuer;
    ASSERT_EQ(0u, wrapper->setDummyPacketIssuer(&issuer));
    issuer.set({0x3A, 10, 0x41, 0x10, 3, 1, 0, 0});
    const std::string printed = zqtest::captureLog([&] {
        ASSERT_EQ(0u, wrapper->dummyPacketReceiveEvent());
        ASSERT_TRUE(waitUntil([&] { return issuer.made.load() == 1; }));
        // A trigger served after the first shows it has been processed.
        issuer.set({0x3A, 3, 0x41, 0x10, 3, 1, 0x3A});
        ASSERT_EQ(0u, wrapper->dummyPacketReceiveEvent());
        ASSERT_TRUE(waitUntil([&] { return issuer.made.load() == 2; }));
        issuer.set({});
        ASSERT_EQ(0u, wrapper->dummyPacketReceiveEvent());
        ASSERT_TRUE(waitUntil([&] { return issuer.made.load() == 3; }));
        std::fflush(stdout);
    });
    EXPECT_NE(std::string::npos, printed.find("(readSize 8 packetSize 13")) << printed;
    EXPECT_NE(std::string::npos, printed.find("(readSize 1 packetSize 3")) << printed;
    EXPECT_EQ(0u, wrapper->pendingPackets());
    // The whole packet before the stray byte got through.
    ASSERT_TRUE(serveUntil([&] { return board->recorder.events.size() == 1; }));
    EXPECT_EQ("on", board->recorder.events[0]);
    ASSERT_EQ(0u, wrapper->setDummyPacketIssuer(nullptr));
}

TEST_F(KeyRoad, TwoBoardsShareTheLine)
{
    Board other(*wrapper, 0x3B, owner);
    // Packets for both boards and for one without a sub-port, one frame.
    ASSERT_TRUE(sim.sendPackets({SubCpuSimulator::packet(0x3B, 0x41, {0x10, 3, 1}),
                                 SubCpuSimulator::packet(0x99, 0x41, {0x10, 3, 1}),
                                 SubCpuSimulator::packet(0x3A, 0x41, {0x10, 3, 1})}));
    ASSERT_TRUE(serveUntil([&] {
        return board->recorder.events.size() == 1 && other.recorder.events.size() == 1;
    }));
    EXPECT_EQ(0u, wrapper->pendingPackets());
    // Each board's touch settings go to its own address.
    ASSERT_TRUE(serveUntil([&] { return packetsOf(0x43).size() >= 10; }));
    int toA = 0;
    int toB = 0;
    for (const auto& p : packetsOf(0x43)) {
        toA += p.address == 0x3A;
        toB += p.address == 0x3B;
    }
    EXPECT_EQ(5, toA);
    EXPECT_EQ(5, toB);
}

// A sub-CPU whose stack does not read until told to.
class SlowReader : public PLIO::IUnderPortObserver {
public:
    explicit SlowReader(PLIO::IUnderPort& port) : m_Port(port) { (void)m_Port.setObserver(this); }
    ~SlowReader() override { (void)m_Port.setObserver(nullptr); }
    unsigned int event(unsigned int kind) override
    {
        if (kind != 1 || !accept.load()) {
            return 0;
        }
        for (;;) {
            if (m_Have < 2) {
                if (m_Port.readBuf(m_Buffer, 2) != 0) {
                    return 0;
                }
                m_Have = 2;
            }
            if (m_Port.readBuf(m_Buffer + 2, m_Buffer[0]) != 0) {
                return 0;
            }
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Got.emplace_back(m_Buffer + 2, m_Buffer + 2 + m_Buffer[0]);
            m_Have = 0;
        }
    }
    std::vector<Bytes> got()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Got;
    }
    std::atomic<bool> accept{false};

private:
    PLIO::IUnderPort& m_Port;
    unsigned char m_Buffer[257] = {};
    unsigned long m_Have = 0;
    std::mutex m_Mutex;
    std::vector<Bytes> m_Got;
};

TEST_F(KeyRoad, ABoardThatDoesNotReadHoldsUpNoOther)
{
    SlowReader slow(*wrapper->makeSubPort(0, 3, 0x3C));
    ASSERT_TRUE(sim.sendPackets({SubCpuSimulator::packet(0x3C, 0x41, {0x10, 1, 1}),
                                 SubCpuSimulator::packet(0x3A, 0x41, {0x10, 3, 1})}));
    ASSERT_TRUE(sim.sendPackets({SubCpuSimulator::packet(0x3C, 0x41, {0x10, 2, 1}),
                                 SubCpuSimulator::packet(0x3C, 0x41, {0x10, 4, 1})}));
    ASSERT_TRUE(serveUntil([&] { return board->recorder.events.size() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return wrapper->pendingPackets() == 3; }));
    ASSERT_TRUE(sim.sendPackets({SubCpuSimulator::packet(0x3A, 0x41, {0x10, 3, 0})}));
    ASSERT_TRUE(serveUntil([&] { return board->recorder.events.size() == 2; }));
    // Once it reads, its packets come in the order they were sent.
    slow.accept = true;
    ASSERT_EQ(0u, port->userTrigger(PLIO::CommPortWrapperForUnderPort::TRIGGER_READ));
    ASSERT_TRUE(waitUntil([&] { return slow.got().size() == 3; }));
    EXPECT_EQ((std::vector<Bytes>{{0x10, 1, 1}, {0x10, 2, 1}, {0x10, 4, 1}}), slow.got());
    EXPECT_EQ(0u, wrapper->pendingPackets());
}

}  // namespace

// The port multiplexer over a socket of the test's own, and the unit
// component's split of its callback.
#include "FakeSocket.h"
#include "comctrl/Core/comctrl_ESP.h"
#include "comctrl/Core/comctrl_UnitComponent.h"
#include "comctrl/Core/comctrl_Utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace test_multiplexer {

using namespace ComControl;
using comtest::Bytes;
using comtest::FakeSocket;

namespace {

Bytes frame(const char* port, const Bytes& payload, unsigned int length = 0xFFFFFFFFu)
{
    Bytes f(8, 0);
    for (unsigned int i = 0; i < 4 && port[i] != '\0'; ++i) {
        f[i] = static_cast<unsigned char>(port[i]);
    }
    Utility::fromUint(f.data() + 4, 4, length == 0xFFFFFFFFu ? static_cast<unsigned int>(payload.size()) : length);
    for (unsigned char b : payload) {
        f.push_back(b);
    }
    return f;
}

// Records what arrives; answers, holds or sends as told.
class Probe : public UnitComponent {
public:
    unsigned int eventReset() override
    {
        ++resets;
        return 0;
    }
    unsigned int eventSend(unsigned char* output, unsigned int capacity, unsigned int* length, bool* more) override
    {
        ++offers;
        if (outgoing.empty()) {
            return 0;
        }
        if (outgoing.front().size() > capacity) {
            return 0x80000003u;
        }
        std::memcpy(output, outgoing.front().data(), outgoing.front().size());
        *length = static_cast<unsigned int>(outgoing.front().size());
        outgoing.pop_front();
        *more = !outgoing.empty();
        return 0;
    }
    unsigned int eventReceived(unsigned char* output, unsigned int capacity, unsigned int* length,
                               const unsigned char* message, unsigned int messageLength, unsigned char* flags) override
    {
        ++deliveries;
        if (hold) {
            *flags |= kPortFlagHold;
            return 0;
        }
        if (answer.size() > capacity) {
            return 0x80000003u;
        }
        received.push_back(Bytes(message, message + messageLength));
        if (!answer.empty()) {
            std::memcpy(output, answer.data(), answer.size());
            *length = static_cast<unsigned int>(answer.size());
        }
        if (wantSend) {
            *flags |= kPortFlagMore;
        }
        return failure;
    }

    std::vector<Bytes> received;
    std::deque<Bytes> outgoing;
    Bytes answer;
    bool hold = false;
    bool wantSend = false;
    unsigned int failure = 0;
    int resets = 0;
    int offers = 0;
    int deliveries = 0;
};

class Multiplexer : public ::testing::Test {
protected:
    void SetUp() override { attach(esp); }

    void attach(ESP& mux)
    {
        mux.setCorePort(&socket);
        const char* names[2] = {"EEVT", "MFX"};
        for (unsigned int i = 0; i < 2; ++i) {
            probes[i].setPortName(names[i]);
            probes[i].setPort(&mux);
            ASSERT_EQ(0u, mux.registerVPortObserver(i, names[i], &probes[i]));
            ASSERT_EQ(0u, mux.openPort(i));
        }
    }

    FakeSocket socket;
    ESP esp{2, 64};
    Probe probes[2];
};

TEST_F(Multiplexer, HeaderInPiecesAndFramesTogether)
{
    const Bytes f = frame("EEVT", {1, 2, 3});
    socket.arrive(Bytes(f.begin(), f.begin() + 3));
    EXPECT_EQ(0u, esp.onReceived());
    EXPECT_TRUE(probes[0].received.empty());
    socket.arrive(Bytes(f.begin() + 3, f.end()));
    EXPECT_EQ(0u, esp.onReceived());
    ASSERT_EQ(1u, probes[0].received.size());
    EXPECT_EQ((Bytes{1, 2, 3}), probes[0].received[0]);

    socket.arrive(frame("MFX", {}));
    socket.arrive(frame("EEVT", {9}));
    EXPECT_EQ(0u, esp.onReceived());
    ASSERT_EQ(1u, probes[1].received.size());
    EXPECT_TRUE(probes[1].received[0].empty());
    EXPECT_EQ(2u, probes[0].received.size());
}

TEST_F(Multiplexer, LengthUpToTheCapacity)
{
    socket.arrive(frame("EEVT", Bytes(64, 7)));
    EXPECT_EQ(0u, esp.onReceived());
    ASSERT_EQ(1u, probes[0].received.size());
    EXPECT_EQ(64u, probes[0].received[0].size());
    EXPECT_EQ(0, socket.disconnects);

    socket.arrive(frame("EEVT", Bytes(65, 7)));
    EXPECT_EQ(0x80000000u, esp.onReceived());
    EXPECT_EQ(1, socket.disconnects);
    EXPECT_EQ(65u, socket.inbound.size()) << "not one byte of the payload is read";
    EXPECT_EQ(1u, probes[0].received.size());
}

TEST_F(Multiplexer, UnknownPortsAreSkippedClosedPortsEndTheLink)
{
    socket.arrive(frame("XXXX", {1, 2}));
    socket.arrive(frame("EEVT", {3}));
    EXPECT_EQ(0u, esp.onReceived());
    ASSERT_EQ(1u, probes[0].received.size());
    EXPECT_EQ(0, socket.disconnects);
    esp.closePort(1);
    socket.arrive(frame("MFX", {4}));
    EXPECT_EQ(0x80000000u, esp.onReceived());
    EXPECT_EQ(1, socket.disconnects);
    EXPECT_TRUE(probes[1].received.empty());
    // So does a component that fails.
    probes[0].failure = 0x80000002u;
    socket.inbound.clear();
    socket.arrive(frame("EEVT", {5}));
    EXPECT_EQ(0x80000000u, esp.onReceived());
    EXPECT_EQ(2, socket.disconnects);
}

TEST_F(Multiplexer, AnswersGoBackOnTheSamePort)
{
    probes[1].answer = {0xAA, 0xBB};
    socket.arrive(frame("MFX", {1}));
    EXPECT_EQ(0u, esp.onReceived());
    EXPECT_EQ(frame("MFX", {0xAA, 0xBB}), socket.outbound);
}

TEST_F(Multiplexer, HeldFrameIsOfferedAgainAtOnSent)
{
    probes[0].hold = true;
    socket.arrive(frame("EEVT", {1}));
    socket.arrive(frame("EEVT", {2}));
    EXPECT_EQ(1u, esp.onReceived());
    EXPECT_EQ(1u, esp.onReceived()) << "nothing is read while a frame is held";
    EXPECT_EQ(1, probes[0].deliveries);
    EXPECT_EQ(9u, socket.inbound.size());
    EXPECT_EQ(1u, esp.onSent());
    EXPECT_EQ(2, probes[0].deliveries);
    probes[0].hold = false;
    EXPECT_EQ(0u, esp.onSent());
    ASSERT_EQ(2u, probes[0].received.size());
    EXPECT_EQ((Bytes{1}), probes[0].received[0]);
    EXPECT_EQ((Bytes{2}), probes[0].received[1]);
}

TEST_F(Multiplexer, AnswerWithoutRoomHoldsTheFrame)
{
    socket.room = 0;
    probes[1].outgoing.push_back(Bytes(40, 1));
    EXPECT_EQ(0u, esp.writeRequest("MFX") & 0x80000000u);
    // 48 of 64 ring bytes are queued: an answer of 20 does not fit.
    probes[0].answer = Bytes(20, 2);
    socket.arrive(frame("EEVT", {5}));
    EXPECT_EQ(1u, esp.onReceived());
    EXPECT_TRUE(probes[0].received.empty());
    socket.room = 15000;
    EXPECT_EQ(0u, esp.onSent());
    ASSERT_EQ(1u, probes[0].received.size());
    Bytes expected = frame("MFX", Bytes(40, 1));
    const Bytes answer = frame("EEVT", Bytes(20, 2));
    expected.insert(expected.end(), answer.begin(), answer.end());
    EXPECT_EQ(expected, socket.outbound);
}

TEST_F(Multiplexer, WriteRequestServesTheMoreFlagUntilNoRoomIsLeft)
{
    socket.room = 0;
    probes[0].outgoing = {Bytes(10, 1), Bytes(10, 2), Bytes(10, 3), Bytes(10, 4)};
    // 64 bytes of ring: three frames of 18 fit, the fourth finds 10 free.
    EXPECT_EQ(2u, esp.writeRequest("EEVT"));
    EXPECT_EQ(1u, probes[0].outgoing.size());
    // With 8 or fewer bytes free the component is offered no area at all.
    probes[1].outgoing = {Bytes(1, 9)};
    probes[0].outgoing.clear();
    probes[0].outgoing.push_back(Bytes(2, 5));
    EXPECT_EQ(4u, esp.writeRequest("EEVT"));
    const int offers = probes[1].offers;
    EXPECT_EQ(2u, esp.writeRequest("MFX"));
    EXPECT_EQ(offers, probes[1].offers);
    // Once the socket has sent, the port that found no room gets its turn.
    socket.room = 15000;
    EXPECT_EQ(0u, esp.onSent());
    ASSERT_EQ(73u, socket.outbound.size());
    EXPECT_EQ(frame("MFX", {9}), Bytes(socket.outbound.begin() + 64, socket.outbound.end()));
    EXPECT_EQ(0u, esp.writeRequest("NONE"));
}

TEST_F(Multiplexer, PortsThatFoundNoRoomAreOfferedAgainWhenTheSocketHasSent)
{
    socket.room = 0;
    probes[0].outgoing = {Bytes(40, 1), Bytes(40, 2)};
    EXPECT_EQ(2u, esp.writeRequest("EEVT"));
    ASSERT_EQ(1u, probes[0].outgoing.size());
    // The socket sends the first frame: room again, and the second goes
    // without the component asking.
    socket.room = 15000;
    EXPECT_EQ(0u, esp.onSent());
    EXPECT_TRUE(probes[0].outgoing.empty());
    Bytes expected = frame("EEVT", Bytes(40, 1));
    const Bytes second = frame("EEVT", Bytes(40, 2));
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(expected, socket.outbound);
    // A port asked once is not asked again without need.
    const int offers = probes[0].offers;
    EXPECT_EQ(0u, esp.onSent());
    EXPECT_EQ(offers, probes[0].offers);
}

TEST_F(Multiplexer, GrowingKeepsQueuedBytesAndAHalfFrame)
{
    socket.room = 0;
    probes[0].outgoing = {Bytes(20, 1)};
    esp.writeRequest("EEVT");
    const Bytes f = frame("MFX", Bytes(30, 3));
    socket.arrive(Bytes(f.begin(), f.begin() + 20));
    EXPECT_EQ(0u, esp.onReceived());
    EXPECT_EQ(0u, esp.expandBufferSize(32));
    EXPECT_EQ(64u, esp.payloadCapacity());
    EXPECT_EQ(0x80000001u, esp.expandBufferSize(ESP::kMaxCapacity + 1));
    EXPECT_EQ(0u, esp.expandBufferSize(1000));
    EXPECT_EQ(1000u, esp.payloadCapacity());
    socket.arrive(Bytes(f.begin() + 20, f.end()));
    EXPECT_EQ(0u, esp.onReceived());
    ASSERT_EQ(1u, probes[1].received.size());
    EXPECT_EQ(Bytes(30, 3), probes[1].received[0]);
    socket.room = 15000;
    EXPECT_EQ(0u, esp.onSent());
    EXPECT_EQ(frame("EEVT", Bytes(20, 1)), socket.outbound);
}

TEST_F(Multiplexer, DetachingDropsQueuedFramesAndClosesThePorts)
{
    socket.room = 0;
    probes[0].outgoing = {Bytes(20, 1)};
    esp.writeRequest("EEVT");
    const Bytes f = frame("EEVT", {1, 2});
    socket.arrive(Bytes(f.begin(), f.begin() + 5));
    esp.onReceived();
    esp.setCorePort(nullptr);
    EXPECT_FALSE(esp.isPortOpened(0));
    EXPECT_FALSE(esp.isPortOpened(1));
    EXPECT_EQ(0x80000003u, esp.onReceived());
    EXPECT_EQ(0x80000003u, esp.onSent());
    esp.setCorePort(&socket);
    esp.openPort(0);
    socket.room = 15000;
    EXPECT_EQ(0u, esp.onSent());
    EXPECT_TRUE(socket.outbound.empty());
    socket.inbound.clear();
    socket.arrive(frame("EEVT", {4}));
    EXPECT_EQ(0u, esp.onReceived());
    ASSERT_EQ(1u, probes[0].received.size());
    EXPECT_EQ((Bytes{4}), probes[0].received[0]);
}

TEST_F(Multiplexer, PortTable)
{
    char name[8];
    ASSERT_EQ(0u, esp.getPortName(1, name, sizeof(name)));
    EXPECT_STREQ("MFX", name);
    ASSERT_EQ(0u, esp.getPortName(0, name, 3));
    EXPECT_STREQ("EE", name);
    EXPECT_EQ(0x80000002u, esp.getPortName(2, name, sizeof(name)));
    EXPECT_EQ(0x80000002u, esp.getPortName(0, name, 0));
    EXPECT_EQ(0x80000002u, esp.registerVPortObserver(2, "X", nullptr));
    EXPECT_EQ(0x80000002u, esp.registerVPortObserver(0, nullptr, nullptr));
    EXPECT_EQ(0x80000002u, esp.openPort(5));
    EXPECT_FALSE(esp.isPortOpened(5));
}

TEST(UnitComponent, EventSplitAndResultMapping)
{
    Probe probe;
    unsigned char flags = 0xFF;
    unsigned int length = 0;
    unsigned char area[16];
    EXPECT_EQ(0x80000003u, probe.event(area, 16, &length, nullptr, 0, nullptr));
    EXPECT_EQ(0x80000001u, probe.event(nullptr, 0, &length, nullptr, 0, &flags));
    probe.outgoing = {Bytes(4, 1), Bytes(4, 2)};
    EXPECT_EQ(0u, probe.event(area, 16, &length, nullptr, 0, &flags));
    EXPECT_EQ(kPortFlagMore, flags);
    EXPECT_EQ(4u, length);
    probe.outgoing = {Bytes(32, 1)};
    EXPECT_EQ(0x80000001u, probe.event(area, 16, &length, nullptr, 0, &flags));
    const unsigned char payload[1] = {7};
    probe.failure = 0x80000002u;
    EXPECT_EQ(0x80000003u, probe.event(area, 16, &length, payload, 1, &flags));
    probe.failure = 0x80010003u;
    EXPECT_EQ(0x80000001u, probe.event(area, 16, &length, payload, 1, &flags));
    probe.failure = 5;
    EXPECT_EQ(0u, probe.event(area, 16, &length, payload, 0, &flags));
    EXPECT_EQ(0u, flags);
}

TEST(UnitComponent, PortAndName)
{
    Probe probe;
    EXPECT_FALSE(probe.isSendable());
    EXPECT_EQ(0x80000000u, probe.writeRequest());
    EXPECT_EQ(0x80000001u, probe.setPortName(nullptr));
    EXPECT_EQ(0u, probe.setPortName("DS_B_extra"));
    EXPECT_STREQ("DS_B", probe.portname());
    ESP esp(1, 16);
    EXPECT_EQ(0u, probe.extendReceiveBufferSize(100));
    EXPECT_EQ(16u, esp.payloadCapacity());
    EXPECT_EQ(0u, probe.setPort(&esp));
    EXPECT_EQ(1, probe.resets);
    EXPECT_EQ(100u, esp.payloadCapacity());
    EXPECT_TRUE(probe.isSendable());
    EXPECT_EQ(0u, probe.extendReceiveBufferSize(200));
    EXPECT_EQ(200u, esp.payloadCapacity());
    EXPECT_EQ(0x80000002u, probe.extendReceiveBufferSize(ESP::kMaxCapacity + 1));
    EXPECT_EQ(0u, probe.setPort(nullptr));
    EXPECT_EQ(2, probe.resets);
    EXPECT_FALSE(probe.isSendable());
}

}  // namespace

}  // namespace test_multiplexer

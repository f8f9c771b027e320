#include "BcaLinkFixture.h"

#include "TavrinDante/Svc/BCASvcCollection.h"

namespace bcatest {
namespace {

SimFrame notification(uint8_t command, std::vector<uint8_t> payload)
{
    SimFrame f;
    f.category = 3;
    f.command = command;
    f.index = 0;
    f.payload = std::move(payload);
    return f;
}

bool hasGood(const std::vector<SimFrame>& frames, uint8_t category, uint8_t command, uint8_t index)
{
    for (const SimFrame& f : frames) {
        if (f.category == category && f.command == command && f.index == index) {
            return true;
        }
    }
    return false;
}

TEST_F(BcaLinkTest, RequestGoesOutEscapedAndTheAnswerComesBackChecked)
{
    m_Sim->setAnswerPayload(0x10, {0x00, 0x00, 0xFE, 0xFF, 0xFD, 0x41});
    hostSend(2, 0x10, 3, {0x00, 0x00, 0xFE});
    ASSERT_TRUE(zqtest::waitUntil([&] { return m_Sim->received().size() == 1; }));
    const SimFrame sent = m_Sim->received()[0];
    EXPECT_EQ(2, sent.category);
    EXPECT_EQ(3, sent.index);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0xFE}), sent.payload);

    ASSERT_TRUE(zqtest::waitUntil([&] { return hasGood(goodFramesReceived(), 0x82, 0x10, 3); }));
    for (const SimFrame& f : goodFramesReceived()) {
        EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0xFE, 0xFF, 0xFD, 0x41}), f.payload);
    }
    ASSERT_TRUE(zqtest::waitUntil([&] { return !monitor(1).empty(); }));
    bca_uart_data_t wire{};
    const std::vector<uint8_t> payload{0x00, 0x00, 0xFE};
    (void)bca_parseBuildUARTData(&wire, 2, 0x10, 3, 0, 0, payload.data(), 3);
    (void)bca_parseAddEscapeUARTData(&wire);
    EXPECT_EQ(std::vector<uint8_t>(wire.bytes, wire.bytes + wire.length), monitor(1)[0].bytes)
        << "the transmit-end notice shows the bytes on the wire";
    EXPECT_EQ(0, m_Sim->badFrames());
    EXPECT_EQ(0, counter(BCA_ERRCNT_RX_FRAME_CHECK));
}

TEST_F(BcaLinkTest, ManyLargeFramesCrossTheRingEndInOrder)
{
    constexpr int kFrames = 12;
    for (int i = 0; i < kFrames; ++i) {
        std::vector<uint8_t> payload(3000);
        for (size_t j = 0; j < payload.size(); ++j) {
            payload[j] = static_cast<uint8_t>(i + j);
        }
        bca_uart_data_t f{};
        ASSERT_EQ(0, bca_parseBuildUARTData(&f, 1, 0x20, static_cast<uint8_t>(i), 0, 0, payload.data(), 3000));
        ASSERT_EQ(0, bca_parseAddEscapeUARTData(&f));
        // A full ring refuses; the writer tries again once the port drained it.
        ASSERT_TRUE(zqtest::waitUntil([&] { return bca_vcomTxFrame(&f) == 0; }));
    }
    ASSERT_TRUE(zqtest::waitUntil([&] { return m_Sim->received().size() == kFrames; }));
    const std::vector<SimFrame> got = m_Sim->received();
    for (int i = 0; i < kFrames; ++i) {
        EXPECT_EQ(i, got[i].index);
        ASSERT_EQ(3000u, got[i].payload.size());
        EXPECT_EQ(static_cast<uint8_t>(i + 2999), got[i].payload.back());
    }
    EXPECT_EQ(0, m_Sim->badFrames());
    ASSERT_TRUE(zqtest::waitUntil([&] { return goodFramesReceived().size() == kFrames; })) << "all answered";
}

TEST_F(BcaLinkTest, DamagedFramesAreCountedKeptAndTheLinkGoesOn)
{
    struct Case {
        Fault fault;
        bca_result_t code;  // of the last bad frame
        uint16_t badFrames;
    };
    const Case cases[] = {
        {Fault::BadChecksum, -32737, 1},
        {Fault::BadEscape, -32735, 1},
        {Fault::WrongLength, -32738, 1},
        // The splitter ends a frame at a bare 0xFE: the head fails its sum,
        // the rest is too short to be one.
        {Fault::BareEnd, -32757, 2},
    };
    uint8_t command = 0x40;
    for (const Case& c : cases) {
        const uint16_t before = counter(BCA_ERRCNT_RX_FRAME_CHECK);
        const std::vector<uint8_t> damaged = BcaModuleSim::wire(notification(command, {0, 0, 0x12}), c.fault);
        m_Sim->sendRaw(damaged);
        m_Sim->send(notification(static_cast<uint8_t>(command + 1), {0, 0}));
        ASSERT_TRUE(zqtest::waitUntil([&] { return hasGood(goodFramesReceived(), 3, command + 1, 0); }))
            << static_cast<int>(c.fault);
        EXPECT_EQ(before + c.badFrames, counter(BCA_ERRCNT_RX_FRAME_CHECK)) << static_cast<int>(c.fault);
        EXPECT_FALSE(hasGood(goodFramesReceived(), 3, command, 0));
        bca_last_uart_msg_t last{};
        last.direction = 0;
        ASSERT_EQ(0, bca_vcomGetLastUARTMsg(&last));
        EXPECT_EQ(1, last.valid);
        const std::vector<uint8_t> kept(last.bytes, last.bytes + last.length);
        ASSERT_LE(kept.size(), damaged.size());
        EXPECT_TRUE(std::equal(kept.rbegin(), kept.rend(), damaged.rbegin())) << "the raw bytes are kept";
        bca_uart_data_t again{};
        again.length = last.length;
        again.escaped = 1;
        std::copy(last.bytes, last.bytes + last.length, again.bytes);
        EXPECT_EQ(c.code, bca_parseCheckUARTData(&again));
        command = static_cast<uint8_t>(command + 2);
    }
}

TEST_F(BcaLinkTest, StartByteInsideAFrameClosesItAndStartsTheNext)
{
    m_Sim->send(notification(0x50, {1, 2, 3, 4}), Fault::StartInside);
    m_Sim->send(notification(0x51, {0, 0}));
    ASSERT_TRUE(zqtest::waitUntil([&] { return hasGood(goodFramesReceived(), 3, 0x51, 0); }));
    EXPECT_GE(counter(BCA_ERRCNT_RX_FRAME_CHECK), 1);
    EXPECT_FALSE(hasGood(goodFramesReceived(), 3, 0x50, 0));
}

TEST_F(BcaLinkTest, OversizeFrameIsCutAndDeliveredAsAReceiveError)
{
    m_Sim->send(notification(0x52, {}), Fault::Oversize);
    m_Sim->send(notification(0x53, {0, 0}));
    ASSERT_TRUE(zqtest::waitUntil([&] { return hasGood(goodFramesReceived(), 3, 0x53, 0); }));
    EXPECT_GT(counter(BCA_ERRCNT_RX_TOO_LONG), 0);
    bool errorNotice = false;
    for (const MonitorNotice& n : monitor(0)) {
        if (n.error == 1 && (n.argument & 0xF000) == BCA_RXERR_OVERFLOW) {
            errorNotice = true;
            EXPECT_EQ(BCA_FRAME_MAX, n.bytes.size()) << "4096 bytes kept, the rest dropped";
        }
    }
    EXPECT_TRUE(errorNotice);
}

TEST_F(BcaLinkTest, IdleGapFlushesAPartialFrameAfterFiveTicks)
{
    m_Sim->send(notification(0x54, {1, 2, 3, 4, 5, 6}), Fault::Truncated);
    // Ticks until the communication task has seen the bytes and the idle
    // count ran out; each tick goes through the mailbox.
    ASSERT_TRUE(zqtest::waitUntil([&] {
        tick();
        return counter(BCA_ERRCNT_RX_IDLE_FLUSH) == 1;
    }));
    ASSERT_TRUE(zqtest::waitUntil([&] {
        for (const MonitorNotice& n : monitor(0)) {
            if (n.error == 1 && (n.argument & 0xF000) == BCA_RXERR_IDLE) {
                return true;
            }
        }
        return false;
    }));
    m_Sim->send(notification(0x55, {0, 0}));
    ASSERT_TRUE(zqtest::waitUntil([&] { return hasGood(goodFramesReceived(), 3, 0x55, 0); }));
    EXPECT_EQ(0, counter(BCA_ERRCNT_RX_FRAME_CHECK));
}

TEST_F(BcaLinkTest, FullReceiveSlotsHoldTheSplitterWithoutLosingBytes)
{
    m_LibraryPaused = true;
    for (uint8_t i = 0; i < 7; ++i) {
        m_Sim->send(notification(0x60, {0, 0, i}));
    }
    ASSERT_TRUE(zqtest::waitUntil([&] { return counter(BCA_ERRCNT_RX_SLOT_BUSY) > 0; }));
    EXPECT_EQ(4u, bca_cmdQueueCount()) << "four slots closed and posted";
    m_LibraryPaused = false;
    ASSERT_TRUE(zqtest::waitUntil([&] { return goodFramesReceived().size() == 7; }));
    const std::vector<SimFrame> got = goodFramesReceived();
    for (uint8_t i = 0; i < 7; ++i) {
        EXPECT_EQ(i, got[i].payload[2]);
    }
    EXPECT_EQ(0, counter(BCA_ERRCNT_RX_FRAME_CHECK));
}

TEST_F(BcaLinkTest, LastMessageQueryRefusesOutsideTheRunningState)
{
    bca_last_uart_msg_t last{};
    last.direction = 1;
    EXPECT_EQ(-32741, bca_vcomGetLastUARTMsg(&last)) << "nothing kept yet";
    EXPECT_EQ(-32757, bca_vcomGetLastUARTMsg(nullptr));
    bca_mainSetBCAstate(BCA_STATE_STARTED);
    EXPECT_EQ(-32756, bca_vcomGetLastUARTMsg(&last));
}

TEST(BcaLinkAbsent, WithoutAUartEveryCycleReportsAPortFault)
{
    (void)oswrap_init();
    (void)platform_slotUartDetach();
    (void)bca_errorInit();
    ASSERT_EQ(0, bca_vcomInit(0xFFFF, 0x7103));
    EXPECT_EQ(-32753, bca_vcomPacketRxProcess());
    EXPECT_EQ(-32753, bca_vcomPacketRxProcess());
    uint16_t counters[BCA_ERRCNT_NUM] = {};
    (void)bca_errorCountGet(counters);
    EXPECT_EQ(2, counters[BCA_ERRCNT_PORT_READ]);
    uint32_t written = 7;
    const uint8_t byte = 0;
    EXPECT_EQ(0x80000000u, vcomSetTxDat(0, &byte, 1, &written));
    EXPECT_EQ(0, bca_vcomPacketTxProcess()) << "nothing to send";
    (void)vcomTerm();
    (void)bca_msgSetMboxIdSlaveVCOM(BCA_MBOX_NONE);
    (void)bca_vcomSetVcomState(0);
}

TEST(BcaMailbox, PostingNeedsAMailboxAndTheQueue)
{
    (void)oswrap_init();
    (void)bca_msgSetMboxIdSlaveVCOM(BCA_MBOX_NONE);
    EXPECT_EQ(-32766, bca_msgSendVCOMToBCA(BCA_MSG_TX_END, 0));
    (void)bca_msgSetMboxIdSlaveVCOM(0x7104);
    EXPECT_EQ(-32767, bca_msgSendVCOMToBCA(BCA_MSG_TX_END, 0)) << "no queue registered";
    ASSERT_EQ(0u, bca_cmdQueueRegister(0x7105));
    EXPECT_EQ(0x80000000u, bca_cmdQueueRegister(0x7106)) << "one queue of type 0";
    for (unsigned int i = 0; i < BCA_CMD_QUEUE_SIZE; ++i) {
        ASSERT_EQ(0, bca_msgSendVCOMToBCA(BCA_MSG_TIMER, static_cast<uint16_t>(i)));
    }
    EXPECT_EQ(-32766, bca_msgSendVCOMToBCA(BCA_MSG_TIMER, 0)) << "full, after one retry";
    bca_msg_t message{};
    uint16_t kind = 0;
    uint16_t argument = 0;
    ASSERT_EQ(0, bca_msgGetMessage(&message, &kind, &argument));
    EXPECT_EQ(BCA_MSG_MARKER, message.marker);
    EXPECT_EQ(0x7104, message.mailbox_id);
    EXPECT_EQ(2, message.source);
    EXPECT_EQ(BCA_MSG_TIMER, kind);
    EXPECT_EQ(0, argument);
    EXPECT_EQ(-32757, bca_msgGetMessage(&message, nullptr, &argument));
    // A message from an unknown source is not dispatched.
    const T_CMDMSG_BASE stranger{BCA_MSG_MARKER, 1, 9, BCA_MSG_TIMER, 0};
    (void)bca_cmdQueueUnregister();
    ASSERT_EQ(0u, bca_cmdQueueRegister(0x7105));
    ASSERT_EQ(0u, BCA::BCASvcCollection::getSvcPtr(BCA::BCA_SVC_CMDMSG)->pushBCACmdMessage(&stranger));
    EXPECT_EQ(-32757, bca_mainMessage(&message));
    (void)bca_cmdQueueUnregister();
    (void)bca_msgSetMboxIdSlaveVCOM(BCA_MBOX_NONE);
}

}  // namespace
}  // namespace bcatest

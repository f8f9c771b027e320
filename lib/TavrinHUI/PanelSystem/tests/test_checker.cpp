#include "TavrinHUI/PanelSystem/TavrinHUIPLIOChecker.h"

#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using TAVRIN::TavrinHUIPLIOChecker;
using TAVRIN::TavrinHUIPLIOPacketMaker;

std::string trace(const std::vector<unsigned char>& packet, bool longHeader = false, const char* label = "[RX] ")
{
    TavrinHUIPLIOChecker checker;
    std::string prefix = label;
    return zqtest::captureLog([&] {
        (void)checker.displayPacket(packet.data(), static_cast<unsigned int>(packet.size()), true, longHeader,
                                    &prefix[0]);
    });
}

TEST(PacketTrace, NamesApplicationAndCommandThenDumpsTheBytes)
{
    EXPECT_EQ("[RX] [SW     ][SwitchOnOff ][0x3a 0x03 0x41 0x10 0x31 0x00 ]\n",
              trace({0x3A, 0x03, 0x41, 0x10, 0x31, 0x00}));
    // Both fader application ids share one command table.
    EXPECT_EQ("[TX] [FADER  ][SetCommParm ][0x3a 0x02 0xc7 0x12 ]\n", trace({0x3A, 0x02, 0xC7, 0x12}, false, "[TX] "));
    EXPECT_EQ("[TX] [FADER  ][SetIndvParm ][0x3a 0x02 0x47 0x11 ]\n", trace({0x3A, 0x02, 0x47, 0x11}, false, "[TX] "));
}

TEST(PacketTrace, PacketsWithoutACommandName)
{
    struct Case {
        std::vector<unsigned char> packet;
        std::string head;
    };
    const Case cases[] = {
        {{0x3A, 0x02, 0x10, 0x05}, "[RX] [MLCD   ][PLIOVer.    ]"},  // no command table
        {{0x3A, 0x01, 0x41}, "[RX] [SW     ][PLIOVer.    ]"},      // too short for a command
        {{0x3A, 0x02, 0x01, 0x0B}, "[RX] [COMM   ]"},                // unknown command
        {{0x3A, 0x02, 0x33, 0x10}, "[RX] [PLIOVer.    ]"},           // unknown application
        {{0x3A}, "[RX] [PLIOVer.    ]"},                             // no application byte at all
        {{}, "[RX] [PLIOVer.    ]"},
    };
    for (const Case& c : cases) {
        const std::string line = trace(c.packet);
        EXPECT_EQ(0u, line.find(c.head + "[")) << line;
        EXPECT_EQ(']', line[line.size() - 2]) << line;
    }
}

TEST(PacketTrace, LongHeaderReadsBytesEightAndNineOnlyWhenPresent)
{
    std::vector<unsigned char> packet(10, 0);
    packet[8] = 0x90;
    packet[9] = 0x80;
    EXPECT_EQ(0u, trace(packet, true).find("[RX] [OLED   ][ModeChange  ][")) << trace(packet, true);
    packet.resize(9);
    EXPECT_EQ(0u, trace(packet, true).find("[RX] [OLED   ][PLIOVer.    ][")) << trace(packet, true);
    packet.resize(6);
    EXPECT_EQ(0u, trace(packet, true).find("[RX] [PLIOVer.    ][")) << trace(packet, true);
}

TEST(PacketTrace, LongPacketIsDumpedIn21ByteParts)
{
    TavrinHUIPLIOChecker checker;
    std::vector<unsigned char> packet(30, 0xAB);
    packet[2] = 0x40;
    packet[3] = 0x10;
    std::string expected = "[LED    ][Set Bright  ][";
    for (size_t i = 0; i < packet.size(); ++i) {
        char byte[8];
        std::snprintf(byte, sizeof(byte), "0x%02x ", packet[i]);
        expected += byte;
    }
    expected += "]\n";
    const std::string line = zqtest::captureLog([&] {
        (void)checker.displayPacket(packet.data(), static_cast<unsigned int>(packet.size()), true, false, nullptr);
    });
    EXPECT_EQ(expected, line);
}

TEST(PacketTrace, NothingWhileTheDisplayIsOff)
{
    TavrinHUIPLIOChecker checker;
    const unsigned char packet[] = {0x3A, 0x03, 0x41, 0x10, 0x31, 0x00};
    EXPECT_EQ("", zqtest::captureLog([&] { EXPECT_EQ(0u, checker.displayPacket(packet, 6, false, false, nullptr)); }));
}

TEST(DummyPackets, FourStepSwitchCycle)
{
    TavrinHUIPLIOPacketMaker::resetCycleForTests();
    TavrinHUIPLIOPacketMaker maker;
    const std::vector<std::pair<int, int>> expected = {{0x31, 0}, {0x38, 1}, {0x38, 0}, {0x31, 1}, {0x31, 0}};
    for (const auto& step : expected) {
        unsigned char out[6] = {};
        unsigned int length = 0;
        ASSERT_EQ(0u, maker.makePLIOPacket(out, sizeof(out), length));
        ASSERT_EQ(6u, length);
        EXPECT_EQ(0x3A, out[0]);
        EXPECT_EQ(0x03, out[1]);
        EXPECT_EQ(0x41, out[2]);
        EXPECT_EQ(0x10, out[3]);
        EXPECT_EQ(step.first, out[4]);
        EXPECT_EQ(step.second, out[5]);
    }
    TavrinHUIPLIOPacketMaker::resetCycleForTests();
}

TEST(DummyPackets, ShortOutputIsRefusedUntouched)
{
    TavrinHUIPLIOPacketMaker::resetCycleForTests();
    TavrinHUIPLIOPacketMaker maker;
    unsigned char out[8] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    unsigned int length = 99;
    EXPECT_EQ(0x80000000u, maker.makePLIOPacket(out, 5, length));
    EXPECT_EQ(0u, length);
    for (unsigned char b : out) {
        EXPECT_EQ(0xEE, b);
    }
    EXPECT_EQ(0x80000000u, maker.makePLIOPacket(nullptr, 6, length));
    // The refused calls did not advance the cycle.
    ASSERT_EQ(0u, maker.makePLIOPacket(out, 6, length));
    EXPECT_EQ(0x31, out[4]);
    EXPECT_EQ(0, out[5]);
    TavrinHUIPLIOPacketMaker::resetCycleForTests();
}

}  // namespace

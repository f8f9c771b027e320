#include "UI/PLIO/AppVolume.h"
#include "UI/PLIO/PLIOChecker.h"

#include "AppExchange.h"
#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using plio_test::Bytes;
using plio_test::exchange;

class VolumeDiagnostics : public PLIO::IAppVolumeDiagnosticsObserver {
public:
    bool onVolumeValue(unsigned long long context, unsigned long volume, unsigned char value) override
    {
        calls.push_back({static_cast<unsigned>(context), static_cast<unsigned>(volume), value});
        return true;
    }
    std::vector<std::vector<unsigned>> calls;
};

TEST(VolumeApp, ReportsBecomeElementValues)
{
    PLIO::AppVolume volumes(4);
    plio_test::CountingUpdater updater;
    ASSERT_TRUE(volumes.initialize(&updater, nullptr));
    HUISYSTEM::AppVolumeElement* zero = volumes.getElement(0);
    HUISYSTEM::AppVolumeElement* one = volumes.getElement(1);
    ASSERT_NE(nullptr, one);
    EXPECT_EQ(one, volumes.getElement(1));
    EXPECT_EQ(nullptr, volumes.getElement(4));

    const struct {
        Bytes received;
        int requests;
    } cases[] = {
        {{0x11, 0x00, 0x05}, 0}, {{0x10, 0x01}, 1}, {{0x10, 0x05, 0x33}, 1}, {{0x10, 0x00, 0x40, 0x01, 0x7F}, 1}};
    for (const auto& c : cases) {
        updater.element = 0;
        (void)exchange(volumes, c.received, false);
        EXPECT_EQ(c.requests, updater.element);
        (void)volumes.notifyUpdateElement();
    }
    EXPECT_EQ(64, volumes.volume(0));
    EXPECT_EQ(127, volumes.volume(1));
    EXPECT_EQ(64, zero->value());
    EXPECT_EQ(127, one->value());
    EXPECT_EQ(0, volumes.volume(9));
    // Nothing is ever sent.
    const auto r = exchange(volumes);
    EXPECT_TRUE(r.sent.empty());
    EXPECT_EQ(0, r.flags);

    VolumeDiagnostics diagnostics;
    (void)volumes.setObserver(&diagnostics, 5);
    (void)volumes.setSupervisorMode(true);
    (void)exchange(volumes, {0x10, 0x01, 0x10, 0x01, 0x11}, false);
    (void)volumes.notifyUpdateElement();
    EXPECT_EQ((std::vector<std::vector<unsigned>>{{5, 1, 0x11}}), diagnostics.calls);
    (void)volumes.setSupervisorMode(false);
}

TEST(VolumeCommands, PairDecoder)
{
    const unsigned char pair[] = {3, 9};
    unsigned long used = 0;
    unsigned char volume = 0, value = 0;
    EXPECT_EQ(0x80000000u, PLIO::PLIOVolume_GetValue(nullptr, 2, &used, &volume, &value));
    EXPECT_EQ(0x80000001u, PLIO::PLIOVolume_GetValue(pair, 1, &used, &volume, &value));
    EXPECT_EQ(0u, PLIO::PLIOVolume_GetValue(pair, 2, nullptr, nullptr, &value));
    EXPECT_EQ(9, value);
}

TEST(PacketTrace, LinesOfKnownAndUnknownPackets)
{
    PLIO::PLIOChecker checker;
    const struct {
        Bytes data;
        bool header;
        const char* label;
        const char* line;
    } cases[] = {
        {{0x3A, 0x02, 0x90, 0x10, 0x7F}, false, "[TX] ", "[TX] [OLED   ][SetContrast ][0x3a 0x02 0x90 0x10 0x7f ]"},
        {{0x3A, 0x01, 0x00, 0x03}, false, "[RX] ", "[RX] [APP    ][PLIOVer.    ][0x3a 0x01 0x00 0x03 ]"},
        {{0x3A, 0x01, 0x41}, false, nullptr, "[SW     ][PLIOVer.    ][0x3a 0x01 0x41 ]"},
        {{0x3A, 0x01, 0x41, 0x77}, false, nullptr, "[SW     ][0x3a 0x01 0x41 0x77 ]"},
        {{0x3A, 0x01, 0x33, 0x10}, false, nullptr, "[PLIOVer.    ][0x3a 0x01 0x33 0x10 ]"},
        {{0xC7 & 0, 0x02, 0xC7, 0x12}, false, nullptr, "[FADER  ][SetCommParm ][0x00 0x02 0xc7 0x12 ]"},
        {{0x3A}, false, nullptr, "[PLIOVer.    ][0x3a ]"},
        {{}, false, nullptr, "[PLIOVer.    ][]"},
        {{0x55, 0x32, 0x53, 0x03, 0x00, 0x05, 0x3A, 0x01, 0x42, 0x11}, true, nullptr,
         "[ENC    ][SetEncFunc. ][0x55 0x32 0x53 0x03 0x00 0x05 0x3a 0x01 0x42 0x11 ]"},
        // A frame head whose packet is cut short names nothing it does not hold.
        {{0x55, 0x32, 0x53, 0x03, 0x00, 0x05, 0x3A}, true, nullptr,
         "[PLIOVer.    ][0x55 0x32 0x53 0x03 0x00 0x05 0x3a ]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, checker.traceLine(c.data.data(), static_cast<unsigned int>(c.data.size()), c.header,
                                            c.label));
    }
    char label[] = "[TX] ";
    const Bytes packet = {0x3A, 0x02, 0x90, 0x10, 0x7F};
    std::string printed = zqtest::captureLog(
        [&] { (void)checker.displayPacket(packet.data(), 5, true, false, label); });
    EXPECT_NE(std::string::npos, printed.find("[TX] [OLED   ][SetContrast ][0x3a 0x02 0x90 0x10 0x7f ]\n"));
    printed = zqtest::captureLog([&] { (void)checker.displayPacket(packet.data(), 5, false, false, label); });
    EXPECT_EQ("", printed);
}

}  // namespace

#include "UI/PLIO/AppSwitch.h"
#include "UI/PLIO/CoreStack.h"

namespace {

TEST(TouchSenseThresholds, AreRequestedAtOnce)
{
    PLIO::CoreStack stack(9, nullptr, nullptr);
    PLIO::AppTouch touches(4, 4);
    plio_test::CountingUpdater updater;
    ASSERT_EQ(0u, stack.registerApplication(touches));
    ASSERT_TRUE(touches.initialize(&updater, nullptr));
    (void)touches.notifyUpdatePanel();
    while (!plio_test::sendOnce(touches).empty()) {
    }
    const int before = updater.panel;
    ASSERT_TRUE(touches.setADThreshold(40));
    EXPECT_EQ(before + 1, updater.panel);
    EXPECT_EQ((plio_test::Bytes{0x14, 40}), plio_test::sendOnce(touches));
    (void)touches.notifyUpdatePanel();
    ASSERT_TRUE(touches.setOnOffThreshold(70));
    EXPECT_EQ(before + 2, updater.panel);
    EXPECT_EQ((plio_test::Bytes{0x15, 70}), plio_test::sendOnce(touches));
    (void)stack.unregisterApplication(touches);
}

}  // namespace

// One sub-CPU's LCDs, pop-ups, regions and LEDs.
#include <gtest/gtest.h>

#include "LcdTestSupport.h"
#include "miniLCD/MiniLcdApi.h"
#include "miniLCD/MiniLcdLib.h"

using namespace MINILCD;

TEST(MiniLcdModel, InitialiseCountsAndLcds)
{
    MiniLcdApi m;
    // An uninitialised model answers these questions with true, so true alone does not prove that
    // the object exists.
    EXPECT_TRUE(m.isLCDRunning(0));
    EXPECT_TRUE(m.isPopupVisible(0, 1));
    EXPECT_TRUE(m.isRegionExist(0, 1));
    EXPECT_EQ(0x80000005u, m.onTimer(0));
    // A model needs at least one LCD, and 255 is kept to mean all of them.
    EXPECT_EQ(0x80000001u, m.initialize(0, 4));
    EXPECT_EQ(0x80000001u, m.initialize(255, 4));
    ASSERT_EQ(0u, m.initialize(2, 0));
    EXPECT_EQ(0x80000006u, m.initialize(2, 0));
    // The model was set up with no LEDs, so any LED number is out of range.
    EXPECT_EQ(0x80000001u, m.setLED(0, 1, 2, 3, 4));
    EXPECT_EQ(0u, m.onTimer(0));  // LCDs not made yet: each fails quietly
    UpdateLog log;
    EXPECT_EQ(0u, m.makeLCD(255, 128, 32, 1, &log));
    EXPECT_EQ(0x80000008u, m.makeLCD(255, 128, 32, 1, &log));
    FrameBuff& base = m.getFrameBuff(0, 0);
    EXPECT_FALSE(base.isNull());
    // The base layer is visible as soon as its LCD is made, while a pop-up has to be shown.
    EXPECT_TRUE(base.isVisible());
    EXPECT_EQ(128, base.getWidth());
    EXPECT_EQ(&gNullFrameBuff, &m.getFrameBuff(0, 1));
    // 255 does not name one LCD, so there is no single frame to return.
    EXPECT_EQ(&gNullFrameBuff, &m.getCompositeFrameBuff(255));
    EXPECT_EQ(0u, m.deleteAll());
    EXPECT_FALSE(m.isInitialized());
    // After deleteAll() the model can be set up again, even with different counts.
    EXPECT_EQ(0u, m.initialize(1, 1));
}

TEST(MiniLcdModel, PopupsRegionsAndFanOut)
{
    MiniLcdApi m;
    ASSERT_EQ(0u, m.initialize(2, 2));
    ASSERT_EQ(0u, m.makeLCD(255, 64, 16, 8, nullptr));
    // Id 0 belongs to the base layer.
    EXPECT_EQ(0x80000001u, m.makePopup(0, 0, 20, 10));
    ASSERT_EQ(0u, m.makePopup(0, 3, 20, 10));
    EXPECT_FALSE(m.isPopupVisible(0, 3));
    EXPECT_EQ(0u, m.showPopup(0, 3));
    EXPECT_TRUE(m.isPopupVisible(0, 3));
    EXPECT_EQ(0x80000008u, m.showPopup(0, 9));
    // A second pop-up or region with an id in use is refused.
    EXPECT_EQ(0x80000008u, m.makePopup(0, 3, 10, 10));
    EXPECT_EQ(0x80000008u, m.makePopup(0, 4, 65, 10));  // larger than its LCD
    // Layer 7 does not exist, so the region has nowhere to go. The failed call leaves id 5 free
    // for the next one.
    EXPECT_EQ(0x80000008u, m.makeRegion(0, 5, 7, REGIONTYPE_TEXT, 16, 0, 0, 40, 8));
    ASSERT_EQ(0u, m.makeRegion(0, 5, 0, REGIONTYPE_TEXT, 16, 0, 0, 40, 8));
    EXPECT_EQ(0x80000008u, m.makeRegion(0, 5, 0, REGIONTYPE_BAR, 0, 0, 8, 40, 8));
    // Id 6 is unused and layer 0 exists, so the type alone causes the refusal.
    EXPECT_EQ(0x80000008u, m.makeRegion(0, 6, 0, static_cast<REGIONTYPE>(3), 0, 0, 8, 40, 8));
    // Sent to all LCDs, a setting for a region that none of them has still returns 0, and the
    // region is not created.
    EXPECT_EQ(0u, m.setRegionColor(255, 77, COLORPAT_NORMAL, BLINKSPEED_FAST, true, false));
    EXPECT_FALSE(m.isRegionExist(0, 77));
    // Region 5 holds text, and drawing a bar in it is refused.
    EXPECT_EQ(0x80000008u, m.drawRegionBar(0, 5, 0, 10));
    EXPECT_EQ(0u, m.drawRegionText(0, 5, "Hi", 0, true));
    EXPECT_EQ(0u, m.deleteObjects(0));
    EXPECT_FALSE(m.isRegionExist(0, 5));
    EXPECT_TRUE(m.getFrameBuff(0, 3).isNull());
    // Only pop-ups and regions are removed; the base layer stays, so the LCD can be used at once.
    EXPECT_FALSE(m.getFrameBuff(0, 0).isNull());
}

TEST(MiniLcdModel, PacketLimitsOnSizesAndCounts)
{
    MiniLcdApi m;
    ASSERT_EQ(0u, m.initialize(1, 0));
    // Two bytes per pixel would need 7.2 billion bytes, more than 32 bits can count.
    EXPECT_EQ(0x80000008u, m.makeLCD(0, 60000, 60000, 16, nullptr));
    ASSERT_EQ(0u, m.makeLCD(0, 32, 8, 1, nullptr));
    unsigned int made = 0;
    // Tries the 254 ids left between the base layer's 0 and the 255 for all. Calls beyond the
    // limit fail, so the count stops at it.
    for (unsigned int id = 1; id < 255; ++id) {
        made += m.makePopup(0, static_cast<unsigned char>(id), 4, 4) == 0 ? 1 : 0;
    }
    EXPECT_EQ(kMaxPopups, made);
    made = 0;
    // The counter is wider than the id because an unsigned char could never reach 256 and the loop
    // would not end.
    for (unsigned int id = 0; id < 256; ++id) {
        made += m.makeRegion(0, static_cast<unsigned char>(id), 0, REGIONTYPE_BAR, 0, 0, 0, 4, 4) == 0 ? 1 : 0;
    }
    EXPECT_EQ(kMaxRegions, made);
}

TEST(MiniLcdModel, StopsNest)
{
    MiniLcdApi m;
    ASSERT_EQ(0u, m.initialize(1, 0));
    ASSERT_EQ(0u, m.makeLCD(0, 8, 8, 8, nullptr));
    EXPECT_EQ(0u, m.stopLCD(0));
    EXPECT_EQ(0u, m.stopLCD(0));
    EXPECT_EQ(0u, m.startLCD(0, false));
    // Two stops need two starts, so the LCD is still stopped after the first.
    EXPECT_FALSE(m.isLCDRunning(0));
    EXPECT_EQ(0u, m.startLCD(0, false));
    EXPECT_TRUE(m.isLCDRunning(0));
    EXPECT_EQ(0u, m.stopLCD(0));
    EXPECT_EQ(0u, m.stopLCD(0));
    // The flag clears all pending stops at once.
    EXPECT_EQ(0u, m.startLCD(0, true));
    EXPECT_TRUE(m.isLCDRunning(0));
    unsigned char c = 9;
    EXPECT_EQ(0u, m.setContrast(0, 42));
    EXPECT_EQ(0u, m.getContrast(0, c));
    EXPECT_EQ(42, c);
    // A value can be set on all LCDs together but read from one only.
    EXPECT_EQ(0x80000001u, m.getContrast(255, c));
    EXPECT_EQ(0x80000000u, m.changeMode(3));
    EXPECT_EQ(0u, m.syncTrigger(5));
}

TEST(MiniLcdModel, LedPatterns)
{
    // Made before the model, so blinking is timed by the stepped clock from the start.
    FakeClock clock;
    MiniLcdApi m;
    ASSERT_EQ(0u, m.initialize(1, 3));
    ASSERT_EQ(0u, m.setLED(255, 10, 20, 30, 40));
    ASSERT_EQ(0u, m.blinkLED(255, LIGHTBLINK_HALF, 100, 200, 300, 400));
    unsigned short a = 0, b = 0, c = 0, d = 0;
    ASSERT_EQ(0u, m.getLED(2, a, b, c, d));
    EXPECT_EQ(100, a);
    clock.advance(500);
    ASSERT_EQ(0u, m.getLED(1, a, b, c, d));
    // The blink colour and the set colour take turns: 100 at 0 ms, the set 10 at 500 ms, and the
    // blink colour again at 1000 ms.
    EXPECT_EQ(10, a);
    EXPECT_EQ(40, d);
    clock.advance(500);
    ASSERT_EQ(0u, m.getLED(0, a, b, c, d));
    EXPECT_EQ(200, b);
    EXPECT_EQ(0x80000001u, m.getLED(255, a, b, c, d));

    ASSERT_EQ(0u, m.blinkLED(0, LIGHTBLINK_DOUBLE, 1000, 0, 0, 0));
    struct Step {
        unsigned int at;
        unsigned short want;
    } steps[] = {{50, 1000}, {150, 10}, {250, 1000}, {350, 10}, {2000, 10}};
    unsigned int now = 0;
    for (const Step& s : steps) {
        // The steps give times since the blink began, but the clock moves by differences: from 50
        // to 150 it advances 100.
        clock.advance(s.at - now);
        now = s.at;
        ASSERT_EQ(0u, m.getLED(0, a, b, c, d));
        EXPECT_EQ(s.want, a) << s.at;
    }
}


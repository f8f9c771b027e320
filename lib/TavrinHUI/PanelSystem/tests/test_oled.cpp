/*
 * Drives the OLED displays through their controller and checks which display numbers it takes and
 * what appears in their frame buffers. A successful initialize fixes the number of displays, and
 * region calls before it are refused. Drawn regions are compared as pictures after the stepped
 * clock has moved 20 ms and run has been called.
 */
#include "TavrinHUI/PanelSystem/TavrinOLED.h"

#include "miniLCD/tests/LcdTestSupport.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

namespace {

using namespace MINILCD;
using TAVRIN::TavrinOLED;

// Puts a centred name above a framed bar. The text covers rows 4 to 27 and the bar rows 34 to 41,
// within the 48 rows; 584 columns from column 4 leave 4 free on each side of 592.
void nameOn(HUISYSTEM::IOLEDCtrl& oled, unsigned char display, const char* name)
{
    ASSERT_EQ(0u, oled.makeRegion(display, 1, 0, REGIONTYPE_TEXT, 40, 4, 4, 584, 24));
    ASSERT_EQ(0u, oled.setRegionColor(display, 1, COLORPAT_NORMAL, BLINKSPEED_MIDDLE, false, false));
    ASSERT_EQ(0u, oled.setRegionFont(display, 1, 8, ENCTYPE_UTF8, XALIGN_CENTER, YALIGN_MIDDLE, false, false, false,
                                     0, 0));
    ASSERT_EQ(0u, oled.drawRegionText(display, 1, name));
    ASSERT_EQ(0u, oled.makeRegion(display, 2, 0, REGIONTYPE_BAR, 0, 4, 34, 584, 8));
    ASSERT_EQ(0u, oled.setRegionBarType(display, 2, BARTYPE_FRAMED, BARDIR_RIGHT));
    ASSERT_EQ(0u, oled.drawRegionBar(display, 2, 0, 120));
}

TEST(OLEDDriver, DisplayCountsAndSizes)
{
    for (unsigned char refused : {0, 5, 9}) {
        // A new object for each count, so a refusal cannot come from an earlier initialize.
        TavrinOLED oled;
        EXPECT_EQ(0x80000000u, oled.initialize(refused)) << int(refused);
        EXPECT_EQ(0, oled.displayCount());
    }
    TavrinOLED oled;
    ASSERT_EQ(0u, oled.initialize(4));
    EXPECT_EQ(0x80000000u, oled.initialize(4));
    for (unsigned char i = 0; i < 4; ++i) {
        T_IMAGEAREA area{};
        ASSERT_EQ(0u, oled.api().getCompositeFrameBuff(i, 0).getImageArea(area));
        EXPECT_EQ(592, area.uwWidth);
        EXPECT_EQ(48, area.uwHeight);
        EXPECT_EQ(8, oled.api().getCompositeFrameBuff(i, 0).getBpp());
    }
}

TEST(OLEDDriver, EveryOperationNeedsAnExistingDisplay)
{
    zqtest::SteppedClock clock(50000);
    TavrinOLED before;
    EXPECT_EQ(0x80000000u, before.startLCD(0, false));
    EXPECT_EQ(0x80000000u, before.drawRegionText(0, 1, "x"));
    EXPECT_EQ(0x80000000u, before.clearRegion(0, 1));
    EXPECT_EQ(0u, before.run());

    TavrinOLED oled;
    ASSERT_EQ(0u, oled.initialize(3));
    HUISYSTEM::IOLEDCtrl& ctrl = oled;
    // Three displays are numbered 0 to 2, so 3 is the first number refused.
    EXPECT_EQ(0x80000000u, ctrl.makeRegion(3, 1, 0, REGIONTYPE_TEXT, 40, 0, 0, 100, 20));
    EXPECT_EQ(0x80000000u, ctrl.drawRegionText(3, 1, "none"));
    EXPECT_EQ(0x80000000u, ctrl.makePopup(200, 1, 10, 10));
    EXPECT_EQ(0u, ctrl.setContrast(10));
    EXPECT_EQ(0u, ctrl.setPowerSaveState(true));
    EXPECT_EQ(0u, oled.onUpdate(0, oled.api().getCompositeFrameBuff(0, 0), FrameRect()));

    const QImage blank = pictureOf(oled.api().getCompositeFrameBuff(2, 0));
    nameOn(ctrl, 2, "Vocal 1");
    clock.advance(20);
    ASSERT_EQ(0u, oled.run());
    const QImage third = pictureOf(oled.api().getCompositeFrameBuff(2, 0));
    EXPECT_NE(blank, third);
    // Display 1 still matches the blank picture taken from display 2, so the drawing did not spill
    // over.
    EXPECT_EQ(blank, pictureOf(oled.api().getCompositeFrameBuff(1, 0)));
    EXPECT_TRUE(keepPicture(third, "panel_oled_third_display"));

    ASSERT_EQ(0u, ctrl.clearRegion(2, 1));
    ASSERT_EQ(0u, ctrl.clearRegion(2, 2));
    clock.advance(20);
    ASSERT_EQ(0u, oled.run());
    EXPECT_NE(third, pictureOf(oled.api().getCompositeFrameBuff(2, 0)));
}

}  // namespace

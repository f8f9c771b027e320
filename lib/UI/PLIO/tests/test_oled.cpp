/*
 * Checks that display settings leave the OLED application as packets while drawing goes straight
 * to the attached library. A settings packet carries values for all displays in display order,
 * even if one changed, and each exchange sends one kind of setting. Elements are the link between
 * the two paths: they know their display number and pass calls to the application or the library.
 */
#include "UI/PLIO/AppOLEDCtrl.h"

#include "AppExchange.h"
#include "OLEDLibraryRecorder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plio_test::Bytes;
using plio_test::exchange;
using plio_test::sendOnce;

using plio_test::RecordingOLEDLibrary;

TEST(OLEDApp, SettingsGoOutWhenTheyChange)
{
    PLIO::AppOLEDCtrl oled(1);
    ASSERT_NE(nullptr, oled.getElement(0));
    EXPECT_EQ(nullptr, oled.getElement(0));
    EXPECT_EQ(nullptr, oled.getElement(0xFFFF));
    // 127 is the contrast already in force, so setting it again leaves nothing to send.
    EXPECT_TRUE(oled.setOLEDContrast(0, 127));
    EXPECT_TRUE(sendOnce(oled).empty());
    EXPECT_TRUE(oled.setOLEDContrast(0, 50));
    EXPECT_EQ((Bytes{0x10, 0x32}), sendOnce(oled));
    EXPECT_FALSE(oled.setOLEDContrast(1, 5));

    EXPECT_TRUE(oled.setOLEDContrast(0, 51));
    EXPECT_TRUE(oled.setOLEDModuleSleep(0, 1));
    const auto first = exchange(oled);
    EXPECT_EQ((Bytes{0x10, 0x33}), first.sent);
    // Two settings are waiting but a packet holds one, so the first exchange asks for another turn
    // and the second does not.
    EXPECT_EQ(PLIO::CoreStack::FLAG_MORE, first.flags);
    const auto second = exchange(oled);
    EXPECT_EQ((Bytes{0x11, 0x01}), second.sent);
    EXPECT_EQ(0, second.flags);
    // Unlike the contrast, the controller mode is sent again even when the values are the same.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(oled.setOLEDCtrlMode(0, 1, 2));
        EXPECT_EQ((Bytes{0x80, 0x01, 0x02}), sendOnce(oled));
    }
}

TEST(OLEDApp, EveryDisplayGetsItsSetting)
{
    PLIO::AppOLEDCtrl oled(2);
    ASSERT_NE(nullptr, oled.getElement(1));
    ASSERT_NE(nullptr, oled.getElement(0));
    EXPECT_TRUE(oled.setOLEDContrast(1, 0x20));
    // Display 0 was never set and contributes its 127 (0x7F) ahead of the new value.
    EXPECT_EQ((Bytes{0x10, 0x7F, 0x20}), sendOnce(oled));
}

TEST(OLEDElement, SettingsToTheApplicationDrawingToTheLibrary)
{
    PLIO::AppOLEDCtrl oled(2);
    HUISYSTEM::AppOLEDCtrlElement* zero = oled.getElement(0);
    HUISYSTEM::AppOLEDCtrlElement* one = oled.getElement(1);
    ASSERT_NE(nullptr, one);
    // Without a library the contrast and the drawing go nowhere.
    EXPECT_EQ(0u, zero->setContrast(9, 60));
    EXPECT_EQ(0u, zero->makePopup(1, 10, 10));
    EXPECT_TRUE(sendOnce(oled).empty());

    RecordingOLEDLibrary library;
    EXPECT_EQ(0u, oled.setOLEDLibrary(&library));
    // A null library is accepted without error but does not detach the one in use.
    EXPECT_EQ(0u, one->setOLEDLibrary(nullptr));
    EXPECT_EQ(&library, one->library());
    EXPECT_EQ(0u, one->setContrast(9, 60));
    // The two arguments part ways: 60 goes to the board in the packet, and 9 goes to the library,
    // as its call list shows below.
    EXPECT_EQ((Bytes{0x10, 0x7F, 60}), sendOnce(oled));
    EXPECT_EQ(0u, one->drawRegionText(3, "Hi"));
    EXPECT_EQ(0u, zero->clearRegion(3));
    EXPECT_EQ((std::vector<std::string>{"contrast 9", "text Hi 1", "clear 0"}), library.calls);
    EXPECT_EQ(0u, one->setModeControler(7, 8));
    // The element passes its arguments on in reverse, so 7, 8 arrive as 8, 7.
    EXPECT_EQ((Bytes{0x80, 0, 0, 8, 7}), sendOnce(oled));

    HUISYSTEM::AppOLEDCtrlElement orphan(0, nullptr);
    EXPECT_EQ(HUISYSTEM::kElementInvalid, orphan.setContrast(1, 1));
    EXPECT_EQ(HUISYSTEM::kElementInvalid, orphan.setModuleSleep(0, 1));
}

TEST(OLEDCommands, RecordsAndRoom)
{
    unsigned char b[2];
    unsigned long w = 0;
    EXPECT_EQ(0x80000001u, PLIO::PLIOOLEDCtrl_SetControlerMode(b, 1, &w, 1, 2));
    EXPECT_EQ(0x80000000u, PLIO::PLIOOLEDCtrl_SetContrast(nullptr, 1, &w, 1));
    // The pointer for the written length is optional; the buffer is not.
    EXPECT_EQ(0u, PLIO::PLIOOLEDCtrl_SetModuleSleep(b, 1, nullptr, 1));
}

}  // namespace

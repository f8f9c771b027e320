/*
 * Checks the functions that write mini-LCD records into a caller's buffer, and the one that takes
 * a state notice apart. The records hold the payload only; the command byte in front is not part
 * of them. Each writer gets the room available and reports the bytes used, with numbers stored
 * high byte first. Text and bitmaps may be cut to the room, and the count taken tells the caller
 * where to go on.
 */
#include "UI/PLIO/MiniLcdCommands.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

typedef std::vector<unsigned char> Bytes;

TEST(MiniLcdCommands, RecordsAsTheBoardReadsThem)
{
    unsigned char b[32] = {};
    unsigned long w = 0;
    // Coordinates are signed: -2 goes out as 0xFF, 0xFE. The record takes 13 bytes, 5 single ones
    // and four 16-bit values.
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_MakeRegion(b, sizeof b, &w, 0, 3, 1, 0, 64, -2, 10, 128, 16));
    EXPECT_EQ(13u, w);
    EXPECT_EQ((Bytes{0x00, 0x03, 0x01, 0x00, 0x40, 0xFF, 0xFE, 0x00, 0x0A, 0x00, 0x80, 0x00, 0x10}),
              Bytes(b, b + w));
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_SetRegionFont(b, sizeof b, &w, 1, 2, 3, 0xE5, 6, 0, 0));
    // The 0xE5 passed in is not copied as it is; its low half is replaced, which gives 0xE2.
    EXPECT_EQ(0xE2, b[3]);
    EXPECT_EQ(9u, w);
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_ChangeMode(b, sizeof b, &w, "Norm"));
    EXPECT_EQ((Bytes{0x4E, 0x6F, 0x72, 0x6D}), Bytes(b, b + w));
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_SyncTrigger(b, sizeof b, &w, 0x01020304u));
    EXPECT_EQ((Bytes{1, 2, 3, 4}), Bytes(b, b + w));
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_SetPopupVisible(b, sizeof b, &w, 1, 2, true));
    EXPECT_EQ((Bytes{1, 2, 1}), Bytes(b, b + w));
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_SetLEDBrightness(b, sizeof b, &w, 2, 4095, 899, 0, 1));
    EXPECT_EQ((Bytes{2, 0x0F, 0xFF, 0x03, 0x83, 0, 0, 0, 1}), Bytes(b, b + w));
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_BlinkLED(b, sizeof b, &w, 2, 5, 1, 2, 3, 4));
    EXPECT_EQ(10u, w);
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_MakeLCD(b, sizeof b, &w, 0, 128, 64, 1));
    EXPECT_EQ((Bytes{0, 0, 0x80, 0, 0x40, 1}), Bytes(b, b + w));
    // The record needs 6 bytes, so room for 5 is an error and not a cut record.
    EXPECT_EQ(0x80000001u, PLIO::PLIOMiniLCD_MakeLCD(b, 5, &w, 0, 128, 64, 1));
    EXPECT_EQ(0x80000000u, PLIO::PLIOMiniLCD_DrawLCD(nullptr, 5, &w, 0, 0));
}

TEST(MiniLcdCommands, TextAndBitmapChunks)
{
    unsigned char b[16] = {};
    unsigned long w = 0;
    unsigned long taken = 0;
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_DrawRegionText(b, 10, &w, 1, 4, true, "ABC", &taken));
    EXPECT_EQ((Bytes{1, 4, 1, 'A', 'B', 'C', 0}), Bytes(b, b + w));
    // The closing zero counts as taken, so 4 for a text of three characters means the text is
    // complete.
    EXPECT_EQ(4u, taken);
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_DrawRegionText(b, 5, &w, 1, 4, false, "ABC", &taken));
    // Room for 5 leaves 2 characters after the three leading bytes. No zero is written, as the
    // text goes on in a later chunk that starts at "C".
    EXPECT_EQ((Bytes{1, 4, 0, 'A', 'B'}), Bytes(b, b + w));
    EXPECT_EQ(2u, taken);
    EXPECT_EQ(0x80000001u, PLIO::PLIOMiniLCD_DrawRegionText(b, 2, &w, 1, 4, false, "ABC", &taken));
    const unsigned char bits[6] = {9, 8, 7, 6, 5, 4};
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_DrawRegionBitmap(b, 8, &w, 1, 4, 0x0102, bits, 6, &taken));
    // The offset 0x0102 takes two bytes, so 4 of the 8 remain for data and 4 of the 6 bitmap bytes
    // are taken.
    EXPECT_EQ((Bytes{1, 4, 1, 2, 9, 8, 7, 6}), Bytes(b, b + w));
    EXPECT_EQ(4u, taken);
}

TEST(MiniLcdCommands, StateNoticeBoundedByItsLength)
{
    const unsigned char notice[] = {5, 6, 7, 2, 0xAA, 0xBB};
    unsigned char s0 = 0, s1 = 0, s2 = 0;
    const unsigned char* payload = nullptr;
    unsigned long n = 0, used = 0;
    ASSERT_EQ(0u, PLIO::PLIOMiniLCD_StateChanged(notice, 6, &used, &s0, &s1, &s2, &payload, &n));
    EXPECT_EQ((Bytes{5, 6, 7}), (Bytes{s0, s1, s2}));
    EXPECT_EQ((Bytes{0xAA, 0xBB}), Bytes(payload, payload + n));
    EXPECT_EQ(6u, used);
    // Three bytes end before the payload length in the fourth, which has an error code of its own.
    EXPECT_EQ(0x80000002u, PLIO::PLIOMiniLCD_StateChanged(notice, 3, &used, &s0, &s1, &s2, &payload, &n));
    // A payload length beyond the notice is refused.
    EXPECT_EQ(0x80000001u, PLIO::PLIOMiniLCD_StateChanged(notice, 5, &used, &s0, &s1, &s2, &payload, &n));
    EXPECT_EQ(0x80000000u, PLIO::PLIOMiniLCD_StateChanged(nullptr, 5, &used, &s0, &s1, &s2, &payload, &n));
}

}  // namespace

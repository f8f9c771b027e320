/*
 * Checks that brightness set through the LCD application or its elements goes out only when it
 * changes or after a reset, as 0x10 and one byte for each LCD handed out.
 */
#include "UI/PLIO/AppLcd.h"
#include "UI/PLIO/CoreStack.h"

#include "AppExchange.h"

#include <gtest/gtest.h>

namespace {

using plio_test::Bytes;
using plio_test::sendOnce;

TEST(LcdApp, BrightnessGoesOutWhenItChangesAndAfterAReset)
{
    PLIO::CoreStack stack(9, nullptr, nullptr);
    PLIO::AppLcd lcds(2);
    HUISYSTEM::AppLcdElement* zero = lcds.getElement(0);
    ASSERT_NE(nullptr, zero);
    // A number is handed out once, so asking for it again gives null.
    EXPECT_EQ(nullptr, lcds.getElement(0));
    EXPECT_EQ(nullptr, lcds.getElement(0xFFFF));
    EXPECT_EQ(255, zero->getLcdBrigntness());
    ASSERT_EQ(0u, stack.registerApplication(lcds));
    EXPECT_EQ((Bytes{0x10, 0xFF}), sendOnce(lcds));
    EXPECT_TRUE(lcds.setLcdBackLight(0, 200));
    EXPECT_EQ((Bytes{0x10, 0xC8}), sendOnce(lcds));
    EXPECT_TRUE(lcds.setLcdBackLight(0, 200));
    EXPECT_TRUE(sendOnce(lcds).empty());
    // LCD 2 is past the two the application was built for; LCD 1 is in range, but its element has
    // not been asked for yet.
    EXPECT_FALSE(lcds.setLcdBackLight(2, 1));
    EXPECT_FALSE(lcds.setLcdBackLight(1, 1));
    // A link reset sends it again.
    (void)lcds.reset();
    EXPECT_EQ((Bytes{0x10, 0xC8}), sendOnce(lcds));
    // Every LCD gets its brightness.
    ASSERT_NE(nullptr, lcds.getElement(1));
    EXPECT_TRUE(lcds.setLcdBackLight(1, 100));
    EXPECT_EQ((Bytes{0x10, 0xC8, 0x64}), sendOnce(lcds));
    (void)stack.unregisterApplication(lcds);
}

TEST(LcdElement, SendsOnlyChanges)
{
    PLIO::AppLcd lcds(1);
    HUISYSTEM::AppLcdElement* element = lcds.getElement(0);
    EXPECT_EQ(0u, element->setLcdBrightness(20));
    EXPECT_EQ((Bytes{0x10, 20}), sendOnce(lcds));
    EXPECT_EQ(0u, element->setLcdBrightness(20));
    EXPECT_TRUE(sendOnce(lcds).empty());
    // With no application to pass the value to, the element reports an error.
    HUISYSTEM::AppLcdElement orphan(0, nullptr);
    EXPECT_EQ(HUISYSTEM::kElementInvalid, orphan.setLcdBrightness(3));
    // Refused by the application: the new value stays stored.
    HUISYSTEM::AppLcdElement unknown(5, &lcds);
    EXPECT_EQ(0x80000000u, unknown.setLcdBrightness(7));
    EXPECT_EQ(7, unknown.getLcdBrigntness());
    // 7 now equals the stored value, so the application that refused it is not asked again.
    EXPECT_EQ(0u, unknown.setLcdBrightness(7));
}

}  // namespace

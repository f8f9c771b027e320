/*
 * Drives an AppMiniLcd without a board and compares the packets it hands out byte for byte. The
 * constructor numbers give the LCDs, the LEDs and the diag regions; diag regions take the lowest
 * region numbers of an LCD, and elements get theirs in ascending order after them. Setters leave
 * changes behind that drainAll later collects as packets, so several tests drain once to discard
 * start-up traffic before the step they look at. The element tests go one level up, where an item
 * number is mapped to a region and every call ends in the application's region methods.
 */
#include "UI/PLIO/AppMiniLcd.h"
#include "UI/PLIO/CoreStack.h"

#include "AppExchange.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plio_test::Bytes;
using plio_test::exchange;
using plio_test::sendOnce;

using plio_test::drainAll;

// Reduces each packet to its command byte, for tests where the order of commands matters but the
// payload does not. Reads p[0] unchecked, so no packet in the list may be empty.
std::vector<unsigned char> commands(const std::vector<Bytes>& packets)
{
    std::vector<unsigned char> out;
    for (const Bytes& p : packets) {
        out.push_back(p[0]);
    }
    return out;
}

TEST(MiniLcdApp, StartUpAfterRegistrationInItsOrder)
{
    PLIO::CoreStack stack(9, nullptr, nullptr);
    PLIO::AppMiniLcd app(3, 1, 0);
    for (unsigned char lcd = 0; lcd < 3; ++lcd) {
        ASSERT_TRUE(app.activateLcd(lcd, 1, 2, 128, 32));
    }
    // An LCD can be activated once only, and with three LCDs the valid numbers are 0 to 2, so both
    // calls are refused.
    EXPECT_FALSE(app.activateLcd(0, 1, 2, 128, 32));
    EXPECT_FALSE(app.activateLcd(3, 1, 2, 128, 32));
    ASSERT_NE(nullptr, app.getLedElement(true, 1, 2, 3, 4));
    ASSERT_EQ(0u, stack.registerApplication(app));
    const std::vector<Bytes> packets = drainAll(app);
    ASSERT_GE(packets.size(), 12u);
    EXPECT_EQ((Bytes{0xFE, 'N', 'o', 'r', 'm'}), packets[0]);
    // The two counts given to the constructor, 3 LCDs and 1 LED.
    EXPECT_EQ((Bytes{0x00, 3, 1}), packets[1]);
    EXPECT_EQ((Bytes{0xE1, 255}), packets[2]);
    // Width and height travel as 16-bit values, high byte first: 128 is 0, 128 and 32 is 0, 32.
    EXPECT_EQ((Bytes{0x01, 0, 0, 128, 0, 32, 1}), packets[3]);
    EXPECT_EQ((Bytes{0x01, 1, 0, 128, 0, 32, 1}), packets[4]);
    EXPECT_EQ((Bytes{0x01, 2, 0, 128, 0, 32, 1}), packets[5]);
    EXPECT_EQ((Bytes{0x02, 0, 0}), packets[6]);
    EXPECT_EQ((Bytes{0xE0, 2, 31}), packets[11]);
    // The LED's four output numbers, 1 to 4, each widened to two bytes.
    EXPECT_EQ((Bytes{0xE4, 0, 0, 1, 0, 2, 0, 3, 0, 4}), packets[12]);
    // With every packet drained, no change may stay marked in the summaries.
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 0, 0}), app.summaries());
    (void)stack.unregisterApplication(app);
}

TEST(MiniLcdApp, RegionsHandedOutUpToTheTotal)
{
    PLIO::AppMiniLcd app(1, 0, 2);
    ASSERT_TRUE(app.activateLcd(0, 2, 4, 128, 64));
    // The total is the 4 requested regions plus the 2 diag regions. Regions 0 and 1 belong to
    // diag, so handing out starts at 2.
    EXPECT_EQ(6, app.regionTotal(0));
    EXPECT_EQ(2, app.nextFreeRegion(0));
    // Takes regions 2, 3 and 4, which leaves 5 as the last free one.
    HUISYSTEM::AppMiniLcdElement* area = app.getLcdElement(0, 0, 3, 0, 0, 0, 0);
    ASSERT_NE(nullptr, area);
    EXPECT_EQ(3u, area->itemCount());
    // The last requested region too.
    ASSERT_NE(nullptr, app.getLcdElement(0, 2, 1, 4, 5, 40, 20));
    // All 6 regions are handed out by now, so even a single item no longer fits.
    EXPECT_EQ(nullptr, app.getLcdElement(0, 0, 1, 0, 0, 0, 0));
    // Only frames 0 to 2 exist here, so frame 3 is refused although no items are asked for.
    EXPECT_EQ(nullptr, app.getLcdElement(0, 3, 0, 0, 0, 0, 0));
    // 8-bit region numbers: a total beyond 255 is refused.
    PLIO::AppMiniLcd big(1, 0, 10);
    // The diag regions count towards the limit: 250 + 10 is 260 and too many, while 245 + 10 is
    // exactly 255.
    EXPECT_FALSE(big.activateLcd(0, 0, 250, 10, 10));
    EXPECT_TRUE(big.activateLcd(0, 0, 245, 10, 10));

    const std::vector<Bytes> packets = drainAll(app);
    // Frame 2 is frame record 1, sent as number 2, hidden.
    auto has = [&](const Bytes& p) { return std::find(packets.begin(), packets.end(), p) != packets.end(); };
    EXPECT_TRUE(has(Bytes{0x11, 0, 2, 0, 40, 0, 20}));
    EXPECT_TRUE(has(Bytes{0x12, 0, 2, 0, 4, 0, 5}));
    EXPECT_TRUE(has(Bytes{0x13, 0, 2, 0}));
}

TEST(MiniLcdApp, TextsBarsAndRedrawAfterADestroy)
{
    PLIO::AppMiniLcd app(1, 0, 0);
    ASSERT_TRUE(app.activateLcd(0, 1, 4, 128, 64));
    ASSERT_NE(nullptr, app.getLcdElement(0, 0, 4, 0, 0, 0, 0));
    (void)drainAll(app);
    for (unsigned char r = 0; r < 4; ++r) {
        // Region 2 becomes the bar and the others text; the type decides below which of
        // region_SetText and region_SetBar is accepted.
        ASSERT_TRUE(app.region_Create(0, r, 0, r == 2 ? 2 : 0));
    }
    // Refused in turn: a region that exists already, a number past the last region 3, and a number
    // and frame that are both out of range.
    EXPECT_FALSE(app.region_Create(0, 0, 0, 0));
    EXPECT_FALSE(app.region_Create(0, 4, 0, 0));
    EXPECT_FALSE(app.region_Create(0, 5, 2, 0));
    const std::string seventy(70, 'x');
    ASSERT_TRUE(app.region_SetText(0, 0, seventy.c_str(), nullptr));
    ASSERT_TRUE(app.region_SetText(0, 3, "three", nullptr));
    EXPECT_FALSE(app.region_SetText(0, 2, "bar", nullptr));
    ASSERT_TRUE(app.region_SetBar(0, 2, 7, 9));
    std::vector<Bytes> packets = drainAll(app);
    const Bytes longText = [&] {
        // Of the 70 characters 63 are kept and a closing zero follows, so the text field takes 64
        // bytes after the four leading ones.
        Bytes b = {0x40, 0, 0, 1};
        b.insert(b.end(), 63, 'x');
        b.push_back(0);
        return b;
    }();
    EXPECT_NE(packets.end(), std::find(packets.begin(), packets.end(), longText));
    EXPECT_NE(packets.end(), std::find(packets.begin(), packets.end(), Bytes{0x42, 0, 2, 7, 9}));
    // MakeRegion of region 1 carries its type and the LCD's size.
    EXPECT_NE(packets.end(), std::find(packets.begin(), packets.end(),
                                       Bytes{0x20, 0, 1, 0, 0, 64, 0, 0, 0, 0, 0, 128, 0, 64}));

    ASSERT_TRUE(app.region_Destroy(0, 3));
    EXPECT_FALSE(app.region_Destroy(0, 3));
    packets = drainAll(app);
    // Destroying region 3 makes the regions that still have content draw again: the text of region
    // 0 and the bar of region 2. Region 1 was created but never given a text, so it adds no
    // packet.
    ASSERT_EQ(3u, packets.size());
    EXPECT_EQ((Bytes{0x4F, 0, 3}), packets[0]);
    EXPECT_EQ(0x40, packets[1][0]);
    EXPECT_EQ(0, packets[1][2]);
    EXPECT_EQ((Bytes{0x42, 0, 2, 7, 9}), packets[2]);

    const unsigned char align = 6;
    ASSERT_TRUE(app.region_SetText(0, 1, "al", &align));
    // Passing an alignment changes the font record too, and that record (0x31) has to go out
    // before the text (0x40) drawn with it.
    EXPECT_EQ((std::vector<unsigned char>{0x31, 0x40}), commands(drainAll(app)));
    ASSERT_TRUE(app.region_SetFont(0, 1, 3, 0xA0));
    packets = drainAll(app);
    ASSERT_EQ(1u, packets.size());
    // A font change alone sends no text, and the alignment 6 set with the text before is kept. The
    // 0xA0 passed in goes out as 0xA2.
    EXPECT_EQ((Bytes{0x31, 0, 1, 3, 0xA2, 6, 0, 0, 0, 0}), packets[0]);
}

TEST(MiniLcdApp, SupervisorModeSendsOnlyTheDiagRegions)
{
    PLIO::AppMiniLcd app(1, 0, 2);
    ASSERT_TRUE(app.activateLcd(0, 0, 4, 128, 64));
    ASSERT_NE(nullptr, app.getLcdElement(0, 0, 4, 0, 0, 0, 0));
    ASSERT_TRUE(app.region_Create(0, 5, 0, 0));
    (void)drainAll(app);
    (void)app.setSupervisorMode(true);
    ASSERT_TRUE(app.region_SetGeometory(0, 5, 1, 2, 3, 4));
    // The new geometry is accepted and stored but held back, because region 5 is not a diag
    // region. The summaries below are clear as well, so the held change does not ask for sending.
    EXPECT_TRUE(drainAll(app).empty());
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 0, 0}), app.summaries());
    ASSERT_TRUE(app.diag_Create(0, 1, PLIO::AppMiniLcd::TYPE_TEXT));
    // With two diag regions only numbers 0 and 1 are open to the diag calls.
    EXPECT_FALSE(app.diag_Create(0, 2, PLIO::AppMiniLcd::TYPE_TEXT));
    (void)drainAll(app);
    ASSERT_TRUE(app.diag_SetGeometory(0, 1, 1, 2, 3, 4));
    EXPECT_EQ((std::vector<Bytes>{{0x21, 0, 1, 0, 1, 0, 2, 0, 3, 0, 4}}), drainAll(app));
    const unsigned char align = 0x23;
    ASSERT_TRUE(app.diag_SetText(0, 1, "d", &align));
    EXPECT_EQ((std::vector<unsigned char>{0x31, 0x40}), commands(drainAll(app)));
    // The end of supervisor mode sends everything again and destroys the
    // diag regions; no CPU commands.
    (void)app.setSupervisorMode(false);
    const std::vector<unsigned char> sent = commands(drainAll(app));
    EXPECT_EQ(sent.end(), std::find(sent.begin(), sent.end(), 0xFE));
    EXPECT_NE(sent.end(), std::find(sent.begin(), sent.end(), 0x4F));
    EXPECT_NE(sent.end(), std::find(sent.begin(), sent.end(), 0x01));
}

TEST(MiniLcdApp, LedSetBrightnessThroughTheGammaTable)
{
    // The table turns an 8-bit level into a 12-bit one and is flat at the bottom: level 4 still
    // gives 0, and level 255 reaches the full 4095.
    EXPECT_EQ(0, PLIO::AppMiniLcd::Gamma[4]);
    EXPECT_EQ(1, PLIO::AppMiniLcd::Gamma[5]);
    EXPECT_EQ(2, PLIO::AppMiniLcd::Gamma[7]);
    EXPECT_EQ(4025, PLIO::AppMiniLcd::Gamma[253]);
    EXPECT_EQ(4060, PLIO::AppMiniLcd::Gamma[254]);
    EXPECT_EQ(4095, PLIO::AppMiniLcd::Gamma[255]);
    PLIO::AppMiniLcd app(0, 2, 0);
    HUISYSTEM::AppMiniLcdLedElement* led = app.getLedElement(true, 10, 11, 12, 13);
    ASSERT_NE(nullptr, led);
    (void)drainAll(app);
    ASSERT_TRUE(app.led_SetBrightness(0, 255, 128, 0, 0));
    EXPECT_EQ(4095, app.ledBrightness(0, 0));
    EXPECT_EQ(899, app.ledBrightness(0, 1));
    ASSERT_TRUE(app.setOverallBrightness(0.5f, 255));
    // The factor 0.5 is applied when the packet is built and rounds down: 4095 becomes 2047
    // (0x07FF) and 899 becomes 449 (0x01C1). Both changes were made before draining, so one packet
    // carries them.
    EXPECT_EQ((std::vector<Bytes>{{0xE2, 0, 0x07, 0xFF, 0x01, 0xC1, 0, 0, 0, 0}}), drainAll(app));
    EXPECT_FALSE(app.led_SetBrightness(1, 1, 1, 1, 1));
    // The diag call addresses an output number, not an LED: 12 is the third output of LED 0, hence
    // channel 2. The value 77 is stored as given, without the gamma table.
    EXPECT_TRUE(app.diag_SetBrightness(12, 77));
    EXPECT_EQ(77, app.ledBrightness(0, 2));
    EXPECT_FALSE(app.diag_SetBrightness(99, 1));

    // A colour LED takes the three channels, a monochrome one their
    // luminance on all four.
    ASSERT_EQ(0u, led->setColor(Expression::ColorFormat(0x00FF8000u)));
    // ledBrightness gives the level before the overall factor, so it reads 4095 although 0.5 is
    // still set.
    EXPECT_EQ(4095, app.ledBrightness(0, 0));
    EXPECT_EQ(0, app.ledBrightness(0, 3));
    HUISYSTEM::AppMiniLcdLedElement* mono = app.getLedElement(false, 20, 21, 22, 23);
    ASSERT_EQ(0u, mono->setColor(Expression::ColorFormat(0x00808080u)));
    // The luminance of grey 0x80 comes out as 127 and not 128, while white below still reaches the
    // full 255.
    EXPECT_EQ(PLIO::AppMiniLcd::Gamma[127], app.ledBrightness(1, 3));
    ASSERT_EQ(0u, mono->setColor(Expression::ColorFormat(0x00FFFFFFu)));
    EXPECT_EQ(4095, app.ledBrightness(1, 0));
    EXPECT_EQ(nullptr, app.getLedElement(true, 1, 1, 1, 1));
    (void)app.setSupervisorMode(true);
    // In supervisor mode the normal LED call is refused outright, unlike region_SetGeometory,
    // which stores its change for later.
    EXPECT_FALSE(app.led_SetBrightness(0, 1, 1, 1, 1));
    (void)app.setSupervisorMode(false);
}

// A mini-LCD application that refuses geometry: the element must give
// its region back.
class GeometryRefused : public PLIO::AppMiniLcd {
public:
    GeometryRefused() : AppMiniLcd(1, 0, 0) {}
    bool region_SetGeometory(u8, u8, short, short, unsigned short, unsigned short) override { return false; }
};

TEST(MiniLcdElement, ItemsOverRegions)
{
    PLIO::AppMiniLcd app(1, 0, 1);
    ASSERT_TRUE(app.activateLcd(0, 1, 5, 100, 40));
    HUISYSTEM::AppMiniLcdElement* area = app.getLcdElement(0, 1, 3, 0, 0, 50, 20);
    ASSERT_NE(nullptr, area);
    (void)drainAll(app);
    using T = HUISYSTEM::ILcdElement;
    ASSERT_EQ(0u, area->createItem(0, T::TEXT, 1, 2, 30, 10));
    // An item can be created once, and three items are numbered 0 to 2, so both of these fail.
    EXPECT_EQ(HUISYSTEM::kElementInvalid, area->createItem(0, T::TEXT, 1, 2, 30, 10));
    EXPECT_EQ(HUISYSTEM::kElementInvalid, area->createItem(3, T::TEXT, 1, 2, 30, 10));
    ASSERT_EQ(0u, area->createItem(1, T::BAR1, 0, 0, 10, 10));
    ASSERT_EQ(0u, area->createItem(2, T::BAR_EMPTY, 0, 0, 10, 10));
    EXPECT_EQ(0u, area->drawBar(1, 3, 4));
    EXPECT_EQ(HUISYSTEM::kElementInvalid, area->drawBar(2, 3, 4));
    EXPECT_EQ(0u, area->drawText(0, "Hi", 2, 5, 0x23));
    std::vector<Bytes> packets = drainAll(app);
    auto has = [&](const Bytes& p) { return std::find(packets.begin(), packets.end(), p) != packets.end(); };
    // Item 0 is region 1 (after the diag region), on frame 1.
    EXPECT_TRUE(has(Bytes{0x20, 0, 1, 1, 0, 64, 0, 1, 0, 2, 0, 30, 0, 10}));
    EXPECT_TRUE(has(Bytes{0x32, 0, 2, 0x43}));
    // The font 2 is passed on as it is, the 5 arrives as 0xA2 (5 * 32 + 2), and the alignment 0x23
    // is translated to 6.
    EXPECT_TRUE(has(Bytes{0x31, 0, 1, 2, 0xA2, 0x06, 0, 0, 0, 0}));
    EXPECT_TRUE(has(Bytes{0x40, 0, 1, 1, 'H', 'i', 0}));
    EXPECT_EQ(0u, area->drawText(0, "x", 2, 5, 0x11));

    // The equal region bounds 4 and 4 leave the element without items, so even item 0 is out of
    // range.
    HUISYSTEM::AppMiniLcdElement empty(0, 0, 4, 4, &app);
    EXPECT_EQ(HUISYSTEM::kElementInvalid, empty.createItem(0, T::TEXT, 0, 0, 1, 1));
    HUISYSTEM::AppMiniLcdElement orphan(0, 0, 1, 3, nullptr);
    EXPECT_EQ(0x80000010u, orphan.clearItem(0));

    GeometryRefused refusing;
    ASSERT_TRUE(refusing.activateLcd(0, 0, 3, 10, 10));
    HUISYSTEM::AppMiniLcdElement* failing = refusing.getLcdElement(0, 0, 2, 0, 0, 0, 0);
    EXPECT_EQ(HUISYSTEM::kElementInvalid, failing->createItem(0, T::TEXT, 0, 0, 5, 5));
    // The region was given back: the item can be tried again.
    EXPECT_TRUE(refusing.region_Create(0, 0, 0, 0));
}

}  // namespace

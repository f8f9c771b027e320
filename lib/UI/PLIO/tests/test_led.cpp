/*
 * Drives the LED application directly: calls on it or on its elements change LED records, and the
 * tests compare the messages it then makes. getElement makes the records that ledIdToObject finds,
 * so a test asks for its elements before it touches an LED. start registers the application, and
 * drain or exchange collects what is pending; tests that look at one change drain the start-up
 * messages first. Blinks are stepped by calling onSyncTimer, so they need no real time.
 */
#include "UI/PLIO/AppLed.h"
#include "UI/PLIO/CoreStack.h"

#include "AppExchange.h"
#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using plio_test::Bytes;
using plio_test::exchange;
using HUISYSTEM::ILEDElement;
typedef PLIO::AppLed_PrivateInterface::Led Led;

// The three limits go straight to the application. The stack is declared before the application
// and is therefore destroyed after it.
struct LedBoard {
    LedBoard(unsigned long leds = 200, unsigned long singles = 100, unsigned long rows = 10) : app(leds, singles, rows)
    {
    }
    // Runs before the members are destroyed, while the stack and the application both still exist.
    ~LedBoard() { (void)stack.unregisterApplication(app); }
    // Separate from construction, which lets a test make its elements first. A failed ASSERT here
    // leaves only start; the test body goes on.
    void start()
    {
        ASSERT_EQ(0u, stack.registerApplication(app));
        ASSERT_TRUE(app.initialize(&updater, nullptr));
    }
    std::vector<Bytes> drain() { return plio_test::drainAll(app, 100); }
    Led* led(unsigned short number) { return app.ledIdToObject(number); }
    PLIO::CoreStack stack{9, nullptr, nullptr};
    PLIO::AppLed app;
    plio_test::CountingUpdater updater;
};

TEST(LedCommands, RecordLayouts)
{
    unsigned char b[3] = {};
    unsigned long w = 0;
    // 0x1234 does not fit in 12 bits and is limited to 0xFFF. Byte 0 is the low part of LED 0x2A5.
    // Byte 1 joins its high bits (2 << 5 = 0x40), 0x10 for the true flag and 0x0F from the
    // brightness: 0x5F.
    ASSERT_EQ(0u, PLIO::PLIOLed_SetEachBrightness(b, 3, &w, 0x2A5, 0x1234, true));
    EXPECT_EQ((Bytes{0xA5, 0x5F, 0xFF}), Bytes(b, b + 3));
    // 0x09 is the mode, 2 << 2, plus the high bit of LED 0x105; the low byte 0x05 and the slope
    // follow.
    ASSERT_EQ(0u, PLIO::PLIOLed_FadeInOutSlope(b, 3, &w, 0x105, 7, 2));
    EXPECT_EQ((Bytes{0x09, 0x05, 0x07}), Bytes(b, b + 3));
    ASSERT_EQ(0u, PLIO::PLIOLed_SetGroupBrightness12bit(b, 3, &w, 5, 0x0ABC));
    EXPECT_EQ((Bytes{0x05, 0x0A, 0xBC}), Bytes(b, b + 3));
    ASSERT_EQ(0u, PLIO::PLIOLed_AssignGroup(b, 3, &w, 0x123, 9));
    EXPECT_EQ((Bytes{0x01, 0x23, 0x09}), Bytes(b, b + 3));
    // Two bytes cannot hold a three-byte record.
    EXPECT_EQ(0x80000001u, PLIO::PLIOLed_SetEachBrightness(b, 2, &w, 1, 1, true));
    // A null buffer has its own code, which wins over the short size also given here.
    EXPECT_EQ(0x80000000u, PLIO::PLIOLed_ChangeLed(nullptr, 2, &w, 1, 1));
    // These two answer a null buffer with 0, unlike the call above.
    EXPECT_EQ(0u, PLIO::PLIOLed_AssignGroup(nullptr, 3, &w, 1, 1));
    EXPECT_EQ(0u, PLIO::PLIOLed_SetLEDFunction(nullptr, 3, &w, 1));
}

TEST(LedApp, ElementsMakeRecordsOnceEach)
{
    // Built for four LED records. The first element takes two of them, and 0xFFFF marks a slot
    // without an LED.
    LedBoard board(4, 3, 2);
    ASSERT_NE(nullptr, board.app.getElement(1, 8, 9, 0xFFFF));
    EXPECT_NE(nullptr, board.led(8));
    EXPECT_NE(nullptr, board.led(9));
    // LED 9 already has its record; the next call is refused because it names no LED at all.
    EXPECT_EQ(nullptr, board.app.getElement(1, 9, 0xFFFF, 0xFFFF));
    EXPECT_EQ(nullptr, board.app.getElement(1, 0xFFFF, 0xFFFF, 0xFFFF));
    // Numbers the board cannot address are refused.
    EXPECT_EQ(nullptr, board.app.getElement(1, 1024, 0xFFFF, 0xFFFF));
    // 20 and 21 are in range, but 1500 is enough to have the whole row refused.
    const unsigned short row[3] = {20, 21, 1500};
    EXPECT_EQ(nullptr, board.app.getElement(16, 3, row, nullptr));
    std::string log = zqtest::captureLog([&] {
        // Over the record limit: refused with a soft assertion.
        EXPECT_EQ(nullptr, board.app.getElement(1, 30, 31, 32));
        // The element is refused as a whole: LED 30 leaves no record behind.
        EXPECT_EQ(nullptr, board.led(30));
    });
    EXPECT_NE(std::string::npos, log.find("J_DBGBRK"));
}

TEST(LedApp, DrainsAfterResetInTheirOrder)
{
    LedBoard board;
    ASSERT_NE(nullptr, board.app.getElement(0x100, 8, 9, 12));
    board.start();
    ASSERT_TRUE(board.app.setLight(board.led(9), true));
    // Only LED 9 lit; the element lit all three: put 8 and 12 out.
    (void)board.app.setLight(board.led(8), false);
    (void)board.app.setLight(board.led(12), false);
    const std::vector<Bytes> packets = board.drain();
    // The two 0x10 messages differ in the flag bit: 0x1F, 0xFF is full brightness with it, 0x00,
    // 79 the sub-brightness without it. In 0x14 the first byte picks a block of eight LEDs and the
    // second holds their bits, so LED 9 is block 1, bit 1: 0x01, 0x02.
    const std::vector<Bytes> expected = {
        {0x10, 8, 0x1F, 0xFF, 9, 0x1F, 0xFF, 12, 0x1F, 0xFF},
        {0x10, 8, 0x00, 79, 9, 0x00, 79, 12, 0x00, 79},
        {0x13, 0, 8, 0, 0, 9, 0, 0, 12, 0},
        {0x14, 0x01, 0x02},
        {0x11, 63},
        {0x15, 0, 8, 100, 0, 9, 100, 0, 12, 100},
        {0x16, 3},
    };
    // The element gave every LED its fade setting (slope 100, mode 0 sent
    // as bits 2-3 of 1 << 2) and sub-brightness 79.
    ASSERT_EQ(expected.size(), packets.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // The table's entry 5 lacks the mode bits, so this message is compared with its own bytes.
        if (i == 5) {
            EXPECT_EQ((Bytes{0x15, 0x04, 8, 100, 0x04, 9, 100, 0x04, 12, 100}), packets[i]);
            continue;
        }
        EXPECT_EQ(expected[i], packets[i]) << i;
    }
}

TEST(LedApp, HundredDirtyLedsGoAs84And16)
{
    LedBoard board(200, 100, 10);
    for (unsigned short n = 0; n < 100; ++n) {
        ASSERT_NE(nullptr, board.app.getElement(1, n, 0xFFFF, 0xFFFF));
    }
    board.start();
    const auto first = exchange(board.app);
    // 84 records of three bytes and the command byte make 253 bytes; one more record would make
    // 256, past what a one-byte length can state.
    EXPECT_EQ(1u + 84 * 3, first.sent.size());
    const auto second = exchange(board.app);
    EXPECT_EQ(1u + 16 * 3, second.sent.size());
    EXPECT_EQ(0x10, second.sent[0]);
}

TEST(LedApp, GroupTableAndOverallBrightness)
{
    LedBoard board;
    ASSERT_NE(nullptr, board.app.getElement(1, 3, 0xFFFF, 0xFFFF));
    board.start();
    (void)board.drain();
    ASSERT_TRUE(board.app.setGroupValue(5, 0x0ABC));
    // Group 238 is accepted, yet the drain below holds only the record of group 5.
    ASSERT_TRUE(board.app.setGroupValue(238, 7));
    // Reads back the top eight of the twelve bits: 0x0ABC >> 4 is 0xAB.
    EXPECT_EQ(0xAB, board.app.groupValue(5));
    EXPECT_EQ(0, board.app.groupValue(0));
    EXPECT_EQ(255, board.app.groupValue(237));
    std::vector<Bytes> packets = board.drain();
    ASSERT_EQ(1u, packets.size());
    EXPECT_EQ((Bytes{0x17, 0x05, 0x0A, 0xBC}), packets[0]);
    (void)board.app.reset();
    packets = board.drain();
    // After a reset the group value goes out among other messages, so it is searched for and not
    // expected at a fixed place.
    EXPECT_NE(packets.end(), std::find(packets.begin(), packets.end(), Bytes{0x17, 0x05, 0x0A, 0xBC}));

    ASSERT_TRUE(board.app.setOverallBrightness(0.5f, 200));
    float brightness = 0;
    unsigned char current = 0;
    ASSERT_TRUE(board.app.getOverallBrightness(&brightness, &current));
    EXPECT_FLOAT_EQ(0.5f, brightness);
    // The current is kept in coarser steps than it is given: 200 goes out as 50 and reads back as
    // 202, which agrees with 50 * 255 / 63 rounded down.
    EXPECT_EQ(202, current);
    EXPECT_EQ(PLIO::AppLed::KIND_TABLE | PLIO::AppLed::KIND_GROUP | PLIO::AppLed::KIND_CURRENT,
              board.app.pendingKinds());
    (void)board.app.notifyUpdatePanel();
    // Read after notifyUpdatePanel, so the one call counted below comes from checkUpdate.
    const int before = board.updater.panel;
    (void)board.app.checkUpdate();
    EXPECT_EQ(before + 1, board.updater.panel);
    packets = board.drain();
    EXPECT_EQ((Bytes{0x11, 50}), packets.back());
}

TEST(LedApp, TablePassWithMoreGroupsThanOneMessageCompletes)
{
    LedBoard board;
    board.start();
    (void)board.drain();
    // Group 0 is set to the 0 it reads by default and still counts among the 100 records.
    for (unsigned long g = 0; g < 100; ++g) {
        (void)board.app.setGroupValue(g, static_cast<unsigned short>(g));
    }
    const std::vector<Bytes> packets = board.drain();
    ASSERT_EQ(2u, packets.size());
    EXPECT_EQ(1u + 84 * 3, packets[0].size());
    EXPECT_EQ(1u + 16 * 3, packets[1].size());
    // The second message starts at group 84: the pass goes on where the first stopped, which lets
    // the pending bit clear.
    EXPECT_EQ(84, packets[1][1]);
    EXPECT_EQ(0, board.app.pendingKinds() & PLIO::AppLed::KIND_TABLE);
}

TEST(LedApp, PermanentAndOneShotBlinks)
{
    LedBoard board;
    ASSERT_NE(nullptr, board.app.getElement(1, 1, 0xFFFF, 0xFFFF));
    ASSERT_NE(nullptr, board.app.getElement(1, 2, 0xFFFF, 0xFFFF));
    board.start();
    Led* one = board.led(1);
    Led* two = board.led(2);
    (void)board.app.setLight(one, true);
    (void)board.app.setLight(two, true);
    ASSERT_TRUE(board.app.setLEDBlinkSequence(one, static_cast<ILEDElement::LedBlinkType>(1), false));
    std::string seen;
    // 38 ticks cover the 19-step pattern twice, showing that it repeats and that the held off step
    // comes only in the first round.
    for (int i = 0; i < 19 * 2; ++i) {
        (void)board.app.onSyncTimer(0);
        seen += board.app.light(one) ? '1' : '0';
    }
    // Kept lit through the first off step, then 10 on and 9 off.
    EXPECT_EQ("11111111111000000001111111111000000000", seen);
    ASSERT_TRUE(board.app.setLEDBlinkSequence(one, ILEDElement::BLINK_NONE, false));
    // Whatever state the stop leaves, a further tick must not change it.
    const bool kept = board.app.light(one);
    (void)board.app.onSyncTimer(0);
    EXPECT_EQ(kept, board.app.light(one));

    ASSERT_TRUE(board.app.setLEDBlinkSequence(two, static_cast<ILEDElement::LedBlinkType>(2), true));
    EXPECT_EQ(1u, board.app.oneShotCount());
    seen.clear();
    for (int i = 0; i < 19; ++i) {
        (void)board.app.onSyncTimer(0);
        seen += board.app.light(two) ? '1' : '0';
    }
    // Five on, five off, five on, three off, then lit as it was before the blink.
    EXPECT_EQ("1111100000111110001", seen);
    EXPECT_EQ(0u, board.app.oneShotCount());
    // A second one-shot during the first starts it again.
    ASSERT_TRUE(board.app.setLEDBlinkSequence(two, static_cast<ILEDElement::LedBlinkType>(3), true));
    for (int i = 0; i < 10; ++i) {
        (void)board.app.onSyncTimer(0);
    }
    ASSERT_TRUE(board.app.setLEDBlinkSequence(two, static_cast<ILEDElement::LedBlinkType>(2), true));
    EXPECT_EQ(1u, board.app.oneShotCount());
    // The new pattern runs from its beginning: it is alive after 16 ticks and ends on the 17th.
    // Had the ten ticks above counted, it would be over already, since the earlier run was done
    // within 19.
    for (int i = 0; i < 16; ++i) {
        (void)board.app.onSyncTimer(0);
    }
    EXPECT_EQ(1u, board.app.oneShotCount());
    (void)board.app.onSyncTimer(0);
    EXPECT_EQ(0u, board.app.oneShotCount());
}

TEST(LedApp, SupervisorModeRefusesTheOrdinarySetters)
{
    LedBoard board;
    ASSERT_NE(nullptr, board.app.getElement(1, 1, 0xFFFF, 0xFFFF));
    board.start();
    Led* led = board.led(1);
    (void)board.app.setSupervisorMode(true);
    EXPECT_FALSE(board.app.setLight(led, true));
    EXPECT_FALSE(board.app.setRate(led, 3));
    EXPECT_FALSE(board.app.setBrightness(led, 3));
    EXPECT_FALSE(board.app.setSubbrightness(led, 3));
    // Fades, group values and blinks are still accepted in this mode.
    EXPECT_TRUE(board.app.setFadeInOut(led, 1, 2));
    EXPECT_TRUE(board.app.setGroupValue(1, 2));
    EXPECT_TRUE(board.app.setLEDBlinkSequence(led, static_cast<ILEDElement::LedBlinkType>(1), false));
    EXPECT_TRUE(board.app.setLightForSupervisor(led, true, 0));
    EXPECT_TRUE(board.app.light(led));
    // In the blink test type 1 is dark at step 30. Here the LED is still lit after 30 ticks, so
    // the blink does not touch it in this mode.
    for (int i = 0; i < 30; ++i) {
        (void)board.app.onSyncTimer(0);
    }
    EXPECT_TRUE(board.app.light(led));
    (void)board.app.setSupervisorMode(false);
    // Outside the mode it is the supervisor's setter that is refused.
    EXPECT_FALSE(board.app.setLightForSupervisor(led, false, 0));
    EXPECT_FALSE(board.app.setLight(nullptr, true));
}

// The colour rules of the single-LED element, read back from the records.
TEST(LedElement, ColourRules)
{
    LedBoard board;
    HUISYSTEM::AppLedElement* red = board.app.getElement(1, 1, 0xFFFF, 0xFFFF);
    HUISYSTEM::AppLedElement* rgb = board.app.getElement(7, 10, 11, 12);
    // Type 16 lights its second slot of the upper three.
    HUISYSTEM::AppLedElement* t16 = board.app.getElement(16, 0xFFFF, 20, 0xFFFF);
    ASSERT_NE(nullptr, t16);
    // For type 1 the brightness is the red byte times 16: 0xFF gives 4080, 0x10 gives 256. With a
    // top byte of 0 pure red lights the LED but a mixed colour does not; with 0xFF white lights it
    // too.
    const struct {
        unsigned int colour;
        bool lit;
        unsigned short brightness;
    } single[] = {{0x00FF0000u, true, 4080}, {0x00FF8000u, false, 4080}, {0xFFFFFFFFu, true, 4080},
                  {0x00FFFFFFu, false, 4080}, {0x00100000u, true, 256}};
    for (const auto& c : single) {
        EXPECT_EQ(0u, red->setColor(Expression::ColorFormat(c.colour)));
        EXPECT_EQ(c.lit, board.app.light(board.led(1))) << std::hex << c.colour;
        EXPECT_EQ(c.brightness, board.app.brightness(board.led(1))) << std::hex << c.colour;
    }
    (void)rgb->setColor(Expression::ColorFormat(0x00102030u));
    // Each slot takes its own colour byte times 16: 0x10, 0x20 and 0x30 give 256, 512 and 768.
    EXPECT_EQ(256, board.app.brightness(board.led(10)));
    EXPECT_EQ(512, board.app.brightness(board.led(11)));
    EXPECT_EQ(768, board.app.brightness(board.led(12)));
    EXPECT_TRUE(board.app.light(board.led(12)));
    (void)rgb->setColor(Expression::ColorFormat(0x80102030u));
    // A top byte of 0x80 puts the LEDs out but keeps their brightness.
    EXPECT_FALSE(board.app.light(board.led(10)));
    EXPECT_EQ(768, board.app.brightness(board.led(12)));
    (void)rgb->setColor(Expression::ColorFormat(0xFF102030u));
    EXPECT_TRUE(board.app.light(board.led(11)));

    (void)t16->setColor(Expression::ColorFormat(0x00FFFFFFu));
    EXPECT_FALSE(board.app.light(board.led(20)));
    (void)t16->setColor(Expression::ColorFormat(0xFFFFFFFFu));
    EXPECT_TRUE(board.app.light(board.led(20)));
    // Type 16 reaches the full 12 bits for white, where type 1 stops at 4080.
    EXPECT_EQ(4095, board.app.brightness(board.led(20)));
    (void)t16->setColor(Expression::ColorFormat(0x00FF7F00u));
    EXPECT_EQ(0xF00, board.app.brightness(board.led(20)));

    EXPECT_EQ(0u, red->setLedBrightness(0x0ABC, ILEDElement::LED_RED));
    // The stored colour keeps the top eight of the twelve bits.
    EXPECT_EQ(0xABu, red->color(nullptr).red);
    EXPECT_EQ(HUISYSTEM::kElementInvalid, red->setLedBrightness(1, static_cast<ILEDElement::LED_ELEMENT_INDIV_COLOR>(7)));
    EXPECT_EQ(HUISYSTEM::kElementInvalid, red->setLedOnOff(true, static_cast<ILEDElement::LED_ELEMENT_INDIV_COLOR>(7)));
    // 255 is answered with 0 but leaves the rate at 0, while 4 below is taken as it is.
    EXPECT_EQ(0u, red->setLedCtrlGoup(255));
    EXPECT_EQ(0, board.app.rate(board.led(1)));
    EXPECT_EQ(0u, red->setLedCtrlGoup(4));
    EXPECT_EQ(4, board.app.rate(board.led(1)));
}

TEST(LedElement, FreshElementSendsNothingForItsCacheAndAllSlotsForBlack)
{
    LedBoard board;
    HUISYSTEM::AppLedElement* element = board.app.getElement(1, 1, 0xFFFF, 0xFFFF);
    board.start();
    (void)board.drain();
    // A fresh element already counts as having this colour, so nothing is sent.
    EXPECT_EQ(0u, element->setColor(Expression::ColorFormat(0xFF000000u)));
    EXPECT_TRUE(board.drain().empty());
    (void)board.app.setLight(board.led(1), true);
    (void)board.drain();
    // 0 differs from 0xFF000000 only in the top byte, and that is enough for a change. The LED
    // goes out with a single 0x14 message and no brightness record.
    EXPECT_EQ(0u, element->setColor(Expression::ColorFormat(0)));
    EXPECT_EQ((std::vector<Bytes>{{0x14, 0x00, 0x00}}), board.drain());
}

TEST(LedElement, OneShotBlinksAreSentEveryTime)
{
    LedBoard board;
    HUISYSTEM::AppLedElement* element = board.app.getElement(1, 1, 0xFFFF, 0xFFFF);
    (void)element->setLedBlink(static_cast<ILEDElement::LedBlinkType>(3), true);
    EXPECT_EQ(1u, board.app.oneShotCount());
    for (int i = 0; i < 5; ++i) {
        (void)board.app.onSyncTimer(0);
    }
    (void)element->setLedBlink(static_cast<ILEDElement::LedBlinkType>(3), true);
    // Repeating the one-shot while it runs leaves one entry for the LED, not two.
    EXPECT_EQ(1u, board.app.oneShotCount());
    (void)element->setLedBlink(static_cast<ILEDElement::LedBlinkType>(8), false);
    // Type 8 is not taken over; the LED keeps type 3.
    EXPECT_EQ(static_cast<ILEDElement::LedBlinkType>(3), board.led(1)->blinkType);
}

TEST(LedRow, RedGreenAndSingleLevels)
{
    LedBoard board;
    const unsigned short reds[1] = {40};
    const unsigned short greens[1] = {41};
    HUISYSTEM::AppLedsElement* pair = board.app.getElement(3, 1, reds, greens);
    const unsigned short singles[2] = {50, 51};
    HUISYSTEM::AppLedsElement* single = board.app.getElement(16, 2, singles, nullptr);
    ASSERT_NE(nullptr, single);
    const struct {
        unsigned int colour;
        unsigned char red;
        unsigned char green;
    } pairs[] = {{0x00FF0000u, 255, 0}, {0x0000FF00u, 0, 255}, {0x00FFFF00u, 214, 214}, {0, 0, 0}};
    // A row's levels show up in the LED's rate, the same value setLedCtrlGoup sets. Yellow gives
    // both halves 214, below the 255 of a single colour.
    for (const auto& c : pairs) {
        const Expression::ColorFormat colour(c.colour);
        EXPECT_EQ(0u, pair->setColors(&colour, 1));
        EXPECT_EQ(c.red, board.app.rate(board.led(40))) << std::hex << c.colour;
        EXPECT_EQ(c.green, board.app.rate(board.led(41))) << std::hex << c.colour;
    }
    EXPECT_EQ(0u, single->setColor(Expression::ColorFormat(0x00FFFF00u)));
    EXPECT_EQ(255, board.app.rate(board.led(51)));
    // With one LED per position the colour shows only as a level: 255 for yellow, 179 for red.
    EXPECT_EQ(0u, single->setColor(Expression::ColorFormat(0x00FF0000u)));
    EXPECT_EQ(179, board.app.rate(board.led(50)));
    const Expression::ColorFormat one[1];
    // A row of two refuses a single colour.
    EXPECT_EQ(HUISYSTEM::kElementInvalid, single->setColors(one, 1));
    Expression::ColorFormat back[2];
    EXPECT_EQ(0u, single->getColors(back, 2));
    // setColor filled both positions, so the second reads back red too.
    EXPECT_EQ(0x00FF0000u, static_cast<unsigned int>(back[1]));
    EXPECT_EQ(2u, single->staticSize());
    EXPECT_EQ(16, single->getLedType());
}

TEST(LedRow, RowOfElementsForwardsGroupsAndColours)
{
    LedBoard board;
    HUISYSTEM::AppLedElement* a = board.app.getElement(1, 1, 0xFFFF, 0xFFFF);
    HUISYSTEM::AppLedElement* b = board.app.getElement(1, 2, 0xFFFF, 0xFFFF);
    // This row is built over elements, not LED numbers, and passes its calls on to a and b.
    HUISYSTEM::AppLedsElement* row = board.app.getElement(0, std::vector<HUISYSTEM::IUnknownElement*>{a, b});
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(0, row->getLedType());
    EXPECT_EQ(0u, row->setLedCtrlGoup(6));
    EXPECT_EQ(6, board.app.rate(board.led(2)));
    const Expression::ColorFormat colours[2] = {Expression::ColorFormat(0x00FF0000u), Expression::ColorFormat(0)};
    // Colours go by position: red to a and black to b, so only LED 1 ends up lit.
    EXPECT_EQ(0u, row->setColors(colours, 2));
    EXPECT_TRUE(board.app.light(board.led(1)));
    EXPECT_FALSE(board.app.light(board.led(2)));
    HUISYSTEM::IHUIElement* face = nullptr;
    EXPECT_EQ(0u, row->queryInterface("ILEDsElement", face));
    EXPECT_NE(nullptr, face);
}

}  // namespace

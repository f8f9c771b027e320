// Display parts on a display entity of a real OLED element: what they hand
// the display before each drawing, texts, fonts by length, states and timers.
#include "TavrinHUI/HUIViewSection/TavrinHUIChNameBitmaps.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIDisplayViewParts.h"

#include "UI/PLIO/AppOLEDCtrl.h"
#include "zqtest/SteppedClock.h"

#include "PanelTreeSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using HUISYSTEM::TavrinHUIDisplayViewParts;
typedef TavrinHUIDisplayViewParts Parts;

// The pointer is to the bitmap object itself, not to a copy. Since a const reference also binds to
// a temporary, pass only bitmaps that outlive every use of the pointer; the tests pass the TAVRIN
// tables.
const unsigned char* bits(const T_BITMAP& bitmap) { return reinterpret_cast<const unsigned char*>(&bitmap); }

// Counts callbacks without noting which part they came from. When one object is registered with
// two parts, the count means something only after one of them has been unregistered.
class Ticks : public HUISYSTEM::ITavrinHUIDisplayViewTimerObserver {
public:
    unsigned int onTimerDisplayView() override
    {
        ++fired;
        return 0;
    }
    int fired = 0;
};

// Stands in for both kinds of source. The overload with a source string records it and answers
// with the fixed text, while the overload with a number formats the value and ignores the text.
class LongText : public HUISYSTEM::ITavrinHUIDisplayMakeStringObserver {
public:
    unsigned int makeStrings(char* buffer, unsigned int size, const char* source) override
    {
        sources.push_back(source);
        // At most size bytes are written, terminator included, so the 20 letters cannot run past
        // the buffer the part hands in.
        std::snprintf(buffer, size, "%s", text);
        return 0;
    }
    unsigned int makeStrings(char* buffer, unsigned int size, unsigned int value) override
    {
        std::snprintf(buffer, size, "n=%u", value);
        return 0;
    }
    const char* text = "ABCDEFGHIJKLMNOPQRST";
    // Keeps what the part passed in, so a test can tell the slot's own text from the text that
    // replaced it.
    std::vector<std::string> sources;
};

// One OLED element is registered under a name, a display is bound to that name, and the parts draw
// on the display as children of a shown owner. The recording library notes each call as a line of
// text, which the tests compare.
class PartsBench : public testing::Test {
protected:
    void SetUp() override
    {
        tree.open();
        // A fatal assertion inside open() returns only from open(), so SetUp has to stop here
        // itself instead of going on with a tree that is not ready.
        if (HasFatalFailure()) {
            return;
        }
        element = oleds.getElement(0);
        (void)oleds.setOLEDLibrary(&library);
        // The element is registered before the display is initialized, because the display is
        // given only the name "PARTS/CHName1" and not the element.
        ASSERT_EQ(0, HUISYSTEM::_registElements("PARTS", "CHName1", {element}));
        display.reset(new HUISYSTEM::HUIDisplay(nullptr));
        (void)display->setParent(&tree.system);
        ASSERT_EQ(0, display->initialize("PARTS/CHName1", 0));
        // The owner is the parent of each part built by make(). Hiding it is enough to make a part
        // refuse drawing, so it is shown here.
        owner.reset(new HUISYSTEM::HUIObject(nullptr));
        (void)owner->setParent(&tree.system);
        (void)owner->setLocalCollections(&tree.models, &tree.expressions);
        (void)owner->show();
    }
    void TearDown() override
    {
        // The parts were given raw pointers to the owner and the display, so they are destroyed
        // first. The tree closes last because both of those have its system as parent.
        parts.clear();
        owner.reset();
        display.reset();
        (void)HUISYSTEM::_unregistElements("PARTS");
        tree.close();
    }
    // Builds an enabled part with a fixed area, font 5 and normal colour. None of these settings
    // reaches the library yet; they go out with the first drawing.
    Parts& make(unsigned char entity)
    {
        parts.emplace_back(new Parts(nullptr));
        // The vector holds pointers, so this reference stays valid when later calls make the
        // vector grow.
        Parts& part = *parts.back();
        (void)part.setParent(owner.get());
        (void)part.setParentDisplay(display.get());
        (void)part.setEnabled(true);
        (void)part.setEntityNo(entity);
        (void)part.setDisplayArea(0, 14, 64, 19, 0, false);
        (void)part.setFontProperty(5, MINILCD::ENCTYPE_SINGLE, MINILCD::XALIGN_CENTER, MINILCD::YALIGN_MIDDLE, false,
                                   false, false, 0, 0);
        (void)part.setColorProperty(MINILCD::COLORPAT_NORMAL, MINILCD::BLINKSPEED_MIDDLE, false, false);
        return part;
    }
    void channelOff()
    {
        // Only the top bit marks a failure, so results with other bits set pass. A failed
        // assertion leaves this helper but not the test that called it.
        ASSERT_EQ(0u, tree.set("Mixing", "InputChannel/Fader/On", {0}, JVariant(static_cast<unsigned char>(0))) &
                          0x80000000u);
        tree.notify();
    }
    void name(const char* text)
    {
        // Unlike channelOff(), this does not call notify(). The tests set the name before binding
        // it, so the part reads it while binding or updating.
        ASSERT_EQ(0u, tree.set("Mixing", "InputChannel/Label/Name", {0}, JVariant(text, 64)) & 0x80000000u);
    }
    std::vector<std::string> take()
    {
        // Swapping empties the library's list as well, so each take() returns just the calls made
        // since the one before. Tests also use it to throw away calls they do not care about.
        std::vector<std::string> out;
        out.swap(library.calls);
        return out;
    }

    // Declared first, so it exists before the tree and the parts and is destroyed after them. Time
    // moves only when a test advances it.
    zqtest::SteppedClock clock{5000};
    viewsectiontest::PanelTree tree;
    PLIO::AppOLEDCtrl oleds{1};
    HUISYSTEM::AppOLEDCtrlElement* element = nullptr;
    viewsectiontest::RecordingPanelOLED library;
    std::unique_ptr<HUISYSTEM::HUIDisplay> display;
    std::unique_ptr<HUISYSTEM::HUIObject> owner;
    std::vector<std::unique_ptr<Parts>> parts;
};

TEST_F(PartsBench, SettingsWaitForTheNextDrawAndAForcedUpdateSendsThemAgain)
{
    name("Vocal");
    Parts& part = make(32);
    ASSERT_EQ(0u, part.setParameterName("/Mixing/InputChannel:0/Label:0/Name:0", 0, false));
    // The last argument false binds the name without drawing, so even the settings from make() are
    // still waiting.
    EXPECT_TRUE(take().empty());
    (void)part.update(true, false);
    // The first drawing sends region, font and colour ahead of the text. The plain update after it
    // sends the text alone, and a forced one repeats font and colour but not the region.
    EXPECT_EQ((std::vector<std::string>{"region 32 type 0 0,14 64x19", "font 32 5", "colour 32 0", "text 32 Vocal"}),
              take());
    (void)part.update(false, false);
    EXPECT_EQ((std::vector<std::string>{"text 32 Vocal"}), take());
    (void)part.update(true, false);
    EXPECT_EQ((std::vector<std::string>{"font 32 5", "colour 32 0", "text 32 Vocal"}), take());

    // A bitmap sends no font; the next text does.
    (void)part.setFontProperty(4, MINILCD::ENCTYPE_SINGLE, MINILCD::XALIGN_LEFT, MINILCD::YALIGN_TOP, false, false,
                               false, 0, 0);
    (void)part.drawBitmap(bits(TAVRIN::sRollOutLine), sizeof(T_BITMAP));
    (void)part.drawText("x", Parts::MODEL_TEXT);
    const std::vector<std::string> calls = take();
    // The changed font stays pending through the bitmap and goes out just before the text. Region
    // and colour are unchanged and are not repeated.
    EXPECT_EQ((std::vector<std::string>{"bitmap 32 64x1", "font 32 4", "text 32 x"}), calls);

    // Disabled: settings and drawing refused, stored settings kept.
    (void)part.setEnabled(false);
    // A refused setter must leave the old value in place: the entity is still 32 afterwards, not
    // 3.
    EXPECT_EQ(0x80000000u, part.setEntityNo(3));
    EXPECT_EQ(0x80000000u, part.drawText("no", Parts::MODEL_TEXT));
    EXPECT_EQ(32, part.entityNo());
    EXPECT_TRUE(take().empty());
    // Hidden: drawing refused.
    (void)part.setEnabled(true);
    (void)owner->hide();
    EXPECT_EQ(0x80000000u, part.drawText("no", Parts::MODEL_TEXT));
    EXPECT_EQ(0x80000000u, part.drawPopup(true));
    EXPECT_TRUE(take().empty());
    // Moving a pop-up does not ask for visibility.
    EXPECT_EQ(0u, part.movePopup(2, 5, 6));
    EXPECT_EQ("move 2 5,6", take().back());
    (void)owner->show();
    EXPECT_EQ(0u, part.drawPopup(false, 3));
    EXPECT_EQ("show 3 off", take().back());
}

TEST_F(PartsBench, TextsAreCutToTheDisplaySizeAndFontsFollowTheirLength)
{
    name("ABCDEFGHIJKLMNOPQRST");
    Parts& part = make(32);
    (void)part.setDispStringSize(9);
    ASSERT_EQ(0u, part.setParameterName("/Mixing/InputChannel:0/Label:0/Name:0", 0, true));
    EXPECT_EQ("ABCDEFGHI", std::string(part.lastText().c_str()));

    (void)part.setFontConvert({5, 0, 5});
    (void)part.setFontConvert({4, 6, 64});
    (void)part.setFontConvert({7, 0, 64});  // overlaps: the first added wins
    // Each range is font, shortest length, longest length, with both ends included. Snare has 5
    // letters and gets font 5, Guitar has 6 and gets font 4, and the empty text falls in the range
    // from 0. Font 7 would match them all but was added last.
    const struct {
        const char* text;
        const char* font;
    } cases[] = {{"Kick", "font 32 5"}, {"Snare", "font 32 5"}, {"Guitar", "font 32 4"}, {"", "font 32 5"}};
    for (const auto& c : cases) {
        (void)take();
        (void)part.drawText(c.text, Parts::MODEL_TEXT);
        const std::vector<std::string> calls = take();
        // The font is sent with every text here, even when it is the same as before, as for Snare
        // after Kick.
        ASSERT_EQ(2u, calls.size()) << c.text;
        EXPECT_EQ(c.font, calls[0]) << c.text;
    }

    // A number slot's text is cut by a change, not by an update.
    channelOff();
    Parts& number = make(48);
    LongText maker;
    (void)number.registMakeStringObserver(&maker);
    // The slot is bound to a number, so the numeric overload is called and this text must not
    // appear.
    maker.text = "unused";
    (void)number.setDispStringSize(3);
    ASSERT_EQ(0u, number.setParameterName("/Mixing/InputChannel:0/Fader:0/On:0", 1, true));
    EXPECT_EQ("n=0", std::string(number.lastText().c_str()));
    ASSERT_EQ(0u, tree.set("Mixing", "InputChannel/Fader/On", {0}, JVariant(static_cast<unsigned char>(1))) &
                      0x80000000u);
    (void)number.setDispStringSize(2);
    tree.notify();
    // The value 1 gives "n=1", and the size of 2 cuts it to "n=". The update that follows makes
    // the text again and leaves all three characters.
    EXPECT_EQ("n=", std::string(number.lastText().c_str()));
    (void)number.update(false, false);
    EXPECT_EQ("n=1", std::string(number.lastText().c_str()));
}

TEST_F(PartsBench, AMakeStringObserverOverwritesTheSlotTextWhichIsThenCut)
{
    name("Bass");
    Parts& part = make(0);
    LongText maker;
    (void)part.registMakeStringObserver(&maker);
    (void)part.setDispStringSize(9);
    ASSERT_EQ(0u, part.setParameterName("/Mixing/InputChannel:0/Label:0/Name:0", 0, true));
    EXPECT_EQ("ABCDEFGHI", std::string(part.lastText().c_str()));
    ASSERT_FALSE(maker.sources.empty());
    // The observer was handed the parameter's text. Its own 20 letters then replaced "Bass" and
    // were cut to nine.
    EXPECT_EQ("Bass", maker.sources.back());
}

TEST_F(PartsBench, FontTablesGiveEachSourceSlotItsFont)
{
    Parts& part = make(48);
    (void)part.setFontTableForContents(Parts::MODEL_NUMBER, 3, MINILCD::ENCTYPE_SINGLE, MINILCD::XALIGN_RIGHT,
                                       MINILCD::YALIGN_MIDDLE, false, false, false, 2, 0);
    (void)part.drawText("a", Parts::MODEL_TEXT);
    // One entry, for slot 1: slot 0 gets a zeroed entry and font 0.
    std::vector<std::string> calls = take();
    ASSERT_GE(calls.size(), 2u);
    // A first drawing ends with font, colour and text, so the font is third from the end whatever
    // comes before it.
    EXPECT_EQ("font 48 0", calls[calls.size() - 3]);
    (void)part.drawText("b", Parts::MODEL_NUMBER);
    calls = take();
    // Region and colour went out with the first drawing, which leaves only the font of slot 1 and
    // the text.
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ("font 48 3", calls[0]);

    // Only an entry for slot 0: slot 1 is beyond the table and not looked up.
    Parts& other = make(49);
    (void)other.setFontTableForContents(Parts::MODEL_TEXT, 6, MINILCD::ENCTYPE_SINGLE, MINILCD::XALIGN_RIGHT,
                                        MINILCD::YALIGN_MIDDLE, false, false, false, 0, 0);
    (void)take();
    (void)other.drawText("c", Parts::MODEL_NUMBER);
    calls = take();
    ASSERT_FALSE(calls.empty());
    // Font 5 is the part's own font from make(); the table's font 6 belongs to slot 0 and is not
    // borrowed for slot 1.
    EXPECT_EQ("font 49 5", calls[calls.size() - 3]);
}

TEST_F(PartsBench, StatesPickTheBitmapOfTheValue)
{
    Parts& part = make(40);
    (void)part.addState(JVariant(0), bits(TAVRIN::sRollOutLineOff), false);
    (void)part.addState(JVariant(1), bits(TAVRIN::sPhantom), false);
    // No parameter: the first state on every update.
    (void)part.update(true, false);
    EXPECT_EQ("bitmap 40 64x1", take().back());
    (void)part.update(false, false);
    EXPECT_EQ((std::vector<std::string>{"bitmap 40 64x1"}), take());

    channelOff();
    ASSERT_EQ(0u, part.setParameterName("/Mixing/InputChannel:0/Fader:0/On:0", 2, true));
    EXPECT_EQ("bitmap 40 64x1", take().back());
    ASSERT_EQ(0u, tree.set("Mixing", "InputChannel/Fader/On", {0}, JVariant(static_cast<unsigned char>(1))) &
                      0x80000000u);
    tree.notify();
    // The change to 1 selects the second state, whose bitmap is 13x14, and the notification alone
    // draws it without an update.
    EXPECT_EQ((std::vector<std::string>{"bitmap 40 13x14"}), take());
    // States exist for 0 and 1 only. Asking for 2 still returns success but draws nothing, so the
    // return value does not tell whether a bitmap was sent.
    EXPECT_EQ(0u, part.drawBitmap(static_cast<unsigned char>(2)));
    EXPECT_TRUE(take().empty());
    (void)part.clearState();
    (void)part.update(false, false);
    // With no states left an update draws nothing, although the parameter is still bound.
    EXPECT_TRUE(take().empty());
}

TEST_F(PartsBench, TimersTakeIdsOfTheirOwnAndSkippedUpdatesLeaveThemAlone)
{
    Ticks ticks;
    Parts& part = make(48);
    Parts& second = make(49);
    (void)part.registTimerEventObserver(&ticks, 1000, 0x1234, true);
    (void)second.registTimerEventObserver(&ticks, 1000, 0x1234, true);
    EXPECT_EQ(0x70000u, part.timerId() & 0xFFFF0000u);
    // Both registrations pass the same 0x1234, yet the ids differ, so the two timers cannot be
    // taken for each other.
    EXPECT_EQ(part.timerId() + 1, second.timerId());
    (void)second.unregistTimerEventObserver();

    // Advancing the clock fires nothing by itself; the system's run() has to follow for a due
    // timer to call its observer.
    const auto elapse = [&](unsigned int ms) {
        clock.advance(ms);
        (void)tree.system.run();
    };
    (void)part.incInvalidTimerCount();
    (void)part.incInvalidTimerCount();
    (void)part.update(false, false);
    (void)part.update(false, false);
    elapse(1500);
    // Each count swallows one update, so two updates have started no timer and 1500 ms pass
    // without a callback. The third update starts it, and it fires at exactly 1000 ms.
    EXPECT_EQ(0, ticks.fired);
    (void)part.update(false, false);
    elapse(999);
    EXPECT_EQ(0, ticks.fired);
    elapse(1);
    EXPECT_EQ(1, ticks.fired);
    elapse(3000);
    EXPECT_EQ(1, ticks.fired);  // one shot

    // A value change starts it whatever the count.
    ASSERT_EQ(0u, part.setParameterName("/Mixing/InputChannel:0/Fader:0/Level:0", 1, false));
    (void)part.incInvalidTimerCount();
    ASSERT_EQ(0u, tree.set("Mixing", "InputChannel/Fader/Level", {0}, JVariant(static_cast<short>(-1000))) &
                      0x80000000u);
    tree.notify();
    elapse(1000);
    // One skipped update was still pending when the level changed, yet the timer ran and fired for
    // the second time.
    EXPECT_EQ(2, ticks.fired);
}

TEST_F(PartsBench, ADestroyedPartIsNoLongerToldOfANewElement)
{
    Parts& kept = make(1);
    parts.emplace_back(new Parts(nullptr));
    (void)parts.back()->setParentDisplay(display.get());
    // Destroying the part must also take it off the display's list; otherwise the registration
    // below would reach a dead object.
    parts.pop_back();
    (void)kept.drawText("kept", Parts::MODEL_TEXT);
    (void)take();
    // Binding the element again redraws the display's parts.
    ASSERT_EQ(0, HUISYSTEM::_registElements("PARTS", "CHName1", {element}));
    const std::vector<std::string> calls = take();
    EXPECT_FALSE(calls.empty());
    // The part has no parameter bound, so the redraw sends an empty text and not the "kept" that
    // was last drawn.
    EXPECT_EQ("text 1 ", calls.back());
}

}  // namespace

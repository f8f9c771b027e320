// The strip sections of the panel on the real boards and the real tree: the
// fader strips of a bank with their name displays and the stereo-link
// gesture, the master strip and the two effect-return strips.
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionChStrip.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionFX.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIViewSectionMaster.h"

#include "TavrinHUI/TavrinHUIChStripCollectionFactory.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinMMS/TavrinMMSLinkControl.h"
#include "UI/GUIWidget/HUIEventSenderCore.h"

#include "StripSectionsBench.h"
#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinHUIViewSectionChStrip;
using TAVRIN::TavrinHUIViewSectionFX;
using TAVRIN::TavrinHUIViewSectionMaster;

// What the name displays are told, with the display's number.
class DisplayCalls : public viewsectiontest::RecordingPanelOLED {
public:
    // Keeps the display number and the text and drops the region. std::to_string() turns the
    // unsigned char into digits, so display 2 is recorded as "2 text ...".
    unsigned int drawRegionText(unsigned char display, unsigned char, const char* text) override
    {
        calls.push_back(std::to_string(display) + " text " + text);
        return 0;
    }
    unsigned int showPopup(unsigned char display, unsigned char, bool show) override
    {
        calls.push_back(std::to_string(display) + (show ? " popup on" : " popup off"));
        return 0;
    }
    // Compares whole recorded lines and ignores order and repeats. Tests clear the calls before a
    // step so that an older line cannot match.
    bool told(const std::string& what) const
    {
        for (const std::string& call : calls) {
            if (call == what) {
                return true;
            }
        }
        return false;
    }
};

// One fixture for all strip sections. open() sets up boards and the strip collection, strips()
// adds a bank section, and the derived fixtures create the master and effect sections in the
// members kept here.
class StripSections : public stripsections::SectionBench {
protected:
    void TearDown() override
    {
        // The bank and master sections were given a raw pointer to the collection, so they are all
        // destroyed before it, and the tree they are parented to goes last.
        sections.clear();
        master.reset();
        fx.reset();
        collection.reset();
        SectionBench::TearDown();
    }
    // The model's boards and bank layouts, and the OLEDs recorded.
    void open(unsigned int type)
    {
        // The model comes first because the boards and the bank layouts made below depend on it.
        model(type);
        allBoards();
        (void)boards.front()->setOLEDLibrary(&oled);
        collection.reset(TAVRIN::TavrinHUIChStripCollectionFactory().create());
        ASSERT_NE(nullptr, collection);
        // Only the top bit of the result means failure; other bits may be set without failing the
        // test.
        ASSERT_EQ(0u, set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(0u)) & 0x80000000u);
    }
    // Can be called several times in one test. Each section is held by its own pointer, so a
    // reference returned earlier stays valid when the vector grows. EXPECT is used because ASSERT
    // cannot leave a function that returns a value.
    TavrinHUIViewSectionChStrip& strips(FaderBank::KindOfFaderBank kind)
    {
        sections.emplace_back(new TavrinHUIViewSectionChStrip(kind));
        TavrinHUIViewSectionChStrip& s = *sections.back();
        (void)s.setParent(&tree.system);
        (void)s.setChStripCollection(collection.get());
        EXPECT_EQ(0u, s.initialize());
        (void)s.show();
        EXPECT_EQ(0u, s.faderBankChanged(kind, false));
        tree.notify();
        return s;
    }
    void select(const TavrinChInfo& ch)
    {
        ASSERT_EQ(0u, set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(ch.toData())) & 0x80000000u);
    }

    DisplayCalls oled;
    std::unique_ptr<TAVRIN::TavrinChStripCollection> collection;
    std::vector<std::unique_ptr<TavrinHUIViewSectionChStrip>> sections;
    std::unique_ptr<TavrinHUIViewSectionMaster> master;
    std::unique_ptr<TavrinHUIViewSectionFX> fx;
};

TEST_F(StripSections, AZq6UsesItsThreeBoardsAndThreeNameDisplays)
{
    open(2);
    TavrinHUIViewSectionChStrip& s = strips(FaderBank::Input1);
    // Three boards of eight strips.
    EXPECT_EQ(24u, s.stripCount());
    EXPECT_TRUE(s.isInitializeView());
    EXPECT_EQ(TavrinChInfo(3, 0, false), s.channelOnStrip(0));
    EXPECT_EQ(TavrinChInfo(3, 23, false), s.channelOnStrip(23));
    // Strip 0 is the first strip of PNFD8_2: its SEL lights for input 0.
    select(TavrinChInfo(3, 0, false));
    // Colours are checked in two ways: a lit key must match in full, while a dark one is compared
    // without its top byte, which may hold any value.
    EXPECT_EQ(0xFFFFFFFFu, colour("PNFD8_2/Sel1"));
    EXPECT_EQ(0u, colour("PNFD8_1/Sel1") & 0xFFFFFFu);
    select(TavrinChInfo(3, 23, false));
    // Strip 23 is on the third board in use, 23 / 8 = 2 after PNFD8_2, at key 23 % 8 + 1 = 8.
    EXPECT_EQ(0xFFFFFFFFu, colour("PNFD8_4/Sel8"));
    EXPECT_EQ(0u, colour("PNFD8_2/Sel1") & 0xFFFFFFu);

    // The pop-ups sit on CHName2 to CHName4 (devices 2, 1 and 0) and the
    // fourth is on no display of this model.
    ASSERT_EQ(0u, set("Mixing", "StMix/Label/Name", {0}, JVariant("Drums", 32)) & 0x80000000u);
    oled.calls.clear();
    EXPECT_EQ(0u, s.setSendsOnFaderMode(true, 9));
    for (const char* device : {"2", "1", "0"}) {
        EXPECT_TRUE(oled.told(std::string(device) + " text SEND to Drums (AUX 9/10)")) << device;
        EXPECT_TRUE(oled.told(std::string(device) + " popup on")) << device;
    }
    EXPECT_FALSE(oled.told("3 popup on"));
    EXPECT_EQ(9u, s.strip(0).sendsTarget());
    EXPECT_EQ(9u, s.strip(23).sendsTarget());
    // Only the bank's strips take the target; the model has no strip 24.
    EXPECT_EQ(0u, s.strip(24).sendsTarget());
    // Bus 9 is StMix 0, so the section binds that channel's name. This binding is what makes the
    // message follow a new name below.
    EXPECT_EQ(std::string("/Mixing/StMix:0/Label:0/Name:0"),
              s.parameterName(TavrinHUIViewSectionChStrip::SLOT_TARGET_NAME).c_str());

    // The same again answers no change but draws again; a new name redraws.
    oled.calls.clear();
    // The top bit here means that nothing changed, not that the call failed.
    EXPECT_EQ(0x80000000u, s.setSendsOnFaderMode(true, 9));
    EXPECT_TRUE(oled.told("2 popup on"));
    oled.calls.clear();
    ASSERT_EQ(0u, set("Mixing", "StMix/Label/Name", {0}, JVariant("Keys", 32)) & 0x80000000u);
    EXPECT_TRUE(oled.told("1 text SEND to Keys (AUX 9/10)"));

    oled.calls.clear();
    EXPECT_EQ(0u, s.setSendsOnFaderMode(false, 0));
    EXPECT_TRUE(oled.told("2 popup off"));
    EXPECT_EQ(0u, s.strip(0).sendsTarget());
    // The name displays follow the selected brightness bank.
    const std::string bank0 = "/StaticSetup/Brightness:0/Bank:0/NameBrightness:0";
    const std::string bank1 = "/StaticSetup/Brightness:0/Bank:1/NameBrightness:0";
    EXPECT_EQ(bank0, s.nameDisplay(0).parameterName(0).c_str());
    // Choosing the other bank moves the address each name display is bound to; all three must
    // follow, not just the first.
    ASSERT_EQ(0u, set("StaticSetup", "Brightness/Select", {}, JVariant(static_cast<unsigned char>(1))) & 0x80000000u);
    for (unsigned int d = 0; d < 3; ++d) {
        EXPECT_EQ(bank1, s.nameDisplay(d).parameterName(0).c_str()) << d;
    }
    ASSERT_EQ(0u, set("StaticSetup", "Brightness/Select", {}, JVariant(static_cast<unsigned char>(0))) & 0x80000000u);
    EXPECT_EQ(bank0, s.nameDisplay(2).parameterName(0).c_str());

    // The mute-group masters reach the model's strips.
    EXPECT_EQ(0u, s.setMuteGroupMaster(5));
    // Mask 5 has bits 0 and 2 set and must arrive unchanged at the first and the last strip of the
    // model.
    EXPECT_EQ(5u, s.strip(0).muteMasterMask());
    EXPECT_EQ(5u, s.strip(23).muteMasterMask());
}

TEST_F(StripSections, AZq4StartsOnTheThirdBoard)
{
    open(3);
    TavrinHUIViewSectionChStrip& s = strips(FaderBank::Input1);
    // Two boards of eight, with strip 0 on PNFD8_3. Only name displays 1 and 0 belong to them, so
    // display 2 must stay without a pop-up.
    EXPECT_EQ(16u, s.stripCount());
    select(TavrinChInfo(3, 0, false));
    EXPECT_EQ(0xFFFFFFFFu, colour("PNFD8_3/Sel1"));
    EXPECT_EQ(0u, colour("PNFD8_2/Sel1") & 0xFFFFFFu);
    oled.calls.clear();
    EXPECT_EQ(0u, s.setSendsOnFaderMode(true, 1));
    EXPECT_TRUE(oled.told("1 popup on"));
    EXPECT_TRUE(oled.told("0 popup on"));
    EXPECT_FALSE(oled.told("2 popup on"));
}

TEST_F(StripSections, SendsTargetsAndTheirLabels)
{
    // The stereo and FX buses step their ids by two: bus 14 gives (14 - 9) * 2 = 10 and bus 16
    // gives (16 - 15) * 2 = 2. Bus 0 and bus 17 give the empty channel and an empty label.
    const struct {
        unsigned int bus;
        TavrinChInfo target;
        const char* label;
    } cases[] = {{1, TavrinChInfo(9, 0, false), "AUX 1"},    {8, TavrinChInfo(9, 7, false), "AUX 8"},
                 {9, TavrinChInfo(10, 0, false), "AUX 9/10"}, {14, TavrinChInfo(10, 10, false), "AUX 19/20"},
                 {15, TavrinChInfo(6, 0, false), "FX 1"},     {16, TavrinChInfo(6, 2, false), "FX 2"},
                 {17, TavrinChInfo(0, -1, false), ""},        {0, TavrinChInfo(0, -1, false), ""}};
    for (const auto& c : cases) {
        // Starts with a text no case expects, so a call that leaves the label untouched for buses
        // 0 and 17 fails instead of passing as empty.
        std::string label = "unset";
        EXPECT_EQ(c.target, TavrinHUIViewSectionChStrip::sendsTargetChannel(c.bus, &label)) << c.bus;
        EXPECT_EQ(c.label, label) << c.bus;
    }
}

TEST_F(StripSections, ABusPastTheLastCountsAsOffAndNoTargetBindsNoName)
{
    open(1);
    TavrinHUIViewSectionChStrip& s = strips(FaderBank::Input1);
    ASSERT_EQ(0u, set("Mixing", "FxRtnChannel/Label/Name", {2}, JVariant("Verb", 32)) & 0x80000000u);
    oled.calls.clear();
    // Bus 16 stands for effect-return channel 2, whose name was set to "Verb" above, and the
    // message joins that name with the label "FX 2".
    EXPECT_EQ(0u, s.setSendsOnFaderMode(true, 16));
    EXPECT_TRUE(oled.told("3 text SEND to Verb (FX 2)"));
    EXPECT_EQ(16u, s.strip(5).sendsTarget());

    // Bus 17 would be a fifth FX return: off for the strips.
    oled.calls.clear();
    // The mode is asked for with true, yet the section ends up as if it were off: no bus, no strip
    // target, and the pop-up of bus 16 is taken down.
    EXPECT_EQ(0u, s.setSendsOnFaderMode(true, 17));
    EXPECT_FALSE(s.sendsActive());
    EXPECT_EQ(0u, s.sendsBus());
    EXPECT_EQ(0u, s.strip(5).sendsTarget());
    EXPECT_TRUE(oled.told("3 popup off"));
    EXPECT_FALSE(oled.told("3 popup on"));

    // Mode on without a target: a message without a name, no address.
    TavrinHUIViewSectionChStrip& other = strips(FaderBank::Input2);
    // A fresh section, so an empty address shows that nothing was bound, not that an earlier name
    // was released.
    EXPECT_EQ(0u, other.setSendsOnFaderMode(true, 0));
    EXPECT_TRUE(other.parameterName(TavrinHUIViewSectionChStrip::SLOT_TARGET_NAME).isEmpty());
}

TEST_F(StripSections, TheOutputBankShowsTheModeMessage)
{
    open(1);
    TavrinHUIViewSectionChStrip& s = strips(FaderBank::Output);
    oled.calls.clear();
    EXPECT_EQ(0u, s.setSendsOnFaderMode(true, 3));
    // The output bank shows a fixed text and not the name of bus 3, unlike the input banks.
    EXPECT_TRUE(oled.told("3 text SENDS ON FADER MODE"));
    // A hidden section draws nothing.
    (void)s.hide();
    // Cleared after hide(), so that only calls made by the mode change count. The section still
    // accepts the new target and answers 0.
    oled.calls.clear();
    EXPECT_EQ(0u, s.setSendsOnFaderMode(true, 4));
    EXPECT_TRUE(oled.calls.empty());
}

TEST(StripSectionLinks, OnlyNeighboursOfOneKindPairAndBusesFromAnEvenId)
{
    EXPECT_TRUE(TavrinHUIViewSectionChStrip::stereoLinkCapable(3));
    EXPECT_TRUE(TavrinHUIViewSectionChStrip::stereoLinkCapable(4));
    EXPECT_TRUE(TavrinHUIViewSectionChStrip::stereoLinkCapable(9));
    EXPECT_TRUE(TavrinHUIViewSectionChStrip::stereoLinkCapable(14));
    // The stereo buses of category 10 and the effect returns of category 6 are among the kinds
    // that cannot be linked, and an invalid category of -1 is refused too.
    for (int category : {0, 5, 6, 7, 10, 11, 13, -1}) {
        EXPECT_FALSE(TavrinHUIViewSectionChStrip::stereoLinkCapable(category)) << category;
    }
    // For the bus categories 9 and 14 the lower id must be even: 1 with 2 is refused, and 3 with 2
    // is accepted in either order. Inputs may pair from an odd id, so 1 with 2 is fine, but 1 with
    // 3 are not neighbours and two categories never mix.
    const struct {
        TavrinChInfo a, b;
        bool capable;
    } cases[] = {
        {TavrinChInfo(9, 1, false), TavrinChInfo(9, 2, false), false},
        {TavrinChInfo(9, 0, false), TavrinChInfo(9, 1, false), true},
        {TavrinChInfo(9, 3, false), TavrinChInfo(9, 2, false), true},
        {TavrinChInfo(14, 1, false), TavrinChInfo(14, 2, false), false},
        {TavrinChInfo(3, 1, false), TavrinChInfo(3, 2, false), true},
        {TavrinChInfo(3, 1, false), TavrinChInfo(3, 3, false), false},
        {TavrinChInfo(3, 1, false), TavrinChInfo(4, 2, false), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.capable, TavrinHUIViewSectionChStrip::stereoLinkCapable(c.a, c.b))
            << c.a.getCategory() << ":" << c.a.getId() << "+" << c.b.getId();
    }
}

TEST_F(StripSections, HoldingOneSelFor180msAndPressingItsNeighbourLinksThemAfter300ms)
{
    open(1);
    TavrinHUIViewSectionChStrip& s = strips(FaderBank::Input1);
    // The link control asks the user's rights.
    ASSERT_EQ(0u, TAVRIN::initializeUserLevel());
    // The destructor gives the user level back even when an assertion leaves the test early. It is
    // declared before the link control, so it runs after that one is destroyed.
    struct Rights {
        ~Rights() { (void)TAVRIN::finalizeUserLevel(); }
    } rights;
    // A link control apart from the section, used to read from outside whether the gesture changed
    // the link.
    TAVRIN::TavrinMMSLinkControl links;
    MMSFUNC::FieldCollectionForZQ fields;
    ASSERT_EQ(0u, links.initialize(fields));
    const TavrinChInfo in2(3, 2, false), in3(3, 3, false);
    ASSERT_FALSE(links.isStereoLink(in2));

    // Released before 180 ms: no gesture.
    press("PNFD8_1/Sel3", true);
    // The states follow the gesture: 1 while the first key is held, 2 once it has been held for
    // 180 ms, 3 when the partner is pressed as well, and 0 when the gesture is over.
    EXPECT_EQ(1u, s.linkState());
    elapse(100);
    press("PNFD8_1/Sel3", false);
    EXPECT_EQ(0u, s.linkState());
    press("PNFD8_1/Sel4", true);
    // Held well past 180 ms but without a partner key, so nothing gets linked.
    elapse(400);
    press("PNFD8_1/Sel4", false);
    EXPECT_FALSE(links.isStereoLink(in2));

    // Held for 180 ms, the partner pressed and nothing for 300 ms: linked.
    press("PNFD8_1/Sel3", true);
    elapse(180);
    EXPECT_EQ(2u, s.linkState());
    press("PNFD8_1/Sel4", true);
    EXPECT_EQ(3u, s.linkState());
    // Stops 1 ms short of the 300 ms to pin the moment: not linked at 299, linked at 300 with both
    // keys still down.
    elapse(299);
    EXPECT_FALSE(links.isStereoLink(in2));
    elapse(1);
    EXPECT_EQ(0u, s.linkState());
    EXPECT_TRUE(links.isStereoLink(in2));
    // Starts as an invalid channel, so the comparison below fails if the call does not fill it in.
    TavrinChInfo partner(-1, -1, false);
    ASSERT_EQ(0u, links.getStereoLinkPair(in2, partner));
    EXPECT_EQ(in3, partner);
    press("PNFD8_1/Sel4", false);
    press("PNFD8_1/Sel3", false);

    // The tree's link plug-in is not running here: the partner's half of
    // the relation is written as it would write it.
    const auto partnerHalf = [&]() {
        // Reads the half of input 2. The value 128 marks it as the first of a pair, so input 3
        // gets 1 as the second; any other value means no pair, and input 3 gets 0.
        const unsigned int first = tree.get("Mixing", "InputChannel/Signal/Relation", {2}).toUInt32();
        ASSERT_EQ(0u, set("Mixing", "InputChannel/Signal/Relation", {3},
                          JVariant(static_cast<unsigned short>(first == 128 ? 1 : 0))) & 0x80000000u);
    };
    partnerHalf();
    ASSERT_TRUE(links.isStereoLink(in3));

    // A release within the 300 ms cancels the gesture.
    press("PNFD8_1/Sel3", true);
    // 200 ms is past the 180 ms, so the gesture is armed; the partner is then let go after 100 of
    // the 300 ms.
    elapse(200);
    press("PNFD8_1/Sel4", true);
    elapse(100);
    press("PNFD8_1/Sel4", false);
    EXPECT_EQ(0u, s.linkState());
    // Waits out the full 300 ms after the cancel. If the timer were still running, the gesture
    // would break the pair that has just been made.
    elapse(300);
    press("PNFD8_1/Sel3", false);
    EXPECT_TRUE(links.isStereoLink(in2));
    // The same gesture on the pair breaks it.
    press("PNFD8_1/Sel3", true);
    elapse(180);
    press("PNFD8_1/Sel4", true);
    elapse(300);
    press("PNFD8_1/Sel4", false);
    press("PNFD8_1/Sel3", false);
    EXPECT_FALSE(links.isStereoLink(in2));
    // The link of input 2 is gone, so this writes 0 to input 3, and both halves are single again
    // for the next steps.
    partnerHalf();

    // A channel linked elsewhere leaves its partner for the new one.
    const auto gesture = [&](const char* firstKey, const char* secondKey) {
        // Uses exactly the two limits, 180 ms and 300 ms, and lets go of the partner before the
        // first key.
        press(firstKey, true);
        elapse(180);
        press(secondKey, true);
        elapse(300);
        press(secondKey, false);
        press(firstKey, false);
    };
    gesture("PNFD8_1/Sel3", "PNFD8_1/Sel4");
    partnerHalf();
    ASSERT_TRUE(links.isStereoLink(in3));
    // Sel4 and Sel5 are inputs 3 and 4. Input 3 was paired with input 2, so that pair is dissolved
    // and input 3 gets input 4 as its new partner.
    gesture("PNFD8_1/Sel4", "PNFD8_1/Sel5");
    EXPECT_FALSE(links.isStereoLink(in2));
    ASSERT_EQ(0u, links.getStereoLinkPair(in3, partner));
    EXPECT_EQ(TavrinChInfo(3, 4, false), partner);

    // Mix buses 1 and 2 are no pair: the partner press ends the gesture.
    TavrinHUIViewSectionChStrip& outputs = strips(FaderBank::Output);
    (void)s.hide();
    // Strip 9 is key 9 % 8 + 1 = 2 on board 9 / 8 + 1 = 2, hence PNFD8_2/Sel2. The input section
    // is hidden beforehand, as both sections use the same boards.
    ASSERT_EQ(TavrinChInfo(9, 1, false), outputs.channelOnStrip(9));
    press("PNFD8_2/Sel2", true);
    elapse(180);
    EXPECT_EQ(2u, outputs.linkState());
    press("PNFD8_2/Sel3", true);
    EXPECT_EQ(0u, outputs.linkState());
    // Waits longer than the 300 ms to show that no link is made late, after the gesture has ended.
    elapse(400);
    EXPECT_FALSE(links.isStereoLink(TavrinChInfo(9, 1, false)));
    press("PNFD8_2/Sel3", false);
    press("PNFD8_2/Sel2", false);
}

TEST_F(StripSections, ASelPressSelectsWithTheStripCode)
{
    open(1);
    TavrinHUIViewSectionChStrip& s = strips(FaderBank::Output);
    // ZQ8 Output strip 9 is mix 1; its code counts from the bank's first bus.
    tap("PNFD8_2/Sel2");
    unsigned char tag = 0;
    EXPECT_EQ(TavrinChInfo(9, 1, false).toData(), selected(&tag));
    // Counting from the strip number would give 97 + 9 = 106 instead.
    EXPECT_EQ(97 + 1, tag);
    (void)s;
}

TEST_F(StripSections, ASelectionLocks150msAndEachBankKindHasItsOwnTimers)
{
    open(1);
    TavrinHUIViewSectionChStrip& first = strips(FaderBank::Input1);
    TavrinHUIViewSectionChStrip& second = strips(FaderBank::Input2);
    // With a shared id, starting a timer in one section could replace the one of the other, so
    // each of the three timers needs its own id in each bank kind.
    EXPECT_NE(first.selectionLockTimerId(), second.selectionLockTimerId());
    EXPECT_NE(first.linkTimerId(), second.linkTimerId());
    EXPECT_NE(first.meterTimerId(), second.meterTimerId());

    const TavrinChInfo a(3, 4, false), b(3, 5, false), c(4, 1, false);
    EXPECT_EQ(0u, first.selChMemoryChange(&a, 4));
    unsigned char tag = 0;
    EXPECT_EQ(a.toData(), selected(&tag));
    EXPECT_EQ(97 + 4, tag);
    // The other section's lock must not take over the first one's timer.
    EXPECT_EQ(0u, second.selChMemoryChange(&c, 1));
    EXPECT_EQ(c.toData(), selected());
    elapse(100);
    // At 100 ms the first section's lock still runs, so the request for b is dropped. It answers 0
    // all the same, and the selection stays at c.
    EXPECT_EQ(0u, first.selChMemoryChange(&b, 5));
    EXPECT_EQ(c.toData(), selected());
    // The same channel again holds the lock 150 ms longer.
    EXPECT_EQ(0u, first.selChMemoryChange(&a, 4));
    // Now at 200 ms. The second section's lock ended at 150 ms, while the first one was renewed at
    // 100 ms and holds until 250 ms.
    elapse(100);
    EXPECT_TRUE(first.selectionLocked());
    EXPECT_FALSE(second.selectionLocked());
    elapse(50);
    EXPECT_FALSE(first.selectionLocked());
    EXPECT_EQ(0u, first.selChMemoryChange(&b, 5));
    EXPECT_EQ(b.toData(), selected());
    // No channel, or none on it: nothing.
    elapse(200);
    // The last selection locked the section, so its 150 ms had to pass first. Otherwise the final
    // check could not tell an old lock from one started by these empty requests.
    const TavrinChInfo none(0, 0, false), invalid(-1, -1, false);
    EXPECT_EQ(0u, first.selChMemoryChange(&none, 1));
    EXPECT_EQ(0u, first.selChMemoryChange(&invalid, 1));
    EXPECT_EQ(0u, first.selChMemoryChange(nullptr, 1));
    EXPECT_FALSE(first.selectionLocked());
}

TEST_F(StripSections, GroupBankRollsOutTheSelectedDca)
{
    open(1);
    TavrinHUIViewSectionChStrip& s = strips(FaderBank::Group);
    select(TavrinChInfo(7, 2, false));
    EXPECT_EQ(TavrinChInfo(7, 2, false), s.selectedDca());
    // Not reassigned until the next bank change.
    EXPECT_EQ(0u, s.faderBankChanged(FaderBank::Group, true));
    EXPECT_EQ(TavrinChInfo(7, 2, false), s.channelOnStrip(26));
}

// Adds the master section to the strip bench. The bank change in openMaster() is needed because
// the channel the strip shows depends on the current bank.
class MasterStrip : public StripSections {
protected:
    void openMaster(unsigned int type)
    {
        open(type);
        master.reset(new TavrinHUIViewSectionMaster());
        (void)master->setParent(&tree.system);
        (void)master->setChStripCollection(collection.get());
        ASSERT_EQ(0u, master->initialize());
        ASSERT_EQ(0u, master->faderBankChanged(FaderBank::Input1, true));
        tree.notify();
    }
};

TEST_F(MasterStrip, TheBankLastChannelOrTheSendsTarget)
{
    openMaster(2);
    EXPECT_EQ(TavrinChInfo(13, 0, false), master->strip().chInfo());
    // Each row goes on from the one before, so the last two also show that a target is given up
    // again. Target 17 comes with the mode on and still brings back channel 13:0 with a dark,
    // steady label.
    const struct {
        unsigned int target;
        TavrinChInfo shown;
        unsigned int label;
        unsigned int blink;  // 2 blinking, 0 steady
    } cases[] = {{9, TavrinChInfo(10, 0, false), 0xFF0F7FFFu, 2},  {14, TavrinChInfo(10, 10, false), 0xFF0F7FFFu, 2},
                 {3, TavrinChInfo(9, 2, false), 0xFF0F7FFFu, 2},   {0, TavrinChInfo(13, 0, false), 0u, 0},
                 {17, TavrinChInfo(13, 0, false), 0u, 0}};
    EXPECT_EQ(0u, blink("PNCOM/MasterLabel"));
    for (const auto& c : cases) {
        EXPECT_EQ(0u, master->setSendsOnFaderMode(c.target != 0, c.target));
        EXPECT_EQ(c.shown, master->strip().chInfo()) << c.target;
        // The colour is checked twice, once as the section's LED object holds it and once as it
        // arrived at the board.
        EXPECT_EQ(c.label, static_cast<unsigned int>(master->labelLed().color())) << c.target;
        EXPECT_EQ(c.label, colour("PNCOM/MasterLabel")) << c.target;
        EXPECT_EQ(c.blink, blink("PNCOM/MasterLabel")) << c.target;
    }
    // The last row asked for the mode with bus 17, so these show that the section itself, and not
    // only its label, counts that as off.
    EXPECT_FALSE(master->sendsOn());
    EXPECT_EQ(0u, master->sendsTarget());
    EXPECT_EQ(0u, master->strip().sendsTarget());

    // FX targets blank the strip: fader parked, SEL and CUE dark, ON lit.
    for (unsigned int target : {15u, 16u}) {
        EXPECT_EQ(0u, master->setSendsOnFaderMode(true, target));
        EXPECT_EQ(823u, master->strip().fader().position()) << target;
        EXPECT_EQ(0u, colour("PNCOM/SelMaster")) << target;
        EXPECT_EQ(0u, colour("PNCOM/CueMaster")) << target;
        EXPECT_EQ(0xFFFFFFFFu, colour("PNCOM/OnMaster")) << target;
        EXPECT_EQ(0xFF0F7FFFu, colour("PNCOM/MasterLabel")) << target;
        EXPECT_EQ(2u, blink("PNCOM/MasterLabel")) << target;
    }
    // Leaving the mode from a blanked strip must restore the bank's own channel and put out the
    // label.
    EXPECT_EQ(0u, master->setSendsOnFaderMode(false, 0));
    EXPECT_EQ(TavrinChInfo(13, 0, false), master->strip().chInfo());
    EXPECT_EQ(0u, colour("PNCOM/MasterLabel"));
    EXPECT_EQ(0u, blink("PNCOM/MasterLabel"));

    // A bank the collection does not know empties the strip.
    EXPECT_EQ(0u, master->faderBankChanged(FaderBank::KindOfFaderBank5, true));
    EXPECT_EQ(TavrinChInfo(0, -1, false), master->strip().chInfo());
}

TEST_F(MasterStrip, SelWritesOnThePressOnly)
{
    openMaster(1);
    press("PNCOM/SelMaster", true);
    unsigned char tag = 0;
    EXPECT_EQ(TavrinChInfo(13, 0, false).toData(), selected(&tag));
    EXPECT_EQ(149, tag);
    // Another channel is selected between press and release, so a write on the release would be
    // seen.
    select(TavrinChInfo(3, 1, false));
    press("PNCOM/SelMaster", false);
    EXPECT_EQ(TavrinChInfo(3, 1, false).toData(), selected());
    // Category 0 means no channel. Both ways of selecting answer 0 for it and leave the selection
    // as it is.
    const TavrinChInfo none(0, 3, false);
    EXPECT_EQ(0u, master->selChMemoryChange(&none, 0));
    EXPECT_EQ(0u, master->selSWStateChanged(none, 0, true));
    EXPECT_EQ(TavrinChInfo(3, 1, false).toData(), selected());
    const TavrinChInfo mix(9, 2, false);
    // The request writes the channel it is given, not the one shown on the master strip, which is
    // 13:0 here.
    EXPECT_EQ(0u, master->selChMemoryChange(&mix, 0));
    EXPECT_EQ(mix.toData(), selected());
}

class EffectStrips : public StripSections {
protected:
    // The effect section is set up without a strip collection or a bank change, unlike the bank
    // and master sections: its two strips stay on fixed channels.
    void openFx()
    {
        open(1);
        fx.reset(new TavrinHUIViewSectionFX());
        (void)fx->setParent(&tree.system);
        ASSERT_EQ(0u, fx->initialize());
        tree.notify();
    }
    const TavrinChInfo fx1{6, 0, false};
    const TavrinChInfo fx2{6, 2, false};
};

TEST_F(EffectStrips, ABurstSelectsTheFirstChannelOnly)
{
    openFx();
    EXPECT_EQ(fx1, fx->strip(0).chInfo());
    EXPECT_EQ(fx2, fx->strip(1).chInfo());
    EXPECT_EQ(0u, fx->setSendsOnFaderMode(true, 16));
    EXPECT_EQ(16u, fx->strip(1).sendsTarget());
    // 16 is the last target taken; 17 is one too many and clears the targets of the strips.
    EXPECT_EQ(0u, fx->setSendsOnFaderMode(true, 17));
    EXPECT_EQ(0u, fx->strip(0).sendsTarget());
    EXPECT_EQ(0u, fx->setMuteGroupMaster(2));
    EXPECT_EQ(2u, fx->strip(1).muteMasterMask());
    // A strip's SEL report selects on press and release alike, with its code.
    EXPECT_EQ(0u, fx->selSWStateChanged(fx2, 1, true));
    unsigned char code = 0;
    EXPECT_EQ(fx2.toData(), selected(&code));
    EXPECT_EQ(148, code);
    // Selects something else first, so that the write on the release can be told from the one on
    // the press.
    select(TavrinChInfo(3, 0, false));
    EXPECT_EQ(0u, fx->selSWStateChanged(fx1, 0, false));
    EXPECT_EQ(fx1.toData(), selected(&code));
    EXPECT_EQ(147, code);
    // There are only strips 0 and 1. Number 2 is answered with 0 but writes nothing, although the
    // channel is valid.
    EXPECT_EQ(0u, fx->selSWStateChanged(fx2, 2, true));
    EXPECT_EQ(fx1.toData(), selected());
    ASSERT_EQ(0u, set("ConsoleSetup", "Common/SelectedCH", {}, JVariant(0u)) & 0x80000000u);
    // Written at once, although SEL reports came just before: those start no hold-off of their
    // own.
    EXPECT_EQ(0u, fx->selChMemoryChange(&fx1, 0));
    elapse(100);
    // At 100 ms the hold-off still runs and the other channel is dropped. The drop does not
    // prolong it, since it ends 150 ms after the first request.
    EXPECT_EQ(0u, fx->selChMemoryChange(&fx2, 1));
    unsigned char tag = 0;
    EXPECT_EQ(fx1.toData(), selected(&tag));
    EXPECT_EQ(147, tag);
    elapse(50);
    EXPECT_FALSE(fx->holdOff());
    EXPECT_EQ(0u, fx->selChMemoryChange(&fx2, 1));
    EXPECT_EQ(fx2.toData(), selected(&tag));
    EXPECT_EQ(148, tag);
}

TEST_F(EffectStrips, RepeatsKeepTheHoldOff250msAfterTheLast)
{
    openFx();
    EXPECT_EQ(0u, fx->selChMemoryChange(&fx1, 0));
    // Each request 100 ms later restarts the hold-off and is not written;
    // the 40 ms meter refresh runs meanwhile and ends nothing.
    for (int i = 0; i < 4; ++i) {
        // Puts another channel in place before each repeat, so that a request written by mistake
        // would show.
        select(TavrinChInfo(3, 0, false));
        elapse(100);
        EXPECT_TRUE(fx->holdOff()) << i;
        EXPECT_EQ(0u, fx->selChMemoryChange(&fx1, 0));
        EXPECT_EQ(TavrinChInfo(3, 0, false).toData(), selected()) << i;
    }
    // Checks the limit to the millisecond: still held at 249 ms after the last repeat, over at 250
    // ms.
    elapse(249);
    EXPECT_TRUE(fx->holdOff());
    elapse(1);
    EXPECT_FALSE(fx->holdOff());
    // 200 ms apart, each request is written.
    for (int i = 0; i < 3; ++i) {
        select(TavrinChInfo(3, 0, false));
        EXPECT_EQ(0u, fx->selChMemoryChange(&fx1, 0));
        EXPECT_EQ(fx1.toData(), selected()) << i;
        // Longer than the 150 ms a first request holds, so the next one starts anew and never
        // counts as a repeat with its 250 ms.
        elapse(200);
    }
}

TEST_F(EffectStrips, EditKeysGoToTheGuiOnly)
{
    (void)viewsectiontest::coreApp();
    stripsections::RecordingGui gui;
    // The event sender is a single instance, so it is emptied before use and again at the end,
    // where it would otherwise keep a pointer to the local GUI object.
    UIWidgets::HUIEventSenderCore::getInstance().reset();
    ASSERT_EQ(0u, UIWidgets::HUIEventSenderCore::getInstance().initialize(&gui, 30));
    openFx();
    tap("PNCOM/FX2Edit");
    tap("PNCOM/FX1Edit");
    // The key events are posted to the GUI's queue. No event loop runs here, so they are delivered
    // by hand before the list is compared.
    QCoreApplication::sendPostedEvents(&gui);
    // The last number is the effect, 1 for FX2 and 0 for FX1, and the order follows the taps.
    EXPECT_EQ((std::vector<std::string>{"press 0.0.2.1", "release 0.0.2.1", "press 0.0.2.0", "release 0.0.2.0"}),
              gui.events);
    // The keys leave the selection, the edit state in the tree and their own light alone; the
    // light follows only the state written below.
    EXPECT_EQ(0u, selected());
    EXPECT_EQ(0u, tree.get("ConsoleStatus", "PanelLEDState/Edit", {0, 1}).toUInt32());
    EXPECT_EQ(0u, colour("PNCOM/FX2Edit"));
    // The GUI's state lights the key.
    ASSERT_EQ(0u, set("ConsoleStatus", "PanelLEDState/Edit", {0, 1}, JVariant(static_cast<unsigned char>(1))) &
                      0x80000000u);
    EXPECT_EQ(0xFFFFFFFFu, colour("PNCOM/FX2Edit"));
    EXPECT_EQ(0u, colour("PNCOM/FX1Edit"));
    UIWidgets::HUIEventSenderCore::getInstance().reset();
}

TEST_F(EffectStrips, WithoutACollectionTheRequestIsLoggedAndTheHoldOffRuns)
{
    open(1);
    // Under an object of the panel that binds nothing.
    HUISYSTEM::HUIObject bare(&tree.system);
    (void)bare.setCollections(nullptr, nullptr);
    // Declared after its parent, so it is destroyed before it. It is not initialized:
    // selChMemoryChange() is called on the bare section.
    TavrinHUIViewSectionFX lone;
    (void)lone.setParent(&bare);
    const std::string out = zqtest::captureLog([&] { EXPECT_EQ(0u, lone.selChMemoryChange(&fx1, 0)); });
    EXPECT_NE(std::string::npos,
              out.find("[E] TavrinHUIViewSectionFX::selChMemoryChange() - no valid model collection data !!!\n"));
    // The hold-off starts even though the request could not be written.
    EXPECT_TRUE(lone.holdOff());
    EXPECT_EQ(0u, selected());
}

}  // namespace

namespace {

// Counts the segments whose colour is not black. The top byte is left out, so a segment with only
// that byte set counts as dark.
unsigned int sectionLitSegments(TAVRIN::TavrinHUIChStrip& strip)
{
    unsigned int lit = 0;
    for (const Expression::ColorFormat& c : strip.meterIndicator().pattern()) {
        lit += (static_cast<unsigned int>(c) & 0xFFFFFFu) != 0 ? 1u : 0u;
    }
    return lit;
}

TEST_F(EffectStrips, EverySectionRefreshesItsStripMetersEvery40ms)
{
    openFx();
    master.reset(new TavrinHUIViewSectionMaster());
    (void)master->setParent(&tree.system);
    (void)master->setChStripCollection(collection.get());
    ASSERT_EQ(0u, master->initialize());
    ASSERT_EQ(0u, master->faderBankChanged(FaderBank::Input1, true));
    TavrinHUIViewSectionChStrip& bank = strips(FaderBank::Input1);
    ASSERT_EQ(0u, set("Setup", "Meter/Input/Point", {}, JVariant(static_cast<unsigned char>(0))) & 0x80000000u);
    ASSERT_EQ(0u, set("Setup", "Meter/Output/Point", {}, JVariant(static_cast<unsigned char>(0))) & 0x80000000u);
    elapse(40);
    // One strip from each kind of section, since each section has to run its own meter refresh.
    TAVRIN::TavrinHUIChStrip* const shown[] = {&bank.strip(3), &fx->strip(1), &master->strip()};
    viewsectiontest::MeterPoolValues pool;
    for (TAVRIN::TavrinHUIChStrip* strip : shown) {
        // A strip without a meter source would have nowhere to put the level, so the test stops
        // here.
        ASSERT_NE(static_cast<unsigned int>(TAVRIN::TavrinMeterPool::kNoCategory), strip->meter1().category);
        pool.set(strip->meter1().category, strip->meter1().index, 123);
        // A stereo strip has a second source, which gets the same level so that both sides call
        // for the same segments.
        if (strip->stereoMeter()) {
            pool.set(strip->meter2().category, strip->meter2().index, 123);
        }
        // Writing to the pool draws nothing; the segments appear only with the refresh 40 ms
        // later.
        EXPECT_EQ(0u, sectionLitSegments(*strip));
    }
    elapse(40);
    for (TAVRIN::TavrinHUIChStrip* strip : shown) {
        EXPECT_EQ(3u, sectionLitSegments(*strip)) << strip->chInfo().getCategory();
    }
    // A hidden bank section leaves the shared meters to the one shown.
    (void)bank.hide();
    // A lower level, which would light fewer segments if the hidden section still refreshed. 80 ms
    // covers two periods, and the old three segments must remain.
    pool.set(bank.strip(3).meter1().category, bank.strip(3).meter1().index, 90);
    elapse(80);
    EXPECT_EQ(3u, sectionLitSegments(bank.strip(3)));
}

}  // namespace

namespace {

// Every element a section binds is on its board: a name missing from a
// board's table would leave a part of the panel silently dead.
TEST_F(StripSections, EveryElementTheSectionsBindIsOnItsBoard)
{
    open(1);
    // The PLCOM board is added to those of model 1, so that names of both panel types can be
    // looked up in one test.
    board(TAVRIN::HUI_PLCOM);
    std::vector<std::string> names;
    // Four boards with eight strips of six parts each give 192 names, from "PNFD8_1/Sel1" to
    // "PNFD8_4/Fader8".
    for (unsigned int b = 1; b <= 4; ++b) {
        for (unsigned int k = 1; k <= 8; ++k) {
            for (const char* part : {"Sel", "Cue", "Meter", "On", "CHColor", "Fader"}) {
                names.push_back("PNFD8_" + std::to_string(b) + "/" + part + std::to_string(k));
            }
        }
    }
    for (const char* name : {"CHName1", "CHName2", "CHName3", "CHName4", "SelMaster", "CueMaster", "MeterMaster",
                             "OnMaster", "MasterCHColor", "FaderMaster", "MasterLabel", "FX1Edit", "FX1Cue", "FX1On",
                             "MeterFX1", "LevelFXKnob1", "LevelFX1", "FX2Edit", "FX2Cue", "FX2On", "MeterFX2",
                             "LevelFXKnob2", "LevelFX2", "Input1", "Input2"}) {
        names.push_back(std::string("PNCOM/") + name);
    }
    for (const char* board : {"PNCOM/", "PLCOM/"}) {
        for (const char* name : {"MuteInput", "MuteFX", "Home", "Menu", "Library", "Shift", "Razuv&Azod", "UDefKnobA",
                                 "UDefKnobB", "UDefKnobC", "UDefKnobD", "MainLCD", "Output"}) {
            names.push_back(std::string(board) + name);
        }
    }
    // PLCOM has one Input key where PNCOM has Input1 and Input2, so its bank keys are listed apart
    // from the shared names.
    for (const char* name : {"PLCOM/Input", "PLCOM/Group", "PLCOM/Custom"}) {
        names.push_back(name);
    }
    for (const std::string& name : names) {
        // EXPECT lets the loop go on after a missing name, so that one run reports them all.
        EXPECT_FALSE(elements(name).empty()) << name;
    }
}

}  // namespace

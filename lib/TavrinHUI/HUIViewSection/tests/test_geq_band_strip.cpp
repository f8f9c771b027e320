// A GEQ band strip on the real console tree: its fader and ON key bound to
// a band's gain on the board's elements, the bus's band budget and the
// fader lock, placeholder bands.
#include "TavrinHUI/HUIViewSection/TavrinHUIGEQBand.h"

#include "TavrinHUI/HUIViewSection/TavrinHUIChNameGEQDisplay.h"
#include "TavrinHUI/HUIViewSection/TavrinHUIChStrip.h"
#include "UI/HUISystem/hui_InputElements.h"
#include "UI/PLIO/AppFader.h"
#include "UI/PLIO/tests/AppExchange.h"

#include "PanelTreeSupport.h"
#include "zqtest/SteppedClock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using TAVRIN::GEQBandChannel;
using TAVRIN::TavrinGEQBandInfo;
using TAVRIN::TavrinHUIGEQBand;

// Records what the strip reports. The band pointers are stored as they come, so a test can check
// that the very object it bound was reported and not just an equal one.
class BandNotes : public TAVRIN::ITavrinHUIGEQBandEventListener {
public:
    unsigned int notifyNominalFunction(const TavrinGEQBandInfo* band) override
    {
        nominal.push_back(band);
        return 0;
    }
    unsigned int geinChanged() override
    {
        ++gainChanges;
        return 0;
    }
    std::vector<const TavrinGEQBandInfo*> nominal;
    unsigned int gainChanges = 0;
};

// Puts one strip at sheet 3, index 2, on the key, light and fader elements registered for that
// position, with every band of the bus flat. Hardware input is played in through press() and
// faderReport(), and the results are read back from the tree and the lights.
class BandBench : public testing::Test {
protected:
    void SetUp() override
    {
        tree.open();
        if (HasFatalFailure()) {
            return;
        }
        for (const char* kind : {"Sel", "Cue", "On"}) {
            // The first letter picks the index shared by key and light: Sel is 0, Cue is 1 and On
            // is 2. The names end in 2 to match the strip's index in the sheet.
            ASSERT_EQ(0, HUISYSTEM::_registElements("PNFD8_3", (std::string(kind) + "2").c_str(),
                                                    {&keys[kind[0] == 'S' ? 0 : kind[0] == 'C' ? 1 : 2],
                                                     &leds[kind[0] == 'S' ? 0 : kind[0] == 'C' ? 1 : 2]}));
        }
        ASSERT_EQ(0, HUISYSTEM::_registElements("PNFD8_3", "Fader2", {faders.getElement(0)}));
        ASSERT_EQ(0, HUISYSTEM::_registElements("PNFD8_3", "CHColor2", {&colorLed}));
        // The lock tests depend on how many bands of the bus are in use, so all 31 start at zero
        // gain.
        for (unsigned int b = 0; b < 31; ++b) {
            gain(b, 0);
        }
        tree.notify();

        band.reset(new TavrinHUIGEQBand());
        (void)band->setParent(&tree.system);
        (void)band->setLocalCollections(&tree.models, &tree.expressions);
        // This number comes back in the tag of the fader's writes, where 17 becomes 114.
        ASSERT_EQ(0u, band->setStripNo(17));
        // Sheet and index make up the element names, here "PNFD8_3" and the suffix 2, so both are
        // set before initialize().
        ASSERT_EQ(0u, band->setSheetID(3));
        ASSERT_EQ(0u, band->setIndexInSheet(2));
        ASSERT_EQ(0u, band->setDisplay(&display));
        ASSERT_EQ(0u, band->initialize());
        ASSERT_EQ(0u, band->setEventListener(&notes));
        (void)band->show();
    }
    void TearDown() override
    {
        // The strip is destroyed while its elements are still registered and the tree is open.
        // Left to the member destructor, it would go only after tree.close().
        band.reset();
        (void)HUISYSTEM::_unregistElements("PNFD8_3");
        tree.close();
    }
    // Mix 3 (channel 3), bus "Mix:2".
    void gain(unsigned int bandId, short value)
    {
        (void)tree.set("Mixing", "Mix/GEQ/Band/Gain", {2, 0, bandId}, JVariant(value));
    }
    int treeGain(unsigned int bandId) { return tree.get("Mixing", "Mix/GEQ/Band/Gain", {2, 0, bandId}).toInt32(); }
    void press(HUISYSTEM::AppSwitchElement& key, bool down)
    {
        // Every key event gets a later time stamp than the one before, so a press and its release
        // never share a stamp.
        stamp += 10;
        (void)key.notify(down, stamp);
        tree.notify();
    }
    // Plays in one report for fader 0, with the value split into high and low byte: 600 is sent as
    // 0x02, 0x58. Event 0 is used for the knob arriving where the motor sent it, and event 1 for a
    // move by hand.
    void faderReport(unsigned char event, unsigned short value)
    {
        (void)plio_test::exchange(faders, {0x10, 0, event, static_cast<unsigned char>(value >> 8),
                                           static_cast<unsigned char>(value)},
                                  false);
        (void)faders.notifyUpdateElement();
        tree.notify();
    }
    // Moves the fader by hand well away from where the motor put it, after
    // the board has reported the knob's arrival from the motor's last move.
    void moveAway()
    {
        // Taking the pending bytes shows whether a motor move was sent. If so, its arrival at the
        // target is reported first, so that the next report counts as a move by hand.
        const plio_test::Bytes sent = plio_test::exchange(faders).sent;
        const bool moved = !sent.empty() && sent[0] == 0x10;
        const unsigned short at = faders.target(0);
        if (moved) {
            faderReport(0, at);
        }
        // Moves 400 steps towards the side with room. From 600 it goes up to 1000 and from 601
        // down to 201, so the unsigned value cannot wrap below zero.
        faderReport(1, static_cast<unsigned short>(at > 600 ? at - 400 : at + 400));
    }
    unsigned int onColour() { return static_cast<unsigned int>(leds[2].color(nullptr)); }

    zqtest::SteppedClock clock{9000};
    viewsectiontest::PanelTree tree;
    HUISYSTEM::AppSwitchElement keys[3];
    paneltest::RecordingLed leds[3], colorLed;
    PLIO::AppFader faders{1};
    // Declared before the strip, as are the notes, because the strip keeps using both through
    // pointers and must be destroyed first.
    HUISYSTEM::HUIDisplay display{nullptr};
    BandNotes notes;
    std::unique_ptr<TavrinHUIGEQBand> band;
    // Channels count from 1 and tree indices from 0, so channel 3 is Mix:2 in the addresses. The
    // gain of 0 is only a start value; binding replaces it with the tree's.
    TavrinGEQBandInfo mix3Band10{static_cast<GEQBandChannel>(3), 10, 0};
    TavrinGEQBandInfo placeholder;
    unsigned int stamp = 100;
};

TEST(GEQBandStrip, BoardPositionsElementNamesAndOneInitialize)
{
    // The display outlives the band's name display.
    HUISYSTEM::HUIDisplay display(nullptr);
    TavrinHUIGEQBand band;
    for (unsigned int sheet : {0u, 5u}) {
        EXPECT_EQ(0x80000000u, band.setSheetID(sheet)) << sheet;
    }
    for (unsigned int index : {0u, 9u}) {
        EXPECT_EQ(0x80000000u, band.setIndexInSheet(index)) << index;
    }
    // The refused values were not stored, so the sheet still has its initial 0.
    EXPECT_EQ(0u, band.sheetID());
    EXPECT_EQ(0u, band.setSheetID(3));
    EXPECT_EQ(0u, band.setIndexInSheet(1));
    EXPECT_EQ("PNFD8_3/Sel1", band.elementName("Sel"));
    EXPECT_EQ("PNFD8_3/Fader1", band.elementName("Fader"));
    // Band strips take timer ids of their own range.
    EXPECT_EQ(0x2000u, band.timerNo() & 0xF000u);
    // Compared with a second strip that is alive at the same time, so two strips can run their
    // timers side by side.
    EXPECT_NE(band.timerNo(), TavrinHUIGEQBand().timerNo());

    (void)band.setDisplay(&display);
    testing::internal::CaptureStdout();
    EXPECT_EQ(0u, band.initialize());
    EXPECT_EQ(0x80000000u, band.initialize());
    // The exact match also shows that the first initialize() printed nothing.
    EXPECT_EQ("[E] TavrinHUIGEQBand::initialize() - already initialized\n", testing::internal::GetCapturedStdout());
    ASSERT_NE(nullptr, band.nameDisplay());
    // Index 1 in the sheet becomes 0 in the name display, which counts from zero.
    EXPECT_EQ(0u, band.nameDisplay()->index());

    testing::internal::CaptureStdout();
    // This constructor tries to initialize at once. The first two messages come from it, one for
    // the missing band and one for the missing parent, before any method is called.
    TavrinHUIGEQBand orphan(nullptr, nullptr);
    EXPECT_EQ(0x80000000u, orphan.setBandInfo(nullptr, false));
    EXPECT_EQ(0x80000000u, orphan.setGain(50));
    EXPECT_EQ("[E] TavrinHUIGEQBand::initialize() - fail to initialize (no band info)\n"
              "[E] TavrinHUIGEQBand::initialize() - fail to initialize (invalid parent)\n"
              "[E] TavrinHUIGEQBand::setBandInfo() - invalid band info\n"
              "[E] TavrinHUIGEQBand::setGain() - no band info\n",
              testing::internal::GetCapturedStdout());
    const TavrinGEQBandInfo right(static_cast<GEQBandChannel>(10), 30, 0);
    // Stereo has its own indices, so channel 10 becomes Stereo:1, while the band id goes into the
    // address unchanged.
    EXPECT_EQ("/Mixing/Stereo:1/GEQ:0/Band:30/Gain:0", TavrinHUIGEQBand::gainAddress(&right));
}

TEST_F(BandBench, OnKeyIsDarkExactlyWhileTheBandIsFlatAndAPressAsksForFlat)
{
    gain(10, 300);
    tree.notify();
    ASSERT_EQ(0u, band->setBandInfo(&mix3Band10, true));
    EXPECT_EQ("/Mixing/Mix:2/GEQ:0/Band:10/Gain:0", std::string(band->onKey().parameterName(0).c_str()));
    // The band takes the tree's gain.
    EXPECT_EQ(300, mix3Band10.getGain());
    const struct {
        short gain;
        bool lit;
    } cases[] = {{0, false}, {-1500, true}, {-50, true}, {50, true}, {1500, true}, {0, false}};
    // The values 50 and -50 show that small gains light the key too: only exactly 0 turns it dark.
    for (const auto& c : cases) {
        gain(10, c.gain);
        tree.notify();
        EXPECT_EQ(c.lit ? 0xFFFFFFFFu : 0u, onColour()) << c.gain;
        EXPECT_EQ(c.gain, mix3Band10.getGain());
    }
    // Each of the six values differs from the one before, starting from 300, so each is a change.
    // More are allowed because binding the band may report as well.
    EXPECT_LE(6u, notes.gainChanges);

    press(keys[2], true);
    press(keys[2], false);
    // Press and release together ask once, not twice.
    ASSERT_EQ(1u, notes.nominal.size());
    EXPECT_EQ(&mix3Band10, notes.nominal[0]);
    // SEL and CUE do nothing in this mode.
    press(keys[0], true);
    press(keys[1], true);
    EXPECT_EQ(1u, notes.nominal.size());
    EXPECT_EQ(0u, static_cast<unsigned int>(leds[0].color(nullptr)));

    // Setting the gain writes the tree; the same band again only updates.
    ASSERT_EQ(0u, band->setGain(-450));
    tree.notify();
    EXPECT_EQ(-450, treeGain(10));
    ASSERT_EQ(0u, band->setBandInfo(&mix3Band10, false));
    EXPECT_EQ(-450, mix3Band10.getGain());
}

TEST_F(BandBench, TheFaderEditsTheGainWithTheStripCode)
{
    ASSERT_EQ(0u, band->setBandInfo(&mix3Band10, true));
    moveAway();
    // Only a change is checked, not a value, since the gain depends on how the fader position is
    // converted. The next line checks that tree and band agree on it.
    EXPECT_NE(0, treeGain(10));
    EXPECT_EQ(treeGain(10), mix3Band10.getGain());
    unsigned char tag = 0;
    (void)tree.read("/Mixing/Mix:2/GEQ:0/Band:10/Gain:0", &tag);
    // The tag stored with the gain tells which strip wrote it: 17 plus 97 is 114.
    EXPECT_EQ(17 + 97, tag);

    // A change of the gain ends the time-out.
    ASSERT_EQ(0u, band->startTimeoutTimer());
    // Starting it while it is already running succeeds as well and leaves it running.
    ASSERT_EQ(0u, band->startTimeoutTimer());
    EXPECT_TRUE(band->isTimerRunning());
    gain(10, 200);
    tree.notify();
    EXPECT_FALSE(band->isTimerRunning());
    EXPECT_EQ(200, mix3Band10.getGain());
}

TEST_F(BandBench, WithNoBandLeftAFlatBandIsRefusedAndLockedTheOthersMove)
{
    // Twelve bands of the bus are in use: the budget is spent.
    for (unsigned int b = 12; b < 24; ++b) {
        gain(b, 100);
    }
    tree.notify();
    ASSERT_EQ(0u, band->setBandInfo(&mix3Band10, true));
    bool refuse = false;
    (void)band->faderMoved(band->fader(), refuse);
    // Band 10 is flat, so raising it would take a thirteenth band. The answer comes back through
    // the reference, not as a return value.
    EXPECT_TRUE(refuse);
    ASSERT_EQ(0u, band->updateFaderLockStatus(true));
    EXPECT_TRUE(band->isFaderLocked());
    moveAway();
    // The hand moved the fader, but the lock kept the gain from being written.
    EXPECT_EQ(0, treeGain(10));

    // A band already boosted moves freely and is not locked.
    TavrinGEQBandInfo used(static_cast<GEQBandChannel>(3), 12, 0);
    ASSERT_EQ(0u, band->setBandInfo(&used, true));
    // Binding another band leaves the lock as it was, so updateFaderLockStatus() has to be called
    // after each change of band while the budget is spent.
    EXPECT_EQ(100, used.getGain());
    // Still locked from the flat band until the section tells it again.
    EXPECT_TRUE(band->isFaderLocked());
    ASSERT_EQ(0u, band->updateFaderLockStatus(true));
    EXPECT_FALSE(band->isFaderLocked());
    (void)band->faderMoved(band->fader(), refuse);
    // The variable was still true from the earlier refusal, so this also shows that faderMoved()
    // clears it when the move is allowed.
    EXPECT_FALSE(refuse);
    TavrinHUIGEQBand second;
    (void)second.setBandInfo(&used, false);
    (void)second.updateFaderLockStatus(true);
    // The lock depends on the band and not on the strip: a second strip showing a band already in
    // use stays free.
    EXPECT_FALSE(second.isFaderLocked());
    moveAway();
    EXPECT_NE(100, treeGain(12));

    // Bands free again: every lock is released and the flat band moves.
    ASSERT_EQ(0u, band->setBandInfo(&mix3Band10, true));
    ASSERT_EQ(0u, band->updateFaderLockStatus(true));
    EXPECT_TRUE(band->isFaderLocked());
    for (unsigned int b = 12; b < 24; ++b) {
        gain(b, 0);
    }
    tree.notify();
    ASSERT_EQ(0u, band->updateFaderLockStatus(false));
    // Passing false releases the lock even though the bound band is flat.
    EXPECT_FALSE(band->isFaderLocked());
    moveAway();
    EXPECT_NE(0, treeGain(10));
}

TEST_F(BandBench, APlaceholderBandNeitherEditsNorShowsThePreviousBand)
{
    gain(10, 600);
    tree.notify();
    ASSERT_EQ(0u, band->setBandInfo(&mix3Band10, true));
    EXPECT_EQ(0xFFFFFFFFu, onColour());
    ASSERT_EQ(0u, band->setBandInfo(&placeholder, true));
    EXPECT_FALSE(band->onKey().isEnabled());
    // Neither the fader nor the strip may keep the old address. If one did, moving the fader would
    // still write to band 10.
    EXPECT_NE("/Mixing/Mix:2/GEQ:0/Band:10/Gain:0", std::string(band->fader().parameterName(0).c_str()));
    EXPECT_NE("/Mixing/Mix:2/GEQ:0/Band:10/Gain:0", std::string(band->parameterName(0).c_str()));
    moveAway();
    EXPECT_EQ(600, treeGain(10));
    // The previous band's changes no longer reach the placeholder.
    gain(10, 300);
    tree.notify();
    // The tree changed band 10 after the placeholder was bound, and a leftover link would have put
    // 300 into it.
    EXPECT_EQ(0, placeholder.getGain());
    press(keys[2], true);
    EXPECT_EQ(0u, placeholder.getChannel());
    // Starts as true so that a call which left it untouched would be noticed.
    bool refuse = true;
    (void)band->faderMoved(band->fader(), refuse);
    EXPECT_FALSE(refuse);
}

}  // namespace

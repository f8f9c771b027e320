// The tap tempo on the real tree: taps of registered keys give the beat
// interval, the main key writes it, and the keys flash in their beat.
#include "TavrinHUI/HUIViewSection/TavrinHUITapTempo.h"

#include "SectionBench.h"
#include "zqtest/LogCapture.h"
#include "zqtest/RefusedRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TAVRIN::TavrinHUITapTempo;

const char* const kTapIntervalAddr = "/ConsoleSetup/Tap:0/Interval:0";

class TapBench : public sectionbench::SectionBench {
protected:
    void SetUp() override
    {
        SectionBench::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        (void)write("ConsoleSetup", "Tap/Interval", {}, JVariant(500u));
        (void)write("ConsoleSetup", "Preference/TapBlink/On", {}, JVariant(static_cast<unsigned char>(1)));
        tempo.reset(new TavrinHUITapTempo);
        (void)tempo->setParent(&tree.system);
        ASSERT_EQ(0u, tempo->initialize());
    }
    void TearDown() override
    {
        for (auto& made : switches) {
            (void)tempo->unregistTapTempo(made.get());
        }
        switches.clear();
        tempo.reset();
        SectionBench::TearDown();
    }
    HUISYSTEM::HUISwitch* makeKey(const std::string& element)
    {
        (void)key(element);
        switches.emplace_back(new HUISYSTEM::HUISwitch(nullptr));
        HUISYSTEM::HUISwitch* made = switches.back().get();
        EXPECT_EQ(0u, made->initialize(element.c_str(), 0));
        (void)made->setParent(&tree.system);
        (void)made->setButtonType(HUISYSTEM::HUISwitch::BUTTON_LISTENERS);
        (void)made->addState(JVariant(0u), Expression::ColorFormat(0u), true);
        (void)made->setEnabled(true);
        return made;
    }
    // Taps `element` after each gap; the interval written after each tap
    // (0 when the tap wrote nothing: the parameter holds a mark before it).
    std::vector<unsigned int> taps(const std::string& element, const std::vector<unsigned int>& gaps)
    {
        std::vector<unsigned int> written;
        for (unsigned int gap : gaps) {
            clock.advance(gap);
            const unsigned int before = readU(kTapIntervalAddr);
            (void)write("ConsoleSetup", "Tap/Interval", {}, JVariant(kMark));
            press(element, true);
            const unsigned int after = readU(kTapIntervalAddr);
            written.push_back(after == kMark ? 0u : after);
            if (after == kMark) {
                (void)write("ConsoleSetup", "Tap/Interval", {}, JVariant(before));
            }
            press(element, false);
        }
        return written;
    }

    static const unsigned int kMark = 1999;
    std::unique_ptr<TavrinHUITapTempo> tempo;
    std::vector<std::unique_ptr<HUISYSTEM::HUISwitch>> switches;
};

TEST_F(TapBench, TapSequencesAverageTheLastFourIntervals)
{
    HUISYSTEM::HUISwitch* main = makeKey("TAPT/Tap");
    ASSERT_EQ(0u, tempo->registTapTempo(main, true));
    // The first tap after a pause only sets the reference.
    const struct {
        std::vector<unsigned int> gaps;
        std::vector<unsigned int> written;
    } cases[] = {
        {{5000, 500, 500, 500}, {0, 500, 500, 500}},
        {{5000, 500, 500, 600}, {0, 500, 500, 533}},
        // The 300 has left the ring by the sixth tap.
        {{5000, 300, 400, 400, 400, 800}, {0, 300, 350, 366, 375, 500}},
        // Below the minimum of 200 ms gives the minimum.
        {{5000, 100, 100}, {0, 200, 200}},
        // A pause of the maximum (2000 ms) starts over.
        {{5000, 500, 2000, 700}, {0, 500, 0, 700}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.written, taps("TAPT/Tap", c.gaps));
    }
    EXPECT_EQ(700u, tempo->intervalInfo(main)->interval);
}

TEST_F(TapBench, TapsOnTwoKeysShareTheHistoryAndOnlyAMainKeyWrites)
{
    HUISYSTEM::HUISwitch* user = makeKey("TAPT/UDefKeyD");
    ASSERT_EQ(0u, tempo->registTapTempo(user, false));
    EXPECT_EQ(500u, tempo->intervalInfo(user)->interval);
    clock.advance(5000);
    tap("TAPT/UDefKeyD");
    clock.advance(400);
    tap("TAPT/UDefKeyD");
    // No main key: the key's own interval changes, the parameter does not.
    EXPECT_EQ(400u, tempo->intervalInfo(user)->interval);
    EXPECT_EQ(500u, readU(kTapIntervalAddr));

    HUISYSTEM::HUISwitch* main = makeKey("TAPT/Tap");
    ASSERT_EQ(0u, tempo->registTapTempo(main, true));
    clock.advance(600);
    tap("TAPT/UDefKeyD");
    EXPECT_EQ(500u, tempo->intervalInfo(user)->interval);
    EXPECT_EQ(500u, readU(kTapIntervalAddr));
    // A parameter change reaches the main key only.
    (void)write("ConsoleSetup", "Tap/Interval", {}, JVariant(800u));
    EXPECT_EQ(800u, tempo->intervalInfo(main)->interval);
    EXPECT_EQ(500u, tempo->intervalInfo(user)->interval);
}

TEST_F(TapBench, RegistrationKeepsTheFirstAndUnregisteringRestoresTheFade)
{
    HUISYSTEM::HUISwitch* first = makeKey("TAPT/UDefKeyA");
    ASSERT_EQ(0u, tempo->registTapTempo(first, true));
    EXPECT_EQ("fade 0 0", key("TAPT/UDefKeyA").led.calls.back());
    (void)write("ConsoleSetup", "Tap/Interval", {}, JVariant(900u));
    EXPECT_EQ(900u, tempo->intervalInfo(first)->interval);
    ASSERT_EQ(0u, tempo->registTapTempo(first, false));
    EXPECT_TRUE(tempo->intervalInfo(first)->main);
    EXPECT_EQ(first, tempo->mainKey());

    HUISYSTEM::HUISwitch* never = makeKey("TAPT/UDefKeyB");
    ASSERT_EQ(0u, tempo->unregistTapTempo(never));
    EXPECT_EQ("fade 100 3", key("TAPT/UDefKeyB").led.calls.back());
    ASSERT_EQ(0u, tempo->unregistTapTempo(first));
    EXPECT_FALSE(tempo->isRegistered(first));
    EXPECT_EQ(nullptr, tempo->mainKey());
    // An unregistered key no longer taps.
    clock.advance(500);
    tap("TAPT/UDefKeyA");
    EXPECT_EQ(0u, tempo->historyCount());
    EXPECT_EQ(0u, tempo->registTapTempo(nullptr, true));
}

TEST_F(TapBench, BeatTimesOnTheTenMillisecondGrid)
{
    HUISYSTEM::HUISwitch* main = makeKey("TAPT/Tap");
    ASSERT_EQ(0u, tempo->registTapTempo(main, true));
    TAVRIN::huiIntervalInfo_t& info = const_cast<TAVRIN::huiIntervalInfo_t&>(*tempo->intervalInfo(main));
    // Registered while the timer stood at tick 1234: 24 beats were missed.
    (void)tempo->onTimer(TavrinHUITapTempo::kTimerId, 1234);
    EXPECT_EQ(1200u, info.beatTick);
    EXPECT_TRUE(info.lit);
    EXPECT_EQ(0xFFFFFFFFu, key("TAPT/Tap").colour());
    std::vector<unsigned int> beats;
    std::vector<unsigned int> offs;
    for (unsigned int tick = 1235; tick <= 1400; ++tick) {
        const bool wasLit = info.lit;
        (void)tempo->onTimer(TavrinHUITapTempo::kTimerId, tick);
        if (info.lit && info.litSince == tick) {
            beats.push_back(tick);
        }
        if (wasLit && !info.lit) {
            offs.push_back(tick);
        }
    }
    EXPECT_EQ((std::vector<unsigned int>{1250, 1300, 1350, 1400}), beats);
    // Lit for 90 ms after each beat; the first flash counts from its place
    // on the grid, 1200.
    EXPECT_EQ((std::vector<unsigned int>{1235, 1259, 1309, 1359}), offs);
    EXPECT_EQ(0xFFFFFFFFu, key("TAPT/Tap").colour());
}

TEST_F(TapBench, RealTimerFlashesAndTheBlinkPreferenceSilencesIt)
{
    HUISYSTEM::HUISwitch* main = makeKey("TAPT/Tap");
    ASSERT_EQ(0u, tempo->registTapTempo(main, true));
    (void)tempo->getTimer(TavrinHUITapTempo::kTimerId).start();
    unsigned int flashes = 0;
    bool was = false;
    for (int step = 0; step < 200; ++step) {
        run(10);
        const bool lit = key("TAPT/Tap").colour() != 0;
        if (lit && !was) {
            ++flashes;
        }
        was = lit;
    }
    // Two seconds at 500 ms.
    EXPECT_EQ(4u, flashes);

    (void)write("ConsoleSetup", "Preference/TapBlink/On", {}, JVariant(static_cast<unsigned char>(0)));
    EXPECT_FALSE(tempo->blink());
    run(100);
    flashes = 0;
    for (int step = 0; step < 200; ++step) {
        run(10);
        flashes += key("TAPT/Tap").colour() != 0 ? 1 : 0;
    }
    EXPECT_EQ(0u, flashes);
}

TEST_F(TapBench, ZeroIntervalNeverBeatsAndAWrittenZeroIsIgnored)
{
    HUISYSTEM::HUISwitch* main = makeKey("TAPT/Tap");
    ASSERT_EQ(0u, tempo->registTapTempo(main, true));
    // The tree's range keeps 0 out; a notice that reads as 0 (an empty
    // value reads so) must not stop the main key's beat.
    const sectionbench::FixedData zeroNotice(JVariant(), 0);
    (void)tempo->modelValueChanged(TavrinHUITapTempo::kIntervalSlot, zeroNotice);
    EXPECT_EQ(500u, tempo->intervalInfo(main)->interval);

    TAVRIN::huiIntervalInfo_t zero{0, 0, 0, false, 9, false};
    for (unsigned int tick = 0; tick < 300; tick += 7) {
        EXPECT_EQ(0u, tempo->tapTempoLedCtrl(main, zero, tick));
    }
    EXPECT_FALSE(zero.lit);
    EXPECT_EQ(0u, zero.beatTick);
}

TEST_F(TapBench, ARefusedIntervalWriteLeavesTheMainKeysBeat)
{
    HUISYSTEM::HUISwitch* main = makeKey("TAPT/Tap");
    ASSERT_EQ(0u, tempo->registTapTempo(main, true));
    clock.advance(5000);
    tap("TAPT/Tap");
    std::string log;
    {
        zqtest::RefusedRoot refused("ConsoleSetup");
        log = zqtest::captureLog([&] {
            for (int i = 0; i < 2; ++i) {
                clock.advance(400);
                tap("TAPT/Tap");
            }
        });
    }
    // The tree kept 500 and the main key beats what the tree holds.
    EXPECT_EQ(500u, readU(kTapIntervalAddr));
    EXPECT_EQ(500u, tempo->intervalInfo(main)->interval);
    // Once per process, whatever test met it first.
    EXPECT_LE(zqtest::countOf(log, "TavrinHUITapTempo::entityChanged()"), 1u) << log;
    clock.advance(400);
    tap("TAPT/Tap");
    EXPECT_EQ(400u, readU(kTapIntervalAddr));
    EXPECT_EQ(400u, tempo->intervalInfo(main)->interval);
}

}  // namespace

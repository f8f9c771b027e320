// A user key or the foot switch held down while the panel's input is taken
// from it (the console lock, a fader calibration holding the key): the
// release ends the press without a word and nothing repeats meanwhile, so
// once input is back the next press is a press again. Whole panel of a ZQ8
// on the simulated boards and the stepped clock; what the GUI receives.
#include "LayerPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using TAVRIN::TavrinHUISystem;

class UserKeyWhileTaken : public testing::Test {
protected:
    void SetUp() override
    {
        panel.services.pedal = true;
        panel.open(layertest::layerModels()[0]);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(0u, panel.write("Volatile", "ConsoleLock/Lock", {}, JVariant(0)) & 0x80000000u);
        (void)panel.guiEvents();
    }
    void TearDown() override
    {
        panel.services.pedalDown = false;
        panel.close();
    }

    // Turns the panel until `ms` after the first press, keeping what the
    // GUI receives.
    void until(unsigned int ms)
    {
        while (panel.clock.ms() < start + ms) {
            if (!panel.round()) {
                return;
            }
            for (const std::string& e : panel.guiEvents()) {
                seen.push_back(e);
            }
        }
    }

    layertest::LayerPanel panel;
    unsigned int start = 0;
    std::vector<std::string> seen;
};

struct Input {
    const char* name;
    const char* id;  // as the GUI sees it
    // Puts the key down or lets it go.
    std::function<void(layertest::LayerPanel&, bool)> set;
};

struct Taker {
    const char* name;
    std::function<void(layertest::LayerPanel&, bool)> take;
};

const Input kKeyE{"key E", "0,0,11,0,4",
                  [](layertest::LayerPanel& p, bool down) { ASSERT_TRUE(p.pressKey("PNCOM/UDefKeyE", down)); }};
const Input kPedal{"foot switch", "0,0,15,0,0", [](layertest::LayerPanel& p, bool down) {
                       p.services.pedalDown = down;
                       ASSERT_TRUE(p.round());
                   }};

const Taker kLock{"console lock", [](layertest::LayerPanel& p, bool on) {
                      ASSERT_EQ(0u, p.write("Volatile", "ConsoleLock/Lock", {}, JVariant(on ? 1 : 0)) & 0x80000000u);
                  }};
const Taker kCalibration{"fader calibration", [](layertest::LayerPanel& p, bool on) {
                             (void)zqtest::captureLog([&] {
                                 (void)p.system.onFaderCalibProgress(on ? TavrinHUISystem::PROGRESS_CALIB_START
                                                                        : TavrinHUISystem::PROGRESS_CALIB_END);
                             });
                             ASSERT_EQ(on, p.system.operationMode() == TavrinHUISystem::OPMODE_CALIBRATION);
                         }};

TEST_F(UserKeyWhileTaken, TheReleaseEndsThePressSilentlyAndTheNextPressIsAPress)
{
    const struct {
        const Input& input;
        const Taker& taker;
        unsigned int releaseMs;  // while taken
    } cases[] = {
        // Let go after a first repeat would have been due (800 ms).
        {kKeyE, kLock, 1000},
        {kPedal, kLock, 1000},
        // The calibration hears the key while it holds it; let go before a
        // repeat is due, as what a held key does then is the calibration's.
        {kKeyE, kCalibration, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input.name) + " under the " + c.taker.name);
        seen.clear();
        start = panel.clock.ms();
        c.input.set(panel, true);
        until(300);
        c.taker.take(panel, true);
        until(c.releaseMs);
        c.input.set(panel, false);
        until(3050);
        c.taker.take(panel, false);
        until(3500);
        EXPECT_EQ(std::vector<std::string>{std::string(c.input.id) + " press"}, seen);
        // Input is back: a quick press and release reach the GUI whole.
        c.input.set(panel, true);
        until(3550);
        c.input.set(panel, false);
        until(3700);
        const std::string id(c.input.id);
        EXPECT_EQ((std::vector<std::string>{id + " press", id + " press", id + " release"}), seen);
        if (HasFatalFailure()) {
            return;
        }
    }
}

// Held through the lock and let go after it: the release is heard, and the
// lock kept the repeats and the hold away.
TEST_F(UserKeyWhileTaken, AKeyStillDownAfterTheLockIsReleasedAsUsual)
{
    start = panel.clock.ms();
    kKeyE.set(panel, true);
    until(300);
    kLock.take(panel, true);
    until(2500);
    kLock.take(panel, false);
    until(2550);
    kKeyE.set(panel, false);
    until(2700);
    EXPECT_EQ((std::vector<std::string>{"0,0,11,0,4 press", "0,0,11,0,4 release"}), seen);
}

}  // namespace

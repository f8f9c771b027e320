// One service tool at a time holds the panel's inputs: a second tool is
// refused while the first holds them, and every way out gives back exactly
// what its tool took, in whatever order the tools start and stop, so no key
// or fader is left reporting to a tool that has gone.
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"

#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_InputElements.h"

#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using HUISYSTEM::HUIString;
using TAVRIN::TavrinHUIInputOwner;

class CountingObserver : public HUISYSTEM::IHUIElementObserver {
public:
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement&) override
    {
        ++calls;
        return 0;
    }
    int calls = 0;
};

// Two keys under names of a board of its own, with their ordinary observer.
class InputOwner : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, HUISYSTEM::_registElements(HUIString("OWNERTEST"), HUIString("Key1"), {&key1}));
        ASSERT_EQ(0, HUISYSTEM::_registElements(HUIString("OWNERTEST"), HUIString("Key2"), {&key2}));
        ASSERT_EQ(0u, key1.registerObserver(strip));
        ASSERT_EQ(0u, key2.registerObserver(strip));
    }
    void TearDown() override
    {
        (void)owner.releaseAll();
        (void)HUISYSTEM::_unregistElements(HUIString("OWNERTEST"));
    }
    // Who hears a press of each key: the counts of strip, a and b after it.
    std::vector<int> press()
    {
        const int before[3] = {strip.calls, a.calls, b.calls};
        // A report is a change: each press flips the keys' state.
        down = !down;
        (void)key1.notify(down, 1);
        (void)key2.notify(down, 2);
        return {strip.calls - before[0], a.calls - before[1], b.calls - before[2]};
    }
    unsigned int acquire(CountingObserver& tool)
    {
        unsigned int result = 0;
        (void)zqtest::captureLog([&] {
            result = owner.acquire(tool, {HUIString("OWNERTEST/Key1"), HUIString("OWNERTEST/Key2"),
                                          HUIString("OWNERTEST/Missing"), HUIString("OWNERTEST/Key1")});
        });
        return result;
    }

    bool down = false;
    HUISYSTEM::AppSwitchElement key1;
    HUISYSTEM::AppSwitchElement key2;
    CountingObserver strip;
    CountingObserver a;
    CountingObserver b;
    TavrinHUIInputOwner owner;
};

TEST_F(InputOwner, OneToolAtATimeAndASecondIsRefused)
{
    ASSERT_EQ(0u, acquire(a));
    EXPECT_EQ(&a, owner.holder());
    EXPECT_EQ(2u, owner.heldCount());  // a name twice and a missing name take nothing more
    EXPECT_EQ((std::vector<int>{0, 2, 0}), press());

    std::string log = zqtest::captureLog([&] {
        EXPECT_EQ(TavrinHUIInputOwner::kInputsHeld, owner.acquire(b, {HUIString("OWNERTEST/Key1")}));
        EXPECT_EQ(TavrinHUIInputOwner::kInputsHeld, owner.acquireElements(b, {&key2}));
    });
    EXPECT_NE(std::string::npos, log.find("held by another tool")) << log;
    EXPECT_EQ((std::vector<int>{0, 2, 0}), press());
    // The holder may add to its hold.
    EXPECT_EQ(0u, acquire(a));
    EXPECT_EQ(2u, owner.heldCount());
}

// Every order of two tools starting and stopping (each stop may come early,
// late, twice or for a tool that was refused): after each step the keys
// report to the holder when there is one, else to their strip.
TEST_F(InputOwner, EveryOrderOfStartAndStopLeavesTheKeysWithTheirHolderOrTheirStrip)
{
    enum Step { START_A, STOP_A, START_B, STOP_B };
    std::vector<Step> steps = {START_A, START_A, STOP_A, STOP_A, START_B, START_B, STOP_B, STOP_B};
    std::sort(steps.begin(), steps.end());
    int orders = 0;
    do {
        CountingObserver* model = nullptr;  // who holds, by the rule
        for (Step step : steps) {
            CountingObserver& tool = step == START_A || step == STOP_A ? a : b;
            if (step == START_A || step == START_B) {
                const unsigned int result = acquire(tool);
                if (model == nullptr || model == &tool) {
                    EXPECT_EQ(0u, result);
                    model = &tool;
                } else {
                    EXPECT_EQ(TavrinHUIInputOwner::kInputsHeld, result);
                }
            } else {
                EXPECT_EQ(0u, owner.release(tool));
                if (model == &tool) {
                    model = nullptr;
                }
            }
            ASSERT_EQ(model, owner.holder());
            const std::vector<int> heard = press();
            ASSERT_EQ((std::vector<int>{model == nullptr ? 2 : 0, model == &a ? 2 : 0, model == &b ? 2 : 0}), heard)
                << "order " << orders;
        }
        (void)owner.releaseAll();
        ++orders;
    } while (std::next_permutation(steps.begin(), steps.end()));
    EXPECT_EQ(2520, orders);
}

TEST_F(InputOwner, ReleaseAllGivesBackWhatIsHeldAndAnOutsideHoldStays)
{
    // An element already held by something that is no tool is not taken,
    // and so never withdrawn from it.
    CountingObserver outsider;
    ASSERT_EQ(0u, key2.registerSecondObserver(outsider));
    HUISYSTEM::AppTouchElement touch;
    ASSERT_EQ(0u, touch.registerSecondObserver(outsider));
    ASSERT_EQ(0u, owner.acquireElements(a, {&key1, &touch, nullptr}));
    EXPECT_EQ(1u, owner.heldCount());
    ASSERT_EQ(0u, owner.acquireElements(a, {&key2}));
    EXPECT_EQ(2u, owner.heldCount());
    EXPECT_EQ(0u, owner.releaseAll());
    EXPECT_EQ(nullptr, owner.holder());
    (void)key2.notify(true, 3);
    EXPECT_EQ(1, outsider.calls);
    (void)key1.notify(true, 4);
    EXPECT_EQ(1, strip.calls);
    EXPECT_EQ(0u, key2.unregisterSecondObserver(outsider));
    EXPECT_EQ(0u, touch.unregisterSecondObserver(outsider));
}

}  // namespace

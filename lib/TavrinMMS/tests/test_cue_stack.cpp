// Cue switches on the real Volatile tree in last-cue and mix-cue mode:
// priorities, the stack of switched-off cues, stereo partners, mode
// changes, the rebuild, and the refreshes under the tree's locks.
#include <atomic>
#include <future>
#include <thread>

#include "LinkTestConsole.h"
#include "MMS/Core/IMutex.h"
#include "TavrinMMS/TavrinCueStack.h"
#include "zqtest/Quiet.h"

namespace {

using linktest::Console;

class Cues : public Console {
public:
    explicit Cues(int mode)
    {
        set(3, "Setup", "Cue/Mode", {}, JVariant(mode));
    }
    void cue(const char* path, unsigned int ch, int on) { set(6, "Volatile", path, {0, ch}, JVariant(on)); }
    int cued(const char* path, unsigned int ch) { return get(6, "Volatile", path, {0, ch}); }
    int active() { return get(6, "Volatile", "Cue/ActiveCategory", {}); }
};

const char* const kInput = "Cue/InputChannel/On";
const char* const kKeyIn = "Cue/InputChannel/KeyIn/On";
const char* const kMix = "Cue/Mix/On";
const char* const kStIn = "Cue/StInChannel/On";
const char* const kDCA = "Cue/DCA/On";
const char* const kGroup = "Cue/Group/On";

struct Step {
    const char* path;
    unsigned int ch;
    int on;
    int active;
    std::vector<std::pair<const char*, unsigned int>> onAfter;
    std::vector<std::pair<const char*, unsigned int>> offAfter;
};

void run(Cues& c, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        c.cue(s.path, s.ch, s.on);
        const std::string what = std::string(s.path) + " " + std::to_string(s.ch) + " = " + std::to_string(s.on);
        EXPECT_EQ(s.active, c.active()) << what;
        for (const auto& p : s.onAfter) EXPECT_EQ(1, c.cued(p.first, p.second)) << what << ": " << p.first << p.second;
        for (const auto& p : s.offAfter) EXPECT_EQ(0, c.cued(p.first, p.second)) << what << ": " << p.first << p.second;
    }
}

TEST(CueStack, LastCueModeStacksOnlyHigherPriorities)
{
    Cues c(1);
    run(c, {
               {kInput, 0, 1, 6, {{kInput, 0}}, {}},
               {kInput, 4, 1, 6, {{kInput, 4}}, {{kInput, 0}}},
               {kMix, 2, 1, 9, {{kMix, 2}}, {{kInput, 4}}},
               {kKeyIn, 2, 1, 1, {{kKeyIn, 2}}, {{kMix, 2}}},
               {kKeyIn, 2, 0, 9, {{kMix, 2}}, {{kKeyIn, 2}}},
               {kMix, 2, 0, 0, {}, {{kMix, 2}, {kInput, 4}}},
           });
}

TEST(CueStack, MixCueModeGroupsOneClassAndStacksHigherOnes)
{
    Cues c(0);
    run(c, {
               {kInput, 0, 1, 6, {{kInput, 0}}, {}},
               {kInput, 1, 1, 6, {{kInput, 0}, {kInput, 1}}, {}},
               {kStIn, 0, 1, 6, {{kStIn, 0}, {kStIn, 1}, {kInput, 1}}, {}},
               {kDCA, 3, 1, 8, {{kDCA, 3}}, {{kInput, 0}, {kInput, 1}, {kStIn, 0}, {kStIn, 1}}},
               {kGroup, 5, 1, 7, {{kGroup, 5}, {kGroup, 4}}, {{kDCA, 3}}},
               {kGroup, 4, 0, 8, {{kDCA, 3}}, {{kGroup, 4}, {kGroup, 5}}},
               {"Cue/FX/On", 0, 1, 2, {{"Cue/FX/On", 0}}, {{kDCA, 3}}},
               {"Cue/Recorder/Record/On", 0, 1, 4, {{"Cue/Recorder/Record/On", 0}}, {{"Cue/FX/On", 0}}},
           });
    // Switching off a cue that is not in the group changes nothing more.
    c.cue(kMix, 6, 1);
    c.cue(kInput, 9, 0);
    EXPECT_EQ(9, c.active());
    EXPECT_EQ(1, c.cued(kMix, 6));
}

TEST(CueStack, StereoPairsCueTogetherInBothModes)
{
    for (int mode : {0, 1}) {
        Cues c(mode);
        c.mix("InputChannel/Signal/Relation", {6}, 128);
        c.cue(kInput, 7, 1);
        EXPECT_EQ(1, c.cued(kInput, 6)) << mode;
        c.cue(kInput, 6, 0);
        EXPECT_EQ(0, c.cued(kInput, 7)) << mode;
    }
}

TEST(CueStack, ModeChangesAndClearingFromOutside)
{
    Cues c(1);
    c.cue(kInput, 3, 1);
    c.cue(kKeyIn, 8, 1);  // input 3 stacked
    c.set(3, "Setup", "Cue/Mode", {}, JVariant(0));  // last to mix keeps the cue
    EXPECT_EQ(1, c.cued(kKeyIn, 8));
    c.cue(kKeyIn, 8, 0);  // the stacked cue comes back as a group of its own
    EXPECT_EQ(1, c.cued(kInput, 3));
    EXPECT_EQ(6, c.active());
    c.set(3, "Setup", "Cue/Mode", {}, JVariant(1));  // mix to last clears
    EXPECT_EQ(0, c.cued(kInput, 3));
    EXPECT_EQ(0, c.active());

    c.cue(kMix, 1, 1);
    c.set(6, "Volatile", "Cue/ActiveCategory", {}, JVariant(0));
    EXPECT_EQ(0, c.cued(kMix, 1));
}

TEST(CueStack, RebuildAfterSynchronisationKeepsTheFirstCue)
{
    // Switches as a console's data leave them, stored before the links start.
    Console c(true, linktest::linkedRoots(), false);
    c.set(3, "Setup", "Cue/Mode", {}, JVariant(1));
    for (unsigned int ch : {5u, 2u}) c.set(6, "Volatile", kMix, {0, ch}, JVariant(1));
    c.start();
    ASSERT_EQ(0u, c.initializeResult);
    c.set(6, "Volatile", "Cue/ActiveCategory", {}, JVariant(9));
    EXPECT_EQ(0u, c.manager->onSynchronized());
    // The rebuilt last cue is mix 2; a new cue switches it off only.
    c.set(6, "Volatile", kInput, {0, 0}, JVariant(1));
    EXPECT_EQ(0, c.get(6, "Volatile", kMix, {0, 2}));
    EXPECT_EQ(1, c.get(6, "Volatile", kMix, {0, 5}));
    EXPECT_EQ(6, c.get(6, "Volatile", "Cue/ActiveCategory", {}));
}

// A refresh after a recall waits for a write that holds the tree's locks.
TEST(CueStack, RecallRefreshRunsUnderTheTreeLocks)
{
    Cues c(1);
    MMS::IMutex* lock = c.fields[6]->getMutex();
    ASSERT_NE(nullptr, lock);
    std::atomic<bool> held{false}, done{false};
    std::promise<void> release;
    std::thread writer([&] {
        (void)lock->ctrlLock();
        (void)lock->setPrmLock();
        held = true;
        release.get_future().wait();
        (void)lock->setPrmUnlock();
        (void)lock->ctrlUnlock();
    });
    while (!held) std::this_thread::yield();
    std::thread recall([&] {
        (void)c.manager->onRecalled();
        done = true;
    });
    // Asleep with nothing left to run: held at the lock, or done.
    EXPECT_TRUE(zqtest::waitForQuiet());
    EXPECT_FALSE(done.load());
    release.set_value();
    writer.join();
    recall.join();
    EXPECT_TRUE(done.load());
}

}  // namespace

// Pan links of mix and stereo mix bus pairs and the send point of fixed
// bus pairs, on the real Mixing tree.
#include "LinkTestConsole.h"

namespace {

using linktest::Console;

TEST(PanLink, SwitchingOnTakesTheStereoPansAndOffLeavesThem)
{
    Console console;
    console.mix("InputChannel/ToStereo/Pan", {6}, -20);
    console.mix("InputChannel/ToStereo/Pan", {30}, 41);
    // The flag is written on the odd bus and has to reach bus 2 as well. The stereo pans are then
    // copied to both buses, with two inputs far apart showing that the copy runs over the
    // channels.
    console.mix("Mix/Signal/PanLink", {3}, 1);
    EXPECT_EQ(1, console.mixGet("Mix/Signal/PanLink", {2}));
    for (unsigned int bus : {2u, 3u}) {
        EXPECT_EQ(-20, console.mixGet("InputChannel/ToMix/Pan", {6, bus}));
        EXPECT_EQ(41, console.mixGet("InputChannel/ToMix/Pan", {30, bus}));
    }
    // Bus 4 is outside the pair and keeps its centre pan.
    EXPECT_EQ(0, console.mixGet("InputChannel/ToMix/Pan", {6, 4}));
    console.mix("Mix/Signal/PanLink", {2}, 0);
    EXPECT_EQ(0, console.mixGet("Mix/Signal/PanLink", {3}));
    EXPECT_EQ(-20, console.mixGet("InputChannel/ToMix/Pan", {6, 3}));
}

TEST(PanLink, APanSpreadsOverEveryPanLinkedPair)
{
    Console console;
    console.mix("Mix/Signal/PanLink", {0}, 1);
    console.mix("StMix/Signal/PanLink", {4}, 1);
    struct Row {
        const char* path;
        std::vector<unsigned int> at;
        int value;
        bool spread;
    };
    // The row order matters: the last row writes to a bus without pan link and expects the 9 that
    // the row before it left everywhere.
    const Row rows[] = {
        {"InputChannel/ToStereo/Pan", {7}, 30, true},
        {"InputChannel/ToMix/Pan", {7, 1}, -12, true},
        {"InputChannel/ToStMix/Pan", {7, 5}, 9, true},
        {"InputChannel/ToMix/Pan", {7, 6}, 50, false},  // bus 6 is not pan-linked
    };
    for (const Row& row : rows) {
        console.mix(row.path, row.at, row.value);
        const int expect = row.spread ? row.value : 9;
        for (unsigned int bus : {0u, 1u}) EXPECT_EQ(expect, console.mixGet("InputChannel/ToMix/Pan", {7, bus})) << row.path;
        for (unsigned int bus : {4u, 5u}) EXPECT_EQ(expect, console.mixGet("InputChannel/ToStMix/Pan", {7, bus})) << row.path;
        EXPECT_EQ(expect, console.mixGet("InputChannel/ToStereo/Pan", {7})) << row.path;
    }
}

// A pan-linked pair is found by its even bus: a flag restored on the odd
// bus alone spreads nothing.
TEST(PanLink, OnlyTheEvenBusFlagCounts)
{
    // The links stay inactive until start(), so the flags written before it are not mirrored to
    // their partners. That leaves pair 2/3 with only its odd flag and pair 0/1 with only its even
    // one.
    Console console(true, linktest::linkedRoots(), false);
    console.mix("Mix/Signal/PanLink", {3}, 1);
    console.mix("Mix/Signal/PanLink", {0}, 1);
    console.start();
    console.mix("InputChannel/ToStereo/Pan", {8}, 22);
    EXPECT_EQ(0, console.mixGet("InputChannel/ToMix/Pan", {8, 3}));
    EXPECT_EQ(0, console.mixGet("InputChannel/ToMix/Pan", {8, 2}));
    EXPECT_EQ(22, console.mixGet("InputChannel/ToMix/Pan", {8, 0}));
    // The even flag alone is enough for both halves: bus 1 follows although its own flag was not
    // written.
    EXPECT_EQ(22, console.mixGet("InputChannel/ToMix/Pan", {8, 1}));
}

TEST(SendPointLink, FixedBusPairsShareTheSendPoint)
{
    Console console;
    const struct {
        const char* path;
        unsigned int bus, partner;
    } rows[] = {{"Mix/SendPoint/Pre", 4, 5}, {"Mix/SendPoint/Pre", 7, 6}, {"StMix/SendPoint/Pre", 11, 10}};
    // 50 Pre EQ, 100 Pre Fader, as the bus page writes them.
    for (const auto& row : rows) {
        // Written in both directions with two different values, so the second write is a real
        // change and its arrival cannot be mistaken for the value left by the first.
        console.mix(row.path, {row.bus}, 50);
        EXPECT_EQ(50, console.mixGet(row.path, {row.partner})) << row.path << row.bus;
        console.mix(row.path, {row.partner}, 100);
        EXPECT_EQ(100, console.mixGet(row.path, {row.bus})) << row.path << row.bus;
    }
}

}  // namespace

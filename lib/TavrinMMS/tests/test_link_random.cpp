// Seeded random writes over the real Mixing tree: after every write the
// stereo pairs are sound. Relations hold only 0, 1 or 128 with the partner
// in range, the shared pair records match the tree, a write never fails,
// and a write that makes a pair leaves it marked on both sides and spread.
#include <random>

#include "LinkTestConsole.h"
#include "TavrinMMS/TavrinMMSStLinkInfo.h"

namespace {

using linktest::Console;

// A Relation path with the matching category in the shared pair records; count is the number of
// channels checked.
struct Kind {
    const char* relation;
    TAVRIN::STLINK_CHANNEL_CATEGORY info;
    unsigned int count;
};
const Kind kKinds[] = {{"InputChannel/Signal/Relation", TAVRIN::STLINK_INPUT, 40},
                       {"Mix/Signal/Relation", TAVRIN::STLINK_MIX, 8},
                       {"Matrix/Signal/Relation", TAVRIN::STLINK_MATRIX, 4}};

// A path to write at random, with low and high both included. Relation rows leave them at 0, since
// their values come from relationValues.
struct Target {
    const char* path;
    unsigned int channels, buses;
    int low, high;
};
// Paths without a send level have one bus, so their second index is always 0.
const Target kTargets[] = {
    {"InputChannel/Signal/Relation", 40, 1, 0, 0}, {"Mix/Signal/Relation", 8, 1, 0, 0},
    {"Matrix/Signal/Relation", 4, 1, 0, 0},        {"InputChannel/Fader/Level", 40, 1, -32768, 1000},
    {"InputChannel/ToMix/Level", 40, 8, -32768, 1000}, {"InputChannel/ToMix/Pan", 40, 8, -63, 63},
    {"InputChannel/ToStereo/Pan", 40, 1, -63, 63}, {"InputChannel/Input/Gain", 40, 1, -9600, 2400},
    {"Mix/Signal/PanLink", 8, 1, 0, 1},            {"StMix/Signal/PanLink", 12, 1, 0, 1},
    {"Mix/ToMatrix/On", 8, 4, 0, 1},               {"StInChannel/ToStMix/Level", 4, 12, -32768, 1000},
};

// Compares every Relation with the shared pair record. A failed ASSERT only leaves this function,
// so the caller has to check for it.
void checkPairs(Console& console, const char* after)
{
    TAVRIN::TavrinMMSStLinkInfo* info = console.manager->stLinkInfo();
    for (const Kind& kind : kKinds) {
        for (unsigned int i = 0; i < kind.count; ++i) {
            const int r = console.mixGet(kind.relation, {i});
            ASSERT_TRUE(r == 0 || r == 1 || r == 128) << after << ": " << kind.relation << " " << i << " = " << r;
            // The last channel has no upper neighbour and channel 0 no lower one, so neither may
            // point outside the array.
            ASSERT_FALSE(r == 128 && i + 1 >= kind.count) << after << ": " << kind.relation << " " << i;
            ASSERT_FALSE(r == 1 && i == 0) << after << ": " << kind.relation;
            const TAVRIN::STLINK_TYPE expected =
                (r == 128) ? TAVRIN::STLINK_TYPE_FIRST : (r == 1) ? TAVRIN::STLINK_TYPE_SECOND : TAVRIN::STLINK_TYPE_NONE;
            ASSERT_EQ(expected, info->getType(kind.info, i)) << after << ": " << kind.relation << " " << i;
        }
    }
}

TEST(LinkRandomWrites, PairsStaySoundAfterEveryWrite)
{
    Console console;
    ASSERT_EQ(0u, console.initializeResult);
    // A fixed seed gives the same writes on each run, so the step number in a message is enough to
    // find a failure again.
    std::mt19937 random(20261216);
    // 1 and 128 appear twice to make pairs more often; 2, 127 and 255 are not valid Relations and
    // must leave the pairs sound too.
    const int relationValues[] = {0, 1, 128, 128, 1, 0, 2, 127, 255};
    for (int step = 0; step < 1500; ++step) {
        const Target& t = kTargets[random() % (sizeof(kTargets) / sizeof(kTargets[0]))];
        const unsigned int ch = random() % t.channels;
        const unsigned int bus = random() % t.buses;
        const bool relation = std::strstr(t.path, "Relation") != nullptr;
        // For a pan of -63 to 63 the remainder is taken over 127 values: 0 gives -63 and 126 gives
        // 63.
        const int value = relation ? relationValues[random() % 9]
                                   : t.low + static_cast<int>(random() % static_cast<unsigned int>(t.high - t.low + 1));
        const unsigned int result = console.mix(t.path, {ch, bus}, value);
        const std::string what = std::string(t.path) + " [" + std::to_string(ch) + "," + std::to_string(bus) +
                                 "] = " + std::to_string(value) + " at step " + std::to_string(step);
        // Values outside the descriptor's range are the tree's to refuse.
        if (!relation || value == 0 || value == 1 || value == 128) {
            ASSERT_EQ(0u, result & 0x80000000u) << what;
        }
        checkPairs(console, what.c_str());
        // Stops at the first unsound state, before later writes can hide what caused it.
        if (HasFatalFailure()) return;
        // An unchanged value runs no link (a half-broken pair stays so).
        if (!relation || !(value == 1 || value == 128) || (result & 0x80000100u) != 0x100u) continue;
        // Reached only when bit 31 is clear and bit 8 is set, that is, when the write succeeded
        // and changed the value.
        const int r = console.mixGet(t.path, {ch});
        // For example, 128 on input 39 or 1 on input 0 ends up as 0.
        if (r == 0) continue;  // no partner in range
        const unsigned int partner = (r == 128) ? ch + 1 : ch - 1;
        ASSERT_EQ(r == 128 ? 1 : 128, console.mixGet(t.path, {partner})) << what;
        if (std::strncmp(t.path, "InputChannel", 12) == 0) {
            // Pans depend on position, not on which side was written: the lower channel goes to
            // -63 and the upper to 63.
            const unsigned int lo = ch < partner ? ch : partner;
            ASSERT_EQ(-63, console.mixGet("InputChannel/ToStereo/Pan", {lo})) << what;
            ASSERT_EQ(63, console.mixGet("InputChannel/ToStereo/Pan", {lo + 1})) << what;
            ASSERT_EQ(console.mixGet("InputChannel/Fader/Level", {ch}),
                      console.mixGet("InputChannel/Fader/Level", {partner}))
                << what;
        }
    }
}

}  // namespace

// Head-amp gains of stereo input pairs on the real Processing tree: the
// gang with stored offsets, clamping, gain unlink, slot ports, head-amp
// control off, and what making a pair copies.
#include "LinkTestConsole.h"

namespace {

using linktest::Console;

class HeadAmps : public Console {
public:
    unsigned int port(const char* kind, unsigned int p, int gain)
    {
        return set(1, "Processing", (std::string(kind) + "/InputPort/HeadAmp/Gain").c_str(), {0, p}, JVariant(gain));
    }
    int port(const char* kind, unsigned int p)
    {
        return get(1, "Processing", (std::string(kind) + "/InputPort/HeadAmp/Gain").c_str(), {0, p});
    }
    void offset(const char* kind, unsigned int ch, int value)
    {
        mix((std::string("InputChannel/") + kind + "/InputPort/GainOffset").c_str(), {ch}, value);
    }
    int offset(const char* kind, unsigned int ch)
    {
        return mixGet((std::string("InputChannel/") + kind + "/InputPort/GainOffset").c_str(), {ch});
    }
};

TEST(ProcessingLink, BuiltInGainsFollowWithTheStoredOffset)
{
    HeadAmps c;
    c.port("BuiltIn", 0, 1500);
    c.mix("InputChannel/Signal/Relation", {0}, 128);
    EXPECT_EQ(1500, c.port("BuiltIn", 1));  // the pair took input 0's gain
    EXPECT_EQ(0, c.offset("BuiltIn", 1));
    c.offset("BuiltIn", 1, 600);
    c.port("BuiltIn", 0, 2000);
    EXPECT_EQ(2600, c.port("BuiltIn", 1));
    c.port("BuiltIn", 1, 1000);
    EXPECT_EQ(400, c.port("BuiltIn", 0));

    // The tree limits the partner: the offset is kept, not measured again.
    c.port("BuiltIn", 0, 6600);
    EXPECT_EQ(6600, c.port("BuiltIn", 1));
    EXPECT_EQ(600, c.offset("BuiltIn", 1));
    c.port("BuiltIn", 0, 1000);
    EXPECT_EQ(1600, c.port("BuiltIn", 1));

    // Gain unlinked: only the written port moves, the offset is measured.
    c.set(6, "Volatile", "InputChannel/GainUnlink", {1}, JVariant(1));
    c.port("BuiltIn", 0, 3000);
    EXPECT_EQ(1600, c.port("BuiltIn", 1));
    EXPECT_EQ(-1400, c.offset("BuiltIn", 1));
}

// Head-amp gains span -6..+66 dB: a measured port offset may reach 72 dB.
TEST(ProcessingLink, PortOffsetsHoldTheWholeGainSpan)
{
    HeadAmps c;
    c.mix("InputChannel/Signal/Relation", {0}, 128);
    c.set(6, "Volatile", "InputChannel/GainUnlink", {1}, JVariant(1));
    c.port("BuiltIn", 0, -600);
    c.port("BuiltIn", 1, 6600);
    EXPECT_EQ(7200, c.offset("BuiltIn", 1));
    c.port("BuiltIn", 1, 6000);
    EXPECT_EQ(6600, c.offset("BuiltIn", 1));
    c.set(6, "Volatile", "InputChannel/GainUnlink", {1}, JVariant(0));
    c.port("BuiltIn", 0, -500);
    EXPECT_EQ(6100, c.port("BuiltIn", 1));
}

TEST(ProcessingLink, SlotGainsFollowUnlessHeadAmpControlIsOff)
{
    HeadAmps c;
    c.mix("InputChannel/Signal/Relation", {4}, 128);
    c.offset("Slot", 5, -300);
    c.port("Slot", 5, 3000);
    EXPECT_EQ(3300, c.port("Slot", 4));
    c.set(3, "Setup", "HAControl/On", {}, JVariant(0));
    c.port("Slot", 5, 2000);
    EXPECT_EQ(3300, c.port("Slot", 4));
    EXPECT_EQ(-1300, c.offset("Slot", 5));
    // Slot ports 62 and 63 are the two halves of stereo input 2; port 50 is no one's.
    c.set(3, "Setup", "HAControl/On", {}, JVariant(1));
    c.port("Slot", 62, 2500);
    EXPECT_EQ(2500, c.port("Slot", 63));
    c.port("Slot", 50, 2500);
    EXPECT_EQ(-600, c.port("Slot", 51));
}

TEST(ProcessingLink, MakingAPairFromEitherSideCopiesItsGains)
{
    HeadAmps c;
    c.port("BuiltIn", 7, 4000);
    c.port("Slot", 7, 3500);
    c.offset("BuiltIn", 7, 900);
    c.offset("Slot", 6, 700);
    c.mix("InputChannel/Signal/Relation", {7}, 1);
    EXPECT_EQ(4000, c.port("BuiltIn", 6));
    EXPECT_EQ(3500, c.port("Slot", 6));
    EXPECT_EQ(0, c.offset("BuiltIn", 7));
    EXPECT_EQ(0, c.offset("Slot", 6));
    // A mix pair touches no head amp.
    c.port("BuiltIn", 2, 100);
    c.mix("Mix/Signal/Relation", {2}, 128);
    EXPECT_EQ(-600, c.port("BuiltIn", 3));
}

}  // namespace

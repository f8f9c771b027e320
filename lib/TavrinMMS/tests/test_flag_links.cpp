// Flags of the Setup, SceneInfo, Security and Volatile roots follow stereo
// pairs: copied when a pair is made, mirrored while it lasts, left alone
// when it breaks.
#include "LinkTestConsole.h"

namespace {

using linktest::Console;

struct Flag {
    unsigned int field;
    const char* root;
    const char* path;
    std::vector<unsigned int> at;  // with the channel at its level
    unsigned int level;            // the level that holds the channel
    int value;
};

std::vector<unsigned int> withChannel(const Flag& f, unsigned int ch)
{
    std::vector<unsigned int> at = f.at;
    at[f.level] = ch;
    return at;
}

TEST(FlagLinks, MakingAnInputPairCopiesEveryFlagOfTheWrittenChannel)
{
    Console c;
    const Flag copied[] = {
        {3, "Setup", "MuteSafe/InputChannel/On", {0, 0}, 1, 1},
        {3, "Setup", "RecallSafe/ZQ/InputChannel/SafeOn", {0, 0, 0}, 2, 1},
        {3, "Setup", "RecallSafe/ZQ/InputChannel/Target", {0, 0, 0}, 2, 0x55},
        {12, "SceneInfo", "Fading/InputChannel/On", {0, 0}, 1, 1},
        {5, "Security", "UserAccount/ZQ/UserLevel/InputChannel/Target", {0, 0, 0, 0}, 3, 0x11},
        {5, "Security", "UserAccount/ZQ/UserLevel/InputChannel/Target", {0, 0, 3, 0}, 3, 0x22},
        {6, "Volatile", "Cue/InputChannel/On", {0, 0}, 1, 1},
        {6, "Volatile", "MuteTemporaryOff/InputChannel/On", {0, 0}, 1, 1},
    };
    for (const Flag& f : copied) c.set(f.field, f.root, f.path, withChannel(f, 2), JVariant(f.value));
    c.set(6, "Volatile", "InputChannel/GainUnlink", {2}, JVariant(1));
    c.mix("InputChannel/Signal/Relation", {2}, 128);
    for (const Flag& f : copied) {
        EXPECT_EQ(f.value, c.get(f.field, f.root, f.path, withChannel(f, 3))) << f.path << " account " << f.at[2];
    }
    EXPECT_EQ(0, c.get(6, "Volatile", "InputChannel/GainUnlink", {3}));

    // While paired, a flag written on either side reaches the other.
    const Flag mirrored[] = {
        {3, "Setup", "RecallSafe/ZQ/InputChannel/Target", {0, 0, 0}, 2, 0x7},
        {12, "SceneInfo", "Fading/InputChannel/On", {0, 0}, 1, 0},
        {5, "Security", "UserAccount/ZQ/UserLevel/InputChannel/Target", {0, 0, 2, 0}, 3, 0x3},
        {6, "Volatile", "InputChannel/GainUnlink", {0}, 0, 1},
    };
    for (const Flag& f : mirrored) {
        c.set(f.field, f.root, f.path, withChannel(f, 3), JVariant(f.value));
        EXPECT_EQ(f.value, c.get(f.field, f.root, f.path, withChannel(f, 2))) << f.path;
    }
    // Cue switches of a pair go together through the cue stack.
    c.set(6, "Volatile", "Cue/InputChannel/On", {0, 3}, JVariant(0));
    EXPECT_EQ(0, c.get(6, "Volatile", "Cue/InputChannel/On", {0, 2}));

    // Broken, every flag stays as it is and nothing is mirrored any more.
    c.mix("InputChannel/Signal/Relation", {2}, 0);
    c.mix("InputChannel/Signal/Relation", {3}, 0);
    EXPECT_EQ(0x7, c.get(3, "Setup", "RecallSafe/ZQ/InputChannel/Target", {0, 0, 3}));
    c.set(3, "Setup", "MuteSafe/InputChannel/On", {0, 2}, JVariant(0));
    EXPECT_EQ(1, c.get(3, "Setup", "MuteSafe/InputChannel/On", {0, 3}));
}

TEST(FlagLinks, FixedPairsAlwaysMirrorAndBusPairsCopyTheirFlags)
{
    Console c;
    c.set(3, "Setup", "MuteSafe/StInChannel/On", {0, 2}, JVariant(1));
    EXPECT_EQ(1, c.get(3, "Setup", "MuteSafe/StInChannel/On", {0, 3}));
    c.set(3, "Setup", "RecallSafe/ZQ/Stereo/Target", {0, 0, 1}, JVariant(9));
    EXPECT_EQ(9, c.get(3, "Setup", "RecallSafe/ZQ/Stereo/Target", {0, 0, 0}));
    // An unpaired mix bus keeps its flags to itself until a pair is made.
    c.set(3, "Setup", "RecallSafe/ZQ/Mix/WithSend", {0, 0, 6}, JVariant(1));
    c.set(12, "SceneInfo", "Fading/Mix/On", {0, 6}, JVariant(1));
    c.set(6, "Volatile", "Cue/Mix/On", {0, 6}, JVariant(1));
    EXPECT_EQ(0, c.get(3, "Setup", "RecallSafe/ZQ/Mix/WithSend", {0, 0, 7}));
    c.mix("Mix/Signal/Relation", {6}, 128);
    EXPECT_EQ(1, c.get(3, "Setup", "RecallSafe/ZQ/Mix/WithSend", {0, 0, 7}));
    EXPECT_EQ(1, c.get(12, "SceneInfo", "Fading/Mix/On", {0, 7}));
    EXPECT_EQ(1, c.get(6, "Volatile", "Cue/Mix/On", {0, 7}));
}

}  // namespace

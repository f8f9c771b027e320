// Mute groups, DCA mutes, mute masters and mute safe restore or clear the
// temporary mute-off flags of channels, on the real Mixing, Setup and
// Volatile trees.
#include "LinkTestConsole.h"

namespace {

using linktest::Console;

struct Channel {
    const char* kind;  // "InputChannel", "StInChannel", "FxRtnChannel"
    unsigned int index;
};

class MuteConsole : public Console {
public:
    int flag(const Channel& ch) { return get(6, "Volatile", (std::string("MuteTemporaryOff/") + ch.kind + "/On").c_str(), {0, ch.index}); }
    int on(const Channel& ch) { return mixGet((std::string(ch.kind) + "/Fader/On").c_str(), {ch.index}); }
    // A channel muted by hand and its flag set, as the mute-off view leaves it.
    void prepare(const Channel& ch)
    {
        mix((std::string(ch.kind) + "/Fader/On").c_str(), {ch.index}, 0);
        set(6, "Volatile", (std::string("MuteTemporaryOff/") + ch.kind + "/On").c_str(), {0, ch.index}, JVariant(1));
    }
    void assignDCA(const Channel& ch, unsigned int dca, int value)
    {
        mix((std::string(ch.kind) + "/DCAGroup/Assign").c_str(), {ch.index, dca}, value);
    }
    void master(unsigned int m, int value) { set(3, "Setup", "MuteMaster/On", {m}, JVariant(value)); }
};

TEST(MuteLink, DCASwitchedOnRestoresAChannelNoOtherSourceMutes)
{
    const Channel input{"InputChannel", 7};
    struct Row {
        bool alsoOffDCA;
        int flag, on;
    } rows[] = {{false, 0, 1}, {true, 1, 0}};
    for (const Row& row : rows) {
        MuteConsole c;
        c.mix("DCA/Fader/On", {2}, 0);
        c.mix("DCA/Fader/On", {5}, 0);
        c.assignDCA(input, 2, 1);
        if (row.alsoOffDCA) c.assignDCA(input, 5, 1);
        c.prepare(input);
        c.mix("DCA/Fader/On", {2}, 1);
        EXPECT_EQ(row.flag, c.flag(input)) << row.alsoOffDCA;
        EXPECT_EQ(row.on, c.on(input)) << row.alsoOffDCA;
    }
}

TEST(MuteLink, DCASwitchedOffClearsFlagsOfEveryKindWithoutTouchingOn)
{
    MuteConsole c;
    const Channel channels[] = {{"InputChannel", 3}, {"StInChannel", 1}, {"FxRtnChannel", 2}};
    for (const Channel& ch : channels) {
        c.assignDCA(ch, 4, 1);
        c.prepare(ch);
    }
    c.mix("DCA/Fader/On", {4}, 0);
    for (const Channel& ch : channels) {
        EXPECT_EQ(0, c.flag(ch)) << ch.kind;
        EXPECT_EQ(0, c.on(ch)) << ch.kind;
    }
}

TEST(MuteLink, MuteGroupsAndMastersRestoreOrClear)
{
    const Channel fx{"FxRtnChannel", 1};
    {
        MuteConsole c;
        c.mix("FxRtnChannel/MuteGroup/Assign", {1, 0}, 1);
        c.master(2, 1);
        c.prepare(fx);
        c.mix("FxRtnChannel/MuteGroup/Assign", {1, 0}, 0);
        EXPECT_EQ(0, c.flag(fx));
        EXPECT_EQ(1, c.on(fx));
    }
    {
        MuteConsole c;
        c.mix("FxRtnChannel/MuteGroup/Assign", {1, 0}, 1);
        c.prepare(fx);
        c.mix("FxRtnChannel/MuteGroup/Assign", {1, 0}, 0);  // master 2 is off
        EXPECT_EQ(1, c.flag(fx));
        EXPECT_EQ(0, c.on(fx));
    }
    {
        // Master 0 covers inputs and stereo inputs, except the mute-safe ones.
        MuteConsole c;
        const Channel in{"InputChannel", 5}, safe{"InputChannel", 6}, st{"StInChannel", 0};
        for (const Channel& ch : {in, safe, st, fx}) c.prepare(ch);
        c.set(3, "Setup", "MuteSafe/InputChannel/On", {0, 6}, JVariant(1));
        c.master(0, 1);
        EXPECT_EQ(0, c.flag(in));
        EXPECT_EQ(0, c.flag(st));
        EXPECT_EQ(1, c.flag(safe));
        EXPECT_EQ(1, c.flag(fx));
        // Switching it off again restores nothing: the flags are gone.
        c.master(0, 0);
        EXPECT_EQ(0, c.on(in));
    }
    {
        // Mute safe on for a return muted only by master 1 restores it; for a
        // channel no master mutes nothing happens; an already-on channel
        // only loses its flag.
        MuteConsole c;
        const Channel quiet{"InputChannel", 9};
        c.master(1, 1);
        c.prepare(fx);
        c.prepare(quiet);
        c.set(3, "Setup", "MuteSafe/FxRtnChannel/On", {0, 1}, JVariant(1));
        EXPECT_EQ(0, c.flag(fx));
        EXPECT_EQ(1, c.on(fx));
        c.set(3, "Setup", "MuteSafe/InputChannel/On", {0, 9}, JVariant(1));
        EXPECT_EQ(1, c.flag(quiet));
    }
}

}  // namespace

namespace {

// Without the Setup root the masters and mute safes cannot be read: the
// channel counts as still muted and is not switched on.
TEST(MuteLink, AFailedReadKeepsTheChannelMuted)
{
    Console c(true, {{0, "Mixing"}, {6, "Volatile"}});
    c.mix("DCA/Fader/On", {2}, 0);
    c.mix("InputChannel/DCAGroup/Assign", {7, 2}, 1);
    c.mix("InputChannel/Fader/On", {7}, 0);
    c.set(6, "Volatile", "MuteTemporaryOff/InputChannel/On", {0, 7}, JVariant(1));
    c.mix("DCA/Fader/On", {2}, 1);
    EXPECT_EQ(1, c.get(6, "Volatile", "MuteTemporaryOff/InputChannel/On", {0, 7}));
    EXPECT_EQ(0, c.mixGet("InputChannel/Fader/On", {7}));
}

}  // namespace

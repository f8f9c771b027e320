// The stereo link on the real Mixing tree: making and breaking pairs with
// the writes each causes, mirroring while paired, sends to bus pairs, the
// gain follow, and the refresh of the stereo-link information.
#include "LinkTestConsole.h"
#include "TavrinMMS/TavrinMMSStLinkInfo.h"
#include "TavrinMMS/TavrinStLink.h"

namespace {

using linktest::Console;
using TAVRIN::STLINK_INPUT;

TEST(StereoLink, MakingAnInputPairMarksThePartnerCopiesAndSpreadsPans)
{
    Console console;
    ASSERT_EQ(0u, console.initializeResult);
    console.mix("InputChannel/Fader/Level", {4}, -1000);
    console.mix("InputChannel/Label/Name", {4}, 0);
    console.mix("InputChannel/ToMix/Level", {4, 3}, -500);
    console.mix("InputChannel/Input/GainOffset", {4}, 300);
    console.mix("InputChannel/Input/GainOffset", {5}, 200);

    const unsigned int result = console.mix("InputChannel/Signal/Relation", {4}, 128);
    EXPECT_EQ(0u, result & 0x80000000u);
    EXPECT_EQ(0x800u, result & 0x800u);  // the links carried the write
    EXPECT_EQ(1, console.mixGet("InputChannel/Signal/Relation", {5}));
    EXPECT_EQ(-1000, console.mixGet("InputChannel/Fader/Level", {5}));
    EXPECT_EQ(-500, console.mixGet("InputChannel/ToMix/Level", {5, 3}));
    for (unsigned int ch : {4u, 5u}) {
        const int pan = (ch == 4) ? -63 : 63;
        EXPECT_EQ(pan, console.mixGet("InputChannel/ToStereo/Pan", {ch}));
        for (unsigned int j = 0; j < 12; ++j) EXPECT_EQ(pan, console.mixGet("InputChannel/ToStMix/Pan", {ch, j}));
        // No mix pair is made: every mix-bus pan is centred.
        for (unsigned int m = 0; m < 8; ++m) EXPECT_EQ(0, console.mixGet("InputChannel/ToMix/Pan", {ch, m}));
        EXPECT_EQ(0, console.mixGet("InputChannel/Input/GainOffset", {ch}));
    }
    TAVRIN::TavrinMMSStLinkInfo* info = console.manager->stLinkInfo();
    EXPECT_EQ(TAVRIN::STLINK_TYPE_FIRST, info->getType(STLINK_INPUT, 4));
    EXPECT_EQ(TAVRIN::STLINK_TYPE_SECOND, info->getType(STLINK_INPUT, 5));

    // Made from the second side, the written channel's settings win and the
    // lower channel stays hard left.
    console.mix("InputChannel/Fader/Level", {9}, 500);
    console.mix("InputChannel/Signal/Relation", {9}, 1);
    EXPECT_EQ(128, console.mixGet("InputChannel/Signal/Relation", {8}));
    EXPECT_EQ(500, console.mixGet("InputChannel/Fader/Level", {8}));
    EXPECT_EQ(-63, console.mixGet("InputChannel/ToStereo/Pan", {8}));
    EXPECT_EQ(63, console.mixGet("InputChannel/ToStereo/Pan", {9}));
    EXPECT_EQ(TAVRIN::STLINK_TYPE_SECOND, info->getType(STLINK_INPUT, 9));
}

TEST(StereoLink, PairedChannelsMirrorAllButTheExcludedParameters)
{
    Console console;
    console.mix("InputChannel/Signal/Relation", {4}, 128);
    struct Row {
        const char* path;
        std::vector<unsigned int> at;
        int value;
        bool mirrored;
    };
    const Row rows[] = {
        {"InputChannel/Fader/Level", {4}, -1234, true},  // exact value, no rounding
        {"InputChannel/Fader/On", {5}, 0, true},
        {"InputChannel/PEQ/Bank/Band/Gain", {4, 0, 0, 1}, 600, true},
        {"InputChannel/Gate/Bank/Gate/Threshold", {4}, -3000, true},
        {"InputChannel/Input/Phase", {4}, 1, false},
        {"InputChannel/AutoMixer/Weight", {5}, -100, false},
        {"InputChannel/ToStereo/Pan", {4}, -20, false},
    };
    for (const Row& row : rows) {
        std::vector<unsigned int> partner = row.at;
        partner[0] ^= 1u;
        const int before = console.mixGet(row.path, partner);
        EXPECT_EQ(0u, console.mix(row.path, row.at, row.value) & 0x80000000u) << row.path;
        EXPECT_EQ(row.mirrored ? row.value : before, console.mixGet(row.path, partner)) << row.path;
    }
    // A stereo input's two halves are a fixed pair: even the name follows.
    JVariant name("Keys", 5);
    console.set(0, "Mixing", "StInChannel/Label/Name", {2}, name);
    MMSFUNC::MMSAddress address(console.mixing(), "Mixing", "StInChannel/Label/Name");
    address.setCh(0, 3);
    JVariant read;
    ASSERT_EQ(0u, address.getValue(read) & 0x80000000u);
    EXPECT_STREQ("Keys", read.toString());
    // An unpaired input mirrors nothing.
    console.mix("InputChannel/Fader/Level", {20}, -700);
    EXPECT_EQ(-32768, console.mixGet("InputChannel/Fader/Level", {21}));
}

TEST(StereoLink, BreakingReleasesOnlyTheWrittenSide)
{
    Console console;
    console.mix("InputChannel/Signal/Relation", {4}, 128);
    const unsigned int result = console.mix("InputChannel/Signal/Relation", {4}, 0);
    EXPECT_EQ(0u, result & 0x80000000u);
    TAVRIN::TavrinMMSStLinkInfo* info = console.manager->stLinkInfo();
    EXPECT_EQ(TAVRIN::STLINK_TYPE_NONE, info->getType(STLINK_INPUT, 4));
    EXPECT_EQ(TAVRIN::STLINK_TYPE_SECOND, info->getType(STLINK_INPUT, 5));
    EXPECT_EQ(1, console.mixGet("InputChannel/Signal/Relation", {5}));
    console.mix("InputChannel/Signal/Relation", {5}, 0);
    EXPECT_EQ(TAVRIN::STLINK_TYPE_NONE, info->getType(STLINK_INPUT, 5));
    console.mix("InputChannel/Fader/Level", {4}, 100);
    EXPECT_EQ(-32768, console.mixGet("InputChannel/Fader/Level", {5}));
}

// A Relation whose partner would be outside the channels is normalised to
// "not linked" instead of leaving a half pair.
TEST(StereoLink, RelationWithoutPartnerInRangeBecomesUnlinked)
{
    Console console;
    struct Row {
        const char* path;
        unsigned int channel;
        int value;
    };
    const Row rows[] = {
        {"InputChannel/Signal/Relation", 39, 128},
        {"InputChannel/Signal/Relation", 0, 1},
        {"Mix/Signal/Relation", 7, 128},
        {"Matrix/Signal/Relation", 0, 1},
        {"Mix/Signal/Relation", 1, 128},  // buses pair 0-1, 2-3, ... only
        {"Matrix/Signal/Relation", 2, 1},
        {"InputChannel/Signal/Relation", 12, 2},  // no Relation value at all
    };
    for (const Row& row : rows) {
        console.mix(row.path, {row.channel}, row.value);
        EXPECT_EQ(0, console.mixGet(row.path, {row.channel})) << row.path << " " << row.channel;
    }
    EXPECT_EQ(-32768, console.mixGet("InputChannel/Fader/Level", {38}));
    EXPECT_EQ(0, console.mixGet("InputChannel/Signal/Relation", {38}));
    EXPECT_FALSE(console.manager->stLinkInfo()->isLink(STLINK_INPUT, 39));
    EXPECT_FALSE(console.manager->stLinkInfo()->isLink(TAVRIN::STLINK_MIX, 1));

    // A value the tree clips reaches the links as stored: 255 is 128.
    console.mix("InputChannel/Signal/Relation", {16}, 255);
    EXPECT_EQ(128, console.mixGet("InputChannel/Signal/Relation", {16}));
    EXPECT_EQ(1, console.mixGet("InputChannel/Signal/Relation", {17}));
    EXPECT_TRUE(console.manager->stLinkInfo()->isLink(STLINK_INPUT, 17));
}

// Half pairs restored from a backup, before the links run, are read back as
// unlinked by the refresh.
TEST(StereoLink, RestoredHalfPairsRefreshAsUnlinked)
{
    Console console(true, linktest::linkedRoots(), false);
    console.mix("InputChannel/Signal/Relation", {39}, 128);
    console.mix("InputChannel/Signal/Relation", {0}, 1);
    console.mix("InputChannel/Signal/Relation", {20}, 128);
    console.mix("InputChannel/Signal/Relation", {21}, 1);
    console.start();
    ASSERT_EQ(0u, console.initializeResult);
    TAVRIN::TavrinMMSStLinkInfo* info = console.manager->stLinkInfo();
    EXPECT_FALSE(info->isLink(STLINK_INPUT, 39));
    EXPECT_FALSE(info->isLink(STLINK_INPUT, 0));
    EXPECT_EQ(21u, info->getPairId(STLINK_INPUT, 20));
    EXPECT_EQ(0u, console.manager->onSynchronized());
    EXPECT_FALSE(info->isLink(STLINK_INPUT, 39));
}

TEST(StereoLink, InputGainFollowsWithTheKeptOffset)
{
    Console console;
    console.mix("InputChannel/Signal/Relation", {4}, 128);
    console.mix("InputChannel/Input/Gain", {4}, 1000);
    EXPECT_EQ(1000, console.mixGet("InputChannel/Input/Gain", {5}));
    // The offset lives on the second channel and is not mirrored.
    console.mix("InputChannel/Input/GainOffset", {5}, 500);
    console.mix("InputChannel/Input/Gain", {4}, 1200);
    EXPECT_EQ(1700, console.mixGet("InputChannel/Input/Gain", {5}));
    console.mix("InputChannel/Input/Gain", {5}, 2000);
    EXPECT_EQ(1500, console.mixGet("InputChannel/Input/Gain", {4}));

    // Gain unlinked: the partner stays, the offset is measured again.
    console.set(6, "Volatile", "InputChannel/GainUnlink", {4}, JVariant(1));
    console.mix("InputChannel/Input/Gain", {4}, 300);
    EXPECT_EQ(2000, console.mixGet("InputChannel/Input/Gain", {5}));
    EXPECT_EQ(1700, console.mixGet("InputChannel/Input/GainOffset", {5}));
}

// Gains span -96..+24 dB, so a measured offset may reach 120 dB either way
// and the partner follows with the whole of it.
TEST(StereoLink, KeptOffsetHoldsTheWholeGainSpan)
{
    Console console;
    console.mix("InputChannel/Signal/Relation", {4}, 128);
    console.set(6, "Volatile", "InputChannel/GainUnlink", {4}, JVariant(1));
    console.set(6, "Volatile", "InputChannel/GainUnlink", {5}, JVariant(1));
    console.mix("InputChannel/Input/Gain", {4}, -600);
    console.mix("InputChannel/Input/Gain", {5}, 2000);
    EXPECT_EQ(2600, console.mixGet("InputChannel/Input/GainOffset", {5}));
    console.mix("InputChannel/Input/Gain", {4}, -9600);
    console.mix("InputChannel/Input/Gain", {5}, 2400);
    EXPECT_EQ(12000, console.mixGet("InputChannel/Input/GainOffset", {5}));
    console.mix("InputChannel/Input/Gain", {4}, -600);
    EXPECT_EQ(3000, console.mixGet("InputChannel/Input/GainOffset", {5}));

    console.set(6, "Volatile", "InputChannel/GainUnlink", {4}, JVariant(0));
    console.set(6, "Volatile", "InputChannel/GainUnlink", {5}, JVariant(0));
    console.mix("InputChannel/Input/Gain", {4}, -700);
    EXPECT_EQ(2300, console.mixGet("InputChannel/Input/Gain", {5}));
}

TEST(StereoLink, SendsReachBothBusesOfALinkedPair)
{
    Console console;
    console.mix("Mix/Signal/Relation", {2}, 128);
    EXPECT_EQ(1, console.mixGet("Mix/Signal/Relation", {3}));
    EXPECT_EQ(1, console.mixGet("Mix/Signal/PanLink", {2}));
    EXPECT_EQ(1, console.mixGet("Mix/Signal/PanLink", {3}));

    console.mix("InputChannel/ToMix/Level", {10, 2}, -600);
    EXPECT_EQ(-600, console.mixGet("InputChannel/ToMix/Level", {10, 3}));
    EXPECT_EQ(-32768, console.mixGet("InputChannel/ToMix/Level", {11, 2}));

    console.mix("InputChannel/Signal/Relation", {10}, 128);
    console.mix("InputChannel/ToMix/Level", {10, 3}, -900);
    for (unsigned int ch : {10u, 11u}) {
        for (unsigned int bus : {2u, 3u}) EXPECT_EQ(-900, console.mixGet("InputChannel/ToMix/Level", {ch, bus}));
    }
    // A pan reaches both buses of the written input only.
    console.mix("InputChannel/ToMix/Pan", {10, 2}, -30);
    EXPECT_EQ(-30, console.mixGet("InputChannel/ToMix/Pan", {10, 3}));
    EXPECT_EQ(63, console.mixGet("InputChannel/ToMix/Pan", {11, 2}));
    // Stereo mix buses are fixed pairs.
    console.mix("FxRtnChannel/ToStMix/Level", {1, 5}, -100);
    EXPECT_EQ(-100, console.mixGet("FxRtnChannel/ToStMix/Level", {1, 4}));
    // A paired mix's matrix on-switch to an unlinked matrix follows; its level does not.
    console.mix("Mix/ToMatrix/On", {2, 1}, 0);
    EXPECT_EQ(0, console.mixGet("Mix/ToMatrix/On", {3, 1}));
    console.mix("Mix/ToMatrix/Level", {2, 1}, -300);
    EXPECT_EQ(-32768, console.mixGet("Mix/ToMatrix/Level", {3, 1}));
}

// Making a mix pair resets pans and copies sends of every sending channel;
// breaking it centres the pans towards the written bus.
TEST(StereoLink, MixPairResetsPansAndSendsOfEveryChannel)
{
    Console console;
    console.mix("InputChannel/ToStereo/Pan", {7}, 25);
    console.mix("Group/ToMix/On", {3, 0}, 0);
    console.mix("Mix/Output/Balance", {1}, 40);
    console.mix("Mix/Signal/Relation", {0}, 128);
    EXPECT_EQ(0, console.mixGet("Mix/Output/Balance", {1}));
    EXPECT_EQ(0, console.mixGet("Group/ToMix/On", {3, 1}));
    // An unpaired input keeps its stereo pan on the pair, a fixed pair splits.
    EXPECT_EQ(25, console.mixGet("InputChannel/ToMix/Pan", {7, 0}));
    EXPECT_EQ(25, console.mixGet("InputChannel/ToMix/Pan", {7, 1}));
    EXPECT_EQ(-63, console.mixGet("StInChannel/ToMix/Pan", {2, 1}));
    EXPECT_EQ(63, console.mixGet("FxRtnChannel/ToMix/Pan", {3, 0}));

    console.mix("Mix/Signal/Relation", {0}, 0);
    EXPECT_EQ(0, console.mixGet("Mix/Signal/PanLink", {0}));
    EXPECT_EQ(0, console.mixGet("InputChannel/ToMix/Pan", {7, 0}));
    EXPECT_EQ(25, console.mixGet("InputChannel/ToMix/Pan", {7, 1}));
}

TEST(StereoLink, MatrixPairCopiesSendsOfTheSendingBuses)
{
    Console console;
    console.mix("Stereo/ToMatrix/Level", {0, 2}, -400);
    console.mix("Mono/ToMatrix/On", {0, 2}, 0);
    console.mix("Matrix/Output/Balance", {3}, 10);
    console.mix("Matrix/Signal/Relation", {2}, 128);
    EXPECT_EQ(1, console.mixGet("Matrix/Signal/Relation", {3}));
    EXPECT_EQ(0, console.mixGet("Matrix/Output/Balance", {3}));
    // The stereo bus is a fixed pair: its first half's level reaches both halves.
    for (unsigned int ch : {0u, 1u}) {
        for (unsigned int m : {2u, 3u}) EXPECT_EQ(-400, console.mixGet("Stereo/ToMatrix/Level", {ch, m}));
    }
    EXPECT_EQ(0, console.mixGet("Mono/ToMatrix/On", {0, 3}));
}

TEST(LinkManager, RootsWithoutPluginAndMissingFields)
{
    TAVRIN::TavrinMMSLinkPluginManager manager;
    MMS::Field field(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(0x80000000u, manager.appendPlugin(nullptr, 0));
    for (unsigned int id : {2u, 4u, 7u, 8u, 9u, 10u, 11u, 13u, 18u, 100u}) {
        EXPECT_EQ(0u, manager.appendPlugin(&field, id)) << id;
    }
    EXPECT_EQ(nullptr, manager.getPlugin(TAVRIN::MMSFIELD_FX));
    EXPECT_EQ(0u, manager.onSynchronized());
    EXPECT_EQ(0x80000000u, manager.onRecalled());

    // Without the Processing field, initialise stops after the Mixing nodes.
    Console console(true, {{0, "Mixing"}, {3, "Setup"}});
    EXPECT_EQ(0x80000000u, console.initializeResult);
    ASSERT_NE(nullptr, console.manager->stLink());
    console.mix("InputChannel/Signal/Relation", {0}, 128);
    EXPECT_EQ(1, console.mixGet("InputChannel/Signal/Relation", {1}));
}

}  // namespace

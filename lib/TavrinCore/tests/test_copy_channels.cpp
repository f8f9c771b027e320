// Channels and their modules through the clipboard on real fields: copy,
// paste, compare and default recall, what each leaves on the target and in
// the buffer, and the linked bus level after a whole-channel paste.
#include "TavrinCore/TavrinCopyBuffer.h"
#include "MMSFunc/config/TavrinAddressSupport.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinTestConsole.h"

#include <string>

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinCopyBuffer;
typedef TavrinCopyBuffer CB;

namespace {

const unsigned int kIn = TavrinChInfo::CHCAT_INPUT;
const unsigned int kCatStIn = TavrinChInfo::CHCAT_ST_IN;
const unsigned int kCatFxRtn = TavrinChInfo::CHCAT_FX_RTN;

// The clipboard is static, so SetUp opens it and TearDown closes it around each test. The console
// fields are real ones and nothing here puts their old values back: a test has to write the fields
// it relies on before it copies or pastes. The pair source isn't reset here either, so a test that
// installs one must clear it itself.
class CopyChannels : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0u, CB::initialize()); }
    void TearDown() override
    {
        (void)CB::finalize();
        // The rounding function is static state as well. Clearing it here, not at the end of the
        // test that sets it, also covers a test that stops early on a failed ASSERT.
        CB::setFaderRounding(nullptr);
    }
    // An ASSERT in a void helper ends only the helper. After a failed write the calling test goes
    // on, with the failure already recorded under the field's path.
    void set(const char* path, std::vector<unsigned int> channels, const JVariant& value)
    {
        // Only the top bit means failure. A write may return other bits and still count as done,
        // so the result is masked instead of being compared with 0 whole.
        ASSERT_EQ(0u, console.set("Mixing", path, channels, value) & 0x80000000u) << path;
    }
    int get(const char* path, std::vector<unsigned int> channels)
    {
        return console.get("Mixing", path, channels).toInt32(nullptr);
    }
    std::string text(const char* path, unsigned int id)
    {
        return console.get("Mixing", path, {id}).toString();
    }
    // A recognisable EQ on one channel of a node.
    void setEQ(const std::string& node, unsigned int id, unsigned int on, unsigned int hpf)
    {
        set((node + "/PEQ/On").c_str(), {id}, JVariant(static_cast<unsigned char>(on)));
        set((node + "/PEQ/Bank/HPF/Frequency").c_str(), {id}, JVariant(hpf));
    }
    // Counterpart of setEQ. It reads back a switch and a frequency, two separate fields of the
    // module, so a paste that moved only part of the EQ shows up.
    void expectEQ(const std::string& node, unsigned int id, int on, int hpf)
    {
        EXPECT_EQ(on, get((node + "/PEQ/On").c_str(), {id})) << node << id;
        EXPECT_EQ(hpf, get((node + "/PEQ/Bank/HPF/Frequency").c_str(), {id})) << node << id;
    }

    tavrintest::Console& console = tavrintest::Console::get(tavrintest::allRoots());
};

} // namespace

// The EQs carry different values at each stage (1/900, 0/4000, 1/800), so a wrong result tells
// which write it came from.
TEST_F(CopyChannels, ModulePastesOntoCompatibleChannelsOnly)
{
    const TavrinChInfo target(kIn, 11, false);
    setEQ("InputChannel", 11, 1, 900);
    EXPECT_EQ(0x80000000u, CB::pasteCH(target)); // nothing buffered
    expectEQ("InputChannel", 11, 1, 900);

    // The source differs from the target in both fields: 0/4000 against 1/900.
    setEQ("InputChannel", 10, 0, 4000);
    ASSERT_EQ(0u, CB::copyCH(CB::COPY_EQ, TavrinChInfo(kIn, 10, false)));
    const TavrinChInfo* source = nullptr;
    // The call returns the buffered type and hands out a pointer to the channel the data was taken
    // from.
    EXPECT_EQ(CB::COPY_EQ, CB::bufferedType(&source));
    ASSERT_NE(nullptr, source);
    EXPECT_EQ(10, source->getId());
    // Channel 10 changes after the copy. The pastes below must still give 0/4000, not 1/800, which
    // shows that values are taken at copy time and not read again at paste time.
    setEQ("InputChannel", 10, 1, 800); // the buffer keeps what was copied

    EXPECT_TRUE(CB::canPasteCh(target));
    EXPECT_EQ(0u, CB::pasteCH(target));
    expectEQ("InputChannel", 11, 0, 4000);
    EXPECT_EQ(0u, CB::pasteCH(TavrinChInfo(kIn, 12, false))); // pasted again from the same buffer
    expectEQ("InputChannel", 12, 0, 4000);

    // Input EQs do not go onto extended inputs or ST IN channels.
    setEQ("StInChannel", 1, 1, 900);
    // The question and the action have to agree: where canPasteCh says no, pasteCH refuses with
    // 0x80000002. The ST IN channel's own 1/900 is checked after the loop, because a refusal must
    // come before the first write.
    for (const TavrinChInfo& other : {TavrinChInfo(kCatStIn, 1, false), TavrinChInfo(TavrinChInfo::CHCAT_INPUT_EXT, 0, false)}) {
        EXPECT_FALSE(CB::canPasteCh(other)) << other.getCategory();
        EXPECT_EQ(0x80000002u, CB::pasteCH(other)) << other.getCategory();
    }
    expectEQ("StInChannel", 1, 1, 900);

    // ST IN and FX return channels exchange EQs.
    setEQ("FxRtnChannel", 2, 0, 2500);
    // This copy replaces the input EQ in the buffer. ST IN channel 1, refused a moment ago, now
    // accepts the paste, so the answer depends on source and target together.
    ASSERT_EQ(0u, CB::copyCH(CB::COPY_EQ, TavrinChInfo(kCatFxRtn, 2, false)));
    EXPECT_EQ(0u, CB::pasteCH(TavrinChInfo(kCatStIn, 1, false)));
    expectEQ("StInChannel", 1, 0, 2500);
}

// A scene is buffered first so that the emptying can be seen. If the failed gate copy left it
// there, a later paste would apply something other than what was last asked for.
TEST_F(CopyChannels, FailedCopyEmptiesTheBuffer)
{
    ASSERT_EQ(0u, CB::copyScene(TAVRIN::TavrinSceneListFacade::SCENE_LIST_BANK_A, "A05", false));
    EXPECT_EQ(0x80000001u, CB::copyCH(CB::COPY_GATE, TavrinChInfo(kCatStIn, 0, false)));
    const TavrinChInfo* source = nullptr;
    EXPECT_EQ(CB::COPY_NONE, CB::bufferedType(&source));
    EXPECT_EQ(nullptr, source);
    // Both calls fail with 0x80000000, while the gate on a ST IN channel gave 0x80000001. Callers
    // that tell the codes apart rely on this difference.
    EXPECT_EQ(0x80000000u, CB::copyCH(CB::COPY_SCENE, TavrinChInfo(kIn, 0, false)));
    EXPECT_EQ(0x80000000u, CB::copyCH(CB::COPY_FX, TavrinChInfo(kIn, 0, false)));
    EXPECT_EQ(CB::COPY_NONE, CB::bufferedType(nullptr));
}

// Traced through: channel 20 holds 1/1000 and channel 21 holds 0/3000. The first compare puts
// 1/1000 on 21 and 0/3000 in the buffer, the second swaps them back, and the paste onto 22 then
// gives 1/1000.
TEST_F(CopyChannels, CompareSwapsAndASecondCompareRestores)
{
    setEQ("InputChannel", 20, 1, 1000);
    setEQ("InputChannel", 21, 0, 3000);
    ASSERT_EQ(0u, CB::copyCH(CB::COPY_EQ, TavrinChInfo(kIn, 20, false)));
    const TavrinChInfo target(kIn, 21, false);
    ASSERT_EQ(0u, CB::compareCH(target));
    expectEQ("InputChannel", 21, 1, 1000);
    const TavrinChInfo* source = nullptr;
    EXPECT_EQ(CB::COPY_EQ, CB::bufferedType(&source));
    EXPECT_EQ(21, source->getId()); // the buffer now holds the target's former EQ
    ASSERT_EQ(0u, CB::compareCH(target));
    expectEQ("InputChannel", 21, 0, 3000);
    ASSERT_EQ(0u, CB::pasteCH(TavrinChInfo(kIn, 22, false)));
    expectEQ("InputChannel", 22, 1, 1000); // the first source's values again

    // A refused compare leaves both alone; a target without that module
    // cannot even be read.
    setEQ("StInChannel", 0, 1, 700);
    EXPECT_EQ(0x80000002u, CB::compareCH(TavrinChInfo(kCatStIn, 0, false)));
    expectEQ("StInChannel", 0, 1, 700);
    EXPECT_EQ(0x80000001u, CB::compareCH(TavrinChInfo(TavrinChInfo::CHCAT_DCA, 0, false)));
    // Neither failure empties the buffer, unlike a failed copy. The source id is 21 because both
    // compares had channel 21 as target, although the values in the buffer began on channel 20.
    EXPECT_EQ(CB::COPY_EQ, CB::bufferedType(&source));
    EXPECT_EQ(21, source->getId());
}

// The level and the EQ move to channel 31 while its label stays "Snare". Both names are set
// beforehand, since otherwise two equal default texts could hide a copied name.
TEST_F(CopyChannels, WholeChannelKeepsTheTargetName)
{
    set("InputChannel/Label/Name", {30}, JVariant("Kick", 64));
    set("InputChannel/Label/Name", {31}, JVariant("Snare", 64));
    set("InputChannel/Fader/Level", {30}, JVariant(static_cast<short>(-1200)));
    setEQ("InputChannel", 30, 1, 1200);
    // Whole-channel calls are checked by the failure bit alone, while the single modules in this
    // fixture are expected to return exactly 0.
    ASSERT_EQ(0u, CB::copyCH(CB::COPY_CH, TavrinChInfo(kIn, 30, false)) & 0x80000000u);
    EXPECT_EQ(CB::COPY_CH, CB::bufferedType(nullptr));
    EXPECT_EQ(0u, CB::pasteCH(TavrinChInfo(kIn, 31, false)) & 0x80000000u);
    EXPECT_EQ(-1200, get("InputChannel/Fader/Level", {31}));
    expectEQ("InputChannel", 31, 1, 1200);
    EXPECT_EQ("Snare", text("InputChannel/Label/Name", 31));
    // A whole input channel has no place on a ST IN channel.
    EXPECT_EQ(0x80000002u, CB::pasteCH(TavrinChInfo(kCatStIn, 0, false)));
}

// Channels 5 and 6 both start at 0/1500. The recall must turn 6 into 1/800, and the paste
// afterwards must bring 0/1500 back from the buffer, which only works if the recall did not store
// anything there.
TEST_F(CopyChannels, DefaultRecallLeavesTheBufferAlone)
{
    setEQ("InputChannel", 5, 0, 1500);
    ASSERT_EQ(0u, CB::copyCH(CB::COPY_EQ, TavrinChInfo(kIn, 5, false)));
    setEQ("InputChannel", 6, 0, 1500);
    EXPECT_EQ(0u, CB::recallCHDefault(CB::COPY_EQ, TavrinChInfo(kIn, 6, false)));
    expectEQ("InputChannel", 6, 1, 800);
    // A failed recall also leaves the buffer as it was, whereas a failed copy of the same module
    // and kind empties it.
    EXPECT_EQ(0x80000001u, CB::recallCHDefault(CB::COPY_GATE, TavrinChInfo(kCatStIn, 0, false)));
    const TavrinChInfo* source = nullptr;
    EXPECT_EQ(CB::COPY_EQ, CB::bufferedType(&source));
    EXPECT_EQ(5, source->getId());
    EXPECT_EQ(0u, CB::pasteCH(TavrinChInfo(kIn, 6, false)));
    expectEQ("InputChannel", 6, 0, 1500);
}

namespace {

// A partner one past the channel: the last bus's partner does not exist.
unsigned int nextPair(const TavrinChInfo& channel, TavrinChInfo& pair)
{
    // For Mix 7 this names Mix 8. The function still returns 0, so the lookup counts as a success
    // and the paste fails only once it reaches the partner's block.
    pair = TavrinChInfo(channel.getCategory(), channel.getId() + 1, false);
    return 0;
}

// Stands in for the fader rounding without rounding anything, so the expected level can be worked
// out by hand.
int plainSum(int level, int offset)
{
    return level + offset;
}

} // namespace

// Mix 2 holds on and 600, Mix 7 holds off and -300 with its link set, which brings the partner
// into the paste. A half-done paste would leave 1 and 600 on Mix 7.
TEST_F(CopyChannels, FailedPasteOrComparePutsTheTargetBack)
{
    const unsigned int kMix = TavrinChInfo::CHCAT_AUX;
    set("Mix/GEQ/On", {2}, JVariant(static_cast<unsigned char>(1)));
    set("Mix/GEQ/Band/Gain", {2, 0, 4}, JVariant(static_cast<short>(600)));
    set("Mix/GEQ/On", {7}, JVariant(static_cast<unsigned char>(0)));
    set("Mix/GEQ/Band/Gain", {7, 0, 4}, JVariant(static_cast<short>(-300)));
    set("Mix/GEQ/LRLink", {7}, JVariant(static_cast<unsigned char>(1)));
    ASSERT_EQ(0u, CB::copyCH(CB::COPY_GEQ, TavrinChInfo(kMix, 2, false)));
    // The target's block goes in before the partner's, which has no bus.
    CB::setPairSource(nextPair);
    EXPECT_EQ(0x80000000u, CB::pasteCH(TavrinChInfo(kMix, 7, false)));
    EXPECT_EQ(0, get("Mix/GEQ/On", {7}));
    EXPECT_EQ(-300, get("Mix/GEQ/Band/Gain", {7, 0, 4}));
    EXPECT_EQ(0x80000000u, CB::compareCH(TavrinChInfo(kMix, 7, false)));
    EXPECT_EQ(0, get("Mix/GEQ/On", {7}));
    EXPECT_EQ(-300, get("Mix/GEQ/Band/Gain", {7, 0, 4}));
    const TavrinChInfo* source = nullptr;
    // The source is still Mix 2. Had the failed compare kept its swap, this would say 7.
    EXPECT_EQ(CB::COPY_GEQ, CB::bufferedType(&source));
    EXPECT_EQ(2, source->getId());
    // With no pair source the same paste succeeds, which ties the failure above to the partner.
    // The clearing also keeps nextPair from reaching later tests.
    CB::setPairSource(nullptr);
    EXPECT_EQ(0u, CB::pasteCH(TavrinChInfo(kMix, 7, false)));
    EXPECT_EQ(600, get("Mix/GEQ/Band/Gain", {7, 0, 4}));
}

TEST_F(CopyChannels, StereoFollowsTheMonoLevelOnlyAfterAPaste)
{
    const TavrinChInfo mono(TavrinChInfo::CHCAT_SUB, 0, false);
    CB::setFaderRounding(plainSum);
    set("Mono/Fader/LevelLinkWithSt", {0}, JVariant(static_cast<unsigned char>(1)));
    set("Mono/Fader/LevelOffset", {0}, JVariant(static_cast<short>(200)));
    set("Mono/Fader/Level", {0}, JVariant(static_cast<short>(-1000)));
    // Both sides start at 0, and the refused paste below must leave it so. Writing the mono level
    // by itself therefore doesn't move the stereo bus.
    for (unsigned int side : {0u, 1u}) {
        set("Stereo/Fader/Level", {side}, JVariant(static_cast<short>(0)));
    }
    // A refused paste changes neither bus.
    ASSERT_EQ(0u, CB::copyCH(CB::COPY_CH, TavrinChInfo(kIn, 0, false)) & 0x80000000u);
    EXPECT_EQ(0x80000002u, CB::pasteCH(mono));
    EXPECT_EQ(0, get("Stereo/Fader/Level", {0}));

    // Mono is pasted onto itself, so its own values stay the same and a change on the stereo bus
    // can only come from the step after the paste.
    ASSERT_EQ(0u, CB::copyCH(CB::COPY_CH, mono) & 0x80000000u);
    EXPECT_EQ(0u, CB::pasteCH(mono) & 0x80000000u);
    for (unsigned int side : {0u, 1u}) {
        // -1000 with an offset of 200 gives -1200: the offset is taken off the mono level,
        // although plainSum itself adds its two arguments.
        EXPECT_EQ(-1200, get("Stereo/Fader/Level", {side})) << side;
    }
    set("Mono/Fader/LevelLinkWithSt", {0}, JVariant(static_cast<unsigned char>(0)));
}

TEST_F(CopyChannels, ColumnsOfOtherChannelsMoveToTheTargetsIndex)
{
    const unsigned int kMix = TavrinChInfo::CHCAT_AUX;
    const unsigned int kStMix = TavrinChInfo::CHCAT_AUX_EXT;
    // The DCA column of an input channel's index onto an FX return's index.
    for (unsigned int ch : {0u, 3u}) {
        set("InputChannel/DCAGroup/Assign", {ch, 2}, JVariant(static_cast<unsigned char>(1)));
        set("InputChannel/DCAGroup/Assign", {ch, 5}, JVariant(static_cast<unsigned char>(ch == 3 ? 1 : 0)));
    }
    set("FxRtnChannel/DCAGroup/Assign", {1, 5}, JVariant(static_cast<unsigned char>(1)));
    // The channel is the second index here, so copying input 5 takes the entries {x, 5}. On index
    // 2 the set entry {3, 5} must arrive as {3, 2}, and the clear {0, 5} must overwrite the 1 in
    // {0, 2}.
    ASSERT_EQ(0u, CB::copyCH(CB::COPY_DCA_ASSIGN, TavrinChInfo(kIn, 5, false)));
    EXPECT_EQ(0u, CB::pasteCH(TavrinChInfo(kCatFxRtn, 2, false)));
    EXPECT_EQ(1, get("InputChannel/DCAGroup/Assign", {3, 2}));
    EXPECT_EQ(0, get("InputChannel/DCAGroup/Assign", {0, 2}));
    // The FX return part of the column moves too: {1, 5} becomes {1, 2}, although the source was
    // an input channel.
    EXPECT_EQ(1, get("FxRtnChannel/DCAGroup/Assign", {1, 2}));

    // The sends into a Mix bus become the sends into a StMix bus.
    set("InputChannel/ToMix/Level", {7, 1}, JVariant(static_cast<short>(-700)));
    set("InputChannel/ToStMix/Level", {7, 4}, JVariant(static_cast<short>(0)));
    // Here the path changes along with the index. Input 7's send to Mix 1, -700, has to land in
    // its send to StMix 4, which was 0.
    ASSERT_EQ(0u, CB::copyCH(CB::COPY_SEND_FROM, TavrinChInfo(kMix, 1, false)));
    EXPECT_EQ(0u, CB::pasteCH(TavrinChInfo(kStMix, 4, false)));
    EXPECT_EQ(-700, get("InputChannel/ToStMix/Level", {7, 4}));
}

TEST_F(CopyChannels, WholeStereoDefaultResetsItsFaderThroughOrdinaryWrites)
{
    const TavrinChInfo stereo(TavrinChInfo::CHCAT_STEREO, 0, false);
    set("Stereo/Fader/Level", {0}, JVariant(static_cast<short>(-500)));
    set("Stereo/Fader/On", {0}, JVariant(static_cast<unsigned char>(0)));
    set("Stereo/PEQ/On", {0}, JVariant(static_cast<unsigned char>(0)));
    EXPECT_EQ(0u, CB::recallCHDefault(CB::COPY_CH, stereo) & 0x80000000u);
    // -32768 is the lowest value a short can hold, so the default level is the bottom of the
    // field's range while the channel itself is switched on.
    EXPECT_EQ(-32768, get("Stereo/Fader/Level", {0}));
    EXPECT_EQ(1, get("Stereo/Fader/On", {0}));
    EXPECT_EQ(1, get("Stereo/PEQ/On", {0}));
    EXPECT_EQ(CB::COPY_NONE, CB::bufferedType(nullptr));
}

TEST_F(CopyChannels, HeadAmpGoesToThePortPatchedToTheTarget)
{
    MMSFUNC::FieldCollectionForZQ fields;
    // Looks up the port a channel is patched to at the moment of the call, so it must run after
    // the Patch/Select writes below.
    auto portOf = [&fields](unsigned int ch) {
        MMSFUNC::TavrinInputPortData port;
        (void)MMSFUNC::TavrinAddressSupport::getPatchedInputPort(
            fields, port, MMSFUNC::TavrinModuleInfo(MMSFUNC::TavrinModuleInfo::TYPE_CH, ch));
        return port;
    };
    set("InputChannel/Patch/Select", {16}, JVariant(0u));
    set("InputChannel/Patch/Select", {17}, JVariant(2u)); // slot
    const MMSFUNC::TavrinInputPortData from = portOf(16);
    const MMSFUNC::TavrinInputPortData to = portOf(17);
    // The two ports must be of different kinds. Only then does the test show that the gain is
    // written where the target's patch points and not to the path it was read from.
    ASSERT_EQ(MMSFUNC::TavrinInputPortData::KIND_BUILTIN, from.kind);
    ASSERT_EQ(MMSFUNC::TavrinInputPortData::KIND_SLOT, to.kind);
    ASSERT_EQ(0u, console.set("Processing", "BuiltIn/InputPort/HeadAmp/Gain", {0, from.port},
                              JVariant(static_cast<short>(3000))) & 0x80000000u);
    ASSERT_EQ(0u, console.set("Processing", "Slot/InputPort/HeadAmp/Gain", {0, to.port},
                              JVariant(static_cast<short>(-600))) & 0x80000000u);
    set("InputChannel/Input/Phase", {16}, JVariant(static_cast<unsigned char>(1)));
    set("InputChannel/Input/Phase", {17}, JVariant(static_cast<unsigned char>(0)));

    ASSERT_EQ(0u, CB::copyCH(CB::COPY_INPUT, TavrinChInfo(kIn, 16, false)));
    EXPECT_EQ(0u, CB::pasteCH(TavrinChInfo(kIn, 17, false)));
    EXPECT_EQ(1, get("InputChannel/Input/Phase", {17}));
    // The phase belongs to the channel, but the gain belongs to the port. 3000 must replace the
    // -600 on the slot port of channel 17.
    EXPECT_EQ(3000, console.get("Processing", "Slot/InputPort/HeadAmp/Gain", {0, to.port}).toInt32(nullptr));
    set("InputChannel/Patch/Select", {17}, JVariant(0u));
}

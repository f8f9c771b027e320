// The pastes that reach the live Mixing field as whole blocks: graphic EQ
// and delay, on one side or both sides of a linked pair, and the bus
// fader defaults written before a whole-channel default. Real fields.
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinTestConsole.h"

using TAVRIN::TavrinChInfo;
using TAVRIN::TavrinCopyBuffer;
typedef TavrinCopyBuffer CB;

namespace {

// Pairs by flipping the lowest id bit: 2 ^ 1 is 3 and 3 ^ 1 is 2, with the category kept. The 0
// returned is the code the tests read as success.
unsigned int evenOddPair(const TavrinChInfo& channel, TavrinChInfo& pair)
{
    pair = TavrinChInfo(channel.getCategory(), channel.getId() ^ 1, false);
    return 0;
}

class BlockPaste : public ::testing::Test {
protected:
    // The pair source is static state of the copy buffer and outlives the fixture. Without this
    // reset a test that expects "no partner to be found" would find the one installed by an
    // earlier test.
    void TearDown() override { CB::setPairSource(nullptr); }
    void set(const char* path, std::vector<unsigned int> channels, const JVariant& value)
    {
        // The top bit marks failure, so a nonzero code without it still passes. ASSERT_EQ leaves
        // this helper alone; the test body goes on after a failure here.
        ASSERT_EQ(0u, console.set("Mixing", path, channels, value) & 0x80000000u) << path;
    }
    int get(const char* path, std::vector<unsigned int> channels)
    {
        return console.get("Mixing", path, channels).toInt32(nullptr);
    }
    // Builds buffered content in which band n holds n * step, so a gain read back also tells which
    // band it came from: step 10 puts 300 in band 30.
    static CB::ValueMap geq(unsigned int on, int step)
    {
        CB::ValueMap values;
        values["/Mixing/#TYPE:#CH/GEQ:0/On:0"] = {JVariant(static_cast<unsigned char>(on))};
        std::vector<JVariant> gains;
        for (int band = 0; band < 31; ++band) {
            gains.push_back(JVariant(static_cast<short>(band * step)));
        }
        // One wildcard key carries the 31 gains in band order. The type and channel places stay
        // unfilled in the key; the target comes from the TavrinChInfo given to the paste.
        values["/Mixing/#TYPE:#CH/GEQ:0/Band:*/Gain:0"] = gains;
        return values;
    }
    // Switches one bus off and zeroes its 31 gains. LRLink is left alone, so a test that changes
    // the link has to put it back itself.
    void clearGEQ(const char* bus, unsigned int id)
    {
        const std::string on = std::string(bus) + "/GEQ/On";
        const std::string gain = std::string(bus) + "/GEQ/Band/Gain";
        set(on.c_str(), {id}, JVariant(static_cast<unsigned char>(0)));
        for (unsigned int band = 0; band < 31; ++band) {
            set(gain.c_str(), {id, 0, band}, JVariant(static_cast<short>(0)));
        }
    }

    tavrintest::Console& console = tavrintest::Console::get(tavrintest::allRoots());
};

} // namespace

// The steps build on each other: bus 2 gets 300 in band 30 from the first paste, and the later
// unlinked and broken pastes are checked against that value. Reordering them would empty those
// checks.
TEST_F(BlockPaste, GraphicEQOntoOneOrBothBuses)
{
    for (unsigned int id = 0; id < 4; ++id) {
        clearGEQ("Mix", id);
    }
    // Linked (the default) but no partner to be found: the target alone.
    EXPECT_EQ(0u, CB::pasteGEQ(geq(1, 10), TavrinChInfo(9, 2, false)));
    EXPECT_EQ(1, get("Mix/GEQ/On", {2}));
    EXPECT_EQ(300, get("Mix/GEQ/Band/Gain", {2, 0, 30}));
    EXPECT_EQ(0, get("Mix/GEQ/On", {3}));

    CB::setPairSource(evenOddPair);
    // The target is bus 1, yet bus 0 must receive the same block: band 10 at step -20 gives -200
    // on both, and both links stay on.
    EXPECT_EQ(0u, CB::pasteGEQ(geq(1, -20), TavrinChInfo(9, 1, false)));
    for (unsigned int id : {0u, 1u}) {
        EXPECT_EQ(1, get("Mix/GEQ/On", {id})) << id;
        EXPECT_EQ(-200, get("Mix/GEQ/Band/Gain", {id, 0, 10})) << id;
        EXPECT_EQ(1, get("Mix/GEQ/LRLink", {id})) << id;
    }
    // Unlinked: only the target.
    set("Mix/GEQ/LRLink", {3}, JVariant(static_cast<unsigned char>(0)));
    EXPECT_EQ(0u, CB::pasteGEQ(geq(1, 5), TavrinChInfo(9, 3, false)));
    EXPECT_EQ(150, get("Mix/GEQ/Band/Gain", {3, 0, 30}));
    // Bus 3 now holds 30 * 5 = 150, while bus 2, whose partner it is, keeps its 300.
    EXPECT_EQ(300, get("Mix/GEQ/Band/Gain", {2, 0, 30}));
    set("Mix/GEQ/LRLink", {3}, JVariant(static_cast<unsigned char>(1)));

    // A buffer whose on value is missing pastes nothing at all.
    CB::ValueMap broken = geq(0, 50);
    // The key stays in the map with an empty list. Step 50 would put 1500 in band 30, so an
    // unchanged 300 shows that no gain was written before the refusal.
    broken["/Mixing/#TYPE:#CH/GEQ:0/On:0"].clear();
    EXPECT_EQ(0x80000000u, CB::pasteGEQ(broken, TavrinChInfo(9, 2, false)));
    EXPECT_EQ(1, get("Mix/GEQ/On", {2}));
    EXPECT_EQ(300, get("Mix/GEQ/Band/Gain", {2, 0, 30}));

    EXPECT_EQ(0u, CB::pasteGEQ(geq(1, 50), TavrinChInfo(13, 0, false)));
    EXPECT_EQ(50, get("Stereo/GEQ/Band/Gain", {0, 0, 1}));
    EXPECT_EQ(50, get("Stereo/GEQ/Band/Gain", {1, 0, 1}));
    // Category 3, an input channel, is refused as a target for a graphic EQ.
    EXPECT_EQ(0x80000000u, CB::pasteGEQ(geq(1, 1), TavrinChInfo(3, 0, false)));
    for (unsigned int id = 0; id < 4; ++id) {
        clearGEQ("Mix", id);
    }
    clearGEQ("Stereo", 0);
    clearGEQ("Stereo", 1);
}

// Differs from the graphic EQ when a linked target has no partner: there the target is written
// alone, here the paste fails as a whole.
TEST_F(BlockPaste, DelayOntoALinkedPairOrNotAtAll)
{
    CB::ValueMap values;
    values["/Mixing/#TYPE:#CH/Delay:0/On:0"] = {JVariant(static_cast<unsigned char>(1))};
    values["/Mixing/#TYPE:#CH/Delay:0/Time:0"] = {JVariant(2500u)};
    for (unsigned int id : {0u, 1u}) {
        set("StInChannel/Delay/LRLink", {id}, JVariant(static_cast<unsigned char>(1)));
        set("StInChannel/Delay/TimeOffset", {id}, JVariant(300));
        set("StInChannel/Delay/Time", {id}, JVariant(10u));
    }
    // Linked without a findable partner: nothing changes.
    EXPECT_EQ(0x80000000u, CB::pasteDelay(values, TavrinChInfo(5, 0, false)));
    EXPECT_EQ(10, get("StInChannel/Delay/Time", {0}));
    EXPECT_EQ(300, get("StInChannel/Delay/TimeOffset", {0}));

    CB::setPairSource(evenOddPair);
    EXPECT_EQ(0u, CB::pasteDelay(values, TavrinChInfo(5, 0, false)));
    for (unsigned int id : {0u, 1u}) {
        EXPECT_EQ(1, get("StInChannel/Delay/On", {id})) << id;
        EXPECT_EQ(2500, get("StInChannel/Delay/Time", {id})) << id;
        // The buffered values hold no offset. The paste itself brings it from 300 to 0 on both
        // sides, so the pasted 2500 is the time that counts.
        EXPECT_EQ(0, get("StInChannel/Delay/TimeOffset", {id})) << id;
    }
    EXPECT_EQ(0u, CB::pasteDelay(values, TavrinChInfo(14, 3, false)));
    EXPECT_EQ(2500, get("Matrix/Delay/Time", {3}));
    // The pair source would name matrix 2 as partner of 3, but a matrix delay goes to its target
    // alone.
    EXPECT_EQ(0, get("Matrix/Delay/Time", {2}));
    // Category 9 takes a graphic EQ but no delay.
    EXPECT_EQ(0x80000000u, CB::pasteDelay(values, TavrinChInfo(9, 0, false)));
    for (unsigned int id : {0u, 1u}) {
        set("StInChannel/Delay/LRLink", {id}, JVariant(static_cast<unsigned char>(0)));
        set("StInChannel/Delay/On", {id}, JVariant(static_cast<unsigned char>(0)));
        set("StInChannel/Delay/Time", {id}, JVariant(0u));
    }
    set("Matrix/Delay/On", {3}, JVariant(static_cast<unsigned char>(0)));
    set("Matrix/Delay/Time", {3}, JVariant(0u));
}

// Each fader starts away from its default, so a value of -32768 or an on state of 1 can only come
// from the recall.
TEST_F(BlockPaste, BusFaderDefaults)
{
    set("Stereo/Fader/Level", {1}, JVariant(static_cast<short>(-500)));
    set("Stereo/Fader/On", {1}, JVariant(static_cast<unsigned char>(0)));
    set("Mono/Fader/Level", {0}, JVariant(static_cast<short>(-700)));
    set("InputChannel/Fader/Level", {4}, JVariant(static_cast<short>(-900)));
    EXPECT_EQ(0u, CB::recallBusFaderDefault(TavrinChInfo(13, 1, false)));
    EXPECT_EQ(0u, CB::recallBusFaderDefault(TavrinChInfo(12, 0, false)));
    EXPECT_EQ(0u, CB::recallBusFaderDefault(TavrinChInfo(3, 4, false)));
    EXPECT_EQ(-32768, get("Stereo/Fader/Level", {1}));
    EXPECT_EQ(1, get("Stereo/Fader/On", {1}));
    EXPECT_EQ(-32768, get("Mono/Fader/Level", {0}));
    // For an input channel the recall answers 0 and writes nothing: success here does not mean
    // that a fader was set.
    EXPECT_EQ(-900, get("InputChannel/Fader/Level", {4}));
    set("InputChannel/Fader/Level", {4}, JVariant(static_cast<short>(-32768)));
}

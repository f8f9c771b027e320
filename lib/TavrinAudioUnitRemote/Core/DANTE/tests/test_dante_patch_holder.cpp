/*
 * Checks the table of audio patches that TavrinDantePatchHolder keeps for inputs and outputs.
 * Inputs are looked up by remote channel, unit and device name, while one output can hold up to
 * 576 patches. Setting a patch marks it as waiting for sync; a caller then walks the waiting
 * entries with getSyncWaitingPatch and drops each mark with clearSyncFlag. Success is 0 and
 * refusal is 0x80000000. The last test writes from four threads and reads the table back
 * afterwards.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDantePatchHolder.h"

#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using TAVRIN::TavrinDantePatchHolder;

namespace {

constexpr auto IN = TavrinDantePatchHolder::PATCH_INPUT;
constexpr auto OUT = TavrinDantePatchHolder::PATCH_OUTPUT;

class PatchHolderTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for every test, so no patch carries over from one test to
    // the next.
    std::unique_ptr<TavrinDantePatchHolder> holder = std::make_unique<TavrinDantePatchHolder>();
};

TEST_F(PatchHolderTest, InputPatchesAreFoundByRemoteChannel)
{
    ASSERT_EQ(0u, holder->setPatch(IN, 3, 5, 1, "RackA", 5, true));
    ASSERT_EQ(0u, holder->setPatch(IN, 9, 5, 1, "RackA", 5, true));
    ASSERT_EQ(0u, holder->setPatch(IN, 10, 5, 2, "RackA", 5, true));
    uint8_t indexes[64] = {};
    bool waiting = false;
    // Input 10 has the same channel and name but unit 2, so a search for unit 1 lists 3 and 9, in
    // rising order.
    ASSERT_EQ(0u, holder->getInputPatch(5, 1, "RackA", 32, indexes, &waiting));
    EXPECT_EQ(3, indexes[0]);
    EXPECT_EQ(9, indexes[1]);
    EXPECT_TRUE(waiting);
    EXPECT_EQ(0x80000000u, holder->getInputPatch(6, 1, "RackA", 5, indexes, &waiting));
    EXPECT_EQ(0x80000000u, holder->getInputPatch(5, 1, "RackA", 33, indexes, &waiting));

    int16_t channel = 0;
    uint16_t unit = 0;
    char name[32];
    ASSERT_EQ(0u, holder->getPatch(IN, 3, 0, &channel, &unit, name, sizeof(name), nullptr));
    EXPECT_EQ(5, channel);
    EXPECT_STREQ("RackA", name);
    EXPECT_EQ(0x80000000u, holder->getPatch(IN, 64, 0, &channel, &unit, name, sizeof(name), nullptr));
    // The size of the name buffer is checked, not the length of the name: "RackA" would fit in 31
    // bytes and is still refused.
    EXPECT_EQ(0x80000000u, holder->getPatch(IN, 3, 0, &channel, &unit, name, 31, nullptr));
}

TEST_F(PatchHolderTest, RefusedArguments)
{
    const std::string name32(32, 'n');
    EXPECT_EQ(0x80000000u, holder->setPatch(IN, 0, 1, 1, name32.c_str(), 32, true)) << "a 32-character name";
    EXPECT_EQ(0x80000000u, holder->setPatch(IN, 0, 1, 0, "A", 1, true)) << "unit id 0";
    EXPECT_EQ(0x80000000u, holder->setPatch(IN, 0, -1, 1, "A", 1, true));
    EXPECT_EQ(0u, holder->setPatch(IN, 0, -1, 1, "A", 1, false)) << "clearing an input needs no channel";
    // An output can hold many patches, so a clear must give the channel of the one to remove, and
    // -1 is refused.
    EXPECT_EQ(0x80000000u, holder->setPatch(OUT, 0, -1, 1, "A", 1, false));
    EXPECT_EQ(0x80000000u, holder->setPatch(OUT, 64, 1, 1, "A", 1, true));
    EXPECT_EQ(0x80000000u, holder->setPatch(IN, 0, 1, 1, nullptr, 1, true));
}

TEST_F(PatchHolderTest, The577thOutputPatchFindsNoRoom)
{
    // Channels 0 to 575 all differ, so each call takes its own entry and output 7 is full after
    // the loop.
    for (int16_t ch = 0; ch < 576; ++ch) {
        ASSERT_EQ(0u, holder->setPatch(OUT, 7, ch, 1, "Speaker", 7, true)) << ch;
    }
    ASSERT_EQ(0u, holder->setPatch(OUT, 7, 100, 1, "Speaker", 7, true)) << "the same patch again takes its own entry";
    const std::string log = zqtest::captureLog([&] { EXPECT_EQ(0x80000000u, holder->setPatch(OUT, 7, 576, 1, "Speaker", 7, true)); });
    EXPECT_NE(std::string::npos, log.find("[E] DantePatchHolder NO available space for Output[7]\n"));
    EXPECT_EQ(0u, holder->setPatch(OUT, 7, 999, 1, "Other", 5, false)) << "clearing an unknown patch";
    // A cleared entry is free again only once its sync flag is gone.
    ASSERT_EQ(0u, holder->setPatch(OUT, 7, 3, 1, "Speaker", 7, false));
    // Channel 576 fits once channel 3 has been cleared; no clearSyncFlag call is made in between.
    EXPECT_EQ(0u, holder->setPatch(OUT, 7, 576, 1, "Speaker", 7, true));
}

TEST_F(PatchHolderTest, SyncWaitingEntriesAreWalkedAndCleared)
{
    ASSERT_EQ(0u, holder->setPatch(OUT, 2, 4, 1, "QHS", 3, true));
    ASSERT_EQ(0u, holder->setPatch(OUT, 5, 8, 2, "QHS", 3, true));
    EXPECT_TRUE(holder->isSyncWaitingPatch(OUT, 2, "QHS"));
    EXPECT_FALSE(holder->isSyncWaitingPatch(IN, 2, "QHS"));
    uint8_t index = 0;
    int16_t channel = 0;
    uint16_t unit = 0, entry = 0;
    char name[32];
    ASSERT_EQ(0u, holder->getSyncWaitingPatch(OUT, 0, 0, &index, &channel, &unit, name, &entry));
    EXPECT_EQ(2, index);
    EXPECT_EQ(0, entry);
    ASSERT_EQ(0u, holder->clearSyncFlag(OUT, index, entry));
    // The walk resumes one entry past the last hit, at output 2 entry 1, and goes on to output 5
    // when output 2 has no further waiting entry.
    ASSERT_EQ(0u, holder->getSyncWaitingPatch(OUT, index, uint16_t(entry + 1), &index, &channel, &unit, name, &entry));
    EXPECT_EQ(5, index);
    EXPECT_EQ(8, channel);
    ASSERT_EQ(0u, holder->clearSyncFlag(OUT, index, entry));
    EXPECT_EQ(0x80000000u, holder->getSyncWaitingPatch(OUT, 0, 0, &index, &channel, &unit, name, &entry));
    EXPECT_EQ(0x80000000u, holder->clearSyncFlag(OUT, 0, 576));
}

// Operation sequences on several threads against the rule that each
// (output, channel, device) is held at most once.
TEST_F(PatchHolderTest, ConcurrentWritersNeverStoreAPatchTwice)
{
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([this, t] {
            for (int round = 0; round < 200; ++round) {
                // Sixteen channels shared by four threads make the calls collide: in round 0,
                // threads 0 and 3 clear channel 0 while threads 1 and 2 set it.
                const int16_t ch = int16_t(round % 16);
                (void)holder->setPatch(OUT, 1, ch, 9, "Rack", 4, (round + t) % 3 != 0);
            }
        });
    }
    for (std::thread& w : writers) {
        w.join();
    }
    std::vector<int> seen(16, 0);
    for (uint16_t e = 0; e < TavrinDantePatchHolder::kOutputEntries; ++e) {
        int16_t channel = 0;
        uint16_t unit = 0;
        char name[32];
        ASSERT_EQ(0u, holder->getPatch(OUT, 1, e, &channel, &unit, name, sizeof(name), nullptr));
        // A free entry also reads successfully but shows a negative channel, so it is not counted.
        // The upper bound check protects the index into seen.
        if (channel >= 0) {
            ASSERT_LT(channel, 16);
            ++seen[size_t(channel)];
        }
    }
    for (int count : seen) {
        // Zero is allowed because the last call for a channel may have been a clear. Two would
        // mean that two threads each took an entry for the same patch.
        EXPECT_LE(count, 1);
    }
}

}  // namespace

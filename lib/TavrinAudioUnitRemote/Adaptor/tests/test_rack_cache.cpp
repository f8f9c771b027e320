/*
 * Pins down the rules of the rack cache, mostly on an instance of its own and once on the shared
 * ones fetched by slot. A write names the side it comes from and leaves a mark for the other side,
 * which takes the mark by reading the value. The identify target differs: its mark is for the
 * console even when the console wrote it. Feedback marks are separate and are taken by asking for
 * them. The last tests run two threads on one cache and check the states held by the card
 * controller base.
 */
#include "TavrinAudioUnitRemote/Adaptor/CardControllerBase.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

using TAVRIN::TavrinLocalCacheScpParam;
using Cache = TavrinLocalCacheScpParam;

namespace {

// gtest builds a new fixture for each test, so marks and values do not carry over.
class RackCache : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0u, cache.Initialize(nullptr)); }
    Cache cache;
};

}  // namespace

TEST_F(RackCache, FreshCacheAndTheTwentyFour)
{
    // Slots 0 to 23 have a cache; higher numbers give null, so callers must check the pointer.
    EXPECT_EQ(nullptr, Cache::GetLocalCacheParam(24));
    EXPECT_EQ(nullptr, Cache::GetLocalCacheParam(255));
    Cache* first = Cache::GetLocalCacheParam(0);
    ASSERT_NE(nullptr, first);
    EXPECT_NE(first, Cache::GetLocalCacheParam(23));
    // Slot 0 is shared by the whole process. It matches a fresh cache only while other tests reset
    // what they change.
    for (Cache* c : {&cache, first}) {
        // A rack counts as muted until told otherwise, while the other switches start as unknown.
        EXPECT_EQ(1u, c->GetMuteOnOff(Cache::FACTOR_CONSOLE));
        EXPECT_EQ(Cache::kUnknown, c->Get48VMasterOnOff(Cache::FACTOR_CONSOLE));
        EXPECT_EQ(Cache::kUnknown, c->GetQuickConfigOnOff(Cache::FACTOR_CONSOLE));
        unsigned char target[6];
        ASSERT_EQ(0u, c->GetQuickConfigTarget(Cache::FACTOR_CONSOLE, target));
        // The first target is six letters f, not six bytes of 0xFF.
        EXPECT_EQ(0, std::memcmp(target, "ffffff", 6));
        EXPECT_TRUE(c->IsActiveSenseReceived());
        EXPECT_EQ(TAVRIN::QUICK_CONFIG_AVAILABILITY_INITIAL, c->GetQuickConfigAvailability());
    }
}

TEST_F(RackCache, WriterMarksAreConsumedByTheOtherSide)
{
    // Written by the rack, so the mark is for the console. Only the console's read takes it.
    ASSERT_EQ(0u, cache.SetSyncStatus(Cache::FACTOR_REMOTE_UNIT, 3));
    EXPECT_TRUE(cache.IsSyncStatusDrity(Cache::FACTOR_CONSOLE));
    EXPECT_FALSE(cache.IsSyncStatusDrity(Cache::FACTOR_REMOTE_UNIT));
    EXPECT_EQ(3u, cache.GetSyncStatus(Cache::FACTOR_REMOTE_UNIT));
    EXPECT_TRUE(cache.IsSyncStatusDrity(Cache::FACTOR_CONSOLE)) << "the writer's own read leaves the mark";
    EXPECT_EQ(3u, cache.GetSyncStatus(Cache::FACTOR_CONSOLE));
    EXPECT_FALSE(cache.IsSyncStatusDrity(Cache::FACTOR_CONSOLE));

    // The same rule in the other direction: the console writes and the rack side takes the mark.
    ASSERT_EQ(0u, cache.Set48VMasterOnOff(Cache::FACTOR_CONSOLE, 1));
    EXPECT_EQ(1u, cache.Get48VMasterOnOff(Cache::FACTOR_CONSOLE));
    EXPECT_TRUE(cache.Is48VMasterOnOffDrity(Cache::FACTOR_REMOTE_UNIT));
    EXPECT_EQ(1u, cache.Get48VMasterOnOff(Cache::FACTOR_REMOTE_UNIT));
    EXPECT_FALSE(cache.Is48VMasterOnOffDrity(Cache::FACTOR_REMOTE_UNIT));

    // A mute value of 5 is accepted and reads back as 1.
    ASSERT_EQ(0u, cache.SetMuteOnOff(Cache::FACTOR_REMOTE_UNIT, 5));
    EXPECT_EQ(1u, cache.GetMuteOnOff(Cache::FACTOR_CONSOLE));

    ASSERT_EQ(0u, cache.SetIdentifyTargetUnit(Cache::FACTOR_CONSOLE, 2));
    EXPECT_TRUE(cache.IsIdentifyTargetUnitDirty(Cache::FACTOR_CONSOLE));
    EXPECT_FALSE(cache.IsIdentifyTargetUnitDirty(Cache::FACTOR_REMOTE_UNIT));
    // The rack side gets the value, but the mark stays until the console reads it.
    EXPECT_EQ(2u, cache.GetIdentifyTargetUnit(Cache::FACTOR_REMOTE_UNIT));
    EXPECT_TRUE(cache.IsIdentifyTargetUnitDirty(Cache::FACTOR_CONSOLE));
    EXPECT_EQ(2u, cache.GetIdentifyTargetUnit(Cache::FACTOR_CONSOLE));
    EXPECT_FALSE(cache.IsIdentifyTargetUnitDirty(Cache::FACTOR_CONSOLE));
}

TEST_F(RackCache, IdentityAndQuickConfigDevice)
{
    ASSERT_EQ(0u, cache.SetUnitID(2));
    // Unit id 0 is refused and the id 2 set before stays.
    EXPECT_EQ(0x80000000u, cache.SetUnitID(0));
    EXPECT_EQ(2u, cache.GetUnitID());
    ASSERT_EQ(0u, cache.SetModelName("Qvi2412-E"));
    // Both model and unit id count: the same model with id 4 is no quick-config device, and the
    // name must match in full.
    EXPECT_TRUE(cache.IsQuickConfigDevice());
    EXPECT_TRUE(cache.IsTargetUnit(2, "Qvi2412-E"));
    EXPECT_FALSE(cache.IsTargetUnit(2, nullptr));
    EXPECT_FALSE(cache.IsTargetUnit(3, "Qvi2412-E"));
    ASSERT_EQ(0u, cache.SetModelName("Qvi2412-E2"));
    EXPECT_FALSE(cache.IsQuickConfigDevice()) << "a name that only begins with the model";
    ASSERT_EQ(0u, cache.SetModelName("Qvi2412-E"));
    ASSERT_EQ(0u, cache.SetUnitID(4));
    EXPECT_FALSE(cache.IsQuickConfigDevice());
    EXPECT_EQ(0x80000000u, cache.SetModelName(nullptr));
    // A long name is cut, not refused: 31 characters and the terminator fill the 32 bytes.
    // GetModelName is not told a size, so the buffer must have room for that.
    ASSERT_EQ(0u, cache.SetModelName(std::string(40, 'x').c_str()));
    char name[32];
    cache.GetModelName(name);
    EXPECT_EQ(std::string(31, 'x'), name);
    EXPECT_EQ(0x80000000u, cache.SetQuickConfigTarget(Cache::FACTOR_CONSOLE, nullptr));
    EXPECT_EQ(0x80000000u, cache.GetQuickConfigTarget(Cache::FACTOR_CONSOLE, nullptr));
}

TEST_F(RackCache, PortsAndRolloutMarks)
{
    // Port 63 is the last one. Writing port 64 fails, but reading it gives 0, which looks like a
    // real gain of 0, so a reader must check the port itself.
    ASSERT_EQ(0u, cache.SetInputPortGain(Cache::FACTOR_REMOTE_UNIT, 63, 40));
    EXPECT_TRUE(cache.IsInputPortGainDirty(Cache::FACTOR_CONSOLE, 63));
    EXPECT_EQ(40, cache.GetInputPortGain(Cache::FACTOR_CONSOLE, 63));
    EXPECT_EQ(0x80000000u, cache.SetInputPortGain(Cache::FACTOR_REMOTE_UNIT, 64, 1));
    EXPECT_EQ(0x80000000u, cache.SetInputPort48V(Cache::FACTOR_REMOTE_UNIT, 64, 1));
    EXPECT_EQ(0, cache.GetInputPortGain(Cache::FACTOR_CONSOLE, 64));
    EXPECT_EQ(0u, cache.GetInputPort48V(Cache::FACTOR_CONSOLE, 64));
    EXPECT_FALSE(cache.IsInputPortGainDirty(Cache::FACTOR_CONSOLE, 64));
    EXPECT_FALSE(cache.IsInputPort48VDrity(Cache::FACTOR_CONSOLE, 64));

    // An origin of 0 or 3 is refused, so a mark always has a known source.
    for (uint32_t bad : {0u, 3u})
        EXPECT_EQ(0x80000000u, cache.SetMMSFeedbackDirty(Cache::FEEDBACK_HA_GAIN, 1, 1,
                                                         static_cast<Cache::FeedbackDirtyFactor>(bad)));
    EXPECT_EQ(0x80000000u, cache.SetMMSFeedbackDirty(Cache::FEEDBACK_48V, 64, 1, Cache::FEEDBACK_FROM_UNIT));
    ASSERT_EQ(0u, cache.SetMMSFeedbackDirty(Cache::FEEDBACK_48V, 5, 7, Cache::FEEDBACK_FROM_UNIT));
    // Pending only looks, and the mark belongs to one kind, port and last number together: the
    // gain with the same 5 and 7 is not pending.
    EXPECT_TRUE(cache.IsMMSFeedbackPending(Cache::FEEDBACK_48V, 5, 7));
    EXPECT_TRUE(cache.IsMMSFeedbackPending(Cache::FEEDBACK_48V, 5, 7)) << "asking takes nothing";
    EXPECT_FALSE(cache.IsMMSFeedbackPending(Cache::FEEDBACK_HA_GAIN, 5, 7));
    EXPECT_FALSE(cache.IsMMSFeedbackPending(Cache::FEEDBACK_48V, 64, 7));
    Cache::FeedbackDirtyFactor origin = Cache::FEEDBACK_NONE;
    // This call takes the mark and hands out its origin, so the second one finds nothing. Use the
    // pending query where the mark must stay.
    EXPECT_TRUE(cache.IsMMSFeedbackDirty(Cache::FEEDBACK_48V, 5, 7, origin));
    EXPECT_EQ(Cache::FEEDBACK_FROM_UNIT, origin);
    EXPECT_FALSE(cache.IsMMSFeedbackDirty(Cache::FEEDBACK_48V, 5, 7, origin));
    EXPECT_FALSE(cache.IsMMSFeedbackPending(Cache::FEEDBACK_48V, 5, 7));
}

// The card's thread and the SCP task write one cache at once; each
// operation holds the cache's lock (the thread sanitizer run shows it).
TEST_F(RackCache, TwoThreadsShareOneCache)
{
    std::atomic<bool> go{false};
    std::thread rack([&] {
        // Spins until the main thread is ready, so that the two loops overlap.
        while (!go.load()) {
        }
        // The remainders keep ports within 0 to 63 and states within 0 to 11.
        for (int i = 0; i < 2000; ++i) {
            (void)cache.SetInputPortGain(Cache::FACTOR_REMOTE_UNIT, static_cast<unsigned char>(i % 64), i % 60);
            (void)cache.SetSystemStatus(Cache::FACTOR_REMOTE_UNIT, static_cast<uint32_t>(i % 12));
        }
    });
    go.store(true);
    for (int i = 0; i < 2000; ++i) {
        (void)cache.GetInputPortGain(Cache::FACTOR_CONSOLE, static_cast<unsigned char>(i % 64));
        (void)cache.SetIdentifyTargetUnit(Cache::FACTOR_CONSOLE, 1);
        (void)cache.GetSystemStatus(Cache::FACTOR_CONSOLE);
    }
    // The thread uses go and cache by reference, so it must end before they go out of scope. The
    // last state written is 1999 % 12 = 7, within the bound checked next.
    rack.join();
    EXPECT_LE(cache.GetSystemStatus(Cache::FACTOR_CONSOLE), 11u);
}

TEST(CardControllerBase, StoresStatesAndAnswersZero)
{
    CARDSLOT::CardControllerBase base;
    EXPECT_EQ(CARDSLOT::CARD_CONTROLLER_IDLE, base.getCardControllerState());
    EXPECT_EQ(CARDSLOT::CARD_DEVICE_STATE_0, base.getCardDeviceState());
    // The base ignores both events and answers 0, so a controller overrides just what it needs.
    EXPECT_EQ(0u, base.onCyclicEvent(40));
    EXPECT_EQ(0u, base.onEventRequested(TAVRIN::SLOT_EVENT_NOP));
    // The states are stored as given, with no check of whether the change from idle to stopped is
    // allowed.
    EXPECT_EQ(0u, base.setCardControllerState(CARDSLOT::CARD_CONTROLLER_STOPPED));
    EXPECT_EQ(0u, base.setCardDeviceState(CARDSLOT::CARD_DEVICE_STATE_2));
    EXPECT_EQ(CARDSLOT::CARD_CONTROLLER_STOPPED, base.getCardControllerState());
    EXPECT_EQ(CARDSLOT::CARD_DEVICE_STATE_2, base.getCardDeviceState());
}

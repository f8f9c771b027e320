// The address value, the socket mapper's table and the collection's
// membership, order and wake-ups.
#include "VCom/VComCollection.h"
#include "VCom/VComSocketMapper.h"
#include "VCom/VComUdpSocket.h"
#include "oswrap/oswrap.h"
#include "vcom_test_support.h"

#include <string.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

using namespace VCOM;

namespace {

TEST(VComSocketAddress, TextBytesAndRefusals)
{
    VComSocketAddress addr(NETC_AF_INET, "192.168.1.20");
    unsigned char bytes[16];
    memset(bytes, 0xAA, sizeof(bytes));
    EXPECT_EQ(0x80000000u, addr.get(bytes, 3));
    EXPECT_EQ(0, bytes[0]);
    EXPECT_EQ(0, bytes[2]);
    EXPECT_EQ(0xAA, bytes[3]);
    ASSERT_EQ(0u, addr.get(bytes, 4));
    EXPECT_EQ(192, bytes[0]);
    EXPECT_EQ(20, bytes[3]);

    EXPECT_EQ(0x80000000u, addr.set(NETC_AF_INET, "1.2.3.4.5"));
    char text[40];
    _E_NETC_AF family = NETC_AF_NONE;
    ASSERT_EQ(0u, addr.get(family, text, sizeof(text)));
    EXPECT_STREQ("192.168.1.20", text);
    EXPECT_EQ(NETC_AF_INET, family);
    EXPECT_EQ(0x80000000u, addr.get(family, text, 5));

    VComSocketAddress v6(NETC_AF_INET6, "fe80::1");
    EXPECT_EQ(0x80000000u, v6.get(bytes, 15));
    ASSERT_EQ(0u, v6.get(bytes, 16));
    EXPECT_EQ(0xFE, bytes[0]);
    EXPECT_EQ(1, bytes[15]);
    VComSocketAddress none;
    EXPECT_EQ(0x80000000u, none.get(bytes, 16));
}

TEST(VComSocketMapper, SixtyFourSlotsLowestFreeReused)
{
    VComSocketMapper& mapper = getSocketMapper();
    std::vector<std::unique_ptr<VComUdpSocket>> objects;
    std::vector<unsigned int> slots;
    for (int i = 0; i < VComSocketMapper::kSlots; ++i) {
        objects.emplace_back(new VComUdpSocket());
        slots.push_back(mapper.addSocket(*objects.back()));
        ASSERT_EQ(static_cast<unsigned int>(i), slots.back());
    }
    VComUdpSocket extra;
    EXPECT_EQ(0x80000000u, mapper.addSocket(extra));
    // Unopened objects all carry socket id -1: each delete frees the lowest.
    EXPECT_EQ(0u, mapper.deleteSocket(-1));
    EXPECT_EQ(0u, mapper.addSocket(extra));
    const netc_sock_cb_prm unknown = {7, 0};
    EXPECT_EQ(0u, mapper.runCallback(-1, unknown));
    EXPECT_EQ(0x80000000u, mapper.runCallback(55, unknown));
    for (int i = 0; i < VComSocketMapper::kSlots; ++i) EXPECT_EQ(0u, mapper.deleteSocket(-1));
    EXPECT_EQ(0x80000000u, mapper.deleteSocket(-1));
}

TEST(VComCollection, MembersByUserIdInOrderAndWakeups)
{
    Owner owner;
    VComUdpSocket a, b, c;  // outlive the collection, which stops its members
    VComCollection collection;
    collection.start(owner);
    ASSERT_EQ(0u, collection.addInstance(7, a));
    ASSERT_EQ(0u, collection.addInstance(9, b));
    ASSERT_EQ(0u, collection.addInstance(7, c));
    EXPECT_EQ(0x80000000u, collection.addInstance(7, a));
    EXPECT_EQ(3u, collection.size());
    EXPECT_EQ(2u, collection.getInstanceCountByUserId(7));
    EXPECT_EQ(&c, collection.getInstanceByUserId(7, 1));
    EXPECT_EQ(nullptr, collection.getInstanceByUserId(7, 2));
    EXPECT_EQ(&b, collection.getInstance(1));
    EXPECT_EQ(nullptr, collection.getInstance(3));
    EXPECT_EQ(7u, a.getUserId());

    VComUdpSocket stranger;
    EXPECT_EQ(0x80000000u, collection.wakeup(0, stranger));
    EXPECT_EQ(0u, collection.wakeup(0, b));

    EXPECT_EQ(0u, collection.removeInstance(b));
    EXPECT_EQ(0x80000000u, collection.removeInstance(b));
    EXPECT_EQ(0u, b.getUserId()) << "removed members are stopped";
    EXPECT_EQ(2u, collection.size());
    EXPECT_EQ(&c, collection.getInstance(1));
}

TEST(VComCollection, RefusesASixtyFifthMember)
{
    std::vector<std::unique_ptr<VComUdpSocket>> objects;
    VComCollection collection;
    for (unsigned int i = 0; i < VComCollection::kCapacity; ++i) {
        objects.emplace_back(new VComUdpSocket());
        ASSERT_EQ(0u, collection.addInstance(i, *objects.back()));
    }
    VComUdpSocket extra;
    EXPECT_EQ(0x80000000u, collection.addInstance(99, extra));
}

// Runs both at once, as near the same moment as two threads get.
void race(const std::function<void()>& first, const std::function<void()>& second)
{
    std::atomic<int> ready(0);
    auto run = [&ready](const std::function<void()>& f) {
        ++ready;
        while (ready.load() < 2) std::this_thread::yield();
        f();
    };
    std::thread a(run, std::cref(first));
    std::thread b(run, std::cref(second));
    a.join();
    b.join();
}

// Two callers add the same member at once: it is taken once, under the id
// of the caller that was told 0, and the other caller's id never reaches it.
TEST(VComCollection, SameMemberAddedTwiceAtOnceIsTakenOnceUnderTheWinnersId)
{
    for (int round = 0; round < 300; ++round) {
        VComUdpSocket member;
        VComCollection collection;
        unsigned int first = 1;
        unsigned int second = 1;
        race([&] { first = collection.addInstance(10, member); }, [&] { second = collection.addInstance(20, member); });
        ASSERT_EQ(1, (first == 0) + (second == 0)) << "round " << round;
        const unsigned int winner = first == 0 ? 10 : 20;
        ASSERT_EQ(winner, member.getUserId()) << "round " << round;
        ASSERT_EQ(1u, collection.getInstanceCountByUserId(winner)) << "round " << round;
        ASSERT_EQ(0u, collection.getInstanceCountByUserId(30 - winner)) << "round " << round;
        ASSERT_EQ(1u, collection.size());
    }
}

// Two callers race for the last place: the member refused was never
// started, so it has no user id and never wakes the collection.
TEST(VComCollection, MemberRefusedForTheLastPlaceIsNeverStarted)
{
    std::vector<std::unique_ptr<VComUdpSocket>> others;
    for (unsigned int i = 0; i + 1 < VComCollection::kCapacity; ++i) others.emplace_back(new VComUdpSocket());
    for (int round = 0; round < 300; ++round) {
        VComUdpSocket a, b;  // outlive the collection, which stops its members
        VComCollection collection;
        for (unsigned int i = 0; i < others.size(); ++i) ASSERT_EQ(0u, collection.addInstance(1, *others[i]));
        unsigned int ra = 1;
        unsigned int rb = 1;
        race([&] { ra = collection.addInstance(101, a); }, [&] { rb = collection.addInstance(102, b); });
        ASSERT_EQ(1, (ra == 0) + (rb == 0)) << "round " << round;
        const VComUdpSocket& refused = ra == 0 ? b : a;
        ASSERT_EQ(0u, refused.getUserId()) << "started though refused, round " << round;
        ASSERT_EQ(unsigned(VComCollection::kCapacity), collection.size());
    }
}

// Each collection takes one of the wrapper's semaphores for its lock and
// gives it back when it goes: made again and again, every one still locks.
TEST(VComCollection, EveryCollectionMadeHasItsLock)
{
    for (int i = 0; i < 2 * OSWRAP_MAX_OBJ; ++i) {
        VComCollection collection;
    }
    unsigned short id = 0;
    T_OSF_CSEM record{};
    record.isemcnt = 1;
    record.maxsem = 1;
    record.name = "SEM_LEFT";
    ASSERT_GE(oswrap_AcreSem(&id, &record), 0) << "no semaphore left";
    EXPECT_EQ(OSWRAP_E_OK, oswrap_DelSem(id));
}

// Datagrams from another thread keep a member waking the collection while
// owners come and go: once stop() returns, the owner is neither being
// called nor called again, and is deleted at once.
TEST(VComCollection, OwnerThatStoppedIsNoLongerCalledWhileTrafficFlows)
{
    VComUdpSocket member;  // outlives the collection
    VComCollection collection;
    ASSERT_EQ(0u, collection.addInstance(1, member));
    uint16_t port = 0;
    ASSERT_EQ(0u, listenOnFreePort(member, SOCK_DGRAM, port));
    LoopbackStream traffic(SOCK_DGRAM, port);
    for (int round = 0; round < 300; ++round) {
        std::unique_ptr<SlowOwner> owner(new SlowOwner());
        collection.start(*owner);
        for (int spin = 0; spin < 1000000 && owner->entered == 0; ++spin) std::this_thread::yield();
        collection.stop();
        EXPECT_FALSE(owner->inWakeup()) << "still called after stop, round " << round;
    }
}

}  // namespace

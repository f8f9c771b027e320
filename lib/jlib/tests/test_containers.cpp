#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <cstring>
#include <string>

#include "jlib/JContainers.h"

namespace {

using JLIB::HeapId;

// Refuses blocks above a threshold, to drive allocation failures.
class LimitedHeap : public JLIB::IHeapManager {
public:
    const char* getName() const override { return "LimitedHeap"; }
    unsigned int getMaxBlock() const override { return 0xFFFFFFFFu; }
    void* allocateMemory(unsigned int size, bool, const char* tag) override
    {
        lastTag = tag;
        if (size > limit) {
            return nullptr;
        }
        ++live;
        return std::malloc(size);
    }
    unsigned int freeMemory(void* block, bool) override
    {
        if (block == nullptr) {
            return 0x80000000u;
        }
        --live;
        std::free(block);
        return 0;
    }
    unsigned int limit = 0xFFFFFFFFu;
    int live = 0;
    const char* lastTag = nullptr;
};

LimitedHeap& limitedHeap()
{
    static LimitedHeap heap;
    static const bool registered = JLIB::SubscribeHeapId(HeapId(28), heap) == 0;
    (void)registered;
    return heap;
}
const HeapId kLimited(28);

TEST(JContainersAllocator, FallsBackToHeapZeroAndCarriesTag)
{
    JLIB::JAllocator<int> onFive(HeapId(5), "five");
    EXPECT_EQ(onFive.getHeapManager(), &JLIB::GetGlobalHeapManager());
    int* p = onFive.allocate(4);
    ASSERT_NE(p, nullptr);
    onFive.deallocate(p, 4);
    EXPECT_EQ(onFive.max_size(), 0xFFFFFFFFu / sizeof(int));

    JLIB::JAllocator<char> rebound(onFive);
    EXPECT_STREQ(rebound.getObjectName(), "five");
    EXPECT_EQ(rebound.getHeapId(), HeapId(5));

    LimitedHeap& heap = limitedHeap();
    JLIB::JAllocator<int> untagged(kLimited, nullptr);
    int* q = untagged.allocate(1);
    EXPECT_STREQ(heap.lastTag, "JAllocator");
    untagged.deallocate(q, 1);
}

TEST(JContainersVector, CapacityLimitAndAccess)
{
    JLIB::JVector<int> v(4, JLIB::JAllocator<int>(HeapId(0), "vec"));
    EXPECT_GE(v.capacity(), 4u);
    const unsigned int limit = v.capacity();
    for (unsigned int i = 0; i < limit; ++i) {
        EXPECT_EQ(v.push_back(static_cast<int>(i)), 0u);
    }
    EXPECT_EQ(v.push_back(99), 0x80000001u);
    EXPECT_EQ(v.size(), limit);

    int out = -1;
    EXPECT_EQ(v.get(out, 1), 0u);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(v.get(out, limit), 0x80000005u);

    JLIB::JVector<int>::iterator next;
    EXPECT_EQ(v.erase(v.begin(), next), 0u);
    EXPECT_EQ(*next, 1);
    EXPECT_EQ(v.size(), limit - 1);
    EXPECT_EQ(v.erase(v.end(), next), 0x80000001u);

    EXPECT_EQ(v.clear(), 0u);
    EXPECT_EQ(v.size(), 0u);
    EXPECT_EQ(v.capacity(), limit);
    EXPECT_EQ(v.erase(v.begin(), next), 0x80000004u);
}

TEST(JContainersVector, CopyAndAssignRespectLimits)
{
    JLIB::JVector<std::string> big(6);
    for (const char* s : {"a", "b", "c", "d", "e"}) {
        ASSERT_EQ(big.push_back(s), 0u);
    }
    JLIB::JVector<std::string> copy(big);
    EXPECT_EQ(copy.capacity(), big.capacity());
    EXPECT_EQ(copy.size(), 5u);

    JLIB::JVector<std::string> small(2);
    ASSERT_EQ(small.capacity(), 2u);
    small = big;  // the rest is dropped silently
    EXPECT_EQ(small.size(), 2u);
    std::string s;
    small.get(s, 1);
    EXPECT_EQ(s, "b");
    JLIB::JVector<std::string>& self = small;
    small = self;
    EXPECT_EQ(small.size(), 2u);
}

TEST(JContainersVector, FailedReservationGivesZeroLimit)
{
    LimitedHeap& heap = limitedHeap();
    heap.limit = 16;
    JLIB::JVector<int> v(100, JLIB::JAllocator<int>(kLimited, "v"));
    EXPECT_EQ(v.capacity(), 0u);
    EXPECT_EQ(v.push_back(1), 0x80000001u);
    heap.limit = 0xFFFFFFFFu;
}

TEST(JContainersBuffer, OwnedBlockOnRegisteredHeapOnly)
{
    LimitedHeap& heap = limitedHeap();
    const int live = heap.live;
    {
        JLIB::JBuffer<unsigned char> buf(kLimited, 32, "buf");
        EXPECT_TRUE(buf.isValid());
        EXPECT_EQ(buf.size(), 32u);
        EXPECT_EQ(heap.live, live + 1);
        buf.pointer()[31] = 1;
    }
    EXPECT_EQ(heap.live, live);

    JLIB::JBuffer<char> none(HeapId(7), 32, "none");  // no fallback
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.size(), 0u);
    EXPECT_EQ(none.pointer(), nullptr);

    heap.limit = 8;
    JLIB::JBuffer<char> refused(kLimited, 32, "refused");
    EXPECT_FALSE(refused.isValid());
    EXPECT_EQ(refused.size(), 0u);
    heap.limit = 0xFFFFFFFFu;
}

TEST(JContainersDataStream, FifoAcrossWrap)
{
    JLIB::JDataStream<int> s;
    int out = 42;
    EXPECT_EQ(s.push(1), 0x80000003u);
    EXPECT_EQ(s.pop(out), 0x80000003u);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(s.initialize(HeapId(0), 0), 0x80000001u);
    ASSERT_EQ(s.initialize(HeapId(0), 3), 0u);

    EXPECT_EQ(s.push(1), 0u);
    EXPECT_EQ(s.push(2), 0u);
    EXPECT_EQ(s.push(3), 0u);
    EXPECT_TRUE(s.isFull());
    EXPECT_EQ(s.push(4), 0x80000004u);
    EXPECT_EQ(s.pop(out), 0u);
    EXPECT_EQ(out, 1);
    EXPECT_EQ(s.push(4), 0u);
    for (int expected : {2, 3, 4}) {
        EXPECT_EQ(s.pop(out), 0u);
        EXPECT_EQ(out, expected);
    }
    EXPECT_TRUE(s.isEmpty());
    out = 77;
    EXPECT_EQ(s.pop(out), 0u);  // empty: untouched
    EXPECT_EQ(out, 77);

    s.finalize();
    EXPECT_EQ(s.getPointer(), nullptr);
    EXPECT_EQ(s.getRemainSize(), 0u);
    EXPECT_EQ(s.push(1), 0x80000003u);
}

TEST(JContainersDataStream, ByteBlocks)
{
    JLIB::JDataStream<unsigned char> s;
    unsigned int taken = 9;
    unsigned char out[8] = {};
    const unsigned char data[4] = {1, 2, 3, 4};
    EXPECT_EQ(s.pushAll(data, 4), 0x80000003u);
    EXPECT_EQ(s.pop(out, 4, &taken), 0x80000003u);
    EXPECT_EQ(taken, 0u);

    ASSERT_EQ(s.initialize(HeapId(0), 5), 0u);
    EXPECT_EQ(s.pushAll(data, 2), 0u);
    EXPECT_EQ(s.getRemainSize(), 3u);
    EXPECT_EQ(s.pushAll(data, 4), 0x80000004u);  // all or nothing
    EXPECT_EQ(s.getDataSize(), 2u);
    EXPECT_EQ(s.pushAll(nullptr, 1), 0x80000001u);
    EXPECT_EQ(s.pushAll(data, 0), 0x80000001u);

    EXPECT_EQ(s.pop(out, 1, &taken), 0u);
    EXPECT_EQ(taken, 1u);
    EXPECT_EQ(s.pushAll(data, 4), 0u);  // wraps
    EXPECT_EQ(s.pop(out, 8, &taken), 0u);
    EXPECT_EQ(taken, 5u);
    const unsigned char expected[5] = {2, 1, 2, 3, 4};
    EXPECT_EQ(std::memcmp(out, expected, 5), 0);
    EXPECT_EQ(s.pop(nullptr, 1, &taken), 0x80000001u);

    // Re-initialising drops the old contents.
    s.pushAll(data, 3);
    ASSERT_EQ(s.initialize(HeapId(0), 2), 0u);
    EXPECT_TRUE(s.isEmpty());

    LimitedHeap& heap = limitedHeap();
    heap.limit = 4;
    EXPECT_EQ(s.initialize(kLimited, 100), 0x80000002u);
    EXPECT_EQ(s.getPointer(), nullptr);
    EXPECT_EQ(s.getRemainSize(), 0u);
    heap.limit = 0xFFFFFFFFu;
}

// Block pushes and pops from every start position match a plain queue.
TEST(JContainersDataStream, BlocksFromEveryOffsetKeepOrder)
{
    for (unsigned int start = 0; start < 7; ++start) {
        JLIB::JDataStream<unsigned char> s;
        ASSERT_EQ(s.initialize(HeapId(0), 7), 0u);
        std::deque<unsigned char> model;
        unsigned char next = 0;
        unsigned char one = 0;
        for (unsigned int i = 0; i < start; ++i) {
            ASSERT_EQ(s.push(next), 0u);
            ASSERT_EQ(s.pop(one), 0u);
        }
        for (unsigned int step = 0; step < 40; ++step) {
            const unsigned int n = (step * 5 + start) % 8;
            unsigned char in[8];
            for (unsigned int i = 0; i < n; ++i) {
                in[i] = ++next;
            }
            const bool fits = n != 0 && n <= s.getRemainSize();
            EXPECT_EQ(s.pushAll(in, n), fits ? 0u : (n == 0 ? 0x80000001u : 0x80000004u));
            if (fits) {
                model.insert(model.end(), in, in + n);
            }
            unsigned char out[8] = {};
            unsigned int taken = 0;
            const unsigned int want = (step * 3 + 1) % 6 + 1;
            ASSERT_EQ(s.pop(out, want, &taken), 0u);
            ASSERT_EQ(taken, std::min<size_t>(want, model.size()));
            for (unsigned int i = 0; i < taken; ++i) {
                EXPECT_EQ(out[i], model.front()) << "start " << start << " step " << step;
                model.pop_front();
            }
            EXPECT_EQ(s.getDataSize(), model.size());
        }
    }
}

TEST(JContainersRingBuffer, OverwritesOldest)
{
    JLIB::JRingBuffer<std::string> r;
    std::string out = "x";
    EXPECT_EQ(r.push("A"), 0x80000003u);
    EXPECT_EQ(r.at(0, out), 0x80000003u);
    EXPECT_EQ(out, "");
    ASSERT_EQ(r.initialize(HeapId(0), 3), 0u);
    for (const char* s : {"A", "B", "C", "D"}) {
        EXPECT_EQ(r.push(s), 0u);
    }
    EXPECT_EQ(r.size(), 3u);
    EXPECT_TRUE(r.isFull());
    for (unsigned int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.at(i, out), 0u);
        EXPECT_EQ(out, std::string(1, static_cast<char>('B' + i)));
    }
    out = "x";
    EXPECT_EQ(r.at(3, out), 0x80000001u);
    EXPECT_EQ(out, "");
    r.clear();
    EXPECT_EQ(r.size(), 0u);
    EXPECT_EQ(r.capacity(), 3u);
}

}  // namespace

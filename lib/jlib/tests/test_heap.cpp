/*
 * Exercises the heap registry, the array allocation built on it by JNew and JDelete, and the debug
 * lines of the global heap. A JNew block has 8 bytes in front of its first element that record the
 * heap id and the element count, and JDelete is expected to send the release back to that heap.
 * Two fakes watch the traffic: one stores formatted debug lines, the other counts calls and can
 * fail on request. The registry is shared by the whole process and refuses a second subscription
 * to an id, so ids 29 and 30 belong to one test each, while 5 and 31 have to stay empty.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "jlib/JHeap.h"

namespace {

using JLIB::HeapId;

// Records the debug lines instead of discarding them.
class RecordingHeap : public JLIB::GlobalHeapManagerBase {
public:
    void debugOutput(const char* format, ...) override
    {
        // vsnprintf cuts anything longer than 255 characters, so expected lines have to stay below
        // that.
        char line[256];
        va_list args;
        va_start(args, format);
        std::vsnprintf(line, sizeof(line), format, args);
        va_end(args);
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

// A heap that refuses every allocation and counts releases.
class CountingHeap : public JLIB::IHeapManager {
public:
    const char* getName() const override { return "CountingHeap"; }
    unsigned int getMaxBlock() const override { return 0xFFFFFFFFu; }
    // Refusal happens only while refuse is set; otherwise malloc serves the request. The size and
    // the count are recorded before that choice, so a refused request can still be examined.
    void* allocateMemory(unsigned int size, bool, const char*) override
    {
        lastSize = size;
        ++allocations;
        return refuse ? nullptr : std::malloc(size);
    }
    // The block is freed even when failRelease is set. Only the result changes, so a simulated
    // failure leaks nothing.
    unsigned int freeMemory(void* block, bool) override
    {
        ++releases;
        std::free(block);
        return failRelease ? 0x80000007u : 0;
    }
    unsigned int lastSize = 0;
    int allocations = 0;
    int releases = 0;
    bool refuse = false;
    bool failRelease = false;
};

// Makes construction and destruction order visible. A default-constructed object takes the number
// of objects alive before it as its id, so three built from a zero count get 0, 1 and 2. A copy
// gets its source's id plus 100.
struct Tracked {
    static int alive;
    static std::vector<int> destroyed;
    int id;
    Tracked() : id(alive) { ++alive; }
    Tracked(const Tracked& other) : id(other.id + 100) { ++alive; }
    virtual ~Tracked()
    {
        --alive;
        destroyed.push_back(id);
    }
};
int Tracked::alive = 0;
std::vector<int> Tracked::destroyed;

TEST(JHeapRegistry, EntriesAndLimits)
{
    JLIB::IHeapManager* global = &JLIB::GetGlobalHeapManager();
    EXPECT_EQ(JLIB::GetHeapManager(HeapId(0)), global);
    EXPECT_STREQ(global->getName(), "GlobalHeapManager");
    EXPECT_EQ(global->getMaxBlock(), 0xFFFFFFFFu);
    // Id 32 is outside the range SubscribeHeapId accepts, while 31 is merely unoccupied; the
    // lookup answers null for both.
    EXPECT_EQ(JLIB::GetHeapManager(HeapId(32)), nullptr);
    EXPECT_EQ(JLIB::GetHeapManager(HeapId(31)), nullptr);

    static CountingHeap other;
    EXPECT_EQ(JLIB::SubscribeHeapId(HeapId(0), other), 0x80000001u);
    EXPECT_EQ(JLIB::SubscribeHeapId(HeapId(32), other), 0x80000000u);
    EXPECT_EQ(JLIB::SetHeapDebugOutput(HeapId(31), true), 0x80000000u);  // empty entry
    EXPECT_FALSE(JLIB::GetHeapDebugOutputMode(HeapId(31)));
    EXPECT_EQ(JLIB::SetHeapDebugOutput(HeapId(40), true), 0x80000000u);
    EXPECT_FALSE(JLIB::GetHeapDebugOutputMode(HeapId(40)));

    EXPECT_EQ(JLIB::SetHeapDebugOutput(HeapId(0), true), 0u);
    EXPECT_TRUE(JLIB::GetHeapDebugOutputMode(HeapId(0)));
    // The mode belongs to the shared global entry, so leaving it on would carry over into later
    // tests.
    EXPECT_EQ(JLIB::SetHeapDebugOutput(HeapId(0), false), 0u);
    EXPECT_FALSE(JLIB::GetHeapDebugOutputMode(HeapId(0)));
}

TEST(JHeapJNew, HeaderAndCountLimits)
{
    // The count field has 24 bits: 0x1000000 is the first value that no longer fits, and 0xFFFFFF
    // below is the largest that does.
    EXPECT_EQ(JLIB::JNew<unsigned char>(HeapId(0), "t", 0x1000000u), nullptr);
    EXPECT_EQ(JLIB::JNew<unsigned char>(HeapId(0), "t", 0), nullptr);
    EXPECT_EQ(JLIB::JNew<unsigned char>(HeapId(5), "t", 1), nullptr);  // nothing registered there

    unsigned char* big = JLIB::JNew<unsigned char>(HeapId(0), "t", 0xFFFFFFu);
    ASSERT_NE(big, nullptr);
    // Byte 0 is the heap id and bytes 1 to 3 are the count. With every count byte 0xFF, this check
    // does not depend on their order.
    const unsigned char* header = big - 8;
    EXPECT_EQ(header[0], 0);
    EXPECT_EQ(header[1], 0xFF);
    EXPECT_EQ(header[2], 0xFF);
    EXPECT_EQ(header[3], 0xFF);
    EXPECT_EQ(header[4] | header[5] | header[6] | header[7], 0);
    // Elements created without an initial value are expected to be zero; the first and last stand
    // for the whole block.
    EXPECT_EQ(big[0], 0);
    EXPECT_EQ(big[0xFFFFFE], 0);
    EXPECT_EQ(JLIB::JDelete(big), 0u);

    // Unlike the delete operator, JDelete reports null as an error. The cast supplies the element
    // type.
    EXPECT_EQ(JLIB::JDelete(static_cast<int*>(nullptr)), 0x80000000u);

    int* ints = JLIB::JNew<int>(HeapId(0), "ints", 3, 7);
    ASSERT_NE(ints, nullptr);
    EXPECT_EQ(ints[0] + ints[1] + ints[2], 21);
    EXPECT_EQ(JLIB::JDelete(ints), 0u);
}

// The byte count is formed in 64 bits: a count times element size that wraps
// 32 bits must be refused, not handed to the heap as a small block.
TEST(JHeapJNew, RefusesSizeThatWraps32Bits)
{
    struct Large {
        unsigned char bytes[0x1000];
    };
    // Static because the registry refers to this very object, as lastSize shows below, and its
    // entry outlives the test. The static flag also keeps a repeated run from subscribing twice,
    // which would fail.
    static CountingHeap heap;
    static const bool registered = JLIB::SubscribeHeapId(HeapId(30), heap) == 0;
    ASSERT_TRUE(registered);
    // Compared with a starting value because the static heap keeps its counters between repeated
    // runs.
    const int before = heap.allocations;
    // 0x100000 * 0x1000 + 8 wraps to 8 in 32 bits.
    EXPECT_EQ(JLIB::JNew<Large>(HeapId(30), "wrap", 0x100000u), nullptr);
    // 0xFFFFFF * 0x1000 is far beyond 32 bits as well.
    EXPECT_EQ(JLIB::JNew<Large>(HeapId(30), "wrap", 0xFFFFFFu), nullptr);
    EXPECT_EQ(heap.allocations, before);  // never asked the heap for a short block

    // Largest size that fits: 0xFFFFF * 0x1000 + 8 < 2^32, passed through whole.
    heap.refuse = true;
    // With refuse set, the request for almost 4 GiB is recorded but never reaches malloc. The
    // recorded size is 0xFFFFF000 + 8 = 0xFFFFF008.
    EXPECT_EQ(JLIB::JNew<Large>(HeapId(30), "fits", 0xFFFFFu), nullptr);
    EXPECT_EQ(heap.lastSize, 0xFFFFFu * 0x1000u + 8u);
    heap.refuse = false;
}

TEST(JHeapJNew, ClassElementsConstructedAndDestroyedInOrder)
{
    // Ids derive from this counter, so the expected 0, 1, 2 hold only from a zero start.
    Tracked::alive = 0;
    Tracked::destroyed.clear();
    Tracked* objs = JLIB::JNew<Tracked>(HeapId(0), "Tracked", 3);
    ASSERT_NE(objs, nullptr);
    EXPECT_EQ(Tracked::alive, 3);
    EXPECT_EQ(objs[2].id, 2);
    EXPECT_EQ(JLIB::JDelete(objs), 0u);
    EXPECT_EQ(Tracked::alive, 0);
    // Elements are destroyed first to last, the reverse of what delete[] does.
    EXPECT_EQ(Tracked::destroyed, (std::vector<int>{0, 1, 2}));

    Tracked proto;
    Tracked* copies = JLIB::JNew<Tracked>(HeapId(0), "Tracked", 2, proto);
    ASSERT_NE(copies, nullptr);
    // Each element is copied from proto itself. Copying from the previous element would give
    // proto.id + 200 here.
    EXPECT_EQ(copies[1].id, proto.id + 100);
    EXPECT_EQ(JLIB::JDelete(copies), 0u);
}

TEST(JHeapJNew, ReleaseGoesToOwningHeapAndMasksResult)
{
    static CountingHeap heap;
    static const bool registered = JLIB::SubscribeHeapId(HeapId(29), heap) == 0;
    ASSERT_TRUE(registered);
    EXPECT_EQ(JLIB::SubscribeHeapId(HeapId(29), heap), 0x80000001u);  // never replaced

    char* block = JLIB::JNew<char>(HeapId(29), "c", 4);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[-8], 29);
    heap.failRelease = true;
    const int releases = heap.releases;
    // The heap returned 0x80000007, but the caller sees 0x80000000: the heap's own low bits are
    // not passed on.
    EXPECT_EQ(JLIB::JDelete(block), 0x80000000u);
    EXPECT_EQ(heap.releases, releases + 1);
    heap.failRelease = false;
}

TEST(JHeapGlobal, DebugLines)
{
    RecordingHeap heap;
    void* block = heap.allocateMemory(16, true, nullptr);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(heap.lines.size(), 1u);
    char expected[128];
    std::snprintf(expected, sizeof(expected), "     GlobalHeapManager::new    > 0x%08X (%12d) = ????\n",
                  static_cast<unsigned int>(reinterpret_cast<uintptr_t>(block)), 16);
    EXPECT_EQ(heap.lines[0], expected);
    EXPECT_EQ(heap.freeMemory(block, true), 0u);
    ASSERT_EQ(heap.lines.size(), 2u);
    std::snprintf(expected, sizeof(expected), "     GlobalHeapManager::delete > 0x%08X\n",
                  static_cast<unsigned int>(reinterpret_cast<uintptr_t>(block)));
    EXPECT_EQ(heap.lines[1], expected);

    heap.debugOutputOnAllocate(nullptr, 5, true, "Tag");
    EXPECT_EQ(heap.lines[2], "[NG] GlobalHeapManager::new    > NULL       (           5) = Tag\n");
    heap.debugOutputOnFree(nullptr, true);
    EXPECT_EQ(heap.lines[3], "[NG] GlobalHeapManager::delete > NULL\n");

    // Freeing null this way fails without logging, even with output on; the final count of 4
    // covers this call as well as the two quiet ones.
    EXPECT_EQ(heap.freeMemory(nullptr, true), 0x80000000u);
    void* quiet = heap.allocateMemory(4, false, "x");
    heap.freeMemory(quiet, false);
    EXPECT_EQ(heap.lines.size(), 4u);
}

}  // namespace

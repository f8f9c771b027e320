/*
 * Tests the mspace allocator through its public calls: alignment, growth and release, resizing,
 * limits, statistics and aborts on misuse. Blocks are filled with a pattern computed from an id,
 * and holds recomputes it later, so memory that was overwritten or lost in a move shows up as a
 * mismatch. Footprint figures are cross-checked against mspace_mallinfo and against the byte count
 * that destroy_mspace returns. Since a handle is dead after that call, the footprint is read just
 * before it.
 */
#include "jlib/jlib_mspace.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <stdint.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// The footprint that the tests expect of a fresh space, and the step to which a footprint limit is
// rounded.
constexpr size_t kGranularity = 65536;

bool isAligned(const void* p, size_t a) { return (reinterpret_cast<uintptr_t>(p) % a) == 0; }

// True when no page of [p, p+len) is mapped any more.
bool isUnmapped(const void* p, size_t len) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Rounds down to the page start, because msync accepts only page-aligned addresses. With
    // 4096-byte pages, a block at offset 0x1010 is checked from 0x1000.
    uintptr_t a = reinterpret_cast<uintptr_t>(p) & ~(page - 1);
    uintptr_t end = reinterpret_cast<uintptr_t>(p) + len;
    for (; a < end; a += page) {
        // msync fails with ENOMEM on an unmapped range. Success or any other error counts as still
        // mapped.
        if (msync(reinterpret_cast<void*>(a), page, MS_ASYNC) == 0 || errno != ENOMEM) {
            return false;
        }
    }
    return true;
}

// The factors are odd, so ids less than 256 apart differ at every index, and a copy shifted by
// fewer than 256 bytes does not match either. Id 1 starts with 132, 139, 146.
uint8_t patternByte(uint32_t id, size_t i) { return static_cast<uint8_t>(id * 131u + i * 7u + 1u); }

void fill(void* p, size_t n, uint32_t id) {
    uint8_t* b = static_cast<uint8_t*>(p);
    for (size_t i = 0; i < n; ++i) {
        b[i] = patternByte(id, i);
    }
}

bool holds(const void* p, size_t n, uint32_t id) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n; ++i) {
        if (b[i] != patternByte(id, i)) {
            return false;
        }
    }
    return true;
}

// One entry of the shadow model: the address, the requested size and the id of the pattern the
// block should hold.
struct Live {
    uint8_t* p;
    size_t n;
    uint32_t id;
};

// Takes the vector by value, so that sorting does not disturb the caller's order. A failing ASSERT
// leaves only this helper, not the test that called it.
void expectNoOverlap(std::vector<Live> live) {
    std::sort(live.begin(), live.end(), [](const Live& a, const Live& b) { return a.p < b.p; });
    for (size_t i = 1; i < live.size(); ++i) {
        // A block of size 0 counts as one byte, which demands a distinct address for it too.
        ASSERT_LE(live[i - 1].p + std::max<size_t>(live[i - 1].n, 1), live[i].p) << "blocks overlap";
    }
}

TEST(MSpace, CreateMapsOneGranule) {
    // Both capacities fit in one granule, so each must give exactly 65536 bytes.
    for (size_t capacity : {size_t(0), size_t(20000)}) {
        mspace ms = create_mspace(capacity, 0);
        ASSERT_NE(ms, nullptr);
        EXPECT_EQ(mspace_footprint(ms), kGranularity);
        EXPECT_EQ(mspace_max_footprint(ms), kGranularity);
        EXPECT_EQ(mspace_footprint_limit(ms), SIZE_MAX);
        // the requested capacity fits in one block without growing
        void* p = mspace_malloc(ms, capacity);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(mspace_footprint(ms), kGranularity);
        EXPECT_EQ(destroy_mspace(ms), kGranularity);
    }
    // So close to SIZE_MAX no room is left for bookkeeping or rounding, and creation has to fail.
    EXPECT_EQ(create_mspace(SIZE_MAX - 100, 0), nullptr);
}

TEST(MSpace, BlocksAreAlignedAndUsable) {
    mspace ms = create_mspace(0, 0);
    ASSERT_NE(ms, nullptr);
    // The sizes sit on and beside edges, such as 15, 16 and 17 around the alignment, and 262143
    // and 262144 around the mapping threshold.
    const size_t sizes[] = {0, 1, 15, 16, 17, 100, 1000, 1008, 1024, 5000, 70000, 262143, 262144, 1 << 20};
    std::vector<void*> blocks;
    uint32_t id = 0;
    for (size_t n : sizes) {
        void* p = mspace_malloc(ms, n);
        ASSERT_NE(p, nullptr) << n;
        EXPECT_TRUE(isAligned(p, 16)) << n;
        size_t usable = mspace_usable_size(p);
        EXPECT_GE(usable, n);
        // Fills the whole usable size rather than n, to prove that every byte reported as usable
        // belongs to the block.
        fill(p, usable, id++);
        blocks.push_back(p);
    }
    id = 0;
    for (void* p : blocks) {
        EXPECT_TRUE(holds(p, mspace_usable_size(p), id++));
    }
    jlib_mallinfo mi = mspace_mallinfo(ms);
    EXPECT_GE(mi.hblks, 2u);  // the blocks of 256 KiB and more have mappings of their own
    // Segment memory and separate mappings together must make up the footprint.
    EXPECT_EQ(mi.arena + mi.hblkhd, mspace_footprint(ms));
    for (void* p : blocks) {
        mspace_free(ms, p);
    }
    mspace_free(ms, nullptr);
    EXPECT_EQ(mspace_usable_size(nullptr), 0u);
    EXPECT_EQ(mspace_mallinfo(ms).hblks, 0u);
    destroy_mspace(ms);
}

TEST(MSpace, GrowsBeyondCapacityAndDestroyReturnsEverything) {
    mspace ms = create_mspace(20000, 0);
    ASSERT_NE(ms, nullptr);
    std::vector<void*> blocks;
    for (uint32_t i = 0; i < 200; ++i) {
        void* p = mspace_malloc(ms, 4000);
        ASSERT_NE(p, nullptr);
        fill(p, 4000, i);
        blocks.push_back(p);
    }
    void* big = mspace_malloc(ms, 400000);  // own mapping
    ASSERT_NE(big, nullptr);
    // The small blocks alone take 200 * 4000 = 800000 bytes.
    EXPECT_GT(mspace_footprint(ms), 800000u);
    for (uint32_t i = 0; i < 200; ++i) {
        ASSERT_TRUE(holds(blocks[i], 4000, i));
    }
    const size_t footprint = mspace_footprint(ms);
    blocks.push_back(big);
    // The handle is an address inside the space's own memory, so it must be unmapped as well.
    blocks.push_back(ms);
    EXPECT_EQ(destroy_mspace(ms), footprint);
    for (void* p : blocks) {
        EXPECT_TRUE(isUnmapped(p, 16));
    }
}

TEST(MSpace, RandomStressMatchesShadowModel) {
    mspace ms = create_mspace(20000, 0);
    ASSERT_NE(ms, nullptr);
    // The fixed seed gives the same sequence on every run, so a reported step can be reproduced.
    std::mt19937 rng(12345);
    std::vector<Live> live;
    uint32_t nextId = 1;
    // About 60% of the sizes are below 128, 30% below 4096, 8% below 100000, and the last 2% lie
    // between 200000 and 399999.
    auto randomSize = [&rng]() -> size_t {
        unsigned k = rng() % 100;
        if (k < 60) return rng() % 128;
        if (k < 90) return rng() % 4096;
        if (k < 98) return rng() % 100000;
        return 200000 + rng() % 200000;  // around the mapping threshold
    };
    for (int step = 0; step < 10000; ++step) {
        unsigned op = rng() % 10;
        // Of ten operation values, 0 to 3 allocate, 4 to 7 free and 8 and 9 resize. With nothing
        // live, any value allocates.
        if (op < 4 || live.empty()) {
            size_t n = randomSize();
            uint8_t* p;
            if (op == 0) {
                p = static_cast<uint8_t*>(mspace_calloc(ms, 1, n));
                ASSERT_NE(p, nullptr);
                for (size_t i = 0; i < n; ++i) ASSERT_EQ(p[i], 0) << "calloc not zeroed";
            } else if (op == 1) {
                // Gives the powers of two from 32 to 4096.
                size_t align = size_t(32) << (rng() % 8);
                p = static_cast<uint8_t*>(mspace_memalign(ms, align, n));
                ASSERT_NE(p, nullptr);
                ASSERT_TRUE(isAligned(p, align));
            } else {
                p = static_cast<uint8_t*>(mspace_malloc(ms, n));
                ASSERT_NE(p, nullptr);
            }
            ASSERT_TRUE(isAligned(p, 16));
            ASSERT_GE(mspace_usable_size(p), n);
            fill(p, n, nextId);
            live.push_back({p, n, nextId++});
        } else if (op < 8) {
            size_t i = rng() % live.size();
            // The pattern is checked right before the free, the last moment at which damage to
            // this block can be noticed.
            ASSERT_TRUE(holds(live[i].p, live[i].n, live[i].id)) << "step " << step;
            mspace_free(ms, live[i].p);
            // Moving the last entry into the gap avoids shifting the rest; the order of live
            // carries no meaning.
            live[i] = live.back();
            live.pop_back();
        } else {
            size_t i = rng() % live.size();
            Live& b = live[i];
            size_t n = randomSize();
            // A resize must preserve the bytes up to the smaller of the old and new sizes.
            size_t keep = std::min(n, b.n);
            if (op == 8) {
                uint8_t* q = static_cast<uint8_t*>(mspace_realloc(ms, b.p, n));
                ASSERT_NE(q, nullptr);
                b.p = q;
            } else if (mspace_realloc_in_place(ms, b.p, n) == nullptr) {
                // A refused in-place resize must leave the block as it was, so the whole old size
                // is checked and kept in the model.
                keep = b.n;  // unchanged
                n = b.n;
            }
            ASSERT_TRUE(holds(b.p, keep, b.id)) << "resize lost contents at step " << step;
            ASSERT_GE(mspace_usable_size(b.p), n);
            b.n = n;
            // A fresh id and fill cover the new length, including bytes gained by growing.
            b.id = nextId++;
            fill(b.p, n, b.id);
        }
        // Sorting and comparing the whole model is costly, so it runs once in 1000 steps.
        if (step % 1000 == 0) {
            expectNoOverlap(live);
            jlib_mallinfo mi = mspace_mallinfo(ms);
            // Free and used bytes must add up to the footprint, with nothing unaccounted for.
            ASSERT_EQ(mi.fordblks + mi.uordblks, mspace_footprint(ms));
            ASSERT_EQ(mi.arena + mi.hblkhd, mspace_footprint(ms));
        }
    }
    expectNoOverlap(live);
    for (const Live& b : live) {
        ASSERT_TRUE(holds(b.p, b.n, b.id));
    }
    // Free half, then destroy with the rest still live.
    for (size_t i = 0; i < live.size(); i += 2) {
        mspace_free(ms, live[i].p);
    }
    const size_t footprint = mspace_footprint(ms);
    EXPECT_GE(mspace_max_footprint(ms), footprint);
    // Blocks that are still live must not keep destroy_mspace from returning the full footprint.
    EXPECT_EQ(destroy_mspace(ms), footprint);
}

TEST(MSpace, FreeAllThenTrimReturnsMemory) {
    mspace ms = create_mspace(0, 0);
    ASSERT_NE(ms, nullptr);
    std::vector<void*> blocks;
    for (int i = 0; i < 300; ++i) {
        blocks.push_back(mspace_malloc(ms, 3000));
        ASSERT_NE(blocks.back(), nullptr);
    }
    const size_t grown = mspace_footprint(ms);
    EXPECT_GT(grown, kGranularity);
    for (void* p : blocks) {
        mspace_free(ms, p);
    }
    jlib_mallinfo mi = mspace_mallinfo(ms);
    // The total still equals the grown footprint: freeing these small blocks gave nothing back,
    // which leaves the work to the trim.
    EXPECT_EQ(mi.uordblks + mi.fordblks, grown);
    EXPECT_EQ(mspace_trim(ms, 0), 1);
    EXPECT_LE(mspace_footprint(ms), kGranularity);
    // The maximum records the peak and does not fall with the trim.
    EXPECT_EQ(mspace_max_footprint(ms), grown);
    EXPECT_EQ(mspace_trim(ms, 0), 0);  // nothing left to give
    // still fully usable after trimming
    void* p = mspace_malloc(ms, 100000);
    ASSERT_NE(p, nullptr);
    fill(p, 100000, 9);
    EXPECT_TRUE(holds(p, 100000, 9));
    // A freed block above the trim threshold at a segment's end goes back at once.
    mspace_track_large_chunks(ms, 1);
    const size_t before = mspace_footprint(ms);
    void* huge = mspace_malloc(ms, 3 << 20);
    ASSERT_NE(huge, nullptr);
    // 3 << 20 is 3145728, so the footprint must have grown by at least the requested size.
    EXPECT_GT(mspace_footprint(ms), before + (3u << 20) - 1);
    mspace_free(ms, huge);
    EXPECT_EQ(mspace_footprint(ms), before);
    const size_t footprint = mspace_footprint(ms);
    EXPECT_EQ(destroy_mspace(ms), footprint);
}

TEST(MSpace, AllocationFailuresLeaveTheSpaceUsable) {
    mspace ms = create_mspace(0, 0);
    ASSERT_NE(ms, nullptr);
    void* keep = mspace_malloc(ms, 100);
    ASSERT_NE(keep, nullptr);
    fill(keep, 100, 3);

    // errno is cleared before a call that should fail, so that ENOMEM can only come from that
    // call.
    errno = 0;
    EXPECT_EQ(mspace_malloc(ms, SIZE_MAX - 8), nullptr);
    EXPECT_EQ(errno, ENOMEM);
    errno = 0;
    EXPECT_EQ(mspace_calloc(ms, SIZE_MAX / 2, 3), nullptr);  // n * size overflows
    EXPECT_EQ(errno, ENOMEM);
    EXPECT_EQ(mspace_realloc(ms, keep, SIZE_MAX - 8), nullptr);
    EXPECT_TRUE(holds(keep, 100, 3));  // a failed resize keeps the block

    // A cap on the footprint stops growth; lifting it lets the space grow again.
    EXPECT_EQ(mspace_set_footprint_limit(ms, 1), kGranularity);
    EXPECT_EQ(mspace_footprint_limit(ms), kGranularity);
    errno = 0;
    EXPECT_EQ(mspace_malloc(ms, 100000), nullptr);
    EXPECT_EQ(errno, ENOMEM);
    EXPECT_EQ(mspace_malloc(ms, 300000), nullptr);  // own mapping counts as well
    // Refused requests must not have changed the footprint.
    EXPECT_EQ(mspace_footprint(ms), kGranularity);
    mspace_set_footprint_limit(ms, SIZE_MAX);
    EXPECT_EQ(mspace_footprint_limit(ms), SIZE_MAX);
    void* p = mspace_malloc(ms, 100000);
    EXPECT_NE(p, nullptr);

    // realloc(nullptr) allocates; calloc zeroes.
    int* q = static_cast<int*>(mspace_realloc(ms, nullptr, 64));
    ASSERT_NE(q, nullptr);
    uint8_t* z = static_cast<uint8_t*>(mspace_calloc(ms, 10, 100));
    ASSERT_NE(z, nullptr);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(z[i], 0);
    EXPECT_TRUE(holds(keep, 100, 3));
    destroy_mspace(ms);

    // A null handle is refused without a crash.
    EXPECT_EQ(mspace_malloc(nullptr, 10), nullptr);
    EXPECT_EQ(destroy_mspace(nullptr), 0u);
}

// Three neighbouring blocks are set up and the middle one is freed, which leaves a gap of known
// size behind the first.
TEST(MSpace, ReallocGrowsInPlaceIntoFreeNeighbour) {
    mspace ms = create_mspace(0, 0);
    ASSERT_NE(ms, nullptr);
    void* a = mspace_malloc(ms, 1000);
    void* b = mspace_malloc(ms, 1000);
    void* c = mspace_malloc(ms, 1000);
    ASSERT_TRUE(a && b && c);
    fill(a, 1000, 1);
    mspace_free(ms, b);
    // 1900 bytes fit in the roughly 2000 that a and the freed b cover together.
    EXPECT_EQ(mspace_realloc_in_place(ms, a, 1900), a);
    EXPECT_TRUE(holds(a, 1000, 1));
    EXPECT_EQ(mspace_realloc_in_place(ms, a, 5000), nullptr);  // c is in the way
    void* moved = mspace_realloc(ms, a, 5000);
    // Only the first 1000 bytes carry the pattern, so that is all the move has to prove.
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(holds(moved, 1000, 1));
    EXPECT_EQ(mspace_realloc(ms, moved, 10), moved);  // shrinking never moves
    destroy_mspace(ms);
}

TEST(MSpace, MemalignHonoursAlignment) {
    mspace ms = create_mspace(0, 0);
    ASSERT_NE(ms, nullptr);
    std::vector<void*> blocks;
    for (size_t align : {size_t(8), size_t(16), size_t(24), size_t(64), size_t(4096), size_t(65536)}) {
        // 300000 lies above the mapping threshold, so each alignment is also tried on a block with
        // its own mapping.
        for (size_t n : {size_t(1), size_t(3000), size_t(300000)}) {
            void* p = mspace_memalign(ms, align, n);
            ASSERT_NE(p, nullptr);
            // Alignments below 16 are raised to 16, and 24, which is no power of two, goes up to
            // 32.
            size_t want = align < 16 ? 16 : align == 24 ? 32 : align;
            EXPECT_TRUE(isAligned(p, want)) << align << " " << n;
            EXPECT_GE(mspace_usable_size(p), n);
            memset(p, 0xAB, n);
            blocks.push_back(p);
        }
    }
    for (void* p : blocks) {
        mspace_free(ms, p);
    }
    jlib_mallinfo mi = mspace_mallinfo(ms);
    // The count returns to 0 only if the free recognises aligned blocks with mappings of their
    // own.
    EXPECT_EQ(mi.hblks, 0u);
    EXPECT_EQ(mi.uordblks + mi.fordblks, mspace_footprint(ms));
    destroy_mspace(ms);
}

TEST(MSpace, IndependentBlocksAndBulkFree) {
    mspace ms = create_mspace(0, 0);
    mspace other = create_mspace(0, 0);
    ASSERT_TRUE(ms && other);

    // With a null array argument the pointer array comes from the space as well and has to be
    // freed by the caller.
    void** zeroed = mspace_independent_calloc(ms, 5, 100, nullptr);
    ASSERT_NE(zeroed, nullptr);
    for (int i = 0; i < 5; ++i) {
        uint8_t* p = static_cast<uint8_t*>(zeroed[i]);
        ASSERT_NE(p, nullptr);
        for (int k = 0; k < 100; ++k) ASSERT_EQ(p[k], 0);
        fill(p, 100, static_cast<uint32_t>(i));
    }
    const size_t sizes[] = {10, 2000, 1, 300};
    void* parts[4];
    // Here the caller supplies the array, and the same address comes back.
    ASSERT_EQ(mspace_independent_comalloc(ms, 4, sizes, parts), parts);
    for (int i = 0; i < 4; ++i) {
        ASSERT_GE(mspace_usable_size(parts[i]), sizes[i]);
        // Ids from 10 on keep these patterns apart from ids 0 to 4 used above.
        fill(parts[i], sizes[i], 10u + static_cast<uint32_t>(i));
    }
    // Each block is independent: freeing some leaves the others intact.
    mspace_free(ms, zeroed[1]);
    mspace_free(ms, parts[2]);
    for (int i : {0, 2, 3, 4}) EXPECT_TRUE(holds(zeroed[i], 100, static_cast<uint32_t>(i)));
    for (int i : {0, 1, 3}) EXPECT_TRUE(holds(parts[i], sizes[i], 10u + static_cast<uint32_t>(i)));

    void* foreign = mspace_malloc(other, 50);
    void* list[] = {zeroed[0], nullptr, parts[0], foreign, parts[1], parts[3]};
    // The result counts the entries that were not freed. Freed entries are set to null, and
    // entries that were null are skipped.
    EXPECT_EQ(mspace_bulk_free(ms, list, 6), 1u);  // the foreign block stays
    EXPECT_EQ(list[0], nullptr);
    EXPECT_EQ(list[2], nullptr);
    EXPECT_EQ(list[3], foreign);
    mspace_free(ms, zeroed[2]);
    mspace_free(ms, zeroed[3]);
    mspace_free(ms, zeroed[4]);
    mspace_free(ms, zeroed);  // the pointer array itself is a block
    // blocks are returned to their owner whatever space is named
    mspace_free(ms, foreign);
    EXPECT_EQ(mspace_mallinfo(other).ordblks, 1u);
    // ordblks counts free chunks, so 1 means that the neighbours joined into a single one.
    EXPECT_EQ(mspace_mallinfo(ms).ordblks, 1u);  // everything merged again
    destroy_mspace(ms);
    destroy_mspace(other);
}

TEST(MSpace, SpaceInCallerMemoryAndLargeBlockTracking) {
    // The 7 spare bytes leave room for the odd start at offset 3, which makes the space align its
    // own base.
    std::vector<uint8_t> buffer(32768 + 7);
    mspace ms = create_mspace_with_base(buffer.data() + 3, 32768, 0);
    ASSERT_NE(ms, nullptr);
    const size_t inBuffer = mspace_footprint(ms);
    // Alignment and bookkeeping may take up at most 767 of the 32768 bytes.
    EXPECT_GT(inBuffer, 32000u);
    void* p = mspace_malloc(ms, 1000);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(static_cast<uint8_t*>(p) > buffer.data() &&
                static_cast<uint8_t*>(p) < buffer.data() + buffer.size());
    // The call returns the previous setting, here 0 and further down 1.
    EXPECT_EQ(mspace_track_large_chunks(ms, 1), 0);
    void* big = mspace_malloc(ms, 300000);  // a new segment, not an own mapping
    ASSERT_NE(big, nullptr);
    fill(big, 300000, 4);
    EXPECT_EQ(mspace_mallinfo(ms).hblks, 0u);
    EXPECT_EQ(mspace_track_large_chunks(ms, 0), 1);
    // only the mapped growth is released; the caller's memory stays
    const size_t grown = mspace_footprint(ms) - inBuffer;
    EXPECT_EQ(destroy_mspace(ms), grown);
    EXPECT_TRUE(isUnmapped(big, 300000));
}

TEST(MSpace, SpacesOnSeparateThreads) {
    std::vector<std::thread> threads;
    // Holds int rather than bool because vector<bool> packs its elements into shared words, where
    // threads writing different entries would race.
    std::vector<int> ok(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &ok]() {
            mspace ms = create_mspace(20000, 0);
            // Returning early leaves ok at 0, which the main thread reports as a failure after the
            // join.
            if (ms == nullptr) return;
            std::vector<void*> blocks;
            bool good = true;
            for (uint32_t i = 0; i < 2000; ++i) {
                // Sizes run from 16 to 315, so the 16-byte fill below fits in each block.
                void* p = mspace_malloc(ms, 16 + (i % 300));
                if (p == nullptr) { good = false; break; }
                fill(p, 16, i + static_cast<uint32_t>(t) * 10000u);
                blocks.push_back(p);
                if (i % 3 == 0) {
                    // Taking every third victim from the middle mixes frees with allocations and
                    // leaves gaps between live blocks.
                    void* victim = blocks[blocks.size() / 2];
                    blocks.erase(blocks.begin() + static_cast<long>(blocks.size() / 2));
                    mspace_free(ms, victim);
                }
            }
            const size_t footprint = mspace_footprint(ms);
            ok[t] = good && destroy_mspace(ms) == footprint;
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < 4; ++t) EXPECT_TRUE(ok[t]) << t;
}

TEST(MSpace, StatsAndParameters) {
    mspace ms = create_mspace(0, 0);
    ASSERT_NE(ms, nullptr);
    // The block keeps the in-use figure from describing an empty space, and it still fits in the
    // first granule.
    ASSERT_NE(mspace_malloc(ms, 1000), nullptr);
    testing::internal::CaptureStderr();
    mspace_malloc_stats(ms);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("max system bytes =      65536\n"), std::string::npos) << out;
    EXPECT_NE(out.find("system bytes     =      65536\n"), std::string::npos) << out;
    EXPECT_NE(out.find("in use bytes     = "), std::string::npos) << out;

    EXPECT_EQ(mspace_mallopt(MSPACE_GRANULARITY, 3000), 0);  // not a power of two
    EXPECT_EQ(mspace_mallopt(MSPACE_GRANULARITY, 16), 0);    // below the page size
    EXPECT_EQ(mspace_mallopt(12345, 1), 0);
    // a lower mapping threshold sends smaller requests to mappings of their own
    ASSERT_EQ(mspace_mallopt(MSPACE_MMAP_THRESHOLD, 8192), 1);
    void* p = mspace_malloc(ms, 10000);
    // The call takes no space handle, so the threshold is put back at once, before the pointer is
    // checked: a failing ASSERT would otherwise leave it lowered for later tests.
    ASSERT_EQ(mspace_mallopt(MSPACE_MMAP_THRESHOLD, 262144), 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(mspace_mallinfo(ms).hblks, 1u);
    destroy_mspace(ms);
}

using MSpaceDeathTest = testing::Test;

// Checks a double free, a write past the usable size and a false handle. Each statement runs in a
// child process that must die with the given text on stderr.
TEST_F(MSpaceDeathTest, MisuseAborts) {
    // The threadsafe style runs the test binary anew for each child instead of only forking, which
    // matters because another test in it starts threads.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(
        {
            mspace ms = create_mspace(0, 0);
            void* p = mspace_malloc(ms, 100);
            mspace_free(ms, p);
            mspace_free(ms, p);
        },
        "mspace: ");
    EXPECT_DEATH(
        {
            mspace ms = create_mspace(0, 0);
            void* p = mspace_malloc(ms, 100);
            memset(p, 0, mspace_usable_size(p) + 8);  // runs over the owner tag
            mspace_free(ms, p);
        },
        "mspace: ");
    // A zeroed array with correct alignment is still no space, so the handle check has to look at
    // its contents.
    EXPECT_DEATH(
        {
            alignas(16) static size_t fake[8] = {};
            mspace_malloc(fake, 10);
        },
        "mspace: invalid space handle");
}

}  // namespace

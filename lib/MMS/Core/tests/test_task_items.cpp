// Subscriber bookkeeping of a root: task items, dirty-area rings, import
// memories and the dirty-flag holder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/SharedMemWrapper.h"
#include "MMS/Core/TaskItemList.h"

namespace test_task_items {

using namespace MMS;

namespace {

// Counts live blocks so that every test can check nothing leaked, and can
// refuse allocations after a number of them.
class CountingMemory : public ISharedMemory {
public:
    // Refusal depends on the running total of blocks handed out, and a refused call does not raise
    // that total. With failAfter set to allocations + 2, two more calls succeed and each later one
    // returns null until the limit is changed.
    void* allocate(unsigned int size) override
    {
        if (failAfter >= 0 && allocations >= failAfter) {
            return nullptr;
        }
        ++allocations;
        void* block = std::malloc(size);
        live.insert(block);
        return block;
    }
    // A null block passes through harmlessly, since erasing an absent key and freeing null both do
    // nothing.
    void release(void* block) override
    {
        live.erase(block);
        std::free(block);
    }
    int allocations = 0;
    // Compared with the total of allocations since construction, not with a number still to go; a
    // negative value lifts the limit.
    int failAfter = -1;
    std::set<void*> live;
};

// Collects the ids in chain order. The walk starts from the list's base address and the offset of
// its front item, and getTaskItem moves the local cursor on until it returns null, so the list's
// own state is not moved.
std::vector<unsigned int> taskIds(const TaskItemList& list)
{
    std::vector<unsigned int> ids;
    T_TASK_LIST walk{reinterpret_cast<unsigned char*>(list.getListOrigin()), list.getFrontTaskItem()};
    while (T_TASK_ITEM* item = getTaskItem(&walk)) {
        ids.push_back(item->taskId);
    }
    return ids;
}

class TaskItems : public ::testing::Test {
protected:
    // Two dirty bytes give bits 0 to 15 and one import byte gives bits 0 to 7; the tests below
    // rely on these limits. Both sizes are used up here, which is why a later attempt to set them
    // is refused.
    void SetUp() override
    {
        ASSERT_EQ(0u, list.createMemoryArea(&wrapper));
        ASSERT_EQ(0u, list.setDirtySize(2));
        ASSERT_EQ(0u, list.setImportFlagSize(1));
    }
    // Runs after each test of the fixture, so each one also checks that clear gives back every
    // block still held, whatever subscribers the test left behind.
    void TearDown() override
    {
        EXPECT_EQ(0u, list.clear(&wrapper));
        EXPECT_TRUE(memory.live.empty());
    }
    // Declared before the wrapper and the list because the wrapper is built from its address;
    // members are destroyed in reverse order, so it also outlives both.
    CountingMemory memory;
    SharedMemWrapper wrapper{&memory};
    TaskItemList list;
};

}  // namespace

// The arguments of append after the wrapper are the ignore mask, the task id and the number of
// dirty areas. The test drives one record through a count of 2, then 1, then removal, and compares
// the whole chain after each step that could relink it.
TEST_F(TaskItems, AppendEraseKeepsChainsInOrder)
{
    EXPECT_EQ(0u, list.append(&wrapper, 0, 11, 1));
    EXPECT_EQ(0u, list.append(&wrapper, 0, 22, 2));
    EXPECT_EQ(0u, list.append(&wrapper, 0, 33, 1));
    EXPECT_EQ((std::vector<unsigned int>{11, 22, 33}), taskIds(list));

    EXPECT_EQ(0u, list.append(&wrapper, 0, 22, 1));  // same id: reference count only
    EXPECT_EQ(2, list.getReferenceCount(22));
    EXPECT_EQ(0u, list.erase(&wrapper, 22));
    EXPECT_EQ(1, list.getReferenceCount(22));
    EXPECT_EQ((std::vector<unsigned int>{11, 22, 33}), taskIds(list));

    EXPECT_EQ(0u, list.erase(&wrapper, 22));  // middle record removed
    EXPECT_EQ((std::vector<unsigned int>{11, 33}), taskIds(list));
    EXPECT_EQ(0u, list.erase(&wrapper, 11));  // first record removed
    EXPECT_EQ((std::vector<unsigned int>{33}), taskIds(list));
    EXPECT_EQ(0u, list.erase(&wrapper, 99));  // unknown: no failure
    EXPECT_EQ(0, list.getReferenceCount(99));
    // Appending after the middle and first records are gone shows that the end of the chain is
    // still right: 44 must come after 33, not after a removed record.
    EXPECT_EQ(0u, list.append(&wrapper, 0, 44, 1));
    EXPECT_EQ((std::vector<unsigned int>{33, 44}), taskIds(list));
}

TEST_F(TaskItems, RefusalsLeaveListUnchanged)
{
    EXPECT_EQ(0x80000001u, list.append(nullptr, 0, 1, 1));
    EXPECT_EQ(0x80000002u, list.append(&wrapper, 0, 1, 0));
    memory.failAfter = memory.allocations + 2;  // record and item, then no areas
    // The third allocation is the one refused, at a point where the record and the item already
    // exist. Append must then leave no half-built subscriber in the chain, and the teardown finds
    // any block that stayed behind.
    EXPECT_EQ(0x80000003u, list.append(&wrapper, 0, 1, 1));
    memory.failAfter = -1;
    EXPECT_TRUE(taskIds(list).empty());
    EXPECT_EQ(0x80000002u, list.setDirtySize(4));       // only once
    EXPECT_EQ(0x80000002u, list.setImportFlagSize(4));  // only once
    TaskItemList other;
    EXPECT_EQ(0x80000002u, other.setDirtySize(0));
    EXPECT_EQ(0x80000002u, other.joint(nullptr));
}

// Covers who gets a mark: the writer itself, a subscriber whose mask ignores the mode, the local
// memory, and bits outside the areas.
TEST_F(TaskItems, MarkingHonoursNotifySelfAndIgnoreMask)
{
    ASSERT_EQ(0u, list.append(&wrapper, 0, 1, 1));
    ASSERT_EQ(0u, list.append(&wrapper, 2, 2, 1));  // ignores mode 2

    DirtyFlagHolder self(&list, 0, 1);  // notify self 0, writer 1
    EXPECT_EQ(0u, self.set(9));
    EXPECT_FALSE(CommonFunction::isDirty(list.getTaskDirtyMem(1), 9));
    // Subscriber 2 is not the writer, so the notify-self choice does not hold its mark back, and
    // the mode this shorter constructor uses is not one that mask 2 ignores.
    EXPECT_TRUE(CommonFunction::isDirty(list.getTaskDirtyMem(2), 9));

    DirtyFlagHolder withSelf(&list, 1, 1);
    withSelf.set(3);
    EXPECT_TRUE(CommonFunction::isDirty(list.getTaskDirtyMem(1), 3));

    for (unsigned int mode : {0u, 1u, 2u}) {
        // Without this reset the mark left by mode 1 would still stand when the round for mode 2
        // expects none.
        list.resetDirtyFlag(2);
        // Writer 7 is not a subscriber, so only the mask decides here: mask 2 lets modes 0 and 1
        // through and stops mode 2.
        DirtyFlagHolder holder(&list, mode, 1, 7);
        holder.set(5);
        EXPECT_EQ(mode != 2, CommonFunction::isDirty(list.getTaskDirtyMem(2), 5)) << mode;
    }

    // Import memories, never the local memory.
    DirtyFlagHolder importer(&list, 0u, 1, 7);
    // Local mode redirects set to the dummy memory, as bit 4 shows below, while import flags and
    // searchers still go to the subscribers.
    importer.changeLocalFlagMode(true);
    importer.setImportFlag(0);
    importer.setImportSearcher(1);
    EXPECT_TRUE(CommonFunction::isDirty(list.getTaskImportFlagMem(1), 0));
    EXPECT_TRUE(CommonFunction::isDirty(list.getTaskImportSearcherMem(2), 1));
    EXPECT_FALSE(CommonFunction::isDirty(list.getDummyMemory(), 0));
    importer.set(4);
    EXPECT_TRUE(CommonFunction::isDirty(list.getDummyMemory(), 4));

    // A bit beyond the areas is never written.
    DirtyFlagHolder holder(&list, 1, 0);
    // Bit 16 is the first past two bytes and bit 8 the first past one byte. Both calls report
    // success, so a caller cannot learn from the result that nothing was marked.
    EXPECT_EQ(0u, holder.set(16));
    EXPECT_EQ(0u, holder.setImportFlag(8));

    // A holder may be built without a list; the failure shows only when a setter is called.
    DirtyFlagHolder none(nullptr, 0, 0);
    EXPECT_EQ(0x80000002u, none.set(0));
    EXPECT_EQ(0x80000002u, none.setImportFlag(0));
    EXPECT_EQ(0x80000002u, none.setImportSearcher(0));
}

// A task with three areas has one cursor for the area being written and another for the area being
// read. Both start on the first area, and each exchange call moves only its own.
TEST_F(TaskItems, CursorRingsMoveIndependently)
{
    ASSERT_EQ(0u, list.append(&wrapper, 0, 5, 3));
    unsigned char* first = list.getTaskDirtyMem(5);
    DirtyFlagHolder holder(&list, 1, 5);

    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0u, list.exchangeSettingDirtyArea(5));
    }
    holder.set(0);  // back on the first area
    EXPECT_TRUE(CommonFunction::isDirty(first, 0));

    EXPECT_EQ(0u, list.exchangeSettingDirtyArea(5));
    holder.set(1);
    EXPECT_FALSE(CommonFunction::isDirty(first, 1));
    EXPECT_EQ(0u, list.exchangeGettingDirtyArea(5));
    // The areas of a ring lie next to each other, so with two bytes per area the second begins at
    // first + 2.
    EXPECT_EQ(first + 2, list.getTaskDirtyMem(5));
    EXPECT_TRUE(CommonFunction::isDirty(list.getTaskDirtyMem(5), 1));

    // Raising and clearing all act on the first area whatever the cursors say.
    EXPECT_EQ(0u, list.setDirtyFlag(5u));
    EXPECT_EQ(0xFF, first[0]);
    EXPECT_EQ(0xFF, first[1]);
    // Bits count from the top of a byte: bit 0 is 0x80 and bit 1 is 0x40. This is the mark set
    // through the moved cursor, and it stays because only the first area's two bytes were filled.
    EXPECT_EQ(0x40, first[2]);
    EXPECT_EQ(0u, list.resetDirtyFlag(5u));
    EXPECT_EQ(0, first[0]);
    EXPECT_EQ(0x40, first[2]);

    // An unknown task gets a different code from the ring calls than from the flag calls, and a
    // null pointer from the getter.
    EXPECT_EQ(0x80000007u, list.exchangeSettingDirtyArea(6));
    EXPECT_EQ(0x80000007u, list.exchangeGettingDirtyArea(6));
    EXPECT_EQ(0x80000002u, list.setDirtyFlag(6u));
    EXPECT_EQ(0x80000002u, list.resetDirtyFlag(6u));
    EXPECT_EQ(nullptr, list.getTaskDirtyMem(6));
}

TEST_F(TaskItems, TransactionDirtyReadsTopImportBit)
{
    ASSERT_EQ(0u, list.append(&wrapper, 0, 5, 1));
    // Starts at a value that is neither answer, so the 0 expected next proves that the call wrote
    // it.
    unsigned char out = 9;
    EXPECT_EQ(0u, list.getTransactionDirty(&out, 5));
    EXPECT_EQ(0, out);
    DirtyFlagHolder holder(&list, 1, 0);
    holder.setImportFlag(0);
    EXPECT_EQ(0u, list.getTransactionDirty(&out, 5));
    EXPECT_EQ(1, out);
    EXPECT_EQ(0x80000002u, list.getTransactionDirty(nullptr, 5));
    EXPECT_EQ(0x80000002u, list.getTransactionDirty(&out, 6));
}

// Two list objects work on one shared memory: one creates it and subscribes, the other joins by
// the origin address and marks. The owner sets no import size, so its import getters must refuse
// or return null.
TEST(TaskItemsShared, JointListSeesSubscribersAndWithoutImportMemory)
{
    CountingMemory memory;
    SharedMemWrapper wrapper(&memory);
    TaskItemList owner;
    ASSERT_EQ(0u, owner.createMemoryArea(&wrapper));
    ASSERT_EQ(0u, owner.setDirtySize(1));
    ASSERT_EQ(0u, owner.append(&wrapper, 0, 8, 1));
    unsigned char out = 0;
    EXPECT_EQ(0x80000002u, owner.getTransactionDirty(&out, 8));  // no import memories
    EXPECT_EQ(nullptr, owner.getTaskImportFlagMem(8));

    TaskItemList joined;
    ASSERT_EQ(0u, joined.joint(owner.getListOrigin()));
    // The size is kept by each list object: the owner has already set its own, yet this first call
    // on the joined list still succeeds.
    ASSERT_EQ(0u, joined.setDirtySize(1));
    EXPECT_EQ(0x80000002u, joined.joint(owner.getListOrigin()));
    DirtyFlagHolder holder(&joined, 1, 0);
    holder.set(2);
    EXPECT_TRUE(CommonFunction::isDirty(owner.getTaskDirtyMem(8), 2));
    EXPECT_EQ((std::vector<unsigned int>{8}), taskIds(joined));

    // Clearing the owner alone empties the memory, so joining took no block of its own. The joined
    // list must not be used after this, as the memory it points to is gone.
    EXPECT_EQ(0u, owner.clear(&wrapper));
    EXPECT_TRUE(memory.live.empty());
    EXPECT_EQ(nullptr, owner.front());
}

// Builds a chain by hand to fix the layout: next is an offset from the base, not a pointer, and 0
// ends the chain. The cursor goes 16, 32, 0, giving a, b and then null.
TEST(TaskItemsShared, TaskListIterator)
{
    EXPECT_EQ(nullptr, getTaskItem(nullptr));
    // A null base ends the walk even with an offset that is not zero; otherwise address 8 would be
    // read as an item.
    T_TASK_LIST empty{nullptr, 8};
    EXPECT_EQ(nullptr, getTaskItem(&empty));
    unsigned char memory[48] = {};
    T_TASK_ITEM* a = reinterpret_cast<T_TASK_ITEM*>(memory + 16);
    T_TASK_ITEM* b = reinterpret_cast<T_TASK_ITEM*>(memory + 32);
    a->next = 32;
    a->taskId = 1;
    b->next = 0;
    b->taskId = 2;
    T_TASK_LIST list{memory, 16};
    EXPECT_EQ(a, getTaskItem(&list));
    EXPECT_EQ(b, getTaskItem(&list));
    EXPECT_EQ(nullptr, getTaskItem(&list));
}

// Several bits at once mark exactly what marking them one by one marks, for
// every mode and notify-self choice, local memory and bits past the area.
TEST_F(TaskItems, ManyBitsMarkLikeOneByOne)
{
    // The masks 0, 2 and 1 make each tested mode meet a different set of ignoring subscribers.
    // Task 2 is also the writer below, so the notify-self choice changes its result.
    ASSERT_EQ(0u, list.append(&wrapper, 0, 1, 1));
    ASSERT_EQ(0u, list.append(&wrapper, 2, 2, 1));
    ASSERT_EQ(0u, list.append(&wrapper, 1, 3, 1));
    // Deliberately unsorted, and 7 and 8 lie on either side of the byte boundary.
    const unsigned int bits[] = {15, 0, 7, 8, 16, 200};  // 16 and 200 lie past the two bytes
    for (unsigned int mode : {0u, 1u, 2u}) {
        for (unsigned char notifySelf : {0, 1}) {
            for (bool local : {false, true}) {
                for (unsigned int id : {1u, 2u, 3u}) {
                    list.resetDirtyFlag(id);
                }
                std::memset(list.getDummyMemory(), 0, list.getDirtyMemSize());
                for (unsigned int bit : bits) {
                    list.setDirtyFlag(mode, bit, 2, notifySelf, local);
                }
                // Copies the bytes rather than keeping pointers, because the same areas are
                // cleared and marked again for the second way.
                std::vector<std::vector<unsigned char>> one;
                for (unsigned int id : {1u, 2u, 3u}) {
                    one.emplace_back(list.getTaskDirtyMem(id), list.getTaskDirtyMem(id) + 2);
                }
                one.emplace_back(list.getDummyMemory(), list.getDummyMemory() + 2);

                for (unsigned int id : {1u, 2u, 3u}) {
                    list.resetDirtyFlag(id);
                }
                // The local memory is not part of any subscriber's reset, so it is cleared by hand
                // to give both ways the same start.
                std::memset(list.getDummyMemory(), 0, list.getDirtyMemSize());
                DirtyFlagHolder holder(&list, mode, notifySelf, 2);
                holder.changeLocalFlagMode(local);
                EXPECT_EQ(0u, holder.setBits(bits, 6));
                std::vector<std::vector<unsigned char>> many;
                for (unsigned int id : {1u, 2u, 3u}) {
                    many.emplace_back(list.getTaskDirtyMem(id), list.getTaskDirtyMem(id) + 2);
                }
                many.emplace_back(list.getDummyMemory(), list.getDummyMemory() + 2);
                EXPECT_EQ(one, many) << "mode " << mode << " self " << int(notifySelf) << " local " << local;
            }
        }
    }
}

}  // namespace test_task_items

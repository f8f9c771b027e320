// Ordered notification tables and the transfer-command repository.
#include "TMS/CommandRepository.h"
#include "TMS/OrderedNotify.h"
#include "TmsTestSupport.h"

#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace test_ordered_notify {

using namespace OrderedNotify;
using tmstest::U;

namespace {

// Takes the oldest pending notification out of the core and returns its table name. The 24 bytes
// fit the longest name allowed, 23 characters and the terminator, and they start zeroed so that an
// empty list gives an empty name.
std::string takeNext(OrderedNotifyCore& core, unsigned int* index, jerr_t* result)
{
    char name[24] = {};
    *result = core.getFirst(name, index);
    return name;
}

// A provider whose blocks lie apart from each other, as shared memory would.
class CountingMemory : public MMS::ISharedMemory {
public:
    void* allocate(unsigned int size) override
    {
        // Counts the blocks still out, so a test can see at the end whether each one came back.
        ++live;
        // Each block is a separate, zero-filled allocation. Code that reaches one block by an
        // offset from another would fail here.
        void* block = std::calloc(1, size);
        // Remembers only the very first block, which a test uses to get at the core's header.
        if (first == nullptr) {
            first = block;
        }
        return block;
    }
    void release(void* block) override
    {
        --live;
        std::free(block);
    }
    int live = 0;
    void* first = nullptr;
};

}  // namespace

TEST(OrderedNotify, LatestNotificationDecidesTheOrder)
{
    // Without a semaphore and a memory provider the core works on its own, for one party.
    OrderedNotifyCore core(0, nullptr);
    ASSERT_EQ(0, core.create("T", 8));
    ISetOrderedNotify* setter = core.setOrderNotifyFactory("T");
    ASSERT_NE(nullptr, setter);
    // A table of size 8 has the indices 0 to 7, so 8 is refused.
    EXPECT_EQ(0x80000000u, U(setter->notify(8)));

    unsigned int index = 0;
    jerr_t result = 0;
    // The pending list grows as 2, then 2 5. Notifying 2 again moves it to the end, giving 5 2,
    // and the repeat after that changes nothing. So 5 comes out first.
    EXPECT_EQ(0, setter->notify(2));
    EXPECT_EQ(0, setter->notify(5));
    EXPECT_EQ(0, setter->notify(2));
    EXPECT_EQ(0, setter->notify(2));  // already newest: nothing changes
    EXPECT_EQ("T", takeNext(core, &index, &result));
    EXPECT_EQ(5u, index);
    // Taken and notified again: appended at the end without disturbing others.
    EXPECT_EQ(0, setter->notify(7));
    // With 5 already taken, the list goes from 2 to 2 7 and then 2 7 5, which is the order of the
    // next three takes.
    EXPECT_EQ(0, setter->notify(5));
    takeNext(core, &index, &result);
    EXPECT_EQ(2u, index);
    takeNext(core, &index, &result);
    EXPECT_EQ(7u, index);
    takeNext(core, &index, &result);
    EXPECT_EQ(5u, index);
    takeNext(core, &index, &result);
    // A result of 1 means that nothing is pending.
    EXPECT_EQ(1, result);
    setter->release();
}

TEST(OrderedNotify, TablesShareOneOrderAndNamesAreChecked)
{
    // Declared outside the inner block so that it outlives the core, whose destructor hands its
    // blocks back to it.
    CountingMemory memory;
    {
        unsigned short semaphore = 0;
        T_OSF_CSEM record = {};
        record.name = "ONTest";
        ASSERT_EQ(0, oswrap_AcreSem(&semaphore, &record));
        OrderedNotifyCore core(semaphore, &memory);
        ASSERT_EQ(0, core.create("A", 4));
        ASSERT_EQ(0, core.create("B", 2));
        // A name can be used once, even if the second request has another size.
        EXPECT_EQ(0x80000000u, U(core.create("A", 3)));
        // A name may have 1 to 23 characters: 23 pass, while 24 and the empty name are refused.
        EXPECT_EQ(0, core.create(std::string(23, 'n').c_str(), 1));
        EXPECT_EQ(0x80000000u, U(core.create(std::string(24, 'n').c_str(), 1)));
        EXPECT_EQ(0x80000000u, U(core.create("", 1)));
        EXPECT_EQ(0x80000000u, U(core.create("Z", 0)));
        EXPECT_EQ(nullptr, core.setOrderNotifyFactory("C"));

        ISetOrderedNotify* a = core.setOrderNotifyFactory("A");
        // A second party builds its setter from the shared blocks alone.
        void* tableB = nullptr;
        unsigned int size = 0;
        ASSERT_EQ(0, core.getSharedList("B", &tableB, &size));
        // A table block is a 4-byte start plus 16 bytes for each entry, here 4 + 16 * 2 = 36.
        EXPECT_EQ(4u + 16u * 2u, size);
        OrderedNotifySub sub(semaphore, nullptr);
        // The table block alone is not enough: without the core's header the sub makes no setter.
        EXPECT_EQ(nullptr, sub.setOrderNotifyFactory(tableB));
        ASSERT_NE(nullptr, a);

        OrderedNotifyCore plain(0, nullptr);
        ASSERT_EQ(0, plain.create("A", 1));
        // A core without a provider keeps its tables private, so there is no block to pass on.
        EXPECT_EQ(0x80000000u, U(plain.getSharedList("A", &tableB, &size)));
        // Setters are given back by the caller, here before the core they came from is destroyed.
        a->release();
    }
    EXPECT_EQ(0, memory.live);  // header and tables went back to the provider
}

TEST(OrderedNotify, SubSetterWritesIntoTheCoreList)
{
    CountingMemory memory;
    OrderedNotifyCore core(0, &memory);
    void* header = memory.first;  // the core's first block is its header
    ASSERT_NE(nullptr, header);
    ASSERT_EQ(0, core.create("A", 4));
    ASSERT_EQ(0, core.create("B", 2));
    void* tableB = nullptr;
    unsigned int size = 0;
    ASSERT_EQ(0, core.getSharedList("B", &tableB, &size));

    // Another party knows only the header and the table block.
    OrderedNotifySub sub(0, header);
    ISetOrderedNotify* b = sub.setOrderNotifyFactory(tableB);
    ISetOrderedNotify* a = core.setOrderNotifyFactory("A");
    ASSERT_NE(nullptr, b);
    // Three notifications through two setters, one made by the core and one by the sub, must land
    // in one list as A1, B0, A3.
    ASSERT_EQ(0, a->notify(1));
    ASSERT_EQ(0, b->notify(0));
    ASSERT_EQ(0, a->notify(3));
    // Table B has two entries, so index 2 is refused. The takes below show that it left nothing in
    // the list.
    EXPECT_EQ(0x80000000u, U(b->notify(2)));
    unsigned int index = 0;
    jerr_t result = 0;
    EXPECT_EQ("A", takeNext(core, &index, &result));
    EXPECT_EQ(1u, index);
    EXPECT_EQ("B", takeNext(core, &index, &result));
    EXPECT_EQ(0u, index);
    EXPECT_EQ("A", takeNext(core, &index, &result));
    EXPECT_EQ(3u, index);
    takeNext(core, &index, &result);
    EXPECT_EQ(1, result);
    a->release();
    b->release();
}

namespace {

// Records who was woken instead of waking anyone: the communicator list grows with each accepted
// request, the task list when a finished command has a result its owner wants.
class Wakes : public TCM::ITrigger {
public:
    jerr_t wakeCommunicator(unsigned int owner) override
    {
        communicator.push_back(owner);
        return 0;
    }
    jerr_t wakeTask(unsigned int owner) override
    {
        task.push_back(owner);
        return 0;
    }
    std::vector<unsigned int> communicator;
    std::vector<unsigned int> task;
};

// Excludes nobody and only counts. A depth of 0 after a group of calls shows that each lock() had
// its unlock(), also on the paths that return an error.
class CountingLock : public TCM::IMutex {
public:
    void lock() override { ++depth; }
    void unlock() override { --depth; }
    int depth = 0;
};

}  // namespace

TEST(CommandRepository, CommandLifeAndSlotReuse)
{
    using namespace TCM;
    Wakes wakes;
    CountingLock lock;
    CommandRepository repo;
    unsigned int index = 99;
    // Each call but initialize is refused with 0x80000004 until the table exists. A size of 0 does
    // not create it, and a second initialize on a working table is refused too.
    EXPECT_EQ(0x80000004u, U(repo.sendFile(0, "/a", 1, &index)));
    EXPECT_EQ(0x80000003u, U(repo.initialize(0, &wakes, &lock)));
    ASSERT_EQ(0, repo.initialize(2, &wakes, &lock));
    EXPECT_EQ(0x80000004u, U(repo.initialize(2, &wakes, &lock)));

    unsigned int first = 0, second = 0;
    ASSERT_EQ(0, repo.sendFile(11, "/music/a.wav", 7, &first));
    ASSERT_EQ(0, repo.receiveHash(12, "/music/b.wav", 8, &second));
    EXPECT_EQ(0x80000007u, U(repo.sendHash(0, "/c", 7, nullptr)));  // table full
    // The request refused because the table was full woke nobody, so only the owners 7 and 8
    // appear.
    EXPECT_EQ((std::vector<unsigned int>{7, 8}), wakes.communicator);
    EXPECT_EQ(0, lock.depth);

    unsigned int taken = 9;
    // Hands out the oldest requested command and marks it running, which is state 3 in the
    // progress below.
    ASSERT_EQ(0, repo.next(&taken));
    EXPECT_EQ(first, taken);
    const T_COMMAND_INFO* info = nullptr;
    ASSERT_EQ(0, repo.refer(&info, taken));
    EXPECT_EQ(TCM_ACTION_SEND, info->action);
    EXPECT_TRUE(info->resultWanted);
    EXPECT_EQ(11u, info->contents.param);
    EXPECT_STREQ("/music/a.wav", info->contents.text);
    // Releasing a running command returns 0 but leaves it alone, as the unchanged state below
    // shows. A caller cannot read this 0 as "freed".
    EXPECT_EQ(0, repo.release(taken, 7));  // still running: nothing happens
    const T_COMMAND_PROGRESS* progress = nullptr;
    ASSERT_EQ(0, repo.watch(&progress, taken));
    EXPECT_EQ(3u, progress->state);

    ASSERT_EQ(0, repo.start(taken, 100));
    // The total is set once per run. A second start would change it under updates already counted.
    EXPECT_EQ(0x80000005u, U(repo.start(taken, 50)));
    // Updates are amounts to add and not positions: 60 falls short of 100, and 40 more completes
    // the command, which the result 1 reports.
    EXPECT_EQ(0, repo.update(taken, 60, true));
    EXPECT_EQ(1, repo.update(taken, 40, true));
    // The progress pointer was fetched before start() and still shows the new state, so watch()
    // gives access to the live record and not to a copy.
    EXPECT_EQ(4u, progress->state);
    EXPECT_EQ((std::vector<unsigned int>{7}), wakes.task);
    unsigned int found = 9;
    ASSERT_EQ(0, repo.search(&found, 7));
    EXPECT_EQ(first, found);
    // The command of owner 8 is still waiting to be run, and search() finds only ended ones.
    EXPECT_EQ(0x80000007u, U(repo.search(&found, 8)));
    EXPECT_EQ(0, repo.release(found, 7));
    unsigned int again = 9;
    ASSERT_EQ(0, repo.sendFile(0, "/x", 7, &again));
    EXPECT_EQ(first, again);  // the lowest free slot is reused

    // A running command with total 0 completes on a finishing update of 0.
    ASSERT_EQ(0, repo.next(&taken));
    // The command in the reused lower slot was requested later, so the older one goes first. Order
    // follows the time of the request and not the slot number.
    EXPECT_EQ(second, taken);
    EXPECT_EQ(1, repo.update(taken, 0, true));
    EXPECT_EQ(0, lock.depth);
}

TEST(CommandRepository, CancelReservePathAndEventTexts)
{
    using namespace TCM;
    CommandRepository repo;
    // Trigger and lock are both optional.
    ASSERT_EQ(0, repo.initialize(3, nullptr, nullptr));

    // A path that does not fit is refused, not queued cut.
    const std::string longPath = "/" + std::string(299, 'p');
    unsigned int index = 77;
    EXPECT_EQ(0x80000002u, U(repo.sendFile(0, longPath.c_str(), 1, &index)));
    // A refused request leaves the caller's index as it was.
    EXPECT_EQ(77u, index);
    EXPECT_EQ(0x80000002u, U(repo.receiveFile(0, longPath.c_str(), 1, nullptr)));
    // 255 characters are the longest path taken and must come back uncut.
    const std::string exact(255, 'e');
    EXPECT_EQ(0, repo.sendFile(0, exact.c_str(), 1, &index));
    const T_COMMAND_INFO* info = nullptr;
    ASSERT_EQ(0, repo.refer(&info, index));
    EXPECT_EQ(exact, info->contents.text);
    EXPECT_EQ(0x80000002u, U(repo.sendFile(0, nullptr, 1, nullptr)));
    // Owner 0 is refused; it cannot stand for a real owner.
    EXPECT_EQ(0x80000002u, U(repo.sendFile(0, "/a", 0, nullptr)));

    // Event texts keep the cut-and-warn behaviour.
    EXPECT_EQ(5, repo.sendEvent(3, "AVeryLongEventNameOfMoreThan23", "payload", 2));
    // The path took slot 0, so the event is in slot 1. Its name is cut to 23 characters but the
    // event is still queued.
    ASSERT_EQ(0, repo.refer(&info, 1));
    EXPECT_EQ(23u, std::string(info->contents.name).size());

    // Running command cancelled: back to requested with action 5, handed out again.
    unsigned int taken = 0;
    ASSERT_EQ(0, repo.next(&taken));
    EXPECT_EQ(0u, taken);
    // Only the owner may cancel. The command belongs to owner 1, so owner 9 is refused.
    EXPECT_EQ(0x80000005u, U(repo.cancel(taken, 9)));
    ASSERT_EQ(0, repo.cancel(taken, 1));
    ASSERT_EQ(0, repo.refer(&info, taken));
    EXPECT_EQ(TCM_ACTION_CANCEL, info->action);
    unsigned int event = 0;
    // The event comes first: it was requested while the cancelled command was running, and that
    // command went back in behind it.
    ASSERT_EQ(0, repo.next(&event));
    EXPECT_EQ(1u, event);
    unsigned int again = 0;
    ASSERT_EQ(0, repo.next(&again));
    EXPECT_EQ(taken, again);
    // The event and the cancelled command are both running now, so nothing is left to hand out.
    EXPECT_EQ(0x80000007u, U(repo.next(&again)));
    EXPECT_EQ(0, repo.release(again));  // the worker frees an uncollected command
    EXPECT_EQ(0x80000005u, U(repo.release(again)));

    // Reserve, fill, drive; or reserve and abort.
    unsigned int reserved = 0;
    T_COMMAND_CONTENTS* contents = nullptr;
    // Reserves a slot for owner 4 and gives direct access to its contents. The slot is not queued
    // until drive() is called.
    ASSERT_EQ(0, repo.takeContents(&reserved, &contents, 4));
    // A wrong owner or an unknown action leaves the reservation intact, which is why abort() below
    // still succeeds.
    EXPECT_EQ(0x80000005u, U(repo.drive(TCM_ACTION_RECEIVE_FILE, reserved, 5, false)));
    EXPECT_EQ(0x80000002u, U(repo.drive(static_cast<CATEGORY_TCM_ACTION>(6), reserved, 4, false)));
    ASSERT_EQ(0, repo.abort(reserved, 4));
    ASSERT_EQ(0, repo.takeContents(&reserved, &contents, 4));
    contents->param = 42;
    std::strcpy(contents->text, "/drive/me");
    ASSERT_EQ(0, repo.drive(TCM_ACTION_RECEIVE_FILE, reserved, 4, true));
    ASSERT_EQ(0, repo.next(&taken));
    EXPECT_EQ(reserved, taken);
    ASSERT_EQ(0, repo.fail(taken));
    EXPECT_EQ(0, repo.fail(taken));  // failed stays failed
    unsigned int found = 0;
    // A failed command can be found by its owner just like a completed one, so the failure can be
    // collected.
    ASSERT_EQ(0, repo.search(&found, 4));
    EXPECT_EQ(taken, found);
}

}  // namespace test_ordered_notify

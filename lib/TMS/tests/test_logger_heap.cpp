// Thread log ring, thread heap, and the lock order between a thread's lock
// and the debug print section.
#include "TmsTestSupport.h"

#include "TMS/ThreadHeapManager.h"
#include "TMS/ThreadLogger.h"
#include "dbgc/dbgc_stdapi.h"
#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

#include <cstring>

namespace test_logger_heap {

using namespace TMS;
using tmstest::RecordingThread;
using tmstest::U;
using tmstest::waitUntil;

namespace {

std::string lineAt(const ThreadLogger& logger, unsigned int i)
{
    char text[256];
    EXPECT_EQ(0, logger.get(i, text, sizeof(text)));
    return text;
}

}  // namespace

TEST(ThreadLogger, RingKeepsNewestLinesAndCutsLongOnes)
{
    TMSMutex mutex("LogTest");
    ThreadLogger logger;
    // An add before initialize is refused with 0x80000004 and stores nothing.
    EXPECT_EQ(0x80000004u, U(logger.add("x")));
    // A capacity of zero lines is refused, and the name stays empty, so the valid initialize two
    // lines below still counts as the first one.
    EXPECT_EQ(0x80000000u, U(logger.initialize(mutex, "T", 0)));
    EXPECT_STREQ("", logger.threadName());
    ASSERT_EQ(0, logger.initialize(mutex, "T", 3));
    // A second initialize returns 1 and changes nothing. The name stays "T" and the capacity stays
    // 3: with 5 lines, all four adds below would fit.
    EXPECT_EQ(1, logger.initialize(mutex, "Other", 5));
    EXPECT_STREQ("T", logger.threadName());

    // Four lines go into a ring of three, so "D" pushes out "A". Index 0 is the oldest line left,
    // here "B", and index 2 the newest, "D".
    for (const char* l : {"A", "B", "C", "D"}) {
        ASSERT_EQ(0, logger.add("%s", l));
    }
    EXPECT_EQ(3u, logger.size());
    EXPECT_EQ("B", lineAt(logger, 0));
    EXPECT_EQ("D", lineAt(logger, 2));
    char small[3];
    EXPECT_EQ(0x80000002u, U(logger.get(0, nullptr, 5)));
    // The valid indices are 0 to size() - 1, so 3 is already past the end. The refused get still
    // terminates the buffer, which is why small can be read on the next line.
    EXPECT_EQ(0x80000007u, U(logger.get(3, small, sizeof(small))));
    EXPECT_STREQ("", small);

    ASSERT_EQ(0, logger.clear());
    // The text goes through printf-style formatting, so "%%" is stored as a single '%'. The
    // trailing newline is kept as part of the line.
    ASSERT_EQ(0, logger.add("[i] %d%%\n", 50));
    EXPECT_EQ(1u, logger.size());
    EXPECT_EQ("[i] 50%\n", lineAt(logger, 0));

    const std::string longText(300, 'x');
    // A stored line holds at most 255 characters, so 45 of these 300 are dropped and add still
    // returns 0.
    ASSERT_EQ(0, logger.add("%s", longText.c_str()));
    EXPECT_EQ(std::string(255, 'x'), lineAt(logger, 1));
    // Cutting to the caller's buffer is no error either: three bytes take two characters and the
    // terminator.
    ASSERT_EQ(0, logger.get(1, small, sizeof(small)));
    EXPECT_STREQ("xx", small);
    EXPECT_EQ(0, logger.release());
}

TEST(ThreadHeapManager, PrivateSpaceGrowsAndIsReleasedWhole)
{
    ThreadHeapManager heap;
    EXPECT_STREQ("", heap.getName());
    // Before initialize this unsigned result carries the error value 0x80000000. Once the space
    // exists it is 0xFFFFFFFF.
    EXPECT_EQ(0x80000000u, heap.getMaxBlock());
    EXPECT_EQ(nullptr, heap.allocateMemory(16, false, "t"));
    EXPECT_EQ(0x80000000u, heap.freeMemory(nullptr, false));

    ASSERT_EQ(0, heap.initialize("Worker", 20000));
    EXPECT_STREQ("Worker", heap.getName());
    EXPECT_EQ(0xFFFFFFFFu, heap.getMaxBlock());
    std::vector<void*> blocks;
    // The loop asks for 40 * 4096 = 163840 bytes from a space started with 20000, so it passes
    // only if the space grows.
    for (int i = 0; i < 40; ++i) {  // well past the starting capacity
        void* p = heap.allocateMemory(4096, false, "t");
        ASSERT_NE(nullptr, p);
        std::memset(p, i, 4096);
        blocks.push_back(p);
    }
    // One block is given back singly to show that this works beside the release of the whole
    // space. After release() the other pointers in blocks are dangling and must not be touched.
    EXPECT_EQ(0u, heap.freeMemory(blocks[0], false));
    EXPECT_EQ(0, heap.release());  // everything else goes with the space
    EXPECT_EQ(nullptr, heap.allocateMemory(16, false, "t"));

    // The same object can be initialized again after release(). A null name is replaced by
    // "(Unknown)".
    ASSERT_EQ(0, heap.initialize(nullptr, 0));
    EXPECT_STREQ("(Unknown)", heap.getName());
}

namespace {

// A debug-console channel that checks, every time text reaches it (inside the
// debug print section), that the printing task does not hold the watched lock.
class LockProbe : public DBGC::IDebugConsoleLowIO {
public:
    unsigned int initialize(DBGC::IDebugConsoleLowIOCallback&) override { return 0; }
    unsigned int finalize() override { return 0; }
    int pollChar() override { return -1; }
    unsigned int receive(unsigned char*, unsigned int, unsigned int* received) override
    {
        *received = 0;
        return 0x80000000u;
    }
    unsigned int send(const unsigned char*, unsigned int size, unsigned int* sent) override
    {
        *sent = size;
        // The pointer is atomic because the test thread sets it while send() runs on whichever
        // task prints.
        const TMSMutex* watched = m_watched.load();
        unsigned short me = 0;
        // Only the printing task's own hold counts. The lock may rightly be held by another task
        // at this moment, so the owner is compared with the caller's id and not just with "free".
        if (watched != nullptr && oswrap_GetTskId(&me) == 0 && watched->ownerTaskId() == me) {
            ++violations;
        }
        // Counted even when no lock is watched, so a test can tell "no violation" from "nothing
        // was printed".
        ++sends;
        return 0;
    }
    unsigned int flush() override { return 0; }
    unsigned int runCallback() override { return 0; }

    void watch(const TMSMutex* mutex) { m_watched.store(mutex); }

    std::atomic<int> violations{0};
    std::atomic<int> sends{0};

private:
    std::atomic<const TMSMutex*> m_watched{nullptr};
};

LockProbe& probe()
{
    static LockProbe* instance = [] {
        LockProbe* p = new LockProbe();  // stays registered for the whole program
        EXPECT_EQ(0, dbgAddLowIO(*p));
        return p;
    }();
    return *instance;
}

// Switches debug printing on for one scope. The destructor switches it off again even when a
// failed ASSERT leaves the test early.
class PrintingOn {
public:
    PrintingOn() { dbgSetDbgMode(1); }
    ~PrintingOn() { dbgSetDbgMode(0); }
};

}  // namespace

TEST(ThreadLogger, ThreadLockIsNotHeldInsideDebugPrintSection)
{
    static const SystemInfoNodeStruct kRows[] = {{"DebugState", 1, 0, SYSINFO_TYPE_UINT32, "0", "1", "1"}};
    LockProbe& p = probe();
    RecordingThread t;
    ASSERT_EQ(0, t.init("LockOrder", 10));
    ASSERT_EQ(0, t.start(AbstractMessage::getNullDataMap()));
    std::atomic<bool> done{false};
    // The handler runs on the thread's own task, so the calls in it take the thread's lock from
    // the task that the probe then checks.
    t.onMessage = [&](RecordingThread& self, const AbstractMessage&) {
        self.outputLog("[i] LockOrder - a line\n");            // the thread's own log call
        (void)self.view().addParams(kRows, 1);
        (void)self.view().output(false);                       // the store's text output
        (void)self.timers().addTimer(9, 10, true, self);       // a timer whose observer logs
        (void)self.timers().getTimer(9).start();
        done = true;
    };
    PrintingOn on;
    p.watch(&t.threadMutex());
    // The probe lives for the whole program and its counter is never reset, so only the growth
    // from here on says anything about this test.
    const int sendsBefore = p.sends.load();
    AbstractMessage m;
    m.initialize(MESSAGE_TYPE_USER, 1);
    ASSERT_EQ(0, t.sendMessage(m));
    // The timer fires only after the handler has returned, so waiting for done alone would miss
    // the print made by the timer's observer.
    ASSERT_TRUE(waitUntil([&] { return done.load() && t.timerCount() == 1; }));
    // The watched mutex belongs to t, so the probe must forget it before t goes away.
    p.watch(nullptr);
    EXPECT_GT(p.sends.load(), sendsBefore);
    EXPECT_EQ(0, p.violations.load());
    // The handler refers to done, which is declared after t and therefore destroyed before it.
    t.onMessage = nullptr;
    EXPECT_EQ(0, t.release());
}

}  // namespace test_logger_heap

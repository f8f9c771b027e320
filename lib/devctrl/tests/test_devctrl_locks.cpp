// Tree locks: re-entry per task, shared reads, exclusive writes, and the
// refusals of unlocking a hold one does not own.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "dbgc/dbgc_DataLogger.h"
#include "dbgc/dbgc_stdapi.h"
#include "devctrl/devctrl_MMSMutex.h"
#include "devctrl/devctrl_PrmSemaphore.h"
#include "oswrap/oswrap.h"

#include "zqtest/Quiet.h"
#include "zqtest/Wait.h"

namespace test_devctrl_locks {

namespace {

const unsigned int kFail = 0x80000000u;

class DevctrlEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        (void)dbgSetDbgMode(0);
        (void)oswrap_init();
        (void)DBGC::DataLogger::getInstance().initialize(0, 50, 200);
    }
    void TearDown() override {
        (void)DBGC::DataLogger::getInstance().finalize();
        (void)oswrap_exit();
    }
};
::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new DevctrlEnvironment);

// Line of the newest soft assertion logged from the lock's source, or 0.
unsigned int lastAssertionLine() {
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    unsigned int n = logger.size(DBGC::LOG_CATEGORY_DEVICELOG);
    for (unsigned int i = n; i > 0; --i) {
        DBGC::LogRecord rec;
        if (logger.at(DBGC::LOG_CATEGORY_DEVICELOG, i - 1, rec) != 0) continue;
        if (rec.m_code == DBGC::LOG_CODE_DBGBRK &&
            rec.m_source.find("devctrl_PrmSemaphore") != std::string::npos)
            return rec.m_line;
    }
    return 0;
}

unsigned int assertionCount() {
    return DBGC::DataLogger::getInstance().logCount(DBGC::LOG_CATEGORY_DEVICELOG);
}


// A task of its own that takes one hold of the lock and gives it back.
class Contender {
public:
    typedef unsigned int (MMS::IMutex::*Step)();
    Contender(MMS::IMutex& lock, Step take, Step give)
        : m_thread([&lock, take, give, this] {
              (lock.*take)();
              m_got = 1;
              (lock.*give)();
          }) {}
    ~Contender() { finish(); }
    // Whether it has had the hold by the time it sleeps waiting for it (so,
    // while we hold it: no).
    bool gotItSoon() {
        EXPECT_TRUE(zqtest::waitForQuiet());
        return m_got.load() != 0;
    }
    // Waits for it; whether it has had the hold.
    bool finish() {
        if (m_thread.joinable()) m_thread.join();
        return m_got.load() != 0;
    }

private:
    std::atomic<int> m_got{0};
    std::thread m_thread;
};

TEST(DevctrlLocks, CtrlIsReentrantAndRefusesAnExtraUnlock) {
    DeviceControl::MMSMutex mutex;
    EXPECT_EQ(0u, mutex.ctrlLock());
    EXPECT_EQ(0u, mutex.ctrlLock());
    EXPECT_EQ(0u, mutex.ctrlUnlock());
    EXPECT_EQ(0u, mutex.ctrlUnlock());
    EXPECT_EQ(kFail, mutex.ctrlUnlock());
    EXPECT_EQ(232u, lastAssertionLine());

    // The hold is really free again: another task gets it without waiting.
    std::thread other([&] {
        EXPECT_EQ(0u, mutex.ctrlLock());
        EXPECT_EQ(0u, mutex.ctrlUnlock());
    });
    other.join();
}

TEST(DevctrlLocks, UnlockByAnotherTaskKeepsTheOwnersHold) {
    DeviceControl::MMSMutex mutex;
    ASSERT_EQ(0u, mutex.ctrlLock());
    ASSERT_EQ(0u, mutex.setPrmLock());
    std::thread intruder([&] {
        EXPECT_EQ(kFail, mutex.ctrlUnlock());
        EXPECT_EQ(239u, lastAssertionLine());
        EXPECT_EQ(kFail, mutex.setPrmUnlock());
    });
    intruder.join();

    // Still ours: re-entry works and a contender waits until we let go.
    EXPECT_EQ(0u, mutex.ctrlLock());
    EXPECT_EQ(0u, mutex.ctrlUnlock());
    Contender contender(mutex, &MMS::IMutex::ctrlLock, &MMS::IMutex::ctrlUnlock);
    EXPECT_FALSE(contender.gotItSoon());
    EXPECT_EQ(0u, mutex.setPrmUnlock());
    EXPECT_EQ(0u, mutex.ctrlUnlock());
    EXPECT_TRUE(contender.finish());
}

TEST(DevctrlLocks, WriterMayReadWhileItWrites) {
    DeviceControl::MMSMutex mutex;
    EXPECT_EQ(0u, mutex.setPrmLock());
    EXPECT_EQ(0u, mutex.getPrmLock());
    EXPECT_EQ(0u, mutex.setPrmLock());  // nested set
    EXPECT_EQ(0u, mutex.setPrmUnlock());
    EXPECT_EQ(0u, mutex.getPrmUnlock());
    EXPECT_EQ(0u, mutex.setPrmUnlock());
    // Free: a reader of another task is not held up.
    std::thread reader([&] {
        EXPECT_EQ(0u, mutex.getPrmLock());
        EXPECT_EQ(0u, mutex.getPrmUnlock());
    });
    reader.join();
}

TEST(DevctrlLocks, WriterWaitsForEveryReader) {
    DeviceControl::MMSMutex mutex;
    std::atomic<int> readers(0);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> written(0);
    // The readers hold the lock until told, however long the test takes.
    auto reader = [&] {
        mutex.getPrmLock();
        readers.fetch_add(1);
        released.wait();
        mutex.getPrmUnlock();
    };
    std::thread r1(reader);
    std::thread r2(reader);
    EXPECT_TRUE(zqtest::waitUntil([&] { return readers.load() == 2; }, 60000, 1));  // both read at once
    std::thread writer([&] {
        mutex.setPrmLock();
        written = 1;
        mutex.setPrmUnlock();
    });
    EXPECT_TRUE(zqtest::waitForQuiet());  // the writer sleeps at the lock
    EXPECT_EQ(0, written.load());
    release.set_value();
    r1.join();
    r2.join();
    writer.join();
    EXPECT_EQ(1, written.load());
}

TEST(DevctrlLocks, BadCategoryAndTryLocks) {
    DeviceControl::PrmSemaphore sem(0, 0, nullptr, nullptr);
    EXPECT_EQ(kFail, sem.lock(static_cast<DeviceControl::PrmSemaphore::CATEGORY_OF_SemType>(3)));
    EXPECT_EQ(kFail, sem.unlock(static_cast<DeviceControl::PrmSemaphore::CATEGORY_OF_SemType>(3)));
    EXPECT_EQ(0u, sem.getPrmTryLock());
    EXPECT_EQ(0u, sem.setPrmTryLock());
    EXPECT_EQ(0u, sem.ctrlTryLock());
    // The try-locks took nothing: a set unlock is refused, silently (no
    // semaphore id, so no assertion).
    unsigned int before = assertionCount();
    EXPECT_EQ(kFail, sem.setPrmUnlock());
    EXPECT_EQ(before, assertionCount());
    // Another task can write at once.
    std::thread other([&] {
        EXPECT_EQ(0u, sem.setPrmLock());
        EXPECT_EQ(0u, sem.setPrmUnlock());
    });
    other.join();
}

TEST(DevctrlLocks, MutexCreatesTwoNamedSemaphores) {
    DeviceControl::MMSMutex mutex;
    unsigned short prm = 0;
    unsigned short ctrl = 0;
    EXPECT_EQ(0, oswrap_VinqSem(&prm, "MMSPrm"));
    EXPECT_EQ(0, oswrap_VinqSem(&ctrl, "MMSCtrl"));
    EXPECT_NE(prm, ctrl);
}

TEST(DevctrlLocks, ForceUnlockClearsTheRecords) {
    DeviceControl::PrmSemaphore sem(0, 0, nullptr, nullptr);
    ASSERT_EQ(0u, sem.setPrmLock());
    ASSERT_EQ(0u, sem.getPrmLock());
    EXPECT_EQ(0u, sem.forceUnlok());
    std::thread other([&] {
        EXPECT_EQ(0u, sem.setPrmLock());
        EXPECT_EQ(0u, sem.setPrmUnlock());
    });
    other.join();
}

std::atomic<int> g_hookCalls{0};
unsigned int countHook(uint64_t) {
    g_hookCalls.fetch_add(1);
    return 0;
}

// A nested hold is given back by the last of its releases only, with and
// without hooks: the set hold against another writer, the get holds of one
// task (reads nest) against a writer. The hooks hear every take and
// release of the word: a nested set is one, each read its own.
TEST(DevctrlLocks, NestedHoldIsKeptUntilItsLastRelease) {
    typedef Contender::Step Step;
    struct Case {
        const char* name;
        Step take;
        Step give;
        int hookCalls;
    };
    const Case cases[] = {{"set", &MMS::IMutex::setPrmLock, &MMS::IMutex::setPrmUnlock, 4},
                          {"get", &MMS::IMutex::getPrmLock, &MMS::IMutex::getPrmUnlock, 6}};
    for (const Case& c : cases) {
        for (bool hooked : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (hooked ? " hooks" : " no hooks"));
            g_hookCalls = 0;
            DeviceControl::PrmSemaphore sem(0, 0, hooked ? countHook : nullptr, hooked ? countHook : nullptr);
            ASSERT_EQ(0u, (sem.*c.take)());
            ASSERT_EQ(0u, (sem.*c.take)());
            ASSERT_EQ(0u, (sem.*c.give)());
            Contender writer(sem, &MMS::IMutex::setPrmLock, &MMS::IMutex::setPrmUnlock);
            EXPECT_FALSE(writer.gotItSoon());
            EXPECT_EQ(0u, (sem.*c.give)());
            EXPECT_TRUE(writer.finish());
            EXPECT_EQ(hooked ? c.hookCalls : 0, g_hookCalls.load());
        }
    }
    // One release too many of the set hold is refused.
    DeviceControl::PrmSemaphore sem(0, 0, nullptr, nullptr);
    EXPECT_EQ(kFail, sem.setPrmUnlock());
}

// A reader waits while another task writes, then reads; with hooks too.
TEST(DevctrlLocks, ReaderWaitsForAWriterOfAnotherTask) {
    for (bool hooked : {false, true}) {
        SCOPED_TRACE(hooked ? "hooks" : "no hooks");
        g_hookCalls = 0;
        DeviceControl::PrmSemaphore sem(0, 0, hooked ? countHook : nullptr, hooked ? countHook : nullptr);
        ASSERT_EQ(0u, sem.setPrmLock());
        Contender reader(sem, &MMS::IMutex::getPrmLock, &MMS::IMutex::getPrmUnlock);
        EXPECT_FALSE(reader.gotItSoon());
        EXPECT_EQ(0u, sem.setPrmUnlock());
        EXPECT_TRUE(reader.finish());
        EXPECT_EQ(hooked ? 4 : 0, g_hookCalls.load());
    }
}

}  // namespace

}  // namespace test_devctrl_locks

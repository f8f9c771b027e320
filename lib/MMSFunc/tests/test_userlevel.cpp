// User levels and the user-level filter with the exclusive decorators: the
// owners' forwarding, a failed filter that refuses instead of permitting,
// the check reached from a parameter address, and the recursive mutex
// shared between two threads.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "MMSFuncTestSupport.h"
#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/mmsf_ExclusiveUserLevel.h"
#include "MMSFunc/mmsf_ExclusiveUserLevelFilter.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilterImpl.h"
#include "MMSFunc/mmsf_IUserLevelImpl.h"
#include "MMSFunc/mmsf_ImplFactory.h"
#include "MMSFunc/mmsf_RecursiveMutex.h"
#include "oswrap/oswrap.h"
#include "zqtest/Quiet.h"

namespace {

using MMSFUNC::ImplFactory;
using MMSFUNC::IUserLevelFilterImpl;
using MMSFUNC::IUserLevelImpl;

// What the next filter implementation answers.
struct FilterScript {
    // The next three values are returned unchanged by the scripted filter, so a test can alter its
    // answers between two calls.
    unsigned int initialize = 0;
    unsigned int refresh = 0;
    unsigned int permitted = 1;
    // Atomic, like inRefresh, because refreshes run on a second thread while the test reads them.
    std::atomic<int> refreshes{0};
    std::atomic<bool> inRefresh{false};
    // Not atomic, so it may change only while no other thread refreshes: it is set before the
    // refresher starts and reset after the join.
    int refreshMillis = 0;
};
// Global because the factory takes a plain function, which leaves no way to hand a script to the
// object it creates.
FilterScript g_Filter;

class ScriptedFilterImpl : public IUserLevelFilterImpl {
public:
    unsigned int initialize(MMSFUNC::FieldCollection&) override { return g_Filter.initialize; }
    unsigned int refresh() override
    {
        // The flag stays set during the sleep, which gives another thread time to be caught inside
        // a refresh.
        g_Filter.inRefresh = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(g_Filter.refreshMillis));
        ++g_Filter.refreshes;
        g_Filter.inRefresh = false;
        return g_Filter.refresh;
    }
    // Returns the raw number and not a bool, so that the owner's reading of its lowest bit can be
    // tested.
    unsigned int isPermitted(const MMSFUNC::MMSAddress&, unsigned char) const override { return g_Filter.permitted; }
    unsigned int isPermitted(const char*, const unsigned int*, const unsigned int*, unsigned int,
                             unsigned char) const override
    {
        return g_Filter.permitted;
    }
};

IUserLevelFilterImpl* makeFilter()
{
    return new (std::nothrow) ScriptedFilterImpl;
}

// The results are built from the arguments, so a forwarder that swaps or drops one is noticed:
// copy(1, 2) gives 12, whereas copy(2, 1) would give 21.
class CopyingUserLevelImpl : public IUserLevelImpl {
public:
    // Neither zero nor a failure; the wrapper around it is still expected to report 0.
    unsigned int initialize(MMSFUNC::FieldCollection&) override { return 1; }
    unsigned int copy(unsigned int from, unsigned int to) override { return from * 10 + to; }
    unsigned int importData(unsigned char*, unsigned int size, unsigned int) override { return size; }
    unsigned int exportData(unsigned char*, unsigned int size, unsigned int) override { return size + 1; }
    // The comma expression stores 64 in the caller's variable and then returns 0.
    unsigned int getExportDataSize(unsigned int* size) const override { return *size = 64, 0; }
    unsigned int importFromFile(const char*, unsigned int part, unsigned int, unsigned int) override { return part; }
    unsigned int exportToFile(const char*, unsigned int part, unsigned int) override { return part + 1; }
};

IUserLevelImpl* makeUserLevel()
{
    return new (std::nothrow) CopyingUserLevelImpl;
}

class UserLevelTest : public ::testing::Test {
protected:
    // The refresh counter is not reset here, so a test has to compare it with a value read
    // beforehand.
    void SetUp() override
    {
        g_Filter.initialize = 0;
        g_Filter.refresh = 0;
        g_Filter.permitted = 1;
        ImplFactory<IUserLevelFilterImpl>::set(makeFilter);
        ImplFactory<IUserLevelImpl>::set(makeUserLevel);
    }
    void TearDown() override
    {
        // Takes the creators out again, so that they do not stay registered after the test.
        ImplFactory<IUserLevelFilterImpl>::set(nullptr);
        ImplFactory<IUserLevelImpl>::set(nullptr);
    }
    mmsftest::TestCollection collection;
};

TEST_F(UserLevelTest, FilterOwnerForwards)
{
    MMSFUNC::UserLevelFilter filter;
    MMSFUNC::MMSAddress address;
    EXPECT_TRUE(filter.isPermitted(address, 0));  // no filter yet
    // With no filter set up, writes are permitted but a refresh has nothing to work on and fails.
    EXPECT_EQ(filter.refresh(), 0x80000000u);
    g_Filter.initialize = 1;                      // an outcome, not an error
    ASSERT_EQ(filter.initialize(collection), 0u);
    EXPECT_EQ(filter.initialize(collection), 0x80000000u);
    // 2 is binary 10, with the lowest bit clear, and is refused; 3 is binary 11 and is permitted.
    // A plain test for non-zero would let both through.
    g_Filter.permitted = 2;                       // the lowest bit decides
    EXPECT_FALSE(filter.isPermitted(address, 0));
    g_Filter.permitted = 3;
    EXPECT_TRUE(filter.isPermitted(nullptr, nullptr, nullptr, 0, 0));
    g_Filter.refresh = 5;
    EXPECT_EQ(filter.refresh(), 5u);
}

TEST_F(UserLevelTest, AFailedFilterRefusesUntilARefreshSucceeds)
{
    MMSFUNC::MMSAddress address;
    // Creation fails: refused, then a refresh creates it.
    ImplFactory<IUserLevelFilterImpl>::set(nullptr);
    MMSFUNC::UserLevelFilter uncreated;
    // From here on the owner differs from one never initialised: the attempt failed, so it refuses
    // instead of permitting.
    EXPECT_EQ(uncreated.initialize(collection), 0x80000000u);
    EXPECT_FALSE(uncreated.isPermitted(address, 0));
    EXPECT_FALSE(uncreated.isPermitted(nullptr, nullptr, nullptr, 0, 0));
    EXPECT_EQ(uncreated.refresh(), 0x80000000u);
    ImplFactory<IUserLevelFilterImpl>::set(makeFilter);
    // With a creator registered again, this refresh makes up for the failed creation; no second
    // initialize is called.
    EXPECT_EQ(uncreated.refresh(), 0u);
    EXPECT_TRUE(uncreated.isPermitted(address, 0));

    // Initialisation fails: refused although the implementation would
    // permit, until its refresh succeeds.
    g_Filter.initialize = 0x80000000u;
    MMSFUNC::UserLevelFilter broken;
    EXPECT_EQ(broken.initialize(collection), 0x80000000u);
    EXPECT_FALSE(broken.isPermitted(address, 0));
    // A refresh that fails as well must not lift the refusal; only the successful one below does.
    g_Filter.refresh = 0x80000000u;
    EXPECT_TRUE(mmsftest::failed(broken.refresh()));
    EXPECT_FALSE(broken.isPermitted(address, 0));
    g_Filter.refresh = 0;
    EXPECT_EQ(broken.refresh(), 0u);
    EXPECT_TRUE(broken.isPermitted(address, 0));
}

// The application's rights with an exclusive filter behind them.
class Rights : public MMSFUNC::IUserLevelAccess {
public:
    // Registers itself for as long as it lives, so only one should exist at a time. The filter is
    // not owned and has to outlive it.
    explicit Rights(MMSFUNC::IUserLevelFilter* f) : m_Filter(f) { MMSFUNC::setUserLevelAccess(this); }
    ~Rights() override { MMSFUNC::setUserLevelAccess(nullptr); }
    MMSFUNC::IUserLevelFilter* filter() override { return m_Filter; }
    unsigned int sendWarningMessage() override { return ++warnings, 0; }
    unsigned int warnings = 0;

private:
    MMSFUNC::IUserLevelFilter* m_Filter;
};

TEST_F(UserLevelTest, AddressWritesFollowTheFilter)
{
    std::unique_ptr<MMS::IField> field(mmsftest::makeField(mmsftest::mixDescriptor(), "Mixing"));
    ASSERT_NE(field, nullptr);
    // The order of these three matters. They are destroyed in reverse, so the rights are
    // unregistered before the filter goes, and the filter goes before the mutex it uses.
    MMSFUNC::RecursiveMutex mutex("UserLevelFilter");
    MMSFUNC::ExclusiveUserLevelFilter filter;
    Rights rights(&filter);
    MMSFUNC::MMSAddress level(field.get(), nullptr, "Channel/Level");

    EXPECT_EQ(level.setValue(JVariant(-1)), 0u);  // no filter set up yet
    g_Filter.initialize = 0x80000000u;
    EXPECT_EQ(filter.initialize(collection, &mutex), 0x80000000u);
    // The refused write returns its own code, sends one warning and leaves the stored -1 in place.
    EXPECT_EQ(level.setValue(JVariant(-2)), 0x8000000Eu);
    EXPECT_EQ(rights.warnings, 1u);
    EXPECT_EQ(mmsftest::getInt(field.get(), "Channel/Level"), -1);

    MMSFUNC::MMSAddress restore(level);  // writes that bypass the check go on
    // The exemption is set on a copy, so level itself is still checked, as the last write shows.
    restore.ignoreUserLevelRestriction();
    EXPECT_EQ(restore.setValue(JVariant(-3)), 0u);

    EXPECT_EQ(filter.refresh(), 0u);
    EXPECT_EQ(level.setValue(JVariant(-4)), 0u);
    // The filter works again by now, so this refusal comes from the answer of the implementation
    // and not from a failed start.
    g_Filter.permitted = 0;
    EXPECT_EQ(level.setValue(JVariant(-5)), 0x8000000Eu);
}

TEST_F(UserLevelTest, ExclusiveDecoratorsBeforeAndAfterInitialisation)
{
    MMSFUNC::RecursiveMutex mutex("UserLevelFilter");
    MMSFUNC::ExclusiveUserLevel level;
    unsigned int size = 0;
    // The decorators answer 0x80000002 before initialisation and on a second initialize, which
    // tells them apart from the owners, whose code is 0x80000000.
    EXPECT_EQ(level.copy(1, 2), 0x80000002u);
    EXPECT_EQ(level.getExportDataSize(&size), 0x80000002u);
    ASSERT_EQ(level.initialize(collection, &mutex), 0u);
    EXPECT_EQ(level.initialize(collection, &mutex), 0x80000002u);
    EXPECT_EQ(level.copy(1, 2), 12u);
    EXPECT_EQ(level.getExportDataSize(&size), 0u);
    EXPECT_EQ(size, 64u);
    // The scripted results show that the part argument arrives: import returns it as 1, and export
    // adds one to 2 and gives 3.
    EXPECT_EQ(level.importFromFile("Template.zqu", 1, 4, 0), 1u);
    EXPECT_EQ(level.exportToFile("a.zqu", 2, 0), 3u);

    MMSFUNC::ExclusiveUserLevelFilter filter;
    MMSFUNC::MMSAddress address;
    EXPECT_EQ(filter.refresh(), 0x80000002u);
    // An unused decorator permits although its refresh fails, as the owner does.
    EXPECT_TRUE(filter.isPermitted(address, 0));
    ASSERT_EQ(filter.initialize(collection, &mutex), 0u);
    EXPECT_EQ(filter.initialize(collection, &mutex), 0x80000002u);
    EXPECT_EQ(filter.refresh(), 0u);

    // Without implementations every owner answers its fixed failure.
    ImplFactory<IUserLevelImpl>::set(nullptr);
    MMSFUNC::UserLevel bare;
    EXPECT_EQ(bare.initialize(collection), 0x80000000u);
    EXPECT_EQ(bare.copy(0, 1), 0x80000000u);
}

TEST_F(UserLevelTest, RecursiveMutexNestsAndExcludesOtherThreads)
{
    MMSFUNC::RecursiveMutex mutex("UserLevelFilter");
    ASSERT_EQ(mutex.begin(), 0u);
    // The mutex is now held twice, so it takes two calls of end() to release it.
    ASSERT_EQ(mutex.begin(), 0u);  // again by its owner
    unsigned int foreignEnd = 0;
    std::thread([&] { foreignEnd = mutex.end(); }).join();
    // A thread that does not own the mutex gets an error, and the count must stay as it was.
    EXPECT_EQ(foreignEnd, 0x80000008u);
    // Takes the count from two to one; this thread keeps the mutex until the end() further down.
    ASSERT_EQ(mutex.end(), 0u);

    // Another thread's refresh waits while this one still holds the mutex.
    MMSFUNC::ExclusiveUserLevelFilter filter;
    ASSERT_EQ(filter.initialize(collection, &mutex), 0u);
    // Read while the mutex is held, so the refresh of the other thread cannot have been counted
    // yet.
    const int before = g_Filter.refreshes.load();
    std::atomic<bool> done(false);
    std::thread other([&] {
        (void)filter.refresh();
        done = true;
    });
    // Asleep with nothing left to run: held at the lock, or done.
    EXPECT_TRUE(zqtest::waitForQuiet());
    // The waiting thread must not have finished, and the unchanged counter shows that it never
    // reached the implementation.
    EXPECT_FALSE(done.load());
    EXPECT_EQ(g_Filter.refreshes.load(), before);
    ASSERT_EQ(mutex.end(), 0u);
    other.join();
    EXPECT_TRUE(done.load());
    EXPECT_EQ(g_Filter.refreshes.load(), before + 1);

    // A check never runs inside another thread's refresh.
    g_Filter.refreshMillis = 20;
    std::atomic<int> overlaps(0);
    // Five refreshes of at least 20 ms each keep the mutex busy for about 100 ms while the loop
    // below asks for permission.
    std::thread refresher([&] {
        for (int i = 0; i < 5; ++i) {
            (void)filter.refresh();
        }
    });
    MMSFUNC::MMSAddress address;
    for (int i = 0; i < 200; ++i) {
        (void)filter.isPermitted(address, 0);
        if (g_Filter.inRefresh.load()) {
            // The check holds the mutex only inside isPermitted, so a
            // refresh may have begun after it; check under the mutex.
            MMSFUNC::RecursiveMutexHold hold(&mutex);
            // The first look is only a hint. The flag is set and cleared within one refresh under
            // the mutex, so seeing it set while holding the mutex means that two threads were
            // inside together.
            if (g_Filter.inRefresh.load()) {
                ++overlaps;
            }
        }
    }
    refresher.join();
    g_Filter.refreshMillis = 0;
    EXPECT_EQ(overlaps.load(), 0);
    // Shows that the mutex is free again and that its calls were balanced.
    EXPECT_EQ(mutex.begin(), 0u);
    EXPECT_EQ(mutex.end(), 0u);
}

}  // namespace

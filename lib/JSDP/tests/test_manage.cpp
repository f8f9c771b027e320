/*
 * Drives T_JSDP_MANAGE through its states and compares the result code of each call. Fixture tests
 * start from a manager that initialize and then setup have brought to ATTACHED; they add services
 * by id or as an indexed array and check limits, refusals and rollback. The setup notices are
 * counted in one global, which the fixture zeroes before each test. The last test stands apart: it
 * uses real locks and a second thread to order the attaching against a service being set up.
 */
#include <gtest/gtest.h>

#include "JMDP/tests/NetTestSupport.h"

#include <string.h>

#include <mutex>
#include <thread>

#include "JSDP/jsdp_manage.h"

namespace test_manage {

using namespace JSDP;
using zqtest::freePort;
using zqtest::v4;
using zqtest::waitFor;

namespace {

int g_setupNotices = 0;

// Handed to setup as the notify function; only kind 1, the setup notice, is counted.
uint32_t countNotices(uint32_t kind)
{
    if (kind == 1) {
        ++g_setupNotices;
    }
    return 0;
}

// A manager of its own (not the process-wide one), attached as the task would
// attach it; nothing here opens a socket.
struct Manager : ::testing::Test {
    T_JSDP_MANAGE m;
    void SetUp() override
    {
        g_setupNotices = 0;
        ASSERT_EQ(0u, m.initialize(nullptr, nullptr, 0, 0));
        _T_JSDP_LOCAL_SETUP setup = {countNotices, nullptr, nullptr, 0, 0};
        ASSERT_EQ(0u, m.setup(&setup));
        ASSERT_EQ(T_JSDP_MANAGE::ATTACHED, m.state());
    }
    // The property keeps a pointer to name, so the string must outlive its use; the literals here
    // do. Being static, it also serves the test that runs without the fixture. A different host
    // gives a different local address, which the manager counts as another network even though the
    // /24 netmask is the same.
    static _T_JSDP_NETWORK_SETUP_PROPERTY prop(unsigned char role, const char* name, unsigned char host = 10,
                                               unsigned int interval = 5000)
    {
        _T_JSDP_NETWORK_SETUP_PROPERTY p = {};
        p.role = role;
        p.address = v4(192, 168, 0, host);
        p.netmask = v4(255, 255, 255, 0);
        p.port = 54330;
        p.nameLength = static_cast<uint8_t>(strlen(name));
        p.name = reinterpret_cast<const uint8_t*>(name);
        p.interval = interval;
        return p;
    }
};

}  // namespace

TEST_F(Manager, ServicesPerNameAndRole)
{
    struct Step {
        unsigned char role;
        const char* name;
        unsigned int result;
    };
    // One name takes a responder and a listener, never a third, and nothing after a role-3 service.
    const Step steps[] = {
        {JSDP_ROLE_RESPONDER, "_jvqx-zq", 0},
        {JSDP_ROLE_RESPONDER, "_jvqx-zq", JSDP_E_ALREADY},
        {JSDP_ROLE_BOTH, "_jvqx-zq", 0},
        {JSDP_ROLE_LISTENER, "_jvqx-zq", JSDP_E_ALREADY},
        {JSDP_ROLE_BOTH, "_jvq-scp", 0},
        {JSDP_ROLE_RESPONDER, "_jvq-scp", JSDP_E_ALREADY},
        {JSDP_ROLE_LISTENER, "_jvq-scp", JSDP_E_ALREADY},
        {7, "other", 0},  // an unknown role is a responder
        {JSDP_ROLE_LISTENER, "fifth", JSDP_E_NORESOURCE},
    };
    // Rows depend on the ones before them. The accepted rows 1, 3, 5 and 8 fill all four places,
    // so the ninth fails for lack of room although its name is new.
    int ids[4] = {-1, -1, -1, -1};
    int n = 0;
    for (const Step& s : steps) {
        // A start value no call would hand out shows that a refusal overwrites the id with -1.
        int id = 99;
        EXPECT_EQ(s.result, m.setConfig(id, prop(s.role, s.name))) << s.name << " role " << int(s.role);
        if (s.result == 0) {
            EXPECT_EQ(T_JSDP_MANAGE::CONFIGURED, m.state());
            ids[n++] = id;
        } else {
            EXPECT_EQ(-1, id);
        }
    }
    EXPECT_EQ(4, n);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(i, ids[i]);  // pool order
    }
    // One notice for each accepted service; the five refusals sent none.
    EXPECT_EQ(4, g_setupNotices);
    // A third network is refused.
    int id = -1;
    ASSERT_EQ(0u, m.clearConfig(ids[3]));
    ASSERT_EQ(0u, m.setConfig(id, prop(JSDP_ROLE_LISTENER, "b", 11)));
    ASSERT_EQ(0u, m.clearConfig(id));
    // A second place is freed so that one is still empty when "c" is tried: its refusal then comes
    // from the network limit (hosts 10 and 11 are in use), not from a full pool.
    ASSERT_EQ(0u, m.clearConfig(ids[2]));
    ASSERT_EQ(0u, m.setConfig(id, prop(JSDP_ROLE_LISTENER, "b", 11)));
    EXPECT_EQ(JSDP_E_NORESOURCE, m.setConfig(id, prop(JSDP_ROLE_LISTENER, "c", 12)));
    // Expects ids[2] to be still unused after "b" was set up again, so a reused id is not simply
    // the lowest free one.
    EXPECT_EQ(JSDP_E_PARAM, m.clearConfig(ids[2]));
    EXPECT_EQ(JSDP_E_PARAM, m.clearConfig(-1));
}

TEST_F(Manager, RefusedProperties)
{
    int id = 5;
    _T_JSDP_NETWORK_SETUP_PROPERTY p = prop(JSDP_ROLE_LISTENER, "_jvqx-zq", 10, 0);
    EXPECT_EQ(JSDP_E_PARAM, m.setConfig(id, p));  // a listener needs an interval
    EXPECT_EQ(-1, id);
    EXPECT_EQ(T_JSDP_MANAGE::ATTACHED, m.state());
    p.role = JSDP_ROLE_RESPONDER;
    EXPECT_EQ(0u, m.setConfig(id, p));  // a responder does not
    p = prop(JSDP_ROLE_LISTENER, "x");
    // One more than JSDP_EXT_MAX. ext is still null here, so the length alone has to decide.
    p.extLength = 1025;
    EXPECT_EQ(JSDP_E_PARAM, m.setConfig(id, p));
    p = prop(JSDP_ROLE_LISTENER, "x");
    p.address = netc_addr_any;
    EXPECT_EQ(JSDP_E_PARAM, m.setConfig(id, p));
}

TEST_F(Manager, StatusTimeAndModes)
{
    int id = -1;
    // Without any service the answer is "not ready"; once one exists, an unused id such as 3 below
    // is a parameter error instead.
    EXPECT_EQ(JSDP_E_NOTREADY, m.getStatus(0));
    ASSERT_EQ(0u, m.setConfig(id, prop(JSDP_ROLE_RESPONDER, "_jvq-scp")));
    EXPECT_EQ(0u, m.getStatus(id));
    EXPECT_EQ(0u, m.changeStatus(id, 1));
    EXPECT_EQ(1u, m.getStatus(id));
    EXPECT_EQ(JSDP_E_PARAM, m.changeStatus(id, 2));
    EXPECT_EQ(JSDP_E_PARAM, m.changeStatus(-1, 0));
    EXPECT_EQ(JSDP_E_PARAM, m.getStatus(3));
    // Intervals are in ms, timeouts in seconds. 99 is below the smallest interval, 100. 4 s is
    // shorter than 5000 ms, while 1 s covers 100 ms. 0x10000000 ms is 268435456, just covered by
    // 268436 s; one ms more is over the upper limit whatever the timeout. 4294968 s is 4294968000
    // ms, which no longer fits 32 bits and would wrap to 704.
    struct Time {
        unsigned int interval, timeout, result;
    } times[] = {{99, 100, JSDP_E_PARAM},  {5000, 4, JSDP_E_PARAM},         {100, 1, 0},
                 {0x10000000u, 268436, 0}, {0x10000001u, 300000, JSDP_E_PARAM}, {1000, 4294968, JSDP_E_PARAM}};
    for (const Time& t : times) {
        EXPECT_EQ(t.result, m.changeTime(id, t.interval, t.timeout)) << t.interval << "/" << t.timeout;
    }
    // Index-based calls do not fit an id-based configuration.
    for (unsigned short i = 0; i < 4; ++i) {
        // Only id 0 is configured, yet all four indexes give the mode error: the mode is judged
        // before the place is looked at. Index 4 below is out of range, and that is judged earlier
        // still.
        EXPECT_EQ(JSDP_E_MODE, m.changeStatusObsolate(i, 0));
        EXPECT_EQ(JSDP_E_MODE, m.changeTimeObsolete(i, 1000, 10));
        EXPECT_EQ(JSDP_E_MODE, m.getStatusObsolate(i));
    }
    EXPECT_EQ(JSDP_E_PARAM, m.getStatusObsolate(4));
    EXPECT_EQ(JSDP_E_ALREADY, m.setConfigObsolete(nullptr, 0));  // configured: not state 1 or 2
    EXPECT_EQ(JSDP_E_MODE, m.clearConfigObsolete());
}

TEST_F(Manager, IndexBasedConfigurationRollsBack)
{
    _T_JSDP_NETWORK_SETUP_PROPERTY props[3] = {prop(JSDP_ROLE_LISTENER, "a"), prop(JSDP_ROLE_LISTENER, "b"),
                                                prop(JSDP_ROLE_LISTENER, "a")};
    EXPECT_EQ(JSDP_E_ALREADY, m.setConfigObsolete(props, 3));  // the third repeats the first
    EXPECT_EQ(T_JSDP_MANAGE::ATTACHED, m.state());
    // Setup is all or nothing: the two services accepted before the duplicate do not even leave a
    // notice.
    EXPECT_EQ(0, g_setupNotices);
    int id = -1;  // the first two were cleared again: four services are free
    for (const char* name : {"p", "q", "r", "s"}) {
        ASSERT_EQ(0u, m.setConfig(id, prop(JSDP_ROLE_LISTENER, name))) << name;
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(0u, m.clearConfig(i));
    }

    T_JSDP_MANAGE fresh;
    ASSERT_EQ(0u, fresh.initialize(nullptr, nullptr, 0, 0));
    _T_JSDP_LOCAL_SETUP setup = {countNotices, nullptr, nullptr, 0, 0};
    ASSERT_EQ(0u, fresh.setup(&setup));
    props[2] = prop(JSDP_ROLE_LISTENER, "c");
    // The index used by the calls below is the position in this array, so 2 is the last valid one
    // and 3 is refused.
    ASSERT_EQ(0u, fresh.setConfigObsolete(props, 3));
    EXPECT_EQ(0u, fresh.getStatusObsolate(2));
    EXPECT_EQ(0u, fresh.changeStatusObsolate(1, 1));
    EXPECT_EQ(1u, fresh.getStatusObsolate(1));
    EXPECT_EQ(JSDP_E_PARAM, fresh.getStatusObsolate(3));
    EXPECT_EQ(JSDP_E_MODE, fresh.changeStatus(0, 1));
    EXPECT_EQ(JSDP_E_MODE, fresh.changeTime(0, 1000, 10));
    EXPECT_EQ(JSDP_E_MODE, fresh.getStatus(0));
    ASSERT_EQ(0u, fresh.clearConfigObsolete());
    EXPECT_EQ(T_JSDP_MANAGE::CLEARED, fresh.state());
    EXPECT_EQ(JSDP_E_MODE, fresh.clearConfigObsolete());
    int id2 = -1;
    EXPECT_EQ(JSDP_E_MODE, fresh.setConfig(id2, prop(JSDP_ROLE_LISTENER, "x")));  // reset pending
    // Starts as true so that runSetup is seen to write false. That call completes the pending
    // reset and takes the manager from CLEARED back to ATTACHED.
    bool interval = true;
    fresh.runSetup(interval);
    EXPECT_FALSE(interval);
    EXPECT_EQ(T_JSDP_MANAGE::ATTACHED, fresh.state());
}

TEST_F(Manager, SubscribersAndQueries)
{
    unsigned int count = 99;
    EXPECT_EQ(JSDP_E_NOTREADY, m.getNumOfActiveHost(count));
    // The count is set to 0 even when the call fails.
    EXPECT_EQ(0u, count);
    _JSDP_HOST_INFO info;
    EXPECT_EQ(JSDP_E_NOTREADY, m.getHostInfoByIndex(0, info));
    auto cb = [](const _JSDP_HOST_INFO*, uint8_t) -> uint32_t { return 0; };
    for (unsigned short task = 1; task <= 5; ++task) {
        EXPECT_EQ(0u, m.subscribeTask(task, cb));
    }
    // The table is already full here, so a repeated task number is recognised before a free place
    // is sought; only the new task 6 gets the no-room code.
    EXPECT_EQ(JSDP_E_ALREADY, m.subscribeTask(3, cb));
    EXPECT_EQ(JSDP_E_NORESOURCE, m.subscribeTask(6, cb));
    int id = -1;
    ASSERT_EQ(0u, m.setConfig(id, prop(JSDP_ROLE_LISTENER, "x")));
    EXPECT_EQ(0u, m.getNumOfActiveHost(count));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(JSDP_E_PARAM, m.getHostInfoByIndex(0, info));

    // Constructed but never initialised: every call tried on it must answer "not ready".
    T_JSDP_MANAGE constructed;
    EXPECT_EQ(JSDP_E_NOTREADY, constructed.subscribeTask(1, cb));
    EXPECT_EQ(JSDP_E_NOTREADY, constructed.clearConfig(0));
    EXPECT_EQ(JSDP_E_NOTREADY, constructed.setConfig(id, prop(JSDP_ROLE_LISTENER, "x")));
    EXPECT_EQ(JSDP_E_NOTREADY, constructed.printHostList(printf));
    EXPECT_EQ(JSDP_E_NOTREADY, constructed.debugPrintStatus(printf));
}

TEST_F(Manager, ARefusedServiceLeavesTheRunningOnesAsTheyWere)
{
    int id = -1;
    ASSERT_EQ(0u, m.setConfig(id, prop(JSDP_ROLE_LISTENER, "_jvq-scp")));
    const int running = id;
    struct Refusal {
        _T_JSDP_NETWORK_SETUP_PROPERTY property;
        unsigned int result;
    } refusals[] = {{prop(JSDP_ROLE_LISTENER, "_jvq-scp"), JSDP_E_ALREADY},
                    {prop(JSDP_ROLE_LISTENER, "_jvqx-zq", 10, 0), JSDP_E_PARAM}};
    // One refusal is for a duplicate name, the other for a missing interval. Had either dropped
    // the state back to ATTACHED, the host count would answer "not ready" instead of 0.
    for (const Refusal& r : refusals) {
        int other = 7;
        EXPECT_EQ(r.result, m.setConfig(other, r.property));
        EXPECT_EQ(-1, other);
        // The running service is still marked and its hosts still read.
        EXPECT_EQ(T_JSDP_MANAGE::CONFIGURED, m.state());
        unsigned int count = 99;
        EXPECT_EQ(0u, m.getNumOfActiveHost(count));
        EXPECT_EQ(0u, count);
        EXPECT_EQ(0u, m.changeStatus(running, 1));
        EXPECT_EQ(1u, m.getStatus(running));
    }
    ASSERT_EQ(0u, m.clearConfig(running));
}

namespace {

// The main and callback locks of a manager, as the engine's semaphores.
std::mutex g_locks[2];
// Semaphore numbers start at 1, so 1 is the main lock and 2 the callback lock; 0 would index
// before the array. The mutexes are not recursive: a thread must not take one it already holds.
int lockOf(unsigned short semaphore)
{
    g_locks[semaphore - 1].lock();
    return 0;
}
int unlockOf(unsigned short semaphore)
{
    g_locks[semaphore - 1].unlock();
    return 0;
}

}  // namespace

// The engine's task attaches while another thread already sets up a service
// (a process that starts discovery and announces at once): the service is
// either refused until the engine is attached or kept, never taken and then
// left behind an engine that reads as not ready.
TEST(ManagerStart, AServiceSetUpWhileTheTaskAttachesIsKept)
{
    T_JSDP_MANAGE m;
    ASSERT_EQ(0u, m.initialize(lockOf, unlockOf, 1, 2));
    // Taken before the thread starts, so that the task cannot finish attaching ahead of the
    // attempts below.
    ASSERT_EQ(0u, m.mainLock());
    unsigned int attached = 99;
    std::thread task([&] {
        _T_JSDP_LOCAL_SETUP setup = {countNotices, lockOf, unlockOf, 1, 2};
        attached = m.setup(&setup);
    });
    int id = -1;
    // With the main lock held here, as the engine's setup calls hold it.
    const bool takenEarly =
        waitFor([&] { return m.setConfig(id, Manager::prop(JSDP_ROLE_LISTENER, "_jvq-scp")) != JSDP_E_MODE; }, 300);
    EXPECT_FALSE(takenEarly) << "a service was taken before the engine was attached";
    ASSERT_EQ(0u, m.mainUnlock());
    // The lock has to be released before this, or the task would never finish. attached is written
    // by the task and may be read only after the join.
    task.join();
    EXPECT_EQ(0u, attached);
    // Had the service been taken early, a second setup of the same name and role would be refused
    // as a duplicate; the checks below then show whether the first was kept.
    if (!takenEarly) {
        ASSERT_EQ(0u, m.setConfig(id, Manager::prop(JSDP_ROLE_LISTENER, "_jvq-scp")));
    }
    EXPECT_EQ(T_JSDP_MANAGE::CONFIGURED, m.state());
    unsigned int count = 99;
    EXPECT_EQ(0u, m.getNumOfActiveHost(count));
    EXPECT_EQ(0u, m.getStatus(id));
}

}  // namespace test_manage

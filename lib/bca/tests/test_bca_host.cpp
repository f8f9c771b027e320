/*
 * Runs the library with its real host tasks over a socket pair, with the simulated module at the
 * other end and a clock that moves only when a test moves it. The fixture attaches the link,
 * starts the host and registers the callback, after which the library is running. Tests then call
 * the public functions and wait for answers, which arrive on the host's threads and are kept in a
 * locked list. Time-outs are reached by advancing the clock once the frame in question has gone
 * out.
 */
#include "BcaImageBuilder.h"
#include "BcaModuleSim.h"

#include "bca/bca_api.h"
#include "bca/bca_data.h"
#include "bca/bca_host.h"
#include "bca/bca_proc.h"
#include "bca/bca_update.h"
#include "oswrap/oswrap.h"
#include "platform/SlotUartLink.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace bcatest {
namespace {

// Guards g_Answers, which the callback fills from a library thread while the test thread searches
// it.
std::mutex g_Lock;
std::vector<std::pair<bca_result_t, bca_api_param_t>> g_Answers;

void collect(bca_result_t result, bca_api_param_t* record)
{
    std::lock_guard<std::mutex> hold(g_Lock);
    g_Answers.push_back({result, *record});
}

// Matches the kind as well as the id, since an update's progress comes with id 0 and can only be
// told by its kind.
bool answered(uint16_t kind, uint16_t id, bca_result_t* result)
{
    std::lock_guard<std::mutex> hold(g_Lock);
    for (const auto& a : g_Answers) {
        if (a.second.api_id == kind && a.second.request_id == id) {
            *result = a.first;
            return true;
        }
    }
    return false;
}

// The library with the host's own tasks and its tick on a stepped clock.
class BcaHostTest : public testing::Test {
protected:
    static void SetUpTestSuite() { (void)oswrap_init(); }
    void SetUp() override
    {
        int ends[2];
        ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends));
        m_HostFd = ends[0];
        m_Sim = std::make_unique<BcaModuleSim>(ends[1]);
        (void)platform_slotUartAttach(m_HostFd);
        {
            std::lock_guard<std::mutex> hold(g_Lock);
            // The list is global and still holds the answers of the test before.
            g_Answers.clear();
        }
        ASSERT_EQ(0u, bca_hostStart(0x7301, 0x7302));
        EXPECT_EQ(0x80000000u, bca_hostStart(0x7301, 0x7302)) << "one host";
        EXPECT_EQ(static_cast<uint32_t>(BCA_STATE_STARTED), bca_mainGetBCAstate());
        // The module counts as alive only after the pin has been read and taken over; three rounds
        // at most, so a dead line fails the test instead of hanging it.
        for (int i = 0; i < 3 && bca_mainGetDACAlive() == 0; ++i) {
            (void)bca_gpioUpdateDACAlive();
            (void)bca_mainUpdateDACAlive();
        }
        uint16_t id = 0;
        ASSERT_EQ(0, bca_set_callback(collect, &id));
        bca_result_t result = 1;
        // Registering the callback is itself a request, answered through the new callback with
        // kind 513. Only then is the state RUNNING.
        ASSERT_TRUE(zqtest::waitUntil([&] { return answered(513, id, &result); }));
        EXPECT_EQ(0, result);
        EXPECT_EQ(static_cast<uint32_t>(BCA_STATE_RUNNING), bca_mainGetBCAstate());
    }
    void TearDown() override
    {
        // The host stops first, because its tasks use the link that is detached and closed next.
        EXPECT_EQ(0u, bca_hostStop());
        (void)platform_slotUartDetach();
        ::close(m_HostFd);
        m_Sim.reset();
        (void)bca_dataInit();
    }
    unsigned int sent(uint8_t command)
    {
        unsigned int n = 0;
        for (const SimFrame& f : m_Sim->received()) {
            n += f.category == 2 && f.command == command;
        }
        return n;
    }
    // A size request the module does not answer goes out, the clock moves
    // 20 ticks (then `moved` runs), and it goes out again.
    void resentAfterTwentyTicks(uint16_t* id, const std::function<void()>& moved = nullptr)
    {
        m_Sim->setAnswering(false);
        ASSERT_EQ(0, bca_dev_get_fs(0x1001, id));
        // The request has to be out before the clock moves, or the 20 ticks could pass before its
        // waiting time begins.
        ASSERT_TRUE(zqtest::waitUntil([&] { return sent(0x11) == 1; }));
        m_Clock.advance(20 * BCA_TICK_MS);
        if (moved) {
            moved();
        }
        ASSERT_TRUE(zqtest::waitUntil([&] { return sent(0x11) == 2; })) << "resent after 20 ticks";
    }
    zqtest::SteppedClock m_Clock;
    int m_HostFd = -1;
    std::unique_ptr<BcaModuleSim> m_Sim;
};

TEST_F(BcaHostTest, RequestIsAnsweredThroughTheHostTasks)
{
    // The first two bytes are 0x1001, the device asked for below, high byte first.
    m_Sim->setAnswerPayload(0x11, {0x10, 0x01, 0x45, 0x31});
    uint16_t id = 0;
    ASSERT_EQ(0, bca_dev_get_fs(0x1001, &id));
    bca_result_t result = 1;
    ASSERT_TRUE(zqtest::waitUntil([&] { return answered(0x20F, id, &result); }));
    EXPECT_EQ(0, result);
}

TEST_F(BcaHostTest, TimeOutsFollowTheSteppedClock)
{
    uint16_t id = 0;
    // A fatal failure inside the helper only returns from the helper; this wrapper ends the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(resentAfterTwentyTicks(&id));
    // The second period of 20 ticks, after the resend, ends in the time-out. The answer has the
    // request's own kind, 269.
    m_Clock.advance(20 * BCA_TICK_MS);
    bca_result_t result = 1;
    ASSERT_TRUE(zqtest::waitUntil([&] { return answered(269, id, &result); }));
    EXPECT_EQ(-32763, result);
}

// The stepped clock, but a thread other than the test's that reads it waits
// until the test lets it: a tick task that a busy machine runs late.
class BcaHostLateTickTest : public BcaHostTest {
protected:
    // The base class is built first, so m_Clock exists here and this callback takes over the
    // reading of time. The test's thread is noted as the one that may always read.
    BcaHostLateTickTest()
    {
        clock() = &m_Clock;
        owner() = std::this_thread::get_id();
        held() = true;
        (void)oswrap_SetTimeCallback(&BcaHostLateTickTest::read, nullptr);
    }
    // Runs before m_Clock is destroyed, so no reading can reach a dead clock.
    ~BcaHostLateTickTest() override { (void)oswrap_SetTimeCallback(nullptr, nullptr); }
    // The host's stop waits for its tick task.
    void TearDown() override
    {
        // Needed even when the test failed before its own release: a tick task still held would
        // never let the stop finish. A second release does no harm.
        release();
        BcaHostTest::TearDown();
    }
    void release()
    {
        std::lock_guard<std::mutex> hold(gate());
        held() = false;
        opened().notify_all();
    }

private:
    static unsigned int read(void*)
    {
        // The test's thread must pass freely, since it is the one that opens the gate and would
        // otherwise wait for itself.
        if (std::this_thread::get_id() != owner()) {
            std::unique_lock<std::mutex> hold(gate());
            // The condition also lets through a thread that arrives after the release and has
            // missed the signal.
            opened().wait(hold, [] { return !held(); });
        }
        return clock()->ms();
    }
    // The time callback is static, so what it shares with the fixture is kept in function statics,
    // which the constructor sets anew for each test.
    static zqtest::SteppedClock*& clock()
    {
        static zqtest::SteppedClock* stepped = nullptr;
        return stepped;
    }
    static std::thread::id& owner()
    {
        static std::thread::id id;
        return id;
    }
    static bool& held()
    {
        static bool value = false;
        return value;
    }
    static std::mutex& gate()
    {
        static std::mutex lock;
        return lock;
    }
    static std::condition_variable& opened()
    {
        static std::condition_variable signal;
        return signal;
    }
};

TEST_F(BcaHostLateTickTest, TicksCountFromTheHostsStart)
{
    // The clock moves before the tick task has read it once.
    uint16_t id = 0;
    // The clock is 20 ticks ahead when the tick task first gets to read it. If counting began at
    // that first reading, those ticks would be lost and the resend would never come.
    resentAfterTwentyTicks(&id, [this] { release(); });
}

TEST_F(BcaHostTest, UpdateBlockTimesOutOnTheSteppedClock)
{
    m_Sim->setBlockAnswers(BlockAnswers::Silent);
    // The request only points at these bytes; the image lives until the test ends, so the pointer
    // stays valid throughout.
    const Bytes image = imageV3(1500, nullptr);
    bca_param_u request;
    std::memset(&request, 0, sizeof(request));
    request.update.size = static_cast<uint32_t>(image.size());
    request.update.data = image.data();
    uint16_t id = 0;
    ASSERT_EQ(0, bca_dev_start_update(&request, &id));
    // The wait for a block's answer begins with the block, so the clock moves only once the first
    // one has arrived.
    ASSERT_TRUE(zqtest::waitUntil([&] { return m_Sim->blocks().size() == 1; }));
    m_Clock.advance(BCA_UPDATE_BLOCK_TICKS * BCA_TICK_MS);
    bca_result_t result = 1;
    // The failure is reported as progress with id 0, not under the id the start call returned.
    ASSERT_TRUE(zqtest::waitUntil([&] { return answered(BCA_ANSWER_PROGRESS, 0, &result); }));
    EXPECT_EQ(-32763, result);
}

}  // namespace
}  // namespace bcatest

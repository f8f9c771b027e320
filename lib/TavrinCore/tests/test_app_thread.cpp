// The application thread base on a real thread: system information turned
// into state and run-mode hooks, user events into named hooks.
#include "TavrinCore/TavrinAppThread.h"
#include "TavrinTestSupport.h"
#include "TavrinTestThreads.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

using namespace tavrintest;
using namespace TAVRIN;

namespace {

// Records every hook it is called with; the facades are not built.
class Recorder : public TavrinAppThread {
public:
    Recorder() : TavrinAppThread(5) {}
    ~Recorder() override
    {
        // The thread is released here, while the hook overrides, m_Mutex and m_Calls still exist;
        // a base destructor runs only after they are gone. A task id of 0xFFFF skips the release.
        if (getTaskId() != 0xFFFFu) {
            release();
        }
    }
    // The mode is recorded as its number, so a published "RunMode" of 2 that gets here reads
    // "runmode 2".
    unsigned int onChangeRunMode(RUNMODE mode) override { return note("runmode " + std::to_string(mode)); }
    unsigned int onChangeMMSStatus(MMSSTAT state) override { return note("mms " + std::to_string(state)); }
    unsigned int onChangeMMSParam() override { return note("param"); }
    unsigned int onRecalled() override { return note("recalled"); }
    unsigned int onUserLevelChanged() override { return note("userlevel"); }
    unsigned int onReceiveLocalEvent(unsigned int event) override { return note("local " + std::to_string(event)); }
    int onReceiveEvent(unsigned int bit) override
    {
        // The base class runs first, so the hook it calls is recorded ahead of the "handled"
        // entry: event 0 gives "param", then "handled 0".
        const int result = TavrinAppThread::onReceiveEvent(bit);
        (void)note("handled " + std::to_string(bit));
        return result;
    }

    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        std::vector<std::string> taken;
        // Swapping empties the record, so each call returns only what came in since the previous
        // one.
        taken.swap(m_Calls);
        return taken;
    }

private:
    unsigned int note(const std::string& call)
    {
        // Hooks run on the application thread while the test takes the record from its own.
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Calls.push_back(call);
        return 0;
    }
    std::mutex m_Mutex;
    std::vector<std::string> m_Calls;
};

class AppThreadTest : public ::testing::Test {
protected:
    AppThreadTest()
    {
        EXPECT_EQ(0, app.initialize("App", 0, 1, 20000, 20000, 100, 0, TMS::AbstractMessage::getNullDataMap()));
        // The child has to be listed before startAll(), because the system thread adds its
        // children while it initializes.
        system.children.push_back(&app);
        EXPECT_TRUE(system.startAll("System"));
    }
    // Publishes values and waits until the thread has handled them.
    std::vector<std::string> publish(std::initializer_list<std::pair<const char*, unsigned int>> values)
    {
        for (const auto& value : values) {
            EXPECT_EQ(0, system.setSysParam(value.first, 0, JVariant(value.second)));
        }
        // One flush follows all the values, so a list of several is set in full before the wait.
        EXPECT_EQ(0, system.flushSysParam());
        return settleCalls();
    }
    std::vector<std::string> event(unsigned int bit)
    {
        EXPECT_EQ(0, app.sendEvent(bit));
        return settleCalls();
    }
    std::vector<std::string> settleCalls()
    {
        // Waiting for the threads to rest makes an empty result mean that no hook was called, not
        // that one is still to come.
        settle();
        return app.take();
    }

    // Declared before the system, which keeps a plain pointer to it, so it is destroyed after the
    // system has been released.
    Recorder app;
    TestSystem system;
};

typedef std::vector<std::string> Calls;

}  // namespace

TEST_F(AppThreadTest, StateAndRunModeReachTheirHooksOnlyWhenTheyChange)
{
    (void)app.take();
    EXPECT_EQ(Calls{"mms 1"}, publish({{"MMSState", 1}}));
    EXPECT_EQ(Calls{}, publish({{"MMSState", 1}}));  // same value
    EXPECT_EQ(Calls{"mms 2"}, publish({{"MMSState", 2}}));
    EXPECT_EQ(Calls{"mms 1"}, publish({{"MMSState", 1}}));

    // A run mode while the product is not running is kept for later.
    EXPECT_EQ(Calls{}, publish({{"RunMode", 2}}));
    // Run mode 2, published while the product state was not yet 1, is delivered now.
    EXPECT_EQ(Calls{"runmode 2"}, publish({{"ProductState", 1}}));
    EXPECT_EQ(Calls{"runmode 1"}, publish({{"RunMode", 1}}));
    EXPECT_EQ(Calls{}, publish({{"ProductState", 0}}));
    // The product state is back at 0, so this mode reaches no hook either.
    EXPECT_EQ(Calls{}, publish({{"RunMode", 0}}));
}

TEST_F(AppThreadTest, UserEventsReachTheirHooks)
{
    (void)app.take();
    // Events 0, 1 and 8 have hooks of their own, 16 and 31 reach the local hook with their number
    // unchanged, and 12 reaches none.
    struct Case {
        unsigned int event;
        Calls calls;
    } cases[] = {
        {0, {"param", "handled 0"}},
        {1, {"recalled", "handled 1"}},
        {8, {"userlevel", "handled 8"}},
        {12, {"handled 12"}},
        {16, {"local 16", "handled 16"}},
        {31, {"local 31", "handled 31"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.calls, event(c.event)) << c.event;
    }
}

TEST_F(AppThreadTest, AnUnassignedEventIsLoggedAsAnError)
{
    (void)app.take();
    // The event is handled on another thread; event() waits for it inside the capture, so its log
    // line is caught.
    const std::string printed = captureLog([&] { (void)event(12); });
    EXPECT_NE(std::string::npos, printed.find("[E] TavrimAppThread::onReceiveEvent - unknown event ID = 12"));
}

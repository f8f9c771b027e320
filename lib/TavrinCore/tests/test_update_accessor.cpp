// Firmware-update accessors on real threads: lookups, status changes,
// registration through system information, notices to "GUIBridge",
// requests to "SlotControl" and the queue of messages that wait.
#include "TavrinCore/TavrinSystemInfo.h"
#include "TavrinCore/TavrinUpdateAccessor.h"
#include "TavrinTestThreads.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace TAVRIN;
using tavrintest::TestSystem;
using tavrintest::Worker;
using tavrintest::messageText;
using tavrintest::waitUntil;

namespace {

typedef TavrinUpdateAccessor Accessor;
// Tests compare with this exact code because a call can also answer Accessor::RESULT_QUEUED, which
// means the message waits and is not a failure.
const uint32_t kFail = 0x80000000u;

// Reads the key as the given thread sees it, since threads can learn of a write at different
// times. A failed read gives 0xDEAD, so it can't pass for a key that holds 0.
uint32_t sysParam(TMS::AbstractThread& thread, const char* key)
{
    JVariant value;
    return thread.getSysParam(value, key, 0) == 0 ? value.toUInt32() : 0xDEADu;
}

// Shortens the bounded retries of a full message ring for one test.
class ShortWaits {
public:
    // The timings are static to AbstractThread and so shared by all threads. They are saved here
    // and put back by the destructor, which also runs when an ASSERT leaves the test early.
    ShortWaits() : m_Saved(TMS::AbstractThread::getWaitTimings())
    {
        TMS::ThreadWaitTimings timings = m_Saved;
        // Two retries 5 ms apart let a send to a full ring give up after about 10 ms.
        timings.messageRetryCount = 2;
        timings.messageRetryIntervalMs = 5;
        TMS::AbstractThread::setWaitTimings(timings);
    }
    ~ShortWaits() { TMS::AbstractThread::setWaitTimings(m_Saved); }

private:
    TMS::ThreadWaitTimings m_Saved;
};

// "GUIBridge" (a ring of one message), "SlotControl" and the driver thread
// on which the update code runs, under a system thread with the keys.
class UpdateTest : public ::testing::Test {
protected:
    // With room for one message, a test can fill the ring with a single send while the worker is
    // held.
    UpdateTest() : gui(1) {}
    // Order matters: the workers get their names first, then become children of the system thread,
    // and the accessors are created once all threads run. A fatal failure here makes the test
    // framework skip the test body.
    void SetUp() override
    {
        ASSERT_EQ(0, gui.init("GUIBridge"));
        ASSERT_EQ(0, slot.init("SlotControl"));
        ASSERT_EQ(0, driver.init("UpdateDriver"));
        system.children = {&gui, &slot, &driver};
        ASSERT_TRUE(system.startAll("UpdateSystem"));
        ASSERT_EQ(0u, initializeTavrinUpdate());
    }
    // The result is dropped because a test may already have finalized in its body, as Lookups
    // does.
    void TearDown() override { (void)finalizeTavrinUpdate(); }

    // Sets the mode on the driver thread and returns only when the driver reads it back, so the
    // calls that follow can rely on it. Without that wait, a setter could still run under the old
    // mode and send nothing.
    void setRunMode(uint32_t mode)
    {
        driver.run([&] {
            // An ASSERT inside a lambda leaves only the lambda, not the test; the wait below then
            // fails if the write did not happen.
            ASSERT_EQ(0, driver.setSysParam("RunMode", 0, JVariant(mode)));
            ASSERT_EQ(0, driver.flushSysParam());
        });
        ASSERT_TRUE(waitUntil([&] { return sysParam(driver, "RunMode") == mode; }));
    }
    // Runs a call on the driver thread and gives its result.
    uint32_t onDriver(const std::function<uint32_t()>& call)
    {
        // Stays 0xDEAD if the call never runs, which matches no expected result.
        uint32_t result = 0xDEADu;
        // The lambda writes a local variable by reference, which relies on run() returning only
        // after the call is done.
        driver.run([&] { result = call(); });
        return result;
    }
    // Waits for at least this many messages and returns all that the worker has collected,
    // including those an earlier call already returned. Callers check the exact size themselves to
    // catch extra ones.
    std::vector<TMS::AbstractMessage> received(Worker& worker, size_t count)
    {
        // Not an ASSERT, because fatal assertions can't be used in a function that returns a
        // value.
        EXPECT_TRUE(waitUntil([&] { return worker.messages().size() >= count; })) << worker.getThreadName();
        return worker.drainedMessages();
    }

    // Members are destroyed in reverse order, so the system thread goes before the workers it
    // points to. Keep it declared last.
    Worker gui;
    Worker slot;
    Worker driver;
    TestSystem system;
};

}  // namespace

TEST_F(UpdateTest, Lookups)
{
    for (UpdateTarget target = 0; target < UPDATE_TARGET_UNKNOWN; ++target) {
        ASSERT_NE(nullptr, Accessor::get(target));
        EXPECT_EQ(target, Accessor::get(target)->getTargetType());
        EXPECT_TRUE(Accessor::get(target)->isValid());
    }
    // The unknown target has a real accessor that reports itself as not valid. Failed lookups
    // return this one object, even for the out-of-range 17, so callers need no null check while
    // the accessors exist.
    Accessor* fallback = Accessor::get(UPDATE_TARGET_UNKNOWN);
    ASSERT_NE(nullptr, fallback);
    EXPECT_FALSE(fallback->isValid());
    EXPECT_EQ(fallback, Accessor::get(UpdateTarget(17)));

    // A name matches when it begins with a target name, so "PNFDC-2" and "PICX" are found. "PN" is
    // only the start of one and "main" has the wrong case, so both get the fallback.
    struct Case {
        const char* name;
        UpdateTarget target;
    } cases[] = {
        {"MAIN", UPDATE_TARGET_MAIN}, {"PNFDC-2", UPDATE_TARGET_PNFDC}, {"PIC", UPDATE_TARGET_PIC},
        {"PICX", UPDATE_TARGET_PIC},  {"CARD", UPDATE_TARGET_CARD},      {"main", UPDATE_TARGET_UNKNOWN},
        {"PN", UPDATE_TARGET_UNKNOWN}, {"", UPDATE_TARGET_UNKNOWN},      {nullptr, UPDATE_TARGET_UNKNOWN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Accessor::get(c.target), Accessor::get(c.name)) << (c.name ? c.name : "null");
        // The same texts wrapped in a JVariant must lead to the same accessor as the plain
        // strings.
        EXPECT_EQ(Accessor::get(c.target), Accessor::get(JVariant(c.name, 64))) << (c.name ? c.name : "null");
    }
    EXPECT_EQ(fallback, Accessor::get(JVariant(3u)));  // not a text
    TMS::AbstractMessage message;
    ASSERT_EQ(0, message.initialize(TMS::MESSAGE_TYPE_USER, 0));
    // Without a "Target" entry the message leads to the fallback; once "CARD" is added, the same
    // message finds the card.
    EXPECT_EQ(fallback, Accessor::get(message));
    ASSERT_EQ(0, message.addData("Target", "CARD"));
    EXPECT_EQ(Accessor::get(UPDATE_TARGET_CARD), Accessor::get(message));

    // Without accessors every lookup is null.
    ASSERT_EQ(0u, finalizeTavrinUpdate());
    EXPECT_EQ(nullptr, Accessor::get(UPDATE_TARGET_MAIN));
    EXPECT_EQ(nullptr, Accessor::get("PIC"));
    // The periodic call may still come after finalizing; it then answers 0.
    EXPECT_EQ(0u, cyclicProcessTavrinUpdate());
}

TEST(UpdateStatus, ChangesFollowTheTable)
{
    // A way from "Invalid" to every status.
    const std::vector<UpdateStatus> paths[UPDATE_STATUS_NUM] = {
        {},
        {UPDATE_STATUS_NONE},
        {UPDATE_STATUS_WAIT_READY},
        {UPDATE_STATUS_READY},
        {UPDATE_STATUS_READY, UPDATE_STATUS_UPDATING},
        {UPDATE_STATUS_END_SUCCESS},
        {UPDATE_STATUS_READY, UPDATE_STATUS_UPDATING, UPDATE_STATUS_END_FAIL},
        {UPDATE_STATUS_READY, UPDATE_STATUS_UPDATING, UPDATE_STATUS_END_DEAD},
        {UPDATE_STATUS_READY, UPDATE_STATUS_END_ABORT},
    };
    // Tries every pair of statuses. The index into paths is the status value itself, so a new
    // status needs its path at the same position, which the ASSERT on getStatus() confirms.
    for (UpdateStatus from = 0; from < UPDATE_STATUS_NUM; ++from) {
        // Runs one past the last status, so a value outside the enumeration is also shown to be
        // refused.
        for (UpdateStatus to = 0; to <= UPDATE_STATUS_NUM; ++to) {
            // A fresh accessor for each pair, since an allowed change would otherwise leave the
            // next pair at the wrong start.
            Accessor accessor(UPDATE_TARGET_MAIN);
            for (UpdateStatus step : paths[from]) {
                ASSERT_EQ(0u, accessor.setStatus(step)) << Accessor::kStatusNames[step];
            }
            ASSERT_EQ(from, accessor.getStatus());
            // Each table entry is a bit mask of permitted next statuses. From Ready (3) to
            // Updating (4), for example, the mask of entry 3 is shifted right by 4 and its lowest
            // bit decides. The range check comes first, so an out-of-range value is never used as
            // a shift.
            const bool allowed = to < UPDATE_STATUS_NUM && (Accessor::kStatusChanges[from] >> to & 1u) != 0;
            EXPECT_EQ(allowed, Accessor::canChangeStatus(from, to)) << from << " to " << to;
            EXPECT_EQ(allowed ? 0u : kFail, accessor.setStatus(to)) << from << " to " << to;
            // A refused change must leave the old status in place.
            EXPECT_EQ(allowed ? to : from, accessor.getStatus());
        }
    }
    // The loop takes its expectations from the table itself and would follow a wrong edit there.
    // These four name the pairs outright and so guard the table's content.
    EXPECT_FALSE(Accessor::canChangeStatus(UPDATE_STATUS_READY, UPDATE_STATUS_READY));
    EXPECT_TRUE(Accessor::canChangeStatus(UPDATE_STATUS_END_FAIL, UPDATE_STATUS_WAIT_READY));
    EXPECT_FALSE(Accessor::canChangeStatus(UPDATE_STATUS_NONE, UPDATE_STATUS_READY));
    EXPECT_FALSE(Accessor::canChangeStatus(UPDATE_STATUS_INVALID, UPDATE_STATUS_UPDATING));
}

// The run mode is left untouched here. Setters still store their values and answer 0, while
// requests that are to be sent at once fail, so a 0 from a setter does not prove that a notice
// went out.
TEST_F(UpdateTest, OutsideUpdateModeFieldsChangeButNothingIsSent)
{
    Accessor& main = *Accessor::get(UPDATE_TARGET_MAIN);
    EXPECT_EQ(0u, onDriver([&] { return main.setProgress(1, 10); }));
    EXPECT_EQ(0u, onDriver([&] { return main.setStatus(UPDATE_STATUS_READY); }));
    EXPECT_EQ(0u, onDriver([&] { return main.setAbortEnable(true); }));
    EXPECT_EQ(0u, onDriver([&] { return main.setError(JVariant(5)); }));
    EXPECT_EQ(kFail, onDriver([&] { return main.requestStart(false); }));
    EXPECT_EQ(kFail, onDriver([&] { return main.requestAbort(false); }));
    unsigned int numerator = 0;
    unsigned int denominator = 0;
    EXPECT_EQ(0u, main.getProgress(numerator, denominator));
    EXPECT_EQ(1u, numerator);
    EXPECT_EQ(10u, denominator);
    EXPECT_EQ(UPDATE_STATUS_READY, main.getStatus());
    EXPECT_TRUE(main.isAbortEnable());
    EXPECT_EQ(5, main.getLastError().toInt32());
    EXPECT_FALSE(Accessor::isUpdateMode());  // not a thread of the thread system

    // A deferred request always waits for the periodic call.
    EXPECT_EQ(Accessor::RESULT_QUEUED, main.requestStart(true));
    // Absence can't be waited for, so a stray message gets time to arrive before the queue is
    // taken as empty.
    tavrintest::settle();
    EXPECT_TRUE(slot.messages().empty());
    // The periodic call sends the queued request although the run mode is still not the update
    // mode. Only the immediate form was refused for that.
    EXPECT_EQ(0u, cyclicProcessTavrinUpdate());
    const std::vector<TMS::AbstractMessage> requests = received(slot, 1);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(Accessor::kRequestMessageId, requests[0].messageId());
    EXPECT_EQ(TMS::MESSAGE_TYPE_USER, requests[0].messageType());
    EXPECT_EQ("Request", messageText(requests[0], "CommandName"));
    EXPECT_EQ("MAIN", messageText(requests[0], "Target"));
    EXPECT_EQ("Start", messageText(requests[0], "Type"));
    // None of the four setter calls above reached "GUIBridge".
    EXPECT_TRUE(gui.messages().empty());
    // A JVariant without a value is no reason for an error and is refused in either mode.
    EXPECT_EQ(kFail, main.setError(JVariant()));
}

TEST_F(UpdateTest, NoticesAndRequestsInUpdateMode)
{
    setRunMode(RUNMODE_UPDATE);
    Accessor& panel = *Accessor::get("PNFDC");
    EXPECT_EQ(0u, onDriver([&] { return panel.setProgress(3, 10); }));
    EXPECT_EQ(0u, onDriver([&] { return panel.setProgress(3, 10); }));  // unchanged: nothing sent
    EXPECT_EQ(0u, onDriver([&] { return panel.setStatus(UPDATE_STATUS_READY); }));
    // Repeating a status is a failure, unlike repeating a progress or an abort flag, which answers
    // 0 and sends nothing.
    EXPECT_EQ(kFail, onDriver([&] { return panel.setStatus(UPDATE_STATUS_READY); }));
    EXPECT_EQ(0u, onDriver([&] { return panel.setAbortEnable(true); }));
    EXPECT_EQ(0u, onDriver([&] { return panel.setAbortEnable(true); }));
    EXPECT_EQ(0u, onDriver([&] { return panel.setAbortEnable(false); }));
    const unsigned char block[] = {1, 2, 3};
    // One reason of each kind: signed, unsigned, float, bytes and text. The byte block needs its
    // length, 3, passed along.
    const JVariant reasons[] = {JVariant(-5), JVariant(7u), JVariant(1.5f), JVariant(block, 3u),
                                JVariant("disk full", 64)};
    for (const JVariant& reason : reasons) {
        EXPECT_EQ(0u, onDriver([&] { return panel.setError(reason); }));
    }
    EXPECT_EQ(kFail, onDriver([&] { return panel.setError(JVariant()); }));

    // Nine notices: one progress, one status, two abort flags (on, then off) and five errors. The
    // repeated and refused calls add none.
    const std::vector<TMS::AbstractMessage> notices = received(gui, 9);
    ASSERT_EQ(9u, notices.size());
    for (const TMS::AbstractMessage& notice : notices) {
        EXPECT_EQ(Accessor::kGuiMessageId, notice.messageId());
        EXPECT_EQ("PNFDC", messageText(notice, "Target"));
        // The sender is the thread on which the setter ran, not the accessor or its target.
        EXPECT_STREQ("UpdateDriver", notice.fromWhere());
    }
    EXPECT_EQ("Progress", messageText(notices[0], "CommandName"));
    EXPECT_EQ(3u, notices[0].data("Numerator").toUInt32());
    EXPECT_EQ(10u, notices[0].data("Denominator").toUInt32());
    EXPECT_EQ("Status", messageText(notices[1], "CommandName"));
    // Accessors start as "Invalid", so that is the previous status in the first status notice.
    EXPECT_EQ("Invalid", messageText(notices[1], "Prev"));
    EXPECT_EQ("Ready", messageText(notices[1], "Current"));
    EXPECT_EQ("Enable", messageText(notices[2], "CommandName"));
    EXPECT_EQ("Abort", messageText(notices[2], "Type"));
    EXPECT_EQ("Enable", messageText(notices[2], "Value"));
    EXPECT_EQ("Disable", messageText(notices[3], "Value"));
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ("Error", messageText(notices[4 + i], "CommandName"));
        // The errors follow the four earlier notices, so reason i sits at 4 + i. The comparison is
        // on the whole JVariant, so the value has to survive the trip through the message.
        EXPECT_TRUE(notices[4 + i].data("Reason") == reasons[i]) << i;
    }

    // In update mode requests reach "SlotControl" directly, with no periodic call in between.
    EXPECT_EQ(0u, onDriver([&] { return panel.requestStart(false); }));
    EXPECT_EQ(0u, onDriver([&] { return panel.requestAbort(false); }));
    const std::vector<TMS::AbstractMessage> requests = received(slot, 2);
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ("Start", messageText(requests[0], "Type"));
    EXPECT_EQ("Abort", messageText(requests[1], "Type"));
    EXPECT_EQ("PNFDC", messageText(requests[1], "Target"));
}

TEST_F(UpdateTest, UpdateInformationIsRegisteredOnce)
{
    Accessor& main = *Accessor::get(UPDATE_TARGET_MAIN);
    const std::map<std::string, JVariant> info = {{"Denominator", JVariant(100u)},
                                                  {"FirmwareFilename", JVariant("zq.bin", 64)}};
    EXPECT_EQ(kFail, main.registerUpdateInfo(true, info));  // not on a thread of the thread system

    EXPECT_EQ(0u, onDriver([&] { return main.registerUpdateInfo(true, info); }));
    // The key holds 2 when an update is registered, 1 when a target is registered without one and
    // 0 before any registration.
    ASSERT_TRUE(waitUntil([&] { return sysParam(driver, "UpdateState/MAIN") == 2; }));
    EXPECT_TRUE(waitUntil([&] { return sysParam(gui, "UpdateState/MAIN") == 2; }));  // published to all
    // The accessor's denominator is taken from the "Denominator" entry of the map.
    EXPECT_EQ(100u, main.getDenominator());
    EXPECT_STREQ("zq.bin", main.getUpdateInfo("FirmwareFilename").toString());
    // An absent entry gives an invalid JVariant, not an error.
    EXPECT_FALSE(main.getUpdateInfo("Absent").isValid());
    EXPECT_EQ(2u, main.getUpdateInfoMap().size());
    // A second registration is refused even when its arguments differ from the first.
    EXPECT_EQ(kFail, onDriver([&] { return main.registerUpdateInfo(false, {}); }));

    Accessor& pic = *Accessor::get(UPDATE_TARGET_PIC);
    EXPECT_EQ(0u, onDriver([&] { return pic.registerUpdateInfo(false, info); }));
    ASSERT_TRUE(waitUntil([&] { return sysParam(driver, "UpdateState/PIC") == 1; }));
    EXPECT_TRUE(pic.getUpdateInfoMap().empty());  // kept only for an update

    // Without "Denominator": refused, though the map is kept, and the key stays 0.
    Accessor& card = *Accessor::get(UPDATE_TARGET_CARD);
    EXPECT_EQ(kFail, onDriver([&] {
                  return card.registerUpdateInfo(true, {{"FirmwareFilename", JVariant("card.bin", 64)}});
              }));
    EXPECT_STREQ("card.bin", card.getUpdateInfo("FirmwareFilename").toString());
    tavrintest::settle();
    // The read follows a pause because a late write to the key would otherwise go unnoticed.
    EXPECT_EQ(0u, sysParam(driver, "UpdateState/CARD"));
    // An unknown name gives the fallback accessor, so the call itself is possible, but that
    // accessor refuses to register.
    EXPECT_EQ(kFail, onDriver([&] { return Accessor::get("nothing")->registerUpdateInfo(false, {}); }));
    EXPECT_TRUE(gui.messages().empty());
}

// A target registers once whatever the timing: twice in one turn of a
// thread, on a second thread before the first one's write reached it, and
// on two threads at once, the first registration is kept.
TEST_F(UpdateTest, ATargetRegistersOnceWhateverTheTiming)
{
    // The two maps differ in both entries, so the denominator alone, 40 or 7, tells which
    // registration was kept.
    const std::map<std::string, JVariant> infos[2] = {
        {{"Denominator", JVariant(40u)}, {"FirmwareFilename", JVariant("card-a.bin", 64)}},
        {{"Denominator", JVariant(7u)}, {"FirmwareFilename", JVariant("other-model.bin", 64)}},
    };
    struct Case {
        UpdateTarget target;
        Worker* firstThread;  // null: the driver's own turn
    } cases[] = {{UPDATE_TARGET_CARD, nullptr}, {UPDATE_TARGET_PIC, &slot}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Accessor& accessor = *Accessor::get(c.target);
        uint32_t answers[2] = {0xDEADu, 0xDEADu};
        // Both registrations happen inside one turn of the driver, so the driver can't take in the
        // first write to the key before it makes the second call. A check of the key alone would
        // let both through.
        driver.run([&] {
            if (c.firstThread == nullptr) {
                answers[0] = accessor.registerUpdateInfo(true, infos[0]);
            } else {
                // The driver waits inside its own turn while the other worker registers, which
                // puts the first write on a different thread but still ahead of the driver's call.
                c.firstThread->run([&] { answers[0] = accessor.registerUpdateInfo(true, infos[0]); });
            }
            answers[1] = accessor.registerUpdateInfo(true, infos[1]);
        });
        EXPECT_EQ(0u, answers[0]);
        EXPECT_EQ(kFail, answers[1]);
        EXPECT_EQ(40u, accessor.getDenominator());
        EXPECT_STREQ("card-a.bin", accessor.getUpdateInfo("FirmwareFilename").toString());
    }

    // Both at once: one of them registers, and its information stays.
    Accessor& pnfdc = *Accessor::get(UPDATE_TARGET_PNFDC);
    // A starting gate: both workers block on the shared future until set_value(), which makes
    // their calls overlap as closely as possible.
    std::promise<void> go;
    std::shared_future<void> started = go.get_future().share();
    uint32_t answers[2] = {0xDEADu, 0xDEADu};
    Worker* threads[2] = {&driver, &slot};
    std::vector<std::thread> callers;
    for (unsigned int i = 0; i < 2; ++i) {
        // Each worker needs a helper thread because run() blocks its caller. The index is copied
        // since the loop changes it; the rest is captured by reference and outlives the joins
        // below.
        callers.emplace_back([&, i] {
            threads[i]->run([&, i] {
                started.wait();
                answers[i] = pnfdc.registerUpdateInfo(true, infos[i]);
            });
        });
    }
    go.set_value();
    for (std::thread& caller : callers) {
        // The answers may be read only after both joins, when no thread writes them any more.
        caller.join();
    }
    // Picks the answer that should be the failure. For {0, kFail} that is the second; if both were
    // 0 it is 0 and the check fails. If both had failed this would pass, and the check on the
    // winner below catches it.
    ASSERT_EQ(kFail, answers[0] == 0 ? answers[1] : answers[0]);
    const unsigned int winner = answers[0] == 0 ? 0 : 1;
    EXPECT_EQ(0u, answers[winner]);
    EXPECT_EQ(infos[winner].at("Denominator").toUInt32(), pnfdc.getDenominator());
    EXPECT_STREQ(infos[winner].at("FirmwareFilename").toString(), pnfdc.getUpdateInfo("FirmwareFilename").toString());
    EXPECT_TRUE(waitUntil([&] { return sysParam(driver, "UpdateState/PNFDC") == 2; }));
}

// An aborted card resets the run mode to 0 only if it never reached Updating and the other targets
// are idle. Ready then abort with the others at None gives 0; the same steps with Updating between
// them, or with the others at Ready, keep the update mode.
TEST_F(UpdateTest, AbortedCardUpdateEndsUpdateModeOnlyBeforeItBegan)
{
    struct Case {
        std::vector<UpdateStatus> card;
        UpdateStatus others;
        uint32_t runMode;
    } cases[] = {
        {{UPDATE_STATUS_READY, UPDATE_STATUS_END_ABORT}, UPDATE_STATUS_NONE, 0},
        {{UPDATE_STATUS_WAIT_READY, UPDATE_STATUS_END_ABORT}, UPDATE_STATUS_NONE, 0},
        {{UPDATE_STATUS_READY, UPDATE_STATUS_UPDATING, UPDATE_STATUS_END_ABORT}, UPDATE_STATUS_NONE, RUNMODE_UPDATE},
        {{UPDATE_STATUS_READY, UPDATE_STATUS_END_ABORT}, UPDATE_STATUS_READY, RUNMODE_UPDATE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card.size());
        // Needed in each round to set the statuses back: the last case moves the others to Ready,
        // which can't be reached from the None that the round before left.
        ASSERT_EQ(0u, initializeTavrinUpdate());
        // Set again each time because the first two cases end with the run mode at 0.
        setRunMode(RUNMODE_UPDATE);
        // The other targets come first, since their statuses must be in place when the card's
        // abort is judged.
        for (UpdateTarget other : {UPDATE_TARGET_MAIN, UPDATE_TARGET_PNFDC, UPDATE_TARGET_PIC}) {
            ASSERT_EQ(0u, onDriver([&] { return Accessor::get(other)->setStatus(c.others); }));
        }
        for (UpdateStatus step : c.card) {
            ASSERT_EQ(0u, onDriver([&] { return Accessor::get(UPDATE_TARGET_CARD)->setStatus(step); }));
        }
        EXPECT_TRUE(waitUntil([&] { return sysParam(driver, "RunMode") == c.runMode; }));
        // Where the mode is expected to stay, the wait above succeeds at once. The pause and
        // second read catch a reset that comes late.
        tavrintest::settle();
        EXPECT_EQ(c.runMode, sysParam(driver, "RunMode"));
    }
}

TEST_F(UpdateTest, FullRingQueuesAndPeriodicCallRetries)
{
    ShortWaits shortWaits;
    setRunMode(RUNMODE_UPDATE);
    Accessor& pic = *Accessor::get(UPDATE_TARGET_PIC);
    // The held worker takes one message and stops there, so the next message stays in the ring.
    gui.hold(true);
    EXPECT_EQ(0u, onDriver([&] { return pic.setProgress(1, 9); }));
    ASSERT_TRUE(waitUntil([&] { return gui.held.load() == 1; }));  // taken out of the ring, held
    EXPECT_EQ(0u, onDriver([&] { return pic.setProgress(2, 9); }));  // fills the ring of one
    // The send gives up after the shortened retries and the notice is queued. The field has
    // changed by then, as getNumerator() shows.
    EXPECT_EQ(Accessor::RESULT_QUEUED, onDriver([&] { return pic.setProgress(3, 9); }));
    // The queue now holds progress 3, then the status.
    EXPECT_EQ(Accessor::RESULT_QUEUED, onDriver([&] { return pic.setStatus(UPDATE_STATUS_NONE); }));
    EXPECT_EQ(3u, pic.getNumerator());

    // Still full: the oldest goes to the back of the queue.
    EXPECT_EQ(0u, cyclicProcessTavrinUpdate());
    gui.hold(false);
    // Waits until the first two messages are through, so the ring has room before the queue is
    // worked on again.
    ASSERT_EQ(2u, received(gui, 2).size());
    // Each periodic call handles one queued message, so the two that wait need two calls.
    EXPECT_EQ(0u, cyclicProcessTavrinUpdate());
    EXPECT_EQ(0u, cyclicProcessTavrinUpdate());
    EXPECT_EQ(0u, cyclicProcessTavrinUpdate());  // nothing left
    // This list starts with the two messages already seen above, followed by the two from the
    // queue.
    const std::vector<TMS::AbstractMessage> notices = received(gui, 4);
    tavrintest::settle();
    // Checked after a pause, so that a notice sent twice would show up as a fifth message.
    ASSERT_EQ(4u, gui.messages().size());
    EXPECT_EQ(1u, notices[0].data("Numerator").toUInt32());
    EXPECT_EQ(2u, notices[1].data("Numerator").toUInt32());
    // The failed retry moved progress 3 behind the status, so the status arrives first. Receivers
    // can't rely on queued notices keeping the order of the calls.
    EXPECT_EQ("Status", messageText(notices[2], "CommandName"));
    EXPECT_EQ(3u, notices[3].data("Numerator").toUInt32());
}

// Builds its own system with a driver and no receivers, which is why the fixture is not used.
TEST(UpdateAccessor, MissingReceivers)
{
    Worker driver;
    ASSERT_EQ(0, driver.init("LonelyDriver"));
    TestSystem system;
    system.children = {&driver};
    ASSERT_TRUE(system.startAll("LonelySystem"));
    ASSERT_EQ(0u, initializeTavrinUpdate());
    Accessor& main = *Accessor::get(UPDATE_TARGET_MAIN);

    // A deferred request for a thread that does not exist is dropped.
    EXPECT_EQ(Accessor::RESULT_QUEUED, main.requestAbort(true));
    EXPECT_EQ(0u, cyclicProcessTavrinUpdate());
    // A "SlotControl" that starts only now must receive nothing, which shows that the request was
    // dropped and not kept for later.
    Worker late;
    ASSERT_EQ(0, late.init("SlotControl"));
    ASSERT_EQ(0, late.start(TMS::AbstractMessage::getNullDataMap()));
    EXPECT_EQ(0u, cyclicProcessTavrinUpdate());
    tavrintest::settle();
    EXPECT_TRUE(late.messages().empty());
    late.release();

    uint32_t results[2] = {};
    driver.run([&] {
        ASSERT_EQ(0, driver.setSysParam("RunMode", 0, JVariant(RUNMODE_UPDATE)));
        ASSERT_EQ(0, driver.flushSysParam());
    });
    ASSERT_TRUE(waitUntil([&] { return sysParam(driver, "RunMode") == RUNMODE_UPDATE; }));
    driver.run([&] {
        results[0] = main.setProgress(5, 6);
        results[1] = main.requestStart(false);
    });
    // A receiver that does not exist is a failure at once, unlike a full ring, which queues the
    // message.
    EXPECT_EQ(kFail, results[0]);
    EXPECT_EQ(kFail, results[1]);
    EXPECT_EQ(5u, main.getNumerator());  // the field changed all the same
    // No fixture cleans up here, so the test has to finalize the accessors itself.
    EXPECT_EQ(0u, finalizeTavrinUpdate());
}

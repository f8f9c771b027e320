// The system thread: staged start and release of real child threads, and
// system information spreading between them.
#include "TmsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

namespace test_system_thread {

using namespace TMS;
using tmstest::Gate;
using tmstest::Journal;
using tmstest::RecordingThread;
using tmstest::U;
using tmstest::waitUntil;

using tmstest::kNoData;

namespace {


// Owns the child threads of one test. The tests declare it before their system thread, so the
// system is destroyed first and releases children that still exist.
struct Family {
    explicit Family(Journal* journal) : journal(journal) {}

    // Initialises the child before returning it, so a hook set on the result may come too late for
    // what the child's task does first. Tests that need such a hook call make(), set it and then
    // initialise the child themselves.
    RecordingThread& add(const char* name, unsigned char order)
    {
        RecordingThread& child = make();
        EXPECT_EQ(0, child.initialize(name, 0, order, 20000, 20000, 100, 100, kNoData));
        return child;
    }
    // Not yet initialised, so hooks can be set before its task runs.
    RecordingThread& make()
    {
        children.emplace_back(new RecordingThread(5, journal));
        return *children.back();
    }

    Journal* journal;
    // Held by pointer, so that references handed out by make() stay valid when the vector grows.
    std::vector<std::unique_ptr<RecordingThread>> children;
};

// Adds its children in its own onInitialize, as the application's system
// thread does, so the stage machine sees them all at once.
class ParentThread : public SystemThread {
public:
    ParentThread() : SystemThread(1) {}
    // Release has to happen here. Once the base destructor runs, calls no longer reach this
    // class's onInitialize and its members are gone. It also ends the threads when a failed ASSERT
    // leaves the test early; after a normal release the second call just returns.
    ~ParentThread() override { release(); }
    // Reads rows, rowCount and toAdd, so a test must fill them before it calls initialize(). The
    // base version runs last, when the rows and children are in place.
    int onInitialize(const DataMap& dataMap) override
    {
        if (rows != nullptr) {
            EXPECT_EQ(0, addSystemInfo(rows, rowCount));
        }
        for (AbstractThread* child : toAdd) {
            // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not
            // compile in a function that returns int.
            EXPECT_EQ(0, addThread(*child));
        }
        return SystemThread::onInitialize(dataMap);
    }
    std::vector<AbstractThread*> toAdd;
    // Null means the test uses no system information. The array is not owned here.
    const SystemInfoNodeStruct* rows = nullptr;
    unsigned int rowCount = 0;
};

// Keeps the lines that start with the prefix, in their original order, so the order of "run " or
// "final " lines can be checked whatever other lines lie between them. A line shorter than the
// prefix compares unequal and is left out.
std::vector<std::string> only(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& l : lines) {
        if (l.compare(0, prefix.size(), prefix) == 0) {
            out.push_back(l);
        }
    }
    return out;
}

// Looks for the text anywhere in a line, so callers need not know what the logger puts around it.
// Lines that cannot be read are skipped.
bool logged(AbstractThread& thread, const std::string& text)
{
    char line[256];
    for (unsigned int i = 0; i < thread.logger().size(); ++i) {
        if (thread.logger().get(i, line, sizeof(line)) == 0 && std::string(line).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(SystemThread, FourChildrenStartStageByStageAndReleaseInReverse)
{
    Journal journal;
    Family family(&journal);
    ParentThread system;
    const char* names[] = {"DebugConsole", "DeviceControl", "GUIBridge", "Sync"};
    std::vector<RecordingThread*> all;
    for (unsigned char order = 1; order <= 4; ++order) {
        // The list must be complete before the first child is initialised: the hooks below hold it
        // by reference and walk it on the children's tasks.
        all.push_back(&family.make());
    }
    // Each child may run only once every lower stage runs, and may end only
    // once every higher stage has been released.
    std::atomic<int> violations{0};
    for (RecordingThread* child : all) {
        // The hook runs on each child's own task, several of them possibly at once, so it counts
        // in an atomic and leaves the check to the test's task.
        child->onStatus = [&all, &violations](RecordingThread& self, ThreadStatus status) {
            for (RecordingThread* other : all) {
                // When GUIBridge (order 3) reaches RUN, DebugConsole (1) and DeviceControl (2)
                // must already be in RUN. The strict comparison leaves out the child itself.
                if (status == RUN && other->getStartOrder() < self.getStartOrder() && other->getStatus() != RUN) {
                    ++violations;
                }
                // The mirror case: when GUIBridge reaches CLOSING, Sync (4) must already be back
                // at UNINITIALIZED, not merely closing.
                if (status == CLOSING && other->getStartOrder() > self.getStartOrder() &&
                    other->getStatus() != UNINITIALIZED) {
                    ++violations;
                }
            }
        };
    }
    for (unsigned char order = 1; order <= 4; ++order) {
        // Only now do the tasks come to life, with hooks and list in place. Orders run from 1 and
        // indices from 0, hence the minus one.
        ASSERT_EQ(0, all[order - 1]->initialize(names[order - 1], 0, order, 20000, 20000, 100, 100, kNoData));
    }
    // Added in scrambled order: the start order alone decides.
    for (int i : {2, 0, 3, 1}) {
        // Adds GUIBridge, DebugConsole, Sync and DeviceControl, that is orders 3, 1, 4, 2.
        system.toAdd.push_back(all[i]);
    }
    ASSERT_EQ(0, system.initialize("System", 0, 0, 20000, 20000, 100, 100, kNoData));
    // No call to system.start() is needed: initialising the system thread is enough to bring its
    // children up.
    ASSERT_TRUE(waitUntil([&] { return system.getPhase() == SystemThread::PHASE_STARTED; }));
    for (RecordingThread* child : all) {
        EXPECT_EQ(RUN, child->getStatus());
        EXPECT_EQ(&system, child->getParent());
    }
    EXPECT_EQ(STOP, system.getStatus());  // never started itself
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<std::string>{"run DebugConsole", "run DeviceControl", "run GUIBridge", "run Sync"}),
              only(journal.lines(), "run "));

    // Returns only when the children are finished and detached, so the checks below read the
    // journal and the states without waiting.
    EXPECT_EQ(0, system.release());
    EXPECT_EQ(unsigned(SystemThread::PHASE_RELEASED), system.getPhase());
    EXPECT_EQ((std::vector<std::string>{"final Sync", "final GUIBridge", "final DeviceControl",
                                        "final DebugConsole"}),
              only(journal.lines(), "final "));
    for (RecordingThread* child : all) {
        EXPECT_EQ(UNINITIALIZED, child->getStatus());
        EXPECT_EQ(nullptr, child->getParent());
    }
    EXPECT_EQ(0u, system.getChildCount());
    // Read after release, since the closing half of the hook counts until then.
    EXPECT_EQ(0, violations.load());
    EXPECT_EQ(UNINITIALIZED, system.getStatus());
    EXPECT_EQ(0, system.release());  // once released, a second call returns at once
}

TEST(SystemThread, SameStageGoesInAddOrderAndGapsAreSkipped)
{
    Journal journal;
    Family family(&journal);
    ParentThread system;
    RecordingThread& a = family.make();
    // Set before initialize(), which is why this child comes from make() and not from add().
    a.onStatus = [](RecordingThread&, ThreadStatus status) {
        if (status == RUN) {  // give B every chance to overtake A
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };
    ASSERT_EQ(0, a.initialize("StageA", 0, 1, 20000, 20000, 100, 100, kNoData));
    RecordingThread& b = family.add("StageB", 1);
    // No child has order 2, so the system must step from stage 1 to stage 3 without waiting for
    // anyone.
    RecordingThread& c = family.add("StageC", 3);
    system.toAdd = {&a, &b, &c};
    ASSERT_EQ(0, system.initialize("System2", 0, 0, 20000, 20000, 100, 100, kNoData));
    // Waits until onInitialize is over and the three children are in. Child a already belongs to
    // the system then, so adding it again is refused.
    ASSERT_TRUE(waitUntil([&] { return system.getStatus() == STOP; }));
    EXPECT_EQ(0x80000003u, U(system.addThread(a)));
    // Here the system thread is started as well; the stages come up in the same way as under a
    // held one.
    ASSERT_EQ(0, system.start(kNoData));
    ASSERT_TRUE(waitUntil([&] { return system.getPhase() == SystemThread::PHASE_STARTED; }));
    EXPECT_EQ((std::vector<std::string>{"run StageA", "run StageB", "run StageC"}), only(journal.lines(), "run "));
    EXPECT_EQ(0, system.release());
    EXPECT_EQ((std::vector<std::string>{"final StageC", "final StageB", "final StageA"}),
              only(journal.lines(), "final "));
}

TEST(SystemThread, AddThreadRefusesUnregisteredAndNullThreads)
{
    SystemThread system(1);
    RecordingThread notInitialised;
    EXPECT_EQ(0x80000000u, U(system.addThread(notInitialised)));
    // An unknown name yields a null thread object and not a null pointer, so the result can be
    // dereferenced and addThread() has to recognise it.
    EXPECT_EQ(0x80000000u, U(system.addThread(*getThreadByName("Nobody"))));
}

TEST(SystemThread, ReleaseWithoutChildrenAndWithoutLoop)
{
    {
        SystemThread system(1);
        ASSERT_EQ(0, system.initialize("Lonely", 0, 0, 20000, 20000, 100, 100, kNoData));
        EXPECT_EQ(0, system.release());
        EXPECT_EQ(unsigned(SystemThread::PHASE_RELEASED), system.getPhase());
        // 0xFFFF is the task id of a thread without a task.
        EXPECT_EQ(0xFFFFu, system.getTaskId());
    }
    {
        // Never initialised but with a child: the stages are released on the
        // calling task instead of waiting for a loop that never runs.
        Journal journal;
        Family family(&journal);
        SystemThread system(1);
        RecordingThread& child = family.add("Orphan", 1);
        // Only the child must be initialised to be added; the system thread itself may still be
        // without a task.
        ASSERT_EQ(0, system.addThread(child));
        EXPECT_EQ(0, system.release());
        EXPECT_EQ(UNINITIALIZED, child.getStatus());
        // Exactly one line: the child is finalised once, not again when the objects are destroyed
        // later in the scope's end or by a second pass.
        EXPECT_EQ(1u, journal.count("final Orphan"));
    }
}

TEST(SystemThread, DestroyNotificationOfStrangerClearsItsParent)
{
    SystemThread system(1);
    RecordingThread stranger;
    // Sets the parent directly and bypasses addThread(), so the thread names a system that does
    // not list it.
    stranger.setParent(&system);
    // The call reports the unknown child as an error but still clears the pointer, so the thread
    // does not go on naming that system.
    EXPECT_EQ(0x80000003u, U(system.onDestroyChildThread(stranger)));
    EXPECT_EQ(nullptr, stranger.getParent());
}

TEST(SystemThread, ChildThatNeverRunsIsGivenUpAndOthersGoOn)
{
    // Declared first, so that it outlives the threads below.
    tmstest::ShortWaits waits(3, 5, 300);
    Journal journal;
    Family family(&journal);
    ParentThread system;
    Gate gate;
    RecordingThread& first = family.add("First", 1);
    RecordingThread& hung = family.make();
    // Holds the child's task inside its initialisation, so it stays in OPENING and cannot answer
    // the start request. Order 2 puts it between the others: Third can run only if the system goes
    // on without it.
    hung.holdInitialize = &gate;
    ASSERT_EQ(0, hung.initialize("Hung", 0, 2, 20000, 20000, 100, 100, kNoData));
    RecordingThread& third = family.add("Third", 3);
    system.toAdd = {&first, &hung, &third};
    ASSERT_EQ(0, system.initialize("System3", 0, 0, 20000, 20000, 100, 100, kNoData));

    // PHASE_STARTED means that the stages have been gone through, not that every child runs.
    ASSERT_TRUE(waitUntil([&] { return system.getPhase() == SystemThread::PHASE_STARTED; }));
    EXPECT_EQ(RUN, first.getStatus());
    EXPECT_EQ(RUN, third.getStatus());
    EXPECT_EQ(OPENING, hung.getStatus());
    EXPECT_TRUE(logged(system, "Cannot start thread[Hung]"));

    // Release goes past it as well.
    EXPECT_EQ(0, system.release());
    // There is no "final Hung" line, as its task is still held in initialisation.
    EXPECT_EQ((std::vector<std::string>{"final Third", "final First"}), only(journal.lines(), "final "));
    // The system has let go of it, so the test must release this child itself below.
    EXPECT_EQ(nullptr, hung.getParent());

    // The gate must open before hung.release(), or its task could not reach the end of its loop.
    gate.open();
    ASSERT_TRUE(waitUntil([&] { return hung.getStatus() == DESTROY; }));  // its queued requests arrive
    EXPECT_EQ(0, hung.release());
}

TEST(SystemThread, SystemInformationSpreadsFromChildToSiblings)
{
    // The last column is the start value and the one before it caps a number: MMSState starts at 0
    // and a written 9 becomes 4. RunMode has two elements, indices 0 and 1, both starting at 1.
    static const SystemInfoNodeStruct kRows[] = {
        {"MMSState", 1, 0, SYSINFO_TYPE_UINT32, "0", "4", "0"},
        {"RunMode", 2, 0, SYSINFO_TYPE_INT32, "-5", "5", "1"},
        {"EditorState", 1, 0, SYSINFO_TYPE_STRING, "0", "8", "idle"},
    };
    static const char* const kWhat = "What";
    Family family(nullptr);
    ParentThread system;
    system.rows = kRows;
    system.rowCount = 3;
    RecordingThread& writer = family.add("Writer", 1);
    RecordingThread& left = family.add("Left", 1);
    RecordingThread& right = family.add("Right", 2);
    system.toAdd = {&writer, &left, &right};
    ASSERT_EQ(0, system.initialize("System4", 0, 0, 20000, 20000, 100, 100, kNoData));
    ASSERT_EQ(0, system.start(kNoData));  // a held system thread defers the changes
    ASSERT_TRUE(waitUntil([&] { return system.getPhase() == SystemThread::PHASE_STARTED; }));
    // The start values have to arrive first. Otherwise the marks cleared below could be set again
    // by them and be taken for the writer's changes.
    ASSERT_TRUE(waitUntil([&] { return left.sysInfoChanges.load() > 0 && right.sysInfoChanges.load() > 0; }));
    JVariant value;
    ASSERT_EQ(0, left.getSysParam(value, "EditorState", 0));
    EXPECT_STREQ("idle", value.toString());
    left.clearSysParamDirty();
    right.clearSysParamDirty();
    // The first spread has already raised this counter, so the end of the test looks for growth
    // and not for a value above zero.
    const int leftBefore = left.sysInfoChanges.load();

    // The writer changes values on its own task and flushes them. It reads
    // what it wrote at once, as the merge takes it, while its view still
    // shows the old values until the event comes back.
    std::vector<std::string> written;
    // The vector above has no lock. The writer's task fills it and then sets this flag; the test
    // reads it only after seeing the flag.
    std::atomic<bool> wrote{false};
    writer.onMessage = [&](RecordingThread& self, const AbstractMessage& m) {
        if (std::string(m.data(kWhat).toString()) == "write") {
            // Notes "key=written/view", with -1 standing for a view that holds a string. MMSState
            // set to 9 but not yet returned by an event gives "MMSState=4/0".
            const auto note = [&](const char* key, unsigned int index) {
                JVariant v;
                JVariant view;
                (void)self.getSysParamWritten(v, key, index);
                (void)self.getSysParam(view, key, index);
                written.push_back(std::string(key) + "=" +
                                  (v.getType() == JVariant::TYPE_STRING ? v.toString() : std::to_string(v.toInt32())) +
                                  "/" + std::to_string(view.getType() == JVariant::TYPE_STRING ? -1 : view.toInt32()));
            };
            self.setSysParam("MMSState", 0, JVariant(9u));       // clamped to 4
            self.setSysParam("RunMode", 1, JVariant(-2));
            self.setSysParam("EditorState", 0, JVariant(7u));    // wrong type: refused
            note("MMSState", 0);
            note("EditorState", 0);
            // The view stays old even after the flush, because the event that updates it is served
            // on this same task, which is still inside this handler. So the second MMSState note
            // is again 4/0.
            self.flushSysParam();
            note("MMSState", 0);
            note("RunMode", 1);
            note("RunMode", 0);
            wrote.store(true);
        }
    };
    AbstractMessage write;
    write.initialize(MESSAGE_TYPE_USER, 1);
    write.addData(kWhat, "write");
    ASSERT_EQ(0, write.send(writer));
    ASSERT_TRUE(waitUntil([&] { return wrote.load(); }));
    EXPECT_EQ((std::vector<std::string>{"MMSState=4/0", "EditorState=idle/-1", "MMSState=4/0", "RunMode=-2/1",
                                        "RunMode=1/1"}),
              written);

    for (RecordingThread* sibling : {&left, &right}) {
        // Waits for MMSState only: RunMode went out in the same flush and is checked right after.
        ASSERT_TRUE(waitUntil([&] {
            JVariant v;
            return sibling->getSysParam(v, "MMSState", 0) == 0 && v.toUInt32() == 4u;
        })) << sibling->getThreadName();
        // The last argument true clears the mark as it is read, so the next call reports no
        // change. With false the mark stays.
        EXPECT_TRUE(sibling->isSysParamChanged("MMSState", 0, true));
        EXPECT_FALSE(sibling->isSysParamChanged("MMSState", 0, false));
        EXPECT_TRUE(sibling->isSysParamChanged("RunMode", 1, false));
        // Marks are kept for each index: only RunMode 1 was written, so RunMode 0 stays unmarked.
        EXPECT_FALSE(sibling->isSysParamChanged("RunMode", 0, false));
        JVariant v;
        ASSERT_EQ(0, sibling->getSysParam(v, "RunMode", 1));
        EXPECT_EQ(-2, v.toInt32());
        // The refused number never left the writer, so the siblings still hold the string.
        ASSERT_EQ(0, sibling->getSysParam(v, "EditorState", 0));
        EXPECT_EQ(JVariant::TYPE_STRING, v.getType());
        EXPECT_STREQ("idle", v.toString());
    }
    EXPECT_TRUE(waitUntil([&] { return left.sysInfoChanges.load() > leftBefore; }));
    EXPECT_EQ(0, system.release());
}

}  // namespace test_system_thread

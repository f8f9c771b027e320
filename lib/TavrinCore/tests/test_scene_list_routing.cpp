// Scene operations of a bank reach the right thread: "DeviceControl" on
// its own or by command, the console through "Sync" while connected, and
// nothing while the editor is still connecting. Real threads under a
// system thread; the bank's own list is a recording stand-in.
#include "TavrinCore/TavrinSceneListOn.h"
#include "TavrinTestSupport.h"
#include "TavrinTestThreads.h"
#include "TavrinCore/TavrinProductInfo.h"

using TAVRIN::TavrinProductInfo;
using tavrintest::TestSystem;
using tavrintest::Worker;
using tavrintest::messageText;
using tavrintest::waitUntil;

namespace {

// The bank's list as the scene memory would give it: records what ran
// locally and on which thread.
class RecordingList {
public:
    virtual ~RecordingList() {}
    virtual unsigned int store(const char*, const char*, const char*, const char*, unsigned int, unsigned int,
                               MMSFUNC::ExternalOutput*, const MMSFUNC::ExternalInput*)
    {
        // An entry here means the call got through the routing and ran in the list itself; a
        // routed call shows up as a message on a worker instead.
        ran.push_back("store");
        return 0;
    }
    virtual unsigned int recall(const MMSFUNC::ListItemHandle&, unsigned int, MMSFUNC::ExternalOutput*,
                                const MMSFUNC::ExternalInput*)
    {
        ran.push_back("recall");
        // The hook runs while the recall is still under way, which lets a test make further calls
        // from inside it.
        if (inside) {
            inside();
        }
        return 0;
    }
    virtual unsigned int undoForRecall(bool queryOnly, unsigned int, unsigned int)
    {
        // Queries and real undos get different names, so a test can tell which of the two reached
        // the list.
        ran.push_back(queryOnly ? "query" : "undo");
        return 0;
    }
    virtual bool isOperatable() const { return true; }
    std::string numberString(const MMSFUNC::ListItemHandle&) const { return "A05"; }

    std::vector<std::string> ran;
    // Runs inside the list's own recall.
    std::function<void()> inside;
};

// The routing is laid over the recording list, so a bank call either ends in "ran" or leaves as a
// message.
typedef TAVRIN::TavrinSceneListOn<RecordingList> Bank;

// syncFinished gets no context, so its answers are kept in globals; both directions start out as
// finished.
bool g_ToConsole = true, g_FromConsole = true;
int g_Asked = 0;
bool syncFinished(bool fromConsole)
{
    // Counting the calls shows whether the second direction was asked at all.
    ++g_Asked;
    return fromConsole ? g_FromConsole : g_ToConsole;
}

class SceneRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both workers get their thread names before the system starts them, and the tests expect
        // messages to arrive by those names.
        ASSERT_EQ(0, control.init("DeviceControl"));
        ASSERT_EQ(0, sync.init("Sync"));
        system.children = {&control, &sync};
        ASSERT_TRUE(system.startAll("RoutingSystem"));
        // Index 5 and this file name come back in a recall message as "ListIndex" and "FileName".
        handle.set(5, "A05.zqs");
    }
    void TearDown() override
    {
        (void)TavrinProductInfo::getInstance().finalize();
        TavrinProductInfo::setResourcesFolder("");
    }
    void runAsEditor()
    {
        ASSERT_EQ(0u, tavrintest::loadProductSettings(folder / "Resources",
                                                      "[ProductInfo]\nApplicationType = EDITOR\n"));
        ASSERT_EQ(TavrinProductInfo::APP_EDITOR, TavrinProductInfo::getInstance().applicationType());
    }
    // Sets the state on the "Sync" thread and returns once it can be read back, so a bank call
    // that follows sees the new state. An ASSERT inside the first lambda leaves just the lambda;
    // the wait below then catches a value that did not arrive.
    void editorState(unsigned int state)
    {
        sync.run([&] {
            ASSERT_EQ(0, sync.setSysParam("EditorState", 0, JVariant(state)));
            ASSERT_EQ(0, sync.flushSysParam());
        });
        ASSERT_TRUE(waitUntil([&] {
            JVariant value;
            return sync.getSysParam(value, "EditorState", 0) == 0 && value.toUInt32() == state;
        }));
    }
    // Waits until the worker holds at least `count` messages and returns the whole list. The count
    // runs from the start of the test: after two messages, a caller expecting one more asks for 3
    // and reads index 2. On a time-out the shorter list is returned, so callers assert the size
    // before indexing.
    std::vector<TMS::AbstractMessage> received(Worker& worker, size_t count)
    {
        EXPECT_TRUE(waitUntil([&] { return worker.messages().size() >= count; })) << worker.getThreadName();
        return worker.drainedMessages();
    }

    tavrintest::TempDir folder;
    Worker control;
    Worker sync;
    TestSystem system;
    // Category 1 is what the messages must carry in "Category".
    Bank bank{1};
    MMSFUNC::ListItemHandle handle;
};

} // namespace

TEST_F(SceneRouting, ConsoleStoresOnDeviceControl)
{
    // Read as a signed number, a result with the top bit set is negative, so this accepts any
    // result without the failure bit.
    EXPECT_LE(0, static_cast<int>(bank.store("A07", "Song", "Intro", "Admin", 9, 3, nullptr, nullptr)));
    const auto messages = received(control, 1);
    ASSERT_EQ(1u, messages.size());
    const TMS::AbstractMessage& m = messages[0];
    EXPECT_EQ("Scene", messageText(m, "CommandName"));
    EXPECT_EQ("Store", messageText(m, "Operation"));
    EXPECT_EQ("Do", messageText(m, "Status"));
    EXPECT_EQ("A07", messageText(m, "Number"));
    EXPECT_EQ("Song", messageText(m, "Title"));
    EXPECT_EQ("Intro", messageText(m, "Comment"));
    EXPECT_EQ("Admin", messageText(m, "Owner"));
    EXPECT_EQ(9u, m.data("SubscribedID").toUInt32());
    EXPECT_EQ(3u, m.data("Factor").toUInt32());
    EXPECT_EQ(1u, m.data("Category").toUInt32());
    EXPECT_TRUE(bank.ran.empty());

    // The same call made on "DeviceControl" runs the list directly, which leaves exactly one
    // entry.
    control.run([&] { EXPECT_EQ(0u, bank.store("A07", "", "", "", 0, 0, nullptr, nullptr)); });
    EXPECT_EQ(std::vector<std::string>{"store"}, bank.ran);
}

TEST_F(SceneRouting, OfflineEditorRecallsThroughDeviceControl)
{
    runAsEditor();
    // State 0 stands for the offline editor in these tests, 6 for a connected one and 3 for one
    // still connecting.
    editorState(0);
    EXPECT_EQ(0u, bank.store("A01", "", "", "", 0, 0, nullptr, nullptr)); // on the calling thread
    EXPECT_EQ(0u, bank.recall(handle, 4, nullptr, nullptr));
    EXPECT_EQ(0u, bank.undoForRecall(false, 2, 11));
    const auto messages = received(control, 2);
    ASSERT_EQ(2u, messages.size());
    EXPECT_EQ("Recall", messageText(messages[0], "Operation"));
    EXPECT_EQ("Do", messageText(messages[0], "Status"));
    EXPECT_EQ(4u, messages[0].data("Factor").toUInt32());
    EXPECT_EQ(1u, messages[0].data("Category").toUInt32());
    EXPECT_EQ(5u, messages[0].data("ListIndex").toUInt32());
    EXPECT_EQ("A05.zqs", messageText(messages[0], "FileName"));
    EXPECT_EQ("RecallUndo", messageText(messages[1], "Operation"));
    EXPECT_EQ(2u, messages[1].data("Factor").toUInt32());
    EXPECT_EQ(11u, messages[1].data("SubscribeId").toUInt32());
    // The worker just collects the two messages, so neither the recall nor the undo has run in the
    // list yet.
    EXPECT_EQ(std::vector<std::string>{"store"}, bank.ran);

    // On "DeviceControl" the list runs; a recall from inside a recall is
    // refused, one asked meanwhile on another thread is sent to wait its turn.
    unsigned int nested = 0, meanwhile = 0x80000000u;
    bank.inside = [&] {
        nested = bank.recall(handle, 0, nullptr, nullptr);
        sync.run([&] { meanwhile = bank.recall(handle, 6, nullptr, nullptr); });
    };
    control.run([&] { EXPECT_EQ(0u, bank.recall(handle, 0, nullptr, nullptr)); });
    // The hook holds references to locals of this test while the bank belongs to the fixture, so
    // it is dropped before they go.
    bank.inside = nullptr;
    EXPECT_EQ(0x80000000u, nested);
    EXPECT_EQ(0u, meanwhile);
    const auto queued = received(control, 3);
    ASSERT_EQ(3u, queued.size());
    EXPECT_EQ("Recall", messageText(queued[2], "Operation"));
    EXPECT_EQ(6u, queued[2].data("Factor").toUInt32());
    // The mark must be gone once the outer recall returns; otherwise later recalls on this thread
    // would be refused as nested.
    EXPECT_FALSE(TAVRIN::TavrinSceneListRouting::isRecallInProgress());
    control.run([&] { EXPECT_EQ(0u, bank.undoForRecall(false, 0, 0)); });
    EXPECT_EQ(0u, bank.undoForRecall(true, 0, 0)); // a query is answered where asked
    EXPECT_EQ((std::vector<std::string>{"store", "recall", "undo", "query"}), bank.ran);
}

TEST_F(SceneRouting, ConnectedEditorAsksTheConsole)
{
    runAsEditor();
    editorState(6);
    bool online = false;
    EXPECT_EQ(0u, bank.isOnlineClient(online));
    EXPECT_TRUE(online);
    EXPECT_EQ(0u, bank.recall(handle, 4, nullptr, nullptr));
    EXPECT_EQ(0u, bank.undoForRecall(false, 2, 11));
    EXPECT_EQ(0u, bank.store("A02", "", "", "", 0, 0, nullptr, nullptr));
    // Three calls but two messages: the store ran on the calling thread, as the list's record
    // shows.
    const auto messages = received(sync, 2);
    ASSERT_EQ(2u, messages.size());
    EXPECT_EQ("Recall", messageText(messages[0], "Operation"));
    // The request to the console carries "Start", while the command to "DeviceControl" carries
    // "Do".
    EXPECT_EQ("Start", messageText(messages[0], "Status"));
    EXPECT_EQ("A05", messageText(messages[0], "NumberString"));
    EXPECT_EQ("RecallUndo", messageText(messages[1], "Operation"));
    EXPECT_EQ("Start", messageText(messages[1], "Status"));
    EXPECT_EQ(std::vector<std::string>{"store"}, bank.ran);
    // Nothing can be waited for when no message is expected, so late ones get time to arrive
    // before the check.
    tavrintest::settle();
    EXPECT_TRUE(control.messages().empty());

    // While connecting nothing is recalled; a store still is.
    editorState(3);
    EXPECT_EQ(0x80000000u, bank.isOnlineClient(online));
    // The flag was still true from the connected state, so the refused call must have cleared it.
    EXPECT_FALSE(online);
    EXPECT_EQ(0x80000000u, bank.recall(handle, 0, nullptr, nullptr));
    EXPECT_EQ(0x80000000u, bank.undoForRecall(false, 0, 0));
    EXPECT_EQ(0u, bank.store("A03", "", "", "", 0, 0, nullptr, nullptr));
    editorState(0);
}

TEST_F(SceneRouting, OperationsWaitForTheInitialSynchronisation)
{
    // With no source installed the list's own answer counts, and that is true here.
    EXPECT_TRUE(bank.isOperatable());
    TAVRIN::TavrinSceneListRouting::setSceneInitSyncSource(syncFinished);
    g_ToConsole = false;
    g_Asked = 0;
    EXPECT_FALSE(bank.isOperatable());
    // The direction to the console is asked first, and its "no" settles the answer after one call.
    EXPECT_EQ(1, g_Asked); // the second direction is not asked
    g_ToConsole = true;
    // Now the first direction is finished and the second one alone must hold the bank back.
    g_FromConsole = false;
    EXPECT_FALSE(bank.isOperatable());
    g_FromConsole = true;
    EXPECT_TRUE(bank.isOperatable());
    // The source is shared by the process; left in place, it would tie banks of later tests to
    // these globals.
    TAVRIN::TavrinSceneListRouting::setSceneInitSyncSource(nullptr);
}

// The DCA strip lists over real console fields: the rebuild from the
// assignments, binding to the model, callbacks per task, and the lock's
// life around initialize and finalize.
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "FaderBank/faderbank_DCAChList.h"
#include "FaderBankTestSupport.h"
#include "zqtest/Quiet.h"

namespace test_dca_list {

using FaderBank::DCAChList;
using FaderBank::KindOfFaderBank;
using TAVRIN::TavrinChInfo;

namespace {

class DataCallback : public DCAChList::IDataChangeCallback {
public:
    unsigned int notifyDataChange() override
    {
        ++calls;
        if (action) {
            action();
        }
        return 0;
    }
    int calls = 0;
    std::function<void()> action;
};

class DCAListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        console.reset();
        list.reset(new DCAChList());
    }
    fbtest::Console& console = fbtest::Console::get();
    std::unique_ptr<DCAChList> list;
};

TEST_F(DCAListTest, ListsFollowTheAssignments)
{
    ASSERT_EQ(8u, list->dcaNum());
    console.assign("InputChannel", 5, 0, 1);
    console.assign("InputChannel", 1, 0, 1);
    console.assign("InputChannel", 32 + 2, 0, 1); // extended input 2
    console.assign("StInChannel", 3, 1, 1);       // right side of a pair: not read
    console.assign("StInChannel", 2, 2, 1);
    console.assign("FxRtnChannel", 0, 0, 1);
    for (unsigned int dca = 0; dca < list->dcaNum(); ++dca) {
        ASSERT_EQ(0u, list->updateDCAStripChList(dca));
    }
    struct Case {
        unsigned int dca;
        std::vector<TavrinChInfo> channels;
    };
    const Case cases[] = {
        {0,
         {TavrinChInfo(3, 1, false), TavrinChInfo(3, 5, false), TavrinChInfo(4, 2, false), TavrinChInfo(6, 0, false)}},
        {1, {}},
        {2, {TavrinChInfo(5, 2, false)}},
        {7, {}},
        {8, {}}, // beyond the last DCA
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.channels, list->getDCAStripChList(c.dca)) << c.dca;
    }
    EXPECT_EQ(0x80000000u, list->updateDCAStripChList(8));
}

TEST_F(DCAListTest, BindingObservesTheAssignmentsAndRebuildsOncePerUpdate)
{
    DataCallback callback;
    ASSERT_EQ(0u, list->registerDataChangeCallBack(&callback));
    ASSERT_EQ(0u, list->setModelDataCollection(&console.models));
    EXPECT_EQ(1, callback.calls); // built at once
    EXPECT_EQ(0x80000000u, list->setModelDataCollection(&console.models));
    EXPECT_EQ(0x80000000u, list->setModelDataCollection(nullptr));

    console.assign("InputChannel", 7, 3, 1);
    console.assign("FxRtnChannel", 2, 3, 1);
    console.notify();
    EXPECT_EQ(1, callback.calls); // nothing until update
    EXPECT_TRUE(list->getDCAStripChList(3).empty());
    EXPECT_EQ(0u, list->update());
    EXPECT_EQ(2, callback.calls);
    EXPECT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(3, 7, false), TavrinChInfo(6, 2, false)}),
              list->getDCAStripChList(3));
    EXPECT_EQ(0u, list->update());
    EXPECT_EQ(2, callback.calls);

    // A custom-bank source is observed too.
    console.setSetup("FaderBank/CustomBankZQ8/ChStrip/Source", 9, {0, 0, 2});
    console.notify();
    list->update();
    EXPECT_EQ(3, callback.calls);
    ASSERT_EQ(0u, list->unregisterDataChangeCallBack(&callback));
    console.unobserve(*list);
}

TEST_F(DCAListTest, RegistrationRefusals)
{
    DataCallback data;
    fbtest::View view;
    EXPECT_EQ(0x80000000u, list->registerDataChangeCallBack(nullptr));
    EXPECT_EQ(0u, list->registerDataChangeCallBack(&data));
    EXPECT_EQ(0x80000000u, list->registerDataChangeCallBack(&data));
    EXPECT_EQ(0u, list->unregisterDataChangeCallBack(&data));
    EXPECT_EQ(0x80000000u, list->unregisterDataChangeCallBack(&data));

    EXPECT_EQ(0u, list->registerFaderBankChangedCallBack(&view));
    fbtest::TaskThread other;
    unsigned int fromOther = 0;
    other.run([&] { fromOther = list->registerFaderBankChangedCallBack(&view); });
    EXPECT_EQ(0x80000000u, fromOther);
    EXPECT_EQ(0x80000000u, list->registerFaderBankChangedCallBack(nullptr));
    EXPECT_EQ(0u, list->unregisterFaderBankChangedCallBack(&view));
    EXPECT_EQ(0x80000000u, list->unregisterFaderBankChangedCallBack(&view));
}

TEST_F(DCAListTest, ViewsAreToldOnTheTaskThatRegisteredThem)
{
    fbtest::View mine, theirs;
    fbtest::TaskThread other;
    ASSERT_EQ(0u, list->registerFaderBankChangedCallBack(&mine));
    other.run([&] { EXPECT_EQ(0u, list->registerFaderBankChangedCallBack(&theirs)); });

    ASSERT_EQ(0u, list->requestFaderBankChanged());
    console.setSetup("FaderBank/SelectedBank", 2);
    ASSERT_EQ(0u, list->update());
    EXPECT_EQ((std::vector<KindOfFaderBank>{FaderBank::Output}), mine.kinds);
    EXPECT_TRUE(theirs.kinds.empty());

    // Told at its own task's next update, with the bank read then.
    console.setSetup("FaderBank/SelectedBank", 9 - 5); // Custom
    other.run([&] { EXPECT_EQ(0u, list->update()); });
    EXPECT_EQ((std::vector<KindOfFaderBank>{FaderBank::Custom}), theirs.kinds);
    other.run([&] { list->update(); });
    EXPECT_EQ(1u, theirs.kinds.size());
    EXPECT_EQ(1u, mine.kinds.size());

    list->unregisterFaderBankChangedCallBack(&mine);
    other.run([&] { list->unregisterFaderBankChangedCallBack(&theirs); });
    EXPECT_EQ(FaderBank::Input1, DCAChList::exchangeBankSelect(6));
}

TEST_F(DCAListTest, ClosedListRefusesInsteadOfRunningUnlocked)
{
    DataCallback data;
    ASSERT_EQ(0u, list->finalize());
    EXPECT_EQ(0x80000000u, list->beginMutex());
    EXPECT_EQ(0x80000000u, list->registerDataChangeCallBack(&data));
    EXPECT_EQ(0x80000000u, list->updateDCAStripChList(0));
    list->requestUpdate();
    EXPECT_EQ(0x80000000u, list->update());
    // Opened again, the pending request is still there.
    ASSERT_EQ(0u, list->initialize());
    ASSERT_EQ(0u, list->registerDataChangeCallBack(&data));
    EXPECT_EQ(0u, list->update());
    EXPECT_EQ(1, data.calls);
    list->unregisterDataChangeCallBack(&data);
}

// The GUI hub finalizes the list before its model goes: the list lets the
// model go, and opened again takes the next model.
TEST_F(DCAListTest, FinalizeLetsTheModelGoAndOpenedAgainBindsAnew)
{
    ASSERT_EQ(0u, list->setModelDataCollection(&console.models));
    ASSERT_EQ(0u, list->finalize());
    ASSERT_EQ(0u, list->initialize());
    DataCallback data;
    ASSERT_EQ(0u, list->registerDataChangeCallBack(&data));
    console.assign("InputChannel", 4, 1, 1);
    console.notify();
    EXPECT_EQ(0u, list->update());
    EXPECT_EQ(0, data.calls); // no longer observing: nothing to rebuild

    ASSERT_EQ(0u, list->setModelDataCollection(&console.models));
    EXPECT_EQ(1, data.calls); // built at once
    EXPECT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(3, 4, false)}), list->getDCAStripChList(1));
    console.assign("InputChannel", 6, 1, 1);
    console.notify();
    EXPECT_EQ(0u, list->update());
    EXPECT_EQ(2, data.calls);
    ASSERT_EQ(0u, list->unregisterDataChangeCallBack(&data));

    // A finalized list that is gone is no observer of the model.
    ASSERT_EQ(0u, list->finalize());
    list.reset();
    console.assign("InputChannel", 6, 1, 0);
    console.notify();
}

// A list made before the tree's fields were known reads the tree that is
// there when a model is bound, as after the tree is taken down and built
// again.
TEST_F(DCAListTest, BindingReadsTheTreeOfTheModel)
{
    (void)MMSFUNC::FieldCollectionForZQ::finalize();
    list.reset(new DCAChList());
    (void)MMSFUNC::FieldCollectionForZQ::initialize();
    console.assign("InputChannel", 9, 2, 1);
    ASSERT_EQ(0u, list->setModelDataCollection(&console.models));
    EXPECT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(3, 9, false)}), list->getDCAStripChList(2));
    (void)list->finalize();
}

// The tree taken down and built again under a bound model (the hub keeps
// its collection; the cores under it are new): while it is down the list
// reads nothing, and once built again it reads the new tree and observes
// the model's nodes again, which went with the old cores.
TEST_F(DCAListTest, ATreeBuiltAgainIsReadAndObservedUnderTheBoundModel)
{
    DataCallback data;
    ASSERT_EQ(0u, list->registerDataChangeCallBack(&data));
    ASSERT_EQ(0u, list->setModelDataCollection(&console.models));
    ASSERT_EQ(1, data.calls);

    ASSERT_EQ(0u, list->treeReleased());
    console.assign("InputChannel", 3, 4, 1);
    (void)list->requestUpdate();
    EXPECT_EQ(0u, list->update());
    EXPECT_TRUE(list->getDCAStripChList(4).empty());  // nothing read of a tree that goes

    (void)MMSFUNC::FieldCollectionForZQ::finalize();
    console.replaceCores();
    (void)MMSFUNC::FieldCollectionForZQ::initialize();
    // The process's list, bound to the same model by other tests, is told too.
    (void)DCAChList::getInstance().treeBuilt();
    ASSERT_EQ(0u, list->treeBuilt());
    EXPECT_EQ(0u, list->update());
    EXPECT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(3, 3, false)}), list->getDCAStripChList(4));
    const int before = data.calls;
    console.assign("InputChannel", 8, 4, 1);
    console.notify();
    EXPECT_EQ(0u, list->update());
    EXPECT_EQ(before + 1, data.calls);
    EXPECT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(3, 3, false), TavrinChInfo(3, 8, false)}),
              list->getDCAStripChList(4));
    ASSERT_EQ(0u, list->unregisterDataChangeCallBack(&data));
    (void)list->finalize();
}

// The model's observer lists belong to the task that bound it: another
// task that sees the tree built again (the panel's) leaves them alone while
// the model's own task walks them, and the model's task observes the new
// tree at its next update.
TEST_F(DCAListTest, ATreeBuiltSeenByAnotherTaskIsObservedByTheModelsOwnTask)
{
    DataCallback data;
    ASSERT_EQ(0u, list->registerDataChangeCallBack(&data));
    ASSERT_EQ(0u, list->setModelDataCollection(&console.models));
    (void)MMSFUNC::FieldCollectionForZQ::finalize();
    console.replaceCores();
    (void)MMSFUNC::FieldCollectionForZQ::initialize();
    (void)DCAChList::getInstance().treeBuilt();

    std::atomic<bool> go{false};
    std::thread panel([&] {
        while (!go.load()) {
            std::this_thread::yield();
        }
        for (int i = 0; i < 50; ++i) {
            (void)list->treeBuilt();
        }
    });
    go.store(true);
    // The model's task meanwhile: changes walk its observer lists.
    for (unsigned int i = 0; i < 50; ++i) {
        console.assign("InputChannel", 1, 5, (i + 1) % 2);
        console.notify();
    }
    panel.join();

    EXPECT_EQ(0u, list->update());
    const int before = data.calls;
    console.assign("InputChannel", 9, 5, 1);
    console.notify();
    EXPECT_EQ(0u, list->update());
    EXPECT_EQ(before + 1, data.calls);
    EXPECT_EQ((std::vector<TavrinChInfo>{TavrinChInfo(3, 9, false)}), list->getDCAStripChList(5));
    ASSERT_EQ(0u, list->unregisterDataChangeCallBack(&data));
    (void)list->finalize();
}

TEST_F(DCAListTest, FinalizeWaitsForTheTaskThatHoldsTheLock)
{
    fbtest::TaskThread holder;
    holder.run([&] { ASSERT_EQ(0u, list->beginMutex()); });
    std::atomic<bool> finished{false};
    std::thread closer([&] {
        list->finalize();
        finished = true;
    });
    // Asleep with nothing left to run: held at the lock, or done.
    EXPECT_TRUE(zqtest::waitForQuiet());
    EXPECT_FALSE(finished.load());
    holder.run([&] { EXPECT_EQ(0u, list->endMutex()); });
    closer.join();
    EXPECT_TRUE(finished.load());
    EXPECT_EQ(0x80000000u, list->beginMutex());
}

TEST_F(DCAListTest, CallbacksRunWithTheLockReleased)
{
    DataCallback data;
    bool otherTaskGotIn = false;
    // Another task may take the list while a callback runs: the callback
    // holds no lock of the list.
    data.action = [&] {
        auto other = std::async(std::launch::async, [&] { return list->getDCAStripChList(0).size(); });
        if (other.wait_for(std::chrono::seconds(60)) == std::future_status::ready) {
            otherTaskGotIn = true;
        } else {
            ADD_FAILURE() << "another task could not take the list during a callback";
            std::thread([f = std::move(other)]() mutable { f.wait(); }).detach();
        }
    };
    ASSERT_EQ(0u, list->registerDataChangeCallBack(&data));
    list->requestUpdate();
    ASSERT_EQ(0u, list->update());
    EXPECT_TRUE(otherTaskGotIn);
    list->unregisterDataChangeCallBack(&data);
}

} // namespace

}  // namespace test_dca_list

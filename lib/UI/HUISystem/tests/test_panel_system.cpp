// The panel system: views by name through holders, the queued events with
// their bounded queue, view memory, components and finalising.
#include "UI/HUISystem/hui_HUISystem.h"

#include "PanelTestSupport.h"
#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace HUISYSTEM;
using paneltest::PanelSystem;

// Counts the views alive and records their callbacks.
class TraceView : public HUIView {
public:
    TraceView(ViewInfo& info, HUIObject* parent) : HUIView(info, parent) { ++alive(); }
    ~TraceView() override { --alive(); }
    unsigned int faderMoved(const HUIFader&, bool&) override { return RES_NONE; }
    unsigned int eventOpen(const HUIOptions& options) override
    {
        // The suffix shows that the options given to the open call reached the view.
        trace().push_back(viewInfo().getViewName().c_str() + std::string(":open") +
                          (options.count("page") != 0 ? "+page" : ""));
        return failOpen ? ERR_GENERAL : RES_NONE;
    }
    unsigned int eventOpened() override
    {
        // Visibility is noted at the moment of the call, and it depends on the system being shown
        // as well as the view.
        trace().push_back(std::string(viewInfo().getViewName().c_str()) + (isVisible() ? ":shown" : ":hidden"));
        return RES_NONE;
    }
    unsigned int eventRefresh() override
    {
        trace().push_back(std::string(viewInfo().getViewName().c_str()) + ":refresh");
        return RES_NONE;
    }
    unsigned int eventClosed() override
    {
        trace().push_back(std::string(viewInfo().getViewName().c_str()) + ":closed");
        return RES_NONE;
    }
    unsigned int eventNotification(const HUIOptions& informations) override
    {
        trace().push_back(std::string(viewInfo().getViewName().c_str()) + ":note" +
                          std::to_string(informations.size()));
        return RES_NONE;
    }
    // Shared by all views and kept outside them, so the count and the trace can still be read
    // after a view is deleted. They also carry over between tests, which is why SetUp resets them.
    static int& alive()
    {
        static int count = 0;
        return count;
    }
    static std::vector<std::string>& trace()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    bool failOpen = false;
};

// Refuses every open request, so that a test can see what happens before any view is made.
class ClosedHolder : public DefaultViewHolder<TraceView> {
public:
    ClosedHolder(const char* name, bool keep) : DefaultViewHolder<TraceView>(name, keep) {}
    bool canOpen(const HUIOptions&) const override { return false; }
};

// Starts each test with cleared records and an initialised system, and finalises it afterwards so
// that a view left alive fails the test. The result of that finalize is ignored because a test may
// already have finalised the system, and a second call gives ERR_GENERAL.
class SystemTest : public testing::Test {
protected:
    void SetUp() override
    {
        TraceView::alive() = 0;
        TraceView::trace().clear();
        // A fatal failure in SetUp keeps the test body from running on a system that did not come
        // up.
        ASSERT_EQ(RES_NONE, panel.initialized);
    }
    void TearDown() override
    {
        (void)panel.system.finalize();
        EXPECT_EQ(0, TraceView::alive());
    }
    PanelSystem panel;
};

TEST_F(SystemTest, OpenRefreshCloseByName)
{
    HUISystem& system = panel.system;
    EXPECT_EQ(3u, system.objectKind());
    EXPECT_EQ(&system, &system.getHUISystem());
    EXPECT_FALSE(system.isVisible());
    // The flag decides what closing does: with true the view object is kept and hidden, with false
    // it is deleted and made anew on the next open.
    ASSERT_EQ(RES_NONE, system.addViewHolder<DefaultViewHolder<TraceView>>("baseLayer", true));
    ASSERT_EQ(RES_NONE, system.addViewHolder<DefaultViewHolder<TraceView>>("other", false));
    // The system starts hidden; without this call the opened view would not count as visible and
    // the trace would end in ":hidden".
    ASSERT_EQ(RES_NONE, system.show());

    // With false as the last argument the event is carried out before the call returns, so the
    // trace can be checked at once. With true it would wait in the queue.
    ASSERT_EQ(RES_NONE, system.sendOpenViewEvent("baseLayer", {{"page", JVariant(1)}}, false));
    EXPECT_EQ((std::vector<std::string>{"baseLayer:open+page", "baseLayer:refresh", "baseLayer:shown"}),
              TraceView::trace());
    // Closing every view fails while one has never been made, but closes
    // the others.
    EXPECT_EQ(ERR_GENERAL, system.sendCloseViewEvent("", false));
    EXPECT_FALSE(system.viewHolder("baseLayer")->view()->isVisible());
    EXPECT_EQ(1, TraceView::alive());

    // Refreshing an unknown view is quietly accepted, while opening or notifying one is an error.
    EXPECT_EQ(RES_NONE, system.refreshView("unknown"));
    EXPECT_EQ(ERR_GENERAL, system.openView("unknown", {}));
    EXPECT_EQ(ERR_GENERAL, system.notification({}, "unknown"));
    ASSERT_EQ(RES_NONE, system.sendNotificationEvent({{"a", JVariant(1)}}, "baseLayer", false));
    EXPECT_EQ("baseLayer:note1", TraceView::trace().back());

    // A holder that refuses opening never makes its view.
    ASSERT_EQ(RES_NONE, system.addViewHolder<ClosedHolder>("closed", true));
    EXPECT_EQ(ERR_GENERAL, system.openView("closed", {}));
    EXPECT_EQ(nullptr, system.viewHolder("closed")->view());
}

TEST_F(SystemTest, ViewMemoryOutlivesTheViewObject)
{
    HUISystem& system = panel.system;
    ASSERT_EQ(RES_NONE, system.addViewHolder<DefaultViewHolder<TraceView>>("popup", false));
    ASSERT_EQ(RES_NONE, system.openView("popup", {}));
    ViewHolder* holder = system.viewHolder("popup");
    // The memory belongs to the holder's ViewInfo and not to the view, so it survives the close
    // that deletes the view below.
    ASSERT_EQ(RES_NONE, holder->viewInfo().setViewMemory("row", JVariant(4)));
    ASSERT_EQ(RES_NONE, system.closeView("popup"));
    EXPECT_EQ(nullptr, holder->view());
    EXPECT_EQ(0, TraceView::alive());
    ASSERT_EQ(RES_NONE, system.openView("popup", {}));
    EXPECT_EQ(1, TraceView::alive());
    EXPECT_EQ(4, holder->viewInfo().getViewMemory("row").toInt32());
    EXPECT_EQ(JVariant::TYPE_INVALID, holder->viewInfo().getViewMemory("never").getType());

    // A second holder under the name deletes the first and its view.
    ASSERT_EQ(RES_NONE, system.addViewHolder<DefaultViewHolder<TraceView>>("popup", true));
    EXPECT_EQ(0, TraceView::alive());
    // The new holder has a ViewInfo of its own, so the row is gone. The earlier holder pointer is
    // dangling by now, which is why the holder is looked up again.
    EXPECT_EQ(JVariant::TYPE_INVALID, system.viewHolder("popup")->viewInfo().getViewMemory("row").getType());
}

TEST_F(SystemTest, TheEleventhQueuedEventIsRefusedYetReported)
{
    HUISystem& system = panel.system;
    ASSERT_EQ(RES_NONE, system.addViewHolder<DefaultViewHolder<TraceView>>("baseLayer", true));
    // Ten waiting events fill the queue, as nothing takes them out before onReceiveHUIEvent.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(RES_NONE, system.sendOpenViewEvent("baseLayer", {}, true)) << i;
    }
    const std::string printed = zqtest::captureLog([&] {
        EXPECT_EQ(ERR_IGNORED, system.sendOpenViewEvent("baseLayer", {}, true));
        std::fflush(stdout);
    });
    EXPECT_NE(std::string::npos, printed.find("queue full")) << printed;
    // Ten accepted sends and the refused one make 11, so the observer's count cannot be taken for
    // the number of events waiting.
    EXPECT_EQ(11, panel.observer.sent.load());
    EXPECT_TRUE(TraceView::trace().empty());
    ASSERT_EQ(RES_NONE, system.onReceiveHUIEvent());
    // Every open leaves three lines, open, refresh and opened, even when the view is open already.
    // The refused event adds none, so 30 and not 33.
    EXPECT_EQ(10u * 3u, TraceView::trace().size());
}

TEST_F(SystemTest, EventsQueuedFromAnotherThreadRunOnThePanelThread)
{
    HUISystem& system = panel.system;
    ASSERT_EQ(RES_NONE, system.show());
    ASSERT_EQ(RES_NONE, system.addViewHolder<DefaultViewHolder<TraceView>>("baseLayer", true));
    std::thread sender([&] {
        (void)system.sendOpenViewEvent("baseLayer", {}, true);
        (void)system.sendRefreshViewEvent("baseLayer", true);
        (void)system.sendNotificationEvent({}, "baseLayer", true);
        (void)system.sendCloseViewEvent("baseLayer", true);
    });
    // After the join all four events have been sent, and the empty trace shows that sending ran
    // none of them on the other thread.
    sender.join();
    EXPECT_TRUE(TraceView::trace().empty());
    // One call empties the queue in the order of sending. The first refresh in the trace belongs
    // to the open, the second to the event sent for it.
    ASSERT_EQ(RES_NONE, system.onReceiveHUIEvent());
    EXPECT_EQ((std::vector<std::string>{"baseLayer:open", "baseLayer:refresh", "baseLayer:shown", "baseLayer:refresh",
                                        "baseLayer:note0", "baseLayer:closed"}),
              TraceView::trace());
}

TEST_F(SystemTest, FinaliseDeletesPendingEventsUnrunAndOnlyOnce)
{
    HUISystem& system = panel.system;
    ASSERT_EQ(RES_NONE, system.addViewHolder<DefaultViewHolder<TraceView>>("baseLayer", true));
    ASSERT_EQ(RES_NONE, system.openView("baseLayer", {}));
    ASSERT_EQ(RES_NONE, system.sendRefreshViewEvent("baseLayer", true));
    // Cleared so that whatever is found later can only come from finalize. The trace staying empty
    // means that the waiting refresh was not run and that the open view was deleted without its
    // closed callback.
    TraceView::trace().clear();
    ASSERT_EQ(RES_NONE, system.finalize());
    EXPECT_TRUE(TraceView::trace().empty());
    EXPECT_EQ(0, TraceView::alive());
    EXPECT_FALSE(system.isInitialized());
    EXPECT_EQ(ERR_GENERAL, system.finalize());
    // After finalising, queued sends fail just as they do on a system that was never initialised.
    EXPECT_EQ(ERR_GENERAL, system.sendRefreshViewEvent("baseLayer", true));
    EXPECT_EQ(ERR_GENERAL, system.onReceiveHUIEvent());
    EXPECT_EQ(ERR_GENERAL, system.sendDispMessageEvent(1, {}));
}

TEST(PanelSystemAlone, UninitialisedSystemAndQueue)
{
    HUISystem system;
    EXPECT_EQ(ERR_GENERAL, system.sendRefreshViewEvent("x", true));
    EXPECT_EQ(ERR_GENERAL, system.sendOpenViewEvent("x", {}, false));
    EXPECT_EQ(nullptr, system.timerManager());

    HUIEventQueue queue;
    // Before initialize, send and clear report ERR_UNINITIALIZED, while the queries simply
    // describe an empty queue.
    EXPECT_EQ(ERR_UNINITIALIZED, queue.send(nullptr));
    EXPECT_EQ(nullptr, queue.receive());
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_FALSE(queue.isFull());
    EXPECT_EQ(ERR_UNINITIALIZED, queue.clear());

    PNLMutex mutex("HUISystem", nullptr);
    paneltest::CountingEventObserver observer;
    // A capacity of 0 is refused and leaves the queue uninitialised, so the next call can still
    // set it up.
    EXPECT_EQ(ERR_UNINITIALIZED, queue.initialize(mutex, 0, observer));
    ASSERT_EQ(RES_NONE, queue.initialize(mutex, 2, observer));
    // The same null event now gives ERR_IGNORED, because the queue itself is ready.
    EXPECT_EQ(ERR_IGNORED, queue.send(nullptr));
    // The queue takes over an accepted event, so the test keeps no pointer to delete.
    ASSERT_EQ(RES_NONE, queue.send(new HUIRefreshViewEvent("a")));
    ASSERT_EQ(RES_NONE, queue.send(new HUICloseViewEvent("b")));
    EXPECT_TRUE(queue.isFull());
    // Clearing deletes what it removes (the sanitizer run sees a leak
    // otherwise).
    EXPECT_EQ(RES_NONE, queue.clear());
    EXPECT_TRUE(queue.isEmpty());
}

TEST(PanelSystemAlone, ComponentsAndViewParents)
{
    PanelSystem panel;
    ASSERT_EQ(RES_NONE, panel.initialized);
    // The casts only provide two different addresses to compare. Nothing here may call through
    // them, as neither object is a component.
    UIComponents::IUIComponent* first = reinterpret_cast<UIComponents::IUIComponent*>(&panel.observer);
    UIComponents::IUIComponent* second = reinterpret_cast<UIComponents::IUIComponent*>(&panel.mutex);
    ASSERT_EQ(RES_NONE, panel.system.registComponent(*first, "meter"));
    // A name that is taken is refused, and the lookup below still gives the first component.
    EXPECT_EQ(ERR_GENERAL, panel.system.registComponent(*second, "meter"));
    UIComponents::IUIComponent* found = nullptr;
    ASSERT_EQ(RES_NONE, panel.system.getComponent(found, "meter"));
    EXPECT_EQ(first, found);
    EXPECT_EQ(ERR_GENERAL, panel.system.getComponent(found, "none"));
    // A failed lookup sets the pointer to null instead of leaving the component found before.
    EXPECT_EQ(nullptr, found);

    // A view belongs under the system or another view, nowhere else.
    ViewInfo info("stray");
    HUIObject plain(&panel.system);
    const std::string printed = zqtest::captureLog([&] {
        TraceView stray(info, &plain);
        // The constructor cannot return an error, so a wrong parent is logged and the view stays
        // without one.
        EXPECT_EQ(nullptr, stray.parent());
        std::fflush(stdout);
    });
    EXPECT_NE(std::string::npos, printed.find("hui_HUIView")) << printed;
    TraceView top(info, &panel.system);
    // Declared after its parent, so it is destroyed first.
    TraceView nested(info, &top);
    EXPECT_EQ(&top, nested.parent());
    EXPECT_EQ(2u, top.objectKind());
}

}  // namespace

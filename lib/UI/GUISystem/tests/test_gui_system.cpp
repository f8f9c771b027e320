// The GUI system with real courses, layers, holders and views in a window.
#include <gtest/gtest.h>

#include "../../GUIWidget/tests/GuiTestSupport.h"

#include <QCoreApplication>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "UI/GUISystem/GUISystem.h"
#include "UI/GUISystem/LocalPopup.h"
#include "UI/GUISystem/NullGUISystem.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewCourse.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUISystem/Window.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "zqtest/ModalAnswer.h"

using namespace UIWidgets;

namespace {

// One log shared by the pages and the hub, so a test can check the order of calls across objects.
// SetUp() empties it; tests clear it again to drop the entries of their own preparation.
QStringList g_Log;

// A view that logs its life cycle and answers with results the test has set beforehand. The result
// fields belong to the instance, so they last only as long as the holder keeps that page.
class Page : public View {
public:
    Page(ViewInfo& info, QWidget* parent) : View(info, parent)
    {
        resize(300, 200);
        g_Log << "create " + info.getViewName();
    }
    jerr_t eventOpen(const QRect&, const QMap<QString, QVariant>& options) override
    {
        // Kept so that tests can see what the GUI system passes on or adds, such as
        // "_OldViewName".
        lastOptions = options;
        g_Log << "open " + viewInfo().getViewName();
        return openResult;
    }
    jerr_t eventOpened() override
    {
        g_Log << "opened " + viewInfo().getViewName();
        return 0;
    }
    jerr_t eventClose() override
    {
        g_Log << "close " + viewInfo().getViewName();
        return closeResult;
    }
    jerr_t eventNotification(const QMap<QString, QVariant>& info) override
    {
        g_Log << "notify " + viewInfo().getViewName() + " " + info.value("k").toString();
        return 0;
    }
    bool event(QEvent* e) override
    {
        // Only the panel press is caught here; other events must still reach View, or the page
        // would stop working as a widget.
        if (e->type() == HUIButtonEvent::ButtonPress) {
            g_Log << "panel " + viewInfo().getViewName();
            return acceptsPanel;
        }
        return View::event(e);
    }
    // RES_NONE finishes the step at once, RES_PENDING leaves it to be finished later, and
    // 0x80000000u makes it fail.
    jerr_t openResult = RES_NONE;
    jerr_t closeResult = RES_NONE;
    bool acceptsPanel = false;
    QMap<QString, QVariant> lastOptions;
};

class Holder : public DefaultViewHolder<Page> {
public:
    using DefaultViewHolder<Page>::DefaultViewHolder;
    // Lets a test refuse an open before the page's own eventOpen() is asked.
    bool canOpen(const QMap<QString, QVariant>&) const override { return allowOpen; }
    Page* page() const { return static_cast<Page*>(view()); }
    bool allowOpen = true;
};

// The GUI system under test, with its two outward hooks logged: the report of a closed view and
// the panel presses that are routed to the hub itself.
class Hub : public GUISystem {
public:
    using GUISystem::GUISystem;
    jerr_t viewClosed(const QString& layer, const QString& view) override
    {
        g_Log << "closed " + layer + "/" + view;
        return 0;
    }
    bool panelButtonPress(HUIButtonEvent*) override
    {
        g_Log << "hub";
        return true;
    }
};

class GuiSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        guitest::app();
        g_Log.clear();
        // The order matters: the course needs the window's root widget, the layers are added to
        // the course, and the hub gets the finished course before the holders that name its
        // layers.
        window.reset(new Window(800, 480, hub));
        ASSERT_EQ(0u, course.initialize("Console", window->getRootWidget()));
        (void)a.initialize("LayerA", "", 0, 46, 104, 434);
        (void)b.initialize("LayerB", "LayerA", 100, 0, 400, 400);
        (void)c.initialize("LayerC", "LayerB", 0, 0, 800, 480);
        (void)course.addLayer(a);
        (void)course.addLayer(b);
        (void)course.addLayer(c);
        ASSERT_EQ(0u, hub.addCourse(course));
        for (Holder* h : {&onA, &otherA, &onB, &onC}) {
            ASSERT_EQ(0u, hub.addViewHolder(h));
        }
        window->show();
    }
    guitest::AppFirst appFirst;
    guitest::Model model;
    // Members are built in this order and destroyed in reverse. The hub refers to the model, so it
    // follows it; the window keeps a pointer to the hub, so it is declared later and goes first.
    Hub hub{*model.core, model.expressions};
    std::unique_ptr<Window> window;
    ViewCourse course;
    ViewLayer a, b, c;
    // The last argument decides whether the page outlives a close: true reuses the same page,
    // false makes a new one for each open. View_A and View_A2 share LayerA, so opening one
    // replaces the other.
    Holder onA{nullptr, "LayerA", "View_A", true};
    Holder otherA{nullptr, "LayerA", "View_A2", false};
    Holder onB{nullptr, "LayerB", "View_B", true};
    Holder onC{nullptr, "LayerC", "View_C", true};
    QMap<QString, QVariant> none;
};

} // namespace

TEST_F(GuiSystemTest, OpenPlacesTheViewCentredAndReportsTheResult)
{
    EXPECT_EQ(0u, hub.sendOpenViewEvent("View_A", none, false));
    EXPECT_EQ(QString("View_A"), a.currentViewName());
    ASSERT_NE(nullptr, onA.page());
    EXPECT_TRUE(onA.page()->isVisible());
    // The layer was free before, so there is no previous view to name.
    EXPECT_FALSE(onA.page()->lastOptions.contains("_OldViewName"));
    QRect r;
    (void)a.calcViewGeometry(r, onA.viewOriginalSize());
    // LayerA is 104 by 434 at (0, 46) and the page 300 by 200: x = (104 - 300) / 2 = -98 and y =
    // 46 + (434 - 200) / 2 = 163. A view wider than its layer overhangs both sides evenly.
    EXPECT_EQ(QRect(-98, 163, 300, 200), r);
    EXPECT_EQ((QStringList{"create View_A", "open View_A", "opened View_A"}), g_Log);
    EXPECT_EQ(model.core.get(), onA.page()->modelDataCollection());
    EXPECT_EQ(&hub, &onA.page()->getGUISystem());
    // Unknown views and refused opens are reported to a synchronous sender.
    EXPECT_EQ(0x80000000u, hub.sendOpenViewEvent("View_None", none, false));
}

TEST_F(GuiSystemTest, ReopeningAViewClosesItFirst)
{
    (void)hub.openView("View_A", none);
    g_Log.clear();
    EXPECT_EQ(0u, hub.openView("View_A", none));
    EXPECT_EQ(QString("View_A"), onA.page()->lastOptions.value("_OldViewName").toString());
    // There is no second "create", because onA keeps its page across the close.
    EXPECT_EQ((QStringList{"close View_A", "closed LayerA/View_A", "open View_A", "opened View_A"}), g_Log);
}

TEST_F(GuiSystemTest, ClosingALayerClosesItsChildLayersFirst)
{
    (void)hub.openView("View_A", none);
    (void)hub.openView("View_B", none);
    (void)hub.openView("View_C", none);
    g_Log.clear();
    EXPECT_EQ(0u, hub.sendCloseViewEvent("LayerA", "", false));
    // LayerC lies in LayerB and LayerB in LayerA, so the close runs from the innermost layer
    // outwards, and each layer is reported before its parent starts to close.
    EXPECT_EQ((QStringList{"close View_C", "closed LayerC/View_C", "close View_B", "closed LayerB/View_B",
                           "close View_A", "closed LayerA/View_A"}),
              g_Log);
    EXPECT_FALSE(a.isUsed() || b.isUsed() || c.isUsed());
    // A free layer closes at once, a wrong view name fails.
    g_Log.clear();
    EXPECT_EQ(0u, hub.closeView("LayerA", ""));
    EXPECT_TRUE(g_Log.isEmpty());
    (void)hub.openView("View_A", none);
    // A view name that is given must be the layer's current one; an empty name, as above, closes
    // whatever is there.
    EXPECT_EQ(0x80000000u, hub.closeView("LayerA", "View_B"));
    EXPECT_EQ(0x80000000u, hub.closeView("NoLayer", ""));
}

TEST_F(GuiSystemTest, ARefusedOpenLeavesTheLayerAsItWas)
{
    (void)hub.openView("View_A", none);
    (void)hub.openView("View_B", none);
    g_Log.clear();
    otherA.allowOpen = false;
    EXPECT_EQ(0x80000000u, hub.sendOpenViewEvent("View_A2", none, false));
    EXPECT_EQ(QString("View_A"), a.currentViewName());
    EXPECT_EQ(QString("View_B"), b.currentViewName());
    // The holder is asked before anything is closed, so a refusal costs neither View_A nor the
    // child layer's View_B.
    EXPECT_TRUE(g_Log.isEmpty());

    // The old view refuses to close: the new one is not opened either.
    otherA.allowOpen = true;
    // View_B sits in the child layer and is therefore closed before View_A. Its failure stops the
    // whole sequence, and View_A stays current and visible.
    onB.page()->closeResult = 0x80000000u;
    EXPECT_EQ(0x80000000u, hub.openView("View_A2", none));
    EXPECT_EQ(QString("View_A"), a.currentViewName());
    EXPECT_TRUE(onA.page()->isVisible());

    onB.page()->closeResult = RES_NONE;
    EXPECT_EQ(0u, hub.openView("View_A2", none));
    EXPECT_EQ(QString("View_A2"), a.currentViewName());
    EXPECT_EQ(QString("View_A"), otherA.page()->lastOptions.value("_OldViewName").toString());
    // Replacing the view of LayerA also empties the layers below it.
    EXPECT_FALSE(b.isUsed());
}

TEST_F(GuiSystemTest, PendingOpenAndCloseFinishLater)
{
    (void)hub.openView("View_A", none);
    (void)hub.closeView("LayerA", "");
    // The first open and close are needed to create the page; only then is there an instance whose
    // result can be set.
    onA.page()->openResult = RES_PENDING;
    g_Log.clear();
    EXPECT_EQ(0u, hub.openView("View_A", none));
    EXPECT_TRUE(onA.page()->isVisible());
    // A pending open counts as success and shows the page, but "opened" is held back until the
    // page calls opened() itself.
    EXPECT_EQ((QStringList{"open View_A"}), g_Log);
    (void)onA.page()->opened();
    EXPECT_EQ((QStringList{"open View_A", "opened View_A"}), g_Log);
    onA.page()->closeResult = RES_PENDING;
    EXPECT_EQ(0u, hub.closeView("LayerA", ""));
    // A pending close also returns 0, and the page stays on screen because nothing has finished
    // the close yet.
    EXPECT_TRUE(onA.page()->isVisible());
}

TEST_F(GuiSystemTest, RefreshAndNotificationTargets)
{
    (void)hub.openView("View_A", none);
    (void)hub.openView("View_B", none);
    EXPECT_EQ(0u, hub.sendRefreshViewEvent(QString(), false));
    // A null QString and an empty one are not the same here: the null one is accepted, while the
    // empty one fails like an unknown view name.
    EXPECT_EQ(0x80000000u, hub.sendRefreshViewEvent(QString(""), false));
    EXPECT_EQ(0u, hub.refreshView("View_C")); // not current: nothing to do
    g_Log.clear();
    (void)hub.sendNotificationEvent({{"k", "all"}}, "", "", false);
    (void)hub.sendNotificationEvent({{"k", "b"}}, "LayerB", "", false);
    (void)hub.sendNotificationEvent({{"k", "none"}}, "LayerB", "View_A", false);
    // Empty names match every layer or view. The last notification reaches nobody, since View_A is
    // not the view of LayerB and both names must fit.
    EXPECT_EQ((QStringList{"notify View_A all", "notify View_B all", "notify View_B b"}), g_Log);
}

TEST_F(GuiSystemTest, ViewsWithoutKeptInstanceAreMadeAnewEachTime)
{
    (void)hub.openView("View_A2", none);
    // QPointer turns null when its object is deleted, which a plain pointer could not show.
    QPointer<View> first = otherA.view();
    (void)hub.closeView("LayerA", "");
    (void)hub.openView("View_A2", none);
    EXPECT_NE(first.data(), otherA.view());
    // Deferred deletion waits for an event loop, and the test runs none, so the pending deletions
    // are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(nullptr, otherA.view());
}

TEST_F(GuiSystemTest, PanelEventsFollowTheirRoute)
{
    (void)hub.openView("View_A", none);
    (void)hub.openView("View_B", none);
    onA.page()->acceptsPanel = true;
    g_Log.clear();
    HUIButtonEvent toViews(PanelId(1, 0, 4, 0, 0), HUIButtonEvent::ButtonPress);
    EXPECT_TRUE(QCoreApplication::sendEvent(&hub, &toViews));
    // View_B is asked first and declines; the press then goes on to View_A, which accepts it and
    // ends the route.
    EXPECT_EQ((QStringList{"panel View_B", "panel View_A"}), g_Log);
    g_Log.clear();
    HUIButtonEvent toHub(PanelId(0, 9, 4, 0, 0), HUIButtonEvent::ButtonPress);
    EXPECT_TRUE(QCoreApplication::sendEvent(&hub, &toHub));
    // The first two arguments of the id choose the route: (1, 0) went to the views and (0, 9) to
    // the hub, while (1, 9) reaches neither and leaves the log unchanged.
    HUIButtonEvent lost(PanelId(1, 9, 4, 0, 0), HUIButtonEvent::ButtonPress);
    (void)QCoreApplication::sendEvent(&hub, &lost);
    EXPECT_EQ((QStringList{"hub"}), g_Log);
}

TEST_F(GuiSystemTest, RegistryAndFinalize)
{
    UIComponents::IUIComponent component;
    UIComponents::IUIComponent* found = &component;
    EXPECT_EQ(0x80000000u, hub.getComponent(found, "c"));
    // A failed lookup clears the caller's pointer, which still held &component before the call.
    EXPECT_EQ(nullptr, found);
    EXPECT_EQ(0u, hub.registComponent(component, "c"));
    EXPECT_EQ(0x80000000u, hub.registComponent(component, "c"));
    EXPECT_EQ(0u, hub.getComponent(found, "c"));
    EXPECT_EQ(&component, found);
    // SetUp() has already added this course, and a second registration is refused.
    EXPECT_EQ(0x80000000u, hub.addCourse(course));
    EXPECT_EQ(0x80000000u, hub.addViewHolder(nullptr));
    EXPECT_EQ(&hub, QCoreApplication::instance()->findChild<QObject*>("GUISystem"));

    EXPECT_EQ(0u, hub.sendOpenViewEvent("View_A", none, true));
    (void)hub.finalize();
    // The asynchronous open above returned 0 merely for being queued. After finalize(), delivering
    // the queue must no longer open the view.
    QCoreApplication::sendPostedEvents(&hub);
    EXPECT_FALSE(a.isUsed());
}

TEST(NullObjects, AnswerWithoutFailingOrFinding)
{
    guitest::app();
    NullGUISystem& null = NullGUISystem::getInstance();
    UIComponents::IUIComponent* found = nullptr;
    // The lookup is the exception among the null answers: it reports ERR_NOT_FOUND, since a
    // success would promise a component.
    EXPECT_EQ(ERR_NOT_FOUND, null.getComponent(found, "any"));
    EXPECT_EQ(nullptr, found);
    EXPECT_EQ(0u, null.sendOpenViewEvent("x", {}, false));
    EXPECT_TRUE(null.viewCourse(0u).isNull());
    EXPECT_TRUE(null.viewToLayer("x").isNull());
    EXPECT_EQ(nullptr, null.viewHolder("x"));
    QRect r(1, 2, 3, 4);
    EXPECT_EQ(0u, NullViewLayer::getInstance().calcViewGeometry(r, QSize(10, 10)));
    EXPECT_EQ(QRect(1, 2, 3, 4), r);
    EXPECT_TRUE(NullViewCourse::getInstance().layer("x").isNull());
    // A view outside a window reaches the null GUI system.
    ViewInfo info("L", "V");
    View lonely(info, nullptr);
    EXPECT_EQ(&null, &lonely.getGUISystem());
    // Only the top bit is compared, so the test accepts any failure code.
    EXPECT_EQ(0x80000000u, lonely.getComponent(found, "x") & 0x80000000u);
}

TEST(LocalPopupTest, BackdropDarkensAndAPressHidesOnce)
{
    guitest::app();
    ViewInfo info("L", "V");
    View view(info, nullptr);
    view.setDebuggable(false);
    view.resize(100, 80);
    view.setOpaquePaint(false);
    view.setAutoFillBackground(true);
    QPalette pal = view.palette();
    pal.setColor(QPalette::Window, Qt::white);
    view.setPalette(pal);
    LocalPopup dark(view, true);
    dark.setDebuggable(false);
    QPushButton* inside = new QPushButton(&dark);
    inside->setGeometry(10, 10, 20, 20);
    // The popup was made before the view is shown and so appears along with it; the one made
    // further down, when the view is already visible, needs its own show().
    view.show();
    int cancels = 0;
    QObject::connect(&dark, &LocalPopup::canceled, [&] { ++cancels; });
    const QImage shot = view.grab().toImage();
    // This point lies inside the 100 by 80 view but clear of the button, which covers 10 to 29
    // both ways. The white there drops from 255 to 63, about a quarter.
    const QColor shaded = shot.pixelColor(90, 70);
    EXPECT_EQ(63, shaded.red());
    // A click on a widget inside the popup belongs to that widget and must not cancel the popup.
    QTest::mouseClick(inside, Qt::LeftButton);
    EXPECT_EQ(0, cancels);
    QTest::mouseClick(&dark, Qt::LeftButton, Qt::NoModifier, QPoint(80, 60));
    EXPECT_EQ(1, cancels);
    EXPECT_FALSE(dark.isVisible());

    LocalPopup clear(view, false);
    clear.setDebuggable(false);
    clear.show();
    EXPECT_EQ(QColor(Qt::white), view.grab().toImage().pixelColor(90, 70));
}

TEST(WindowTest, TheQuitQuestionDecidesWhetherTheWindowCloses)
{
    guitest::app();
    guitest::Model model;
    GUISystem system(*model.core, model.expressions);
    Window window(320, 200, system);
    EXPECT_EQ(QSize(320, 200), window.getRootWidget()->size());
    EXPECT_EQ(model.core.get(), window.getRootWidget()->modelDataCollection());
    window.show();
    // close() blocks inside closeEvent() until the question is answered, so it is handed to
    // answerBox() as a lambda and its result is checked there.
    const zqtest::ModalSeen asked =
        zqtest::answerBox(QMessageBox::Cancel, [&] { EXPECT_FALSE(window.close()); });
    EXPECT_EQ(QString("Quit this program?"), asked.text);
    EXPECT_TRUE(window.isVisible());
    (void)zqtest::answerBox(QMessageBox::Ok, [&] { EXPECT_TRUE(window.close()); });
    EXPECT_FALSE(window.isVisible());
}

TEST_F(GuiSystemTest, AViewThatFailsToOpenIsNotLeftAsTheLayersView)
{
    (void)hub.openView("View_A", none);
    (void)hub.closeView("LayerA", "");
    // The page exists already thanks to the open and close above, so the failure hits eventOpen()
    // and not the creation.
    onA.page()->openResult = 0x80000000u;
    g_Log.clear();
    EXPECT_EQ(0x80000000u, hub.openView("View_A", none));
    EXPECT_FALSE(a.isUsed());
    EXPECT_TRUE(a.currentViewName().isEmpty());
    // The next view takes the layer without closing one that never opened.
    g_Log.clear();
    EXPECT_EQ(0u, hub.openView("View_A2", none));
    EXPECT_EQ(QString("View_A2"), a.currentViewName());
    EXPECT_FALSE(g_Log.contains("close View_A"));
    // The failed View_A never became the layer's view, so the next one is not told of a
    // predecessor.
    EXPECT_FALSE(otherA.page()->lastOptions.contains("_OldViewName"));
}

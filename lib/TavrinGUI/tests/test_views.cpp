// Console views on the hub: the context menu model, the view base's open,
// close, notification and focus rules, and the hub's view lookup, closing,
// bookmarks and focus.
#include "HubTestSupport.h"

#include <QPointer>
#include <QTest>

#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinView.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PASlider2.h"
#include "WMSG/WarningManager.h"

using namespace hubtest;
using TAVRIN::TavrinContextMenu;
using TAVRIN::TavrinContextMenuItemData;

namespace {

// Runs the context menu model alone, then opens, closes, searches and focuses views through the
// hub. ViewsFixture registers a holder per view, and Console lets a test switch closable and
// bookmarkable to steer the hub's answers. A view shows on its layer as soon as openView()
// returns, but several closings are posted, so processEvents() stands between an action and the
// check of its effect. The home key's choice of target is tested as a plain function without a
// hub. Receiver and Console use Q_OBJECT inside a source file, which is why the moc output is
// included at the end.
class Receiver : public QObject {
    Q_OBJECT
public:
    int copies = 0;
public slots:
    void menuCopy() { ++copies; }
};

// A view whose answers can be changed while it is open. What it does not override, such as the
// bookmark title and the module type, comes from TavrinView.
class Console : public TAVRIN::TavrinView {
    Q_OBJECT
public:
    Console(UIWidgets::ViewInfo& info, QWidget* parent) : TAVRIN::TavrinView(info, parent)
    {
        setObjectName(info.getViewName());
        resize(400, 300);
    }
    bool isClosable() override { return closable; }
    bool isBookmarkable() const override { return bookmarkable; }
    unsigned int getBookmarkOptions(QMap<QString, QVariant>& options) const override
    {
        // Comes out as _Page=3 in the bookmark string, which shows that the view's own options are
        // taken over.
        options.insert("_Page", 3);
        return 0;
    }
    bool closable = true;
    bool bookmarkable = true;
};

typedef UIWidgets::DefaultViewHolder<Console> ConsoleHolder;

Console* console(ConsoleHolder& h)
{
    // Null when the holder has no view object, so callers that may run before an opening have to
    // check.
    return static_cast<Console*>(h.view());
}

}  // namespace

TEST(ContextMenu, ItemsFromATable)
{
    (void)app();
    Receiver receiver;
    // Four of the six rows become list entries: the row of kind 0 gives a null entry that still
    // takes a place, kind 5 is skipped, and kind 3 ends the table.
    const TavrinContextMenuItemData table[] = {
        {1, "Copy", true, true, ":/Common/ContextMenu/icon_copy", SLOT(menuCopy())},
        {1, nullptr, false, true, "", nullptr},
        {0, nullptr, false, false, nullptr, nullptr},
        {5, "Skipped", true, true, "", nullptr},
        {2, "Small", true, false, "", nullptr},
        {3, nullptr, false, false, nullptr, nullptr},
    };
    TavrinContextMenu menu;
    ASSERT_EQ(0u, menu.createItems(&receiver, table));
    ASSERT_EQ(4, menu.itemList().size());
    EXPECT_EQ(QString("Copy"), menu.getItem(0)->title());
    EXPECT_EQ(QString(":/Common/ContextMenu/icon_copy"), menu.getItem(0)->iconPath());
    EXPECT_TRUE(menu.getItem(0)->isEnable());
    EXPECT_TRUE(menu.getItem(1)->title().isEmpty());
    EXPECT_FALSE(menu.getItem(1)->isEnable());
    EXPECT_EQ(nullptr, menu.getItem(2));
    EXPECT_TRUE(menu.getItem(3)->reductionFont());
    EXPECT_FALSE(menu.getItem(3)->autoClose());
    // Null because the index is past the end, unlike index 2, where a null entry is stored.
    EXPECT_EQ(nullptr, menu.getItem(4));
    emit menu.getItem(0)->invoke();
    emit menu.getItem(1)->invoke();  // reaches nothing
    EXPECT_EQ(1, receiver.copies);
    EXPECT_EQ(0u, menu.deleteItems());
    EXPECT_TRUE(menu.itemList().isEmpty());
    // A null table is refused with the error code.
    EXPECT_EQ(0x80000000u, menu.createItems(&receiver, nullptr));

    // Twelve entries: ten are kept, the others are freed.
    std::vector<TavrinContextMenuItemData> twelve(12, TavrinContextMenuItemData{1, "E", true, true, "", nullptr});
    // createItems() gets no length and reads until a row of kind 3, so the vector needs that row
    // at its end.
    twelve.push_back({3, nullptr, false, false, nullptr, nullptr});
    ASSERT_EQ(0u, menu.createItems(&receiver, twelve.data()));
    EXPECT_EQ(10, menu.itemList().size());
    EXPECT_EQ(0x80000000u, menu.addItem(nullptr));
    (void)menu.deleteItems();
}

class ViewsFixture : public HubFixture {
protected:
    void SetUp() override
    {
        HubFixture::SetUp();
        for (ConsoleHolder* h : {&main, &library, &serviceView, &login}) {
            ASSERT_EQ(0u, hub.addViewHolder(h));
        }
        // The context menu holder makes a plain view and not a Console, which matters when a view
        // is closed as a console view.
        ASSERT_EQ(0u, hub.addViewHolder(&contextMenu));
        ASSERT_EQ(0u, hub.addViewHolder(&unopened));
    }
    QString layerView(const char* layer) { return hub.viewLayer(layer).currentViewName(); }

    ConsoleHolder main{nullptr, "LayerMain", "View_SelChView", true};
    ConsoleHolder library{nullptr, "LayerLibrary", "View_Library", true};
    ConsoleHolder serviceView{nullptr, "LayerService", "View_ServiceSetup", true};
    ConsoleHolder login{nullptr, "LayerLogin", "View_Lock", true};
    Holder contextMenu{nullptr, "LayerContextMenu", "View_ContextMenu", true};
    // Registered but not opened, so the hub knows the name while no view object exists.
    Holder unopened{nullptr, "LayerHelp", "View_HelpNever", true};
};

TEST_F(ViewsFixture, OpeningAConsoleViewClosesTheContextMenu)
{
    (void)hub.openView("View_ContextMenu", none);
    EXPECT_EQ(QString("View_ContextMenu"), layerView("LayerContextMenu"));
    (void)hub.openView("View_SelChView", none);
    EXPECT_EQ(QString("View_ContextMenu"), layerView("LayerContextMenu"));  // posted
    QCoreApplication::processEvents();
    EXPECT_TRUE(layerView("LayerContextMenu").isEmpty());
    QString title;
    // Console overrides neither of these two calls, so they show the defaults of the base: the
    // view name as title and 0x7FFFFFFF as module type.
    EXPECT_EQ(0u, console(main)->getBookmarkTitle(title));
    EXPECT_EQ(QString("View_SelChView"), title);
    EXPECT_EQ(0x7FFFFFFFu, console(main)->getModuleType());
}

TEST_F(ViewsFixture, LookupAndCloseFollowTheLayerLists)
{
    (void)hub.openView("View_SelChView", none);
    (void)hub.openView("View_ServiceSetup", none);
    (void)hub.openView("View_ContextMenu", none);
    // Lets the posted closing of the menu happen now; otherwise it would hit the menu that is
    // opened again next.
    QCoreApplication::processEvents();
    (void)hub.openView("View_ContextMenu", none);  // the service view's open closed it

    QString name;
    // The plain menu view is passed over here, while the bookmark search below stops at it.
    EXPECT_TRUE(hub.findCurrentContextView(name));
    EXPECT_EQ(QString("View_ServiceSetup"), name);
    name.clear();
    EXPECT_FALSE(hub.findCurrentBookmarkView(name));  // a plain view on the menu layer hides the rest
    QString bookmark;
    EXPECT_EQ(0x80000000u, hub.makeBookmark(bookmark, QString(), none));
    EXPECT_EQ(0x80000000u, hub.currentTopViewName(name));
    EXPECT_TRUE(name.isEmpty());
    // The menu is the topmost view, so it goes first and the service view stays.
    EXPECT_EQ(0u, hub.closeCurrentTopView());
    QCoreApplication::processEvents();
    EXPECT_TRUE(layerView("LayerContextMenu").isEmpty());

    // Now the service view is on top; the bookmark carries the view's options.
    ASSERT_EQ(0u, hub.makeBookmark(bookmark, QString(), {{"_Sel", "x"}}));
    // A title, a colon, the view name and then the options in key order: _Page from the view and
    // _Sel from the caller.
    EXPECT_EQ(QString("View_ServiceSetup:View_ServiceSetup&_Page=3&_Sel=x"), bookmark);
    EXPECT_EQ(0u, hub.currentTopViewName(name));
    EXPECT_EQ(QString("View_ServiceSetup"), name);
    console(serviceView)->bookmarkable = false;
    EXPECT_EQ(0x80000000u, hub.makeBookmark(bookmark, QString(), none));

    // A view that refuses closing is kept, and nothing below it closes.
    console(serviceView)->closable = false;
    // The refusal is reported at once; the events are run only to show that nothing was posted all
    // the same.
    EXPECT_EQ(0x80000000u, hub.closeCurrentTopView());
    QCoreApplication::processEvents();
    EXPECT_EQ(QString("View_ServiceSetup"), layerView("LayerService"));
    console(serviceView)->closable = true;
    EXPECT_EQ(0u, hub.closeCurrentTopView());
    QCoreApplication::processEvents();
    EXPECT_TRUE(layerView("LayerService").isEmpty());
    // Only the main view is left: nothing to close.
    EXPECT_EQ(0u, hub.closeCurrentTopView());
    QCoreApplication::processEvents();
    EXPECT_EQ(QString("View_SelChView"), layerView("LayerMain"));

    EXPECT_EQ(0x80000000u, hub.closeViewByName(""));
    // An unknown name is an error, just like an empty one.
    EXPECT_EQ(0x80000000u, hub.closeViewByName("View_Nothing"));
    EXPECT_EQ(0x80000000u, hub.closeTavrinViewByName("View_ContextMenu"));  // not a console view

    // A modal view blocks the library search.
    EXPECT_TRUE(hub.findCurrentLibraryView(name));
    EXPECT_EQ(QString("View_SelChView"), name);
    (void)hub.openView("View_Lock", none);
    EXPECT_FALSE(hub.findCurrentLibraryView(name));
    // name still held View_SelChView from the search before, so the failed search itself emptied
    // it.
    EXPECT_TRUE(name.isEmpty());
}

TEST_F(ViewsFixture, FocusGoesToTheTopLeftSliderOfTheTopView)
{
    (void)hub.openView("View_SelChView", none);
    QCoreApplication::processEvents();
    Console* view = console(main);
    ASSERT_NE(nullptr, view);
    // Without a slider the view cannot take the focus.
    EXPECT_EQ(nullptr, hub.getFocusedView());
    EXPECT_FALSE(view->isCurrentFocusedView());
    // The default focus looks for a slider, and the view has none yet.
    EXPECT_EQ(0x80000000u, view->setDefaultFocus());

    // The top edge counts before the left one: this slider at (100, 50) wins over the second at
    // (40, 60), although the second lies further left.
    UIWidgets::PASlider2 first(view, 0);
    first.setGeometry(100, 50, 40, 100);
    first.setFocusPolicy(Qt::StrongFocus);
    UIWidgets::PASlider2 second(view, 0);
    second.setGeometry(40, 60, 40, 100);
    second.setFocusPolicy(Qt::StrongFocus);
    // A child added to a view that is already on screen stays hidden until it is shown.
    first.show();
    second.show();
    // The application reports a focus widget only for its active window, so the window is
    // activated before the focus is compared.
    window->activateWindow();
    EXPECT_EQ(0u, hub.updateFocus());
    EXPECT_EQ(view, hub.getFocusedView());
    EXPECT_TRUE(view->isCurrentFocusedView());
    EXPECT_EQ(&first, QApplication::focusWidget());

    UIWidgets::PASlider2 third(view, 0);
    third.setGeometry(10, 10, 40, 100);
    third.setFocusPolicy(Qt::StrongFocus);
    third.show();
    // A new slider does not draw the focus by itself; the choice is made again here, and y 10 is
    // now the highest.
    EXPECT_EQ(0u, view->setDefaultFocus());
    EXPECT_EQ(&third, QApplication::focusWidget());

    for (UIWidgets::PASlider2* s : {&first, &second, &third}) {
        s->setEnabled(false);
    }
    // Disabled sliders are not candidates, so the view is back in the state it had without a
    // slider.
    EXPECT_EQ(0x80000000u, view->setDefaultFocus());

    // The same top view again changes nothing.
    EXPECT_EQ(0u, hub.updateFocus());
    EXPECT_EQ(view, hub.getFocusedView());
}

TEST_F(ViewsFixture, AFocusedViewClosedAndDeletedLeavesNoFocusBehind)
{
    // The last argument false makes the holder give up its view after the close, unlike the
    // fixture's holders.
    ConsoleHolder passing{nullptr, "LayerService", "View_ServiceOnce", false};
    ASSERT_EQ(0u, hub.addViewHolder(&passing));
    (void)hub.openView("View_ServiceOnce", none);
    QCoreApplication::processEvents();
    // A QPointer turns null when the object is deleted, so the test can tell that the view is
    // really gone.
    QPointer<Console> view = console(passing);
    ASSERT_FALSE(view.isNull());
    UIWidgets::PASlider2 slider(view, 0);
    slider.setGeometry(10, 10, 40, 100);
    slider.setFocusPolicy(Qt::StrongFocus);
    slider.show();
    window->activateWindow();
    ASSERT_EQ(0u, hub.updateFocus());
    ASSERT_EQ(view.data(), hub.getFocusedView());

    // The slider lives on the stack. Left as a child, it would be deleted together with the view
    // and then destroyed a second time at the end of the test.
    slider.setParent(nullptr);
    EXPECT_EQ(0u, hub.closeViewByName("View_ServiceOnce"));
    QCoreApplication::processEvents();  // the posted close
    // processEvents() does not carry out deferred deletions here, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(view.isNull());
    // Under the address sanitizer a stale pointer fails here.
    EXPECT_EQ(nullptr, hub.getFocusedView());
    // The main view is not opened in this test and may have no object, hence the null check first.
    EXPECT_FALSE(console(main) != nullptr && console(main)->isCurrentFocusedView());
}

TEST_F(ViewsFixture, ARegisteredViewWithoutObjectStopsTheSearch)
{
    (void)hub.openView("View_SelChView", none);
    // The name is written straight onto the layer without an opening, so the layer shows a
    // registered view whose object was not created.
    hub.viewLayer("LayerHelp").setViewName("View_HelpNever");
    QString name;
    // The search ends at the help layer and does not fall through to the open main view below.
    EXPECT_FALSE(hub.findCurrentContextView(name));
    EXPECT_EQ(0x80000000u, hub.updateFocus());
    // Removed again so that the fixture is not torn down with a layer naming a view that has no
    // object.
    hub.viewLayer("LayerHelp").clearViewName();
}

TEST_F(ViewsFixture, FullScreenPagesHideTheHomePageUntilTheyClose)
{
    ConsoleHolder home{nullptr, "LayerMain", "View_Overview", true};
    ASSERT_EQ(0u, hub.addViewHolder(&home));
    (void)hub.openView("View_Overview", none);
    ASSERT_TRUE(console(home)->isVisible());
    (void)hub.openView("View_ServiceSetup", none);
    // isHidden() asks for the page's own hidden state and not for that of its parents. The page is
    // hidden within openView(), so no events are run in between.
    EXPECT_TRUE(console(home)->isHidden());
    (void)hub.closeView("LayerService", "");
    EXPECT_FALSE(console(home)->isHidden());
    // The selected-channel page is a home page too.
    (void)hub.openView("View_SelChView", none);
    (void)hub.openView("View_ServiceSetup", none);
    EXPECT_TRUE(console(main)->isHidden());
    // Any other main page is never hidden.
    ConsoleHolder other{nullptr, "LayerMain", "View_ChView", true};
    ASSERT_EQ(0u, hub.addViewHolder(&other));
    (void)hub.openView("View_ChView", none);
    // Hiding is refused with the error code for a main page that is not one of the two home pages.
    EXPECT_EQ(0x80000000u, hub.hideMainLayerViewTemporarily());
    EXPECT_FALSE(console(other)->isHidden());
}

TEST(HomeKey, TargetsByViewModeAndClosing)
{
    using Hub = TAVRIN::TavrinGUISystem;
    // This local none is an empty string and hides the empty option map of the same name that the
    // other tests pass.
    const QString ov("View_Overview"), sel("View_SelChView"), other("View_ChView"), none;
    const struct {
        QString current;
        unsigned int mode;
        bool closed;
        unsigned int overviewMode;
        QString last;
        QString target;
    } cases[] = {
        {ov, 0, true, 1, none, ov},     {ov, 0, true, 0, none, none},   {ov, 0, false, 0, none, ov},
        {ov, 1, true, 0, none, ov},     {ov, 1, true, 1, none, none},   {ov, 2, true, 0, none, none},
        {ov, 2, false, 0, none, ov},    {ov, 3, true, 0, none, sel},    {ov, 4, true, 0, none, none},
        {ov, 5, false, 0, none, sel},   {ov, 6, false, 0, none, ov},    {ov, 9, true, 1, none, ov},
        {ov, 9, false, 1, none, none},  {sel, 0, false, 0, none, ov},   {sel, 3, true, 0, none, none},
        {sel, 3, false, 0, none, none}, {sel, 4, true, 0, none, none},  {sel, 6, false, 0, none, ov},
        {sel, 8, false, 0, none, none}, {other, 2, true, 0, none, ov},  {other, 3, false, 0, none, sel},
        {other, 4, false, 0, sel, sel}, {other, 5, true, 0, none, none}, {none, 7, false, 0, none, ov},
        {none, 6, true, 0, ov, ov},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.target, Hub::homeKeyTarget(c.current, c.mode, c.closed, c.overviewMode, c.last))
            << c.current.toStdString() << " mode " << c.mode << " closed " << c.closed;
    }
}

TEST_F(ViewsFixture, HomeClosesUpperLayersAndMenuToggles)
{
    ConsoleHolder home{nullptr, "LayerMain", "View_Overview", true};
    ASSERT_EQ(0u, hub.addViewHolder(&home));
    (void)hub.openView("View_ChView", none);  // not registered: nothing on the main layer
    (void)hub.openView("View_ServiceSetup", none);
    (void)hub.openView("View_Library", none);
    // The events are built by hand and passed to the hub directly. The three keys differ in the
    // third number of the panel id: 4 for home, 5 for the library and 6 for the menu.
    UIWidgets::HUIButtonEvent press(UIWidgets::PanelId(2, 0, 4, 0, 0), UIWidgets::HUIButtonEvent::ButtonPress);
    EXPECT_TRUE(hub.invokeHome(press));
    // The upper layers are empty as soon as the call returns, while the home page is looked for
    // only after the events have run.
    EXPECT_TRUE(layerView("LayerService").isEmpty());
    EXPECT_TRUE(layerView("LayerLibrary").isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(QString("View_Overview"), layerView("LayerMain"));  // mode 0 without a tree

    UIWidgets::HUIButtonEvent menu(UIWidgets::PanelId(2, 0, 6, 0, 0), UIWidgets::HUIButtonEvent::ButtonPress);
    EXPECT_TRUE(hub.invokeMenu(menu));
    QCoreApplication::processEvents();
    EXPECT_EQ(QString("View_ContextMenu"), layerView("LayerContextMenu"));
    // The same press closes the menu because its layer is now occupied. The events had to run
    // first so that this press finds it open.
    EXPECT_TRUE(hub.invokeMenu(menu));
    QCoreApplication::processEvents();
    EXPECT_TRUE(layerView("LayerContextMenu").isEmpty());

    // A modal view blocks the library: nothing opens.
    UIWidgets::HUIButtonEvent library(UIWidgets::PanelId(2, 0, 5, 0, 0), UIWidgets::HUIButtonEvent::ButtonPress);
    (void)hub.openView("View_Lock", none);
    QMap<QString, QVariant> options;
    EXPECT_FALSE(hub.isLibraryAvailable(options));
    // The key counts as handled although nothing opens. View_Library is registered, so the empty
    // layer comes from the modal view and not from an unknown name.
    EXPECT_TRUE(hub.invokeLibrary(library));
    QCoreApplication::processEvents();
    EXPECT_TRUE(layerView("LayerLibrary").isEmpty());
}

#include "test_views.moc"

// The context menu over a console page on the console's context-menu
// layer: its columns for 3, 7 and 12 items, choosing items, closing, and
// connections that start clean for each view it opens for.
#include "HelpMenuTestSupport.h"

#include <QTest>

#include "TavrinGUI/Confirmation/View_ContextMenu.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/PAButton.h"

using namespace helpmenutest;
using TAVRIN::View_ContextMenu;

namespace {

// A menu page on LayerMain owns the items and counts how often each was invoked; View_ContextMenu
// shows them on LayerContextMenu. Tests open both through openOver() and compare the page's
// counts.
class ContextMenu : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        // The menu is closed before the page whose items it shows.
        c.close("LayerContextMenu");
        c.close("LayerMain");
        c.reset();
    }
    // Opens a menu page with that many items, then the menu over it.
    View_ContextMenu* openOver(const char* page, int items)
    {
        // EXPECT is used because an ASSERT can't return from a function with a result. Callers
        // must ASSERT that the returned pointer isn't null.
        EXPECT_TRUE(c.open(page));
        MenuPage* owner = c.view<MenuPage>(page);
        EXPECT_NE(nullptr, owner);
        if (owner == nullptr) {
            return nullptr;
        }
        owner->setItems(items);
        // The page's own opening closes the menu layer, posted.
        QCoreApplication::processEvents();
        // The page's posted close has to run before this open, or it would take the new menu away.
        // _CurrentView names the view whose items are shown.
        EXPECT_TRUE(c.open("View_ContextMenu", {{"_CurrentView", page}}));
        return c.view<View_ContextMenu>("View_ContextMenu");
    }
    Console& c = helpConsole();
};

TEST_F(ContextMenu, ItemsFillOneOrTwoColumnsFromTheScreenEdge)
{
    // Both panels end at x 800 (678 + 122 and 568 + 232); the second column adds 110 to the width.
    // Of 12 items only the first 10 get a button.
    const struct {
        int items;
        QRect base;
        int shown;
    } cases[] = {{3, QRect(678, 3, 122, 396), 3}, {7, QRect(568, 3, 232, 396), 7}, {12, QRect(568, 3, 232, 396), 10}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.items);
        View_ContextMenu* menu = openOver("View_MenuPageA", k.items);
        ASSERT_NE(nullptr, menu);
        UIWidgets::PAWidget* base = menu->findChild<UIWidgets::PAWidget*>("MenuBase");
        ASSERT_NE(nullptr, base);
        EXPECT_EQ(k.base, base->geometry());
        const bool twoColumns = k.items > 5;
        int shown = 0;
        for (int b = 0; b < View_ContextMenu::BUTTON_COUNT; ++b) {
            UIWidgets::PAButton* button = menu->button(b);
            ASSERT_NE(nullptr, button);
            // Buttons run down the columns, five to each, and keep their places in both layouts.
            // Button 7 is column 1, row 2, so x = 110 + 25 = 135 and y = 2 * 71 + 20 = 162.
            EXPECT_EQ(QRect((b / 5) * 110 + 25, (b % 5) * 71 + 20, 92, 71), button->geometry()) << b;
            // With two columns the right one, at the screen edge, takes items 0 to 4 and the left
            // one items 5 to 9. For 7 items button 5 shows item 0, button 0 shows item 5, and
            // button 2 would be item 7 and stays hidden.
            const int item = !twoColumns ? b : (b >= 5 ? b - 5 : b + 5);
            EXPECT_EQ(unsigned(item), button->tag()) << b;
            EXPECT_EQ(item < k.shown, button->isVisible()) << b;
            if (button->isVisible()) {
                ++shown;
                EXPECT_EQ(QString::number(item), button->title()) << b;
            }
        }
        EXPECT_EQ(k.shown, shown);
        (void)viewtest::saveScreen(QStringLiteral("context_menu_%1_items").arg(k.items));
        c.close("LayerContextMenu");
    }
}

TEST_F(ContextMenu, ChoosingAnItemRunsItOnceAndClosesWhenItAsks)
{
    View_ContextMenu* menu = openOver("View_MenuPageA", 3);
    ASSERT_NE(nullptr, menu);
    MenuPage* owner = c.view<MenuPage>("View_MenuPageA");
    // Item 1 stays open, item 2 is disabled.
    owner->getContextMenu()->getItem(1)->setAutoClose(false);
    owner->getContextMenu()->getItem(2)->setEnable(false);
    // The changed item flags reach the buttons through this refresh, so it must come before the
    // check and the clicks.
    ASSERT_EQ(0u, c.hub.sendRefreshViewEvent("View_ContextMenu", false));
    EXPECT_FALSE(menu->button(2)->isEnabled());

    QTest::mouseClick(menu->button(2), Qt::LeftButton);
    QTest::mouseClick(menu->button(1), Qt::LeftButton);
    QCoreApplication::processEvents();
    // With three items there is one column and button numbers equal item numbers. The events were
    // processed first, so a close posted by item 1 would already have taken effect.
    EXPECT_EQ((std::vector<int>{0, 1, 0}), owner->invoked);
    EXPECT_EQ(QString("View_ContextMenu"), c.current("LayerContextMenu"));
    // A press on the panel between the buttons keeps it open too.
    QTest::mouseClick(menu->findChild<UIWidgets::PAWidget*>("MenuBase"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(QString("View_ContextMenu"), c.current("LayerContextMenu"));

    // Item 0 keeps its automatic close. It runs once, and the menu goes only when the queue is
    // processed.
    QTest::mouseClick(menu->button(0), Qt::LeftButton);
    EXPECT_EQ(QString("View_ContextMenu"), c.current("LayerContextMenu")) << "the close is posted";
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<int>{1, 1, 0}), owner->invoked);
    EXPECT_TRUE(c.current("LayerContextMenu").isEmpty());
}

TEST_F(ContextMenu, PressBesideThePanelCloses)
{
    View_ContextMenu* menu = openOver("View_MenuPageA", 3);
    ASSERT_NE(nullptr, menu);
    // x 100 is well left of the panel, which starts at 678 for three items.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, QPoint(100, 200));
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.current("LayerContextMenu").isEmpty());
    EXPECT_EQ((std::vector<int>{0, 0, 0}), c.view<MenuPage>("View_MenuPageA")->invoked);
}

TEST_F(ContextMenu, EachOpeningConnectsEveryButtonToOneItem)
{
    // The seven connections made for page A are the ones that must not survive into the opening
    // for page B.
    View_ContextMenu* menu = openOver("View_MenuPageA", 7);
    ASSERT_NE(nullptr, menu);
    c.close("LayerContextMenu");
    menu = openOver("View_MenuPageB", 2);
    ASSERT_NE(nullptr, menu);
    MenuPage* first = c.view<MenuPage>("View_MenuPageA");
    MenuPage* second = c.view<MenuPage>("View_MenuPageB");
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    // Pressing item 0 then asks for no close while the remaining buttons are still being pressed.
    second->getContextMenu()->getItem(0)->setAutoClose(false);
    // press() and release() are called directly so that hidden buttons are reached as well. A
    // connection left from page A would raise a count there, and a doubled one would give 2 on
    // page B.
    for (int b = 0; b < View_ContextMenu::BUTTON_COUNT; ++b) {
        menu->button(b)->press();
        menu->button(b)->release();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, 0, 0}), first->invoked);
    EXPECT_EQ((std::vector<int>{1, 1}), second->invoked);
}

TEST_F(ContextMenu, OpensOnlyOverAViewWithAMenu)
{
    // View_Overview is a real, open page, but without a context menu it is refused just like an
    // unknown name.
    ASSERT_TRUE(c.open("View_Overview"));
    QCoreApplication::processEvents();
    for (const char* name : {"View_Overview", "View_NoSuchView", ""}) {
        EXPECT_FALSE(c.open("View_ContextMenu", {{"_CurrentView", name}})) << name;
        EXPECT_TRUE(c.current("LayerContextMenu").isEmpty()) << name;
    }
}

TEST_F(ContextMenu, AMenuWhoseViewIsGoneShowsNothing)
{
    View_ContextMenu* menu = openOver("View_MenuPageB", 4);
    ASSERT_NE(nullptr, menu);
    ASSERT_NE(nullptr, menu->currentMenu());
    UIWidgets::ViewHolder* holder = c.hub.viewHolder("View_MenuPageB");
    // The hub's focus and the layer's view name are dropped around the delete, so that neither
    // still refers to the deleted page.
    c.hub.forgetFocusedView();
    delete holder->view();
    c.hub.viewLayer("LayerMain").clearViewName();
    EXPECT_EQ(nullptr, menu->currentMenu());
    // Refreshing, pressing a button and painting must all cope with a menu that is no longer
    // there; the view can still be closed normally.
    EXPECT_EQ(unsigned(UIWidgets::RES_IGNORED), menu->eventRefresh());
    menu->button(0)->press();
    menu->button(0)->release();
    (void)c.window->getRootWidget()->grab();
    c.close("LayerContextMenu");
    EXPECT_TRUE(c.current("LayerContextMenu").isEmpty());
}

}  // namespace

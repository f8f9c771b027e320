// The console preferences of the Setup menu over a small table of the nine
// parameters, and the network-interface choice over a fixed interface list
// with a recording "Sync" thread.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "Expression/ExpressionCollection.h"
#include "ModelFramework/ISimpleModelAccess.h"
#include "ModelFramework/SimpleModelCore.h"
#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "UI/GUISystem/GUISystem.h"

using TAVRIN::TavrinClientGUI;
using TAVRIN::TavrinClientWindow;

namespace {

// The nine preference parameters as a flat table that counts its writes.
class Preferences : public ModelFramework::ISimpleModelAccess {
public:
    // The callback is dropped, so the table never announces a change. A test that alters a value
    // behind the window's back has to open the menu before the window can notice.
    void setCallback(ModelFramework::ISimpleModelAccessCallback*) override {}
    const char* modelName() const override { return "Preferences"; }
    // The parameter number is simply the position of the text in kParameterAddresses. An unknown
    // text returns 0x80000000 and leaves number as it was.
    unsigned int convertAddress(unsigned int& number, const char* text) const override
    {
        for (unsigned int i = 0; i < TavrinClientWindow::PRM_NUM; ++i) {
            if (std::strcmp(text, TavrinClientWindow::kParameterAddresses[i]) == 0) {
                number = i;
                return 0;
            }
        }
        return 0x80000000u;
    }
    unsigned int addressNum() const override { return TavrinClientWindow::PRM_NUM; }
    const char* address(unsigned int n) const override { return TavrinClientWindow::kParameterAddresses[n]; }
    unsigned int type(unsigned int) const override { return 0x102; }
    // The comma operator makes this and the getters like it assign out first and then return 0,
    // the success code. With the maximum below, the range is 0 to 10, which holds the values these
    // tests store.
    unsigned int minimumValue(unsigned int, JVariant& out) const override { return out = 0u, 0; }
    unsigned int maximumValue(unsigned int, JVariant& out) const override { return out = 10u, 0; }
    unsigned int defaultValue(unsigned int, JVariant& out) const override { return out = 0u, 0; }
    unsigned int nominalValue(unsigned int, JVariant& out) const override { return out = 0u, 0; }
    unsigned int scaleValue(unsigned int, unsigned int& out) const override { return out = 1, 0; }
    unsigned int stepValue(unsigned int, JVariant& out) const override { return out = 1u, 0; }
    const char* unitString(unsigned int) const override { return ""; }
    unsigned int kind(unsigned int, unsigned int& out) const override { return out = 0, 0; }
    // Each call counts, even one that stores the value already there, so a needless write shows up
    // in the totals. No range check is made.
    unsigned int setValue(unsigned int n, const JVariant& v, ModelFramework::uint8, bool) override
    {
        values[n] = v;
        ++writes[n];
        return 0;
    }
    unsigned int value(unsigned int n, JVariant& out, ModelFramework::uint8*) const override
    {
        out = values[n];
        return 0;
    }
    // Public so that a test can assign to it directly, as a change from the console's side would.
    // Such an assignment goes round setValue and leaves the write counts alone.
    JVariant values[TavrinClientWindow::PRM_NUM];
    int writes[TavrinClientWindow::PRM_NUM] = {};
    int total() const
    {
        int sum = 0;
        for (int w : writes) {
            sum += w;
        }
        return sum;
    }
};

class SetupMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Assigned directly, so each parameter starts as an unsigned 0 with a write count of 0.
        for (JVariant& v : table.values) {
            v = 0u;
        }
        // The core has to hold the table before the window is told to use the model data, because
        // the window reaches the table through the system and its core.
        ASSERT_EQ(0u, core.initialize(table));
        ASSERT_EQ(0u, window.setModelDataCollection());
    }
    // Runs before the members are destroyed, so the core is finalized while the table and the
    // window still exist.
    void TearDown() override { (void)core.finalize(); }

    // Finds an item by its exact text, ampersands included, in the menu itself or in a submenu
    // below it. The first match wins, so the texts looked up must be unique within the menu; null
    // means there is none.
    static QAction* action(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->findChildren<QAction*>() + menu->actions()) {
            if (a->text() == text) {
                return a;
            }
        }
        for (QMenu* sub : menu->findChildren<QMenu*>()) {
            for (QAction* a : sub->actions()) {
                if (a->text() == text) {
                    return a;
                }
            }
        }
        return nullptr;
    }
    // Looks only at the menu's own entries and skips one that has the text but opens no submenu.
    static QMenu* submenu(QMenu* menu, const QString& title)
    {
        for (QAction* a : menu->actions()) {
            if (a->menu() != nullptr && a->text() == title) {
                return a->menu();
            }
        }
        return nullptr;
    }

    // The order of these members matters: each is built on those above it, and destruction runs in
    // reverse, so the window goes before the system, core and table it works on.
    Preferences table;
    ModelFramework::SimpleModelCore core;
    Expression::ExpressionCollection expressions;
    UIWidgets::GUISystem system{core, expressions};
    TavrinClientWindow window{system};
};

} // namespace

// Check marks follow the parameters when a menu opens. A check mark that
// changes runs its item's handler as a choice would: the channel select
// link, changed from the console's side, is written to both directions
// again; the choice groups write nothing.
TEST_F(SetupMenu, OpeningMenusChecksAsTheParametersSay)
{
    table.values[TavrinClientWindow::PRM_CH_SELECT_LINK_FROM_CONSOLE] = 1u;
    table.values[TavrinClientWindow::PRM_CONFIRM_RECALL] = 1u;
    table.values[TavrinClientWindow::PRM_DELAY_SCALE] = 2u;
    table.values[TavrinClientWindow::PRM_HOME_KEY] = 2u;  // no entry has 2
    QMenu* setup = window.menuSetup();
    // Emitting the signal runs the refresh without showing a popup. Each submenu refreshes on its
    // own signal, so the loop below emits those too.
    emit setup->aboutToShow();
    // Titles are compared exactly, so the space at the end of "&Confirmation " is needed.
    for (const char* title : {"&Confirmation ", "&Display Delay Scale", "&Frame Rate", "&Home Button Function"}) {
        ASSERT_NE(nullptr, submenu(setup, title)) << title;
        emit submenu(setup, title)->aboutToShow();
    }
    EXPECT_EQ(1u, table.values[TavrinClientWindow::PRM_CH_SELECT_LINK_FROM_CONSOLE].toUInt32());
    EXPECT_EQ(1u, table.values[TavrinClientWindow::PRM_CH_SELECT_LINK_TO_CONSOLE].toUInt32());
    // Only the FROM value was set to 1 by hand. Opening the menu checks the item, whose handler
    // writes both directions, so TO goes from 0 to 1 with one counted write.
    EXPECT_EQ(1, table.writes[TavrinClientWindow::PRM_CH_SELECT_LINK_TO_CONSOLE]);
    EXPECT_EQ(1u, table.values[TavrinClientWindow::PRM_CONFIRM_RECALL].toUInt32());
    // Store is 0 and its item was unchecked already, so its mark does not move and its handler
    // does not run.
    EXPECT_EQ(0, table.writes[TavrinClientWindow::PRM_CONFIRM_STORE]);
    EXPECT_EQ(0, table.writes[TavrinClientWindow::PRM_DELAY_SCALE]);
    EXPECT_EQ(0, table.writes[TavrinClientWindow::PRM_HOME_KEY]);
    // Opened again with nothing changed: no check mark moves, nothing is written.
    const int before = table.total();
    emit setup->aboutToShow();
    emit submenu(setup, "&Confirmation ")->aboutToShow();
    EXPECT_EQ(before, table.total());
    EXPECT_TRUE(action(setup, "&Channel Select Link")->isChecked());
    EXPECT_TRUE(action(setup, "&Recall")->isChecked());
    EXPECT_FALSE(action(setup, "&Store")->isChecked());
    EXPECT_TRUE(action(setup, "ms")->isChecked());
    for (const char* home : {"CH Strip", "Selected Channel", "CH Strip && Selected Channel"}) {
        EXPECT_FALSE(action(setup, home)->isChecked()) << home;
    }
}

// The check mark a menu shows when it opens is the group's own: a later
// choice moves it, so one item of each group is checked at all times.
TEST_F(SetupMenu, EachChoiceMenuKeepsOneCheckMark)
{
    // The numbers are parameter values, not positions in the menu. In the first row a stored 2
    // shows "ms", choosing "feet" writes 1, and a 3 set from outside shows "frame".
    const struct {
        const char* menu;
        unsigned index;
        unsigned stored;
        const char* shown;
        const char* chosen;
        unsigned written;
        unsigned restored;
        const char* shownAgain;
    } cases[] = {
        {"&Display Delay Scale", TavrinClientWindow::PRM_DELAY_SCALE, 2, "ms", "feet", 1, 3, "frame"},
        {"&Frame Rate", TavrinClientWindow::PRM_FRAME_RATE, 2, "29.97", "25", 4, 1, "30D"},
        {"&Home Button Function", TavrinClientWindow::PRM_HOME_KEY, 3, "Selected Channel", "CH Strip", 0, 4,
         "CH Strip && Selected Channel"},
    };
    for (const auto& c : cases) {
        QMenu* menu = submenu(window.menuSetup(), c.menu);
        ASSERT_NE(nullptr, menu) << c.menu;
        // Collects every checked item, so comparing with a list of one fails both when no mark is
        // left and when two are.
        const auto checked = [menu] {
            QStringList marks;
            for (QAction* a : menu->actions()) {
                if (a->isChecked()) {
                    marks << a->text();
                }
            }
            return marks;
        };
        table.values[c.index] = c.stored;
        emit menu->aboutToShow();
        EXPECT_EQ(QStringList{c.shown}, checked()) << c.menu;
        action(menu, c.chosen)->trigger();
        EXPECT_EQ(QStringList{c.chosen}, checked()) << c.menu;
        // Read straight after the trigger: the write must reach the table before trigger returns.
        EXPECT_EQ(c.written, table.values[c.index].toUInt32()) << c.menu;
        // Changed elsewhere (the console, a recall): the next opening shows it.
        table.values[c.index] = c.restored;
        emit menu->aboutToShow();
        EXPECT_EQ(QStringList{c.shownAgain}, checked()) << c.menu;
    }
}

// No menu is opened here, so the handlers must work without a refresh first. All parameters start
// at 0, and the one trigger of the link item sets both directions.
TEST_F(SetupMenu, ChoicesWriteTheirParameters)
{
    QMenu* setup = window.menuSetup();
    action(setup, "&Channel Select Link")->trigger();
    EXPECT_EQ(1u, table.values[TavrinClientWindow::PRM_CH_SELECT_LINK_FROM_CONSOLE].toUInt32());
    EXPECT_EQ(1u, table.values[TavrinClientWindow::PRM_CH_SELECT_LINK_TO_CONSOLE].toUInt32());
    action(setup, "&Store")->trigger();
    EXPECT_EQ(1u, table.values[TavrinClientWindow::PRM_CONFIRM_STORE].toUInt32());
    action(setup, "frame")->trigger();
    EXPECT_EQ(3u, table.values[TavrinClientWindow::PRM_DELAY_SCALE].toUInt32());
    action(setup, "29.97D")->trigger();
    EXPECT_EQ(3u, table.values[TavrinClientWindow::PRM_FRAME_RATE].toUInt32());
    action(setup, "CH Strip && Selected Channel")->trigger();
    EXPECT_EQ(4u, table.values[TavrinClientWindow::PRM_HOME_KEY].toUInt32());
}

namespace {

// Each entry is the system name, used for connecting, and then the display name, used for the
// menu. The empty second name is what keeps wlan0 out of the menu.
unsigned int twoInterfaces(TavrinClientGUI::InterfaceList& list)
{
    list.push_back({"eth0", "Wired"});
    list.push_back({"wlan0", ""});
    return 0;
}

class NetworkInterfaces : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)editortest::threads();
        // The recording threads are shared between tests, so commands left by an earlier one would
        // spoil the counts.
        editortest::threads().sync.clearMessages();
        // The source is static: it is set before the GUI object exists, and TearDown resets it
        // only after that object is deleted.
        TavrinClientGUI::setInterfaceSource(&twoInterfaces);
        gui = new TavrinClientGUI();
    }
    void TearDown() override
    {
        delete gui;
        TavrinClientGUI::setInterfaceSource(nullptr);
    }
    // Waits for the expected number of commands, then a little longer so that surplus ones are
    // caught as well. If the wait runs out, the shorter list is returned and the caller's
    // comparison fails. The list covers the whole test so far, not just what came since the last
    // call.
    std::vector<std::string> commands(size_t expected)
    {
        (void)editortest::waitFor([&] { return editortest::threads().sync.messages().size() >= expected; });
        tavrintest::settle(50);
        std::vector<std::string> out;
        for (const TMS::AbstractMessage& m : editortest::threads().sync.drainedMessages()) {
            // A command without an interface keeps the separating space, hence "Disconnect " in
            // the expected lists.
            out.push_back(editortest::text(m, "CommandName") + " " + editortest::text(m, "Interface"));
        }
        return out;
    }
    TavrinClientGUI* gui = nullptr;
};

} // namespace

// The name is looked up first: an unknown one sends nothing at all, and the
// interface in use is not switched to again.
TEST_F(NetworkInterfaces, OnlyAKnownNewInterfaceIsSwitchedTo)
{
    EXPECT_EQ(0x80000000u, gui->connectNetworkIF("eth9"));
    EXPECT_TRUE(commands(0).empty());
    EXPECT_EQ(0u, gui->connectNetworkIF("eth0"));
    EXPECT_EQ((std::vector<std::string>{"Disconnect ", "SetInterface eth0"}), commands(2));
    EXPECT_EQ("eth0", gui->getCurNetworkInterfaceName());
    EXPECT_EQ(0u, gui->connectNetworkIF("eth0"));
    // Still the two commands of the first switch; a second switch would make it four.
    EXPECT_EQ(2u, commands(2).size());
}

TEST_F(NetworkInterfaces, MenuListsNamedInterfacesAndCheckTheOneInUse)
{
    // Connecting first gives the menu an interface in use to check, and accounts for the two
    // commands counted below.
    ASSERT_EQ(0u, gui->connectNetworkIF("eth0"));
    TavrinClientWindow* window = gui->mainWindow();
    ASSERT_EQ(0u, window->updateNetworkInterfaceMenu());
    QMenu* menu = nullptr;
    for (QAction* a : window->menuSetup()->actions()) {
        menu = a->text() == "&Network Interface" ? a->menu() : menu;
    }
    ASSERT_NE(nullptr, menu);
    ASSERT_EQ(1, menu->actions().size());  // wlan0 has no display name
    EXPECT_EQ("&Wired", menu->actions()[0]->text());
    EXPECT_TRUE(menu->actions()[0]->isChecked());
    // Choosing the interface in use sends nothing.
    menu->actions()[0]->trigger();
    EXPECT_EQ(2u, commands(2).size());
    // A rebuilt menu does not grow.
    ASSERT_EQ(0u, window->updateNetworkInterfaceMenu());
    EXPECT_EQ(1, menu->actions().size());
}

TEST_F(NetworkInterfaces, OnePollTimerAndTheFirstInterfaceWithoutAMemory)
{
    // A second start replaces the poll rather than adding one.
    ASSERT_EQ(0u, gui->startNetworkInterface());
    ASSERT_EQ(0u, gui->startNetworkInterface());
    // Timer id 0 stands for no timer running.
    EXPECT_NE(0, gui->networkTimerId());
    // The first poll sees a new list and, with nothing remembered, takes
    // the first interface; polling then stops.
    ASSERT_EQ(0u, gui->checkNetworkInterfaces());
    // The poll is called directly instead of waiting for the timer. It switches to eth0 because
    // that is first in the list.
    EXPECT_EQ((std::vector<std::string>{"Disconnect ", "SetInterface eth0"}), commands(2));
    EXPECT_EQ(0, gui->networkTimerId());
    ASSERT_EQ(0u, gui->checkNetworkInterfaces());  // unchanged list: nothing
    EXPECT_EQ(2u, commands(2).size());
}

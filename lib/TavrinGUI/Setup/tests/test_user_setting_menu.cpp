// The USER SETUP page and the base of the user's own setting pages: the
// pages it opens and their back target, the lock that closes the service
// layer through the tool bar, the editor's greyed out entries and the
// two-line titles.
#include "SettingMenuTestSupport.h"

#include <QTest>

#include "TavrinGUI/Setup/View_UserSettingMenu.h"
#include "UI/GUIWidget/PAButton.h"

using namespace settingmenutest;
using TAVRIN::View_UserSettingMenu;

namespace {

// Fixture around a console that outlives the single test: c is a reference to whatever
// menuConsole() returns, so views, stored values and recorded requests would carry over. For this
// reason the reset runs both before and after each test.
class UserSettingMenu : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    // Both layers are closed after each test, although only the lock test opens the tool bar, and
    // the reset comes last.
    void TearDown() override
    {
        c.close("LayerService");
        c.close("LayerToolBar");
        c.reset();
    }
    // Opens the page with View_SettingMenu as its back target, which the first test reads back
    // through backViewName(). The checks here are EXPECT because ASSERT cannot be used in a
    // function that returns a value, so callers must test the pointer themselves.
    View_UserSettingMenu* openMenu()
    {
        EXPECT_TRUE(c.open("View_UserSettingMenu", {{QStringLiteral("_LeftButton"), QStringLiteral("View_SettingMenu")}}));
        c.settle();
        View_UserSettingMenu* menu = c.view<View_UserSettingMenu>("View_UserSettingMenu");
        EXPECT_NE(nullptr, menu);
        return menu;
    }
    viewtest::Console& c = menuConsole();
};

// Rows of a picture that hold text of the titles' grey.
std::vector<int> inkRows(const QImage& image, const QRect& area)
{
    // Each row appears once and in rising order, since the inner loop stops at the first bright
    // pixel. A jump of more than one between neighbours therefore means blank rows.
    std::vector<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 110) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

}  // namespace

TEST_F(UserSettingMenu, PagesOpenWithTheBackTargetAndTheLoginWithAnEmptyOne)
{
    View_UserSettingMenu* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    struct Case {
        unsigned int tag;
        const char* view;
    };
    // Rows with a null view are tags that must request nothing. Tag 7 is left out because it
    // locks, which the next test covers.
    const Case cases[] = {{1, "View_SettingPreference"}, {2, "View_SettingUserDefined"},
                          {3, "View_SettingSaveLoad"},   {4, "View_SettingUserAccount"},
                          {5, "View_SettingBrightness"}, {6, "View_SettingFaderBank"},
                          {8, "View_HelpTutorial"},      {9, "View_SettingLogin"},
                          {10, nullptr},                 {11, "View_TestFader"},
                          {12, "View_TestLcd"},          {13, "View_TestTouchDraw"},
                          {14, "View_TestImageViewer"},  {0, nullptr},
                          {17, nullptr}};
    // One hidden button plays every entry by changing its tag. The handler is called directly, so
    // an entry's greyed out state does not matter here.
    UIWidgets::PAButton probe(menu, UIWidgets::PAButton::Push, QString(), 0);
    probe.hide();
    for (const Case& k : cases) {
        c.hub.requests.clear();
        probe.setTag(k.tag);
        menu->pressButton(&probe);
        if (k.view == nullptr) {
            EXPECT_TRUE(c.hub.requests.empty()) << k.tag;
            continue;
        }
        // ASSERT, because the next line indexes the list.
        ASSERT_EQ(1u, c.hub.requests.size()) << k.tag;
        const viewtest::Request& request = c.hub.requests[0];
        EXPECT_EQ(QString::fromLatin1(k.view), request.view);
        EXPECT_TRUE(request.posted);
        ASSERT_EQ(1, request.options.size()) << k.tag;
        // Needed before the value is compared: a missing key would also read as an empty string
        // and let the login case pass.
        ASSERT_TRUE(request.options.contains(QStringLiteral("_LeftButton"))) << k.tag;
        EXPECT_EQ(k.tag == 9 ? QString() : QStringLiteral("View_UserSettingMenu"),
                  request.options.value(QStringLiteral("_LeftButton")).toString())
            << k.tag;
    }
    QString title;
    EXPECT_EQ(0u, menu->getBookmarkTitle(title));
    EXPECT_EQ(QStringLiteral("USER SETUP"), title);
    // Opened from the SETUP page, its back button returns there.
    EXPECT_TRUE(buttonOf(*menu, "LeftButton")->isVisible());
    EXPECT_EQ(QStringLiteral("View_SettingMenu"), menu->backViewName());
}

TEST_F(UserSettingMenu, LockClosesTheServiceLayerThroughTheToolBar)
{
    ASSERT_TRUE(c.open("View_ToolBar"));
    View_UserSettingMenu* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    // The page's own mark: the tool bar lights its tab and does not act.
    EXPECT_EQ(6u, c.get(kServices).toUInt32());
    EXPECT_EQ(0, menu->serviceTab() - 6);
    // Gives the tool bar the chance to react to the value 6. The page must still be open
    // afterwards.
    c.settle();
    EXPECT_EQ(QStringLiteral("View_UserSettingMenu"), c.current("LayerService"));
    c.hub.requests.clear();
    UIWidgets::PAButton probe(menu, UIWidgets::PAButton::Push, QString(), 0);
    probe.hide();
    probe.setTag(7);
    menu->pressButton(&probe);
    // The stored value drops to 0 within the press itself, while the layer closes later, hence the
    // wait at the end of the test.
    EXPECT_EQ(0u, c.get(kServices).toUInt32());
    const viewtest::Request* lock = c.hub.lastRequest(QStringLiteral("View_Lock"));
    ASSERT_NE(nullptr, lock);
    EXPECT_EQ(QStringLiteral("View_UserSettingMenu"), lock->options.value(QStringLiteral("_LeftButton")).toString());
    EXPECT_TRUE(viewtest::waitFor([&] { return c.current("LayerService").isEmpty(); }));
}

TEST_F(UserSettingMenu, EditorLeavesOnlyItsOwnPagesAndTitlesBreakIntoTwoLines)
{
    View_UserSettingMenu* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    // Filled in the order of the loop's names, so the comparison checks the order as well as the
    // set.
    QStringList enabled;
    for (const char* name : {"Preference", "UserDefined", "SaveLoad", "UserAccount", "Brightness", "CustomFaderBank",
                             "Lock", "Help", "SwitchUser"}) {
        UIWidgets::PAButton* button = buttonOf(*menu, name);
        ASSERT_NE(nullptr, button) << name;
        if (button->isEnabled()) {
            enabled << QString::fromLatin1(name);
        }
    }
    EXPECT_EQ(QStringList({"UserDefined", "CustomFaderBank"}), enabled);

    // "User Defined\nControls": the second line's ink starts 18 pixels
    // below the first's.
    UIWidgets::PAButton* user = buttonOf(*menu, "UserDefined");
    // Leaves out the button's top 45 pixels, so that bright pixels there are not taken for title
    // text.
    const QRect titles = onScreen(*user).adjusted(0, 45, 0, 0);
    const std::vector<int> rows = inkRows(screen(), titles);
    ASSERT_FALSE(rows.empty());
    // Stays -1 when no gap is found. The difference below is then negative and the check fails.
    int second = -1;
    for (size_t i = 1; i < rows.size(); ++i) {
        // With ink in rows 50 to 60 and again from 68, the step from 60 to 68 is the gap: second
        // becomes 68, and 68 - 50 gives the expected 18.
        if (rows[i] > rows[i - 1] + 1) {
            second = rows[i];
            break;
        }
    }
    EXPECT_EQ(18, second - rows.front());
    EXPECT_EQ(QStringList(), missingMenuImages());
}

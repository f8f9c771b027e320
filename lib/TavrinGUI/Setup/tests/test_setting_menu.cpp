// The SETUP page on a running console core: what the editor greys out, the
// pages its buttons open, the phantom master only through its confirmation
// and under the user's right, the clock's button following the logged-in
// user on a console, and the maintenance entries.
#include "SettingMenuTestSupport.h"

#include <QTest>

#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinGUI/Setup/View_SettingMenu.h"
#include "UI/GUISystem/View.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/PAButton.h"

using namespace settingmenutest;
using TAVRIN::View_SettingMenu;

namespace {

// The editor test looks up each of these sixteen names and fails if one has no button. The order
// does not matter, because the names found disabled are sorted before they are compared.
const char* const kMenuButtons[] = {"SaveLoad", "Preference", "UserDefined", "CustomFaderBank", "Bus", "OMNI OUT",
                                    "Slot", "Recall Safe", "Mute Group", "+48VMaster", "Brightness", "Network",
                                    "Time", "Log", "Help", "About"};
// Each name here must also stand in kMenuButtons. The disabled names are collected from that list
// only, so a name found here alone could never be matched.
const QStringList kEditorDisabled = {"Brightness", "Preference", "SaveLoad", "Help",
                                     "Network",    "Time",       "About",    "Slot"};

// Returns the highest grey value in the area, from 0 to 255, and 0 for an empty area. The loops
// run up to and including bottom() and right(), because QRect gives the last pixel inside, not the
// one after it. The area must lie within the image.
int brightestGrey(const QImage& image, const QRect& area)
{
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            most = std::max(most, qGray(image.pixel(x, y)));
        }
    }
    return most;
}

// Pixels of the handled icons' orange in an area.
int orangePixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The conditional covers the whole chain of && tests, so a pixel adds 1 only when all
            // of its channels fit. For example (255, 150, 0) counts, while white fails because its
            // green is not below 190.
            count += c.red() > 200 && c.green() > 120 && c.green() < 190 && c.blue() < 80 ? 1 : 0;
        }
    }
    return count;
}

// The tests share the one console that menuConsole() returns, so rights, user and open layers
// would carry over from one test to the next. SetUp and TearDown bring them back to a known state.
class SettingMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        menuSignIn(0);
    }
    void TearDown() override
    {
        c.close("LayerConfirmation");
        c.close("LayerService");
        // User 0 is logged in before the rights are written back. The tests keep the same order
        // and change a right only while this user is logged in.
        menuSignIn(0);
        // These are the two rights the tests take away. EXPECT is used instead of ASSERT so that a
        // failure here still lets the second right and the reset run.
        EXPECT_EQ(0u, c.set(rightOf("48V"), JVariant(1u)));
        EXPECT_EQ(0u, c.set(rightOf("Time"), JVariant(1u)));
        c.reset();
    }
    // GoogleTest's ASSERT macros need a void function, so the checks here only record a failure
    // and the pointer returned may be null. Callers have to test it before use.
    View_SettingMenu* openMenu()
    {
        EXPECT_TRUE(c.open("View_SettingMenu"));
        c.settle();
        View_SettingMenu* menu = c.view<View_SettingMenu>("View_SettingMenu");
        EXPECT_NE(nullptr, menu);
        EXPECT_EQ(QStringLiteral("View_SettingMenu"), c.current("LayerService"));
        return menu;
    }
    // Closes the page and deletes its view but keeps the holder, so the next openMenu() gets a
    // page made under the conditions of that moment. Pointers to the old page or its buttons are
    // dangling afterwards. The ASSERT leaves only this helper, not the test that called it.
    void remakeMenu()
    {
        c.close("LayerService");
        // The hub drops its focused view before the delete, so that it does not keep hold of a
        // view that is about to go.
        c.hub.forgetFocusedView();
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(QStringLiteral("View_SettingMenu"));
        ASSERT_NE(nullptr, holder);
        delete holder->view();
    }
    viewtest::Console& c = menuConsole();
};

}  // namespace

TEST_F(SettingMenu, EditorGreysOutExactlyThePagesItLacksWhateverTheRights)
{
    // A plain user without the clock's right: the editor ignores rights here.
    ASSERT_EQ(0u, c.set(rightOf("Time"), JVariant(0u)));
    // User 2 logs in only after the right is withdrawn, so the page opens for a user who already
    // lacks it. "Time" would be disabled either way, so the proof lies in the whole list being the
    // same as for any other user.
    menuSignIn(2);
    View_SettingMenu* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    QStringList disabled;
    for (const char* name : kMenuButtons) {
        UIWidgets::PAButton* button = buttonOf(*menu, name);
        ASSERT_NE(nullptr, button) << name;
        if (!button->isEnabled()) {
            disabled << QString::fromLatin1(name);
        }
    }
    disabled.sort();
    // A sorted copy is compared, so the test catches a button greyed out too many as well as one
    // too few.
    QStringList expected = kEditorDisabled;
    expected.sort();
    EXPECT_EQ(expected, disabled);
    // A user change re-reads nothing in the editor.
    menuSignIn(0);
    EXPECT_FALSE(buttonOf(*menu, "Time")->isEnabled());

    // Greyed out buttons are drawn at a fifth of their light.
    const QImage shot = screen();
    // The same margins are cut from both buttons, 10 pixels at the top and 34 at the bottom, so
    // that like is compared with like.
    const int dim = brightestGrey(shot, onScreen(*buttonOf(*menu, "Time")).adjusted(0, 10, 0, -34));
    const int lit = brightestGrey(shot, onScreen(*buttonOf(*menu, "Log")).adjusted(0, 10, 0, -34));
    EXPECT_GT(lit, 200);
    // A fifth of full white is 51, so a limit of 110 leaves room for drawing differences and still
    // lies well below the 200 that the lit button must exceed.
    EXPECT_LT(dim, 110);

    QString title;
    EXPECT_EQ(0u, menu->getBookmarkTitle(title));
    EXPECT_EQ(QStringLiteral("SETUP"), title);
    EXPECT_TRUE(menu->isBookmarkable());
    // The page marks the tool bar's "System" tab without the tool bar acting.
    EXPECT_EQ(6u, c.get(kServices).toUInt32());
    c.close("LayerService");
    // Closing the page has to clear the mark again, or the tab would stay lit with no page behind
    // it.
    EXPECT_EQ(0u, c.get(kServices).toUInt32());
    EXPECT_EQ(QStringList(), missingMenuImages());
}

TEST_F(SettingMenu, ButtonsOpenTheirPagesWithTheBackTargetOnly)
{
    View_SettingMenu* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    UIWidgets::PAButton* bus = buttonOf(*menu, "Bus");
    ASSERT_NE(nullptr, bus);
    QTest::mouseClick(bus, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    const viewtest::Request* request = c.hub.lastRequest(QStringLiteral("View_SettingBus"));
    ASSERT_NE(nullptr, request);
    QMap<QString, QVariant> expected;
    // This is the complete option map. Comparing whole maps also fails on an extra option, and the
    // table below uses the same map for each page it expects.
    expected.insert(QStringLiteral("_LeftButton"), QStringLiteral("View_SettingMenu"));
    EXPECT_EQ(expected, request->options);
    EXPECT_TRUE(request->posted);

    // Every tag's page, with the maintenance row that no layout places.
    struct Case {
        unsigned int tag;
        const char* view;
    };
    // A null view means that the tag must send no request; 0 and 24 are the values just outside
    // the range in use. Tags 22 and 23 are left out because they act on the bridge and the
    // diagnosis, which the maintenance test checks.
    const Case cases[] = {{1, "View_SettingSaveLoad"},   {2, "View_SettingPreference"},
                          {3, "View_SettingUserDefined"}, {4, "View_SettingFaderBank"},
                          {5, "View_SettingBus"},         {6, "View_SettingOmniOut"},
                          {7, "View_SettingSlotSetup"},   {8, "View_SettingRecallSafe"},
                          {9, "View_SettingMuteGroupAssign"}, {10, nullptr},
                          {11, "View_SettingBrightness"}, {12, "View_SettingNetwork"},
                          {13, "View_SettingDateTime"},   {14, "View_SettingLog"},
                          {15, "View_HelpTutorial"},      {16, "View_SettingAbout"},
                          {17, nullptr},                  {18, "View_TestFader"},
                          {19, "View_TestLcd"},           {20, "View_TestTouchDraw"},
                          {21, "View_TestImageViewer"},   {0, nullptr},
                          {24, nullptr}};
    // One hidden button takes each tag in turn and is handed straight to pressButton(), which also
    // reaches tags without a placed button. It is a child of the menu but lives on the stack. That
    // works because it is destroyed at the end of the test, before TearDown closes the page.
    UIWidgets::PAButton probe(menu, UIWidgets::PAButton::Push, QString(), 0);
    probe.hide();
    for (const Case& k : cases) {
        // Without clearing, requests of earlier tags would add up and the count of one would hold
        // only for the first page.
        c.hub.requests.clear();
        probe.setTag(k.tag);
        menu->pressButton(&probe);
        if (k.view == nullptr) {
            EXPECT_TRUE(c.hub.requests.empty()) << k.tag;
            continue;
        }
        ASSERT_EQ(1u, c.hub.requests.size()) << k.tag;
        EXPECT_EQ(QString::fromLatin1(k.view), c.hub.requests[0].view);
        EXPECT_EQ(expected, c.hub.requests[0].options);
    }
    c.hub.requests.clear();
    // A null button must be accepted and do nothing.
    menu->pressButton(nullptr);
    EXPECT_TRUE(c.hub.requests.empty());
}

TEST_F(SettingMenu, HeldButtonShowsItsHandledIcon)
{
    View_SettingMenu* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    UIWidgets::PAButton* bus = buttonOf(*menu, "Bus");
    const QRect icon = onScreen(*bus).adjusted(0, 10, 0, -30);
    // The icon area has no orange at rest, so the pixels counted during the press can only come
    // from the handled icon.
    EXPECT_EQ(0, orangePixels(screen(), icon));
    QTest::mousePress(bus, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_GT(orangePixels(screen(), icon), 20);
    QTest::mouseRelease(bus, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(0, orangePixels(screen(), icon));
}

TEST_F(SettingMenu, PhantomMasterSwitchesOnlyThroughItsConfirmationAndWithTheRight)
{
    // The value found at the start is the reference, so the test holds whether the phantom master
    // was on or off.
    const unsigned int was = c.get(kPhantom).toUInt32();
    ASSERT_EQ(0u, c.set(rightOf("48V"), JVariant(0u)));
    menuSignIn(2);
    View_SettingMenu* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    UIWidgets::PAButton* phantom = buttonOf(*menu, "+48VMaster");
    ASSERT_NE(nullptr, phantom);
    // The missing right does not grey the button out. The press is taken and then refused with a
    // warning.
    ASSERT_TRUE(phantom->isEnabled());
    c.warnings.clear();
    QTest::mouseClick(phantom, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    c.settle();
    EXPECT_TRUE(c.warnings.ids.contains(QStringLiteral("WMID_PERMISSION_DENIED")));
    EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_ConfirmPhantomMaster")));
    EXPECT_EQ(was, c.get(kPhantom).toUInt32());
    EXPECT_TRUE(c.current("LayerConfirmation").isEmpty());

    // With the right: the confirmation opens, the button stays as it was.
    menuSignIn(0);
    ASSERT_EQ(0u, c.set(rightOf("48V"), JVariant(1u)));
    menuSignIn(2);
    // The refusal above left its warning in the list, which would make the later check for its
    // absence fail.
    c.warnings.clear();
    QTest::mouseClick(phantom, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    c.settle();
    EXPECT_TRUE(viewtest::waitFor([&] {
        return c.current("LayerConfirmation") == QLatin1String("View_ConfirmPhantomMaster");
    }));
    const viewtest::Request* request = c.hub.lastRequest(QStringLiteral("View_ConfirmPhantomMaster"));
    ASSERT_NE(nullptr, request);
    // The confirmation gets no "_LeftButton" option, unlike the pages opened from this menu.
    EXPECT_TRUE(request->options.isEmpty());
    EXPECT_EQ(was, c.get(kPhantom).toUInt32());
    EXPECT_FALSE(c.warnings.ids.contains(QStringLiteral("WMID_PERMISSION_DENIED")));
    // A press and a move alone open nothing.
    c.close("LayerConfirmation");
    // The confirmation is closed and the requests are cleared first, so that any request seen
    // before the release would come from the press or the move.
    c.hub.requests.clear();
    QTest::mousePress(phantom, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(phantom, QPoint(12, 12));
    c.settle();
    EXPECT_TRUE(c.hub.requests.empty());
    // The release completes the click, but the value must still be unchanged because nobody has
    // answered a confirmation.
    QTest::mouseRelease(phantom, Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
    c.settle();
    EXPECT_EQ(was, c.get(kPhantom).toUInt32());
}

TEST_F(SettingMenu, OnAConsoleTheClockFollowsTheUserLoggedIn)
{
    // The editor's greying out stays with the page: a page made anew.
    ConsoleApplication console;
    // The page has to be rebuilt after ConsoleApplication exists. A page left from an earlier test
    // would still carry the editor's greying out.
    remakeMenu();
    viewtest::Model model(TAVRIN::TavrinProductInfo::PRODUCT_ZQ8);
    ASSERT_EQ(0u, c.set(rightOf("Time"), JVariant(0u)));
    menuSignIn(2);
    View_SettingMenu* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    UIWidgets::PAButton* time = buttonOf(*menu, "Time");
    // Here the missing right does disable the button, whereas the editor disables it for every
    // user.
    EXPECT_FALSE(time->isEnabled());
    // Nothing else is greyed out on a console.
    for (const char* name : {"Brightness", "Preference", "SaveLoad", "Help", "Network", "About", "Slot"}) {
        EXPECT_TRUE(buttonOf(*menu, name)->isEnabled()) << name;
    }
    // The administrator holds every right: the page follows at once.
    menuSignIn(0);
    EXPECT_TRUE(time->isEnabled());
    menuSignIn(2);
    EXPECT_FALSE(time->isEnabled());
    // Removes the page made for the console while the console objects still exist, so that the
    // next test builds its own in the editor.
    remakeMenu();
}

TEST_F(SettingMenu, MaintenanceEntriesSetTheRunModeAndStartTheDiagnosis)
{
    View_SettingMenu* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    UIWidgets::PAButton probe(menu, UIWidgets::PAButton::Push, QString(), 0);
    probe.hide();
    TMS::AbstractThread* bridge = TMS::getThreadByName("GUIBridge");
    ASSERT_FALSE(bridge->isNull());
    c.hub.requests.clear();
    probe.setTag(22);
    menu->pressButton(&probe);
    JVariant mode;
    // The run mode may arrive after pressButton() has returned, so it is polled. A result of 0
    // from getSysParam means the read worked, and only then is the value looked at.
    EXPECT_TRUE(viewtest::waitFor([&] {
        return bridge->getSysParam(mode, "RunMode", 0) == 0 && mode.toUInt32() == 1u;
    }));
    EXPECT_TRUE(c.hub.requests.empty());
    // Puts the run mode back to 0 and waits until it can be read back, because the bridge outlives
    // this test and the fixture does not reset it.
    ASSERT_EQ(0, bridge->setSysParam("RunMode", 0, JVariant(0u)));
    ASSERT_EQ(0, bridge->flushSysParam());
    EXPECT_TRUE(viewtest::waitFor([&] {
        return bridge->getSysParam(mode, "RunMode", 0) == 0 && mode.toUInt32() == 0u;
    }));

    // Emptied first so that the single message expected below must come from this press.
    c.diag.clearMessages();
    probe.setTag(23);
    menu->pressButton(&probe);
    const std::vector<TMS::AbstractMessage> toDiag = c.diag.drainedMessages();
    ASSERT_EQ(1u, toDiag.size());
    EXPECT_EQ(DiagFramework::DiagAccessor::REQUEST_ID, toDiag[0].messageId());
    EXPECT_STREQ("DIAG_START", toDiag[0].data("CommandName").toString());
    EXPECT_EQ(0u, toDiag[0].data("SequenceNo").toUInt32());
    EXPECT_TRUE(c.hub.requests.empty());
}

TEST_F(SettingMenu, ToolBarSystemTabOpensAndClosesThePage)
{
    ASSERT_TRUE(c.open("View_ToolBar"));
    UIWidgets::View* bar = c.hub.viewHolder(QStringLiteral("View_ToolBar"))->view();
    ASSERT_NE(nullptr, bar);
    UIWidgets::PAButton* system = buttonOf(*bar, "System");
    ASSERT_NE(nullptr, system);
    QTest::mouseClick(system, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    ASSERT_TRUE(viewtest::waitFor([&] { return c.current("LayerService") == QLatin1String("View_SettingMenu"); }));
    const viewtest::Request* request = c.hub.lastRequest(QStringLiteral("View_SettingMenu"));
    ASSERT_NE(nullptr, request);
    EXPECT_TRUE(request->options.isEmpty());
    View_SettingMenu* menu = c.view<View_SettingMenu>("View_SettingMenu");
    // The tab sends no options, so the page has no back target and its left button stays hidden.
    EXPECT_FALSE(buttonOf(*menu, "LeftButton")->isVisible());
    // The page's own write of the tab did not open it a second time.
    c.settle();
    // Counts all requests for the page since the test began. A second one would mean that the
    // page's write of the tab value had been taken for a user's press.
    int opens = 0;
    for (const viewtest::Request& r : c.hub.requests) {
        opens += r.view == QLatin1String("View_SettingMenu") ? 1 : 0;
    }
    EXPECT_EQ(1, opens);
    QTest::mouseClick(system, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(viewtest::waitFor([&] { return c.current("LayerService").isEmpty(); }));
    EXPECT_EQ(0u, c.get(kServices).toUInt32());
    // TearDown closes only the confirmation and service layers, so the tool bar must be closed
    // here.
    c.close("LayerToolBar");
}

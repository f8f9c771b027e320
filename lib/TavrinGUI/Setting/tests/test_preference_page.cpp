// The preference page: its group menu and the items of the chosen group, on
// the shared console with a holder this program registers.
#include "ViewsTestSupport.h"

#include <QMouseEvent>

#include "TavrinGUI/Setting/View_SettingPreference.h"
#include "TavrinGUI/Setting/Widget_PreferenceMenuCell.h"
#include "TavrinGUI/Setting/Widget_SettingPreference.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUISystem/ViewHolder.h"

namespace {

using TAVRIN::View_SettingPreference;
using TAVRIN::Widget_PreferenceMenuCell;
using TAVRIN::Widget_SettingPreference;
using viewtest::Console;

// The console is shared by the whole program, so the flag keeps the two holders from being added
// again for each test. The keypad is registered as a plain test page, which is enough to give the
// request a target.
Console& preferenceConsole()
{
    Console& c = Console::get();
    static bool registered = false;
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(new UIWidgets::DefaultViewHolder<View_SettingPreference>(
            &c.hub, "LayerService", "View_SettingPreference", true));
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<viewtest::Page>(&c.hub, "LayerIncoming", "View_KeyboardRTAOffset", true));
    }
    return c;
}

class PreferencePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        ASSERT_TRUE(c.open("View_SettingPreference"));
        page = c.view<View_SettingPreference>("View_SettingPreference");
        ASSERT_NE(nullptr, page);
        ASSERT_NE(nullptr, page->menu());
        // The console outlives the test and the page may too, so the group chosen by an earlier
        // test is put back to the first.
        page->selectedCell(0);
    }
    void TearDown() override { c.reset(); }
    Widget_PreferenceMenuCell* row(unsigned int index)
    {
        return dynamic_cast<Widget_PreferenceMenuCell*>(page->menu()->tableCell(index));
    }
    // Sends the three events straight to the widget, in its own coordinates, and returns after
    // they are handled. A move is sent even when both points are equal. As in Qt's own move
    // events, the button is none while the left one is held.
    void touch(QWidget* widget, QPoint from, QPoint to)
    {
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }
    Console& c = preferenceConsole();
    View_SettingPreference* page = nullptr;
};

TEST_F(PreferencePage, TheMenuListsTheGroupsAndShowsTheFirst)
{
    const QStringList titles{"Auto CH Select", "Confirmation", "Help", "Key Function", "Others"};
    ASSERT_EQ(5u, page->menu()->cellCount());
    // The row index is also the group's type: row 4, "Others", is what TYPE_OTHERS selects in the
    // tests below. Changing the order of the titles means changing that enumeration with it.
    for (unsigned int i = 0; i < 5; ++i) {
        ASSERT_NE(nullptr, row(i)) << i;
        EXPECT_EQ(titles.at(static_cast<int>(i)), row(i)->title());
    }
    EXPECT_EQ(0, page->menu()->selected());
    ASSERT_NE(nullptr, page->items());
    EXPECT_EQ(Widget_SettingPreference::TYPE_AUTO_CH_SELECT, page->items()->type());
    EXPECT_EQ(QRect(380, 74, 396, 322), page->items()->geometry());
    QString title;
    (void)page->getBookmarkTitle(title);
    EXPECT_EQ(QStringLiteral("PREFERENCE"), title);
}

TEST_F(PreferencePage, ATapSelectsAGroupAndADragDoesNot)
{
    Widget_SettingPreference* first = page->items();
    touch(row(0), QPoint(20, 20), QPoint(20, 20));
    // The same pointer shows that tapping the group already chosen keeps its items instead of
    // building them again.
    EXPECT_EQ(first, page->items());
    // A finger that slips 2 pixels still taps. The move by 7 and 4 pixels further down is a drag:
    // the group stays and the row returns to idle.
    touch(row(4), QPoint(20, 20), QPoint(20, 22));
    ASSERT_NE(nullptr, page->items());
    EXPECT_EQ(Widget_SettingPreference::TYPE_OTHERS, page->items()->type());
    EXPECT_EQ(4, page->menu()->selected());
    touch(row(1), QPoint(20, 20), QPoint(27, 24));
    EXPECT_EQ(Widget_SettingPreference::TYPE_OTHERS, page->items()->type());
    EXPECT_EQ(Widget_PreferenceMenuCell::TOUCH_IDLE, row(1)->touchState());
}

TEST_F(PreferencePage, TheRtaOffsetFieldOpensItsKeypad)
{
    page->selectedCell(Widget_SettingPreference::TYPE_OTHERS);
    ASSERT_NE(nullptr, page->items());
    ASSERT_NE(nullptr, page->items()->rtaOffset());
    c.hub.requests.clear();
    // The signal is emitted directly, so this checks the path from the field to the page's request
    // and not the touch handling of the label.
    emit page->items()->rtaOffset()->releasedOnFocus(page->items()->rtaOffset());
    const viewtest::Request* request = c.hub.lastRequest(QStringLiteral("View_KeyboardRTAOffset"));
    ASSERT_NE(nullptr, request);
    EXPECT_TRUE(request->posted);
    // The address tells the keypad which value to edit; without it the request would open a keypad
    // with no target.
    EXPECT_EQ(QStringLiteral("/ConsoleSetup/Preference:0/RTA:0/Offset:0"),
              request->options.value(QStringLiteral("_MMSAddress")).toString());
}

// Inherits the fixture and runs once for each model in kModels.
class PreferencePageGallery : public PreferencePage, public ::testing::WithParamInterface<viewtest::ModelCase> {};

TEST_P(PreferencePageGallery, ConstructedOnEveryModel)
{
    viewtest::Model model(GetParam().type);
    // SetUp has already built the page before the model was changed, so it is dropped and built
    // again under the model of this case. The old page pointer must not be used from here until it
    // is fetched anew.
    c.dropViews({"View_SettingPreference"});
    viewtest::clearSoftAssertions();
    ASSERT_TRUE(c.open("View_SettingPreference"));
    page = c.view<View_SettingPreference>("View_SettingPreference");
    ASSERT_NE(nullptr, page);
    // Lets the opening slide end, so that the saved picture shows the page in its final place.
    c.finishSlides();
    EXPECT_TRUE(viewtest::unresolvedAddresses(*page).isEmpty()) << viewtest::unresolvedAddresses(*page).join(", ").toStdString();
    EXPECT_TRUE(viewtest::missingImages(*page).isEmpty()) << viewtest::missingImages(*page).join(", ").toStdString();
    EXPECT_TRUE(viewtest::softAssertions().isEmpty());
    (void)viewtest::saveScreen(QStringLiteral("View_SettingPreference_%1").arg(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Models, PreferencePageGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

}  // namespace

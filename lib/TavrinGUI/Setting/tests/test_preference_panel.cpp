// The preference items of each group, constructed on a page of the shared
// console (no holder shows them in this program), for the four models.
#include "PageTestSupport.h"
#include "ViewsTestSupport.h"

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Setting/Widget_SettingPreference.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "TavrinGUI/Widget_PopupMenu.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUISystem/ViewHolder.h"

namespace {

using TAVRIN::Widget_SettingPreference;
using pagetest::tap;
using viewtest::Console;

// Tests write these three values, and TearDown puts them back to 0 because the console outlives
// each test.
const char* const kHomeMode = "/StaticSetup/Preference:0/HomeKey:0/Mode:0";
const char* const kScale = "/ConsoleSetup/Preference:0/Delay:0/Scale:0";
const char* const kFrame = "/ConsoleSetup/Preference:0/Delay:0/Frame:0";

// Registers the host page once for the whole program, since every test gets the same console. The
// panels need it only as a parent.
Console& panelConsole()
{
    Console& c = Console::get();
    static bool registered = false;
    if (!registered) {
        registered = true;
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<viewtest::Page>(&c.hub, "LayerService", "View_PreferenceHost", true));
    }
    return c;
}

class PreferencePanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        ASSERT_TRUE(c.open("View_PreferenceHost"));
        host = c.view<viewtest::Page>("View_PreferenceHost");
        ASSERT_NE(nullptr, host);
    }
    void TearDown() override
    {
        (void)c.set(QString::fromLatin1(kHomeMode), JVariant(0u));
        (void)c.set(QString::fromLatin1(kScale), JVariant(0u));
        (void)c.set(QString::fromLatin1(kFrame), JVariant(0u));
        c.reset();
    }
    Console& c = panelConsole();
    viewtest::Page* host = nullptr;
};

// Gives 1 or 0 per button in the order of the enumeration. A missing button counts as 0, so the
// comparison fails with a readable list instead of a crash.
std::vector<unsigned int> lit(const Widget_SettingPreference& panel)
{
    std::vector<unsigned int> states;
    for (unsigned int i = 0; i < Widget_SettingPreference::HOME_BUTTONS; ++i) {
        UIWidgets::PAButton* button = panel.homeButton(Widget_SettingPreference::HomeButton(i));
        states.push_back(button != nullptr && button->isOnState() ? 1u : 0u);
    }
    return states;
}


TEST_F(PreferencePanel, HomeKeyButtonsMakeOneModeAndOneStaysLit)
{
    (void)c.set(QString::fromLatin1(kHomeMode), JVariant(5u));
    // The panel lives on the stack as a child of the host. It is destroyed at the end of the test
    // and leaves its parent then, before the host can delete it.
    Widget_SettingPreference panel(host, Widget_SettingPreference::TYPE_KEY_FUNCTION);
    // The mode is a code and not a bit mask: 5 lights the second and third button, 3 only the
    // third. Tapping the fader button therefore turns 5 into 3.
    EXPECT_EQ((std::vector<unsigned int>{0, 1, 1}), lit(panel));
    tap(panel.homeButton(Widget_SettingPreference::HOME_FADER));
    c.settle();
    EXPECT_EQ(3u, c.get(QString::fromLatin1(kHomeMode)).toUInt32());
    EXPECT_EQ((std::vector<unsigned int>{0, 0, 1}), lit(panel));
    tap(panel.homeButton(Widget_SettingPreference::HOME_SELECTED_CH));
    c.settle();
    // The tapped button was the last one lit. The tap is refused, so neither the stored mode nor
    // the lights change.
    EXPECT_EQ(3u, c.get(QString::fromLatin1(kHomeMode)).toUInt32());
    EXPECT_EQ((std::vector<unsigned int>{0, 0, 1}), lit(panel));
    EXPECT_EQ(5u, Widget_SettingPreference::homeMode(9));
}

TEST_F(PreferencePanel, DelayMenusShowAndWriteTheStoredValues)
{
    (void)c.set(QString::fromLatin1(kScale), JVariant(3u));
    Widget_SettingPreference panel(host, Widget_SettingPreference::TYPE_OTHERS);
    auto* scale = panel.findChild<UIWidgets::PAButton*>(QStringLiteral("PopupmenuDelayScale"));
    ASSERT_NE(nullptr, scale);
    // The stored value 3 reads "frame", and a value outside the list, such as 7, gives an empty
    // name.
    EXPECT_EQ(QStringLiteral("frame"), scale->title());
    EXPECT_EQ(QString(), panel.getDelayScaleDisplayName(7));
    panel.showPopup(scale);
    ASSERT_NE(nullptr, panel.popup());
    EXPECT_EQ(panel.getDelayScaleList(), panel.popup()->titles());
    EXPECT_EQ(TAVRIN::Widget_PopupMenu::NOZZLE_RIGHT, panel.popup()->nozzleType());
    // The menu's row is not the stored value: row 3 stores 2, which reads "ms", while the stored 3
    // was "frame". Code that writes the row number itself would store the wrong unit.
    panel.selectDelayScalePopup(3);
    c.settle();
    EXPECT_EQ(2u, c.get(QString::fromLatin1(kScale)).toUInt32());
    EXPECT_EQ(QStringLiteral("ms"), scale->title());
    EXPECT_EQ((QStringList{"30", "30D", "29.97", "29.97D", "25", "24"}), panel.getDelayFrameList());
    // Here row and value agree: row 4 is "25" and 4 is stored.
    panel.selectDelayFramePopup(4);
    c.settle();
    EXPECT_EQ(4u, c.get(QString::fromLatin1(kFrame)).toUInt32());
    // The RTA offset field asks the page for its keypad.
    ASSERT_NE(nullptr, panel.rtaOffset());
    EXPECT_EQ(panel.rtaOffset(), panel.findChild<UIWidgets::PAWidget*>(QStringLiteral("RTAOffset")));
    int requests = 0;
    // A connection to a lambda without a context object runs inside the emit, so the count can be
    // checked right after it.
    QObject::connect(&panel, &Widget_SettingPreference::requestWeightKeyboard, [&](TAVRIN::Widget_FocusableLabel* label) {
        EXPECT_EQ(panel.rtaOffset(), label);
        ++requests;
    });
    emit panel.rtaOffset()->releasedOnFocus(panel.rtaOffset());
    EXPECT_EQ(1, requests);
}

class PreferenceGallery : public PreferencePanel, public ::testing::WithParamInterface<viewtest::ModelCase> {};

// The model has to be set before a panel is built, because the panel's content depends on it.
TEST_P(PreferenceGallery, EveryGroupBuildsAndTheRackLacksAutoSelect)
{
    viewtest::Model model(GetParam().type);
    for (unsigned int group = 0; group < Widget_SettingPreference::TYPE_NUM; ++group) {
        // Cleared for each group, so that a soft assertion is reported with the group that raised
        // it.
        viewtest::clearSoftAssertions();
        // Each turn builds its own panel and destroys it at the end, so no group leaves widgets on
        // the host for the next.
        Widget_SettingPreference panel(host, Widget_SettingPreference::PreferenceType(group));
        panel.setGeometry(396, 60, 396, 322);
        panel.show();
        EXPECT_FALSE(Widget_SettingPreference::getPreferenceTitle(Widget_SettingPreference::PreferenceType(group)).isEmpty());
        EXPECT_TRUE(viewtest::unresolvedAddresses(panel).isEmpty())
            << group << ": " << viewtest::unresolvedAddresses(panel).join(", ").toStdString();
        EXPECT_TRUE(viewtest::missingImages(panel).isEmpty())
            << group << ": " << viewtest::missingImages(panel).join(", ").toStdString();
        EXPECT_TRUE(viewtest::softAssertions().isEmpty()) << group;
        (void)viewtest::saveScreen(QStringLiteral("Widget_SettingPreference_%1_%2").arg(group).arg(GetParam().name));
        if (group == Widget_SettingPreference::TYPE_AUTO_CH_SELECT) {
            auto* input = panel.findChild<UIWidgets::PAButton*>(QStringLiteral("BtnAutoChSelectInput"));
            ASSERT_NE(nullptr, input);
            const bool rack = GetParam().type == TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK;
            // On the rack model the input button is still there but disabled and without model
            // data; on the other models it is enabled and has data.
            EXPECT_EQ(!rack, input->isEnabled());
            EXPECT_EQ(rack, input->modelData(0) == nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, PreferenceGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

}  // namespace

// The slot setup page on each of its tabs for each console model: no
// unresolved address on a visible widget, no image missing, no soft
// assertion, and a picture of the screen.
#include "SlotPagesSupport.h"

#include "TavrinGUI/Setting/View_SettingSlotSetup.h"
#include "UI/GUISystem/ViewHolder.h"

using namespace slottest;

namespace {

// The feed stands for what the card, racks and speakers report, while c.set writes the console's
// own parameters, so the two are set up and undone separately. The console is held by reference
// and outlives the fixture; the feed and the model belong to one test.
class SlotScreens : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
        c.dropViews({"View_SettingSlotSetup", "View_SettingSlotInformation"});
        fake.set(3, 0, JVariant(1u));
        fake.set(3, 18, JVariant(1u));
        fake.set(1, 18, JVariant(1u));
        fake.set(0, 17, JVariant(1u));
        // Rack #1 quick-configured, with a word clock fault; rack #2 off line.
        fake.set(3, 3, JVariant(2u));
        fake.set(0, 6, JVariant(2u));
        fake.set(0, 7, JVariant(2u));
        fake.set(0, 11, JVariant(1u));
        fake.set(0, 12, JVariant(2u));
        fake.set(0, 13, JVariant(3u));
        fake.set(0, 14, JVariant(0x04030201u));
        fake.set(0, 15, JVariant(0x04030201u));
        fake.set(0, 16, JVariant(0x00030201u));
        fake.set(0, 10, JVariant(0x00000201u));
        fake.set(2, 9, JVariant(1u));
        // Five speakers: one muted, one alerted, one locked, and one not
        // connected, which the model leaves out when the page lists them.
        fake.set(4, 22, JVariant(5u));
        const char* models[5] = {"QHS24-E", "QHS30-E", "LNQ36RBM-E", "QHS20-E", "QHS630-E"};
        // Targets 5 to 9 take the five models in order. The first three get a first output of
        // category 9 with ids 0, 1 and 2, the last two category 14 with ids 0 and 1, as i - 3
        // restarts the count. The second output is -1, -1, no channel, for each of them.
        for (uint32_t i = 0; i < 5; ++i) {
            fake.speaker(5 + i, models[i], 0x010 + i, TAVRIN::TavrinChInfo(i < 3 ? 9 : 14, static_cast<int>(i < 3 ? i : i - 3), false),
                         TAVRIN::TavrinChInfo(-1, -1, false));
            fake.set(5 + i, 35, JVariant(1u));
            // Alternates along the list: 0 for targets 5, 7 and 9, 1 for 6 and 8.
            fake.set(5 + i, 39, JVariant(i % 2));
        }
        fake.set(5, 36, JVariant(1u));
        fake.set(6, 37, JVariant(1u));
        fake.set(7, 24, JVariant(0u));
        fake.set(8, 17, JVariant(1u));
        // A fatal failure here ends SetUp and GoogleTest then skips the test body, but TearDown
        // still runs and puts the parameters back.
        ASSERT_EQ(0u, c.set(QStringLiteral("/Setup/QuickConfig:0/On:0"), JVariant(1u)));
        ASSERT_EQ(0u, c.set(QStringLiteral("/Setup/QuickConfigWzOutput:0/On:0"), JVariant(1u)));
        ASSERT_EQ(0u, c.set(QStringLiteral("/Mixing/InputChannel:0/Label:0/Name:0"), JVariant("Kick", 64)));
        ASSERT_EQ(0u, c.set(QStringLiteral("/Mixing/InputChannel:0/Label:0/Color:0"), JVariant("Red", 16)));
    }
    void TearDown() override
    {
        // The parameters written through c.set go back to 0 or empty text for the next test. Their
        // results are dropped, so a failed write here does not fail the test. The model is given
        // up last, after the console has settled.
        c.reset();
        c.close("LayerHelp");
        c.dropViews({"View_SettingSlotSetup", "View_SettingSlotInformation"});
        (void)c.set(QStringLiteral("/ConsoleStatus/GUI:0/View_SettingSlotSetup:0/Tab:0/Page:0"), JVariant(0u));
        (void)c.set(QStringLiteral("/Setup/QuickConfig:0/On:0"), JVariant(0u));
        (void)c.set(QStringLiteral("/Setup/QuickConfigWzOutput:0/On:0"), JVariant(0u));
        (void)c.set(QStringLiteral("/Mixing/InputChannel:0/Label:0/Name:0"), JVariant("", 64));
        (void)c.set(QStringLiteral("/Mixing/InputChannel:0/Label:0/Color:0"), JVariant("", 16));
        c.settle();
        model.reset();
    }
    Console& c = slotConsole();
    SlotModelFeed fake;
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(SlotScreens, SlotSetupEachTab)
{
    for (unsigned int tab = 0; tab < 4; ++tab) {
        // Cleared for each tab, so that an assertion is reported against the picture of the tab
        // that raised it.
        viewtest::clearSoftAssertions();
        ASSERT_TRUE(openSlotPage("View_SettingSlotSetup", {{"_TabPage", tab}})) << tab;
        c.settle();
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(QStringLiteral("View_SettingSlotSetup"));
        ASSERT_NE(nullptr, holder);
        ASSERT_NE(nullptr, holder->view());
        // repaint() paints a visible widget at once, where update() would queue it, so what
        // painting raises is already recorded when the lists are read.
        holder->view()->repaint();
        const QString picture = QStringLiteral("%1_slot_setup_tab%2").arg(GetParam().name).arg(tab);
        // Comparing with an empty list rather than a count lets a failure print the entries found.
        EXPECT_EQ(QStringList(), viewtest::unresolvedAddresses(*holder->view())) << picture.toStdString();
        EXPECT_EQ(QStringList(), viewtest::missingImages(*holder->view())) << picture.toStdString();
        EXPECT_EQ(QStringList(), viewtest::softAssertions()) << picture.toStdString();
        EXPECT_FALSE(viewtest::saveScreen(picture).isEmpty());
        // Closing here makes the next pass open the page anew with its own _TabPage instead of
        // changing the tab of an open one.
        c.close("LayerService");
    }
}

TEST_P(SlotScreens, SlotInformation)
{
    fake.set(3, 19, JVariant(3u));
    fake.set(3, 20, JVariant(2u));
    fake.set(3, 21, JVariant(2u));
    viewtest::clearSoftAssertions();
    ASSERT_TRUE(openSlotPage("View_SettingSlotSetup", {{"_TabPage", 0}}));
    // The setup page stays open while the information page is checked, which is why two layers are
    // closed at the end.
    ASSERT_TRUE(openSlotPage("View_SettingSlotInformation"));
    c.settle();
    UIWidgets::ViewHolder* holder = c.hub.viewHolder(QStringLiteral("View_SettingSlotInformation"));
    ASSERT_NE(nullptr, holder);
    ASSERT_NE(nullptr, holder->view());
    const QString picture = QStringLiteral("%1_slot_information").arg(GetParam().name);
    EXPECT_EQ(QStringList(), viewtest::unresolvedAddresses(*holder->view())) << picture.toStdString();
    EXPECT_EQ(QStringList(), viewtest::missingImages(*holder->view())) << picture.toStdString();
    EXPECT_EQ(QStringList(), viewtest::softAssertions()) << picture.toStdString();
    EXPECT_FALSE(viewtest::saveScreen(picture).isEmpty());
    c.close("LayerHelp");
    c.close("LayerService");
}

// The editor's case: the model as it starts, no card in the slot.
TEST_P(SlotScreens, SlotSetupWithoutACard)
{
    // Dropping the feed does not touch what SetUp wrote by address, so both Quick Config switches
    // are turned off separately. The label of input channel 0 is left as it is.
    fake.reset();
    ASSERT_EQ(0u, c.set(QStringLiteral("/Setup/QuickConfig:0/On:0"), JVariant(0u)));
    ASSERT_EQ(0u, c.set(QStringLiteral("/Setup/QuickConfigWzOutput:0/On:0"), JVariant(0u)));
    viewtest::clearSoftAssertions();
    ASSERT_TRUE(openSlotPage("View_SettingSlotSetup", {{"_TabPage", 0}}));
    c.settle();
    auto* page = slotPageOf<TAVRIN::View_SettingSlotSetup>("View_SettingSlotSetup");
    ASSERT_NE(nullptr, page);
    page->repaint();
    // Type 0 is what the page reads with nothing fed. It gives the name "No Card" and keeps the
    // information button hidden.
    EXPECT_EQ(0u, page->getZQCardType());
    EXPECT_EQ(QStringLiteral("No Card"), TAVRIN::View_SettingSlotSetup::cardName(page->getZQCardType()));
    EXPECT_FALSE(page->informationButton()->isVisibleTo(page));
    const QString picture = QStringLiteral("%1_slot_setup_no_card").arg(GetParam().name);
    EXPECT_EQ(QStringList(), viewtest::unresolvedAddresses(*page)) << picture.toStdString();
    EXPECT_EQ(QStringList(), viewtest::missingImages(*page)) << picture.toStdString();
    EXPECT_EQ(QStringList(), viewtest::softAssertions()) << picture.toStdString();
    EXPECT_FALSE(viewtest::saveScreen(picture).isEmpty());
    c.close("LayerService");
}

// Each TEST_P above runs once for each entry of kModels, with a name made by modelTestName.
INSTANTIATE_TEST_SUITE_P(Models, SlotScreens, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

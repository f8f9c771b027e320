// The slot setup page on each of its tabs for each console model: no
// unresolved address on a visible widget, no image missing, no soft
// assertion, and a picture of the screen.
#include "SlotPagesSupport.h"

#include "TavrinGUI/Setting/View_SettingSlotSetup.h"
#include "UI/GUISystem/ViewHolder.h"

using namespace settingtest;

namespace {

class SlotScreens : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
        fake = FakeSlotSetup();
        TAVRIN::slotstandin::installSlotSetupUiInterface(&fake);
        c.dropViews({"View_SettingSlotSetup"});
        fake.set(3, 0, JVariant(1u));
        fake.set(3, 18, JVariant(1u));
        fake.set(1, 18, JVariant(1u));
        fake.set(0, 17, JVariant(1u));
    }
    void TearDown() override
    {
        c.reset();
        c.dropViews({"View_SettingSlotSetup"});
        (void)c.set(QStringLiteral("/ConsoleStatus/GUI:0/View_SettingSlotSetup:0/Tab:0/Page:0"), JVariant(0u));
        c.settle();
        TAVRIN::slotstandin::installSlotSetupUiInterface(nullptr);
        model.reset();
    }
    Console& c = slotConsole();
    FakeSlotSetup& fake = slotFake();
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(SlotScreens, SlotSetupEachTab)
{
    for (unsigned int tab = 0; tab < 4; ++tab) {
        viewtest::clearSoftAssertions();
        ASSERT_TRUE(openPage("View_SettingSlotSetup", {{"_TabPage", tab}})) << tab;
        c.settle();
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(QStringLiteral("View_SettingSlotSetup"));
        ASSERT_NE(nullptr, holder);
        ASSERT_NE(nullptr, holder->view());
        holder->view()->repaint();
        const QString picture = QStringLiteral("%1_slot_setup_tab%2").arg(GetParam().name).arg(tab);
        EXPECT_EQ(QStringList(), viewtest::unresolvedAddresses(*holder->view())) << picture.toStdString();
        EXPECT_EQ(QStringList(), viewtest::missingImages(*holder->view())) << picture.toStdString();
        EXPECT_EQ(QStringList(), viewtest::softAssertions()) << picture.toStdString();
        EXPECT_FALSE(viewtest::saveScreen(picture).isEmpty());
        c.close("LayerService");
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SlotScreens, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

// The SETUP and USER SETUP pages for each console model: no unresolved
// address on a visible widget, no image missing, no soft assertion, and a
// picture of the screen.
#include "SettingMenuTestSupport.h"

#include "UI/GUISystem/ViewHolder.h"

using namespace settingmenutest;

namespace {

// Each test runs once per console model. The model object is created before the console is reset
// and released only after the page is closed, so a page never outlives the model it was opened
// for.
class SettingMenuGallery : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
    }
    void TearDown() override
    {
        c.close("LayerService");
        c.reset();
        model.reset();
    }
    viewtest::Console& c = menuConsole();
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(SettingMenuGallery, BothMenusOpenCleanly)
{
    for (const char* view : {"View_SettingMenu", "View_UserSettingMenu"}) {
        // Cleared for each view, so that a soft assertion is reported against the page that raised
        // it and not against the next one.
        viewtest::clearSoftAssertions();
        ASSERT_TRUE(c.open(view)) << view;
        c.settle();
        EXPECT_EQ(QString::fromLatin1(view), c.current("LayerService"));
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(QString::fromLatin1(view));
        ASSERT_NE(nullptr, holder);
        ASSERT_NE(nullptr, holder->view());
        EXPECT_EQ(QStringList(), viewtest::unresolvedAddresses(*holder->view())) << view;
        EXPECT_EQ(QStringList(), viewtest::missingImages(*holder->view())) << view;
        EXPECT_EQ(QStringList(), viewtest::softAssertions()) << view;
        // An empty result counts as a failed save. The name joins model and view, which keeps the
        // pictures of different models apart.
        EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, view)).isEmpty());
        c.close("LayerService");
    }
    EXPECT_EQ(QStringList(), missingMenuImages());
}

// Makes one test for each entry of kModels, so a model added there is covered without a change
// here.
INSTANTIATE_TEST_SUITE_P(Models, SettingMenuGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

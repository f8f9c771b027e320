// The date and time pop-up, the clock and the brightness page opened for
// each console model: no unresolved address, no missing image, no soft
// assertion, and a picture of the screen.
#include "DateTimePagesSupport.h"

using namespace timepages;

namespace {

using pagetest::PageRow;
// Each row names the layer the view is expected on. The test uses it twice, to check that the view
// really became current there and to close it again.
const PageRow kTimePages[] = {{"LayerService", "View_SettingBrightness"},
                              {"LayerService", "View_SettingTime"},
                              {"LayerIncoming", "View_SettingDateTime"}};

class DateTimePagesGallery : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        // The model is in force before the console is reset and the pages open.
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
    }
    void TearDown() override
    {
        c.reset();
        // The brightness page is dropped while its model is still set; only then does the model
        // end.
        dropPage("View_SettingBrightness");
        model.reset();
    }
    Console& c = timeConsole();
    FixedZone zone;
    // The 29th of February makes the pop-up open on the last day of a leap year's February, with
    // an evening hour.
    FakeClock clock{TAVRIN::LocalDateTime{2024, 2, 29, 18, 30, 15}};
    // Held by pointer so that its life runs from SetUp to the end of TearDown, not with the
    // fixture's construction.
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(DateTimePagesGallery, EveryPageOpensCleanly)
{
    dropPage("View_SettingBrightness");
    for (const PageRow& row : kTimePages) {
        // A reset before each page keeps one view's state out of the checks on the next.
        c.reset();
        ASSERT_TRUE(openPage(row.view, QMap<QString, QVariant>{{"_LeftButton", "View_SettingMenu"}})) << row.view;
        c.settle();
        // A page that opened on another layer, or was replaced at once, is noticed here before its
        // contents are examined.
        EXPECT_EQ(QString(row.view), c.current(row.layer));
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(row.view);
        ASSERT_NE(nullptr, holder);
        const QStringList unresolved = viewtest::unresolvedAddresses(*holder->view());
        EXPECT_TRUE(unresolved.isEmpty()) << row.view << ":\n" << unresolved.join("\n").toStdString();
        const QStringList images = viewtest::missingImages(*holder->view());
        EXPECT_TRUE(images.isEmpty()) << row.view << ":\n" << images.join("\n").toStdString();
        const QStringList asserts = viewtest::softAssertions();
        EXPECT_TRUE(asserts.isEmpty()) << row.view << ":\n" << asserts.join("\n").toStdString();
        EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, row.view)).isEmpty());
        c.close(row.layer);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, DateTimePagesGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

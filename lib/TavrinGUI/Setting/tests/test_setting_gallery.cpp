// The log, save/load and account pages opened for each console model: no
// unresolved address, no missing image, no soft assertion, and a picture
// of the screen.
#include "SettingPagesSupport.h"

#include "dbgc/dbgc_DataLogger.h"

using namespace settingtest;

namespace {

using pagetest::PageRow;
// The layer and the view must match: the view name opens the page, and the layer is where the test
// expects to find it and what it closes afterwards. Several pages share LayerService.
const PageRow kSettingPages[] = {
    {"LayerService", "View_SettingLog"}, {"LayerService", "View_SettingLogin"}, {"LayerLogin", "View_Lock"},
    {"LayerService", "View_SettingUserLevel"}, {"LayerService", "View_SettingUserAccount"},
    {"LayerIncoming", "View_SettingLoadFilter"}, {"LayerService", "View_SettingSaveLoad"}};

class SettingPagesGallery : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        // The model is switched before the console is reset and the listed pages are dropped, so
        // no page from the previous model is carried into this run.
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
        for (const PageRow& row : kSettingPages) {
            dropPage(row.view);
        }
    }
    // Something to show: a warning, an error and an information line.
    static void fillLog()
    {
        DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
        (void)logger.push(DBGC::LOG_CATEGORY_WARNING, 2, nullptr, 0, "Couldn't Write File.");
        (void)logger.push(DBGC::LOG_CATEGORY_WARNING, 3, nullptr, 0, "Operation Failed!");
        (void)logger.push(DBGC::LOG_CATEGORY_WARNING, 1, nullptr, 0, "Saving Finished");
    }
    void TearDown() override
    {
        // Pages go before the model is released, while the model they were opened under is still
        // in place.
        c.reset();
        for (const PageRow& row : kSettingPages) {
            dropPage(row.view);
        }
        model.reset();
    }
    Console& c = settingConsole();
    AccountsScope accounts;
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(SettingPagesGallery, EveryPageOpensCleanly)
{
    for (const PageRow& row : kSettingPages) {
        c.reset();
        // Cleared before the page opens, so the list read below holds this page's assertions,
        // including those raised during opening. An ASSERT failure in this loop skips the
        // remaining pages of the model; an EXPECT failure does not.
        viewtest::clearSoftAssertions();
        fillLog();
        ASSERT_TRUE(openPage(row.view, QMap<QString, QVariant>{{"_LeftButton", "View_SettingMenu"}, {"_UserAccountIndex", 2u}}))
            << row.view;
        c.settle();
        EXPECT_EQ(QString(row.view), c.current(row.layer));
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(row.view);
        ASSERT_NE(nullptr, holder);
        const QStringList unresolved = viewtest::unresolvedAddresses(*holder->view());
        EXPECT_TRUE(unresolved.isEmpty()) << row.view << ":\n" << unresolved.join("\n").toStdString();
        const QStringList images = viewtest::missingImages(*holder->view());
        EXPECT_TRUE(images.isEmpty()) << row.view << ":\n" << images.join("\n").toStdString();
        const QStringList asserts = viewtest::softAssertions();
        EXPECT_TRUE(asserts.isEmpty()) << row.view << ":\n" << asserts.join("\n").toStdString();
        // The picture's name joins model and view, as in <model>_View_SettingLog, so runs for
        // different models do not overwrite each other.
        EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, row.view)).isEmpty());
        c.close(row.layer);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, SettingPagesGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

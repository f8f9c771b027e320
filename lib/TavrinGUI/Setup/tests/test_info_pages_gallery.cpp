// The about, network and firmware update pages and the maintenance test
// pages opened for each console model: no unresolved address, no missing
// image, no soft assertion, and a picture of the screen.
#include "InfoPagesSupport.h"

#include "TavrinCore/TavrinUpdateAccessor.h"

using namespace infopages;

namespace {

using pagetest::PageRow;
// Each row names a page and the layer on which it has to show up as the current view.
const PageRow kInfoPages[] = {{"LayerService", "View_SettingAbout"},   {"LayerService", "View_SettingNetwork"},
                              {"LayerDiag", "View_UpdateFirmwares"},    {"LayerHelp", "View_TestFader"},
                              {"LayerHelp", "View_TestLcd"},            {"LayerHelp", "View_TestTouchDraw"},
                              {"LayerHelp", "View_TestImageViewer"}};

// Sets the model before a page is opened and starts the update accessor, which is shut down again
// before the console is reset and the model released.
class InfoPagesGallery : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
        ASSERT_EQ(0u, TAVRIN::initializeTavrinUpdate());
    }
    void TearDown() override
    {
        (void)TAVRIN::finalizeTavrinUpdate();
        c.reset();
        model.reset();
    }
    Console& c = infoConsole();
    Gate gate;
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(InfoPagesGallery, EveryPageOpensCleanly)
{
    for (const PageRow& row : kInfoPages) {
        // Reset and cleared for each row, so that whatever is found belongs to the page of that
        // row.
        c.reset();
        viewtest::clearSoftAssertions();
        // A page that does not open ends the whole test for this model, as the checks below would
        // have no view to look at.
        ASSERT_TRUE(openView(row.view, QMap<QString, QVariant>{{"_LeftButton", "View_SettingMenu"}})) << row.view;
        c.settle();
        EXPECT_EQ(QString(row.view), c.current(row.layer));
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(row.view);
        ASSERT_NE(nullptr, holder);
        const QStringList unresolved = viewtest::unresolvedAddresses(*holder->view());
        // The texts found are printed along with the page's name, since one test runs through all
        // rows.
        EXPECT_TRUE(unresolved.isEmpty()) << row.view << ":\n" << unresolved.join("\n").toStdString();
        const QStringList images = viewtest::missingImages(*holder->view());
        EXPECT_TRUE(images.isEmpty()) << row.view << ":\n" << images.join("\n").toStdString();
        const QStringList asserts = viewtest::softAssertions();
        EXPECT_TRUE(asserts.isEmpty()) << row.view << ":\n" << asserts.join("\n").toStdString();
        EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, row.view)).isEmpty());
        // Four of the rows share LayerHelp, so the layer is emptied before the next page is opened
        // on it.
        closeLayer(row.layer);
        c.settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Models, InfoPagesGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

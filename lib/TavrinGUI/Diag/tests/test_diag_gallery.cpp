// Every page and mode of the self-diagnosis view and the LCD and touch
// tests, opened for each model with the gallery's checks and a picture.
#include "DiagViewSupport.h"

using namespace diagviewtest;

namespace {

// One instance runs for each model. Dropping the views in TearDown covers tests that an assertion
// ended early, so no view is left over for the next model.
class DiagViewGallery : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void TearDown() override { dropAllDiagViews(); }
};

}  // namespace

TEST_P(DiagViewGallery, EveryPageAndModeShowsCleanly)
{
    // Set before the view is opened, so that the view is built for this model.
    diagtest::DiagModel model(GetParam().type);
    ToolkitClock clock;
    View_Diag* view = openFreshDiagView();
    ASSERT_NE(nullptr, view);
    const QString name = QString::fromLatin1(GetParam().name);
    diagtest::expectCleanScreen(*view, name + QStringLiteral("_View_Diag_Start"));

    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 1));
    diagtest::settlePosted();
    ASSERT_EQ(View_Diag::VIEW_MODE_MAIN, view->viewMode());
    // Discards the soft assertions raised on the way here, so that they do not count against the
    // main page.
    viewtest::clearSoftAssertions();
    diagtest::expectCleanScreen(*view, name + QStringLiteral("_View_Diag_Main"));

    // Category buttons start at tag 21, so this is tag 30, category 9.
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 21 + 9));
    diagtest::settlePosted();
    ASSERT_EQ(View_Diag::VIEW_MODE_SUB, view->viewMode());
    diagtest::expectCleanScreen(*view, name + QStringLiteral("_View_Diag_Sub"));

    // These modes are set directly on the view instead of being reached by taps; each is paired
    // with the suffix of its picture.
    const struct {
        View_Diag::ViewMode mode;
        const char* picture;
    } pages[] = {{View_Diag::VIEW_MODE_MEASURE, "_View_Diag_Measure"},
                 {View_Diag::VIEW_MODE_FADER_IQC, "_View_Diag_FaderIQC"},
                 {View_Diag::VIEW_MODE_FADER_CALIB, "_View_Diag_FaderCalib"}};
    for (const auto& page : pages) {
        // Both calls return 0 on success. The refresh follows the mode change, and posted events
        // are settled before the page is checked.
        ASSERT_EQ(0u, view->setViewModeAndDiagTypeCategory(page.mode, TAVRIN::DiagData::DIAG_TYPE_TOTAL,
                                                           TAVRIN::DiagData::DIAG_CATEGORY_VERSION));
        ASSERT_EQ(0u, view->refreshView());
        diagtest::settlePosted();
        EXPECT_TRUE(view->page(page.mode)->isVisible());
        diagtest::expectCleanScreen(*view, name + QLatin1String(page.picture));
    }

    // Each view is opened with the command id it accepts, 48 for the LCD and 50 for touch.
    // make_pair turns both names into const char*, giving the pairs the one type the braced list
    // needs although the names differ in length.
    for (const auto& test : {std::make_pair("View_DiagLcd", 48), std::make_pair("View_DiagTouch", 50)}) {
        ASSERT_TRUE(diagtest::openDiagView(test.first, {{"_Diag_CommandId", test.second}, {"_Diag_SequenceNo", 0}}));
        UIWidgets::ViewHolder* holder = diagtest::diagConsole().hub.viewHolder(QLatin1String(test.first));
        ASSERT_NE(nullptr, holder);
        diagtest::expectCleanScreen(*holder->view(), name + QLatin1Char('_') + QLatin1String(test.first));
        // Both views use this layer, so the first is closed before the second opens.
        diagtest::diagConsole().close("LayerDiagUpper");
    }
}

INSTANTIATE_TEST_SUITE_P(Models, DiagViewGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

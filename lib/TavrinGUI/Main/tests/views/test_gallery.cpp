// Every page of this library opened for each console model, with a channel
// that has its module: no unresolved address on a visible widget, no soft
// assertion, and a picture of the screen.
#include "ViewsTestSupport.h"

#include <QTest>

using namespace viewtest;
using TAVRIN::TavrinChInfo;

namespace {

// One row of the gallery: the channel is selected first, then the view is opened by name. The
// picture text also labels the failure messages.
struct PageCase {
    const char* view;
    TavrinChInfo channel;
    const char* picture;
};

// A view appears more than once where the page differs by channel kind. Picture names must stay
// distinct, since model name plus picture is all that tells one saved screen from another.
const PageCase kPages[] = {
    {"View_ChView", ch(3, 0), "chview_input"},       {"View_ChView", ch(5, 2), "chview_stin"},
    {"View_ChView", ch(6, 0), "chview_fxrtn"},       {"View_ChView", ch(7, 1), "chview_dca"},
    {"View_ChView", ch(8, 0), "chview_group"},       {"View_ChView", ch(10, 2), "chview_staux"},
    {"View_ChView", ch(11, 0), "chview_monitor"},    {"View_ChView", ch(13, 0), "chview_stereo"},
    {"View_ChView", ch(14, 0), "chview_matrix"},     {"View_SelChInput", ch(3, 2), "input_mono"},
    {"View_SelChInput", ch(5, 0), "input_stin"},     {"View_SelChAssign", ch(3, 4), "assign"},
    {"View_SelChMember", ch(7, 0), "member"},        {"View_SelChDelay", ch(5, 2), "delay"},
    {"View_SelChOutput", ch(10, 0), "output_staux"}, {"View_SelChOutput", ch(9, 1), "output_aux"},
};

class Gallery : public ::testing::TestWithParam<ModelCase> {
protected:
    void SetUp() override
    {
        // The model comes before the remake, so that the pages are built with it in force.
        model.reset(new viewtest::Model(GetParam().type));
        console.remakeViews();
        console.reset();
    }
    void TearDown() override
    {
        // The views are remade while the model object still exists; it is dropped last.
        console.reset();
        console.remakeViews();
        model.reset();
    }
    Console& console = Console::get();
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(Gallery, EveryPageOpensCleanly)
{
    for (const PageCase& page : kPages) {
        // Each page starts from a reset console, so nothing carries over from the row before.
        console.reset();
        console.select(page.channel);
        // A failed ASSERT ends the test for this model and skips the remaining pages, while a
        // failed EXPECT below lets the loop go on.
        ASSERT_TRUE(console.open(page.view)) << page.view;
        UIWidgets::ViewHolder* holder = console.hub.viewHolder(page.view);
        ASSERT_NE(nullptr, holder);
        ASSERT_NE(nullptr, holder->view());
        // The navigation column slides in beside module pages.
        console.finishSlides();
        console.settle();
        // Asks the layer which view it now holds, which catches a page that gave way to another.
        EXPECT_EQ(QString(page.view), console.current(holder->viewInfo().getLayerName().toLatin1().constData()))
            << page.picture;
        const QStringList unresolved = unresolvedAddresses(*holder->view());
        EXPECT_TRUE(unresolved.isEmpty()) << page.picture << ":\n" << unresolved.join("\n").toStdString();
        // The column is optional: without a holder, a view or visibility there is nothing on the
        // screen to check.
        if (UIWidgets::ViewHolder* nav = console.hub.viewHolder("View_SelChNavigation")) {
            if (nav->view() != nullptr && nav->view()->isVisible()) {
                const QStringList column = unresolvedAddresses(*nav->view());
                EXPECT_TRUE(column.isEmpty()) << column.join("\n").toStdString();
            }
        }
        const QStringList asserts = softAssertions();
        EXPECT_TRUE(asserts.isEmpty()) << page.picture << ":\n" << asserts.join("\n").toStdString();
        const QString saved = saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, page.picture));
        EXPECT_FALSE(saved.isEmpty()) << page.picture;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, Gallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

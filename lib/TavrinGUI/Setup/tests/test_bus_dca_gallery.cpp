// The bus and DCA pages opened on every console model: every address
// resolves, every image is compiled in, and a picture of each is saved.
#include "BusDcaPagesSupport.h"

using namespace busdcatest;

namespace {

// The console comes from busDcaConsole() and is only referenced here, so TearDown resets it and
// forgets both pages. Each model then starts without a page opened under the previous one.
class BusDcaGallery : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        c.reset();
        busDcaForget("View_SettingBus");
        busDcaForget("View_SettingDCA");
    }
    viewtest::Console& c = busDcaConsole();
};

}  // namespace

TEST_P(BusDcaGallery, PagesOpenWhole)
{
    // The scope object lives for the whole body, so both pages are opened, checked and closed
    // under the parameter's model.
    viewtest::Model scope(GetParam().type);
    for (const char* view : {"View_SettingBus", "View_SettingDCA"}) {
        busDcaForget(view);
        // Clearing just before the open ties the list checked below to this view alone, not to the
        // other one.
        viewtest::clearSoftAssertions();
        ASSERT_TRUE(c.open(view)) << view;
        c.settle();
        // A failed cast gives null, which the next assertion catches before the page is
        // dereferenced.
        QWidget* page = dynamic_cast<QWidget*>(c.hub.viewHolder(QString::fromLatin1(view))->view());
        ASSERT_NE(nullptr, page);
        const QStringList unresolved = viewtest::unresolvedAddresses(*page);
        EXPECT_TRUE(unresolved.isEmpty()) << view << ":\n" << unresolved.join("\n").toStdString();
        const QStringList missing = viewtest::missingImages(*page);
        EXPECT_TRUE(missing.isEmpty()) << view << ":\n" << missing.join("\n").toStdString();
        EXPECT_TRUE(viewtest::softAssertions().isEmpty()) << view;
        EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, view)).isEmpty());
        c.close("LayerService");
    }
}

INSTANTIATE_TEST_SUITE_P(Models, BusDcaGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

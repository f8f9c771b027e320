// Every operation and notice confirmation opened for each console model on
// the test course, which holds the maintenance layer: no unresolved
// address on the view or a visible widget, no missing image, no soft
// assertion, and a picture of the screen.
#include "OperationTestSupport.h"

#include "OperationOptions.h"
#include "UI/GUIWidget/ParameterAddressCache.h"
#include "UI/GUIWidget/StyleCollection.h"

using namespace optest;

namespace {

// The view's own bindings, which the shared check leaves out.
QStringList unresolvedOwn(UIWidgets::PAWidget& view)
{
    QStringList found;
    for (unsigned int i = 0; i < view.bindingCount(); ++i) {
        const UIWidgets::ParameterAddressCache& binding = view.binding(i);
        // A binding counts as unresolved when it has an address text but neither model data nor a
        // numeric address behind it. One with an empty address is simply unused and is passed
        // over.
        if (!binding.resolvedAddress().isEmpty() && binding.modelData() == nullptr && binding.numAddress().empty()) {
            found << QStringLiteral("[%1] %2").arg(i).arg(binding.resolvedAddress());
        }
    }
    return found;
}

class OperationsGallery : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        // The model is in place before the console is reset and any view opens. TearDown goes the
        // other way and closes both layers before it releases the model.
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
    }
    void TearDown() override
    {
        for (const char* layer : {"LayerConfirmation", "LayerDiagUpper"}) {
            c.close(layer);
            EXPECT_TRUE(closedOn(layer));
        }
        c.reset();
        model.reset();
    }
    Console& c = opConsole();
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(OperationsGallery, EveryConfirmationOpensCleanly)
{
    for (unsigned int i = 0; i < kOperationViewCount; ++i) {
        const ViewRow& row = kOperationViews[i];
        c.reset();
        // The list of missing images is shared by all views, so it is emptied for each row and a
        // finding belongs to the view being opened.
        UIWidgets::StyleCollection::getInstance().clearMissingImages();
        // A failed open ends the test for this model, as the steps below need the view.
        ASSERT_TRUE(openOn(row.view, operationOptionsFor(QString::fromLatin1(row.view)))) << row.view;
        UIWidgets::View* view = c.hub.viewHolder(row.view)->view();
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(QString::fromLatin1(row.view), c.current(row.layer));
        QStringList unresolved = viewtest::unresolvedAddresses(*view) + unresolvedOwn(*view);
        EXPECT_TRUE(unresolved.isEmpty()) << row.view << ":\n" << unresolved.join("\n").toStdString();
        // The picture is named after model and view, so the runs for different models do not
        // overwrite each other.
        const QString saved = viewtest::saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, row.view));
        EXPECT_FALSE(saved.isEmpty()) << row.view;
        EXPECT_EQ(QStringList(), UIWidgets::StyleCollection::getInstance().missingImages()) << row.view;
        const QStringList asserts = viewtest::softAssertions();
        EXPECT_TRUE(asserts.isEmpty()) << row.view << ":\n" << asserts.join("\n").toStdString();
        // The layer is emptied before the next row, which may open on the same one.
        c.close(row.layer);
        ASSERT_TRUE(closedOn(row.layer)) << row.view;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, OperationsGallery, ::testing::ValuesIn(viewtest::kModels),
                         [](const ::testing::TestParamInfo<viewtest::ModelCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // Google Test allows only letters, digits and underscores in
                                 // these names, so a model called "A-B" would be listed as "A_B".
                                 ch = ch == '-' ? '_' : ch;
                             }
                             return name;
                         });

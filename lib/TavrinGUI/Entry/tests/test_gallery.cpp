// Every pop-up of this library opened for each console model: no
// unresolved address on a visible widget, no image that is not compiled
// in, no soft assertion, and a picture of the screen.
#include "EntryTestSupport.h"
#include "EntryOptions.h"

#include "TavrinGUI/Entry/EntryText.h"

using namespace entrytest;
using TAVRIN::TavrinChInfo;

namespace {

class Gallery : public ::testing::TestWithParam<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        model.reset(new viewtest::Model(GetParam().type));
        c.reset();
        ASSERT_EQ(0u, c.set("/Security/UserAccount:0/ZQ:0/Account:2/Password:0",
                            TAVRIN::entry::textValue(TAVRIN::entry::storedSecret("secret"))));
        ASSERT_EQ(0u, c.set("/StaticSetup/UserAccount:0/CurrentUserIndex:0", JVariant(2u)));
    }
    void TearDown() override
    {
        (void)c.set("/Security/UserAccount:0/ZQ:0/Account:2/Password:0", TAVRIN::entry::textValue(QString()));
        (void)c.set("/StaticSetup/UserAccount:0/CurrentUserIndex:0", JVariant(0u));
        c.reset();
        model.reset();
    }
    Console& c = console();
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(Gallery, EveryPopupOpensCleanly)
{
    for (unsigned int i = 0; i < kPopupCount; ++i) {
        const PopupRow& row = kPopups[i];
        c.reset();
        ASSERT_TRUE(openPopup(row.view, optionsFor(row.view))) << row.view;
        c.settle();
        EXPECT_EQ(QString(row.view), c.current(row.layer)) << row.view;
        UIWidgets::ViewHolder* holder = c.hub.viewHolder(row.view);
        ASSERT_NE(nullptr, holder);
        const QStringList unresolved = viewtest::unresolvedAddresses(*holder->view());
        EXPECT_TRUE(unresolved.isEmpty()) << row.view << ":\n" << unresolved.join("\n").toStdString();
        const QStringList images = viewtest::missingImages(*holder->view());
        EXPECT_TRUE(images.isEmpty()) << row.view << ":\n" << images.join("\n").toStdString();
        const QStringList asserts = viewtest::softAssertions();
        EXPECT_TRUE(asserts.isEmpty()) << row.view << ":\n" << asserts.join("\n").toStdString();
        const QString saved = viewtest::saveScreen(QStringLiteral("%1_%2").arg(GetParam().name, row.view));
        EXPECT_FALSE(saved.isEmpty()) << row.view;
        c.close(row.layer);
        ASSERT_TRUE(closedOn(row.layer));
    }
}

INSTANTIATE_TEST_SUITE_P(Models, Gallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

// The bus setup page on a running console core: pairing and pan links go
// through the real link control and plug-ins under the user's rights, the
// send points and the level link are plain bound buttons.
#include "BusDcaPagesSupport.h"

#include <functional>

#include "ModelFramework/TempModelData.h"
#include "UI/GUIWidget/PAButton.h"

using namespace busdcatest;
using TAVRIN::View_SettingBus;
using UIWidgets::PAButton;

namespace {

// Bus ids are zero-based and a pair starts on an even id: relation("Mix", 2) gives
// "/Mixing/Mix:2/Signal/Relation:0", the first bus of AUX 3/4.
QString relation(const char* bus, int id)
{
    return QStringLiteral("/Mixing/%1:%2/Signal/Relation:0").arg(QLatin1String(bus)).arg(id);
}
QString panLink(const char* bus, int id)
{
    return QStringLiteral("/Mixing/%1:%2/Signal/PanLink:0").arg(QLatin1String(bus)).arg(id);
}

// A button of the content by its title and row.
PAButton* rowButton(View_SettingBus& page, const char* title, int row)
{
    // Titles repeat from row to row, so the y position tells the buttons apart: rows are 53 pixels
    // apart from 10 on, which puts row 3 at y 169. The match is exact. Null means there is no such
    // button in the row, which the Matrix checks expect and the send point checks treat as a
    // failure.
    for (PAButton* b : page.content()->findChildren<PAButton*>()) {
        if (b->title() == QLatin1String(title) && b->y() == 10 + 53 * row) {
            return b;
        }
    }
    return nullptr;
}

// Each test drives the page from both ends: tap() works a button and value() reads what reached
// the tree, or set() changes the tree and the button states are read. The console is shared, so
// SetUp writes a known state and TearDown restores the user and the right.
class BusPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        c.warnings.clear();
        // Everything is put to mono with the pan links off, since an earlier test may have left
        // pairs linked. A write that does not return 0 ends SetUp, and the test body is then
        // skipped.
        for (int id = 0; id < 8; ++id) {
            ASSERT_EQ(0u, c.set(relation("Mix", id), JVariant(0u)));
            ASSERT_EQ(0u, c.set(panLink("Mix", id), JVariant(0u)));
        }
        for (int id = 0; id < 12; ++id) {
            ASSERT_EQ(0u, c.set(panLink("StMix", id), JVariant(0u)));
        }
        for (int id = 0; id < 4; ++id) {
            ASSERT_EQ(0u, c.set(relation("Matrix", id), JVariant(0u)));
        }
        // The writes have to be worked off before a page opens, or it could still see changes from
        // this preparation.
        c.settle();
    }
    void TearDown() override
    {
        // User 0 signs in before the right is written back, because the permission test leaves
        // user 2 signed in with that right withdrawn.
        busDcaSignIn(0u);
        (void)c.set(kBusRight, JVariant(1u));
        c.reset();
    }
    // A function that returns a value cannot use ASSERT macros, so a failed open is only recorded
    // here and each caller has to check the pointer for null.
    View_SettingBus* open()
    {
        QMap<QString, QVariant> options;
        options.insert("_LeftButton", QStringLiteral("View_SettingMenu"));
        EXPECT_TRUE(c.open("View_SettingBus", options));
        c.settle();
        return c.view<View_SettingBus>("View_SettingBus");
    }
    unsigned int value(const QString& address) { return c.get(address).toUInt32(); }
    // Press and release together make one touch, and settle() lets its effects reach the tree and
    // the buttons before the caller checks them. The assertion on a null button leaves only this
    // function; the calling test goes on.
    void tap(PAButton* b)
    {
        ASSERT_NE(nullptr, b);
        b->press();
        b->release();
        c.settle();
    }
    viewtest::Console& c = busDcaConsole();
};

}  // namespace

TEST_F(BusPage, PairingAndPanLinksThroughTheLinkPlugIns)
{
    View_SettingBus* page = open();
    ASSERT_NE(nullptr, page);
    PAButton* stereo = page->button(View_SettingBus::TAG_AUX_STEREO + 1);  // AUX 3/4
    PAButton* mono = page->button(View_SettingBus::TAG_AUX_MONO + 1);
    PAButton* link = page->button(View_SettingBus::TAG_AUX_LINK + 1);
    ASSERT_TRUE(stereo && mono && link);
    EXPECT_EQ(0, stereo->currentState());
    EXPECT_EQ(1, mono->currentState());
    // A mono pair has no pan link to offer, so its button stays disabled until the pair becomes
    // stereo.
    EXPECT_FALSE(link->isEnabled());

    // The lit "Mono x2" of a mono pair changes nothing.
    tap(mono);
    EXPECT_EQ(1, mono->currentState());
    EXPECT_EQ(0u, value(relation("Mix", 2)));

    tap(stereo);
    // A stereo pair reads 128 on its even bus and 1 on its odd bus. The touch concerns the pair as
    // a whole, so both values are checked.
    EXPECT_EQ(128u, value(relation("Mix", 2)));
    EXPECT_EQ(1u, value(relation("Mix", 3))) << "the plug-ins complete the partner";
    EXPECT_EQ(1, stereo->currentState());
    EXPECT_EQ(0, mono->currentState());
    EXPECT_TRUE(link->isEnabled());

    // The stereo link switches the pan link on; the button follows.
    EXPECT_EQ(1u, value(panLink("Mix", 2)));
    EXPECT_EQ(1, link->currentState());
    // The link was switched on by the pairing, so the first tap takes it from 1 to 0. Both buses
    // of the pair have to follow, not just the even one.
    tap(link);
    EXPECT_EQ(0u, value(panLink("Mix", 2)));
    EXPECT_EQ(0u, value(panLink("Mix", 3)));
    EXPECT_EQ(0, link->currentState());
    tap(link);
    EXPECT_EQ(1u, value(panLink("Mix", 2)));
    EXPECT_EQ(1, link->currentState());

    // The lit "Stereo" stays lit and calls nothing.
    tap(stereo);
    EXPECT_EQ(128u, value(relation("Mix", 2)));
    EXPECT_EQ(1, stereo->currentState());

    // Going back to mono has to clear both halves, the 128 and the 1, and disable the pan link
    // button again.
    tap(mono);
    EXPECT_EQ(0u, value(relation("Mix", 2)));
    EXPECT_EQ(0u, value(relation("Mix", 3)));
    EXPECT_EQ(0, stereo->currentState());
    EXPECT_FALSE(link->isEnabled());

    // Matrix pairs: signal type only, no send point, no pan link.
    tap(page->button(View_SettingBus::TAG_MATRIX_STEREO + 1));
    EXPECT_EQ(128u, value(relation("Matrix", 2)));
    EXPECT_EQ(1, page->button(View_SettingBus::TAG_MATRIX_STEREO + 1)->currentState());
    EXPECT_EQ(0, page->button(View_SettingBus::TAG_MATRIX_MONO + 1)->currentState());
    // The Mix pairs take rows 0 to 3 and the StMix pairs rows 4 to 9, so the two Matrix pairs
    // stand on rows 10 and 11.
    for (int row : {10, 11}) {
        EXPECT_EQ(nullptr, rowButton(*page, "Pre EQ", row));
        EXPECT_EQ(nullptr, rowButton(*page, "LINK", row));
    }
    // The list was last cleared in SetUp, so this covers all the taps above, including those on
    // buttons that were already lit.
    EXPECT_TRUE(c.warnings.ids.isEmpty()) << c.warnings.ids.join(",").toStdString();
}

TEST_F(BusPage, WithoutTheRightTheButtonsShowTheTreeAgain)
{
    // The pair is made stereo and the right withdrawn before user 2 signs in, so the preparation
    // does not run under the account being tested.
    ASSERT_EQ(0u, c.set(relation("Mix", 0), JVariant(128u)));
    ASSERT_EQ(0u, c.set(panLink("StMix", 0), JVariant(0u)));
    ASSERT_EQ(0u, c.set(kBusRight, JVariant(0u)));
    busDcaSignIn(2u);
    View_SettingBus* page = open();
    ASSERT_NE(nullptr, page);
    // Cleared after the page is open, so the list compared below holds only what the tap raised.
    c.warnings.clear();
    PAButton* mono = page->button(View_SettingBus::TAG_AUX_MONO);
    tap(mono);
    // The whole list is compared, so a second warning for the same touch would fail as well as a
    // missing one.
    EXPECT_EQ(QStringList{"WMID_PERMISSION_DENIED"}, c.warnings.ids);
    // The touch may have lit "Mono x2" for a moment. As the relation is still 128, the pair of
    // buttons has to return to stereo.
    EXPECT_EQ(0, mono->currentState());
    EXPECT_EQ(1, page->button(View_SettingBus::TAG_AUX_STEREO)->currentState());
    EXPECT_EQ(128u, value(relation("Mix", 0)));

    c.warnings.clear();
    PAButton* link = page->button(View_SettingBus::TAG_STMIX_LINK);
    tap(link);
    EXPECT_EQ(QStringList{"WMID_PERMISSION_DENIED"}, c.warnings.ids);
    EXPECT_EQ(0, link->currentState());
    EXPECT_EQ(0u, value(panLink("StMix", 0)));
}

TEST_F(BusPage, ExtendedAuxLinksAlwaysEnabledOnEveryModel)
{
    for (const viewtest::ModelCase& model : viewtest::kModels) {
        viewtest::Model scope(model.type);
        // The page is forgotten for each model, so the one checked is not left over from the model
        // before.
        busDcaForget("View_SettingBus");
        View_SettingBus* page = open();
        ASSERT_NE(nullptr, page) << model.name;
        // Both loops walk a run of tags up to the first tag of the next group. They depend on the
        // AUX links, the StMix links and the level link being numbered in that order without gaps.
        for (unsigned int tag = View_SettingBus::TAG_STMIX_LINK; tag < View_SettingBus::TAG_LEVEL_LINK; ++tag) {
            PAButton* link = page->button(tag);
            ASSERT_NE(nullptr, link) << model.name;
            EXPECT_TRUE(link->isEnabled() && link->isVisible()) << model.name << " tag " << tag;
        }
        for (unsigned int tag = View_SettingBus::TAG_AUX_LINK; tag < View_SettingBus::TAG_STMIX_LINK; ++tag) {
            // SetUp left all Mix relations at 0, so these pairs are mono and their links must be
            // disabled, unlike the StMix links above.
            EXPECT_FALSE(page->button(tag)->isEnabled()) << model.name << " mono pair, tag " << tag;
        }
        // AUX 17/18: its pan link goes both ways through the plug-ins.
        tap(page->button(View_SettingBus::TAG_STMIX_LINK + 4));
        EXPECT_EQ(1u, value(panLink("StMix", 8))) << model.name;
        EXPECT_EQ(1u, value(panLink("StMix", 9))) << model.name;
        tap(page->button(View_SettingBus::TAG_STMIX_LINK + 4));
        EXPECT_EQ(0u, value(panLink("StMix", 8))) << model.name;
        c.close("LayerService");
    }
    // The last model's scope has ended by now, so its page is dropped too and cannot reach the
    // next test.
    busDcaForget("View_SettingBus");
}

TEST_F(BusPage, OddBusChangesAreIgnored)
{
    View_SettingBus* page = open();
    ASSERT_NE(nullptr, page);
    // Only the even bus of AUX 5/6 is written. The settle lets the plug-ins fill in the partner,
    // and the 1 read from Mix:5 proves that there is an odd-bus value to feed to the handler.
    ASSERT_EQ(0u, c.set(relation("Mix", 4), JVariant(128u)));
    c.settle();
    ASSERT_EQ(1u, value(relation("Mix", 5)));
    // Each button is set against what its odd bus says: a handler that took
    // the odd bus for the pair would set it back.
    struct Case {
        const char* name;
        QString address;
        unsigned int tag;
        // The state forced on the button before the handler runs and expected unchanged after it.
        // Matrix:1, for example, reads 0, so its stereo button is set to 1 and must stay at 1.
        int shown;
        // The handler is called directly with the odd bus's data, so the result depends on it
        // alone and not on other notifications. In changePanLink, false goes with the Mix address
        // and true with the StMix one.
        std::function<unsigned int(const ModelFramework::IModelData&)> handler;
    } cases[] = {
        {"relation of AUX 6", relation("Mix", 5), View_SettingBus::TAG_AUX_STEREO + 2, 0,
         [&](const ModelFramework::IModelData& d) { return page->changeSignalType(d); }},
        {"relation of MTRX 2", relation("Matrix", 1), View_SettingBus::TAG_MATRIX_STEREO, 1,
         [&](const ModelFramework::IModelData& d) { return page->changeSignalTypeMatrix(d); }},
        {"pan link of AUX 6", panLink("Mix", 5), View_SettingBus::TAG_AUX_LINK + 2, 1,
         [&](const ModelFramework::IModelData& d) { return page->changePanLink(d, false); }},
        {"pan link of AUX 10", panLink("StMix", 1), View_SettingBus::TAG_STMIX_LINK, 1,
         [&](const ModelFramework::IModelData& d) { return page->changePanLink(d, true); }},
    };
    for (const Case& row : cases) {
        PAButton* b = page->button(row.tag);
        ASSERT_NE(nullptr, b) << row.name;
        (void)b->changeState(row.shown, false);
        ModelFramework::TempModelData data;
        // Only the top bit is tested, so another nonzero result would still pass here. That is why
        // validity is asserted separately.
        ASSERT_EQ(0u, page->modelData(data, row.address) & 0x80000000u) << row.name;
        ASSERT_TRUE(data.isValid()) << row.name;
        EXPECT_EQ(0u, row.handler(data)) << row.name;
        EXPECT_EQ(row.shown, b->currentState()) << row.name;
    }
}

TEST_F(BusPage, SendPointsAndLevelLink)
{
    // The first and last row of each bus group. Rows 0 to 3 stand for Mix:2*row and rows 4 to 9
    // for StMix:2*(row-4), so row 9 is StMix:10.
    struct Case {
        int row;
        const char* address;
    } cases[] = {{0, "/Mixing/Mix:0/SendPoint:0/Pre:0"}, {3, "/Mixing/Mix:6/SendPoint:0/Pre:0"},
                 {4, "/Mixing/StMix:0/SendPoint:0/Pre:0"}, {9, "/Mixing/StMix:10/SendPoint:0/Pre:0"}};
    View_SettingBus* page = open();
    ASSERT_NE(nullptr, page);
    for (const Case& row : cases) {
        // The value 50 belongs to "Pre EQ" and 100 to "Pre Fader". Starting from 50 through the
        // tree shows that the button follows a change it did not make itself.
        ASSERT_EQ(0u, c.set(row.address, JVariant(50u)));
        c.settle();
        PAButton* preEq = rowButton(*page, "Pre EQ", row.row);
        PAButton* preFader = rowButton(*page, "Pre Fader", row.row);
        ASSERT_TRUE(preEq && preFader) << row.row;
        EXPECT_EQ(1, preEq->currentState()) << row.row;
        tap(preFader);
        EXPECT_EQ(100u, value(row.address)) << row.row;
        EXPECT_EQ(1, preFader->currentState()) << row.row;
        EXPECT_EQ(0, preEq->currentState()) << row.row;
        // A second touch on the lit button must neither clear the send point nor put the light
        // out.
        tap(preFader);
        EXPECT_EQ(100u, value(row.address)) << row.row;
        EXPECT_EQ(1, preFader->currentState()) << row.row;
        tap(preEq);
        EXPECT_EQ(50u, value(row.address)) << row.row;
    }
    const char* level = "/Mixing/Mono:0/Fader:0/LevelLinkWithSt:0";
    ASSERT_EQ(0u, c.set(level, JVariant(0u)));
    c.settle();
    // The lookup by tag may find nothing or a widget of another class; both end as null and are
    // caught by the assertion below.
    PAButton* levelLink = page->findChildByTag(View_SettingBus::TAG_LEVEL_LINK, 0xFFFFFFFFu) != nullptr
                              ? qobject_cast<PAButton*>(page->findChildByTag(View_SettingBus::TAG_LEVEL_LINK, 0xFFFFFFFFu))
                              : nullptr;
    ASSERT_NE(nullptr, levelLink);
    // Starting from the 0 written above, three touches have to give 1, 0 and 1, so the button
    // toggles and is not stuck on one value.
    for (unsigned int expected : {1u, 0u, 1u}) {
        tap(levelLink);
        EXPECT_EQ(expected, value(level));
    }
    QString title;
    (void)page->getBookmarkTitle(title);
    EXPECT_EQ("BUS SETUP", title);
}

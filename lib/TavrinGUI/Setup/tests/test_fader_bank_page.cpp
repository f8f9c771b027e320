// The custom fader bank page on a running console core: its strips and
// channel grid on each model, the selected strip's source lit and written
// by the grid, the roll-out fill, and "Clear All" under the user's right.
#include "SettingMenuTestSupport.h"

#include <QTest>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Setup/View_SettingFaderBank.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinContextMenuItem.h"
#include "UI/GUISystem/ViewHolder.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PAScrollArea.h"

using namespace settingmenutest;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_SettingFaderBank;
using TAVRIN::Widget_ChNamePlate;

namespace {

// One value serves two ends: it is what a rolled-out strip holds as its source, and it is the tag
// by which the roll-out button is found in the channel grid.
const unsigned int kRollOut = View_SettingFaderBank::kRollOutValue;

using pagetest::packed;

// The page made anew for the model in scope, opened.
View_SettingFaderBank* remakeAndOpen(viewtest::Console& c)
{
    // The order matters: the page is closed and dropped as the focused view before it is deleted,
    // so nothing goes on using the old widget.
    c.close("LayerService");
    c.hub.forgetFocusedView();
    UIWidgets::ViewHolder* holder = c.hub.viewHolder(QStringLiteral("View_SettingFaderBank"));
    EXPECT_NE(nullptr, holder);
    // EXPECT only records the failure, and ASSERT cannot be used in a function that returns a
    // value, so the null case has to leave by hand.
    if (holder == nullptr) {
        return nullptr;
    }
    // The holder stays and only its view goes. The open that follows has to build a new page,
    // which takes its strips and grid from the model in scope. Pointers to the old page are dead
    // from here on, which is why the view is fetched again at the end.
    delete holder->view();
    EXPECT_TRUE(c.open("View_SettingFaderBank"));
    c.settle();
    return c.view<View_SettingFaderBank>("View_SettingFaderBank");
}

// Finds a grid button by its tag, which is the packed source it stands for; tag 0 is the none
// button. Null means that the grid has no such button, and the gallery test relies on that for
// channels a model lacks.
Widget_ChNamePlate* channelButton(View_SettingFaderBank& page, unsigned int tag)
{
    for (Widget_ChNamePlate* plate : page.channelContent()->findChildren<Widget_ChNamePlate*>()) {
        if (plate->tag() == tag) {
            return plate;
        }
    }
    return nullptr;
}

// Gives the tags of the lit buttons in hex. Comparing the whole list with a single entry proves
// both that the right button is lit and that no other one is.
QStringList litChannels(View_SettingFaderBank& page)
{
    QStringList lit;
    for (Widget_ChNamePlate* plate : page.channelContent()->findChildren<Widget_ChNamePlate*>()) {
        if (plate->isOnState()) {
            lit << QString::number(plate->tag(), 16);
        }
    }
    return lit;
}

// Runs the page on a ZQ8 with user 0 signed in, all sources empty and strip 0 selected. Tests act
// on the widgets and then read the result from the parameter tree, so that a button that only
// looks right does not pass.
class FaderBankPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        menuSignIn(0);
        page = remakeAndOpen(c);
        // A failed ASSERT here skips the test body, but TearDown still runs, hence its own check
        // for a null page.
        ASSERT_NE(nullptr, page);
        for (unsigned int i = 0; i < page->stripCount(); ++i) {
            ASSERT_EQ(0u, c.set(page->getModelAddressCustomFaderSource(i), JVariant(0u)));
        }
        select(0);
    }
    void TearDown() override
    {
        // The roll-out and Clear All tests can end with the confirmation open, so it is closed
        // before the strips are put back.
        c.close("LayerConfirmation");
        if (page != nullptr) {
            for (unsigned int i = 0; i < page->stripCount(); ++i) {
                (void)c.set(page->getModelAddressCustomFaderSource(i), JVariant(0u));
            }
        }
        select(0);
        c.close("LayerService");
        // The Clear All test can stop early with user 2 signed in and the right at 0. User 0 is
        // signed in first and the right set back to 1 after that, so that the next test starts
        // from the usual state.
        menuSignIn(0);
        EXPECT_EQ(0u, c.set(rightOf("CustomFaderBank"), JVariant(1u)));
        c.reset();
    }
    // An ASSERT in a helper ends only the helper, so a refused write marks the test as failed but
    // the caller runs on.
    void select(unsigned int strip)
    {
        ASSERT_EQ(0u, c.set(View_SettingFaderBank::kSelectedFaderAddress, JVariant(strip)));
        c.settle();
    }
    unsigned int source(unsigned int strip) { return c.get(page->getModelAddressCustomFaderSource(strip)).toUInt32(); }
    void setSource(unsigned int strip, unsigned int value)
    {
        ASSERT_EQ(0u, c.set(page->getModelAddressCustomFaderSource(strip), JVariant(value)));
    }
    // Opened anew with a strip selected that has the given source.
    void reopenAt(unsigned int strip, unsigned int value)
    {
        // Source and selection are written before the page is closed, so the scroll positions seen
        // afterwards come from the opening. The page pointer is not fetched again: callers rely on
        // the same view living through a close and an open.
        setSource(strip, value);
        select(strip);
        c.close("LayerService");
        EXPECT_TRUE(c.open("View_SettingFaderBank"));
        c.settle();
    }
    void click(QWidget* widget)
    {
        // Callers pass the result of a lookup straight in, so a button that was not found fails
        // here and not inside QTest.
        ASSERT_NE(nullptr, widget);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        c.settle();
    }
    // Being a member, the model is in place before SetUp builds the page and stays until TearDown
    // is done.
    viewtest::Model model{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8};
    viewtest::Console& c = menuConsole();
    View_SettingFaderBank* page = nullptr;
};

}  // namespace

TEST_F(FaderBankPage, OpeningScrollsToTheSelectedStripAndLightsItsSource)
{
    reopenAt(11, packed(TavrinChInfo::CHCAT_INPUT, 4));
    // 736 is 8 strips of 92 pixels. The strip with index 8 then stands at the left with its margin
    // of 10, and strip 11 is the fourth from there.
    EXPECT_EQ(736, page->stripScrollArea()->offsetValue());
    // Category 3 is CHCAT_INPUT, written here as a plain number so that the expected value does
    // not lean on the constant.
    EXPECT_EQ(QStringList({QString::number(packed(3, 4), 16)}), litChannels(*page));
    auto* strip = qobject_cast<Widget_ChNamePlate*>(
        page->stripContent()->findChildByTag(View_SettingFaderBank::TAG_STRIP + 11, 0xFFFFFFFFu));
    ASSERT_NE(nullptr, strip);
    EXPECT_TRUE(strip->isOnState());
    EXPECT_EQ(TavrinChInfo(3, 4, false), strip->chInfo());

    // A strip without a source lights the none button; the grid goes to its top.
    select(3);
    c.close("LayerService");
    ASSERT_TRUE(c.open("View_SettingFaderBank"));
    c.settle();
    // Strip 3 is one of the first eight, so the row returns from 736 to 0.
    EXPECT_EQ(0, page->stripScrollArea()->offsetValue());
    EXPECT_EQ(0, page->channelScrollArea()->offsetValue());
    EXPECT_EQ(QStringList({"0"}), litChannels(*page));
    QString title;
    EXPECT_EQ(0u, page->getBookmarkTitle(title));
    EXPECT_EQ(QStringLiteral("CUSTOM FADER BANK"), title);
}

// Opened for a source, the grid shows that source's row 3 pixels below the
// shade at the grid's top edge: the shade is a soft shadow over that gap,
// and the row's plates show whole under it.
TEST_F(FaderBankPage, TheTopShadeLeavesTheFirstRowWhole)
{
    reopenAt(0, packed(TavrinChInfo::CHCAT_INPUT, 8));
    Widget_ChNamePlate* plate = channelButton(*page, packed(TavrinChInfo::CHCAT_INPUT, 8));
    ASSERT_NE(nullptr, plate);
    EXPECT_EQ(plate->y() - 3, page->channelScrollArea()->offsetValue());
    UIWidgets::PABase* shade = nullptr;
    for (UIWidgets::PABase* base : page->findChildren<UIWidgets::PABase*>()) {
        // The search goes through all descendants, so the shade is told apart by its parent and
        // its exact place: 10 pixels high from y 57, over the full width of 800.
        if (base->parentWidget() == page && base->geometry() == QRect(0, 57, 800, 10)) {
            shade = base;
        }
    }
    ASSERT_NE(nullptr, shade);
    const QPoint at = plate->mapTo(page, QPoint(0, 0));
    // The shade starts at 57 and the row lies 3 pixels lower, at 60. Of the shade's 10 pixels, 3
    // cover the gap and 7 the top of the plate.
    EXPECT_EQ(60, at.y());
    // The shade's height of the row: the gap above it and the plate's top.
    const int hidden = viewtest::pixelsChangedByHiding(*page, *shade, QRect(at.x(), 57, plate->width(), 10));
    EXPECT_LE(hidden, 6);
    EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("View_SettingFaderBank_forASource")).isEmpty());
}

TEST_F(FaderBankPage, ChannelButtonsWriteTheSelectedStripAndTheLitOneWritesNothing)
{
    select(2);
    click(channelButton(*page, packed(TavrinChInfo::CHCAT_INPUT, 2)));
    EXPECT_EQ(packed(3, 2), source(2));
    // Strip 0 was selected in SetUp; its empty source shows that the grid writes to the strip
    // selected now.
    EXPECT_EQ(0u, source(0));
    // The lit button pressed again leaves the source as it is.
    click(channelButton(*page, packed(TavrinChInfo::CHCAT_INPUT, 2)));
    EXPECT_EQ(packed(3, 2), source(2));
    // The button also stays lit after the second press, so it does not work as a toggle.
    EXPECT_EQ(QStringList({QString::number(packed(3, 2), 16)}), litChannels(*page));

    // Another strip picked on the row re-binds the grid to its source.
    click(page->stripContent()->findChildByTag(View_SettingFaderBank::TAG_STRIP + 5, 0xFFFFFFFFu));
    EXPECT_EQ(5u, c.get(View_SettingFaderBank::kSelectedFaderAddress).toUInt32());
    // Strip 5 is still empty, so only the none button is lit, although strip 2 keeps its source.
    EXPECT_EQ(QStringList({"0"}), litChannels(*page));
    click(channelButton(*page, packed(TavrinChInfo::CHCAT_DCA, 1)));
    EXPECT_EQ(packed(7, 1), source(5));
    EXPECT_EQ(packed(3, 2), source(2));
    auto* strip = qobject_cast<Widget_ChNamePlate*>(
        page->stripContent()->findChildByTag(View_SettingFaderBank::TAG_STRIP + 5, 0xFFFFFFFFu));
    ASSERT_NE(nullptr, strip);
    // The strip's own plate follows the write too, without the page being opened again.
    EXPECT_EQ(TavrinChInfo(7, 1, false), strip->chInfo());
}

TEST_F(FaderBankPage, RollOutFillsTheEmptyStripsDownToThePreviousRollOut)
{
    Widget_ChNamePlate* rollOut = channelButton(*page, kRollOut);
    ASSERT_NE(nullptr, rollOut);
    // Strip 1 is the previous roll-out and strip 6 the selected one, with 2 to 5 empty between
    // them. One press has to leave strips 1 to 6 rolled out, and 0 and 7 empty.
    setSource(1, kRollOut);
    select(6);
    click(rollOut);
    for (unsigned int i = 0; i < 8; ++i) {
        EXPECT_EQ(i >= 1 && i <= 6 ? kRollOut : 0u, source(i)) << i;
    }
    EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_ConfirmCustomFaderBank")));

    // A used strip between them asks first and writes nothing yet.
    for (unsigned int i = 2; i <= 6; ++i) {
        setSource(i, 0);
    }
    setSource(3, packed(TavrinChInfo::CHCAT_INPUT, 4));
    // Strip 6 is still selected and was just emptied. The grid has to take that in before the
    // press, because a roll-out button that is still lit would write nothing.
    c.settle();
    click(rollOut);
    const viewtest::Request* ask = c.hub.lastRequest(QStringLiteral("View_ConfirmCustomFaderBank"));
    ASSERT_NE(nullptr, ask);
    EXPECT_EQ(1u, ask->options.value("_ConfirmMode").toUInt());
    // The range leaves out both ends: with the previous roll-out on 1 and the selected strip on 6,
    // it runs from 2 to 5.
    EXPECT_EQ(2u, ask->options.value("_FaderTop").toUInt());
    EXPECT_EQ(5u, ask->options.value("_FaderEnd").toUInt());
    EXPECT_EQ(0u, source(2));
    EXPECT_EQ(packed(3, 4), source(3));
    // The selected strip takes its roll-out at once; only the strips between wait for the answer.
    EXPECT_EQ(kRollOut, source(6));
    c.close("LayerConfirmation");

    // Strips 1 and 2, or no roll-out below, fill nothing.
    for (unsigned int strip : {0u, 1u}) {
        for (unsigned int i = 0; i < 8; ++i) {
            // For strip 0 all eight are empty. For strip 1 the roll-out sits on strip 0 right
            // beside it, so there is nothing between the two to fill.
            setSource(i, i == 0 && strip == 1 ? kRollOut : 0u);
        }
        select(strip);
        // The request from the step before would otherwise still be found as the last one.
        c.hub.requests.clear();
        click(rollOut);
        EXPECT_EQ(kRollOut, source(strip)) << strip;
        for (unsigned int i = 2; i < 8; ++i) {
            EXPECT_EQ(0u, source(i)) << strip << " " << i;
        }
        EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_ConfirmCustomFaderBank")));
    }
    for (unsigned int i = 0; i < 8; ++i) {
        setSource(i, 0);
    }
    select(5);
    click(rollOut);
    // With no earlier roll-out the range has no start, so the strips before the selected one stay
    // empty and nothing is asked.
    EXPECT_EQ(0u, source(2));
    EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_ConfirmCustomFaderBank")));
}

TEST_F(FaderBankPage, ClearAllFollowsTheRightOfTheUserLoggedIn)
{
    ASSERT_TRUE(page->hasContextMenu());
    TAVRIN::TavrinContextMenuItem* clear = page->getContextMenu()->getItem(2);
    ASSERT_NE(nullptr, clear);
    EXPECT_EQ(QStringLiteral("Clear All"), clear->title());
    EXPECT_TRUE(clear->isEnable());
    // User 0 keeps the item with the right at 0, while user 2 loses it. The same menu item is
    // checked after each login, so it has to follow the change while the page stays open.
    ASSERT_EQ(0u, c.set(rightOf("CustomFaderBank"), JVariant(0u)));
    menuSignIn(2);
    EXPECT_FALSE(clear->isEnable());
    menuSignIn(0);
    EXPECT_TRUE(clear->isEnable());
    c.hub.requests.clear();
    page->menuClearBank();
    const viewtest::Request* ask = c.hub.lastRequest(QStringLiteral("View_ConfirmCustomFaderBank"));
    ASSERT_NE(nullptr, ask);
    // Mode 2 asks about clearing the bank, where mode 1 asks about a roll-out fill. It is the only
    // option sent, as there is no strip range to name.
    EXPECT_EQ(2u, ask->options.value("_ConfirmMode").toUInt());
    EXPECT_EQ(1, ask->options.size());
}

namespace {

// Builds the page once for each model. The model is held by pointer so that TearDown can end it
// before the page is deleted, and no page built for one model reaches the next test.
class FaderBankGallery : public ::testing::TestWithParam<viewtest::ModelCase> {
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
        // The next user of the page gets one for its own model.
        c.hub.forgetFocusedView();
        delete c.hub.viewHolder(QStringLiteral("View_SettingFaderBank"))->view();
    }
    viewtest::Console& c = menuConsole();
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(FaderBankGallery, StripsAndGridOfTheModelOpenCleanly)
{
    // Soft assertions left over from earlier tests would otherwise be counted against this page.
    viewtest::clearSoftAssertions();
    View_SettingFaderBank* page = remakeAndOpen(c);
    ASSERT_NE(nullptr, page);
    const unsigned int type = GetParam().type;
    const unsigned int strips = type == TAVRIN::TavrinProductInfo::PRODUCT_ZQ6   ? 24u
                                : type == TAVRIN::TavrinProductInfo::PRODUCT_ZQ4 ? 16u
                                                                                  : 32u;
    EXPECT_EQ(strips, page->stripCount());
    // The last strip's right edge and a margin of 10.
    EXPECT_EQ(int(10 + (strips - 1) * 92 + 87 + 10), page->stripContent()->width());
    for (unsigned int i = 0; i < strips; ++i) {
        auto* label = qobject_cast<UIWidgets::PALabel*>(
            page->stripContent()->findChildByTag(View_SettingFaderBank::TAG_LABEL + i, 0xFFFFFFFFu));
        ASSERT_NE(nullptr, label) << i;
        EXPECT_EQ(QString::number(i + 1), label->shownText());
    }
    // The rack has the small grid but the full 32 strips, so strip count and grid size are decided
    // apart from each other.
    const bool small = type == TAVRIN::TavrinProductInfo::PRODUCT_ZQ4 ||
                       type == TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK;
    EXPECT_EQ(small ? 520 : 576, page->channelContent()->height());
    Widget_ChNamePlate* none = channelButton(*page, 0);
    ASSERT_NE(nullptr, none);
    // The small grid is one row of 56 pixels shorter, 520 against 576, and its none button comes 8
    // cells earlier, because the INPUT_EXT channels are left out.
    EXPECT_EQ(View_SettingFaderBank::getChannelButtonGeometry(small ? 71 : 79), none->geometry());
    EXPECT_EQ(small, channelButton(*page, packed(TavrinChInfo::CHCAT_INPUT_EXT, 0)) == nullptr);
    if (type == TAVRIN::TavrinProductInfo::PRODUCT_ZQ6) {
        // The formula above with its numbers: 10 + 23 * 92 + 87 + 10 = 2223.
        EXPECT_EQ(2223, page->stripContent()->width());
        EXPECT_EQ(QStringLiteral("/ConsoleSetup/FaderBank:0/CustomBankZQ6:0/ChStrip:23/Source:0"),
                  page->getModelAddressCustomFaderSource(23));
    }
    EXPECT_EQ(QStringList(), viewtest::unresolvedAddresses(*page));
    EXPECT_EQ(QStringList(), viewtest::missingImages(*page));
    EXPECT_EQ(QStringList(), viewtest::softAssertions());
    // The model's name in the file name keeps the pictures of the models apart.
    EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("%1_View_SettingFaderBank").arg(GetParam().name)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, FaderBankGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

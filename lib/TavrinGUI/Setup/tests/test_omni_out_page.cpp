// The OMNI OUT patch page on a running console core: its grid and strip,
// the selected output's page of eight and the source plates that follow it,
// patching with and without the patch confirmation, the lit source that
// writes nothing, the OmniOut right and "Clear All" through the real
// confirmation.
#include "OmniMutePagesSupport.h"

#include <QSignalSpy>

#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinContextMenuItem.h"
#include "UI/GUIWidget/PALabel.h"

using namespace omnimutetest;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_SettingOmniOut;
using TAVRIN::Widget_ChNamePlate;

namespace {

// Checks the page against the source value the tree holds for each output: a press on a source
// plate should write it, and the grid and the strip should show it. Every grid plate is bound to
// the selected output, so tests select an output first and then find a source plate by its packed
// identity. SetUp gives a common start, with no output patched, the patch confirmation on, output
// 0 selected and the page open. The helpers that write or tap settle the console before returning,
// so results can be read straight away.
const unsigned int kAux1 = packed(TavrinChInfo::CHCAT_AUX, 0);

class OmniOutPage : public ::testing::Test {
protected:
    // The values are set before the page opens, and the warnings and requests are cleared last, so
    // that nothing recorded while opening counts in a test. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override
    {
        c.reset();
        signInAs(0);
        for (unsigned int k = 0; k < View_SettingOmniOut::OUTPUT_COUNT; ++k) {
            ASSERT_EQ(0u, c.set(View_SettingOmniOut::outputSourceAddress(k), JVariant(0u)));
        }
        ASSERT_EQ(0u, c.set(kPatchConfirm, JVariant(1u)));
        select(0);
        page = openPage<View_SettingOmniOut>("View_SettingOmniOut");
        ASSERT_NE(nullptr, page);
        c.warnings.clear();
        c.hub.requests.clear();
    }
    void TearDown() override
    {
        c.reset();
        for (unsigned int k = 0; k < View_SettingOmniOut::OUTPUT_COUNT; ++k) {
            (void)c.set(View_SettingOmniOut::outputSourceAddress(k), JVariant(0u));
        }
        (void)c.set(kPatchConfirm, JVariant(1u));
        (void)c.set(View_SettingOmniOut::kSelectedOmniOut, JVariant(0u));
        signInAs(0);
        // User 0 is signed in first, since a test that stops early can leave user 2 signed in with
        // the right off. EXPECT is used so that the final reset still runs if this write fails.
        EXPECT_EQ(0u, c.set(generalRight("OmniOut"), JVariant(1u)));
        c.reset();
    }
    void select(unsigned int output)
    {
        ASSERT_EQ(0u, c.set(View_SettingOmniOut::kSelectedOmniOut, JVariant(output)));
        c.settle();
    }
    unsigned int source(unsigned int output)
    {
        return c.get(View_SettingOmniOut::outputSourceAddress(output)).toUInt32();
    }
    // Writes the tree directly, past the page, so it raises no confirmation whatever the
    // preference says.
    void patch(unsigned int output, unsigned int value)
    {
        ASSERT_EQ(0u, c.set(View_SettingOmniOut::outputSourceAddress(output), JVariant(value)));
        c.settle();
    }
    // The source plate of an identity.
    Widget_ChNamePlate* plateOf(unsigned int value)
    {
        // The thirty source plates have consecutive tags. Identity 0 finds the no-source plate,
        // and an identity that no plate carries gives null.
        for (unsigned int tag = View_SettingOmniOut::TAG_FIRST_SOURCE; tag < View_SettingOmniOut::TAG_FIRST_SOURCE + 30;
             ++tag) {
            Widget_ChNamePlate* plate = page->sourcePlate(tag);
            if (plate != nullptr && plate->chInfo().toData() == value) {
                return plate;
            }
        }
        return nullptr;
    }
    // Walks the real child widgets and returns the tags of all lit plates. Comparing the result
    // with a list of one tag therefore also proves that no second plate is lit.
    QStringList lit()
    {
        QStringList on;
        for (Widget_ChNamePlate* plate : page->sourceScrollArea().contentWidget()->findChildren<Widget_ChNamePlate*>()) {
            if (plate->isOnState()) {
                on << QString::number(plate->tag());
            }
        }
        return on;
    }
    viewtest::Console& c = omniMuteConsole();
    View_SettingOmniOut* page = nullptr;
};

}  // namespace

TEST_F(OmniOutPage, GridAndStripAreLaidOutAsThePageSays)
{
    QList<Widget_ChNamePlate*> sources = page->sourceScrollArea().contentWidget()->findChildren<Widget_ChNamePlate*>();
    EXPECT_EQ(30, sources.size());
    // Tags run over the made plates row by row; empty cells take none.
    const struct {
        // Columns are 81 apart and rows 56, which leaves gaps of 3 around plates of 78 by 53. Tag
        // 155 sits in column 6 (486 / 81) and 156 already starts the next row, so the last cell of
        // that row is empty. Tag 161 is in column 5 and 162 in column 7, so column 6 is skipped
        // there.
        unsigned int tag;
        TavrinChInfo channel;
        QRect geometry;
        unsigned int corner;
    } cells[] = {{133, viewtest::ch(9, 0), {0, 0, 78, 53}, 1},       {140, viewtest::ch(9, 7), {567, 0, 78, 53}, 2},
                 {149, viewtest::ch(10, 8), {0, 112, 78, 53}, 0},    {152, viewtest::ch(10, 11), {243, 112, 78, 53}, 0},
                 {155, viewtest::ch(12, 0), {486, 112, 78, 53}, 0},  {156, viewtest::ch(14, 0), {0, 168, 78, 53}, 4},
                 {161, viewtest::ch(11, 1), {405, 168, 78, 53}, 0},  {162, viewtest::ch(0, -1), {567, 168, 78, 53}, 8}};
    for (const auto& cell : cells) {
        Widget_ChNamePlate* plate = page->sourcePlate(cell.tag);
        ASSERT_NE(nullptr, plate) << cell.tag;
        EXPECT_EQ(cell.channel, plate->chInfo()) << cell.tag;
        EXPECT_EQ(cell.geometry, plate->geometry()) << cell.tag;
        // The corner values are bits: 1 top left, 2 top right, 4 bottom left and 8 bottom right.
        // Only the plates at the four ends of the grid have one.
        EXPECT_EQ(cell.corner, plate->roundedCorner()) << cell.tag;
        EXPECT_EQ(QStringLiteral("/Processing/BuiltIn:0/OutputPort:0/Patch:0/Source:0"), boundTo(plate)) << cell.tag;
    }
    // Thirty plates starting at tag 133 end at 162.
    EXPECT_EQ(nullptr, page->sourcePlate(163));

    EXPECT_EQ(QStringLiteral("omni_target_scrool_area"), page->outputScrollArea().objectName());
    EXPECT_EQ(QRect(12, 304, 776, 120), page->outputScrollArea().geometry());
    // The content is 1512 wide in a view of 776, so the strip can scroll by at most 736, which is
    // exactly eight plates of 92.
    EXPECT_EQ(QSize(1512, 120), page->outputScrollArea().contentWidget()->size());
    for (unsigned int k = 0; k < View_SettingOmniOut::OUTPUT_COUNT; ++k) {
        Widget_ChNamePlate* plate = page->outputPlate(k);
        ASSERT_NE(nullptr, plate) << k;
        // Output 15 starts at 1402 and ends at 1490, leaving the same margin of 22 on the right as
        // on the left.
        EXPECT_EQ(QRect(92 * int(k) + 22, 1, 88, 100), plate->geometry()) << k;
        // Each page of eight is rounded at its outer ends: 5 is both left corners (1 + 4) and 10
        // both right corners (2 + 8).
        EXPECT_EQ(k % 8 == 0 ? 5u : k % 8 == 7 ? 10u : 0u, plate->roundedCorner()) << k;
        EXPECT_EQ(View_SettingOmniOut::outputSourceAddress(k), boundTo(plate, View_SettingOmniOut::PRM_OUTPUT_SOURCE));
        auto* label = qobject_cast<UIWidgets::PALabel*>(
            page->outputScrollArea().contentWidget()->findChildByTag(View_SettingOmniOut::TAG_FIRST_LABEL + k, viewtest::kAll));
        ASSERT_NE(nullptr, label) << k;
        EXPECT_EQ(QStringLiteral("OMNI %1").arg(k + 1), label->shownText());
        EXPECT_EQ(QRect(plate->x(), 100, 88, 20), label->geometry());
    }
    QString title;
    EXPECT_EQ(0u, page->getBookmarkTitle(title));
    EXPECT_EQ(QStringLiteral("OMNI OUT"), title);
    ASSERT_TRUE(page->hasContextMenu());
    ASSERT_NE(nullptr, page->getContextMenu()->getItem(2));
    EXPECT_EQ(QStringLiteral("Clear All"), page->getContextMenu()->getItem(2)->title());
    EXPECT_EQ(nullptr, page->getContextMenu()->getItem(0));
}

TEST_F(OmniOutPage, SelectingAnOutputScrollsToItsPageAndRebindsTheGrid)
{
    patch(9, packed(TavrinChInfo::CHCAT_MATRIX, 2));
    const struct {
        unsigned int output;
        // Outputs 0 to 7 belong to offset 0 and 8 to 15 to offset 736. Each row moves to the other
        // page, so an offset left over from the row before cannot pass.
        int offset;
    } cases[] = {{8, 736}, {0, 0}, {15, 736}, {7, 0}, {9, 736}};
    for (const auto& row : cases) {
        tapAndSettle(page->outputPlate(row.output));
        EXPECT_EQ(row.output, c.get(View_SettingOmniOut::kSelectedOmniOut).toUInt32());
        EXPECT_EQ(row.offset, page->outputScrollArea().offsetValue()) << row.output;
        // The AUX 1 plate stands for the whole grid here: its binding must move to the output just
        // tapped.
        EXPECT_EQ(View_SettingOmniOut::outputSourceAddress(row.output), boundTo(plateOf(kAux1))) << row.output;
        for (unsigned int k = 0; k < View_SettingOmniOut::OUTPUT_COUNT; ++k) {
            EXPECT_EQ(k == row.output, page->outputPlate(k)->isOnState()) << row.output << " " << k;
        }
    }
    // Output 9's source lights in the grid; an empty one lights no source.
    EXPECT_EQ(QStringList({QString::number(plateOf(packed(14, 2))->tag())}), lit());
    tapAndSettle(page->outputPlate(3));
    EXPECT_EQ(QStringList({QString::number(plateOf(0)->tag())}), lit());
    // The selection survives closing the page.
    c.close("LayerService");
    // Reopening must give the same page object, so the fixture's pointer stays usable. Output 3
    // lies in the first eight, hence the offset of 0 below.
    ASSERT_EQ(page, openPage<View_SettingOmniOut>("View_SettingOmniOut"));
    EXPECT_EQ(1, page->outputPlate(3)->currentState());
    EXPECT_EQ(0, page->outputScrollArea().offsetValue());
}

TEST_F(OmniOutPage, APressPatchesTheSelectedOutputAtOnceOrThroughTheConfirmation)
{
    // An output without a source is patched at once, whatever the preference.
    select(10);
    tapAndSettle(plateOf(packed(TavrinChInfo::CHCAT_AUX, 4)));
    // The index counts from 0, so packed(9, 4) is the channel that the message below calls AUX 5.
    EXPECT_EQ(packed(9, 4), source(10));
    EXPECT_EQ(viewtest::ch(9, 4), page->outputPlate(10)->chInfo());
    EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_ConfirmChangePatchSelect")));

    // Another source over it asks first and changes nothing yet.
    Widget_ChNamePlate* stereoL = plateOf(packed(TavrinChInfo::CHCAT_STEREO, 0));
    tapAndSettle(stereoL);
    const viewtest::Request* ask = c.hub.lastRequest(QStringLiteral("View_ConfirmChangePatchSelect"));
    ASSERT_NE(nullptr, ask);
    EXPECT_TRUE(ask->posted);
    EXPECT_EQ(QStringLiteral("ChangeOutputPatch"), ask->options.value("_ConfirmMode").toString());
    // The request carries the address and the new value, and the message names the old source
    // before the new one.
    EXPECT_EQ(View_SettingOmniOut::outputSourceAddress(10), ask->options.value("_MMSAddress").toString());
    EXPECT_EQ(packed(13, 0), ask->options.value("_SetValue").toUInt());
    EXPECT_EQ(QStringLiteral("AUX 5 -> ST L"), ask->options.value("_Message").toString());
    EXPECT_EQ(packed(9, 4), source(10));
    // The plate must not light by itself on the press; it lights only once the tree holds its
    // source.
    EXPECT_FALSE(stereoL->isOnState());

    // OK writes it and the grid follows.
    auto* confirmation = c.view<TAVRIN::View_ConfirmChangePatchSelect>("View_ConfirmChangePatchSelect");
    ASSERT_NE(nullptr, confirmation);
    confirmation->done();
    c.settle();
    EXPECT_EQ(packed(13, 0), source(10));
    EXPECT_TRUE(stereoL->isOnState());
    EXPECT_EQ(viewtest::ch(13, 0), page->outputPlate(10)->chInfo());
    c.close("LayerConfirmation");

    // With the preference off the same press patches at once.
    ASSERT_EQ(0u, c.set(kPatchConfirm, JVariant(0u)));
    // The earlier confirmation is still on record and would be found by the check below.
    c.hub.requests.clear();
    tapAndSettle(plateOf(packed(TavrinChInfo::CHCAT_SUB, 0)));
    EXPECT_EQ(packed(12, 0), source(10));
    EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_ConfirmChangePatchSelect")));

    // The no-source plate never asks.
    ASSERT_EQ(0u, c.set(kPatchConfirm, JVariant(1u)));
    // Output 10 still has the SUB source, so this press does remove a patch, and yet it goes
    // through without a question.
    tapAndSettle(plateOf(0));
    EXPECT_EQ(0u, source(10));
    EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_ConfirmChangePatchSelect")));
    EXPECT_TRUE(c.warnings.ids.isEmpty()) << c.warnings.ids.join(",").toStdString();
}

TEST_F(OmniOutPage, APressOnTheLitSourceWritesNothing)
{
    const struct {
        const char* name;
        unsigned int patched;
    } cases[] = {{"a bus", packed(TavrinChInfo::CHCAT_MATRIX, 0)}, {"no source", 0u}};
    select(2);
    for (const auto& row : cases) {
        patch(2, row.patched);
        Widget_ChNamePlate* plate = plateOf(row.patched);
        ASSERT_NE(nullptr, plate) << row.name;
        ASSERT_TRUE(plate->isOnState()) << row.name;
        // What the press asks after the page had its say.
        bool allowed = true;
        // Qt calls directly connected slots in the order they were connected, so this one sees the
        // answer the page has already left in ok.
        QMetaObject::Connection after = QObject::connect(
            plate, &UIWidgets::PAButton::confirmStateChange, [&](UIWidgets::PAButton*, bool& ok) { allowed = ok; });
        QSignalSpy changed(plate, &UIWidgets::PAButton::stateChanged);
        tapAndSettle(plate);
        // The lambda refers to a local of this round while the plate lives on, so it must be
        // disconnected before the round ends.
        QObject::disconnect(after);
        // The flag started as true, so false proves that the press did ask and was turned down.
        EXPECT_FALSE(allowed) << row.name;
        EXPECT_EQ(0, changed.count()) << row.name;
        EXPECT_EQ(row.patched, source(2)) << row.name;
        EXPECT_TRUE(plate->isOnState()) << row.name;
        EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_ConfirmChangePatchSelect"))) << row.name;
    }
    EXPECT_TRUE(c.warnings.ids.isEmpty()) << c.warnings.ids.join(",").toStdString();
}

TEST_F(OmniOutPage, TheOmniOutRightGuardsPatchingAndClearAll)
{
    // The patch is made while user 0 still holds the right, so there is a source that the refused
    // presses could replace or remove.
    patch(4, kAux1);
    select(4);
    TAVRIN::TavrinContextMenuItem* clear = page->getContextMenu()->getItem(2);
    ASSERT_NE(nullptr, clear);
    EXPECT_TRUE(clear->isEnable());
    ASSERT_EQ(0u, c.set(generalRight("OmniOut"), JVariant(0u)));
    signInAs(2);
    // The menu item follows the change of user while the page stays open.
    EXPECT_FALSE(clear->isEnable());
    c.warnings.clear();
    for (unsigned int value : {packed(TavrinChInfo::CHCAT_AUX, 2), 0u}) {
        tapAndSettle(plateOf(value));
        EXPECT_EQ(kAux1, source(4));
    }
    // One warning for each of the two presses, the other source and the no-source plate.
    EXPECT_EQ(2, c.warnings.ids.count("WMID_PERMISSION_DENIED")) << c.warnings.ids.join(",").toStdString();
    EXPECT_EQ(QStringList({QString::number(plateOf(kAux1)->tag())}), lit());
    EXPECT_EQ(viewtest::ch(9, 0), page->outputPlate(4)->chInfo());
    EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_ConfirmChangePatchSelect")));
    signInAs(0);
    // Only the user has changed back; the right that was withdrawn stays off until TearDown.
    EXPECT_TRUE(clear->isEnable());
}

TEST_F(OmniOutPage, ClearAllAlwaysAsksAndIsClearedOnlyWhenEveryWriteWentThrough)
{
    const struct {
        const char* name;
        bool refused;
        const char* told;
    } cases[] = {{"with the right", false, "WMID_MENU_GENERIC_CLEAR"}, {"refused", true, "WMID_PERMISSION_DENIED"}};
    for (const auto& row : cases) {
        for (unsigned int k : {0u, 7u, 15u}) {
            // The remainder keeps the channel index within 0 to 11: outputs 0, 7 and 15 get
            // indexes 0, 7 and 3.
            patch(k, packed(TavrinChInfo::CHCAT_AUX_EXT, int(k % 12)));
        }
        // With the preference off a source press would patch at once, but Clear All has to ask all
        // the same.
        ASSERT_EQ(0u, c.set(kPatchConfirm, JVariant(0u)));
        c.hub.requests.clear();
        page->menuClearAll();
        const viewtest::Request* ask = c.hub.lastRequest(QStringLiteral("View_ConfirmChangePatchSelect"));
        ASSERT_NE(nullptr, ask) << row.name;
        EXPECT_EQ(QStringLiteral("ClearOmniOutSetting"), ask->options.value("_ConfirmMode").toString());
        const QVariantList addresses = ask->options.value("_MMSAddress").toList();
        // The request names all sixteen outputs in order, not just the three that are patched.
        ASSERT_EQ(16, addresses.size());
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(View_SettingOmniOut::outputSourceAddress(unsigned(k)), addresses[k].toString());
        }
        c.settle();
        auto* confirmation = c.view<TAVRIN::View_ConfirmChangePatchSelect>("View_ConfirmChangePatchSelect");
        ASSERT_NE(nullptr, confirmation) << row.name;
        if (row.refused) {
            // The user changes while the question is open.
            ASSERT_EQ(0u, c.set(generalRight("OmniOut"), JVariant(0u)));
            signInAs(2);
        }
        // Cleared after the change of user, so that only what accepting the confirmation reports
        // is counted.
        c.warnings.clear();
        confirmation->done();
        c.settle();
        // The outcome is told once for the whole clear, not once for each of the sixteen outputs.
        EXPECT_EQ(1, c.warnings.ids.count(row.told)) << row.name << ": " << c.warnings.ids.join(",").toStdString();
        // In the refused case this also rules out a success message next to the denial.
        EXPECT_EQ(row.refused ? 0 : 1, c.warnings.ids.count("WMID_MENU_GENERIC_CLEAR")) << row.name;
        // A refused clear leaves the strip showing what the tree holds.
        for (unsigned int k : {0u, 7u, 15u}) {
            const unsigned int expected = row.refused ? packed(TavrinChInfo::CHCAT_AUX_EXT, int(k % 12)) : 0u;
            EXPECT_EQ(expected, source(k)) << row.name << " " << k;
            EXPECT_EQ(TavrinChInfo(expected), page->outputPlate(k)->chInfo()) << row.name << " " << k;
        }
        c.close("LayerConfirmation");
        if (row.refused) {
            signInAs(0);
            ASSERT_EQ(0u, c.set(generalRight("OmniOut"), JVariant(1u)));
        }
    }
}

// The self-diagnosis view's pages, targets, results and version lines.
#include "DiagViewSupport.h"

#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinGUI/Diag/DiagVersionText.h"
#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"
#include "NetNamespace.h"
#include "UI/GUIWidget/PALabel.h"

using namespace diagviewtest;
using TAVRIN::DiagData;

namespace {

const unsigned int kZQ6 = TAVRIN::TavrinProductInfo::PRODUCT_ZQ6;
const unsigned int kZQ4 = TAVRIN::TavrinProductInfo::PRODUCT_ZQ4;
const unsigned int kRackModel = TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK;
const unsigned int kZQ8Model = TAVRIN::TavrinProductInfo::PRODUCT_ZQ8;

// SetUp opens no view, because a test may have to choose the model first. The clock outlives the
// views, which are dropped in TearDown before the members are destroyed.
class DiagViewPages : public ::testing::Test {
protected:
    void TearDown() override { dropAllDiagViews(); }
    ToolkitClock clock;
};

// The console's card as the Dante model would answer for it.
class CardAnswers : public ISlotSetupUiInfo_HL12R {
public:
    // The return value is the status, 0 for success, and the answer itself comes back through out.
    uint32_t GetSlotSetupData(ESlotSetupDataTargetIndex target, ESlotSetupDataDataIndex item,
                              JVariant& out) const override
    {
        if (target != SLOT_TARGET_CONSOLE) {
            return 0x80000001u;
        }
        switch (static_cast<uint32_t>(item)) {
        case 0:
            // The value is filled in even when stateCode reports a failure, so a test can tell
            // whether the caller looks at the status or only at the value.
            out = JVariant(static_cast<unsigned int>(cardState));
            return stateCode;
        case 14:
            out = JVariant(static_cast<unsigned int>(0x04030201u));
            return 0;
        case 15:
            out = JVariant(static_cast<unsigned int>(0));
            return 0;
        case 16:
            out = JVariant(static_cast<unsigned int>(0x030201u));
            return 0;
        default:
            return 0x80000004u;
        }
    }
    // The page only reads: everything else is refused.
    uint32_t SetIdentify(ESlotSetupDataTargetIndex, unsigned char) override { return 0x80000000u; }
    uint32_t SetMute(ESlotSetupDataTargetIndex, unsigned char) override { return 0x80000000u; }
    uint32_t AcceptDeviceChange(ESlotSetupDataTargetIndex) override { return 0x80000000u; }
    uint32_t SetMeterEvent(unsigned char) override { return 0x80000000u; }
    uint32_t EntryCallback(IDataChangedObserver&) override { return 0x80000000u; }
    uint32_t ClearCallback(IDataChangedObserver&) override { return 0x80000000u; }
    // 1 is the only state that counts as a card being present.
    unsigned int cardState = 1;
    uint32_t stateCode = 0;
};

}  // namespace

TEST_F(DiagViewPages, StartPagesFollowTheModel)
{
    struct Case {
        unsigned int model;
        unsigned int buttons;
        const char* stin;
        // Titles in the order the encoder reaches them, which need not be the order of the tags.
        QStringList order;
    };
    const Case cases[] = {
        {kZQ8Model, 11, "ST IN 1-2",
         {"TOTAL", "MAINCOM", "HACOM", "PNFDCOM", "PNCOM", "EXIT", "Initialize", "FADER\nIQC", "FADER\nCalibration",
          "HL12-R", "MEASUREMENT\nSUPPORT"}},
        {kRackModel, 7, "ST IN", {"TOTAL", "MAINCOM", "PLCOM", "EXIT", "Initialize", "HL12-R", "MEASUREMENT\nSUPPORT"}},
    };
    for (const Case& c : cases) {
        // The model must be in place before the view opens, since the pages are built for it.
        diagtest::DiagModel model(c.model);
        View_Diag* view = openFreshDiagView();
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(c.buttons, static_cast<unsigned int>(view->page(View_Diag::VIEW_MODE_START)
                                                            ->findChildren<UIWidgets::PAButton*>().size()));
        EXPECT_EQ(QLatin1String(c.stin), buttonOn(*view, View_Diag::VIEW_MODE_MEASURE, 5)->title());
        // The encoder walks the start buttons in order and stops at both ends.
        QStringList seen;
        // Two turns more than there are steps to take: the title is noted before each turn, so the
        // extra entries repeat the last button. With 7 buttons the loop runs 9 times and the
        // selection ends on index 6.
        for (unsigned int i = 0; i < c.buttons + 2; ++i) {
            seen << view->getSelButton(view->selButton(View_Diag::VIEW_MODE_START), View_Diag::VIEW_MODE_START)->title();
            diagtest::turnEncoder(*view, 1);
        }
        EXPECT_EQ(c.order, seen.mid(0, static_cast<int>(c.buttons)));
        EXPECT_EQ(c.buttons - 1, view->selButton(View_Diag::VIEW_MODE_START));
        // The selection comes back to where it was, so a turn counts as one step whatever its
        // clicks: with 11 buttons 10, 9, 10. Counting clicks would give 10, 7, 9.
        diagtest::turnEncoder(*view, -3);
        diagtest::turnEncoder(*view, 2);
        EXPECT_EQ(c.buttons - 1, view->selButton(View_Diag::VIEW_MODE_START));
        // Indexes start at 0, so the button count itself is the first one without a button.
        EXPECT_EQ(nullptr, view->getSelButton(c.buttons, View_Diag::VIEW_MODE_START));
    }
}

TEST_F(DiagViewPages, TitleBarAndPagesFollowTheMode)
{
    View_Diag* view = openFreshDiagView();
    ASSERT_NE(nullptr, view);
    // A mode or category out of range gives an empty title instead of reading past a table.
    EXPECT_EQ("", View_Diag::getViewTitle(static_cast<View_Diag::ViewMode>(6), DiagData::DIAG_TYPE_TOTAL,
                                          DiagData::DIAG_CATEGORY_VERSION));
    EXPECT_EQ("", View_Diag::getViewTitle(View_Diag::VIEW_MODE_SUB, DiagData::DIAG_TYPE_TOTAL,
                                          static_cast<DiagData::DiagCategory>(16)));
    // The start page has nothing to go back to and no judgment to show, so these parts of the
    // title bar are hidden.
    EXPECT_FALSE(closeButton(*view)->isVisible());
    EXPECT_FALSE(view->titleBar()->findChildByTag(2, 0xFFFFFFFFu)->isVisible());
    EXPECT_EQ(QStringLiteral("ZQ Self Diagnosis"), labelText(view->titleBar(), 1));
    // The calibration page has to stay last in this list, because the CLOSE below is meant for it.
    for (const View_Diag::ViewMode mode :
         {View_Diag::VIEW_MODE_MEASURE, View_Diag::VIEW_MODE_FADER_IQC, View_Diag::VIEW_MODE_FADER_CALIB}) {
        ASSERT_EQ(0u, view->setViewModeAndDiagTypeCategory(mode, DiagData::DIAG_TYPE_TOTAL,
                                                           DiagData::DIAG_CATEGORY_VERSION));
        (void)view->refreshView();
        EXPECT_TRUE(closeButton(*view)->isVisible());
        // Tag 3 is the judgment label; these pages have no results to sum up.
        EXPECT_FALSE(view->titleBar()->findChildByTag(3, 0xFFFFFFFFu)->isVisible());
        EXPECT_TRUE(view->page(mode)->isVisible());
    }
    // CLOSE on the calibration page leaves it with 205.
    diagtest::tap(closeButton(*view));
    diagtest::settlePosted();
    EXPECT_EQ(205u, read(QLatin1String(View_Diag::kProgress)));
    EXPECT_EQ(View_Diag::VIEW_MODE_START, view->viewMode());
    // HL12-R opens its sub page directly and CLOSE returns to the start.
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 11));
    diagtest::settlePosted();
    EXPECT_EQ(View_Diag::VIEW_MODE_SUB, view->viewMode());
    EXPECT_EQ(QStringLiteral("HL12R_DET"), buttonOn(*view, View_Diag::VIEW_MODE_SUB, 21)->title());
    diagtest::tap(closeButton(*view));
    EXPECT_EQ(View_Diag::VIEW_MODE_START, view->viewMode());
    // Another category's sub page returns to the main list.
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 1));
    // Tag 29 is category 8.
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 21 + 8));
    EXPECT_EQ(View_Diag::VIEW_MODE_SUB, view->viewMode());
    EXPECT_EQ(0u, view->selButton(View_Diag::VIEW_MODE_SUB));
    EXPECT_EQ(QStringLiteral("CH NAME"), labelText(view->titleBar(), 1));
    // Category 8 has four rows, tags 21 to 24. The sub page's buttons are shared by the
    // categories, so the fifth must not keep a title from the page shown before.
    EXPECT_EQ(QString(), buttonOn(*view, View_Diag::VIEW_MODE_SUB, 25)->title());
    diagtest::tap(closeButton(*view));
    EXPECT_EQ(View_Diag::VIEW_MODE_MAIN, view->viewMode());
}

TEST_F(DiagViewPages, OpeningForTheFaderInspectionWritesItsRequest)
{
    // The open argument leads straight to the inspection page, without a tap on the start page.
    View_Diag* view = openFreshDiagView({{"_ViewMode", "FaderIQC"}});
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(View_Diag::VIEW_MODE_FADER_IQC, view->viewMode());
    // Opening this way also writes the progress code 211, which asks for the inspection.
    EXPECT_EQ(211u, read(QLatin1String(View_Diag::kProgress)));
    EXPECT_TRUE(view->page(View_Diag::VIEW_MODE_FADER_IQC)->isVisible());
    EXPECT_NE(0, view->sequenceTimerId());
    diagtest::diagConsole().close("LayerDiag");
    // Id 0 means no timer is running. A timer left over would go on ticking a closed view.
    EXPECT_EQ(0, view->sequenceTimerId());
    EXPECT_EQ(0, view->versionTimerId());
    // Closing also tells the diag side that the diagnosis is over; the message arrives later, so
    // it is polled for.
    EXPECT_TRUE(diagtest::waitFor([] { return diagRequests().contains(QStringLiteral("DIAG_END")); }));
}

TEST_F(DiagViewPages, TotalTestLeavesOutWhatTheModelLacks)
{
    struct Case {
        unsigned int model;
        QList<int> lacking;
    };
    // The ids come from four groups. ZQ6 lacks one in each, 54, 62, 79 and 91; ZQ4 lacks the id
    // before it as well.
    const Case cases[] = {{kZQ6, {54, 62, 79, 91}}, {kZQ4, {53, 54, 61, 62, 78, 79, 90, 91}}};
    for (const Case& c : cases) {
        diagtest::DiagModel model(c.model);
        View_Diag* view = openFreshDiagView();
        ASSERT_NE(nullptr, view);
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 1));
        for (int id : c.lacking) {
            EXPECT_EQ(0u, read(targetAddress(id))) << id;
        }
        // A command that both models have stays selected, so the zeros above do not come from an
        // empty selection.
        EXPECT_EQ(1u, read(targetAddress(59)));
        // ALL and DEFAULT select only what the model has.
        for (unsigned int tag : {2u, 5u}) {
            diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, tag));
            for (int id : c.lacking) {
                EXPECT_EQ(0u, read(targetAddress(id))) << "tag " << tag << " id " << id;
            }
        }
        // DEFAULT was tapped last. It leaves 88 off although the model does not lack it, so the
        // default choice is smaller than ALL.
        EXPECT_EQ(0u, read(targetAddress(88)));
        // The sub page hides the rows of those commands.
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 21 + 8));
        EXPECT_TRUE(buttonOn(*view, View_Diag::VIEW_MODE_SUB, 21)->isVisible());
        // Tag 24 is row 3 of category 8, which is id 54 and missing on both models.
        EXPECT_FALSE(buttonOn(*view, View_Diag::VIEW_MODE_SUB, 24)->isVisible());
        // In the MAINCOM test the ids keep their defaults.
        diagtest::tap(closeButton(*view));
        diagtest::tap(closeButton(*view));
        diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 2));
        // Same model, same id: only the Total test filters by model.
        EXPECT_EQ(1u, read(targetAddress(54)));
    }
}

TEST_F(DiagViewPages, ClearAndAllSetCategoriesAndCommands)
{
    View_Diag* view = openFreshDiagView();
    ASSERT_NE(nullptr, view);
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 1));
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 3));
    // A category's target has three values: 0 not offered in this test, 1 offered but not
    // selected, 2 selected. A command's target is just 0 or 1, so the two must not be mixed up.
    EXPECT_EQ(1u, read(QStringLiteral("/Diagnostics/Control:0/TargetCategory:0:0")));
    EXPECT_EQ(0u, read(targetAddress(0)));
    // Not offered in the Total test: untouched.
    EXPECT_EQ(0u, read(QStringLiteral("/Diagnostics/Control:0/TargetCategory:6:0")));
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 2));
    EXPECT_EQ(2u, read(QStringLiteral("/Diagnostics/Control:0/TargetCategory:13:0")));
    EXPECT_EQ(1u, read(targetAddress(87)));
    EXPECT_EQ(1u, read(targetAddress(12)));
}

TEST_F(DiagViewPages, CategoryPassesOnlyWhenEveryTargetPassed)
{
    View_Diag* view = openFreshDiagView();
    ASSERT_NE(nullptr, view);
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 1));
    // Category 2 (CPLD) with commands 20 and 21 as its only targets.
    for (int id = 20; id <= 23; ++id) {
        // Rows 22 and 23 are switched off, so their missing results must not hold the category
        // back.
        write(targetAddress(id), id <= 21 ? 1u : 0u);
    }
    struct Case {
        unsigned int first;
        unsigned int second;
        unsigned int result;
    };
    // Results are 0 not run, 1 passed, 2 failed. One failure decides the category at once, as in 2
    // and 0, while a pass needs both, so 1 and 0 stays undecided.
    const Case cases[] = {{1, 0, 0}, {0, 1, 0}, {1, 1, 1}, {2, 0, 2}, {1, 2, 2}, {0, 0, 0}};
    for (const Case& c : cases) {
        write(resultAddress(20), c.first);
        write(resultAddress(21), c.second);
        EXPECT_EQ(c.result, view->getCategoryResult(DiagData::DIAG_CATEGORY_CPLD)) << c.first << "," << c.second;
    }
    // The main page's judgment: one failed and one not run yet reads "---".
    for (int i = 0; i < 16; ++i) {
        // Only categories 2 and 4 are selected; the others must not count in the overall judgment.
        write(QStringLiteral("/Diagnostics/Control:0/TargetCategory:%1:0").arg(i), i == 2 || i == 4 ? 2u : 1u);
    }
    // Id 21 still holds 0 from the last case, so the category fails on one result.
    write(resultAddress(20), 2);
    (void)view->refreshView();
    EXPECT_EQ(QStringLiteral("FAIL"), labelText(view->page(View_Diag::VIEW_MODE_MAIN), 83));
    // The overall judgment is stricter than a category's: it waits until category 4 has a result
    // too, even though category 2 has already failed.
    EXPECT_EQ(QStringLiteral("---"), labelText(view->titleBar(), 3));
    // These results complete category 4. Its label is tag 81 plus 4.
    for (int id = 31; id <= 37; ++id) {
        write(resultAddress(id), 1);
    }
    (void)view->refreshView();
    EXPECT_EQ(QStringLiteral("PASS"), labelText(view->page(View_Diag::VIEW_MODE_MAIN), 85));
    EXPECT_EQ(QStringLiteral("FAIL"), labelText(view->titleBar(), 3));
    write(resultAddress(20), 1);
    // Both ids are needed, as 21 had no result until now.
    write(resultAddress(21), 1);
    (void)view->refreshView();
    EXPECT_EQ(QStringLiteral("PASS"), labelText(view->titleBar(), 3));
}

TEST_F(DiagViewPages, SubPageBoxesFollowTheCursorCategory)
{
    View_Diag* view = openFreshDiagView();
    ASSERT_NE(nullptr, view);
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 1));
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 21 + 9));
    UIWidgets::PAButton* box = buttonOn(*view, View_Diag::VIEW_MODE_SUB, 51);
    ASSERT_NE(nullptr, box->modelData(0));
    // The box's address is built from the cursor: row 0 of category 9 is command 55. Opening
    // another category has to lead the same box to another command.
    EXPECT_STREQ("/Diagnostics/Command:55/Target:0", box->modelData(0)->address(nullptr));
    QString address = QStringLiteral("/Diagnostics/#SEL_COMMAND/Target:0");
    UIWidgets::PAButton* far = buttonOn(*view, View_Diag::VIEW_MODE_MAIN, 2);
    // Tag 70 belongs to no row, so the placeholder has to stay as it is instead of being replaced
    // by some command's id.
    far->setTag(70);
    (void)view->evaluateParameterAddress(*far, address);
    // Buttons are looked up by tag, so the real one is put back.
    far->setTag(2);
    EXPECT_EQ(QStringLiteral("/Diagnostics/#SEL_COMMAND/Target:0"), address);
    // A command number out of range is refused as a whole: the category cursor keeps 9 and does
    // not move to the category passed along with it.
    EXPECT_EQ(0x80000000u, view->setCurrentCategoryCommand(DiagData::DIAG_CATEGORY_SLOT, 101));
    EXPECT_EQ(9u, read(QLatin1String(View_Diag::kCursorCategory)));
}

TEST(DiagVersionLines, DanteLineFollowsTheCard)
{
    CardAnswers card;
    EXPECT_EQ(QStringLiteral("1.2.3.4   0.0.0.0   1.2.3"), TAVRIN::diagversion::danteText(&card));
    // State 2 is not 0 and still means no card, so a plain test for non-zero would be wrong.
    for (unsigned int state : {0u, 2u}) {
        card.cardState = state;
        EXPECT_EQ(QStringLiteral("No Card Inserted"), TAVRIN::diagversion::danteText(&card));
    }
    card.cardState = 1;
    // The state reads 1 again and only the status fails, so the value must not be used without
    // checking the status.
    card.stateCode = 0x80000005u;
    EXPECT_EQ(QStringLiteral("No Card Inserted"), TAVRIN::diagversion::danteText(&card));
    // Without a Dante model the line reads the same as without a card.
    EXPECT_EQ(QStringLiteral("No Card Inserted"), TAVRIN::diagversion::danteText(nullptr));
}

TEST(DiagVersionLines, MakerPrefixesAreASetting)
{
    const unsigned char ours[6] = {0x02, 0x5A, 0x51, 1, 2, 3};
    const unsigned char other[6] = {0x00, 0x1B, 0x21, 1, 2, 3};
    const std::string defaults = TAVRIN::TavrinProductInfo::kDefaultMakerMacPrefixes;
    EXPECT_TRUE(TAVRIN::diagversion::isMakerMac(ours, defaults));
    EXPECT_FALSE(TAVRIN::diagversion::isMakerMac(other, defaults));
    // Entries are separated by commas, may have spaces around them and match in either letter
    // case. The match here is the second entry, so the search has to go on past the first.
    EXPECT_TRUE(TAVRIN::diagversion::isMakerMac(other, "0a:00:00, 00:1b:21"));
    // A short entry, one that is not hexadecimal and an empty one match nothing. If an empty entry
    // matched, a trailing comma would accept each address.
    EXPECT_FALSE(TAVRIN::diagversion::isMakerMac(other, "00:1b,zz:1b:21,"));
}

TEST_F(DiagViewPages, VersionLinesAreColouredByTheProgrammedVersions)
{
    View_Diag* view = openFreshDiagView();
    ASSERT_NE(nullptr, view);
    TAVRIN::TavrinProductInfo& info = TAVRIN::TavrinProductInfo::getInstance();
    // The product info is one shared instance, so the versions are put back at the end for the
    // tests that follow.
    const uint32_t saved21 = info.version(21);
    const uint32_t saved22 = info.version(22);
    (void)info.setVersion(22, static_cast<uint32_t>(0x56010000u));
    (void)view->updateVersionLabel();
    UIWidgets::PALabel* pic =
        qobject_cast<UIWidgets::PALabel*>(view->page(View_Diag::VIEW_MODE_START)->findChildByTag(16, 0xFFFFFFFFu));
    UIWidgets::PALabel* pnfd =
        qobject_cast<UIWidgets::PALabel*>(view->page(View_Diag::VIEW_MODE_START)->findChildByTag(18, 0xFFFFFFFFu));
    EXPECT_EQ(QStringLiteral("------"), pic->title());
    EXPECT_EQ(QColor(Qt::red), pic->titleColor());
    EXPECT_EQ(QStringLiteral("------ ------ ------ ------"), pnfd->title());
    // Both lines show dashes but only the first is red, so the colour does not follow from the
    // text.
    EXPECT_EQ(QColor(Qt::white), pnfd->titleColor());
    EXPECT_EQ(QStringLiteral("No Card Inserted"), labelText(view->page(View_Diag::VIEW_MODE_START), 22));
    EXPECT_EQ(QStringLiteral("0.0.0.0"), labelText(view->page(View_Diag::VIEW_MODE_START), 21));
    (void)info.setVersion(21, saved21);
    (void)info.setVersion(22, saved22);
}

// The MAC and IP lines of interfaces of chosen addresses (a veth pair), in a
// network namespace of the test's own.
TEST(DiagVersionLines, MacAndIpOfTheNamedInterface)
{
    // The interfaces exist only inside the namespace, so their names and addresses cannot clash
    // with those of the host.
    RUN_IN_NETWORK_NAMESPACE([] {
        // The two ends differ on purpose: zqdiag0 has a maker prefix and an IP address, zqdiag1
        // has neither.
        NS_CHECK(netns::sh({"ip link add zqdiag0 address 02:5a:51:0a:0b:0c type veth peer name zqdiag1 address "
                            "00:1b:21:0a:0b:0c",
                            "ip addr add 10.9.8.7/24 dev zqdiag0", "ip link set zqdiag0 up"}));
        const std::string prefixes = TAVRIN::TavrinProductInfo::kDefaultMakerMacPrefixes;
        NS_CHECK(TAVRIN::diagversion::macText("zqdiag0", prefixes) == QStringLiteral("02:5A:51:0A:0B:0C"));
        // An existing interface with a foreign prefix shows the same dashes as one that does not
        // exist.
        NS_CHECK(TAVRIN::diagversion::macText("zqdiag1", prefixes) == QStringLiteral("--:--:--:--:--:--"));
        NS_CHECK(TAVRIN::diagversion::macText("nosuch9", prefixes) == QStringLiteral("--:--:--:--:--:--"));
        NS_CHECK(TAVRIN::diagversion::ipText("zqdiag0") == QStringLiteral("10.9.8.7"));
        // An interface without an address reads as all zeros, not as an empty text.
        NS_CHECK(TAVRIN::diagversion::ipText("zqdiag1") == QStringLiteral("0.0.0.0"));
        return 0;
    });
}

// The maintenance view on the diagnosis console: page switching and what is
// handed over when a page is left, the navigation locked during a fader
// calibration (Exit kept), the rack's buttons, the panel knobs' route, the
// way out, and a picture of every page for every model.
#include "MaintenanceTestSupport.h"

#include "TavrinGUI/Diag/Widget_ChColorCalibration.h"
#include "TavrinGUI/Diag/Widget_FaderCalibration.h"
#include "TavrinGUI/Diag/Widget_PortTrim.h"
#include "TavrinGUI/Diag/Widget_PortTrimKnob.h"
#include "UI/GUIWidget/PanelId.h"

using namespace mainttest;

namespace {

// Tags count from 1: tag 1 is page 0 and tag 7 is page 6, while tag 8 is Exit. The result is null
// without a navigation bar or a matching button, and the tests use it unchecked.
UIWidgets::PAButton* navButton(TAVRIN::View_Maintenance& view, unsigned int tag)
{
    UIWidgets::PAWidget* nav = view.findChild<UIWidgets::PAWidget*>(QStringLiteral("Navigation"));
    return nav != nullptr ? qobject_cast<UIWidgets::PAButton*>(nav->findChildByTag(tag, 0xFFFFFFFFu)) : nullptr;
}

unsigned int runMode()
{
    JVariant value;
    (void)diagConsole().bridge->getSysParam(value, "RunMode", 0);
    return value.toUInt32();
}

// The write is flushed, yet the caller still waits until runMode() reads the new value before
// going on.
void setRunMode(unsigned int mode)
{
    JVariant value;
    value.setUInt32(mode);
    (void)diagConsole().bridge->setSysParam("RunMode", 0, value);
    (void)diagConsole().bridge->flushSysParam();
}

// Each test gets a fresh fixture for model type 1. Tests for other models build their own fixture
// instead of using this class.
class MaintenanceView : public ::testing::Test {
protected:
    MaintenanceFixture f{1};
};

class MaintenanceGallery : public ::testing::TestWithParam<viewtest::ModelCase> {};

// The position is the page number, so the order must match the view's pages. The names serve both
// as the expected object names and as part of the picture names.
const char* const kPageNames[TAVRIN::View_Maintenance::PAGE_NUM] = {
    "InitAllMemory", "InitCurrentMemory", "InitSlot", "InputPortTrim", "OutputPortTrim", "FaderCalibration",
    "ChColorCalibration"};

}  // namespace

TEST_F(MaintenanceView, OpensOnThePageItsParameterHolds)
{
    TAVRIN::View_Maintenance* view = f.open(4);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(4u, view->currentPage());
    // All pages exist as soon as the view is open, and only the one the parameter holds is
    // visible.
    for (unsigned int page = 0; page < TAVRIN::View_Maintenance::PAGE_NUM; ++page) {
        ASSERT_NE(nullptr, view->pageWidget(page)) << page;
        EXPECT_EQ(QString::fromLatin1(kPageNames[page]), view->pageWidget(page)->objectName());
        EXPECT_EQ(page == 4, view->pageWidget(page)->isVisible()) << page;
    }
    EXPECT_EQ(QSize(800, 480), view->size());
    // Page 7 is one past the last page, 6, and is refused with an error code.
    EXPECT_EQ(0x80000000u, view->showHidePageWidget(7, false));
}

TEST_F(MaintenanceView, LeavingThePortTrimForTheFaderPageBacksUpTheTrims)
{
    // The list of settled backups grows over the whole test, so each later check names the earlier
    // entries as well.
    BackupReplies backups;
    TAVRIN::View_Maintenance* view = f.open(3);
    ASSERT_NE(nullptr, view);
    diagtest::tap(navButton(*view, 6));
    settlePosted();
    EXPECT_EQ(5u, valueOf(QString::fromLatin1(kPageAddress)));
    EXPECT_EQ(5u, view->currentPage());
    EXPECT_TRUE(view->faderCalibration()->isVisible());
    EXPECT_FALSE(view->pageWidget(3)->isVisible());
    // Progress 1 went to the panel, which answered ready.
    ASSERT_FALSE(f.panel->seen.empty());
    // The first value the panel saw is the 1 written on entering the page. The parameter itself
    // already holds the panel's answer, 2, so the 1 can only be found in this record.
    EXPECT_EQ(1u, f.panel->seen.front());
    EXPECT_EQ(2u, valueOf(QString::fromLatin1(kProgressAddress)));
    EXPECT_EQ(QStringList({"InputPortTrim"}), backups.settled());
    // The current page's own button changes nothing.
    diagtest::tap(navButton(*view, 6));
    settlePosted();
    EXPECT_EQ(QStringList({"InputPortTrim"}), backups.settled());
    // Leaving the fader page tells the panel the calibration is left.
    f.goTo(4);
    EXPECT_EQ(205u, valueOf(QString::fromLatin1(kProgressAddress)));
    // Leaving the output trims for page 0 adds a backup, so it is leaving a trim page that counts
    // and not entering the fader page. Leaving the fader page added none.
    f.goTo(0);
    EXPECT_EQ(QStringList({"InputPortTrim", "OutputPortTrim"}), backups.settled());
}

TEST_F(MaintenanceView, ACalibrationLocksThePagesButNotExit)
{
    TAVRIN::View_Maintenance* view = f.open(5);
    ASSERT_NE(nullptr, view);
    // Progress 3 to 203 locks the pages. 2 and 204 are the values just outside, 150 lies within,
    // and the closing 2 shows that the lock does not linger.
    const struct {
        unsigned int progress;
        bool locked;
    } cases[] = {{2, false}, {3, true}, {150, true}, {203, true}, {204, false}, {2, false}};
    for (const auto& row : cases) {
        EXPECT_EQ(0u, view->setDisableNavigationButton(row.progress));
        for (unsigned int tag = 1; tag <= 7; ++tag) {
            EXPECT_EQ(!row.locked, navButton(*view, tag)->isEnabled()) << row.progress << " tag " << tag;
        }
        EXPECT_TRUE(navButton(*view, 8)->isEnabled()) << row.progress;
    }
    // Through the parameter too.
    f.panel->answers = false;
    // With the panel silent, nothing replaces the 91, which lies inside the locked range, before
    // the buttons are checked.
    setUInt(QString::fromLatin1(kProgressAddress), 91);
    settlePosted();
    EXPECT_FALSE(navButton(*view, 1)->isEnabled());
    EXPECT_TRUE(navButton(*view, 8)->isEnabled());
}

TEST_F(MaintenanceView, TheFaderBackupNoticeCountsOnlyOnTheFaderPage)
{
    TAVRIN::View_Maintenance* view = f.open(3);
    ASSERT_NE(nullptr, view);
    // A silent panel leaves the 201 standing, so any change to it would have to come from the
    // notice.
    f.panel->answers = false;
    setUInt(QString::fromLatin1(kProgressAddress), 201);
    settlePosted();
    QMap<QString, QVariant> note;
    note.insert(QStringLiteral("_View_Event"), QStringLiteral("BackupFaderCalib"));
    (void)diagConsole().hub.sendNotificationEvent(note, QStringLiteral("LayerDiag"), QString::fromLatin1(kView), false);
    settlePosted();
    EXPECT_EQ(201u, valueOf(QString::fromLatin1(kProgressAddress)));
    // The page is entered while the panel is still silent; answers are allowed again just before
    // the notice, because the final 2 is the panel's reply.
    f.goTo(5);
    f.panel->answers = true;
    (void)diagConsole().hub.sendNotificationEvent(note, QStringLiteral("LayerDiag"), QString::fromLatin1(kView), false);
    settlePosted();
    // 204 applied, then the page starts the next round and the panel is ready.
    const std::vector<unsigned int>& seen = f.panel->seen;
    // 204 is soon overwritten by the next round, so it is looked for in what the panel saw and not
    // in the parameter.
    EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), 204u));
    EXPECT_EQ(2u, valueOf(QString::fromLatin1(kProgressAddress)));
}

TEST_F(MaintenanceView, PanelKnobsGoToTheVisibleKnobPage)
{
    TAVRIN::View_Maintenance* view = f.open(3);
    ASSERT_NE(nullptr, view);
    auto* trims = qobject_cast<TAVRIN::Widget_PortTrim*>(view->pageWidget(3));
    ASSERT_NE(nullptr, trims);
    // Tag 2 is the second knob and belongs to InputPort:1, as ports count from 0.
    auto* knob = qobject_cast<TAVRIN::Widget_PortTrimKnob*>(trims->findChildByTag(2, 0xFFFFFFFFu));
    ASSERT_NE(nullptr, knob);
    knob->setFocus();
    const QString trim = QStringLiteral("/Calibration/PortTrim:0/InputPort:1/Trim:0");
    (void)diagConsole().set(trim, JVariant(0));
    diagtest::turnEncoder(*view, 3, 12);
    diagConsole().settle();
    EXPECT_EQ(3, diagConsole().get(trim).toInt32());
    // The screen encoder is not a trim knob.
    diagtest::turnEncoder(*view, 3, 8);
    diagConsole().settle();
    EXPECT_EQ(3, diagConsole().get(trim).toInt32());
    // On the fader page a knob turn is taken and goes nowhere.
    f.goTo(5);
    // Built by hand because the return value matters here: true means the turn was taken. The trim
    // staying at 3 instead of 6 shows that it did not reach the hidden page's focused knob.
    UIWidgets::HUIEncoderEvent turn(UIWidgets::PanelId(0, 0, 12, 0, 1), 3, 1, false);
    EXPECT_TRUE(view->panelEncoderTick(&turn));
    diagConsole().settle();
    EXPECT_EQ(3, diagConsole().get(trim).toInt32());
    (void)diagConsole().set(trim, JVariant(0));
}

TEST_F(MaintenanceView, ExitClosesTheLayerAndLeavesMaintenance)
{
    TAVRIN::View_Maintenance* view = f.open(5);
    ASSERT_NE(nullptr, view);
    // Run mode must really be 1 first, or the wait for 0 after Exit would pass without Exit having
    // done anything.
    setRunMode(1);
    ASSERT_TRUE(waitFor([] { return runMode() == 1; }));
    diagtest::tap(navButton(*view, 8));
    settlePosted();
    EXPECT_TRUE(diagConsole().current("LayerDiag").isEmpty());
    EXPECT_TRUE(waitFor([] { return runMode() == 0; }));
    // Exit from the fader page writes the same 205 as switching to another page does, so the panel
    // is told either way.
    EXPECT_EQ(205u, valueOf(QString::fromLatin1(kProgressAddress)));
}

TEST(MaintenanceRack, HasNoCalibrationButtons)
{
    MaintenanceFixture f(4);
    TAVRIN::View_Maintenance* view = f.open(0);
    ASSERT_NE(nullptr, view);
    // Tags 6 and 7 belong to pages 5 and 6. Only their buttons are hidden: the pages are still
    // built, so page numbers mean the same on each model.
    for (unsigned int tag = 1; tag <= 8; ++tag) {
        EXPECT_EQ(tag != 6 && tag != 7, navButton(*view, tag)->isVisible()) << tag;
    }
    ASSERT_NE(nullptr, view->pageWidget(5));
    ASSERT_NE(nullptr, view->pageWidget(6));
}

TEST_P(MaintenanceGallery, EveryPageShowsCleanly)
{
    MaintenanceFixture f(GetParam().type);
    TAVRIN::View_Maintenance* view = f.open(0);
    ASSERT_NE(nullptr, view);
    (void)diagConsole().set(QStringLiteral("/Calibration/FaderCalib:0/Fader:3/Selected:0"), JVariant(1u));
    // Fader 3 is marked as selected before the pictures are taken, so the fader page shows a
    // selection. The mark is taken back after the loop because the parameter outlives this view.
    for (unsigned int page = 0; page < TAVRIN::View_Maintenance::PAGE_NUM; ++page) {
        f.goTo(page);
        ASSERT_TRUE(view->pageWidget(page)->isVisible()) << page;
        // Model name and page name together keep the pictures apart, since each model runs through
        // the same pages.
        diagtest::expectCleanScreen(*view, QStringLiteral("%1_Maintenance%2").arg(GetParam().name, kPageNames[page]));
    }
    (void)diagConsole().set(QStringLiteral("/Calibration/FaderCalib:0/Fader:3/Selected:0"), JVariant(0u));
}

INSTANTIATE_TEST_SUITE_P(Models, MaintenanceGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

// The channel colour calibration page against the panel stand-in's SEL
// keys: steps and their floor, the panel knobs, the overlay's open column,
// and what leaving, Apply, Reset All and closing keep or bring back.
#include "MaintenanceTestSupport.h"

#include "TavrinGUI/Diag/Widget_ChColorCalibration.h"
#include "UI/GUIWidget/PanelId.h"

#include <climits>

using namespace mainttest;
using TAVRIN::TavrinProductInfo;
using Cc = TAVRIN::Widget_ChColorCalibration;

namespace {

const unsigned int kDefault = 2048;

void turnKnob(QWidget& target, unsigned int knob, int delta, unsigned int speed = 1)
{
    UIWidgets::HUIEncoderEvent event(UIWidgets::PanelId(0, 0, 12, 0, knob), delta, speed, false);
    (void)QCoreApplication::sendEvent(&target, &event);
}

class ChColorPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUInt(Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, Cc::CHCOLOR_RED), kDefault);
        setUInt(QString::fromLatin1(kColorAddress), Cc::CHCOLOR_RED_COLOR);
        ASSERT_NE(nullptr, f.open(6));
        page = f.view->chColorCalibration();
        ASSERT_TRUE(page->isVisible());
        ASSERT_TRUE(f.panel->pressSel(5));
        settlePosted();
    }
    void TearDown() override
    {
        diagtest::dropDiagViews({kView});
        for (unsigned int light = 0; light < 3; ++light) {
            setUInt(Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, light), kDefault);
            setUInt(Cc::getChColorCalibAddress(0, Cc::CHCOLOR_CYAN, light), kDefault);
        }
        setUInt(QString::fromLatin1(kStripAddress), 0);
    }
    static unsigned int red5() { return valueOf(Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, Cc::CHCOLOR_RED)); }
    MaintenanceFixture f{1};
    Cc* page = nullptr;
};

}  // namespace

TEST(ChColorAddresses, NameStripColourAndLight)
{
    EXPECT_EQ(QStringLiteral("/Calibration/CHColorCalib:0/CHStrip:0/Magenta:0/GLight:0"),
              Cc::getChColorCalibAddress(0, Cc::CHCOLOR_MAGENTA, Cc::CHCOLOR_GREEN));
    EXPECT_EQ(QStringLiteral("/Calibration/CHColorCalib:0/CHStrip:32/Cyan:0/BLight:0"),
              Cc::getChColorCalibAddress(32, Cc::CHCOLOR_CYAN, Cc::CHCOLOR_BLUE));
    EXPECT_TRUE(Cc::getChColorCalibAddress(33, 0, 0).isEmpty());
    EXPECT_TRUE(Cc::getChColorCalibAddress(0, 8, 0).isEmpty());
    EXPECT_TRUE(Cc::getChColorCalibAddress(0, 0, 3).isEmpty());
}

TEST(ChColorOverlay, LeavesTheSelectedStripOpen)
{
    const struct {
        TavrinProductInfo::ProductType type;
        unsigned int strip;
        int x;
    } cases[] = {{TavrinProductInfo::PRODUCT_ZQ8, 0, 566},    {TavrinProductInfo::PRODUCT_ZQ8, 1, 18},
                 {TavrinProductInfo::PRODUCT_ZQ8, 9, 155},    {TavrinProductInfo::PRODUCT_ZQ8, 40, 541},
                 {TavrinProductInfo::PRODUCT_ZQ6, 0, 18 + 16 * 24 + 27}, {TavrinProductInfo::PRODUCT_ZQ4, 17, 18 + 16 * 15 + 9},
                 {TavrinProductInfo::PRODUCT_ZQRACK, 0, 566}};
    for (const auto& row : cases) {
        EXPECT_EQ(row.x, Cc::openColumnX(row.strip, row.type)) << row.type << " strip " << row.strip;
    }
}

TEST_F(ChColorPage, StepsStopAtTheFloor)
{
    const QString address = Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, Cc::CHCOLOR_RED);
    setUInt(address, 3);
    EXPECT_EQ(0u, page->setChColorValue(5, Cc::CHCOLOR_RED_COLOR, Cc::CHCOLOR_RED, -5));
    EXPECT_EQ(3u, valueOf(address));
    EXPECT_EQ(0u, page->setChColorValue(5, Cc::CHCOLOR_RED_COLOR, Cc::CHCOLOR_RED, -3));
    EXPECT_EQ(0u, valueOf(address));
    EXPECT_EQ(0x80000000u, page->setChColorValue(33, 0, Cc::CHCOLOR_RED, 1));
    EXPECT_EQ(0x80000000u, page->setChColorValue(0, 8, Cc::CHCOLOR_RED, 1));
}

TEST_F(ChColorPage, KnobsBToDTurnTheSelectedStripAndColour)
{
    turnKnob(*f.view, 1, 3, 2);
    diagConsole().settle();
    EXPECT_EQ(kDefault + 6, red5());
    turnKnob(*f.view, 3, -4);
    diagConsole().settle();
    EXPECT_EQ(kDefault - 4, valueOf(Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, Cc::CHCOLOR_BLUE)));
    // Knob A, a fifth knob and the screen encoder are not colour knobs.
    turnKnob(*f.view, 0, 5);
    turnKnob(*f.view, 4, 5);
    diagtest::turnEncoder(*f.view, 5, 8);
    diagConsole().settle();
    EXPECT_EQ(kDefault + 6, red5());
    EXPECT_EQ(kDefault, valueOf(Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, Cc::CHCOLOR_GREEN)));
    diagtest::expectCleanScreen(*f.view, QStringLiteral("ZQ8_MaintenanceChColorCalibrationStrip5"));
    // The stereo master strip is strip 0; "SkyBlue" is calibrated as "Cyan".
    ASSERT_TRUE(f.panel->pressSel(0));
    setUInt(QString::fromLatin1(kColorAddress), Cc::CHCOLOR_CYAN);
    settlePosted();
    turnKnob(*f.view, 2, 1);
    diagConsole().settle();
    EXPECT_EQ(kDefault + 1, valueOf(Cc::getChColorCalibAddress(0, Cc::CHCOLOR_CYAN, Cc::CHCOLOR_GREEN)));
}

// Clicks times speed past int keep their direction; the sum with the value
// then lies outside the range and the step is dropped, not wrapped onto a
// small one.
TEST_F(ChColorPage, AHugeFastTurnIsDroppedWhole)
{
    for (int clicks : {0x40000001, -0x40000001, INT_MAX, INT_MIN}) {
        turnKnob(*f.view, 1, clicks, 4);
        diagConsole().settle();
        EXPECT_EQ(kDefault, red5()) << clicks;
    }
    turnKnob(*f.view, 1, -2, 10);
    diagConsole().settle();
    EXPECT_EQ(kDefault - 20, red5());
}

TEST_F(ChColorPage, LeavingWithoutApplyBringsBackTheValues)
{
    BackupReplies backups;
    EXPECT_EQ(QByteArray("ColorCalib"), QByteArray(diagConsole().get(QString::fromLatin1(kSelModeAddress)).toString()));
    turnKnob(*f.view, 1, 10);
    diagConsole().settle();
    EXPECT_EQ(kDefault + 10, red5());
    f.goTo(0);
    EXPECT_EQ(kDefault, red5());
    EXPECT_EQ(QByteArray(""), QByteArray(diagConsole().get(QString::fromLatin1(kSelModeAddress)).toString()));
    EXPECT_EQ(QStringList({"ChColorCalib"}), backups.settled());
    // The SEL keys are back to normal: a press selects no strip here.
    EXPECT_FALSE(f.panel->pressSel(7));
    // Apply makes the values the restore point; leaving then changes nothing
    // and stores nothing more.
    f.goTo(6);
    ASSERT_TRUE(f.panel->pressSel(5));
    settlePosted();
    turnKnob(*f.view, 1, 10);
    diagConsole().settle();
    diagtest::tap(qobject_cast<UIWidgets::PAButton*>(page->findChildByTag(9, 0xFFFFFFFFu)));
    f.goTo(0);
    EXPECT_EQ(kDefault + 10, red5());
    EXPECT_EQ(QStringList({"ChColorCalib", "ChColorCalib"}), backups.settled());
}

TEST_F(ChColorPage, ResetAllWritesAndStoresTheDefaults)
{
    BackupReplies backups;
    turnKnob(*f.view, 1, 7);
    setUInt(Cc::getChColorCalibAddress(0, Cc::CHCOLOR_CYAN, Cc::CHCOLOR_BLUE), 11);
    diagConsole().settle();
    diagtest::tap(qobject_cast<UIWidgets::PAButton*>(page->findChildByTag(10, 0xFFFFFFFFu)));
    EXPECT_EQ(kDefault, red5());
    EXPECT_EQ(kDefault, valueOf(Cc::getChColorCalibAddress(0, Cc::CHCOLOR_CYAN, Cc::CHCOLOR_BLUE)));
    EXPECT_TRUE(Cc::isBackupComplete());
    f.goTo(0);
    EXPECT_EQ(kDefault, red5());
    EXPECT_EQ(QStringList({"ChColorCalib"}), backups.settled());
}

TEST_F(ChColorPage, ClosingRestoresOnlyWhatThisVisitRead)
{
    BackupReplies backups;
    // Closing on another page: the values read at opening come back when
    // they changed.
    f.goTo(3);
    EXPECT_EQ(QStringList({}), backups.settled());
    diagtest::dropDiagViews({});
    EXPECT_EQ(QStringList({}), backups.settled());
    ASSERT_TRUE(diagtest::openDiagView(kView));
    setUInt(Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, Cc::CHCOLOR_RED), 100);
    diagtest::dropDiagViews({});
    EXPECT_EQ(kDefault, red5());
    EXPECT_EQ(QStringList({"ChColorCalib"}), backups.settled());
    // A restore point already given back is not given back again (it would
    // write old or zero values over the tree).
    setUInt(Cc::getChColorCalibAddress(5, Cc::CHCOLOR_RED_COLOR, Cc::CHCOLOR_RED), 100);
    EXPECT_EQ(0x80000000u, page->restoreAllChColorCalibData());
    EXPECT_EQ(100u, red5());
}

TEST(ChColorBackup, AnUnreadableTreeLeavesNoRestorePoint)
{
    (void)diagConsole();
    // Without a parameter tree nothing can be read: no restore point, and
    // the restore writes nothing.
    Cc page(nullptr, TavrinProductInfo::PRODUCT_ZQ8);
    EXPECT_EQ(0x80000000u, page.backupAllChColorCalibData());
    EXPECT_FALSE(Cc::isBackupComplete());
    EXPECT_EQ(0x80000000u, page.restoreAllChColorCalibData());
}

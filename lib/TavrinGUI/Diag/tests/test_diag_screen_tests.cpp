// The LCD and touch-panel steps: images, the judgment, the wrong command
// and the reports they send to the diag thread.
#include "DiagViewSupport.h"

#include <QTest>

#include "TavrinGUI/Diag/Widget_DiagPopupJudgment.h"

using namespace diagviewtest;

namespace {

// Fixture for the two screens that sit on the upper layer. A test opens one with its command id,
// drives it by encoder or mouse, then checks the reported verdict and, in some cases, that the
// view has left the layer.
class DiagScreenTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        dropAllDiagViews();
        clearDiagRequests();
    }
    void TearDown() override { dropAllDiagViews(); }
    template <class T>
    T* open(const char* name, int commandId)
    {
        // A refused view gives nullptr, so callers check the pointer before use. T has to be the
        // class registered under the name, as the lookup goes by name.
        if (!diagtest::openDiagView(name, {{"_Diag_CommandId", commandId}, {"_Diag_SequenceNo", 0}})) {
            return nullptr;
        }
        return diagtest::diagView<T>(name);
    }
    bool reported(const char* text)
    {
        // The report passes through the diag thread, so it is polled for. Its text is the step's
        // name with 1 for a pass or 0 for a fail, as in LCD=1.
        return diagtest::waitFor([&] { return diagResults().contains(QLatin1String(text)); });
    }
    QString upperView() { return diagtest::diagConsole().current("LayerDiagUpper"); }
};

}  // namespace

TEST_F(DiagScreenTests, LcdImagesWrapAndTheJudgmentReports)
{
    TAVRIN::View_DiagLcd* lcd = open<TAVRIN::View_DiagLcd>("View_DiagLcd", 48);
    ASSERT_NE(nullptr, lcd);
    EXPECT_EQ(0, lcd->imageIndex());
    lcd->loadImage(1);
    // The index wraps over eight images: 1 - 3 = -2, and -2 + 8 = 6.
    diagtest::turnEncoder(*lcd, -3);
    EXPECT_EQ(6, lcd->imageIndex());
    EXPECT_EQ(QColor(Qt::blue), lcd->picture().toImage().pixelColor(10, 10));
    // An index out of range falls back to image 0. Eleven steps back from there wrap twice: -11 +
    // 16 = 5.
    lcd->loadImage(-6);
    diagtest::turnEncoder(*lcd, -11);
    EXPECT_EQ(5, lcd->imageIndex());
    // A click on the picture moves one image forward, from 5 to 6.
    QTest::mouseClick(lcd, Qt::LeftButton, Qt::NoModifier, QPoint(700, 200));
    EXPECT_EQ(6, lcd->imageIndex());
    // The push opens the question with FAIL chosen; again it stays open.
    diagtest::pushEncoder(*lcd);
    ASSERT_TRUE(lcd->popup()->isVisible());
    EXPECT_EQ(1, lcd->popup()->selButton());
    diagtest::pushEncoder(*lcd);
    EXPECT_TRUE(lcd->popup()->isVisible());
    // With the question open, the encoder events go to the pop-up. One step moves the choice from
    // FAIL to PASS, and the push confirms it.
    diagtest::turnEncoder(*lcd->popup(), 1);
    diagtest::pushEncoder(*lcd->popup());
    EXPECT_TRUE(reported("LCD=1"));
    // The view closes through posted events, so they are settled before the layer is read.
    diagtest::settlePosted();
    EXPECT_EQ(QString(), upperView());
}

TEST_F(DiagScreenTests, WrongCommandIsRefusedAndNoQuestionMeansFail)
{
    viewtest::clearSoftAssertions();
    // Each view accepts only its own command: the LCD view is offered the touch command 50, and
    // the touch view an id that is not 50.
    EXPECT_EQ(nullptr, open<TAVRIN::View_DiagLcd>("View_DiagLcd", 50));
    EXPECT_EQ(nullptr, open<TAVRIN::View_DiagTouch>("View_DiagTouch", 8));
    EXPECT_NE(QStringLiteral("View_DiagLcd"), upperView());
    TAVRIN::View_DiagLcd* lcd = open<TAVRIN::View_DiagLcd>("View_DiagLcd", 48);
    ASSERT_NE(nullptr, lcd);
    // Without the pop-up nobody can judge the picture, so the push reports a fail at once instead
    // of asking.
    lcd->dropPopupForTest();
    diagtest::pushEncoder(*lcd);
    EXPECT_TRUE(reported("LCD=0"));
    diagtest::settlePosted();
    EXPECT_EQ(QString(), upperView());
}

TEST_F(DiagScreenTests, TouchDrawsMovingFingersAndReports)
{
    TAVRIN::View_DiagTouch* touch = open<TAVRIN::View_DiagTouch>("View_DiagTouch", 50);
    ASSERT_NE(nullptr, touch);
    EXPECT_EQ(QColor(Qt::green), TAVRIN::View_DiagTouch::colourOf(1));
    EXPECT_EQ(QColor(Qt::blue), TAVRIN::View_DiagTouch::colourOf(9));
    // The second argument selects the colour through colourOf(), so 1 draws in green.
    touch->drawPoint(QPoint(300, 300), 1);
    EXPECT_EQ(QColor(Qt::green), touch->drawing().toImage().pixelColor(300, 300));
    QTest::mouseClick(touch, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    EXPECT_EQ(QColor(Qt::blue), touch->drawing().toImage().pixelColor(500, 300));
    // CLEAR paints the drawing white again, which removes the green point checked above.
    diagtest::tap(touch->findChild<UIWidgets::PAButton*>(QStringLiteral("CLEAR")));
    EXPECT_EQ(QColor(Qt::white), touch->drawing().toImage().pixelColor(300, 300));
    // Right after opening FAIL is chosen.
    diagtest::pushEncoder(*touch);
    EXPECT_TRUE(reported("TOUCH=0"));
    diagtest::settlePosted();
    // Reporting ended the first view, so the pointer is fetched anew before the PASS case.
    touch = open<TAVRIN::View_DiagTouch>("View_DiagTouch", 50);
    ASSERT_NE(nullptr, touch);
    // One step moves the answer from the preset FAIL to PASS.
    diagtest::turnEncoder(*touch, 1);
    EXPECT_EQ(TAVRIN::View_DiagTouch::ANSWER_PASS, touch->answer());
    diagtest::pushEncoder(*touch);
    EXPECT_TRUE(reported("TOUCH=1"));
}

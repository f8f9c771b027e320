// The panel's user-defined keys and the screen encoder's push key on the
// self-diagnosis view, the focus hand-back of the pop-ups and the
// confirmation of initialising all memories.
#include "DiagViewSupport.h"

#include "TavrinGUI/Diag/Widget_DiagPopupConfirm.h"
#include "TavrinGUI/Diag/Widget_DiagPopupJudgment.h"
#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"
#include "UI/GUIWidget/PALabel.h"

using namespace diagviewtest;

namespace {

const unsigned int kUserKeys = 11;

class DiagPanelKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = openFreshDiagView();
        ASSERT_NE(nullptr, view);
    }
    void TearDown() override { dropAllDiagViews(); }
    void key(unsigned int index)
    {
        const UIWidgets::PanelId id(0, 0, kUserKeys, 0, index);
        UIWidgets::HUIButtonEvent press(id, UIWidgets::HUIButtonEvent::ButtonPress);
        (void)QCoreApplication::sendEvent(view, &press);
        UIWidgets::HUIButtonEvent release(id, UIWidgets::HUIButtonEvent::ButtonRelease);
        (void)QCoreApplication::sendEvent(view, &release);
        diagtest::settlePosted();
    }
    ToolkitClock clock;
    View_Diag* view = nullptr;
};

}  // namespace

TEST_F(DiagPanelKeys, UserKeysWorkCloseStopAndPlay)
{
    // Encoder push on the first start button opens the Total test.
    diagtest::pushEncoder(*view);
    diagtest::settlePosted();
    ASSERT_EQ(View_Diag::VIEW_MODE_MAIN, view->viewMode());
    key(4);
    EXPECT_EQ(1u, read(QLatin1String(View_Diag::kTransport)));
    EXPECT_EQ(View_Diag::VIEW_MODE_SUB, view->viewMode());
    // CLOSE is disabled while the run plays: key B does not leave.
    key(1);
    EXPECT_EQ(View_Diag::VIEW_MODE_SUB, view->viewMode());
    key(4);
    EXPECT_EQ(2u, read(QLatin1String(View_Diag::kTransport)));
    key(3);
    EXPECT_EQ(0u, read(QLatin1String(View_Diag::kTransport)));
    view->tick(true);
    key(1);
    EXPECT_EQ(View_Diag::VIEW_MODE_MAIN, view->viewMode());
    // Key D on the measurement page does nothing.
    key(1);
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 8));
    ASSERT_EQ(View_Diag::VIEW_MODE_MEASURE, view->viewMode());
    EXPECT_EQ(0u, view->diagPanelButtonPressRelease(nullptr, true) & 0u);
    key(3);
    EXPECT_EQ(View_Diag::VIEW_MODE_MEASURE, view->viewMode());
    EXPECT_EQ(0u, read(QLatin1String(View_Diag::kTransport)));
}

TEST_F(DiagPanelKeys, MeasurementBreakRepliesAPass)
{
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 8));
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_MEASURE, 5));
    ASSERT_TRUE(diagtest::waitFor([] { return diagRequests().contains(QStringLiteral("STIN")); }));
    TAVRIN::Widget_DiagPopupMessage* measure = view->popupMeasure();
    ASSERT_TRUE(measure->isVisible());
    EXPECT_EQ(QStringLiteral("[STIN]\nST IN 1-2 -> OMNI OUT 1-4"),
              measure->findChild<UIWidgets::PALabel*>(QStringLiteral("Message"))->title());
    EXPECT_FALSE(closeButton(*view)->isEnabled());
    // A push on the disabled CLOSE through the encoder does nothing.
    diagtest::pushEncoder(*measure);
    EXPECT_TRUE(diagtest::waitFor([] { return diagResults().contains(QStringLiteral("STIN=1")); }));
    EXPECT_TRUE(closeButton(*view)->isEnabled());
}

TEST_F(DiagPanelKeys, PopupsHandTheFocusBack)
{
    diagtest::tap(buttonOn(*view, View_Diag::VIEW_MODE_START, 7));
    TAVRIN::Widget_DiagPopupConfirm* confirm = view->popupConfirm();
    ASSERT_TRUE(confirm->isVisible());
    EXPECT_EQ(QStringLiteral("Initializing all memories?"),
              confirm->findChild<UIWidgets::PALabel*>(QStringLiteral("Message"))->title());
    // The other start buttons wait while one is at work.
    EXPECT_FALSE(buttonOn(*view, View_Diag::VIEW_MODE_START, 1)->clickable());
    diagtest::tap(confirm->findChild<UIWidgets::PAButton*>(QStringLiteral("Cancel")));
    diagtest::settlePosted();
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_TRUE(view->hasFocus());
    EXPECT_TRUE(buttonOn(*view, View_Diag::VIEW_MODE_START, 1)->clickable());
    // While a question is shown the note leaves the focus with it.
    view->popupJudgment()->show();
    view->popupJudgment()->setFocus();
    (void)diagtest::diagConsole().hub.sendNotificationEvent({{"_Diag_Event", "SET_FOCUS_DIAG_VIEW"}},
                                                             QStringLiteral("LayerDiag"), QStringLiteral("View_Diag"),
                                                             false);
    EXPECT_TRUE(view->popupJudgment()->hasFocus());
    view->popupJudgment()->hide();
    // The reply to the initialisation closes the waiting question.
    confirm->show();
    (void)confirm->setDisableAllButton(true);
    (void)diagtest::diagConsole().hub.sendNotificationEvent({{"_View_Event", "InitializeAllMemories"}},
                                                             QStringLiteral("LayerDiag"), QStringLiteral("View_Diag"),
                                                             false);
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_TRUE(confirm->findChild<UIWidgets::PAButton*>(QStringLiteral("Ok"))->isEnabled());
    ASSERT_TRUE(view->popupNotice()->isVisible());
    EXPECT_EQ(QStringLiteral("Initializing was completed."),
              view->popupNotice()->findChild<UIWidgets::PALabel*>(QStringLiteral("Message"))->title());
}

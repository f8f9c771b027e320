// The diagnosis pop-ups over a view of their own: choices by touch and by
// the screen encoder, the disabled wait of a confirmation, the notice
// without a button and the product-type question.
#include "DiagTestSupport.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "TavrinGUI/Diag/Widget_DiagPopupConfirm.h"
#include "TavrinGUI/Diag/Widget_DiagPopupJudgment.h"
#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"
#include "TavrinGUI/Main/View_AbstractMain.h"
#include "UI/GUISystem/View.h"
#include "UI/GUIWidget/PALabel.h"

using namespace diagtest;

namespace {

// Centred on the 800 x 480 host: 200 + 400 + 200 across and 140 + 200 + 140 down.
const QRect kPopupRect(200, 140, 400, 200);

// Carries one pop-up of each kind, hidden until a test shows one.
class PopupHost : public UIWidgets::View {
public:
    // Each pop-up is built on the host itself, so all three share one view and one rectangle and
    // would overlap if shown together.
    PopupHost(UIWidgets::ViewInfo& info, QWidget* parent)
        : UIWidgets::View(info, parent),
          confirm(new TAVRIN::Widget_DiagPopupConfirm(*this, kPopupRect)),
          judgment(new TAVRIN::Widget_DiagPopupJudgment(*this, kPopupRect)),
          message(new TAVRIN::Widget_DiagPopupMessage(*this, kPopupRect))
    {
        setFixedSize(800, 480);
        // The casts give the braced list one element type, which the loop needs as the three
        // pop-ups are of different classes.
        for (QWidget* popup : {static_cast<QWidget*>(confirm), static_cast<QWidget*>(judgment),
                               static_cast<QWidget*>(message)}) {
            popup->hide();
        }
    }
    // An even, opaque ground, so that the gallery's pictures show the pop-up over a known colour.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::darkGray); }
    TAVRIN::Widget_DiagPopupConfirm* confirm;
    TAVRIN::Widget_DiagPopupJudgment* judgment;
    TAVRIN::Widget_DiagPopupMessage* message;
};

const char* const kHost = "View_DiagPopupHost";

// Searches the whole tree below the pop-up and gives null when the name or the type does not
// match. The callers use the result unchecked, so these names must stay equal to the pop-ups'
// object names.
template <class T>
T* child(QWidget& popup, const char* name)
{
    return popup.findChild<T*>(QString::fromLatin1(name));
}

class DiagPopups : public ::testing::Test {
protected:
    // A host left over from before is dropped first, because the tests count on untouched pop-ups,
    // such as the confirmation starting on button 2 and the judgment with command 10000. If an
    // ASSERT fails here, the test body is skipped, so the bodies may use host without a check.
    void SetUp() override
    {
        registerView<PopupHost>("LayerDiagUpper", kHost);
        dropDiagViews({kHost});
        viewtest::clearSoftAssertions();
        ASSERT_TRUE(openDiagView(kHost));
        host = diagView<PopupHost>(kHost);
        ASSERT_NE(nullptr, host);
    }
    void TearDown() override { dropDiagViews({kHost}); }
    // Shown before it is given the focus, since a hidden Qt widget does not take the focus until
    // it is visible.
    void show(QWidget* popup)
    {
        popup->show();
        popup->setFocus();
    }
    PopupHost* host = nullptr;
};

// Not derived from DiagPopups, whose SetUp would open the host before the test has chosen its
// model.
class DiagPopupGallery : public ::testing::TestWithParam<viewtest::ModelCase> {};

}  // namespace

TEST_F(DiagPopups, ConfirmationTurnsAndPushes)
{
    TAVRIN::Widget_DiagPopupConfirm& popup = *host->confirm;
    // The signal carries the answer first, 0 for Cancel and 1 for Ok, and then the confirm type.
    QSignalSpy chosen(&popup, &TAVRIN::Widget_DiagPopupConfirm::signalPopupConfirm);
    (void)popup.setConfirmType(4);
    (void)popup.setMessage(QStringLiteral("Initialize?"));
    show(&popup);
    EXPECT_EQ(2, popup.selButton());
    // A coalesced turn of two detents leaves the choice.
    turnEncoder(popup, 2);
    EXPECT_EQ(2, popup.selButton());
    // Two single steps down from 2 end at 1: the choice stops at the first button and neither goes
    // on to 0 nor comes round to 2 again.
    turnEncoder(popup, -1);
    turnEncoder(popup, -1);
    EXPECT_EQ(1, popup.selButton());
    // Another element's push does nothing.
    pushEncoder(popup, 11);
    EXPECT_EQ(0, chosen.count());
    EXPECT_TRUE(popup.isVisible());
    pushEncoder(popup);
    ASSERT_EQ(1, chosen.count());
    // Button 1 answers 0, so the answer is not the button's number. The type 4 comes back
    // unchanged, which lets a receiver tell one question from another.
    EXPECT_EQ(0u, chosen[0][0].toUInt());
    EXPECT_EQ(4u, chosen[0][1].toUInt());
    EXPECT_FALSE(popup.isVisible());
    show(&popup);
    // A touch answers for the button touched, with no turn or push needed.
    tap(child<UIWidgets::PAButton>(popup, "Ok"));
    ASSERT_EQ(2, chosen.count());
    EXPECT_EQ(1u, chosen[1][0].toUInt());
    EXPECT_FALSE(popup.isVisible());
}

TEST_F(DiagPopups, ConfirmationOfAllMemoriesWaitsDisabled)
{
    TAVRIN::Widget_DiagPopupConfirm& popup = *host->confirm;
    QSignalSpy chosen(&popup, &TAVRIN::Widget_DiagPopupConfirm::signalPopupConfirm);
    (void)popup.setConfirmType(TAVRIN::Widget_DiagPopupConfirm::kConfirmInitAllMemory);
    (void)popup.setMessage(QStringLiteral("Initializing all memories?"));
    (void)popup.setSelButton(2);
    show(&popup);
    pushEncoder(popup);
    ASSERT_EQ(1, chosen.count());
    EXPECT_EQ(1u, chosen[0][0].toUInt());
    EXPECT_EQ(1u, chosen[0][1].toUInt());
    // Unlike type 4 above, this type keeps the pop-up open after the answer. The message changes
    // to show the wait and the buttons are disabled, so one question cannot be answered twice.
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(QStringLiteral("Processing..."), child<UIWidgets::PALabel>(popup, "Message")->title());
    UIWidgets::PAButton* cancel = child<UIWidgets::PAButton>(popup, "Cancel");
    EXPECT_FALSE(cancel->isEnabled());
    // Neither the encoder nor a touch on the disabled buttons acts.
    pushEncoder(popup);
    turnEncoder(popup, -1);
    pushEncoder(popup);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTest::mouseClick(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Still the one answer from the first push, after two more pushes, a turn and two clicks.
    EXPECT_EQ(1, chosen.count());
    EXPECT_TRUE(popup.isVisible());
    // A new question enables the buttons again.
    (void)popup.setMessage(QStringLiteral("Again?"));
    // Setting a message is what ends the wait, even with the pop-up still on screen, so a pop-up
    // used again needs a new message first.
    EXPECT_TRUE(cancel->isEnabled());
}

TEST_F(DiagPopups, JudgmentReportsItsCommand)
{
    TAVRIN::Widget_DiagPopupJudgment& popup = *host->judgment;
    QSignalSpy chosen(&popup, &TAVRIN::Widget_DiagPopupJudgment::signalPopupResult);
    // The command number before one is set. It comes back as the signal's second value, here 49,
    // and so ties the result to its question.
    EXPECT_EQ(10000u, popup.commandId());
    (void)popup.setCommandId(49);
    (void)popup.setMessage(QStringLiteral("LCD Backlight diag result."));
    show(&popup);
    // A touch on the dimmed area keeps the question.
    QTest::mouseClick(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(0, chosen.count());
    // The steps are sent one by one, as a single turn of two is ignored by the confirmation. They
    // end on button 2, which reports 1.
    turnEncoder(popup, 1);
    turnEncoder(popup, 1);
    EXPECT_EQ(2, popup.selButton());
    pushEncoder(popup);
    ASSERT_EQ(1, chosen.count());
    EXPECT_EQ(1u, chosen[0][0].toUInt());
    EXPECT_EQ(49u, chosen[0][1].toUInt());
    // No button chosen: a push does nothing.
    show(&popup);
    (void)popup.setSelButton(0);
    pushEncoder(popup);
    EXPECT_EQ(1, chosen.count());
    // After the push without a choice the pop-up can still be answered by touch. "Fail" reports 0
    // whatever was chosen before.
    tap(child<UIWidgets::PAButton>(popup, "Fail"));
    ASSERT_EQ(2, chosen.count());
    EXPECT_EQ(0u, chosen[1][0].toUInt());
}

TEST_F(DiagPopups, ProductTypeQuestionWidensOnceForTheRack)
{
    TAVRIN::Widget_DiagPopupJudgment& popup = *host->judgment;
    UIWidgets::PALabel* text = child<UIWidgets::PALabel>(popup, "Message");
    UIWidgets::PALabel* question = child<UIWidgets::PALabel>(popup, "ProductTypeMessage");
    UIWidgets::PALabel* name = child<UIWidgets::PALabel>(popup, "ProductType");
    // The places are noted before the first message, because the wide layout is checked as an
    // offset from them and the narrow one must return to them exactly.
    const QRect narrowQuestion = question->geometry();
    const QRect narrowName = name->geometry();
    show(&popup);
    (void)popup.setCommandId(9);
    (void)popup.setMessage(QStringLiteral("ZQ-RACK"));
    (void)popup.setMessage(QStringLiteral("ZQ-RACK"));
    // The same message was set twice on purpose. If the widening added up, the question would
    // stand 38 pixels to the left and be 78 wider, instead of 19 and 39.
    EXPECT_TRUE(popup.isProductTypeWide());
    EXPECT_EQ(QRect(narrowQuestion.x() - 19, narrowQuestion.y(), narrowQuestion.width() + 39, narrowQuestion.height()),
              question->geometry());
    EXPECT_EQ(QRect(narrowName.x() - 27, narrowName.y(), narrowName.width() + 64, narrowName.height()),
              name->geometry());
    // The run of spaces leaves room for the name, which is a label of its own; the longer rack
    // name gets a longer gap.
    EXPECT_EQ(QStringLiteral("Product Type is                             ?"), question->title());
    EXPECT_EQ(QStringLiteral("ZQ-RACK"), name->title());
    EXPECT_FALSE(text->isVisible());
    EXPECT_TRUE(name->isVisible());
    (void)popup.setMessage(QStringLiteral("ZQ8"));
    // The layout follows each new message, so a shorter name undoes the widening.
    EXPECT_FALSE(popup.isProductTypeWide());
    EXPECT_EQ(narrowQuestion, question->geometry());
    EXPECT_EQ(narrowName, name->geometry());
    EXPECT_EQ(QStringLiteral("Product Type is                ?"), question->title());
    // Another command's question brings the message back.
    (void)popup.setCommandId(0);
    (void)popup.setMessage(QStringLiteral("BOOT Program is "));
    // The command decides which labels are used: 9 shows the question and the name, 0 the plain
    // message. The tests therefore set the command before the message.
    EXPECT_TRUE(text->isVisible());
    EXPECT_FALSE(question->isVisible());
    EXPECT_FALSE(name->isVisible());
}

TEST_F(DiagPopups, MessageButtonFollowsTheType)
{
    TAVRIN::Widget_DiagPopupMessage& popup = *host->message;
    QSignalSpy chosen(&popup, &TAVRIN::Widget_DiagPopupMessage::signalPopupType);
    UIWidgets::PAButton* button = child<UIWidgets::PAButton>(popup, "Button1");
    EXPECT_EQ(QStringLiteral("OK"), button->title());
    // A value that is not an accepted type is refused with an error code and leaves the earlier
    // type, OK, in force.
    EXPECT_EQ(0x80000000u, popup.setPopupType(static_cast<TAVRIN::DiagPopupType>(5)));
    EXPECT_EQ(TAVRIN::DIAG_POPUP_OK, popup.popupType());
    (void)popup.setPopupType(TAVRIN::DIAG_POPUP_NO_BUTTON);
    // Taking the button away does not touch its title; only its visibility changes, as seen once
    // the pop-up is shown.
    EXPECT_EQ(QStringLiteral("OK"), button->title());
    (void)popup.setCommandId(85);
    (void)popup.setMessage(QStringLiteral("HL12-R initializing..."));
    show(&popup);
    EXPECT_FALSE(button->isVisible());
    // Turns do nothing; a push still closes it and tells the type.
    turnEncoder(popup, 1);
    EXPECT_EQ(0, chosen.count());
    pushEncoder(popup);
    ASSERT_EQ(1, chosen.count());
    // The type is reported even though no button was there to press, so a receiver can tell this
    // closing from an abort.
    EXPECT_EQ(TAVRIN::DIAG_POPUP_NO_BUTTON, chosen[0][0].value<TAVRIN::DiagPopupType>());
    EXPECT_EQ(85u, chosen[0][1].toUInt());
    EXPECT_FALSE(popup.isVisible());
    (void)popup.setPopupType(TAVRIN::DIAG_POPUP_ABORT);
    (void)popup.setButton1Title(QStringLiteral("ABORT"));
    // The same pop-up is used again, and its button returns with the new type and the title given
    // to it.
    show(&popup);
    EXPECT_TRUE(button->isVisible());
    tap(button);
    ASSERT_EQ(2, chosen.count());
    EXPECT_EQ(TAVRIN::DIAG_POPUP_ABORT, chosen[1][0].value<TAVRIN::DiagPopupType>());
}

TEST_P(DiagPopupGallery, EachPopupShowsCleanly)
{
    // The model is set before the host opens, and the object lives until the end of the test, so
    // the pop-ups and the product name below belong to the same model.
    DiagModel model(GetParam().type);
    registerView<PopupHost>("LayerDiagUpper", kHost);
    dropDiagViews({kHost});
    viewtest::clearSoftAssertions();
    ASSERT_TRUE(openDiagView(kHost));
    PopupHost* host = diagView<PopupHost>(kHost);
    ASSERT_NE(nullptr, host);
    (void)host->confirm->setMessage(QStringLiteral("Initializing all memories?"));
    (void)host->judgment->setCommandId(9);
    (void)host->judgment->setMessage(QString::fromStdString(TAVRIN::TavrinProductInfo::getInstance().productName()));
    (void)host->message->setPopupType(TAVRIN::DIAG_POPUP_ABORT);
    (void)host->message->setButton1Title(QStringLiteral("ABORT"));
    (void)host->message->setMessage(QStringLiteral("Operate FOOT SWITCH."));
    // Command 9 above makes the judgment ask for the product type, so the rack's picture has the
    // wide layout and the others the narrow one.
    const std::pair<QWidget*, const char*> popups[] = {
        {host->confirm, "Confirm"}, {host->judgment, "Judgment"}, {host->message, "Message"}};
    for (const auto& popup : popups) {
        // One at a time, and hidden again after its picture, because they share the same
        // rectangle.
        popup.first->show();
        expectCleanScreen(*host, QStringLiteral("%1_DiagPopup%2").arg(GetParam().name, popup.second));
        popup.first->hide();
    }
    // The next model must build its own host, not find this one still open.
    dropDiagViews({kHost});
}

INSTANTIATE_TEST_SUITE_P(Models, DiagPopupGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

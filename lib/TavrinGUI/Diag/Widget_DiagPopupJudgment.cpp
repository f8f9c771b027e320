/*
 * Asks the user to judge a diagnosis step as FAIL or PASS and emits the verdict with the command
 * id it belongs to. The id also selects the layout: setMessage shows either one plain message
 * label or, for the product-type command, a question label with a separate name label over its
 * gap. For that reason setCommandId has to come before setMessage. Encoder and push events act on
 * the button chosen by m_selButton, and a released button ends in pressButton, which emits, hides
 * the popup and returns the focus.
 */
#include "TavrinGUI/Diag/Widget_DiagPopupJudgment.h"

#include "TavrinGUI/Diag/DiagData.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {

using F = TavrinWidgetFactory;
const UIWidgets::PALabelData kJudgmentMessage = diagpopup::label("Title");
const UIWidgets::PALabelData kJudgmentTypeMessage = diagpopup::label("Title");
const UIWidgets::PALabelData kJudgmentType = diagpopup::label("Title", 14);
const UIWidgets::PAButtonData kJudgmentFail = diagpopup::button("FAIL");
const UIWidgets::PAButtonData kJudgmentPass = diagpopup::button("PASS");
// Both layouts live in the same table and overlap: Message covers y 20 to 90 across the full
// width, and the two product-type labels lie inside that area. setMessage therefore hides one set
// whenever it shows the other.
const F::WidgetData kJudgmentChildren[] = {
    F::labelRow("Message", 0, {0, 20, 400, 70}, nullptr, diagpopup::kRowFlags, &kJudgmentMessage),
    F::buttonRow("Fail", 0, {92, 105, 80, 50}, nullptr, nullptr, diagpopup::kRowFlags, &kJudgmentFail),
    F::buttonRow("Pass", 0, {227, 105, 80, 50}, nullptr, nullptr, diagpopup::kRowFlags, &kJudgmentPass),
    F::labelRow("ProductTypeMessage", 0, {84, 40, 231, 30}, nullptr, diagpopup::kRowFlags, &kJudgmentTypeMessage),
    F::labelRow("ProductType", 0, {226, 37, 41, 36}, nullptr, diagpopup::kRowFlags, &kJudgmentType), F::endRow()};
const F::WidgetData kJudgmentTable[] = {
    F::baseRow("PopupJudgmentBase", 0, {0, 0, 400, 200}, diagpopup::kRowFlags, &diagpopup::kBaseState,
               kJudgmentChildren),
    F::endRow()};

// How far the product-type labels move left and grow for the longest name.
const int kQuestionShift = 19;
// Each growth is larger than its shift, so the right edge moves outwards too: by 39 - 19 = 20 for
// the question and by 64 - 27 = 37 for the name.
const int kQuestionGrowth = 39;
const int kNameShift = 27;
const int kNameGrowth = 64;

}  // namespace

// PASS is preselected, and the command id stays at kNoCommand until one is set. Only the buttons
// are looked up and checked here; setMessage finds the labels itself on each call.
Widget_DiagPopupJudgment::Widget_DiagPopupJudgment(UIWidgets::View& view, const QRect& rect)
    : UIWidgets::LocalPopup(view, true),
      m_base(nullptr),
      m_fail(nullptr),
      m_pass(nullptr),
      m_selButton(2),
      m_commandId(static_cast<unsigned int>(DiagData::kNoCommand)),
      m_isProductTypeWide(false)
{
    m_base = diagpopup::build(*this, kJudgmentTable, rect);
    if (m_base == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    connect(m_base, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_DiagPopupJudgment::paintBase);
    m_fail = m_base->findChild<UIWidgets::PAButton*>(QStringLiteral("Fail"));
    m_pass = m_base->findChild<UIWidgets::PAButton*>(QStringLiteral("Pass"));
    if (m_fail == nullptr || m_pass == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    connect(m_fail, &UIWidgets::PAButton::released, this, &Widget_DiagPopupJudgment::pressButton);
    connect(m_pass, &UIWidgets::PAButton::released, this, &Widget_DiagPopupJudgment::pressButton);
}

// Moves and resizes both labels relative to their current geometry, with sign 1 to widen and -1 to
// undo it exactly. From the table values, widening takes the question from x 84, width 231 to x
// 65, width 270, and the name from x 226, width 41 to x 199, width 105. Two calls with the same
// sign would add up, so the caller guards them with m_isProductTypeWide. The base and both labels
// must exist, as nothing is checked here.
void Widget_DiagPopupJudgment::widen(int sign)
{
    UIWidgets::PALabel* question = m_base->findChild<UIWidgets::PALabel*>(QStringLiteral("ProductTypeMessage"));
    UIWidgets::PALabel* name = m_base->findChild<UIWidgets::PALabel*>(QStringLiteral("ProductType"));
    const QRect q = question->geometry();
    question->setGeometry(q.x() - sign * kQuestionShift, q.y(), q.width() + sign * kQuestionGrowth, q.height());
    const QRect n = name->geometry();
    name->setGeometry(n.x() - sign * kNameShift, n.y(), n.width() + sign * kNameGrowth, n.height());
}

unsigned int Widget_DiagPopupJudgment::setMessage(const QString& message)
{
    UIWidgets::PALabel* text =
        m_base != nullptr ? m_base->findChild<UIWidgets::PALabel*>(QStringLiteral("Message")) : nullptr;
    UIWidgets::PALabel* question =
        m_base != nullptr ? m_base->findChild<UIWidgets::PALabel*>(QStringLiteral("ProductTypeMessage")) : nullptr;
    UIWidgets::PALabel* name =
        m_base != nullptr ? m_base->findChild<UIWidgets::PALabel*>(QStringLiteral("ProductType")) : nullptr;
    // A missing label makes the call do nothing, yet it still returns 0, so the caller cannot tell
    // from the result.
    if (text == nullptr || question == nullptr || name == nullptr) {
        return 0;
    }
    // Every command but the product-type one uses the plain label. The wide state is left alone
    // here, so it still matches the hidden labels' geometry when they are next shown.
    if (m_commandId != kProductTypeCommand) {
        text->setTitle(message);
        text->show();
        question->hide();
        name->hide();
        text->update();
        return 0;
    }
    text->hide();
    question->show();
    name->show();
    // For this command the message is just the product name; the words around it come from the
    // question label.
    name->setTitle(message);
    if (message == QLatin1String("ZQ-RACK")) {
        // The run of blanks is the gap the name label sits over, longer here than in the other
        // text because the name label is wider.
        question->setTitle(QStringLiteral("Product Type is                             ?"));
        if (!m_isProductTypeWide) {
            widen(1);
            m_isProductTypeWide = true;
        }
    } else {
        question->setTitle(QStringLiteral("Product Type is                ?"));
        // Narrows only after an earlier widening. Showing "ZQ-RACK" twice and then another name
        // widens once and narrows once, which restores the original geometry.
        if (m_isProductTypeWide) {
            widen(-1);
            m_isProductTypeWide = false;
        }
    }
    question->update();
    name->update();
    return 0;
}

unsigned int Widget_DiagPopupJudgment::setSelButton(unsigned char button)
{
    m_selButton = button;
    if (m_base != nullptr) {
        m_base->update();
    }
    return 0;
}

unsigned int Widget_DiagPopupJudgment::setCommandId(unsigned int commandId)
{
    m_commandId = commandId;
    return 0;
}

unsigned int Widget_DiagPopupJudgment::setCommandName(const QString& name)
{
    m_commandName = name;
    return 0;
}

UIWidgets::PAButton* Widget_DiagPopupJudgment::selectedButton() const
{
    // 1 stands for FAIL and 2 for PASS; any other value gives null, meaning no selection.
    return m_selButton == 1 ? m_fail : (m_selButton == 2 ? m_pass : nullptr);
}

void Widget_DiagPopupJudgment::paintBase(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (qobject_cast<UIWidgets::PABase*>(&widget) == nullptr) {
        returnConsumed = false;
        return;
    }
    diagpopup::paintBase(widget, selectedButton());
}

void Widget_DiagPopupJudgment::pressButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr || (pButton != m_fail && pButton != m_pass)) {
        return;
    }
    // The verdict goes out before the popup hides, with the command id held at this moment, so the
    // id must not be changed while the question is still open.
    emit signalPopupResult(pButton == m_pass ? 1u : 0u, m_commandId);
    hide();
    diagpopup::returnFocusToDiagView();
}

bool Widget_DiagPopupJudgment::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    diagpopup::turnSelection(event, m_selButton, m_base);
    return true;
}

bool Widget_DiagPopupJudgment::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    // Nothing in this class disables FAIL or PASS, so the selected button is passed on without an
    // enabled test.
    diagpopup::pushButton(event, selectedButton(), true);
    return true;
}

bool Widget_DiagPopupJudgment::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    diagpopup::pushButton(event, selectedButton(), false);
    return true;
}

}  // namespace TAVRIN

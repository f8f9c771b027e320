/*
 * Builds a two-button question from static widget tables and reports the answer through one
 * signal. A released button arrives at pressButton, which tells CANCEL from OK by pointer and
 * emits the result with the stored confirm type. The panel encoder and push events work through
 * m_selButton instead, which selectedButton maps to a button for both painting and pushing. The
 * confirm type must be set before the user answers, because it decides whether OK closes the popup
 * or leaves it waiting.
 */
#include "TavrinGUI/Diag/Widget_DiagPopupConfirm.h"

#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {

using F = TavrinWidgetFactory;
const UIWidgets::PALabelData kConfirmMessage = diagpopup::label("Title");
const UIWidgets::PAButtonData kConfirmCancel = diagpopup::button("CANCEL");
const UIWidgets::PAButtonData kConfirmOk = diagpopup::button("OK");
// The row names are the keys the constructor passes to findChild, so a rename here must be
// repeated there. The buttons span x 92 to 172 and 227 to 307, which centres the pair in the 400
// wide base to within one pixel.
const F::WidgetData kConfirmChildren[] = {
    F::labelRow("Message", 0, {0, 30, 400, 50}, nullptr, diagpopup::kRowFlags, &kConfirmMessage),
    F::buttonRow("Cancel", 0, {92, 105, 80, 50}, nullptr, nullptr, diagpopup::kRowFlags, &kConfirmCancel),
    F::buttonRow("Ok", 0, {227, 105, 80, 50}, nullptr, nullptr, diagpopup::kRowFlags, &kConfirmOk), F::endRow()};
const F::WidgetData kConfirmTable[] = {
    F::baseRow("PopupConfirmBase", 0, {0, 0, 400, 200}, diagpopup::kRowFlags, &diagpopup::kBaseState,
               kConfirmChildren),
    F::endRow()};

}  // namespace

// OK is preselected, since m_selButton starts at 2. If the build or a lookup fails, the
// constructor returns early with no button connected, and the setters that touch widgets test
// their pointers for null.
Widget_DiagPopupConfirm::Widget_DiagPopupConfirm(UIWidgets::View& view, const QRect& rect)
    : UIWidgets::LocalPopup(view, true),
      m_base(nullptr),
      m_message(nullptr),
      m_cancel(nullptr),
      m_ok(nullptr),
      m_selButton(2),
      m_confirmType(0)
{
    m_base = diagpopup::build(*this, kConfirmTable, rect);
    if (m_base == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    connect(m_base, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_DiagPopupConfirm::paintBase);
    m_message = m_base->findChild<UIWidgets::PALabel*>(QStringLiteral("Message"));
    m_cancel = m_base->findChild<UIWidgets::PAButton*>(QStringLiteral("Cancel"));
    m_ok = m_base->findChild<UIWidgets::PAButton*>(QStringLiteral("Ok"));
    if (m_message == nullptr || m_cancel == nullptr || m_ok == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    connect(m_cancel, &UIWidgets::PAButton::released, this, &Widget_DiagPopupConfirm::pressButton);
    connect(m_ok, &UIWidgets::PAButton::released, this, &Widget_DiagPopupConfirm::pressButton);
}

// Also enables both buttons again, which undoes the disabled state left by an earlier
// "Processing..." wait. A caller that wants them disabled must do so after this call.
unsigned int Widget_DiagPopupConfirm::setMessage(const QString& message)
{
    if (m_message == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    (void)setDisableAllButton(false);
    m_message->setTitle(message);
    m_message->update();
    return 0;
}

unsigned int Widget_DiagPopupConfirm::setDisableAllButton(bool disable)
{
    // Both buttons change together or not at all: if either is missing, neither is touched and the
    // error code is returned.
    if (m_cancel == nullptr || m_ok == nullptr) {
        return 0x80000000u;
    }
    m_cancel->setEnabled(!disable);
    m_ok->setEnabled(!disable);
    m_cancel->update();
    m_ok->update();
    return 0;
}

unsigned int Widget_DiagPopupConfirm::setSelButton(unsigned char button)
{
    m_selButton = button;
    // The selection is drawn by paintBase, so the base has to be repainted for the new value to
    // show.
    if (m_base != nullptr) {
        m_base->update();
    }
    return 0;
}

unsigned int Widget_DiagPopupConfirm::setConfirmType(unsigned int type)
{
    m_confirmType = type;
    return 0;
}

UIWidgets::PAButton* Widget_DiagPopupConfirm::selectedButton() const
{
    return m_selButton == 1 ? m_cancel : (m_selButton == 2 ? m_ok : nullptr);
}

void Widget_DiagPopupConfirm::paintBase(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    // Only a PABase is painted here. For other widgets returnConsumed is cleared, while for the
    // base it keeps the value the caller passed in.
    if (qobject_cast<UIWidgets::PABase*>(&widget) == nullptr) {
        returnConsumed = false;
        return;
    }
    diagpopup::paintBase(widget, selectedButton());
}

void Widget_DiagPopupConfirm::pressButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr) {
        return;
    }
    if (pButton == m_cancel) {
        emit signalPopupConfirm(0, m_confirmType);
    } else if (pButton == m_ok && m_confirmType == kConfirmInitAllMemory) {
        (void)setMessage(QStringLiteral("Processing..."));
        (void)setDisableAllButton(true);
        // The buttons were disabled after setMessage because setMessage enables them. Returning
        // here skips the hide below, so the popup stays up with its "Processing..." text.
        emit signalPopupConfirm(1, kConfirmInitAllMemory);
        return;
    } else if (pButton == m_ok) {
        emit signalPopupConfirm(1, m_confirmType);
    } else {
        return;
    }
    // Reached after CANCEL for every type and after OK for types other than kConfirmInitAllMemory.
    // The signal has gone out by now, so a directly connected slot runs before the popup is
    // hidden.
    hide();
    diagpopup::returnFocusToDiagView();
}

bool Widget_DiagPopupConfirm::panelEncoderTick(UIWidgets::HUIEncoderEvent* event)
{
    diagpopup::turnSelection(event, m_selButton, m_base);
    return true;
}

// While waiting with "Processing..." the disabled buttons take no push.
bool Widget_DiagPopupConfirm::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    UIWidgets::PAButton* button = selectedButton();
    diagpopup::pushButton(event, button != nullptr && button->isEnabled() ? button : nullptr, true);
    return true;
}

bool Widget_DiagPopupConfirm::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    // The enabled state is tested again on release, so a button disabled since the push is passed
    // as null.
    UIWidgets::PAButton* button = selectedButton();
    diagpopup::pushButton(event, button != nullptr && button->isEnabled() ? button : nullptr, false);
    return true;
}

}  // namespace TAVRIN

/*
 * Shows a message pop-up built from a static widget table, with one button that reports the pop-up
 * type and a command id through a signal. The constructor builds the widgets and finds the label
 * and the button by name; a pointer it cannot fill stays null, and the setter that depends on it
 * returns 0x80000000. The other setters only store state that painting and the button press read
 * later. A press emits signalPopupType, hides the pop-up and hands focus back to the diagnosis
 * view, in that order.
 */
#include "TavrinGUI/Diag/Widget_DiagPopupMessage.h"

#include "TavrinGUI/Diag/DiagData.h"
#include "UI/GUIWidget/HUIEvent.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {

using F = TavrinWidgetFactory;
const UIWidgets::PALabelData kNoticeMessage = diagpopup::label("Title");
const UIWidgets::PAButtonData kNoticeButton = diagpopup::button("");
// Positions are relative to the 400 wide base: the button starts at 160 and is 80 wide, so its
// centre is at 200, the middle of the pop-up.
const F::WidgetData kNoticeChildren[] = {
    F::labelRow("Message", 0, {0, 30, 400, 50}, nullptr, diagpopup::kRowFlags, &kNoticeMessage),
    F::buttonRow("Button1", 0, {160, 105, 80, 50}, nullptr, nullptr, diagpopup::kRowFlags, &kNoticeButton),
    F::endRow()};
const F::WidgetData kNoticeTable[] = {
    F::baseRow("PopupBase", 0, {0, 0, 400, 200}, diagpopup::kRowFlags, &diagpopup::kBaseState, kNoticeChildren),
    F::endRow()};

QString buttonTitleOf(DiagPopupType type)
{
    switch (type) {
    case DIAG_POPUP_ABORT:
        return QStringLiteral("ABORT");
    case DIAG_POPUP_BREAK:
        return QStringLiteral("BREAK");
    case DIAG_POPUP_OK:
        return QStringLiteral("OK");
    default:
        return QStringLiteral("???");
    }
}

}  // namespace

Widget_DiagPopupMessage::Widget_DiagPopupMessage(UIWidgets::View& view, const QRect& rect)
    : UIWidgets::LocalPopup(view, true),
      m_base(nullptr),
      m_message(nullptr),
      m_button1(nullptr),
      m_popupType(DIAG_POPUP_OK),
      m_commandId(static_cast<unsigned int>(DiagData::kNoCommand))
{
    // Qt needs the type registered by name before signalPopupType can carry it through a queued
    // connection.
    qRegisterMetaType<DiagPopupType>("DiagPopupType");
    m_base = diagpopup::build(*this, kNoticeTable, rect);
    if (m_base == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    connect(m_base, &UIWidgets::PAWidget::delegatePaintEvent, this, &Widget_DiagPopupMessage::paintBase);
    m_message = m_base->findChild<UIWidgets::PALabel*>(QStringLiteral("Message"));
    m_button1 = m_base->findChild<UIWidgets::PAButton*>(QStringLiteral("Button1"));
    // Stopping here leaves the button without its title and its released connection, so a
    // half-built pop-up never emits signalPopupType.
    if (m_message == nullptr || m_button1 == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    m_button1->setTitle(buttonTitleOf(m_popupType));
    connect(m_button1, &UIWidgets::PAButton::released, this, &Widget_DiagPopupMessage::pressButton);
}

unsigned int Widget_DiagPopupMessage::setMessage(const QString& message)
{
    if (m_message == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    m_message->setTitle(message);
    m_message->update();
    return 0;
}

unsigned int Widget_DiagPopupMessage::setPopupType(DiagPopupType type)
{
    // The unsigned cast also turns a negative value into a large one, so -1 is refused by the same
    // test. DIAG_POPUP_RESERVED itself is accepted.
    if (static_cast<uint32_t>(type) > DIAG_POPUP_RESERVED) {
        return 0x80000000u;
    }
    m_popupType = type;
    // Only the visibility follows the type. The title stays as it was, so a new one has to come
    // through setButton1Title.
    if (m_button1 != nullptr) {
        m_button1->setVisible(type != DIAG_POPUP_NO_BUTTON);
    }
    if (m_base != nullptr) {
        m_base->update();
    }
    return 0;
}

unsigned int Widget_DiagPopupMessage::setButton1Title(const QString& title)
{
    if (m_button1 == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return 0x80000000u;
    }
    m_button1->setTitle(title);
    m_button1->update();
    return 0;
}

unsigned int Widget_DiagPopupMessage::setCommandId(unsigned int commandId)
{
    m_commandId = commandId;
    return 0;
}

unsigned int Widget_DiagPopupMessage::setCommandName(const QString& name)
{
    m_commandName = name;
    return 0;
}

void Widget_DiagPopupMessage::paintBase(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (qobject_cast<UIWidgets::PABase*>(&widget) == nullptr) {
        returnConsumed = false;
        return;
    }
    diagpopup::paintBase(widget, m_popupType == DIAG_POPUP_NO_BUTTON ? nullptr : m_button1);
}

void Widget_DiagPopupMessage::pressButton(UIWidgets::PAButton* pButton)
{
    if (pButton == nullptr) {
        return;
    }
    // Directly connected slots run before hide(), so a slot that shows this same pop-up again
    // would see it closed right afterwards.
    emit signalPopupType(m_popupType, m_commandId);
    hide();
    diagpopup::returnFocusToDiagView();
}

bool Widget_DiagPopupMessage::panelEncoderTick(UIWidgets::HUIEncoderEvent*)
{
    return true;
}

bool Widget_DiagPopupMessage::panelButtonPress(UIWidgets::HUIButtonEvent* event)
{
    // Press and release take the same path and differ only in the last argument; the result is
    // true whatever the event was.
    diagpopup::pushButton(event, m_button1, true);
    return true;
}

bool Widget_DiagPopupMessage::panelButtonRelease(UIWidgets::HUIButtonEvent* event)
{
    diagpopup::pushButton(event, m_button1, false);
    return true;
}

}  // namespace TAVRIN

#include "TavrinGUI/Entry/View_AbstractIncoming.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRegExpValidator>

#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUISystem/ViewInfo.h"
#include "UI/GUISystem/ViewLayer.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "WMSG/WarningRequest.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const QPoint kBelow(0, 480);
const QPoint kInPlace(0, 46);

UIWidgets::PAButtonData headerButton(const char* image, const char* pressed)
{
    return UIWidgets::PAButtonData{
        2, false, "", 0x84, 1, {UIWidgets::PAStyleAndImageStateData{JVariant(0u), 13, "white", nullptr, nullptr, 2,
                                                                     image, pressed},
                                UIWidgets::PAStyleAndImageStateData()},
        0};
}
const UIWidgets::PAButtonData kCancel =
    headerButton(":/Setting/Background/stt_btn_cancel", ":/Setting/Background/stt_btn_cancel_handled");
const UIWidgets::PAButtonData kOK =
    headerButton(":/Setting/Background/stt_btn_ok", ":/Setting/Background/stt_btn_ok_handled");
const UIWidgets::PAButtonData kClose =
    headerButton(":/Setting/Background/stt_btn_close", ":/Setting/Background/stt_btn_close_handled");
const UIWidgets::PALabelData kTitle{false, 13, "white", 0x84, "", JVariant(0u), 1, "black"};

const F::WidgetData kHeader[] = {F::buttonRow("CancelButton", 0, {11, 11, 80, 54}, nullptr, nullptr, C, &kCancel),
                                 F::buttonRow("OKButton", 0, {709, 11, 80, 54}, nullptr, nullptr, C, &kOK),
                                 F::labelRow("TitleLabel", 0, {0, 12, 800, 38}, nullptr, C, &kTitle),
                                 F::buttonRow("CloseButton", 0, {739, 11, 50, 54}, nullptr, nullptr, C, &kClose),
                                 F::endRow()};

}  // namespace

View_AbstractIncoming::View_AbstractIncoming(UIWidgets::ViewInfo& info, QWidget* parent)
    : TavrinView(info, parent),
      m_slideAnimation(this),
      m_okButton(nullptr),
      m_cancelButton(nullptr),
      m_closeButton(nullptr),
      m_headerButtonType(HEADER_BUTTON_OK_CANCEL),
      m_isSettingText(false),
      m_confirmed(false),
      m_closing(false)
{
    setFixedSize(getGUISystem().viewLayer(info.getLayerName()).rect().size());
    setObjectName(QStringLiteral("View_AbstractIncoming"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kHeader);
    m_cancelButton = findChild<UIWidgets::PAButton*>(QStringLiteral("CancelButton"));
    m_okButton = findChild<UIWidgets::PAButton*>(QStringLiteral("OKButton"));
    m_closeButton = findChild<UIWidgets::PAButton*>(QStringLiteral("CloseButton"));
    if (m_cancelButton != nullptr) {
        connect(m_cancelButton, &UIWidgets::PAButton::released, this, &View_AbstractIncoming::cancel);
    }
    if (m_okButton != nullptr) {
        connect(m_okButton, &UIWidgets::PAButton::released, this, &View_AbstractIncoming::done);
    }
    if (m_closeButton != nullptr) {
        connect(m_closeButton, &UIWidgets::PAButton::released, this, &View_AbstractIncoming::cancel);
    }
    m_slideAnimation.setTargetObject(this);
    m_slideAnimation.setPropertyName("pos");
    m_slideAnimation.setDuration(200);
    m_slideAnimation.setStartValue(kBelow);
    m_slideAnimation.setEndValue(kInPlace);
    m_buttonLock.setSingleShot(true);
    m_buttonLock.setInterval(kButtonLockMs);
    connect(&m_buttonLock, &QTimer::timeout, this, &View_AbstractIncoming::timeoutButtonDisable);
    (void)setTitle(QStringLiteral("Untitled"));
}

View_AbstractIncoming::~View_AbstractIncoming()
{
    m_slideAnimation.stop();
}

unsigned int View_AbstractIncoming::setTitle(const QString& title)
{
    UIWidgets::PALabel* label = findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel"));
    if (label == nullptr) {
        return 0;
    }
    if (title.isEmpty()) {
        label->hide();
    } else {
        label->setTitle(title);
        label->update();
    }
    return 0;
}

unsigned int View_AbstractIncoming::setHeaderButtonType(HeaderButtonType type)
{
    if (type != m_headerButtonType) {
        m_headerButtonType = type;
        updateHeaderButton();
    }
    return 0;
}

void View_AbstractIncoming::updateHeaderButton()
{
    const bool ok = m_headerButtonType == HEADER_BUTTON_OK_CANCEL;
    const bool cancel = m_headerButtonType != HEADER_BUTTON_CLOSE;
    const bool close = m_headerButtonType == HEADER_BUTTON_CLOSE;
    if (m_headerButtonType > HEADER_BUTTON_CLOSE) {
        return;
    }
    UIWidgets::PAButton* const buttons[3] = {m_cancelButton, m_okButton, m_closeButton};
    const bool shown[3] = {cancel, ok, close};
    for (int i = 0; i < 3; ++i) {
        if (buttons[i] == nullptr) {
            continue;
        }
        buttons[i]->setVisible(shown[i]);
        if (shown[i]) {
            buttons[i]->raise();
        }
    }
}

unsigned int View_AbstractIncoming::setEnabledButtons(bool enabled)
{
    if (m_closeButton == nullptr || m_cancelButton == nullptr || m_okButton == nullptr) {
        return kFail;
    }
    m_closeButton->setClickable(enabled);
    m_cancelButton->setClickable(enabled);
    m_okButton->setClickable(enabled);
    if (enabled) {
        m_buttonLock.stop();
    } else {
        m_buttonLock.start();
    }
    return 0;
}

void View_AbstractIncoming::timeoutButtonDisable()
{
    (void)setEnabledButtons(true);
}

unsigned int View_AbstractIncoming::confirm()
{
    if (m_confirmed || m_buttonLock.isActive()) {
        return kFail;
    }
    (void)setEnabledButtons(false);
    return onDone();
}

void View_AbstractIncoming::done(UIWidgets::PAButton*)
{
    (void)confirm();
}

void View_AbstractIncoming::cancel(UIWidgets::PAButton*)
{
    if (!m_confirmed) {
        (void)onCancel();
    }
}

unsigned int View_AbstractIncoming::onDone()
{
    m_confirmed = true;
    return getGUISystem().sendCloseViewEvent(viewInfo().getLayerName(), QString(), true);
}

unsigned int View_AbstractIncoming::onCancel()
{
    m_confirmed = true;
    return getGUISystem().sendCloseViewEvent(viewInfo().getLayerName(), QString(), true);
}

jerr_t View_AbstractIncoming::takeOptions(const QMap<QString, QVariant>&)
{
    return UIWidgets::RES_NONE;
}

void View_AbstractIncoming::shiftStateChanged(bool shift)
{
    for (Widget_LineEdit* entry : findChildren<Widget_LineEdit*>()) {
        (void)entry->setShifted(shift);
    }
}

void View_AbstractIncoming::softKeyEnter()
{
    (void)confirm();
}

void View_AbstractIncoming::keyPressLineEdit(Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent)
{
    if (pLineEdit != nullptr && entry::isTypedReturn(pKeyEvent)) {
        softKeyEnter();
    }
}

Widget_SoftKeyboard* View_AbstractIncoming::makeKeyboard(unsigned int type, bool confirmOnEnter)
{
    Widget_SoftKeyboard* keyboard = new Widget_SoftKeyboard(this, Widget_SoftKeyboard::KeyboardType(type));
    keyboard->move(0, height() - keyboard->height());
    if (confirmOnEnter) {
        connect(keyboard, &Widget_SoftKeyboard::enter, this, &View_AbstractIncoming::softKeyEnter);
    }
    connect(keyboard, static_cast<void (Widget_SoftKeyboard::*)(bool)>(&Widget_SoftKeyboard::shiftStateChanged), this,
            &View_AbstractIncoming::shiftStateChanged);
    return keyboard;
}

Widget_LineEdit* View_AbstractIncoming::makeEntry(const QRect& rect, unsigned int fontId, bool withClearButton)
{
    Widget_LineEdit* entry = new Widget_LineEdit(this, rect, fontId, withClearButton);
    connect(entry, &Widget_LineEdit::keyPress, this, &View_AbstractIncoming::keyPressLineEdit);
    return entry;
}

bool View_AbstractIncoming::paintStepButton(UIWidgets::PAWidget& widget, unsigned int decTag, unsigned int incTag)
{
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (button == nullptr || (button->tag() != decTag && button->tag() != incTag)) {
        return false;
    }
    const bool back = button->tag() == decTag;
    const char* image = button->isPressed() ? (back ? ":/ChView/ChView_rew_bt_off" : ":/ChView/ChView_fwd_bt_off")
                                            : (back ? ":/ChView/ChView_rew_bt_off_handled"
                                                    : ":/ChView/ChView_fwd_bt_off_handled");
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(22, 33), QString::fromLatin1(image));
    return true;
}

unsigned int View_AbstractIncoming::showStoredText(Widget_LineEdit* entry, unsigned int slot)
{
    if (entry == nullptr || !modelValue(slot).isValid()) {
        return kFail;
    }
    (void)entry->setByteLimit(entry::byteLimit(modelData(slot)));
    const QString text = entry::textOf(modelValue(slot));
    if (text != entry->text()) {
        m_isSettingText = true;
        (void)entry->setText(text);
        m_isSettingText = false;
    }
    return 0;
}

void View_AbstractIncoming::writeTypedText(Widget_LineEdit* entry, unsigned int slot, const QString& text,
                                           bool permitted)
{
    if (m_isSettingText) {
        return;
    }
    if (!permitted) {
        (void)WMSG::requestWarningMessage("WMID_PERMISSION_DENIED");
        (void)showStoredText(entry, slot);
        return;
    }
    if (UIWidgets::isError(setModelValue(entry::textValue(text), slot))) {
        (void)WMSG::requestWarningMessage("WMID_OPERATION_FAILED");
        (void)showStoredText(entry, slot);
    }
}

unsigned int View_AbstractIncoming::refuse(const char* messageId)
{
    (void)WMSG::requestWarningMessage(messageId);
    return kFail;
}

unsigned int View_AbstractIncoming::focusEntry(Widget_LineEdit* entry)
{
    if (entry == nullptr || !isCurrentFocusedView()) {
        return kFail;
    }
    entry->setFocus();
    return 0;
}

void View_AbstractIncoming::setPattern(Widget_LineEdit* entry, const QString& pattern, int byteLimit)
{
    if (entry == nullptr) {
        return;
    }
    const QList<QRegExpValidator*> former = entry->findChildren<QRegExpValidator*>(QString(), Qt::FindDirectChildrenOnly);
    QRegExpValidator* validator = new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), entry);
    (void)entry->setValidator(validator);
    (void)entry->setByteLimit(byteLimit);
    qDeleteAll(former);
}

bool View_AbstractIncoming::swapFocus(Widget_LineEdit* first, Widget_LineEdit* second)
{
    if (first == nullptr || second == nullptr) {
        return false;
    }
    if (first->hasFocusChildren()) {
        second->setFocus();
        return true;
    }
    if (second->hasFocusChildren()) {
        first->setFocus();
        return true;
    }
    return false;
}

jerr_t View_AbstractIncoming::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t base = TavrinView::eventOpen(rect, options);
    if (UIWidgets::isError(base)) {
        return base;
    }
    const jerr_t taken = takeOptions(options);
    if (UIWidgets::isError(taken)) {
        return taken;
    }
    m_confirmed = false;
    m_closing = false;
    setGeometry(rect);
    (void)setEnabledButtons(true);
    return slide(QAbstractAnimation::Forward, kInPlace, true);
}

jerr_t View_AbstractIncoming::eventClose()
{
    const jerr_t base = TavrinView::eventClose();
    if (UIWidgets::isError(base)) {
        return base;
    }
    m_closing = true;
    return slide(QAbstractAnimation::Backward, kBelow, false);
}

jerr_t View_AbstractIncoming::slide(QAbstractAnimation::Direction direction, const QPoint& restingAt, bool in)
{
    m_slideAnimation.setDirection(direction);
    disconnect(&m_slideAnimation, nullptr, nullptr, nullptr);
    if (m_slideAnimation.currentValue().toPoint() == restingAt && pos() == restingAt) {
        return UIWidgets::RES_NONE;
    }
    if (in) {
        connect(&m_slideAnimation, &QAbstractAnimation::finished, this, &View_AbstractIncoming::slideInFinished);
    } else {
        connect(&m_slideAnimation, &QAbstractAnimation::finished, this, &View_AbstractIncoming::slideOutFinished);
    }
    switch (m_slideAnimation.state()) {
    case QAbstractAnimation::Stopped:
        m_slideAnimation.start();
        break;
    case QAbstractAnimation::Paused:
        m_slideAnimation.resume();
        break;
    case QAbstractAnimation::Running:
        m_slideAnimation.pause();
        m_slideAnimation.resume();
        break;
    }
    return UIWidgets::RES_PENDING;
}

void View_AbstractIncoming::slideInFinished()
{
    if (isVisible()) {
        (void)opened();
    }
}

void View_AbstractIncoming::slideOutFinished()
{
    (void)closed();
}

jerr_t View_AbstractIncoming::eventRefresh()
{
    const jerr_t base = TavrinView::eventRefresh();
    if (UIWidgets::isError(base)) {
        return base;
    }
    updateHeaderButton();
    return UIWidgets::RES_NONE;
}

jerr_t View_AbstractIncoming::eventOpened()
{
    return UIWidgets::RES_NONE;
}

jerr_t View_AbstractIncoming::eventClosed()
{
    return UIWidgets::RES_NONE;
}

jerr_t View_AbstractIncoming::eventNotification(const QMap<QString, QVariant>& options)
{
    return TavrinView::eventNotification(options);
}

void View_AbstractIncoming::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint(0, 0), QStringLiteral(":/Service/svc_bg"));
}

}  // namespace TAVRIN

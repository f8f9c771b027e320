#include "TavrinGUI/Entry/View_KeyboardAuthorization.h"

#include <QPainter>
#include <QRegExpValidator>

#include "ModelFramework/TempModelData.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PALabel.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const char* const kLock = "/Volatile/ConsoleLock:0/Lock:0";
const char* const kAdminPassword = "/Security/UserAccount:0/ZQ:0/Account:0/Password:0";

// 16 px: "User Name" in 18 px is wider than the room before the name.
const UIWidgets::PALabelData kUserNameLabel{false, 10, "#BEBEBE", 0x81, "User Name", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kUserName{false, 13, "white", 0x81, "", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kPasswordLabel{false, 10, "#BEBEBE", 0x81, "Password", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kMessage{false, 6, "#656565", 0x84 | 0x1000, "", JVariant(0u), 0, nullptr};
const F::WidgetData kRows[] = {F::baseRow("IConUserName", 0, {230, 76, 26, 28}, 0, &kUserIcon),
                               F::labelRow("LabelUserName", 0, {260, 76, 90, 28}, nullptr, 0, &kUserNameLabel),
                               F::labelRow("UserName", 0, {350, 66, 210, 48}, nullptr, 0, &kUserName),
                               F::baseRow("IconPassword", 0, {230, 130, 26, 28}, 0, &kPasswordIcon),
                               F::labelRow("LabelPassword", 0, {260, 130, 90, 28}, nullptr, 0, &kPasswordLabel),
                               F::labelRow("LabelMessage", 0, {570, 120, 197, 48}, nullptr, 0, &kMessage),
                               F::endRow()};

}  // namespace

View_KeyboardAuthorization::View_KeyboardAuthorization(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent),
      m_password(nullptr),
      m_softKeyboard(nullptr),
      m_userAccountIndex(0),
      m_mode(MODE_STARTUP_LOGIN),
      m_needPassword(true)
{
    setObjectName(QStringLiteral("View_KeyboardAuthorization"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kRows);
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_FULL, true);
    (void)m_softKeyboard->setKeyMask(QRegExp(QStringLiteral("[a-zA-Z0-9]"), Qt::CaseSensitive));
    if (UIWidgets::PALabel* name = findChild<UIWidgets::PALabel*>(QStringLiteral("UserName"))) {
        connect(name, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_KeyboardAuthorization::paintEventUserName);
    }
    m_password = makeEntry(QRect(350, 120, 210, 48), 13, true);
    (void)m_password->setShowPopupMenu(false);
    m_password->setObjectName(QStringLiteral("Password"));
    (void)m_password->setMaxLength(8);
    (void)m_password->setEchoMode(QLineEdit::Password);
    (void)m_password->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9]{8}"), Qt::CaseSensitive), this));
    if (UIWidgets::PALabel* message = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelMessage"))) {
        connect(message, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_KeyboardAuthorization::paintLabelMessage);
    }
    setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#ACCOUNT/UserName:0"), 0, true);
    setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#ACCOUNT/Password:0"), 1, true);
    setParameterName(QStringLiteral("/StaticSetup/UserAccount:0/CurrentUserIndex:0"), 2, true);
}

View_KeyboardAuthorization::~View_KeyboardAuthorization() {}

bool View_KeyboardAuthorization::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool handled = View_AbstractIncoming::evaluateParameterAddress(widget, address);
    address.replace(QStringLiteral("#ACCOUNT"), QStringLiteral("Account:%1").arg(m_userAccountIndex));
    return handled;
}

bool View_KeyboardAuthorization::hasRequiredOptions(const QMap<QString, QVariant>& options)
{
    // Each opening names its own account and mode: an opening without them
    // would act on whatever an earlier one asked for.
    bool indexOk = false;
    bool modeOk = false;
    (void)options.value(QStringLiteral("_UserAccountIndex")).toUInt(&indexOk);
    (void)options.value(QStringLiteral("_Mode")).toUInt(&modeOk);
    return indexOk && modeOk;
}

jerr_t View_KeyboardAuthorization::takeOptions(const QMap<QString, QVariant>& options)
{
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_NOT_FOUND;
    }
    m_userAccountIndex = options.value(QStringLiteral("_UserAccountIndex")).toUInt();
    m_mode = options.value(QStringLiteral("_Mode")).toUInt();
    return UIWidgets::RES_NONE;
}

jerr_t View_KeyboardAuthorization::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractIncoming::eventOpen(rect, options);
    if (UIWidgets::isError(result)) {
        return result;
    }
    m_needPassword = true;
    (void)refreshAddress(true);
    // The typed text of an earlier opening never stays behind.
    if (m_password != nullptr) {
        (void)m_password->setText(QString());
    }
    if (recheckNeedPassword()) {
        (void)setTitle(QString::fromLatin1(m_mode == MODE_LOCK ? ":/Setting/Background/stt_ttl_consoleLock"
                                                                 : ":/Setting/Background/stt_ttl_login"));
        (void)m_softKeyboard->setShifted(false);
    }
    return result;
}

bool View_KeyboardAuthorization::recheckNeedPassword()
{
    if (modelData(1) == nullptr) {
        return false;
    }
    if (entry::textOf(modelValue(1)).isEmpty()) {
        (void)updateCurUserIndex();
        m_needPassword = false;
        (void)confirm();
        return false;
    }
    return true;
}

unsigned int View_KeyboardAuthorization::updateCurUserIndex()
{
    if (m_mode != MODE_STARTUP_LOGIN) {
        return 0;
    }
    const unsigned int current = getCurUserIndex();
    if (current != 0xFFFFFFFFu && current != m_userAccountIndex) {
        m_userAccountIndex = current;
        (void)refreshAddress(true);
    }
    return 0;
}

unsigned int View_KeyboardAuthorization::getCurUserIndex() const
{
    return modelData(2) != nullptr ? modelValueUInt(2) : 0xFFFFFFFFu;
}

unsigned int View_KeyboardAuthorization::setUserAccountIndex()
{
    if (modelData(2) == nullptr) {
        return kFail;
    }
    return logInAccount(getGUISystem(), m_userAccountIndex);
}

unsigned View_KeyboardAuthorization::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractIncoming::modelValueChanged(index, data);
    // Only an open pop-up follows: a password removed while it is closed
    // or closing must not log anyone in or lift the lock.
    if (!isOpen()) {
        return result;
    }
    if (index == 1) {
        (void)recheckNeedPassword();
    } else if (index == 2) {
        (void)updateCurUserIndex();
    }
    return result;
}

bool View_KeyboardAuthorization::verifyPassword(const QString& text) const
{
    const QString typed = entry::storedSecret(text);
    if (modelData(1) == nullptr) {
        return false;
    }
    const QString stored = entry::textOf(modelValue(1));
    QString admin;
    if (m_mode == MODE_UNLOCK && getCurUserIndex() >= 2 && getCurUserIndex() != 0xFFFFFFFFu) {
        ModelFramework::TempModelData handle;
        (void)modelData(handle, QString::fromLatin1(kAdminPassword));
        if (handle.isValid()) {
            admin = entry::textOf(handle.value(false, nullptr, nullptr));
        }
    }
    return stored == typed || (!admin.isEmpty() && admin == typed);
}

unsigned int View_KeyboardAuthorization::onDone()
{
    if (m_needPassword) {
        if (m_password == nullptr) {
            return kFail;
        }
        if (!verifyPassword(m_password->text())) {
            return refuse("WMID_WRONG_PASSWORD");
        }
    }
    QString next;
    switch (m_mode) {
    case MODE_STARTUP_LOGIN:
    case MODE_SWITCH_USER:
        if (UIWidgets::isError(setUserAccountIndex())) {
            return refuse("WMID_OPERATION_FAILED");
        }
        (void)executeStartupLogin();
        break;
    case MODE_LOCK:
        next = QStringLiteral("View_Lock");
        break;
    case MODE_UNLOCK: {
        ModelFramework::TempModelData lock;
        (void)modelData(lock, QString::fromLatin1(kLock));
        if (lock.isValid() && lock.value(false, nullptr, nullptr).toUInt32() == 1) {
            if (UIWidgets::isError(lock.setValue(JVariant(0), 0))) {
                return refuse("WMID_OPERATION_FAILED");
            }
        }
        break;
    }
    default:
        break;
    }
    if (m_password != nullptr) {
        (void)m_password->setText(QString());
    }
    UIWidgets::IGUISystem& gui = getGUISystem();
    (void)gui.sendCloseViewEvent(QStringLiteral("LayerService"), QString(), true);
    if (!next.isEmpty()) {
        (void)gui.sendOpenViewEvent(next, QMap<QString, QVariant>(), true);
    }
    return View_AbstractIncoming::onDone();
}

unsigned int View_KeyboardAuthorization::onCancel()
{
    if (m_password != nullptr) {
        (void)m_password->setText(QString());
    }
    UIWidgets::IGUISystem& gui = getGUISystem();
    if (m_mode == MODE_STARTUP_LOGIN) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_StartUpLogin"), QVariant(true));
        (void)gui.sendOpenViewEvent(QStringLiteral("View_SettingLogin"), options, true);
    } else if (m_mode == MODE_UNLOCK) {
        (void)gui.sendOpenViewEvent(QStringLiteral("View_Lock"), QMap<QString, QVariant>(), true);
    }
    return View_AbstractIncoming::onCancel();
}

unsigned int View_KeyboardAuthorization::setDefaultFocus()
{
    return focusEntry(m_password);
}

unsigned int View_KeyboardAuthorization::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

void View_KeyboardAuthorization::paintEventUserName(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    QPainter painter(&widget);
    if (m_userAccountIndex >= 2) {
        (void)UIWidgets::DrawHelper::drawBackground(painter, widget.rect(), UIWidgets::PaintStateInfo::Image9Parts,
                                                    ":/Common/TextBox/textbox_static");
    }
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect().adjusted(20, 0, -20, 0), entry::textOf(modelValue(0)),
                                          13, QColor(QStringLiteral("#FFFFFF")), Qt::AlignLeft | Qt::AlignVCenter, -1,
                                          nullptr);
}

void View_KeyboardAuthorization::paintLabelMessage(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    if (m_mode != MODE_UNLOCK || m_userAccountIndex < 2) {
        return;
    }
    UIWidgets::PALabel& label = static_cast<UIWidgets::PALabel&>(widget);
    QPainter painter(&widget);
    (void)UIWidgets::DrawHelper::drawText(painter, widget.rect(),
                                          QStringLiteral("Input user or administrator\npassword to unlock."),
                                          label.titleFontId(), label.titleColor(),
                                          Qt::AlignCenter | Qt::TextWordWrap, -1, nullptr);
}

}  // namespace TAVRIN

/*
 * Changes the password of the account chosen by the _UserAccountIndex option. takeOptions stores
 * the index and empties the entries, and eventRefresh then decides from the current user and the
 * account whether the old password must be given. onDone checks the old password if needed,
 * compares the two new ones and writes the result to model index 0; model index 1 supplies the
 * current user. Whether the old entry is shown also decides the order in which focus moves.
 */
#include "TavrinGUI/Entry/View_KeyboardUserPassword.h"

#include <QKeyEvent>
#include <QRegExpValidator>

#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUIWidget/PALabel.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const unsigned int kRight = 0x82;

const UIWidgets::PALabelData kOld{false, 12, "#BEBEBE", kRight, "Old Password", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kPasswordUser{false, 12, "#BEBEBE", kRight, "UserName", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kNew{false, 12, "#BEBEBE", kRight, "New Password", JVariant(0u), 0, nullptr};
const UIWidgets::PALabelData kVerify{false, 12, "#BEBEBE", kRight, "Verify", JVariant(0u), 0, nullptr};
// The constructor looks up LabelOldPassword and IconOldPassword by these names to hide them later,
// so a renamed row must be renamed there too.
const F::WidgetData kUserPasswordRows[] = {F::baseRow("IconUserName", 0, {50, 80, 26, 28}, 0, &kUserIcon),
                               F::baseRow("IconOldPassword", 0, {24, 133, 26, 28}, 0, &kPasswordIcon),
                               F::labelRow("LabelOldPassword", 0, {50, 133, 120, 28}, nullptr, 0, &kOld),
                               F::labelRow("LabelUserName", 0, {80, 80, 90, 28}, nullptr, 0, &kPasswordUser),
                               F::baseRow("IconNewPassword", 0, {400, 80, 26, 28}, 0, &kPasswordIcon),
                               F::labelRow("LabelNewPassword", 0, {425, 80, 125, 28}, nullptr, 0, &kNew),
                               F::labelRow("LabelVerify", 0, {486, 133, 64, 28}, nullptr, 0, &kVerify),
                               F::endRow()};

}  // namespace

View_KeyboardUserPassword::View_KeyboardUserPassword(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent),
      m_oldLabel(nullptr),
      m_oldIcon(nullptr),
      m_userName(nullptr),
      m_oldPassword(nullptr),
      m_newPassword(nullptr),
      m_verifyPassword(nullptr),
      m_softKeyboard(nullptr),
      m_userAccountIndex(0),
      m_needOldPassword(true)
{
    setObjectName(QStringLiteral("View_KeyboardUserPassword"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_useraccount"));
    (void)setHeaderButtonType(HEADER_BUTTON_OK_CANCEL);
    TavrinWidgetFactory factory;
    (void)factory.create(this, kUserPasswordRows);
    // Enter only moves on from entry to entry; OK alone completes.
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_FULL, false);
    (void)m_softKeyboard->setKeyMask(QRegExp(QStringLiteral("[a-zA-Z0-9]"), Qt::CaseSensitive));
    m_userName = new Widget_FocusableLabel(this);
    m_userName->setObjectName(QStringLiteral("UserName"));
    m_userName->setGeometry(180, 72, 210, 48);
    // This index 0 belongs to the label's own parameters; index 0 of the view itself is the
    // password set further down.
    m_userName->setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#ACCOUNT/UserName:0"), 0, true);
    m_userName->setUseModel(true);
    m_userName->setTitleFontId(13);
    m_userName->setTitleAlign(Qt::AlignLeft | Qt::AlignVCenter);
    m_userName->setClickable(false);
    m_userName->setFocusPolicy(Qt::NoFocus);
    Widget_FocusableLabel::BG_IMAGE_INFO plate;
    plate.bgImage = QStringLiteral(":/Setting/UserAccount/textbox_static");
    plate.bgImageType = UIWidgets::PaintStateInfo::Image9Parts;
    (void)m_userName->setFrameBgImage(Widget_FocusableLabel::FRAME_STATE_1, plate);
    // These lookups work only after the factory has created the rows. A failed lookup gives null,
    // which eventRefresh tolerates.
    m_oldLabel = findChild<UIWidgets::PALabel*>(QStringLiteral("LabelOldPassword"));
    m_oldIcon = findChild<UIWidgets::PAWidget*>(QStringLiteral("IconOldPassword"));
    m_oldPassword = makeEntry(QRect(175, 120, 215, 48), 13, true);
    m_oldPassword->setObjectName(QStringLiteral("OldPassword"));
    m_newPassword = makeEntry(QRect(555, 72, 215, 48), 13, true);
    m_newPassword->setObjectName(QStringLiteral("NewPassword"));
    m_verifyPassword = makeEntry(QRect(555, 120, 215, 48), 13, true);
    m_verifyPassword->setObjectName(QStringLiteral("VerifyPassword"));
    for (Widget_LineEdit* entry : {m_oldPassword, m_newPassword, m_verifyPassword}) {
        (void)setPasswordWidget(entry);
    }
    // The account placeholder is filled in by evaluateParameterAddress once takeOptions knows the
    // index.
    setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#ACCOUNT/Password:0"), 0, true);
    setParameterName(QStringLiteral("/StaticSetup/UserAccount:0/CurrentUserIndex:0"), 1, true);
}

View_KeyboardUserPassword::~View_KeyboardUserPassword() {}

// Limits an entry to eight ASCII letters or digits, the same characters the soft keyboard's key
// mask lets through; change both together. A shorter text such as "abc" counts as intermediate for
// the validator, so it can be typed on the way to eight, while "ab-" is rejected. The view is the
// validator's parent and deletes it.
unsigned int View_KeyboardUserPassword::setPasswordWidget(Widget_LineEdit* entry)
{
    if (entry == nullptr) {
        return kFail;
    }
    (void)entry->setShowPopupMenu(false);
    (void)entry->setMaxLength(8);
    (void)entry->setEchoMode(QLineEdit::Password);
    (void)entry->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("[a-zA-Z0-9]{8}"), Qt::CaseSensitive), this));
    return 0;
}

bool View_KeyboardUserPassword::hasRequiredOptions(const QMap<QString, QVariant>& options)
{
    bool ok = false;
    (void)options.value(QStringLiteral("_UserAccountIndex")).toUInt(&ok);
    return ok;
}

// The index is checked before anything changes. The entries are emptied on each successful call,
// so text typed for one account is not carried over to the next.
jerr_t View_KeyboardUserPassword::takeOptions(const QMap<QString, QVariant>& options)
{
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_NOT_FOUND;
    }
    m_userAccountIndex = options.value(QStringLiteral("_UserAccountIndex")).toUInt();
    (void)clearEntries();
    (void)m_softKeyboard->setShifted(false);
    return UIWidgets::RES_NONE;
}

unsigned int View_KeyboardUserPassword::clearEntries()
{
    for (Widget_LineEdit* entry : {m_oldPassword, m_newPassword, m_verifyPassword}) {
        (void)entry->setText(QString());
    }
    return 0;
}

// With account index 2, #ACCOUNT turns into Account:2. The index must be set first, since its
// initial value 0 would select Account:0.
bool View_KeyboardUserPassword::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool handled = View_AbstractIncoming::evaluateParameterAddress(widget, address);
    address.replace(QStringLiteral("#ACCOUNT"), QStringLiteral("Account:%1").arg(m_userAccountIndex));
    return handled;
}

jerr_t View_KeyboardUserPassword::eventRefresh()
{
    const jerr_t result = View_AbstractIncoming::eventRefresh();
    if (UIWidgets::isError(result)) {
        return result;
    }
    // The stricter case is set first, so the old password stays required if the current user
    // cannot be read and the method returns early.
    m_needOldPassword = true;
    if (modelData(1) == nullptr) {
        return kFail;
    }
    // The old password is waived only for current user 0 changing accounts 2 to 4. Current user 0
    // with account 3 need not give it; current user 0 with account 0, or current user 3 with
    // account 3, must.
    if (modelValueUInt(1) == 0 && m_userAccountIndex >= 2 && m_userAccountIndex <= 4) {
        m_needOldPassword = false;
    }
    m_oldPassword->setVisible(m_needOldPassword);
    if (m_oldLabel != nullptr) {
        m_oldLabel->setVisible(m_needOldPassword);
    }
    if (m_oldIcon != nullptr) {
        m_oldIcon->setVisible(m_needOldPassword);
    }
    (void)m_userName->changeFrameState(m_userAccountIndex < 2 ? Widget_FocusableLabel::FRAME_STATE_2
                                                              : Widget_FocusableLabel::FRAME_STATE_1);
    return result;
}

// The stored value is compared with the typed text after storedSecret, the same conversion onDone
// applies before writing; the two must stay in step or a correct password would no longer match.
// Without model data no password matches.
bool View_KeyboardUserPassword::verifyOldPassword(const QString& text) const
{
    if (modelData(0) == nullptr) {
        return false;
    }
    return entry::textOf(modelValue(0)) == entry::storedSecret(text);
}

// The old password has to be checked before the write, because both use model index 0 and the
// write replaces the value to compare with. A refusal leaves the entries filled; they are emptied
// only after a successful write.
unsigned int View_KeyboardUserPassword::onDone()
{
    if (m_needOldPassword && !verifyOldPassword(m_oldPassword->text())) {
        return refuse("WMID_WRONG_PASSWORD");
    }
    if (m_newPassword->text() != m_verifyPassword->text()) {
        return refuse("WMID_WRONG_PASSWORD");
    }
    if (modelData(0) == nullptr) {
        return refuse("WMID_OPERATION_FAILED");
    }
    if (UIWidgets::isError(setModelValue(entry::textValue(entry::storedSecret(m_newPassword->text())), 0))) {
        return refuse("WMID_OPERATION_FAILED");
    }
    (void)clearEntries();
    return View_AbstractIncoming::onDone();
}

// Asks whether the entry would be visible once this view is shown. Plain isVisible would be false
// while the view itself is still hidden, and focus would then skip the old password.
bool View_KeyboardUserPassword::oldShown() const
{
    return m_oldPassword->isVisibleTo(this);
}

// Return moves in a ring from old to new to verify, then back to the old entry, or to the new one
// when the old is hidden. It does not confirm, whichever entry has focus.
void View_KeyboardUserPassword::keyPressLineEdit(Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent)
{
    if (pLineEdit == nullptr || !entry::isReturnKey(pKeyEvent)) {
        return;
    }
    if (pLineEdit == m_oldPassword) {
        m_newPassword->setFocus();
    } else if (pLineEdit == m_newPassword) {
        m_verifyPassword->setFocus();
    } else if (pLineEdit == m_verifyPassword) {
        (oldShown() ? m_oldPassword : m_newPassword)->setFocus();
    }
}

// Follows the same ring as Return, in both directions. When none of the three entries has focus it
// returns false and moves nothing.
bool View_KeyboardUserPassword::focusNextPrevChild(bool next)
{
    Widget_LineEdit* target = nullptr;
    if (m_oldPassword->hasFocusChildren()) {
        target = next ? m_newPassword : m_verifyPassword;
    } else if (m_newPassword->hasFocusChildren()) {
        // With the old entry hidden just two entries remain, so going back from the new one wraps
        // round to verify, the same target as going forward.
        target = next ? m_verifyPassword : (oldShown() ? m_oldPassword : m_verifyPassword);
    } else if (m_verifyPassword->hasFocusChildren()) {
        target = next ? (oldShown() ? m_oldPassword : m_newPassword) : m_newPassword;
    }
    if (target == nullptr) {
        return false;
    }
    target->setFocus();
    return true;
}

// Starts at the first entry to be filled in, which depends on the visibility set by eventRefresh.
unsigned int View_KeyboardUserPassword::setDefaultFocus()
{
    return focusEntry(oldShown() ? m_oldPassword : m_newPassword);
}

unsigned int View_KeyboardUserPassword::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

}  // namespace TAVRIN

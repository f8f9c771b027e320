/*
 * Edits the name and comment of the account chosen by the _UserAccountIndex option. takeOptions
 * stores the index, evaluateParameterAddress puts it into the parameter addresses, and
 * eventRefresh loads both texts and decides whether the name may be edited. That read-only state
 * then steers the rest: what Enter does, where focus goes, how the name is painted and what onDone
 * writes. Model index 0 holds the name, 1 the comment and 2 the index of the current user.
 */
#include "TavrinGUI/Entry/View_KeyboardUserNameComment.h"

#include <QKeyEvent>
#include <QPainter>

#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Entry/Widget_SoftKeyboard.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "TavrinGUI/Entry/EntryPrivate.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const UIWidgets::PAImageStateData kCommentIcon{JVariant(0u), 2, ":/Setting/UserAccount/icon_comment01"};
const UIWidgets::PALabelData kUser{false, 12, "#BEBEBE", 0x81, "UserName", JVariant(0u), 0, nullptr};
const F::WidgetData kUserNameCommentRows[] = {F::baseRow("IConUserName", 0, {46, 80, 26, 28}, 0, &kUserIcon),
                               F::baseRow("IconComment", 0, {46, 130, 26, 28}, 0, &kCommentIcon),
                               F::labelRow("LabelComment", 0, {76, 130, 90, 28}, nullptr, 0, &kCommentLabel),
                               F::labelRow("LabelUserName", 0, {76, 80, 90, 28}, nullptr, 0, &kUser), F::endRow()};

}  // namespace

View_KeyboardUserNameComment::View_KeyboardUserNameComment(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractIncoming(info, parent),
      m_userName(nullptr),
      m_comment(nullptr),
      m_softKeyboard(nullptr),
      m_userAccountIndex(0),
      m_editMode(0)
{
    setObjectName(QStringLiteral("View_KeyboardUserNameComment"));
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_useraccount"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kUserNameCommentRows);
    m_softKeyboard = makeKeyboard(Widget_SoftKeyboard::KEYBOARD_FULL, true);
    m_userName = makeEntry(QRect(170, 70, 190, 48), 10, true);
    (void)m_userName->setMaxLength(8);
    // The name entry's painting is routed through paintUserName, so that it can look like a plain
    // text plate while it is read-only.
    connect(m_userName, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_KeyboardUserNameComment::paintUserName);
    m_comment = makeEntry(QRect(170, 120, 550, 48), 10, true);
    (void)m_comment->setMaxLength(32);
    // #ACCOUNT is a placeholder that evaluateParameterAddress replaces, because the account is not
    // yet known in the constructor.
    setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#ACCOUNT/UserName:0"), 0, true);
    setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#ACCOUNT/Comment:0"), 1, true);
    setParameterName(QStringLiteral("/StaticSetup/UserAccount:0/CurrentUserIndex:0"), 2, true);
}

View_KeyboardUserNameComment::~View_KeyboardUserNameComment() {}

bool View_KeyboardUserNameComment::hasRequiredOptions(const QMap<QString, QVariant>& options)
{
    bool ok = false;
    (void)options.value(QStringLiteral("_UserAccountIndex")).toUInt(&ok);
    return ok;
}

// Without a usable account index it fails before any member changes, so the earlier account and
// mode stay in force. An _EditMode other than exactly "Comment" counts as 0, which prefers the
// name entry for the first focus.
jerr_t View_KeyboardUserNameComment::takeOptions(const QMap<QString, QVariant>& options)
{
    if (!hasRequiredOptions(options)) {
        return UIWidgets::ERR_NOT_FOUND;
    }
    m_userAccountIndex = options.value(QStringLiteral("_UserAccountIndex")).toUInt();
    m_editMode = options.value(QStringLiteral("_EditMode")).toString() == QLatin1String("Comment") ? 1 : 0;
    (void)m_softKeyboard->setShifted(false);
    return UIWidgets::RES_NONE;
}

// With account index 3 the name address becomes /Security/UserAccount:0/ZQ:0/Account:3/UserName:0.
// Until takeOptions has run the index is 0, so an address evaluated earlier would point at
// Account:0. An address without the placeholder passes through unchanged.
bool View_KeyboardUserNameComment::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool handled = View_AbstractIncoming::evaluateParameterAddress(widget, address);
    address.replace(QStringLiteral("#ACCOUNT"), QStringLiteral("Account:%1").arg(m_userAccountIndex));
    return handled;
}

// Reloads both entries from the model, so a refresh replaces text that has been typed but not
// confirmed.
jerr_t View_KeyboardUserNameComment::eventRefresh()
{
    const jerr_t result = View_AbstractIncoming::eventRefresh();
    if (modelData(0) != nullptr) {
        (void)m_userName->setByteLimit(entry::byteLimit(modelData(0)));
        (void)m_userName->setText(entry::textOf(modelValue(0)));
    }
    if (modelData(1) != nullptr) {
        (void)m_comment->setByteLimit(entry::byteLimit(modelData(1)));
        (void)m_comment->setText(entry::textOf(modelValue(1)));
    }
    // The name starts out locked and is opened only when the current user index is known to be 0
    // and the account index is 2 or more. Current user 0 with account 3 can edit the name; current
    // user 0 with account 1, or current user 3 with account 3, cannot.
    bool readOnly = true;
    if (modelData(2) != nullptr && modelValueUInt(2) == 0) {
        readOnly = m_userAccountIndex < 2;
    }
    (void)m_userName->setReadOnly(readOnly);
    m_userName->setClickable(!readOnly);
    return result;
}

bool View_KeyboardUserNameComment::eitherReadOnly() const
{
    return m_userName->isReadOnly() || m_comment->isReadOnly();
}

// The name is checked and written before the comment, so a refused name leaves the stored comment
// untouched. A read-only name is neither checked nor written. An empty name is refused, but an
// empty comment is accepted and stored.
unsigned int View_KeyboardUserNameComment::onDone()
{
    if (!m_userName->isReadOnly()) {
        if (m_userName->text().isEmpty()) {
            return refuse("WMID_INVALID_NAME");
        }
        if (modelData(0) != nullptr && UIWidgets::isError(setModelValue(entry::textValue(m_userName->text()), 0))) {
            return refuse("WMID_OPERATION_FAILED");
        }
    }
    if (!m_comment->isReadOnly() && modelData(1) != nullptr &&
        UIWidgets::isError(setModelValue(entry::textValue(m_comment->text()), 1))) {
        return refuse("WMID_OPERATION_FAILED");
    }
    return View_AbstractIncoming::onDone();
}

void View_KeyboardUserNameComment::softKeyEnter()
{
    // With both entries editable Enter only moves between them.
    if (eitherReadOnly()) {
        View_AbstractIncoming::softKeyEnter();
    }
}

// Enter confirms when just one entry can be edited, and otherwise swaps focus between name and
// comment. Keys other than Return are ignored here.
void View_KeyboardUserNameComment::keyPressLineEdit(Widget_LineEdit* pLineEdit, QKeyEvent* pKeyEvent)
{
    if (pLineEdit == nullptr || !entry::isReturnKey(pKeyEvent)) {
        return;
    }
    if (eitherReadOnly()) {
        // The soft keyboard's Enter has already confirmed through enter().
        if (entry::isTypedReturn(pKeyEvent)) {
            View_AbstractIncoming::softKeyEnter();
        }
        return;
    }
    if (pLineEdit == m_userName && !m_comment->isReadOnly()) {
        m_comment->setFocus();
    } else if (pLineEdit == m_comment && !m_userName->isReadOnly()) {
        m_userName->setFocus();
    }
}

// With two entries, forward and backward lead to the same place, so the direction is ignored. A
// read-only name is skipped by keeping focus on the comment.
bool View_KeyboardUserNameComment::focusNextPrevChild(bool)
{
    if (m_userName->hasFocusChildren()) {
        m_comment->setFocus();
        return true;
    }
    if (m_comment->hasFocusChildren()) {
        (m_userName->isReadOnly() ? m_comment : m_userName)->setFocus();
        return true;
    }
    return false;
}

unsigned int View_KeyboardUserNameComment::setDefaultFocus()
{
    if (!isCurrentFocusedView()) {
        return kFail;
    }
    (m_editMode == 1 || m_userName->isReadOnly() ? m_comment : m_userName)->setFocus();
    return 0;
}

unsigned int View_KeyboardUserNameComment::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

// An editable name is left to the normal painting by reporting the event as not consumed. A
// read-only one is consumed here, with the static plate drawn for accounts from 2 up and no
// background for accounts 0 and 1.
void View_KeyboardUserNameComment::paintUserName(UIWidgets::PAWidget& widget, QPaintEvent&, bool& returnConsumed)
{
    if (!m_userName->isReadOnly()) {
        returnConsumed = false;
        return;
    }
    if (m_userAccountIndex >= 2) {
        QPainter painter(&widget);
        (void)UIWidgets::DrawHelper::drawBackground(painter, widget.rect(), UIWidgets::PaintStateInfo::Image9Parts,
                                                    ":/Setting/UserAccount/textbox_static");
    }
    returnConsumed = true;
}

}  // namespace TAVRIN

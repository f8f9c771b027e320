/*
 * Shows the list of user accounts beside the name, password, comment and permission of the
 * selected one, and opens the editing pages for them. m_selected drives it all: eventOpen() picks
 * its first value, and a pressed row or a moved list selection changes it through selectAccount(),
 * which refreshes the page. Model addresses carry a placeholder that evaluateParameterAddress()
 * fills with the selected account. What may be edited depends on the signed-in and the selected
 * account together, and updateEditAuthority() applies it after each refresh event. List rows are
 * numbered one above accounts, because row 0 is blank.
 */
#include "TavrinGUI/Setting/View_SettingUserAccount.h"

#include <new>

#include "MMSFunc/config/mmsf_AccountAuthorityForZQ.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setting/SettingAccounts.h"
#include "TavrinGUI/Setting/Widget_StaticableLabel.h"
#include "TavrinGUI/Setting/Widget_UserAccountListCell.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "dbgc/dbgc_stdapi.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
typedef View_SettingUserAccount V;
// These two number the page's own model slots. The constructor binds an address to each, and
// getCurUserIndex() reads the second.
const unsigned int kAccountSlotPassword = 0;
const unsigned int kAccountSlotUser = 1;
const unsigned int A = accounts::kAccountCount;

const UIWidgets::PAImageStateData kNone = looks::base(0, nullptr);
UIWidgets::PALabelData caption(const char* text, unsigned int alignment, const char* colour)
{
    return looks::label(false, 11, colour, alignment, text, 0, nullptr);
}
const unsigned int kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
const UIWidgets::PALabelData kCaptionName = caption("User Name", kLeftMiddle, "#BEBEBE");
const UIWidgets::PALabelData kCaptionPassword = caption("Password", kLeftMiddle, "#BEBEBE");
const UIWidgets::PALabelData kCaptionComment = caption("Comment", kLeftMiddle, "#BEBEBE");
const UIWidgets::PALabelData kCaptionLevel = caption("Access\nPermission", kLeftMiddle | Qt::TextWordWrap, "#BEBEBE");
const UIWidgets::PALabelData kGuestNotice = caption("Guest has no password.", kLeftMiddle, "white");
const UIWidgets::PAImageStateData kIconName = looks::base(2, ":/Setting/UserAccount/icon_username");
const UIWidgets::PAImageStateData kIconPassword = looks::base(2, ":/Setting/UserAccount/icon_password");
const UIWidgets::PAImageStateData kIconComment = looks::base(2, ":/Setting/UserAccount/icon_comment01");
const UIWidgets::PAImageStateData kIconLevel = looks::base(2, ":/Setting/UserAccount/icon_manageaccounts");
const UIWidgets::PAImageStateData kListTop = looks::base(2, ":/Setting/UserAccount/list_bg_top");
const UIWidgets::PAImageStateData kListBottom = looks::base(2, ":/Setting/UserAccount/list_bg_btm");
const UIWidgets::PAButtonData kEdit =
    looks::button(UIWidgets::PAButton::Push, false, "Edit",
                  looks::state(0, 12, "#dadada", 3, ":/Common/Button/bt_off_pop", ":/Common/Button/bt_on_handled"),
                  looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
// The constructor finds these widgets by the names given here, so a renamed row must be renamed
// there too. The label "Password" is the guest notice, not a caption, and its rectangle overlaps
// "ButtonEditPassword" (x from 532 and from 520, y from 170 and from 174), so only one of the two
// may be visible at a time. No row count is passed to the factory, so endRow() has to stay last.
const F::WidgetData kAccountRows[] = {
    F::baseRow("BaseUserList", 0, {50, 80, 320, 322}, C, &kNone),
    F::labelRow("LabelUserName", 0, {424, 115, 90, 28}, nullptr, 0, &kCaptionName),
    F::labelRow("LabelPassword", 0, {424, 180, 86, 28}, nullptr, 0, &kCaptionPassword),
    F::labelRow("LabelComment", 0, {424, 247, 86, 28}, nullptr, 0, &kCaptionComment),
    F::labelRow("LabelUserLevel", 0, {424, 336, 90, 42}, nullptr, 0, &kCaptionLevel),
    F::baseRow("IconUserName", 0, {392, 114, 26, 28}, 0, &kIconName),
    F::baseRow("IconPassword", 0, {391, 180, 26, 28}, 0, &kIconPassword),
    F::baseRow("IconComment", 0, {391, 247, 26, 28}, 0, &kIconComment),
    F::baseRow("IconUserLevel", 0, {391, 343, 26, 28}, 0, &kIconLevel),
    F::buttonRow("ButtonEditPassword", 0, {520, 174, 120, 42}, nullptr, nullptr, C, &kEdit),
    F::buttonRow("ButtonEditUserLevel", 0, {520, 336, 120, 42}, nullptr, nullptr, C, &kEdit),
    F::baseRow("BaseUserListTop", 0, {50, 80, 320, 46}, 0, &kListTop),
    F::baseRow("BaseUserListBottom", 0, {50, 356, 320, 46}, 0, &kListBottom),
    F::labelRow("Password", 0, {532, 170, 230, 48}, nullptr, 0, &kGuestNotice),
    F::endRow()};

// FIXED and NOT_EDITABLE are tested by name and everything else gets the editable frame, so a new
// Authority value needs its own branch here.
Widget_StaticableLabel::FRAME_STATE frameOf(V::Authority a)
{
    return a == V::FIXED ? Widget_StaticableLabel::FRAME_PLAIN
                         : (a == V::NOT_EDITABLE ? Widget_StaticableLabel::FRAME_STATIC : Widget_StaticableLabel::FRAME_EDITABLE);
}

}  // namespace

// The casts carry plain numbers across, so Item has to number its entries as MMSFUNC::AccountItem
// does, and Authority has to match the values accountAuthority() returns. Reordering either enum
// compiles and quietly changes the permissions.
V::Authority View_SettingUserAccount::authority(Item item, unsigned int signedIn, unsigned int selected)
{
    return static_cast<Authority>(
        MMSFUNC::accountAuthority(static_cast<MMSFUNC::AccountItem>(item), signedIn, selected));
}

// The widget pointers start as null because the body can return early or fail to allocate; the
// other methods test them before use.
View_SettingUserAccount::View_SettingUserAccount(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent),
      m_selected(kNoSelection),
      m_list(nullptr),
      m_password(nullptr),
      m_guestNotice(nullptr),
      m_userLevel(nullptr),
      m_userName(nullptr),
      m_comment(nullptr)
{
    m_serviceTab = 7;
    setObjectName(QStringLiteral("View_SettingUserAccount"));
    TavrinWidgetFactory factory;
    (void)factory.create(this, kAccountRows);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_useraccount"));
    // This lookup works only after the factory has created the rows. Without the list base the
    // constructor stops here, leaving the list, the text fields and the button pointers null.
    auto* listBase = findChild<UIWidgets::PAWidget*>(QStringLiteral("BaseUserList"));
    if (listBase == nullptr) {
        dbgPrintf("[E] View_SettingUserAccount - no account list\n");
        return;
    }
    // The page passes itself as the table's callback, which is how createCell() comes to be asked
    // for rows.
    m_list = new (std::nothrow) UIWidgets::PATable(listBase, Qt::Vertical, kListCells, *this);
    if (m_list != nullptr) {
        m_list->setGeometry(listBase->rect());
        // The list base is 322 high, which is exactly seven rows of 46, and the top and bottom
        // covers are one row high each. Change the three sizes together.
        m_list->setGridSize(46);
        m_list->show();
        connect(m_list, &UIWidgets::PATable::changeSelected, this, &View_SettingUserAccount::changeSelected);
    }
    // The covers lie over the first and last visible row. Raising them keeps them above the list,
    // and making them transparent to the mouse lets a press reach the row underneath.
    for (const char* end : {"BaseUserListTop", "BaseUserListBottom"}) {
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(end))) {
            w->raise();
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    m_userName = new (std::nothrow) Widget_StaticableLabel(this);
    if (m_userName != nullptr) {
        m_userName->setGeometry(512, 105, 254, 48);
        m_userName->setTitleFontId(13);
        m_userName->setTitleAlign(Qt::AlignLeft | Qt::AlignVCenter);
        // #SEL_ACCOUNT is a placeholder, not a model name. It stays in the stored address, so the
        // same field can follow the selection without being given a new address.
        m_userName->setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#SEL_ACCOUNT/UserName:0"), 0, true);
        m_userName->show();
        connect(m_userName, &Widget_StaticableLabel::released, this, &View_SettingUserAccount::releasedUserName);
    }
    m_comment = new (std::nothrow) Widget_StaticableLabel(this);
    if (m_comment != nullptr) {
        m_comment->setGeometry(512, 240, 254, 70);
        m_comment->setTitleFontId(7);
        m_comment->setTitleAlign(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere);
        (void)m_comment->setFrameBgImage(
            Widget_StaticableLabel::FRAME_EDITABLE,
            {":/Setting/UserAccount/textbox_bg", ":/Setting/UserAccount/textbox_bg_handled",
             UIWidgets::PaintStateInfo::Image9Parts, ":/Setting/UserAccount/textbox_knob_focus_frame",
             ":/Setting/UserAccount/textbox_knob_focus_frame_handled", UIWidgets::PaintStateInfo::Image9Parts});
        (void)m_comment->setFrameBgImage(Widget_StaticableLabel::FRAME_STATIC,
                                         {":/Setting/UserAccount/textbox_static", nullptr,
                                          UIWidgets::PaintStateInfo::Image9Parts, nullptr, nullptr,
                                          UIWidgets::PaintStateInfo::None});
        m_comment->setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#SEL_ACCOUNT/Comment:0"), 0, true);
        m_comment->show();
        connect(m_comment, &Widget_StaticableLabel::released, this, &View_SettingUserAccount::releasedComment);
    }
    m_password = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonEditPassword"));
    m_guestNotice = findChild<UIWidgets::PALabel*>(QStringLiteral("Password"));
    m_userLevel = findChild<UIWidgets::PAButton*>(QStringLiteral("ButtonEditUserLevel"));
    // The page needs all three widgets. If one is missing, neither button is connected and neither
    // model slot gets its address.
    if (m_password == nullptr || m_guestNotice == nullptr || m_userLevel == nullptr) {
        return;
    }
    connect(m_password, &UIWidgets::PAButton::released, this, &View_SettingUserAccount::releasedPassword);
    connect(m_userLevel, &UIWidgets::PAButton::released, this, &View_SettingUserAccount::releasedUserLevel);
    setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#SEL_ACCOUNT/Password:0"), kAccountSlotPassword, true);
    setParameterName(QString::fromLatin1(accounts::kCurrentUser), kAccountSlotUser, true);
}

// Nothing is deleted here: the table and the text fields were created with a parent widget, and Qt
// deletes children together with their parent.
View_SettingUserAccount::~View_SettingUserAccount() {}

unsigned int View_SettingUserAccount::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("USERACCOUNT");
    return 0;
}

// Account 0 is a real account, so missing model data needs a value of its own. kNoSelection has to
// be at least A for the range checks in eventOpen() and updateEditAuthority() to catch it.
unsigned int View_SettingUserAccount::getCurUserIndex() const
{
    return modelData(kAccountSlotUser) != nullptr ? modelValueUInt(kAccountSlotUser) : kNoSelection;
}

// The base class supplies the address first and the placeholder is then replaced in it. With
// m_selected at 2, the user name address becomes
// "/Security/UserAccount:0/ZQ:0/Account:2/UserName:0". While nothing is selected the placeholder
// stays, so no account is addressed by accident.
bool View_SettingUserAccount::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool handled = View_AbstractSetting::evaluateParameterAddress(widget, address);
    if (m_selected != kNoSelection && address.contains(QStringLiteral("#SEL_ACCOUNT"))) {
        address.replace(QStringLiteral("#SEL_ACCOUNT"), QStringLiteral("Account:%1").arg(m_selected));
    }
    return handled;
}

unsigned View_SettingUserAccount::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    return View_AbstractSetting::modelValueChanged(index, data);
}

jerr_t View_SettingUserAccount::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    // The options are const, so the default left button goes into a copy, and only when the caller
    // has not chosen one.
    QMap<QString, QVariant> copy = options;
    if (!copy.contains(QStringLiteral("_LeftButton"))) {
        copy.insert(QStringLiteral("_LeftButton"), QStringLiteral("View_SettingLogin"));
    }
    const jerr_t result = View_AbstractSetting::eventOpen(rect, copy);
    setGeometry(rect);
    // The selection is settled in steps: an index in the options wins, then the one kept from an
    // earlier opening, then the signed-in account, and account 0 if the result is out of range.
    // toUInt() yields 0 for a value it cannot convert, which also ends at account 0.
    if (copy.contains(QStringLiteral("_UserAccountIndex"))) {
        m_selected = copy.value(QStringLiteral("_UserAccountIndex")).toUInt();
    }
    if (m_selected == kNoSelection) {
        m_selected = getCurUserIndex();
    }
    if (m_selected >= A) {
        m_selected = 0;
    }
    if (m_list != nullptr) {
        // The old selection is cleared before the new row is set. Account 0 sits in row 1, hence
        // the added one.
        m_list->clearSelected();
        (void)m_list->setSelected(m_selected + 1, false);
    }
    return result;
}

jerr_t View_SettingUserAccount::eventRefresh()
{
    // The base refresh comes first, and the edit states are then worked out from the signed-in
    // user in the model slot and laid over its result. The base's result is what is returned, even
    // when updateEditAuthority() fails.
    const jerr_t result = View_AbstractSetting::eventRefresh();
    (void)updateEditAuthority();
    return result;
}

jerr_t View_SettingUserAccount::eventClose()
{
    return View_AbstractSetting::eventClose();
}

unsigned int View_SettingUserAccount::setDefaultFocus()
{
    if (m_list == nullptr || !isActiveWindow()) {
        return kFail;
    }
    m_list->setFocus();
    return 0;
}

UIWidgets::PATableCell* View_SettingUserAccount::createCell(UIWidgets::PATable*, unsigned index, UIWidgets::PAWidget* parent)
{
    // Rows 1 to A hold accounts 0 to A - 1, and other rows become blank cells. The lower bound is
    // tested before the subtraction because index is unsigned and 0 - 1 would wrap to a huge
    // number.
    const unsigned int account = index >= 1 && index <= A ? index - 1 : Widget_UserAccountListCell::kNoAccount;
    auto* cell = new (std::nothrow) Widget_UserAccountListCell(parent, index, account);
    if (cell != nullptr) {
        connect(cell, &Widget_UserAccountListCell::pressed, this, &View_SettingUserAccount::selectedCell);
    }
    return cell;
}

unsigned int View_SettingUserAccount::updateEditAuthority()
{
    const unsigned int signedIn = getCurUserIndex();
    // Without a known signed-in user or a valid selection no permission can be worked out, so the
    // widgets keep the state they had.
    if (signedIn >= A || m_selected >= A) {
        return kFail;
    }
    if (m_userName != nullptr) {
        (void)m_userName->changeFrameState(frameOf(authority(ITEM_USER_NAME, signedIn, m_selected)));
    }
    // FIXED swaps the edit button for the guest notice. With NOT_EDITABLE the button stays visible
    // but disabled, so the password row is never empty.
    const Authority password = authority(ITEM_PASSWORD, signedIn, m_selected);
    if (m_guestNotice != nullptr) {
        m_guestNotice->setVisible(password == FIXED);
    }
    if (m_password != nullptr) {
        m_password->setVisible(password != FIXED);
        m_password->setEnabled(password == EDITABLE);
    }
    if (m_comment != nullptr) {
        // Account 0 shows a fixed sentence instead of a stored comment. The field is taken off the
        // model before the title is set, so that a model value does not replace the sentence, and
        // its frame is plain whoever is signed in.
        if (m_selected == 0) {
            m_comment->setUseModel(false);
            m_comment->setTitle(QStringLiteral("All operations are permitted."));
            (void)m_comment->changeFrameState(Widget_StaticableLabel::FRAME_PLAIN);
        } else {
            // This undoes the switch made for account 0; without it the fixed sentence would
            // remain when another account is selected.
            m_comment->setUseModel(true);
            (void)m_comment->changeFrameState(frameOf(authority(ITEM_COMMENT, signedIn, m_selected)));
        }
    }
    if (m_userLevel != nullptr) {
        m_userLevel->setEnabled(authority(ITEM_USER_LEVEL, signedIn, m_selected) == EDITABLE);
    }
    return 0;
}

void View_SettingUserAccount::selectAccount(unsigned int account)
{
    // Both list handlers end here, and one user action may reach both, so an unchanged account
    // returns without a second refresh.
    if (account == m_selected) {
        return;
    }
    // The selection has to change before the refresh, because the addresses and permissions are
    // worked out from m_selected.
    m_selected = account;
    (void)refreshView();
}

void View_SettingUserAccount::selectedCell(UIWidgets::PAWidget* cell, uint32_t row)
{
    auto* c = dynamic_cast<Widget_UserAccountListCell*>(cell);
    // A press on a blank row or on a cell of another type changes nothing, unlike a selection
    // moved onto a blank row, which changeSelected() redirects.
    if (c == nullptr || c->userIndex() >= A || m_list == nullptr) {
        return;
    }
    // selected() is signed and negative when no row is selected, so the row is cast to int rather
    // than the selection to unsigned.
    if (m_list->selected() == static_cast<int>(row)) {
        return;
    }
    m_list->clearSelected();
    (void)m_list->setSelected(row, false);
    selectAccount(c->userIndex());
}

void View_SettingUserAccount::changeSelected()
{
    if (m_list == nullptr) {
        return;
    }
    // The row is kept signed until it is known not to be negative; as unsigned, "no selection"
    // would become a huge row number.
    int row = m_list->selected();
    auto* c = row >= 0 ? dynamic_cast<Widget_UserAccountListCell*>(m_list->tableCell(unsigned(row))) : nullptr;
    if (c == nullptr) {
        return;
    }
    unsigned int account = c->userIndex();
    // A selection that lands on a blank row is pushed to the nearest account. Row 0 becomes row 1,
    // which is account 0, and a row past the end becomes row A, which is account A - 1.
    if (account >= A) {
        row = row == 0 ? 1 : int(A);
        (void)m_list->setSelected(unsigned(row), false);
        account = unsigned(row) - 1;
    }
    selectAccount(account);
}

// The map is taken by value, so adding the index does not touch the caller's options. The key is
// the one eventOpen() reads, so a page that hands it back returns the user to the same account.
unsigned int View_SettingUserAccount::openWithAccount(const char* view, QMap<QString, QVariant> options)
{
    options.insert(QStringLiteral("_UserAccountIndex"), m_selected);
    return getGUISystem().sendOpenViewEvent(QString::fromLatin1(view), options, true);
}

// The user name and the comment share one keyboard page, and _EditMode tells it which of them to
// edit.
void View_SettingUserAccount::releasedUserName(Widget_StaticableLabel*)
{
    (void)openWithAccount("View_KeyboardUserNameComment", {{QStringLiteral("_EditMode"), QStringLiteral("UserName")}});
}

void View_SettingUserAccount::releasedComment(Widget_StaticableLabel*)
{
    (void)openWithAccount("View_KeyboardUserNameComment", {{QStringLiteral("_EditMode"), QStringLiteral("Comment")}});
}

void View_SettingUserAccount::releasedPassword(UIWidgets::PAButton*)
{
    (void)openWithAccount("View_KeyboardUserPassword", {});
}

// The left button is named explicitly so that the permission page leads back here. This page uses
// the same key in eventOpen(), where View_SettingLogin is the default.
void View_SettingUserAccount::releasedUserLevel(UIWidgets::PAButton*)
{
    (void)openWithAccount("View_SettingUserLevel", {{QStringLiteral("_LeftButton"), QStringLiteral("View_SettingUserAccount")}});
}

}  // namespace TAVRIN

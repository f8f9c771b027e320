/*
 * Shows one button per user account and logs in as the account that is pressed, with two more
 * buttons for locking the console and for the user account page. The constructor builds the
 * widgets and registers two model slots, the current user and that user's password; the second
 * address depends on the first value, so a change of user registers it again. A released account
 * button leads to closing the service layer, to the password pop-up or to a direct login.
 * m_startUpLogin, set anew in eventOpen, disables the two extra buttons and changes how a press on
 * an account is handled.
 */
#include "TavrinGUI/Setting/View_SettingLogin.h"

#include <QPainter>

#include <new>

#include "ModelFramework/IModelData.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "TavrinGUI/Setting/SettingAccounts.h"
#include "TavrinGUI/Setting/Widget_UserAccountButton.h"
#include "TavrinGUI/TavrinGUIPrivate.h"
#include "TavrinGUI/TavrinGUISystem.h"
#include "TavrinGUI/TavrinWidgetFactory.h"
#include "UI/GUISystem/IGUISystem.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;
const unsigned int kLoginSlotUser = 0;
const unsigned int kLoginSlotPassword = 1;

const UIWidgets::PAImageStateData kBorderLine = looks::base(1, "#808080");
UIWidgets::PAButtonData smallButton(const char* title)
{
    return looks::button(UIWidgets::PAButton::Push, false, title, looks::state(0, 0, "white", 1, "lightgray", "cyan"));
}
const UIWidgets::PAButtonData kLockButton = smallButton("Console Lock");
const UIWidgets::PAButtonData kAccountsButton = smallButton("User Account");
const F::WidgetData kLoginRows[] = {
    F::baseRow("BorderLine", 0, {40, 351, 720, 1}, 0, &kBorderLine),
    F::buttonRow("ConsloeLock", View_SettingLogin::TAG_CONSOLE_LOCK, {277, 363, 100, 60}, nullptr, nullptr, C,
                 &kLockButton),
    F::buttonRow("UserAccount", View_SettingLogin::TAG_USER_ACCOUNT, {423, 363, 100, 60}, nullptr, nullptr, C,
                 &kAccountsButton),
    F::endRow()};

// Indexed by account number, which also gives the button's user type and its tag: accounts 0 and 1
// stand in the upper row, 2 to 4 in the lower.
const QPoint kAccountCorners[accounts::kAccountCount] = {{172, 55}, {406, 55}, {62, 200}, {289, 200}, {516, 200}};

}  // namespace

View_SettingLogin::View_SettingLogin(UIWidgets::ViewInfo& info, QWidget* parent)
    : View_AbstractSetting(info, parent), m_startUpLogin(false)
{
    setObjectName(QStringLiteral("View_SettingLogin"));
    m_serviceTab = kLoginTab;
    TavrinWidgetFactory factory;
    (void)factory.create(this, kLoginRows);
    (void)setTitle(QStringLiteral(":/Setting/Background/stt_ttl_login"));
    for (unsigned int tag : {TAG_CONSOLE_LOCK, TAG_USER_ACCOUNT}) {
        if (UIWidgets::PAButton* b = button(tag)) {
            connect(b, &UIWidgets::PAButton::released, this, &View_SettingLogin::pressButton);
            connect(b, &UIWidgets::PAWidget::delegatePaintEvent, this, &View_SettingLogin::paintButton);
        }
    }
    for (unsigned int account = 0; account < accounts::kAccountCount; ++account) {
        auto* b = new (std::nothrow)
            Widget_UserAccountButton(this, static_cast<Widget_UserAccountButton::USER_TYPE>(account));
        if (b == nullptr) {
            continue;
        }
        // accountButton finds the button again by this tag: account 2 gets tag 4 + 2 = 6.
        b->setTag(TAG_FIRST_ACCOUNT + account);
        b->move(kAccountCorners[account]);
        b->show();
        connect(b, &UIWidgets::PAButton::released, this, &View_SettingLogin::onReleasedUserButton);
    }
    // The user slot goes first, because evaluateParameterAddress reads its value to complete the
    // password address registered next.
    setParameterName(QString::fromLatin1(accounts::kCurrentUser), kLoginSlotUser, true);
    setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#ACCOUNT/Password:0"), kLoginSlotPassword, true);
}

View_SettingLogin::~View_SettingLogin() {}

UIWidgets::PAButton* View_SettingLogin::button(unsigned int tag) const
{
    return qobject_cast<UIWidgets::PAButton*>(findChildByTag(tag, 0xFFFFFFFFu));
}

Widget_UserAccountButton* View_SettingLogin::accountButton(unsigned int account) const
{
    return qobject_cast<Widget_UserAccountButton*>(findChildByTag(TAG_FIRST_ACCOUNT + account, 0xFFFFFFFFu));
}

unsigned int View_SettingLogin::getBookmarkTitle(QString& title) const
{
    title = QStringLiteral("LOGIN");
    return 0;
}

// Gives kFail, not 0, while the user slot has no model data, since 0 is a real account number.
unsigned int View_SettingLogin::getCurUserIndex() const
{
    return modelData(kLoginSlotUser) != nullptr ? modelValueUInt(kLoginSlotUser) : kFail;
}

bool View_SettingLogin::hasCurUserPassword() const
{
    return accounts::hasText(modelData(kLoginSlotPassword));
}

bool View_SettingLogin::evaluateParameterAddress(const UIWidgets::PAWidget& widget, QString& address) const
{
    const bool handled = View_AbstractSetting::evaluateParameterAddress(widget, address);
    // The account buttons name their own account; this page names the one
    // logged in.
    if (&widget == this) {
        accounts::replaceAccount(address,
                                 modelData(kLoginSlotUser) != nullptr ? modelValueUInt(kLoginSlotUser) : 0u);
    }
    return handled;
}

// The mere presence of the _StartUpLogin option counts; its value is not read. The flag is set on
// each open, so a later normal open enables the buttons again.
jerr_t View_SettingLogin::eventOpen(const QRect& rect, const QMap<QString, QVariant>& options)
{
    const jerr_t result = View_AbstractSetting::eventOpen(rect, options);
    setGeometry(rect);
    m_startUpLogin = options.contains(QStringLiteral("_StartUpLogin"));
    for (unsigned int tag : {TAG_CONSOLE_LOCK, TAG_USER_ACCOUNT}) {
        if (UIWidgets::PAButton* b = button(tag)) {
            b->setEnabled(!m_startUpLogin);
        }
    }
    (void)setEnableRightButton(!m_startUpLogin);
    return result;
}

jerr_t View_SettingLogin::eventRefresh()
{
    (void)setDefaultFocus();
    return View_AbstractSetting::eventRefresh();
}

unsigned int View_SettingLogin::updateFocus(QWidget&)
{
    return setDefaultFocus();
}

// Puts the focus on the button of the current user. Fails without moving it while the window is
// inactive or when no button is found for that user. eventRefresh, updateFocus and a change of the
// user come through here.
unsigned int View_SettingLogin::setDefaultFocus()
{
    if (!isActiveWindow()) {
        return kFail;
    }
    Widget_UserAccountButton* b = accountButton(getCurUserIndex());
    if (b == nullptr) {
        return kFail;
    }
    b->setFocus();
    return 0;
}

unsigned View_SettingLogin::modelValueChanged(unsigned index, const ModelFramework::IModelData& data)
{
    const unsigned result = View_AbstractSetting::modelValueChanged(index, data);
    if (index == kLoginSlotUser) {
        // The text is the same as in the constructor, but the account it stands for has changed:
        // registering it again has the address evaluated for the new user. Otherwise
        // hasCurUserPassword would go on testing the former user's password.
        setParameterName(QStringLiteral("/Security/UserAccount:0/ZQ:0/#ACCOUNT/Password:0"), kLoginSlotPassword, true);
        (void)setDefaultFocus();
    }
    return result;
}

// Opens the password pop-up. The modes used here are 0 for a start-up login, 1 for a login from
// the normally opened page and 2 for the console lock.
unsigned int View_SettingLogin::openAuthorization(unsigned int account, unsigned int mode)
{
    QMap<QString, QVariant> options;
    options.insert(QStringLiteral("_UserAccountIndex"), account);
    options.insert(QStringLiteral("_Mode"), mode);
    return getGUISystem().sendOpenViewEvent(QStringLiteral("View_KeyboardAuthorization"), options, true);
}

void View_SettingLogin::onReleasedUserButton(UIWidgets::PAButton* pressed)
{
    auto* b = qobject_cast<Widget_UserAccountButton*>(pressed);
    if (b == nullptr) {
        return;
    }
    const unsigned int target = b->account();
    UIWidgets::IGUISystem& gui = getGUISystem();
    // Outside a start-up login, a press on the current user's own button needs no login and just
    // closes the service layer. During start-up the same press goes on to the login below.
    if (target == getCurUserIndex() && !m_startUpLogin) {
        (void)gui.sendCloseViewEvent(QStringLiteral("LayerService"), QString(), true);
        return;
    }
    // The pop-up takes over from here: for an account with a password this page neither logs in
    // nor closes itself.
    if (b->hasUserPassword()) {
        (void)openAuthorization(target, m_startUpLogin ? 0u : 1u);
        return;
    }
    // An account without a password is logged in at once. On a failed login, or without model data
    // for the current user, the page stays open; executeStartupLogin runs after the login has
    // succeeded and before the layer is closed.
    ModelFramework::IModelData* current = modelData(kLoginSlotUser);
    if (current == nullptr || (logInAccount(gui, target) & kFail) != 0) {
        return;
    }
    (void)executeStartupLogin();
    (void)gui.sendCloseViewEvent(QStringLiteral("LayerService"), QString(), true);
}

void View_SettingLogin::pressButton(UIWidgets::PAButton* pressed)
{
    if (pressed == nullptr || m_startUpLogin) {
        return;
    }
    if (pressed->tag() == TAG_CONSOLE_LOCK) {
        if (hasCurUserPassword()) {
            (void)openAuthorization(getCurUserIndex(), 2u);
        } else {
            (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_Lock"), QMap<QString, QVariant>(), true);
        }
    } else if (pressed->tag() == TAG_USER_ACCOUNT) {
        QMap<QString, QVariant> options;
        options.insert(QStringLiteral("_UserAccountIndex"), getCurUserIndex());
        (void)getGUISystem().sendOpenViewEvent(QStringLiteral("View_SettingUserAccount"), options, true);
    }
}

void View_SettingLogin::paintButton(UIWidgets::PAWidget& widget, QPaintEvent&, bool&)
{
    auto* b = qobject_cast<UIWidgets::PAButton*>(&widget);
    if (b == nullptr || (b->tag() != TAG_CONSOLE_LOCK && b->tag() != TAG_USER_ACCOUNT)) {
        return;
    }
    QString icon = b->tag() == TAG_CONSOLE_LOCK ? QStringLiteral(":/Setting/Login/icon_consolelock")
                                               : QStringLiteral(":/Setting/Login/icon_useraccount");
    if (b->isHandled()) {
        icon += QStringLiteral("_handled");
    }
    QPainter painter(b);
    if (!b->isEnabled()) {
        painter.setOpacity(0.2);
    }
    // The icon is centred at the top and the title gets the rest: an icon 40 pixels high in a 100
    // by 60 button leaves the text 100 by 19 from y 41.
    const QSize size = UIWidgets::DrawHelper::imageSize(icon);
    (void)UIWidgets::DrawHelper::drawImage(painter, QPoint((b->width() - size.width()) / 2, 0), icon);
    (void)UIWidgets::DrawHelper::drawText(painter, QRect(0, size.height() + 1, b->width(), b->height() - size.height() - 1),
                                          b->title(), 8, QColor("#b4b4b4"), Qt::AlignHCenter | Qt::AlignTop, -1, nullptr);
}

}  // namespace TAVRIN

// The console lock and the login page on a running console core, with the
// real password pop-up and the stored digests of the accounts.
#include "SettingPagesSupport.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/View_KeyboardAuthorization.h"
#include "TavrinGUI/Entry/Widget_LineEdit.h"
#include "TavrinGUI/Setting/View_Lock.h"
#include "TavrinGUI/Setting/View_SettingLogin.h"
#include "TavrinGUI/Setting/Widget_UserAccountButton.h"

using namespace settingtest;
using TAVRIN::View_KeyboardAuthorization;
using TAVRIN::View_Lock;
using TAVRIN::View_SettingLogin;
using TAVRIN::Widget_UserAccountButton;

namespace {

// Sends a press and a release for each character straight to the inner line edit. sendEvent()
// returns after delivery, so the text is complete when this returns and confirm() may follow at
// once.
void typeText(TAVRIN::Widget_LineEdit& entry, const QString& text)
{
    entry.setFocus();
    QLineEdit& edit = entry.lineEdit()->innerEdit();
    for (const QChar ch : text) {
        // Qt's key codes for letters are those of the capitals: 'b' is sent as key 'B', while the
        // event's text keeps the small letter that gets typed. Characters outside ASCII have no
        // such code and are sent with key 0.
        const int key = ch.unicode() < 0x80 ? QChar(ch).toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        (void)QCoreApplication::sendEvent(&edit, &press);
        (void)QCoreApplication::sendEvent(&edit, &release);
    }
}

// Delivers a left-button event at a fixed point directly to the widget. On release the set of
// buttons still held is empty, as Qt reports it for a real mouse.
void touch(QWidget& w, QEvent::Type type)
{
    QMouseEvent event(type, QPoint(400, 200), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

// Drives the lock and login pages by touches and taps, then checks the outcome in two places: the
// lock flag and current account stored in the console core, and the view shown on each layer. The
// lock page sits on LayerLogin, the login page on LayerService and the password pop-up on
// LayerIncoming. All tests share the one console.
class LockAndLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        dropPage("View_Lock");
        dropPage("View_SettingLogin");
    }
    void TearDown() override { c.reset(); }
    unsigned int lock() { return c.get(kLock).toUInt32(); }
    unsigned int current() { return c.get(kCurrentUser).toUInt32(); }
    // Stores the digest of the password, not its text. settle() then lets an open page learn of
    // the change before the test goes on.
    void setPassword(unsigned int account, const char* password)
    {
        ASSERT_EQ(0u, c.set(passwordOf(account), TAVRIN::entry::textValue(digest(password))));
        c.settle();
    }
    // Writes the current account directly, past the login page and its password check.
    void signIn(unsigned int account)
    {
        ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(account)));
        c.settle();
    }
    View_Lock* openLock()
    {
        EXPECT_TRUE(openPage("View_Lock"));
        c.settle();
        return pageOf<View_Lock>("View_Lock");
    }
    View_SettingLogin* openLogin(const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
    {
        EXPECT_TRUE(openPage("View_SettingLogin", options));
        c.settle();
        return pageOf<View_SettingLogin>("View_SettingLogin");
    }
    // Opening is posted, so pending events run first. Null means some other view, or none, is on
    // the layer; callers must check for it before use.
    View_KeyboardAuthorization* popup()
    {
        settlePosted();
        if (c.current("LayerIncoming") != "View_KeyboardAuthorization") {
            return nullptr;
        }
        return pageOf<View_KeyboardAuthorization>("View_KeyboardAuthorization");
    }
    Console& c = settingConsole();
    AccountsScope accounts;
};

}  // namespace

TEST_F(LockAndLogin, OpeningLocksAndATouchReleasedEarlyDoesNothing)
{
    View_Lock* v = openLock();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(1u, lock());
    EXPECT_FALSE(v->rightButtonEnabled());
    // A press starts the hold timer and a release before its end stops it and sets it back to 0.0,
    // so that short touches cannot add up to a full hold.
    touch(*v, QEvent::MouseButtonPress);
    EXPECT_EQ(QTimeLine::Running, v->timeLine().state());
    EXPECT_EQ(View_Lock::kHoldMs, v->timeLine().duration());
    touch(*v, QEvent::MouseButtonRelease);
    EXPECT_EQ(QTimeLine::NotRunning, v->timeLine().state());
    EXPECT_EQ(0.0, v->timeLine().currentValue());
    settlePosted();
    EXPECT_EQ(1u, lock());
    EXPECT_EQ(QString("View_Lock"), c.current("LayerLogin"));
    // Opened again while locked: still locked.
    EXPECT_TRUE(openPage("View_Lock"));
    EXPECT_EQ(1u, lock());
}

TEST_F(LockAndLogin, OnlyAnUnlockEndsTheLock)
{
    View_Lock* v = openLock();
    ASSERT_NE(nullptr, v);
    (void)c.hub.closeCurrentTopView();
    settlePosted();
    EXPECT_EQ(QString("View_Lock"), c.current("LayerLogin"));
    EXPECT_EQ(1u, lock());
    // A lock lifted by any other client closes the page.
    ASSERT_EQ(0u, c.set(kLock, JVariant(0u)));
    settlePosted();
    EXPECT_TRUE(c.current("LayerLogin").isEmpty());
}

TEST_F(LockAndLogin, WithoutAPasswordAHeldTouchUnlocks)
{
    View_Lock* v = openLock();
    ASSERT_NE(nullptr, v);
    touch(*v, QEvent::MouseButtonPress);
    // No release is sent: the unlock comes from the hold running its full time. The timer needs a
    // live event loop, so the test waits, settling the core at each try, until the page has gone.
    ASSERT_TRUE(waitFor([&] {
        c.settle();
        return c.current("LayerLogin").isEmpty();
    }));
    EXPECT_EQ(0u, lock());
    EXPECT_TRUE(c.current("LayerIncoming").isEmpty());
}

TEST_F(LockAndLogin, WithAPasswordTheHoldAsksForItAndACancelLocksAgain)
{
    setPassword(0, "boss");
    View_Lock* v = openLock();
    ASSERT_NE(nullptr, v);
    touch(*v, QEvent::MouseButtonPress);
    // The hold time depends on whether the current account has a password. It is chosen at each
    // press and not when the page opens: this same page uses kHoldWithPasswordMs here, then
    // kHoldMs once the password is cleared.
    EXPECT_EQ(View_Lock::kHoldWithPasswordMs, v->timeLine().duration());
    touch(*v, QEvent::MouseButtonRelease);
    // Another account without a password holds the full time again.
    ASSERT_EQ(0u, c.set(passwordOf(0), TAVRIN::entry::textValue(QString())));
    c.settle();
    touch(*v, QEvent::MouseButtonPress);
    EXPECT_EQ(View_Lock::kHoldMs, v->timeLine().duration());
    touch(*v, QEvent::MouseButtonRelease);
    setPassword(0, "boss");
    touch(*v, QEvent::MouseButtonPress);
    ASSERT_TRUE(waitFor([&] {
        settlePosted();
        return c.current("LayerIncoming") == "View_KeyboardAuthorization";
    }));
    // The lock page makes way for the pop-up, but the lock flag stays 1 throughout. The page being
    // gone therefore does not mean that the console is unlocked.
    EXPECT_TRUE(c.current("LayerLogin").isEmpty());
    EXPECT_EQ(1u, lock());
    View_KeyboardAuthorization* p = popup();
    ASSERT_NE(nullptr, p);
    // The mode tells the pop-up why it is asked: 3 to unlock, 2 to confirm before locking, 1 for
    // an ordinary login and 0 for a start-up login, as the tests below show.
    EXPECT_EQ(3u, p->mode());
    EXPECT_EQ(0u, p->userAccountIndex());
    // Cancel must bring the lock page back by itself; without that the console would stay locked
    // with nothing on screen to unlock it.
    tap(p->findChild<UIWidgets::PAButton*>("CancelButton"));
    ASSERT_TRUE(waitFor([&] {
        settlePosted();
        return c.current("LayerLogin") == "View_Lock";
    }));
    EXPECT_EQ(1u, lock());
}

TEST_F(LockAndLogin, AUsersLockOpensWithTheAdministratorsPasswordToo)
{
    // Each row gives the signed-in account, the password typed and whether it unlocks. Account 2
    // opens with its own password or the administrator's, while account 1 opens with its own only.
    struct Case {
        unsigned int account;
        const char* typed;
        bool unlocked;
    } cases[] = {{2, "boss", true}, {2, "user", true}, {2, "nope", false}, {1, "boss", false}, {1, "user", true}};
    for (const Case& k : cases) {
        // Every round starts as the administrator, sets both passwords, and only then signs in as
        // the account under test, so the lock belongs to that account.
        signIn(0);
        setPassword(0, "boss");
        setPassword(k.account, "user");
        signIn(k.account);
        View_Lock* v = openLock();
        ASSERT_NE(nullptr, v);
        touch(*v, QEvent::MouseButtonPress);
        ASSERT_TRUE(waitFor([&] {
            settlePosted();
            return c.current("LayerIncoming") == "View_KeyboardAuthorization";
        })) << k.account << " " << k.typed;
        View_KeyboardAuthorization* p = popup();
        ASSERT_NE(nullptr, p);
        typeText(*p->entry(), QString::fromLatin1(k.typed));
        (void)p->confirm();
        settlePosted();
        EXPECT_EQ(k.unlocked ? 0u : 1u, lock()) << k.account << " " << k.typed;
        // A refused password leaves the console locked, so both layers are closed and the flag is
        // cleared by hand. Otherwise the next row would start on a locked console.
        c.close("LayerIncoming");
        c.close("LayerLogin");
        settlePosted();
        ASSERT_EQ(0u, c.set(kLock, JVariant(0u)));
        c.settle();
    }
}

TEST_F(LockAndLogin, AnAccountButtonShowsItsAccount)
{
    View_SettingLogin* v = openLogin();
    ASSERT_NE(nullptr, v);
    for (unsigned int account = 0; account < 5; ++account) {
        Widget_UserAccountButton* b = v->accountButton(account);
        ASSERT_NE(nullptr, b) << account;
        EXPECT_EQ(QSize(224, 156), b->size());
        EXPECT_FALSE(b->hasUserPassword());
        (void)c.set(QStringLiteral("/Security/UserAccount:0/ZQ:0/Account:%1/Comment:0").arg(account),
                    TAVRIN::entry::textValue(QString()));
    }
    c.settle();
    // The comments were just emptied in the core, so the button falls back to "---".
    EXPECT_EQ(QString("---"), v->accountButton(3)->shownComment());
    // The icon depends on the account number and on the flag passed in. Number 5 is one past the
    // last account and yields an empty path.
    EXPECT_EQ(QString(":/Setting/Login/icon_user2_handled"), Widget_UserAccountButton::iconOf(3, true));
    EXPECT_EQ(QString(":/Setting/Login/icon_user"), Widget_UserAccountButton::iconOf(1, false));
    EXPECT_TRUE(Widget_UserAccountButton::iconOf(5, false).isEmpty());
    // The page is open already, so the button must pick up the new password from the core.
    setPassword(3, "x");
    EXPECT_TRUE(v->accountButton(3)->hasUserPassword());
    // The frame pulses on the focused button only.
    v->accountButton(2)->setFocus();
    QCoreApplication::processEvents();
    // Qt grants focus only in an active window, which some test platforms never provide; the pulse
    // is checked only where focus was really obtained.
    if (v->accountButton(2)->hasFocus()) {
        EXPECT_EQ(QTimeLine::Running, v->accountButton(2)->focusTimeLine().state());
        v->accountButton(4)->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(QTimeLine::NotRunning, v->accountButton(2)->focusTimeLine().state());
        EXPECT_EQ(QTimeLine::Running, v->accountButton(4)->focusTimeLine().state());
    }
}

TEST_F(LockAndLogin, LoggingInAsAnotherAccount)
{
    // Account 3 alone gets a password. The steps below build on each other: the current account
    // goes from 0 to 2 to 3.
    setPassword(3, "pass3");
    View_SettingLogin* v = openLogin();
    ASSERT_NE(nullptr, v);
    // The account logged in already: the page closes, nothing else.
    c.hub.requests.clear();
    tap(v->accountButton(0));
    settlePosted();
    EXPECT_TRUE(c.current("LayerService").isEmpty());
    EXPECT_EQ(nullptr, c.hub.lastRequest("View_KeyboardAuthorization"));
    EXPECT_EQ(0u, current());
    // Without a password: at once.
    v = openLogin();
    tap(v->accountButton(2));
    settlePosted();
    EXPECT_EQ(2u, current());
    EXPECT_TRUE(c.current("LayerService").isEmpty());
    // With one: through the pop-up, and only with the right password.
    v = openLogin();
    tap(v->accountButton(3));
    View_KeyboardAuthorization* p = popup();
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1u, p->mode());
    EXPECT_EQ(3u, p->userAccountIndex());
    typeText(*p->entry(), QStringLiteral("wrong"));
    (void)p->confirm();
    settlePosted();
    // Still 2 from the step before: a wrong password must not change the account.
    EXPECT_EQ(2u, current());
    c.close("LayerIncoming");
    settlePosted();
    // The login page has stayed open behind the pop-up, so the same page is tapped again without
    // reopening it.
    tap(v->accountButton(3));
    p = popup();
    ASSERT_NE(nullptr, p);
    typeText(*p->entry(), QStringLiteral("pass3"));
    (void)p->confirm();
    settlePosted();
    EXPECT_EQ(3u, current());
}

TEST_F(LockAndLogin, TheLockButtonLocksOrAsksForThePasswordFirst)
{
    View_SettingLogin* v = openLogin();
    ASSERT_NE(nullptr, v);
    tap(v->button(View_SettingLogin::TAG_CONSOLE_LOCK));
    settlePosted();
    EXPECT_EQ(QString("View_Lock"), c.current("LayerLogin"));
    EXPECT_EQ(1u, lock());
    // Clearing the flag also closes the lock page, which leaves the console ready for the second
    // half with a password.
    ASSERT_EQ(0u, c.set(kLock, JVariant(0u)));
    settlePosted();

    setPassword(0, "boss");
    v = openLogin();
    c.hub.requests.clear();
    tap(v->button(View_SettingLogin::TAG_CONSOLE_LOCK));
    // The hub records the request during the tap itself, so it can be read before the posted
    // events run. The index passed on is that of the current account, 0.
    const viewtest::Request* asked = c.hub.lastRequest("View_KeyboardAuthorization");
    ASSERT_NE(nullptr, asked);
    EXPECT_EQ(2u, asked->options.value("_Mode").toUInt());
    EXPECT_EQ(0u, asked->options.value("_UserAccountIndex").toUInt());
    settlePosted();
    c.close("LayerIncoming");
    settlePosted();

    v = openLogin();
    tap(v->button(View_SettingLogin::TAG_USER_ACCOUNT));
    asked = c.hub.lastRequest("View_SettingUserAccount");
    ASSERT_NE(nullptr, asked);
    EXPECT_EQ(0u, asked->options.value("_UserAccountIndex").toUInt());
}

TEST_F(LockAndLogin, AStartUpLoginEndsOnlyWithALogin)
{
    View_SettingLogin* v = openLogin(QMap<QString, QVariant>{{"_StartUpLogin", 1}});
    ASSERT_NE(nullptr, v);
    EXPECT_TRUE(v->startUpLogin());
    EXPECT_FALSE(v->rightButtonEnabled());
    EXPECT_FALSE(v->button(View_SettingLogin::TAG_CONSOLE_LOCK)->isEnabled());
    EXPECT_FALSE(v->button(View_SettingLogin::TAG_USER_ACCOUNT)->isEnabled());
    c.hub.requests.clear();
    // Calls the page's handler directly, past the disabled button: the page itself must refuse to
    // lock during a start-up login.
    v->pressButton(v->button(View_SettingLogin::TAG_CONSOLE_LOCK));
    EXPECT_EQ(nullptr, c.hub.lastRequest("View_Lock"));
    (void)c.hub.closeCurrentTopView();
    settlePosted();
    EXPECT_EQ(QString("View_SettingLogin"), c.current("LayerService"));
    // The account logged in logs in again; with a password in start-up mode.
    setPassword(0, "boss");
    tap(v->accountButton(0));
    View_KeyboardAuthorization* p = popup();
    ASSERT_NE(nullptr, p);
    // An ordinary login just closes the page for the current account. In start-up mode the same
    // tap counts as a real login and asks for the password, with mode 0.
    EXPECT_EQ(0u, p->mode());
    c.close("LayerIncoming");
    settlePosted();
    // With the password cleared, the tap logs in at once and the page that could not be closed
    // before now goes away.
    ASSERT_EQ(0u, c.set(passwordOf(0), TAVRIN::entry::textValue(QString())));
    c.settle();
    tap(v->accountButton(0));
    settlePosted();
    EXPECT_EQ(0u, current());
    EXPECT_TRUE(c.current("LayerService").isEmpty());
    // Opened the ordinary way it closes as any page does.
    v = openLogin();
    // The start-up state comes from the open options and must not stick to the page when it is
    // opened again without them.
    EXPECT_FALSE(v->startUpLogin());
    EXPECT_TRUE(v->button(View_SettingLogin::TAG_CONSOLE_LOCK)->isEnabled());
    EXPECT_TRUE(v->isClosable());
}

// The login and lock password entry and the unit name entry on a running
// console: modes, refusals, the stored password form and the Enter roads.
#include "EntryTestSupport.h"

#include <QCryptographicHash>
#include <QPropertyAnimation>

#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/View_KeyboardAuthorization.h"
#include "TavrinGUI/Entry/View_KeyboardUnitname.h"
#include "TavrinGUI/Entry/View_KeyboardUserNameComment.h"

using namespace entrytest;
using TAVRIN::View_KeyboardAuthorization;
using TAVRIN::View_KeyboardUnitname;

namespace {

const char* const kLock = "/Volatile/ConsoleLock:0/Lock:0";

// Each test starts with account 0, the administrator, signed in, the lock at 0 and five accounts
// without a password. A test that needs the password pop-up to stay open stores a digest first,
// because an account without one completes while opening.
class AccountEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        // The console outlives the test: the accounts, the unit name, the
        // lock and the signed-in user go back to what the test found. The
        // user is written back first, as the accounts need the
        // administrator signed in.
        for (unsigned int account = 0; account < 5; ++account) {
            const QString base = QStringLiteral("/Security/UserAccount:0/ZQ:0/Account:%1/").arg(account);
            kept.keep(passwordOf(account));
            kept.keep(base + "UserName:0");
            kept.keep(base + "Comment:0");
        }
        kept.keep(QStringLiteral("/StaticSetup/Network:0/DeviceName:0"));
        kept.keep(kLock);
        signedIn.keep(kCurrent);
        // Runs after the keep calls, so that what gets kept is the console's own state and not
        // these test values. If an assertion fails here, the test body is skipped but TearDown
        // still writes the values back.
        for (unsigned int account = 0; account < 5; ++account) {
            ASSERT_EQ(0u, c.set(passwordOf(account), TAVRIN::entry::textValue(QString())));
        }
        ASSERT_EQ(0u, c.set(kCurrent, JVariant(0u)));
        ASSERT_EQ(0u, c.set(kLock, JVariant(0u)));
        c.settle();
    }
    void TearDown() override
    {
        // Closed before anything is written back, so that no open pop-up sees the passwords or the
        // signed-in user change under it.
        c.close("LayerIncoming");
        (void)closedOn("LayerIncoming");
        restoreKept(c, signedIn, kept);
        c.reset();
    }
    QString text(const QString& address) { return TAVRIN::entry::textOf(c.get(address)); }
    // Gives null when the pop-up didn't open and slide in, so callers assert on the result before
    // using it.
    View_KeyboardAuthorization* openAuthorization(unsigned int account, unsigned int mode)
    {
        if (!openPopup("View_KeyboardAuthorization",
                       opts({{"_UserAccountIndex", QVariant(account)}, {"_Mode", QVariant(mode)}}))) {
            return nullptr;
        }
        return popup<View_KeyboardAuthorization>("View_KeyboardAuthorization");
    }
    // Must stay above the two kept sets: members are initialised in the order of declaration, and
    // both use it.
    Console& c = console();
    // Held apart from the other values so that restoreKept can write it back first.
    zqtest::KeptValues<QString, JVariant> signedIn = keptValues(c);
    zqtest::KeptValues<QString, JVariant> kept = keptValues(c);
};

}  // namespace

TEST_F(AccountEntries, StoredSecretIsTheBase64DigestOrEmpty)
{
    // An empty password is stored as empty text, not as the digest of an empty text; that is how
    // an account without a password can be told apart.
    EXPECT_EQ(QString(), TAVRIN::entry::storedSecret(QString()));
    EXPECT_EQ(digest("abc12345"), TAVRIN::entry::storedSecret("abc12345"));
    // An MD5 digest has 16 bytes, and Base64 writes each started group of three as four
    // characters: six groups make 24, whatever the length of the password.
    EXPECT_EQ(24, TAVRIN::entry::storedSecret("x").size());
    // Every account password and the PIN hold the whole 24 characters.
    const QString stored = TAVRIN::entry::storedSecret("abc12345");
    for (const QString& address : {passwordOf(0), passwordOf(4), QStringLiteral("/Setup/CommSession:0/ZivuduDod:0/Password:0")}) {
        ASSERT_EQ(0u, c.set(address, TAVRIN::entry::textValue(stored))) << address.toStdString();
        EXPECT_EQ(stored, text(address)) << address.toStdString();
        (void)c.set(address, TAVRIN::entry::textValue(QString()));
    }
}

TEST_F(AccountEntries, ModesAfterTheRightPassword)
{
    struct Case {
        unsigned int mode;
        const char* opened;  // the page opened afterwards
    };
    // Modes 0 and 1 sign the account in, mode 2 goes on to the lock page and mode 3 clears the
    // lock.
    const Case cases[] = {{0, nullptr}, {1, nullptr}, {2, "View_Lock"}, {3, nullptr}};
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(passwordOf(2), TAVRIN::entry::textValue(digest("pass2"))));
        // Unlocking starts with account 2 signed in and the lock set. The other modes start from
        // account 0, so that a change to 2 is visible.
        ASSERT_EQ(0u, c.set(kCurrent, JVariant(k.mode == 3 ? 2u : 0u)));
        ASSERT_EQ(0u, c.set(kLock, JVariant(k.mode == 3 ? 1u : 0u)));
        c.settle();
        // Without this, a lock page requested in an earlier round would still be found by
        // lastRequest below.
        c.hub.requests.clear();
        View_KeyboardAuthorization* view = openAuthorization(2, k.mode);
        ASSERT_NE(nullptr, view) << k.mode;
        typeText(*view->entry(), "pass2");
        EXPECT_EQ(0u, view->confirm()) << k.mode;
        ASSERT_TRUE(closedOn("LayerIncoming")) << k.mode;
        if (k.mode <= 1) {
            EXPECT_EQ(2u, c.get(kCurrent).toUInt32()) << k.mode;
        }
        if (k.mode == 3) {
            EXPECT_EQ(0u, c.get(kLock).toUInt32());
        }
        EXPECT_EQ(k.opened != nullptr, c.hub.lastRequest("View_Lock") != nullptr) << k.mode;
        EXPECT_TRUE(c.warnings.ids.isEmpty()) << k.mode;
    }
}

TEST_F(AccountEntries, WrongPasswordKeepsThePopupOpen)
{
    ASSERT_EQ(0u, c.set(passwordOf(3), TAVRIN::entry::textValue(digest("right"))));
    c.settle();
    View_KeyboardAuthorization* view = openAuthorization(3, 1);
    ASSERT_NE(nullptr, view);
    typeText(*view->entry(), "wrong");
    // The value a refused confirm returns; success is 0.
    EXPECT_EQ(0x80000000u, view->confirm());
    EXPECT_EQ(QStringList({"WMID_WRONG_PASSWORD"}), c.warnings.ids);
    EXPECT_EQ(QString("View_KeyboardAuthorization"), c.current("LayerIncoming"));
    EXPECT_EQ(0u, c.get(kCurrent).toUInt32());
    // A second try within the second is not counted; after it, it is.
    EXPECT_EQ(0x80000000u, view->confirm());
    // The count stays at one: while the lock runs, confirm is refused without another warning.
    EXPECT_EQ(1, c.warnings.ids.size());
    waitLock(*view);
    (void)view->entry()->setText(QString());
    // typeText adds to what the entry holds, which is why the entry is emptied before the right
    // password is typed.
    typeText(*view->entry(), "right");
    EXPECT_EQ(0u, view->confirm());
    EXPECT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(3u, c.get(kCurrent).toUInt32());
}

TEST_F(AccountEntries, UnlockTakesTheAdministratorsPasswordForUsersOnly)
{
    struct Case {
        unsigned int account;
        const char* admin;
        const char* typed;
        bool unlocked;
    };
    // Account 2 unlocks with its own password or the administrator's, account 1 only with its own.
    // In the third row the administrator has no password, and typing nothing must not count as
    // matching it.
    const Case cases[] = {{2, "boss", "boss", true}, {2, "boss", "user", true}, {2, nullptr, "", false},
                          {1, "boss", "boss", false}, {1, "boss", "user", true}};
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(passwordOf(0), TAVRIN::entry::textValue(k.admin ? digest(k.admin) : QString())));
        ASSERT_EQ(0u, c.set(passwordOf(k.account), TAVRIN::entry::textValue(digest("user"))));
        ASSERT_EQ(0u, c.set(kCurrent, JVariant(k.account)));
        ASSERT_EQ(0u, c.set(kLock, JVariant(1u)));
        c.settle();
        View_KeyboardAuthorization* view = openAuthorization(k.account, 3);
        ASSERT_NE(nullptr, view);
        typeText(*view->entry(), k.typed);
        (void)view->confirm();
        c.settle();
        // The lock itself is the evidence here; the result of confirm is dropped because some rows
        // expect a refusal.
        EXPECT_EQ(k.unlocked ? 0u : 1u, c.get(kLock).toUInt32()) << k.account << " " << k.typed;
        // A refused row leaves the pop-up open, and the next row needs a fresh opening for its own
        // account.
        c.close("LayerIncoming");
        ASSERT_TRUE(closedOn("LayerIncoming"));
        c.warnings.clear();
    }
}

TEST_F(AccountEntries, AccountWithoutPasswordCompletesWhileOpening)
{
    ASSERT_EQ(0u, c.set(kLock, JVariant(1u)));
    c.settle();
    // Opened directly, not through openPopup: the pop-up completes at once, so waiting for it to
    // slide into place would fail.
    ASSERT_TRUE(c.open("View_KeyboardAuthorization", opts({{"_UserAccountIndex", 2u}, {"_Mode", 3u}})));
    EXPECT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(0u, c.get(kLock).toUInt32());
    // Removing a password while the pop-up is closed changes nothing.
    ASSERT_EQ(0u, c.set(passwordOf(2), TAVRIN::entry::textValue(digest("x"))));
    ASSERT_EQ(0u, c.set(kLock, JVariant(1u)));
    c.settle();
    // The same removal that could complete an open pop-up must leave the lock at 1 here, since no
    // pop-up is there to act on it.
    ASSERT_EQ(0u, c.set(passwordOf(2), TAVRIN::entry::textValue(QString())));
    c.settle();
    EXPECT_EQ(1u, c.get(kLock).toUInt32());
}

TEST_F(AccountEntries, PasswordRemovedWhileClosingLogsNobodyIn)
{
    ASSERT_EQ(0u, c.set(passwordOf(2), TAVRIN::entry::textValue(digest("p"))));
    c.settle();
    View_KeyboardAuthorization* view = openAuthorization(2, 1);
    ASSERT_NE(nullptr, view);
    // The view's slide is driven by a child animation; the test takes hold of it to stop the
    // closing midway.
    QPropertyAnimation* slide = view->findChild<QPropertyAnimation*>();
    ASSERT_NE(nullptr, slide);
    c.close("LayerIncoming");
    // Held half-way out: still on screen, but closing.
    ASSERT_EQ(QAbstractAnimation::Running, slide->state());
    // Pausing keeps the view visible for as long as the test needs. The password is then removed
    // at the one moment when the view still shows but has already been told to close.
    slide->pause();
    ASSERT_TRUE(view->isVisible());
    ASSERT_EQ(0u, c.set(passwordOf(2), TAVRIN::entry::textValue(QString())));
    c.settle();
    // Account 0 is still signed in; a pop-up that took the missing password as a completed login
    // would have made this 2.
    EXPECT_EQ(0u, c.get(kCurrent).toUInt32());
    // closedOn doesn't finish slides by itself, so the animation has to run on before the layer
    // can become empty.
    slide->resume();
    EXPECT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(0u, c.get(kCurrent).toUInt32());
}

TEST_F(AccountEntries, OpeningNeedsItsAccountAndMode)
{
    // Cleared before and after the refused openings, so that nothing they raise is mixed with what
    // other tests check.
    viewtest::clearSoftAssertions();
    // The three sets lack the account, lack the mode, and give an account that isn't a number.
    // Each must be refused without leaving a view on the layer.
    for (const auto& options : {opts({{"_Mode", 1u}}), opts({{"_UserAccountIndex", 2u}}),
                                opts({{"_UserAccountIndex", "x"}, {"_Mode", 1u}})}) {
        EXPECT_FALSE(c.open("View_KeyboardAuthorization", options));
        EXPECT_TRUE(c.current("LayerIncoming").isEmpty());
    }
    viewtest::clearSoftAssertions();
}

TEST_F(AccountEntries, CancelOpensTheLoginOrLockPage)
{
    ASSERT_EQ(0u, c.set(passwordOf(2), TAVRIN::entry::textValue(digest("p"))));
    c.settle();
    struct Case {
        unsigned int mode;
        const char* page;
    };
    // Cancelling goes back to where the mode came from: mode 0 to the login page and mode 3 to the
    // lock page. Modes 1 and 2 just close.
    for (const Case& k : {Case{0, "View_SettingLogin"}, Case{1, nullptr}, Case{2, nullptr}, Case{3, "View_Lock"}}) {
        c.hub.requests.clear();
        View_KeyboardAuthorization* view = openAuthorization(2, k.mode);
        ASSERT_NE(nullptr, view);
        QTest::mouseClick(view->findChild<UIWidgets::PAButton*>("CancelButton"), Qt::LeftButton);
        ASSERT_TRUE(closedOn("LayerIncoming"));
        const viewtest::Request* login = c.hub.lastRequest("View_SettingLogin");
        const viewtest::Request* lock = c.hub.lastRequest("View_Lock");
        EXPECT_EQ(k.page != nullptr && QString(k.page) == "View_SettingLogin", login != nullptr) << k.mode;
        EXPECT_EQ(k.page != nullptr && QString(k.page) == "View_Lock", lock != nullptr) << k.mode;
        if (login != nullptr) {
            // Cancelling in mode 0 must hand this option on to the login page.
            EXPECT_TRUE(login->options.value("_StartUpLogin").toBool());
        }
        // The page opened by the cancel lies on another layer and would otherwise still be open in
        // the next round.
        c.close("LayerService");
    }
}

TEST_F(AccountEntries, SoftEnterConfirmsOncePerPress)
{
    ASSERT_EQ(0u, c.set(passwordOf(2), TAVRIN::entry::textValue(digest("right"))));
    c.settle();
    View_KeyboardAuthorization* view = openAuthorization(2, 1);
    ASSERT_NE(nullptr, view);
    // The soft keyboard sends to the widget the hub holds as focused, so the hub is brought up to
    // date before the Enter key is pressed.
    view->entry()->setFocus();
    (void)c.hub.updateFocus();
    view->entry()->setFocus();
    typeText(*view->entry(), "bad");
    // The keyboard's enter() and its Enter stroke into the entry: one try.
    press(*view->keyboard(), Qt::Key_Enter);
    // The press reaches the pop-up twice, as the enter() signal and as a marked key event. A
    // single warning shows that the second was ignored.
    EXPECT_EQ(QStringList({"WMID_WRONG_PASSWORD"}), c.warnings.ids);
    // A Return typed on the computer's keyboard confirms too (after the lock).
    waitLock(*view);
    c.warnings.clear();
    // This stroke lacks the soft keyboard's mark, so the pop-up must not ignore it.
    QTest::keyClick(&view->entry()->lineEdit()->innerEdit(), Qt::Key_Return);
    EXPECT_EQ(QStringList({"WMID_WRONG_PASSWORD"}), c.warnings.ids);
    c.close("LayerIncoming");
}

TEST_F(AccountEntries, PasswordEntryTakesEightLettersOrDigitsAndHidesThem)
{
    ASSERT_EQ(0u, c.set(passwordOf(2), TAVRIN::entry::textValue(digest("p"))));
    c.settle();
    View_KeyboardAuthorization* view = openAuthorization(2, 1);
    ASSERT_NE(nullptr, view);
    // The dash and the space are dropped, leaving abc123456789; the entry stops at eight
    // characters, which gives abc12345.
    typeText(*view->entry(), "ab-c1 23456789");
    EXPECT_EQ(QString("abc12345"), view->entry()->text());
    EXPECT_EQ(QLineEdit::Password, view->entry()->echoMode());
    // The keyboard's mask follows the same rule as the entry: the dash and Space keys are off and
    // a letter key is on.
    EXPECT_FALSE(view->keyboard()->key(0x2D)->isEnabled());
    EXPECT_FALSE(view->keyboard()->key(0x20)->isEnabled());
    EXPECT_TRUE(view->keyboard()->key(Qt::Key_Q)->isEnabled());
    // The next opening starts empty.
    c.close("LayerIncoming");
    ASSERT_TRUE(closedOn("LayerIncoming"));
    // Asked for again after reopening, so the check doesn't rest on the pointer from the closed
    // view.
    view = openAuthorization(2, 1);
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(view->entry()->text().isEmpty());
    c.close("LayerIncoming");
}

TEST_F(AccountEntries, UnitNameWritesNonEmptyNamesWithinTheirBytes)
{
    const QString address = "/StaticSetup/Network:0/DeviceName:0";
    ASSERT_EQ(0u, c.set(address, TAVRIN::entry::textValue("Console A")));
    c.settle();
    ASSERT_TRUE(openPopup("View_KeyboardUnitname"));
    View_KeyboardUnitname* view = popup<View_KeyboardUnitname>("View_KeyboardUnitname");
    EXPECT_EQ(QString("Console A"), view->entry()->text());
    // Cancel keeps the name; the next opening shows it again.
    (void)view->entry()->setText("Typed");
    QTest::mouseClick(view->findChild<UIWidgets::PAButton*>("CancelButton"), Qt::LeftButton);
    ASSERT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(QString("Console A"), text(address));
    ASSERT_TRUE(openPopup("View_KeyboardUnitname"));
    EXPECT_EQ(QString("Console A"), view->entry()->text());
    // Empty: closes without writing.
    (void)view->entry()->setText(QString());
    // Confirming an empty name counts as success, unlike the empty user name further down, which
    // is refused with a warning.
    EXPECT_EQ(0u, view->confirm());
    ASSERT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(QString("Console A"), text(address));
    // Sixteen characters outside ASCII are stored whole in UTF-8.
    ASSERT_TRUE(openPopup("View_KeyboardUnitname"));
    (void)view->entry()->setText(QString());
    // The closing X is the seventeenth character, so the entry must drop it and name.left(16) is
    // what remains.
    const QString name = QString::fromUtf8("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5"
                                           "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5"
                                           "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5X");
    typeText(*view->entry(), name);
    EXPECT_EQ(name.left(16), view->entry()->text());
    EXPECT_EQ(0u, view->confirm());
    ASSERT_TRUE(closedOn("LayerIncoming"));
    // Reading the name back shows that the byte limit of the stored value doesn't cut off any of
    // the sixteen characters.
    EXPECT_EQ(name.left(16), text(address));
}

TEST_F(AccountEntries, UserNameEditableOnlyForUsersUnderTheAdministrator)
{
    struct Case {
        unsigned int current;
        unsigned int account;
        bool nameEditable;
    };
    // The name can be edited only with account 0 signed in, and then for accounts 2 and 4 but not
    // for 0 or 1. The last two rows show that a user can't rename itself or another user.
    const Case cases[] = {{0, 2, true}, {0, 4, true}, {0, 1, false}, {0, 0, false}, {2, 2, false}, {3, 2, false}};
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(kCurrent, JVariant(k.current)));
        const QString base = QStringLiteral("/Security/UserAccount:0/ZQ:0/Account:%1/").arg(k.account);
        ASSERT_EQ(0u, c.set(base + "UserName:0", TAVRIN::entry::textValue("Old")));
        ASSERT_EQ(0u, c.set(base + "Comment:0", TAVRIN::entry::textValue("Note")));
        c.settle();
        ASSERT_TRUE(openPopup("View_KeyboardUserNameComment", opts({{"_UserAccountIndex", k.account}})));
        auto* view = popup<TAVRIN::View_KeyboardUserNameComment>("View_KeyboardUserNameComment");
        // Checked in both directions, so a field wrongly left open fails just as one wrongly
        // closed.
        EXPECT_EQ(!k.nameEditable, view->userNameEntry()->isReadOnly()) << k.current << "/" << k.account;
        EXPECT_EQ(QString("Old"), view->userNameEntry()->text());
        if (k.nameEditable) {
            // An empty editable name is refused; nothing is written.
            (void)view->userNameEntry()->setText(QString());
            (void)view->commentEntry()->setText("New note");
            EXPECT_EQ(0x80000000u, view->confirm());
            EXPECT_EQ(QStringList({"WMID_INVALID_NAME"}), c.warnings.ids);
            // The comment was valid, yet it stays "Note": a refused name must hold back the whole
            // confirm, not just its own field.
            EXPECT_EQ(QString("Note"), text(base + "Comment:0"));
            c.warnings.clear();
            // The refused try locks OK for a while, and a confirm sent before that ends would be
            // refused as well.
            waitLock(*view);
            (void)view->userNameEntry()->setText("Anna");
        } else {
            (void)view->commentEntry()->setText(QString());
        }
        EXPECT_EQ(0u, view->confirm());
        ASSERT_TRUE(closedOn("LayerIncoming"));
        EXPECT_EQ(QString(k.nameEditable ? "Anna" : "Old"), text(base + "UserName:0"));
        // A comment, unlike a name, may be emptied, which the read-only rows do.
        EXPECT_EQ(QString(k.nameEditable ? "New note" : ""), text(base + "Comment:0"));
    }
}

TEST_F(AccountEntries, UserNameEnterMovesOrConfirms)
{
    ASSERT_EQ(0u, c.set(kCurrent, JVariant(0u)));
    c.settle();
    ASSERT_TRUE(openPopup("View_KeyboardUserNameComment", opts({{"_UserAccountIndex", 2u}, {"_EditMode", "Comment"}})));
    auto* view = popup<TAVRIN::View_KeyboardUserNameComment>("View_KeyboardUserNameComment");
    (void)c.hub.updateFocus();
    view->userNameEntry()->setFocus();
    (void)view->userNameEntry()->setText("Bo");
    // Both editable: Enter moves between the entries and never confirms.
    press(*view->keyboard(), Qt::Key_Enter);
    // One press must move the focus once. If the key event after enter() moved it again, the focus
    // would be back on the name entry.
    EXPECT_TRUE(view->commentEntry()->hasFocusChildren());
    EXPECT_EQ(QString("View_KeyboardUserNameComment"), c.current("LayerIncoming"));
    c.close("LayerIncoming");
    ASSERT_TRUE(closedOn("LayerIncoming"));
    // The name read-only (account 1): Enter confirms, once.
    ASSERT_TRUE(openPopup("View_KeyboardUserNameComment", opts({{"_UserAccountIndex", 1u}})));
    view->commentEntry()->setFocus();
    (void)view->commentEntry()->setText("Desk");
    // With the name read-only there is no other entry to move to, so Enter takes the confirm road.
    press(*view->keyboard(), Qt::Key_Enter);
    ASSERT_TRUE(closedOn("LayerIncoming"));
    EXPECT_EQ(QString("Desk"), text("/Security/UserAccount:0/ZQ:0/Account:1/Comment:0"));
    // A second confirm from the key event that follows enter() could show up here as a warning.
    EXPECT_TRUE(c.warnings.ids.isEmpty());
}

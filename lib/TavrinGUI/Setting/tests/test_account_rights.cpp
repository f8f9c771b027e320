// The accounts guard themselves on a running console core with its real
// user-level filter: a logged-in account sets only the passwords the account
// table gives it, no writer but the login changes who is logged in, and the
// Time right guards the clock's zone and leaves the date and time formats free.
#include "SettingPagesSupport.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "TavrinCore/TavrinUserLevel.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Setting/View_SettingLogin.h"
#include "TavrinGUI/Setting/Widget_UserAccountButton.h"

using namespace settingtest;
using TAVRIN::View_SettingLogin;

namespace {

const unsigned int kRefused = MMSFUNC::MMSAddress::USER_LEVEL_REFUSED;

bool failed(unsigned int result)
{
    return (result & 0x80000000u) != 0;
}

class AccountRights : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        dropPage("View_SettingLogin");
    }
    void TearDown() override
    {
        c.close("LayerService");
        settlePosted();
        dropPage("View_SettingLogin");
        c.reset();
    }
    // Logged in as the login does it.
    void signIn(unsigned int account)
    {
        ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(account)));
        c.settle();
        ASSERT_EQ(account, current());
    }
    unsigned int current() { return c.get(kCurrentUser).toUInt32(); }
    QString stored(unsigned int account) { return TAVRIN::entry::textOf(c.get(passwordOf(account))); }
    // The hub's ordinary write path, as every page of the console writes.
    unsigned int write(const QString& address, const JVariant& value) { return c.hub.setModelValue(address, value); }

    Console& c = settingConsole();
    AccountsScope accounts;
};

}  // namespace

TEST_F(AccountRights, AnAccountSetsOnlyThePasswordsTheTableGivesIt)
{
    struct Case {
        unsigned int signedIn;
        unsigned int account;
        bool written;
    } cases[] = {{3, 0, false}, {3, 4, false}, {3, 1, false}, {3, 3, true},
                 {0, 2, true},  {0, 0, true},  {0, 1, false}, {1, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.signedIn << " sets " << k.account);
        signIn(k.signedIn);
        const QString before = stored(k.account);
        const QString wanted = digest("new");
        const unsigned int result = write(passwordOf(k.account), TAVRIN::entry::textValue(wanted));
        c.settle();
        if (k.written) {
            EXPECT_EQ(0u, result);
            EXPECT_EQ(wanted, stored(k.account));
            EXPECT_EQ(0u, c.set(passwordOf(k.account), TAVRIN::entry::textValue(QString())));
        } else {
            EXPECT_TRUE(failed(result)) << result;
            EXPECT_EQ(before, stored(k.account));
        }
        EXPECT_EQ(k.signedIn, current());
    }
}

TEST_F(AccountRights, NoWriterButTheLoginChangesTheLoggedInAccount)
{
    signIn(3);
    // The hub's write, a page widget's bound parameter and a temporary
    // handle, as the pages use them: all refused, the tree unchanged.
    EXPECT_TRUE(failed(write(kCurrentUser, JVariant(0u))));
    View_SettingLogin* login = nullptr;
    ASSERT_TRUE(openPage("View_SettingLogin"));
    c.settle();
    login = pageOf<View_SettingLogin>("View_SettingLogin");
    ASSERT_NE(nullptr, login);
    ASSERT_NE(nullptr, login->modelData(0));
    EXPECT_TRUE(failed(login->setModelValue(JVariant(0u), 0)));
    EXPECT_TRUE(failed(login->setModelValue(QString::fromLatin1(kCurrentUser), JVariant(1u))));
    c.settle();
    EXPECT_EQ(3u, current());

    // A write below the tree's own address of the account, as a script or
    // the debug console makes it, is refused the same way.
    MMSFUNC::FieldCollectionForZQ fields;
    MMSFUNC::MMSAddress direct(&fields, 4, nullptr, "UserAccount/CurrentUserIndex");
    EXPECT_EQ(kRefused, direct.setValue(JVariant(0u)));
    EXPECT_EQ(3u, current());

    // The login page's own road still logs in: an account without password.
    tap(login->accountButton(2));
    settlePosted();
    EXPECT_EQ(2u, current());
}

TEST_F(AccountRights, TheTimeRightGuardsTheZoneAndLeavesTheFormatsFree)
{
    const QString right = QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:3/General:0/Time:0");
    signIn(0);
    ASSERT_EQ(0u, write(right, JVariant(0u)));
    signIn(3);
    EXPECT_FALSE(TAVRIN::TavrinUserLevelFacade().isPermitted(TAVRIN::GeneralUserLevel(17), 0));
    const struct {
        const char* address;
        JVariant value;
        bool written;
    } rows[] = {{"/StaticSetup/DateTime:0/DateFormat:0", JVariant(2u), true},
                {"/StaticSetup/DateTime:0/TimeFormat:0", JVariant(1u), true},
                {"/StaticSetup/DateTime:0/SummerTime:0", JVariant(1u), false},
                {"/StaticSetup/DateTime:0/CityName:0", TAVRIN::entry::textValue(QStringLiteral("Paris")), false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        const QString address = QString::fromLatin1(row.address);
        const JVariant before = c.get(address);
        const JVariant expected = row.written ? row.value : before;
        EXPECT_EQ(row.written, !failed(write(address, row.value)));
        c.settle();
        if (row.value.toString() != nullptr) {
            EXPECT_EQ(TAVRIN::entry::textOf(expected), TAVRIN::entry::textOf(c.get(address)));
        } else {
            EXPECT_EQ(expected.toUInt32(), c.get(address).toUInt32());
        }
        signIn(0);
        (void)write(address, before);
        signIn(3);
    }
    signIn(0);
    EXPECT_EQ(0u, write(right, JVariant(1u)));
}

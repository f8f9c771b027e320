// The user account page, its list rows and text boxes on a running console
// core: the selection, what each logged-in account may edit of each
// selected one, and the pop-ups the edits open.
#include "SettingPagesSupport.h"

#include <QMouseEvent>

#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Setting/View_SettingUserAccount.h"
#include "TavrinGUI/Setting/Widget_StaticableLabel.h"
#include "TavrinGUI/Setting/Widget_UserAccountListCell.h"
#include "UI/GUIWidget/PALabel.h"

using namespace settingtest;
using TAVRIN::View_SettingUserAccount;
using TAVRIN::Widget_StaticableLabel;
using TAVRIN::Widget_UserAccountListCell;
typedef View_SettingUserAccount V;

namespace {

// The page remembers its selection between openings. Dropping it before and after each test makes
// every test start with a newly built page, so no selection leaks from one to the next.
class UserAccount : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        dropPage("View_SettingUserAccount");
    }
    void TearDown() override
    {
        // The layer is closed before the page is dropped, so the page is not removed while it is
        // still open.
        c.close("LayerService");
        dropPage("View_SettingUserAccount");
        c.reset();
    }
    V* open(const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
    {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The callers check the returned pointer for null instead.
        EXPECT_TRUE(openPage("View_SettingUserAccount", options));
        c.settle();
        return pageOf<V>("View_SettingUserAccount");
    }
    void signIn(unsigned int account)
    {
        // A failed ASSERT leaves this function but not the calling test, which carries on with its
        // next line.
        ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(account)));
        c.settle();
    }
    Console& c = settingConsole();
    // As a member it is built before SetUp() and destroyed after TearDown(), so it covers the
    // whole test.
    AccountsScope accounts;
};

}  // namespace

// authority() is a static function of the item and two account numbers, so the table needs neither
// a page nor a console.
TEST(UserAccountMatrix, WhatEachAccountMayEdit)
{
    // Account 0 is the administrator and 1 the guest. As an example, password with 3 signed in
    // reads "NXNEN": account 3 may edit the password of account 3 alone, and the guest's column is
    // fixed for whoever is signed in.
    struct Case {
        V::Item item;
        unsigned int signedIn;
        const char* row;  // selected 0 to 4: E editable, N not, X fixed
    } cases[] = {{V::ITEM_USER_NAME, 0, "XXEEE"},  {V::ITEM_USER_NAME, 3, "XXNNN"},  {V::ITEM_PASSWORD, 0, "EXEEE"},
                 {V::ITEM_PASSWORD, 1, "NXNNN"},   {V::ITEM_PASSWORD, 3, "NXNEN"},   {V::ITEM_COMMENT, 0, "XEEEE"},
                 {V::ITEM_COMMENT, 1, "XENNN"},    {V::ITEM_COMMENT, 4, "XNNNE"},    {V::ITEM_USER_LEVEL, 0, "NEEEE"},
                 {V::ITEM_USER_LEVEL, 2, "NNNNN"}};
    for (const Case& k : cases) {
        for (unsigned int selected = 0; selected < 5; ++selected) {
            const char want = k.row[selected];
            // Any letter other than E or N counts as FIXED, so a typing slip in a row would be
            // read as X.
            const V::Authority a = want == 'E' ? V::EDITABLE : (want == 'N' ? V::NOT_EDITABLE : V::FIXED);
            EXPECT_EQ(a, V::authority(k.item, k.signedIn, selected)) << k.item << " " << k.signedIn << " " << selected;
        }
    }
    // 7 is outside the accounts 0 to 4, and such a user gets no right to edit.
    EXPECT_EQ(V::NOT_EDITABLE, V::authority(V::ITEM_PASSWORD, 7, 2));
}

TEST_F(UserAccount, AListRowSelectsOnATapOrAHoldAndScrollsOnAMove)
{
    V* v = open();
    ASSERT_NE(nullptr, v);
    // The limit is the sum of both axes. A move of (6, 3) is 9 pixels and still selects; (6, 4) is
    // 10 and scrolls, so neither signal comes.
    struct Case {
        QPoint move;
        int emitted;
    } cases[] = {{QPoint(0, 0), 1}, {QPoint(6, 3), 1}, {QPoint(6, 4), 0}};
    for (const Case& k : cases) {
        // A new cell and spy for each case, so the counts start from 0 and no press state carries
        // over.
        Widget_UserAccountListCell cell(v, 2, 1);
        CellSpy<Widget_UserAccountListCell> spy(cell);
        mouse(cell, QEvent::MouseButtonPress, QPoint(100, 20));
        mouse(cell, QEvent::MouseMove, QPoint(100, 20) + k.move);
        mouse(cell, QEvent::MouseButtonRelease, QPoint(100, 20) + k.move);
        EXPECT_EQ(k.emitted, spy.pressed) << k.move.x() << "," << k.move.y();
        EXPECT_EQ(k.emitted, spy.released) << k.move.x() << "," << k.move.y();
    }
    Widget_UserAccountListCell held(v, 3, 2);
    CellSpy<Widget_UserAccountListCell> spy(held);
    mouse(held, QEvent::MouseButtonPress, QPoint(10, 10));
    // Here the cell's own timer has to run out: pressed arrives with the finger still down and no
    // release sent.
    ASSERT_TRUE(waitFor([&] { return spy.pressed == 1; }));
    mouse(held, QEvent::MouseMove, QPoint(40, 10));
    // Once the hold has been taken as a press, a move no longer turns it into a scroll. The 30
    // pixels here emit pressed a second time, and the release still counts.
    EXPECT_EQ(2, spy.pressed);
    mouse(held, QEvent::MouseButtonRelease, QPoint(40, 10));
    EXPECT_EQ(1, spy.released);
    // The number in the picture's name is not the account number: account 3 uses the user2 icon.
    // An empty row has no icon at all.
    EXPECT_EQ(QString(":/Setting/UserAccount/list_icon_user2_sel"), Widget_UserAccountListCell::iconOf(3, true));
    EXPECT_TRUE(Widget_UserAccountListCell::iconOf(Widget_UserAccountListCell::kNoAccount, false).isEmpty());
}

TEST_F(UserAccount, ABoxAnswersTouchesOnlyWhileEditable)
{
    V* v = open();
    ASSERT_NE(nullptr, v);
    Widget_StaticableLabel box(v);
    // One counter runs through all three frame states, so the final 1 means that two of them
    // stayed silent. The release at (500, 500), far from the press, still counts for the one that
    // answers.
    int released = 0;
    QObject::connect(&box, &Widget_StaticableLabel::released, [&](Widget_StaticableLabel*) { ++released; });
    for (auto state : {Widget_StaticableLabel::FRAME_EDITABLE, Widget_StaticableLabel::FRAME_STATIC,
                       Widget_StaticableLabel::FRAME_PLAIN}) {
        (void)box.changeFrameState(state);
        mouse(box, QEvent::MouseButtonPress, QPoint(5, 5));
        mouse(box, QEvent::MouseButtonRelease, QPoint(500, 500));
    }
    EXPECT_EQ(1, released);
    const Widget_StaticableLabel::BG_IMAGE_INFO other = {":/x", nullptr, UIWidgets::PaintStateInfo::None,
                                                         nullptr, nullptr, UIWidgets::PaintStateInfo::None};
    // Frame 3 is refused with an error code, and the static frame below still has its own picture
    // and no handled one.
    EXPECT_EQ(0x80000000u, box.setFrameBgImage(3, other));
    EXPECT_STREQ(":/Common/TextBox/textbox_static", box.frame(Widget_StaticableLabel::FRAME_STATIC).image);
    EXPECT_EQ(nullptr, box.frame(Widget_StaticableLabel::FRAME_STATIC).imageHandled);
}

TEST_F(UserAccount, TheSelectionStartsAtTheLoggedInAccountAndStaysAcrossOpenings)
{
    // The sign-in has to come before the opening, since the page looks up the logged-in account
    // when it opens.
    signIn(3);
    V* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(3u, v->selectedAccount());
    // List rows are one higher than accounts because row 0 is a spacer: account 3 is row 4.
    // Accounts 0 to 4 fill rows 1 to 5, and row 6 is the spacer at the end.
    EXPECT_EQ(4, v->list()->selected());
    // Account 3 on its own account: name static, password and comment
    // editable, no access permissions.
    EXPECT_EQ(Widget_StaticableLabel::FRAME_STATIC, v->userNameBox()->frameState());
    EXPECT_TRUE(v->passwordButton()->isEnabled());
    EXPECT_EQ(Widget_StaticableLabel::FRAME_EDITABLE, v->commentBox()->frameState());
    EXPECT_FALSE(v->userLevelButton()->isEnabled());
    // Pressing a spacer changes nothing; the list's own move to a spacer
    // lands on the account beside it.
    auto* spacer = dynamic_cast<Widget_UserAccountListCell*>(v->list()->tableCell(0));
    ASSERT_NE(nullptr, spacer);
    // This calls the page's handler directly, as a press on the row would. The list's own
    // setSelected() below takes the other way in, where spacers are stepped over.
    v->selectedCell(spacer, 0);
    EXPECT_EQ(3u, v->selectedAccount());
    (void)v->list()->setSelected(6, false);
    // Row 6 is corrected to row 5, which is account 4. At the other end row 0 becomes row 1,
    // account 0.
    EXPECT_EQ(5, v->list()->selected());
    EXPECT_EQ(4u, v->selectedAccount());
    (void)v->list()->setSelected(0, false);
    EXPECT_EQ(1, v->list()->selected());
    EXPECT_EQ(0u, v->selectedAccount());
    // Another user selected: the password button shows but is off.
    v->selectedCell(v->list()->tableCell(3), 3);
    // Row 3 is account 2, while 3 is still signed in. The password is therefore not editable,
    // which shows as a disabled button; a fixed one would be hidden.
    EXPECT_EQ(2u, v->selectedAccount());
    EXPECT_TRUE(v->passwordButton()->isVisible());
    EXPECT_FALSE(v->passwordButton()->isEnabled());
    EXPECT_EQ(Widget_StaticableLabel::FRAME_STATIC, v->commentBox()->frameState());
    // Opened again without an account: the selection stays.
    EXPECT_TRUE(openPage("View_SettingUserAccount"));
    // Account 3 is still signed in, so a 2 here shows that the page kept its selection and did not
    // fall back to the login.
    EXPECT_EQ(2u, v->selectedAccount());
}

TEST_F(UserAccount, TheAdministratorOnTheGuestAndOnItself)
{
    V* v = open(QMap<QString, QVariant>{{"_UserAccountIndex", 1u}});
    ASSERT_NE(nullptr, v);
    // The guest's name and password are fixed: the name gets the plain frame, and the password
    // button gives way to the notice. The comment and the level stay open to the administrator.
    EXPECT_EQ(Widget_StaticableLabel::FRAME_PLAIN, v->userNameBox()->frameState());
    EXPECT_TRUE(v->guestNotice()->isVisible());
    EXPECT_FALSE(v->passwordButton()->isVisible());
    EXPECT_EQ(Widget_StaticableLabel::FRAME_EDITABLE, v->commentBox()->frameState());
    EXPECT_TRUE(v->userLevelButton()->isEnabled());
    // Emptied before the tap, so a request found afterwards must come from the tap.
    c.hub.requests.clear();
    tap(v->userLevelButton());
    const viewtest::Request* asked = c.hub.lastRequest("View_SettingUserLevel");
    ASSERT_NE(nullptr, asked);
    EXPECT_EQ(1u, asked->options.value("_UserAccountIndex").toUInt());
    EXPECT_EQ(QString("View_SettingUserAccount"), asked->options.value("_LeftButton").toString());
    settlePosted();

    v = open(QMap<QString, QVariant>{{"_UserAccountIndex", 0u}});
    ASSERT_NE(nullptr, v);
    // A comment is stored for the administrator on purpose: the page must show its fixed sentence
    // and not this text.
    ASSERT_EQ(0u, c.set(QStringLiteral("/Security/UserAccount:0/ZQ:0/Account:0/Comment:0"),
                        TAVRIN::entry::textValue(QStringLiteral("stored"))));
    c.settle();
    EXPECT_EQ(QString("All operations are permitted."), v->commentBox()->shownText());
    EXPECT_EQ(Widget_StaticableLabel::FRAME_PLAIN, v->commentBox()->frameState());
    // Not even the administrator may change the administrator's own level, while the password can
    // still be edited.
    EXPECT_FALSE(v->userLevelButton()->isEnabled());
    c.hub.requests.clear();
    tap(v->passwordButton());
    asked = c.hub.lastRequest("View_KeyboardUserPassword");
    ASSERT_NE(nullptr, asked);
    EXPECT_EQ(0u, asked->options.value("_UserAccountIndex").toUInt());
    settlePosted();
}

TEST_F(UserAccount, AnOpenWithoutAnAccountTakesTheLoggedInOneOrTheAdministrator)
{
    V* v = open();
    ASSERT_NE(nullptr, v);
    // No account was signed in by this test, so the page starts on account 0, in row 1 behind the
    // spacer.
    EXPECT_EQ(0u, v->selectedAccount());
    EXPECT_EQ(1, v->list()->selected());
    // A page that lives on would keep account 0 selected. It has to be closed and dropped before
    // the new login can decide the selection.
    c.close("LayerService");
    dropPage("View_SettingUserAccount");
    signIn(4);
    v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(4u, v->selectedAccount());
    c.hub.requests.clear();
    ASSERT_EQ(Widget_StaticableLabel::FRAME_EDITABLE, v->commentBox()->frameState());
    // A release alone is enough to open the keyboard. The box must be editable for that, hence the
    // ASSERT before it.
    mouse(*v->commentBox(), QEvent::MouseButtonRelease, QPoint(5, 5));
    const viewtest::Request* asked = c.hub.lastRequest("View_KeyboardUserNameComment");
    ASSERT_NE(nullptr, asked);
    // The keyboard page is asked for by a name that covers both user name and comment, so the edit
    // mode has to say which of the two is meant.
    EXPECT_EQ(QString("Comment"), asked->options.value("_EditMode").toString());
    EXPECT_EQ(4u, asked->options.value("_UserAccountIndex").toUInt());
    settlePosted();
}

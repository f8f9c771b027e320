// The mute group page on a running console core: its channel grid per
// model, the bindings that follow the current group, the group table, the
// wrapping step buttons, assignment and mute safe by touch, the pencil and
// "Clear All" under the user's rights.
#include "OmniMutePagesSupport.h"

#include "TavrinGUI/Main/Widget_MuteGroupButton.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/TavrinContextMenuItem.h"
#include "UI/GUIWidget/PALabel.h"

using namespace omnimutetest;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_SettingMuteGroupAssign;
using TAVRIN::Widget_ChNamePlate;

namespace {

// Channel numbers count from 0 in the tree, so CH12 has index 11.
const TavrinChInfo kCh12 = viewtest::ch(TavrinChInfo::CHCAT_INPUT, 11);

// Builds the address of a channel's assignment. The tree numbers the assignable groups from 0
// while the page starts them at 2, so page group 4 is MuteGroup:2. Only groups from 2 up may be
// passed: a lower one would give a negative number.
QString muteAssign(const char* kind, int channel, int group)
{
    return QStringLiteral("/Mixing/%1:%2/MuteGroup:%3/Assign:0").arg(QLatin1String(kind)).arg(channel).arg(group - 2);
}
// Mute safe is a switch per channel with no group in its address; the page shows it as group 6.
QString safe(const char* kind, int channel)
{
    return QStringLiteral("/Setup/MuteSafe:0/%1:%2/On:0").arg(QLatin1String(kind)).arg(channel);
}

// Starts each test as user 0 on group 2, with no channel assigned or mute safe. The tree, the
// rights and the current group outlive the page on the shared console, so they are put back after
// each test.
class MuteGroupPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        signInAs(0);
        clearTree();
        group(2);
        page = openPage<View_SettingMuteGroupAssign>("View_SettingMuteGroupAssign");
        ASSERT_NE(nullptr, page);
        // Cleared last, so that a test counts only the warnings and requests it causes itself.
        c.warnings.clear();
        c.hub.requests.clear();
    }
    void TearDown() override
    {
        c.reset();
        // A test can end as user 2 with rights withdrawn, so user 0 is signed in before the rights
        // are written back.
        signInAs(0);
        // CH2 and CH12 are the channels whose rights the tests cut. 0x1FF has all nine bits set,
        // while the tests' 0x0FF lacks bit 8.
        for (int ch : {1, 11}) {
            EXPECT_EQ(0u, c.set(inputRight(ch), JVariant(0x1FFu)));
        }
        for (const char* right : {"MuteSafe", "MuteGroupName"}) {
            EXPECT_EQ(0u, c.set(generalRight(right), JVariant(1u)));
        }
        clearTree();
        (void)c.set(View_SettingMuteGroupAssign::kCurrentGroup, JVariant(0u));
        c.reset();
    }
    // Clears groups 2 to 5 and mute safe for all 40 inputs, the stereo inputs and the FX returns.
    // Groups 0 and 1 are preconfigured and have no assignments to clear.
    void clearTree()
    {
        for (int g = 2; g <= 5; ++g) {
            for (int ch = 0; ch < 40; ++ch) {
                ASSERT_EQ(0u, c.set(muteAssign("InputChannel", ch, g), JVariant(0u)));
            }
            for (int ch = 0; ch < 4; ++ch) {
                ASSERT_EQ(0u, c.set(muteAssign("StInChannel", ch, g), JVariant(0u)));
                ASSERT_EQ(0u, c.set(muteAssign("FxRtnChannel", ch, g), JVariant(0u)));
            }
        }
        for (int ch = 0; ch < 40; ++ch) {
            ASSERT_EQ(0u, c.set(safe("InputChannel", ch), JVariant(0u)));
        }
        for (int ch = 0; ch < 4; ++ch) {
            ASSERT_EQ(0u, c.set(safe("StInChannel", ch), JVariant(0u)));
            ASSERT_EQ(0u, c.set(safe("FxRtnChannel", ch), JVariant(0u)));
        }
    }
    // Switches the group through the tree, not by a touch, and waits until the page's bindings
    // have followed.
    void group(unsigned int g)
    {
        ASSERT_EQ(0u, c.set(View_SettingMuteGroupAssign::kCurrentGroup, JVariant(g)));
        c.settle();
    }
    unsigned int value(const QString& address) { return c.get(address).toUInt32(); }
    UIWidgets::PAButton* step(const char* name) { return page->findChild<UIWidgets::PAButton*>(name); }
    viewtest::Console& c = omniMuteConsole();
    View_SettingMuteGroupAssign* page = nullptr;
};

}  // namespace

TEST_F(MuteGroupPage, TheGridHoldsTheModelsChannels)
{
    const struct {
        unsigned int model;
        int buttons;
        int height;
    } cases[] = {{TAVRIN::TavrinProductInfo::PRODUCT_ZQ8, 44, 352},
                 {TAVRIN::TavrinProductInfo::PRODUCT_ZQ6, 44, 352},
                 {TAVRIN::TavrinProductInfo::PRODUCT_ZQ4, 36, 296},
                 {TAVRIN::TavrinProductInfo::PRODUCT_ZQRACK, 36, 296}};
    for (const auto& row : cases) {
        // The model has to be in scope before the old page is dropped and the new one opened, as
        // the grid is laid out when the page is built.
        viewtest::Model scope(row.model);
        c.close("LayerService");
        forgetPage("View_SettingMuteGroupAssign");
        page = openPage<View_SettingMuteGroupAssign>("View_SettingMuteGroupAssign");
        ASSERT_NE(nullptr, page) << row.model;
        EXPECT_EQ(row.buttons, page->channelButtons().size()) << row.model;
        EXPECT_EQ(QSize(665, row.height), page->channelContent()->size()) << row.model;
        const bool small = row.buttons == 36;
        // The stereo inputs and FX returns close the grid on the row after the inputs.
        const struct {
            // Columns of the table: the channel, its cell counted along rows of eight, and the
            // rounded corner. The value is 1 on the first cell, 2 on the end of the first row, 4
            // on the start of the last row, and 0 elsewhere.
            TavrinChInfo channel;
            unsigned int cell;
            unsigned int corner;
        } cells[] = {{viewtest::ch(3, 0), 0, 1},
                     {viewtest::ch(3, 7), 7, 2},
                     {kCh12, 11, 0},
                     {viewtest::ch(5, 0), small ? 32u : 40u, 4},
                     {viewtest::ch(5, 2), small ? 33u : 41u, 0},
                     {viewtest::ch(6, 2), small ? 35u : 43u, 0}};
        for (const auto& cell : cells) {
            Widget_ChNamePlate* plate = page->channelButton(cell.channel);
            ASSERT_NE(nullptr, plate) << row.model << " " << cell.cell;
            EXPECT_EQ(View_SettingMuteGroupAssign::getChannelButtonGeometry(cell.cell), plate->geometry());
            EXPECT_EQ(cell.corner, plate->roundedCorner()) << cell.cell;
            EXPECT_EQ(cell.channel.toData(), plate->tag());
            EXPECT_TRUE(plate->isLRBundleMode());
        }
        // Category 4 holds the inputs from CH33 on, which the small models do not have.
        EXPECT_EQ(small, page->channelButton(viewtest::ch(4, 0)) == nullptr) << row.model;
        // Cell 43 is row 5, column 3, since 43 = 5 * 8 + 3. That gives x 253 and y 290.
        EXPECT_EQ(QRect(10 + 81 * 3, 10 + 56 * 5, 78, 53), View_SettingMuteGroupAssign::getChannelButtonGeometry(43));
    }
    c.close("LayerService");
    // The last page was built for another model, so it is dropped and the next test gets its own.
    forgetPage("View_SettingMuteGroupAssign");
}

TEST_F(MuteGroupPage, BindingsFollowTheCurrentGroup)
{
    Widget_ChNamePlate* ch12 = page->channelButton(kCh12);
    ASSERT_NE(nullptr, ch12);
    const struct {
        unsigned int group;
        QString channel;
        QString ch33;
        QString stIn3;
        QString fx3;
        // The master address takes the page's group number as it is, while the assignment takes it
        // less 2. The order 4, 6, 3 also checks that the plates find their way into mute safe and
        // back out.
        QString master;
    } cases[] = {{4, "/Mixing/InputChannel:11/MuteGroup:2/Assign:0", muteAssign("InputChannel", 32, 4),
                  muteAssign("StInChannel", 2, 4), muteAssign("FxRtnChannel", 2, 4), "/Setup/MuteMaster:4/On:0"},
                 {6, "/Setup/MuteSafe:0/InputChannel:11/On:0", safe("InputChannel", 32), safe("StInChannel", 2),
                  safe("FxRtnChannel", 2), "/Setup/MuteMaster:6/On:0"},
                 {3, muteAssign("InputChannel", 11, 3), muteAssign("InputChannel", 32, 3), muteAssign("StInChannel", 2, 3),
                  muteAssign("FxRtnChannel", 2, 3), "/Setup/MuteMaster:3/On:0"}};
    for (const auto& row : cases) {
        group(row.group);
        EXPECT_EQ(row.channel, boundTo(ch12)) << row.group;
        EXPECT_EQ(row.ch33, boundTo(page->channelButton(viewtest::ch(4, 0)))) << row.group;
        EXPECT_EQ(row.stIn3, boundTo(page->channelButton(viewtest::ch(5, 2)))) << row.group;
        EXPECT_EQ(row.fx3, boundTo(page->channelButton(viewtest::ch(6, 2)))) << row.group;
        EXPECT_EQ(row.master, boundTo(page->masterButton())) << row.group;
        EXPECT_EQ(row.group, page->groupPlate()->groupID());
    }
    // A change of the tree shows on the grid of the group it belongs to.
    ASSERT_EQ(0u, c.set(muteAssign("InputChannel", 11, 3), JVariant(1u)));
    c.settle();
    EXPECT_EQ(1, ch12->currentState());
    // The assignment in group 3 is still set in the tree. The plate goes dark only because it is
    // now bound to group 5.
    group(5);
    EXPECT_EQ(0, ch12->currentState());
}

TEST_F(MuteGroupPage, EachGroupShowsWhatItsTableSays)
{
    const struct {
        unsigned int group;
        bool grid;
        const char* message;
        bool master;
        bool pencil;
        // Groups 0 and 1 are fixed, so they offer only the message and the master. Mute safe has a
        // grid that can be cleared, but no master and no name to edit.
        bool clearAll;
    } cases[] = {{0, false, "Preconfigured (All input channels assigned).", true, false, false},
                 {1, false, "Preconfigured (All FX assigned).", true, false, false},
                 {2, true, "", true, true, true},
                 {5, true, "", true, true, true},
                 {6, true, "", false, false, true}};
    for (const auto& row : cases) {
        group(row.group);
        EXPECT_EQ(row.grid, page->channelScrollArea().isVisible()) << row.group;
        EXPECT_EQ(row.grid, page->scrollBar()->isVisible()) << row.group;
        // Grid and message take turns: exactly one of them is visible for each group.
        EXPECT_EQ(!row.grid, page->messageLabel()->isVisible()) << row.group;
        EXPECT_EQ(QString::fromLatin1(row.message), page->messageLabel()->shownText()) << row.group;
        EXPECT_EQ(row.master, page->masterButton()->isVisible()) << row.group;
        EXPECT_EQ(row.pencil, page->pencilButton()->isEnabled()) << row.group;
        EXPECT_EQ(row.clearAll, page->getContextMenu()->getItem(2)->isEnable()) << row.group;
        EXPECT_EQ(row.group, page->groupPlate()->groupID()) << row.group;
    }
    QString title;
    EXPECT_EQ(0u, page->getBookmarkTitle(title));
    EXPECT_EQ(QStringLiteral("MUTE GROUP"), title);
    EXPECT_EQ(QStringLiteral("Clear All"), page->getContextMenu()->getItem(2)->title());
}

TEST_F(MuteGroupPage, TheStepButtonsWrapRoundTheGroupRange)
{
    EXPECT_EQ(0u, page->getModelValueMinUInt(View_SettingMuteGroupAssign::MODEL_CURRENT_GROUP));
    EXPECT_EQ(6u, page->getModelValueMaxUInt(View_SettingMuteGroupAssign::MODEL_CURRENT_GROUP));
    const struct {
        unsigned int from;
        const char* button;
        unsigned int to;
    } cases[] = {{0, "ChDec", 6}, {6, "ChInc", 0}, {3, "ChInc", 4}, {3, "ChDec", 2}};
    for (const auto& row : cases) {
        group(row.from);
        tapAndSettle(step(row.button));
        EXPECT_EQ(row.to, value(View_SettingMuteGroupAssign::kCurrentGroup)) << row.from << row.button;
        EXPECT_EQ(row.to, page->groupPlate()->groupID());
    }
}

TEST_F(MuteGroupPage, ATouchAssignsOrSwitchesMuteSafeAndARefusedOneChangesNothing)
{
    Widget_ChNamePlate* ch12 = page->channelButton(kCh12);
    ASSERT_NE(nullptr, ch12);
    group(4);
    tapAndSettle(ch12);
    EXPECT_EQ(1u, value(muteAssign("InputChannel", 11, 4)));
    EXPECT_EQ(1, ch12->currentState());
    tapAndSettle(ch12);
    // A second tap takes the assignment back, so the button toggles.
    EXPECT_EQ(0u, value(muteAssign("InputChannel", 11, 4)));
    group(6);
    tapAndSettle(ch12);
    EXPECT_EQ(1u, value(safe("InputChannel", 11)));
    // The same plate now writes the mute safe switch, and the assignment it wrote for group 4
    // stays untouched.
    EXPECT_EQ(0u, value(muteAssign("InputChannel", 11, 4)));
    EXPECT_EQ(1, ch12->currentState());
    EXPECT_TRUE(c.warnings.ids.isEmpty()) << c.warnings.ids.join(",").toStdString();

    // A user without CH12's right: the tree refuses and the button shows what it holds.
    group(4);
    // 0x0FF takes away bit 8 of the channel's right. User 0 is not held back by it, so the test
    // signs in as user 2 to see the refusal.
    ASSERT_EQ(0u, c.set(inputRight(11), JVariant(0x0FFu)));
    signInAs(2);
    tapAndSettle(ch12);
    EXPECT_EQ(0u, value(muteAssign("InputChannel", 11, 4)));
    // The tap must not leave the plate lit: it has to fall back to the 0 that the tree still
    // holds.
    EXPECT_EQ(0, ch12->currentState());
    EXPECT_EQ(1, c.warnings.ids.count("WMID_PERMISSION_DENIED")) << c.warnings.ids.join(",").toStdString();
}

TEST_F(MuteGroupPage, ThePencilOpensTheNameEntryUnderItsRight)
{
    group(3);
    tapAndSettle(page->pencilButton());
    const viewtest::Request* open = c.hub.lastRequest(QStringLiteral("View_KeyboardMuteGroupName"));
    ASSERT_NE(nullptr, open);
    EXPECT_FALSE(open->posted);
    // The name entry is opened without options, so the group is not handed over in the request.
    EXPECT_TRUE(open->options.isEmpty());
    // Emptied so that the first, granted request cannot be mistaken for one made by the refused
    // tap.
    c.hub.requests.clear();
    ASSERT_EQ(0u, c.set(generalRight("MuteGroupName"), JVariant(0u)));
    signInAs(2);
    c.warnings.clear();
    tapAndSettle(page->pencilButton());
    EXPECT_EQ(nullptr, c.hub.lastRequest(QStringLiteral("View_KeyboardMuteGroupName")));
    EXPECT_EQ(QStringList({"WMID_PERMISSION_DENIED"}), c.warnings.ids);
}

TEST_F(MuteGroupPage, ClearAllClearsUnderTheRightsAndReportsTheOutcome)
{
    const struct {
        const char* name;
        unsigned int group;
        const char* withdrawn;  // a general right, or null
        int channelRight;       // CH index whose right 8 goes, or -1
        bool cleared;
        // One refused channel stops the clearing of a group for all its channels. Mute safe hangs
        // on its own general right alone, so a missing channel right does not matter there. Group
        // 1 is refused even with all rights.
        const char* told;
    } cases[] = {{"group 3, all rights", 3, nullptr, -1, true, "WMID_MENU_GENERIC_CLEAR"},
                 {"group 3, CH2 refused", 3, nullptr, 1, false, "WMID_PERMISSION_DENIED"},
                 {"mute safe, all rights", 6, nullptr, -1, true, "WMID_MENU_GENERIC_CLEAR"},
                 {"mute safe, a channel right gone", 6, nullptr, 1, true, "WMID_MENU_GENERIC_CLEAR"},
                 {"mute safe without its right", 6, "MuteSafe", -1, false, "WMID_PERMISSION_DENIED"},
                 {"group 1", 1, nullptr, -1, false, "WMID_PERMISSION_DENIED"}};
    for (const auto& row : cases) {
        signInAs(0);
        group(row.group);
        const bool safeGroup = row.group == 6;
        // Gives the address that the row's clearing would touch. Group 1 has no assignments in the
        // tree, so group 3 is filled in its place to show that nothing is written.
        const auto at = [&](const char* kind, int ch) {
            return safeGroup ? safe(kind, ch) : muteAssign(kind, ch, row.group < 2 ? 3 : int(row.group));
        };
        // CH2 is the channel whose right is cut, CH21 lies in the middle and CH40 is the last
        // input.
        for (int ch : {1, 20, 39}) {
            ASSERT_EQ(0u, c.set(at("InputChannel", ch), JVariant(1u)));
        }
        ASSERT_EQ(0u, c.set(at("StInChannel", 2), JVariant(1u)));
        ASSERT_EQ(0u, c.set(at("FxRtnChannel", 0), JVariant(1u)));
        // A mark on the other page, mute safe for a group and group 3 for mute safe, which has to
        // survive the clearing.
        ASSERT_EQ(0u, c.set(safeGroup ? muteAssign("InputChannel", 20, 3) : safe("InputChannel", 20), JVariant(1u)));
        if (row.withdrawn != nullptr) {
            ASSERT_EQ(0u, c.set(generalRight(row.withdrawn), JVariant(0u)));
        }
        if (row.channelRight >= 0) {
            ASSERT_EQ(0u, c.set(inputRight(row.channelRight), JVariant(0x0FFu)));
        }
        // User 0 passes in spite of a withdrawn right, so the rows that expect a refusal have to
        // run as user 2.
        if (row.withdrawn != nullptr || row.channelRight >= 0) {
            signInAs(2);
        }
        c.warnings.clear();
        page->menuClearAll();
        c.settle();
        EXPECT_EQ(1, c.warnings.ids.count(row.told)) << row.name << ": " << c.warnings.ids.join(",").toStdString();
        // The message of success may appear only when the clearing took place, also in rows where
        // another one is expected.
        EXPECT_EQ(row.cleared ? 1 : 0, c.warnings.ids.count("WMID_MENU_GENERIC_CLEAR")) << row.name;
        const unsigned int left = row.cleared ? 0u : 1u;
        for (int ch : {1, 20, 39}) {
            EXPECT_EQ(left, value(at("InputChannel", ch))) << row.name << " CH" << ch + 1;
        }
        EXPECT_EQ(left, value(at("StInChannel", 2))) << row.name;
        EXPECT_EQ(left, value(at("FxRtnChannel", 0))) << row.name;
        // Group 1 shows no grid, so there is no plate state to compare.
        if (row.group >= 2) {
            EXPECT_EQ(int(left), page->channelButton(viewtest::ch(3, 20))->currentState()) << row.name;
        }
        EXPECT_EQ(1u, value(safeGroup ? muteAssign("InputChannel", 20, 3) : safe("InputChannel", 20)))
            << row.name << ": the other page is left alone";
        // Back to user 0 before the rights are restored, so that the next row starts with all of
        // them.
        signInAs(0);
        if (row.withdrawn != nullptr) {
            ASSERT_EQ(0u, c.set(generalRight(row.withdrawn), JVariant(1u)));
        }
        if (row.channelRight >= 0) {
            ASSERT_EQ(0u, c.set(inputRight(row.channelRight), JVariant(0x1FFu)));
        }
        clearTree();
    }
}

TEST_F(MuteGroupPage, ClearAllIsClearedOnlyWhenEveryWriteWentThrough)
{
    group(4);
    ASSERT_EQ(0u, c.set(muteAssign("InputChannel", 5, 4), JVariant(1u)));
    ASSERT_EQ(0u, c.set(muteAssign("InputChannel", 30, 4), JVariant(1u)));
    c.settle();
    // A button whose parameter the tree does not hold.
    Widget_ChNamePlate* ch12 = page->channelButton(kCh12);
    ASSERT_NE(nullptr, ch12);
    // Input channel 99 does not exist, so the plate ends up with no parameter behind it and its
    // write has to fail.
    ch12->setParameterName(QStringLiteral("/Mixing/InputChannel:99/MuteGroup:2/Assign:0"), 0, false);
    ch12->refreshAddress(false);
    ASSERT_EQ(nullptr, ch12->modelData(0));
    page->menuClearAll();
    c.settle();
    EXPECT_EQ(QStringList({"WMID_OPERATION_FAILED"}), c.warnings.ids);
    // CH6 comes before the broken plate and CH31 after it. Both are cleared, so one failed write
    // changes the message but does not stop the rest.
    EXPECT_EQ(0u, value(muteAssign("InputChannel", 5, 4)));
    EXPECT_EQ(0u, value(muteAssign("InputChannel", 30, 4)));
    // The page's own binding comes back with the next refresh.
    ch12->setParameterName(QStringLiteral("/#PRIFIX/InputChannel:11/#MUTEON_ADDRESS"), 0, false);
    // The name just set holds placeholders, which are filled in when the group changes. The move
    // to group 5 therefore gives the plate a real address again.
    group(5);
    EXPECT_EQ(muteAssign("InputChannel", 11, 5), boundTo(ch12));
}

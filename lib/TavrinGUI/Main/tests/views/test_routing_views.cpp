// The assign, DCA member, delay and output pages.
#include "ViewsTestSupport.h"

#include <QTest>

#include "TavrinCore/TavrinChInfoMetaType.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinGUI/Common/Widget_ChNamePlate.h"
#include "TavrinGUI/Main/View_SelChAssign.h"
#include "TavrinGUI/Main/View_SelChDelay.h"
#include "TavrinGUI/Main/View_SelChMember.h"
#include "TavrinGUI/Main/View_SelChOutput.h"
#include "TavrinGUI/Main/Widget_MuteGroupButton.h"
#include "TavrinGUI/TavrinContextMenu.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"

using namespace viewtest;
using TAVRIN::TavrinChInfo;

namespace {

// Fixture for the assign, member, delay and output pages. It resets the console before each test
// but has no TearDown, so a test that writes values which could disturb another has to put them
// back itself.
class Routing : public ::testing::Test {
protected:
    void SetUp() override { console.reset(); }
    // Selects the channel, opens the named page and returns it as its own class. T must match the
    // class behind the name. The result may be null, since an ASSERT cannot be used in a function
    // with a return value, so callers check it.
    template <class T>
    T* open(const char* name, const TavrinChInfo& channel)
    {
        console.select(channel);
        EXPECT_TRUE(console.open(name));
        T* view = console.view<T>(name);
        EXPECT_NE(nullptr, view);
        return view;
    }
    // Gives the address of one binding of the widget, the first by default. A missing widget or
    // binding gives "(none)" and not an empty string, so it stays distinct from a binding whose
    // address is empty.
    static QString address(UIWidgets::PAWidget* widget, unsigned int slot = 0)
    {
        return widget != nullptr && widget->bindingCount() > slot ? widget->binding(slot).resolvedAddress()
                                                                  : QString("(none)");
    }
    // A press and a release, as a user would make them. On a null button the ASSERT leaves this
    // helper only, and the calling test goes on.
    static void click(UIWidgets::PAButton* button)
    {
        ASSERT_NE(nullptr, button);
        button->press();
        button->release();
    }
    Console& console = Console::get();
};

}  // namespace

// ---------------------------------------------------------------- assign

TEST_F(Routing, AssignBindsTheSelectedChannel)
{
    TAVRIN::View_SelChAssign* view = open<TAVRIN::View_SelChAssign>("View_SelChAssign", ch(3, 4));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(QString("/Mixing/InputChannel:4/ToStereo:0/Assign:0"),
              address(view->findChild<UIWidgets::PAWidget*>("assign_button_stereo")));
    EXPECT_EQ(QString("/Mixing/InputChannel:4/ToMono:0/Level:0"),
              address(view->findChild<UIWidgets::PAWidget*>("assign_slider_level")));
    // DCA buttons carry the group number plus one as their tag, so tag 2 is group 1.
    EXPECT_EQ(QString("/Mixing/InputChannel:4/DCAGroup:1/Assign:0"), address(view->findChildByTag(2, kAll)));
    // Mute group buttons: INPUT and FX fixed, the four groups on a grid.
    const struct {
        // Mute group tags start at 11, so tag 14 is group 3. The grid steps by 81 across and 56
        // down: group 3 sits at 96 + 3 * 81 = 339, one row below INPUT and FX.
        unsigned int tag;
        QPoint at;
        unsigned int corner;
        const char* address;
    } mutes[] = {{9, {96, 300}, 1, ""},
                 {10, {177, 300}, 0, ""},
                 {11, {96, 356}, 4, "/Mixing/InputChannel:4/MuteGroup:0/Assign:0"},
                 {14, {339, 356}, 8, "/Mixing/InputChannel:4/MuteGroup:3/Assign:0"}};
    for (const auto& m : mutes) {
        TAVRIN::Widget_MuteGroupButton* button =
            qobject_cast<TAVRIN::Widget_MuteGroupButton*>(view->findChildByTag(m.tag, kAll));
        ASSERT_NE(nullptr, button) << m.tag;
        EXPECT_EQ(m.at, button->pos());
        EXPECT_EQ(m.corner, button->roundedCorner());
        // Tags 9 and 10 are disabled and act as lamps for the kind of channel, so only tags from
        // 11 on are checked for an address.
        EXPECT_EQ(m.tag >= 11, button->isEnabled());
        if (m.tag >= 11) {
            EXPECT_EQ(QString(m.address), address(button));
        }
    }
    EXPECT_TRUE(qobject_cast<UIWidgets::PAButton*>(view->findChildByTag(9, kAll))->isOnState());
    EXPECT_FALSE(qobject_cast<UIWidgets::PAButton*>(view->findChildByTag(10, kAll))->isOnState());

    // Safes of input channel 5, and of an extended input after the 32 inputs.
    console.select(ch(3, 5));
    EXPECT_EQ(QString("/Setup/MuteSafe:0/InputChannel:5/On:0"),
              address(view->findChild<UIWidgets::PAWidget*>("assign_mutesafe_button")));
    UIWidgets::PAWidget* safe = view->findChild<UIWidgets::PAWidget*>("assign_recallsafe_button");
    EXPECT_EQ(QString("/Setup/RecallSafe:0/ZQ:0/InputChannel:5/SafeOn:0"), address(safe));
    // The button has two bindings: the first is the safe switch, the second the target of the
    // safe.
    EXPECT_EQ(QString("/Setup/RecallSafe:0/ZQ:0/InputChannel:5/Target:0"), address(safe, 1));
    // Extended input 1 comes after the 32 inputs, so the tree knows it as InputChannel 32 + 1 =
    // 33, under the safes as well as under Mixing.
    console.select(ch(4, 1));
    EXPECT_EQ(QString("/Setup/RecallSafe:0/ZQ:0/InputChannel:33/SafeOn:0"), address(safe));
    EXPECT_EQ(QString("/Mixing/InputChannel:33/ToStereo:0/Assign:0"),
              address(view->findChild<UIWidgets::PAWidget*>("assign_button_stereo")));

    // An FX return lights "FX" and binds its own mute safe.
    console.select(ch(6, 2));
    EXPECT_FALSE(qobject_cast<UIWidgets::PAButton*>(view->findChildByTag(9, kAll))->isOnState());
    EXPECT_TRUE(qobject_cast<UIWidgets::PAButton*>(view->findChildByTag(10, kAll))->isOnState());
    EXPECT_EQ(QString("/Setup/MuteSafe:0/FxRtnChannel:2/On:0"),
              address(view->findChild<UIWidgets::PAWidget*>("assign_mutesafe_button")));
    EXPECT_TRUE(unresolvedAddresses(*view).isEmpty()) << unresolvedAddresses(*view).join("\n").toStdString();

    // A group has an assign module but nothing of this page shows.
    console.select(ch(8, 0));
    // Direct children are enough, since a widget inside a hidden parent is not visible either.
    for (UIWidgets::PAWidget* widget : view->findChildren<UIWidgets::PAWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
    }
}

// Checks both directions: a press has to reach the tree, and a write to the tree has to reach the
// button. It also covers the jump to the recall safe settings and the bookmark title.
TEST_F(Routing, AssignPressesWriteTheTreeAndTheTreeShows)
{
    TAVRIN::View_SelChAssign* view = open<TAVRIN::View_SelChAssign>("View_SelChAssign", ch(3, 6));
    ASSERT_NE(nullptr, view);
    const QString dca = "/Mixing/InputChannel:6/DCAGroup:2/Assign:0";
    // Starts from 0, so that the click has to turn the assignment on.
    ASSERT_EQ(0u, console.set(dca, JVariant(static_cast<unsigned char>(0))));
    // Tag 3 is DCA group 2, by the same shift of one as above.
    click(qobject_cast<UIWidgets::PAButton*>(view->findChildByTag(3, kAll)));
    EXPECT_EQ(1u, console.get(dca).toUInt32());
    click(qobject_cast<UIWidgets::PAButton*>(view->findChildByTag(12, kAll)));  // mute group 1
    EXPECT_EQ(1u, console.get("/Mixing/InputChannel:6/MuteGroup:1/Assign:0").toUInt32());
    (void)console.set("/Mixing/InputChannel:6/MuteGroup:1/Assign:0", JVariant(static_cast<unsigned char>(0)));

    UIWidgets::PAButton* stereo = view->findChild<UIWidgets::PAButton*>("assign_button_stereo");
    // Off first and then on, so the lit button at the end is a change that came from the tree and
    // not an old state.
    ASSERT_EQ(0u, console.set("/Mixing/InputChannel:6/ToStereo:0/Assign:0", JVariant(static_cast<unsigned char>(0))));
    console.settle();
    EXPECT_FALSE(stereo->isOnState());
    ASSERT_EQ(0u, console.set("/Mixing/InputChannel:6/ToStereo:0/Assign:0", JVariant(static_cast<unsigned char>(1))));
    console.settle();
    EXPECT_TRUE(stereo->isOnState());
    (void)console.set(dca, JVariant(static_cast<unsigned char>(0)));

    // Calls the handler directly with the button, so neither a click nor the button's connection
    // is exercised here.
    view->releasedJumpButton(view->findChild<UIWidgets::PAButton*>("assign_setting_recallsafe_button"));
    const Request* jump = console.hub.lastRequest("View_SettingRecallSafe");
    ASSERT_NE(nullptr, jump);
    EXPECT_TRUE(jump->posted);
    // The option holds a TavrinChInfo object, so it must be read back as that type and not as a
    // number.
    EXPECT_EQ(ch(3, 6), jump->options.value("_ChInfo").value<TavrinChInfo>());
    QString title;
    // The title comes back through the argument; the returned 0 reports success.
    EXPECT_EQ(0u, view->getBookmarkTitle(title));
    EXPECT_EQ(QString("ASSIGN"), title);
}

// ---------------------------------------------------------------- member

TEST_F(Routing, MemberButtonsFollowTheModelAndTheDCA)
{
    // Builds the page anew for each model, because the number of channel plates depends on it.
    for (const ModelCase& m : kModels) {
        viewtest::Model model(m.type);
        // Must follow the model, or the page would still have the plates of the one before.
        console.remakeViews();
        TAVRIN::View_SelChMember* view = open<TAVRIN::View_SelChMember>("View_SelChMember", ch(7, 2));
        ASSERT_NE(nullptr, view);
        const QList<TAVRIN::Widget_ChNamePlate*> plates =
            view->container()->findChildren<TAVRIN::Widget_ChNamePlate*>();
        const int all = static_cast<int>(TavrinChInfo::getInputAllChNum());
        // After the inputs come four more plates, two stereo inputs and two FX returns. Each of
        // them stands for a pair and carries its left channel: ids 0 and 2.
        ASSERT_EQ(all + 4, plates.size()) << m.name;
        EXPECT_EQ(ch(5, 0), plates[all]->chInfo()) << m.name;
        EXPECT_EQ(ch(5, 2), plates[all + 1]->chInfo()) << m.name;
        EXPECT_EQ(ch(6, 2), plates[all + 3]->chInfo()) << m.name;
        // Eight plates to a row, 81 apart across and 56 down. With 40 inputs the first stereo
        // plate lands at column 0 of row 5, so at x 2 and y 280.
        EXPECT_EQ(QRect((all % 8) * 81 + 2, (all / 8) * 56, 78, 53), plates[all]->geometry()) << m.name;
        EXPECT_EQ(QString("/Mixing/InputChannel:7/DCAGroup:2/Assign:0"), address(plates[7])) << m.name;
        EXPECT_EQ(QString("/Mixing/StInChannel:2/DCAGroup:2/Assign:0"), address(plates[all + 1])) << m.name;
        // Plate 7 is the last of the first row, which is why its corner differs from its
        // neighbours'.
        EXPECT_EQ(2u, plates[7]->roundedCorner());
        EXPECT_TRUE(plates[all]->isLRBundleMode());
        EXPECT_EQ(QString("/Setup/RecallSafe:0/ZQ:0/DCA:2/SafeOn:0"),
                  address(view->findChild<UIWidgets::PAWidget*>("assign_recallsafe_button")));
    }
    // The last model has gone out of scope, so the views are remade for the one now in force.
    console.remakeViews();
    // With 40 inputs, index 39 is the last extended input and 40 the first stereo input. The four
    // extra plates end at 43, so 44 gives an invalid channel.
    EXPECT_EQ(ch(4, 7), TAVRIN::View_SelChMember::getChInfo(39));
    EXPECT_EQ(ch(5, 0), TAVRIN::View_SelChMember::getChInfo(40));
    EXPECT_FALSE(TAVRIN::View_SelChMember::getChInfo(44).isValid());

    // A group: no channel buttons, an unbound recall safe.
    TAVRIN::View_SelChMember* view = open<TAVRIN::View_SelChMember>("View_SelChMember", ch(8, 1));
    EXPECT_FALSE(view->container()->isVisible());
    // No model data behind the first binding means that the button is not bound.
    EXPECT_EQ(nullptr, view->findChild<UIWidgets::PAWidget*>("assign_recallsafe_button")->modelData(0));
}

// Clears the members of one DCA twice, first with a right missing on one stereo input and then
// with all rights. The first pass must leave that channel alone and still clear the other one; the
// warnings tell the two outcomes apart.
TEST_F(Routing, ClearAllTakesEveryPermittedChannelOut)
{
    TAVRIN::View_SelChMember* view = open<TAVRIN::View_SelChMember>("View_SelChMember", ch(7, 1));
    ASSERT_NE(nullptr, view);
    const QString input = "/Mixing/InputChannel:3/DCAGroup:1/Assign:0";
    const QString stereo = "/Mixing/StInChannel:2/DCAGroup:1/Assign:0";
    const QString rights = "/Security/UserAccount:0/ZQ:0/UserLevel:0/StInChannel:2/Target:0";
    // A press makes a member.
    UIWidgets::PAButton* button = qobject_cast<UIWidgets::PAButton*>(view->container()->findChildByTag(ch(3, 3).toData(), kAll));
    click(button);
    EXPECT_EQ(1u, console.get(input).toUInt32());
    ASSERT_EQ(0u, console.set(stereo, JVariant(static_cast<unsigned char>(1))));

    // Without the right on one stereo input: everyone else is cleared.
    ASSERT_EQ(0u, console.set(rights, JVariant(static_cast<unsigned short>(0x0FF))));
    view->menuClearAll();
    EXPECT_EQ(0u, console.get(input).toUInt32());
    EXPECT_EQ(1u, console.get(stereo).toUInt32());
    // The whole list is compared: one refusal, and no message about a completed clear beside it.
    EXPECT_EQ(QStringList({"WMID_PERMISSION_DENIED"}), console.warnings.ids);

    ASSERT_EQ(0u, console.set(rights, JVariant(static_cast<unsigned short>(0x1FF))));
    // The tree's own write check follows the rights on its next round.
    ASSERT_TRUE(waitFor([&] { return console.set(stereo, JVariant(static_cast<unsigned char>(1))) == 0; }));
    // The refusal from the first pass would otherwise still be in the list compared below.
    console.warnings.clear();
    view->menuClearAll();
    EXPECT_EQ(0u, console.get(stereo).toUInt32());
    EXPECT_EQ(QStringList({"WMID_MENU_GENERIC_CLEAR"}), console.warnings.ids);
    // Items are asked for by fixed position: 2 is "Clear All", and position 0, which this page
    // does not fill, gives null.
    EXPECT_EQ(QString("Clear All"), view->getContextMenu()->getItem(2)->title());
    EXPECT_EQ(nullptr, view->getContextMenu()->getItem(0));
}

// ---------------------------------------------------------------- delay

TEST_F(Routing, DelayLinkButtonsNameThePair)
{
    TAVRIN::View_SelChDelay* view = open<TAVRIN::View_SelChDelay>("View_SelChDelay", ch(5, 2));
    ASSERT_NE(nullptr, view);
    UIWidgets::PAButton* left = view->findChild<UIWidgets::PAButton*>("LinkL");
    UIWidgets::PAButton* right = view->findChild<UIWidgets::PAButton*>("LinkR");
    UIWidgets::PAButton* link = view->findChild<UIWidgets::PAButton*>("LinkOn");
    // Stereo input ids 2 and 3 are the sides of pair 2, hence STIN2L and STIN2R. The lit button
    // marks the selected side.
    EXPECT_EQ(QString("STIN2L"), left->title());
    EXPECT_EQ(QString("STIN2R"), right->title());
    EXPECT_TRUE(left->isOnState());
    EXPECT_FALSE(right->isOnState());
    // L with the left side selected writes nothing; R selects the partner.
    view->releaseButtonLinkL(left);
    console.settle();
    EXPECT_EQ(ch(5, 2), console.selected());
    view->releaseButtonLinkR(right);
    console.settle();
    EXPECT_EQ(ch(5, 3), console.selected());
    EXPECT_TRUE(right->isOnState());

    // The L/R link of the pair's delays.
    const bool linked = link->isOnState();
    view->releaseButtonLinkOn(link);
    ASSERT_TRUE(waitFor([&] { return link->isOnState() != linked; }));
    view->releaseButtonLinkOn(link);
    ASSERT_TRUE(waitFor([&] { return link->isOnState() == linked; }));

    // A matrix shows the buttons only while it is half of a pair.
    console.select(ch(14, 1));
    EXPECT_FALSE(left->isVisible());
    // Relation 1 makes the matrix half of a pair. The buttons appear some time after the write, so
    // the test waits for them.
    ASSERT_EQ(0u, console.set("/Mixing/Matrix:1/Signal:0/Relation:0", JVariant(static_cast<unsigned short>(1))));
    ASSERT_TRUE(waitFor([&] { return left->isVisible(); }));
    console.select(ch(14, 1));
    (void)console.set("/Mixing/Matrix:1/Signal:0/Relation:0", JVariant(static_cast<unsigned short>(0)));
    // Matrix ids 0 and 1 are named from 1. The selected id 1 is the right half, so the right
    // button is lit.
    EXPECT_EQ(QString("MTRX1"), left->title());
    EXPECT_EQ(QString("MTRX2"), right->title());
    EXPECT_TRUE(right->isOnState());
}

TEST_F(Routing, DelayValueBoxesOpenTheKeypadInTheirUnit)
{
    TAVRIN::View_SelChDelay* view = open<TAVRIN::View_SelChDelay>("View_SelChDelay", ch(5, 2));
    ASSERT_NE(nullptr, view);
    // Each box hands its own unit to the keypad, while the address stays the same for all four.
    const struct {
        const char* box;
        const char* unit;
    } cases[] = {{"FLabelDelayFrame", "frame"}, {"FLabelDelayMeter", "meter"}, {"FLabelDelayFeet", "feet"},
                 {"FLabelDelayMS", "ms"}};
    for (const auto& c : cases) {
        TAVRIN::Widget_FocusableLabel* box = view->findChild<TAVRIN::Widget_FocusableLabel*>(c.box);
        ASSERT_NE(nullptr, box) << c.box;
        EXPECT_EQ(QString("/Mixing/StInChannel:2/Delay:0/Time:0"), address(box));
        // The expression turns the one stored time into the unit of the box; without it the boxes
        // could not differ.
        EXPECT_NE(nullptr, box->expression(0));
        view->releasedDelayTime(box);
        const Request* keypad = console.hub.lastRequest("View_KeyboardDelayTime");
        ASSERT_NE(nullptr, keypad);
        EXPECT_EQ(QString(c.unit), keypad->options.value("_Unit").toString());
        EXPECT_EQ(QString("DelayTime"), keypad->options.value("_Title").toString());
        EXPECT_EQ(QString("/Mixing/StInChannel:2/Delay:0/Time:0"), keypad->options.value("_MMSAddress").toString());
        EXPECT_EQ(ch(5, 2), keypad->options.value("_ChInfo").value<TavrinChInfo>());
    }
    // The boxes show one time in four units.
    ASSERT_EQ(0u, console.set("/Mixing/StInChannel:2/Delay:0/Time:0", JVariant(10000u)));
    console.settle();
    EXPECT_EQ(QString("10.00"), view->findChild<TAVRIN::Widget_FocusableLabel*>("FLabelDelayMS")->title());
}

TEST_F(Routing, DelayMenuCopiesAndPastesTheDelayOnly)
{
    TAVRIN::View_SelChDelay* view = open<TAVRIN::View_SelChDelay>("View_SelChDelay", ch(5, 0));
    ASSERT_NE(nullptr, view);
    // The copy buffer is static and belongs to no page. It is loaded with a whole channel first, a
    // type the delay page does not accept, so Paste has to be disabled.
    TAVRIN::TavrinContextMenu* menu = view->getContextMenu();
    (void)TAVRIN::TavrinCopyBuffer::copyCH(TAVRIN::TavrinCopyBuffer::COPY_CH, ch(5, 0));
    (void)view->updateMenuStatus();
    EXPECT_FALSE(menu->getItem(1)->isEnable());
    console.warnings.clear();
    // Called past the disabled entry, to show that the handler checks the copy type itself.
    view->menuPaste();  // another copy type: nothing, silently
    EXPECT_TRUE(console.warnings.ids.isEmpty());

    // An uncommon value, so finding it in the matrix later can only come from the paste.
    ASSERT_EQ(0u, console.set("/Mixing/StInChannel:0/Delay:0/Time:0", JVariant(2500u)));
    view->menuCopy();
    EXPECT_EQ(QStringList({"WMID_MENU_COPY"}), console.warnings.ids);
    EXPECT_EQ(QString("Delay Parameters Copied"), console.warnings.texts.last());
    EXPECT_TRUE(menu->getItem(1)->isEnable());
    // The target is another kind of channel: a delay copied from a stereo input can be pasted into
    // a matrix.
    console.select(ch(14, 2));
    console.warnings.clear();
    view->menuPaste();
    EXPECT_EQ(QStringList({"WMID_MENU_PASTE"}), console.warnings.ids);
    EXPECT_EQ(2500u, console.get("/Mixing/Matrix:2/Delay:0/Time:0").toUInt32());

    // The handler asks for a confirmation and names the copy type and this page in the request;
    // the test looks at the request only.
    view->menuDefault();
    const Request* reset = console.hub.lastRequest("View_ConfirmReturnDefaultChSetting");
    ASSERT_NE(nullptr, reset);
    EXPECT_EQ(17, reset->options.value("_CopyType").toInt());
    EXPECT_EQ(QString("View_SelChDelay"), reset->options.value("_ViewName").toString());
}

// ---------------------------------------------------------------- output

TEST_F(Routing, OutputStripsByLayoutKind)
{
    // Three strips share the page. A pair puts its left channel in BASE_MONO at x 34 and its right
    // one in BASE_ST_R at 294; a single channel has BASE_MONO alone at 234. BASE_SUB shows for
    // ch(10, 3) but not for the other rows.
    TAVRIN::View_SelChOutput* view = open<TAVRIN::View_SelChOutput>("View_SelChOutput", ch(13, 1));
    ASSERT_NE(nullptr, view);
    UIWidgets::PABase* mono = view->findChild<UIWidgets::PABase*>("BASE_MONO");
    UIWidgets::PABase* right = view->findChild<UIWidgets::PABase*>("BASE_ST_R");
    UIWidgets::PABase* sub = view->findChild<UIWidgets::PABase*>("BASE_SUB");
    const struct {
        TavrinChInfo channel;
        bool mono;
        int monoX;
        TavrinChInfo monoCh;
        bool right;
        TavrinChInfo rightCh;
        bool sub;
    } cases[] = {{ch(13, 1), true, 34, ch(13, 0), true, ch(13, 1), false},
                 {ch(10, 3), true, 34, ch(10, 2), true, ch(10, 3), true},
                 {ch(14, 1), true, 234, ch(14, 1), false, ch(14, 1), false},
                 {ch(9, 4), true, 234, ch(9, 4), false, ch(9, 4), false},
                 {ch(11, 0), false, 0, ch(11, 0), false, ch(11, 0), false}};
    for (const auto& c : cases) {
        // Only the selection changes between rows, so each row also checks that the layout of the
        // row before is undone.
        console.select(c.channel);
        EXPECT_EQ(c.mono, mono->isVisible()) << c.channel.toString(4);
        EXPECT_EQ(c.right, right->isVisible()) << c.channel.toString(4);
        EXPECT_EQ(c.sub, sub->isVisible()) << c.channel.toString(4);
        // Position, tag and addresses count only for a strip on show; the values in the row of the
        // monitor are not read.
        if (c.mono) {
            EXPECT_EQ(QPoint(c.monoX, 90), mono->pos());
            // The strip carries its channel as a packed number in its tag, the left one even when
            // the right half is selected.
            EXPECT_EQ(c.monoCh.toData(), mono->tag());
            // toString(0) gives the channel's address in the tree, to which the parameter path is
            // added.
            EXPECT_EQ(QString::fromStdString(c.monoCh.toString(0)) + "/Output:0/Gain:0",
                      address(mono->findChildByTag(106, kAll)));
            EXPECT_EQ(QString::fromStdString(c.monoCh.toString(0)) + "/Output:0/Phase:0",
                      address(mono->findChildByTag(104, kAll)));
        }
        if (c.right) {
            EXPECT_EQ(QPoint(294, 90), right->pos());
            EXPECT_EQ(c.rightCh.toData(), right->tag());
        }
        if (c.sub) {
            // The sub strip is bound to the selected channel, here ch(10, 3), and not to the left
            // half of the pair.
            EXPECT_EQ(QString::fromStdString(c.channel.toString(0)) + "/ToMono:0/Level:0",
                      address(sub->findChildByTag(113, kAll)));
        }
    }
    // The recall safe of each output kind.
    const struct {
        TavrinChInfo channel;
        const char* address;
    } safes[] = {{ch(9, 1), "/Setup/RecallSafe:0/ZQ:0/Mix:1/SafeOn:0"},
                 {ch(10, 3), "/Setup/RecallSafe:0/ZQ:0/StMix:3/SafeOn:0"},
                 {ch(12, 0), "/Setup/RecallSafe:0/ZQ:0/Mono:0/SafeOn:0"},
                 {ch(13, 1), "/Setup/RecallSafe:0/ZQ:0/Stereo:1/SafeOn:0"},
                 {ch(14, 2), "/Setup/RecallSafe:0/ZQ:0/Matrix:2/SafeOn:0"}};
    // The monitor has no output page: it gave way to another one.
    view = open<TAVRIN::View_SelChOutput>("View_SelChOutput", ch(9, 1));
    UIWidgets::PAWidget* safe = view->findChild<UIWidgets::PAWidget*>("assign_recallsafe_button");
    for (const auto& s : safes) {
        console.select(s.channel);
        // The id is kept as selected: ch(10, 3) gives StMix:3, not the left half of its pair.
        EXPECT_EQ(QString(s.address), address(safe));
        EXPECT_TRUE(unresolvedAddresses(*view).isEmpty()) << unresolvedAddresses(*view).join("\n").toStdString();
    }
}

// A port's source holds the packed number of the channel patched to it, and 0 means none. The text
// is built from the ports that hold the strip's channel.
TEST_F(Routing, OmniOutListsThePortsOfTheStrip)
{
    TAVRIN::View_SelChOutput* view = open<TAVRIN::View_SelChOutput>("View_SelChOutput", ch(9, 2));
    ASSERT_NE(nullptr, view);
    const QString patch = "/Processing/BuiltIn:0/OutputPort:%1/Patch:0/Source:0";
    const unsigned int aux = ch(9, 2).toData();
    // Clears all 16 ports first, since a patch left from elsewhere would change the text.
    for (unsigned int port = 0; port < 16; ++port) {
        ASSERT_EQ(0u, console.set(patch.arg(port), JVariant(0u)));
    }
    EXPECT_EQ(QString(), view->omniOutText(ch(9, 2)));
    (void)console.set(patch.arg(2), JVariant(aux));
    (void)console.set(patch.arg(3), JVariant(aux));
    // Ports count from 0 in the tree and from 1 in the text, so 2 and 3 read "3.4".
    EXPECT_EQ(QString("3.4"), view->omniOutText(ch(9, 2)));
    (void)console.set(patch.arg(8), JVariant(aux));
    // Two ports at most are named; the third, port 8, appears only as the plus sign.
    EXPECT_EQ(QString("3.4 +"), view->omniOutText(ch(9, 2)));
    (void)console.set(patch.arg(0), JVariant(aux));
    // Ports are listed in rising order whatever the order of patching. Ports 0, 2, 3 and 8 now
    // match, so the first two give "1.3" and the rest the plus sign.
    EXPECT_EQ(QString("1.3 +"), view->omniOutText(ch(9, 2)));
    // Unpatches the ports used here, as the fixture puts nothing back.
    for (unsigned int port : {0u, 2u, 3u, 8u}) {
        (void)console.set(patch.arg(port), JVariant(0u));
    }

    // A press anywhere on the area acts on the jump button.
    UIWidgets::PABase* strip = view->findChild<UIWidgets::PABase*>("BASE_MONO");
    QWidget* area = strip->findChildByTag(101, kAll);
    // A real mouse event on the area, not a call to the handler, so the way from the area to the
    // jump button is tested as well.
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    const Request* omni = console.hub.lastRequest("View_SettingOmniOut");
    ASSERT_NE(nullptr, omni);
    EXPECT_EQ(QString("View_SelChOutput"), omni->options.value("_LeftButton").toString());
}

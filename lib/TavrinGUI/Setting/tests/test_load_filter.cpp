// The load filter pop-up on a running console core: what the mode shows,
// when Load may run, what the selector asks for, what is remembered, and a
// refused load.
#include "SettingPagesSupport.h"

#include "TavrinGUI/Scene/FileItemCacheMetaType.h"
#include "TavrinGUI/Setting/View_SettingLoadFilter.h"

using namespace settingtest;
using TAVRIN::View_SettingLoadFilter;
typedef MMSFUNC::LoadItemSelectorForZQ S;

namespace {

const char* const kMode = "/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/SelectMode:0";
// Turns the short item names of kItems into full status paths; the prefix must stay the same as
// the one in kMode.
QString on(const char* item)
{
    return QStringLiteral("/ConsoleStatus/GUI:0/View_SettingLoadFilter:0/") + item;
}
// The nine remembered boxes. TearDown() finds the override entry by its "Override" prefix, because
// it is the one that goes back to 0 instead of 1.
const char* const kItems[] = {"On:0/Scene:0",      "On:0/Scene:1",           "On:0/Library:0",
                              "On:0/Library:1",    "On:0/RecallSafe:0",      "On:0/UserDefinedControl:0",
                              "On:0/CustomFaderBank:0", "OverrideSceneLibraryes:0", "On:0/UserAccount:0"};

// Tests first write the remembered mode and boxes with remember(), then open() the page on them,
// tap, and read either the generated selector or the stored status. All tests share one console,
// so whatever a test stores outlives it unless TearDown() puts it back.
class LoadFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        dropPage("View_SettingLoadFilter");
    }
    void TearDown() override
    {
        // The page is closed, its posted events are run and it is dropped before the remembered
        // settings are written back to mode 0 with every part ticked and the override unticked.
        c.close("LayerIncoming");
        settlePosted();
        dropPage("View_SettingLoadFilter");
        (void)c.set(kMode, JVariant(0u));
        for (const char* item : kItems) {
            (void)c.set(on(item), JVariant(QString(item).startsWith("Override") ? 0u : 1u));
        }
        c.reset();
    }
    // Every remembered box off, in the given mode.
    void remember(unsigned int mode, bool boxes)
    {
        // Mode 0 is All and 1 is Custom. A failed assertion here leaves only this helper, not the
        // calling test.
        ASSERT_EQ(0u, c.set(kMode, JVariant(mode)));
        for (const char* item : kItems) {
            // The flag goes to all nine boxes, the override included; a test that wants the
            // override off while the rest are on must write it again afterwards.
            ASSERT_EQ(0u, c.set(on(item), JVariant(boxes ? 1u : 0u)));
        }
        c.settle();
    }
    View_SettingLoadFilter* open()
    {
        // The page gets an empty file item, which is enough to show it and build selectors, but
        // makes a real load fail.
        TAVRIN::FileItemCache item;
        // EXPECT and not ASSERT, since googletest's fatal assertions need a function returning
        // void. Callers check the returned pointer themselves.
        EXPECT_TRUE(openPage("View_SettingLoadFilter",
                             QMap<QString, QVariant>{{"_ItemCache", QVariant::fromValue(item)}}));
        settlePosted();
        return pageOf<View_SettingLoadFilter>("View_SettingLoadFilter");
    }
    Console& c = settingConsole();
    AccountsScope accounts;
};

}  // namespace

TEST_F(LoadFilter, AllHidesTheItemsAndCustomShowsThem)
{
    remember(0, true);
    View_SettingLoadFilter* v = open();
    ASSERT_NE(nullptr, v);
    // isVisible() in Qt is true only if all parents are shown as well, so the checks on tags 18 to
    // 21 also prove that the page itself is up.
    for (unsigned int tag = 1; tag <= 17; ++tag) {
        UIWidgets::PAWidget* w = v->findChildByTag(tag, 0xFFFFFFFFu);
        ASSERT_NE(nullptr, w) << tag;
        EXPECT_FALSE(w->isVisible()) << tag;
    }
    for (unsigned int tag = 18; tag <= 21; ++tag) {
        EXPECT_TRUE(v->findChildByTag(tag, 0xFFFFFFFFu)->isVisible()) << tag;
    }
    EXPECT_TRUE(v->loadButton()->isEnabled());
    // The mode is changed in the console status and not by a tap: the open page must follow it
    // without being reopened. Load stays enabled because every box is ticked.
    ASSERT_EQ(0u, c.set(kMode, JVariant(1u)));
    c.settle();
    EXPECT_TRUE(v->findChildByTag(11, 0xFFFFFFFFu)->isVisible());
    EXPECT_TRUE(v->loadButton()->isEnabled());
}

TEST_F(LoadFilter, CustomWithNothingTickedCannotLoad)
{
    remember(1, false);
    View_SettingLoadFilter* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_FALSE(v->loadButton()->isEnabled());
    // The override box alone is no part to load.
    tap(v->box(View_SettingLoadFilter::TAG_OVERRIDE_BOX));
    EXPECT_FALSE(v->loadButton()->isEnabled());
    // The user accounts alone, as the administrator, are.
    tap(v->box(View_SettingLoadFilter::TAG_USER_ACCOUNT_BOX));
    EXPECT_TRUE(v->loadButton()->isEnabled());
    // Only two boxes are ticked by now, user accounts and override, and the selector must carry
    // exactly these choices. ITEM_ALL stays out because the mode is Custom.
    const S selector = v->generateLoadSelector();
    EXPECT_TRUE(selector.isSelected(S::ITEM_USER_ACCOUNT));
    EXPECT_FALSE(selector.isSelected(S::ITEM_ALL));
    EXPECT_FALSE(selector.isSelected(S::ITEM_SCENE_A));
    EXPECT_TRUE(selector.overwritesProtectedItems());
}

TEST_F(LoadFilter, ProtectedItemsStayUnlessTheOverrideBoxIsTicked)
{
    remember(0, true);
    ASSERT_EQ(0u, c.set(on("OverrideSceneLibraryes:0"), JVariant(0u)));
    c.settle();
    View_SettingLoadFilter* v = open();
    ASSERT_NE(nullptr, v);
    // remember() ticked the override too, hence the separate write of 0 before the page was
    // opened. The selector is a snapshot, so the test generates a new one after each change.
    S selector = v->generateLoadSelector();
    EXPECT_FALSE(selector.overwritesProtectedItems());
    // All mode still copies the hidden boxes, and asks for the whole show.
    EXPECT_TRUE(selector.isSelected(S::ITEM_ALL));
    for (unsigned int item : {S::ITEM_SCENE_A, S::ITEM_SCENE_B, S::ITEM_LIBRARY_A, S::ITEM_LIBRARY_B,
                              S::ITEM_USER_DEFINED_CONTROLS, S::ITEM_RECALL_SAFE, S::ITEM_CUSTOM_FADER_BANK,
                              S::ITEM_USER_ACCOUNT}) {
        EXPECT_TRUE(selector.isSelected(item)) << item;
    }
    tap(v->box(View_SettingLoadFilter::TAG_OVERRIDE_BOX));
    EXPECT_TRUE(v->generateLoadSelector().overwritesProtectedItems());
    // A box that cannot be used asks for nothing, the override included.
    v->box(View_SettingLoadFilter::TAG_OVERRIDE_BOX)->setEnabled(false);
    EXPECT_FALSE(v->generateLoadSelector().overwritesProtectedItems());
    v->box(View_SettingLoadFilter::TAG_OVERRIDE_BOX)->setEnabled(true);
}

TEST_F(LoadFilter, OnlyTheAdministratorLoadsUserAccounts)
{
    remember(1, true);
    // Account 2 stands for any user who is not the administrator, and is set before the page
    // opens.
    ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(2u)));
    c.settle();
    View_SettingLoadFilter* v = open();
    ASSERT_NE(nullptr, v);
    for (unsigned int tag : {18u, 19u, 20u}) {
        EXPECT_FALSE(v->findChildByTag(tag, 0xFFFFFFFFu)->isEnabled()) << tag;
    }
    // The remembered value for this box is 1, yet the box shows off and the selector leaves the
    // accounts out. The other parts, such as scene B, keep their remembered choice.
    EXPECT_FALSE(v->box(View_SettingLoadFilter::TAG_USER_ACCOUNT_BOX)->isOnState());
    EXPECT_FALSE(v->generateLoadSelector().isSelected(S::ITEM_USER_ACCOUNT));
    EXPECT_TRUE(v->generateLoadSelector().isSelected(S::ITEM_SCENE_B));
}

TEST_F(LoadFilter, ALoadRemembersTheChoiceAndARefusedOneSaysSo)
{
    remember(1, true);
    View_SettingLoadFilter* v = open();
    ASSERT_NE(nullptr, v);
    // Box 12 belongs to On:0/Scene:1. It starts ticked, so this tap unticks it; Cancel must leave
    // the stored 1 alone, and the reopened page must show the box ticked again.
    tap(v->box(12));
    tap(v->box(15));
    // Cancelling forgets the change.
    tap(v->findChild<UIWidgets::PAButton*>("CancelButton"));
    settlePosted();
    EXPECT_EQ(1u, c.get(on("On:0/Scene:1")).toUInt32());
    v = open();
    EXPECT_TRUE(v->box(12)->isOnState());
    tap(v->box(12));
    // Emptied here so that the warning and the progress request found below can come only from
    // this load.
    c.warnings.clear();
    c.hub.requests.clear();
    // The file item is empty: the load is refused at once.
    tap(v->loadButton());
    settlePosted();
    // The choice is stored when Load is pressed, whether or not the load succeeds: the unticked
    // box is now 0 although the load was refused.
    EXPECT_EQ(0u, c.get(on("On:0/Scene:1")).toUInt32());
    EXPECT_EQ(1, c.warnings.ids.count("WMID_OPERATION_FAILED"));
    // The progress pop-up is already gone by now, so the recorded request is the proof that it was
    // asked for. Both layers must end up empty.
    const viewtest::Request* progress = c.hub.lastRequest("View_ConfirmProgressBarSaveLoad");
    ASSERT_NE(nullptr, progress);
    EXPECT_EQ(QString("Loading..."), progress->options.value("_Message").toString());
    EXPECT_TRUE(c.current("LayerIncoming").isEmpty());
    EXPECT_TRUE(c.current("LayerConfirmation").isEmpty());
}

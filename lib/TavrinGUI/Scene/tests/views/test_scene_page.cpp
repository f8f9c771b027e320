// The scene memory page on a running console core: it opens cleanly for
// each console model, and scenes are stored, renamed, protected, recalled
// and deleted through it into the real scene banks.
#include "ViewsTestSupport.h"

#include <QTest>

#include "MMSFunc/mmsf_ISceneList.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinSceneListFacade.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/Scene/View_ServiceScene.h"
#include "TavrinGUI/Scene/Widget_SceneListCell.h"
#include "TavrinGUI/TavrinTable.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"

using namespace viewtest;
using TAVRIN::SceneItemCache;
using TAVRIN::SceneItemCacheList;
using TAVRIN::View_ServiceScene;

namespace {

const char* const kSelected = "/ConsoleSetup/Scene:0/SelectedScene:0";
// 1 sends a recall through View_ConfirmScene first, 0 lets it run at once. SetUp puts it at 1, so
// the recall test has to switch it off itself.
const char* const kSceneConfirmRecall = "/ConsoleSetup/Preference:0/Confirmation:0/Recall:0";

// The page and the pop-ups it opens, once per program.
Console& sceneConsole()
{
    Console& console = Console::get();
    // The static's initialiser runs on the first call only, so each holder is added once although
    // a fixture is built for every test. The two pop-ups are Page objects that record the options
    // of each opening; the tests read those options and then do the storing and deleting
    // themselves through SceneItemCacheList.
    static bool added = [&] {
        (void)console.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<View_ServiceScene>(&console.hub, "LayerService", "View_ServiceScene", true));
        (void)console.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<Page>(&console.hub, "LayerIncoming", "View_KeyboardScene", true));
        (void)console.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<Page>(&console.hub, "LayerConfirmation", "View_ConfirmScene", true));
        return true;
    }();
    (void)added;
    return console;
}

// Category 0 is bank A and 1 is bank B. The tests use the bank to check what really got stored,
// apart from what the page shows.
MMSFUNC::ISceneList* sceneBank(unsigned int category)
{
    return TAVRIN::TavrinSceneListFacade().sceneList(
        static_cast<TAVRIN::TavrinSceneListFacade::SceneListCategory>(category));
}

// The console and both banks outlive a single test, so SetUp brings them to a known start: empty
// banks, A00 selected, recall confirmation on and no recorded pop-up openings.
class ScenePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        console.reset();
        for (unsigned int b = 0; b < 2; ++b) {
            ASSERT_NE(nullptr, sceneBank(b));
            (void)sceneBank(b)->clearAllItems(false);
        }
        (void)console.set(kSelected, JVariant("A00", 8));
        (void)console.set(kSceneConfirmRecall, JVariant(1u));
        console.settle();
        for (const char* name : {"View_KeyboardScene", "View_ConfirmScene"}) {
            // The pop-up may not exist yet, hence the null check. An opening left from an earlier
            // test would satisfy the next waitFor at once and hand over stale options.
            if (Page* page = popup(name)) {
                page->opens.clear();
            }
        }
    }
    void TearDown() override
    {
        console.reset();
        console.dropViews({"View_ServiceScene"});
    }

    View_ServiceScene* open(const QMap<QString, QVariant>& options = QMap<QString, QVariant>())
    {
        // EXPECT is used because GoogleTest's ASSERT macros need a function returning void. A
        // failed opening therefore still reaches the return, and the pointer has to be checked by
        // the caller.
        EXPECT_TRUE(console.open("View_ServiceScene", options));
        console.settle();
        return console.view<View_ServiceScene>("View_ServiceScene");
    }
    void select(const char* number)
    {
        (void)console.set(kSelected, JVariant(number, 8));
        console.settle();
    }
    UIWidgets::PAButton* button(View_ServiceScene& page, const char* name)
    {
        // findChild gives null for an unknown name, so the names passed here must match the page's
        // object names exactly.
        return page.findChild<UIWidgets::PAButton*>(QString::fromLatin1(name));
    }
    void refresh()
    {
        (void)console.hub.sendRefreshViewEvent(QStringLiteral("View_ServiceScene"), false);
        console.settle();
    }
    Page* popup(const char* name) { return console.page(name); }

    Console& console = sceneConsole();
};

}  // namespace

TEST_F(ScenePage, OpensForEveryModelWithoutLooseEnds)
{
    for (const ModelCase& model : kModels) {
        viewtest::Model scope(model.type);
        ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A01", "Opening", "first words"));
        View_ServiceScene* page = open();
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(QString("View_ServiceScene"), console.current("LayerService"));
        // One scene is stored, yet the list has 100 rows: each number from A00 to A99 has its row,
        // stored or empty. The other tests rely on this when they take row 3 for A03.
        EXPECT_EQ(100u, page->sceneList().size());
        const QStringList unresolved = unresolvedAddresses(*page);
        EXPECT_TRUE(unresolved.isEmpty()) << model.name << ":\n" << unresolved.join("\n").toStdString();
        const QStringList asserts = softAssertions();
        EXPECT_TRUE(asserts.isEmpty()) << model.name << ":\n" << asserts.join("\n").toStdString();
        EXPECT_FALSE(saveScreen(QStringLiteral("%1_scene").arg(model.name)).isEmpty());
        console.close("LayerService");
    }
}

// Where no row covers the table (no scenes while the banks are read again)
// the list's grey base shows through.
TEST_F(ScenePage, AnEmptyListShowsTheListsBase)
{
    View_ServiceScene* page = open();
    ASSERT_NE(nullptr, page);
    TAVRIN::TavrinTable* table = page->findChild<TAVRIN::TavrinTable*>();
    ASSERT_NE(nullptr, table);
    ASSERT_EQ(0u, table->reload(0));
    console.settle();
    const QImage shown = page->grab().toImage();
    const QRect area(table->mapTo(page, QPoint(0, 0)), table->size());
    int other = 0;
    // QRect's bottom() and right() are the last pixels inside, hence <=. Every fourth pixel in
    // both directions is tested, which still hits any leftover of at least 4 by 4 pixels.
    for (int y = area.top(); y <= area.bottom(); y += 4) {
        for (int x = area.left(); x <= area.right(); x += 4) {
            other += shown.pixelColor(x, y) != QColor("#797979") ? 1 : 0;
        }
    }
    EXPECT_EQ(0, other) << "of " << (area.width() / 4) * (area.height() / 4) << " points";
}

TEST_F(ScenePage, StoreRenameProtectAndDeleteThroughThePage)
{
    View_ServiceScene* page = open();
    ASSERT_NE(nullptr, page);
    select("A03");
    unsigned int index = 0;
    EXPECT_STREQ("A03", page->selectedScene(index).number.toString());
    EXPECT_EQ(3u, index);
    // An empty row can only be stored to: recall and edit need a scene there.
    EXPECT_TRUE(button(*page, "BaseButtonStore")->isEnabled());
    EXPECT_FALSE(button(*page, "BaseButtonRecall")->isEnabled());
    EXPECT_FALSE(button(*page, "BaseButtonEdit")->isEnabled());

    // Store opens the entry pop-up on the row's number; what it stores
    // shows on the next refresh.
    button(*page, "BaseButtonStore")->release();
    // The pop-up opens after release() has returned, so its recording is awaited. The null check
    // comes first because the page object may not exist before its first opening.
    ASSERT_TRUE(waitFor([&] { return popup("View_KeyboardScene") && !popup("View_KeyboardScene")->opens.empty(); }));
    const QMap<QString, QVariant> store = popup("View_KeyboardScene")->opens.back();
    EXPECT_EQ("A03", store.value("_Number").toString());
    EXPECT_TRUE(store.value("_Mode").toBool());
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A03", "Verse", "quiet"));
    refresh();
    // Status is 0 for an empty row, 1 for a stored scene and 2 for a protected one.
    EXPECT_EQ(1, page->sceneList()[3].status);
    EXPECT_STREQ("Verse", page->sceneList()[3].title.toString());
    EXPECT_TRUE(button(*page, "BaseButtonRecall")->isEnabled());
    EXPECT_TRUE(button(*page, "BaseButtonEdit")->isEnabled());
    UIWidgets::PALabel* information = page->findChild<UIWidgets::PALabel*>("Infomation");
    ASSERT_NE(nullptr, information);
    EXPECT_EQ("quiet", information->title());

    // Edit hands the pop-up the scene's own texts and handle.
    button(*page, "BaseButtonEdit")->release();
    // SetUp cleared the list, so the store was opening one and this edit is opening two. Waiting
    // for a non-empty list would return at once with the store's options.
    ASSERT_TRUE(waitFor([&] { return popup("View_KeyboardScene")->opens.size() == 2; }));
    const QMap<QString, QVariant> edit = popup("View_KeyboardScene")->opens.back();
    EXPECT_FALSE(edit.value("_Mode").toBool());
    EXPECT_EQ("Verse", edit.value("_Title").toString());
    const MMSFUNC::ListItemHandle handle = edit.value("_Handle").value<MMSFUNC::ListItemHandle>();
    ASSERT_TRUE(handle.isValid());
    ASSERT_EQ(0u, SceneItemCacheList::changeTitleComment(SceneItemCacheList::BANK_A, handle, "Chorus", "loud"));
    refresh();
    EXPECT_STREQ("Chorus", page->sceneList()[3].title.toString());

    // The row's lock protects the scene in its file.
    page->toggledLock(*button(*page, "BaseButtonStore"), 3);
    refresh();
    EXPECT_EQ(2, page->sceneList()[3].status);
    JVariant protect;
    // The top bit of the result means failure; the lower bits are masked out, so a successful read
    // that sets them still passes.
    ASSERT_EQ(0u, sceneBank(0)->getInfoPrm(handle, "Info/Protect", nullptr, 0, protect, 0) & 0x80000000u);
    EXPECT_EQ(1u, protect.toUInt32());
    // A protected scene may be neither overwritten nor cleared. The lock is taken off again below
    // because the delete needs a clearable scene.
    EXPECT_FALSE(button(*page, "BaseButtonStore")->isEnabled());
    EXPECT_FALSE(page->enableClear());
    page->toggledLock(*button(*page, "BaseButtonStore"), 3);
    refresh();
    EXPECT_EQ(1, page->sceneList()[3].status);

    // Delete asks first; the confirmation removes the scene.
    page->menuClear();
    ASSERT_TRUE(waitFor([&] { return popup("View_ConfirmScene") && !popup("View_ConfirmScene")->opens.empty(); }));
    const QMap<QString, QVariant> remove = popup("View_ConfirmScene")->opens.back();
    EXPECT_EQ("delete", remove.value("_Mode").toString());
    EXPECT_EQ("Chorus", remove.value("_Title").toString());
    ASSERT_EQ(0u, SceneItemCacheList::remove(SceneItemCacheList::BANK_A,
                                             remove.value("_Handle").value<MMSFUNC::ListItemHandle>()));
    refresh();
    EXPECT_EQ(0, page->sceneList()[3].status);
    EXPECT_FALSE(sceneBank(0)->find("A03").isValid());
}

TEST_F(ScenePage, RecallAtOnceOrThroughTheConfirmation)
{
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A02", "Two", ""));
    View_ServiceScene* page = open();
    ASSERT_NE(nullptr, page);
    select("A02");
    button(*page, "BaseButtonRecall")->release();
    ASSERT_TRUE(waitFor([&] { return popup("View_ConfirmScene") && !popup("View_ConfirmScene")->opens.empty(); }));
    EXPECT_EQ("recall", popup("View_ConfirmScene")->opens.back().value("_Mode").toString());
    EXPECT_EQ("A02", popup("View_ConfirmScene")->opens.back().value("_Number").toString());

    (void)console.set(kSceneConfirmRecall, JVariant(0u));
    // The page has to see the preference at 0 before exeRecall(), and old warnings are dropped so
    // that the check below judges this recall alone.
    console.settle();
    console.warnings.clear();
    EXPECT_EQ(0u, page->exeRecall());
    EXPECT_FALSE(console.warnings.ids.contains("WMID_CANNOT_RECALL"));
    // exeRecall() returning 0 does not mean that the recall is finished, so its effect is awaited:
    // LastScene turning to A02. The text can be null until then.
    ASSERT_TRUE(waitFor([&] { return console.get("/Setup/Scene:0/LastScene:0").toString() != nullptr &&
                                     QString(console.get("/Setup/Scene:0/LastScene:0").toString()) == "A02"; }));

    // An empty row cannot be recalled; the page follows the recall first.
    ASSERT_TRUE(waitFor([&] { return QString(page->selectedScene().number.toString()) == "A02"; }));
    // The recall's last notices may still reach the page after that (late
    // on a busy machine): the user's choice holds once they are in.
    ASSERT_TRUE(waitFor([&] {
        console.settle();
        select("A07");
        console.settle();
        return QString(page->selectedScene().number.toString()) == "A07";
    }));
    EXPECT_EQ(0x80000000u, page->exeRecall());
    EXPECT_TRUE(console.warnings.ids.contains("WMID_CANNOT_RECALL"));
}

TEST_F(ScenePage, BanksRememberTheirRowAndBookmarksReopenThem)
{
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_B, "B12", "Bee", "b side"));
    View_ServiceScene* page = open();
    ASSERT_NE(nullptr, page);
    select("A40");
    page->releaseButtonBankB(nullptr);
    console.settle();
    EXPECT_EQ(SceneItemCacheList::BANK_B, page->currentBank());
    QString title;
    (void)page->getBookmarkTitle(title);
    EXPECT_EQ("SCENE BANK B", title);
    select("B12");
    page->releaseButtonBankA(nullptr);
    console.settle();
    EXPECT_EQ(SceneItemCacheList::BANK_A, page->currentBank());
    EXPECT_STREQ("A40", page->selectedScene().number.toString());
    // Row 40 begins at 40 * 46 = 1840 and 92 is two rows of 46, so the offset of 1748 leaves two
    // rows visible above A40.
    EXPECT_EQ(40 * 46 - 92, page->table()->offsetValue());

    // A number of the other bank moves the page there at the next refresh.
    select("B12");
    refresh();
    EXPECT_EQ(SceneItemCacheList::BANK_B, page->currentBank());
    EXPECT_STREQ("B12", page->selectedScene().number.toString());

    QMap<QString, QVariant> bookmark;
    // _Bank 0 is bank A. The page was last on bank B with B12 selected, so it must follow the
    // bookmark and not that selection.
    bookmark.insert("_Bank", 0u);
    console.close("LayerService");
    page = open(bookmark);
    EXPECT_EQ(SceneItemCacheList::BANK_A, page->currentBank());
}

TEST_F(ScenePage, HeadersSortAndFlip)
{
    // The titles run against the numbers, b on A05 and a on A06, so sorting by title can be told
    // from sorting by number.
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A05", "b", ""));
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A06", "a", ""));
    View_ServiceScene* page = open();
    ASSERT_NE(nullptr, page);
    UIWidgets::PAButton* number = button(*page, "ButtonListHeaderNo");
    UIWidgets::PAButton* title = button(*page, "ButtonListHeaderTitle");
    // The list starts out sorted by number, so the first press on that header reverses it and A99
    // comes first.
    page->releaseListHeaderButton(number);
    EXPECT_TRUE(page->sceneList().sortReverse());
    EXPECT_STREQ("A99", page->sceneList()[0].number.toString());
    // Another header starts in ascending order. The 98 empty titles fill rows 0 to 97, which puts
    // a at 98 and b at 99.
    page->releaseListHeaderButton(title);
    EXPECT_FALSE(page->sceneList().sortReverse());
    EXPECT_STREQ("a", page->sceneList()[98].title.toString());
    EXPECT_STREQ("b", page->sceneList()[99].title.toString());
    // Empty titles tie and fall back on the number, now descending.
    EXPECT_STREQ("A99", page->sceneList()[0].number.toString());
    page->releaseListHeaderButton(title);
    EXPECT_TRUE(page->sceneList().sortReverse());
    EXPECT_STREQ("b", page->sceneList()[0].title.toString());
    EXPECT_FALSE(saveScreen("scene_sorted").isEmpty());
}

// A scene locked elsewhere after the page read its row: OK on the delete
// confirmation opened before, and a cut taken before, leave it whole.
TEST_F(ScenePage, ASceneLockedSinceTheRowWasReadIsNotDeleted)
{
    ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, "A04", "Kept", ""));
    View_ServiceScene* page = open();
    ASSERT_NE(nullptr, page);
    select("A04");
    refresh();
    // The page has read the row as unlocked. It is not refreshed after the lock below, so what it
    // knows from here on is out of date.
    ASSERT_EQ(SceneItemCache::STATUS_STORED, page->selectedScene().status);
    // The cut is taken while the scene is still free; the paste further down is what would take it
    // out of bank A.
    ASSERT_EQ(0u, TAVRIN::TavrinCopyBuffer::cutScene(TAVRIN::TavrinSceneListFacade::SCENE_LIST_BANK_A, "A04", false));
    page->menuClear();
    ASSERT_TRUE(waitFor([&] { return popup("View_ConfirmScene") && !popup("View_ConfirmScene")->opens.empty(); }));
    const MMSFUNC::ListItemHandle handle =
        popup("View_ConfirmScene")->opens.back().value("_Handle").value<MMSFUNC::ListItemHandle>();
    ASSERT_TRUE(handle.isValid());
    ASSERT_EQ(0u, sceneBank(0)->beginEditPrm(handle));
    ASSERT_EQ(0u, sceneBank(0)->setInfoPrm(handle, "Info/Protect", nullptr, 0, JVariant(1u), 0));
    ASSERT_EQ(0u, sceneBank(0)->endEditPrm(handle));

    // The protection has to be checked when the deletion is carried out, since the confirmation
    // was opened before the lock.
    EXPECT_NE(0u, SceneItemCacheList::remove(SceneItemCacheList::BANK_A, handle));
    // A refused cut must leave no half-done move: no copy may appear at B04 while A04 stays.
    EXPECT_NE(0u, TAVRIN::TavrinCopyBuffer::pasteScene(TAVRIN::TavrinSceneListFacade::SCENE_LIST_BANK_B, "B04"));
    EXPECT_FALSE(sceneBank(1)->find("B04").isValid());
    ASSERT_TRUE(sceneBank(0)->find("A04").isValid());
    JVariant title;
    ASSERT_EQ(0u, sceneBank(0)->getInfoPrm(sceneBank(0)->find("A04"), "Info/Title", nullptr, 0, title, 0) & 0x80000000u);
    EXPECT_STREQ("Kept", title.toString());
    (void)TAVRIN::TavrinCopyBuffer::clear();
}

// The place a deleted scene leaves in the bank holds no scene: renumbering
// numbers the stored scenes without gaps and fails on nothing.
TEST_F(ScenePage, RenumberingSkipsThePlacesOfDeletedScenes)
{
    for (const char* number : {"A05", "A06", "A07", "A09"}) {
        // Each scene's title is its old number, which later shows which scene ended up under which
        // new number.
        ASSERT_EQ(0u, SceneItemCacheList::store(SceneItemCacheList::BANK_A, number, number, ""));
    }
    ASSERT_EQ(0u, SceneItemCacheList::remove(SceneItemCacheList::BANK_A, sceneBank(0)->find("A06")));
    // The console follows the file-name slots these wrote (and would put a
    // number changed before back): let it first.
    console.settle();
    // Three scenes are left but the size is 4: the deleted A06 still has its place, and renumber()
    // must pass over it.
    ASSERT_EQ(4u, sceneBank(0)->size());
    SceneItemCacheList list(0, SceneItemCacheList::DATE_MDY, SceneItemCacheList::TIME_24H);
    ASSERT_EQ(0, list.setBank(SceneItemCacheList::BANK_A));
    EXPECT_EQ(0u, list.renumber());
    // Pairs of new number and title, the title being the old number: A05 moves to A00, A07 to A01
    // and A09 to A02.
    const char* const kept[][2] = {{"A00", "A05"}, {"A01", "A07"}, {"A02", "A09"}};
    for (const auto& scene : kept) {
        const MMSFUNC::ListItemHandle handle = sceneBank(0)->find(scene[0]);
        ASSERT_TRUE(handle.isValid()) << scene[0];
        JVariant title;
        ASSERT_EQ(0u, sceneBank(0)->getInfoPrm(handle, "Info/Title", nullptr, 0, title, 0) & 0x80000000u);
        EXPECT_STREQ(scene[1], title.toString()) << scene[0];
    }
    EXPECT_FALSE(sceneBank(0)->find("A03").isValid());
}

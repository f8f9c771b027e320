// The library page on a running console core: it opens for the channels it
// serves on each console model, lists the presets of the channel's type
// group, and presets are stored, recalled, protected, rated and deleted
// through it into the real library banks.
#include "ViewsTestSupport.h"

#include <QTest>

#include <functional>

#include "../FakeLists.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinLibraryListFacade.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/Scene/View_ServiceLibrary.h"
#include "TavrinGUI/Scene/Widget_LibraryListCell.h"
#include "TavrinGUI/TavrinTable.h"
#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PALabel.h"
#include "oswrap/oswrap.h"
#include "zqtest/SteppedClock.h"

using namespace viewtest;
using TAVRIN::LibraryItemCache;
using TAVRIN::LibraryItemCacheList;
using TAVRIN::TavrinChInfo;
using TAVRIN::View_ServiceLibrary;

namespace {

typedef LibraryItemCacheList List;
// While this setting is 1 the page asks before it stores; at 0 it stores at once. The recall
// setting below is its counterpart. SetUp puts both at 1, so a test that wants no question has to
// write 0 itself.
const char* const kConfirmStore = "/ConsoleSetup/Preference:0/Confirmation:0/Store:0";
const char* const kConfirmRecall = "/ConsoleSetup/Preference:0/Confirmation:0/Recall:0";
// The recall filters are console settings the tests tick.
const char* const kRecallFilters[] = {
    "/Setup/Library:0/ZQ:0/Filter:0/HA:0",   "/Setup/Library:0/ZQ:0/Filter:0/InputSelect:0",
    "/Setup/Library:0/ZQ:0/Filter:0/Name:0", "/Setup/Library:0/ZQ:0/Filter:0/FX:0",
    "/Setup/Library:0/ZQ:0/Filter:0/InsFX:0", "/Setup/Library:0/ZQ:0/Filter:0/GEQ:0"};

// The console is shared by the tests, so the holders may be added only once, however often a
// fixture is made. The keyboard and confirmation views are plain Page views: they keep the options
// of each opening, and the tests read these instead of working the dialogs.
Console& libraryConsole()
{
    Console& console = Console::get();
    // A function-local static runs its initializer on the first call only. The value true has no
    // use beyond giving that static something to hold.
    static bool added = [&] {
        (void)console.hub.addViewHolder(new View_ServiceLibrary::ViewHolder_ServiceLibrary(
            &console.hub, "LayerLibrary", "View_ServiceLibrary", true));
        (void)console.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<Page>(&console.hub, "LayerLibrarySub", "View_KeyboardLibrary", true));
        (void)console.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<Page>(&console.hub, "LayerConfirmation", "View_ConfirmLibrary", true));
        return true;
    }();
    (void)added;
    return console;
}

// Index 0 is the bank the tests store into as List::BANK_A, index 1 is the other one. The result
// can be null, which SetUp checks for before it uses it.
MMSFUNC::ILibraryList* bank(unsigned int b)
{
    return TAVRIN::TavrinLibraryListFacade::libraryList(b);
}

// The titles keep the order of the page's list, so comparing them with a vector checks order and
// number as well as text.
std::vector<std::string> titles(View_ServiceLibrary& page)
{
    std::vector<std::string> out;
    for (const LibraryItemCache& item : page.libraryList()) {
        out.push_back(TAVRIN::itemcache::textOf(item.title));
    }
    return out;
}

// Every test begins with empty banks, both confirmations on and the recall filters off. Presets
// are mostly written straight into the bank, past the page, so a test calls refresh() before it
// reads the page's list.
class LibraryPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        console.reset();
        // A preset stored just before may not be in the folder's listing
        // yet, and a clear passes it by: cleared again until both banks are
        // empty.
        ASSERT_TRUE(waitFor([&] {
            bool empty = true;
            for (unsigned int b = 0; b < 2; ++b) {
                if (bank(b) == nullptr) {
                    // A bank that is not there yet counts as not empty, so waitFor tries again
                    // instead of reading through a null pointer.
                    return false;
                }
                (void)bank(b)->clearAllItems();
                // The clear stands before this line so that both banks are cleared in every round,
                // even when the first is still filled. size() also counts the places deleted
                // entries leave, so it is stricter here than itemNum().
                empty = empty && bank(b)->size() == 0;
            }
            return empty;
        })) << "the library banks stay filled";
        (void)console.set(kConfirmStore, JVariant(1u));
        (void)console.set(kConfirmRecall, JVariant(1u));
        // These settings live in the console, not in the page, so a filter ticked by one test
        // would otherwise still be ticked in the next and change its filter mask.
        for (const char* filter : kRecallFilters) {
            ASSERT_EQ(0u, console.set(filter, JVariant(0u))) << filter;
        }
        console.settle();
        // Openings recorded by an earlier test would make opened() true too soon. This comes after
        // the settle, so that openings still under way are forgotten as well. A page may be null
        // here when its view does not exist yet.
        for (const char* name : {"View_KeyboardLibrary", "View_ConfirmLibrary"}) {
            if (Page* page = console.page(name)) {
                page->opens.clear();
            }
        }
    }
    void TearDown() override
    {
        console.reset();
        console.dropViews({"View_ServiceLibrary"});
    }

    // Gives null when the console refuses to open the page, which is how the tests see that a
    // channel is not served. The view named in from decides the library mode together with the
    // selected channel; the default leads to LIBTYPE_ALL for an input.
    View_ServiceLibrary* open(const char* from = "View_SelChInput")
    {
        QMap<QString, QVariant> options;
        options.insert("_CurrentView", QString::fromLatin1(from));
        if (!console.open("View_ServiceLibrary", options)) {
            return nullptr;
        }
        console.settle();
        return console.view<View_ServiceLibrary>("View_ServiceLibrary");
    }
    // A preset of a channel as the page would store it.
    void store(const TavrinChInfo& channel, const char* title, const char* category = "Vocal")
    {
        // The call below fills index while it returns the type, so it must come before storeAs. An
        // ASSERT in a void helper leaves only the helper: after a failed store the test itself
        // goes on, with the failure noted.
        unsigned int index = 0;
        const LibraryItemCache::ChTypeEnum type = View_ServiceLibrary::getChTypeFromChInfo(channel, index);
        ASSERT_EQ(0u, List::storeAs(List::BANK_A, type, index, title, "", category));
    }
    // Looks the button up by its object name and gives null when the page has none of that name.
    // Most callers use the result unchecked, so a renamed button ends the test run rather than
    // failing one expectation.
    UIWidgets::PAButton* button(View_ServiceLibrary& page, const char* name)
    {
        return page.findChild<UIWidgets::PAButton*>(QString::fromLatin1(name));
    }
    // Makes the page read the bank anew after a change made past it. The settle is needed because
    // the event has to be handled before the list, the selection or the buttons show the change.
    void refresh()
    {
        (void)console.hub.sendRefreshViewEvent(QStringLiteral("View_ServiceLibrary"), false);
        console.settle();
    }
    // Meant for comparing a count before and after a step, where earlier openings do not matter. A
    // view that does not exist yet counts as zero.
    size_t opens(const char* name)
    {
        Page* page = console.page(name);
        return page != nullptr ? page->opens.size() : 0;
    }
    // True once the view has been opened since its record was last cleared, which SetUp does for
    // each test.
    bool opened(const char* name)
    {
        Page* page = console.page(name);
        return page != nullptr && !page->opens.empty();
    }
    void selectRow(View_ServiceLibrary& page, unsigned int row)
    {
        (void)page.table()->setSelected(row, false);
        console.settle();
    }

    Console& console = libraryConsole();
};

}  // namespace

TEST_F(LibraryPage, OpensForServedChannelsOnEveryModel)
{
    for (const ModelCase& model : kModels) {
        viewtest::Model scope(model.type);
        console.select(ch(TavrinChInfo::CHCAT_INPUT, 1));
        // Stored before the page opens, and cleared again at the end of the pass, so each model
        // starts with this one preset.
        store(ch(TavrinChInfo::CHCAT_INPUT, 1), "Lead vox");
        View_ServiceLibrary* page = open();
        ASSERT_NE(nullptr, page) << model.name;
        EXPECT_EQ(QString("View_ServiceLibrary"), console.current("LayerLibrary"));
        EXPECT_EQ(LibraryItemCache::LIBTYPE_ALL, page->libraryMode());
        const QStringList unresolved = unresolvedAddresses(*page);
        EXPECT_TRUE(unresolved.isEmpty()) << model.name << ":\n" << unresolved.join("\n").toStdString();
        const QStringList asserts = softAssertions();
        EXPECT_TRUE(asserts.isEmpty()) << model.name << ":\n" << asserts.join("\n").toStdString();
        EXPECT_FALSE(saveScreen(QStringLiteral("%1_library").arg(model.name)).isEmpty());
        console.close("LayerLibrary");
        (void)bank(0)->clearAllItems();
    }
    // Groups, DCAs and monitors have no presets of their own.
    for (const TavrinChInfo& refused : {ch(TavrinChInfo::CHCAT_GROUP, 0), ch(TavrinChInfo::CHCAT_DCA, 0),
                                        ch(TavrinChInfo::CHCAT_MONITOR, 0)}) {
        console.select(refused);
        // A null page is the expected result: the request to open must fail for these kinds
        // instead of showing an empty list.
        EXPECT_EQ(nullptr, open()) << refused.toString(TavrinChInfo::STR_DUMP);
    }
}

TEST_F(LibraryPage, ModesFromTheViewTheUserWasOn)
{
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 0));
    View_ServiceLibrary* page = open("View_SelChGEQ");
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(LibraryItemCache::LIBTYPE_GEQ, page->libraryMode());
    console.close("LayerLibrary");
    page = open("View_SelChEQ");
    EXPECT_EQ(LibraryItemCache::LIBTYPE_EQ, page->libraryMode());
    EXPECT_EQ("EQ", page->moduleName());
    EXPECT_TRUE(button(*page, "ButtonRecallModule")->isVisible());
    EXPECT_EQ("Recall EQ", button(*page, "ButtonRecallModule")->title());
    console.close("LayerLibrary");
    // The same view gives two modes: an input has no effect presets and falls back to all, with
    // the module recall button hidden, while the effect return selected further down gets
    // LIBTYPE_FX.
    page = open("View_SelChFx");
    EXPECT_EQ(LibraryItemCache::LIBTYPE_ALL, page->libraryMode());
    EXPECT_FALSE(button(*page, "ButtonRecallModule")->isVisible());
    console.close("LayerLibrary");
    console.select(ch(TavrinChInfo::CHCAT_FX_RTN, 0));
    page = open("View_SelChFx");
    EXPECT_EQ(LibraryItemCache::LIBTYPE_FX, page->libraryMode());

    // A mode without presets for the channel lists nothing of the bank.
    console.close("LayerLibrary");
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 0));
    // The bank holds a preset of this very channel, so the empty list below comes from the mode
    // and not from an empty bank. With nothing to select, neither recalling nor overwriting is
    // offered.
    store(ch(TavrinChInfo::CHCAT_INPUT, 0), "Kick");
    page = open("View_SelChLeveler");
    ASSERT_NE(nullptr, page);
    refresh();
    EXPECT_TRUE(page->libraryList().empty());
    EXPECT_FALSE(button(*page, "ButtonRecallCH")->isEnabled());
    EXPECT_FALSE(button(*page, "ButtonCreate")->isEnabled());
}

TEST_F(LibraryPage, StoreRecallProtectRateAndDelete)
{
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 4));
    store(ch(TavrinChInfo::CHCAT_INPUT, 4), "Snare");
    // This preset belongs to another type group than the selected input. It must stay out of the
    // list, although it lies in the same bank.
    store(ch(TavrinChInfo::CHCAT_ST_IN, 0), "Keys stereo");
    View_ServiceLibrary* page = open();
    ASSERT_NE(nullptr, page);
    refresh();
    EXPECT_EQ((std::vector<std::string>{"Snare"}), titles(*page));
    UIWidgets::PALabel* count = page->findChild<UIWidgets::PALabel*>("LabelLibraryNumber");
    ASSERT_NE(nullptr, count);
    EXPECT_EQ("1 / 1", count->title());

    // Store As asks for title and comment; a new entry becomes the selection.
    button(*page, "ButtonUpdate")->release();
    // The view opens some time after the button is released, hence the wait. Despite its name,
    // ButtonUpdate is the button that starts Store As; ButtonCreate is the one that goes grey when
    // the selected entry cannot be overwritten.
    ASSERT_TRUE(waitFor([&] { return opened("View_KeyboardLibrary"); }));
    const QMap<QString, QVariant> storeAs = console.page("View_KeyboardLibrary")->opens.back();
    EXPECT_EQ("storeAs", storeAs.value("_Mode").toString());
    // Channel numbers are handed over counted from zero, so the 4 passed to ch() comes out as 4
    // here.
    EXPECT_EQ(4u, storeAs.value("_Channel").toUInt());
    store(ch(TavrinChInfo::CHCAT_INPUT, 4), "Snare 2");
    refresh();
    EXPECT_STREQ("Snare 2", page->selectedLibrary().title.toString());
    EXPECT_EQ("2 / 2", count->title());

    // With the confirmations off, Store and Recall act at once.
    (void)console.set(kConfirmStore, JVariant(0u));
    (void)console.set(kConfirmRecall, JVariant(0u));
    console.settle();
    console.warnings.clear();
    ASSERT_EQ(0u, page->callStoreView());
    EXPECT_TRUE(console.warnings.ids.contains("WMID_STORED_LIBRARY"));
    // A changed bank reaches the page as a refresh; the row stays selected.
    refresh();
    ASSERT_STREQ("Snare 2", page->selectedLibrary().title.toString());
    ASSERT_EQ(0u, page->exeRecall(false));
    EXPECT_TRUE(console.warnings.ids.contains("WMID_RECALLED_LIBRARY"));

    // The lock protects the entry in its file; a protected entry keeps
    // its rating and cannot be overwritten.
    unsigned int row = 0;
    (void)page->selectedLibrary(row);
    page->toggledLock(*button(*page, "ButtonUpdate"), row);
    EXPECT_EQ(1u, page->libraryList()[row].protect);
    JVariant protect;
    // Only the top bit of the result means failure, so it is masked out instead of comparing the
    // whole value with 0. Reading through the bank proves that the lock reached the entry and not
    // just the page's row.
    ASSERT_EQ(0u, bank(0)->getInfoPrm(page->libraryList()[row].handle, "Info/Protect", nullptr, 0, protect, 0) &
                      0x80000000u);
    EXPECT_EQ(1u, protect.toUInt32());
    EXPECT_FALSE(button(*page, "ButtonCreate")->isEnabled());
    EXPECT_EQ(0x80000000u, page->callStoreView());
    page->toggledRating(*button(*page, "ButtonUpdate"), row);
    EXPECT_EQ(0u, page->libraryList()[row].rating);
    page->toggledLock(*button(*page, "ButtonUpdate"), row);
    // The row is unlocked again and still has rating 0, as the attempt under the lock changed
    // nothing. Each toggle adds one and the fourth wraps round: 0, 1, 2, 3, 0.
    for (unsigned int expected : {1u, 2u, 3u, 0u}) {
        page->toggledRating(*button(*page, "ButtonUpdate"), row);
        EXPECT_EQ(expected, page->libraryList()[row].rating);
    }

    // Delete asks first and names the entry.
    page->menuDelete();
    ASSERT_TRUE(waitFor([&] { return opened("View_ConfirmLibrary"); }));
    const QMap<QString, QVariant> remove = console.page("View_ConfirmLibrary")->opens.back();
    EXPECT_EQ("delete", remove.value("_Mode").toString());
    // Does what OK in the confirmation would do, with the handle the page passed on. Two entries
    // less this one leave one, which fails if the page handed over a handle that is not in the
    // bank.
    ASSERT_EQ(0u, List::remove(List::BANK_A, remove.value("_Handle").value<MMSFUNC::ListItemHandle>()));
    refresh();
    EXPECT_EQ(1u, page->libraryList().size());
}

// Copy and Paste on the page go through the real banks: a copied entry
// makes Paste available, and pasting adds a second entry of that preset.
TEST_F(LibraryPage, CopiedEntryPastesIntoTheBank)
{
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 4));
    store(ch(TavrinChInfo::CHCAT_INPUT, 4), "Snare");
    View_ServiceLibrary* page = open();
    ASSERT_NE(nullptr, page);
    refresh();
    ASSERT_EQ((std::vector<std::string>{"Snare"}), titles(*page));
    // Copy works on the selected entry, so the row has to be selected first.
    selectRow(*page, 0);
    console.warnings.clear();
    page->menuCopy();
    EXPECT_EQ(QStringList{"WMID_MENU_GENERIC_COPY"}, console.warnings.ids);
    EXPECT_TRUE(page->enablePaste());
    console.warnings.clear();
    page->menuPaste();
    EXPECT_EQ(QStringList{"WMID_MENU_GENERIC_PASTE"}, console.warnings.ids);
    // The bank has the second entry at once; the page lists it only after the refresh below.
    // Pasting keeps the title, so both rows read the same.
    EXPECT_EQ(2u, bank(0)->size());
    refresh();
    EXPECT_EQ((std::vector<std::string>{"Snare", "Snare"}), titles(*page));
    (void)TAVRIN::TavrinCopyBuffer::clear();
}

TEST_F(LibraryPage, ConflictsFiltersAndCategories)
{
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 2));
    View_ServiceLibrary* page = open();
    ASSERT_NE(nullptr, page);
    LibraryItemCache second;
    second.chType = LibraryItemCache::CHTYPE_CH;
    // The selected channel is input index 2. An entry made for index 33 conflicts and one for
    // index 4 does not, so a different index alone is no conflict. An entry with nothing filled in
    // counts as one.
    second.channel = 33;
    EXPECT_TRUE(page->isConflict(second));
    second.channel = 4;
    EXPECT_FALSE(page->isConflict(second));
    EXPECT_TRUE(page->isConflict(LibraryItemCache()));

    EXPECT_EQ(0u, page->recallFilterType());
    EXPECT_EQ(0u, page->getRecallChFilter());
    UIWidgets::PAButton* ha = button(*page, "RecallCHFileter1");
    UIWidgets::PAButton* name = button(*page, "RecallCHFileter3");
    ASSERT_NE(nullptr, ha);
    (void)ha->changeState(1, true);
    (void)name->changeState(1, true);
    console.settle();
    // Buttons 1 and 3 are ticked and the mask is 3, that is 1 + 2. The bits therefore do not
    // follow the numbers in the button names, which would give 1 + 4 = 5.
    EXPECT_EQ(3u, page->getRecallChFilter());
    // The name counts from one: index 2 is shown as CH3, and matrix index 0 further down as MTRX1.
    EXPECT_EQ("CH3", page->makeRecallChannelName());

    // The category of each channel kind is kept across closing.
    page->pressButtonCategory(button(*page, "ButtonGategory"));
    ASSERT_NE(nullptr, page->categoryPopup());
    page->selectedCategory(2);
    EXPECT_EQ(LibraryItemCache::CATEGORY_DRUMS, page->filterCategory());
    console.close("LayerLibrary");
    console.select(ch(TavrinChInfo::CHCAT_MATRIX, 0));
    page = open();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(LibraryItemCache::CATEGORY_OUT_ALL, page->filterCategory());
    EXPECT_EQ("MTRX1", page->makeRecallChannelName());
    console.close("LayerLibrary");
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 0));
    page = open();
    // This is input 0, while the category was picked on input 2: it is kept for the kind of
    // channel, not for the single channel. The matrix opened in between did not disturb it.
    EXPECT_EQ(LibraryItemCache::CATEGORY_DRUMS, page->filterCategory());
    // The 5 is only a mark for a match and no category number: the expression gives 5 when the
    // kept category is drums and 0 otherwise.
    EXPECT_EQ(5u, page->popCategory(List::KIND_INPUT) == LibraryItemCache::CATEGORY_DRUMS ? 5u : 0u);
    (void)page->pushCategory(List::KIND_OUTPUT, LibraryItemCache::CATEGORY_HORNS);
    // Horns is not a category of outputs, so the kind comes back with its own "all" category. The
    // same holds for vocal on effect returns below.
    EXPECT_EQ(LibraryItemCache::CATEGORY_OUT_ALL, page->popCategory(List::KIND_OUTPUT));
    (void)page->pushCategory(List::KIND_FXRTN, LibraryItemCache::CATEGORY_VOCAL);
    EXPECT_EQ(LibraryItemCache::CATEGORY_FXRTN_ALL, page->popCategory(List::KIND_FXRTN));
    EXPECT_FALSE(saveScreen("library_input").isEmpty());
}

TEST_F(LibraryPage, AFullBankTakesNoMoreEntries)
{
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 0));
    View_ServiceLibrary* page = open();
    ASSERT_NE(nullptr, page);
    // The bank's size counts as it is now, whatever the last reload saw.
    scenetest::Banks banks;
    // Stops one short of the maximum, so the first Store As still finds room and the single entry
    // added after it fills the bank. The page is not refreshed in between, so its own list cannot
    // be where the new count comes from.
    for (unsigned int i = 0; i < List::LibraryMaxCount - 1; ++i) {
        (void)banks.libraryA.add("p" + std::to_string(i) + ".zqp");
    }
    console.warnings.clear();
    (void)page->callStoreAsView();
    console.settle();
    EXPECT_FALSE(console.warnings.ids.contains("WMID_OVERED_MAX"));
    (void)banks.libraryA.add("last.zqp");
    (void)page->callStoreAsView();
    console.settle();
    EXPECT_TRUE(console.warnings.ids.contains("WMID_OVERED_MAX"));
}

// A preset locked elsewhere after the page read its row: every operation of
// the page asks the bank as it is now and refuses once with its message, and
// the bank refuses what the store and delete confirmations do on OK.
TEST_F(LibraryPage, APresetLockedSinceTheRowWasReadStaysWhole)
{
    // The console tells the page of a bank's change on its list timer: with
    // the clock held, the page keeps the row it read before the lock.
    unsigned int now = 0;
    (void)oswrap_Get1msCount(&now);
    // Has to live until the end of the test: once time runs on, the page could learn of the lock
    // by itself and refuse because of its row instead of asking the bank.
    const zqtest::SteppedClock held(now);
    (void)TAVRIN::TavrinCopyBuffer::clear();
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 4));
    store(ch(TavrinChInfo::CHCAT_INPUT, 4), "Snare");
    View_ServiceLibrary* page = open();
    ASSERT_NE(nullptr, page);
    refresh();
    selectRow(*page, 0);
    const MMSFUNC::ListItemHandle handle = page->selectedLibrary().handle;
    ASSERT_TRUE(handle.isValid());
    // Writes the protection straight into the bank, between beginEditPrm and endEditPrm, as
    // another user of the bank would. The page is not told.
    const auto lock = [&](unsigned char on) {
        ASSERT_EQ(0u, bank(0)->beginEditPrm(handle));
        ASSERT_EQ(0u, bank(0)->setInfoPrm(handle, "Info/Protect", nullptr, 0, JVariant(on), 0));
        ASSERT_EQ(0u, bank(0)->endEditPrm(handle));
    };
    // The preset counts as whole when the bank has exactly one entry, still titled Snare and still
    // locked. That rules out deleting, overwriting, doubling and unlocking in one go.
    const auto whole = [&](const char* step) {
        JVariant title, protect;
        ASSERT_EQ(1u, bank(0)->itemNum()) << step;
        ASSERT_EQ(0u, bank(0)->getInfoPrm(handle, "Info/Title", nullptr, 0, title, 0) & 0x80000000u) << step;
        EXPECT_STREQ("Snare", title.toString()) << step;
        ASSERT_EQ(0u, bank(0)->getInfoPrm(handle, "Info/Protect", nullptr, 0, protect, 0) & 0x80000000u) << step;
        EXPECT_EQ(1u, protect.toUInt32()) << step;
    };
    lock(1);
    // The whole test rests on this: the page must still take its row for unlocked, or the refusals
    // below would prove nothing about asking the bank.
    ASSERT_EQ(0u, page->selectedLibrary().protect);
    unsigned int channel = 0;
    const LibraryItemCache::ChTypeEnum type =
        View_ServiceLibrary::getChTypeFromChInfo(ch(TavrinChInfo::CHCAT_INPUT, 4), channel);

    const struct {
        const char* name;
        bool confirm;
        // Returns the operation's own result, where anything but 0 means refused. menuDelete and
        // menuCut return nothing, so their entries supply a failure value themselves, and only the
        // message, the unopened dialogs and the bank can tell whether they behaved.
        std::function<unsigned int()> act;
        const char* refusal;
    } operations[] = {
        {"store asked", true, [&] { return page->callStoreView(); }, "WMID_CANNOT_STORE"},
        {"store at once", false, [&] { return page->callStoreView(); }, "WMID_CANNOT_STORE"},
        {"edit", true, [&] { return page->callEditView(); }, "WMID_OPERATION_FAILED"},
        {"delete asked", true, [&] { return page->menuDelete(), 0x80000000u; }, "WMID_OPERATION_FAILED"},
        {"delete at once", true, [&] { return page->exeDelete(); }, "WMID_OPERATION_FAILED"},
        {"cut", true, [&] { return page->menuCut(), 0x80000000u; }, "WMID_OPERATION_FAILED"},
    };
    for (const auto& op : operations) {
        (void)console.set(kConfirmStore, JVariant(op.confirm ? 1u : 0u));
        console.settle();
        ASSERT_EQ(0u, page->selectedLibrary().protect) << op.name << ": the row is as it was read";
        // The counts are taken before the operation and compared after it, so a refused operation
        // must not have opened a dialog first.
        const size_t asked = opens("View_ConfirmLibrary");
        const size_t typed = opens("View_KeyboardLibrary");
        console.warnings.clear();
        EXPECT_NE(0u, op.act()) << op.name;
        console.settle();
        // Compares the whole list, so a second message fails the test just as a missing one does.
        EXPECT_EQ(QStringList{QString::fromLatin1(op.refusal)}, console.warnings.ids) << op.name;
        EXPECT_EQ(asked, opens("View_ConfirmLibrary")) << op.name;
        EXPECT_EQ(typed, opens("View_KeyboardLibrary")) << op.name;
        whole(op.name);
    }
    // The buffer was cleared at the start, so Paste would be available only if the refused cut had
    // put the preset there all the same.
    EXPECT_FALSE(page->enablePaste());

    // OK on a store or delete confirmation opened before the lock.
    EXPECT_NE(0u, List::store(List::BANK_A, handle, type, channel, "Over", "", "Vocal", LibraryItemCache::RATING_NONE));
    EXPECT_NE(0u, List::remove(List::BANK_A, handle));
    whole("confirmed");
    // A cut taken before the lock moves nothing away on paste.
    ASSERT_EQ(0u, TAVRIN::TavrinCopyBuffer::cutPreset(List::cnvBankToCategory(List::BANK_A), handle, false));
    EXPECT_NE(0u, TAVRIN::TavrinCopyBuffer::pastePreset(List::cnvBankToCategory(List::BANK_B)));
    whole("pasted");
    EXPECT_EQ(0u, bank(1)->itemNum());

    // Freed again, the page stores over it as before.
    lock(0);
    // Needed because the clock is still held: without it the page would go on showing the row it
    // read at the start.
    refresh();
    (void)console.set(kConfirmStore, JVariant(0u));
    console.settle();
    console.warnings.clear();
    EXPECT_EQ(0u, page->callStoreView());
    EXPECT_EQ(QStringList{QStringLiteral("WMID_STORED_LIBRARY")}, console.warnings.ids);
    (void)TAVRIN::TavrinCopyBuffer::clear();
}

// The bank's count is what it holds: the places deleted entries leave make
// room for as many new ones, and no more.
TEST_F(LibraryPage, EntriesDeletedFromAFullBankMakeRoomForAsManyNewOnes)
{
    console.select(ch(TavrinChInfo::CHCAT_INPUT, 0));
    for (unsigned int i = 0; i < List::LibraryMaxCount; ++i) {
        // The temporary string lives until the call has returned, so passing its c_str() is fine
        // here.
        store(ch(TavrinChInfo::CHCAT_INPUT, 0), ("p" + std::to_string(i)).c_str());
    }
    ASSERT_EQ(List::LibraryMaxCount, bank(0)->itemNum());
    View_ServiceLibrary* page = open();
    ASSERT_NE(nullptr, page);
    refresh();
    // The entry is copied while the bank is full, since copying takes no place. It also stays
    // selected as the source of the pastes below, which is why the deletions leave it alone.
    selectRow(*page, 0);
    page->menuCopy();
    ASSERT_TRUE(page->enablePaste());
    // Deletes the given number of entries from a full bank; it must be full when called, or the
    // count at the end does not fit. As an ASSERT in a lambda leaves only the lambda, the test
    // goes on after a failure here.
    const auto room = [&](const char* step, unsigned int deleted) {
        // k runs over places, not entries. Deleting does not move the others up, so the loop can
        // go on in the same direction, and places already emptied are passed over by their invalid
        // handle.
        for (unsigned int k = 0, gone = 0; k < bank(0)->size() && gone < deleted; ++k) {
            const MMSFUNC::ListItemHandle h = bank(0)->item(k);
            if (h.isValid() && !(h == page->selectedLibrary().handle)) {
                ASSERT_EQ(0u, List::remove(List::BANK_A, h)) << step;
                ++gone;
            }
        }
        ASSERT_EQ(List::LibraryMaxCount - deleted, bank(0)->itemNum()) << step;
        // itemNum() falls with each deletion but size() does not: after three deletions the bank
        // holds three fewer entries in as many places. A limit judged by size() would still call
        // it full.
        ASSERT_EQ(List::LibraryMaxCount, bank(0)->size()) << step << ": deleted entries leave their places";
    };
    room("one deleted", 1);
    console.warnings.clear();
    (void)page->callStoreAsView();
    console.settle();
    EXPECT_FALSE(console.warnings.ids.contains("WMID_OVERED_MAX"));
    // The accepted Store As has opened the keyboard view in this layer; it is closed before the
    // next attempt.
    console.close("LayerLibrarySub");
    // Takes the one free place, so the bank is full again. Store As and Paste must then each
    // refuse, which gives the same message twice.
    store(ch(TavrinChInfo::CHCAT_INPUT, 0), "stored as");
    console.warnings.clear();
    (void)page->callStoreAsView();
    page->menuPaste();
    EXPECT_EQ((QStringList{QStringLiteral("WMID_OVERED_MAX"), QStringLiteral("WMID_OVERED_MAX")}), console.warnings.ids);

    room("three deleted", 3);
    console.warnings.clear();
    // Three places are free, so the first three pastes succeed and the fourth is refused. The bank
    // ends exactly at its maximum, with no entry beyond it.
    for (int i = 0; i < 4; ++i) {
        page->menuPaste();
    }
    EXPECT_EQ((QStringList{QStringLiteral("WMID_MENU_GENERIC_PASTE"), QStringLiteral("WMID_MENU_GENERIC_PASTE"),
                           QStringLiteral("WMID_MENU_GENERIC_PASTE"), QStringLiteral("WMID_OVERED_MAX")}),
              console.warnings.ids);
    EXPECT_EQ(List::LibraryMaxCount, bank(0)->itemNum());
    (void)TAVRIN::TavrinCopyBuffer::clear();
}

// The library, scene, recorder and save/load name entries on the shared
// console: what each opening needs, confirm and cancel, refusals, fade times
// parsed strictly, names trimmed and bounded by their bytes, and existence
// on the storage compared as FAT/exFAT does (case-insensitively).
#include "EntryTestSupport.h"
#include "EntryOptions.h"

#include <QDir>
#include <QFile>

#include <cmath>

#include "MMSFunc/mmsf_ExclusiveFileList.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "RecPlay/Core/IRecPlayData.h"
#include "RecPlay/Core/IRecPlayHost.h"
#include "RecPlay/Core/RecPlayData.h"
#include "RecPlay/Core/RecPlayHost.h"
#include "RecPlay/Core/TavrinRecPlayFacade.h"
#include "TavrinCore/StorageInfoMetaType.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinGUI/Entry/EntryText.h"
#include "TavrinGUI/Entry/RecorderItemCacheList.h"
#include "TavrinGUI/Entry/View_KeyboardLibrary.h"
#include "TavrinGUI/Entry/View_KeyboardRecorder.h"
#include "TavrinGUI/Entry/View_KeyboardSaveLoad.h"
#include "TavrinGUI/Entry/View_KeyboardScene.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "TavrinGUI/Widget_FocusableLabel.h"
#include "UI/GUIWidget/PALabel.h"
#include "zqtest/TempDir.h"

using namespace entrytest;
using TAVRIN::LibraryItemCache;
using TAVRIN::LibraryItemCacheList;
using TAVRIN::View_KeyboardLibrary;
using TAVRIN::View_KeyboardRecorder;
using TAVRIN::View_KeyboardSaveLoad;
using TAVRIN::View_KeyboardScene;

namespace {

// The options a pop-up is opened with. A key left out and a key with a wrong value are separate
// cases in the opening tables below.
typedef QMap<QString, QVariant> Options;

// Counts in pieces, not bytes: repeated(e, 126) with a two-byte e gives 126 characters but 252
// bytes of UTF-8, which is what the byte limits are tried with. Zero or negative times give an
// empty string.
QString repeated(const QString& piece, int times)
{
    QString out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// Looks the button up by object name through the whole child tree and returns null when there is
// none.
UIWidgets::PAButton* okOf(QWidget* view)
{
    return view->findChild<UIWidgets::PAButton*>("OKButton");
}

// Opening a pop-up with these options: whether the holder lets it open.
struct OpenCase {
    const char* view;
    Options options;
    // The answer expected from Console::open, not a precondition.
    bool opens;
};

// Tries each case on its own: a pop-up that opened is closed again before the next case. The layer
// must be the one the view opens on, or the wait for closing looks at the wrong place. A failed
// ASSERT here leaves only this helper, so the remaining cases are skipped while the calling test
// runs on.
void expectOpens(const std::vector<OpenCase>& cases, const char* layer)
{
    Console& c = console();
    for (const OpenCase& k : cases) {
        const bool opened = c.open(k.view, k.options);
        // The message prints the option keys but not their values, so cases with the same keys,
        // such as the three refused channel types, look alike in a failure.
        EXPECT_EQ(k.opens, opened) << k.view << " " << QStringList(k.options.keys()).join(",").toStdString();
        if (opened) {
            c.close(layer);
            ASSERT_TRUE(closedOn(layer));
        }
    }
}

// A handle filled in by hand instead of taken from a list. It serves the tests that only open a
// pop-up; those that store or rename take a real handle from the bank or the file list, because
// the result is read back through it.
MMSFUNC::ListItemHandle validHandle()
{
    MMSFUNC::ListItemHandle handle;
    (void)handle.set(0, "x");
    return handle;
}

}  // namespace

// ---------------------------------------------------------------- library

namespace {

MMSFUNC::ILibraryList* bankA()
{
    return LibraryItemCacheList::getLibraryList(LibraryItemCacheList::BANK_A);
}

// The return code is dropped, so a failed read shows up only through the text. The texts compared
// with it are all non-empty.
QString infoOf(const MMSFUNC::ListItemHandle& handle, const char* address)
{
    JVariant value;
    (void)bankA()->getInfoPrm(handle, address, nullptr, 0, value, 0);
    return TAVRIN::entry::textOf(value);
}

// Works on the real bank A, which outlives a single test. Emptying it before and after lets the
// tests compare bank sizes as absolute numbers and take item(0) as the preset just stored.
class LibraryEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        ASSERT_NE(nullptr, bankA());
        (void)bankA()->clearAllItems();
    }
    // The pop-up goes before the presets do, since some tests end with it still open on a handle
    // into this bank.
    void TearDown() override
    {
        c.close("LayerLibrarySub");
        (void)closedOn("LayerLibrarySub");
        (void)bankA()->clearAllItems();
        c.reset();
    }
    // Gives null when the pop-up did not open, so callers assert on the result before using it.
    View_KeyboardLibrary* open(const Options& options)
    {
        if (!openPopup("View_KeyboardLibrary", options)) {
            return nullptr;
        }
        return popup<View_KeyboardLibrary>("View_KeyboardLibrary");
    }
    // Stores a channel preset in the "Vocal" category, then finds its handle by searching for the
    // title. The first match wins, so the title has to be unique in the bank. The check on storeAs
    // is an EXPECT because an ASSERT cannot be used in a function that returns a value; on failure
    // an invalid handle comes back, which callers test with isValid().
    MMSFUNC::ListItemHandle stored(const char* title)
    {
        EXPECT_EQ(0u, LibraryItemCacheList::storeAs(LibraryItemCacheList::BANK_A, LibraryItemCache::CHTYPE_CH, 0, title,
                                                    "", "Vocal"));
        for (unsigned int i = 0; i < bankA()->size(); ++i) {
            if (infoOf(bankA()->item(i), "Info/Title") == title) {
                return bankA()->item(i);
            }
        }
        return MMSFUNC::ListItemHandle();
    }
    Console& c = console();
};

}  // namespace

TEST_F(LibraryEntry, OpensOnlyWithAModeAChannelTypeAndTheHandleItNeeds)
{
    const QVariant handle = QVariant::fromValue(validHandle());
    // Modes are case-sensitive ("Store" is refused), and storeAs needs no handle while store and
    // edit do. The channel types are not a plain range: 2 and 9 are refused although 11 is taken.
    // Leaving the type out is allowed, as the bare storeAs case shows.
    expectOpens({{"View_KeyboardLibrary", opts({{"_ChType", 0u}}), false},
                 {"View_KeyboardLibrary", opts({{"_Mode", "Store"}, {"_Handle", handle}}), false},
                 {"View_KeyboardLibrary", opts({{"_Mode", "storeAs"}, {"_ChType", 2u}}), false},
                 {"View_KeyboardLibrary", opts({{"_Mode", "storeAs"}, {"_ChType", 9u}}), false},
                 {"View_KeyboardLibrary", opts({{"_Mode", "storeAs"}, {"_ChType", 12u}}), false},
                 {"View_KeyboardLibrary", opts({{"_Mode", "store"}}), false},
                 {"View_KeyboardLibrary", opts({{"_Mode", "edit"}}), false},
                 {"View_KeyboardLibrary", opts({{"_Mode", "storeAs"}}), true},
                 {"View_KeyboardLibrary", opts({{"_Mode", "store"}, {"_ChType", 11u}, {"_Handle", handle}}), true},
                 {"View_KeyboardLibrary", opts({{"_Mode", "edit"}, {"_ChType", 8u}, {"_Handle", handle}}), true}},
                "LayerLibrarySub");
}

TEST_F(LibraryEntry, StoreAsWritesTheTypedPresetAndRefusesAnEmptyTitle)
{
    View_KeyboardLibrary* view = open(opts({{"_Mode", "storeAs"}, {"_ChType", 0u}, {"_Category", 2u}}));
    ASSERT_NE(nullptr, view);
    // The option carries a category number and the button shows its name: 2 reads "Drums" for
    // channel type 0.
    EXPECT_EQ(QString("Drums"), view->categoryButton()->title());
    EXPECT_EQ(QString(), view->titleEntry()->text());

    tap(okOf(view));
    // Comparing the whole list proves there was exactly one message, not just that this one was
    // among them.
    EXPECT_EQ(QStringList{"WMID_INVALID_NAME"}, c.warnings.ids);
    EXPECT_EQ(0u, bankA()->size());
    EXPECT_EQ(QString("View_KeyboardLibrary"), c.current("LayerLibrarySub"));

    // Return in the title moves to the comment and never stores.
    typeText(*view->titleEntry(), QString::fromUtf8("Kick \xC3\xA9"));
    // The key goes straight to the inner edit, past the on-screen keyboard. sendEvent delivers it
    // before returning, so the focus can be checked at once.
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    (void)QCoreApplication::sendEvent(&view->titleEntry()->lineEdit()->innerEdit(), &ret);
    EXPECT_TRUE(view->commentEntry()->hasFocusChildren());
    EXPECT_EQ(0u, bankA()->size());
    typeText(*view->commentEntry(), "close mic");
    waitLock(*view);
    // OK has already been tapped once on this pop-up. Clearing here drops that refusal, so the
    // list compared below holds only what the second tap reports.
    c.warnings.clear();
    tap(okOf(view));
    EXPECT_EQ(QStringList{"WMID_STORED_LIBRARY"}, c.warnings.ids);
    ASSERT_TRUE(closedOn("LayerLibrarySub"));
    // An ASSERT, because the item(0) reads that follow need a preset to be there.
    ASSERT_EQ(1u, bankA()->size());
    // The two-byte character must come back unchanged, which covers the way from the entry through
    // the preset's text and back.
    EXPECT_EQ(QString::fromUtf8("Kick \xC3\xA9"), infoOf(bankA()->item(0), "Info/Title"));
    EXPECT_EQ(QString("close mic"), infoOf(bankA()->item(0), "Info/Comment"));
    EXPECT_EQ(QString("Drums"), infoOf(bankA()->item(0), "Info/Category"));
}

// Opens the same view twice with different options, first to edit a preset and then to store a new
// one, to show that state of the first opening does not leak into the second.
TEST_F(LibraryEntry, EditChangesThePresetAndEachOpeningStartsFromItsOwnOptions)
{
    // Stored as a channel preset in "Vocal", so the category found after the edit can only have
    // come from the pop-up.
    const MMSFUNC::ListItemHandle preset = stored("Lead");
    ASSERT_TRUE(preset.isValid());
    View_KeyboardLibrary* view = open(opts({{"_Mode", "edit"},
                                            {"_ChType", 8u},
                                            {"_Category", 15u},
                                            {"_Handle", QVariant::fromValue(preset)},
                                            {"_Title", "Lead"},
                                            {"_Comment", "old"}}));
    ASSERT_NE(nullptr, view);
    // An effect return offers one category and cannot change it.
    EXPECT_EQ(QString("FX RTN"), view->categoryButton()->title());
    EXPECT_FALSE(view->categoryButton()->isEnabled());
    EXPECT_EQ(QString("Lead"), view->titleEntry()->text());
    // Typing appends to the text the option put there: "Lead" becomes "Lead 2".
    typeText(*view->titleEntry(), " 2");
    tap(okOf(view));
    EXPECT_EQ(QStringList{"WMID_STORED_LIBRARY"}, c.warnings.ids);
    ASSERT_TRUE(closedOn("LayerLibrarySub"));
    // Read through the handle taken before the edit: the preset is changed in place and its handle
    // stays valid.
    EXPECT_EQ(QString("Lead 2"), infoOf(preset, "Info/Title"));
    // The stored category text differs from the label on the button: "FXRTN" is saved where "FX
    // RTN" is shown.
    EXPECT_EQ(QString("FXRTN"), infoOf(preset, "Info/Category"));

    // The next opening takes nothing of that one: empty texts, its own
    // category group and menu, no handle.
    view = open(opts({{"_Mode", "storeAs"}, {"_ChType", 4u}, {"_Category", 11u}}));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(QString(), view->titleEntry()->text());
    EXPECT_EQ(QString(), view->commentEntry()->text());
    EXPECT_EQ(QString("Output"), view->categoryButton()->title());
    EXPECT_TRUE(view->categoryButton()->isEnabled());
    view->pressButtonCategory(view->categoryButton());
    ASSERT_NE(nullptr, view->categoryMenu());
    // The outer parentheses are needed: braces do not stop the preprocessor from splitting macro
    // arguments at the commas.
    EXPECT_EQ((QStringList{"----", "Output", "Others"}), view->categoryMenu()->titles());
    // The number is the row in the menu, counted from 0 with "----" as row 0, so 2 picks "Others".
    view->selectedCategory(2);
    EXPECT_EQ(QString("Others"), view->categoryButton()->title());
    // Rows -1 and 3 lie just outside the three entries, 0 to 2. Both must be ignored, which leaves
    // the category at the "Others" chosen above.
    view->selectedCategory(-1);
    view->selectedCategory(3);
    EXPECT_EQ(LibraryItemCache::CATEGORY_OUT_OTHERS, view->category());
}

TEST_F(LibraryEntry, AReadOnlyPresetIsRefusedAndThePopupStaysOpen)
{
    const MMSFUNC::ListItemHandle preset = stored("Fixed");
    ASSERT_TRUE(preset.isValid());
    // Setting a preset parameter is bracketed by beginEditPrm and endEditPrm. Only the top bit of
    // a result counts as failure here, so a code that is nonzero without that bit still passes.
    ASSERT_EQ(0u, bankA()->beginEditPrm(preset) & 0x80000000u);
    ASSERT_EQ(0u, bankA()->setInfoPrm(preset, "Info/Protect", nullptr, 0, JVariant(static_cast<unsigned char>(1)), 0) &
                      0x80000000u);
    ASSERT_EQ(0u, bankA()->endEditPrm(preset) & 0x80000000u);
    View_KeyboardLibrary* view =
        open(opts({{"_Mode", "edit"}, {"_Handle", QVariant::fromValue(preset)}, {"_Title", "Fixed"}}));
    ASSERT_NE(nullptr, view);
    typeText(*view->titleEntry(), "!");
    tap(okOf(view));
    // The protection is met on OK, not on opening or typing: the pop-up opened and took the extra
    // character.
    EXPECT_EQ(QStringList{"WMID_READONLY_LIBRARY"}, c.warnings.ids);
    EXPECT_EQ(QString("View_KeyboardLibrary"), c.current("LayerLibrarySub"));
    // The refusal leaves the typed text in the entry while the preset keeps its old title, so the
    // user can go on from there.
    EXPECT_EQ(QString("Fixed!"), view->titleEntry()->text());
    EXPECT_EQ(QString("Fixed"), infoOf(preset, "Info/Title"));
}

// Each text is typed one character past its limit, 16 for the title and 32 for the comment; the
// surplus character is dropped and the rest stays.
TEST_F(LibraryEntry, TitleAndCommentAreBoundedAndAChannelChangeCloses)
{
    View_KeyboardLibrary* view = open(opts({{"_Mode", "storeAs"}}));
    ASSERT_NE(nullptr, view);
    typeText(*view->titleEntry(), repeated("a", 17));
    EXPECT_EQ(repeated("a", 16), view->titleEntry()->text());
    typeText(*view->commentEntry(), repeated("b", 33));
    EXPECT_EQ(repeated("b", 32), view->commentEntry()->text());
    // Sixteen three-byte characters fit the preset's 64 bytes.
    tap(view->titleEntry()->clearButton());
    typeText(*view->titleEntry(), repeated(QString::fromUtf8("\xE3\x81\x82"), 17));
    // Sixteen characters take 48 bytes. A seventeenth would make 51 and still fit into 64, so it
    // is the character limit that stops it here, not the byte limit.
    EXPECT_EQ(repeated(QString::fromUtf8("\xE3\x81\x82"), 16), view->titleEntry()->text());

    // Selecting another channel closes the pop-up like a cancel: the title already typed is
    // dropped without a message and the bank stays empty.
    c.select(TAVRIN::TavrinChInfo(TAVRIN::TavrinChInfo::CHCAT_INPUT, 3, false));
    EXPECT_TRUE(closedOn("LayerLibrarySub"));
    EXPECT_TRUE(c.warnings.ids.isEmpty());
    EXPECT_EQ(0u, bankA()->size());
}

// ---------------------------------------------------------------- scene

namespace {

// Held in milliseconds while the pop-up shows and takes seconds: 2500 reads as 2.5.
const char* const kFadeTime = "/ConsoleStatus/GUI:0/View_ServiceScene:0/Fading:0/FadeTime:0";
// With 1, OK opens the confirmation and stores nothing itself; with 0 it stores at once.
const char* const kConfirmStore = "/ConsoleSetup/Preference:0/Confirmation:0/Store:0";
// A change of this value closes a pop-up opened for storing and leaves one opened for editing
// alone.
const char* const kRelation = "/Mixing/InputChannel:0/Signal:0/Relation:0";

// The parameters live on the shared console, so SetUp writes the three values the tests build on:
// a fade time of 2500 ms, confirmation on, relation 0.
class SceneEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        ASSERT_EQ(0u, c.set(kFadeTime, JVariant(2500u)));
        ASSERT_EQ(0u, c.set(kConfirmStore, JVariant(1u)));
        ASSERT_EQ(0u, c.set(kRelation, JVariant(0u)));
        c.settle();
    }
    // The pop-up is closed before the relation is put back, since a relation change would itself
    // close a storing pop-up.
    void TearDown() override
    {
        c.close("LayerIncoming");
        (void)closedOn("LayerIncoming");
        (void)c.set(kRelation, JVariant(0u));
        (void)c.set(kConfirmStore, JVariant(1u));
        c.reset();
    }
    View_KeyboardScene* open(const Options& options)
    {
        if (!openPopup("View_KeyboardScene", options)) {
            return nullptr;
        }
        return popup<View_KeyboardScene>("View_KeyboardScene");
    }
    // Reads the console parameter, not the entry, so a test can tell a time that was written from
    // one that was merely typed.
    unsigned int fadeTime() { return c.get(kFadeTime).toUInt32(); }
    Console& c = console();
};

}  // namespace

TEST_F(SceneEntry, OpensOnlyWithAModeAndTheSceneItNeeds)
{
    // _Mode is a boolean here: true stores and needs a scene number, false edits and needs a
    // handle. A number does not stand in for the handle, and the handle alone is enough.
    expectOpens({{"View_KeyboardScene", opts({{"_Number", "A01"}}), false},
                 {"View_KeyboardScene", opts({{"_Mode", true}}), false},
                 {"View_KeyboardScene", opts({{"_Mode", false}, {"_Number", "A01"}}), false},
                 {"View_KeyboardScene", opts({{"_Mode", true}, {"_Number", "A01"}}), true},
                 {"View_KeyboardScene", opts({{"_Mode", false}, {"_Handle", QVariant::fromValue(validHandle())}}),
                  true}},
                "LayerIncoming");
}

// The parser is static, so its rules are tried without a pop-up. It takes seconds as text and
// gives milliseconds within the bounds passed in, here 0 to 60000.
TEST_F(SceneEntry, FadeTimeTextParsesStrictly)
{
    struct Case {
        const char* text;
        bool taken;
        unsigned int ms;
    };
    // Rounding is to the nearest millisecond: 0.0005 s is 0.5 ms and gives 1, 0.0004 gives 0. The
    // sign counts before rounding, so -0.0001 is refused although it would round to 0. 4294967.296
    // s is 2^32 ms, which would wrap to 0 in 32 bits and pass as in range if the bound were tested
    // after the conversion.
    const Case cases[] = {{"1.25", true, 1250},  {" 2.5 ", true, 2500}, {"0.0005", true, 1}, {"0.0004", true, 0},
                          {"60", true, 60000},   {"60.001", false, 0}, {"-1", false, 0},    {"-0.0001", false, 0},
                          {"nan", false, 0},     {"inf", false, 0},    {"1e999", false, 0}, {"abc", false, 0},
                          {"", false, 0},        {"1,5", false, 0},    {"0x10", false, 0},  {"4294967.296", false, 0}};
    for (const Case& k : cases) {
        unsigned int ms = 0;
        EXPECT_EQ(k.taken, View_KeyboardScene::parseFadeTime(k.text, 0, 60000, ms)) << k.text;
        // The value is compared only for accepted texts; what a refusal leaves in ms is not laid
        // down here.
        if (k.taken) {
            EXPECT_EQ(k.ms, ms) << k.text;
        }
    }
}

TEST_F(SceneEntry, TypedFadeTimeIsWrittenAndRefusedTextKeepsThePopupOpen)
{
    View_KeyboardScene* view = open(opts({{"_Mode", true}, {"_Number", "A01"}, {"_Title", "Intro"}}));
    ASSERT_NE(nullptr, view);
    // The shown time is padded with a leading blank. The parser allows blanks around the number,
    // so this text can go back through it unchanged.
    EXPECT_EQ(QString(" 2.5"), view->fadeTimeEntry()->text());
    EXPECT_TRUE(view->fadeTimeLabel()->isVisible());
    EXPECT_FALSE(view->fadeTimeEntry()->isVisible());

    // A digit on the focused label starts typing afresh.
    view->fadeTimeLabel()->setFocus();
    // Focus on the label brings up the keypad, but the entry itself appears only with the first
    // digit.
    EXPECT_TRUE(view->keypad()->isVisible());
    QTest::keyClick(view->fadeTimeLabel(), Qt::Key_7);
    EXPECT_TRUE(view->fadeTimeEntry()->isVisible());
    // The digit replaces the old time; had it been appended, the text would be 2.57.
    EXPECT_EQ(QString("7"), view->fadeTimeEntry()->text());

    // Refused: the message, the pop-up stays, the parameter keeps its value.
    for (const char* bad : {"-3", "abc", "999", "inf"}) {
        (void)view->fadeTimeEntry()->setText(bad);
        waitLock(*view);
        // Cleared on each round, so the exact comparison below sees one message per bad text and
        // not the sum of the rounds.
        c.warnings.clear();
        tap(okOf(view));
        EXPECT_EQ(QStringList{"WMID_INVALID_VALUE"}, c.warnings.ids) << bad;
        // 999 s would be 999000 ms, above the 60000 limit; the other texts are negative, not a
        // number or not finite. In each case the old 2500 must survive.
        EXPECT_EQ(2500u, fadeTime()) << bad;
        EXPECT_EQ(QString("View_KeyboardScene"), c.current("LayerIncoming")) << bad;
    }
    // Return in the entry writes a good time and moves to the title.
    (void)view->fadeTimeEntry()->setText("1.25");
    view->fadeTimeEntry()->setFocus();
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    (void)QCoreApplication::sendEvent(&view->fadeTimeEntry()->lineEdit()->innerEdit(), &ret);
    // Return alone writes the time, 1.25 s as 1250 ms; OK has not been tapped for it.
    EXPECT_EQ(1250u, fadeTime());
    EXPECT_TRUE(view->titleEntry()->hasFocusChildren());
    // The two input panels take turns: the title needs letters, so the keyboard replaces the
    // keypad as the focus moves.
    EXPECT_TRUE(view->keyboard()->isVisible());
    EXPECT_FALSE(view->keypad()->isVisible());
}

// Runs OK twice on one opening, first with the confirmation on and then with it off. This works
// because asking leaves the pop-up and its texts as they are.
TEST_F(SceneEntry, StoreAsksFirstOrStoresAtOnce)
{
    View_KeyboardScene* view = open(opts({{"_Mode", true}, {"_Bank", 0}, {"_Number", "A07"}, {"_Title", "Verse"}}));
    ASSERT_NE(nullptr, view);
    typeText(*view->commentEntry(), "band");
    tap(okOf(view));
    const viewtest::Request* ask = c.hub.lastRequest("View_ConfirmScene");
    ASSERT_NE(nullptr, ask);
    EXPECT_EQ(QString("store"), ask->options.value("_Mode").toString());
    EXPECT_EQ(QString("A07"), ask->options.value("_Number").toString());
    EXPECT_EQ(QString("Verse"), ask->options.value("_Title").toString());
    EXPECT_EQ(QString("band"), ask->options.value("_Comment").toString());
    // The confirmation receives the name and layer of the pop-up that asked. The pop-up does not
    // close itself at this point, as the check on the current view shows.
    EXPECT_EQ(QString("View_KeyboardScene"), ask->options.value("_RequestCloseView").toString());
    EXPECT_EQ(QString("LayerIncoming"), ask->options.value("_RequestCloseLayer").toString());
    EXPECT_EQ(QString("View_KeyboardScene"), c.current("LayerIncoming"));
    c.close("LayerConfirmation");

    // With the confirmation off the scene is stored and the pop-up closes;
    // the user-defined key's OK notification is the same OK.
    ASSERT_EQ(0u, c.set(kConfirmStore, JVariant(0u)));
    c.settle();
    waitLock(*view);
    c.warnings.clear();
    // This path goes through eventNotification instead of a tap, and has to end in the same store,
    // message and closing as the button.
    QMap<QString, QVariant> note;
    note.insert("_Command_OK", "store");
    (void)view->eventNotification(note);
    EXPECT_EQ(QStringList{"WMID_STORED_SCENE"}, c.warnings.ids);
    EXPECT_TRUE(closedOn("LayerIncoming"));
    JVariant title, comment;
    // Reads the scene back from the cache by its number, which shows that the message stands for a
    // real store.
    ASSERT_EQ(0u, TAVRIN::SceneItemCacheList::getTitleComment(TAVRIN::entry::textValue("A07"), title, comment) & 0x80000000u);
    EXPECT_EQ(QString("Verse"), TAVRIN::entry::textOf(title));
}

// The same change from 0 to 1 is made under an editing and then under a storing pop-up; only the
// mode differs in the outcome.
TEST_F(SceneEntry, ARelationChangeClosesOnlyAStoringPopup)
{
    View_KeyboardScene* view =
        open(opts({{"_Mode", false}, {"_Number", "A01"}, {"_Handle", QVariant::fromValue(validHandle())}}));
    ASSERT_NE(nullptr, view);
    ASSERT_EQ(0u, c.set(kRelation, JVariant(1u)));
    c.settle();
    EXPECT_EQ(QString("View_KeyboardScene"), c.current("LayerIncoming"));
    // Back to 0 so that writing 1 in the second half is a change again.
    ASSERT_EQ(0u, c.set(kRelation, JVariant(0u)));
    c.close("LayerIncoming");
    ASSERT_TRUE(closedOn("LayerIncoming"));

    view = open(opts({{"_Mode", true}, {"_Number", "A01"}}));
    ASSERT_NE(nullptr, view);
    ASSERT_EQ(0u, c.set(kRelation, JVariant(1u)));
    EXPECT_TRUE(closedOn("LayerIncoming"));
}

// ---------------------------------------------------------------- recorder

namespace {

// Stands in for the recorder's list: it notes requests without touching any storage. It inherits
// the signals of the real list, so tests can emit them on it and the pop-up reacts as it would to
// the recorder.
class FakeRecorderList : public TAVRIN::RecorderItemCacheList {
public:
    unsigned int changeFileName(const char* oldName, const char* newName) override
    {
        // Noted before the refusal is decided, so a refused request appears in the record too.
        // Tests clear renames after such a round.
        renames.push_back(QString::fromUtf8(oldName) + " -> " + QString::fromUtf8(newName));
        return refuse ? 0x80000000u : 0u;
    }
    unsigned int makeDir(const char* name) override
    {
        folders.push_back(QString::fromUtf8(name));
        return refuse ? 0x80000000u : 0u;
    }
    unsigned int deleteFile(const char*) override { return 0x80000000u; }
    unsigned int startRecording(TRANSPORT_COMMAND) override { return 0x80000000u; }
    // Honours the case rule the caller passes, so the pop-up's own choice is what gets tested:
    // "TAKE3.wav" finds "take3.wav" only when asked without case.
    int getFileIndex(const QString& name, Qt::CaseSensitivity cs) const override
    {
        for (int i = 0; i < files.size(); ++i) {
            if (QString::compare(files[i], name, cs) == 0) {
                return i;
            }
        }
        return -1;
    }
    // Not updated by renames or new folders. After a rename the old name is still listed, which
    // lets a test open on "take1.wav" again.
    QStringList files{"take1.wav", "take3.wav", "Live"};
    QStringList renames;
    QStringList folders;
    // When set, renames and new folders are answered with a failure code.
    bool refuse = false;
};

// Recorder data whose mode and transport the test sets.
class FakeRecorderData : public RecPlay::RecPlayData {
public:
    FakeRecorderData() : RecPlay::RecPlayData(nullptr, RecPlay::RecPlayData::kNoLimit) {}
    RecPlay::RECPLAY_HOST_STATE getState() const override { return RecPlay::RECPLAY_HOST_MAIN; }
    // Casts a plain number, so a test can set the mode without going through a recorder.
    RecPlay::RECPLAY_MODE getMode() const override { return RecPlay::RECPLAY_MODE(mode); }
    RecPlay::TRANSPORT getTransport() const override { return RecPlay::TRANSPORT(transport); }
    unsigned int mode = 2;
    // Read by the pop-up when the list signals a change: at 0 it stays open, at 1 it closes.
    unsigned int transport = 0;
};

// Accepts callbacks but does not keep them, so nothing is reported through the host. The tests
// announce changes with the list's signals after setting the data.
class FakeRecorder : public RecPlay::RecPlayHost {
public:
    uint32_t registCallback(RecPlay::IRecPlayCallback&) override { return 0; }
    uint32_t unregistCallback(RecPlay::IRecPlayCallback&) override { return 0; }
    RecPlay::IRecPlayData* getRecPlayData() const override { return &data; }
    uint32_t requestSetVBUS(bool) override { return 0x80000000u; }
    // Mutable because getRecPlayData is const and yet hands out a non-const pointer to it.
    mutable FakeRecorderData data;
};

// Puts the fake list and the fake host in place of the real ones for the length of one test.
class RecorderEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        // Both are raw pointers to members of this fixture, so they must be taken out again before
        // the fixture is destroyed.
        TAVRIN::RecorderItemCacheList::setInstancePtr(&list);
        TAVRIN::TavrinRecPlayFacade::setHost(&recorder);
    }
    // The pop-up is closed while the fakes are still installed, and only then are the pointers
    // reset; the other way round it would be open without a list or host.
    void TearDown() override
    {
        c.close("LayerIncoming");
        (void)closedOn("LayerIncoming");
        TAVRIN::TavrinRecPlayFacade::setHost(nullptr);
        TAVRIN::RecorderItemCacheList::setInstancePtr(nullptr);
        c.reset();
    }
    View_KeyboardRecorder* open(const Options& options)
    {
        if (!openPopup("View_KeyboardRecorder", options)) {
            return nullptr;
        }
        return popup<View_KeyboardRecorder>("View_KeyboardRecorder");
    }
    View_KeyboardRecorder* rename() { return open(opts({{"_EditMode", "rename"}, {"_FileName", "take1.wav"}})); }
    // Replaces the whole name as a user would, so the entry's limits apply to the text. Messages
    // are cleared last, which leaves only those of the following OK to compare.
    void retype(View_KeyboardRecorder& view, const QString& text)
    {
        tap(view.nameEntry()->clearButton());
        typeText(*view.nameEntry(), text);
        waitLock(view);
        c.warnings.clear();
    }
    Console& c = console();
    FakeRecorderList list;
    FakeRecorder recorder;
};

}  // namespace

TEST_F(RecorderEntry, OpensOnlyForAFileToRenameOrAFolderToMake)
{
    // Only the exact spellings rename and makeDir are known; "Rename" is refused. A rename needs a
    // file name, but opening does not check it against the list: "a.wav" is not in it and still
    // opens.
    expectOpens({{"View_KeyboardRecorder", Options(), false},
                 {"View_KeyboardRecorder", opts({{"_EditMode", "Rename"}, {"_FileName", "a.wav"}}), false},
                 {"View_KeyboardRecorder", opts({{"_EditMode", "rename"}}), false},
                 {"View_KeyboardRecorder", opts({{"_EditMode", "delete"}}), false},
                 {"View_KeyboardRecorder", opts({{"_EditMode", "makeDir"}}), true},
                 {"View_KeyboardRecorder", opts({{"_EditMode", "rename"}, {"_FileName", "a.wav"}}), true}},
                "LayerIncoming");
}

TEST_F(RecorderEntry, RenameKeepsTheExtensionTrimsTheNameAndComparesWithoutCase)
{
    View_KeyboardRecorder* view = rename();
    ASSERT_NE(nullptr, view);
    // The file name is split for editing: "take1" goes into the entry and ".wav" into a label that
    // typing cannot change.
    EXPECT_EQ(QString("take1"), view->nameEntry()->text());
    EXPECT_EQ(QString(".wav"), view->extensionLabel()->title());
    EXPECT_EQ(QString("File Name"), view->captionLabel()->title());

    struct Case {
        const char* typed;
        const char* message;  // null: renamed and closed
    };
    // The storage is FAT: another file differing in case is taken.
    const Case refused[] = {{"   ", "WMID_INVALID_NAME"},
                            {" .hidden", "WMID_INVALID_NAME"},
                            {"TAKE3", "WMID_FILE_EXIST_ERROR"},
                            {"take3 ", "WMID_FILE_EXIST_ERROR"}};
    // The name is trimmed before it is judged. Three blanks become empty, " .hidden" then starts
    // with a dot, and "take3 " turns into "take3.wav", which is taken.
    for (const Case& k : refused) {
        retype(*view, k.typed);
        tap(okOf(view));
        EXPECT_EQ(QStringList{k.message}, c.warnings.ids) << k.typed;
        EXPECT_EQ(QString("View_KeyboardRecorder"), c.current("LayerIncoming")) << k.typed;
    }
    // All four refusals come from the pop-up's own checks; none reached the list.
    EXPECT_TRUE(list.renames.isEmpty());

    // A refused request keeps the pop-up open with a message.
    list.refuse = true;
    retype(*view, "take2");
    tap(okOf(view));
    EXPECT_EQ(QStringList{"WMID_OPERATION_FAILED"}, c.warnings.ids);
    EXPECT_EQ(QString("View_KeyboardRecorder"), c.current("LayerIncoming"));
    list.refuse = false;
    // Drops the refused request to "take2.wav", which was recorded all the same.
    list.renames.clear();

    // The file itself may change its case; blanks around the name go.
    retype(*view, "  Take1 ");
    tap(okOf(view));
    // "Take1.wav" matches the listed "take1.wav" when case is ignored, but that is the file being
    // renamed, so it does not count as taken.
    EXPECT_EQ(QStringList{"take1.wav -> Take1.wav"}, list.renames);
    EXPECT_TRUE(closedOn("LayerIncoming"));

    // An unchanged name closes without a request.
    list.renames.clear();
    view = rename();
    ASSERT_NE(nullptr, view);
    waitLock(*view);
    tap(okOf(view));
    EXPECT_TRUE(closedOn("LayerIncoming"));
    EXPECT_TRUE(list.renames.isEmpty());
}

TEST_F(RecorderEntry, NamesAreBoundedByTheirBytesAndEnterConfirmsOnce)
{
    View_KeyboardRecorder* view = rename();
    ASSERT_NE(nullptr, view);
    // "take1" + ".wav": 251 bytes are left for the name.
    const QString e = QString::fromUtf8("\xC3\xA9");
    retype(*view, repeated(e, 126));
    // 126 characters of two bytes need 252 bytes, one more than the 251 allowed. The last one is
    // dropped whole rather than cut, leaving 250 bytes.
    EXPECT_EQ(repeated(e, 125), view->nameEntry()->text());
    typeText(*view->nameEntry(), "ab");
    // One byte is left: "a" fills it to 251 and "b" no longer fits.
    EXPECT_EQ(repeated(e, 125) + "a", view->nameEntry()->text());
    EXPECT_EQ(251, view->nameEntry()->text().toUtf8().size());

    // The keyboard's Enter reaches the pop-up by its signal and by the key
    // sent to the entry: one request.
    retype(*view, "take9");
    press(*view->keyboard(), Qt::Key_Enter);
    // Comparing the whole list catches a second request as well as a wrong name.
    EXPECT_EQ(QStringList{"take1.wav -> take9.wav"}, list.renames);
    EXPECT_TRUE(closedOn("LayerIncoming"));

    view = open(opts({{"_EditMode", "makeDir"}}));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(QString(), view->nameEntry()->text());
    EXPECT_EQ(QString(), view->extensionLabel()->title());
    retype(*view, repeated(e, 128) + "ab");
    // A folder has no extension, so all 255 bytes are available: 127 characters make 254, the
    // 128th would need 256 and is dropped, "a" gives 255 and "b" is refused.
    EXPECT_EQ(255, view->nameEntry()->text().toUtf8().size());
    // Here a trailing dot is refused as an invalid name, not trimmed away like the blanks in " Set
    // 2 " below.
    retype(*view, "live.");
    tap(okOf(view));
    EXPECT_EQ(QStringList{"WMID_INVALID_NAME"}, c.warnings.ids);
    retype(*view, "LIVE");
    tap(okOf(view));
    EXPECT_EQ(QStringList{"WMID_FILE_EXIST_ERROR"}, c.warnings.ids);
    retype(*view, " Set 2 ");
    tap(okOf(view));
    EXPECT_EQ(QStringList{"Set 2"}, list.folders);
    EXPECT_TRUE(closedOn("LayerIncoming"));
}

TEST_F(RecorderEntry, ClosesWhenTheRecorderRunsOrItsStorageGoes)
{
    View_KeyboardRecorder* view = rename();
    ASSERT_NE(nullptr, view);
    recorder.data.transport = 0;
    // Neither signal says that the recorder runs: the transport is still 0 and the second one
    // carries false. The pop-up must stay.
    emit list.notifyRecPlay(3);
    emit list.blinkRecPrepare(false);
    QMap<QString, QVariant> other;
    other.insert("_NotificationType", "_USBConnectionStatus");
    other.insert("_USBConnectorName", "_SaveLoad");
    other.insert("_Status", "_Disconnect");
    // The disconnect names the save/load connector, which is not the recorder's, so the
    // notification is passed over as ignored.
    EXPECT_EQ(UIWidgets::RES_IGNORED, view->eventNotification(other));
    c.settle();
    EXPECT_EQ(QString("View_KeyboardRecorder"), c.current("LayerIncoming"));

    recorder.data.transport = 1;
    // The same signal with the same argument as before; only the transport in the recorder data
    // has changed, so that is what decides.
    emit list.notifyRecPlay(3);
    EXPECT_TRUE(closedOn("LayerIncoming"));
    // Closed, it no longer listens.
    view = rename();
    ASSERT_NE(nullptr, view);
    emit list.blinkRecPrepare(true);
    EXPECT_TRUE(closedOn("LayerIncoming"));

    view = rename();
    ASSERT_NE(nullptr, view);
    // insert replaces the value under an existing key, so this is the earlier notification with
    // only the connector changed.
    other.insert("_USBConnectorName", "_RecPlay");
    EXPECT_EQ(UIWidgets::RES_NONE, view->eventNotification(other));
    EXPECT_TRUE(closedOn("LayerIncoming"));
}

// ---------------------------------------------------------------- save/load

namespace {

// Works on real files in a temporary folder with the real file list, unlike the recorder tests, so
// renames and new folders are checked on the disk.
class SaveLoadEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        // The folder and files are made before the lists are initialised, so they are there when
        // the list is first read.
        ASSERT_TRUE(QDir(dir()).mkdir("Shows"));
        ASSERT_TRUE(touch("Gig.zqf"));
        ASSERT_TRUE(touch("Locked.zqf"));
        ASSERT_TRUE(touch("notes.txt"));
        // Lists left from before are finalised first, because the ones set up below must work on
        // the temporary folder.
        hadList = TAVRIN::TavrinFileListFacade::fileList() != nullptr;
        if (hadList) {
            (void)TAVRIN::finalizeFileLists();
        }
        ASSERT_EQ(0u, TAVRIN::initializeFileLists(folder.path().c_str(), nullptr));
        // The attributes are set as a pair, so the hidden flag is read first and written back as
        // it was while read-only is turned on.
        bool readOnly = false, hidden = false;
        MMSFUNC::ListItemHandle locked = files()->item("Locked.zqf");
        ASSERT_TRUE(locked.isValid());
        (void)files()->getAttribute(locked, readOnly, hidden);
        ASSERT_EQ(0u, files()->setAttribute(locked, true, hidden) & 0x80000000u);
    }
    // The lists are finalised while the temporary folder still exists; it is a member and goes
    // only after this.
    void TearDown() override
    {
        c.close("LayerIncoming");
        (void)closedOn("LayerIncoming");
        (void)TAVRIN::finalizeFileLists();
        c.reset();
    }
    // Fetched anew on each call, since SetUp replaces the list.
    MMSFUNC::ExclusiveFileList* files() { return TAVRIN::TavrinFileListFacade::fileList(); }
    QString dir() { return QString::fromStdString(folder.path()); }
    // Creates the file with one byte in it and reports success only if both opening and writing
    // worked.
    bool touch(const char* name)
    {
        QFile file(dir() + "/" + name);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    }
    View_KeyboardSaveLoad* open(const Options& options)
    {
        if (!openPopup("View_KeyboardSaveLoad", options)) {
            return nullptr;
        }
        return popup<View_KeyboardSaveLoad>("View_KeyboardSaveLoad");
    }
    void retype(View_KeyboardSaveLoad& view, const QString& text)
    {
        tap(view.nameEntry()->clearButton());
        typeText(*view.nameEntry(), text);
        waitLock(view);
        c.warnings.clear();
    }
    Console& c = console();
    zqtest::TempDir folder;
    bool hadList = false;
};

}  // namespace

TEST_F(SaveLoadEntry, OpensOnlyWithAKnownModeAndWhatTheModeWorksOn)
{
    TAVRIN::StorageInfo medium;
    medium.deviceName = "sdb1";
    const QVariant handle = QVariant::fromValue(validHandle());
    // Modes are case-sensitive: saveas opens, "SaveAs" does not. What else is needed depends on
    // the mode: a rename needs the handle and not just a name, a format needs the storage, while
    // saveas and mkdir need nothing more.
    expectOpens({{"View_KeyboardSaveLoad", Options(), false},
                 {"View_KeyboardSaveLoad", opts({{"_Mode", "SaveAs"}}), false},
                 {"View_KeyboardSaveLoad", opts({{"_Mode", "edit"}}), false},
                 {"View_KeyboardSaveLoad", opts({{"_Mode", "renameDir"}, {"_Name", "x"}}), false},
                 {"View_KeyboardSaveLoad", opts({{"_Mode", "format"}}), false},
                 {"View_KeyboardSaveLoad", opts({{"_Mode", "saveas"}}), true},
                 {"View_KeyboardSaveLoad", opts({{"_Mode", "mkdir"}}), true},
                 {"View_KeyboardSaveLoad", opts({{"_Mode", "renameOtherFile"}, {"_Handle", handle}}), true},
                 {"View_KeyboardSaveLoad", opts({{"_Mode", "format"}, {"_TargetStorage", QVariant::fromValue(medium)}}),
                  true}},
                "LayerIncoming");
}

TEST_F(SaveLoadEntry, NamesAreCleanedAtBothEnds)
{
    struct Case {
        const char* typed;
        const char* project;
        const char* plain;
    };
    // Both cleanings strip blanks and tabs at the ends and turn a name that then starts with a dot
    // into an empty one, which OK reports as invalid. They differ at the end: a project name keeps
    // its dots, while a plain name loses trailing dots and blanks in any mix, so "a b . ." stays
    // whole as a project and becomes "a b" as a folder.
    const Case cases[] = {{"  Show  ", "Show", "Show"},    {"Dir...", "Dir...", "Dir"}, {"a b . .", "a b . .", "a b"},
                          {" . . ", "", ""},               {"   ", "", ""},           {" .hidden", "", ""},
                          {"\tTab\t", "Tab", "Tab"},      {"x.", "x.", "x"}};
    for (const Case& k : cases) {
        EXPECT_EQ(QString(k.project), View_KeyboardSaveLoad::cleanProjectName(k.typed)) << k.typed;
        EXPECT_EQ(QString(k.plain), View_KeyboardSaveLoad::cleanPlainName(k.typed)) << k.typed;
    }
}

TEST_F(SaveLoadEntry, SaveAsComparesExistingNamesWithoutCase)
{
    View_KeyboardSaveLoad* view = open(opts({{"_Mode", "saveas"}}));
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(view->extensionLabel()->isVisible());
    EXPECT_TRUE(view->commentEntry()->isVisible());
    struct Case {
        const char* typed;
        const char* message;
        bool asks;
    };
    // "LOCKED" matches "Locked.zqf", which SetUp made read-only, so it is refused outright. " gig
    // " is trimmed and matches "Gig.zqf", which may be overwritten, so the pop-up asks first.
    const Case cases[] = {{"  ", "WMID_INVALID_NAME", false},
                          {"  .x", "WMID_INVALID_NAME", false},
                          {"LOCKED", "WMID_FILE_PROTECTED_ERROR", false},
                          {" gig ", nullptr, true}};
    for (const Case& k : cases) {
        retype(*view, k.typed);
        // lastRequest would otherwise find a confirmation asked for in an earlier round.
        c.hub.requests.clear();
        tap(okOf(view));
        EXPECT_EQ(k.message != nullptr ? QStringList{k.message} : QStringList(), c.warnings.ids) << k.typed;
        const viewtest::Request* ask = c.hub.lastRequest("View_ConfirmSaveLoad");
        EXPECT_EQ(k.asks, ask != nullptr) << k.typed;
        if (ask != nullptr) {
            EXPECT_EQ(QString("save"), ask->options.value("_Mode").toString());
            EXPECT_EQ(QString("gig"), ask->options.value("_Name").toString());
            // The handle is that of the existing file, in its own spelling, while _Name carries
            // the name as typed.
            EXPECT_EQ("Gig.zqf", ask->options.value("_Handle").value<MMSFUNC::ListItemHandle>().fileName());
            EXPECT_EQ(QString("View_KeyboardSaveLoad"), ask->options.value("_RequestCloseView").toString());
        }
        EXPECT_EQ(QString("View_KeyboardSaveLoad"), c.current("LayerIncoming")) << k.typed;
    }
    // 251 bytes for the name, 32 characters of comment.
    const QString e = QString::fromUtf8("\xC3\xA9");
    retype(*view, repeated(e, 125) + "ab");
    // 125 two-byte characters make 250 bytes, "a" is the 251st and "b" is dropped.
    EXPECT_EQ(251, view->nameEntry()->text().toUtf8().size());
    typeText(*view->commentEntry(), repeated("c", 33));
    EXPECT_EQ(32, view->commentEntry()->text().size());
}

TEST_F(SaveLoadEntry, FoldersAreMadeAndRenamedAndRefusalsStayOpen)
{
    View_KeyboardSaveLoad* view = open(opts({{"_Mode", "mkdir"}}));
    ASSERT_NE(nullptr, view);
    EXPECT_FALSE(view->commentEntry()->isVisible());
    EXPECT_EQ(QString("Directory Name"), view->nameLabel()->title());
    // The existing folder is "Shows"; the difference in case does not make this a new name.
    retype(*view, "SHOWS");
    tap(okOf(view));
    EXPECT_EQ(QStringList{"WMID_FILE_EXIST_ERROR"}, c.warnings.ids);
    retype(*view, "  Set list.. ");
    // Enter in the name confirms (once).
    press(*view->keyboard(), Qt::Key_Enter);
    EXPECT_TRUE(closedOn("LayerIncoming"));
    EXPECT_TRUE(c.warnings.ids.isEmpty());
    // Looked for on the disk under the cleaned name: the blanks at both ends and the two dots are
    // gone.
    ASSERT_TRUE(waitFor([&] { return QDir(dir() + "/Set list").exists(); }));

    // A folder may change the case of its own name.
    (void)files()->refresh();
    // Taken after the refresh, so the handle comes from a list that knows the folder just made.
    const MMSFUNC::ListItemHandle shows = files()->item("Shows");
    ASSERT_TRUE(shows.isValid());
    view = open(opts({{"_Mode", "renameDir"}, {"_Handle", QVariant::fromValue(shows)}, {"_Name", "Shows"}}));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(QString("Shows"), view->nameEntry()->text());
    // Collides with "Set list" from the first part of this test; a rename to another folder's name
    // is refused even when only the case differs.
    retype(*view, "SET LIST");
    tap(okOf(view));
    EXPECT_EQ(QStringList{"WMID_FILE_EXIST_ERROR"}, c.warnings.ids);
    retype(*view, "SHOWS");
    tap(okOf(view));
    EXPECT_TRUE(closedOn("LayerIncoming"));
    EXPECT_TRUE(c.warnings.ids.isEmpty());
    // Searches the directory listing, which compares with case. Asking whether "SHOWS" exists
    // could be answered by the old "Shows" on storage that ignores case.
    ASSERT_TRUE(waitFor([&] { return QDir(dir()).entryList().contains("SHOWS"); }));

    // A rename the medium refuses keeps the pop-up open with its text.
    (void)files()->refresh();
    const MMSFUNC::ListItemHandle notes = files()->item("notes.txt");
    ASSERT_TRUE(notes.isValid());
    view = open(opts({{"_Mode", "renameOtherFile"}, {"_Handle", QVariant::fromValue(notes)}, {"_Name", "notes.txt"}}));
    ASSERT_NE(nullptr, view);
    // Removed behind the list's back, after the handle was taken. The names pass the pop-up's
    // checks and it is the rename itself that fails.
    ASSERT_TRUE(QFile::remove(dir() + "/notes.txt"));
    retype(*view, "todo.txt");
    tap(okOf(view));
    EXPECT_EQ(QStringList{"WMID_OPERATION_FAILED"}, c.warnings.ids);
    EXPECT_EQ(QString("View_KeyboardSaveLoad"), c.current("LayerIncoming"));
    EXPECT_EQ(QString("todo.txt"), view->nameEntry()->text());

    // The storage going away cancels; another connector does not.
    QMap<QString, QVariant> note;
    note.insert("_NotificationType", "_USBConnectionStatus");
    note.insert("_USBConnectorName", "_RecPlay");
    note.insert("_Status", "_Disconnect");
    // The connectors are the other way round from the recorder pop-up: here _RecPlay is ignored
    // and _SaveLoad closes.
    EXPECT_EQ(UIWidgets::RES_IGNORED, view->eventNotification(note));
    note.insert("_USBConnectorName", "_SaveLoad");
    EXPECT_EQ(UIWidgets::RES_NONE, view->eventNotification(note));
    EXPECT_TRUE(closedOn("LayerIncoming"));
}

TEST_F(SaveLoadEntry, FormatAsksWithTheLabelAndStaysOpen)
{
    TAVRIN::StorageInfo medium;
    medium.deviceName = "sdb1";
    View_KeyboardSaveLoad* view =
        open(opts({{"_Mode", "format"}, {"_TargetStorage", QVariant::fromValue(medium)}, {"_VolumeLabel", "ZQ"}}));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(QString("Volume Label"), view->nameLabel()->title());
    EXPECT_FALSE(view->extensionLabel()->isVisible());
    retype(*view, "MY*DISK+LABEL_LONG");
    // The label drops "*" and "+" and stops at 11 characters, so "MYDISKLABEL" is full before
    // "_LONG" is reached. The "ZQ" given on opening was cleared by retype.
    EXPECT_EQ(QString("MYDISKLABEL"), view->nameEntry()->text());
    c.hub.requests.clear();
    tap(okOf(view));
    const viewtest::Request* ask = c.hub.lastRequest("View_ConfirmSaveLoad");
    ASSERT_NE(nullptr, ask);
    // OK formats nothing itself; it hands the label and the chosen storage to the confirmation and
    // stays open behind it.
    EXPECT_EQ(QString("confirmformat"), ask->options.value("_Mode").toString());
    EXPECT_EQ(QString("MYDISKLABEL"), ask->options.value("_Name").toString());
    EXPECT_EQ("sdb1", ask->options.value("_TargetStorage").value<TAVRIN::StorageInfo>().deviceName);
    EXPECT_EQ(QString("View_KeyboardSaveLoad"), c.current("LayerIncoming"));
}

// ---------------------------------------------------------------- cancel

TEST(NameEntries, CancelClosesAndWritesNothing)
{
    Console& c = console();
    c.reset();
    MMSFUNC::ILibraryList* bank = bankA();
    ASSERT_NE(nullptr, bank);
    (void)bank->clearAllItems();
    FakeRecorderList list;
    TAVRIN::RecorderItemCacheList::setInstancePtr(&list);
    for (const PopupRow& row : {PopupRow{"LayerLibrarySub", "View_KeyboardLibrary"},
                                PopupRow{"LayerIncoming", "View_KeyboardScene"},
                                PopupRow{"LayerIncoming", "View_KeyboardRecorder"},
                                PopupRow{"LayerIncoming", "View_KeyboardSaveLoad"}}) {
        ASSERT_TRUE(openPopup(row.view, optionsFor(row.view))) << row.view;
        auto* view = popup<TAVRIN::View_AbstractIncoming>(row.view);
        ASSERT_NE(nullptr, view);
        // value(0) gives null for an empty list instead of reading past its end, so a view without
        // an entry fails at the next check.
        TAVRIN::Widget_LineEdit* entry = view->findChildren<TAVRIN::Widget_LineEdit*>().value(0);
        ASSERT_NE(nullptr, entry);
        // Gives the cancel something to throw away; with untouched entries a pop-up that stored on
        // cancel could go unnoticed.
        typeText(*entry, "Named");
        // Leaves only requests made by the cancel itself, so a confirmation it opened would show.
        c.hub.requests.clear();
        tap(view->findChild<UIWidgets::PAButton*>("CancelButton"));
        EXPECT_TRUE(closedOn(row.layer)) << row.view;
        EXPECT_TRUE(c.hub.requests.empty()) << row.view;
        EXPECT_TRUE(c.warnings.ids.isEmpty()) << row.view;
    }
    EXPECT_EQ(0u, bank->size());
    EXPECT_TRUE(list.renames.isEmpty());
    // The list is a local variable, so its pointer has to be taken out before the test returns.
    TAVRIN::RecorderItemCacheList::setInstancePtr(nullptr);
    c.reset();
}

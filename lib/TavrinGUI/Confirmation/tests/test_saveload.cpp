// The save/load confirmation on a running console core: its fourteen modes,
// the refused openings, the overflow texts, and formats run by fake storage
// scripts of the test's resources folder (ending 0, 2, 5, crashing, missing,
// aborted), with the circle turning, each outcome reported once and the
// label and medium checked before any script runs.
#include "ConfirmationTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimerEvent>

#include <signal.h>

#include "MMSFunc/mmsf_ExclusiveFileList.h"
#include "TavrinCore/StorageInfoMetaType.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinCore/TavrinStorageMountChecker.h"
#include "TavrinCore/TavrinStorageOperator.h"
#include "TavrinGUI/Confirmation/FormatRequest.h"
#include "TavrinGUI/Confirmation/View_ConfirmSaveLoad.h"
#include "TavrinGUI/Scene/FileItemCacheMetaType.h"
#include "TavrinGUI/Scene/ListItemHandleMetaType.h"
#include "UI/GUIWidget/DrawHelper.h"
#include "UI/GUIWidget/PABase.h"
#include "UI/GUIWidget/PALabel.h"

using namespace confirmtest;
using TAVRIN::StorageInfo;
using TAVRIN::View_ConfirmSaveLoad;

namespace {

// These names serve both for opening the views and for finding them again, in the layer's current
// view and in the hub's recorded requests, so one constant covers both uses.
const char* const kView = "View_ConfirmSaveLoad";
const char* const kKeyboard = "View_KeyboardSaveLoad";

// The save keyboard as a recording page on "LayerIncoming".
Console& saveLoadConsole()
{
    // The console is shared between tests, while every fixture object calls this function for its
    // member c. The lookup makes repeated calls harmless: the recording page is added on the first
    // call and found on later ones.
    Console& c = console();
    if (c.hub.viewHolder(QString::fromLatin1(kKeyboard)) == nullptr) {
        (void)c.hub.addViewHolder(
            new UIWidgets::DefaultViewHolder<viewtest::Page>(&c.hub, "LayerIncoming", kKeyboard, true));
    }
    return c;
}

// Takes the map by value, so the caller's options stay as they were. The two added entries name
// the view and its layer that a successful operation has to close; tests without an asking view
// leave them out.
QMap<QString, QVariant> fromKeyboard(QMap<QString, QVariant> options)
{
    options.insert(QStringLiteral("_RequestCloseView"), QString::fromLatin1(kKeyboard));
    options.insert(QStringLiteral("_RequestCloseLayer"), QStringLiteral("LayerIncoming"));
    return options;
}

// With valid set to false the handle stays unset while the name is still there. Such an item can
// be shown in the question, but the operation behind OK has nothing to act on and fails.
TAVRIN::FileItemCache item(const QString& fileName, bool valid = true)
{
    TAVRIN::FileItemCache cache;
    const QByteArray bytes = fileName.toUtf8();
    cache.fileName = JVariant(bytes.constData(), JVariant::kMaxStringBlock);
    if (valid) {
        (void)cache.handle.set(2, bytes.constData());
    }
    return cache;
}

// The console outlives a test, so it is reset on both sides: before, against state from other
// suites, and after, so that this suite leaves none behind.
class SaveLoadConfirm : public ::testing::Test {
protected:
    void SetUp() override { c.reset(); }
    void TearDown() override
    {
        // Closes whatever is still open, since a failed ASSERT leaves the test body early with its
        // dialog up. The layer has to be empty before the reset, or the closing panel would run
        // into the next test.
        c.close("LayerConfirmation");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        c.reset();
    }
    // Looks the view up afresh on each call, because a test may open several dialogs in turn. The
    // helpers button() and icon() dereference the result directly, so use them after
    // openConfirmation() has been asserted.
    View_ConfirmSaveLoad* view() { return shown<View_ConfirmSaveLoad>(kView); }
    UIWidgets::PAButton* button(const char* name)
    {
        return view()->findChild<UIWidgets::PAButton*>(QString::fromLatin1(name));
    }
    // The icon is a label whose title holds an image address instead of words, which is why
    // title() is compared with a resource path.
    QString icon() { return view()->findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel"))->title(); }
    bool keyboardShown() { return c.current("LayerIncoming") == QLatin1String(kKeyboard); }
    Console& c = saveLoadConsole();
};

}  // namespace

TEST_F(SaveLoadConfirm, EveryModeShowsItsMessageAndButtons)
{
    // Thirteen modes are in the table below. The remaining one, formatprogress, starts a script as
    // it opens and is tested with the SaveLoadFormat fixture further down.
    MMSFUNC::ListItemHandle handle;
    (void)handle.set(1, "Show.zqf");
    // Each row holds the options a mode needs besides _Mode, then what the dialog must show. Modes
    // with an empty map must open on their mode name alone; loadOverflow without an estimate shows
    // its heading and an empty second line.
    const struct {
        const char* mode;
        QMap<QString, QVariant> extra;
        const char* message;
        const char* shownButton;  // OK of two buttons, or the single Close
        const char* title;
        int operation;
    } cases[] = {
        {"save",
         opts({{"_Handle", QVariant::fromValue(handle)}, {"_Name", QStringLiteral("Show")}}),
         "File Already Exists. Replace it?", "OKButton", "Replace", View_ConfirmSaveLoad::OPERATION_SAVE},
        {"dontsave", {}, "Save Failed.\nThis File is Set to Read-only.", "CloseButton", "OK",
         View_ConfirmSaveLoad::OPERATION_DONTSAVE},
        {"paste", {}, "File Already Exists. Replace it?", "OKButton", "Replace", View_ConfirmSaveLoad::OPERATION_PASTE},
        {"dontpaste", {}, "Paste Failed.\nThis File is Set to Read-only.", "CloseButton", "OK",
         View_ConfirmSaveLoad::OPERATION_DONTPASTE},
        {"dontdeletefile", {}, "Delete Failed.\nThis File is Set to Read-only.", "CloseButton", "OK",
         View_ConfirmSaveLoad::OPERATION_DONTDELETEFILE},
        {"dontdeletedir", {}, "Delete Failed.\nThis Directory is Set to Read-only.", "CloseButton", "OK",
         View_ConfirmSaveLoad::OPERATION_DONTDELETEDIR},
        {"delete", opts({{"_ItemCache", QVariant::fromValue(item(QStringLiteral("Show.zqf")))}}),
         "Delete?\nShow.zqf", "OKButton", "Delete", View_ConfirmSaveLoad::OPERATION_DELETE},
        {"donteditfile", {}, "This File is Set to Read-only.", "CloseButton", "OK",
         View_ConfirmSaveLoad::OPERATION_DONTEDITFILE},
        {"donteditdir", {}, "This Directory is Set to Read-only.", "CloseButton", "OK",
         View_ConfirmSaveLoad::OPERATION_DONTEDITDIR},
        {"dontmakedir", {}, "Make Dir Failed.\nThis Directory Name is existed.", "CloseButton", "OK",
         View_ConfirmSaveLoad::OPERATION_DONTMAKEDIR},
        {"confirmformat", opts({{"_Name", QStringLiteral("ZQ")}}), "Do you want to format?", "OKButton", "OK",
         View_ConfirmSaveLoad::OPERATION_CONFIRMFORMAT},
        {"load", opts({{"_ItemCache", QVariant::fromValue(item(QStringLiteral("Show.zqf")))}}),
         "Load File?\nShow.zqf", "OKButton", "OK", View_ConfirmSaveLoad::OPERATION_LOAD},
        {"loadOverflow", {}, "Exceed Maxinum Number\n", "CloseButton", "Close",
         View_ConfirmSaveLoad::OPERATION_LOADOVERFLOW},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.mode);
        // The table is const, so the row's options are copied before the mode is added.
        QMap<QString, QVariant> options = row.extra;
        options.insert(QStringLiteral("_Mode"), QString::fromLatin1(row.mode));
        ASSERT_TRUE(openConfirmation(kView, options));
        EXPECT_EQ(row.operation, view()->operation());
        EXPECT_EQ(QString::fromLatin1(row.message), view()->message());
        EXPECT_TRUE(button(row.shownButton)->isVisible());
        EXPECT_EQ(QString::fromLatin1(row.title), button(row.shownButton)->title());
        // The name of the expected button also tells the layout. For "paste" it is OKButton, so
        // Cancel must be visible and Close hidden; for "dontpaste" it is CloseButton, so the two
        // checks turn round.
        const bool twoButtons = QLatin1String(row.shownButton) == QLatin1String("OKButton");
        EXPECT_EQ(twoButtons, button("CancelButton")->isVisible());
        EXPECT_EQ(!twoButtons, button("CloseButton")->isVisible());
        EXPECT_EQ(QStringLiteral(":/Common/Confirmation/cfm_icon_warn"), icon());
        // The turning circle belongs to a running format and must stay hidden in all the modes of
        // this table.
        EXPECT_FALSE(view()->progressCircle()->isVisible());
        c.close("LayerConfirmation");
        // The layer must be empty before the next row opens, otherwise view() could still find the
        // previous mode's dialog and the row would be checked against the wrong one.
        ASSERT_TRUE(closedOn("LayerConfirmation"));
    }
}

TEST_F(SaveLoadConfirm, UnknownModesAndIncompleteSavesDoNotOpen)
{
    MMSFUNC::ListItemHandle handle;
    (void)handle.set(1, "Show.zqf");
    // Mode names are matched with their case: "Save" and "loadoverflow" differ from valid modes by
    // case alone and are refused. The third row has no mode. The last three show that a save needs
    // both the handle and a name, and that an empty name counts as none.
    const QMap<QString, QVariant> refused[] = {
        opts({{"_Mode", QStringLiteral("Save")}}),
        opts({{"_Mode", QStringLiteral("loadoverflow")}}),
        opts({}),
        opts({{"_Mode", QStringLiteral("save")}, {"_Name", QStringLiteral("Show")}}),
        opts({{"_Mode", QStringLiteral("save")}, {"_Handle", QVariant::fromValue(handle)}}),
        opts({{"_Mode", QStringLiteral("save")}, {"_Handle", QVariant::fromValue(handle)}, {"_Name", QString()}}),
    };
    for (const QMap<QString, QVariant>& options : refused) {
        EXPECT_FALSE(c.open(kView, options)) << options.value("_Mode").toString().toStdString();
        // A refusal must leave the layer empty as well as return false, so that no half-opened
        // dialog stays on the screen.
        EXPECT_TRUE(c.current("LayerConfirmation").isEmpty());
    }
}

TEST_F(SaveLoadConfirm, LongFileNameIsCutWithTwoDots)
{
    const QString name = QStringLiteral("A very long show file name that will never fit on the panel.zqf");
    for (const char* mode : {"delete", "load"}) {
        ASSERT_TRUE(openConfirmation(kView, opts({{"_Mode", QString::fromLatin1(mode)},
                                                  {"_ItemCache", QVariant::fromValue(item(name))}})));
        // The message is the question, a line break and the name, so a split at the break gives
        // two parts with the name in the second. The size is asserted first because lines[1] is
        // read right after.
        const QStringList lines = view()->message().split(QLatin1Char('\n'));
        ASSERT_EQ(2, lines.size()) << mode;
        EXPECT_TRUE(lines[1].endsWith(QStringLiteral(".."))) << mode;
        EXPECT_LT(lines[1].size(), name.size());
        // The two checks before would accept a cut at any place. Comparing with the drawing
        // helper's own result for a width of 320 pins the exact place.
        EXPECT_EQ(UIWidgets::DrawHelper::elidedText(name, 12, 320, QStringLiteral("..")), lines[1]);
        c.close("LayerConfirmation");
        ASSERT_TRUE(closedOn("LayerConfirmation"));
    }
}

TEST_F(SaveLoadConfirm, LoadOverflowNamesTheBanksBeyondAThousand)
{
    const QRect narrow(56, 69, 320, 54);
    // A bank is named by what it has beyond 1000: 1200 gives 200 items and 1005 gives 5, while
    // exactly 1000 is still within the limit and names nothing. When both banks exceed it, the
    // longer line needs the label of width 368 starting at x 44 instead of the one of width 320 at
    // x 56.
    const struct {
        unsigned int a;
        unsigned int b;
        const char* second;
        QRect label;
    } cases[] = {{1200, 1000, "Library A : 200 items", narrow},
                 {1000, 1300, "Library B : 300 items", narrow},
                 {1200, 1005, "Library A :200 items, Library B :5 items", QRect(44, 69, 368, 54)},
                 {1000, 1000, "", narrow},
                 {0, 0, "", narrow}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.second);
        const MMSFUNC::LoadPreCheckResult estimate{row.a, row.b};
        ASSERT_TRUE(openConfirmation(kView, opts({{"_Mode", QStringLiteral("loadOverflow")},
                                                  {"_EstimatedLoadResult", QVariant::fromValue(estimate)}})));
        // The first line keeps its line break even when no bank is named, so for 1000 and 1000 the
        // message ends with an empty second line.
        EXPECT_EQ(QStringLiteral("Exceed Maxinum Number\n") + QString::fromLatin1(row.second), view()->message());
        EXPECT_EQ(row.label, view()->findChild<UIWidgets::PALabel*>(QStringLiteral("MessageLabel"))->geometry());
        tap(button("CloseButton"));
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        EXPECT_TRUE(c.warnings.ids.isEmpty());
    }
}

TEST_F(SaveLoadConfirm, LoadWithoutSelectorTakesNothingButOverwritesProtected)
{
    ASSERT_TRUE(openConfirmation(kView, opts({{"_Mode", QStringLiteral("load")},
                                              {"_ItemCache", QVariant::fromValue(item(QStringLiteral("S.zqf")))}})));
    // With no _LoadSelector in the options the view supplies its own selector. It has every item
    // off and the overwriting of protected items on, so such a load selects nothing by itself.
    const MMSFUNC::LoadItemSelectorForZQ& fresh = view()->loadSelector();
    EXPECT_TRUE(fresh.overwritesProtectedItems());
    for (unsigned int i = 0; i < MMSFUNC::LoadItemSelectorForZQ::ITEM_NUM; ++i) {
        EXPECT_FALSE(fresh.isSelected(i)) << i;
    }
    c.close("LayerConfirmation");
    ASSERT_TRUE(closedOn("LayerConfirmation"));

    // This selector differs from the view's own default in both respects: one item is on and
    // overwriting is off. A view that ignored the option and fell back to its default would fail
    // the checks below.
    MMSFUNC::LoadItemSelectorForZQ given;
    (void)given.setAll(false);
    (void)given.setSelector(MMSFUNC::LoadItemSelectorForZQ::ITEM_SCENE_B, true);
    (void)given.setOverwriteProtectedItems(false);
    ASSERT_TRUE(openConfirmation(kView, opts({{"_Mode", QStringLiteral("load")},
                                              {"_ItemCache", QVariant::fromValue(item(QStringLiteral("S.zqf")))},
                                              {"_LoadSelector", QVariant::fromValue(given)}})));
    EXPECT_TRUE(view()->loadSelector().isSelected(MMSFUNC::LoadItemSelectorForZQ::ITEM_SCENE_B));
    EXPECT_FALSE(view()->loadSelector().isSelected(MMSFUNC::LoadItemSelectorForZQ::ITEM_SCENE_A));
    EXPECT_FALSE(view()->loadSelector().overwritesProtectedItems());
}

TEST_F(SaveLoadConfirm, RefusalsOnlyClose)
{
    // The options name the keyboard to be closed and a real page stands there, so the dialog has
    // what it would need to go further. Touching Close must still give no message and request no
    // progress view.
    ASSERT_TRUE(c.open(kKeyboard));
    ASSERT_TRUE(openConfirmation(kView, fromKeyboard(opts({{"_Mode", QStringLiteral("dontmakedir")}}))));
    tap(button("CloseButton"));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_TRUE(c.warnings.ids.isEmpty());
    EXPECT_TRUE(c.hub.lastRequest("View_ConfirmProgressBarSaveLoad") == nullptr);
}

TEST_F(SaveLoadConfirm, AskingViewClosesOnlyWhenTheOperationSucceeded)
{
    // Failed operations: the keyboard keeps what was typed.
    const struct {
        // Each row passes the checks made on opening and fails once OK is touched. The first two
        // carry an item without a valid handle. The third has a label of 12 bytes, six letters, a
        // space and five letters, where a FAT label holds 11.
        QMap<QString, QVariant> options;
        const char* warning;
    } failing[] = {
        {opts({{"_Mode", QStringLiteral("delete")}, {"_ItemCache", QVariant::fromValue(item("Gone.zqf", false))}}),
         "WMID_OPERATION_FAILED"},
        {opts({{"_Mode", QStringLiteral("load")}, {"_ItemCache", QVariant::fromValue(item("Gone.zqf", false))}}),
         "WMID_OPERATION_FAILED"},
        // A label a FAT volume cannot hold.
        {opts({{"_Mode", QStringLiteral("confirmformat")}, {"_Name", QStringLiteral("TWELVE BYTES")}}),
         "WMID_OPERATION_FAILED"},
    };
    for (const auto& row : failing) {
        SCOPED_TRACE(row.options.value("_Mode").toString().toStdString());
        c.warnings.clear();
        ASSERT_TRUE(c.open(kKeyboard));
        ASSERT_TRUE(openConfirmation(kView, fromKeyboard(row.options)));
        tap(button("OKButton"));
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        // Settling comes before the keyboard is looked at, so that a close request arriving late
        // would still be noticed.
        c.settle();
        EXPECT_TRUE(keyboardShown());
        EXPECT_EQ(QStringList{row.warning}, c.warnings.ids);
        // A failed operation must not request the progress view, which would otherwise appear for
        // work that was never started.
        EXPECT_TRUE(c.hub.lastRequest("View_ConfirmProgressBarSaveLoad") == nullptr);
    }

    // A save that is sent: the keyboard closes and the progress takes over.
    MMSFUNC::ListItemHandle handle;
    (void)handle.set(1, "Replaced.zqf");
    // The keyboard is still open from the last failing row, so this part depends on running after
    // the loop. That is also why the wait for an empty LayerIncoming below means something.
    ASSERT_TRUE(openConfirmation(kView, fromKeyboard(opts({{"_Mode", QStringLiteral("save")},
                                                           {"_Handle", QVariant::fromValue(handle)},
                                                           {"_Name", QStringLiteral("Replaced")},
                                                           {"_Comment", QStringLiteral("Encore")}}))));
    c.warnings.clear();
    tap(button("OKButton"));
    EXPECT_TRUE(waitFor([&] { return c.current("LayerIncoming").isEmpty(); }));
    const viewtest::Request* progress = c.hub.lastRequest("View_ConfirmProgressBarSaveLoad");
    ASSERT_NE(nullptr, progress);
    EXPECT_EQ(QStringLiteral("Saving..."), progress->options.value("_Message").toString());
    EXPECT_TRUE(progress->posted);
    // The layer becomes empty again when the progress view has gone. The file is looked for after
    // that, so the save has had its time to write it.
    EXPECT_TRUE(waitFor([&] { return c.current("LayerConfirmation").isEmpty(); }));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(c.folder.storage) + QStringLiteral("/Replaced.zqf")));
}

// A file copied in a sub-folder and pasted over one of its name at the
// storage root, through "Replace": the root's file then holds the copy.
TEST_F(SaveLoadConfirm, ReplacePastesTheCopiedFileOverTheOneOfItsName)
{
    const QString root = QString::fromStdString(c.folder.storage);
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("from")));
    // Returns true when the whole content was written, so a short write stops the test at its
    // ASSERT instead of showing up later as a wrong paste.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    // A file that cannot be opened reads as empty. If the paste removed the old file without
    // putting the copy there, the comparison at the end fails instead of passing on old content.
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_TRUE(write(root + QStringLiteral("/from/Show.zqf"), QByteArray("the copied show")));
    ASSERT_TRUE(write(root + QStringLiteral("/Show.zqf"), QByteArray("the old show")));
    MMSFUNC::ExclusiveFileList* files = TAVRIN::TavrinFileListFacade::fileList();
    ASSERT_NE(nullptr, files);
    // The paste goes to the folder the list stands in, so the list is moved to the root first. The
    // refresh follows because the files were written directly to the disk, behind the list's back.
    ASSERT_EQ(0u, files->chDir("/", false));
    (void)files->refresh();
    // The copy is taken from the sub-folder while the list stands at the root. Source and target
    // therefore share a name but are different files, and their different contents tell which one
    // is left at the end.
    ASSERT_EQ(0u, TAVRIN::TavrinCopyBuffer::copyFile((root + QStringLiteral("/from")).toUtf8().constData(),
                                                     "Show.zqf", false));

    ASSERT_TRUE(openConfirmation(kView, opts({{"_Mode", QStringLiteral("paste")}})));
    EXPECT_EQ(QStringLiteral("File Already Exists. Replace it?"), view()->message());
    c.warnings.clear();
    tap(button("OKButton"));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    // Success is also reported through the warnings, under the paste message's own id. Comparing
    // the whole list shows that no second message came with it.
    EXPECT_EQ(QStringList{"WMID_MENU_GENERIC_PASTE"}, c.warnings.ids);
    EXPECT_EQ(QByteArray("the copied show"), read(root + QStringLiteral("/Show.zqf")));

    (void)TAVRIN::TavrinCopyBuffer::clear();
    (void)QFile::remove(root + QStringLiteral("/Show.zqf"));
    (void)QDir(root + QStringLiteral("/from")).removeRecursively();
    (void)files->refresh();
}

// Without the show-file list nothing is pasted, and the user reads so.
TEST_F(SaveLoadConfirm, PasteWithoutTheFileListFails)
{
    // The copy buffer is filled first, so that the failure below comes from the absent list and
    // not from having nothing to paste.
    ASSERT_EQ(0u, TAVRIN::TavrinCopyBuffer::copyFile(c.folder.storage.c_str(), "Anything.zqf", false));
    TAVRIN::ITavrinListSource* installed = TAVRIN::TavrinCopyBuffer::listSource();
    ASSERT_NE(nullptr, installed);
    TAVRIN::TavrinCopyBuffer::setListSource(nullptr);
    ASSERT_TRUE(openConfirmation(kView, opts({{"_Mode", QStringLiteral("paste")}})));
    c.warnings.clear();
    tap(button("OKButton"));
    // The list source is static state shared with other tests, so it is put back straight after
    // the touch, before the checks.
    TAVRIN::TavrinCopyBuffer::setListSource(installed);
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_EQ(QStringList{"WMID_OPERATION_FAILED"}, c.warnings.ids);
    (void)TAVRIN::TavrinCopyBuffer::clear();
}

TEST_F(SaveLoadConfirm, CancelKeepsTheAskingView)
{
    ASSERT_TRUE(c.open(kKeyboard));
    // The options ask for the keyboard to be closed, so its staying open below is the effect of
    // Cancel and not of options that lacked the request.
    ASSERT_TRUE(openConfirmation(kView, fromKeyboard(opts({{"_Mode", QStringLiteral("paste")}}))));
    tap(button("CancelButton"));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    c.settle();
    EXPECT_TRUE(keyboardShown());
    EXPECT_TRUE(c.warnings.ids.isEmpty());
}

TEST_F(SaveLoadConfirm, DisconnectedMediumClosesWithoutTheOperation)
{
    // The notification starts with the wrong connector, and the steps below vary one condition at
    // a time: the right connector but a connect status, then the right connector and status on a
    // hidden view. All three must be ignored; insert() replaces the value already stored under a
    // key.
    QMap<QString, QVariant> usb = opts({{"_NotificationType", QStringLiteral("_USBConnectionStatus")},
                                        {"_USBConnectorName", QStringLiteral("_RecPlay")},
                                        {"_Status", QStringLiteral("_Disconnect")}});
    ASSERT_TRUE(c.open(kKeyboard));
    ASSERT_TRUE(openConfirmation(kView, fromKeyboard(opts({{"_Mode", QStringLiteral("paste")}}))));
    EXPECT_EQ(UIWidgets::RES_IGNORED, view()->eventNotification(usb));
    usb.insert(QStringLiteral("_USBConnectorName"), QStringLiteral("_SaveLoad"));
    usb.insert(QStringLiteral("_Status"), QStringLiteral("_Connect"));
    EXPECT_EQ(UIWidgets::RES_IGNORED, view()->eventNotification(usb));
    usb.insert(QStringLiteral("_Status"), QStringLiteral("_Disconnect"));
    // The notification is now complete, so being hidden is the one reason left for the view to
    // ignore it.
    view()->hide();
    EXPECT_EQ(UIWidgets::RES_IGNORED, view()->eventNotification(usb));
    view()->show();
    // The dialog must still be current after the three ignored notifications, or the close below
    // would prove nothing.
    EXPECT_EQ(kView, c.current("LayerConfirmation"));
    // As the part watching the medium would send it, to every current view.
    (void)c.hub.sendNotificationEvent(usb, QString(), QString(), false);
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    c.settle();
    // A pulled medium counts like a cancel for the asking view: the keyboard keeps what was typed
    // although the options named it for closing.
    EXPECT_TRUE(keyboardShown());
    EXPECT_TRUE(c.warnings.ids.isEmpty());
}

// The medium is pulled just as Delete is touched: the question is withdrawn
// at once, and a touch while its panel slides away deletes nothing and says
// nothing. Asked again with the medium there, Delete deletes.
TEST_F(SaveLoadConfirm, PulledMediumWithdrawsTheDeleteUnderTheFinger)
{
    const QString path = QString::fromStdString(c.folder.storage) + QStringLiteral("/Doomed.zqf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(8, file.write("the show"));
    }
    MMSFUNC::ExclusiveFileList* files = TAVRIN::TavrinFileListFacade::fileList();
    ASSERT_NE(nullptr, files);
    ASSERT_EQ(0u, files->chDir("/", false));
    (void)files->refresh();
    // Unlike the cache made by item(), this one takes its handle from the file list, since Delete
    // has to reach a real file here. The list must therefore stand at the root and be refreshed
    // before the handle is fetched.
    TAVRIN::FileItemCache doomed;
    doomed.fileName = JVariant("Doomed.zqf", JVariant::kMaxStringBlock);
    doomed.handle = files->item("Doomed.zqf");
    ASSERT_TRUE(doomed.handle.isValid());
    const auto options = opts({{"_Mode", QStringLiteral("delete")}, {"_ItemCache", QVariant::fromValue(doomed)}});
    const auto pulled = opts({{"_NotificationType", QStringLiteral("_USBConnectionStatus")},
                              {"_USBConnectorName", QStringLiteral("_SaveLoad")},
                              {"_Status", QStringLiteral("_Disconnect")}});

    ASSERT_TRUE(openConfirmation(kView, options));
    // The guarded pointer turns null when the view is destroyed. It can be tested after the dialog
    // has closed, where a plain pointer would dangle.
    QPointer<View_ConfirmSaveLoad> question(view());
    // The longer slide keeps the closing panel alive while the touch below is delivered. At its
    // normal length the animation might be over first, and the case would not be tested at all.
    lengthenSlide(*question);
    // Fetched while the dialog is still the current view, since button() looks the view up again
    // and the notification below withdraws it.
    UIWidgets::PAButton* deleteButton = button("OKButton");
    c.warnings.clear();
    (void)c.hub.sendNotificationEvent(pulled, QString(), QString(), false);
    // These two checks prove that the touch falls into the intended moment: the view still exists
    // and its panel is still moving.
    ASSERT_FALSE(question.isNull());
    EXPECT_EQ(QAbstractAnimation::Running, question->slideAnimation().state());
    tap(deleteButton);
    c.settle();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_TRUE(waitFor([&] { return question.isNull(); }));
    // The file is looked at a second time after the view has been destroyed, so that a deletion
    // put off until the end of the slide would be caught too.
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(c.warnings.ids.isEmpty()) << c.warnings.ids.join(",").toStdString();

    // The same options are used again with the medium in place. That this deletes the file shows
    // the handle was good, so the file survived the first time because the question had been
    // withdrawn.
    ASSERT_TRUE(openConfirmation(kView, options));
    tap(button("OKButton"));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(QStringList{"WMID_MENU_GENERIC_DELETE"}, c.warnings.ids);
    (void)QFile::remove(path);
    (void)files->refresh();
}

// ---- formats -------------------------------------------------------------

namespace {

// A formatable medium stands in the storage list, and format.sh is a fake
// of the test's resources folder; both are put back afterwards.
class SaveLoadFormat : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        // Registering the type by name lets Qt carry the exit status through queued signals, which
        // need to copy their arguments.
        qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
        // The list is saved before the medium is added, so that TearDown can put back exactly what
        // was there.
        checker().getStorageList(m_savedList);
        medium.deviceName = "/dev/usb0";
        medium.mountPath = c.folder.storage;
        // The device is a path in the test's own work folder. The fake script just writes this
        // text down, so no real device is touched.
        medium.formatDevice = c.folder.work.path() + "/usb0";
        std::vector<StorageInfo> list = m_savedList;
        list.push_back(medium);
        (void)checker().setStorageList(list);
        script = QString::fromStdString(c.folder.resources) + QStringLiteral("/format.sh");
        // Test and script talk through two files: the script creates "ran" when it has started and
        // then waits until "go" exists. Leftovers of either would let a script end too early or
        // look started before it was, so both are removed first.
        trigger = QString::fromStdString(c.folder.work.path()) + QStringLiteral("/go");
        ran = QString::fromStdString(c.folder.work.path()) + QStringLiteral("/ran");
        QFile::remove(trigger);
        QFile::remove(ran);
    }
    void TearDown() override
    {
        c.close("LayerConfirmation");
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        // A script whose trigger never came would wait forever, so the format is aborted and its
        // end awaited. The list is restored and the files are removed after that, when nothing is
        // using them.
        TAVRIN::TavrinStorageOperator* storage = c.hub.getStorageOperatorInstance();
        (void)storage->abortFormat();
        EXPECT_TRUE(waitFor([&] { return !storage->isProcessing(); }));
        (void)checker().setStorageList(m_savedList);
        QFile::remove(script);
        QFile::remove(trigger);
        QFile::remove(ran);
        c.reset();
    }
    static TAVRIN::TavrinStorageMountChecker& checker() { return TAVRIN::TavrinStorageMountChecker::getInstance(); }
    // A script that notes its arguments, waits for the trigger and ends with the body.
    void writeScript(const QString& end)
    {
        // ASSERT macros need a function returning void. A failure here leaves this helper and
        // marks the test as failed, but the calling test goes on.
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The three texts are put in together by one arg() call, so a percent sign within one of
        // them is not taken for a placeholder. The shell's own %s is left alone because Qt
        // replaces a percent sign followed by digits. "ran" is written before the loop, so its
        // existence means the script is running and held.
        const QString body = QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$1\" \"$2\" > '%1'\n"
                                            "while [ ! -e '%2' ]; do sleep 0.02; done\n%3\n")
                                 .arg(ran, trigger, end);
        file.write(body.toUtf8());
        // The file is closed before anyone runs it, as Linux refuses to execute a file that is
        // still open for writing. The owner's execute permission is needed for the same start.
        file.close();
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    void release()
    {
        // Opening for writing creates the file, and the script tests just for its existence, so it
        // can stay empty.
        QFile go(trigger);
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    }
    QMap<QString, QVariant> formatOptions(const char* mode, const QString& label = QStringLiteral("ZQ SHOWS"))
    {
        return opts({{"_Mode", QString::fromLatin1(mode)},
                     {"_Name", label},
                     {"_TargetStorage", QVariant::fromValue(medium)}});
    }
    View_ConfirmSaveLoad* view() { return shown<View_ConfirmSaveLoad>(kView); }
    int formatMessages() const
    {
        int count = 0;
        for (const QString& id : c.warnings.ids) {
            // Each comparison adds 0 or 1. The busy message is named separately because it lacks
            // the common prefix. WMID_OPERATION_FAILED, the answer to a refused request, is not
            // counted as the end of a format.
            count += id.startsWith(QStringLiteral("WMID_STORAGE_FORMAT")) || id == QLatin1String("WMID_FILE_BUSY");
        }
        return count;
    }
    // Waits for the outcome, then a little more for a second one.
    bool outcome()
    {
        // The condition of the second wait can never come true, so it runs for its full span and
        // lets events through. A repeated report then lands in the warnings, where the caller's
        // comparison with a list of one finds it.
        const bool arrived = waitFor([&] { return formatMessages() > 0; });
        (void)waitFor([] { return false; }, 200);
        return arrived;
    }

    Console& c = saveLoadConsole();
    StorageInfo medium;
    QString script;
    QString trigger;
    QString ran;

private:
    std::vector<StorageInfo> m_savedList;
};

}  // namespace

TEST_F(SaveLoadFormat, EachEndOfTheScriptIsReportedOnceAndCloses)
{
    // In the last row $$ is the shell's own process id, so the script kills itself and the process
    // ends as crashed instead of with an exit code. The row without a script must not be the last,
    // because the check after the loop reads what the last script wrote.
    const struct {
        const char* end;  // null: no script at all
        const char* warning;
    } cases[] = {{nullptr, "WMID_STORAGE_FORMAT_ERROR"},
                 {"exit 0", "WMID_STORAGE_FORMAT_FINISH"},
                 {"exit 2", "WMID_FILE_BUSY"},
                 {"exit 5", "WMID_STORAGE_FORMAT_ERROR"},
                 {"kill -SEGV $$", "WMID_STORAGE_FORMAT_ERROR"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.end != nullptr ? row.end : "missing");
        c.warnings.clear();
        QFile::remove(trigger);
        QFile::remove(ran);
        if (row.end != nullptr) {
            writeScript(QString::fromLatin1(row.end));
        } else {
            QFile::remove(script);
        }
        if (row.end == nullptr) {
            // A script that cannot start ends before the panel has risen.
            EXPECT_TRUE(c.open(kView, formatOptions("formatprogress")));
            ASSERT_TRUE(outcome());
            EXPECT_EQ(QStringList{row.warning}, c.warnings.ids);
            EXPECT_TRUE(closedOn("LayerConfirmation"));
            continue;
        }
        ASSERT_TRUE(openConfirmation(kView, formatOptions("formatprogress")));
        EXPECT_EQ(QStringLiteral("Formatting..."), view()->message());
        EXPECT_EQ(QStringLiteral("Abort"), view()->findChild<UIWidgets::PAButton*>(QStringLiteral("CloseButton"))->title());
        EXPECT_EQ(QStringLiteral(":/Common/Confirmation/cfm_icon_info"),
                  view()->findChild<UIWidgets::PALabel*>(QStringLiteral("TitleLabel"))->title());
        EXPECT_TRUE(view()->progressCircle()->isVisible());
        // The script is held until here, so the dialog's text, icon and circle were checked while
        // the format was surely still running.
        ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(ran); }));
        release();
        ASSERT_TRUE(outcome());
        EXPECT_EQ(QStringList{row.warning}, c.warnings.ids);
        EXPECT_TRUE(closedOn("LayerConfirmation"));
    }
    // The script was given the medium's format device and the label, as arguments.
    QFile args(ran);
    // This is read after the last script has ended, so its line is complete. Device and label are
    // joined by a bar, which shows that a label with a space arrived as a single argument.
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromStdString(medium.formatDevice) + QStringLiteral("|ZQ SHOWS"), QString::fromUtf8(args.readAll()));
}

TEST_F(SaveLoadFormat, CircleTurnsOneOfTwelveFramesPerTick)
{
    writeScript(QStringLiteral("exit 0"));
    ASSERT_TRUE(openConfirmation(kView, formatOptions("formatprogress")));
    // The plain pointer stays good up to release(), since the script is waiting and the dialog has
    // no reason to close before that.
    View_ConfirmSaveLoad* shownView = view();
    UIWidgets::PABase* circle = shownView->progressCircle();
    ASSERT_NE(nullptr, circle);
    EXPECT_EQ(QRect(194, 81, 44, 48), circle->geometry());
    EXPECT_EQ(QStringLiteral("Base"), circle->parentWidget()->objectName());
    ASSERT_NE(0, shownView->progressTimerId());
    EXPECT_EQ(View_ConfirmSaveLoad::kFrames[0], circle->state().info.background);
    // The frames that follow from wherever the real timer has got to.
    const QString start = QString::fromLatin1(circle->state().info.background);
    int at = 0;
    // If the picture shown is none of the twelve, the search runs up to 12 and the ASSERT below
    // stops the test before a wrong position is used.
    while (at < 12 && start != QLatin1String(View_ConfirmSaveLoad::kFrames[at])) {
        ++at;
    }
    ASSERT_LT(at, 12);
    // Thirteen ticks go once round and one step further. Starting from position 0, tick 1 gives
    // picture 02, tick 11 gives 12, tick 12 wraps to 01 and tick 13 gives 02 again; the added 1 is
    // there because the names count from 01.
    for (int tick = 1; tick <= 13; ++tick) {
        // The tick is made by hand with the view's own timer id and is handled within sendEvent().
        // The event loop does not run between the steps, so the real timer cannot add a turn.
        QTimerEvent event(shownView->progressTimerId());
        (void)QCoreApplication::sendEvent(shownView, &event);
        EXPECT_EQ(QString::asprintf(":/Common/Confirmation/cfm_progress_circle%02d", (at + tick) % 12 + 1),
                  QString::fromLatin1(circle->state().info.background))
            << tick;
    }
    // Another timer's tick turns nothing.
    const QString before = QString::fromLatin1(circle->state().info.background);
    QTimerEvent foreign(shownView->progressTimerId() + 1000);
    (void)QCoreApplication::sendEvent(shownView, &foreign);
    EXPECT_EQ(before, QString::fromLatin1(circle->state().info.background));
    release();
    ASSERT_TRUE(outcome());
    EXPECT_TRUE(closedOn("LayerConfirmation"));
}

TEST_F(SaveLoadFormat, AbortStopsTheScriptAndTheOutcomeStillComesOnce)
{
    // The script starts a program of its own, as a real format would.
    const QString child = QString::fromStdString(c.folder.work.path()) + QStringLiteral("/child");
    QFile::remove(child);
    // The script puts a long sleep in the background, writes down its process id and waits for it.
    // It can thus reach its exit 0 only after the sleep has ended, and a finish message would mean
    // that the abort had not worked.
    writeScript(QStringLiteral("sleep 60 &\necho $! > '%1'\nwait\nexit 0").arg(child));
    // The trigger is set before the dialog opens, because this script is to be held by its
    // sleeping child and not by the loop.
    release();
    ASSERT_TRUE(openConfirmation(kView, formatOptions("formatprogress")));
    // The size is awaited and not just the file's existence, as the shell creates the file before
    // echo has written the id into it.
    ASSERT_TRUE(waitFor([&] { return QFileInfo(child).size() > 0; }));
    QFile pidFile(child);
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t sleeper = pid_t(QString::fromLatin1(pidFile.readAll()).trimmed().toInt());
    // An unreadable id becomes 0, and kill() with 0 addresses the caller's own process group, so
    // the value must be positive before it is used below.
    ASSERT_GT(sleeper, 0);
    TAVRIN::TavrinStorageOperator* storage = c.hub.getStorageOperatorInstance();
    ASSERT_TRUE(storage->isProcessing());

    // While a format runs, CloseButton bears the title "Abort", so this touch is the abort.
    tap(view()->findChild<UIWidgets::PAButton*>(QStringLiteral("CloseButton")));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    // The dialog is gone; the script and what it started are stopped and
    // the end is said once.
    EXPECT_TRUE(waitFor([&] { return !storage->isProcessing(); }));
    // Signal 0 is not delivered; the call just tells whether the process exists. It starts to fail
    // once the sleeping child is gone, which shows that the abort reached the script's children
    // too.
    EXPECT_TRUE(waitFor([&] { return ::kill(sleeper, 0) != 0; }));
    ASSERT_TRUE(outcome());
    EXPECT_EQ(QStringList{"WMID_STORAGE_FORMAT_ERROR"}, c.warnings.ids);
    EXPECT_TRUE(c.current("LayerConfirmation").isEmpty());
}

TEST_F(SaveLoadFormat, DisconnectedMediumClosesTheDialogButTheOutcomeComes)
{
    writeScript(QStringLiteral("exit 0"));
    ASSERT_TRUE(openConfirmation(kView, formatOptions("formatprogress")));
    (void)c.hub.sendNotificationEvent(opts({{"_NotificationType", QStringLiteral("_USBConnectionStatus")},
                                            {"_USBConnectorName", QStringLiteral("_SaveLoad")},
                                            {"_Status", QStringLiteral("_Disconnect")}}),
                                      QString(), QString(), false);
    // The script is still held while the dialog closes and is let go afterwards. The outcome
    // therefore has to be reported without the dialog. A finish is expected, since a pulled
    // medium, unlike Abort, does not stop the script.
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    release();
    ASSERT_TRUE(outcome());
    EXPECT_EQ(QStringList{"WMID_STORAGE_FORMAT_FINISH"}, c.warnings.ids);
}

TEST_F(SaveLoadFormat, BusyOperatorRefusesTheFormat)
{
    writeScript(QStringLiteral("exit 0"));
    TAVRIN::TavrinStorageOperator* storage = c.hub.getStorageOperatorInstance();
    // The first format is requested from the operator directly, without a dialog, and a result of
    // 0 means it was accepted. The script then waits for the trigger and keeps the operator busy.
    ASSERT_EQ(0u, storage->requestFormat(medium, QStringLiteral("FIRST")));
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(ran); }));
    // With the first script's mark removed, the file could return only if a second script were
    // started. The last check of this test relies on that.
    QFile::remove(ran);
    EXPECT_FALSE(c.open(kView, formatOptions("formatprogress")));
    EXPECT_TRUE(closedOn("LayerConfirmation"));
    EXPECT_EQ(QStringList{"WMID_OPERATION_FAILED"}, c.warnings.ids);
    // The running format's end is nobody's to report.
    c.warnings.clear();
    release();
    EXPECT_TRUE(waitFor([&] { return !storage->isProcessing(); }));
    (void)waitFor([] { return false; }, 200);
    EXPECT_TRUE(c.warnings.ids.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ran));
}

TEST_F(SaveLoadFormat, ConfirmedFormatOpensTheProgressAndClosesTheKeyboard)
{
    writeScript(QStringLiteral("exit 0"));
    ASSERT_TRUE(c.open(kKeyboard));
    ASSERT_TRUE(openConfirmation(kView, fromKeyboard(formatOptions("confirmformat"))));
    tap(view()->findChild<UIWidgets::PAButton*>(QStringLiteral("OKButton")));
    // The question and the progress are the same view under the same name, so the operation tells
    // them apart. In between there may be no view at all, hence the null check before it is asked.
    ASSERT_TRUE(waitFor([&] {
        View_ConfirmSaveLoad* next = view();
        return next != nullptr && next->operation() == View_ConfirmSaveLoad::OPERATION_FORMATPROGRESS &&
               c.current("LayerConfirmation") == QLatin1String(kView);
    }));
    EXPECT_TRUE(waitFor([&] { return c.current("LayerIncoming").isEmpty(); }));
    const viewtest::Request* asked = c.hub.lastRequest(kView);
    ASSERT_NE(nullptr, asked);
    EXPECT_EQ(QStringLiteral("ZQ SHOWS"), asked->options.value("_Name").toString());
    // The label is handed on to the progress, but the request to close the keyboard is not: it was
    // already carried out when the format was confirmed.
    EXPECT_TRUE(asked->options.value("_RequestCloseView").isNull());
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(ran); }));
    release();
    ASSERT_TRUE(outcome());
    EXPECT_EQ(QStringList{"WMID_STORAGE_FORMAT_FINISH"}, c.warnings.ids);
    EXPECT_TRUE(closedOn("LayerConfirmation"));
}

TEST_F(SaveLoadFormat, UnsafeLabelsAndMediaNeverReachTheScript)
{
    writeScript(QStringLiteral("exit 0"));
    const std::string user = TAVRIN::TavrinProductInfo::getInstance().dataPath(TAVRIN::TavrinProductInfo::DATADIR_ROOT, false);
    const std::string parent = QFileInfo(QString::fromStdString(user)).absolutePath().toStdString();
    // Adds the target to the storage list before returning it, so that these rows are refused for
    // their paths and not for being unlisted. The rows are built before the loop starts, so all
    // these targets are listed by then; TearDown puts the saved list back.
    auto listed = [&](const std::string& mount, const std::string& device) {
        StorageInfo target;
        target.deviceName = "/dev/usb9";
        target.mountPath = mount;
        target.formatDevice = device;
        std::vector<StorageInfo> list;
        (void)checker().getStorageList(list);
        list.push_back(target);
        (void)checker().setStorageList(list);
        return target;
    };
    // These two are changed copies that are not added to the list: one has a device no listed
    // medium has, the other has no device to format.
    StorageInfo unlisted = medium;
    unlisted.formatDevice = "/dev/usb7";
    StorageInfo noDevice = medium;
    noDevice.formatDevice.clear();
    // The label's limit counts UTF-8 bytes, not characters: six letters of two bytes each make 12
    // and are refused like twelve plain letters. The last row names the user data folder with
    // "/./" added, which a plain comparison of the texts would not recognise.
    const struct {
        const char* why;
        StorageInfo target;
        QString label;
    } cases[] = {
        {"label of 12 bytes", medium, QStringLiteral("ABCDEFGHIJKL")},
        {"label of 12 UTF-8 bytes", medium, QString::fromUtf8("\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84\xC3\x84")},
        {"tab in the label", medium, QStringLiteral("ZQ\tSHOW")},
        {"line break in the label", medium, QStringLiteral("ZQ\nSHOW")},
        {"delete byte in the label", medium, QStringLiteral("ZQ") + QChar(0x7F)},
        {"medium not listed", unlisted, QStringLiteral("ZQ")},
        {"no format device", noDevice, QStringLiteral("ZQ")},
        {"root as device", listed(c.folder.storage, "/"), QStringLiteral("ZQ")},
        {"root as mount", listed("/", "/dev/usb9"), QStringLiteral("ZQ")},
        {"user data folder", listed(c.folder.storage, user), QStringLiteral("ZQ")},
        {"folder holding the user data", listed(parent, "/dev/usb9"), QStringLiteral("ZQ")},
        {"user data folder spelled around", listed(c.folder.storage, user + "/./"), QStringLiteral("ZQ")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.why);
        c.warnings.clear();
        QMap<QString, QVariant> options = formatOptions("formatprogress", row.label);
        options.insert(QStringLiteral("_TargetStorage"), QVariant::fromValue(row.target));
        // Each row must be refused on opening with one failure message. The idle operator and the
        // absent "ran" file show that no script was started.
        EXPECT_FALSE(c.open(kView, options));
        EXPECT_TRUE(closedOn("LayerConfirmation"));
        EXPECT_EQ(QStringList{"WMID_OPERATION_FAILED"}, c.warnings.ids);
        EXPECT_FALSE(c.hub.getStorageOperatorInstance()->isProcessing());
        EXPECT_FALSE(QFileInfo::exists(ran));
    }
    // Eleven bytes with spaces and marks are a label.
    c.warnings.clear();
    // The first letter takes two bytes, the space one and "ZQ-SHOW!" eight, which makes 11, the
    // longest label accepted. It also shows that the refusals above did not block later formats.
    ASSERT_TRUE(openConfirmation(kView, formatOptions("formatprogress", QString::fromUtf8("\xC3\x84 ZQ-SHOW!"))));
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(ran); }));
    release();
    ASSERT_TRUE(outcome());
    EXPECT_EQ(QStringList{"WMID_STORAGE_FORMAT_FINISH"}, c.warnings.ids);
}

TEST(SaveLoadFormatOutcome, MessagesByExitCodeAndStatus)
{
    using TAVRIN::FormatRequest::outcomeMessage;
    // The status comes before the code: with a crash both 0 and -2 give the error, although after
    // a normal end they mean finished and busy. Of the negative codes shown, -2 alone is busy,
    // while -1 and -100 are errors.
    const struct {
        int code;
        QProcess::ExitStatus status;
        const char* message;
    } cases[] = {{0, QProcess::NormalExit, "WMID_STORAGE_FORMAT_FINISH"},
                 {3, QProcess::NormalExit, "WMID_STORAGE_FORMAT_FINISH"},
                 {-2, QProcess::NormalExit, "WMID_FILE_BUSY"},
                 {-1, QProcess::NormalExit, "WMID_STORAGE_FORMAT_ERROR"},
                 {-100, QProcess::NormalExit, "WMID_STORAGE_FORMAT_ERROR"},
                 {0, QProcess::CrashExit, "WMID_STORAGE_FORMAT_ERROR"},
                 {-2, QProcess::CrashExit, "WMID_STORAGE_FORMAT_ERROR"}};
    for (const auto& row : cases) {
        // The messages are plain C strings, so their text is compared and not their addresses.
        EXPECT_STREQ(row.message, outcomeMessage(row.code, row.status)) << row.code << " " << row.status;
    }
}

// ---- gallery -------------------------------------------------------------

namespace {

// A running format for each console model: the circle and the Abort
// button, with no unresolved address, missing image or soft assertion.
class SaveLoadGallery : public SaveLoadFormat, public ::testing::WithParamInterface<viewtest::ModelCase> {
protected:
    void SetUp() override
    {
        // The console model is set before the base fixture prepares the format, and TearDown goes
        // the other way round, so the dialog is closed and the format ended while the model is
        // still in force.
        model.reset(new viewtest::Model(GetParam().type));
        SaveLoadFormat::SetUp();
    }
    void TearDown() override
    {
        SaveLoadFormat::TearDown();
        model.reset();
    }
    std::unique_ptr<viewtest::Model> model;
};

}  // namespace

TEST_P(SaveLoadGallery, FormatProgressShowsCleanly)
{
    writeScript(QStringLiteral("exit 0"));
    // Soft assertions are collected over time, so older ones are dropped first and what is found
    // below belongs to this dialog.
    viewtest::clearSoftAssertions();
    ASSERT_TRUE(openConfirmation(kView, formatOptions("formatprogress")));
    c.settle();
    View_ConfirmSaveLoad* shownView = view();
    ASSERT_NE(nullptr, shownView);
    ASSERT_TRUE(shownView->progressCircle()->isVisible());
    EXPECT_TRUE(viewtest::unresolvedAddresses(*shownView).isEmpty());
    const QStringList images = viewtest::missingImages(*shownView);
    EXPECT_TRUE(images.isEmpty()) << images.join("\n").toStdString();
    const QStringList asserts = viewtest::softAssertions();
    EXPECT_TRUE(asserts.isEmpty()) << asserts.join("\n").toStdString();
    // The picture's name starts with the model's name, so the models do not overwrite each other's
    // pictures.
    EXPECT_FALSE(viewtest::saveScreen(QStringLiteral("%1_saveload_format").arg(GetParam().name)).isEmpty());
    // The script is let go after the checks and the picture, which keeps the dialog on the screen
    // for all of them. Waiting for its mark first makes sure that it had really started.
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(ran); }));
    release();
    ASSERT_TRUE(outcome());
    EXPECT_TRUE(closedOn("LayerConfirmation"));
}

// Runs the gallery test once for each entry of kModels; GetParam() gives the entry's type to SetUp
// and its name to the picture.
INSTANTIATE_TEST_SUITE_P(Models, SaveLoadGallery, ::testing::ValuesIn(viewtest::kModels), viewtest::modelTestName);

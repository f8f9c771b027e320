// The save/load page and its rows on a running console core, over the
// storage folder of the test console: mount states, the listing and its
// sort, folder changes that never leave the storage root, and the medium's
// label and free space read by stand-in scripts.
#include "SettingPagesSupport.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "DeviceControlTestSupport.h"
#include "zqtest/TempDir.h"
#include "MMSFunc/mmsf_ExclusiveFileList.h"
#include "TavrinCore/TavrinFileListFacade.h"
#include "TavrinCore/TavrinStorageMountChecker.h"
#include "TavrinCore/TavrinStorageOperator.h"
#include "TavrinGUI/Setting/View_SettingSaveLoad.h"
#include "TavrinGUI/Setting/Widget_FileListCell.h"
#include "TavrinCore/StorageInfoMetaType.h"
#include "TavrinCore/TavrinCopyBuffer.h"
#include "TavrinGUI/Scene/FileItemCacheMetaType.h"
#include "TavrinGUI/TavrinTable.h"
#include "UI/GUIWidget/PALabel.h"

using namespace settingtest;
using TAVRIN::FileItemCache;
using TAVRIN::View_SettingSaveLoad;
using TAVRIN::Widget_FileListCell;
typedef View_SettingSaveLoad SL;

namespace {

// Keeps the order of the page's list, so an index found in the result can be used as a row of the
// table.
QStringList names(const View_SettingSaveLoad& v)
{
    QStringList out;
    for (const FileItemCache& item : v.fileList()) {
        out << QString::fromUtf8(TAVRIN::itemcache::textOf(item.fileName));
    }
    return out;
}

// Works on real files in the console's storage folder: a show file, another file, nested folders
// and a link that leads out to a separate temporary folder. Since console and folder are shared,
// TearDown has to remove whatever a test may have added.
class SaveLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        c.reset();
        dropPage("View_SettingSaveLoad");
        storage = QString::fromStdString(c.folder.storage);
        QDir(storage).mkpath("sub/deeper");
        touch("show.zqf");
        touch("notes.txt");
        touch("sub/inner.zqf");
        outside.reset(new zqtest::TempDir());
        ASSERT_EQ(0, ::symlink(outside->path().c_str(), (c.folder.storage + "/away").c_str()));
        // The show-file list has to read the new files before the medium is reported as mounted,
        // so that the page finds them when it opens.
        rescan();
        ASSERT_EQ(0u, c.set(kUsbConnect, JVariant(2)));
        c.settle();
    }
    void TearDown() override
    {
        // The layer is closed and posted work is run before the page is dropped, so that nothing
        // queued reaches a page already gone.
        c.close("LayerService");
        settlePosted();
        dropPage("View_SettingSaveLoad");
        (void)c.set(kUsbConnect, JVariant(0));
        (void)TAVRIN::TavrinStorageMountChecker::getInstance().setStorageList({});
        (void)QFile::remove(storage + "/away");
        (void)QDir(storage + "/sub").removeRecursively();
        for (const char* f : {"show.zqf", "notes.txt"}) {
            (void)QFile::remove(storage + "/" + f);
        }
        // A script left behind would give its label or size to the next test.
        for (const char* script : {"getLabel.sh", "diskinfo.sh"}) {
            (void)QFile::remove(QString::fromStdString(c.folder.resources) + "/" + script);
        }
        // Runs after the files are gone, otherwise the shared list would still name them.
        rescan();
        c.reset();
    }
    // The show-file list reads the folder again (as its cyclic check would).
    static void rescan(bool toRoot = true)
    {
        // Does nothing when there is no list. With toRoot false the list stays in its folder,
        // which a test in the middle of a subfolder needs.
        if (MMSFUNC::ExclusiveFileList* files = TAVRIN::TavrinFileListFacade::fileList()) {
            if (toRoot) {
                (void)files->chDir("/", false);
            }
            (void)files->refresh();
        }
    }
    // Leaves one byte, "x", and replaces what was there. The temporary stream is closed at the end
    // of the statement, so the file is complete on return.
    void touch(const char* name) { std::ofstream((storage + "/" + name).toStdString()) << "x"; }
    View_SettingSaveLoad* open()
    {
        EXPECT_TRUE(openPage("View_SettingSaveLoad"));
        c.settle();
        return pageOf<View_SettingSaveLoad>("View_SettingSaveLoad");
    }
    // Gives -1 for a name not listed. Callers cast it to unsigned, which makes 4294967295, a row
    // past the end.
    int indexOf(const View_SettingSaveLoad& v, const QString& name) { return names(v).indexOf(name); }
    // Waits for the folder change that the device-control thread makes: the
    // folder's name shows before its list does, so the wait is for the list
    // to hold what the folder holds.
    bool inFolder(View_SettingSaveLoad& v, const QString& relative)
    {
        // Links and special files are asked for as well. Both lists are sorted before comparing,
        // because the page puts folders first and the folder on disk has its own order.
        QStringList held = QDir(storage + relative).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        held.sort();
        return waitFor([&] {
            c.settle();
            QStringList listed = names(v);
            listed.sort();
            // The root is the empty string here, not "/", and a subfolder is written as "/sub".
            // The page is blocked while a change is under way, so its end belongs to the
            // condition.
            return v.pretendCurDir() == relative && !v.blocked() && listed == held;
        });
    }
    // Writes a shell script into the resource folder. The stream is closed before the mode is set,
    // and 0755 is needed because the script is to be executed.
    void script(const char* name, const char* body)
    {
        const std::string path = c.folder.resources + "/" + name;
        std::ofstream(path) << "#!/bin/sh\n" << body;
        ASSERT_EQ(0, ::chmod(path.c_str(), 0755));
    }
    Console& c = settingConsole();
    QString storage;
    // Lives as long as the fixture object, thus beyond TearDown, which takes away the link
    // pointing to it first.
    std::unique_ptr<zqtest::TempDir> outside;
};

}  // namespace

TEST(FileListRow, ATapSelectsAndATapOnTheSelectedRowOpens)
{
    // Called for its effect only: a Qt widget cannot be built without a running application.
    settingConsole();
    struct Case {
        bool selected;
        QPoint move;
        int pressed;
        int released;
    } cases[] = {{false, {0, 0}, 1, 0}, {true, {0, 0}, 1, 1}, {true, {6, 4}, 1, 1}, {true, {6, 5}, 0, 0}};
    // The row reports a press for each tap, but a release only if it was selected before, and that
    // is what opens it. A slip of 6 and 4 pixels is still a tap; one pixel more downwards makes it
    // a drag that reports neither.
    for (const Case& k : cases) {
        FileItemCache item;
        item.type = FileItemCache::TYPE_FOLDER;
        item.setSelected(k.selected);
        // The cell gets a pointer to the item, so the item is declared first and outlives it.
        Widget_FileListCell cell(nullptr, 3, &item);
        CellSpy<Widget_FileListCell> spy(cell);
        mouse(cell, QEvent::MouseButtonPress, QPoint(100, 20));
        mouse(cell, QEvent::MouseMove, QPoint(100, 20) + k.move);
        mouse(cell, QEvent::MouseButtonRelease, QPoint(100, 20) + k.move);
        EXPECT_EQ(k.pressed, spy.pressed) << k.selected << " " << k.move.x() << "," << k.move.y();
        EXPECT_EQ(k.released, spy.released) << k.selected << " " << k.move.x() << "," << k.move.y();
    }
    FileItemCache show;
    show.type = FileItemCache::TYPE_PROJECT;
    FileItemCache other;
    other.type = FileItemCache::TYPE_OTHER;
    EXPECT_EQ(QString(":/Setting/SaveLoad/svld_icon_prj_selected"), Widget_FileListCell::iconOf(&show, true));
    EXPECT_TRUE(Widget_FileListCell::iconOf(&other, false).isEmpty());
    EXPECT_TRUE(Widget_FileListCell::iconOf(nullptr, false).isEmpty());
    // A row without an item is allowed: it has an empty name and counts as not selected.
    Widget_FileListCell empty(nullptr, 0, nullptr);
    EXPECT_STREQ("", empty.itemCacheName().toString(nullptr));
    EXPECT_FALSE(empty.isSelected());
}

TEST(SaveLoadTexts, CapacityAndVolumeLabel)
{
    // Sizes are in KB. The unit changes at 1024, so 1023 stays in KB. The percentage is rounded: 1
    // of 200 is 0.5 and shows 1, 1023 of 2048 is 49.95 and shows 50. A total of 0 gives 0 %
    // instead of a division by zero. In the last case the KB count itself, 5368709120, no longer
    // fits 32 bits.
    struct Case {
        uint64_t freeKB, totalKB;
        const char* text;
    } cases[] = {{0, 0, "   0.0 KB     0 %"},
                 {1024, 2048, "   1.0 MB    50 %"},
                 {1023, 2048, "1023.0 KB    50 %"},
                 {1, 200, "   1.0 KB     1 %"},
                 // Above about 41 GiB free the percentage needs 64 bits.
                 {52428800ull, 104857600ull, "  50.0 GB    50 %"},
                 // Media of 4 TiB and more.
                 {5368709120ull, 10737418240ull, "   5.0 TB    50 %"}};
    for (const Case& k : cases) {
        EXPECT_EQ(QString(k.text), View_SettingSaveLoad::capacityText(k.freeKB, k.totalKB)) << k.text;
    }
    // Twelve characters are cut to eleven, the length of a FAT volume label. Trailing blanks are
    // dropped, so a label of blanks only becomes empty.
    EXPECT_EQ(QString("ABCDEFGHIJK"), View_SettingSaveLoad::shownVolumeLabel("ABCDEFGHIJKL"));
    EXPECT_EQ(QString("MY DISK"), View_SettingSaveLoad::shownVolumeLabel("MY DISK    "));
    EXPECT_TRUE(View_SettingSaveLoad::shownVolumeLabel("       ").isEmpty());
}

TEST_F(SaveLoad, OnlyAMountedMediumIsListed)
{
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    struct Case {
        int status;
        bool mounted;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}};
    // SetUp mounted the medium, so the first case already is an unmount of a filled page. Statuses
    // 2 and 3 are mounted; the closing 4 shows that the list is emptied again.
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(kUsbConnect, JVariant(k.status)));
        c.settle();
        EXPECT_EQ(k.mounted, v->mounted()) << k.status;
        EXPECT_EQ(k.mounted, !v->fileList().empty()) << k.status;
        EXPECT_EQ(k.mounted, v->button(SL::TAG_SAVE_AS)->isEnabled()) << k.status;
        if (!k.mounted) {
            // The page writes its capacity when it paints.
            v->repaint();
            EXPECT_EQ(QString("   0.0 KB     0 %"), v->label(SL::TAG_CAPACITY)->title());
            EXPECT_TRUE(v->label(SL::TAG_VOLUME_LABEL)->title().isEmpty());
            EXPECT_EQ(QString("/"), v->label(SL::TAG_CURRENT_DIR)->title());
            EXPECT_FALSE(v->button(SL::TAG_EDIT)->isEnabled());
        }
    }
}

TEST_F(SaveLoad, FoldersComeFirstAndHeadersSort)
{
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    const QStringList listed = names(*v);
    // Checked first because a missing "sub" would have the index -1 and pass as standing before
    // everything else.
    ASSERT_TRUE(listed.contains("sub"));
    EXPECT_LT(indexOf(*v, "sub"), indexOf(*v, "show.zqf"));
    // By name alone "notes.txt" would come first, so the order at opening goes by kind: folders,
    // show files, other files.
    EXPECT_LT(indexOf(*v, "show.zqf"), indexOf(*v, "notes.txt"));
    // The name header: ascending, then descending.
    tap(v->button(6));
    QCoreApplication::processEvents();
    EXPECT_LT(indexOf(*v, "notes.txt"), indexOf(*v, "show.zqf"));
    tap(v->button(6));
    QCoreApplication::processEvents();
    EXPECT_GT(indexOf(*v, "notes.txt"), indexOf(*v, "show.zqf"));
    EXPECT_TRUE(v->fileList().sortReverse());
    // A show file selected: Save, Load and Edit; a folder: Edit only.
    (void)v->table()->setSelected(unsigned(indexOf(*v, "show.zqf")), false);
    EXPECT_TRUE(v->button(SL::TAG_LOAD)->isEnabled());
    (void)v->table()->setSelected(unsigned(indexOf(*v, "sub")), false);
    EXPECT_FALSE(v->button(SL::TAG_LOAD)->isEnabled());
    EXPECT_TRUE(v->button(SL::TAG_EDIT)->isEnabled());
}

TEST_F(SaveLoad, FoldersOpenAndGoingUpSelectsTheOneLeft)
{
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_FALSE(v->button(SL::TAG_UP_DIR)->isEnabled());
    // Success only means that the change was accepted; another thread carries it out, hence the
    // wait that follows. Row numbers belong to the current list and have to be looked up again
    // after each change.
    ASSERT_EQ(0u, v->changeCurrentDir(unsigned(indexOf(*v, "sub"))));
    ASSERT_TRUE(inFolder(*v, "/sub"));
    EXPECT_TRUE(names(*v).contains("inner.zqf"));
    EXPECT_TRUE(v->button(SL::TAG_UP_DIR)->isEnabled());
    EXPECT_EQ(QString("/sub"), v->label(SL::TAG_CURRENT_DIR)->title());
    tap(v->button(SL::TAG_UP_DIR));
    ASSERT_TRUE(inFolder(*v, ""));
    // Filled in by selectedFile(). It has to be checked before the item is used, as -1 means that
    // nothing is selected.
    int selected = -1;
    const FileItemCache& item = v->selectedFile(selected);
    ASSERT_GE(selected, 0);
    EXPECT_STREQ("sub", TAVRIN::itemcache::textOf(item.fileName));
    // At the root the up button does nothing.
    v->releaseButtonUpDir(v->button(SL::TAG_UP_DIR));
    EXPECT_FALSE(v->blocked());
}

TEST_F(SaveLoad, ALinkOutOfTheMediumIsNeverFollowed)
{
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    const int away = indexOf(*v, "away");
    if (away < 0) {
        GTEST_SKIP() << "the file list does not list links";
    }
    // The link is listed as a folder like any other, so its type alone does not stop it. The
    // refusal has to come from where it leads.
    ASSERT_EQ(FileItemCache::TYPE_FOLDER, v->fileList()[unsigned(away)].type);
    EXPECT_EQ(0x80000000u, v->changeCurrentDir(unsigned(away)));
    // A refused change must not leave the page blocked, or no further operation would be possible.
    EXPECT_FALSE(v->blocked());
    EXPECT_TRUE(v->pretendCurDir().isEmpty());
    // Not a folder, or past the end: refused too.
    EXPECT_EQ(0x80000000u, v->changeCurrentDir(unsigned(indexOf(*v, "notes.txt"))));
    EXPECT_EQ(0x80000000u, v->changeCurrentDir(1000));
}

TEST_F(SaveLoad, TheMediumsLabelAndFreeSpaceComeFromTheScripts)
{
    TAVRIN::StorageInfo medium;
    medium.deviceName = "usb0";
    medium.mountPath = c.folder.storage;
    EXPECT_TRUE(medium.flags[0]);
    EXPECT_FALSE(medium.flags[1]);
    EXPECT_FALSE(medium.flags[2]);
    // The mount path equals the folder the page shows, which is how the page finds this medium as
    // its own. List and scripts are set up before the page opens and asks for them.
    ASSERT_EQ(0u, TAVRIN::TavrinStorageMountChecker::getInstance().setStorageList({medium}));
    script("getLabel.sh", "printf 'ABCDEFGHIJKL'\n");
    // The script prints the total first and then the free size, in KB: 1 of 200 is shown as 1 %.
    script("diskinfo.sh", "echo 200,1\n");
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(medium.mountPath, v->pageStorage().mountPath);
    // Label and size come from two scripts, each in its own time.
    ASSERT_TRUE(waitFor([&] {
        // The capacity text is written while painting, so each try has to paint before it reads
        // the label.
        v->repaint();
        return v->label(SL::TAG_CAPACITY)->title() == QLatin1String("   1.0 KB     1 %") &&
               v->label(SL::TAG_VOLUME_LABEL)->title() != QLatin1String("NO NAME");
    }));
    EXPECT_EQ(QString("ABCDEFGHIJK"), v->label(SL::TAG_VOLUME_LABEL)->title());
}

TEST_F(SaveLoad, AnAllBlankLabelShowsNoName)
{
    TAVRIN::StorageInfo medium;
    medium.deviceName = "usb0";
    medium.mountPath = c.folder.storage;
    ASSERT_EQ(0u, TAVRIN::TavrinStorageMountChecker::getInstance().setStorageList({medium}));
    script("getLabel.sh", "printf '     '\n");
    // The total of 4294967296 KB is one more than 32 bits can hold. Half of it is free, which
    // shows as 2.0 TB and 50 %.
    script("diskinfo.sh", "echo 4294967296,2147483648\n");
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    ASSERT_TRUE(waitFor([&] {
        v->repaint();
        return v->label(SL::TAG_CAPACITY)->title() == QLatin1String("   2.0 TB    50 %");
    }));
    EXPECT_EQ(QString("NO NAME"), v->label(SL::TAG_VOLUME_LABEL)->title());
}

namespace {

// A missing file gives a text of its own, so it differs from an empty file and from the "x" that
// touch() writes.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below a folder with its bytes: what an operation left behind.
QMap<QString, QByteArray> tree(const QString& root)
{
    QMap<QString, QByteArray> out;
    // Hidden entries are included, so an operation that leaves a dot file behind changes the
    // result as well.
    for (const QFileInfo& info : QDir(root).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        // Has to come before the test for a folder, because isDir() follows links and the walk
        // would then leave the storage folder.
        if (info.isSymLink()) {
            out.insert(info.fileName(), "->" + info.symLinkTarget().toUtf8());
        } else if (info.isDir()) {
            // Inner files get the folder's name in front, as in "sub/inner.zqf". An empty folder
            // adds no entry, so its coming or going is not seen in a comparison.
            const QMap<QString, QByteArray> inner = tree(info.filePath());
            for (auto it = inner.constBegin(); it != inner.constEnd(); ++it) {
                out.insert(info.fileName() + "/" + it.key(), it.value());
            }
        } else {
            out.insert(info.fileName(), bytesOf(info.filePath()));
        }
    }
    return out;
}

}  // namespace

TEST_F(SaveLoad, LoadNeedsTheFileLoadRightAndOpensTheFilterForAShow)
{
    const QString right = QStringLiteral("/Security/UserAccount:0/ZQ:0/UserLevel:2/General:0/FileLoad:0");
    ASSERT_EQ(0u, c.set(right, JVariant(0u)));
    ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(2u)));
    c.settle();
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    c.warnings.clear();
    c.hub.requests.clear();
    // No file has been selected yet and still the answer is about the permission: the right is
    // checked before the selection.
    v->releaseButtonLoad(nullptr);
    EXPECT_EQ(QStringList{"WMID_PERMISSION_DENIED"}, c.warnings.ids);
    EXPECT_EQ(nullptr, c.hub.lastRequest("View_SettingLoadFilter"));
    // Goes back to user 0 and gives the right back, so the same call now gets as far as the
    // filter.
    ASSERT_EQ(0u, c.set(kCurrentUser, JVariant(0u)));
    ASSERT_EQ(0u, c.set(right, JVariant(1u)));
    c.settle();
    (void)v->table()->setSelected(unsigned(indexOf(*v, "show.zqf")), false);
    v->releaseButtonLoad(nullptr);
    const viewtest::Request* asked = c.hub.lastRequest("View_SettingLoadFilter");
    ASSERT_NE(nullptr, asked);
    // The filter receives the item itself in the options, so it does not have to look at the
    // page's selection.
    EXPECT_STREQ("show.zqf",
                 TAVRIN::itemcache::textOf(asked->options.value("_ItemCache").value<FileItemCache>().fileName));
    EXPECT_TRUE(v->blocked());
    // A second press while the filter is open does nothing.
    c.hub.requests.clear();
    v->releaseButtonLoad(nullptr);
    EXPECT_EQ(nullptr, c.hub.lastRequest("View_SettingLoadFilter"));
}

TEST_F(SaveLoad, EditPassesTheNamesTheKindWantsAndProtectedFilesRefuse)
{
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    struct Case {
        const char* file;
        const char* mode;
        const char* name;
    } cases[] = {{"show.zqf", "edit", "show"}, {"notes.txt", "renameOtherFile", "notes.txt"}, {"sub", "renameDir", "sub"}};
    // A show file is edited under its name without the extension, while other files and folders
    // keep the full name. The mode tells the keyboard page which of the three it has. The block is
    // lifted at the end of each turn so that the next kind can be asked for.
    for (const Case& k : cases) {
        (void)v->refreshContents(true);
        (void)v->table()->setSelected(unsigned(indexOf(*v, k.file)), false);
        c.hub.requests.clear();
        v->releaseButtonEdit(nullptr);
        const viewtest::Request* asked = c.hub.lastRequest("View_KeyboardSaveLoad");
        ASSERT_NE(nullptr, asked) << k.file;
        EXPECT_EQ(QString(k.mode), asked->options.value("_Mode").toString()) << k.file;
        EXPECT_EQ(QString(k.name), asked->options.value("_Name").toString()) << k.file;
        (void)v->blockOperations(false);
    }
    // Protected: Save, Edit and Delete refuse and leave every file as it was.
    const int show = indexOf(*v, "show.zqf");
    // The page hands out its list as const, so the cast is needed to change the protection. The
    // list is then read again, so that page and disk agree.
    ASSERT_EQ(0u, const_cast<TAVRIN::FileItemCacheList&>(v->fileList()).changeProtect(unsigned(show), true));
    rescan();
    (void)v->refreshContents(true);
    (void)v->table()->setSelected(unsigned(indexOf(*v, "show.zqf")), false);
    // Taken after protecting the file, so that only what the refused operations do could make a
    // difference.
    const QMap<QString, QByteArray> before = tree(storage);
    for (auto act : {&View_SettingSaveLoad::releaseButtonSave, &View_SettingSaveLoad::releaseButtonEdit}) {
        c.warnings.clear();
        c.hub.requests.clear();
        (v->*act)(nullptr);
        EXPECT_EQ(QStringList{"WMID_FILE_PROTECTED_ERROR"}, c.warnings.ids);
        EXPECT_TRUE(c.hub.requests.empty());
        // The refusal comes before the page is blocked; otherwise the second operation of this
        // loop would be ignored instead of refused.
        EXPECT_FALSE(v->blocked());
    }
    c.warnings.clear();
    v->menuDelete();
    EXPECT_EQ(QStringList{"WMID_FILE_PROTECTED_ERROR"}, c.warnings.ids);
    EXPECT_EQ(before, tree(storage));
    (void)const_cast<TAVRIN::FileItemCacheList&>(v->fileList()).changeProtect(unsigned(indexOf(*v, "show.zqf")), false);
}

TEST_F(SaveLoad, CopyAndPasteBetweenFoldersNeverOverwriteOrCopyOntoItself)
{
    // The copy buffer pastes through the show-file list the hub gave it.
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    // A folder cannot be copied.
    (void)v->table()->setSelected(unsigned(indexOf(*v, "sub")), false);
    EXPECT_FALSE(v->enableCopy());
    c.warnings.clear();
    v->menuCopy();
    EXPECT_TRUE(c.warnings.ids.isEmpty());
    (void)v->table()->setSelected(unsigned(indexOf(*v, "show.zqf")), false);
    v->menuCopy();
    EXPECT_EQ(QStringList{"WMID_MENU_GENERIC_COPY"}, c.warnings.ids);
    EXPECT_TRUE(v->enablePaste());
    // Where it came from: refused, nothing written.
    QMap<QString, QByteArray> before = tree(storage);
    // The copy has left its own message here, which would otherwise be read as part of the paste's
    // answer.
    c.warnings.clear();
    v->menuPaste();
    EXPECT_EQ(QStringList{"WMID_OPERATION_FAILED"}, c.warnings.ids);
    EXPECT_EQ(before, tree(storage));
    // Into another folder: copied as it is.
    ASSERT_EQ(0u, v->changeCurrentDir(unsigned(indexOf(*v, "sub"))));
    ASSERT_TRUE(inFolder(*v, "/sub"));
    c.warnings.clear();
    v->menuPaste();
    EXPECT_EQ(QStringList{"WMID_MENU_GENERIC_PASTE"}, c.warnings.ids);
    // The source holds "x" and a missing file reads "<missing>", so equality also proves that the
    // copy exists. The names of all files are printed on failure.
    EXPECT_EQ(bytesOf(storage + "/show.zqf"), bytesOf(storage + "/sub/show.zqf")) << tree(storage).keys().join(" ").toStdString();
    // A file of that name in another case is the same file on the medium:
    // the paste asks first.
    (void)QFile::remove(storage + "/sub/show.zqf");
    touch("sub/SHOW.ZQF");
    // Stays in "/sub": the default would take the list back to the root while the page still shows
    // the subfolder.
    rescan(false);
    // The new file was made without the page knowing. Going down one folder and up again makes the
    // page list "/sub" anew.
    ASSERT_EQ(0u, v->changeCurrentDir(unsigned(indexOf(*v, "deeper"))));
    ASSERT_TRUE(inFolder(*v, "/sub/deeper"));
    tap(v->button(SL::TAG_UP_DIR));
    ASSERT_TRUE(inFolder(*v, "/sub"));
    ASSERT_GE(indexOf(*v, "SHOW.ZQF"), 0);
    before = tree(storage);
    c.hub.requests.clear();
    v->menuPaste();
    const viewtest::Request* asked = c.hub.lastRequest("View_ConfirmSaveLoad");
    // The question is asked before anything is written, which the unchanged tree below confirms.
    // The copy buffer still holds the show file from the root, so the same paste can be tried
    // again after this.
    ASSERT_NE(nullptr, asked);
    EXPECT_EQ(QString("paste"), asked->options.value("_Mode").toString());
    EXPECT_EQ(before, tree(storage));
    (void)v->blockOperations(false);
    // Protected, of any kind: refused.
    ASSERT_EQ(0u, const_cast<TAVRIN::FileItemCacheList&>(v->fileList()).changeProtect(unsigned(indexOf(*v, "SHOW.ZQF")), true));
    rescan(false);
    (void)v->refreshContents(true);
    ASSERT_EQ(QString("/sub"), v->pretendCurDir());
    before = tree(storage);
    c.warnings.clear();
    c.hub.requests.clear();
    // The target is now protected, so the paste is refused at once: no confirmation is requested,
    // since a yes could not be carried out.
    v->menuPaste();
    EXPECT_EQ(QStringList{"WMID_FILE_PROTECTED_ERROR"}, c.warnings.ids);
    EXPECT_TRUE(c.hub.requests.empty());
    EXPECT_EQ(before, tree(storage));
    (void)const_cast<TAVRIN::FileItemCacheList&>(v->fileList()).changeProtect(unsigned(indexOf(*v, "SHOW.ZQF")), false);
    (void)TAVRIN::TavrinCopyBuffer::clear();
}

TEST_F(SaveLoad, FormatHandsOverTheMediumAndItsShortenedLabel)
{
    TAVRIN::StorageInfo medium;
    medium.deviceName = "usb0";
    medium.mountPath = c.folder.storage;
    medium.formatDevice = "/dev/stand-in";
    ASSERT_EQ(0u, TAVRIN::TavrinStorageMountChecker::getInstance().setStorageList({medium}));
    script("getLabel.sh", "printf 'ABCDEFGHIJKL'\n");
    script("diskinfo.sh", "echo 200,1\n");
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    // The label arrives from the script some time after opening, and formatting passes on what the
    // page holds at that moment.
    ASSERT_TRUE(waitFor([&] { return v->volumeLabel() == QLatin1String("ABCDEFGHIJK"); }));
    EXPECT_TRUE(v->enableDiskFormant());
    c.hub.requests.clear();
    v->menuDiskFormat();
    const viewtest::Request* asked = c.hub.lastRequest("View_KeyboardSaveLoad");
    ASSERT_NE(nullptr, asked);
    // Formatting uses the same keyboard page as renaming; the mode is what tells them apart.
    EXPECT_EQ(QString("format"), asked->options.value("_Mode").toString());
    EXPECT_EQ(QString("ABCDEFGHIJK"), asked->options.value("_VolumeLabel").toString());
    // The whole medium travels in the options. Its format device is compared because the mount
    // path alone would not show which device is meant.
    EXPECT_EQ(std::string("/dev/stand-in"), asked->options.value("_TargetStorage").value<TAVRIN::StorageInfo>().formatDevice);
    // A medium whose first flag is off cannot be formatted.
    medium.flags[0] = false;
    // The checker was given a copy of the medium, so changing the local one has no effect until
    // the list is set again.
    ASSERT_EQ(0u, TAVRIN::TavrinStorageMountChecker::getInstance().setStorageList({medium}));
    (void)v->refreshContents(true);
    EXPECT_FALSE(v->enableDiskFormant());
    settlePosted();
}

TEST_F(SaveLoad, APasteThatCopiedNothingSaysSo)
{
    // A copy buffer without the show-file list copies nothing: the user
    // reads a failure.
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    (void)v->table()->setSelected(unsigned(indexOf(*v, "show.zqf")), false);
    v->menuCopy();
    ASSERT_EQ(0u, v->changeCurrentDir(unsigned(indexOf(*v, "sub"))));
    ASSERT_TRUE(inFolder(*v, "/sub"));
    // The list source is shared by the whole program. It is checked before being taken away and
    // put back straight after the paste, before any result is looked at, so that later tests can
    // paste again.
    TAVRIN::ITavrinListSource* installed = TAVRIN::TavrinCopyBuffer::listSource();
    ASSERT_NE(nullptr, installed);
    TAVRIN::TavrinCopyBuffer::setListSource(nullptr);
    c.warnings.clear();
    v->menuPaste();
    TAVRIN::TavrinCopyBuffer::setListSource(installed);
    EXPECT_EQ(QStringList{"WMID_OPERATION_FAILED"}, c.warnings.ids);
    // The failure message has to match the disk: no file may appear in the target folder.
    EXPECT_FALSE(QFile::exists(storage + "/sub/show.zqf"));
    (void)TAVRIN::TavrinCopyBuffer::clear();
}

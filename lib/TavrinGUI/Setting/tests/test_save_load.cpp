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
#include "TavrinGUI/TavrinTable.h"
#include "UI/GUIWidget/PALabel.h"

using namespace settingtest;
using TAVRIN::FileItemCache;
using TAVRIN::View_SettingSaveLoad;
using TAVRIN::Widget_FileListCell;
typedef View_SettingSaveLoad SL;

namespace {

const char* const kConnect = "/Status/USBStorage:0/ConnectStatus:0";

void mouse(QWidget& w, QEvent::Type type, const QPoint& at)
{
    QMouseEvent event(type, at, Qt::LeftButton, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &event);
}

struct Spy {
    explicit Spy(Widget_FileListCell& cell)
    {
        QObject::connect(&cell, &Widget_FileListCell::pressed, [this](UIWidgets::PAWidget*, jsize32_t) { ++pressed; });
        QObject::connect(&cell, &Widget_FileListCell::released, [this](UIWidgets::PAWidget*, jsize32_t) { ++released; });
    }
    int pressed = 0;
    int released = 0;
};

QStringList names(const View_SettingSaveLoad& v)
{
    QStringList out;
    for (const FileItemCache& item : v.fileList()) {
        out << QString::fromUtf8(TAVRIN::itemcache::textOf(item.fileName));
    }
    return out;
}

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
        rescan();
        ASSERT_EQ(0u, c.set(kConnect, JVariant(2)));
        c.settle();
    }
    void TearDown() override
    {
        c.close("LayerService");
        settlePosted();
        dropPage("View_SettingSaveLoad");
        (void)c.set(kConnect, JVariant(0));
        (void)TAVRIN::TavrinStorageMountChecker::getInstance().setStorageList({});
        (void)QFile::remove(storage + "/away");
        (void)QDir(storage + "/sub").removeRecursively();
        for (const char* f : {"show.zqf", "notes.txt"}) {
            (void)QFile::remove(storage + "/" + f);
        }
        for (const char* script : {"getLabel.sh", "diskinfo.sh"}) {
            (void)QFile::remove(QString::fromStdString(c.folder.resources) + "/" + script);
        }
        rescan();
        c.reset();
    }
    // The show-file list reads the folder again (as its cyclic check would).
    static void rescan()
    {
        if (MMSFUNC::ExclusiveFileList* files = TAVRIN::TavrinFileListFacade::fileList()) {
            (void)files->chDir("/", false);
            (void)files->refresh();
        }
    }
    void touch(const char* name) { std::ofstream((storage + "/" + name).toStdString()) << "x"; }
    View_SettingSaveLoad* open()
    {
        EXPECT_TRUE(openPage("View_SettingSaveLoad"));
        c.settle();
        return pageOf<View_SettingSaveLoad>("View_SettingSaveLoad");
    }
    int indexOf(const View_SettingSaveLoad& v, const QString& name) { return names(v).indexOf(name); }
    // Waits for the folder change that the device-control thread makes.
    bool inFolder(View_SettingSaveLoad& v, const QString& relative)
    {
        return waitFor([&] {
            c.settle();
            return v.pretendCurDir() == relative && !v.blocked();
        });
    }
    void script(const char* name, const char* body)
    {
        const std::string path = c.folder.resources + "/" + name;
        std::ofstream(path) << "#!/bin/sh\n" << body;
        ASSERT_EQ(0, ::chmod(path.c_str(), 0755));
    }
    Console& c = settingConsole();
    QString storage;
    std::unique_ptr<zqtest::TempDir> outside;
};

}  // namespace

TEST(FileListRow, ATapSelectsAndATapOnTheSelectedRowOpens)
{
    settingConsole();
    struct Case {
        bool selected;
        QPoint move;
        int pressed;
        int released;
    } cases[] = {{false, {0, 0}, 1, 0}, {true, {0, 0}, 1, 1}, {true, {6, 4}, 1, 1}, {true, {6, 5}, 0, 0}};
    for (const Case& k : cases) {
        FileItemCache item;
        item.type = FileItemCache::TYPE_FOLDER;
        item.setSelected(k.selected);
        Widget_FileListCell cell(nullptr, 3, &item);
        Spy spy(cell);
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
    Widget_FileListCell empty(nullptr, 0, nullptr);
    EXPECT_STREQ("", empty.itemCacheName().toString(nullptr));
    EXPECT_FALSE(empty.isSelected());
}

TEST(SaveLoadTexts, CapacityAndVolumeLabel)
{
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
    for (const Case& k : cases) {
        ASSERT_EQ(0u, c.set(kConnect, JVariant(k.status)));
        c.settle();
        EXPECT_EQ(k.mounted, v->mounted()) << k.status;
        EXPECT_EQ(k.mounted, !v->fileList().empty()) << k.status;
        EXPECT_EQ(k.mounted, v->button(SL::TAG_SAVE_AS)->isEnabled()) << k.status;
        if (!k.mounted) {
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
    ASSERT_TRUE(listed.contains("sub"));
    EXPECT_LT(indexOf(*v, "sub"), indexOf(*v, "show.zqf"));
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
    ASSERT_EQ(0u, v->changeCurrentDir(unsigned(indexOf(*v, "sub"))));
    ASSERT_TRUE(inFolder(*v, "/sub"));
    EXPECT_TRUE(names(*v).contains("inner.zqf"));
    EXPECT_TRUE(v->button(SL::TAG_UP_DIR)->isEnabled());
    EXPECT_EQ(QString("/sub"), v->label(SL::TAG_CURRENT_DIR)->title());
    tap(v->button(SL::TAG_UP_DIR));
    ASSERT_TRUE(inFolder(*v, ""));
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
    ASSERT_EQ(FileItemCache::TYPE_FOLDER, v->fileList()[unsigned(away)].type);
    EXPECT_EQ(0x80000000u, v->changeCurrentDir(unsigned(away)));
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
    ASSERT_EQ(0u, TAVRIN::TavrinStorageMountChecker::getInstance().setStorageList({medium}));
    script("getLabel.sh", "printf 'ABCDEFGHIJKL'\n");
    script("diskinfo.sh", "echo 200,1\n");
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    EXPECT_EQ(medium.mountPath, v->pageStorage().mountPath);
    ASSERT_TRUE(waitFor([&] {
        v->repaint();
        return v->label(SL::TAG_CAPACITY)->title() == QLatin1String("   1.0 KB     1 %");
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
    script("diskinfo.sh", "echo 4294967296,2147483648\n");
    View_SettingSaveLoad* v = open();
    ASSERT_NE(nullptr, v);
    ASSERT_TRUE(waitFor([&] {
        v->repaint();
        return v->label(SL::TAG_CAPACITY)->title() == QLatin1String("   2.0 TB    50 %");
    }));
    EXPECT_EQ(QString("NO NAME"), v->label(SL::TAG_VOLUME_LABEL)->title());
}

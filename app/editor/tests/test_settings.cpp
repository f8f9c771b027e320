// "ZQEditor.ini": defaults, round trip, values of the wrong type, the
// folders that must exist and a disk that fills while the file is stored.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorSetting.h"
#include "dbgc/dbgc_DataLogger.h"
#include "zqtest/FileSizeLimit.h"

using TAVRIN::TavrinEditorSetting;

namespace {

// Checks how TavrinEditorSetting reads and stores its ini file, with each test working in
// temporary folders of its own. Values go in through the setters and store(), and are judged
// through a second object opened on the file or on a copy of it. The model is the exception:
// store() takes it from the TavrinProductInfo singleton, so the round trip sets it there first and
// puts it back to 1 afterwards. The last test limits the size a file may reach to make store()
// fail, then compares the file's bytes, the folder's contents and the device log count with those
// from before.
QString storageFolder()
{
    return QFileInfo(QString::fromStdString(TAVRIN::TavrinProductInfo::getInstance().storagePath())).absoluteFilePath();
}

// ASSERT_TRUE needs a function returning void, and a failure leaves only this helper: the calling
// test is marked failed but runs on. The text is on disk once the QFile is destroyed at the end.
void writeIni(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(text.toUtf8());
}

} // namespace

TEST(EditorSetting, MissingFileGivesTheDefaults)
{
    QTemporaryDir dir;
    TavrinEditorSetting setting(dir.filePath("ZQEditor.ini"));
    EXPECT_EQ(0, setting.productType());
    EXPECT_FALSE(setting.isWindowMaximize());
    EXPECT_EQ(0u, setting.windowScaleMode());
    // A missing size reads as 0 x 0, which Qt counts as valid; a size of the wrong type reads as
    // an invalid one instead, as WrongTypesAndVanishedFoldersFallBack checks.
    EXPECT_EQ(QSize(0, 0), setting.windowSize());
    EXPECT_EQ(QPoint(0, 0), setting.windowPos());
    EXPECT_EQ(storageFolder(), setting.openProjectPathName());
    EXPECT_EQ(storageFolder(), setting.openLogPathName());
    EXPECT_TRUE(setting.preInputListGeometry().isEmpty());
    EXPECT_EQ(0, setting.preInputListScreenNum());
    EXPECT_FALSE(setting.preInputListConfirmActState());
}

TEST(EditorSetting, ModelNamesAreReadCaseSensitively)
{
    // Only the exact names give 1 to 4. Another case, an empty value and an unknown name all give
    // 0, the same as a missing file.
    const struct {
        const char* text;
        int type;
    } cases[] = {{"ZQ8", 1}, {"ZQ6", 2}, {"ZQ4", 3}, {"ZQ-RACK", 4}, {"zq8", 0}, {"", 0}, {"ZQ10", 0}};
    for (const auto& c : cases) {
        // A new folder for each case gives the file a new path, so QSettings cannot answer with
        // the text of the case before.
        QTemporaryDir dir;
        writeIni(dir.filePath("ZQEditor.ini"), QString("[MixerType]\ntype=%1\n").arg(c.text));
        EXPECT_EQ(c.type, TavrinEditorSetting(dir.filePath("ZQEditor.ini")).productType()) << c.text;
    }
}

TEST(EditorSetting, RoundTripWritesTheModelInUse)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("ZQEditor.ini");
    const QString folder = dir.filePath(QString::fromUtf8("Shows \xc3\xa9t\xc3\xa9"));
    // The folder must exist, because a project path that is not there reads back as the storage
    // folder. Its name has a space and non-ASCII letters, so their encoding is tested too.
    ASSERT_TRUE(QDir().mkpath(folder));
    // Model 2 differs from the usual 1, so reading 2 back shows that store() wrote the model in
    // use at that moment.
    ASSERT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().setProductType(2, false));
    {
        TavrinEditorSetting setting(file);
        setting.setWindowMaximize(true);
        setting.setWindowScaleMode(2);
        setting.setWindowSize(QSize(1400, 760));
        setting.setwindowPos(QPoint(30, 40));
        setting.setOpenProjectPathName(folder);
        setting.setOpenLogPathName(folder);
        setting.setLibrarySceneManagerPathLibrary(folder);
        // The length is given so that exactly five bytes are taken: two control bytes and "geo".
        // The hex escape ends before the g, which is no hex digit.
        setting.setPreInputListGeometry(QByteArray("\x01\x02geo", 5));
        setting.setPreInputListScreenCount(2);
        setting.setPreInputListScreenNum(1);
        setting.setPreInputListConfirmActState(true);
        EXPECT_EQ(0u, setting.store());
    }
    TavrinEditorSetting again(file);
    EXPECT_EQ(2, again.productType());
    EXPECT_TRUE(again.isWindowMaximize());
    EXPECT_EQ(2u, again.windowScaleMode());
    EXPECT_EQ(QSize(1400, 760), again.windowSize());
    EXPECT_EQ(QPoint(30, 40), again.windowPos());
    EXPECT_EQ(folder, again.openProjectPathName());
    EXPECT_EQ(folder, again.openLogPathName());
    EXPECT_EQ(folder, again.LibrarySceneManagerPathLibrary());
    EXPECT_EQ(QByteArray("\x01\x02geo", 5), again.preInputListGeometry());
    EXPECT_EQ(2, again.preInputListScreenCount());
    EXPECT_EQ(1, again.preInputListScreenNum());
    EXPECT_TRUE(again.preInputListConfirmActState());
    (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(1, false);
}

TEST(EditorSetting, WrongTypesAndVanishedFoldersFallBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("ZQEditor.ini");
    writeIni(file, "[MainWindow]\nscale=big\nsize=wide\npos=here\n"
                   "[Path]\nproject=/no/such/folder\nlog=\n"
                   "[InputList]\nscreenNum=x\nscreenCount=3\n");
    TavrinEditorSetting setting(file);
    EXPECT_EQ(0u, setting.windowScaleMode());
    // Text that is no size converts to a default QSize, -1 x -1, which is invalid.
    EXPECT_FALSE(setting.windowSize().isValid());
    EXPECT_EQ(storageFolder(), setting.openProjectPathName());
    EXPECT_EQ(QString(), setting.openLogPathName());  // an empty folder stays empty
    EXPECT_EQ(0, setting.preInputListScreenNum());
    // The bad screenNum beside it in the same section does not spoil this value.
    EXPECT_EQ(3, setting.preInputListScreenCount());
}

namespace {

// The members a run sets before the settings are stored, and a check of
// what a file read back holds.
struct Members {
    // Used for all four path members. It must exist on disk, or the project path would read back
    // as the storage folder and heldBy() would fail.
    QString folder;
    QSize size;
    QByteArray geometry;

    void set(TavrinEditorSetting& setting) const
    {
        setting.setWindowSize(size);
        setting.setOpenProjectPathName(folder);
        setting.setOpenLogPathName(folder);
        setting.setLibrarySceneManagerPathLibrary(folder);
        setting.setLibrarySceneManagerPathScene(folder);
        setting.setPreInputListGeometry(geometry);
    }
    // Read from a copy under a name of its own: QSettings answers a name it
    // has read before from memory.
    ::testing::AssertionResult heldBy(const QString& file) const
    {
        QTemporaryDir dir;
        // QFile::copy does not overwrite, so the copy goes into a new, empty folder; a false
        // result then points to the source file.
        const QString copy = dir.filePath("copy.ini");
        if (!QFile::copy(file, copy)) {
            return ::testing::AssertionFailure() << "no file";
        }
        TavrinEditorSetting read(copy);
        if (read.windowSize() != size || read.openProjectPathName() != folder || read.openLogPathName() != folder ||
            read.LibrarySceneManagerPathLibrary() != folder || read.LibrarySceneManagerPathScene() != folder ||
            read.preInputListGeometry() != geometry) {
            return ::testing::AssertionFailure() << "holds " << read.openProjectPathName().toStdString();
        }
        return ::testing::AssertionSuccess();
    }
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives no bytes, which differs from the non-empty old contents
    // it is compared with.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A running count that may include lines from earlier tests, so callers compare the difference
// between two readings.
unsigned int deviceLogCount()
{
    return DBGC::DataLogger::getInstance().logCount(DBGC::LOG_CATEGORY_DEVICELOG);
}

} // namespace

// A disk that fills at any stage of the store: the store fails with one log
// line and the old file stays as it was, keys the editor does not know
// included; with room the file holds what was stored.
TEST(EditorSetting, AStoreOnAFullDiskKeepsTheOldFile)
{
    DBGC::DataLogger& logger = DBGC::DataLogger::getInstance();
    // Sets the logger up only when this category has no room yet, so one that is already running
    // keeps its state.
    if (logger.capacity(DBGC::LOG_CATEGORY_DEVICELOG) == 0) {
        ASSERT_EQ(0u, logger.initialize(0, 16, 1024));
    }
    QTemporaryDir dir;
    const QString file = dir.filePath("ZQEditor.ini");
    const Members old{dir.path(), QSize(800, 600), QByteArray("old")};
    // The 120 character folder name and the 300 byte geometry make the new file clearly longer
    // than the old one.
    const QString longer = dir.filePath(QString(120, QLatin1Char('f')));
    ASSERT_TRUE(QDir().mkpath(longer));
    const Members stored{longer, QSize(1400, 760), QByteArray(300, '\x01')};
    writeIni(file, "[Later]\nkey=kept\n");
    {
        TavrinEditorSetting setting(file);
        old.set(setting);
        ASSERT_EQ(0u, setting.store());
    }
    ASSERT_TRUE(old.heldBy(file));
    const QByteArray oldBytes = bytesOf(file);
    ASSERT_TRUE(oldBytes.contains("key=kept"));
    // The size of the new file, stored once elsewhere.
    QTemporaryDir scratch;
    // Starts from the same unknown key as the real file, so the size measured here includes it.
    writeIni(scratch.filePath("ZQEditor.ini"), "[Later]\nkey=kept\n");
    {
        TavrinEditorSetting setting(scratch.filePath("ZQEditor.ini"));
        stored.set(setting);
        ASSERT_EQ(0u, setting.store());
    }
    const size_t size = static_cast<size_t>(QFileInfo(scratch.filePath("ZQEditor.ini")).size());
    // With the new file larger than the old one, success cannot come from simply fitting into the
    // old file's size.
    ASSERT_GT(size, static_cast<size_t>(oldBytes.size()));
    for (const rlim_t room : zqtest::roomsShortOf(size)) {
        const unsigned int logged = deviceLogCount();
        // Declared outside the block so that the checks run after the limit has been lifted.
        uint32_t result = 0;
        {
            // Declared before the settings object and therefore destroyed after it: whatever that
            // object still writes in its destructor meets the limit too.
            zqtest::FileSizeLimit full(room);
            ASSERT_TRUE(full.ok());
            // Gone before the disk has room again: nothing it holds is
            // written later.
            TavrinEditorSetting setting(file);
            stored.set(setting);
            result = setting.store();
        }
        EXPECT_NE(0u, result) << "room " << room;
        EXPECT_EQ(1u, deviceLogCount() - logged) << "room " << room;
        EXPECT_EQ(oldBytes, bytesOf(file)) << "room " << room;
        // Hidden files are listed as well, so a temporary or lock file left by the failed store
        // would show up. The long folder is a directory and is not listed.
        EXPECT_EQ(QStringList{"ZQEditor.ini"}, QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            << "room " << room;
    }
    {
        // Exactly the measured size is enough: the limit that lets the store succeed is the size
        // of the finished file.
        zqtest::FileSizeLimit room(size);
        ASSERT_TRUE(room.ok());
        TavrinEditorSetting setting(file);
        stored.set(setting);
        EXPECT_EQ(0u, setting.store());
    }
    EXPECT_TRUE(stored.heldBy(file));
    EXPECT_TRUE(bytesOf(file).contains("key=kept"));
}

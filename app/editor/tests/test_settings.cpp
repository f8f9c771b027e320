// "ZQEditor.ini": defaults, round trip, values of the wrong type and the
// folders that must exist.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinEditorSetting.h"

using TAVRIN::TavrinEditorSetting;

namespace {

QString storageFolder()
{
    return QFileInfo(QString::fromStdString(TAVRIN::TavrinProductInfo::getInstance().storagePath())).absoluteFilePath();
}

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
    const struct {
        const char* text;
        int type;
    } cases[] = {{"ZQ8", 1}, {"ZQ6", 2}, {"ZQ4", 3}, {"ZQ-RACK", 4}, {"zq8", 0}, {"", 0}, {"ZQ10", 0}};
    for (const auto& c : cases) {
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
    ASSERT_TRUE(QDir().mkpath(folder));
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
    EXPECT_FALSE(setting.windowSize().isValid());
    EXPECT_EQ(storageFolder(), setting.openProjectPathName());
    EXPECT_EQ(QString(), setting.openLogPathName());  // an empty folder stays empty
    EXPECT_EQ(0, setting.preInputListScreenNum());
    EXPECT_EQ(3, setting.preInputListScreenCount());
}

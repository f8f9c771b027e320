// Extraction of a project file the project itself wrote, and of a hostile
// one whose block names leave their folder: all or nothing.
#include <gtest/gtest.h>

#include <QTableView>
#include <QTemporaryDir>

#include <vector>

#include "FileCache/MBDF.h"
#include "FileCache/MBDFFileBlock.h"
#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorLibrarySceneManagerWnd.h"
#include "FileManager/TavrinEditorProjectFile.h"
#include "FileManagerTestSupport.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMSFunc/mmsf_FieldFactory.h"

using fmtest::snapshot;
using fmtest::writeFile;

namespace {

// The show's data tree for this process: the unpack patterns are taken
// from it once, by the first project file made.
const QString& showRoot()
{
    static QTemporaryDir root;
    static const QString path = root.path();
    return path;
}

std::string showFolder(unsigned int id, bool)
{
    static const char* const kSub[] = {"", "/Current", "/CurrentList", "/CurrentUnloadable",
                                       "/SceneList", "/Library", "/UserAccount", "/System"};
    return id < 8 ? showRoot().toStdString() + kSub[id] : std::string();
}

struct Progress : FILECACHE::IMBDFObserver {
    unsigned int onMBDFProgressChanged(ProgressType, unsigned int, unsigned int, const char* name, const char* text,
                                       bool finished) override
    {
        texts.push_back(text != nullptr ? text : "");
        names.push_back(name != nullptr ? name : "");
        last = finished;
        return 0;
    }
    unsigned int onMBDFErrorOccurred(ProgressType, const char*, unsigned int code) override
    {
        errors.push_back(code);
        return 0;
    }
    std::vector<std::string> texts;
    std::vector<std::string> names;
    std::vector<unsigned int> errors;
    bool last = false;
};

class ProjectExtract : public ::testing::Test {
protected:
    void SetUp() override
    {
        MMSFUNC::FieldFactory::setDefaultFolderFunction(
            [](const char*) { return std::string(ZQ_RESOURCES_DIR) + "/Descriptor"; });
        MMSFUNC::setUserDataFolderFunction(&showFolder);
        ASSERT_TRUE(m_out.isValid());
        ASSERT_TRUE(writeFile(showRoot() + QStringLiteral("/SceneList/BankA/A00.zqs"), "scene zero"));
        ASSERT_TRUE(writeFile(showRoot() + QStringLiteral("/SceneList/BankA/A01.zqs"), "scene one"));
        ASSERT_TRUE(writeFile(showRoot() + QStringLiteral("/SceneList/BankB/B07.zqs"), "scene b"));
        ASSERT_TRUE(writeFile(showRoot() + QStringLiteral("/Library/BankB/Kick.zqp"), "preset"));
        ASSERT_TRUE(writeFile(showRoot() + QStringLiteral("/Current/CurrentBackupFile.bup"), "current"));
        for (const char* folder : {"/Storage", "/Current", "/CurrentList", "/SceneList/BankA", "/SceneList/BankB",
                                   "/Library/BankA", "/Library/BankB"}) {
            ASSERT_TRUE(QDir().mkpath(showRoot() + QLatin1String(folder)));
        }
    }
    QString out() const { return m_out.path(); }

    // Written by the project's own project file writer.
    QString packShow()
    {
        MMSFUNC::ProjectFile writer;
        EXPECT_EQ(0u, writer.initialize(m_collection, (showRoot() + QStringLiteral("/Storage")).toUtf8().constData()));
        EXPECT_EQ(0u, writer.pack("Show.zqf", "", "", nullptr, nullptr, 0, 0));
        return showRoot() + QStringLiteral("/Storage/Show.zqf");
    }

    MMSFUNC::FieldCollectionForZQ m_collection;

private:
    QTemporaryDir m_out;
};

TEST_F(ProjectExtract, ScenesAndPresetsLandInTheirBankFolders)
{
    const QString project = packShow();
    ASSERT_TRUE(QFileInfo(project).isFile());
    ASSERT_TRUE(writeFile(out() + QStringLiteral("/Target/Scene/BankA/keep.txt"), "mine"));
    MMSFUNC::TavrinEditorProjectFile extractor;
    Progress progress;
    ASSERT_EQ(0u, extractor.extractProjectFile(project.toUtf8().constData(),
                                               (out() + QStringLiteral("/Target")).toUtf8().constData(), nullptr,
                                               &progress));
    const fmtest::Snapshot got = snapshot(out() + QStringLiteral("/Target"));
    EXPECT_EQ((QStringList{QStringLiteral("Library"), QStringLiteral("Library/BankB"),
                           QStringLiteral("Library/BankB/Kick.zqp"), QStringLiteral("Scene"),
                           QStringLiteral("Scene/BankA"), QStringLiteral("Scene/BankA/A00.zqs"),
                           QStringLiteral("Scene/BankA/A01.zqs"), QStringLiteral("Scene/BankA/keep.txt"),
                           QStringLiteral("Scene/BankB"), QStringLiteral("Scene/BankB/B07.zqs")}),
              got.keys());
    EXPECT_EQ(QByteArray("scene one"), fmtest::readFile(out() + QStringLiteral("/Target/Scene/BankA/A01.zqs")));
    EXPECT_EQ(QByteArray("preset"), fmtest::readFile(out() + QStringLiteral("/Target/Library/BankB/Kick.zqp")));
    EXPECT_TRUE(progress.errors.empty());
    ASSERT_FALSE(progress.texts.empty());
    EXPECT_EQ("Finshed.", progress.texts.back());
    EXPECT_TRUE(progress.last);
}

TEST_F(ProjectExtract, AnyFailedBlockFailsTheWholeExtraction)
{
    // A container of the right type whose block names leave their folder.
    const QString project = out() + QStringLiteral("/Hostile.zqf");
    {
        MMSFUNC::ProjectFile kinds;  // registers the block kinds
        QTemporaryDir scratch;
        FILECACHE::MBDF container;
        const unsigned char uuid[16] = {1};
        ASSERT_EQ(0u, container.initialize("ProjectFile", "ZQ", 0, uuid, 16));
        const std::vector<std::vector<std::string>> files = {{"Scene:A", "A00.zqs", "good"},
                                                             {"Scene:A", "../../escaped.zqs", "bad"},
                                                             {"Library:A", "/tmp/absolute.zqp", "bad"}};
        for (const auto& f : files) {
            ASSERT_TRUE(writeFile(scratch.path() + QStringLiteral("/x"), QByteArray(f[2].c_str())));
            FILECACHE::MBDFFileBlock block;
            ASSERT_EQ(0u, block.initialize(f[0].c_str(), false, scratch.path().toUtf8().constData(), "x", true, 6, 0,
                                           nullptr));
            std::vector<unsigned char> option(block.option(), block.option() + block.optionSize(false));
            option.resize(8);
            option[0] = static_cast<unsigned char>(f[1].size() >> 8);
            option[1] = static_cast<unsigned char>(f[1].size());
            option.insert(option.end(), f[1].begin(), f[1].end());
            ASSERT_EQ(0u, block.setOption(option.data(), static_cast<unsigned int>(option.size())));
            ASSERT_EQ(f[1], block.fileName());
            ASSERT_EQ(0u, container.addBlock<FILECACHE::MBDFFileBlock>(block));
        }
        ASSERT_EQ(0u, container.writeFile(project.toUtf8().constData(), nullptr, nullptr));
    }
    const QString target = out() + QStringLiteral("/Target");
    const fmtest::Snapshot before = snapshot(out());
    MMSFUNC::TavrinEditorProjectFile extractor;
    Progress progress;
    EXPECT_EQ(0x80000000u, extractor.extractProjectFile(project.toUtf8().constData(), target.toUtf8().constData(),
                                                        nullptr, &progress));
    EXPECT_EQ(before, snapshot(out()));
    EXPECT_FALSE(QFileInfo::exists(QDir(out()).absoluteFilePath(QStringLiteral("../escaped.zqs"))));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/absolute.zqp")));
    EXPECT_EQ(2u, progress.errors.size());
    EXPECT_TRUE(std::find(progress.texts.begin(), progress.texts.end(), "Finshed.") == progress.texts.end());
}

TEST_F(ProjectExtract, StoppedForeignOrMissingFilesWriteNothing)
{
    const QString project = packShow();
    const QString target = out() + QStringLiteral("/Target");
    MMSFUNC::TavrinEditorProjectFile extractor;
    volatile bool stop = true;
    EXPECT_EQ(0u, extractor.extractProjectFile(project.toUtf8().constData(), target.toUtf8().constData(), &stop,
                                               nullptr));
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_TRUE(writeFile(out() + QStringLiteral("/Foreign.zqf"), "not a container"));
    EXPECT_NE(0u, extractor.extractProjectFile((out() + QStringLiteral("/Foreign.zqf")).toUtf8().constData(),
                                               target.toUtf8().constData(), nullptr, nullptr));
    EXPECT_NE(0u, extractor.extractProjectFile((out() + QStringLiteral("/Missing.zqf")).toUtf8().constData(),
                                               target.toUtf8().constData(), nullptr, nullptr));
    EXPECT_NE(0u, extractor.extractProjectFile(project.toUtf8().constData(), "", nullptr, nullptr));
    EXPECT_FALSE(QFileInfo::exists(target));
    // Never into the editor's own data folder.
    TAVRIN::TavrinEditorFileManagerFS::setUserDataFolder(out() + QStringLiteral("/Data"));
    EXPECT_NE(0u, extractor.extractProjectFile(project.toUtf8().constData(),
                                               (out() + QStringLiteral("/Data/x")).toUtf8().constData(), nullptr,
                                               nullptr));
    TAVRIN::TavrinEditorFileManagerFS::setUserDataFolder(QString());
    EXPECT_FALSE(QFileInfo::exists(out() + QStringLiteral("/Data")));
}

TEST_F(ProjectExtract, TheWindowExtractsTheSelectedProjectFile)
{
    const QString project = packShow();
    TAVRIN::TavrinEditorFileManagerFS::setUserDataFolder(out() + QStringLiteral("/Data"));
    QStringList messages;
    QString proposed;
    TAVRIN::TavrinEditorFileManagerPage::setMessageHook([&messages](const QString& text, bool) {
        messages << text;
        return false;
    });
    const QString target = out() + QStringLiteral("/Extracted");
    TAVRIN::TavrinEditorFileManagerPage::setFolderHook([&proposed, target](const QString& asked) {
        proposed = asked;
        return target;
    });
    {
        TAVRIN::TavrinEditorLibrarySceneManagerWnd window(nullptr);
        TAVRIN::TavrinEditorFileManagerPage* page = window.libraryPage();
        ASSERT_TRUE(page->setCurrentFolder(QFileInfo(project).absolutePath()));
        (void)page->fileModel()->reload();
        page->fileTable()->selectRow(0);
        EXPECT_EQ(0u, page->onMenuExtractZQF());
    }
    TAVRIN::TavrinEditorFileManagerPage::setFolderHook(TAVRIN::TavrinEditorFileManagerPage::FolderHook());
    TAVRIN::TavrinEditorFileManagerPage::setMessageHook(TAVRIN::TavrinEditorFileManagerPage::MessageHook());
    TAVRIN::TavrinEditorFileManagerFS::setUserDataFolder(QString());
    EXPECT_EQ(QFileInfo(project).absolutePath() + QStringLiteral("/Show"), proposed);
    EXPECT_EQ(QStringList{QStringLiteral("Extract Finish!!")}, messages);
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Scene/BankA/A00.zqs")).isFile());
}

} // namespace

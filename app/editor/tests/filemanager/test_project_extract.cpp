// Extraction of a project file the project itself wrote, and of a hostile
// one whose block names leave their folder: all or nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

#include "FileCache/MBDF.h"
#include "FileCache/MBDFFileBlock.h"
#include "ConsoleFields.h"
#include "FileManager/TavrinEditorExtractProjectFileDlg.h"
#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorFileManagerAbstractPage.h"
#include "FileManager/TavrinEditorLibrarySceneManagerWnd.h"
#include "FileManager/TavrinEditorProjectFile.h"
#include "FileManagerTestSupport.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/config/mmsf_UserDataFolders.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_ConsoleFamilyImpls.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_LibraryItem.h"
#include "MMSFunc/mmsf_SceneItem.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "zqtest/ModalAnswer.h"

using fmtest::snapshot;
using fmtest::writeFile;

namespace {

// The show's data tree for this process: the unpack patterns are taken
// from it once, by the first project file made.
const QString& showRoot()
{
    // Function-local statics give one folder that lasts until the process ends, when QTemporaryDir
    // removes it. Tests run in the same process therefore share the show tree: whatever a test
    // leaves in it is packed by the later ones too, while a test's own output belongs in out().
    static QTemporaryDir root;
    static const QString path = root.path();
    return path;
}

// Stands in for the user data folder function while a test runs. The id is an index into the table
// below, so id 4 gives the root plus "/SceneList" and id 0 gives the root itself. The second
// argument is ignored.
std::string showFolder(unsigned int id, bool)
{
    // The position of an entry is its folder id, so inserting or reordering one shifts the ids
    // behind it. The table has eight entries, and the bound in the return statement has to grow or
    // shrink with it.
    static const char* const kSub[] = {"", "/Current", "/CurrentList", "/CurrentUnloadable",
                                       "/SceneList", "/Library", "/UserAccount", "/System"};
    return id < 8 ? showRoot().toStdString() + kSub[id] : std::string();
}

// Records what an extraction reports, for a test to look at afterwards. Both callbacks return 0,
// so nothing here depends on how the caller treats another result.
struct Progress : FILECACHE::IMBDFObserver {
    unsigned int onMBDFProgressChanged(ProgressType, unsigned int, unsigned int, const char* name, const char* text,
                                       bool finished) override
    {
        // A std::string must not be made from a null pointer, so null becomes empty. It is still
        // pushed, which keeps texts and names the same length: entry n of both comes from the same
        // report.
        texts.push_back(text != nullptr ? text : "");
        names.push_back(name != nullptr ? name : "");
        // Overwritten by the next report, so after a run it tells whether the final report was a
        // finishing one, not whether a finish was seen somewhere along the way.
        last = finished;
        return 0;
    }
    unsigned int onMBDFErrorOccurred(ProgressType, const char*, unsigned int code) override
    {
        // One entry per reported error, with repeats kept, so the size of the vector counts the
        // failures and can be compared with the number of bad blocks in a project.
        errors.push_back(code);
        return 0;
    }
    std::vector<std::string> texts;
    std::vector<std::string> names;
    std::vector<unsigned int> errors;
    bool last = false;
};

// A project container written block by block: sub-tag, stored file name
// and content of each file block.
::testing::AssertionResult writeProject(const QString& path, const char* product,
                                        const std::vector<std::vector<std::string>>& files)
{
    MMSFUNC::ProjectFile kinds;  // registers the block kinds
    // The content of the blocks passes through a single scratch file "x" that the next pass
    // overwrites. A block's content must therefore be in the container before the loop goes on,
    // which is why the block is added in the same pass.
    QTemporaryDir scratch;
    FILECACHE::MBDF container;
    const unsigned char uuid[16] = {1};
    if (container.initialize("ProjectFile", product, 0, uuid, 16) != 0) {
        return ::testing::AssertionFailure() << "initialize";
    }
    // The three strings of a row are read by index without a check, so a row with fewer than three
    // is out of bounds. A product other than "ZQ" can be given to make a well-formed container
    // that the extractor has to refuse.
    for (const auto& f : files) {
        // The block is made from the harmless name "x" and renamed afterwards through its option
        // bytes. A name such as "../../escaped.zqs" could not be used for the scratch file without
        // leaving the scratch folder itself.
        FILECACHE::MBDFFileBlock block;
        if (!writeFile(scratch.path() + QStringLiteral("/x"), QByteArray(f[2].data(), static_cast<int>(f[2].size()))) ||
            block.initialize(f[0].c_str(), false, scratch.path().toUtf8().constData(), "x", true, 6, 0, nullptr) != 0) {
            return ::testing::AssertionFailure() << "block " << f[1];
        }
        // Keeps the first eight option bytes, drops the name behind them and writes the wanted
        // one. The first two bytes hold the name's length, high byte first: "../../escaped.zqs"
        // has 17 bytes, so they become 0x00 and 0x11 and the whole option is 8 + 17 = 25 bytes
        // long.
        std::vector<unsigned char> option(block.option(), block.option() + block.optionSize(false));
        option.resize(8);
        option[0] = static_cast<unsigned char>(f[1].size() >> 8);
        option[1] = static_cast<unsigned char>(f[1].size());
        option.insert(option.end(), f[1].begin(), f[1].end());
        // Reading the name back proves that the block took the bytes exactly as given, bad UTF-8
        // included. Without this check a test of hostile names could pass merely because the name
        // had been altered on its way into the container.
        if (block.setOption(option.data(), static_cast<unsigned int>(option.size())) != 0 ||
            block.fileName() != f[1] || container.addBlock<FILECACHE::MBDFFileBlock>(block) != 0) {
            return ::testing::AssertionFailure() << "name " << f[1];
        }
    }
    if (container.writeFile(path.toUtf8().constData(), nullptr, nullptr) != 0) {
        return ::testing::AssertionFailure() << "write";
    }
    return ::testing::AssertionSuccess();
}

// Gives a test a small show in the shared tree, a field collection to read and write it with, and
// an empty output folder of its own. The folder functions it replaces are process-wide, so SetUp
// saves them and TearDown puts them back.
class ProjectExtract : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The product information installs its own folder functions when it
        // first comes up: it comes up before the test's are installed, and
        // gets its own back once the test is over.
        (void)TAVRIN::TavrinProductInfo::getInstance();
        // Saved before the first ASSERT below: when one of those fails, the test body is skipped
        // but TearDown still runs, and it would otherwise install the null pointers the members
        // start with.
        m_savedDescriptors = MMSFUNC::FieldFactory::defaultFolderFunction();
        m_savedData = MMSFUNC::userDataFolderFunction();
        MMSFUNC::FieldFactory::setDefaultFolderFunction(
            [](const char*) { return std::string(ZQ_RESOURCES_DIR) + "/Descriptor"; });
        MMSFUNC::setUserDataFolderFunction(&showFolder);
        ASSERT_TRUE(m_out.isValid());
        // mkpath also succeeds for a folder that exists, so this may run again on the shared tree.
        // "/Library/BankA" gets no preset here, and the exact listings below rely on an empty bank
        // leaving no folder in the target.
        for (const char* folder : {"/Storage", "/Current", "/CurrentList", "/SceneList/BankA", "/SceneList/BankB",
                                   "/Library/BankA", "/Library/BankB"}) {
            ASSERT_TRUE(QDir().mkpath(showRoot() + QLatin1String(folder)));
        }
        // The console's fields with their defaults: presets and scenes that
        // carry a title, each titled as its file is named.
        (void)MMSFUNC::installConsoleFamilyImpls();
        ASSERT_TRUE(consolefields::build([](const char*) { return std::string(ZQ_RESOURCES_DIR) + "/Descriptor"; }));
        // The count covers slots that may hold no field, hence the null check before the defaults
        // are set.
        for (unsigned int f = 0; f < m_collection.fieldNum(); ++f) {
            if (m_collection.field(f) != nullptr) {
                (void)m_collection.field(f)->setDefaultPrms(nullptr, 0, 1, 0);
            }
        }
        // Extracted files are named after their titles, so giving a file the title "A00" is what
        // lets the tests expect "A00.zqs" again. The files are stored anew before each test, over
        // those an earlier test in the same process left there.
        ASSERT_TRUE(storeScene(showRoot() + QStringLiteral("/SceneList/BankA"), "A00.zqs", "A00"));
        ASSERT_TRUE(storeScene(showRoot() + QStringLiteral("/SceneList/BankA"), "A01.zqs", "A01"));
        ASSERT_TRUE(storeScene(showRoot() + QStringLiteral("/SceneList/BankB"), "B07.zqs", "B07"));
        ASSERT_TRUE(storePreset(showRoot() + QStringLiteral("/Library/BankB"), "Kick.zqp", "Kick"));
        // Plain text in place of real backups. Nothing of these two files may turn up in a target,
        // which the full listing in the first test would reveal.
        ASSERT_TRUE(writeFile(showRoot() + QStringLiteral("/Current/CurrentBackupFile.bup"), "current"));
        ASSERT_TRUE(writeFile(showRoot() + QStringLiteral("/CurrentList/CurrentListBackupFile.bup"), "list"));
    }
    void TearDown() override
    {
        // Runs after a failed test as well, so the next one starts from the functions that were
        // installed before, not from showFolder.
        MMSFUNC::setUserDataFolderFunction(m_savedData);
        MMSFUNC::FieldFactory::setDefaultFolderFunction(m_savedDescriptors);
    }
    QString out() const { return m_out.path(); }
    // The name is appended to the root as it stands, so it has to begin with a slash.
    static QByteArray showFile(const char* name) { return fmtest::readFile(showRoot() + QLatin1String(name)); }
    // One extraction of project (an absolute path) into target.
    unsigned int extract(const QString& project, const QString& target, Progress& progress)
    {
        // A fresh extractor each time, because a bound one refuses a second initialize. It is
        // bound to an empty folder, so the project is found by its own absolute path. A failed
        // binding is returned as it is, so a caller's comparison with 0 catches both steps.
        MMSFUNC::TavrinEditorProjectFile extractor;
        const unsigned int bound = extractor.initialize(m_collection, "");
        return bound != 0 ? bound
                          : extractor.extractProjectFile(project.toUtf8().constData(), target.toUtf8().constData(),
                                                         nullptr, &progress);
    }

    // A preset or a scene stored into folder as file, with its title; the
    // scene's number is the file's base name.
    ::testing::AssertionResult storePreset(const QString& folder, const char* file, const char* title,
                                           const char* comment = "")
    {
        MMSFUNC::LibraryItem preset;
        const QByteArray path = folder.toUtf8();
        // The order matters: the folder is made first, the item is then bound to it, and store
        // runs last. The first failure ends the chain and is reported with the file's name.
        if (!QDir().mkpath(folder) || preset.initialize(m_collection, path.constData()) != 0 ||
            preset.store("CH", 1, file, title, comment, "Vocal", "", 0, 0) != 0) {
            return ::testing::AssertionFailure() << "preset " << file;
        }
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult storeScene(const QString& folder, const char* file, const char* title,
                                          const char* comment = "")
    {
        MMSFUNC::SceneItem scene;
        const QByteArray path = folder.toUtf8();
        // baseName cuts at the first dot, so "B03.zqs" is stored with the number "B03". The title
        // is passed separately and may differ from it, as in the test with "Encore".
        const QByteArray number = QFileInfo(QString::fromUtf8(file)).baseName().toUtf8();
        if (!QDir().mkpath(folder) || scene.initialize(m_collection, path.constData()) != 0 ||
            scene.store(file, number.constData(), title, comment, "", 0, 0, nullptr, nullptr) != 0) {
            return ::testing::AssertionFailure() << "scene " << file;
        }
        return ::testing::AssertionSuccess();
    }

    // Written by the project's own project file writer.
    QString packShow()
    {
        // Packs the show as it is at this moment, so files a test stores must be in place before
        // the call. Repeated calls write the same Storage/Show.zqf.
        MMSFUNC::ProjectFile writer;
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // function that returns one. The path is returned even after a failed pack; the test that
        // needs certainty checks the file itself.
        EXPECT_EQ(0u, writer.initialize(m_collection, (showRoot() + QStringLiteral("/Storage")).toUtf8().constData()));
        EXPECT_EQ(0u, writer.pack("Show.zqf", "", "", nullptr, nullptr, 0, 0));
        return showRoot() + QStringLiteral("/Storage/Show.zqf");
    }

    // Presets, scenes, writers and extractors are all initialized with this one object. As a
    // member of the fixture it outlives those made in a helper or a test body.
    MMSFUNC::FieldCollectionForZQ m_collection;

private:
    QTemporaryDir m_out;
    MMSFUNC::FieldFactory::FolderFunction m_savedDescriptors = nullptr;
    MMSFUNC::UserDataFolderFunction m_savedData = nullptr;
};

TEST_F(ProjectExtract, ScenesAndPresetsLandInTheirBankFolders)
{
    const QString project = packShow();
    ASSERT_TRUE(QFileInfo(project).isFile());
    // Makes the target and one of its bank folders exist beforehand, with a file the project knows
    // nothing of. The extraction has to merge into that folder instead of replacing it.
    ASSERT_TRUE(writeFile(out() + QStringLiteral("/Target/Scene/BankA/keep.txt"), "mine"));
    // Bound to the project's folder, given its name.
    MMSFUNC::TavrinEditorProjectFile extractor;
    const QByteArray folder = QFileInfo(project).absolutePath().toUtf8();
    ASSERT_EQ(0u, extractor.initialize(m_collection, folder.constData()));
    Progress progress;
    ASSERT_EQ(0u, extractor.extractProjectFile("Show.zqf", (out() + QStringLiteral("/Target")).toUtf8().constData(),
                                               nullptr, &progress));
    const fmtest::Snapshot got = snapshot(out() + QStringLiteral("/Target"));
    // The complete listing, compared exactly, so a leftover temporary file would fail it as surely
    // as a missing scene. keep.txt has survived beside the extracted files, and Library/BankA is
    // absent because the show has no preset there.
    EXPECT_EQ((QStringList{QStringLiteral("Library"), QStringLiteral("Library/BankB"),
                           QStringLiteral("Library/BankB/Kick.zqp"), QStringLiteral("Scene"),
                           QStringLiteral("Scene/BankA"), QStringLiteral("Scene/BankA/A00.zqs"),
                           QStringLiteral("Scene/BankA/A01.zqs"), QStringLiteral("Scene/BankA/keep.txt"),
                           QStringLiteral("Scene/BankB"), QStringLiteral("Scene/BankB/B07.zqs")}),
              got.keys());
    // Compares bytes: the extracted scene is the same file as the one in the show, not a rewritten
    // one.
    EXPECT_EQ(showFile("/SceneList/BankA/A01.zqs"),
              fmtest::readFile(out() + QStringLiteral("/Target/Scene/BankA/A01.zqs")));
    EXPECT_EQ(showFile("/Library/BankB/Kick.zqp"),
              fmtest::readFile(out() + QStringLiteral("/Target/Library/BankB/Kick.zqp")));
    EXPECT_TRUE(progress.errors.empty());
    ASSERT_FALSE(progress.texts.empty());
    // The finish is recognised by its text, compared letter for letter, and by the finished flag
    // that comes with it. The other tests look for the same text to tell a completed run from a
    // failed one.
    EXPECT_EQ("Finshed.", progress.texts.back());
    EXPECT_TRUE(progress.last);
}

TEST_F(ProjectExtract, AnyFailedBlockFailsTheWholeExtraction)
{
    // A container of the right type whose block names leave their folder.
    const QString project = out() + QStringLiteral("/Hostile.zqf");
    // The good block comes first on purpose: an extractor that wrote blocks as it met them would
    // already have left A00.zqs behind when it reached the bad names.
    ASSERT_TRUE(writeProject(project, "ZQ",
                             {{"Scene:A", "A00.zqs", "good"},
                              {"Scene:A", "../../escaped.zqs", "bad"},
                              {"Library:A", "/tmp/absolute.zqp", "bad"}}));
    const QString target = out() + QStringLiteral("/Target");
    // Taken after the project file is written, so that file is in both snapshots and any
    // difference comes from the extraction.
    const fmtest::Snapshot before = snapshot(out());
    MMSFUNC::TavrinEditorProjectFile extractor;
    ASSERT_EQ(0u, extractor.initialize(m_collection, ""));
    Progress progress;
    EXPECT_EQ(0x80000000u, extractor.extractProjectFile(project.toUtf8().constData(), target.toUtf8().constData(),
                                                        nullptr, &progress));
    EXPECT_EQ(before, snapshot(out()));
    // Seen from Target/Scene/BankA, "../../escaped.zqs" ends in Target, which the snapshot covers.
    // This check looks one folder above out(), where the snapshot does not reach.
    EXPECT_FALSE(QFileInfo::exists(QDir(out()).absoluteFilePath(QStringLiteral("../escaped.zqs"))));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/absolute.zqp")));
    // Two bad names give two errors, so the check goes on past the first one instead of stopping
    // there. The text "good" is no scene, yet it adds no third error.
    EXPECT_EQ(2u, progress.errors.size());
    EXPECT_TRUE(std::find(progress.texts.begin(), progress.texts.end(), "Finshed.") == progress.texts.end());
}

// Names are judged as the bytes they are: one that is no valid UTF-8 (a
// byte a QString cannot give back, an overlong "/", a surrogate) fails the
// project before anything is written, the temporary folder included.
TEST_F(ProjectExtract, NamesThatAreNoValidUtf8WriteNothingAnywhere)
{
    // A temporary folder of the test's own, empty from the start, so that anything the extractor
    // puts into it can be seen.
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray savedTemp = qgetenv("TMPDIR");
    const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
    // Restores the variable when the test ends, also when an ASSERT leaves it early. The flag is
    // needed because qgetenv gives an empty array both for an unset variable and for one set to
    // nothing.
    struct Restore {
        QByteArray value;
        bool set;
        ~Restore() { set ? (void)qputenv("TMPDIR", value) : (void)qunsetenv("TMPDIR"); }
    } restore{savedTemp, hadTemp};
    const QString project = out() + QStringLiteral("/Flipped.zqf");
    // Three of the five names are bad. "Kick.zq\xd8" ends in a lead byte with nothing after it.
    // The third name is written as two literals because a hex escape takes in every hex digit that
    // follows: "\xafetc" would read the "e" as part of the number.
    ASSERT_TRUE(writeProject(project, "ZQ",
                             {{"Scene:A", "A00.zqs", "good"},
                              {"Scene:A", "Kick.zq\xd8", "bad"},
                              {"Scene:B", "\xc0\xaf" "etc.zqs", "bad"},
                              {"Library:A", "P\xed\xa0\x80.zqp", "bad"},
                              {"Library:B", "Bühne.zqp", "good"}}));
    const QString target = out() + QStringLiteral("/Target");
    const fmtest::Snapshot before = snapshot(out());
    // Switched only now, after writeProject has used a scratch folder of its own, so whatever
    // appears in temp comes from the extractor made below.
    ASSERT_TRUE(qputenv("TMPDIR", QFile::encodeName(temp.path())));
    MMSFUNC::TavrinEditorProjectFile extractor;
    ASSERT_EQ(0u, extractor.initialize(m_collection, ""));
    Progress progress;
    EXPECT_EQ(0x80000000u, extractor.extractProjectFile(project.toUtf8().constData(), target.toUtf8().constData(),
                                                        nullptr, &progress));
    EXPECT_EQ(before, snapshot(out()));
    // Hidden entries and system ones, such as broken links, are asked for as well; a plain listing
    // would leave them out and the folder could look empty when it is not.
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                    .isEmpty());
    EXPECT_EQ(3u, progress.errors.size());

    // Asks the name check directly. C3 BC is valid: 3 * 64 + 60 = 252, the "ü". F4 90 80 80 would
    // be 0x110000, one past the last code point, 0x10FFFF. E0 80 AF is a three-byte overlong "/",
    // and C3 alone lacks its second byte. "a/b" and ".." are valid UTF-8 but not names of an item.
    const struct {
        // A QByteArray, not a C string, since a name may contain a zero byte. "a\0b" needs its
        // length 3 given, or it would end after the "a" and count as a valid name.
        QByteArray name;
        bool valid;
    } names[] = {
        {"Kick.zqs", true},          {"B\xc3\xbchne.zqp", true}, {"\xf0\x9f\x8e\xb8.zqs", true},
        {"Kick.zq\xd8", false},      {"\xc0\xaf", false},        {"\xe0\x80\xaf", false},
        {"\xed\xa0\x80", false},    {"\xf4\x90\x80\x80", false}, {"\xc3", false},
        {"a/b", false},              {"..", false},              {QByteArray("a\0b", 3), false},
    };
    for (const auto& n : names) {
        // The failing name is printed in hex because its bytes may not be printable text.
        EXPECT_EQ(n.valid, TAVRIN::TavrinEditorFileManagerFS::isValidItemName(n.name)) << n.name.toHex().constData();
    }
}

// A target may hold the data folder; nothing may land inside it.
TEST_F(ProjectExtract, ATargetThatHoldsTheDataFolderTakesTheShowBesideIt)
{
    const QString project = packShow();
    // The data folder is a static setting that outlives the test, so it is cleared on every way
    // out, a failed ASSERT included. Otherwise later tests would have targets refused because of a
    // folder of this one.
    struct Reset {
        ~Reset() { TAVRIN::TavrinEditorFileManagerFS::setUserDataFolder(QString()); }
    } reset;
    MMSFUNC::TavrinEditorProjectFile extractor;
    ASSERT_EQ(0u, extractor.initialize(m_collection, ""));
    const QString home = out() + QStringLiteral("/Home");
    // The data folder has a Scene folder of its own with an A00.zqs, so a scene that landed inside
    // it would be noticed by its changed content.
    ASSERT_TRUE(writeFile(home + QStringLiteral("/ZQData/Scene/A00.zqs"), "data"));
    TAVRIN::TavrinEditorFileManagerFS::setUserDataFolder(home + QStringLiteral("/ZQData"));
    // The target is the parent of the data folder, which is allowed: the scenes go to Home/Scene,
    // beside Home/ZQData. The null observer shows that progress reports are optional.
    EXPECT_EQ(0u, extractor.extractProjectFile(project.toUtf8().constData(), home.toUtf8().constData(), nullptr,
                                               nullptr));
    EXPECT_EQ(showFile("/SceneList/BankA/A00.zqs"), fmtest::readFile(home + QStringLiteral("/Scene/BankA/A00.zqs")));
    EXPECT_EQ(QByteArray("data"), fmtest::readFile(home + QStringLiteral("/ZQData/Scene/A00.zqs")));

    // Here the data folder is where the scenes would go.
    const QString mixed = out() + QStringLiteral("/Mixed");
    ASSERT_TRUE(writeFile(mixed + QStringLiteral("/Scene/BankA/Data/x"), "data"));
    TAVRIN::TavrinEditorFileManagerFS::setUserDataFolder(mixed + QStringLiteral("/Scene/BankA"));
    const fmtest::Snapshot before = snapshot(out());
    EXPECT_EQ(0x80000000u, extractor.extractProjectFile(project.toUtf8().constData(), mixed.toUtf8().constData(),
                                                        nullptr, nullptr));
    // Only the scenes of bank A would have met the data folder here; B07.zqs and Kick.zqp would
    // have gone elsewhere. Even so the whole project is refused and not a file is written.
    EXPECT_EQ(before, snapshot(out()));
}

TEST_F(ProjectExtract, BlocksOfOtherGroupsAreLeftInTheProject)
{
    const QString project = out() + QStringLiteral("/Plain.zqf");
    // Neither "Scene:C" nor a "Library" without a bank is extracted. Their contents "c" and "l"
    // have no readable title, so the clean result also shows that skipped blocks are not held to
    // that demand.
    ASSERT_TRUE(writeProject(project, "ZQ", {{"Scene:C", "C00.zqs", "c"}, {"Library", "L.zqp", "l"}}));
    const QString target = out() + QStringLiteral("/Target");
    ASSERT_TRUE(writeFile(target + QStringLiteral("/Mine.txt"), "mine"));
    const fmtest::Snapshot before = snapshot(target);
    MMSFUNC::TavrinEditorProjectFile extractor;
    ASSERT_EQ(0u, extractor.initialize(m_collection, ""));
    Progress progress;
    // A project with nothing to extract still counts as a success: it returns 0, reports the
    // finish and leaves the existing target as it was.
    EXPECT_EQ(0u, extractor.extractProjectFile(project.toUtf8().constData(), target.toUtf8().constData(), nullptr,
                                               &progress));
    EXPECT_EQ(before, snapshot(target));
    EXPECT_TRUE(progress.errors.empty());
    ASSERT_FALSE(progress.texts.empty());
    EXPECT_EQ("Finshed.", progress.texts.back());
}

TEST_F(ProjectExtract, StoppedForeignOrMissingFilesWriteNothing)
{
    const QString project = packShow();
    const QString target = out() + QStringLiteral("/Target");
    MMSFUNC::TavrinEditorProjectFile extractor;
    // Nothing bound: nothing done.
    EXPECT_EQ(0x80000001u, extractor.extractProjectFile(project.toUtf8().constData(), target.toUtf8().constData(),
                                                        nullptr, nullptr));
    ASSERT_EQ(0u, extractor.initialize(m_collection, ""));
    // A second binding is refused with the same code as an extraction without one. The first
    // binding stays in force, as the calls below go on using it.
    EXPECT_EQ(0x80000001u, extractor.initialize(m_collection, "/elsewhere"));
    // The flag is already set when the run starts. A stopped run returns 0 like a completed one,
    // so the result does not tell them apart; the missing target does.
    volatile bool stop = true;
    EXPECT_EQ(0u, extractor.extractProjectFile(project.toUtf8().constData(), target.toUtf8().constData(), &stop,
                                               nullptr));
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_TRUE(writeFile(out() + QStringLiteral("/Foreign.zqf"), "not a container"));
    EXPECT_NE(0u, extractor.extractProjectFile((out() + QStringLiteral("/Foreign.zqf")).toUtf8().constData(),
                                               target.toUtf8().constData(), nullptr, nullptr));
    EXPECT_NE(0u, extractor.extractProjectFile((out() + QStringLiteral("/Missing.zqf")).toUtf8().constData(),
                                               target.toUtf8().constData(), nullptr, nullptr));
    // An empty target is an error and is not taken as the current folder.
    EXPECT_NE(0u, extractor.extractProjectFile(project.toUtf8().constData(), "", nullptr, nullptr));
    EXPECT_FALSE(QFileInfo::exists(target));
    // Never into the editor's own data folder.
    TAVRIN::TavrinEditorFileManagerFS::setUserDataFolder(out() + QStringLiteral("/Data"));
    // The Data folder does not exist yet, so the refusal rests on the path and not on what is on
    // disk. EXPECT lets the test go on after a failure, so the line that clears the setting is
    // reached.
    EXPECT_NE(0u, extractor.extractProjectFile(project.toUtf8().constData(),
                                               (out() + QStringLiteral("/Data/x")).toUtf8().constData(), nullptr,
                                               nullptr));
    TAVRIN::TavrinEditorFileManagerFS::setUserDataFolder(QString());
    EXPECT_FALSE(QFileInfo::exists(out() + QStringLiteral("/Data")));
}

// Stored titles name the extracted files: characters no file system takes
// become "_", equal titles are numbered.
TEST_F(ProjectExtract, ExtractedFilesAreNamedAfterTheirTitles)
{
    // The show's other tests see it as it was.
    struct Cleanup {
        // A destructor, so the files go even when an ASSERT returns early. Left in the shared
        // tree, L1.zqp alone would add a Library/BankA folder to the exact listing the first test
        // expects.
        ~Cleanup()
        {
            for (const char* name : {"/Library/BankA/L1.zqp", "/Library/BankA/L2.zqp", "/SceneList/BankB/B03.zqs"}) {
                (void)QFile::remove(showRoot() + QLatin1String(name));
            }
        }
    } cleanup;
    // Both presets have the title "Lead/Vox" and differ in file name and comment, so after the
    // slash is replaced they compete for "Lead_Vox.zqp".
    ASSERT_TRUE(storePreset(showRoot() + QStringLiteral("/Library/BankA"), "L1.zqp", "Lead/Vox"));
    ASSERT_TRUE(storePreset(showRoot() + QStringLiteral("/Library/BankA"), "L2.zqp", "Lead/Vox", "second"));
    ASSERT_TRUE(storeScene(showRoot() + QStringLiteral("/SceneList/BankB"), "B03.zqs", "Encore: \"Final\""));
    const QString project = packShow();
    const QString target = out() + QStringLiteral("/Target");
    Progress progress;
    ASSERT_EQ(0u, extract(project, target, progress));
    EXPECT_TRUE(progress.errors.empty());
    // Sorted by name, the numbered file comes first because a space sorts before a dot. In the
    // scene's title the colon and both quotes become "_" and the space stays, which gives "Encore_
    // _Final_".
    EXPECT_EQ((QStringList{QStringLiteral("Lead_Vox (2).zqp"), QStringLiteral("Lead_Vox.zqp")}),
              QDir(target + QStringLiteral("/Library/BankA")).entryList(QDir::Files, QDir::Name));
    EXPECT_EQ((QStringList{QStringLiteral("B07.zqs"), QStringLiteral("Encore_ _Final_.zqs")}),
              QDir(target + QStringLiteral("/Scene/BankB")).entryList(QDir::Files, QDir::Name));
    // The renamed files are the presets and scenes themselves.
    for (const QString& name : {QStringLiteral("Lead_Vox.zqp"), QStringLiteral("Lead_Vox (2).zqp")}) {
        // Read from inside the extracted file: the title still has its slash. Replacing characters
        // and numbering affect the file name alone, not what is stored in the file.
        EXPECT_EQ(QStringLiteral("Lead/Vox"),
                  TAVRIN::TavrinEditorLibraryFileModel::readStoredInfo(
                      QFileInfo(target + QStringLiteral("/Library/BankA/") + name))
                      .title);
    }
    EXPECT_EQ(QStringLiteral("Encore: \"Final\""),
              TAVRIN::TavrinEditorSceneFileModel::readStoredInfo(
                  QFileInfo(target + QStringLiteral("/Scene/BankB/Encore_ _Final_.zqs")))
                  .title);
    // The progress names the files under their new names.
    EXPECT_NE(progress.names.end(), std::find(progress.names.begin(), progress.names.end(), "Lead_Vox (2).zqp"));
}

// A project file written elsewhere may hold blocks of one stored name in a
// bank: every one is kept, named after its title and made free there, so
// that equal titles are numbered.
TEST_F(ProjectExtract, BlocksOfOneNameInABankAreAllKept)
{
    // Three folders, because the stored name "Kick.zqp" can exist once in a folder. writeProject
    // then puts the three files into one bank under that same name.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString one = scratch.path() + QStringLiteral("/1");
    const QString two = scratch.path() + QStringLiteral("/2");
    const QString three = scratch.path() + QStringLiteral("/3");
    ASSERT_TRUE(storePreset(one, "Kick.zqp", "Kick", "first"));
    ASSERT_TRUE(storePreset(two, "Kick.zqp", "Kick", "second"));
    ASSERT_TRUE(storePreset(three, "Kick.zqp", "Snare"));
    ASSERT_TRUE(storeScene(one, "A00.zqs", "Intro", "first"));
    ASSERT_TRUE(storeScene(two, "A00.zqs", "Intro", "second"));
    // Returns the content as a std::string, the form writeProject takes. Names given later begin
    // with a slash, and the doubled separator that results means the same path.
    const auto bytes = [](const QString& folder, const char* name) {
        return fmtest::readFile(folder + QLatin1Char('/') + QLatin1String(name)).toStdString();
    };
    // Guards the comparison at the end: if the two files were equal, it could not tell which of
    // them had received the number.
    ASSERT_NE(bytes(one, "Kick.zqp"), bytes(two, "Kick.zqp"));
    ASSERT_NE(bytes(one, "A00.zqs"), bytes(two, "A00.zqs"));
    const QString project = out() + QStringLiteral("/Twice.zqf");
    // The order of the blocks decides the names. The first "Kick" takes the plain name, the second
    // becomes "Kick (2)", and the third, stored as Kick.zqp but titled "Snare", takes Snare.zqp
    // without a number.
    ASSERT_TRUE(writeProject(project, "ZQ",
                             {{"Library:A", "Kick.zqp", bytes(one, "Kick.zqp")},
                              {"Library:A", "Kick.zqp", bytes(two, "Kick.zqp")},
                              {"Library:A", "Kick.zqp", bytes(three, "Kick.zqp")},
                              {"Scene:A", "A00.zqs", bytes(one, "A00.zqs")},
                              {"Scene:A", "A00.zqs", bytes(two, "A00.zqs")}}));
    const QString target = out() + QStringLiteral("/Target");
    Progress progress;
    ASSERT_EQ(0u, extract(project, target, progress));
    EXPECT_TRUE(progress.errors.empty());
    const fmtest::Snapshot got = snapshot(target);
    EXPECT_EQ((QStringList{QStringLiteral("Library"), QStringLiteral("Library/BankA"),
                           QStringLiteral("Library/BankA/Kick (2).zqp"), QStringLiteral("Library/BankA/Kick.zqp"),
                           QStringLiteral("Library/BankA/Snare.zqp"), QStringLiteral("Scene"),
                           QStringLiteral("Scene/BankA"), QStringLiteral("Scene/BankA/Intro (2).zqs"),
                           QStringLiteral("Scene/BankA/Intro.zqs")}),
              got.keys());
    // Pairs each expected file with the content of the block it must come from, so a run that kept
    // five files but mixed up their contents would fail.
    const struct {
        const char* file;
        std::string bytes;
    } kept[] = {{"/Library/BankA/Kick.zqp", bytes(one, "Kick.zqp")},
                {"/Library/BankA/Kick (2).zqp", bytes(two, "Kick.zqp")},
                {"/Library/BankA/Snare.zqp", bytes(three, "Kick.zqp")},
                {"/Scene/BankA/Intro.zqs", bytes(one, "A00.zqs")},
                {"/Scene/BankA/Intro (2).zqs", bytes(two, "A00.zqs")}};
    for (const auto& k : kept) {
        EXPECT_EQ(k.bytes, bytes(target, k.file)) << k.file;
    }
}

// The dialog, offscreen: its form, the checks of the typed folder and the
// progress it shows.
class ExtractDialog : public ProjectExtract {
protected:
    void SetUp() override
    {
        ProjectExtract::SetUp();
        // The data folder lies inside out(), so snapshots of out() also show a write into it. The
        // folder itself is not created here; the test that needs it does so.
        TAVRIN::TavrinEditorFileManagerFS::setUserDataFolder(out() + QStringLiteral("/Data"));
        // The hook collects the texts and replies with the current value of answer, which a test
        // may change between two presses. It captures this, so it must not outlive the fixture.
        TAVRIN::TavrinEditorExtractProjectFileDlg::setMessageHook([this](const QString& text, bool) {
            messages << text;
            return answer;
        });
    }
    void TearDown() override
    {
        // The hooks are static and would otherwise stay behind with a pointer to a fixture that is
        // gone. They are taken out before the base class restores its own settings.
        TAVRIN::TavrinEditorExtractProjectFileDlg::setMessageHook(TAVRIN::TavrinEditorExtractProjectFileDlg::MessageHook());
        TAVRIN::TavrinEditorExtractProjectFileDlg::setFolderHook(TAVRIN::TavrinEditorExtractProjectFileDlg::FolderHook());
        TAVRIN::TavrinEditorFileManagerFS::setUserDataFolder(QString());
        ProjectExtract::TearDown();
    }
    // Types target and presses Extract.
    static void extractTo(TAVRIN::TavrinEditorExtractProjectFileDlg& dialog, const QString& target)
    {
        dialog.form().lineEditExportDirectory->setText(target);
        // mouseClick delivers the press and the release before it returns, so the tests read the
        // messages, the label and the target directly afterwards.
        QTest::mouseClick(dialog.form().buttonExtract, Qt::LeftButton);
    }
    QStringList messages;
    // Yes by default, so a test that wants the user to decline has to set it to false first.
    bool answer = true;
};

TEST_F(ExtractDialog, ProposesTheFolderBesideTheProjectFile)
{
    const QString project = out() + QStringLiteral("/Shows/Live 2.old.zqf");
    // The content is no project file, and the dialog still opens and proposes a folder: that needs
    // nothing but the path.
    ASSERT_TRUE(writeFile(project, "x"));
    TAVRIN::TavrinEditorExtractProjectFileDlg dialog(nullptr, project);
    const auto& ui = dialog.form();
    EXPECT_EQ(QCoreApplication::applicationName(), dialog.windowTitle());
    EXPECT_TRUE(dialog.isModal());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(QStringLiteral("TavrinEditorExtractProjectFile"), dialog.objectName());
    EXPECT_EQ(QSize(454, 126), dialog.size());
    EXPECT_EQ(QStringLiteral("Extract Scene and Library files to this folder."), ui.label->text());
    // The name is cut at its first dot, so "Live 2.old.zqf" proposes "Live 2" and not "Live
    // 2.old". The field shows the separators of the platform.
    EXPECT_EQ(QDir::toNativeSeparators(out() + QStringLiteral("/Shows/Live 2")), ui.lineEditExportDirectory->text());
    EXPECT_EQ(QString(), ui.labelProgress->text());
    EXPECT_EQ(14, ui.labelProgress->font().pointSize());
    EXPECT_EQ(QSize(32, 32), ui.buttonSelectExportDir->maximumSize());
    EXPECT_TRUE(ui.buttonExtract->isDefault());
    EXPECT_FALSE(ui.buttonCancel->autoDefault());
    // "..." shows the chosen folder, and keeps the text when cancelled.
    QString asked;
    // Replies according to the folder it is started with. The first press starts at "Live 2" and
    // gets Elsewhere; the second starts at Elsewhere, which does not match, and gets an empty
    // string, the sign of a cancelled choice.
    TAVRIN::TavrinEditorExtractProjectFileDlg::setFolderHook([&asked, this](const QString& start) {
        asked = start;
        return asked.endsWith(QStringLiteral("Live 2")) ? out() + QStringLiteral("/Elsewhere") : QString();
    });
    QTest::mouseClick(ui.buttonSelectExportDir, Qt::LeftButton);
    EXPECT_EQ(QDir::toNativeSeparators(out() + QStringLiteral("/Shows/Live 2")), asked);
    EXPECT_EQ(QDir::toNativeSeparators(out() + QStringLiteral("/Elsewhere")), ui.lineEditExportDirectory->text());
    QTest::mouseClick(ui.buttonSelectExportDir, Qt::LeftButton);
    EXPECT_EQ(QDir::toNativeSeparators(out() + QStringLiteral("/Elsewhere")), ui.lineEditExportDirectory->text());
}

TEST_F(ExtractDialog, RefusedTargetsChangeNothing)
{
    const QString project = packShow();
    ASSERT_TRUE(writeFile(out() + QStringLiteral("/AFile"), "file"));
    // Made before the snapshot, so that the cases cover the data folder itself, an existing folder
    // in it and, with Data/New, one that does not exist.
    ASSERT_TRUE(QDir().mkpath(out() + QStringLiteral("/Data/Scene")));
    // One dialog serves all the cases, so a refusal also has to leave it ready for the next try.
    TAVRIN::TavrinEditorExtractProjectFileDlg dialog(nullptr, project);
    const fmtest::Snapshot before = snapshot(out());
    // A relative path and a path that names a file count as not found. A target that is the data
    // folder or lies in it is a failed operation, whether it exists or not.
    const struct {
        QString target;
        const char* message;
    } cases[] = {
        {QStringLiteral("relative/folder"), "Cannot find. Check the spelling and try again."},
        {out() + QStringLiteral("/AFile"), "Cannot find. Check the spelling and try again."},
        {out() + QStringLiteral("/Data/New"), "Operation Failed!"},
        {out() + QStringLiteral("/Data"), "Operation Failed!"},
        {out() + QStringLiteral("/Data/Scene"), "Operation Failed!"},
    };
    for (const auto& c : cases) {
        messages.clear();
        extractTo(dialog, c.target);
        EXPECT_EQ(QStringList{QString::fromLatin1(c.message)}, messages) << c.target.toStdString();
        EXPECT_EQ(before, snapshot(out())) << c.target.toStdString();
        // The label stays empty because these refusals come before the extraction starts; a run
        // that failed would have put its error there.
        EXPECT_EQ(QString(), dialog.form().labelProgress->text());
    }
    // An empty field does nothing at all.
    messages.clear();
    extractTo(dialog, QString());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ExtractDialog, ExtractsAndAsksBeforeWritingIntoAnExistingFolder)
{
    const QString project = packShow();
    const QString target = out() + QStringLiteral("/Show");
    {
        TAVRIN::TavrinEditorExtractProjectFileDlg dialog(nullptr, project);
        dialog.show();
        extractTo(dialog, target);
        // The target does not exist yet, so there is nothing to ask about. After a success the
        // dialog hides itself and is enabled again.
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.isEnabled());
    }
    ASSERT_TRUE(QFileInfo(target + QStringLiteral("/Scene/BankA/A00.zqs")).isFile());
    // Changes one extracted file and adds a foreign one, so the second run can show both what is
    // replaced and what is kept.
    ASSERT_TRUE(writeFile(target + QStringLiteral("/Scene/BankA/A00.zqs"), "changed"));
    ASSERT_TRUE(writeFile(target + QStringLiteral("/Mine.txt"), "mine"));
    // Taken after both changes: a declined question must leave the altered scene altered, not
    // restore it.
    const fmtest::Snapshot extracted = snapshot(target);

    // No: nothing is written, the dialog stays.
    TAVRIN::TavrinEditorExtractProjectFileDlg dialog(nullptr, project);
    dialog.show();
    answer = false;
    extractTo(dialog, target);
    EXPECT_EQ(QStringList{QStringLiteral("Destination folder already exists. Do you want to overwrite it?")},
              messages);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(extracted, snapshot(target));
    // Yes: files of the same names are replaced, the others stay.
    answer = true;
    // The same dialog is pressed again after the refusal, now with yes as the answer, so declining
    // must not have ended or disabled it.
    extractTo(dialog, target);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(showFile("/SceneList/BankA/A00.zqs"), fmtest::readFile(target + QStringLiteral("/Scene/BankA/A00.zqs")));
    EXPECT_EQ(QByteArray("mine"), fmtest::readFile(target + QStringLiteral("/Mine.txt")));
}

TEST_F(ExtractDialog, AFailedRunShowsTheErrorAndNeverTheFinish)
{
    // A container of another product.
    const QString project = out() + QStringLiteral("/Other.zqf");
    // Well formed in itself and different only in its product, so the refusal comes from that and
    // not from damage. Junk.zqf covers a file that is no container at all.
    ASSERT_TRUE(writeProject(project, "Other", {{"Scene:A", "A00.zqs", "other"}}));
    ASSERT_TRUE(writeFile(out() + QStringLiteral("/Junk.zqf"), "not a container"));
    for (const QString& file : {project, out() + QStringLiteral("/Junk.zqf")}) {
        TAVRIN::TavrinEditorExtractProjectFileDlg dialog(nullptr, file);
        dialog.show();
        extractTo(dialog, out() + QStringLiteral("/Target"));
        EXPECT_TRUE(dialog.isVisible()) << file.toStdString();
        // Enabled again after the failure, so the user can choose another folder or close the
        // dialog.
        EXPECT_TRUE(dialog.isEnabled());
        EXPECT_EQ(QStringLiteral("Error Occurred!!"), dialog.form().labelProgress->text()) << file.toStdString();
    }
    // The observer's side: a finish after an error stays an error; a finish
    // short of the last block (an abort) shows nothing.
    TAVRIN::TavrinEditorExtractProjectFileDlg dialog(nullptr, project);
    (void)dialog.onMBDFProgressChanged(FILECACHE::IMBDFObserver::PROGRESS_READ, 3, 9, "A00.zqs", "", false);
    EXPECT_EQ(QStringLiteral("A00.zqs"), dialog.form().labelProgress->text());
    (void)dialog.onMBDFProgressChanged(FILECACHE::IMBDFObserver::PROGRESS_READ, 4, 9, "", "Aborted.", true);
    EXPECT_EQ(QStringLiteral("A00.zqs"), dialog.form().labelProgress->text());
    (void)dialog.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, "x", 0x00000001u);
    // The code 0x00000001 leaves the label alone, while 0x80000004 below, which has its top bit
    // set, turns it into the error text.
    EXPECT_EQ(QStringLiteral("A00.zqs"), dialog.form().labelProgress->text());
    (void)dialog.onMBDFErrorOccurred(FILECACHE::IMBDFObserver::PROGRESS_READ, "x", 0x80000004u);
    EXPECT_EQ(QStringLiteral("Error Occurred!!"), dialog.form().labelProgress->text());
    (void)dialog.onMBDFProgressChanged(FILECACHE::IMBDFObserver::PROGRESS_READ, 9, 9, "x", "Finshed.", true);
    EXPECT_EQ(QStringLiteral("Error Occurred!!"), dialog.form().labelProgress->text());
}

// A file whose title cannot be read has no name to take: the run fails
// with its error, the dialog shows it, and nothing reaches the target.
TEST_F(ExtractDialog, ABlockWithoutAReadableTitleFailsTheRun)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // A real preset goes first and the unreadable block second, so the failure is found after a
    // block that could have been written.
    ASSERT_TRUE(storePreset(scratch.path(), "Kick.zqp", "Kick"));
    const QString project = out() + QStringLiteral("/Damaged.zqf");
    const std::string kick = fmtest::readFile(scratch.path() + QStringLiteral("/Kick.zqp")).toStdString();
    ASSERT_TRUE(
        writeProject(project, "ZQ", {{"Library:A", "Kick.zqp", kick}, {"Library:A", "Junk.zqp", "not a preset"}}));
    const QString target = out() + QStringLiteral("/Target");
    Progress progress;
    EXPECT_EQ(0x80000000u, extract(project, target, progress));
    // One error for the one unreadable block, with the same code that the extraction returns. The
    // real preset before it adds none.
    EXPECT_EQ(std::vector<unsigned int>{0x80000000u}, progress.errors);
    EXPECT_FALSE(QFileInfo::exists(target));

    TAVRIN::TavrinEditorExtractProjectFileDlg dialog(nullptr, project);
    dialog.show();
    extractTo(dialog, target);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QStringLiteral("Error Occurred!!"), dialog.form().labelProgress->text());
    // The same holds through the dialog, which must not leave an empty target folder's worth of
    // files behind either: the snapshot has no entries.
    EXPECT_TRUE(snapshot(target).isEmpty());
}

TEST_F(ExtractDialog, WindowPicture)
{
    const QString project = packShow();
    TAVRIN::TavrinEditorExtractProjectFileDlg dialog(nullptr, project);
    dialog.show();
    // The picture is taken once the window is exposed. The long limit of 60000 ms is an upper
    // bound; the wait ends as soon as the window is there.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 60000));
    (void)dialog.onMBDFProgressChanged(FILECACHE::IMBDFObserver::PROGRESS_READ, 2, 9, "Lead_Vox.zqp", "", false);
    const QImage picture = dialog.grab().toImage();
    EXPECT_EQ(dialog.size(), picture.size());
    // Every control within the dialog.
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        EXPECT_TRUE(dialog.rect().contains(child->geometry())) << child->objectName().toStdString();
    }
    // The picture is saved only when this variable names a folder. Otherwise it stays in memory
    // and the test checks nothing but sizes and positions.
    const QByteArray folder = qgetenv("ZQ_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(folder) + QStringLiteral("/extract-project-file.png")));
    }
}

TEST_F(ExtractDialog, TheWindowRunsTheDialogForTheSelectedProjectFile)
{
    const QString project = packShow();
    const QString target = out() + QStringLiteral("/Extracted");
    QString proposed;
    bool modal = false;
    {
        // In a block of its own, so the window is gone before the final checks and these rest on
        // the copied values and on the files.
        TAVRIN::TavrinEditorLibrarySceneManagerWnd window(nullptr);
        TAVRIN::TavrinEditorFileManagerAbstractPage* page = window.libraryPage();
        ASSERT_EQ(0u, page->updateCurrentPath(QFileInfo(project).absolutePath()));
        (void)page->fileModel()->reload();
        // The menu action works on the selected row. The proposed folder checked at the end, which
        // ends in "Show", confirms that this row was the packed project.
        page->fileTable()->selectRow(0);
        // The answer is prepared before the action runs, since onMenuExtractZQF does not return
        // while its modal dialog is open. Capturing locals by reference works because the answer
        // is given during this call.
        const auto seen = zqtest::answerModals(
            {zqtest::answerWith<TAVRIN::TavrinEditorExtractProjectFileDlg>(
                [&](TAVRIN::TavrinEditorExtractProjectFileDlg& dialog) {
                    modal = true;
                    proposed = dialog.form().lineEditExportDirectory->text();
                    extractTo(dialog, target);
                    return QString();
                })},
            [&] { EXPECT_EQ(0u, page->onMenuExtractZQF()); });
        // Exactly one modal dialog was met, so no further question or error box came up along the
        // way, and the row is still selected afterwards.
        EXPECT_EQ(1u, seen.size());
        EXPECT_EQ(1, page->fileTable()->selectionModel()->selectedRows().size());
    }
    EXPECT_TRUE(modal);
    EXPECT_EQ(QDir::toNativeSeparators(QFileInfo(project).absolutePath() + QStringLiteral("/Show")), proposed);
    // The target was new and the run succeeded, so the dialog had nothing to ask or to report.
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QFileInfo(target + QStringLiteral("/Scene/BankA/A00.zqs")).isFile());
}

} // namespace

// The manager's file work on temporary folders: hostile names and paths,
// the user data folder, symbolic links, replacing, deleting, and the bank
// models' writes, each with the folders compared before and after.
#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QRegExp>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "FileManager/LibraryItemCacheListForManager.h"
#include "FileManager/SceneItemCacheListForManager.h"
#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorFileTransfers.h"
#include "FileManagerTestSupport.h"
#include "zqtest/FileSizeLimit.h"

using namespace TAVRIN;
using fmtest::snapshot;
using fmtest::writeFile;

namespace {

typedef TavrinEditorFileManagerFS FS;

// A temporary root with a user data folder inside it and a computer folder
// beside it; the data folder holds a scene and a preset.
class FileWork : public ::testing::Test {
protected:
    // The entries are written before the data folder is registered, so everything the tests treat
    // as user data is on disk by then. A failed ASSERT here keeps the test body from running,
    // while TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // Both folders lie under the same "home", which makes root() and "home" ancestors of the
        // data folder while pc is only a neighbour. The tests on paths that hold the data folder
        // depend on this layout.
        data = m_root.path() + QStringLiteral("/home/ZQData");
        pc = m_root.path() + QStringLiteral("/home/Documents");
        ASSERT_TRUE(writeFile(data + QStringLiteral("/Scene/A00.zqs"), "scene"));
        ASSERT_TRUE(writeFile(data + QStringLiteral("/Library/P.zqp"), "preset"));
        ASSERT_TRUE(writeFile(pc + QStringLiteral("/Vocal.zqs"), "vocal"));
        ASSERT_TRUE(writeFile(pc + QStringLiteral("/Keys.zqp"), "keys"));
        ASSERT_TRUE(QDir().mkpath(pc + QStringLiteral("/Folder")));
        FS::setUserDataFolder(data);
    }
    // The folder is set through a static call and so is not tied to the fixture's lifetime. It is
    // cleared here, before the destruction of m_root removes the tree it points to, so that no
    // later test runs with a path from this one.
    void TearDown() override { FS::setUserDataFolder(QString()); }

    QString root() const { return m_root.path(); }

    QString data;
    QString pc;

private:
    // Deletes the whole tree when the fixture is destroyed, which happens after TearDown.
    QTemporaryDir m_root;
};

// A valid name is one path component of at most 255 characters. Dots alone are no reason to
// refuse: "." and ".." fail because they name folders, while "...zqs" and ".hidden" pass. Both
// kinds of slash fail, and so do control characters, the delete character included.
TEST(FileManagerNames, OnlySingleComponentsPass)
{
    // The name with the NUL is built with an explicit length of 5. Without it the conversion would
    // stop at the NUL and yield the plain name "nul", and the case would no longer test an
    // embedded NUL. The two runs of "x" sit on either side of the limit: 255 passes, 256 fails.
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        {QString(), false},
        {QStringLiteral(""), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../x.zqs"), false},
        {QStringLiteral("a/b.zqs"), false},
        {QStringLiteral("a\\b.zqs"), false},
        {QStringLiteral("/etc/passwd"), false},
        {QStringLiteral("tab\there"), false},
        {QStringLiteral("nl\nhere"), false},
        {QString::fromLatin1("nul\0x", 5), false},
        {QStringLiteral("del\x7f"), false},
        {QString(256, QLatin1Char('x')), false},
        {QStringLiteral("Vocal.zqs"), true},
        {QStringLiteral("...zqs"), true},
        {QStringLiteral(".hidden"), true},
        {QString(255, QLatin1Char('x')), true},
        {QStringLiteral("Bühne (2).zqp"), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.valid, FS::isValidItemName(c.name)) << c.name.toStdString();
    }
}

// Leading dots are dropped, each separator, reserved or control character becomes one underscore,
// and a title with nothing left becomes "Untitled". Traced for "../../etc": the first two dots go,
// leaving "/../etc", and the two slashes turn into underscores, giving "_.._etc". The dots in the
// middle stay, since without slashes they name no folder.
TEST(FileManagerNames, FileNamesFromTitles)
{
    const struct {
        QString title;
        QString name;
    } cases[] = {
        {QStringLiteral("a/b:c"), QStringLiteral("a_b_c.zqp")},
        {QStringLiteral("a\\b*c?d\"e<f>g|h"), QStringLiteral("a_b_c_d_e_f_g_h.zqp")},
        {QStringLiteral("../../etc"), QStringLiteral("_.._etc.zqp")},
        {QStringLiteral("..."), QStringLiteral("Untitled.zqp")},
        {QStringLiteral(""), QStringLiteral("Untitled.zqp")},
        {QStringLiteral("   "), QStringLiteral("Untitled.zqp")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden.zqp")},
        {QStringLiteral("bell\a\ttab"), QStringLiteral("bell__tab.zqp")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.name, FS::fileNameFromTitle(c.title, QStringLiteral("zqp"))) << c.title.toStdString();
        // Ties the two functions together: whatever title comes in, the name made from it must
        // also pass the check for a single component.
        EXPECT_TRUE(FS::isValidItemName(FS::fileNameFromTitle(c.title, QStringLiteral("zqp"))));
    }
    // The limit is in UTF-8 bytes, not characters. Each of the 1000 letters takes two bytes, so
    // beside the four bytes of ".zqs" at most 125 of them fit into 255. The title has to be cut
    // and not the finished name, or the suffix would be lost.
    const QString longName = FS::fileNameFromTitle(QString(1000, QChar(0x00fc)), QStringLiteral("zqs"));
    EXPECT_LE(longName.toUtf8().size(), 255);
    EXPECT_TRUE(longName.endsWith(QStringLiteral(".zqs")));
}

// correctFileName takes the wanted name by reference and changes it to one that is free in the
// folder. It returns false for a name that is not a single component.
TEST_F(FileWork, FreeNamesAreNumbered)
{
    ASSERT_TRUE(writeFile(pc + QStringLiteral("/Vocal (2).zqs"), "v2"));
    ASSERT_TRUE(writeFile(pc + QStringLiteral("/Show.live.zqf"), "show"));
    // "Vocal.zqs" and "Vocal (2).zqs" both exist, so the count goes on to 3. In "Show.live.zqf"
    // the number follows the part before the first dot and only the last suffix is kept, so
    // ".live" drops out. A folder without a suffix gets the number at its end, and a free name
    // comes back unchanged.
    const struct {
        QString asked;
        QString given;
    } cases[] = {
        {QStringLiteral("Vocal.zqs"), QStringLiteral("Vocal (3).zqs")},
        {QStringLiteral("Show.live.zqf"), QStringLiteral("Show (2).zqf")},
        {QStringLiteral("Folder"), QStringLiteral("Folder (2)")},
        {QStringLiteral("Free.zqs"), QStringLiteral("Free.zqs")},
    };
    for (const auto& c : cases) {
        QString name = c.asked;
        EXPECT_TRUE(FS::correctFileName(pc, name));
        EXPECT_EQ(c.given, name);
    }
    for (const QString& bad : {QStringLiteral("../Vocal.zqs"), QStringLiteral(".."), QStringLiteral("")}) {
        QString name = bad;
        EXPECT_FALSE(FS::correctFileName(pc, name)) << bad.toStdString();
        // A refused name is left as it was, so the caller's string never holds a half-corrected
        // value.
        EXPECT_EQ(bad, name);
    }
}

TEST_F(FileWork, DataFolderIsNeverTouched)
{
    // A second road into the data folder, through a link that lies outside it. Checks on the
    // path's text alone would miss it.
    ASSERT_TRUE(QFile::link(data, pc + QStringLiteral("/LinkToData")));
    // The two answers differ for ancestors. "inside" means the data folder or something below it,
    // also when reached through ".." or a link, and also for an entry that does not exist yet.
    // "touches" adds the folders above it, because deleting or moving those would take the data
    // along. A null path counts as touching, so it is refused too. "ZQData2" only shares the first
    // letters and is neither, so paths must be compared by whole components.
    const struct {
        QString path;
        bool inside;
        bool touches;
    } cases[] = {
        {data, true, true},
        {data + QStringLiteral("/Scene"), true, true},
        {data + QStringLiteral("/Scene/A00.zqs"), true, true},
        {data + QStringLiteral("/Scene/not yet"), true, true},
        {data + QStringLiteral("/../ZQData/Scene"), true, true},
        {pc + QStringLiteral("/LinkToData/Scene"), true, true},
        {root() + QStringLiteral("/home"), false, true},
        {root(), false, true},
        {QStringLiteral("/"), false, true},
        {QString(), false, true},
        {pc, false, false},
        {pc + QStringLiteral("/Vocal.zqs"), false, false},
        {root() + QStringLiteral("/home/ZQData2"), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.inside, FS::isZQDataPath(c.path)) << c.path.toStdString();
        EXPECT_EQ(c.touches, FS::touchesZQDataPath(c.path)) << c.path.toStdString();
    }

    // Taken after the link is made and compared at the end of the test, so one comparison covers
    // every refused operation in between.
    const fmtest::Snapshot before = snapshot(root());
    // Delete, paste into, cut out of, and rename inside the data folder.
    EXPECT_NE(0u, TavrinEditorFileTransfers::deletePaths({data + QStringLiteral("/Scene/A00.zqs")}));
    // The path lies outside the data folder but holds it, so only the wider check for touching can
    // refuse this.
    EXPECT_NE(0u, TavrinEditorFileTransfers::deletePaths({root() + QStringLiteral("/home")}));
    EXPECT_NE(0u, TavrinEditorFileTransfers::deletePaths({pc + QStringLiteral("/LinkToData/Scene")}));
    // Collects the paths a paste creates. It is shared by all the pastes below and must still be
    // empty after the last of them.
    QStringList made;
    // The source is an ordinary computer file, so the refusal comes from the target folder alone.
    // The next paste repeats this with the target reached through the link.
    EXPECT_NE(0u, TavrinEditorFileTransfers::pasteToFolder({{pc + QStringLiteral("/Vocal.zqs"), QStringLiteral("V.zqs")}},
                                                           false, data + QStringLiteral("/Scene"), made));
    EXPECT_NE(0u, TavrinEditorFileTransfers::pasteToFolder({{pc + QStringLiteral("/Vocal.zqs"), QStringLiteral("V.zqs")}},
                                                           false, pc + QStringLiteral("/LinkToData"), made));
    // The flag true asks for a move. Here the target is harmless and the source is what must be
    // protected, first a single scene and then the data folder itself.
    EXPECT_NE(0u, TavrinEditorFileTransfers::pasteToFolder({{data + QStringLiteral("/Scene/A00.zqs"),
                                                             QStringLiteral("A00.zqs")}},
                                                           true, pc + QStringLiteral("/Folder"), made));
    EXPECT_NE(0u, TavrinEditorFileTransfers::pasteToFolder({{data, QStringLiteral("ZQData")}}, true,
                                                           pc + QStringLiteral("/Folder"), made));
    QString folder;
    EXPECT_NE(0u, TavrinEditorFileTransfers::makeNewFolder(data, folder));
    TavrinEditorSceneFileModel model(nullptr);
    EXPECT_FALSE(model.setCurrentPath(data));
    EXPECT_FALSE(model.setCurrentPath(data + QStringLiteral("/Scene")));
    // The model refuses to open the data folder but may list its parent, where the data folder
    // then appears as an ordinary row. The loop finds that row and checks that it cannot be
    // renamed.
    ASSERT_TRUE(model.setCurrentPath(root() + QStringLiteral("/home")));
    ASSERT_TRUE(model.reload());
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex name = model.index(row, TavrinEditorAbstractFileModel::COL_FILENAME);
        if (model.filePath(row) == data) {
            EXPECT_FALSE(model.flags(name) & Qt::ItemIsEditable);
            // The write is tried although the flags already say the cell is not editable. Flags
            // only guide a view, and setData can be called without asking them, so it has to
            // refuse by itself.
            EXPECT_FALSE(model.setData(name, QStringLiteral("Renamed"), Qt::EditRole));
            EXPECT_EQ(QStringLiteral("ZQData"), model.data(name, Qt::DisplayRole).toString());
        }
    }
    EXPECT_TRUE(made.isEmpty());
    EXPECT_EQ(before, snapshot(root()));
}

TEST_F(FileWork, RenameTakesOnlySingleComponents)
{
    TavrinEditorSceneFileModel model(nullptr);
    ASSERT_TRUE(model.setCurrentPath(pc));
    ASSERT_TRUE(model.reload());
    int row = -1;
    // Finds the row by path, so the test does not depend on the listing order. With no match row
    // stays -1, and the assertion after the loop stops the test before an invalid index is used.
    for (int r = 0; r < model.rowCount(); ++r) {
        row = model.filePath(r).endsWith(QStringLiteral("Vocal.zqs")) ? r : row;
    }
    ASSERT_GE(row, 0);
    const QModelIndex name = model.index(row, TavrinEditorAbstractFileModel::COL_FILENAME);
    const fmtest::Snapshot before = snapshot(root());
    // The names fail for different reasons: empty or special names, paths that leave or enter a
    // folder, a backslash, a line break, and two names already taken in this folder. "Keys.zqp"
    // and "Folder" are valid as names, so their refusal shows that a rename does not replace an
    // existing entry.
    for (const QString& bad : {QStringLiteral(""), QStringLiteral("."), QStringLiteral(".."),
                              QStringLiteral("../Out.zqs"), QStringLiteral("Folder/In.zqs"), QStringLiteral("a\\b.zqs"),
                              QStringLiteral("x\ny.zqs"), QStringLiteral("Keys.zqp"), QStringLiteral("Folder"),
                              QStringLiteral("../ZQData/Scene/A01.zqs")}) {
        EXPECT_FALSE(model.setData(name, bad, Qt::EditRole)) << bad.toStdString();
        EXPECT_EQ(QStringLiteral("Vocal.zqs"), model.data(name, Qt::DisplayRole).toString());
    }
    EXPECT_EQ(before, snapshot(root()));
    // The index taken before the refused attempts is used again, which shows that they left the
    // row usable.
    EXPECT_TRUE(model.setData(name, QStringLiteral("Lead.zqs"), Qt::EditRole));
    EXPECT_TRUE(QFileInfo(pc + QStringLiteral("/Lead.zqs")).isFile());
    // With the new name present, the absence of the old one shows that the file was renamed and
    // not copied.
    EXPECT_FALSE(QFileInfo(pc + QStringLiteral("/Vocal.zqs")).exists());
}

TEST_F(FileWork, CopiesNeverFollowLinksNorEnterThemselves)
{
    // Lies beside "home" and is reachable from the tree only through links. Anything from here
    // that turned up in a copy would mean that a link had been followed.
    const QString outside = root() + QStringLiteral("/outside");
    ASSERT_TRUE(writeFile(outside + QStringLiteral("/secret.txt"), "secret"));
    const QString tree = pc + QStringLiteral("/Tree");
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/a.zqs"), "a"));
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/sub/b.zqs"), "b"));
    ASSERT_TRUE(writeFile(tree + QStringLiteral("/.hidden.zqs"), "h"));
    ASSERT_TRUE(QFile::link(outside, tree + QStringLiteral("/linkdir")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/secret.txt"), tree + QStringLiteral("/linkfile")));
    // Points back to the top of the tree, so a copy that followed links would descend through it
    // without end.
    ASSERT_TRUE(QFile::link(tree, tree + QStringLiteral("/sub/loop")));

    // The copy reports success although the three links are left out. Moving by copying treats the
    // same case as a failure, because there the source would otherwise be lost.
    ASSERT_TRUE(FS::copyRecursively(tree, pc + QStringLiteral("/Copy")));
    const fmtest::Snapshot copy = snapshot(pc + QStringLiteral("/Copy"));
    // The hidden file is copied like any other. None of "linkdir", "linkfile" and "sub/loop"
    // appears, neither as a link nor as the content it leads to.
    EXPECT_EQ((QStringList{QStringLiteral(".hidden.zqs"), QStringLiteral("a.zqs"), QStringLiteral("sub"),
                           QStringLiteral("sub/b.zqs")}),
              copy.keys());

    const fmtest::Snapshot before = snapshot(root());
    // A target below the source would keep adding entries to the very tree being walked. It has to
    // be refused before the target folder is created, since the snapshot may not change.
    EXPECT_FALSE(FS::copyRecursively(tree, tree + QStringLiteral("/sub/Inner")));
    EXPECT_FALSE(FS::copyRecursively(tree, tree));
    // A link below the source is passed over, but a source that is itself a link is refused
    // outright. The paste of "linkfile" further down expects the same for a link to a file.
    EXPECT_FALSE(FS::copyRecursively(tree + QStringLiteral("/linkdir"), pc + QStringLiteral("/Out")));
    QStringList made;
    EXPECT_NE(0u, TavrinEditorFileTransfers::pasteToFolder({{tree, QStringLiteral("Tree")}}, false,
                                                           tree + QStringLiteral("/sub"), made));
    EXPECT_NE(0u, TavrinEditorFileTransfers::pasteToFolder({{tree + QStringLiteral("/linkfile"),
                                                             QStringLiteral("s.zqs")}},
                                                           false, pc, made));
    EXPECT_EQ(before, snapshot(root()));

    // Onto an existing folder of the same name: merged, same-name files
    // replaced.
    ASSERT_TRUE(writeFile(pc + QStringLiteral("/Merge/a.zqs"), "old"));
    ASSERT_TRUE(writeFile(pc + QStringLiteral("/Merge/keep.zqs"), "keep"));
    ASSERT_TRUE(FS::copyRecursively(tree, pc + QStringLiteral("/Merge")));
    // The file was "old" before, so this content can only come from the tree. A file that exists
    // only in the target is kept.
    EXPECT_EQ(QByteArray("a"), fmtest::readFile(pc + QStringLiteral("/Merge/a.zqs")));
    EXPECT_EQ(QByteArray("keep"), fmtest::readFile(pc + QStringLiteral("/Merge/keep.zqs")));
}

// The names a model lists in folder, in listing order, one blank apart.
template <class Model>
std::string listedNames(const QString& folder)
{
    // Takes the model class as a parameter so that one folder can be listed by both file models.
    // The result is an empty string when no row is listed, and also when the folder cannot be set
    // or loaded.
    Model model(nullptr);
    QStringList names;
    if (model.setCurrentPath(folder) && model.reload()) {
        for (int row = 0; row < model.rowCount(); ++row) {
            names << model.data(model.index(row, TavrinEditorAbstractFileModel::COL_FILENAME), Qt::DisplayRole)
                         .toString();
        }
    }
    return names.join(QLatin1Char(' ')).toStdString();
}

TEST_F(FileWork, FolderListingsLeaveOutSymbolicLinks)
{
    // A preset and a scene with a link to each, a link to a sub-folder,
    // and a link inside it back up to the folder.
    const QString show = pc + QStringLiteral("/Show");
    ASSERT_TRUE(writeFile(show + QStringLiteral("/real.zqp"), "preset"));
    ASSERT_TRUE(writeFile(show + QStringLiteral("/real.zqs"), "scene"));
    ASSERT_TRUE(writeFile(show + QStringLiteral("/sub/inner.zqs"), "inner"));
    // The first three links are relative, so they are resolved from the folder that holds them.
    // The one in "sub" is absolute and leads back up, which covers both ways of writing a link.
    ASSERT_TRUE(QFile::link(QStringLiteral("real.zqp"), show + QStringLiteral("/alias.zqp")));
    ASSERT_TRUE(QFile::link(QStringLiteral("real.zqs"), show + QStringLiteral("/alias.zqs")));
    ASSERT_TRUE(QFile::link(QStringLiteral("sub"), show + QStringLiteral("/subalias")));
    ASSERT_TRUE(QFile::link(show, show + QStringLiteral("/sub/loop")));

    // Each model lists the folders first and then only the files with its own suffix. The link
    // names carry the same suffixes as the real files, so it is their being links that keeps them
    // out.
    EXPECT_EQ("sub real.zqp", listedNames<TavrinEditorLibraryFileModel>(show));
    EXPECT_EQ("sub real.zqs", listedNames<TavrinEditorSceneFileModel>(show));
    // "sub" holds a scene and the link back up. The library model shows neither, and the scene
    // model shows only the scene.
    EXPECT_EQ("", listedNames<TavrinEditorLibraryFileModel>(show + QStringLiteral("/sub")));
    EXPECT_EQ("inner.zqs", listedNames<TavrinEditorSceneFileModel>(show + QStringLiteral("/sub")));
}

QImage decoration(const QAbstractItemModel& model, int row, int column)
{
    // Icons cannot be compared with each other, so the icon is drawn at a fixed size and the
    // images are compared pixel by pixel. A cell without an icon gives a null image.
    return model.data(model.index(row, column), Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
}

TEST_F(FileWork, FileNamesShowTheSystemIconOfTheirEntry)
{
    const QString show = pc + QStringLiteral("/Icons");
    ASSERT_TRUE(writeFile(show + QStringLiteral("/real.zqp"), "preset"));
    ASSERT_TRUE(writeFile(show + QStringLiteral("/real.zqs"), "scene"));
    ASSERT_TRUE(QDir().mkpath(show + QStringLiteral("/plain")));
    // Folders named like items.
    ASSERT_TRUE(QDir().mkpath(show + QStringLiteral("/x.zqp")));
    ASSERT_TRUE(QDir().mkpath(show + QStringLiteral("/x.zqs")));
    TavrinEditorLibraryFileModel library(nullptr);
    TavrinEditorSceneFileModel scene(nullptr);
    // Both models run through the same checks by way of their common base class. Only the suffix
    // of the expected names differs.
    for (TavrinEditorAbstractFileModel* model :
         std::initializer_list<TavrinEditorAbstractFileModel*>{&library, &scene}) {
        ASSERT_TRUE(model->setCurrentPath(show));
        ASSERT_TRUE(model->reload());
        // Rows are looked up by file name, so the checks hold in whatever order the model lists
        // the entries.
        QMap<QString, int> rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            rows[QFileInfo(model->filePath(row)).fileName()] = row;
        }
        const QString item = QStringLiteral("real.") + (model == &library ? "zqp" : "zqs");
        const QString itemFolder = QStringLiteral("x.") + (model == &library ? "zqp" : "zqs");
        // Asserted before the lookups because operator[] on the map adds a missing name with row
        // 0. Without this check a missing entry would silently be compared by the icon of the
        // first row.
        ASSERT_TRUE(rows.contains(item) && rows.contains(itemFolder) && rows.contains(QStringLiteral("plain")))
            << rows.keys().join(QLatin1Char(' ')).toStdString();
        const int name = TavrinEditorAbstractFileModel::COL_FILENAME;
        const QImage folderIcon = decoration(*model, rows[QStringLiteral("plain")], name);
        const QImage fileIcon = decoration(*model, rows[item], name);
        ASSERT_FALSE(folderIcon.isNull());
        ASSERT_FALSE(fileIcon.isNull());
        // The two icons must differ first, or the next comparison would prove nothing. A folder
        // called "x.zqp" or "x.zqs" must then show the folder icon, so the icon follows the kind
        // of entry and not the suffix.
        EXPECT_NE(folderIcon, fileIcon);
        EXPECT_EQ(folderIcon, decoration(*model, rows[itemFolder], name));
        // The other columns show no icon.
        EXPECT_FALSE(model->data(model->index(rows[item], TavrinEditorAbstractFileModel::COL_TITLE),
                                 Qt::DecorationRole)
                         .isValid());
    }
}

// A show folder with a scene, a scene below it and a link to the first.
void makeShowFolder(const QString& show)
{
    // The function returns void because a failing ASSERT leaves it with a plain return.
    ASSERT_TRUE(writeFile(show + QStringLiteral("/a.zqs"), "a"));
    ASSERT_TRUE(writeFile(show + QStringLiteral("/sub/b.zqs"), "b"));
    // The link text is relative, so the link still finds "a.zqs" after the whole folder has moved.
    // With an absolute path it would point to the old place.
    ASSERT_TRUE(QFile::link(QStringLiteral("a.zqs"), show + QStringLiteral("/latest.zqs")));
}

bool onOneDevice(const QString& a, const QString& b)
{
    // Compares the device numbers of the two paths. If either stat fails the answer is false, the
    // same as for two different devices.
    struct stat sa = {};
    struct stat sb = {};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev;
}

TEST_F(FileWork, AMoveOnOneFileSystemCarriesLinksAndAll)
{
    const QString show = pc + QStringLiteral("/Show");
    makeShowFolder(show);
    const fmtest::Snapshot before = snapshot(show);
    QStringList made;
    // Source and target lie in the same temporary tree. The result is 0 because nothing had to be
    // left behind, links included.
    EXPECT_EQ(0u, TavrinEditorFileTransfers::pasteToFolder({{show, QStringLiteral("Show")}}, true,
                                                           pc + QStringLiteral("/Folder"), made));
    const QString moved = pc + QStringLiteral("/Folder/Show");
    EXPECT_EQ(QStringList{moved}, made);
    EXPECT_FALSE(QFileInfo::exists(show));
    // Comparing the relative names shows that the tree arrived complete. The two checks after it
    // show that the link is still a link and still leads to the moved scene.
    EXPECT_EQ(before.keys(), snapshot(moved).keys());
    EXPECT_TRUE(QFileInfo(moved + QStringLiteral("/latest.zqs")).isSymLink());
    EXPECT_EQ(QByteArray("a"), fmtest::readFile(moved + QStringLiteral("/latest.zqs")));
}

// Across file systems a move copies: what it cannot carry stays in the
// source, which is then kept, and the paste says so.
TEST_F(FileWork, AMoveThatCannotCarryEverythingLeavesTheRestInItsSource)
{
    // The state after a move that could not carry the link. The source keeps the link and nothing
    // else, so files already copied are gone from it and the emptied "sub" as well. The target
    // holds all files but no link. No entry is lost and none exists twice.
    const auto expectSplit = [](const QString& source, const QString& target) {
        EXPECT_EQ((QStringList{QStringLiteral("latest.zqs")}), snapshot(source).keys());
        EXPECT_TRUE(QFileInfo(source + QStringLiteral("/latest.zqs")).isSymLink());
        EXPECT_EQ((QStringList{QStringLiteral("a.zqs"), QStringLiteral("sub"), QStringLiteral("sub/b.zqs")}),
                  snapshot(target).keys());
        EXPECT_EQ(QByteArray("b"), fmtest::readFile(target + QStringLiteral("/sub/b.zqs")));
    };
    // The copying road itself, on one file system.
    const QString show = pc + QStringLiteral("/Show");
    makeShowFolder(show);
    // Calls the copying move directly, since within one file system the paste above kept the link.
    // It returns false although the files did arrive, because the source could not be emptied.
    EXPECT_FALSE(FS::moveByCopying(show, pc + QStringLiteral("/Folder/Show")));
    expectSplit(show, pc + QStringLiteral("/Folder/Show"));

    // The paste across two real file systems, where this machine has them.
    QTemporaryDir other(QStringLiteral("/dev/shm/zq-move-XXXXXX"));
    // The first half of the test has already run here. Only the paste across devices is skipped
    // when the folder cannot be created or turns out to lie on the same device, where the move
    // would carry the link and the expectations below would not hold.
    if (!other.isValid() || onOneDevice(other.path(), pc)) {
        GTEST_SKIP() << "no second file system beside " << pc.toStdString();
    }
    const QString away = other.path() + QStringLiteral("/Show");
    makeShowFolder(away);
    QStringList made;
    // An error code does not mean that nothing happened: the paste fails because of the link left
    // behind, yet the new folder is there and is reported in made.
    EXPECT_EQ(0x80000000u, TavrinEditorFileTransfers::pasteToFolder({{away, QStringLiteral("Show")}}, true, pc, made));
    // The name "Show" is already taken in pc, because the first half of the test left that folder
    // there with its link. The paste therefore uses the next free name.
    EXPECT_EQ(QStringList{pc + QStringLiteral("/Show (2)")}, made);
    expectSplit(away, pc + QStringLiteral("/Show (2)"));
}

TEST_F(FileWork, AFolderThatHoldsTheDataFolderTakesNewEntries)
{
    const QString home = root() + QStringLiteral("/home");
    QStringList made;
    // "home" touches the data folder but is not inside it. As a target that is enough to be
    // allowed, since adding an entry beside the data folder does not change it. As a source it is
    // refused, as the end of the test shows.
    EXPECT_EQ(0u, TavrinEditorFileTransfers::pasteToFolder({{pc + QStringLiteral("/Vocal.zqs"),
                                                             QStringLiteral("A00.zqs")}},
                                                           false, home, made));
    EXPECT_EQ(QStringList{home + QStringLiteral("/A00.zqs")}, made);
    EXPECT_EQ(QByteArray("vocal"), fmtest::readFile(home + QStringLiteral("/A00.zqs")));
    QString folder;
    // The path of the created folder comes back through the second argument. "New Folder" carries
    // no number because the name is still free here.
    EXPECT_EQ(0u, TavrinEditorFileTransfers::makeNewFolder(home, folder));
    EXPECT_EQ(home + QStringLiteral("/New Folder"), folder);
    // A folder named like the data folder gets a free name beside it.
    ASSERT_TRUE(writeFile(pc + QStringLiteral("/ZQData/x.zqs"), "x"));
    // Emptied so that the check below sees only what the next paste creates.
    made.clear();
    // Merging into the folder of the same name would write into the user data. The pasted folder
    // must get its own name instead, "ZQData (2)".
    EXPECT_EQ(0u, TavrinEditorFileTransfers::pasteToFolder({{pc + QStringLiteral("/ZQData"), QStringLiteral("ZQData")}},
                                                           true, home, made));
    EXPECT_EQ(QStringList{home + QStringLiteral("/ZQData (2)")}, made);

    // Deleting, moving or renaming the home folder stays refused.
    ASSERT_TRUE(QDir().mkpath(root() + QStringLiteral("/elsewhere")));
    const fmtest::Snapshot before = snapshot(root());
    EXPECT_NE(0u, TavrinEditorFileTransfers::deletePaths({home}));
    // The target has nothing to do with the data folder, so the refusal comes from the source,
    // which would take the data folder along.
    EXPECT_NE(0u, TavrinEditorFileTransfers::pasteToFolder({{home, QStringLiteral("home")}}, true,
                                                           root() + QStringLiteral("/elsewhere"), made));
    TavrinEditorSceneFileModel model(nullptr);
    ASSERT_TRUE(model.setCurrentPath(root()));
    ASSERT_TRUE(model.reload());
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.filePath(row) == home) {
            const QModelIndex name = model.index(row, TavrinEditorAbstractFileModel::COL_FILENAME);
            EXPECT_FALSE(model.setData(name, QStringLiteral("away"), Qt::EditRole));
        }
    }
    EXPECT_EQ(before, snapshot(root()));
}

TEST_F(FileWork, ReplacingKeepsTheOldFileOnFailure)
{
    const QString target = pc + QStringLiteral("/Vocal.zqs");
    const fmtest::Snapshot before = snapshot(root());
    // Each of the four calls fails for another reason: the source is missing, the source is a
    // folder, source and target are the same file, and the target is a folder. All must fail
    // before anything on disk changes, the target's old content included.
    EXPECT_FALSE(FS::replaceFile(pc + QStringLiteral("/missing.zqs"), target));
    EXPECT_FALSE(FS::replaceFile(pc + QStringLiteral("/Folder"), target));
    EXPECT_FALSE(FS::replaceFile(target, target));
    EXPECT_FALSE(FS::replaceFile(pc + QStringLiteral("/Keys.zqp"), pc + QStringLiteral("/Folder")));
    EXPECT_EQ(before, snapshot(root()));

    // The source is copied and not moved: "Keys.zqp" is still in the listing below. The listing
    // asks for hidden entries as well, so a leftover with a leading dot would show up.
    ASSERT_TRUE(FS::replaceFile(pc + QStringLiteral("/Keys.zqp"), target));
    EXPECT_EQ(QByteArray("keys"), fmtest::readFile(target));
    // No temporary file is left beside it.
    EXPECT_EQ((QStringList{QStringLiteral("Folder"), QStringLiteral("Keys.zqp"), QStringLiteral("Vocal.zqs")}),
              QDir(pc).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name));
}

// A disk that fills while a copy is written, at every stage, for files
// that fit the write buffer and for one that does not: the old file stays
// whole or no file appears, nothing is left beside it, and with room the
// copy lands.
TEST_F(FileWork, AFullDiskKeepsTheOldFileOrWritesNone)
{
    const QString folder = pc + QStringLiteral("/Folder");
    const QString old = folder + QStringLiteral("/Old.zqs");
    ASSERT_TRUE(writeFile(old, "old scene"));
    for (const int size : {4096, 16384, 65536}) {
        // The source is written before any limit is set. It lies outside the folder that is
        // compared, so rewriting it for each size does not disturb the snapshot.
        const QByteArray bytes = fmtest::filled(size);
        const QString source = pc + QStringLiteral("/Big.zqs");
        ASSERT_TRUE(writeFile(source, bytes));
        const fmtest::Snapshot before = snapshot(folder);
        // Each value is a file size limit too small for the complete copy, so the write breaks off
        // at different points. Both targets are tried every time: one that exists and must keep
        // its content, and one that must not appear.
        for (const rlim_t room : zqtest::roomsShortOf(static_cast<size_t>(size))) {
            for (const QString& target : {old, folder + QStringLiteral("/New.zqs")}) {
                // Starts as true so that only a failure reported by replaceFile can satisfy the
                // check below.
                bool copied = true;
                {
                    // The limit applies only inside this block. It must be gone before the checks,
                    // which may write messages, and before the larger source files of the later
                    // rounds are created.
                    zqtest::FileSizeLimit full(room);
                    ASSERT_TRUE(full.ok());
                    copied = FS::replaceFile(source, target);
                }
                EXPECT_FALSE(copied) << size << " bytes, room " << room << ", " << target.toStdString();
                EXPECT_EQ(before, snapshot(folder)) << size << " bytes, room " << room;
            }
        }
        {
            // The limit equals the file size exactly, so this is the smallest room in which the
            // copy has to succeed. Together with the rooms that fall short it checks both sides of
            // the border.
            zqtest::FileSizeLimit room(static_cast<rlim_t>(size));
            ASSERT_TRUE(room.ok());
            EXPECT_TRUE(FS::replaceFile(source, folder + QStringLiteral("/New.zqs"))) << size;
        }
        EXPECT_EQ(bytes, fmtest::readFile(folder + QStringLiteral("/New.zqs")));
        // Without this the next size would start with the file in place, and the case of a target
        // that does not exist yet would be tested only once.
        ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/New.zqs")));
    }
    // The old file was the target of every failed copy at every size, so it must still hold its
    // first content.
    EXPECT_EQ(QByteArray("old scene"), fmtest::readFile(old));
}

TEST_F(FileWork, DeletingRemovesLinksNotTargetsAndWidensNothing)
{
    const QString outside = root() + QStringLiteral("/outside");
    ASSERT_TRUE(writeFile(outside + QStringLiteral("/keep.txt"), "keep"));
    // The link lies inside the folder to be deleted and leads out of it. The deletion must remove
    // the link itself and not descend into the folder behind it.
    ASSERT_TRUE(QFile::link(outside, pc + QStringLiteral("/Folder/link")));
    const QString readOnly = pc + QStringLiteral("/Folder/ro.zqs");
    ASSERT_TRUE(writeFile(readOnly, "ro"));
    // Whether a file can be removed depends on its folder's permissions, not its own, so a
    // read-only file is no obstacle.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    const fmtest::Snapshot outsideBefore = snapshot(outside);
    // Kept to show that the deletion does not loosen permissions through the link on its way. The
    // content alone would not reveal such a change.
    const QFileDevice::Permissions keptPermissions = QFileInfo(outside + QStringLiteral("/keep.txt")).permissions();

    EXPECT_TRUE(FS::deleteFile(pc + QStringLiteral("/Folder")));
    EXPECT_FALSE(QFileInfo(pc + QStringLiteral("/Folder")).exists());
    EXPECT_EQ(outsideBefore, snapshot(outside));
    EXPECT_EQ(keptPermissions, QFileInfo(outside + QStringLiteral("/keep.txt")).permissions());
    EXPECT_FALSE(FS::deleteFile(pc + QStringLiteral("/missing")));
}

// Library bank model over a bank on a real folder.
class BankWork : public FileWork {
protected:
    void SetUp() override
    {
        // The base class has to run first because it sets the data path that the banks are built
        // on.
        FileWork::SetUp();
        banks.reset(new fmtest::FolderBanks(data));
    }
    void TearDown() override
    {
        // Undone in the opposite order to SetUp: the banks go first, while their folder is still
        // registered and on disk.
        banks.reset();
        FileWork::TearDown();
    }
    std::unique_ptr<fmtest::FolderBanks> banks;
};

TEST_F(BankWork, FailedWritesAreNotShown)
{
    (void)banks->libraryA.presetFile("P1.zqp", "Kick");
    (void)banks->libraryA.presetFile("P2.zqp", "Locked", 1);
    TavrinEditorZQModelLibrary model(0, nullptr);
    ASSERT_EQ(2, model.rowCount());
    const QModelIndex title = model.index(0, TavrinEditorZQModelLibrary::COL_TITLE);
    // Makes the bank refuse writes to this one key. The title shown afterwards must still be
    // "Kick", so the model may not take over a new value before the bank has accepted it.
    banks->libraryA.failWrites.insert("Info/Title");
    EXPECT_FALSE(model.setData(title, QStringLiteral("Snare"), Qt::EditRole));
    EXPECT_EQ(QStringLiteral("Kick"), model.data(title, Qt::DisplayRole).toString());
    banks->libraryA.failWrites.clear();
    // A null title, one of 17 characters and one with a line break. The simulated write failure is
    // already lifted, so these are refused for their content.
    for (const QString& bad : {QString(), QStringLiteral("seventeen chars!!"), QStringLiteral("a\nb")}) {
        EXPECT_FALSE(model.setData(title, bad, Qt::EditRole)) << bad.toStdString();
    }
    EXPECT_TRUE(model.setData(title, QStringLiteral("Snare"), Qt::EditRole));
    EXPECT_EQ(QStringLiteral("Snare"), model.data(title, Qt::DisplayRole).toString());
    // A protected entry takes no title and shows the protected background.
    const QModelIndex locked = model.index(1, TavrinEditorZQModelLibrary::COL_TITLE);
    EXPECT_FALSE(model.flags(locked) & Qt::ItemIsEditable);
    // As with the data folder's row, the missing edit flag is not enough: a direct call to setData
    // has to be refused too.
    EXPECT_FALSE(model.setData(locked, QStringLiteral("x"), Qt::EditRole));
    EXPECT_EQ(QColor(QStringLiteral("#CCCCCC")), model.data(locked, Qt::BackgroundRole).value<QColor>());
    // A protection write that fails leaves the entry as it was.
    banks->libraryA.failWrites.insert("Info/Protect");
    // Row 0 is unprotected, so this would switch protection on. After the failed write the lock
    // column must still show 0.
    EXPECT_NE(0u, model.toggleProtected(0));
    EXPECT_EQ(0u, model.data(model.index(0, TavrinEditorZQModelLibrary::COL_LOCK), Qt::DisplayRole).toUInt());
}

TEST_F(BankWork, IconColourAndRatingShowAndWrite)
{
    typedef TavrinEditorZQModelLibrary M;
    (void)banks->libraryA.presetFile("P1.zqp", "Kick");
    // The values are put straight into the bank's entry and so bypass the model's checks. The
    // model is built afterwards and has to cope with the rating of 7 when it reads it.
    scenetest::Entry& odd = banks->libraryA.presetFile("P2.zqp", "Odd");
    odd.info["Info/Rating"] = JVariant(7);
    odd.info["Info/Icon"] = scenetest::text("Drum");
    (void)banks->libraryA.presetFile("P3.zqp", "Locked", 1);
    M model(0, nullptr);
    ASSERT_EQ(3, model.rowCount());
    ASSERT_EQ(9, model.columnCount());
    const QStringList headers{QString(), QStringLiteral("Title"), QString(), QStringLiteral("Category"),
                              QStringLiteral("Icon"), QStringLiteral("Color"), QStringLiteral("Rate"),
                              QStringLiteral("Comment"), QStringLiteral("Date")};
    for (int c = 0; c < headers.size(); ++c) {
        EXPECT_EQ(headers.at(c), model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) << c;
    }
    // The lock column's header is a picture, no other header has one.
    for (int c = 0; c < headers.size(); ++c) {
        // Compares two truth values, so the test fails both when the lock column has no picture
        // and when another column has one.
        EXPECT_EQ(c == M::COL_LOCK, model.headerData(c, Qt::Horizontal, Qt::BackgroundRole).isValid()) << c;
    }
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
    // The columns run from 0 to 8, so 9 is the first one past the end and must give an invalid
    // value.
    EXPECT_FALSE(model.headerData(9, Qt::Horizontal, Qt::DisplayRole).isValid());
    // An empty icon shows the channel type's own; a rating outside 0..3
    // shows 0.
    EXPECT_FALSE(model.data(model.index(0, M::COL_ICON), Qt::DisplayRole).toString().isEmpty());
    EXPECT_EQ(QStringLiteral("Drum"), model.data(model.index(1, M::COL_ICON), Qt::DisplayRole).toString());
    EXPECT_EQ(QStringLiteral("Blue"), model.data(model.index(0, M::COL_COLOR), Qt::DisplayRole).toString());
    EXPECT_EQ(0u, model.data(model.index(1, M::COL_RATE), Qt::DisplayRole).toUInt());
    // The rating's edit value is the lock.
    EXPECT_EQ(1u, model.data(model.index(2, M::COL_RATE), Qt::EditRole).toUInt());
    EXPECT_EQ(0u, model.data(model.index(0, M::COL_RATE), Qt::EditRole).toUInt());

    EXPECT_TRUE(model.setData(model.index(0, M::COL_ICON), QStringLiteral("Vocal"), Qt::EditRole));
    EXPECT_TRUE(model.setData(model.index(0, M::COL_COLOR), QStringLiteral("Red"), Qt::EditRole));
    EXPECT_TRUE(model.setData(model.index(0, M::COL_RATE), 3u, Qt::EditRole));
    EXPECT_EQ(QStringLiteral("Vocal"), model.data(model.index(0, M::COL_ICON), Qt::DisplayRole).toString());
    EXPECT_EQ(QStringLiteral("Red"), model.data(model.index(0, M::COL_COLOR), Qt::DisplayRole).toString());
    EXPECT_EQ(3u, model.data(model.index(0, M::COL_RATE), Qt::DisplayRole).toUInt());
    // The rating was just written through setData although the cell is not flagged as editable.
    // For this column the missing flag rules out a cell editor, not the write.
    EXPECT_FALSE(model.flags(model.index(0, M::COL_RATE)) & Qt::ItemIsEditable);
    // The category editor hands in the category's number.
    EXPECT_TRUE(model.setData(model.index(0, M::COL_CATEGORY), 2u, Qt::DisplayRole));
    EXPECT_EQ(QStringLiteral("Drums"), model.data(model.index(0, M::COL_CATEGORY), Qt::DisplayRole).toString());
    // The category is written as a number and read back as text: 2 went in and "Drums" came out. A
    // name handed in instead of a number is refused.
    EXPECT_FALSE(model.setData(model.index(0, M::COL_CATEGORY), QStringLiteral("Keys"), Qt::DisplayRole));
    EXPECT_TRUE(model.flags(model.index(0, M::COL_ICON)) & Qt::ItemIsEditable);

    // Same value, bad values, locked entries and failed writes change
    // nothing that is shown.
    struct Case {
        int row, column;
        QVariant value;
    };
    // The cases build on the edits above: "Vocal" is refused for row 0 only because it is already
    // that row's icon. 4 lies just beyond the highest rating of 3, and the three cases of row 2
    // are refused because that entry is protected.
    const std::vector<Case> refused = {
        {0, M::COL_ICON, QStringLiteral("Vocal")}, {0, M::COL_COLOR, QString()},
        {0, M::COL_COLOR, QStringLiteral("a\tb")}, {0, M::COL_RATE, 4u},
        {0, M::COL_RATE, QStringLiteral("x")},     {2, M::COL_ICON, QStringLiteral("Bass")},
        {2, M::COL_COLOR, QStringLiteral("Red")},  {2, M::COL_RATE, 2u},
    };
    for (const Case& c : refused) {
        // Reads the value shown before each attempt, so the same check serves every column and no
        // expected text is needed.
        const QVariant before = model.data(model.index(c.row, c.column), Qt::DisplayRole);
        EXPECT_FALSE(model.setData(model.index(c.row, c.column), c.value, Qt::EditRole)) << c.row << "/" << c.column;
        EXPECT_EQ(before, model.data(model.index(c.row, c.column), Qt::DisplayRole));
    }
    banks->libraryA.failWrites.insert("Info/Color");
    EXPECT_FALSE(model.setData(model.index(0, M::COL_COLOR), QStringLiteral("Green"), Qt::EditRole));
    EXPECT_EQ(QStringLiteral("Red"), model.data(model.index(0, M::COL_COLOR), Qt::DisplayRole).toString());
}

TEST_F(BankWork, DeleteAsksTheBankAboutProtection)
{
    (void)banks->libraryA.presetFile("P1.zqp", "Kick");
    TavrinEditorZQModelLibrary model(0, nullptr);
    ASSERT_EQ(1, model.rowCount());
    // Protected behind the cache's back.
    banks->libraryA.entries[0].info["Info/Protect"] = JVariant(1);
    // The model has already read the entry as unprotected. The deletion must still fail, so
    // removeFile has to ask the bank at that moment and may not rely on what the model remembers.
    const fmtest::Snapshot before = snapshot(root());
    EXPECT_NE(0u, model.removeFile(0));
    EXPECT_EQ(before, snapshot(root()));
    banks->libraryA.entries[0].info["Info/Protect"] = JVariant(0);
    EXPECT_EQ(0u, model.removeFile(0));
    EXPECT_FALSE(QFileInfo(banks->libraryA.folder + QStringLiteral("/P1.zqp")).exists());
}

TEST_F(BankWork, TheLimitCountsEveryItemBeforeAnyIsWritten)
{
    // Leaves exactly one free place, since the bank holds 1000 items.
    for (int i = 0; i < 999; ++i) {
        (void)banks->libraryA.presetFile("E" + std::to_string(i) + ".zqp", "E");
    }
    TavrinEditorZQModelLibrary model(0, nullptr);
    // The same file twice counts as two items: 999 and 2 make 1001, one more than fits.
    const QList<TavrinEditorFileClipboard::CLIP_FILEINFO> two = {{pc + QStringLiteral("/Keys.zqp"), QString()},
                                                                 {pc + QStringLiteral("/Keys.zqp"), QString()}};
    const fmtest::Snapshot before = snapshot(root());
    QStringList made;
    // This is a move, so the unchanged snapshot also shows that the source was not removed.
    // Filling the last place and then failing on the second item would not be acceptable.
    EXPECT_EQ(kFileManagerBankFull, model.copyFiles(two, true, made));
    EXPECT_TRUE(made.isEmpty());
    EXPECT_EQ(before, snapshot(root()));
    // One bad item refuses the whole paste before anything is written.
    const QList<TavrinEditorFileClipboard::CLIP_FILEINFO> mixed = {{pc + QStringLiteral("/Keys.zqp"), QString()},
                                                                   {pc + QStringLiteral("/Vocal.zqs"), QString()}};
    // A scene does not belong in a library bank. These two items would exceed the limit as well,
    // yet the answer is not kFileManagerBankFull, so the kind of each item is checked before the
    // count.
    EXPECT_EQ(kFileManagerFailed, model.copyFiles(mixed, false, made));
    EXPECT_EQ(before, snapshot(root()));
    EXPECT_TRUE(model.isEnableAddFiles(1));
    EXPECT_FALSE(model.isEnableAddFiles(2));
    // A single item takes the last free place. It is a copy, so the source is still there
    // afterwards and the bank ends at exactly 1000.
    EXPECT_EQ(0u, model.copyFiles(two.mid(0, 1), false, made));
    ASSERT_EQ(1, made.size());
    EXPECT_EQ(QByteArray("keys"), fmtest::readFile(made.first()));
    EXPECT_TRUE(QFileInfo(pc + QStringLiteral("/Keys.zqp")).isFile());
    EXPECT_EQ(1000u, banks->libraryA.itemNum());
}

TEST_F(BankWork, MovesIntoTheBankRemoveOnlyComputerSources)
{
    TavrinEditorZQModelLibrary bankB(1, nullptr);
    QStringList made;
    // The flag true makes this a move, so the computer file is gone once the bank has its copy.
    EXPECT_EQ(0u, bankB.copyFiles({{pc + QStringLiteral("/Keys.zqp"), QString()}}, true, made));
    ASSERT_EQ(1, made.size());
    EXPECT_FALSE(QFileInfo(pc + QStringLiteral("/Keys.zqp")).exists());
    // A name made by the bank: 32 hexadecimal digits and the suffix.
    EXPECT_TRUE(QFileInfo(made.first()).fileName().contains(QRegExp(QStringLiteral("^[0-9A-F]{32}\\.zqp$"))));
    (void)bankB.reload();
    ASSERT_EQ(1, bankB.rowCount());
    // The path the bank reports for its row must be the one copyFiles returned, so a caller can
    // use that path to find the new entry.
    EXPECT_EQ(made.first(), bankB.data(bankB.index(0, 1), BankFilePathRole).toString());
}

TEST_F(BankWork, SceneSlotsShowTheBank)
{
    (void)banks->sceneA.sceneFile("A03", "Intro");
    (void)banks->sceneA.sceneFile("A05", "Locked", 1);
    TavrinEditorZQModelScene model(0, nullptr);
    // Every slot has a row, whether filled or not, so the row number is the slot number: row 3 is
    // "A03".
    ASSERT_EQ(100, model.rowCount());
    EXPECT_EQ(QStringLiteral("A03"), model.data(model.index(3, TavrinEditorZQModelScene::COL_NUMBER), Qt::DisplayRole));
    EXPECT_EQ(QStringLiteral("Intro"), model.data(model.index(3, TavrinEditorZQModelScene::COL_TITLE), Qt::DisplayRole));
    // The lock column has three values: 0 for an empty slot, 1 for a stored scene and 2 for a
    // protected one. In the library's lock column an unprotected entry shows 0 instead.
    EXPECT_EQ(1u, model.data(model.index(3, TavrinEditorZQModelScene::COL_LOCK), Qt::DisplayRole).toUInt());
    EXPECT_EQ(2u, model.data(model.index(5, TavrinEditorZQModelScene::COL_LOCK), Qt::DisplayRole).toUInt());
    EXPECT_EQ(0u, model.data(model.index(4, TavrinEditorZQModelScene::COL_LOCK), Qt::DisplayRole).toUInt());
    EXPECT_FALSE(model.flags(model.index(4, TavrinEditorZQModelScene::COL_TITLE)) & Qt::ItemIsEditable);
    banks->sceneA.failWrites.insert("Info/Title");
    EXPECT_FALSE(model.setData(model.index(3, TavrinEditorZQModelScene::COL_TITLE), QStringLiteral("Verse"),
                               Qt::EditRole));
    EXPECT_EQ(QStringLiteral("Intro"), model.data(model.index(3, TavrinEditorZQModelScene::COL_TITLE), Qt::DisplayRole));
    banks->sceneA.failWrites.clear();
    // A protected scene fails; an empty slot has nothing to delete.
    const fmtest::Snapshot before = snapshot(root());
    // Removing the protected scene in slot 5 is an error, while the empty slot 4 counts as success
    // with nothing done. Neither may change the disk.
    EXPECT_NE(0u, model.removeFile(5));
    EXPECT_EQ(0u, model.removeFile(4));
    EXPECT_EQ(before, snapshot(root()));
    // The slots end at 99, so 100 is the first row out of range and has to be refused.
    EXPECT_NE(0u, model.removeFile(100));
    EXPECT_EQ(0u, model.removeFile(3));
}

// The library bank's rows are the entries of its cache: every preset of
// the list in the list's order, unreadable ones left out, and an edit in
// the table lands in the cache the model shows.
TEST_F(BankWork, LibraryCacheHoldsTheRowsTheModelShows)
{
    (void)banks->libraryA.presetFile("P1.zqp", "Kick");
    scenetest::Entry& broken = banks->libraryA.presetFile("P2.zqp", "Broken");
    // Without its colour the entry cannot be read completely and is left out. "Odd" is third in
    // the bank's list but therefore stands at index 1 of the cache.
    broken.info.erase("Info/Color");
    scenetest::Entry& odd = banks->libraryA.presetFile("P3.zqp", "Odd", 1);
    odd.info["Info/Rating"] = JVariant(7);
    odd.info["Info/Icon"] = scenetest::text("");

    LibraryItemCacheListForManager cache;
    EXPECT_EQ(0u, cache.size());
    ASSERT_EQ(0u, cache.reload(LibraryItemCacheList::BANK_A));
    ASSERT_EQ(2u, cache.size());
    EXPECT_STREQ("Kick", cache[0].title.toString());
    EXPECT_STREQ("Odd", cache[1].title.toString());
    // The bank holds 7 here, which is no valid rating, and the cache stores none in its place. The
    // empty icon is likewise replaced while loading, by the default for the entry's channel type.
    EXPECT_EQ(LibraryItemCache::RATING_NONE, cache[1].rating);
    EXPECT_EQ(1u, cache[1].protect);
    EXPECT_STREQ(LibraryItemCacheList::getDefaultIconName(cache[1].chType).toString(), cache[1].icon.toString());
    EXPECT_TRUE(QDateTime::fromString(QString::fromUtf8(cache[0].dateTimeText.toString()),
                                      QStringLiteral("MM/dd/yyyy HH:mm:ss"))
                    .isValid());
    // Icon and colour edits: a bad argument, a bank without a list, a write.
    EXPECT_EQ(0x80000001u, cache.changeIcon(LibraryItemCacheList::BANK_A, cache[0].handle, nullptr));
    // The cast makes a bank number beyond A and B. The answer is an error code of its own, and the
    // lookup for the list returns null.
    EXPECT_EQ(0x80000003u, cache.changeColor(static_cast<LibraryItemCacheList::Bank>(2), cache[0].handle, "Red"));
    EXPECT_EQ(nullptr, LibraryItemCacheListForManager::getLibraryListPtr(static_cast<LibraryItemCacheList::Bank>(2)));
    EXPECT_EQ(0u, cache.changeColor(LibraryItemCacheList::BANK_A, cache[0].handle, "Red"));

    // Built only after the colour was changed through the separate cache above. That it shows
    // "Red" proves that the change reached the bank and not just that cache.
    TavrinEditorZQModelLibrary model(0, nullptr);
    ASSERT_EQ(2, model.rowCount());
    EXPECT_EQ(QStringLiteral("Red"), model.data(model.index(0, TavrinEditorZQModelLibrary::COL_COLOR), Qt::DisplayRole));
    EXPECT_EQ(QString::fromUtf8(cache[0].dateTimeText.toString()),
              model.data(model.index(0, TavrinEditorZQModelLibrary::COL_DATE), Qt::DisplayRole).toString());
    // The opposite direction: the edit goes through the model, and the separate cache sees it only
    // after loading again.
    EXPECT_TRUE(model.setData(model.index(0, TavrinEditorZQModelLibrary::COL_ICON), QStringLiteral("Drum"),
                              Qt::EditRole));
    (void)cache.reload(LibraryItemCacheList::BANK_A);
    EXPECT_STREQ("Drum", cache[0].icon.toString());
    EXPECT_EQ(QStringLiteral("Drum"), model.data(model.index(0, TavrinEditorZQModelLibrary::COL_ICON), Qt::DisplayRole));
    // The marking travels with the cache's entry and a reload clears it.
    EXPECT_TRUE(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(Qt::Checked, model.data(model.index(1, 0), Qt::CheckStateRole).toInt());
    (void)model.reload();
    EXPECT_EQ(Qt::Unchecked, model.data(model.index(1, 0), Qt::CheckStateRole).toInt());
}

// The scene bank's cache: 100 numbered slots with or without a list, the
// naming of a new file in the bank folder, and the copies it refuses.
TEST_F(BankWork, SceneCacheNumbersSlotsNamesFilesAndRefusesLockedSlots)
{
    (void)banks->sceneA.sceneFile("A02", "Intro");
    (void)banks->sceneA.sceneFile("A07", "Locked", 1);
    SceneItemCacheListForManager cache;
    // A new cache is empty. The 100 slots exist only after the first reload.
    EXPECT_EQ(0u, cache.size());
    ASSERT_EQ(0u, cache.reload(SceneItemCacheList::BANK_A));
    ASSERT_EQ(100u, cache.size());
    EXPECT_STREQ("A00", cache[0].number.toString());
    EXPECT_STREQ("A99", cache[99].number.toString());
    EXPECT_EQ(SceneItemCache::STATUS_STORED, cache[2].status);
    EXPECT_EQ(SceneItemCache::STATUS_PROTECTED, cache[7].status);
    EXPECT_STREQ("Intro", cache.searchSceneItemByNumber(QStringLiteral("A"), 2).title.toString());
    // A number from another bank gives an empty item and no error, so callers have to check
    // isEmpty.
    EXPECT_TRUE(cache.searchSceneItemByNumber(QStringLiteral("B"), 2).isEmpty());

    std::string name;
    // The new name comes back through the argument: 32 hexadecimal digits and the scene suffix,
    // the same form as in the library bank.
    ASSERT_EQ(0u, cache.makeSceneFileName(name));
    EXPECT_TRUE(QString::fromStdString(name).contains(QRegExp(QStringLiteral("^[0-9A-F]{32}\\.zqs$"))));
    ASSERT_TRUE(writeFile(banks->sceneA.folder + QStringLiteral("/Taken.zqs"), "x"));
    name = "Taken.zqs";
    // Works like the numbering in ordinary folders, but always within the bank's own folder. An
    // empty name is refused.
    EXPECT_EQ(0u, cache.correctFileName(name));
    EXPECT_EQ("Taken (2).zqs", name);
    name.clear();
    EXPECT_NE(0u, cache.correctFileName(name));

    // A proper scene file, so that the refusals below are due to the slot and not to the source.
    const QString source = pc + QStringLiteral("/Verse.zqs");
    ASSERT_TRUE(writeFile(source, "scene Verse"));
    const fmtest::Snapshot before = snapshot(root());
    EXPECT_NE(0u, cache.copyFromFile(7, source));
    // The file that slot 2 already uses. Copying it into its own slot would make source and target
    // the same, so it is refused like a protected slot or one past the end.
    const QString own = QDir(banks->sceneA.folder).filePath(QString::fromStdString(banks->sceneA.fileName(cache[2].handle)));
    EXPECT_NE(0u, cache.copyFromFile(2, own));
    EXPECT_NE(0u, cache.copyFromFile(100, source));
    EXPECT_EQ(before, snapshot(root()));

    // Bank B has no list here: its slots are numbered and empty.
    banks.reset();
    // With the banks gone, loading still returns 0 and fills in the slot numbers, so a missing
    // list looks like an empty bank. TearDown resets the pointer once more, which does nothing on
    // an empty one.
    SceneItemCacheListForManager none;
    EXPECT_EQ(0u, none.reload(SceneItemCacheList::BANK_B));
    ASSERT_EQ(100u, none.size());
    EXPECT_STREQ("B05", none[5].number.toString());
    EXPECT_TRUE(none[5].isEmpty());
}

} // namespace

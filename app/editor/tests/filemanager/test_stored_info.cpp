// The computer side shows and edits what preset and scene files store about
// themselves; files written by the project's own items, in a temporary
// folder.
#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorFileManagerAbstractPage.h"
#include "FileManager/TavrinEditorLibrarySceneManagerWnd.h"
#include "ConsoleFields.h"
#include "FileManagerTestSupport.h"
#include "MMS/Core/IField.h"
#include "MMSFunc/config/mmsf_ConsoleFamilyImpls.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_FieldFactory.h"
#include "MMSFunc/mmsf_LibraryItem.h"
#include "MMSFunc/mmsf_SceneItem.h"
#include "TavrinCore/TavrinProductInfo.h"

using namespace TAVRIN;
using fmtest::snapshot;
using fmtest::writeFile;

namespace {

// Answers the same descriptor folder whatever it is asked for, since the argument is ignored. It
// is a plain function because its address goes both to consolefields::build and to the field
// factory.
std::string descriptorFolder(const char*)
{
    return std::string(ZQ_RESOURCES_DIR) + "/Descriptor";
}

// Fixture whose helpers write real preset and scene files into a temporary folder. GoogleTest
// builds a new fixture object for each test, so the folder and the collection start fresh every
// time.
class StoredInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)MMSFUNC::installConsoleFamilyImpls();
        ASSERT_TRUE(m_dir.isValid());
        // The product information names its own descriptor folder when it
        // first comes up; the tests read the project's.
        (void)TavrinProductInfo::getInstance();
        // Read after the product information has come up, so that TearDown puts back the folder
        // function set by then and not an earlier one.
        m_savedDescriptors = MMSFUNC::FieldFactory::defaultFolderFunction();
        ASSERT_TRUE(consolefields::build(&descriptorFolder));
        MMSFUNC::FieldFactory::setDefaultFolderFunction(&descriptorFolder);
        // The mixing data a preset or scene stores.
        for (unsigned int f = 0; f < m_collection.fieldNum(); ++f) {
            // The collection can answer null for a number below fieldNum(), so gaps are passed
            // over.
            if (m_collection.field(f) != nullptr) {
                (void)m_collection.field(f)->setDefaultPrms(nullptr, 0, 1, 0);
            }
        }
    }
    // The folder function is static state of the factory. Without putting it back, tests that run
    // later in the same process would go on reading the folder chosen here.
    void TearDown() override { MMSFUNC::FieldFactory::setDefaultFolderFunction(m_savedDescriptors); }
    QString folder() const { return m_dir.path(); }
    // Writes one preset through the project's own item; 0 means success in both calls. The
    // category may be null. The ASSERT macros need a void function, and a failure leaves just this
    // helper, so tests look their row up and check it before they use it.
    void preset(const char* file, const char* title, const char* comment, const char* category)
    {
        // The item keeps the folder text it is given.
        const QByteArray where = folder().toUtf8();
        // Declared after the folder bytes and therefore destroyed before them. A temporary
        // toUtf8() inside the initialize call would be gone by the time store runs.
        MMSFUNC::LibraryItem item;
        ASSERT_EQ(0u, item.initialize(m_collection, where.constData()));
        ASSERT_EQ(0u, item.store("CH", 3, file, title, comment, category, "", 0, 0));
    }
    // The counterpart of preset for scenes. The slot text is the same "A01" for every scene
    // written here, so the files differ by name, title and comment.
    void scene(const char* file, const char* title, const char* comment)
    {
        // A named variable for the same reason as in preset: the bytes have to outlive the item.
        const QByteArray where = folder().toUtf8();
        MMSFUNC::SceneItem item;
        ASSERT_EQ(0u, item.initialize(m_collection, where.constData()));
        ASSERT_EQ(0u, item.store(file, "A01", title, comment, "", 0, 0, nullptr, nullptr));
    }
    // Finds a row by its full path and answers -1 when there is none, so tests do not depend on
    // the listing's order. It is a template so that both the library and the scene model can be
    // passed. The comparison is case-sensitive: "Up.ZQP" has to be asked for in that spelling.
    template <class Model>
    int rowOf(const Model& model, const QString& name) const
    {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.filePath(row) == QDir(folder()).filePath(name)) {
                return row;
            }
        }
        return -1;
    }

    QTemporaryDir m_dir;
    MMSFUNC::FieldCollectionForZQ m_collection;
    // The folder function found in SetUp, kept for TearDown.
    MMSFUNC::FieldFactory::FolderFunction m_savedDescriptors = nullptr;
};

} // namespace

TEST_F(StoredInfo, LibraryRowsShowWhatThePresetStores)
{
    preset("Kick.zqp", "Kick drum", "tight", "Drums");
    preset("Up.ZQP", "Shout", "", nullptr);
    ASSERT_TRUE(writeFile(folder() + QStringLiteral("/Broken.zqp"), "not a preset"));
    ASSERT_TRUE(writeFile(folder() + QStringLiteral("/Show.zqf"), "project"));
    TavrinEditorLibraryFileModel model(nullptr);
    ASSERT_TRUE(model.setCurrentPath(folder()));
    ASSERT_TRUE(model.reload());
    // The nine columns are numbered 0 to 8. The checks below use 1 for the name, 2 for the title,
    // 3 for the protection, 7 for the comment and 8 for the time.
    ASSERT_EQ(9, model.columnCount());
    EXPECT_EQ(QStringLiteral("Title"), model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(QStringLiteral("Comment"), model.headerData(7, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_TRUE(model.headerData(3, Qt::Horizontal, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.headerData(2, Qt::Horizontal, Qt::BackgroundRole).isValid());

    const int kick = rowOf(model, QStringLiteral("Kick.zqp"));
    ASSERT_GE(kick, 0);
    EXPECT_EQ(QStringLiteral("Kick drum"), model.data(model.index(kick, 2), Qt::DisplayRole).toString());
    EXPECT_EQ(QStringLiteral("tight"), model.data(model.index(kick, 7), Qt::DisplayRole).toString());
    EXPECT_EQ(0u, model.data(model.index(kick, 3), Qt::DisplayRole).toUInt());
    EXPECT_TRUE(model.data(model.index(kick, 4), Qt::DisplayRole).isValid());
    // The time column answers a real QDateTime under SortRole, apart from its display text, so
    // sorting need not compare formatted dates.
    EXPECT_TRUE(model.data(model.index(kick, 8), SortRole).toDateTime().isValid());
    EXPECT_TRUE(model.data(model.index(kick, 5), ChTypeRole).isValid());
    EXPECT_TRUE(model.flags(model.index(kick, 2)) & Qt::ItemIsEditable);
    // The protection cell has no text editor; its state is changed through toggleProtected.
    EXPECT_FALSE(model.flags(model.index(kick, 3)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(kick, 8)) & Qt::ItemIsEditable);

    // A capital suffix is a preset like any other.
    const int up = rowOf(model, QStringLiteral("Up.ZQP"));
    ASSERT_GE(up, 0);
    EXPECT_EQ(QStringLiteral("Shout"), model.data(model.index(up, 2), Qt::DisplayRole).toString());

    // Unreadable presets and project files: empty cells, free, only the
    // name editable (and a broken preset's write fails).
    for (const QString& name : {QStringLiteral("Broken.zqp"), QStringLiteral("Show.zqf")}) {
        const int row = rowOf(model, name);
        ASSERT_GE(row, 0) << name.toStdString();
        EXPECT_EQ(QString(), model.data(model.index(row, 2), Qt::DisplayRole).toString());
        EXPECT_EQ(QString(), model.data(model.index(row, 8), Qt::DisplayRole).toString());
        EXPECT_FALSE(model.data(model.index(row, 8), SortRole).toDateTime().isValid());
        EXPECT_FALSE(model.isProtected(row));
        EXPECT_TRUE(model.flags(model.index(row, 1)) & Qt::ItemIsEditable);
        // The whole folder is recorded, so a refused edit that still left a changed or additional
        // file behind would show up as a difference.
        const fmtest::Snapshot before = snapshot(folder());
        EXPECT_FALSE(model.setData(model.index(row, 2), QStringLiteral("New"), Qt::EditRole));
        // toggleProtected answers 0 for success, so any other number is the expected refusal here.
        EXPECT_NE(0u, model.toggleProtected(model.index(row, 3)));
        EXPECT_EQ(before, snapshot(folder()));
    }
}

// Takes one preset through its states in order: edited while free, refused texts, protected,
// refused edit, freed again. Each step relies on the title "Bass drum" left by the first edit.
TEST_F(StoredInfo, LibraryEditsGoIntoTheFileAndProtectionLocksThem)
{
    preset("Kick.zqp", "Kick drum", "tight", "Drums");
    TavrinEditorLibraryFileModel model(nullptr);
    ASSERT_TRUE(model.setCurrentPath(folder()));
    ASSERT_TRUE(model.reload());
    const int row = rowOf(model, QStringLiteral("Kick.zqp"));
    ASSERT_GE(row, 0);
    const QFileInfo file(QDir(folder()).filePath(QStringLiteral("Kick.zqp")));

    ASSERT_TRUE(model.setData(model.index(row, 2), QStringLiteral("Bass drum"), Qt::EditRole));
    ASSERT_TRUE(model.setData(model.index(row, 7), QStringLiteral("boomy"), Qt::EditRole));
    // Read back from the file with the static reader and not from the model, whose row could hold
    // the new text even if nothing had been written.
    EXPECT_EQ(QStringLiteral("Bass drum"), TavrinEditorLibraryFileModel::readStoredInfo(file).title);
    EXPECT_EQ(QStringLiteral("boomy"), TavrinEditorLibraryFileModel::readStoredInfo(file).comment);

    // Hostile or oversized texts are refused and the file keeps its own.
    const fmtest::Snapshot before = snapshot(folder());
    // A title may be neither empty nor contain a line break or tab, and it ends at 16 characters;
    // the last text here has 25. A refusal must also leave the shown title alone, hence the second
    // check in the loop.
    for (const QString& bad : {QString(), QStringLiteral("a\nb"), QStringLiteral("tab\there"),
                               QStringLiteral("far too long a title here")}) {
        EXPECT_FALSE(model.setData(model.index(row, 2), bad, Qt::EditRole)) << bad.toStdString();
        EXPECT_EQ(QStringLiteral("Bass drum"), model.data(model.index(row, 2), Qt::DisplayRole).toString());
    }
    // Comments may be longer than titles, but 40 characters are over their limit of 32.
    EXPECT_FALSE(model.setData(model.index(row, 7), QString(40, QLatin1Char('x')), Qt::EditRole));
    // The time column takes no edits, even when the text looks like a date.
    EXPECT_FALSE(model.setData(model.index(row, 8), QStringLiteral("01/01/2000 00:00:00"), Qt::EditRole));
    // One comparison covers all six refusals above.
    EXPECT_EQ(before, snapshot(folder()));

    EXPECT_EQ(0u, model.toggleProtected(model.index(row, 3)));
    EXPECT_TRUE(model.isProtected(row));
    // For presets 0 stands for free and 1 for protected; scenes use other numbers.
    EXPECT_EQ(1u, model.data(model.index(row, 3), Qt::DisplayRole).toUInt());
    EXPECT_EQ(QColor(QStringLiteral("#CCCCCC")), model.data(model.index(row, 5), Qt::BackgroundRole).value<QColor>());
    EXPECT_EQ(1u, TavrinEditorLibraryFileModel::readStoredInfo(file).protectState);
    // Columns 3 and 8 are left out because they are not editable in a free row either.
    for (int column : {2, 4, 5, 6, 7}) {
        EXPECT_FALSE(model.flags(model.index(row, column)) & Qt::ItemIsEditable) << column;
    }
    // Taken anew, because switching the protection on has itself changed the file.
    const fmtest::Snapshot locked = snapshot(folder());
    // "Snare" would pass the title rules, so a refusal here can come from the protection alone.
    EXPECT_FALSE(model.setData(model.index(row, 2), QStringLiteral("Snare"), Qt::EditRole));
    EXPECT_EQ(locked, snapshot(folder()));
    EXPECT_EQ(QStringLiteral("Bass drum"), model.data(model.index(row, 2), Qt::DisplayRole).toString());

    // Freed again, and a fresh listing reads the same from the file.
    EXPECT_EQ(0u, model.toggleProtected(model.index(row, 3)));
    EXPECT_FALSE(model.isProtected(row));
    ASSERT_TRUE(model.reload());
    // The row is looked up again, since the number found before belongs to the listing that reload
    // has replaced.
    EXPECT_EQ(QStringLiteral("Bass drum"), model.data(model.index(rowOf(model, QStringLiteral("Kick.zqp")), 2),
                                                      Qt::DisplayRole).toString());
}

// Follows a readable scene and a junk file side by side, then edits the scene, protects it and
// tries to edit it again. Scenes have fewer columns than presets: title 2, protection 3, comment 4
// and time 5.
TEST_F(StoredInfo, SceneRowsShowAndEditWhatTheSceneStores)
{
    scene("Intro.zqs", "Intro", "house open");
    ASSERT_TRUE(writeFile(folder() + QStringLiteral("/Junk.zqs"), "junk"));
    TavrinEditorSceneFileModel model(nullptr);
    ASSERT_TRUE(model.setCurrentPath(folder()));
    ASSERT_TRUE(model.reload());
    ASSERT_EQ(6, model.columnCount());
    const int row = rowOf(model, QStringLiteral("Intro.zqs"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(QStringLiteral("Intro"), model.data(model.index(row, 2), Qt::DisplayRole).toString());
    EXPECT_EQ(QStringLiteral("house open"), model.data(model.index(row, 4), Qt::DisplayRole).toString());
    // Scenes number their states differently from presets: 1 is free and 2 is protected, while a
    // file that cannot be read shows 0. Intro.zqs goes from 1 to 2 in this test and Junk.zqs stays
    // at 0.
    EXPECT_EQ(1u, model.data(model.index(row, 3), Qt::DisplayRole).toUInt());
    EXPECT_FALSE(model.isProtected(row));
    EXPECT_FALSE(model.data(model.index(row, 5), Qt::DisplayRole).toString().isEmpty());

    const int junk = rowOf(model, QStringLiteral("Junk.zqs"));
    ASSERT_GE(junk, 0);
    EXPECT_EQ(0u, model.data(model.index(junk, 3), Qt::DisplayRole).toUInt());
    EXPECT_EQ(QString(), model.data(model.index(junk, 2), Qt::DisplayRole).toString());
    // State 0 must not be taken for protected, so the junk row gets no background of its own.
    EXPECT_FALSE(model.data(model.index(junk, 2), Qt::BackgroundRole).isValid());

    ASSERT_TRUE(model.setData(model.index(row, 2), QStringLiteral("Verse"), Qt::EditRole));
    // An empty comment is accepted and clears the stored one, whereas an empty title is refused.
    ASSERT_TRUE(model.setData(model.index(row, 4), QString(), Qt::EditRole));
    const QFileInfo file(QDir(folder()).filePath(QStringLiteral("Intro.zqs")));
    EXPECT_EQ(QStringLiteral("Verse"), TavrinEditorSceneFileModel::readStoredInfo(file).title);
    EXPECT_EQ(QString(), TavrinEditorSceneFileModel::readStoredInfo(file).comment);

    EXPECT_EQ(0u, model.toggleProtected(model.index(row, 3)));
    EXPECT_EQ(2u, model.data(model.index(row, 3), Qt::DisplayRole).toUInt());
    EXPECT_TRUE(model.isProtected(row));
    // The background of a protected row reaches the name column too.
    EXPECT_TRUE(model.data(model.index(row, 1), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.flags(model.index(row, 2)) & Qt::ItemIsEditable);
    const fmtest::Snapshot locked = snapshot(folder());
    // This text is short enough for a comment, so the protection is what refuses it.
    EXPECT_FALSE(model.setData(model.index(row, 4), QStringLiteral("changed"), Qt::EditRole));
    EXPECT_EQ(locked, snapshot(folder()));
    EXPECT_EQ(2u, TavrinEditorSceneFileModel::readStoredInfo(file).protectState);
}

TEST_F(StoredInfo, PressingTheLockCellProtectsTheFile)
{
    scene("Intro.zqs", "Intro", "");
    // A static setting, pointed into the temporary folder before the window is built and cleared
    // again on the last line of the test.
    TavrinEditorFileManagerFS::setUserDataFolder(folder() + QStringLiteral("/ZQData"));
    TavrinEditorLibrarySceneManagerWnd window(nullptr);
    TavrinEditorFileManagerAbstractPage* page = window.scenePage();
    ASSERT_EQ(0u, page->updateCurrentPath(folder()));
    QTableView* table = page->fileTable();
    table->resize(900, 300);
    // The scene page is tab 1; the library page is tab 0.
    window.tabs()->setCurrentIndex(1);
    int row = -1;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        // The search runs over the model the table shows, so the row can be used with the table
        // directly. It stays -1 when no path ends in the file name.
        row = table->model()->index(r, 0).data(FilePathRole).toString().endsWith(QStringLiteral("Intro.zqs")) ? r : row;
    }
    ASSERT_GE(row, 0);
    EXPECT_EQ(QStringLiteral("Intro"), table->model()->index(row, 2).data().toString());
    const QModelIndex lock = table->model()->index(row, TavrinEditorAbstractFileModel::COL_PROTECT);
    // Emitting the view's own signal stands for a mouse press on the cell and needs no visible
    // window or cell position. It exercises whatever the page has connected to it.
    emit table->pressed(lock);
    const QFileInfo file(QDir(folder()).filePath(QStringLiteral("Intro.zqs")));
    EXPECT_EQ(2u, TavrinEditorSceneFileModel::readStoredInfo(file).protectState);
    // The index taken before the press is read again, so the toggle has to change the row in place
    // and keep the listing.
    EXPECT_EQ(2u, lock.data().toUInt());
    emit table->pressed(lock);
    // A second press frees the scene again: 1, then 2, then 1.
    EXPECT_EQ(1u, TavrinEditorSceneFileModel::readStoredInfo(file).protectState);
    TavrinEditorFileManagerFS::setUserDataFolder(QString());
}

// Titles and comments are held in whole characters up to their limits, also
// characters outside the basic plane: what the editor shows is what the
// file keeps.
TEST_F(StoredInfo, TitlesAndCommentsKeepWholeCharactersUpToTheirLimits)
{
    scene("Intro.zqs", "Intro", "");
    preset("Kick.zqp", "Kick drum", "", "Drums");
    TavrinEditorFileManagerFS::setUserDataFolder(folder() + QStringLiteral("/ZQData"));
    TavrinEditorLibrarySceneManagerWnd window(nullptr);
    // Both characters lie beyond U+FFFF, so QString stores each as a surrogate pair: size()
    // answers 2 for one visible character.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const auto times = [](const QString& text, int n) { return text.repeated(n); };
    // Fifteen letters leave room for exactly one more character in a title of 16.
    const QString a15 = QString(15, QLatin1Char('a'));
    // The limits count characters, not UTF-16 units: 16 for titles and 32 for comments. Fifteen
    // letters and a smile take 17 units but are 16 characters, so the smile stays whole and the
    // following "b" is dropped. A limit on units would cut the smile in half.
    const struct {
        bool pasted;
        bool title;
        QString text;
        QString stored;
    } cases[] = {
        {false, true, times(smile, 16), times(smile, 16)},
        {false, true, a15 + smile + QStringLiteral("b"), a15 + smile},
        {false, true, QString(16, QLatin1Char('a')) + smile, QString(16, QLatin1Char('a'))},
        {true, true, times(clef, 17), times(clef, 16)},
        {true, true, a15 + smile + smile, a15 + smile},
        {true, true, QStringLiteral("Kick ") + smile, QStringLiteral("Kick ") + smile},
        {false, false, times(clef, 33), times(clef, 32)},
        {true, false, QString(31, QLatin1Char('c')) + smile + smile, QString(31, QLatin1Char('c')) + smile},
    };
    // What differs between the two pages, so that one loop can run the same cases on both: the
    // tab, the columns, the file and the reader that fetches the stored texts.
    struct Side {
        TavrinEditorFileManagerAbstractPage* page;
        int tab, titleColumn, commentColumn;
        QString file;
        std::function<TavrinEditorAbstractFileModel::StoredInfo(const QFileInfo&)> read;
    };
    const Side sides[] = {
        {window.scenePage(), 1, 2, 4, QStringLiteral("Intro.zqs"), &TavrinEditorSceneFileModel::readStoredInfo},
        {window.libraryPage(), 0, 2, 7, QStringLiteral("Kick.zqp"), &TavrinEditorLibraryFileModel::readStoredInfo},
    };
    for (const Side& side : sides) {
        window.tabs()->setCurrentIndex(side.tab);
        ASSERT_EQ(0u, side.page->updateCurrentPath(folder()));
        QTableView* table = side.page->fileTable();
        int row = -1;
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            row = table->model()->index(r, 0).data(FilePathRole).toString().endsWith(side.file) ? r : row;
        }
        ASSERT_GE(row, 0);
        const QFileInfo file(QDir(folder()).filePath(side.file));
        for (const auto& c : cases) {
            // Names the file, the way of input and the text in a failure message, since the checks
            // below run for many combinations.
            const std::string label = side.file.toStdString() + (c.pasted ? " pasted " : " typed ") + c.text.toStdString();
            const QModelIndex cell = table->model()->index(row, c.title ? side.titleColumn : side.commentColumn);
            table->edit(cell);
            // indexWidget also answers the editor that edit() has just opened for the cell. It is
            // null when the cell refused to open one.
            auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(cell));
            ASSERT_NE(nullptr, editor) << label;
            // The cases share one row, so the editor opens with the text of an earlier case, which
            // would otherwise count towards the limit.
            editor->clear();
            if (c.pasted) {
                // Pasting hands the editor the whole text at once, so the cut has to fall between
                // characters and not inside a pair.
                QApplication::clipboard()->setText(c.text);
                editor->paste();
            } else {
                // Going through UCS-4 gives one key event per character, with both halves of a
                // surrogate pair in the same event.
                for (const uint code : c.text.toUcs4()) {
                    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&code, 1));
                    QCoreApplication::sendEvent(editor, &key);
                }
            }
            // Taken before Return is sent, because the editor is finished with after that and the
            // pointer is not used again.
            const QString shown = editor->text();
            EXPECT_EQ(c.stored, shown) << label;
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // No events are processed between Return and the reading below, so the text has to
            // reach the file within this call.
            QCoreApplication::sendEvent(editor, &enter);
            const TavrinEditorAbstractFileModel::StoredInfo stored = side.read(file);
            // The text seen in the editor, the one in the file and the one in the cell have to
            // agree; a difference would mean that something was cut after the user had last seen
            // it.
            EXPECT_EQ(shown, c.title ? stored.title : stored.comment) << label;
            EXPECT_EQ(shown, cell.data().toString()) << label;
        }
    }
    TavrinEditorFileManagerFS::setUserDataFolder(QString());
}

// The manager window offscreen: its tabs and actions, copy, cut, paste,
// delete and drop between computer folders and both banks, stale bank
// lists, and a picture of the window.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorFileManagerAbstractPage.h"
#include "FileManager/TavrinEditorFileManagerLibraryPage.h"
#include "FileManager/TavrinEditorFileManagerScenePage.h"
#include "FileManager/TavrinEditorLibrarySceneManagerWnd.h"
#include "FileManager/TavrinEditorSortFilterModels.h"
#include "FileManagerTestSupport.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "zqtest/FileSizeLimit.h"
#include "zqtest/ModalAnswer.h"

using namespace TAVRIN;
using fmtest::filled;
using fmtest::snapshot;
using fmtest::writeFile;

namespace {

// Files that fit the write buffer and one that does not; a disk that fills
// is tried at every stage of their copy (zqtest::roomsShortOf).
const int kFileSizes[] = {4096, 16384, 65536};

// Each test gets its own temporary tree: ZQData for the two kinds of banks and Documents with
// three files and the empty folder Sub. Both pages start in Documents with empty banks, and the
// texts the pages would show in message boxes land in messages instead of blocking the run.
class ManagerWindow : public ::testing::Test {
protected:
    // The order matters: the files must exist before the pages list them, the data folder must be
    // set before the banks and the window are built, and the clipboard is a singleton that would
    // otherwise carry items over from the test before. A failed ASSERT here makes gtest skip the
    // test body but still run TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        data = m_root.path() + QStringLiteral("/ZQData");
        pc = m_root.path() + QStringLiteral("/Documents");
        ASSERT_TRUE(writeFile(pc + QStringLiteral("/Keys.zqp"), "keys"));
        ASSERT_TRUE(writeFile(pc + QStringLiteral("/Bass.zqp"), "bass"));
        ASSERT_TRUE(writeFile(pc + QStringLiteral("/Intro.zqs"), "intro"));
        ASSERT_TRUE(QDir().mkpath(pc + QStringLiteral("/Sub")));
        TavrinEditorFileManagerFS::setUserDataFolder(data);
        banks.reset(new fmtest::FolderBanks(data));
        (void)TavrinEditorFileClipboard::getInstance()->clearFileInfo();
        // The hook stands in for the message boxes. A plain notice returns false whatever answer
        // holds; a question returns answer, so a test says No by setting answer to false. The
        // lambda captures this, so it must not outlive the fixture object.
        TavrinEditorFileManagerAbstractPage::setMessageHook([this](const QString& text, bool question) {
            messages << text;
            return question && answer;
        });
        window.reset(new TavrinEditorLibrarySceneManagerWnd(nullptr));
        ASSERT_EQ(0u, window->libraryPage()->updateCurrentPath(pc));
        ASSERT_EQ(0u, window->scenePage()->updateCurrentPath(pc));
    }
    // Undoes SetUp from the top down: the window goes first, while the banks and the hook it may
    // still use are alive. The hook and the data folder are static settings, so they are put back
    // to empty values here; otherwise the next test would start with a hook that points at a
    // destroyed fixture.
    void TearDown() override
    {
        window.reset();
        TavrinEditorFileManagerAbstractPage::setMessageHook(TavrinEditorFileManagerAbstractPage::MessageHook());
        banks.reset();
        TavrinEditorFileManagerFS::setUserDataFolder(QString());
    }

    // Selects exactly the rows of a table whose path ends with one of the
    // names (or, for scene slots, whose number is one of them).
    static void select(QTableView* table, const QStringList& names)
    {
        // Rows are only added to the selection below, so it has to start empty. An empty name list
        // therefore just deselects everything, which some tests use on purpose.
        table->clearSelection();
        QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // The two path roles are joined so that one helper serves both the computer table and
            // the bank tables: a role that a model does not fill gives an empty string and leaves
            // the other path as it is.
            const QString path = model->index(row, 0).data(FilePathRole).toString() +
                                 model->index(row, 0).data(BankFilePathRole).toString();
            // An empty scene slot has no file to match, so it can only be found by the text in
            // column 1, such as A04.
            const QString number = model->index(row, 1).data(Qt::DisplayRole).toString();
            for (const QString& name : names) {
                // The test for an empty path keeps a row without a file from matching by file
                // name. The comparison is exact and case-sensitive, and a name that matches no row
                // is silently passed over.
                if ((!path.isEmpty() && QFileInfo(path).fileName() == name) || number == name) {
                    // Select without Clear adds the row to those already chosen. The Rows flag
                    // widens the choice to the whole row, which selectedRows() needs, as it
                    // reports only rows selected in full.
                    table->selectionModel()->select(model->index(row, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
                }
            }
        }
    }
    // Shows the window and gives a widget of it the keyboard focus, as a
    // click would.
    void focus(QWidget* widget)
    {
        // A window that is already active is left alone, so repeated calls within a test cost
        // little. The 60000 ms is an upper limit, not a delay: the wait ends as soon as the window
        // is active. A failed ASSERT leaves only this helper, not the calling test.
        if (!window->isActiveWindow()) {
            window->show();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 60000));
        }
        widget->setFocus();
        // After a popup the window may come back a little later.
        ASSERT_TRUE(QTest::qWaitFor(
            [widget]() {
                // The focus is asked for again on each poll, because a request made while the
                // window is not active does not give the widget the focus at once.
                widget->setFocus();
                return widget->hasFocus();
            },
            60000));
    }
    static QStringList files(const QString& folder)
    {
        // Hidden files are listed too, so that a leftover temporary file with a leading dot is
        // counted. Subfolders are not, and a folder that does not exist gives an empty list just
        // like an empty one.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // A snapshot of this root covers the computer folder and the data folder together, so one
    // comparison shows that an operation changed neither side.
    QString m_rootPath() const { return m_root.path(); }

    QString data;
    QString pc;
    QStringList messages;
    // Questions are answered with Yes unless a test says otherwise.
    bool answer = true;
    // Tests fill these banks directly, behind the window's back, so they call updateZQList()
    // afterwards to make a page show the change.
    std::unique_ptr<fmtest::FolderBanks> banks;
    std::unique_ptr<TavrinEditorLibrarySceneManagerWnd> window;

private:
    // Being the last member, this would be destroyed first and take the folder with it. The
    // explicit resets in TearDown are what end the window and the banks while their files still
    // exist.
    QTemporaryDir m_root;
};

TEST_F(ManagerWindow, OpensOnTheLibraryTabWithBankAAndItsActions)
{
    EXPECT_EQ(QStringLiteral("Manage Library/Scene"), window->windowTitle());
    EXPECT_EQ(QSize(945, 693), window->size());
    EXPECT_EQ(Qt::ApplicationModal, window->windowModality());
    ASSERT_EQ(2, window->tabs()->count());
    EXPECT_EQ(QStringLiteral("Library"), window->tabs()->tabText(0));
    EXPECT_EQ(QStringLiteral("Scene"), window->tabs()->tabText(1));
    EXPECT_EQ(0, window->tabs()->currentIndex());
    EXPECT_EQ(window->libraryPage(), window->getCurPagePtr());
    EXPECT_EQ(0u, window->libraryPage()->bankIndex());
    EXPECT_EQ(0u, window->scenePage()->bankIndex());
    const struct {
        const char* name;
        const char* shortcut;
    } actions[] = {{"actionNewFolder", "Ctrl+N"}, {"actionCopy", "Ctrl+C"},       {"actionCut", "Ctrl+X"},
                   {"actionPaste", "Ctrl+V"},     {"actionDelete", "Ctrl+Backspace"}, {"actionSelect_All", "Ctrl+A"},
                   {"actionDirUp", "Ctrl+Up"}};
    for (const auto& a : actions) {
        // Actions are looked up by object name, so renaming one in the window breaks this lookup.
        // The ASSERT that follows stops the test before a null pointer is used.
        QAction* action = window->action(a.name);
        ASSERT_NE(nullptr, action) << a.name;
        EXPECT_EQ(QKeySequence(QString::fromLatin1(a.shortcut)), action->shortcut()) << a.name;
    }
    // Paste waits for something on the clipboard.
    EXPECT_FALSE(window->action("actionPaste")->isEnabled());
    window->tabs()->setCurrentIndex(1);
    EXPECT_EQ(window->scenePage(), window->getCurPagePtr());
    // The scene table has one row per slot, filled or not: no scene has been stored here and there
    // are still 100 rows. Row and slot number agree, so row 20 is slot A20.
    EXPECT_EQ(100, window->scenePage()->bankTable()->model()->rowCount());
}

TEST_F(ManagerWindow, EachTabHasItsPageAndProxies)
{
    const struct {
        TavrinEditorFileManagerAbstractPage* page;
        bool library;
    } tabs[] = {{window->libraryPage(), true}, {window->scenePage(), false}};
    // Each expectation is made in both directions: a library page must have the library type and
    // must not have the scene type, and the other way round for the scene page.
    for (const auto& tab : tabs) {
        EXPECT_EQ(tab.library, dynamic_cast<TavrinEditorFileManagerLibraryPage*>(tab.page) != nullptr);
        EXPECT_EQ(!tab.library, dynamic_cast<TavrinEditorFileManagerScenePage*>(tab.page) != nullptr);
        EXPECT_NE(nullptr, qobject_cast<TavrinEditorSortFilterModelPCFile*>(tab.page->fileTable()->model()));
        QAbstractItemModel* bank = tab.page->bankTable()->model();
        EXPECT_EQ(tab.library, qobject_cast<TavrinEditorSortFilterModelZQLib*>(bank) != nullptr);
        EXPECT_EQ(!tab.library, qobject_cast<TavrinEditorSortFilterModelZQScene*>(bank) != nullptr);
        // The table shows a proxy, so its row numbers are not those of the bank model behind it.
        // Index 0 is bank A, the bank both pages open with.
        EXPECT_EQ(tab.page->bankModel(0), static_cast<QSortFilterProxyModel*>(bank)->sourceModel());
    }
    // The folder of a hidden page may go: shown again, it climbs to what is left.
    ASSERT_TRUE(QDir().mkpath(pc + QStringLiteral("/Sub/Deep")));
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    ASSERT_EQ(0u, page->updateCurrentPath(pc + QStringLiteral("/Sub/Deep")));
    // The page is marked as not shown before its folder disappears, so the climb is put off until
    // it is shown again. Sub and Sub/Deep are both gone by then, which makes Documents the nearest
    // folder that is left.
    page->setCurrentPage(false);
    ASSERT_TRUE(QDir(pc + QStringLiteral("/Sub")).removeRecursively());
    page->setCurrentPage(true);
    EXPECT_EQ(pc, page->CurrentPath());
}

TEST_F(ManagerWindow, FoldersGoBackForwardAndUpButNeverIntoTheDataFolder)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    // The moves run Documents, Sub, up to Documents, back to Sub and forward to Documents. Back
    // can return to Sub only because going up is itself recorded as a step in the history.
    ASSERT_EQ(0u, page->updateCurrentPath(pc + QStringLiteral("/Sub")));
    EXPECT_EQ(0u, page->onButtonDirUpPressed());
    EXPECT_EQ(pc, page->CurrentPath());
    EXPECT_EQ(0u, page->onButtonDirBack());
    EXPECT_EQ(pc + QStringLiteral("/Sub"), page->CurrentPath());
    // Forward is available only after a step back. Once the forward step has been taken, nothing
    // lies ahead and the button is disabled again.
    EXPECT_TRUE(page->forwardButton()->isEnabled());
    EXPECT_EQ(0u, page->onButtonDirForward());
    EXPECT_EQ(pc, page->CurrentPath());
    EXPECT_FALSE(page->forwardButton()->isEnabled());
    // The user data folder is refused from the path field and the history.
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/Scene")));
    // The folder was created just before, so the refusal cannot be put down to a missing folder.
    // The current path must still be Documents afterwards, which the checks after the typed
    // attempt confirm.
    EXPECT_NE(0u, page->updateCurrentPath(data + QStringLiteral("/Scene")));
    page->pathField()->setText(data);
    // Typing goes through the key handler instead of updateCurrentPath(), so this also covers what
    // the user sees: the refused text is replaced by the path still shown.
    QTest::keyClick(page->pathField(), Qt::Key_Return);
    EXPECT_EQ(pc, page->CurrentPath());
    EXPECT_EQ(pc, page->pathField()->text());
}

TEST_F(ManagerWindow, FindFieldsFilterOnReturnAndAFolderChangeClearsThem)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    QAbstractItemModel* files = page->fileTable()->model();
    QAbstractItemModel* bank = page->bankTable()->model();
    (void)banks->libraryA.presetFile("P.zqp", "Kick");
    (void)banks->libraryA.presetFile("Q.zqp", "Snare");
    // The presets were stored after the window was built, so the page has to read the bank again
    // before its rows can be counted.
    page->updateZQList();
    // The unfiltered number of rows is taken from the model instead of being written down, so the
    // cases hold whatever rows the folder view lists besides the files.
    const int allFiles = files->rowCount();
    ASSERT_EQ(2, bank->rowCount());
    // Each row: the side, the text typed, the rows shown before and after Return.
    const struct {
        bool bankSide;
        const char* text;
        int before;
        int after;
    } cases[] = {
        {false, "KEYS", allFiles, 1},
        {false, "zz", 1, 0},
        {false, "", 0, allFiles},
        {true, "kick", 2, 1},
        {true, "", 1, 2},
    };
    // Each case starts from the filter the one before it left behind. For the files, KEYS goes
    // from all rows to 1, zz from 1 to 0 and the empty text from 0 back to all. KEYS finding
    // Keys.zqp shows that letter case does not matter.
    for (const auto& c : cases) {
        QLineEdit* field = page->findField(c.bankSide);
        QAbstractItemModel* model = c.bankSide ? bank : files;
        field->setText(QString::fromLatin1(c.text));
        // Setting the text alone must leave the rows as they were; only Return applies the filter.
        EXPECT_EQ(c.before, model->rowCount()) << c.text;
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(c.after, model->rowCount()) << c.text;
    }
    // A new folder starts unfiltered.
    page->findField(false)->setText(QStringLiteral("keys"));
    QTest::keyClick(page->findField(false), Qt::Key_Return);
    ASSERT_EQ(1, files->rowCount());
    // Going to Sub and back makes two folder changes. If the filter survived them, Documents would
    // still show the single row for Keys.zqp.
    ASSERT_EQ(0u, page->updateCurrentPath(pc + QStringLiteral("/Sub")));
    ASSERT_EQ(0u, page->updateCurrentPath(pc));
    EXPECT_EQ(QString(), page->findField(false)->text());
    EXPECT_EQ(allFiles, files->rowCount());
}

TEST_F(ManagerWindow, AMoveSelectsTheFolderOneCameFrom)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    QTableView* table = page->fileTable();
    ASSERT_EQ(0u, page->updateCurrentPath(pc + QStringLiteral("/Sub")));
    // Enters a path as a user would, with text and Return, so the typed cases pass through the
    // path field's own handler.
    const auto type = [page](const QString& path) {
        page->pathField()->setText(path);
        QTest::keyClick(page->pathField(), Qt::Key_Return);
    };
    // Each row: the move, the folder shown after it and the row selected
    // and current there (none when the folder one came from is not listed).
    const struct {
        const char* move;
        std::function<void()> run;
        QString folder;
        QString selected;
    } cases[] = {
        {"up", [page]() { EXPECT_EQ(0u, page->onButtonDirUpPressed()); }, pc, "Sub"},
        {"back", [page]() { EXPECT_EQ(0u, page->onButtonDirBack()); }, pc + "/Sub", ""},
        {"forward", [page]() { EXPECT_EQ(0u, page->onButtonDirForward()); }, pc, "Sub"},
        {"typed folder", [&]() { type(pc + "/Sub"); }, pc + "/Sub", ""},
        {"typed parent", [&]() { type(pc); }, pc, "Sub"},
        // The same folder again leaves the selection as it was.
        {"typed same folder", [&]() { type(pc); }, pc, "Sub"},
    };
    // The cases form one walk and cannot be reordered: each starts in the folder the one before it
    // ended in. Up from Sub selects Sub in Documents, while going back into Sub selects nothing,
    // because Documents is not listed there.
    for (const auto& c : cases) {
        c.run();
        EXPECT_EQ(c.folder, page->CurrentPath()) << c.move;
        const QModelIndexList rows = table->selectionModel()->selectedRows(0);
        QStringList names;
        for (const QModelIndex& row : rows) {
            names << QFileInfo(row.data(FilePathRole).toString()).fileName();
        }
        EXPECT_EQ(c.selected.isEmpty() ? QStringList() : QStringList{c.selected}, names) << c.move;
        // The current row is checked apart from the selection, since the arrow keys start from it.
        // Without a current row the index is invalid, its data is empty and the name compares
        // equal to an empty expectation.
        EXPECT_EQ(c.selected, QFileInfo(table->selectionModel()->currentIndex().data(FilePathRole).toString()).fileName())
            << c.move;
    }
}

TEST_F(ManagerWindow, KeysWorkOnlyWhereTheyBelong)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 60000));
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    ASSERT_EQ(0u, page->updateCurrentPath(pc + QStringLiteral("/Sub")));
    // Ctrl+Up from a bank table does nothing; from the computer table it
    // goes up.
    page->bankTable()->setFocus();
    // trigger() does nothing on a disabled action, so the check holds whether the action is
    // switched off for the bank side or its handler looks at the focus.
    window->action("actionDirUp")->trigger();
    EXPECT_EQ(pc + QStringLiteral("/Sub"), page->CurrentPath());
    page->fileTable()->setFocus();
    window->action("actionDirUp")->trigger();
    EXPECT_EQ(pc, page->CurrentPath());
    // Ctrl+F puts the focus into the find field of the active side.
    window->action("actionFind")->trigger();
    EXPECT_EQ(page->findField(false), QApplication::focusWidget());
    // Delete asks only while its action is enabled.
    select(page->fileTable(), {QStringLiteral("Keys.zqp")});
    // With No as the answer the question is still recorded, so the test can see that Delete
    // reached the page without losing the file.
    answer = false;
    window->action("actionDelete")->setEnabled(false);
    // The plain Delete key is a second way to the action, whose own shortcut is Ctrl+Backspace. It
    // has to respect the enabled state as well, or it could ask about a delete the menu does not
    // offer.
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_TRUE(messages.isEmpty());
    window->action("actionDelete")->setEnabled(true);
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_EQ(QStringList{QStringLiteral("Delete?")}, messages);
    EXPECT_TRUE(QFileInfo(pc + QStringLiteral("/Keys.zqp")).isFile());
    window->close();
}

TEST_F(ManagerWindow, DirDownOpensTheCurrentFolderRowOfTheComputerTable)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 60000));
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    QTableView* table = page->fileTable();
    int sub = -1;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        // Rows are found by path because their order depends on the sorting of the view. The value
        // -1 stays if no row matches, and the ASSERT below then stops the test before it is used
        // as a row.
        sub = table->model()->index(row, 0).data(FilePathRole).toString().endsWith(QStringLiteral("/Sub")) ? row : sub;
    }
    ASSERT_GE(sub, 0);
    // Only the current index is needed, and it sits in column 1 here, so the action has to work
    // from the row and not from the cell in column 0.
    table->setCurrentIndex(table->model()->index(sub, 1));
    // From the bank table it does nothing.
    page->bankTable()->setFocus();
    window->action("actionDirDown")->trigger();
    EXPECT_EQ(pc, page->CurrentPath());
    table->setFocus();
    window->action("actionDirDown")->trigger();
    EXPECT_EQ(pc + QStringLiteral("/Sub"), page->CurrentPath());
    // A file row is not a folder to open.
    select(table, {});
    // The table still has the focus from above, so the action leads back to Documents, where the
    // file row can be made current.
    window->action("actionDirUp")->trigger();
    EXPECT_EQ(pc, page->CurrentPath());
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        if (table->model()->index(row, 0).data(FilePathRole).toString().endsWith(QStringLiteral("Keys.zqp"))) {
            table->setCurrentIndex(table->model()->index(row, 1));
        }
    }
    window->action("actionDirDown")->trigger();
    // An unchanged path is the whole result: with Keys.zqp current the action neither opens
    // anything nor leaves the folder.
    EXPECT_EQ(pc, page->CurrentPath());
    window->close();
}

TEST_F(ManagerWindow, CheckMarksFollowTheSelectionBothWays)
{
    QTableView* table = window->libraryPage()->fileTable();
    select(table, {QStringLiteral("Keys.zqp")});
    int marked = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const bool checked = table->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        marked += checked ? 1 : 0;
        // Checking each row catches a mark on a wrong row, and the count afterwards catches a
        // table in which nothing was selected or marked at all.
        EXPECT_EQ(checked, table->selectionModel()->isRowSelected(row, QModelIndex()));
    }
    EXPECT_EQ(1, marked);
    // Ticking a box selects its row.
    int other = -1;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        // The loop ends with the last row that is not selected. Which row it is does not matter,
        // as long as it is not the one already marked.
        other = !table->selectionModel()->isRowSelected(row, QModelIndex()) ? row : other;
    }
    ASSERT_GE(other, 0);
    // The tick is set through the model, in the way a click on the box does it. It has to add the
    // row to the selection: one row was selected before and two are afterwards.
    ASSERT_TRUE(table->model()->setData(table->model()->index(other, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(table->selectionModel()->isRowSelected(other, QModelIndex()));
    EXPECT_EQ(2, table->selectionModel()->selectedRows().size());
}

TEST_F(ManagerWindow, CopyCutAndPasteBetweenTheComputerAndBothLibraryBanks)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    // Computer -> bank A (copy): the computer folder stays as it was.
    const fmtest::Snapshot pcBefore = snapshot(pc);
    select(page->fileTable(), {QStringLiteral("Keys.zqp"), QStringLiteral("Bass.zqp")});
    // The onMenu calls work on the active side, not on the table that was selected last. A
    // transfer is therefore a selection and a copy or cut on one side, a switch of side, and a
    // paste.
    page->setBankSideActive(false);
    ASSERT_EQ(0u, page->onMenuCopy());
    page->setBankSideActive(true);
    ASSERT_EQ(0u, page->onMenuPaste());
    EXPECT_EQ(pcBefore, snapshot(pc));
    ASSERT_EQ(2, files(banks->libraryA.folder).size());
    EXPECT_EQ(2, page->bankTable()->model()->rowCount());
    // The new presets are selected and marked.
    EXPECT_EQ(2, page->bankTable()->selectionModel()->selectedRows(0).size());
    // Row 1 is the second of the two new presets, so the marks must have reached beyond the first
    // row.
    EXPECT_TRUE(page->bankTable()->model()->index(1, 0).data(Qt::CheckStateRole).toBool());

    // Bank A -> bank B (cut): A empties, B holds both.
    select(page->bankTable(), files(banks->libraryA.folder));
    ASSERT_EQ(0u, page->onMenuCut());
    // The bank button changes the target between cut and paste. The clipboard keeps the items of
    // bank A while the page shows bank B.
    page->onButtonBankGroupClicked(1);
    ASSERT_EQ(0u, page->onMenuPaste());
    EXPECT_TRUE(files(banks->libraryA.folder).isEmpty());
    EXPECT_EQ(2, files(banks->libraryB.folder).size());
    // A cut can be pasted once only. After it has succeeded the clipboard is empty, as its sources
    // no longer exist.
    EXPECT_FALSE(TavrinEditorFileClipboard::getInstance()->hasFileInfo());

    // Bank B -> computer (cut): files named after the titles arrive, and
    // leave the bank.
    (void)banks->libraryB.refresh();
    // The title holds two characters that cannot stay in a file name. Both become underscores, so
    // a/b:c arrives as a_b_c.zqp instead of as a path into a folder named a.
    banks->libraryB.entries[0].info["Info/Title"] = scenetest::text("a/b:c");
    page->updateZQList();
    select(page->bankTable(), files(banks->libraryB.folder));
    ASSERT_EQ(0u, page->onMenuCut());
    page->setBankSideActive(false);
    ASSERT_EQ(0u, page->onMenuPaste());
    EXPECT_TRUE(files(banks->libraryB.folder).isEmpty());
    EXPECT_TRUE(files(pc).contains(QStringLiteral("a_b_c.zqp")));
    // Three files were in the folder from the start, since the first step only copied two of them,
    // and two came from the bank. A total of 5 also shows that no existing file was overwritten.
    EXPECT_EQ(5, files(pc).size());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ManagerWindow, CutAndPasteIntoTheSameBankIsRefused)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    (void)banks->libraryA.presetFile("P.zqp", "Kick");
    page->updateZQList();
    select(page->bankTable(), {QStringLiteral("P.zqp")});
    page->setBankSideActive(true);
    ASSERT_EQ(0u, page->onMenuCut());
    // The snapshot covers the whole data folder, so it would show a preset that was removed,
    // renamed or stored a second time by the refused paste.
    const fmtest::Snapshot before = snapshot(data);
    EXPECT_NE(0u, page->onMenuPaste());
    EXPECT_EQ(before, snapshot(data));
}

TEST_F(ManagerWindow, AFullBankTakesNothingAndSaysSo)
{
    // A library bank holds 1000 presets. Filling it with 999 leaves one place for the two files
    // selected below, so the paste has to count all its items first and must not store one and
    // then fail on the other.
    for (int i = 0; i < 999; ++i) {
        (void)banks->libraryA.presetFile("E" + std::to_string(i) + ".zqp", "E");
    }
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    page->updateZQList();
    select(page->fileTable(), {QStringLiteral("Keys.zqp"), QStringLiteral("Bass.zqp")});
    page->setBankSideActive(false);
    ASSERT_EQ(0u, page->onMenuCut());
    page->setBankSideActive(true);
    const fmtest::Snapshot before = snapshot(m_rootPath());
    // The specific code is checked here, not just a value other than 0, because a full bank has
    // its own message. The files were cut, so the equal snapshot also shows that the sources have
    // not been removed.
    EXPECT_EQ(kFileManagerBankFull, page->onMenuPaste());
    EXPECT_EQ(before, snapshot(m_rootPath()));
    EXPECT_EQ(QStringList{QStringLiteral("Operation Failed. Library A Memory Full.")}, messages);
}

TEST_F(ManagerWindow, DropsOnALibraryBankCountEveryPresetFirst)
{
    for (int i = 0; i < 999; ++i) {
        (void)banks->libraryA.presetFile("E" + std::to_string(i) + ".zqp", "E");
    }
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    page->updateZQList();
    QAbstractItemModel* shown = page->bankTable()->model();
    TavrinEditorFileManagerMimeData two;
    (void)two.addFileList(TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC,
                          {{pc + QStringLiteral("/Keys.zqp"), QStringLiteral("Keys.zqp"), false},
                           {pc + QStringLiteral("/Bass.zqp"), QStringLiteral("Bass.zqp"), false}});
    const fmtest::Snapshot before = snapshot(m_rootPath());
    // Here 999 and 2 make 1001, one too many, and the drop is refused before anything is written.
    // The single file further down makes exactly 1000 and is accepted. Row -1 means a drop on the
    // table and not on a row.
    EXPECT_FALSE(shown->dropMimeData(&two, Qt::MoveAction, -1, 0, QModelIndex()));
    EXPECT_EQ(before, snapshot(m_rootPath()));
    TavrinEditorFileManagerMimeData one;
    (void)one.addFileList(TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC,
                          {{pc + QStringLiteral("/Keys.zqp"), QStringLiteral("Keys.zqp"), false}});
    EXPECT_TRUE(shown->dropMimeData(&one, Qt::MoveAction, -1, 0, QModelIndex()));
    EXPECT_FALSE(QFileInfo(pc + QStringLiteral("/Keys.zqp")).exists());
    EXPECT_EQ(1000, files(banks->libraryA.folder).size());
    // The shown list may be brought up to date only by queued events, so they are run before the
    // rows are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(1000, shown->rowCount());
}

TEST_F(ManagerWindow, DeleteAsksAndKeepsEverythingOnNo)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    select(page->fileTable(), {QStringLiteral("Keys.zqp"), QStringLiteral("Sub")});
    page->setBankSideActive(false);
    answer = false;
    const fmtest::Snapshot before = snapshot(pc);
    // A No counts as not done, so the call returns a value other than 0 and both the file and the
    // folder stay.
    EXPECT_NE(0u, page->onMenuDelete());
    EXPECT_EQ(before, snapshot(pc));
    answer = true;
    EXPECT_EQ(0u, page->onMenuDelete());
    EXPECT_FALSE(QFileInfo(pc + QStringLiteral("/Keys.zqp")).exists());
    EXPECT_FALSE(QFileInfo(pc + QStringLiteral("/Sub")).exists());
    // One question is asked for each delete command and not for each item: two commands with two
    // items each leave two entries.
    EXPECT_EQ((QStringList{QStringLiteral("Delete?"), QStringLiteral("Delete?")}), messages);
    // A protected bank entry stays.
    (void)banks->libraryA.presetFile("L.zqp", "Locked", 1);
    page->updateZQList();
    select(page->bankTable(), {QStringLiteral("L.zqp")});
    page->setBankSideActive(true);
    // The answer is still Yes at this point, so it is the protection of the entry and not the
    // reply that keeps the file.
    EXPECT_NE(0u, page->onMenuDelete());
    EXPECT_TRUE(QFileInfo(banks->libraryA.folder + QStringLiteral("/L.zqp")).isFile());
}

TEST_F(ManagerWindow, DropsBetweenComputerFoldersAndFromABank)
{
    // The drops go to the source model itself, so the row numbers below are its own and not those
    // of the sorted table.
    TavrinEditorAbstractFileModel* model = window->libraryPage()->fileModel();
    (void)model->reload();
    int sub = -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        sub = model->filePath(row).endsWith(QStringLiteral("/Sub")) ? row : sub;
    }
    ASSERT_GE(sub, 0);
    TavrinEditorFileManagerMimeData drag;
    (void)drag.addFileList(TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC,
                           {{pc + QStringLiteral("/Keys.zqp"), QStringLiteral("Keys.zqp"), false}});
    // A move of computer items needs a folder to go into.
    EXPECT_FALSE(model->canDropMimeData(&drag, Qt::MoveAction, -1, 0, QModelIndex()));
    // Row sub names the folder Sub as the target. The same data was refused with row -1, because a
    // move into the folder the file already lies in leads nowhere.
    ASSERT_TRUE(model->canDropMimeData(&drag, Qt::MoveAction, sub, 0, QModelIndex()));
    ASSERT_TRUE(model->dropMimeData(&drag, Qt::MoveAction, sub, 0, QModelIndex()));
    EXPECT_TRUE(QFileInfo(pc + QStringLiteral("/Sub/Keys.zqp")).isFile());
    EXPECT_FALSE(QFileInfo(pc + QStringLiteral("/Keys.zqp")).exists());

    // Bank items dropped on the computer are copied, never taken out of the
    // bank by the drop, and hostile names do not escape the folder.
    (void)banks->libraryA.presetFile("P.zqp", "Kick");
    TavrinEditorFileManagerMimeData fromBank;
    (void)fromBank.addFileList(TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_LIBRARY,
                               {{banks->libraryA.folder + QStringLiteral("/P.zqp"), QStringLiteral("../Out.zqp"), false},
                                {banks->libraryA.folder + QStringLiteral("/P.zqp"), QStringLiteral("Kick.zqp"), false}});
    // Documents lies directly in the root, so ../Out.zqp would appear in this listing if the name
    // were followed.
    const QStringList rootBefore = QDir(m_rootPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // One bad name makes the whole drop report failure, yet the valid item in the same drag is
    // still copied. A false result therefore does not mean that nothing arrived. MoveAction is
    // passed on purpose, to show that the bank keeps its preset all the same.
    EXPECT_FALSE(model->dropMimeData(&fromBank, Qt::MoveAction, -1, 0, QModelIndex()));
    EXPECT_EQ(rootBefore, QDir(m_rootPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFileInfo(pc + QStringLiteral("/Kick.zqp")).isFile());
    EXPECT_TRUE(QFileInfo(banks->libraryA.folder + QStringLiteral("/P.zqp")).isFile());
    // Something that is not the window's own drag data is refused.
    QMimeData foreign;
    EXPECT_FALSE(model->canDropMimeData(&foreign, Qt::CopyAction, -1, 0, QModelIndex()));
}

// On a full disk a paste says that it failed and a drop fails, and
// neither leaves a cut file in the computer folder or the bank; with room
// the copies land whole.
TEST_F(ManagerWindow, PastesAndDropsOnAFullDiskFailAndLeaveNoCutFile)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    const QString big = pc + QStringLiteral("/Big.zqp");
    TavrinEditorFileManagerMimeData drag;
    (void)drag.addFileList(TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC,
                           {{big, QStringLiteral("Big.zqp"), false}});
    for (const int size : kFileSizes) {
        const QByteArray bytes = filled(size);
        // The file is written behind the model's back, so the model is reloaded before the row is
        // looked for.
        ASSERT_TRUE(writeFile(big, bytes));
        (void)page->fileModel()->reload();
        const fmtest::Snapshot before = snapshot(m_rootPath());
        // Each amount of room is smaller than the file, so the copy has to break off at some
        // point. The select and copy steps are repeated so that each round starts from the same
        // state.
        for (const rlim_t room : zqtest::roomsShortOf(static_cast<size_t>(size))) {
            select(page->fileTable(), {QStringLiteral("Big.zqp")});
            page->setBankSideActive(false);
            ASSERT_EQ(0u, page->onMenuCopy());
            // The results start with the values that would mean success. If one of the calls below
            // were skipped, its check would fail instead of passing by accident.
            unsigned int toComputer = 0;
            unsigned int toBank = 0;
            bool droppedOnComputer = true;
            bool droppedOnBank = true;
            messages.clear();
            {
                // The limit lasts only until the end of this block. The snapshots and the next
                // round's test file are made without it; otherwise the test itself would run into
                // it.
                zqtest::FileSizeLimit full(room);
                ASSERT_TRUE(full.ok());
                toComputer = page->onMenuPaste();
                // The clipboard holds a copy and not a cut, so the same item can be tried on the
                // computer side and then on the bank side.
                page->setBankSideActive(true);
                toBank = page->onMenuPaste();
                droppedOnComputer =
                    page->fileTable()->model()->dropMimeData(&drag, Qt::CopyAction, -1, 0, QModelIndex());
                droppedOnBank = page->bankTable()->model()->dropMimeData(&drag, Qt::CopyAction, -1, 0, QModelIndex());
            }
            EXPECT_NE(0u, toComputer) << size << " bytes, room " << room;
            EXPECT_NE(0u, toBank) << size << " bytes, room " << room;
            EXPECT_FALSE(droppedOnComputer) << size << " bytes, room " << room;
            EXPECT_FALSE(droppedOnBank) << size << " bytes, room " << room;
            // There are two notices for four attempts: each failed paste shows one, while a failed
            // drop reports only through its return value.
            EXPECT_EQ((QStringList{QStringLiteral("Some items could not be pasted."),
                                   QStringLiteral("Some items could not be pasted.")}),
                      messages)
                << size << " bytes, room " << room;
            // The snapshot of the root finds a partly written file as well as a temporary one left
            // next to it, on either side.
            EXPECT_EQ(before, snapshot(m_rootPath())) << size << " bytes, room " << room;
        }
    }
    // With room: the last file, whole, in the folder and in the bank.
    select(page->fileTable(), {QStringLiteral("Big.zqp")});
    page->setBankSideActive(false);
    ASSERT_EQ(0u, page->onMenuCopy());
    messages.clear();
    EXPECT_EQ(0u, page->onMenuPaste());
    page->setBankSideActive(true);
    EXPECT_EQ(0u, page->onMenuPaste());
    EXPECT_TRUE(messages.isEmpty());
    // The file was copied and pasted within the same folder, so the copy takes a numbered name
    // instead of replacing Big.zqp. Its 65536 bytes are those of the last size the loop wrote.
    EXPECT_EQ(filled(65536), fmtest::readFile(pc + QStringLiteral("/Big (2).zqp")));
    ASSERT_EQ(1, files(banks->libraryA.folder).size());
    EXPECT_EQ(filled(65536), fmtest::readFile(banks->libraryA.folder + QLatin1Char('/') +
                                               files(banks->libraryA.folder).first()));
}

TEST_F(ManagerWindow, SceneBankToComputerAndBack)
{
    window->tabs()->setCurrentIndex(1);
    TavrinEditorFileManagerAbstractPage* page = window->scenePage();
    (void)banks->sceneA.sceneFile("A03", "Intro/Verse");
    page->updateZQList();
    // A04 is an empty slot in the middle of the copy. It yields no file and no error: the paste
    // returns 0 and only the scene of A03 arrives.
    select(page->bankTable(), {QStringLiteral("A03"), QStringLiteral("A04")});
    page->setBankSideActive(true);
    ASSERT_EQ(0u, page->onMenuCopy());
    page->setBankSideActive(false);
    ASSERT_EQ(0u, page->onMenuPaste());
    // The slash in the scene title becomes an underscore in the file name. The contents still
    // carry the title as it was.
    EXPECT_EQ(QByteArray("scene Intro/Verse"), fmtest::readFile(pc + QStringLiteral("/Intro_Verse.zqs")));
}

// Scene slots registered by the test's own bank: the slot's entry now names
// the new file.
class SceneSlots : public ManagerWindow {
protected:
    // Adds scenes to the base fixture: A03, A05, A10 and A11 are filled, A12 is filled and
    // protected, and the other slots are empty. That makes five files in bank A, the number the
    // tests count down from.
    void SetUp() override
    {
        ManagerWindow::SetUp();
        TavrinEditorZQModelScene::setRegistrar([this](unsigned int bank, unsigned int slot, const QString& name) {
            if (refuseRegistration) {
                // Refusing here stands for a registration that fails after the scene file has been
                // prepared, which lets a test see whether the old scene survives.
                return false;
            }
            fmtest::FolderSceneList& list = bank == 0 ? banks->sceneA : banks->sceneB;
            // The slot number is padded to two digits to match the entries, so bank 0 and slot 5
            // give A05. Without the zero, no entry below 10 would be found.
            const std::string number = (bank == 0 ? "A" : "B") + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')).toStdString();
            for (scenetest::Entry& e : list.entries) {
                if (e.number == number) {
                    // An existing entry only changes the file it names. Removing the file it named
                    // before is left to the code that calls the registrar.
                    e.file = name.toStdString();
                    return true;
                }
            }
            // A slot without an entry gets a new one, so that a paste into an empty slot can be
            // found again by its number.
            list.scene(number, "Stored").file = name.toStdString();
            return true;
        });
        window->tabs()->setCurrentIndex(1);
        page = window->scenePage();
        (void)banks->sceneA.sceneFile("A03", "Three");
        (void)banks->sceneA.sceneFile("A05", "Five");
        (void)banks->sceneA.sceneFile("A10", "Ten");
        (void)banks->sceneA.sceneFile("A11", "Eleven");
        (void)banks->sceneA.sceneFile("A12", "Locked", 1);
        page->updateZQList();
    }
    void TearDown() override
    {
        // The registrar is static and its lambda uses the banks, so it is removed before the base
        // class destroys them.
        TavrinEditorZQModelScene::setRegistrar(TavrinEditorZQModelScene::Registrar());
        ManagerWindow::TearDown();
    }
    QByteArray slotContents(const char* number)
    {
        // The file is read through the bank's entry, so the result is the scene the slot really
        // refers to and not just a file that happens to lie in the folder. An empty slot gives an
        // empty array.
        const MMSFUNC::ListItemHandle h = banks->sceneA.find(number);
        return h.isValid() ? fmtest::readFile(banks->sceneA.folder + QLatin1Char('/') +
                                              QString::fromStdString(banks->sceneA.fileName(h)))
                           : QByteArray();
    }
    TavrinEditorFileManagerAbstractPage* page = nullptr;
    bool refuseRegistration = false;
};

TEST_F(SceneSlots, CopiedSlotsKeepTheirGapsAndProtectedTargetsStay)
{
    select(page->bankTable(), {QStringLiteral("A03"), QStringLiteral("A04"), QStringLiteral("A05")});
    page->setBankSideActive(true);
    ASSERT_EQ(0u, page->onMenuCopy());
    // Three slots give three items although A04 is empty. The gap has to travel as an item of its
    // own, or A05 would move up by one place on paste.
    ASSERT_EQ(3, TavrinEditorFileClipboard::getInstance()->clipFileList().size());
    select(page->bankTable(), {QStringLiteral("A10")});
    // The items go to A10, A11 and A12 in turn. The scene of A03 replaces Ten, the gap of A04
    // empties A11, and the scene of A05 meets the protected A12 and is dropped. That skip does not
    // count as an error, so the result is 0.
    EXPECT_EQ(0u, page->onMenuPaste());
    EXPECT_EQ(QByteArray("scene Three"), slotContents("A10"));
    EXPECT_FALSE(banks->sceneA.find("A11").isValid());
    // A12 is protected: it keeps its scene and the item is not put elsewhere.
    EXPECT_EQ(QByteArray("scene Locked"), slotContents("A12"));
    EXPECT_FALSE(banks->sceneA.find("A13").isValid());
    EXPECT_EQ(QByteArray("scene Three"), slotContents("A03"));
    // Old files of replaced slots are gone, nothing else is left over.
    EXPECT_EQ(4, files(banks->sceneA.folder).size());
}

// Empty slots in a deleted range are nothing to delete: only a scene that
// stays is reported.
TEST_F(SceneSlots, EmptySlotsOfADeletedRangeAreNoFailure)
{
    page->setBankSideActive(true);
    select(page->bankTable(), {QStringLiteral("A03"), QStringLiteral("A04"), QStringLiteral("A05"), QStringLiteral("A06")});
    EXPECT_EQ(0u, page->onMenuDelete());
    EXPECT_EQ(QStringList{QStringLiteral("Delete?")}, messages);
    EXPECT_FALSE(banks->sceneA.find("A03").isValid());
    EXPECT_FALSE(banks->sceneA.find("A05").isValid());
    // Two of the five files are gone; Ten, Eleven and Locked are left.
    EXPECT_EQ(3, files(banks->sceneA.folder).size());

    messages.clear();
    select(page->bankTable(), {QStringLiteral("A09"), QStringLiteral("A10"), QStringLiteral("A11"),
                               QStringLiteral("A12"), QStringLiteral("A13")});
    // The range holds two empty slots, two free scenes and the protected one. A12 alone causes the
    // error; A10 and A11 are still deleted, so a failure does not undo the rest.
    EXPECT_NE(0u, page->onMenuDelete());
    EXPECT_EQ((QStringList{QStringLiteral("Delete?"), QStringLiteral("Some items could not be deleted.")}), messages);
    EXPECT_FALSE(banks->sceneA.find("A10").isValid());
    EXPECT_FALSE(banks->sceneA.find("A11").isValid());
    EXPECT_EQ(QByteArray("scene Locked"), slotContents("A12"));
    // Comparing the names instead of a count shows that the one file left is the file A12 refers
    // to.
    EXPECT_EQ(QStringList{QString::fromStdString(banks->sceneA.fileName(banks->sceneA.find("A12")))},
              files(banks->sceneA.folder));
}

TEST_F(SceneSlots, AFailedRegistrationKeepsTheOldScene)
{
    select(page->fileTable(), {QStringLiteral("Intro.zqs")});
    page->setBankSideActive(false);
    ASSERT_EQ(0u, page->onMenuCut());
    select(page->bankTable(), {QStringLiteral("A10")});
    page->setBankSideActive(true);
    refuseRegistration = true;
    const fmtest::Snapshot before = snapshot(m_rootPath());
    EXPECT_NE(0u, page->onMenuPaste());
    // Nothing may have changed on either side: the cut source is still there, Ten still has its
    // file, and the new file prepared for the slot has been removed again.
    EXPECT_EQ(before, snapshot(m_rootPath()));
    EXPECT_EQ(QByteArray("scene Ten"), slotContents("A10"));
    refuseRegistration = false;
    // The second paste works without another cut, so the failed attempt must have left the items
    // on the clipboard. Only now is the source removed from the computer folder.
    EXPECT_EQ(0u, page->onMenuPaste());
    EXPECT_EQ(QByteArray("intro"), slotContents("A10"));
    EXPECT_FALSE(QFileInfo(pc + QStringLiteral("/Intro.zqs")).exists());
}

TEST_F(SceneSlots, AnItemThatCannotBeStagedLeavesItsSlotAlone)
{
    ASSERT_TRUE(writeFile(pc + QStringLiteral("/Gone.zqs"), "gone"));
    const QList<TavrinEditorFileClipboard::CLIP_FILEINFO> items = {
        {pc + QStringLiteral("/Gone.zqs"), QStringLiteral("Gone.zqs")},
        {pc + QStringLiteral("/Intro.zqs"), QStringLiteral("Intro.zqs")}};
    // The file is removed after the list has been made, like a file that disappears between copy
    // and paste.
    ASSERT_TRUE(QFile::remove(pc + QStringLiteral("/Gone.zqs")));
    auto* model = static_cast<TavrinEditorZQModelScene*>(page->bankModel(0));
    QList<unsigned int> written;
    // The items belong to slots 10 and 11. The first cannot be read, so slot 10 keeps Ten, and the
    // second still goes to slot 11 and does not move up. The result tells of the failure, while
    // written names only the slots that were really changed.
    EXPECT_NE(0u, model->copyFiles(10, items, false, written));
    EXPECT_EQ(QList<unsigned int>{11u}, written);
    EXPECT_EQ(QByteArray("scene Ten"), slotContents("A10"));
    EXPECT_EQ(QByteArray("intro"), slotContents("A11"));
    // Nothing of the staging is left in the shared temporary folder's
    // fixed names.
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + QStringLiteral("/SceneTemp")));
}

TEST_F(SceneSlots, TheActionsFollowTheSelectedSlots)
{
    // Slots 3 (a scene), 4 (empty), 12 (protected); each row: the slots
    // selected, then Copy, Cut and Delete, Paste (one scene on the clipboard).
    const struct {
        // An empty slot can be copied, as it stands for a gap, but there is nothing in it to cut
        // or delete. One protected slot among several is enough to switch off Cut and Delete.
        // Paste looks at where it would start: A03 together with A12 allows it, A12 alone does
        // not.
        QStringList selected;
        bool copy;
        bool cutAndDelete;
        bool paste;
    } cases[] = {
        {{"A03"}, true, true, true},
        {{"A04"}, true, false, true},
        {{"A03", "A12"}, true, false, true},
        {{"A12"}, true, false, false},
        {{}, false, false, false},
    };
    (void)TavrinEditorFileClipboard::getInstance()->addFileList(
        {{pc + QStringLiteral("/Intro.zqs"), QStringLiteral("Intro.zqs")}}, TavrinEditorFileClipboard::CLIP_MODE_COPY,
        TavrinEditorFileClipboard::CLIP_SOURCE_PC, 0);
    // The actions follow the table with the focus, so without this step the selection in the bank
    // table would not decide them.
    focus(page->bankTable());
    for (const auto& c : cases) {
        select(page->bankTable(), c.selected);
        // The menus are updated by hand, so the checks do not depend on when the window does it by
        // itself.
        window->onUpdateMenus();
        EXPECT_EQ(c.copy, window->action("actionCopy")->isEnabled()) << c.selected.join(',').toStdString();
        EXPECT_EQ(c.cutAndDelete, window->action("actionCut")->isEnabled()) << c.selected.join(',').toStdString();
        EXPECT_EQ(c.cutAndDelete, window->action("actionDelete")->isEnabled()) << c.selected.join(',').toStdString();
        EXPECT_EQ(c.paste, window->action("actionPaste")->isEnabled()) << c.selected.join(',').toStdString();
        EXPECT_FALSE(window->action("actionNewFolder")->isEnabled());
    }
    // A library preset never goes into a scene bank.
    (void)TavrinEditorFileClipboard::getInstance()->addFileList(
        {{pc + QStringLiteral("/Keys.zqp"), QStringLiteral("Keys.zqp")}}, TavrinEditorFileClipboard::CLIP_MODE_COPY,
        TavrinEditorFileClipboard::CLIP_SOURCE_PC, 0);
    select(page->bankTable(), {QStringLiteral("A04")});
    window->onUpdateMenus();
    EXPECT_FALSE(window->action("actionPaste")->isEnabled());
}

TEST_F(ManagerWindow, TheComputerSideActionsFollowTheFolderAndSelection)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    focus(page->fileTable());
    select(page->fileTable(), {QStringLiteral("Sub")});
    ASSERT_EQ(0u, page->onMenuCopy());
    // A copied folder is never pasted into itself or below it.
    ASSERT_EQ(0u, page->updateCurrentPath(pc + QStringLiteral("/Sub")));
    window->onUpdateMenus();
    // The clipboard holds the folder Sub, which is also the folder now shown. Copy is off as well,
    // because nothing is selected after the change of folder, while New Folder depends only on
    // being on the computer side.
    EXPECT_FALSE(window->action("actionPaste")->isEnabled());
    EXPECT_TRUE(window->action("actionNewFolder")->isEnabled());
    EXPECT_FALSE(window->action("actionCopy")->isEnabled());
    ASSERT_EQ(0u, page->updateCurrentPath(pc));
    window->onUpdateMenus();
    // Back in Documents, the copied folder may be pasted next to itself. A cut file is treated
    // differently below, as moving it to where it already lies would change nothing.
    EXPECT_TRUE(window->action("actionPaste")->isEnabled());
    // A cut file is not pasted back into its own folder.
    select(page->fileTable(), {QStringLiteral("Keys.zqp")});
    ASSERT_EQ(0u, page->onMenuCut());
    window->onUpdateMenus();
    EXPECT_TRUE(window->action("actionCut")->isEnabled());
    EXPECT_FALSE(window->action("actionPaste")->isEnabled());
    // The selected file is a .zqp preset, which does not offer the extract action.
    EXPECT_FALSE(window->action("actionExtract_zqf")->isEnabled());
}

TEST_F(ManagerWindow, OnlyTheTableWithTheFocusHasActions)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    (void)banks->libraryA.presetFile("P.zqp", "Kick");
    page->updateZQList();
    focus(page->fileTable());
    select(page->fileTable(), {QStringLiteral("Keys.zqp")});
    select(page->bankTable(), {QStringLiteral("P.zqp")});
    // Both tables have a selection and the clipboard is filled, so none of the actions is off for
    // want of data. The differences between the cases come from the focus alone.
    ASSERT_EQ(0u, page->onMenuCopy());
    const char* const names[] = {"actionNewFolder", "actionCopy",        "actionCut",   "actionPaste",
                                 "actionSelect_All", "actionExtract_zqf", "actionDelete"};
    // Each row: where the focus goes, and the seven actions in the order above.
    const struct {
        // The two tables differ only in New Folder, which a bank does not offer. In the find and
        // path fields all seven actions are off, so that keys such as Ctrl+C and Ctrl+V can serve
        // the text there.
        QWidget* widget;
        bool enabled[7];
    } cases[] = {
        {page->fileTable(), {true, true, true, true, true, false, true}},
        {page->findField(false), {false, false, false, false, false, false, false}},
        {page->bankTable(), {false, true, true, true, true, false, true}},
        {page->pathField(), {false, false, false, false, false, false, false}},
        {page->findField(true), {false, false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        focus(c.widget);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(c.enabled[i], window->action(names[i])->isEnabled())
                << names[i] << " with the focus in " << c.widget->metaObject()->className();
        }
    }
}

TEST_F(ManagerWindow, BothTablesOpenOneMenuOfTheWindowsActions)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    QMenu* menu = page->contextMenu();
    ASSERT_NE(nullptr, menu);
    // One menu object serves both tables although it belongs to the file table. It does not tell
    // which table opened it; that follows from the enabled state of its actions.
    EXPECT_EQ(page->fileTable(), menu->parent());
    QStringList entries;
    for (QAction* action : menu->actions()) {
        entries << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    EXPECT_EQ(QStringList({"actionNewFolder", "-", "actionExtract_zqf", "-", "actionCopy", "actionCut", "actionPaste",
                           "-", "actionDelete", "-", "actionSelect_All"}),
              entries);
    focus(page->fileTable());
    select(page->fileTable(), {QStringLiteral("Keys.zqp")});
    // Each row: the table clicked, and whether Copy is enabled while the
    // menu is open (the focus in the menu does not clear it).
    const struct {
        QTableView* table;
        bool copy;
    } cases[] = {{page->fileTable(), true}, {page->bankTable(), false}};
    for (const auto& c : cases) {
        focus(c.table);
        // The starting value is the opposite of the expected one, so the check fails if the menu
        // does not open and the lambda below does not run.
        bool copy = !c.copy;
        // The request for the menu does not return until the menu is closed. The state of Copy
        // therefore has to be read from inside, by a helper that waits for the menu, looks and
        // closes it.
        const auto seen = zqtest::answerModals({zqtest::answerWith<QMenu>([&](QMenu& shown) {
                                                   copy = window->action("actionCopy")->isEnabled();
                                                   (void)shown.close();
                                                   return QString();
                                               })},
                                               [&] { emit c.table->customContextMenuRequested(QPoint(4, 4)); });
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ(QString("QMenu"), seen[0].kind);
        // Only the file table has a selection, so Copy is on there and off for the bank table.
        EXPECT_EQ(c.copy, copy);
        EXPECT_FALSE(menu->isVisible());
    }
}

TEST_F(ManagerWindow, AReloadKeepsTheSelectionOrSelectsTheRowInItsPlace)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    QTableView* table = page->fileTable();
    const QString folder = pc + QStringLiteral("/List");
    const auto names = [](const QModelIndexList& rows) {
        QStringList out;
        for (const QModelIndex& row : rows) {
            out << QFileInfo(row.data(FilePathRole).toString()).fileName();
        }
        // The names are sorted because the order in which a selection reports its rows is not part
        // of what is tested.
        out.sort();
        return out;
    };
    // Each row: the files selected, those removed and added on disk, and
    // the files selected after the reload and the current one (a kept
    // selection keeps the current row's number).
    const struct {
        // Adding f0 moves each file down by one, so the current row, which keeps its number, is
        // now f1 while f2 and f4 stay selected. If all selected files vanish, the row in the first
        // one's place is taken, or the last row if none is there. Nothing selected before means
        // nothing selected after.
        QStringList selected;
        QStringList removed;
        QStringList added;
        QStringList after;
        QString current;
    } cases[] = {
        {{"f2.zqp"}, {"f5.zqp"}, {}, {"f2.zqp"}, "f2.zqp"},
        {{"f2.zqp", "f4.zqp"}, {}, {"f0.zqp"}, {"f2.zqp", "f4.zqp"}, "f1.zqp"},
        {{"f2.zqp", "f4.zqp"}, {"f4.zqp"}, {}, {"f2.zqp"}, "f2.zqp"},
        {{"f4.zqp", "f5.zqp"}, {"f4.zqp", "f5.zqp"}, {}, {"f3.zqp"}, "f3.zqp"},
        {{"f2.zqp", "f3.zqp"}, {"f2.zqp", "f3.zqp"}, {}, {"f4.zqp"}, "f4.zqp"},
        {{"f1.zqp"}, {"f1.zqp", "f2.zqp", "f3.zqp", "f4.zqp", "f5.zqp"}, {}, {}, ""},
        {{}, {"f3.zqp"}, {}, {}, ""},
    };
    for (const auto& c : cases) {
        const std::string label = c.selected.join(',').toStdString() + " - " + c.removed.join(',').toStdString();
        // The folder is built afresh for each case, so files removed or added by one case cannot
        // reach the next.
        ASSERT_TRUE(QDir(folder).removeRecursively());
        for (int i = 1; i <= 5; ++i) {
            ASSERT_TRUE(writeFile(folder + QStringLiteral("/f%1.zqp").arg(i), "p"));
        }
        ASSERT_EQ(0u, page->updateCurrentPath(folder));
        QStringList paths;
        for (const QString& name : c.selected) {
            paths << folder + QLatin1Char('/') + name;
        }
        ASSERT_EQ(0u, page->selectPCFileList(paths));
        // Checks the starting point, so that a wrong result after the reload cannot come from a
        // selection that was not made in the first place.
        ASSERT_EQ(c.selected, names(table->selectionModel()->selectedRows(0))) << label;
        for (const QString& name : c.removed) {
            ASSERT_TRUE(QFile::remove(folder + QLatin1Char('/') + name));
        }
        for (const QString& name : c.added) {
            ASSERT_TRUE(writeFile(folder + QLatin1Char('/') + name, "p"));
        }
        ASSERT_EQ(0u, page->updatePCFileList());
        EXPECT_EQ(c.after, names(table->selectionModel()->selectedRows(0))) << label;
        // If there is no current row, the lambda turns the invalid index into an empty name, which
        // equals the empty text in the table.
        EXPECT_EQ(c.current, names({table->selectionModel()->currentIndex()}).value(0)) << label;
        {
            // The marks follow the selection.
            int marked = 0;
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                marked += table->model()->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
            }
            // The marks must be as many as the selected rows: marks of removed files may not
            // linger after the reload.
            EXPECT_EQ(c.after.size(), marked) << label;
        }
    }
}

TEST_F(SceneSlots, DropsOnASlotWriteFromThere)
{
    TavrinEditorFileManagerMimeData drag;
    (void)drag.addFileList(TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC,
                           {{pc + QStringLiteral("/Intro.zqs"), QStringLiteral("Intro.zqs"), false}});
    QAbstractItemModel* shown = page->bankTable()->model();
    EXPECT_TRUE(shown->canDropMimeData(&drag, Qt::CopyAction, 20, 0, QModelIndex()));
    // Row 20 is slot A20, empty until now. With a scene bank the row of the drop picks the slot,
    // unlike the library bank, where the tests drop on row -1.
    ASSERT_TRUE(shown->dropMimeData(&drag, Qt::CopyAction, 20, 0, QModelIndex()));
    EXPECT_EQ(QByteArray("intro"), slotContents("A20"));
    // Once the drop has returned, the written slot is selected.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->bankTable()->selectionModel()->selectedRows(0).size() == 1; }, 60000));
    // The selection is made only after the drop has returned, which is why it was waited for. It
    // must be the slot written to and not the row that was current before.
    EXPECT_EQ(20, page->bankTable()->selectionModel()->selectedRows(0).first().row());
    EXPECT_TRUE(QFileInfo(pc + QStringLiteral("/Intro.zqs")).isFile());
    // Presets never go into a scene bank.
    TavrinEditorFileManagerMimeData preset;
    (void)preset.addFileList(TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC,
                             {{pc + QStringLiteral("/Keys.zqp"), QStringLiteral("Keys.zqp"), false}});
    EXPECT_FALSE(shown->canDropMimeData(&preset, Qt::CopyAction, 21, 0, QModelIndex()));
    // The drop itself is tried as well, because a caller could skip the question whether it may
    // drop. Slot A21 must still be empty afterwards.
    EXPECT_FALSE(shown->dropMimeData(&preset, Qt::CopyAction, 21, 0, QModelIndex()));
    EXPECT_FALSE(banks->sceneA.find("A21").isValid());
}

// A scene pasted or dropped into a filled slot on a full disk: the slot
// keeps its scene, the paste says so and the drop fails; with room the new
// scene lands whole.
TEST_F(SceneSlots, AFullDiskKeepsTheFilledSlotsScene)
{
    const QString big = pc + QStringLiteral("/Big.zqs");
    TavrinEditorFileManagerMimeData drag;
    (void)drag.addFileList(TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC,
                           {{big, QStringLiteral("Big.zqs"), false}});
    QAbstractItemModel* shown = page->bankTable()->model();
    for (const int size : kFileSizes) {
        ASSERT_TRUE(writeFile(big, filled(size)));
        (void)page->fileModel()->reload();
        const fmtest::Snapshot before = snapshot(m_rootPath());
        for (const rlim_t room : zqtest::roomsShortOf(static_cast<size_t>(size))) {
            select(page->fileTable(), {QStringLiteral("Big.zqs")});
            page->setBankSideActive(false);
            ASSERT_EQ(0u, page->onMenuCopy());
            // The selected slot is where the paste begins. It is chosen before the bank side
            // becomes active and holds Ten, so a failed write could cost an existing scene.
            select(page->bankTable(), {QStringLiteral("A10")});
            page->setBankSideActive(true);
            unsigned int pasted = 0;
            bool dropped = true;
            messages.clear();
            {
                zqtest::FileSizeLimit full(room);
                ASSERT_TRUE(full.ok());
                pasted = page->onMenuPaste();
                // The drop names slot 10 by its row and carries its own list of files, so it
                // depends on neither the clipboard nor the selection.
                dropped = shown->dropMimeData(&drag, Qt::CopyAction, 10, 0, QModelIndex());
            }
            EXPECT_NE(0u, pasted) << size << " bytes, room " << room;
            EXPECT_FALSE(dropped) << size << " bytes, room " << room;
            // Only the paste shows a notice; the drop fails through its return value, so there is
            // one text for the two attempts.
            EXPECT_EQ(QStringList{QStringLiteral("Some items could not be pasted.")}, messages)
                << size << " bytes, room " << room;
            // The snapshot below covers the files alone. This check also reads through the bank's
            // entry and so shows that the slot still refers to its old file.
            EXPECT_EQ(QByteArray("scene Ten"), slotContents("A10")) << size << " bytes, room " << room;
            EXPECT_EQ(before, snapshot(m_rootPath())) << size << " bytes, room " << room;
        }
    }
    select(page->bankTable(), {QStringLiteral("A10")});
    messages.clear();
    // The clipboard still holds Big.zqs from the last round and the bank side is still active, so
    // the paste can simply be repeated now that there is room.
    EXPECT_EQ(0u, page->onMenuPaste());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(filled(65536), slotContents("A10"));
}

TEST_F(SceneSlots, CutWithinTheBankGivesEachSlotItsOldSource)
{
    // 3 -> 5 and 5 -> 6 overlap: each target gets what its source held
    // before the paste began.
    select(page->bankTable(), {QStringLiteral("A03"), QStringLiteral("A04"), QStringLiteral("A05")});
    page->setBankSideActive(true);
    // Three slots are cut from A03 on and pasted from A05 on: A03 goes to A05, the empty A04 to
    // A06 and A05 to A07. A05 is both a source and a target, so its old scene has to be put aside
    // before the first write.
    ASSERT_EQ(0u, page->onMenuCut());
    select(page->bankTable(), {QStringLiteral("A05")});
    EXPECT_EQ(0u, page->onMenuPaste());
    EXPECT_EQ(QByteArray("scene Three"), slotContents("A05"));
    EXPECT_FALSE(banks->sceneA.find("A06").isValid());
    // If the slots were written one after another without that, A07 would get Three from the slot
    // just overwritten instead of Five.
    EXPECT_EQ(QByteArray("scene Five"), slotContents("A07"));
    // The cut source slot that was not overwritten is empty now.
    EXPECT_FALSE(banks->sceneA.find("A03").isValid());
    EXPECT_FALSE(TavrinEditorFileClipboard::getInstance()->hasFileInfo());
}

TEST_F(ManagerWindow, AListChangeThatCannotBeShownMarksTheBankStale)
{
    window->tabs()->setCurrentIndex(1);
    (void)banks->libraryA.presetFile("Late.zqp", "Late");
    // The library tab is hidden now, so the change is only noted: the bank is marked dirty and its
    // table keeps its 0 rows. Coming back to the tab reads the bank again and clears the mark.
    window->onLibraryListChanged();
    EXPECT_TRUE(window->libraryPage()->bankModel(0)->isDirty());
    EXPECT_EQ(0, window->libraryPage()->bankTable()->model()->rowCount());
    window->tabs()->setCurrentIndex(0);
    EXPECT_FALSE(window->libraryPage()->bankModel(0)->isDirty());
    EXPECT_EQ(1, window->libraryPage()->bankTable()->model()->rowCount());
    // On the current tab the change shows at once.
    (void)banks->libraryA.presetFile("Later.zqp", "Later");
    window->onLibraryListChanged();
    EXPECT_EQ(2, window->libraryPage()->bankTable()->model()->rowCount());
}

TEST_F(ManagerWindow, WindowPicture)
{
    (void)banks->libraryA.presetFile("P1.zqp", "Kick");
    (void)banks->libraryA.presetFile("P2.zqp", "Locked", 1);
    window->libraryPage()->updateZQList();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 60000));
    const QImage picture = window->grab().toImage();
    // The picture is checked for its size only; what it shows is left for a person to look at.
    EXPECT_EQ(window->size(), picture.size());
    const QByteArray folder = qgetenv("ZQ_SCREENSHOT_DIR");
    // The pictures are written only if the environment variable names a folder. Otherwise the
    // window is still drawn, but no file is left behind.
    if (!folder.isEmpty()) {
        EXPECT_TRUE(picture.save(QString::fromLocal8Bit(folder) + QStringLiteral("/library-scene-manager.png")));
    }
    (void)banks->sceneA.sceneFile("A01", "Opening");
    (void)banks->sceneA.sceneFile("A02", "Locked", 1);
    window->tabs()->setCurrentIndex(1);
    const QImage scenes = window->grab().toImage();
    if (!folder.isEmpty()) {
        EXPECT_TRUE(scenes.save(QString::fromLocal8Bit(folder) + QStringLiteral("/library-scene-manager-scene.png")));
    }
    window->close();
    EXPECT_FALSE(window->isVisible());
}

} // namespace

// After a delete the row that took the first deleted row's place is selected
// and current, or the new last row, so Delete, Copy and the arrow keys go on
// from there; on the computer side and in a library bank alike.
TEST_F(ManagerWindow, ADeleteSelectsTheRowThatTookTheFirstDeletedRowsPlace)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    const QString folder = pc + QStringLiteral("/List");
    const auto name = [](const QModelIndex& index) {
        // The two path roles are joined so that the same lambda names a row of either table.
        return QFileInfo(index.data(FilePathRole).toString() + index.data(BankFilePathRole).toString()).fileName();
    };
    const auto fill = [&](bool bankSide) {
        if (bankSide) {
            // The files go before the entries are cleared, since the entries are what tells their
            // names.
            for (const auto& entry : banks->libraryA.entries) {
                (void)QFile::remove(banks->libraryA.folder + QLatin1Char('/') + QString::fromStdString(entry.file));
            }
            banks->libraryA.entries.clear();
            for (int i = 1; i <= 5; ++i) {
                (void)banks->libraryA.presetFile(QStringLiteral("f%1.zqp").arg(i).toStdString(),
                                                 QStringLiteral("T%1").arg(i).toStdString());
            }
            // Both branches return the result of the refresh, which the caller expects to be 0, so
            // each case begins with a list that is up to date.
            return page->updateZQList();
        }
        (void)QDir(folder).removeRecursively();
        for (int i = 1; i <= 5; ++i) {
            (void)writeFile(folder + QStringLiteral("/f%1.zqp").arg(i), "p");
        }
        return page->updateCurrentPath(folder);
    };
    // Each row: the rows deleted and the one selected and current after.
    const struct {
        // With rows f1 to f5, deleting f2 and f3 brings f4 into the second place. Deleting f4 and
        // f5 leaves nothing in the fourth place, so the new last row f3 is taken.
        QStringList deleted;
        QString after;
    } cases[] = {
        {{"f4.zqp", "f5.zqp"}, "f3.zqp"},
        {{"f2.zqp", "f3.zqp"}, "f4.zqp"},
        {{"f1.zqp"}, "f2.zqp"},
        {{"f5.zqp"}, "f4.zqp"},
    };
    for (bool bankSide : {false, true}) {
        QTableView* table = bankSide ? page->bankTable() : page->fileTable();
        for (const auto& c : cases) {
            const std::string label = (bankSide ? "bank: " : "computer: ") + c.deleted.join(',').toStdString();
            ASSERT_EQ(0u, fill(bankSide)) << label;
            ASSERT_EQ(5, table->model()->rowCount()) << label;
            select(table, c.deleted);
            page->setBankSideActive(bankSide);
            EXPECT_EQ(0u, page->onMenuDelete()) << label;
            // Five rows less those deleted must be left. The rows are counted in the table, so the
            // view has to have been refreshed by the delete itself.
            EXPECT_EQ(3 + 2 - c.deleted.size(), table->model()->rowCount()) << label;
            QStringList selected;
            for (const QModelIndex& row : table->selectionModel()->selectedRows(0)) {
                selected << name(row);
            }
            EXPECT_EQ(c.after.toStdString(), selected.join(',').toStdString()) << label;
            // Selection and current row are set separately in Qt, so both are checked. A current
            // row left elsewhere would make the arrow keys jump.
            EXPECT_EQ(c.after.toStdString(), name(table->selectionModel()->currentIndex()).toStdString()) << label;
        }
    }
}

// A delete that cannot remove every row says so; what it could not remove
// stays selected.
TEST_F(ManagerWindow, ADeleteThatFailsForOneRowSaysSoAndKeepsItSelected)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    // A folder that holds the user data folder is never deleted.
    ASSERT_TRUE(QDir().mkpath(pc + QStringLiteral("/Holder/Data")));
    // Moving the data folder into Holder makes that one folder impossible to delete, while
    // Bass.zqp next to it stays an ordinary file. The list is refreshed afterwards so that Holder
    // has a row to select.
    TavrinEditorFileManagerFS::setUserDataFolder(pc + QStringLiteral("/Holder/Data"));
    ASSERT_EQ(0u, page->updatePCFileList());
    select(page->fileTable(), {QStringLiteral("Bass.zqp"), QStringLiteral("Holder")});
    page->setBankSideActive(false);
    EXPECT_NE(0u, page->onMenuDelete());
    // The usual data folder is put back as soon as the delete has returned, as the banks lie
    // there.
    TavrinEditorFileManagerFS::setUserDataFolder(data);
    EXPECT_EQ((QStringList{QStringLiteral("Delete?"), QStringLiteral("Some items could not be deleted.")}), messages);
    // The item that can go is deleted although the other one fails, so the command is not all or
    // nothing.
    EXPECT_FALSE(QFileInfo(pc + QStringLiteral("/Bass.zqp")).exists());
    EXPECT_TRUE(QFileInfo(pc + QStringLiteral("/Holder/Data")).isDir());
    const QModelIndexList selected = page->fileTable()->selectionModel()->selectedRows(0);
    ASSERT_EQ(1, selected.size());
    // Keeping the refused item selected shows the user which one is meant, since the notice does
    // not name it.
    EXPECT_EQ(pc + QStringLiteral("/Holder"), selected.first().data(FilePathRole).toString());
}

// Find goes to the find field of the side whose table or path field has the
// focus now, whichever table was used last; from a find field it stays.
TEST_F(ManagerWindow, FindGoesToTheFindFieldOfTheSideThatHasTheFocus)
{
    TavrinEditorFileManagerAbstractPage* page = window->libraryPage();
    const struct {
        QWidget* from;
        QWidget* to;
    } cases[] = {
        {page->fileTable(), page->findField(false)},
        {page->pathField(), page->findField(false)},
        {page->bankTable(), page->findField(true)},
        {page->findField(false), page->findField(false)},
        {page->findField(true), page->findField(true)},
    };
    for (bool bankUsedLast : {false, true}) {
        for (const auto& c : cases) {
            // The table used last is set first and the real starting widget afterwards. Going
            // through all five widgets with either table before them shows that only the present
            // focus counts.
            focus(bankUsedLast ? page->bankTable() : page->fileTable());
            focus(c.from);
            window->action("actionFind")->trigger();
            EXPECT_EQ(c.to, QApplication::focusWidget())
                << c.from->metaObject()->className() << (bankUsedLast ? " after the bank table" : "");
        }
    }
}

// Tab walks the find fields, the path field and the two tables and comes
// back; Shift+Tab walks the other way.
TEST_F(ManagerWindow, TabWalksBothFindFieldsThePathAndBothTables)
{
    for (TavrinEditorFileManagerAbstractPage* page : {window->libraryPage(), window->scenePage()}) {
        window->tabs()->setCurrentIndex(page == window->libraryPage() ? 0 : 1);
        // This list is the tab order itself. A widget added to a page that accepts the focus by
        // Tab breaks the cycle here until it is listed too.
        const QList<QWidget*> cycle = {page->findField(false), page->findField(true), page->pathField(),
                                       page->fileTable(), page->bankTable()};
        focus(cycle.first());
        for (int i = 1; i <= cycle.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The remainder closes the circle: after five steps 5 % 5 is 0, so the last Tab has to
            // lead from the bank table back to the first find field.
            EXPECT_EQ(cycle.at(i % cycle.size()), QApplication::focusWidget()) << "Tab " << i;
        }
        // The Tab loop ended on the first field, so the first Shift+Tab leads to index 4, the bank
        // table, and the following ones go down to index 0.
        for (int i = cycle.size() - 1; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            EXPECT_EQ(cycle.at(i), QApplication::focusWidget()) << "Shift+Tab to " << i;
        }
    }
}

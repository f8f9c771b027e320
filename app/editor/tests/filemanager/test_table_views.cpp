// The manager's tables offscreen: drops whose action the held keys choose,
// sent through the tables themselves against the window's safety rules
// (the data folder, single-component names, protection, the 1000-preset
// limit), the drag highlight, the header's check box and picture, sorting
// and opening folders by a double click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorFileManagerAbstractPage.h"
#include "FileManager/TavrinEditorLibrarySceneManagerWnd.h"
#include "FileManager/TavrinEditorTableView.h"
#include "FileManagerTestSupport.h"

using namespace TAVRIN;
using fmtest::snapshot;
using fmtest::writeFile;
typedef TavrinEditorFileManagerMimeData Drag;

namespace {

// The keys have to match exactly: Control alone moves and Alt alone copies, while any combination
// listed here falls back to the link action of a plain drop. On macOS Qt reports Command as
// ControlModifier and Option as AltModifier.
TEST(TableViews, HeldKeysChooseTheDropAction)
{
    const struct {
        Qt::KeyboardModifiers keys;
        Qt::DropAction action;
    } cases[] = {
        {Qt::NoModifier, Qt::LinkAction},
        {Qt::ControlModifier, Qt::MoveAction},
        {Qt::AltModifier, Qt::CopyAction},
        {Qt::ControlModifier | Qt::AltModifier, Qt::LinkAction},
        {Qt::ShiftModifier, Qt::LinkAction},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::LinkAction},
    };
    for (const auto& c : cases) {
        // Prints the modifiers as a number, so that a failing case can be told apart.
        EXPECT_EQ(c.action, TavrinEditorTableView::dropActionFor(c.keys)) << int(c.keys);
    }
}

TEST(TableViews, TheDragPictureIsTheLastFilesIcon)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeFile(dir.path() + QStringLiteral("/A.zqp"), "a"));
    // A record without a path gives no picture, although the data is of the manager's own kind.
    Drag none;
    (void)none.addFileList(Drag::DRAG_FILE_KIND_SCENE, {{QString(), QString(), false}});
    EXPECT_TRUE(TavrinEditorTableView::dragPicture(&none).isNull());
    // Data from elsewhere is a plain QMimeData and has no file records to take an icon from.
    QMimeData foreign;
    EXPECT_TRUE(TavrinEditorTableView::dragPicture(&foreign).isNull());
    Drag one;
    (void)one.addFileList(Drag::DRAG_FILE_KIND_PC,
                          {{dir.path() + QStringLiteral("/A.zqp"), QStringLiteral("A.zqp"), false}, {}});
    const QPixmap picture = TavrinEditorTableView::dragPicture(&one);
    EXPECT_LE(picture.width(), 32);
    EXPECT_LE(picture.height(), 32);
}

// Fixture with a small tree under a temporary root: ZQData holds the banks, and Documents holds
// two presets, a scene and the folder Sub. The library page opens on Documents. Tests make their
// own drag data, send it through dropOn and compare snapshots of the tree.
class TableDrops : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        root = m_root.path();
        data = root + QStringLiteral("/ZQData");
        pc = root + QStringLiteral("/Documents");
        ASSERT_TRUE(writeFile(pc + QStringLiteral("/Keys.zqp"), "keys"));
        ASSERT_TRUE(writeFile(pc + QStringLiteral("/Bass.zqp"), "bass"));
        ASSERT_TRUE(writeFile(pc + QStringLiteral("/Intro.zqs"), "intro"));
        ASSERT_TRUE(QDir().mkpath(pc + QStringLiteral("/Sub")));
        TavrinEditorFileManagerFS::setUserDataFolder(data);
        banks.reset(new fmtest::FolderBanks(data));
        // Every message is answered with false at once, so a test that brings up a question goes
        // on with that answer.
        TavrinEditorFileManagerAbstractPage::setMessageHook([](const QString&, bool) { return false; });
        window.reset(new TavrinEditorLibrarySceneManagerWnd(nullptr));
        page = window->libraryPage();
        ASSERT_EQ(0u, page->updateCurrentPath(pc));
        window->show();
        // The tests aim at cells through visualRect and the viewport's size, which need a window
        // that has been shown and laid out. The 60000 ms are an upper limit, not a fixed delay.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 60000));
    }
    // Takes things down in the reverse order: the window first, while the hook, the banks and the
    // data folder it was built with are still in place, and the static settings after it.
    void TearDown() override
    {
        window.reset();
        TavrinEditorFileManagerAbstractPage::setMessageHook(TavrinEditorFileManagerAbstractPage::MessageHook());
        banks.reset();
        TavrinEditorFileManagerFS::setUserDataFolder(QString());
    }

    // The keys the application believes held: those of the last key event.
    void holdKeys(Qt::KeyboardModifiers keys)
    {
        // F20 merely carries the modifiers; what counts is the state the application records from
        // the event. Releasing it without modifiers sets that state back to none.
        if (keys == Qt::NoModifier) {
            QTest::keyRelease(window.get(), Qt::Key_F20, Qt::NoModifier);
        } else {
            QTest::keyPress(window.get(), Qt::Key_F20, keys);
        }
        EXPECT_EQ(keys, QGuiApplication::queryKeyboardModifiers());
    }

    // Finds a row by file name or by the shown text and answers -1 when there is none. The shown
    // text lets a scene slot be found by its name, such as "A12", without a file in it.
    static int rowOf(QTableView* table, const QString& name)
    {
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex index = table->model()->index(row, 1);
            // A role that a table does not serve gives an empty string, so joining the two yields
            // the path from whichever role is filled, for computer and bank tables alike.
            const QString path = index.data(FilePathRole).toString() + index.data(BankFilePathRole).toString();
            if (QFileInfo(path).fileName() == name || index.data(Qt::DisplayRole).toString() == name) {
                return row;
            }
        }
        return -1;
    }
    // A drag entering the table, moving to the row (-1: below the rows) and,
    // when it is accepted there, dropped. Answers whether the table took the
    // drop.
    bool dropOn(QTableView* table, int row, const QMimeData& data, Qt::KeyboardModifiers keys,
                bool* acceptedOnMove = nullptr)
    {
        // The keys are set in the application's state and also passed with each event below, so
        // the table sees the same keys whichever of the two it reads.
        holdKeys(keys);
        // The middle of the viewport, two pixels above its lower edge. This lies below the rows as
        // long as they do not fill the viewport, which is what row -1 relies on.
        QPoint pos(table->viewport()->width() / 2, table->viewport()->height() - 2);
        if (row >= 0) {
            // Without scrolling first, the rectangle of a distant row would lie outside the
            // viewport and the events would miss it.
            table->scrollTo(table->model()->index(row, 1));
            pos = table->visualRect(table->model()->index(row, 1)).center();
        }
        // Offering all three actions leaves the choice to the table and the held keys.
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        // The enter event has to come first: Qt passes moves and drops on to the widget that
        // accepted the drag's entry.
        QDragEnterEvent enter(pos, offered, &data, Qt::LeftButton, keys);
        QApplication::sendEvent(table->viewport(), &enter);
        QDragMoveEvent move(pos, offered, &data, Qt::LeftButton, keys);
        QApplication::sendEvent(table->viewport(), &move);
        if (acceptedOnMove != nullptr) {
            *acceptedOnMove = move.isAccepted();
        }
        // Sent whatever the move was answered, so the result is the drop event's own accepted
        // flag; the answer to the move goes out through acceptedOnMove.
        QDropEvent drop(pos, offered, &data, Qt::LeftButton, keys);
        QApplication::sendEvent(table->viewport(), &drop);
        // Runs what the drop may have queued, so that callers see its effect on the files.
        QCoreApplication::processEvents();
        // Lets the keys go again, so that the next drop or test does not inherit them.
        holdKeys(Qt::NoModifier);
        return drop.isAccepted();
    }
    // What a double click delivers: press, release, press, double click,
    // release.
    static void doubleClick(QTableView* table, const QPoint& at)
    {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // Makes drag data of one kind from the given records. The caller owns the result; the tests
    // put it straight into a unique_ptr.
    static Drag* drag(Drag::DRAG_FILE_KIND kind, const QList<Drag::DRAG_FILEINFO>& records)
    {
        Drag* out = new Drag();
        (void)out->addFileList(kind, records);
        return out;
    }

    QString root;
    // The data folder. In dropOn a parameter of the same name hides it.
    QString data;
    QString pc;
    std::unique_ptr<fmtest::FolderBanks> banks;
    std::unique_ptr<TavrinEditorLibrarySceneManagerWnd> window;
    // Belongs to the window and is valid only as long as the window lives.
    TavrinEditorFileManagerAbstractPage* page = nullptr;

private:
    // The last member is destroyed first, so the tree goes before the other members. By then
    // TearDown has already released the window and the banks.
    QTemporaryDir m_root;
};

// Drops that depend on the held keys: those of the last key event on the
// offscreen platform; a display server would answer with its own keyboard.
class HeldKeyDrops : public TableDrops {
protected:
    // After a skip GoogleTest leaves out the test body but still runs TearDown, which copes with
    // that because resetting an empty unique_ptr does nothing.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            GTEST_SKIP() << "the held keys are the display's";
        }
        TableDrops::SetUp();
    }
};

// Tries one computer file with the three actions on a file row, then on a folder row. Without keys
// the action is a link, which the table takes as a move when there is a folder to move into and
// refuses otherwise.
TEST_F(HeldKeyDrops, WithoutKeysAComputerFileMovesIntoAFolderRowOnly)
{
    QTableView* table = page->fileTable();
    std::unique_ptr<Drag> keys(drag(Drag::DRAG_FILE_KIND_PC, {{pc + "/Keys.zqp", "Keys.zqp", false}}));
    const fmtest::Snapshot before = snapshot(root);
    // On a file row: nowhere to move to, and a link is no copy.
    bool accepted = true;
    EXPECT_FALSE(dropOn(table, rowOf(table, "Bass.zqp"), *keys, Qt::NoModifier, &accepted));
    // The refusal already shows while the drag hovers, not just on release.
    EXPECT_FALSE(accepted);
    // Control asks for a move, but on a file row the target is the shown folder, where the file
    // already lies.
    EXPECT_FALSE(dropOn(table, rowOf(table, "Bass.zqp"), *keys, Qt::ControlModifier));
    EXPECT_EQ(before, snapshot(root));
    // Option copies beside the original under a free name.
    EXPECT_TRUE(dropOn(table, rowOf(table, "Bass.zqp"), *keys, Qt::AltModifier));
    // The name Keys.zqp is taken by the original, so the copy gets the number 2.
    EXPECT_EQ(QByteArray("keys"), fmtest::readFile(pc + "/Keys (2).zqp"));
    EXPECT_TRUE(QFileInfo(pc + "/Keys.zqp").isFile());
    // On a folder row the plain drop moves.
    EXPECT_TRUE(dropOn(table, rowOf(table, "Sub"), *keys, Qt::NoModifier));
    EXPECT_TRUE(QFileInfo(pc + "/Sub/Keys.zqp").isFile());
    EXPECT_FALSE(QFileInfo(pc + "/Keys.zqp").exists());
    // A drop that was taken leaves the keyboard focus on the table that received it.
    EXPECT_EQ(table, QApplication::focusWidget());
}

// Covers both directions: a drop onto the data folder's row, and a record that is marked as a
// computer file but lies inside a bank.
TEST_F(HeldKeyDrops, TheDataFolderIsNeverASourceNorATarget)
{
    (void)banks->libraryA.presetFile("P.zqp", "Kick");
    QTableView* table = page->fileTable();
    // The folder holding the data folder lists it as a row.
    ASSERT_EQ(0u, page->updateCurrentPath(root));
    const int dataRow = rowOf(table, "ZQData");
    ASSERT_GE(dataRow, 0);
    std::unique_ptr<Drag> keys(drag(Drag::DRAG_FILE_KIND_PC, {{pc + "/Keys.zqp", "Keys.zqp", false}}));
    const fmtest::Snapshot before = snapshot(root);
    // Link, copy and move in turn; none of them may write into the data folder.
    for (Qt::KeyboardModifiers held : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::AltModifier),
                                       Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        EXPECT_FALSE(dropOn(table, dataRow, *keys, held)) << int(held);
    }
    EXPECT_EQ(before, snapshot(root));
    // A bank file named as a computer item is never moved out of the data
    // folder.
    ASSERT_EQ(0u, page->updateCurrentPath(pc));
    std::unique_ptr<Drag> inside(
        drag(Drag::DRAG_FILE_KIND_PC, {{banks->libraryA.folder + "/P.zqp", "P.zqp", false}}));
    const fmtest::Snapshot dataBefore = snapshot(data);
    // The table accepts the drop, yet nothing is moved. Acceptance alone therefore says nothing
    // about the files, and the next two checks look at those.
    EXPECT_TRUE(dropOn(table, rowOf(table, "Sub"), *inside, Qt::NoModifier));
    EXPECT_EQ(dataBefore, snapshot(data));
    EXPECT_FALSE(QFileInfo(pc + "/Sub/P.zqp").exists());
}

// The name in a record becomes the name of the new file and is independent of the source path, so
// it must not be able to lead into another folder.
TEST_F(HeldKeyDrops, DroppedNamesStayOneComponent)
{
    (void)banks->libraryA.presetFile("P.zqp", "Kick");
    QTableView* table = page->fileTable();
    // Parent steps, both kinds of separator, the two dot names, a line break and an empty name.
    const QString hostile[] = {"../Out.zqp", "a/b.zqp", "a\\b.zqp", "..", ".", "x\ny.zqp", QString()};
    for (const QString& name : hostile) {
        std::unique_ptr<Drag> fromBank(
            drag(Drag::DRAG_FILE_KIND_LIBRARY, {{banks->libraryA.folder + "/P.zqp", name, false}}));
        // Taken from the root and not just from Documents: "../Out.zqp" dropped into Documents
        // would land one level higher, directly in the root.
        const fmtest::Snapshot before = snapshot(root);
        (void)dropOn(table, rowOf(table, "Bass.zqp"), *fromBank, Qt::AltModifier);
        (void)dropOn(table, rowOf(table, "Sub"), *fromBank, Qt::NoModifier);
        // The answers of both drops are discarded, since a name may be refused late; what counts
        // is that no file has changed.
        EXPECT_EQ(before, snapshot(root)) << name.toStdString();
    }
}

TEST_F(HeldKeyDrops, ProtectedItemsAreCopiedButNeverMoved)
{
    (void)banks->libraryA.presetFile("L.zqp", "Locked", 1);
    // The bank was filled behind the window's back, so its list has to be read again.
    page->updateZQList();
    // The last member of a record is the protection flag; the drops below go by it for bank and
    // computer files alike.
    std::unique_ptr<Drag> locked(
        drag(Drag::DRAG_FILE_KIND_LIBRARY, {{banks->libraryA.folder + "/L.zqp", "Locked.zqp", true}}));
    std::unique_ptr<Drag> lockedPC(drag(Drag::DRAG_FILE_KIND_PC, {{pc + "/Keys.zqp", "Keys.zqp", true}}));
    const fmtest::Snapshot before = snapshot(root);
    EXPECT_FALSE(dropOn(page->fileTable(), rowOf(page->fileTable(), "Sub"), *locked, Qt::ControlModifier));
    // A plain drop on a folder row is a move, so the protection refuses it as it does the Control
    // drop before.
    EXPECT_FALSE(dropOn(page->fileTable(), rowOf(page->fileTable(), "Sub"), *lockedPC, Qt::NoModifier));
    // Switches the bank table to the second library bank, which is still empty; the copy at the
    // end of the test arrives there.
    page->onButtonBankGroupClicked(1);
    EXPECT_FALSE(dropOn(page->bankTable(), -1, *locked, Qt::ControlModifier));
    EXPECT_FALSE(dropOn(page->bankTable(), -1, *lockedPC, Qt::ControlModifier));
    EXPECT_EQ(before, snapshot(root));
    // A bank entry is only ever copied into a bank, and only with Option
    // held: a plain drop would fill the bank with duplicates.
    std::unique_ptr<Drag> free(
        drag(Drag::DRAG_FILE_KIND_LIBRARY, {{banks->libraryA.folder + "/L.zqp", "Locked.zqp", false}}));
    // The same file as before but with the flag off, so the refusal of these two drops comes from
    // the bank rule and not from the protection.
    EXPECT_FALSE(dropOn(page->bankTable(), -1, *free, Qt::ControlModifier));
    EXPECT_FALSE(dropOn(page->bankTable(), -1, *free, Qt::NoModifier));
    EXPECT_EQ(before, snapshot(root));
    EXPECT_TRUE(dropOn(page->bankTable(), -1, *free, Qt::AltModifier));
    // One file after three attempts: the two refused drops left nothing behind.
    EXPECT_EQ(1, QDir(banks->libraryB.folder).entryList(QDir::Files).size());
    EXPECT_TRUE(QFileInfo(banks->libraryA.folder + "/L.zqp").isFile());
}

// The bank limit is 1000 presets and the test works its way up to it: 998 + 3 is refused as a
// whole, then two single files bring it to 999 and 1000, and one more is refused.
TEST_F(HeldKeyDrops, ALibraryBankTakesADropOnlyWhenAllOfItFits)
{
    for (int i = 0; i < 998; ++i) {
        (void)banks->libraryA.presetFile("E" + std::to_string(i) + ".zqp", "E");
    }
    page->updateZQList();
    QTableView* table = page->bankTable();
    // Keys.zqp is listed twice, and the limit counts records: 998 + 3 = 1001. Two of the three
    // would fit, but none may be taken.
    std::unique_ptr<Drag> three(drag(Drag::DRAG_FILE_KIND_PC, {{pc + "/Keys.zqp", "Keys.zqp", false},
                                                              {pc + "/Bass.zqp", "Bass.zqp", false},
                                                              {pc + "/Keys.zqp", "Keys.zqp", false}}));
    const fmtest::Snapshot before = snapshot(root);
    bool accepted = true;
    EXPECT_FALSE(dropOn(table, 0, *three, Qt::NoModifier, &accepted));
    EXPECT_FALSE(accepted);
    EXPECT_EQ(before, snapshot(root));
    // A plain drop copies, Command moves; either way it is counted first.
    std::unique_ptr<Drag> bass(drag(Drag::DRAG_FILE_KIND_PC, {{pc + "/Bass.zqp", "Bass.zqp", false}}));
    EXPECT_TRUE(dropOn(table, 0, *bass, Qt::NoModifier));
    EXPECT_TRUE(QFileInfo(pc + "/Bass.zqp").isFile());
    std::unique_ptr<Drag> keys(drag(Drag::DRAG_FILE_KIND_PC, {{pc + "/Keys.zqp", "Keys.zqp", false}}));
    // The preset that fills the bank to 1000 is still accepted, and being moved it leaves
    // Documents.
    EXPECT_TRUE(dropOn(table, 0, *keys, Qt::ControlModifier));
    EXPECT_FALSE(QFileInfo(pc + "/Keys.zqp").exists());
    EXPECT_EQ(1000, QDir(banks->libraryA.folder).entryList(QDir::Files).size());
    EXPECT_FALSE(dropOn(table, 0, *bass, Qt::AltModifier));
    // The refused file stays where it was.
    EXPECT_TRUE(QFileInfo(pc + "/Bass.zqp").isFile());
    // The table may catch up with the folder later than the drop, so the test waits for it. The
    // check after this one prints the actual count if the time runs out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return table->model()->rowCount() == 1000; }, 60000));
    EXPECT_EQ(1000, table->model()->rowCount());
}

// The drop goes to the row under the cursor. A12 is locked and is the single target of a one-file
// drag, so that drop is refused; A11 next to it takes the same file.
TEST_F(HeldKeyDrops, ASceneGoesToTheSlotUnderTheCursorUnlessAllTargetsAreLocked)
{
    window->tabs()->setCurrentIndex(1);
    TavrinEditorFileManagerAbstractPage* scenes = window->scenePage();
    ASSERT_EQ(0u, scenes->updateCurrentPath(pc));
    (void)banks->sceneA.sceneFile("A12", "Locked", 1);
    scenes->updateZQList();
    // Stands in for the registration of a scene in its slot. The number is padded to two digits,
    // so slot 11 becomes "A11" and slot 3 would become "A03". It stores the file name in the entry
    // and reports success.
    TavrinEditorZQModelScene::setRegistrar([this](unsigned int, unsigned int slot, const QString& name) {
        banks->sceneA.scene("A" + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')).toStdString(), "New").file =
            name.toStdString();
        return true;
    });
    QTableView* table = scenes->bankTable();
    std::unique_ptr<Drag> intro(drag(Drag::DRAG_FILE_KIND_PC, {{pc + "/Intro.zqs", "Intro.zqs", false}}));
    const fmtest::Snapshot before = snapshot(root);
    EXPECT_FALSE(dropOn(table, rowOf(table, "A12"), *intro, Qt::NoModifier));
    EXPECT_EQ(before, snapshot(root));
    EXPECT_TRUE(dropOn(table, rowOf(table, "A11"), *intro, Qt::NoModifier));
    EXPECT_TRUE(banks->sceneA.find("A11").isValid());
    // Without keys a drop on a bank copies, so the original stays.
    EXPECT_TRUE(QFileInfo(pc + "/Intro.zqs").isFile());
    // The registrar is static and its lambda holds this fixture's address, so it must be gone
    // before the fixture is.
    TavrinEditorZQModelScene::setRegistrar(TavrinEditorZQModelScene::Registrar());
}

// Sends enter and move events without a drop and looks at the rectangle the table marks. No held
// keys are needed, so this test also runs on platforms other than offscreen.
TEST_F(TableDrops, ADragMarksWhereItWouldLand)
{
    std::unique_ptr<Drag> keys(drag(Drag::DRAG_FILE_KIND_PC, {{pc + "/Keys.zqp", "Keys.zqp", false}}));
    auto* files = static_cast<TavrinEditorTableView*>(page->fileTable());
    // Leaves the drag hovering, because no leave event follows; the marking is still there for the
    // picture and for isDragging.
    auto hoverOver = [&](TavrinEditorTableView* table, int row) {
        const QPoint pos = table->visualRect(table->model()->index(row, 1)).center();
        QDragEnterEvent enter(pos, Qt::CopyAction, keys.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &enter);
        QDragMoveEvent move(pos, Qt::CopyAction, keys.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &move);
        return table->highlightRect();
    };
    const int sub = rowOf(files, "Sub");
    const QRect folderRow = hoverOver(files, sub);
    EXPECT_EQ(0, folderRow.left());
    // The cursor is over the name column, but the marking spans the whole row from the left edge
    // to the viewport's width.
    EXPECT_EQ(files->viewport()->width(), folderRow.width());
    EXPECT_EQ(files->visualRect(files->model()->index(sub, 0)).top(), folderRow.top());
    EXPECT_TRUE(files->isDragging());
    // The highlight is painted in the palette's highlight colour, faintly.
    const QImage shown = files->viewport()->grab().toImage();
    const QColor over = shown.pixelColor(folderRow.left() + 2, folderRow.center().y());
    // Compares two colour channels and not an exact colour, since the marking is blended with what
    // lies under it.
    EXPECT_GT(over.blue(), over.red());
    // On a file row there is no folder to land in, so the table marks nothing.
    EXPECT_TRUE(hoverOver(files, rowOf(files, "Bass.zqp")).isNull());
    QDragLeaveEvent leave;
    QApplication::sendEvent(files->viewport(), &leave);
    // Leaving the viewport ends the dragging state without a drop.
    EXPECT_FALSE(files->isDragging());
    // The library bank marks nothing; every scene slot is marked.
    (void)banks->libraryA.presetFile("P.zqp", "Kick");
    page->updateZQList();
    EXPECT_TRUE(hoverOver(static_cast<TavrinEditorTableView*>(page->bankTable()), 0).isNull());
    auto* sceneSlots = static_cast<TavrinEditorTableView*>(window->scenePage()->bankTable());
    // The scene table is brought to the front before positions are taken from it.
    window->tabs()->setCurrentIndex(1);
    EXPECT_EQ(sceneSlots->viewport()->width(), hoverOver(sceneSlots, 3).width());
}

// The header's first section holds a check box. A click there selects or clears all rows and must
// not sort by that column, which the comparison of the names before and after shows.
TEST_F(TableDrops, TheCheckBoxHeaderSelectsAllAndKeepsTheOrder)
{
    auto* table = static_cast<TavrinEditorTableView*>(page->fileTable());
    QHeaderView* header = table->horizontalHeader();
    EXPECT_EQ(header->sizeHint().height(), table->verticalHeader()->defaultSectionSize());
    QStringList order;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        order << table->model()->index(row, 1).data().toString();
    }
    const int sortColumn = header->sortIndicatorSection();
    // The centre of section 0 in the header viewport's own coordinates, which is what mouseClick
    // expects.
    const QPoint box(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    EXPECT_TRUE(table->isSelectedAll());
    EXPECT_EQ(sortColumn, header->sortIndicatorSection());
    QStringList after;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        after << table->model()->index(row, 1).data().toString();
        // The check marks in the rows have to follow the selection made in the header.
        EXPECT_TRUE(table->model()->index(row, 0).data(Qt::CheckStateRole).toBool());
    }
    EXPECT_EQ(order, after);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    // The second click on the same spot clears the selection again.
    EXPECT_FALSE(table->isSelectedAll());
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    // Another column sorts; folders stay first on the name column.
    const QPoint name(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, name);
    EXPECT_EQ(1, header->sortIndicatorSection());
}

TEST_F(TableDrops, TheLockHeaderShowsItsPicture)
{
    QHeaderView* header = page->bankTable()->horizontalHeader();
    const QImage picture = header->grab().toImage();
    const int lock = TavrinEditorZQModelLibrary::COL_LOCK;
    const QPoint centre(header->sectionViewportPosition(lock) + header->sectionSize(lock) / 2, header->height() / 2);
    // The header glyph's centre dot, in its own colour.
    EXPECT_EQ(QColor(QStringLiteral("#9ca815")), picture.pixelColor(centre)) << picture.pixelColor(centre).name().toStdString();
    const QByteArray folder = qgetenv("ZQ_SCREENSHOT_DIR");
    // With the variable set, the test also fills the bank with a plain, a protected and a rated
    // preset and saves a picture of the table. Otherwise this part is skipped. The folder has to
    // exist, because saving a pixmap does not create it.
    if (!folder.isEmpty()) {
        (void)banks->libraryA.presetFile("P1.zqp", "Kick");
        // The second preset is the protected one; the ratings are written straight into the stored
        // information.
        banks->libraryA.presetFile("P2.zqp", "Locked", 1).info["Info/Rating"] = JVariant(2);
        banks->libraryA.presetFile("P3.zqp", "Snare").info["Info/Rating"] = JVariant(3);
        page->updateZQList();
        page->bankTable()->selectRow(2);
        window->resize(1600, 500);
        page->bankTable()->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(page->bankTable()->grab().save(QString::fromLocal8Bit(folder) + "/manager-library-bank.png"));
    }
}

TEST_F(TableDrops, ADoubleClickOpensAFolderAndEditsAFileName)
{
    QTableView* table = page->fileTable();
    table->setFocus();
    // Column 2 is not the name column: a folder opens from a double click elsewhere in its row
    // too.
    const QModelIndex sub = table->model()->index(rowOf(table, "Sub"), 2);
    const QPoint at = table->visualRect(sub).center();
    doubleClick(table, at);
    EXPECT_EQ(pc + "/Sub", page->CurrentPath());
    // The row selected by the clicks belonged to the old listing and must not carry over to the
    // one of Sub.
    EXPECT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    // Back to Documents. The listing has been replaced twice by now, so the next row is looked up
    // anew.
    ASSERT_EQ(0u, page->onButtonDirUpPressed());
    // A preset's name cell opens its editor.
    const QModelIndex keys = table->model()->index(rowOf(table, "Keys.zqp"), 1);
    doubleClick(table, table->visualRect(keys).center());
    // Item views place their editors inside the viewport, so it is searched there.
    QLineEdit* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(QStringLiteral("Keys.zqp"), editor->text());
    // The double click on a file has opened an editor and left the folder as it was.
    EXPECT_EQ(pc, page->CurrentPath());
}

// The box acts on release: after the press alone the row is not selected yet. Mark and selection
// then change together, and a second click takes both away.
TEST_F(TableDrops, AClickOnTheBoxMarksAndSelectsItsRow)
{
    (void)banks->libraryA.presetFile("P1.zqp", "Kick");
    (void)banks->libraryA.presetFile("P2.zqp", "Snare");
    page->updateZQList();
    QTableView* table = page->bankTable();
    const QModelIndex box = table->model()->index(1, 0);
    const QPoint at = table->visualRect(box).center();
    QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(table->selectionModel()->isRowSelected(1, QModelIndex()));
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(box.data(Qt::CheckStateRole).toBool());
    EXPECT_TRUE(table->selectionModel()->isRowSelected(1, QModelIndex()));
    // The row above stays unselected, so the click has touched its own row and no other.
    EXPECT_FALSE(table->selectionModel()->isRowSelected(0, QModelIndex()));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(box.data(Qt::CheckStateRole).toBool());
    EXPECT_FALSE(table->selectionModel()->isRowSelected(1, QModelIndex()));
}

// A QTableView by default uses Tab to go from cell to cell, which would keep the focus inside the
// table.
TEST_F(TableDrops, TabLeavesTheTable)
{
    QTableView* table = page->fileTable();
    table->setFocus();
    ASSERT_EQ(table, QApplication::focusWidget());
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_NE(table, QApplication::focusWidget());
}

} // namespace

namespace {

// The largest brightness step between a cell's own background (its corner)
// and any pixel of it: small when its text is drawn in its background colour.
int textContrast(const QImage& picture, const QRect& cell)
{
    // One pixel inside the corner, to keep clear of the cell's edge. The cell has to lie within
    // the picture.
    const int background = qGray(picture.pixel(cell.left() + 1, cell.top() + 1));
    int most = 0;
    for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
        for (int x = cell.left() + 1; x < cell.right(); ++x) {
            // On a white background of 255, black text gives a step of 255; light text of 240 on
            // the same background would give 15.
            most = std::max(most, std::abs(qGray(picture.pixel(x, y)) - background));
        }
    }
    return most;
}

// The text column of the first row that shows one.
QModelIndex firstText(QTableView* table)
{
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            const QModelIndex index = table->model()->index(row, column);
            // Hidden columns are passed over, and so are texts of a single character such as a
            // protection number, which would be a poor sample of readable text.
            if (!table->isColumnHidden(column) && index.data(Qt::DisplayRole).toString().size() > 1) {
                return index;
            }
        }
    }
    // An invalid index when no row shows a text; the caller checks for it.
    return {};
}

} // namespace

// A selected row stays readable when another window takes the focus, and
// the tables' style sheet parses without a word from Qt.
TEST_F(TableDrops, ASelectedRowStaysReadableWithoutTheFocus)
{
    (void)banks->libraryA.presetFile("K.zqp", "Kick drum");
    page->updateZQList();
    QStringList warnings;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture the list. The
    // static pointer gives it access.
    static QStringList* seen = nullptr;
    seen = &warnings;
    // Installed before the table is made, so that complaints from parsing its style sheet are
    // caught. Messages without "QCss" are dropped while it is in place.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        if (m.contains(QLatin1String("QCss"))) {
            *seen << m;
        }
    });
    TavrinEditorTableView fresh(nullptr);
    fresh.ensurePolished();
    // Polishes the table once more by hand, so that the style sheet is applied while the handler
    // listens.
    fresh.style()->polish(&fresh);
    QStandardItemModel rows(1, 1);
    rows.setItem(0, 0, new QStandardItem(QStringLiteral("Selected name")));
    fresh.setModel(&rows);
    fresh.resize(300, 120);
    fresh.selectRow(0);
    fresh.show();
    fresh.activateWindow();
    // The table's window has to be active first; otherwise it could not lose the activation to the
    // second window below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh, 60000));
    fresh.viewport()->repaint();
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, 60000));
    // The state the test is about: the rows are selected while their window is not the active one.
    ASSERT_FALSE(fresh.isActiveWindow());
    // A freshly made table and the two of the manager go through the same check. The cast gives
    // the list a single element type.
    for (QTableView* table : {static_cast<QTableView*>(&fresh), page->fileTable(), page->bankTable()}) {
        const QModelIndex index = firstText(table);
        ASSERT_TRUE(index.isValid());
        table->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table->viewport()->repaint();
        // The picture shows the viewport, and visualRect answers in the same coordinates, so the
        // cell can be found in it directly.
        const QImage picture = table->viewport()->grab().toImage();
        // More than 100 of the 255 possible grey steps between the text and its background.
        EXPECT_GT(textContrast(picture, table->visualRect(index)), 100) << index.data().toString().toStdString();
    }
    // The old handler comes back before the pointer is cleared; the other way round, a message in
    // between would be written through a null pointer.
    qInstallMessageHandler(previous);
    seen = nullptr;
    // Comparing the joined text with an empty one prints the warnings themselves when there are
    // any.
    EXPECT_EQ(std::string(), warnings.join('\n').toStdString());
}

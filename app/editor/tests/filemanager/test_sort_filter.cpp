// The tables' proxies on real folders: folders first on the file-name
// column, the literal find rule, and what each bank side lets be dropped
// or pasted into it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorSortFilterModels.h"
#include "FileManagerTestSupport.h"

using namespace TAVRIN;
using fmtest::writeFile;

namespace {

typedef TavrinEditorFileManagerMimeData Drag;

// Each test gets its own temporary tree: Documents stands for the computer side and ZQData for the
// user data folder with the banks. Both lie under m_root, so one snapshot of that folder shows a
// change on either side.
class SortFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT here ends SetUp and skips the test body, but gtest still runs TearDown,
        // which therefore has to cope with banks being null.
        ASSERT_TRUE(m_root.isValid());
        pc = m_root.path() + QStringLiteral("/Documents");
        for (const char* name : {"b.zqp", "Alpha.zqp", "c.zqs", "Scene.zqs"}) {
            // Each file holds its own name as its contents, so a test can tell which source
            // reached a bank even when the file was renamed on the way.
            ASSERT_TRUE(writeFile(pc + QLatin1Char('/') + QLatin1String(name), name));
        }
        for (const char* name : {"zeta", "Beta"}) {
            ASSERT_TRUE(QDir().mkpath(pc + QLatin1Char('/') + QLatin1String(name)));
        }
        // The link points at a preset that is accepted when dropped directly. A refusal of
        // Link.zqp is thus due to the link and not to its target.
        ASSERT_TRUE(QFile::link(pc + QStringLiteral("/b.zqp"), pc + QStringLiteral("/Link.zqp")));
        TavrinEditorFileManagerFS::setUserDataFolder(m_root.path() + QStringLiteral("/ZQData"));
        banks.reset(new fmtest::FolderBanks(m_root.path() + QStringLiteral("/ZQData")));
        // Stands in for the code that records a stored scene, writing the new file name into the
        // fake bank. The first argument is ignored and sceneA is always used, so this registrar
        // suits only tests that store into that bank.
        TavrinEditorZQModelScene::setRegistrar([this](unsigned int, unsigned int slot, const QString& name) {
            // Pads the slot to two digits to match the entry numbers: slot 3 becomes "A03" and
            // slot 97 becomes "A97".
            const std::string number = QStringLiteral("A%1").arg(slot, 2, 10, QLatin1Char('0')).toStdString();
            for (scenetest::Entry& e : banks->sceneA.entries) {
                if (e.number == number) {
                    e.file = name.toStdString();
                    return true;
                }
            }
            // Reached when the slot had no entry yet, as with A97 in the scene tests. An existing
            // entry, such as A99, only gets its file name replaced above.
            banks->sceneA.scene(number, "Stored").file = name.toStdString();
            return true;
        });
    }
    void TearDown() override
    {
        // The registrar is static and its lambda captures this fixture, so it has to go before the
        // banks it writes to and before the fixture itself. The user data folder is static too and
        // would otherwise leak into the next test.
        TavrinEditorZQModelScene::setRegistrar(TavrinEditorZQModelScene::Registrar());
        banks.reset();
        TavrinEditorFileManagerFS::setUserDataFolder(QString());
    }
    QString at(const char* name) const { return pc + QLatin1Char('/') + QLatin1String(name); }
    // Reads the display text of the top-level rows in the order the model shows them, so one
    // comparison checks sorting and filtering together.
    static QStringList column(const QAbstractItemModel& model, int column)
    {
        QStringList out;
        for (int row = 0; row < model.rowCount(); ++row) {
            out << model.index(row, column).data().toString();
        }
        return out;
    }

    QTemporaryDir m_root;
    QString pc;
    std::unique_ptr<fmtest::FolderBanks> banks;
};

// The folder also holds c.zqs, Scene.zqs and Link.zqp. Their absence from the expected lists shows
// that this table leaves out scenes and links.
TEST_F(SortFilter, TheFileNameColumnListsFoldersFirstInBothDirections)
{
    TavrinEditorLibraryFileModel files(nullptr);
    TavrinEditorSortFilterModelPCFile proxy(TavrinEditorAbstractFileModel::COL_FILENAME, nullptr);
    proxy.setSourceModel(&files);
    ASSERT_TRUE(proxy.setCurrentPath(pc, false));
    ASSERT_EQ(0u, proxy.reload());
    const struct {
        int column;
        Qt::SortOrder order;
        QStringList names;
    } cases[] = {
        {1, Qt::AscendingOrder, {"Beta", "zeta", "Alpha.zqp", "b.zqp"}},
        {1, Qt::DescendingOrder, {"zeta", "Beta", "b.zqp", "Alpha.zqp"}},
        // The check-box column never reorders.
        {0, Qt::DescendingOrder, {"zeta", "Beta", "b.zqp", "Alpha.zqp"}},
    };
    // The cases share one proxy and depend on their order: the last one expects the descending
    // list left behind by the second. Descending reverses names within the folders and within the
    // files, but the folders stay on top.
    for (const auto& c : cases) {
        proxy.sort(c.column, c.order);
        EXPECT_EQ(c.names, column(proxy, 1)) << c.column << " " << c.order;
    }
}

TEST_F(SortFilter, TheFindTextIsLiteralCaseBlindAndOnlyInTheKeyColumns)
{
    (void)banks->libraryA.preset("1.zqp", "CH", 0, "Lead.Vox", "Vocal");
    (void)banks->libraryA.preset("2.zqp", "CH", 0, "LeadXVox", "Guitar");
    (void)banks->libraryA.preset("3.zqp", "CH", 0, "Star*", "Drums");
    (void)banks->libraryA.preset("4.zqp", "CH", 0, "Kick", "Drums");
    // The bank models belong to the proxy's parent.
    QObject owner;
    // The owner is declared before the proxy so that the proxy is destroyed first and detaches
    // itself. The other way round, the owner would try to delete a child that lives on the stack.
    TavrinEditorSortFilterModelZQLib proxy(&owner);
    ASSERT_EQ(0u, proxy.reload());
    // A fixed title order makes the expected lists below comparable as whole lists.
    proxy.sort(TavrinEditorZQModelLibrary::COL_TITLE, Qt::AscendingOrder);
    const struct {
        const char* pattern;
        QStringList titles;
    } cases[] = {
        {"", {"Kick", "Lead.Vox", "LeadXVox", "Star*"}},
        {"d.V", {"Lead.Vox"}},
        {"*", {"Star*"}},
        {"VOC", {"Lead.Vox"}},  // the category "Vocal"
        {"drums", {"Kick", "Star*"}},
        {"Blue", {}},           // the colour is not a key column
        {"[a-z]", {}},
    };
    // As a regular expression "d.V" would also find "LeadXVox" and "[a-z]" would find every title.
    // Taken literally, the first matches only "Lead.Vox" and the second nothing. "drums" finds
    // "Kick" through its category.
    for (const auto& c : cases) {
        proxy.setFilterFixedString(QLatin1String(c.pattern));
        EXPECT_EQ(c.titles, column(proxy, TavrinEditorZQModelLibrary::COL_TITLE)) << c.pattern;
    }
    // With no key columns there is nothing to search, so even the text of an existing title leaves
    // no rows.
    proxy.setFilterKeyColumns({});
    proxy.setFilterFixedString(QStringLiteral("Kick"));
    EXPECT_EQ(0, proxy.rowCount());
}

TEST_F(SortFilter, ALibraryBankTakesOnlyPresetsItCanHold)
{
    // The third value of a record marks a file as locked. Such a file may be copied but not moved,
    // and one locked file refuses the whole move, even beside an unlocked one.
    const QString locked = at("Locked.zqp");
    ASSERT_TRUE(writeFile(locked, "locked"));
    // The bank models belong to the proxy's parent.
    QObject owner;
    TavrinEditorSortFilterModelZQLib proxy(&owner);
    // Records from the computer are accepted for link, move and copy, those from a library only
    // for copy, and those from a scene bank not at all. The later rows keep an accepted kind and
    // action and vary the file: a scene, a folder, a missing file, a link and an empty list.
    const struct {
        Drag::DRAG_FILE_KIND kind;
        Qt::DropAction action;
        QList<Drag::DRAG_FILEINFO> records;
        bool accepted;
    } cases[] = {
        {Drag::DRAG_FILE_KIND_PC, Qt::LinkAction, {{at("b.zqp"), "b.zqp", false}}, true},
        {Drag::DRAG_FILE_KIND_PC, Qt::MoveAction, {{at("b.zqp"), "b.zqp", false}}, true},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{locked, "Locked.zqp", true}}, true},
        {Drag::DRAG_FILE_KIND_PC, Qt::MoveAction, {{at("b.zqp"), "b.zqp", false}, {locked, "L.zqp", true}}, false},
        {Drag::DRAG_FILE_KIND_LIBRARY, Qt::CopyAction, {{at("b.zqp"), "b.zqp", false}}, true},
        {Drag::DRAG_FILE_KIND_LIBRARY, Qt::MoveAction, {{at("b.zqp"), "b.zqp", false}}, false},
        {Drag::DRAG_FILE_KIND_LIBRARY, Qt::LinkAction, {{at("b.zqp"), "b.zqp", false}}, false},
        {Drag::DRAG_FILE_KIND_SCENE, Qt::CopyAction, {{at("b.zqp"), "b.zqp", false}}, false},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{at("c.zqs"), "c.zqs", false}}, false},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{at("Beta"), "Beta", false}}, false},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{at("gone.zqp"), "gone.zqp", false}}, false},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{at("Link.zqp"), "Link.zqp", false}}, false},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {}, false},
    };
    for (const auto& c : cases) {
        Drag drag;
        (void)drag.addFileList(c.kind, c.records);
        EXPECT_EQ(c.accepted, proxy.canDropMimeData(&drag, c.action, -1, -1, QModelIndex()))
            << c.kind << " " << c.action << " " << c.records.size();
    }
    // Plain mime data is not a Drag, so the proxy must recognise its own type before it reads any
    // records.
    QMimeData foreign;
    EXPECT_FALSE(proxy.canDropMimeData(&foreign, Qt::CopyAction, -1, -1, QModelIndex()));

    // The whole drop must fit: 999 presets take one more, not two.
    for (int i = 0; i < 999; ++i) {
        (void)banks->libraryA.presetFile("E" + std::to_string(i) + ".zqp", "E");
    }
    // The presets were written straight to the folder, so the proxy has to read it again before
    // room is judged. Then 999 + 1 = 1000 fits and 999 + 2 = 1001 does not.
    ASSERT_EQ(0u, proxy.reload());
    // The second record is labelled just "A", yet the pair is accepted in bank B further down. The
    // kind of file is therefore judged by its path and not by the label.
    Drag two;
    (void)two.addFileList(Drag::DRAG_FILE_KIND_PC, {{at("b.zqp"), "b.zqp", false}, {at("Alpha.zqp"), "A", false}});
    Drag one;
    (void)one.addFileList(Drag::DRAG_FILE_KIND_PC, {{at("b.zqp"), "b.zqp", false}});
    EXPECT_FALSE(proxy.canDropMimeData(&two, Qt::CopyAction, -1, -1, QModelIndex()));
    // The snapshot guards against a partial drop: the first of the two presets would still fit,
    // but it must not be copied.
    const fmtest::Snapshot before = fmtest::snapshot(m_root.path());
    EXPECT_FALSE(proxy.dropMimeData(&two, Qt::CopyAction, -1, -1, QModelIndex()));
    EXPECT_EQ(before, fmtest::snapshot(m_root.path()));
    EXPECT_TRUE(proxy.canDropMimeData(&one, Qt::CopyAction, -1, -1, QModelIndex()));
    // Bank B is another bank with room.
    ASSERT_EQ(0u, proxy.changeBank(1));
    EXPECT_TRUE(proxy.canDropMimeData(&two, Qt::CopyAction, -1, -1, QModelIndex()));
    // Banks count from 0, so 2 is out of range. The failed change must leave the proxy on bank B.
    EXPECT_NE(0u, proxy.changeBank(2));
    EXPECT_EQ(banks->libraryB.folder, proxy.currentPath());
}

TEST_F(SortFilter, ADropOnALibraryBankNamesTheNewPresets)
{
    // The bank models belong to the proxy's parent.
    QObject owner;
    TavrinEditorSortFilterModelZQLib proxy(&owner);
    QStringList dropped;
    // The signal has to arrive before dropMimeData returns, because the paths are checked right
    // after the call.
    QObject::connect(&proxy, &TavrinEditorSortFilterModel::droppedFile,
                     [&dropped](const QStringList& paths) { dropped = paths; });
    Drag drag;
    (void)drag.addFileList(Drag::DRAG_FILE_KIND_PC, {{at("b.zqp"), "b.zqp", false}});
    ASSERT_TRUE(proxy.dropMimeData(&drag, Qt::MoveAction, -1, -1, QModelIndex()));
    ASSERT_EQ(1, dropped.size());
    EXPECT_EQ(QByteArray("b.zqp"), fmtest::readFile(dropped.first()));
    // The drop was a move, so the source must be gone from the computer side.
    EXPECT_FALSE(QFileInfo::exists(at("b.zqp")));

    // A cut preset already in the bank's folder stays where it is.
    QStringList made;
    // Cutting a file into the folder it is already in counts as success, although nothing is made.
    // Copying the same file below does make a second preset.
    EXPECT_EQ(0u, proxy.copyFiles({{dropped.first(), "x.zqp"}}, TavrinEditorFileClipboard::CLIP_MODE_CUT, made));
    EXPECT_TRUE(made.isEmpty());
    EXPECT_TRUE(QFileInfo(dropped.first()).isFile());
    EXPECT_EQ(0u, proxy.copyFiles({{dropped.first(), "x.zqp"}}, TavrinEditorFileClipboard::CLIP_MODE_COPY, made));
    EXPECT_EQ(1, made.size());
}

TEST_F(SortFilter, PresetsDraggedWithinTheBankAreCopiedOnlyWhenAskedFor)
{
    (void)banks->libraryA.presetFile("Kick.zqp", "Kick");
    // The bank models belong to the proxy's parent.
    QObject owner;
    TavrinEditorSortFilterModelZQLib proxy(&owner);
    ASSERT_EQ(0u, proxy.reload());
    const QString kick = banks->libraryA.folder + QStringLiteral("/Kick.zqp");
    Drag drag;
    (void)drag.addFileList(Drag::DRAG_FILE_KIND_LIBRARY, {{kick, "Kick.zqp", false}});
    QStringList dropped;
    // Connected before the refused drops, so that a signal sent by one of them would show up as a
    // filled list.
    QObject::connect(&proxy, &TavrinEditorSortFilterModel::droppedFile,
                     [&dropped](const QStringList& paths) { dropped = paths; });
    // A link is the drop without a modifier key.
    for (const Qt::DropAction refused : {Qt::MoveAction, Qt::LinkAction, Qt::IgnoreAction}) {
        // Taken anew for each action, so a change is reported against the action that caused it.
        const fmtest::Snapshot before = fmtest::snapshot(m_root.path());
        EXPECT_FALSE(proxy.canDropMimeData(&drag, refused, 0, 1, QModelIndex())) << refused;
        EXPECT_FALSE(proxy.dropMimeData(&drag, refused, 0, 1, QModelIndex())) << refused;
        EXPECT_EQ(before, fmtest::snapshot(m_root.path())) << refused;
        EXPECT_TRUE(dropped.isEmpty()) << refused;
    }
    EXPECT_TRUE(proxy.canDropMimeData(&drag, Qt::CopyAction, 0, 1, QModelIndex()));
    ASSERT_TRUE(proxy.dropMimeData(&drag, Qt::CopyAction, 0, 1, QModelIndex()));
    ASSERT_EQ(1, dropped.size());
    // The copy must get a path of its own. The checks after it show that it has the same contents
    // and that the original is still there.
    EXPECT_NE(kick, dropped.first());
    EXPECT_EQ(fmtest::readFile(kick), fmtest::readFile(dropped.first()));
    EXPECT_TRUE(QFileInfo(kick).isFile());
}

// Adds scenes in slots 3, 98 and 99 of bank A, with slot 98 protected, and a scene proxy over
// them. The proxy is on the heap so that TearDown can control when it dies.
class SceneBank : public SortFilter {
protected:
    void SetUp() override
    {
        SortFilter::SetUp();
        (void)banks->sceneA.sceneFile("A03", "Three");
        (void)banks->sceneA.sceneFile("A98", "Locked", 1);
        (void)banks->sceneA.sceneFile("A99", "Last");
        proxy.reset(new TavrinEditorSortFilterModelZQScene(&owner));
        // Sorted by ascending number, row n shows slot n, which the row numbers in the tests rely
        // on.
        proxy->sort(TavrinEditorZQModelScene::COL_NUMBER, Qt::AscendingOrder);
    }
    void TearDown() override
    {
        // The proxy goes first, then the bank models left with the owner, and only then the banks.
        // The owner is a member and outlives TearDown, so its children must be deleted by hand to
        // be gone before the banks.
        proxy.reset();
        qDeleteAll(owner.children());
        SortFilter::TearDown();
    }
    // Returns an empty array when the slot has no scene, which lets a test check for an empty slot
    // without a separate call.
    QByteArray slotContents(const char* number)
    {
        const MMSFUNC::ListItemHandle h = banks->sceneA.find(number);
        return h.isValid() ? fmtest::readFile(banks->sceneA.folder + QLatin1Char('/') +
                                              QString::fromStdString(banks->sceneA.fileName(h)))
                           : QByteArray();
    }
    QObject owner;
    std::unique_ptr<TavrinEditorSortFilterModelZQScene> proxy;
};

TEST_F(SceneBank, DropsGoOnASlotThatCanTakeThem)
{
    const QString three = banks->sceneA.folder + QLatin1Char('/') +
                          QString::fromStdString(banks->sceneA.fileName(banks->sceneA.find("A03")));
    // Row 20 is an empty slot, so its refusals come from the records or the action. Rows -1 and
    // 100 lie outside the table. One record at row 98 reaches only the protected slot, while two
    // also reach 99, which may be overwritten although it holds a scene.
    const struct {
        Drag::DRAG_FILE_KIND kind;
        Qt::DropAction action;
        QList<Drag::DRAG_FILEINFO> records;
        int row;
        bool accepted;
    } cases[] = {
        {Drag::DRAG_FILE_KIND_PC, Qt::LinkAction, {{at("c.zqs"), "c.zqs", false}}, 20, true},
        {Drag::DRAG_FILE_KIND_PC, Qt::MoveAction, {{at("c.zqs"), "c.zqs", true}}, 20, false},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{at("c.zqs"), "c.zqs", true}}, 20, true},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{at("b.zqp"), "b.zqp", false}}, 20, false},
        {Drag::DRAG_FILE_KIND_LIBRARY, Qt::CopyAction, {{at("c.zqs"), "c.zqs", false}}, 20, false},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{at("Link.zqp"), "l", false}}, 20, false},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{at("c.zqs"), "c.zqs", false}}, -1, false},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{at("c.zqs"), "c.zqs", false}}, 100, false},
        // Only the protected slot 98 in the range; with 99 in it one is free.
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{at("c.zqs"), "c.zqs", false}}, 98, false},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{at("c.zqs"), "c", false}, {at("Scene.zqs"), "s", false}}, 98, true},
        // An empty slot travels from a bank, never from the computer.
        {Drag::DRAG_FILE_KIND_SCENE, Qt::CopyAction, {{QString(), QString(), false}, {three, "t", false}}, 20, true},
        {Drag::DRAG_FILE_KIND_PC, Qt::CopyAction, {{QString(), QString(), false}}, 20, false},
        {Drag::DRAG_FILE_KIND_SCENE, Qt::CopyAction, {}, 20, false},
    };
    for (const auto& c : cases) {
        Drag drag;
        (void)drag.addFileList(c.kind, c.records);
        EXPECT_EQ(c.accepted, proxy->canDropMimeData(&drag, c.action, c.row, 1, QModelIndex()))
            << c.kind << " " << c.action << " row " << c.row;
    }
}

TEST_F(SceneBank, SlotsFollowTheTableAsShownAndStopAtItsEnd)
{
    QList<unsigned int> rows;
    QObject::connect(proxy.get(), &TavrinEditorSortFilterModelZQScene::droppedScene,
                     [&rows](const QList<uint32_t>& written) { rows = written; });
    // Three scenes at row 97: 98 is protected and keeps its scene, 99 takes
    // the third, nothing goes past the end.
    Drag drag;
    (void)drag.addFileList(Drag::DRAG_FILE_KIND_PC, {{at("c.zqs"), "c", false},
                                                     {at("Scene.zqs"), "s", false},
                                                     {at("c.zqs"), "c", false},
                                                     {at("Scene.zqs"), "s", false}});
    // A protected slot uses up its record instead of passing it on: the first goes to 97, the
    // second is dropped at 98, the third goes to 99 and the fourth would need row 100.
    ASSERT_TRUE(proxy->dropMimeData(&drag, Qt::CopyAction, 97, 1, QModelIndex()));
    EXPECT_EQ((QList<unsigned int>{97u, 99u}), rows);
    EXPECT_EQ(QByteArray("c.zqs"), slotContents("A97"));
    EXPECT_EQ(QByteArray("scene Locked"), slotContents("A98"));
    EXPECT_EQ(QByteArray("c.zqs"), slotContents("A99"));

    // Descending, row 0 is slot 99 and row 1 slot 98.
    proxy->sort(TavrinEditorZQModelScene::COL_NUMBER, Qt::DescendingOrder);
    QList<unsigned int> written;
    // Descending, slot = 99 - row, so rows 2 and 3 are slots 97 and 96. The empty record leaves
    // slot 96 without a scene, yet its row is still reported as written.
    EXPECT_EQ(0u, proxy->copyFiles(2, {{at("Scene.zqs"), "s"}, {QString(), QString()}}, false, written));
    EXPECT_EQ((QList<unsigned int>{2u, 3u}), written);
    EXPECT_EQ(QByteArray("Scene.zqs"), slotContents("A97"));
    EXPECT_TRUE(slotContents("A96").isEmpty());
    // The arguments are a first row and a count. Row 1 alone is the protected slot 98, rows 0 and
    // 1 include the writable slot 99, and row 100 is past the end.
    EXPECT_FALSE(proxy->isEanbleInsertFiles(1, 1));
    EXPECT_TRUE(proxy->isEanbleInsertFiles(0, 2));
    EXPECT_FALSE(proxy->isEanbleInsertFiles(100, 1));
}

} // namespace

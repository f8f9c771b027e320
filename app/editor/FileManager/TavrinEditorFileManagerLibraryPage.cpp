/*
 * Runs the tab that shows .zqp preset files of a folder beside one of two preset banks and carries
 * presets between them. The constructor ties models, delegates and buttons to the base page; the
 * overrides then decide what may be pasted, edited or deleted, and do that work. A paste or a drop
 * ends on one path: the proxy stores the files, updateZQList reads the bank again and
 * selectZQLibList picks the new rows. Presets are tracked by file path, because one stored or
 * removed preset can shift the row numbers after it.
 */
#include "FileManager/TavrinEditorFileManagerLibraryPage.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTableView>

#include "EditorInternal.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorItemDelegates.h"
#include "FileManager/TavrinEditorSortFilterModels.h"
#include "FileManager/TavrinEditorTableView.h"
#include "TavrinEditorSetting.h"

namespace TAVRIN {

TavrinEditorFileManagerLibraryPage::TavrinEditorFileManagerLibraryPage(
    QObject* parent, const Ui::TavrinEditorLibrarySceneManagerDesign& form)
    : TavrinEditorFileManagerAbstractPage(parent), m_sortFilterModelZQLib(nullptr)
{
    FileManagerWidgets widgets = formActions(form);
    widgets.buttonDirUp = form.buttonDirUpLibrary;
    widgets.buttonDirBack = form.buttonDirBackLibrary;
    widgets.buttonDirForward = form.buttonDirForwardLibrary;
    widgets.lineEditPath = form.lineEditPathLibrary;
    widgets.buttonBankA = form.buttonLibraryA;
    widgets.buttonBankB = form.buttonLibraryB;

    // Models and proxies are made children of the page, so Qt deletes them together with it.
    auto* fileModel = new TavrinEditorLibraryFileModel(this);
    auto* fileProxy = new TavrinEditorSortFilterModelPCFile(TavrinEditorAbstractFileModel::COL_FILENAME, this);
    fileProxy->setSourceModel(fileModel);
    fileProxy->setFilterKeyColumns({TavrinEditorAbstractFileModel::COL_FILENAME, TavrinEditorAbstractFileModel::COL_TITLE,
                                    TavrinEditorLibraryFileModel::COL_COMMENT, TavrinEditorLibraryFileModel::COL_CATEGORY});
    m_sortFilterModelZQLib = new TavrinEditorSortFilterModelZQLib(this);

    // Of the banks only the scene slots are marked under a drag.
    buildSides(form.tabLibrary, form.gridLayoutLibraryPC, form.gridLayoutLibraryZQ, fileProxy, m_sortFilterModelZQLib,
               false, TavrinEditorLockDelegate::LOCK_TYPE_LIBRARY, TavrinEditorZQModelLibrary::COL_LOCK, widgets);
    QTableView* files = widgets.tableViewFile;
    // The two tables number their columns differently: the title is column 2 among the files but
    // column 1 in the bank, so each call takes the constants of its own model.
    setTextEditors(files, TavrinEditorAbstractFileModel::COL_TITLE, TavrinEditorLibraryFileModel::COL_COMMENT);
    setPresetEditors(files, TavrinEditorLibraryFileModel::COL_CATEGORY, TavrinEditorLibraryFileModel::COL_ICON,
                     TavrinEditorLibraryFileModel::COL_COLOR);
    sizeColumns(files, &TavrinEditorLibraryFileModel::columnWidth, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 3});
    QTableView* bank = widgets.tableViewZQ;
    setTextEditors(bank, TavrinEditorZQModelLibrary::COL_TITLE, TavrinEditorZQModelLibrary::COL_COMMENT);
    setPresetEditors(bank, TavrinEditorZQModelLibrary::COL_CATEGORY, TavrinEditorZQModelLibrary::COL_ICON,
                     TavrinEditorZQModelLibrary::COL_COLOR);
    // A view does not own its delegates; with the table as parent the delegate is deleted along
    // with it.
    bank->setItemDelegateForColumn(TavrinEditorZQModelLibrary::COL_RATE, new TavrinEditorRatingDelegate(bank));
    // Columns 1 and 7, title and comment, are left out of the list.
    sizeColumns(bank, &TavrinEditorZQModelLibrary::columnWidth, {0, 3, 4, 5, 2, 6, 8}, {0, 2, 6});

    // If the base page refuses the widgets, construction ends here without models handed over,
    // drop connection or start folder.
    if (setPageWidgets(widgets) != 0) {
        return;
    }
    setModels(fileModel, fileProxy, m_sortFilterModelZQLib);
    // After the drop has returned: the model is not reset under the view.
    connect(m_sortFilterModelZQLib, &TavrinEditorSortFilterModel::droppedFile, this,
            &TavrinEditorFileManagerLibraryPage::onDropZQLibFile, Qt::QueuedConnection);
    m_splitter = form.splitterLibrary;
    (void)splitCenter();
    const TavrinEditorSetting* settings = TavrinEditorSetting::getInstance();
    startAt(settings == nullptr ? QString() : settings->LibrarySceneManagerPathLibrary());
    // The bank's own order until the user sorts.
    m_sortFilterModelZQLib->sort(-1);
}

unsigned int TavrinEditorFileManagerLibraryPage::updateZQList()
{
    if (m_sortFilterModelZQLib == nullptr || bankTable() == nullptr || bankTable()->selectionModel() == nullptr) {
        return kFailed;
    }
    // Must come before the reload: a model reset clears the view's selection, and the paths could
    // no longer be read from it.
    const TablePlace place = notePlace(bankTable(), BankFilePathRole, true);
    (void)m_sortFilterModelZQLib->reload();
    restorePlace(bankTable(), BankFilePathRole, place,
                 [this](const QStringList& paths) { return selectZQLibList(paths); });
    return 0;
}

unsigned int TavrinEditorFileManagerLibraryPage::selectZQLibList(const QStringList& paths)
{
    if (m_sortFilterModelZQLib == nullptr || bankTable() == nullptr || bankTable()->selectionModel() == nullptr) {
        return kFailed;
    }
    // rowOfPath counts rows of the bank model itself, not rows as sorted on screen, so
    // selectBankRows is given source rows. A path the bank does not hold yields -1.
    TavrinEditorAbstractZQModel* model = bankModel(m_bankIndex);
    bankTable()->clearSelection();
    QList<int> rows;
    for (const QString& path : paths) {
        rows.append(model->rowOfPath(path));
    }
    selectBankRows(rows);
    // clearSelection leaves the current index where it was, so the current row is moved to the new
    // selection separately.
    makeFirstSelectedCurrent(bankTable());
    return 0;
}

void TavrinEditorFileManagerLibraryPage::onDropZQLibFile(QStringList droppedFileList)
{
    // Override cursors stack: this call needs exactly one restore, so no early return may come
    // between the two.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    (void)m_fileModel->reload();
    (void)updateZQList();
    (void)selectZQLibList(droppedFileList);
    QGuiApplication::restoreOverrideCursor();
}

unsigned int TavrinEditorFileManagerLibraryPage::saveCurrentDir()
{
    TavrinEditorSetting* settings = TavrinEditorSetting::getInstance();
    if (m_sortFilterModelPCFile == nullptr || settings == nullptr) {
        return kFailed;
    }
    (void)settings->setLibrarySceneManagerPathLibrary(m_sortFilterModelPCFile->currentPath());
    return 0;
}

void TavrinEditorFileManagerLibraryPage::onTableViewZQPressed(const QModelIndex& index)
{
    // The index belongs to the proxy, which is asked to toggle. The signal goes out whether or not
    // the toggle succeeded.
    if (m_sortFilterModelZQLib != nullptr && index.isValid() && index.column() == TavrinEditorZQModelLibrary::COL_LOCK) {
        (void)m_sortFilterModelZQLib->toggleProtected(index);
        emit updateTableViewItem();
    }
}

QList<TavrinEditorFileClipboard::CLIP_FILEINFO> TavrinEditorFileManagerLibraryPage::copySelectedZQFiles(bool cut)
{
    return bankClipItems(cut, false);
}

bool TavrinEditorFileManagerLibraryPage::hasEditableZQItem(const QModelIndexList& rows) const
{
    // One missing or foreign file refuses the whole selection: of three rows with one file gone,
    // the answer is false. An empty selection is refused too.
    for (const QModelIndex& row : rows) {
        const QFileInfo info(row.data(BankFilePathRole).toString());
        if (!info.isFile() || info.suffix().toLower() != QLatin1String("zqp")) {
            return false;
        }
    }
    return !rows.isEmpty();
}

bool TavrinEditorFileManagerLibraryPage::hasDeleatableZQItem(const QModelIndexList& rows) const
{
    return hasUnprotectedFiles(rows, "zqp");
}

bool TavrinEditorFileManagerLibraryPage::isEnablePasteToZQ(const QModelIndexList&) const
{
    // The rows are ignored because pasted presets are stored under new names and need no target
    // row. The suffix is tested here since hasEnablePasteFiles tests it for the computer side
    // alone.
    return hasEnablePasteFiles(true) && clipItemsFit("zqp", true);
}

bool TavrinEditorFileManagerLibraryPage::hasEnablePasteFiles(bool toBank) const
{
    const TavrinEditorFileClipboard* clip = TavrinEditorFileClipboard::getInstance();
    if (!TavrinEditorFileManagerAbstractPage::hasEnablePasteFiles(toBank) || (!toBank && !clipItemsFit("zqp", false))) {
        return false;
    }
    // A cut is never pasted into the bank it came from.
    return !(toBank && clip->clipMode() == TavrinEditorFileClipboard::CLIP_MODE_CUT &&
             clip->clipSource() == TavrinEditorFileClipboard::CLIP_SOURCE_LIBRARY &&
             clip->clipSourceBank() == m_bankIndex);
}

unsigned int TavrinEditorFileManagerLibraryPage::pasteSelectedFilesToZQ(bool cut, bool fromPC)
{
    if (m_sortFilterModelZQLib == nullptr) {
        return kFailed;
    }
    const TavrinEditorFileClipboard* clip = TavrinEditorFileClipboard::getInstance();
    QStringList newPaths;
    // For computer files the move is done inside copyFiles. Presets cut from a bank are stored as
    // copies first and leave their bank further down.
    unsigned int result = m_sortFilterModelZQLib->copyFiles(
        clip->clipFileList(),
        cut && fromPC ? TavrinEditorFileClipboard::CLIP_MODE_CUT : TavrinEditorFileClipboard::CLIP_MODE_COPY,
        newPaths);
    // The model counts free places before it writes, so a full bank has received none of the
    // presets and need not be read again.
    if (result == kFileManagerBankFull) {
        tell(QStringLiteral("Operation Failed. Library %1 Memory Full.")
                 .arg(m_bankIndex == 0 ? QLatin1Char('A') : QLatin1Char('B')));
        return result;
    }
    // The sources go only after the whole paste succeeded. If one of three presets fails, all
    // three stay in their bank.
    if (cut && !fromPC && result == 0) {
        QStringList sources;
        for (const auto& item : clip->clipFileList()) {
            sources.append(item.filePath);
        }
        if (!removeFromSourceBank(sources)) {
            result = kFailed;
        }
    }
    // Nothing stored: the selection stays for another try.
    (void)updateZQList();
    // newPaths can be filled although result reports a failure; the presets that did arrive are
    // then selected.
    if (!newPaths.isEmpty()) {
        (void)selectZQLibList(newPaths);
    }
    return result;
}

} // namespace TAVRIN

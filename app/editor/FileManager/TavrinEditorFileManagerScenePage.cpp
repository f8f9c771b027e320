/*
 * Runs the tab that shows .zqs scene files of a folder beside the numbered slots of a scene bank
 * and carries scenes between them. Scenes are addressed by slot, so a reload keeps the selected
 * row numbers, and a paste fills rows from the first selected one on. Two kinds of row number are
 * in play: rows as shown, which the proxy reports after a write, and source rows, which
 * selectBankRows takes; selectZQSceneList turns the first into the second. After a write the bank
 * is read again first and the written rows are selected last.
 */
#include "FileManager/TavrinEditorFileManagerScenePage.h"

#include <algorithm>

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

TavrinEditorFileManagerScenePage::TavrinEditorFileManagerScenePage(QObject* parent,
                                                                   const Ui::TavrinEditorLibrarySceneManagerDesign& form)
    : TavrinEditorFileManagerAbstractPage(parent), m_sortFilterModelZQScene(nullptr)
{
    FileManagerWidgets widgets = formActions(form);
    widgets.buttonDirUp = form.buttonDirUpScene;
    widgets.buttonDirBack = form.buttonDirBackScene;
    widgets.buttonDirForward = form.buttonDirForwardScene;
    widgets.lineEditPath = form.lineEditPathScene;
    widgets.buttonBankA = form.buttonSceneA;
    widgets.buttonBankB = form.buttonSceneB;

    // The page is the parent of the models and proxies, so they live exactly as long as it does.
    auto* fileModel = new TavrinEditorSceneFileModel(this);
    auto* fileProxy = new TavrinEditorSortFilterModelPCFile(TavrinEditorAbstractFileModel::COL_FILENAME, this);
    fileProxy->setSourceModel(fileModel);
    fileProxy->setFilterKeyColumns({TavrinEditorAbstractFileModel::COL_FILENAME, TavrinEditorAbstractFileModel::COL_TITLE,
                                    TavrinEditorSceneFileModel::COL_COMMENT});
    m_sortFilterModelZQScene = new TavrinEditorSortFilterModelZQScene(this);

    buildSides(form.tabScene, form.gridLayoutScenePC, form.gridLayoutSceneZQ, fileProxy, m_sortFilterModelZQScene, true,
               TavrinEditorLockDelegate::LOCK_TYPE_SCENE, TavrinEditorZQModelScene::COL_LOCK, widgets);
    QTableView* files = widgets.tableViewFile;
    setTextEditors(files, TavrinEditorAbstractFileModel::COL_TITLE, TavrinEditorSceneFileModel::COL_COMMENT);
    sizeColumns(files, &TavrinEditorSceneFileModel::columnWidth, {0, 1, 2, 3, 4, 5}, {0, 3});
    QTableView* bank = widgets.tableViewZQ;
    setTextEditors(bank, TavrinEditorZQModelScene::COL_TITLE, TavrinEditorZQModelScene::COL_COMMENT);
    bank->horizontalHeader()->adjustSize();
    // Column 2, the title, is missing from the list; columns 0 and 3, mark and lock, are those
    // with a fixed pixel width in columnWidth.
    sizeColumns(bank, &TavrinEditorZQModelScene::columnWidth, {0, 1, 3, 4, 5}, {0, 1, 3});

    // Without accepted widgets the page stays without models, drop connection and start folder.
    if (setPageWidgets(widgets) != 0) {
        return;
    }
    setModels(fileModel, fileProxy, m_sortFilterModelZQScene);
    // After the drop has returned: the model is not reset under the view.
    connect(m_sortFilterModelZQScene, &TavrinEditorSortFilterModelZQScene::droppedScene, this,
            &TavrinEditorFileManagerScenePage::onDropZQSceneFile, Qt::QueuedConnection);
    m_splitter = form.splitterScene;
    (void)splitCenter();
    const TavrinEditorSetting* settings = TavrinEditorSetting::getInstance();
    startAt(settings == nullptr ? QString() : settings->LibrarySceneManagerPathScene());
    // Slot order until the user sorts.
    bank->sortByColumn(TavrinEditorZQModelScene::COL_NUMBER, Qt::AscendingOrder);
}

unsigned int TavrinEditorFileManagerScenePage::updateZQList()
{
    if (m_sortFilterModelZQScene == nullptr || bankTable() == nullptr || bankTable()->selectionModel() == nullptr) {
        return kFailed;
    }
    // Slots are kept by their place.
    const QList<int> rows = selectedSourceRows(true);
    (void)m_sortFilterModelZQScene->reload();
    selectBankRows(rows);
    return 0;
}

unsigned int TavrinEditorFileManagerScenePage::selectZQSceneList(const QList<unsigned int>& rows)
{
    if (m_sortFilterModelZQScene == nullptr || bankTable() == nullptr || bankTable()->selectionModel() == nullptr) {
        return kFailed;
    }
    // Replaces the selection that updateZQList has just restored, so that the listed rows alone
    // end up selected.
    bankTable()->clearSelection();
    QList<int> sourceRows;
    // With the bank sorted by title, shown row 0 may be slot row 7; mapToSource turns the 0 into 7
    // before selection.
    for (unsigned int row : rows) {
        sourceRows.append(m_sortFilterModelZQScene->mapToSource(m_sortFilterModelZQScene->index(static_cast<int>(row), 0))
                              .row());
    }
    selectBankRows(sourceRows);
    return 0;
}

void TavrinEditorFileManagerScenePage::onDropZQSceneFile(QList<uint32_t> droppedList)
{
    // Each override cursor needs its own restore, so control has to reach the end of this method.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    (void)m_fileModel->reload();
    (void)updateZQList();
    (void)selectZQSceneList(droppedList);
    QGuiApplication::restoreOverrideCursor();
}

unsigned int TavrinEditorFileManagerScenePage::saveCurrentDir()
{
    TavrinEditorSetting* settings = TavrinEditorSetting::getInstance();
    // Without a file proxy there is no folder to store. The setter's own result is dropped, so 0
    // means that the path was handed over.
    if (m_sortFilterModelPCFile == nullptr || settings == nullptr) {
        return kFailed;
    }
    (void)settings->setLibrarySceneManagerPathScene(m_sortFilterModelPCFile->currentPath());
    return 0;
}

void TavrinEditorFileManagerScenePage::onTableViewZQPressed(const QModelIndex& index)
{
    if (m_sortFilterModelZQScene != nullptr && index.isValid() && index.column() == TavrinEditorZQModelScene::COL_LOCK) {
        (void)m_sortFilterModelZQScene->toggleProtected(index);
        emit updateTableViewItem();
    }
}

QList<TavrinEditorFileClipboard::CLIP_FILEINFO> TavrinEditorFileManagerScenePage::copySelectedZQFiles(bool cut)
{
    // The second argument is true here and false for presets: a scene bank has empty slots, and
    // these travel as gaps.
    return bankClipItems(cut, true);
}

bool TavrinEditorFileManagerScenePage::hasEditableZQItem(const QModelIndexList& rows) const
{
    // Empty slots are copied as gaps.
    return !rows.isEmpty();
}

bool TavrinEditorFileManagerScenePage::hasDeleatableZQItem(const QModelIndexList& rows) const
{
    return hasUnprotectedFiles(rows, "zqs");
}

bool TavrinEditorFileManagerScenePage::hasEnablePasteFiles(bool toBank) const
{
    // The suffix is tested in both directions, unlike on the library page, where the bank
    // direction is tested separately. A cut may also go back into its own bank here.
    return TavrinEditorFileManagerAbstractPage::hasEnablePasteFiles(toBank) && clipItemsFit("zqs", toBank);
}

bool TavrinEditorFileManagerScenePage::isEnablePasteToZQ(const QModelIndexList& rows) const
{
    if (m_sortFilterModelZQScene == nullptr || rows.isEmpty() || !hasEnablePasteFiles(true)) {
        return false;
    }
    // Rows come in the order of selection, not of position. For rows 7, 3 and 5 the minimum, 3, is
    // where the check starts.
    int first = rows.first().row();
    for (const QModelIndex& row : rows) {
        first = std::min(first, row.row());
    }
    // Not when every target slot is protected.
    return m_sortFilterModelZQScene->isEanbleInsertFiles(
        first, TavrinEditorFileClipboard::getInstance()->clipFileList().size());
}

unsigned int TavrinEditorFileManagerScenePage::pasteSelectedFilesToZQ(bool cut, bool fromPC)
{
    // The paste needs a start row; with no bank row selected it fails before anything is written.
    const int first = firstSelectedBankRow();
    if (m_sortFilterModelZQScene == nullptr || first < 0) {
        return kFailed;
    }
    const TavrinEditorFileClipboard* clip = TavrinEditorFileClipboard::getInstance();
    QList<unsigned int> written;
    // Only files cut from the computer are moved by copyFiles itself. For scenes cut from a bank
    // the flag is false, and their slots are emptied below.
    unsigned int result = m_sortFilterModelZQScene->copyFiles(first, clip->clipFileList(), cut && fromPC, written);
    if (cut && !fromPC) {
        // Source slots still holding the file they gave leave their bank.
        TavrinEditorAbstractZQModel* source = bankModel(clip->clipSourceBank());
        // The source bank is read again before each lookup, since the paste or the previous
        // removal may have changed which file a row holds.
        for (const auto& item : clip->clipFileList()) {
            (void)source->reload();
            // A gap has an empty path and is passed over, as is a path that the bank no longer
            // holds; neither counts as a failure.
            const int row = item.filePath.isEmpty() ? -1 : source->rowOfPath(item.filePath);
            if (row >= 0 && source->removeFile(row) != 0) {
                result = kFailed;
            }
        }
        (void)source->reload();
    }
    // Nothing written: the selection stays for another try.
    (void)updateZQList();
    // written holds rows as shown, so it goes through selectZQSceneList and not straight to
    // selectBankRows.
    if (!written.isEmpty()) {
        (void)selectZQSceneList(written);
    }
    return result;
}

} // namespace TAVRIN

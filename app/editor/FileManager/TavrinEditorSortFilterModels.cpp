/*
 * Stands between the tables and the file models: filters and sorts what is shown and turns shown
 * rows into source rows before a model is asked to act. The computer proxy keeps folders ahead of
 * files and pauses the folder watch during a drop. The bank proxies own a switch between two
 * models, one per bank, of which the source model is the one shown. Their drops run through
 * canDropMimeData() first, which judges the whole list of records, and then through the bank
 * model's copyFiles(); a signal afterwards names what arrived.
 */
#include "FileManager/TavrinEditorSortFilterModels.h"

#include <QFileInfo>

#include <algorithm>

#include "EditorInternal.h"
#include "FileManager/TavrinEditorFileModels.h"

namespace TAVRIN {

namespace {

// A link is the drop without a modifier: the banks read it as a copy.
Qt::DropAction bankAction(Qt::DropAction action)
{
    return action == Qt::LinkAction ? Qt::CopyAction : action;
}

// A record a bank of this suffix takes: an existing regular file (never a
// link) of the suffix, and unprotected when it moves.
bool isBankFile(const TavrinEditorFileManagerMimeData::DRAG_FILEINFO& record, const char* suffix,
                Qt::DropAction action)
{
    const QFileInfo info(record.filePath);
    // isFile() follows links, so a link to a regular file needs the separate test. The file's
    // suffix is lowered before the comparison, so "X.ZQP" passes for "zqp", and the suffix handed
    // in must itself be lower case.
    return info.isFile() && !info.isSymLink() && info.suffix().toLower() == QLatin1String(suffix) &&
           !(action == Qt::MoveAction && record.isProtected);
}

} // namespace

// ---------------------------------------------------------------- base

TavrinEditorSortFilterModel::TavrinEditorSortFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Changes in the source do not sort or filter the rows again by themselves; the reload()
    // methods that need it call invalidate().
    setDynamicSortFilter(false);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(SortRole);
}

void TavrinEditorSortFilterModel::sort(int column, Qt::SortOrder order)
{
    // A request to sort by column 0 is dropped, and the order shown before it stays.
    if (column != 0) {
        QSortFilterProxyModel::sort(column, order);
    }
}

// The pattern is taken from the filter expression but searched for as plain text, so "a.b" finds
// only those three characters, in either case. One matching key column is enough to keep the row;
// with a pattern set and no key columns, no row stays.
bool TavrinEditorSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QString pattern = filterRegExp().pattern();
    if (pattern.isEmpty()) {
        return true;
    }
    for (int column : m_filterKeyColumns) {
        const QModelIndex index = sourceModel()->index(sourceRow, column, sourceParent);
        if (index.data(Qt::DisplayRole).toString().contains(pattern, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// Null without a source model or with one of another type, which is why the callers test it before
// use.
TavrinEditorAbstractFileModel* TavrinEditorSortFilterModel::fileModel() const
{
    return qobject_cast<TavrinEditorAbstractFileModel*>(sourceModel());
}

QString TavrinEditorSortFilterModel::currentPath() const
{
    return fileModel() == nullptr ? QString() : fileModel()->currentPath();
}

bool TavrinEditorSortFilterModel::setCurrentPath(const QString& path, bool searchUp)
{
    if (fileModel() == nullptr) {
        return false;
    }
    // A copy, because the search upwards works on the string it is given while the caller's path
    // stays as it was.
    QString folder = path;
    if (searchUp) {
        (void)TavrinEditorAbstractFileModel::searchUpValidDir(folder);
    }
    return fileModel()->setCurrentPath(folder);
}

// ---------------------------------------------------------------- computer

TavrinEditorSortFilterModelPCFile::TavrinEditorSortFilterModelPCFile(int nameColumn, QObject* parent)
    : TavrinEditorSortFilterModel(parent), m_nameColumn(nameColumn)
{
}

bool TavrinEditorSortFilterModelPCFile::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Folders are grouped only in the name column; the others compare their values alone.
    if (left.column() != m_nameColumn) {
        return QSortFilterProxyModel::lessThan(left, right);
    }
    const bool leftDir = QFileInfo(left.data(FilePathRole).toString()).isDir();
    const bool rightDir = QFileInfo(right.data(FilePathRole).toString()).isDir();
    if (leftDir == rightDir) {
        return QSortFilterProxyModel::lessThan(left, right);
    }
    // The view turns the comparison round when descending: folders stay first.
    return leftDir == (sortOrder() == Qt::AscendingOrder);
}

bool TavrinEditorSortFilterModelPCFile::stopFileSystemWatch()
{
    return fileModel() != nullptr && fileModel()->stopFileSystemWatch();
}

bool TavrinEditorSortFilterModelPCFile::startFileSystemWatch(bool notifyNow)
{
    return fileModel() != nullptr && fileModel()->startFileSystemWatch(notifyNow);
}

bool TavrinEditorSortFilterModelPCFile::directoryUp()
{
    return fileModel() != nullptr && fileModel()->directoryUp();
}

// The shown index has to be mapped, as sorting and filtering make shown and source rows differ.
// The 0 tells only that there was a model to ask.
unsigned int TavrinEditorSortFilterModelPCFile::toggleProtected(const QModelIndex& index)
{
    if (fileModel() == nullptr) {
        return kFailed;
    }
    (void)fileModel()->toggleProtected(mapToSource(index));
    return 0;
}

unsigned int TavrinEditorSortFilterModelPCFile::reload()
{
    if (fileModel() == nullptr) {
        return kFailed;
    }
    // The row count decides whether sorting and filtering are built anew: 12 rows that became 13
    // invalidate the proxy, an equal count does not.
    const int before = sourceModel()->rowCount();
    (void)fileModel()->reload();
    if (sourceModel()->rowCount() != before) {
        invalidate();
    }
    return 0;
}

// The watch is stopped while the source handles the drop and started again whether or not the drop
// succeeded, so an early return between the two calls would leave it off.
bool TavrinEditorSortFilterModelPCFile::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                                     int column, const QModelIndex& parent)
{
    if (fileModel() == nullptr) {
        return false;
    }
    (void)stopFileSystemWatch();
    // A drop outside the rows comes with row -1, which gives an invalid index here and so row -1
    // and column -1 for the source.
    const QModelIndex source = mapToSource(index(row, column, parent));
    const bool dropped = fileModel()->dropMimeData(data, action, source.row(), source.column(), QModelIndex());
    (void)startFileSystemWatch(false);
    return dropped;
}

// ---------------------------------------------------------------- banks

TavrinEditorSortFilterModelZQ::TavrinEditorSortFilterModelZQ(TavrinEditorAbstractZQModel* bankA,
                                                             TavrinEditorAbstractZQModel* bankB,
                                                             const QList<int>& filterKeyColumns, QObject* parent)
    : TavrinEditorSortFilterModel(parent), m_bankModels{bankA, bankB}
{
    // Bank 0 is shown from the start, without a reload; showBank() does both.
    setSourceModel(bankA);
    for (TavrinEditorAbstractZQModel* model : m_bankModels) {
        // Both banks are connected once, not just the shown one, so that switching needs no
        // connecting or disconnecting.
        connect(model, &TavrinEditorAbstractZQModel::changeMarking, this, &TavrinEditorSortFilterModel::onChangeMarking);
        connect(model, &TavrinEditorAbstractZQModel::tableDataChanged, this,
                &TavrinEditorSortFilterModel::onTableDataChanged);
    }
    setFilterKeyColumns(filterKeyColumns);
}

// The source model is the only record of which bank is shown; null when it is not a bank model.
TavrinEditorAbstractZQModel* TavrinEditorSortFilterModelZQ::shownBankModel() const
{
    return qobject_cast<TavrinEditorAbstractZQModel*>(sourceModel());
}

// Takes 0 or 1; a higher number fails before anything changes. The bank becomes the source before
// it is reloaded, so the proxy is already attached when its rows are read again.
unsigned int TavrinEditorSortFilterModelZQ::showBank(unsigned int bank)
{
    if (bank > 1) {
        return kFailed;
    }
    setSourceModel(m_bankModels[bank]);
    (void)m_bankModels[bank]->reload();
    return 0;
}

// A bank is addressed by row rather than by index, and it must be the source row: shown row 0 may
// be any row of a sorted bank.
unsigned int TavrinEditorSortFilterModelZQ::toggleProtected(const QModelIndex& index)
{
    if (shownBankModel() == nullptr) {
        return kFailed;
    }
    (void)shownBankModel()->toggleProtected(mapToSource(index).row());
    return 0;
}

// Asks the shown bank, so the answer changes with showBank().
QString TavrinEditorSortFilterModelZQ::currentPath() const
{
    return shownBankModel() == nullptr ? QString() : shownBankModel()->currentPath();
}

// Library banks.

TavrinEditorSortFilterModelZQLib::TavrinEditorSortFilterModelZQLib(QObject* parent)
    : TavrinEditorSortFilterModelZQ(new TavrinEditorZQModelLibrary(0, parent),
                                    new TavrinEditorZQModelLibrary(1, parent),
                                    {TavrinEditorZQModelLibrary::COL_TITLE, TavrinEditorZQModelLibrary::COL_COMMENT,
                                     TavrinEditorZQModelLibrary::COL_CATEGORY},
                                    parent)
{
}

// The static cast holds because the constructor fills both banks with library models; putting
// another kind of bank model there would break it. A null source stays null, and the callers test
// for that.
TavrinEditorZQModelLibrary* TavrinEditorSortFilterModelZQLib::libraryModel() const
{
    return static_cast<TavrinEditorZQModelLibrary*>(shownBankModel());
}

unsigned int TavrinEditorSortFilterModelZQLib::changeBank(unsigned int bank)
{
    // The list reload re-reads the bank's folder.
    return showBank(bank);
}

// As in the computer proxy, only a changed row count rebuilds the sorting and filtering.
unsigned int TavrinEditorSortFilterModelZQLib::reload()
{
    if (libraryModel() == nullptr) {
        return kFailed;
    }
    const int before = libraryModel()->rowCount();
    (void)libraryModel()->reload();
    if (libraryModel()->rowCount() != before) {
        invalidate();
    }
    return 0;
}

// The 0 tells that a bank was there to ask, not what became of the file.
unsigned int TavrinEditorSortFilterModelZQLib::removeFile(const QModelIndex& index)
{
    if (libraryModel() == nullptr) {
        return kFailed;
    }
    (void)libraryModel()->removeFile(mapToSource(index).row());
    return 0;
}

bool TavrinEditorSortFilterModelZQLib::isEanbleAddFiles(int count) const
{
    return libraryModel() != nullptr && libraryModel()->isEnableAddFiles(count);
}

bool TavrinEditorSortFilterModelZQLib::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                                       const QModelIndex&) const
{
    // Anywhere on the table stands for the shown bank.
    const auto* ours = dynamic_cast<const TavrinEditorFileManagerMimeData*>(data);
    // Data from another program is not of this class and gives null, so it is refused like an
    // empty list.
    if (ours == nullptr || ours->fileList().isEmpty()) {
        return false;
    }
    switch (ours->dragFileKind()) {
    case TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC:
        action = bankAction(action);
        break;
    case TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_LIBRARY:
        // Presets dragged from a bank are only ever copied into a bank, and
        // only when asked for: a plain drop (a link) would fill the bank
        // with duplicates.
        if (action != Qt::CopyAction) {
            return false;
        }
        break;
    default:
        return false;
    }
    const QList<TavrinEditorFileManagerMimeData::DRAG_FILEINFO> records = ours->fileList();
    for (const auto& record : records) {
        // One unfit record refuses the whole drop, so a mixed selection is never taken in part.
        if (!isBankFile(record, "zqp", action)) {
            return false;
        }
    }
    // The whole drop must fit.
    return isEanbleAddFiles(records.size());
}

bool TavrinEditorSortFilterModelZQLib::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                                    int column, const QModelIndex& parent)
{
    // The check is repeated here rather than left to the view; it also proves the type that the
    // static cast below relies on.
    if (libraryModel() == nullptr || !canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    const auto* ours = static_cast<const TavrinEditorFileManagerMimeData*>(data);
    QList<TavrinEditorFileClipboard::CLIP_FILEINFO> items;
    for (const auto& record : ours->fileList()) {
        items.append({QFileInfo(record.filePath).absoluteFilePath(), record.fileName});
    }
    QStringList newPaths;
    // The signal below follows only a copy that returned 0, so its listeners are not told of a
    // failed one.
    if (libraryModel()->copyFiles(items, bankAction(action) == Qt::MoveAction, newPaths) != 0) {
        return false;
    }
    emit droppedFile(newPaths);
    return true;
}

unsigned int TavrinEditorSortFilterModelZQLib::copyFiles(const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items,
                                                         TavrinEditorFileClipboard::CLIP_MODE mode,
                                                         QStringList& newPaths)
{
    if (libraryModel() == nullptr) {
        return kFailed;
    }
    // Only a cut can lose items here; copying a preset within its own bank goes on to the model.
    // Of two cut presets, one from this bank and one from elsewhere, just the second is passed on.
    const bool cut = mode == TavrinEditorFileClipboard::CLIP_MODE_CUT;
    const QString folder = libraryModel()->currentPath();
    QList<TavrinEditorFileClipboard::CLIP_FILEINFO> taken;
    for (const auto& item : items) {
        // A cut preset that already lies in the bank stays as it is.
        if (!(cut && QFileInfo(item.filePath).absolutePath() == folder)) {
            taken.append(item);
        }
    }
    // With nothing left to do the call succeeds and newPaths stays as it was.
    return taken.isEmpty() ? 0u : libraryModel()->copyFiles(taken, cut, newPaths);
}

// Scene banks.

TavrinEditorSortFilterModelZQScene::TavrinEditorSortFilterModelZQScene(QObject* parent)
    : TavrinEditorSortFilterModelZQ(new TavrinEditorZQModelScene(0, parent), new TavrinEditorZQModelScene(1, parent),
                                    {TavrinEditorZQModelScene::COL_TITLE, TavrinEditorZQModelScene::COL_COMMENT},
                                    parent)
{
}

// Rests, like the library proxy's cast, on a constructor that creates scene models for both banks.
TavrinEditorZQModelScene* TavrinEditorSortFilterModelZQScene::sceneModel() const
{
    return static_cast<TavrinEditorZQModelScene*>(shownBankModel());
}

unsigned int TavrinEditorSortFilterModelZQScene::changeBank(unsigned int bank)
{
    return showBank(bank);
}

unsigned int TavrinEditorSortFilterModelZQScene::reload()
{
    if (sceneModel() == nullptr) {
        return kFailed;
    }
    (void)sceneModel()->reload();
    return 0;
}

// A refusal by the bank is passed on as kFailed, whatever code the bank gave.
unsigned int TavrinEditorSortFilterModelZQScene::removeFile(const QModelIndex& index)
{
    if (sceneModel() == nullptr) {
        return kFailed;
    }
    return sceneModel()->removeFile(mapToSource(index).row()) == 0 ? 0u : kFailed;
}

// One unprotected slot in the range is enough. The range is cut at the table's end: first 8 and
// count 5 in a table of 10 rows look at rows 8 and 9 only. A first row past the end leaves nothing
// to look at and gives false.
bool TavrinEditorSortFilterModelZQScene::isEanbleInsertFiles(int first, int count) const
{
    if (sceneModel() == nullptr || count < 1 || first < 0) {
        return false;
    }
    const int last = std::min(first + count - 1, rowCount() - 1);
    for (int row = first; row <= last; ++row) {
        if (!sceneModel()->isProtectedRow(mapToSource(index(row, TavrinEditorZQModelScene::COL_LOCK)).row())) {
            return true;
        }
    }
    return false;
}

bool TavrinEditorSortFilterModelZQScene::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                                         const QModelIndex&) const
{
    const auto* ours = dynamic_cast<const TavrinEditorFileManagerMimeData*>(data);
    if (ours == nullptr) {
        return false;
    }
    // Library presets never go into a scene bank.
    const bool fromPC = ours->dragFileKind() == TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC;
    if (!fromPC && ours->dragFileKind() != TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_SCENE) {
        return false;
    }
    const QList<TavrinEditorFileManagerMimeData::DRAG_FILEINFO> records = ours->fileList();
    // The row matters here, unlike in a library bank: a drop beside the rows has row -1 and is
    // refused.
    if (records.isEmpty() || !isEanbleInsertFiles(row, records.size())) {
        return false;
    }
    for (const auto& record : records) {
        // An empty slot dragged from a bank travels as a gap.
        if (!(record.filePath.isEmpty() && !fromPC) && !isBankFile(record, "zqs", bankAction(action))) {
            return false;
        }
    }
    return true;
}

bool TavrinEditorSortFilterModelZQScene::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                                      int column, const QModelIndex& parent)
{
    if (sceneModel() == nullptr || !canDropMimeData(data, action, row, column, parent)) {
        return false;
    }
    const auto* ours = static_cast<const TavrinEditorFileManagerMimeData*>(data);
    QList<TavrinEditorFileClipboard::CLIP_FILEINFO> items;
    for (const auto& record : ours->fileList()) {
        // An empty path marks a gap and is passed on empty, not made absolute, while its place in
        // the list keeps the following scenes in line with their slots.
        items.append({record.filePath.isEmpty() ? QString() : QFileInfo(record.filePath).absoluteFilePath(),
                      record.fileName});
    }
    // Only computer files move: slots dragged from a bank are copied.
    const bool move = bankAction(action) == Qt::MoveAction &&
                      ours->dragFileKind() == TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC;
    QList<unsigned int> writtenRows;
    const unsigned int result = copyFiles(row, items, move, writtenRows);
    // The rows written are shown either way; a scene that could not be
    // written fails the drop.
    emit droppedScene(writtenRows);
    return result == 0;
}

// Item n is aimed at shown row first + n. Near the end there are fewer targets than items: first 8
// with 4 items in a table of 10 rows gives two targets. The written rows are added to the caller's
// list even when the result is a failure.
unsigned int TavrinEditorSortFilterModelZQScene::copyFiles(int first,
                                                           const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items,
                                                           bool move, QList<unsigned int>& writtenRows)
{
    if (sceneModel() == nullptr || first < 0 || first >= rowCount()) {
        return kFailed;
    }
    // The slots follow the table's order as shown.
    QList<int> targets;
    for (int row = first; row < std::min(rowCount(), first + items.size()); ++row) {
        // Shown rows are turned into source rows before the copy, and the same list serves for the
        // way back, so both directions use one mapping.
        targets.append(mapToSource(index(row, 0)).row());
    }
    QList<unsigned int> written;
    const unsigned int result = sceneModel()->copyFiles(targets, items, move, written);
    for (unsigned int source : written) {
        // With first 3 and targets 7 and 2, a written source row 2 stands at place 1 and is
        // reported as shown row 4. This needs the model to report only rows it was given as
        // targets.
        writtenRows.append(static_cast<unsigned int>(first + targets.indexOf(static_cast<int>(source))));
    }
    return result;
}

} // namespace TAVRIN

/*
 * Supplies the table models of the manager: two that list files of a computer folder and two that
 * list the preset and scene banks. A folder model holds a snapshot of rows that reload rebuilds,
 * and it stops its folder watcher around its own writes. A bank model sits on a cache of a bank
 * list; edits go to the stored item first and the row is then read back, so the table shows what
 * was kept. Library calls report failure in the top bit, 0x80000000, while the bank operations
 * here return 0 or a kFileManager code. Drags leave as records of path and name, and files come in
 * through dropMimeData or copyFiles.
 */
#include "FileManager/TavrinEditorFileModels.h"

#include <QColor>
#include <QPixmap>
#include <QDateTime>
#include <QDir>
#include <QFileSystemWatcher>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include <new>

#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileTransfers.h"
#include "MMSFunc/mmsf_ILibraryList.h"
#include "MMSFunc/mmsf_ISceneList.h"
#include "MMSFunc/mmsf_ItemFileName.h"
#include "MMSFunc/mmsf_LibraryItem.h"
#include "MMSFunc/mmsf_SceneItem.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinEditorDragDrop.h"
#include "TavrinGUI/Scene/LibraryItemCacheList.h"
#include "TavrinGUI/Scene/SceneItemCacheList.h"

namespace TAVRIN {

namespace {

const QColor kProtectedBackground(QStringLiteral("#CCCCCC"));

// The lock column's header shows the lock instead of a text; the header
// view fits it into the section.
QVariant lockHeader()
{
    // Loaded on the first call and then kept, since a QPixmap needs a running QGuiApplication and
    // so cannot be a namespace-level constant. If the image is missing, an empty value is returned
    // and the section shows no picture.
    static const QPixmap lock(QStringLiteral(":/Service/Scene/scn_title_lock"));
    return lock.isNull() ? QVariant() : QVariant(lock);
}

QString jvText(const JVariant& value)
{
    // A value that does not convert, or converts to null, becomes an empty string, so callers
    // cannot tell it from a stored empty text.
    bool ok = false;
    const char* text = value.toString(&ok);
    return ok && text != nullptr ? QString::fromUtf8(text) : QString();
}

QString stampText(const FILECACHE::FileAccessor::DateTime& t)
{
    // An impossible date or time makes an invalid QDateTime, whose text is empty. The format has
    // to match the one the SortRole branches parse, or those dates would no longer sort.
    const QDateTime when(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
    return when.toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// Titles and comments are typed into single-line cells: no control bytes.
// Their limits count whole characters as the file stores them (UTF-8), and
// half of a pair, which the file would keep as "?", is refused.
bool isPlainText(const QString& text, int maxLength, bool allowEmpty)
{
    // toUcs4 counts code points: sixteen emoji take 32 UTF-16 units but count as 16 and pass a
    // limit of 16. Half a surrogate pair turns into "?" in UTF-8, so reading it back gives another
    // text and it is refused.
    if ((!allowEmpty && text.isEmpty()) || text.toUcs4().size() > maxLength ||
        QString::fromUtf8(utf8(text)) != text) {
        return false;
    }
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() == 127) {
            return false;
        }
    }
    return true;
}

MMSFUNC::ILibraryList* libraryList(unsigned int bank)
{
    // Bank 0 is A and every other number is B. The callers here test the result for null before
    // they use it.
    return LibraryItemCacheList::getLibraryList(bank == 0 ? LibraryItemCacheList::BANK_A
                                                          : LibraryItemCacheList::BANK_B);
}

MMSFUNC::ISceneList* sceneList(unsigned int bank)
{
    return SceneItemCacheList::getSceneList(bank == 0 ? SceneItemCacheList::BANK_A : SceneItemCacheList::BANK_B);
}

// Removal through either kind of bank list: the list is asked itself,
// since the cached entry may be stale.
template <class List>
unsigned int removeUnprotected(List* list, const MMSFUNC::ListItemHandle& handle)
{
    if (list == nullptr || !handle.isValid()) {
        return kFileManagerFailed;
    }
    JVariant protect;
    // A lock that cannot be read counts as locked, so an entry in doubt is not removed.
    if ((list->getInfoPrm(handle, "Info/Protect", nullptr, 0, protect, 0) & 0x80000000u) != 0 ||
        protect.toInt32() != 0) {
        return kFileManagerFailed;
    }
    return (list->remove(handle) & 0x80000000u) != 0 ? kFileManagerFailed : 0u;
}

} // namespace

// ---------------------------------------------------------------- computer

TavrinEditorAbstractFileModel::TavrinEditorAbstractFileModel(const QStringList& nameFilters,
                                                             const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent),
      m_nameFilters(nameFilters),
      m_headerList(headers),
      m_currentPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
      m_fileSystemWatcher(nullptr)
{
}

// The watcher is created as a child of the model, so QObject deletes one that is still running.
TavrinEditorAbstractFileModel::~TavrinEditorAbstractFileModel() = default;

int TavrinEditorAbstractFileModel::rowCount(const QModelIndex& parent) const
{
    // A table model has to report no rows below a valid parent; otherwise Qt would treat each cell
    // as the root of a subtree.
    return parent.isValid() ? 0 : m_fileDataList.size();
}

int TavrinEditorAbstractFileModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_headerList.size();
}

QVariant TavrinEditorAbstractFileModel::data(const QModelIndex& index, int role) const
{
    // The row is checked as well, because an index kept from before a reload may point past the
    // end of a shorter list.
    if (!index.isValid() || index.row() >= m_fileDataList.size()) {
        return QVariant();
    }
    const FileData& row = m_fileDataList.at(index.row());
    // Path, background and type belong to the whole row and are answered before the column is
    // looked at.
    if (role == FilePathRole) {
        return row.fileInfo.absoluteFilePath();
    }
    if (role == Qt::BackgroundRole) {
        return isProtected(index.row()) ? QVariant(kProtectedBackground) : QVariant();
    }
    // An absent type gives an empty value instead of 0, which keeps "no type read" apart from a
    // type numbered 0.
    if (role == ChTypeRole) {
        return row.info.hasChType ? QVariant(row.info.chType) : QVariant();
    }
    switch (index.column()) {
    case COL_MARK:
        return role == Qt::CheckStateRole ? QVariant(row.marked ? Qt::Checked : Qt::Unchecked) : QVariant();
    case COL_FILENAME:
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == SortRole) {
            return row.fileInfo.fileName();
        }
        return role == Qt::DecorationRole ? QVariant(m_iconProvider.icon(row.fileInfo)) : QVariant();
    case COL_PROTECT:
        return role == Qt::DisplayRole || role == SortRole ? QVariant(row.info.protectState) : QVariant();
    default:
        break;
    }
    // The date column has a different number in each subclass, so it cannot be a case label above.
    if (index.column() == dateColumn()) {
        if (role == Qt::DisplayRole || role == Qt::EditRole) {
            return row.info.date;
        }
        // Sorting needs a real date: as text, with the month first, December of one year would
        // come after January of the next.
        return role == SortRole ? QVariant(QDateTime::fromString(row.info.date, QStringLiteral("MM/dd/yyyy HH:mm:ss")))
                                : QVariant();
    }
    return index.column() < m_headerList.size() ? infoData(row.info, index.column(), role) : QVariant();
}

bool TavrinEditorAbstractFileModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_fileDataList.size()) {
        return false;
    }
    if (index.column() == COL_MARK && role == Qt::CheckStateRole) {
        // A check box sends Qt::Checked, which is 2, but a plain bool true converts to 1 and would
        // fail that comparison, so bool is tested separately.
        const bool marked = value.toInt() == Qt::Checked || (value.type() == QVariant::Bool && value.toBool());
        // An unchanged mark returns false and sends no signals, so listeners of changeMarking hear
        // of real changes only.
        if (m_fileDataList[index.row()].marked == marked) {
            return false;
        }
        m_fileDataList[index.row()].marked = marked;
        emit dataChanged(index, index);
        emit changeMarking(index);
        return true;
    }
    if (index.column() == COL_FILENAME && role == Qt::EditRole) {
        const bool renamed = rename(index.row(), value.toString());
        // Shows what the disk holds, whether or not the rename went through.
        m_fileDataList[index.row()].fileInfo.refresh();
        emit dataChanged(index, index);
        return renamed;
    }
    // Columns from COL_TITLE up to the last header are stored in the file, apart from the date.
    // Any other column, or a mark set under another role, ends here.
    if (index.column() < COL_TITLE || index.column() >= m_headerList.size() || index.column() == dateColumn()) {
        return false;
    }
    // This reference points into m_fileDataList and is used until the information has been read
    // back, so the list must not be rebuilt in between.
    FileData& row = m_fileDataList[index.row()];
    // The lock column is written through toggleProtected; the rest only
    // while the file is free.
    if (index.column() != COL_PROTECT && !isInfoEditable(row.fileInfo, index.row(), index.column())) {
        return false;
    }
    (void)stopFileSystemWatch();
    const bool written = writeInfo(row.fileInfo, index.column(), value);
    // Shows what the file now holds, whether or not the write went through.
    row.info = readInfo(row.fileInfo);
    (void)startFileSystemWatch(false);
    // The whole row is announced, not the one cell: a write can also change the date, and the lock
    // changes the background of every column.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), m_headerList.size() - 1));
    return written;
}

unsigned int TavrinEditorAbstractFileModel::toggleProtected(const QModelIndex& index)
{
    // Folders and listed files that are not of the model's own item type carry no lock and are
    // refused.
    if (!index.isValid() || index.row() >= m_fileDataList.size() || !isItemFile(rowAt(index.row())->fileInfo)) {
        return kFileManagerFailed;
    }
    // Success is judged by the state read back from the file and not by setData's answer: the lock
    // must now be what was wanted.
    const bool wanted = !isProtected(index.row());
    (void)setData(this->index(index.row(), COL_PROTECT), wanted, Qt::EditRole);
    return isProtected(index.row()) == wanted ? 0u : kFileManagerFailed;
}

const TavrinEditorAbstractFileModel::FileData* TavrinEditorAbstractFileModel::rowAt(int row) const
{
    // The pointer leads into the list and is good only until the next reload. A row out of range
    // gives null.
    return row >= 0 && row < m_fileDataList.size() ? &m_fileDataList.at(row) : nullptr;
}

bool TavrinEditorAbstractFileModel::isItemFile(const QFileInfo& file) const
{
    // m_itemSuffix is lower case, so "Intro.ZQP" counts as a preset. Files ending in .zqf are
    // listed as well but fail this test, so no title or lock is read for them.
    return file.isFile() && file.suffix().toLower() == m_itemSuffix;
}

QVariant TavrinEditorAbstractFileModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headerList.size()) {
        return QVariant();
    }
    // The header text of this column is empty; the picture travels under the background role.
    if (role == Qt::BackgroundRole && section == COL_PROTECT) {
        return lockHeader();
    }
    return role == Qt::DisplayRole ? QVariant(m_headerList.at(section)) : QVariant();
}

Qt::ItemFlags TavrinEditorAbstractFileModel::flags(const QModelIndex& index) const
{
    // Drops are allowed even for an invalid index, so that the empty area below the rows takes
    // files for the folder shown.
    Qt::ItemFlags f = QAbstractTableModel::flags(index) | Qt::ItemIsDropEnabled;
    if (!index.isValid() || index.row() >= m_fileDataList.size()) {
        return f;
    }
    f |= Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    if (index.column() == COL_MARK) {
        f |= Qt::ItemIsUserCheckable;
    }
    const QFileInfo& info = m_fileDataList.at(index.row()).fileInfo;
    // The name can be edited for folders as well as files, unless the entry is read-only, a root,
    // or the data folder or one of its parents or contents.
    if (index.column() == COL_FILENAME && info.isWritable() && !info.isRoot() &&
        !TavrinEditorFileManagerFS::touchesZQDataPath(info.absoluteFilePath())) {
        f |= Qt::ItemIsEditable;
    }
    // This range starts behind the lock column, so the title, which stands before it, needs the
    // test of its own below.
    if (index.column() > COL_PROTECT && index.column() < m_headerList.size() && index.column() != dateColumn() &&
        isInfoEditable(info, index.row(), index.column())) {
        f |= Qt::ItemIsEditable;
    }
    if (index.column() == COL_TITLE && isInfoEditable(info, index.row(), index.column())) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

QMimeData* TavrinEditorAbstractFileModel::mimeData(const QModelIndexList& indexes) const
{
    QList<TavrinEditorFileManagerMimeData::DRAG_FILEINFO> records;
    for (const QModelIndex& index : indexes) {
        // A selected row arrives as one index per cell. Taking the name column alone gives one
        // record per row: two rows of nine columns make 18 indexes but 2 records.
        if (index.isValid() && index.column() == COL_FILENAME) {
            TavrinEditorFileManagerMimeData::DRAG_FILEINFO record;
            record.filePath = data(index, FilePathRole).toString();
            record.fileName = QFileInfo(record.filePath).fileName();
            records.append(record);
        }
    }
    // With null returned, the view starts no drag at all.
    if (records.isEmpty()) {
        return nullptr;
    }
    TavrinEditorFileManagerMimeData* out = new (std::nothrow) TavrinEditorFileManagerMimeData();
    if (out != nullptr) {
        (void)out->addFileList(TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC, records);
    }
    return out;
}

namespace {

// The folder a drop goes to and the action it takes; false when the drop is
// refused.
bool dropTarget(const TavrinEditorAbstractFileModel& model, const TavrinEditorFileManagerMimeData* data,
                Qt::DropAction action, int row, QString& destination, bool& move)
{
    if (data == nullptr) {
        return false;
    }
    destination = model.currentPath();
    bool intoFolder = false;
    // A drop on a row that is a real folder goes into that folder. A drop on a file, on empty
    // space or on a linked folder goes to the folder shown.
    if (row >= 0 && row < model.rowCount()) {
        const QFileInfo info(model.filePath(row));
        if (info.isDir() && !info.isSymLink()) {
            destination = info.absoluteFilePath();
            intoFolder = true;
        }
    }
    const bool pc = data->dragFileKind() == TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC;
    switch (action) {
    case Qt::CopyAction:
        move = false;
        break;
    // A computer file can be moved only onto a folder row. Moving into the folder shown, where the
    // file side's own entries already lie, is refused.
    case Qt::MoveAction:
        if (pc && !intoFolder) {
            return false;
        }
        move = true;
        break;
    // The link action stands for the natural choice: a computer file dropped on a subfolder is
    // moved, whereas a bank item is copied.
    case Qt::LinkAction:
        if (pc && !intoFolder) {
            return false;
        }
        move = pc;
        break;
    default:
        return false;
    }
    // Folders inside the data folder are refused as targets, so the bank files change through the
    // bank models and not through this table.
    return !destination.isEmpty() && !TavrinEditorFileManagerFS::isZQDataPath(destination);
}

} // namespace

bool TavrinEditorAbstractFileModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                                    const QModelIndex&) const
{
    // A drag from another program does not cast to this type; the null that results makes
    // dropTarget refuse it.
    const auto* ours = dynamic_cast<const TavrinEditorFileManagerMimeData*>(data);
    QString destination;
    bool move = false;
    if (!dropTarget(*this, ours, action, row, destination, move)) {
        return false;
    }
    // At least one record must name an existing path. A drag made up of empty scene slots alone,
    // or of vanished files, is refused.
    bool any = false;
    const bool pc = ours->dragFileKind() == TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC;
    for (const auto& record : ours->fileList()) {
        // One protected item refuses the whole move, while a copy of the same items is allowed.
        if (move && record.isProtected) {
            return false;
        }
        if (record.filePath.isEmpty()) {
            continue;
        }
        const QFileInfo info(record.filePath);
        if (info.exists()) {
            any = true;
            // Dragging a folder onto its own row makes source and destination the same path, which
            // would put the folder into itself.
            if (pc && QFileInfo(destination).absoluteFilePath() == info.absoluteFilePath()) {
                return false;
            }
        }
    }
    return any;
}

bool TavrinEditorAbstractFileModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                                 const QModelIndex&)
{
    const auto* ours = dynamic_cast<const TavrinEditorFileManagerMimeData*>(data);
    QString destination;
    bool move = false;
    if (!dropTarget(*this, ours, action, row, destination, move)) {
        return false;
    }
    QList<TavrinEditorFileClipboard::CLIP_FILEINFO> items;
    for (const auto& record : ours->fileList()) {
        // For bank items fileName was made from the title, so the pasted file can carry a readable
        // name instead of the bank's own.
        items.append({record.filePath, record.fileName});
    }
    QStringList dropped;
    (void)stopFileSystemWatch();
    // Bank items are never moved out of the bank by a drop here: the bank
    // side removes its own entries.
    const bool ok = TavrinEditorFileTransfers::pasteToFolder(
                        items, move && ours->dragFileKind() == TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_PC,
                        destination, dropped) == 0;
    (void)startFileSystemWatch(false);
    // Sent whatever the outcome, with the list as pasteToFolder left it, after the watcher is
    // running again.
    emit droppedFile(dropped);
    return ok;
}

// Climbs from path to the nearest folder that exists and lies outside the data folder. The result
// tells whether path was replaced: with only "/music" present, "/music/live/old" becomes "/music"
// and the answer is true, while a usable folder gives false.
bool TavrinEditorAbstractFileModel::searchUpValidDir(QString& path)
{
    if (path.isEmpty()) {
        return false;
    }
    const QString first = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString folder = first;
    for (;;) {
        if (QFileInfo(folder).isDir() && !TavrinEditorFileManagerFS::isZQDataPath(folder)) {
            path = folder;
            return folder != first;
        }
        const QString parent = QFileInfo(folder).absolutePath();
        // A root is its own parent; without this test the loop would not end when even the root is
        // unusable.
        if (parent == folder) {
            break;
        }
        folder = parent;
    }
    // The last resort is the documents folder, taken without a further check and reported as a
    // change.
    path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return true;
}

bool TavrinEditorAbstractFileModel::setCurrentPath(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || TavrinEditorFileManagerFS::isZQDataPath(path)) {
        return false;
    }
    // The cleaned absolute path is kept, so later comparisons do not stumble over ".." or doubled
    // separators. The rows are not read here; the notification from startFileSystemWatch(true)
    // tells listeners that they are due.
    m_currentPath = QDir::cleanPath(info.absoluteFilePath());
    (void)startFileSystemWatch(true);
    return true;
}

bool TavrinEditorAbstractFileModel::directoryUp()
{
    if (m_currentPath.isEmpty()) {
        return false;
    }
    QDir dir(m_currentPath);
    // At a root, or when the parent has gone, the same folder is simply read again, so the command
    // still refreshes the table.
    if (dir.isRoot() || !dir.cdUp()) {
        return reload();
    }
    return setCurrentPath(dir.absolutePath()) || reload();
}

bool TavrinEditorAbstractFileModel::isListed(const QFileInfo& info) const
{
    // A link may lead out of the folder shown or back up into it; an edit
    // of a listed link would rewrite its target.
    if (info.isSymLink()) {
        return false;
    }
    // Folders are listed whatever their name, so that the user can walk through the tree.
    if (info.isDir()) {
        return true;
    }
    // Filters are compared as plain text: "Mix.2.ZQP" has the suffix "ZQP", becomes "*.zqp" and
    // matches. A new filter therefore has to be written in lower case and in exactly this form.
    const QString suffix = QStringLiteral("*.") + info.suffix().toLower();
    return m_nameFilters.contains(suffix);
}

bool TavrinEditorAbstractFileModel::reload()
{
    const QDir dir(m_currentPath);
    QList<FileData> rows;
    if (dir.exists()) {
        // The directory filter leaves out links and dot entries; isListed then sorts out the
        // suffixes, since all files are fetched.
        const QFileInfoList entries =
            dir.entryInfoList(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                              QDir::DirsFirst | QDir::Name);
        for (const QFileInfo& info : entries) {
            if (isListed(info)) {
                FileData row;
                row.fileInfo = info;
                // This opens and parses each item file, so the time for a reload grows with the
                // number of presets or scenes in the folder.
                row.info = readInfo(info);
                rows.append(row);
            }
        }
    }
    // All reading is done before the reset begins, so views are without valid rows just for the
    // swap. Marks are not carried over, and a folder that has vanished leaves an empty table and
    // returns false.
    beginResetModel();
    m_fileDataList = rows;
    endResetModel();
    return dir.exists();
}

QString TavrinEditorAbstractFileModel::filePath(int row) const
{
    return row >= 0 && row < m_fileDataList.size() ? m_fileDataList.at(row).fileInfo.absoluteFilePath() : QString();
}

bool TavrinEditorAbstractFileModel::startFileSystemWatch(bool notifyNow)
{
    (void)stopFileSystemWatch();
    if (!m_currentPath.isEmpty()) {
        // One watcher is in use at a time: the old one was deleted above, so a change of folder
        // leaves no watch on the previous one.
        m_fileSystemWatcher = new (std::nothrow) QFileSystemWatcher(this);
        if (m_fileSystemWatcher == nullptr) {
            return false;
        }
        (void)m_fileSystemWatcher->addPath(m_currentPath);
        connect(m_fileSystemWatcher, &QFileSystemWatcher::directoryChanged, this,
                &TavrinEditorAbstractFileModel::onDirectoryUpdated);
    }
    // Callers pass true when the table is out of date. After their own writes they pass false,
    // having updated the row themselves.
    if (notifyNow) {
        onDirectoryUpdated(m_currentPath);
    }
    return true;
}

bool TavrinEditorAbstractFileModel::stopFileSystemWatch()
{
    if (m_fileSystemWatcher == nullptr) {
        // Tells the caller that no watcher was running; stopping twice does no harm.
        return false;
    }
    disconnect(m_fileSystemWatcher, nullptr, this, nullptr);
    delete m_fileSystemWatcher;
    m_fileSystemWatcher = nullptr;
    return true;
}

void TavrinEditorAbstractFileModel::onDirectoryUpdated(const QString&)
{
    emit tableDataChanged();
}

bool TavrinEditorAbstractFileModel::rename(int row, const QString& newName)
{
    if (row < 0 || row >= m_fileDataList.size() || !TavrinEditorFileManagerFS::isValidItemName(newName)) {
        return false;
    }
    const QFileInfo old = m_fileDataList.at(row).fileInfo;
    const QString folder = old.absolutePath();
    const QString target = QDir(folder).filePath(newName);
    // exists() follows links and says false for a link whose target is gone, so isSymLink is asked
    // as well. Otherwise such a link would not be seen as a name already taken.
    if (TavrinEditorFileManagerFS::touchesZQDataPath(old.absoluteFilePath()) ||
        TavrinEditorFileManagerFS::touchesZQDataPath(target) || QFileInfo(target).exists() ||
        QFileInfo(target).isSymLink()) {
        return false;
    }
    (void)stopFileSystemWatch();
    const bool ok = QDir(folder).rename(old.fileName(), newName);
    bool refresh = false;
    if (ok) {
        // The row is changed in place and keeps its position and mark. If "Lead.zqp" became
        // "Lead.txt", it no longer belongs in the list, and restarting the watcher then sends the
        // signal for a reload.
        m_fileDataList[row].fileInfo = QFileInfo(folder, newName);
        refresh = !isListed(m_fileDataList[row].fileInfo);
    }
    (void)startFileSystemWatch(refresh);
    return ok;
}

namespace {

QString stringPrm(const JVariant& value, unsigned int result)
{
    // A failed read gives an empty text, whatever the value holds.
    return (result & 0x80000000u) == 0 ? jvText(value) : QString();
}

// Reads a preset or scene file through its item, which parses the whole
// file; false when it cannot be read.
template <class Item, class Import>
bool readItem(const QFileInfo& file, const char* const (&addresses)[5], QString* (&out)[5], QString& date,
              Import import, std::function<void(const Item&)> more)
{
    // The item is set up with the collection, so the collection is declared first: locals are
    // destroyed in reverse order, and the item goes while the collection still exists.
    MMSFUNC::FieldCollectionForZQ collection;
    Item item;
    const QByteArray folder = utf8(file.absolutePath());
    const QByteArray name = utf8(file.fileName());
    // The folder goes to initialize and the bare file name to import. Import is passed in because
    // the preset and scene items take different arguments.
    if ((item.initialize(collection, folder.constData()) & 0x80000000u) != 0 ||
        (import(item, name.constData()) & 0x80000000u) != 0) {
        return false;
    }
    for (int i = 0; i < 5; ++i) {
        // A null address or target skips that place, which lets scenes use two of the five.
        if (addresses[i] != nullptr && out[i] != nullptr) {
            // stringPrm takes the value by reference. The read stands as its second argument and
            // is finished before the call, so the value is filled when it is looked at.
            JVariant value;
            *out[i] = stringPrm(value, item.getInfoPrm(addresses[i], nullptr, 0, value, 0));
        }
    }
    FILECACHE::FileAccessor::DateTime stamp;
    // When no time can be read, date keeps what the caller had put there; the file still counts as
    // read.
    if ((item.dateTime(stamp, true) & 0x80000000u) == 0) {
        date = stampText(stamp);
    }
    if (more) {
        more(item);
    }
    return true;
}

// Writes one information item and rewrites the file; a protected item
// refuses all but "Info/Protect".
template <class Item, class Import>
bool writeItem(const QFileInfo& file, const char* address, const JVariant& value, Import import)
{
    MMSFUNC::FieldCollectionForZQ collection;
    Item item;
    const QByteArray folder = utf8(file.absolutePath());
    const QByteArray name = utf8(file.fileName());
    if ((item.initialize(collection, folder.constData()) & 0x80000000u) != 0 ||
        (import(item, name.constData()) & 0x80000000u) != 0) {
        return false;
    }
    // Both results are joined, so the top bit survives if either step failed: 0 from setting and
    // 0x80000001 from flushing still give false.
    const unsigned int set = item.setInfoPrm(address, nullptr, 0, value, 0);
    const unsigned int flush = item.flushToFile(0);
    return ((set | flush) & 0x80000000u) == 0;
}

JVariant infoValue(int column, int protectColumn, const QVariant& value)
{
    if (column == protectColumn) {
        // The lock is stored as the number 1 or 0. The other columns are stored as text with their
        // length in bytes, so "é" counts as 2.
        return JVariant(value.toBool() ? 1 : 0);
    }
    const QByteArray text = value.toString().toUtf8();
    return JVariant(text.constData(), static_cast<unsigned int>(text.size()));
}

bool shownRole(int role)
{
    // SortRole is included, so text columns sort by the same text that they show.
    return role == Qt::DisplayRole || role == Qt::EditRole || role == SortRole;
}

// Limits in whole characters, as isPlainText counts them. The bank models write the same 16 and 32
// out in their setData, so a change here has to be made there too.
const int kTitleLength = 16;
const int kCommentLength = 32;

} // namespace

TavrinEditorLibraryFileModel::TavrinEditorLibraryFileModel(QObject* parent)
    : TavrinEditorAbstractFileModel({QStringLiteral("*.zqp"), QStringLiteral("*.zqf")},
                                    {QString(), QStringLiteral("FileName"), QStringLiteral("Title"), QString(),
                                     QStringLiteral("Category"), QStringLiteral("Icon"), QStringLiteral("Color"),
                                     QStringLiteral("Comment"), QStringLiteral("Date")},
                                    parent)
{
    // Of the two listed suffixes this one has its information read and can be edited; .zqf files
    // appear by name alone.
    m_itemSuffix = QStringLiteral("zqp");
}

TavrinEditorAbstractFileModel::StoredInfo TavrinEditorLibraryFileModel::readStoredInfo(const QFileInfo& file)
{
    StoredInfo info;
    if (!file.isFile()) {
        return info;
    }
    QString category, chType;
    // The two arrays run in parallel: the text at addresses[i] is stored through out[i]. The
    // category goes to a local first, since it can be translated only once the type is known.
    const char* const addresses[5] = {"Info/Title", "Info/Comment", "Info/Category", "Info/Icon", "Info/Color"};
    QString* out[5] = {&info.title, &info.comment, &category, &info.icon, &info.color};
    const bool read = readItem<MMSFUNC::LibraryItem>(
        file, addresses, out, info.date,
        [](MMSFUNC::LibraryItem& item, const char* name) { return item.importFromFile(name, false); },
        [&](const MMSFUNC::LibraryItem& item) {
            JVariant value;
            const unsigned int r = item.getInfoPrm("Info/ChType", nullptr, 0, value, 0);
            chType = stringPrm(value, r);
            // The flag records that the type could be read, whatever text it holds.
            info.hasChType = (r & 0x80000000u) == 0;
            JVariant protect;
            if ((item.getInfoPrm("Info/Protect", nullptr, 0, protect, 0) & 0x80000000u) == 0) {
                info.protectState = protect.toInt32() != 0 ? 1u : 0u;
            }
        });
    // A file that does not parse gives a blank record: it stays in the table under its name,
    // without title, type or lock.
    if (!read) {
        return StoredInfo();
    }
    // textToCategory needs the type along with the text. Without a type, category stays empty and
    // the column shows no value.
    if (info.hasChType) {
        const LibraryItemCacheList::ChTypeEnum type = LibraryItemCacheList::textToChType(chType.toUtf8().constData());
        info.chType = static_cast<unsigned int>(type);
        info.category = QString::fromUtf8(LibraryItemCacheList::categoryToMenuText(
            LibraryItemCacheList::textToCategory(category.toUtf8().constData(), type)));
    }
    return info;
}

TavrinEditorAbstractFileModel::StoredInfo TavrinEditorLibraryFileModel::readInfo(const QFileInfo& file) const
{
    return isItemFile(file) ? readStoredInfo(file) : StoredInfo();
}

bool TavrinEditorLibraryFileModel::writeInfo(const QFileInfo& file, int column, const QVariant& value)
{
    // Indexed by column number. Columns 0 and 1 have no stored field, and the range check below
    // keeps their null entries and anything past the comment from being used.
    static const char* const addresses[] = {nullptr,       nullptr,     "Info/Title", "Info/Protect",
                                            "Info/Category", "Info/Icon", "Info/Color", "Info/Comment"};
    if (!isItemFile(file) || column < COL_TITLE || column > COL_COMMENT) {
        return false;
    }
    QVariant stored = value;
    if (column == COL_TITLE || column == COL_COMMENT) {
        // A title needs 1 to 16 characters; a comment may have 0 to 32, so it can be cleared.
        if (!isPlainText(value.toString(), column == COL_TITLE ? kTitleLength : kCommentLength, column != COL_TITLE)) {
            return false;
        }
    } else if (column == COL_CATEGORY) {
        // The category editor hands in the category's number.
        bool ok = false;
        const unsigned int number = value.toUInt(&ok);
        if (!ok) {
            return false;
        }
        // The file keeps the text from categoryToText, while the table shows the one from
        // categoryToMenuText. The number must not be stored as it came.
        stored = QString::fromUtf8(
            LibraryItemCacheList::categoryToText(static_cast<LibraryItemCacheList::CategoryEnum>(number)));
    }
    return writeItem<MMSFUNC::LibraryItem>(file, addresses[column], infoValue(column, COL_PROTECT, stored),
                                           [](MMSFUNC::LibraryItem& item, const char* name) {
                                               return item.importFromFile(name, true);
                                           });
}

QVariant TavrinEditorLibraryFileModel::infoData(const StoredInfo& info, int column, int role) const
{
    if (!shownRole(role)) {
        return QVariant();
    }
    switch (column) {
    case COL_TITLE:
        return info.title;
    case COL_CATEGORY:
        // Without a type the cell gives an empty value, not an empty string, so it can be told
        // from a category with no text.
        return info.hasChType ? QVariant(info.category) : QVariant();
    case COL_ICON:
        return info.icon;
    case COL_COLOR:
        return info.color;
    case COL_COMMENT:
        return info.comment;
    default:
        return QVariant();
    }
}

bool TavrinEditorLibraryFileModel::isInfoEditable(const QFileInfo& file, int row, int column) const
{
    // Besides the lock, the file's own write permission is checked, and files in the data folder
    // are shut out, so presets there are not edited through this side.
    return column >= COL_TITLE && column <= COL_COMMENT && column != COL_PROTECT && isItemFile(file) &&
           file.isWritable() && !isProtected(row) && !TavrinEditorFileManagerFS::touchesZQDataPath(file.absoluteFilePath());
}

bool TavrinEditorLibraryFileModel::isProtected(int row) const
{
    const FileData* r = rowAt(row);
    return r != nullptr && r->info.protectState != 0;
}

TavrinEditorSceneFileModel::TavrinEditorSceneFileModel(QObject* parent)
    : TavrinEditorAbstractFileModel({QStringLiteral("*.zqs"), QStringLiteral("*.zqf")},
                                    {QString(), QStringLiteral("FileName"), QStringLiteral("Title"), QString(),
                                     QStringLiteral("Comment"), QStringLiteral("Date")},
                                    parent)
{
    m_itemSuffix = QStringLiteral("zqs");
}

TavrinEditorAbstractFileModel::StoredInfo TavrinEditorSceneFileModel::readStoredInfo(const QFileInfo& file)
{
    StoredInfo info;
    if (!file.isFile()) {
        return info;
    }
    const char* const addresses[5] = {"Info/Title", "Info/Comment", nullptr, nullptr, nullptr};
    QString* out[5] = {&info.title, &info.comment, nullptr, nullptr, nullptr};
    // Three states are kept: 2 for a locked scene, 1 for a free one, and the default left for
    // folders and files that could not be read.
    const bool read = readItem<MMSFUNC::SceneItem>(
        file, addresses, out, info.date,
        [](MMSFUNC::SceneItem& item, const char* name) { return item.importFromFile(nullptr, name, false); },
        [&](const MMSFUNC::SceneItem& item) { info.protectState = item.isProtected() ? 2u : 1u; });
    return read ? info : StoredInfo();
}

TavrinEditorAbstractFileModel::StoredInfo TavrinEditorSceneFileModel::readInfo(const QFileInfo& file) const
{
    return isItemFile(file) ? readStoredInfo(file) : StoredInfo();
}

bool TavrinEditorSceneFileModel::writeInfo(const QFileInfo& file, int column, const QVariant& value)
{
    static const char* const addresses[] = {nullptr, nullptr, "Info/Title", "Info/Protect", "Info/Comment"};
    if (!isItemFile(file) || column < COL_TITLE || column > COL_COMMENT) {
        return false;
    }
    // The lock value is a number or bool and skips the text test. For the other two columns the
    // title may not be empty and the comment may.
    if (column != COL_PROTECT &&
        !isPlainText(value.toString(), column == COL_TITLE ? kTitleLength : kCommentLength, column != COL_TITLE)) {
        return false;
    }
    return writeItem<MMSFUNC::SceneItem>(file, addresses[column], infoValue(column, COL_PROTECT, value),
                                         [](MMSFUNC::SceneItem& item, const char* name) {
                                             return item.importFromFile(nullptr, name, true);
                                         });
}

QVariant TavrinEditorSceneFileModel::infoData(const StoredInfo& info, int column, int role) const
{
    if (!shownRole(role)) {
        return QVariant();
    }
    return column == COL_TITLE ? QVariant(info.title) : column == COL_COMMENT ? QVariant(info.comment) : QVariant();
}

bool TavrinEditorSceneFileModel::isInfoEditable(const QFileInfo& file, int row, int column) const
{
    // Only title and comment can be typed in; the lock is changed through toggleProtected.
    return (column == COL_TITLE || column == COL_COMMENT) && isItemFile(file) && !isProtected(row) &&
           !TavrinEditorFileManagerFS::touchesZQDataPath(file.absoluteFilePath());
}

bool TavrinEditorSceneFileModel::isProtected(int row) const
{
    const FileData* r = rowAt(row);
    // State 1 means a scene that was read and is free, so unlike in the library model a value
    // other than 0 is not enough.
    return r != nullptr && r->info.protectState != 0 && r->info.protectState != 1;
}

// ---------------------------------------------------------------- banks

TavrinEditorAbstractZQModel::TavrinEditorAbstractZQModel(unsigned int bank, QObject* parent)
    : QAbstractTableModel(parent), m_bank(bank), m_dirty(false), m_lockColumn(-1)
{
}

int TavrinEditorAbstractZQModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cachedCount();
}

int TavrinEditorAbstractZQModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_headerList.size();
}

QVariant TavrinEditorAbstractZQModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headerList.size()) {
        return QVariant();
    }
    if (role == Qt::BackgroundRole && section == m_lockColumn) {
        return lockHeader();
    }
    return role == Qt::DisplayRole ? QVariant(m_headerList.at(section)) : QVariant();
}

bool TavrinEditorAbstractZQModel::reloadIfDirty()
{
    // The flag lets a change be noted without reading the bank at once. The answer tells whether a
    // reload took place, not whether it succeeded.
    if (!m_dirty) {
        return false;
    }
    (void)reload();
    return true;
}

void TavrinEditorAbstractZQModel::endReload()
{
    // Cleared before the reset ends, because views react to that signal at once; a reloadIfDirty
    // called from there must not start a second reload.
    m_dirty = false;
    endResetModel();
}

QVariant TavrinEditorAbstractZQModel::markData(int row, int role) const
{
    const ItemCache* item = cachedItem(row);
    if (item == nullptr || role != Qt::CheckStateRole) {
        return QVariant();
    }
    return item->isSelected() ? Qt::Checked : Qt::Unchecked;
}

bool TavrinEditorAbstractZQModel::setMark(const QModelIndex& index, const QVariant& value, int role)
{
    ItemCache* item = cachedItem(index.isValid() ? index.row() : -1);
    // A check state is compared with Qt::Checked, so 2 marks the row and 1, partly checked, does
    // not. A bool, or a value under another role, is taken by its truth.
    const bool marked = role == Qt::CheckStateRole && value.type() != QVariant::Bool ? value.toInt() == Qt::Checked
                                                                                     : value.toBool();
    if (item == nullptr || marked == item->isSelected()) {
        return false;
    }
    item->setSelected(marked);
    emit dataChanged(index, index);
    emit changeMarking(index);
    return true;
}

Qt::ItemFlags TavrinEditorAbstractZQModel::rowFlags(const QModelIndex& index, bool editable) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index) | Qt::ItemIsDropEnabled;
    // Without a row only dropping is added, which keeps the empty area of the bank usable as a
    // target.
    if (!hasRow(index.isValid() ? index.row() : -1)) {
        return f;
    }
    f |= Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
    if (index.column() == 0) {
        f |= Qt::ItemIsUserCheckable;
    }
    return editable ? f | Qt::ItemIsEditable : f;
}

QMimeData* TavrinEditorAbstractZQModel::dragData(const QModelIndexList& indexes, int titleColumn,
                                                 unsigned int kind) const
{
    const bool scene = kind == TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_SCENE;
    QList<TavrinEditorFileManagerMimeData::DRAG_FILEINFO> records;
    for (const QModelIndex& index : indexes) {
        // One record is made per row by taking the title cell alone, since a selected row arrives
        // as several indexes.
        if (!index.isValid() || index.column() != titleColumn || !hasRow(index.row())) {
            continue;
        }
        TavrinEditorFileManagerMimeData::DRAG_FILEINFO record;
        record.filePath = filePath(index.row());
        record.isProtected = isProtectedRow(index.row());
        const QFileInfo info(record.filePath);
        // The file is checked on the disk and not in the cache, which may be behind.
        const bool present = info.isFile() && !info.isSymLink();
        if (present) {
            record.fileName = TavrinEditorFileManagerFS::fileNameFromTitle(titleAt(index.row()), suffix());
        }
        // An empty scene slot travels as a gap; a missing preset not at all.
        if (present || scene) {
            // Slots 1, 2 and 3 with 2 empty give three records, the middle one blank, so the
            // spacing is kept where they are dropped. From a library bank the missing one is left
            // out.
            records.append(present ? record : TavrinEditorFileManagerMimeData::DRAG_FILEINFO());
        }
    }
    if (records.isEmpty()) {
        return nullptr;
    }
    auto* out = new (std::nothrow) TavrinEditorFileManagerMimeData();
    if (out != nullptr) {
        (void)out->addFileList(static_cast<TavrinEditorFileManagerMimeData::DRAG_FILE_KIND>(kind), records);
    }
    return out;
}

int TavrinEditorAbstractZQModel::rowOfPath(const QString& path) const
{
    // Both sides are made absolute, so a relative path finds its row too. Rows without a file have
    // an empty path and are skipped; -1 means not found.
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (int row = 0; row < cachedCount(); ++row) {
        const QString own = filePath(row);
        if (!own.isEmpty() && QFileInfo(own).absoluteFilePath() == wanted) {
            return row;
        }
    }
    return -1;
}

// Library bank.

TavrinEditorZQModelLibrary::TavrinEditorZQModelLibrary(unsigned int bank, QObject* parent)
    : TavrinEditorAbstractZQModel(bank, parent), m_cache(0)
{
    // The order has to follow the COL_ constants, since a column number picks both the header and
    // the value. The two blank headers belong to the mark and the lock.
    m_headerList = QStringList{QString(),
                               QStringLiteral("Title"),
                               QString(),
                               QStringLiteral("Category"),
                               QStringLiteral("Icon"),
                               QStringLiteral("Color"),
                               QStringLiteral("Rate"),
                               QStringLiteral("Comment"),
                               QStringLiteral("Date")};
    m_lockColumn = COL_LOCK;
    (void)reload();
}

LibraryItemCacheList::Bank TavrinEditorZQModelLibrary::cacheBank() const
{
    return m_bank == 0 ? LibraryItemCacheList::BANK_A : LibraryItemCacheList::BANK_B;
}

const LibraryItemCache* TavrinEditorZQModelLibrary::entryAt(int row) const
{
    // The one place where rows are checked against the cache; the other methods come through here
    // and test for null.
    return row >= 0 && row < cachedCount() ? &m_cache[static_cast<unsigned int>(row)] : nullptr;
}

LibraryItemCache* TavrinEditorZQModelLibrary::entryAt(int row)
{
    return row >= 0 && row < cachedCount() ? &m_cache[static_cast<unsigned int>(row)] : nullptr;
}

bool TavrinEditorZQModelLibrary::reload()
{
    beginReload();
    (void)m_cache.setBank(cacheBank());
    const bool ok = m_cache.reload(cacheBank()) == 0;
    // A failed read empties the table, so rows of an earlier state are not offered for editing or
    // deleting.
    if (!ok) {
        m_cache.clear();
    }
    endReload();
    return ok;
}

void TavrinEditorZQModelLibrary::reread(int row)
{
    LibraryItemCache* entry = entryAt(row);
    if (entry == nullptr) {
        return;
    }
    // Read into a copy: a read that fails leaves the row as it was.
    LibraryItemCache again = *entry;
    if (m_cache.setItemCache(libraryList(m_bank), again) == 0) {
        *entry = again;
    }
}

QString TavrinEditorZQModelLibrary::currentPath() const
{
    MMSFUNC::ILibraryList* list = libraryList(m_bank);
    return list != nullptr ? QString::fromStdString(list->currentDir()) : QString();
}

QString TavrinEditorZQModelLibrary::filePath(int row) const
{
    MMSFUNC::ILibraryList* list = libraryList(m_bank);
    const LibraryItemCache* e = entryAt(row);
    if (list == nullptr || e == nullptr) {
        return QString();
    }
    // The name is asked from the list by handle, as the cache holds no path. A null list, an
    // unknown row or an empty name all give an empty path.
    const std::string name = list->fileName(e->handle);
    return name.empty() ? QString() : QDir(currentPath()).filePath(QString::fromStdString(name));
}

QString TavrinEditorZQModelLibrary::titleAt(int row) const
{
    const LibraryItemCache* e = entryAt(row);
    return e != nullptr ? jvText(e->title) : QString();
}

bool TavrinEditorZQModelLibrary::isProtectedRow(int row) const
{
    const LibraryItemCache* e = entryAt(row);
    return e != nullptr && e->protect != 0;
}

QVariant TavrinEditorZQModelLibrary::data(const QModelIndex& index, int role) const
{
    const int row = index.isValid() ? index.row() : -1;
    const LibraryItemCache* e = entryAt(row);
    if (e == nullptr) {
        return QVariant();
    }
    if (role == BankFilePathRole) {
        return filePath(row);
    }
    if (role == ChTypeRole) {
        return static_cast<unsigned int>(e->chType);
    }
    const bool locked = e->protect != 0;
    if (role == Qt::BackgroundRole) {
        return locked ? QVariant(kProtectedBackground) : QVariant();
    }
    const bool shown = role == Qt::DisplayRole || role == Qt::EditRole || role == SortRole;
    switch (index.column()) {
    case COL_MARK:
        return markData(row, role);
    case COL_TITLE:
        return shown ? QVariant(jvText(e->title)) : QVariant();
    case COL_LOCK:
        return shown ? QVariant(locked ? 1u : 0u) : QVariant();
    case COL_CATEGORY:
        return shown ? QVariant(QString::fromUtf8(LibraryItemCacheList::categoryToMenuText(e->category))) : QVariant();
    case COL_ICON:
        return shown ? QVariant(jvText(e->icon)) : QVariant();
    case COL_COLOR:
        return shown ? QVariant(jvText(e->color)) : QVariant();
    case COL_RATE:
        // The rating editor reads the lock through the edit role.
        if (role == Qt::EditRole) {
            return locked ? 1u : 0u;
        }
        return role == Qt::DisplayRole || role == SortRole ? QVariant(static_cast<unsigned int>(e->rating))
                                                           : QVariant();
    case COL_COMMENT:
        return shown ? QVariant(jvText(e->comment)) : QVariant();
    case COL_DATE:
        if (role == SortRole) {
            return QDateTime::fromString(jvText(e->dateTimeText), QStringLiteral("MM/dd/yyyy HH:mm:ss"));
        }
        return role == Qt::DisplayRole ? QVariant(jvText(e->dateTimeText)) : QVariant();
    default:
        return QVariant();
    }
}

bool TavrinEditorZQModelLibrary::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = index.isValid() ? index.row() : -1;
    const LibraryItemCache* e = entryAt(row);
    if (e == nullptr) {
        return false;
    }
    if (index.column() == COL_MARK) {
        return setMark(index, value, role);
    }
    const LibraryItemCacheList::Bank bank = cacheBank();
    const bool locked = e->protect != 0;
    // changeTitleComment writes title, comment and category together, so an edit of one has to
    // send the other two along unchanged.
    const QString title = jvText(e->title);
    const QString comment = jvText(e->comment);
    unsigned int result = kFileManagerFailed;
    if (index.column() == COL_TITLE || index.column() == COL_COMMENT) {
        const QString text = value.toString();
        const bool isTitle = index.column() == COL_TITLE;
        // An edit that leaves the text as it was returns false before anything is written, so
        // closing an editor unchanged does not rewrite the file.
        if (locked || !isPlainText(text, isTitle ? 16 : 32, !isTitle) || text == (isTitle ? title : comment)) {
            return false;
        }
        // The stored category text goes back as it is.
        JVariant category;
        MMSFUNC::ILibraryList* list = libraryList(m_bank);
        // If the stored category cannot be read the edit is given up, since writing would put an
        // empty category in its place.
        if (list == nullptr || (list->getInfoPrm(e->handle, "Info/Category", nullptr, 0, category, 0) & 0x80000000u)) {
            return false;
        }
        result = LibraryItemCacheList::changeTitleComment(bank, e->handle, utf8(isTitle ? text : title).constData(),
                                                          utf8(isTitle ? comment : text).constData(),
                                                          jvText(category).toUtf8().constData());
    } else if (index.column() == COL_LOCK) {
        // The lock can only be flipped, so a request for the present state is refused.
        // toggleProtected reads the row back and sends dataChanged itself, hence the direct
        // return.
        if (value.toBool() == locked) {
            return false;
        }
        return toggleProtected(row) == 0;
    } else if (index.column() == COL_CATEGORY) {
        bool ok = false;
        const unsigned int number = value.toUInt(&ok);
        // A number without a real menu entry shows as "----" and is not accepted, nor is the
        // category the preset already has.
        if (!ok || locked || number == static_cast<unsigned int>(e->category) ||
            QString::fromUtf8(LibraryItemCacheList::categoryToMenuText(
                static_cast<LibraryItemCacheList::CategoryEnum>(number))) == QLatin1String("----")) {
            return false;
        }
        result = LibraryItemCacheList::changeTitleComment(
            bank, e->handle, utf8(title).constData(), utf8(comment).constData(),
            LibraryItemCacheList::categoryToText(static_cast<LibraryItemCacheList::CategoryEnum>(number)));
    } else if (index.column() == COL_ICON || index.column() == COL_COLOR) {
        const QString text = value.toString();
        const bool icon = index.column() == COL_ICON;
        // Icon and color names must have 1 to 32 characters; unlike a comment they cannot be
        // cleared.
        if (locked || !isPlainText(text, 32, false) || text == jvText(icon ? e->icon : e->color)) {
            return false;
        }
        const QByteArray bytes = text.toUtf8();
        result = icon ? m_cache.changeIcon(bank, e->handle, bytes.constData())
                      : m_cache.changeColor(bank, e->handle, bytes.constData());
    } else if (index.column() == COL_RATE) {
        bool ok = false;
        const unsigned int rating = value.toUInt(&ok);
        // Ratings run from 0 to 3. This change is made by row number, whereas title, icon and
        // color go by handle.
        if (!ok || rating > 3 || rating == static_cast<unsigned int>(e->rating) || locked) {
            return false;
        }
        result = m_cache.changeRating(static_cast<unsigned int>(row), static_cast<LibraryItemCacheList::RatingEnum>(rating));
    } else {
        return false;
    }
    // The cell shows what the bank now holds, written or not.
    reread(row);
    // Announces the whole row, because reread replaces all of its values.
    emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
    return result == 0;
}

Qt::ItemFlags TavrinEditorZQModelLibrary::flags(const QModelIndex& index) const
{
    const LibraryItemCache* e = entryAt(index.isValid() ? index.row() : -1);
    const int c = index.column();
    // The rate column is left out although setData accepts ratings for it.
    const bool editable = e != nullptr && e->protect == 0 &&
                          (c == COL_TITLE || c == COL_CATEGORY || c == COL_ICON || c == COL_COLOR || c == COL_COMMENT);
    return rowFlags(index, editable);
}

QMimeData* TavrinEditorZQModelLibrary::mimeData(const QModelIndexList& indexes) const
{
    return dragData(indexes, COL_TITLE, TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_LIBRARY);
}

unsigned int TavrinEditorZQModelLibrary::removeFile(int row)
{
    const LibraryItemCache* e = entryAt(row);
    // The cache still shows the row afterwards, so the caller has to reload before it trusts row
    // numbers again.
    return e != nullptr ? removeUnprotected(libraryList(m_bank), e->handle) : kFileManagerFailed;
}

unsigned int TavrinEditorZQModelLibrary::toggleProtected(int row)
{
    const LibraryItemCache* e = entryAt(row);
    if (e == nullptr) {
        return kFileManagerFailed;
    }
    // The wanted state is the opposite of the cached one. The row is read back either way, so a
    // refused change does not show as done.
    const unsigned int result = m_cache.changeProtect(static_cast<unsigned int>(row), e->protect == 0);
    reread(row);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return result == 0 ? 0u : kFileManagerFailed;
}

bool TavrinEditorZQModelLibrary::isEnableAddFiles(int count) const
{
    MMSFUNC::ILibraryList* list = libraryList(m_bank);
    // The sum is formed in 64 bits so that it cannot wrap. A bank that becomes exactly full is
    // still allowed.
    return list != nullptr && count >= 0 &&
           static_cast<unsigned long long>(list->itemNum()) + static_cast<unsigned int>(count) <=
               LibraryItemCacheList::LibraryMaxCount;
}

unsigned int TavrinEditorZQModelLibrary::copyFiles(const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items,
                                                   bool move, QStringList& newPaths)
{
    MMSFUNC::ILibraryList* list = libraryList(m_bank);
    const QString folder = currentPath();
    if (list == nullptr || folder.isEmpty()) {
        return kFileManagerFailed;
    }
    // Every item is checked and counted before any is written.
    QStringList sources;
    for (const auto& item : items) {
        const QFileInfo info(item.filePath);
        // One missing file, link or other suffix refuses the whole request while the bank is still
        // untouched.
        if (!info.isFile() || info.isSymLink() || info.suffix().toLower() != QLatin1String("zqp")) {
            return kFileManagerFailed;
        }
        sources.append(info.absoluteFilePath());
    }
    if (!isEnableAddFiles(sources.size())) {
        return kFileManagerBankFull;
    }
    bool failed = false;
    for (const QString& source : sources) {
        std::string generated;
        // The stored name is generated and not taken from the source; correctFileName then makes
        // sure that it is free in the bank folder.
        if ((TavrinEditorDragDrop::makeFileName(generated) & 0x80000000u) != 0) {
            failed = true;
            continue;
        }
        QString name = QString::fromStdString(generated);
        if (!TavrinEditorFileManagerFS::correctFileName(folder, name)) {
            failed = true;
            continue;
        }
        const QString target = QDir(folder).filePath(name);
        if (!TavrinEditorFileManagerFS::replaceFile(source, target)) {
            failed = true;
            continue;
        }
        // Noted as soon as the copy stands, so the caller learns of stored presets even if others
        // fail: with one failure in three, two paths are returned along with kFileManagerFailed.
        newPaths.append(target);
        // The source is deleted only after its copy is complete. A source in the data folder is
        // kept and does not count as a failure.
        if (move && !TavrinEditorFileManagerFS::touchesZQDataPath(source) &&
            !TavrinEditorFileManagerFS::deleteFile(source)) {
            failed = true;
        }
    }
    (void)list->refresh();
    return failed ? kFileManagerFailed : 0u;
}

// Scene bank.

TavrinEditorZQModelScene::TavrinEditorZQModelScene(unsigned int bank, QObject* parent)
    : TavrinEditorAbstractZQModel(bank, parent), m_cache(0)
{
    // The position in this list is the column number; the lock header stays blank because its
    // picture comes from headerData.
    m_headerList = QStringList{QString(), QStringLiteral("No."), QStringLiteral("Title"), QString(),
                               QStringLiteral("Comment"), QStringLiteral("Date")};
    m_lockColumn = COL_LOCK;
    (void)reload();
}

SceneItemCacheList::Bank TavrinEditorZQModelScene::cacheBank() const
{
    return m_bank == 0 ? SceneItemCacheList::BANK_A : SceneItemCacheList::BANK_B;
}

const SceneItemCache* TavrinEditorZQModelScene::slotAt(int row) const
{
    return row >= 0 && row < cachedCount() ? &m_cache[static_cast<unsigned int>(row)] : nullptr;
}

SceneItemCache* TavrinEditorZQModelScene::slotAt(int row)
{
    return row >= 0 && row < cachedCount() ? &m_cache[static_cast<unsigned int>(row)] : nullptr;
}

bool TavrinEditorZQModelScene::reload()
{
    beginReload();
    (void)m_cache.reload(cacheBank());
    endReload();
    // The answer tells whether the bank's list exists; the outcome of the cache's own reload is
    // not passed on.
    return sceneList(m_bank) != nullptr;
}

QString TavrinEditorZQModelScene::currentPath() const
{
    MMSFUNC::ISceneList* list = sceneList(m_bank);
    return list != nullptr ? QString::fromStdString(list->currentDir()) : QString();
}

QString TavrinEditorZQModelScene::filePath(int row) const
{
    MMSFUNC::ISceneList* list = sceneList(m_bank);
    const SceneItemCache* slot = slotAt(row);
    // An empty slot is a normal row without a file and gives an empty path, which dragData and
    // rowOfPath rely on.
    if (list == nullptr || slot == nullptr || slot->isEmpty() || !slot->handle.isValid()) {
        return QString();
    }
    const std::string name = list->fileName(slot->handle);
    return name.empty() ? QString() : QDir(currentPath()).filePath(QString::fromStdString(name));
}

QString TavrinEditorZQModelScene::titleAt(int row) const
{
    const SceneItemCache* slot = slotAt(row);
    return slot != nullptr && !slot->isEmpty() ? jvText(slot->title) : QString();
}

bool TavrinEditorZQModelScene::isProtectedRow(int row) const
{
    const SceneItemCache* slot = slotAt(row);
    // Protection is taken from isWritable and not from the status, so this and the grey background
    // follow the same rule.
    return slot != nullptr && !slot->isWritable();
}

QVariant TavrinEditorZQModelScene::data(const QModelIndex& index, int role) const
{
    const int row = index.isValid() ? index.row() : -1;
    const SceneItemCache* slot = slotAt(row);
    if (slot == nullptr) {
        return QVariant();
    }
    if (role == BankFilePathRole) {
        return filePath(row);
    }
    if (role == Qt::BackgroundRole) {
        return !slot->isWritable() ? QVariant(kProtectedBackground) : QVariant();
    }
    const bool shown = role == Qt::DisplayRole || role == Qt::EditRole || role == SortRole;
    const bool stored = !slot->isEmpty();
    switch (index.column()) {
    case COL_MARK:
        return markData(row, role);
    case COL_NUMBER:
        return shown ? QVariant(jvText(slot->number)) : QVariant();
    case COL_TITLE:
        return shown ? QVariant(stored ? jvText(slot->title) : QString()) : QVariant();
    // The raw status goes out as a number, so the lock column can show more than locked and free.
    case COL_LOCK:
        return shown ? QVariant(static_cast<unsigned int>(slot->status)) : QVariant();
    case COL_COMMENT:
        return shown ? QVariant(stored ? jvText(slot->comment) : QString()) : QVariant();
    case COL_DATE:
        return (role == Qt::DisplayRole || role == SortRole) && stored ? QVariant(stampText(slot->dateTime()))
                                                                         : QVariant();
    default:
        return QVariant();
    }
}

bool TavrinEditorZQModelScene::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = index.isValid() ? index.row() : -1;
    SceneItemCache* slot = slotAt(row);
    if (slot == nullptr) {
        return false;
    }
    if (index.column() == COL_MARK) {
        return setMark(index, value, role);
    }
    // The lock is not written through setData here; toggleProtected is the way.
    if (index.column() != COL_TITLE && index.column() != COL_COMMENT) {
        return false;
    }
    const bool isTitle = index.column() == COL_TITLE;
    const QString text = value.toString();
    const QString title = jvText(slot->title);
    const QString comment = jvText(slot->comment);
    // Only a stored, unlocked scene can be edited. An empty slot has no file that could take a
    // title.
    if (slot->status != SceneItemCache::STATUS_STORED || !slot->handle.isValid() ||
        !isPlainText(text, isTitle ? 16 : 32, !isTitle) || text == (isTitle ? title : comment)) {
        return false;
    }
    const unsigned int result =
        SceneItemCacheList::changeTitleComment(cacheBank(), slot->handle, utf8(isTitle ? text : title).constData(),
                                               utf8(isTitle ? comment : text).constData());
    // Re-read the slot so that a refused write does not stay on screen.
    MMSFUNC::ISceneList* list = sceneList(m_bank);
    if (list != nullptr) {
        JVariant t, c;
        // Each value replaces the cached one only if its read succeeded, so a failed read keeps
        // the earlier text.
        if ((list->getInfoPrm(slot->handle, "Info/Title", nullptr, 0, t, 0) & 0x80000000u) == 0) {
            slot->title = t;
        }
        if ((list->getInfoPrm(slot->handle, "Info/Comment", nullptr, 0, c, 0) & 0x80000000u) == 0) {
            slot->comment = c;
        }
    }
    emit dataChanged(index, index);
    return result == 0;
}

Qt::ItemFlags TavrinEditorZQModelScene::flags(const QModelIndex& index) const
{
    const SceneItemCache* slot = slotAt(index.isValid() ? index.row() : -1);
    const bool editable = slot != nullptr && (index.column() == COL_TITLE || index.column() == COL_COMMENT) &&
                          slot->status == SceneItemCache::STATUS_STORED;
    return rowFlags(index, editable);
}

QMimeData* TavrinEditorZQModelScene::mimeData(const QModelIndexList& indexes) const
{
    return dragData(indexes, COL_TITLE, TavrinEditorFileManagerMimeData::DRAG_FILE_KIND_SCENE);
}

unsigned int TavrinEditorZQModelScene::removeFile(int row)
{
    const SceneItemCache* slot = slotAt(row);
    if (slot == nullptr) {
        return kFileManagerFailed;
    }
    // An empty slot has nothing to delete: no failure.
    return slot->isEmpty() ? 0u : removeUnprotected(sceneList(m_bank), slot->handle);
}

unsigned int TavrinEditorZQModelScene::toggleProtected(int row)
{
    SceneItemCache* slot = slotAt(row);
    // An empty slot has no scene that could hold a lock.
    if (slot == nullptr || slot->isEmpty()) {
        return kFileManagerFailed;
    }
    const unsigned int result =
        m_cache.changeProtect(static_cast<unsigned int>(row), slot->status == SceneItemCache::STATUS_STORED);
    // The slot shows what the scene now holds, written or not.
    MMSFUNC::ISceneList* list = sceneList(m_bank);
    JVariant now;
    // The lock is read from the list and not derived from result. If it cannot be read, the status
    // stays as it was.
    if (list != nullptr && (list->getInfoPrm(slot->handle, "Info/Protect", nullptr, 0, now, 0) & 0x80000000u) == 0) {
        slot->status = now.toInt32() != 0 ? SceneItemCache::STATUS_PROTECTED : SceneItemCache::STATUS_STORED;
    }
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    return result == 0 ? 0u : kFileManagerFailed;
}

unsigned int TavrinEditorZQModelScene::copyFromFile(int row, const QString& path)
{
    const SceneItemCache* slot = slotAt(row);
    if (slot == nullptr) {
        return kFileManagerFailed;
    }
    // The number column names the slot; the bank is the model's.
    const QString number = jvText(slot->number);
    // For "A07" the letter is cut off and "07" is read in base ten as 7. A text of another length,
    // such as "A7", or one without a leading capital is refused.
    bool ok = false;
    const unsigned int index = number.mid(1).toUInt(&ok);
    if (number.size() != 3 || !number.at(0).isUpper() || !ok) {
        return kFileManagerFailed;
    }
    return m_cache.copyFromFile(index, path);
}

unsigned int TavrinEditorZQModelScene::copyFiles(int first, const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items,
                                                 bool move, QList<unsigned int>& writtenRows)
{
    if (first < 0 || first >= rowCount()) {
        return kFileManagerFailed;
    }
    QList<int> targets;
    // Targets end at the last slot: five scenes from row 98 of 100 give rows 98 and 99, and the
    // other three are left out without an error.
    for (int row = first; row < std::min(rowCount(), first + items.size()); ++row) {
        targets.append(row);
    }
    return copyFiles(targets, items, move, writtenRows);
}

unsigned int TavrinEditorZQModelScene::copyFiles(const QList<int>& targets,
                                                 const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items,
                                                 bool move, QList<unsigned int>& writtenRows)
{
    const int count = std::min(targets.size(), items.size());
    // A private staging folder, one unique name per item.
    QTemporaryDir staging;
    if (!staging.isValid()) {
        return kFileManagerFailed;
    }
    bool failed = false;
    QStringList staged;
    for (int k = 0; k < count; ++k) {
        const QString source = items.at(k).filePath;
        // The staged text has three meanings for the second loop: empty is a gap, "-" is a source
        // that could not be used, and anything else is the path of the copy.
        QString copy;
        if (!source.isEmpty()) {
            const QFileInfo info(source);
            copy = QDir(staging.path()).filePath(QStringLiteral("%1.zqs").arg(k));
            if (!info.isFile() || info.isSymLink() || info.suffix().toLower() != QLatin1String("zqs") ||
                !TavrinEditorFileManagerFS::replaceFile(source, copy)) {
                // Not written anywhere: its slot stays as it is.
                copy = QStringLiteral("-");
                failed = true;
            }
        }
        staged.append(copy);
    }
    for (int k = 0; k < count; ++k) {
        const int row = targets.at(k);
        const QString& copy = staged.at(k);
        // A protected target is passed over without an error and is missing from writtenRows, so
        // its scene stays and the items after it keep their own places.
        if (row < 0 || row >= rowCount() || copy == QLatin1String("-") || isProtectedRow(row)) {
            continue;
        }
        unsigned int result = 0;
        if (copy.isEmpty()) {
            // A gap empties its target slot, so a pasted block looks like its source, holes
            // included.
            result = removeFile(row);
        } else {
            result = copyFromFile(row, copy);
            if (result == 0 && move && !TavrinEditorFileManagerFS::touchesZQDataPath(items.at(k).filePath)) {
                // deleteFile stands on the left of the "or" so that it still runs after an earlier
                // failure; the other way round it would be skipped.
                failed = !TavrinEditorFileManagerFS::deleteFile(items.at(k).filePath) || failed;
            }
        }
        if (result == 0) {
            // Rows emptied by a gap count as written too, so the caller selects the whole block.
            writtenRows.append(static_cast<unsigned int>(row));
        } else {
            failed = true;
        }
    }
    MMSFUNC::ISceneList* list = sceneList(m_bank);
    if (list != nullptr) {
        (void)list->refresh();
    }
    return failed ? kFileManagerFailed : 0u;
}

// ---------------------------------------------------------------- widths

namespace {

// A column's width: fixed pixels, or the width of a sample text.
struct ColumnWidth {
    int pixels;
    // Null means that pixels holds the width; otherwise the text is measured and pixels is
    // ignored.
    const char* sample;
};

int widthOf(const ColumnWidth* table, int count, int column)
{
    if (column < 0 || column >= count) {
        // An unknown column gets width 0 instead of reading past the table.
        return 0;
    }
    const ColumnWidth& w = table[column];
    return w.sample == nullptr ? w.pixels
                               : TavrinEditorAbstractFileModel::defaultFontMetrics().horizontalAdvance(
                                     QLatin1String(w.sample));
}

} // namespace

const QFontMetrics& TavrinEditorAbstractFileModel::defaultFontMetrics()
{
    // Kept to the end of the process: fonts are not to outlive the
    // application object in a static destructor.
    static const QFontMetrics* metrics = [] {
        // The size is set to 10 points whatever the application font uses. The metrics are made on
        // the first call, which has to come after the application object exists, and a later font
        // change is not followed.
        QFont font = QGuiApplication::font();
        font.setPointSize(10);
        return new QFontMetrics(font);
    }();
    return *metrics;
}

int TavrinEditorLibraryFileModel::columnWidth(int column)
{
    // The position is the column number, so a new column needs its entry here, in the header list
    // and in the count given to widthOf.
    static const ColumnWidth kWidths[] = {{45, nullptr},        {0, "WWFILENAMEWW"}, {0, "WWTITLEWW"},
                                          {60, nullptr},        {0, "WWCATEGORYWW"}, {0, "WWICONWW"},
                                          {0, "WWCOLORWW"},     {0, "WWCOMMENTWW"},  {0, "WWWW/WW/WWWW"}};
    return widthOf(kWidths, 9, column);
}

int TavrinEditorSceneFileModel::columnWidth(int column)
{
    static const ColumnWidth kWidths[] = {{45, nullptr}, {0, "WWFILENAMEWW"}, {0, "WWTITLEWW"},
                                          {60, nullptr}, {0, "WWCOMMENTWW"},  {0, "WWWW/WW/WWWW"}};
    return widthOf(kWidths, 6, column);
}

int TavrinEditorZQModelLibrary::columnWidth(int column)
{
    // The lock is the third entry here, not the fourth as among the files, since a bank has no
    // file name column.
    static const ColumnWidth kWidths[] = {{45, nullptr},    {0, "WWTITLEWW"},  {60, nullptr},
                                          {0, "WWCATEGORYWW"}, {0, "WWICONWW"}, {0, "WWCOLORWW"},
                                          {0, "WWRATINGWW"}, {0, "WWCOMMENT"}, {0, "WWWW/WW/WW"}};
    return widthOf(kWidths, 9, column);
}

int TavrinEditorZQModelScene::columnWidth(int column)
{
    // The order follows the scene bank's headers: mark, number, title, lock, comment and date.
    static const ColumnWidth kWidths[] = {{45, nullptr}, {0, "WWNUMBERWW"},  {0, "WWTITLEWW"},
                                          {60, nullptr}, {0, "WWCOMMENTWW"}, {0, "WWWW/WW/WW"}};
    return widthOf(kWidths, 6, column);
}

} // namespace TAVRIN

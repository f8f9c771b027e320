// Table models of the library and scene manager: a folder of the computer
// (library presets or scenes, project files and sub-folders) and the show's
// library and scene banks. A write that fails is never shown: setData
// answers false and the row is read again.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORFILEMODELS_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORFILEMODELS_H

#include <QAbstractTableModel>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QVector>

#include <functional>

#include "FileManager/TavrinEditorFileClipboard.h"
#include "FileManager/LibraryItemCacheListForManager.h"
#include "FileManager/SceneItemCacheListForManager.h"
#include "MMSFunc/mmsf_ListItemHandle.h"

class QFileSystemWatcher;
class QFontMetrics;

namespace TAVRIN {

enum FileManagerRole : int {
    FilePathRole = Qt::UserRole + 1,
    BankFilePathRole = Qt::UserRole + 2,
    ChTypeRole = Qt::UserRole + 3,
    SortRole = Qt::UserRole + 4
};

// Results of the transfers.
static constexpr unsigned int kFileManagerFailed = 0x80000000u;
static constexpr unsigned int kFileManagerBankFull = 0x80000001u;

class TavrinEditorAbstractFileModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a preset or scene file stores about itself, read when the row is
    // listed and after each write; empty texts for folders, project files
    // and files that cannot be read.
    struct StoredInfo {
        QString title;
        QString comment;
        QString category;
        QString icon;
        QString color;
        QString date;
        unsigned int chType = 0;
        bool hasChType = false;
        // Library: the raw "Info/Protect" (0 or 1); scene: 2 protected,
        // 1 free; 0 when unreadable.
        unsigned int protectState = 0;
    };
    struct FileData {
        bool marked = false;
        QFileInfo fileInfo;
        StoredInfo info;
    };
    enum Column : int { COL_MARK = 0, COL_FILENAME = 1, COL_TITLE = 2, COL_PROTECT = 3 };

    TavrinEditorAbstractFileModel(const QStringList& nameFilters, const QStringList& headers, QObject* parent);
    ~TavrinEditorAbstractFileModel() override;

    // The application's font at 10 points, which sample texts of the
    // column widths are measured in.
    static const QFontMetrics& defaultFontMetrics();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    QStringList mimeTypes() const override { return QStringList(); }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    QString currentPath() const { return m_currentPath; }
    // False for a folder that does not exist or lies in the user data folder.
    bool setCurrentPath(const QString& path);
    // Climbs to the nearest existing folder outside the user data folder
    // (the documents folder when none); true when path changed.
    static bool searchUpValidDir(QString& path);
    bool directoryUp();
    bool reload();
    QString filePath(int row) const;
    const QStringList& nameFilters() const { return m_nameFilters; }
    // The listing holds folders and files of the given suffixes (lower
    // case), never symbolic links.
    bool isListed(const QFileInfo& info) const;
    bool startFileSystemWatch(bool notifyNow);
    bool stopFileSystemWatch();
    bool rename(int row, const QString& newName);
    // The row's file says it is protected: its stored information is
    // read-only and the row is grey.
    virtual bool isProtected(int row) const = 0;
    unsigned int toggleProtected(const QModelIndex& index);
    const FileData* rowAt(int row) const;

signals:
    void tableDataChanged();
    void changeMarking(const QModelIndex& index);
    void droppedFile(QStringList fileList);

public slots:
    void onDirectoryUpdated(const QString& path);

protected:
    virtual StoredInfo readInfo(const QFileInfo& file) const = 0;
    // Writes one column's value into the file; true when it went in.
    virtual bool writeInfo(const QFileInfo& file, int column, const QVariant& value) = 0;
    // The stored information of one column for the display, edit and sort
    // roles.
    virtual QVariant infoData(const StoredInfo& info, int column, int role) const = 0;
    virtual bool isInfoEditable(const QFileInfo& file, int row, int column) const = 0;
    virtual int dateColumn() const = 0;
    // The file's lower-case suffix is the model's own kind of item.
    bool isItemFile(const QFileInfo& file) const;
    QString m_itemSuffix;

private:
    QStringList m_nameFilters;
    QStringList m_headerList;
    QList<FileData> m_fileDataList;
    QString m_currentPath;
    // The system icons of the file-name column.
    QFileIconProvider m_iconProvider;
    QFileSystemWatcher* m_fileSystemWatcher;
};

class TavrinEditorLibraryFileModel : public TavrinEditorAbstractFileModel {
    Q_OBJECT
public:
    enum LibraryColumn : int {
        COL_CATEGORY = 4, COL_ICON = 5, COL_COLOR = 6, COL_COMMENT = 7, COL_DATE = 8
    };
    explicit TavrinEditorLibraryFileModel(QObject* parent);
    bool isProtected(int row) const override;
    // The stored information of a file read as this model's kind of item,
    // whatever its name; empty when it is not one.
    static StoredInfo readStoredInfo(const QFileInfo& file);

protected:
    StoredInfo readInfo(const QFileInfo& file) const override;
    bool writeInfo(const QFileInfo& file, int column, const QVariant& value) override;
    QVariant infoData(const StoredInfo& info, int column, int role) const override;
    bool isInfoEditable(const QFileInfo& file, int row, int column) const override;
    int dateColumn() const override { return COL_DATE; }

public:
    // The first width of a column; 0 for a column the model does not have.
    static int columnWidth(int column);
};

class TavrinEditorSceneFileModel : public TavrinEditorAbstractFileModel {
    Q_OBJECT
public:
    enum SceneColumn : int { COL_COMMENT = 4, COL_DATE = 5 };
    explicit TavrinEditorSceneFileModel(QObject* parent);
    bool isProtected(int row) const override;
    // The stored information of a file read as this model's kind of item,
    // whatever its name; empty when it is not one.
    static StoredInfo readStoredInfo(const QFileInfo& file);

protected:
    StoredInfo readInfo(const QFileInfo& file) const override;
    bool writeInfo(const QFileInfo& file, int column, const QVariant& value) override;
    QVariant infoData(const StoredInfo& info, int column, int role) const override;
    bool isInfoEditable(const QFileInfo& file, int row, int column) const override;
    int dateColumn() const override { return COL_DATE; }

public:
    static int columnWidth(int column);
};

// One bank of the show: library presets (up to 1000) or the 100 scene
// slots, each model over a cache of its bank's list.
class TavrinEditorAbstractZQModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TavrinEditorAbstractZQModel(unsigned int bank, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QStringList mimeTypes() const override { return QStringList(); }

    unsigned int bank() const { return m_bank; }
    // Reads the bank again when it may be stale (a list change reached the
    // window while it could not reload); true when it did.
    void markDirty() { m_dirty = true; }
    bool isDirty() const { return m_dirty; }
    bool reloadIfDirty();
    virtual bool reload() = 0;
    virtual QString currentPath() const = 0;
    virtual QString filePath(int row) const = 0;
    virtual bool isProtectedRow(int row) const = 0;
    virtual unsigned int removeFile(int row) = 0;
    virtual unsigned int toggleProtected(int row) = 0;
    virtual QString suffix() const = 0;
    // The title the row's entry shows; empty for a row the cache lacks.
    virtual QString titleAt(int row) const = 0;
    // The row whose file is path; -1 when none.
    int rowOfPath(const QString& path) const;

    // Drops are the proxy's business (what a bank takes and where).
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }

signals:
    void changeMarking(const QModelIndex& index);
    void tableDataChanged();

protected:
    // The entries of the cache; every row below it has one.
    virtual int cachedCount() const = 0;
    virtual const ItemCache* cachedItem(int row) const = 0;
    ItemCache* cachedItem(int row) { return const_cast<ItemCache*>(static_cast<const TavrinEditorAbstractZQModel*>(this)->cachedItem(row)); }
    bool hasRow(int row) const { return row >= 0 && row < cachedCount(); }
    // A reload of the cache shown as a reset of the model.
    void beginReload() { beginResetModel(); }
    void endReload();
    // The check mark of column 0, shared by both kinds of bank.
    QVariant markData(int row, int role) const;
    bool setMark(const QModelIndex& index, const QVariant& value, int role);
    Qt::ItemFlags rowFlags(const QModelIndex& index, bool editable) const;
    // One drag record per title cell, named after the title.
    QMimeData* dragData(const QModelIndexList& indexes, int titleColumn, unsigned int kind) const;

    QStringList m_headerList;
    unsigned int m_bank;
    bool m_dirty;
    // The column whose header shows the lock.
    int m_lockColumn;
};

class TavrinEditorZQModelLibrary : public TavrinEditorAbstractZQModel {
    Q_OBJECT
public:
    enum Column : int {
        COL_MARK = 0, COL_TITLE = 1, COL_LOCK = 2, COL_CATEGORY = 3, COL_ICON = 4, COL_COLOR = 5, COL_RATE = 6,
        COL_COMMENT = 7, COL_DATE = 8
    };

    TavrinEditorZQModelLibrary(unsigned int bank, QObject* parent);
    static int columnWidth(int column);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    bool reload() override;
    QString currentPath() const override;
    QString filePath(int row) const override;
    bool isProtectedRow(int row) const override;
    unsigned int removeFile(int row) override;
    unsigned int toggleProtected(int row) override;
    QString suffix() const override { return QStringLiteral("zqp"); }
    QString titleAt(int row) const override;
    // True when count more presets fit the bank.
    bool isEnableAddFiles(int count) const;
    // Stores copies of the ".zqp" files under new names. Every item is
    // checked and counted before the first is written; a bank that cannot
    // take them all gets none (kFileManagerBankFull). A move removes
    // computer sources after their copy; bank sources are the caller's.
    unsigned int copyFiles(const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items, bool move,
                           QStringList& newPaths);

protected:
    int cachedCount() const override { return static_cast<int>(m_cache.size()); }
    const ItemCache* cachedItem(int row) const override { return entryAt(row); }

private:
    const LibraryItemCache* entryAt(int row) const;
    LibraryItemCache* entryAt(int row);
    LibraryItemCacheList::Bank cacheBank() const;
    // The row shows what its preset file now holds.
    void reread(int row);

    LibraryItemCacheListForManager m_cache;
};

class TavrinEditorZQModelScene : public TavrinEditorAbstractZQModel {
    Q_OBJECT
public:
    enum Column : int { COL_MARK = 0, COL_NUMBER = 1, COL_TITLE = 2, COL_LOCK = 3, COL_COMMENT = 4, COL_DATE = 5 };

    TavrinEditorZQModelScene(unsigned int bank, QObject* parent);
    static int columnWidth(int column);

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    bool reload() override;
    QString currentPath() const override;
    QString filePath(int row) const override;
    bool isProtectedRow(int row) const override;
    unsigned int removeFile(int row) override;
    unsigned int toggleProtected(int row) override;
    QString suffix() const override { return QStringLiteral("zqs"); }
    QString titleAt(int row) const override;

    typedef SceneItemCacheListForManager::Registrar Registrar;
    static void setRegistrar(const Registrar& registrar) { SceneItemCacheListForManager::setRegistrar(registrar); }

    // Puts a copy of the scene file at path into the slot of row (see the
    // cache's copyFromFile).
    unsigned int copyFromFile(int row, const QString& path);
    // Items go to consecutive slots from first; all are staged in a private
    // folder before the first slot is written, so sources may overlap the
    // targets. Protected slots keep their scenes (and their item is not
    // written elsewhere); an item without a path empties its slot; an item
    // that could not be staged leaves its slot alone. writtenRows gets the
    // rows written; 0 when every item arrived.
    unsigned int copyFiles(int first, const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items, bool move,
                           QList<unsigned int>& writtenRows);
    // The same with item k going to the slot of row targets[k].
    unsigned int copyFiles(const QList<int>& targets, const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items,
                           bool move, QList<unsigned int>& writtenRows);

protected:
    int cachedCount() const override { return static_cast<int>(m_cache.size()); }
    const ItemCache* cachedItem(int row) const override { return slotAt(row); }

private:
    const SceneItemCache* slotAt(int row) const;
    SceneItemCache* slotAt(int row);
    SceneItemCacheList::Bank cacheBank() const;

    SceneItemCacheListForManager m_cache;
};

} // namespace TAVRIN

#endif

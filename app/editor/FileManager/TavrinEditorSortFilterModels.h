// The proxies every table of the manager window shows its model through:
// sorting (folders first on the computer side), the find rule, and what
// a drop or a paste into a bank may do.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORSORTFILTERMODELS_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORSORTFILTERMODELS_H

#include <QList>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <cstdint>

#include "FileManager/TavrinEditorFileClipboard.h"

namespace TAVRIN {

class TavrinEditorAbstractFileModel;
class TavrinEditorAbstractZQModel;
class TavrinEditorZQModelLibrary;
class TavrinEditorZQModelScene;

class TavrinEditorSortFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TavrinEditorSortFilterModel(QObject* parent);

    // The check-box column is never sorted.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // The columns the find text is looked for in; does not re-filter.
    void setFilterKeyColumns(const QList<int>& columns) { m_filterKeyColumns = columns; }
    const QList<int>& filterKeyColumns() const { return m_filterKeyColumns; }

    virtual unsigned int reload() { return 0; }
    virtual QString currentPath() const;
    // searchUp climbs to the nearest folder that can be shown first.
    virtual bool setCurrentPath(const QString& path, bool searchUp);

signals:
    void tableDataChanged();
    void changeMarking(const QModelIndex& index);
    void droppedFile(QStringList droppedFile);

public slots:
    void onTableDataChanged() { emit tableDataChanged(); }
    void onChangeMarking(const QModelIndex& index) { emit changeMarking(index); }

protected:
    // The find text is literal and matched without regard to case.
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    TavrinEditorAbstractFileModel* fileModel() const;

private:
    QList<int> m_filterKeyColumns;
};

class TavrinEditorSortFilterModelPCFile : public TavrinEditorSortFilterModel {
    Q_OBJECT
public:
    TavrinEditorSortFilterModelPCFile(int nameColumn, QObject* parent);

    bool stopFileSystemWatch();
    bool startFileSystemWatch(bool notifyNow);
    bool directoryUp();
    unsigned int toggleProtected(const QModelIndex& index);
    unsigned int reload() override;
    // The file model does the work; its folder watch rests meanwhile.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

protected:
    // Folders before files on the name column, in both directions.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    int m_nameColumn;
};

// A bank side: one of the two banks' models at a time.
class TavrinEditorSortFilterModelZQ : public TavrinEditorSortFilterModel {
    Q_OBJECT
public:
    TavrinEditorAbstractZQModel* bankModel(unsigned int bank) const { return m_bankModels[bank == 0 ? 0 : 1]; }
    TavrinEditorAbstractZQModel* shownBankModel() const;
    // Bank 0 is A, 1 is B; any other fails.
    virtual unsigned int changeBank(unsigned int bank) = 0;
    unsigned int toggleProtected(const QModelIndex& index);
    QString currentPath() const override;
    // Banks are shown, never given a folder.
    bool setCurrentPath(const QString&, bool) override { return false; }

protected:
    TavrinEditorSortFilterModelZQ(TavrinEditorAbstractZQModel* bankA, TavrinEditorAbstractZQModel* bankB,
                                  const QList<int>& filterKeyColumns, QObject* parent);
    unsigned int showBank(unsigned int bank);

private:
    TavrinEditorAbstractZQModel* m_bankModels[2];
};

class TavrinEditorSortFilterModelZQLib : public TavrinEditorSortFilterModelZQ {
    Q_OBJECT
public:
    explicit TavrinEditorSortFilterModelZQLib(QObject* parent);

    unsigned int changeBank(unsigned int bank) override;
    unsigned int reload() override;
    unsigned int removeFile(const QModelIndex& index);
    // count more presets fit the shown bank (1000 at most).
    bool isEanbleAddFiles(int count) const;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // Paste: every item is checked and counted before any is written; a cut
    // item already in the bank's folder is passed over.
    unsigned int copyFiles(const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items,
                           TavrinEditorFileClipboard::CLIP_MODE mode, QStringList& newPaths);

private:
    TavrinEditorZQModelLibrary* libraryModel() const;
};

class TavrinEditorSortFilterModelZQScene : public TavrinEditorSortFilterModelZQ {
    Q_OBJECT
public:
    explicit TavrinEditorSortFilterModelZQScene(QObject* parent);

    unsigned int changeBank(unsigned int bank) override;
    unsigned int reload() override;
    unsigned int removeFile(const QModelIndex& index);
    // At least one slot of the rows first .. first + count - 1 (as shown,
    // cut at the last row) takes a scene.
    bool isEanbleInsertFiles(int first, int count) const;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    // Item k goes to the slot shown at row first + k; writtenRows gets the
    // rows (as shown) that were written.
    unsigned int copyFiles(int first, const QList<TavrinEditorFileClipboard::CLIP_FILEINFO>& items, bool move,
                           QList<unsigned int>& writtenRows);

signals:
    void droppedScene(QList<uint32_t> droppedRows);

private:
    TavrinEditorZQModelScene* sceneModel() const;
};

} // namespace TAVRIN

#endif

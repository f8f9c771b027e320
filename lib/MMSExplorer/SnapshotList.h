// The snapshot slots of a controller supplied from outside: store into a
// slot (making a snapshot in an empty one), recall, rename.
#ifndef MMSEXPLORER_SNAPSHOTLIST_H
#define MMSEXPLORER_SNAPSHOTLIST_H

#include <QDialog>
#include <QStandardItemModel>

#include <cstddef>

#include "UI/GUIWidget/UIResults.h"

class QPushButton;
class QTreeView;

namespace UI {

class IExplorerSnapshotController {
public:
    virtual ~IExplorerSnapshotController() {}
    virtual unsigned sizeOfSnapshots(unsigned* err) const = 0;
    virtual unsigned snapshotIndex(const char* id, unsigned* err) const = 0;
    virtual bool isStored(unsigned slot, unsigned* err) const = 0;
    virtual size_t sizeOfId(unsigned* err) const = 0;
    virtual jerr_t snapshotId(unsigned slot, char* buffer, size_t size) const = 0;
    virtual jerr_t setSnapshotName(const char* id, const char* name) = 0;
    virtual size_t sizeOfSnapshotName(const char* id, unsigned* err) const = 0;
    virtual jerr_t snapshotName(const char* id, char* buffer, size_t size) const = 0;
    virtual jerr_t createSnapshot(unsigned slot) = 0;
    virtual jerr_t recallSnapshot(const char* id) = 0;
    virtual jerr_t storeSnapshot(const char* id) = 0;
    virtual jerr_t removeSnapshot(const char* id) = 0;
};

// The id of a slot's snapshot and a snapshot's name, read through buffers of
// the sizes the controller gives; an id size of 0 gives an empty id.
QByteArray snapshotIdOf(const IExplorerSnapshotController& controller, unsigned slot);
QByteArray snapshotNameOf(const IExplorerSnapshotController& controller, const char* id);

class SnapshotList : public QDialog {
    Q_OBJECT
public:
    SnapshotList(IExplorerSnapshotController& controller, QWidget* parent);

    QStandardItemModel& model() { return m_model; }
    int currentRow() const { return m_currentRow; }

public slots:
    void storeButtonPressed();
    void recallButtonPressed();
    void currentChanged(const QModelIndex& current);
    void dataChanged(const QModelIndex& topleft, const QModelIndex& bottomright);

private:
    QList<QStandardItem*> makeRow(unsigned slot, bool stored);

    IExplorerSnapshotController* mp_snapshot;
    QStandardItemModel m_model;
    int m_currentRow;
    // Set while a store puts a row's new cells in: they are no renaming.
    bool m_replacing = false;
    QTreeView* m_view;
    QPushButton* m_store;
    QPushButton* m_recall;
};

}  // namespace UI

#endif

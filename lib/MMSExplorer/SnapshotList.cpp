/*
 * Shows a controller's slots as table rows and sends clicks, button presses and name edits back to
 * it. Row number and slot number are the same throughout, so sorting or removing rows would make
 * the buttons act on the wrong slot. A click sets the current row, which store and recall then
 * use; the id is read from the controller for each of these actions, while a rename takes it from
 * the row's third cell. Cells replaced by a store raise the same model signal as a user's edit,
 * and a flag keeps the two apart.
 */
#include "MMSExplorer/SnapshotList.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeView>

#include <vector>

namespace UI {

namespace {

// Pads to at least three digits: slot 7 gives "007", slot 1000 gives "1000".
QString slotText(unsigned slot) { return QString::asprintf("%03d", static_cast<int>(slot)); }

}  // namespace

// The controller's id size counts the terminator, unlike the name length below: a size of 5 leaves
// room for 4 characters.
QByteArray snapshotIdOf(const IExplorerSnapshotController& controller, unsigned slot)
{
    const size_t size = controller.sizeOfId(nullptr);
    // Must come before the last byte is written, because size - 1 would wrap around for 0.
    if (size == 0) {
        return QByteArray();
    }
    std::vector<char> buffer(size, '\0');
    (void)controller.snapshotId(slot, buffer.data(), size);
    // Forces an end inside the buffer, since QByteArray reads up to the first zero byte. The
    // buffer starts zeroed, so a call that writes nothing gives an empty id.
    buffer[size - 1] = '\0';
    return QByteArray(buffer.data());
}

QByteArray snapshotNameOf(const IExplorerSnapshotController& controller, const char* id)
{
    // The length excludes the terminator, hence the extra byte; a length of 0 still gives a valid
    // one-byte buffer.
    const size_t length = controller.sizeOfSnapshotName(id, nullptr);
    std::vector<char> buffer(length + 1, '\0');
    (void)controller.snapshotName(id, buffer.data(), length + 1);
    buffer[length] = '\0';
    return QByteArray(buffer.data());
}

SnapshotList::SnapshotList(IExplorerSnapshotController& controller, QWidget* parent)
    : QDialog(parent), mp_snapshot(&controller), m_currentRow(-1)
{
    if (objectName().isEmpty()) {
        setObjectName(QStringLiteral("SnapshotListDesign"));
    }
    resize(500, 485);
    setMaximumSize(16777215, 16777215);
    setWindowTitle(QCoreApplication::translate("SnapshotListDesign", "Select Snapshot"));
    QGridLayout* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("mp_snapshotList"));
    m_view->setRootIsDecorated(false);
    grid->addWidget(m_view, 0, 0);
    QHBoxLayout* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_store = new QPushButton(QCoreApplication::translate("SnapshotListDesign", "store"), this);
    m_store->setObjectName(QStringLiteral("mp_storebutton"));
    m_recall = new QPushButton(QCoreApplication::translate("SnapshotListDesign", "recall"), this);
    m_recall->setObjectName(QStringLiteral("mp_recallbutton"));
    QPushButton* close = new QPushButton(QCoreApplication::translate("SnapshotListDesign", "close"), this);
    close->setObjectName(QStringLiteral("m_closebutton"));
    buttons->addWidget(m_store);
    buttons->addWidget(m_recall);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(close);
    grid->addLayout(buttons, 1, 0);
    connect(close, &QPushButton::pressed, this, &QDialog::reject);

    const unsigned count = mp_snapshot->sizeOfSnapshots(nullptr);
    // Each slot is inserted at its own number, empty ones too, which keeps row and slot equal.
    for (unsigned slot = 0; slot < count; ++slot) {
        const bool stored = mp_snapshot->isStored(slot, nullptr);
        const QList<QStandardItem*> row = makeRow(slot, stored);
        if (row.isEmpty()) {
            break;
        }
        m_model.insertRow(static_cast<int>(slot), row);
    }
    m_model.setHorizontalHeaderLabels({tr("Number"), tr("Name"), tr("ID")});
    m_view->setModel(&m_model);
    // No row is current yet (m_currentRow is -1), so both buttons wait for the first click.
    m_store->setEnabled(false);
    m_recall->setEnabled(false);
    connect(m_view, &QTreeView::clicked, this, &SnapshotList::currentChanged);
    connect(&m_model, &QStandardItemModel::dataChanged, this, &SnapshotList::dataChanged);
    connect(m_store, &QPushButton::pressed, this, &SnapshotList::storeButtonPressed);
    connect(m_recall, &QPushButton::pressed, this, &SnapshotList::recallButtonPressed);
}

// Makes the three cells of a slot, which the model owns once they are inserted. The id is read
// first because the name is looked up by it. An empty slot's name is locked, as there is no
// snapshot to rename.
QList<QStandardItem*> SnapshotList::makeRow(unsigned slot, bool stored)
{
    QStandardItem* number = new QStandardItem(slotText(slot));
    QStandardItem* name = new QStandardItem();
    QStandardItem* id = new QStandardItem();
    number->setEditable(false);
    name->setEditable(stored);
    id->setEditable(false);
    if (stored) {
        const QByteArray idText = snapshotIdOf(*mp_snapshot, slot);
        id->setText(QString::fromUtf8(idText));
        name->setText(QString::fromUtf8(snapshotNameOf(*mp_snapshot, idText.constData())));
    }
    return {number, name, id};
}

void SnapshotList::currentChanged(const QModelIndex& current)
{
    m_currentRow = current.row();
    m_store->setEnabled(true);
    // An invalid index has row -1; the test stops it before the cast would turn it into a huge
    // slot number.
    m_recall->setEnabled(m_currentRow >= 0 && mp_snapshot->isStored(static_cast<unsigned>(m_currentRow), nullptr));
}

void SnapshotList::storeButtonPressed()
{
    if (m_currentRow < 0) {
        return;
    }
    const unsigned slot = static_cast<unsigned>(m_currentRow);
    // A filled slot is overwritten under its existing id, so its row and name stay as they are.
    if (mp_snapshot->isStored(slot, nullptr)) {
        (void)mp_snapshot->storeSnapshot(snapshotIdOf(*mp_snapshot, slot).constData());
        return;
    }
    (void)mp_snapshot->createSnapshot(slot);
    // Read only after createSnapshot, since the slot had no snapshot to identify before.
    const QByteArray id = snapshotIdOf(*mp_snapshot, slot);
    QStandardItem* number = new QStandardItem(slotText(slot));
    // Items are editable by default, so this new cell unlocks renaming for the slot.
    QStandardItem* name = new QStandardItem();
    QStandardItem* idCell = new QStandardItem(QString::fromUtf8(id));
    number->setEditable(false);
    idCell->setEditable(false);
    // setItem emits dataChanged. Without the flag, the new name cell would count as a rename while
    // column 2 still holds the old id cell.
    m_replacing = true;
    m_model.setItem(m_currentRow, 0, number);
    m_model.setItem(m_currentRow, 1, name);
    m_model.setItem(m_currentRow, 2, idCell);
    m_replacing = false;
    (void)mp_snapshot->storeSnapshot(id.constData());
    (void)mp_snapshot->setSnapshotName(id.constData(), "");
}

void SnapshotList::recallButtonPressed()
{
    // Asks the controller again, because the button's state dates from the last click.
    if (m_currentRow >= 0 && mp_snapshot->isStored(static_cast<unsigned>(m_currentRow), nullptr)) {
        (void)mp_snapshot->recallSnapshot(snapshotIdOf(*mp_snapshot, static_cast<unsigned>(m_currentRow)).constData());
    }
}

// Passes an edited name to the controller under the id in column 2 of the same row. Changes in
// other columns are ignored.
void SnapshotList::dataChanged(const QModelIndex& topleft, const QModelIndex&)
{
    QStandardItem* cell = m_model.itemFromIndex(topleft);
    QStandardItem* id = m_model.item(topleft.row(), 2);
    if (m_replacing || cell == nullptr || id == nullptr || topleft.column() != 1) {
        return;
    }
    // Named copies keep the bytes alive for the pointers passed in the call below.
    const QByteArray idText = id->text().toUtf8();
    const QByteArray text = cell->text().toUtf8();
    (void)mp_snapshot->setSnapshotName(idText.constData(), text.constData());
}

}  // namespace UI

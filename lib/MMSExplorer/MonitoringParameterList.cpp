/*
 * Keeps a flat list of watched parameters, one row for an address such as "M/a:2/b:0": the model
 * name, then a name and index per level. Addresses come from a dropped model node, a list file, a
 * paste or the address dialog; the named collection turns them into data objects and makeRow wraps
 * these in rows. The current or pressed row decides what the slider controls. m_editItem links an
 * open editor to its row, and m_deleting holds the slider still while rows are removed. List files
 * hold addresses, not values.
 */
#include "MMSExplorer/MonitoringParameterList.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextStream>

#include <new>
#include <vector>

#include "MMSExplorer/DecideAddressDialog.h"
#include "MMSExplorer/ExplorerText.h"
#include "MMSExplorer/MonitoringParameterListItem.h"
#include "MMSExplorer/ParameterSlider.h"
#include "jlib/jlib_log.h"

namespace UI {

const char* const MonitoringParameterList::mp_delimiter = "/";
const char* const MonitoringParameterList::mp_colon = ":";

const QStringList& MonitoringParameterList::headTitles()
{
    // The order of the titles fixes the columns; sorting by column 0 relies on the address coming
    // first. The texts are translated once, at the first call.
    static const QStringList titles = {tr("Address"), tr("Current"), tr("Max"), tr("Min"),
                                       tr("Default"), tr("State"),   tr("Type")};
    return titles;
}

QWidget* ItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    // The base class chooses the editor. Only a line edit gets its end of editing passed on as the
    // delegate's own signal, which the list connects to currentDataEdited.
    QWidget* editor = QItemDelegate::createEditor(parent, option, index);
    if (QLineEdit* line = qobject_cast<QLineEdit*>(editor)) {
        connect(line, &QLineEdit::editingFinished, this, &ItemDelegate::editingFinished);
    }
    return editor;
}

namespace {

// Gives null for a null item as well as for an item of another class, so callers can pass
// currentItem() or m_editItem unchecked.
MonitoringParameterListItem* monitoringRow(QTreeWidgetItem* item)
{
    return dynamic_cast<MonitoringParameterListItem*>(item);
}

// Splits an address at "/" and drops the empty parts it begins with.
QStringList addressParts(const QString& address)
{
    QStringList parts = address.split(QLatin1Char('/'));
    // "/M/a:0" and "M/a:0" both give "M" and "a:0". An address of nothing but slashes gives an
    // empty list, which callers test before taking the model name.
    while (!parts.isEmpty() && parts.front().isEmpty()) {
        parts.pop_front();
    }
    return parts;
}

}  // namespace

MonitoringParameterList::MonitoringParameterList(QWidget* parent, ParameterSlider* slider)
    : QTreeWidget(parent), m_editItem(nullptr), mp_slider(slider)
{
    openFileName = [this](const QString& title) {
        return QFileDialog::getOpenFileName(this, title, QStringLiteral("./"), tr("list file (*.alf)"));
    };
    saveFileName = [this](const QString& title) {
        return QFileDialog::getSaveFileName(this, title, QStringLiteral("./"), tr("list file (*.alf)"));
    };
    // A dialog that fails to build and one the user cancels both give an empty list, which
    // addMonitorItems treats as nothing to add.
    decideAddresses = [this](int mode, const QString& path, const unsigned* maxIndices, const unsigned* current,
                             unsigned depth) {
        unsigned int result = 0;
        DecideAddressDialog dialog(mode, path, maxIndices, current, depth, parentWidget(), &result);
        if (failed(result) || dialog.exec() != QDialog::Accepted) {
            return QStringList();
        }
        return dialog.getDecidedAddress();
    };
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(true);
    setHeaderLabels(headTitles());
    ItemDelegate* delegate = new ItemDelegate(this);
    setItemDelegate(delegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setRootIsDecorated(false);
    connect(delegate, &ItemDelegate::editingFinished, this, &MonitoringParameterList::currentDataEdited);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &MonitoringParameterList::doubleClicked);
    connect(this, &QTreeWidget::itemPressed, this, &MonitoringParameterList::pressed);
    connect(this, &QTreeWidget::currentItemChanged, this, &MonitoringParameterList::modelitemChanged);
}

IExplorerModelDataCollection* MonitoringParameterList::collection(const QString& name) const
{
    return m_collections.value(name, nullptr);
}

// Keeps only a pointer, so the collection must stay alive while the list can look it up. A second
// collection with the same name takes the place of the first.
jerr_t MonitoringParameterList::addModelCollection(IExplorerModelDataCollection& collection)
{
    m_collections.insert(QString::fromUtf8(collection.name()), &collection);
    return 0;
}

// The new row becomes current, which also hands its parameter to the slider through
// modelitemChanged. A code from getModelData that does not count as a failure is returned to the
// caller as it came.
jerr_t MonitoringParameterList::addMonitorItem(const QString& modelName, const QString& address)
{
    IExplorerModelDataCollection* model = collection(modelName);
    if (model == nullptr) {
        return kExplorerFailed;
    }
    IExplorerModelData* data = nullptr;
    const jerr_t result = model->getModelData(address.toUtf8().toStdString(), data);
    if (failed(result) || data == nullptr) {
        return kExplorerFailed;
    }
    unsigned err = result;
    MonitoringParameterListItem* row = makeRow(data, err);
    if (row == nullptr) {
        return err;
    }
    setCurrentItem(row);
    row->setSelected(true);
    return result;
}

// Settles who gives the data back on failure. If no row could be allocated, the data is released
// here; if the row was built but reports an error, only the row is deleted. Callers must not
// release the data themselves after a null result.
MonitoringParameterListItem* MonitoringParameterList::makeRow(IExplorerModelData* data, unsigned& err)
{
    MonitoringParameterListItem* row = new (std::nothrow) MonitoringParameterListItem(data, this, &err);
    if (row == nullptr) {
        (void)data->release();
        err = kExplorerFailed;
        return nullptr;
    }
    if (failed(err)) {
        delete row;
        return nullptr;
    }
    return row;
}

// Finds the highest index at each level, then lets the user pick addresses within those limits.
// The path holds bare names, and currentIndices must have depth entries, as the dialog starts from
// them. An empty list means a mismatch, an unknown model, a failed query or a cancelled dialog.
QStringList MonitoringParameterList::decidNodeAddress(int mode, const QString& modelName, const QString& path,
                                                      const unsigned* currentIndices, unsigned depth)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    // The loop below indexes parts up to depth, so the two must agree. Depth 0 also ends here,
    // because splitting an empty path still gives one part.
    if (static_cast<unsigned>(parts.size()) != depth) {
        return QStringList();
    }
    IExplorerModelDataCollection* model = collection(modelName);
    if (model == nullptr) {
        return QStringList();
    }
    std::vector<unsigned> highest(depth, 0u);
    std::string prefix;
    for (unsigned i = 0; i < depth; ++i) {
        // Sizes are asked for along index 0 of the levels above. For "a/b" the queries are "a:0"
        // with level 1, then "a:0/b:0" with level 2.
        prefix += parts[static_cast<int>(i)].toUtf8().toStdString() + ":0";
        unsigned err = 0;
        const unsigned size = model->sizeOfAddressNumber(prefix, i + 1, &err);
        if (failed(err)) {
            return QStringList();
        }
        // A size of 4 gives the highest index 3. Size 0 is kept at 0, since subtracting from an
        // unsigned zero would wrap to a huge limit.
        highest[i] = size > 0 ? size - 1 : 0;
        prefix += "/";
    }
    return decideAddresses(mode, path, highest.data(), currentIndices, depth);
}

// A dropped node carries no indices, so the choice starts at 0 on every level.
jerr_t MonitoringParameterList::addMonitoringParameter(const QString& modelName, const QString& path, unsigned depth)
{
    const std::vector<unsigned> zeros(depth, 0u);
    return addMonitorItems(modelName, decidNodeAddress(1, modelName, path, zeros.data(), depth));
}

// Stops at the first address that fails; rows added before it stay. An empty list returns 0, so a
// cancelled dialog is not an error.
jerr_t MonitoringParameterList::addMonitorItems(const QString& modelName, const QStringList& addresses)
{
    for (const QString& address : addresses) {
        const jerr_t result = addMonitorItem(modelName, address);
        if (failed(result)) {
            return result;
        }
    }
    return 0;
}

// Reopens the address choice with the row's own indices as the start and adds the chosen addresses
// as new rows; the row itself stays as it is. For "M/a:2/b:0" the model is "M", the path "a/b",
// the indices 2 and 0, and the depth 2.
jerr_t MonitoringParameterList::changeModelData(QTreeWidgetItem* item)
{
    MonitoringParameterListItem* row = monitoringRow(item);
    if (row == nullptr) {
        return kExplorerFailed;
    }
    QStringList parts = addressParts(row->text(MonitoringParameterListItem::kAddress));
    if (parts.isEmpty()) {
        return kExplorerFailed;
    }
    const QString modelName = parts.takeFirst();
    if (collection(modelName) == nullptr) {
        return kExplorerFailed;
    }
    QStringList names;
    std::vector<unsigned> indices;
    for (const QString& part : parts) {
        const QStringList pair = part.split(QLatin1Char(':'));
        // Each part must be exactly one name and one index; "a" or "a:1:2" ends the call before
        // anything is added.
        if (pair.size() != 2) {
            return kExplorerFailed;
        }
        names.append(pair[0]);
        indices.push_back(pair[1].toUInt());
    }
    return addMonitorItems(modelName, decidNodeAddress(1, modelName, names.join(QLatin1Char('/')), indices.data(),
                                                       static_cast<unsigned>(names.size())));
}

// The editable flag is needed only while editItem opens the editor. Taking it off again straight
// away keeps the view's ordinary edit triggers from opening other cells of the row.
jerr_t MonitoringParameterList::editCurrentData(QTreeWidgetItem* row)
{
    if (row == nullptr) {
        return kExplorerFailed;
    }
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    // Set before the editor opens, because currentDataEdited has no other way to learn which row
    // was edited.
    m_editItem = row;
    editItem(row, MonitoringParameterListItem::kCurrent);
    row->setFlags(row->flags() & ~Qt::ItemIsEditable);
    return 0;
}

void MonitoringParameterList::currentDataEdited()
{
    if (MonitoringParameterListItem* row = monitoringRow(m_editItem)) {
        (void)row->currentDataChange();
    }
}

// Adds another row for the address last taken with Ctrl+C. The text comes from m_copiedAddress,
// not from the system clipboard. An address the model cannot resolve adds nothing and still
// returns 0.
jerr_t MonitoringParameterList::pasteItem()
{
    const QStringList parts = addressParts(m_copiedAddress);
    if (parts.isEmpty()) {
        return kExplorerFailed;
    }
    IExplorerModelDataCollection* model = collection(parts.front());
    if (model == nullptr) {
        return kExplorerFailed;
    }
    IExplorerModelData* data = nullptr;
    if (failed(model->getModelData(m_copiedAddress.toUtf8().toStdString(), data)) || data == nullptr) {
        return 0;
    }
    unsigned err = 0;
    MonitoringParameterListItem* row = makeRow(data, err);
    if (row == nullptr) {
        return kExplorerFailed;
    }
    setCurrentItem(row);
    return 0;
}

// Delete and paste come first because they need no current row. The current row is read only
// afterwards, so the remaining keys act on what is left after a deletion or on the row just
// pasted.
void MonitoringParameterList::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    if (event->key() == Qt::Key_Delete) {
        const QList<QTreeWidgetItem*> selected = selectedItems();
        // Deleting rows moves the current item along, and each move would call modelitemChanged
        // and bind the slider to a row that may be next to go.
        m_deleting = true;
        for (QTreeWidgetItem* row : selected) {
            if (row == m_editItem) {
                // Cleared before the delete so that a late currentDataEdited does not reach a
                // destroyed row.
                m_editItem = nullptr;
            }
            delete row;
        }
        m_deleting = false;
    }
    if (ctrl && event->key() == Qt::Key_V) {
        (void)pasteItem();
    }
    MonitoringParameterListItem* row = monitoringRow(currentItem());
    if (row == nullptr) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // Comparing the text rather than the key code accepts the main keys and the keypad alike. The
    // early return here and for "-" keeps the character from the base class, which would search
    // the rows for it.
    if (event->text() == QLatin1String("+")) {
        (void)row->currentDataInc();
        return;
    }
    if (event->text() == QLatin1String("-")) {
        (void)row->currentDataDec();
        return;
    }
    if (ctrl && event->key() == Qt::Key_C) {
        m_copiedAddress = row->text(MonitoringParameterListItem::kAddress);
    } else if (event->key() == Qt::Key_F1) {
        (void)changeModelData(row);
    } else if (event->key() == Qt::Key_F2) {
        (void)editCurrentData(row);
    }
    // Return is the one key held back from the base class here; the function keys and Ctrl+C still
    // reach it after their own action.
    if (event->key() != Qt::Key_Return) {
        QTreeWidget::keyPressEvent(event);
    }
}

void MonitoringParameterList::doubleClicked(QTreeWidgetItem* p_item, int column)
{
    if (column == MonitoringParameterListItem::kAddress) {
        (void)changeModelData(p_item);
    } else if (column == MonitoringParameterListItem::kCurrent) {
        (void)editCurrentData(p_item);
    }
}

namespace {

bool sliderType(unsigned code) { return code != 0 && code != kTypeString && code != kTypeFloat && code != kTypeNone; }

}  // namespace

// Binds the slider to a row's data, or unbinds it with null for a type it cannot show. With
// checkSelection, used for a press, exactly one row must be selected: pressing while three are
// selected unbinds it. A missing row leaves the slider alone on a press but unbinds it when the
// current item changes.
void MonitoringParameterList::bindSlider(QTreeWidgetItem* item, bool checkSelection)
{
    if (mp_slider == nullptr) {
        return;
    }
    MonitoringParameterListItem* row = monitoringRow(item);
    if (row == nullptr || row->getModelData() == nullptr) {
        if (!checkSelection) {
            (void)mp_slider->changeModelData(nullptr);
        }
        return;
    }
    IExplorerModelData* data = row->getModelData();
    if (!sliderType(data->valueType(nullptr)) || (checkSelection && selectedItems().size() != 1)) {
        (void)mp_slider->changeModelData(nullptr);
        return;
    }
    (void)mp_slider->changeModelData(data);
}

void MonitoringParameterList::pressed(QTreeWidgetItem* p_item, int) { bindSlider(p_item, true); }

void MonitoringParameterList::modelitemChanged(QTreeWidgetItem* p_current, QTreeWidgetItem*)
{
    if (m_deleting) {
        return;
    }
    bindSlider(p_current, false);
}

// Every drag is let in here and in dragMoveEvent; dropEvent decides by format what to do with it.
void MonitoringParameterList::dragEnterEvent(QDragEnterEvent* event) { event->accept(); }

void MonitoringParameterList::dragMoveEvent(QDragMoveEvent* event) { event->accept(); }

// A model node opens the address choice, and the drop counts as accepted even if the user then
// adds nothing. Any other drop goes to the base class as a move of rows.
void MonitoringParameterList::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (mime != nullptr && mime->hasFormat(QLatin1String(kModelNodeMime))) {
        QString model;
        QString path;
        unsigned depth = 0;
        if (!decodeModelNode(mime->data(QLatin1String(kModelNodeMime)), model, path, depth)) {
            J_DEVICELOG("[W] MMSExplorer: a model node drop that is not well formed was refused\n");
            event->ignore();
            return;
        }
        (void)addMonitoringParameter(model, path, depth);
        event->acceptProposedAction();
        return;
    }
    // Rows moved inside the list land beside the row under the drop, never
    // below it: the list stays flat.
    if (QTreeWidgetItem* target = itemAt(event->pos())) {
        target->setFlags(target->flags() & ~Qt::ItemIsDropEnabled);
    }
    QTreeWidget::dropEvent(event);
}

// Adds rows to those already in the list. A line that cannot be parsed or added does not stop the
// rest, so true means only that the file could be opened.
bool MonitoringParameterList::readListFile(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        QString model;
        QString address;
        if (!parseListLine(line, model, address)) {
            // The line still carries its line end, so it is trimmed before the test; blank lines
            // are skipped without a log entry.
            if (!line.trimmed().isEmpty()) {
                J_DEVICELOG("[W] MMSExplorer: a list file line that is no parameter address was skipped\n");
            }
            continue;
        }
        (void)addMonitorItem(model, address);
    }
    // Remembered only once the file has opened, so that save writes back to the list last read.
    m_fileName = name;
    return true;
}

void MonitoringParameterList::open()
{
    const QString name = openFileName(tr("Open File"));
    if (!name.isEmpty()) {
        (void)readListFile(name);
    }
}

// Falls back to asking for a name when no list has been read yet or its file cannot be opened for
// writing.
void MonitoringParameterList::save()
{
    QFile file(m_fileName);
    if (!m_fileName.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        (void)saveCore(file);
        return;
    }
    saveAs();
}

void MonitoringParameterList::saveAs()
{
    const QString name = saveFileName(tr("Save File"));
    if (name.isEmpty()) {
        return;
    }
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        (void)saveCore(file);
    }
}

// Writes one address per line in the present row order. Values and limits are left out, as
// readListFile fetches them from the model again.
jerr_t MonitoringParameterList::saveCore(QFile& file)
{
    QTextStream stream(&file);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        stream << topLevelItem(i)->text(MonitoringParameterListItem::kAddress) << "\n";
    }
    // Pushes the buffered text into the file while the caller's file object is still open.
    stream.flush();
    return 0;
}

void MonitoringParameterList::toHex(bool isChecked)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (MonitoringParameterListItem* row = monitoringRow(topLevelItem(i))) {
            row->toggleHex(isChecked);
        }
    }
}

void MonitoringParameterList::resetColor()
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (MonitoringParameterListItem* row = monitoringRow(topLevelItem(i))) {
            row->resetColor();
        }
    }
}

// Reorders the rows themselves, so a list saved afterwards keeps the sorted order.
void MonitoringParameterList::sortAscend() { sortItems(0, Qt::AscendingOrder); }

void MonitoringParameterList::sortDescend() { sortItems(0, Qt::DescendingOrder); }

void MonitoringParameterList::refresh()
{
    // After a reload only values and states move: a row's address, type and
    // limits are its parameter's own.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (MonitoringParameterListItem* row = monitoringRow(topLevelItem(i))) {
            row->refreshValue();
        }
    }
}

}  // namespace UI

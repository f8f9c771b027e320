/*
 * Builds a tree with one top row per model and ties each row to a data file in the current folder.
 * setModel fills a row from the model's nodes and puts a box of file labels in its second column;
 * m_itemModels then leads from the row back to its model. Storing and recalling both walk the
 * checked rows and let dataFile turn the chosen label into a file name, so a row with no usable
 * choice is passed over. Choosing "new..." in a box asks for a label and stores at once.
 */
#include "MMSExplorer/ModelParameterList.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>

#include <cstdio>
#include <new>

namespace UI {

// The dot is part of the extension. updateFiles spells the same ending out in its search pattern,
// so the two must change together.
const char* const ModelParameterList::MODELPARAM_FILE_EXTENSION = ".jqp";

const QStringList& ModelParameterList::HEADER_TITLES()
{
    static const QStringList titles = {QObject::tr("Parameter"), QObject::tr("Filename")};
    return titles;
}

ModelParameterList::ModelParameterList(QWidget* parent) : QTreeWidget(parent)
{
    // No is the default button, so a bare Enter keeps the existing file.
    confirmReplace = [this](const QString& fileName) {
        return QMessageBox::question(this, tr("Store data to files"), tr("Replace %1?").arg(fileName),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    askLabel = [this](const QString& prompt, QString& label) {
        bool ok = false;
        label = QInputDialog::getText(this, tr("New file name"), prompt, QLineEdit::Normal, QString(), &ok);
        return ok;
    };
    refuse = [this](const QString& why) { QMessageBox::warning(this, tr("New file name"), why); };
    setHeaderLabels(HEADER_TITLES());
    setMaximumWidth(350);
    setColumnWidth(0, 200);
}

ModelParameterList::~ModelParameterList() {}

// Only the whole labels "." and ".." are refused, so "a.b" passes while "a/b" fails. Both slashes
// are refused on every platform.
bool ModelParameterList::validLabel(const QString& label)
{
    if (label.isEmpty() || label == QLatin1String(".") || label == QLatin1String("..")) {
        return false;
    }
    for (const QChar c : label) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char('/') || c == QLatin1Char('\\')) {
            return false;
        }
    }
    return true;
}

// The model is kept by pointer and not deleted here, so it must outlive the row.
jerr_t ModelParameterList::setModel(IExplorerModelDataCollection& model)
{
    QTreeWidgetItem* item = new (std::nothrow) QTreeWidgetItem(this);
    if (item == nullptr) {
        return kExplorerFailed;
    }
    item->setText(0, QString::fromUtf8(model.name()));
    item->setCheckState(0, Qt::Checked);
    item->setIcon(0, QIcon(QStringLiteral(":/MMSExplorer/realIcon")));
    QComboBox* box = new (std::nothrow) QComboBox(this);
    if (box == nullptr) {
        return kExplorerFailed;
    }
    setItemWidget(item, 1, box);
    // Both fixed entries go in before the signal is connected: adding the first one moves the
    // current index from -1 to 0 and would otherwise call the slot. The other methods rely on
    // index 0 being blank and index 1 being "new...".
    box->addItem(QString(), QVariant());
    box->addItem(tr("new..."), QVariant());
    // The text of the entry chosen, as the slot takes it.
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, box](int index) { fileAssignChanged(box->itemText(index)); });
    (void)makeModelList(*item, std::string(), model);
    (void)updateFiles(*item);
    m_itemModels.insert(item, &model);
    return 0;
}

// Recurses with a path that grows by one name and a slash per level: "" for the top, then "a/",
// then "a/b/". A node without children ends the descent because the loop has nothing to run over.
// A node whose name cannot be read is left out together with its subtree.
jerr_t ModelParameterList::makeModelList(QTreeWidgetItem& item, const std::string& path,
                                         IExplorerModelDataCollection& model)
{
    unsigned err = 0;
    const unsigned count = model.sizeOfChildNodes(path, &err);
    if (failed(err)) {
        return kExplorerFailed;
    }
    for (unsigned index = 0; index < count; ++index) {
        std::string name;
        if (failed(model.childNodeName(path, index, &name))) {
            continue;
        }
        QTreeWidgetItem* child = new (std::nothrow) QTreeWidgetItem(&item);
        if (child == nullptr) {
            continue;
        }
        child->setText(0, QString::fromStdString(name));
        (void)makeModelList(*child, path + name + "/", model);
    }
    return 0;
}

// Rebuilds the entries behind the two fixed ones from the files on disk. For a model "M", the file
// "M - a.jqp" becomes the label "a", which dataFile later expands again.
jerr_t ModelParameterList::updateFiles(QTreeWidgetItem& item)
{
    const QString model = item.text(0);
    const QString prefix = model + QStringLiteral(" - ");
    const QStringList files = QDir::current().entryList(QStringList(prefix + QStringLiteral("*.jqp")),
                                                         QDir::Files, QDir::Name);
    QComboBox* box = qobject_cast<QComboBox*>(itemWidget(&item, 1));
    if (box == nullptr) {
        return kExplorerFailed;
    }
    // Without the blocker, changes to the entries could move the current index and run
    // fileAssignChanged during the rebuild.
    const QSignalBlocker quiet(box);
    // Going from the end down keeps the indices still to be visited valid; the old separator at
    // index 2 goes too.
    for (int i = box->count() - 1; i >= 2; --i) {
        box->removeItem(i);
    }
    box->insertSeparator(2);
    for (QString name : files) {
        name.remove(prefix);
        name.remove(QLatin1String(MODELPARAM_FILE_EXTENSION));
        box->addItem(name);
    }
    return 0;
}

// Gives the bare file name, such as "M - a.jqp", or an empty string when there is nothing to read
// or write. The model is handed back through the reference and is null for a row that setModel did
// not register.
QString ModelParameterList::dataFile(QTreeWidgetItem& item, bool writing, IExplorerModelDataCollection*& model)
{
    model = m_itemModels.value(&item, nullptr);
    QComboBox* box = qobject_cast<QComboBox*>(itemWidget(&item, 1));
    if (model == nullptr || box == nullptr) {
        return QString();
    }
    if (writing) {
        std::printf("%s\n", box->currentText().toLocal8Bit().constData());
        std::fflush(stdout);
    }
    // A label that is not one file-name component never leaves the folder.
    if (box->currentIndex() < 2 || !validLabel(box->currentText())) {
        return QString();
    }
    return item.text(0) + QStringLiteral(" - ") + box->currentText() + QLatin1String(MODELPARAM_FILE_EXTENSION);
}

// An empty result covers three cases: no usable choice, a replacement the user declined, and a
// failed save.
QString ModelParameterList::store(QTreeWidgetItem& item)
{
    IExplorerModelDataCollection* model = nullptr;
    const QString name = dataFile(item, true, model);
    if (name.isEmpty()) {
        return QString();
    }
    const QString path = QDir::current().absolutePath() + QLatin1Char('/') + name;
    if (QFileInfo::exists(path) && !confirmReplace(name)) {
        return QString();
    }
    // The model writes a temporary file and renames it over the old one.
    if (failed(model->save(path.toUtf8().toStdString()))) {
        return QString();
    }
    return name;
}

QString ModelParameterList::recall(QTreeWidgetItem& item)
{
    IExplorerModelDataCollection* model = nullptr;
    const QString name = dataFile(item, false, model);
    if (name.isEmpty()) {
        return QString();
    }
    const QString path = QDir::current().absolutePath() + QLatin1Char('/') + name;
    if (failed(model->load(path.toUtf8().toStdString()))) {
        return QString();
    }
    return name;
}

// A checked row that wrote nothing still adds an empty string, so the result has one entry per
// checked row, in row order. recall does the same.
QStringList ModelParameterList::store()
{
    QStringList written;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) {
            written.append(store(*item));
        }
    }
    return written;
}

QStringList ModelParameterList::recall()
{
    QStringList loaded;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) {
            loaded.append(recall(*item));
        }
    }
    return loaded;
}

// The signal does not say which row its box belongs to, so the current row is taken; paintEvent
// keeps the boxes of other rows hidden. Cancelling, or giving a refused label, leaves "new..."
// selected, for which dataFile returns no name.
void ModelParameterList::fileAssignChanged(QString text)
{
    QTreeWidgetItem* item = currentItem();
    if (item == nullptr) {
        return;
    }
    item->setText(1, text);
    QComboBox* box = qobject_cast<QComboBox*>(itemWidget(item, 1));
    if (box == nullptr || box->currentIndex() != 1) {
        return;
    }
    const QString prompt = QDir::current().absolutePath() + QLatin1Char('/') + item->text(0) + QStringLiteral(" - ");
    QString label;
    if (!askLabel(prompt, label)) {
        return;
    }
    if (!validLabel(label)) {
        refuse(tr("A file name may not be empty or hold \"/\", \"\\\" or control characters."));
        return;
    }
    box->addItem(label);
    // This enters the slot again through the signal, but the index is no longer 1, so the inner
    // call just sets the column text and returns before the store below.
    box->setCurrentIndex(box->count() - 1);
    (void)store(*item);
}

// Rows that are not current show the plain text fileAssignChanged put in column 1. When a node
// below a model is current, no box is shown.
void ModelParameterList::paintEvent(QPaintEvent* event)
{
    QTreeWidget::paintEvent(event);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (QWidget* widget = itemWidget(item, 1)) {
            const bool current = item == currentItem();
            widget->setVisible(current);
            widget->setEnabled(current);
        }
    }
}

}  // namespace UI

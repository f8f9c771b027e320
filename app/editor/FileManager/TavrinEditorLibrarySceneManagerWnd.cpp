#include "FileManager/TavrinEditorLibrarySceneManagerWnd.h"

#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>

#include <algorithm>
#include <new>

#include "FileManager/TavrinEditorExtractProjectFileDlg.h"
#include "FileManager/TavrinEditorFileManagerFS.h"
#include "FileManager/TavrinEditorFileModels.h"
#include "FileManager/TavrinEditorItemDelegates.h"
#include "FileManager/TavrinEditorSearchLineEdit.h"
#include "FileManager/TavrinEditorSortFilterModels.h"
#include "FileManager/TavrinEditorSplitter.h"
#include "FileManager/TavrinEditorTableView.h"
#include "FileManager/TavrinEditorFileTransfers.h"
#include "TavrinEditorSetting.h"

namespace TAVRIN {

namespace {

const unsigned int kFailed = 0x80000000u;

TavrinEditorFileManagerPage::MessageHook& messageHook()
{
    static TavrinEditorFileManagerPage::MessageHook hook;
    return hook;
}

// Titles hold 16 characters and may not be emptied; comments 32.
void setTextEditors(QTableView* table, int title, int comment)
{
    table->setItemDelegateForColumn(title, new TavrinEditorStringDelegate(table, 16, false));
    table->setItemDelegateForColumn(comment, new TavrinEditorStringDelegate(table, 32, true));
}

void setPresetEditors(QTableView* table, int category, int icon, int color)
{
    table->setItemDelegateForColumn(category, new TavrinEditorCategoryComboBoxDelegate(table));
    table->setItemDelegateForColumn(icon, new TavrinEditorIconComboBoxDelegate(table));
    table->setItemDelegateForColumn(color, new TavrinEditorColorComboBoxDelegate(table));
}

// The computer side marks folder rows under a drag; of the banks only the
// scene slots are marked.
QTableView* makeTable(QWidget* parent, const char* name, QAbstractItemModel* model, bool bank, bool hover,
                      TavrinEditorLockDelegate::LOCK_TYPE lockType, int lockColumn)
{
    TavrinEditorTableView* table = bank ? new TavrinEditorTableViewZQ(parent) : new TavrinEditorTableView(parent);
    table->setObjectName(QLatin1String(name));
    (void)table->setHoverHighlight(hover);
    (void)table->setSelectColumn(0);
    table->setModel(model);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setItemDelegateForColumn(0, new TavrinEditorCheckBoxDelegate(table));
    table->setItemDelegateForColumn(lockColumn, new TavrinEditorLockDelegate(lockType, table));
    table->setColumnWidth(0, 45);
    return table;
}

// First column widths from the models; the check and lock columns (and
// the rating and slot number) keep theirs.
template <class FileModel, class BankModel>
void sizeColumns(QTableView* files, QTableView* bank, std::initializer_list<int> fixedFiles,
                 std::initializer_list<int> bankSized, std::initializer_list<int> fixedBank)
{
    QHeaderView* header = files->horizontalHeader();
    for (int column = 0; column < files->model()->columnCount(); ++column) {
        files->setColumnWidth(column, FileModel::columnWidth(column));
    }
    for (int column : fixedFiles) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    }
    for (int column : bankSized) {
        bank->setColumnWidth(column, BankModel::columnWidth(column));
    }
    for (int column : fixedBank) {
        bank->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    }
}

void setColumnWidths(TavrinEditorFileManagerPage::Kind kind, QTableView* files, QTableView* bank)
{
    if (kind == TavrinEditorFileManagerPage::KIND_LIBRARY) {
        sizeColumns<TavrinEditorLibraryFileModel, TavrinEditorZQModelLibrary>(files, bank, {0, 3}, {0, 3, 4, 5, 2, 6, 8},
                                                                              {0, 2, 6});
    } else {
        bank->horizontalHeader()->adjustSize();
        sizeColumns<TavrinEditorSceneFileModel, TavrinEditorZQModelScene>(files, bank, {0, 3}, {0, 1, 3, 4, 5},
                                                                          {0, 1, 3});
    }
}

} // namespace

void TavrinEditorFileManagerPage::setMessageHook(const MessageHook& hook)
{
    messageHook() = hook;
}

TavrinEditorFileManagerPage::TavrinEditorFileManagerPage(Kind kind, const Ui::TavrinEditorLibrarySceneManagerDesign& form,
                                                         QObject* parent)
    : QObject(parent),
      m_kind(kind),
      m_bankIndex(0),
      m_bankSide(false),
      m_current(false),
      m_syncing(false),
      m_fileModel(nullptr),
      m_bankModels{nullptr, nullptr},
      m_fileProxy(nullptr),
      m_bankProxy(nullptr),
      m_fileTable(nullptr),
      m_bankTable(nullptr),
      m_pathField(nullptr),
      m_fileFind(nullptr),
      m_bankFind(nullptr),
      m_bankButtons{nullptr, nullptr},
      m_backButton(nullptr),
      m_forwardButton(nullptr),
      m_splitter(nullptr),
      m_walkingHistory(false)
{
    m_fileProxy = new TavrinEditorSortFilterModelPCFile(TavrinEditorAbstractFileModel::COL_FILENAME, this);
    if (kind == KIND_LIBRARY) {
        m_fileModel = new TavrinEditorLibraryFileModel(this);
        m_fileProxy->setFilterKeyColumns({TavrinEditorAbstractFileModel::COL_FILENAME,
                                          TavrinEditorAbstractFileModel::COL_TITLE,
                                          TavrinEditorLibraryFileModel::COL_COMMENT,
                                          TavrinEditorLibraryFileModel::COL_CATEGORY});
        m_bankProxy = new TavrinEditorSortFilterModelZQLib(this);
    } else {
        m_fileModel = new TavrinEditorSceneFileModel(this);
        m_fileProxy->setFilterKeyColumns({TavrinEditorAbstractFileModel::COL_FILENAME,
                                          TavrinEditorAbstractFileModel::COL_TITLE,
                                          TavrinEditorSceneFileModel::COL_COMMENT});
        m_bankProxy = new TavrinEditorSortFilterModelZQScene(this);
    }
    m_fileProxy->setSourceModel(m_fileModel);
    m_bankModels[0] = m_bankProxy->bankModel(0);
    m_bankModels[1] = m_bankProxy->bankModel(1);

    const bool library = kind == KIND_LIBRARY;
    QWidget* tab = library ? form.tabLibrary : form.tabScene;
    QGridLayout* pcLayout = library ? form.gridLayoutLibraryPC : form.gridLayoutScenePC;
    QGridLayout* zqLayout = library ? form.gridLayoutLibraryZQ : form.gridLayoutSceneZQ;
    QPushButton* up = library ? form.buttonDirUpLibrary : form.buttonDirUpScene;
    m_backButton = library ? form.buttonDirBackLibrary : form.buttonDirBackScene;
    m_forwardButton = library ? form.buttonDirForwardLibrary : form.buttonDirForwardScene;
    m_pathField = library ? form.lineEditPathLibrary : form.lineEditPathScene;
    m_bankButtons[0] = library ? form.buttonLibraryA : form.buttonSceneA;
    m_bankButtons[1] = library ? form.buttonLibraryB : form.buttonSceneB;
    m_splitter = library ? form.splitterLibrary : form.splitterScene;

    TavrinEditorSearchLineEdit* fileFind = new TavrinEditorSearchLineEdit(tab);
    fileFind->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pcLayout->addWidget(fileFind, 0, 5, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    m_fileFind = fileFind;
    const TavrinEditorLockDelegate::LOCK_TYPE lockType =
        kind == KIND_LIBRARY ? TavrinEditorLockDelegate::LOCK_TYPE_LIBRARY : TavrinEditorLockDelegate::LOCK_TYPE_SCENE;
    m_fileTable = makeTable(tab, "FileTableView", m_fileProxy, false, true, lockType,
                            TavrinEditorAbstractFileModel::COL_PROTECT);
    m_fileTable->setItemDelegateForColumn(TavrinEditorAbstractFileModel::COL_FILENAME,
                                          new TavrinEditorFileNameDelegate(m_fileTable));
    if (kind == KIND_LIBRARY) {
        setTextEditors(m_fileTable, TavrinEditorAbstractFileModel::COL_TITLE, TavrinEditorLibraryFileModel::COL_COMMENT);
        setPresetEditors(m_fileTable, TavrinEditorLibraryFileModel::COL_CATEGORY, TavrinEditorLibraryFileModel::COL_ICON,
                         TavrinEditorLibraryFileModel::COL_COLOR);
    } else {
        setTextEditors(m_fileTable, TavrinEditorAbstractFileModel::COL_TITLE, TavrinEditorSceneFileModel::COL_COMMENT);
    }
    pcLayout->addWidget(m_fileTable, 2, 0, 1, 6);

    TavrinEditorSearchLineEdit* bankFind = new TavrinEditorSearchLineEdit(tab);
    bankFind->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    zqLayout->addWidget(bankFind, 0, 3, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    m_bankFind = bankFind;
    m_bankTable = makeTable(tab, "ZQTableView", m_bankProxy, true, kind == KIND_SCENE, lockType,
                            kind == KIND_LIBRARY ? static_cast<int>(TavrinEditorZQModelLibrary::COL_LOCK)
                                                 : static_cast<int>(TavrinEditorZQModelScene::COL_LOCK));
    if (kind == KIND_LIBRARY) {
        setTextEditors(m_bankTable, TavrinEditorZQModelLibrary::COL_TITLE, TavrinEditorZQModelLibrary::COL_COMMENT);
        setPresetEditors(m_bankTable, TavrinEditorZQModelLibrary::COL_CATEGORY, TavrinEditorZQModelLibrary::COL_ICON,
                         TavrinEditorZQModelLibrary::COL_COLOR);
        m_bankTable->setItemDelegateForColumn(TavrinEditorZQModelLibrary::COL_RATE,
                                              new TavrinEditorRatingDelegate(m_bankTable));
    } else {
        setTextEditors(m_bankTable, TavrinEditorZQModelScene::COL_TITLE, TavrinEditorZQModelScene::COL_COMMENT);
    }
    zqLayout->addWidget(m_bankTable, 1, 0, 1, 4);
    setColumnWidths(kind, m_fileTable, m_bankTable);

    QButtonGroup* bankGroup = new QButtonGroup(this);
    bankGroup->addButton(m_bankButtons[0], 0);
    bankGroup->addButton(m_bankButtons[1], 1);
    m_bankButtons[0]->setChecked(true);
    connect(bankGroup, &QButtonGroup::idClicked, this, [this](int id) {
        // The bank buttons repeat while held: only a change counts.
        if (static_cast<unsigned int>(id) != m_bankIndex) {
            changeBank(static_cast<unsigned int>(id));
        }
    });
    // Half and half, whatever the two sides would like.
    QWidget* pc = library ? form.baseLibraryPC : form.baseScenePC;
    QWidget* zq = library ? form.baseLIbraryZQ : form.baseSceneZQ;
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 1);
    pc->setMinimumWidth(0);
    zq->setMinimumWidth(0);
    pc->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    zq->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_splitter->setSizes({10000, 10000});

    m_fileTable->installEventFilter(this);
    m_bankTable->installEventFilter(this);
    connect(up, &QPushButton::clicked, this, [this]() { (void)onButtonDirUpPressed(); });
    connect(m_backButton, &QPushButton::clicked, this, [this]() { (void)onButtonDirBackPressed(); });
    connect(m_forwardButton, &QPushButton::clicked, this, [this]() { (void)onButtonDirForwardPressed(); });
    connect(m_pathField, &QLineEdit::returnPressed, this, [this]() {
        if (!setCurrentFolder(m_pathField->text())) {
            m_pathField->setText(currentFolder());
        }
    });
    connect(m_fileFind, &QLineEdit::textChanged, m_fileProxy, &QSortFilterProxyModel::setFilterFixedString);
    connect(m_bankFind, &QLineEdit::textChanged, m_bankProxy, &QSortFilterProxyModel::setFilterFixedString);
    connect(m_fileModel, &TavrinEditorAbstractFileModel::tableDataChanged, this,
            &TavrinEditorFileManagerPage::onTableDataChanged);
    connect(m_fileModel, &TavrinEditorAbstractFileModel::droppedFile, this, [this](const QStringList&) {
        (void)m_fileModel->reload();
        emit updateTableViewItem();
    });
    connect(static_cast<TavrinEditorTableView*>(m_fileTable), &TavrinEditorTableView::doubleClickedItem, this,
            [this](const QModelIndex& index) { (void)onSelectItem(index); });
    connect(m_bankTable, &QTableView::pressed, this, &TavrinEditorFileManagerPage::onBankPressed);
    connect(m_fileTable, &QTableView::pressed, this, [this](const QModelIndex& index) {
        if (index.isValid() && index.column() == TavrinEditorAbstractFileModel::COL_PROTECT) {
            (void)m_fileProxy->toggleProtected(index);
            emit updateTableViewItem();
        }
    });
    linkMarksAndSelection(m_fileTable, m_fileProxy);
    linkMarksAndSelection(m_bankTable, m_bankProxy);
    connect(m_fileModel, &TavrinEditorAbstractFileModel::changeMarking, this,
            [this](const QModelIndex& index) { onMarkChanged(m_fileTable, m_fileProxy, index); });
    connect(m_bankProxy, &TavrinEditorSortFilterModel::changeMarking, this,
            [this](const QModelIndex& index) { onMarkChanged(m_bankTable, m_bankProxy, index); });
    // After the drop has returned: the model is not reset under the view.
    const auto dropped = [this]() {
        (void)m_fileModel->reload();
        updateZQList();
    };
    connect(m_bankProxy, &TavrinEditorSortFilterModel::droppedFile, this, dropped, Qt::QueuedConnection);
    if (auto* scenes = qobject_cast<TavrinEditorSortFilterModelZQScene*>(m_bankProxy)) {
        connect(scenes, &TavrinEditorSortFilterModelZQScene::droppedScene, this, dropped, Qt::QueuedConnection);
    }

    const TavrinEditorSetting* settings = TavrinEditorSetting::getInstance();
    const QString start = settings == nullptr ? QString()
                          : kind == KIND_LIBRARY ? settings->LibrarySceneManagerPathLibrary()
                                                 : settings->LibrarySceneManagerPathScene();
    if (!setCurrentFolder(start)) {
        (void)setCurrentFolder(QDir::homePath());
    }
    m_fileTable->sortByColumn(1, Qt::AscendingOrder);
    if (kind == KIND_SCENE) {
        m_bankTable->sortByColumn(TavrinEditorZQModelScene::COL_NUMBER, Qt::AscendingOrder);
    } else {
        // The bank's own order until the user sorts.
        m_bankProxy->sort(-1);
    }
}

void TavrinEditorFileManagerPage::linkMarksAndSelection(QTableView* table, QSortFilterProxyModel* proxy)
{
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, proxy](const QItemSelection& selected, const QItemSelection& deselected) {
                if (m_syncing) {
                    return;
                }
                m_syncing = true;
                for (const QModelIndex& index : deselected.indexes()) {
                    if (index.column() == 0) {
                        (void)proxy->setData(index, Qt::Unchecked, Qt::CheckStateRole);
                    }
                }
                for (const QModelIndex& index : selected.indexes()) {
                    if (index.column() == 0) {
                        (void)proxy->setData(index, Qt::Checked, Qt::CheckStateRole);
                    }
                }
                m_syncing = false;
                emit updateTableViewItem();
            });
}

void TavrinEditorFileManagerPage::onMarkChanged(QTableView* table, QSortFilterProxyModel* proxy,
                                                const QModelIndex& source)
{
    if (m_syncing || source.model() != proxy->sourceModel()) {
        return;
    }
    const QModelIndex shown = proxy->mapFromSource(source);
    if (!shown.isValid()) {
        return;
    }
    m_syncing = true;
    const bool marked = source.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    table->selectionModel()->select(shown, (marked ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                               QItemSelectionModel::Rows);
    m_syncing = false;
    emit updateTableViewItem();
}

bool TavrinEditorFileManagerPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        m_bankSide = watched == m_bankTable;
        emit updateTableViewItem();
    }
    return QObject::eventFilter(watched, event);
}

void TavrinEditorFileManagerPage::setCurrentPage(bool current)
{
    m_current = current;
    if (current) {
        // The folder may have gone while the page was hidden.
        QString folder = currentFolder();
        while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
            const QString parent = QFileInfo(folder).absolutePath();
            folder = parent == folder ? QString() : parent;
        }
        if (!setCurrentFolder(folder)) {
            (void)setCurrentFolder(QDir::homePath());
        }
        if (!bankModel(m_bankIndex)->reloadIfDirty()) {
            (void)bankModel(m_bankIndex)->reload();
        }
    } else {
        (void)m_fileModel->stopFileSystemWatch();
    }
}

void TavrinEditorFileManagerPage::updateZQList()
{
    // The selection survives the reload: scene slots by row, presets by file.
    TavrinEditorAbstractZQModel* model = bankModel(m_bankIndex);
    const QList<int> rows = selectedSourceRows(true);
    QStringList paths;
    for (int row : rows) {
        paths.append(model->filePath(row));
    }
    (void)model->reload();
    for (int i = 0; i < rows.size(); ++i) {
        const int row = m_kind == KIND_SCENE ? rows.at(i) : model->rowOfPath(paths.at(i));
        const QModelIndex shown = m_bankProxy->mapFromSource(model->index(row, 0));
        if (row >= 0 && row < model->rowCount() && shown.isValid()) {
            m_bankTable->selectionModel()->select(shown, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    emit updateTableViewItem();
}

void TavrinEditorFileManagerPage::markBankDirty()
{
    m_bankModels[0]->markDirty();
    m_bankModels[1]->markDirty();
}

void TavrinEditorFileManagerPage::close()
{
    TavrinEditorSetting* settings = TavrinEditorSetting::getInstance();
    if (settings != nullptr) {
        if (m_kind == KIND_LIBRARY) {
            (void)settings->setLibrarySceneManagerPathLibrary(currentFolder());
        } else {
            (void)settings->setLibrarySceneManagerPathScene(currentFolder());
        }
    }
    (void)m_fileModel->stopFileSystemWatch();
}

bool TavrinEditorFileManagerPage::setCurrentFolder(const QString& folder)
{
    if (!m_fileModel->setCurrentPath(folder)) {
        return false;
    }
    m_pathField->setText(m_fileModel->currentPath());
    if (!m_walkingHistory && m_history.currentItem() != m_fileModel->currentPath()) {
        (void)m_history.addPath(m_fileModel->currentPath());
    }
    m_backButton->setEnabled(m_history.isEnableBack());
    m_forwardButton->setEnabled(m_history.isEnableForward());
    return true;
}

unsigned int TavrinEditorFileManagerPage::onButtonDirBackPressed()
{
    if (!m_history.isEnableBack()) {
        return kFailed;
    }
    (void)m_history.goBack();
    m_walkingHistory = true;
    const bool ok = setCurrentFolder(m_history.currentItem());
    m_walkingHistory = false;
    return ok ? 0u : kFailed;
}

unsigned int TavrinEditorFileManagerPage::onButtonDirForwardPressed()
{
    if (!m_history.isEnableForward()) {
        return kFailed;
    }
    (void)m_history.goForward();
    m_walkingHistory = true;
    const bool ok = setCurrentFolder(m_history.currentItem());
    m_walkingHistory = false;
    return ok ? 0u : kFailed;
}

unsigned int TavrinEditorFileManagerPage::onMenuFind()
{
    QLineEdit* field = m_bankSide ? m_bankFind : m_fileFind;
    field->setFocus();
    field->selectAll();
    return 0;
}

QString TavrinEditorFileManagerPage::currentFolder() const
{
    return m_fileModel->currentPath();
}

void TavrinEditorFileManagerPage::changeBank(unsigned int bank)
{
    m_bankIndex = bank == 0 ? 0 : 1;
    m_bankButtons[m_bankIndex]->setChecked(true);
    m_bankFind->clear();
    (void)m_bankProxy->changeBank(m_bankIndex);
    m_bankTable->setFocus();
    m_bankSide = true;
    emit updateTableViewItem();
}

void TavrinEditorFileManagerPage::onTableDataChanged()
{
    (void)m_fileModel->reload();
    emit updateTableViewItem();
}

void TavrinEditorFileManagerPage::onBankPressed(const QModelIndex& index)
{
    const int lockColumn = m_kind == KIND_LIBRARY ? static_cast<int>(TavrinEditorZQModelLibrary::COL_LOCK)
                                                  : static_cast<int>(TavrinEditorZQModelScene::COL_LOCK);
    if (index.isValid() && index.column() == lockColumn) {
        (void)m_bankProxy->toggleProtected(index);
        emit updateTableViewItem();
    }
}

QList<int> TavrinEditorFileManagerPage::selectedSourceRows(bool bankSide) const
{
    QTableView* table = bankSide ? m_bankTable : m_fileTable;
    QSortFilterProxyModel* proxy = bankSide ? static_cast<QSortFilterProxyModel*>(m_bankProxy) : m_fileProxy;
    QList<int> rows;
    if (table->selectionModel() == nullptr) {
        return rows;
    }
    QModelIndexList selected = table->selectionModel()->selectedRows(0);
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : selected) {
        rows.append(proxy->mapToSource(index).row());
    }
    return rows;
}

unsigned int TavrinEditorFileManagerPage::copySelection(bool cut)
{
    QList<TavrinEditorFileClipboard::CLIP_FILEINFO> items;
    TavrinEditorFileClipboard::CLIP_SOURCE source = TavrinEditorFileClipboard::CLIP_SOURCE_PC;
    if (m_bankSide) {
        source = m_kind == KIND_LIBRARY ? TavrinEditorFileClipboard::CLIP_SOURCE_LIBRARY
                                        : TavrinEditorFileClipboard::CLIP_SOURCE_SCENE;
        TavrinEditorAbstractZQModel* model = bankModel(m_bankIndex);
        for (int row : selectedSourceRows(true)) {
            if (cut && model->isProtectedRow(row)) {
                return kFailed;
            }
            const QString path = model->filePath(row);
            if (path.isEmpty() || !QFileInfo(path).isFile()) {
                // A selected empty scene slot stays in the list as a gap.
                if (m_kind == KIND_SCENE) {
                    items.append({QString(), QString()});
                }
                continue;
            }
            items.append({path, TavrinEditorFileManagerFS::fileNameFromTitle(model->rowAt(row)->title,
                                                                              model->suffix())});
        }
    } else {
        for (int row : selectedSourceRows(false)) {
            const QString path = m_fileModel->filePath(row);
            items.append({path, QFileInfo(path).fileName()});
        }
    }
    if (items.isEmpty()) {
        return kFailed;
    }
    (void)TavrinEditorFileClipboard::getInstance()->addFileList(
        items, cut ? TavrinEditorFileClipboard::CLIP_MODE_CUT : TavrinEditorFileClipboard::CLIP_MODE_COPY, source,
        m_bankIndex);
    emit updateTableViewItem();
    return 0;
}

unsigned int TavrinEditorFileManagerPage::onMenuCopy()
{
    return copySelection(false);
}

unsigned int TavrinEditorFileManagerPage::onMenuCut()
{
    return copySelection(true);
}

unsigned int TavrinEditorFileManagerPage::onMenuPaste()
{
    return m_bankSide ? pasteToBank() : pasteToComputer();
}

namespace {

// After a cut from a bank, the source entries leave their bank through the
// bank's own list.
bool removeFromSourceBank(TavrinEditorFileManagerPage& page, const QStringList& sources)
{
    const TavrinEditorFileClipboard* clip = TavrinEditorFileClipboard::getInstance();
    TavrinEditorAbstractZQModel* model = page.bankModel(clip->clipSourceBank());
    bool ok = true;
    for (const QString& source : sources) {
        // A removal may renumber the list's entries: read it afresh each time.
        (void)model->reload();
        const int row = model->rowOfPath(source);
        ok = row >= 0 && model->removeFile(row) == 0 && ok;
    }
    (void)model->reload();
    return ok;
}

} // namespace

unsigned int TavrinEditorFileManagerPage::pasteToComputer()
{
    TavrinEditorFileClipboard* clip = TavrinEditorFileClipboard::getInstance();
    if (!clip->hasFileInfo()) {
        return kFailed;
    }
    const bool cut = clip->clipMode() == TavrinEditorFileClipboard::CLIP_MODE_CUT;
    const bool fromPC = clip->clipSource() == TavrinEditorFileClipboard::CLIP_SOURCE_PC;
    QStringList newPaths;
    (void)m_fileModel->stopFileSystemWatch();
    unsigned int result = 0;
    QStringList moved;
    for (const auto& item : clip->clipFileList()) {
        const int before = newPaths.size();
        if (TavrinEditorFileTransfers::pasteToFolder({item}, cut && fromPC, currentFolder(), newPaths) != 0) {
            result = kFailed;
        }
        if (newPaths.size() > before) {
            moved.append(item.filePath);
        }
    }
    if (cut && !fromPC && !removeFromSourceBank(*this, moved)) {
        result = kFailed;
    }
    if (cut && result == 0) {
        (void)clip->clearFileInfo();
    }
    (void)m_fileModel->startFileSystemWatch(false);
    (void)m_fileModel->reload();
    if (result != 0) {
        tell(QStringLiteral("Some items could not be pasted."));
    }
    emit updateTableViewItem();
    return result;
}

unsigned int TavrinEditorFileManagerPage::pasteToBank()
{
    TavrinEditorFileClipboard* clip = TavrinEditorFileClipboard::getInstance();
    if (!clip->hasFileInfo()) {
        return kFailed;
    }
    const bool cut = clip->clipMode() == TavrinEditorFileClipboard::CLIP_MODE_CUT;
    const bool fromPC = clip->clipSource() == TavrinEditorFileClipboard::CLIP_SOURCE_PC;
    const TavrinEditorFileClipboard::CLIP_SOURCE own = m_kind == KIND_LIBRARY
                                                           ? TavrinEditorFileClipboard::CLIP_SOURCE_LIBRARY
                                                           : TavrinEditorFileClipboard::CLIP_SOURCE_SCENE;
    if (!fromPC && clip->clipSource() != own) {
        return kFailed;
    }
    unsigned int result = kFailed;
    if (m_kind == KIND_SCENE) {
        const QModelIndexList rows = m_bankTable->selectionModel()->selectedRows(0);
        if (rows.isEmpty()) {
            return kFailed;
        }
        int first = rows.first().row();
        for (const QModelIndex& row : rows) {
            first = std::min(first, row.row());
        }
        QList<unsigned int> written;
        result = static_cast<TavrinEditorSortFilterModelZQScene*>(m_bankProxy)
                     ->copyFiles(first, clip->clipFileList(), cut && fromPC, written);
        if (cut && !fromPC) {
            // Source slots still holding the file they gave leave their bank.
            TavrinEditorAbstractZQModel* source = bankModel(clip->clipSourceBank());
            for (const auto& item : clip->clipFileList()) {
                (void)source->reload();
                const int row = item.filePath.isEmpty() ? -1 : source->rowOfPath(item.filePath);
                if (row >= 0 && source->removeFile(row) != 0) {
                    result = kFailed;
                }
            }
            (void)source->reload();
        }
    } else {
        if (cut && !fromPC && clip->clipSourceBank() == m_bankIndex) {
            // Cut and paste into the bank the items came from.
            return kFailed;
        }
        QStringList newPaths;
        result = static_cast<TavrinEditorSortFilterModelZQLib*>(m_bankProxy)
                     ->copyFiles(clip->clipFileList(),
                                 cut && fromPC ? TavrinEditorFileClipboard::CLIP_MODE_CUT
                                               : TavrinEditorFileClipboard::CLIP_MODE_COPY,
                                 newPaths);
        if (result == kFileManagerBankFull) {
            tell(QStringLiteral("Library bank %1 is full.").arg(m_bankIndex == 0 ? QLatin1Char('A') : QLatin1Char('B')));
            updateZQList();
            return result;
        }
        if (cut && !fromPC && result == 0) {
            QStringList sources;
            for (const auto& item : clip->clipFileList()) {
                sources.append(item.filePath);
            }
            if (!removeFromSourceBank(*this, sources)) {
                result = kFailed;
            }
        }
    }
    if (cut && result == 0) {
        (void)clip->clearFileInfo();
    }
    if (result != 0) {
        tell(QStringLiteral("Some items could not be pasted."));
    }
    if (fromPC) {
        (void)m_fileModel->reload();
    }
    updateZQList();
    return result;
}

unsigned int TavrinEditorFileManagerPage::onMenuDelete()
{
    const QList<int> rows = selectedSourceRows(m_bankSide);
    if (rows.isEmpty() || !ask(QStringLiteral("Delete?"))) {
        return kFailed;
    }
    unsigned int result = 0;
    if (m_bankSide) {
        TavrinEditorAbstractZQModel* model = bankModel(m_bankIndex);
        for (int i = rows.size() - 1; i >= 0; --i) {
            if (model->removeFile(rows.at(i)) != 0) {
                result = kFailed;
            }
        }
        updateZQList();
    } else {
        QStringList paths;
        for (int row : rows) {
            paths.append(m_fileModel->filePath(row));
        }
        (void)m_fileModel->stopFileSystemWatch();
        result = TavrinEditorFileTransfers::deletePaths(paths);
        (void)m_fileModel->startFileSystemWatch(false);
        (void)m_fileModel->reload();
    }
    if (result != 0) {
        tell(QStringLiteral("Some items could not be deleted."));
    }
    emit updateTableViewItem();
    return result;
}

unsigned int TavrinEditorFileManagerPage::onMenuSelectAll()
{
    (m_bankSide ? m_bankTable : m_fileTable)->selectAll();
    emit updateTableViewItem();
    return 0;
}

unsigned int TavrinEditorFileManagerPage::onMenuNewFolder()
{
    QString created;
    (void)m_fileModel->stopFileSystemWatch();
    const unsigned int result = TavrinEditorFileTransfers::makeNewFolder(currentFolder(), created);
    (void)m_fileModel->startFileSystemWatch(false);
    (void)m_fileModel->reload();
    emit updateTableViewItem();
    return result;
}

unsigned int TavrinEditorFileManagerPage::onButtonDirUpPressed()
{
    QDir parent(currentFolder());
    if (!parent.cdUp() || !setCurrentFolder(parent.absolutePath())) {
        (void)m_fileModel->reload();
        return kFailed;
    }
    return 0;
}

unsigned int TavrinEditorFileManagerPage::onSelectItem(const QModelIndex& index)
{
    if (!m_fileTable->hasFocus()) {
        return kFailed;
    }
    const QFileInfo info(index.data(FilePathRole).toString());
    if (info.isDir()) {
        return setCurrentFolder(info.absoluteFilePath()) ? 0u : kFailed;
    }
    if (info.isFile() && info.suffix().toLower() == QLatin1String("zqf")) {
        return onMenuExtractZQF();
    }
    return kFailed;
}

unsigned int TavrinEditorFileManagerPage::onMenuExtractZQF()
{
    const QList<int> rows = selectedSourceRows(false);
    const QFileInfo project(rows.size() == 1 ? m_fileModel->filePath(rows.first()) : QString());
    if (!project.isFile() || project.suffix().toLower() != QLatin1String("zqf")) {
        return kFailed;
    }
    const QModelIndex current = m_fileTable->selectionModel()->currentIndex();
    (void)m_fileModel->stopFileSystemWatch();
    {
        TavrinEditorExtractProjectFileDlg dialog(m_fileTable->window(), project.absoluteFilePath());
        (void)dialog.exec();
    }
    (void)m_fileModel->startFileSystemWatch(true);
    if (current.isValid()) {
        m_fileTable->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    emit updateTableViewItem();
    return 0;
}

unsigned int TavrinEditorFileManagerPage::onMenuDirDown()
{
    if (!m_fileTable->hasFocus()) {
        return kFailed;
    }
    const QFileInfo item(m_fileProxy->data(m_fileTable->currentIndex(), FilePathRole).toString());
    if (item.isDir()) {
        return setCurrentFolder(item.absoluteFilePath()) ? 0u : kFailed;
    }
    if (item.isFile() && item.suffix().toLower() == QLatin1String("zqf")) {
        return onMenuExtractZQF();
    }
    return kFailed;
}

bool TavrinEditorFileManagerPage::ask(const QString& text) const
{
    if (messageHook()) {
        return messageHook()(text, true);
    }
    return QMessageBox::question(m_fileTable->window(), QCoreApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void TavrinEditorFileManagerPage::tell(const QString& text) const
{
    if (messageHook()) {
        (void)messageHook()(text, false);
        return;
    }
    (void)QMessageBox::warning(m_fileTable->window(), QCoreApplication::applicationName(), text);
}

// ---------------------------------------------------------------- window

TavrinEditorLibrarySceneManagerWnd::TavrinEditorLibrarySceneManagerWnd(QWidget* parent)
    : QMainWindow(parent), m_libraryPage(nullptr), m_scenePage(nullptr)
{
    setWindowModality(Qt::ApplicationModal);
    m_ui.setupUi(this);
    setWindowFlags((windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowFullscreenButtonHint |
                                      Qt::WindowMinimizeButtonHint)) |
                   Qt::CustomizeWindowHint);
    if (initLibraryPage() != 0 || initScenePage() != 0) {
        // The window opens, but its actions do nothing.
        return;
    }
    m_ui.tabLibraryScene->setCurrentIndex(0);
    connect(m_ui.tabLibraryScene, &QTabWidget::currentChanged, this, &TavrinEditorLibrarySceneManagerWnd::onPageChanged);

    const struct {
        QAction* action;
        void (TavrinEditorLibrarySceneManagerWnd::*slot)();
        bool onWindow;
    } kActions[] = {
        {m_ui.actionNewFolder, &TavrinEditorLibrarySceneManagerWnd::onMenuNewFolder, false},
        {m_ui.actionCopy, &TavrinEditorLibrarySceneManagerWnd::onMenuCopy, false},
        {m_ui.actionCut, &TavrinEditorLibrarySceneManagerWnd::onMenuCut, false},
        {m_ui.actionPaste, &TavrinEditorLibrarySceneManagerWnd::onMenuPaste, false},
        {m_ui.actionSelect_All, &TavrinEditorLibrarySceneManagerWnd::onMenuSelectAll, false},
        {m_ui.actionExtract_zqf, &TavrinEditorLibrarySceneManagerWnd::onMenuExtractZQF, false},
        {m_ui.actionDelete, &TavrinEditorLibrarySceneManagerWnd::onMenuDelete, false},
        // Not on the tool bar: on the window, so that their keys work.
        {m_ui.actionDirDown, &TavrinEditorLibrarySceneManagerWnd::onMenuDirDown, true},
        {m_ui.actionFind, &TavrinEditorLibrarySceneManagerWnd::onMenuFind, true},
        {m_ui.actionDirUp, &TavrinEditorLibrarySceneManagerWnd::onMenuDirup, true},
    };
    for (const auto& row : kActions) {
        connect(row.action, &QAction::triggered, this, row.slot);
        if (row.onWindow) {
            addAction(row.action);
        }
    }
    onUpdateMenus();
}

TavrinEditorLibrarySceneManagerWnd::~TavrinEditorLibrarySceneManagerWnd()
{
    delete m_libraryPage;
    m_libraryPage = nullptr;
    delete m_scenePage;
    m_scenePage = nullptr;
}

unsigned int TavrinEditorLibrarySceneManagerWnd::initLibraryPage()
{
    m_libraryPage = new (std::nothrow) TavrinEditorFileManagerPage(TavrinEditorFileManagerPage::KIND_LIBRARY, m_ui, this);
    if (m_libraryPage == nullptr) {
        return kFailed;
    }
    connect(m_libraryPage, &TavrinEditorFileManagerPage::updateTableViewItem, this,
            &TavrinEditorLibrarySceneManagerWnd::onUpdateMenus);
    return 0;
}

unsigned int TavrinEditorLibrarySceneManagerWnd::initScenePage()
{
    m_scenePage = new (std::nothrow) TavrinEditorFileManagerPage(TavrinEditorFileManagerPage::KIND_SCENE, m_ui, this);
    if (m_scenePage == nullptr) {
        return kFailed;
    }
    connect(m_scenePage, &TavrinEditorFileManagerPage::updateTableViewItem, this,
            &TavrinEditorLibrarySceneManagerWnd::onUpdateMenus);
    return 0;
}

void TavrinEditorLibrarySceneManagerWnd::forward(unsigned int (TavrinEditorFileManagerPage::*run)())
{
    TavrinEditorFileManagerPage* page = getCurPagePtr();
    if (page != nullptr) {
        (void)(page->*run)();
        onUpdateMenus();
    }
}

void TavrinEditorLibrarySceneManagerWnd::onMenuNewFolder()
{
    forward(&TavrinEditorFileManagerPage::onMenuNewFolder);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuExtractZQF()
{
    forward(&TavrinEditorFileManagerPage::onMenuExtractZQF);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuDelete()
{
    forward(&TavrinEditorFileManagerPage::onMenuDelete);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuCut()
{
    forward(&TavrinEditorFileManagerPage::onMenuCut);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuCopy()
{
    forward(&TavrinEditorFileManagerPage::onMenuCopy);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuPaste()
{
    forward(&TavrinEditorFileManagerPage::onMenuPaste);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuSelectAll()
{
    forward(&TavrinEditorFileManagerPage::onMenuSelectAll);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuFind()
{
    forward(&TavrinEditorFileManagerPage::onMenuFind);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuDirDown()
{
    forward(&TavrinEditorFileManagerPage::onMenuDirDown);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuDirup()
{
    // Ctrl+Up only for the computer-side table.
    if (focusWidget() != nullptr && focusWidget()->objectName() == QLatin1String("FileTableView")) {
        forward(&TavrinEditorFileManagerPage::onButtonDirUpPressed);
    }
}

TavrinEditorFileManagerPage* TavrinEditorLibrarySceneManagerWnd::getCurPagePtr() const
{
    switch (m_ui.tabLibraryScene->currentIndex()) {
    case 0:
        return m_libraryPage;
    case 1:
        return m_scenePage;
    default:
        return nullptr;
    }
}

QAction* TavrinEditorLibrarySceneManagerWnd::action(const char* objectName) const
{
    return findChild<QAction*>(QLatin1String(objectName));
}

void TavrinEditorLibrarySceneManagerWnd::onLibraryListChanged()
{
    listChanged(0);
}

void TavrinEditorLibrarySceneManagerWnd::onSceneListChanged()
{
    listChanged(1);
}

void TavrinEditorLibrarySceneManagerWnd::listChanged(int tab)
{
    TavrinEditorFileManagerPage* page = tab == 0 ? m_libraryPage : m_scenePage;
    if (page == nullptr) {
        return;
    }
    if (QGuiApplication::mouseButtons() == Qt::LeftButton || m_ui.tabLibraryScene->currentIndex() != tab) {
        // Not now: the bank side reads its list again when next shown.
        page->markBankDirty();
        return;
    }
    page->updateZQList();
}

void TavrinEditorLibrarySceneManagerWnd::onPageChanged(int index)
{
    if (m_libraryPage == nullptr || m_scenePage == nullptr) {
        return;
    }
    m_libraryPage->setCurrentPage(index == 0);
    m_scenePage->setCurrentPage(index == 1);
    onUpdateMenus();
}

void TavrinEditorLibrarySceneManagerWnd::onUpdateMenus()
{
    TavrinEditorFileManagerPage* page = getCurPagePtr();
    const bool hasPage = page != nullptr;
    const bool bankSide = hasPage && page->isBankSideActive();
    const TavrinEditorFileClipboard* clip = TavrinEditorFileClipboard::getInstance();
    auto enable = [this](const char* name, bool on) {
        if (QAction* act = action(name)) {
            act->setEnabled(on);
        }
    };
    enable("actionNewFolder", hasPage && !bankSide);
    enable("actionExtract_zqf", hasPage && !bankSide);
    enable("actionCopy", hasPage);
    enable("actionCut", hasPage);
    enable("actionDelete", hasPage);
    enable("actionSelect_All", hasPage);
    enable("actionPaste", hasPage && clip->hasFileInfo());
}

void TavrinEditorLibrarySceneManagerWnd::keyPressEvent(QKeyEvent* event)
{
    const bool deleteKey = event->key() == Qt::Key_Delete ||
                           (event->key() == Qt::Key_Backspace && (event->modifiers() & Qt::ControlModifier) != 0);
    QAction* del = action("actionDelete");
    if (deleteKey && del != nullptr && del->isEnabled() && getCurPagePtr() != nullptr) {
        (void)getCurPagePtr()->onMenuDelete();
    }
    QWidget::keyPressEvent(event);
}

void TavrinEditorLibrarySceneManagerWnd::closeEvent(QCloseEvent* event)
{
    if (m_libraryPage != nullptr) {
        m_libraryPage->close();
    }
    if (m_scenePage != nullptr) {
        m_scenePage->close();
    }
    QWidget::closeEvent(event);
    emit windowClosed();
}

void TavrinEditorLibrarySceneManagerWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_libraryPage != nullptr) {
        m_libraryPage->setCurrentPage(m_ui.tabLibraryScene->currentIndex() == 0);
    }
    if (m_scenePage != nullptr) {
        m_scenePage->setCurrentPage(m_ui.tabLibraryScene->currentIndex() != 0);
    }
}

} // namespace TAVRIN

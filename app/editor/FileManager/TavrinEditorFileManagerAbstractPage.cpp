/*
 * Runs a page that pairs a table of a computer folder with a table of two banks and carries files
 * between them through the shared clipboard. setPageWidgets has to run before setModels, and both
 * before startAt or setCurrentPage, which use the stored pointers directly. Folder changes pass
 * through updateCurrentPath, which keeps the path field, the find filter and the history in step.
 * Row marks and row selection mirror each other, with m_syncing stopping the echo. Menu commands
 * act on the side remembered in m_bankSide, while updateMenus enables them by the real focus.
 * Results are 0 for success and non-zero for failure.
 */
#include "FileManager/TavrinEditorFileManagerAbstractPage.h"

#include <QAction>
#include <QButtonGroup>
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegExp>
#include <QSortFilterProxyModel>
#include <QTableView>

#include <algorithm>
#include <new>

#include "EditorInternal.h"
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

// A local static is built at its first use, so the hook exists whenever it is asked for. While it
// is empty, ask and tell show real message boxes.
TavrinEditorFileManagerAbstractPage::MessageHook& messageHook()
{
    static TavrinEditorFileManagerAbstractPage::MessageHook hook;
    return hook;
}

} // namespace

// Both delegates get the table as parent and are deleted with it. lockType comes as a plain int
// and is cast to LOCK_TYPE, so callers must pass one of its values.
TavrinEditorTableView* TavrinEditorFileManagerAbstractPage::makeTable(QWidget* parent, const char* name,
                                                                     QAbstractItemModel* model, bool bank, bool hover,
                                                                     int lockType, int lockColumn)
{
    TavrinEditorTableView* table = bank ? new TavrinEditorTableViewZQ(parent) : new TavrinEditorTableView(parent);
    if (name != nullptr) {
        table->setObjectName(QLatin1String(name));
    }
    (void)table->setHoverHighlight(hover);
    (void)table->setSelectColumn(0);
    // A view gets a new selection model with each setModel, so linkMarksAndSelection may connect
    // only after this.
    table->setModel(model);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setItemDelegateForColumn(0, new TavrinEditorCheckBoxDelegate(table));
    table->setItemDelegateForColumn(
        lockColumn, new TavrinEditorLockDelegate(static_cast<TavrinEditorLockDelegate::LOCK_TYPE>(lockType), table));
    // The header has no columns until the model is set, and a width given earlier would have no
    // effect.
    table->setColumnWidth(0, 45);
    return table;
}

// Fills in the actions alone. The tables and find fields are added by buildSides, and the path
// field and buttons must also be present before the set goes to setPageWidgets.
FileManagerWidgets TavrinEditorFileManagerAbstractPage::formActions(const Ui::TavrinEditorLibrarySceneManagerDesign& form)
{
    FileManagerWidgets widgets;
    widgets.actionNewFolder = form.actionNewFolder;
    widgets.actionCopy = form.actionCopy;
    widgets.actionCut = form.actionCut;
    widgets.actionPaste = form.actionPaste;
    widgets.actionSelectAll = form.actionSelect_All;
    widgets.actionExtract = form.actionExtract_zqf;
    widgets.actionDelete = form.actionDelete;
    return widgets;
}

// Creates the find field and table of each side and stores them in widgets. Each find field stands
// in the last column its table spans: column 5 over a table six columns wide, and column 3 over
// one four columns wide.
void TavrinEditorFileManagerAbstractPage::buildSides(QWidget* tab, QGridLayout* pcGrid, QGridLayout* zqGrid,
                                                     QAbstractItemModel* fileProxy, QAbstractItemModel* bankProxy,
                                                     bool bankHover, int lockType, int bankLockColumn,
                                                     FileManagerWidgets& widgets)
{
    TavrinEditorSearchLineEdit* fileFind = new TavrinEditorSearchLineEdit(tab);
    fileFind->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pcGrid->addWidget(fileFind, 0, 5, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    widgets.lineEditFind = fileFind;
    widgets.tableViewFile =
        makeTable(tab, "FileTableView", fileProxy, false, true, lockType, TavrinEditorAbstractFileModel::COL_PROTECT);
    widgets.tableViewFile->setItemDelegateForColumn(TavrinEditorAbstractFileModel::COL_FILENAME,
                                                    new TavrinEditorFileNameDelegate(widgets.tableViewFile));
    pcGrid->addWidget(widgets.tableViewFile, 2, 0, 1, 6);

    TavrinEditorSearchLineEdit* bankFind = new TavrinEditorSearchLineEdit(tab);
    bankFind->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    zqGrid->addWidget(bankFind, 0, 3, 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    widgets.lineEditFindZQ = bankFind;
    widgets.tableViewZQ = makeTable(tab, "ZQTableView", bankProxy, true, bankHover, lockType, bankLockColumn);
    zqGrid->addWidget(widgets.tableViewZQ, 1, 0, 1, 4);
}

void TavrinEditorFileManagerAbstractPage::setTextEditors(QTableView* table, int title, int comment)
{
    table->setItemDelegateForColumn(title, new TavrinEditorStringDelegate(table, 16, false));
    table->setItemDelegateForColumn(comment, new TavrinEditorStringDelegate(table, 32, true));
}

void TavrinEditorFileManagerAbstractPage::setPresetEditors(QTableView* table, int category, int icon, int color)
{
    table->setItemDelegateForColumn(category, new TavrinEditorCategoryComboBoxDelegate(table));
    table->setItemDelegateForColumn(icon, new TavrinEditorIconComboBoxDelegate(table));
    table->setItemDelegateForColumn(color, new TavrinEditorColorComboBoxDelegate(table));
}

// The two lists are independent. A column named in sized alone gets a width but keeps its resize
// mode, and one named in fixed alone is locked at the width it already has.
void TavrinEditorFileManagerAbstractPage::sizeColumns(QTableView* table, int (*width)(int),
                                                      std::initializer_list<int> sized, std::initializer_list<int> fixed)
{
    for (int column : sized) {
        table->setColumnWidth(column, width(column));
    }
    for (int column : fixed) {
        table->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
    }
}
// One hook serves all pages. It gets the text and a flag: true for a question, whose result is the
// answer, and false for a notice, whose result is dropped. Setting an empty function brings the
// message boxes back.
void TavrinEditorFileManagerAbstractPage::setMessageHook(const MessageHook& hook)
{
    messageHook() = hook;
}

// Needs the application object to exist already. The filter is active before any widget or model
// is set, but m_isCurrentPage starts as false, so it does not call updateMenus until
// setCurrentPage(true).
TavrinEditorFileManagerAbstractPage::TavrinEditorFileManagerAbstractPage(QObject* parent)
    : QObject(parent),
      m_bankIndex(0),
      m_fileModel(nullptr),
      m_sortFilterModelPCFile(nullptr),
      m_bankProxy(nullptr),
      m_splitter(nullptr),
      m_contextMenu(nullptr),
      m_bankSide(false),
      m_isCurrentPage(false),
      m_isEnableUpdateMenus(true),
      m_syncing(false),
      m_walkingHistory(false)
{
    // Focus changes anywhere in the program decide which table the actions
    // serve.
    QCoreApplication::instance()->installEventFilter(this);
}

TavrinEditorFileManagerAbstractPage::~TavrinEditorFileManagerAbstractPage() = default;

QTableView* TavrinEditorFileManagerAbstractPage::fileTable() const
{
    return m_widgets.tableViewFile;
}

QTableView* TavrinEditorFileManagerAbstractPage::bankTable() const
{
    return m_widgets.tableViewZQ;
}

// Returns null until setModels has run. Most callers use the result without a test, so they may be
// called only after that.
TavrinEditorAbstractZQModel* TavrinEditorFileManagerAbstractPage::bankModel(unsigned int bank) const
{
    return m_bankProxy == nullptr ? nullptr : m_bankProxy->bankModel(bank);
}

// Every button, field, table and action used below must be filled in beforehand; the one failure
// reported is that of allocating the button group. Call it once per page, as a second call would
// connect each signal again and run its handler twice.
unsigned int TavrinEditorFileManagerAbstractPage::setPageWidgets(const FileManagerWidgets& widgets)
{
    m_widgets = widgets;
    QButtonGroup* bankGroup = new (std::nothrow) QButtonGroup(this);
    if (bankGroup == nullptr) {
        return kFailed;
    }
    // The group ids are the bank indices, so onButtonBankGroupClicked can compare them with
    // m_bankIndex.
    bankGroup->addButton(m_widgets.buttonBankA, 0);
    bankGroup->addButton(m_widgets.buttonBankB, 1);
    // Agrees with the initial m_bankIndex of 0. Checking a button from code sends no idClicked, so
    // no bank change is started here.
    m_widgets.buttonBankA->setChecked(true);
    // The bank buttons repeat while held: only a change counts.
    connect(bankGroup, &QButtonGroup::idClicked, this, [this](int id) { onButtonBankGroupClicked(id); });

    connect(m_widgets.buttonDirUp, &QPushButton::clicked, this, [this]() { (void)onButtonDirUpPressed(); });
    connect(m_widgets.buttonDirBack, &QPushButton::clicked, this, [this]() { (void)onButtonDirBack(); });
    connect(m_widgets.buttonDirForward, &QPushButton::clicked, this, [this]() { (void)onButtonDirForward(); });
    // A non-zero result means the folder was refused, and the field gets the old path back.
    // Otherwise the folder just left is selected if the new one lists it: typing /a while in /a/b
    // selects b. Comparing canonical paths treats another spelling of the same folder as no move,
    // so the selection is then left alone.
    connect(m_widgets.lineEditPath, &QLineEdit::returnPressed, this, [this]() {
        const QString previous = CurrentPath();
        const QString typed = m_widgets.lineEditPath->text();
        if (updateCurrentPath(typed)) {
            m_widgets.lineEditPath->setText(CurrentPath());
        } else if (QDir(typed).canonicalPath() != QDir(previous).canonicalPath()) {
            (void)selectPCFileList({previous});
        }
    });
    connect(m_widgets.tableViewFile, &TavrinEditorTableView::doubleClickedItem, this,
            [this](const QModelIndex& index) { (void)onSelectItem(index); });
    connect(m_widgets.tableViewFile, &QTableView::pressed, this,
            [this](const QModelIndex& index) { onTableViewFilePressed(index); });
    connect(m_widgets.tableViewZQ, &QTableView::pressed, this,
            [this](const QModelIndex& index) { onTableViewZQPressed(index); });
    connect(m_widgets.tableViewFile, &QWidget::customContextMenuRequested, this,
            &TavrinEditorFileManagerAbstractPage::onCustomMenuRequestedEvent);
    connect(m_widgets.tableViewZQ, &QWidget::customContextMenuRequested, this,
            &TavrinEditorFileManagerAbstractPage::onCustomMenuRequestedEventZQ);

    // Tab walks both find fields, the path and both tables, and round.
    QWidget::setTabOrder(m_widgets.lineEditFind, m_widgets.lineEditFindZQ);
    // Each call places its second widget right after its first, so the pairs must stay chained in
    // this order.
    QWidget::setTabOrder(m_widgets.lineEditFindZQ, m_widgets.lineEditPath);
    QWidget::setTabOrder(m_widgets.lineEditPath, m_widgets.tableViewFile);
    QWidget::setTabOrder(m_widgets.tableViewFile, m_widgets.tableViewZQ);
    QWidget::setTabOrder(m_widgets.tableViewZQ, m_widgets.lineEditFind);

    // One menu for both tables, of the window's own actions, so it shows
    // what the tool bar enables.
    m_contextMenu = new QMenu(m_widgets.tableViewFile);
    // Adding an existing action does not hand over ownership, so the menu can be deleted with the
    // file table and leave the actions alive.
    m_contextMenu->addAction(m_widgets.actionNewFolder);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_widgets.actionExtract);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_widgets.actionCopy);
    m_contextMenu->addAction(m_widgets.actionCut);
    m_contextMenu->addAction(m_widgets.actionPaste);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_widgets.actionDelete);
    m_contextMenu->addSeparator();
    m_contextMenu->addAction(m_widgets.actionSelectAll);
    return 0;
}

// The tables must already show these proxies, because linkMarksAndSelection connects to their
// current selection models. File marks come from the source model, while bank marks come through
// the proxy, so that one connection serves both banks.
void TavrinEditorFileManagerAbstractPage::setModels(TavrinEditorAbstractFileModel* fileModel,
                                                    TavrinEditorSortFilterModelPCFile* fileProxy,
                                                    TavrinEditorSortFilterModelZQ* bankProxy)
{
    m_fileModel = fileModel;
    m_sortFilterModelPCFile = fileProxy;
    m_bankProxy = bankProxy;
    // A find runs on Return (the clear button sends one too), not per key.
    connect(m_widgets.lineEditFind, &QLineEdit::returnPressed, this, &TavrinEditorFileManagerAbstractPage::onFindFile);
    connect(m_widgets.lineEditFindZQ, &QLineEdit::returnPressed, this,
            &TavrinEditorFileManagerAbstractPage::onFindFileZQ);
    connect(fileModel, &TavrinEditorAbstractFileModel::tableDataChanged, this,
            &TavrinEditorFileManagerAbstractPage::onTableDataChanged);
    connect(fileModel, &TavrinEditorAbstractFileModel::droppedFile, this, [this](const QStringList&) {
        (void)m_fileModel->reload();
        // Sent after the reload, so receivers find the new listing in place.
        emit updateTableViewItem();
    });
    linkMarksAndSelection(m_widgets.tableViewFile, fileProxy);
    linkMarksAndSelection(m_widgets.tableViewZQ, bankProxy);
    connect(fileModel, &TavrinEditorAbstractFileModel::changeMarking, this,
            [this](const QModelIndex& index) { onMarkChanged(m_widgets.tableViewFile, m_sortFilterModelPCFile, index); });
    connect(bankProxy, &TavrinEditorSortFilterModel::changeMarking, this,
            [this](const QModelIndex& index) { onMarkChanged(m_widgets.tableViewZQ, m_bankProxy, index); });
}

unsigned int TavrinEditorFileManagerAbstractPage::splitCenter()
{
    if (m_splitter == nullptr) {
        return kFailed;
    }
    // Half and half, whatever the two sides would like.
    for (int i = 0; i < m_splitter->count(); ++i) {
        m_splitter->setStretchFactor(i, 1);
        m_splitter->widget(i)->setMinimumWidth(0);
        m_splitter->widget(i)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    // The splitter takes these as proportions and scales them to its real width: 900 pixels are
    // shared out as about 450 each. That works because the loop above removed the minimum widths
    // and made the size hints count for nothing.
    m_splitter->setSizes({10000, 10000});
    return 0;
}

// A non-zero result means the folder could not be entered, and the home folder is tried instead.
// The sort order is set afterwards, whichever folder was opened.
void TavrinEditorFileManagerAbstractPage::startAt(const QString& folder)
{
    if (updateCurrentPath(folder)) {
        (void)updateCurrentPath(QDir::homePath());
    }
    m_widgets.tableViewFile->sortByColumn(1, Qt::AscendingOrder);
}

// One unsuitable item refuses the whole paste: a folder that would go into itself or below itself,
// or a cut computer file that already lies here. Copying a file into its own folder stays
// possible. An empty list gives false.
bool TavrinEditorFileManagerAbstractPage::isEnablePasteFiles() const
{
    const QString folder = CurrentPath();
    if (folder.isEmpty() || !QFileInfo(folder).isWritable()) {
        return false;
    }
    const TavrinEditorFileClipboard* clip = TavrinEditorFileClipboard::getInstance();
    // Canonical paths resolve links and dots, so two spellings of one folder compare equal.
    const QString here = QFileInfo(folder).canonicalFilePath();
    bool any = false;
    for (const auto& item : clip->clipFileList()) {
        const QFileInfo info(item.filePath);
        if (info.isDir()) {
            const QString source = info.canonicalFilePath();
            // The added slash keeps similar names apart: a source /a/b blocks pasting into /a/b/c
            // but not into /a/bc.
            if (here == source || here.startsWith(source + QLatin1Char('/'))) {
                return false;
            }
        } else if (clip->clipMode() == TavrinEditorFileClipboard::CLIP_MODE_CUT &&
                   clip->clipSource() == TavrinEditorFileClipboard::CLIP_SOURCE_PC &&
                   QFileInfo(info.absolutePath()).canonicalFilePath() == here) {
            return false;
        }
        // An item with an empty path is a gap. It does not forbid the paste, but a list of nothing
        // but gaps does not allow one either.
        any = any || !item.filePath.isEmpty();
    }
    return any;
}

// suffix must be in lower case and without a dot, as it is compared with the lower-cased suffix of
// each item. A bank takes only files with that suffix; a folder also takes directories and zqf
// files, so Demo.ZQF always fits a folder. An item that no longer exists fits neither. Gaps are
// skipped, so an empty list counts as fitting and the caller has to test for content itself.
bool TavrinEditorFileManagerAbstractPage::clipItemsFit(const char* suffix, bool toBank)
{
    for (const auto& item : TavrinEditorFileClipboard::getInstance()->clipFileList()) {
        if (item.filePath.isEmpty()) {
            continue;
        }
        const QFileInfo info(item.filePath);
        const QString itemSuffix = info.suffix().toLower();
        const bool fits = toBank ? info.isFile() && itemSuffix == QLatin1String(suffix)
                                 : info.isDir() || (info.isFile() && (itemSuffix == QLatin1String(suffix) ||
                                                                      itemSuffix == QLatin1String("zqf")));
        if (!fits) {
            return false;
        }
    }
    return true;
}

// True if the rows hold at least one existing file with this suffix and none of those files is
// protected: one protected file among three gives false. Rows without such a file are skipped and
// do not refuse. The rows are proxy indexes and must be mapped, because protection is asked for by
// source row.
bool TavrinEditorFileManagerAbstractPage::hasUnprotectedFiles(const QModelIndexList& rows, const char* suffix) const
{
    TavrinEditorAbstractZQModel* model = m_bankProxy == nullptr ? nullptr : m_bankProxy->shownBankModel();
    bool seen = false;
    for (const QModelIndex& row : rows) {
        const QFileInfo info(row.data(BankFilePathRole).toString());
        if (model == nullptr || !info.isFile() || info.suffix().toLower() != QLatin1String(suffix)) {
            continue;
        }
        if (model->isProtectedRow(m_bankProxy->mapToSource(row).row())) {
            return false;
        }
        seen = true;
    }
    return seen;
}

// All flags start as false, so every action is disabled when neither table has the focus. It
// returns without touching them while onTableDataChanged holds updates back or the widgets are not
// set yet, which can happen because other code calls this at any time.
void TavrinEditorFileManagerAbstractPage::updateMenus()
{
    FileManagerWidgets& w = m_widgets;
    if (!m_isEnableUpdateMenus || w.actionNewFolder == nullptr || w.tableViewFile == nullptr || w.tableViewZQ == nullptr) {
        return;
    }
    const bool clip = TavrinEditorFileClipboard::getInstance()->hasFileInfo();
    bool newFolder = false, copy = false, cut = false, paste = false, selectAll = false, extract = false, del = false;
    // Only the table that has the focus has actions; a find or path field
    // has none.
    if (w.tableViewZQ->hasFocus() && w.tableViewZQ->selectionModel() != nullptr) {
        const QModelIndexList rows = w.tableViewZQ->selectionModel()->selectedRows(0);
        copy = hasEditableZQItem(rows);
        // Cutting and deleting both take the item out of the bank, so they share one condition.
        cut = del = hasDeleatableZQItem(rows);
        paste = clip && isEnablePasteToZQ(rows);
        selectAll = w.tableViewZQ->model()->rowCount() > 0;
    } else if (w.tableViewFile->hasFocus() && w.tableViewFile->selectionModel() != nullptr) {
        const QString folder = CurrentPath();
        const bool writable = !folder.isEmpty() && QFileInfo(folder).isWritable();
        const QModelIndexList rows = w.tableViewFile->selectionModel()->selectedRows(0);
        bool selection = !rows.isEmpty();
        bool project = false;
        // A single root among the rows switches off copy, cut and delete for the whole selection.
        // A single project sets project, but extract below also asks for exactly one row.
        for (const QModelIndex& row : rows) {
            const QFileInfo info(row.data(FilePathRole).toString());
            project = project || info.suffix().toLower() == QLatin1String("zqf");
            // A file-system root is never copied, moved or deleted.
            selection = selection && !info.isRoot();
        }
        newFolder = writable;
        copy = selection;
        // Cutting and deleting remove entries from the folder and need it writable, while copying
        // only reads.
        cut = del = selection && writable;
        paste = clip && isEnablePasteFiles() && hasEnablePasteFiles(false);
        selectAll = w.tableViewFile->model()->rowCount() > 0;
        extract = project && rows.size() == 1;
    }
    w.actionNewFolder->setEnabled(newFolder);
    w.actionCopy->setEnabled(copy);
    w.actionCut->setEnabled(cut);
    w.actionPaste->setEnabled(paste);
    w.actionSelectAll->setEnabled(selectAll);
    w.actionExtract->setEnabled(extract);
    w.actionDelete->setEnabled(del);
}

// The argument is true for a paste into a bank and false for one into a folder. It makes no
// difference here: any clipboard that is not empty will do.
bool TavrinEditorFileManagerAbstractPage::hasEnablePasteFiles(bool) const
{
    return TavrinEditorFileClipboard::getInstance()->hasFileInfo();
}

// Only a press in the lock column switches protection; a press elsewhere is left to the table's
// normal selection. The index belongs to the proxy, which is why the proxy is asked to toggle it.
void TavrinEditorFileManagerAbstractPage::onTableViewFilePressed(const QModelIndex& index)
{
    if (index.isValid() && index.column() == TavrinEditorAbstractFileModel::COL_PROTECT) {
        (void)m_sortFilterModelPCFile->toggleProtected(index);
        emit updateTableViewItem();
    }
}

// The half of the link that leads from selection to marks; onMarkChanged is the other half. A mark
// signal raised by setData while m_syncing is set is ignored there, so the two cannot call each
// other without end. Connect again if the table ever gets another selection model.
void TavrinEditorFileManagerAbstractPage::linkMarksAndSelection(QTableView* table, QSortFilterProxyModel* proxy)
{
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, proxy](const QItemSelection& selected, const QItemSelection& deselected) {
                if (m_syncing) {
                    return;
                }
                m_syncing = true;
                // A selected row brings one index per column, and only column 0 carries the mark,
                // so each row is written once.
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
                // Sent once for the whole change, however many rows it covered.
                emit updateTableViewItem();
            });
}

// The half of the link that leads from a mark to the selection. The index is one of the source
// model; a signal from a model the proxy does not show at the moment is dropped, as its index
// could not be mapped. A row hidden by the find filter has no shown index and is dropped too.
void TavrinEditorFileManagerAbstractPage::onMarkChanged(QTableView* table, QSortFilterProxyModel* proxy,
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
    // Rows widens the one index to its whole row. Select and Deselect without Clear change just
    // this row and leave the others as they are.
    table->selectionModel()->select(shown, (marked ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                               QItemSelectionModel::Rows);
    m_syncing = false;
    emit updateTableViewItem();
}

// The position sent by a table is in viewport coordinates, so it is mapped through the viewport;
// mapping it through the table would be off by the headers. exec returns only when the menu has
// closed.
void TavrinEditorFileManagerAbstractPage::showContextMenu(QTableView* table, const QPoint& pos)
{
    if (table == nullptr || m_contextMenu == nullptr) {
        return;
    }
    (void)m_contextMenu->exec(table->viewport()->mapToGlobal(pos));
}

void TavrinEditorFileManagerAbstractPage::onCustomMenuRequestedEvent(const QPoint& pos)
{
    showContextMenu(m_widgets.tableViewFile, pos);
}

void TavrinEditorFileManagerAbstractPage::onCustomMenuRequestedEventZQ(const QPoint& pos)
{
    showContextMenu(m_widgets.tableViewZQ, pos);
}

// Sees the events of all objects in the application's thread, so everything but a focus change
// goes straight through. No event is swallowed here: the base class gives the result.
bool TavrinEditorFileManagerAbstractPage::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        // Set only when one of the tables gains the focus, so the side is still known after the
        // focus has moved on to a button, a field or the menu. The menu commands choose their
        // table by it.
        if (type == QEvent::FocusIn && (watched == m_widgets.tableViewZQ || watched == m_widgets.tableViewFile)) {
            m_bankSide = watched == m_widgets.tableViewZQ;
        }
        // The open menu takes the focus; its entries keep the table's state.
        const bool menu = m_contextMenu != nullptr && (m_contextMenu->isVisible() || watched == m_contextMenu);
        if (m_isCurrentPage && !menu) {
            updateMenus();
        }
    }
    return QObject::eventFilter(watched, event);
}

// Needs setModels to have run. Entering the page opens its folder again, with the home folder as
// fallback, and refreshes the shown bank; leaving it stops the folder watch.
void TavrinEditorFileManagerAbstractPage::setCurrentPage(bool current)
{
    m_isCurrentPage = current;
    if (current) {
        // The folder may have gone while the page was hidden.
        QString folder = CurrentPath();
        (void)TavrinEditorAbstractFileModel::searchUpValidDir(folder);
        if (updateCurrentPath(folder)) {
            (void)updateCurrentPath(QDir::homePath());
        }
        // When reloadIfDirty answers false, a plain reload follows, so the shown bank is refreshed
        // on entry whether it was marked dirty or not.
        if (!bankModel(m_bankIndex)->reloadIfDirty()) {
            (void)bankModel(m_bankIndex)->reload();
        }
    } else {
        (void)m_fileModel->stopFileSystemWatch();
    }
}

// Takes rows of the shown bank's source model and adds them to the selection without clearing what
// is already selected. Rows out of range or hidden by the filter are passed over.
void TavrinEditorFileManagerAbstractPage::selectBankRows(const QList<int>& rows)
{
    TavrinEditorAbstractZQModel* model = m_bankProxy->shownBankModel();
    for (int row : rows) {
        const QModelIndex shown = m_bankProxy->mapFromSource(model->index(row, 0));
        if (row >= 0 && row < model->rowCount() && shown.isValid()) {
            m_widgets.tableViewZQ->selectionModel()->select(shown,
                                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    emit updateTableViewItem();
}

// Gives a row of the table, not of the source model, or -1 if nothing is selected. The selected
// rows come in no promised order, so the smallest is searched for: 5, 2, 7 gives 2.
int TavrinEditorFileManagerAbstractPage::firstSelectedBankRow() const
{
    int first = -1;
    for (const QModelIndex& row : m_widgets.tableViewZQ->selectionModel()->selectedRows(0)) {
        first = first < 0 ? row.row() : std::min(first, row.row());
    }
    return first;
}

// Marks both banks, shown or not. Reading them again is left to a later reloadIfDirty, such as the
// one in setCurrentPage.
void TavrinEditorFileManagerAbstractPage::markBankDirty()
{
    bankModel(0)->markDirty();
    bankModel(1)->markDirty();
}

// Leaves the page the same way a page switch does, which also stops the folder watch, after the
// current folder has been saved.
void TavrinEditorFileManagerAbstractPage::close()
{
    (void)saveCurrentDir();
    setCurrentPage(false);
    if (m_contextMenu != nullptr) {
        m_contextMenu->close();
    }
}

namespace {

// The text is matched as it stands, without regard to case, so a dot or a star in it is no
// wildcard. An empty text matches everything, which is how a filter is removed. A model that is
// not a sort and filter proxy fails at the cast.
unsigned int findIn(QLineEdit* field, QAbstractItemModel* model)
{
    QSortFilterProxyModel* proxy = qobject_cast<QSortFilterProxyModel*>(model);
    if (field == nullptr || proxy == nullptr) {
        return kFailed;
    }
    proxy->setFilterRegExp(QRegExp(field->text(), Qt::CaseInsensitive, QRegExp::FixedString));
    // Has the proxy sort again as well as filter.
    proxy->invalidate();
    return 0;
}

} // namespace

void TavrinEditorFileManagerAbstractPage::onFindFile()
{
    (void)findIn(m_widgets.lineEditFind, m_sortFilterModelPCFile);
}

void TavrinEditorFileManagerAbstractPage::onFindFileZQ()
{
    (void)findIn(m_widgets.lineEditFindZQ, m_widgets.tableViewZQ == nullptr ? nullptr : m_widgets.tableViewZQ->model());
}

// Clearing a field from code sends no returnPressed, so onFindFile would not run; the filter has
// to be reset here as well.
unsigned int TavrinEditorFileManagerAbstractPage::clearFindFileText()
{
    if (m_widgets.lineEditFind == nullptr || m_sortFilterModelPCFile == nullptr) {
        return kFailed;
    }
    m_widgets.lineEditFind->clear();
    return findIn(m_widgets.lineEditFind, m_sortFilterModelPCFile);
}

// If the model refuses the path, nothing else changes: field, filter, history and buttons stay as
// they were. The find text is cleared on success so that the new folder is listed in full. The
// field and the history take the path as the model gives it back, not as it was passed in.
unsigned int TavrinEditorFileManagerAbstractPage::updateCurrentPath(const QString& path)
{
    if (!m_fileModel->setCurrentPath(path)) {
        return kFailed;
    }
    (void)clearFindFileText();
    m_widgets.lineEditPath->setText(m_fileModel->currentPath());
    // While walking back or forward the folder is in the history already and must not be added
    // again. Opening the current folder once more, as setCurrentPage does, adds no second entry.
    if (!m_walkingHistory && m_pathHistory.currentItem() != m_fileModel->currentPath()) {
        (void)m_pathHistory.addPath(m_fileModel->currentPath());
    }
    // Done on every success, because a walk moves the position in the history without adding an
    // entry.
    m_widgets.buttonDirBack->setEnabled(m_pathHistory.isEnableBack());
    m_widgets.buttonDirForward->setEnabled(m_pathHistory.isEnableForward());
    return 0;
}

// Moves the position in the history first; walkHistory then opens whatever is current there. At
// the oldest entry nothing moves and it fails.
unsigned int TavrinEditorFileManagerAbstractPage::onButtonDirBack()
{
    if (!m_pathHistory.isEnableBack()) {
        return kFailed;
    }
    (void)m_pathHistory.goBack();
    return walkHistory();
}

unsigned int TavrinEditorFileManagerAbstractPage::onButtonDirForward()
{
    if (!m_pathHistory.isEnableForward()) {
        return kFailed;
    }
    (void)m_pathHistory.goForward();
    return walkHistory();
}

unsigned int TavrinEditorFileManagerAbstractPage::walkHistory()
{
    // Read before the change, because CurrentPath asks the model and would then give the new
    // folder.
    const QString previous = CurrentPath();
    m_widgets.tableViewFile->setFocus();
    // Raised just around the change and lowered before either return, so a folder that cannot be
    // opened does not leave recording switched off.
    m_walkingHistory = true;
    const bool ok = updateCurrentPath(m_pathHistory.currentItem()) == 0;
    m_walkingHistory = false;
    if (!ok) {
        return kFailed;
    }
    // The folder one came from is selected when it is listed here.
    return selectPCFileList({previous});
}

// The path field counts as part of the computer side. With the focus anywhere else, including in a
// find field, there is no target and it fails. The old text is selected so that typing replaces
// it.
unsigned int TavrinEditorFileManagerAbstractPage::onMenuFind()
{
    QLineEdit* field = nullptr;
    if (m_widgets.tableViewFile->hasFocus() || m_widgets.lineEditPath->hasFocus()) {
        field = m_widgets.lineEditFind;
    } else if (m_widgets.tableViewZQ->hasFocus()) {
        field = m_widgets.lineEditFindZQ;
    }
    if (field == nullptr) {
        return kFailed;
    }
    field->setFocus();
    field->selectAll();
    return 0;
}

QString TavrinEditorFileManagerAbstractPage::CurrentPath() const
{
    return m_fileModel->currentPath();
}

void TavrinEditorFileManagerAbstractPage::onButtonBankGroupClicked(int id)
{
    const unsigned int bank = id == 0 ? 0 : 1;
    if (bank == m_bankIndex) {
        return;
    }
    // Must be set before changeBankTableView, which takes the new bank from it.
    m_bankIndex = bank;
    // Override cursors are stacked, so each one set needs exactly one restore.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    changeBankTableView();
    QGuiApplication::restoreOverrideCursor();
}

void TavrinEditorFileManagerAbstractPage::changeBankTableView()
{
    (m_bankIndex == 0 ? m_widgets.buttonBankA : m_widgets.buttonBankB)->setChecked(true);
    // Done while the old bank is still shown, so that the deselection clears the marks of its rows
    // through the link in linkMarksAndSelection. After changeBank the proxy would already stand
    // for the other bank.
    m_widgets.tableViewZQ->clearSelection();
    // Clearing the field does not run the find, so the proxy's filter is emptied separately in the
    // next step.
    m_widgets.lineEditFindZQ->clear();
    m_bankProxy->setFilterFixedString(QString());
    (void)m_bankProxy->changeBank(m_bankIndex);
    m_bankProxy->invalidate();
    m_widgets.tableViewZQ->setFocus();
    // eventFilter sets this when the table gains the focus, but no such event comes while the
    // window is inactive or the table has the focus already.
    m_bankSide = true;
    emit updateTableViewItem();
}

// Selects rows by marking them: each mark reaches onMarkChanged, which selects the row. Paths are
// compared as exact strings with FilePathRole, so they must be spelled as the model spells them.
// Only rows that pass the filter are looked at, and an empty list leaves nothing selected.
unsigned int TavrinEditorFileManagerAbstractPage::selectPCFileList(const QStringList& paths)
{
    QTableView* table = m_widgets.tableViewFile;
    QItemSelectionModel* selection = table == nullptr ? nullptr : table->selectionModel();
    if (selection == nullptr || m_sortFilterModelPCFile == nullptr) {
        return kFailed;
    }
    table->setUpdatesEnabled(false);
    selection->clear();
    // The marks select their rows.
    QSortFilterProxyModel* proxy = m_sortFilterModelPCFile;
    // Every shown row is written, unmarked ones too, so no earlier mark is left behind.
    for (int row = 0; row < proxy->rowCount(); ++row) {
        const QModelIndex index = proxy->index(row, 0);
        const bool marked = paths.contains(index.data(FilePathRole).toString());
        (void)proxy->setData(index, marked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    makeFirstSelectedCurrent(table);
    table->setUpdatesEnabled(true);
    return 0;
}

// Makes the topmost selected row current and scrolls to it, sorting first because selectedRows
// promises no order. With nothing selected, the current index is dropped as well.
void TavrinEditorFileManagerAbstractPage::makeFirstSelectedCurrent(QTableView* table)
{
    QItemSelectionModel* selection = table->selectionModel();
    QModelIndexList rows = selection->selectedRows(0);
    if (rows.isEmpty()) {
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        return;
    }
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    // Current without Select or Deselect moves the current index and leaves the set of selected
    // rows unchanged.
    selection->setCurrentIndex(rows.first(), QItemSelectionModel::Current);
    table->scrollTo(rows.first(), QAbstractItemView::EnsureVisible);
}

// Records the selected items by path, because their rows may shift in a reload, and the places of
// the first selected and the current row by number, for use when the items are gone. Selected rows
// 6 and 4 give a first of 4. It must run before the reload, and restorePlace after it.
TavrinEditorFileManagerAbstractPage::TablePlace TavrinEditorFileManagerAbstractPage::notePlace(const QTableView* table,
                                                                                             int pathRole,
                                                                                             bool keepColumn)
{
    TablePlace place;
    const QItemSelectionModel* selection = table->selectionModel();
    for (const QModelIndex& row : selection->selectedRows(0)) {
        place.paths << row.data(pathRole).toString();
        place.first = place.first < 0 ? row.row() : std::min(place.first, row.row());
    }
    const QModelIndex current = selection->currentIndex();
    if (current.isValid()) {
        place.current = current.row();
        place.currentColumn = keepColumn ? current.column() : 0;
    }
    return place;
}

// Has select look for the old paths first. If some are found, or none had been selected, only the
// current row is put back, held within the new length. If all are gone, a neighbour is selected in
// their place.
void TavrinEditorFileManagerAbstractPage::restorePlace(QTableView* table, int pathRole, const TablePlace& place,
                                                       const std::function<unsigned int(const QStringList&)>& select)
{
    (void)select(place.paths);
    QAbstractItemModel* model = table->model();
    const int rows = model->rowCount();
    if (!place.paths.isEmpty() && table->selectionModel()->selectedRows(0).isEmpty()) {
        // Everything selected went: the row that took the first one's
        // place, or the new last row, is selected instead.
        const int row = std::min(place.first, rows - 1);
        if (row >= 0) {
            (void)select({model->index(row, 0).data(pathRole).toString()});
        }
    } else if (place.current >= 0 && rows > 0) {
        const QModelIndex index = model->index(std::min(place.current, rows - 1), place.currentColumn);
        // NoUpdate keeps the rows selected above as they are; only the current index moves.
        table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::Current | QItemSelectionModel::NoUpdate);
        table->scrollTo(index, QAbstractItemView::EnsureVisible);
    }
}

unsigned int TavrinEditorFileManagerAbstractPage::updatePCFileList()
{
    QTableView* table = m_widgets.tableViewFile;
    if (table == nullptr || table->selectionModel() == nullptr || m_sortFilterModelPCFile == nullptr) {
        return kFailed;
    }
    // Taken before the reload, as resetting the table drops the selection and the current index.
    const TablePlace place = notePlace(table, FilePathRole, false);
    (void)m_sortFilterModelPCFile->reload();
    table->reset();
    restorePlace(table, FilePathRole, place, [this](const QStringList& paths) { return selectPCFileList(paths); });
    updateMenus();
    return 0;
}

void TavrinEditorFileManagerAbstractPage::onTableDataChanged()
{
    // One action update after the reload, not one per row it touches.
    m_isEnableUpdateMenus = false;
    m_widgets.tableViewFile->setUpdatesEnabled(false);
    (void)updatePCFileList();
    m_widgets.tableViewFile->setUpdatesEnabled(true);
    // Must be true again before the call below, since updateMenus returns at once while it is
    // false. The call inside updatePCFileList was held back in the same way.
    m_isEnableUpdateMenus = true;
    updateMenus();
    emit updateTableViewItem();
}

// Gives source rows in the order the table shows them, so they need not ascend: if the first two
// table rows stand for source rows 7 and 3, the result is 7, 3.
QList<int> TavrinEditorFileManagerAbstractPage::selectedSourceRows(bool bankSide) const
{
    QTableView* table = bankSide ? m_widgets.tableViewZQ : m_widgets.tableViewFile;
    QSortFilterProxyModel* proxy = bankSide ? static_cast<QSortFilterProxyModel*>(m_bankProxy) : m_sortFilterModelPCFile;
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

// For a cut, one protected row empties the whole result, so copySelection fails and the clipboard
// keeps what it had. Rows without a file on disk are left out or, with keepGaps, entered as empty
// items that hold their place in the order.
QList<TavrinEditorFileClipboard::CLIP_FILEINFO> TavrinEditorFileManagerAbstractPage::bankClipItems(bool cut,
                                                                                                  bool keepGaps) const
{
    QList<TavrinEditorFileClipboard::CLIP_FILEINFO> items;
    TavrinEditorAbstractZQModel* model = bankModel(m_bankIndex);
    for (int row : selectedSourceRows(true)) {
        if (cut && model->isProtectedRow(row)) {
            return {};
        }
        const QString path = model->filePath(row);
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            // A selected empty scene slot stays in the list as a gap.
            if (keepGaps) {
                items.append({QString(), QString()});
            }
            continue;
        }
        items.append({path, TavrinEditorFileManagerFS::fileNameFromTitle(model->titleAt(row), model->suffix())});
    }
    return items;
}

// m_bankSide picks the table, not the current focus. A cut is only noted in the clipboard here,
// and its sources are dealt with when it is pasted. If there is nothing to take, the former
// clipboard stays as it was.
unsigned int TavrinEditorFileManagerAbstractPage::copySelection(bool cut)
{
    QList<TavrinEditorFileClipboard::CLIP_FILEINFO> items;
    TavrinEditorFileClipboard::CLIP_SOURCE source = TavrinEditorFileClipboard::CLIP_SOURCE_PC;
    if (m_bankSide) {
        source = clipSource();
        items = copySelectedZQFiles(cut);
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

unsigned int TavrinEditorFileManagerAbstractPage::onMenuCopy()
{
    return copySelection(false);
}

unsigned int TavrinEditorFileManagerAbstractPage::onMenuCut()
{
    return copySelection(true);
}

unsigned int TavrinEditorFileManagerAbstractPage::onMenuPaste()
{
    return m_bankSide ? pasteToBank() : pasteToComputer();
}

// Works on the bank noted in the clipboard, which may not be the one shown now. It goes on after a
// failure, so the other sources are still removed, and returns true only if all of them were.
bool TavrinEditorFileManagerAbstractPage::removeFromSourceBank(const QStringList& sources)
{
    const TavrinEditorFileClipboard* clip = TavrinEditorFileClipboard::getInstance();
    TavrinEditorAbstractZQModel* model = bankModel(clip->clipSourceBank());
    bool ok = true;
    for (const QString& source : sources) {
        // A removal may renumber the list's entries: read it afresh each time.
        (void)model->reload();
        const int row = model->rowOfPath(source);
        // ok stands last on purpose: in front, an earlier failure would skip removeFile for the
        // remaining sources. A path no longer in the bank counts as a failure.
        ok = row >= 0 && model->removeFile(row) == 0 && ok;
    }
    (void)model->reload();
    return ok;
}

// Pastes item by item while the folder watch is stopped, then starts the watch and reloads once. A
// bank's cut items are removed only after the copying, and only those that arrived.
unsigned int TavrinEditorFileManagerAbstractPage::pasteToComputer()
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
        // Only files cut on the computer are moved by the transfer itself. Files cut from a bank
        // are copied, and their sources are removed through the bank's model below.
        if (TavrinEditorFileTransfers::pasteToFolder({item}, cut && fromPC, CurrentPath(), newPaths) != 0) {
            result = kFailed;
        }
        // A longer list shows that this item arrived: 2 paths before and 3 after means its source
        // may be removed.
        if (newPaths.size() > before) {
            moved.append(item.filePath);
        }
    }
    if (cut && !fromPC && !removeFromSourceBank(moved)) {
        result = kFailed;
    }
    // A cut is used up only when everything worked; otherwise the list stays for another try. A
    // copy stays in any case and can be pasted again.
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

unsigned int TavrinEditorFileManagerAbstractPage::pasteToBank()
{
    TavrinEditorFileClipboard* clip = TavrinEditorFileClipboard::getInstance();
    if (!clip->hasFileInfo()) {
        return kFailed;
    }
    const bool cut = clip->clipMode() == TavrinEditorFileClipboard::CLIP_MODE_CUT;
    const bool fromPC = clip->clipSource() == TavrinEditorFileClipboard::CLIP_SOURCE_PC;
    // Items from a bank are accepted only if they come from this page's own kind of source; items
    // from the computer pass this part of the test.
    if ((!fromPC && clip->clipSource() != clipSource()) || !hasEnablePasteFiles(true)) {
        return kFailed;
    }
    const unsigned int result = pasteSelectedFilesToZQ(cut, fromPC);
    // Returns before the clipboard is cleared and before the general message, so a cut stays
    // available when the bank had no room for all of it.
    if (result == kFileManagerBankFull) {
        (void)updateZQList();
        return result;
    }
    if (cut && result == 0) {
        (void)clip->clearFileInfo();
    }
    if (result != 0) {
        tell(QStringLiteral("Some items could not be pasted."));
    }
    // Pasting a cut may have taken files out of the shown folder, so its list is read again.
    if (fromPC) {
        (void)m_fileModel->reload();
    }
    (void)updateZQList();
    return result;
}

// An empty selection fails without a question, and a refused question fails the same way. An item
// that cannot be deleted does not stop the rest in a bank; the failure is told once at the end.
unsigned int TavrinEditorFileManagerAbstractPage::onMenuDelete()
{
    const QList<int> rows = selectedSourceRows(m_bankSide);
    if (rows.isEmpty() || !ask(QStringLiteral("Delete?"))) {
        return kFailed;
    }
    unsigned int result = 0;
    if (m_bankSide) {
        TavrinEditorAbstractZQModel* model = bankModel(m_bankIndex);
        // Goes from last to first, because a removal can renumber the rows behind it: of rows 2
        // and 5, removing 5 first leaves 2 in place, while removing 2 first could turn 5 into 4.
        for (int i = rows.size() - 1; i >= 0; --i) {
            if (model->removeFile(rows.at(i)) != 0) {
                result = kFailed;
            }
        }
        (void)updateZQList();
    } else {
        // Rows are turned into paths before anything is deleted, since row numbers would not hold
        // afterwards.
        QStringList paths;
        for (int row : rows) {
            paths.append(m_fileModel->filePath(row));
        }
        (void)m_fileModel->stopFileSystemWatch();
        m_widgets.tableViewFile->setUpdatesEnabled(false);
        result = TavrinEditorFileTransfers::deletePaths(paths);
        // The refresh keeps what is left selected, or the row in the first
        // deleted one's place.
        (void)updatePCFileList();
        m_widgets.tableViewFile->setUpdatesEnabled(true);
        (void)m_fileModel->startFileSystemWatch(false);
    }
    if (result != 0) {
        tell(QStringLiteral("Some items could not be deleted."));
    }
    emit updateTableViewItem();
    return result;
}

// Selects the rows the filter lets through, and the selection link then marks them too.
unsigned int TavrinEditorFileManagerAbstractPage::onMenuSelectAll()
{
    (m_bankSide ? m_widgets.tableViewZQ : m_widgets.tableViewFile)->selectAll();
    emit updateTableViewItem();
    return 0;
}

// The watch is stopped while the folder is made, and the list is then read by the explicit reload,
// whether or not the creation worked.
unsigned int TavrinEditorFileManagerAbstractPage::onMenuNewFolder()
{
    QString created;
    (void)m_fileModel->stopFileSystemWatch();
    const unsigned int result = TavrinEditorFileTransfers::makeNewFolder(CurrentPath(), created);
    (void)m_fileModel->startFileSystemWatch(false);
    (void)m_fileModel->reload();
    emit updateTableViewItem();
    return result;
}

// At the root cdUp fails, and the current folder is just read again. Otherwise the folder one came
// from is selected in its parent: going up from /a/b shows /a with b selected.
unsigned int TavrinEditorFileManagerAbstractPage::onButtonDirUpPressed()
{
    const QString previous = CurrentPath();
    m_widgets.tableViewFile->setFocus();
    QDir parent(previous);
    if (!parent.cdUp() || updateCurrentPath(parent.absolutePath()) != 0) {
        (void)m_fileModel->reload();
        return kFailed;
    }
    return selectPCFileList({previous});
}

// A folder is opened with nothing selected in it, a zqf file starts the extraction, and anything
// else fails.
unsigned int TavrinEditorFileManagerAbstractPage::onSelectItem(const QModelIndex& index)
{
    if (!m_widgets.tableViewFile->hasFocus()) {
        return kFailed;
    }
    const QFileInfo info(index.data(FilePathRole).toString());
    if (info.isDir()) {
        if (updateCurrentPath(info.absoluteFilePath()) != 0) {
            return kFailed;
        }
        return selectPCFileList({});
    }
    if (info.isFile() && info.suffix().toLower() == QLatin1String("zqf")) {
        // The extraction takes its file from the selection, not from index, so exactly that row
        // must be selected.
        return onMenuExtractZQF();
    }
    return kFailed;
}

unsigned int TavrinEditorFileManagerAbstractPage::onMenuExtractZQF()
{
    const QList<int> rows = selectedSourceRows(false);
    // Any number of rows but one gives an empty path, which is no file, so the test below refuses
    // it along with wrong file types.
    const QFileInfo project(rows.size() == 1 ? m_fileModel->filePath(rows.first()) : QString());
    if (!project.isFile() || project.suffix().toLower() != QLatin1String("zqf")) {
        return kFailed;
    }
    // The folder may reload while the dialog runs.
    const QPersistentModelIndex current = m_widgets.tableViewFile->selectionModel()->currentIndex();
    (void)m_fileModel->stopFileSystemWatch();
    {
        // The inner block destroys the dialog before the watch starts again and the selection is
        // restored.
        TavrinEditorExtractProjectFileDlg dialog(m_widgets.tableViewFile->window(), project.absoluteFilePath());
        (void)dialog.exec();
    }
    (void)m_fileModel->startFileSystemWatch(true);
    // A persistent index follows its row through changes in the model and turns invalid when the
    // row goes; the selection is then left alone.
    if (current.isValid()) {
        m_widgets.tableViewFile->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    emit updateTableViewItem();
    return 0;
}

// Goes by the current row, where onSelectItem goes by the index it is given. Without a current row
// the path is empty, which is neither folder nor file, and it fails.
unsigned int TavrinEditorFileManagerAbstractPage::onMenuDirDown()
{
    if (!m_widgets.tableViewFile->hasFocus()) {
        return kFailed;
    }
    const QFileInfo item(m_sortFilterModelPCFile->data(m_widgets.tableViewFile->currentIndex(), FilePathRole).toString());
    if (item.isDir()) {
        return updateCurrentPath(item.absoluteFilePath());
    }
    if (item.isFile() && item.suffix().toLower() == QLatin1String("zqf")) {
        return onMenuExtractZQF();
    }
    return kFailed;
}

// The hook, if set, answers in place of the box. In the box No is the default button, so pressing
// Return at once refuses, and closing it counts as No.
bool TavrinEditorFileManagerAbstractPage::ask(const QString& text) const
{
    if (messageHook()) {
        return messageHook()(text, true);
    }
    return QMessageBox::question(m_widgets.tableViewFile->window(), QCoreApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// With a hook set, no box opens and the call does not wait for the user.
void TavrinEditorFileManagerAbstractPage::tell(const QString& text) const
{
    if (messageHook()) {
        (void)messageHook()(text, false);
        return;
    }
    (void)QMessageBox::warning(m_widgets.tableViewFile->window(), QCoreApplication::applicationName(), text);
}

} // namespace TAVRIN

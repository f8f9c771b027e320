// What the Library and Scene tabs of the manager window share: a folder of
// the computer beside one bank of the show, folder history, find fields,
// bank buttons, check marks that follow the selection, and copy, cut,
// paste, delete and new folder on the computer side. The bank side's own
// rules are the Library and Scene pages'.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORFILEMANAGERABSTRACTPAGE_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORFILEMANAGERABSTRACTPAGE_H

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QStringList>

#include <functional>
#include <initializer_list>

#include "FileManager/TavrinEditorFileClipboard.h"
#include "FileManager/TavrinEditorLibrarySceneManagerDesign.h"
#include "FileManager/TavrinEditorPathHistory.h"

class QAbstractItemModel;
class QAction;
class QGridLayout;
class QWidget;
class QItemSelection;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class TavrinEditorSplitter;

namespace TAVRIN {

class TavrinEditorAbstractFileModel;
class TavrinEditorAbstractZQModel;
class TavrinEditorSortFilterModelPCFile;
class TavrinEditorSortFilterModelZQ;
class TavrinEditorTableView;

// The widgets a page is handed; it owns none of them.
struct FileManagerWidgets {
    QAction* actionNewFolder = nullptr;
    QAction* actionCopy = nullptr;
    QAction* actionCut = nullptr;
    QAction* actionPaste = nullptr;
    QAction* actionSelectAll = nullptr;
    QAction* actionExtract = nullptr;
    QAction* actionDelete = nullptr;
    QPushButton* buttonDirUp = nullptr;
    QPushButton* buttonDirBack = nullptr;
    QPushButton* buttonDirForward = nullptr;
    QLineEdit* lineEditFind = nullptr;
    QLineEdit* lineEditPath = nullptr;
    TavrinEditorTableView* tableViewFile = nullptr;
    QLineEdit* lineEditFindZQ = nullptr;
    QPushButton* buttonBankA = nullptr;
    QPushButton* buttonBankB = nullptr;
    TavrinEditorTableView* tableViewZQ = nullptr;
};

class TavrinEditorFileManagerAbstractPage : public QObject {
    Q_OBJECT
public:
    // Messages and the delete question: the text, whether it asks (answer
    // true for yes). Tests replace the boxes.
    typedef std::function<bool(const QString& text, bool question)> MessageHook;

    ~TavrinEditorFileManagerAbstractPage() override;

    virtual void setCurrentPage(bool current);
    virtual unsigned int updateZQList() = 0;
    virtual unsigned int saveCurrentDir() = 0;
    // Enables the seven file actions by the rule of the table that has the
    // focus; all disabled when neither has it.
    void updateMenus();
    void markBankDirty();
    void close();
    // Opens the folder on the computer side and makes it the current one of
    // the history, the path field and the buttons; 0 when it is shown.
    unsigned int updateCurrentPath(const QString& path);
    QString CurrentPath() const;
    // Empties the computer side's find field and drops its filter.
    unsigned int clearFindFileText();
    // Filter a side by its find field's text, as typed, in any case.
    void onFindFile();
    void onFindFileZQ();
    // The context menu over the computer or the bank table.
    void onCustomMenuRequestedEvent(const QPoint& pos);
    void onCustomMenuRequestedEventZQ(const QPoint& pos);
    QMenu* contextMenu() const { return m_contextMenu; }
    // Reloads the computer folder and keeps the selected entries selected;
    // when all of them went, the row in the first one's place.
    unsigned int updatePCFileList();
    // Selects (and marks) exactly the rows whose paths are listed.
    unsigned int selectPCFileList(const QStringList& paths);
    // A bank button: nothing when the bank is shown already.
    void onButtonBankGroupClicked(int id);
    unsigned int bankIndex() const { return m_bankIndex; }
    // Which table the actions work on: the last one that had the focus.
    void setBankSideActive(bool bank) { m_bankSide = bank; }
    bool isBankSideActive() const { return m_bankSide; }

    unsigned int onMenuCopy();
    unsigned int onMenuCut();
    unsigned int onMenuPaste();
    unsigned int onMenuDelete();
    unsigned int onMenuSelectAll();
    unsigned int onMenuNewFolder();
    unsigned int onButtonDirUpPressed();
    unsigned int onButtonDirBack();
    unsigned int onButtonDirForward();
    // Opens the current folder row of the computer side, or extracts the
    // current project file; only while that table has the focus.
    unsigned int onMenuDirDown();
    // Puts the focus into the find field of the side whose table or path
    // field has the focus.
    unsigned int onMenuFind();
    // Runs the extraction dialog for the selected ".zqf" file of the
    // computer side.
    unsigned int onMenuExtractZQF();
    // A computer row opened by a double click: a folder is entered, a
    // project file extracted.
    unsigned int onSelectItem(const QModelIndex& index);

    QTableView* fileTable() const;
    QTableView* bankTable() const;
    TavrinEditorAbstractFileModel* fileModel() const { return m_fileModel; }
    TavrinEditorAbstractZQModel* bankModel(unsigned int bank) const;
    QLineEdit* pathField() const { return m_widgets.lineEditPath; }
    QPushButton* backButton() const { return m_widgets.buttonDirBack; }
    QPushButton* forwardButton() const { return m_widgets.buttonDirForward; }
    QLineEdit* findField(bool bankSide) const { return bankSide ? m_widgets.lineEditFindZQ : m_widgets.lineEditFind; }

    static void setMessageHook(const MessageHook& hook);

signals:
    void updateTableViewItem();

protected:
    explicit TavrinEditorFileManagerAbstractPage(QObject* parent);

    // Wires the handed widgets: folder buttons, path and find fields, bank
    // buttons, the tables' presses and double clicks.
    unsigned int setPageWidgets(const FileManagerWidgets& widgets);
    // The computer model with its proxy and the bank proxy, shown by the
    // tables already; marks, drops and reloads are connected here.
    void setModels(TavrinEditorAbstractFileModel* fileModel, TavrinEditorSortFilterModelPCFile* fileProxy,
                   TavrinEditorSortFilterModelZQ* bankProxy);
    // The splitter, halved; then the start folder (home when it cannot be
    // shown).
    unsigned int splitCenter();
    void startAt(const QString& folder);

    // The bank side, told apart by the pages.
    virtual void changeBankTableView();
    virtual void onTableViewFilePressed(const QModelIndex& index);
    virtual void onTableViewZQPressed(const QModelIndex& index) = 0;
    // The bank's selected rows as clipboard items (the scene page keeps
    // empty slots as gaps); empty when nothing can be copied.
    virtual QList<TavrinEditorFileClipboard::CLIP_FILEINFO> copySelectedZQFiles(bool cut) = 0;
    // Stores the clipboard in the shown bank; fromPC is the clipboard's
    // source; a cut from the other bank is finished here.
    virtual unsigned int pasteSelectedFilesToZQ(bool cut, bool fromPC) = 0;
    virtual TavrinEditorFileClipboard::CLIP_SOURCE clipSource() const = 0;
    // Whether the clipboard may be pasted into the bank (true) or the
    // computer folder (false).
    virtual bool hasEnablePasteFiles(bool toBank) const;
    // The bank side's rules for Copy, Cut and Delete, and Paste, given the
    // selected rows (column 0) of the bank table.
    virtual bool hasEditableZQItem(const QModelIndexList& rows) const = 0;
    virtual bool hasDeleatableZQItem(const QModelIndexList& rows) const = 0;
    virtual bool isEnablePasteToZQ(const QModelIndexList& rows) const = 0;
    // The computer side's paste rule: a writable folder, never a folder
    // into itself, never a cut file onto itself.
    bool isEnablePasteFiles() const;
    // Every clipboard item with a path fits the side: a file of the
    // suffix towards the bank; towards the computer also a project file
    // or a folder.
    static bool clipItemsFit(const char* suffix, bool toBank);
    // The bank rows' entries that are files of the suffix: false when one
    // is protected, else whether there was one.
    bool hasUnprotectedFiles(const QModelIndexList& rows, const char* suffix) const;

    // The bank's selected rows as clipboard items named after their titles;
    // empty when a cut would take a protected entry.
    QList<TavrinEditorFileClipboard::CLIP_FILEINFO> bankClipItems(bool cut, bool keepGaps) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QList<int> selectedSourceRows(bool bankSide) const;
    // The lowest selected row of the bank table as shown; -1 for none.
    int firstSelectedBankRow() const;
    // Selects the bank rows given (source rows) after a reload.
    void selectBankRows(const QList<int>& rows);
    // Where a table's selection stood before its listing is read again:
    // the selected rows' paths (under pathRole), the lowest selected row
    // and the current cell (column 0 unless keepColumn).
    struct TablePlace {
        QStringList paths;
        int first = -1;
        int current = -1;
        int currentColumn = 0;
    };
    static TablePlace notePlace(const QTableView* table, int pathRole, bool keepColumn);
    // After the reload: select selects the noted paths again; when none of
    // them is left, the row that took the first one's place, or the new
    // last row, is selected instead; otherwise the current row stays.
    static void restorePlace(QTableView* table, int pathRole, const TablePlace& place,
                             const std::function<unsigned int(const QStringList&)>& select);
    // The lowest selected row becomes the current one (none without a
    // selection), the selection as it is.
    static void makeFirstSelectedCurrent(QTableView* table);
    // After a cut from a bank, the source entries leave their bank through
    // the bank's own list.
    bool removeFromSourceBank(const QStringList& sources);
    bool ask(const QString& text) const;
    void tell(const QString& text) const;

    // The window's seven file actions of the form.
    static FileManagerWidgets formActions(const Ui::TavrinEditorLibrarySceneManagerDesign& form);
    // Both find fields and both tables of a tab, in its grids, with the
    // check-box, lock and file-name cells; the pages add their editors.
    static void buildSides(QWidget* tab, QGridLayout* pcGrid, QGridLayout* zqGrid, QAbstractItemModel* fileProxy,
                           QAbstractItemModel* bankProxy, bool bankHover, int lockType, int bankLockColumn,
                           FileManagerWidgets& widgets);
    // Table helpers for the pages.
    static TavrinEditorTableView* makeTable(QWidget* parent, const char* name, QAbstractItemModel* model, bool bank,
                                            bool hover, int lockType, int lockColumn);
    // Titles hold 16 characters and may not be emptied; comments 32.
    static void setTextEditors(QTableView* table, int title, int comment);
    static void setPresetEditors(QTableView* table, int category, int icon, int color);
    // Widths from the model's table; fixed columns keep theirs.
    static void sizeColumns(QTableView* table, int (*width)(int), std::initializer_list<int> sized,
                            std::initializer_list<int> fixed);

    FileManagerWidgets m_widgets;
    unsigned int m_bankIndex;
    TavrinEditorAbstractFileModel* m_fileModel;
    TavrinEditorSortFilterModelPCFile* m_sortFilterModelPCFile;
    TavrinEditorSortFilterModelZQ* m_bankProxy;
    TavrinEditorSplitter* m_splitter;
    QMenu* m_contextMenu;

private:
    void onTableDataChanged();
    // Column 0's check marks and the table's selection follow each other.
    void linkMarksAndSelection(QTableView* table, QSortFilterProxyModel* proxy);
    void onMarkChanged(QTableView* table, QSortFilterProxyModel* proxy, const QModelIndex& source);
    unsigned int copySelection(bool cut);
    unsigned int pasteToComputer();
    unsigned int pasteToBank();
    void showContextMenu(QTableView* table, const QPoint& pos);
    // Back or forward to the history's current item.
    unsigned int walkHistory();

    bool m_bankSide;
    bool m_isCurrentPage;
    // Off while a reload touches many rows.
    bool m_isEnableUpdateMenus;
    bool m_syncing;
    TavrinEditorPathHistory m_pathHistory;
    bool m_walkingHistory;
};

} // namespace TAVRIN

#endif

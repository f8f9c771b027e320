// The "Manage Library/Scene" window: a Library and a Scene tab, each a
// folder of the computer beside one bank (A or B) of the show, with copy,
// cut, paste, delete, select all and new folder between them.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORLIBRARYSCENEMANAGERWND_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORLIBRARYSCENEMANAGERWND_H

#include <QMainWindow>

#include <functional>

#include "FileManager/TavrinEditorLibrarySceneManagerDesign.h"
#include "FileManager/TavrinEditorPathHistory.h"

class QAction;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class TavrinEditorSplitter;

namespace TAVRIN {

class TavrinEditorAbstractFileModel;
class TavrinEditorAbstractZQModel;
class TavrinEditorSortFilterModelPCFile;
class TavrinEditorSortFilterModelZQ;

class TavrinEditorFileManagerPage : public QObject {
    Q_OBJECT
public:
    enum Kind { KIND_LIBRARY = 0, KIND_SCENE = 1 };
    // Messages and the delete question: the text, whether it asks (answer
    // true for yes). Tests replace the boxes.
    typedef std::function<bool(const QString& text, bool question)> MessageHook;

    TavrinEditorFileManagerPage(Kind kind, const Ui::TavrinEditorLibrarySceneManagerDesign& form, QObject* parent);

    Kind kind() const { return m_kind; }
    void setCurrentPage(bool current);
    void updateZQList();
    void markBankDirty();
    void close();
    bool setCurrentFolder(const QString& folder);
    QString currentFolder() const;
    void changeBank(unsigned int bank);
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
    unsigned int onButtonDirBackPressed();
    unsigned int onButtonDirForwardPressed();
    // Opens the current folder row of the computer side, or extracts the
    // current project file; only while that table has the focus.
    unsigned int onMenuDirDown();
    // Puts the focus into the find field of the active side.
    unsigned int onMenuFind();
    // Runs the extraction dialog for the selected ".zqf" file of the
    // computer side.
    unsigned int onMenuExtractZQF();
    // A computer row opened by a double click: a folder is entered, a
    // project file extracted.
    unsigned int onSelectItem(const QModelIndex& index);

    QTableView* fileTable() const { return m_fileTable; }
    QTableView* bankTable() const { return m_bankTable; }
    TavrinEditorAbstractFileModel* fileModel() const { return m_fileModel; }
    TavrinEditorAbstractZQModel* bankModel(unsigned int bank) const { return m_bankModels[bank == 0 ? 0 : 1]; }
    QLineEdit* pathField() const { return m_pathField; }
    QPushButton* backButton() const { return m_backButton; }
    QPushButton* forwardButton() const { return m_forwardButton; }
    QLineEdit* findField(bool bankSide) const { return bankSide ? m_bankFind : m_fileFind; }

    static void setMessageHook(const MessageHook& hook);

signals:
    void updateTableViewItem();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTableDataChanged();
    void onBankPressed(const QModelIndex& index);
    // Column 0's check marks and the table's selection follow each other.
    void linkMarksAndSelection(QTableView* table, QSortFilterProxyModel* proxy);
    void onMarkChanged(QTableView* table, QSortFilterProxyModel* proxy, const QModelIndex& source);
    QList<int> selectedSourceRows(bool bankSide) const;
    unsigned int copySelection(bool cut);
    unsigned int pasteToComputer();
    unsigned int pasteToBank();
    bool ask(const QString& text) const;
    void tell(const QString& text) const;

    Kind m_kind;
    unsigned int m_bankIndex;
    bool m_bankSide;
    bool m_current;
    bool m_syncing;
    TavrinEditorAbstractFileModel* m_fileModel;
    TavrinEditorAbstractZQModel* m_bankModels[2];
    TavrinEditorSortFilterModelPCFile* m_fileProxy;
    TavrinEditorSortFilterModelZQ* m_bankProxy;
    QTableView* m_fileTable;
    QTableView* m_bankTable;
    QLineEdit* m_pathField;
    QLineEdit* m_fileFind;
    QLineEdit* m_bankFind;
    QPushButton* m_bankButtons[2];
    QPushButton* m_backButton;
    QPushButton* m_forwardButton;
    TavrinEditorSplitter* m_splitter;
    TavrinEditorPathHistory m_history;
    bool m_walkingHistory;
};

class TavrinEditorLibrarySceneManagerWnd : public QMainWindow {
    Q_OBJECT
public:
    explicit TavrinEditorLibrarySceneManagerWnd(QWidget* parent);
    ~TavrinEditorLibrarySceneManagerWnd() override;

    TavrinEditorFileManagerPage* getCurPagePtr() const;
    TavrinEditorFileManagerPage* libraryPage() const { return m_libraryPage; }
    TavrinEditorFileManagerPage* scenePage() const { return m_scenePage; }
    QTabWidget* tabs() const { return m_ui.tabLibraryScene; }
    const Ui::TavrinEditorLibrarySceneManagerDesign& form() const { return m_ui; }
    QAction* action(const char* objectName) const;

signals:
    void windowClosed();

public slots:
    void onLibraryListChanged();
    void onSceneListChanged();
    void onPageChanged(int index);
    void onUpdateMenus();
    void onMenuNewFolder();
    void onMenuExtractZQF();
    void onMenuDelete();
    void onMenuCut();
    void onMenuCopy();
    void onMenuPaste();
    void onMenuSelectAll();
    void onMenuFind();
    void onMenuDirup();
    void onMenuDirDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    unsigned int initLibraryPage();
    unsigned int initScenePage();
    void forward(unsigned int (TavrinEditorFileManagerPage::*run)());
    void listChanged(int tab);

    Ui::TavrinEditorLibrarySceneManagerDesign m_ui;
    TavrinEditorFileManagerPage* m_libraryPage;
    TavrinEditorFileManagerPage* m_scenePage;
};

} // namespace TAVRIN

#endif

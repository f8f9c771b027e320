// The "Manage Library/Scene" window: a Library and a Scene tab, each a
// folder of the computer beside one bank (A or B) of the show, with copy,
// cut, paste, delete, select all and new folder between them.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORLIBRARYSCENEMANAGERWND_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORLIBRARYSCENEMANAGERWND_H

#include <QMainWindow>

#include "FileManager/TavrinEditorLibrarySceneManagerDesign.h"

class QAction;
class QTabWidget;

namespace TAVRIN {

class TavrinEditorFileManagerAbstractPage;
class TavrinEditorFileManagerLibraryPage;
class TavrinEditorFileManagerScenePage;

class TavrinEditorLibrarySceneManagerWnd : public QMainWindow {
    Q_OBJECT
public:
    explicit TavrinEditorLibrarySceneManagerWnd(QWidget* parent);
    ~TavrinEditorLibrarySceneManagerWnd() override;

    TavrinEditorFileManagerAbstractPage* getCurPagePtr() const;
    TavrinEditorFileManagerAbstractPage* libraryPage() const;
    TavrinEditorFileManagerAbstractPage* scenePage() const;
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
    void forward(unsigned int (TavrinEditorFileManagerAbstractPage::*run)());
    void listChanged(int tab);

    Ui::TavrinEditorLibrarySceneManagerDesign m_ui;
    TavrinEditorFileManagerLibraryPage* m_libraryPage;
    TavrinEditorFileManagerScenePage* m_scenePage;
};

} // namespace TAVRIN

#endif

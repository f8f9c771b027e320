// The form of the "Manage Library/Scene" window: its actions, tool bar, the
// Library and Scene tabs with their splitters, folder buttons, path fields
// and bank buttons. The pages add their tables and find fields to its grids.
#ifndef APP_EDITOR_FILEMANAGER_TAVRINEDITORLIBRARYSCENEMANAGERDESIGN_H
#define APP_EDITOR_FILEMANAGER_TAVRINEDITORLIBRARYSCENEMANAGERDESIGN_H

// Only pointers are held here, so declarations are enough, and users of this header include just
// the Qt classes they work with.
class QAction;
class QGridLayout;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QSpacerItem;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
class QWidget;
class TavrinEditorSplitter;

// Holds plain pointers and owns nothing: the widgets, layouts and actions belong to the window
// through Qt's parent chain, so this class has no destructor and its pointers must not be used
// once the window is gone. All of them are null until setupUi has run.
class Ui_TavrinEditorLibrarySceneManagerDesign {
public:
    QAction* actionCopy = nullptr;
    QAction* actionCut = nullptr;
    QAction* actionPaste = nullptr;
    QAction* actionSelect_All = nullptr;
    QAction* actionNewFolder = nullptr;
    QAction* actionDelete = nullptr;
    // Has no icon and no place on the tool bar; it is reached through its shortcut. The same holds
    // for actionDirDown.
    QAction* actionFind = nullptr;
    QAction* actionDirUp = nullptr;
    QAction* actionExtract_zqf = nullptr;
    QAction* actionDirDown = nullptr;
    QWidget* centralwidget = nullptr;
    QGridLayout* gridLayout_13 = nullptr;
    QTabWidget* tabLibraryScene = nullptr;

    // From here to the last spacer of the group, the members mirror those of the Scene tab below.
    // A widget added to one tab needs a partner in the other, as buildTab fills both from the same
    // list of fields.
    QWidget* tabLibrary = nullptr;
    QGridLayout* gridLayout = nullptr;
    TavrinEditorSplitter* splitterLibrary = nullptr;
    QWidget* baseLibraryPC = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QGridLayout* gridLayoutLibraryPC = nullptr;
    QPushButton* buttonDirForwardLibrary = nullptr;
    QLineEdit* lineEditPathLibrary = nullptr;
    // Spacers are not QObjects, so they have no object name and can be reached only through these
    // pointers or their layout, which deletes them.
    QSpacerItem* horizontalSpacerLibrary = nullptr;
    QPushButton* buttonDirBackLibrary = nullptr;
    QSpacerItem* horizontalSpacerLibrary_2 = nullptr;
    QPushButton* buttonDirUpLibrary = nullptr;
    QSpacerItem* horizontalSpacerLibrary_3 = nullptr;
    QSpacerItem* verticalSpacerLibrary = nullptr;
    QWidget* baseLIbraryZQ = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QWidget* widget_2 = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QGridLayout* gridLayoutLibraryZQ = nullptr;
    QWidget* baseLibraryBank = nullptr;
    // Checked at the start; it and buttonLibraryB exclude each other.
    QPushButton* buttonLibraryA = nullptr;
    QPushButton* buttonLibraryB = nullptr;
    QSpacerItem* horizontalSpacerLibraryZQ = nullptr;
    QSpacerItem* horizontalSpacerLibraryZQ_2 = nullptr;

    QWidget* tabScene = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    TavrinEditorSplitter* splitterScene = nullptr;
    QWidget* baseScenePC = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QGridLayout* gridLayoutScenePC = nullptr;
    QPushButton* buttonDirForwardScene = nullptr;
    QLineEdit* lineEditPathScene = nullptr;
    QSpacerItem* horizontalSpacerScene = nullptr;
    QPushButton* buttonDirBackScene = nullptr;
    QSpacerItem* horizontalSpacerScene_2 = nullptr;
    QPushButton* buttonDirUpScene = nullptr;
    QSpacerItem* horizontalSpacerScene_3 = nullptr;
    QSpacerItem* verticalSpacerScene = nullptr;
    QWidget* baseSceneZQ = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QGridLayout* gridLayoutSceneZQ = nullptr;
    QWidget* baseSceneBank = nullptr;
    QPushButton* buttonSceneA = nullptr;
    QPushButton* buttonSceneB = nullptr;
    QSpacerItem* horizontalSpacerSceneZQ = nullptr;
    QSpacerItem* horizontalSpacerSceneZQ_2 = nullptr;

    QToolBar* toolBar = nullptr;

    // Must come before retranslateUi, which follows the pointers set here.
    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};

namespace Ui {
// Adds no members; it only makes the form available under the Ui namespace.
class TavrinEditorLibrarySceneManagerDesign : public Ui_TavrinEditorLibrarySceneManagerDesign {};
} // namespace Ui

#endif

/*
 * Builds the widgets of a main window with two tabs of the same shape, then sets their texts and
 * shortcuts. setupUi makes the actions, then the tab widget, and runs buildTab twice, once for the
 * Library tab and once for the Scene tab. buildTab writes each new pointer straight into the
 * form's members through references. The helpers before it hold the settings that repeat: icons,
 * folder buttons, bank buttons, palette and grids. retranslateUi runs near the end of setupUi,
 * because it uses the actions, buttons, tabs and tool bar without a null check.
 */
#include "FileManager/TavrinEditorLibrarySceneManagerDesign.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QPalette>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "FileManager/TavrinEditorSplitter.h"

namespace {

// Translations are looked up under this exact string, so a change here makes the texts fall back
// to the English source. It is also the object name of a window that has none.
const char kContext[] = "TavrinEditorLibrarySceneManagerDesign";

// The normal picture in both states, the "_disable" one for a disabled
// action or button.
QIcon twoStateIcon(const char* normal, const char* disabled, bool normalOnToo)
{
    QIcon icon;
    icon.addFile(QLatin1String(normal), QSize(), QIcon::Normal, QIcon::Off);
    if (normalOnToo) {
        icon.addFile(QLatin1String(normal), QSize(), QIcon::Normal, QIcon::On);
    }
    // Given for both states, so that QIcon does not make its own greyed version of the normal
    // picture.
    icon.addFile(QLatin1String(disabled), QSize(), QIcon::Disabled, QIcon::Off);
    icon.addFile(QLatin1String(disabled), QSize(), QIcon::Disabled, QIcon::On);
    return icon;
}

// Makes one action owned by the window, under the object name that findChild searches for. A null
// normal picture means no icon, and disabled is then not read, so both may be null, as for
// actionFind.
QAction* makeAction(QMainWindow* window, const char* name, const char* normal, const char* disabled)
{
    QAction* action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    if (normal != nullptr) {
        action->setIcon(twoStateIcon(normal, disabled, true));
    }
    return action;
}

// Makes a 32 by 32 button that shows only an icon. Minimum and maximum size are equal, so the
// layout cannot stretch it; the width sum in buildTab relies on that. It takes no focus, so a
// click leaves the keyboard focus where it was.
QPushButton* folderButton(QWidget* parent, const char* name, const char* normal, const char* disabled,
                          bool trailingLineFeed)
{
    QPushButton* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(QSize(32, 32));
    button->setMaximumSize(QSize(32, 32));
    button->setFocusPolicy(Qt::NoFocus);
    // Hides the border only while the mouse is elsewhere; on hover the rule does not match and the
    // normal button frame shows.
    QString sheet = QStringLiteral("QPushButton:!hover    { border-style: none  }");
    if (trailingLineFeed) {
        sheet += QLatin1Char('\n');
    }
    button->setStyleSheet(sheet);
    button->setText(QString());
    button->setIcon(twoStateIcon(normal, disabled, false));
    button->setIconSize(QSize(24, 24));
    return button;
}

// Puts stem in all four places of %1. With the stem :/Service/Library/lib_bt_bankA, the unchecked
// picture is lib_bt_bankA_off and the one for checked and held down is lib_bt_bankA_on_handled,
// both in the same folder. Pictures for a new stem have to follow these four endings.
QString bankButtonSheet(const char* stem)
{
    const QString s = QLatin1String(stem);
    return QStringLiteral("QPushButton { \nbackground-image: url(%1_off); \nborder-style: none;\n}\n"
                          "QPushButton:checked { \nbackground-image: url(%1_on); \nborder-style: none;\n}\n"
                          "QPushButton:pressed { \nbackground-image: url(%1_off_handled); \nborder-style: none;\n}\n"
                          "QPushButton:pressed:checked { \nbackground-image: url(%1_on_handled); \nborder-style: none;\n}")
        .arg(s);
}

// Makes one bank button, placed by hand at x because its parent has no layout. The parent also
// forms the group: autoExclusive works among siblings, so the A and B buttons of a tab must share
// a parent, and the two tabs must not share one.
QPushButton* bankButton(QWidget* parent, const char* name, const char* stem, int x)
{
    QPushButton* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(QRect(x, 0, 122, 45));
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(bankButtonSheet(stem));
    button->setText(QString());
    button->setCheckable(true);
    button->setAutoExclusive(true);
    // While the button is held down, pressed, released and clicked are sent again and again, so a
    // slot on them must bear repeated calls.
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(0);
    return button;
}

// White text on black, the same when inactive; black all over (but the
// bright text) when disabled.
QPalette bankSidePalette()
{
    QPalette palette;
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    const QColor tip(255, 255, 220);
    // Black in all three groups. ToolTipText is among them because it is drawn on the light
    // ToolTipBase set below.
    const QPalette::ColorRole dark[] = {QPalette::Button,    QPalette::Light,  QPalette::Midlight,      QPalette::Dark,
                                        QPalette::Mid,       QPalette::Base,   QPalette::Window,        QPalette::Shadow,
                                        QPalette::AlternateBase, QPalette::ToolTipText};
    const QPalette::ColorRole light[] = {QPalette::WindowText, QPalette::Text, QPalette::BrightText,
                                         QPalette::ButtonText};
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : dark) {
            palette.setBrush(group, role, black);
        }
        for (QPalette::ColorRole role : light) {
            // Reads as (disabled and not BrightText) ? black : white. Disabled Text therefore
            // becomes black, while disabled BrightText stays white.
            palette.setBrush(group, role, group == QPalette::Disabled && role != QPalette::BrightText ? black : white);
        }
        palette.setBrush(group, QPalette::ToolTipBase, tip);
    }
    return palette;
}

// Object names for one tab, plus the picture stems of its bank buttons. The tables in setupUi fill
// it by position and all fields have the same type, so two swapped entries still compile and only
// show up as wrong names or pictures.
struct TabNames {
    const char* tab;
    const char* grid;
    const char* splitter;
    const char* basePC;
    const char* gridPCOuter;
    const char* gridPC;
    const char* back;
    const char* forward;
    const char* up;
    const char* path;
    const char* baseZQ;
    const char* vbox;
    const char* dark;
    const char* gridZQOuter;
    const char* gridZQ;
    const char* baseBank;
    const char* bankA;
    const char* bankB;
    const char* stemA;
    const char* stemB;
};

// The form's members of one tab, filled by buildTab.
struct TabWidgets {
    // References to the form's own pointers, so an assignment in buildTab sets the member itself,
    // even through a const TabWidgets. They are bound by position, and the order here (back,
    // forward, up) differs from the order of the declarations in the header.
    QWidget*& tab;
    QGridLayout*& grid;
    TavrinEditorSplitter*& splitter;
    QWidget*& basePC;
    QGridLayout*& gridPCOuter;
    QGridLayout*& gridPC;
    QPushButton*& back;
    QPushButton*& forward;
    QPushButton*& up;
    QLineEdit*& path;
    QSpacerItem*& pathSpacer;
    QSpacerItem*& backSpacer;
    QSpacerItem*& upSpacer;
    QSpacerItem*& tableSpacer;
    QWidget*& baseZQ;
    QVBoxLayout*& vbox;
    QWidget*& dark;
    QGridLayout*& gridZQOuter;
    QGridLayout*& gridZQ;
    QWidget*& baseBank;
    QPushButton*& bankA;
    QPushButton*& bankB;
    QSpacerItem*& bankSpacerLeft;
    QSpacerItem*& bankSpacerRight;
};

// A grid without spacing, on owner or (null) to be nested.
QGridLayout* tightGrid(QWidget* owner, const char* name)
{
    // A layout built on a widget becomes that widget's layout at once. One built without a parent
    // must be passed to addLayout, which then owns it.
    QGridLayout* grid = owner != nullptr ? new QGridLayout(owner) : new QGridLayout();
    grid->setSpacing(0);
    grid->setObjectName(QLatin1String(name));
    return grid;
}

// One tab: the splitter, the computer side with its folder buttons and
// path field, the bank side with its two bank buttons.
void buildTab(QTabWidget* tabs, const TabNames& n, const TabWidgets& w)
{
    w.tab = new QWidget();
    w.tab->setObjectName(QLatin1String(n.tab));
    w.grid = new QGridLayout(w.tab);
    w.grid->setObjectName(QLatin1String(n.grid));
    w.grid->setContentsMargins(10, 6, 10, 10);
    w.splitter = new TavrinEditorSplitter(w.tab);
    w.splitter->setObjectName(QLatin1String(n.splitter));
    w.splitter->setMinimumSize(QSize(0, 0));
    w.splitter->setMaximumSize(QSize(16777215, 16777215));
    w.splitter->setFrameShape(QFrame::NoFrame);
    w.splitter->setLineWidth(1);
    w.splitter->setMidLineWidth(0);
    w.splitter->setOrientation(Qt::Horizontal);
    // With the margins of 5 on each side of the handle, the contents of the two halves lie 5 + 10
    // + 5 = 20 pixels apart.
    w.splitter->setHandleWidth(10);

    w.basePC = new QWidget(w.splitter);
    w.basePC->setObjectName(QLatin1String(n.basePC));
    w.gridPCOuter = tightGrid(w.basePC, n.gridPCOuter);
    w.gridPCOuter->setContentsMargins(0, 0, 5, 0);
    // Has no owner because basePC already has gridPCOuter as its layout, and a widget can have
    // only one.
    w.gridPC = tightGrid(nullptr, n.gridPC);
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // setContentsMargins takes all four values, so the present ones are read first and handed
    // back, with only the right one forced to 0.
    w.gridPC->getContentsMargins(&left, &top, &right, &bottom);
    w.gridPC->setContentsMargins(left, top, 0, bottom);
    // Spans columns 0 to 4 and is as wide as the row below it: 32 back + 32 forward + 8 gap + 32
    // up + 4 gap = 108, as the grid has no spacing. A change of a button or gap width has to be
    // carried over here. Column 5 of row 0, above the path field, stays free.
    w.pathSpacer = new QSpacerItem(108, 24, QSizePolicy::Fixed, QSizePolicy::Minimum);
    w.gridPC->addItem(w.pathSpacer, 0, 0, 1, 5);
    w.forward = folderButton(w.basePC, n.forward, ":/Editor/LibSceneManager/btn_forward",
                             ":/Editor/LibSceneManager/btn_forward_disable", false);
    w.gridPC->addWidget(w.forward, 1, 1);
    w.path = new QLineEdit(w.basePC);
    w.path->setObjectName(QLatin1String(n.path));
    w.gridPC->addWidget(w.path, 1, 5);
    w.backSpacer = new QSpacerItem(8, 32, QSizePolicy::Fixed, QSizePolicy::Minimum);
    w.gridPC->addItem(w.backSpacer, 1, 2);
    w.back = folderButton(w.basePC, n.back, ":/Editor/LibSceneManager/btn_back",
                          ":/Editor/LibSceneManager/btn_back_disable", false);
    w.gridPC->addWidget(w.back, 1, 0);
    w.upSpacer = new QSpacerItem(4, 24, QSizePolicy::Fixed, QSizePolicy::Minimum);
    w.gridPC->addItem(w.upSpacer, 1, 4);
    w.up = folderButton(w.basePC, n.up, ":/Editor/LibSceneManager/btn_parentfolder",
                        ":/Editor/LibSceneManager/btn_parentfolder_disable", true);
    w.gridPC->addWidget(w.up, 1, 3);
    // Takes the free height below the button row, which keeps that row at the top while nothing
    // else fills the grid.
    w.tableSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    w.gridPC->addItem(w.tableSpacer, 2, 1);
    w.gridPCOuter->addLayout(w.gridPC, 1, 0);
    w.splitter->addWidget(w.basePC);

    w.baseZQ = new QWidget(w.splitter);
    w.baseZQ->setObjectName(QLatin1String(n.baseZQ));
    w.vbox = new QVBoxLayout(w.baseZQ);
    w.vbox->setSpacing(0);
    w.vbox->setObjectName(QLatin1String(n.vbox));
    w.vbox->setContentsMargins(5, 0, 0, 0);
    w.dark = new QWidget(w.baseZQ);
    w.dark->setObjectName(QLatin1String(n.dark));
    w.dark->setPalette(bankSidePalette());
    // A child widget does not paint the Window colour of its palette by itself; without this the
    // black would not show.
    w.dark->setAutoFillBackground(true);
    w.gridZQOuter = tightGrid(w.dark, n.gridZQOuter);
    w.gridZQOuter->setContentsMargins(0, 0, 0, 0);
    w.gridZQ = tightGrid(nullptr, n.gridZQ);
    w.gridZQ->getContentsMargins(&left, &top, &right, &bottom);
    w.gridZQ->setContentsMargins(10, top, 10, 10);
    w.baseBank = new QWidget(w.dark);
    w.baseBank->setObjectName(QLatin1String(n.baseBank));
    w.baseBank->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Room for two bank buttons side by side: 2 x 122 = 244. The buttons are not in a layout, so
    // they give this widget no size of their own.
    w.baseBank->setMinimumSize(QSize(244, 45));
    // There is no selector, so the colour also reaches the child buttons, whose own sheets lay a
    // picture over it.
    w.baseBank->setStyleSheet(QStringLiteral("background-color: rgba(36, 36, 36, 255);\n"));
    w.bankA = bankButton(w.baseBank, n.bankA, n.stemA, 0);
    w.bankA->setChecked(true);
    w.bankB = bankButton(w.baseBank, n.bankB, n.stemB, 122);
    w.gridZQ->addWidget(w.baseBank, 0, 1, 1, 1, Qt::AlignHCenter | Qt::AlignTop);
    // The spacers keep row 0 at least 56 high. The bank row is 45 high and aligned to the top, so
    // at least 11 pixels stay free below it.
    w.bankSpacerLeft = new QSpacerItem(5, 56, QSizePolicy::Minimum, QSizePolicy::Fixed);
    w.gridZQ->addItem(w.bankSpacerLeft, 0, 0);
    w.bankSpacerRight = new QSpacerItem(5, 56, QSizePolicy::Minimum, QSizePolicy::Fixed);
    w.gridZQ->addItem(w.bankSpacerRight, 0, 2);
    w.gridZQOuter->addLayout(w.gridZQ, 0, 0);
    w.vbox->addWidget(w.dark);
    w.splitter->addWidget(w.baseZQ);

    w.grid->addWidget(w.splitter, 0, 0);
    // The text stays empty until retranslateUi. The order of the buildTab calls decides the index
    // of each tab.
    tabs->addTab(w.tab, QString());
}

} // namespace

// Builds the form on window, which becomes the owner of the widgets through Qt's parent chain. Run
// it once, before any member is used.
void Ui_TavrinEditorLibrarySceneManagerDesign::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty()) {
        window->setObjectName(QString::fromLatin1(kContext));
    }
    window->resize(945, 693);
    window->setContextMenuPolicy(Qt::NoContextMenu);

    actionCopy = makeAction(window, "actionCopy", ":/Editor/LibSceneManager/btn_copy",
                            ":/Editor/LibSceneManager/btn_copy_disable");
    actionCut = makeAction(window, "actionCut", ":/Editor/LibSceneManager/btn_cut",
                           ":/Editor/LibSceneManager/btn_cut_disable");
    actionPaste = makeAction(window, "actionPaste", ":/Editor/LibSceneManager/btn_paste",
                             ":/Editor/LibSceneManager/btn_pasete_disable");
    actionSelect_All = makeAction(window, "actionSelect_All", ":/Editor/LibSceneManager/btn_selectall",
                                  ":/Editor/LibSceneManager/btn_selectall_disable");
    actionNewFolder = makeAction(window, "actionNewFolder", ":/Editor/LibSceneManager/btn_makedir",
                                 ":/Editor/LibSceneManager/btn_makedir_disable");
    actionDelete = makeAction(window, "actionDelete", ":/Editor/LibSceneManager/btn_delete",
                              ":/Editor/LibSceneManager/btn_delete_disable");
    actionFind = makeAction(window, "actionFind", nullptr, nullptr);
    actionDirUp = makeAction(window, "actionDirUp", ":/Editor/LibSceneManager/btn_parentfolder",
                             ":/Editor/LibSceneManager/btn_parentfolder_disable");
    actionExtract_zqf = makeAction(window, "actionExtract_zqf", ":/Editor/LibSceneManager/btn_unzip",
                                   ":/Editor/LibSceneManager/btn_unzil_disable");
    actionDirDown = makeAction(window, "actionDirDown", nullptr, nullptr);

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    gridLayout_13 = new QGridLayout(centralwidget);
    gridLayout_13->setObjectName(QStringLiteral("gridLayout_13"));
    tabLibraryScene = new QTabWidget(centralwidget);
    tabLibraryScene->setObjectName(QStringLiteral("tabLibraryScene"));
    QFont font = tabLibraryScene->font();
    font.setPointSize(12);
    tabLibraryScene->setFont(font);
    tabLibraryScene->setFocusPolicy(Qt::NoFocus);
    // Changes a copy of the current palette, so the other roles keep their colours. Child widgets
    // inherit the result, except on the bank side, which gets its own palette in buildTab.
    QPalette palette = tabLibraryScene->palette();
    palette.setBrush(QPalette::Active, QPalette::Base, QColor(0, 0, 0));
    palette.setBrush(QPalette::Inactive, QPalette::Base, QColor(0, 0, 0));
    palette.setBrush(QPalette::Disabled, QPalette::Base, QColor(237, 237, 237));
    // Text on the black fields and tables stays readable.
    palette.setBrush(QPalette::Active, QPalette::Text, QColor(255, 255, 255));
    palette.setBrush(QPalette::Inactive, QPalette::Text, QColor(255, 255, 255));
    tabLibraryScene->setPalette(palette);
    tabLibraryScene->setAutoFillBackground(false);
    tabLibraryScene->setStyleSheet(QString());
    tabLibraryScene->setUsesScrollButtons(false);
    tabLibraryScene->setDocumentMode(false);

    static const TabNames kLibrary = {
        "tabLibrary",         "gridLayout",         "splitterLibrary",        "baseLibraryPC",
        "gridLayout_6",       "gridLayoutLibraryPC", "buttonDirBackLibrary",  "buttonDirForwardLibrary",
        "buttonDirUpLibrary", "lineEditPathLibrary", "baseLIbraryZQ",         "verticalLayout_2",
        "widget_2",           "gridLayout_7",       "gridLayoutLibraryZQ",    "baseLibraryBank",
        "buttonLibraryA",     "buttonLibraryB",     ":/Service/Library/lib_bt_bankA", ":/Service/Library/lib_bt_bankB"};
    static const TabNames kScene = {
        "tabScene",         "gridLayout_3",      "splitterScene",        "baseScenePC",
        "gridLayout_5",     "gridLayoutScenePC", "buttonDirBackScene",   "buttonDirForwardScene",
        "buttonDirUpScene", "lineEditPathScene", "baseSceneZQ",          "verticalLayout",
        "widget",           "gridLayout_4",      "gridLayoutSceneZQ",    "baseSceneBank",
        "buttonSceneA",     "buttonSceneB",      ":/Service/Scene/scn_bt_bankA", ":/Service/Scene/scn_bt_bankB"};

    // Added first, so Library has index 0 and Scene index 1; the window class picks its pages by
    // these numbers.
    buildTab(tabLibraryScene, kLibrary,
             {tabLibrary, gridLayout, splitterLibrary, baseLibraryPC, gridLayout_6, gridLayoutLibraryPC,
              buttonDirBackLibrary, buttonDirForwardLibrary, buttonDirUpLibrary, lineEditPathLibrary,
              horizontalSpacerLibrary, horizontalSpacerLibrary_2, horizontalSpacerLibrary_3, verticalSpacerLibrary,
              baseLIbraryZQ, verticalLayout_2, widget_2, gridLayout_7, gridLayoutLibraryZQ, baseLibraryBank,
              buttonLibraryA, buttonLibraryB, horizontalSpacerLibraryZQ, horizontalSpacerLibraryZQ_2});
    buildTab(tabLibraryScene, kScene,
             {tabScene, gridLayout_3, splitterScene, baseScenePC, gridLayout_5, gridLayoutScenePC, buttonDirBackScene,
              buttonDirForwardScene, buttonDirUpScene, lineEditPathScene, horizontalSpacerScene,
              horizontalSpacerScene_2, horizontalSpacerScene_3, verticalSpacerScene, baseSceneZQ, verticalLayout,
              widget, gridLayout_4, gridLayoutSceneZQ, baseSceneBank, buttonSceneA, buttonSceneB,
              horizontalSpacerSceneZQ, horizontalSpacerSceneZQ_2});

    gridLayout_13->addWidget(tabLibraryScene, 0, 0);
    window->setCentralWidget(centralwidget);

    toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setBaseSize(QSize(1024, 700));
    toolBar->setContextMenuPolicy(Qt::NoContextMenu);
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(24, 24));
    window->addToolBar(Qt::TopToolBarArea, toolBar);
    // The order of the calls is the order on the bar. actionFind, actionDirUp and actionDirDown
    // are not added, so their shortcuts need another widget to carry them.
    toolBar->addAction(actionNewFolder);
    toolBar->addSeparator();
    toolBar->addAction(actionExtract_zqf);
    toolBar->addSeparator();
    toolBar->addAction(actionCopy);
    toolBar->addAction(actionCut);
    toolBar->addAction(actionPaste);
    toolBar->addSeparator();
    toolBar->addAction(actionDelete);
    toolBar->addSeparator();
    toolBar->addAction(actionSelect_All);

    retranslateUi(window);
    // Leaves the Scene tab in front; a caller that wants the other one sets it after setupUi.
    tabLibraryScene->setCurrentIndex(1);
    // Matches slots to child objects by object name, so it has to come after all names are set.
    QMetaObject::connectSlotsByName(window);
}

// Creates nothing and only overwrites texts and shortcuts, so it can run again after a change of
// language.
void Ui_TavrinEditorLibrarySceneManagerDesign::retranslateUi(QMainWindow* window)
{
    auto tr = [](const char* text) { return QCoreApplication::translate(kContext, text); };
    window->setWindowTitle(tr("Manage Library/Scene"));
    // A null tool tip is left unset, and Qt then shows one made from the action's text. The
    // shortcuts are translated as well, so a translation can change a key.
    const struct {
        QAction* action;
        const char* text;
        const char* toolTip;
        const char* shortcut;
    } actions[] = {
        {actionCopy, "Copy", nullptr, "Ctrl+C"},
        {actionCut, "Cut", nullptr, "Ctrl+X"},
        {actionPaste, "Paste", nullptr, "Ctrl+V"},
        {actionSelect_All, "SelectAll", nullptr, "Ctrl+A"},
        {actionNewFolder, "New Folder", "New Folder", "Ctrl+N"},
        {actionDelete, "Delete", nullptr, "Ctrl+Backspace"},
        {actionFind, "Find", nullptr, "Ctrl+F"},
        {actionDirUp, "DirUp", nullptr, "Ctrl+Up"},
        {actionExtract_zqf, "Extract .zqf", nullptr, "Ctrl+O"},
        {actionDirDown, "DirDown", "DirDown", "Ctrl+Down"},
    };
    for (const auto& a : actions) {
        a.action->setText(tr(a.text));
        if (a.toolTip != nullptr) {
            a.action->setToolTip(tr(a.toolTip));
        }
        a.action->setShortcut(QKeySequence(tr(a.shortcut)));
    }
    for (QPushButton* button : {buttonDirForwardLibrary, buttonDirBackLibrary, buttonDirUpLibrary, buttonLibraryA,
                                buttonLibraryB, buttonDirForwardScene, buttonDirBackScene, buttonDirUpScene,
                                buttonSceneA, buttonSceneB}) {
        button->setText(QString());
    }
    // Finds the tab by its page and not by a fixed number, so the text stays right if the tabs
    // change places.
    tabLibraryScene->setTabText(tabLibraryScene->indexOf(tabLibrary), tr("Library"));
    tabLibraryScene->setTabText(tabLibraryScene->indexOf(tabScene), tr("Scene"));
    toolBar->setWindowTitle(QString());
}

/*
 * Runs the window that holds the Library and Scene pages and sends its menu actions to the page of
 * the current tab. The constructor builds the form, creates both pages, picks tab 0 and only then
 * connects the tab and action signals. A triggered action goes through its slot to forward(),
 * which calls the page's method and then has the page update the menus. Changes of a bank list
 * arrive in listChanged(), which refreshes the list at once or marks it for later. A page pointer
 * is null if the page could not be created, so it is checked before use.
 */
#include "FileManager/TavrinEditorLibrarySceneManagerWnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTabWidget>

#include <new>

#include "EditorInternal.h"
#include "FileManager/TavrinEditorFileManagerLibraryPage.h"
#include "FileManager/TavrinEditorFileManagerScenePage.h"

namespace TAVRIN {

TavrinEditorLibrarySceneManagerWnd::TavrinEditorLibrarySceneManagerWnd(QWidget* parent)
    : QMainWindow(parent), m_libraryPage(nullptr), m_scenePage(nullptr)
{
    setWindowModality(Qt::ApplicationModal);
    m_ui.setupUi(this);
    setWindowFlags((windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowFullscreenButtonHint |
                                      Qt::WindowMinimizeButtonHint)) |
                   Qt::CustomizeWindowHint);
    // Needs the finished form, as both pages receive m_ui. If the first call fails, the second
    // does not run and m_scenePage stays null.
    if (initLibraryPage() != 0 || initScenePage() != 0) {
        // The window opens, but its actions do nothing.
        return;
    }
    // Set before the connect below, so onPageChanged does not run here; the pages first learn
    // which of them is current in showEvent.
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
    // The pages go while m_ui and the window's widgets still exist; Qt deletes the child widgets
    // only after this body.
    delete m_libraryPage;
    m_libraryPage = nullptr;
    delete m_scenePage;
    m_scenePage = nullptr;
}

unsigned int TavrinEditorLibrarySceneManagerWnd::initLibraryPage()
{
    m_libraryPage = new (std::nothrow) TavrinEditorFileManagerLibraryPage(this, m_ui);
    if (m_libraryPage == nullptr) {
        return kFailed;
    }
    connect(m_libraryPage, &TavrinEditorFileManagerAbstractPage::updateTableViewItem, this,
            &TavrinEditorLibrarySceneManagerWnd::onUpdateMenus);
    return 0;
}

unsigned int TavrinEditorLibrarySceneManagerWnd::initScenePage()
{
    m_scenePage = new (std::nothrow) TavrinEditorFileManagerScenePage(this, m_ui);
    if (m_scenePage == nullptr) {
        return kFailed;
    }
    connect(m_scenePage, &TavrinEditorFileManagerAbstractPage::updateTableViewItem, this,
            &TavrinEditorLibrarySceneManagerWnd::onUpdateMenus);
    return 0;
}

// Takes a pointer to a page method, so one function serves all menu slots. The result is dropped,
// and the menus are updated whether or not the call succeeded.
void TavrinEditorLibrarySceneManagerWnd::forward(unsigned int (TavrinEditorFileManagerAbstractPage::*run)())
{
    TavrinEditorFileManagerAbstractPage* page = getCurPagePtr();
    if (page != nullptr) {
        (void)(page->*run)();
        onUpdateMenus();
    }
}

void TavrinEditorLibrarySceneManagerWnd::onMenuNewFolder()
{
    forward(&TavrinEditorFileManagerAbstractPage::onMenuNewFolder);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuExtractZQF()
{
    forward(&TavrinEditorFileManagerAbstractPage::onMenuExtractZQF);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuDelete()
{
    forward(&TavrinEditorFileManagerAbstractPage::onMenuDelete);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuCut()
{
    forward(&TavrinEditorFileManagerAbstractPage::onMenuCut);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuCopy()
{
    forward(&TavrinEditorFileManagerAbstractPage::onMenuCopy);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuPaste()
{
    forward(&TavrinEditorFileManagerAbstractPage::onMenuPaste);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuSelectAll()
{
    forward(&TavrinEditorFileManagerAbstractPage::onMenuSelectAll);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuFind()
{
    forward(&TavrinEditorFileManagerAbstractPage::onMenuFind);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuDirDown()
{
    forward(&TavrinEditorFileManagerAbstractPage::onMenuDirDown);
}

void TavrinEditorLibrarySceneManagerWnd::onMenuDirup()
{
    // Ctrl+Up only for the computer-side table.
    if (focusWidget() != nullptr && focusWidget()->objectName() == QLatin1String("FileTableView")) {
        forward(&TavrinEditorFileManagerAbstractPage::onButtonDirUpPressed);
    }
}

TavrinEditorFileManagerAbstractPage* TavrinEditorLibrarySceneManagerWnd::libraryPage() const
{
    return m_libraryPage;
}

TavrinEditorFileManagerAbstractPage* TavrinEditorLibrarySceneManagerWnd::scenePage() const
{
    return m_scenePage;
}

// The numbers follow the order in which setupUi adds the tabs. With no current tab the index is -1
// and the result is null.
TavrinEditorFileManagerAbstractPage* TavrinEditorLibrarySceneManagerWnd::getCurPagePtr() const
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

// Searches all children by object name and gives null if there is no match, so callers have to
// check.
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
    TavrinEditorFileManagerAbstractPage* page = tab == 0 ? libraryPage() : scenePage();
    if (page == nullptr) {
        return;
    }
    // The test is for the left button alone; with left and right both held, the list is updated at
    // once if its tab is in front.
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
    // At most one page is told that it is current: index 1 gives false and true, and -1 gives
    // false to both.
    m_libraryPage->setCurrentPage(index == 0);
    m_scenePage->setCurrentPage(index == 1);
    onUpdateMenus();
}

void TavrinEditorLibrarySceneManagerWnd::onUpdateMenus()
{
    TavrinEditorFileManagerAbstractPage* page = getCurPagePtr();
    if (page != nullptr) {
        page->updateMenus();
    }
}

void TavrinEditorLibrarySceneManagerWnd::keyPressEvent(QKeyEvent* event)
{
    // Accepts Delete with any modifiers, but Backspace only together with Ctrl. The enabled state
    // of actionDelete decides whether the key has an effect, so the keyboard follows the same rule
    // as the tool bar.
    const bool deleteKey = event->key() == Qt::Key_Delete ||
                           (event->key() == Qt::Key_Backspace && (event->modifiers() & Qt::ControlModifier) != 0);
    QAction* del = action("actionDelete");
    if (deleteKey && del != nullptr && del->isEnabled() && getCurPagePtr() != nullptr) {
        (void)getCurPagePtr()->onMenuDelete();
    }
    // Called even after a deletion; the base class ignores the event, which lets it travel on to a
    // parent.
    QWidget::keyPressEvent(event);
}

void TavrinEditorLibrarySceneManagerWnd::closeEvent(QCloseEvent* event)
{
    // The pages close first, and windowClosed is sent last, when the close event has been handled.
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
        // Changing tabs is not the only way a page becomes current: on opening there is no
        // currentChanged signal, so the state is passed on here.
        m_libraryPage->setCurrentPage(m_ui.tabLibraryScene->currentIndex() == 0);
    }
    if (m_scenePage != nullptr) {
        m_scenePage->setCurrentPage(m_ui.tabLibraryScene->currentIndex() != 0);
    }
}

} // namespace TAVRIN

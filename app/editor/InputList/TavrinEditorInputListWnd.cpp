/*
 * Hosts the three list pages in tabs under a shared tool bar and sends each command to the page in
 * front. The actions are built once and handed to the pages, which report back what can be copied,
 * pasted or reset. Before a page changes data it asks the window, which either agrees at once or
 * runs a modal question, depending on the confirmation switch. The window also listens for the
 * stop of the parameter layer and then lets its pages go, waiting if a question is still open.
 * Size, screen and confirmation state are stored on closing and read back by a separate restore
 * call.
 */
#include "InputList/TavrinEditorInputListWnd.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QIcon>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>

#include <new>

#include "InputList/TavrinEditorInputListPage.h"
#include "TavrinEditorSetting.h"

namespace TAVRIN {

namespace {

// The number of the screen a point lies on; -1 for none.
int screenNumber(const QPoint& point)
{
    // A point outside the screens makes screenAt return null, which is not in the list, so indexOf
    // gives the -1.
    return QGuiApplication::screens().indexOf(QGuiApplication::screenAt(point));
}

// The same picture is set for On and Off, so a checked state does not alter the look; only
// enabling and disabling does.
QIcon twoModeIcon(const char* normal, const char* disabled)
{
    QIcon icon;
    icon.addFile(QString::fromLatin1(normal), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(QString::fromLatin1(normal), QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(QString::fromLatin1(disabled), QSize(), QIcon::Disabled, QIcon::Off);
    icon.addFile(QString::fromLatin1(disabled), QSize(), QIcon::Disabled, QIcon::On);
    return icon;
}

// The tool bar pictures are compiled in: each window shares one set, read
// once (adding a file reads its image header).
struct ToolBarIcons {
    QIcon copy;
    QIcon paste;
    QIcon setDefault;
    QIcon check;
};

const ToolBarIcons& toolBarIcons()
{
    // Built on the first call, not at program start, because pixmap-based icons need the running
    // GUI application. Later calls return the same object, so references to its icons stay valid
    // until the program ends.
    static const ToolBarIcons icons = [] {
        ToolBarIcons made;
        made.copy = twoModeIcon(":/Editor/InputList/btn_copy_enable", ":/Editor/InputList/btn_copy_disable");
        made.paste = twoModeIcon(":/Editor/InputList/btn_paste_enable", ":/Editor/InputList/btn_paste_disable");
        made.setDefault =
            twoModeIcon(":/Editor/InputList/btn_dataDefault_enable", ":/Editor/InputList/btn_dataDefault_disable");
        // Here On and Off differ, which makes the action look like a check box. Selected repeats
        // the pair so that highlighting does not change the picture.
        made.check.addFile(QStringLiteral(":/Editor/InputList/check_on"), QSize(), QIcon::Normal, QIcon::On);
        made.check.addFile(QStringLiteral(":/Editor/InputList/check_off"), QSize(), QIcon::Normal, QIcon::Off);
        made.check.addFile(QStringLiteral(":/Editor/InputList/check_on"), QSize(), QIcon::Selected, QIcon::On);
        made.check.addFile(QStringLiteral(":/Editor/InputList/check_off"), QSize(), QIcon::Selected, QIcon::Off);
        return made;
    }();
    return icons;
}

} // namespace

// Enter accepts, as Ok is the default button, and Escape counts as Cancel.
TavrinEditorInputListDialog::TavrinEditorInputListDialog(QWidget* parent) : QMessageBox(parent)
{
    setModal(true);
    setWindowTitle(QString());
    setFixedSize(350, 300);
    setSizeGripEnabled(false);
    setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    setDefaultButton(QMessageBox::Ok);
}

// The tool bar comes before the pages because it creates the actions that initTabPage hands to
// them. The window registers as stop listener last, when the pages it would have to release have
// been set up.
TavrinEditorInputListWnd::TavrinEditorInputListWnd(QWidget* parent)
    : QMainWindow(parent),
      m_inputPage(nullptr),
      m_outputPage(nullptr),
      m_dcaPage(nullptr),
      m_tabWidget(nullptr),
      m_toolBar(nullptr),
      m_spacer(nullptr),
      m_question(nullptr),
      m_layerStopped(false)
{
    setMinimumSize(512, 400);
    QDesktopWidget* desktop = QApplication::desktop();
    // The fixed size is only a fallback for when Qt offers no desktop widget.
    setMaximumSize(desktop != nullptr ? desktop->size() : QSize(1366, 768));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowTitle(QStringLiteral("Input List"));
    setWindowFlags((windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowFullscreenButtonHint)) |
                   Qt::CustomizeWindowHint);
    (void)initToolBar();
    (void)initTabPage();
    // The system clipboard is the user's: opening the window leaves it alone.
    (void)PEEL::ParameterFacade::getInstance()->addStopListener(this);
}

// After a stop of the parameter layer this is the second removal of the same listener, so
// removeStopListener has to accept one that is already gone.
TavrinEditorInputListWnd::~TavrinEditorInputListWnd()
{
    (void)PEEL::ParameterFacade::getInstance()->removeStopListener(this);
}

// Without an open question the pages are deleted before this returns. With one, only the flag is
// set and the dialog told to close; showConfirmation finishes the job once exec has returned.
void TavrinEditorInputListWnd::onParameterLayerStopping()
{
    hide();
    (void)PEEL::ParameterFacade::getInstance()->removeStopListener(this);
    if (m_question != nullptr) {
        // A table waits inside the question for its answer: the question
        // ends as a Cancel and the pages go once that table has returned.
        // Queued, so that it ends its loop also when that has not yet begun.
        m_layerStopped = true;
        (void)QMetaObject::invokeMethod(m_question, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    // The tables hold accessors into the tree that is going: they go first.
    releasePages(false);
}

// Ends the window's use: the pages go now or with the window, and the window deletes itself from
// the event loop, so it must have been created with new.
void TavrinEditorInputListWnd::releasePages(bool later)
{
    if (m_tabWidget != nullptr) {
        // Clearing takes the pages out of the tabs without deleting them. It comes first because
        // removing tabs can emit currentChanged, whose slots look up a page and need it alive.
        m_tabWidget->clear();
    }
    if (!later) {
        delete m_inputPage;
        delete m_outputPage;
        delete m_dcaPage;
    }
    // Otherwise they are the window's children and go with it.
    m_inputPage = m_outputPage = m_dcaPage = nullptr;
    deleteLater();
}

unsigned int TavrinEditorInputListWnd::initToolBar()
{
    m_toolBar = new (std::nothrow) QToolBar(this);
    if (m_toolBar == nullptr) {
        return 0x80000000u;
    }
    m_toolBar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    // Must come before the addAction calls below, which need the created actions.
    if (initActions() != 0) {
        return 0x80000000u;
    }
    m_toolBar->addAction(m_actions.copy);
    m_toolBar->addAction(m_actions.paste);
    m_toolBar->addAction(m_actions.setDefault);
    m_toolBar->addAction(m_actions.confirmation);
    m_spacer = new (std::nothrow) QWidget(this);
    if (m_spacer == nullptr) {
        return 0x80000000u;
    }
    m_spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Inserted before the confirmation action, the expanding spacer pushes the check box and its
    // label to the right edge, while copy, paste and default stay on the left.
    m_toolBar->insertWidget(m_actions.confirmation, m_spacer);
    m_toolBar->addWidget(new QLabel(QStringLiteral("Enable Confirmation "), this));
    m_toolBar->show();
    return 0;
}

unsigned int TavrinEditorInputListWnd::initActions()
{
    // One existing action is enough to skip the set-up, so a repeated call neither replaces
    // actions that pages already hold nor connects them twice.
    if (m_actions.copy != nullptr || m_actions.paste != nullptr || m_actions.setDefault != nullptr ||
        m_actions.confirmation != nullptr || m_actions.selectChannel != nullptr || m_actions.stLinkPrev != nullptr ||
        m_actions.stLinkNext != nullptr) {
        return 0;
    }
    // Holds the addresses of the members, so that the loop can store each new action in its field.
    QAction** all[] = {&m_actions.copy,          &m_actions.paste,      &m_actions.setDefault,
                       &m_actions.confirmation,  &m_actions.selectChannel, &m_actions.stLinkPrev,
                       &m_actions.stLinkNext};
    for (QAction** action : all) {
        *action = new (std::nothrow) QAction(this);
        if (*action == nullptr) {
            return 0x80000000u;
        }
    }
    m_actions.copy->setShortcut(QKeySequence::Copy);
    m_actions.paste->setShortcut(QKeySequence::Paste);
    m_actions.setDefault->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_0));
    const ToolBarIcons& icons = toolBarIcons();
    struct Row {
        QAction* action;
        const char* text;
        const QIcon& icon;
    };
    const Row rows[] = {{m_actions.copy, "Copy", icons.copy},
                        {m_actions.paste, "Paste", icons.paste},
                        {m_actions.setDefault, "Default", icons.setDefault}};
    for (const Row& row : rows) {
        row.action->setIcon(row.icon);
        row.action->setToolTip(QString::fromLatin1(row.text));
        row.action->setText(QString::fromLatin1(row.text));
        // Off until a table reports a selection that allows the action.
        row.action->setEnabled(false);
    }
    m_actions.confirmation->setIcon(icons.check);
    m_actions.confirmation->setToolTip(QStringLiteral("Enable confirmation"));
    m_actions.confirmation->setCheckable(true);
    m_actions.confirmation->setChecked(true);
    connect(m_actions.copy, &QAction::triggered, this, &TavrinEditorInputListWnd::setCopyAction);
    connect(m_actions.paste, &QAction::triggered, this, &TavrinEditorInputListWnd::setPasteAction);
    connect(m_actions.setDefault, &QAction::triggered, this, &TavrinEditorInputListWnd::setDefaultAction);
    m_actions.selectChannel->setText(QStringLiteral("Select channel"));
    for (QAction* link : {m_actions.stLinkPrev, m_actions.stLinkNext}) {
        // A placeholder: the table in front writes the channel pair into the text before its menu
        // shows the entry.
        link->setText(QStringLiteral("default name"));
        link->setCheckable(true);
        link->setChecked(true);
        // Once per trigger, on the table in front.
        connect(link, &QAction::triggered, this, &TavrinEditorInputListWnd::setStLink);
    }
    for (QAction* action : {m_actions.stLinkPrev, m_actions.stLinkNext, m_actions.selectChannel}) {
        addAction(action);
        action->setVisible(true);
        action->setEnabled(true);
    }
    connect(m_actions.selectChannel, &QAction::triggered, this, &TavrinEditorInputListWnd::setChSelected);
    return 0;
}

// The pages start without a parent; addTab makes them descendants of the tab widget, and so of the
// window. Cell sizes and actions are set before the pages go into the tabs.
unsigned int TavrinEditorInputListWnd::initTabPage()
{
    m_inputPage = new (std::nothrow) TavrinEditorInputListPage(TavrinEditorInputListPage::KindInput, nullptr);
    m_outputPage = new (std::nothrow) TavrinEditorInputListPage(TavrinEditorInputListPage::KindOutput, nullptr);
    m_dcaPage = new (std::nothrow) TavrinEditorInputListPage(TavrinEditorInputListPage::KindDCA, nullptr);
    if (m_inputPage == nullptr || m_outputPage == nullptr || m_dcaPage == nullptr) {
        return 0x80000000u;
    }
    for (TavrinEditorInputListPage* page : {m_inputPage, m_outputPage, m_dcaPage}) {
        (void)page->updateCellSize();
    }
    for (TavrinEditorInputListPage* page : {m_inputPage, m_outputPage, m_dcaPage}) {
        (void)page->setActions(m_actions);
    }
    m_tabWidget = new (std::nothrow) QTabWidget(this);
    if (m_tabWidget == nullptr) {
        return 0x80000000u;
    }
    m_tabWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_tabWidget->addTab(m_inputPage, QStringLiteral("Input"));
    m_tabWidget->addTab(m_outputPage, QStringLiteral("Output"));
    m_tabWidget->addTab(m_dcaPage, QStringLiteral("DCA"));
    m_tabWidget->show();
    for (TavrinEditorInputListPage* page : {m_inputPage, m_outputPage, m_dcaPage}) {
        // Direct, because the slot's answer is written through a reference that the page reads as
        // soon as its emit returns.
        connect(page, &TavrinEditorInputListPage::dataWillBeChanged, this, &TavrinEditorInputListWnd::showConfirmation,
                Qt::DirectConnection);
        connect(page, &TavrinEditorInputListPage::toolBarActionStateChanged, this,
                &TavrinEditorInputListWnd::setToolBarIconState);
    }
    // Connected after the tabs were added, so the currentChanged from the first addTab does not
    // reach these slots. On a switch the tool bar state is updated before the page is resized.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &TavrinEditorInputListWnd::updateToolBarIconState);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &TavrinEditorInputListWnd::updatePageSize);
    return 0;
}

TavrinEditorInputListPage* TavrinEditorInputListWnd::page(int index) const
{
    // For an index of -1, as when there are no tabs, widget returns null and the cast passes it
    // on. Callers take null as nothing to do.
    return m_tabWidget != nullptr ? qobject_cast<TavrinEditorInputListPage*>(m_tabWidget->widget(index)) : nullptr;
}

TavrinEditorInputListPage* TavrinEditorInputListWnd::currentPage() const
{
    return m_tabWidget != nullptr ? page(m_tabWidget->currentIndex()) : nullptr;
}

void TavrinEditorInputListWnd::updateView()
{
    if (m_inputPage != nullptr) {
        m_inputPage->updateParams();
    }
    update();
}

void TavrinEditorInputListWnd::updateToolBarIconState(int index)
{
    TavrinEditorInputListPage* target = page(index);
    if (target == nullptr) {
        return;
    }
    // Stays all false if the page cannot fill it in, which disables the three actions.
    InputList::ToolBarActionState state;
    (void)target->getToolBarActionState(state);
    setToolBarIconState(state);
}

void TavrinEditorInputListWnd::setToolBarIconState(InputList::ToolBarActionState state)
{
    if (m_actions.copy != nullptr) {
        m_actions.copy->setEnabled(state.copy);
        m_actions.paste->setEnabled(state.paste);
        m_actions.setDefault->setEnabled(state.setDefault);
    }
}

void TavrinEditorInputListWnd::updatePageSize(int index)
{
    TavrinEditorInputListPage* target = page(index);
    if (target == nullptr) {
        return;
    }
    const QSize size = target->size();
    // Resizing to the current size would do nothing, so the page is shrunk to zero and restored to
    // force a new layout. The icons and title labels are placed afterwards, from the final
    // geometry.
    target->resize(0, 0);
    target->resize(size);
    target->updateStIconPosition();
    target->updateTitleHeaderPosition();
}

// Sets checked to true without asking when the confirmation switch is off or does not exist.
void TavrinEditorInputListWnd::showConfirmation(bool& checked, const QString& message)
{
    if (m_actions.confirmation == nullptr || !m_actions.confirmation->isChecked()) {
        checked = true;
        return;
    }
    TavrinEditorInputListDialog dialog(this);
    dialog.setText(message);
    dialog.setIcon(QMessageBox::Question);
    // Points to a dialog on the stack, so it is set only while exec runs. A non-null value tells
    // onParameterLayerStopping that a page is waiting for an answer.
    m_question = &dialog;
    const int answer = dialog.exec();
    m_question = nullptr;
    // The flag outranks the button: if the user presses Ok after the layer has stopped but before
    // the queued reject is handled, the answer is still no and the page does not write.
    checked = answer == QMessageBox::Ok && !m_layerStopped;
    if (m_layerStopped) {
        // The asking table is still on the stack: nothing of it goes now.
        releasePages(true);
    }
}

void TavrinEditorInputListWnd::setCopyAction()
{
    if (TavrinEditorInputListPage* target = currentPage()) {
        (void)target->copyData();
    }
}

void TavrinEditorInputListWnd::setPasteAction()
{
    if (TavrinEditorInputListPage* target = currentPage()) {
        (void)target->pasteData();
    }
}

void TavrinEditorInputListWnd::setDefaultAction()
{
    if (TavrinEditorInputListPage* target = currentPage()) {
        (void)target->setDefaultData();
    }
}

void TavrinEditorInputListWnd::setChSelected()
{
    if (TavrinEditorInputListPage* target = currentPage()) {
        (void)target->selectCh();
    }
}

// Both link actions arrive here, and sender tells which one was triggered. It is null when the
// slot is called directly instead of through a signal.
void TavrinEditorInputListWnd::setStLink(bool checked)
{
    TavrinEditorInputListPage* target = currentPage();
    if (target != nullptr && target->tableView() != nullptr) {
        (void)target->tableView()->setStLinkFrom(qobject_cast<QAction*>(sender()), checked);
    }
}

void TavrinEditorInputListWnd::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Resize events can arrive before the tool bar and tabs have been made.
    if (event == nullptr || m_toolBar == nullptr || m_tabWidget == nullptr || !size().isValid()) {
        return;
    }
    m_toolBar->setGeometry(0, 0, width(), 36);
    // Leaves 20 pixels at the left, right and bottom, and 20 below the 36-pixel tool bar. At the
    // minimum of 512 by 400 the tabs get 472 by 324 and end at y = 380.
    m_tabWidget->setGeometry(20, 56, width() - 40, height() - 76);
}

void TavrinEditorInputListWnd::closeEvent(QCloseEvent* event)
{
    // Stored before the base class handles the event, while geometry and position are still those
    // the user left. restoreWindowSetting reads the same values.
    TavrinEditorSetting* setting = TavrinEditorSetting::getInstance();
    (void)setting->setPreInputListGeometry(saveGeometry());
    if (QApplication::desktop() != nullptr) {
        (void)setting->setPreInputListScreenNum(screenNumber(pos()));
        (void)setting->setPreInputListScreenCount(QGuiApplication::screens().size());
    }
    (void)setting->setPreInputListConfirmActState(m_actions.confirmation != nullptr &&
                                                  m_actions.confirmation->isChecked());
    QMainWindow::closeEvent(event);
}

unsigned int TavrinEditorInputListWnd::restoreWindowSetting()
{
    TavrinEditorSetting* setting = TavrinEditorSetting::getInstance();
    const QByteArray geometry = setting->preInputListGeometry();
    const int screenCount = setting->preInputListScreenCount();
    const int screenNum = setting->preInputListScreenNum();
    const bool confirm = setting->preInputListConfirmActState();
    // Without usable stored geometry the method ends here, and the confirmation switch keeps its
    // initial checked state.
    if (!restoreGeometry(geometry)) {
        return 0x80000000u;
    }
    QDesktopWidget* desktop = QApplication::desktop();
    if (desktop != nullptr) {
        // A changed number of screens, or a window now on another screen, moves it to a fixed
        // spot, unless the stored count was 1. Stored 2 and now 1 moves it; stored 1 and now 2
        // leaves it in place.
        if ((screenCount != QGuiApplication::screens().size() || screenNum != screenNumber(pos())) &&
            screenCount != 1) {
            move(80, 50);
        }
        // A negative side means that the window is larger than the desktop there. On 1280 by 800,
        // a window of 1400 by 700 gives a width of -120 and is resized to 1200 by 750; both sides
        // are set even if only one was too large.
        const QSize room = desktop->size() - size();
        if (room.width() < 0 || room.height() < 0) {
            resize(desktop->width() - 80, desktop->height() - 50);
        }
    }
    if (m_actions.confirmation != nullptr) {
        m_actions.confirmation->setChecked(confirm);
    }
    return 0;
}

} // namespace TAVRIN

/*
 * Builds two nested black plates under the window's root widget, the console plate inside the
 * editor plate. The constructor stops at the first plate it cannot allocate, so either pointer may
 * stay null; the getters hand that null on and resizeEvent() checks for it. On a resize the root
 * and the editor plate take the new size, while the console plate keeps its size and is only
 * moved.
 */
#include "TavrinEditorWindow.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QResizeEvent>

#include <new>

#include "UI/GUIWidget/PABase.h"
#include "jlib/jlib_log.h"

namespace TAVRIN {

namespace {
UIWidgets::PABase* makeBlackPlate(QWidget* parent, const QRect& geometry)
{
    // The nothrow form returns null instead of throwing, which is what makes the null checks here
    // and in the constructor meaningful.
    UIWidgets::PABase* plate = new (std::nothrow) UIWidgets::PABase(parent);
    if (plate != nullptr) {
        plate->setGeometry(geometry);
        (void)plate->addState(JVariant(0), UIWidgets::PaintStateInfo::Color, "#000000");
    }
    return plate;
}
} // namespace

TavrinEditorWindow::TavrinEditorWindow(int width, int height, UIWidgets::IGUISystem& gui)
    : UIWidgets::Window(width, height, gui), m_ConsoleWidget(nullptr), m_EditorWidget(nullptr)
{
    setWindowFlags(Qt::FramelessWindowHint);
    // Without a desktop the maximum width equals the minimum, 1280, so the root's width is then
    // fixed.
    const int desktopWidth = QApplication::desktop() != nullptr ? QApplication::desktop()->width() : kBaseWidth;
    getRootWidget()->setMinimumSize(kBaseWidth, kBaseHeight);
    getRootWidget()->setMaximumSize(desktopWidth, kTallHeight);
    m_EditorWidget = makeBlackPlate(getRootWidget(), QRect(0, 0, kBaseWidth, kBaseHeight));
    if (m_EditorWidget == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    m_EditorWidget->setObjectName(QStringLiteral("EditorWidget"));
    m_ConsoleWidget = makeBlackPlate(m_EditorWidget, QRect(kConsoleLeft, 0, kConsoleWidth, kConsoleHeight));
    if (m_ConsoleWidget == nullptr) {
        jlib_cfg_dbgbrk(__FILE__, __LINE__);
        return;
    }
    m_ConsoleWidget->setObjectName(QStringLiteral("ConsoleWidget"));
}

TavrinEditorWindow::~TavrinEditorWindow() {}

QWidget* TavrinEditorWindow::getEditorWidget() const
{
    return m_EditorWidget;
}

QWidget* TavrinEditorWindow::getConsoleWidget() const
{
    return m_ConsoleWidget;
}

void TavrinEditorWindow::resizeEvent(QResizeEvent* event)
{
    if (event == nullptr || event->size() == event->oldSize()) {
        return;
    }
    QWidget::resizeEvent(event);
    getRootWidget()->resize(event->size());
    if (m_EditorWidget != nullptr) {
        m_EditorWidget->resize(event->size());
    }
    if (m_ConsoleWidget != nullptr && event->size().width() > kBaseWidth) {
        // Half of the extra width goes to the left: at width 1480 the edge is (1480 - 1280) / 2 +
        // 122 = 222.
        m_ConsoleWidget->move(consoleLeft(event->size().width()), 0);
    }
}

} // namespace TAVRIN

/*
 * Builds the main window around a fixed-size root widget that shares the GUI system's model and
 * expression collections, and asks the user before closing.
 */
#include "UI/GUISystem/Window.h"

#include <QCloseEvent>
#include <QMessageBox>

#include "UI/GUISystem/IGUISystem.h"

namespace UIWidgets {

Window::Window(int width, int height, IGUISystem& system) : QMainWindow(nullptr), m_System(&system), m_Root(this)
{
    m_Root.setFixedSize(width, height);
    setCentralWidget(&m_Root);
    (void)m_Root.setCollections(system.modelDataCollection(), system.expressionCollection());
    setAttribute(Qt::WA_QuitOnClose);
}

void Window::closeEvent(QCloseEvent* event)
{
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, tr("GUISystem"), tr("Quit this program?"), QMessageBox::Ok | QMessageBox::Cancel,
                              QMessageBox::NoButton);
    if (answer == QMessageBox::Ok) {
        event->accept();
    } else {
        // An ignored close event makes close() return false and leaves the window visible.
        event->ignore();
    }
}

} // namespace UIWidgets

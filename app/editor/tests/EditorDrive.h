// Driving the real editor started in the test's own process (runEditor):
// the model picked in the dialog, the test's steps in the main window on
// the program's event loop, then the window closed without saving.
#ifndef APP_EDITOR_TESTS_EDITORDRIVE_H
#define APP_EDITOR_TESTS_EDITORDRIVE_H

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "TavrinEditorSelectMixerTypeDlg.h"
#include "zqtest/ModalAnswer.h"

namespace editortest {

// Closes the main window, answering the question about saving the show
// with "Don't Save"; quits when there is no main window.
inline void closeWithoutSaving()
{
    QObject* gui = qApp->findChild<QObject*>(QStringLiteral("GUISystem"));
    TAVRIN::TavrinClientGUI* root = qobject_cast<TAVRIN::TavrinClientGUI*>(gui);
    if (root == nullptr || root->mainWindow() == nullptr) {
        QApplication::quit();
        return;
    }
    (void)zqtest::answerBox(QStringLiteral("Don't Save"), [root] { (void)root->mainWindow()->close(); });
}

// Once the model dialog shows, picks model with the mouse and starts; then
// runs steps in the main window and closes it. A dialog that does not take
// the choice within the bound fails the test and is closed, which ends the
// program's start.
inline void driveEditor(const std::string& model, const std::function<void()>& steps)
{
    zqtest::ModalAnswerer answerer(zqtest::kModalBoundMs, qApp);
    answerer.expect(zqtest::answerWith<TAVRIN::TavrinEditorSelectMixerTypeDlg>(
        [model, steps](TAVRIN::TavrinEditorSelectMixerTypeDlg& dialog) -> QString {
            QAbstractButton* choice = dialog.findChild<QAbstractButton*>(QString::fromStdString(model));
            QAbstractButton* start = dialog.findChild<QAbstractButton*>(QStringLiteral("Start"));
            if (choice == nullptr || start == nullptr) {
                return QStringLiteral("no choice \"%1\" or no Start").arg(QString::fromStdString(model));
            }
            QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(5, 14));
            QTest::mouseClick(start, Qt::LeftButton);
            // The main window comes once the dialog's loop has ended.
            QTimer::singleShot(0, qApp, [steps] {
                steps();
                QTimer::singleShot(0, qApp, &closeWithoutSaving);
            });
            return QString();
        },
        QStringLiteral("the model dialog")));
}

} // namespace editortest

#endif

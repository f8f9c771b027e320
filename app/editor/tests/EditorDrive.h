// Driving the real editor started in the test's own process (runEditor):
// the model picked in the dialog, the test's steps in the main window on
// the program's event loop, then the window closed without saving.
#ifndef APP_EDITOR_TESTS_EDITORDRIVE_H
#define APP_EDITOR_TESTS_EDITORDRIVE_H

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TavrinClientGUI.h"
#include "TavrinClientWindow.h"
#include "TavrinEditorSelectMixerTypeDlg.h"

namespace editortest {

// Answers the question about saving the show with "Don't Save".
inline void answerSaveQuestion()
{
    QTimer* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == QLatin1String("Don't Save")) {
                button->click();
                poll->deleteLater();
                return;
            }
        }
    });
    poll->start(20);
}

// Once the model dialog shows, picks model with the mouse and starts; then
// runs steps in the main window and closes it.
inline void driveEditor(const std::string& model, const std::function<void()>& steps)
{
    QTimer* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, model, steps] {
        TAVRIN::TavrinEditorSelectMixerTypeDlg* dialog = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            dialog = dialog != nullptr ? dialog : qobject_cast<TAVRIN::TavrinEditorSelectMixerTypeDlg*>(top);
        }
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        poll->deleteLater();
        QAbstractButton* choice = dialog->findChild<QAbstractButton*>(QString::fromStdString(model));
        QAbstractButton* start = dialog->findChild<QAbstractButton*>(QStringLiteral("Start"));
        if (choice == nullptr || start == nullptr) {
            ADD_FAILURE() << "no model choice in the dialog";
            dialog->reject();
            return;
        }
        QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(5, 14));
        QTest::mouseClick(start, Qt::LeftButton);
        // The main window comes once the dialog's loop has ended.
        QTimer::singleShot(0, qApp, [steps] {
            steps();
            answerSaveQuestion();
            QObject* gui = qApp->findChild<QObject*>(QStringLiteral("GUISystem"));
            TAVRIN::TavrinClientGUI* root = qobject_cast<TAVRIN::TavrinClientGUI*>(gui);
            if (root != nullptr && root->mainWindow() != nullptr) {
                QTimer::singleShot(0, root->mainWindow(), &QWidget::close);
            } else {
                QApplication::quit();
            }
        });
    });
    poll->start(20);
}

} // namespace editortest

#endif

#include "TavrinEditorModalDlg.h"

#include <QCoreApplication>

#include "TavrinClientGUI.h"

namespace TAVRIN {

TavrinEditorModalDlg::TavrinEditorModalDlg(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
    // Activating the main window again after the dialog re-enables them.
    TavrinClientGUI* gui =
        qobject_cast<TavrinClientGUI*>(QCoreApplication::instance()->findChild<QObject*>(QStringLiteral("GUISystem")));
    if (gui != nullptr) {
        (void)gui->setTavrinEnable(false, false);
    }
}

} // namespace TAVRIN

// The base of the editor's modal dialogs: fixed-size, no help button, and
// the console screen and menus held while it is up.
#ifndef APP_EDITOR_TAVRINEDITORMODALDLG_H
#define APP_EDITOR_TAVRINEDITORMODALDLG_H

#include <QDialog>

namespace TAVRIN {

class TavrinEditorModalDlg : public QDialog {
    Q_OBJECT
public:
    explicit TavrinEditorModalDlg(QWidget* parent);
};

} // namespace TAVRIN

#endif

// The About box: the editor's artwork and its version.
#ifndef APP_EDITOR_TAVRINEDITORABOUTDLG_H
#define APP_EDITOR_TAVRINEDITORABOUTDLG_H

#include "TavrinEditorModalDlg.h"

namespace TAVRIN {

class TavrinEditorAboutDlg : public TavrinEditorModalDlg {
    Q_OBJECT
public:
    explicit TavrinEditorAboutDlg(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace TAVRIN

#endif

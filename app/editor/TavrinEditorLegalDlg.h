// The Legal window: the licence notices of the components in the program.
#ifndef APP_EDITOR_TAVRINEDITORLEGALDLG_H
#define APP_EDITOR_TAVRINEDITORLEGALDLG_H

#include "TavrinEditorModalDlg.h"

class QTextEdit;

namespace TAVRIN {

class TavrinEditorLegalDlg : public TavrinEditorModalDlg {
    Q_OBJECT
public:
    // The notice texts, ending with a null entry.
    static const char* const* noticeTexts();

    explicit TavrinEditorLegalDlg(QWidget* parent);
    static uint32_t setLicense(QTextEdit& view, const char* text);
    QTextEdit* textView() const { return m_Text; }

public slots:
    void onOK();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextEdit* m_Text;
};

} // namespace TAVRIN

#endif

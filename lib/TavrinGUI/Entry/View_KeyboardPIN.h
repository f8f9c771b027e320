// Sets the four-digit PIN of the personal monitor-mix app. The stored PIN
// is never shown; only its digest is kept. An empty OK changes nothing:
// clearing the PIN takes CLEAR, then OK.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDPIN_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDPIN_H

#include "TavrinGUI/Entry/View_AbstractIncoming.h"

namespace TAVRIN {

class View_KeyboardPIN : public View_AbstractIncoming {
    Q_OBJECT
public:
    View_KeyboardPIN(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardPIN() override;

    unsigned int setPIN(const QString& pin);
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;
    Widget_LineEdit* entry() const { return m_lineEdit; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }

private slots:
    void clearedEntry();

protected:
    unsigned int onDone() override;
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;

private:
    Widget_LineEdit* m_lineEdit;
    Widget_SoftKeyboard* m_softKeyboard;
    bool m_clearRequested;
};

}  // namespace TAVRIN

#endif

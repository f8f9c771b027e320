// Renames the console unit: the device name under which it is known on
// the network.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDUNITNAME_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDUNITNAME_H

#include "TavrinGUI/Entry/View_AbstractIncoming.h"

namespace TAVRIN {

// Pairs one line entry with a full soft keyboard to edit a single model parameter. getDeviceName
// gives an empty string and setDeviceName an error code while that parameter has no model data, so
// callers need no check of their own.
class View_KeyboardUnitname : public View_AbstractIncoming {
    Q_OBJECT
public:
    // Limit in characters, applied once in the constructor; eventOpen adds the byte limit taken
    // from the model.
    static const int kMaxLength = 16;

    View_KeyboardUnitname(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardUnitname() override;

    QString getDeviceName() const;
    unsigned int setDeviceName(const QString& name);
    Widget_LineEdit* entry() const { return m_lineEdit; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }

    jerr_t eventOpen(const QRect& rect, const QMap<QString, QVariant>& options) override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

protected:
    unsigned int onDone() override;

private:
    Widget_LineEdit* m_lineEdit;
    Widget_SoftKeyboard* m_softKeyboard;
};

}  // namespace TAVRIN

#endif

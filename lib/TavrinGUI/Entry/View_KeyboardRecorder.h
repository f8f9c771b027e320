// Renames a file on the recorder's USB storage (its extension kept) or
// names a new folder there. Closes itself when the recorder starts to play
// or record, blinks its record standby or loses its USB storage.
#ifndef TAVRINGUI_ENTRY_VIEW_KEYBOARDRECORDER_H
#define TAVRINGUI_ENTRY_VIEW_KEYBOARDRECORDER_H

#include "TavrinGUI/Entry/View_AbstractIncoming.h"

namespace UIWidgets {
class PALabel;
}

namespace TAVRIN {

class View_KeyboardRecorder : public View_AbstractIncoming {
    Q_OBJECT
public:
    enum EditMode : unsigned int { EDIT_NONE = 0, EDIT_RENAME = 1, EDIT_MAKEDIR = 2 };
    // A name on the storage holds at most 255 UTF-8 bytes.
    static const int kNameBytes = 255;

    View_KeyboardRecorder(UIWidgets::ViewInfo& info, QWidget* parent);
    ~View_KeyboardRecorder() override;

    // "rename" with the file's name, or "makeDir".
    static bool hasRequiredOptions(const QMap<QString, QVariant>& options);

    jerr_t eventClose() override;
    jerr_t eventNotification(const QMap<QString, QVariant>& options) override;
    unsigned int setDefaultFocus() override;
    unsigned int updateFocus(QWidget& widget) override;

    unsigned int editMode() const { return m_editMode; }
    Widget_LineEdit* nameEntry() const { return m_lineEdit; }
    Widget_SoftKeyboard* keyboard() const { return m_softKeyboard; }
    UIWidgets::PALabel* captionLabel() const { return m_caption; }
    UIWidgets::PALabel* extensionLabel() const { return m_extension; }

public slots:
    void softKeyCancel();
    void recPrepareEvent(bool recPrepare);
    void notifyRecPlay(int type);

protected:
    jerr_t takeOptions(const QMap<QString, QVariant>& options) override;
    unsigned int onDone() override;

private:
    void connectList(bool on);

    unsigned int m_editMode;
    UIWidgets::PALabel* m_caption;
    UIWidgets::PALabel* m_extension;
    Widget_LineEdit* m_lineEdit;
    Widget_SoftKeyboard* m_softKeyboard;
    QString m_oldFileName;
    QString m_oldExtension;
};

}  // namespace TAVRIN

#endif

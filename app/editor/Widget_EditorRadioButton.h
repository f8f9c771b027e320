// An editor radio button: a button image and a text image per check state.
#ifndef APP_EDITOR_WIDGET_EDITORRADIOBUTTON_H
#define APP_EDITOR_WIDGET_EDITORRADIOBUTTON_H

#include <QRadioButton>

#include "EditorImage.h"

namespace TAVRIN {

class Widget_EditorRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit Widget_EditorRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) {}
    // A null name leaves that image as it is.
    void setButtonImage(const char* checked, const char* unchecked);
    void setTextImage(const char* checked, const char* unchecked);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole rectangle takes clicks, not only the indicator and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    EditorImage m_ButtonOn;
    EditorImage m_ButtonOff;
    EditorImage m_TextOn;
    EditorImage m_TextOff;
};

} // namespace TAVRIN

#endif

// An editor push button drawn from a normal and a pressed image.
#ifndef APP_EDITOR_WIDGET_EDITORPUSHBUTTON_H
#define APP_EDITOR_WIDGET_EDITORPUSHBUTTON_H

#include <QPushButton>

#include "EditorImage.h"

namespace TAVRIN {

class Widget_EditorPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit Widget_EditorPushButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    void setOpaquePaint(bool on) { setAttribute(Qt::WA_OpaquePaintEvent, on); }
    // A null name leaves that image as it is.
    void setButtonImage(const char* normal, const char* pressed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EditorImage m_Normal;
    EditorImage m_Pressed;
};

} // namespace TAVRIN

#endif

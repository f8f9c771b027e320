// The main window: carries the root widget that courses place views on.
#ifndef UI_GUISYSTEM_WINDOW_H
#define UI_GUISYSTEM_WINDOW_H

#include <QMainWindow>

#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {

class IGUISystem;

class Window : public QMainWindow {
    Q_OBJECT
public:
    Window(int width, int height, IGUISystem& system);
    PAWidget* getRootWidget() { return &m_Root; }
    IGUISystem& getGUISystem() const { return *m_System; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    IGUISystem* m_System;
    PAWidget m_Root;
};

} // namespace UIWidgets

#endif

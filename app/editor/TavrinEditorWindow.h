// The editor's whole picture at editor pixels: the editor frame and, inside
// it, the console's 800 x 480 screen, kept centred over extra width.
#ifndef APP_EDITOR_TAVRINEDITORWINDOW_H
#define APP_EDITOR_TAVRINEDITORWINDOW_H

#include "UI/GUISystem/Window.h"

namespace UIWidgets {
class PABase;
}

namespace TAVRIN {

class TavrinEditorWindow : public UIWidgets::Window {
    Q_OBJECT
public:
    static const int kBaseWidth = 1280;
    static const int kBaseHeight = 700;
    static const int kTallHeight = 850;
    static const int kConsoleLeft = 122;
    static const int kConsoleWidth = 800;
    static const int kConsoleHeight = 480;

    TavrinEditorWindow(int width, int height, UIWidgets::IGUISystem& gui);
    ~TavrinEditorWindow() override;

    QWidget* getEditorWidget() const;
    QWidget* getConsoleWidget() const;

    // The console's left edge for an editor width: centred over any width
    // above the base.
    static int consoleLeft(int width) { return (width - kBaseWidth) / 2 + kConsoleLeft; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    UIWidgets::PABase* m_ConsoleWidget;
    UIWidgets::PABase* m_EditorWidget;
};

} // namespace TAVRIN

#endif

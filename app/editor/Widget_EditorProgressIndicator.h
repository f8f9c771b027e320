// The small spinning circle shown while a connection attempt lasts: twelve
// frames swapped every 125 ms.
#ifndef APP_EDITOR_WIDGET_EDITORPROGRESSINDICATOR_H
#define APP_EDITOR_WIDGET_EDITORPROGRESSINDICATOR_H

#include <cstdint>

#include "UI/GUIWidget/PABase.h"

namespace TAVRIN {

class Widget_EditorProgressIndicator : public UIWidgets::PABase {
    Q_OBJECT
public:
    static const int kFrames = 12;
    static const int kFrameMs = 125;
    static const char* const kFrameImages[kFrames];

    explicit Widget_EditorProgressIndicator(QWidget* parent);
    ~Widget_EditorProgressIndicator() override;

    uint32_t start();
    uint32_t stop();
    bool isRunning() const { return m_TimerId != 0; }
    int frame() const { return m_Frame; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int m_TimerId;
    int m_Frame;
};

} // namespace TAVRIN

#endif

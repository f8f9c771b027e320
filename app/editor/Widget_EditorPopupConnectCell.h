// One console found by discovery, and the row of the connect pop-up's
// list that shows it. A press on a row is delayed so that a drag over the
// list scrolls it instead of choosing a row.
#ifndef APP_EDITOR_WIDGET_EDITORPOPUPCONNECTCELL_H
#define APP_EDITOR_WIDGET_EDITORPOPUPCONNECTCELL_H

#include <QPoint>

#include <cstdint>
#include <string>

#include "UI/GUIWidget/PATableCell.h"

namespace UIWidgets {
class PALabel;
}

namespace TAVRIN {

struct HOST_INFO {
    std::string mixerName;  // the host name the console announces (UTF-8)
    std::string ipAddress;  // dotted IPv4 text
    unsigned char macAddress[6] = {};
    bool isSameModel = false;
    uint8_t connectStatus = 0;  // 1: the console takes no further connection
    std::string productName;
};

class Widget_EditorPopupConnectCell : public UIWidgets::PATableCell {
    Q_OBJECT
public:
    enum PressState { PRESS_IDLE = 0, PRESS_WAITING = 1, PRESS_DRAGGING = 2, PRESS_PRESSED = 3 };
    static const int kDelayMs = 300;
    static const int kDragDistance = 10;

    Widget_EditorPopupConnectCell(const QSize& size, QWidget* parent);

    uint32_t setHostInfo(const HOST_INFO& info);
    const HOST_INFO& getHostInfo() const { return m_Info; }
    uint32_t stopDelayTimer();
    PressState pressState() const { return m_PressState; }

signals:
    void pressed(uint32_t index);
    void released(uint32_t index);

public slots:
    void paintLabelMixerName(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintLabelIPAddress(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);
    void paintBaseStatus(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void styleLabel(UIWidgets::PAWidget& widget, bool& returnConsumed);

    UIWidgets::PALabel* m_MixerName;
    UIWidgets::PAWidget* m_Status;
    UIWidgets::PALabel* m_IPAddress;
    HOST_INFO m_Info;
    QPoint m_PressPosition;
    int m_DelayTimer;
    PressState m_PressState;
};

} // namespace TAVRIN

#endif

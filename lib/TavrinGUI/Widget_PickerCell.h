// One row of the value picker: a label, and a tap told from a hold (300 ms)
// and a drag (10 pixels).
#ifndef TAVRINGUI_WIDGET_PICKERCELL_H
#define TAVRINGUI_WIDGET_PICKERCELL_H

#include <QPoint>
#include <QPointer>

#include "UI/GUIWidget/PALabel.h"
#include "UI/GUIWidget/PATableCell.h"

namespace TAVRIN {

class Widget_PickerCell : public UIWidgets::PATableCell {
    Q_OBJECT
public:
    enum TouchState { TOUCH_IDLE = 0, TOUCH_PRESSED = 1, TOUCH_DRAGGING = 2, TOUCH_HELD = 3 };
    static const int kHoldMs = 300;
    static const int kDragDistance = 10;
    static const unsigned int kTagBase = 0x7F00;

    Widget_PickerCell(const QSize& size, QWidget* parent);

    unsigned int setTitle(const QString& title);
    QString title() const;
    unsigned int setTitleFontId(unsigned int id);
    unsigned int setTitleColor(const QColor& color);
    void setCellIndex(short index) { setTag(static_cast<uint16_t>(kTagBase + index)); }
    short cellIndex() const { return static_cast<short>(static_cast<int16_t>(tag() - kTagBase)); }
    TouchState touchState() const { return m_touchState; }
    UIWidgets::PALabel* label() const { return m_label; }

signals:
    void pressed(uint32_t index);
    void released(uint32_t index);

protected:
    // What the touch signals carry and say; the pop-up menu's cells differ.
    virtual uint32_t touchIndex() const { return static_cast<uint32_t>(cellIndex()); }
    virtual const char* timerFailureText() const
    {
        return "<< Widget_PickerCell::mousePressEvent - couldn't start timer\n";
    }
    // A move while held; the picker ignores it.
    virtual void heldMoved() {}

    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void stopTimer();
    // The table scrolls on what its cells pass on.
    void passOn(QMouseEvent* event);

    QPointer<UIWidgets::PALabel> m_label;
    QPoint m_pressPoint;
    int m_timerId;
    TouchState m_touchState;
};

}  // namespace TAVRIN

#endif

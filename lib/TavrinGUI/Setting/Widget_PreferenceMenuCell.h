// One row of the preference page's group menu: a tap or a 300 ms hold
// selects it, a drag of 10 pixels scrolls the menu instead.
#ifndef TAVRINGUI_SETTING_WIDGET_PREFERENCEMENUCELL_H
#define TAVRINGUI_SETTING_WIDGET_PREFERENCEMENUCELL_H

#include <QPoint>

#include "UI/GUIWidget/PATableCell.h"

namespace UIWidgets {
class PALabel;
}

namespace TAVRIN {

class Widget_PreferenceMenuCell : public UIWidgets::PATableCell {
    Q_OBJECT
public:
    // A press leads from idle to waiting. Waiting becomes held when the timer fires or dragging
    // when the pointer moves far enough; a release before either is a tap. The release returns the
    // state to idle.
    enum TouchState { TOUCH_IDLE = 0, TOUCH_WAITING = 1, TOUCH_DRAGGING = 2, TOUCH_HELD = 3 };
    static constexpr int kHoldMs = 300;
    static constexpr int kDragDistance = 10;

    explicit Widget_PreferenceMenuCell(QWidget* parent);
    ~Widget_PreferenceMenuCell() override;
    unsigned int setTitle(const QString& title);
    QString title() const;
    TouchState touchState() const { return m_state; }

signals:
    // Sent for a tap or a hold, and again for moves during a hold, but not for a drag.
    void pressed(uint32_t index);
    void released(uint32_t index);

public slots:
    void paintMenuTitle(UIWidgets::PAWidget& widget, QPaintEvent& event, bool& returnConsumed);

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void stopTimer();

    UIWidgets::PALabel* m_label;
    // Where the press began, in the row's own coordinates; the drag distance is measured from
    // here.
    QPoint m_pressPosition;
    // Zero while no hold timer runs.
    int m_timerId;
    TouchState m_state;
};

}  // namespace TAVRIN

#endif

// What the scene and library list rows share: a press counts for the row
// only after the scroll wait time, and a move of more than 10 pixels before
// then leaves the press to the list, which scrolls.
#ifndef TAVRINGUI_SCENE_WIDGET_LISTCELLBASE_H
#define TAVRINGUI_SCENE_WIDGET_LISTCELLBASE_H

#include <QPoint>

#include "TavrinGUI/TavrinTableCell.h"
#include "UI/GUIWidget/PATable.h"

namespace TAVRIN {

class Widget_Label;

class Widget_ListCellBase : public TavrinTableCell {
    Q_OBJECT
public:
    enum PressState : unsigned int { PRESS_IDLE = 0, PRESS_WAITING = 1, PRESS_SCROLLING = 2, PRESS_PRESSED = 3 };
    static const unsigned int ScrollDisable = 0;
    static const unsigned int ScrollEnable = 300;
    static const int MoveThreshold = 10;

    Widget_ListCellBase(QWidget* parent, unsigned int index, ItemCache* item);

    unsigned int setScrollWaitTime(unsigned int ms)
    {
        m_scrollWaitTime = ms;
        return 0;
    }
    unsigned int scrollWaitTime() const { return m_scrollWaitTime; }
    PressState pressState() const { return m_pressState; }
    QColor textColor() const;

    void setSelected(bool selected) override;
    bool isSelected() const override;
    double getTimeLineValue() const override;
    unsigned int setTimeLineValue(double value) override;
    // Puts a text into the title and styles it for the selection.
    unsigned int attachLabel(Widget_Label& label, const char* text);

signals:
    void pressed(UIWidgets::PAWidget* pWidget, jsize32_t index);
    void released(UIWidgets::PAWidget* pWidget, jsize32_t index);

protected:
    virtual void pressedEvent();
    virtual void releasedEvent(const QMouseEvent& event);
    // Restyles what follows the selection besides the title.
    virtual void selectionChanged(bool) {}
    void stopTimer(int& timerId);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    Widget_Label* m_title;

private:
    unsigned int m_scrollWaitTime;
    PressState m_pressState;
    int m_waitTimer;
    QPoint m_pressPosition;
};

}  // namespace TAVRIN

#endif

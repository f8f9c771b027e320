// A touch-style scroller: one content widget moved by drags, momentum
// flicks, a panel encoder or animated offsets, snapped to a grid.
#ifndef UI_GUIWIDGET_PASCROLLAREA_H
#define UI_GUIWIDGET_PASCROLLAREA_H

#include <cstdint>

#include <QEasingCurve>
#include <QList>
#include <QPropertyAnimation>

#include "UI/GUIWidget/PAWidget.h"

namespace UIWidgets {

class PAScrollArea : public PAWidget {
    Q_OBJECT
    Q_PROPERTY(int offsetValue READ offsetValue WRITE setOffsetValue)

public:
    static const unsigned AdjustAnimation = 300;
    static const unsigned MomentumScrollInterval = 50;

    explicit PAScrollArea(QWidget* parent);
    ~PAScrollArea() override;

    virtual int offsetValue() const { return m_Offset; }
    virtual void setScrollType(Qt::Orientation type) { m_ScrollType = type; }
    virtual Qt::Orientation scrollType() const { return m_ScrollType; }
    virtual unsigned setContentWidget(PAWidget* widget);
    virtual PAWidget* contentWidget() const { return m_Content; }
    // Forgets the content where it stands, for an owner about to delete it:
    // taking it out first would hide it and move each of its widgets.
    PAWidget* takeContentWidget();
    virtual void setGridSize(unsigned size) { m_GridSize = size; }
    virtual unsigned gridSize() const { return m_GridSize; }
    virtual void setAdjustDuration(unsigned ms);
    virtual unsigned adjustDuration() const { return m_AdjustDuration; }
    virtual void setScrollEasingCurve(QEasingCurve::Type type) { m_Animation.setEasingCurve(type); }
    virtual QEasingCurve::Type scrollEasingCurve() const { return m_Animation.easingCurve().type(); }
    virtual int willScroll();
    virtual int didScroll();
    virtual int willOffsetChange(int) { return 0; }

    void setEnableMomentum(bool on) { m_MomentumEnabled = on; }
    void setScrollDisabled(bool on) { m_ScrollDisabled = on; }
    bool isScrollDisabled() const { return m_ScrollDisabled; }
    bool isAnimating() const;
    void stopAnimation(bool keepAnimation);
    int gridIndex() const { return m_GridIndex; }
    float velocity() const { return m_Velocity; }
    bool isMomentumRunning() const { return m_MomentumTimer != 0; }
    QPropertyAnimation& animation() { return m_Animation; }
    // One momentum step, as the timer runs it.
    void momentumStep();

    static unsigned acceleration(unsigned n, unsigned speed);

public slots:
    virtual void setOffsetValue(int32_t value);
    virtual void setOffsetValueWithAnimated(int32_t value, int32_t duration, bool enableEmitAnimStart);
    void setOffsetValueWithAnimated(int32_t value, int32_t duration)
    {
        setOffsetValueWithAnimated(value, duration, false);
    }

signals:
    void offsetChanged();
    void contentResized();
    void pressed();
    void released();
    void animationStarted();
    void animationFinished();

protected:
    void setContentWidgetWithoutSignal(PAWidget* widget);
    int contentLength() const;
    int areaLength() const;
    int calcGridIndex();
    int offsetValueAdjustedToGrid(const QPoint& point, bool quick);
    int along(const QPoint& point) const { return m_ScrollType == Qt::Horizontal ? point.x() : point.y(); }
    // The last pointer positions of a drag, newest first.
    const QList<QPoint>& recentPoints() const { return m_RecentPoints; }
    // Ends a drag where it is: no flick, no snap to the grid.
    void endDragInPlace();
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool panelEncoderTick(HUIEncoderEvent* event) override;

private:
    void stopMomentum();

    QList<QPoint> m_RecentPoints;
    QList<unsigned> m_RecentTimes;
    bool m_Pressed = false;
    PAWidget* m_Content = nullptr;
    bool m_ScrollDisabled = false;
    Qt::Orientation m_ScrollType = Qt::Horizontal;
    int m_Offset = 0;
    int m_GridIndex = 0;
    unsigned m_GridSize = 0;
    QPoint m_PressPoint;
    unsigned m_PressTime = 0;
    bool m_MomentumEnabled = false;
    int m_MomentumTimer = 0;
    float m_Velocity = 0.0f;
    QPropertyAnimation m_Animation;
    unsigned m_AdjustDuration = AdjustAnimation;
};

} // namespace UIWidgets

#endif

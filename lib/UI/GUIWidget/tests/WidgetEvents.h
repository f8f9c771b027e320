// Synthetic pointer and touch input for the widget tests.
#ifndef UI_GUIWIDGET_TESTS_WIDGETEVENTS_H
#define UI_GUIWIDGET_TESTS_WIDGETEVENTS_H

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTouchEvent>

namespace guitest {

// Sends one mouse event; returns whether the widget accepted it.
inline bool mouse(QWidget& widget, QEvent::Type type, QPoint pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A move names no triggering button, but the left button stays in the held set, so a MouseMove
    // reads as a drag. A release has it the other way round: left is the trigger and nothing is
    // held any more.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), widget.mapToGlobal(pos), button, buttons, modifiers);
    // Starts out accepted, so a false result means the widget ignored the event.
    event.setAccepted(true);
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

inline QTouchDevice* touchDevice()
{
    // Created on the first call and then shared, so touch events of one process come from one
    // device.
    static QTouchDevice* device = QTest::createTouchDevice();
    return device;
}

inline void touch(QWidget& widget, QEvent::Type type, int id, Qt::TouchPointState state, QPointF pos)
{
    QTouchEvent::TouchPoint point(id);
    point.setState(state);
    point.setPos(pos);
    QTouchEvent event(type, touchDevice(), Qt::NoModifier, state, {point});
    QApplication::sendEvent(&widget, &event);
}

} // namespace guitest

#endif

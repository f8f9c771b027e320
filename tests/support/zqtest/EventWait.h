// Polls a condition on the GUI thread, running its events meanwhile, until
// it holds or the time is up (the condition usually waits for a posted
// event or a timer of the program under test).
#ifndef ZQTEST_EVENTWAIT_H
#define ZQTEST_EVENTWAIT_H

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace zqtest {

inline bool waitForEvents(const std::function<bool()>& condition, int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs events until `object` has no timer of `intervalMs` left: a step the
// object starts on a timer and ends by killing it when it fires (a hold, a
// drag delay) has then been taken, however late the machine got to it.
inline bool waitForTimerEnd(QObject* object, int intervalMs, int timeoutMs = 60000)
{
    return waitForEvents(
        [&] {
            for (const QAbstractEventDispatcher::TimerInfo& timer :
                 QAbstractEventDispatcher::instance()->registeredTimers(object)) {
                if (timer.interval == intervalMs) {
                    return false;
                }
            }
            return true;
        },
        timeoutMs);
}

}  // namespace zqtest

#endif

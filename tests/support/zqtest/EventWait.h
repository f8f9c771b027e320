// Polls a condition on the GUI thread, running its events meanwhile, until
// it holds or the time is up (the condition usually waits for a posted
// event or a timer of the program under test).
#ifndef ZQTEST_EVENTWAIT_H
#define ZQTEST_EVENTWAIT_H

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace zqtest {

inline bool waitForEvents(const std::function<bool()>& condition, int timeoutMs = 5000)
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

}  // namespace zqtest

#endif

// Moves the running animations under the application's windows to their end
// at once, for tests that look at where a slide or fade leads rather than at
// the motion itself. Each animation stops as it would by itself: its
// finished signal runs the steps that follow it.
#ifndef ZQTEST_ANIMATIONS_H
#define ZQTEST_ANIMATIONS_H

#include <QAbstractAnimation>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace zqtest {

// The number of animations moved to their end. One that loops for ever has
// no end and is left running, as is one that a group drives.
inline int finishAnimations()
{
    std::vector<QPointer<QAbstractAnimation>> running;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QAbstractAnimation* animation : top->findChildren<QAbstractAnimation*>()) {
            if (animation->state() == QAbstractAnimation::Running && animation->group() == nullptr &&
                animation->totalDuration() >= 0) {
                running.emplace_back(animation);
            }
        }
    }
    int finished = 0;
    for (const QPointer<QAbstractAnimation>& animation : running) {
        // An earlier one's finished steps may have ended or deleted it.
        if (animation.isNull() || animation->state() != QAbstractAnimation::Running) {
            continue;
        }
        animation->setCurrentTime(animation->direction() == QAbstractAnimation::Forward ? animation->totalDuration()
                                                                                       : 0);
        ++finished;
    }
    return finished;
}

}  // namespace zqtest

#endif

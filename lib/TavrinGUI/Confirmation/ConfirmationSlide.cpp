#include "TavrinGUI/Confirmation/ConfirmationSlide.h"

namespace TAVRIN {
namespace confirmation {

bool runSlide(QAbstractAnimation& animation, QAbstractAnimation::Direction direction)
{
    const QAbstractAnimation::State state = animation.state();
    if (animation.direction() != direction) {
        animation.setDirection(direction);
        switch (state) {
        case QAbstractAnimation::Stopped:
            animation.start();
            break;
        case QAbstractAnimation::Paused:
            animation.resume();
            break;
        case QAbstractAnimation::Running:
            animation.pause();
            animation.resume();
            break;
        }
        return true;
    }
    if (state == QAbstractAnimation::Running) {
        return false;
    }
    const int end = direction == QAbstractAnimation::Forward ? animation.duration() : 0;
    if (animation.currentTime() == end) {
        return false;
    }
    if (state == QAbstractAnimation::Stopped) {
        animation.start();
    } else {
        animation.resume();
    }
    return true;
}

}  // namespace confirmation
}  // namespace TAVRIN

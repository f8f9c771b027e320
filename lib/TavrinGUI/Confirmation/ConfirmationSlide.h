// The slides of the confirmation panel and the message bar: an animation run
// towards one end, reversing from where it is when it was on its way to the
// other end.
#ifndef TAVRINGUI_CONFIRMATION_CONFIRMATIONSLIDE_H
#define TAVRINGUI_CONFIRMATION_CONFIRMATIONSLIDE_H

#include <QAbstractAnimation>

namespace TAVRIN {
namespace confirmation {

// True when the animation was started or resumed towards `direction`; false
// when it already rests at that end or is running there.
bool runSlide(QAbstractAnimation& animation, QAbstractAnimation::Direction direction);

}  // namespace confirmation
}  // namespace TAVRIN

#endif

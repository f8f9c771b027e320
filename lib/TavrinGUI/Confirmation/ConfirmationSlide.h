// The slides of the confirmation panel and the message bar: an animation run
// towards one end, reversing from where it is when it was on its way to the
// other end.
#ifndef TAVRINGUI_CONFIRMATION_CONFIRMATIONSLIDE_H
#define TAVRINGUI_CONFIRMATION_CONFIRMATIONSLIDE_H

#include <QAbstractAnimation>

#include "UI/GUIWidget/UIResults.h"

class QPropertyAnimation;
class QWidget;

namespace UIWidgets {
class View;
}

namespace TAVRIN {
namespace confirmation {

// True when the animation was started or resumed towards `direction`; false
// when it already rests at that end or is running there.
bool runSlide(QAbstractAnimation& animation, QAbstractAnimation::Direction direction);

// The panel slide of full-screen pop-ups: the panel's position over ms,
// out-back easing with overshoot 0.8.
void prepareSlide(QPropertyAnimation& slide, QWidget* panel, int ms);
// Slides the panel from below the screen to the middle of the view: the
// view's opened slot finishes the open (pending), or nothing is pending
// when it rests there already.
jerr_t slideIn(QPropertyAnimation& slide, UIWidgets::View& view, const QWidget& panel, int belowScreen);
// Slides it back; the view's closed slot finishes the close.
jerr_t slideOut(QPropertyAnimation& slide, UIWidgets::View& view);

}  // namespace confirmation
}  // namespace TAVRIN

#endif

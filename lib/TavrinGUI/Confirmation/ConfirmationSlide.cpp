#include "TavrinGUI/Confirmation/ConfirmationSlide.h"

#include <QEasingCurve>
#include <QPropertyAnimation>

#include "UI/GUISystem/View.h"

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

void prepareSlide(QPropertyAnimation& slide, QWidget* panel, int ms)
{
    if (panel != nullptr) {
        slide.setTargetObject(panel);
    }
    slide.setPropertyName("pos");
    slide.setDuration(ms);
    QEasingCurve curve(QEasingCurve::OutBack);
    curve.setOvershoot(0.8);
    slide.setEasingCurve(curve);
}

jerr_t slideIn(QPropertyAnimation& slide, UIWidgets::View& view, const QWidget& panel, int belowScreen)
{
    const int left = (view.width() - panel.width()) / 2;
    const int top = (view.height() - panel.height()) / 2;
    slide.setStartValue(QPoint(left, belowScreen));
    slide.setEndValue(QPoint(left, top));
    QObject::disconnect(&slide, nullptr, nullptr, nullptr);
    if (!runSlide(slide, QAbstractAnimation::Forward)) {
        return UIWidgets::RES_NONE;
    }
    QObject::connect(&slide, &QAbstractAnimation::finished, &view, &UIWidgets::View::opened);
    return UIWidgets::RES_PENDING;
}

jerr_t slideOut(QPropertyAnimation& slide, UIWidgets::View& view)
{
    QObject::disconnect(&slide, nullptr, nullptr, nullptr);
    if (!runSlide(slide, QAbstractAnimation::Backward)) {
        return UIWidgets::RES_NONE;
    }
    QObject::connect(&slide, &QAbstractAnimation::finished, &view, &UIWidgets::View::closed);
    return UIWidgets::RES_PENDING;
}

}  // namespace confirmation
}  // namespace TAVRIN

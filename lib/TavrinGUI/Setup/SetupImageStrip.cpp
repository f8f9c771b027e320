/*
 * Builds a picture widget that is only looked at, and reports failure by its return code.
 */
#include "TavrinGUI/Setup/SetupImageStrip.h"

#include <QRect>

#include <new>

#include "UI/GUIWidget/PABase.h"

namespace TAVRIN {
namespace setup {

unsigned int createImageStrip(QWidget* parent, const QRect& rect, const char* image)
{
    // The nothrow form answers null instead of throwing, which the check below relies on.
    UIWidgets::PABase* base = new (std::nothrow) UIWidgets::PABase(parent);
    if (base == nullptr) {
        return 0x80000000u;
    }
    (void)base->addState(JVariant(0u), UIWidgets::PaintStateInfo::Image, image);
    base->setGeometry(rect);
    base->setClickable(false);
    base->setDebuggable(false);
    base->setOpaquePaint(false);
    // Qt hands mouse events on to the widgets underneath.
    base->setAttribute(Qt::WA_TransparentForMouseEvents);
    return 0;
}

}  // namespace setup
}  // namespace TAVRIN

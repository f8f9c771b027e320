// The source that feeds an input channel or a stereo input in the channel
// view: an icon for the kind of source and the port under it.
#ifndef TAVRINGUI_MAIN_WIDGET_MODULETHUMBINPUTPATCH_H
#define TAVRINGUI_MAIN_WIDGET_MODULETHUMBINPUTPATCH_H

#include "TavrinGUI/Common/Widget_AbstractModuleThumb.h"

namespace TAVRIN {

class Widget_ModuleThumbInputPatch : public Widget_AbstractModuleThumb {
    Q_OBJECT
public:
    enum : unsigned int { INDEX_PATCH = 1 };
    enum : int { ICON_INPUT = 0, ICON_HOST = 1, ICON_RTA = 2, ICON_USB_IPAD = 3, ICON_SLOT = 4 };
    static const char* const kIcons[5];

    explicit Widget_ModuleThumbInputPatch(QWidget* parent);

    unsigned int getCurSelPatch() const;
    // The icon index for the channel and source, -1 for none.
    int iconIndex() const;
    // The port text for the channel and source; empty where there is no port.
    QString portText() const;
    unsigned int drawSelectPatchIcon(QPainter& painter) const;
    unsigned int drawPortNumber(QPainter& painter) const;
    unsigned int paintBody(QPainter& painter) const override;
};

}  // namespace TAVRIN

#endif

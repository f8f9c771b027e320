// The container of one send strip of the send-from page; the page knows
// its strips by this type.
#ifndef TAVRINGUI_MAIN_SENDFROMNATIVEPABASE_H
#define TAVRINGUI_MAIN_SENDFROMNATIVEPABASE_H

#include "UI/GUIWidget/PABase.h"

namespace TAVRIN {

class sendfromNativePABase : public UIWidgets::PABase {
    Q_OBJECT
public:
    explicit sendfromNativePABase(QWidget* parent);
};

}  // namespace TAVRIN

#endif

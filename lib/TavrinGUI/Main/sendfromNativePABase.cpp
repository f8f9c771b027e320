/*
 * Passes the parent to the base class and adds nothing.
 */
#include "TavrinGUI/Main/sendfromNativePABase.h"

namespace TAVRIN {

sendfromNativePABase::sendfromNativePABase(QWidget* parent) : UIWidgets::PABase(parent) {}

}  // namespace TAVRIN

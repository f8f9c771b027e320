/*
 * Collects the name plates below a widget, then passes each refresh call on to them in list order.
 */
#include "TavrinGUI/Main/ChNamePlateVector.h"

#include "TavrinGUI/Common/Widget_ChNamePlate.h"

namespace TAVRIN {

unsigned int ChNamePlateVector::regist(const UIWidgets::PAWidget& root)
{
    // Searches every level below root. The list is not cleared first, so a second call with the
    // same root lists its plates twice.
    for (Widget_ChNamePlate* plate : root.findChildren<Widget_ChNamePlate*>()) {
        append(plate);
    }
    return 0;
}

unsigned int ChNamePlateVector::refreshConditions()
{
    for (Widget_ChNamePlate* plate : *this) {
        (void)plate->refreshConditions();
    }
    return 0;
}

unsigned int ChNamePlateVector::refresh()
{
    for (Widget_ChNamePlate* plate : *this) {
        (void)plate->refreshCache();
    }
    return 0;
}

}  // namespace TAVRIN

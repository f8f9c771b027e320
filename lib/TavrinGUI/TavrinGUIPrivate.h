// Constants many GUI sources use, for the sources only (not for headers):
// sources compiled together in one batch must not define them twice.
#ifndef TAVRINGUI_TAVRINGUIPRIVATE_H
#define TAVRINGUI_TAVRINGUIPRIVATE_H

#include <cstdint>

#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {

// The failure bit of a result code.
const unsigned int kFail = 0x80000000u;
// Text centred both ways (Qt::AlignCenter) in a widget record.
const unsigned int kCentred = 0x84;
// Row flag of a clickable widget in a factory table.
const uint32_t C = TavrinWidgetFactory::ROW_CLICKABLE;

}  // namespace TAVRIN

#endif

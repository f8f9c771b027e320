// The self-diagnosis view's two layout tables: the consoles' and the
// ZQ-RACK's, which differ only in their start page.
#ifndef TAVRINGUI_DIAG_VIEW_DIAGLAYOUT_H
#define TAVRINGUI_DIAG_VIEW_DIAGLAYOUT_H

#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {
namespace diaglayout {

const TavrinWidgetFactory::WidgetData* table(bool rack);

}  // namespace diaglayout
}  // namespace TAVRIN

#endif

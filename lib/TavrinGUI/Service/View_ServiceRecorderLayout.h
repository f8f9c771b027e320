// The widget tables of the recorder page.
#ifndef TAVRINGUI_SERVICE_VIEW_SERVICERECORDERLAYOUT_H
#define TAVRINGUI_SERVICE_VIEW_SERVICERECORDERLAYOUT_H

#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {
namespace recorderpage {

const TavrinWidgetFactory::WidgetData* pageRows();

}  // namespace recorderpage
}  // namespace TAVRIN

#endif

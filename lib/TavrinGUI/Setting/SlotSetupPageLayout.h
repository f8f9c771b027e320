// The slot setup page's layout: the main table (rack panes, Quick Config
// row, AES67 badges, speaker list frame, information button) and the four
// tab rows the page applies to its own tab buttons.
#ifndef TAVRINGUI_SETTING_SLOTSETUPPAGELAYOUT_H
#define TAVRINGUI_SETTING_SLOTSETUPPAGELAYOUT_H

#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {
namespace slotsetup {

extern const char* const kTabAddress;
extern const char* const kQuickConfigAddress;
extern const char* const kWithOutputAddress;

const TavrinWidgetFactory::WidgetData* mainRows();
// Four rows, tab 0 to 3, ended by an end row.
const TavrinWidgetFactory::WidgetData* tabRows();

}  // namespace slotsetup
}  // namespace TAVRIN

#endif

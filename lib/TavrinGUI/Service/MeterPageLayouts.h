// The meter page's static tables: its rows, its three containers, the
// block rows of each zoom, and where each block draws its meters.
#ifndef TAVRINGUI_SERVICE_METERPAGELAYOUTS_H
#define TAVRINGUI_SERVICE_METERPAGELAYOUTS_H

#include "TavrinGUI/Service/View_ServiceMeter.h"
#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {
namespace meterpage {

typedef TavrinWidgetFactory::WidgetData BlockTable[8];

// The page's pull-downs, Peak Hold, zoom tabs, captions, scroll bar and
// scroll area.
const TavrinWidgetFactory::WidgetData* pageRows();
// The three zoom containers, tags 109 to 111.
const TavrinWidgetFactory::WidgetData* containerRows();
// The x9 container's own scale.
const TavrinWidgetFactory::WidgetData* x9ScaleRows();
// The eleven block tables of a zoom (0 to 2); the first row of each is
// its "Block BG".
const BlockTable* blockTables(int mode);
// The block button's size in a zoom: it covers the block's rows.
QSize blockSize(int mode, int block);
// The meters of the eleven blocks of a zoom (0 to 2), or null.
const View_ServiceMeter::MeterBlockElementInfo* elementTable(int mode);

}  // namespace meterpage
}  // namespace TAVRIN

#endif

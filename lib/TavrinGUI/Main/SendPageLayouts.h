// The layout tables of the two send pages: the page frame (a horizontal
// scroll area with its content, edge shades, title and, on the sends-to-AUX
// page, the L and R buttons) and the strip that is built once per channel
// or bus inside the content: on switch, pan, level text, level fader,
// pre/post switch and name plate.
#ifndef TAVRINGUI_MAIN_SENDPAGELAYOUTS_H
#define TAVRINGUI_MAIN_SENDPAGELAYOUTS_H

#include "TavrinGUI/TavrinWidgetFactory.h"

namespace TAVRIN {

class SendPageLayouts {
public:
    enum Page : unsigned int { PAGE_SEND_FROM = 0, PAGE_TO_AUX = 1 };
    // Tags of the frame rows.
    enum : uint32_t { TAG_TITLE = 100, TAG_SCROLL_AREA = 101, TAG_BUTTON_L = 102, TAG_BUTTON_R = 103 };

    // A strip is 78 x 424; strips stand 80 apart, eight to a 650-pixel
    // page, from 30 pixels into the content, so that within the 700-pixel
    // area a page sits between the 29-pixel shades.
    static constexpr int kStripWidth = 78;
    static constexpr int kStripHeight = 424;
    static constexpr int kStripPitch = 80;
    static constexpr int kStripsPerPage = 8;
    static constexpr int kPageWidth = 650;
    static constexpr int kFirstStripX = 30;
    static constexpr int kAreaWidth = 700;

    static const TavrinWidgetFactory::WidgetData* frameTable(Page page);
    static const TavrinWidgetFactory::WidgetData* stripTable(Page page);
};

}  // namespace TAVRIN

#endif

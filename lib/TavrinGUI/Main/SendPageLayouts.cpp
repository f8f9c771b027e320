/*
 * Holds the layout tables of two pages, send-from and sends-to-AUX, and hands out the one that a
 * Page value selects. Each page has a frame table, whose scroll area row nests a content table,
 * and a strip table for one channel strip. Rows point to records in this same file, and both pages
 * share the strip's records, so a change to one record alters both. The strip's controls bind to
 * model paths under a page-specific prefix, so take frame and strip for the same Page. An endRow
 * closes each table, and new rows go before it.
 */
#include "TavrinGUI/Main/SendPageLayouts.h"
#include "TavrinGUI/TavrinGUIPrivate.h"

#include "UI/GUIWidget/PAButton.h"
#include "UI/GUIWidget/PAScrollArea.h"

namespace TAVRIN {

namespace {

typedef TavrinWidgetFactory F;

const uint32_t kNineSlice = UIWidgets::PaintStateInfo::Image9Parts;
const uint32_t kPlain = UIWidgets::PaintStateInfo::Image;
const uint32_t kTextFont = 13;

// Records: they hold state values, so they are made before main and live
// as long as the program.
const UIWidgets::PAImageStateData kContent = {JVariant(0), UIWidgets::PaintStateInfo::None, nullptr};
const UIWidgets::PAImageStateData kStripBackground = {JVariant(0), kPlain, ":/Send/send_bg"};
const UIWidgets::PAImageStateData kShadeLeft = {JVariant(0), kPlain, ":/Send/send_shade_l"};
const UIWidgets::PAImageStateData kShadeRight = {JVariant(0), kPlain, ":/Send/send_shade_r"};
const UIWidgets::PAImageStateData kTitleFrom = {JVariant(0), kPlain, ":/Send/sendfrom_ttl"};
const UIWidgets::PAImageStateData kTitleToAux = {JVariant(0), kPlain, ":/Send/sendtoaux_ttl"};

const UIWidgets::PAScrollAreaData kScrollArea = {Qt::Horizontal, SendPageLayouts::kPageWidth,
                                                 UIWidgets::PAScrollArea::AdjustAnimation};

// States 0 and 1 match the values of the bound On and Pre paths, so a model value of 1 selects the
// dark text on the "on" image.
UIWidgets::PAButtonData switchRecord(const char* title)
{
    return UIWidgets::PAButtonData{
        UIWidgets::PAButton::Toggle,
        true,
        title,
        kCentred,
        2,
        {{JVariant(0), kTextFont, "#dadada", nullptr, nullptr, kNineSlice, ":/Common/Button/bt_small_off",
          ":/Common/Button/bt_small_off_handled"},
         {JVariant(1), kTextFont, "#181818", nullptr, nullptr, kNineSlice, ":/Common/Button/bt_small_on",
          ":/Common/Button/bt_small_on_handled"}},
        300};
}

// Unlike in switchRecord, the model flag is off, and the L and R rows carry null paths, so no
// model path selects between states 0 and 1.
UIWidgets::PAButtonData sideRecord(const char* title, const char* off, const char* offHandled, const char* on,
                                   const char* onHandled)
{
    return UIWidgets::PAButtonData{UIWidgets::PAButton::Push,
                                   false,
                                   title,
                                   kCentred,
                                   2,
                                   {{JVariant(0), kTextFont, "#dadada", nullptr, nullptr, kNineSlice, off, offHandled},
                                    {JVariant(1), kTextFont, "#181818", nullptr, nullptr, kNineSlice, on, onHandled}},
                                   0};
}

const UIWidgets::PAButtonData kOnButton = switchRecord("ON");
const UIWidgets::PAButtonData kPreButton = switchRecord("Pre");
const UIWidgets::PAButtonData kButtonL =
    sideRecord("L", ":/Common/Button/bt_l_off", ":/Common/Button/bt_l_off_handled", ":/Common/Button/bt_l_on",
               ":/Common/Button/bt_l_on_handled");
const UIWidgets::PAButtonData kButtonR =
    sideRecord("R", ":/Common/Button/bt_r_off", ":/Common/Button/bt_r_off_handled", ":/Common/Button/bt_r_on",
               ":/Common/Button/bt_r_on_handled");

// The 44-pixel knob is exactly as wide as the ChSlider row (44 x 180), so change the two together.
const F::SliderData kLevelSlider = {{Qt::Vertical, {0u, kPlain, ":/Common/Slider/sld_bar_v_fg"},
                                     {0u, kPlain, ":/Common/Slider/sld_bar_v_bg"},
                                     44, 46, 300, true, 1.0f, 0, "white", nullptr,
                                     nullptr, kPlain, ":/Common/Slider/sld_knob_v",
                                     ":/Common/Slider/sld_knob_v_handled", true, "", kCentred, true, 0},
                                    Widget_Slider::FOCUS_KNOB2,
                                    true};
const F::SliderData kPanSlider = {{Qt::Horizontal, {0u, kPlain, ":/Common/Pan/pan_fg"},
                                   {0u, kPlain, ":/Common/Pan/pan_bg"}, 10,
                                   30, 300, true, 1.0f, 0, "white", nullptr, nullptr, kPlain,
                                   ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", true, "",
                                   kCentred, true, 1},
                                  Widget_Slider::FOCUS_PAN,
                                  false};
const UIWidgets::PALabelData kLevelLabel = {true, kTextFont, "white", kCentred, "", JVariant(0),
                                            UIWidgets::PaintStateInfo::None, nullptr};
const F::ChNamePlateData kNamePlate = {0, 0, 0, 0, 0, false, ":/Common/ChNamePlate/cnp_small", 300};

// The strip; the send-from page resolves "#SENDFROM_...", the sends-to-AUX
// page "#SENDTO_...".
const F::WidgetData kStripFrom[] = {
    F::baseRow("ChBase", 0, {0, 0, 78, 424}, F::ROW_CLICKABLE, &kStripBackground),
    F::buttonRow("ChOn", 0, {9, 49, 60, 30},
                 "#SENDFROM_CH/#SENDFROM_SELCH/On:0", nullptr, F::ROW_CLICKABLE, &kOnButton),
    F::sliderRow("ChPan", 0, {0, 83, 78, 30}, "#SENDFROM_CH/#SENDFROM_SELCH/Pan:0", F::ROW_CLICKABLE, &kPanSlider),
    F::labelRow("ChLevel", 0, {0, 124, 78, 22}, "#SENDFROM_CH/#SENDFROM_SELCH/Level:0", 0, &kLevelLabel),
    F::sliderRow("ChSlider", 0, {17, 136, 44, 180},
                 "#SENDFROM_CH/#SENDFROM_SELCH/Level:0", F::ROW_CLICKABLE, &kLevelSlider),
    F::buttonRow("ChPrePos", 0, {9, 325, 60, 30},
                 "#SENDFROM_CH/#SENDFROM_SELCH/Pre:0", nullptr, F::ROW_CLICKABLE, &kPreButton),
    F::plateRow("ChName", 0, {0, 362, 78, 52}, 0, &kNamePlate),
    F::endRow()};
// Row for row the same names, positions and records as kStripFrom; just the path prefix differs,
// so edit both tables together. Label and slider bind to the same Level path and overlap by 10
// pixels: the label ends at 124 + 22 = 146 and the slider starts at 136.
const F::WidgetData kStripToAux[] = {
    F::baseRow("ChBase", 0, {0, 0, 78, 424}, F::ROW_CLICKABLE, &kStripBackground),
    F::buttonRow("ChOn", 0, {9, 49, 60, 30}, "#SENDTO_CH/#SENDTO_SELCH/On:0", nullptr, F::ROW_CLICKABLE, &kOnButton),
    F::sliderRow("ChPan", 0, {0, 83, 78, 30}, "#SENDTO_CH/#SENDTO_SELCH/Pan:0", F::ROW_CLICKABLE, &kPanSlider),
    F::labelRow("ChLevel", 0, {0, 124, 78, 22}, "#SENDTO_CH/#SENDTO_SELCH/Level:0", 0, &kLevelLabel),
    F::sliderRow("ChSlider", 0, {17, 136, 44, 180},
                 "#SENDTO_CH/#SENDTO_SELCH/Level:0", F::ROW_CLICKABLE, &kLevelSlider),
    F::buttonRow("ChPrePos", 0, {9, 325, 60, 30},
                 "#SENDTO_CH/#SENDTO_SELCH/Pre:0", nullptr, F::ROW_CLICKABLE, &kPreButton),
    F::plateRow("ChName", 0, {0, 362, 78, 52}, 0, &kNamePlate),
    F::endRow()};

// Only the height is settled here, at the strip's 424. The width of 0 leaves no room for the
// 78-pixel strips until it is widened.
const F::WidgetData kContentFrom[] = {F::baseRow("BASE_CONTENT", 0, {0, 0, 0, 424}, 0, &kContent), F::endRow()};
const F::WidgetData kContentToAux[] = {
    F::baseRow("BASE_CONTENT", 0, {0, 0, 0, 424}, F::ROW_CLICKABLE, &kContent), F::endRow()};

// The scroll area's record is the one row kind without a maker of its own.
constexpr F::WidgetData scrollAreaRow(const F::WidgetData* content)
{
    // The last argument nests the content table inside the scroll area's row, so one frame table
    // describes both levels.
    return F::row(F::WIDGET_SCROLL_AREA, "SCROLL_AREA", SendPageLayouts::TAG_SCROLL_AREA, {0, 0, 700, 466}, nullptr,
                  nullptr, F::ROW_CLICKABLE, &kScrollArea, content);
}

// The shades sit on the two edges of the 700-pixel scroll area: the right one starts at 700 - 29 =
// 671, so it has to move if the area's width changes.
const F::WidgetData kFrameFrom[] = {
    scrollAreaRow(kContentFrom),
    F::baseRow(nullptr, 102, {0, 0, 29, 424}, 0, &kShadeLeft),
    F::baseRow(nullptr, 103, {671, 0, 29, 424}, 0, &kShadeRight),
    F::baseRow(nullptr, SendPageLayouts::TAG_TITLE, {10, 12, 240, 42}, 0, &kTitleFrom),
    F::endRow()};
// Adds the L and R buttons, which meet at 480 + 80 = 560, and tags its shades 104 and 105 where
// the other frame uses 102 and 103.
const F::WidgetData kFrameToAux[] = {
    scrollAreaRow(kContentToAux),
    F::baseRow(nullptr, 104, {0, 0, 29, 424}, 0, &kShadeLeft),
    F::baseRow(nullptr, 105, {671, 0, 29, 424}, 0, &kShadeRight),
    F::baseRow(nullptr, SendPageLayouts::TAG_TITLE, {10, 12, 240, 42}, 0, &kTitleToAux),
    F::buttonRow("L", SendPageLayouts::TAG_BUTTON_L, {480, 0, 80, 42}, nullptr, nullptr, F::ROW_CLICKABLE, &kButtonL),
    F::buttonRow("R", SendPageLayouts::TAG_BUTTON_R, {560, 0, 80, 42}, nullptr, nullptr, F::ROW_CLICKABLE, &kButtonR),
    F::endRow()};

}  // namespace

// The records are built before main, so do not walk these tables from another source's static
// initializer: the order between sources is not fixed.
const TavrinWidgetFactory::WidgetData* SendPageLayouts::frameTable(Page page)
{
    // Any value other than PAGE_TO_AUX gets the send-from table, so the result is never null, and
    // a further page would need its own case here and in stripTable.
    return page == PAGE_TO_AUX ? kFrameToAux : kFrameFrom;
}

const TavrinWidgetFactory::WidgetData* SendPageLayouts::stripTable(Page page)
{
    return page == PAGE_TO_AUX ? kStripToAux : kStripFrom;
}

}  // namespace TAVRIN

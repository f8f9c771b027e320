// The recorder page's layout tables.
#include "TavrinGUI/Service/View_ServiceRecorderLayout.h"

#include "TavrinGUI/Main/MainLooks.h"

namespace TAVRIN {
namespace recorderpage {

namespace {

// Describes the recorder page as constant tables: each row gives a widget's object name, tag,
// rectangle and look, and in some cases a parameter path. Small helpers build the looks that
// several widgets share, and the rows point at those objects. Four child tables hang from the
// top-level table, which pageRows() hands out as the single way in. Each table ends with endRow(),
// and the tags must match the enum in View_ServiceRecorder.h.
typedef TavrinWidgetFactory F;
// Both tab buttons are bound to this one parameter, so its value decides which of them appears on.
const char* const kPageParameter = "/ConsoleStatus/GUI:0/View_ServiceRecorder:0/Tab:0/Page:0";

// The first argument of each state is the value it stands for. Off uses -1 because 0 is a real
// page: the title list tab is on at 0 and the input/output tab at 1, so an off value of 0 would
// clash with the first of them.
UIWidgets::PAButtonData tabButton(int onValue, const char* off, const char* on, const char* offHandled,
                                  const char* onHandled)
{
    UIWidgets::PAButtonData data = looks::button(3, true, "", looks::state(-1, 13, "#ffffff", 2, off, offHandled),
                                                 looks::state(onValue, 13, "#3d3d3d", 2, on, onHandled));
    return data;
}
const UIWidgets::PAButtonData kInOutTab =
    tabButton(1, ":/Service/Recorder/rec_bt_inout_off", ":/Service/Recorder/rec_bt_inout_on",
              ":/Service/Recorder/rec_bt_inout_off_handled", ":/Service/Recorder/rec_bt_inout_on_handled");
const UIWidgets::PAButtonData kTitleTab =
    tabButton(0, ":/Service/Recorder/rec_bt_titlelist_off", ":/Service/Recorder/rec_bt_titlelist_on",
              ":/Service/Recorder/rec_bt_titlelist_off_handled", ":/Service/Recorder/rec_bt_titlelist_on_handled");

// The left tab is page 1 and the right one page 0, so the order on screen is not the order of the
// values. Coordinates count from the containing row: the first button sits at 0, 0 although its
// container starts at 218, 11. Two widths of 182 fill 364 of the container's 370.
const F::WidgetData kTabRows[] = {
    F::buttonRow("INPUTOUTPUT_BUTTON", 105, {0, 0, 182, 45}, kPageParameter, nullptr, F::ROW_CLICKABLE, &kInOutTab),
    F::buttonRow("TITLELIST_BUTTON", 106, {182, 0, 182, 45}, kPageParameter, nullptr, F::ROW_CLICKABLE, &kTitleTab),
    F::endRow()};

// Has no image. It is shared by the four page containers and by the rows tagged 130, 133, 134, 141
// and 142, so giving it a picture would change all of them at once.
const UIWidgets::PAImageStateData kNone = looks::base(0, nullptr);
const UIWidgets::PAImageStateData kHdd = looks::base(2, ":/Setting/SaveLoad/svid_icon_hdd");
const UIWidgets::PAImageStateData kFrame = looks::base(3, ":/Setting/SaveLoad/svld_text_frame");
const UIWidgets::PAImageStateData kTopBg = looks::base(2, ":/Service/Recorder/rec_titlelist_top_bg");
const UIWidgets::PAImageStateData kShadeBottom = looks::base(3, ":/Service/Recorder/rec_shade_btm");
const UIWidgets::PAImageStateData kShadeTop = looks::base(2, ":/Service/Recorder/rec_shade_top");
// The string is a colour name here, not an image path as in the entries above it.
const UIWidgets::PAImageStateData kSeparator = looks::base(1, "lightgray");
const UIWidgets::PALabelData kVolume = looks::label(false, 12, "white", looks::ALIGN_LEFT, "VOLUME NAME");
const UIWidgets::PALabelData kPath = looks::label(false, 12, "#FFFFFF", looks::ALIGN_LEFT, "");
const UIWidgets::PALabelData kFree = looks::label(false, 10, "white", looks::ALIGN_LEFT, "");
const UIWidgets::PALabelData kFreeCaption = looks::label(false, 12, "#BEBEBE", looks::ALIGN_CENTRE, "Free:");
// Used by the row tagged 104, which covers exactly the rectangle of the transport pane, so the two
// are alternatives and only one should be visible at a time.
const UIWidgets::PALabelData kMessage = looks::label(false, 13, "white", looks::ALIGN_CENTRE,
                                                     "iOS device is connected. Use transport control on the device.");
const UIWidgets::PAButtonData kDirUp = looks::button(
    2, false, "",
    looks::state(0, 0, "white", 2, ":/Setting/SaveLoad/svld_bt_updir", ":/Setting/SaveLoad/svld_bt_updir_handled"));
// Builds a header with two states and no background image, so only the text colour can differ
// between them. With "white" as the second colour, Artist and Time change from #7C851A at value 0
// to white at value 1; the type, mark and name headers pass #7C851A again and look the same in
// both. The alignment is set afterwards because it is not among the arguments given to
// looks::button().
UIWidgets::PAButtonData header(const char* title, unsigned int alignment, const char* second)
{
    UIWidgets::PAButtonData data = looks::button(3, false, title, looks::state(0, 10, "#7C851A", 0, nullptr, nullptr),
                                                 looks::state(1, 10, second, 0, nullptr, nullptr));
    data.titleAlignment = alignment;
    return data;
}
const UIWidgets::PAButtonData kHeaderType = header("", looks::ALIGN_CENTRE, "#7C851A");
const UIWidgets::PAButtonData kHeaderMark = header("", looks::ALIGN_CENTRE, "#7C851A");
const UIWidgets::PAButtonData kHeaderName = header("File Name", looks::ALIGN_LEFT, "#7C851A");
const UIWidgets::PAButtonData kHeaderArtist = header("Artist", looks::ALIGN_LEFT, "white");
const UIWidgets::PAButtonData kHeaderTime = header("Time", looks::ALIGN_LEFT, "white");
// Filled by position, so the entries must keep the order in which ScrollBarData declares its
// members; a member added in the middle there would shift every value after it.
const F::ScrollBarData kScrollBar = {nullptr,
                                     Qt::Vertical,
                                     {0u, 1, "transparent"},
                                     {0u, 1, "transparent"},
                                     -1,
                                     0,
                                     true,
                                     1.0f,
                                     {JVariant(0), 0, "#5a5e66", nullptr, nullptr, 1, nullptr, nullptr},
                                     0};

// The header buttons and the list share their edges. The headers start at y 65 and are 39 high, so
// they end at 104, where the list and the scroll bar begin. The last header ends at 659 + 100 =
// 759, which is also the list's right edge, 41 + 718, and the left edge of the scroll bar. The
// strip from 41 to 82 has no header. The shades come last because Qt stacks later siblings on top:
// the bottom one, from 298 to 306, covers the last 6 pixels of the list.
const F::WidgetData kTitleListRows[] = {
    F::baseRow(nullptr, 118, {560, 9, 24, 24}, 0, &kHdd),
    F::labelRow(nullptr, 119, {590, 9, 122, 24}, nullptr, 0, &kVolume),
    F::baseRow(nullptr, 0, {50, 14, 475, 36}, 0, &kFrame),
    F::buttonRow(nullptr, 122, {52, 16, 54, 34}, nullptr, nullptr, F::ROW_CLICKABLE, &kDirUp),
    F::labelRow(nullptr, 123, {117, 16, 408, 33}, nullptr, 0, &kPath),
    F::baseRow(nullptr, 0, {0, 63, 800, 41}, 0, &kTopBg),
    F::buttonRow(nullptr, 125, {82, 65, 46, 39}, nullptr, nullptr, F::ROW_CLICKABLE, &kHeaderType),
    F::buttonRow(nullptr, 126, {131, 65, 46, 39}, nullptr, nullptr, F::ROW_CLICKABLE, &kHeaderMark),
    F::buttonRow(nullptr, 127, {180, 65, 302, 39}, nullptr, nullptr, F::ROW_CLICKABLE, &kHeaderName),
    F::buttonRow(nullptr, 128, {485, 65, 172, 39}, nullptr, nullptr, F::ROW_CLICKABLE, &kHeaderArtist),
    F::buttonRow(nullptr, 129, {659, 65, 100, 39}, nullptr, nullptr, F::ROW_CLICKABLE, &kHeaderTime),
    F::baseRow("rec_titlelist_list", 130, {41, 104, 718, 200}, F::ROW_CLICKABLE, &kNone),
    F::labelRow(nullptr, 121, {590, 33, 175, 16}, nullptr, 0, &kFree),
    F::row(F::WIDGET_SCROLL_BAR, "rec_titlelist_scrollbar", 131, {759, 104, 23, 200}, nullptr, nullptr,
           F::ROW_CLICKABLE, &kScrollBar, nullptr),
    F::labelRow(nullptr, 120, {542, 33, 45, 16}, nullptr, 0, &kFreeCaption),
    F::baseRow("ShadeBottom", 0, {0, 298, 800, 8}, 0, &kShadeBottom),
    F::baseRow("ShadeTop", 0, {0, 65, 800, 9}, 0, &kShadeTop),
    F::endRow()};

// Without icon1 the button has the single state 0; with it, a state 1 is added that keeps the
// background and swaps the icon. The icon is passed twice in each state, so it stays the same when
// the button is pressed and only the background changes.
UIWidgets::PAButtonData transportButton(const char* icon, const char* background, const char* h,
                                        const char* icon1 = nullptr)
{
    UIWidgets::PAButtonData data =
        icon1 == nullptr ? looks::button(2, false, "", looks::state(0, 0, "white", 3, background, h, icon, icon))
                         : looks::button(2, false, "", looks::state(0, 0, "white", 3, background, h, icon, icon),
                                         looks::state(1, 0, "white", 3, background, h, icon1, icon1));
    return data;
}
// State 0 is off and state 1 is on, matching the AutoScroll parameter its row is bound to.
const UIWidgets::PAButtonData kFollow =
    looks::button(0, true, "",
                  looks::state(0, 13, "#dadada", 3, ":/Service/Recorder/rec_bt_follow_off",
                               ":/Service/Recorder/rec_bt_follow_off_handled"),
                  looks::state(1, 13, "#181818", 3, ":/Service/Recorder/rec_bt_follow_on",
                               ":/Service/Recorder/rec_bt_follow_on_handled"));
const UIWidgets::PAButtonData kPlayMode = looks::button(
    2, true, "", looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
    looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
// The l, c, c and r backgrounds of rewind, stop, play and forward form one joined strip, so each
// image belongs to its button's place in the row.
const UIWidgets::PAButtonData kRev = transportButton(":/Service/Recorder/rec_icon_bt_rewind",
                                                     ":/Common/Button/bt_l_off", ":/Common/Button/bt_l_off_handled");
const UIWidgets::PAButtonData kStop = transportButton(":/Service/Recorder/rec_icon_bt_stop", ":/Common/Button/bt_c_off",
                                                      ":/Common/Button/bt_c_off_handled");
// The only caller that passes a second icon: value 0 shows play and value 1 shows pause.
const UIWidgets::PAButtonData kPlayPause =
    transportButton(":/Service/Recorder/rec_icon_bt_play", ":/Common/Button/bt_c_off",
                    ":/Common/Button/bt_c_off_handled", ":/Service/Recorder/rec_icon_bt_pause");
const UIWidgets::PAButtonData kFf = transportButton(":/Service/Recorder/rec_icon_forward", ":/Common/Button/bt_r_off",
                                                    ":/Common/Button/bt_r_off_handled");
// Written out in full because its background changes with the state as well as its icon, which
// transportButton() cannot express.
const UIWidgets::PAButtonData kRec = looks::button(
    2, false, "",
    looks::state(0, 0, "white", 3, ":/Common/Button/bt_circle_off", ":/Common/Button/bt_circle_off_handled",
                 ":/Service/Recorder/rec_icon_bt_record_off", ":/Service/Recorder/rec_icon_bt_record_off"),
    looks::state(1, 0, "white", 3, ":/Common/Button/bt_circle_on", ":/Common/Button/bt_circle_on_handled",
                 ":/Service/Recorder/rec_icon_bt_record_on", ":/Service/Recorder/rec_icon_bt_record_on"));
const UIWidgets::PAButtonData kEdit =
    transportButton(":/Common/Icon/icon_edit", ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled");
const UIWidgets::PALabelData kFormat = looks::label(false, 12, "#BEBEBE", looks::ALIGN_LEFT, "");
const UIWidgets::PALabelData kTime = looks::label(false, 10, "white", looks::ALIGN_LEFT, "");
// The row using this slider has neither a parameter path nor flags, unlike the level sliders, so
// its range and position have to be set by the page's code.
const F::SliderData kPosition =
    looks::slider(Qt::Horizontal, ":/Common/Slider/sld_bar_h_fg", ":/Common/Slider/sld_bar_h_bg", 44, 46,
                  ":/Common/Slider/sld_knob_dot", ":/Common/Slider/sld_knob_dot_handled", 0, 1, false);

// The four joined buttons touch without gaps: 384 + 50 = 434, 434 + 58 = 492, 492 + 58 = 550, and
// forward ends at 600. Changing one width means moving the buttons after it. The one pixel
// separators at 67, 364 and 682 stand in the gaps between the groups. The position slider starts
// at y 25 and the two labels above it end at 36, so their rectangles overlap by 11 pixels.
const F::WidgetData kControllerRows[] = {
    F::buttonRow(nullptr, 107, {16, 16, 40, 40}, "/Setup/Recorder:0/Playback:0/AutoScroll:0", nullptr, F::ROW_CLICKABLE,
                 &kFollow),
    F::labelRow("FileFormat", 108, {83, 16, 135, 20}, nullptr, 0, &kFormat),
    F::labelRow("Time", 109, {223, 16, 80, 20}, nullptr, 0, &kTime),
    F::buttonRow(nullptr, 111, {312, 16, 40, 40}, "/Setup/Recorder:0/Playback:0/Mode:0", nullptr, F::ROW_CLICKABLE,
                 &kPlayMode),
    F::buttonRow("REV", 113, {384, 15, 50, 42}, nullptr, nullptr, F::ROW_CLICKABLE, &kRev),
    F::buttonRow("STOP", 114, {434, 15, 58, 42}, nullptr, nullptr, F::ROW_CLICKABLE, &kStop),
    F::buttonRow("PlayPause", 115, {492, 15, 58, 42}, nullptr, nullptr, F::ROW_CLICKABLE, &kPlayPause),
    F::buttonRow("FF", 116, {550, 15, 50, 42}, nullptr, nullptr, F::ROW_CLICKABLE, &kFf),
    F::buttonRow("Rec", 117, {629, 15, 38, 42}, nullptr, nullptr, F::ROW_CLICKABLE, &kRec),
    F::buttonRow("EditTitle", 112, {699, 15, 64, 42}, nullptr, nullptr, F::ROW_CLICKABLE, &kEdit),
    F::sliderRow(nullptr, 110, {83, 25, 220, 44}, nullptr, 0, &kPosition),
    F::baseRow(nullptr, 0, {67, 14, 1, 40}, 0, &kSeparator),
    F::baseRow(nullptr, 0, {364, 14, 1, 40}, 0, &kSeparator),
    F::baseRow(nullptr, 0, {682, 14, 1, 40}, 0, &kSeparator),
    F::endRow()};

const UIWidgets::PAImageStateData kRecordBg = looks::base(2, ":/Service/Recorder/rec_record_bg");
const UIWidgets::PAButtonData kSource = looks::button(
    2, false, "Stereo Out",
    looks::state(0, 13, "#dadada", 3, ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled"));
// Only the kind and the index differ between the four meters: the record pair uses kind 20 and the
// playback pair 19, with index 0 for L and 1 for R. The values are matched to MeterData by
// position, so their order must follow its declaration.
F::MeterData meter(unsigned int kind, int index)
{
    return F::MeterData{Qt::Vertical,
                        false,
                        30,
                        0,
                        kind,
                        27,
                        index,
                        2,
                        ":/Service/Recorder/rec_meter_fg",
                        2,
                        ":/Service/Recorder/rec_meter_bg",
                        12};
}
const F::MeterData kRecordL = meter(20, 0);
const F::MeterData kRecordR = meter(20, 1);
const F::MeterData kPlaybackL = meter(19, 0);
const F::MeterData kPlaybackR = meter(19, 1);
// Has no fixed text. Both rows that use it carry a level parameter instead.
const UIWidgets::PALabelData kLevel = looks::label(true, 12, "white", looks::ALIGN_CENTRE, nullptr, 1, "transparent");
// Shared by the record and playback sliders, which differ only in name, tag, place and parameter
// path; a change here affects both.
const F::SliderData kLevelSlider =
    looks::slider(Qt::Vertical, ":/Common/Slider/sld_bar_v_fg", ":/Common/Slider/sld_bar_v_bg", 44, 46,
                  ":/Common/Slider/sld_knob_v", ":/Common/Slider/sld_knob_v_handled", 0, 5, true);
// Both cue buttons use this look, and only the parameter paths in their rows keep them apart.
const UIWidgets::PAButtonData kCue = looks::button(0, true, "CUE", looks::offState(), looks::onState());

// Each level path is used twice, by a slider and by the label above it. Sharing the parameter is
// what ties the two together, so they must always be given the same constant.
const char* const kRecordLevel = "/Setup/Recorder:0/Record:0/Level:0";
const char* const kPlaybackLevel = "/Setup/Recorder:0/Playback:0/Level:0";

// Two panels of 360 by 266 stand side by side, record from x 30 to 390 and playback from 410 to
// 770. Their backgrounds, 132 and 141, come first so that Qt stacks the controls above them. The
// meter rows have no parameter path, as the kind and index in their data select the source. The
// level sliders are the only rows in these tables that can take the focus.
const F::WidgetData kInputOutputRows[] = {
    F::baseRow(nullptr, 132, {30, 15, 360, 266}, 0, &kRecordBg),
    F::baseRow(nullptr, 141, {410, 15, 360, 266}, 0, &kNone),
    F::buttonRow(nullptr, 135, {44, 94, 163, 42}, "/Setup/Recorder:0/Record:0/Source:0/Select:0", nullptr,
                 F::ROW_CLICKABLE, &kSource),
    F::meterRow(nullptr, 137, {270, 55, 7, 206}, 0, &kRecordL),
    F::meterRow(nullptr, 138, {314, 55, 7, 206}, 0, &kRecordR),
    F::labelRow(nullptr, 140, {337, 41, 48, 20}, kRecordLevel, 0, &kLevel),
    F::sliderRow("rec_io_slider_record", 139, {339, 62, 44, 207}, kRecordLevel, F::ROW_CLICKABLE | F::ROW_FOCUSABLE,
                 &kLevelSlider),
    F::meterRow(nullptr, 144, {430, 55, 7, 206}, 0, &kPlaybackL),
    F::meterRow(nullptr, 145, {474, 55, 7, 206}, 0, &kPlaybackR),
    F::sliderRow("rec_io_slider_playback", 146, {500, 62, 44, 207}, kPlaybackLevel, F::ROW_CLICKABLE | F::ROW_FOCUSABLE,
                 &kLevelSlider),
    F::labelRow(nullptr, 147, {498, 41, 48, 20}, kPlaybackLevel, 0, &kLevel),
    F::buttonRow("RECORD CUE BUTTTON", 136, {175, 258, 70, 42}, "/Volatile/Cue:0/Recorder:0/Record:0/On:0", nullptr,
                 F::ROW_CLICKABLE, &kCue),
    F::buttonRow("PLAYBACK CUE BUTTTON", 143, {558, 257, 65, 42}, "/Volatile/Cue:0/Recorder:0/Playback:0/On:0", nullptr,
                 F::ROW_CLICKABLE, &kCue),
    F::baseRow(nullptr, 133, {61, 137, 28, 65}, 0, &kNone),
    F::baseRow(nullptr, 142, {646, 111, 104, 46}, 0, &kNone),
    F::baseRow(nullptr, 134, {95, 179, 74, 36}, 0, &kNone),
    F::endRow()};

// The last argument links a container to its child table, so the child tables must be defined
// above this one. Rows 101 and 102 have the same rectangle, and so do 103 and 104, so one of each
// pair has to be hidden. The pages reach down to 52 + 320 = 372 while the lower pane starts at
// 352, which leaves a 20 pixel band where they overlap.
const F::WidgetData kPageRows[] = {F::baseRow("BASE_TAB", 100, {218, 11, 370, 45}, 0, &kNone, kTabRows),
                                   F::baseRow("BASE_TITLELIST", 101, {0, 52, 780, 320}, 0, &kNone, kTitleListRows),
                                   F::baseRow("BASE_INPUTOUTPUT", 102, {0, 52, 780, 320}, 0, &kNone, kInputOutputRows),
                                   F::baseRow("BASE_CONTROLLER", 103, {0, 352, 780, 70}, 0, &kNone, kControllerRows),
                                   F::labelRow("BASE_MESSAGE", 104, {0, 352, 780, 70}, nullptr, 0, &kMessage),
                                   F::endRow()};

}  // namespace

// Returns a pointer to the first row without a count, so a reader has to stop at the end row. The
// tables live as long as the program and must not be freed. Call it only once static
// initialisation is over, since the order between source files is not fixed and the rows might not
// be filled yet.
const TavrinWidgetFactory::WidgetData* pageRows()
{
    return kPageRows;
}

}  // namespace recorderpage
}  // namespace TAVRIN

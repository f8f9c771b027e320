/*
 * Supplies the meter page with the row tables of its widgets and with the position of each meter
 * in the three zooms. The page, container and x9 scale rows are plain constant arrays, while the
 * block rows and meter positions are computed by the constructors of Tables and Elements, which
 * run once, when blockTables or elementTable first needs them. Both walk the blocks by number, so
 * kX9Width, kTitles and kNames must keep the order of the V::BLOCK_ values. Later calls return
 * pointers into the same static data, which callers read but do not own.
 */
#include "TavrinGUI/Service/MeterPageLayouts.h"

#include <QSize>

#include "TavrinCore/TavrinChInfo.h"
#include "TavrinGUI/Main/MainLooks.h"
#include "UI/GUIWidget/PAButton.h"

namespace TAVRIN {
namespace meterpage {

namespace {

typedef TavrinWidgetFactory F;
typedef View_ServiceMeter V;
const uint32_t C = F::ROW_CLICKABLE;
// The three zoom tabs share this address and are told apart by the value of their on state: 2, 1
// and 0 for x9, x3 and x1.
const char* const kZoomAddress = "/ConsoleStatus/GUI:0/View_ServiceMeter:0/Tab:0/Page:0";
const char* const kPeakHold = "/Setup/Meter:0/PeakHold:0/On:0";
const char* const kScale = ":/Service/Meter/meter_scale";

// Typed rows of the kinds the toolkit has no maker for here.
F::WidgetData scrollBarRow(const char* name, uint32_t tag, F::Rect r, uint32_t flags, const F::ScrollBarData* data)
{
    return F::row(F::WIDGET_SCROLL_BAR, name, tag, r, nullptr, nullptr, flags, data, nullptr);
}
F::WidgetData scrollAreaRow(const char* name, uint32_t tag, F::Rect r, uint32_t flags,
                            const UIWidgets::PAScrollAreaData* data)
{
    return F::row(F::WIDGET_SCROLL_AREA, name, tag, r, nullptr, nullptr, flags, data, nullptr);
}

// A zoom tab: off (-1, any other zoom) and on at its own zoom.
UIWidgets::PAButtonData zoomTab(int zoom, const char* iconOff, const char* iconOn, const char* side)
{
    // The button states are given bare character pointers, so the built names must outlive the
    // call. They stay in this static list; when it grows, the QByteArray handles may move but
    // their character buffers do not.
    static QList<QByteArray> names;
    const QByteArray stem = QByteArray(":/Common/Button/bt_tab_") + side;
    names << stem + "_off" << stem + "_off_handled" << stem + "_on" << stem + "_on_handled";
    // The names of this call are the last four: the first call reads entries 0 to 3, the second 4
    // to 7.
    const int n = names.size();
    UIWidgets::PAButtonData data = looks::button(
        UIWidgets::PAButton::Radio, true, "",
        looks::state(0, 13, "#dadada", 3, names[n - 4].constData(), names[n - 3].constData(), iconOff, iconOff),
        looks::state(static_cast<unsigned int>(zoom), 13, "#181818", 3, names[n - 2].constData(),
                     names[n - 1].constData(), iconOn, iconOn));
    // The off state was made with 0, which is also the on value of the x1 tab. With -1 instead,
    // the two states of that tab stay distinct and no tab's on value equals an off value.
    data.states[0].value = JVariant(-1);
    return data;
}

const UIWidgets::PAButtonData kPullDown = looks::button(
    UIWidgets::PAButton::Push, false, "",
    looks::state(0, 13, "#dadada", 3, ":/Common/PullDown/pulldown_bt", ":/Common/PullDown/pulldown_bt_handled"));
const UIWidgets::PAButtonData kPeakHoldButton = looks::button(
    UIWidgets::PAButton::Toggle, true, "Peak Hold",
    looks::state(0, 13, "#dadada", 3, ":/Common/Button/bt_off", ":/Common/Button/bt_off_handled"),
    looks::state(1, 13, "#181818", 3, ":/Common/Button/bt_on", ":/Common/Button/bt_on_handled"));
const UIWidgets::PAButtonData kTabX9 =
    zoomTab(2, ":/Service/Meter/meter_x9_icon_bt_off", ":/Service/Meter/meter_x9_icon_bt_on", "l");
const UIWidgets::PAButtonData kTabX3 =
    zoomTab(1, ":/Service/Meter/meter_x3_icon_bt_off", ":/Service/Meter/meter_x3_icon_bt_on", "c");
const UIWidgets::PAButtonData kTabX1 =
    zoomTab(0, ":/Service/Meter/meter_x1_icon_bt_off", ":/Service/Meter/meter_x1_icon_bt_on", "r");
const UIWidgets::PALabelData kInputCaption =
    looks::label(false, 12, "white", looks::ALIGN_CENTRE, "Input", 1, "transparent");
const UIWidgets::PALabelData kOutputCaption =
    looks::label(false, 12, "white", looks::ALIGN_CENTRE, "Output", 1, "transparent");
const F::ScrollBarData kScrollBar = {nullptr, Qt::Horizontal, {0u, 1, "transparent"}, {0u, 1, "transparent"}, -1, 0,
                                     true, 1.0f,
                                     {JVariant(0), 0, "white", nullptr, nullptr, 2, ":/Service/Meter/meter_scrollbar_h",
                                      ":/Service/Meter/meter_scrollbar_h"},
                                     0};
const UIWidgets::PAScrollAreaData kScrollArea{1, 0, 200};
const UIWidgets::PAImageStateData kTransparent = looks::base(1, "transparent");
const UIWidgets::PAImageStateData kScaleImage = looks::base(2, kScale);

// The tabs run x9, x3, x1 from left to right, 60 wide at x 310, 370 and 430, so their edges touch
// and the "l", "c" and "r" images form one strip. The table ends with endRow, so new rows go
// before it.
const F::WidgetData kPageRows[] = {
    F::buttonRow("MeteringPoint-Input", V::TAG_INPUT_POINT, {119, 37, 145, 42}, nullptr, nullptr, C, &kPullDown),
    F::buttonRow("MeteringPoint-Output", V::TAG_OUTPUT_POINT, {357, 37, 145, 42}, nullptr, nullptr, C, &kPullDown),
    F::buttonRow(nullptr, V::TAG_PEAK_HOLD, {533, 37, 157, 42}, kPeakHold, nullptr, C, &kPeakHoldButton),
    F::buttonRow(nullptr, V::TAG_TAB_X9, {310, 370, 60, 36}, kZoomAddress, nullptr, C, &kTabX9),
    F::buttonRow(nullptr, V::TAG_TAB_X3, {370, 370, 60, 36}, kZoomAddress, nullptr, C, &kTabX3),
    F::buttonRow(nullptr, V::TAG_TAB_X1, {430, 370, 60, 36}, kZoomAddress, nullptr, C, &kTabX1),
    F::labelRow(nullptr, 0, {63, 46, 53, 25}, nullptr, C, &kInputCaption),
    F::labelRow(nullptr, 0, {281, 46, 72, 25}, nullptr, C, &kOutputCaption),
    scrollBarRow("meter_scrollbar", V::TAG_SCROLL_BAR, {46, 348, 730, 6}, C, &kScrollBar),
    scrollAreaRow("meter_scrollarea", V::TAG_SCROLL_AREA, {14, 90, 768, 256}, C | F::ROW_FOCUSABLE, &kScrollArea),
    F::endRow()};

const F::WidgetData kContainerRows[] = {
    F::baseRow("MeterBaseX1", 109, {0, 0, 768, 270}, C, &kTransparent),
    F::baseRow("MeterBaseX3", 110, {0, 0, 768, 270}, C, &kTransparent),
    F::baseRow("MeterBaseX9", 111, {0, 0, 768, 270}, C, &kTransparent),
    F::endRow()};

// At x9 the container has this one scale and its blocks have none; at x1 and x3 Tables gives each
// block a scale row of its own.
const F::WidgetData kX9ScaleRows[] = {
    F::baseRow("MeterScale", V::TAG_SCALE, {0, 0, 32, 256}, C | F::ROW_OPAQUE, &kScaleImage), F::endRow()};

// Widths of the x9 backgrounds by block.
const int kX9Width[V::BLOCK_NUM] = {76, 76, 76, 76, 76, 60, 76, 76, 74, 46, 42};

// The rectangles are indexed by zoom mode: x1, x3, x9. An empty one stands where the image is not
// used in that zoom.
struct Title {
    const char* image;
    F::Rect rect[3];
};
// One to three title images per block, by zoom.
struct BlockTitles {
    // Only the first count entries are filled; the others have a null image and get no row.
    Title titles[3];
    unsigned int count;
    // A null image here means that x9 uses titles as well, through the third rectangle of each.
    Title x9;  // a single image at x9 where x1 and x3 have several
};
// The x positions count from the block's left edge, scale included. A 76 wide title at 360 is
// centred on 398, the middle of the x1 background (32 + 732 / 2); at x3, 104 + 38 gives 142, which
// is 32 + 220 / 2. The Group entry has a rectangle but no image name.
const BlockTitles kTitles[V::BLOCK_NUM] = {
    {{{":/Service/Meter/meter_title_input1_8", {{360, 0, 76, 40}, {104, 0, 76, 40}, {0, 0, 76, 40}}}}, 1, {}},
    {{{":/Service/Meter/meter_title_input9_16", {{360, 0, 76, 40}, {104, 0, 76, 40}, {0, 0, 76, 40}}}}, 1, {}},
    {{{":/Service/Meter/meter_title_input17_24", {{360, 0, 76, 40}, {104, 0, 76, 40}, {0, 0, 76, 40}}}}, 1, {}},
    {{{":/Service/Meter/meter_title_input25_32", {{360, 0, 76, 40}, {104, 0, 76, 40}, {0, 0, 76, 40}}}}, 1, {}},
    {{{":/Service/Meter/meter_title_input33_40", {{360, 0, 76, 40}, {104, 0, 76, 40}, {0, 0, 76, 40}}}}, 1, {}},
    {{{":/Service/Meter/meter_title_stin", {{230, 0, 32, 40}, {74, 0, 32, 40}, {0, 0, 32, 40}}},
      {":/Service/Meter/meter_title_fx", {{538, 0, 32, 40}, {181, 0, 32, 40}, {33, 0, 24, 40}}}},
     2,
     {}},
    {{{nullptr, {{360, 0, 76, 40}, {104, 0, 76, 40}, {0, 0, 76, 40}}}}, 1, {}},
    {{{":/Service/Meter/meter_title_aux", {{360, 0, 76, 40}, {104, 0, 76, 40}, {0, 0, 76, 40}}}}, 1, {}},
    {{{":/Service/Meter/meter_title_auxExt", {{361, 0, 74, 40}, {105, 0, 74, 40}, {0, 0, 74, 40}}}}, 1, {}},
    {{{":/Service/Meter/meter_title_st", {{273, 0, 20, 40}, {67, 0, 20, 40}, {}}},
      {":/Service/Meter/meter_title_sub", {{383, 0, 32, 40}, {127, 0, 32, 40}, {}}},
      {":/Service/Meter/meter_title_mon", {{493, 0, 34, 40}, {189, 0, 34, 40}, {}}}},
     3,
     {":/Service/Meter/meter_title_stsubmon", {{}, {}, {0, 0, 46, 40}}}},
    {{{":/Service/Meter/meter_title_matrix1_4", {{361, 0, 74, 40}, {105, 0, 74, 40}, {}}}},
     1,
     {":/Service/Meter/meter_title_mtrx1_4", {{}, {}, {0, 0, 42, 40}}}},
};

// The title rows are built from the addresses of records in this same object, so it is made in
// place as a static and not copied.
struct Tables {
    UIWidgets::PAImageStateData titleRecords[V::BLOCK_NUM][3];
    UIWidgets::PAImageStateData x9TitleRecords[V::BLOCK_NUM];
    BlockTable blocks[V::MODE_NUM][V::BLOCK_NUM];
    Tables()
    {
        // The records are filled before the rows that refer to them, for unused titles too, so
        // that both arrays are fully set.
        for (int b = 0; b < V::BLOCK_NUM; ++b) {
            for (unsigned int t = 0; t < 3; ++t) {
                titleRecords[b][t] = looks::base(2, kTitles[b].titles[t].image);
            }
            x9TitleRecords[b] = looks::base(2, kTitles[b].x9.image);
        }
        for (int mode = 0; mode < V::MODE_NUM; ++mode) {
            for (int b = 0; b < V::BLOCK_NUM; ++b) {
                F::WidgetData* rows = blocks[mode][b];
                // Prefilling with end rows terminates each table wherever the real rows stop. The
                // longest, ST, SUB and MON at x1 or x3, has a background, three titles and a
                // scale: five of the eight rows.
                for (unsigned int i = 0; i < 8; ++i) {
                    rows[i] = F::endRow();
                }
                // The background must stay row 0, as users of the table find it there.
                unsigned int n = 0;
                // At x1 and x3 the first 32 pixels belong to the block's own scale, so the
                // background starts at 32 and ends at 764 or 252, the widths blockSize returns. At
                // x9 it starts at 0 and fills the block.
                const F::Rect bg = mode == V::MODE_X1   ? F::Rect{32, 0, 732, 256}
                                   : mode == V::MODE_X3 ? F::Rect{32, 0, 220, 256}
                                                        : F::Rect{0, 0, kX9Width[b], 256};
                // Its background image covers it whole: a meter's repaint stops here.
                rows[n++] = F::baseRow("Block BG", V::TAG_BLOCK_BG, bg, F::ROW_OPAQUE, nullptr);
                const BlockTitles& titles = kTitles[b];
                // Blocks too narrow for their usual titles at x9 swap them for a single image; ST,
                // SUB and MON go from three title rows to one.
                if (mode == V::MODE_X9 && titles.x9.image != nullptr) {
                    rows[n++] = F::baseRow("Block Name", V::TAG_BLOCK_NAME, titles.x9.rect[mode], 0,
                                           &x9TitleRecords[b]);
                } else {
                    for (unsigned int t = 0; t < titles.count; ++t) {
                        rows[n++] = F::baseRow("Block Name", V::TAG_BLOCK_NAME, titles.titles[t].rect[mode], 0,
                                               &titleRecords[b][t]);
                    }
                }
                if (mode != V::MODE_X9) {
                    rows[n++] = F::baseRow("MeterScale", V::TAG_SCALE, {0, 0, 32, 256}, C | F::ROW_OPAQUE,
                                           &kScaleImage);
                }
            }
        }
    }
};

const Tables& tables()
{
    // Built on the first call; C++ guarantees that a local static is initialised once even if
    // several threads arrive together.
    static const Tables made;
    return made;
}

// ---------------------------------------------------------------- meters

const char* const kNumbers[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13", "14",
                                "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28",
                                "29", "30", "31", "32", "33", "34", "35", "36", "37", "38", "39", "40"};
// One label per stereo pair, so the index is the pair's number, 0 to 5, and not a channel index.
const char* const kAuxExtNumbers[] = {"9/10", "11/12", "13/14", "15/16", "17/18", "19/20"};

// Left edge of a mono meter in slot s, counted from the background and not from the block. At x1
// slots 0 and 7 give 92 and 624; with meters 16 wide the row runs from 92 to 640 and is centred on
// 366, half of 732.
int slotX(int mode, int s)
{
    return mode == V::MODE_X1 ? 76 * s + 92 : mode == V::MODE_X3 ? 26 * s + 15 : 9 * s + 5;
}

V::DispChInfo display(int category, unsigned int index, const char* number)
{
    // The rectangles stay zero here; mono and half fill them once the meter's position is known.
    V::DispChInfo d{};
    d.category = category;
    d.index = index;
    d.number = number;
    return d;
}

void setRects(V::DispChInfo& d, int nx, int ny, int nw, int nh, int cx, int cy, int cw, int ch)
{
    d.numberRect[0] = nx;
    d.numberRect[1] = ny;
    d.numberRect[2] = nw;
    d.numberRect[3] = nh;
    d.colorRect[0] = cx;
    d.colorRect[1] = cy;
    d.colorRect[2] = cw;
    d.colorRect[3] = ch;
}

// A mono meter at x.
V::MeterInfo mono(int mode, int x, int kind, unsigned int index, const V::DispChInfo& ch)
{
    // scaleKind is 13, 15 and 17 for mono meters at x1, x3 and x9; half uses the even numbers 14,
    // 16 and 18 in the same order.
    V::MeterInfo m{};
    m.kind = kind;
    m.index = index;
    m.mono = true;
    m.x = x;
    m.showsCh = true;
    m.ch = ch;
    if (mode == V::MODE_X1) {
        m.scaleKind = 13;
        m.width = 16;
        m.sigmaX = m.overX = x + 4;
        m.sigmaY = 41;
        m.overY = 62;
        // Number and colour strip are centred on the meter: at x1 its middle is x + 8, and both x
        // - 10 + 36 / 2 and x - 8 + 32 / 2 give that.
        setRects(m.ch, x - 10, 232, 36, 14, x - 8, 247, 32, 6);
    } else if (mode == V::MODE_X3) {
        m.scaleKind = 15;
        m.width = 8;
        m.sigmaX = m.overX = x;
        m.sigmaY = 41;
        m.overY = 62;
        setRects(m.ch, x - 8, 232, 25, 14, x - 6, 247, 21, 4);
    } else {
        m.scaleKind = 17;
        m.width = 3;
        m.sigmaX = m.overX = x;
        m.sigmaY = 44;
        m.overY = 65;
        // Meters stand 9 apart in a full block, so a number box 7 wide leaves two pixels before
        // the next one.
        setRects(m.ch, x, 232, 7, 14, x, 232, 3, 3);
    }
    return m;
}

// One half of a stereo pair; the left one at x1 and x3 carries the pair's
// number and colour strip.
V::MeterInfo half(int mode, int x, bool left, int leftX, int kind, unsigned int index, const V::DispChInfo& ch)
{
    V::MeterInfo m{};
    m.kind = kind;
    m.index = index;
    m.mono = false;
    m.x = x;
    m.ch = ch;
    if (mode == V::MODE_X1) {
        m.scaleKind = 14;
        m.width = 8;
        m.sigmaX = m.overX = x;
        m.sigmaY = 41;
        m.overY = 62;
        // Only the left half shows the channel, otherwise the pair's number would be drawn twice
        // in the same place.
        m.showsCh = left;
        // Placed from leftX for both halves. The pair covers 20 pixels at x1, two meters of 8 with
        // 4 between, so its middle is leftX + 10, as is that of the box: leftX - 8 + 18.
        setRects(m.ch, leftX - 8, 232, 36, 14, leftX - 6, 247, 32, 6);
    } else if (mode == V::MODE_X3) {
        m.scaleKind = 16;
        m.width = 3;
        m.sigmaX = m.overX = x;
        m.sigmaY = 44;
        m.overY = 65;
        m.showsCh = left;
        setRects(m.ch, leftX - 7, 232, 25, 14, leftX - 7, 247, 21, 4);
    } else {
        m.scaleKind = 18;
        m.width = 2;
        // The marks are 3 wide but the meters only 2. Moving the left mark out by one keeps the
        // two apart: for meters at 8 and 11 the marks cover 7 to 9 and 11 to 13.
        m.sigmaX = m.overX = left ? x - 1 : x;
        m.sigmaY = 44;
        m.overY = 65;
        m.showsCh = true;
        setRects(m.ch, m.sigmaX, 232, 3, 14, m.sigmaX, 232, 3, 3);
    }
    return m;
}

// A stereo pair: at x1 and x3 in a slot, at x9 at two given x.
void pair(V::MeterBlockElementInfo& block, int mode, int slot, int x9Left, int x9Right, int kind,
          unsigned int leftIndex, int category, const char* number)
{
    // The slot counts only at x1 and x3, the two given positions only at x9.
    int l = 0;
    int r = 0;
    if (mode == V::MODE_X1) {
        // A mono meter in this slot has its middle at slotX + 8. Starting the 20 pixel pair 2 to
        // the left gives it the same middle.
        l = slotX(mode, slot) - 2;
        r = slotX(mode, slot) + 10;
    } else if (mode == V::MODE_X3) {
        l = slotX(mode, slot);
        r = slotX(mode, slot) + 5;
    } else {
        l = x9Left;
        r = x9Right;
    }
    // The left half goes in first, and the right one takes the next channel index but the same
    // number text. Both get l as the pair's left edge.
    block.elements[block.count++] = half(mode, l, true, l, kind, leftIndex, display(category, leftIndex, number));
    block.elements[block.count++] =
        half(mode, r, false, l, kind, leftIndex + 1, display(category, leftIndex + 1, number));
}

// Computed once like Tables. Each block's element list is filled by appending, so the order in
// build is the order of the meters in the block.
struct Elements {
    V::MeterBlockElementInfo modes[V::MODE_NUM][V::BLOCK_NUM];
    Elements()
    {
        static const char* const kNames[V::BLOCK_NUM] = {
            "meters_Input1_8", "meters_Input9_16", "meters_Input17_24", "meters_Input25_32",
            "meters_Input33_40", "meters_StIn_FX", "meters_Group", "meters_AUX1_8",
            "meters_AUX9_20", "meters_ST_SUB_MON", "meters_Matrix"};
        for (int mode = 0; mode < V::MODE_NUM; ++mode) {
            for (int b = 0; b < V::BLOCK_NUM; ++b) {
                V::MeterBlockElementInfo& block = modes[mode][b];
                // Clears count, which build uses as its write position.
                block = V::MeterBlockElementInfo{};
                block.name = kNames[b];
                // Relies on the input blocks coming first in the enum, with BLOCK_STIN_FX as the
                // last of them.
                block.input = b <= V::BLOCK_STIN_FX;
                build(block, mode, b);
            }
        }
    }
    static void build(V::MeterBlockElementInfo& block, int mode, int b)
    {
        typedef TavrinChInfo Ch;
        switch (b) {
        case V::BLOCK_INPUT1_8:
        case V::BLOCK_INPUT9_16:
        case V::BLOCK_INPUT17_24:
        case V::BLOCK_INPUT25_32:
        case V::BLOCK_INPUT33_40:
            for (int s = 0; s < 8; ++s) {
                // Uses the block number as a multiplier, so the five input blocks must be numbered
                // 0 to 4. Block 4, slot 7 gives index 39 and the label "40", the last entry of
                // kNumbers.
                const unsigned int index = static_cast<unsigned int>(8 * b + s);
                // The category changes for the last eight inputs, but their index runs on from 32
                // and does not restart at 0.
                const int category = b == V::BLOCK_INPUT33_40 ? Ch::CHCAT_INPUT_EXT : Ch::CHCAT_INPUT;
                block.elements[block.count++] =
                    mono(mode, slotX(mode, s), 0, index, display(category, index, kNumbers[index]));
            }
            break;
        case V::BLOCK_STIN_FX: {
            static const int kX9[4][2] = {{8, 11}, {17, 20}, {38, 41}, {47, 50}};
            // Slots 3 and 4 stay empty and separate the ST IN pairs on the left from the FX pairs
            // on the right.
            static const int kSlots[4] = {1, 2, 5, 6};
            for (int p = 0; p < 4; ++p) {
                const bool fx = p >= 2;
                // Indexes restart for FX: pairs 0 and 1 start at 0 and 2, and so do pairs 2 and 3.
                // The labels are "1" and "2" in both groups.
                pair(block, mode, kSlots[p], kX9[p][0], kX9[p][1], fx ? 2 : 1, static_cast<unsigned int>(2 * (p % 2)),
                     fx ? Ch::CHCAT_FX_RTN : Ch::CHCAT_ST_IN, kNumbers[p % 2]);
            }
            break;
        }
        case V::BLOCK_GROUP:
        case V::BLOCK_AUX1_8:
            for (int s = 0; s < 8; ++s) {
                const unsigned int index = static_cast<unsigned int>(s);
                const bool group = b == V::BLOCK_GROUP;
                block.elements[block.count++] =
                    mono(mode, slotX(mode, s), group ? 4 : 5, index,
                         display(group ? Ch::CHCAT_GROUP : Ch::CHCAT_AUX, index, kNumbers[index]));
            }
            break;
        case V::BLOCK_AUX9_20:
            // Six pairs take slots 1 to 6, leaving one free at each end. The double labels such as
            // "9/10" are given only at x1; the other zooms get an empty text.
            for (int k = 0; k < 6; ++k) {
                pair(block, mode, k + 1, 9 * k + 12, 9 * k + 15, 6, static_cast<unsigned int>(2 * k),
                     Ch::CHCAT_AUX_EXT, mode == V::MODE_X1 ? kAuxExtNumbers[k] : "");
            }
            break;
        case V::BLOCK_ST_SUB_MON: {
            // The slots put the pairs under their titles. At x3 the ST title is centred on 67 + 16
            // - 32 - 6 = 45 from the background's edge, and the pair in slot 1 covers 41 to 48.
            pair(block, mode, mode == V::MODE_X1 ? 2 : 1, 9, 12, 7, 0, Ch::CHCAT_STEREO, "ST");
            // SUB sits between two slots, in the middle of the background: 358 + 8 is 366 at x1
            // and 106 + 4 is 110 at x3.
            const int subX = mode == V::MODE_X1 ? 358 : mode == V::MODE_X3 ? 106 : 22;
            block.elements[block.count++] = mono(mode, subX, 8, 0, display(Ch::CHCAT_SUB, 0, "SUB"));
            pair(block, mode, mode == V::MODE_X1 ? 5 : 6, 33, 36, 9, 0, Ch::CHCAT_MONITOR, "MON");
            break;
        }
        case V::BLOCK_MATRIX: {
            static const int kX9[4] = {6, 15, 24, 33};
            for (int s = 0; s < 4; ++s) {
                const unsigned int index = static_cast<unsigned int>(s);
                // Slots 2 to 5 centre the four meters in a row made for eight.
                const int x = mode == V::MODE_X9 ? kX9[s] : slotX(mode, s + 2);
                block.elements[block.count++] = mono(mode, x, 10, index, display(Ch::CHCAT_MATRIX, index, kNumbers[s]));
            }
            break;
        }
        default:
            break;
        }
    }
};

}  // namespace

const TavrinWidgetFactory::WidgetData* pageRows()
{
    return kPageRows;
}

const TavrinWidgetFactory::WidgetData* containerRows()
{
    return kContainerRows;
}

const TavrinWidgetFactory::WidgetData* x9ScaleRows()
{
    return kX9ScaleRows;
}

// A mode outside the three zooms gives null, so callers must test the result before indexing it by
// block.
const BlockTable* blockTables(int mode)
{
    return mode >= 0 && mode < V::MODE_NUM ? tables().blocks[mode] : nullptr;
}

QSize blockSize(int mode, int block)
{
    // 764 and 252 are the 32 pixel scale plus the background of 732 or 220. Any other mode is
    // taken as x9, where a block out of range gets width 0.
    if (mode == V::MODE_X1) {
        return QSize(764, 256);
    }
    if (mode == V::MODE_X3) {
        return QSize(252, 256);
    }
    return QSize(block >= 0 && block < V::BLOCK_NUM ? kX9Width[block] : 0, 256);
}

const View_ServiceMeter::MeterBlockElementInfo* elementTable(int mode)
{
    // Built on the first call whatever the mode; the pointer stays valid until the program ends.
    static const Elements made;
    return mode >= 0 && mode < V::MODE_NUM ? made.modes[mode] : nullptr;
}

}  // namespace meterpage
}  // namespace TAVRIN

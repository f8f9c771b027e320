/*
 * Answers, from constant tables and small stateless functions, what an EQ editor shows and allows
 * for a channel category, and how positions, gestures and analyser levels convert. Category
 * numbers and handle tags select the table rows and are range-checked first. A Type value becomes
 * a BandKind through kindOf, and that kind then selects the readouts and the icon. Points go
 * through clampToArea before gainPositionOf turns them into a gain position.
 */
#include "TavrinGUI/Common/EqEditRules.h"

#include <cstring>

namespace TAVRIN {

namespace EqEditRules {

namespace {

const int kCategories = 15;

// Rows follow the tag order, as handleRow indexes with the tag minus HANDLE_HP: tag 5 gives row 2,
// L.
const HandleRow kHandles[kHandleCount] = {
    {HANDLE_HP, "HP", kNoSlot, 3, kNoSlot, kNoSlot},
    {HANDLE_LP, "LP", kNoSlot, 6, kNoSlot, kNoSlot},
    {HANDLE_L, "L", 11, 12, 13, 14},
    {HANDLE_LM, "LM", 16, 17, 18, 19},
    {HANDLE_HM, "HM", 20, 21, 22, 23},
    {HANDLE_H, "H", 24, 25, 26, 27},
};

// HPFOn, LPFOn, OneKnobOn, HP, LP, L, LM, HM, H per category.
const unsigned char kShown[kCategories][SHOWN_COUNT] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 1, 1, 0, 1, 1, 1, 1}, {1, 0, 1, 1, 0, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 1, 0, 0, 1},
    {0, 0, 1, 0, 0, 1, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 1, 1, 1, 1},
    {0, 0, 1, 0, 0, 1, 1, 1, 1}, {0, 0, 1, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 1, 1, 0, 0, 1}, {0, 0, 1, 0, 0, 1, 1, 1, 1}, {0, 0, 1, 0, 0, 1, 1, 1, 1},
};

// Band-type lists: one row per set of categories sharing them.
struct TypeList {
    unsigned count;
    BandKind kinds[3];
};
const TypeList kNone = {0, {KIND_NONE, KIND_NONE, KIND_NONE}};
const TypeList kBellShelf = {2, {KIND_BELL, KIND_SHELF, KIND_NONE}};
// The position in a list is the Type value, so a pass filter has to stay third: EqCurveReader
// treats type 2 as the pass band.
const TypeList kBellShelfHpf = {3, {KIND_BELL, KIND_SHELF, KIND_HPF}};
const TypeList kBell = {1, {KIND_BELL, KIND_NONE, KIND_NONE}};
const TypeList kBellShelfLpf = {3, {KIND_BELL, KIND_SHELF, KIND_LPF}};

// L, LM and HM, H.
const TypeList* typeLists(int category, unsigned tag)
{
    // Wraps for a tag below HANDLE_L, but the range test returns before band indexes anything.
    const unsigned band = tag - HANDLE_L;
    static const TypeList* const kInput[4] = {&kBellShelf, &kBell, &kBell, &kBellShelfLpf};
    static const TypeList* const kInputExt[4] = {&kBellShelf, &kNone, &kNone, &kBellShelfLpf};
    static const TypeList* const kStereoIn[4] = {&kBellShelfHpf, &kNone, &kNone, &kBellShelfLpf};
    static const TypeList* const kBus[4] = {&kBellShelfHpf, &kBell, &kBell, &kBellShelfLpf};
    if (tag < HANDLE_L || tag > HANDLE_H) {
        return &kNone;
    }
    switch (category) {
    case 3: return kInput[band];
    case 4: return kInputExt[band];
    case 5:
    case 6:
    case 12: return kStereoIn[band];
    case 8:
    case 9:
    case 10:
    case 13:
    case 14: return kBus[band];
    default: return &kNone;
    }
}

// Q, F, G, BandL_HPFOn, BandH_LPFOn per kind.
const unsigned char kReadouts[5][READOUT_COUNT] = {
    {0, 1, 0, 0, 0}, {1, 1, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 1, 0, 1, 0}, {0, 1, 0, 0, 1},
};

// Indexed by level, so its size must stay kRtaMaxLevel + 1. Levels below 66 give no bar, and the
// last two entries reach kRtaFullHeight.
const unsigned char kRtaHeights[127] = {
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,
    1,   2,   3,   5,   6,   8,   10,  12,  15,  17,  20,  23,  26,  30,  34,  39,  44,  49,  55,  61,  68,  74,
    81,  87,  93,  99,  104, 109, 114, 118, 122, 125, 128, 131, 134, 136, 138, 140, 142, 143, 145, 146, 147, 149,
    150, 151, 152, 152, 153, 154, 155, 155, 156, 157, 157, 158, 158, 159, 159, 160, 160,
};
const unsigned kRtaMaxLevel = 126;
const unsigned kRtaFullHeight = 160;

}  // namespace

const char* const kShownNames[SHOWN_COUNT] = {"HPFOn", "LPFOn", "OneKnobOn", "HP", "LP", "L", "LM", "HM", "H"};
const char* const kReadoutNames[READOUT_COUNT] = {"LabelQ", "LabelF", "LabelG", "BandL_HPFOn", "BandH_LPFOn"};

const HandleRow* handleRow(unsigned tag)
{
    return isHandleTag(tag) ? &kHandles[tag - HANDLE_HP] : nullptr;
}

bool isShown(int category, Shown widget)
{
    if (category < 0 || category >= kCategories || widget >= SHOWN_COUNT) {
        return false;
    }
    return kShown[category][widget] != 0;
}

unsigned bandTypeCount(int category, unsigned tag)
{
    return typeLists(category, tag)->count;
}

// A Type value the category does not offer lies past the count and reads as KIND_NONE.
BandKind bandType(int category, unsigned tag, unsigned index)
{
    const TypeList* list = typeLists(category, tag);
    return index < list->count ? list->kinds[index] : KIND_NONE;
}

const char* kindName(BandKind kind)
{
    static const char* const kNames[] = {nullptr, "Bell", "Shelf", "HPF", "LPF"};
    return kind <= KIND_LPF ? kNames[kind] : nullptr;
}

BandKind kindOf(int category, unsigned tag, unsigned typeValue)
{
    return bandType(category, tag, typeValue);
}

bool isReadoutShown(BandKind kind, Readout readout)
{
    if (kind > KIND_LPF || readout >= READOUT_COUNT) {
        return false;
    }
    return kReadouts[kind][readout] != 0;
}

const char* bandTypeIcon(BandKind kind, unsigned tag)
{
    switch (kind) {
    case KIND_BELL: return ":/EQ/EQ_icon_bell";
    case KIND_HPF: return ":/EQ/EQ_icon_HPF";
    case KIND_LPF: return ":/EQ/EQ_icon_LPF";
    case KIND_SHELF:
        return tag == HANDLE_L ? ":/EQ/EQ_icon_shelf_L" : tag == HANDLE_H ? ":/EQ/EQ_icon_shelf_H" : "";
    default: return "";
    }
}

// Falls back along Q, G, F, none until the assigned readout is shown. The order of the tests lets
// one call drop several steps: Q with Q and G hidden but F shown ends at F.
unsigned fitKnobAssign(unsigned assign, bool qShown, bool fShown, bool gShown, unsigned tag)
{
    const bool pass = tag == HANDLE_HP || tag == HANDLE_LP;
    if (assign == ASSIGN_ONE_KNOB) {
        return pass ? unsigned(ASSIGN_F) : assign;
    }
    if (assign == ASSIGN_Q && !qShown) {
        assign = ASSIGN_G;
    }
    if (assign == ASSIGN_G && !gShown) {
        assign = ASSIGN_F;
    }
    // The pass handles keep F even with its readout hidden, as frequency is the one parameter
    // kHandles gives them.
    if (assign == ASSIGN_F && !fShown && !pass) {
        assign = ASSIGN_NONE;
    }
    return assign;
}

unsigned toggleKnobAssign(unsigned assign, bool gShown)
{
    return assign == ASSIGN_F && gShown ? unsigned(ASSIGN_G) : unsigned(ASSIGN_F);
}

// The categories with a count above 0 are those whose kShown row sets OneKnobOn, so the two must
// change together.
unsigned oneKnobModeCount(int category)
{
    switch (category) {
    case 3:
    case 8:
    case 9:
    case 10:
    case 13:
    case 14: return 2;
    case 4:
    case 5:
    case 6: return 1;
    default: return 0;
    }
}

const char* oneKnobMode(int category, unsigned index)
{
    if (index >= oneKnobModeCount(category)) {
        return nullptr;
    }
    if (index == 0) {
        return "Intensity";
    }
    return category == 3 ? "Vocal" : "Loudness";
}

namespace {

bool isMode(const char* mode, const char* name)
{
    return mode != nullptr && std::strcmp(mode, name) == 0;
}

}  // namespace

// A null or unknown mode matches no name, so with one-knob on it disables every handle, while
// isHpfSwitchEnabled still answers true.
bool isHandleEnabled(bool oneKnob, const char* mode, unsigned tag)
{
    return !oneKnob || (tag == HANDLE_HP && isMode(mode, "Intensity"));
}

bool isHpfSwitchEnabled(bool oneKnob, const char* mode)
{
    return !(oneKnob && isMode(mode, "Vocal"));
}

// Gain counts up while y counts down, hence the subtraction: top 10, height 200 and gain position
// 150 give y 60. A handle without gain sits at mid-height.
Point handleCentre(const Area& area, unsigned xPosition, bool hasGain, unsigned gainPosition)
{
    const int half = area.height / 2;
    const int y = hasGain ? area.height - static_cast<int>(gainPosition) : half;
    return Point{area.left + static_cast<int>(xPosition), area.top + y};
}

// Unlike handleCentre's, the result is relative to the area: with left 20 and width 300, x 330
// becomes 310, then 300. Limiting y to height keeps gainPositionOf from wrapping below zero.
Point clampToArea(const Area& area, Point centre)
{
    Point p{centre.x - area.left, centre.y - area.top};
    p.x = p.x < 0 ? 0 : p.x > area.width ? area.width : p.x;
    p.y = p.y < 0 ? 0 : p.y > area.height ? area.height : p.y;
    return p;
}

bool isDrag(Point press, Point now)
{
    const int dx = now.x - press.x;
    const int dy = now.y - press.y;
    // 6 across and 4 down is still a press; 6 and 5 is a drag.
    return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) > 10;
}

// The cast drops the fraction towards zero, so a change under 5 pixels either way is 0 steps;
// stored 100 and distance 88 give 2.
int pinchSteps(int stored, double distance)
{
    return static_cast<int>((stored - distance) / 5.0);
}

unsigned rtaLevel(uint8_t level, int offset)
{
    // Widened so that a large offset cannot overflow int. Level 100 with offset -30 gives 70, and
    // 20 with -30 gives 0.
    const long long sum = static_cast<long long>(level) + offset;
    return sum < 0 ? 0u : sum > kRtaMaxLevel ? kRtaMaxLevel : static_cast<unsigned>(sum);
}

unsigned rtaHeight(unsigned level, unsigned maxHeight)
{
    if (level > kRtaMaxLevel) {
        level = kRtaMaxLevel;
    }
    // Multiplies first, since dividing first would give 0 for entries under 160: level 88 at
    // maxHeight 80 is 81 * 80 / 160, so 40.
    return kRtaHeights[level] * maxHeight / kRtaFullHeight;
}

}  // namespace EqEditRules

}  // namespace TAVRIN

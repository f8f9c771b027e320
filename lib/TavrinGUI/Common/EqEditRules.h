// The rules the EQ module and the EQ page share, as plain data and maths:
// which controls and handles a channel category shows, the band types it
// offers, which readouts a band kind shows, the knob-assign fitting, the
// remembered band, the handle <-> position maths and the analyser levels.
#ifndef TAVRINGUI_COMMON_EQEDITRULES_H
#define TAVRINGUI_COMMON_EQEDITRULES_H

#include <cstdint>

namespace TAVRIN {

namespace EqEditRules {

const unsigned kFail = 0x80000000u;

// Handle tags; the filter index is the tag minus 3.
enum Handle : unsigned { HANDLE_NONE = 0, HANDLE_HP = 3, HANDLE_LP, HANDLE_L, HANDLE_LM, HANDLE_HM, HANDLE_H };
const unsigned kHandleCount = 6;
const unsigned kNoSlot = 32;

// The slots of a handle's parameters (kNoSlot: the band has none), the
// same on the module and on the page.
struct HandleRow {
    unsigned tag;
    const char* name;
    unsigned typeSlot, frequencySlot, gainSlot, qSlot;
};
const HandleRow* handleRow(unsigned tag);  // null for a tag outside 3..8
inline bool isHandleTag(unsigned tag) { return tag >= HANDLE_HP && tag <= HANDLE_H; }

// The category-dependent widgets, in this order.
enum Shown : unsigned { SHOWN_HPF_ON, SHOWN_LPF_ON, SHOWN_ONE_KNOB_ON, SHOWN_HP, SHOWN_LP, SHOWN_L, SHOWN_LM,
                        SHOWN_HM, SHOWN_H, SHOWN_COUNT };
extern const char* const kShownNames[SHOWN_COUNT];
// Whether the widget shows on a channel of the category (none outside 0..14).
bool isShown(int category, Shown widget);

enum BandKind : unsigned { KIND_NONE, KIND_BELL, KIND_SHELF, KIND_HPF, KIND_LPF };
// The band types a handle offers on a category, the Type value indexing it.
unsigned bandTypeCount(int category, unsigned tag);
BandKind bandType(int category, unsigned tag, unsigned index);
const char* kindName(BandKind kind);  // "Bell", ... ; null for none
BandKind kindOf(int category, unsigned tag, unsigned typeValue);

// The readouts of a kind, in this order.
enum Readout : unsigned { LABEL_Q, LABEL_F, LABEL_G, BAND_L_HPF_ON, BAND_H_LPF_ON, READOUT_COUNT };
extern const char* const kReadoutNames[READOUT_COUNT];
bool isReadoutShown(BandKind kind, Readout readout);

// The band-type icon of a kind on a handle; empty for none.
const char* bandTypeIcon(BandKind kind, unsigned tag);

// Knob assignment: 0 nothing, 1 F, 2 G, 3 Q, 4 one-knob depth.
enum KnobAssign : unsigned { ASSIGN_NONE, ASSIGN_F, ASSIGN_G, ASSIGN_Q, ASSIGN_ONE_KNOB };
unsigned fitKnobAssign(unsigned assign, bool qShown, bool fShown, bool gShown, unsigned tag);
unsigned toggleKnobAssign(unsigned assign, bool gShown);

// The handle a remembered band value selects: its own when shown, else "L"
// when shown, else none. A value outside 0..5 selects none.
template <class IsShown>
unsigned handleOfRememberedBand(unsigned value, IsShown isShownTag)
{
    if (value >= kHandleCount) {
        return HANDLE_NONE;
    }
    const unsigned tag = value + HANDLE_HP;
    if (isShownTag(tag)) {
        return tag;
    }
    return isShownTag(HANDLE_L) ? unsigned(HANDLE_L) : unsigned(HANDLE_NONE);
}

// One-knob modes per category.
unsigned oneKnobModeCount(int category);
const char* oneKnobMode(int category, unsigned index);
// What the one-knob EQ in a mode (its text, null when unknown) leaves to
// the user: every handle while it is off; in "Intensity" the high-pass
// handle still; the HPF switch except in "Vocal", which drives the filter.
bool isHandleEnabled(bool oneKnob, const char* mode, unsigned tag);
bool isHpfSwitchEnabled(bool oneKnob, const char* mode);

// Graph area of the handles: value positions to the handle's centre and
// back. The y position counts up from the bottom of the area.
struct Area {
    int left, top, width, height;
};
struct Point {
    int x, y;
};
Point handleCentre(const Area& area, unsigned xPosition, bool hasGain, unsigned gainPosition);
// The centre within the area: x 0..width, y 0..height from the top.
Point clampToArea(const Area& area, Point centre);
// The gain position for an area point (up from the bottom).
inline unsigned gainPositionOf(const Area& area, Point inArea) { return unsigned(area.height - inArea.y); }
// A press becomes a drag past a Manhattan distance of 10 pixels.
bool isDrag(Point press, Point now);
// Q steps of a pinch: closing the fingers by 5 pixels is one step up.
int pinchSteps(int stored, double distance);

// Analyser: the byte plus the offset, kept to 0..126: a sum past 255 must
// not wrap into a low level, nor a sum below 0 into a high one. The offset
// is the preference's signed value (0 or lower).
unsigned rtaLevel(uint8_t level, int offset);
// The meter pool's analyser category and its bands.
const unsigned kRtaCategory = 61;
const unsigned kRtaBands = 31;
// The bar height of a level, 0..maxHeight, rising from level 66 to 125.
unsigned rtaHeight(unsigned level, unsigned maxHeight);

}  // namespace EqEditRules

}  // namespace TAVRIN

#endif

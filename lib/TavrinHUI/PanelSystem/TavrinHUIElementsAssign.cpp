/*
 * Ties element names to the LED, switch, encoder, fader and display numbers of three kinds of
 * panel board. The eight-strip board's rows come from macros that compute numbers from the strip
 * number, while the control boards' rows are largely written out by hand. The tables are private
 * to this source file and leave it through three HUIElementsAssign objects, which hold just
 * pointers and counts. The common control board's array LEDs are filled by a constructor from its
 * group table, so both forms follow one set of LED numbers.
 */
#include "TavrinHUI/PanelSystem/TavrinHUIElementsAssign.h"

// LED numbers are 32 x row + column of a board's LED matrix, switch numbers
// 8 x row + column of its switch matrix; fader strip n uses row n - 1.

namespace TAVRIN {
namespace {

// Zero is a real LED, switch and fader number in these tables, so an unused slot has to hold this
// value rather than 0.
const unsigned short N = kHUINoNumber;

template <typename Row, unsigned int Count>
constexpr HUIAssignList<Row> listOf(const Row (&rows)[Count])
{
    return HUIAssignList<Row>{rows, Count};
}

// ---- eight-strip fader boards ----

#define ZQ_STRIPS(M) M(1) M(2) M(3) M(4) M(5) M(6) M(7) M(8)
// Strip 1 gives 0, strip 3 gives 64 and strip 8 gives 224.
#define ZQ_R(n) (32 * ((n) - 1))
#define ZQ_S(n) (8 * ((n) - 1))

// Strip 3 yields CHColor3 with LEDs 86, 87 and 88. The trailing comma belongs to the macro because
// ZQ_STRIPS puts nothing between its expansions.
#define ZQ_FD_COLOR(n) {"CHColor" #n, 7, ZQ_R(n) + 22, ZQ_R(n) + 23, ZQ_R(n) + 24},
const HUILedAssign kFd8Leds[] = {ZQ_STRIPS(ZQ_FD_COLOR)};

// Holds the same three LEDs, in the same order, as the strip's Meter group below. The ten entries
// after them in each array are zero-initialised, not N, so a reader has to stop at the count of 3.
#define ZQ_FD_METER_OLD(n) {"Meter" #n "_old", 544, 3, {ZQ_R(n) + 20, ZQ_R(n) + 19, ZQ_R(n) + 18}, {N, N, N}},
const HUIArrayLedAssign kFd8ArrayLeds[] = {ZQ_STRIPS(ZQ_FD_METER_OLD)};

// The LED slot follows the type in the switch tables: type 1 fills led1, types 2 and 16 fill led2,
// types 4 and 64 fill led3. Strip 2 gives Sel2 on switch 8 with LED 48.
#define ZQ_FD_SEL(n) {"Sel" #n, 2, ZQ_S(n), N, ZQ_R(n) + 16, N},
#define ZQ_FD_CUE(n) {"Cue" #n, 16, ZQ_S(n) + 1, N, ZQ_R(n) + 17, N},
#define ZQ_FD_ON(n) {"On" #n, 16, ZQ_S(n) + 2, N, ZQ_R(n) + 21, N},
const HUISwitchAssign kFd8Switches[] = {ZQ_STRIPS(ZQ_FD_SEL) ZQ_STRIPS(ZQ_FD_CUE) ZQ_STRIPS(ZQ_FD_ON)};

#define ZQ_FD_FADER(n) {"Fader" #n, (n) - 1, N},
const HUIFaderAssign kFd8Faders[] = {ZQ_STRIPS(ZQ_FD_FADER)};

// Members run from suffix _3 down to _1, so index 0 is _3; strip 2 gives LEDs 52, 51 and 50.
#define ZQ_FD_METER(n)                                                                     \
    {"Meter" #n,                                                                           \
     3,                                                                                    \
     {{"Meter" #n "_3", 2, N, ZQ_R(n) + 20, N}, {"Meter" #n "_2", 16, N, ZQ_R(n) + 19, N}, \
      {"Meter" #n "_1", 1, ZQ_R(n) + 18, N, N}}},
const HUILedGroupAssign kFd8Groups[] = {ZQ_STRIPS(ZQ_FD_METER)};

// ---- common control board ----

const HUILedAssign kComLeds[] = {
    {"MasterCHColor", 7, 1, 2, 3},
    {"MasterLabel", 7, 193, 66, 4},
};

// Switch 34 is row 4, column 2, and LED 161 is row 5, column 1. The two matrices are numbered
// independently, so a switch number does not predict its LED number.
const HUISwitchAssign kComSwitches[] = {
    {"SelStIn1", 2, 0, N, 0, N},     {"CueStIn1", 16, 1, N, 16, N},   {"OnStIn1", 16, 2, N, 20, N},
    {"SelStIn2", 2, 8, N, 32, N},    {"CueStIn2", 16, 9, N, 48, N},   {"OnStIn2", 16, 10, N, 52, N},
    {"SelMaster", 2, 34, N, 34, N},  {"CueMaster", 16, 35, N, 33, N}, {"OnMaster", 16, 36, N, 161, N},
    {"Library", 64, 32, N, N, 96},   {"Home", 64, 40, N, N, 128},     {"Shift", 16, 48, N, 62, N},
    {"Menu", 64, 41, N, N, 160},     {"Input1", 2, 49, N, 98, N},     {"Input2", 2, 56, N, 130, N},
    {"Output", 16, 57, N, 63, N},    {"Aux1", 4, 37, N, N, 35},       {"Aux2", 4, 38, N, N, 67},
    {"Aux3", 4, 42, N, N, 99},       {"Aux4", 4, 43, N, N, 131},      {"Aux5", 4, 44, N, N, 100},
    {"Aux6", 4, 45, N, N, 36},       {"Aux7", 4, 46, N, N, 68},       {"Aux8", 4, 50, N, N, 132},
    {"Aux9/10", 4, 51, N, N, 194},   {"Aux11/12", 4, 52, N, N, 226},  {"Aux13/14", 4, 53, N, N, 163},
    {"Aux15/16", 4, 54, N, N, 195},  {"Aux17/18", 4, 58, N, N, 227},  {"Aux19/20", 4, 59, N, N, 164},
    {"FX1", 4, 60, N, N, 196},       {"FX2", 4, 61, N, N, 228},       {"Tap", 16, 62, N, 225, N},
    {"UDefKeyA", 16, 3, N, 24, N},   {"UDefKeyB", 16, 11, N, 25, N},  {"UDefKeyC", 16, 19, N, 26, N},
    {"UDefKeyD", 16, 4, N, 27, N},   {"UDefKeyE", 16, 12, N, 28, N},  {"UDefKeyF", 16, 20, N, 29, N},
    {"MuteInput", 1, 27, 30, N, N},  {"MuteFX", 1, 28, 31, N, N},     {"FX1Edit", 2, 5, N, 192, N},
    {"FX1Cue", 16, 13, N, 56, N},    {"FX1On", 16, 21, N, 57, N},     {"FX2Edit", 2, 6, N, 224, N},
    {"FX2Cue", 16, 14, N, 60, N},    {"FX2On", 16, 22, N, 61, N},     {"CueClear", 1, 29, 58, N, N},
};

// UDefKnobA is encoder 1 with switch 39, which is row 4, column 7. These switch numbers come from
// the same matrix as kComSwitches and must not repeat one used there.
const HUIEncoderAssign kComEncoders[] = {
    {"UDefKnobA", 1, 1, 39, N, 24},      {"UDefKnobB", 1, 3, 47, N, 24},      {"UDefKnobC", 1, 5, 55, N, 24},
    {"UDefKnobD", 1, 7, 63, N, 24},      {"LevelStInKnob1", 1, 0, N, N, 24},  {"LevelStInKnob2", 1, 2, N, N, 24},
    {"LevelFXKnob1", 1, 6, N, N, 24},    {"LevelFXKnob2", 1, 8, N, N, 24},    {"Razuv&Azod", 2, 4, 33, N, 24},
};

const HUIFaderAssign kComFaders[] = {{"FaderMaster", 0, N}};
const HUITouchPanelAssign kTouchPanels[] = {{"TouchPanel", {0, 1, 2}}};
// The numbers run against the names: CHName1 is display 3 and CHName4 is display 0.
const HUINumberAssign kComOleds[] = {{"CHName1", 3, 3}, {"CHName2", 2, 2}, {"CHName3", 1, 1}, {"CHName4", 0, 0}};
const HUINumberAssign kMainLcd[] = {{"MainLCD", 0, 0}};

// A three-LED meter: top (2), middle (16), bottom (1).
#define ZQ_METER3(name, top, mid, low) \
    {name, 3, {{name "_3", 2, N, top, N}, {name "_2", 16, N, mid, N}, {name "_1", 1, low, N, N}}}

// A 13-LED level indicator over two matrix rows: a..a+7, then b..b+4.
#define ZQ_LVL(name, k, led) {name "_" #k, 16, N, led, N}
// LevelStIn1, with 80 and 112, puts _1 to _8 on 80 to 87 and _9 to _13 on 112 to 116. LevelFX1
// starts at 88 and 120, so the two share both matrix rows without overlapping.
#define ZQ_LEVEL13(name, a, b)                                                                                 \
    {name,                                                                                                     \
     13,                                                                                                       \
     {ZQ_LVL(name, 1, a), ZQ_LVL(name, 2, a + 1), ZQ_LVL(name, 3, a + 2), ZQ_LVL(name, 4, a + 3),              \
      ZQ_LVL(name, 5, a + 4), ZQ_LVL(name, 6, a + 5), ZQ_LVL(name, 7, a + 6), ZQ_LVL(name, 8, a + 7),          \
      ZQ_LVL(name, 9, b), ZQ_LVL(name, 10, b + 1), ZQ_LVL(name, 11, b + 2), ZQ_LVL(name, 12, b + 3),           \
      ZQ_LVL(name, 13, b + 4)}}

// The stereo bar from its top (member 12) down: member k on LED base + k.
#define ZQ_ST(name, k, type, base) {name "_" #k, type, (type) == 1 ? (base) + (k) : N, (type) == 1 ? N : (base) + (k), N}
// With base 207, _12 comes first on LED 219 and _1 comes last on LED 208; the base itself is not
// used.
#define ZQ_STEREO12(name, base)                                                                                \
    {name,                                                                                                     \
     12,                                                                                                       \
     {ZQ_ST(name, 12, 2, base), ZQ_ST(name, 11, 2, base), ZQ_ST(name, 10, 2, base), ZQ_ST(name, 9, 2, base),   \
      ZQ_ST(name, 8, 2, base), ZQ_ST(name, 7, 16, base), ZQ_ST(name, 6, 16, base), ZQ_ST(name, 5, 16, base),   \
      ZQ_ST(name, 4, 16, base), ZQ_ST(name, 3, 16, base), ZQ_ST(name, 2, 16, base), ZQ_ST(name, 1, 1, base)}}

// kComArrayNames is matched to this table by position, so a group inserted here needs its name at
// the same place there.
const HUILedGroupAssign kComGroups[] = {
    ZQ_METER3("MeterStIn1", 19, 18, 17),
    ZQ_METER3("MeterStIn2", 51, 50, 49),
    ZQ_LEVEL13("LevelStIn1", 80, 112),
    ZQ_LEVEL13("LevelStIn2", 144, 176),
    ZQ_METER3("MeterFX1", 222, 221, 220),
    ZQ_METER3("MeterFX2", 254, 253, 252),
    ZQ_LEVEL13("LevelFX1", 88, 120),
    ZQ_LEVEL13("LevelFX2", 152, 184),
    ZQ_METER3("MeterMaster", 129, 97, 65),
    ZQ_STEREO12("MeterStereoL", 207),
    ZQ_STEREO12("MeterStereoR", 239),
};

const unsigned int kComGroupCount = sizeof(kComGroups) / sizeof(kComGroups[0]);

// A surplus name fails to compile, but a forgotten one compiles and leaves a null pointer at the
// end.
const char* const kComArrayNames[kComGroupCount] = {
    "MeterStIn1_old", "MeterStIn2_old", "LevelStIn1_old", "LevelStIn2_old",  "MeterFX1_old",     "MeterFX2_old",
    "LevelFX1_old",   "LevelFX2_old",   "MeterMaster_old", "MeterStereoL_old", "MeterStereoR_old",
};

// The array form repeats each group: its members' LEDs in member order.
struct ComArrayLeds {
    HUIArrayLedAssign rows[kComGroupCount];
    ComArrayLeds()
    {
        for (unsigned int g = 0; g < kComGroupCount; ++g) {
            HUIArrayLedAssign& row = rows[g];
            row.name = kComArrayNames[g];
            row.type = 544;
            row.count = kComGroups[g].count;
            for (unsigned int m = 0; m < kHUIGroupMembers; ++m) {
                const HUILedAssign& member = kComGroups[g].members[m];
                // Picks the slot the member's type uses: MeterStIn1 has types 2, 16 and 1, so its
                // entries become 19, 18 and 17. From index 3 on the entries get N, because the
                // unused members are zeroed and would otherwise be copied as LED 0.
                row.first[m] = m < row.count ? (member.type == 1 ? member.led1 : member.led2) : N;
                row.second[m] = N;
            }
        }
    }
};
const ComArrayLeds kComArrayLeds;

// ---- the other control board ----

const HUISwitchAssign kPlSwitches[] = {
    {"Input", 2, 0, N, 16, N},      {"Output", 16, 16, N, 17, N},   {"Group", 2, 8, N, 48, N},
    {"Custom", 16, 24, N, 49, N},   {"MuteInput", 1, 1, 20, N, N},  {"MuteFX", 1, 9, 52, N, N},
    {"UDefKeyA", 16, 2, N, 18, N},  {"UDefKeyB", 16, 10, N, 50, N}, {"UDefKeyC", 16, 18, N, 82, N},
    {"UDefKeyD", 16, 26, N, 19, N}, {"UDefKeyE", 16, 34, N, 51, N}, {"UDefKeyF", 16, 33, N, 83, N},
    {"Library", 64, 4, N, N, 21},   {"Home", 64, 12, N, N, 53},     {"Menu", 64, 20, N, N, 85},
    {"Shift", 16, 32, N, 81, N},    {"CueClear", 1, 25, 116, N, N}, {"Tap", 16, 17, N, 84, N},
};

// Encoder numbers here are the even ones from 0 to 8, so they cannot index this five-row table.
const HUIEncoderAssign kPlEncoders[] = {
    {"UDefKnobA", 1, 2, 11, N, 24}, {"UDefKnobB", 1, 4, 19, N, 24},  {"UDefKnobC", 1, 6, 27, N, 24},
    {"UDefKnobD", 1, 8, 35, N, 24}, {"Razuv&Azod", 2, 0, 3, N, 24},
};

}  // namespace

// An empty list is a null pointer with count 0, so a loop bounded by count never touches the
// pointer.
const HUIElementsAssign gPNFD8_Assign = {
    listOf(kFd8Leds), listOf(kFd8ArrayLeds), listOf(kFd8Switches), {nullptr, 0},      listOf(kFd8Faders),
    {nullptr, 0},     {nullptr, 0},          listOf(kFd8Groups),   {nullptr, 0},
};

// Filled by position in the field order of HUIElementsAssign. The oleds and lcds lists have the
// same type, so swapping them would still compile.
const HUIElementsAssign gPNCOM_Assign = {
    listOf(kComLeds),     listOf(kComArrayLeds.rows), listOf(kComSwitches), listOf(kComEncoders), listOf(kComFaders),
    listOf(kTouchPanels), listOf(kComOleds),          listOf(kComGroups),   listOf(kMainLcd),
};

// Shares the touch panel and LCD tables with gPNCOM_Assign, so an edit to either reaches both
// boards.
const HUIElementsAssign gPLCOM_Assign = {
    {nullptr, 0}, {nullptr, 0},         listOf(kPlSwitches), listOf(kPlEncoders), {nullptr, 0},
    listOf(kTouchPanels), {nullptr, 0}, {nullptr, 0},        listOf(kMainLcd),
};

}  // namespace TAVRIN

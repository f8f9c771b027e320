/*
 * Supplies the rows for the fixed choice parameters and binds them in constructors. A choice class
 * hands its table, row count and knob range to StringTableExpression, which does the conversions;
 * the last two classes build on the numeric table base instead. The value of a choice is its row
 * number, so row order is part of the data: adding or moving a row in the middle renumbers those
 * after it.
 */
#include "Expression/TableBoundExpressions.h"

#include "Expression/ExpressionTables.h"

namespace Expression {

namespace {

typedef StringTableExpression::TableForm Row;

// Takes the row count from the array type, so it follows the initializer by itself; a plain
// pointer does not compile.
template <unsigned N>
constexpr unsigned rows(const Row (&)[N])
{
    return N;
}

// With no short form or abbreviation, the long text serves for both. Two rows split the 30 to 330
// knob at 180: 179 gives row 0 and 180 gives row 1.
const Row kABSelect[] = {{"A", nullptr, nullptr}, {"B", nullptr, nullptr}};
const Row kBusType[] = {{"VARI", nullptr, nullptr}, {"FIXED", nullptr, nullptr}};
// The short form of the second row is the long text, since only its abbreviation is set.
const Row kDeEsserFilterType[] = {{"BELL", nullptr, nullptr}, {"HIGH SHELF", nullptr, "HSLF"}};
// The short forms are the texts that steps and knob moves store, at most 13 characters against 21
// for the long ones. The abbreviation falls back to the long text, so asking for it gives the
// longer string.
const Row kKeyinSource[] = {
    {"Self Pre EQ", "SELF PRE EQ", nullptr},          {"Self Post EQ", "SELF POST EQ", nullptr},
    {"Ch Pre EQ", "CH PRE EQ", nullptr},              {"Ch Pre Dynamics1", "CH PRE DYNA", nullptr},
    {"Ch Post Dynamics2", "CH POST DYNA", nullptr},   {"Mix Pre EQ", "MIX PRE EQ", nullptr},
    {"Mix Pre Dynamics1", "MIX PRE DYNA", nullptr},   {"Mix Post Dynamics2", "MIX POST DYNA", nullptr},
    {"Matrix Pre EQ", "MTX PRE EQ", nullptr},         {"Matrix Pre Dynamics1", "MTX PRE DYNA", nullptr},
    {"Matrix Post Dynamics2", "MT POST DYNA", nullptr}, {"Stereo Pre EQ", "ST PRE EQ", nullptr},
    {"Stereo Pre Dynamics1", "ST PRE DYNA", nullptr}, {"Stereo Post Dynamics2", "ST POST DYNA", nullptr}};
// These texts are matched as strings, so typing 5 picks row 1, not row 5.
const Row kKeyinSurroundLink[] = {
    {"5.1", nullptr, nullptr}, {"5", nullptr, nullptr}, {"3+2", nullptr, nullptr}, {"2+2", nullptr, nullptr}};
// Long and short forms differ only in case, which the lookup ignores. Six rows sit 60 degrees
// apart, from 30 to 330.
const Row kKnee[] = {{"Hard", "HARD", "Hrd"},       {"Soft-1", "SOFT-1", "S-1"}, {"Soft-2", "SOFT-2", "S-2"},
                     {"Soft-3", "SOFT-3", "S-3"},   {"Soft-4", "SOFT-4", "S-4"}, {"Soft-5", "SOFT-5", "S-5"}};
// Rows 2 to 5 repeat one text in both forms, so long and short requests look alike.
const Row kDynamicsType[] = {{"QB Comp", "QB COMP", nullptr},   {"Classic Comp", "CLASSIC COMP", nullptr},
                             {"EXPANDER", "EXPANDER", nullptr}, {"GATE", "GATE", nullptr},
                             {"DUCKING", "DUCKING", nullptr},   {"DE-ESSER", "DE-ESSER", nullptr}};
const Row kPanMode[] = {{"Stereo/Mono", "ST/M", "ST/M"}, {"Mono", "LCR", "LCR"}};
const Row kPEQType[] = {{"Normal", "NORMAL", nullptr}, {"Shelving EQ", "SHELF", nullptr}, {"Untitled", "BOLD", nullptr}};
// Rows run from 0 for ReverbHall to 19 for DualPitch, and a lookup takes the full name.
const Row kEffectType[] = {
    {"ReverbHall", nullptr, nullptr},  {"ReverbRoom", nullptr, nullptr},    {"ReverbStage", nullptr, nullptr},
    {"ReverbPlate", nullptr, nullptr}, {"EarlyRef", nullptr, nullptr},      {"GateReverb", nullptr, nullptr},
    {"ReverseGate", nullptr, nullptr}, {"MonoDelay", nullptr, nullptr},     {"StereoDelay", nullptr, nullptr},
    {"SingleDelay", nullptr, nullptr}, {"DelayLCR", nullptr, nullptr},      {"Echo", nullptr, nullptr},
    {"PingPongDelay", nullptr, nullptr}, {"Chorus", nullptr, nullptr},      {"Flange", nullptr, nullptr},
    {"Symphonic", nullptr, nullptr},   {"Phaser", nullptr, nullptr},        {"MultiBandComp", nullptr, nullptr},
    {"Delay->Reverb", nullptr, nullptr}, {"DualPitch", nullptr, nullptr}};
// Blank is the last row, number 55. The knob step is 300 / 55, about 5.45 degrees, so row 1 sits
// at 35, which rounds back to row 1.
const Row kIconName[] = {
    {"Kick", nullptr, nullptr},         {"Snare", nullptr, nullptr},       {"Hi-Hat", nullptr, nullptr},
    {"TomTom", nullptr, nullptr},       {"FloorTom", nullptr, nullptr},    {"Cymbal", nullptr, nullptr},
    {"DrumKit", nullptr, nullptr},      {"Perc.", nullptr, nullptr},       {"Mallets", nullptr, nullptr},
    {"A.Bass", nullptr, nullptr},       {"E.Bass", nullptr, nullptr},      {"BassAmp", nullptr, nullptr},
    {"A.Guitar", nullptr, nullptr},     {"E.Guitar", nullptr, nullptr},    {"GuitarAmp", nullptr, nullptr},
    {"Trumpet", nullptr, nullptr},      {"Trombone", nullptr, nullptr},    {"Saxophone", nullptr, nullptr},
    {"Flute", nullptr, nullptr},        {"Strings", nullptr, nullptr},     {"Piano", nullptr, nullptr},
    {"Organ", nullptr, nullptr},        {"Keyboard", nullptr, nullptr},    {"Male", nullptr, nullptr},
    {"Female", nullptr, nullptr},       {"Choir", nullptr, nullptr},       {"DynamicMic", nullptr, nullptr},
    {"CondenserMic", nullptr, nullptr}, {"InstMic", nullptr, nullptr},     {"WirelessMic", nullptr, nullptr},
    {"Headset", nullptr, nullptr},      {"SpeechMic", nullptr, nullptr},   {"DirectBox", nullptr, nullptr},
    {"Foh", nullptr, nullptr},          {"Speaker", nullptr, nullptr},     {"Subwoofer", nullptr, nullptr},
    {"Wedge", nullptr, nullptr},        {"In-Ear", nullptr, nullptr},      {"Monitor", nullptr, nullptr},
    {"Effector", nullptr, nullptr},     {"Processor", nullptr, nullptr},   {"Media1", nullptr, nullptr},
    {"Media2", nullptr, nullptr},       {"Media3", nullptr, nullptr},      {"Video", nullptr, nullptr},
    {"Mixer", nullptr, nullptr},        {"PC", nullptr, nullptr},          {"Audience", nullptr, nullptr},
    {"ArrowLeft", nullptr, nullptr},    {"ArrowRight", nullptr, nullptr},  {"Exclamation", nullptr, nullptr},
    {"Smile", nullptr, nullptr},        {"Money", nullptr, nullptr},       {"Star1", nullptr, nullptr},
    {"Star2", nullptr, nullptr},        {"Blank", nullptr, nullptr}};
const Row kSignalType[] = {{"Mono", nullptr, nullptr}, {"Stereo", nullptr, nullptr}, {"5.1", nullptr, nullptr}};
// The last row alone has its own short form, so turning the knob there stores LR Inv; the five
// rows are 75 degrees apart.
const Row kSignalStereoInputType[] = {{"Stereo", nullptr, nullptr},
                                      {"L Mono", nullptr, nullptr},
                                      {"R Mono", nullptr, nullptr},
                                      {"LR Mono", nullptr, nullptr},
                                      {"LR Invert", "LR Inv", nullptr}};

// Pins the three longest tables, so a lost or added row stops the build.
static_assert(rows(kKeyinSource) == 14 && rows(kEffectType) == 20 && rows(kIconName) == 56, "choice rows");

}  // namespace

// The base keeps the pointer to the table, which has static lifetime and so outlives the
// expression.
ABSelectExpression::ABSelectExpression() : StringTableExpression(kABSelect, rows(kABSelect), 30, 330) {}
BusTypeExpression::BusTypeExpression() : StringTableExpression(kBusType, rows(kBusType), 30, 330) {}
DynamicsDeEsserFilterTypeExpression::DynamicsDeEsserFilterTypeExpression()
    : StringTableExpression(kDeEsserFilterType, rows(kDeEsserFilterType), 30, 330) {}
DynamicsKeyinSourceExpression::DynamicsKeyinSourceExpression()
    : StringTableExpression(kKeyinSource, rows(kKeyinSource), 30, 330) {}
DynamicsKeyinSurroundLinkExpression::DynamicsKeyinSurroundLinkExpression()
    : StringTableExpression(kKeyinSurroundLink, rows(kKeyinSurroundLink), 30, 330) {}
DynamicsKneeExpression::DynamicsKneeExpression() : StringTableExpression(kKnee, rows(kKnee), 30, 330) {}
DynamicsTypeExpression::DynamicsTypeExpression() : StringTableExpression(kDynamicsType, rows(kDynamicsType), 30, 330) {}
PanModeExpression::PanModeExpression() : StringTableExpression(kPanMode, rows(kPanMode), 30, 330) {}
PEQTypeExpression::PEQTypeExpression() : StringTableExpression(kPEQType, rows(kPEQType), 30, 330) {}
EffectTypeExpression::EffectTypeExpression() : StringTableExpression(kEffectType, rows(kEffectType), 30, 330) {}
IconNameExpression::IconNameExpression() : StringTableExpression(kIconName, rows(kIconName), 30, 330) {}
SignalTypeExpression::SignalTypeExpression() : StringTableExpression(kSignalType, rows(kSignalType), 30, 330) {}
SignalStereoInputTypeExpression::SignalStereoInputTypeExpression()
    : StringTableExpression(kSignalStereoInputType, rows(kSignalStereoInputType), 30, 330) {}

// Starts with no table rows, unlike the choices above.
GateAttackExpression::GateAttackExpression()
    : NumericTableExpressionT<unsigned short>(nullptr, 0, nullptr, 0, 30, 330) {}
// One table serves as coarse and fine, and the knob range ends at 300 instead of the 330 used by
// the other constructors here.
DynamicsClassicCompReleaseExpression::DynamicsClassicCompReleaseExpression()
    : NumericTableExpressionT<unsigned short>(kReleaseTable, kReleaseTableCount, kReleaseTable, kReleaseTableCount,
                                              30, 300) {}

}  // namespace Expression

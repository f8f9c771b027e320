/*
 * Supplies the twenty internal effect names to the string table base class, which does all the
 * reading.
 */
#include "FxAPI/EffectTypeExpression.h"

namespace Expression {

namespace {

// Position is meaning: "PingPongDelay" at index 12 is the name of type 12. Reordering or inserting
// rows would change which type a name stands for.
const StringTableExpression::TableForm kNames[] = {
    {"ReverbHall", nullptr, nullptr},    {"ReverbRoom", nullptr, nullptr},    {"ReverbStage", nullptr, nullptr},
    {"ReverbPlate", nullptr, nullptr},   {"EarlyRef", nullptr, nullptr},      {"GateReverb", nullptr, nullptr},
    {"ReverseGate", nullptr, nullptr},   {"MonoDelay", nullptr, nullptr},     {"StereoDelay", nullptr, nullptr},
    {"SingleDelay", nullptr, nullptr},   {"DelayLCR", nullptr, nullptr},      {"Echo", nullptr, nullptr},
    {"PingPongDelay", nullptr, nullptr}, {"Chorus", nullptr, nullptr},        {"Flange", nullptr, nullptr},
    {"Symphonic", nullptr, nullptr},     {"Phaser", nullptr, nullptr},        {"MultiBandComp", nullptr, nullptr},
    {"Delay->Reverb", nullptr, nullptr}, {"DualPitch", nullptr, nullptr},
};

}  // namespace

// The row count is taken from the array, so it follows any change to the list.
EffectTypeExpression::EffectTypeExpression()
    : StringTableExpression(kNames, sizeof(kNames) / sizeof(kNames[0]), 30, 330)
{
}

EffectTypeExpression::~EffectTypeExpression() {}

}  // namespace Expression

#include "TavrinGUI/TavrinExpressionTable.h"

#include "Expression/AnalogInputGainExpression.h"
#include "Expression/AutoMixerWeightExpression.h"
#include "Expression/ChannelColorExpression.h"
#include "Expression/ChannelGainExpression.h"
#include "Expression/DefaultExpression.h"
#include "Expression/DelayTimeExpression.h"
#include "Expression/DimmerLevelExpression.h"
#include "Expression/DynamicsDecayExpression.h"
#include "Expression/DynamicsGainExpression.h"
#include "Expression/DynamicsHoldExpression.h"
#include "Expression/DynamicsQBCompAttackExpression.h"
#include "Expression/DynamicsQBCompRatioExpression.h"
#include "Expression/DynamicsQBCompReleaseExpression.h"
#include "Expression/DynamicsRangeExpression.h"
#include "Expression/DynamicsThresholdExpression.h"
#include "Expression/FadeTimeExpression.h"
#include "Expression/FrequencyExpression.h"
#include "Expression/LevelExpression.h"
#include "Expression/MSDecodeSideGainExpression.h"
#include "Expression/OnOffExpression.h"
#include "Expression/PEQGainExpression.h"
#include "Expression/PEQInputLevelExpression.h"
#include "Expression/PEQQExpression.h"
#include "Expression/PanExpression.h"
#include "Expression/PatchPointExpression.h"
#include "Expression/RelationExpression.h"
#include "Expression/SlopeExpression.h"
#include "Expression/StringTableExpression.h"
#include "Expression/TableBoundExpressions.h"

namespace TAVRIN {

namespace {

using namespace Expression;

// Objects of static storage: they outlive every widget. The shared ones
// (frequency, Q, slope) make their kinds convert identically.
DefaultExpression s_default(30, 330);
ABSelectExpression s_abSelect;
AnalogInputGainExpression s_analogInputGain;
BusTypeExpression s_busType;
ChannelColorExpression s_channelColor;
ChannelGainExpression s_channelGain;
DelayTimeExpression s_delayTime;
DimmerLevelExpression s_dimmerLevel;
DynamicsQBCompAttackExpression s_qbCompAttack;
DynamicsDecayExpression s_decay;
DynamicsDeEsserFilterTypeExpression s_deEsserFilterType;
FrequencyExpression s_frequency(0, 121);
DynamicsGainExpression s_dynamicsGain;
DynamicsHoldExpression s_hold;
DynamicsKeyinSourceExpression s_keyinSource;
DynamicsKeyinSurroundLinkExpression s_keyinSurroundLink;
DynamicsKneeExpression s_knee;
PEQQExpression s_q;
DynamicsRangeExpression s_range(0, 74);
DynamicsQBCompRatioExpression s_qbCompRatio;
DynamicsQBCompReleaseExpression s_qbCompRelease;
DynamicsThresholdExpression s_threshold;
DynamicsTypeExpression s_dynamicsType;
GateAttackExpression s_gateAttack;
SlopeExpression s_slope(0, 4);
IconNameExpression s_iconName;
LevelExpression s_level;
MSDecodeSideGainExpression s_msDecodeSideGain;
OnOffExpression s_onOff;
PanExpression s_pan;
PanModeExpression s_panMode;
PatchPointExpression s_patchPoint;
PEQGainExpression s_peqGain;
PEQInputLevelExpression s_peqInputLevel;
PEQTypeExpression s_peqType;
RelationExpression s_relation;
SignalStereoInputTypeExpression s_signalStereoInputType;
SignalTypeExpression s_signalType;
StringTableExpression s_stringTable(nullptr, 0, 30, 330);
AutoMixerWeightExpression s_autoMixerWeight;
FadeTimeExpression s_fadeTime;

const TavrinExpressionRow kRows[] = {
    {0, &s_default},
    {1, &s_abSelect},
    {2, &s_analogInputGain},
    {3, &s_busType},
    {4, &s_channelColor},
    {5, &s_channelGain},
    {6, &s_delayTime},
    {7, &s_dimmerLevel},
    {8, &s_qbCompAttack},
    {9, &s_decay},
    {10, &s_deEsserFilterType},
    {11, &s_frequency},
    {12, &s_dynamicsGain},
    {13, &s_hold},
    {14, &s_keyinSource},
    {15, &s_keyinSurroundLink},
    {16, &s_knee},
    {17, &s_q},
    {18, &s_range},
    {19, &s_qbCompRatio},
    {20, &s_qbCompRelease},
    {21, &s_threshold},
    {22, &s_dynamicsType},
    {23, &s_gateAttack},
    {24, &s_frequency},
    {25, &s_slope},
    {26, &s_iconName},
    {27, &s_level},
    {28, &s_frequency},
    {29, &s_slope},
    {30, &s_msDecodeSideGain},
    {31, &s_onOff},
    {32, &s_pan},
    {33, &s_panMode},
    {34, &s_patchPoint},
    {35, &s_frequency},
    {36, &s_peqGain},
    {37, &s_peqInputLevel},
    {38, &s_q},
    {39, &s_peqType},
    {40, &s_relation},
    {41, &s_signalStereoInputType},
    {42, &s_signalType},
    {43, &s_stringTable},
    {44, &s_autoMixerWeight},
    {45, &s_fadeTime},
    {0, nullptr},
};

}  // namespace

const TavrinExpressionRow* getExpressionTable(unsigned int& rowCount)
{
    rowCount = sizeof(kRows) / sizeof(kRows[0]) - 1;
    return kRows;
}

}  // namespace TAVRIN

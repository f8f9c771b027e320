/*
 * Builds one shared instance of each expression and makes them available by parameter kind number.
 * The instances are private to this file; a constant table pairs ids with their addresses, and the
 * first call of the accessor walks that table into a collection that later calls return as it is.
 * Several ids may point at the same instance, so these objects must hold no state that belongs to
 * a single parameter.
 */
#include "Expression/PEELExpressionCollection.h"

#include "Expression/AnalogInputGainExpression.h"
#include "Expression/ChannelColorExpression.h"
#include "Expression/ChannelGainExpression.h"
#include "Expression/DelayTimeExpression.h"
#include "Expression/DimmerLevelExpression.h"
#include "Expression/DynamicsClassicCompAttackExpression.h"
#include "Expression/DynamicsClassicCompRatioExpression.h"
#include "Expression/DynamicsDeEsserFrequencyExpression.h"
#include "Expression/DynamicsDeEsserQFExpression.h"
#include "Expression/DynamicsGainExpression.h"
#include "Expression/DynamicsHoldExpression.h"
#include "Expression/DynamicsQBCompAttackExpression.h"
#include "Expression/DynamicsQBCompRatioExpression.h"
#include "Expression/DynamicsQBCompReleaseExpression.h"
#include "Expression/DynamicsRangeExpression.h"
#include "Expression/DynamicsThresholdExpression.h"
#include "Expression/ExpressionCollection.h"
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
#include "Expression/TableBoundExpressions.h"

namespace PEEL {

using namespace Expression;

namespace {

// The collection is given references to these objects, so they have static storage. They are
// constructed during program start, and the accessor should not be called from static initialisers
// that may run earlier.
DefaultExpression s_default(30, 330);
ABSelectExpression s_abSelect;
AnalogInputGainExpression s_analogInputGain;
BusTypeExpression s_busType;
ChannelColorExpression s_channelColor;
ChannelGainExpression s_channelGain;
DelayTimeExpression s_delayTime;
DimmerLevelExpression s_dimmerLevel;
DynamicsQBCompAttackExpression s_qbAttack;
DynamicsDecayExpression s_decay;
DynamicsDeEsserFilterTypeExpression s_deEsserFilterType;
// Serves ids 11, 24, 28 and 35, so changing its constructor arguments affects all four kinds.
FrequencyExpression s_frequency(0, 121);
DynamicsGainExpression s_dynamicsGain;
DynamicsHoldExpression s_hold;
DynamicsKeyinSourceExpression s_keyinSource;
DynamicsKeyinSurroundLinkExpression s_keyinSurroundLink;
DynamicsKneeExpression s_knee;
// Shared by ids 17 and 38.
PEQQExpression s_q;
DynamicsRangeExpression s_range(0, 74);
DynamicsQBCompRatioExpression s_qbRatio;
DynamicsQBCompReleaseExpression s_qbRelease;
DynamicsThresholdExpression s_threshold;
DynamicsTypeExpression s_dynamicsType;
GateAttackExpression s_gateAttack;
// Shared by ids 25 and 29.
SlopeExpression s_slope(0, 4);
IconNameExpression s_iconName;
LevelExpression s_level;
MSDecodeSideGainExpression s_sideGain;
OnOffExpression s_onOff;
PanExpression s_pan;
PanModeExpression s_panMode;
PatchPointExpression s_patchPoint;
PEQGainExpression s_peqGain;
PEQInputLevelExpression s_peqInputLevel;
PEQTypeExpression s_peqType;
RelationExpression s_relation;
SignalStereoInputTypeExpression s_stereoInputType;
SignalTypeExpression s_signalType;
// Constructed with a null table and a count of 0, yet registered under id 43, so that id still
// yields an expression object.
StringTableExpression s_noTable(nullptr, 0, 30, 330);
// Built beside the collection, under no id.
DynamicsClassicCompAttackExpression s_classicAttack;
DynamicsClassicCompRatioExpression s_classicRatio;
DynamicsClassicCompReleaseExpression s_classicRelease;
DynamicsDeEsserFrequencyExpression s_deEsserFrequency;
DynamicsDeEsserQFExpression s_deEsserQ;

}  // namespace

// Ids 0 to 43 take 44 entries and the end marker is the 45th. A new kind needs the size raised
// here and in the header's declaration, and its entry must come before the marker, because the
// fill stops there.
const ExpressionEntry kExpressionEntries[45] = {
    {0, &s_default},           {1, &s_abSelect},           {2, &s_analogInputGain},    {3, &s_busType},
    {4, &s_channelColor},      {5, &s_channelGain},        {6, &s_delayTime},          {7, &s_dimmerLevel},
    {8, &s_qbAttack},          {9, &s_decay},              {10, &s_deEsserFilterType}, {11, &s_frequency},
    {12, &s_dynamicsGain},     {13, &s_hold},              {14, &s_keyinSource},       {15, &s_keyinSurroundLink},
    {16, &s_knee},             {17, &s_q},                 {18, &s_range},             {19, &s_qbRatio},
    {20, &s_qbRelease},        {21, &s_threshold},         {22, &s_dynamicsType},      {23, &s_gateAttack},
    {24, &s_frequency},        {25, &s_slope},             {26, &s_iconName},          {27, &s_level},
    {28, &s_frequency},        {29, &s_slope},             {30, &s_sideGain},          {31, &s_onOff},
    {32, &s_pan},              {33, &s_panMode},           {34, &s_patchPoint},        {35, &s_frequency},
    {36, &s_peqGain},          {37, &s_peqInputLevel},     {38, &s_q},                 {39, &s_peqType},
    {40, &s_relation},         {41, &s_stereoInputType},   {42, &s_signalType},        {43, &s_noTable},
    {kEndOfEntries, nullptr}};

// Every call returns the same collection, so anything a caller changes in it is seen by all
// others.
IExpressionCollection& getExpressionCollection()
{
    // Filled once; the static's own initialisation guard makes the fill
    // safe even if two threads ask first at the same time.
    static ExpressionCollection s_collection;
    // Declared after the collection, which is therefore constructed before the lambda fills it.
    // The lambda can use it without a capture because it is static.
    static const bool s_filled = [] {
        for (const ExpressionEntry& entry : kExpressionEntries) {
            if (entry.id == kEndOfEntries) {
                break;
            }
            // An entry without an expression is skipped, as the reference below needs an object;
            // its id is then not added.
            if (entry.expression != nullptr) {
                s_collection.add(entry.id, *entry.expression);
            }
        }
        return true;
    }();
    (void)s_filled;
    return s_collection;
}

}  // namespace PEEL

// Value tables of the value expressions (ascending, constant).
#ifndef EXPRESSION_EXPRESSIONTABLES_H
#define EXPRESSION_EXPRESSIONTABLES_H

namespace Expression {

// Declares constant lookup tables, each next to a count that callers pass along with the pointer,
// since a bare pointer carries no size. A count and its array bound are separate literals, so both
// must change together with the table's definition. The arrays are extern and share one
// definition, while the counts are compile-time constants. Element types differ from table to
// table and must match the table expression that is instantiated over them, such as short for the
// level tables.
const unsigned kAnalogInputGainTableCount = 73;
extern const short kAnalogInputGainTable[73];
const unsigned kChannelGainTableCount = 121;
extern const short kChannelGainTable[121];
const unsigned kAutoMixerWeightTableCount = 91;
extern const short kAutoMixerWeightTable[91];
const unsigned kClassicRatioTableCount = 61;
extern const unsigned short kClassicRatioTable[61];
const unsigned kClassicFineRatioTableCount = 121;
extern const unsigned short kClassicFineRatioTable[121];
const unsigned kQBRatioTableCount = 16;
extern const unsigned short kQBRatioTable[16];
const unsigned kDeEsserQTableCount = 35;
extern const unsigned short kDeEsserQTable[35];
const unsigned kAttackTableCount = 284;
extern const unsigned int kAttackTable[284];
const unsigned kReleaseTableCount = 301;
extern const unsigned short kReleaseTable[301];
const unsigned kDecayTableCount = 169;
extern const unsigned int kDecayTable[169];
const unsigned kHoldTableCount = 214;
extern const unsigned int kHoldTable[214];
const unsigned kDeEsserFrequencyTableCount = 105;
extern const unsigned int kDeEsserFrequencyTable[105];
const unsigned kRangeTableCount = 74;
extern const short kRangeTable[74];
// LevelExpression counts rows up to the current value and relies on row 33 being the first above 0
// dB, so adding or removing a row below that point shifts its bar.
const unsigned kLevelTableCount = 43;
extern const short kLevelTable[43];
// LevelExpression rounds knob positions through these rows.
const unsigned kFineLevelTableCount = 1024;
extern const short kFineLevelTable[1024];
const unsigned kPanTableCount = 27;
extern const int kPanTable[27];
const unsigned kFinePanTableCount = 127;
extern const int kFinePanTable[127];
const unsigned kInputLevelTableCount = 27;
extern const short kInputLevelTable[27];
const unsigned kFineInputLevelTableCount = 121;
extern const short kFineInputLevelTable[121];
const unsigned kQTableCount = 45;
extern const unsigned short kQTable[45];
// FrequencyExpression picks a window by row number, so inserting a row changes what existing
// windows cover.
const unsigned kFrequencyTableCount = 121;
extern const unsigned int kFrequencyTable[121];
const unsigned kSlopeTableCount = 4;
extern const unsigned short kSlopeTable[4];
const unsigned kPatchPointTableCount = 14;
extern const unsigned short kPatchPointTable[14];
const unsigned kFeetTableCount = 227;
extern const unsigned int kFeetTable[227];
const unsigned kMetreTableCount = 173;
extern const unsigned int kMetreTable[173];
const unsigned kFrame30TableCount = 31;
extern const unsigned int kFrame30Table[31];
const unsigned kFrame2997TableCount = 31;
extern const unsigned int kFrame2997Table[31];
const unsigned kFrame25TableCount = 26;
extern const unsigned int kFrame25Table[26];
const unsigned kFrame24TableCount = 25;
extern const unsigned int kFrame24Table[25];

}  // namespace Expression

#endif  // EXPRESSION_EXPRESSIONTABLES_H

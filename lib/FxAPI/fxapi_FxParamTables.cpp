// The parameter records of the twenty effect types and the value texts
// their expressions show. Constant data only.
#include "FxAPI/fxapi_FxParamInfo.h"
#include "FxAPI/fxapi_FxParamLink.h"

namespace FXAPI {

namespace {

// Holds a row of parameter records for each effect type, a type record pointing at that row, and
// the objects that turn raw parameter values into text. Macros build the rows that share a layout
// and differ in ranges, defaults or handlers; the other rows are written out. A record may carry a
// link handler, which is how setting one parameter leads to others being written. In each row a
// record's id equals its position, and inserting a record must keep that true. Many parameter
// values are positions in the text tables near the end, so a range must not outgrow its table.
const FxValueType U8 = FX_UINT8;
const FxValueType U16 = FX_UINT16;
// Needed by the two output delays, whose maximum of 1000000 does not fit in 16 bits.
const FxValueType U32 = FX_UINT32;
// Its limits of -128..127 hold the widest range stored in it, the -120..120 of the band gains.
const FxValueType S8 = FX_INT8;
// Signed because LRDiff may be negative, and 32 bits wide because it reaches 1000000 either way.
const FxValueType S32 = FX_INT32;

// A record with step and scale 1 and no nominal value.
constexpr FxParamInfo P(unsigned id, const char* name, FxValueType type, int minimum, int maximum, int def,
                        const char* unit, unsigned expression, FxOnSetHandler onSet = nullptr)
{
    // The values are positional: the 1 after def is the step, false and 0 mean no nominal value,
    // and the second 1 is the scale. A parameter that needs another step or scale has to write out
    // the whole record, as kSingleDelayParams does.
    return FxParamInfo{id, name, type, minimum, maximum, def, 1, false, 0, 1, unit, expression, onSet};
}

// The same with a nominal (centre) value.
constexpr FxParamInfo PN(unsigned id, const char* name, FxValueType type, int minimum, int maximum, int nominal,
                         int def, const char* unit, unsigned expression)
{
    // The arguments give nominal before def, while the record stores def first. Both are plain
    // ints, so swapping them still compiles. Pan2 passes 63, 126: centre 63, default 126. The
    // handler is fixed to nullptr, so a parameter with both a centre and a handler cannot use this
    // helper.
    return FxParamInfo{id, name, type, minimum, maximum, def, 1, true, nominal, 1, unit, expression, nullptr};
}

// The record count comes from sizeof, so params must be the array itself; a pointer would give a
// wrong count without an error. The trailing nullptr and 0 mean no meters, which is why a type
// with meters is written out by hand.
#define FX_TYPE(table, name, params) \
    const FxTypeInfo table = {name, name, params, sizeof(params) / sizeof(params[0]), nullptr, 0}

// Reverbs: defaults ReverbTime, InitialDelay, HighRatio, Diffusion, Density, HPF, LPF.
#define FX_REVERB(table, name, rt, id, hr, di, de, hpf, lpf)                                                    \
    const FxParamInfo table##Params[] = {                                                                       \
        P(0, "ReverbTime", U8, 0, 67, rt, "s", 5),  P(1, "InitialDelay", U16, 10, 5000, id, "ms", 15),         \
        P(2, "HighRatio", U8, 1, 10, hr, nullptr, 1), P(3, "Diffusion", U8, 0, 10, di, nullptr, 0),           \
        P(4, "Density", U8, 0, 100, de, "%", 0),     P(5, "HPF", U8, 0, 104, hpf, "Hz", 6),                    \
        P(6, "LPF", U8, 16, 117, lpf, "Hz", 6),                                                                 \
    }

// The arguments follow the order rt, id, hr, di, de, hpf, lpf. Time 31 is position 31 in kTable1,
// 3.4s; the delay 1120 counts tenths of a millisecond, so 112.0 ms; LPF 117 is the closing "Thru"
// of kTable2.
FX_REVERB(kReverbHall, "ReverbHall", 31, 1120, 2, 10, 100, 0, 117);
// Time 11 is 1.4s, and LPF 114 is 14.0kHz. The ratio 10 is the top of its range and stands for
// 1.0, as the value counts tenths.
FX_REVERB(kReverbRoom, "ReverbRoom", 11, 340, 10, 10, 100, 0, 114);
// Time 15 is 1.8s, and LPF 109 is 10.6kHz.
FX_REVERB(kReverbStage, "ReverbStage", 15, 460, 7, 6, 65, 0, 109);
// The one reverb here whose HPF default is not 0: position 24 in kTable2 is 80.0Hz. Time 23 is
// 2.6s and LPF 110 is 11.2kHz.
FX_REVERB(kReverbPlate, "ReverbPlate", 23, 100, 3, 10, 94, 24, 110);

// Early reflections: the Type range and expression, then the defaults.
#define FX_EARLY(table, typeMax, typeExpr, rs, lv, id, di, de, ern, fb, hr, hpf, lpf)                          \
    const FxParamInfo table##Params[] = {                                                                       \
        P(0, "Type", U8, 0, typeMax, 0, nullptr, typeExpr), P(1, "RoomSize", U8, 1, 200, rs, nullptr, 1),      \
        P(2, "Liveness", U8, 0, 10, lv, nullptr, 0),        P(3, "InitialDelay", U16, 10, 5000, id, "ms", 15),  \
        P(4, "Diffusion", U8, 0, 10, di, nullptr, 0),       P(5, "Density", U8, 0, 100, de, "%", 0),            \
        P(6, "EarlyRefNum", U8, 1, 19, ern, nullptr, 0),    PN(7, "FeedbackGain", S8, -99, 99, 0, fb, "%", 0),  \
        P(8, "HighRatio", U8, 1, 10, hr, nullptr, 1),       P(9, "HPF", U8, 0, 104, hpf, "Hz", 6),              \
        P(10, "LPF", U8, 16, 117, lpf, "Hz", 6),                                                                \
    }

// typeMax 5 goes with the six names of kTable3EarlyRef, positions 0 to 5. The maximum and the
// expression number are passed separately, so a new type name needs the range raised with it.
FX_EARLY(kEarlyRef, 5, 7, 51, 10, 100, 10, 100, 19, 0, 5, 0, 108);
// typeMax 1 goes with the two names of kTable3GateReverb, hence another expression number than
// EarlyRef uses.
FX_EARLY(kGateReverb, 1, 8, 12, 10, 100, 9, 80, 19, 0, 8, 0, 107);
// Shares the two-name Type range and expression with GateReverb. Only this early reflection type
// starts with feedback, 7 %, and with fewer than 19 reflections.
FX_EARLY(kReverseGate, 1, 8, 28, 10, 350, 8, 96, 12, 7, 8, 0, 112);

// delayMax sets the range and also picks the default: 27000 gives 2700, and any other maximum
// gives 5000. A new type with a maximum below 5000 would therefore start outside its own range.
// Note and Tempo carry the handler, SyncOn does not. The handler's TempoLinkIndex addresses
// parameters by number, so these positions and that index must change together.
#define FX_MONODELAY(table, delayMax, handler)                                                                  \
    const FxParamInfo table##Params[] = {                                                                       \
        P(0, "Delay", U16, 10, delayMax, delayMax == 27000 ? 2700 : 5000, "ms", 15),                           \
        PN(1, "FeedbackGain", S8, -99, 99, 0, 14, "%", 0),                                                      \
        P(2, "HighRatio", U8, 1, 10, 4, nullptr, 1),                                                            \
        P(3, "HPF", U8, 0, 104, 0, "Hz", 6),                                                                    \
        P(4, "LPF", U8, 16, 117, 115, "Hz", 6),                                                                 \
        P(5, "SyncOn", U8, 0, 1, 1, nullptr, 12),                                                               \
        P(6, "Note", U8, 0, 14, 9, nullptr, 9, handler),                                                        \
        P(7, "Tempo", U16, 100, 2000, 500, "ms", 0, handler),                                                   \
    }

// The range ends at 2700.0 ms and the default is 270.0 ms.
FX_MONODELAY(kMonoDelay, 27000, onTempoLink_MonoDelay);
// Half the maximum of MonoDelay, so the default comes out as 5000, or 500.0 ms. That equals the
// default note and tempo: position 9 in kTable4 is "4", one quarter note, at 500 ms per quarter.
FX_MONODELAY(kPingPongDelay, 13500, onTempoLink_PingPongDelay);

// One Tempo serves two notes, so NoteL, NoteR and Tempo share a handler. With the default tempo,
// NoteR 8 is "8.", three quarters of a quarter note: 375 ms, or 3750, which is the DelayR default.
const FxParamInfo kStereoDelayParams[] = {
    P(0, "DelayL", U16, 10, 13500, 2700, "ms", 15),
    P(1, "DelayR", U16, 10, 13500, 3750, "ms", 15),
    PN(2, "FeedbackGainL", S8, -99, 99, 0, 40, "%", 0),
    PN(3, "FeedbackGainR", S8, -99, 99, 0, 25, "%", 0),
    P(4, "HighRatio", U8, 1, 10, 5, nullptr, 1),
    P(5, "HPF", U8, 0, 104, 0, "Hz", 6),
    P(6, "LPF", U8, 16, 117, 115, "Hz", 6),
    P(7, "SyncOn", U8, 0, 1, 1, nullptr, 12),
    P(8, "NoteL", U8, 0, 14, 6, nullptr, 9, onTempoLink_StereoDelay),
    P(9, "NoteR", U8, 0, 14, 8, nullptr, 9, onTempoLink_StereoDelay),
    P(10, "Tempo", U16, 100, 2000, 500, "ms", 0, onTempoLink_StereoDelay),
};

// Four notes drive four delays from one Tempo, and the notes stand in the same order as their
// delays. NoteC and NoteFeedback default to 10, "4.", which at 500 ms per quarter is 750 ms, the
// 7500 given as default for DelayC and DelayFeedback. The level range is signed, -100..100 around
// 0.
const FxParamInfo kDelayLCRParams[] = {
    P(0, "DelayL", U16, 10, 27000, 2700, "ms", 15),
    P(1, "DelayC", U16, 10, 27000, 7500, "ms", 15),
    P(2, "DelayR", U16, 10, 27000, 2500, "ms", 15),
    P(3, "DelayFeedback", U16, 10, 27000, 7500, "ms", 15),
    PN(4, "FeedbackGain", S8, -99, 99, 0, 40, "%", 0),
    P(5, "HighRatio", U8, 1, 10, 6, nullptr, 1),
    P(6, "HPF", U8, 0, 104, 0, "Hz", 6),
    P(7, "LPF", U8, 16, 117, 115, "Hz", 6),
    PN(8, "LevelL", S8, -100, 100, 0, 80, nullptr, 0),
    PN(9, "LevelC", S8, -100, 100, 0, 80, nullptr, 0),
    PN(10, "LevelR", S8, -100, 100, 0, 80, nullptr, 0),
    P(11, "SyncOn", U8, 0, 1, 0, nullptr, 12),
    P(12, "NoteL", U8, 0, 14, 6, nullptr, 9, onTempoLink_DelayLCR),
    P(13, "NoteC", U8, 0, 14, 10, nullptr, 9, onTempoLink_DelayLCR),
    P(14, "NoteR", U8, 0, 14, 9, nullptr, 9, onTempoLink_DelayLCR),
    P(15, "NoteFeedback", U8, 0, 14, 10, nullptr, 9, onTempoLink_DelayLCR),
    P(16, "Tempo", U16, 100, 2000, 500, "ms", 0, onTempoLink_DelayLCR),
};

// The defaults cross over: the first left delay equals the right feedback delay (1760), and the
// first right delay equals the left feedback delay (2460). The four notes repeat the pattern as 4,
// 6, 6, 4, and the two feedback gains differ only in sign. Changing one side alone breaks that
// symmetry.
const FxParamInfo kEchoParams[] = {
    P(0, "DelayL", U16, 10, 13500, 1760, "ms", 15),
    P(1, "DelayR", U16, 10, 13500, 2460, "ms", 15),
    P(2, "DelayFeedbackL", U16, 10, 13500, 2460, "ms", 15),
    P(3, "DelayFeedbackR", U16, 10, 13500, 1760, "ms", 15),
    PN(4, "FeedbackGainL", S8, -99, 99, 0, 50, "%", 0),
    PN(5, "FeedbackGainR", S8, -99, 99, 0, -50, "%", 0),
    PN(6, "CrossFeedbackGain", S8, -99, 99, 0, 35, "%", 0),
    P(7, "HighRatio", U8, 1, 10, 4, nullptr, 1),
    P(8, "HPF", U8, 0, 104, 0, "Hz", 6),
    P(9, "LPF", U8, 16, 117, 115, "Hz", 6),
    P(10, "SyncOn", U8, 0, 1, 0, nullptr, 12),
    P(11, "NoteL", U8, 0, 14, 4, nullptr, 9, onTempoLink_Echo),
    P(12, "NoteR", U8, 0, 14, 6, nullptr, 9, onTempoLink_Echo),
    P(13, "NoteFeedbackL", U8, 0, 14, 6, nullptr, 9, onTempoLink_Echo),
    P(14, "NoteFeedbackR", U8, 0, 14, 4, nullptr, 9, onTempoLink_Echo),
    P(15, "Tempo", U16, 100, 2000, 500, "ms", 0, onTempoLink_Echo),
};

// Delay and reverb parameters in one row. The reverb part, positions 3 to 8, repeats the
// ReverbHall ranges and defaults without InitialDelay. It is a separate copy, so a range changed
// in FX_REVERB has to be changed here as well.
const FxParamInfo kDelayReverbParams[] = {
    P(0, "Delay", U16, 10, 27000, 10000, "ms", 15),
    PN(1, "FeedbackGain", S8, -99, 99, 0, 17, "%", 0),
    P(2, "DelayMixBalance", U8, 0, 100, 46, "%", 0),
    P(3, "ReverbTime", U8, 0, 67, 31, "s", 5),
    P(4, "HighRatio", U8, 1, 10, 2, nullptr, 1),
    P(5, "Diffusion", U8, 0, 10, 10, nullptr, 0),
    P(6, "Density", U8, 0, 100, 100, "%", 0),
    P(7, "HPF", U8, 0, 104, 0, "Hz", 6),
    P(8, "LPF", U8, 16, 117, 117, "Hz", 6),
    P(9, "ReverbMixBalance", U8, 0, 100, 50, "%", 0),
    P(10, "SyncOn", U8, 0, 1, 0, nullptr, 12),
    P(11, "Note", U8, 0, 14, 9, nullptr, 9, onTempoLink_DelayReverb),
    P(12, "Tempo", U16, 100, 2000, 500, "ms", 0, onTempoLink_DelayReverb),
};

// Frequency is a rate: value v means 0.05 * (v + 1) Hz, so the default 14 is 0.75 Hz and the
// maximum 199 is 10.00 Hz. Note starts at 2, which leaves out "----" and "32-3" of kTable4. At the
// default note and tempo one cycle lasts 500 ms, or 2 Hz, which corresponds to v = 39.
const FxParamInfo kChorusParams[] = {
    P(0, "Frequency", U16, 0, 199, 14, "Hz", 3),
    P(1, "AMDepth", U8, 0, 100, 28, nullptr, 0),
    P(2, "PMDepth", U8, 0, 100, 28, nullptr, 0),
    P(3, "ModDelay", U16, 10, 5000, 47, "ms", 15),
    P(4, "Wave", U8, 0, 1, 0, nullptr, 0),
    P(5, "HPF", U8, 0, 104, 0, "Hz", 6),
    P(6, "LPF", U8, 16, 117, 117, "Hz", 6),
    P(7, "SyncOn", U8, 0, 1, 0, nullptr, 12),
    P(8, "Note", U8, 2, 14, 9, nullptr, 9, onTempoLink_Chorus),
    P(9, "Tempo", U16, 100, 2000, 500, "ms", 0, onTempoLink_Chorus),
};

// Same rate scale and note range as Chorus; the default 4 is 0.25 Hz. Feedback starts at -83,
// close to the negative end of its range.
const FxParamInfo kFlangeParams[] = {
    P(0, "Frequency", U16, 0, 199, 4, "Hz", 3),
    P(1, "Depth", U8, 0, 100, 60, "%", 0),
    P(2, "ModDelay", U16, 10, 5000, 75, "ms", 15),
    PN(3, "FeedbackGain", S8, -99, 99, 0, -83, "%", 0),
    P(4, "Wave", U8, 0, 1, 0, nullptr, 0),
    P(5, "HPF", U8, 0, 104, 0, "Hz", 6),
    P(6, "LPF", U8, 16, 117, 117, "Hz", 6),
    P(7, "SyncOn", U8, 0, 1, 0, nullptr, 12),
    P(8, "Note", U8, 2, 14, 9, nullptr, 9, onTempoLink_Flange),
    P(9, "Tempo", U16, 100, 2000, 500, "ms", 0, onTempoLink_Flange),
};

// The rate default 10 is 0.55 Hz. There is no feedback parameter, so SyncOn, Note and Tempo sit
// one position earlier than in Flange, and the two handlers cannot share the same link numbers.
const FxParamInfo kSymphonicParams[] = {
    P(0, "Frequency", U16, 0, 199, 10, "Hz", 3),
    P(1, "Depth", U8, 0, 100, 75, "%", 0),
    P(2, "ModDelay", U16, 10, 5000, 70, "ms", 15),
    P(3, "Wave", U8, 0, 1, 0, nullptr, 0),
    P(4, "HPF", U8, 0, 104, 0, "Hz", 6),
    P(5, "LPF", U8, 16, 117, 117, "Hz", 6),
    P(6, "SyncOn", U8, 0, 1, 0, nullptr, 12),
    P(7, "Note", U8, 2, 14, 9, nullptr, 9, onTempoLink_Symphonic),
    P(8, "Tempo", U16, 100, 2000, 500, "ms", 0, onTempoLink_Symphonic),
};

// Phase and Stage hold codes, not the numbers shown. Phase counts steps of 5, so its maximum 71 is
// 355 and a full turn is never reached. Stage 2 is the third entry of kTable8, "6".
const FxParamInfo kPhaserParams[] = {
    P(0, "Frequency", U16, 0, 199, 10, "Hz", 3),
    P(1, "Depth", U8, 0, 100, 36, "%", 0),
    PN(2, "FeedbackGain", S8, -99, 99, 0, 78, "%", 0),
    P(3, "Offset", U8, 0, 100, 58, nullptr, 0),
    P(4, "Phase", U8, 0, 71, 0, nullptr, 4),
    P(5, "Stage", U8, 0, 7, 2, nullptr, 13),
    P(6, "HPF", U8, 0, 104, 0, "Hz", 6),
    P(7, "LPF", U8, 16, 117, 117, "Hz", 6),
    P(8, "SyncOn", U8, 0, 1, 0, nullptr, 12),
    P(9, "Note", U8, 2, 14, 9, nullptr, 9, onTempoLink_Phaser),
    P(10, "Tempo", U16, 100, 2000, 500, "ms", 0, onTempoLink_Phaser),
};

// The pans run from 0 to 126 with the centre at 63 instead of 0, matching the positions in
// kTable9: the defaults 0 and 126 are "L63" and "R63", fully apart. Each voice has its own delay
// and note, and both notes follow the one Tempo.
const FxParamInfo kDualPitchParams[] = {
    PN(0, "Pitch1", S8, -24, 24, 0, 0, nullptr, 0),
    PN(1, "Pitch2", S8, -24, 24, 0, 0, nullptr, 0),
    PN(2, "Fine1", S8, -50, 50, 0, 7, nullptr, 0),
    PN(3, "Fine2", S8, -50, 50, 0, -8, nullptr, 0),
    PN(4, "Level1", S8, -100, 100, 0, 100, nullptr, 0),
    PN(5, "Level2", S8, -100, 100, 0, 100, nullptr, 0),
    PN(6, "Pan1", S8, 0, 126, 63, 0, nullptr, 14),
    PN(7, "Pan2", S8, 0, 126, 63, 126, nullptr, 14),
    P(8, "Delay1", U16, 10, 10000, 100, "ms", 15),
    P(9, "Delay2", U16, 10, 10000, 200, "ms", 15),
    PN(10, "FeedbackGain1", S8, -99, 99, 0, 0, "%", 0),
    PN(11, "FeedbackGain2", S8, -99, 99, 0, 0, "%", 0),
    P(12, "Mode", U8, 1, 10, 3, nullptr, 0),
    P(13, "SyncOn", U8, 0, 1, 0, nullptr, 12),
    P(14, "Note1", U8, 0, 14, 6, nullptr, 9, onTempoLink_DualPitch),
    P(15, "Note2", U8, 0, 14, 8, nullptr, 9, onTempoLink_DualPitch),
    P(16, "Tempo", U16, 100, 2000, 500, "ms", 0, onTempoLink_DualPitch),
};

// Expands to six consecutive records, numbered first to first + 5, without a closing comma, so
// each use supplies its own. The band name is joined by literal concatenation, hence "Low" must be
// a string literal and gives "LowThreshold". Release reaches 168, the last position in kTable6,
// and its default 34 is 129ms. Ratio 6 is "2:1" in kTable5.
#define FX_BAND(first, band)                                                                              \
    P(first, band "Threshold", S8, -54, 0, 0, "dB", 0, onSetThreshold),                                   \
        P(first + 1, band "Ratio", U8, 0, 16, 6, nullptr, 10),                                            \
        P(first + 2, band "Attack", U8, 0, 120, 23, "ms", 0),                                             \
        P(first + 3, band "Release", U8, 0, 168, 34, nullptr, 11),                                        \
        P(first + 4, band "Bypass", U8, 0, 1, 0, nullptr, 0), P(first + 5, band "Solo", U8, 0, 1, 0, nullptr, 0)

// The bands take positions 8 to 13, 14 to 19 and 20 to 25, so Link has to be 26; a seventh record
// in FX_BAND would shift everything after it. Band gains count tenths of a dB, -12.0 to 12.0, but
// TotalGain counts whole dB. The crossovers start at 1, skipping "Thru" at position 0 of kTable2,
// and default to 180Hz and 2.00kHz. The three backups have the threshold range, so a threshold
// value fits unchanged, and they carry no handler.
const FxParamInfo kMultiBandCompParams[] = {
    PN(0, "LowGain", S8, -120, 120, 0, 0, "dB", 1),
    PN(1, "MidGain", S8, -120, 120, 0, 0, "dB", 1),
    PN(2, "HighGain", S8, -120, 120, 0, 0, "dB", 1),
    PN(3, "TotalGain", S8, -72, 12, 0, 0, "dB", 0),
    P(4, "LowMidXOver", U8, 1, 104, 38, "Hz", 6, onSetXOver),
    P(5, "MidHighXOver", U8, 1, 104, 80, "Hz", 6, onSetXOver),
    P(6, "Knee", U8, 0, 5, 3, nullptr, 0),
    P(7, "MakeUp", U8, 0, 1, 0, nullptr, 0),
    FX_BAND(8, "Low"),
    FX_BAND(14, "Mid"),
    FX_BAND(20, "High"),
    P(26, "Link", U8, 0, 1, 0, nullptr, 0, onSetLinkOn),
    P(27, "LowThresholdBackup", S8, -54, 0, 0, "dB", 0),
    P(28, "MidThresholdBackup", S8, -54, 0, 0, "dB", 0),
    P(29, "HighThresholdBackup", S8, -54, 0, 0, "dB", 0),
};

// Ids follow the band order low, mid, high. The count in the type record is written by hand and
// must follow any change here.
const FxMeterInfo kMultiBandCompMeters[] = {{0, "MeterLow"}, {1, "MeterMid"}, {2, "MeterHigh"}};

// Output delays in microseconds on a 20 us grid, shown in milliseconds.
const FxParamInfo kSingleDelayParams[] = {
    {0, "DelayL", U32, 1000, 1000000, 1000, 20, false, 0, 1000, "ms", 16, onSetRelativeDelay},
    {1, "DelayR", U32, 1000, 1000000, 1000, 20, false, 0, 1000, "ms", 16, onSetRelativeDelay},
    P(2, "LRLink", U8, 0, 1, 1, nullptr, 0, onSetDelayDiff),
    {3, "LRDiff", S32, -1000000, 1000000, 0, 20, false, 0, 1000, nullptr, 0, nullptr},
};

}  // namespace

// A const at namespace scope has internal linkage in C++ unless an earlier declaration says
// extern. A new type record therefore needs such a declaration visible before this point if other
// sources are to use it.
FX_TYPE(gFxTypeInfoTable_ReverbHall, "ReverbHall", kReverbHallParams);
FX_TYPE(gFxTypeInfoTable_ReverbRoom, "ReverbRoom", kReverbRoomParams);
FX_TYPE(gFxTypeInfoTable_ReverbStage, "ReverbStage", kReverbStageParams);
FX_TYPE(gFxTypeInfoTable_ReverbPlate, "ReverbPlate", kReverbPlateParams);
// The type name contains an arrow and differs from the identifier, so the string cannot be derived
// from the table's name.
FX_TYPE(gFxTypeInfoTable_DelayReverb, "Delay->Reverb", kDelayReverbParams);
FX_TYPE(gFxTypeInfoTable_EarlyRef, "EarlyRef", kEarlyRefParams);
FX_TYPE(gFxTypeInfoTable_GateReverb, "GateReverb", kGateReverbParams);
FX_TYPE(gFxTypeInfoTable_ReverseGate, "ReverseGate", kReverseGateParams);
FX_TYPE(gFxTypeInfoTable_MonoDelay, "MonoDelay", kMonoDelayParams);
FX_TYPE(gFxTypeInfoTable_StereoDelay, "StereoDelay", kStereoDelayParams);
FX_TYPE(gFxTypeInfoTable_DelayLCR, "DelayLCR", kDelayLCRParams);
FX_TYPE(gFxTypeInfoTable_Echo, "Echo", kEchoParams);
FX_TYPE(gFxTypeInfoTable_Chorus, "Chorus", kChorusParams);
FX_TYPE(gFxTypeInfoTable_Flange, "Flange", kFlangeParams);
FX_TYPE(gFxTypeInfoTable_Symphonic, "Symphonic", kSymphonicParams);
FX_TYPE(gFxTypeInfoTable_Phaser, "Phaser", kPhaserParams);
// Written out because FX_TYPE always sets no meters. The parameter count is still computed, here
// 30: eight common records, three bands of six, and four for the link. The 3 is the length of
// kMultiBandCompMeters.
const FxTypeInfo gFxTypeInfoTable_MultiBandComp = {
    "MultiBandComp",      "MultiBandComp", kMultiBandCompParams, sizeof(kMultiBandCompParams) / sizeof(FxParamInfo),
    kMultiBandCompMeters, 3};
FX_TYPE(gFxTypeInfoTable_DualPitch, "DualPitch", kDualPitchParams);
FX_TYPE(gFxTypeInfoTable_PingPongDelay, "PingPongDelay", kPingPongDelayParams);
FX_TYPE(gFxTypeInfoTable_SingleDelay, "SingleDelay", kSingleDelayParams);

// Value texts.
namespace {

// The steps widen along the table: 0.1 s up to 5.0s at position 47, 0.5 s up to 10.0s at 57, 1 s
// up to 20.0s at 67, then 5 s, with 99.0s last. The ReverbTime maximum of 67 thus stops at 20.0s,
// although the table goes on to position 83.
const ConstFxValueInfo kTable1[] = {
    {"0.3s", 0.3}, {"0.4s", 0.4}, {"0.5s", 0.5}, {"0.6s", 0.6},
    {"0.7s", 0.7}, {"0.8s", 0.8}, {"0.9s", 0.9}, {"1.0s", 1.0},
    {"1.1s", 1.1}, {"1.2s", 1.2}, {"1.3s", 1.3}, {"1.4s", 1.4},
    {"1.5s", 1.5}, {"1.6s", 1.6}, {"1.7s", 1.7}, {"1.8s", 1.8},
    {"1.9s", 1.9}, {"2.0s", 2.0}, {"2.1s", 2.1}, {"2.2s", 2.2},
    {"2.3s", 2.3}, {"2.4s", 2.4}, {"2.5s", 2.5}, {"2.6s", 2.6},
    {"2.7s", 2.7}, {"2.8s", 2.8}, {"2.9s", 2.9}, {"3.0s", 3.0},
    {"3.1s", 3.1}, {"3.2s", 3.2}, {"3.3s", 3.3}, {"3.4s", 3.4},
    {"3.5s", 3.5}, {"3.6s", 3.6}, {"3.7s", 3.7}, {"3.8s", 3.8},
    {"3.9s", 3.9}, {"4.0s", 4.0}, {"4.1s", 4.1}, {"4.2s", 4.2},
    {"4.3s", 4.3}, {"4.4s", 4.4}, {"4.5s", 4.5}, {"4.6s", 4.6},
    {"4.7s", 4.7}, {"4.8s", 4.8}, {"4.9s", 4.9}, {"5.0s", 5.0},
    {"5.5s", 5.5}, {"6.0s", 6.0}, {"6.5s", 6.5}, {"7.0s", 7.0},
    {"7.5s", 7.5}, {"8.0s", 8.0}, {"8.5s", 8.5}, {"9.0s", 9.0},
    {"9.5s", 9.5}, {"10.0s", 10.0}, {"11.0s", 11.0}, {"12.0s", 12.0},
    {"13.0s", 13.0}, {"14.0s", 14.0}, {"15.0s", 15.0}, {"16.0s", 16.0},
    {"17.0s", 17.0}, {"18.0s", 18.0}, {"19.0s", 19.0}, {"20.0s", 20.0},
    {"25.0s", 25.0}, {"30.0s", 30.0}, {"35.0s", 35.0}, {"40.0s", 40.0},
    {"45.0s", 45.0}, {"50.0s", 50.0}, {"55.0s", 55.0}, {"60.0s", 60.0},
    {"65.0s", 65.0}, {"70.0s", 70.0}, {"75.0s", 75.0}, {"80.0s", 80.0},
    {"85.0s", 85.0}, {"90.0s", 90.0}, {"95.0s", 95.0}, {"99.0s", 99.0},
};
const ConstFxValueInfo kTable2[] = {
    {"Thru", 0.0}, {"21.2Hz", 21.2}, {"22.4Hz", 22.4}, {"23.6Hz", 23.6},
    {"25.0Hz", 25.0}, {"26.5Hz", 26.5}, {"28.0Hz", 28.0}, {"30.0Hz", 30.0},
    {"31.5Hz", 31.5}, {"33.5Hz", 33.5}, {"35.5Hz", 35.5}, {"37.5Hz", 37.5},
    {"40.0Hz", 40.0}, {"42.5Hz", 42.5}, {"45.0Hz", 45.0}, {"47.5Hz", 47.5},
    {"50.0Hz", 50.0}, {"53.0Hz", 53.0}, {"56.0Hz", 56.0}, {"60.0Hz", 60.0},
    {"63.0Hz", 63.0}, {"67.0Hz", 67.0}, {"71.0Hz", 71.0}, {"75.0Hz", 75.0},
    {"80.0Hz", 80.0}, {"85.0Hz", 85.0}, {"90.0Hz", 90.0}, {"95.0Hz", 95.0},
    {"100Hz", 100.0}, {"106Hz", 106.0}, {"112Hz", 112.0}, {"118Hz", 118.0},
    {"125Hz", 125.0}, {"132Hz", 132.0}, {"140Hz", 140.0}, {"150Hz", 150.0},
    {"160Hz", 160.0}, {"170Hz", 170.0}, {"180Hz", 180.0}, {"190Hz", 190.0},
    {"200Hz", 200.0}, {"212Hz", 212.0}, {"224Hz", 224.0}, {"236Hz", 236.0},
    {"250Hz", 250.0}, {"265Hz", 265.0}, {"280Hz", 280.0}, {"300Hz", 300.0},
    {"315Hz", 315.0}, {"335Hz", 335.0}, {"355Hz", 355.0}, {"375Hz", 375.0},
    {"400Hz", 400.0}, {"425Hz", 425.0}, {"450Hz", 450.0}, {"475Hz", 475.0},
    {"500Hz", 500.0}, {"530Hz", 530.0}, {"560Hz", 560.0}, {"600Hz", 600.0},
    {"630Hz", 630.0}, {"670Hz", 670.0}, {"710Hz", 710.0}, {"750Hz", 750.0},
    {"800Hz", 800.0}, {"850Hz", 850.0}, {"900Hz", 900.0}, {"950Hz", 950.0},
    {"1.00kHz", 1.0}, {"1.06kHz", 1.06}, {"1.12kHz", 1.12}, {"1.18kHz", 1.18},
    {"1.25kHz", 1.25}, {"1.32kHz", 1.32}, {"1.40kHz", 1.4}, {"1.50kHz", 1.5},
    {"1.60kHz", 1.6}, {"1.70kHz", 1.7}, {"1.80kHz", 1.8}, {"1.90kHz", 1.9},
    {"2.00kHz", 2.0}, {"2.12kHz", 2.12}, {"2.24kHz", 2.24}, {"2.36kHz", 2.36},
    {"2.50kHz", 2.5}, {"2.65kHz", 2.65}, {"2.80kHz", 2.8}, {"3.00kHz", 3.0},
    {"3.15kHz", 3.15}, {"3.35kHz", 3.35}, {"3.55kHz", 3.55}, {"3.75kHz", 3.75},
    {"4.00kHz", 4.0}, {"4.25kHz", 4.25}, {"4.50kHz", 4.5}, {"4.75kHz", 4.75},
    {"5.00kHz", 5.0}, {"5.30kHz", 5.3}, {"5.60kHz", 5.6}, {"6.00kHz", 6.0},
    {"6.30kHz", 6.3}, {"6.70kHz", 6.7}, {"7.10kHz", 7.1}, {"7.50kHz", 7.5},
    {"8.00kHz", 8.0}, {"8.50kHz", 8.5}, {"9.00kHz", 9.0}, {"9.50kHz", 9.5},
    {"10.0kHz", 10.0}, {"10.6kHz", 10.6}, {"11.2kHz", 11.2}, {"11.8kHz", 11.8},
    {"12.5kHz", 12.5}, {"13.2kHz", 13.2}, {"14.0kHz", 14.0}, {"15.0kHz", 15.0},
    {"16.0kHz", 16.0}, {"Thru", 0.0},
};
// Unlike kTable2, the number stays in milliseconds when the text changes to seconds: "963ms" holds
// 963.0 and the next entry, "1.02s", holds 1020.0. There are 169 entries, positions 0 to 168, the
// same as the Release range.
const ConstFxValueInfo kTable6[] = {
    {"3.34ms", 3.34}, {"6.68ms", 6.68}, {"10.0ms", 10.0}, {"13.4ms", 13.4},
    {"16.7ms", 16.7}, {"21.6ms", 21.6}, {"25.0ms", 25.0}, {"28.3ms", 28.3},
    {"31.7ms", 31.7}, {"35.0ms", 35.0}, {"38.4ms", 38.4}, {"41.7ms", 41.7},
    {"45.0ms", 45.0}, {"48.4ms", 48.4}, {"51.7ms", 51.7}, {"54.7ms", 54.7},
    {"59.2ms", 59.2}, {"62.5ms", 62.5}, {"65.9ms", 65.9}, {"69.2ms", 69.2},
    {"72.5ms", 72.5}, {"75.9ms", 75.9}, {"79.2ms", 79.2}, {"82.6ms", 82.6},
    {"85.9ms", 85.9}, {"89.2ms", 89.2}, {"92.6ms", 92.6}, {"95.9ms", 95.9},
    {"99.0ms", 99.0}, {"103ms", 103.0}, {"106ms", 106.0}, {"111ms", 111.0},
    {"116ms", 116.0}, {"123ms", 123.0}, {"129ms", 129.0}, {"136ms", 136.0},
    {"143ms", 143.0}, {"149ms", 149.0}, {"156ms", 156.0}, {"163ms", 163.0},
    {"169ms", 169.0}, {"176ms", 176.0}, {"183ms", 183.0}, {"189ms", 189.0},
    {"196ms", 196.0}, {"203ms", 203.0}, {"209ms", 209.0}, {"219ms", 219.0},
    {"229ms", 229.0}, {"243ms", 243.0}, {"256ms", 256.0}, {"269ms", 269.0},
    {"283ms", 283.0}, {"296ms", 296.0}, {"309ms", 309.0}, {"323ms", 323.0},
    {"336ms", 336.0}, {"349ms", 349.0}, {"363ms", 363.0}, {"376ms", 376.0},
    {"390ms", 390.0}, {"403ms", 403.0}, {"416ms", 416.0}, {"436ms", 436.0},
    {"456ms", 456.0}, {"483ms", 483.0}, {"509ms", 509.0}, {"536ms", 536.0},
    {"563ms", 563.0}, {"589ms", 589.0}, {"616ms", 616.0}, {"643ms", 643.0},
    {"670ms", 670.0}, {"696ms", 696.0}, {"723ms", 723.0}, {"750ms", 750.0},
    {"777ms", 777.0}, {"803ms", 803.0}, {"830ms", 830.0}, {"870ms", 870.0},
    {"909ms", 909.0}, {"963ms", 963.0}, {"1.02s", 1020.0}, {"1.07s", 1070.0},
    {"1.12s", 1120.0}, {"1.18s", 1180.0}, {"1.23s", 1230.0}, {"1.28s", 1280.0},
    {"1.34s", 1340.0}, {"1.39s", 1390.0}, {"1.44s", 1440.0}, {"1.50s", 1500.0},
    {"1.55s", 1550.0}, {"1.60s", 1600.0}, {"1.66s", 1660.0}, {"1.74s", 1740.0},
    {"1.82s", 1820.0}, {"1.92s", 1920.0}, {"2.03s", 2030.0}, {"2.14s", 2140.0},
    {"2.24s", 2240.0}, {"2.35s", 2350.0}, {"2.46s", 2460.0}, {"2.56s", 2560.0},
    {"2.67s", 2670.0}, {"2.78s", 2780.0}, {"2.89s", 2890.0}, {"2.99s", 2990.0},
    {"3.10s", 3100.0}, {"3.21s", 3210.0}, {"3.31s", 3310.0}, {"3.47s", 3470.0},
    {"3.63s", 3630.0}, {"3.84s", 3840.0}, {"4.06s", 4060.0}, {"4.27s", 4270.0},
    {"4.48s", 4480.0}, {"4.70s", 4700.0}, {"4.91s", 4910.0}, {"5.13s", 5130.0},
    {"5.34s", 5340.0}, {"5.55s", 5550.0}, {"5.77s", 5770.0}, {"5.98s", 5980.0},
    {"6.20s", 6200.0}, {"6.41s", 6410.0}, {"6.62s", 6620.0}, {"6.94s", 6940.0},
    {"7.26s", 7260.0}, {"7.68s", 7680.0}, {"8.11s", 8110.0}, {"8.54s", 8540.0},
    {"8.97s", 8970.0}, {"9.39s", 9390.0}, {"9.82s", 9820.0}, {"10.2s", 10200.0},
    {"10.7s", 10700.0}, {"11.1s", 11100.0}, {"11.5s", 11500.0}, {"12.0s", 12000.0},
    {"12.4s", 12400.0}, {"12.8s", 12800.0}, {"13.2s", 13200.0}, {"13.9s", 13900.0},
    {"14.5s", 14500.0}, {"15.4s", 15400.0}, {"16.2s", 16200.0}, {"17.1s", 17100.0},
    {"17.9s", 17900.0}, {"18.8s", 18800.0}, {"19.6s", 19600.0}, {"20.5s", 20500.0},
    {"21.4s", 21400.0}, {"22.2s", 22200.0}, {"23.1s", 23100.0}, {"23.9s", 23900.0},
    {"24.8s", 24800.0}, {"25.6s", 25600.0}, {"26.5s", 26500.0}, {"27.7s", 27700.0},
    {"29.0s", 29000.0}, {"30.7s", 30700.0}, {"32.4s", 32400.0}, {"34.1s", 34100.0},
    {"35.9s", 35900.0}, {"37.6s", 37600.0}, {"39.3s", 39300.0}, {"41.0s", 41000.0},
    {"42.7s", 42700.0},
};
// The number is the position minus 63: position 0 is -63, 63 is "Center" and 126 is 63. That is
// why the pan parameters have 63 as their nominal value.
const ConstFxValueInfo kTable9[] = {
    {"L63", -63.0}, {"L62", -62.0}, {"L61", -61.0}, {"L60", -60.0}, {"L59", -59.0}, {"L58", -58.0},
    {"L57", -57.0}, {"L56", -56.0}, {"L55", -55.0}, {"L54", -54.0}, {"L53", -53.0}, {"L52", -52.0},
    {"L51", -51.0}, {"L50", -50.0}, {"L49", -49.0}, {"L48", -48.0}, {"L47", -47.0}, {"L46", -46.0},
    {"L45", -45.0}, {"L44", -44.0}, {"L43", -43.0}, {"L42", -42.0}, {"L41", -41.0}, {"L40", -40.0},
    {"L39", -39.0}, {"L38", -38.0}, {"L37", -37.0}, {"L36", -36.0}, {"L35", -35.0}, {"L34", -34.0},
    {"L33", -33.0}, {"L32", -32.0}, {"L31", -31.0}, {"L30", -30.0}, {"L29", -29.0}, {"L28", -28.0},
    {"L27", -27.0}, {"L26", -26.0}, {"L25", -25.0}, {"L24", -24.0}, {"L23", -23.0}, {"L22", -22.0},
    {"L21", -21.0}, {"L20", -20.0}, {"L19", -19.0}, {"L18", -18.0}, {"L17", -17.0}, {"L16", -16.0},
    {"L15", -15.0}, {"L14", -14.0}, {"L13", -13.0}, {"L12", -12.0}, {"L11", -11.0}, {"L10", -10.0},
    {"L09", -9.0}, {"L08", -8.0}, {"L07", -7.0}, {"L06", -6.0}, {"L05", -5.0}, {"L04", -4.0},
    {"L03", -3.0}, {"L02", -2.0}, {"L01", -1.0}, {"Center", 0.0}, {"R01", 1.0}, {"R02", 2.0},
    {"R03", 3.0}, {"R04", 4.0}, {"R05", 5.0}, {"R06", 6.0}, {"R07", 7.0}, {"R08", 8.0},
    {"R09", 9.0}, {"R10", 10.0}, {"R11", 11.0}, {"R12", 12.0}, {"R13", 13.0}, {"R14", 14.0},
    {"R15", 15.0}, {"R16", 16.0}, {"R17", 17.0}, {"R18", 18.0}, {"R19", 19.0}, {"R20", 20.0},
    {"R21", 21.0}, {"R22", 22.0}, {"R23", 23.0}, {"R24", 24.0}, {"R25", 25.0}, {"R26", 26.0},
    {"R27", 27.0}, {"R28", 28.0}, {"R29", 29.0}, {"R30", 30.0}, {"R31", 31.0}, {"R32", 32.0},
    {"R33", 33.0}, {"R34", 34.0}, {"R35", 35.0}, {"R36", 36.0}, {"R37", 37.0}, {"R38", 38.0},
    {"R39", 39.0}, {"R40", 40.0}, {"R41", 41.0}, {"R42", 42.0}, {"R43", 43.0}, {"R44", 44.0},
    {"R45", 45.0}, {"R46", 46.0}, {"R47", 47.0}, {"R48", 48.0}, {"R49", 49.0}, {"R50", 50.0},
    {"R51", 51.0}, {"R52", 52.0}, {"R53", 53.0}, {"R54", 54.0}, {"R55", 55.0}, {"R56", 56.0},
    {"R57", 57.0}, {"R58", 58.0}, {"R59", 59.0}, {"R60", 60.0}, {"R61", 61.0}, {"R62", 62.0},
    {"R63", 63.0},
};

// From here to kTable8 the number beside each text is just its position, not a physical quantity.
const ConstFxValueInfo kTable3EarlyRef[] = {{"S-Hall", 0}, {"L-Hall", 1}, {"Random", 2},
                                            {"Reverse", 3}, {"Plate", 4},  {"Spring", 5}};
const ConstFxValueInfo kTable3GateReverb[] = {{"Type-A", 0}, {"Type-B", 1}};
// Note values are ordered by length, not by kind, so triplets ("-3"), plain and dotted (".") notes
// are mixed. Position 9, "4", is the quarter note that Tempo measures, and "1+1" at 14 is the
// longest. calcPrmValue takes these same positions, 0 to 14, so reordering the texts would make
// them disagree with the computed times.
const ConstFxValueInfo kTable4[] = {{"----", 0}, {"32-3", 1}, {"16-3", 2}, {"16", 3},  {"8-3", 4},
                                    {"16.", 5},  {"8", 6},    {"4-3", 7},  {"8.", 8},  {"4", 9},
                                    {"4.", 10},  {"2", 11},   {"2.", 12},  {"1", 13},  {"1+1", 14}};
// The number is the position, so 2:1 carries 6 and not 2. The escapes in the last text are the
// UTF-8 bytes of the infinity sign; a hex escape takes in every hex digit that follows, and the
// colon ends it.
const ConstFxValueInfo kTable5[] = {{"1:1", 0},    {"1.1:1", 1}, {"1.2:1", 2}, {"1.3:1", 3}, {"1.5:1", 4},
                                    {"1.7:1", 5},  {"2:1", 6},   {"2.5:1", 7}, {"3:1", 8},   {"3.5:1", 9},
                                    {"4:1", 10},   {"5:1", 11},  {"6:1", 12},  {"8:1", 13},  {"10:1", 14},
                                    {"20:1", 15},  {"\xE2\x88\x9E:1", 16}};
const ConstFxValueInfo kTable7[] = {{"OFF", 0}, {"ON", 1}};
// The text is twice the position plus 2: position 0 is "2" and position 7 is "16".
const ConstFxValueInfo kTable8[] = {{"2", 0}, {"4", 1}, {"6", 2}, {"8", 3}, {"10", 4}, {"12", 5}, {"14", 6}, {"16", 7}};

template <unsigned N>
constexpr unsigned rowsOf(const ConstFxValueInfo (&)[N])
{
    // N is deduced from the array's type, so the count follows the table when entries are added. A
    // pointer does not bind to the parameter, so passing one is a compile error instead of a wrong
    // count.
    return N;
}

}  // namespace

// The three arguments are the text format, the step and the offset, the text showing value * step
// + offset. Here the value appears unchanged, without decimals.
const GetFxValueInfo_Step getValueInfo_Step1("%.0f", 1.0, 0.0);
// Shows tenths: a band gain of -120 reads as -12.0 and a RoomSize of 51 as 5.1.
const GetFxValueInfo_Step getValueInfo_Step01("%.1f", 0.1, 0.0);
const GetFxValueInfo_Step getValueInfo_Step001("%.2f", 0.01, 0.0);
// The offset makes value 0 read as 0.05 instead of 0.00, and 199 as 10.00. It is the same scale as
// FX_PRMTYPE_FREQUENCY, so the two have to be changed together or the text would differ from the
// linked rate.
const GetFxValueInfo_Step getValueInfo_Frequency("%.2f", 0.05, 0.05);
const GetFxValueInfo_Step getValueInfo_Phase("%.0f", 5.0, 0.0);
// Each table object is built from an array and the length rowsOf deduces from it. The arrays are
// defined above in the same source, so they are initialised before these objects.
const GetFxValueInfo_Table getValueInfo_Table1(kTable1, rowsOf(kTable1));
const GetFxValueInfo_Table getValueInfo_Table2(kTable2, rowsOf(kTable2));
// The two Type parameters have different name lists, so each list gets its own object; the
// GateReverb one also matches the range of ReverseGate.
const GetFxValueInfo_Table getValueInfo_Table3_EarlyRef(kTable3EarlyRef, rowsOf(kTable3EarlyRef));
const GetFxValueInfo_Table getValueInfo_Table3_GateReverb(kTable3GateReverb, rowsOf(kTable3GateReverb));
const GetFxValueInfo_Table getValueInfo_Table4(kTable4, rowsOf(kTable4));
const GetFxValueInfo_Table getValueInfo_Table5(kTable5, rowsOf(kTable5));
const GetFxValueInfo_Table getValueInfo_Table6(kTable6, rowsOf(kTable6));
const GetFxValueInfo_Table getValueInfo_Table7(kTable7, rowsOf(kTable7));
const GetFxValueInfo_Table getValueInfo_Table8(kTable8, rowsOf(kTable8));
const GetFxValueInfo_Table getValueInfo_Table9(kTable9, rowsOf(kTable9));

}  // namespace FXAPI

#undef FX_TYPE
#undef FX_REVERB
#undef FX_EARLY
#undef FX_MONODELAY
#undef FX_BAND

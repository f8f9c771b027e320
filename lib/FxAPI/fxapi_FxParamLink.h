// The link handlers of the effect parameters: tempo-synchronised times and
// modulation rates, the multiband compressor's crossovers and linked
// thresholds, and the linked output delays. Each runs before its parameter
// is written, on the value clamped to the parameter's range, and writes the
// dependent parameters through the access object with handlers off.
#ifndef FXAPI_FXPARAMLINK_H
#define FXAPI_FXPARAMLINK_H

#include <vector>

namespace FXAPI {

class FxModelAccess;

// What a tempo link computes.
enum FX_PRMTYPE : unsigned int {
    FX_PRMTYPE_DELAY = 0,      // a delay in tenths of a millisecond
    FX_PRMTYPE_FREQUENCY = 1,  // a modulation rate, value v is 0.05 * (v + 1) Hz
};

struct NoteParamIndex {
    unsigned int note;
    unsigned int target;
};

struct TempoLinkIndex {
    unsigned int sync = 255;
    unsigned int tempo = 255;
    std::vector<NoteParamIndex> notes;
};

// The target value of a note value (0..14) at a tempo in milliseconds per
// quarter note (above 0). 0, or 0x80000000 with out 0 for anything else
// and for a result that is no finite 32-bit number.
unsigned int calcPrmValue(int& out, int note, int tempo, unsigned int prmtype);

bool onTempoLink(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel,
                 const TempoLinkIndex& link, unsigned int prmtype);

// The tempo-link handlers of the tempo-synchronised types.
bool onTempoLink_MonoDelay(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onTempoLink_PingPongDelay(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onTempoLink_StereoDelay(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onTempoLink_DelayLCR(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onTempoLink_Echo(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onTempoLink_DelayReverb(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onTempoLink_DualPitch(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onTempoLink_Chorus(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onTempoLink_Flange(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onTempoLink_Symphonic(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onTempoLink_Phaser(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);

// "MultiBandComp"
bool onSetXOver(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onSetLinkOn(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onSetThreshold(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
// "SingleDelay"
bool onSetRelativeDelay(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);
bool onSetDelayDiff(FxModelAccess& access, unsigned int n, int value, unsigned char userLevel);

}  // namespace FXAPI

#endif  // FXAPI_FXPARAMLINK_H

// The 23-byte drive record a motor fader's sub-CPU takes: its two formats
// (the fader application of a board newer than version 1 reads the new
// one), the built-in sets of every tool, the duty/value conversions and
// the accessors and rules that write single power levels into a record.
#ifndef TAVRINHUI_DIAGNOSTICS_TAVRINHUIFADERDRIVE_H
#define TAVRINHUI_DIAGNOSTICS_TAVRINHUIFADERDRIVE_H

namespace TAVRIN {

const unsigned int kIndivParamSize = 23;

// Percentages by byte position of the new format.
extern const unsigned short indivParamCoef[kIndivParamSize];

// Old format (ending in 0) and new format (ending in 1). The minimum bytes
// that getMinPow reads hold the default minimum duty in percent.
extern const unsigned char individualParameter_Default0[kIndivParamSize];
extern const unsigned char individualParameter_Motor0[kIndivParamSize];
extern const unsigned char individualParameter_Diag0[kIndivParamSize];
extern const unsigned char individualParameter_Debug0[kIndivParamSize];
extern const unsigned char individualParameter_IQCDefault0[kIndivParamSize];
extern const unsigned char individualParameter_IQC0[kIndivParamSize];
extern const unsigned char individualParameter_Default1[kIndivParamSize];
extern const unsigned char individualParameter_Motor1[kIndivParamSize];
extern const unsigned char individualParameter_Diag1[kIndivParamSize];
extern const unsigned char individualParameter_Debug1[kIndivParamSize];
extern const unsigned char individualParameter_IQCDefault1[kIndivParamSize];
extern const unsigned char individualParameter_IQC1[kIndivParamSize];

enum INDIVIDUAL_PARAM_TYPE {
    INDIVIDUAL_PARAM_DEFAULT = 0,
    INDIVIDUAL_PARAM_AGING = 1,
    INDIVIDUAL_PARAM_MOTOR = 2,
    INDIVIDUAL_PARAM_RETRY = 3,
};

// Direction 0 is upward travel, any other value downward. The final flag
// selects the new format. Every operation touches only the record given.
class TavrinHUIFaderDrive {
public:
    // Motor for INDIVIDUAL_PARAM_MOTOR, Default for every other type;
    // callers copy it before changing it.
    static const unsigned char* getIndivParam(unsigned char type, bool newFormat);

    static unsigned int getMinPow(const unsigned char* record, unsigned char direction, unsigned char* out,
                                  bool newFormat);
    static unsigned int getMaxPow(const unsigned char* record, unsigned char direction, unsigned char* out,
                                  bool newFormat);
    static unsigned int setMinPow(unsigned char* record, unsigned char direction, unsigned short value,
                                  bool newFormat);
    static unsigned int setMaxPow(unsigned char* record, unsigned char direction, unsigned short value,
                                  bool newFormat);
    // The old format has no hold or silent power and no dependent bytes:
    // these leave an old record as it is.
    static unsigned int setHoldPow(unsigned char* record, unsigned char direction, unsigned short value,
                                   bool newFormat);
    static unsigned int setSilentPow(unsigned char* record, unsigned char direction, unsigned short value,
                                     bool newFormat);
    static unsigned int setConstPow(unsigned char* record, unsigned char direction, unsigned short value,
                                    bool newFormat);
    static unsigned int setMinPowRelatedParam(unsigned char* record, unsigned char direction, unsigned short minimum,
                                              bool newFormat);
    static unsigned int setMaxPowRelatedParam(unsigned char* record, unsigned char direction, unsigned short maximum,
                                              bool newFormat);

    // Duty in whole percent to an 8-bit power value and back; not exact
    // inverses.
    static unsigned char convertDutyToValue(unsigned char duty);
    static unsigned char convertValueToDuty(unsigned char value);

    // The maximum power of a direction and the bytes derived from it. A
    // maximum of 0 (nothing measured or stored) takes the format's default
    // maximum: a record whose dependent bytes are 0 leaves the motor
    // without drive.
    static unsigned char defaultMaxPow(unsigned char direction, bool newFormat);
    static unsigned int setMaxPowWithRelated(unsigned char* record, unsigned char direction, unsigned short maximum,
                                             bool newFormat);
};

}  // namespace TAVRIN

#endif

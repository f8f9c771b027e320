// The fader inspection's settings file "Iqcparam.ini": eight keys of the
// section "Setting", each read as a decimal number and brought into its
// range; a key that cannot be used takes a value of the inspection's own
// drive parameter sets, which the caller hands in.
#ifndef TAVRINHUI_DIAGNOSTICS_TAVRINHUIFADERIQCSETTINGS_H
#define TAVRINHUI_DIAGNOSTICS_TAVRINHUIFADERIQCSETTINGS_H

namespace FILECACHE {
class IniFile;
}

namespace TAVRIN {

struct FaderIQCSettingsFallback {
    unsigned char constPow;   // constant-power byte, upward, of the inspection set
    unsigned short maxSpeed;  // maximum-speed word of the inspection common set
    unsigned char maxPow;     // maximum-power byte, upward, of the inspection set (a value)
};

struct FaderIQCSettings {
    unsigned int agingCount;
    unsigned int driveTimeout;   // ms
    unsigned short driveDuty;    // %
    unsigned short maxSpeed;
    unsigned short maxDutyValue; // 0 to 255
    unsigned int agingInterval;  // ms
    unsigned short startPosition;
    unsigned int postAgingTime;  // ms
};

extern const char* const kFaderIQCSettingsFile;   // "Iqcparam.ini"
extern const char* const kFaderIQCSettingsSection;  // "Setting"

// The inspection's own duty conversion: rounds up where the calibration's
// rounds down (35 % gives 91 here); the firmware takes what each tool sends.
unsigned char faderIQCDutyToValue(unsigned char duty);
unsigned char faderIQCValueToDuty(unsigned char value);

// Reads the eight keys from an ini file already read.
FaderIQCSettings readFaderIQCSettings(const FILECACHE::IniFile& ini, const FaderIQCSettingsFallback& fallback);

}  // namespace TAVRIN

#endif

/*
 * Turns the text of eight inspection keys into typed settings and converts drive strength between
 * percent and a byte. readFaderIQCSettings passes each key through iqcSettingNumber, then caps,
 * accepts or replaces the number; only MaxDuty goes on through faderIQCDutyToValue. No state is
 * kept between calls.
 */
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQCSettings.h"

#include "FileCache/IniFile.h"
#include "jlib/jlib_util.h"

#include <cstring>

namespace TAVRIN {

const char* const kFaderIQCSettingsFile = "Iqcparam.ini";
const char* const kFaderIQCSettingsSection = "Setting";

namespace {

// False when the number does not fit 32 bits; text without digits reads
// as 0 and a leading "-" negates, as the parser does.
bool iqcSettingNumber(const FILECACHE::IniFile& ini, const char* key, const char* defaultText, unsigned int& out)
{
    const char* text = ini.item(kFaderIQCSettingsSection, key, defaultText);
    if (text == nullptr) {
        text = defaultText;
    }
    uint32_t value = 0;
    const uint32_t result = jlib_strntoul(&value, text, nullptr, 10, static_cast<uint32_t>(std::strlen(text)));
    if ((result & 0x80000000u) != 0) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace

unsigned char faderIQCDutyToValue(unsigned char duty)
{
    if (duty == 0) {
        return 0;
    }
    // 25600 / 100 is 256, which the 0xFF mask below would turn into 0, so full duty is answered
    // here.
    if (duty == 100) {
        return 255;
    }
    const unsigned int scaled = 256u * duty;
    unsigned int q = (scaled / 100u) & 0xFFu;
    const unsigned int r = scaled % 100u;
    // Any remainder adds one and 50 or more adds a second: duty 60 gives 15360, so 153 remainder
    // 60, and ends at 155.
    if (r != 0) {
        ++q;
    }
    if (r >= 50) {
        ++q;
    }
    return static_cast<unsigned char>(q);
}

unsigned char faderIQCValueToDuty(unsigned char value)
{
    const unsigned int scaled = 100u * value;
    unsigned int q = scaled / 255u;
    // Value 91 gives 9100, so 35 remainder 175, and becomes 36: a duty of 35 does not survive the
    // round trip.
    if (scaled % 255u >= 127u) {
        ++q;
    }
    return static_cast<unsigned char>(q);
}

FaderIQCSettings readFaderIQCSettings(const FILECACHE::IniFile& ini, const FaderIQCSettingsFallback& fallback)
{
    FaderIQCSettings s;
    unsigned int v = 0;

    s.agingCount = iqcSettingNumber(ini, "AgingCount", "20", v) ? v : 20u;

    // Too long a timeout is capped, not replaced: 40000 becomes 30000.
    s.driveTimeout = iqcSettingNumber(ini, "DriveTimeout", "6000", v) ? (v > 30000u ? 30000u : v) : 3000u;

    s.driveDuty = fallback.constPow;
    // v is tested only after a successful parse, so an earlier key's number cannot slip in.
    if (iqcSettingNumber(ini, "DriveDuty", "37", v) && v >= 25u && v <= 50u) {
        s.driveDuty = static_cast<unsigned short>(v);
    }

    s.maxSpeed = fallback.maxSpeed;
    if (iqcSettingNumber(ini, "MaxSpeed", "4", v) && v <= 10u) {
        s.maxSpeed = static_cast<unsigned short>(v);
    }

    // The fallback byte is already a drive value: it is not converted again.
    s.maxDutyValue = fallback.maxPow;
    if (iqcSettingNumber(ini, "MaxDuty", "60", v) && v <= 100u) {
        s.maxDutyValue = faderIQCDutyToValue(static_cast<unsigned char>(v));
    }

    s.agingInterval = 1000u;
    if (iqcSettingNumber(ini, "AgingInterval", "1000", v) && v >= 300u && v <= 1000u) {
        s.agingInterval = v;
    }

    s.startPosition = 256;
    if (iqcSettingNumber(ini, "StartPoint", "25", v) && v <= 50u) {
        // Zero would divide by zero. The inner division truncates first: 25 gives 102400 / 400 =
        // 256, 30 gives 102400 / 333 = 307.
        s.startPosition = v == 0 ? 0 : static_cast<unsigned short>(102400u / (10000u / v));
    }

    s.postAgingTime = iqcSettingNumber(ini, "PostAgingTime", "1000", v) ? v : 10000u;
    return s;
}

}  // namespace TAVRIN

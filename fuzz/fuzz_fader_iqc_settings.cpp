// The fader inspection's settings file on arbitrary bytes: whatever the
// file holds, every setting comes out inside its range or as the fallback
// handed in.
#include "FileCache/IniFile.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQCSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || size > 16 * 1024) {
        return 0;
    }
    TAVRIN::FaderIQCSettingsFallback fallback;
    fallback.constPow = data[0];
    fallback.maxSpeed = data[1];
    fallback.maxPow = data[2];
    // The file's text; a header first, so that the keys have their section.
    const std::string text = "[Setting]\n" + std::string(reinterpret_cast<const char*>(data + 3), size - 3);
    FILECACHE::IniFile ini;
    FILECACHE::IniFile::DecodeStatus status = FILECACHE::IniFile::STATUS_LINE_START;
    std::string section, key, value;
    (void)ini.decode(text.c_str(), static_cast<uint32_t>(text.size()), status, section, key, value, true);

    const TAVRIN::FaderIQCSettings s = TAVRIN::readFaderIQCSettings(ini, fallback);
    const bool ok = s.driveTimeout <= 30000u && s.agingInterval >= 300u && s.agingInterval <= 1000u &&
                    ((s.driveDuty >= 25u && s.driveDuty <= 50u) || s.driveDuty == fallback.constPow) &&
                    (s.maxSpeed <= 10u || s.maxSpeed == fallback.maxSpeed) && s.maxDutyValue <= 255u &&
                    s.startPosition <= 512u;
    if (!ok) {
        std::abort();
    }
    return 0;
}

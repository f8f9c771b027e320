// The version parsers and the label and unit-id parsers of the Dante model
// on random texts: bounded reads, no crash, and the parsed parts in range.
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteConnectionController.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQviVersion.h"
#include "TavrinDante/Firmware/TavrinDanteFirmwareHolder.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    unsigned char value[3] = {0, 0, 0};
    std::vector<char> exact(text.begin(), text.end());  // no terminator: the length bounds the walk
    (void)TAVRIN::TavrinQviVersion::SCPVerStr2Val(exact.data(), unsigned(exact.size()), value);

    uint32_t dante = 0, maker = 0;
    const std::string terminated = text.substr(0, text.find('\0'));
    if (DANTE_CTRL::TavrinDanteFirmwareHolder::getVersionFromStr(terminated.c_str(), dante, maker) == 0 && dante == 0) {
        std::abort();  // success needs both versions
    }
    (void)DANTE_CTRL::TavrinDanteFirmwareHolder::getVersionFromDntFileName(terminated.c_str(), "FWUpdate_HL12-R_", dante,
                                                                          maker);
    uint8_t a[32] = {}, b[32] = {};
    std::memcpy(a, data, std::min<size_t>(size, 32));
    std::memcpy(b, data + std::min<size_t>(size, 32), std::min<size_t>(size > 32 ? size - 32 : 0, 32));
    const uint8_t match = DANTE_CTRL::CModelDanteConnectionController::check_IsMatchJxxxDeviceLabel(a, b);
    if (match == 1 && (a[0] != 'J' || std::memcmp(a, b, 4) != 0)) {
        std::abort();
    }
    (void)DANTE_CTRL::CModelDanteConnectionController::check_IsMatchSupportedDevice(a);
    char name[33] = {};
    std::memcpy(name, a, 32);
    (void)DANTE_CTRL::CModelDanteConnectionController::isSpeakerDevice(name);

    // Channel labels to quick-config rows: a row within the table or none.
    static DANTE_CTRL::CModelDanteManager model;
    uint16_t row = 0xFFFF;
    if (model.GetInsDantePatchController()->get_DanteQuickConfigID(a, uint32_t(size % 33), &row) != 0 ||
        row >= DANTE_CTRL::CModelDantePatchController::kQuickConfigRows) {
        std::abort();
    }
    return 0;
}

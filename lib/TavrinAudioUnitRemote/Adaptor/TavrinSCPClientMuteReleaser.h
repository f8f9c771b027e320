// Two small services on one rack's cache: the release of a rack's mute once
// the console's Dante patch (or quick config) uses the rack, and the device
// reporter that keeps the rack's firmware version and heartbeat.
#ifndef TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINSCPCLIENTMUTERELEASER_H
#define TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINSCPCLIENTMUTERELEASER_H

#include "SCPServer/ScpCore/ScpClient.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQuickConfigDef.h"

#include <cstdint>

namespace TAVRIN {

class TavrinDantePatchHolder;
class TavrinLocalCacheScpParam;

class TavrinSCPClientMuteReleaser {
public:
    uint32_t execReleaseMute(SLOT_CONTROL_PRODUCT product, TavrinLocalCacheScpParam& cache, SCP::IScpClient& client,
                             bool quickConfigOn, bool checkQuickConfigPatch) const;
    bool isNeedRelMute(SLOT_CONTROL_PRODUCT product, TavrinLocalCacheScpParam& cache, bool quickConfigOn,
                       bool checkQuickConfigPatch) const;
    uint32_t releaseMute(TavrinLocalCacheScpParam& cache, SCP::IScpClient& client) const;
    bool noInputPatchQuickConfigMuteRelease(SLOT_CONTROL_PRODUCT product, const TavrinLocalCacheScpParam& cache) const;
    bool isDantePatchMuteRelease(uint32_t unitId, const char* model, const TavrinDantePatchHolder& holder,
                                 bool quickConfigActive, bool noInputPatch) const;
};

class TavrinSCPServerReporter : public SCP::ScpDeviceReporter {
public:
    static constexpr uint32_t kWuqLowestVersion = 0x56030A02u;

    uint32_t initialize() override { return 0; }
    uint32_t reportDeviceInfo(uint8_t factor, const SCP::ScpString& value, const SCP::ScpString& name) const override;
    uint32_t reportDeviceStatus(uint8_t factor, const SCP::ScpString& value,
                                const SCP::ScpString& name) const override;
    uint32_t changeDeviceMode(uint8_t, const SCP::ScpString&) const override { return 0; }
    uint32_t runEvent(uint8_t, const SCP::ScpString&, const SCP::ScpString&) const override { return 0; }
    uint32_t onHeartbeat(uint8_t factor) const override;

    uint32_t reportProperty(uint8_t factor, const SCP::ScpString& value, const SCP::ScpString& name) const;
    uint32_t processVersionTag(const char (&text)[64], TavrinLocalCacheScpParam& cache) const;
    // The packed form of a "major.minor.revision" text; 0 when it cannot be packed.
    static uint32_t packRackVersion(const char* text, unsigned int length);
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_ADAPTOR_TAVRINSCPCLIENTMUTERELEASER_H

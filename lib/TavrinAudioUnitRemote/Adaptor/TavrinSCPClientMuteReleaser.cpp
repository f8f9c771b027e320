/*
 * Decides when a rack's mute is to be released and takes in what the rack reports about itself.
 * For a release, the cached quick config state and a scan of the Dante patch settle whether the
 * rack is in use; if so and the cached mute is on, a mute-off request goes out and the cache
 * follows on success. For reports, the SCP factor picks the rack's cache, which records heartbeats
 * and the packed firmware version. That version then goes to the slot setup or is checked against
 * a lowest version, depending on the model.
 */
#include "TavrinAudioUnitRemote/Adaptor/TavrinSCPClientMuteReleaser.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinSCPClientFactorConverter.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDantePatchHolder.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinQviVersion.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_makeVersion.h"

#include <cstring>

namespace TAVRIN {

namespace {

using Cache = TavrinLocalCacheScpParam;

// The terminator takes part in the name comparison, so "Qvi2412-E" does not match a longer name
// that starts the same way. A channel outside 0 to 63, such as the callers' initial -1, is no
// patch.
bool patchEntryOfRack(int16_t channel, uint16_t entryUnit, const char* entryName, uint32_t unitId, const char* model)
{
    return entryUnit == unitId && std::strncmp(entryName, model, 32) == 0 && channel >= 0 && channel < 64;
}

}  // namespace

uint32_t TavrinSCPClientMuteReleaser::execReleaseMute(SLOT_CONTROL_PRODUCT product, TavrinLocalCacheScpParam& cache,
                                                      SCP::IScpClient& client, bool quickConfigOn,
                                                      bool checkQuickConfigPatch) const
{
    return isNeedRelMute(product, cache, quickConfigOn, checkQuickConfigPatch) ? releaseMute(cache, client) : 0u;
}

bool TavrinSCPClientMuteReleaser::isNeedRelMute(SLOT_CONTROL_PRODUCT product, TavrinLocalCacheScpParam& cache,
                                                bool quickConfigOn, bool checkQuickConfigPatch) const
{
    const bool noInputPatch =
        checkQuickConfigPatch && product < SLOT_CONTROL_PRODUCT_MAX && noInputPatchQuickConfigMuteRelease(product, cache);
    // Only AVAILABLE counts as active here, whereas the no-input-patch test also accepts OCCUPIED.
    // An occupied rack is therefore judged by the plain input and output patch.
    const bool quickConfigActive = quickConfigOn && cache.GetQuickConfigAvailability() == QUICK_CONFIG_AVAILABILITY_AVAILABLE;
    const TavrinDantePatchHolder* holder = cache.getDantePatch();
    char model[32];
    cache.GetModelName(model);
    const bool patchUses =
        holder != nullptr && isDantePatchMuteRelease(cache.GetUnitID(), model, *holder, quickConfigActive, noInputPatch);
    return patchUses && cache.GetMuteOnOff(Cache::FACTOR_CONSOLE) != 0;
}

uint32_t TavrinSCPClientMuteReleaser::releaseMute(TavrinLocalCacheScpParam& cache, SCP::IScpClient& client) const
{
    // The cached mute clears once the request went out; a refused one is tried again.
    const uint32_t result = client.sendSET(RACK_SCP_MUTE, 0, 0, JVariant(0u));
    // On failure the cached mute stays on, so isNeedRelMute() can ask for the release again. On
    // success the same console factor that it reads is cleared, which stops repeats.
    if (result == 0)
        (void)cache.SetMuteOnOff(Cache::FACTOR_CONSOLE, 0);
    return result;
}

bool TavrinSCPClientMuteReleaser::noInputPatchQuickConfigMuteRelease(SLOT_CONTROL_PRODUCT product,
                                                                     const TavrinLocalCacheScpParam& cache) const
{
    const QuickConfigAvailability availability = cache.GetQuickConfigAvailability();
    if (availability != QUICK_CONFIG_AVAILABILITY_AVAILABLE && availability != QUICK_CONFIG_AVAILABILITY_OCCUPIED)
        return false;
    // Only the length matters. It starts at 0, so a lookup that writes nothing also counts as
    // having no input patch.
    unsigned int length = 0;
    (void)TavrinQuickConfigPatchDef::getPatchConfig(
        product, TavrinQuickConfigPatchDef::deviceProfile{0, "HL12-R"},
        TavrinQuickConfigPatchDef::deviceProfile{static_cast<int32_t>(cache.GetUnitID()), "Qvi2412-E"},
        TavrinQuickConfigPatchDef::PATCH_DIRECTION_INPUT, length);
    return length == 0;
}

// With quick config off, one input or output entry naming this rack is enough. With it on, output
// entries are ignored and the answer is an input match or noInputPatch. For example, a rack
// patched only to an output is released with quick config off, but with it on only if noInputPatch
// is set.
bool TavrinSCPClientMuteReleaser::isDantePatchMuteRelease(uint32_t unitId, const char* model,
                                                          const TavrinDantePatchHolder& holder,
                                                          bool quickConfigActive, bool noInputPatch) const
{
    if (unitId == 0 || model == nullptr)
        return false;
    bool inputMatch = false;
    for (uint8_t j = 0; j < 64; ++j) {
        // Reset on each pass, so a lookup that leaves the channel untouched cannot reuse the last
        // entry's match.
        int16_t channel = -1;
        uint16_t entryUnit = 0;
        char name[32] = {};
        if (holder.getPatch(TavrinDantePatchHolder::PATCH_INPUT, j, 576, &channel, &entryUnit, name, sizeof(name),
                            nullptr) != 0)
            continue;
        if (patchEntryOfRack(channel, entryUnit, name, unitId, model)) {
            if (!quickConfigActive)
                return true;
            inputMatch = true;
        }
    }
    if (!quickConfigActive) {
        for (uint8_t j = 0; j < 64; ++j) {
            for (uint16_t k = 0; k < TavrinDantePatchHolder::kOutputEntries; ++k) {
                int16_t channel = -1;
                uint16_t entryUnit = 0;
                char name[32] = {};
                if (holder.getPatch(TavrinDantePatchHolder::PATCH_OUTPUT, j, k, &channel, &entryUnit, name,
                                    sizeof(name), nullptr) == 0 &&
                    patchEntryOfRack(channel, entryUnit, name, unitId, model))
                    return true;
            }
        }
        return false;
    }
    // With quick config the output patch does not decide.
    return noInputPatch || inputMatch;
}

// Always returns 0: a failed text conversion is dropped here, not handed back to the caller.
uint32_t TavrinSCPServerReporter::reportDeviceInfo(uint8_t factor, const SCP::ScpString& value,
                                                   const SCP::ScpString& name) const
{
    (void)reportProperty(factor, value, name);
    return 0;
}

uint32_t TavrinSCPServerReporter::reportDeviceStatus(uint8_t factor, const SCP::ScpString& value,
                                                     const SCP::ScpString& name) const
{
    (void)reportProperty(factor, value, name);
    return 0;
}

uint32_t TavrinSCPServerReporter::onHeartbeat(uint8_t factor) const
{
    Cache* cache = Cache::GetLocalCacheParam(static_cast<unsigned char>(TavrinSCPClientFactorConverter::SCPFactor2ServerId(factor)));
    if (cache != nullptr)
        (void)cache->SetActiveSenseReceived();
    return 0;
}

uint32_t TavrinSCPServerReporter::reportProperty(uint8_t factor, const SCP::ScpString& value,
                                                 const SCP::ScpString& name) const
{
    char nameText[32] = {};
    char valueText[64] = {};
    if (name.toAscii(nameText, sizeof(nameText), nullptr, '-') != 0 ||
        value.toAscii(valueText, sizeof(valueText), nullptr, '-') != 0)
        return 0x80000000u;
    Cache* cache = Cache::GetLocalCacheParam(static_cast<unsigned char>(TavrinSCPClientFactorConverter::SCPFactor2ServerId(factor)));
    if (std::strcmp(nameText, "version") == 0 && cache != nullptr)
        (void)processVersionTag(valueText, *cache);
    return 0;
}

// For "1.23.2" the parts are 1, 23 and 2; the minor number is split into 2 and 3 and the revision
// becomes the letter 'c'. Revisions run from 0 ('a') to 25 ('z'), and 26 is refused because no
// letter is left.
uint32_t TavrinSCPServerReporter::packRackVersion(const char* text, unsigned int length)
{
    unsigned char parts[3] = {0, 0, 0};
    const uint32_t parsed = TavrinQviVersion::SCPVerStr2Val(text, length, parts);
    uint32_t code = 0;
    // Any refused text stores 0, never the parts read before it was refused.
    if ((parsed & 0x80000000u) != 0 || parts[2] > 25 ||
        jlib_encodeVersion(&code, 1, parts[0], parts[1] / 10, parts[1] % 10, 'a' + parts[2]) != 0) {
        char shown[64] = {};
        if (text != nullptr) {
            // The text may lack a terminator within its length, so the copy takes at most 63
            // characters and keeps the buffer's last zero.
            std::memcpy(shown, text, ::strnlen(text, length < sizeof(shown) ? length : sizeof(shown) - 1));
        }
        J_DEVICELOG("[W] TavrinSCPServerReporter::packRackVersion - the rack's version \"%s\" is refused\n", shown);
        return 0;
    }
    return code;
}

uint32_t TavrinSCPServerReporter::processVersionTag(const char (&text)[64], TavrinLocalCacheScpParam& cache) const
{
    // The parameter is a reference to an array, so sizeof gives 64 and not a pointer's size. A
    // refused text stores 0 over any earlier version, and for models outside the three named below
    // that 0 also brings up the warning, being under kWuqLowestVersion.
    const uint32_t packed = packRackVersion(text, sizeof(text));
    (void)cache.SetModelVersion(packed);
    char model[32];
    cache.GetModelName(model);
    if (std::strcmp(model, "Qvi2412-E") == 0) {
        const uint32_t unitId = cache.GetUnitID();
        ISlotSetupContInfo_HL12R* slotSetup = getSlotSetupContInterface();
        // Unit ids 1 to 3 map to records 0 to 2; other ids are skipped. The record is written
        // before the callbacks are notified so that they can read the new version.
        if (unitId >= 1 && unitId <= 3 && slotSetup != nullptr) {
            const auto index = static_cast<ESlotSetupDataTargetIndex>(unitId - 1);
            if (IQviStatusInfo* record = slotSetup->GetInsQviStatusInfo(index)) {
                (void)record->SetFirmwareVersion(packed);
                (void)slotSetup->NotifyUpdateCallbackQvi(index);
            }
        }
    } else if (std::strcmp(model, "Wuq4836-E2") != 0 && std::strcmp(model, "Wuq2412-E2") != 0 &&
               packed < kWuqLowestVersion) {
        (void)WMSG::requestWarningMessage("WMID_DANTE_SYS_VIRSION");
    }
    return 0;
}

}  // namespace TAVRIN

// Quick configuration of the HL12-R card: finding and checking racks #1 to
// #3 and the console, the quick-config patches and the card's fixed Dante
// settings, the staged reading of the card's own patch and the list of
// remote devices the SCP module keeps sessions with.
#include "TavrinAudioUnitRemote/TavrinCardController_HL12R.h"

#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDanteUtil.h"
#include "WMSG/WarningRequest.h"
#include "jlib/jlib_log.h"

#include <cstring>

namespace TAVRIN {

namespace {

// Compares what the Dante module reports with the fixed quick-config values, requests what differs
// and publishes the outcome in the status records. The flow is staged: requestZqDanteInputPatch
// and checkDantePatch bring the patch reading to stage 6, and before that
// tryQuickConfigPatchSetting sends nothing. The checkQuickConfigMatching methods later judge the
// reported values, not the requests sent. m_InputPatch, m_OutputPatch and the per-rack done and
// request flags link these steps across calls. Results are OR-ed together, and kQcFail often means
// only that nothing was updated or that a value is still unknown.
constexpr uint32_t kQcFail = 0x80000000u;
constexpr uint32_t kLockCapability = 0x8000000u;
const TavrinQuickConfigPatchDef::deviceProfile kQcCardProfile = {0, "HL12-R"};

using QcCache = TavrinLocalCacheScpParam;

bool qcTimerExpired(T_OSF_SVC_MSTIMER& timer)
{
    // Code 12 is the one result read as expiry; any other return value counts as still waiting or
    // not started, so no retry is counted for it.
    return oswrap_svcCheckOneshotTimerMs(&timer) == 12;
}

// Units 1 to 3 select one rack's table, as the output direction needs. Callers pass 0 for the
// input direction, where one table covers all racks and each row names its unit in txMachineID.
TavrinQuickConfigPatchDef::deviceProfile qcRackProfile(int32_t unit)
{
    return TavrinQuickConfigPatchDef::deviceProfile{unit, "Qvi2412-E"};
}

// Needs both the capability bit and lock state 1. A null device or an unread state such as 0xFF
// gives false, so callers that must not act on an unknown lock test for 0xFF themselves.
bool qcLocked(const CGlobalDanteInfo* info)
{
    return info != nullptr && (info->GetModelCapability() & kLockCapability) != 0 && info->GetDanteLockState() == 1;
}

// Copies one item of a status record when it differs.
template <typename Get, typename Set>
void qcCopy(uint32_t& result, bool& changed, Get current, uint32_t wanted, Set set)
{
    // The flag is set here but not cleared, so one flag can gather several fields before a single
    // notification. It is set even if the setter reports an error, which goes into result instead.
    if (current() != wanted) {
        result |= set(wanted);
        changed = true;
    }
}

}  // namespace

// ---------------------------------------------------------------- racks

uint32_t TavrinCardController_HL12R::updateQviQuickConfigMachineID()
{
    if (m_pDanteModule == nullptr) {
        return kQcFail;
    }
    bool changed = false;
    if (m_QuickConfigController.updateQuickConfigTargetMachineID(changed, m_pDanteModule) != 0) {
        return kQcFail;
    }
    const T_QuickConfigMachineID& found = m_QuickConfigController.getMachineID();
    bool differs = false;
    // Each rack whose machine ID moved is stored at once, and with quick config on its request
    // flag is armed. That flag later lets checkQuickConfigMatchingForQvi show the restart warning
    // one time for this rack.
    for (unsigned int r = 0; r < 3; ++r) {
        if (found.id[r] != m_QviMachineID[r]) {
            m_QviMachineID[r] = found.id[r];
            differs = true;
            if (m_QuickConfigOn == 1) {
                m_bQviQuickConfigRequest[r] = true;
            }
        }
    }
    // Patches are tried from here only when some ID has changed and quick config is on. An
    // unchanged set of racks returns 0 and costs no request.
    if (!differs || m_QuickConfigOn != 1) {
        return 0;
    }
    QuickConfigAvailability inputs[3] = {};
    QuickConfigAvailability outputs[3] = {QUICK_CONFIG_AVAILABILITY_RACK_OFF, QUICK_CONFIG_AVAILABILITY_RACK_OFF,
                                          QUICK_CONFIG_AVAILABILITY_RACK_OFF};
    (void)getQuickConfigPatchAvailability(inputs, false);
    const bool withOutputs = m_QuickConfigWzOutputOn == 1;
    if (withOutputs) {
        // getQuickConfigPatchAvailability writes only the racks it finds in the cache. Presetting
        // INITIAL makes a rack without a cache entry fail in tryQuickConfigOutPatchSub instead of
        // passing as available.
        for (QuickConfigAvailability& a : outputs) {
            a = QUICK_CONFIG_AVAILABILITY_INITIAL;
        }
        (void)getQuickConfigPatchAvailability(outputs, true);
    }
    return tryQuickConfigPatchSetting(inputs, withOutputs, outputs);
}

// Writes the status and notifies only on a real change. kQcFail comes back for a missing record, a
// latched status and an unchanged one alike, so callers cannot read it as a failed write.
uint32_t TavrinCardController_HL12R::updateQviErrorStatus(ESlotSetupDataTargetIndex target, EQviErrorStatus status)
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    IQviStatusInfo* rack = control != nullptr ? control->GetInsQviStatusInfo(target) : nullptr;
    if (rack == nullptr) {
        return kQcFail;
    }
    const uint32_t current = rack->GetErrorStatus();
    // 2 and 3 are latched: quick config never takes them back.
    if (current > QVI_ERROR_UNIT_ID_DUPLICATE || current == status) {
        return kQcFail;
    }
    return rack->SetErrorStatus(status) | control->NotifyUpdateCallbackQvi(target);
}

// Runs in three parts: gather the rack's cached state, copy it into the status record, then
// compare settings and patches to decide between OFF, ON and ERROR. As long as any compared value
// is unreported, the verdict is postponed and the shown state stays as it was.
uint32_t TavrinCardController_HL12R::checkQuickConfigMatchingForQvi(ESlotSetupDataTargetIndex target, bool duplicate,
                                                                    bool& settingMismatch)
{
    uint32_t result = kQcFail;
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    IQviStatusInfo* record = control != nullptr ? control->GetInsQviStatusInfo(target) : nullptr;
    // The range test must come before target is used as an index, because the per-rack arrays
    // below hold entries for racks #1 to #3 only.
    if (record == nullptr || target > SLOT_TARGET_QVI_3) {
        return result;
    }
    const uint32_t connection = record->GetConnectionStatus();
    // Unit IDs start at 1 and targets at 0, so target 0 looks for the cache entry with unit ID 1.
    const uint32_t unit = static_cast<uint32_t>(target) + 1;
    uint16_t machine = m_QviMachineID[target];
    const bool done = m_bQviQuickConfigDone[target];
    unsigned int outCount = 0;
    const DantePatchPattern* outRows = TavrinQuickConfigPatchDef::getPatchConfig(
        m_Product, kQcCardProfile, qcRackProfile(static_cast<int32_t>(unit)),
        TavrinQuickConfigPatchDef::PATCH_DIRECTION_OUTPUT, outCount);
    if (outRows == nullptr) {
        return kQcFail;
    }
    // A device with manage state above 15 is treated as absent. Only the local copy turns to
    // kNone; m_QviMachineID keeps the ID, so the rack is picked up again once the state drops.
    // checkDantePatch draws the same border.
    if (machine != kNone && m_pDanteModule != nullptr) {
        CGlobalDanteInfo* device = m_pDanteModule->GetInsDanteInfoByMachineID(machine);
        if (device != nullptr && device->GetManageState() > 15) {
            machine = kNone;
        }
    }
    // These defaults stand when no cache entry matches. Switch 0xFFFFFFFF means neither on nor
    // off, and availability 5 lies outside 2 to 4, so the connection status below becomes 0.
    uint32_t system = 0, sync = 0, phantom = 0, version = 0, rackSwitch = 0xFFFFFFFFu, availability = 5;
    for (unsigned char index = 0; index < QcCache::kUnits; ++index) {
        QcCache* cache = QcCache::GetLocalCacheParam(index);
        if (cache == nullptr || !cache->IsQuickConfigDevice() || cache->GetUnitID() != unit) {
            continue;
        }
        const uint32_t s = cache->GetSystemStatus(QcCache::FACTOR_CONSOLE);
        const uint32_t y = cache->GetSyncStatus(QcCache::FACTOR_CONSOLE);
        // Out-of-range values are dropped and the earlier one is kept: a system status of 12 or
        // more leaves 0 in place. The loop has no break, so with several entries for one unit the
        // last one decides.
        system = s < 12 ? s : system;
        sync = y < 13 ? y : sync;
        phantom = cache->Get48VMasterOnOff(QcCache::FACTOR_CONSOLE) != 0 ? 1 : 0;
        version = cache->GetModelVersion();
        rackSwitch = cache->GetQuickConfigOnOff(QcCache::FACTOR_CONSOLE);
        availability = cache->GetQuickConfigAvailability();
    }

    if (machine == kNone) {
        // A lost rack is reset and announced once. Initialize is expected to be needed only while
        // the record still shows a connection; afterwards each pass returns kQcFail without
        // another notification.
        if (connection != 0) {
            result = record->Initialize();
            result |= control->NotifyUpdateCallbackQvi(target);
            (void)updateQviQuickConfigState(target, QVI_QC_OFF);
        }
        return result;
    }
    CGlobalDanteInfo* rack = m_pDanteModule != nullptr ? m_pDanteModule->GetInsDanteInfoByMachineID(machine) : nullptr;
    if (rack != nullptr) {
        result = 0;
        bool changed = false;
        bool versions = false;
        qcCopy(result, versions, [&] { return record->GetBK2FirmVersion(); }, rack->GetBK2FirmVersion(),
               [&](uint32_t v) { return record->SetBK2FirmVersion(v); });
        qcCopy(result, versions, [&] { return record->GetBK2SoftVersion(); }, rack->GetBK2SoftVersion(),
               [&](uint32_t v) { return record->SetBK2SoftVersion(v); });
        qcCopy(result, versions, [&] { return record->GetBK2JolvarVersion(); }, rack->GetBK2JolvarVersion(),
               [&](uint32_t v) { return record->SetBK2JolvarVersion(v); });
        // Version changes have a flag of their own because they alone trigger the support check
        // below. Copying it into changed makes them count for the notification as well.
        changed = versions;
        // Only 0 and 1 are real lock states to show. Anything higher, such as 0xFF, leaves the
        // last shown state alone. AES67 mode is handled the same way.
        if (rack->GetDanteLockState() <= 1) {
            qcCopy(result, changed, [&] { return record->GetDanteLockState(); }, rack->GetDanteLockState(),
                   [&](uint32_t v) { return record->SetDanteLockState(static_cast<uint8_t>(v)); });
        }
        if (rack->GetAES67Mode() <= 1) {
            qcCopy(result, changed, [&] { return record->GetAES67Mode(); }, rack->GetAES67Mode(),
                   [&](uint32_t v) { return record->SetAES67Mode(static_cast<uint8_t>(v)); });
        }
        // With two racks on one unit ID the cached values cannot be tied to this device, so they
        // are not copied and the rack is shown as not connected.
        if (duplicate) {
            qcCopy(result, changed, [&] { return record->GetConnectionStatus(); }, 0,
                   [&](uint32_t v) { return record->SetConnectionStatus(v); });
        } else {
            qcCopy(result, changed, [&] { return record->GetSystemStatus(); }, system,
                   [&](uint32_t v) { return record->SetSystemStatus(static_cast<uint8_t>(v)); });
            qcCopy(result, changed, [&] { return record->GetSyncStatus(); }, sync,
                   [&](uint32_t v) { return record->SetSyncStatus(static_cast<uint8_t>(v)); });
            qcCopy(result, changed, [&] { return record->Get48VMaster(); }, phantom,
                   [&](uint32_t v) { return record->Set48VMaster(static_cast<uint8_t>(v)); });
            qcCopy(result, changed, [&] { return record->GetFirmwareVersion(); }, version,
                   [&](uint32_t v) { return record->SetFirmwareVersion(v); });
            // Availability 2, 3 and 4 become connection status 2, everything else 0. The default 5
            // of a rack without a cache entry therefore shows as not connected.
            const uint32_t wanted = availability >= 2 && availability <= 4 ? 2 : 0;
            qcCopy(result, changed, [&] { return record->GetConnectionStatus(); }, wanted,
                   [&](uint32_t v) { return record->SetConnectionStatus(v); });
        }
        // Tested only when a version has just changed. Without that condition, an unsupported rack
        // would raise the warning on every pass.
        if (versions && !isSupportedBK2Version(rack->GetBK2FirmVersion(), rack->GetBK2SoftVersion(),
                                               rack->GetBK2JolvarVersion())) {
            (void)WMSG::requestWarningMessage("WMID_DANTE_SYS_VIRSION");
        }
        if (changed) {
            result |= control->NotifyUpdateCallbackQvi(target);
        }
    }

    // With quick config off on the card, the rack's own switch is simply mirrored. An unknown
    // switch value shows as OFF, and no settings or patches are compared.
    if (m_QuickConfigOn != 1) {
        return updateQviQuickConfigState(target, rackSwitch == 1 ? QVI_QC_ON : QVI_QC_OFF);
    }
    // The rack has quick config switched off, so there is no output patch to wait for. Clearing
    // the setting flag keeps updateQviQuickConfigSettingState from reporting busy on its account.
    if (rackSwitch == 0) {
        result = updateQviQuickConfigState(target, QVI_QC_OFF);
        m_QviQuickConfigSetting[target] = 0;
        if (duplicate) {
            (void)record->SetQuickConfigStatus(QVI_QC_ERROR);
        }
        return result;
    }
    // Neither on nor off means the switch has not been read, so no verdict is given and the state
    // stays.
    if (rackSwitch != 1) {
        return result;
    }
    if (m_pDanteModule == nullptr) {
        return kQcFail;
    }
    CGlobalDanteInfo* card = m_pDanteModule->GetInsDanteInfoByMachineID(0);
    if (rack == nullptr) {
        return result;
    }
    uint32_t errA = 0, errB = 0;
    bool patchMismatch = false;
    settingMismatch = false;
    const uint8_t settings[5] = {rack->GetDanteWordClock(), rack->GetDanteWordClockPull(), rack->GetDanteLatency(),
                                 rack->GetDanteBitDepth(), rack->GetDanteSwitchMode()};
    // Same order as the settings array above: word clock 16, pull 0, latency 10, bit depth 24,
    // switch mode 0. Both arrays must be changed together, and the values must agree with those in
    // tryQuickConfigDanteSetting.
    const uint8_t wanted[5] = {16, 0, 10, 24, 0};
    for (unsigned int i = 0; i < 5; ++i) {
        // An unconfirmed parameter is no mismatch. It sets errA, which blocks the verdict: with
        // latency unconfirmed and the other four correct, the rack turns neither ON nor ERROR in
        // this pass.
        if (!TavrinDanteUtil::isDanteParameterConfirmed(settings[i])) {
            errA = kQcFail;
        } else if (settings[i] != wanted[i]) {
            settingMismatch = true;
        }
    }
    if (m_QuickConfigWzOutputOn == 1) {
        // Until tryQuickConfigPatchSetting has marked the rack done, its outputs count as
        // mismatched without reading them. This keeps the state from turning ON before the patches
        // have been handled.
        if (!done) {
            patchMismatch = true;
        } else if (outCount <= 8) {
            for (unsigned int i = 0; i < outCount; ++i) {
                const uint8_t rx = static_cast<uint8_t>(outRows[i].rxChID);
                uint16_t status = 0, tm = 0, tc = 0;
                (void)rack->GetDantePatchStatus(rx, status);
                // Patch status 2 is required before the source is compared. A row in any other
                // state makes the verdict wait, and the remaining rows are not looked at.
                if (status != 2) {
                    errB = kQcFail;
                    break;
                }
                (void)rack->GetDantePatchMachineID(rx, tm);
                (void)rack->GetDantePatchChannelID(rx, tc);
                if (tm != outRows[i].txMachineID || tc != outRows[i].txChID) {
                    patchMismatch = true;
                    break;
                }
            }
        }
    }
    if (card != nullptr) {
        unsigned int inCount = 0;
        const DantePatchPattern* inRows = TavrinQuickConfigPatchDef::getPatchConfig(
            m_Product, kQcCardProfile, qcRackProfile(0), TavrinQuickConfigPatchDef::PATCH_DIRECTION_INPUT, inCount);
        for (unsigned int n = 0; inRows != nullptr && n < inCount; ++n) {
            // The input table covers all racks, so rows of other units are passed over, as are
            // rows with channel 0xFF, which stand for no source. The row index n is also the
            // card's receive channel.
            if (inRows[n].txChID == 0xFF || inRows[n].txMachineID != unit) {
                continue;
            }
            uint16_t status = 0, tm = 0, tc = 0;
            (void)card->GetDantePatchStatus(static_cast<uint8_t>(n), status);
            if (status != 2) {
                errB = kQcFail;
                break;
            }
            (void)card->GetDantePatchMachineID(static_cast<uint8_t>(n), tm);
            (void)card->GetDantePatchChannelID(static_cast<uint8_t>(n), tc);
            // Input rows hold the unit number 1 to 3, but the card reports a machine ID. That is
            // why the reported source is compared with machine and not with the row's txMachineID.
            if (tm != machine || tc != inRows[n].txChID) {
                patchMismatch = true;
                break;
            }
        }
    }
    // Unknown values take precedence over mismatches. An ERROR is given only when all values that
    // were looked at are confirmed, otherwise racks would flash an error while their settings are
    // still being read.
    if (errA != 0 || errB != 0) {
        result |= kQcFail;
    } else if (settingMismatch || patchMismatch || duplicate) {
        result = updateQviQuickConfigState(target, QVI_QC_ERROR);
        // A wrong patch on a locked device cannot be put right by a request, so the console shows
        // the error too instead of only the rack.
        if (patchMismatch && (qcLocked(rack) || qcLocked(card))) {
            result |= updateZqQuickConfigState(ZQ_QC_ERROR);
        }
    } else {
        // Everything matches, so the pending request is closed. A later mismatch then sets the
        // error state without a restart warning until the rack's machine ID changes and arms the
        // flag again.
        result = updateQviQuickConfigState(target, QVI_QC_ON);
        m_bQviQuickConfigRequest[target] = false;
    }
    if (settingMismatch && errA == 0) {
        // The flag limits the warning to one per request, although the mismatch is found again on
        // each pass until the rack runs with the new settings.
        if (m_bQviQuickConfigRequest[target]) {
            (void)WMSG::requestWarningMessage("WMID_DANTE_ENCOURAGE_RESTART_QVI");
            m_bQviQuickConfigRequest[target] = false;
        }
        result |= updateZqQuickConfigState(ZQ_QC_ERROR);
    }
    const bool lockCapable = (rack->GetModelCapability() & kLockCapability) != 0 ||
                             (card != nullptr && (card->GetModelCapability() & kLockCapability) != 0);
    // The flag set when an output patch was requested is released once patches are confirmed,
    // cannot be expected to change on lock-capable devices, or are given up because of a duplicate
    // unit ID. While it is set, the console shows the setting as in progress.
    if ((!patchMismatch && errB == 0) || (patchMismatch && lockCapable) || duplicate) {
        m_QviQuickConfigSetting[target] = 0;
    }
    if (rack->GetManageState() == 4) {
        result |= updateQviErrorStatus(target, QVI_ERROR_MANAGE_STATE);
    }
    return result;
}

// Decides the console's state from the card's own settings and the racks' states. It reads what
// checkQuickConfigMatchingForQvi stored in the rack records, so results from the racks reach the
// console only after that method has run.
uint32_t TavrinCardController_HL12R::checkQuickConfigMatchingForZq()
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    IZqStatusInfo* console = control != nullptr ? control->GetInsZqStatusInfo() : nullptr;
    CGlobalDanteInfo* card = m_pDanteModule != nullptr ? m_pDanteModule->GetInsDanteInfoByMachineID(0) : nullptr;
    if (console == nullptr || card == nullptr) {
        return kQcFail;
    }
    // Unlike the rack check, there is no test for confirmed values here, so a setting that has not
    // been read yet counts as a mismatch. The seven values are those that
    // tryQuickConfigDanteSetting requests, plus word clock pull 0.
    const bool mismatch = card->GetDanteWordClock() != 16 || card->GetDanteWordClockPull() != 0 ||
                          card->GetDanteLatency() != 10 || card->GetDanteBitDepth() != 24 ||
                          card->GetDantePrefferdMaster() != 1 || card->GetDanteExtWordClock() != 0 ||
                          card->GetDanteSwitchMode() != 0;
    const bool locked = qcLocked(card) || isDDMlock(card);
    // Only a full match closes the request opened by tryQuickConfigDanteSetting. Until then
    // updateQviQuickConfigSettingState keeps reporting the setting as in progress.
    if (!mismatch) {
        m_ZqDanteSettingRequest = 0;
    }
    bool rackError = false;
    for (uint32_t r = 0; r < 3; ++r) {
        IQviStatusInfo* rack = control->GetInsQviStatusInfo(static_cast<ESlotSetupDataTargetIndex>(r));
        rackError = rackError || (rack != nullptr && rack->GetQuickConfigStatus() == QVI_QC_ERROR);
    }
    const uint32_t current = console->GetQuickConfigStatus();
    if (mismatch) {
        // A mismatch is tolerated while the state is APPLYING, because the requested settings need
        // time to arrive. A lock ends that tolerance, since the settings cannot change then.
        if (locked || current != ZQ_QC_APPLYING) {
            return updateZqQuickConfigState(ZQ_QC_ERROR);
        }
    } else if (!rackError) {
        return updateZqQuickConfigState(ZQ_QC_ON);
    } else if (current == ZQ_QC_ON) {
        return updateZqQuickConfigState(ZQ_QC_ERROR);
    }
    return kQcFail;
}

// The session list and the version information are refreshed even with quick config off; only the
// comparison depends on it. The kQcFail returned in that case does not mean that the first two
// steps failed.
uint32_t TavrinCardController_HL12R::checkCurrentZqDanteInfo()
{
    uint32_t result = rebuildRemoteControlList();
    result |= updateZqDanteVersionInfo();
    if (m_QuickConfigOn != 1) {
        return kQcFail;
    }
    return result | checkQuickConfigMatchingForZq();
}

// ---------------------------------------------------------------- patches

uint32_t TavrinCardController_HL12R::getQuickConfigPatchAvailability(QuickConfigAvailability (&availability)[3],
                                                                     bool forOutput)
{
    // Only racks found in the cache are written. The caller must preset the array, because an
    // entry for a rack without a cache record keeps its old value.
    for (unsigned char index = 0; index < QcCache::kUnits; ++index) {
        QcCache* cache = QcCache::GetLocalCacheParam(index);
        if (cache == nullptr || !cache->IsQuickConfigDevice()) {
            continue;
        }
        const uint32_t unit = cache->GetUnitID();
        // Guards the index below: unit 0 would wrap around and unit 4 would write past the third
        // entry.
        if (unit < 1 || unit > 3) {
            continue;
        }
        QuickConfigAvailability a = cache->GetQuickConfigAvailability();
        // OCCUPIED matters to a rack's outputs alone. For inputs the rack is still usable as a
        // source, so it counts as AVAILABLE.
        if (a == QUICK_CONFIG_AVAILABILITY_OCCUPIED && !forOutput) {
            a = QUICK_CONFIG_AVAILABILITY_AVAILABLE;
        }
        availability[unit - 1] = a;
    }
    return 0;
}

// Sends the input patches of the card, then the output patches of the racks and speakers, each
// only where the reported patch differs. Racks already marked done are skipped, so a patch changed
// later is not forced back.
uint32_t TavrinCardController_HL12R::tryQuickConfigPatchSetting(const QuickConfigAvailability (&in)[3],
                                                                bool withOutput,
                                                                const QuickConfigAvailability (&out)[3])
{
    if (m_pDanteModule == nullptr) {
        return kQcFail;
    }
    // Before the card's patch is fully read, m_InputPatch holds unreported entries that would look
    // like differences. Returning 0 leaves the done flags untouched, so a later call does the
    // work.
    if (m_InputPatchRequestStage != 6 || !m_bDantePatchChecked) {
        return 0;
    }
    // The loops work on copies. A retry can reopen a rack in done[] for this call alone, and the
    // members are written at the end only if the requests were accepted.
    uint16_t machines[3] = {m_QviMachineID[0], m_QviMachineID[1], m_QviMachineID[2]};
    bool done[3] = {m_bQviQuickConfigDone[0], m_bQviQuickConfigDone[1], m_bQviQuickConfigDone[2]};
    bool settled = m_bQHSQuickConfigDone;
    bool allSettled = true;
    bool lockFlag[3] = {false, false, false};
    uint32_t outResult[3] = {0, 0, 0};
    bool occupied = false;
    uint32_t result = 0;

    unsigned int n = 0;
    const DantePatchPattern* rows = TavrinQuickConfigPatchDef::getPatchConfig(
        m_Product, kQcCardProfile, qcRackProfile(0), TavrinQuickConfigPatchDef::PATCH_DIRECTION_INPUT, n);
    if (rows == nullptr || n == 0) {
        return kQcFail;
    }
    // Each expiry counts as one failed wait. Stopping the timer keeps one expiry from being
    // counted again by the next call; a new request below starts it afresh.
    if (qcTimerExpired(m_QuickConfigPatchTimer)) {
        ++m_QuickConfigPatchRetryCount;
        (void)oswrap_svcStopTimerMs(&m_QuickConfigPatchTimer);
    }
    // Pending patches are followed up only after the first round is settled. Expiries 1 and 2
    // reread the channel and reopen its rack so that the row is compared and sent again; from the
    // third on the entry is given up.
    if (settled) {
        bool retried = false;
        for (unsigned int i = 0; i < n && i < kInputs; ++i) {
            const uint16_t pending = m_InputPatch[i].pendingMachineId;
            // Neither marker is a pending source: the channel was never requested, or its request
            // is closed.
            if (pending == kNeverReported || pending == kNone) {
                continue;
            }
            if (m_QuickConfigPatchRetryCount == 1 || m_QuickConfigPatchRetryCount == 2) {
                J_DEVICELOG("[SLOTCONT][DANTE]  Retry patch setting  ch[%d] busy[0x%04x]\n", static_cast<int>(i), pending);
                (void)m_pDanteModule->RequestBk2PatchStatus(0, static_cast<uint16_t>(i));
                const uint16_t unit = rows[i].txMachineID;
                if (unit >= 1 && unit <= 3) {
                    done[unit - 1] = false;
                } else if (unit == 0xFF) {
                    // Rows with unit 0xFF belong to no rack, so there is no done entry to reopen.
                    // Clearing settled makes the loop below consider them again.
                    settled = false;
                }
                retried = true;
            } else if (m_QuickConfigPatchRetryCount >= 3) {
                J_DEVICELOG("[SLOTCONT][DANTE]  Gave up patch setting  ch[%d] busy[0x%04x]\n", static_cast<int>(i), pending);
                m_InputPatch[i].pendingMachineId = kNone;
            }
        }
        // No entry was retried, so the patches have arrived or were given up. Resetting the count
        // gives the next batch its full number of retries.
        if (!retried && m_QuickConfigPatchRetryCount != 0) {
            J_DEVICELOG("[SLOTCONT][DANTE]  patch setting complete.\n");
            m_QuickConfigPatchRetryCount = 0;
        }
    }

    CGlobalDanteInfo* card = m_pDanteModule->GetInsDanteInfoByMachineID(0);
    for (unsigned int i = 0; i < n && i < kInputs; ++i) {
        const uint16_t unit = rows[i].txMachineID;
        uint16_t channel = rows[i].txChID;
        // kNone means that the row needs no action. It stays so for a done rack, a settled 0xFF
        // row or a rack that has not been found, and the row is then skipped.
        uint16_t want = kNone;
        uint32_t availability = QUICK_CONFIG_AVAILABILITY_AVAILABLE;
        bool duplicate = false;
        CGlobalDanteInfo* device = nullptr;
        int rack = -1;
        if (unit >= 1 && unit <= 3) {
            rack = unit - 1;
            if (!done[rack]) {
                // Channel 0xFF asks for no source, so the machine becomes 0xFF too. Otherwise the
                // unit is translated: a row for unit 2 gets the machine ID stored at index 1.
                want = channel == 0xFF ? 0xFF : machines[rack];
            }
            device = machines[rack] != kNone ? m_pDanteModule->GetInsDanteInfoByMachineID(machines[rack]) : nullptr;
            availability = in[rack];
            (void)checkQuickConfigQviUnitIdDuplicate(static_cast<ESlotSetupDataTargetIndex>(rack), duplicate);
        } else if (unit == 0xFF) {
            want = settled ? kNone : 0xFF;
        } else {
            J_DEVICELOG("[ERROR][SLOTCONT] tbl_QuickConfigInputPatch[%d].txMachineID = UNKNOWN TRAGET\n",
                        static_cast<int>(i));
        }
        if (want == kNone) {
            continue;
        }
        // Two racks share this unit ID, so it is unclear which one should feed the channel. The
        // row is turned into a request to clear the patch.
        if (duplicate) {
            want = 0xFF;
            channel = 0xFF;
        }
        const InputPatchEntry& entry = m_InputPatch[i];
        // When clearing, any present source is a difference. Otherwise machine and channel must
        // both match: the right rack on the wrong channel is still requested again.
        bool changed = channel == 0xFF ? entry.machineId != kNone : (entry.machineId != want || entry.channel != channel);
        bool locked = false;
        if (device != nullptr && channel != 0xFF) {
            // Capability 0 or lock state 0xFF means that the rack has not reported yet. The row is
            // held back, and lockFlag keeps the rack from being marked done, so a later call tries
            // again.
            if (device->GetModelCapability() == 0) {
                changed = false;
                lockFlag[rack] = true;
            } else if ((device->GetModelCapability() & kLockCapability) != 0) {
                if (device->GetDanteLockState() == 0xFF) {
                    changed = false;
                    lockFlag[rack] = true;
                } else if (device->GetDanteLockState() == 1) {
                    locked = true;
                }
            }
        }
        if (qcLocked(card) || isDDMlock(card)) {
            locked = true;
        }
        if (!changed) {
            continue;
        }
        // The rack is not ready for this change. allSettled turns false, which keeps
        // m_bQHSQuickConfigDone false and the 0xFF rows open for the next call.
        if (availability <= QUICK_CONFIG_AVAILABILITY_CONNECTED) {
            allSettled = false;
        } else if (availability == QUICK_CONFIG_AVAILABILITY_AVAILABLE && !locked) {
            // Pending is recorded before the request so that the retry code can follow it.
            // Clearing a patch is not tracked this way and therefore not retried on expiry.
            if (channel != 0xFF) {
                m_InputPatch[i].pendingMachineId = want;
            }
            result |= m_pDanteModule->RequestBk2PatchSetting(rows[i].rxMachineID, rows[i].rxChID, want, channel);
            (void)oswrap_svcStartOneshotTimerMs(&m_QuickConfigPatchTimer, kPatchRetryMs);
        }
    }

    if (withOutput) {
        for (int r = 0; r < 3; ++r) {
            if (done[r]) {
                continue;
            }
            unsigned int count = 0;
            const DantePatchPattern* outRows = TavrinQuickConfigPatchDef::getPatchConfig(
                m_Product, kQcCardProfile, qcRackProfile(r + 1), TavrinQuickConfigPatchDef::PATCH_DIRECTION_OUTPUT,
                count);
            for (unsigned int i = 0; outRows != nullptr && i < count; ++i) {
                bool rowOccupied = false;
                // tryQuickConfigOutPatchSub may set its machine argument to kNone. Handing it a
                // fresh copy for each row keeps machines[] intact for the done test below.
                uint16_t machine = machines[r];
                const uint32_t c = tryQuickConfigOutPatchSub(r, out, outRows[i], machine, rowOccupied);
                // One row that cannot be handled ends the rack's turn, since the causes concern
                // the device as a whole or a value not read yet. outResult keeps the rack from
                // being marked done.
                if ((c & 0x80000000u) != 0) {
                    outResult[r] = kQcFail;
                    occupied = occupied || rowOccupied;
                    break;
                }
                // Code 0 is a request sent and 2 a difference held by a lock; both set the flag
                // that checkQuickConfigMatchingForQvi clears later. Code 1 is a patch already in
                // place, which only has to be announced.
                if (c == 0 || c == 2) {
                    m_QviQuickConfigSetting[r] = 1;
                } else if (c == 1) {
                    onDanteOutputPatchChanged(static_cast<uint8_t>(outRows[i].txChID), machines[r], outRows[i].rxChID,
                                              true);
                }
            }
        }
        (void)tryQuickConfigOutPatchQHS();
    }

    // After a failed input request the done flags keep their earlier values, so the racks still
    // open are tried again. Rows that were accepted then show no difference and cost nothing.
    if (result != 0) {
        J_DEVICELOG("[ERROR][SLOTCONT] tryQuickConfigPatchSetting\n");
    } else {
        for (int r = 0; r < 3; ++r) {
            // A rack is done when it was found, its lock state is known and it was available, with
            // outputs also accepted if they take part. For example, inputs AVAILABLE but outputs
            // OCCUPIED leaves it open when withOutput is true.
            m_bQviQuickConfigDone[r] = machines[r] != kNone && !lockFlag[r] &&
                                       in[r] == QUICK_CONFIG_AVAILABILITY_AVAILABLE &&
                                       (!withOutput || (out[r] == QUICK_CONFIG_AVAILABILITY_AVAILABLE &&
                                                        (outResult[r] & 0x80000000u) == 0));
        }
        m_bQHSQuickConfigDone = allSettled;
    }
    (void)onQuickConfigOutputOccupied(occupied);
    return result;
}

// Handles one output row of one rack. Returns 0 for a request sent, 1 for a patch already right, 2
// for a difference that a lock prevents, and kQcFail when the row cannot be judged or sent yet.
uint32_t TavrinCardController_HL12R::tryQuickConfigOutPatchSub(int rack, const QuickConfigAvailability (&out)[3],
                                                               const DantePatchPattern& row, uint16_t& machineID,
                                                               bool& occupied)
{
    if (rack < 0 || rack >= 3 || machineID == kNone || m_pDanteModule == nullptr) {
        return kQcFail;
    }
    bool duplicate = false;
    (void)checkQuickConfigQviUnitIdDuplicate(static_cast<ESlotSetupDataTargetIndex>(rack), duplicate);
    switch (out[rack]) {
    case QUICK_CONFIG_AVAILABILITY_AVAILABLE:
        break;
    case QUICK_CONFIG_AVAILABILITY_RACK_OFF:
        return kQcFail;
    // The caller passes this flag on to onQuickConfigOutputOccupied, which turns the output part
    // of quick config off. RACK_OFF fails as well but without that effect.
    case QUICK_CONFIG_AVAILABILITY_OCCUPIED:
        occupied = true;
        return kQcFail;
    default:
        machineID = kNone;
        return kQcFail;
    }
    CModelDanteInfo* model = m_pDanteModule->GetInsModelDanteInfo();
    CGlobalDanteInfo* device = m_pDanteModule->GetInsDanteInfoByMachineID(machineID);
    if (model == nullptr || device == nullptr) {
        return kQcFail;
    }
    // Starts at a value other than 6, so a stage that was not filled in fails the readiness test
    // below.
    uint8_t stage = 7;
    uint32_t error = model->GetDeviceRequestStage(machineID, stage);
    bool locked = false;
    if (device->GetModelCapability() == 0) {
        error |= kQcFail;
    } else if ((device->GetModelCapability() & kLockCapability) != 0) {
        if (device->GetDanteLockState() == 0xFF) {
            error |= kQcFail;
        } else if (device->GetDanteLockState() == 1) {
            locked = true;
        }
    }
    // A row with a real source takes its audio from the card, so a lock on the local device or its
    // domain blocks it as well. For a row that only clears the input, the rack's own lock decides.
    if (row.txMachineID != 0xFF) {
        const CGlobalDanteInfo* own = model->GetInsLocalDanteInfo();
        locked = locked || qcLocked(own) || isDDMlock(own);
    }
    // The rack must have finished its own reading, stage 6, and be in manage state 0. Before that
    // its reported patch could be old and a wrong difference would be sent.
    if (error != 0 || stage != 6 || device->GetManageState() != 0) {
        return kQcFail;
    }
    const uint8_t rx = static_cast<uint8_t>(row.rxChID);
    // The presets are values that a finished reading does not leave behind. If a getter fills
    // nothing in, the test below catches it and the row waits for a later call.
    uint16_t status = 3, machine = kNeverReported, channel = 0x40;
    (void)device->GetDantePatchStatus(rx, status);
    (void)device->GetDantePatchMachineID(rx, machine);
    (void)device->GetDantePatchChannelID(rx, channel);
    if (status != 2 || machine == kNeverReported || channel == 0x40) {
        return kQcFail;
    }
    // With a duplicate unit ID the goal is an empty input, so any source counts as a difference.
    // Otherwise the row's machine and channel are the goal.
    const bool differs = duplicate ? (machine != kNone || channel != kNone)
                                   : (machine != row.txMachineID || channel != row.txChID);
    OutputPatchTable* table = nullptr;
    for (OutputPatchTable& t : m_OutputPatch) {
        if (t.machineId == machineID) {
            table = &t;
            break;
        }
    }
    // A device without a table takes the first unused one. If all are taken, table stays null: the
    // request below is still sent, but the patch is not recorded.
    if (table == nullptr) {
        for (OutputPatchTable& t : m_OutputPatch) {
            if (t.machineId == kNeverReported || t.machineId == kNone) {
                t.machineId = machineID;
                table = &t;
                break;
            }
        }
    }
    if (table != nullptr && row.rxChID < kRxChannels) {
        // The reported source is stored before the comparison, so the table is right even when
        // nothing is sent. Pending is cleared first and set again only if a request follows.
        table->channel[row.rxChID] = channel;
        table->pending[row.rxChID] = kNone;
    }
    if (!differs) {
        return 1;
    }
    if (locked) {
        return 2;
    }
    if (table != nullptr && row.rxChID < kRxChannels) {
        table->pending[row.rxChID] = row.txMachineID;
    }
    const uint32_t sent = duplicate ? m_pDanteModule->RequestBk2PatchSetting(machineID, row.rxChID, kNone, kNone)
                                    : m_pDanteModule->RequestBk2PatchSetting(machineID, row.rxChID, row.txMachineID,
                                                                             row.txChID);
    return sent == 0 ? 0 : kQcFail;
}

// Reports whether outputs are in use by others. It is called with false too, which takes an
// earlier report back from the console record.
uint32_t TavrinCardController_HL12R::onQuickConfigOutputOccupied(bool occupied)
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    IZqStatusInfo* console = control != nullptr ? control->GetInsZqStatusInfo() : nullptr;
    if (console == nullptr) {
        return kQcFail;
    }
    // Quick config must not take outputs over, so the Setup parameter is written to 0. The user
    // level restriction is lifted for this address because the change comes from the program and
    // must work at any level.
    if (occupied) {
        MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress address;
        if (address.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_SETUP, "Setup", "QuickConfigWzOutput/On") ==
            0) {
            (void)address.ignoreUserLevelRestriction();
            (void)address.setValue(JVariant(0u), 0, 1, 0, 0);
        }
    }
    return console->SetOutputOccupied(occupied ? 1 : 0) | control->NotifyUpdateCallbackZq();
}

// Sends the card's fixed settings one after the other and stops at the first failure. changed
// tells whether at least one request really went out, even if a later one failed.
uint32_t TavrinCardController_HL12R::tryQuickConfigDanteSetting(bool& changed)
{
    if (m_pDanteModule == nullptr) {
        return kQcFail;
    }
    // Set before sending and cleared in checkQuickConfigMatchingForZq once the card reports all
    // values. During that time the console shows the setting as in progress.
    m_ZqDanteSettingRequest = 1;
    changed = false;
    bool sent = false;
    uint32_t result = m_pDanteModule->RequestBk2WordClockSetting(16, sent);
    // The variable sent is reused by every request, so its value is gathered in changed before the
    // next call overwrites it.
    changed = changed || sent;
    if (result == 0) {
        result |= m_pDanteModule->RequestBk2LatencySetting(10, sent);
        changed = changed || sent;
    }
    if (result == 0) {
        result |= m_pDanteModule->RequestBk2BitDepthSetting(24, sent);
        changed = changed || sent;
    }
    if (result == 0) {
        result |= m_pDanteModule->RequestBk2PreferredMasterSetting(1, sent);
        changed = changed || sent;
    }
    if (result == 0) {
        result |= m_pDanteModule->RequestBk2ExtWordClockSetting(0, sent);
        changed = changed || sent;
    }
    if (result == 0) {
        result |= m_pDanteModule->RequestBk2SwitchModeSetting(0, sent);
        changed = changed || sent;
    }
    return result;
}

// Sums up all open work in one status for the console: 1 while card settings, input patches or
// rack outputs are outstanding, otherwise 0. An unchanged status returns kQcFail and does not
// notify.
uint32_t TavrinCardController_HL12R::updateQviQuickConfigSettingState()
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    IZqStatusInfo* console = control != nullptr ? control->GetInsZqStatusInfo() : nullptr;
    if (console == nullptr) {
        return kQcFail;
    }
    bool busy = false;
    for (const InputPatchEntry& entry : m_InputPatch) {
        busy = busy || (entry.pendingMachineId != kNeverReported && entry.pendingMachineId != kNone);
    }
    for (int32_t setting : m_QviQuickConfigSetting) {
        busy = busy || setting != 0;
    }
    const uint32_t status = (m_ZqDanteSettingRequest != 0 || busy) ? 1 : 0;
    if (console->GetDanteSettingStatus() == status) {
        return kQcFail;
    }
    return console->SetDanteSettingStatus(static_cast<int32_t>(status)) | control->NotifyUpdateCallbackZq();
}

// Forgets which quick-config patch each speaker port was confirmed with. tryQuickConfigOutPatchQHS
// handles only IDs other than 0, so a stored 0 matches none of them and the ports can be requested
// again.
uint32_t TavrinCardController_HL12R::initPatchId_QHS()
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    if (control == nullptr) {
        return kQcFail;
    }
    for (uint8_t slot = 0; m_pDanteModule != nullptr && slot < kRemoteDevices; ++slot) {
        CGlobalDanteInfo* device = m_pDanteModule->GetInsRemoteDanteInfo(slot);
        if (device == nullptr || device->GetDanteQuickConfig() != 1) {
            continue;
        }
        ESlotSetupDataTargetIndex target = SLOT_TARGET_MAX;
        IQHSStatusInfo* speaker = control->GetInsQHSStatusInfoFromMachineID(device->GetMachineID(), &target);
        for (uint8_t port = 0; speaker != nullptr && port < device->GetInputNum() && port < 2; ++port) {
            (void)speaker->SetPatchID(port, 0);
        }
    }
    return 0;
}

// ---------------------------------------------------------------- patch reading

uint32_t TavrinCardController_HL12R::checkDantePatch()
{
    // Stage 0 has read nothing, 3 is in its first pass and 4 already waits for a new read.
    // Checking then would only request what is coming anyway.
    if (m_InputPatchRequestStage == 0 || m_InputPatchRequestStage == 3 || m_InputPatchRequestStage == 4) {
        return 0;
    }
    // Once all inputs have been reported this stays set, which opens the gate in
    // tryQuickConfigPatchSetting. A single unreported input keeps it closed.
    if (!m_bDantePatchChecked) {
        bool all = true;
        for (const InputPatchEntry& entry : m_InputPatch) {
            all = all && (entry.machineId != kNeverReported || entry.reported);
        }
        m_bDantePatchChecked = all;
    }
    for (uint8_t slot = 0; m_pDanteModule != nullptr && slot < kRemoteDevices; ++slot) {
        CGlobalDanteInfo* device = m_pDanteModule->GetInsRemoteDanteInfo(slot);
        if (device == nullptr) {
            continue;
        }
        // A device with manage state 16 or higher counts as gone, so its later return looks like a
        // new device. A newcomer asks for a fresh read of the patch, while a departure is only
        // noted.
        const uint16_t seen = device->GetManageState() < 16 ? device->GetMachineID() : kNone;
        if (seen != m_RemotePatchMachineID[slot]) {
            m_RemotePatchMachineID[slot] = seen;
            if (seen != kNone) {
                m_InputPatchRequestStage = 4;
            }
        }
    }
    // A full pass ended but some input is still unreported, so another pass is ordered. Without it
    // the gate for patch requests would stay shut.
    if (!m_bDantePatchChecked && m_InputPatchRequestStage == 6) {
        m_InputPatchRequestStage = 4;
    }
    return 0;
}

// Works as a small state machine, one step per call. Channel labels come first, with their stage
// going from 0 through 1 and possibly 2 to 3; then the patch stage goes from 0 to 3, 5 and 6.
// Stage 4, set by checkDantePatch, re-enters at 5. All stages share m_RequestCounter, so each
// change of stage resets it.
uint32_t TavrinCardController_HL12R::requestZqDanteInputPatch(ESlotSetupDataTargetIndex target)
{
    if (m_pDanteModule == nullptr) {
        return kQcFail;
    }
    CGlobalDanteInfo* card = m_pDanteModule->GetInsDanteInfoByMachineID(0);
    CModelDanteInfo* model = m_pDanteModule->GetInsModelDanteInfo();
    if (card == nullptr || model == nullptr) {
        return kQcFail;
    }
    uint8_t stage = 0;
    // The card must have finished its own start-up requests, stage 6. Returning 0 leaves all
    // counters alone, and the next call looks again.
    if (model->GetDeviceRequestStage(0, stage) != 0 || stage != 6) {
        return 0;
    }
    if (m_ChLabelRequestStage == 0) {
        m_RequestCounter = 0;
        m_ChLabelRequestStage = 1;
    }
    if (m_InputPatchRequestStage == 0) {
        m_RequestCounter = 0;
        m_InputPatchRequestStage = 3;
    } else if (m_InputPatchRequestStage == 4) {
        m_RequestCounter = 0;
        m_InputPatchRequestStage = 5;
    }
    DANTE_CTRL::CModelDantePatchController* labels =
        DANTE_CTRL::GetInsModelDanteManager() != nullptr ? DANTE_CTRL::GetInsModelDanteManager()->GetInsDantePatchController()
                                                         : nullptr;
    uint32_t result = kQcFail;
    if (m_ChLabelRequestStage == 1) {
        if (target != SLOT_TARGET_CONSOLE || labels == nullptr) {
            return target == SLOT_TARGET_CONSOLE ? kQcFail : 0;
        }
        // The counter moves on only when the block asked for has arrived; otherwise the same block
        // is requested again. Blocks 0 and 1 are direction 0, blocks 2 and 3 direction 1.
        if (m_RequestCounter < 4 && labels->is_ChLabelGetReady(static_cast<uint8_t>(m_RequestCounter)) == 0) {
            ++m_RequestCounter;
        }
        if (m_RequestCounter < 2) {
            result = m_pDanteModule->RequestBk2ChLabelGetMulti(0, static_cast<uint16_t>(m_RequestCounter * 32), 32, 0);
        } else if (m_RequestCounter < 4) {
            // Blocks 2 and 3 start again at channel 0: block 3 gives (3 - 2) * 32 = 32, the second
            // half of direction 1.
            result = m_pDanteModule->RequestBk2ChLabelGetMulti(0, static_cast<uint16_t>((m_RequestCounter - 2) * 32), 32, 1);
        } else {
            m_ChLabelRequestStage = labels->is_NeedChLabelSetting() == 0 ? 2 : 3;
            m_RequestCounter = 0;
        }
        return result;
    }
    if (m_ChLabelRequestStage == 2) {
        if (target != SLOT_TARGET_CONSOLE || labels == nullptr) {
            return target == SLOT_TARGET_CONSOLE ? kQcFail : 0;
        }
        // Counts calls, not time. After labels are sent it is 10, so the next nine calls only look
        // and the tenth may send again, giving the device time to report the new labels.
        if (m_LabelHoldOff > 0) {
            --m_LabelHoldOff;
        }
        if (m_RequestCounter > 15) {
            m_ChLabelRequestStage = 3;
            m_RequestCounter = 0;
            return result;
        }
        const uint8_t direction = m_RequestCounter < 8 ? 0 : 1;
        // Each step covers eight channels. Steps 0 to 7 are direction 0 and 8 to 15 direction 1:
        // step 9 gives 9 * 8 - 64 = 8, so channels 8 to 15.
        const uint16_t first = static_cast<uint16_t>(direction == 0 ? m_RequestCounter * 8 : m_RequestCounter * 8 - 64);
        bool left = false, sent = false;
        for (uint16_t ch = first; ch < first + 8; ++ch) {
            char preset[32] = {};
            if (labels->is_ChLabelDefault(direction, static_cast<uint8_t>(ch)) != 0 ||
                labels->get_PresetChLabel(direction, static_cast<uint8_t>(ch), sizeof(preset), preset) != 0) {
                continue;
            }
            // Set even while the hold-off is running. A block is left only when none of its
            // channels needs a label any more, so success is judged by what the device reports and
            // not by what was sent.
            left = true;
            if (m_LabelHoldOff == 0) {
                result = m_pDanteModule->RequestBk2ChLabelSet(0, ch, direction, preset);
                sent = true;
            }
        }
        if (sent) {
            m_LabelHoldOff = 10;
        }
        if (!left) {
            ++m_RequestCounter;
            m_LabelHoldOff = 0;
        }
        return result;
    }
    // A restart goes back to stage 3 and reads connection information and patch status again from
    // the first channel.
    if (m_bLocalRequestRestart) {
        m_bLocalRequestRestart = false;
        m_RequestCounter = 0;
        m_InputPatchRequestStage = 3;
    }
    // At most eight requests go out per call, which spreads the reading over several calls instead
    // of flooding the module.
    for (int step = 0; step < 8; ++step) {
        if (m_RequestCounter >= kInputs) {
            // The first pass, stage 3, is followed by the status pass, stage 5, and that one ends
            // in stage 6. A further call at stage 6 reads the status once more in the same way.
            m_InputPatchRequestStage = m_InputPatchRequestStage == 3 ? 5 : 6;
            m_RequestCounter = 0;
            return result;
        }
        if (target < SLOT_TARGET_CONSOLE) {
            return 0;
        }
        if (target > SLOT_TARGET_CONSOLE) {
            return kQcFail;
        }
        result = m_InputPatchRequestStage == 3 ? m_pDanteModule->RequestBk2AudioConnectInfo(0, m_RequestCounter, 0)
                                               : m_pDanteModule->RequestBk2PatchStatus(0, m_RequestCounter);
        ++m_RequestCounter;
    }
    return result;
}

// Works in two passes over a list of unique machine IDs: sessions of devices not on it are closed
// first, which frees their items, then new devices take free items. Patches are handed to the SCP
// module along with each change.
uint32_t TavrinCardController_HL12R::rebuildRemoteControlList()
{
    uint16_t list[kRemoteDevices];
    for (uint16_t& id : list) {
        id = kNone;
    }
    uint32_t result = 0;
    // Adds an ID once, in the first free place. A device that both feeds the card and is fed by it
    // takes one session. When the list is full, the user gets the error for too many sessions.
    auto add = [&](uint16_t machine) {
        for (uint16_t id : list) {
            if (id == machine) {
                return;
            }
        }
        for (uint16_t& id : list) {
            if (id == kNone) {
                id = machine;
                return;
            }
        }
        result = createUiErrorMessage(HL12R_ERROR_OVER_MAXIMUM_SESSION);
    };
    // Manage state 0 is required, so a device that is patched but not fully managed gets no
    // session, and an existing one is dropped.
    auto present = [&](uint16_t machine) {
        CGlobalDanteInfo* device = m_pDanteModule->GetInsDanteInfoByMachineID(machine);
        return device != nullptr && device->GetManageState() == 0;
    };
    // Without the Dante module or the card, the list stays empty. The release pass below then
    // treats every open session as no longer wanted.
    if (m_pDanteModule == nullptr) {
        result = kQcFail;
    } else {
        CGlobalDanteInfo* card = m_pDanteModule->GetInsDanteInfoByMachineID(0);
        if (card == nullptr) {
            J_DEVICELOG("[ERROR][SLOTCONT] GetGlobalDanteInfo = NULL\n");
        } else {
            for (uint8_t ch = 0; ch < kInputs; ++ch) {
                uint16_t machine = kNone, channel = kNone;
                if (card->GetDantePatchMachineID(ch, machine) == 0 && card->GetDantePatchChannelID(ch, channel) == 0 &&
                    machine != kNone && machine != 0xFFFE && channel != kNone && present(machine)) {
                    add(machine);
                }
            }
            uint16_t fed[kRemoteDevices];
            for (uint16_t& id : fed) {
                id = kNone;
            }
            (void)TavrinDanteUtil::getOutputPatchedMachineIDList(fed);
            for (uint16_t machine : fed) {
                if (machine != kNone && present(machine)) {
                    add(machine);
                }
            }
        }
    }
    auto listed = [&](uint16_t machine) {
        for (uint16_t id : list) {
            if (id == machine) {
                return true;
            }
        }
        return false;
    };
    // Release the devices that left the list.
    for (TScpSessionItem& item : m_ScpSessionItem) {
        // An item with changePending is already being closed and must not be disabled twice. It
        // stays in place until its device is adopted again.
        if (item.machineId == kNone || listed(item.machineId) || item.changePending) {
            continue;
        }
        bool keep = false;
        if (m_pScpModule != nullptr) {
            result = m_pScpModule->disableSessionTarget(item.deviceId, item.modelName, item.makerName, keep);
            for (uint8_t ch = 0; ch < kInputs; ++ch) {
                // The patches of the device are taken away before the item is cleared, because the
                // calls need its ID and model name. Channels are gathered first and then carried
                // out together by the Exec calls.
                if (m_InputPatch[ch].machineId == item.machineId) {
                    (void)m_pScpModule->setInputPatch(ch, kNone, item.deviceId.c_str(), item.modelName.c_str());
                    (void)updateUIInputPatchState(ch, false, item.modelName);
                }
            }
            (void)m_pScpModule->setInputPatchExec();
            for (OutputPatchTable& table : m_OutputPatch) {
                if (table.machineId != item.machineId) {
                    continue;
                }
                for (uint16_t rx = 0; rx < kRxChannels; ++rx) {
                    const uint16_t ch = table.channel[rx];
                    if (ch != kNone) {
                        (void)m_pScpModule->setOutputPatch(static_cast<uint8_t>(ch), rx, item.deviceId.c_str(),
                                                           item.modelName.c_str(), false);
                        onDanteOutputPatchChanged(static_cast<uint8_t>(ch), item.machineId, rx, false);
                    }
                }
                // The table becomes free for another device, and tryQuickConfigOutPatchSub can
                // take it. Only one table belongs to a device, so the search ends here.
                table.machineId = kNone;
                break;
            }
            (void)m_pScpModule->setOutputPatchExec();
        }
        // If the module keeps the session for now, the item must keep its data as well, or the
        // device could not be recognised later.
        if (keep) {
            item.changePending = true;
        } else {
            item.clear();
        }
    }
    // Adopt the devices new to the list.
    for (uint16_t machine : list) {
        if (machine == kNone) {
            continue;
        }
        TScpSessionItem* item = nullptr;
        for (TScpSessionItem& candidate : m_ScpSessionItem) {
            if (candidate.machineId == machine) {
                item = &candidate;
                break;
            }
        }
        // A known item without a pending change already has its session. With changePending the
        // device has come back before its session was closed, so it is set up again in the same
        // item.
        if (item != nullptr && !item->changePending) {
            continue;
        }
        if (item == nullptr) {
            for (TScpSessionItem& candidate : m_ScpSessionItem) {
                if (candidate.machineId == kNone) {
                    item = &candidate;
                    break;
                }
            }
        }
        if (item == nullptr) {
            continue;
        }
        CGlobalDanteInfo* device = m_pDanteModule != nullptr ? m_pDanteModule->GetInsDanteInfoByMachineID(machine) : nullptr;
        if (device == nullptr) {
            result = kQcFail;
            continue;
        }
        // One byte more than is copied, so the name is terminated even when the device uses all 32
        // characters.
        char model[33] = {};
        std::memcpy(model, device->GetModelName(), 32);
        const char* id = device->GetJolvarID();
        item->makerName = "Jolvar";
        item->modelName = model;
        item->deviceId = id != nullptr ? id : "";
        item->machineId = machine;
        item->changePending = false;
        if (m_pScpModule == nullptr) {
            continue;
        }
        for (uint8_t ch = 0; ch < kInputs; ++ch) {
            if (m_InputPatch[ch].machineId == machine && m_InputPatch[ch].channel != kNone) {
                (void)m_pScpModule->setInputPatch(ch, m_InputPatch[ch].channel, item->deviceId.c_str(),
                                                  item->modelName.c_str());
                (void)updateUIInputPatchState(ch, true, item->modelName);
            }
        }
        (void)m_pScpModule->setInputPatchExec();
        for (uint8_t rx = 0; rx < device->GetInputNum() && rx < kRxChannels; ++rx) {
            uint16_t tm = kNone, tc = kNone;
            // Machine ID 0 is the card itself. Inputs fed by any other device are not this card's
            // outputs and are not announced.
            if (device->GetDantePatchMachineID(rx, tm) == 0 && device->GetDantePatchChannelID(rx, tc) == 0 && tm == 0 &&
                tc != kNone) {
                onDanteOutputPatchChanged(static_cast<uint8_t>(tc), machine, rx, true);
            }
        }
        for (const OutputPatchTable& table : m_OutputPatch) {
            if (table.machineId != machine) {
                continue;
            }
            for (uint16_t rx = 0; rx < kRxChannels; ++rx) {
                if (table.channel[rx] != kNone) {
                    (void)m_pScpModule->setOutputPatch(static_cast<uint8_t>(table.channel[rx]), rx,
                                                       item->deviceId.c_str(), item->modelName.c_str(), true);
                }
            }
            break;
        }
        (void)m_pScpModule->setOutputPatchExec();
        // The session is enabled after all patches have been handed over, so the module already
        // knows the device's channels when it starts.
        result = m_pScpModule->enableSessionTarget(item->deviceId, item->modelName, item->makerName, false);
    }
    return result;
}

// Accepted only while the module reports BK2_RUNNING. The card's device state changes only after
// the request was taken, so a refused reset leaves the shown state correct.
uint32_t TavrinCardController_HL12R::executeBk2FactoryReset()
{
    if (m_pDanteModule == nullptr ||
        m_pDanteModule->GetInsModelDanteInfo()->GetBK2LocalState() != CModelDanteInfo::BK2_RUNNING) {
        return kQcFail;
    }
    const uint32_t result = m_pDanteModule->RequestBk2FactoryReset();
    if (result == 0) {
        (void)setCardDeviceState(CARDSLOT::CARD_DEVICE_STATE_1);
    }
    return result;
}

// ---------------------------------------------------------------- speakers

uint32_t TavrinCardController_HL12R::checkQuickConfigMatchingForQHS()
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    IZqStatusInfo* console = control != nullptr ? control->GetInsZqStatusInfo() : nullptr;
    DANTE_CTRL::CModelDanteManager* danteManager = DANTE_CTRL::GetInsModelDanteManager();
    if (console == nullptr || danteManager == nullptr || m_pDanteModule == nullptr) {
        return kQcFail;
    }
    // The channel labels must be finished first. The speakers' patches come later in the sequence,
    // and returning 0 simply leaves them for a later call.
    if (m_ChLabelRequestStage != 3) {
        return 0;
    }
    bool changed = false;
    uint32_t result = 0;
    const uint32_t wanted = m_QuickConfigOn == 1 && m_QuickConfigWzOutputOn == 1 ? 2 : 0;
    if (console->GetQhsQuickConfigStatus() != wanted) {
        (void)console->SetQhsQuickConfigStatus(static_cast<int32_t>(wanted));
        changed = true;
    }
    auto release = [&](IQHSStatusInfo* speaker) {
        (void)speaker->SetQuickConfigStatus(0);
        (void)speaker->SetSpareFlag(0);
        changed = true;
    };
    // Speakers that wait too long, or whose device left.
    for (uint32_t target = SLOT_TARGET_QHS_1; target <= SLOT_TARGET_QHS_24; ++target) {
        IQHSStatusInfo* speaker = control->GetInsQHSStatusInfo(static_cast<ESlotSetupDataTargetIndex>(target));
        if (speaker == nullptr) {
            continue;
        }
        const uint32_t status = speaker->GetQuickConfigStatus();
        const uint16_t machine = static_cast<uint16_t>(speaker->GetMachineID());
        if (status == 1) {
            // The count is tested before it is raised. Starting from 0, the speaker may wait for
            // 101 calls and is released on the next one if its device is still not managed.
            if (m_QHSMatchCount[target] > 100) {
                release(speaker);
            }
            ++m_QHSMatchCount[target];
        } else if (status == 2) {
            if (m_pDanteModule->GetInsDanteInfoByMachineID(machine) == nullptr) {
                release(speaker);
            }
            m_QHSMatchCount[target] = 0;
        } else {
            m_QHSMatchCount[target] = 0;
        }
    }
    // The managed devices that take part in quick config.
    for (uint8_t slot = 0; slot < kRemoteDevices; ++slot) {
        CGlobalDanteInfo* device = m_pDanteModule->GetInsRemoteDanteInfo(slot);
        if (device == nullptr || device->GetMachineID() == kNone) {
            continue;
        }
        ESlotSetupDataTargetIndex target = SLOT_TARGET_MAX;
        IQHSStatusInfo* speaker = control->GetInsQHSStatusInfoFromMachineID(device->GetMachineID(), &target);
        const uint8_t flag = device->GetDanteQuickConfig();
        // Flag 1 means that the device takes part. 0xFF is not known yet and changes nothing; any
        // other value resets a record that is in status 2.
        if (flag == 1) {
            if (speaker == nullptr) {
                // Asking for kNone finds a free record. If there is none, the device is skipped
                // and tried again on the next call.
                speaker = control->GetInsQHSStatusInfoFromMachineID(kNone, &target);
                if (speaker != nullptr) {
                    (void)speaker->SetMachineID(device->GetMachineID());
                    (void)speaker->SetQuickConfigStatus(2);
                    changed = true;
                }
            } else if (speaker->GetQuickConfigStatus() != 2 && device->GetManageState() == 0) {
                (void)speaker->SetQuickConfigStatus(2);
                changed = true;
            }
            if (speaker == nullptr) {
                continue;
            }
            // Writes and notifies one item only when it differs, so an unchanged speaker causes no
            // traffic. The notification carries the target set by the search above, which must
            // therefore be valid here.
            auto item = [&](uint32_t current, uint32_t value, ESlotSetupDataDataIndex data, auto set) {
                if (current != value) {
                    result |= set(value);
                    result |= control->NotifyUpdateCallbackQHS(target, data, changed);
                }
            };
            item(speaker->GetBK2FirmVersion(), device->GetBK2FirmVersion(), SLOT_DATA_BK2_FIRM_VERSION,
                 [&](uint32_t v) { return speaker->SetBK2FirmVersion(v); });
            item(speaker->GetBK2SoftVersion(), device->GetBK2SoftVersion(), SLOT_DATA_BK2_SOFT_VERSION,
                 [&](uint32_t v) { return speaker->SetBK2SoftVersion(v); });
            if (device->GetDanteLockState() <= 1) {
                item(speaker->GetDanteLockState(), device->GetDanteLockState(), SLOT_DATA_DEVICE_LOCK,
                     [&](uint32_t v) { return speaker->SetDanteLockState(static_cast<uint8_t>(v)); });
            }
            if (device->GetAES67Mode() <= 1) {
                item(speaker->GetAES67Mode(), device->GetAES67Mode(), SLOT_DATA_AES67_MODE,
                     [&](uint32_t v) { return speaker->SetAES67Mode(static_cast<uint8_t>(v)); });
            }
            char version[CQHSStatusInfo::kVersionSize + 1] = {};
            std::memcpy(version, device->GetModelVersionStr(), CQHSStatusInfo::kVersionSize);
            char stored[CQHSStatusInfo::kVersionSize + 1] = {};
            (void)speaker->GetModelVersion(stored, sizeof(stored));
            if (std::strncmp(version, stored, CQHSStatusInfo::kVersionSize) != 0) {
                result |= speaker->SetModelVersion(version, static_cast<uint32_t>(::strnlen(version, 16)));
                result |= control->NotifyUpdateCallbackQHS(target, SLOT_DATA_MODEL_VERSION, changed);
                result |= control->NotifyUpdateCallbackQHS(target, SLOT_DATA_MUTE_SUPPORTED, changed);
            }
            char model[33] = {};
            std::memcpy(model, device->GetModelName(), 32);
            char type[33] = {};
            (void)speaker->GetDeviceType(type, sizeof(type));
            if (std::strncmp(model, type, 32) != 0) {
                result |= speaker->SetDeviceType(model, static_cast<uint32_t>(::strnlen(model, 32)));
                result |= control->NotifyUpdateCallbackQHS(target, SLOT_DATA_MODEL_NAME, changed);
                // getQHSName below reads type, so it has to hold the new model name in the same
                // pass. Otherwise name and unit number would be worked out for the old model.
                std::memcpy(type, model, sizeof(type));
            }
            char label[33] = {};
            std::memcpy(label, device->GetDeviceLabel(), 32);
            const uint8_t* name = nullptr;
            uint32_t length = 0;
            uint16_t number = 0;
            if (getQHSName(label, type, &name, &length, &number) == 0) {
                char shown[33] = {};
                (void)speaker->GetDeviceLabel(shown, sizeof(shown));
                // Comparing length characters alone would accept a longer old name: with the new
                // name AB, a shown ABC would pass. The test for the end of the string catches
                // that.
                if (std::strncmp(shown, reinterpret_cast<const char*>(name), length) != 0 || shown[length] != '\0') {
                    result |= speaker->SetDeviceLabel(reinterpret_cast<const char*>(name), length);
                    result |= control->NotifyUpdateCallbackQHS(target, SLOT_DATA_DEVICE_NAME, changed);
                }
                item(speaker->GetUnitID(), number, SLOT_DATA_UNIT_ID,
                     [&](uint32_t v) { return speaker->SetUnitID(static_cast<uint16_t>(v)); });
            }
            if (speaker->GetQuickConfigStatus() == 2 && speaker->GetQuickConfigPatch(0) == 0 &&
                speaker->GetQuickConfigPatch(1) == 0) {
                (void)speaker->Initialize();
                changed = true;
            }
            for (uint8_t port = 0; port < 2; ++port) {
                uint16_t id = kNone;
                uint32_t value = 0;
                if (device->GetDantePatchQuickConfigID(port, id) == 0 && id != kNone &&
                    danteManager->GetDanteQuickConfigPatch(id, &value) == 0 && speaker->GetQuickConfigPatch(port) != value) {
                    result |= speaker->SetQuickConfigPatch(port, value);
                    // Port 0 maps to SLOT_DATA_PATCH_CHANNEL_1 and port 1 to the value after it,
                    // so the two enumerators must stay next to each other.
                    result |= control->NotifyUpdateCallbackQHS(
                        target, static_cast<ESlotSetupDataDataIndex>(SLOT_DATA_PATCH_CHANNEL_1 + port), changed);
                }
            }
        } else if (flag != 0xFF && speaker != nullptr && speaker->GetQuickConfigStatus() == 2) {
            (void)speaker->Initialize();
            changed = true;
        }
    }
    // The network's device list: speakers announcing themselves.
    CModelDanteInfo* model = m_pDanteModule->GetInsModelDanteInfo();
    for (uint8_t index = 0; model != nullptr && index < 128; ++index) {
        T_MODEL_UI_DEVICE_LIST entry{};
        if (model->GetDanteDeviceList(index, entry) != 0 || entry.machineId == kNone || entry.machineId == 0) {
            continue;
        }
        ESlotSetupDataTargetIndex target = SLOT_TARGET_MAX;
        IQHSStatusInfo* speaker = control->GetInsQHSStatusInfoFromMachineID(entry.machineId, &target);
        // Only the low four bits select the case. Machine ID 0 was skipped above because it is the
        // card, not a speaker.
        switch (entry.deviceStatus & 0x0F) {
        case 1:
            // A newly seen device without a model name gets a free record in status 1. If a record
            // in status 2 exists already, the device is no longer managed as before and the record
            // is released.
            if (speaker == nullptr && entry.modelName[0] == '\0') {
                speaker = control->GetInsQHSStatusInfoFromMachineID(kNone, &target);
                if (speaker == nullptr) {
                    break;
                }
                (void)speaker->SetMachineID(entry.machineId);
                (void)speaker->SetQuickConfigStatus(1);
                m_QHSMatchCount[target] = 0;
                changed = true;
                char label[33] = {};
                std::memcpy(label, entry.deviceLabel, 32);
                // The model name is not available yet, so the type is worked out from the device
                // label. If that fails, the raw label is shown until the managed device supplies
                // the real data.
                const char* type = checkQHSModelName(label);
                if (type != nullptr) {
                    (void)speaker->SetDeviceType(type, static_cast<uint32_t>(std::strlen(type)));
                    const uint8_t* name = nullptr;
                    uint32_t length = 0;
                    uint16_t number = 0;
                    if (getQHSName(label, type, &name, &length, &number) == 0) {
                        (void)speaker->SetDeviceLabel(reinterpret_cast<const char*>(name), length);
                        (void)speaker->SetUnitID(number);
                    }
                } else {
                    (void)speaker->SetDeviceLabel(label, static_cast<uint32_t>(::strnlen(label, 32)));
                }
            } else if (speaker != nullptr && speaker->GetQuickConfigStatus() == 2) {
                release(speaker);
            }
            break;
        case 2:
            // Each call moves a speaker one step: from 0 to 1 first, and from 1 to 2 on a later
            // call once the device is found by its machine ID. The count restarts so that the full
            // waiting time applies.
            if (speaker != nullptr && speaker->GetQuickConfigStatus() == 0) {
                (void)speaker->SetQuickConfigStatus(1);
                m_QHSMatchCount[target] = 0;
                changed = true;
            } else if (speaker != nullptr && speaker->GetQuickConfigStatus() == 1 &&
                       m_pDanteModule->GetInsDanteInfoByMachineID(static_cast<uint16_t>(speaker->GetMachineID())) !=
                           nullptr) {
                (void)speaker->SetQuickConfigStatus(2);
                changed = true;
            }
            break;
        case 3:
            if (speaker != nullptr && speaker->GetQuickConfigStatus() != 0) {
                release(speaker);
            }
            break;
        default:
            break;
        }
    }
    // The flag gathers changes from all three parts, so the user interface recounts the speakers
    // once per call at most.
    if (changed) {
        result |= control->NotifyUpdateCallbackQHS(SLOT_TARGET_QHS_ALL, SLOT_DATA_DEVICE_COUNT, true);
    }
    return result;
}

// Compares both ports of each participating speaker with the card's quick-config channels, updates
// the shown patch state and requests what is missing. It runs at the end of
// tryQuickConfigPatchSetting when outputs take part.
uint32_t TavrinCardController_HL12R::tryQuickConfigOutPatchQHS()
{
    ISlotSetupContInfo_HL12R* control = getSlotSetupContInterface();
    DANTE_CTRL::CModelDanteManager* danteManager = DANTE_CTRL::GetInsModelDanteManager();
    CGlobalDanteInfo* card = m_pDanteModule != nullptr ? m_pDanteModule->GetInsDanteInfoByMachineID(0) : nullptr;
    if (control == nullptr || danteManager == nullptr || card == nullptr ||
        m_pDanteModule->GetInsModelDanteInfo() == nullptr) {
        return kQcFail;
    }
    if (m_QuickConfigOn != 1 || m_QuickConfigWzOutputOn != 1) {
        return 0;
    }
    uint32_t result = 0;
    for (uint8_t slot = 0; slot < kRemoteDevices; ++slot) {
        CGlobalDanteInfo* device = m_pDanteModule->GetInsRemoteDanteInfo(slot);
        if (device == nullptr || device->GetDanteQuickConfig() != 1) {
            continue;
        }
        ESlotSetupDataTargetIndex target = SLOT_TARGET_MAX;
        IQHSStatusInfo* speaker = control->GetInsQHSStatusInfoFromMachineID(device->GetMachineID(), &target);
        if (speaker == nullptr) {
            continue;
        }
        const bool locked = device->GetDanteLockState() == 1 || card->GetDanteLockState() == 1 || isDDMlock(card);
        bool requested = false;
        for (uint8_t port = 0; port < device->GetInputNum() && port < 2; ++port) {
            uint8_t state = 0;
            uint16_t status = 0, id = 0;
            (void)device->GetDantePatchStatus(port, status);
            (void)device->GetDantePatchQuickConfigID(port, id);
            // Only a confirmed patch with a quick-config ID is compared. ID 0 stands for none, and
            // the port state is then 0.
            if (status == 2 && id != 0) {
                uint16_t machine = kNone, channel = kNone, wanted = kNone;
                (void)device->GetDantePatchMachineID(port, machine);
                (void)device->GetDantePatchChannelID(port, channel);
                (void)danteManager->GetDanteQuickConfigPort(id, &wanted);
                // The port is right when its source is the card, machine ID 0, on the channel
                // belonging to the ID. Storing the ID then marks this port as confirmed once.
                if (machine == 0 && channel == wanted) {
                    state = 2;
                    (void)speaker->SetPatchID(port, id);
                } else {
                    state = 1;
                    // A port already confirmed with this ID is left alone after quick config is
                    // done, so a patch changed later is not overwritten. A new ID, or a reset by
                    // initPatchId_QHS, makes it open again. A lock blocks the request in any case.
                    if (!((speaker->GetPatchID(port) == id && m_bQHSQuickConfigDone) || locked)) {
                        result |= m_pDanteModule->RequestBk2PatchSetting(device->GetMachineID(), port, 0, wanted);
                        requested = true;
                    }
                }
            }
            // Status 1 keeps the state shown so far, which avoids a short change of display while
            // the port is between two reports.
            if (status != 1 && speaker->GetPatchState(port) != state) {
                (void)speaker->SetPatchState(port, state);
                (void)control->NotifyUpdateCallbackQHS(target, SLOT_DATA_PATCH_STATE_1, false);
            }
        }
        // One speaker gets requests per call, with both of its ports; the others follow on later
        // calls. The loop stops only after a request, so speakers that are already right do not
        // hold up the rest.
        if (requested) {
            break;
        }
    }
    return result;
}

}  // namespace TAVRIN

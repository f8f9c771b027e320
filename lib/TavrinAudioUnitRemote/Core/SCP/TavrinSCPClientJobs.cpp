// The jobs that keep connected racks in step: start of a slot's
// synchronisation, full and incremental synchronisation, Dante patches,
// quick-config occupation with the mute release, identify, head-amp
// feedback, virtual console inputs and the reset of a rack's status.
#include "TavrinAudioUnitRemote/Core/SCP/TavrinSCPClientModule.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinRemoteSCPAdaptor.h"
#include "TavrinAudioUnitRemote/Core/DANTE/CSlotSetupUiInfo_HL12R.h"
#include "jlib/jlib_log.h"

#include <cstdio>
#include <cstring>

namespace TAVRIN {

namespace {

// Takes connected rack slots through configuring and synchronisation to running, then keeps them
// aligned with the console's cached parameters and Dante patches. startupSCPServerCtrl prepares a
// slot and, when m_haControlActive is set, starts a full pass that sendProceedJob continues until
// the applicant reports completion. After that, onChangeParameter sends the changes, and the patch
// jobs work through waiting patches and raise m_patchCheckPending for a rack that is not ready
// yet. The jobs share m_slots, where state, client and cache decide what work a slot may get. Job
// results are bit masks that are OR-ed together, with the top bit reporting failure.
constexpr uint32_t kJobFailed = 0x80000000u;
// The one model whose pre-fetch is judged by its quick-config target instead of its 48V master;
// see isPreFetchDone.
constexpr const char kJobQviModel[] = "Qvi2412-E";
using JobCache = TavrinLocalCacheScpParam;
using Applicant = TavrinSCPClientParamReqApplicant;

// A range test on the numeric order of the enum, so any state placed between these two values also
// counts as syncing.
bool isSyncingState(int32_t state)
{
    return state >= TavrinSCPClientModule::NODE_INITIAL_SYNC && state <= TavrinSCPClientModule::NODE_RUNNING;
}

}  // namespace

// The fallback covers an invalid address, a failed read and a value that does not convert to a
// number. A stored 0 is returned as 0 and does not trigger the fallback. Callers compare the
// result with 1, so a stored 2 counts as off.
uint32_t TavrinSCPClientModule::readSetupFlag(MMSFUNC::MMSAddress& address, uint32_t fallback)
{
    JVariant value;
    if (!address.isValid() || address.getValue(value) != 0)
        return fallback;
    bool ok = false;
    const uint32_t v = value.toUInt32(&ok);
    return ok ? v : fallback;
}

// Both setup flags must read 1 for the release to be requested, and a flag that cannot be read
// counts as 1 here. A slot without cache or client gives 0, which callers take as no failure.
uint32_t TavrinSCPClientModule::releaseMuteByQuickConfig(ScpClientNodeCtrlSet& s)
{
    if (s.cache == nullptr || s.client == nullptr)
        return 0;
    const bool both = readSetupFlag(m_quickConfigOn, 1) == 1 && readSetupFlag(m_quickConfigWzOutputOn, 1) == 1;
    return m_muteReleaser.execReleaseMute(m_product.load(), *s.cache, *s.client, both, both);
}

// Common exit for a full synchronisation that could not send. It drops the connection and returns
// the failure bit whatever disconnect reports, so callers can OR the result straight into their
// own.
uint32_t TavrinSCPClientModule::syncAllFailed(ScpClientNodeCtrlSet& s)
{
    // Zero-filled so that the log prints an empty model name when the slot has no cache.
    char model[32] = {};
    if (s.cache != nullptr)
        s.cache->GetModelName(model);
    // Logged before the disconnect, so the message does not depend on what disconnect leaves in
    // the slot.
    J_DEVICELOG("%s %s Fatal COM error occured, disconnect.\n", s.record.hostName.c_str(), model);
    (void)disconnect(s, false);
    return kJobFailed;
}

// Tells whether the rack's first values have reached the cache, by looking for a placeholder that
// is still in place. startupSCPServerCtrl passes over a slot until this is true, which keeps it
// from acting on values not yet read.
bool TavrinSCPClientModule::isPreFetchDone(TavrinLocalCacheScpParam& cache)
{
    char model[32];
    cache.GetModelName(model);
    if (std::strcmp(model, kJobQviModel) == 0) {
        unsigned char target[6];
        (void)cache.GetQuickConfigTarget(JobCache::FACTOR_CONSOLE, target);
        // The placeholder is the text of six letters f, not six bytes of 0xff.
        return std::memcmp(target, "ffffff", 6) != 0;
    }
    return cache.Get48VMasterOnOff(JobCache::FACTOR_CONSOLE) != JobCache::kUnknown;
}

// Moves each slot that is ready out of the connected state. A slot whose pre-fetch is unfinished
// keeps its state, so a later call can pick it up.
uint32_t TavrinSCPClientModule::startupSCPServerCtrl()
{
    uint32_t result = 0;
    for (ScpClientNodeCtrlSet& s : m_slots) {
        const int32_t state = s.state.load();
        if ((state != NODE_CONNECTED && state != NODE_CONFIGURING) || s.client == nullptr || s.cache == nullptr ||
            !isPreFetchDone(*s.cache))
            continue;
        s.state.store(NODE_CONFIGURING);
        char keepAlive[16];
        if (std::snprintf(keepAlive, sizeof(keepAlive), "%d", 15000) > 0)
            result |= s.client->sendSCPMODE("keepalive", keepAlive);
        else
            J_DEVICELOG("Invalid SCP Keepalive Paraemter\n");
        if (s.cache->IsQuickConfigDevice()) {
            // Quick config needs two switches: the rack's own, read from the cache, and the
            // console's setup flag. With the rack's switch off no target is claimed and only the
            // availability is recorded.
            const uint32_t rackOn = s.cache->GetQuickConfigOnOff(JobCache::FACTOR_CONSOLE);
            const bool quickConfigOn = readSetupFlag(m_quickConfigOn, 1) == 1;
            const bool wzOutputOn = readSetupFlag(m_quickConfigWzOutputOn, 0) == 1;
            if (rackOn == 1) {
                result |= updateQuickConfigAvailability(s, quickConfigOn, wzOutputOn);
                if (quickConfigOn)
                    result |= m_muteReleaser.execReleaseMute(m_product.load(), *s.cache, *s.client, wzOutputOn, true);
            } else {
                (void)s.cache->SetQuickConfigAvailability(QUICK_CONFIG_AVAILABILITY_RACK_OFF);
            }
        }
        // Input channels patched to this rack are marked as not virtual. The limit of 32 equals
        // the size of the name buffers, so the comparison stays inside them.
        char model[32];
        s.cache->GetModelName(model);
        (void)updateSessionInputChVirtual(s.cache->GetUnitID(), model, 32, s.cache->getDantePatch(), false);
        if (m_haControlActive.load()) {
            // The state must be stored first, because onChangeParameter synchronises only slots
            // that pass isSyncingState. The forced call visits all slots, so racks already running
            // get a full pass as well. If this slot's pass does not finish, its state lets
            // sendProceedJob carry on.
            s.state.store(NODE_INITIAL_SYNC);
            if ((onChangeParameter(true) & 0x80000000u) != 0)
                result |= 0x80000000u;
        } else {
            // Without active head-amp control there is nothing to push, so the slot skips the
            // synchronisation states.
            s.state.store(NODE_RUNNING);
        }
    }
    return result;
}

// Continues full passes that did not finish in one call. A slot with more to do keeps its state
// and is taken up again on the next call; 3 in the result tells the caller that work remains.
uint32_t TavrinSCPClientModule::sendProceedJob()
{
    uint32_t result = 0;
    for (ScpClientNodeCtrlSet& s : m_slots) {
        const int32_t state = s.state.load();
        if (state != NODE_INITIAL_SYNC && state != NODE_RESYNC)
            continue;
        const uint32_t r = getModelApplciant(s).syncAllParameter(Applicant::SYNC_TO_RACK,
                                                                 static_cast<uint32_t>(s.index), s.client, s.syncTimer,
                                                                 s.cache);
        if (r == Applicant::kSendFailed) {
            result |= syncAllFailed(s);
        } else if (r == Applicant::kMoreToDo) {
            result |= 3u;
        } else if (r == Applicant::kComplete) {
            // The mute is released only at the end of an initial synchronisation, not after a
            // resync. Masking with the top bit keeps other bits of the release result from mixing
            // with the progress bits 1 and 3.
            if (state == NODE_INITIAL_SYNC && s.cache != nullptr && s.client != nullptr)
                result |= releaseMuteByQuickConfig(s) & 0x80000000u;
            s.state.store(NODE_RUNNING);
            result |= 1u;
        } else {
            // A code outside the three known ones leaves the state alone, so the slot is tried
            // again on the next call.
            J_DEVICELOG("Unexpected Error idx %d sendProceed:  0x%08x\n", s.index, r);
            result |= 0x80000000u;
        }
    }
    return result;
}

// With force, each syncing slot gets a full pass to the rack; without it, only running slots get
// their changed parameters. Nothing happens while head-amp control is inactive.
uint32_t TavrinSCPClientModule::onChangeParameter(bool force)
{
    if (!m_haControlActive.load())
        return 0;
    uint32_t result = 0;
    // applyChangedParameter takes the clients and timers of all slots at once, so both tables are
    // filled before the slot loop. A client entry is null for a slot that has none.
    SCP::IScpClient* clients[kSlots];
    T_OSF_SVC_MSTIMER* timers[kSlots];
    for (uint32_t i = 0; i < kSlots; ++i) {
        clients[i] = m_slots[i].client;
        timers[i] = &m_slots[i].syncTimer;
    }
    for (ScpClientNodeCtrlSet& s : m_slots) {
        const int32_t state = s.state.load();
        // Covers connected slots too, a wider range than the synchronisation below.
        if (force && state >= NODE_CONNECTED && state <= NODE_RUNNING)
            (void)resetActiveSense(s);
        if (!isSyncingState(state))
            continue;
        Applicant& applicant = getModelApplciant(s);
        if (force) {
            const uint32_t r =
                applicant.syncAllParameter(Applicant::SYNC_TO_RACK, static_cast<uint32_t>(s.index), s.client, s.syncTimer, s.cache);
            if (r == Applicant::kSendFailed) {
                result |= syncAllFailed(s);
            } else if (r == Applicant::kMoreToDo) {
                // Only a running slot moves to NODE_RESYNC. A slot in its initial synchronisation
                // must keep that state, because sendProceedJob uses it to decide on the mute
                // release at the end.
                if (state == NODE_RUNNING)
                    s.state.store(NODE_RESYNC);
                result = (result & 0x80000000u) | Applicant::kMoreToDo;
            } else if (r == Applicant::kComplete) {
                s.state.store(NODE_RUNNING);
                result = (result & 0x80000000u) | Applicant::kComplete;
            }
        } else if (state == NODE_RUNNING) {
            if (applicant.applyChangedParameter(m_haControlActive.load(), clients, timers, kSlots) == Applicant::kMorePending) {
                result |= 3u;
                (void)oswrap_WaiTsk(0);
            }
        } else {
            // No single changes are sent while the slot's full pass is unfinished; 2 reports that
            // it was passed over.
            result |= 2u;
        }
    }
    return result;
}

// The flag is cleared before the checks because they raise it again for patches they cannot
// finish. Clearing it afterwards would lose those requests. The plain OR makes both checks run
// even if the first one fails.
uint32_t TavrinSCPClientModule::checkUpdatePatchJob()
{
    m_patchCheckPending.store(false);
    return checkInputPatchChange() | checkOutputPatchChange();
}

// The failure bit is also returned when no check is pending, so here it can simply mean that
// nothing was done.
uint32_t TavrinSCPClientModule::patchUpdateCyclicJob()
{
    return m_patchCheckPending.load() ? checkUpdatePatchJob() : kJobFailed;
}

// Walks the input patches waiting for synchronisation, sends each one's channel parameters to or
// from its rack, and clears the waiting flag only after success. Patches left waiting are found
// again by a later check.
uint32_t TavrinSCPClientModule::checkInputPatchChange()
{
    uint32_t result = 0;
    uint8_t start = 0;
    for (uint32_t round = 0; round < 64 && start < 64; ++round) {
        uint8_t channel = 0;
        int16_t port = -1;
        uint16_t unitId = 0;
        char model[32] = {};
        if (m_patchHolder->getSyncWaitingPatch(TavrinDantePatchHolder::PATCH_INPUT, start, 0, &channel, &port, &unitId,
                                               model, nullptr) != 0)
            break;
        // Advanced before any of the continues below; otherwise a skipped patch would be found
        // again in each round. A patch found on channel 5 makes the next search start at 6, and
        // one on channel 63 ends the loop.
        start = static_cast<uint8_t>(channel + 1);
        // strnlen bounds the length in case the name fills the buffer without a terminator.
        if (!isSCPCtrlModelName(std::string(model, strnlen(model, sizeof(model)))))
            continue;
        // With control active the console's values go to the rack; otherwise the rack's values are
        // taken over.
        const auto direction = m_haControlActive.load() ? Applicant::SYNC_TO_RACK : Applicant::SYNC_FROM_RACK;
        ScpClientNodeCtrlSet* found = nullptr;
        for (ScpClientNodeCtrlSet& s : m_slots) {
            if (s.cache != nullptr && s.client != nullptr && s.cache->IsTargetUnit(unitId, model)) {
                found = &s;
                break;
            }
        }
        // The rack is not connected in any slot, so the patch keeps its waiting flag and the
        // pending flag brings the job back.
        if (found == nullptr) {
            m_patchCheckPending.store(true);
            continue;
        }
        ScpClientNodeCtrlSet& s = *found;
        if (s.state.load() == NODE_RUNNING) {
            const uint32_t r = getModelApplciant(s).syncOneChParameter(direction, static_cast<uint32_t>(s.index),
                                                                       s.client, s.syncTimer, s.cache, channel);
            // Both a retry and more to do leave the waiting flag set and request another patch
            // check, so the same channel is picked up again. Only a result of 0 clears the flag
            // and marks the channel as not virtual.
            if (r == Applicant::kRetry) {
                J_DEVICELOG("[E] SCP Client Buffer FULL!\n");
                (void)setFlgToSCPCliTask(REQ_PATCH_CHECK);
            } else if (r == Applicant::kSendFailed) {
                (void)disconnect(s, false);
                result |= 0x80000000u;
                // Skips the mute release below, since the slot has just been disconnected.
                continue;
            } else if (r == Applicant::kMoreToDo) {
                (void)setFlgToSCPCliTask(REQ_PATCH_CHECK);
            } else if (r == 0) {
                (void)m_patchHolder->clearSyncFlag(TavrinDantePatchHolder::PATCH_INPUT, channel, 0);
                (void)updateInputChVirtual(channel, false);
                result |= 1u;
            }
        } else {
            result |= 0x80000000u;
            m_patchCheckPending.store(true);
        }
        // The mute is considered only once this rack has no waiting input patch left, so outputs
        // do not open while some of its inputs are still unsynchronised.
        if (!m_patchHolder->isSyncWaitingPatch(TavrinDantePatchHolder::PATCH_INPUT, unitId, model)) {
            if (s.state.load() != NODE_RUNNING)
                m_patchCheckPending.store(true);
            else
                (void)releaseMuteByQuickConfig(s);
        }
    }
    return result;
}

// Output patches carry no parameters to transfer here; a waiting one leads to the quick-config
// mute release on its rack.
uint32_t TavrinSCPClientModule::checkOutputPatchChange()
{
    uint32_t result = 0;
    uint32_t released = 0;
    uint8_t channel = 0;
    uint16_t destination = 0;
    // The round limit is a second stop, so the loop ends even if the search were to return the
    // same entry repeatedly.
    for (uint32_t round = 0; round < 64u * 576u && channel < 64; ++round) {
        uint8_t foundChannel = 0;
        uint16_t foundDestination = 0;
        int16_t port = -1;
        uint16_t unitId = 0;
        char model[32] = {};
        if (m_patchHolder->getSyncWaitingPatch(TavrinDantePatchHolder::PATCH_OUTPUT, channel, destination, &foundChannel,
                                               &port, &unitId, model, &foundDestination) != 0)
            break;
        // The search position is a pair of channel and destination. After the last destination of
        // a channel it moves to the next channel at destination 0; otherwise it stays on the
        // channel and goes one destination further.
        if (foundDestination + 1u >= TavrinDantePatchHolder::kOutputEntries) {
            channel = static_cast<uint8_t>(foundChannel + 1);
            destination = 0;
        } else {
            channel = foundChannel;
            destination = static_cast<uint16_t>(foundDestination + 1);
        }
        // An entry with port -1 has no port assigned and needs no release.
        if (port == -1)
            continue;
        for (ScpClientNodeCtrlSet& s : m_slots) {
            if (s.cache == nullptr || s.client == nullptr || !s.cache->IsTargetUnit(unitId, model))
                continue;
            if (s.state.load() == NODE_RUNNING) {
                released |= releaseMuteByQuickConfig(s);
                if (released == 0)
                    (void)m_patchHolder->clearSyncFlag(TavrinDantePatchHolder::PATCH_OUTPUT, foundChannel,
                                                       foundDestination);
                else
                    m_patchCheckPending.store(true);
            } else {
                m_patchCheckPending.store(true);
            }
        }
        m_patchCheckPending.store(true);
    }
    return result | (released & 0x80000000u);
}

// Passes a changed identify setting on to the rack. The cache is looked up by slot index, so a
// slot without a client is still examined but sends nothing.
uint32_t TavrinSCPClientModule::setIdentifyJob()
{
    for (ScpClientNodeCtrlSet& s : m_slots) {
        JobCache* cache = JobCache::GetLocalCacheParam(static_cast<unsigned char>(s.index));
        if (cache == nullptr || !cache->IsIdentifyTargetUnitDirty(JobCache::FACTOR_CONSOLE))
            continue;
        const uint32_t target = cache->GetIdentifyTargetUnit(JobCache::FACTOR_CONSOLE);
        if (s.client != nullptr)
            (void)s.client->sendSET(RACK_SCP_IDENTIFY, 0, 0, JVariant(target));
    }
    return 0;
}

// Applies the current setup flags again to racks that are already configuring, synchronising or
// running and whose own quick-config switch is on. Availability is updated before the release, in
// the same order as at startup.
uint32_t TavrinSCPClientModule::updateQuickConfigJob()
{
    for (ScpClientNodeCtrlSet& s : m_slots) {
        JobCache* cache = JobCache::GetLocalCacheParam(static_cast<unsigned char>(s.index));
        const int32_t state = s.state.load();
        if (cache == nullptr || !cache->IsQuickConfigDevice() || state < NODE_CONFIGURING || state > NODE_RUNNING ||
            cache->GetQuickConfigOnOff(JobCache::FACTOR_CONSOLE) != 1)
            continue;
        const bool quickConfigOn = readSetupFlag(m_quickConfigOn, 1) == 1;
        const bool wzOutputOn = readSetupFlag(m_quickConfigWzOutputOn, 0) == 1;
        (void)updateQuickConfigAvailability(s, quickConfigOn, wzOutputOn);
        if (quickConfigOn && s.client != nullptr && s.cache != nullptr)
            (void)m_muteReleaser.execReleaseMute(m_product.load(), *s.cache, *s.client, wzOutputOn, wzOutputOn);
    }
    return 0;
}

// Builds the name this console uses to occupy a rack: the last three MAC bytes as six lower-case
// hex digits plus a zero. Bytes 0x0a, 0x1b, 0x2c give "0a1b2c".
void TavrinSCPClientModule::makeOwnTarget(unsigned char (&out)[7]) const
{
    char text[8];
    std::snprintf(text, sizeof(text), "%02x%02x%02x", m_mac[3], m_mac[4], m_mac[5]);
    std::memcpy(out, text, 6);
    out[6] = 0;
}

uint32_t TavrinSCPClientModule::prepareOccupiedQuickConfigTargetParam(unsigned char (&out)[7])
{
    if (mutexLock() == 0) {
        makeOwnTarget(out);
        (void)mutexUnlock();
    } else {
        makeOwnTarget(out);
    }
    return 0;
}

// A rack is available if nobody holds it or if this console does. A zero first byte means nobody;
// otherwise the six digits must equal our own. isEmpty may be null, and lets the caller tell the
// two cases apart.
bool TavrinSCPClientModule::isWzOutputAvailable(const unsigned char (&target)[7], bool* isEmpty)
{
    const bool empty = target[0] == 0;
    if (isEmpty != nullptr)
        *isEmpty = empty;
    unsigned char own[7];
    (void)prepareOccupiedQuickConfigTargetParam(own);
    return empty || std::memcmp(target, own, 6) == 0;
}

// Claims or gives up the rack's quick-config target. A rack held by another console is only
// recorded as occupied, and nothing is sent to it.
uint32_t TavrinSCPClientModule::updateQuickConfigAvailability(ScpClientNodeCtrlSet& slot, bool quickConfigOn,
                                                              bool wzOutputOn)
{
    if (slot.cache == nullptr || slot.client == nullptr)
        return kJobFailed;
    // Zeroed so that the rack counts as unoccupied if the cache writes nothing.
    unsigned char target[7] = {};
    (void)slot.cache->GetQuickConfigTarget(JobCache::FACTOR_CONSOLE, target);
    bool empty = false;
    if (!isWzOutputAvailable(target, &empty)) {
        (void)slot.cache->SetQuickConfigAvailability(QUICK_CONFIG_AVAILABILITY_OCCUPIED);
        return 0;
    }
    uint32_t result = 0;
    // Both flags are needed to claim the rack. The claim is written and sent again even if we
    // already hold it.
    if (quickConfigOn && wzOutputOn) {
        unsigned char own[7];
        (void)prepareOccupiedQuickConfigTargetParam(own);
        (void)slot.cache->SetQuickConfigTarget(JobCache::FACTOR_CONSOLE, own);
        // Length 7 sends the six digits together with their terminating zero.
        result |= slot.client->sendSET(RACK_SCP_QUICK_CONFIG_TARGET, 0, 0, JVariant(reinterpret_cast<const char*>(own), 7));
    } else if (!empty) {
        // A target that is not empty must be our own at this point, because another console's has
        // already returned above. So only our own claim is ever withdrawn.
        const unsigned char none[7] = {};
        (void)slot.cache->SetQuickConfigTarget(JobCache::FACTOR_CONSOLE, none);
        result |= slot.client->sendSET(RACK_SCP_QUICK_CONFIG_TARGET, 0, 0, JVariant("", 1));
    }
    (void)slot.cache->SetQuickConfigAvailability(QUICK_CONFIG_AVAILABILITY_AVAILABLE);
    return result;
}

// Marks gain and 48V feedback as dirty for every console channel that the converter maps to a rack
// port. Nothing is sent here; the marks are set in the cache of each slot that has one.
uint32_t TavrinSCPClientModule::flushScpHACacheJob()
{
    const TavrinHACtrl_SCPSubAddressConverter* converters = getTavrinRackIOHACtrlSubAddressConverter();
    if (converters == nullptr)
        return kJobFailed;
    for (ScpClientNodeCtrlSet& s : m_slots) {
        if (s.cache == nullptr)
            continue;
        const auto unit = static_cast<uint32_t>(s.index);
        for (unsigned char port = 0; port < 64; ++port) {
            unsigned char list[64];
            // Pre-filled with the end mark, so the loop below stops correctly even if the
            // converter writes only the channels it found.
            std::memset(list, TavrinHACtrl_SCPSubAddressConverter::kListEnd, sizeof(list));
            if (converters[unit].scpXAddr2mmsChVector(list, port, unit) != 0)
                continue;
            for (unsigned char channel : list) {
                if (channel >= TavrinHACtrl_SCPSubAddressConverter::kListEnd)
                    break;
                (void)s.cache->SetMMSFeedbackDirty(JobCache::FEEDBACK_HA_GAIN, port, channel, JobCache::FEEDBACK_FROM_UNIT);
                (void)s.cache->SetMMSFeedbackDirty(JobCache::FEEDBACK_48V, port, channel, JobCache::FEEDBACK_FROM_UNIT);
            }
        }
    }
    return 0;
}

// Sets the virtual state of all input channels patched to one rack. Unit ID and model must both
// match, and a compareLength shorter than the name allows a match on its beginning only.
uint32_t TavrinSCPClientModule::updateSessionInputChVirtual(uint32_t unitId, const char* model, uint32_t compareLength,
                                                            const TavrinDantePatchHolder* holder, bool isVirtual)
{
    if (holder == nullptr || model == nullptr)
        return kJobFailed;
    for (uint8_t channel = 0; channel < 64; ++channel) {
        int16_t port = -1;
        uint16_t entryUnit = 0;
        char name[32] = {};
        if (holder->getPatch(TavrinDantePatchHolder::PATCH_INPUT, channel, 576, &port, &entryUnit, name, sizeof(name),
                             nullptr) != 0)
            continue;
        if (entryUnit == unitId && std::strncmp(name, model, compareLength) == 0)
            (void)updateInputChVirtual(channel, isVirtual);
    }
    return 0;
}

// One address object serves all channels, so setCh must come before setValue on each call. It is
// left pointing at the last channel used.
uint32_t TavrinSCPClientModule::updateInputChVirtual(uint32_t channel, bool isVirtual)
{
    if (!m_slotInputVirtual.isValid() || m_slotInputVirtual.setCh(1, channel) != 0)
        return kJobFailed;
    return m_slotInputVirtual.setValue(JVariant(isVirtual ? 1u : 0u));
}

// Resets the status shown for a quick-config rack. Other devices have no such record and return 0
// unchanged.
uint32_t TavrinSCPClientModule::clearUIQviStatusInfo(ScpClientNodeCtrlSet& slot)
{
    ISlotSetupContInfo_HL12R* slotSetup = getSlotSetupContInterface();
    if (slot.cache == nullptr || slotSetup == nullptr)
        return kJobFailed;
    if (!slot.cache->IsQuickConfigDevice())
        return 0;
    const uint32_t unitId = slot.cache->GetUnitID();
    // Unit IDs 1 to 3 map to indexes 0 to 2. The check must precede the subtraction, since an ID
    // of 0 would wrap to a huge unsigned value.
    if (unitId < 1 || unitId > 3)
        return kJobFailed;
    const auto index = static_cast<ESlotSetupDataTargetIndex>(unitId - 1);
    IQviStatusInfo* record = slotSetup->GetInsQviStatusInfo(index);
    if (record == nullptr)
        return kJobFailed;
    // Only an error status of 1 is reset; other values stay. The callback is notified after the
    // last field, so a listener reads the record fully reset rather than half changed.
    if (record->GetErrorStatus() == 1)
        (void)record->SetErrorStatus(0);
    (void)record->SetSystemStatus(0);
    (void)record->SetSyncStatus(0);
    (void)record->Set48VMaster(0);
    (void)record->SetFirmwareVersion(0);
    (void)record->SetQuickConfigStatus(0);
    (void)slotSetup->NotifyUpdateCallbackQvi(index);
    return 0;
}

// Logs input patches only, with the unit ID in hexadecimal. Channels whose patch cannot be read
// are left out, and a port of -1 is shown as dashes.
uint32_t TavrinSCPClientModule::debugShowCurrentPatch()
{
    for (uint8_t channel = 0; channel < 64; ++channel) {
        int16_t port = -1;
        uint16_t unitId = 0;
        char name[32] = {};
        if (m_patchHolder->getPatch(TavrinDantePatchHolder::PATCH_INPUT, channel, 576, &port, &unitId, name,
                                    sizeof(name), nullptr) != 0)
            continue;
        if (port == -1)
            J_DEVICELOG("HA InputPatch SlotIN%d <- J%03x %s (Port--)\n", channel, unitId, name);
        else
            J_DEVICELOG("HA InputPatch SlotIN%d <- J%03x %s (Port%2d)\n", channel, unitId, name, port);
    }
    return 0;
}

}  // namespace TAVRIN

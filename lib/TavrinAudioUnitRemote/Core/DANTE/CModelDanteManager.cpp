/*
 * Sits between the application and the Dante module's control task. Requests are turned into
 * T_MODEL_UPDATE_INFO messages and queued; received records are drained by RecvDanteUpdateMessage,
 * matched by kind in kDispatch and passed by ManagerHandlers to the connection, device, patch and
 * diagnosis controllers, which work on the shared model. A firmware update uses both directions:
 * set-up, then start, then regular calls of WatchFirmwareUpdate, while the module's progress
 * records request the following segments. No lock is taken here.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"

#include "WMSG/WarningRequest.h"
#include "bca_ctrl/BcaSequenceManager.h"
#include "jlib/jlib_log.h"

#include <cstring>

namespace DANTE_CTRL {

namespace {
// Bit in the manufacturer flags that confirms a restart; it is looked at only while a restart is
// pending.
constexpr uint32_t kManfFlagRestarted = 8;
// Marks a pending request in the mute word, with the wanted state in bit 0: 0x10000001 asks for
// mute on, 0x10000000 for mute off.
constexpr uint32_t kGpioMuteRequest = 0x10000000u;
constexpr uint8_t kGpioMuteBit = 4;
// Limits the requests queued by one call; a cursor lets the next call go on with the devices after
// them.
constexpr uint8_t kGpioDevicesPerPass = 4;
constexpr uint8_t kIdentifiesPerPass = 2;
// As a transmitter's machine id or as its channel, this value releases the patch.
constexpr uint8_t kTxRelease = 255;
}  // namespace

CModelDanteManager::CModelDanteManager(TAVRIN::TavrinUpdateAccessor* accessor)
    : m_Connection(*this), m_Device(*this), m_Patch(*this), m_Diag(m_DiagInfo), m_Updater(accessor),
      m_RestartPending(false), m_FirstStart(true), m_Observer(nullptr), m_GpioCursor(0), m_IdentifyCursor(0),
      m_PatchRefreshCursor(0), m_WatchTimer{OSWRAP_TIMER_FREERUN, 0, 0}, m_StorageLost(false)
{
    // The model's own constructor leaves BK2_UNKNOWN, so running is assumed before the first
    // module event arrives.
    m_ModelInfo.SetBK2LocalState(CModelDanteInfo::BK2_RUNNING);
}

CModelDanteManager::~CModelDanteManager() = default;

CModelDanteManager* CModelDanteManager::getInstance()
{
    // Built on the first call, once even if several threads arrive together, and destroyed at
    // program exit.
    static CModelDanteManager manager;
    return &manager;
}

CModelDanteManager* GetInsModelDanteManager() { return CModelDanteManager::getInstance(); }

}  // namespace DANTE_CTRL

IDanteModuleControl_HL12R* IDanteModuleControl_HL12R::GetInsDanteModule_HL12R()
{
    return DANTE_CTRL::CModelDanteManager::getInstance();
}

namespace DANTE_CTRL {

CGlobalDanteInfo* CModelDanteManager::GetInsRemoteDanteInfo(uint8_t index)
{
    return index < kRemoteSlotNum ? &m_Remote[index] : nullptr;
}

CGlobalDanteInfo* CModelDanteManager::GetInsDanteInfoByMachineID(uint16_t machineId)
{
    // The local module is kept in the model, not in m_Remote. Its lookup therefore cannot return
    // null, which the moduleUp handler relies on; an unknown remote id does, and callers must
    // check.
    if (machineId == kMachineLocal) {
        return m_ModelInfo.GetInsLocalDanteInfo();
    }
    for (CGlobalDanteInfo& info : m_Remote) {
        if (info.GetMachineID() == machineId) {
            return &info;
        }
    }
    return nullptr;
}

uint32_t CModelDanteManager::SendModelUpdateMessage(const T_MODEL_UPDATE_INFO* info)
{
    return QueueModelUpdateMessage(info);
}

uint32_t CModelDanteManager::SendModelUpdateMessages(const T_MODEL_UPDATE_INFO* infos, uint32_t count)
{
    return QueueModelUpdateMessages(infos, count);
}

uint32_t CModelDanteManager::GetModelUpdateMsgInfo(T_MODEL_UPDATE_INFO* info)
{
    // The qualifier is needed: without it the name would find this member and the call would
    // recurse without end.
    return DANTE_CTRL::GetModelUpdateMsgInfo(info);
}

uint32_t CModelDanteManager::sendMachine(uint32_t kind, uint16_t machineId)
{
    // Value initialisation clears the fields that this kind of request does not use.
    T_MODEL_UPDATE_INFO request{};
    request.kind = kind;
    request.param.machine.machine = machineId;
    return SendModelUpdateMessage(&request);
}

uint32_t CModelDanteManager::RequestBk2Refresh() { return sendMachine(MODEL_UPDATE_REFRESH, kMachineLocal); }

uint32_t CModelDanteManager::RequestBk2NormalReset()
{
    J_DEVICELOG("[MODEL][DANTE] EVENT BK2 REBOOT\n");
    return sendMachine(MODEL_UPDATE_REBOOT, kMachineLocal);
}

uint32_t CModelDanteManager::RequestBk2FactoryReset()
{
    J_DEVICELOG("[MODEL][DANTE] EVENT BK2 FACTORY RESET\n");
    // A module that can be locked gets the force-init request, one without that capability the
    // ordinary factory reset.
    const bool lockCapable = (m_ModelInfo.GetInsLocalDanteInfo()->GetModelCapability() & kCapabilityDeviceLock) != 0;
    return sendMachine(lockCapable ? MODEL_UPDATE_FORCE_INIT : MODEL_UPDATE_FACTORY_RESET, kMachineLocal);
}

// The common tail of the card's setting requests: nothing while the value is
// not reported, nothing when it is already in force.
uint32_t CModelDanteManager::requestSetting(uint32_t kind, uint8_t value, uint8_t current, bool& sent,
                                            const char* doneFormat, uint8_t sentValue)
{
    // Without a reported value there is nothing to compare with, so the request fails rather than
    // being sent blindly.
    if (current == kNotReported) {
        return kDanteFailed;
    }
    // Success with sent still false tells the caller that no message was needed and no answer will
    // follow.
    if (current == value) {
        return kDanteOk;
    }
    T_MODEL_UPDATE_INFO request{};
    request.kind = kind;
    request.param.value.machine = kMachineLocal;
    request.param.value.value = sentValue;
    const uint32_t result = SendModelUpdateMessage(&request);
    // The model is not changed here; it follows when the module reports the new value. Until then
    // a repeated request is queued again.
    if (result == kDanteOk) {
        sent = true;
        J_DEVICELOG(doneFormat, sentValue);
    }
    return result;
}

uint32_t CModelDanteManager::RequestBk2WordClockSetting(uint8_t fs, bool& sent)
{
    // Cleared first, so that each early return leaves the caller with a definite answer.
    sent = false;
    if (fs != 0 && fs != 16) {
        J_DEVICELOG("[ERROR][MODEL][DANTE] SET WORDCLOCK ( FS[%d] )\n", fs);
        return kDanteFailed;
    }
    const CGlobalDanteInfo* local = m_ModelInfo.GetInsLocalDanteInfo();
    if (local->GetDanteWordClock() == kNotReported || local->GetDanteWordClockPull() == kNotReported) {
        return kDanteFailed;
    }
    // Two values matter here, so requestSetting cannot be used. The request sets the pull to 0:
    // with clock 16 and pull 2 in force, asking for 16 still sends a message.
    if (local->GetDanteWordClock() == fs && local->GetDanteWordClockPull() == 0) {
        return kDanteOk;
    }
    T_MODEL_UPDATE_INFO request{};
    request.kind = MODEL_UPDATE_SET_FS;
    request.param.fs = T_MODEL_UPDATE_FS{kMachineLocal, fs, 0};
    const uint32_t result = SendModelUpdateMessage(&request);
    if (result == kDanteOk) {
        sent = true;
        J_DEVICELOG("[MODEL][DANTE] SET WORDCLOCK ( FS[%d] )\n", fs);
    }
    return result;
}

uint32_t CModelDanteManager::RequestBk2LatencySetting(uint8_t latency, bool& sent)
{
    sent = false;
    // Checked before the comparison with the current value, so an unsupported number never reaches
    // the queue.
    if (latency != 5 && latency != 10 && latency != 20 && latency != 40 && latency != 100) {
        J_DEVICELOG("[ERROR][MODEL][DANTE] SET LATENCY ( LATENCY[%d] )\n", latency);
        return kDanteFailed;
    }
    return requestSetting(MODEL_UPDATE_SET_LATENCY, latency, m_ModelInfo.GetInsLocalDanteInfo()->GetDanteLatency(),
                          sent, "[MODEL][DANTE] SET LATENCY ( LATENCY[%d] )\n", latency);
}

uint32_t CModelDanteManager::RequestBk2BitDepthSetting(uint8_t depth, bool& sent)
{
    sent = false;
    if (depth != 24 && depth != 32) {
        J_DEVICELOG("[ERROR][MODEL][DANTE] SET BIT DEPTH ( BITDEPTH[%d] )\n", depth);
        return kDanteFailed;
    }
    return requestSetting(MODEL_UPDATE_SET_BIT_DEPTH, depth, m_ModelInfo.GetInsLocalDanteInfo()->GetDanteBitDepth(),
                          sent, "[MODEL][DANTE] SET BIT DEPTH ( BITDEPTH[%d] )\n", depth);
}

uint32_t CModelDanteManager::RequestBk2PreferredMasterSetting(uint8_t on, bool& sent)
{
    sent = false;
    if (on > 1) {
        J_DEVICELOG("[ERROR][MODEL][DANTE] SET PREFEERD MASTER ( PREFERRED MASTER[%d] )\n", on);
        return kDanteFailed;
    }
    return requestSetting(MODEL_UPDATE_SET_PREFERRED_MASTER, on,
                          m_ModelInfo.GetInsLocalDanteInfo()->GetDantePrefferdMaster(), sent,
                          "[MODEL][DANTE] SET PREFERRED MASTER ( PREFERRED MASTER[%d] )\n", on);
}

uint32_t CModelDanteManager::RequestBk2ExtWordClockSetting(uint8_t on, bool& sent)
{
    sent = false;
    if (on > 1) {
        J_DEVICELOG("[ERROR][MODEL][DANTE] SET EXT WORDCLOCK ( EXT [%d] )\n", on);
        return kDanteFailed;
    }
    return requestSetting(MODEL_UPDATE_SET_EXT_WORD_CLOCK, on, m_ModelInfo.GetInsLocalDanteInfo()->GetDanteExtWordClock(),
                          sent, "[MODEL][DANTE] SET EXT WORDCLOCK ( EXT [%d] )\n", on);
}

uint32_t CModelDanteManager::RequestBk2SwitchModeSetting(uint8_t mode, bool& sent)
{
    sent = false;
    if (mode > 1) {
        J_DEVICELOG("[ERROR][MODEL][DANTE] SET SWITCH MODE ( SWITCH MODE[%d] )\n", mode);
        return kDanteFailed;
    }
    // The comparison uses the plain mode 0 or 1, as the model holds it, while the message and the
    // log carry 0x80 or 0x81.
    return requestSetting(MODEL_UPDATE_SET_SWITCH_MODE, mode, m_ModelInfo.GetInsLocalDanteInfo()->GetDanteSwitchMode(),
                          sent, "[MODEL][DANTE] SET SWITCH MODE ( SWITCH MODE[%d] )\n", uint8_t(mode + 0x80));
}

uint32_t CModelDanteManager::RequestBk2PatchStart() { return sendMachine(MODEL_UPDATE_PATCH_START, kMachineLocal); }

uint32_t CModelDanteManager::RequestBk2PatchSetting(uint16_t rxMachineId, uint16_t rxChannel, uint16_t txMachineId,
                                                    uint16_t txChannel)
{
    // A patch for no known receiver or channel is refused before anything
    // is sent: once sent, it would go to the module beside good ones.
    CGlobalDanteInfo* rx = GetInsDanteInfoByMachineID(rxMachineId);
    if (rx == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][PATCH]  RequestBk2PatchSetting : INVALID ARGUMENT ITEM ( rxMachineID = %d )\n",
                    rxMachineId);
        return kDanteFailed;
    }
    if (rxChannel >= kRxPatchNum) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][PATCH]  RequestBk2PatchSetting : RX[%d][%d] TX[%d][%d]\n", rxMachineId,
                    rxChannel, txMachineId, txChannel);
        return kDanteFailed;
    }
    T_MODEL_UPDATE_INFO request{};
    request.kind = MODEL_UPDATE_SET_PATCH;
    request.param.setPatch = T_MODEL_UPDATE_SET_PATCH{txMachineId, txChannel, rxMachineId, rxChannel};
    const uint32_t result = SendModelUpdateMessage(&request);
    // The local entry is marked only after the message is queued, so a refused request leaves the
    // shown patch untouched.
    if (result != kDanteOk) {
        return result;
    }
    // Either field being 255 is enough. The message keeps the values as given, while the local
    // entry gets kMachineNone and 0xFFFF as its unpatched form.
    const bool release = txMachineId == kTxRelease || txChannel == kTxRelease;
    // The channel was checked above: marking its entry cannot fail.
    const uint8_t index = uint8_t(rxChannel);
    (void)rx->SetDantePatchStatus(index, 1);
    (void)rx->SetDantePatchMachineID(index, release ? kMachineNone : txMachineId);
    (void)rx->SetDantePatchChannelID(index, release ? 0xFFFF : txChannel);
    return kDanteOk;
}

uint32_t CModelDanteManager::RequestBk2PatchStatus(uint16_t machineId, uint16_t channel)
{
    T_MODEL_UPDATE_INFO request{};
    request.kind = MODEL_UPDATE_GET_PATCH;
    request.param.machine16.machine = machineId;
    request.param.machine16.first = channel;
    return SendModelUpdateMessage(&request);
}

uint32_t CModelDanteManager::RequestBk2AudioConnectInfo(uint16_t machineId, uint16_t channel, uint8_t value)
{
    T_MODEL_UPDATE_INFO request{};
    request.kind = MODEL_UPDATE_GET_AUDIO_CONNECT;
    request.param.audioConnect = T_MODEL_UPDATE_AUDIO_CONNECT{machineId, channel, value};
    return SendModelUpdateMessage(&request);
}

uint32_t CModelDanteManager::RequestBk2ChLabelSet(uint16_t machineId, uint16_t channel, uint8_t kind,
                                                  const char* label)
{
    T_MODEL_UPDATE_INFO request{};
    request.kind = MODEL_UPDATE_SET_CH_LABEL;
    request.param.chLabel.machine = machineId;
    request.param.chLabel.channel = channel;
    request.param.chLabel.kind = kind;
    // A null label sends an empty one. A shorter label is padded by the zeroed request; one that
    // fills the field is sent without a terminator, and anything beyond is cut off.
    if (label != nullptr) {
        std::memcpy(request.param.chLabel.label, label, strnlen(label, sizeof(request.param.chLabel.label)));
    }
    return SendModelUpdateMessage(&request);
}

uint32_t CModelDanteManager::RequestBk2ChLabelGetMulti(uint16_t machineId, uint16_t first, uint16_t count,
                                                       uint8_t kind)
{
    // In blocks that the module's multi-label record can carry.
    uint32_t result = kDanteOk;
    // With a limit of N, a count of 2N + 3 gives blocks of N, N and 3; a count of 0 sends nothing
    // and succeeds. The counter is 32 bits wide so that adding the block size near 65535 cannot
    // wrap and loop for ever.
    for (uint32_t done = 0; done < count; done += kMaxChLabelsPerRequest) {
        const uint16_t block = uint16_t(count - done < kMaxChLabelsPerRequest ? count - done : kMaxChLabelsPerRequest);
        T_MODEL_UPDATE_INFO request{};
        request.kind = MODEL_UPDATE_GET_CH_LABEL_MULTI;
        request.param.chLabelMulti = T_MODEL_UPDATE_CH_LABEL_MULTI{machineId, uint16_t(first + done), block, kind};
        // Later blocks are still requested after one fails; any failure shows in the combined
        // result.
        result |= SendModelUpdateMessage(&request);
    }
    return result;
}

uint32_t CModelDanteManager::RequestBk2Identify(uint16_t machineId)
{
    return sendMachine(MODEL_UPDATE_IDENTIFY, machineId);
}

uint32_t CModelDanteManager::RequestULTGpioOut(uint16_t machineId, uint8_t bit, uint8_t on)
{
    T_MODEL_UPDATE_INFO request{};
    request.kind = MODEL_UPDATE_SET_GPIO_OUT;
    // The mask selects the line and the last field gives its level: bit 4 on sends 0x10 and 0x10,
    // bit 4 off sends 0x10 and 0. A shift by 32 or more is undefined in C++, so such a bit gives
    // an empty mask instead.
    const uint32_t mask = bit < 32 ? 1u << bit : 0;
    request.param.gpioOut = T_MODEL_UPDATE_GPIO_OUT{machineId, mask, on != 0 ? mask : 0};
    return SendModelUpdateMessage(&request);
}

uint32_t CModelDanteManager::RequestULTGpioStatus(uint16_t machineId)
{
    return sendMachine(MODEL_UPDATE_GET_GPIO_STATUS, machineId);
}

uint32_t CModelDanteManager::RequestQHSGpio(uint32_t /*unused*/)
{
    uint32_t result = kDanteOk;
    uint8_t counted = 0;
    // Round robin: the cursor survives between calls, so devices late in the list get their turn.
    // The visited limit ends the loop after one lap when fewer than four devices qualify.
    for (uint8_t visited = 0; visited < kRemoteSlotNum && counted < kGpioDevicesPerPass; ++visited) {
        CGlobalDanteInfo& info = m_Remote[m_GpioCursor];
        // Advanced before the filter, so a skipped slot cannot hold the cursor in place.
        m_GpioCursor = uint8_t((m_GpioCursor + 1) % kRemoteSlotNum);
        if (info.GetManageState() != 0 || info.GetDanteQuickConfig() != 1) {
            continue;
        }
        ++counted;
        // A locked device, or one in a domain of kind 1, is still asked for its status, but its
        // mute request stays pending and is taken up in a later pass once the lock is gone.
        const bool locked = info.GetDanteLockState() == 1 || info.GetDdmDomainKind() == 1;
        // The returned result is that of the last device polled, or success if none qualified.
        result = RequestULTGpioStatus(info.GetMachineID());
        const uint32_t mute = info.GetMute();
        if (!locked && (mute & kGpioMuteRequest) != 0) {
            // The state that was asked for, whatever the line shows now.
            (void)RequestULTGpioOut(info.GetMachineID(), kGpioMuteBit, uint8_t(mute & 1));
            (void)info.SetMute(0);
        }
    }
    return result;
}

uint32_t CModelDanteManager::RequestQHSIdentify()
{
    uint8_t sent = 0;
    // Works like RequestQHSGpio with a cursor of its own, so neither scan disturbs the other.
    for (uint8_t visited = 0; visited < kRemoteSlotNum && sent < kIdentifiesPerPass; ++visited) {
        CGlobalDanteInfo& info = m_Remote[m_IdentifyCursor];
        m_IdentifyCursor = uint8_t((m_IdentifyCursor + 1) % kRemoteSlotNum);
        // The flag is cleared after the request below, so one identify demand leads to one
        // message; devices beyond the limit keep theirs for the next call.
        if (info.GetDanteQuickConfig() != 1 || info.GetIdentify() == 0) {
            continue;
        }
        (void)RequestBk2Identify(info.GetMachineID());
        (void)info.SetIdentify(0);
        ++sent;
    }
    return kDanteOk;
}

bool CModelDanteManager::isCapabilitySupported(uint16_t machineId, uint32_t mask)
{
    const CGlobalDanteInfo* info = GetInsDanteInfoByMachineID(machineId);
    // One matching bit is enough: a mask of 6 is satisfied by a capability of 2. An unknown
    // machine gives false, like a missing capability.
    return info != nullptr && (info->GetModelCapability() & mask) != 0;
}

using namespace CARDSLOT;

void CModelDanteManager::restartWatchTimer()
{
    // This timer paces single steps of the progress bar. The overall time is kept by the updater
    // from the elapsed values passed to WatchFirmwareUpdate.
    m_WatchTimer.state = OSWRAP_TIMER_FREERUN;
    (void)oswrap_svcStartFreerunTimerMs(&m_WatchTimer);
}

uint32_t CModelDanteManager::watchTimerMs()
{
    // Starts at 0, so if the timer call writes nothing, no step is considered due.
    unsigned int elapsed = 0;
    (void)oswrap_svcWatchFreerunTimerMs(&m_WatchTimer, &elapsed, 0xFFFFFFFFu);
    return elapsed;
}

uint32_t CModelDanteManager::sendFirmwareControl(uint32_t kind, const char* log)
{
    T_MODEL_UPDATE_INFO request{};
    request.kind = kind;
    // The value 2 is the same mode that the segment requests carry.
    request.param.value = T_MODEL_UPDATE_MACHINE_VALUE{kMachineLocal, 2};
    const uint32_t result = SendModelUpdateMessage(&request);
    if (result == kDanteOk && log != nullptr) {
        J_DEVICELOG("%s", log);
    }
    return result;
}

uint32_t CModelDanteManager::SetupFirmwareUpdate(const char* folder, const char* prefix)
{
    // Loading replaces the image and clears the segment index, which must not happen while
    // segments of the old image are being sent.
    if (m_Updater.isTransferRunning()) {
        J_DEVICELOG("[W] Dante firmware update running, set-up refused\n");
        return kDanteFailed;
    }
    // The lost-storage latch belongs to the previous update and would otherwise suppress the
    // handling of a new loss.
    m_StorageLost = false;
    // Returned when the image was loaded but the move to READY or the lock report failed.
    constexpr uint32_t kStepFailed = 0x80000001u;
    uint32_t result = kDanteOk;
    bool loaded = false;
    if (folder == nullptr || folder[0] == '\0') {
        (void)m_Updater.changeState(FWUPDATE_FINISHED);
        J_DEVICELOG("[i] No valid Dante firmware\n");
        result = kDanteFailed;
    } else if (m_Updater.loadFirmware(folder, prefix, "dnt") != kDanteOk) {
        (void)m_Updater.changeState(FWUPDATE_FINISHED);
        J_DEVICELOG("[i] Load firmware failed: %s/%s%s\n", folder, prefix != nullptr ? prefix : "", "*.dnt");
        result = kDanteFailed;
    } else {
        loaded = true;
        // Has to come before the lock report, since setLockState refuses in any state but READY.
        if (m_Updater.changeState(FWUPDATE_READY) != kDanteOk) {
            result = kStepFailed;
        } else {
            const CGlobalDanteInfo* local = m_ModelInfo.GetInsLocalDanteInfo();
            // The lock state counts only for a module that reports the lock capability.
            const bool locked =
                (local->GetModelCapability() & kCapabilityDeviceLock) != 0 && local->GetDanteLockState() == 1;
            if (locked) {
                J_DEVICELOG("[i] HL12-R Locked, firmware update unavailable\n");
            }
            if (m_Updater.setLockState(locked) != kDanteOk) {
                result = kStepFailed;
            }
        }
    }
    (void)m_Updater.setUpdateBaseInfo(loaded);
    // The base information is registered on every path past the running check, with abort enabled
    // only if an image was loaded.
    return result;
}

uint32_t CModelDanteManager::RequestFirmwareUpdateStart()
{
    if (m_Updater.getState() != FWUPDATE_READY) {
        return kDanteFailed;
    }
    // Both ports or neither: the module must not prepare with a port still up.
    T_MODEL_UPDATE_INFO portsDown[2]{};
    for (uint8_t port = 0; port < 2; ++port) {
        portsDown[port].kind = MODEL_UPDATE_PHY_DOWN;
        portsDown[port].param.port.port = port;
    }
    // Queued before the state changes: if the queue refuses, the updater is still READY and the
    // start can be repeated.
    const uint32_t queued = SendModelUpdateMessages(portsDown, 2);
    if (queued != kDanteOk) {
        return queued;
    }
    // Starts the pace of the preparing steps; the move to PREPARING clears the overall elapsed
    // time.
    restartWatchTimer();
    return m_Updater.changeState(FWUPDATE_PREPARING);
}

uint32_t CModelDanteManager::RequestFirmwareUpdateExec()
{
    // Sends one segment, the one at the updater's current index, and does not advance it.
    // WatchFirmwareUpdate calls it for the first segment, and each confirmation from the module
    // calls it for the next.
    const unsigned char* image = m_Updater.getFirmwareRawDataPointer();
    const uint32_t size = m_Updater.getFirmwareSize();
    if (image == nullptr || size == 0) {
        J_DEVICELOG("[W] No DANTE firmware file\n");
        return kDanteFailed;
    }
    const CARD_FIRMWARE_UPDATE_STATE state = m_Updater.getState();
    if (state != FWUPDATE_PREPARING && state != FWUPDATE_TRANSFERRING) {
        return kDanteFailed;
    }
    const uint32_t segmentSize = CModelDanteFirmwareUpdater::getSegmentSize();
    // Rounds up: with a segment size of S, an image of 2S + 1 bytes needs 3 segments and one of 2S
    // bytes needs 2.
    const uint32_t segments = (size + segmentSize - 1) / segmentSize;
    if (segments > TavrinDanteFirmwareHolder::kMaxSegments) {
        return kDanteFailed;
    }
    const uint32_t index = m_Updater.getCurrSegmentIndex();
    // After the last segment is confirmed the index equals the count, so that confirmation ends
    // here without another message.
    if (index >= segments) {
        return kDanteFailed;
    }
    // The move fails when the state is already TRANSFERRING; that case is allowed through, so the
    // first segment can be requested again.
    if (index == 0 && m_Updater.changeState(FWUPDATE_TRANSFERRING) != kDanteOk && state != FWUPDATE_TRANSFERRING) {
        return kDanteFailed;
    }
    const bool more = index + 1 < segments;
    T_MODEL_UPDATE_INFO request{};
    request.kind = MODEL_UPDATE_FIRMWARE_SEGMENT;
    request.param.firmware.machine = kMachineLocal;
    request.param.firmware.mode = 2;
    // The request holds a pointer into the loaded image, not the bytes themselves. Widening to
    // size_t keeps the offset from being computed in a narrower type.
    request.param.firmware.data = image + size_t(index) * segmentSize;
    request.param.firmware.imageSize = size;
    request.param.firmware.more = more ? 1 : 0;
    request.param.firmware.index = uint8_t(index);
    // The last segment takes what remains: for 2S + 1 bytes, index 2 has length 1; for exactly 2S
    // bytes, index 1 has the full S.
    request.param.firmware.length = more ? segmentSize : size - index * segmentSize;
    // Nothing is left to send, so the timer now starts measuring the steps of the writing phase.
    if (!more) {
        restartWatchTimer();
    }
    return SendModelUpdateMessage(&request);
}

uint32_t CModelDanteManager::WatchFirmwareUpdate(uint32_t elapsedMs, bool storageConnected)
{
    // Read before onStorageDisconnected, which can move the updater to FAILED; the test below
    // needs to know whether a transfer was running before that.
    const CARD_FIRMWARE_UPDATE_STATE state = m_Updater.getState();
    // The latch makes one loss count once. Only a running transfer needs a cancel message to the
    // module, as no segment has been sent while preparing.
    if (!storageConnected && !m_StorageLost) {
        const uint32_t result = m_Updater.onStorageDisconnected();
        if (result == kDanteOk) {
            if (state == FWUPDATE_TRANSFERRING) {
                if (sendFirmwareControl(MODEL_UPDATE_FIRMWARE_CANCEL, "[MODEL][DANTE] EVENT FIRMWARE UPDATE CANCEL\n") ==
                    kDanteOk) {
                    m_StorageLost = true;
                }
            } else {
                m_StorageLost = true;
            }
        }
        return result;
    }
    // If the updater could not leave these states after the loss, time stands still here: no
    // timeout is raised and no segment is started.
    if (m_StorageLost && (state == FWUPDATE_PREPARING || state == FWUPDATE_TRANSFERRING)) {
        return kDanteOk;
    }
    if (state < FWUPDATE_PREPARING || state > FWUPDATE_WRITTEN) {
        return kDanteFailed;
    }
    // elapsedMs is the time since the previous call, not a total, as the updater adds it up.
    m_Updater.setEraspedTime(elapsedMs);
    if (m_Updater.isTimeout()) {
        return OnFirmwareUpdateTimeout();
    }
    if (state == FWUPDATE_PREPARING) {
        uint32_t monitored = 0;
        (void)m_Connection.get_MonitoringDeviceNum(monitored);
        const uint32_t total = m_Updater.getEraspedTime();
        // At 30001 ms the transfer starts if no device is monitored any more; otherwise it waits
        // until that is so or 90000 ms are exceeded.
        if ((total > CModelDanteFirmwareUpdater::getBK2FirmRecvPrepareMinimumDuration() && monitored == 0) ||
            total > CModelDanteFirmwareUpdater::getBK2FirmRecvPrepareTimeout()) {
            (void)m_Updater.onProceedPreparingProgress(true);
            J_DEVICELOG("[i] HL12-R Firmware Transfer Start\n");
            // Restarted before the first segment goes out, so the preparing time does not count
            // towards later steps.
            restartWatchTimer();
            return RequestFirmwareUpdateExec();
        }
        // The bar moves one step each 5740 ms and stops at 5 by itself; the writing branch below
        // works the same way towards 127.
        if (watchTimerMs() > CModelDanteFirmwareUpdater::getPreparingProgress1StepDuration()) {
            (void)m_Updater.onProceedPreparingProgress(false);
            restartWatchTimer();
        }
    } else if (state == FWUPDATE_WRITING &&
               watchTimerMs() > CModelDanteFirmwareUpdater::getWritingProgress1StepDuration()) {
        (void)m_Updater.onProceedWritingProgress(false);
        restartWatchTimer();
    }
    return kDanteOk;
}

uint32_t CModelDanteManager::OnFirmwareUpdateTimeout()
{
    // Feeds a made-up progress record through the normal dispatch, so a timeout takes the same
    // path as an error reported by the module. While preparing or transferring it is 108, a
    // transfer error; in the other running states it is 253, a write error. Both end in a move to
    // FAILED.
    const CARD_FIRMWARE_UPDATE_STATE state = m_Updater.getState();
    T_DANTE_UPDATE_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.kind = 591;
    info.param.progress_div_update.machine_id = kMachineLocal;
    info.param.progress_div_update.progress =
        (state == FWUPDATE_PREPARING || state == FWUPDATE_TRANSFERRING) ? 108 : 253;
    return ExecDanteUpdateRecvHandler(&info);
}

uint32_t CModelDanteManager::OnRecvDivUpdateInfo(uint8_t progress)
{
    (void)m_Updater.onChangeUpdateProgress(progress);
    // The updater has already handled the code above, and that order matters: a code of 110 moves
    // the index from 0 to 1 before RequestFirmwareUpdateExec below reads it and sends segment 1.
    // Repeated percentages ask for a state already reached, so the failed move is ignored.
    if (progress <= 100) {
        (void)m_Updater.changeState(FWUPDATE_TRANSFERRING);
    } else if (progress == 102) {
        (void)m_Updater.changeState(FWUPDATE_FINISHED);
    } else if (progress == 108 || progress == 249) {
        J_DEVICELOG("[E] Buffering / Transferring error Notified: (%d)\n", progress);
        (void)m_Updater.changeState(FWUPDATE_FAILED, FWUPDATE_ERROR_TRANSFER);
    } else if (progress >= 110 && progress <= 149) {
        // The module sets the pace: the next segment is queued only when the previous one is
        // confirmed.
        return RequestFirmwareUpdateExec();
    } else if (progress == 150 || progress == 200) {
        (void)m_Updater.changeState(FWUPDATE_WRITING);
    } else if (progress >= 250 && progress <= 254) {
        J_DEVICELOG("[E] FILE Access / Write error Notified: (%d)\n", progress);
        (void)m_Updater.changeState(FWUPDATE_FAILED, FWUPDATE_ERROR_WRITE);
    } else if (progress == 255) {
        (void)m_Updater.changeState(FWUPDATE_WRITTEN);
        (void)m_Updater.changeState(FWUPDATE_FINISHED);
    } else if (progress != 101 && progress != 103 && progress != 105 && progress != 109) {
        // Codes 101, 103, 105 and 109 are known and stay silent here; the updater refuses them
        // without changing anything.
        J_DEVICELOG("Unknown progress: (%d)\n", progress);
        J_DBGBRK();
    }
    return kDanteOk;
}

uint32_t CModelDanteManager::RequestFirmwareUpdateCancel()
{
    switch (m_Updater.getState()) {
    case FWUPDATE_IDLE:
    case FWUPDATE_READY: {
        // From READY the way to FINISHED leads through CANCELLING, because the transition table
        // has no direct move from 1 to 7.
        const uint32_t first = m_Updater.changeState(FWUPDATE_CANCELLING);
        return first | m_Updater.changeState(FWUPDATE_FINISHED);
    }
    case FWUPDATE_PREPARING: {
        // No segment has gone out yet, so no cancel message is sent. Passing 102 to the updater
        // does what the module's own cancel answer would do, and FINISHED follows only if both
        // steps before it worked.
        m_Updater.resetTransfer();
        uint32_t result = m_Updater.changeState(FWUPDATE_CANCELLING);
        result |= m_Updater.onChangeUpdateProgress(102);
        if (result == kDanteOk) {
            result = m_Updater.changeState(FWUPDATE_FINISHED);
        }
        return result;
    }
    case FWUPDATE_TRANSFERRING: {
        // The message goes first: if it cannot be queued, the index and the state stay as they are
        // and the transfer goes on.
        const uint32_t result =
            sendFirmwareControl(MODEL_UPDATE_FIRMWARE_CANCEL, "[MODEL][DANTE] EVENT FIRMWARE UPDATE CANCEL\n");
        if (result != kDanteOk) {
            return result;
        }
        m_Updater.resetTransfer();
        // The update stays in CANCELLING until the module answers with a cancel record or with
        // progress 102, which lead to FINISHED.
        return m_Updater.changeState(FWUPDATE_CANCELLING);
    }
    // Once writing has begun, or after the end, a cancel is refused.
    default: return kDanteFailed;
    }
}

uint32_t CModelDanteManager::RequestFirmwareUpdateFinish()
{
    // READY, CANCELLING and the writing states are refused, so the finish command cannot interrupt
    // the module while it writes.
    const CARD_FIRMWARE_UPDATE_STATE state = m_Updater.getState();
    if (state != FWUPDATE_PREPARING && state != FWUPDATE_TRANSFERRING && state != FWUPDATE_FINISHED &&
        state != FWUPDATE_FAILED) {
        return kDanteFailed;
    }
    // A zeroed record of kind 517 is dispatched as if the module had sent it. moduleReset then
    // resets the model if machine id 0 is kMachineLocal, before the finish command is queued.
    T_DANTE_UPDATE_INFO reset;
    std::memset(&reset, 0, sizeof(reset));
    reset.kind = 517;
    (void)ExecDanteUpdateRecvHandler(&reset);
    return sendFirmwareControl(MODEL_UPDATE_FIRMWARE_FINISH, "[MODEL][DANTE] EVENT FIRMWARE UPDATE FINISH\n");
}

uint32_t CModelDanteManager::EntryCallback(IDanteParamChangedObserver* observer)
{
    // One observer at a time: a new one replaces the old. The pointer is not owned, so the
    // observer must be cleared before it is destroyed.
    m_Observer = observer;
    return m_Patch.EntryCallback(observer);
}

uint32_t CModelDanteManager::ClearCallback(IDanteParamChangedObserver* observer)
{
    (void)m_Patch.ClearCallback(observer);
    // An observer that was already replaced can be cleared late without removing its successor.
    if (m_Observer == observer) {
        m_Observer = nullptr;
    }
    return kDanteOk;
}

void CModelDanteManager::notify(uint16_t machineId, EDanteDataIndex index)
{
    if (m_Observer != nullptr) {
        // Called directly in the thread that handles the record, so a slow observer holds up the
        // records behind it.
        m_Observer->onDanteParamChanged(machineId, index);
    }
}

void CModelDanteManager::resetForRestart()
{
    // Observers are told first and can still read the old model inside the callback; afterwards it
    // is empty. The remote slots in m_Remote are not touched here.
    notify(kMachineLocal, DANTE_DATA_MODULE_RESET);
    m_ModelInfo.Initialize();
}

uint32_t CModelDanteManager::RecvDanteUpdateMessage()
{
    T_DANTE_UPDATE_INFO info;
    for (;;) {
        // Cleared for each record, so fields that a message does not fill hold zeros and not
        // values of the one before.
        std::memset(&info, 0, sizeof(info));
        if (BCA_CTRL::GetDanteUpdateMsgInfo(&info) != kDanteOk) {
            // The only way out of the loop, so this result is the normal end of a drain and not an
            // error. Handler results are dropped, so one bad record does not stop the others.
            return kDanteFailed;
        }
        (void)ExecDanteUpdateRecvHandler(&info);
    }
}

uint32_t CModelDanteManager::ExecDanteUpdateRecvHandler(T_DANTE_UPDATE_INFO* info)
{
    if (info == nullptr) {
        J_DEVICELOG(" # # ERROR! # #   DANTE_UPDATE_RECV INVALID_POINTER : pInfo = NULL\n");
        return kDanteFailed;
    }
    for (size_t row = 0; row < kDispatchRows; ++row) {
        for (uint16_t kind : kDispatch[row].kinds) {
            // A zero ends the list of kinds in a row.
            if (kind == 0) {
                break;
            }
            if (kind == info->kind) {
                const uint32_t result = kDispatch[row].handle(*this, *info);
                // A plain failure is replaced by the kind, so the caller can see which record
                // failed: a refused latency record of kind 268 returns 268.
                return result == kDanteFailed ? info->kind : result;
            }
        }
    }
    // A kind without a row is ignored and counts as success.
    return kDanteOk;
}

// The handlers of the dispatch table, one per row.
struct ManagerHandlers {
    using M = CModelDanteManager;
    using U = T_DANTE_UPDATE_INFO;

    static uint32_t deviceInfo(M& m, U& u)
    {
        (void)m.m_Connection.set_ModelDeviceInfo(&u.param.device, &u.requestId);
        // The record serves the model and the diagnosis data; only the diagnosis result is
        // returned.
        return m.m_Diag.set_ModelDiagDeviceInfo(&u.param.device, &u.requestId);
    }
    static uint32_t capability(M& m, U& u) { return m.m_Connection.set_ModelCapability(&u.param.capability, &u.requestId); }
    static uint32_t manufacturer(M& m, U& u)
    {
        if (u.param.manf.machine_id == kMachineLocal) {
            // A restart is announced only when moduleUp has marked it pending and the module
            // confirms it with the flag. Clearing the mark keeps later records with the same flag
            // from raising the event again.
            if (m.m_RestartPending && (u.param.manf.flags & kManfFlagRestarted) != 0) {
                m.m_ModelInfo.SetVsockRemoteResetEvent(true);
                m.m_RestartPending = false;
            }
            // A manufacturer record proves that the module was already up, so the next module-up
            // event counts as a restart even if it is the first one seen.
            m.m_FirstStart = false;
        }
        return m.m_Connection.set_ModelManufacturer(&u.param.manf, &u.requestId);
    }
    static uint32_t latency(M& m, U& u) { return m.m_Device.set_ModelLatency(&u.param.latency, &u.requestId); }
    static uint32_t fs(M& m, U& u) { return m.m_Device.set_ModelFs(&u.param.fs, &u.requestId); }
    static uint32_t bitDepth(M& m, U& u) { return m.m_Device.set_ModelBitDepth(&u.param.bitdepth, &u.requestId); }
    static uint32_t preferredMaster(M& m, U& u)
    {
        return m.m_Device.set_ModelPreferredMaster(&u.param.machine_yesno, &u.requestId);
    }
    static uint32_t slaveExtClock(M& m, U& u)
    {
        return m.m_Device.set_ModelSlaveExtClock(&u.param.machine_yesno, &u.requestId);
    }
    static uint32_t monitor(M& m, U& u)
    {
        // Refusals are final while a module firmware transfer runs.
        return m.m_Connection.update_MonitorExtDevice(&u.param.machine_yesno, &u.requestId,
                                                      !m.m_Updater.isTransferRunning());
    }
    static uint32_t clockMaster(M& m, U& u)
    {
        const uint32_t result = m.m_Device.set_ModelClockMaster(&u.param.clock_master, &u.requestId);
        (void)m.m_Device.get_ModelDanteLinkStatus();
        return result;
    }
    static uint32_t etherLink(M& m, U& u)
    {
        return m.m_Device.set_ModelEtherLink(&u.param.ether_link, &u.requestId) | m.m_Device.check_EtherLinkStatus();
    }
    static uint32_t deviceList(M& m, U& u)
    {
        // The new list is stored before the link check runs, and the outcome of that check does
        // not alter the result.
        const uint32_t result = m.m_Connection.set_ModelDeviceList(&u.param.dev_list, &u.requestId);
        (void)m.m_Device.check_EtherLinkStatus();
        return result;
    }
    static uint32_t deviceLabel(M& m, U& u)
    {
        return m.m_Connection.set_ModelDeviceLabel(&u.param.dev_label, &u.requestId);
    }
    static uint32_t browsingDone(M& m, U& u)
    {
        const uint32_t result = m.m_Connection.update_CompBrowsing(&u.param.browsing_result, &u.requestId);
        // Sent whether or not the update succeeded, so an observer waiting for the end of browsing
        // is not left waiting.
        m.notify(u.param.browsing_result.machine_id, DANTE_DATA_BROWSING_COMPLETE);
        return result;
    }
    static uint32_t duplicateId(M& m, U& u)
    {
        return m.m_Connection.update_DuplexMachineId(&u.param.dup_macid, &u.requestId);
    }
    static uint32_t ipAddress(M& m, U& u)
    {
        const uint32_t result = m.m_Device.set_ModelDeviceIpAddress(&u.param.ipaddr_info, &u.requestId);
        // Comes after the store, so an observer that reads the address in the callback finds the
        // updated model.
        m.notify(kMachineLocal, DANTE_DATA_IP_ADDRESS);
        return result;
    }
    static uint32_t macAddress(M& m, U& u)
    {
        (void)m.m_Diag.set_ModelDiagMacAddress(&u.param.macaddr, &u.requestId);
        return m.m_Device.set_ModelDeviceMacAddress(&u.param.macaddr, &u.requestId);
    }
    static uint32_t switchMode(M& m, U& u)
    {
        const uint32_t result = m.m_Device.set_ModelSwitchMode(&u.param.switch_mode, &u.requestId);
        (void)m.m_Device.check_EtherLinkStatus();
        return result;
    }
    static uint32_t audioConnect(M& m, U& u)
    {
        // Both controllers need the record; the | operator makes sure the second call runs even
        // when the first one fails.
        return m.m_Device.check_AudioConnectStatus(&u.param.audio_connect, &u.requestId) |
               m.m_Patch.set_AudioConnectStatus(&u.param.audio_connect, &u.requestId);
    }
    static uint32_t chLabel(M& m, U& u) { return m.m_Patch.set_ModelChLabel(&u.param.dev_ch_label, &u.requestId); }
    static uint32_t chLabelMulti(M& m, U& u)
    {
        return m.m_Patch.set_ModelChLabelMulti(&u.param.dev_ch_label_multi, &u.requestId);
    }
    static uint32_t patch(M& m, U& u) { return m.m_Patch.set_ModelPatch(&u.param.set_patch, &u.requestId); }
    static uint32_t patchMulti(M& m, U& u)
    {
        return m.m_Patch.set_ModelPatchMulti(&u.param.set_patch_multi, &u.requestId);
    }
    static uint32_t releasePatch(M& m, U& u)
    {
        return m.m_Patch.set_ModelReleasePatch(&u.param.rel_patch, &u.requestId);
    }
    static uint32_t ddmConnect(M& m, U& u) { return m.m_Device.set_ModelDdmConnectState(&u.param.ddm_connect, &u.requestId); }
    static uint32_t ddmDomain(M& m, U& u) { return m.m_Device.set_ModelDdmDomain(&u.param.ddm_domain, &u.requestId); }
    static uint32_t ddmPolicy(M& m, U& u)
    {
        return m.m_Device.set_ModelDdmControlPolicy(&u.param.ddm_control_policy, &u.requestId);
    }
    static uint32_t gpio(M& m, U& u) { return m.m_Device.set_ModelGpioStatus(&u.param.gpio_status, &u.requestId); }
    static uint32_t diagInfo(M& m, U& u)
    {
        return m.m_Diag.set_ModelDiagBklynDiagInfo(&u.param.bklyn_diag_info, &u.requestId);
    }
    static uint32_t moduleReset(M& m, U& u)
    {
        // Resets of remote machines are accepted without any effect.
        if (u.param.machine.machine_id == kMachineLocal) {
            m.resetForRestart();
            // Has to follow the reset, which puts the state back to UNKNOWN. RESTARTING holds back
            // the DAC warning until the module is up again.
            m.m_ModelInfo.SetBK2LocalState(CModelDanteInfo::BK2_RESTARTING);
            (void)m.m_Diag.set_ModelDiagBklynStart(false);
        }
        return kDanteOk;
    }
    static uint32_t lock(M& m, U& u)
    {
        const uint32_t result = m.m_Device.set_ModelLockStatus(&u.param.lock, &u.requestId);
        // The updater is told only after the model took the lock state. It accepts the lock only
        // while READY, so the ignored failure is the ordinary case in the other states.
        if (result == kDanteOk && u.param.lock.machine_id == kMachineLocal &&
            (m.m_ModelInfo.GetInsLocalDanteInfo()->GetModelCapability() & kCapabilityDeviceLock) != 0) {
            (void)m.m_Updater.setLockState(u.param.lock.lock != 0);
        }
        return result;
    }
    static uint32_t aes67(M& m, U& u) { return m.m_Device.set_ModelAES67Mode(&u.param.curset_yesno, &u.requestId); }
    static uint32_t startBrowsing(M& m, U& u)
    {
        return m.m_Connection.update_StartBrowsing(u.param.machine.machine_id, &u.requestId);
    }
    static uint32_t startUpdate(M& m, U& u) { return m.m_Device.update_ModelStartUpdate(&u.param.update, &u.requestId); }
    static uint32_t cancelUpdate(M& m, U& u)
    {
        // The module's answer to a cancel request. With the updater in CANCELLING, code 102
        // enables abort again and the move to FINISHED reports status 8. A failure in one step
        // keeps the following ones from running.
        uint32_t result = m.m_Device.update_ModelCancelUpdate(u.param.machine.machine_id, &u.requestId);
        if (result == kDanteOk) {
            result = m.m_Updater.onChangeUpdateProgress(102);
            if (result == kDanteOk) {
                result = m.m_Updater.changeState(CARDSLOT::FWUPDATE_FINISHED);
            }
        }
        return result;
    }
    static uint32_t startDivUpdate(M& m, U& u)
    {
        return m.m_Device.update_ModelStartDivUpdate(&u.param.start_div_update, &u.requestId);
    }
    static uint32_t contDivUpdate(M& m, U& u)
    {
        return m.m_Device.update_ModelContDivUpdate(&u.param.cont_div_update, &u.requestId);
    }
    static uint32_t progressUpdate(M& m, U& u)
    {
        return m.m_Device.update_ModelProgressUpdate(&u.param.progress_update, &u.requestId);
    }
    static uint32_t progressDivUpdate(M& m, U& u)
    {
        const uint32_t result = m.m_Device.update_ModelProgressDivUpdate(&u.param.progress_div_update, &u.requestId);
        // If the device controller refuses the record, the updater does not see the code, so
        // neither the state nor the segment index moves.
        return result == kDanteOk ? m.OnRecvDivUpdateInfo(u.param.progress_div_update.progress) : result;
    }
    static uint32_t moduleUp(M& m, U&)
    {
        // Cannot be null for kMachineLocal, so no check is needed.
        CGlobalDanteInfo* local = m.GetInsDanteInfoByMachineID(kMachineLocal);
        (void)local->SetMachineID(kMachineLocal);
        (void)local->SetDeviceChInfo(0);
        (void)local->SetManageState(0);
        // The first start is no restart. From the second module-up event on, the mark waits for
        // the manufacturer record that confirms it. Example: up, up, then flags with bit 8 set
        // raises the remote reset event once.
        if (!m.m_FirstStart) {
            m.m_RestartPending = true;
        }
        m.m_FirstStart = false;
        (void)m.m_Diag.set_ModelDiagBklynStart(true);
        // Also ends RESTARTING, and with it the silence of the DAC warning.
        m.m_ModelInfo.SetBK2LocalState(CModelDanteInfo::BK2_RUNNING);
        return kDanteOk;
    }
    static uint32_t restarted(M& m, const char* warning, const char* log)
    {
        // Common path of the restart events. The model is emptied first and its state stays
        // UNKNOWN until the module reports that it is up; a null warning means that only the log
        // is written.
        m.resetForRestart();
        if (warning != nullptr) {
            (void)WMSG::requestWarningMessage(warning);
        }
        J_DEVICELOG("%s", log);
        return kDanteOk;
    }
    static uint32_t vsock(M& m, U&) { return restarted(m, "WMID_DANTE_EXECMODE_VSOCK", "[E] Dante Module Restarted!(VSOCK)\n"); }
    static uint32_t conmon(M& m, U&)
    {
        return restarted(m, "WMID_DANTE_EXECMODE_CONMON", "[E] Dante Module Restarted!(CONMON)\n");
    }
    static uint32_t routing(M& m, U&)
    {
        return restarted(m, "WMID_DANTE_EXECMODE_ROUTING", "[E] Dante Module Restarted!(ROUTING)\n");
    }
    static uint32_t browsing(M& m, U&)
    {
        return restarted(m, "WMID_DANTE_EXECMODE_BROWSING", "[E] Dante Module Restarted!(BROWSING)\n");
    }
    static uint32_t aliveStopped(M& m, U&) { return restarted(m, "WMID_DANTE_RESTARTED", "[E] Dante Error(AUXB)!\n"); }
    static uint32_t safeMode(M& m, U&)
    {
        (void)restarted(m, nullptr, "[E] Dante Module is SafeMode!\n");
        // Must come after the reset above, which clears the flag.
        m.m_ModelInfo.SetBK2SafeMode(true);
        return kDanteOk;
    }
    static uint32_t dacError(M& m, U&)
    {
        // During an expected restart the user is not warned, though the log line is still written.
        // After the other restart events the state is UNKNOWN, so the warning does appear.
        if (m.m_ModelInfo.GetBK2LocalState() != CModelDanteInfo::BK2_RESTARTING) {
            (void)WMSG::requestWarningMessage("WMID_DANTE_DAC_ERROR");
        }
        J_DEVICELOG("[E] Dante Error(DAC)!\n");
        return kDanteOk;
    }
    static uint32_t apiError(M&, U&)
    {
        (void)WMSG::requestWarningMessage("WMID_DANTE_API_ERROR");
        J_DEVICELOG("[E] Dante Error(API)!\n");
        return kDanteOk;
    }
};

// Kinds 0x1xx and 0x2xx of one datum are handled alike; 2001 and up are the
// control task's own events (2003 has no handler). 0x119 (281) and 0x21B
// (539) are not forwarded by the control layer; their rows stay.
const CModelDanteManager::DispatchRow CModelDanteManager::kDispatch[] = {
    {{260, 516, 0, 0}, &ManagerHandlers::deviceInfo},
    {{262, 519, 0, 0}, &ManagerHandlers::capability},
    {{263, 520, 0, 0}, &ManagerHandlers::manufacturer},
    {{268, 526, 0, 0}, &ManagerHandlers::latency},
    {{269, 527, 0, 0}, &ManagerHandlers::fs},
    {{270, 528, 0, 0}, &ManagerHandlers::bitDepth},
    {{271, 529, 0, 0}, &ManagerHandlers::preferredMaster},
    {{272, 530, 0, 0}, &ManagerHandlers::slaveExtClock},
    {{273, 531, 0, 0}, &ManagerHandlers::monitor},
    {{274, 532, 0, 0}, &ManagerHandlers::clockMaster},
    {{277, 535, 0, 0}, &ManagerHandlers::etherLink},
    {{278, 536, 0, 0}, &ManagerHandlers::deviceList},
    {{279, 537, 0, 0}, &ManagerHandlers::deviceLabel},
    {{280, 538, 0, 0}, &ManagerHandlers::chLabel},
    {{281, 539, 540, 0}, &ManagerHandlers::chLabelMulti},
    {{282, 545, 0, 0}, &ManagerHandlers::browsingDone},
    {{284, 547, 0, 0}, &ManagerHandlers::duplicateId},
    {{286, 552, 0, 0}, &ManagerHandlers::patch},
    {{287, 0, 0, 0}, &ManagerHandlers::patchMulti},
    {{292, 565, 0, 0}, &ManagerHandlers::ipAddress},
    {{293, 566, 0, 0}, &ManagerHandlers::macAddress},
    {{297, 570, 0, 0}, &ManagerHandlers::switchMode},
    {{299, 572, 0, 0}, &ManagerHandlers::audioConnect},
    {{301, 574, 0, 0}, &ManagerHandlers::ddmConnect},
    {{302, 575, 0, 0}, &ManagerHandlers::ddmDomain},
    {{303, 576, 0, 0}, &ManagerHandlers::ddmPolicy},
    {{305, 580, 0, 0}, &ManagerHandlers::gpio},
    {{308, 583, 0, 0}, &ManagerHandlers::diagInfo},
    {{517, 0, 0, 0}, &ManagerHandlers::moduleReset},
    {{524, 0, 0, 0}, &ManagerHandlers::lock},
    {{525, 0, 0, 0}, &ManagerHandlers::aes67},
    {{544, 0, 0, 0}, &ManagerHandlers::startBrowsing},
    {{556, 0, 0, 0}, &ManagerHandlers::releasePatch},
    {{586, 0, 0, 0}, &ManagerHandlers::startUpdate},
    {{587, 0, 0, 0}, &ManagerHandlers::cancelUpdate},
    {{588, 0, 0, 0}, &ManagerHandlers::startDivUpdate},
    {{589, 0, 0, 0}, &ManagerHandlers::contDivUpdate},
    {{590, 0, 0, 0}, &ManagerHandlers::progressUpdate},
    {{591, 0, 0, 0}, &ManagerHandlers::progressDivUpdate},
    {{BCA_CTRL::DANTE_EVENT_MODULE_UP, 0, 0, 0}, &ManagerHandlers::moduleUp},
    {{BCA_CTRL::DANTE_EVENT_EXECMODE_VSOCK, 0, 0, 0}, &ManagerHandlers::vsock},
    {{BCA_CTRL::DANTE_EVENT_EXECMODE_CONMON, 0, 0, 0}, &ManagerHandlers::conmon},
    {{BCA_CTRL::DANTE_EVENT_EXECMODE_ROUTING, 0, 0, 0}, &ManagerHandlers::routing},
    {{BCA_CTRL::DANTE_EVENT_EXECMODE_BROWSING, 0, 0, 0}, &ManagerHandlers::browsing},
    {{BCA_CTRL::DANTE_EVENT_ALIVE_STOPPED, 0, 0, 0}, &ManagerHandlers::aliveStopped},
    {{BCA_CTRL::DANTE_EVENT_SAFE_MODE, 0, 0, 0}, &ManagerHandlers::safeMode},
    {{BCA_CTRL::DANTE_EVENT_DAC_ERROR, 0, 0, 0}, &ManagerHandlers::dacError},
    {{BCA_CTRL::DANTE_EVENT_API_ERROR, 0, 0, 0}, &ManagerHandlers::apiError},
};
// Derived from the table, so a new row needs no change here. The scan stops at the first match, so
// a kind listed in two rows would reach only the earlier one, and a kind placed after a zero in
// its row would not be found.
const size_t CModelDanteManager::kDispatchRows = sizeof(kDispatch) / sizeof(kDispatch[0]);

}  // namespace DANTE_CTRL

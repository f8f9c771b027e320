/*
 * Builds the requests that set or read the module's own settings, and takes in the answers. When
 * the library leaves request id 0, nothing is outstanding, and most methods then run the matching
 * update at once on the same record. An update may issue a follow-up request in the caller's work
 * record: a MAC address leads to manufacturer and label, an execution mode to a pending reset, a
 * reported setting to the one wanted at power-on. Capability bits cached in the local info decide
 * which settings may be sent, so the capability answer has to arrive before them.
 */
#include "bca_ctrl/BcaSeqDeviceController.h"

#include "TavrinDante/bca_plf.h"
#include "TavrinDante/slot_err.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Both calls sit in one expression, so the macro works as a single statement, and __LINE__ gives
// the line of the place that logs.
#define DEVCTRL_LOG(...)                                                                      \
    ((void)jlib_cfg_devicelog_head("lib/bca_ctrl/CBcaSeqDeviceController", __LINE__), \
     (void)jlib_cfg_devicelog_msg(__VA_ARGS__))

namespace BCA_CTRL {

namespace {

// A reset that is refused each time passes 32 x 100 = 3200 to svcWaiTsk in total, and a label 32 x
// 200 = 6400. The calling task is held up for all of it.
constexpr unsigned kResetAttempts = 32;
constexpr unsigned kResetPauseMs = 100;
constexpr unsigned kLabelAttempts = 32;
constexpr unsigned kLabelPauseMs = 200;
// Indexed by machine number. With one entry only machine 0 is valid, so users must check the
// number before indexing.
const char* const kModelNames[] = {"HL12-R"};

// Offset 2 is the byte right after the 16-bit machine number, where the single-value records carry
// their value.
uint8_t byteOf(const bca_param_u* r, size_t at) { return reinterpret_cast<const uint8_t*>(r)[at]; }

// Returns a copy, so a change takes effect only after SetModelPowerOnSetInfo writes it back.
T_MODEL_POWERON_SET_ITEMS items()
{
    T_MODEL_POWERON_SET_ITEMS i;
    (void)GetInsBcaLocalInfo()->GetModelPowerOnSetInfo(&i);
    return i;
}

}  // namespace

// Issues the request and looks at the id. Any id but 0, kReqNotIssued included, passes on the
// result of issue. Id 0 runs the update on the parameters just sent, and its result replaces that
// of issue; without an update the result of issue stands. The work record then carries the answer
// kind.
uint32_t CBcaSeqDeviceController::common(Work* work, uint16_t kind, CBCA_API::Method method, uint16_t answerKind,
                                         Update update)
{
    const uint32_t result = issue(work, kind, method);
    if (work->requestId != kReqNone) {
        return result;
    }
    uint32_t out = result;
    if (update != nullptr) {
        out = (this->*update)(work, &work->param);
    }
    work->kind = answerKind;
    return out;
}

// The same record serves as request and, when the call finishes at once, as answer. The update
// then sees the value just asked for as the reported one.
uint32_t CBcaSeqDeviceController::machineValue(Work* work, unsigned short machine, unsigned char value,
                                               uint16_t kind, CBCA_API::Method method, uint16_t answerKind,
                                               Update update)
{
    bca_param_machine_yesno_t* r = record<bca_param_machine_yesno_t>(work, 4);
    r->machine_id = machine;
    r->value = value;
    return common(work, kind, method, answerKind, update);
}

uint32_t CBcaSeqDeviceController::machineRead(Work* work, unsigned short machine, uint16_t kind,
                                              CBCA_API::Method method, uint16_t answerKind, Update update)
{
    record<bca_param_machine_t>(work, 4)->machine_id = machine;
    return common(work, kind, method, answerKind, update);
}

// Tries until the library accepts, with a pause after each refusal, the last one included. The id
// is preset to kReqNotIssued so that a refusal cannot be mistaken for id 0. The result is that of
// the last attempt.
uint32_t CBcaSeqDeviceController::repeatReboot(Work* work, unsigned char mode)
{
    bca_param_reboot_t* r = record<bca_param_reboot_t>(work, 4);
    r->mode = mode;
    work->kind = 5;
    work->requestId = kReqNotIssued;
    uint32_t result = kCtrlFail;
    for (unsigned attempt = 0; attempt < kResetAttempts; ++attempt) {
        result = GetInsBcaApi()->SetReboot(&work->requestId, &work->param);
        if (result == 0) {
            break;
        }
        (void)svcWaiTsk(kResetPauseMs);
    }
    return result;
}

uint32_t CBcaSeqDeviceController::request_BK2Reboot(Work* work, unsigned char mode)
{
    // Bit 0x0002 permits a reset. initialize clears it, so a second reboot is refused until the
    // capability has been reported again. This exit leaves the cached state as it was.
    if ((info()->GetBcaCapabilityFlg() & 0x0002) == 0) {
        DEVCTRL_LOG(" # # ERROR! # #   GUARD TO RESET : FLAG = 0x%04X\n", info()->GetBcaCapabilityFlg());
        return kCtrlBadArg;
    }
    const uint32_t result = repeatReboot(work, mode);
    if (result == 0) {
        DEVCTRL_LOG("[BK2 EVENT] START REBOOT SEQUENCE\n");
    }
    if (work->requestId == kReqNone) {
        work->kind = 0x205;
    }
    // Runs whatever the result was, and empties the request tables along with the cached state.
    // The power-on items survive it.
    info()->initialize();
    return result;
}

// Chooses between two ways. A module whose lock status is not 1 and whose local policy is 3 gets a
// reboot with the given mode, provided the capability allows it. Any other state goes to the
// forced initialisation. Since initialize sets the policy to 0, the second way is taken until a
// policy has been reported.
uint32_t CBcaSeqDeviceController::request_BK2FactoryReset(Work* work, unsigned char mode)
{
    uint32_t result;
    if (info()->GetBk2LockStatus() != 1 && info()->GetBk2ContPolicyLocal() == 3) {
        if ((info()->GetBcaCapabilityFlg() & 0x0002) == 0) {
            DEVCTRL_LOG(" # # ERROR! # #   GUARD TO RESET : FLAG = 0x%04X\n", info()->GetBcaCapabilityFlg());
            return kCtrlBadArg;
        }
        result = repeatReboot(work, mode);
        if (result == 0) {
            DEVCTRL_LOG("[BK2 EVENT] START FACTORY RESET SEQUENCE\n");
        }
        if (work->requestId == kReqNone) {
            work->kind = kKindNeverForwarded;
        }
    } else {
        result = request_BK2ForceInit(work);
    }
    info()->initialize();
    return result;
}

// Repeats like repeatReboot but tests no capability bit, so it also works before the capability is
// known.
uint32_t CBcaSeqDeviceController::request_BK2ForceInit(Work* work)
{
    work->kind = 6;
    work->requestId = kReqNotIssued;
    uint32_t result = kCtrlFail;
    for (unsigned attempt = 0; attempt < kResetAttempts; ++attempt) {
        result = GetInsBcaApi()->SetForceInit(&work->requestId, &work->param);
        if (result == 0) {
            break;
        }
        (void)svcWaiTsk(kResetPauseMs);
    }
    if (work->requestId == kReqNone) {
        work->kind = 0x20B;
    }
    info()->initialize();
    return result;
}

uint32_t CBcaSeqDeviceController::request_BK2Reset(Work* work)
{
    (void)port_Reset_DNT(1);
    (void)oswrap_WaiTsk(1);
    (void)port_Reset_DNT(0);
    DEVCTRL_LOG("[BK2 EVENT] START BK2 HARD RESET SEQUENCE\n");
    // The reset line gives no library answer, so the record must not look like an outstanding
    // request.
    work->requestId = kReqNone;
    work->kind = kKindNeverForwarded;
    info()->initialize();
    return 0;
}

uint32_t CBcaSeqDeviceController::request_GetExecMode(Work* work)
{
    // Needed here because common uses the record without a check.
    if (work == nullptr) {
        return kCtrlFail;
    }
    return common(work, 0x105, &CBCA_API::GetExecMode, 0x206, &CBcaSeqDeviceController::update_BK2ExecMode);
}

uint32_t CBcaSeqDeviceController::update_BK2ExecMode(Work* work, const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_BK2ExecMode : pExecMode = NULL\n");
        return kCtrlFail;
    }
    const uint8_t mode = byteOf(record, 2);
    info()->SetBk2ExecMode(mode);
    DEVCTRL_LOG("[BK2 EVENT] ExecMode = 0x%x\n", mode);
    // The startup flag is set before any reset is considered, so it records the report even when
    // the module is about to restart.
    info()->SetModelZQStartupUpdatedFlag(1);
    // Only mode 1 with a work record to carry the request goes on to the pending reset. The item
    // is not cleared here but in update_BK2Reboot.
    if (mode != 1 || work == nullptr) {
        return 0;
    }
    const uint8_t pending = items().pendingReset;
    if (pending == 0) {
        return request_BK2Reboot(work, 0);
    }
    if (pending == 1) {
        return request_BK2FactoryReset(work, 1);
    }
    return 0;
}

uint32_t CBcaSeqDeviceController::update_CapabilityFlg(Work*, const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_CapabilityFlg : pCapaFlg = NULL\n");
        return kCtrlFail;
    }
    // The request guards read this value. For example, 0x021A holds 0x0200, 0x0010, 0x0008 and
    // 0x0002: it allows reset, sample rate, bit depth and external clock, but not the switch mode,
    // which needs 0x2000.
    return info()->SetBcaCapabilityFlg(record->capability.capability);
}

uint32_t CBcaSeqDeviceController::update_Manufacturer(const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_Manufacturer : p_param_manf = NULL\n");
        return kCtrlFail;
    }
    // request_SetManufacturer sends this serial id back, so the manufacturer answer must come
    // before it or zeros are sent.
    return info()->SetManfSerialID(record->manf.serial_id);
}

uint32_t CBcaSeqDeviceController::update_ManufacturerSet(const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_ManufacturerSet : p_param_manf_set = NULL\n");
        return kCtrlFail;
    }
    return 0;
}

uint32_t CBcaSeqDeviceController::update_ClockMaster(const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_ClockMaster : p_param_clk_master = NULL\n");
        return kCtrlFail;
    }
    return 0;
}

uint32_t CBcaSeqDeviceController::update_DeviceLockStatus(const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_DeviceLockStatus : p_param_lock = NULL\n");
        return kCtrlFail;
    }
    return info()->SetBk2LockStatus(record->lock.lock);
}

uint32_t CBcaSeqDeviceController::update_Aes67ModeEnable(Work*, const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_Aes67ModeEnable : p_param_curset_yesno = NULL\n");
        return kCtrlFail;
    }
    // Only kind 0 reaches the cache. request_SetAes67ModeEnable writes kind 1, so a set that
    // finishes at once does not change the cached mode.
    if (record->curset_yesno.value_kind == 0) {
        (void)info()->SetBk2Aes67Mode(record->curset_yesno.value);
    }
    return 0;
}

uint32_t CBcaSeqDeviceController::update_DdmConnectState(const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_DdmConnectState : p_param_ddm_connect = NULL\n");
        return kCtrlFail;
    }
    return info()->SetBk2DdmConnState(record->ddm_connect.state);
}

uint32_t CBcaSeqDeviceController::update_DdmDomain(const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_DdmDomain : p_param_ddm_domain = NULL\n");
        return kCtrlFail;
    }
    (void)info()->SetBk2DdmDomainKind(record->ddm_domain.domain_kind);
    return info()->SetBk2DdmDomainUuid(record->ddm_domain.uuid);
}

uint32_t CBcaSeqDeviceController::update_DdmControlPolicy(const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_DdmControlPolicy : p_param_ddm_cont_policy = NULL\n");
        return kCtrlFail;
    }
    (void)info()->SetBk2ContPolicyLocal(record->ddm_control_policy.local_policy);
    return info()->SetBk2ContPolicyRemote(record->ddm_control_policy.remote_policy);
}

// Stores both addresses first, because the label may be built from the first one. Manufacturer and
// label then use the same work record one after the other, and the combined result is nonzero if
// either failed.
uint32_t CBcaSeqDeviceController::update_MacAddress(Work* work, const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_MacAddress : pMacAddr = NULL\n");
        return kCtrlFail;
    }
    (void)info()->SetMacAddr(0, record->macaddr.mac[0]);
    (void)info()->SetMacAddr(1, record->macaddr.mac[1]);
    const T_MODEL_POWERON_SET_ITEMS i = items();
    if (i.machine == 0xFFFF || work == nullptr) {
        return 0;
    }
    uint32_t result = request_SetManufacturer(work, i.machine, i.version);
    result |= request_SetDeviceLabel(work, i.machine, i.labelNumber);
    return result;
}

uint32_t CBcaSeqDeviceController::request_SetDeviceLabel(Work* work, unsigned short machine, unsigned short number)
{
    // A nonzero m_SwitchModeRequest holds the label back; update_SwitchMode sets it to 0 again.
    if (machine != 0 || number != 0 || m_SwitchModeRequest != 0) {
        return kCtrlFail;
    }
    uint8_t mac[6] = {};
    (void)info()->GetMacAddr(0, mac);
    uint8_t cached[BCA_LABEL_LEN] = {};
    (void)info()->GetDeviceLabel(cached);
    // One byte longer than the label, so a label that fills all 32 bytes still ends in a zero for
    // the string calls.
    char current[BCA_LABEL_LEN + 1] = {};
    std::memcpy(current, cached, BCA_LABEL_LEN);
    char wanted[96] = {};
    // A label that still begins with the default name is replaced by one made from the number, the
    // model name and the last three MAC bytes. An address ending in 0a, 1b, 2c gives the suffix
    // 0a1b2c.
    if (std::strncmp(current, "BKLYN-II", 8) == 0) {
        std::snprintf(wanted, sizeof(wanted), "J%03X-Jolvar-%s-%02x%02x%02x", number, kModelNames[machine], mac[3],
                      mac[4], mac[5]);
    } else if (current[0] == 0) {
        // No label is known yet, so there is nothing to derive a new one from.
        return 0;
    } else {
        // The first five characters are taken as the old prefix and replaced. With number 0,
        // "J005-Stage" becomes "J000-Stage", and a label of five characters or fewer leaves just
        // "J000-".
        std::snprintf(wanted, sizeof(wanted), "J%03X-%s", number, std::strlen(current) > 5 ? current + 5 : "");
    }
    uint8_t label[BCA_LABEL_LEN] = {};
    // Longer text is cut at 32 bytes and shorter text stays zero-filled, so the comparison below
    // covers the full field.
    std::memcpy(label, wanted, std::min<size_t>(std::strlen(wanted), BCA_LABEL_LEN));
    if (std::memcmp(label, cached, BCA_LABEL_LEN) == 0) {
        return 0;
    }
    // The label checks read the byte after the 32 label bytes as a would-be
    // 33rd character: a record used before (the manufacturer's at power-on)
    // must not leave one there.
    bca_param_dev_label_t* r = record<bca_param_dev_label_t>(work, sizeof(bca_param_dev_label_t) + 1);
    std::memcpy(r->label, label, BCA_LABEL_LEN);
    work->kind = 17;
    work->requestId = kReqNotIssued;
    uint32_t result = kCtrlFail;
    for (unsigned attempt = 0; attempt < kLabelAttempts; ++attempt) {
        result = GetInsBcaApi()->SetDeviceLabel(&work->requestId, &work->param);
        if (result == 0) {
            break;
        }
        (void)svcWaiTsk(kLabelPauseMs);
    }
    // Accepted with id 0 means already done, so the label is cached here. The new text begins with
    // J and not with the default name, so update_DeviceLabel does not ask for another.
    if (result == 0 && work->requestId == kReqNone) {
        const uint32_t updated = update_DeviceLabel(work, &work->param);
        work->kind = 0x219;
        return updated;
    }
    return result;
}

// The label is cached before anything else, since request_SetDeviceLabel works from the cached
// copy. A default name is replaced only once a MAC address is known; if the address comes later,
// update_MacAddress makes the request instead. Either order of answers therefore works.
uint32_t CBcaSeqDeviceController::update_DeviceLabel(Work* work, const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_DeviceLabel : p_param_dev_label = NULL\n");
        return kCtrlFail;
    }
    (void)info()->SetDeviceLabel(record->dev_label.label);
    uint8_t mac[6] = {};
    (void)info()->GetMacAddr(0, mac);
    const uint8_t zero[6] = {};
    if (work != nullptr && std::memcmp(record->dev_label.label, "BKLYN-II", 8) == 0 &&
        std::memcmp(mac, zero, 6) != 0) {
        const T_MODEL_POWERON_SET_ITEMS i = items();
        return request_SetDeviceLabel(work, i.machine, i.labelNumber);
    }
    return 0;
}

// Packs major into bits 12 to 14, two minor digits into bits 4 to 11 and the revision into the low
// four. 0x1230 gives "V1.23", and 0x1232 gives "r1.23c", since 'a' + 2 is 'c'. If major and minor
// are both 0 the text is empty, whatever the revision.
void CBcaSeqDeviceController::versionText(unsigned short version, char* out, size_t size)
{
    const unsigned major = (version >> 12) & 0x7;
    const unsigned minor = ((version >> 8) & 0xF) * 10 + ((version >> 4) & 0xF);
    const unsigned revision = version & 0xF;
    if (size == 0) {
        return;
    }
    out[0] = 0;
    if (major == 0 && minor == 0) {
        return;
    }
    if (revision == 0) {
        std::snprintf(out, size, "V%u.%02u", major, minor);
    } else {
        std::snprintf(out, size, "r%u.%02u%c", major, minor, static_cast<char>('a' + revision));
    }
}

uint32_t CBcaSeqDeviceController::request_SetManufacturer(Work* work, unsigned short machine, unsigned short version)
{
    if (machine != 0 || version == 0xFFFF) {
        return kCtrlFail;
    }
    uint8_t serial[8] = {};
    (void)info()->GetManfSerialID(serial);
    bca_param_manf_set_t* r = record<bca_param_manf_set_t>(work, sizeof(bca_param_manf_set_t));
    std::memcpy(r->model_name, kModelNames[machine], std::strlen(kModelNames[machine]));
    r->major = static_cast<uint8_t>((version >> 12) & 0x7);
    // Two nibbles make one number: 2 and 3 give 23. Even 15 and 15 give only 165, which fits the
    // byte.
    r->minor = static_cast<uint8_t>(((version >> 8) & 0xF) * 10 + ((version >> 4) & 0xF));
    r->revision = static_cast<uint16_t>(version & 0xF);
    std::memcpy(r->serial_id, serial, sizeof(serial));
    // One byte more than the 16-byte field leaves room for the terminator, which is not copied
    // into the record.
    char text[17] = {};
    versionText(version, text, sizeof(text));
    std::memcpy(r->version_text, text, std::strlen(text));
    const uint32_t result = issue(work, 8, &CBCA_API::SetManufacturer);
    if (work->requestId == kReqNone) {
        (void)update_ManufacturerSet(&work->param);
        work->kind = kKindNeverForwarded;
    }
    return result;
}

uint32_t CBcaSeqDeviceController::request_SetSwitchMode(Work* work, unsigned short machine, unsigned char mode)
{
    // A refused set still issues a read through the same work record, so the current mode can be
    // reported. The result is kCtrlBadArg even if that read was accepted. The other guarded
    // settings follow the same pattern.
    if ((info()->GetBcaCapabilityFlg() & 0x2000) == 0) {
        DEVCTRL_LOG(" # # ERROR! # #   GUARD TO SET REDUNDANCY : FLAG = 0x%04X\n", info()->GetBcaCapabilityFlg());
        (void)request_GetSwitchMode(work, machine);
        return kCtrlBadArg;
    }
    bca_param_switch_mode_t* r = record<bca_param_switch_mode_t>(work, 4);
    r->value_kind = 1;
    r->mode = mode;
    const uint32_t result = issue(work, 34, &CBCA_API::SetSwitchMode);
    // Remembered so that request_SetDeviceLabel refuses while the change is outstanding.
    m_SwitchModeRequest = work->requestId;
    if (work->requestId != kReqNone) {
        return result;
    }
    // The record still holds value kind 1, so a change that finishes at once goes straight on to
    // the reboot in update_SwitchMode.
    const uint32_t updated = update_SwitchMode(work, &work->param);
    work->kind = 0x23A;
    return updated;
}

uint32_t CBcaSeqDeviceController::request_GetSwitchMode(Work* work, unsigned short machine)
{
    bca_param_switch_mode_t* r = record<bca_param_switch_mode_t>(work, 4);
    r->machine_id = machine;
    // No update is passed, so a read that finishes at once does not trigger the power-on setting
    // or a reboot.
    return common(work, 297, &CBCA_API::GetSwitchMode, 0x23A, nullptr);
}

uint32_t CBcaSeqDeviceController::request_SetBitDepth(Work* work, unsigned short machine, unsigned char depth)
{
    if ((info()->GetBcaCapabilityFlg() & 0x0010) == 0) {
        DEVCTRL_LOG(" # # ERROR! # #   GUARD TO SET BIT DEPTH : FLAG = 0x%04X\n", info()->GetBcaCapabilityFlg());
        (void)request_GetBitDepth(work, machine);
        return kCtrlBadArg;
    }
    return machineValue(work, machine, depth, 13, &CBCA_API::SetBitDepth, 0x210, &CBcaSeqDeviceController::update_BitDepth);
}

uint32_t CBcaSeqDeviceController::request_GetBitDepth(Work* work, unsigned short machine)
{
    return machineRead(work, machine, 270, &CBCA_API::GetBitDepth, 0x210, &CBcaSeqDeviceController::update_BitDepth);
}

uint32_t CBcaSeqDeviceController::request_SetLatency(Work* work, unsigned short machine, unsigned char latency)
{
    return machineValue(work, machine, latency, 11, &CBCA_API::SetLatency, 0x20E, &CBcaSeqDeviceController::update_Latency);
}

uint32_t CBcaSeqDeviceController::request_GetLatency(Work* work, unsigned short machine)
{
    return machineRead(work, machine, 268, &CBCA_API::GetLatency, 0x20E, &CBcaSeqDeviceController::update_Latency);
}

uint32_t CBcaSeqDeviceController::request_SetPreferredMaster(Work* work, unsigned short machine, unsigned char value)
{
    return machineValue(work, machine, value, 14, &CBCA_API::SetPreferredMaster, 0x211,
                        &CBcaSeqDeviceController::update_PreferredMaster);
}

uint32_t CBcaSeqDeviceController::request_SetSlaveExtClock(Work* work, unsigned short machine, unsigned char value)
{
    // This guard works the other way round: a set bit 0x0080 forbids the change. initialize sets
    // that bit, so the request is refused until the module reports a capability without it.
    if ((info()->GetBcaCapabilityFlg() & 0x0080) != 0) {
        DEVCTRL_LOG(" # # ERROR! # #   GUARD TO SET EXT WCLK : FLAG = 0x%04X\n", info()->GetBcaCapabilityFlg());
        (void)request_GetSlaveExtClock(work, machine);
        return kCtrlBadArg;
    }
    return machineValue(work, machine, value, 15, &CBCA_API::SetSlaveExtClock, 0x212,
                        &CBcaSeqDeviceController::update_SlaveExtClock);
}

uint32_t CBcaSeqDeviceController::request_GetSlaveExtClock(Work* work, unsigned short machine)
{
    work->param.machine.machine_id = machine;
    return common(work, 272, &CBCA_API::GetSlaveExtClock, 0x212, nullptr);
}

uint32_t CBcaSeqDeviceController::request_SetFs(Work* work, unsigned short machine, unsigned char code)
{
    const uint32_t flags = info()->GetBcaCapabilityFlg();
    // Both bits are needed. With 0x0008 alone the request is refused and the second message
    // logged; without 0x0008 the first is logged, whatever 0x0200 says.
    if ((flags & 0x0008) == 0 || (flags & 0x0200) == 0) {
        if ((flags & 0x0008) == 0) {
            DEVCTRL_LOG(" # # ERROR! # #   GUARD TO SET FS : FLAG = 0x%04X\n", flags);
        } else {
            DEVCTRL_LOG(" # # ERROR! # #   GUARD TO SET PULL UPS: FLAG = 0x%04X\n", flags);
        }
        (void)request_GetFs(work, machine);
        return kCtrlBadArg;
    }
    return machineValue(work, machine, code, 12, &CBCA_API::SetFs, 0x20F, &CBcaSeqDeviceController::update_Fs);
}

uint32_t CBcaSeqDeviceController::request_GetFs(Work* work, unsigned short machine)
{
    return machineRead(work, machine, 269, &CBCA_API::GetFs, 0x20F, &CBcaSeqDeviceController::update_Fs);
}

uint32_t CBcaSeqDeviceController::request_SetAes67ModeEnable(Work* work, unsigned short machine, unsigned char on)
{
    if ((info()->GetBcaCapabilityFlg() & 0x04000000u) == 0) {
        DEVCTRL_LOG(" # # ERROR! # #   GUARD TO SET AES67 : FLAG = 0x%04X\n", info()->GetBcaCapabilityFlg());
        (void)request_GetAes67ModeEnable(work, machine);
        return kCtrlBadArg;
    }
    bca_param_curset_yesno_t* r = record<bca_param_curset_yesno_t>(work, 4);
    r->machine_id = machine;
    // Marks the record as a new setting, which update_Aes67ModeEnable tells apart from a current
    // value.
    r->value_kind = 1;
    r->value = on;
    return common(work, 9, &CBCA_API::SetAes67ModeEnable, 0x20D, &CBcaSeqDeviceController::update_Aes67ModeEnable);
}

uint32_t CBcaSeqDeviceController::request_GetAes67ModeEnable(Work* work, unsigned short machine)
{
    bca_param_curset_yesno_t* r = record<bca_param_curset_yesno_t>(work, 4);
    r->machine_id = machine;
    return common(work, 267, &CBCA_API::GetAes67ModeEnable, 0x20D, &CBcaSeqDeviceController::update_Aes67ModeEnable);
}

// Repeats the steps of common by hand, because update_DeviceLockStatus takes no work record and
// does not fit the Update type.
uint32_t CBcaSeqDeviceController::request_GetDeviceLockStatus(Work* work, unsigned short machine)
{
    work->param.machine.machine_id = machine;
    const uint32_t result = issue(work, 266, &CBCA_API::GetDeviceLock);
    if (work->requestId != kReqNone) {
        return result;
    }
    work->kind = 0x20C;
    return update_DeviceLockStatus(&work->param);
}

uint32_t CBcaSeqDeviceController::request_GetIpAddress(Work* work, unsigned short machine)
{
    work->param.machine.machine_id = machine;
    return common(work, 292, &CBCA_API::GetIPInfo, 0x235, nullptr);
}

uint32_t CBcaSeqDeviceController::request_SetLocalIpAddress(Work* work, const unsigned char* text, unsigned char length)
{
    // 82 bytes are the 16-bit machine number and 80 text bytes. A length of 80 is accepted and 81
    // refused; null text is allowed only with length 0.
    bca_param_tmp_text_t* r = record<bca_param_tmp_text_t>(work, 82);
    if (length > 80 || (text == nullptr && length > 0)) {
        return kCtrlFail;
    }
    if (length > 0) {
        std::memcpy(r->text, text, length);
    }
    return common(work, 54, &CBCA_API::SetTmpText, 0x259, nullptr);
}

uint32_t CBcaSeqDeviceController::request_GetGpioStatus(Work* work, unsigned short machine)
{
    work->param.machine.machine_id = machine;
    return common(work, 305, &CBCA_API::GetGpioStatus, 0x244, nullptr);
}

uint32_t CBcaSeqDeviceController::request_SetGpioOutput(Work* work, unsigned short machine, unsigned int first,
                                                        unsigned int second)
{
    bca_param_gpio_output_t* r = record<bca_param_gpio_output_t>(work);
    r->machine_id = machine;
    r->first = first;
    r->second = second;
    // Uses the same answer kind as request_GetGpioStatus, so both arrive as one kind of answer.
    return common(work, 38, &CBCA_API::SetGpioOutput, 0x244, nullptr);
}

uint32_t CBcaSeqDeviceController::request_ExecIdentify(Work* work, unsigned short machine)
{
    work->param.machine.machine_id = machine;
    return common(work, 22, &CBCA_API::ExecIdentify, 0x225, nullptr);
}

uint32_t CBcaSeqDeviceController::request_StartUpdate(Work* work, unsigned short machine, unsigned char updateKind,
                                                      const void* image, unsigned int size)
{
    bca_param_update_t* r = record<bca_param_update_t>(work);
    r->machine_id = machine;
    r->kind = updateKind;
    r->size = size;
    // Only the pointer goes into the record, so the caller must keep the image in place for as
    // long as the request may read it. The block updates below do the same.
    r->data = static_cast<const uint8_t*>(image);
    return common(work, 44, &CBCA_API::StartUpdate, 0x24A, nullptr);
}

uint32_t CBcaSeqDeviceController::request_StartDivUpdate(Work* work, unsigned short machine, unsigned char updateKind,
                                                         unsigned int size, const void* data, unsigned int length,
                                                         unsigned short block, unsigned char flag)
{
    bca_param_start_div_update_t* r = record<bca_param_start_div_update_t>(work);
    r->machine_id = machine;
    r->kind = updateKind;
    // Here size is the caller's total and length belongs to the data passed with this call.
    // request_ContDivUpdate has no total and puts its data length in the size field.
    r->size = size;
    r->flags = flag;
    r->block = block;
    r->length = length;
    r->data = static_cast<const uint8_t*>(data);
    return common(work, 46, &CBCA_API::StartDivUpdate, 0x24C, nullptr);
}

uint32_t CBcaSeqDeviceController::request_ContDivUpdate(Work* work, unsigned short machine, const void* data,
                                                        unsigned int length, unsigned short block, unsigned char flag)
{
    bca_param_cont_div_update_t* r = record<bca_param_cont_div_update_t>(work);
    r->machine_id = machine;
    r->flags = flag;
    r->block = block;
    r->size = length;
    r->data = static_cast<const uint8_t*>(data);
    return common(work, 47, &CBCA_API::ContDivUpdate, 0x24D, nullptr);
}

uint32_t CBcaSeqDeviceController::request_CancelUpdate(Work* work, unsigned short machine)
{
    work->param.machine.machine_id = machine;
    return common(work, 45, &CBCA_API::CancelUpdate, 0x24B, nullptr);
}

// Applies a power-on setting once the module has reported its present value. If latency 2 is
// wanted and 1 reported, the item becomes kItemNone and request_SetLatency is called with 2. The
// next report finds no item and does nothing. An equal value or a null work record uses up the
// item without a request.
uint32_t CBcaSeqDeviceController::reapply(Work* work, const bca_param_u* record,
                                          uint8_t T_MODEL_POWERON_SET_ITEMS::*item, uint8_t reported,
                                          uint32_t (CBcaSeqDeviceController::*follow)(Work*, unsigned short,
                                                                                      unsigned char))
{
    T_MODEL_POWERON_SET_ITEMS i = items();
    const uint8_t wanted = i.*item;
    // Must be written back before the follow-up request, which can finish at once and come back
    // here through the same update. With the item still set, that could repeat.
    i.*item = kItemNone;
    (void)info()->SetModelPowerOnSetInfo(&i);
    if (wanted != kItemNone && wanted != reported && work != nullptr) {
        // Read before the call, because the record may lie in the work record that the follow-up
        // request overwrites.
        const unsigned short machine = record->machine.machine_id;
        return (this->*follow)(work, machine, wanted);
    }
    return 0;
}

uint32_t CBcaSeqDeviceController::update_SwitchMode(Work* work, const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_SwitchMode : p_param_switch_mode = NULL\n");
        return kCtrlFail;
    }
    // Taken out first, since the requests below may overwrite the record it comes from.
    const uint8_t selector = record->switch_mode.value_kind;
    // Cleared before reapply, whose follow-up request may store a new id here.
    m_SwitchModeRequest = 0;
    uint32_t result = reapply(work, record, &T_MODEL_POWERON_SET_ITEMS::switchMode, record->switch_mode.mode,
                              &CBcaSeqDeviceController::request_SetSwitchMode);
    // Kind 1 is what request_SetSwitchMode writes, so a completed change is followed by a reboot,
    // while a mere report of the mode is not. The reboot's result replaces that of reapply.
    if (selector == 1 && work != nullptr) {
        result = request_BK2Reboot(work, 0);
    }
    return result;
}

// Generates the handlers that differ only in item, log text and follow-up request. Each takes the
// reported value from byte 2 of the record.
#define DEVCTRL_REAPPLY(name, member, nullText, follow)                                                     \
    uint32_t CBcaSeqDeviceController::name(Work* work, const bca_param_u* record)                          \
    {                                                                                                        \
        if (record == nullptr) {                                                                             \
            DEVCTRL_LOG(nullText);                                                                           \
            return kCtrlFail;                                                                                \
        }                                                                                                    \
        return reapply(work, record, &T_MODEL_POWERON_SET_ITEMS::member, byteOf(record, 2),                  \
                       &CBcaSeqDeviceController::follow);                                                    \
    }
// If the capability forbids the wanted depth, request_SetBitDepth falls back to a read. That
// report ends here, because the item has already been taken out.
DEVCTRL_REAPPLY(update_BitDepth, bitDepth, " # # ERROR! # #   update_BitDepth : p_param_bitdepth = NULL\n",
                request_SetBitDepth)
DEVCTRL_REAPPLY(update_Latency, latency, " # # ERROR! # #   update_Latency : p_param_latency = NULL\n",
                request_SetLatency)
DEVCTRL_REAPPLY(update_Fs, fs, " # # ERROR! # #   update_Fs : p_param_fs = NULL\n", request_SetFs)
DEVCTRL_REAPPLY(update_PreferredMaster, preferredMaster,
                " # # ERROR! # #   update_PreferredMaster : p_param_machine_yesno = NULL\n",
                request_SetPreferredMaster)
DEVCTRL_REAPPLY(update_SlaveExtClock, slaveExtClock,
                " # # ERROR! # #   update_SlaveExtClock : p_param_machine_yesno = NULL\n", request_SetSlaveExtClock)
#undef DEVCTRL_REAPPLY

uint32_t CBcaSeqDeviceController::update_BK2Reboot(const bca_param_u* record)
{
    if (record == nullptr) {
        DEVCTRL_LOG(" # # ERROR! # #   update_BK2Reboot : pReboot = NULL\n");
        return kCtrlFail;
    }
    // Cached state from before the restart no longer holds, so it is dropped once the reboot is
    // reported.
    info()->initialize();
    T_MODEL_POWERON_SET_ITEMS i = items();
    // Without this, the next report of mode 1 would start the same reset again. The other items
    // stay and are applied as their settings are reported.
    i.pendingReset = kItemNone;
    return info()->SetModelPowerOnSetInfo(&i);
}

uint32_t CBcaSeqDeviceController::update_DeviceIdentify(unsigned char value)
{
    // Only the value 1 sets the code; other values are accepted and leave it alone.
    if (value == 1) {
        return errSetErrorCode(0, 1);
    }
    return 0;
}

}  // namespace BCA_CTRL

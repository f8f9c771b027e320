#include "bca_ctrl/BcaSeqPatchController.h"

#include "TavrinDante/bca_plf.h"
#include "bca/bca_prmchk.h"
#include "jlib/jlib_log.h"

#include <algorithm>
#include <cstring>

namespace BCA_CTRL {

namespace {
constexpr unsigned kPatchSendPauseMs = 10;
constexpr int kSyncPatch = 0;
constexpr int kSyncRxLabel = 1;
constexpr int kSyncTxLabel = 2;

template <typename T>
void freeRecord(T& r)
{
    std::memset(&r, 0, sizeof(r));
    r.machine_id = CBcaSeqPatchController::kFree;
}
}  // namespace

CBcaSeqPatchController::CBcaSeqPatchController()
{
    initialize_AllSetPatchMultiInfo();
    initialize_AllGetDeviceChInfo();
    std::memset(&m_WorkCopy, 0, sizeof(m_WorkCopy));
    std::memset(&m_EntryCheck, 0, sizeof(m_EntryCheck));
}

uint32_t CBcaSeqPatchController::entry_SetPatchMultiInfo(unsigned short machine, bca_param_set_patch_multi_t* out)
{
    if (out == nullptr) {
        return kCtrlFail;
    }
    if (get_SetPatchMultiInfo(machine, out) == 0) {
        return 0;
    }
    for (auto& r : m_Pending) {
        if (r.machine_id == kFree) {
            r.machine_id = machine;
            *out = r;
            return 0;
        }
    }
    return kCtrlFail;
}

uint32_t CBcaSeqPatchController::update_SetPatchMultiInfo(unsigned short machine, const bca_param_set_patch_multi_t* in)
{
    if (in == nullptr) {
        return kCtrlFail;
    }
    for (auto& r : m_Pending) {
        if (r.machine_id == machine) {
            r = *in;
            return 0;
        }
    }
    return kCtrlFail;
}

uint32_t CBcaSeqPatchController::get_SetPatchMultiInfo(unsigned short machine, bca_param_set_patch_multi_t* out) const
{
    if (out == nullptr || machine == kFree) {
        return kCtrlFail;
    }
    for (const auto& r : m_Pending) {
        if (r.machine_id == machine) {
            *out = r;
            return 0;
        }
    }
    return kCtrlFail;
}

uint32_t CBcaSeqPatchController::clear_SetPatchMultiInfo(unsigned short machine)
{
    for (auto& r : m_Pending) {
        if (r.machine_id == machine) {
            freeRecord(r);
        }
    }
    return 0;
}

uint32_t CBcaSeqPatchController::get_SetPatchMultiArrayInfo(unsigned char index, bca_param_set_patch_multi_t* out) const
{
    if (out == nullptr || index >= kMachines) {
        return kCtrlFail;
    }
    *out = m_Pending[index];
    return 0;
}

void CBcaSeqPatchController::initialize_AllSetPatchMultiInfo()
{
    for (auto& r : m_Pending) {
        freeRecord(r);
    }
}

uint32_t CBcaSeqPatchController::entry_GetDeviceChInfo(unsigned short machine, bca_seq_request_get_ch_info_t* out)
{
    if (out == nullptr || machine == kFree) {
        return kCtrlFail;
    }
    for (const auto& r : m_ChInfo) {
        if (r.machine_id == machine) {
            *out = r;
            return 0;
        }
    }
    for (auto& r : m_ChInfo) {
        if (r.machine_id == kFree) {
            r.machine_id = machine;
            *out = r;
            return 0;
        }
    }
    return kCtrlFail;
}

uint32_t CBcaSeqPatchController::update_GetDeviceChInfo(unsigned short machine, const bca_seq_request_get_ch_info_t* in)
{
    if (in == nullptr) {
        return kCtrlFail;
    }
    for (auto& r : m_ChInfo) {
        if (r.machine_id == machine) {
            r = *in;
            return 0;
        }
    }
    return kCtrlFail;
}

uint32_t CBcaSeqPatchController::get_GetDeviceChInfoArrayInfo(unsigned char index,
                                                              bca_seq_request_get_ch_info_t* out) const
{
    if (out == nullptr || index >= kMachines) {
        return kCtrlFail;
    }
    *out = m_ChInfo[index];
    return 0;
}

uint32_t CBcaSeqPatchController::clear_GetDeviceChInfo(unsigned short machine)
{
    for (auto& r : m_ChInfo) {
        if (r.machine_id == machine) {
            freeRecord(r);
        }
    }
    return 0;
}

void CBcaSeqPatchController::initialize_AllGetDeviceChInfo()
{
    for (auto& r : m_ChInfo) {
        freeRecord(r);
    }
}

uint32_t CBcaSeqPatchController::request_SetPatch(Work* work, unsigned short machine, unsigned short rxChannel,
                                                  unsigned short txMachine, unsigned short txChannel)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    bca_patch_multi_entry_t e{};
    e.rx_channel = static_cast<uint16_t>(rxChannel + 1);
    if (txMachine == 255 && txChannel == 255) {
        e.state = 0;
        e.tx_machine_id = 0;
        e.tx_channel = 1;
    } else {
        e.state = 1;
        e.tx_machine_id = txMachine;
        e.tx_channel = static_cast<uint16_t>(txChannel + 1);
    }
    if (!moduleTakes(machine, e)) {
        J_DEVICELOG(" # # ERROR! # #   SET PATCH REFUSED : MACHINE = 0x%04X, RX = %u, TX MACHINE = 0x%04X, TX = %u\n",
                    machine, rxChannel, txMachine, txChannel);
        return kCtrlBadArg;
    }
    bca_param_set_patch_multi_t copy;
    if (entry_SetPatchMultiInfo(machine, &copy) != 0) {
        return kCtrlFail;
    }
    const uint16_t index = copy.count;
    if (index >= BCA_PATCH_MULTI_MAX) {
        jlib_cfg_dbgbrk("lib/bca_ctrl/CBcaSeqPatchController", __LINE__);
        return kCtrlFail;
    }
    copy.entry[index] = e;
    copy.count = static_cast<uint16_t>(index + 1);
    (void)update_SetPatchMultiInfo(machine, &copy);
    if (copy.count >= BCA_PATCH_MULTI_MAX) {
        const uint32_t result = request_SetPatchMulti(work, machine);
        (void)clear_SetPatchMultiInfo(machine);
        return result;
    }
    return 0;
}

bool CBcaSeqPatchController::moduleTakes(unsigned short machine, const bca_patch_multi_entry_t& entry)
{
    // The module refuses a whole multi-patch request for one entry it cannot
    // take: such an entry is held to the module's own rule on its own.
    std::memset(&m_EntryCheck, 0, sizeof(m_EntryCheck));
    m_EntryCheck.api_id = 25;
    m_EntryCheck.param.set_patch_multi.machine_id = machine;
    m_EntryCheck.param.set_patch_multi.count = 1;
    m_EntryCheck.param.set_patch_multi.entry[0] = entry;
    return bca_prmchkAPIArgs(&m_EntryCheck, 0) == BCA_OK;
}

uint32_t CBcaSeqPatchController::sendPending(Work* work, const bca_param_set_patch_multi_t& pending)
{
    bca_param_set_patch_multi_t* r = record<bca_param_set_patch_multi_t>(work);
    *r = pending;
    const uint32_t result = issue(work, 25, &CBCA_API::SetPatchMulti);
    if (result != 0) {
        J_DEVICELOG(" # # ERROR! # #   SET PATCH MULTI REFUSED : MACHINE = 0x%04X, COUNT = %u, RESULT = 0x%08X\n",
                    pending.machine_id, pending.count, result);
    }
    return result;
}

uint32_t CBcaSeqPatchController::request_SetPatchMulti(Work* work, unsigned short machine)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    bca_param_set_patch_multi_t pending;
    if (get_SetPatchMultiInfo(machine, &pending) != 0) {
        return 0;
    }
    const uint32_t result = sendPending(work, pending);
    (void)clear_SetPatchMultiInfo(machine);
    if (result != 0 || work->requestId != kReqNone) {
        return result;
    }
    (void)update_PatchMulti(&work->param);
    work->kind = 0x229;
    return result;
}

uint32_t CBcaSeqPatchController::request_SetPatchMultiAll(Work* work)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    uint32_t a = 0;
    for (const auto& pending : m_Pending) {
        if (pending.machine_id == kFree) {
            continue;
        }
        a = sendPending(work, pending);
        if (a == 0 && work->requestId != kReqNone) {
            (void)info()->EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, 0,
                                                   reinterpret_cast<const bca_api_param_t*>(work));
        } else if (a == 0) {
            (void)update_PatchMulti(&work->param);
            work->kind = 0x229;
        }
        (void)svcWaiTsk(kPatchSendPauseMs);
    }
    initialize_AllSetPatchMultiInfo();
    return a | 1;
}

uint32_t CBcaSeqPatchController::request_SetPatchMultiSelf(Work* work)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    uint32_t result = 0;
    for (const auto& pending : m_Pending) {
        if (pending.machine_id != 0) {
            continue;
        }
        const bca_param_set_patch_multi_t copy = pending;
        result = sendPending(work, copy);
        (void)clear_SetPatchMultiInfo(0);
    }
    return result;
}

uint32_t CBcaSeqPatchController::request_ReleasePatch(Work* work, unsigned short machine, unsigned short rxChannel)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    bca_param_rel_patch_t* r = record<bca_param_rel_patch_t>(work, 4);
    r->machine_id = machine;
    r->rx_channel = static_cast<uint16_t>(rxChannel + 1);
    const uint32_t result = issue(work, 26, &CBCA_API::ReleasePatch);
    if (result == 0 && work->requestId == kReqNone) {
        (void)update_ReleasePatch(&work->param);
        work->kind = 0x22C;
    }
    return result;
}

uint32_t CBcaSeqPatchController::request_GetPatch(Work* work, unsigned short machine, unsigned short rxChannel)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    bca_param_rel_patch_t* r = record<bca_param_rel_patch_t>(work, 4);
    r->machine_id = machine;
    r->rx_channel = static_cast<uint16_t>(rxChannel + 1);
    const uint32_t result = issue(work, 286, &CBCA_API::GetPatch);
    if (result == 0 && work->requestId == kReqNone) {
        (void)update_GetPatch(&work->param);
    }
    return result;
}

uint32_t CBcaSeqPatchController::request_GetPatchMulti(Work* work, unsigned short machine, unsigned short first,
                                                       unsigned short end)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    // The block holds channels first + 1 upward from entry 0; the module
    // refuses entries that name no channel.
    if (end <= first || end > kChInfoChannels) {
        return kCtrlBadArg;
    }
    const uint16_t count = static_cast<uint16_t>(std::min<unsigned>(end - first, BCA_PATCH_MULTI_MAX));
    bca_param_get_patch_multi_t* r = record<bca_param_get_patch_multi_t>(work);
    r->machine_id = machine;
    r->count = count;
    for (uint16_t i = 0; i < count; ++i) {
        r->entry[i].rx_channel = static_cast<uint16_t>(first + i + 1);
    }
    return issue(work, 287, &CBCA_API::GetPatchMulti);
}

uint32_t CBcaSeqPatchController::request_GetChLabel(Work* work, unsigned short machine, unsigned short channel,
                                                    unsigned char channelKind)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    bca_param_dev_ch_label_t* r = record<bca_param_dev_ch_label_t>(work, 6);
    r->machine_id = machine;
    r->direction = channelKind;
    r->channel = static_cast<uint16_t>(channel + 1);
    const uint32_t result = issue(work, 280, &CBCA_API::GetChLabel);
    if (result == 0 && work->requestId == kReqNone) {
        (void)update_GetChLabel(&work->param);
    }
    return result;
}

uint32_t CBcaSeqPatchController::request_SetChLabel(Work* work, unsigned short machine, unsigned short channel,
                                                    unsigned char channelKind, const unsigned char* label)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    bca_param_dev_ch_label_t* r = record<bca_param_dev_ch_label_t>(work, 38);
    r->machine_id = machine;
    r->direction = channelKind;
    r->channel = static_cast<uint16_t>(channel + 1);
    if (label != nullptr) {
        std::memcpy(r->label, label, BCA_LABEL_LEN);
    }
    return issue(work, 18, &CBCA_API::SetChLabel);
}

uint32_t CBcaSeqPatchController::getChLabelBlock(Work* work, unsigned short machine, unsigned short first,
                                                 unsigned short count, unsigned char channelKind)
{
    bca_param_dev_ch_label_multi_t* r = record<bca_param_dev_ch_label_multi_t>(work);
    r->machine_id = machine;
    r->direction = channelKind;
    r->count = count;
    for (uint16_t i = 0; i < count; ++i) {
        r->entry[i].channel = static_cast<uint16_t>(first + i + 1);
    }
    return issue(work, 281, &CBCA_API::GetChLabelMulti);
}

uint32_t CBcaSeqPatchController::request_GetChLabelMulti(Work* work, unsigned short machine, unsigned short first,
                                                         unsigned short count, unsigned char channelKind)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    const uint16_t n = std::min<uint16_t>(count, 64);
    uint16_t done = 0;
    uint32_t result = 0;
    // Blocks before the last are tracked here; the caller's request tail
    // tracks the last one.
    while (true) {
        const uint16_t block = std::min<uint16_t>(static_cast<uint16_t>(n - done), kLabelBlock);
        result = getChLabelBlock(work, machine, static_cast<uint16_t>(first + done), block, channelKind);
        done = static_cast<uint16_t>(done + block);
        if (result != 0 || done >= n) {
            return result;
        }
        if (work->requestId != kReqNone && work->requestId != kReqNotIssued) {
            (void)info()->EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, 0,
                                                   reinterpret_cast<const bca_api_param_t*>(work));
        }
    }
}

uint32_t CBcaSeqPatchController::request_GetAudioConnect(Work* work, unsigned short machine, unsigned short channel,
                                                         unsigned char channelKind)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    bca_param_audio_connect_t* r = record<bca_param_audio_connect_t>(work, 6);
    r->machine_id = machine;
    r->kind = channelKind;
    r->rx_channel = static_cast<uint16_t>(channel + 1);
    return issue(work, 299, &CBCA_API::GetAudioConnect);
}

uint32_t CBcaSeqPatchController::request_SyncPatch(Work* work, unsigned short machine, unsigned short rxChannel)
{
    const uint32_t result = request_GetPatch(work, machine, rxChannel);
    if (result != 0 || work->requestId == kReqNone) {
        return result;
    }
    return info()->EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, 0, reinterpret_cast<const bca_api_param_t*>(work));
}

uint32_t CBcaSeqPatchController::request_SyncChLabel(Work* work, unsigned short machine, unsigned short channel,
                                                     unsigned char channelKind)
{
    const uint32_t result = request_GetChLabel(work, machine, channel, channelKind);
    if (result != 0 || work->requestId == kReqNone) {
        return result;
    }
    return info()->EntryBcaApiRequestStatus(BCA_API_STATUS_REQUESTED, 0, reinterpret_cast<const bca_api_param_t*>(work));
}

uint32_t CBcaSeqPatchController::request_EntryGetDeviceChInfo(Work*, unsigned short machine, unsigned short rxCount,
                                                              unsigned short txCount)
{
    // The flag lists hold 128 channels.
    if (rxCount > kChInfoChannels || txCount > kChInfoChannels) {
        return kCtrlFail;
    }
    bca_seq_request_get_ch_info_t copy;
    uint32_t result = entry_GetDeviceChInfo(machine, &copy);
    if (result != kCtrlFail) {
        copy.rx_count = rxCount;
        copy.tx_count = txCount;
        (void)update_GetDeviceChInfo(machine, &copy);
    }
    if (machine != 0) {
        bca_seq_request_get_ch_info_t own;
        std::memset(&own, 0, sizeof(own));
        result = entry_GetDeviceChInfo(0, &own);
        if (result != kCtrlFail) {
            own.rx_count = m_OwnRx;
            own.tx_count = m_OwnTx;
            (void)update_GetDeviceChInfo(0, &own);
        }
    } else {
        m_OwnRx = rxCount;
        m_OwnTx = txCount;
    }
    return result;
}

bool CBcaSeqPatchController::syncList(Work* work, unsigned short machine, uint16_t count, uint8_t* flags, int what)
{
    for (uint16_t j = 0; j < count && j < kChInfoChannels; ++j) {
        if (flags[j] != 0) {
            continue;
        }
        std::memset(work, 0, sizeof(*work));
        const uint32_t r = what == kSyncPatch ? request_SyncPatch(work, machine, j)
                                              : request_SyncChLabel(work, machine, j, what == kSyncRxLabel ? 0 : 1);
        flags[j] = 1;
        if (r == kCtrlBadArg) {
            return false;
        }
    }
    return true;
}

uint32_t CBcaSeqPatchController::request_GetDeviceChInfoAny(Work* work)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    (void)request_SetPatchMultiSelf(work);
    const bca_seq_request_get_ch_info_t* found = nullptr;
    for (const auto& r : m_ChInfo) {
        if (r.machine_id != kFree) {
            found = &r;
            break;
        }
    }
    if (found == nullptr) {
        return 0;
    }
    m_WorkCopy = *found;
    const unsigned short machine = m_WorkCopy.machine_id;
    if (syncList(work, machine, m_WorkCopy.rx_count, m_WorkCopy.patch_requested, kSyncPatch)) {
        m_WorkCopy.patches_done = 1;
    }
    (void)update_GetDeviceChInfo(machine, &m_WorkCopy);
    if (syncList(work, machine, m_WorkCopy.rx_count, m_WorkCopy.rx_label_requested, kSyncRxLabel)) {
        m_WorkCopy.rx_labels_done = 1;
    }
    (void)update_GetDeviceChInfo(machine, &m_WorkCopy);
    if (syncList(work, machine, m_WorkCopy.tx_count, m_WorkCopy.tx_label_requested, kSyncTxLabel)) {
        m_WorkCopy.tx_labels_done = 1;
    }
    (void)update_GetDeviceChInfo(machine, &m_WorkCopy);
    if (m_WorkCopy.patches_done == 1 && m_WorkCopy.rx_labels_done == 1 && m_WorkCopy.tx_labels_done == 1) {
        (void)clear_GetDeviceChInfo(machine);
        (void)request_SetPatchMultiAll(work);
    }
    return 0;
}

}  // namespace BCA_CTRL

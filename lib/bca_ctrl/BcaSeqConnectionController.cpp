/*
 * Sends browsing and device queries to the module and turns the answers into local state. A
 * request method fills the caller's work record and issues it, and an update method stores an
 * answer in the shared local info or sets a startup flag. The two sides meet in
 * update_CompBrowsing, where an unsuccessful browse issues the next one through the same work
 * record.
 */
#include "bca_ctrl/BcaSeqConnectionController.h"

namespace BCA_CTRL {

// kWholeList has the device list rebuilt through a direct library call; any other number starts
// browsing for that machine through issue.
uint32_t CBcaSeqConnectionController::request_BK2Reflesh(Work* work, unsigned short machine)
{
    uint32_t result;
    if (machine == kWholeList) {
        // Clearing four bytes is enough, because the rebuild record is a 16-bit machine number,
        // one byte and padding.
        std::memset(&work->param, 0, 4);
        bca_param_rebuild_dev_list_t* r = reinterpret_cast<bca_param_rebuild_dev_list_t*>(&work->param);
        r->machine_id = 0;
        r->value = 10;
        work->kind = 23;
        result = GetInsBcaApi()->ExecRebuildDevList(&work->requestId, &work->param);
    } else {
        work->param.machine.machine_id = machine;
        result = issue(work, 20, &CBCA_API::ExecBrowsing);
    }
    // Id 0 means no answer is outstanding, so the record is marked as one not to forward or track.
    if (work->requestId == kReqNone) {
        work->kind = kKindNeverForwarded;
    }
    return result;
}

uint32_t CBcaSeqConnectionController::read(Work* work, unsigned short machine, uint16_t kind, CBCA_API::Method method,
                                           uint16_t answerKind)
{
    work->param.machine.machine_id = machine;
    return issueAnswered(work, kind, method, answerKind);
}

uint32_t CBcaSeqConnectionController::request_GetDanteDeviceInfo(Work* work, unsigned short machine)
{
    return read(work, machine, 0x104, &CBCA_API::GetInfo, 0x204);
}

uint32_t CBcaSeqConnectionController::request_SetMonitorExtDevice(Work* work, unsigned short machine,
                                                                  unsigned char yes)
{
    bca_param_machine_yesno_t* r = record<bca_param_machine_yesno_t>(work, 4);
    r->machine_id = machine;
    r->value = yes;
    return issueAnswered(work, 16, &CBCA_API::SetMonitorExtDevice, 0x213);
}

uint32_t CBcaSeqConnectionController::request_GetDanteManufacturer(Work* work, unsigned short machine)
{
    return read(work, machine, 0x107, &CBCA_API::GetManufacturer, 0x208);
}

uint32_t CBcaSeqConnectionController::request_GetDeviceCapability(Work* work, unsigned short machine)
{
    return read(work, machine, 0x106, &CBCA_API::GetCapability, 0x207);
}

uint32_t CBcaSeqConnectionController::request_GetDuplexMachineId(Work* work, unsigned short machine)
{
    return read(work, machine, 0x11C, &CBCA_API::GetDuplexDeviceId, 0x223);
}

// Only drops the browse-complete mark. The work record is tested for null but not changed.
uint32_t CBcaSeqConnectionController::update_StartBrowsing(Work* work, unsigned short)
{
    if (work == nullptr) {
        return kCtrlFail;
    }
    return info()->SetBk2BrowseComp(0);
}

uint32_t CBcaSeqConnectionController::update_CompBrowsing(Work* work, const bca_param_u* result)
{
    if (work == nullptr || result == nullptr) {
        return kCtrlFail;
    }
    // Result 1 records completion and sets startup bit 4. Any other value browses again for
    // machine 0, which overwrites the work record.
    if (result->browsing_result.result == 1) {
        (void)info()->SetBk2BrowseComp(1);
        return info()->SetModelZQStartupUpdatedFlag(4);
    }
    return request_BK2Reflesh(work, 0);
}

// The content is not stored; the arrival alone sets startup bit 2.
uint32_t CBcaSeqConnectionController::update_DeviceInfo(const bca_param_u* device)
{
    if (device == nullptr) {
        return kCtrlFail;
    }
    return info()->SetModelZQStartupUpdatedFlag(2);
}

uint32_t CBcaSeqConnectionController::update_MonitorExtDevice(const bca_param_u* yesno)
{
    if (yesno == nullptr) {
        return kCtrlFail;
    }
    return info()->SetBk2Monitor(yesno->machine_yesno.value);
}

uint32_t CBcaSeqConnectionController::update_DeviceList(const bca_param_u* list)
{
    if (list == nullptr) {
        return kCtrlFail;
    }
    // Replaces the previous list, so machines absent from the new one stop passing
    // IsMachineListed.
    info()->SetDeviceList(list->dev_list);
    return 0;
}

}  // namespace BCA_CTRL

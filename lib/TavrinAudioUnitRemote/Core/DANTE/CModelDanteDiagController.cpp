/*
 * Keeps the diagnosis data of the local module. Received device and MAC records are copied field
 * by field into the shared CDanteDiagInfo, while the started flag and two diagnosis records live
 * in the controller itself. The manager's dispatch handlers feed it. A valid record of another
 * machine is skipped with kDanteOk, so the result does not tell a skipped record from a stored
 * one.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteDiagController.h"

#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteInfo.h"
#include "jlib/jlib_log.h"

namespace DANTE_CTRL {

CModelDanteDiagController::CModelDanteDiagController(CDanteDiagInfo& diag)
    : m_Diag(diag), m_isBklynStarted(false), m_bklynDiagInfo{}
{
}

uint32_t CModelDanteDiagController::set_ModelDiagDeviceInfo(const bca_param_device_t* r, const uint16_t* id)
{
    if (r == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][DIAG] set_ModelDiagDeviceInfo : INVALID ARGUMENT ITEM ( pRecvParam = NULL )\n");
        return kDanteFailed;
    }
    if (id == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][DIAG] set_ModelDiagDeviceInfo : INVALID ARGUMENT ITEM ( pRequestID = NULL )\n");
        return kDanteFailed;
    }
    // The lengths passed below must fit the fields of CDanteDiagInfo, whose setters refuse a
    // longer input, and those refusals are dropped here.
    if (r->machine_id != kMachineLocal) {
        return kDanteOk;
    }
    (void)m_Diag.diag_SetBoardKind(r->board_kind);
    (void)m_Diag.diag_SetAudinateFirmVer(r->firm_version, 4);
    (void)m_Diag.diag_SetAudinateSoftVer(r->soft_version, 4);
    (void)m_Diag.diag_SetAudinateJolvarVer(r->maker_version, 4);
    (void)m_Diag.diag_SetPortNum(r->tx_count, r->rx_count);
    (void)m_Diag.diag_SetDeviceModelID(r->model_id, 8);
    return kDanteOk;
}

uint32_t CModelDanteDiagController::set_ModelDiagMacAddress(const bca_param_macaddr_t* r, const uint16_t* id)
{
    if (r == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][DIAG] set_ModelDiagMacAddress : INVALID ARGUMENT ITEM ( pRecvParam = NULL )\n");
        return kDanteFailed;
    }
    if (id == nullptr) {
        J_DEVICELOG("[ERROR][MODEL][DANTE][DIAG] set_ModelDiagMacAddress : INVALID ARGUMENT ITEM ( pRequestID = NULL )\n");
        return kDanteFailed;
    }
    if (r->machine_id == kMachineLocal) {
        (void)m_Diag.diag_SetMacAddress(r->mac[0], 6, 0);
        (void)m_Diag.diag_SetMacAddress(r->mac[1], 6, 1);
    }
    return kDanteOk;
}

uint32_t CModelDanteDiagController::set_ModelDiagBklynStart(bool started)
{
    m_isBklynStarted = started;
    return kDanteOk;
}

// Kind 2 maps to slot 0, kind 4 to slot 1, anything else to -1, which both callers test before
// they index the array.
int CModelDanteDiagController::slotOfKind(uint16_t kind) { return kind == 2 ? 0 : (kind == 4 ? 1 : -1); }

uint32_t CModelDanteDiagController::set_ModelDiagBklynDiagInfo(const bca_param_bklyn_diag_info_t* r,
                                                               const uint16_t* /*requestId*/)
{
    if (r == nullptr) {
        return kDanteFailed;
    }
    if (r->machine_id != kMachineLocal) {
        return kDanteOk;
    }
    const int slot = slotOfKind(r->kind);
    if (slot < 0) {
        return kDanteFailed;
    }
    // The whole record is replaced, so only the latest one of each kind is kept.
    m_bklynDiagInfo[slot] = *r;
    return kDanteOk;
}

uint32_t CModelDanteDiagController::get_ModelDiagBklynDiagInfo(bca_param_bklyn_diag_info_t* out, uint16_t kind) const
{
    // A kind that has not arrived yet still succeeds and yields the zeroed record from the
    // constructor.
    const int slot = slotOfKind(kind);
    if (out == nullptr || slot < 0) {
        return kDanteFailed;
    }
    *out = m_bklynDiagInfo[slot];
    return kDanteOk;
}

}  // namespace DANTE_CTRL

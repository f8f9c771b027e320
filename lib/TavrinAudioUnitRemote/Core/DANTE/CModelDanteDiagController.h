// Diagnosis data of the card's own module: device information, MAC
// addresses, the started flag and the last diagnosis record of kinds 2 and 4.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEDIAGCONTROLLER_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEDIAGCONTROLLER_H

#include "TavrinAudioUnitRemote/Core/DANTE/DanteModelTypes.h"
#include "bca/bca_param.h"

class CDanteDiagInfo;

namespace DANTE_CTRL {

class CModelDanteDiagController {
public:
    explicit CModelDanteDiagController(CDanteDiagInfo& diag);
    virtual ~CModelDanteDiagController() = default;

    uint32_t set_ModelDiagDeviceInfo(const bca_param_device_t* record, const uint16_t* requestId);
    uint32_t set_ModelDiagMacAddress(const bca_param_macaddr_t* record, const uint16_t* requestId);
    uint32_t set_ModelDiagBklynStart(bool started);
    bool get_ModelDiagBklynStart() const { return m_isBklynStarted; }
    uint32_t set_ModelDiagBklynDiagInfo(const bca_param_bklyn_diag_info_t* record, const uint16_t* requestId);
    uint32_t get_ModelDiagBklynDiagInfo(bca_param_bklyn_diag_info_t* out, uint16_t kind) const;

private:
    static int slotOfKind(uint16_t kind);

    CDanteDiagInfo& m_Diag;
    bool m_isBklynStarted;
    bca_param_bklyn_diag_info_t m_bklynDiagInfo[2];
};

}  // namespace DANTE_CTRL

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEDIAGCONTROLLER_H

// Queries over the process-wide Dante model that the card controller and
// the slot debug commands use.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINDANTEUTIL_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINDANTEUTIL_H

#include "bca/bca_param.h"

#include <cstdint>

namespace DANTE_CTRL {
class CModelDanteManager;
}

namespace TAVRIN {

class TavrinDanteUtil {
public:
    static bool isBCARunning();
    static bool isDanteParameterConfirmed(uint8_t value);
    static uint32_t clearAllDanteInfo();
    static uint32_t refleshMonitoringDevicePatchSub(uint8_t index);
    static uint32_t refleshMonitoringDevicePatch();
    static uint32_t getOutputPatchedMachineIDList(uint16_t (&list)[24]);
    static uint32_t getDevLabel(uint8_t index, bca_param_dev_conn_label_t& label);

    // The same over a given model (tests make models of their own).
    static bool isBCARunning(DANTE_CTRL::CModelDanteManager* manager);
    static uint32_t clearAllDanteInfo(DANTE_CTRL::CModelDanteManager* manager);
    static uint32_t refleshMonitoringDevicePatchSub(DANTE_CTRL::CModelDanteManager* manager, uint8_t index);
    static uint32_t refleshMonitoringDevicePatch(DANTE_CTRL::CModelDanteManager* manager);
    static uint32_t getOutputPatchedMachineIDList(DANTE_CTRL::CModelDanteManager* manager, uint16_t (&list)[24]);
    static uint32_t getDevLabel(DANTE_CTRL::CModelDanteManager* manager, uint8_t index, bca_param_dev_conn_label_t& label);
};

}  // namespace TAVRIN

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_TAVRINDANTEUTIL_H

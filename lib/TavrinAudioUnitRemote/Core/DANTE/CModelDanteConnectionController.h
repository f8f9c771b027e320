// The model's view of the other devices on the Dante network: takes the
// module's network reports, identifies each listed device by a staged
// sequence of requests, admits supported models to the 24 remote slots and
// frees a slot when its device leaves or stays bad for three passes.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTECONNECTIONCONTROLLER_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTECONNECTIONCONTROLLER_H

#include "TavrinAudioUnitRemote/Core/DANTE/DanteModelTypes.h"
#include "bca/bca_param.h"

class CGlobalDanteInfo;

namespace DANTE_CTRL {

class CModelDanteManager;

class CModelDanteConnectionController {
public:
    explicit CModelDanteConnectionController(CModelDanteManager& manager);
    virtual ~CModelDanteConnectionController() = default;

    // Accepts 0..128 entries (the module's largest list).
    uint32_t set_ModelDeviceList(const bca_param_dev_list_t* record, const uint16_t* requestId);
    uint32_t set_ModelDeviceLabel(const bca_param_dev_label_t* record, const uint16_t* requestId);
    uint32_t set_ModelCapability(const bca_param_capability_t* record, const uint16_t* requestId);
    uint32_t set_ModelManufacturer(const bca_param_manf_t* record, const uint16_t* requestId);
    uint32_t set_ModelDeviceInfo(const bca_param_device_t* record, const uint16_t* requestId);
    uint32_t update_MonitorExtDevice(const bca_param_machine_yesno_t* record, const uint16_t* requestId,
                                     bool retryAllowed);
    uint32_t update_StartBrowsing(uint16_t machineId, const uint16_t* requestId);
    uint32_t update_CompBrowsing(const bca_param_browsing_result_t* record, const uint16_t* requestId);
    uint32_t update_DuplexMachineId(const bca_param_dup_macid_t* record, const uint16_t* requestId);

    uint32_t request_DanteDeviceControl(bool startAllowed);
    uint32_t check_ManageDanteDeviceDetect(bool admitAllowed);
    uint32_t search_ManageDanteDevice(const T_MODEL_UI_DEVICE_LIST* entry, bool admitAllowed);
    uint32_t get_MonitoringDeviceNum(uint32_t& count) const;
    uint32_t request_StopMonitorExtDevice(uint16_t machineId);
    uint32_t execute_NextDeviceRequestStage(const T_MODEL_UI_DEVICE_LIST* entry);
    uint32_t check_DuplexIdDevice(CGlobalDanteInfo* record);
    uint32_t check_DanteQuickConfig(CGlobalDanteInfo* record);

    // 0 no monitor target, 1 a monitor target, 2 one with speaker quick config.
    static uint8_t check_IsMatchSupportedDevice(const uint8_t* modelName);
    static int isSpeakerDevice(const char* modelName);
    static uint8_t check_IsMatchJxxxDeviceLabel(const uint8_t* a, const uint8_t* b);
    static uint8_t convert_DanteDeviceStatus(uint16_t status);
    static uint32_t makeUpdateVer(uint8_t major, uint8_t minor, uint16_t build);

private:
    uint32_t sendMachine(uint32_t kind, uint16_t machineId);
    uint32_t sendMonitor(uint16_t machineId, uint8_t on);
    // Moves the entry to stage; when that gives up, monitoring stops.
    void stageOrStop(uint16_t machineId, uint8_t stage);
    void browse(uint16_t machineId, bool logRebrowse);
    bool argumentsMissing(const char* operation, const void* record, const uint16_t* requestId) const;

    CModelDanteManager& m_Manager;
    T_MODEL_UI_DEVICE_LIST m_RequestScratch;
    // The slots were full when last looked at: the warning is raised once.
    bool m_OverMaximumRaised;
};

}  // namespace DANTE_CTRL

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTECONNECTIONCONTROLLER_H

// Settings and network status of the card's module and of the remote
// devices in the model's slots, taken from the module's reports; derives the
// slot error codes and the link indication from them.
#ifndef TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEDEVICECONTROLLER_H
#define TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEDEVICECONTROLLER_H

#include "TavrinAudioUnitRemote/Core/DANTE/DanteModelTypes.h"
#include "bca/bca_param.h"
#include "oswrap/oswrap.h"

namespace DANTE_CTRL {

class CModelDanteManager;

class CModelDanteDeviceController {
public:
    explicit CModelDanteDeviceController(CModelDanteManager& manager);
    virtual ~CModelDanteDeviceController() = default;

    uint32_t set_ModelSwitchMode(const bca_param_switch_mode_t* record, const uint16_t* requestId);
    uint32_t set_ModelLockStatus(const bca_param_lock_t* record, const uint16_t* requestId);
    uint32_t set_ModelAES67Mode(const bca_param_curset_yesno_t* record, const uint16_t* requestId);
    uint32_t set_ModelBitDepth(const bca_param_bitdepth_t* record, const uint16_t* requestId);
    uint32_t set_ModelLatency(const bca_param_latency_t* record, const uint16_t* requestId);
    uint32_t set_ModelPreferredMaster(const bca_param_machine_yesno_t* record, const uint16_t* requestId);
    uint32_t set_ModelSlaveExtClock(const bca_param_machine_yesno_t* record, const uint16_t* requestId);
    uint32_t set_ModelFs(const bca_param_fs_t* record, const uint16_t* requestId);
    uint32_t set_ModelClockMaster(const bca_param_clock_master_t* record, const uint16_t* requestId);
    uint32_t set_ModelEtherLink(const bca_param_ether_link_t* record, const uint16_t* requestId);
    uint32_t set_ModelDeviceIpAddress(const bca_param_ipaddr_info_t* record, const uint16_t* requestId);
    uint32_t set_ModelDeviceMacAddress(const bca_param_macaddr_t* record, const uint16_t* requestId);
    uint32_t set_ModelGpioStatus(const bca_param_gpio_status_t* record, const uint16_t* requestId);
    uint32_t set_ModelDdmConnectState(const bca_param_ddm_connect_t* record, const uint16_t* requestId);
    uint32_t set_ModelDdmDomain(const bca_param_ddm_domain_t* record, const uint16_t* requestId);
    uint32_t set_ModelDdmControlPolicy(const bca_param_ddm_control_policy_t* record, const uint16_t* requestId);

    uint32_t check_AudioConnectStatus(const bca_param_audio_connect_t* record, const uint16_t* requestId);
    uint32_t check_WordClockErrorStatus();
    uint32_t check_EtherLinkStatus();
    uint8_t get_ModelDanteLinkStatus() const;
    uint8_t get_NetworkDanteDeviceCount() const;
    // Asks for settings not reported yet, a few at a time; a request left
    // unanswered for kSettingRetryMs is made again.
    uint32_t get_DanteSettingStatus();
    static constexpr unsigned int kSettingRetryMs = 10000;
    uint8_t get_WrongWordClockState() const { return m_isWrongWordClock; }
    uint8_t get_AudioConnectStatus(uint8_t channel) const;

    uint32_t update_ModelStartUpdate(const bca_param_update_t* record, const uint16_t* requestId);
    uint32_t update_ModelStartDivUpdate(const bca_param_start_div_update_t* record, const uint16_t* requestId);
    uint32_t update_ModelContDivUpdate(const bca_param_cont_div_update_t* record, const uint16_t* requestId);
    uint32_t update_ModelProgressUpdate(const bca_param_progress_update_t* record, const uint16_t* requestId);
    uint32_t update_ModelProgressDivUpdate(const bca_param_progress_div_update_t* record, const uint16_t* requestId);
    uint32_t update_ModelCancelUpdate(uint16_t machineId, const uint16_t* requestId);
    uint32_t prosessFirmwareUpdateProgress(uint8_t progress);

    // The maker's prefix that the card module's port-0 MAC address must
    // carry; until one is set the address is not checked.
    void setMakerMacPrefix(const uint8_t prefix[3]);

private:
    bool argumentsMissing(const char* operation, const void* record, const uint16_t* requestId) const;
    // Calls apply on the local record for machine 0, or on every slot that
    // holds the machine id.
    template <typename Apply>
    void forLocalOrSlots(uint16_t machineId, Apply apply);
    void setCode(uint8_t code, bool on);
    void raiseOnChange(uint8_t index, bool raised, const char* warning);

    CModelDanteManager& m_Manager;
    uint8_t m_audioConnectStatus[kRxPatchNum];
    uint8_t m_clockMaster[2];
    uint8_t m_isWrongWordClock;
    // Which warnings of the link and flow checks are raised now, so that each
    // is raised once per change and not on every report.
    bool m_WarningRaised[4];
    // Started when the settings poll asks; once it ran out a setting still
    // marked as requested is asked again.
    T_OSF_SVC_MSTIMER m_PollTimer;
    bool m_HasMacPrefix;
    uint8_t m_MacPrefix[3];
};

}  // namespace DANTE_CTRL

#endif  // TAVRINAUDIOUNITREMOTE_CORE_DANTE_CMODELDANTEDEVICECONTROLLER_H

// The one object through which the control layer issues module requests:
// each method checks a few fields, calls one library function and turns its
// 16-bit code into a 32-bit result. Also the power-on read table, the
// re-issue of a failed request and the read-back lookup.
#ifndef BCA_CTRL_BCAAPI_H
#define BCA_CTRL_BCAAPI_H

#include "bca/bca_main.h"
#include "bca/bca_param.h"
#include "bca_ctrl/BcaCtrlTypes.h"

#include <cstdint>

// Request methods in slot order: name, API id, how the library takes the
// parameter (R record, M machine number, N nothing), library function.
#define BCA_CTRL_API_METHODS(X) \
    X(SetReInit, 2, N, bca_reinit) \
    X(SetReboot, 5, R, bca_dev_reboot) \
    X(GetInfo, 260, M, bca_dev_get_info) \
    X(GetExecMode, 261, N, bca_dev_get_execmode) \
    X(GetCapability, 262, M, bca_dev_get_capability) \
    X(SetManufacturer, 8, R, bca_dev_set_manufacturer) \
    X(GetManufacturer, 263, M, bca_dev_get_manufacturer) \
    X(GetResourceUsed, 264, N, bca_dev_get_resource_used) \
    X(GetLicense, 265, N, bca_dev_get_license) \
    X(SetLatency, 11, R, bca_dev_set_latency) \
    X(GetLatency, 268, M, bca_dev_get_latency) \
    X(SetFs, 12, R, bca_dev_set_fs) \
    X(GetFs, 269, M, bca_dev_get_fs) \
    X(SetBitDepth, 13, R, bca_dev_set_bitdepth) \
    X(GetBitDepth, 270, M, bca_dev_get_bitdepth) \
    X(SetPreferredMaster, 14, R, bca_dev_set_preferred_master) \
    X(GetPreferredMaster, 271, M, bca_dev_get_preferred_master) \
    X(SetSlaveExtClock, 15, R, bca_dev_set_slave_ext_clock) \
    X(GetSlaveExtClock, 272, M, bca_dev_get_slave_ext_clock) \
    X(SetMonitorExtDevice, 16, R, bca_dev_set_monitor_ext_device) \
    X(GetMonitorExtDevice, 273, M, bca_dev_get_monitor_ext_device) \
    X(GetClockMaster, 274, R, bca_dev_get_clock_master) \
    X(GetClockSync, 275, M, bca_dev_get_clock_sync) \
    X(GetEthernetLink, 277, M, bca_dev_get_ether_link) \
    X(GetDeviceList, 278, N, bca_dev_get_dev_list) \
    X(GetDuplexDeviceId, 284, M, bca_dev_get_dup_macid) \
    X(SetDeviceLabel, 17, R, bca_dev_set_dev_label) \
    X(GetDeviceLabel, 279, M, bca_dev_get_dev_label) \
    X(SetChLabel, 18, R, bca_dev_set_ch_label) \
    X(GetChLabel, 280, R, bca_dev_get_ch_label) \
    X(ExecBrowsing, 20, M, bca_dev_exec_browsing) \
    X(ExecBrowsingMulti, 21, N, bca_dev_exec_browsing_multi) \
    X(CompleteBrowsing, 282, M, bca_dev_get_browsing_comp) \
    X(CompleteBrowsingMulti, 283, N, bca_dev_get_browsing_comp_multi) \
    X(ExecIdentify, 22, M, bca_dev_exec_identify) \
    X(ExecRebuildDevList, 23, R, bca_dev_rebuild_dev_list) \
    X(SetPatch, 24, R, bca_dev_set_patch) \
    X(SetPatchMulti, 25, R, bca_dev_set_patch_multi) \
    X(ReleasePatch, 26, R, bca_dev_rel_patch) \
    X(GetPatch, 286, R, bca_dev_get_patch) \
    X(GetRxDevice, 289, R, bca_dev_get_rx_dev) \
    X(GetFlowState, 288, M, bca_dev_get_flow_state) \
    X(CreateMCastFlow, 28, R, bca_dev_create_mcast_flow) \
    X(DeleteMCastFlow, 29, R, bca_dev_delete_mcast_flow) \
    X(AddMCastFlow, 30, R, bca_dev_add_mcast_flow_tx) \
    X(GetMCastFlowList, 290, M, bca_dev_get_mcast_flow_list) \
    X(GetMCastFlowTxList, 291, R, bca_dev_get_mcast_flow_tx_list) \
    X(SetIPInfo, 31, R, bca_dev_set_ipaddr_info) \
    X(GetIPInfo, 292, R, bca_dev_get_ipaddr_info) \
    X(GetMacAdr, 293, M, bca_dev_get_macaddr) \
    X(SetMdnsInfo, 32, R, bca_dev_set_mdns_info) \
    X(GetMdnsInfo, 294, R, bca_dev_get_mdns_info) \
    X(QueryDnsSd, 295, R, bca_dev_query_dns_sd) \
    X(SetSwitchMode, 34, R, bca_dev_set_switch_mode) \
    X(GetSwitchMode, 297, R, bca_dev_get_switch_mode) \
    X(ExecPtpResync, 36, M, bca_dev_exec_ptp_resync) \
    X(GetAudioConnect, 299, R, bca_dev_get_audio_connect) \
    X(GetDeviceConnect, 300, M, bca_dev_get_dev_connect) \
    X(SetL2SwReg, 37, R, bca_dev_set_l2sw_reg) \
    X(GetL2SwReg, 304, R, bca_dev_get_l2sw_reg) \
    X(SetAudioDiagRxMonitor, 39, R, bca_dev_set_audio_diag_rx_monitor) \
    X(GetAudioDiagRxMonitor, 306, N, bca_dev_get_audio_diag_rx_monitor) \
    X(SetAudioDiagTxFix, 40, R, bca_dev_set_audio_diag_tx_fix) \
    X(GetAudioDiagTxFix, 307, N, bca_dev_get_audio_diag_tx_fix) \
    X(SetBkn2Diag, 41, R, bca_dev_set_bklyn_diag) \
    X(GetBkn2Diag, 308, R, bca_dev_get_bklyn_diag) \
    X(StartUpdate, 44, R, bca_dev_start_update) \
    X(CancelUpdate, 45, N, bca_dev_cancel_update) \
    X(StartDivUpdate, 46, R, bca_dev_start_div_update) \
    X(ContDivUpdate, 47, R, bca_dev_cont_div_update) \
    X(SetOverrideModelId, 48, R, bca_dev_set_override_model_id) \
    X(GetErrorInfo, 311, N, bca_dev_get_error_info) \
    X(ExeWriteSettingFRom, 42, M, bca_dev_write_setting_from) \
    X(SetHARemoteActive, 43, R, bca_dev_set_haremote_active) \
    X(GetHARemoteActive, 309, R, bca_dev_get_haremote_active) \
    X(GetCpuLoad, 314, N, bca_dev_get_cpu_load) \
    X(GetFreeMemCur, 315, N, bca_dev_get_freemem_cur) \
    X(SetFreeMemThreshold, 53, R, bca_dev_set_freemem_threshold) \
    X(GetFreeMemThreshold, 316, N, bca_dev_get_freemem_threshold) \
    X(SetTmpText, 54, R, bca_dev_set_tmp_text) \
    X(GetTmpText, 317, N, bca_dev_get_tmp_text) \
    X(OpenDacIf, 3, R, bca_open_dac_if) \
    X(CloseDacIf, 4, N, bca_close_dac_if) \
    X(GetDacIf, 259, N, bca_get_dac_if) \
    X(SetForceInit, 6, N, bca_dev_force_init) \
    X(SetAes67ModeEnable, 9, R, bca_dev_set_aes67_enable) \
    X(SetGpioOutput, 38, R, bca_dev_set_gpio_output) \
    X(GetDeviceLock, 266, M, bca_dev_get_lock) \
    X(GetAes67ModeEnable, 267, R, bca_dev_get_aes67_enable) \
    X(GetGpioStatus, 305, M, bca_dev_get_gpio_status) \
    X(GetPatchMulti, 287, R, bca_dev_get_patch_multi) \
    X(GetChLabelMulti, 281, R, bca_dev_get_ch_label_multi) \
    X(GetDdmConnectState, 301, N, bca_dev_get_ddm_connect_state) \
    X(GetDdmDomain, 302, N, bca_dev_get_ddm_domain) \
    X(GetDdmControlPolicy, 303, N, bca_dev_get_ddm_control_policy)

namespace BCA_CTRL {

// Callers see only this interface; its virtual slots follow the row order of the method table,
// with the eight hand-written methods after them. Inserting or moving a row shifts the slots
// behind it, so code that calls through this interface has to be rebuilt together with the class.
class IBCA_API {
public:
// Only the name is used here; the other three arguments are named because each row supplies four.
// The row for SetLatency, 11, R becomes a pure virtual SetLatency(requestNumber, parameter). Rows
// of form N, such as GetExecMode, get the same two arguments, which lets one pointer type cover
// the whole table.
#define BCA_CTRL_DECLARE_PURE(name, api, form, fn) \
    virtual uint32_t name(unsigned short* requestNumber, bca_param_u* parameter) = 0;
    // A new row adds a pure virtual here and an override in CBCA_API at the same time, so it also
    // needs a method body before the program links.
    BCA_CTRL_API_METHODS(BCA_CTRL_DECLARE_PURE)
#undef BCA_CTRL_DECLARE_PURE
    virtual uint32_t SetUARTMonitor(unsigned char on) = 0;
    virtual uint32_t GetUARTMonitor(unsigned char* on) = 0;
    virtual uint32_t SetUARTMsg(bca_param_u* message, unsigned short* requestNumber) = 0;
    // The return value holds the result code, so the message itself comes back through the four
    // pointers. Apart from length the signature has no size for bytes; the caller must provide
    // room for the longest message.
    virtual uint32_t GetUARTMsg(unsigned char direction, unsigned char* valid, unsigned short* argument,
                                unsigned short* length, unsigned char* bytes) = 0;
    // The callback is a plain function pointer without a context argument, so the function has to
    // find its own object. The control task issues this again on each timed-out wait while the
    // library is started but not yet running, so repeated registration must stay possible.
    virtual uint32_t RegistBCACallback(bca_callback_t callback, unsigned short* requestNumber) = 0;
    // The row index is eight bits wide, so the power-on table cannot be addressed beyond row 255.
    virtual uint32_t PowerOnGetBcaApiTable(unsigned char row, bca_api_param_t* record) = 0;
    // Takes the API id at run time, where the table methods fix it by their name; the other two
    // arguments match theirs in type and order.
    virtual uint32_t RetryErrorBcaApiCommand(unsigned short apiId, unsigned short* requestNumber,
                                             bca_param_u* parameter) = 0;
    // The id of a matching read cannot be computed by adding a constant: SetManufacturer 8 and
    // GetManufacturer 263 lie 255 apart, SetLatency 11 and GetLatency 268 lie 257 apart. The
    // answer comes back through recoverId and the return value tells whether the call succeeded.
    virtual uint32_t FindRecoverBcaApiCommand(unsigned short apiId, unsigned short* recoverId) = 0;

protected:
    // Protected and not virtual: deleting through an IBCA_API pointer does not compile, so
    // ownership stays with whoever holds the concrete object.
    ~IBCA_API() = default;
};

// Has no data members of its own. The power-on toggles are cleared by a static method and so
// belong to the program rather than to one object: a second instance would share them.
class CBCA_API : public IBCA_API {
public:
// The override keyword makes the compiler reject a signature that drifts away from the one
// generated for the interface.
#define BCA_CTRL_DECLARE_METHOD(name, api, form, fn) \
    uint32_t name(unsigned short* requestNumber, bca_param_u* parameter) override;
    BCA_CTRL_API_METHODS(BCA_CTRL_DECLARE_METHOD)
#undef BCA_CTRL_DECLARE_METHOD
    uint32_t SetUARTMonitor(unsigned char on) override;
    uint32_t GetUARTMonitor(unsigned char* on) override;
    uint32_t SetUARTMsg(bca_param_u* message, unsigned short* requestNumber) override;
    uint32_t GetUARTMsg(unsigned char direction, unsigned char* valid, unsigned short* argument,
                        unsigned short* length, unsigned char* bytes) override;
    uint32_t RegistBCACallback(bca_callback_t callback, unsigned short* requestNumber) override;
    uint32_t PowerOnGetBcaApiTable(unsigned char row, bca_api_param_t* record) override;
    uint32_t RetryErrorBcaApiCommand(unsigned short apiId, unsigned short* requestNumber,
                                     bca_param_u* parameter) override;
    uint32_t FindRecoverBcaApiCommand(unsigned short apiId, unsigned short* recoverId) override;

    // The argument is signed, so a library code kept in an unsigned 16-bit variable changes
    // meaning on the way in: 0xFFFF arrives as -1.
    static uint32_t ConvertErrCode(int16_t code);
    // The method of an API id, null when none (used by the tables).
    using Method = uint32_t (CBCA_API::*)(unsigned short*, bca_param_u*);
    // Test the result for null before calling through it, and supply an object for the call, as in
    // (api.*method)(&id, &parameter). Id 11 stands for SetLatency in the table. The UART methods
    // have no row there, and their signatures would not fit the pointer type.
    static Method methodOf(unsigned short apiId);
    // Both power-on toggles back to 0 (a fresh program).
    static void resetToggles();
};

}  // namespace BCA_CTRL

#endif  // BCA_CTRL_BCAAPI_H

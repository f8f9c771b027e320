/* The module API: calls answered at once, bca_entry and the request
   functions. A request function returns 0 with the new request id, or a
   code with id 0; the answer comes later through the callback. */
#ifndef BCA_BCA_API_H
#define BCA_BCA_API_H

#include "bca/bca_last_msg.h"
#include "bca/bca_main.h"
#include "bca/bca_param.h"
#include "bca/bca_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define BCA_E_DEVICE_RESTARTING ((bca_result_t)-32742)
#define BCA_E_COMMAND_PROGRESSING ((bca_result_t)-32748)

/* Every request function of the module, with how it takes its parameter:
   RECORD copies the caller's union, RECORD_M0 copies it and addresses the
   own module, MACHINE takes only a machine number, NONE nothing. */
#define BCA_API_REQUESTS(BCA_API_RECORD, BCA_API_RECORD_M0, BCA_API_MACHINE, BCA_API_NONE) \
    BCA_API_RECORD(bca_dev_reboot, 5) \
    BCA_API_NONE(bca_dev_force_init, 6) \
    BCA_API_RECORD(bca_dev_set_execmode, 7) \
    BCA_API_RECORD(bca_dev_set_manufacturer, 8) \
    BCA_API_RECORD(bca_dev_set_aes67_enable, 9) \
    BCA_API_RECORD(bca_dev_set_latency, 11) \
    BCA_API_RECORD(bca_dev_set_fs, 12) \
    BCA_API_RECORD(bca_dev_set_bitdepth, 13) \
    BCA_API_RECORD(bca_dev_set_preferred_master, 14) \
    BCA_API_RECORD(bca_dev_set_slave_ext_clock, 15) \
    BCA_API_RECORD(bca_dev_set_monitor_ext_device, 16) \
    BCA_API_RECORD(bca_dev_set_dev_label, 17) \
    BCA_API_RECORD(bca_dev_set_ch_label, 18) \
    BCA_API_RECORD(bca_dev_set_ch_label_multi, 19) \
    BCA_API_MACHINE(bca_dev_exec_browsing, 20) \
    BCA_API_NONE(bca_dev_exec_browsing_multi, 21) \
    BCA_API_MACHINE(bca_dev_exec_identify, 22) \
    BCA_API_RECORD(bca_dev_rebuild_dev_list, 23) \
    BCA_API_RECORD(bca_dev_set_patch, 24) \
    BCA_API_RECORD(bca_dev_set_patch_multi, 25) \
    BCA_API_RECORD(bca_dev_rel_patch, 26) \
    BCA_API_RECORD(bca_dev_create_mcast_flow, 28) \
    BCA_API_RECORD(bca_dev_delete_mcast_flow, 29) \
    BCA_API_RECORD(bca_dev_add_mcast_flow_tx, 30) \
    BCA_API_RECORD(bca_dev_set_ipaddr_info, 31) \
    BCA_API_RECORD(bca_dev_set_mdns_info, 32) \
    BCA_API_RECORD(bca_dev_set_mdns_elements, 33) \
    BCA_API_RECORD(bca_dev_set_switch_mode, 34) \
    BCA_API_RECORD(bca_dev_set_access_mode, 35) \
    BCA_API_MACHINE(bca_dev_exec_ptp_resync, 36) \
    BCA_API_RECORD_M0(bca_dev_set_l2sw_reg, 37) \
    BCA_API_RECORD(bca_dev_set_gpio_output, 38) \
    BCA_API_RECORD_M0(bca_dev_set_audio_diag_rx_monitor, 39) \
    BCA_API_RECORD_M0(bca_dev_set_audio_diag_tx_fix, 40) \
    BCA_API_RECORD_M0(bca_dev_set_bklyn_diag, 41) \
    BCA_API_MACHINE(bca_dev_write_setting_from, 42) \
    BCA_API_RECORD_M0(bca_dev_set_haremote_active, 43) \
    BCA_API_RECORD_M0(bca_dev_start_update, 44) \
    BCA_API_NONE(bca_dev_cancel_update, 45) \
    BCA_API_RECORD_M0(bca_dev_start_div_update, 46) \
    BCA_API_RECORD_M0(bca_dev_cont_div_update, 47) \
    BCA_API_RECORD_M0(bca_dev_set_override_model_id, 48) \
    BCA_API_RECORD_M0(bca_dev_dac_output_internal, 51) \
    BCA_API_NONE(bca_dev_dac_quit, 52) \
    BCA_API_RECORD_M0(bca_dev_set_freemem_threshold, 53) \
    BCA_API_RECORD_M0(bca_dev_set_tmp_text, 54) \
    BCA_API_RECORD_M0(bca_dev_set_syslog, 55) \
    BCA_API_MACHINE(bca_dev_get_info, 260) \
    BCA_API_NONE(bca_dev_get_execmode, 261) \
    BCA_API_MACHINE(bca_dev_get_capability, 262) \
    BCA_API_MACHINE(bca_dev_get_manufacturer, 263) \
    BCA_API_NONE(bca_dev_get_resource_used, 264) \
    BCA_API_NONE(bca_dev_get_license, 265) \
    BCA_API_MACHINE(bca_dev_get_lock, 266) \
    BCA_API_RECORD(bca_dev_get_aes67_enable, 267) \
    BCA_API_MACHINE(bca_dev_get_latency, 268) \
    BCA_API_MACHINE(bca_dev_get_fs, 269) \
    BCA_API_MACHINE(bca_dev_get_bitdepth, 270) \
    BCA_API_MACHINE(bca_dev_get_preferred_master, 271) \
    BCA_API_MACHINE(bca_dev_get_slave_ext_clock, 272) \
    BCA_API_MACHINE(bca_dev_get_monitor_ext_device, 273) \
    BCA_API_RECORD(bca_dev_get_clock_master, 274) \
    BCA_API_MACHINE(bca_dev_get_clock_sync, 275) \
    BCA_API_MACHINE(bca_dev_get_clock_status, 276) \
    BCA_API_MACHINE(bca_dev_get_ether_link, 277) \
    BCA_API_NONE(bca_dev_get_dev_list, 278) \
    BCA_API_MACHINE(bca_dev_get_dev_label, 279) \
    BCA_API_RECORD(bca_dev_get_ch_label, 280) \
    BCA_API_RECORD(bca_dev_get_ch_label_multi, 281) \
    BCA_API_MACHINE(bca_dev_get_browsing_comp, 282) \
    BCA_API_NONE(bca_dev_get_browsing_comp_multi, 283) \
    BCA_API_MACHINE(bca_dev_get_dup_macid, 284) \
    BCA_API_MACHINE(bca_dev_get_adv_dev_label, 285) \
    BCA_API_RECORD(bca_dev_get_patch, 286) \
    BCA_API_RECORD(bca_dev_get_patch_multi, 287) \
    BCA_API_MACHINE(bca_dev_get_flow_state, 288) \
    BCA_API_RECORD(bca_dev_get_rx_dev, 289) \
    BCA_API_MACHINE(bca_dev_get_mcast_flow_list, 290) \
    BCA_API_RECORD(bca_dev_get_mcast_flow_tx_list, 291) \
    BCA_API_RECORD(bca_dev_get_ipaddr_info, 292) \
    BCA_API_MACHINE(bca_dev_get_macaddr, 293) \
    BCA_API_RECORD_M0(bca_dev_get_mdns_info, 294) \
    BCA_API_RECORD_M0(bca_dev_query_dns_sd, 295) \
    BCA_API_NONE(bca_dev_get_mdns_elements, 296) \
    BCA_API_RECORD(bca_dev_get_switch_mode, 297) \
    BCA_API_NONE(bca_dev_get_access_mode, 298) \
    BCA_API_RECORD(bca_dev_get_audio_connect, 299) \
    BCA_API_MACHINE(bca_dev_get_dev_connect, 300) \
    BCA_API_NONE(bca_dev_get_ddm_connect_state, 301) \
    BCA_API_NONE(bca_dev_get_ddm_domain, 302) \
    BCA_API_NONE(bca_dev_get_ddm_control_policy, 303) \
    BCA_API_RECORD_M0(bca_dev_get_l2sw_reg, 304) \
    BCA_API_MACHINE(bca_dev_get_gpio_status, 305) \
    BCA_API_NONE(bca_dev_get_audio_diag_rx_monitor, 306) \
    BCA_API_NONE(bca_dev_get_audio_diag_tx_fix, 307) \
    BCA_API_RECORD_M0(bca_dev_get_bklyn_diag, 308) \
    BCA_API_RECORD_M0(bca_dev_get_haremote_active, 309) \
    BCA_API_NONE(bca_dev_get_override_model_id, 310) \
    BCA_API_NONE(bca_dev_get_error_info, 311) \
    BCA_API_NONE(bca_dev_get_cpu_load, 314) \
    BCA_API_NONE(bca_dev_get_freemem_cur, 315) \
    BCA_API_NONE(bca_dev_get_freemem_threshold, 316) \
    BCA_API_NONE(bca_dev_get_tmp_text, 317) \
    BCA_API_NONE(bca_dev_get_syslog, 318)

#define BCA_DECLARE_RECORD(name, api) bca_result_t name(const bca_param_u* param, uint16_t* requestId);
#define BCA_DECLARE_MACHINE(name, api) bca_result_t name(uint16_t machine, uint16_t* requestId);
#define BCA_DECLARE_NONE(name, api) bca_result_t name(uint16_t* requestId);
BCA_API_REQUESTS(BCA_DECLARE_RECORD, BCA_DECLARE_RECORD, BCA_DECLARE_MACHINE, BCA_DECLARE_NONE)
#undef BCA_DECLARE_RECORD
#undef BCA_DECLARE_MACHINE
#undef BCA_DECLARE_NONE

/* Library requests, answered by the library task without the module. */
bca_result_t bca_set_callback(bca_callback_t callback, uint16_t* requestId);
bca_result_t bca_reinit(uint16_t* requestId);
bca_result_t bca_open_dac_if(const bca_param_u* param, uint16_t* requestId);
bca_result_t bca_close_dac_if(uint16_t* requestId);
bca_result_t bca_get_dac_if(uint16_t* requestId);
bca_result_t bca_dev_set_uart_msg(const bca_param_u* param, uint16_t* requestId);

/* Answered at once. */
bca_result_t bca_get_state(uint32_t* state);
bca_result_t bca_get_version(uint8_t version[4]);
bca_result_t bca_dev_set_uart_monitor(const bca_param_machine_yesno_t* record);
bca_result_t bca_dev_get_uart_monitor(bca_param_machine_yesno_t* record);
bca_result_t bca_dev_get_last_uart_msg(bca_last_uart_msg_t* record);
bca_result_t bca_dev_set_err_count_notice(const bca_param_machine_yesno_t* record);
bca_result_t bca_dev_get_err_count_notice(bca_param_machine_yesno_t* record);

bca_result_t bca_apiRequest(const bca_param_u* param, uint16_t apiId, uint16_t* requestId);
bca_result_t bca_entry(bca_api_param_t* request);

#ifdef __cplusplus
}
#endif

#endif /* BCA_BCA_API_H */

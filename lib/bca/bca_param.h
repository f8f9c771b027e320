/* Parameter records of the Dante module library's API. Every record starts
   with the 16-bit machine number (0 the card's own module). Text fields are
   fixed-size byte arrays without a terminator. */
#ifndef BCA_BCA_PARAM_H
#define BCA_BCA_PARAM_H

#include <assert.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define BCA_DEV_LIST_MAX 128
#define BCA_CH_LABEL_MULTI_MAX 32
#define BCA_PATCH_MULTI_MAX 64
#define BCA_LABEL_LEN 32

typedef struct {
    uint16_t machine_id;
} bca_param_machine_t;

typedef struct {
    uint16_t machine_id;
    uint8_t kind;            /* 0 the card's receive channels */
    uint8_t reserved;
    uint16_t rx_channel;     /* 1..128 */
    uint8_t status;          /* 3, 4 clock errors; 6 overflow */
    uint8_t flags;
} bca_param_audio_connect_t;

typedef struct {
    uint16_t machine_id;
    uint8_t value;
    uint8_t second;          /* notifications: a second value, 0xFF none */
} bca_param_bitdepth_t, bca_param_latency_t;

typedef struct {
    uint16_t machine_id;
    uint16_t kind;           /* 2 or 4 */
    uint16_t value;
} bca_param_bklyn_diag_info_t;

typedef struct {
    uint16_t machine_id;
    uint8_t result;          /* 0, 1 complete, 128 browse again */
} bca_param_browsing_result_t;

typedef struct {
    uint16_t machine_id;
    uint32_t capability;     /* 0x1000 manufacturer readable, 0x10 bit depth, 0x04000000 AES67, 0x08000000 lock */
    uint16_t fs_flags;
} bca_param_capability_t;

typedef struct {
    uint16_t machine_id;
    uint8_t port;
    uint8_t value;
} bca_param_clock_master_t;

typedef struct {
    uint16_t machine_id;
    uint8_t value_kind;      /* 0 the value in force */
    uint8_t value;
} bca_param_curset_yesno_t;

typedef struct {
    uint16_t machine_id;
    uint8_t state;
} bca_param_ddm_connect_t;

typedef struct {
    uint16_t machine_id;
    uint8_t domain_kind;
    uint8_t uuid[16];
} bca_param_ddm_domain_t;

typedef struct {
    uint16_t machine_id;
    uint8_t local_policy;
    uint8_t remote_policy;
} bca_param_ddm_control_policy_t;

typedef struct {
    uint16_t machine_id;     /* 0xFFFF none */
    uint16_t second;
    uint8_t name[BCA_LABEL_LEN];
} bca_param_dev_conn_label_t;

typedef struct {
    uint16_t machine_id;
    uint8_t label[BCA_LABEL_LEN];
} bca_param_dev_label_t;

/* Device status word: bits 0..3 connection state (1, 2 connected, 4
   emergency), 0x10 capability error, 0x20 user error, 0x100..0x800 channel
   and flow count errors, 0x1000 duplicate machine id, 0x2000 conflicting
   label; 0 the device has left. */
typedef struct {
    uint16_t machine_id;
    uint16_t status;
    uint8_t label[BCA_LABEL_LEN];
} bca_dev_list_entry_t;

typedef struct {
    uint16_t machine_id;
    uint16_t reserved;
    uint16_t count;
    bca_dev_list_entry_t entry[BCA_DEV_LIST_MAX];
} bca_param_dev_list_t;

typedef struct {
    uint16_t machine_id;
    uint8_t board_kind;      /* 1 a virtual soundcard */
    uint8_t firm_version[4];
    uint8_t soft_version[4];
    uint8_t maker_version[4];
    uint8_t reserved;
    uint16_t tx_count;
    uint16_t rx_count;
    uint8_t model_id[8];
} bca_param_device_t;

typedef struct {
    uint16_t machine_id;
    uint16_t dup_machine_id; /* 0xFFFF none */
} bca_param_dup_macid_t;

typedef struct {
    uint16_t machine_id;
    uint8_t link[2];         /* 0 down, 2 not gigabit, others linked */
} bca_param_ether_link_t;

typedef struct {
    uint16_t machine_id;
    uint8_t fs;              /* high four bits rate code, low four bits pull code */
    uint8_t second;          /* notifications: a second code, 0xFF none */
} bca_param_fs_t;

typedef struct {
    uint16_t machine_id;
    uint8_t reserved[6];
    uint32_t in_values;
    uint32_t in_mask;
    uint32_t out_values;
    uint32_t out_mask;
} bca_param_gpio_status_t;

typedef struct {
    uint16_t machine_id;
    uint8_t value_kind;      /* 0 the value in force */
    uint8_t port;
    uint8_t mode;
    uint8_t address[4];
    uint8_t subnet_mask;     /* prefix length */
    uint8_t address2[4];
    uint8_t address3[4];
} bca_param_ipaddr_info_t;

typedef struct {
    uint16_t machine_id;
    uint8_t lock;            /* 0 unlocked, 1 locked, 0xFF none */
} bca_param_lock_t;

typedef struct {
    uint16_t machine_id;
    uint8_t mac[2][6];
} bca_param_macaddr_t;

typedef struct {
    uint16_t machine_id;
    uint8_t value;
} bca_param_machine_yesno_t;

typedef struct {
    uint8_t major;
    uint8_t minor;
    uint16_t build;
} bca_version_short_t;

typedef struct {
    uint8_t major;
    uint8_t minor;
    uint16_t build;
    uint32_t value;
} bca_version_long_t;

typedef struct {
    uint16_t machine_id;
    uint8_t manufacturer_id[8];
    uint8_t manufacturer_name[32];
    uint8_t model_id[8];
    uint8_t model_name[32];
    bca_version_short_t version;   /* group A: the model version */
    uint16_t reserved;
    bca_version_long_t group_b;
    bca_version_long_t group_c;
    uint32_t flags;                /* 8: the module restarted under a running host */
    uint8_t serial_id[8];
    uint8_t version_string[16];
} bca_param_manf_t;

typedef struct {
    uint16_t machine_id;
    uint8_t value_kind;      /* 0 the value in force */
    uint8_t mode;            /* 0, 1 redundant */
} bca_param_switch_mode_t;

/* Firmware update requests. They carry the caller's image or part; the
   library copies it when the request is accepted, so the caller's buffer
   needs to live only through the call. Kept at 4-byte alignment so that the
   pointer leaves the union's layout as it is. */
typedef struct __attribute__((packed, aligned(4))) {
    uint16_t machine_id;
    uint8_t kind;
    uint8_t reserved;
    uint32_t size;           /* the whole image */
    const uint8_t* data;
} bca_param_update_t;

#define BCA_UPDATE_MORE_PARTS 0x01

typedef struct __attribute__((packed, aligned(4))) {
    uint16_t machine_id;
    uint8_t kind;
    uint8_t reserved;
    uint32_t size;           /* the whole image */
    uint8_t flags;           /* BCA_UPDATE_MORE_PARTS */
    uint8_t reserved2;
    uint16_t block;          /* number of this part */
    uint32_t length;         /* size of this part */
    const uint8_t* data;     /* this part */
} bca_param_start_div_update_t;

typedef struct __attribute__((packed, aligned(4))) {
    uint16_t machine_id;
    uint8_t flags;           /* BCA_UPDATE_MORE_PARTS */
    uint8_t reserved;
    uint16_t block;          /* number of this part */
    uint16_t reserved2;
    uint32_t size;           /* size of this part */
    uint32_t reserved3;
    const uint8_t* data;     /* this part */
} bca_param_cont_div_update_t;

/* One firmware block as the library sends it (API id 56, internal). */
typedef struct __attribute__((packed, aligned(4))) {
    uint16_t machine_id;
    uint16_t block;          /* bit 15: the last block */
    uint16_t length;
    uint16_t reserved;
    const uint8_t* data;
} bca_param_update_data_t;

typedef struct {
    uint16_t machine_id;
    uint8_t kind;
    uint8_t progress;
} bca_param_progress_update_t;

typedef struct {
    uint16_t machine_id;
    uint8_t kind;
    uint8_t progress;
    uint8_t more;            /* always 0 */
    uint8_t reserved;
    uint16_t block;          /* the current part */
} bca_param_progress_div_update_t;

typedef struct {
    uint16_t machine_id;     /* the receiving device */
    uint16_t rx_channel;     /* 1..128, 0 none */
    uint8_t flag;            /* 1 patched; a set request carries 1 */
    uint8_t reserved;
    uint16_t tx_machine_id;
    uint16_t tx_channel;     /* 1-based */
    uint8_t tx_device_name[BCA_LABEL_LEN]; /* empty: the source is one of the model's devices */
} bca_param_set_patch_t;

typedef struct {
    uint16_t rx_channel;
    uint8_t state;           /* 1 patched */
    uint8_t reserved;
    uint16_t tx_machine_id;
    uint16_t tx_channel;
    uint16_t reserved2;
} bca_patch_multi_entry_t;

typedef struct {
    uint16_t machine_id;
    uint16_t count;
    bca_patch_multi_entry_t entry[BCA_PATCH_MULTI_MAX];
} bca_param_set_patch_multi_t;

typedef struct {
    uint16_t machine_id;
    uint16_t rx_channel;
} bca_param_rel_patch_t;

typedef struct {
    uint16_t machine_id;
    uint8_t direction;       /* 0 receive, 1 transmit */
    uint8_t reserved;
    uint16_t channel;
    uint8_t label[BCA_LABEL_LEN];
} bca_param_dev_ch_label_t;

typedef struct {
    uint16_t channel;
    uint8_t label[BCA_LABEL_LEN];
    uint16_t reserved;
} bca_ch_label_entry_t;

typedef struct {
    uint16_t machine_id;
    uint8_t direction;
    uint8_t reserved;
    uint16_t count;
    bca_ch_label_entry_t entry[BCA_CH_LABEL_MULTI_MAX];
} bca_param_dev_ch_label_multi_t;

/* Interface status of the module interface. */
typedef struct {
    uint16_t machine_id;
    uint8_t state;
    uint8_t reserved;
    uint16_t kind;
    uint8_t mode;
    uint8_t address[4];
    uint8_t reserved2;
    uint16_t port;
} bca_param_dac_if_t;

/* The parameter part of a UART monitor notice. Kept at 4-byte alignment so
   that a pointer member leaves the records' layout as it is. */
typedef struct __attribute__((packed, aligned(4))) {
    uint16_t value;
    uint8_t direction; /* 1 sent, 0 received */
    uint8_t error;
    uint16_t argument;
    uint16_t count;
    const uint8_t* bytes;
} bca_param_uart_monitor_t;

typedef union {
    bca_param_machine_t machine;
    bca_param_set_patch_t set_patch;
    bca_param_set_patch_multi_t set_patch_multi;
    bca_param_rel_patch_t rel_patch;
    bca_param_dev_ch_label_t dev_ch_label;
    bca_param_dev_ch_label_multi_t dev_ch_label_multi;
    bca_param_audio_connect_t audio_connect;
    bca_param_bitdepth_t bitdepth;
    bca_param_latency_t latency;
    bca_param_bklyn_diag_info_t bklyn_diag_info;
    bca_param_browsing_result_t browsing_result;
    bca_param_capability_t capability;
    bca_param_clock_master_t clock_master;
    bca_param_curset_yesno_t curset_yesno;
    bca_param_ddm_connect_t ddm_connect;
    bca_param_ddm_domain_t ddm_domain;
    bca_param_ddm_control_policy_t ddm_control_policy;
    bca_param_dev_conn_label_t dev_conn_label;
    bca_param_dev_label_t dev_label;
    bca_param_dev_list_t dev_list;
    bca_param_device_t device;
    bca_param_dup_macid_t dup_macid;
    bca_param_ether_link_t ether_link;
    bca_param_fs_t fs;
    bca_param_gpio_status_t gpio_status;
    bca_param_ipaddr_info_t ipaddr_info;
    bca_param_lock_t lock;
    bca_param_macaddr_t macaddr;
    bca_param_machine_yesno_t machine_yesno;
    bca_param_manf_t manf;
    bca_param_switch_mode_t switch_mode;
    bca_param_update_t update;
    bca_param_start_div_update_t start_div_update;
    bca_param_cont_div_update_t cont_div_update;
    bca_param_update_data_t update_data;
    bca_param_progress_update_t progress_update;
    bca_param_progress_div_update_t progress_div_update;
    bca_param_dac_if_t dac_if;
    bca_param_uart_monitor_t uart_monitor;
} bca_param_u;

/* API record: API id (in an answer the answer kind), request id, parameter. */
typedef struct {
    uint16_t api_id;
    uint16_t request_id;
    bca_param_u param;
} bca_api_param_t;

#ifdef __cplusplus
}
#endif

#define BCA_ASSERT_OFFSET(type, field, offset) \
    static_assert(offsetof(type, field) == (offset), #type "." #field " at " #offset)

BCA_ASSERT_OFFSET(bca_param_audio_connect_t, kind, 2);
BCA_ASSERT_OFFSET(bca_param_audio_connect_t, rx_channel, 4);
BCA_ASSERT_OFFSET(bca_param_audio_connect_t, status, 6);
BCA_ASSERT_OFFSET(bca_param_audio_connect_t, flags, 7);
BCA_ASSERT_OFFSET(bca_param_bitdepth_t, value, 2);
BCA_ASSERT_OFFSET(bca_param_bitdepth_t, second, 3);
BCA_ASSERT_OFFSET(bca_param_fs_t, second, 3);
static_assert(sizeof(bca_param_bklyn_diag_info_t) == 6, "six bytes");
BCA_ASSERT_OFFSET(bca_param_bklyn_diag_info_t, value, 4);
BCA_ASSERT_OFFSET(bca_param_browsing_result_t, result, 2);
BCA_ASSERT_OFFSET(bca_param_capability_t, capability, 4);
BCA_ASSERT_OFFSET(bca_param_capability_t, fs_flags, 8);
BCA_ASSERT_OFFSET(bca_param_clock_master_t, port, 2);
BCA_ASSERT_OFFSET(bca_param_clock_master_t, value, 3);
BCA_ASSERT_OFFSET(bca_param_curset_yesno_t, value, 3);
BCA_ASSERT_OFFSET(bca_param_ddm_domain_t, uuid, 3);
BCA_ASSERT_OFFSET(bca_param_ddm_control_policy_t, remote_policy, 3);
BCA_ASSERT_OFFSET(bca_param_dev_label_t, label, 2);
BCA_ASSERT_OFFSET(bca_param_dev_list_t, count, 4);
BCA_ASSERT_OFFSET(bca_param_dev_list_t, entry, 6);
static_assert(sizeof(bca_dev_list_entry_t) == 36, "36-byte device-list entries");
BCA_ASSERT_OFFSET(bca_param_device_t, board_kind, 2);
BCA_ASSERT_OFFSET(bca_param_device_t, firm_version, 3);
BCA_ASSERT_OFFSET(bca_param_device_t, soft_version, 7);
BCA_ASSERT_OFFSET(bca_param_device_t, maker_version, 11);
BCA_ASSERT_OFFSET(bca_param_device_t, tx_count, 16);
BCA_ASSERT_OFFSET(bca_param_device_t, rx_count, 18);
BCA_ASSERT_OFFSET(bca_param_device_t, model_id, 20);
BCA_ASSERT_OFFSET(bca_param_dup_macid_t, dup_machine_id, 2);
BCA_ASSERT_OFFSET(bca_param_ether_link_t, link, 2);
BCA_ASSERT_OFFSET(bca_param_gpio_status_t, in_values, 8);
BCA_ASSERT_OFFSET(bca_param_gpio_status_t, in_mask, 12);
BCA_ASSERT_OFFSET(bca_param_gpio_status_t, out_values, 16);
BCA_ASSERT_OFFSET(bca_param_gpio_status_t, out_mask, 20);
BCA_ASSERT_OFFSET(bca_param_ipaddr_info_t, port, 3);
BCA_ASSERT_OFFSET(bca_param_ipaddr_info_t, address, 5);
BCA_ASSERT_OFFSET(bca_param_ipaddr_info_t, subnet_mask, 9);
BCA_ASSERT_OFFSET(bca_param_ipaddr_info_t, address3, 14);
BCA_ASSERT_OFFSET(bca_param_lock_t, lock, 2);
BCA_ASSERT_OFFSET(bca_param_macaddr_t, mac, 2);
BCA_ASSERT_OFFSET(bca_param_manf_t, model_name, 50);
BCA_ASSERT_OFFSET(bca_param_manf_t, version, 82);
BCA_ASSERT_OFFSET(bca_param_manf_t, flags, 104);
BCA_ASSERT_OFFSET(bca_param_manf_t, serial_id, 108);
BCA_ASSERT_OFFSET(bca_param_manf_t, version_string, 116);
BCA_ASSERT_OFFSET(bca_param_switch_mode_t, mode, 3);
BCA_ASSERT_OFFSET(bca_param_update_t, kind, 2);
BCA_ASSERT_OFFSET(bca_param_update_t, size, 4);
BCA_ASSERT_OFFSET(bca_param_update_t, data, 8);
BCA_ASSERT_OFFSET(bca_param_start_div_update_t, size, 4);
BCA_ASSERT_OFFSET(bca_param_start_div_update_t, flags, 8);
BCA_ASSERT_OFFSET(bca_param_start_div_update_t, block, 10);
BCA_ASSERT_OFFSET(bca_param_start_div_update_t, length, 12);
BCA_ASSERT_OFFSET(bca_param_start_div_update_t, data, 16);
BCA_ASSERT_OFFSET(bca_param_cont_div_update_t, flags, 2);
BCA_ASSERT_OFFSET(bca_param_cont_div_update_t, block, 4);
BCA_ASSERT_OFFSET(bca_param_cont_div_update_t, size, 8);
BCA_ASSERT_OFFSET(bca_param_cont_div_update_t, data, 16);
BCA_ASSERT_OFFSET(bca_param_update_data_t, block, 2);
BCA_ASSERT_OFFSET(bca_param_update_data_t, length, 4);
BCA_ASSERT_OFFSET(bca_param_update_data_t, data, 8);
BCA_ASSERT_OFFSET(bca_param_progress_div_update_t, progress, 3);
BCA_ASSERT_OFFSET(bca_param_progress_div_update_t, more, 4);
BCA_ASSERT_OFFSET(bca_param_progress_div_update_t, block, 6);
BCA_ASSERT_OFFSET(bca_param_set_patch_t, flag, 4);
BCA_ASSERT_OFFSET(bca_param_set_patch_t, tx_machine_id, 6);
BCA_ASSERT_OFFSET(bca_param_set_patch_t, tx_channel, 8);
BCA_ASSERT_OFFSET(bca_param_set_patch_t, tx_device_name, 10);
static_assert(sizeof(bca_patch_multi_entry_t) == 10, "10-byte patch entries");
static_assert(sizeof(bca_ch_label_entry_t) == 36, "36-byte channel-label entries");
static_assert(sizeof(bca_param_u) >= sizeof(bca_param_dev_list_t) && sizeof(bca_param_u) < sizeof(bca_param_dev_list_t) + 4,
              "the union is as large as the full device list");
static_assert(sizeof(bca_param_dev_list_t) == 6 + 36 * BCA_DEV_LIST_MAX, "128 entries");
BCA_ASSERT_OFFSET(bca_api_param_t, param, 4);
BCA_ASSERT_OFFSET(bca_param_dac_if_t, state, 2);
BCA_ASSERT_OFFSET(bca_param_dac_if_t, kind, 4);
BCA_ASSERT_OFFSET(bca_param_dac_if_t, mode, 6);
BCA_ASSERT_OFFSET(bca_param_dac_if_t, address, 7);
BCA_ASSERT_OFFSET(bca_param_dac_if_t, port, 12);
BCA_ASSERT_OFFSET(bca_param_uart_monitor_t, direction, 2);
BCA_ASSERT_OFFSET(bca_param_uart_monitor_t, argument, 4);
BCA_ASSERT_OFFSET(bca_param_uart_monitor_t, count, 6);
BCA_ASSERT_OFFSET(bca_param_uart_monitor_t, bytes, 8);

#endif /* BCA_BCA_PARAM_H */

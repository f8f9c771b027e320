// Result codes, records and bookkeeping entries of the module control layer.
// Records the module library does not define yet are laid out here as the
// request codec reads them (machine number first, fields at their natural
// alignment), inside this namespace so that they never clash with the
// library's own.
#ifndef BCA_CTRL_BCACTRLTYPES_H
#define BCA_CTRL_BCACTRLTYPES_H

#include "bca/bca_param.h"
#include "bca_ctrl/DanteUpdateInfo.h"

#include <cstddef>
#include <cstdint>

namespace BCA_CTRL {

// 32-bit results of the control layer.
constexpr uint32_t kCtrlOk = 0;
constexpr uint32_t kCtrlFail = 0x80000000u;
constexpr uint32_t kCtrlBadArg = 0x80000001u;
constexpr uint32_t kCtrlLibRefused = 0x80000002u;
constexpr uint32_t kCtrlQueueFull = 0x80000003u;
constexpr uint32_t kCtrlInProgress = 0x80000008u;

// Request ids as a request record carries them.
constexpr uint16_t kReqNotIssued = 0xFFFF;  // preset; the wrapper refused
constexpr uint16_t kReqNone = 0;            // nothing outstanding

// Kind of a record that is never forwarded or tracked.
constexpr uint16_t kKindNeverForwarded = 0x25B;

struct bca_param_reboot_t {
    uint16_t machine_id;
    uint8_t mode;  // 0 reboot, 1 with factory reset
};

struct bca_param_execmode_t {
    uint16_t machine_id;
    uint8_t mode;
};

struct bca_param_rebuild_dev_list_t {
    uint16_t machine_id;
    uint8_t value;
};

struct bca_param_l2sw_reg_t {
    uint16_t machine_id;
    uint8_t reg_set;   // 0 switch, 1 PHY
    uint8_t address;   // switch block or PHY address
    uint8_t reg;
    uint8_t reserved;
    uint16_t value;
};
static_assert(sizeof(bca_param_l2sw_reg_t) == 8, "8-byte register record");

struct bca_param_manf_set_t {
    uint16_t machine_id;
    uint8_t zero[8];
    uint8_t model_name[32];
    uint8_t major;
    uint8_t minor;
    uint16_t revision;
    uint8_t serial_id[8];
    uint8_t version_text[16];
};
static_assert(sizeof(bca_param_manf_set_t) == 70, "70-byte manufacturer record");
static_assert(offsetof(bca_param_manf_set_t, major) == 42 && offsetof(bca_param_manf_set_t, serial_id) == 46,
              "manufacturer record layout");

struct bca_param_get_patch_multi_t {
    uint16_t machine_id;
    uint16_t count;
    bca_patch_multi_entry_t entry[BCA_PATCH_MULTI_MAX];
};

struct bca_param_gpio_output_t {
    uint16_t machine_id;
    uint16_t reserved;
    uint32_t first;
    uint32_t second;
};

struct bca_param_tmp_text_t {
    uint16_t machine_id;
    uint8_t text[80];
};

struct bca_param_uart_msg_t {
    uint16_t machine_id;
    uint16_t length;
    const uint8_t* data;
};

// Request bookkeeping.
enum EBCA_API_STATUS : uint32_t { BCA_API_STATUS_FREE = 0, BCA_API_STATUS_REQUESTED = 1 };

struct T_BCA_REQUEST_INFO {
    EBCA_API_STATUS status;
    uint8_t retry;
    bca_api_param_t request;
};

struct T_MODEL_POWERON_SET_ITEMS {
    uint16_t labelNumber;
    uint16_t machine;
    uint16_t version;
    uint8_t switchMode;
    uint8_t bitDepth;
    uint8_t latency;
    uint8_t fs;
    uint8_t preferredMaster;
    uint8_t slaveExtClock;
    uint8_t pendingReset;  // 0xFF none, 0 reboot, 1 factory reset
};

constexpr uint8_t kItemNone = 0xFF;

// Actions of the running-information poll.
enum EBCA_CTRL_RUNNING_ACTION : uint8_t {
    BCA_RUN_CH_INFO = 1,
    BCA_RUN_IDLE_2 = 2,
    BCA_RUN_RETRY = 3,
    BCA_RUN_IDLE_4 = 4
};

// Event flags of the control task.
constexpr uint32_t FLGPTN_BCA_BK2_START = 0x20000;
constexpr uint32_t FLGPTN_BCA_EVENT = 0x40000;
constexpr uint32_t FLGPTN_BCA_MESSAGE = 0x80000;
constexpr uint32_t FLGPTN_BCA_CALLBACK = 0x100000;
constexpr uint32_t FLGPTN_BCA_MODEL_UPDATE = 0x200000;
constexpr uint32_t FLGPTN_BCA_ALL = 0x3E0000;

}  // namespace BCA_CTRL

#endif  // BCA_CTRL_BCACTRLTYPES_H

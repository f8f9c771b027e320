// A record that the module's control task hands to the Dante model: laid
// out as the library's API record, so that one is copied into the other.
#ifndef BCA_CTRL_DANTEUPDATEINFO_H
#define BCA_CTRL_DANTEUPDATEINFO_H

#include "bca/bca_param.h"

#include <cstdint>

struct T_DANTE_UPDATE_INFO {
    // 0x1xx notifications (the API id of the matching get request), 0x2xx
    // answers, 2001..2009 events of the control task.
    uint16_t kind;
    uint16_t requestId;
    bca_param_u param;
};
static_assert(sizeof(T_DANTE_UPDATE_INFO) == sizeof(bca_api_param_t), "same layout as the API record");
static_assert(offsetof(T_DANTE_UPDATE_INFO, param) == offsetof(bca_api_param_t, param), "same layout");

namespace BCA_CTRL {

// Events of the control task itself (parameter all zero, request id 0).
enum EDanteUpdateEvent : uint16_t {
    DANTE_EVENT_MODULE_UP = 2001,
    DANTE_EVENT_EXECMODE_VSOCK = 2002,    // exec-mode bit 0x80
    DANTE_EVENT_EXECMODE_0x40 = 2003,     // exec-mode bit 0x40: the model has no handler
    DANTE_EVENT_EXECMODE_CONMON = 2004,   // 0x20
    DANTE_EVENT_EXECMODE_ROUTING = 2005,  // 0x10
    DANTE_EVENT_EXECMODE_BROWSING = 2006, // 0x08
    DANTE_EVENT_ALIVE_STOPPED = 2007,
    DANTE_EVENT_SAFE_MODE = 2008,
    DANTE_EVENT_DAC_ERROR = 2009,
    DANTE_EVENT_API_ERROR = 2010          // no producer sends it
};

constexpr uint32_t kDanteUpdateQueueSize = 512;
constexpr uint32_t kBcaEventDanteUpdate = 16;

}  // namespace BCA_CTRL

#endif  // BCA_CTRL_DANTEUPDATEINFO_H

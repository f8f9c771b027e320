#include "TavrinSlot/Debug/TavrinSlotControlDebug.h"

#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDanteUtil.h"
#include "TavrinDante/slot_err.h"
#include "jlib/jlib_log.h"

#include <cstdio>
#include <cstring>

namespace TAVRIN {

const TavrinSlotControlDebug::Row TavrinSlotControlDebug::kCommands[] = {
    {"err_list", &TavrinSlotControlDebug::showErrList},
    {"scp_cache", &TavrinSlotControlDebug::showScpCache},
    {"connection", &TavrinSlotControlDebug::showConnection},
    {"update_start", &TavrinSlotControlDebug::updateHL12RStart},
    {"update_cancel", &TavrinSlotControlDebug::updateHL12RCancel},
    {"update_finish", &TavrinSlotControlDebug::updateHL12RFinish},
    {"dnt_dev_list", &TavrinSlotControlDebug::showDanteDevList},
};
const unsigned int TavrinSlotControlDebug::kCommandNum = sizeof(kCommands) / sizeof(kCommands[0]);

uint32_t TavrinSlotControlDebug::dbgCmdEntry(const char* command, const char* const (&parameters)[kParameters]) const
{
    if (command != nullptr) {
        for (const Row& row : kCommands) {
            if (std::strncmp(command, row.name, kNameSize) == 0) {
                return row.handler(parameters);
            }
        }
        J_DEVICELOG("Unknown Command %s\n", command);
    }
    return 0x80000000u;
}

uint32_t TavrinSlotControlDebug::showErrList(const char* const (&)[kParameters])
{
    std::printf("\n");
    for (unsigned char code = 0; code < SLOT_ERR_CODE_NUM; ++code) {
        unsigned char state = 255;
        if (errGetErrorCode(code, &state) != 0) {
            state = 255;
        }
        std::printf("ErrId%2d  State %d\n", code, state);
    }
    return 0;
}

uint32_t TavrinSlotControlDebug::showScpCache(const char* const (&)[kParameters])
{
    return 0x80000000u;
}

uint32_t TavrinSlotControlDebug::showConnection(const char* const (&)[kParameters])
{
    return 0x80000000u;
}

uint32_t TavrinSlotControlDebug::showDanteDevList(const char* const (&)[kParameters])
{
    unsigned int used = 0;
    for (unsigned int index = 0; index < 128; ++index) {
        bca_param_dev_conn_label_t label;
        std::memset(&label, 0, sizeof(label));
        if (TavrinDanteUtil::getDevLabel(static_cast<uint8_t>(index), label) != 0) {
            continue;
        }
        if (label.machine_id == 0xFFFF) {
            J_DEVICELOG("     0x%04x [Not used]\n", label.machine_id);
            continue;
        }
        char name[sizeof(label.name) + 1];
        std::memcpy(name, label.name, sizeof(label.name));
        name[sizeof(label.name)] = '\0';
        J_DEVICELOG("%03d: 0x%04x %s\t(%1d)\n", ++used, label.machine_id, name, label.second);
    }
    return 0;
}

}  // namespace TAVRIN

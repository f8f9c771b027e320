/*
 * Looks up a slot debug command by name in a fixed table and calls its handler with the caller's
 * parameter texts passed on unchanged. The show handlers read from other modules and report what
 * they find, while the update handlers only return a fixed number. Reports go partly to stdout and
 * partly to the device log, so capturing one of them can miss a command's answer. The handler's
 * return value goes straight back to the caller, and 0x80000000 can mean an unmatched name as well
 * as a parameter the handler refused.
 */
#include "TavrinSlot/Debug/TavrinSlotControlDebug.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDanteUtil.h"
#include "TavrinAudioUnitRemote/Core/SCP/TavrinSCPClientModule.h"
#include "TavrinJSDP/TavrinJSDPListener.h"
#include "TavrinDante/slot_err.h"
#include "jlib/jlib_log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
            // A row name holds at most 15 characters plus its terminator, and the comparison
            // includes that terminator. A mere prefix therefore does not match: "update" does not
            // select "update_start".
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
    // The counter is an unsigned char, so the loop can end only while SLOT_ERR_CODE_NUM is at most
    // 255.
    for (unsigned char code = 0; code < SLOT_ERR_CODE_NUM; ++code) {
        unsigned char state = 255;
        if (errGetErrorCode(code, &state) != 0) {
            // Set again after a failed read, because the call may have written to it; 255 is
            // printed for a state that could not be read.
            state = 255;
        }
        std::printf("ErrId%2d  State %d\n", code, state);
    }
    return 0;
}

uint32_t TavrinSlotControlDebug::showScpCache(const char* const (&parameters)[kParameters])
{
    const char* text = parameters[0];
    char* end = nullptr;
    // At most 8 characters are parsed, so the number cannot overflow. Null or longer text takes
    // the value 255, which the next check refuses.
    const unsigned long index = text != nullptr && std::strlen(text) <= 8 ? std::strtoul(text, &end, 10) : 255;
    // For text that is too long, end is still null and must be tested before it is read. "2x"
    // fails on the leftover character, empty text on end == text, and "-1" wraps to a huge value
    // that fails the range test.
    if (text == nullptr || end == text || (end != nullptr && *end != '\0') || index >= 255) {
        J_DEVICELOG("Command Parse ERROR\n");
        return 0x80000000u;
    }
    using Cache = TavrinLocalCacheScpParam;
    Cache* cache = Cache::GetLocalCacheParam(static_cast<unsigned char>(index));
    if (cache == nullptr) {
        std::printf("Invalid Index\n");
        return 0x80000000u;
    }
    std::printf("show cache[%s] (Unit %d) \n", text, static_cast<int>(cache->GetUnitID()));
    const char* titles[2] = {"Gain\n", "+48V\n"};
    for (int kind = 0; kind < 2; ++kind) {
        std::printf("%s", titles[kind]);
        for (unsigned int line = 0; line < 4; ++line) {
            std::printf("\t");
            for (unsigned int column = 0; column < 8; ++column) {
                const unsigned char port = static_cast<unsigned char>(line * 8 + column);
                const int value = kind == 0 ? cache->GetInputPortGain(Cache::FACTOR_REMOTE_UNIT, port)
                                            : static_cast<int>(cache->GetInputPort48V(Cache::FACTOR_REMOTE_UNIT, port));
                std::printf("%d ", value);
            }
            std::printf("\n");
        }
    }
    return 0;
}

uint32_t TavrinSlotControlDebug::showConnection(const char* const (&)[kParameters])
{
    std::vector<TavrinJSDPListener::ServiceRecord> services;
    services.reserve(32);
    (void)TavrinJSDPListener::getInstance().getServices(services, "_jvq-scp");
    // At most 32 records are handed on; later ones are cut off.
    if (services.size() > 32) {
        services.resize(32);
    }
    return TavrinSCPClientModule::GetInsSCPClientModule().debugShowConnection(services);
}

uint32_t TavrinSlotControlDebug::showDanteDevList(const char* const (&)[kParameters])
{
    unsigned int used = 0;
    for (unsigned int index = 0; index < 128; ++index) {
        bca_param_dev_conn_label_t label;
        // Cleared on every round so that nothing from the previous index can show up in this
        // label.
        std::memset(&label, 0, sizeof(label));
        if (TavrinDanteUtil::getDevLabel(static_cast<uint8_t>(index), label) != 0) {
            continue;
        }
        if (label.machine_id == 0xFFFF) {
            J_DEVICELOG("     0x%04x [Not used]\n", label.machine_id);
            continue;
        }
        // One byte longer than the field, because a name that fills the field has no terminator of
        // its own.
        char name[sizeof(label.name) + 1];
        std::memcpy(name, label.name, sizeof(label.name));
        name[sizeof(label.name)] = '\0';
        // The printed number counts the devices listed so far and is not the table index: if the
        // first used entry is index 5, it is still shown as 001.
        J_DEVICELOG("%03d: 0x%04x %s\t(%1d)\n", ++used, label.machine_id, name, label.second);
    }
    return 0;
}

}  // namespace TAVRIN

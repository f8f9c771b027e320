// The slot's debug commands: a table of names and handlers taking up to
// three parameter texts.
#ifndef TAVRINSLOT_DEBUG_TAVRINSLOTCONTROLDEBUG_H
#define TAVRINSLOT_DEBUG_TAVRINSLOTCONTROLDEBUG_H

#include <cstdint>

namespace TAVRIN {

class TavrinSlotControlDebug {
public:
    static constexpr unsigned int kNameSize = 16;
    static constexpr unsigned int kParameters = 3;
    using Handler = uint32_t (*)(const char* const (&parameters)[kParameters]);
    struct Row {
        char name[kNameSize];
        Handler handler;
    };
    static const Row kCommands[];
    static const unsigned int kCommandNum;

    // Runs the first row whose name matches; 0x80000000 and a log line when
    // none does.
    uint32_t dbgCmdEntry(const char* command, const char* const (&parameters)[kParameters]) const;

    static uint32_t showErrList(const char* const (&parameters)[kParameters]);
    static uint32_t showScpCache(const char* const (&parameters)[kParameters]);
    static uint32_t showConnection(const char* const (&parameters)[kParameters]);
    static uint32_t updateHL12RStart(const char* const (&)[kParameters]) { return 0; }
    static uint32_t updateHL12RCancel(const char* const (&)[kParameters]) { return 1; }
    static uint32_t updateHL12RFinish(const char* const (&)[kParameters]) { return 2; }
    static uint32_t showDanteDevList(const char* const (&parameters)[kParameters]);
};

}  // namespace TAVRIN

#endif  // TAVRINSLOT_DEBUG_TAVRINSLOTCONTROLDEBUG_H

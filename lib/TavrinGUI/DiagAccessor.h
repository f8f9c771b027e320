// The GUI's side of the diagnosis framework: command ids by name and the
// reply to the "Diag" thread.
#ifndef TAVRINGUI_DIAGACCESSOR_H
#define TAVRINGUI_DIAGACCESSOR_H

namespace DiagFramework {

enum DiagResult : unsigned int { DIAG_FAIL = 0, DIAG_PASS = 1, DIAG_NOT_PROCESSED = 2 };

class DiagAccessor {
public:
    enum : int {
        ID_DIAG_END = 0x7FFFFFFB,
        ID_RESERVED = 0x7FFFFFFC,
        ID_ABORT = 0x7FFFFFFD,
        ID_DIAG_START = 0x7FFFFFFE,
        ID_DIAG_INIT = 0x7FFFFFFF,
        ID_LCD = 48,
        ID_TOUCH = 50
    };
    // -1 for a null or unknown name.
    static int getCommandId(const char* name);
    // The command's name, or null for an id without one.
    static const char* getCommandName(int id);
    // Sends 0x10000002 with "CommandName", "SequenceNo", "Result" and
    // "Message" to "Diag"; nothing for an id without a name.
    static unsigned int replyDiagResult(int id, unsigned int sequenceNo, DiagResult result, const char* message);
};

}  // namespace DiagFramework

#endif

// The diagnosis messages between the threads that run diagnosis commands
// and the "Diag" thread: command ids by name, results and output lines.
#ifndef TAVRINCORE_DIAGACCESSOR_H
#define TAVRINCORE_DIAGACCESSOR_H

namespace DiagFramework {

enum DiagResult : unsigned int { DIAG_FAIL = 0, DIAG_PASS = 1, DIAG_NOT_PROCESSED = 2 };

class DiagAccessor {
public:
    enum : int {
        DIAG_INIT = 0x7FFFFFFF,
        DIAG_START = 0x7FFFFFFE,
        ABORT = 0x7FFFFFFD,
        DIAG_END = 0x7FFFFFFB,
        UNKNOWN = -1,
        // Rows the GUI answers by opening a test page.
        LCD = 48,
        TOUCH = 50
    };
    static constexpr unsigned int REQUEST_ID = 0x10000000u;
    static constexpr unsigned int OUTPUT_ID = 0x10000001u;
    static constexpr unsigned int RESULT_ID = 0x10000002u;

    // The row of the name in the command table or a control id; -1 otherwise.
    static int getCommandId(const char* name);
    // Null for an id without a name.
    static const char* getCommandName(int commandId);
    static unsigned int outputMessage(const char* text);
    // A request to "Diag" as the menus send it (sequence 0); where no such
    // thread runs it is dropped. A null command sends nothing.
    static unsigned int sendDiagRequest(const char* command);
    // Fails and sends nothing for an id without a name.
    static unsigned int replyDiagResult(int commandId, unsigned int sequenceNo, DiagResult result, const char* text);
};

}  // namespace DiagFramework

#endif

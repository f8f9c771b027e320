// The diagnosis commands and the messages between the threads that run
// their steps and the "Diag" thread: command ids by name, requests,
// results and output lines, and the parameters a diagnosis run writes.
#ifndef TAVRINCORE_DIAGACCESSOR_H
#define TAVRINCORE_DIAGACCESSOR_H

namespace DiagFramework {

enum DiagResult : unsigned int {
    DIAG_FAIL = 0,
    DIAG_PASS = 1,
    DIAG_NOT_PROCESSED = 2,
    DIAG_RESULT_FAIL = DIAG_FAIL,
    DIAG_RESULT_PASS = DIAG_PASS,
    DIAG_RESULT_NOT_PROCESSED = DIAG_NOT_PROCESSED
};

// One command: up to four steps, each run by a named thread (an empty
// name ends the steps).
struct DIAG_COMMAND_INFO {
    int commandId;
    int category;
    const char* commandName;
    const char* destThreadName[4];
};

// 136 rows (ids 0 to 135), then a row with id -1 and an empty name.
const DIAG_COMMAND_INFO* getDiagCommandInfoTable();
const unsigned int kDiagCommandCount = 136;

enum : unsigned int { DIAG_MSG_REQUEST = 0x10000000u, DIAG_MSG_OUTPUT = 0x10000001u, DIAG_MSG_RESULT = 0x10000002u };

// The sends build one message and hand it over with sendWithWaiting; 0 or
// the send's failure, 0x80000000 for a missing name or text.
unsigned int sendDiagRequestMessage(const char* command);
unsigned int sendDiagSeqRequestMessage(const char* thread, const char* command, unsigned int step);
unsigned int sendDiagSeqReplyMessage(const char* command, unsigned int step, int result, const char* text);
unsigned int sendDiagResultMessage(const char* thread, const char* command, unsigned int step, int result,
                                   const char* text);
unsigned int sendOutputMessage(const char* text);
// "RunMode" 2 while a diagnosis run is open, 0 after it (through the
// calling thread).
unsigned int onDiagStarted();
unsigned int onDiagFinished();
// The "Diagnostics" parameters of a command that starts or ends.
unsigned int onCurrentDiagCommandChanged(const DIAG_COMMAND_INFO& command);
unsigned int onDiagCommandFinished(const DIAG_COMMAND_INFO& command, DiagResult result);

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
    static constexpr unsigned int REQUEST_ID = DIAG_MSG_REQUEST;
    static constexpr unsigned int OUTPUT_ID = DIAG_MSG_OUTPUT;
    static constexpr unsigned int RESULT_ID = DIAG_MSG_RESULT;
    static constexpr unsigned int OTHER_THREAD_STEP = 0xFFFFFFFFu;

    // A control word or a table row, letter case ignored; -1 otherwise.
    static int getCommandId(const char* name);
    // Null for an id without a name.
    static const char* getCommandName(int commandId);
    // -2 for a control word, the row's category, -1 otherwise.
    static int getCommandCategory(int commandId);
    static unsigned int outputMessage(const char* text);
    // A request to "Diag" as the menus send it (sequence 0); where no such
    // thread runs it is dropped. A null command sends nothing.
    static unsigned int sendDiagRequest(const char* command);
    static unsigned int sendDiagRequest(int commandId);
    // Fails and sends nothing for an id without a name.
    static unsigned int replyDiagResult(int commandId, unsigned int sequenceNo, DiagResult result, const char* text);
    static unsigned int replyDiagResult(const char* command, unsigned int sequenceNo, DiagResult result,
                                        const char* text);
    // For a thread that does not know the step: the console takes its current one.
    static unsigned int replyDiagResultByOtherThread(int commandId, DiagResult result, const char* text);
    static unsigned int replyDiagResultByOtherThread(const char* command, DiagResult result, const char* text);
    // The diagnosis log, oldest first; the characters copied plus 1.
    static unsigned int getDiagLog(char* buffer, unsigned int size);
};

}  // namespace DiagFramework

#endif

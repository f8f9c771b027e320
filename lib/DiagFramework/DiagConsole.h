// The engine of a diagnosis run: command lines from a terminal and
// requests from threads start commands, their steps go to the step
// threads, the step results come back and the final result is printed and
// sent to everyone concerned.
#ifndef DIAGFRAMEWORK_DIAGCONSOLE_H
#define DIAGFRAMEWORK_DIAGCONSOLE_H

#include <string>
#include <vector>

#include "DiagFramework/DiagCommand.h"
#include "dbgc/IDebugConsoleLowIO.h"
#include "dbgc/dbgc_StringElement.h"
#include "jlib/jlib_printf.h"

namespace DiagFramework {

class DiagConsole;

class IDiagConsoleCallback {
public:
    virtual unsigned int onDiagConsoleWakeup(DiagConsole& console) = 0;
    virtual ~IDiagConsoleCallback() {}
};

class DiagConsole : public DBGC::IDebugConsoleLowIOCallback {
public:
    static const unsigned int kLineSize = 80;

    DiagConsole();
    ~DiagConsole() override;

    unsigned int initialize(IDiagConsoleCallback& callback, DBGC::IDebugConsoleLowIO& lowIO);
    unsigned int finalize();
    unsigned int addClientThreadName(const char* name);
    unsigned int run();
    unsigned int output(const char* format, ...) JLIB_PRINTF_ATTR(2, 3);
    unsigned int restart();
    unsigned int parse();
    unsigned int analyze();
    unsigned int onReceiveRequest(const char* name, unsigned int step, const char* requester);
    unsigned int onReceiveReply(const char* name, unsigned int step, unsigned int result, const char* message);
    unsigned int onReceiveOutputMessage(const char* text);
    DiagCommand* findDiagCommand(const char* name);
    unsigned int processCommandSeq(DiagCommand& command, DiagResult result, const char* message);
    unsigned int finalizeCommandSeq(DiagCommand& command);

    unsigned int onLowIOWakeup(DBGC::IDebugConsoleLowIO& lowIO) override;
    unsigned int onLowIOPrepared(DBGC::IDebugConsoleLowIO& lowIO) override;
    unsigned int onLowIOReceived(DBGC::IDebugConsoleLowIO& lowIO) override;

    bool isDiagnosisOpen() const { return m_open; }
    bool isEchoOn() const { return m_echo; }
    const DiagCommand* currentCommand() const { return m_current; }
    const std::vector<DBGC::StringElement>& clientThreadNames() const { return m_clients; }

private:
    void clearLine();
    unsigned int sendBytes(const char* data, unsigned int size);
    unsigned int toClients(const char* word);

    IDiagConsoleCallback* m_callback;
    DBGC::IDebugConsoleLowIO* m_lowIO;
    char m_output[512];
    char m_line[kLineSize];
    unsigned int m_length;
    // More than 79 characters: refused at the line's end, never run cut.
    bool m_overlong;
    bool m_echo;
    const DIAG_COMMAND_INFO* m_table;
    unsigned int m_count;
    bool m_open;
    DiagCommand* m_current;
    std::vector<DiagCommand> m_commands;
    std::vector<DBGC::StringElement> m_clients;
    std::string m_requester;
};

}  // namespace DiagFramework

#endif

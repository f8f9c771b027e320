// A line-oriented command interpreter on one low-level I/O: echo and line
// editing, tokens, dispatch to the modules of a table, prompt and banner.
#ifndef DBGC_DBGC_DEBUGCONSOLE_H
#define DBGC_DBGC_DEBUGCONSOLE_H

#include <string>

#include "dbgc/IDebugConsoleLowIO.h"
#include "dbgc/dbgc_StringElement.h"
#include "jlib/jlib_printf.h"

namespace DBGC {

class DebugConsole;

// The host of a console: told that input waits, it calls the console's
// run() on its own thread.
class IDebugConsoleCallback {
public:
    virtual ~IDebugConsoleCallback() {}
    virtual unsigned int onDebugConsoleWakeup(DebugConsole& console) = 0;
};

// argv holds argc words, the command word first, then one element with no text.
typedef unsigned int (*DBG_MODULE_FUNCTION)(DebugConsole& console, unsigned int argc, const StringElement* argv);

struct DBG_MODULE_INFO {
    const char* name;  // matched without regard to letter case; the prompt shows it as written
    DBG_MODULE_FUNCTION function;
    const char* help;
};

// What the banner names. This library sits below the product information,
// so the host hands it in.
struct OpeningInfo {
    std::string productName = "---";
    std::string bootVersion = "------";
    std::string kernelVersion = "------";
    std::string programVersion = "------";
};
typedef void (*OpeningInfoSource)(OpeningInfo& info);

class DebugConsole : public IDebugConsoleLowIOCallback {
public:
    static const unsigned int kLineSize = 80;      // 79 characters and the terminator
    static const unsigned int kOutputSize = 256;   // longer output is cut to 255
    static const unsigned int kMaxTokens = 20;     // 20 collected words refuse the line

    DebugConsole();
    ~DebugConsole() override;

    unsigned int initialize(IDebugConsoleCallback& callback, IDebugConsoleLowIO& lowIO, const DBG_MODULE_INFO* table,
                            unsigned int count);
    unsigned int finalize();
    unsigned int restart();
    unsigned int run();

    unsigned int startOutput();
    unsigned int endOutput();
    unsigned int output(const char* format, ...) JLIB_PRINTF_ATTR(2, 3);

    unsigned int parse();
    unsigned int analyze();
    unsigned int runCommand(const StringElement& module, unsigned int argc, const StringElement* argv);
    unsigned int cmdLog(unsigned int argc, const StringElement* argv);

    unsigned int onLowIOWakeup(IDebugConsoleLowIO& lowIO) override;
    unsigned int onLowIOPrepared(IDebugConsoleLowIO& lowIO) override;
    unsigned int onLowIOReceived(IDebugConsoleLowIO& lowIO) override;

    void setOpeningInfoSource(OpeningInfoSource source) { m_openingSource = source; }
    OpeningInfoSource openingInfoSource() const { return m_openingSource; }
    const DBG_MODULE_INFO* moduleTable() const { return m_table; }
    unsigned int moduleCount() const { return m_count; }
    unsigned int currentModule() const { return m_current; }
    bool isAttached() const { return m_lowIO != nullptr; }

private:
    void clearLine();
    unsigned int sendBytes(const char* data, unsigned int size);
    unsigned int prompt();
    int findModule(const StringElement& name) const;

    IDebugConsoleCallback* m_callback;
    IDebugConsoleLowIO* m_lowIO;
    const DBG_MODULE_INFO* m_table;
    unsigned int m_count;
    unsigned int m_current;
    char m_output[kOutputSize];
    char m_line[kLineSize];
    char m_previous[kLineSize];
    unsigned int m_length;
    unsigned int m_previousLength;
    // More than 79 characters were typed: the line is refused at its end,
    // never run cut.
    bool m_overlong;
    OpeningInfoSource m_openingSource;
};

// The opening banner, inside startOutput/endOutput; 0.
unsigned int dbgOpening(DebugConsole& console);

}  // namespace DBGC

#endif  // DBGC_DBGC_DEBUGCONSOLE_H

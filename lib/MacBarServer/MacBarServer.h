// The factory's provisioning protocol on one low-level I/O: one command per
// line, one reply per command, no echo and no banner.
#ifndef MACBARSERVER_MACBARSERVER_H
#define MACBARSERVER_MACBARSERVER_H

#include "dbgc/IDebugConsoleLowIO.h"
#include "dbgc/dbgc_StringElement.h"
#include "jlib/jlib_printf.h"

namespace MACBAR {

class MacBarServer;

class IMacBarServerCallback {
public:
    virtual ~IMacBarServerCallback() {}
    virtual unsigned int onMacBarServerWakeup(MacBarServer& server) = 0;
};

class MacBarServer : public DBGC::IDebugConsoleLowIOCallback {
public:
    static const unsigned int kLineSize = 80;
    static const unsigned int kMaxTokens = 20;

    MacBarServer();
    ~MacBarServer() override;

    unsigned int restart();
    unsigned int initialize(IMacBarServerCallback& callback, DBGC::IDebugConsoleLowIO& lowIO);
    unsigned int finalize();
    unsigned int run();
    unsigned int output(const char* format, ...) JLIB_PRINTF_ATTR(2, 3);
    unsigned int parse();
    unsigned int analyze();
    unsigned int runCommand(unsigned int count, const DBGC::StringElement* tokens);

    unsigned int onLowIOWakeup(DBGC::IDebugConsoleLowIO& lowIO) override;
    unsigned int onLowIOPrepared(DBGC::IDebugConsoleLowIO& lowIO) override;
    unsigned int onLowIOReceived(DBGC::IDebugConsoleLowIO& lowIO) override;

private:
    IMacBarServerCallback* m_callback;
    DBGC::IDebugConsoleLowIO* m_lowIO;
    char m_output[256];
    char m_line[kLineSize + 1];
    unsigned int m_length;
    // More than 80 characters: refused at the line's end, never run cut.
    bool m_overlong;
};

}  // namespace MACBAR

#endif  // MACBARSERVER_MACBARSERVER_H

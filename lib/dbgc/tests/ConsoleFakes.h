// A scripted byte channel and a recording module table for the console tests.
#ifndef DBGC_TESTS_CONSOLEFAKES_H
#define DBGC_TESTS_CONSOLEFAKES_H

#include <string>
#include <vector>

#include "dbgc/dbgc_DebugConsole.h"

namespace dbgctest {

// Input is queued by the test; output is recorded. initialize reports the
// peer ready at once, as the window channel does.
class ScriptedLowIO : public DBGC::IDebugConsoleLowIO {
public:
    unsigned int initialize(DBGC::IDebugConsoleLowIOCallback& cb) override
    {
        if (failInitialize) return 0x80000000u;
        callback = &cb;
        (void)cb.onLowIOPrepared(*this);
        return 0;
    }
    unsigned int finalize() override
    {
        callback = nullptr;
        ++finalizes;
        return 0;
    }
    int pollChar() override { return 0; }
    unsigned int receive(unsigned char* buffer, unsigned int size, unsigned int* received) override
    {
        *received = 0;
        if (buffer == nullptr || size == 0) return 0x80000000u;
        if (input.empty()) return 0;
        buffer[0] = static_cast<unsigned char>(input[0]);
        input.erase(0, 1);
        *received = 1;
        return 0;
    }
    unsigned int send(const unsigned char* data, unsigned int size, unsigned int* sent) override
    {
        const unsigned int take = size < maxPerSend ? size : maxPerSend;
        output.append(reinterpret_cast<const char*>(data), take);
        *sent = take;
        return 0;
    }
    unsigned int flush() override { return 0; }
    unsigned int runCallback() override
    {
        if (callback != nullptr) (void)callback->onLowIOReceived(*this);
        return 0;
    }
    // Output since the last call.
    std::string take()
    {
        std::string out;
        out.swap(output);
        return out;
    }

    DBGC::IDebugConsoleLowIOCallback* callback = nullptr;
    std::string input;
    std::string output;
    unsigned int maxPerSend = 0xFFFFFFFFu;
    bool failInitialize = false;
    int finalizes = 0;
};

class CountingHost : public DBGC::IDebugConsoleCallback {
public:
    unsigned int onDebugConsoleWakeup(DBGC::DebugConsole&) override
    {
        ++wakeups;
        return 0;
    }
    int wakeups = 0;
};

// One call of a recording module: its module row and its words.
struct Call {
    std::string module;
    std::vector<std::string> words;
};

// The calls recorded by the table's functions; cleared by each test.
std::vector<Call>& calls();
// Rows "Top", "Thread" and "Fail" (answers 0x80000000); each records its call.
extern const DBGC::DBG_MODULE_INFO kRecordingTable[];
extern const unsigned int kRecordingTableSize;

}  // namespace dbgctest

#endif  // DBGC_TESTS_CONSOLEFAKES_H

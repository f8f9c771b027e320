// Shared pieces of the dbgc tests: a recording output channel and a fixture
// with an initialised data logger.
#ifndef DBGC_TEST_SUPPORT_H
#define DBGC_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "dbgc/IDebugConsoleLowIO.h"
#include "dbgc/dbgc_DataLogger.h"
#include "dbgc/dbgc_stdapi.h"

namespace dbgctest {

const unsigned int kFail = 0x80000000u;

class RecordingLowIO : public DBGC::IDebugConsoleLowIO {
public:
    unsigned int initialize(DBGC::IDebugConsoleLowIOCallback&) override { return 0; }
    unsigned int finalize() override { return 0; }
    int pollChar() override { return -1; }
    unsigned int receive(unsigned char*, unsigned int, unsigned int* received) override
    {
        if (received != nullptr) {
            *received = 0;
        }
        return kFail;
    }
    unsigned int send(const unsigned char* data, unsigned int size, unsigned int* sent) override;
    unsigned int flush() override;
    unsigned int runCallback() override { return 0; }

    void reset();
    std::string text();
    int sends();
    int flushes();

    // Behaviour knobs, set by a test before it prints.
    unsigned int maxPerSend = 0xFFFFFFFFu;
    bool refuse = false;        // send fails (no connection)
    bool takeNothing = false;   // send succeeds with 0 bytes taken
    bool printInSend = false;   // the channel itself prints while sending
    // Written once right after the next send, as another thread's write
    // that takes no lock (the console's replies) lands between two sends.
    std::string writeAfterSend;

private:
    std::mutex m_mutex;
    std::string m_text;
    int m_sends = 0;
    int m_flushes = 0;
};

// The two channels registered for the whole test program.
RecordingLowIO& channelA();
RecordingLowIO& channelB();

inline DBGC::DataLogger& logger()
{
    return DBGC::DataLogger::getInstance();
}

// Data logger initialised as the debug console thread does; channels reset.
class DbgcTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The newest record of a ring.
    DBGC::LogRecord newest(DBGC::LogCategory ring);
};

}  // namespace dbgctest

#endif  // DBGC_TEST_SUPPORT_H

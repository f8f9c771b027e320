// One thread system for a whole test program, with debug printing off.
// A test program registers it once:
//   ::testing::AddGlobalTestEnvironment(new zqtest::ThreadSystemEnvironment)
#ifndef ZQTEST_THREADSYSTEMENVIRONMENT_H
#define ZQTEST_THREADSYSTEMENVIRONMENT_H

#include "TMS/ThreadRepository.h"
#include "dbgc/dbgc_stdapi.h"

#include <gtest/gtest.h>

namespace zqtest {

class ThreadSystemEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_system = new TMS::TMSystem();
    }
    void TearDown() override
    {
        delete m_system;
        m_system = nullptr;
    }

private:
    TMS::TMSystem* m_system = nullptr;
};

}  // namespace zqtest

#endif

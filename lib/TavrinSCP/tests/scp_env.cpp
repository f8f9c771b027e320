// One thread system, one Qt core application and the socket module for the
// whole test program, with debug printing off.
#include "TMS/ThreadRepository.h"
#include "dbgc/dbgc_stdapi.h"
#include "vsock_test_support.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class ScpEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_System = new TMS::TMSystem();
        ASSERT_EQ(0, vsock_wrappedSocketInitModule());
        static int argc = 1;
        static char name[] = "TavrinSCP_tests";
        static char* argv[] = {name, nullptr};
        m_Application = new QCoreApplication(argc, argv);
    }
    void TearDown() override
    {
        delete m_Application;
        m_Application = nullptr;
        vsock_wrappedSocketEndModule();
        delete m_System;
        m_System = nullptr;
    }

private:
    TMS::TMSystem* m_System = nullptr;
    QCoreApplication* m_Application = nullptr;
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new ScpEnvironment);

}  // namespace

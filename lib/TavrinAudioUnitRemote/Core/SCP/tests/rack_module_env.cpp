// One thread system, one Qt core application and the socket module for the
// whole test program, with debug printing off.
#include "TMS/ThreadRepository.h"
#include "dbgc/dbgc_stdapi.h"
#include "vsock_test_support.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class RackModuleEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_system = new TMS::TMSystem();
        ASSERT_EQ(0, vsock_wrappedSocketInitModule());
        static int argc = 1;
        static char name[] = "TavrinSCPClientModule_tests";
        static char* argv[] = {name, nullptr};
        m_application = new QCoreApplication(argc, argv);
    }
    void TearDown() override
    {
        delete m_application;
        m_application = nullptr;
        vsock_wrappedSocketEndModule();
        delete m_system;
        m_system = nullptr;
    }

private:
    TMS::TMSystem* m_system = nullptr;
    QCoreApplication* m_application = nullptr;
};

::testing::Environment* const g_rackModuleEnvironment = ::testing::AddGlobalTestEnvironment(new RackModuleEnvironment);

}  // namespace

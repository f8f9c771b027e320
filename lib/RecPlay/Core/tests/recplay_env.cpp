// One thread system for the whole test program, with debug printing off.
#include "TMS/ThreadRepository.h"
#include "dbgc/dbgc_stdapi.h"

#include <gtest/gtest.h>

namespace {

class RecPlayEnvironment : public ::testing::Environment {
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

::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new RecPlayEnvironment);

}  // namespace

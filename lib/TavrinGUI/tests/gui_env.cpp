// One thread system for the whole test program, with debug printing off.
#include <gtest/gtest.h>

#include "TMS/ThreadRepository.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_System = new TMS::TMSystem();
    }
    void TearDown() override
    {
        delete m_System;
        m_System = nullptr;
    }

private:
    TMS::TMSystem* m_System = nullptr;
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

}  // namespace

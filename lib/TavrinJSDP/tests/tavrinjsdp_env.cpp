// One OS layer and socket task for the whole test program, debug printing off.
#include <gtest/gtest.h>

#include "dbgc/dbgc_stdapi.h"
#include "oswrap/oswrap.h"
#include "vsock/vsock.h"

namespace {

class SocketEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        ASSERT_EQ(0, oswrap_init());
        ASSERT_EQ(0, vsock_wrappedSocketInitModule());
    }
};

::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new SocketEnvironment);

}  // namespace

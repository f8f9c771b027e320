// The socket module for the whole test program: the racks' connections and
// the stand-in racks run on its socket task.
#include "oswrap/oswrap.h"
#include "vsock/vsock.h"

#include <gtest/gtest.h>

namespace {

class CardSocketEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)oswrap_init();
        ASSERT_EQ(0, vsock_wrappedSocketInitModule());
    }
    void TearDown() override { vsock_wrappedSocketEndModule(); }
};

::testing::Environment* const g_cardSocketEnvironment = ::testing::AddGlobalTestEnvironment(new CardSocketEnvironment);

}  // namespace

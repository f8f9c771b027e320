#include "zqtest/ThreadSystemEnvironment.h"

namespace {
::testing::Environment* const g_rackAdaptorEnvironment =
    ::testing::AddGlobalTestEnvironment(new zqtest::ThreadSystemEnvironment);
}  // namespace

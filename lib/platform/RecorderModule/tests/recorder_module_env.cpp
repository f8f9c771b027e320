#include "zqtest/ThreadSystemEnvironment.h"

namespace {
::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new zqtest::ThreadSystemEnvironment);
}  // namespace

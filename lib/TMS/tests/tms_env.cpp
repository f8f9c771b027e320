// One thread system for the whole test program, with debug printing off.
#include "zqtest/ThreadSystemEnvironment.h"

namespace {

::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new zqtest::ThreadSystemEnvironment);

}  // namespace

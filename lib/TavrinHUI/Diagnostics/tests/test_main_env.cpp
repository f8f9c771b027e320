/*
 * Registers the global test environment during static initialisation, before any test runs.
 */
#include "zqtest/ThreadSystemEnvironment.h"

namespace {
const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new zqtest::ThreadSystemEnvironment);
}

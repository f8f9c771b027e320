// The real parameter fields for the whole test program: the fade-time page's
// edit buffer and the scene information live there.
#include "../../../TavrinCore/tests/TavrinTestConsole.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        (void)tavrintest::Console::get(tavrintest::allRoots());
    }
    void TearDown() override { tavrintest::Console::release(); }
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

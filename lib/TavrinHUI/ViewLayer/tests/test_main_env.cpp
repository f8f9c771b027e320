#include "TavrinCore/tests/TavrinTestConsole.h"
#include "zqtest/ThreadSystemEnvironment.h"

namespace {

// The panel's fader-bank lists bind the tree's fields once per process, so
// the fields live as long as the program; they go before the thread system.
class LayerConsoleEnvironment : public ::testing::Environment {
public:
    void TearDown() override { tavrintest::Console::release(); }
};

const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new zqtest::ThreadSystemEnvironment);
const ::testing::Environment* const kConsole = ::testing::AddGlobalTestEnvironment(new LayerConsoleEnvironment);

}  // namespace

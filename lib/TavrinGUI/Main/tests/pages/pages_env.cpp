// One console GUI for the whole program.
#include "GuiConsole.h"

namespace {
::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new guitest::Environment);
}  // namespace

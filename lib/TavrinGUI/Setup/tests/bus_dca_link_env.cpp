// The console of these tests runs the link plug-ins, as the editor's
// device-control thread does: the bus page's pairing and pan links are
// completed by them. Set before any test builds the console; the set lives
// as long as the program, since the console's thread uses it to its end.
#include <gtest/gtest.h>

#include "TavrinCore/TavrinDeviceControlThread.h"
#include "TavrinMMS/TavrinMMSLinkModules.h"

namespace {

class BusDcaLinkEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static TAVRIN::TavrinMMSLinkModules* const modules = new TAVRIN::TavrinMMSLinkModules();
        TAVRIN::TavrinDeviceControlThread::setModules(modules);
    }
};

::testing::Environment* const g_BusDcaLinkEnvironment =
    ::testing::AddGlobalTestEnvironment(new BusDcaLinkEnvironment);

}  // namespace

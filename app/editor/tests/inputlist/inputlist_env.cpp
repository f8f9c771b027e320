// One process for the input list tests: a private home folder, the
// application object, the images, the product information and the console
// fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "InputListTestSupport.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "ZQImages.h"
#include "dbgc/dbgc_stdapi.h"
#include "zqtest/PrivateHome.h"

using namespace TAVRIN;

namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_Home = new QTemporaryDir();
        zqtest::usePrivateHome(m_Home->path());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "ZQEditorInputList_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        zqInitImages();
        m_Threads = new TMS::TMSystem();
        TavrinProductInfo::setResourcesFolder(ZQ_RESOURCES_DIR);
        ASSERT_EQ(0u, TavrinProductInfo::getInstance().initialize());
        (void)tavrintest::Console::get({"Mixing", "Processing", "FX", "Setup", "StaticSetup", "Security",
                                        "Volatile", "Status", "Calibration", "Property", "SceneList",
                                        "SceneStatus", "SceneInfo", "PresetInfo", "ProjectInfo", "ConsoleSetup",
                                        "Diagnostics", "ConsoleStatus"});
    }
    void TearDown() override
    {
        (void)PEEL::ParameterFacade::getInstance()->finalize();
        tavrintest::Console::release();
        (void)TavrinProductInfo::getInstance().finalize();
        delete m_Threads;
        delete m_Home;
    }

private:
    QTemporaryDir* m_Home = nullptr;
    TMS::TMSystem* m_Threads = nullptr;
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

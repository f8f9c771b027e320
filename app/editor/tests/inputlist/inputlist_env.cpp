// One process for the input list tests: a private home folder, the
// application object, the images, the product information and the console
// fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "InputListTestSupport.h"
#include "../EditorProcess.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "dbgc/dbgc_stdapi.h"

using namespace TAVRIN;

namespace {

// Builds the process-wide state before the first test and takes it down after the last. Setup goes
// from the home folder through the application and the thread object to the product information
// and the console fields, and teardown runs the other way, starting with the parameter layer that
// sits on those fields. GoogleTest owns the registered object and deletes it.
class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_Home = new QTemporaryDir();
        // A platform named by the caller is kept. The default has to be in place before the
        // application object exists, because Qt reads the variable at that moment.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        (void)editortest::startEditorProcess(m_Home->path(), "ZQEditorInputList_tests");
        m_Threads = new TMS::TMSystem();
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

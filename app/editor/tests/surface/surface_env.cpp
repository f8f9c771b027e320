// One process for the surface tests: a private home folder, the
// application object, the images and the product information read from
// the repository's resources.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "SurfaceTestSupport.h"
#include "../EditorProcess.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

class SurfaceEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_Home = new QTemporaryDir();
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        (void)editortest::startEditorProcess(m_Home->path(), "ZQEditorSurface_tests");
        m_Threads = new TMS::TMSystem();
        ASSERT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(1, false);
        TAVRIN::TavrinChInfo::resetProductType();
        (void)surfacetest::Surface::get();
    }

    void TearDown() override
    {
        surfacetest::Surface::release();
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        delete m_Threads;
        delete m_Home;
        // The application stays to the end of the process: deleting it
        // strands objects of Qt's offscreen platform.
    }

private:
    QTemporaryDir* m_Home = nullptr;
    TMS::TMSystem* m_Threads = nullptr;
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new SurfaceEnvironment);

} // namespace

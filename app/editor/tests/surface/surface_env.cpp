// One process for the surface tests: a private home folder, the
// application object, the images and the product information read from
// the repository's resources.
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

#include <gtest/gtest.h>

#include "SurfaceTestSupport.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "ZQImages.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

class SurfaceEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_Home = new QTemporaryDir();
        const QByteArray home = m_Home->path().toUtf8();
        setenv("HOME", home.constData(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").constData(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").constData(), 1);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "ZQEditorSurface_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        zqInitImages();
        new TMS::TMSystem();
        TAVRIN::TavrinProductInfo::setResourcesFolder(ZQ_RESOURCES_DIR);
        ASSERT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(1, false);
        TAVRIN::TavrinChInfo::resetProductType();
        (void)surfacetest::Surface::get();
    }

private:
    // Kept to the end of the process, as the application object is.
    QTemporaryDir* m_Home = nullptr;
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new SurfaceEnvironment);

} // namespace

// One editor process for the whole test program: a private home folder (so
// that "ZQEditor.ini" and the user data never touch the real ones), the
// application object, the images, the thread system and the product
// information read from the repository's resources.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "TMS/ThreadRepository.h"
#include "TavrinApplication.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "ZQImages.h"
#include "dbgc/dbgc_stdapi.h"
#include "zqtest/PrivateHome.h"

namespace {

class EditorEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_Home = new QTemporaryDir();
        zqtest::usePrivateHome(m_Home->path());
        static int argc = 1;
        static char name[] = "ZQEditor_tests";
        static char* argv[] = {name, nullptr};
        m_App = new TAVRIN::TavrinApplication(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Jolvar"));
        QCoreApplication::setApplicationName(QStringLiteral("ZQ Editor"));
        zqInitImages();
        m_Threads = new TMS::TMSystem();
        TAVRIN::TavrinProductInfo::setResourcesFolder(ZQ_RESOURCES_DIR);
        ASSERT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(1, false);
    }
    void TearDown() override
    {
        editortest::releaseThreads();
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        delete m_Threads;
        delete m_Home;
        // The application stays to the end of the process: deleting it
        // strands objects of Qt's offscreen platform.
    }

private:
    QTemporaryDir* m_Home = nullptr;
    static TAVRIN::TavrinApplication* m_App;
    TMS::TMSystem* m_Threads = nullptr;
};

TAVRIN::TavrinApplication* EditorEnvironment::m_App = nullptr;

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new EditorEnvironment);

} // namespace

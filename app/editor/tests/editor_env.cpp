// One editor process for the whole test program: a private home folder (so
// that "ZQEditor.ini" and the user data never touch the real ones), the
// application object, the images, the thread system and the product
// information read from the repository's resources.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "EditorProcess.h"
#include "EditorTestSupport.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

class EditorEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_Home = new QTemporaryDir();
        (void)QDir().mkpath(m_Home->path() + "/Documents");
        m_App = editortest::startEditorProcess(m_Home->path(), "ZQEditor_tests");
        m_Threads = new TMS::TMSystem();
        ASSERT_EQ(0u, TAVRIN::TavrinProductInfo::getInstance().initialize());
        (void)TAVRIN::TavrinProductInfo::getInstance().setProductType(1, false);
    }
    void TearDown() override
    {
        editortest::releaseThreads();
        (void)TAVRIN::TavrinProductInfo::getInstance().finalize();
        delete m_Threads;
        delete m_Home;
    }

private:
    QTemporaryDir* m_Home = nullptr;
    static TAVRIN::TavrinApplication* m_App;
    TMS::TMSystem* m_Threads = nullptr;
};

TAVRIN::TavrinApplication* EditorEnvironment::m_App = nullptr;

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new EditorEnvironment);

} // namespace

// One process for the manager window's tests: a private home folder, the
// application object, and the images; the user data folder
// is the one each test makes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../EditorProcess.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_Home = new QTemporaryDir();
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        (void)editortest::startEditorProcess(m_Home->path(), "ZQEditorFileManager_tests");
    }
    void TearDown() override
    {
        delete m_Home;
    }

private:
    QTemporaryDir* m_Home = nullptr;
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new Environment);

} // namespace

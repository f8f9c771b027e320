// One thread system and one Qt core application for the whole test program,
// with debug printing off. The test console's fields live for one test: the
// next test starts from the descriptors' defaults with the broker empty.
#include "TMS/ThreadRepository.h"
#include "TavrinTestConsole.h"
#include "dbgc/dbgc_stdapi.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

class TavrinEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        (void)dbgSetDbgMode(0);
        m_System = new TMS::TMSystem();
        static int argc = 1;
        static char name[] = "TavrinCore_tests";
        static char* argv[] = {name, nullptr};
        m_Application = new QCoreApplication(argc, argv);
    }
    void TearDown() override
    {
        tavrintest::Console::release();
        delete m_Application;
        m_Application = nullptr;
        delete m_System;
        m_System = nullptr;
    }

private:
    TMS::TMSystem* m_System = nullptr;
    QCoreApplication* m_Application = nullptr;
};

::testing::Environment* const g_Environment = ::testing::AddGlobalTestEnvironment(new TavrinEnvironment);

class ConsolePerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override { tavrintest::Console::release(); }
};

struct ConsolePerTestInstaller {
    ConsolePerTestInstaller() { ::testing::UnitTest::GetInstance()->listeners().Append(new ConsolePerTest); }
} const g_ConsolePerTest;

}  // namespace

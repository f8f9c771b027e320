/*
 * Runs the BCA thread inside a small thread system next to a worker named Diag, sends it diagnosis
 * commands and waits for the answers to arrive at the worker. The thread system itself is created
 * once for the whole program by a global test environment. Answers are matched to requests by
 * sequence number, because they arrive asynchronously.
 */
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinBCAThread.h"

#include "TavrinCore/DiagAccessor.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/tests/TavrinTestThreads.h"
#include "oswrap/oswrap.h"

#include <gtest/gtest.h>

namespace {

// One thread system for the whole program, as the application has.
class ThreadSystemEnvironment : public testing::Environment {
public:
    void SetUp() override { m_System = new TMS::TMSystem(); }
    void TearDown() override
    {
        delete m_System;
        m_System = nullptr;
    }

private:
    TMS::TMSystem* m_System = nullptr;
};
// Registered during static initialization, before the tests run. GoogleTest takes ownership of the
// environment, so it must not be deleted here.
testing::Environment* const g_ThreadSystem = testing::AddGlobalTestEnvironment(new ThreadSystemEnvironment);

using namespace tavrintest;
using DiagFramework::DiagAccessor;

TEST(TavrinBCAThread, AnswersEveryDiagnosisRequestWithFail)
{
    (void)oswrap_init();
    // Declared before the system that lists it as a child, so it is destroyed after that system.
    TAVRIN::TavrinBCAThread bca;
    Worker diag;
    ASSERT_EQ(0, bca.initialize("BCA", 0, 2, 20000, 20000, 100, 0, TMS::AbstractMessage::getNullDataMap()));
    ASSERT_EQ(0, diag.init("Diag", 3));
    TestSystem system;
    system.children = {&bca, &diag};
    ASSERT_EQ(0, system.initialize("System", 0, 0, 20000, 20000, 100, 100, TMS::AbstractMessage::getNullDataMap()));
    ASSERT_EQ(0, system.start(TMS::AbstractMessage::getNullDataMap()));
    ASSERT_TRUE(waitUntil([&] { return system.getPhase() == TMS::SystemThread::PHASE_STARTED; }));

    const char* commands[] = {"DIAG_START", "DIAG_END"};
    unsigned int sequence = 40;
    for (const char* command : commands) {
        TMS::AbstractMessage request;
        (void)request.initialize(TMS::MESSAGE_TYPE_USER, DiagAccessor::REQUEST_ID);
        (void)request.addData("CommandName", command);
        (void)request.addData("SequenceNo", ++sequence);
        ASSERT_EQ(0, request.sendWithWaiting("BCA"));
        // A copy for the lambda to compare with: 41 for DIAG_START and 42 for DIAG_END. Without
        // the sequence check, the first answer would also satisfy the wait for the second.
        const unsigned int expected = sequence;
        EXPECT_TRUE(waitUntil([&] {
            for (const TMS::AbstractMessage& m : diag.messages()) {
                if (m.messageId() == DiagAccessor::RESULT_ID && m.data("SequenceNo").toUInt32() == expected) {
                    return true;
                }
            }
            return false;
        })) << command;
    }
    // Result 0 is the fail answer. Checking after both waits covers every result the worker has
    // received, not just the awaited ones.
    for (const TMS::AbstractMessage& m : diag.messages()) {
        if (m.messageId() == DiagAccessor::RESULT_ID) {
            EXPECT_EQ(0u, m.data("Result").toUInt32()) << messageText(m, "CommandName");
        }
    }
    // Both calls must return 0, the second even with no place to put a message.
    EXPECT_EQ(0u, bca.issueBCAEvent(0x200000));
    EXPECT_EQ(0u, bca.popBCACmdMessage(nullptr));
    (void)system.release();
}

}  // namespace

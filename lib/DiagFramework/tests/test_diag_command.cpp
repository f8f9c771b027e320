// A command's steps and the result and messages they make.
#include <gtest/gtest.h>

#include "DiagFramework/DiagCommand.h"

using DiagFramework::DiagAccessor;
using DiagFramework::DiagCommand;

namespace {
const DiagFramework::DIAG_COMMAND_INFO& row(const char* name)
{
    return DiagFramework::getDiagCommandInfoTable()[DiagAccessor::getCommandId(name)];
}
}  // namespace

TEST(DiagCommand, StepsAndResults)
{
    DiagCommand picPort(&row("PIC_PORT"));
    EXPECT_FALSE(picPort.isExecuting());
    EXPECT_EQ(-1, picPort.sequenceNo());
    ASSERT_EQ(0u, picPort.startSequence());
    const char* threads[] = {"DSP", "RecPlay", "DSP"};
    for (int step = 0; step < 3; ++step) {
        EXPECT_STREQ(threads[step], picPort.destThreadId()) << step;
        EXPECT_EQ(step == 2, picPort.isLastSequence()) << step;
        EXPECT_EQ(0u, picPort.setSequenceResult(DiagFramework::DIAG_RESULT_PASS, step == 1 ? nullptr : "m"));
        if (step < 2) {
            EXPECT_EQ(0u, picPort.proceedSequence());
        }
    }
    EXPECT_EQ(DiagFramework::DIAG_RESULT_PASS, picPort.diagResult());
    EXPECT_EQ("m m", picPort.messageStr()) << "no text adds nothing";
    EXPECT_EQ(nullptr, picPort.destThreadId(4));
    EXPECT_STREQ("RecPlay", picPort.destThreadId(1));

    // An empty text still adds its blank; a result of 2 fails the command.
    ASSERT_EQ(0u, picPort.startSequence());
    EXPECT_EQ("", picPort.messageStr());
    (void)picPort.setSequenceResult(DiagFramework::DIAG_RESULT_PASS, "A");
    (void)picPort.proceedSequence();
    (void)picPort.setSequenceResult(DiagFramework::DIAG_RESULT_NOT_PROCESSED, "");
    (void)picPort.proceedSequence();
    (void)picPort.setSequenceResult(DiagFramework::DIAG_RESULT_PASS, "B");
    EXPECT_EQ("A  B", picPort.messageStr());
    EXPECT_EQ(DiagFramework::DIAG_RESULT_FAIL, picPort.diagResult());
    (void)picPort.stopSequence();
    EXPECT_FALSE(picPort.isExecuting());
    EXPECT_EQ("A  B", picPort.messageStr());

    DiagCommand rtc(&row("RTC"));
    (void)rtc.startSequence();
    EXPECT_TRUE(rtc.isLastSequence());
    DiagCommand none;
    EXPECT_EQ(nullptr, none.commandName());
    EXPECT_EQ(0, none.commandId());
}

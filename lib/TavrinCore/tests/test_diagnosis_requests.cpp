// Diagnosis requests to the device-control thread and the results it sends
// to "Diag", on the desktop where every system driver call fails.
#include "DeviceControlTestSupport.h"

#include "TavrinCore/DiagAccessor.h"

#include <gtest/gtest.h>

using namespace tavrintest;
using DiagFramework::DiagAccessor;

namespace {

struct Reply {
    unsigned int id;
    std::string command;
    unsigned int sequence;
    unsigned int result;
    std::string text;
};

std::vector<Reply> ask(RunningCore& core, const char* command, unsigned int sequence)
{
    core.diag.clearMessages();
    TMS::AbstractMessage request;
    (void)request.initialize(TMS::MESSAGE_TYPE_USER, DiagAccessor::REQUEST_ID);
    (void)request.addData("CommandName", command);
    (void)request.addData("SequenceNo", sequence);
    EXPECT_EQ(0, request.sendWithWaiting("DeviceControl"));
    core.barrier();
    // The replies travel to "Diag" on that thread's own queue.
    std::vector<Reply> replies;
    for (const TMS::AbstractMessage& message : core.diag.drainedMessages()) {
        const char* name = message.data("CommandName").toString();
        const char* text = message.data("Message").toString();
        replies.push_back({message.messageId(), name != nullptr ? name : "", message.data("SequenceNo").toUInt32(),
                           message.data("Result").toUInt32(), text != nullptr ? text : ""});
    }
    return replies;
}

}  // namespace

TEST(DiagnosisRequests, EachCommandAnswersAsTheConsoleWould)
{
    EXPECT_EQ(8, DiagAccessor::getCommandId("MAC_ADDRESS"));
    EXPECT_EQ(8, DiagAccessor::getCommandId("mac_address"));  // names compare without regard to case
    EXPECT_EQ(0x80000000u, DiagAccessor::replyDiagResult(136, 1, DiagFramework::DIAG_PASS, nullptr));

    CoreFolder folder;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    std::vector<Reply> replies = ask(core, "VER_MAIN", 7);
    ASSERT_EQ(2u, replies.size());
    EXPECT_EQ(DiagAccessor::RESULT_ID, replies[0].id);
    EXPECT_EQ("VER_MAIN", replies[0].command);
    EXPECT_EQ(7u, replies[0].sequence);
    EXPECT_EQ(1u, replies[0].result);
    EXPECT_EQ(DiagAccessor::OUTPUT_ID, replies[1].id);
    EXPECT_EQ("VER_MAIN " + replies[0].text, replies[1].text);

    struct Case {
        const char* command;
        unsigned int replies;
        unsigned int result;
        const char* text;
    } cases[] = {
        {"MAC_ADDRESS", 1, 0, "??:??:??:??:??:??"},  // no such port
        {"RTC", 1, 0, ""},                          // the desktop clock cannot be set
        {"USB_CONNECT", 1, 0, ""},
        {"USB_VBUS_ON", 1, 0, ""},  // the driver write fails at once
        {"BATT", 1, 1, ""},
        {"ETHER", 0, 0, ""},
        {"NO_SUCH", 0, 0, ""},
        {"ABORT", 0, 0, ""},  // nothing pending
        {"DIAG_INIT", 1, 1, ""},
        {"DIAG_START", 1, 1, ""},
        {"DIAG_END", 1, 1, ""},
    };
    for (const Case& c : cases) {
        replies = ask(core, c.command, 3);
        ASSERT_EQ(c.replies, replies.size()) << c.command;
        if (c.replies != 0) {
            EXPECT_EQ(c.command, replies[0].command);
            EXPECT_EQ(c.result, replies[0].result) << c.command;
            EXPECT_EQ(c.text, replies[0].text) << c.command;
        }
    }

    // The under-voltage test waits for the timer; an abort fails it with its
    // own sequence number.
    EXPECT_TRUE(ask(core, "CPU_UVLO", 41).empty());
    replies = ask(core, "ABORT", 42);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ("CPU_UVLO", replies[0].command);
    EXPECT_EQ(41u, replies[0].sequence);
    EXPECT_EQ(0u, replies[0].result);
    EXPECT_TRUE(ask(core, "ABORT", 43).empty());
}

// The menus' request reaches "Diag" with sequence 0; without that thread it
// is dropped without a fault, and a null command sends nothing.
TEST(DiagnosisRequests, MenuRequestGoesToTheDiagThread)
{
    EXPECT_EQ(0u, DiagAccessor::sendDiagRequest("DIAG_START"));

    CoreFolder folder;
    RunningCore core;
    ASSERT_EQ(1u, core.mmsState());
    core.diag.clearMessages();
    EXPECT_EQ(0x80000000u, DiagAccessor::sendDiagRequest(nullptr));
    ASSERT_EQ(0u, DiagAccessor::sendDiagRequest("DIAG_START"));
    const std::vector<TMS::AbstractMessage> got = core.diag.drainedMessages();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(DiagAccessor::REQUEST_ID, got[0].messageId());
    EXPECT_STREQ("DIAG_START", got[0].data("CommandName").toString());
    EXPECT_EQ(0u, got[0].data("SequenceNo").toUInt32());
}

/*
 * Runs the library's request engine against a simulated module and checks both ends: the frames
 * that reach the module and the results that reach the callback. A test sets how the simulator
 * answers, issues a request and waits for the answer that carries the id it got back. Time-outs
 * are driven by counted ticks, not by real waiting. An answer comes asynchronously and its slot is
 * freed after it, so a test that depends on a free slot waits for both. Simulator settings stay
 * until they are changed, which is why the loops put a status back to 0.
 */
#include "BcaLinkFixture.h"

#include <cstring>

namespace bcatest {
namespace {

// The record is zeroed as a whole, so a parameter that a test does not set goes out as 0 and not
// as stack contents.
bca_api_param_t request(uint16_t apiId, uint16_t machine = 0)
{
    bca_api_param_t r;
    std::memset(&r, 0, sizeof(r));
    r.api_id = apiId;
    r.param.machine.machine_id = machine;
    return r;
}

class BcaEngineTest : public BcaLinkTest {
protected:
    // The first answer with this request id, if any.
    bool answerFor(uint16_t id, bca_result_t* result, bca_api_param_t* record)
    {
        // Without a match, result and record stay untouched. Callers therefore start result at 1,
        // a value no test here expects, so that a missing answer cannot look like success.
        for (const auto& a : answers()) {
            if (a.second.request_id == id) {
                *result = a.first;
                *record = a.second;
                return true;
            }
        }
        return false;
    }
    // The engine calls back before it frees the request's slot: a request
    // is gone only once the slot is free, which may come after the answer.
    static bool requestGone(uint16_t id)
    {
        bca_api_param_t stored;
        // -32741 is what the search returns for an id that no slot holds; the copied record is of
        // no interest here.
        return bca_dataCommSearchByReqID(id, &stored) == -32741;
    }
    // Counts what arrived at the module, resends included, so an exact count also shows that
    // nothing was sent twice.
    unsigned int framesWith(uint8_t category, uint8_t command)
    {
        unsigned int n = 0;
        for (const SimFrame& f : m_Sim->received()) {
            n += f.category == category && f.command == command;
        }
        return n;
    }
};

TEST_F(BcaEngineTest, GetRequestIsAnsweredWithItsIdAndFreesItsSlot)
{
    // The third byte becomes the sample rate value. A fourth byte would fill the second value,
    // which reads 0xFF when the payload ends before it.
    m_Sim->setAnswerPayload(0x11, {0x00, 0x00, 0x45});
    const uint16_t id = issue(request(269));
    bca_result_t result = 1;
    bca_api_param_t answer;
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerFor(id, &result, &answer); }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(0x20F, answer.api_id);
    EXPECT_EQ(0x45, answer.param.fs.fs);
    EXPECT_EQ(0xFF, answer.param.fs.second) << "a 3-byte payload has no second value";
    // The callback runs while the slot is still taken, so this has to be a wait and not a single
    // look.
    EXPECT_TRUE(zqtest::waitUntil([&] { return requestGone(id); }));
    EXPECT_EQ(1u, framesWith(2, 0x11));
}

// A module status comes back as 0xC000 plus the status, read as a signed 16-bit number. Status
// 0x85 gives 0xC085, which is 49285 - 65536 = -16251, and 0x97 gives 0xC097 = -16233. The answer
// kind is the same for a set and a get of one value: 12 and 269 both give 0x20F.
TEST_F(BcaEngineTest, ModuleStatusesReachTheCallback)
{
    struct Case {
        uint16_t api;
        uint8_t command;
        uint8_t status;
        bca_result_t result;
        uint16_t kind;
    };
    const Case cases[] = {
        {12, 0x11, 0x85, -16251, 0x20F},                           // set answered with a module error
        {268, 0x10, 4, static_cast<bca_result_t>(0xC004), 0x20E},  // get status 4, no target-information mark
        {11, 0x10, 0x97, -16233, 0x20E},
    };
    for (const Case& c : cases) {
        m_Sim->setStatus(c.command, c.status);
        const uint16_t id = issue(request(c.api));
        bca_result_t result = 1;
        bca_api_param_t answer;
        ASSERT_TRUE(zqtest::waitUntil([&] { return answerFor(id, &result, &answer); })) << c.api;
        EXPECT_EQ(c.result, result) << c.api;
        EXPECT_EQ(c.kind, answer.api_id) << c.api;
        EXPECT_TRUE(zqtest::waitUntil([&] { return requestGone(id); })) << c.api;
        // Puts the command back to success before the next case picks its own command and status.
        m_Sim->setStatus(c.command, 0);
    }
}

// A module that has nothing to list acknowledges a label or patch list
// with an empty payload: the caller gets the list without entries. (A set
// of patches it accepts is answered from the request itself.)
TEST_F(BcaEngineTest, ListAcknowledgedWithoutPayloadIsAnEmptyList)
{
    m_Sim->setAnswerPayload(0x23, {});
    m_Sim->setAnswerPayload(0x31, {});
    const struct {
        uint16_t api;
        uint16_t kind;
        uint8_t status;
        bca_result_t result;
    } cases[] = {{19, 0x21B, 0, 0}, {281, 0x21C, 0, 0}, {287, 0x22A, 0, 0}, {25, 0x229, 0x85, -16251}};
    for (const auto& c : cases) {
        // Only the 0x229 case sets a failing status, and its list is the one acknowledged on 0x31.
        // For the others the value is 0, so the choice of command changes nothing.
        m_Sim->setStatus(c.kind == 0x229 ? 0x31 : 0x23, c.status);
        bca_api_param_t r = request(c.api);
        if (c.kind == 0x21B || c.kind == 0x21C) {
            r.param.dev_ch_label_multi.count = 1;
            r.param.dev_ch_label_multi.entry[0].channel = 1;
        } else {
            r.param.set_patch_multi.count = 1;
            r.param.set_patch_multi.entry[0].rx_channel = 1;
        }
        const uint16_t id = issue(r);
        bca_result_t result = 1;
        bca_api_param_t answer;
        ASSERT_TRUE(zqtest::waitUntil([&] { return answerFor(id, &result, &answer); })) << c.api;
        EXPECT_EQ(c.result, result) << c.api;
        EXPECT_EQ(c.kind, answer.api_id) << c.api;
        // With no payload there are no bytes to take a machine id from, and the answer carries
        // 0xFFFF instead of the 0 in the request.
        EXPECT_EQ(0xFFFF, answer.param.machine.machine_id) << c.api;
        EXPECT_EQ(0, c.kind == 0x21B || c.kind == 0x21C ? answer.param.dev_ch_label_multi.count
                                                        : answer.param.set_patch_multi.count)
            << c.api;
        EXPECT_TRUE(zqtest::waitUntil([&] { return requestGone(id); })) << c.api;
        m_Sim->setStatus(c.kind == 0x229 ? 0x31 : 0x23, 0);
    }
}

// Status 3 means that the set is not finished yet. The request stays open until a category 3 frame
// with the same command arrives, and that frame both completes it and is acknowledged with the top
// bit set: 3 | 0x80 = 0x83.
TEST_F(BcaEngineTest, PromisedNotificationCompletesTheSetAndIsAcknowledged)
{
    m_Sim->setStatus(0x10, 3);
    bca_api_param_t latency = request(11);
    latency.param.latency.value = 3;
    const uint16_t id = issue(latency);
    // Directly after issue the check below would hold in any case, so the exchange has to get
    // under way first.
    ASSERT_TRUE(zqtest::waitUntil([&] { return goodFramesReceived().size() >= 1; }));
    bca_result_t result = 1;
    bca_api_param_t answer;
    EXPECT_FALSE(answerFor(id, &result, &answer)) << "status 3 waits for the notification";
    SimFrame n;
    n.category = 3;
    n.command = 0x10;
    n.payload = {0, 0, 3};
    m_Sim->send(n);
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerFor(id, &result, &answer); }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(0x20E, answer.api_id);
    ASSERT_TRUE(zqtest::waitUntil([&] { return framesWith(0x83, 0x10) == 1; })) << "acknowledged as 0x83";
    EXPECT_TRUE(zqtest::waitUntil([&] { return requestGone(id); }));
}

// The request gets two periods of 20 ticks: the first ends with a resend, the second with the
// time-out -32763, 40 ticks after the start. The final count of 2 shows that the second period
// does not send a third frame.
TEST_F(BcaEngineTest, UnansweredRequestIsResentOnceThenTimedOut)
{
    m_Sim->setAnswering(false);
    const uint16_t id = issue(request(269));
    ASSERT_TRUE(zqtest::waitUntil([&] { return framesWith(2, 0x11) == 1; }));
    ticks(20);
    // The second frame is awaited before more ticks are given, which keeps the resend and the
    // time-out apart.
    ASSERT_TRUE(zqtest::waitUntil([&] { return framesWith(2, 0x11) == 2; })) << "sent again after 20 ticks";
    ticks(19);
    bca_result_t result = 1;
    bca_api_param_t answer;
    ticks(1);
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerFor(id, &result, &answer); }));
    EXPECT_EQ(-32763, result);
    // A time-out keeps the request's own kind, 269, where a real answer would have 0x20F. A caller
    // can tell the two apart by the kind as well as by the result.
    EXPECT_EQ(269, answer.api_id) << "the stored request comes back";
    EXPECT_EQ(2u, framesWith(2, 0x11));
}

// An answer names its slot by index, and a slot is used again. The index alone would match the
// late frame to the new request, but its command 0x11 is not the 0x10 now waiting in slot 0, so it
// must be dropped.
TEST_F(BcaEngineTest, LateAnswerToAReusedSlotIsDropped)
{
    m_Sim->setAnswering(false);
    const uint16_t first = issue(request(269));
    bca_result_t result = 1;
    bca_api_param_t answer;
    // Covers both periods at once: 20 ticks to the resend and 20 more to the time-out.
    ticks(40);
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerFor(first, &result, &answer); }));
    EXPECT_EQ(-32763, result);
    // If the first request still held slot 0, the second would get another slot and the index 0
    // used below would not point at it.
    ASSERT_TRUE(zqtest::waitUntil([&] { return requestGone(first); }));
    const uint16_t second = issue(request(268));  // takes slot 0 again
    ASSERT_TRUE(zqtest::waitUntil([&] { return framesWith(2, 0x10) == 1; }));
    SimFrame late;
    late.category = 0x82;
    late.command = 0x11;
    late.index = 0;
    late.payload = {0, 0, 0x45};
    m_Sim->send(late);
    SimFrame right;
    right.category = 0x82;
    right.command = 0x10;
    right.index = 0;
    right.payload = {0, 0, 7};
    // Sent after the late frame, so by the time this one is delivered the late one has already
    // been handled and the checks below are final.
    m_Sim->send(right);
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerFor(second, &result, &answer); }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(0x20E, answer.api_id) << "the latency answer, not the late sample rate";
    EXPECT_EQ(7, answer.param.latency.value);
    EXPECT_GE(counter(BCA_ERRCNT_NO_REQUEST), 1);
    unsigned int forSecond = 0;
    for (const auto& a : answers()) {
        forSecond += a.second.request_id == second;
    }
    // Exactly one delivery: the late frame must not have completed the request a first time with
    // the wrong data.
    EXPECT_EQ(1u, forSecond);
}

// An answer for a slot that holds no request is dropped and counted once:
// the answer that follows it is still delivered, and only to its request.
TEST_F(BcaEngineTest, StrayAnswerIsDroppedAndCountedOnce)
{
    struct Case {
        uint8_t category;
        uint8_t status;
    };
    // Covers both answer categories, with success, plain status codes and a module error. Each may
    // take its own way through the engine, but the outcome must be the same.
    const Case cases[] = {{0x82, 0}, {0x82, 1}, {0x82, 4}, {0x82, 2}, {0x82, 0x85}, {0x81, 0}, {0x81, 3}, {0x81, 0x85}};
    m_Sim->setAnswerPayload(0x11, {0x00, 0x00, 0x45});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.category) << " status " << int(c.status));
        const uint16_t before = counter(BCA_ERRCNT_NO_REQUEST);
        const size_t delivered = answers().size();
        SimFrame stray;
        stray.category = c.category;
        stray.command = 0x10;
        stray.index = 5;  // the request below takes slot 0
        stray.status = c.status;
        stray.payload = {0x00, 0x00, 0x01};
        m_Sim->send(stray);
        // Frames are handled in the order they came: once the next request
        // is answered, the stray answer sent before it has been handled.
        const uint16_t id = issue(request(269));
        bca_result_t result = 1;
        bca_api_param_t answer;
        ASSERT_TRUE(zqtest::waitUntil([&] { return answerFor(id, &result, &answer); }));
        EXPECT_EQ(0, result);
        EXPECT_EQ(0x45, answer.param.fs.fs);
        EXPECT_EQ(delivered + 1, answers().size()) << "nothing was delivered for the stray answer";
        EXPECT_EQ(before + 1, counter(BCA_ERRCNT_NO_REQUEST));
    }
}

// A restart ends in one of two ways, and the test goes through both in turn. The second reboot
// notice also shows that the engine can detect a restart again after the first one has run out.
TEST_F(BcaEngineTest, RestartIsDetectedAndEndsAfter300TicksOrWhenTheModuleStarts)
{
    SimFrame reboot;
    reboot.category = 3;
    reboot.command = 0x01;
    reboot.payload = {0, 0, 1};
    m_Sim->send(reboot);
    ASSERT_TRUE(zqtest::waitUntil([] { return bca_mainGetBCAstate() == BCA_STATE_RESTARTING; }));
    ticks(299);
    // Ticks are queued, so the state is read only when the queue is empty; otherwise it could
    // still be RESTARTING just because the ticks were waiting.
    ASSERT_TRUE(zqtest::waitUntil([] { return bca_cmdQueueCount() == 0; }));
    EXPECT_EQ(BCA_STATE_RESTARTING, bca_mainGetBCAstate());
    ticks(1);
    ASSERT_TRUE(zqtest::waitUntil([] { return bca_mainGetBCAstate() == BCA_STATE_RUNNING; }));

    m_Sim->send(reboot);
    ASSERT_TRUE(zqtest::waitUntil([] { return bca_mainGetBCAstate() == BCA_STATE_RESTARTING; }));
    SimFrame started;
    started.category = 3;
    started.command = 0x00;
    started.payload.assign(16, 0);
    m_Sim->send(started);
    ASSERT_TRUE(zqtest::waitUntil([] { return bca_mainGetBCAstate() == BCA_STATE_RUNNING; }));
}

TEST_F(BcaEngineTest, KeepaliveGoesOutFromItsOwnSlotAndItsAnswerOnlyResetsTheMisses)
{
    // Posts the keepalive trigger directly, so the test does not have to run up the ticks that
    // lead to it.
    ASSERT_EQ(0, bca_msgSendCtrToBCA(BCA_MSG_API_CALL, BCA_KEEPALIVE_TICK_ARG));
    ASSERT_TRUE(zqtest::waitUntil([&] { return framesWith(1, 0x08) == 1; }));
    const SimFrame k = m_Sim->received().back();
    EXPECT_EQ(32, k.index);
    EXPECT_EQ((std::vector<uint8_t>{0, 0}), k.payload);
    ASSERT_TRUE(zqtest::waitUntil([] { return bca_procKeepaliveMisses() == 0; }));
    ASSERT_TRUE(zqtest::waitUntil([&] { return goodFramesReceived().size() == 1; }));
    // An empty list proves something only after the exchange has run, hence the waits before it.
    EXPECT_TRUE(answers().empty()) << "nothing reaches the callback";
}

TEST_F(BcaEngineTest, DamagedAnswerIsCountedAndTheResendIsAnswered)
{
    // The module stays silent so that the damaged frame built here is the only answer to the first
    // send.
    m_Sim->setAnswering(false);
    const uint16_t id = issue(request(269));
    ASSERT_TRUE(zqtest::waitUntil([&] { return framesWith(2, 0x11) == 1; }));
    SimFrame a;
    a.category = 0x82;
    a.command = 0x11;
    a.index = 0;
    a.payload = {0, 0, 0x45};
    m_Sim->send(a, Fault::BadChecksum);
    ASSERT_TRUE(zqtest::waitUntil([&] { return counter(BCA_ERRCNT_RX_FRAME_CHECK) == 1; }));
    // Must come before the ticks: the resend they cause is the frame that the module has to
    // answer. The damaged answer has left the request open in its slot.
    m_Sim->setAnswering(true);
    ticks(20);
    bca_result_t result = 1;
    bca_api_param_t answer;
    ASSERT_TRUE(zqtest::waitUntil([&] { return answerFor(id, &result, &answer); }));
    EXPECT_EQ(0, result);
    EXPECT_EQ(0x20F, answer.api_id);
}

}  // namespace
}  // namespace bcatest

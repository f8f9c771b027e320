/*
 * Runs the control task and its library as live tasks against a simulated module, then checks both
 * ends: what arrives at the module and which records the model is given. A typical test brings the
 * stack to running, clears the model's records, asks something as the model or changes the module,
 * and waits for the outcome. The tasks run beside the test, so outcomes are polled, and a fixed
 * sleep serves where nothing further may happen. Clearing first keeps power-on records from
 * satisfying a later wait. Where exact counts matter, the clock is held so that time-outs cause no
 * resends.
 */
#include "BcaImageBuilder.h"
#include "ControlStack.h"

#include "zqtest/LogCapture.h"

extern "C" {
#include "bca/bca_error.h"
}

#include <algorithm>
#include <set>

namespace bcactrltest {
namespace {

using namespace BCA_CTRL;

TEST_F(ControlStackTest, PowerOnSequenceReachesRunningWithEveryRowAppliedOnce)
{
    // Every write the module gets is one the power-on sequence asked for.
    startOnAHeldClock();
    awaitPowerOn();
    // Taken on a later pass of the task and answered after all it sent
    // before: a row sent again by then has reached the module.
    const size_t rates = m_Model->countOf(0x20F);
    ask(modelRequest(DANTE_CTRL::MODEL_UPDATE_GET_FS));
    // The count is compared with the one taken before the request, because the power-on forwards
    // 0x20F records of its own and a plain has() would be met by one of those.
    ASSERT_TRUE(zqtest::waitUntil([&] { return m_Model->countOf(0x20F) > rates; }));
    // The twenty switch and PHY rows, each once.
    EXPECT_EQ(20u, m_Module->regWrites().size());
    EXPECT_EQ(1u, m_Module->count(1, 0x24)) << "one browsing of the own module";
    EXPECT_TRUE(m_Model->has(0x204)) << "device information forwarded";
    EXPECT_FALSE(m_Model->has(0x206)) << "exec mode never forwarded";
    EXPECT_TRUE(m_Model->has(0x207) && m_Model->has(0x219) && m_Model->has(0x20F)) << "power-on reads forwarded";
    stopTasks();  // the state cache belongs to the control task
    EXPECT_EQ(1u, local()->GetBk2ExecMode());
    EXPECT_EQ(1u, local()->GetBk2BrowseComp());
    EXPECT_EQ(0x0400221Au, local()->GetBcaCapabilityFlg());
}

}  // namespace
}  // namespace bcactrltest

namespace bcactrltest {
namespace {

using namespace BCA_CTRL;

// Walks the whole vector and lets a later match replace an earlier one, so the newest record of
// that kind wins. The result points into the caller's vector: keep that vector alive and unchanged
// while using it, and do not pass a temporary. It is null when no record matches, so callers first
// wait until the model has the kind.
const T_DANTE_UPDATE_INFO* lastOf(const std::vector<T_DANTE_UPDATE_INFO>& records, uint16_t kind)
{
    const T_DANTE_UPDATE_INFO* found = nullptr;
    for (const auto& r : records) {
        if (r.kind == kind) {
            found = &r;
        }
    }
    return found;
}

TEST_F(ControlStackTest, SampleRateWantedByTheModelReachesTheModuleAndComesBack)
{
    bringUp();
    m_Model->clear();
    DANTE_CTRL::T_MODEL_UPDATE_INFO fs = modelRequest(DANTE_CTRL::MODEL_UPDATE_SET_FS);
    fs.param.fs.machine = 0;
    // Rate and pull travel as two fields but arrive at the module as one value: 0x30 with 0x01
    // gives the 0x31 checked below, at the module and in the record that comes back.
    fs.param.fs.fs = 0x30;
    fs.param.fs.pull = 0x01;
    ask(fs);
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(0x20F); }));
    EXPECT_EQ(0x31, m_Module->fs());
    std::vector<T_DANTE_UPDATE_INFO> records = m_Model->records();
    EXPECT_EQ(0x31, lastOf(records, 0x20F)->param.fs.fs);
    // And read back.
    m_Model->clear();
    DANTE_CTRL::T_MODEL_UPDATE_INFO get = modelRequest(DANTE_CTRL::MODEL_UPDATE_GET_FS);
    ask(get);
    // The record left by the set was cleared just before, so this wait can end only on a record
    // that came in after the clear.
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(0x20F); }));
    records = m_Model->records();
    EXPECT_EQ(0x31, lastOf(records, 0x20F)->param.fs.fs);
}

TEST_F(ControlStackTest, ADeadModuleIsResetAndComesBackToRunning)
{
    bringUp();
    m_Model->clear();
    // A stall may have made the library send the browsing twice already.
    const unsigned browsed = m_Module->count(1, 0x24);
    m_Module->setAlive(Alive::Dead);
    ASSERT_TRUE(zqtest::waitUntil([] { return state() == BCA_TASK_DEAD; }));
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(DANTE_EVENT_ALIVE_STOPPED); }));
    // The event goes out before the reset of the entry is done.
    unsigned char fault = 0;
    // The call must succeed and also deliver the value: a return of 0 alone says only that code 8
    // could be read. The fault variable starts at 0, so the wait cannot pass before a 1 has been
    // stored.
    EXPECT_TRUE(zqtest::waitUntil([&] { return errGetErrorCode(8, &fault) == 0 && fault == 1; }))
        << "a reset from the running state raises the module fault";
    EXPECT_TRUE(zqtest::waitUntil([] { return TAVRIN::SlotGpioAccessor::getInstance()->resetLevel() == 1; }))
        << "the reset line is released again";
    // Dead until the library too has seen the alive line stop.
    ASSERT_TRUE(zqtest::waitUntil([] { return bca_mainGetDACAlive() == 0; }));

    m_Module->setAlive(Alive::Normal);
    // The browsing count, the event count and the state below are read without waiting, so this
    // wait has to come before them.
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(0x236); }))
        << "browsed and its power-on information read again, state " << state();
    EXPECT_GT(m_Module->count(1, 0x24), browsed);
    EXPECT_EQ(1u, m_Model->countOf(DANTE_EVENT_ALIVE_STOPPED)) << "one event for one death";
    EXPECT_EQ(BCA_TASK_RUNNING, state());
    ASSERT_TRUE(zqtest::waitUntil([&] { return errGetErrorCode(8, &fault) == 0 && fault == 0; }));
    EXPECT_FALSE(m_Model->has(DANTE_EVENT_DAC_ERROR)) << "the reset module had not reported its capability yet";
}

// A stall that times out every power-on read at once (a loaded host gives
// the library its missed ticks before the answers that came meanwhile):
// each read is asked again and the power-on information arrives whole.
TEST_F(ControlStackTest, PowerOnReadsTimedOutTogetherAreAllAskedAgain)
{
    // Has to be set before the tasks start, or the first power-on reads could be answered and
    // would not time out with the rest.
    m_Module->goQuietAfterBrowsing();
    startOnAHeldClock();
    // The reads sent since the browsing; the MAC address is the last one.
    const auto reads = [this] {
        std::vector<SimFrame> out;
        for (const SimFrame& f : m_Sim->received()) {
            // A browsing frame empties the list, so reads sent ahead of it drop out and only those
            // after the latest browsing stay. For example, an exec-mode read, a browsing and then
            // two reads leave two entries.
            if (f.category == 1 && f.command == 0x24) {
                out.clear();
            } else if (f.category == 2) {
                out.push_back(f);
            }
        }
        return out;
    };
    std::vector<SimFrame> first;
    ASSERT_TRUE(zqtest::waitUntil([&] {
        // Each poll replaces the list. The wait ends when its last entry is command 0x41, so what
        // stays in it is the complete first round, which the resend check uses as its reference.
        first = reads();
        return !first.empty() && first.back().command == 0x41;
    }));
    ASSERT_GE(first.size(), 20u);
    const auto resent = [&] {
        const std::vector<SimFrame> now = reads();
        for (const SimFrame& f : first) {
            // Command and index must both match, since a command alone would not tell two reads
            // that differ only in index apart. The first sending is in the list as well, so a
            // count of 2 means one resend.
            const auto same = [&](const SimFrame& g) { return g.command == f.command && g.index == f.index; };
            if (std::count_if(now.begin(), now.end(), same) < 2) {
                return false;
            }
        }
        return true;
    };
    // Twenty ticks are the library's time-out for a request. With the module still quiet, this
    // step makes every read of the first round go out a second time.
    clock.advance(20 * BCA_TICK_MS);
    ASSERT_TRUE(zqtest::waitUntil(resent)) << "each resent once, unanswered";
    // Answers are allowed only after the resends were seen, and before the next jump of the clock,
    // so that the reads asked again after the common time-out meet an answering module.
    m_Sim->setAnswering(true);
    clock.advance(100 * BCA_TICK_MS);  // and all of them timed out
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(0x236); })) << "state " << state();
    EXPECT_TRUE(m_Model->has(0x20F) && m_Model->has(0x219) && m_Model->has(0x207));
    EXPECT_EQ(BCA_TASK_RUNNING, state());
}

TEST_F(ControlStackTest, SafeModeIsReportedOnceAndTheModuleReset)
{
    bringUp();
    m_Model->clear();
    m_Module->setAlive(Alive::Safe);
    ASSERT_TRUE(zqtest::waitUntil([] { return state() == BCA_TASK_SAFE_MODE; }));
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(DANTE_EVENT_SAFE_MODE); }));
    // A wait can show that an event came but not that a second one stays away. The pause gives the
    // running task time in which a repeated report would appear in the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(1u, m_Model->countOf(DANTE_EVENT_SAFE_MODE));
    EXPECT_FALSE(m_Model->has(DANTE_EVENT_ALIVE_STOPPED));
}

TEST_F(ControlStackTest, ARestartedModuleAnnouncesItselfAndGetsItsRegistersAgain)
{
    bringUp();
    // The twenty rows of the power-on must be in before the module goes down; the wait for 40
    // writes at the end then stands for these 20 and another 20 after the revival.
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Module->regWrites().size() >= 20; }));
    m_Model->clear();
    m_Module->announceStart();
    // The power-on's last answers (the manufacturer the MAC address's answer
    // sends) may still come in after the clear on a busy machine.
    std::vector<uint16_t> kinds;
    ASSERT_TRUE(zqtest::waitUntil([&] {
        kinds = m_Model->kinds();
        // The search for 0x204 starts at the module-up event, so device information left over from
        // the power-on, which lies before the event, does not end the wait. The list is fetched
        // anew on each poll.
        const auto up = std::find(kinds.begin(), kinds.end(), DANTE_EVENT_MODULE_UP);
        return up != kinds.end() && std::find(up, kinds.end(), 0x204) != kinds.end();
    }));
    const auto up = std::find(kinds.begin(), kinds.end(), DANTE_EVENT_MODULE_UP);
    // The search is bounded by the event itself and returns that bound when nothing is found, so
    // equality means that no 0x204 lies in front of the event.
    EXPECT_TRUE(std::find(kinds.begin(), up, 0x204) == up) << "the event comes before the device information";

    // Dead and back: the switch rows are written once more.
    m_Module->setAlive(Alive::Dead);
    ASSERT_TRUE(zqtest::waitUntil([] { return state() == BCA_TASK_DEAD; }));
    m_Module->setAlive(Alive::Normal);
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Module->regWrites().size() >= 40; }))
        << m_Module->regWrites().size();
}

TEST_F(ControlStackTest, AnIllegalExecModeIsReportedWhenItChanges)
{
    bringUp();
    m_Model->clear();
    // 0x88 is made of two illegal bits, 0x80 and 0x08, and each has its own event. The wait below
    // is for the second of them, so the first is already recorded when it ends.
    m_Module->announceExecMode(0x88);
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(DANTE_EVENT_EXECMODE_BROWSING); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // ten cycles
    EXPECT_EQ(1u, m_Model->countOf(DANTE_EVENT_EXECMODE_VSOCK));
    EXPECT_EQ(1u, m_Model->countOf(DANTE_EVENT_EXECMODE_BROWSING));
    const std::vector<uint16_t> kinds = m_Model->kinds();
    const auto first = std::find(kinds.begin(), kinds.end(), DANTE_EVENT_EXECMODE_VSOCK);
    const auto second = std::find(kinds.begin(), kinds.end(), DANTE_EVENT_EXECMODE_BROWSING);
    // Compares positions in the recorded order. Both iterators are known to point at real entries,
    // because the counts above found each event once.
    EXPECT_LT(first, second) << "0x80 first, then 0x08";
    unsigned char fault = 0;
    ASSERT_EQ(0u, errGetErrorCode(8, &fault));
    EXPECT_EQ(1, fault);

    m_Module->announceExecMode(1);
    // The fault going back to 0 shows that the task has seen the legal mode. Announcing 0x88 again
    // before that could overwrite mode 1 unseen, and the task would notice no change.
    ASSERT_TRUE(zqtest::waitUntil([&] { return errGetErrorCode(8, &fault) == 0 && fault == 0; }));
    m_Module->announceExecMode(0x88);
    // The records were not cleared in between, so the count goes from 1 to 2.
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->countOf(DANTE_EVENT_EXECMODE_VSOCK) == 2; }))
        << "a new illegal mode is reported again";
}

TEST_F(ControlStackTest, PatchesAndLabelsAreSetAndReadBackInBlocks)
{
    bringUp();
    m_Model->clear();
    for (uint16_t rx = 0; rx < 3; ++rx) {
        DANTE_CTRL::T_MODEL_UPDATE_INFO patch = modelRequest(DANTE_CTRL::MODEL_UPDATE_SET_PATCH);
        patch.param.setPatch.txMachine = 0x1001;
        // The model counts channels from 0 and the module from 1. Receive indexes 0, 1 and 2 fed
        // by 10, 11 and 12 are therefore stored as channels 1, 2 and 3 fed by 11, 12 and 13.
        patch.param.setPatch.txChannel = static_cast<uint16_t>(10 + rx);
        patch.param.setPatch.rxMachine = 0;
        patch.param.setPatch.rxChannel = rx;
        ask(patch);
    }
    ask(modelRequest(DANTE_CTRL::MODEL_UPDATE_PATCH_START));
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Module->patches().size() == 3; }));
    EXPECT_EQ(0x1001, m_Module->patches()[std::make_pair(uint16_t(0), uint16_t(1))].txMachine);
    EXPECT_EQ(11, m_Module->patches()[std::make_pair(uint16_t(0), uint16_t(1))].txChannel) << "1-based";

    DANTE_CTRL::T_MODEL_UPDATE_INFO read = modelRequest(DANTE_CTRL::MODEL_UPDATE_GET_PATCH_MULTI);
    read.param.machine16.machine = 0;
    read.param.machine16.first = 1;
    read.param.machine16.second = 3;
    ask(read);
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(0x22A); }));
    std::vector<T_DANTE_UPDATE_INFO> records = m_Model->records();
    const T_DANTE_UPDATE_INFO* block = lastOf(records, 0x22A);
    // Fatal on purpose, since the checks below read entries 0 and 1 and make sense only if the
    // block holds both.
    ASSERT_EQ(2, block->param.set_patch_multi.count) << "channels 2 and 3, from entry 0";
    EXPECT_EQ(2, block->param.set_patch_multi.entry[0].rx_channel);
    EXPECT_EQ(13, block->param.set_patch_multi.entry[1].tx_channel) << "channel index 2 fed by 12, sent 1-based";

    DANTE_CTRL::T_MODEL_UPDATE_INFO label = modelRequest(DANTE_CTRL::MODEL_UPDATE_SET_CH_LABEL);
    label.param.chLabel.machine = 0;
    label.param.chLabel.channel = 35;
    label.param.chLabel.kind = 0;
    // Copies the three letters without a terminator; the rest of the field stays as modelRequest
    // left it.
    std::memcpy(label.param.chLabel.label, "Vox", 3);
    ask(label);
    // Index 35 at the model is channel 36 at the module, so the label is looked up under 36.
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Module->chLabel(0, 0, 36) == "Vox"; }));

    DANTE_CTRL::T_MODEL_UPDATE_INFO labels = modelRequest(DANTE_CTRL::MODEL_UPDATE_GET_CH_LABEL_MULTI);
    labels.param.chLabelMulti.machine = 0;
    labels.param.chLabelMulti.first = 0;
    labels.param.chLabelMulti.count = 40;
    labels.param.chLabelMulti.kind = 0;
    ask(labels);
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->countOf(0x21C) == 2; })) << "40 labels in two blocks";
    // Assigning new records ends the life of what the earlier block pointer refers to; it must not
    // be used from here on. The pointers collected next point into this new content, so it has to
    // stay unchanged until the last check.
    records = m_Model->records();
    std::vector<const T_DANTE_UPDATE_INFO*> blocks;
    for (const auto& r : records) {
        if (r.kind == 0x21C) {
            blocks.push_back(&r);
        }
    }
    EXPECT_EQ(32, blocks[0]->param.dev_ch_label_multi.count);
    EXPECT_EQ(8, blocks[1]->param.dev_ch_label_multi.count);
    // The first block takes indexes 0 to 31, so entry 3 of the second is index 32 + 3 = 35, the
    // labelled one, and is reported as channel 36.
    EXPECT_EQ(36, blocks[1]->param.dev_ch_label_multi.entry[3].channel);
    EXPECT_STREQ("Vox", reinterpret_cast<const char*>(blocks[1]->param.dev_ch_label_multi.entry[3].label));
}

// The module refuses a whole multi-patch request for one entry it cannot
// take: such a patch is refused alone and the patches beside it still go,
// the one on the module's last channel too.
TEST_F(ControlStackTest, APatchTheModuleCannotTakeIsRefusedAloneAndTheOthersGo)
{
    bringUp();
    // Builds a request with channels counted from 0, as the model does; the module's table below
    // is keyed from 1.
    const auto patch = [](uint16_t rx, uint16_t txMachine, uint16_t tx) {
        DANTE_CTRL::T_MODEL_UPDATE_INFO r = modelRequest(DANTE_CTRL::MODEL_UPDATE_SET_PATCH);
        r.param.setPatch.txMachine = txMachine;
        r.param.setPatch.txChannel = tx;
        r.param.setPatch.rxMachine = 0;
        r.param.setPatch.rxChannel = rx;
        return r;
    };
    // One receive channel out of range, one transmit channel out of range, and the largest 16-bit
    // index, where adding 1 wraps round to 0.
    const struct {
        const char* what;
        uint16_t rx;
        uint16_t tx;
    } bad[] = {{"receive channel 300", 299, 3}, {"transmit channel 300", 10, 299}, {"receive channel 65535", 65535, 3}};
    for (const auto& b : bad) {
        m_Model->clear();
        // The same module serves all three cases and its count keeps growing, so each round
        // compares with the number taken at its own start.
        const unsigned sent = m_Module->count(1, 0x31);
        const std::string log = zqtest::captureLog([&] {
            ask(patch(0, 0x1001, 20));
            ask(patch(1, 0x1001, 21));
            // Placed between good patches, so the round shows that neither those asked before it
            // nor those asked after it are lost.
            ask(patch(b.rx, 0x1001, b.tx));
            ask(patch(2, 0x1001, 22));
            ask(patch(255, 0x1001, 255));  // channel 256 from channel 256
            ask(modelRequest(DANTE_CTRL::MODEL_UPDATE_PATCH_START));
            // Answered after the patches went: everything before it is done.
            ask(modelRequest(DANTE_CTRL::MODEL_UPDATE_GET_FS));
            ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(0x20F); })) << b.what;
        });
        // The first text is the refusal of the single patch. The second must be absent: it would
        // mean that a whole multi-patch request had been turned down.
        EXPECT_NE(std::string::npos, log.find("SET PATCH REFUSED : MACHINE = 0x0000")) << b.what;
        EXPECT_EQ(std::string::npos, log.find("SET PATCH MULTI REFUSED")) << b.what;
        EXPECT_EQ(sent + 1, m_Module->count(1, 0x31)) << b.what << ": one request for the good ones";
        std::map<std::pair<uint16_t, uint16_t>, DanteModule::Patch> patches = m_Module->patches();
        for (uint16_t rx = 1; rx <= 3; ++rx) {
            const auto it = patches.find(std::make_pair(uint16_t(0), rx));
            ASSERT_NE(patches.end(), it) << b.what << " rx " << rx;
            EXPECT_EQ(0x1001, it->second.txMachine);
            // Transmit indexes 20, 21 and 22 went to receive indexes 0, 1 and 2. Counted from 1,
            // channel 1 is fed by 21, channel 2 by 22 and channel 3 by 23, hence 20 + rx.
            EXPECT_EQ(20 + rx, it->second.txChannel) << b.what;
        }
        const auto last = patches.find(std::make_pair(uint16_t(0), uint16_t(256)));
        ASSERT_NE(patches.end(), last) << b.what;
        EXPECT_EQ(256, last->second.txChannel);
        // The cast keeps the key at 16 bits: 299 is looked up as 300, 10 as 11, and 65535 wraps to
        // 0.
        EXPECT_EQ(0u, patches.count(std::make_pair(uint16_t(0), uint16_t(b.rx + 1)))) << b.what;
        // The four are channels 1, 2, 3 and 256. Later rounds write the same keys again, so the
        // size does not grow from case to case.
        EXPECT_EQ(4u, patches.size()) << b.what << ": nothing for the refused one";
    }
}

TEST_F(ControlStackTest, ANotReadyModuleIsAskedOncePerKind)
{
    // Mode 0 and the silent module are both set before the tasks start, which keeps the task in
    // the not-ready state where the start-up reads are asked.
    m_Module->setExecMode(0);
    m_Sim->setAnswering(false);  // the first reads get no answer
    // Held, the clock times nothing out: neither the library's resends nor
    // the task's own life of a request. The library looks at the alive line
    // every 20 ticks, and the task asks once it is seen: the ticks up to that
    // look leave a request fewer than the 20 of its time-out.
    clock.hold();
    startTasks();
    ASSERT_TRUE(zqtest::waitUntil([] { return state() == BCA_TASK_NOT_READY; }));
    // If the library has already seen the alive line, no tick is spent. Otherwise one look's worth
    // of time is given by hand, since the held clock does not move by itself.
    if (bca_mainGetDACAlive() != 1) {
        clock.advance(20 * BCA_TICK_MS);
    }
    auto count = [](unsigned int which) {
        uint16_t counters[BCA_ERRCNT_NUM] = {};
        (void)bca_errorCountGet(counters);
        return static_cast<size_t>(counters[which]);
    };
    // Counts category 2 frames of one command, either as frames or as different indexes. The
    // checks here take frames, so a resend under the same index would raise the number as well.
    auto framesOf = [this](uint8_t command, bool distinctSlots) {
        std::set<uint8_t> slots;
        size_t frames = 0;
        for (const bcatest::SimFrame& f : m_Sim->received()) {
            if (f.category == 2 && f.command == command) {
                slots.insert(f.index);
                ++frames;
            }
        }
        return distinctSlots ? slots.size() : frames;
    };
    ASSERT_TRUE(zqtest::waitUntil([&] { return framesOf(0x02, false) >= 1 && framesOf(0x00, false) >= 1; }))
        << "the exec-mode and device-information reads went out";
    // Every pass of the task reads the clock: several passes, each of which
    // could have asked again.
    clock.countReadsOf(BCA_CTRL::getBcaCtrlTaskId());
    ASSERT_TRUE(zqtest::waitUntil([this] { return clock.taskReads() >= 12; })) << "the task makes passes";
    EXPECT_EQ(1u, framesOf(0x02, false)) << "one exec-mode read";
    EXPECT_EQ(1u, framesOf(0x00, false)) << "one device-information read";
    // The two counters back up the frame counts from the library's side: no request ran out of
    // tries and none was sent again during the passes above.
    EXPECT_EQ(0u, count(BCA_ERRCNT_REQ_GIVEN_UP));
    EXPECT_EQ(0u, count(BCA_ERRCNT_REQ_RESENT));
    // An answering module comes to running once time passes the request's life.
    m_Sim->setAnswering(true);
    m_Module->setExecMode(1);
    clock.advance(BCA_CTRL::CBcaSequenceManager::kStartupRequestLifeMs);
    ASSERT_TRUE(zqtest::waitUntil([] { return state() == BCA_TASK_RUNNING; })) << "asked again after the time-out";
}

}  // namespace
}  // namespace bcactrltest

namespace bcactrltest {
namespace {

TEST_F(ControlStackTest, MulticastGroupsProgramTheSwitchTable)
{
    // Neither the power-on's rows nor the group's are sent twice.
    startOnAHeldClock();
    awaitPowerOn();
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Module->regWrites().size() >= 20; }));
    // The position where the group's writes begin. The fourteen writes are later read from this
    // offset, so nothing else may be written in between.
    const size_t before = m_Module->regWrites().size();
    const uint8_t group[4] = {239, 1, 2, 3};
    unsigned int packed = 0;
    // Copying the bytes keeps the first octet at the lowest address whatever the byte order of the
    // host.
    std::memcpy(&packed, group, 4);
    ASSERT_EQ(0u, L2SW_SetMulticastAddressFilter(packed, 1));
    // An IPv4 group maps only its low 23 bits into the Ethernet address. 129 is 0x81, and without
    // its top bit 0x01, so this group shares 01:00:5E:01:02:03 with 239.1.2.3.
    const uint8_t high[4] = {239, 129, 2, 3};
    std::memcpy(&packed, high, 4);
    ASSERT_EQ(0u, L2SW_SetMulticastAddressFilter(packed, 0));
    ASSERT_TRUE(zqtest::waitUntil([&] { return m_Module->regWrites().size() >= before + 14; }));
    const std::vector<DanteModule::RegWrite> writes = m_Module->regWrites();
    // Seven writes for each call, compared in order. The two halves differ only in register 12,
    // 0x0087 for the call with 1 and 0x0000 for the call with 0; registers 13 to 15 carry the
    // group's Ethernet address.
    const struct {
        uint8_t reg;
        uint16_t value;
    } expected[] = {{1, 0x0000}, {11, 0xB000}, {12, 0x0087}, {13, 0x0100}, {14, 0x5E01}, {15, 0x0203}, {11, 0xB000},
                    {1, 0x0000}, {11, 0xB000}, {12, 0x0000}, {13, 0x0100}, {14, 0x5E01}, {15, 0x0203}, {11, 0xB000}};
    for (size_t i = 0; i < 14; ++i) {
        const DanteModule::RegWrite& w = writes[before + i];
        EXPECT_EQ(0, w.regSet) << i;
        EXPECT_EQ(27, w.address) << i;
        EXPECT_EQ(expected[i].reg, w.reg) << i;
        EXPECT_EQ(expected[i].value, w.value) << i;
    }
}

}  // namespace
}  // namespace bcactrltest

namespace bcactrltest {
namespace {

using bcatest::Bytes;

// Adds the building of segment requests and the reading of progress records. The tests use the
// progress values as milestones: 110 after a part, 150 at the end, 140 on failure.
class FirmwareStackTest : public ControlStackTest {
protected:
    static DANTE_CTRL::T_MODEL_UPDATE_INFO segment(const Bytes& image, size_t from, size_t length, uint8_t index,
                                                   bool more)
    {
        DANTE_CTRL::T_MODEL_UPDATE_INFO r = modelRequest(DANTE_CTRL::MODEL_UPDATE_FIRMWARE_SEGMENT);
        r.param.firmware.machine = 0;
        r.param.firmware.mode = 0;
        // The request carries a pointer into the image and not its bytes. The image must therefore
        // outlive the transfer, which the tests ensure by keeping it in a local until their last
        // wait is over.
        r.param.firmware.data = image.data() + from;
        // The size of the whole image goes with each segment, while length covers only the piece
        // handed over.
        r.param.firmware.imageSize = static_cast<uint32_t>(image.size());
        r.param.firmware.more = more ? 1 : 0;
        r.param.firmware.index = index;
        r.param.firmware.length = static_cast<uint32_t>(length);
        return r;
    }
    std::vector<uint8_t> progress()
    {
        std::vector<uint8_t> out;
        for (const auto& r : m_Model->records()) {
            if (r.kind == 0x24F) {
                out.push_back(r.param.progress_div_update.progress);
            }
        }
        return out;
    }
    bool reported(uint8_t value)
    {
        // Looks through all values so far and not just the latest, so a milestone is still found
        // when further progress has followed it before the next poll.
        const std::vector<uint8_t> p = progress();
        return std::find(p.begin(), p.end(), value) != p.end();
    }
};

TEST_F(FirmwareStackTest, AnImageInOneSegmentReachesTheModule)
{
    bringUp();
    m_Model->clear();
    const Bytes image = bcatest::imageV3(2500, nullptr);
    ask(segment(image, 0, image.size(), 0, false));
    ASSERT_TRUE(zqtest::waitUntil([this] { return reported(150); })) << "done";
    EXPECT_TRUE(m_Model->has(0x24C)) << "the start answered";
    EXPECT_EQ(image, m_Sim->image());
}

TEST_F(FirmwareStackTest, ADividedImageGoesPartByPart)
{
    bringUp();
    m_Model->clear();
    const Bytes image = bcatest::imageV2({{1, 1400}, {9, 1540}});
    ask(segment(image, 0, 1500, 0, true));
    ASSERT_TRUE(zqtest::waitUntil([this] { return reported(110); })) << "the first part done";
    // Sent only after the first part was reported done. It starts at offset 1500 with index 1,
    // takes what is left of the image and clears the flag for more to come.
    ask(segment(image, 1500, image.size() - 1500, 1, false));
    ASSERT_TRUE(zqtest::waitUntil([this] { return reported(150); }));
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(0x24D); })) << "the part answered";
    // Comparing the whole image shows that the two parts were joined without a gap, an overlap or
    // a changed order.
    EXPECT_EQ(image, m_Sim->image());
}

TEST_F(FirmwareStackTest, AFailedUpdateIsToldToTheModel)
{
    bringUp();
    m_Model->clear();
    // Armed before the update is asked for. Blocks count from 0, so 1 is the second one and the
    // failure strikes with the transfer already under way.
    m_Sim->failBlock(1, 0x97);  // the module is locked on the second block
    const Bytes image = bcatest::imageV3(2500, nullptr);
    ask(segment(image, 0, image.size(), 0, false));
    ASSERT_TRUE(zqtest::waitUntil([this] { return reported(140); })) << "the failure reaches the model";
    EXPECT_FALSE(reported(150));
}

}  // namespace
}  // namespace bcactrltest

namespace bcactrltest {
namespace {

TEST_F(ControlStackTest, TheDeviceListTheModuleAnnouncesReachesTheModel)
{
    bringUp();
    m_Model->clear();
    m_Module->announceDevices({{0x1001, 0x02}, {0x1002, 0x00}});
    ASSERT_TRUE(zqtest::waitUntil([this] { return m_Model->has(0x218); }));
    const std::vector<T_DANTE_UPDATE_INFO> records = m_Model->records();
    const T_DANTE_UPDATE_INFO* list = lastOf(records, 0x218);
    // Guards the reads of entries 0 and 1 below.
    ASSERT_EQ(2, list->param.dev_list.count);
    EXPECT_EQ(0x1001, list->param.dev_list.entry[0].machine_id);
    EXPECT_EQ(2, list->param.dev_list.entry[0].status) << "connected";
    EXPECT_EQ(0, list->param.dev_list.entry[1].status) << "left";
    // The list of machines lies in the control task's cache, so the task is stopped before the
    // test reads it.
    stopTasks();
    EXPECT_TRUE(local()->IsMachineListed(0x1001));
    EXPECT_FALSE(local()->IsMachineListed(0x1002)) << "its retries are dropped";
}

}  // namespace
}  // namespace bcactrltest

namespace bcactrltest {
namespace {

TEST_F(ControlStackTest, ALibraryNotStartedMovesNoBytes)
{
    // Set before the tasks start, so the control task finds the library not started on its very
    // first pass.
    bca_mainSetBCAstate(BCA_STATE_INITIAL);
    startTasks();
    ASSERT_TRUE(zqtest::waitUntil([] { return state() == BCA_TASK_LIBRARY_STOPPED; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(BCA_TASK_LIBRARY_STOPPED, state());
    EXPECT_TRUE(m_Sim->received().empty());
    // Nothing is restarted here: the same tasks must notice the changed library state by
    // themselves and go all the way to running.
    bca_mainSetBCAstate(BCA_STATE_STARTED);
    ASSERT_TRUE(zqtest::waitUntil([] { return state() == BCA_TASK_RUNNING; })) << state();
}

}  // namespace
}  // namespace bcactrltest

/*
 * Runs the control task's two entry points, onBCACtrlWakeup and BCACtrlCyclic, directly on the
 * test's thread, so passes and cycles can be counted exactly. The fixture feeds the alive lines
 * from a sample source, and toRunning brings the task to the running state with an empty event
 * queue. A test then changes the line, the exec mode or the library state, makes a known number of
 * calls and compares the whole list of events with the expected one. The last test instead starts
 * the communication task as a real task and waits for it.
 */
#include "AcceptingLibrary.h"

#include "bca/bca_vcom.h"
#include "bca_ctrl/BcaCtrlTask.h"
#include "zqtest/LogCapture.h"
#include "zqtest/SteppedClock.h"
#include "zqtest/Wait.h"

#include <atomic>
#include <functional>
#include <vector>

namespace bcactrltest {
namespace {

using namespace BCA_CTRL;

// The task's steps run by the test, the alive lines set by it.
class CtrlTaskStepTest : public AcceptingLibraryTest {
protected:
    enum Line { kNormal, kSafe, kDead };

    void SetUp() override
    {
        AcceptingLibraryTest::SetUp();
        // The source holds a pointer to this fixture and reads the line on each call, so it must
        // be taken out again in TearDown before the fixture goes. Each sample lies 20 past the
        // value handed in.
        TAVRIN::SlotGpioAccessor::getInstance()->setSampleSource([this](uint32_t last, uint32_t) {
            switch (m_Line.load()) {
            case kNormal: return TAVRIN::SlotAliveSample{2, 20, last + 20, 0};
            case kSafe: return TAVRIN::SlotAliveSample{2, 40, last + 20, 0};
            default: return TAVRIN::SlotAliveSample{0, 0, last + 20, 0};
            }
        });
        setLine(kNormal);
    }
    void TearDown() override
    {
        TAVRIN::SlotGpioAccessor::getInstance()->setSampleSource(nullptr);
        AcceptingLibraryTest::TearDown();
    }
    // Changing the value alone has no effect until samples are taken. Five are drawn at once here,
    // so the new line state is in place before the next pass of the task and no real time is
    // needed.
    void setLine(Line line)
    {
        m_Line = line;
        for (int i = 0; i < 5; ++i) {
            (void)TAVRIN::SlotGpioAccessor::getInstance()->refleshBcaGpiAlive();
        }
    }
    // Empties the queue while reading it, in the order of arrival, so each call returns only what
    // came since the last one. Calling it and ignoring the result discards old events.
    std::vector<uint32_t> events()
    {
        std::vector<uint32_t> out;
        T_DANTE_UPDATE_INFO info;
        while (GetDanteUpdateMsgInfo(&info) == 0) {
            out.push_back(info.kind);
        }
        return out;
    }
    // To running: exec mode known and the power-on walk done.
    void toRunning()
    {
        // The first entry sends the switch rows and waits for their answers
        // (state 4); with none outstanding the next one reads the power-on
        // information and stays.
        for (int pass = 0; pass < 2; ++pass) {
            // Written straight into the cache, in place of the module's answers, since no module
            // is there to send them.
            local()->SetBk2ExecMode(1);
            local()->SetBk2BrowseComp(1);
            (void)zqtest::captureLog([&] { (void)task.onBCACtrlWakeup(); });
            (void)bca_dataInit();
            // This also drops the exec mode and the browsing flag, which is why both are set at
            // the top of each round and once more after the loop.
            local()->initialize();
        }
        local()->SetBk2ExecMode(1);
        local()->SetBk2BrowseComp(1);
        local()->SetBcaCapabilityFlg(0x0002);
        ASSERT_EQ(BCA_TASK_RUNNING, getBcaCtrlTaskState());
        (void)events();
    }
    static CBcaLocalInfo* local() { return GetInsBcaLocalInfo(); }

    std::atomic<int> m_Line{kNormal};
    BCACtrlTask task;
};

TEST_F(CtrlTaskStepTest, SafeModeOnTheFourthPassAndOneEvent)
{
    toRunning();
    setLine(kSafe);
    // Three safe reports in a row change nothing. The fourth pass below moves the state, and only
    // that one is expected to log the reset.
    for (int pass = 1; pass <= 3; ++pass) {
        (void)task.onBCACtrlWakeup();
        EXPECT_EQ(BCA_TASK_RUNNING, getBcaCtrlTaskState()) << pass;
    }
    const std::string log = zqtest::captureLog([&] { (void)task.onBCACtrlWakeup(); });
    EXPECT_EQ(BCA_TASK_SAFE_MODE, getBcaCtrlTaskState());
    EXPECT_NE(std::string::npos, log.find("START BK2 HARD RESET SEQUENCE")) << "reset from the running state";
    (void)task.onBCACtrlWakeup();
    (void)task.onBCACtrlWakeup();
    // Two more passes in safe mode ran before the queue is read, so a list with a single entry
    // also shows that the event is not repeated.
    EXPECT_EQ((std::vector<uint32_t>{DANTE_EVENT_SAFE_MODE}), events());
    unsigned char fault = 0;
    (void)errGetErrorCode(8, &fault);
    EXPECT_EQ(1, fault);
}

TEST_F(CtrlTaskStepTest, ANormalReportBetweenSafeReportsStartsTheCountAgain)
{
    toRunning();
    setLine(kSafe);
    for (int pass = 0; pass < 3; ++pass) {
        (void)task.onBCACtrlWakeup();
    }
    setLine(kNormal);
    (void)task.onBCACtrlWakeup();
    setLine(kSafe);
    // Six safe reports in all, but never four in a row: three, one normal, then three. A count
    // that went on over the normal pass would have reached four on the first of these.
    for (int pass = 0; pass < 3; ++pass) {
        (void)task.onBCACtrlWakeup();
    }
    EXPECT_EQ(BCA_TASK_RUNNING, getBcaCtrlTaskState());
}

TEST_F(CtrlTaskStepTest, LeavingPowerOnPendingForDeathSendsTheEventWithoutAReset)
{
    // The mode is set but the browsing flag is not, which holds the task in the pending state.
    local()->SetBk2ExecMode(1);
    (void)zqtest::captureLog([&] { (void)task.onBCACtrlWakeup(); });
    ASSERT_EQ(BCA_TASK_POWER_ON_PENDING, getBcaCtrlTaskState()) << "browsing not complete yet";
    (void)events();
    setLine(kDead);
    // One pass is enough for a dead line, unlike the four that safe mode takes. The reset is tied
    // to leaving the running state, so from here only the event goes out.
    const std::string log = zqtest::captureLog([&] { (void)task.onBCACtrlWakeup(); });
    EXPECT_EQ(BCA_TASK_DEAD, getBcaCtrlTaskState());
    EXPECT_EQ(std::string::npos, log.find("HARD RESET"));
    EXPECT_EQ((std::vector<uint32_t>{DANTE_EVENT_ALIVE_STOPPED}), events());
}

TEST_F(CtrlTaskStepTest, TheLibraryStateDecidesBeforeTheModule)
{
    // The alive line is normal throughout, so the changes of state in this test come from the
    // library's state alone.
    bca_mainSetBCAstate(BCA_STATE_INITIAL);
    (void)task.onBCACtrlWakeup();
    EXPECT_EQ(BCA_TASK_LIBRARY_STOPPED, getBcaCtrlTaskState());
    bca_mainSetBCAstate(BCA_STATE_STARTED);
    (void)task.onBCACtrlWakeup();
    EXPECT_EQ(BCA_TASK_REGISTER_CALLBACK, getBcaCtrlTaskState());
    // The wakeup only selects the state; the registration itself is the work of the cyclic call.
    EXPECT_EQ(0u, task.BCACtrlCyclic()) << "registers the callback";
    bca_mainSetBCAstate(BCA_STATE_RUNNING);
    (void)task.onBCACtrlWakeup();
    // With the library running, the module's side decides at last, and no exec mode has been set
    // in this test.
    EXPECT_EQ(BCA_TASK_NOT_READY, getBcaCtrlTaskState());
}

TEST_F(CtrlTaskStepTest, AnIllegalExecModeIsToldOnceAndLoggedAs136)
{
    toRunning();
    // 0x88 is 128 + 8 = 136, the decimal form looked for in the log. Five cycles see the same
    // value, yet each of its two bits is told once.
    local()->SetBk2ExecMode(0x88);
    std::string log = zqtest::captureLog([&] {
        for (int cycle = 0; cycle < 5; ++cycle) {
            (void)task.BCACtrlCyclic();
        }
    });
    EXPECT_EQ((std::vector<uint32_t>{DANTE_EVENT_EXECMODE_VSOCK, DANTE_EVENT_EXECMODE_BROWSING}), events());
    EXPECT_EQ(1u, zqtest::countOf(log, "ILLEGAL EXEC MODE = 136"));
    unsigned char fault = 0;
    (void)errGetErrorCode(8, &fault);
    EXPECT_EQ(1, fault);
    // A legal mode takes the fault back to 0 in the next cycle.
    local()->SetBk2ExecMode(2);
    (void)task.BCACtrlCyclic();
    (void)errGetErrorCode(8, &fault);
    EXPECT_EQ(0, fault);
}

TEST_F(CtrlTaskStepTest, AModuleThatRestartsInAnIllegalModeIsToldAgain)
{
    // Each case takes the module down in its own way and puts the line back to normal where it
    // changed it, because toRunning relies on a normal line.
    const struct {
        const char* what;
        std::function<void()> restart;
    } restarts[] = {
        {"dead and reset",
         [&] {
             setLine(kDead);
             (void)task.onBCACtrlWakeup();
             ASSERT_EQ(BCA_TASK_DEAD, getBcaCtrlTaskState());
             setLine(kNormal);
         }},
        {"safe mode and reset",
         [&] {
             setLine(kSafe);
             // Safe mode is accepted on the fourth pass, so fewer would leave the task running and
             // make the assertion below fail.
             for (int pass = 0; pass < 4; ++pass) {
                 (void)task.onBCACtrlWakeup();
             }
             ASSERT_EQ(BCA_TASK_SAFE_MODE, getBcaCtrlTaskState());
             setLine(kNormal);
         }},
        {"rebooted",
         [&] {
             local()->initialize();  // what a reboot or its answer does
             (void)task.onBCACtrlWakeup();
             ASSERT_EQ(BCA_TASK_NOT_READY, getBcaCtrlTaskState());
         }},
    };
    const std::vector<uint32_t> told{DANTE_EVENT_EXECMODE_VSOCK, DANTE_EVENT_EXECMODE_BROWSING};
    for (const auto& r : restarts) {
        toRunning();
        (void)task.BCACtrlCyclic();  // a legal mode, after the last case's illegal one
        local()->SetBk2ExecMode(0x88);
        (void)zqtest::captureLog([&] { (void)task.BCACtrlCyclic(); });
        ASSERT_EQ(told, events()) << r.what;
        (void)zqtest::captureLog(r.restart);
        // Brings the task up again and discards the events of the restart itself. It makes no
        // cyclic call, so no cycle sees a legal mode between the two illegal ones.
        toRunning();
        // The same value as before the restart. It can be told again only if the restart made the
        // task forget it, and the second cycle shows that it is still told just once.
        local()->SetBk2ExecMode(0x88);
        (void)zqtest::captureLog([&] {
            (void)task.BCACtrlCyclic();
            (void)task.BCACtrlCyclic();
        });
        EXPECT_EQ(told, events()) << r.what << ": told again after the restart, once";
    }
}

TEST_F(CtrlTaskStepTest, EveryIllegalBitHasItsEvent)
{
    toRunning();
    // 0xF9 is 0x80 + 0x40 + 0x20 + 0x10 + 0x08 + 0x01. The five upper bits give the five events;
    // 0x01 gives none, being a legal mode by itself.
    local()->SetBk2ExecMode(0xF9);
    (void)zqtest::captureLog([&] { (void)task.BCACtrlCyclic(); });
    EXPECT_EQ((std::vector<uint32_t>{2002, 2003, 2004, 2005, 2006}), events());
}

TEST_F(CtrlTaskStepTest, LosingTheModulesDacSideAfterItsReportIsADacError)
{
    toRunning();
    // Adds 0x2000 to the 0x0002 that toRunning leaves, standing for the module's report that the
    // test's name speaks of.
    local()->SetBcaCapabilityFlg(0x2002);
    // The first line stops, the second still pulses normally.
    TAVRIN::SlotGpioAccessor::getInstance()->setSampleSource(
        [](uint32_t last, uint32_t) { return TAVRIN::SlotAliveSample{0, 20, last + 20, 0}; });
    // The source was replaced directly, so the samples that setLine would have drawn are drawn
    // here. The library's own view is then updated and checked before the task makes its pass.
    for (int i = 0; i < 6; ++i) {
        (void)TAVRIN::SlotGpioAccessor::getInstance()->refleshBcaGpiAlive();
    }
    (void)bca_mainUpdateDACAlive();
    ASSERT_EQ(0, bca_mainGetDACAlive());
    (void)zqtest::captureLog([&] { (void)task.onBCACtrlWakeup(); });
    // Not dead, since one of the two lines still pulses; the dead case of the fixture has both at
    // 0.
    EXPECT_EQ(BCA_TASK_NOT_READY, getBcaCtrlTaskState());
    EXPECT_EQ((std::vector<uint32_t>{DANTE_EVENT_DAC_ERROR}), events());
}

TEST_F(CtrlTaskStepTest, RunningInformationActionsRunOnTheirCycles)
{
    toRunning();
    // Action 1 advances an entered machine's channel information; action 3
    // issues failed requests again.
    CBcaSeqPatchController* patch = GetInsBcaSeqManager()->GetInsBcaSeqPatchCtrl();
    T_DANTE_UPDATE_INFO w = work();
    ASSERT_EQ(0u, patch->request_EntryGetDeviceChInfo(&w, 0x1002, 1, 0));
    patch->clear_GetDeviceChInfo(0);
    // toRunning makes no cyclic call and the task is new for each test, so this loop starts at the
    // first cycle. An extra cyclic call above it would shift the counts here and below.
    for (int cycle = 1; cycle <= 10; ++cycle) {
        (void)task.BCACtrlCyclic();
        EXPECT_EQ(0u, local()->GetEntryChReqCount()) << cycle;
    }
    (void)task.BCACtrlCyclic();
    EXPECT_EQ(2u, local()->GetEntryChReqCount()) << "the 11th cycle: a patch and a label read";

    bca_api_param_t failed;
    std::memset(&failed, 0, sizeof(failed));
    failed.api_id = 269;
    failed.request_id = 99;
    ASSERT_EQ(0u, local()->EntryBcaApiRequestError(BCA_API_STATUS_REQUESTED, 1, &failed));
    // Goes on from the eleven cycles already made: 12 to 250 issue nothing, and the single call
    // after the loop is number 251.
    for (int cycle = 12; cycle <= 250; ++cycle) {
        (void)task.BCACtrlCyclic();
    }
    EXPECT_EQ(0u, local()->GetEntryApiReqCount());
    (void)task.BCACtrlCyclic();
    EXPECT_EQ(1u, local()->GetEntryApiReqCount()) << "the 251st cycle issues it again";
}

TEST_F(CtrlTaskStepTest, StartupReadsAreAskedAgainOnlyAfterTheirLife)
{
    zqtest::SteppedClock clock(5000);
    CBcaSequenceManager* manager = GetInsBcaSeqManager();
    T_DANTE_UPDATE_INFO w = work();
    // Counts the slots that hold a request. Nothing answers in this test, so expired requests keep
    // their slots and the number adds up: 2 after the first round, 2 + 2 = 4 after the second.
    auto issuedSlots = [] {
        unsigned n = 0;
        for (uint16_t slot = 0; slot < BCA_REQ_SLOTS; ++slot) {
            bca_api_param_t* r = nullptr;
            n += bca_dataCommSearch(slot, &r) == BCA_OK ? 1 : 0;
        }
        return n;
    };
    (void)manager->RequestStartupInformation(&w);
    EXPECT_EQ(2u, issuedSlots()) << "exec mode and device information";
    // The clock stands still during these calls, so however often the manager is called, the two
    // requests do not age.
    for (int pass = 0; pass < 20; ++pass) {
        (void)manager->RequestStartupInformation(&w);
    }
    EXPECT_EQ(2u, issuedSlots()) << "nothing more while they are outstanding";
    clock.advance(CBcaSequenceManager::kStartupRequestLifeMs);
    (void)manager->RequestStartupInformation(&w);
    EXPECT_EQ(4u, issuedSlots()) << "asked again once their life is over";
    // Marks both pieces of information as known. The life is then run out once more, so the flags
    // are the only thing left that holds the requests back.
    local()->SetModelZQStartupUpdatedFlag(1 | 2);
    clock.advance(CBcaSequenceManager::kStartupRequestLifeMs);
    (void)manager->RequestStartupInformation(&w);
    EXPECT_EQ(4u, issuedSlots()) << "known: not asked";
}

// The communication task gives the power-on start once, however late the
// control service appears.
TEST_F(CtrlTaskStepTest, TheCommunicationTaskStartsTheModuleOnce)
{
    // Starts with no control service registered, so the task finds none when it comes up.
    bcatest::clearRegistry();
    bcatest::RecordingBCASvc late;
    bca_mainSetBCAstate(BCA_STATE_INITIAL);
    T_OSF_CTSK comm{};
    comm.task = &bcacom_taskMain;
    comm.name = "BcaComTest";
    unsigned short id = 0;
    (void)zqtest::captureLog([&] {
        ASSERT_EQ(0, oswrap_AcreTsk(&id, &comm));
        ASSERT_EQ(0, oswrap_StaTsk(id, nullptr));
        // Lets the task run for a while without the service before it is registered. The equal
        // pause after the first event leaves room for a second start, which would show in the
        // count.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_EQ(0u, BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_CTRL, 0x7399, late));
        ASSERT_TRUE(zqtest::waitUntil([&] { return late.events.load() > 0; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        (void)oswrap_TerTsk(id);
        (void)oswrap_DelTsk(id);
        (void)vcomTerm();  // the receive thread the task started
    });
    // Read after the task has been ended and deleted, so the number can no longer change.
    EXPECT_EQ(1, late.events.load());
    EXPECT_EQ(FLGPTN_BCA_BK2_START, late.lastEvent.load());
    // The registered service is a local of this test and must be out of the registry before it is
    // destroyed.
    bcatest::clearRegistry();
}

}  // namespace
}  // namespace bcactrltest

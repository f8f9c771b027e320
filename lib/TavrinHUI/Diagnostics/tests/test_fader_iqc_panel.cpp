// The fader inspection in a real panel system over the simulated fader
// board and the console's tree, in simulated time: entry and leave, the
// settings file, a run with aging and measurement, failing faders, the
// select keys, and the order in which the panel's tools come and go.
#include "IqcPanelSupport.h"

#include "TavrinHUI/Diagnostics/TavrinHUIFaderDrive.h"
#include "UI/PLIO/AppFader.h"

#include <algorithm>

namespace {

using namespace iqctest;
using TAVRIN::TavrinHUIFaderIQC;
using TAVRIN::TavrinHUISystem;

typedef TavrinHUIFaderIQC IQC;

const char* const kQuickRun = "AgingCount=1\nAgingInterval=300\nPostAgingTime=500\nDriveTimeout=3000\n";

bool contains(const std::vector<unsigned int>& values, unsigned int v)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

class FaderIqc : public IqcPanel {
protected:
    // A run from the start request to its end (230).
    bool runToEnd(unsigned int most = 20000)
    {
        page(IQC::PROGRESS_START);
        return runUntil([&] { return progress() == IQC::PROGRESS_FINISHED; }, most);
    }
    // A fader whose motor never reports its arrival.
    void neverArrives(unsigned char fader)
    {
        zqtest::SubCpuBoard::Motor silent;
        silent.neverArrives = true;
        board().setMotor(fader, silent);
    }
    unsigned int sel(unsigned int i) { return colour("Sel" + std::to_string(i + 1)); }
    unsigned int cue(unsigned int i) { return colour("Cue" + std::to_string(i + 1)); }
    unsigned int on(unsigned int i) { return colour("On" + std::to_string(i + 1)); }
};

class OtherTool : public HUISYSTEM::IHUIElementObserver {
public:
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement&) override
    {
        ++reports;
        return 0;
    }
    int reports = 0;
};

}  // namespace

TEST_F(FaderIqc, EntryWithTheHeaderOnlySettingsSelectsAndParksEveryFader)
{
    ASSERT_TRUE(enter("")) << log;
    EXPECT_EQ(static_cast<unsigned int>(TavrinHUISystem::OPMODE_FADER_IQC), system.operationMode());
    EXPECT_TRUE(iqc->isBound());
    EXPECT_EQ(20u, iqc->agingCount());
    EXPECT_EQ(6000u, iqc->driveTimeout());
    EXPECT_EQ(37u, iqc->driveDuty());
    EXPECT_EQ(4u, iqc->maxSpeed());
    EXPECT_EQ(155u, iqc->maxDutyValue());
    EXPECT_EQ(1000u, iqc->agingInterval());
    EXPECT_EQ(256u, iqc->startPosition());
    EXPECT_EQ(1000u, iqc->postAgingTime());
    EXPECT_EQ(37u, duty());
    EXPECT_TRUE(system.inputOwner().holds(*iqc));
    ASSERT_TRUE(turnUntil([&] { return board().faderPosition(7) == 10; }));
    for (unsigned int i = 0; i < IQC::kFaders; ++i) {
        EXPECT_EQ(1u, selected(i)) << i;
        EXPECT_EQ(0u, isNG(i)) << i;
        EXPECT_EQ(kIqcGreen, sel(i)) << i;
        EXPECT_EQ(0u, cue(i)) << i;
        EXPECT_EQ(10, board().faderPosition(static_cast<unsigned char>(i))) << i;
        // The inspection-default record, its minimum converted by the
        // inspection's own rule (34 % gives 88).
        auto last = [&] {
            const std::vector<zqtest::SubCpuBoard::DriveRecord> records =
                board().driveRecords(static_cast<unsigned char>(i));
            return records.empty() ? zqtest::SubCpuBoard::DriveRecord() : records.back();
        };
        EXPECT_TRUE(turnUntil([&] { return last()[6] == 88; }, 200)) << i;
        EXPECT_EQ(0u, last()[10]) << i;
    }
    EXPECT_EQ(0, sim.badFrames());
}

TEST_F(FaderIqc, WithoutTheSettingsFileNothingIsBoundAndNoLedChanges)
{
    std::vector<unsigned int> before;
    for (unsigned int i = 0; i < IQC::kFaders; ++i) {
        before.push_back(sel(i));
    }
    page(IQC::PROGRESS_ENTER);
    EXPECT_NE(std::string::npos, log.find("Cannot initialize \"Iqcparam.ini\"")) << log;
    // Nor is an empty one left behind.
    EXPECT_FALSE(std::ifstream(TAVRIN::kFaderIQCSettingsFile).good());
    EXPECT_FALSE(iqc->isBound());
    EXPECT_FALSE(system.inputOwner().holds(*iqc));
    passLogged(200);
    EXPECT_EQ(static_cast<unsigned int>(IQC::PROGRESS_ENTER), progress());
    for (unsigned int i = 0; i < IQC::kFaders; ++i) {
        EXPECT_EQ(before[i], sel(i)) << i;
    }
    // Leaving and entering again once the file is there works.
    page(IQC::PROGRESS_LEAVE);
    EXPECT_EQ(static_cast<unsigned int>(TavrinHUISystem::OPMODE_NORMAL), system.operationMode());
    ASSERT_TRUE(enter("")) << log;
}

TEST_F(FaderIqc, FullRunAgesMeasuresAndReportsEveryFaderPassed)
{
    ASSERT_TRUE(enter(kQuickRun)) << log;
    ASSERT_TRUE(runToEnd()) << log;
    EXPECT_EQ((std::vector<unsigned int>{211, 212, 213, 214, 215, 220, 230}), seen);
    EXPECT_EQ(IQC::STATE_IDLE, iqc->state());
    EXPECT_FALSE(iqc->isTimerRunning());
    for (unsigned int i = 0; i < IQC::kFaders; ++i) {
        EXPECT_EQ(0u, isNG(i)) << i;
        // Passed faders are deselected with dark keys.
        EXPECT_EQ(0u, selected(i)) << i;
        EXPECT_EQ(0u, sel(i)) << i;
        EXPECT_EQ(0u, cue(i)) << i;
        EXPECT_EQ(0u, on(i)) << i;
        EXPECT_EQ(1, iqc->faderStatus()[i].judgement[0]) << i;
        EXPECT_EQ(1, iqc->faderStatus()[i].judgement[1]) << i;
        // Aging moves (modes 3 and 2), then the measured drives end at 0.
        const std::vector<unsigned char> modes = board().driveModes(static_cast<unsigned char>(i));
        EXPECT_NE(modes.end(), std::find(modes.begin(), modes.end(), 3)) << i;
        EXPECT_EQ(0, board().faderPosition(static_cast<unsigned char>(i))) << i;
        // The measured drives went with the constant power of 37 % (96).
        bool measured = false;
        for (const zqtest::SubCpuBoard::DriveRecord& r : board().driveRecords(static_cast<unsigned char>(i))) {
            measured = measured || (r[10] == 96 && r[21] == 96);
        }
        EXPECT_TRUE(measured) << i;
    }
    EXPECT_NE(std::string::npos, log.find("duty = 37(%) value = 96")) << log;
    EXPECT_EQ(0, sim.badFrames());
}

TEST_F(FaderIqc, AgingCountZeroMeasuresAtOnce)
{
    ASSERT_TRUE(enter("AgingCount=0\nDriveDuty=35\n")) << log;
    ASSERT_TRUE(runToEnd()) << log;
    EXPECT_FALSE(contains(seen, 214));
    EXPECT_FALSE(contains(seen, 215));
    EXPECT_TRUE(contains(seen, 220));
    // The inspection's own conversion: 35 % goes as 91.
    EXPECT_NE(std::string::npos, log.find("duty = 35(%) value = 91")) << log;
}

TEST_F(FaderIqc, PostAgingTimeOfTheLastStepSkipsTheWait)
{
    ASSERT_TRUE(enter("AgingCount=1\nAgingInterval=1000\nPostAgingTime=900\n")) << log;
    ASSERT_TRUE(runToEnd()) << log;
    EXPECT_TRUE(contains(seen, 214));
    EXPECT_FALSE(contains(seen, 215));
}

TEST_F(FaderIqc, AFaderThatStallsFailsTheUpDriveAndStaysSelected)
{
    ASSERT_TRUE(enter("AgingCount=0\nDriveTimeout=2500\n")) << log;
    zqtest::SubCpuBoard::Motor stalling;
    stalling.stalls = 1000;
    board().setMotor(2, stalling);
    ASSERT_TRUE(runToEnd()) << log;
    EXPECT_EQ(1u, isNG(2));
    EXPECT_EQ(1u, selected(2));
    EXPECT_EQ(kIqcGreen, sel(2));
    EXPECT_EQ(kIqcOrange, cue(2));
    EXPECT_EQ(kIqcOrange, on(2));
    // Its stall reports are filtered by the fader application: the drive
    // time-out judges it.
    EXPECT_EQ(2, iqc->faderStatus()[2].judgement[0]);
    for (unsigned int i : {0u, 1u, 7u}) {
        EXPECT_EQ(0u, isNG(i)) << i;
        EXPECT_EQ(0u, selected(i)) << i;
        EXPECT_EQ(0u, cue(i)) << i;
    }
    // The failed up drive sent every taking-part fader to 1015 (mode 2)
    // before the down drive; the parking at entry is a mode-2 move too, so
    // the recovery is told by its target and its place in the run.
    for (unsigned char f : {0, 1, 2, 7}) {
        const std::vector<unsigned short> targets = board().driveTargets(f);
        const std::vector<unsigned char> modes = board().driveModes(f);
        ASSERT_EQ(targets.size(), modes.size()) << int(f);
        const auto at = std::find(targets.begin(), targets.end(), IQC::POSITION_RECOVERY);
        ASSERT_NE(targets.end(), at) << int(f);
        const size_t i = static_cast<size_t>(at - targets.begin());
        EXPECT_EQ(2, modes[i]) << int(f);
        ASSERT_LT(0u, i) << int(f);
        EXPECT_EQ(IQC::POSITION_AGING_UP, targets[i - 1]) << int(f);
        ASSERT_LT(i + 1, targets.size()) << int(f);
        EXPECT_EQ(0, targets[i + 1]) << int(f);
        EXPECT_EQ(1, std::count(targets.begin(), targets.end(), IQC::POSITION_RECOVERY)) << int(f);
    }
}

TEST_F(FaderIqc, AFaderThatNeverArrivesFailsAtTheDriveTimeout)
{
    ASSERT_TRUE(enter("AgingCount=0\nDriveTimeout=2500\n")) << log;
    neverArrives(5);
    ASSERT_TRUE(runToEnd()) << log;
    EXPECT_EQ(2, iqc->faderStatus()[5].judgement[0]);
    EXPECT_EQ(1u, isNG(5));
    EXPECT_EQ(kIqcOrange, cue(5));
    EXPECT_EQ(0u, isNG(4));
}

TEST_F(FaderIqc, AFaderAlreadyAtItsTargetWhileAgingIsExcluded)
{
    ASSERT_TRUE(enter("AgingCount=4\nAgingInterval=1000\nPostAgingTime=100\n")) << log;
    // Its sensor reads the down target whatever the knob does.
    zqtest::SubCpuBoard::Motor stuck;
    stuck.stuckAt = 20;
    board().setMotor(1, stuck);
    ASSERT_TRUE(runToEnd()) << log;
    EXPECT_TRUE(iqc->faderStatus()[1].excluded);
    EXPECT_EQ(1u, isNG(1));
    EXPECT_EQ(kIqcOrange, on(1));
    EXPECT_EQ(0u, isNG(0));
}

TEST_F(FaderIqc, SelectKeysToggleOnlyWhileIdle)
{
    ASSERT_TRUE(enter("AgingCount=2\nAgingInterval=1000\n")) << log;
    // Sel3 (switch 16): press toggles, release changes nothing.
    ASSERT_TRUE(reportIn(board().pressKey(16, true)));
    ASSERT_TRUE(turnUntil([&] { return selected(2) == 0; }));
    EXPECT_EQ(0u, sel(2));
    ASSERT_TRUE(reportIn(board().pressKey(16, false)));
    passLogged(100);
    EXPECT_EQ(0u, selected(2));
    // Cue3 and On3 change nothing while the inspection holds the board.
    ASSERT_TRUE(reportIn(board().pressKey(17, true)));
    ASSERT_TRUE(reportIn(board().pressKey(17, false)));
    passLogged(100);
    EXPECT_EQ(0u, cue(2));
    // Another client's write selects again and lights the key.
    select(2, true);
    EXPECT_EQ(kIqcGreen, sel(2));
    // Refused while aging.
    page(IQC::PROGRESS_START);
    ASSERT_TRUE(runUntil([&] { return progress() == IQC::PROGRESS_AGING; }, 100));
    ASSERT_TRUE(reportIn(board().pressKey(0, true)));
    passLogged(100);
    ASSERT_TRUE(reportIn(board().pressKey(0, false)));
    passLogged(100);
    EXPECT_EQ(1u, selected(0));
}

TEST_F(FaderIqc, RestartAfterAFinishedRunParksFirst)
{
    ASSERT_TRUE(enter(kQuickRun)) << log;
    ASSERT_TRUE(runToEnd()) << log;
    for (unsigned int i = 0; i < IQC::kFaders; ++i) {
        select(i, true);
    }
    seen.clear();
    page(IQC::PROGRESS_START);
    passLogged(900);
    // The pause of 1000 ms at the parking position: no aging yet.
    EXPECT_EQ(static_cast<unsigned int>(IQC::PROGRESS_START), progress());
    EXPECT_EQ(10, board().faderPosition(0));
    ASSERT_TRUE(runUntil([&] { return progress() == IQC::PROGRESS_FINISHED; })) << log;
    EXPECT_TRUE(contains(seen, 214));
    EXPECT_EQ(0u, isNG(3));
}

TEST_F(FaderIqc, LeaveDuringARunStopsAndTheNextEntryStartsClean)
{
    ASSERT_TRUE(enter(kQuickRun)) << log;
    page(IQC::PROGRESS_START);
    ASSERT_TRUE(runUntil([&] { return progress() == IQC::PROGRESS_AGING; }, 100));
    page(IQC::PROGRESS_LEAVE);
    EXPECT_EQ(static_cast<unsigned int>(TavrinHUISystem::OPMODE_NORMAL), system.operationMode());
    EXPECT_FALSE(iqc->isBound());
    EXPECT_EQ(IQC::STATE_IDLE, iqc->state());
    EXPECT_FALSE(iqc->isTimerRunning());
    EXPECT_EQ(nullptr, system.inputOwner().holder());
    for (unsigned int i = 0; i < IQC::kFaders; ++i) {
        EXPECT_EQ(0u, sel(i)) << i;
    }
    seen.clear();
    ASSERT_TRUE(enter(kQuickRun)) << log;
    ASSERT_TRUE(runToEnd()) << log;
    EXPECT_EQ((std::vector<unsigned int>{211, 212, 213, 214, 215, 220, 230}), seen);
}

// The panel may finalise the inspection before the inspection hears the
// leave request itself: phase, timer and counters must not wait for the
// next entry.
TEST_F(FaderIqc, FinalizeBeforeTheLeaveIsSeenClearsTheRun)
{
    ASSERT_TRUE(enter(kQuickRun)) << log;
    page(IQC::PROGRESS_START);
    ASSERT_TRUE(runUntil([&] { return progress() == IQC::PROGRESS_AGING; }, 100));
    passLogged(400);
    ASSERT_EQ(IQC::STATE_AGING, iqc->state());
    log += zqtest::captureLog([&] { EXPECT_EQ(0u, iqc->exec(IQC::EXEC_LEAVE, 0)); });
    EXPECT_EQ(IQC::STATE_IDLE, iqc->state());
    EXPECT_FALSE(iqc->isTimerRunning());
    EXPECT_EQ(0, iqc->agingCycle());
    EXPECT_EQ(0, iqc->measureCount());
    EXPECT_EQ(0x80000000u, iqc->onVFaderIQCTimer(clock.ms()));
    EXPECT_EQ(nullptr, system.inputOwner().holder());
    // A second leave does no harm.
    EXPECT_EQ(0u, iqc->exec(IQC::EXEC_LEAVE, 0));
}

TEST_F(FaderIqc, ASecondEntryWithoutLeaveStartsFromOneBinding)
{
    ASSERT_TRUE(enter(kQuickRun)) << log;
    log += zqtest::captureLog([&] { EXPECT_EQ(0u, iqc->exec(IQC::EXEC_ENTER, 0)); });
    EXPECT_EQ(static_cast<size_t>(IQC::kFaders), iqc->switchEvents().size());
    EXPECT_EQ(static_cast<size_t>(IQC::kFaders), iqc->faderStatus().size());
    EXPECT_TRUE(system.inputOwner().holds(*iqc));
    ASSERT_TRUE(runToEnd()) << log;
    EXPECT_EQ(0u, isNG(0));
}

TEST_F(FaderIqc, AnotherToolHoldingThePanelKeepsTheInspectionOut)
{
    OtherTool other;
    const unsigned int before = sel(0);
    ASSERT_EQ(0u, system.inputOwner().acquire(other, {HUISYSTEM::HUIString("PNFD8_4/Sel1")}));
    settingsFile("");
    page(IQC::PROGRESS_ENTER);
    EXPECT_NE(std::string::npos, log.find("held by another tool")) << log;
    EXPECT_FALSE(iqc->isBound());
    EXPECT_TRUE(system.inputOwner().holds(other));
    EXPECT_EQ(before, sel(0));
    // The inspection's leave gives back nothing of the other's.
    page(IQC::PROGRESS_LEAVE);
    EXPECT_TRUE(system.inputOwner().holds(other));
    ASSERT_TRUE(reportIn(board().pressKey(0, true)));
    ASSERT_TRUE(turnUntil([&] { return other.reports > 0; }));
    // Once the other tool has gone the inspection enters.
    (void)system.inputOwner().release(other);
    ASSERT_TRUE(enter("")) << log;
    EXPECT_TRUE(system.inputOwner().holds(*iqc));
}

// The protocol is 8-bit: a wider value must not alias a request.
TEST_F(FaderIqc, ProgressAbove255IsNoRequest)
{
    ASSERT_TRUE(enter(kQuickRun)) << log;
    log.clear();
    page(256 + IQC::PROGRESS_START);
    passLogged(300);
    EXPECT_EQ(IQC::STATE_IDLE, iqc->state());
    EXPECT_EQ(static_cast<unsigned int>(IQC::PROGRESS_READY), iqc->progress());
    EXPECT_EQ(1u, zqtest::countOf(log, "is no request")) << log;
    // Even codes other than the leave, and the code in hand, are no requests.
    page(IQC::PROGRESS_AGING);
    passLogged(100);
    EXPECT_EQ(IQC::STATE_IDLE, iqc->state());
}

TEST_F(FaderIqc, IndividualSetToOneFaderWhateverItsSelection)
{
    ASSERT_TRUE(enter("DriveDuty=35\n")) << log;
    select(3, false);
    log += zqtest::captureLog(
        [&] { EXPECT_EQ(0u, iqc->setIndividualParameters(TAVRIN::VFADER_INDIVIDUAL_PARAM_IQC, 3, false)); });
    // Records go out in order: the entry's first, then this one.
    auto last = [&](unsigned char fader) {
        const std::vector<zqtest::SubCpuBoard::DriveRecord> records = board().driveRecords(fader);
        return records.empty() ? zqtest::SubCpuBoard::DriveRecord() : records.back();
    };
    ASSERT_TRUE(turnUntil([&] { return last(3)[10] == 91; }));
    const zqtest::SubCpuBoard::DriveRecord r = last(3);
    EXPECT_EQ(91u, r[21]);
    EXPECT_EQ(153u, r[0]);
    // No other fader got it.
    ASSERT_TRUE(turnUntil([&] { return !board().driveRecords(2).empty(); }));
    EXPECT_EQ(0u, last(2)[10]);
}

TEST_F(FaderIqc, LeaveTurnsOffTheBoardsLedsAndRestoresTheDefaults)
{
    ASSERT_TRUE(enter("AgingCount=0\nDriveTimeout=2500\n")) << log;
    neverArrives(0);
    ASSERT_TRUE(runToEnd()) << log;
    ASSERT_EQ(kIqcOrange, cue(0));
    page(IQC::PROGRESS_LEAVE);
    for (unsigned int i = 0; i < IQC::kFaders; ++i) {
        EXPECT_EQ(0u, sel(i)) << i;
        EXPECT_EQ(0u, cue(i)) << i;
        EXPECT_EQ(0u, on(i)) << i;
        EXPECT_EQ(0u, colour("Meter" + std::to_string(i + 1) + "_2")) << i;
    }
    EXPECT_EQ(IQC::commonParameter_Default1[13], system.board(TAVRIN::HUI_PNFD8_4).faderApplication()->commonParam(13));
}

TEST_F(FaderIqc, CommonSetsAndTimersOfTheRun)
{
    ASSERT_TRUE(enter("AgingCount=1\nAgingInterval=300\nPostAgingTime=500\nMaxSpeed=6\nDriveTimeout=2700\n")) << log;
    PLIO::AppFader* fader = system.board(TAVRIN::HUI_PNFD8_4).faderApplication();
    ASSERT_NE(nullptr, fader);
    page(IQC::PROGRESS_START);
    // Aging: the inspection set's drive time-out, the setting's speed.
    EXPECT_EQ(6u, fader->commonParam(0));
    EXPECT_EQ(5000u, fader->commonParam(13));
    EXPECT_EQ(200u, iqc->timerInterval());
    ASSERT_TRUE(runUntil([&] { return progress() == IQC::PROGRESS_MEASURING; })) << log;
    // The start move at the set's own speed, then the measured drive.
    EXPECT_EQ(7u, fader->commonParam(0));
    EXPECT_EQ(400u, iqc->timerInterval());
    ASSERT_TRUE(runUntil([&] { return iqc->measureCount() == 1; })) << log;
    EXPECT_EQ(2700u, fader->commonParam(13));
    ASSERT_TRUE(runUntil([&] { return progress() == IQC::PROGRESS_FINISHED; })) << log;
}

TEST_F(FaderIqc, StartPointZeroStartsAtTheBottom)
{
    ASSERT_TRUE(enter("AgingCount=0\nStartPoint=0\n")) << log;
    page(IQC::PROGRESS_START);
    EXPECT_EQ(100u, iqc->timerInterval());
    ASSERT_TRUE(runUntil([&] { return progress() == IQC::PROGRESS_FINISHED; })) << log;
    EXPECT_EQ(0u, isNG(0));
}

namespace {

// A board whose fader application is version 1: the old record format.
class FaderIqcOldBoard : public FaderIqc {
protected:
    void prepareBoards() override
    {
        for (unsigned char f = 0; f < 8; ++f) {
            board().setMotor(f, zqtest::SubCpuBoard::Motor());
        }
    }
};

}  // namespace

TEST_F(FaderIqcOldBoard, RunsWithTheOldRecords)
{
    ASSERT_TRUE(enter("AgingCount=1\nAgingInterval=300\nPostAgingTime=500\nDriveDuty=40\n")) << log;
    // After the board's own start-up record.
    ASSERT_TRUE(turnUntil([&] { return board().driveRecords(0).size() >= 2; }));
    const zqtest::SubCpuBoard::DriveRecord entry = board().driveRecords(0).back();
    // Minimum 35 % by the inspection's conversion in both bytes of a
    // direction; no constant power.
    EXPECT_EQ(91u, entry[4]);
    EXPECT_EQ(91u, entry[6]);
    EXPECT_EQ(91u, entry[11]);
    EXPECT_EQ(91u, entry[13]);
    EXPECT_EQ(0u, entry[0]);
    EXPECT_EQ(0u, entry[20]);
    ASSERT_TRUE(runToEnd()) << log;
    EXPECT_EQ(0u, isNG(0));
    // The measured drives: 40 % (103) as the one constant-power byte.
    bool measured = false;
    for (const zqtest::SubCpuBoard::DriveRecord& r : board().driveRecords(6)) {
        measured = measured || r[0] == 103;
    }
    EXPECT_TRUE(measured);
    EXPECT_EQ(3u, system.board(TAVRIN::HUI_PNFD8_4).faderApplication()->commonParam(1));
}

TEST_F(FaderIqc, AStartDuringARunBeginsAgainWithTheFirstCycle)
{
    ASSERT_TRUE(enter("AgingCount=2\nAgingInterval=1000\nPostAgingTime=500\nDriveTimeout=3000\n")) << log;
    page(IQC::PROGRESS_START);
    ASSERT_TRUE(runUntil([&] { return iqc->agingCycle() == 1; }, 1000)) << log;
    page(IQC::PROGRESS_START);
    EXPECT_EQ(0, iqc->agingCycle());
    EXPECT_EQ(IQC::STATE_AGING, iqc->state());
    EXPECT_EQ(static_cast<unsigned int>(IQC::PROGRESS_AGING), progress());
    ASSERT_TRUE(runUntil([&] { return progress() == IQC::PROGRESS_FINISHED; })) << log;
    EXPECT_EQ(0u, isNG(0));
}

// The panel is inspecting already, so an entry request reaches only the
// inspection: it must end the run in hand and enter afresh, not answer
// "ready" with the run still driving the faders.
TEST_F(FaderIqc, AnEntryRequestDuringARunEndsItAndEntersAfresh)
{
    ASSERT_TRUE(enter(kQuickRun)) << log;
    PLIO::AppFader* fader = system.board(TAVRIN::HUI_PNFD8_4).faderApplication();
    ASSERT_NE(nullptr, fader);
    // Each case starts from the ready state the one before left.
    for (unsigned int phase : {IQC::PROGRESS_AGING, IQC::PROGRESS_POST_AGING, IQC::PROGRESS_MEASURING}) {
        SCOPED_TRACE(phase);
        select(4, false);
        page(IQC::PROGRESS_START);
        ASSERT_TRUE(runUntil([&] { return progress() == phase; })) << log;
        ASSERT_NE(IQC::commonParameter_Default1[13], fader->commonParam(13));
        page(IQC::PROGRESS_ENTER);
        EXPECT_EQ(static_cast<unsigned int>(IQC::PROGRESS_READY), progress());
        EXPECT_EQ(IQC::STATE_IDLE, iqc->state());
        EXPECT_FALSE(iqc->isTimerRunning());
        EXPECT_EQ(0, iqc->agingCycle());
        EXPECT_EQ(0, iqc->measureCount());
        EXPECT_EQ(static_cast<unsigned int>(TavrinHUISystem::OPMODE_FADER_IQC), system.operationMode());
        EXPECT_TRUE(system.inputOwner().holds(*iqc));
        for (unsigned int i = 0; i < IQC::kFaders; ++i) {
            EXPECT_EQ(1u, selected(i)) << i;
            EXPECT_EQ(0u, isNG(i)) << i;
        }
        // The board's default common set, then the parking move at 10;
        // nothing of the run follows.
        EXPECT_EQ(IQC::commonParameter_Default1[13], fader->commonParam(13));
        ASSERT_TRUE(turnUntil(
            [&] {
                for (unsigned char f = 0; f < IQC::kFaders; ++f) {
                    if (board().faderPosition(f) != IQC::POSITION_PARK) {
                        return false;
                    }
                }
                return true;
            },
            200));
        // The parking commands are through once the board has heard none
        // for 30 turns; a run going on would keep sending.
        int last = -1;
        unsigned int quiet = 0;
        ASSERT_TRUE(turnUntil(
            [&] {
                const int now = board().moves();
                quiet = now == last ? quiet + 1 : 0;
                last = now;
                return quiet >= 30;
            },
            500));
        seen.clear();
        const int moves = board().moves();
        passLogged(3000);
        watch();
        EXPECT_EQ((std::vector<unsigned int>{IQC::PROGRESS_READY}), seen);
        EXPECT_EQ(moves, board().moves());
        EXPECT_EQ(IQC::POSITION_PARK, board().faderPosition(0));
    }
    // A start after it is a whole run.
    seen.clear();
    ASSERT_TRUE(runToEnd()) << log;
    EXPECT_EQ((std::vector<unsigned int>{213, 214, 215, 220, 230}), seen);
    for (unsigned int i = 0; i < IQC::kFaders; ++i) {
        EXPECT_EQ(0u, isNG(i)) << i;
    }
}

// After a finished run too an entry request is a fresh entry: no verdict
// of the run before is reported again.
TEST_F(FaderIqc, AnEntryRequestAfterAFinishedRunClearsItsVerdicts)
{
    ASSERT_TRUE(enter("AgingCount=0\nDriveTimeout=2500\n")) << log;
    neverArrives(5);
    ASSERT_TRUE(runToEnd()) << log;
    ASSERT_EQ(1u, isNG(5));
    ASSERT_EQ(kIqcOrange, cue(5));
    board().setMotor(5, zqtest::SubCpuBoard::Motor());
    page(IQC::PROGRESS_ENTER);
    EXPECT_EQ(static_cast<unsigned int>(IQC::PROGRESS_READY), progress());
    for (unsigned int i = 0; i < IQC::kFaders; ++i) {
        EXPECT_EQ(0u, isNG(i)) << i;
        EXPECT_EQ(1u, selected(i)) << i;
        EXPECT_EQ(0u, cue(i)) << i;
        EXPECT_EQ(IQC::JUDGE_NONE, iqc->faderStatus()[i].judgement[0]) << i;
    }
    ASSERT_TRUE(runToEnd()) << log;
    EXPECT_EQ(0u, isNG(5));
}

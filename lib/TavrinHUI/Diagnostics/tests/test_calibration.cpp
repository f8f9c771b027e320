// The fader calibration on the panel: entering a pass, the Sel keys, the
// A/D survey, the motor calibration in simulated time with faders that
// stall, fail or are slow, the results in the tree, and the one-tool rule.
#include "CalibrationPanel.h"

#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"

namespace {

using namespace calib_test;
using TAVRIN::TavrinHUICalibration;
typedef zqtest::SubCpuBoard::Motor Motor;

const unsigned int kGreen = 0x0000FF00u;
const unsigned int kOrange = 0x01FF3F00u;

class Calibration : public CalibrationPanel {};

TEST_F(Calibration, EnterSelectsTheFadersOfTheModelAndParksThem)
{
    start(zq6());
    scheduleAll();
    write(1);
    EXPECT_EQ(static_cast<unsigned int>(TAVRIN::TavrinHUISystem::OPMODE_CALIBRATION), system.operationMode());
    EXPECT_TRUE(calib->holdsPanelInputs());
    EXPECT_EQ(2u, progress());
    EXPECT_EQ(2u, calib->progress());
    // The master and boards 2 to 4; board 1 is not on a ZQ6.
    for (unsigned int i = 0; i < TavrinHUICalibration::kFaderCount; ++i) {
        const bool inUse = i == 0 || i >= 9;
        EXPECT_EQ(inUse, calib->selSwitches()[i].selected) << i;
    }
    EXPECT_EQ(25, calib->selectedCount());
    for (unsigned int c = 0; c <= 24; ++c) {
        EXPECT_EQ(1u, item("Selected", c)) << c;
        EXPECT_EQ(0u, item("isNG", c)) << c;
    }
    EXPECT_EQ(kGreen, led("PNCOM/SelMaster"));
    EXPECT_EQ(kGreen, led("PNFD8_2/Sel1"));
    EXPECT_EQ(kGreen, led("PNFD8_4/Sel8"));
    ASSERT_TRUE(turnUntil([&] { return board(2).faderPosition(0) == 10 && board(4).faderPosition(7) == 10; }, 50));
    EXPECT_EQ(10, board(0).faderPosition(0));
    // The default records went out with the format's minima.
    const auto sent = records(9);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(86, sent.back()[6]);
    EXPECT_EQ(86, sent.back()[17]);

    write(205);
    EXPECT_FALSE(calib->holdsPanelInputs());
    EXPECT_EQ(nullptr, system.inputOwner().holder());
    EXPECT_EQ(static_cast<unsigned int>(TAVRIN::TavrinHUISystem::OPMODE_NORMAL), system.operationMode());
}

TEST_F(Calibration, SelKeysToggleTheirFaderBeforeTheFirstPointOnly)
{
    start(zq6());
    scheduleAll();
    write(1);
    // "PNFD8_2/Sel3" on a ZQ6: fader index 11, calibration index 3.
    key(2, "Sel3", true);
    EXPECT_FALSE(calib->selSwitches()[11].selected);
    EXPECT_EQ(0u, item("Selected", 3));
    EXPECT_EQ(0u, led("PNFD8_2/Sel3"));
    EXPECT_EQ(24, calib->selectedCount());
    key(2, "Sel3", false);  // a release changes nothing
    EXPECT_FALSE(calib->selSwitches()[11].selected);
    key(2, "Sel3", true);
    EXPECT_TRUE(calib->selSwitches()[11].selected);
    EXPECT_EQ(1u, item("Selected", 3));
    EXPECT_EQ(kGreen, led("PNFD8_2/Sel3"));
    key(2, "Sel3", false);
    key(0, "SelMaster", true);
    EXPECT_FALSE(calib->selSwitches()[0].selected);
    EXPECT_EQ(0u, item("Selected", 0));
    key(0, "SelMaster", false);

    // After the first point no key changes the selection.
    write(3);
    EXPECT_EQ(20u, progress());
    key(2, "Sel3", true);
    EXPECT_TRUE(calib->selSwitches()[11].selected);
    EXPECT_EQ(kGreen, led("PNFD8_2/Sel3"));
}

// Stands where a section would observe a knob of the master section.
struct CalibKnobSection : HUISYSTEM::IHUIElementObserver {
    unsigned int elementStateChanged(HUISYSTEM::IHUIElement&) override
    {
        ++turns;
        return 0;
    }
    int turns = 0;
};

TEST_F(Calibration, NoKnobTurnReachesItsSectionWhileACalibrationRuns)
{
    start(zq4());
    scheduleAll();
    const char* const knobs[] = {"UDefKnobA",      "UDefKnobB",      "UDefKnobC",    "UDefKnobD",
                                 "LevelStInKnob1", "LevelStInKnob2", "LevelFXKnob1", "LevelFXKnob2"};
    struct Knob {
        HUISYSTEM::IEncoderElement* element;
        unsigned char encoder;
        CalibKnobSection section;
    };
    std::vector<Knob> all(sizeof(knobs) / sizeof(knobs[0]));
    for (size_t k = 0; k < all.size(); ++k) {
        const std::string name = std::string("PNCOM/") + knobs[k];
        HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name.c_str()));
        ASSERT_TRUE(stack != nullptr && !stack->getElements().empty()) << name;
        all[k].element = stack->getElements().front()->getElementAs<HUISYSTEM::IEncoderElement>("IEncoderElement");
        ASSERT_NE(nullptr, all[k].element) << name;
        ASSERT_EQ(0u, stack->getElements().front()->registerObserver(all[k].section)) << name;
        bool found = false;
        for (unsigned int i = 0; i < TAVRIN::gPNCOM_Assign.encoders.count; ++i) {
            if (std::strcmp(TAVRIN::gPNCOM_Assign.encoders.rows[i].name, knobs[k]) == 0) {
                all[k].encoder = static_cast<unsigned char>(TAVRIN::gPNCOM_Assign.encoders.rows[i].encoder);
                found = true;
            }
        }
        ASSERT_TRUE(found) << name;
    }
    auto turn = [&](Knob& knob, signed char clicks) {
        ASSERT_TRUE(zqtest::reportIn(board(0).turnEncoder(knob.encoder, clicks), observer.subCpuEvent));
        pump();
    };

    write(1);
    ASSERT_TRUE(calib->holdsPanelInputs());
    for (size_t k = 0; k < all.size(); ++k) {
        turn(all[k], 3);
        // The turn came in (the knob counts it), and went nowhere.
        EXPECT_EQ(3u, all[k].element->lastticks(nullptr)) << knobs[k];
        EXPECT_EQ(0, all[k].section.turns) << knobs[k];
    }
    // After the calibration every knob reaches its section again.
    write(205);
    for (size_t k = 0; k < all.size(); ++k) {
        turn(all[k], -2);
        EXPECT_LE(1, all[k].section.turns) << knobs[k];
    }
    for (size_t k = 0; k < all.size(); ++k) {
        HUISYSTEM::HUIEntityStack* stack =
            HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString((std::string("PNCOM/") + knobs[k]).c_str()));
        (void)stack->getElements().front()->unregisterObserver(all[k].section);
    }
}

}  // namespace

namespace {

// The survey readings of a fader whose sensor reads a little off the
// points, which the position library accepts.
Motor surveyed(unsigned short at0, unsigned short at412, unsigned short at765, unsigned short at1010)
{
    Motor m;
    m.readings = {{0, at0}, {412, at412}, {765, at765}, {1010, at1010}};
    return m;
}

class CalibrationRun : public CalibrationPanel {
protected:
    // The page writes `command` and waits for the panel's answer.
    void step(unsigned int command, unsigned int answer, unsigned int most = 200)
    {
        write(command);
        ASSERT_TRUE(turnUntil([&] { return progress() == answer; }, most)) << command << " -> " << progress();
    }
    // Turns until the motor calibration reports 200 (simulated time).
    void runMotor(unsigned int ms = 20)
    {
        ASSERT_TRUE(turnUntil([&] { return progress() == 200; }, 30000, ms)) << "progress " << progress();
    }
    // The final record of a fader as the calibration builds it.
    static zqtest::SubCpuBoard::DriveRecord finalRecord(unsigned char upDuty, unsigned char downDuty,
                                                       unsigned char maximum)
    {
        typedef TAVRIN::TavrinHUIFaderDrive D;
        zqtest::SubCpuBoard::DriveRecord r;
        std::copy(TAVRIN::individualParameter_Default1, TAVRIN::individualParameter_Default1 + 23, r.begin());
        const unsigned char duty[2] = {upDuty, downDuty};
        for (unsigned char d = 0; d < 2; ++d) {
            (void)D::setMinPow(r.data(), d, D::convertDutyToValue(duty[d]), true);
            (void)D::setMinPowRelatedParam(r.data(), d, D::convertDutyToValue(duty[d]), true);
            (void)D::setMaxPow(r.data(), d, maximum, true);
            (void)D::setMaxPowRelatedParam(r.data(), d, maximum, true);
        }
        return r;
    }
};

TEST_F(CalibrationRun, FullCalibrationSurveysAgesSearchesMeasuresAndApplies)
{
    start(zq4());
    scheduleAll(surveyed(3, 420, 770, 1005));
    setMotor(18, surveyed(3, 100, 770, 1005));  // rejected by the library
    step(1, 2);
    const unsigned int targets[4] = {0, 412, 765, 1010};
    const unsigned short readings[4] = {3, 420, 770, 1005};
    for (unsigned int point = 0; point < 4; ++point) {
        step(point == 0 ? 3 : point * 20 + 1, (point + 1) * 20);
        EXPECT_EQ(static_cast<int>(point), calib->adStep());
        // The page confirms once every fader's reading is in.
        ASSERT_TRUE(turnUntil(
            [&] {
                for (unsigned int i = 0; i < TavrinHUICalibration::kFaderCount; i = i == 0 ? 17 : i + 1) {
                    const unsigned short want = i == 18 && point == 1 ? 100 : readings[point];
                    if (calib->faderStatus()[i].adSurvey[point] != want) {
                        return false;
                    }
                }
                return true;
            },
            200));
        EXPECT_EQ(static_cast<int>(targets[point]), board(3).faderPosition(0));
    }
    step(81, 90);
    EXPECT_EQ(2, calib->phase());
    EXPECT_EQ(0, calib->adStep());
    EXPECT_EQ(TavrinHUICalibration::kFail, calib->adCalibration());
    const auto& s17 = calib->faderStatus()[17];
    EXPECT_EQ((std::vector<unsigned short>{3, 420, 770, 1005}), std::vector<unsigned short>(s17.adSurvey, s17.adSurvey + 4));
    EXPECT_TRUE(s17.adOK);
    EXPECT_FALSE(calib->faderStatus()[18].adOK);
    EXPECT_TRUE(calib->faderStatus()[0].adOK);
    ASSERT_TRUE(turnUntil([&] { return board(3).faderPosition(0) == 2; }, 50));

    // Motor calibration: aging, the search both ways, the speeds.
    write(91);
    EXPECT_FALSE(calib->isMotorOnly());
    EXPECT_EQ(100u, progress());
    runMotor();
    EXPECT_EQ(0, calib->motorState());
    EXPECT_EQ(0, calib->phase());
    EXPECT_EQ(5u, calib->measureCount());  // nothing to equalise: five expiries
    const auto& s = calib->faderStatus()[17];
    EXPECT_EQ(29, s.duty[0]);
    EXPECT_EQ(25, s.duty[1]);
    EXPECT_EQ(TAVRIN::TavrinHUIFaderDrive::convertDutyToValue(54), s.maxDuty[0]);
    EXPECT_EQ(s.maxDuty[0], s.maxDuty[1]);
    // Calibration indices on a ZQ4: the master 0, board 3 from 1.
    EXPECT_EQ(0u, item("isNG", 0));
    EXPECT_EQ(0u, item("isNG", 1));
    EXPECT_EQ(1u, item("isNG", 2));  // its survey was rejected
    // The strip LEDs show the result: the failed fader stays selected.
    EXPECT_EQ(0u, led("PNFD8_3/Sel1"));
    EXPECT_EQ(kGreen, led("PNFD8_3/Sel2"));
    EXPECT_EQ(1u, item("Selected", 2));
    EXPECT_EQ(0u, item("Selected", 1));
    // The final record, byte for byte.
    ASSERT_TRUE(turnUntil([&] { return !records(17).empty() && records(17).back() == finalRecord(29, 25, 137); }, 50));

    step(201, 201, 1);
    EXPECT_TRUE(calib->isApplied());
    EXPECT_EQ(1, calib->resultState());  // fader 18 failed
    EXPECT_EQ(1u, item("FactoryCalib", 1));
    EXPECT_EQ(0u, item("FactoryCalib", 2));
    EXPECT_EQ(420u, item("Position2", 1));
    EXPECT_EQ(0u, item("Position2", 2));
    EXPECT_EQ(static_cast<unsigned int>(TAVRIN::TavrinHUIFaderDrive::convertDutyToValue(29)), item("UpDuty", 1));
    EXPECT_EQ(static_cast<unsigned int>(TAVRIN::TavrinHUIFaderDrive::convertDutyToValue(25)), item("DownDuty", 1));
    EXPECT_EQ(137u, item("UpMaxDuty", 1));
    EXPECT_FALSE(calib->selSwitches()[17].selected);
    EXPECT_TRUE(calib->selSwitches()[18].selected);

    // Closing after an apply reloads nothing.
    const size_t before = records(17).size();
    write(205);
    settle();
    EXPECT_EQ(before, records(17).size());
    EXPECT_EQ(nullptr, system.inputOwner().holder());
}

}  // namespace

namespace {

typedef TAVRIN::TavrinHUIFaderDrive D;

// Motor-only passes on a ZQ4: the master and the sixteen faders of boards 3
// and 4, fader 17 the first of board 3 (calibration index 1).
class MotorOnly : public CalibrationRun {
protected:
    void open(const Motor& all = Motor())
    {
        start(zq4());
        scheduleAll(all);
        step(1, 2);
        write(91);
        ASSERT_TRUE(calib->isMotorOnly());
        ASSERT_EQ(100u, progress());
    }
    // Turns until the aging is over and the search has begun.
    void untilSearch()
    {
        ASSERT_TRUE(turnUntil([&] { return calib->agingCount() == TavrinHUICalibration::kSearching; }, 10000, 20));
    }
    const TavrinHUICalibration::Status& fader(unsigned int index) { return calib->faderStatus()[index]; }
};

TEST_F(MotorOnly, AFaderThatNeverArrivesIsStalledBackedOffAndRetriedWithMoreDuty)
{
    open();
    Motor weak;
    weak.minimumPower = D::convertDutyToValue(30);  // 29 % up and 25 % down do not move it
    setMotor(17, weak);
    untilSearch();
    const unsigned int searchFrom = clock.ms();
    ASSERT_TRUE(turnUntil([&] { return fader(17).searchState[0] == TavrinHUICalibration::SEARCH_STALLED; }, 1000));
    // The tenth drive tick without an arrival, 250 ms apart.
    EXPECT_GE(clock.ms() - searchFrom, 9u * 250u);
    EXPECT_LT(clock.ms() - searchFrom, 9u * 250u + 100u);
    ASSERT_TRUE(turnUntil([&] { return fader(17).retry; }, 100));
    EXPECT_EQ(10, fader(17).targetPosition);  // 24 backed off by 120
    EXPECT_EQ(29, fader(17).duty[0]);
    // The retry (at full power) arrives: the duty rises by 1 %.
    ASSERT_TRUE(turnUntil([&] { return fader(17).duty[0] == 30; }, 1000));
    EXPECT_FALSE(fader(17).retry);
    runMotor();
    EXPECT_EQ(30, fader(17).duty[0]);
    EXPECT_EQ(30, fader(17).duty[1]);
    EXPECT_EQ(29, fader(18).duty[0]);
    EXPECT_EQ(0u, item("isNG", 1));
}

TEST_F(MotorOnly, AFaderNeedingFiftyOnePercentFailsWithItsCueLedOrange)
{
    open();
    Motor heavy;
    heavy.minimumPower = D::convertDutyToValue(51);
    setMotor(17, heavy);
    runMotor();
    const auto& s = fader(17);
    EXPECT_EQ(50, s.duty[0]);
    EXPECT_EQ(50, s.duty[1]);
    EXPECT_FALSE(s.motorOK);
    EXPECT_EQ(TavrinHUICalibration::SEARCH_EXCLUDED, s.searchState[0]);
    EXPECT_EQ(kOrange, led("PNFD8_3/Cue1"));
    EXPECT_EQ(0u, led("PNFD8_3/On1"));
    EXPECT_EQ(1u, item("isNG", 1));
    EXPECT_EQ(0u, item("isNG", 2));
    EXPECT_EQ(kGreen, led("PNFD8_3/Sel1"));
    EXPECT_EQ(1u, item("Selected", 1));
}

TEST_F(MotorOnly, TwoStallReportsFailTheFaderBothWays)
{
    open();
    untilSearch();
    Motor stalling;
    stalling.stalls = 1000;
    setMotor(17, stalling);
    runMotor();
    EXPECT_EQ(TavrinHUICalibration::SEARCH_FAILED, fader(17).searchState[0]);
    EXPECT_FALSE(fader(17).motorOK);
    EXPECT_EQ(2, fader(17).stallCount[0]);
    EXPECT_EQ(kOrange, led("PNFD8_3/Cue1"));
    EXPECT_EQ(kOrange, led("PNFD8_3/On1"));
    EXPECT_EQ(1u, item("isNG", 1));
}

TEST_F(MotorOnly, WhenEveryFaderFailsTheDirectionTheCalibrationIsAbandoned)
{
    open();
    untilSearch();
    Motor stalling;
    stalling.stalls = 1000;
    scheduleAll(stalling);
    runMotor();
    EXPECT_EQ(0, calib->phase());
    EXPECT_EQ(0, calib->motorState());
    EXPECT_FALSE(calib->isTimerRunning());
    for (unsigned int c = 0; c <= 16; ++c) {
        EXPECT_EQ(1u, item("isNG", c)) << c;
    }
    EXPECT_TRUE(fader(17).agingNG);  // every fader marked failed
    EXPECT_EQ(TavrinHUICalibration::SEARCH_FAILED, fader(18).searchState[0]);
}

TEST_F(MotorOnly, AFaderAtTheAgingTargetTooSoonThreeTimesBlinksItsOnLedAndIsLeftOut)
{
    open();
    Motor stuck;
    stuck.stuckAt = 20;
    setMotor(17, stuck);
    untilSearch();
    EXPECT_TRUE(fader(17).agingNG);
    EXPECT_EQ(3, fader(17).agingHits);
    EXPECT_EQ(kOrange, led("PNFD8_3/On1"));
    EXPECT_EQ(TavrinHUICalibration::SEARCH_EXCLUDED, fader(17).searchState[0]);
    EXPECT_FALSE(fader(18).agingNG);
    runMotor();
    EXPECT_EQ(1u, item("isNG", 1));
    EXPECT_EQ(0u, item("isNG", 2));
    // 20 cycles of 2000 ms; the modes of the aging moves alternate 3 and 2.
    const auto modes = board(3).driveModes(1);
    EXPECT_NE(modes.end(), std::find(modes.begin(), modes.end(), 3));
}

TEST_F(MotorOnly, ASlowerFaderGainsMaximumDutyAtEachUpwardEvaluation)
{
    open();
    Motor slow31;
    slow31.fullTravelMs = 432;  // 1000 positions in 422 ms against 391
    Motor slow30;
    slow30.fullTravelMs = 431;  // 421 ms
    setMotor(17, slow31);
    setMotor(18, slow30);
    runMotor();
    // Every upward evaluation finds it slower: eleven expiries, five gains.
    EXPECT_EQ(11u, calib->measureCount());
    unsigned char expected = D::convertDutyToValue(54);
    for (int i = 0; i < 5; ++i) {
        expected = D::convertDutyToValue(static_cast<unsigned char>(D::convertValueToDuty(expected) + 1));
    }
    EXPECT_EQ(expected, fader(17).maxDuty[0]);
    EXPECT_EQ(fader(17).maxDuty[0], fader(17).maxDuty[1]);
    EXPECT_EQ(D::convertDutyToValue(54), fader(18).maxDuty[0]);
    EXPECT_EQ(422u, fader(17).moveTimeMs[0]);
    EXPECT_EQ(421u, fader(18).moveTimeMs[0]);
    ASSERT_TRUE(turnUntil([&] { return records(17).back() == finalRecord(29, 25, expected); }, 50));
}

TEST_F(MotorOnly, ANewPassAfterAnUnappliedRunAndACloseInTheMiddle)
{
    open();
    runMotor();
    EXPECT_EQ(2, calib->resultState());
    // Motor-only: no default write, a new pass at once.
    write(2);
    EXPECT_EQ(2u, progress());
    EXPECT_EQ(0, calib->resultState());
    EXPECT_EQ(0u, item("FactoryCalib", 1));
    EXPECT_EQ(0u, item("UpDuty", 1));

    // A second pass closed in the middle of its aging: nothing keeps
    // running, the faders get their stored records back, and the next
    // open enters a fresh pass.
    write(91);
    ASSERT_TRUE(turnUntil([&] { return calib->agingCount() >= 2; }, 1000, 20));
    const size_t before = records(17).size();
    write(205);
    EXPECT_EQ(static_cast<unsigned int>(TAVRIN::TavrinHUISystem::OPMODE_NORMAL), system.operationMode());
    EXPECT_EQ(0, calib->phase());
    EXPECT_EQ(nullptr, system.inputOwner().holder());
    ASSERT_TRUE(turnUntil([&] { return records(17).size() > before; }, 50));
    EXPECT_EQ(86, records(17).back()[6]);  // nothing stored: the defaults
    step(1, 2);
    EXPECT_EQ(0, calib->phase());
    EXPECT_TRUE(calib->holdsPanelInputs());
}

TEST_F(MotorOnly, ProgressAboveEightBitsIsNoCommand)
{
    start(zq4());
    scheduleAll();
    step(1, 2);
    std::string log = zqtest::captureLog([&] {
        write(3 + 256);
        settle();
    });
    EXPECT_NE(std::string::npos, log.find("progress 259 is no command")) << log;
    EXPECT_EQ(0, calib->phase());
    EXPECT_EQ(2u, calib->progress());
    log = zqtest::captureLog([&] { write(91 + 512); });
    EXPECT_FALSE(calib->isMotorOnly());
    EXPECT_EQ(0, calib->phase());
    // Still ready: a real command goes on.
    write(2);
    step(3, 20);
}

// The one-tool rule with the calibration and another tool, in several
// orders; the keys report to whoever holds them.
TEST_F(MotorOnly, OneToolAtATime)
{
    start(zq4());
    scheduleAll();
    struct Probe : HUISYSTEM::IHUIElementObserver {
        unsigned int elementStateChanged(HUISYSTEM::IHUIElement&) override
        {
            ++calls;
            return 0;
        }
        int calls = 0;
    } probe;
    TAVRIN::TavrinHUIInputOwner& owner = system.inputOwner();
    const std::vector<HUISYSTEM::HUIString> keys = {HUISYSTEM::HUIString("PNFD8_3/Sel2")};

    // Another tool first: the calibration does not start.
    ASSERT_EQ(0u, owner.acquire(probe, keys));
    (void)zqtest::captureLog([&] { write(1); });
    EXPECT_FALSE(calib->holdsPanelInputs());
    EXPECT_EQ(1u, progress());
    key(3, "Sel2", true);
    EXPECT_EQ(1, probe.calls);
    write(205);
    EXPECT_EQ(&probe, owner.holder());  // the calibration's end leaves it alone
    ASSERT_EQ(0u, owner.release(probe));

    // The calibration first: the other tool is refused, its stop changes
    // nothing, the calibration's end frees the panel.
    step(1, 2);
    EXPECT_TRUE(calib->holdsPanelInputs());
    (void)zqtest::captureLog([&] { EXPECT_EQ(TAVRIN::TavrinHUIInputOwner::kInputsHeld, owner.acquire(probe, keys)); });
    EXPECT_EQ(0u, owner.release(probe));
    key(3, "Sel2", false);
    key(3, "Sel2", true);
    EXPECT_EQ(1, probe.calls);
    EXPECT_FALSE(calib->selSwitches()[18].selected);
    write(205);
    EXPECT_EQ(nullptr, owner.holder());
    EXPECT_EQ(0u, owner.acquire(probe, keys));
    EXPECT_EQ(&probe, owner.holder());
    (void)owner.release(probe);

    // A run the page never closes: the panel going down gives the
    // elements back.
    step(1, 2);
    EXPECT_EQ(calib, owner.holder());
    (void)zqtest::captureLog([&] { EXPECT_EQ(0u, system.finalize()); });
    EXPECT_EQ(nullptr, owner.holder());
}

}  // namespace

// The timed steps of a calibration: the A/D survey at four points, aging,
// the minimum-power search with stall and retry, the speed measurement and
// the records the faders keep afterwards.
#include "TavrinHUI/Diagnostics/TavrinHUICalibration.h"

#include "TavrinHUI/PanelSystem/TavrinHUIFaderPositionLib.h"
#include "jlib/jlib_log.h"

#include <algorithm>

namespace TAVRIN {

namespace {

// Carries out the calibration step by step: survey, aging, the minimum-power search up and then
// down, and the balancing of speeds. The motor steps order moves and arm a timer whose handler
// calls start(2), while element events leave positions, arrival flags and move times in
// m_faderStatus for the next step to judge. m_motorState and m_direction tell both sides which run
// is under way. The search keeps Status::duty in percent and maxDuty as a drive byte. Records are
// built in copies of the built-in sets, one per format, and then sent to the faders.
const unsigned int kCalibProgressOfAdStep[5] = {20, 40, 60, 80, 90};
// The drive time-out of the shipped common fader parameters, both formats.
const unsigned int kCalibDriveTimeoutMs = 2000;
// The search counts its time-outs in ticks of this length, so a change here also changes the limit
// that getDefaultDriveTimeoutInterval works out.
const unsigned int kCalibSearchTickMs = 250;

}  // namespace

// Index 0 gets the old format and index 1 the new one, so newFaderApp picks the copy. Copies are
// needed because the power setters write into the record. Both sources must hold at least
// kIndivParamSize bytes.
void TavrinHUICalibration::copySetPair(const unsigned char* oldSet, const unsigned char* newSet,
                                       unsigned char (&copies)[2][kIndivParamSize])
{
    std::copy(oldSet, oldSet + kIndivParamSize, copies[0]);
    std::copy(newSet, newSet + kIndivParamSize, copies[1]);
}

// The null check here lets setIndividualParameters serve a single index without one of its own.
// The size goes out as one byte, so kIndivParamSize must not exceed 255.
void TavrinHUICalibration::sendRecord(Status& s, unsigned char* record)
{
    if (s.element != nullptr) {
        (void)s.element->setIndivParameter(record, static_cast<unsigned char>(kIndivParamSize));
    }
}

// The cast brings the stored pointer to the interface type, so that two addresses of the same base
// object are compared. Null means that the element belongs to none of the faders, and the event
// handlers then change nothing.
TavrinHUICalibration::Status* TavrinHUICalibration::statusOf(HUISYSTEM::IHUIElement& element)
{
    for (Status& s : m_faderStatus) {
        if (s.element != nullptr && static_cast<HUISYSTEM::IHUIElement*>(s.element) == &element) {
            return &s;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- A/D

unsigned int TavrinHUICalibration::adCalibration()
{
    if (m_phase != 1 || m_adStep >= 4) {
        return kFail;
    }
    // k is the point to go to next. From m_adStep -1 it is 0, with surveyPosition(0) and progress
    // 20. From 3 it is 4, past the last point: the target is 0, progress is 90 and the evaluation
    // below runs.
    const int k = m_adStep + 1;
    const int target = k < 4 ? surveyPosition(static_cast<unsigned int>(k)) : 0;
    unsigned int result = 0;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        if (isSelected(i) && m_faderStatus[i].element != nullptr) {
            result = m_faderStatus[i].element->setPosition(target, 2, false);
        }
    }
    // From here on updateStatusForADCalib files readings under the new point. At 4 it files none,
    // so the closing moves cannot change the survey.
    m_adStep = k;
    (void)setFaderCalibProgress(kCalibProgressOfAdStep[k]);
    if (m_adStep < 4) {
        return 1;
    }
    // The order counts: reflectionADCalibData puts the surveys into the library before
    // initializeLibrary gives its verdicts, and it works only while m_phase is 0 or 1.
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        if (isSelected(i) && m_faderStatus[i].element != nullptr) {
            (void)m_faderStatus[i].element->setCalibratePoints(kSurveyPoints, 4);
        }
    }
    (void)reflectionADCalibData();
    // The verdicts are looked up by library index, not by fader index. They start at 0, so a slot
    // that is not filled in counts as a failed survey.
    unsigned char verdicts[kFaderCount] = {};
    (void)TavrinHUIFaderPositionLib::getInstance().initializeLibrary(verdicts, kFaderCount);
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        if (isSelected(i) && isFaderInUse(i)) {
            m_faderStatus[i].adOK = verdicts[libraryIndexOf(i)] != 0;
        }
    }
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        if (isSelected(i) && m_faderStatus[i].element != nullptr) {
            result = m_faderStatus[i].element->setPosition(2, 2, false);
        }
    }
    (void)stop(CALIB_EVENT_AD_END);
    m_direction = 0;
    return result;
}

// Each event overwrites the slot of the current point, so the last reading before adCalibration
// moves on is the one that stays. If either read reports an error, the slot keeps its value.
unsigned int TavrinHUICalibration::updateStatusForADCalib(HUISYSTEM::IHUIElement& element, const tagElementState_t&)
{
    Status* s = statusOf(element);
    if (s == nullptr) {
        return 0;
    }
    unsigned int status = 0;
    const unsigned short bits = s->element->status(&status);
    if (status != 0) {
        return status;
    }
    const unsigned int position = s->element->currentPosition(&status);
    if (status == 0 && m_adStep >= 0 && m_adStep < 4) {
        s->adSurvey[m_adStep] = static_cast<unsigned short>(position);
    }
    s->faderStatus = bits;
    return status;
}

// ---------------------------------------------------------------- records

unsigned int TavrinHUICalibration::setIndividualParameters(unsigned char type, bool initDuty, unsigned int index)
{
    unsigned char copies[2][kIndivParamSize];
    copySetPair(getIndivParam(type, false), getIndivParam(type, true), copies);
    // The set's own powers, minima in percent and maxima as drive bytes. They are taken before the
    // fader loop because that loop writes into the copies, which would then give the previous
    // fader's values.
    unsigned char setMin[2][2] = {};
    unsigned char setMax[2][2] = {};
    for (int f = 0; f < 2; ++f) {
        for (unsigned char d = 0; d < 2; ++d) {
            (void)getMinPow(copies[f], d, &setMin[f][d], f == 1);
            (void)getMaxPow(copies[f], d, &setMax[f][d], f == 1);
        }
    }
    // kAllFaders covers the selected faders that have an element; a single index is taken whether
    // it is selected or not.
    const bool all = index == kAllFaders;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        Status& s = m_faderStatus[i];
        if (all ? (!isSelected(i) || s.element == nullptr) : i != index) {
            continue;
        }
        const int f = s.newFaderApp ? 1 : 0;
        // The set's minimum is the starting point. With initDuty a run over all faders also resets
        // s.duty to it. During the speed measurement, or for one fader with the motor type, the
        // fader's own duty is used instead. A single retry therefore runs with the set's minimum
        // and leaves s.duty alone.
        unsigned short duty[2] = {setMin[f][0], setMin[f][1]};
        if (all && initDuty) {
            s.duty[0] = duty[0];
            s.duty[1] = duty[1];
        } else if ((all && m_motorState == MOTOR_MEASURE) || (!all && type == INDIVIDUAL_PARAM_MOTOR)) {
            duty[0] = s.duty[0];
            duty[1] = s.duty[1];
        }
        unsigned char* record = copies[f];
        for (unsigned char d = 0; d < 2; ++d) {
            const unsigned char minimum = convertDutyToValue(static_cast<unsigned char>(duty[d]));
            switch (type) {
            case INDIVIDUAL_PARAM_AGING:
                (void)setMinPow(record, d, minimum, f == 1);
                (void)setHoldPow(record, d, convertDutyToValue(60), f == 1);
                (void)setMaxPow(record, d, convertDutyToValue(60), f == 1);
                break;
            // All four powers are equal, so the fader moves with the duty under test and no more;
            // a stronger hold or silent power could hide a duty that is too low.
            case INDIVIDUAL_PARAM_MOTOR:
                (void)setMinPow(record, d, minimum, f == 1);
                (void)setMaxPow(record, d, minimum, f == 1);
                (void)setSilentPow(record, d, minimum, f == 1);
                (void)setHoldPow(record, d, minimum, f == 1);
                break;
            // Silent and hold power go up to the set's maximum, which gives a stalled fader more
            // than the minimum it got stuck with.
            case INDIVIDUAL_PARAM_RETRY:
                (void)setMinPow(record, d, minimum, f == 1);
                (void)setSilentPow(record, d, setMax[f][d], f == 1);
                (void)setHoldPow(record, d, setMax[f][d], f == 1);
                break;
            default:
                (void)setMinPow(record, d, minimum, f == 1);
                break;
            }
        }
        sendRecord(s, record);
    }
    return 0;
}

// Sends each selected fader its own minimum and, in the measuring state, its own nonzero maximum.
// It is meant for whole runs: a single index returns 0 and sends nothing.
unsigned int TavrinHUICalibration::setIndividualParametersCollection(unsigned char type, unsigned int index)
{
    if (index != kAllFaders) {
        return 0;
    }
    unsigned char copies[2][kIndivParamSize];
    copySetPair(getIndivParam(type, false), getIndivParam(type, true), copies);
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        Status& s = m_faderStatus[i];
        if (!isSelected(i) || s.element == nullptr) {
            continue;
        }
        const bool fmt = s.newFaderApp;
        unsigned char* record = copies[fmt ? 1 : 0];
        for (unsigned char d = 0; d < 2; ++d) {
            (void)setMinPow(record, d, convertDutyToValue(static_cast<unsigned char>(s.duty[d])), fmt);
            if (m_motorState == MOTOR_MEASURE && s.maxDuty[d] != 0) {
                (void)setMaxPow(record, d, s.maxDuty[d], fmt);
            }
        }
        sendRecord(s, record);
    }
    return 0;
}

unsigned int TavrinHUICalibration::setIndividualParametersPostCalib()
{
    unsigned char copies[2][kIndivParamSize];
    copySetPair(individualParameter_Motor0, individualParameter_Motor1, copies);
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        Status& s = m_faderStatus[i];
        if (!isSelected(i) || s.element == nullptr) {
            continue;
        }
        const bool fmt = s.newFaderApp;
        unsigned char* record = copies[fmt ? 1 : 0];
        // One maximum serves both directions, 25 percent above the up duty: 30 gives 55. The
        // search raises a duty to 50 at most, so from a starting duty within that limit this stays
        // at or below 75. It is kept as a drive byte, from which collectionFaderMeasSpeed goes on.
        const unsigned char vmax = convertDutyToValue(static_cast<unsigned char>(s.duty[0] + 25));
        (void)setMinPow(record, 0, convertDutyToValue(static_cast<unsigned char>(s.duty[0])), fmt);
        (void)setMaxPow(record, 0, vmax, fmt);
        (void)setMinPow(record, 1, convertDutyToValue(static_cast<unsigned char>(s.duty[1])), fmt);
        (void)setMaxPow(record, 1, vmax, fmt);
        s.maxDuty[0] = vmax;
        s.maxDuty[1] = vmax;
        sendRecord(s, record);
    }
    return 0;
}

// Replaces the records of the test runs by the default set with the measured powers in it. Faders
// that did not succeed are sent nothing here.
unsigned int TavrinHUICalibration::setFinishIndividualParameters()
{
    unsigned char copies[2][kIndivParamSize];
    copySetPair(individualParameter_Default0, individualParameter_Default1, copies);
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        Status& s = m_faderStatus[i];
        if (!isSelected(i) || s.element == nullptr || !succeeded(s)) {
            continue;
        }
        const bool fmt = s.newFaderApp;
        unsigned char* record = copies[fmt ? 1 : 0];
        for (unsigned char d = 0; d < 2; ++d) {
            const unsigned char v = convertDutyToValue(static_cast<unsigned char>(s.duty[d]));
            (void)setMinPow(record, d, v, fmt);
            (void)setMinPowRelatedParam(record, d, v, fmt);
            // No maximum measured: the default one, never the last fader's.
            (void)setMaxPowWithRelated(record, d, static_cast<unsigned char>(s.maxDuty[d]), fmt);
        }
        sendRecord(s, record);
    }
    return 0;
}

// ---------------------------------------------------------------- aging

unsigned int TavrinHUICalibration::agingFader(bool first)
{
    // Resets duty to the set's minimum and loads the aging records once per run. The toggle starts
    // at 0 so that the XOR below begins with a long drive.
    if (first) {
        m_direction = 0;
        (void)setIndividualParameters(INDIVIDUAL_PARAM_AGING, true, kAllFaders);
        m_agingCount = 0;
        m_agingToggle = 0;
    }
    // Long drives of 900 ms in mode 3 take turns with short ones of 100 ms in mode 2. From the
    // first call on the targets are 1003 (900 ms), 20 (100 ms), 20 (900 ms) and 1003 (100 ms), so
    // a cycle takes 2000 ms and each short move heads for the end that the next long one aims at.
    m_agingToggle ^= 1;
    const unsigned char mode = m_agingToggle == 1 ? 3 : 2;
    (void)setTimerInfo(m_agingToggle == 1 ? 900 : 100, &TavrinHUICalibration::agingTimer);
    (void)startTimer();
    const int target = m_direction == 0 ? 1003 : 20;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        Status& s = m_faderStatus[i];
        if (!isSelected(i) || s.element == nullptr || s.agingNG) {
            continue;
        }
        s.faderStatus = 0;
        (void)s.element->setPosition(target, mode, true);
        if (m_agingToggle != 1) {
            continue;
        }
        unsigned int status = 0;
        // Read just as the long drive is ordered. Within 50 of the target is a hit, for 1003 that
        // is 953 to 1053.
        const int at = static_cast<int>(s.element->currentPosition(&status));
        if (status == 0 && at - target <= 50 && target - at <= 50) {
            ++s.agingHits;
            // The third hit marks the fader: it gets no more aging moves, and motorCalibration
            // excludes it from the search.
            if (s.agingHits > 2) {
                (void)setFaderCalibrationResultLedBlink(i, true, 1);
                s.agingNG = true;
            }
        }
    }
    return 0;
}

unsigned int TavrinHUICalibration::agingTimer()
{
    // Aging goes on just while the motor state is MOTOR_SEARCH; otherwise start(2) is not called
    // and the chain ends.
    if (m_motorState != MOTOR_SEARCH) {
        return 0;
    }
    // The direction turns after a long drive and stays through the short one. A cycle counts when
    // its long downward drive is over; a count equal to kSearching is left as it is.
    if (m_agingToggle == 1) {
        if (m_direction == 1 && m_agingCount != kSearching) {
            ++m_agingCount;
        }
        m_direction = m_direction == 0 ? 1 : 0;
    }
    return start(2);
}

// ---------------------------------------------------------------- search

unsigned int TavrinHUICalibration::getDefaultDriveTimeoutInterval(unsigned int& ticks, bool)
{
    // 2000 / 250 + 1 = 9 ticks. moveFaderForMinuteness asks for more than that, so a stall is
    // declared on the tenth tick, later than the drive's own time-out.
    ticks = kCalibDriveTimeoutMs / kCalibSearchTickMs + 1;
    return 0;
}

unsigned int TavrinHUICalibration::driveTimeoutTicks(const Status& s) const
{
    unsigned int ticks = 0;
    (void)getDefaultDriveTimeoutInterval(ticks, s.newFaderApp);
    return ticks;
}

// One tick of the minimum-power search, with three ways in. The first call sets up the faders, a
// call in MOTOR_STANDBY_DOWN starts the downward search, and the others judge what the events left
// in faderStatus. Each way but the second then orders the moves and checks whether the direction
// is complete.
unsigned int TavrinHUICalibration::motorCalibration(bool first)
{
    if (m_phase != 2) {
        return kFail;
    }
    if (first) {
        (void)setIndividualParameters(INDIVIDUAL_PARAM_MOTOR, true, kAllFaders);
        for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
            Status& s = m_faderStatus[i];
            s.motorOK = true;
            if (!isSelected(i)) {
                // Finished in both directions, so that updateStatusForMotorCalib does not change
                // the search state of a fader that is not selected.
                s.searchState[0] = s.searchState[1] = SEARCH_FINISHED;
                continue;
            }
            s.searchState[0] = s.searchState[1] = s.agingNG ? SEARCH_EXCLUDED : SEARCH_RUNNING;
            s.targetPosition = 24;
            s.faderStatus = 0;
        }
        (void)setTimerInfo(kCalibSearchTickMs, &TavrinHUICalibration::motorCalibratingTimer);
        (void)startTimer();
    } else if (m_motorState == MOTOR_STANDBY_DOWN) {
        // 1024 is past the travel and orders no move: the faders have had their standby move, and
        // just records, state and timer go back to the search.
        return setMotorCalibrationPosAndTimer(m_direction, 1024, MOTOR_SEARCH, kCalibSearchTickMs,
                                              INDIVIDUAL_PARAM_MOTOR, &TavrinHUICalibration::motorCalibratingTimer);
    } else {
        const int d = m_direction;
        for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
            Status& s = m_faderStatus[i];
            if (!isSelected(i)) {
                continue;
            }
            switch (s.searchState[d]) {
            case SEARCH_RUNNING:
                // Without an arrival the target stays, and moveFaderForMinuteness counts one more
                // tick against it.
                if ((s.faderStatus & FADER_ARRIVED) == 0) {
                    break;
                }
                s.faderStatus = 0;
                s.driveTicks = 0;
                // Without retries the upward targets run 24, 48 and so on to 1008; 1032 would be
                // past the end, so the direction is finished there. Downward, 24 is such a last
                // target, as 24 - 24 is not above 0.
                if (d == 0 && s.targetPosition + 24 < 1024) {
                    s.targetPosition += 24;
                } else if (d != 0 && s.targetPosition - 24 > 0) {
                    s.targetPosition -= 24;
                } else {
                    s.searchState[d] = SEARCH_FINISHED;
                    (void)updateMotorCalibProgress();
                }
                // The fader stalled with this duty and has now ended its retry run, so the duty
                // rises by 1 percent before the next target. At 50 there is no further rise, and
                // the fader is given up in both directions.
                if (s.retry) {
                    s.retry = false;
                    if (s.duty[d] < 50) {
                        ++s.duty[d];
                    } else {
                        s.searchState[0] = s.searchState[1] = SEARCH_EXCLUDED;
                        s.duty[0] = s.duty[1] = 50;
                        s.motorOK = false;
                        (void)setFaderCalibrationResultLed(i, true, 0);
                    }
                }
                (void)setIndividualParameters(INDIVIDUAL_PARAM_MOTOR, false, i);
                break;
            case SEARCH_STALLED:
                if (!s.motorOK) {
                    break;
                }
                s.faderStatus = 0;
                s.driveTicks = 0;
                s.retry = true;
                s.searchState[d] = SEARCH_RUNNING;
                // Backs off by 120 to take a new run with the retry record. A stall on the way up
                // to 480 sends the fader to 360; after that the next target is 384, with the duty
                // one higher. 10 and 1010 keep the target inside the travel.
                if (d == 0) {
                    s.targetPosition -= 120;
                    if (s.targetPosition < 1) {
                        s.targetPosition = 10;
                    }
                } else {
                    s.targetPosition += 120;
                    if (s.targetPosition > 1023) {
                        s.targetPosition = 1010;
                    }
                }
                (void)setIndividualParameters(INDIVIDUAL_PARAM_RETRY, false, i);
                break;
            case SEARCH_FINISHED:
                s.retry = false;
                break;
            case SEARCH_FAILED:
                // motorOK is cleared below, so the LEDs and states of a failed fader are set once
                // and not on each tick.
                if (!s.motorOK) {
                    break;
                }
                s.searchState[0] = s.searchState[1] = SEARCH_FAILED;
                (void)setFaderCalibrationResultLed(i, true, 0);
                (void)setFaderCalibrationResultLed(i, true, 1);
                s.retry = false;
                s.motorOK = false;
                break;
            default:
                break;
            }
        }
    }
    (void)moveFaderForMinuteness(first);
    unsigned int finished = 0;
    return isSuccessMotorCalibrationFader(finished);
}

// Sends each fader its current target again on every tick and runs the stall clock.
// motorCalibration sets driveTicks to 0 at each arrival, so the limit holds for one target, not
// for a whole direction.
unsigned int TavrinHUICalibration::moveFaderForMinuteness(bool force)
{
    const int d = m_direction;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        Status& s = m_faderStatus[i];
        if (!isSelected(i) || !s.motorOK || s.searchState[d] == SEARCH_EXCLUDED) {
            continue;
        }
        if (s.element != nullptr) {
            (void)s.element->setPosition(s.targetPosition, 2, force);
        }
        ++s.driveTicks;
        if (s.driveTicks > driveTimeoutTicks(s)) {
            s.driveTicks = 0;
            // A finished fader is still sent its last target but can no longer stall.
            if (s.searchState[d] == SEARCH_FINISHED) {
                continue;
            }
            // A retry that runs out of time counts as arrived, so the next tick raises the duty.
            // Marked as stalled it would start another retry with the duty unchanged.
            if (s.retry) {
                s.faderStatus = FADER_ARRIVED;
                s.searchState[d] = SEARCH_RUNNING;
            } else {
                s.faderStatus = 0;
                s.searchState[d] = SEARCH_STALLED;
            }
        }
    }
    return 0;
}

// Moves on once no selected fader with motorOK is still running or stalled in this direction. 0
// means not yet, and kFail that not one fader finished. Otherwise the faders go to 1010 before the
// downward search, or to 10 before the speed measurement.
unsigned int TavrinHUICalibration::isSuccessMotorCalibrationFader(unsigned int& finished)
{
    const int d = m_direction;
    finished = 0;
    bool complete = true;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        const Status& s = m_faderStatus[i];
        if (!isSelected(i)) {
            continue;
        }
        if (s.searchState[d] == SEARCH_FINISHED) {
            ++finished;
        }
        if (s.motorOK && s.searchState[d] != SEARCH_FINISHED && s.searchState[d] != SEARCH_FAILED &&
            s.searchState[d] != SEARCH_EXCLUDED) {
            complete = false;
        }
    }
    if (!complete) {
        return 0;
    }
    if (finished == 0) {
        return kFail;
    }
    if (d == 0) {
        return setMotorCalibrationPosAndTimer(1, 1010, MOTOR_STANDBY_DOWN, 600, INDIVIDUAL_PARAM_RETRY,
                                              &TavrinHUICalibration::moveStandbyPositionPollingTimer);
    }
    return setMotorCalibrationPosAndTimer(1, 10, MOTOR_STANDBY_MEASURE, 1500, INDIVIDUAL_PARAM_RETRY,
                                          &TavrinHUICalibration::moveStandbyPositionPollingTimer);
}

// Changes direction, records, position, state and timer together. The records go out before
// m_motorState changes, so setIndividualParameters still sees the state being left.
unsigned int TavrinHUICalibration::setMotorCalibrationPosAndTimer(int direction, int position, int motorState,
                                                                  unsigned int intervalMs, unsigned char type,
                                                                  TimerHandler handler)
{
    m_direction = direction;
    (void)setIndividualParameters(type, false, kAllFaders);
    // Past 1023 no move is ordered. Stalled faders go back to running as if arrived, so that the
    // next tick gives them a new target instead of a retry.
    if (position > 1023) {
        for (Status& s : m_faderStatus) {
            if (s.searchState[direction] == SEARCH_STALLED) {
                s.searchState[direction] = SEARCH_RUNNING;
                s.faderStatus = FADER_ARRIVED;
            }
        }
    } else {
        (void)moveStandbyPositionAllFader(position, 0);
    }
    m_motorState = motorState;
    (void)setTimerInfo(intervalMs, handler);
    return startTimer();
}

// Runs once per finished direction, so twice for a fader that passes, and maps the count to 100 up
// to 199. With 4 faders selected and 3 directions done it is 300 / 8 + 100 = 137. 200 is kept for
// motorCalibrationPostProcess, which reports it at the end.
unsigned int TavrinHUICalibration::updateMotorCalibProgress()
{
    ++m_finishedCount;
    if (m_selectedCount == 0) {
        return 0;
    }
    const unsigned int p =
        static_cast<unsigned char>(static_cast<unsigned int>(m_finishedCount) * 100u /
                                       (static_cast<unsigned int>(m_selectedCount) * 2u) +
                                   100u);
    return setFaderCalibProgress(p < 200 ? p : 199);
}

// Ticks on as long as at least one fader is selected; with none left start(2) is not called.
unsigned int TavrinHUICalibration::motorCalibratingTimer()
{
    for (unsigned int i = 0; i < m_selSwitches.size(); ++i) {
        if (m_selSwitches[i].selected) {
            return start(2);
        }
    }
    return 0;
}

unsigned int TavrinHUICalibration::moveStandbyPositionPollingTimer()
{
    // A timer that fires after the motor state has left both standby states must not start another
    // step.
    if (m_motorState != MOTOR_STANDBY_DOWN && m_motorState != MOTOR_STANDBY_MEASURE) {
        return kFail;
    }
    return start(2);
}

// Turns an element's event into the search state that the next tick reads. The flags are tested in
// a fixed order, so an arrival outweighs a stall in the same event. An event with none of the
// three clears faderStatus, unless the direction is finished.
unsigned int TavrinHUICalibration::updateStatusForMotorCalib(HUISYSTEM::IHUIElement& element, const tagElementState_t&)
{
    Status* s = statusOf(element);
    if (s == nullptr) {
        return kFail;
    }
    unsigned int status = 0;
    const unsigned short bits = s->element->status(&status);
    if (status != 0) {
        J_DBGBRK();
        return 0;
    }
    if (bits != 0) {
        s->faderStatus = bits;
    }
    int& state = s->searchState[m_direction];
    if ((bits & FADER_ARRIVED) != 0) {
        // This also takes a fader out of SEARCH_STALLED, so that a late arrival lets it go on
        // without a retry.
        if (state != SEARCH_FINISHED && state != SEARCH_FAILED) {
            state = SEARCH_RUNNING;
        }
    } else if ((bits & FADER_ARRIVED_ALT) != 0) {
        // Taken as an arrival outside MOTOR_SEARCH, such as in a standby move. During the search
        // it changes no state, so the stall clock keeps running.
        if (state != SEARCH_FINISHED && m_motorState != MOTOR_SEARCH) {
            s->faderStatus = FADER_ARRIVED;
            state = SEARCH_RUNNING;
        }
    } else if ((bits & FADER_STALL) != 0) {
        // The first stall report in a direction passes as an arrival; the second fails the fader.
        // During a retry the state stays, and the time-out in moveFaderForMinuteness decides.
        if (state != SEARCH_FINISHED && !s->retry) {
            ++s->stallCount[m_direction];
            if (s->stallCount[m_direction] < 2) {
                s->faderStatus = FADER_ARRIVED;
                state = SEARCH_RUNNING;
            } else {
                s->faderStatus = 0;
                state = SEARCH_FAILED;
            }
        }
    } else if (state != SEARCH_FINISHED) {
        s->faderStatus = 0;
    }
    return 0;
}

// Tells whether a selected fader is stalled or on a retry run. `state` follows its own order: 0 if
// a running fader has no status yet, else 2 if one is retrying, else the state of the last
// selected fader. One idle and one stalled fader give true with state 0; no selection gives false
// with 0.
bool TavrinHUICalibration::isRetryMotorCalibrationFader(unsigned int& state) const
{
    const int d = m_direction;
    bool retrying = false;
    bool idleSearch = false;
    unsigned int last = 0;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        const Status& s = m_faderStatus[i];
        if (!isSelected(i)) {
            continue;
        }
        if (s.searchState[d] == SEARCH_STALLED || s.retry) {
            retrying = true;
        }
        if (s.searchState[d] == SEARCH_RUNNING && s.faderStatus == 0) {
            idleSearch = true;
        }
        last = static_cast<unsigned int>(s.searchState[d]);
    }
    state = idleSearch ? 0 : (retrying ? 2 : last);
    return retrying;
}

// Puts both directions back to running for one fader or for all. Duty, retry and motorOK keep
// their values.
unsigned int TavrinHUICalibration::clearFaderMoveStatus(unsigned int index)
{
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        if (index == kAllFaders || index == i) {
            m_faderStatus[i].searchState[0] = m_faderStatus[i].searchState[1] = SEARCH_RUNNING;
        }
    }
    return 0;
}

// ---------------------------------------------------------------- speeds

unsigned int TavrinHUICalibration::motorCalibrationPostProcess(bool first)
{
    // Direction 1 sends the faders to 10 first, so that the upward runs to be timed start from the
    // bottom.
    if (first) {
        m_direction = 1;
        m_measureCount = 0;
        m_motorState = MOTOR_MEASURE;
        m_measureDone[0] = m_measureDone[1] = false;
        (void)setTimerInfo(1500, &TavrinHUICalibration::collectionMeasTimer);
        (void)startTimer();
    } else {
        bool changed = false;
        // Count 0 just sends the starting maxima, before the first upward move. From then on odd
        // counts judge an upward run and even counts a downward one.
        if (m_measureCount == 0) {
            (void)setIndividualParametersPostCalib();
        } else if (!m_measureDone[m_direction]) {
            changed = collectionFaderMeasSpeed();
            // With no maximum raised, count 3 is the first upward run above 2, so at least two are
            // judged, at 1 and 3. If raises go on, they can come at 1, 3, 5, 7 and 9, and the
            // downward run at 10 ends the measurement.
            const bool done = (m_direction == 0 && !changed) ? m_measureCount > 2 : m_measureCount > 9;
            if (done) {
                m_measureDone[0] = m_measureDone[1] = true;
            }
        }
        ++m_measureCount;
        // Ends in direction 1 alone, where the last move was down to 10. If an upward run sets the
        // flags, one more downward move follows before the results are stored.
        if (m_direction == 1 && m_measureDone[0] && m_measureDone[1]) {
            (void)stop(CALIB_EVENT_END);
            (void)updateResult();
            (void)setFaderCalibProgress(200);
            m_motorState = MOTOR_NONE;
            (void)setFinishIndividualParameters();
            return 0;
        }
        // Turned before the next move is ordered, so that updateStausForFaderMeasSpeed files the
        // time under the run now starting.
        m_direction = m_direction == 0 ? 1 : 0;
        // An even count here follows an upward run, the kind that can raise a maximum; the new
        // values go out ahead of the downward move.
        if (m_measureCount % 2 == 0 && changed) {
            (void)setIndividualParametersCollection(INDIVIDUAL_PARAM_MOTOR, kAllFaders);
        }
    }
    return moveStandbyPositionAllFader(m_direction == 1 ? 10 : 1010, 4);
}

unsigned int TavrinHUICalibration::collectionMeasTimer()
{
    return start(2);
}

unsigned int TavrinHUICalibration::updateStausForFaderMeasSpeed(HUISYSTEM::IHUIElement& element,
                                                                const tagElementState_t&)
{
    Status* s = statusOf(element);
    if (s == nullptr) {
        return kFail;
    }
    unsigned int status = 0;
    const unsigned short bits = s->element->status(&status);
    if (status != 0) {
        J_DBGBRK();
    }
    s->faderStatus = bits;
    unsigned int timeStatus = 0;
    const unsigned int time = s->element->moveTime(&timeStatus);
    if (!((bits & FADER_MOVE_TIME) != 0 && timeStatus != 0)) {
        s->moveTimeMs[m_direction] = time;
    }
    return 0;
}

// Brings slower faders closer to the fastest finished one, one percent per upward run, and returns
// true if a maximum was raised. A downward run copies the up maximum, and its times change
// nothing.
bool TavrinHUICalibration::collectionFaderMeasSpeed()
{
    const int d = m_direction;
    // Keeps this top value if no selected fader is finished. The second loop then skips them all
    // too, so fastest + 30 cannot wrap.
    unsigned int fastest = 0xFFFFFFFFu;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        const Status& s = m_faderStatus[i];
        if (isSelected(i) && s.searchState[d] == SEARCH_FINISHED) {
            fastest = std::min(fastest, s.moveTimeMs[d]);
        }
    }
    bool changed = false;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        Status& s = m_faderStatus[i];
        if (!isSelected(i) || s.searchState[d] != SEARCH_FINISHED) {
            continue;
        }
        if (d != 0) {
            s.maxDuty[1] = s.maxDuty[0];
            continue;
        }
        // Up to 30 ms behind is accepted: with the fastest at 200, a fader at 230 is left alone
        // and one at 231 is raised.
        if (s.moveTimeMs[0] > fastest + 30) {
            if (s.maxDuty[0] == 0) {
                s.maxDuty[0] = convertDutyToValue(60);
            }
            // The step is one percent, not one byte, so the maximum is converted, raised, capped
            // at 100 and converted back.
            const unsigned int percent = std::min(100u, convertValueToDuty(static_cast<unsigned char>(s.maxDuty[0])) + 1u);
            s.maxDuty[0] = convertDutyToValue(static_cast<unsigned char>(percent));
            changed = true;
        }
    }
    return changed;
}

}  // namespace TAVRIN

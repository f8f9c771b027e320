// The run of the fader inspection: requests, aging, measurement, verdicts
// and the reports of the faders and select keys.
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQC.h"

#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_Result.h"
#include "jlib/jlib_log.h"

#include <cstdlib>

namespace TAVRIN {

namespace {

// Only the top bit marks a failure: callers test a result with this mask, so other nonzero codes
// pass as success.
const unsigned int kSeqFail = 0x80000000u;
const char* const kSeqPrefix = "PNFD8_4/";

// Converts the zero-based fader to the one-based channel of the result LEDs: fader 0 gives 25 and
// fader 7 gives 32. The offset equals kBoardIndex * kFaders + 1.
unsigned int seqChannel(unsigned int fader)
{
    return 25 + fader;
}

// The interface of the board's element "<stem>1" to "<stem>8" that is the
// reporting element, with the key's or fader's place on the board.
template <typename Face>
Face* seqFindElement(const char* stem, const char* interfaceName, HUISYSTEM::IHUIElement& element,
                     TavrinHUIFaderIQC::tagElementState_t* state)
{
    // Element names count from 1 and the reported index from 0, so "PNFD8_4/Sel3" yields index 2.
    for (unsigned int i = 0; i < TavrinHUIFaderIQC::kFaders; ++i) {
        HUISYSTEM::HUIEntityStack* stack =
            HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(std::string(kSeqPrefix) + stem + std::to_string(i + 1)));
        if (stack == nullptr) {
            continue;
        }
        for (HUISYSTEM::IUnknownElement* unknown : stack->getElements()) {
            Face* face = unknown != nullptr ? unknown->getElementAs<Face>(interfaceName) : nullptr;
            // Both sides are compared as IHUIElement pointers, because the same object can have
            // different addresses when seen through different interfaces.
            if (face != nullptr && static_cast<HUISYSTEM::IHUIElement*>(face) == &element) {
                if (state != nullptr) {
                    state->boardPrefix = kSeqPrefix;
                    state->index = static_cast<int>(i);
                }
                return face;
            }
        }
    }
    return nullptr;
}

}  // namespace

// Maps the progress code to a step of the run. Without a sub-CPU board it fails before anything is
// moved or lit.
unsigned int TavrinHUIFaderIQC::executionVFaderIQCCheck()
{
    if (m_subCPU == nullptr) {
        return kSeqFail;
    }
    switch (m_progress) {
    case PROGRESS_ENTER:
    case PROGRESS_READY:
        return enter();
    // Clearing first puts cycle and direction back to 0. Without it, the -1 left by an earlier
    // measurement would keep start() from beginning a new run.
    case PROGRESS_START:
        (void)clearFaderStatus();
        return start();
    case PROGRESS_LEAVE:
        return stop(VFADER_IQC_EVENT_FINISH);
    // Codes that the run itself writes, such as PROGRESS_AGING or PROGRESS_FINISHED, end up here
    // and trigger nothing.
    default:
        return 0;
    }
}

// Prepares the board for a run: selects all faders, lights their keys, clears the records, parks
// the faders and reports "ready". Aging does not begin until PROGRESS_START arrives.
unsigned int TavrinHUIFaderIQC::enter()
{
    (void)allLedOff();
    if (m_progress == PROGRESS_ENTER) {
        // Also while inspecting already: a run left going would drive the
        // faders on behind "ready".
        endRunForEntry();
        (void)setVFaderIQCAddressList();
        (void)setResultToMMS();
    }
    unsigned int result = 0;
    for (unsigned int i = 0; i < m_switchEvents.size(); ++i) {
        m_switchEvents[i].selected = true;
        result = setVFaderIQCInfoMMS(i, 0, JVariant(static_cast<unsigned char>(1)));
        if ((result & kSeqFail) != 0) {
            J_DBGBRK();
        }
        (void)setSelSwitchLed(m_switchEvents[i].switchName, kBoardIndex, true);
    }
    (void)setMotorDriveDuty(static_cast<unsigned char>(m_driveDuty));
    (void)clearFaderStatus();
    // Cycle and direction must both be 0 on return, as start() recognises a fresh run by them;
    // direction is 1 only while the faders are being parked.
    m_agingCycle = 0;
    m_direction = 1;
    (void)moveStandbyPositionAllFader(POSITION_PARK, 0);
    (void)setFaderCalibProgress(PROGRESS_READY);
    m_direction = 0;
    return result;
}

// Resets the selected faders only, so a fader left out of the next run keeps its earlier record
// and result LEDs.
unsigned int TavrinHUIFaderIQC::clearFaderStatus()
{
    for (unsigned int i = 0; i < m_status.size(); ++i) {
        if (!m_switchEvents[i].selected) {
            continue;
        }
        // Status() would null the element pointer, and without it reports could no longer be
        // matched to this record.
        HUISYSTEM::IFaderElement* element = m_status[i].faderElement;
        m_status[i] = Status();
        m_status[i].faderElement = element;
        (void)setVFaderIQCCheckResultLed(seqChannel(i), false, 0);
        (void)setVFaderIQCCheckResultLed(seqChannel(i), false, 1);
    }
    m_agingCycle = 0;
    m_direction = 0;
    return 0;
}

// The step function of the run. It is called for PROGRESS_START and again by each timer handler,
// and finds the next step from cycle, direction, state and the interval last set. The order of the
// tests matters: the aging branches come first, and the measurement is reached through a cycle of
// -1.
unsigned int TavrinHUIFaderIQC::start()
{
    // No aging configured: go straight to the measurement, without the rest that otherwise
    // precedes it.
    if (m_agingCount == 0 && m_agingCycle == 0) {
        (void)setFaderCalibProgress(PROGRESS_MEASURING);
        m_state = STATE_MEASURING;
        m_agingCycle = -1;
        return measurmentVFader(true);
    }
    if (m_agingCycle == 0 && m_direction == 0) {
        if (m_prevProgress == PROGRESS_FINISHED) {
            // A new run after a finished one: park first.
            (void)setIndividualParameters(VFADER_INDIVIDUAL_PARAM_IQC_DEFAULT, kAllFaders, true);
            // Cycle 0 with direction 1 leads the call after the parking time into the branch
            // below, which then begins the aging.
            m_direction = 1;
            (void)moveStandbyPositionAllFader(POSITION_PARK, 0);
            (void)setTimerInfo(1000, false, &TavrinHUIFaderIQC::standbyMeasTimer);
            (void)startTimer();
            return 0;
        }
        m_state = STATE_AGING;
        (void)agingVFader(true);
        (void)setFaderCalibProgress(PROGRESS_AGING);
        return 0;
    }
    if (m_agingCycle == 0 && m_direction == 1) {
        if (m_prevProgress == PROGRESS_FINISHED) {
            m_state = STATE_AGING;
            (void)agingVFader(true);
            (void)setFaderCalibProgress(PROGRESS_AGING);
            // Has to be cleared here: the first down stroke also arrives with cycle 0 and
            // direction 1 and would otherwise begin the aging anew.
            m_prevProgress = 0;
            return 0;
        }
        return agingVFader(false);
    }
    // With a cycle of -1 the cast gives 0xFFFFFFFF, which is neither below nor equal to a normal
    // aging count, so a running measurement falls through to the last test.
    if (static_cast<unsigned int>(m_agingCycle) < m_agingCount) {
        return agingVFader(false);
    }
    if (static_cast<unsigned int>(m_agingCycle) == m_agingCount) {
        (void)stopTimer();
        // This branch is passed twice. The first time the interval is still that of the last
        // stroke, so the rest is started; the second time it is the rest time itself, and the
        // measurement begins. The two intervals must therefore differ, or the rest is skipped.
        if (m_timerInterval == m_postAgingTime) {
            (void)setFaderCalibProgress(PROGRESS_MEASURING);
            m_state = STATE_MEASURING;
            m_agingCycle = -1;
            return measurmentVFader(true);
        }
        (void)setFaderCalibProgress(PROGRESS_POST_AGING);
        (void)setTimerInfo(m_postAgingTime, false, &TavrinHUIFaderIQC::standbyMeasTimer);
        (void)startTimer();
        m_state = STATE_WAITING;
        return 0;
    }
    if (m_state == STATE_WAITING || m_state == STATE_MEASURING) {
        return measurmentVFader(false);
    }
    return 0;
}

// Sends one part of an aging stroke and sets the timer for the next. Apart from the very first
// stroke, each one is sent twice to the same target: with mode 2 for 100, then with mode 3 for the
// remainder.
unsigned int TavrinHUIFaderIQC::agingVFader(bool first)
{
    if (first) {
        m_direction = 0;
        m_agingCycle = 0;
        (void)setCommonParameters(0, m_maxSpeed, false);
        (void)setIndividualParameters(VFADER_INDIVIDUAL_PARAM_IQC_DEFAULT, kAllFaders, false);
        // Starting at 0 makes the code below switch to 1 at once, so the first up stroke has no
        // lead-in.
        m_agingPhase = 0;
        (void)startTimer();
    }
    unsigned char mode = 2;
    unsigned int interval = 100;
    if (m_agingPhase == 0) {
        m_agingPhase = 1;
        mode = 3;
        // With an aging interval of 500 the long part takes 400, which makes 500 together with the
        // lead-in.
        interval = m_agingInterval - 100;
    } else {
        m_agingPhase = 0;
    }
    (void)setTimerInfo(interval, false, &TavrinHUIFaderIQC::agingTimer);
    const int target = m_direction == 0 ? POSITION_AGING_UP : POSITION_AGING_DOWN;
    for (unsigned int i = 0; i < m_status.size(); ++i) {
        Status& s = m_status[i];
        if (!m_switchEvents[i].selected || s.excluded || s.faderElement == nullptr) {
            continue;
        }
        s.lastStatus = 0;
        (void)s.faderElement->setPosition(target, mode, true);
        // The position is checked once per stroke, in its long part; checking the lead-in too
        // would count the same stroke twice.
        if (m_agingPhase != 1) {
            continue;
        }
        unsigned int err = 0;
        const int at = static_cast<int>(s.faderElement->currentPosition(&err));
        // For the target 1003, a fader at 960 is 43 away and counts as a hit, one at 900 is 103
        // away and does not. A fader stuck at 20 is hit on down strokes only, so it takes three
        // cycles to be excluded.
        if (std::abs(at - target) > 50) {
            continue;
        }
        // Already there when the move begins: the motor is not moving it.
        if (++s.nearTargetCount >= 3) {
            (void)setVFaderIQCCheckResultLedBlink(seqChannel(i), true, 1);
            s.isNG = true;
            s.excluded = true;
        }
    }
    return 0;
}

// Turns the direction only after the long part of a stroke; after the lead-in, start() sends the
// same target again.
unsigned int TavrinHUIFaderIQC::agingTimer()
{
    if (m_state != STATE_AGING) {
        return 0;
    }
    if (m_agingPhase == 1) {
        // A cycle is complete when its down stroke ends, so an aging count of 2 means up, down,
        // up, down.
        if (m_agingCycle != -1 && m_direction == 1) {
            ++m_agingCycle;
        }
        m_direction = m_direction == 0 ? 1 : 0;
    }
    return start();
}

bool TavrinHUIFaderIQC::anyFaderSelected() const
{
    for (const tagSwitchEvent_t& entry : m_switchEvents) {
        if (entry.selected) {
            return true;
        }
    }
    return false;
}

// Ends the parking, the rest after aging and the pauses after an up drive. With no fader selected
// the run does not move on; keys can still change the selection during the parking, as m_state is
// IDLE then.
unsigned int TavrinHUIFaderIQC::standbyMeasTimer()
{
    if (!anyFaderSelected()) {
        return 0;
    }
    return start();
}

// Ends the approach to the start position and the measured drives, then takes the next step.
unsigned int TavrinHUIFaderIQC::collectionMeasTimer()
{
    // Only the full drive timeout turns missing answers into failures. If all faders have answered
    // early, the interval was replaced by a shorter one and the verdicts stand.
    if (m_timerInterval == m_driveTimeout) {
        const unsigned int d = m_direction == 0 ? 0 : 1;
        for (unsigned int i = 0; i < m_status.size(); ++i) {
            if (m_switchEvents[i].selected && m_status[i].judgement[d] == JUDGE_NONE) {
                m_status[i].judgement[d] = JUDGE_FAILED;
            }
        }
    }
    return start();
}

// Replaces whatever wait is pending, so that an early answer can cut the drive timeout short.
void TavrinHUIFaderIQC::rearm(unsigned int interval, TimerHandler handler)
{
    (void)stopTimer();
    (void)setTimerInfo(interval, false, handler);
    (void)startTimer();
}

// Runs the measurement one step per call: approach the start position, drive up, optionally
// recover, drive down, finish. Each later call first judges the drive that has just ended and then
// begins the next one.
unsigned int TavrinHUIFaderIQC::measurmentVFader(bool first)
{
    int p = 0;
    unsigned int interval = 0;
    TimerHandler handler = nullptr;
    if (first) {
        p = m_startPosition;
        // The next call flips the direction, so starting at 1 makes the first measured drive go
        // up.
        m_direction = 1;
        m_measureCount = 0;
        unsigned short speed = 0;
        (void)getMaxSpeed(getComParam(1), &speed);
        (void)setCommonParameters(0, speed, false);
        (void)setIndividualParameters(VFADER_INDIVIDUAL_PARAM_IQC_DEFAULT, kAllFaders, true);
        // Excluded faders keep their record, including isNG, because a reset would lose the
        // failure found during aging. The others start with empty verdicts.
        for (Status& s : m_status) {
            if (s.excluded) {
                s.judgement[1] = JUDGE_REACHED;
                continue;
            }
            HUISYSTEM::IFaderElement* element = s.faderElement;
            s = Status();
            s.faderElement = element;
        }
        interval = m_startPosition == 0 ? 100 : 400;
        handler = &TavrinHUIFaderIQC::collectionMeasTimer;
    } else {
        // The approach and the recovery pause both load the default records, so the measuring
        // parameters have to be loaded again before a drive.
        if (m_measureCount == 0 || m_state == STATE_WAITING) {
            (void)setCommonParameters(1, static_cast<unsigned short>(m_driveTimeout), false);
            (void)setIndividualParameters(VFADER_INDIVIDUAL_PARAM_IQC, kAllFaders, true);
            m_state = STATE_MEASURING;
        } else {
            bool failed = false;
            (void)judgementMoveStatus(static_cast<unsigned char>(m_direction), failed);
            // Only a failed up drive needs the recovery, which brings the faders to the top before
            // the down drive is measured. After a failed down drive the run is over anyway.
            if (failed && m_direction == 0) {
                (void)setIndividualParameters(VFADER_INDIVIDUAL_PARAM_IQC_DEFAULT, kAllFaders, true);
                interval = 2000;
                handler = &TavrinHUIFaderIQC::standbyMeasTimer;
                m_state = STATE_WAITING;
            }
        }
        // While waiting for the recovery, neither count nor direction changes, so the pause does
        // not use up a drive.
        if (m_state == STATE_MEASURING) {
            ++m_measureCount;
            interval = m_driveTimeout;
            handler = &TavrinHUIFaderIQC::collectionMeasTimer;
        }
        // The count reaches 3 on the call that has judged the down drive. Returning here leaves
        // the timer stopped and moves nothing; STATE_IDLE lets the select keys work again.
        if (m_measureCount > 2) {
            (void)stop(VFADER_IQC_EVENT_FINISH);
            (void)setResultToMMS();
            (void)setFaderCalibProgress(PROGRESS_FINISHED);
            m_state = STATE_IDLE;
            return 0;
        }
        if (m_state == STATE_MEASURING) {
            m_direction = m_direction == 0 ? 1 : 0;
        }
    }
    int target = 0;
    // The recovery target takes precedence, so start() must have set STATE_MEASURING before the
    // first call. A start position of 0 falls to the last case, where direction 1 gives 0 as well.
    if (m_state == STATE_WAITING) {
        target = POSITION_RECOVERY;
    } else if (p != 0) {
        target = p;
    } else {
        target = m_direction == 1 ? 0 : POSITION_AGING_UP;
    }
    (void)moveStandbyPositionAllFader(target, 0);
    rearm(interval, handler);
    return 0;
}

// Marks every selected fader that did not reach its target; JUDGE_OTHER and JUDGE_FAILED count
// alike.
unsigned int TavrinHUIFaderIQC::judgementMoveStatus(unsigned char direction, bool& failed)
{
    const unsigned int d = direction == 0 ? 0 : 1;
    for (unsigned int i = 0; i < m_status.size(); ++i) {
        Status& s = m_status[i];
        // Excluded faders are passed over: they are marked already, and one of them must not cause
        // a recovery pause.
        if (!m_switchEvents[i].selected || s.judgement[d] == JUDGE_REACHED || s.excluded) {
            continue;
        }
        failed = true;
        s.isNG = true;
        (void)setVFaderIQCCheckResultLed(seqChannel(i), true, static_cast<int>(d));
    }
    return 0;
}

unsigned int TavrinHUIFaderIQC::stop(VFaderIQCEventID event)
{
    switch (event) {
    case VFADER_IQC_EVENT_STOP:
        (void)stopTimer();
        (void)allLedOff();
        break;
    case VFADER_IQC_EVENT_FINISH:
        (void)stopTimer();
        // On leaving, everything goes dark and the state is reset here. At the normal end of a run
        // the caller sets the state, and the result LEDs stay lit.
        if (m_progress == PROGRESS_LEAVE) {
            (void)allLedOff();
            m_state = STATE_IDLE;
        } else {
            (void)setChStripSelLedOff();
        }
        break;
    default:
        break;
    }
    return 0;
}

// Deselects the faders that passed and leaves the failed ones selected and lit, so the next start
// repeats the check on those unless the keys are pressed in between.
unsigned int TavrinHUIFaderIQC::setChStripSelLedOff()
{
    for (unsigned int i = 0; i < m_switchEvents.size(); ++i) {
        tagSwitchEvent_t& entry = m_switchEvents[i];
        if (!entry.selected) {
            continue;
        }
        if (!m_status[i].isNG) {
            entry.selected = false;
            (void)setSelSwitchLed(entry.switchName, kBoardIndex, false);
        }
        if ((setVFaderIQCInfoMMS(i, 0, JVariant(static_cast<unsigned char>(entry.selected ? 1 : 0))) & kSeqFail) != 0) {
            J_DBGBRK();
        }
    }
    return 0;
}

HUISYSTEM::ISwitchElement* TavrinHUIFaderIQC::findSwitchElement(HUISYSTEM::IHUIElement& element,
                                                                tagElementState_t* state) const
{
    return seqFindElement<HUISYSTEM::ISwitchElement>("Sel", "ISwitchElement", element, state);
}

HUISYSTEM::IFaderElement* TavrinHUIFaderIQC::findFaderElement(HUISYSTEM::IHUIElement& element,
                                                              tagElementState_t* state) const
{
    return seqFindElement<HUISYSTEM::IFaderElement>("Fader", "IFaderElement", element, state);
}

// Receives the reports of keys and faders alike and tries both lookups; an element that is neither
// changes nothing and gives 0. Combining the results with OR keeps a failure bit from either side.
unsigned int TavrinHUIFaderIQC::elementStateChanged(HUISYSTEM::IHUIElement& element)
{
    unsigned int result = 0;
    tagElementState_t state = {nullptr, -1};
    if (HUISYSTEM::ISwitchElement* key = findSwitchElement(element, &state)) {
        result |= selectChStrip(key, &state);
    }
    tagElementState_t faderState = {nullptr, -1};
    if (HUISYSTEM::IFaderElement* fader = findFaderElement(element, &faderState)) {
        result |= changeFaderChStripStatus(fader, &faderState);
    }
    return result;
}

unsigned int TavrinHUIFaderIQC::selectChStrip(HUISYSTEM::ISwitchElement* key, tagElementState_t* state)
{
    // The selection is fixed during a run, because judging and waiting for answers both go by it.
    if (m_state > STATE_IDLE) {
        return kSeqFail;
    }
    if (key == nullptr || state == nullptr) {
        return kSeqFail;
    }
    unsigned int err = 0;
    const bool pressed = key->isConducted(&err);
    if (err != HUISYSTEM::RES_NONE) {
        return err;
    }
    // Releasing a key is reported too; ignoring it makes one press toggle the selection once.
    if (!pressed) {
        return 0;
    }
    static const char* const prefixes[] = {"PNFD8_1/", "PNFD8_2/", "PNFD8_3/", "PNFD8_4/"};
    unsigned int board = kBoardIndex;
    int index = 0;
    for (unsigned int i = 0; i < m_switchEvents.size(); ++i) {
        // Board and index advance together with i, beginning at the fourth prefix: i = 2 stands
        // for "PNFD8_4/" with index 2. The bound on board keeps the table access in range should
        // there be more than eight entries.
        if (board < 4 && std::string(prefixes[board]) == state->boardPrefix && index == state->index) {
            tagSwitchEvent_t& entry = m_switchEvents[i];
            entry.selected = !entry.selected;
            const unsigned int result =
                setVFaderIQCInfoMMS(i, 0, JVariant(static_cast<unsigned char>(entry.selected ? 1 : 0)));
            if ((result & kSeqFail) != 0) {
                J_DBGBRK();
            }
            (void)setSelSwitchLed(entry.switchName, kBoardIndex, entry.selected);
            return result;
        }
        if (++index == 8) {
            index = 0;
            ++board;
        }
    }
    return 0;
}

// Reports change verdicts only in STATE_MEASURING. During aging they are dropped, and in idle or
// waiting they only update the record and the log, so the recovery move cannot alter the verdict
// of the up drive.
unsigned int TavrinHUIFaderIQC::changeFaderChStripStatus(HUISYSTEM::IFaderElement* fader, tagElementState_t* state)
{
    switch (m_state) {
    case STATE_AGING:
        return 0;
    case STATE_MEASURING:
        return updateStatusForMeasVFader(fader, state);
    default:
        return updateStausForFaderMeasSpeed(fader, state);
    }
}

// True when no selected fader still lacks a verdict for the current direction. Excluded faders are
// left out, as waiting for them would hold every drive until its timeout.
bool TavrinHUIFaderIQC::allAnswered() const
{
    const unsigned int d = m_direction == 0 ? 0 : 1;
    for (unsigned int i = 0; i < m_status.size(); ++i) {
        if (m_switchEvents[i].selected && !m_status[i].excluded && m_status[i].judgement[d] == JUDGE_NONE) {
            return false;
        }
    }
    return true;
}

unsigned int TavrinHUIFaderIQC::updateStatusForMeasVFader(HUISYSTEM::IFaderElement* fader, tagElementState_t*)
{
    // The faders are still approaching the start position; an arrival there must not count as the
    // result of a drive.
    if (m_measureCount == 0) {
        return 0;
    }
    const unsigned int d = m_direction == 0 ? 0 : 1;
    for (Status& s : m_status) {
        if (s.faderElement == nullptr || s.faderElement != fader) {
            continue;
        }
        unsigned int err = 0;
        const unsigned short flags = fader->status(&err);
        if (err != 0) {
            J_DBGBRK();
            break;
        }
        s.lastStatus = flags;
        // The first matching bit decides. A stall is only counted and leaves the verdict open, so
        // 0x180 does not become JUDGE_OTHER.
        if ((flags & STATUS_ARRIVED) != 0) {
            s.judgement[d] = JUDGE_REACHED;
        } else if ((flags & STATUS_FAILED) != 0) {
            s.judgement[d] = JUDGE_FAILED;
        } else if ((flags & STATUS_STALL) != 0) {
            ++s.bit80Count[d];
        } else if ((flags & STATUS_OTHER) != 0) {
            s.judgement[d] = JUDGE_OTHER;
        } else if ((flags & STATUS_POSITION) != 0) {
            // A position on the way: nothing to judge.
        } else if (flags == 0) {
            J_DBGBRK();
        }
        break;
    }
    // Once the last verdict is in, the rest of the drive timeout is dropped: 2000 pass before the
    // up drive is judged and the down drive begins, but only 100 before the final judgement.
    if (allAnswered()) {
        if (d == 0) {
            rearm(2000, &TavrinHUIFaderIQC::standbyMeasTimer);
        } else {
            rearm(100, &TavrinHUIFaderIQC::collectionMeasTimer);
        }
    }
    return 0;
}

// Records the flags and drive times outside the measurement and logs them; it leaves the verdicts
// and isNG untouched.
unsigned int TavrinHUIFaderIQC::updateStausForFaderMeasSpeed(HUISYSTEM::IFaderElement* fader, tagElementState_t* state)
{
    Status* record = nullptr;
    for (Status& s : m_status) {
        if (s.faderElement != nullptr && s.faderElement == fader) {
            record = &s;
            break;
        }
    }
    // A fader that belongs to no record is an error here, whereas the handler for the measurement
    // passes over it.
    if (record == nullptr) {
        return kSeqFail;
    }
    unsigned int err = 0;
    const unsigned short flags = fader->status(&err);
    if (err != 0) {
        J_DBGBRK();
        return 0;
    }
    record->lastStatus = flags;
    unsigned int timeErr = 0;
    const int time = static_cast<int>(fader->moveTime(&timeErr));
    const int index = state != nullptr ? state->index : -1;
    const unsigned int d = m_direction == 0 ? 0 : 1;
    if ((flags & STATUS_ARRIVED) != 0) {
        // An arrival report only logs the position and leaves the stored drive time as it was.
        unsigned int posErr = 0;
        const unsigned int position = fader->currentPosition(&posErr);
        if (posErr == 0) {
            J_DEVICELOG("#%d : pos=%d\n", index, static_cast<int>(position));
        }
    } else if ((flags & STATUS_MOVE_TIME) != 0) {
        if (timeErr == 0) {
            record->moveTime[d] = time;
            if (d == 0) {
                J_DEVICELOG("UP  [OK] #%d : time=%d(ms)\n", index, time);
            } else {
                J_DEVICELOG("DOWN[OK] #%d : time=%d(ms)\n", index, time);
            }
        }
    } else {
        record->moveTime[d] = time;
        if ((flags & STATUS_FAILED) != 0) {
            if (d == 0) {
                J_DEVICELOG("UP  [NG] #%d time=%d(ms) status=%x\n", index, time, static_cast<unsigned int>(flags));
            } else {
                J_DEVICELOG("DOWN[NG] #%d time=%d(ms) status=%x\n", index, time, static_cast<unsigned int>(flags));
            }
        }
    }
    return 0;
}

}  // namespace TAVRIN

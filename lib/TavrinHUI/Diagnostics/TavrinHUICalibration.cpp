/*
 * Steps a motor fader calibration as a small state machine, driven by progress values and a polled
 * timer. A command written to the progress parameter arrives in dataChanged, which stores it and
 * calls executionFaderCalibration; that chooses the action from the current phase (idle, A/D,
 * motor) and the value. start, enter and stop change the phase, and results go back to the page as
 * even progress values. calibrationExec 123 opens a run by claiming the panel, attaching the
 * parameter and building the fader records; 124 closes it and undoes this. Fader records and Sel
 * entries share one index: 0 is the master, 1 to 32 are the strips.
 */
#include "TavrinHUI/Diagnostics/TavrinHUICalibration.h"

#include "TavrinCore/TavrinFactoryPresetOperator.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/PanelSystem/TavrinHUIElementNameTables.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <cstdio>
#include <cstring>

namespace TAVRIN {

namespace {

// Must stay an array: its sizeof, terminating zero included, is passed as the address length, and
// a pointer would give the pointer's size instead.
const char kCalibProgressAddress[] = "/Volatile/FaderCalib/Progress";

// A JVariant from the tree may come as a signed value.
unsigned int calibValueOf(const JVariant& value, bool* ok)
{
    bool read = false;
    unsigned int v = value.toUInt32(&read);
    if (!read) {
        // A negative number wraps to a large unsigned one here, so dataChanged rejects it as above
        // the progress limit.
        v = static_cast<unsigned int>(value.toInt32(&read));
    }
    if (ok != nullptr) {
        *ok = read;
    }
    return v;
}

}  // namespace

const float TavrinHUICalibration::kSurveyPoints[4] = {0.0f, 0.4117647f, 0.7647059f, 1.01f};

unsigned short TavrinHUICalibration::surveyPosition(unsigned int point)
{
    // Rounds to thousandths of the travel: the four points give 0, 412, 765 and 1010, the last one
    // deliberately past the end of the travel. A point of 4 or more gives 0, the same as the first
    // point.
    return point < 4 ? static_cast<unsigned short>(kSurveyPoints[point] * 1000.0f + 0.5f) : 0;
}

TavrinHUICalibration::TavrinHUICalibration()
    : HUISYSTEM::HUIObject(nullptr),
      m_phase(0),
      m_motorState(MOTOR_NONE),
      m_adStep(-1),
      m_direction(0),
      m_agingCount(0),
      m_agingToggle(0),
      m_measureCount(0),
      m_applied(false),
      m_measureDone{false, false},
      m_timerStartMs(0),
      m_timerIntervalMs(0),
      m_timerRunning(false),
      m_timerHandler(nullptr),
      m_currentObject(nullptr),
      m_modelDataCollection(nullptr),
      m_progressData(nullptr),
      m_progress(0),
      m_selectedCount(0),
      m_finishedCount(0),
      m_motorOnly(false),
      m_resultState(0),
      m_holdsInputs(false),
      m_filtersCleared(false)
{
}

// Closing as for a run gives back the panel inputs, the boards' service mode and the progress
// observer, so none of them keeps a pointer to a destroyed object.
TavrinHUICalibration::~TavrinHUICalibration()
{
    (void)finalize(false);
    (void)setParent(nullptr);
}

// Boards are kept as plain pointers in the order given, and a null one is skipped while still
// returning 0.
unsigned int TavrinHUICalibration::setSubCPU(TavrinHUISubCPU* board)
{
    if (board != nullptr) {
        m_subCPUs.push_back(board);
    }
    return 0;
}

TavrinHUISubCPU* TavrinHUICalibration::findSubCPU(const char* name) const
{
    if (name == nullptr) {
        return nullptr;
    }
    for (TavrinHUISubCPU* board : m_subCPUs) {
        if (board->cpuName() != nullptr && std::strcmp(board->cpuName(), name) == 0) {
            return board;
        }
    }
    return nullptr;
}

// The object serves twice: as parent in the object tree and as the source of the model data
// collection when a run opens. It must therefore be set before calibrationExec 123, which
// otherwise fails.
unsigned int TavrinHUICalibration::setCurrentHUIObject(HUISYSTEM::HUIObject* object)
{
    if (object == nullptr) {
        return kFail;
    }
    m_currentObject = object;
    (void)setParent(object);
    return 0;
}

// Gives the lowest fader board number in use; boards from there up to 4 count as present. Type 0
// is treated like 3, leaving boards 3 and 4 with 16 strips, while type 1 uses all four boards.
unsigned int TavrinHUICalibration::getPanelCpuIndex() const
{
    const unsigned int model = TavrinProductInfo::getInstance().productType();
    return model == 0 ? 3u : model;
}

bool TavrinHUICalibration::isFaderInUse(unsigned int index) const
{
    return index == 0 || (index < kFaderCount && boardOfFader(index) >= getPanelCpuIndex());
}

bool TavrinHUICalibration::calibIndexOf(unsigned int index, unsigned int& calibIndex) const
{
    if (!isFaderInUse(index)) {
        return false;
    }
    // Renumbers the strips without a gap from the first board in use. With first board 3, fader 17
    // (board 3, channel 0) becomes 1 and fader 32 (board 4, channel 7) becomes 16; with first
    // board 1 the index stays as it is.
    calibIndex = index == 0 ? 0 : (boardOfFader(index) - getPanelCpuIndex()) * 8 + channelOfFader(index) + 1;
    return true;
}

// The zero-based strip number. The master and faders on unused boards both give 32, so a caller
// that must tell them apart has to ask isFaderInUse.
unsigned int TavrinHUICalibration::libraryIndexOf(unsigned int index) const
{
    unsigned int calibIndex = 0;
    if (index == 0 || !calibIndexOf(index, calibIndex)) {
        return 32;
    }
    return calibIndex - 1;
}

// The range check also covers the start-up path, where no Sel entries exist and so no fader counts
// as selected.
bool TavrinHUICalibration::isSelected(unsigned int index) const
{
    return index < m_selSwitches.size() && m_selSwitches[index].selected;
}

bool TavrinHUICalibration::succeeded(const Status& s) const
{
    // A motor-only run has no A/D survey, so its missing adOK must not turn a good fader into a
    // failed one.
    return !s.agingNG && s.motorOK && (m_motorOnly || s.adOK);
}

void TavrinHUICalibration::buildFaderStatus()
{
    static const char* const kBoardNames[5] = {"PNCOM", "PNFD8_1", "PNFD8_2", "PNFD8_3", "PNFD8_4"};
    m_faderStatus.assign(kFaderCount, Status());
    for (unsigned int i = 0; i < kFaderCount; ++i) {
        const TavrinHUISubCPU* board = findSubCPU(kBoardNames[boardOfFader(i)]);
        // A board that was not registered counts as having the old fader application.
        m_faderStatus[i].newFaderApp = board != nullptr && board->isNewFaderAppVersion();
        const unsigned int number = i == 0 ? kTavrinMasterFaderNumber : i - 1;
        m_faderStatus[i].element = getFaderElement(tavrinFaderElementName(number).c_str());
    }
}

unsigned int TavrinHUICalibration::setModelDataCollection(ModelFramework::IModelDataCollection* collection)
{
    if (collection == nullptr) {
        return kFail;
    }
    m_modelDataCollection = collection;
    ModelFramework::IModelData* data = nullptr;
    const unsigned int result = collection->getModelData(data, kCalibProgressAddress, sizeof(kCalibProgressAddress));
    // A zero result with a null pointer is a failure too, and gets a failing code so that callers
    // do not go on without a parameter.
    if (result != 0 || data == nullptr) {
        return result != 0 ? result : kFail;
    }
    // The old parameter is unregistered before it is released, since after the release the pointer
    // may no longer be used.
    if (m_progressData != nullptr && m_progressData != data) {
        (void)m_progressData->unregisterObserver(*this);
        (void)m_progressData->release();
    }
    m_progressData = data;
    return m_progressData->registerObserver(*this);
}

unsigned int TavrinHUICalibration::setParameterNameFaderCalibProgress()
{
    if (m_currentObject == nullptr) {
        return kFail;
    }
    return setModelDataCollection(m_currentObject->modelDataCollection());
}

// Claims the inputs first, then the parameter, then switches the boards over; the records must
// exist before the Sel entries and the default drive parameters are set.
unsigned int TavrinHUICalibration::initializeCalibExec()
{
    // One tool at a time: while another holds the panel, no run starts.
    const unsigned int taken = registElementObserver(*this);
    if (taken != 0) {
        return taken;
    }
    const unsigned int attached = setParameterNameFaderCalibProgress();
    if (attached != 0) {
        return attached;
    }
    // The fader applications hold back stall (0x80) and 0x08 reports
    // outside a service mode; the search needs them.
    for (TavrinHUISubCPU* board : m_subCPUs) {
        (void)board->onEnterDiagMode();
    }
    // Lets finalize leave the service mode just once, and not at all for a run that failed before
    // this point.
    m_filtersCleared = true;
    // Set directly, without writing the parameter, so that the executionFaderCalibration call
    // following in calibrationExec takes the first-entry branch.
    m_progress = 1;
    m_motorOnly = false;
    buildFaderStatus();
    m_selSwitches.clear();
    for (unsigned int i = 0; i < kFaderCount; ++i) {
        // "SelMaster", then "Sel1" to "Sel8" of each board (the first
        // eight switches of a fader board).
        const char* name = i == 0 ? "SelMaster" : TavrinSwitchTable_FD8[channelOfFader(i)];
        // The same eight names repeat for every board, so an entry's board has to come from its
        // index. Strips on unused boards get an unselected entry to keep both lists aligned.
        m_selSwitches.push_back({name, isFaderInUse(i)});
    }
    (void)setIndividualParameters(INDIVIDUAL_PARAM_DEFAULT, true, kAllFaders);
    m_operatorSwitches.clear();
    for (unsigned int i = 0; i < 12; ++i) {
        m_operatorSwitches.push_back({operatorKeyName(i), false});
    }
    return 0;
}

// Needs neither keys nor a progress parameter: it prepares just enough for stored results to be
// given back to the faders.
unsigned int TavrinHUICalibration::initializeWakeUp()
{
    buildFaderStatus();
    return setFaderCalibAddressList();
}

unsigned int TavrinHUICalibration::initialize(bool wakeUp)
{
    if (wakeUp) {
        (void)initializeWakeUp();
        return 0;
    }
    return initializeCalibExec();
}

// The flag must match the one given to initialize: with true, the inputs and the service mode are
// left alone. The timer is stopped before the lists are emptied so that no handler runs on missing
// records. A second call finds nothing left to undo.
unsigned int TavrinHUICalibration::finalize(bool wakeUp)
{
    if (!wakeUp) {
        (void)unregistElementObserver(*this);
        if (m_filtersCleared) {
            for (TavrinHUISubCPU* board : m_subCPUs) {
                (void)board->onExitDiagMode();
            }
            m_filtersCleared = false;
        }
    }
    (void)stopTimer();
    m_selSwitches.clear();
    m_faderStatus.clear();
    m_operatorSwitches.clear();
    if (m_progressData != nullptr) {
        (void)m_progressData->unregisterObserver(*this);
        (void)m_progressData->release();
        m_progressData = nullptr;
    }
    return 0;
}

unsigned int TavrinHUICalibration::calibrationExec(unsigned int id, unsigned int)
{
    switch (id) {
    case 123: {
        const unsigned int result = initialize(false);
        if (result != 0) {
            return result;
        }
        return result | executionFaderCalibration();
    }
    case 124: {
        // The page's 205 may reach the panel system first, which ends the
        // run here: the close is done once, before the inputs go back.
        unsigned int result = 0;
        // Progress 205 with phase 0 means the page's close has already been handled; without this
        // test the faders would be stopped and restored twice.
        if (m_progressData != nullptr && (m_progress != 205 || m_phase != 0)) {
            m_progress = 205;
            result = executionFaderCalibration();
        }
        return result | finalize(false);
    }
    default:
        return 0;
    }
}

unsigned int TavrinHUICalibration::setupCalibrationData()
{
    (void)initialize(true);
    (void)restorFaderCalibrationData();
    return finalize(true);
}

// The member is set before the write because the change may come back during setValue. If it still
// held 200, the echo of our own 2 would pass for the page's restart command. A failed write breaks
// into the debugger but still returns 0.
unsigned int TavrinHUICalibration::setFaderCalibProgress(unsigned int value)
{
    if (m_progressData != nullptr) {
        unsigned int result = 0;
        // Our own even values come back as a change and are ignored there.
        m_progress = static_cast<unsigned char>(value);
        result = m_progressData->setValue(JVariant(value), 0);
        if ((result & 0x80000000u) != 0) {
            J_DBGBRK();
        }
    }
    // Set again because a notification during the write may have changed it; this also covers the
    // case where no parameter is attached.
    m_progress = static_cast<unsigned char>(value);
    return 0;
}

unsigned int TavrinHUICalibration::dataChanged(const ModelFramework::IModelData& data, unsigned int)
{
    if (&data != m_progressData) {
        return 0;
    }
    unsigned int status = 0;
    const JVariant read = data.value(false, nullptr, &status);
    if (status != 0) {
        return status;
    }
    bool ok = false;
    const unsigned int value = calibValueOf(read, &ok);
    if (!ok) {
        return 0;
    }
    // The page's protocol is 8-bit, but any client may write the u32
    // parameter: 257 must not start the calibration as 1 would.
    if (value > kProgressLimit) {
        J_DEVICELOG("[E] TavrinHUICalibration::dataChanged() - progress %u is no command\n", value);
        return 0;
    }
    const unsigned char v = static_cast<unsigned char>(value);
    // Odd values are commands from the page, even ones are reports from this object, so an echoed
    // 100 stops here. The one even command is 2 when the progress stands at 200, which asks for a
    // new run after a finished one.
    if ((v & 1) == 0 && !(v == 2 && m_progress == 200)) {
        return status;
    }
    // 91 straight after entry, with no 3 before it, skips the A/D survey. This must be tested
    // before m_progress is overwritten.
    if (m_progress == 2 && v == 91) {
        m_motorOnly = true;
    }
    m_progress = v;
    (void)executionFaderCalibration();
    return status;
}

bool TavrinHUICalibration::evaluateParameterAddress(const HUISYSTEM::HUIObject&, HUISYSTEM::HUIString&) const
{
    return true;
}

unsigned int TavrinHUICalibration::modelValueChanged(unsigned int, const ModelFramework::IModelData&)
{
    return 0;
}

unsigned int TavrinHUICalibration::dataChanged(const ModelFramework::IModelDataCollection& collection,
                                               const unsigned int* address, size_t count, unsigned int kind)
{
    return HUISYSTEM::HUIObject::dataChanged(collection, address, count, kind);
}

// In phase 0 the progress value selects the action; in phases 1 and 2 a call simply advances the
// running pass, whatever the value. The exception is 205, which first forces phase 0 so that the
// close is reached.
unsigned int TavrinHUICalibration::executionFaderCalibration()
{
    unsigned int result = 0;
    // A close in the middle of a pass ends the pass: the faders must not
    // keep the calibration's drive records, and the next open enters anew.
    if (m_progress == 205 && m_phase != 0) {
        m_phase = 0;
        m_motorState = MOTOR_NONE;
        m_adStep = -1;
    }
    switch (m_phase) {
    case 0:
        switch (m_progress) {
        case 1:
        case 2:
            switch (m_resultState) {
            case 0:
                result = enter();
                break;
            case 1:
                result = m_motorOnly ? enterRestart() : enter();
                break;
            // A motor run has begun since the last entry, so a full restart first goes back to the
            // default values and saves them; a motor-only restart keeps the stored ones.
            case 2:
                if (!m_motorOnly) {
                    result |= applyDefault();
                    result |= TavrinFactoryPresetOperator::backupSystemMemories("FaderCalib");
                }
                result |= enter();
                break;
            default:
                break;
            }
            break;
        case 3:
            (void)clearFaderStatus();
            result = start(1);
            break;
        case 91:
            // enter leaves the direction at 1, and start(2) recognises its first call by direction
            // 0 with aging count 0.
            m_direction = 0;
            result = start(2);
            break;
        case 201:
            result = apply();
            result |= TavrinFactoryPresetOperator::backupSystemMemories("FaderCalib");
            break;
        case 205:
            result = stop(CALIB_EVENT_END);
            // Without an apply the faders are still running on trial values, so the stored
            // calibration is sent to them again.
            if (!m_applied) {
                result |= restorFaderCalibrationData();
            }
            break;
        default:
            break;
        }
        break;
    case 1:
        result = adCalibration();
        // Progress 90 marks the end of the survey, after which the next call goes to the motor
        // pass.
        if (m_progress == 90) {
            m_phase = 2;
        }
        break;
    case 2:
        result = start(2);
        break;
    default:
        break;
    }
    return result;
}

// Phase 2 is entered again and again, and the aging count and motor state decide which step comes
// next: aging up to 20, a pause, the power search, then the speed measurement. Phases 0, 3 and 4
// merely store the number.
unsigned int TavrinHUICalibration::start(unsigned int phase)
{
    if (phase >= 5) {
        return kFail;
    }
    m_phase = static_cast<int>(phase);
    if (phase == 1) {
        m_motorState = MOTOR_AD;
        m_adStep = -1;
        (void)adCalibration();
        return 0;
    }
    if (phase != 2) {
        return 0;
    }
    if (m_agingCount == 0 && m_direction == 0) {
        m_resultState = 2;
        m_motorState = MOTOR_SEARCH;
        (void)agingFader(true);
        (void)setFaderCalibProgress(100);
    } else if (m_agingCount < 20) {
        (void)agingFader(false);
    } else if (m_agingCount == 20) {
        (void)stopTimer();
        m_motorState = MOTOR_SEARCH;
        // The interval itself tells whether the pause was taken: the first call at count 20 sets
        // 5000 ms and waits, the next one finds 5000 and begins the search. An aging interval of
        // 5000 or more would skip the pause.
        if (m_timerIntervalMs < 5000) {
            (void)setTimerInfo(5000, &TavrinHUICalibration::motorCalibratingTimer);
            (void)startTimer();
        } else {
            m_agingCount = kSearching;
            (void)motorCalibration(true);
        }
    } else if (m_motorState == MOTOR_SEARCH || m_motorState == MOTOR_STANDBY_DOWN) {
        const unsigned int result = motorCalibration(false);
        // The order matters: the faders are marked as failed before updateResult runs, and the
        // phase is back to 0 before 200 is published, so that a restart answering it is handled as
        // an idle command.
        if (result != 0) {
            (void)stop(CALIB_EVENT_ABANDON);
            (void)stop(CALIB_EVENT_END);
            (void)updateResult();
            (void)setFaderCalibProgress(200);
            m_motorState = MOTOR_NONE;
            return result;
        }
    } else if (m_motorState == MOTOR_STANDBY_MEASURE) {
        (void)motorCalibrationPostProcess(true);
    } else if (m_motorState == MOTOR_MEASURE) {
        (void)motorCalibrationPostProcess(false);
    }
    return 0;
}

unsigned int TavrinHUICalibration::stop(unsigned int event)
{
    switch (event) {
    case CALIB_EVENT_AD_END:
        // The aging count is cleared so that the motor pass after the survey begins with aging.
        m_adStep = 0;
        m_agingCount = 0;
        break;
    case CALIB_EVENT_ABANDON:
        (void)stopTimer();
        for (Status& s : m_faderStatus) {
            s.adOK = false;
            s.agingNG = true;
            s.motorOK = false;
        }
        break;
    case CALIB_EVENT_END:
        (void)stopTimer();
        if (m_progress != 205) {
            (void)setChStripLedOff();
        }
        m_phase = 0;
        break;
    default:
        break;
    }
    return 0;
}

unsigned int TavrinHUICalibration::enter()
{
    (void)allLedOff();
    // Just the first entry builds the address list; a restart arrives with progress 2 and uses the
    // existing one.
    if (m_progress == 1) {
        (void)setFaderCalibAddressList();
    }
    unsigned int result = 0;
    for (unsigned int i = 0; i < kFaderCount && i < m_selSwitches.size(); ++i) {
        unsigned int calibIndex = 0;
        if (!calibIndexOf(i, calibIndex)) {
            continue;
        }
        JVariant factory;
        result = getFaderCalibrationInfoMMS(calibIndex, ITEM_FACTORY_CALIB, factory);
        if (result == 0) {
            // A restart selects all faders in use again, dropping the operator's choice from the
            // last run, provided their stored data can be read.
            m_selSwitches[i].selected = true;
            result = writeItem(calibIndex, ITEM_SELECTED, 1);
            if (i != 0) {
                result = writeItem(calibIndex, ITEM_IS_NG, 0);
            }
        }
        if (m_selSwitches[i].selected) {
            (void)setSelSwitchLed(m_selSwitches[i].name, boardOfFader(i), true);
        }
        if (i == 0) {
            result = writeItem(0, ITEM_IS_NG, 0);
        }
    }
    (void)clearFaderStatus();
    m_agingCount = 0;
    m_resultState = 0;
    m_direction = 1;
    (void)moveStandbyPositionAllFader(10, 0);
    (void)setFaderCalibProgress(2);
    return result;
}

// Lighter than enter: the selection, the Sel LEDs and the stored NG marks stay as they are, so a
// motor-only run repeats on the same faders.
unsigned int TavrinHUICalibration::enterRestart()
{
    (void)clearFaderStatus();
    m_agingCount = 0;
    m_resultState = 0;
    m_direction = 1;
    (void)moveStandbyPositionAllFader(10, 0);
    return setFaderCalibProgress(2);
}

unsigned int TavrinHUICalibration::clearFaderStatus()
{
    m_selectedCount = 0;
    m_finishedCount = 0;
    m_applied = false;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        if (!isSelected(i)) {
            continue;
        }
        Status& s = m_faderStatus[i];
        Status cleared = Status();
        // The format flag and the element come from buildFaderStatus and are not looked up again,
        // so they must outlive the reset. Faders that are not selected keep their old record
        // entirely.
        cleared.newFaderApp = s.newFaderApp;
        cleared.element = s.element;
        s = cleared;
        ++m_selectedCount;
        (void)setFaderCalibrationResultLed(i, false, 0);
        (void)setFaderCalibrationResultLed(i, false, 1);
    }
    return 0;
}

unsigned int TavrinHUICalibration::moveStandbyPositionAllFader(int position, unsigned char mode)
{
    unsigned int result = 0;
    for (unsigned int i = 0; i < m_faderStatus.size(); ++i) {
        Status& s = m_faderStatus[i];
        if (s.element == nullptr || !isSelected(i)) {
            continue;
        }
        // During the speed measurement, faders whose search in the current direction did not
        // finish have no usable drive power and stay where they are.
        if (m_motorState == MOTOR_MEASURE && s.searchState[m_direction] != SEARCH_FINISHED) {
            continue;
        }
        if (s.searchState[0] == SEARCH_EXCLUDED || s.searchState[1] == SEARCH_EXCLUDED) {
            continue;
        }
        // No move is sent to a fader already ordered there, so its arrival is noted here. After
        // clearFaderStatus the target is 0, which makes the standby move to 10 go out to every
        // selected fader that has an element.
        if (s.targetPosition == position) {
            s.faderStatus = FADER_ARRIVED;
            continue;
        }
        result = s.element->setPosition(position, static_cast<unsigned char>(mode | 2), true);
        s.targetPosition = position;
    }
    return result;
}

// The interval counts from this call and not from startTimer. Changing it while the timer runs
// takes effect at once.
unsigned int TavrinHUICalibration::setTimerInfo(unsigned int intervalMs, TimerHandler handler)
{
    m_timerIntervalMs = intervalMs;
    unsigned int now = 0;
    (void)oswrap_Get1msCount(&now);
    m_timerStartMs = now;
    m_timerHandler = handler;
    return 0;
}

unsigned int TavrinHUICalibration::startTimer()
{
    m_timerRunning = true;
    return 0;
}

unsigned int TavrinHUICalibration::stopTimer()
{
    m_timerRunning = false;
    return 0;
}

unsigned int TavrinHUICalibration::onCalibTimer(unsigned int nowMs)
{
    if (m_timerHandler == nullptr) {
        return kFail;
    }
    // Unsigned subtraction survives the wrap of the millisecond counter: start 0xFFFFFFF0 and now
    // 0x10 give 32 ms.
    if (m_timerRunning && nowMs - m_timerStartMs >= m_timerIntervalMs) {
        // Restarted before the handler is called, so that a handler may set its own new interval
        // and start time. The timer repeats until stopTimer.
        m_timerStartMs = nowMs;
        (void)(this->*m_timerHandler)();
    }
    return 0;
}

}  // namespace TAVRIN

/*
 * Runs the entry, the leave and the supporting steps of a motor fader inspection on one panel
 * board. VFaderIQCExec enters through initialize, which loads the settings, takes the panel
 * inputs, binds the model data and lists the faders; finalize undoes this and puts the drive
 * defaults back. In between, dataChanged turns progress codes into calls of
 * executionVFaderIQCCheck, and a polled timer calls the current handler. setSubCPU has to come
 * before an entry, since the board decides which record format is used. m_status and
 * m_switchEvents are filled and cleared together and share one index per fader.
 */
#include "TavrinHUI/Diagnostics/TavrinHUIFaderIQC.h"

#include "FileCache/FileAccessor.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "ModelFramework/IModelData.h"
#include "ModelFramework/IModelDataCollection.h"
#include "TavrinHUI/Diagnostics/TavrinHUIFaderDrive.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_ObjectTimer.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace TAVRIN {

namespace {

// Results are tested by this bit alone, so a non-zero result without it still counts as success.
const unsigned int kIqcFail = 0x80000000u;
const unsigned int kIqcGreen = 0x0000FF00u;
const unsigned int kIqcOrange = 0x01FF3F00u;
// The board checks in iqcResultLed and setSelSwitchLed compare with 4, the length of this table,
// so the three have to change together.
const char* const kIqcBoardPrefixes[] = {"PNFD8_1/", "PNFD8_2/", "PNFD8_3/", "PNFD8_4/"};
const char* const kIqcSelNames[TavrinHUIFaderIQC::kFaders] = {"Sel1", "Sel2", "Sel3", "Sel4",
                                                            "Sel5", "Sel6", "Sel7", "Sel8"};
const char* const kIqcProgressAddress = "/Volatile/FaderCalib/Progress";
const char* const kIqcDriveDutyAddress = "/Volatile/FaderCalib/DriveDutyForIQC";

HUISYSTEM::HUIString iqcBoardName(const std::string& element)
{
    return HUISYSTEM::HUIString(std::string(kIqcBoardPrefixes[TavrinHUIFaderIQC::kBoardIndex]) + element);
}

std::string iqcNumbered(const char* stem, unsigned int number)
{
    return std::string(stem) + std::to_string(number);
}

// The elements registered under a full name, or none.
const std::vector<HUISYSTEM::IUnknownElement*>* iqcElementsOf(const HUISYSTEM::HUIString& name)
{
    // The caller gets the address of the list the stack hands out, not a copy, so it should be
    // used at once and not kept.
    HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(name);
    return stack != nullptr ? &stack->getElements() : nullptr;
}

// Sets every element under the name that answers as an LED, not just the first. A name without a
// stack is no failure, so LEDs that a panel lacks are passed over silently.
unsigned int iqcLed(const HUISYSTEM::HUIString& name, const Expression::ColorFormat& colour,
                    HUISYSTEM::ILEDElement::LedBlinkType blink)
{
    const std::vector<HUISYSTEM::IUnknownElement*>* elements = iqcElementsOf(name);
    if (elements == nullptr) {
        return 0;
    }
    for (HUISYSTEM::IUnknownElement* element : *elements) {
        if (element == nullptr) {
            continue;
        }
        if (HUISYSTEM::ILEDElement* led = element->getElementAs<HUISYSTEM::ILEDElement>("ILEDElement")) {
            (void)led->setColor(colour);
            (void)led->setLedBlink(blink, false);
        }
    }
    return 0;
}

// Channels count from 1 across the four boards. Channel 10 gives board (10 - 1) / 8 = 1 and key 9
// % 8 + 1 = 2, so "PNFD8_2/Cue2" for direction 0 and "PNFD8_2/On2" otherwise. Channel 0 and
// channels from 33 up are ignored.
unsigned int iqcResultLed(unsigned int channel, bool on, int direction, HUISYSTEM::ILEDElement::LedBlinkType blink)
{
    if (channel == 0) {
        return 0;
    }
    const unsigned int board = (channel - 1) / 8;
    if (board >= 4) {
        return 0;
    }
    const std::string key = iqcNumbered(direction == 0 ? "Cue" : "On", (channel - 1) % 8 + 1);
    const Expression::ColorFormat colour(on ? kIqcOrange : 0u);
    return iqcLed(HUISYSTEM::HUIString(std::string(kIqcBoardPrefixes[board]) + key), colour, blink);
}

}  // namespace

// The old sets list ten words and the language fills the rest with 0. An inspection set differs
// from its default in one word, 5000 instead of 2000: word 5 in the old format, word 13 in the
// new, the word setCommonParameters changes for kind 1.
const unsigned short TavrinHUIFaderIQC::commonParameter_Default0[kCommonWords] = {0,    3,   12,  14, 20,
                                                                                  2000, 600, 200, 20, 500};
const unsigned short TavrinHUIFaderIQC::commonParameter_IQC0[kCommonWords] = {0, 3, 12, 14, 20, 5000, 600, 200, 20, 500};
const unsigned short TavrinHUIFaderIQC::commonParameter_Default1[kCommonWords] = {
    7, 20, 4, 60, 150, 5, 10, 12, 20, 30, 50, 12, 500, 2000, 1, 5, 2, 242, 7};
const unsigned short TavrinHUIFaderIQC::commonParameter_IQC1[kCommonWords] = {
    7, 20, 4, 60, 150, 5, 10, 12, 20, 30, 50, 12, 500, 5000, 1, 5, 2, 242, 7};

ITavrinHUICalibrationService* createTavrinHUIFaderIQC()
{
    // Gives a null pointer instead of an exception when memory runs out, so the caller has to test
    // the result.
    return new (std::nothrow) TavrinHUIFaderIQC();
}

TavrinHUIFaderIQC::TavrinHUIFaderIQC()
    : HUISYSTEM::HUIObject(nullptr),
      m_state(STATE_IDLE),
      m_direction(0),
      m_driveDuty(0),
      m_maxSpeed(0),
      m_maxDutyValue(0),
      m_agingCycle(0),
      m_agingPhase(0),
      m_measureCount(0),
      m_agingCount(0),
      m_driveTimeout(0),
      m_agingInterval(0),
      m_startPosition(0),
      m_postAgingTime(0),
      m_timerStart(0),
      m_timerInterval(0),
      m_timerOneShot(false),
      m_timerRunning(false),
      m_timerHandler(nullptr),
      m_currentObject(nullptr),
      m_modelDataCollection(nullptr),
      m_progressData(nullptr),
      m_driveDutyData(nullptr),
      m_selectedData(),
      m_progress(0),
      m_prevProgress(0),
      m_subCPU(nullptr),
      m_comParam(),
      m_bound(false)
{
}

// On an object still entered this sends the drive defaults, so the board and the panel object must
// still exist then. On an unbound object finalize returns at once.
TavrinHUIFaderIQC::~TavrinHUIFaderIQC()
{
    (void)finalize();
}

unsigned int TavrinHUIFaderIQC::setSubCPU(TavrinHUISubCPU* board)
{
    if (board == nullptr) {
        return kIqcFail;
    }
    m_subCPU = board;
    return 0;
}

// The object supplies the model data and, through its input owner, the panel inputs. It should
// stay the same from entry to leave, because the leave looks up the owner again through this
// pointer to give the inputs back.
unsigned int TavrinHUIFaderIQC::setCurrentHUIObject(HUISYSTEM::HUIObject* object)
{
    if (object == nullptr) {
        return kIqcFail;
    }
    m_currentObject = object;
    (void)setParent(object);
    return 0;
}

unsigned int TavrinHUIFaderIQC::VFaderIQCExec(int command, unsigned int)
{
    switch (command) {
    case EXEC_ENTER: {
        // An entry that could not bind (no settings, no board, the panel
        // held by another tool) must not act on an earlier session's code.
        const unsigned int result = initialize();
        if ((result & kIqcFail) != 0) {
            return result;
        }
        // The OR keeps the failure bit of either step. initialize has already set m_progress to
        // PROGRESS_ENTER when the check runs.
        return result | executionVFaderIQCCheck();
    }
    case EXEC_LEAVE:
        return finalize();
    default:
        return 0;
    }
}

bool TavrinHUIFaderIQC::isNewFormat() const
{
    // Without a board the old format is assumed. The answer is asked anew on each call, and the
    // choice of a set and the byte positions used on it rely on getting the same answer.
    return m_subCPU != nullptr && m_subCPU->isNewFaderAppVersion();
}

// Clears the phase, the counters and the timer only. The settings, the progress code and the fader
// list stay, and with the handler gone onVFaderIQCTimer reports failure until setTimerInfo is
// called again.
void TavrinHUIFaderIQC::resetRun()
{
    m_state = STATE_IDLE;
    m_direction = 0;
    m_agingCycle = 0;
    m_agingPhase = 0;
    m_measureCount = 0;
    m_timerStart = 0;
    m_timerInterval = 0;
    m_timerOneShot = false;
    m_timerRunning = false;
    m_timerHandler = nullptr;
}

void TavrinHUIFaderIQC::endRunForEntry()
{
    // Must be worked out before resetRun, which clears the very fields it looks at. It keeps a
    // repeated entry from sending the defaults again when no run had begun.
    const bool driven = m_state != STATE_IDLE || m_timerRunning || m_agingCycle != 0 || m_measureCount != 0;
    resetRun();
    for (Status& s : m_status) {
        // Kept across the reset because the element is not looked up again here; without it the
        // fader would be skipped by later sends and moves.
        HUISYSTEM::IFaderElement* element = s.faderElement;
        s = Status();
        s.faderElement = element;
    }
    if (driven) {
        restoreDriveDefaults();
    }
}

// The common words go to the board, while the individual records go to the elements listed in
// m_status. The list must therefore still be filled when this is called.
void TavrinHUIFaderIQC::restoreDriveDefaults()
{
    if (m_subCPU == nullptr) {
        return;
    }
    unsigned short defaults[kCommonWords];
    std::memcpy(defaults, getComParam(0), sizeof(defaults));
    (void)m_subCPU->setFaderCommonParameter(defaults, kCommonBytes);
    (void)setIndividualParameters(VFADER_INDIVIDUAL_PARAM_IQC_DEFAULT, kAllFaders, true);
}

// Steps that can refuse the entry come first: board, settings file, panel inputs. Each of them
// returns with m_bound still false, so a later finalize does nothing. Once the inputs are held the
// entry goes through, even if some model data cannot be bound.
unsigned int TavrinHUIFaderIQC::initialize()
{
    if (m_subCPU == nullptr) {
        return kIqcFail;
    }
    // A second entry without a leave starts from a clean, unbound object.
    if (m_bound) {
        (void)finalize();
    }
    (void)initComParam();
    // The item would make an empty file where none is: a missing file is
    // a missing file.
    if (!FILECACHE::FileAccessor::isExist(kFaderIQCSettingsFile) ||
        (m_iniFile.initialize(nullptr, FILECACHE::VDirTreeItem::TYPE_FILE, kFaderIQCSettingsFile) & kIqcFail) != 0 ||
        (m_iniFile.readAll() & kIqcFail) != 0) {
        J_DEVICELOG("[E] TavrinHUIFaderIQC::initialize() - Cannot initialize \"%s\".\n", kFaderIQCSettingsFile);
        return kIqcFail;
    }
    // The fallbacks come from the inspection sets of the board's own format: constant power 35,
    // maximum power 153 and speed 7 in the new one, or 35, 89 and 3 in the old one.
    FaderIQCSettingsFallback fallback;
    const unsigned char* iqc = getIndivParam(VFADER_INDIVIDUAL_PARAM_IQC);
    (void)getConstPow(iqc, 0, &fallback.constPow);
    (void)getMaxPow(iqc, 0, &fallback.maxPow);
    (void)getMaxSpeed(getComParam(1), &fallback.maxSpeed);
    const FaderIQCSettings s = readFaderIQCSettings(m_iniFile, fallback);
    m_agingCount = s.agingCount;
    m_driveTimeout = s.driveTimeout;
    m_driveDuty = s.driveDuty;
    m_maxSpeed = s.maxSpeed;
    m_maxDutyValue = s.maxDutyValue;
    m_agingInterval = s.agingInterval;
    m_startPosition = s.startPosition;
    m_postAgingTime = s.postAgingTime;

    if ((registElementObserver(this) & kIqcFail) != 0) {
        // Another service tool holds the panel: the inspection stays out.
        J_DEVICELOG("[E] TavrinHUIFaderIQC::initialize() - the panel is held by another tool\n");
        return kIqcFail;
    }
    // Without an object the model pointers stay null, and the methods that write progress and duty
    // then do nothing.
    if (m_currentObject != nullptr) {
        (void)setModelDataCollection(m_currentObject->modelDataCollection());
    }
    // Set directly, so nothing is written to the model. A notice that carries the same code is
    // then no new request for dataChanged.
    m_progress = PROGRESS_ENTER;
    // One entry goes into both lists per turn, which keeps index i on the same fader in both.
    // Every fader starts as selected. A fader without an element still gets its entry, with a null
    // pointer that later loops skip.
    for (unsigned int i = 0; i < kFaders; ++i) {
        m_switchEvents.push_back(tagSwitchEvent_t{kIqcSelNames[i], true});
        Status status = Status();
        status.faderElement = getFaderElement(iqcBoardName(iqcNumbered("Fader", i + 1)));
        m_status.push_back(status);
    }
    // From here on finalize has something to undo. The send that follows reaches only the elements
    // listed in m_status, so it cannot move above the loop.
    m_bound = true;
    (void)setIndividualParameters(VFADER_INDIVIDUAL_PARAM_IQC_DEFAULT, kAllFaders, true);
    return 0;
}

unsigned int TavrinHUIFaderIQC::finalize()
{
    if (!m_bound) {
        // Nothing was entered: a second leave, or the end of the panel.
        return 0;
    }
    (void)allLedOff();
    // The boards may have gone since the entry: look the faders up again.
    for (unsigned int i = 0; i < m_status.size(); ++i) {
        m_status[i].faderElement = getFaderElement(iqcBoardName(iqcNumbered("Fader", i + 1)));
    }
    // Has to run before m_status is cleared, because the individual defaults are sent through the
    // elements in it.
    restoreDriveDefaults();
    (void)unregistElementObserver(this);
    m_switchEvents.clear();
    m_status.clear();
    releaseBinding(m_progressData);
    releaseBinding(m_driveDutyData);
    for (ModelFramework::IModelData*& data : m_selectedData) {
        releaseBinding(data);
    }
    // Left without the inspection seeing the leave request: the run must
    // not wait in its phase and timer for the next entry.
    if (m_progress != PROGRESS_LEAVE) {
        resetRun();
    }
    m_bound = false;
    return 0;
}

// Takes the pointer by reference so that the member itself becomes null and a second call does
// nothing. The observer is removed first, while this object still holds its reference to the data.
void TavrinHUIFaderIQC::releaseBinding(ModelFramework::IModelData*& data)
{
    if (data != nullptr) {
        (void)data->unregisterObserver(*this);
        (void)data->release();
        data = nullptr;
    }
}

// Has to be polled with the time of the clock that setTimerInfo reads. A late poll calls the
// handler once and counts on from that moment: with an interval of 100, a poll after 350 makes one
// call, not three.
unsigned int TavrinHUIFaderIQC::onVFaderIQCTimer(unsigned int nowMs)
{
    if (m_timerHandler == nullptr) {
        return kIqcFail;
    }
    if (m_timerRunning && HUISYSTEM::diffTime(nowMs, m_timerStart) >= m_timerInterval) {
        // Stored before the handler runs, so that a handler arming a new interval keeps its own
        // start time. The one-shot flag is read afterwards, so the mode the handler sets decides
        // whether the timer goes on.
        m_timerStart = nowMs;
        (void)(this->*m_timerHandler)();
        if (m_timerOneShot) {
            m_timerRunning = false;
        }
    }
    return 0;
}

// Arms the timer without starting it, but the interval already counts from here. Set at 1000 with
// an interval of 500 and started at 1400, it is due at 1500.
unsigned int TavrinHUIFaderIQC::setTimerInfo(unsigned int interval, bool oneShot, TimerHandler handler)
{
    m_timerInterval = interval;
    m_timerOneShot = oneShot;
    m_timerHandler = handler;
    unsigned int now = 0;
    (void)oswrap_Get1msCount(&now);
    m_timerStart = now;
    return 0;
}

unsigned int TavrinHUIFaderIQC::startTimer()
{
    m_timerRunning = true;
    return 0;
}

unsigned int TavrinHUIFaderIQC::stopTimer()
{
    m_timerRunning = false;
    return 0;
}

// ---------------------------------------------------------------- parameters

unsigned int TavrinHUIFaderIQC::setModelDataCollection(ModelFramework::IModelDataCollection* collection)
{
    if (collection == nullptr) {
        return kIqcFail;
    }
    m_modelDataCollection = collection;
    auto bind = [&](ModelFramework::IModelData*& data, const std::string& address) {
        // The earlier binding goes first, so binding again never leaves this object registered on
        // data it no longer points to.
        releaseBinding(data);
        const unsigned int result = collection->getModelData(data, address.c_str(), address.size());
        if ((result & kIqcFail) != 0 || data == nullptr) {
            // A failed address leaves a null pointer, which is what the other methods test before
            // they use the data.
            data = nullptr;
            return result | kIqcFail;
        }
        (void)data->registerObserver(*this);
        return result;
    };
    unsigned int result = bind(m_progressData, kIqcProgressAddress);
    result = bind(m_driveDutyData, kIqcDriveDutyAddress);
    for (unsigned int i = 0; i < kFaders; ++i) {
        std::string address;
        (void)createTargetAddress(address, i);
        result = bind(m_selectedData[i], address);
    }
    return result;
}

unsigned int TavrinHUIFaderIQC::createTargetAddress(std::string& out, unsigned int fader)
{
    // The fader number counts from 0 here, while the panel's element names count from 1: "Fader1"
    // on the board belongs to "Fader:0" in the address.
    out = "/Calibration/FaderCalib:0/Fader:" + std::to_string(fader) + "/Selected:0";
    return 0;
}

// The position in the list is the kind number of the two methods below: 0 is Selected, 1 is isNG.
// The list ends up with both addresses or empty, so a failure here makes every later kind fail its
// range check.
unsigned int TavrinHUIFaderIQC::setVFaderIQCAddressList()
{
    MMSFUNC::FieldCollectionForZQ fields;
    m_addressList.clear();
    MMSFUNC::MMSAddress selected;
    if ((selected.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_CALIBRATION, "Calibration",
                             "FaderCalib/Fader/Selected") &
         kIqcFail) != 0 ||
        !selected.isValid()) {
        m_addressList.clear();
        return kIqcFail;
    }
    m_addressList.push_back(selected);
    MMSFUNC::MMSAddress isNG;
    if ((isNG.setAddress(&fields, MMSFUNC::FieldCollectionForZQ::FIELD_VOLATILE, "Volatile", "FaderCalib/Fader/isNG") &
         kIqcFail) != 0 ||
        !isNG.isValid()) {
        m_addressList.clear();
        return kIqcFail;
    }
    m_addressList.push_back(isNG);
    return 0;
}

unsigned int TavrinHUIFaderIQC::setVFaderIQCInfoMMS(unsigned int fader, unsigned int kind, const JVariant& value)
{
    if (kind >= m_addressList.size()) {
        return kIqcFail;
    }
    // Works on a copy, because setCh puts the fader number into the address and the list entry has
    // to stay usable for the other faders.
    MMSFUNC::MMSAddress address = m_addressList[kind];
    const unsigned int result = address.setCh(1, fader);
    if ((result & kIqcFail) != 0) {
        return result;
    }
    return address.setValue(value, kResultWriter, 1, 0, 0);
}

unsigned int TavrinHUIFaderIQC::getVFaderIQCInfoMMS(unsigned int fader, unsigned int kind, JVariant& out)
{
    if (kind >= m_addressList.size()) {
        return kIqcFail;
    }
    MMSFUNC::MMSAddress address = m_addressList[kind];
    const unsigned int result = address.setCh(1, fader);
    if ((result & kIqcFail) == 0) {
        (void)address.getValue(out);
    }
    return result;
}

unsigned int TavrinHUIFaderIQC::setFaderCalibProgress(unsigned char code)
{
    // With no binding nothing changes at all, m_progress included.
    if (m_progressData != nullptr) {
        // Our own code first: the write's notice must not read as a request.
        m_progress = code;
        (void)m_progressData->setValue(JVariant(static_cast<unsigned int>(code)), 0);
    }
    return 0;
}

unsigned int TavrinHUIFaderIQC::setMotorDriveDuty(unsigned char duty)
{
    // Leaves m_driveDuty as it is; dataChanged is where a duty from the model is taken over.
    if (m_driveDutyData != nullptr) {
        (void)m_driveDutyData->setValue(JVariant(static_cast<unsigned int>(duty)), 0);
    }
    return 0;
}

// Needs setVFaderIQCAddressList first, since kind 1 is out of range in an empty list. A fader that
// fails does not stop the others, and the result is 0 either way.
unsigned int TavrinHUIFaderIQC::setResultToMMS()
{
    for (unsigned int i = 0; i < m_status.size(); ++i) {
        if ((setVFaderIQCInfoMMS(i, 1, JVariant(static_cast<unsigned char>(m_status[i].isNG ? 1 : 0))) & kIqcFail) !=
            0) {
            J_DBGBRK();
        }
    }
    return 0;
}

unsigned int TavrinHUIFaderIQC::dataChanged(const ModelFramework::IModelData& data, unsigned int kind)
{
    // A rebuilt model is no request of anybody's.
    if (kind != ModelFramework::NOTIFY_VALUE_CHANGED) {
        return 0;
    }
    // Progress and duty are read again on every value notice, whichever data it names. Only the
    // selection part further down depends on the sender.
    if (m_progressData != nullptr) {
        unsigned int err = 0;
        const JVariant value = m_progressData->value(false, nullptr, &err);
        if ((err & kIqcFail) == 0) {
            const unsigned int raw = value.toUInt32();
            const unsigned char code = static_cast<unsigned char>(raw);
            if (raw > 0xFFu) {
                // The protocol is 8-bit: a wider value is no request, and
                // must not alias one (256 + 211 would enter).
                if (&data == m_progressData) {
                    J_DEVICELOG("[E] TavrinHUIFaderIQC::dataChanged() - progress %u is no request\n", raw);
                }
            } else if (code != m_progress && ((code & 1u) != 0 || code == PROGRESS_LEAVE)) {
                // Requests are odd codes and PROGRESS_LEAVE; other even codes are passed over. The
                // new code is stored before the check runs, so a repeated notice of it does not
                // start the check twice.
                m_prevProgress = m_progress;
                m_progress = code;
                (void)executionVFaderIQCCheck();
            }
        }
    }
    unsigned int result = 0;
    if (m_driveDutyData != nullptr) {
        const JVariant value = m_driveDutyData->value(false, nullptr, &result);
        if ((result & kIqcFail) == 0) {
            // Only stored here: the new duty reaches the faders when setIndividualParameters next
            // sends the inspection set.
            const unsigned char duty = static_cast<unsigned char>(value.toUInt32());
            if (duty != m_driveDuty) {
                m_driveDuty = duty;
            }
        }
    }
    for (unsigned int i = 0; i < kFaders; ++i) {
        // The size test matters because the data is bound before initialize fills m_switchEvents,
        // so a notice can arrive while the list is still empty.
        if (m_selectedData[i] != &data || i >= m_switchEvents.size()) {
            continue;
        }
        unsigned char writer = 0;
        unsigned int err = 0;
        const JVariant value = m_selectedData[i]->value(false, &writer, &err);
        // Our own writes (and those of the panel's strips) come back here.
        if (writer >= 0x60 && writer <= 0x9F) {
            break;
        }
        m_switchEvents[i].selected = value.toUInt32() != 0;
        (void)setSelSwitchLed(m_switchEvents[i].switchName, kBoardIndex, m_switchEvents[i].selected);
        break;
    }
    return result;
}

// ---------------------------------------------------------------- elements and LEDs

HUISYSTEM::IFaderElement* TavrinHUIFaderIQC::getFaderElement(const HUISYSTEM::HUIString& name)
{
    const std::vector<HUISYSTEM::IUnknownElement*>* elements = iqcElementsOf(name);
    // Only the front element of the stack is asked, unlike iqcLed, which goes through them all. A
    // null result is stored in m_status, so users of that list have to test it.
    if (elements == nullptr || elements->empty() || elements->front() == nullptr) {
        return nullptr;
    }
    return elements->front()->getElementAs<HUISYSTEM::IFaderElement>("IFaderElement");
}

unsigned int TavrinHUIFaderIQC::registElementObserver(HUISYSTEM::IHUIElementObserver* observer)
{
    return secondObserverManage(observer, 1);
}

unsigned int TavrinHUIFaderIQC::unregistElementObserver(HUISYSTEM::IHUIElementObserver* observer)
{
    return secondObserverManage(observer, 0);
}

// Mode 1 registers and any other mode unregisters. With an input owner the whole name list is
// taken in one call, whose failure makes initialize refuse the entry. Without one, each element is
// handled directly and the result is 0.
unsigned int TavrinHUIFaderIQC::secondObserverManage(HUISYSTEM::IHUIElementObserver* observer, unsigned char mode)
{
    static const char* const stems[] = {"Sel", "Fader", "Cue", "On"};
    std::vector<HUISYSTEM::HUIString> names;
    for (const char* stem : stems) {
        for (unsigned int n = 1; n <= kFaders; ++n) {
            names.push_back(iqcBoardName(iqcNumbered(stem, n)));
        }
    }
    // Inside a panel one tool at a time holds the inputs, and each gives
    // back exactly what it took.
    TavrinHUIInputOwner* owner = m_currentObject != nullptr ? TavrinHUIInputOwner::of(*m_currentObject) : nullptr;
    if (owner != nullptr && observer != nullptr) {
        return mode == 1 ? owner->acquire(*observer, names) : owner->release(*observer);
    }
    for (const HUISYSTEM::HUIString& name : names) {
        (void)elementSecondObserver(name, observer, mode);
    }
    return 0;
}

unsigned int TavrinHUIFaderIQC::elementSecondObserver(const HUISYSTEM::HUIString& name,
                                                      HUISYSTEM::IHUIElementObserver* observer, unsigned char mode)
{
    const std::vector<HUISYSTEM::IUnknownElement*>* elements = iqcElementsOf(name);
    if (elements == nullptr || observer == nullptr) {
        return 0;
    }
    for (HUISYSTEM::IUnknownElement* element : *elements) {
        if (element == nullptr) {
            break;
        }
        if (mode == 1) {
            (void)element->registerSecondObserver(*observer);
        } else {
            (void)element->unregisterSecondObserver(*observer);
        }
    }
    return 0;
}

unsigned int TavrinHUIFaderIQC::indivLedColor(const HUISYSTEM::HUIString& name, const Expression::ColorFormat& colour)
{
    return iqcLed(name, colour, static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(0));
}

unsigned int TavrinHUIFaderIQC::indivLedBlink(const HUISYSTEM::HUIString& name, const Expression::ColorFormat& colour)
{
    return iqcLed(name, colour, static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(1));
}

unsigned int TavrinHUIFaderIQC::setSelSwitchLed(const char* keyName, unsigned char boardIndex, bool on)
{
    if (keyName == nullptr || boardIndex >= 4) {
        return 0;
    }
    // The key comes without its board prefix, for example "Sel3". Switching off is done by setting
    // colour 0.
    return indivLedColor(HUISYSTEM::HUIString(std::string(kIqcBoardPrefixes[boardIndex]) + keyName),
                         Expression::ColorFormat(on ? kIqcGreen : 0u));
}

unsigned int TavrinHUIFaderIQC::setVFaderIQCCheckResultLed(unsigned int channel, bool on, int direction)
{
    return iqcResultLed(channel, on, direction, static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(0));
}

unsigned int TavrinHUIFaderIQC::setVFaderIQCCheckResultLedBlink(unsigned int channel, bool on, int direction)
{
    return iqcResultLed(channel, on, direction, static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(1));
}

// Each row is a pattern for the fader number, so "Meter%u_2" with 3 becomes "Meter3_2". Going
// through indivLedColor also passes blink type 0, so an LED set blinking by an earlier result gets
// the steady type along with colour 0.
unsigned int TavrinHUIFaderIQC::allLedOff()
{
    static const char* const rows[] = {"Cue%u", "Meter%u_1", "Meter%u_2", "Meter%u_3", "On%u"};
    const Expression::ColorFormat off(0u);
    for (const char* row : rows) {
        for (unsigned int n = 1; n <= kFaders; ++n) {
            char name[16];
            (void)std::snprintf(name, sizeof(name), row, n);
            (void)indivLedColor(iqcBoardName(name), off);
        }
    }
    for (const char* key : kIqcSelNames) {
        (void)setSelSwitchLed(key, kBoardIndex, false);
    }
    return 0;
}

// ---------------------------------------------------------------- drive parameters

unsigned int TavrinHUIFaderIQC::initComParam()
{
    if (m_subCPU == nullptr) {
        return kIqcFail;
    }
    // m_comParam is the working copy that setCommonParameters builds on, so each entry starts
    // again from the untouched inspection set.
    std::memcpy(m_comParam, getComParam(1), sizeof(m_comParam));
    return 0;
}

const unsigned short* TavrinHUIFaderIQC::getComParam(unsigned char selector) const
{
    const bool fresh = isNewFormat();
    if (selector == 1) {
        return fresh ? commonParameter_IQC1 : commonParameter_IQC0;
    }
    return fresh ? commonParameter_Default1 : commonParameter_Default0;
}

// The type of setIndividualParameters arrives here as a plain number, so the enum's values decide
// the set: 1 takes the inspection set, anything else the default one.
const unsigned char* TavrinHUIFaderIQC::getIndivParam(unsigned char selector) const
{
    const bool fresh = isNewFormat();
    if (selector == 1) {
        return fresh ? individualParameter_IQC1 : individualParameter_IQC0;
    }
    return fresh ? individualParameter_IQCDefault1 : individualParameter_IQCDefault0;
}

unsigned int TavrinHUIFaderIQC::getConstPow(const unsigned char* set, unsigned char direction, unsigned char* out) const
{
    // A null argument leaves out untouched and still returns 0, so callers give out a start value.
    // The positions match TavrinHUIFaderDrive::setConstPow: byte 0 for both directions in the old
    // format, 10 and 21 in the new.
    if (set != nullptr && out != nullptr) {
        *out = set[isNewFormat() ? (direction == 0 ? 10 : 21) : 0];
    }
    return 0;
}

// The record's byte roles are those of every tool's drive records.
unsigned int TavrinHUIFaderIQC::getMinPow(const unsigned char* set, unsigned char direction, unsigned char* out) const
{
    // TavrinHUIFaderDrive reports a null pointer as a failure, but this wrapper and the ones below
    // turn it into 0, so their result does not show that nothing was done.
    return set != nullptr && out != nullptr ? TavrinHUIFaderDrive::getMinPow(set, direction, out, isNewFormat()) : 0;
}

unsigned int TavrinHUIFaderIQC::getMaxPow(const unsigned char* set, unsigned char direction, unsigned char* out) const
{
    return set != nullptr && out != nullptr ? TavrinHUIFaderDrive::getMaxPow(set, direction, out, isNewFormat()) : 0;
}

unsigned int TavrinHUIFaderIQC::setConstPow(unsigned char* set, unsigned char direction, unsigned short value) const
{
    return set != nullptr ? TavrinHUIFaderDrive::setConstPow(set, direction, value, isNewFormat()) : 0;
}

unsigned int TavrinHUIFaderIQC::setMinPow(unsigned char* set, unsigned char direction, unsigned short value) const
{
    return set != nullptr ? TavrinHUIFaderDrive::setMinPow(set, direction, value, isNewFormat()) : 0;
}

unsigned int TavrinHUIFaderIQC::setMaxPow(unsigned char* set, unsigned char direction, unsigned short value) const
{
    return set != nullptr ? TavrinHUIFaderDrive::setMaxPow(set, direction, value, isNewFormat()) : 0;
}

unsigned int TavrinHUIFaderIQC::setHoldPow(unsigned char* set, unsigned char direction, unsigned short value) const
{
    return set != nullptr ? TavrinHUIFaderDrive::setHoldPow(set, direction, value, isNewFormat()) : 0;
}

unsigned int TavrinHUIFaderIQC::getMaxSpeed(const unsigned short* set, unsigned short* out) const
{
    if (set != nullptr && out != nullptr) {
        *out = set[isNewFormat() ? 0 : 1];
    }
    return 0;
}

unsigned int TavrinHUIFaderIQC::setCommonParameters(unsigned int kind, unsigned short value, bool fromCurrent)
{
    if (m_subCPU == nullptr || kind > 1) {
        return 0;
    }
    const bool fresh = isNewFormat();
    // Kind 0 is the speed word that getMaxSpeed reads, kind 1 the word in which the inspection and
    // default sets differ.
    const unsigned int word = kind == 0 ? (fresh ? 0u : 1u) : (fresh ? 13u : 5u);
    unsigned short set[kCommonWords];
    // Starting from m_comParam keeps words changed earlier; starting from the fixed set drops
    // them. To change both kinds, the second call needs fromCurrent, or the first value goes back
    // to the set's own.
    std::memcpy(set, fromCurrent ? m_comParam : getComParam(1), sizeof(set));
    set[word] = value;
    (void)m_subCPU->setFaderCommonParameter(set, kCommonBytes);
    std::memcpy(m_comParam, set, sizeof(m_comParam));
    return 0;
}

// Builds one record and sends it to the chosen faders. The inspection type drives with a constant
// power taken from m_driveDuty; the other types set the constant power to 0 and, unless all is
// given, limit maximum and hold power to m_maxDutyValue.
unsigned int TavrinHUIFaderIQC::setIndividualParameters(VFADER_INDIVIDUAL_PARAM_TYPE type, unsigned int fader, bool all)
{
    unsigned char set[kIndivBytes];
    std::memcpy(set, getIndivParam(static_cast<unsigned char>(type)), sizeof(set));
    if (type == VFADER_INDIVIDUAL_PARAM_IQC) {
        // A duty of 35 percent becomes 89. Both directions get the same value, so it does no harm
        // that the old format keeps them in one byte.
        const unsigned char value = convertDutyToValue(static_cast<unsigned char>(m_driveDuty));
        (void)setConstPow(set, 0, value);
        (void)setConstPow(set, 1, value);
        J_DEVICELOG("duty = %d(%%) value = %d\n", static_cast<int>(static_cast<unsigned char>(m_driveDuty)),
                    static_cast<int>(value));
    } else {
        for (unsigned char direction = 0; direction < 2; ++direction) {
            // The set holds the minimum in percent and the fader gets a power value: 34 becomes
            // 86. Since set is a fresh copy of the fixed table, the conversion is never applied
            // twice.
            unsigned char minimum = 0;
            (void)getMinPow(set, direction, &minimum);
            (void)setMinPow(set, direction, convertDutyToValue(minimum));
            (void)setConstPow(set, direction, 0);
            if (!all) {
                (void)setMaxPow(set, direction, m_maxDutyValue);
                (void)setHoldPow(set, direction, m_maxDutyValue);
            }
        }
    }
    for (unsigned int i = 0; i < m_status.size(); ++i) {
        HUISYSTEM::IFaderElement* element = m_status[i].faderElement;
        if (element == nullptr) {
            continue;
        }
        // With kAllFaders the all flag takes every fader, and without it only those whose switch
        // is selected. A single fader number ignores both the flag and the switch.
        const bool chosen = fader == kAllFaders ? (all || m_switchEvents[i].selected) : fader == i;
        if (chosen) {
            // Each element gets its own copy, so whatever it does to the buffer cannot reach the
            // next fader.
            unsigned char copy[kIndivBytes];
            std::memcpy(copy, set, sizeof(copy));
            (void)element->setIndivParameter(copy, kIndivBytes);
        }
    }
    return 0;
}

unsigned int TavrinHUIFaderIQC::moveStandbyPositionAllFader(int position, unsigned char mode)
{
    for (unsigned int i = 0; i < m_status.size(); ++i) {
        Status& s = m_status[i];
        if (!m_switchEvents[i].selected || s.excluded || s.faderElement == nullptr) {
            continue;
        }
        // targetPosition is the last position commanded, not a measured one. When it already
        // matches, no command is sent and the fader is marked as arrived here.
        if (s.targetPosition == position) {
            s.lastStatus = STATUS_ARRIVED;
            continue;
        }
        (void)s.faderElement->setPosition(position, static_cast<unsigned char>(mode | 2), false);
        // Stored whatever setPosition returned. The mode was sent with bit 1 added, so mode 1 went
        // out as 3.
        s.targetPosition = position;
    }
    return 0;
}

}  // namespace TAVRIN

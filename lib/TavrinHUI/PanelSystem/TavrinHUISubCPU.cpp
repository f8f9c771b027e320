/*
 * Runs one panel board: it owns the PLIO applications and the stack they are registered with, and
 * publishes their elements under the board's name. initialize creates everything but registers
 * only the control, switch and fader applications; startFunction adds the others once the control
 * application reports a connection. finalize takes it all down and also serves the destructor and
 * a failed initialize. Later calls are passed on to the application concerned, after a check that
 * it exists or that the board is initialized. A firmware update goes through the control
 * application, which reports its result to eventUpdate.
 */
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"

#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_PNLMutex.h"
#include "UI/HUISystem/hui_PanelTimerController.h"
#include "UI/PLIO/AppEncoder.h"
#include "UI/PLIO/AppFader.h"
#include "UI/PLIO/AppLcd.h"
#include "UI/PLIO/AppLed.h"
#include "UI/PLIO/AppOLEDCtrl.h"
#include "UI/PLIO/AppSwitch.h"
#include "UI/PLIO/AppTouchPanel.h"
#include "UI/PLIO/ComPort/UnderPort.h"
#include "UI/PLIO/CoreStack.h"
#include "jlib/jlib_log.h"
#include "jlib/jlib_makeVersion.h"

#include <cstdio>
#include <new>
#include <tuple>
#include <vector>

namespace TAVRIN {
namespace {

const unsigned int kSubCpuFail = 0x80000000u;
const unsigned char kAllApplications = 255;

// Values for brightness levels 1 to 20, stored from index 0. They rise at every step, so a higher
// level is always a larger value.
const unsigned short kGroupValues[TavrinHUISubCPU::kBrightnessLevels] = {
    6, 12, 24, 48, 96, 204, 410, 700, 850, 1100, 1160, 1228, 1433, 1638, 2047, 2457, 2866, 3276, 3685, 4095,
};

typedef std::vector<HUISYSTEM::IUnknownElement*> ElementList;

// Gives null for an empty list, so one pointer test in the caller covers both a zero count and
// missing rows.
template <typename Row>
const Row* rowsOf(const HUIAssignList<Row>& list)
{
    return list.count == 0 ? nullptr : list.rows;
}

}  // namespace

// The low four bits are the minor number and the range of the byte selects the rest: up to 0x3F is
// kind 0 with major 0 to 3, up to 0x7F is kind 0 with major 3 to 6, and above that is kind 1 with
// major 0 to 7. For example 0x52 gives kind 0, major (0x12 >> 4) + 3 = 4, minor 2, and 0x93 gives
// kind 1, major 1, minor 3.
unsigned int exchangeVersion(unsigned char version, unsigned int& kind, unsigned int& major, unsigned int& minor)
{
    minor = version & 0x0Fu;
    if (version <= 0x3F) {
        kind = 0;
        major = (version >> 4) & 3u;
    } else if (version <= 0x7F) {
        kind = 0;
        major = (((version - 0x40u) >> 4) & 3u) + 3u;
    } else {
        kind = 1;
        major = ((version - 0x80u) >> 4) & 7u;
    }
    return 0;
}

// All pointers start as null so that finalize, which the destructor runs, also works on a board
// that was never initialized.
TavrinHUISubCPU::TavrinHUISubCPU()
    : m_pName(nullptr),
      m_Address1(0),
      m_Address2(0),
      m_CpuId(0),
      m_pControl(nullptr),
      m_pLed(nullptr),
      m_pSwitch(nullptr),
      m_pEncoder(nullptr),
      m_pFader(nullptr),
      m_pTouch(nullptr),
      m_pLcd(nullptr),
      m_pTouchPanel(nullptr),
      m_pOLEDCtrl(nullptr),
      m_pStack(nullptr),
      m_pPort(nullptr),
      m_pTimerController(nullptr),
      m_Initialized(false),
      m_UpdateCount(0),
      m_PowerSave(false),
      m_ReadyForRestart(false),
      m_UpdateFailed(false),
      m_FiltersSaved(false)
{
}

TavrinHUISubCPU::~TavrinHUISubCPU()
{
    (void)finalize();
}

// Builds the board once; a second call is refused until finalize has run. A null port is accepted:
// the stack then gets no sub port, and pauseCommPort and resumeCommPort fail.
unsigned int TavrinHUISubCPU::initialize(const char* boardName, unsigned char address1, unsigned char address2,
                                         unsigned char cpuId, const SubCPUInfo& info,
                                         const HUIElementsAssign& assign, PLIO::IAbstractAppUpdater* updater,
                                         PLIO::CommPortWrapperForUnderPort* port,
                                         HUISYSTEM::PanelTimerController* timerController)
{
    if (m_Initialized || boardName == nullptr) {
        return kSubCpuFail;
    }
    // Only the pointer is kept, and finalize still uses it, so the string must outlive this
    // object.
    m_pName = boardName;
    m_Address1 = address1;
    m_Address2 = address2;
    m_CpuId = cpuId;
    m_pPort = port;
    m_pTimerController = timerController;

    // The nothrow form gives null instead of an exception, which lets one test after the last
    // allocation cover all ten objects.
    m_pControl = new (std::nothrow) PLIO::AppControl();
    m_pLed = new (std::nothrow) PLIO::AppLed(info.ledCount, info.ledElementCount, info.ledGroupCount);
    m_pSwitch = new (std::nothrow) PLIO::AppSwitch(info.switchCount);
    m_pEncoder = new (std::nothrow) PLIO::AppEncoder(static_cast<unsigned char>(info.encoderCount));
    m_pFader = new (std::nothrow) PLIO::AppFader(static_cast<unsigned char>(info.faderCount));
    m_pTouch = new (std::nothrow) PLIO::AppTouch(static_cast<unsigned char>(info.touchCount), 0);
    m_pLcd = new (std::nothrow) PLIO::AppLcd(info.lcdCount);
    m_pTouchPanel = new (std::nothrow) PLIO::AppTouchPanel(info.touchPanelCount);
    m_pOLEDCtrl = new (std::nothrow) PLIO::AppOLEDCtrl(info.oledCount);
    m_pStack = new (std::nothrow) PLIO::CoreStack(9, nullptr, nullptr);
    if (m_pControl == nullptr || m_pLed == nullptr || m_pSwitch == nullptr || m_pEncoder == nullptr ||
        m_pFader == nullptr || m_pTouch == nullptr || m_pLcd == nullptr || m_pTouchPanel == nullptr ||
        m_pOLEDCtrl == nullptr || m_pStack == nullptr) {
        (void)finalize();
        return kSubCpuFail;
    }

    (void)registElements(boardName, assign);

    if (m_pPort != nullptr) {
        (void)m_pStack->setPort(m_pPort->makeSubPort(address1, address2, cpuId));
    }
    (void)m_pStack->setSubCpuAddr(cpuId);
    (void)m_pStack->registerApplication(*m_pControl);
    (void)m_pStack->registerApplication(*m_pSwitch);
    (void)m_pStack->registerApplication(*m_pFader);
    (void)m_pControl->initialize(updater, timerController);
    (void)m_pSwitch->initialize(updater, timerController);

    // Set last, because the event and timer methods use the application pointers without further
    // checks once this is true.
    m_Initialized = true;
    J_DEVICELOG("[i] TavrinHUISubCPU::initialize - PLIO stacks are prepared.(CPUName %s)\n", boardName);
    return 0;
}

// May run more than once: the pointers are null after the first run, so a later one deletes
// nothing.
unsigned int TavrinHUISubCPU::finalize()
{
    // m_pName survives finalize, so the name alone does not show that elements are registered.
    // Without this test a second run, such as the destructor's, would unregister the same board
    // name again, even if another object had registered it since.
    const bool hadApplications = m_pStack != nullptr || m_pControl != nullptr;
    m_Initialized = false;
    // The registered elements were obtained from these applications, so they leave the registry
    // before the applications are deleted.
    if (m_pName != nullptr && hadApplications) {
        (void)unregistElements(m_pName);
    }
    // The applications leave the stack as they go, so it goes last.
    delete m_pOLEDCtrl;
    delete m_pTouchPanel;
    delete m_pLcd;
    delete m_pTouch;
    delete m_pFader;
    delete m_pEncoder;
    delete m_pSwitch;
    delete m_pLed;
    delete m_pControl;
    delete m_pStack;
    m_pOLEDCtrl = nullptr;
    m_pTouchPanel = nullptr;
    m_pLcd = nullptr;
    m_pTouch = nullptr;
    m_pFader = nullptr;
    // The saved filters went with the deleted fader application. A flag left set would make
    // onExitDiagMode restore, on a new one, filters it never saved.
    m_FiltersSaved = false;
    m_pEncoder = nullptr;
    m_pSwitch = nullptr;
    m_pLed = nullptr;
    m_pControl = nullptr;
    m_pStack = nullptr;
    return 0;
}

// Second half of the start-up, to be called once the board is connected. Before that it does
// nothing yet still returns 0, so the result does not tell whether the applications were started.
// The fader was registered by initialize and is only initialized here; control and switch were
// fully set up there.
unsigned int TavrinHUISubCPU::startFunction(PLIO::IAbstractAppUpdater* updater)
{
    if (!isConnected()) {
        return 0;
    }
    (void)m_pStack->registerApplication(*m_pLed);
    (void)m_pStack->registerApplication(*m_pEncoder);
    (void)m_pStack->registerApplication(*m_pTouch);
    (void)m_pStack->registerApplication(*m_pLcd);
    (void)m_pStack->registerApplication(*m_pTouchPanel);
    (void)m_pStack->registerApplication(*m_pOLEDCtrl);
    (void)m_pLed->initialize(updater, m_pTimerController);
    (void)m_pEncoder->initialize(updater, m_pTimerController);
    (void)m_pFader->initialize(updater, m_pTimerController);
    (void)m_pTouch->initialize(updater, m_pTimerController);
    (void)m_pLcd->initialize(updater, m_pTimerController);
    (void)m_pTouchPanel->initialize(updater, m_pTimerController);
    (void)m_pOLEDCtrl->initialize(updater, m_pTimerController);
    (void)m_pFader->addFilter(0x88);
    return 0;
}

// Publishes one list of elements per assigned name. The LED pointer is the only one tested because
// initialize creates all applications before calling this and finalize clears them together.
unsigned int TavrinHUISubCPU::registElements(const char* boardName, const HUIElementsAssign& assign)
{
    if (boardName == nullptr || m_pLed == nullptr) {
        return kSubCpuFail;
    }
    const HUISYSTEM::HUIString board(boardName);
    const auto regist = [&board](const char* name, const ElementList& elements) {
        (void)HUISYSTEM::_registElements(board, HUISYSTEM::HUIString(name), elements);
    };
    const auto led = [this](const HUILedAssign& row) -> HUISYSTEM::IUnknownElement* {
        return m_pLed->getElement(row.type, row.led1, row.led2, row.led3);
    };

    if (const HUILedAssign* rows = rowsOf(assign.leds)) {
        for (unsigned int i = 0; i < assign.leds.count; ++i) {
            regist(rows[i].name, ElementList{led(rows[i])});
        }
    }
    if (const HUISwitchAssign* rows = rowsOf(assign.switches)) {
        for (unsigned int i = 0; i < assign.switches.count; ++i) {
            const HUISwitchAssign& row = rows[i];
            // The switch comes first in its list, and its light follows only if the LED
            // application has an element for it.
            ElementList elements{m_pSwitch->getElement(static_cast<unsigned char>(row.switchNo))};
            if (HUISYSTEM::IUnknownElement* light = m_pLed->getElement(row.ledType, row.led1, row.led2, row.led3)) {
                elements.push_back(light);
            }
            regist(row.name, elements);
        }
    }
    if (const HUIEncoderAssign* rows = rowsOf(assign.encoders)) {
        for (unsigned int i = 0; i < assign.encoders.count; ++i) {
            const HUIEncoderAssign& row = rows[i];
            // An encoder's name covers three elements in a fixed order: the encoder, its push
            // switch and its touch sensor. Faders below pair the fader with its touch sensor in
            // the same way.
            regist(row.name, ElementList{m_pEncoder->getElement(static_cast<unsigned char>(row.encoder), row.round,
                                                                static_cast<unsigned char>(row.mode)),
                                         m_pSwitch->getElement(static_cast<unsigned char>(row.switchNo)),
                                         m_pTouch->getElement(static_cast<unsigned char>(row.touch))});
        }
    }
    if (const HUIFaderAssign* rows = rowsOf(assign.faders)) {
        for (unsigned int i = 0; i < assign.faders.count; ++i) {
            const HUIFaderAssign& row = rows[i];
            regist(row.name, ElementList{m_pFader->getElement(row.fader),
                                         m_pTouch->getElement(static_cast<unsigned char>(row.touch))});
        }
    }
    if (const HUITouchPanelAssign* rows = rowsOf(assign.touchPanels)) {
        for (unsigned int i = 0; i < assign.touchPanels.count; ++i) {
            // All panels of a row are gathered under the row's single name.
            ElementList elements;
            for (unsigned short panel : rows[i].panel) {
                elements.push_back(m_pTouchPanel->getElement(static_cast<unsigned char>(panel)));
            }
            regist(rows[i].name, elements);
        }
    }
    if (const HUINumberAssign* rows = rowsOf(assign.oleds)) {
        for (unsigned int i = 0; i < assign.oleds.count; ++i) {
            regist(rows[i].name, ElementList{m_pOLEDCtrl->getElement(rows[i].number)});
        }
    }
    if (const HUILedGroupAssign* rows = rowsOf(assign.ledGroups)) {
        for (unsigned int i = 0; i < assign.ledGroups.count; ++i) {
            const HUILedGroupAssign& row = rows[i];
            // The count is capped at kHUIGroupMembers, so a larger number in the table does not
            // read past that many members.
            const unsigned int members = row.count < kHUIGroupMembers ? row.count : kHUIGroupMembers;
            ElementList group;
            for (unsigned int m = 0; m < members; ++m) {
                HUISYSTEM::IUnknownElement* member = led(row.members[m]);
                // Each member is registered under its own name as well as joined to the group, so
                // an LED can be reached alone or through the group.
                regist(row.members[m].name, ElementList{member});
                group.push_back(member);
            }
            regist(row.name, ElementList{m_pLed->getElement(0, group)});
        }
    }
    if (const HUINumberAssign* rows = rowsOf(assign.lcds)) {
        for (unsigned int i = 0; i < assign.lcds.count; ++i) {
            regist(rows[i].name, ElementList{m_pLcd->getElement(rows[i].number)});
        }
    }
    return 0;
}

// Works from the board name alone, so the assignment tables need not be kept until finalize.
unsigned int TavrinHUISubCPU::unregistElements(const char* boardName)
{
    if (boardName == nullptr) {
        return kSubCpuFail;
    }
    (void)HUISYSTEM::_unregistElements(HUISYSTEM::HUIString(boardName));
    return 0;
}

// Returns the first element under this name that offers the switch interface, which finds the push
// switch inside an encoder's list. The answer is null for a null or unknown name and for a list
// without a switch.
HUISYSTEM::ISwitchElement* TavrinHUISubCPU::getSwitchElementDirectory(const char* elementName)
{
    if (elementName == nullptr) {
        return nullptr;
    }
    HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(elementName));
    if (stack == nullptr) {
        return nullptr;
    }
    for (HUISYSTEM::IUnknownElement* element : stack->getElements()) {
        // Registration stores what getElement returned without a check in several lists, so null
        // entries are passed over here.
        if (element == nullptr) {
            continue;
        }
        if (HUISYSTEM::ISwitchElement* key = element->getElementAs<HUISYSTEM::ISwitchElement>("ISwitchElement")) {
            return key;
        }
    }
    return nullptr;
}

// Without a control application no bit is set, so the tests built on this value answer false.
unsigned int TavrinHUISubCPU::status() const
{
    return m_pControl == nullptr ? 0u : m_pControl->status();
}

// Bit value 2 tells of the connection and 8, tested below, of started applications. A status of 2
// is connected but not started; 10 is both.
bool TavrinHUISubCPU::isConnected() const
{
    return m_Initialized && (status() & 2u) != 0;
}

bool TavrinHUISubCPU::isApplicationStarted() const
{
    // The stack is tested as well because isNewFaderAppVersion uses it straight after this answers
    // true.
    return m_pStack != nullptr && (status() & 8u) != 0;
}

bool TavrinHUISubCPU::isNewFaderAppVersion() const
{
    return isApplicationStarted() && m_pStack->applicationVersion(kFaderApplication) > 1;
}

// Answers 0 and leaves the request byte untouched when the board is not connected, so a caller
// must preset that byte, as firmwareUpdateRequired does.
unsigned char TavrinHUISubCPU::version(unsigned char* request) const
{
    if (!isConnected()) {
        return 0;
    }
    return m_pControl->subcpuVersion(request);
}

unsigned int TavrinHUISubCPU::restartSubCPU()
{
    if (m_pControl == nullptr || m_pLed == nullptr) {
        return kSubCpuFail;
    }
    (void)m_pControl->resetApplicaiton();
    (void)m_pLed->eventReset(true);
    return 0;
}

// Like the request methods below, this returns 0 once the request is handed to the control
// application, whose own result is dropped. Failure means only that there is no such application.
unsigned int TavrinHUISubCPU::plioStart()
{
    if (m_pControl == nullptr) {
        return kSubCpuFail;
    }
    (void)m_pControl->issuePlioStart();
    return 0;
}

unsigned int TavrinHUISubCPU::plioSendFunctionVersionRequest()
{
    if (m_pControl == nullptr) {
        return kSubCpuFail;
    }
    (void)m_pControl->getApplicationVersion();
    return 0;
}

unsigned int TavrinHUISubCPU::startApplication()
{
    if (m_pControl == nullptr) {
        return kSubCpuFail;
    }
    (void)m_pControl->startApplication(kAllApplications);
    return 0;
}

unsigned int TavrinHUISubCPU::stopApplication()
{
    if (m_pControl == nullptr) {
        return kSubCpuFail;
    }
    (void)m_pControl->stopApplication(kAllApplications);
    return 0;
}

unsigned int TavrinHUISubCPU::pauseApplication()
{
    if (m_pControl == nullptr) {
        return kSubCpuFail;
    }
    (void)m_pControl->pauseApplication(kAllApplications);
    return 0;
}

unsigned int TavrinHUISubCPU::getSubCPUCondition()
{
    if (m_pControl == nullptr) {
        return kSubCpuFail;
    }
    (void)m_pControl->getPLIOCondition();
    return 0;
}

// Unlike the requests above, this passes on the port's own result. The port is borrowed: finalize
// neither deletes nor clears it, so it must outlive this object's use of it.
unsigned int TavrinHUISubCPU::pauseCommPort()
{
    return m_pPort == nullptr ? kSubCpuFail : m_pPort->pauseCommPort();
}

unsigned int TavrinHUISubCPU::resumeCommPort()
{
    return m_pPort == nullptr ? kSubCpuFail : m_pPort->resumeCommPort();
}

// Decides whether the board's firmware is older than the image, comparing kind first, then major,
// then minor. A board reporting 0x52 is kind 0, 4.2, so an image of kind 0, 4.3 answers true and
// one of 4.1 answers false.
bool TavrinHUISubCPU::firmwareUpdateRequired(unsigned int expected) const
{
    unsigned char request = 0;
    const unsigned char current = version(&request);
    // Zero is also what version returns for an unconnected board, so there is nothing to compare.
    if (current == 0) {
        return false;
    }
    // This comes before the decoding, so a request of 1 leads to an update whatever the two
    // versions are.
    if (request == 1) {
        return true;
    }
    unsigned int kind = 0;
    unsigned int major = 0;
    unsigned int minor = 0;
    (void)exchangeVersion(current, kind, major, minor);
    // Compared as numbers: a minor of 10 or more has no encoded form and
    // would otherwise never match, flashing the board at every start.
    if (minor > 9) {
        J_DEVICELOG("[E] TavrinHUISubCPU::firmwareUpdateRequired - version 0x%02X cannot be encoded, "
                    "not updated.(CPUName %s)\n",
                    current, m_pName != nullptr ? m_pName : "");
        return false;
    }
    uint32_t form = 0;
    uint32_t wantedKind = 0;
    int wantedMajor = 0;
    int wantedMinor = 0;
    // A non-zero result means the image's version cannot be decoded, and such an image never
    // replaces the running firmware.
    if (jlib_decodeVersion(&form, &wantedKind, &wantedMajor, &wantedMinor, nullptr, expected) != 0) {
        J_DEVICELOG("[E] TavrinHUISubCPU::firmwareUpdateRequired - image version 0x%08X is not valid.(CPUName %s)\n",
                    expected, m_pName != nullptr ? m_pName : "");
        return false;
    }
    // Only an older firmware is replaced; a newer one stays.
    return std::make_tuple(kind, major, minor) <
           std::make_tuple(wantedKind, static_cast<unsigned int>(wantedMajor), static_cast<unsigned int>(wantedMinor));
}

// Starts the update and returns whether it began; the outcome arrives later in eventUpdate, since
// this object is passed as the listener.
bool TavrinHUISubCPU::firmwareUpdate(const unsigned char* data, unsigned long size)
{
    // A control application exists only after initialize has stored the name, so m_pName can be
    // printed below without a null test.
    if (data == nullptr || size == 0 || m_pControl == nullptr) {
        return false;
    }
    std::printf("################### SubCPU Update (%s) ########################\n", m_pName);
    (void)m_pControl->setAutoUpdateRestart(false);
    // Reset after the start: an image that ended just before is reported
    // as the new one starts, and the flag tells of the new one.
    const bool started = m_pControl->firmwareUpdate(data, size, this);
    m_UpdateFailed = false;
    // Counts attempts, including those the control application did not start.
    ++m_UpdateCount;
    return started;
}

unsigned long TavrinHUISubCPU::firmwareUpdateRemainSize() const
{
    return m_pControl == nullptr ? 0ul : m_pControl->firmwareUpdateRemainSize();
}

// An absent control application counts as complete, so a caller waiting for the end is not held up
// by a board that does not exist.
bool TavrinHUISubCPU::isFirmwareUpdateComplete() const
{
    return m_pControl == nullptr || m_pControl->isFirmwareUpdateComplete();
}

// Called with the result of an update: 0 marks the board ready for restart, and any other value
// marks the update as failed. Neither branch clears the other flag.
void TavrinHUISubCPU::eventUpdate(PLIO::AppControl& control, unsigned int result)
{
    (void)control;
    if (result == 0) {
        m_ReadyForRestart = true;
    } else {
        m_UpdateFailed = true;
    }
    J_DEVICELOG("TavrinHUISubCPU::eventUpdate(0x%08X)\n", result);
}

// Level 1 gives 6, level 10 gives 1100 and level 20 gives 4095; a level outside 1 to 20 gives 0.
unsigned short TavrinHUISubCPU::exchangeBrightnessToGroupValue(unsigned int level)
{
    return level >= 1 && level <= kBrightnessLevels ? kGroupValues[level - 1] : 0;
}

unsigned int TavrinHUISubCPU::setLEDBrightness(unsigned long group, unsigned int level)
{
    if (m_pLed == nullptr) {
        return 0;
    }
    // For groups other than 3 the level also drives the sub light function: on for levels 2 to 10,
    // off for the others. Group 3 leaves that setting as it is.
    if (group != 3) {
        (void)setSubLightUp(level >= 2 && level <= 10);
    }
    unsigned short value = exchangeBrightnessToGroupValue(level);
    // Power save cuts the value to a third with whole-number division and a floor of 1, so level 5
    // sends 32 instead of 96.
    if (m_PowerSave) {
        value = static_cast<unsigned short>(value / 3);
        if (value == 0) {
            value = 1;
        }
    }
    (void)m_pLed->setGroupValue(group, value);
    return 0;
}

unsigned int TavrinHUISubCPU::setSubLightUp(bool on)
{
    if (m_pLed != nullptr) {
        (void)m_pLed->setLEDFunction(on ? 1 : 0, 1);
    }
    return 0;
}

// Uses the same two-argument call as setSubLightUp, and each method sends a fixed value for the
// argument it does not control. Calling this one therefore also sends 0 for the sub light, and
// setSubLightUp sends 1 for the fade.
unsigned int TavrinHUISubCPU::setLedFadeInOut(bool on)
{
    if (m_pLed != nullptr) {
        (void)m_pLed->setLEDFunction(0, on ? 1 : 0);
    }
    return 0;
}

unsigned int TavrinHUISubCPU::setCurrent(unsigned char current)
{
    if (m_pLed != nullptr) {
        (void)m_pLed->setOverallBrightness(1.0f, current);
    }
    return 0;
}

// Only stores the flag. Lit groups keep their values until setLEDBrightness is called for them
// again.
unsigned int TavrinHUISubCPU::setPowerSave(bool on)
{
    m_PowerSave = on;
    return 0;
}

unsigned int TavrinHUISubCPU::setFaderCommonParameter(unsigned short* values, unsigned char length)
{
    if (m_pFader == nullptr) {
        return kSubCpuFail;
    }
    (void)m_pFader->setCommonParam(values, length);
    return 0;
}

// Has no effect, yet returns 0, until the applications are started and the fader application has a
// non-zero version. Version 1 then passes false to initParam, and 2 or more passes true.
unsigned int TavrinHUISubCPU::initFaderParamApp()
{
    if (m_pFader == nullptr) {
        return kSubCpuFail;
    }
    if ((status() & 8u) != 0 && m_pStack != nullptr) {
        const unsigned char faderVersion = m_pStack->applicationVersion(kFaderApplication);
        if (faderVersion != 0) {
            (void)m_pFader->initParam(faderVersion > 1);
        }
    }
    return 0;
}

// A second entry before the exit keeps the filters saved by the first: the
// filters in force then are the cleared ones.
unsigned int TavrinHUISubCPU::onEnterDiagMode()
{
    if (m_pFader != nullptr) {
        if (!m_FiltersSaved) {
            m_pFader->saveFilter();
            m_FiltersSaved = true;
        }
        (void)m_pFader->clearAllFilter();
    }
    return 0;
}

unsigned int TavrinHUISubCPU::onExitDiagMode()
{
    // An exit without a matching entry restores nothing. Clearing the flag afterwards lets the
    // next entry save the filters afresh.
    if (m_pFader != nullptr && m_FiltersSaved) {
        m_pFader->restoreFilter();
    }
    m_FiltersSaved = false;
    return 0;
}

// Visits the existing applications in a fixed order, control first and OLED last, reading the
// pointers anew on each call.
template <typename Step>
void TavrinHUISubCPU::forEachApplication(Step step) const
{
    PLIO::AbstractApp* const order[] = {m_pControl, m_pLed,  m_pSwitch,      m_pEncoder,  m_pFader,
                                        m_pTouch,   m_pLcd,  m_pTouchPanel,  m_pOLEDCtrl};
    for (PLIO::AbstractApp* app : order) {
        if (app != nullptr) {
            step(*app);
        }
    }
}

unsigned int TavrinHUISubCPU::onReceiveSubCPUEvent()
{
    if (!m_Initialized) {
        return kSubCpuFail;
    }
    // Held for the whole walk. notifyUpdatePanel takes the LED application's mutex too, so the two
    // walks do not overlap.
    HUISYSTEM::PNLMutexLocker locker(m_pLed->getMutex());
    forEachApplication([](PLIO::AbstractApp& app) { (void)app.notifyUpdateElement(); });
    return 0;
}

unsigned int TavrinHUISubCPU::notifyUpdatePanel()
{
    if (!m_Initialized) {
        return kSubCpuFail;
    }
    HUISYSTEM::PNLMutexLocker locker(m_pLed->getMutex());
    forEachApplication([](PLIO::AbstractApp& app) { (void)app.notifyUpdatePanel(); });
    return 0;
}

// Only the LED application has work to do here, and it runs without taking the mutex.
unsigned int TavrinHUISubCPU::run()
{
    if (!m_Initialized) {
        return kSubCpuFail;
    }
    (void)m_pLed->checkUpdate();
    return 0;
}

// The fader gets every tick, while the LED application is served in phase 0 and the OLED in phase
// 1; other phases reach the fader alone. A tick before initialize is ignored and returns 0 instead
// of a failure.
unsigned int TavrinHUISubCPU::onSyncTimer(unsigned int ms, unsigned int phase)
{
    if (!m_Initialized) {
        return 0;
    }
    if (phase == 0) {
        (void)m_pLed->onSyncTimer(ms);
    } else if (phase == 1) {
        (void)m_pOLEDCtrl->onSyncTimer(ms);
    }
    (void)m_pFader->onSyncTimer(ms);
    return 0;
}

// The pointer is handed on and not remembered here, so it has to be given again after finalize and
// a new initialize.
unsigned int TavrinHUISubCPU::setOLEDLibrary(HUISYSTEM::IOLEDCtrl* oled)
{
    if (m_pOLEDCtrl != nullptr) {
        (void)m_pOLEDCtrl->setOLEDLibrary(oled);
    }
    return 0;
}

// Differs from wakeUpOLED only in the second argument, 15 here and 0 there. Without an OLED
// application both do nothing and return 0.
unsigned int TavrinHUISubCPU::sleepOLED()
{
    if (m_pOLEDCtrl != nullptr) {
        (void)m_pOLEDCtrl->setOLEDModuleSleep(0, 15);
    }
    return 0;
}

unsigned int TavrinHUISubCPU::wakeUpOLED()
{
    if (m_pOLEDCtrl != nullptr) {
        (void)m_pOLEDCtrl->setOLEDModuleSleep(0, 0);
    }
    return 0;
}

}  // namespace TAVRIN

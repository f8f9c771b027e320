// Command dispatch, replies, the diagnosis timer, the take-over of the
// panel's inputs and the forwarding of a few controls to the console GUI.
#include "TavrinHUI/Diagnostics/TavrinHUIDiagnostics.h"

#include "TavrinHUI/Diagnostics/TavrinHUIDiagNames.h"

#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinFirmwareHolder.h"
#include "TavrinCore/TavrinProductInfo.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"
#include "TavrinHUI/PanelSystem/TavrinHUISubCPU.h"
#include "UI/GUIWidget/PanelId.h"
#include "UI/HUISystem/hui_HUIEntity.h"
#include "UI/HUISystem/hui_ObjectTimer.h"
#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace TAVRIN {

namespace {

// The counterpart of the colour 0 that darkens the LEDs; setLEDForDiagTest() lights its names with
// it.
const unsigned int kDiagColourFull = 0xFFFFFFFFu;

// All bits of the mask must be set; sharing some of them is not enough. diagExec() does not record
// such an id, so a reply sent while handling it still carries the id and sequence number of the
// command recorded before.
bool diagIsControlId(unsigned int id)
{
    return (id & TavrinHUIDiagnostics::kControlBits) == TavrinHUIDiagnostics::kControlBits;
}

// Walks the entity stack of that name from the front and gives the first element that answers for
// the interface. A null name, an unknown name and a stack without such an element all give
// nullptr, so callers need just one check. Face and interfaceName must denote the same interface;
// the callers pair them by hand.
template <typename Face>
Face* diagFirstFace(const char* name, const char* interfaceName)
{
    if (name == nullptr) {
        return nullptr;
    }
    HUISYSTEM::HUIEntityStack* stack = HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name));
    if (stack == nullptr) {
        return nullptr;
    }
    for (HUISYSTEM::IUnknownElement* element : stack->getElements()) {
        if (element == nullptr) {
            continue;
        }
        if (Face* face = element->getElementAs<Face>(interfaceName)) {
            return face;
        }
    }
    return nullptr;
}

}  // namespace

// Starts idle: the timer is stopped and m_active is false, so a CMD_DIAG_END that comes before any
// start returns 0 without touching the boards.
TavrinHUIDiagnostics::TavrinHUIDiagnostics()
    : HUISYSTEM::HUIObject(nullptr),
      m_commandId(-1),
      m_sequenceNo(0),
      m_timerInterval(10),
      m_timerLastTick(0),
      m_timerSkipFirst(false),
      m_timerRunning(false),
      m_timerCommand(kNoCommand),
      m_ledCount(0),
      m_ledIndex(0),
      m_ledBoard(0),
      m_ledGroupSize(0),
      m_ledColorPhase(0),
      m_ledGroupCounter(0),
      m_ledNames(nullptr),
      m_otherSwitchHeld(false),
      m_faderNext(0),
      m_faderCursor(0),
      m_faderEnd(0),
      m_faderMoving(false),
      m_faderFirst(0),
      m_touchAndTurn(nullptr),
      m_productType(0),
      m_holdsPanel(false),
      m_active(false),
      m_elementReports(0)
{
}

TavrinHUIDiagnostics::~TavrinHUIDiagnostics()
{
    // A panel torn down in the middle of a diagnosis gets its inputs back.
    if (m_holdsPanel) {
        (void)unregistElementObserver();
    }
}

// Keeps the address, not a copy, so the board must outlive its use here. Nothing checks for
// duplicates: a board passed twice gets each board command twice. Boards have to be added before
// setCurrentHUIObject(), because collectLeds() goes by how many are registered.
unsigned int TavrinHUIDiagnostics::setSubCPU(TavrinHUISubCPU& board)
{
    m_subCPUs.push_back(&board);
    return 0;
}

// Attaching also rebuilds the LED list. Boards added afterwards do not widen what
// allLedSpecColor() and allLedBlinkState() reach until the list is collected again.
unsigned int TavrinHUIDiagnostics::setCurrentHUIObject(HUISYSTEM::HUIObject& object)
{
    (void)setParent(&object);
    return collectLeds();
}

// Caches the LED pointers of the boards in m_leds, so that the all-LED methods need no lookup by
// name. The list is emptied first, which makes a repeated call harmless. The board numbers index
// SubCpuTable: 0 is the main board, 1 to 4 the fader boards, 5 the rack board.
unsigned int TavrinHUIDiagnostics::collectLeds()
{
    m_leds.clear();
    const auto collect = [this](unsigned int board, const char* const* names, unsigned int count) {
        // The number is compared with the count of registered boards, not with their names. With
        // three boards registered, numbers 0, 1 and 2 pass, and 3, 4 and 5 are left out.
        if (board >= m_subCPUs.size()) {
            return;
        }
        for (unsigned int i = 0; i < count; ++i) {
            const std::string name = std::string(SubCpuTable[board]) + names[i];
            // An LED that is not found is left out rather than stored as null; the loops over
            // m_leds call each entry unchecked.
            if (HUISYSTEM::ILEDElement* led = findLed(name.c_str())) {
                m_leds.push_back(led);
            }
        }
    };
    collect(0, TavrinLedTable_PNCOM, TavrinLedTable_PNCOM_Num);
    for (unsigned int board = 1; board <= 4; ++board) {
        collect(board, TavrinLedTable_FD8, TavrinLedTable_FD8_Num);
    }
    collect(5, TavrinLedTable_PLCOM, TavrinLedTable_PLCOM_Num);
    return 0;
}

unsigned int TavrinHUIDiagnostics::dataChanged(const ModelFramework::IModelData& data, unsigned int kind)
{
    return HUISYSTEM::HUIObject::dataChanged(data, kind);
}

unsigned int TavrinHUIDiagnostics::dataChanged(const ModelFramework::IModelDataCollection& collection,
                                               const unsigned int* address, size_t count, unsigned int kind)
{
    return HUISYSTEM::HUIObject::dataChanged(collection, address, count, kind);
}

bool TavrinHUIDiagnostics::evaluateParameterAddress(const HUISYSTEM::HUIObject&, HUISYSTEM::HUIString&) const
{
    return true;
}

unsigned int TavrinHUIDiagnostics::modelValueChanged(unsigned int, const ModelFramework::IModelData&)
{
    return 0;
}

// Asks the product info at each call, so the connection checks do not depend on a start.
// m_productType is instead the copy that diagStart() takes.
int TavrinHUIDiagnostics::modelNow() const
{
    return static_cast<int>(TavrinProductInfo::getInstance().productType(TavrinProductInfo::GET_CURRENT));
}

// Sorts out first what must not disturb a running test, then records the command, then clears the
// panel and dispatches. The early returns therefore leave the timer, the LEDs and the recorded
// command alone. Whatever gets past them finds the timer stopped, the LEDs dark and not blinking,
// the name displays cleared and the backlight reset.
unsigned int TavrinHUIDiagnostics::diagExec(unsigned int id, unsigned int sequenceNo)
{
    // A name the command table does not hold comes as -1: it names no
    // command, so nothing can answer it, and the running test stays as it is.
    if (id == 0xFFFFFFFFu) {
        J_DEVICELOG("TavrinHUIDiagnostics::diagExec() - unknown command ignored\n");
        return kFailed;
    }
    const int command = static_cast<int>(id);
    // A timer command only changes the pace of the running test: that test
    // keeps its command, its sequence number and what it has lit.
    if (command >= ID_TIMER_1 && command <= ID_TIMER_10) {
        return onTimerCommand(command, sequenceNo);
    }
    // One tool at a time: while another holds the panel, a start is refused
    // before it touches the boards or the LEDs, and an end with no start
    // before it leaves the other tool's boards and panel alone.
    if (id == CMD_DIAG_START && !mayTakePanel()) {
        J_DEVICELOG("TavrinHUIDiagnostics::diagExec() - DIAG_START refused: the panel's inputs are held by "
                    "another tool\n");
        return kFailed;
    }
    if (id == CMD_DIAG_END && !m_active) {
        return 0;
    }
    // Has to come before dispatch(): the tests reply through m_commandId and m_sequenceNo,
    // setTimerInfo() copies the id for the timer, and elementStateChanged() picks the running test
    // by it.
    if (!diagIsControlId(id)) {
        m_commandId = command;
        m_sequenceNo = sequenceNo;
    }
    (void)stopTimer();
    (void)allLedSpecColor(0);
    (void)allLedBlinkState(0);
    (void)clearChName();
    (void)initLCDBackLight();
    return dispatch(command);
}

// ID_TIMER_1 gives 10 * 1 = 10 ms, the id after it 10 * 2 = 20 ms. The reply uses the id and
// number passed in, since the recorded ones still belong to the running test. The last tick is
// kept, so the new interval already counts for the step now being waited for. A later
// setTimerInfo() replaces it.
unsigned int TavrinHUIDiagnostics::onTimerCommand(int id, unsigned int sequenceNo)
{
    m_timerInterval = 10u * static_cast<unsigned int>(id - (ID_TIMER_1 - 1));
    return DiagFramework::DiagAccessor::replyDiagResult(id, sequenceNo, DiagFramework::DIAG_PASS, nullptr);
}

// The checks run from top to bottom and the first match wins, so a new id must not fall into a
// range tested earlier. Tests started here may finish later, from onDiagTimer() or
// elementStateChanged(); the return value is therefore no verdict on the panel.
unsigned int TavrinHUIDiagnostics::dispatch(int id)
{
    using DiagFramework::DiagAccessor;
    if (id == ID_PNC_CONNECT) {
        // The connection checks give 0 for success, while sendPassFail() takes 1 as a pass, hence
        // the reversal.
        return sendPassFail(pncConnect() == 0 ? 1 : 0);
    }
    if (id == ID_PNFD_CONNECT) {
        return sendPassFail(pfdConnect() == 0 ? 1 : 0);
    }
    if (id == ID_FSW || (id >= ID_SW_PNL && id <= ID_SW_KNOB)) {
        return switchTest(id);
    }
    if (id == ID_BACKLIGHT) {
        return lcdBacklight();
    }
    if (id >= ID_CH_NAME_1 && id <= ID_CH_NAME_4) {
        return chName(id);
    }
    switch (id) {
    case ID_ALL_LEDS:
        return allLeds();
    case ID_ALL_LEDS + 1:
        return orangeLeds();
    case ID_ALL_LEDS + 2:
        return redLeds();
    case ID_ALL_LEDS + 3:
        return greenLeds();
    case ID_ALL_LEDS + 4:
        return blueLeds();
    case ID_WHITE_LEDS:
        return whiteLeds();
    default:
        break;
    }
    if (id >= ID_LED_PNL && id <= ID_LED_PNB) {
        return ledWalk(id);
    }
    if (id >= ID_ENC_PNL && id <= ID_ENC_PNR) {
        return encoderTest(id);
    }
    switch (id) {
    case ID_FD_PNFD1:
        return faderPNFD1();
    case ID_FD_PNFD8:
        return faderPNFD8();
    case ID_FD_TOTAL:
        return faderTOTAL();
    case ID_PRODUCT_ZQ8:
        (void)writeProduct("ZQ8");
        return sendPassFail(1);
    case ID_PRODUCT_ZQ8 + 1:
        (void)writeProduct("ZQ6");
        return sendPassFail(1);
    case ID_PRODUCT_ZQ8 + 2:
        (void)writeProduct("ZQ4");
        return sendPassFail(1);
    case ID_PRODUCT_ZQ8 + 3:
        (void)writeProduct("ZQ-RACK");
        return sendPassFail(1);
    // Writes the same model as ID_PRODUCT_ZQ8 itself, but also runs deleteUpdateFile(). The next
    // id does the same for the rack model.
    case ID_PRODUCT_ZQ8 + 4:
        (void)writeProduct("ZQ8");
        (void)deleteUpdateFile();
        return sendPassFail(1);
    case ID_PRODUCT_ZQ8 + 5:
        (void)writeProduct("ZQ-RACK");
        (void)deleteUpdateFile();
        return sendPassFail(1);
    case ID_PRODUCT_UNKNOWN:
        (void)writeProduct("");
        return sendPassFail(1);
    // The two port commands send their own reply from onEveryCommPort(), so none is added here.
    case ID_I2C_ENABLE:
        return resumeCommPort();
    case ID_I2C_DISABLE:
        return pauseCommPort();
    default:
        break;
    }
    // The CMD_ ids are compared as unsigned, so the cast made in diagExec() is undone first.
    switch (static_cast<unsigned int>(id)) {
    case CMD_DIAG_INIT:
        return diagInit();
    case CMD_DIAG_START:
        return diagStart();
    // diagExec() has already stopped the timer and cleared the panel; what remains is the fail
    // reply for the recorded command.
    case CMD_ABORT:
        return sendPassFail(0);
    case CMD_DIAG_END:
        return diagEnd();
    default:
        break;
    }
    (void)DiagAccessor::replyDiagResult(m_commandId, m_sequenceNo, DiagFramework::DIAG_NOT_PROCESSED, nullptr);
    // 0 although no branch took the id: the caller learns of it from the DIAG_NOT_PROCESSED reply
    // alone.
    return 0;
}

// The clearing in diagExec() happened before the boards were restarted, so it is repeated here
// after the restart.
unsigned int TavrinHUIDiagnostics::diagInit()
{
    for (TavrinHUISubCPU* board : m_subCPUs) {
        (void)board->restartSubCPU();
        (void)board->setSubLightUp(false);
        (void)board->setLedFadeInOut(false);
    }
    (void)allLedSpecColor(0);
    (void)allLedBlinkState(0);
    (void)clearChName();
    (void)initLCDBackLight();
    return sendPassFail(1);
}

// The counterpart of diagEnd(), which reverses the board settings, the diagnosis mode and the
// take-over of the inputs. Through diagExec() it is reached only once mayTakePanel() has agreed.
// It sends no reply of its own.
unsigned int TavrinHUIDiagnostics::diagStart()
{
    for (TavrinHUISubCPU* board : m_subCPUs) {
        (void)board->setSubLightUp(false);
        (void)board->setLedFadeInOut(false);
        (void)board->onEnterDiagMode();
    }
    (void)registElementObserver();
    // From here on initLCDBackLight() and sendPanelEvent() choose between PLCOM and PNCOM names by
    // this copy.
    m_productType = modelNow();
    m_active = true;
    return 0;
}

// Outside a panel there is no other tool to keep out.
bool TavrinHUIDiagnostics::mayTakePanel()
{
    // This only asks. The take-over itself is made by secondObserverManage(), which fails when
    // there is no owner instead of allowing it.
    const TavrinHUIInputOwner* owner = TavrinHUIInputOwner::of(*this);
    return owner == nullptr || owner->mayAcquire(*this);
}

// Dropping m_active makes a second CMD_DIAG_END return early in diagExec(), so the boards are not
// switched back twice. The result is that of giving the inputs back, or 0 if they were not held.
unsigned int TavrinHUIDiagnostics::diagEnd()
{
    m_active = false;
    m_commandId = 0;
    m_sequenceNo = 0;
    for (TavrinHUISubCPU* board : m_subCPUs) {
        (void)board->setSubLightUp(true);
        (void)board->setLedFadeInOut(true);
        (void)board->onExitDiagMode();
    }
    return unregistElementObserver();
}

// Neither argument matters: whatever the reply was, the test is put away and its command
// forgotten. The inputs stay taken and m_active stays set, so another test can follow without a
// new start.
unsigned int TavrinHUIDiagnostics::diagReply(unsigned int, unsigned int)
{
    (void)stopTimer();
    for (HUISYSTEM::ILEDElement* led : m_leds) {
        (void)led->setColor(Expression::ColorFormat(0));
        (void)led->setLedBlink(static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(0), false);
    }
    (void)clearChName();
    (void)initLCDBackLight();
    m_commandId = static_cast<int>(kNoCommand);
    return 0;
}

// Called repeatedly with the current time; it does one step of the test once the interval has
// passed. The command comes from setTimerInfo(), not from m_commandId, so forgetting the recorded
// command does not by itself stop the steps. stopTimer() does.
unsigned int TavrinHUIDiagnostics::onDiagTimer(unsigned int nowMs)
{
    if (!m_timerRunning) {
        return 0;
    }
    // With a last tick of 1000 and an interval of 50, a call at 1040 does nothing and a call at
    // 1060 does a step. The last tick then becomes 1060, not 1050, so a late call shifts the
    // following steps instead of being caught up.
    if (HUISYSTEM::diffTime(nowMs, m_timerLastTick) < m_timerInterval) {
        return 0;
    }
    m_timerLastTick = nowMs;
    const int command = static_cast<int>(m_timerCommand);
    if (command == ID_BACKLIGHT) {
        (void)setLcdBrightness();
    } else if (command >= ID_LED_PNL && command <= ID_LED_PNB) {
        (void)lightInOrder();
    } else if (command >= ID_FD_PNFD1 && command <= ID_FD_TOTAL) {
        // 0 means passed and kFaderTestFailed means failed. For other results nothing is sent, and
        // the test goes on at the next step.
        const unsigned int result = faderTimer();
        if (result == 0) {
            (void)sendPassFail(1);
        } else if (result == kFaderTestFailed) {
            (void)sendFaderError();
        }
    }
    // Cleared after the step, so that the first step after setTimerInfo() can still see the flag.
    m_timerSkipFirst = false;
    return 0;
}

unsigned int TavrinHUIDiagnostics::allLEDOff()
{
    (void)allLedSpecColor(0);
    return allLedBlinkState(0);
}

// The region is cleared, made anew and then drawn with the sAllOFF image. All three calls must
// name the same region, or the image would not land in the one just made.
unsigned int TavrinHUIDiagnostics::clearChName()
{
    for (unsigned int i = 0; i < kDiagChNameCount; ++i) {
        HUISYSTEM::IOLEDCtrlElement* oled = findOLED(kDiagChNameDisplays[i]);
        // A display that is not present is no error; the remaining ones are still cleared.
        if (oled == nullptr) {
            continue;
        }
        (void)oled->clearRegion(kDiagImageRegion);
        (void)oled->makeRegion(kDiagImageRegion, 0, static_cast<MINILCD::REGIONTYPE>(1), 40, 0, 0, 589, 48);
        (void)oled->drawRegionBitmap(kDiagImageRegion, diagImage(sAllOFF), kDiagImageDescriptorSize);
    }
    return 0;
}

// Only the value 1 is a pass; 0, but also 2, is reported as a fail. The result travels in the
// reply alone: the return value is 0 for both, so callers that hand it on return 0 for a failed
// test too.
unsigned int TavrinHUIDiagnostics::sendPassFail(unsigned char pass)
{
    (void)DiagFramework::DiagAccessor::replyDiagResult(
        m_commandId, m_sequenceNo, pass == 1 ? DiagFramework::DIAG_PASS : DiagFramework::DIAG_FAIL, nullptr);
    return 0;
}

// Ties the timer to the recorded command and takes the present time as the last tick, so the first
// step comes a full interval after this call. It does not start the timer; that takes
// startTimer().
unsigned int TavrinHUIDiagnostics::setTimerInfo(unsigned int intervalMs, bool skipFirst)
{
    m_timerCommand = static_cast<unsigned int>(m_commandId);
    m_timerInterval = intervalMs;
    unsigned int now = 0;
    (void)oswrap_Get1msCount(&now);
    m_timerLastTick = now;
    m_timerSkipFirst = skipFirst;
    return 0;
}

// Sets the flag and nothing else. Without setTimerInfo() before it, the command, interval and last
// tick of an earlier run apply, and the first step may be due at once.
unsigned int TavrinHUIDiagnostics::startTimer()
{
    m_timerRunning = true;
    return 0;
}

unsigned int TavrinHUIDiagnostics::stopTimer()
{
    m_timerRunning = false;
    return 0;
}

// Reaches the LEDs that collectLeds() found, and no others.
unsigned int TavrinHUIDiagnostics::allLedSpecColor(unsigned int colour)
{
    for (HUISYSTEM::ILEDElement* led : m_leds) {
        (void)led->setColor(Expression::ColorFormat(colour));
    }
    return 0;
}

unsigned int TavrinHUIDiagnostics::allLedBlinkState(int type)
{
    for (HUISYSTEM::ILEDElement* led : m_leds) {
        (void)led->setLedBlink(static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(type), false);
    }
    return 0;
}

// Looks the name up at each call and so does not depend on m_leds. An unknown or null name is
// passed over and still gives 0.
unsigned int TavrinHUIDiagnostics::indivLedColor(const char* name, unsigned int colour)
{
    if (HUISYSTEM::ILEDElement* led = findLed(name)) {
        (void)led->setColor(Expression::ColorFormat(colour));
    }
    return 0;
}

unsigned int TavrinHUIDiagnostics::setLEDBlink(const char* name, int type)
{
    if (HUISYSTEM::ILEDElement* led = findLed(name)) {
        (void)led->setLedBlink(static_cast<HUISYSTEM::ILEDElement::LedBlinkType>(type), false);
    }
    return 0;
}

// A missing LED gives 0x220 rather than an error, so the result must not be taken as proof that
// the LED exists.
unsigned short TavrinHUIDiagnostics::getLedType(const char* name)
{
    HUISYSTEM::ILEDElement* led = findLed(name);
    return led != nullptr ? led->getLedType() : static_cast<unsigned short>(0x220);
}

// The names must be complete, board prefix included, because they are looked up as they stand.
// count must not exceed the length of the table.
unsigned int TavrinHUIDiagnostics::setLEDForDiagTest(const char* const* names, unsigned int count)
{
    for (unsigned int i = 0; i < count; ++i) {
        (void)indivLedColor(names[i], kDiagColourFull);
    }
    return 0;
}

// On the rack model the main display hangs on the PLCOM board, on the other models on PNCOM. If it
// is not found, nothing is set and the result is still 0.
unsigned int TavrinHUIDiagnostics::initLCDBackLight()
{
    const char* name = m_productType == TavrinProductInfo::PRODUCT_ZQRACK ? "PLCOM/MainLCD" : "PNCOM/MainLCD";
    if (HUISYSTEM::ILcdcElement* lcd = findLCD(name)) {
        (void)lcd->setLcdBrightness(255);
    }
    return 0;
}

HUISYSTEM::ILEDElement* TavrinHUIDiagnostics::findLed(const char* name) const
{
    return diagFirstFace<HUISYSTEM::ILEDElement>(name, "ILEDElement");
}

HUISYSTEM::ILcdcElement* TavrinHUIDiagnostics::findLCD(const char* name) const
{
    return diagFirstFace<HUISYSTEM::ILcdcElement>(name, "ILcdcElement");
}

HUISYSTEM::IOLEDCtrlElement* TavrinHUIDiagnostics::findOLED(const char* name) const
{
    return diagFirstFace<HUISYSTEM::IOLEDCtrlElement>(name, "IOLEDCtrlElement");
}

// Tells whether the element that reported is the switch of this name. Unlike the other find
// methods it does not stop at the first switch in the stack, but looks for the very object passed
// in; any other element gives nullptr.
HUISYSTEM::ISwitchElement* TavrinHUIDiagnostics::findSwitch(const char* name, HUISYSTEM::IHUIElement& element) const
{
    HUISYSTEM::HUIEntityStack* stack =
        name != nullptr ? HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name)) : nullptr;
    if (stack == nullptr) {
        return nullptr;
    }
    for (HUISYSTEM::IUnknownElement* unknown : stack->getElements()) {
        if (unknown == nullptr) {
            continue;
        }
        HUISYSTEM::ISwitchElement* face = unknown->getElementAs<HUISYSTEM::ISwitchElement>("ISwitchElement");
        // The conversion to IHUIElement comes before the comparison because the interfaces of one
        // object may lie at different addresses.
        if (face != nullptr && static_cast<HUISYSTEM::IHUIElement*>(face) == &element) {
            return face;
        }
    }
    return nullptr;
}

HUISYSTEM::IEncoderElement* TavrinHUIDiagnostics::findEncoder(const char* name) const
{
    HUISYSTEM::HUIEntityStack* stack =
        name != nullptr ? HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name)) : nullptr;
    if (stack == nullptr) {
        return nullptr;
    }
    for (HUISYSTEM::IUnknownElement* unknown : stack->getElements()) {
        if (unknown != nullptr) {
            // The first element that is not null decides. If it is no encoder the result is
            // nullptr, even if one follows further up the stack.
            return unknown->getElementAs<HUISYSTEM::IEncoderElement>("IEncoderElement");
        }
    }
    return nullptr;
}

HUISYSTEM::IFaderElement* TavrinHUIDiagnostics::findFader(const char* name) const
{
    HUISYSTEM::HUIEntityStack* stack =
        name != nullptr ? HUISYSTEM::_getEntityStack(HUISYSTEM::HUIString(name)) : nullptr;
    if (stack == nullptr) {
        return nullptr;
    }
    // A fader's stack also holds its touch sensor: the last element that is
    // a fader counts.
    const std::vector<HUISYSTEM::IUnknownElement*>& elements = stack->getElements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (*it == nullptr) {
            continue;
        }
        if (HUISYSTEM::IFaderElement* fader = (*it)->getElementAs<HUISYSTEM::IFaderElement>("IFaderElement")) {
            return fader;
        }
    }
    return nullptr;
}

// The comparison is exact, including upper and lower case, and the first registered match wins.
// Boards without a name are skipped, since strcmp must not be given null.
TavrinHUISubCPU* TavrinHUIDiagnostics::findSubCPU(const char* name) const
{
    for (TavrinHUISubCPU* board : m_subCPUs) {
        if (board->cpuName() != nullptr && name != nullptr && std::strcmp(board->cpuName(), name) == 0) {
            return board;
        }
    }
    return nullptr;
}

// 0 when a board with the model's main board name is registered and connected, else kFailed.
unsigned int TavrinHUIDiagnostics::pncConnect()
{
    const char* name = modelNow() == TavrinProductInfo::PRODUCT_ZQRACK ? "PLCOM" : "PNCOM";
    for (TavrinHUISubCPU* board : m_subCPUs) {
        if (board->cpuName() != nullptr && std::strcmp(board->cpuName(), name) == 0 && board->isConnected()) {
            return 0;
        }
    }
    return kFailed;
}

// Builds a mask of the connected fader boards, bit 0 for PNFD8_1 up to bit 3 for PNFD8_4, and
// compares it with the one for the model. The ZQ6 expects 0x0E, which is boards 2, 3 and 4; the
// ZQ4 expects 0x0C, boards 3 and 4.
unsigned int TavrinHUIDiagnostics::pfdConnect()
{
    unsigned int expected = 0;
    switch (modelNow()) {
    case TavrinProductInfo::PRODUCT_ZQ8:
        expected = 0x0F;
        break;
    case TavrinProductInfo::PRODUCT_ZQ6:
        expected = 0x0E;
        break;
    case TavrinProductInfo::PRODUCT_ZQ4:
        expected = 0x0C;
        break;
    // The rack model and an unset one have no mask to compare with, so the check fails for them.
    default:
        return kFailed;
    }
    static const char* const kFaderBoards[] = {"PNFD8_1", "PNFD8_2", "PNFD8_3", "PNFD8_4"};
    unsigned int found = 0;
    for (TavrinHUISubCPU* board : m_subCPUs) {
        if (board->cpuName() == nullptr || !board->isConnected()) {
            continue;
        }
        for (unsigned int bit = 0; bit < 4; ++bit) {
            if (std::strcmp(board->cpuName(), kFaderBoards[bit]) == 0) {
                found |= 1u << bit;
            }
        }
    }
    // The masks must be equal, so a board too many fails as well: a ZQ4 with boards 2, 3 and 4
    // connected gives 0x0E against 0x0C.
    return found == expected ? 0u : static_cast<unsigned int>(kFailed);
}

// A name that matches no row, or null, is not refused: PRODUCT_NONE is then what gets stored. A
// new model needs a row here as well as its case in dispatch().
unsigned int TavrinHUIDiagnostics::writeProduct(const char* name)
{
    static const struct {
        const char* name;
        TavrinProductInfo::ProductType type;
    } kModels[] = {{"ZQ8", TavrinProductInfo::PRODUCT_ZQ8},
                   {"ZQ6", TavrinProductInfo::PRODUCT_ZQ6},
                   {"ZQ4", TavrinProductInfo::PRODUCT_ZQ4},
                   {"ZQ-RACK", TavrinProductInfo::PRODUCT_ZQRACK}};
    TavrinProductInfo::ProductType type = TavrinProductInfo::PRODUCT_NONE;
    for (const auto& row : kModels) {
        if (name != nullptr && std::strcmp(name, row.name) == 0) {
            type = row.type;
        }
    }
    J_DEVICELOG("TavrinHUIDiagnostics::writeProduct() - model %d\n", static_cast<int>(type));
    return TavrinProductInfo::getInstance().setProductType(type, true);
}

unsigned int TavrinHUIDiagnostics::deleteUpdateFile()
{
    const std::string folder = TavrinProductInfo::getInstance().firmwarePath();
    for (const char* prefix : {TavrinFirmwareHolder::kPanelPrefix, TavrinFirmwareHolder::kRecorderPrefix}) {
        // A new holder for each prefix, so nothing loaded for the panel image carries over to the
        // recorder image.
        TavrinFirmwareHolder holder;
        (void)holder.load(folder.c_str(), prefix, TavrinFirmwareHolder::kExtension);
        // Only a holder that found a valid image is cleared; having nothing to delete is no error,
        // and the method still returns 0.
        if (holder.isValid(nullptr)) {
            (void)holder.clear(true);
        }
    }
    return 0;
}

unsigned int TavrinHUIDiagnostics::resumeCommPort()
{
    return onEveryCommPort(&TavrinHUISubCPU::resumeCommPort);
}

unsigned int TavrinHUIDiagnostics::pauseCommPort()
{
    return onEveryCommPort(&TavrinHUISubCPU::pauseCommPort);
}

// Every board is asked; a board without a port fails the command.
unsigned int TavrinHUIDiagnostics::onEveryCommPort(unsigned int (TavrinHUISubCPU::*operation)())
{
    // The results are joined with OR, so one failing board does not keep the later ones from being
    // asked. The sum is good only for a test against 0, as it may mix several error codes. With no
    // boards registered it stays 0 and the command passes.
    unsigned int combined = 0;
    for (TavrinHUISubCPU* board : m_subCPUs) {
        combined |= (board->*operation)();
    }
    (void)sendPassFail(combined == 0 ? 1 : 0);
    return combined;
}

// The name must not be null even for switching off, although only acquire() uses it. m_holdsPanel
// is not changed here, so the caller has to pair on with off itself.
unsigned int TavrinHUIDiagnostics::elementSecondObserver(const char* name, bool on)
{
    TavrinHUIInputOwner* owner = TavrinHUIInputOwner::of(*this);
    if (owner == nullptr || name == nullptr) {
        return kFailed;
    }
    if (!on) {
        return owner->release(*this);
    }
    return owner->acquire(*this, std::vector<HUISYSTEM::HUIString>{HUISYSTEM::HUIString(name)});
}

// The 210 inputs the diagnosis takes over: the foot switch, the main
// board's keys, knobs and master fader, every fader board's keys and
// faders, and the rack board's keys and knobs.
unsigned int TavrinHUIDiagnostics::secondObserverManage(bool on)
{
    TavrinHUIInputOwner* owner = TavrinHUIInputOwner::of(*this);
    if (owner == nullptr) {
        return kFailed;
    }
    if (!on) {
        return owner->release(*this);
    }
    std::vector<HUISYSTEM::HUIString> names;
    // Prefix and name are joined without a separator, so the prefix has to bring its own slash.
    const auto each = [&names](const char* prefix, const char* const* table, unsigned int count) {
        for (unsigned int i = 0; i < count; ++i) {
            names.push_back(HUISYSTEM::HUIString((std::string(prefix) + table[i]).c_str()));
        }
    };
    names.push_back(HUISYSTEM::HUIString(kTavrinFootSwitchElement));
    each("PNCOM/", TavrinSwitchTable_PNCOM, TavrinSwitchTable_PNCOM_Num);
    each("PNCOM/", TavrinEncoderTable_PNCOM, TavrinEncoderTable_PNCOM_Num);
    each("PNCOM/", TavrinFaderTable_PNCOM, TavrinFaderTable_PNCOM_Num);
    for (unsigned int board = kBoardPNFD8_1; board <= kBoardPNFD8_4; ++board) {
        each(SubCpuTable[board], TavrinSwitchTable_FD8, TavrinSwitchTable_FD8_Num);
        each(SubCpuTable[board], TavrinFaderTable_FD8, TavrinFaderTable_FD8_Num);
    }
    each("PLCOM/", TavrinSwitchTable_PLCOM, TavrinSwitchTable_PLCOM_Num);
    each("PLCOM/", TavrinEncoderTable_PLCOM, TavrinEncoderTable_PLCOM_Num);
    // The whole list goes to the owner in one call, so there is one answer for all the inputs.
    return owner->acquire(*this, names);
}

// Under the one-tool rule: refused while another tool (a calibration, the
// inspection, the debug commands) holds the panel's inputs.
unsigned int TavrinHUIDiagnostics::registElementObserver()
{
    // Already holding the inputs counts as success, so a repeated start does not ask the owner
    // again.
    if (m_holdsPanel) {
        return 0;
    }
    if (secondObserverManage(true) != 0) {
        J_DEVICELOG("TavrinHUIDiagnostics::registElementObserver() - the panel's inputs are held by another tool\n");
        return kFailed;
    }
    // Set only after the owner has agreed; otherwise unregistElementObserver() would release
    // inputs that were never taken.
    m_holdsPanel = true;
    return 0;
}

unsigned int TavrinHUIDiagnostics::unregistElementObserver()
{
    if (!m_holdsPanel) {
        return 0;
    }
    // Dropped before the release and whatever that returns, so a further call, such as the one
    // from the destructor after diagEnd(), does nothing.
    m_holdsPanel = false;
    return secondObserverManage(false);
}

// Hands each report to the test that m_commandId names, then to sendPanelEvent(). Switch and
// encoder tests end here, when their check returns 0. Fader tests only take note of the report
// here; their pass or fail reply comes from onDiagTimer().
unsigned int TavrinHUIDiagnostics::elementStateChanged(HUISYSTEM::IHUIElement& element)
{
    ++m_elementReports;
    const int command = m_commandId;
    if (command == ID_FSW || (command >= ID_SW_PNL && command <= ID_SW_KNOB)) {
        // The reply goes out before the command is forgotten, because sendPassFail() reads
        // m_commandId. Forgetting it keeps later reports from sending the pass again.
        if (switchDiagExec(element) == 0) {
            (void)sendPassFail(1);
            m_commandId = static_cast<int>(kNoCommand);
        }
    } else if (command >= ID_CH_NAME_1 && command <= ID_CH_NAME_4) {
        (void)chNameExec(element);
    } else if (command >= ID_ENC_PNL && command <= ID_ENC_PNR) {
        if (encoderDiagExec(element) == 0) {
            (void)sendPassFail(1);
            m_commandId = static_cast<int>(kNoCommand);
        }
    } else if (command >= ID_FD_PNFD1 && command <= ID_FD_TOTAL) {
        (void)faderDiagExec(element);
    }
    return sendPanelEvent(element);
}

unsigned int TavrinHUIDiagnostics::sendPanelEvent(HUISYSTEM::IHUIElement& element)
{
    const int command = m_commandId;
    // During these tests nothing is forwarded, so keys and knobs worked for a test do not operate
    // the GUI. The switch range is in two pieces: ids between ID_SW_PNF and ID_SW_PNR are still
    // forwarded, as is ID_FSW.
    if ((command >= ID_SW_PNL && command <= ID_SW_PNF) || (command >= ID_SW_PNR && command <= ID_SW_KNOB) ||
        (command >= ID_ENC_PNL && command <= ID_ENC_PNR)) {
        return 0;
    }
    const std::string prefix = m_productType == TavrinProductInfo::PRODUCT_ZQRACK ? "PLCOM/" : "PNCOM/";
    const UIWidgets::PanelId knob(2, 0, 8, 0, 0);
    // The one name serves twice: as a switch for the push and, further down, as an encoder for the
    // turn. Both are sent under the same panel id.
    const std::string knobName = prefix + "Razuv&Azod";
    if (HUISYSTEM::ISwitchElement* push = findSwitch(knobName.c_str(), element)) {
        (void)m_eventSender.sendButtonEvent(knob, push->isConducted(nullptr) ? 0 : 3, false);
        return 0;
    }
    for (unsigned int i = 0; i < TavrinSwitchTable_USERKEY_Num; ++i) {
        const std::string name = prefix + TavrinSwitchTable_USERKEY[i];
        HUISYSTEM::ISwitchElement* key = findSwitch(name.c_str(), element);
        if (key == nullptr) {
            continue;
        }
        // The first four (Library, Home, Shift, Menu) stay on the panel.
        if (i >= 4) {
            // The last number counts from the first forwarded key: table index 4 becomes 0, index
            // 5 becomes 1.
            const UIWidgets::PanelId id(0, 0, 11, 0, i - 4);
            (void)m_eventSender.sendButtonEvent(id, key->isConducted(nullptr) ? 0 : 3, false);
        }
        // Reached for the first four keys too, so their reports end here without an event.
        return 0;
    }
    HUISYSTEM::IEncoderElement* encoder = findEncoder(knobName.c_str());
    // findEncoder() gives the knob whichever element reported, so it has to be compared with the
    // reporter; otherwise every other input would send a turn.
    if (encoder != nullptr && static_cast<HUISYSTEM::IHUIElement*>(encoder) == &element) {
        const int ticks = static_cast<int>(encoder->lastticks(nullptr));
        const unsigned int speed = encoder->lastspeed(nullptr);
        (void)m_eventSender.sendEncoderEvent(knob, ticks, speed, false, false);
        std::printf("lastTicks:%d lastSpeed:%d  in HUIDiag\n", ticks, static_cast<int>(speed));
    }
    return 0;
}

}  // namespace TAVRIN

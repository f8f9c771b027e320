/*
 * Answers the diagnosis commands for the card slot and the queries whether a card is present.
 * Messages arrive in onReceiveMessage; a diagnosis request is either answered at once or stored as
 * the one pending command, which the diagnosis timer then works on in onDiagTick. An abort answers
 * the pending command with what has been observed so far, and a result message ends an LED run.
 * The timer exists between diagnosis start and end, which is why the slot detect and LED commands
 * are refused outside that span. LED and alive-line access goes through the SlotGpioAccessor
 * singleton.
 */
#include "TavrinSlot/TavrinSlotControlThread.h"

#include "TavrinAudioUnitRemote/Core/DANTE/CModelDanteManager.h"
#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/TavrinUpdateAccessor.h"
#include "TavrinDante/Svc/BCASvcCollection.h"
#include "TavrinDante/bca_plf.h"
#include "TavrinDante/slot_err.h"
#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"
#include "jlib/jlib_log.h"

#include <cstring>
#include <map>
#include <string>

namespace TAVRIN {

namespace {

using DiagFramework::DiagAccessor;

// Rows of the diagnosis command table this thread runs.
enum : int {
    CMD_SLOT_DET = 24,
    CMD_SLOT_LED = 26,
    CMD_SLOT_SPI = 27,
    CMD_SLOT_GPIO = 28,
    CMD_SLOT_UART = 29,
    CMD_SLOT_SDIO = 30,
    CMD_HL12R_DET = 92,
    CMD_HL12R_LED = 94,
    CMD_HL12R_SPI = 95,
    CMD_HL12R_GPIO = 96,
    CMD_HL12R_UART = 97,
    CMD_HL12R_SDIO = 98,
    CMD_HL12R_PORT = 99,
    CMD_HL12R_INIT = 100,
    CMD_HL12R_DIAG = 101
};

struct SlotErrorText {
    uint32_t code;
    const char* text;
};
// Codes are single bits with 0x80000000 added, and some pairs have a row of their own: 0x80000018
// joins 0x08 and 0x10 and names both contacts.
const SlotErrorText kSlotErrorTexts[] = {
    {0x80000001u, "CN851(34)"},
    {0x80000002u, "CN851(36)"},
    {0x80000004u, "CN851(49)"},
    {0x80000008u, "CN851(47)"},
    {0x80000010u, "CN851(48)"},
    {0x80000018u, "CN851(47) CN851(48)"},
    {0x80000020u, "CN851(41/42)"},
    {0x80000040u, "CN851(44/45)"},
    {0x80000060u, "CN851(41/42) CN851(44/45)"},
    {0x80001000u, "CN102(34)"},
    {0x80002000u, "CN102(36)"},
    {0x80004000u, "CN102(49)"},
    {0x80008000u, "CN102(47)"},
    {0x80010000u, "CN102(48)"},
    {0x80018000u, "CN102(47) CN102(48)"},
    {0x80020000u, "CN102(41/42)"},
    {0x80040000u, "CN102(44/45)"},
    {0x80060000u, "CN102(41/42) CN102(44/45)"},
};

// Appends one line's text while it fits whole.
void appendLine(char* buffer, uint32_t size, const char* text)
{
    // The buffer must already be terminated. The strict comparison below keeps room for the new
    // terminator: with size 16 and 10 characters used, another 10 are left out whole, not cut.
    const size_t used = std::strlen(buffer);
    const size_t length = std::strlen(text);
    if (used + length < size) {
        std::memcpy(buffer + used, text, length + 1);
    }
}

}  // namespace

// Both presence flags start as true, so a card query answered before diagCurrSlotState has read
// the lines reports a card. A pending command of -1 means that none is waiting.
TavrinSlotControlThread::TavrinSlotControlThread()
    : TavrinAppThread(1),
      m_cardPresent(true),
      m_dantePresent(true),
      m_diagMode(false),
      m_ledState{false, false},
      m_pendingCommand(-1),
      m_pendingSequence(0),
      m_gpioPendingMask(3),
      m_cardSeenMask(0),
      m_danteSeenMask(0),
      m_tickCount(0),
      m_gpioStartCode(0),
      m_resultText{},
      m_ledStep(0),
      m_ledToggle(0x01),
      m_danteManager(DANTE_CTRL::GetInsModelDanteManager()),
      m_danteDiag(nullptr),
      m_bcaRegistered(false)
{
    (void)errInitialize();
    std::memset(m_danteUpdate, 0, sizeof(m_danteUpdate));
    // Without a manager the diagnosis controller stays null, as set in the initializer list.
    if (m_danteManager != nullptr) {
        m_danteDiag = m_danteManager->GetInsDanteDiagController();
    }
}

TavrinSlotControlThread::~TavrinSlotControlThread()
{
    // Covers the case where onFinalize has not already removed the registration, which was made
    // with a reference to this object.
    if (m_bcaRegistered) {
        (void)BCA::BCASvcCollection::discardSvcThread(BCA::BCA_SVC_SLOT);
    }
    (void)bca_termSem();
    (void)errTerminate();
    (void)SlotGpioAccessor::getInstance()->term();
}

int TavrinSlotControlThread::onInitialize(const TMS::DataMap& dataMap)
{
    // The base class result is returned even if the service registration fails; that failure is
    // kept only in m_bcaRegistered, which decides whether there is anything to discard later.
    const int result = TavrinAppThread::onInitialize(dataMap);
    // The Dante model wakes the card's thread through its BCA service.
    m_bcaRegistered = BCA::BCASvcCollection::registerSvcThread(BCA::BCA_SVC_SLOT, getTaskId(), *this) == 0;
    return result;
}

int TavrinSlotControlThread::onFinalize()
{
    const int result = TavrinAppThread::onFinalize();
    // Ending the diagnosis here removes the timer and drops a pending command without a reply.
    if (m_diagMode) {
        diagEnd();
    }
    if (m_bcaRegistered) {
        (void)BCA::BCASvcCollection::discardSvcThread(BCA::BCA_SVC_SLOT);
        // Keeps the destructor from discarding the same registration a second time.
        m_bcaRegistered = false;
    }
    return result;
}

unsigned int TavrinSlotControlThread::onChangeMMSStatus(MMSSTAT state)
{
    const unsigned int result = TavrinAppThread::onChangeMMSStatus(state);
    // Reaching READY sets the card's update status to none and registers an empty information map.
    // Other states leave both alone.
    if (state == MMSSTAT_READY) {
        TavrinUpdateAccessor* card = TavrinUpdateAccessor::get(UPDATE_TARGET_CARD);
        if (card != nullptr) {
            (void)card->setStatus(UPDATE_STATUS_NONE);
            (void)card->registerUpdateInfo(false, std::map<std::string, JVariant>());
        }
    }
    return result;
}

uint32_t TavrinSlotControlThread::issueBCAEvent(uint32_t event)
{
    // The result is only cast, so a negative error code reaches the caller as a large unsigned
    // number.
    return static_cast<uint32_t>(sendEvent(event));
}

// Opens no port: it sets the first settings byte to 1 if there is a buffer, leaves the reference
// argument as it was and reports success.
uint32_t TavrinSlotControlThread::openUART(int, unsigned int, int&, uint8_t* settings)
{
    if (settings != nullptr) {
        settings[0] = 1;
    }
    return 0;
}

const char* TavrinSlotControlThread::getErrorString(uint32_t code)
{
    // The match is exact, so a combination without its own row gives null: 0x80000003 finds
    // nothing although 0x80000001 and 0x80000002 are both listed.
    for (const SlotErrorText& row : kSlotErrorTexts) {
        if (row.code == code) {
            return row.text;
        }
    }
    return nullptr;
}

int TavrinSlotControlThread::onReceiveMessage(const TMS::AbstractMessage& message)
{
    switch (message.messageId()) {
    case kCommandId: {
        const char* command = message.data("CommandName").toString();
        const char* target = message.data("Target").toString();
        // Both texts may be absent from the message, so they are tested for null before strcmp
        // reads them.
        if (command != nullptr && target != nullptr && std::strcmp(command, "Initialize") == 0 &&
            std::strcmp(target, "HL12-R") == 0) {
            (void)sendEvent(17);
        }
        return 0;
    }
    case DiagAccessor::REQUEST_ID: {
        const char* name = message.data("CommandName").toString();
        // The name is passed along with the id, because a request whose id is not in the command
        // table can only be answered by name.
        diagReqCmdEntry(DiagAccessor::getCommandId(name), message.data("SequenceNo").toUInt32(), name);
        return 0;
    }
    case DiagAccessor::RESULT_ID:
        onDiagResult(message);
        return 0;
    case kCardDetectId:
        answerCardDetect(message);
        return 0;
    default:
        return 0;
    }
}

void TavrinSlotControlThread::answerCardDetect(const TMS::AbstractMessage& message)
{
    const char* thread = message.data("ThreadName").toString();
    // The thread name is the address for the answer; without it there is nowhere to send one.
    if (thread == nullptr) {
        return;
    }
    const TMS::ThreadStatus status = getStatus();
    // Three answers are possible: 1 for present, 0 for absent, and 0x80000000 while the thread is
    // in a status other than STOP, RUN or PAUSE.
    uint32_t detected = 0x80000000u;
    if (status == TMS::STOP || status == TMS::RUN || status == TMS::PAUSE) {
        detected = m_cardPresent ? 1 : 0;
    }
    TMS::AbstractMessage answer;
    (void)answer.initialize(TMS::MESSAGE_TYPE_USER, kCardDetectId);
    (void)answer.addData("CardDet", static_cast<unsigned int>(detected));
    // The answer carries the same message id as the query. A failed send is logged and not
    // repeated.
    const int sent = answer.send(thread);
    if (sent != 0) {
        (void)outputLog("[i] SlotControlThread - CardDetResult send failed: 0x%08x\n", static_cast<unsigned int>(sent));
    }
}

// Takes results that were decided elsewhere, so it cleans up and sends no reply of its own.
void TavrinSlotControlThread::onDiagResult(const TMS::AbstractMessage& message)
{
    const char* name = message.data("CommandName").toString();
    if (name == nullptr) {
        return;
    }
    if (std::strcmp(name, "SLOT_LED") == 0 || std::strcmp(name, "HL12R_LED") == 0) {
        if (m_diagMode) {
            ledsOff();
        } else {
            J_DEVICELOG("[E] TavrinSlotControlTread::diagLedStop - not in diag mode !\n");
        }
        // Drops the pending command whichever one it is, also outside diagnosis mode.
        dropPending();
    } else if (std::strcmp(name, "HL12R_DIAG") == 0) {
        // Only the second entry is cleared; the first keeps its content.
        std::memset(&m_danteUpdate[1], 0, sizeof(m_danteUpdate[1]));
    }
}

void TavrinSlotControlThread::reply(int id, uint32_t sequenceNo, bool pass, const char* text)
{
    (void)DiagAccessor::replyDiagResult(id, sequenceNo, pass ? DiagFramework::DIAG_PASS : DiagFramework::DIAG_FAIL,
                                        text);
}

// There is a single slot for a waiting command. A new one overwrites the previous one, which then
// gets no reply.
void TavrinSlotControlThread::makePending(int id, uint32_t sequenceNo)
{
    m_pendingCommand = id;
    m_pendingSequence = sequenceNo;
    m_tickCount = 0;
}

void TavrinSlotControlThread::dropPending()
{
    // Negative on purpose: onTimer passes ticks on only for values of 0 and above.
    m_pendingCommand = -1;
    m_pendingSequence = 0;
    m_tickCount = 0;
}

void TavrinSlotControlThread::diagStart()
{
    m_diagMode = true;
    // Done before the timer starts, so that a command left from earlier gets no ticks in the new
    // session.
    dropPending();
    (void)timers().addTimer(kDiagTimer, kDiagPeriodMs, false, *this);
    (void)timers().getTimer(kDiagTimer).start();
}

// A command still waiting is dropped without a reply; only the end request itself is answered, by
// the caller.
void TavrinSlotControlThread::diagEnd()
{
    (void)timers().getTimer(kDiagTimer).stop();
    (void)timers().deleteTimer(kDiagTimer, false);
    dropPending();
    m_diagMode = false;
}

void TavrinSlotControlThread::diagReqCmdEntry(int id, uint32_t sequenceNo, const char* name)
{
    switch (id) {
    case DiagAccessor::DIAG_INIT:
        reply(id, sequenceNo, true, nullptr);
        return;
    case DiagAccessor::DIAG_START:
        diagStart();
        reply(id, sequenceNo, true, nullptr);
        return;
    case DiagAccessor::DIAG_END:
        diagEnd();
        reply(id, sequenceNo, true, nullptr);
        return;
    case DiagAccessor::ABORT:
        // The abort gets no reply under its own id. onDiagAbort answers with the id and sequence
        // number of the pending command, or sends nothing if none is waiting.
        onDiagAbort();
        return;
    case CMD_SLOT_DET:
        // Detection is worked out over several timer ticks, and the timer exists only in diagnosis
        // mode.
        if (!m_diagMode) {
            J_DEVICELOG("[E] TavrinSlotControlTread::diagSlotDetect - not in diag mode !\n");
            reply(id, sequenceNo, false, nullptr);
            return;
        }
        // Cleared so that levels seen in an earlier run cannot complete this one.
        m_cardSeenMask = 0;
        m_danteSeenMask = 0;
        makePending(id, sequenceNo);
        return;
    case CMD_SLOT_LED:
    case CMD_HL12R_LED:
        if (!m_diagMode) {
            J_DEVICELOG("[E] TavrinSlotControlTread::diagLedStart - not in diag mode !\n");
            reply(id, sequenceNo, false, nullptr);
            return;
        }
        // The blinking has no end of its own; the command waits until a result message, an abort,
        // the end of diagnosis or another command takes its place.
        makePending(id, sequenceNo);
        return;
    case CMD_SLOT_SPI:
    case CMD_HL12R_SPI:
        // The desktop slot has no SPI line to check: say so at once rather
        // than leave the console waiting for a verdict that never comes.
        (void)DiagAccessor::replyDiagResult(id, sequenceNo, DiagFramework::DIAG_NOT_PROCESSED, nullptr);
        return;
    case CMD_SLOT_GPIO:
    case CMD_HL12R_GPIO: {
        m_gpioPendingMask = 3;
        m_gpioStartCode = diagGpioStart();
        // No line is confirmed by the start step: the check fails at once.
        reply(id, sequenceNo, false, getErrorString(m_gpioStartCode));
        dropPending();
        m_gpioPendingMask = 3;
        m_cardSeenMask = 0;
        m_danteSeenMask = 0;
        m_resultText[0] = '\0';
        return;
    }
    case CMD_SLOT_UART:
    case CMD_SLOT_SDIO:
    case CMD_HL12R_UART:
    case CMD_HL12R_SDIO:
    case CMD_HL12R_PORT:
    case CMD_HL12R_INIT:
        reply(id, sequenceNo, true, nullptr);
        return;
    case CMD_HL12R_DET: {
        // A state of 0 means nothing is missing and gives a pass. Otherwise the reply carries the
        // names of the missing contacts, for example "CN102(36) ".
        const uint32_t state = diagCurrSlotState(m_resultText, kResultTextSize);
        reply(id, sequenceNo, state == 0, m_resultText);
        return;
    }
    case CMD_HL12R_DIAG:
        std::memset(&m_danteUpdate[1], 0, sizeof(m_danteUpdate[1]));
        makePending(id, sequenceNo);
        return;
    default:
        // Not a slot command: a verdict of PASS would claim a check that
        // never ran.
        if (DiagAccessor::getCommandName(id) != nullptr) {
            // An id found in the command table is answered by id, any other by name. With neither,
            // no reply is sent.
            reply(id, sequenceNo, false, nullptr);
        } else if (name != nullptr) {
            (void)DiagAccessor::replyDiagResult(name, sequenceNo, DiagFramework::DIAG_FAIL, nullptr);
        }
        return;
    }
}

int TavrinSlotControlThread::onTimer(unsigned int timerId, unsigned int count)
{
    const int result = TavrinAppThread::onTimer(timerId, count);
    // The timer keeps running through the whole diagnosis, so ticks with no command waiting are
    // ignored here.
    if (timerId == kDiagTimer && m_pendingCommand >= 0) {
        onDiagTick();
    }
    return result;
}

void TavrinSlotControlThread::onDiagTick()
{
    ++m_tickCount;
    switch (m_pendingCommand.load()) {
    case CMD_SLOT_DET:
        // Bit 2 records a tick with the card detected and bit 1 a tick without it, so 3 means that
        // both levels have been seen. A card present at first gives 2, and taking it out makes it
        // 3.
        m_cardSeenMask |= isCardDetected() ? 2 : 1;
        m_danteSeenMask |= isDanteDetected() ? 2 : 1;
        // Both lines must have changed at least once before the test passes. There is no time
        // limit; an abort ends a test that never gets this far.
        if (m_cardSeenMask == 3 && m_danteSeenMask == 3) {
            reply(m_pendingCommand, m_pendingSequence, true, nullptr);
            dropPending();
        }
        return;
    case CMD_SLOT_LED:
    case CMD_HL12R_LED:
        ledStep();
        return;
    case CMD_HL12R_DIAG:
        // The first tick after the request completes the command with a pass.
        reply(m_pendingCommand, m_pendingSequence, true, nullptr);
        J_DEVICELOG("[i] diagHL12R : BK2 Restart : finish\n");
        dropPending();
        return;
    default:
        return;
    }
}

void TavrinSlotControlThread::onDiagAbort()
{
    // Read once at the start, so the branch taken and the reply refer to the same command.
    const int id = m_pendingCommand;
    const uint32_t sequence = m_pendingSequence;
    switch (id) {
    case CMD_SLOT_DET:
        // The card line is judged first, so if both lines are incomplete only CN851(34) is
        // reported. CN851(36) appears when the card line has passed and the other has not.
        if (m_cardSeenMask != 3) {
            reply(id, sequence, false, getErrorString(0x80000001u));
        } else if (m_danteSeenMask != 3) {
            reply(id, sequence, false, getErrorString(0x80000002u));
        } else {
            reply(id, sequence, true, nullptr);
        }
        dropPending();
        return;
    case CMD_SLOT_LED:
    case CMD_HL12R_LED:
        // The LEDs go dark before the failure is reported, since no further tick will change them
        // once the command is dropped.
        ledsOff();
        reply(id, sequence, false, nullptr);
        dropPending();
        return;
    case CMD_HL12R_DIAG:
        reply(id, sequence, false, nullptr);
        dropPending();
        return;
    default:
        // With nothing pending the id is -1 and ends up here, so such an abort gets no reply.
        return;
    }
}

void TavrinSlotControlThread::ledStep()
{
    if (!m_diagMode) {
        return;
    }
    // The LEDs change on one call in five and hold their state during the other four.
    if (m_ledStep == 0) {
        m_ledState[0] = (m_ledToggle & 0x01) != 0;
        m_ledState[1] = (m_ledToggle & 0x02) != 0;
        // Flips both bits, so exactly one LED is lit at a time: 0x01 lights LED 0, the next change
        // gives 0x02 and lights LED 1.
        m_ledToggle ^= 0x03;
        SlotGpioAccessor* gpio = SlotGpioAccessor::getInstance();
        (void)gpio->setLedLight(SLOT_LED_0, m_ledState[0]);
        (void)gpio->setLedLight(SLOT_LED_1, m_ledState[1]);
    }
    // Counts 0 to 4 and is not reset when the LEDs are switched off, so a later run may wait up to
    // four ticks before its first change.
    m_ledStep = static_cast<uint8_t>((m_ledStep + 1) % 5);
}

// Clears the remembered states together with the lines. The step counter and the toggle pattern
// keep their values.
void TavrinSlotControlThread::ledsOff()
{
    m_ledState[0] = false;
    m_ledState[1] = false;
    SlotGpioAccessor* gpio = SlotGpioAccessor::getInstance();
    (void)gpio->setLedLight(SLOT_LED_0, false);
    (void)gpio->setLedLight(SLOT_LED_1, false);
}

// Collects every missing contact in one pass, as text in the buffer and as bits in the return
// value. A result of 0 means that all three checks succeeded.
uint32_t TavrinSlotControlThread::diagCurrSlotState(char* buffer, uint32_t size)
{
    if (buffer == nullptr || size == 0) {
        return 0x80000000u;
    }
    buffer[0] = '\0';
    // Refreshes the flags as well as the report; answerCardDetect uses m_cardPresent for later
    // queries.
    m_cardPresent = isCardDetected();
    m_dantePresent = isDanteDetected();
    // One new sample is taken before the mode is read. Directly after init that sample only sets
    // the time base, so the mode can still read as dead on the first call.
    SlotGpioAccessor* gpio = SlotGpioAccessor::getInstance();
    (void)gpio->refleshBcaGpiAlive();
    // 0 is the dead mode, so a read that leaves it unwritten counts as missing.
    uint8_t auxb = 0;
    (void)gpio->getBcaBK2Alive(&auxb);
    uint32_t missing = 0;
    if (!m_cardPresent) {
        appendLine(buffer, size, "CN102(34) ");
        // Bits are combined: with both the card and the Dante line missing the result is
        // 0x80003000. A bit is set even if its text no longer fits in the buffer.
        missing |= 0x80001000u;
    }
    if (!m_dantePresent) {
        appendLine(buffer, size, "CN102(36) ");
        missing |= 0x80002000u;
    }
    // Safe mode counts as present too, because the module is then still pulsing the line.
    if (auxb != SlotGpioAccessor::AUXB_NORMAL_MODE && auxb != SlotGpioAccessor::AUXB_SAFE_MODE) {
        appendLine(buffer, size, "CN102(49) ");
        missing |= 0x80004000u;
    }
    return missing;
}

}  // namespace TAVRIN

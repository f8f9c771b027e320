/*
 * Drives the client end of a line-based control protocol over one connection. Received bytes pass
 * through the session's decoder, and a complete line goes first to the sequence filter, then to a
 * command object made by a factory. Outgoing calls check the state, build a line in one shared
 * buffer and hand it to the connection; sent writes are remembered so that a refused one can be
 * read back. The outer client sends one step of a connect sequence at a time, and the reply seen
 * in the filter triggers the next. Call initialize, then start, then associate once negotiated.
 */
#include "SCPServer/ScpCore/ScpClient.h"

#include "jlib/jlib_log.h"

#include <cstdio>
#include <cstring>

namespace SCP {

namespace {

// A second initialize() gets this code too, so it does not by itself prove that the client is
// still uninitialized.
const uint32_t kNotInitialized = 0x8000000Au;
const uint32_t kWrongState = 13;
// Same value as the general send failure used below, so the code alone does not tell a full send
// buffer from a failed send.
const uint32_t kNoRoom = 0x80000000u;
const uint32_t kBusy = 0x80000008u;
const uint32_t kReadFailed = 0x8000000Cu;
const uint32_t kNotSent = 0x80000006u;
// The decoder lost its place: the rest of the line is skipped.
const uint32_t kRunResync = 12;
// Reads of one call: a peer that never stops sending does not hold the
// owner's task; the socket calls again for what is left.
const uint32_t kReadsPerCall = 8;

// Commands whose replies are matched with the pending writes. A new command sent through
// sendWrite() needs its name here as well, or its entry stays in the list until newer writes push
// it out.
const char* const kWriteCommands[] = {"set", "setn", "sett", "setr"};

bool isWriteCommand(const ScpString& name)
{
    for (const char* write : kWriteCommands) {
        if (scpUnquotedEquals(name, write, JLIB::COMPARE_IGNORE_CASE)) {
            return true;
        }
    }
    return false;
}

// Latin-1 of a word for log lines.
void toLogText(const ScpString* word, char* out, uint32_t size)
{
    // One byte is kept back for the terminator: a 33-byte buffer takes at most 32 characters. A
    // null word gives an empty string, and the size must be at least 1.
    uint32_t n = 0;
    if (word != nullptr) {
        for (ScpString::const_iterator it = word->begin(); it != word->end() && n + 1 < size; ++it) {
            const unsigned int c = it->get();
            out[n++] = c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
        }
    }
    out[n] = '\0';
}

}  // namespace

// ---- engine ----------------------------------------------------------------

ScpBaseClient::ScpBaseClient()
    : m_started(false),
      m_pfnWakeup(nullptr),
      m_ownerTask(0),
      m_pConnection(nullptr),
      m_pFilter(nullptr),
      m_pDevice(nullptr),
      m_pParameters(nullptr),
      m_pMeters(nullptr),
      m_pReceiveBuff(JLIB::JNew<uint8_t>(getScpHeapId(), "ScpBaseClient::m_pReceiveBuff", kReceiveSize)),
      m_writeCount(0),
      m_skipToLineEnd(false),
      m_refused(0)
{
    (void)ScpGetTaskId(&m_ownerTask);
    // A meter line carries up to 150 values after four words.
    m_session.setWordCapacity(kLineWords);
    (void)m_sendStream.initialize(getScpHeapId(), kStreamSize);
}

ScpBaseClient::~ScpBaseClient()
{
    if (m_pReceiveBuff != nullptr) {
        (void)JLIB::JDelete(m_pReceiveBuff);
    }
}

// Works once. The constructor cannot report a failed allocation, so its buffers are checked here,
// before any pointer is stored. The connection, device, parameters and meters are kept as plain
// pointers and are not released by this class, so they must outlive it. The observer is ignored at
// this level.
uint32_t ScpBaseClient::initialize(ScpClientWakeupFunction wakeup, VCOM::IVCom& connection, IScpSynchronizeObserver*,
                                   ScpDeviceReporter& device, ScpParameter& parameters, ScpMeterReporter& meters)
{
    if (isInitialized()) {
        return kNotInitialized;
    }
    if (m_pReceiveBuff == nullptr || m_sendStream.getPointer() == nullptr || m_session.initialize(1) != 0) {
        return 0x80000000u;
    }
    m_pfnWakeup = wakeup;
    m_pConnection = &connection;
    m_pDevice = &device;
    m_pParameters = &parameters;
    m_pMeters = &meters;
    return 0;
}

// The session starts here only if the connection is already up; otherwise onConnected() starts it
// later. The sequence is not used by the engine, because stepping through it is the work of
// ScpClient.
uint32_t ScpBaseClient::start(const IScpConnectSequence*)
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    m_started = true;
    if (m_pConnection->isConnected()) {
        (void)m_session.start();
    }
    return 0;
}

// Leaves the connection itself open. The pending writes are forgotten because onReceived() turns
// data away once m_started is false, so their replies would not be seen.
uint32_t ScpBaseClient::stop()
{
    m_started = false;
    (void)m_session.stop();
    m_writeCount = 0;
    m_skipToLineEnd = false;
    return 0;
}

uint32_t ScpBaseClient::associate(bool, const IScpConnectSequence*)
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    return m_started ? 0 : kWrongState;
}

// The engine knows nothing of connect steps, so being started on a live connection is enough here.
// isInitialized() comes first because it guards the use of m_pConnection.
bool ScpBaseClient::isNegotiated() const { return isInitialized() && m_pConnection->isConnected() && m_started; }

unsigned int ScpBaseClient::onConnected(unsigned int, signed char)
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    if (m_started) {
        (void)m_session.start();
    }
    return 0;
}

unsigned int ScpBaseClient::onConnectionFailed(unsigned int userId, signed char sessionId, VCOM::ConnectionError)
{
    return onDisconnected(userId, sessionId);
}

// m_started is left as it is: the next onConnected() then starts the session again without a new
// start().
unsigned int ScpBaseClient::onDisconnected(unsigned int, signed char)
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    // Settings agreed with the server and half-read lines end with the
    // connection.
    (void)m_session.stop();
    if (m_session.decoderPtr() != nullptr) {
        m_session.decoderPtr()->reset();
    }
    m_writeCount = 0;
    m_skipToLineEnd = false;
    return 0;
}

// Reads a block, then feeds it to run() line by line until it is used up. A read result of 0 ends
// the call; another result that is not an error leads to a further read, up to kReadsPerCall.
unsigned int ScpBaseClient::onReceived(unsigned int userId, signed char sessionId)
{
    if (!isInitialized() || m_pDevice == nullptr || m_pParameters == nullptr || m_pMeters == nullptr) {
        return kNotInitialized;
    }
    if (!m_started) {
        return kWrongState;
    }
    VCOM::IVCom* session = m_pConnection->getSession(sessionId);
    if (session == nullptr) {
        return 0x80000002u;
    }
    const uint8_t port = static_cast<uint8_t>(userId);
    for (uint32_t reads = 0; reads < kReadsPerCall; ++reads) {
        unsigned int received = 0;
        const unsigned int rc = session->receive(m_pReceiveBuff, kReceiveSize, received);
        if (scpIsError(rc)) {
            return kReadFailed;
        }
        uint32_t position = 0;
        // The reported size is capped at the buffer's, so that the walk below cannot leave the
        // buffer.
        uint32_t remaining = received > kReceiveSize ? kReceiveSize : received;
        while (remaining > 0) {
            // Still inside a line that could not be decoded. With 10 bytes left and the line feed
            // at offset 3, skip is 4, the flag clears and the 6 bytes after it go to the decoder.
            // Without a line feed all 10 are dropped and the flag carries over to the next read.
            if (m_skipToLineEnd) {
                const void* end = std::memchr(m_pReceiveBuff + position, '\n', remaining);
                const uint32_t skip = end == nullptr ? remaining
                                                     : static_cast<uint32_t>(static_cast<const uint8_t*>(end) -
                                                                             (m_pReceiveBuff + position)) + 1;
                m_skipToLineEnd = end == nullptr;
                position += skip;
                remaining -= skip;
                continue;
            }
            uint32_t consumed = 0;
            const uint32_t result = run(port, m_pReceiveBuff + position, remaining, &consumed);
            if (consumed > remaining) {
                consumed = remaining;
            }
            position += consumed;
            remaining -= consumed;
            // A resync may go on even with nothing consumed, because run() has then set
            // m_skipToLineEnd and the next pass drops at least one byte. For other results, zero
            // progress must end the loop or it would spin on the same bytes.
            if (result != kRunResync && ((result & 0xFFFFu) == kRunIncomplete || consumed == 0)) {
                break;
            }
        }
        if (rc == 0) {
            return 0;
        }
    }
    return 0;
}

// Decodes at most one line and reports through consumed how many bytes it took, so the caller can
// come back for the rest. An unfinished line gives kRunIncomplete, and the decoder is deliberately
// not cleared then: its state is what the next bytes continue from.
uint32_t ScpBaseClient::run(uint8_t port, const uint8_t* bytes, uint32_t length, uint32_t* consumed)
{
    ScpAbstractDecoder* decoder = m_session.decoderPtr();
    if (decoder == nullptr) {
        return 0x80000002u;
    }
    uint32_t used = 0;
    const uint32_t decoded = decoder->decode(bytes, length, used);
    if (consumed != nullptr) {
        *consumed = used;
    }
    if (scpIsError(decoded)) {
        // The line cannot be read: start afresh after its end.
        decoder->clearAll();
        // If the last byte taken was the line feed, the bad line is already over, and skipping
        // would swallow the good line after it. The test for zero comes first because bytes[used -
        // 1] needs at least one byte.
        m_skipToLineEnd = used == 0 || bytes[used - 1] != '\n';
        refuse("malformed line");
        return kRunResync;
    }
    if (decoded != kScpDecodeComplete) {
        return kRunIncomplete;
    }
    // References into the decoder, not copies: they are used until dispatch() returns, so
    // clearAll() has to wait until after it.
    const ScpUnicodeStringTable& keys = decoder->getKeyTable();
    const ScpUnicodeStringTable& data = decoder->getDataTable();
    (void)m_pDevice->onHeartbeat(port);
    // The heartbeat above is reported before the content is looked at, so an empty line or an
    // over-long one counts as a sign of life too. An empty line has no data and goes no further.
    uint32_t result = kScpDecodeComplete;
    if (decoder->hasOverflowed()) {
        // A word or a line longer than the client reads is refused whole,
        // never acted on cut. Only its first word, which a cut word can
        // never equal, tells a reply: a refused reply still ends the step
        // awaiting it, unanswered, so a rack whose answer does not fit is
        // not waited for until the step times out.
        refuse("over-long word or line");
        if (m_pFilter != nullptr && ScpClientCommand::getElementType(keys, data) == kScpClientReply) {
            m_pFilter->onRefusedReply(port);
        }
    } else if (data.size() > 0) {
        result = dispatch(port, keys, data);
    }
    // A command that switched the format has replaced the decoder.
    if (m_session.decoderPtr() == decoder) {
        decoder->clearAll();
    }
    return result;
}

// Handles one whole line. The filter is asked first, then the result is logged and matched with
// pending writes, and last the command object applies the content. The order matters: a line held
// back by the filter is neither counted as refused nor taken as the answer to a write.
uint32_t ScpBaseClient::dispatch(uint8_t port, const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data)
{
    const ScpString* name = ScpClientCommand::getNameString(keys, data);
    IScpClientCommandFactory* factory = name != nullptr ? findClientCommandFactory(*name) : nullptr;
    // This call can do more than answer yes or no: when the line is the awaited reply, the filter
    // sends the next connect step from inside it, before the current line is applied below.
    if (m_pFilter != nullptr && m_pFilter->isFiltered(port, keys, data)) {
        return kScpDecodeComplete;
    }
    const ScpClientCommand::ScpResultId id = ScpClientCommand::getResultId(keys, data);
    if (id == ScpClientCommand::RESULT_ERROR) {
        char command[33];
        char error[33];
        toLogText(name, command, sizeof(command));
        toLogText(ScpClientCommand::getString(2, "errorid", keys, data), error, sizeof(error));
        J_DEVICELOG("[W] ScpBaseClient::run - the device refused \"%s\": %s\n", command, error);
        ++m_refused;
    }
    // A line that merely carries a write's name is not enough. Without one of these three results
    // it answers nothing, and the pending entry stays.
    if (name != nullptr && isWriteCommand(*name) &&
        (id == ScpClientCommand::RESULT_OK || id == ScpClientCommand::RESULT_OKM || id == ScpClientCommand::RESULT_ERROR)) {
        onWriteReply(*name, id == ScpClientCommand::RESULT_ERROR);
    }
    // A name with no factory is passed over as a handled line, so an unknown command does not
    // disturb the stream.
    if (factory == nullptr) {
        return kScpDecodeComplete;
    }
    uint32_t result = kScpDecodeComplete;
    ScpClientCommand* command = factory->create();
    if (command != nullptr) {
        // Bundles the places a command may report to. It lives on the stack for this one call, so
        // it is gone once the command has been handled.
        ScpInfoReporter reporter(m_pDevice, m_pParameters, m_pMeters, &m_session);
        // A wrong format is only noted in the debug output: the line itself was read whole, so the
        // result stays complete and the lines after it are still handled.
        if (command->receive(port, keys, data, reporter) == SCP_ERROR_WRONG_FORMAT) {
            (void)ScpDebugOutput("SCP_ERROR_ID_WRONG_FORMAT:\n");
        }
    } else {
        result = SCP_ERROR_WRONG_FORMAT;
    }
    (void)factory->destroy(command);
    return result;
}

// Counts into the same m_refused as the error answers in dispatch(), so that number mixes lines
// this client turned away with commands the device turned down.
void ScpBaseClient::refuse(const char* why)
{
    ++m_refused;
    J_DEVICELOG("[W] ScpBaseClient::run - %s from the device refused\n", why);
}

// Appends to a list ordered from oldest to newest, which onWriteReply() relies on. When the list
// is full, the entries move down one place and the new one takes the last slot.
void ScpBaseClient::noteWrite(const char* command, uint32_t index, uint32_t x, uint32_t y)
{
    if (m_writeCount == kPendingWrites) {
        // Never answered: the oldest is forgotten.
        std::memmove(&m_writes[0], &m_writes[1], sizeof(PendingWrite) * (kPendingWrites - 1));
        --m_writeCount;
    }
    PendingWrite& write = m_writes[m_writeCount++];
    (void)snprintf(write.command, sizeof(write.command), "%s", command);
    write.index = index;
    write.x = x;
    write.y = y;
}

// A reply is paired with the oldest pending write of the same command, since the address in the
// reply is not compared. With set 5, setn 7 and set 9 pending, a setn reply removes 7 and leaves 5
// and 9; a set reply after that removes 5.
void ScpBaseClient::onWriteReply(const ScpString& command, bool refused)
{
    for (uint32_t i = 0; i < m_writeCount; ++i) {
        if (!scpUnquotedEquals(command, m_writes[i].command, JLIB::COMPARE_IGNORE_CASE)) {
            continue;
        }
        // Copied out first, because the move below overwrites this slot. The move closes the gap:
        // with 3 entries and i = 0 two are shifted, and for the last entry none.
        const PendingWrite write = m_writes[i];
        std::memmove(&m_writes[i], &m_writes[i + 1], sizeof(PendingWrite) * (m_writeCount - i - 1));
        --m_writeCount;
        if (refused) {
            // Our copy holds what the device would not take: read its own.
            (void)sendGET(write.index, write.x, write.y);
        }
        return;
    }
}

// Without a parameter table an address counts as unknown. The cast gives both branches of the
// conditional the same type.
uint32_t ScpBaseClient::getIndexFromAddress(uint32_t& index, const ScpString& address) const
{
    return m_pParameters == nullptr ? static_cast<uint32_t>(SCP_ERROR_UNKNOWN_ADDRESS)
                                    : m_pParameters->getIndexFromAddress(index, address);
}

uint32_t ScpBaseClient::getMeterIndexFromAddress(uint32_t& index, const ScpString& address) const
{
    return m_pMeters == nullptr ? static_cast<uint32_t>(SCP_ERROR_UNKNOWN_ADDRESS)
                                : m_pMeters->getIndexFromAddress(index, address);
}

// Returns 0 only when the connection took the whole line. The port is not used: lines of all ports
// go out on the same connection.
uint32_t ScpBaseClient::sendToServer(uint8_t, const uint8_t* bytes, uint32_t length)
{
    if (m_pConnection == nullptr || bytes == nullptr || length == 0) {
        return 0x80000000u;
    }
    // Never part of a line: a line that does not fit whole waits.
    if (m_pConnection->getRemainSendBuff() < length) {
        return kNoRoom;
    }
    unsigned int sent = 0;
    // A short send is a failure too, even if the connection reported no error.
    return scpIsError(m_pConnection->send(bytes, length, sent)) || sent != length ? 0x80000000u : 0;
}

// Shared gate of the send functions. Not being started or connected gives kBusy, which callers can
// tell from the general failure for a missing initialize() or parameter table.
uint32_t ScpBaseClient::checkSend(bool needsParameters) const
{
    if (!isInitialized()) {
        return 0x80000000u;
    }
    if (!m_started || !m_pConnection->isConnected()) {
        return kBusy;
    }
    return needsParameters && m_pParameters == nullptr ? 0x80000000u : 0;
}

// Builds the line in the format and encoding the session holds at this moment, so a format change
// affects the next command. m_sendStream is shared with onFoundDirty(), so a line must be handed
// over before the next one is built.
uint32_t ScpBaseClient::sendCommand(const ScpClientCommand& command)
{
    const uint32_t rc = command.makeCommand(m_session.getScpFormat(), m_session.getEncoding(), m_sendStream);
    if (rc != 0) {
        return rc;
    }
    return sendToServer(0, m_sendStream.getPointer(), m_sendStream.getDataSize()) == 0 ? 0 : 0x80000000u;
}

// Turns the parameter index into its address text, completes the command with it and sends it. A
// write is noted only after a successful send, so a line that never left cannot be matched with a
// later reply. Reads pass a null writeName and are not noted.
template <typename Command>
uint32_t ScpBaseClient::sendAddressed(Command& command, uint32_t index, uint32_t x, uint32_t y, const char* writeName)
{
    ScpString address(201, scpStringAllocator());
    uint32_t rc = m_pParameters->getAddress(address, index);
    if (rc != 0) {
        return rc;
    }
    (void)command.setAddress(address, x, y);
    rc = sendCommand(command);
    if (rc == 0 && writeName != nullptr) {
        noteWrite(writeName, index, x, y);
    }
    return rc;
}

// Contains a return, so a failed check leaves the calling function at once. The do-while wrapper
// makes it one statement that takes a semicolon.
#define SCP_SEND_CHECK(needsParameters)               \
    do {                                              \
        const uint32_t check = checkSend(needsParameters); \
        if (check != 0) return check;                 \
    } while (0)

// The plain senders from here on follow one pattern: check the state, fill the command, send the
// line. A result of 0 means that the connection took the line, not that the device accepted it;
// the answer comes later through onReceived().
uint32_t ScpBaseClient::sendDEVSTATUS(const char* tag)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandDEVSTATUS command;
    (void)command.set(tag);
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendDEVMODE(const char* mode)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandDEVMODE command;
    (void)command.set(mode);
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendSCPMODE(const char* tag, const char* data)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandSCPMODE command;
    (void)command.set(tag, data);
    return sendCommand(command);
}

// Also used by onWriteReply() to fetch the device's value after a refused write. As it notes
// nothing, a refused read does not cause another read.
uint32_t ScpBaseClient::sendGET(uint32_t index, uint32_t x, uint32_t y)
{
    SCP_SEND_CHECK(true);
    ScpClientCommandGET command;
    return sendAddressed(command, index, x, y, nullptr);
}

uint32_t ScpBaseClient::sendGETN(uint32_t index, uint32_t x, uint32_t y)
{
    SCP_SEND_CHECK(true);
    ScpClientCommandGETN command;
    return sendAddressed(command, index, x, y, nullptr);
}

uint32_t ScpBaseClient::sendGETT(uint32_t index, uint32_t x, uint32_t y)
{
    SCP_SEND_CHECK(true);
    ScpClientCommandGETT command;
    return sendAddressed(command, index, x, y, nullptr);
}

// Common path of the four write commands. The command is first filled with an empty address to
// store the value, and sendAddressed() then puts in the real one, which needs the index lookup.
template <typename Command, typename Value>
uint32_t ScpBaseClient::sendWrite(uint32_t index, uint32_t x, uint32_t y, const Value& value)
{
    SCP_SEND_CHECK(true);
    Command command;
    ScpString none(1, scpStringAllocator());
    (void)command.set(none, x, y, value);
    return sendAddressed(command, index, x, y, Command::getCommandName());
}

uint32_t ScpBaseClient::sendSET(uint32_t index, uint32_t x, uint32_t y, const JVariant& value)
{
    return sendWrite<ScpClientCommandSET>(index, x, y, value);
}

uint32_t ScpBaseClient::sendSETN(uint32_t index, uint32_t x, uint32_t y, uint32_t ratio)
{
    return sendWrite<ScpClientCommandSETN>(index, x, y, ratio);
}

uint32_t ScpBaseClient::sendSETT(uint32_t index, uint32_t x, uint32_t y, const ScpString& text)
{
    return sendWrite<ScpClientCommandSETT>(index, x, y, text);
}

uint32_t ScpBaseClient::sendSETR(uint32_t index, uint32_t x, uint32_t y, int32_t step)
{
    return sendWrite<ScpClientCommandSETR>(index, x, y, step);
}

// Meters have their own address table, so the check does not ask for parameters and m_pMeters is
// tested here instead. The interval matters only for a start; sendMTRSTOP() passes 0.
uint32_t ScpBaseClient::sendMeter(uint32_t meter, uint32_t interval, bool start)
{
    SCP_SEND_CHECK(false);
    ScpString address(201, scpStringAllocator());
    const uint32_t rc = m_pMeters == nullptr ? 0x80000000u : m_pMeters->getAddress(address, meter);
    if (rc != 0) {
        return rc;
    }
    if (start) {
        ScpClientCommandMTRSTART command;
        (void)command.set(address, interval);
        return sendCommand(command);
    }
    ScpClientCommandMTRSTOP command;
    (void)command.set(address);
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendMTRSTART(uint32_t meter, uint32_t interval) { return sendMeter(meter, interval, true); }
uint32_t ScpBaseClient::sendMTRSTOP(uint32_t meter) { return sendMeter(meter, 0, false); }

uint32_t ScpBaseClient::sendSSCURRENT_EX(const ScpString& category)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandSSCURRENT_EX command;
    (void)command.set(category);
    return sendCommand(command);
}

// Selects by category and index without any address lookup, so unlike the parameter commands this
// needs no parameter table, and the command is not kept among the pending writes.
uint32_t ScpBaseClient::sendSSRECALL_EX(const ScpString& category, uint32_t index)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandSSRECALL_EX command;
    (void)command.set(category, index);
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendDEVINFO(const char* tag)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandDEVINFO command;
    (void)command.set(tag);
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendPRMNUM()
{
    SCP_SEND_CHECK(false);
    ScpClientCommandPRMNUM command;
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendPRMINFO(uint32_t index)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandPRMINFO command;
    (void)command.set(index);
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendMTRNUM()
{
    SCP_SEND_CHECK(false);
    ScpClientCommandMTRNUM command;
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendMTRINFO(uint32_t index)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandMTRINFO command;
    (void)command.set(index);
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendSSNUM_EX(const ScpString& category)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandSSNUM_EX command;
    (void)command.set(category);
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendSSINFO_EX(const ScpString& category, uint32_t index)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandSSINFO_EX command;
    (void)command.set(category, index);
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendSSUPDATE_EX(const ScpString& category, uint32_t index)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandSSUPDATE_EX command;
    (void)command.set(category, index);
    return sendCommand(command);
}

uint32_t ScpBaseClient::sendEVENT(const ScpString& eventId, const ScpString& data)
{
    SCP_SEND_CHECK(false);
    ScpClientCommandEVENT command;
    (void)command.set(eventId, data);
    return sendCommand(command);
}

// Sends the value our own table holds for the given port instead of one from the caller. It ends
// in sendSET(), so it is remembered as a pending write like any other. If the value cannot be
// read, nothing is sent.
uint32_t ScpBaseClient::sendCurrentSET(uint32_t index, uint32_t x, uint32_t y, uint8_t port)
{
    SCP_SEND_CHECK(true);
    JVariant value;
    const uint32_t rc = m_pParameters->getValue(port, value, index, x, y);
    return rc != 0 ? rc : sendSET(index, x, y, value);
}

uint32_t ScpBaseClient::sendCurrentSETN(uint32_t index, uint32_t x, uint32_t y, uint8_t port)
{
    SCP_SEND_CHECK(true);
    uint32_t ratio = 0;
    const uint32_t rc = m_pParameters->getRatio(port, ratio, 1000, index, x, y);
    return rc != 0 ? rc : sendSETN(index, x, y, ratio);
}

uint32_t ScpBaseClient::sendCurrentSETT(uint32_t index, uint32_t x, uint32_t y, uint8_t port)
{
    SCP_SEND_CHECK(true);
    ScpString text(33, scpStringAllocator());
    const uint32_t rc = m_pParameters->getText(port, text, index, x, y);
    return rc != 0 ? rc : sendSETT(index, x, y, text);
}

// The category and index come from the parameter table's current snapshot. The modified flag is
// only there because the call returns it; it does not influence what is sent.
uint32_t ScpBaseClient::sendCurrentSSRECALL()
{
    SCP_SEND_CHECK(true);
    ScpString category(1, scpStringAllocator());
    uint32_t index = 0;
    bool modified = false;
    const uint32_t rc = m_pParameters->getCurrentSnapshot(index, modified, category);
    return rc != 0 ? rc : sendSSRECALL_EX(category, index);
}

#undef SCP_SEND_CHECK

// Sends a bare line feed when the session's keep-alive time is up. An empty line carries no
// command, so it needs no reply and no pending entry.
uint32_t ScpBaseClient::onTimer()
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    if (!m_started) {
        return kWrongState;
    }
    if (m_pConnection->isConnected() && m_session.isKeepAliveTimeout()) {
        const uint8_t lineFeed = '\n';
        unsigned int sent = 0;
        (void)m_pConnection->send(&lineFeed, 1, sent);
        (void)m_session.setKeepAliveTimerReset();
    }
    return 0;
}

// Sends nothing itself. It passes the change on to the wake-up function together with the task id
// fetched in the constructor; without such a function the change is accepted and nothing more
// happens.
uint32_t ScpBaseClient::onParameterChanged(uint8_t port, uint32_t index, uint32_t x, uint32_t y)
{
    if (!isInitialized()) {
        return 0x80000004u;
    }
    if (!m_started) {
        return 2;
    }
    if (m_pfnWakeup != nullptr) {
        (void)m_pfnWakeup(m_ownerTask, port, index, x, y);
    }
    return 0;
}

// Sends a changed value to the device. Port 0 goes the way of an ordinary sendSET(); other ports
// use a notification object, as setn when the session works with normalized values and as set
// otherwise.
uint32_t ScpBaseClient::onFoundDirty(uint8_t port, uint32_t index, uint32_t x, uint32_t y)
{
    if (!isInitialized()) {
        return 0x80000004u;
    }
    if (!m_started) {
        return 2;
    }
    if (port == 0) {
        JVariant value;
        // If the value cannot be read there is nothing to send, and the call still reports
        // success.
        return m_pParameters->getValue(0, value, index, x, y) == 0 ? sendSET(index, x, y, value) : 0;
    }
    const bool normalized = m_session.getValueType() == SCP_VALUETYPE_NORMALIZED;
    uint32_t rc = normalized ? m_notifySETN.set(port, *m_pParameters, m_session, index, x, y)
                             : m_notifySET.set(port, *m_pParameters, index, x, y);
    if (rc == 0) {
        const ScpClientNotification& line = normalized ? static_cast<const ScpClientNotification&>(m_notifySETN)
                                                       : static_cast<const ScpClientNotification&>(m_notifySET);
        rc = line.makeNotification(m_session.getScpFormat(), m_session.getEncoding(), m_sendStream);
    }
    if (rc != 0) {
        return rc;
    }
    if (sendToServer(port, m_sendStream.getPointer(), m_sendStream.getDataSize()) != 0) {
        return kNotSent;
    }
    // sendSET() notes its own write, but this path does not pass through it. Without this entry a
    // refusal by the device would not lead to the value being read back.
    noteWrite(normalized ? "setn" : "set", index, x, y);
    return 0;
}

// The target makes no difference here: such a change is sent like any other.
uint32_t ScpBaseClient::onFoundDirtyWithTarget(uint8_t port, uint32_t index, uint32_t x, uint32_t y)
{
    return onFoundDirty(port, index, x, y);
}

// Snapshot changes are not sent to the device; the call only tells whether the client is running.
uint32_t ScpBaseClient::onSnapshotChanged(uint8_t, const ScpString&, uint32_t, SSChangeReason)
{
    if (!isInitialized()) {
        return kNotInitialized;
    }
    return m_started ? 0 : kWrongState;
}

// ---- client with its connect sequences -------------------------------------

ScpClient::ScpClient()
    : m_started(false),
      m_connected(false),
      m_state(STATE_IDLE),
      m_readFlag(true),
      m_pNegotiate(nullptr),
      m_pAssociate(nullptr),
      m_step(0),
      m_pObserver(nullptr),
      m_stepTimeoutMs(kDefaultStepTimeoutMs)
{
}

// The engine gets no observer, because this class reports the end of the sequences itself. The
// filter and the parameter table are tied to this client only after the engine has accepted the
// setup, so a failed call leaves them untouched.
uint32_t ScpClient::initialize(ScpClientWakeupFunction wakeup, VCOM::IVCom& connection,
                               IScpSynchronizeObserver* observer, ScpDeviceReporter& device,
                               ScpParameter& parameters, ScpMeterReporter& meters)
{
    const uint32_t rc = m_engine.initialize(wakeup, connection, nullptr, device, parameters, meters);
    if (!scpIsError(rc)) {
        m_pObserver = observer;
        (void)m_engine.setReceiveFilter(this);
        (void)parameters.initialize(this);
    }
    return rc;
}

// Only the pointer to the sequence is kept. It is read step by step as replies come in, and again
// after each reconnect, so it must stay valid until stop(). The engine has to start first, since
// it refuses to send before that.
uint32_t ScpClient::start(const IScpConnectSequence* sequence)
{
    if (m_started) {
        return kWrongState;
    }
    const uint32_t rc = m_engine.start(sequence);
    if (!scpIsError(rc)) {
        m_started = true;
        m_pNegotiate = sequence;
        m_pAssociate = nullptr;
        m_step = 0;
        if (m_connected) {
            (void)startCommunication(true, false);
        }
    }
    return rc;
}

// m_connected is kept, because the connection stays open. A later start() can therefore begin
// negotiating at once.
uint32_t ScpClient::stop()
{
    if (!m_started) {
        return kWrongState;
    }
    const uint32_t rc = m_engine.stop();
    if (!scpIsError(rc)) {
        m_started = false;
        m_pNegotiate = nullptr;
        m_pAssociate = nullptr;
        m_step = 0;
        (void)stopCommunication();
    }
    return rc;
}

// Accepted only between the end of negotiation and the start of association, so a second call is
// refused. A result of 0 does not mean that the association is complete; the observer is told
// about that.
uint32_t ScpClient::associate(bool readFromServer, const IScpConnectSequence* sequence)
{
    if (m_state != STATE_NEGOTIATED) {
        return kWrongState;
    }
    // Kept because the replies arrive later, and isFiltered() must know then whether the steps
    // read from the device or write to it.
    m_readFlag = readFromServer;
    m_pAssociate = sequence;
    m_step = 0;
    (void)startCommunication(readFromServer, true);
    return 0;
}

// A step that stays unanswered too long costs the connection, not just the step. The early return
// also keeps the engine from sending a keep-alive on a connection just dropped. A timeout of 0
// switches this watch off.
uint32_t ScpClient::onTimer()
{
    if ((m_state == STATE_NEGOTIATING || m_state == STATE_ASSOCIATING) && m_stepTimeoutMs != 0 &&
        m_stepTimer.isExpired()) {
        J_DEVICELOG("[W] ScpClient::onTimer - no reply to connect step %u, connection dropped\n", m_step);
        dropConnection();
        return 0x8000000Cu;
    }
    return m_engine.onTimer();
}

// The state is cleared before disconnect() is called. If that call leads back into
// onDisconnected(), m_connected is already false and the cleanup does not run twice. m_started
// stays set, so a new connection negotiates again.
void ScpClient::dropConnection()
{
    VCOM::IVCom* connection = m_engine.connection();
    (void)m_engine.onDisconnected(0, 0);
    m_connected = false;
    (void)stopCommunication();
    if (connection != nullptr) {
        (void)connection->disconnect();
    }
}

// The engine goes first so that its session is running before the first step is sent. Negotiation
// uses the reading direction; only associate() can choose the other one.
unsigned int ScpClient::onConnected(unsigned int userId, signed char sessionId)
{
    if (m_connected) {
        return kWrongState;
    }
    const unsigned int rc = m_engine.onConnected(userId, sessionId);
    m_connected = true;
    if (m_started) {
        (void)startCommunication(true, false);
    }
    return rc;
}

unsigned int ScpClient::onConnectionFailed(unsigned int userId, signed char sessionId, VCOM::ConnectionError error)
{
    if (!m_connected) {
        return kWrongState;
    }
    const unsigned int rc = m_engine.onConnectionFailed(userId, sessionId, error);
    m_connected = false;
    (void)stopCommunication();
    return rc;
}

// The negotiation sequence is kept for the next connection, but association does not resume by
// itself: associate() has to be called again after the new negotiation.
unsigned int ScpClient::onDisconnected(unsigned int userId, signed char sessionId)
{
    if (!m_connected) {
        return kWrongState;
    }
    const unsigned int rc = m_engine.onDisconnected(userId, sessionId);
    m_connected = false;
    (void)stopCommunication();
    return rc;
}

// The states are compared by number, so their order in the enum matters: idle must be the lowest,
// and both association states must lie above negotiated.
uint32_t ScpClient::startCommunication(bool readFlag, bool associating)
{
    if ((!associating && m_state > STATE_IDLE) || (associating && m_state > STATE_NEGOTIATED)) {
        return kWrongState;
    }
    return processCommunication(0, readFlag, associating);
}

// Being idle already is reported as a wrong state, which the callers in this class ignore. The
// timer is stopped in either case.
uint32_t ScpClient::stopCommunication()
{
    (void)m_stepTimer.stop();
    if (m_state == STATE_IDLE) {
        return kWrongState;
    }
    m_state = STATE_IDLE;
    return 0;
}

// Sends the first step from the given position that can be sent, then returns to wait for its
// reply. With 4 steps and first = 1, if step 1 cannot be sent, step 2 goes out and m_step stays 2;
// its reply calls this again with 3. If step 3 fails too, the loop ends at 4 and the sequence is
// done. A null sequence has no steps and finishes at once.
uint32_t ScpClient::processCommunication(uint32_t first, bool readFlag, bool associating)
{
    const IScpConnectSequence* sequence = associating ? m_pAssociate : m_pNegotiate;
    const int32_t inProgress = associating ? STATE_ASSOCIATING : STATE_NEGOTIATING;
    const int32_t done = associating ? STATE_ASSOCIATED : STATE_NEGOTIATED;
    const uint32_t steps = sequence != nullptr ? sequence->getCommandNum() : 0;
    for (m_step = first; m_step < steps; ++m_step) {
        ScpSequenceItem item;
        if (!scpIsError(sequence->getCommand(item, m_step)) && executeSequence(readFlag, item) == 0) {
            m_state = inProgress;
            if (m_stepTimeoutMs != 0) {
                (void)m_stepTimer.start(m_stepTimeoutMs);
            }
            return 0;
        }
    }
    (void)m_stepTimer.stop();
    // Set before the observer is called, so that onNegotiated() may call associate() directly,
    // which demands this state.
    m_state = done;
    if (m_pObserver != nullptr) {
        if (associating) {
            m_pObserver->onAssociated(*this);
        } else {
            m_pObserver->onNegotiated(*this);
        }
    }
    return 0;
}

// Sends the command one step stands for and returns 0 if a reply can be awaited. rc starts as a
// failure, so a step that lacks its text is left out by processCommunication() and cannot stall
// the sequence.
uint32_t ScpClient::executeSequence(bool readFlag, const ScpSequenceItem& item)
{
    uint32_t rc = 0x80000000u;
    const uint32_t a = item.first.numbers.first;
    const uint32_t b = item.first.numbers.second;
    const uint32_t c = item.second.third;
    switch (item.kind) {
    case ScpSequenceItem::KIND_DEVSTATUS:
        if (item.first.text != nullptr) rc = m_engine.sendDEVSTATUS(item.first.text);
        break;
    case ScpSequenceItem::KIND_DEVMODE:
        if (item.second.text != nullptr) rc = m_engine.sendDEVMODE(item.second.text);
        break;
    case ScpSequenceItem::KIND_SCPMODE:
        if (item.first.text != nullptr && item.second.text != nullptr) {
            rc = m_engine.sendSCPMODE(item.first.text, item.second.text);
        }
        break;
    case ScpSequenceItem::KIND_PARAMETER:
        // The same step works in both directions: it asks the device for its value, or sends the
        // device the one held here for port 0.
        rc = readFlag ? m_engine.sendGET(a, b, c) : m_engine.sendCurrentSET(a, b, c, 0);
        break;
    case ScpSequenceItem::KIND_MTRSTART: rc = m_engine.sendMTRSTART(a, b); break;
    case ScpSequenceItem::KIND_MTRSTOP: rc = m_engine.sendMTRSTOP(a); break;
    case ScpSequenceItem::KIND_SNAPSHOT:
        if (!readFlag) {
            rc = m_engine.sendCurrentSSRECALL();
        } else if (item.first.wideText != nullptr) {
            rc = m_engine.sendSSCURRENT_EX(*item.first.wideText);
        }
        break;
    case ScpSequenceItem::KIND_DEVINFO:
        if (item.first.text != nullptr) rc = m_engine.sendDEVINFO(item.first.text);
        break;
    case ScpSequenceItem::KIND_PRMNUM: rc = m_engine.sendPRMNUM(); break;
    case ScpSequenceItem::KIND_PRMINFO: rc = m_engine.sendPRMINFO(a); break;
    case ScpSequenceItem::KIND_MTRNUM: rc = m_engine.sendMTRNUM(); break;
    case ScpSequenceItem::KIND_MTRINFO: rc = m_engine.sendMTRINFO(a); break;
    case ScpSequenceItem::KIND_SSNUM:
        if (item.first.wideText != nullptr) rc = m_engine.sendSSNUM_EX(*item.first.wideText);
        break;
    case ScpSequenceItem::KIND_SSINFO:
        if (item.first.wideText != nullptr) rc = m_engine.sendSSINFO_EX(*item.first.wideText, c);
        break;
    case ScpSequenceItem::KIND_SSUPDATE:
        if (item.first.wideText != nullptr) rc = m_engine.sendSSUPDATE_EX(*item.first.wideText, c);
        break;
    case ScpSequenceItem::KIND_EVENT:
        if (item.first.wideText != nullptr && item.second.wideText != nullptr) {
            rc = m_engine.sendEVENT(*item.first.wideText, *item.second.wideText);
        }
        break;
    default:
        // No reply could ever answer it: skipped like a step that cannot be sent.
        break;
    }
    return scpIsError(rc) ? 0x80000000u : 0;
}

// Returns true for a line that must not reach its command class. While idle that is every line,
// and once a sequence has finished none. In between, notifications pass without moving the
// sequence, and replies pass and may move it.
bool ScpClient::isFiltered(uint8_t, const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data)
{
    if (m_state == STATE_IDLE) {
        return true;
    }
    if (m_state != STATE_NEGOTIATING && m_state != STATE_ASSOCIATING) {
        return false;
    }
    const bool associating = m_state == STATE_ASSOCIATING;
    const IScpConnectSequence* sequence = associating ? m_pAssociate : m_pNegotiate;
    if (sequence == nullptr) {
        return false;
    }
    const uint8_t type = ScpClientCommand::getElementType(keys, data);
    if (type == kScpClientNotify) {
        return false;
    }
    // While a sequence runs, a line that is neither a notification nor a reply is held back.
    if (type != kScpClientReply) {
        return true;
    }
    const bool readFlag = associating ? m_readFlag : true;
    ScpSequenceItem item;
    if (scpIsError(sequence->getCommand(item, m_step))) {
        return false;
    }
    // processCommunication() changes m_step and perhaps m_state, so the values it needs were read
    // beforehand.
    if (isWantedCommand(readFlag, item, keys, data)) {
        (void)processCommunication(m_step + 1, readFlag, associating);
    }
    // Replies to the owner's own commands reach their classes too.
    return false;
}

// Called by run() for a reply that was too long to keep whole. Its words may be cut, so it is not
// compared with the step; while a sequence is running, it simply ends the current one.
void ScpClient::onRefusedReply(uint8_t)
{
    if (m_state != STATE_NEGOTIATING && m_state != STATE_ASSOCIATING) {
        return;
    }
    const bool associating = m_state == STATE_ASSOCIATING;
    if ((associating ? m_pAssociate : m_pNegotiate) == nullptr) {
        return;
    }
    // Taken as the device's error answer to the step: the sequence goes on.
    (void)processCommunication(m_step + 1, associating ? m_readFlag : true, associating);
}

// Compares as text, with the number written as signed decimal: 7 becomes "7", and 0xFFFFFFFF
// becomes "-1". A missing word is no match.
bool ScpClient::isDataMatch(const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data, int position,
                            const char* tag, uint32_t number)
{
    const ScpString* word = ScpClientCommand::getString(position, tag, keys, data);
    char text[64];
    if (word == nullptr || snprintf(text, sizeof(text), "%d", static_cast<int>(number)) <= 0) {
        return false;
    }
    return scpUnquotedEquals(*word, text, JLIB::COMPARE_IGNORE_CASE);
}

// Maps the address in the reply back to an index and compares that with the index of the step, so
// the lookup runs in the opposite direction to the one used for sending.
bool ScpClient::isAddressMatch(const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data, uint32_t index,
                               uint32_t x, uint32_t y, bool meter) const
{
    const ScpString* word = ScpClientCommand::getString(2, "address", keys, data);
    if (word == nullptr) {
        return false;
    }
    ScpString address(201, scpStringAllocator());
    bool quoted = false;
    // The quotes are part of the received word but not of the address in the table, so they are
    // left out before the lookup.
    for (ScpString::const_iterator it = word->begin(); it != word->end(); ++it) {
        if (it->get() == '"') {
            quoted = true;
            continue;
        }
        (void)address.push_back(*it);
    }
    (void)quoted;
    uint32_t found = 0;
    const uint32_t rc = meter ? m_engine.getMeterIndexFromAddress(found, address)
                              : m_engine.getIndexFromAddress(found, address);
    if (scpIsError(rc) || found != index) {
        return false;
    }
    // A meter is identified by its index alone. A parameter must also agree in x and y, or the
    // reply for another element of the same parameter would end the step.
    return meter || (isDataMatch(keys, data, 3, "x", x) && isDataMatch(keys, data, 4, "y", y));
}

// Decides whether a reply answers the current step, by its command name and, where the step has
// them, its tag, index or address. Without this check a reply to a command the owner sent
// meanwhile would move the sequence on.
bool ScpClient::isWantedCommand(bool readFlag, const ScpSequenceItem& item, const ScpUnicodeStringTable& keys,
                                const ScpUnicodeStringTable& data) const
{
    const ScpString* name = ScpClientCommand::getNameString(keys, data);
    if (name == nullptr) {
        return false;
    }
    // An error result ends the step before the name or any field is compared, so a device that
    // turns a step down does not hold up the rest of the sequence.
    if (ScpClientCommand::getResultId(keys, data) == ScpClientCommand::RESULT_ERROR) {
        return true;
    }
    const auto is = [name](const char* word) { return scpUnquotedEquals(*name, word, JLIB::COMPARE_IGNORE_CASE); };
    const auto wordIs = [&keys, &data](int position, const char* tag, const char* text) {
        const ScpString* word = ScpClientCommand::getString(position, tag, keys, data);
        return word != nullptr && text != nullptr && scpUnquotedEquals(*word, text, JLIB::COMPARE_IGNORE_CASE);
    };
    const uint32_t a = item.first.numbers.first;
    const uint32_t c = item.second.third;
    switch (item.kind) {
    case ScpSequenceItem::KIND_PARAMETER: {
        // Any command of the same direction will do, as long as the address fits: a read may be
        // answered by getn or gett as well as get.
        const bool command = readFlag ? (is("get") || is("getn") || is("gett"))
                                      : (is("set") || is("setn") || is("sett") || is("setr"));
        return command && isAddressMatch(keys, data, a, item.first.numbers.second, c, false);
    }
    case ScpSequenceItem::KIND_SNAPSHOT:
        // The "_ex" replies carry the category before the index.
        return readFlag ? is("sscurrent_ex") : (is("ssrecall_ex") && isDataMatch(keys, data, 3, "index", c));
    case ScpSequenceItem::KIND_DEVSTATUS: return is("devstatus") && wordIs(2, "tag", item.first.text);
    case ScpSequenceItem::KIND_DEVMODE: return is("devmode");
    case ScpSequenceItem::KIND_SCPMODE: return is("scpmode") && wordIs(2, "tag", item.first.text);
    // The zeros for x and y are placeholders; isAddressMatch() does not look at them for meters.
    case ScpSequenceItem::KIND_MTRSTART: return is("mtrstart") && isAddressMatch(keys, data, a, 0, 0, true);
    case ScpSequenceItem::KIND_MTRSTOP: return is("mtrstop") && isAddressMatch(keys, data, a, 0, 0, true);
    case ScpSequenceItem::KIND_DEVINFO: return is("devinfo") && wordIs(2, "tag", item.first.text);
    case ScpSequenceItem::KIND_PRMNUM: return is("prmnum");
    case ScpSequenceItem::KIND_PRMINFO: return is("prminfo") && isDataMatch(keys, data, 2, "index", a);
    case ScpSequenceItem::KIND_MTRNUM: return is("mtrnum");
    case ScpSequenceItem::KIND_MTRINFO: return is("mtrinfo") && isDataMatch(keys, data, 2, "index", a);
    case ScpSequenceItem::KIND_SSNUM: return is("ssnum_ex");
    // Position 3 and not 2 as for prminfo, because the category stands in between.
    case ScpSequenceItem::KIND_SSINFO: return is("ssinfo_ex") && isDataMatch(keys, data, 3, "index", c);
    case ScpSequenceItem::KIND_SSUPDATE: return is("ssupdate_ex") && isDataMatch(keys, data, 3, "index", c);
    case ScpSequenceItem::KIND_EVENT: {
        if (!is("event") || item.first.wideText == nullptr) {
            return false;
        }
        const ScpString* word = ScpClientCommand::getString(2, "eventid", keys, data);
        // The event id is compared exactly, case included, unlike the command names and tags
        // above.
        return word != nullptr && word->compare(*item.first.wideText, JLIB::COMPARE_EXACT);
    }
    default: return false;
    }
}

// The heap passed in is not used: the client is placed in the heap given by getScpHeapId().
IScpClient* createScpClient(JLIB::HeapId)
{
    return JLIB::JNew<ScpClient>(getScpHeapId(), "ScpClient", 1);
}

// Takes only a client made by createScpClient(): the cast is not checked, and the memory goes back
// through the matching JDelete. A null pointer is reported as a failure.
uint32_t destroyScpClient(IScpClient* client)
{
    if (client == nullptr) {
        return 0x80000000u;
    }
    return JLIB::JDelete(static_cast<ScpClient*>(client)) == 0 ? 0 : 0x80000000u;
}

}  // namespace SCP

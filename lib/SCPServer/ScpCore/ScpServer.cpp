/*
 * Runs text commands arriving on several connections and pushes notifications to them. Received
 * bytes pass from onReceived through execute and decode to run, which sends the reply; changes,
 * snapshots, device states and meters reach the same sendToClient by their own paths. Nearly every
 * message is built in the one shared m_sendStream, so it must be sent or copied before the next is
 * built. Replies, changes and notifications that find no room wait in the session's PendingInfo,
 * and onReceived retries them before it reads new input. initialize has to succeed before
 * connections are accepted.
 */
#include "SCPServer/ScpCore/ScpServer.h"

#include "jlib/jlib_log.h"
#include "oswrap/oswrap.h"

#include <cstring>

namespace SCP {

namespace {

const uint32_t kNoSession = 5;
const uint32_t kNoDecoder = 2;
// The one result that means "nothing went out, try the same message again". Callers compare with
// it exactly and treat other failures as final.
const uint32_t kHeldBack = 0x80000007u;
// The low digits of this value, kHeldBack and kNoSocket are what notifyOutcome switches on, so
// changing one means changing its cases too.
const uint32_t kNotSent = 0x80000008u;
const uint32_t kSomeNotSent = 0x80000009u;
const uint32_t kNoSocket = 0x80000005u;

uint16_t currentTaskId()
{
    unsigned short id = 0;
    (void)oswrap_GetTskId(&id);
    return id;
}

// Outcome of one notification by the low bits of the send result.
uint32_t notifyOutcome(uint32_t sent)
{
    // kNoSocket 0x80000005 gives 4, kHeldBack 0x80000007 gives 5 and kNotSent 0x80000008 gives 6.
    // The result for a held message is the same 5 that onFoundDirtyCore returns.
    switch (sent & 0xFFFFu) {
    case 5: return 4;
    case 7: return 5;
    case 8: return 6;
    default: return 0x80000000u;
    }
}

}  // namespace

IScpServer* createScpServer(JLIB::HeapId heap)
{
    // Must come first: the server's constructor already takes its receive buffer and send stream
    // from getScpHeapId().
    setScpHeapId(heap);
    return JLIB::JNew<ScpServer>(heap, "ScpServer", 1);
}

void destroyScpServer(IScpServer* server)
{
    if (server != nullptr) {
        (void)JLIB::JDelete(server);
    }
}

// A constructor cannot return a failed allocation, so initialize checks the receive buffer and the
// send stream. The task id kept here is that of the task that creates the server.
ScpServer::ScpServer()
    : m_pfnParameterChanged(nullptr),
      m_taskId(currentTaskId()),
      m_pVCom(nullptr),
      m_pDeviceController(nullptr),
      m_pParameter(nullptr),
      m_pMeter(nullptr),
      m_pChildSessionData(nullptr),
      m_sessionCount(0),
      m_pReceiveBuff(JLIB::JNew<uint8_t>(getScpHeapId(), "ScpServer::m_pReceiveBuff", kReceiveSize)),
      m_pPendingInfo(nullptr),
      m_idleLimit(ScpSessionData::kDefaultIdleLimitMs)
{
    (void)m_sendStream.initialize(getScpHeapId(), kStreamSize);
}

// Only the three blocks taken by the server go back. The socket, device, parameters and meters
// belong to the caller.
ScpServer::~ScpServer()
{
    if (m_pReceiveBuff != nullptr) {
        (void)JLIB::JDelete(m_pReceiveBuff);
    }
    if (m_pChildSessionData != nullptr) {
        (void)JLIB::JDelete(m_pChildSessionData);
    }
    if (m_pPendingInfo != nullptr) {
        (void)JLIB::JDelete(m_pPendingInfo);
    }
}

uint32_t ScpServer::initialize(ScpParameterChangedFunction changed, VCOM::IVCom& socket,
                               ScpDeviceController& device, ScpParameter& parameters, ScpMeter& meters)
{
    // Without these buffers nothing could be read or answered.
    if (m_pReceiveBuff == nullptr || m_sendStream.getPointer() == nullptr) {
        return 0x80000002u;
    }
    // A second call is refused before any pointer is replaced, so existing sessions keep the
    // objects they were set up with.
    if (m_pChildSessionData != nullptr) {
        return 0x80000000u;
    }
    m_pfnParameterChanged = changed;
    m_pVCom = &socket;
    m_pDeviceController = &device;
    m_pParameter = &parameters;
    m_pMeter = &meters;
    (void)device.initialize(this);
    (void)parameters.initialize(this);
    (void)meters.initialize();
    // Needs m_pVCom, which is why the socket is stored above. The count fixes the length of both
    // session arrays.
    const uint32_t count = getChildIdMax();
    m_pChildSessionData = JLIB::JNew<ScpSessionData>(getScpHeapId(), "ScpServer::m_pChildSessionData", count);
    if (m_pChildSessionData == nullptr) {
        return 0x80000002u;
    }
    m_sessionCount = count;
    for (uint32_t i = 0; i < count; ++i) {
        (void)m_pChildSessionData[i].initialize(meters.getAddressNum());
        // Hands over a limit that was set before the sessions existed.
        m_pChildSessionData[i].setIdleLimit(m_idleLimit);
    }
    m_pPendingInfo = JLIB::JNew<PendingInfo>(getScpHeapId(), "ScpServer::m_pPendingInfo", count);
    if (m_pPendingInfo == nullptr) {
        return 0x80000002u;
    }
    return 0;
}

void ScpServer::setIdleLimit(uint32_t milliseconds)
{
    // Kept as well as handed out, so the call works before and after initialize.
    m_idleLimit = milliseconds;
    for (uint32_t i = 0; m_pChildSessionData != nullptr && i < m_sessionCount; ++i) {
        m_pChildSessionData[i].setIdleLimit(milliseconds);
    }
}

uint8_t ScpServer::getChildIdMax() const
{
    if (m_pVCom == nullptr) {
        return 0;
    }
    const uint32_t capacity = m_pVCom->capacityOfConnection();
    // Session ids are signed chars counted from 1, so 127 is the highest that fits. A capacity of
    // 200 gives 127 sessions.
    return static_cast<uint8_t>(capacity > 127 ? 127 : capacity);
}

ScpSessionData* ScpServer::getChildSessionData(signed char sessionId) const
{
    if (sessionId <= 0) {
        return nullptr;
    }
    // Id 1 is index 0. The cast also picks the overload: the subtraction yields an int, which
    // would fit both overloads equally and not compile.
    return getChildSessionData(static_cast<uint8_t>(sessionId - 1));
}

ScpSessionData* ScpServer::getChildSessionData(uint8_t index) const
{
    if (m_pVCom == nullptr || m_pChildSessionData == nullptr || index >= m_sessionCount) {
        return nullptr;
    }
    return &m_pChildSessionData[index];
}

ScpServer::PendingInfo* ScpServer::getPendingInfo(signed char sessionId) const
{
    // The sign is tested before the subtraction and the cast, so an id of 0 or below never turns
    // into a large index.
    if (m_pPendingInfo == nullptr || sessionId <= 0 || static_cast<uint32_t>(sessionId - 1) >= m_sessionCount) {
        return nullptr;
    }
    return &m_pPendingInfo[sessionId - 1];
}

uint32_t ScpServer::addChildSession(signed char sessionId)
{
    ScpSessionData* data = getChildSessionData(sessionId);
    if (data == nullptr) {
        return kNoSession;
    }
    // Starting a running session again would mix two connections, so it is refused; onAccepted
    // ignores this result.
    if (data->isEnabled()) {
        return 0x80000006u;
    }
    (void)data->start();
    return 0;
}

uint32_t ScpServer::deleteChildSession(signed char sessionId)
{
    ScpSessionData* data = getChildSessionData(sessionId);
    if (data == nullptr || !data->isEnabled()) {
        return kNoSession;
    }
    (void)data->stop();
    return 0;
}

// Empties all that waits for a connection: unread input, the reply, the changes and the
// notifications. It leaves the session enabled or stopped as it was; deleteChildSession does the
// stopping.
void ScpServer::forget(signed char sessionId)
{
    PendingInfo* pending = getPendingInfo(sessionId);
    if (pending != nullptr) {
        pending->size = 0;
        pending->isPending = false;
        pending->replySize = 0;
        pending->changes.clear();
        pending->laterChanges.clear();
        pending->outsideCount = 0;
        pending->heldSize = 0;
    }
    ScpSessionData* data = getChildSessionData(sessionId);
    if (data != nullptr) {
        data->forgetConnection();
    }
}

// True while any output waits. New changes and notifications must then queue behind it. Commands
// kept unread in the buffer do not count, as they are input.
bool ScpServer::hasBacklog(uint8_t index) const
{
    if (m_pPendingInfo == nullptr || index >= m_sessionCount) {
        return false;
    }
    const PendingInfo& pending = m_pPendingInfo[index];
    return pending.replySize > 0 || pending.changes.count() > 0 || pending.outsideCount > 0 || pending.heldSize > 0 ||
           pending.laterChanges.count() > 0;
}

void ScpServer::closeSession(uint8_t index, const char* why)
{
    // Sessions are indexed from 0 here and from 1 at the socket.
    VCOM::IVCom* session = m_pVCom != nullptr ? m_pVCom->getSession(static_cast<signed char>(index + 1)) : nullptr;
    if (session != nullptr) {
        // Only the connection is ended here. The waiting data and the session's state are cleared
        // by onDisconnected, or by onAccepted when the index is used again.
        J_DEVICELOG("[w] SCP session %u closed: %s\n", static_cast<unsigned int>(index + 1), why);
        (void)session->disconnect();
    }
}

unsigned int ScpServer::onConnected(unsigned int, signed char) { return 0; }

unsigned int ScpServer::onConnectionFailed(unsigned int userId, signed char sessionId, VCOM::ConnectionError)
{
    // A failed connection gets the same cleanup as a closed one.
    return onDisconnected(userId, sessionId);
}

unsigned int ScpServer::onDisconnected(unsigned int, signed char sessionId)
{
    // Runs first and for every id, as deleteChildSession gives up early when the session is not
    // enabled.
    forget(sessionId);
    (void)deleteChildSession(sessionId);
    return 0;
}

unsigned int ScpServer::onAccepted(unsigned int, signed char, signed char newSessionId)
{
    if (m_pVCom == nullptr || m_pParameter == nullptr) {
        return 0x80000000u;
    }
    // A new connection starts from nothing, whatever the last one on this
    // index left behind.
    forget(newSessionId);
    (void)addChildSession(newSessionId);
    uint32_t started = 0;
    for (uint32_t i = 0; i < m_sessionCount; ++i) {
        started += m_pChildSessionData[i].isEnabled() ? 1 : 0;
    }
    // The new session is already counted, so the warning comes with the connection that takes the
    // last place: with 8 sessions, at the eighth.
    if (m_sessionCount > 0 && started == m_sessionCount) {
        J_DEVICELOG("[w] SCP: all %u connections taken, further connections are refused\n",
                    static_cast<unsigned int>(m_sessionCount));
    }
    return 0;
}

unsigned int ScpServer::onReceived(unsigned int, signed char sessionId)
{
    if (m_pVCom == nullptr || m_pParameter == nullptr) {
        return 0x80000000u;
    }
    VCOM::IVCom* session = m_pVCom->getSession(sessionId);
    if (session == nullptr) {
        return 0x80000000u;
    }
    // Old output goes first. While it finds no room no bytes are read, so input stays in the
    // socket and a client that does not read its replies cannot pile up more of them.
    if (retryToSend(sessionId) == kHeldBack) {
        return 0;
    }
    // Such ids have no child session. retryToSend answers them with an error other than kHeldBack,
    // so they get this far and end here.
    if (sessionId <= 0) {
        return 0;
    }
    ScpSessionData* data = getChildSessionData(sessionId);
    if (data == nullptr) {
        return 0x80000000u;
    }
    // The limit on reads keeps one busy connection from holding the task for long.
    for (uint32_t reads = 0; reads < kReadsPerWakeup; ++reads) {
        unsigned int got = 0;
        const unsigned int rc = session->receive(m_pReceiveBuff, kReceiveSize, got);
        if (scpIsError(rc)) {
            return 0x80000000u;
        }
        (void)data->setKeepAliveTimerReset();
        // Any successful read resets the keep-alive timer, but only real bytes count as input for
        // the idle limit.
        if (got > 0) {
            data->noteInput();
            // The rest of this block is kept in PendingInfo by execute; reading on would put newer
            // bytes ahead of it.
            if (execute(m_pReceiveBuff, got, sessionId) == kHeldBack) {
                return 0;
            }
        }
        // Another read follows only if this one gave bytes and a result that is neither zero nor
        // an error.
        if (rc == 0 || got == 0) {
            break;
        }
    }
    return 0;
}

// Sent data means new room in the send buffer. onReceived then sends what waits and goes on with
// input left unread meanwhile.
unsigned int ScpServer::onSent(unsigned int userId, signed char sessionId) { return onReceived(userId, sessionId); }

unsigned int ScpServer::onCommunicationFailed(unsigned int, signed char, VCOM::CommError) { return 0; }

// Works off what waits in a fixed order: the reply of the last command, then changes and
// notifications, then the commands that had been received behind it. Stops with kHeldBack at the
// first that finds no room.
uint32_t ScpServer::retryToSend(signed char sessionId)
{
    if (m_pVCom == nullptr || m_pParameter == nullptr) {
        return 0x80000000u;
    }
    PendingInfo* pending = getPendingInfo(sessionId);
    if (pending == nullptr) {
        return 0x80000000u;
    }
    const uint8_t index = static_cast<uint8_t>(sessionId - 1);
    if (pending->replySize > 0) {
        // The command has run; only its reply is still to go out.
        const uint32_t sent = sendToClient(index, pending->reply, pending->replySize);
        if (sent == kHeldBack) {
            return kHeldBack;
        }
        // Cleared after any result but kHeldBack, so a reply that failed for good is not tried
        // again.
        pending->replySize = 0;
    }
    if (flushChanges(index) == kHeldBack) {
        return kHeldBack;
    }
    if (!pending->isPending) {
        return 0;
    }
    if (pending->size != 0) {
        // The bytes are copied out because execute may be held back again and then writes its new
        // rest into the same pending buffer.
        uint8_t rest[kReceiveSize];
        const uint32_t size = pending->size;
        std::memcpy(rest, pending->buffer, size);
        pending->size = 0;
        pending->isPending = false;
        // On kHeldBack execute has just stored a new rest and flag, so this must return before the
        // lines below clear them.
        if (execute(rest, size, sessionId) == kHeldBack) {
            return kHeldBack;
        }
    }
    pending->isPending = false;
    pending->size = 0;
    return 0;
}

// Takes a block apart into commands and runs them in order. A command may be split over blocks:
// the session's decoder keeps its state between calls, and run clears it once the command is done.
uint32_t ScpServer::execute(const uint8_t* bytes, uint32_t length, signed char sessionId)
{
    if (bytes == nullptr || sessionId <= 0) {
        return 0x80000000u;
    }
    const uint8_t index = static_cast<uint8_t>(sessionId - 1);
    uint32_t offset = 0;
    while (offset < length) {
        uint32_t used = 0;
        const uint32_t rc = decode(index, bytes + offset, length - offset, used);
        if (rc == kScpDecodeComplete) {
            if (run(index) == kHeldBack) {
                PendingInfo* pending = getPendingInfo(sessionId);
                if (pending == nullptr) {
                    return 0x80000000u;
                }
                // What follows the command just run. With 50 bytes holding commands of 20 and 30,
                // a held reply to the first gives 50 - 0 - 20 = 30 bytes to keep.
                const uint32_t rest = length - offset - used;
                if (rest > 0) {
                    std::memmove(pending->buffer, bytes + offset + used, rest);
                }
                pending->size = rest;
                // Set even when nothing is left over; retryToSend then merely clears it.
                pending->isPending = true;
                return kHeldBack;
            }
        } else if (rc == kScpDecodeStopped) {
            return 0;
        }
        // A decoder that took no byte would be offered the same bytes forever, so the loop ends
        // here.
        if (used == 0) {
            return 0;
        }
        offset += used;
    }
    return 0;
}

uint32_t ScpServer::decode(uint8_t index, const uint8_t* bytes, uint32_t length, uint32_t& used)
{
    // Stays 0 on every refusal below, which is what lets execute stop when there is no session or
    // no decoder.
    used = 0;
    if (bytes == nullptr) {
        return kNoDecoder;
    }
    if (length == 0) {
        return 0;
    }
    ScpSessionData* data = getChildSessionData(index);
    if (data == nullptr || !data->isEnabled()) {
        return kNoSession;
    }
    ScpAbstractDecoder* decoder = data->decoderPtr();
    if (decoder == nullptr) {
        return kNoDecoder;
    }
    return decoder->decode(bytes, length, used);
}

// Runs the command that the session's decoder has just completed and answers it with a reply, an
// error or, for an empty line, a bare line feed. Returns kHeldBack if the command ran but its
// answer is still waiting.
uint32_t ScpServer::run(uint8_t index)
{
    ScpSessionData* data = getChildSessionData(index);
    if (data == nullptr || !data->isEnabled()) {
        return kNoSession;
    }
    ScpAbstractDecoder* decoder = data->decoderPtr();
    if (decoder == nullptr) {
        return kNoDecoder;
    }
    // Both tables belong to the decoder in use before the run. As the run may replace it, nothing
    // after receive reads them.
    const ScpUnicodeStringTable& keys = decoder->getKeyTable();
    const ScpUnicodeStringTable& words = decoder->getDataTable();
    if (words.size() == 0) {
        decoder->clearAll();
        const uint8_t lineFeed = '\n';
        (void)sendToClient(index, &lineFeed, 1);
        return 0;
    }
    // Without keys the command is the first word; with keys it is the word stored at the position
    // of "command".
    const uint32_t position = keys.size() == 0 ? 0 : keys.findPos("command");
    const ScpString* word = words.at(position);
    const IScpServerCommandFactory* factory = word != nullptr ? scpFindServerCommand(*word) : nullptr;
    uint32_t result = SCP_ERROR_UNKNOWN_COMMAND;
    if (factory != nullptr) {
        ScpServerCommand* command = factory->create();
        if (command == nullptr) {
            result = SCP_ERROR_INTERNAL;
        } else {
            ScpInfoAccessor accessor(*m_pDeviceController, *m_pParameter, *m_pMeter, *data);
            result = command->receive(index, keys, words, accessor);
            // Only a successful run builds a reply. If building it fails, that code replaces the
            // result and decides below whether an error is answered instead.
            if (!scpIsError(result)) {
                // The session's settings are read after the run: "scpmode"
                // is answered in its new form.
                const uint32_t additional = (result == 1 || result == 2) ? result : 0;
                const uint32_t built =
                    command->makeReply(data->getScpFormat(), data->getEncoding(), m_sendStream, additional);
                if (built != 0) {
                    result = built;
                }
            }
            (void)factory->destroy(command);
        }
    }
    // The decoder may have been replaced by the run ("scpmode").
    decoder = data->decoderPtr();
    // The error is built into the same stream, so it replaces a reply that was begun.
    if (scpIsError(result)) {
        if (ScpServerError::makeError(data->getScpFormat(), data->getEncoding(), m_sendStream, result,
                                      factory != nullptr ? factory->getCommandName() : nullptr) != 0) {
            jlib_cfg_dbgbrk("lib/SCPServer/ScpCore/ScpServer", __LINE__);
            if (decoder != nullptr) {
                decoder->clearAll();
            }
            return kNotSent;
        }
    }
    const uint32_t sent = sendToClient(index, m_sendStream.getPointer(), m_sendStream.getDataSize());
    // The decoder must be empty before the next command, whether the reply went out or not; the
    // reply itself is in m_sendStream and does not need it.
    if (decoder != nullptr) {
        decoder->clearAll();
    }
    if (sent == kHeldBack) {
        // The command has run: keep its reply, never run it again.
        PendingInfo& pending = m_pPendingInfo[index];
        pending.replySize = m_sendStream.getDataSize();
        // Copied now because the next message built for any session overwrites m_sendStream.
        std::memcpy(pending.reply, m_sendStream.getPointer(), pending.replySize);
        return kHeldBack;
    }
    return sent == 0 ? 0 : kNotSent;
}

// Sends a message whole or not at all, the rule on which all queues here rest.
uint32_t ScpServer::sendToClient(uint8_t index, const uint8_t* bytes, uint32_t length)
{
    VCOM::IVCom* session = m_pVCom != nullptr ? m_pVCom->getSession(static_cast<signed char>(index + 1)) : nullptr;
    if (session == nullptr) {
        return kNoSocket;
    }
    // With 40 bytes free, a message of 41 is held back without a byte sent, so a retry can send it
    // again from its start.
    if (session->getRemainSendBuff() < length) {
        return kHeldBack;
    }
    unsigned int sent = 0;
    const unsigned int rc = session->send(bytes, length, sent);
    return scpIsError(rc) ? kNotSent : 0;
}

uint32_t ScpServer::sendError(uint8_t index, ScpFormat format, ScpEncoding encoding, uint32_t errorId,
                              const char* name)
{
    if (ScpServerError::makeError(format, encoding, m_sendStream, errorId, name) != 0) {
        return kNotSent;
    }
    // No queue stands behind this: an error message that finds no room comes back as kNotSent and
    // is not retried.
    return sendToClient(index, m_sendStream.getPointer(), m_sendStream.getDataSize()) == 0 ? 0 : kNotSent;
}

// ---- notifications --------------------------------------------------------

uint32_t ScpServer::onParameterChanged(uint8_t factor, uint32_t index, uint32_t x, uint32_t y)
{
    if (m_pfnParameterChanged != nullptr) {
        (void)m_pfnParameterChanged(m_taskId, factor, index, x, y);
    }
    return 0;
}

uint32_t ScpServer::onFoundDirty(uint8_t factor, uint32_t index, uint32_t x, uint32_t y)
{
    if (m_pChildSessionData == nullptr) {
        return 0;
    }
    uint32_t result = 0;
    for (uint32_t i = 0; i < m_sessionCount; ++i) {
        // The session that made the change is left out. A factor that matches no session index
        // leaves nobody out.
        if (i != factor && m_pChildSessionData[i].isEnabled()) {
            // Results are joined bit by bit: the total is 0 only if every session took the change
            // at once. 5 and 6 join to 7, so do not read a single outcome from it.
            result |= onFoundDirtyCore(m_pChildSessionData[i], static_cast<uint8_t>(i), index, x, y);
        }
    }
    return result;
}

// Here factor names the receiver, not the originator as in onFoundDirty.
uint32_t ScpServer::onFoundDirtyWithTarget(uint8_t factor, uint32_t index, uint32_t x, uint32_t y)
{
    if (m_pChildSessionData == nullptr) {
        return 0;
    }
    if (factor >= m_sessionCount) {
        return 0x80000000u;
    }
    return onFoundDirtyCore(m_pChildSessionData[factor], factor, index, x, y);
}

// Builds the notification for one change from the parameter's present value and sends it in the
// session's own form. It queues nothing; its callers decide what to do on kHeldBack.
uint32_t ScpServer::sendChange(ScpSessionData& data, uint8_t index, uint32_t item, uint32_t x, uint32_t y)
{
    bool normalized = data.getValueType() == SCP_VALUETYPE_NORMALIZED;
    if (normalized) {
        ScpAddressAttrib attrib;
        (void)m_pParameter->getAttrib(attrib, item);
        // Binary parameters go out in the plain form even to a session that asked for normalized
        // values.
        normalized = attrib.type != ScpAddressAttrib::TYPE_BINARY;
    }
    const ScpServerNotification* notification = &m_notifySET;
    uint32_t rc;
    if (normalized) {
        rc = m_notifySETN.set(index, *m_pParameter, data, item, x, y);
        notification = &m_notifySETN;
    } else {
        rc = m_notifySET.set(index, *m_pParameter, item, x, y);
    }
    if (scpIsError(rc)) {
        return rc;
    }
    rc = notification->makeNotification(data.getScpFormat(), data.getEncoding(), m_sendStream);
    if (scpIsError(rc)) {
        return rc;
    }
    return sendToClient(index, m_sendStream.getPointer(), m_sendStream.getDataSize());
}

// Turns the address of a change into a position in the layout shared by all sessions. False means
// that the change has no position and belongs in the outside list.
bool ScpServer::placeChange(uint32_t item, uint32_t x, uint32_t y, uint32_t& at)
{
    // Laid out afresh when a backlog starts: the parameter set's sizes are
    // those of the console that runs now.
    bool holding = false;
    for (uint32_t i = 0; i < m_sessionCount; ++i) {
        // Waiting changes are stored as positions, so the layout must not be rebuilt while any
        // session still holds one: the same position could then mean another parameter.
        holding = holding || m_pPendingInfo[i].changes.count() > 0 || m_pPendingInfo[i].laterChanges.count() > 0;
    }
    if (!holding) {
        const bool built = m_layout.build(*m_pParameter);
        bool ready = built;
        for (uint32_t i = 0; ready && i < m_sessionCount; ++i) {
            PendingInfo& pending = m_pPendingInfo[i];
            // Resized only when the layout's size has changed, so a new backlog normally needs no
            // allocation.
            if (pending.changes.size() != m_layout.size()) {
                ready = pending.changes.resize(m_layout.size()) && pending.laterChanges.resize(m_layout.size());
            }
        }
        if (!ready) {
            if (built) {
                J_DEVICELOG("[w] SCP: no memory for the changes waiting for full send buffers\n");
            }
            // All sets shrink to 0 together, not just the one that failed, so that they keep one
            // common size.
            for (uint32_t i = 0; i < m_sessionCount; ++i) {
                (void)m_pPendingInfo[i].changes.resize(0);
                (void)m_pPendingInfo[i].laterChanges.resize(0);
            }
        }
    }
    // One size holds for every session, so the first stands for all. After a failed setup it is 0
    // and each change goes to the outside list.
    return m_layout.place(item, x, y, at) && at < m_pPendingInfo[0].changes.size();
}

// Stores which parameter changed, not its value. A fader moved 100 times during a backlog takes
// one place and goes out once with its last value.
void ScpServer::keepChange(uint8_t index, uint32_t item, uint32_t x, uint32_t y)
{
    PendingInfo& pending = m_pPendingInfo[index];
    uint32_t at = 0;
    if (placeChange(item, x, y, at)) {
        // One already waiting goes out once, with its value of the moment;
        // one found while notifications wait goes after them.
        if (!pending.changes.contains(at)) {
            (pending.heldSize > 0 ? pending.laterChanges : pending.changes).add(at);
        }
        return;
    }
    // The same rule for changes without a position: an address already in the list is not added
    // again.
    for (uint32_t i = 0; i < pending.outsideCount; ++i) {
        const PendingInfo::Change& change = pending.outside[i];
        if (change.index == item && change.x == x && change.y == y) {
            return;
        }
    }
    // Dropping changes silently would leave the client with stale values, so a full list ends the
    // connection instead.
    if (pending.outsideCount >= kPendingChanges) {
        pending.outsideCount = 0;
        closeSession(index, "too many changes waiting for a full send buffer");
        return;
    }
    pending.outside[pending.outsideCount++] = {item, x, y};
}

// Sends what waits in this order: the outside list, the changes, the held notifications and then
// the changes found while those waited. kHeldBack means that something remains for the next call.
uint32_t ScpServer::flushChanges(uint8_t index)
{
    if (m_pPendingInfo == nullptr || index >= m_sessionCount) {
        return 0;
    }
    PendingInfo& pending = m_pPendingInfo[index];
    ScpSessionData& data = m_pChildSessionData[index];
    uint32_t done = 0;
    uint32_t result = 0;
    while (done < pending.outsideCount) {
        const PendingInfo::Change& change = pending.outside[done];
        // Any other result counts as done, so a change that cannot be built or sent does not block
        // those behind it.
        if (sendChange(data, index, change.index, change.x, change.y) == kHeldBack) {
            result = kHeldBack;
            break;
        }
        ++done;
    }
    if (done > 0) {
        // Moves the unsent entries to the front. With 5 waiting and 2 sent, entries 2 to 4 become
        // 0 to 2 and the count drops to 3.
        std::memmove(pending.outside, pending.outside + done, (pending.outsideCount - done) * sizeof(pending.outside[0]));
        pending.outsideCount -= done;
    }
    if (result == kHeldBack) {
        return result;
    }
    for (;;) {
        uint32_t at = 0;
        while (pending.changes.next(at)) {
            uint32_t item = 0;
            uint32_t x = 0;
            uint32_t y = 0;
            // Reverses place: gives back the address for which the position was stored.
            m_layout.address(at, item, x, y);
            const uint32_t rc = sendChange(data, index, item, x, y);
            if (rc == kHeldBack) {
                return kHeldBack;
            }
            if (rc == kNoSocket) {
                // The connection is gone: nothing of it is sent any more.
                pending.changes.clear();
                pending.laterChanges.clear();
                pending.heldSize = 0;
                return 0;
            }
            // Removed only after the attempt, so a change that was held back stays in the set.
            pending.changes.remove(at);
        }
        if (flushNotifications(index) == kHeldBack) {
            return kHeldBack;
        }
        if (pending.laterChanges.count() == 0) {
            return 0;
        }
        // changes has just been drained, so the swap leaves laterChanges empty and the next round
        // sends the former later ones.
        pending.changes.swap(pending.laterChanges);
    }
}

// Keeps the finished bytes from m_sendStream, unlike keepChange, as a notification tells of one
// event and cannot be rebuilt from present values.
void ScpServer::keepNotification(uint8_t index)
{
    PendingInfo& pending = m_pPendingInfo[index];
    const uint32_t size = m_sendStream.getDataSize();
    // The 2 is the length stored in front of each message. One that does not fit whole ends the
    // connection and is not stored.
    if (pending.heldSize + 2 + size > kHeldNotificationSize) {
        closeSession(index, "too many notifications waiting for a full send buffer");
        return;
    }
    // High byte first: a size of 300 is stored as 1 and 44, and flushNotifications reads it back
    // as 1 * 256 + 44.
    pending.held[pending.heldSize] = static_cast<uint8_t>(size >> 8);
    pending.held[pending.heldSize + 1] = static_cast<uint8_t>(size);
    std::memcpy(pending.held + pending.heldSize + 2, m_sendStream.getPointer(), size);
    pending.heldSize += 2 + size;
}

uint32_t ScpServer::flushNotifications(uint8_t index)
{
    PendingInfo& pending = m_pPendingInfo[index];
    uint32_t done = 0;
    uint32_t result = 0;
    while (done < pending.heldSize) {
        const uint32_t size = (uint32_t(pending.held[done]) << 8) | pending.held[done + 1];
        // Only kHeldBack stops the loop; a message that fails for good is skipped along with its
        // length.
        if (sendToClient(index, pending.held + done + 2, size) == kHeldBack) {
            result = kHeldBack;
            break;
        }
        done += 2 + size;
    }
    if (done > 0) {
        // done always stands at the start of a record, so the rest begins with a length again.
        std::memmove(pending.held, pending.held + done, pending.heldSize - done);
        pending.heldSize -= done;
    }
    return result;
}

uint32_t ScpServer::onFoundDirtyCore(ScpSessionData& data, uint8_t index, uint32_t item, uint32_t x, uint32_t y)
{
    if (m_pParameter == nullptr || index >= m_sessionCount) {
        return 0x80000000u;
    }
    // Sending at once would overtake older output, even if the send buffer has room by now.
    if (hasBacklog(index)) {
        // Behind what waits already: keep the order, send it later.
        keepChange(index, item, x, y);
        return 5;
    }
    const uint32_t rc = sendChange(data, index, item, x, y);
    if (rc == 0) {
        return 0;
    }
    if (rc == kHeldBack) {
        keepChange(index, item, x, y);
        return 5;
    }
    // Transport failures become the small outcome codes; errors from building the notification go
    // back unchanged below.
    if (rc == kNoSocket || rc == kNotSent) {
        return notifyOutcome(rc);
    }
    return rc;
}

uint32_t ScpServer::sendNotification(uint8_t index, const ScpServerNotification& notification)
{
    ScpSessionData& data = m_pChildSessionData[index];
    uint32_t rc = notification.makeNotification(data.getScpFormat(), data.getEncoding(), m_sendStream);
    if (scpIsError(rc)) {
        return rc;
    }
    // A waiting backlog is treated like a full buffer, so the notification queues up without an
    // attempt to send it.
    rc = hasBacklog(index) ? kHeldBack : sendToClient(index, m_sendStream.getPointer(), m_sendStream.getDataSize());
    if (rc == kHeldBack) {
        // Behind the changes found before it, sent when the buffer has room.
        keepNotification(index);
    }
    // A queued notification also gives a result other than 0, namely 5.
    return rc == 0 ? 0 : notifyOutcome(rc);
}

uint32_t ScpServer::onSnapshotChanged(uint8_t factor, const ScpString& category, uint32_t number,
                                      SSChangeReason reason)
{
    if (m_pChildSessionData == nullptr) {
        return 0;
    }
    ScpServerNotificationSSRECALL_EX recall;
    ScpServerNotificationSSCURRENT_EX current;
    ScpServerNotificationSSUPDATE_EX update;
    ScpServerNotificationSSNUM_EX count;
    ScpServerNotificationSnapshot* notification = nullptr;
    // The start of a recall and the end of an edit are not told to the session that caused them;
    // the other reasons go to every enabled session, as its own view changes too.
    bool skipOriginator = true;
    switch (reason) {
    case SS_RECALL_START: notification = &recall; break;
    case SS_RECALL_END:
    case SS_STORE_END:
        notification = &current;
        skipOriginator = false;
        break;
    case SS_EDIT_END: notification = &update; break;
    case SS_RELOADED:
        notification = &count;
        skipOriginator = false;
        break;
    default: return 0;
    }
    // Filled once for all sessions; sendNotification then writes it in the format and encoding of
    // each.
    const uint32_t rc = notification->set(category, number);
    if (scpIsError(rc)) {
        return rc;
    }
    uint32_t result = 0;
    for (uint32_t i = 0; i < m_sessionCount; ++i) {
        if ((skipOriginator && i == factor) || !m_pChildSessionData[i].isEnabled()) {
            continue;
        }
        result |= sendNotification(static_cast<uint8_t>(i), *notification);
    }
    return result;
}

uint32_t ScpServer::onDeviceStatusChanged(const wchar_t* name, const wchar_t* value)
{
    if (m_pChildSessionData == nullptr) {
        return 0;
    }
    ScpServerNotificationDEVSTATUS notification;
    (void)notification.set(name, value);
    uint32_t result = 0;
    for (uint32_t i = 0; i < m_sessionCount; ++i) {
        // Queued counts as not sent here, so kSomeNotSent does not mean that a message was lost.
        if (m_pChildSessionData[i].isEnabled() && sendNotification(static_cast<uint8_t>(i), notification) != 0) {
            result = kSomeNotSent;
        }
    }
    return result;
}

uint32_t ScpServer::onTimer()
{
    if (m_pChildSessionData == nullptr) {
        return 0;
    }
    for (uint32_t i = 0; i < m_sessionCount; ++i) {
        ScpSessionData& data = m_pChildSessionData[i];
        // Keep-alive is asked first, so a session past both limits is closed once and logged with
        // one reason.
        if (data.isKeepAliveTimeout()) {
            closeSession(static_cast<uint8_t>(i), "keep-alive ran out");
        } else if (data.isIdleTimeout()) {
            closeSession(static_cast<uint8_t>(i), "idle limit reached");
        }
        (void)checkMeter(static_cast<uint8_t>(i));
    }
    return 0;
}

// Reports the meters that are due for one session. The iterator is reset first, so that each call
// goes through all of the session's meter entries.
uint32_t ScpServer::checkMeter(uint8_t index)
{
    ScpSessionData* data = getChildSessionData(index);
    if (data == nullptr) {
        return kSomeNotSent;
    }
    (void)data->resetMeterStatusIterator();
    uint32_t result = 0;
    uint32_t address = 0;
    uint32_t interval = 0;
    bool due = false;
    // Entries not yet due are passed over; the loop ends at the first result other than 0.
    while (data->popMeterStatus(address, interval, due) == 0) {
        if (!due) {
            continue;
        }
        // Meters are a stream: one that finds no room is simply the next
        // report's to carry.
        if (hasBacklog(index) || m_notifyMTR.set(*m_pMeter, address) != 0 ||
            m_notifyMTR.makeNotification(data->getScpFormat(), data->getEncoding(), m_sendStream) != 0 ||
            sendToClient(index, m_sendStream.getPointer(), m_sendStream.getDataSize()) != 0) {
            // The loop goes on after a failure, as a later and shorter report may still fit into
            // the buffer.
            result = kSomeNotSent;
        }
    }
    return result;
}

}  // namespace SCP

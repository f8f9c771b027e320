/*
 * Keeps the state of each update target (status, progress, abort permission, last error) and tells
 * other threads about it by message. Changes go to the GUI thread, and only in update mode; start
 * and abort requests go to the slot thread. A message that cannot be delivered at once waits in
 * the accessor's m_Pending until cyclicProcessTavrinUpdate tries again. Members are changed under
 * m_Lock, which is released before a message is sent. initializeTavrinUpdate must have created the
 * accessors before get is used.
 */
#include "TavrinCore/TavrinUpdateAccessor.h"

#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "TavrinCore/TavrinInternal.h"
#include "TavrinCore/TavrinSystemInfo.h"
#include "jlib/jlib_log.h"

#include <cstring>
#include <new>

namespace TAVRIN {

namespace {

const char* const kSource = "lib/TavrinCore/TavrinUpdateAccessor";
const char* const kGuiThread = "GUIBridge";
const char* const kSlotThread = "SlotControl";
const char* const kStatePrefix = "UpdateState/";

// Slots 0 to 3 by target, 4 the fall-back accessor. Filled before and
// emptied after every user runs, so read without a lock.
TavrinUpdateAccessor* g_Accessors[UPDATE_TARGET_NUM] = {};

// Turns a status into its place in a kStatusChanges mask. The value must be below
// UPDATE_STATUS_NUM, which canChangeStatus checks before calling.
constexpr uint32_t bit(UpdateStatus status)
{
    return 1u << status;
}

// The repository may answer with a null pointer or with an object that reports isNull; both become
// nullptr, so callers need one test.
TMS::AbstractThread* existingThread(const char* name)
{
    TMS::AbstractThread* thread = TMS::getThreadByName(name);
    return (thread == nullptr || thread->isNull()) ? nullptr : thread;
}

// System parameters are reached through the calling thread's own object. On a thread the
// repository does not know this is nullptr, and the callers then give up.
TMS::AbstractThread* callingThread()
{
    TMS::AbstractThread* thread = TMS::getCurrentThread();
    return (thread == nullptr || thread->isNull()) ? nullptr : thread;
}

}  // namespace

// Indexed by UpdateTarget. The names travel as "Target" in messages and end the "UpdateState/"
// keys, so they must match the keys registered in TavrinSystemInfo.
const char* const TavrinUpdateAccessor::kTargetNames[UPDATE_TARGET_NUM] = {"MAIN", "PNFDC", "PIC", "CARD", ""};
// In the order of the UpdateStatus values; setStatus sends these texts as "Prev" and "Current".
const char* const TavrinUpdateAccessor::kStatusNames[UPDATE_STATUS_NUM] = {
    "Invalid", "None", "WaitReady", "Ready", "Updating", "EndSuccess", "EndFail", "EndDead", "EndAbort"};
// One row per current status, with a bit for each status that may follow. Ready may go to Updating
// but not straight to EndSuccess. A row of 0 is final; EndFail is not, so a failed update can be
// tried again. No row holds its own bit, so setting the same status twice is refused.
const uint32_t TavrinUpdateAccessor::kStatusChanges[UPDATE_STATUS_NUM] = {
    /* Invalid */ bit(UPDATE_STATUS_NONE) | bit(UPDATE_STATUS_WAIT_READY) | bit(UPDATE_STATUS_READY) |
        bit(UPDATE_STATUS_END_SUCCESS),
    /* None */ 0,
    /* WaitReady */ bit(UPDATE_STATUS_READY) | bit(UPDATE_STATUS_END_ABORT),
    /* Ready */ bit(UPDATE_STATUS_UPDATING) | bit(UPDATE_STATUS_END_ABORT),
    /* Updating */ bit(UPDATE_STATUS_END_SUCCESS) | bit(UPDATE_STATUS_END_FAIL) | bit(UPDATE_STATUS_END_DEAD) |
        bit(UPDATE_STATUS_END_ABORT),
    /* EndSuccess */ 0,
    /* EndFail */ bit(UPDATE_STATUS_WAIT_READY) | bit(UPDATE_STATUS_READY),
    /* EndDead */ 0,
    /* EndAbort */ 0,
};

TavrinUpdateAccessor::TavrinUpdateAccessor(UpdateTarget target)
    : m_Target(target < UPDATE_TARGET_NUM ? target : UPDATE_TARGET_UNKNOWN),
      m_Updatable(false),
      m_Status(UPDATE_STATUS_INVALID),
      m_Numerator(0),
      m_Denominator(0),
      m_AbortEnable(false),
      m_Lock(nullptr)
{
}

TavrinUpdateAccessor::~TavrinUpdateAccessor() {}

TavrinUpdateAccessor* TavrinUpdateAccessor::get(UpdateTarget target)
{
    // A target out of range or without an accessor gets the fall-back one. The result is null only
    // when that is missing too, as before initializeTavrinUpdate.
    TavrinUpdateAccessor* accessor =
        (target < UPDATE_TARGET_UNKNOWN && g_Accessors[target] != nullptr) ? g_Accessors[target]
                                                                           : g_Accessors[UPDATE_TARGET_UNKNOWN];
    if (accessor == nullptr) {
        jlib_cfg_dbgbrk(kSource, __LINE__);
    }
    return accessor;
}

TavrinUpdateAccessor* TavrinUpdateAccessor::get(const char* target)
{
    UpdateTarget found = UPDATE_TARGET_UNKNOWN;
    for (UpdateTarget t = 0; target != nullptr && t < UPDATE_TARGET_UNKNOWN; ++t) {
        // Only the length of the known name is compared, so "CARD2" also finds CARD. No name
        // begins with another, so the order of the tests does not matter. A null text skips the
        // loop and leads to the fall-back accessor.
        if (std::strncmp(target, kTargetNames[t], std::strlen(kTargetNames[t])) == 0) {
            found = t;
            break;
        }
    }
    return get(found);
}

TavrinUpdateAccessor* TavrinUpdateAccessor::get(const JVariant& target)
{
    return get(target.toString());
}

TavrinUpdateAccessor* TavrinUpdateAccessor::get(const TMS::AbstractMessage& message)
{
    // Reads the field that makeMessage writes, so a message leads back to the accessor it
    // concerns.
    return get(message.data("Target"));
}

std::string TavrinUpdateAccessor::stateKey() const
{
    return std::string(kStatePrefix) + kTargetNames[m_Target];
}

uint32_t TavrinUpdateAccessor::registerUpdateInfo(bool updatable, const std::map<std::string, JVariant>& info)
{
    TMS::AbstractThread* thread = callingThread();
    if (thread == nullptr) {
        return kFailed;
    }
    const std::string key = stateKey();
    // One registration at a time, each seeing what the one before wrote,
    // whichever thread it ran on and whether or not its system-information
    // event has come back yet.
    TMS::TMSMutexLocker lock(&m_Lock);
    JVariant state;
    (void)thread->getSysParamWritten(state, key.c_str(), 0);
    bool ok = false;
    // Only a readable 0 lets the registration go on; the values written below are 1 and 2, so a
    // second call ends here.
    if (!state.isValid() || state.toUInt32(&ok) != 0 || !ok) {
        return kFailed;  // registered once only
    }
    m_Updatable = updatable;
    if (updatable) {
        // Copying the map may run out of memory; the exception is turned into the error code used
        // here.
        try {
            m_UpdateInfo = info;
        } catch (...) {
            return kFailed;
        }
        // An updatable target must bring its total, which becomes the first denominator of the
        // progress.
        const auto denominator = m_UpdateInfo.find("Denominator");
        if (denominator == m_UpdateInfo.end()) {
            return kFailed;
        }
        m_Denominator = denominator->second.toUInt32();
    }
    (void)thread->setSysParam(key.c_str(), 0, JVariant(uint32_t(updatable ? 2 : 1)));
    (void)thread->flushSysParam();
    return 0;
}

JVariant TavrinUpdateAccessor::getUpdateInfo(const std::string& key) const
{
    // The value is copied while the lock is held, so the caller can use it after a later change.
    // An unknown key gives an empty JVariant.
    TMS::TMSMutexLocker lock(&m_Lock);
    const auto found = m_UpdateInfo.find(key);
    return found != m_UpdateInfo.end() ? found->second : JVariant();
}

std::map<std::string, JVariant> TavrinUpdateAccessor::getUpdateInfoMap() const
{
    TMS::TMSMutexLocker lock(&m_Lock);
    return m_UpdateInfo;
}

// Builds the part all messages share; the callers add their own fields behind it.
TMS::AbstractMessage TavrinUpdateAccessor::makeMessage(unsigned int id, const char* command) const
{
    TMS::AbstractMessage message;
    (void)message.initialize(TMS::MESSAGE_TYPE_USER, id);
    (void)message.addData("CommandName", command);
    (void)message.addData("Target", kTargetNames[m_Target]);
    return message;
}

// Takes m_Lock itself, so the methods here release it before they come this way.
uint32_t TavrinUpdateAccessor::enqueue(const char* threadName, const TMS::AbstractMessage& message)
{
    TMS::TMSMutexLocker lock(&m_Lock);
    try {
        m_Pending.emplace_back(threadName, message);
    } catch (...) {
        return kFailed;
    }
    return RESULT_QUEUED;
}

uint32_t TavrinUpdateAccessor::sendOrQueue(const char* threadName, const TMS::AbstractMessage& message)
{
    TMS::AbstractThread* thread = existingThread(threadName);
    // A thread that does not exist is an error and nothing is queued; only a send that fails on an
    // existing thread is put off.
    if (thread == nullptr) {
        jlib_cfg_dbgbrk(kSource, __LINE__);
        return kFailed;
    }
    if (thread->sendMessageWithWaiting(message) < 0) {
        return enqueue(threadName, message);
    }
    return 0;
}

// Outside update mode the GUI is not told and 0 is returned, although the caller's change has been
// stored.
uint32_t TavrinUpdateAccessor::notify(const TMS::AbstractMessage& message)
{
    return isUpdateMode() ? sendOrQueue(kGuiThread, message) : 0;
}

uint32_t TavrinUpdateAccessor::setProgress(unsigned int numerator, unsigned int denominator)
{
    {
        TMS::TMSMutexLocker lock(&m_Lock);
        // An unchanged pair sends nothing, which keeps frequent calls from flooding the GUI
        // thread.
        if (numerator == m_Numerator && denominator == m_Denominator) {
            return 0;
        }
        m_Numerator = numerator;
        m_Denominator = denominator;
    }
    TMS::AbstractMessage message = makeMessage(kGuiMessageId, "Progress");
    (void)message.addData("Numerator", numerator);
    (void)message.addData("Denominator", denominator);
    return notify(message);
}

uint32_t TavrinUpdateAccessor::setStatus(UpdateStatus status)
{
    if (status >= UPDATE_STATUS_NUM) {
        return kFailed;
    }
    UpdateStatus previous = UPDATE_STATUS_INVALID;
    {
        TMS::TMSMutexLocker lock(&m_Lock);
        // Test and change happen under one lock, so two threads cannot both leave the same status.
        // The old value is kept for the message and for the card case below.
        if (!canChangeStatus(m_Status, status)) {
            return kFailed;
        }
        previous = m_Status;
        m_Status = status;
    }
    TMS::AbstractMessage message = makeMessage(kGuiMessageId, "Status");
    (void)message.addData("Prev", kStatusNames[previous]);
    (void)message.addData("Current", kStatusNames[status]);
    // Comes before RunMode is cleared below, because notify sends only while the update mode
    // lasts.
    const uint32_t notified = notify(message);
    if (notified != 0) {
        return notified;
    }
    // An aborted card update before it began ends the update mode when no
    // other target has an update.
    if (m_Target == UPDATE_TARGET_CARD && status == UPDATE_STATUS_END_ABORT &&
        (previous == UPDATE_STATUS_WAIT_READY || previous == UPDATE_STATUS_READY)) {
        for (UpdateTarget other : {UPDATE_TARGET_MAIN, UPDATE_TARGET_PNFDC, UPDATE_TARGET_PIC}) {
            // None is the only status that counts as having no update; a target still at Invalid
            // keeps the mode alive. getStatus takes the other accessor's lock, and this one's is
            // already free.
            if (g_Accessors[other] == nullptr || g_Accessors[other]->getStatus() != UPDATE_STATUS_NONE) {
                return 0;
            }
        }
        TMS::AbstractThread* thread = callingThread();
        if (thread != nullptr) {
            (void)thread->setSysParam("RunMode", 0, JVariant(uint32_t(0)));
            (void)thread->flushSysParam();
        }
    }
    return 0;
}

uint32_t TavrinUpdateAccessor::setAbortEnable(bool enable)
{
    {
        TMS::TMSMutexLocker lock(&m_Lock);
        if (enable == m_AbortEnable) {
            return 0;
        }
        m_AbortEnable = enable;
    }
    TMS::AbstractMessage message = makeMessage(kGuiMessageId, "Enable");
    (void)message.addData("Type", "Abort");
    (void)message.addData("Value", enable ? "Enable" : "Disable");
    return notify(message);
}

uint32_t TavrinUpdateAccessor::setError(const JVariant& value)
{
    if (!value.isValid()) {
        return kFailed;
    }
    {
        TMS::TMSMutexLocker lock(&m_Lock);
        // Stored even when the GUI is not told. Unlike progress, an error equal to the last one is
        // sent again.
        m_LastError = value;
    }
    TMS::AbstractMessage message = makeMessage(kGuiMessageId, "Error");
    // "Reason" keeps the type of the value for the types listed; the rest travel as text. Binary
    // data needs its size passed along.
    switch (value.getType()) {
    case JVariant::TYPE_INT32:
        (void)message.addData("Reason", value.toInt32());
        break;
    case JVariant::TYPE_UINT32:
        (void)message.addData("Reason", value.toUInt32());
        break;
    case JVariant::TYPE_FLOAT:
        (void)message.addData("Reason", value.toFloat());
        break;
    case JVariant::TYPE_BINARY:
        (void)message.addData("Reason", value.toBinary(), value.size());
        break;
    default:
        (void)message.addData("Reason", value.toString());
        break;
    }
    return notify(message);
}

// Each getter returns a copy taken under the lock. Two getters called in turn may see different
// updates.
#define TAVRIN_UPDATE_GETTER(type, name, member) \
    type TavrinUpdateAccessor::name() const      \
    {                                            \
        TMS::TMSMutexLocker lock(&m_Lock);       \
        return member;                           \
    }

TAVRIN_UPDATE_GETTER(UpdateStatus, getStatus, m_Status)
TAVRIN_UPDATE_GETTER(unsigned int, getNumerator, m_Numerator)
TAVRIN_UPDATE_GETTER(unsigned int, getDenominator, m_Denominator)
TAVRIN_UPDATE_GETTER(bool, isAbortEnable, m_AbortEnable)
TAVRIN_UPDATE_GETTER(JVariant, getLastError, m_LastError)

#undef TAVRIN_UPDATE_GETTER

uint32_t TavrinUpdateAccessor::getProgress(unsigned int& numerator, unsigned int& denominator) const
{
    // Both numbers are read under one lock, so they belong to the same setProgress call, which
    // separate getters cannot promise.
    TMS::TMSMutexLocker lock(&m_Lock);
    numerator = m_Numerator;
    denominator = m_Denominator;
    return 0;
}

bool TavrinUpdateAccessor::canChangeStatus(UpdateStatus from, UpdateStatus to)
{
    // The range tests come first, because they protect both the table index and the shift in bit.
    return from < UPDATE_STATUS_NUM && to < UPDATE_STATUS_NUM && (kStatusChanges[from] & bit(to)) != 0;
}

bool TavrinUpdateAccessor::isUpdateMode()
{
    TMS::AbstractThread* thread = callingThread();
    if (thread == nullptr) {
        return false;
    }
    JVariant mode;
    bool ok = false;
    // The order matters: the parameter is read first, then converted, and only then does ok tell
    // whether the conversion worked.
    return thread->getSysParam(mode, "RunMode", 0) == 0 && mode.toUInt32(&ok) == RUNMODE_UPDATE && ok;
}

uint32_t TavrinUpdateAccessor::request(const char* type, bool deferred)
{
    TMS::AbstractMessage message = makeMessage(kRequestMessageId, "Request");
    (void)message.addData("Type", type);
    // A deferred request is queued without looking at the mode and goes out with a later
    // sendPendingMessage. A direct one is refused outside update mode.
    if (deferred) {
        return enqueue(kSlotThread, message);
    }
    if (!isUpdateMode()) {
        return kFailed;
    }
    return sendOrQueue(kSlotThread, message);
}

uint32_t TavrinUpdateAccessor::requestStart(bool deferred)
{
    return request("Start", deferred);
}

uint32_t TavrinUpdateAccessor::requestAbort(bool deferred)
{
    return request("Abort", deferred);
}

uint32_t TavrinUpdateAccessor::sendPendingMessage()
{
    std::pair<std::string, TMS::AbstractMessage> oldest;
    {
        // Copying and removing the front under one lock keeps two callers from taking the same
        // message. One call handles one message.
        TMS::TMSMutexLocker lock(&m_Lock);
        if (m_Pending.empty()) {
            return 0;
        }
        oldest = m_Pending.front();
        m_Pending.pop_front();
    }
    // Sent without the lock: a full ring may keep it waiting.
    TMS::AbstractThread* thread = existingThread(oldest.first.c_str());
    // A failed send puts the message at the end of the queue for a later call. If its thread does
    // not exist, the message is dropped.
    if (thread != nullptr && thread->sendMessageWithWaiting(oldest.second) < 0) {
        (void)enqueue(oldest.first.c_str(), oldest.second);
    }
    return 0;
}

// Clears the old accessors first, so a repeated call starts afresh and pointers obtained earlier
// become invalid. If memory runs out, those already created stay until finalizeTavrinUpdate.
uint32_t initializeTavrinUpdate()
{
    (void)finalizeTavrinUpdate();
    for (UpdateTarget target = 0; target < UPDATE_TARGET_UNKNOWN; ++target) {
        g_Accessors[target] = new (std::nothrow) TavrinUpdateAccessor(target);
        if (g_Accessors[target] == nullptr) {
            return kFailed;
        }
    }
    g_Accessors[UPDATE_TARGET_UNKNOWN] = new (std::nothrow) TavrinUpdateAccessor(UPDATE_TARGET_UNKNOWN);
    return g_Accessors[UPDATE_TARGET_UNKNOWN] != nullptr ? 0 : kFailed;
}

uint32_t finalizeTavrinUpdate()
{
    // Taken by reference so that the slot itself is reset; a second call then deletes only null
    // pointers, which does nothing.
    for (TavrinUpdateAccessor*& accessor : g_Accessors) {
        delete accessor;
        accessor = nullptr;
    }
    return 0;
}

// Has to be called regularly, as nothing else here sends queued messages. Each round sends at most
// one message per target.
uint32_t cyclicProcessTavrinUpdate()
{
    for (UpdateTarget target = 0; target < UPDATE_TARGET_UNKNOWN; ++target) {
        if (g_Accessors[target] != nullptr) {
            (void)g_Accessors[target]->sendPendingMessage();
        }
    }
    return 0;
}

}  // namespace TAVRIN

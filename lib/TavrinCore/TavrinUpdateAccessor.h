// Meeting point of a firmware update: one accessor per update target keeps
// its status, progress, abort permission, last error and update
// information, publishes whether update information was registered, tells
// the GUI of every change and carries the GUI's start and abort requests to
// slot control. Messages that cannot be delivered at once wait in the
// accessor and go out on the periodic call.
#ifndef TAVRINCORE_TAVRINUPDATEACCESSOR_H
#define TAVRINCORE_TAVRINUPDATEACCESSOR_H

#include "TMS/AbstractMessage.h"
#include "TMS/TMSMutex.h"
#include "jlib/JVariant.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>

namespace TAVRIN {

typedef uint32_t UpdateTarget;
enum : uint32_t {
    UPDATE_TARGET_MAIN = 0,
    UPDATE_TARGET_PNFDC = 1,
    UPDATE_TARGET_PIC = 2,
    UPDATE_TARGET_CARD = 3,
    UPDATE_TARGET_UNKNOWN = 4,  // the fall-back accessor
    UPDATE_TARGET_NUM = 5
};

typedef uint32_t UpdateStatus;
enum : uint32_t {
    UPDATE_STATUS_INVALID = 0,
    UPDATE_STATUS_NONE = 1,
    UPDATE_STATUS_WAIT_READY = 2,
    UPDATE_STATUS_READY = 3,
    UPDATE_STATUS_UPDATING = 4,
    UPDATE_STATUS_END_SUCCESS = 5,
    UPDATE_STATUS_END_FAIL = 6,
    UPDATE_STATUS_END_DEAD = 7,
    UPDATE_STATUS_END_ABORT = 8,
    UPDATE_STATUS_NUM = 9
};

class TavrinUpdateAccessor {
public:
    // Names carried by messages and system information keys.
    static const char* const kTargetNames[UPDATE_TARGET_NUM];
    static const char* const kStatusNames[UPDATE_STATUS_NUM];
    // Bit `to` of row `from`: the status change is allowed.
    static const uint32_t kStatusChanges[UPDATE_STATUS_NUM];

    static constexpr unsigned int kGuiMessageId = 0x20000001u;
    static constexpr unsigned int kRequestMessageId = 0x20000000u;
    // Result of a call whose message waits in the accessor.
    static constexpr uint32_t RESULT_QUEUED = 1;

    explicit TavrinUpdateAccessor(UpdateTarget target);
    virtual ~TavrinUpdateAccessor();

    // The accessor of a target, the fall-back one for anything else; null
    // (with a soft assertion) while no accessors exist.
    static TavrinUpdateAccessor* get(UpdateTarget target);
    // A text beginning with a target name selects it (case-sensitive).
    static TavrinUpdateAccessor* get(const char* target);
    static TavrinUpdateAccessor* get(const JVariant& target);
    // By the message's "Target".
    static TavrinUpdateAccessor* get(const TMS::AbstractMessage& message);

    UpdateTarget getTargetType() const { return m_Target; }
    bool isValid() const { return m_Target < UPDATE_TARGET_UNKNOWN; }

    // Once per target, on a thread of the thread system; "Denominator" is
    // required when updatable.
    uint32_t registerUpdateInfo(bool updatable, const std::map<std::string, JVariant>& info);
    JVariant getUpdateInfo(const std::string& key) const;
    std::map<std::string, JVariant> getUpdateInfoMap() const;

    uint32_t setProgress(unsigned int numerator, unsigned int denominator);
    uint32_t setStatus(UpdateStatus status);
    uint32_t setAbortEnable(bool enable);
    uint32_t setError(const JVariant& value);

    UpdateStatus getStatus() const;
    unsigned int getNumerator() const;
    unsigned int getDenominator() const;
    uint32_t getProgress(unsigned int& numerator, unsigned int& denominator) const;
    bool isAbortEnable() const;
    JVariant getLastError() const;

    static bool canChangeStatus(UpdateStatus from, UpdateStatus to);
    // The calling thread's "RunMode" is 3; false off the thread system.
    static bool isUpdateMode();

    uint32_t requestStart(bool deferred);
    uint32_t requestAbort(bool deferred);
    // Sends the oldest waiting message; one that fails goes to the back,
    // one for a thread that does not exist is dropped. 0.
    uint32_t sendPendingMessage();

private:
    TavrinUpdateAccessor(const TavrinUpdateAccessor&) = delete;
    TavrinUpdateAccessor& operator=(const TavrinUpdateAccessor&) = delete;

    TMS::AbstractMessage makeMessage(unsigned int id, const char* command) const;
    uint32_t notify(const TMS::AbstractMessage& message);
    uint32_t request(const char* type, bool deferred);
    // Sends to an existing thread; queues on a full ring (RESULT_QUEUED).
    uint32_t sendOrQueue(const char* threadName, const TMS::AbstractMessage& message);
    uint32_t enqueue(const char* threadName, const TMS::AbstractMessage& message);
    std::string stateKey() const;

    const UpdateTarget m_Target;
    bool m_Updatable;
    std::map<std::string, JVariant> m_UpdateInfo;
    UpdateStatus m_Status;
    unsigned int m_Numerator;
    unsigned int m_Denominator;
    bool m_AbortEnable;
    JVariant m_LastError;
    TMS::TMSMutex m_Lock;
    std::deque<std::pair<std::string, TMS::AbstractMessage>> m_Pending;
};

// Creates the accessors of the four targets and the fall-back one (after
// removing any there were); 0x80000000 when one cannot be made.
uint32_t initializeTavrinUpdate();
uint32_t finalizeTavrinUpdate();
// Sends one waiting message of each target's accessor; 0.
uint32_t cyclicProcessTavrinUpdate();

}  // namespace TAVRIN

#endif

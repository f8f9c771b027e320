// Transfer-command repository: a fixed table of file, hash and event
// transfer commands between requesters and one worker, taken out in request
// order.
#ifndef TMS_COMMANDREPOSITORY_H
#define TMS_COMMANDREPOSITORY_H

#include "TMS/OrderedNotify.h"
#include "TMS/TMSTypes.h"

#include <cstdint>

namespace TCM {

using TMS::jerr_t;

enum CATEGORY_TCM_ACTION : int32_t {
    TCM_ACTION_NONE = 0,
    TCM_ACTION_SEND = 1,  // a file, or an event when the name is filled
    TCM_ACTION_RECEIVE_FILE = 2,
    TCM_ACTION_SEND_HASH = 3,
    TCM_ACTION_RECEIVE_HASH = 4,
    TCM_ACTION_CANCEL = 5
};

enum TCM_STATE : uint32_t {
    TCM_STATE_FREE = 0,
    TCM_STATE_RESERVED = 1,
    TCM_STATE_REQUESTED = 2,
    TCM_STATE_RUNNING = 3,
    TCM_STATE_COMPLETED = 4,
    TCM_STATE_FAILED = 5
};

struct T_COMMAND_CONTENTS {
    uint32_t param;
    char name[24];
    char text[256];
};

struct T_COMMAND_INFO {
    CATEGORY_TCM_ACTION action;
    bool resultWanted;
    T_COMMAND_CONTENTS contents;
};

struct T_COMMAND_PROGRESS {
    uint32_t state;
    uint32_t done;
    uint32_t total;
};

struct T_REPOSITORY_ITEM {
    uint32_t owner;
    T_COMMAND_INFO info;
    T_COMMAND_PROGRESS progress;
};

static_assert(sizeof(T_COMMAND_CONTENTS) == 284, "command contents layout");
static_assert(sizeof(T_COMMAND_INFO) == 292, "command info layout");
static_assert(sizeof(T_COMMAND_PROGRESS) == 12, "command progress layout");
static_assert(sizeof(T_REPOSITORY_ITEM) == 308, "repository item layout");

// Supplied by the owner: wakes the worker, or a requester whose command ended.
class ITrigger {
public:
    virtual ~ITrigger() {}
    virtual jerr_t wakeCommunicator(unsigned int owner) = 0;
    virtual jerr_t wakeTask(unsigned int owner) = 0;
};

// Supplied by the owner: serialises every call.
class IMutex {
public:
    virtual ~IMutex() {}
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

class ISearchCondition {
public:
    virtual ~ISearchCondition() {}
    virtual bool match(const T_REPOSITORY_ITEM& item) const = 0;
};

class EmptyCondition : public ISearchCondition {
public:
    bool match(const T_REPOSITORY_ITEM& item) const override;
};

// The requester side.
class ICommunicator {
public:
    virtual ~ICommunicator() {}
    virtual jerr_t refer(const T_COMMAND_INFO** info, unsigned int index) const = 0;
    virtual jerr_t takeContents(unsigned int* index, T_COMMAND_CONTENTS** contents, unsigned int owner) = 0;
    virtual jerr_t drive(CATEGORY_TCM_ACTION action, unsigned int index, unsigned int owner, bool resultWanted) = 0;
    virtual jerr_t abort(unsigned int index, unsigned int owner) = 0;
    virtual jerr_t sendFile(unsigned int param, const char* path, unsigned int owner, unsigned int* index) = 0;
    virtual jerr_t sendHash(unsigned int param, const char* path, unsigned int owner, unsigned int* index) = 0;
    virtual jerr_t receiveFile(unsigned int param, const char* path, unsigned int owner, unsigned int* index) = 0;
    virtual jerr_t receiveHash(unsigned int param, const char* path, unsigned int owner, unsigned int* index) = 0;
    virtual jerr_t sendEvent(unsigned int param, const char* name, const char* text, unsigned int owner) = 0;
    virtual jerr_t cancel(unsigned int index, unsigned int owner) = 0;
    virtual jerr_t search(unsigned int* index, unsigned int owner) const = 0;
    virtual jerr_t watch(const T_COMMAND_PROGRESS** progress, unsigned int index) const = 0;
    virtual jerr_t release(unsigned int index, unsigned int owner) = 0;
};

// The worker side.
class IRepository {
public:
    virtual ~IRepository() {}
    virtual jerr_t refer(const T_COMMAND_INFO** info, unsigned int index) const = 0;
    virtual jerr_t next(unsigned int* index) = 0;
    virtual jerr_t start(unsigned int index, unsigned int total) = 0;
    virtual jerr_t update(unsigned int index, unsigned int amount, bool finish) = 0;
    virtual jerr_t fail(unsigned int index) = 0;
    virtual jerr_t release(unsigned int index) = 0;
};

// Results: 0; 0x80000002 bad argument; 0x80000003 out of memory; 0x80000004
// not initialised (or already, for initialize); 0x80000005 wrong state or
// owner; 0x80000007 nothing found; 0x8000000A the texts could not be copied.
class CommandRepository : public ICommunicator, public IRepository {
public:
    CommandRepository();
    ~CommandRepository() override;

    CommandRepository(const CommandRepository&) = delete;
    CommandRepository& operator=(const CommandRepository&) = delete;

    jerr_t initialize(unsigned int count, ITrigger* trigger, IMutex* mutex);

    jerr_t refer(const T_COMMAND_INFO** info, unsigned int index) const override;
    jerr_t takeContents(unsigned int* index, T_COMMAND_CONTENTS** contents, unsigned int owner) override;
    jerr_t drive(CATEGORY_TCM_ACTION action, unsigned int index, unsigned int owner, bool resultWanted) override;
    jerr_t abort(unsigned int index, unsigned int owner) override;
    // A path of more than 255 characters is refused (0x80000002): a cut
    // path would name another file.
    jerr_t sendFile(unsigned int param, const char* path, unsigned int owner, unsigned int* index) override;
    jerr_t sendHash(unsigned int param, const char* path, unsigned int owner, unsigned int* index) override;
    jerr_t receiveFile(unsigned int param, const char* path, unsigned int owner, unsigned int* index) override;
    jerr_t receiveHash(unsigned int param, const char* path, unsigned int owner, unsigned int* index) override;
    // Event name and text are cut to 23 and 255 characters (result 5).
    jerr_t sendEvent(unsigned int param, const char* name, const char* text, unsigned int owner) override;
    jerr_t cancel(unsigned int index, unsigned int owner) override;
    jerr_t search(unsigned int* index, unsigned int owner) const override;
    jerr_t watch(const T_COMMAND_PROGRESS** progress, unsigned int index) const override;
    jerr_t release(unsigned int index, unsigned int owner) override;

    jerr_t next(unsigned int* index) override;
    jerr_t start(unsigned int index, unsigned int total) override;
    // 1 when the command completed.
    jerr_t update(unsigned int index, unsigned int amount, bool finish) override;
    jerr_t fail(unsigned int index) override;
    jerr_t release(unsigned int index) override;

private:
    void _lock() const;
    void _unlock() const;
    jerr_t _refer(const T_COMMAND_INFO** info, unsigned int index) const;
    jerr_t _takeContents(unsigned int* index, T_COMMAND_CONTENTS** contents, unsigned int owner);
    jerr_t _drive(CATEGORY_TCM_ACTION action, unsigned int index, unsigned int owner, bool resultWanted);
    jerr_t _abort(unsigned int index, unsigned int owner);
    jerr_t _cancel(unsigned int index, unsigned int owner);
    jerr_t _search(unsigned int* index, unsigned int owner) const;
    jerr_t _watch(const T_COMMAND_PROGRESS** progress, unsigned int index) const;
    jerr_t _release(unsigned int index, unsigned int owner);
    jerr_t _next(unsigned int* index);
    jerr_t _start(unsigned int index, unsigned int total);
    jerr_t _update(unsigned int index, unsigned int amount, bool finish);
    jerr_t _fail(unsigned int index);
    jerr_t _release(unsigned int index);

    jerr_t add(CATEGORY_TCM_ACTION action, unsigned int param, const char* name, const char* text, unsigned int owner,
               unsigned int* index);
    jerr_t write(T_REPOSITORY_ITEM& slot, CATEGORY_TCM_ACTION action, unsigned int param, const char* name,
                 const char* text, unsigned int owner, bool resultWanted);
    void clear(T_REPOSITORY_ITEM& slot);
    jerr_t complete(T_REPOSITORY_ITEM& slot);
    jerr_t triggerCommunication(unsigned int owner);
    jerr_t triggerTask(unsigned int owner);
    bool findSlot(const ISearchCondition& condition, unsigned int* index) const;

    bool m_Initialized;
    ITrigger* m_Trigger;
    IMutex* m_Mutex;
    unsigned int m_Count;
    T_REPOSITORY_ITEM* m_Items;
    OrderedNotify::OrderedNotifyCore* m_Core;
    OrderedNotify::ISetOrderedNotify* m_Setter;
};

}  // namespace TCM

#endif  // TMS_COMMANDREPOSITORY_H

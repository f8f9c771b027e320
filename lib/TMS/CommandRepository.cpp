#include "TMS/CommandRepository.h"

#include "jlib/jlib_util.h"

#include <cstring>
#include <new>

namespace TCM {

namespace {

using TMS::err;

const char* const kTableName = "TCM";

bool validAction(int action) { return action >= TCM_ACTION_SEND && action <= TCM_ACTION_CANCEL; }

class CompleteCondition : public ISearchCondition {
public:
    explicit CompleteCondition(unsigned int owner) : m_owner(owner) {}
    bool match(const T_REPOSITORY_ITEM& item) const override
    {
        return item.owner == m_owner &&
               (item.progress.state == TCM_STATE_COMPLETED || item.progress.state == TCM_STATE_FAILED);
    }

private:
    unsigned int m_owner;
};

// True when text has more than bound characters.
bool longerThan(const char* text, uint32_t bound)
{
    uint32_t length = 0;
    return jlib_strnlen(text, bound, &length) == 0x80000004u;
}

}  // namespace

bool EmptyCondition::match(const T_REPOSITORY_ITEM& item) const
{
    return item.info.action == TCM_ACTION_NONE && item.progress.state == TCM_STATE_FREE;
}

CommandRepository::CommandRepository()
    : m_Initialized(false), m_Trigger(nullptr), m_Mutex(nullptr), m_Count(0), m_Items(nullptr), m_Core(nullptr),
      m_Setter(nullptr)
{
}

CommandRepository::~CommandRepository()
{
    delete[] m_Items;
    if (m_Setter != nullptr) {
        m_Setter->release();
    }
    delete m_Core;
}

jerr_t CommandRepository::initialize(unsigned int count, ITrigger* trigger, IMutex* mutex)
{
    if (m_Initialized) {
        return err(0x80000004u);
    }
    delete[] m_Items;  // left from an earlier failed attempt
    m_Items = nullptr;
    m_Count = 0;
    if (count == 0 || static_cast<uint64_t>(count) * sizeof(T_REPOSITORY_ITEM) > 0x7FFFFFFFu) {
        return err(0x80000003u);
    }
    m_Items = new (std::nothrow) T_REPOSITORY_ITEM[count];
    if (m_Items == nullptr) {
        return err(0x80000003u);
    }
    std::memset(m_Items, 0, sizeof(T_REPOSITORY_ITEM) * count);
    m_Count = count;

    m_Core = new (std::nothrow) OrderedNotify::OrderedNotifyCore(0, nullptr);
    if (m_Core == nullptr || m_Core->create(kTableName, count) != 0 ||
        (m_Setter = m_Core->setOrderNotifyFactory(kTableName)) == nullptr) {
        if (m_Setter != nullptr) {
            m_Setter->release();
            m_Setter = nullptr;
        }
        delete m_Core;
        m_Core = nullptr;
        return err(0x80000003u);
    }
    m_Trigger = trigger;
    m_Mutex = mutex;
    m_Initialized = true;
    return 0;
}

void CommandRepository::_lock() const
{
    if (m_Initialized && m_Mutex != nullptr) {
        m_Mutex->lock();
    }
}

void CommandRepository::_unlock() const
{
    if (m_Initialized && m_Mutex != nullptr) {
        m_Mutex->unlock();
    }
}

// ---- Helpers ---------------------------------------------------------------------

bool CommandRepository::findSlot(const ISearchCondition& condition, unsigned int* index) const
{
    for (unsigned int i = 0; i < m_Count; ++i) {
        if (condition.match(m_Items[i])) {
            *index = i;
            return true;
        }
    }
    return false;
}

void CommandRepository::clear(T_REPOSITORY_ITEM& slot) { std::memset(&slot, 0, sizeof(slot)); }

jerr_t CommandRepository::triggerCommunication(unsigned int owner)
{
    if (m_Trigger == nullptr) {
        return 0;
    }
    return (m_Trigger->wakeCommunicator(owner) < 0) ? err(0x80000000u) : 0;
}

jerr_t CommandRepository::triggerTask(unsigned int owner)
{
    if (m_Trigger == nullptr) {
        return 0;
    }
    return (m_Trigger->wakeTask(owner) < 0) ? err(0x80000000u) : 0;
}

jerr_t CommandRepository::complete(T_REPOSITORY_ITEM& slot)
{
    if (slot.progress.state != TCM_STATE_RUNNING || slot.progress.done < slot.progress.total) {
        return err(0x80000005u);
    }
    slot.progress.state = TCM_STATE_COMPLETED;
    (void)triggerTask(slot.owner);
    return 1;
}

jerr_t CommandRepository::write(T_REPOSITORY_ITEM& slot, CATEGORY_TCM_ACTION action, unsigned int param,
                                const char* name, const char* text, unsigned int owner, bool resultWanted)
{
    if (!EmptyCondition().match(slot)) {
        return err(0x80000005u);
    }
    if (!validAction(action) || owner == 0) {
        return err(0x80000002u);
    }
    const uint32_t nameBound = sizeof(slot.info.contents.name) - 1;
    const uint32_t textBound = sizeof(slot.info.contents.text) - 1;
    uint32_t copied = 0;
    bool cut = false;
    if (name != nullptr) {
        copied |= jlib_strncpy(slot.info.contents.name, name, nameBound);
        cut = cut || longerThan(name, nameBound);
    }
    copied |= jlib_strncpy(slot.info.contents.text, text, textBound);
    cut = cut || longerThan(text, textBound);
    if (copied & 0x80000000u) {
        std::memset(slot.info.contents.name, 0, sizeof(slot.info.contents.name));
        std::memset(slot.info.contents.text, 0, sizeof(slot.info.contents.text));
        return err(0x8000000Au);
    }
    slot.owner = owner;
    slot.info.action = action;
    slot.info.resultWanted = resultWanted;
    slot.info.contents.param = param;
    slot.progress.done = 0;
    slot.progress.total = 0;
    slot.progress.state = TCM_STATE_REQUESTED;
    return cut ? 5 : 0;  // a text that fits exactly is not cut
}

jerr_t CommandRepository::add(CATEGORY_TCM_ACTION action, unsigned int param, const char* name, const char* text,
                              unsigned int owner, unsigned int* index)
{
    if (text == nullptr) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    if (name == nullptr && longerThan(text, sizeof(T_COMMAND_CONTENTS::text) - 1)) {
        return err(0x80000002u);  // a cut path would name another file
    }
    unsigned int slotIndex = 0;
    if (!findSlot(EmptyCondition(), &slotIndex)) {
        return err(0x80000007u);
    }
    const jerr_t result = write(m_Items[slotIndex], action, param, name, text, owner, index != nullptr);
    if (TMS::isFailure(result)) {
        return result;
    }
    (void)m_Setter->notify(slotIndex);
    if (index != nullptr) {
        *index = slotIndex;
    }
    (void)triggerCommunication(owner);
    return result;
}

// ---- Requester side ------------------------------------------------------------------

jerr_t CommandRepository::_refer(const T_COMMAND_INFO** info, unsigned int index) const
{
    if (info == nullptr || index >= m_Count) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    *info = &m_Items[index].info;
    return 0;
}

jerr_t CommandRepository::_takeContents(unsigned int* index, T_COMMAND_CONTENTS** contents, unsigned int owner)
{
    if (index == nullptr || contents == nullptr || owner == 0) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    unsigned int slotIndex = 0;
    if (!findSlot(EmptyCondition(), &slotIndex)) {
        return err(0x80000007u);
    }
    T_REPOSITORY_ITEM& slot = m_Items[slotIndex];
    slot.owner = owner;
    slot.progress.state = TCM_STATE_RESERVED;
    *index = slotIndex;
    *contents = &slot.info.contents;
    return 0;
}

jerr_t CommandRepository::_drive(CATEGORY_TCM_ACTION action, unsigned int index, unsigned int owner,
                                 bool resultWanted)
{
    if (!validAction(action) || owner == 0) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    if (index >= m_Count) {
        return err(0x80000002u);
    }
    T_REPOSITORY_ITEM& slot = m_Items[index];
    if (slot.owner != owner || slot.progress.state != TCM_STATE_RESERVED) {
        return err(0x80000005u);
    }
    slot.info.action = action;
    slot.info.resultWanted = resultWanted;
    slot.progress.done = 0;
    slot.progress.total = 0;
    slot.progress.state = TCM_STATE_REQUESTED;
    (void)m_Setter->notify(index);
    (void)triggerCommunication(owner);
    return 0;
}

jerr_t CommandRepository::_abort(unsigned int index, unsigned int owner)
{
    if (owner == 0) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    if (index >= m_Count) {
        return err(0x80000002u);
    }
    T_REPOSITORY_ITEM& slot = m_Items[index];
    if (slot.owner != owner || slot.progress.state != TCM_STATE_RESERVED) {
        return err(0x80000005u);
    }
    clear(slot);
    return 0;
}

jerr_t CommandRepository::_cancel(unsigned int index, unsigned int owner)
{
    if (index >= m_Count || owner == 0) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    T_REPOSITORY_ITEM& slot = m_Items[index];
    if (slot.owner != owner) {
        return err(0x80000005u);
    }
    if (slot.info.action < TCM_ACTION_SEND || slot.info.action > TCM_ACTION_RECEIVE_HASH) {
        return err(0x80000005u);
    }
    if (slot.progress.state != TCM_STATE_REQUESTED && slot.progress.state != TCM_STATE_RUNNING) {
        return err(0x80000005u);
    }
    slot.info.action = TCM_ACTION_CANCEL;
    slot.progress.state = TCM_STATE_REQUESTED;
    (void)m_Setter->notify(index);
    (void)triggerCommunication(owner);
    return 0;
}

jerr_t CommandRepository::_search(unsigned int* index, unsigned int owner) const
{
    if (index == nullptr || owner == 0) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    return findSlot(CompleteCondition(owner), index) ? 0 : err(0x80000007u);
}

jerr_t CommandRepository::_watch(const T_COMMAND_PROGRESS** progress, unsigned int index) const
{
    if (progress == nullptr || index >= m_Count) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    *progress = &m_Items[index].progress;
    return 0;
}

jerr_t CommandRepository::_release(unsigned int index, unsigned int owner)
{
    if (owner == 0 || index >= m_Count) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    if (CompleteCondition(owner).match(m_Items[index])) {
        clear(m_Items[index]);
    }
    return 0;
}

// ---- Worker side -------------------------------------------------------------------------

jerr_t CommandRepository::_next(unsigned int* index)
{
    if (index == nullptr) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    char table[24];
    unsigned int slotIndex = 0;
    if (m_Core->getFirst(table, &slotIndex) != 0) {
        return err(0x80000007u);
    }
    if (jlib_strncmp(table, kTableName, sizeof(table)) != 0 || slotIndex >= m_Count ||
        m_Items[slotIndex].progress.state != TCM_STATE_REQUESTED) {
        return err(0x80000005u);
    }
    m_Items[slotIndex].progress.state = TCM_STATE_RUNNING;
    *index = slotIndex;
    return 0;
}

jerr_t CommandRepository::_start(unsigned int index, unsigned int total)
{
    if (index >= m_Count) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    T_REPOSITORY_ITEM& slot = m_Items[index];
    if (slot.progress.state != TCM_STATE_RUNNING || slot.progress.total != 0) {
        return err(0x80000005u);
    }
    slot.progress.total = total;
    return 0;
}

jerr_t CommandRepository::_update(unsigned int index, unsigned int amount, bool finish)
{
    if (index >= m_Count) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    T_REPOSITORY_ITEM& slot = m_Items[index];
    if (slot.progress.state != TCM_STATE_RUNNING) {
        return err(0x80000005u);
    }
    slot.progress.done += amount;
    if (finish && slot.progress.done >= slot.progress.total) {
        return complete(slot);
    }
    return 0;
}

jerr_t CommandRepository::_fail(unsigned int index)
{
    if (index >= m_Count) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    T_REPOSITORY_ITEM& slot = m_Items[index];
    const uint32_t state = slot.progress.state;
    if (state == TCM_STATE_FREE || state == TCM_STATE_COMPLETED || state > TCM_STATE_FAILED) {
        return err(0x80000005u);
    }
    slot.progress.state = TCM_STATE_FAILED;
    (void)triggerTask(slot.owner);
    return 0;
}

jerr_t CommandRepository::_release(unsigned int index)
{
    if (index >= m_Count) {
        return err(0x80000002u);
    }
    if (!m_Initialized) {
        return err(0x80000004u);
    }
    if (m_Items[index].progress.state != TCM_STATE_RUNNING) {
        return err(0x80000005u);
    }
    clear(m_Items[index]);
    return 0;
}

// ---- Locked public operations ----------------------------------------------------------

#define TCM_LOCKED(call)        \
    _lock();                    \
    const jerr_t result = call; \
    _unlock();                  \
    return result

jerr_t CommandRepository::refer(const T_COMMAND_INFO** info, unsigned int index) const
{
    TCM_LOCKED(_refer(info, index));
}

jerr_t CommandRepository::takeContents(unsigned int* index, T_COMMAND_CONTENTS** contents, unsigned int owner)
{
    TCM_LOCKED(_takeContents(index, contents, owner));
}

jerr_t CommandRepository::drive(CATEGORY_TCM_ACTION action, unsigned int index, unsigned int owner,
                                bool resultWanted)
{
    TCM_LOCKED(_drive(action, index, owner, resultWanted));
}

jerr_t CommandRepository::abort(unsigned int index, unsigned int owner) { TCM_LOCKED(_abort(index, owner)); }

jerr_t CommandRepository::sendFile(unsigned int param, const char* path, unsigned int owner, unsigned int* index)
{
    TCM_LOCKED(add(TCM_ACTION_SEND, param, nullptr, path, owner, index));
}

jerr_t CommandRepository::receiveFile(unsigned int param, const char* path, unsigned int owner, unsigned int* index)
{
    TCM_LOCKED(add(TCM_ACTION_RECEIVE_FILE, param, nullptr, path, owner, index));
}

jerr_t CommandRepository::sendHash(unsigned int param, const char* path, unsigned int owner, unsigned int* index)
{
    TCM_LOCKED(add(TCM_ACTION_SEND_HASH, param, nullptr, path, owner, index));
}

jerr_t CommandRepository::receiveHash(unsigned int param, const char* path, unsigned int owner, unsigned int* index)
{
    TCM_LOCKED(add(TCM_ACTION_RECEIVE_HASH, param, nullptr, path, owner, index));
}

jerr_t CommandRepository::sendEvent(unsigned int param, const char* name, const char* text, unsigned int owner)
{
    TCM_LOCKED(add(TCM_ACTION_SEND, param, name != nullptr ? name : "", text, owner, nullptr));
}

jerr_t CommandRepository::cancel(unsigned int index, unsigned int owner) { TCM_LOCKED(_cancel(index, owner)); }

jerr_t CommandRepository::search(unsigned int* index, unsigned int owner) const { TCM_LOCKED(_search(index, owner)); }

jerr_t CommandRepository::watch(const T_COMMAND_PROGRESS** progress, unsigned int index) const
{
    TCM_LOCKED(_watch(progress, index));
}

jerr_t CommandRepository::release(unsigned int index, unsigned int owner) { TCM_LOCKED(_release(index, owner)); }

jerr_t CommandRepository::next(unsigned int* index) { TCM_LOCKED(_next(index)); }

jerr_t CommandRepository::start(unsigned int index, unsigned int total) { TCM_LOCKED(_start(index, total)); }

jerr_t CommandRepository::update(unsigned int index, unsigned int amount, bool finish)
{
    TCM_LOCKED(_update(index, amount, finish));
}

jerr_t CommandRepository::fail(unsigned int index) { TCM_LOCKED(_fail(index)); }

jerr_t CommandRepository::release(unsigned int index) { TCM_LOCKED(_release(index)); }

#undef TCM_LOCKED

}  // namespace TCM

/*
 * Keeps the list of raised warnings, each entry pairing a row of the message table with a text
 * record from a fixed pool. A raise finds the row, makes the text and puts the entry at the end of
 * the list under the lock, then calls the observers without it. run() removes entries whose
 * display time has passed and reports them the same way. Queries pick from the list by id or by
 * priority. initialize() has to succeed first, because raising, querying and registering all check
 * that the table, pool and lock are valid.
 */
#include "WMSG/WarningManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "WMSG/WarningRequest.h"
#include "oswrap/oswrap.h"

namespace WMSG {

namespace {

const unsigned kFailure = 0x80000000u;
const unsigned kPopupPriority = 10;
const int kMaxArguments = 4;

// Depth of callbacks the calling thread is inside of.
thread_local int tl_callbackDepth = 0;

unsigned osClock()
{
    unsigned count = 0;
    oswrap_Get1msCount(&count);
    return count;
}

// Texts are UTF-8: a cut never leaves half a character behind.
void copyCut(char* buffer, unsigned size, const char* text)
{
    copyWholeCharacters(buffer, size, text);
}

// Puts every argument in once, into the placeholders of the row's text as
// written: an argument that itself holds "%2" stays as it is. Each argument
// goes through the replace function on its own placeholder.
unsigned compose(const WarningMessage& row, const WarningArguments& arguments, char* out)
{
    char pattern[WarningManager::kTextSize];
    copyCut(pattern, sizeof pattern, row.text);
    ReplaceFunc replace = row.replaceFunc != nullptr ? row.replaceFunc : defaultReplaceFunc;

    struct Slot {
        size_t at;
        char text[WarningManager::kTextSize];
    } slots[kMaxArguments];
    int count = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // A null argument is skipped and its placeholder stays in the text. As this test comes
        // before the limit, a null fifth argument is tolerated while a non-null one fails the
        // whole text.
        if (arguments[i] == nullptr) {
            continue;
        }
        if (i >= static_cast<size_t>(kMaxArguments)) {
            return kFailure;
        }
        Slot& slot = slots[count];
        // The slot's buffer first holds the placeholder, which is the search key here and then the
        // input that the replace function turns into the argument's text.
        std::snprintf(slot.text, sizeof slot.text, "%%%d", static_cast<int>(i + 1));
        // Only the first occurrence is replaced; a second "%1" in the row is copied as it stands.
        // An argument without a placeholder is an error.
        const char* at = std::strstr(pattern, slot.text);
        if (at == nullptr) {
            return kFailure;
        }
        slot.at = static_cast<size_t>(at - pattern);
        if (replace(slot.text, WarningManager::kTextSize, static_cast<int>(i + 1), *arguments[i]) != 0) {
            return kFailure;
        }
        // A replace function may fill the buffer to its end, and the strlen() below needs a
        // terminator.
        slot.text[WarningManager::kTextSize - 1] = '\0';
        ++count;
    }
    // At most four slots: put them in text order by insertion.
    for (int k = 1; k < count; ++k) {
        // Slots are filled in argument order, but the copy below runs from left to right. For "%2
        // of %1" they start with offsets 6 and 0 and are swapped to 0 and 6.
        for (int j = k; j > 0 && slots[j].at < slots[j - 1].at; --j) {
            std::swap(slots[j], slots[j - 1]);
        }
    }
    size_t length = 0;
    size_t from = 0;
    auto put = [&](const char* text, size_t n) {
        // The >= keeps one byte for the terminator. A result that is too long fails instead of
        // being cut.
        if (length + n >= WarningManager::kTextSize) {
            return false;
        }
        std::memcpy(out + length, text, n);
        length += n;
        return true;
    };
    for (int k = 0; k < count; ++k) {
        // Copies the literal part before the placeholder, then the replacement. For "%2 of %1"
        // with replacements "10" for %1 and "3" for %2, the first round writes "3" and sets from
        // to 2, the second writes " of " and "10", giving "3 of 10".
        if (!put(pattern + from, slots[k].at - from) || !put(slots[k].text, std::strlen(slots[k].text))) {
            return kFailure;
        }
        from = slots[k].at + 2;  // "%1" .. "%4"
    }
    if (!put(pattern + from, std::strlen(pattern + from))) {
        return kFailure;
    }
    out[length] = '\0';
    return 0;
}

}  // namespace

unsigned WarningManager::WarningInfoPool::init(unsigned count)
{
    if (count == 0) {
        return kFailure;
    }
    // Releases the arrays of an earlier init(), so every record handed out before becomes invalid.
    fin();
    m_pStorage = new (std::nothrow) WarningInfo[count];
    if (m_pStorage == nullptr) {
        return kFailure;
    }
    m_pFreeRing = new (std::nothrow) WarningInfo*[count];
    if (m_pFreeRing == nullptr) {
        delete[] m_pStorage;
        m_pStorage = nullptr;
        return kFailure;
    }
    std::memset(static_cast<void*>(m_pStorage), 0, sizeof(WarningInfo) * count);
    for (unsigned i = 0; i < count; ++i) {
        m_pFreeRing[i] = &m_pStorage[i];
    }
    m_count = count;
    // Head and tail are equal both when all records are free and when all are taken; m_used tells
    // the two apart. With three records, three allocations bring m_head from 0 back to 0 with
    // m_used at 3.
    m_used = 0;
    m_head = 0;
    m_tail = 0;
    return 0;
}

unsigned WarningManager::WarningInfoPool::fin()
{
    delete[] m_pStorage;
    delete[] m_pFreeRing;
    m_pStorage = nullptr;
    m_pFreeRing = nullptr;
    m_count = 0;
    m_used = 0;
    m_head = 0;
    m_tail = 0;
    return 0;
}

WarningManager::WarningInfo* WarningManager::WarningInfoPool::alloc()
{
    if (!isValid() || m_used >= static_cast<int>(m_count) || m_pFreeRing[m_head] == nullptr) {
        return nullptr;
    }
    WarningInfo* info = m_pFreeRing[m_head];
    m_pFreeRing[m_head] = nullptr;
    m_head = static_cast<int>((m_head + 1) % m_count);
    ++m_used;
    std::memset(static_cast<void*>(info), 0, sizeof *info);
    return info;
}

// Puts the record at the tail, so the one freed longest ago is handed out first. The caller must
// pass a record from alloc() and give it back once; the pointer is stored as given.
unsigned WarningManager::WarningInfoPool::free(WarningInfo* info)
{
    if (info == nullptr || m_used == 0 || !isValid()) {
        return kFailure;
    }
    m_pFreeRing[m_tail] = info;
    m_tail = static_cast<int>((m_tail + 1) % m_count);
    --m_used;
    return 0;
}

WarningManager* WarningManager::getInstance()
{
    static WarningManager instance;
    return &instance;
}

WarningManager::WarningManager(Clock clock)
    : m_pTable(nullptr), m_changed(false), m_clock(clock != nullptr ? clock : osClock), m_callbacksInFlight(0)
{
}

WarningManager::~WarningManager()
{
    m_mutex.fin();
}

unsigned WarningManager::now() const
{
    return m_clock();
}

unsigned WarningManager::initialize(const IWarningMessageTable* table)
{
    if (table == nullptr || table->size() == 0) {
        return kFailure;
    }
    // The lock lives from the first initialisation to the manager's end, so
    // that nothing ever runs unguarded once there is state to guard.
    if (m_mutex.init() != 0) {
        return kFailure;
    }
    MutexGuard guard(m_mutex);
    if (!guard.locked()) {
        return kFailure;
    }
    // The table pointer is cleared first and stored last. If a step between fails, isValidLocked()
    // sees no table and the other calls refuse to work on a half-built state.
    m_pTable.store(nullptr);
    // One record per table row is enough, because a row is listed at most once.
    unsigned result = m_pool.init(table->size());
    if (result != 0) {
        return result;
    }
    m_currentList.clear();
    try {
        m_currentList.reserve(table->size());
    } catch (const std::bad_alloc&) {
        m_pool.fin();
        return kFailure;
    }
    m_pTable.store(table);
    return 0;
}

unsigned WarningManager::finalize()
{
    MutexGuard guard(m_mutex);
    if (!guard.locked()) {
        return 0;
    }
    // The registered observers are left alone, so they are still there after a later initialize().
    m_currentList.clear();
    m_pool.fin();
    m_pTable.store(nullptr);
    // The lock itself stays until the manager ends: freeing it here would
    // free it while held and leave later calls unguarded.
    return 0;
}

// The caller must hold the lock, or the table and pool could change between the checks.
bool WarningManager::isValidLocked() const
{
    return m_pTable.load() != nullptr && m_pool.isValid() && m_mutex.isValid();
}

bool WarningManager::isValid()
{
    MutexGuard guard(m_mutex);
    return guard.locked() && isValidLocked();
}

unsigned WarningManager::setMessage(const char* id, const WarningArguments& arguments)
{
    if (id == nullptr) {
        return kFailure;
    }
    return raise(id, nullptr, &arguments);
}

unsigned WarningManager::setMessageStr(const char* id, const char* text)
{
    if (id == nullptr || text == nullptr) {
        return kFailure;
    }
    return raise(id, text, nullptr);
}

unsigned WarningManager::raise(const char* id, const char* givenText, const WarningArguments* arguments)
{
    // A copy on the stack: once the lock is released, another thread may overwrite or free the
    // list entry while observers still read the text. The row is only pointed to, so the table
    // must outlive the call.
    Notice notice;
    APPEND_RESULT appended = APPEND_NONE;
    {
        MutexGuard guard(m_mutex);
        if (!guard.locked() || !isValidLocked()) {
            return kFailure;
        }
        const WarningMessage* row = m_pTable.load()->find(id);
        if (row == nullptr || row->text == nullptr) {
            return kFailure;
        }
        // The whole text is made before the message is listed: a failed
        // replacement lists, announces and logs nothing.
        if (givenText != nullptr) {
            copyCut(notice.text, kTextSize, givenText);
        } else if (arguments == nullptr || arguments->empty()) {
            copyCut(notice.text, kTextSize, row->text);
        } else if (compose(*row, *arguments, notice.text) != 0) {
            return kFailure;
        }
        WarningInfo* info = appendCurrentList(row, appended);
        if (info == nullptr) {
            return kFailure;
        }
        buildWarningInfo(info, notice.text);
        notice.row = row;
    }
    notify(notice, false);
    // Mode 0 logs every successful raise and mode 1 only the one that newly lists the message;
    // other values log nothing.
    if (notice.row->logMode == 0 || (notice.row->logMode == 1 && appended == APPEND_NEW)) {
        addWarningLog(notice.row->type, notice.text);
    }
    return 0;
}

WarningManager::WarningInfo* WarningManager::appendCurrentList(const WarningMessage* row, APPEND_RESULT& result)
{
    if (row == nullptr) {
        return nullptr;
    }
    result = APPEND_NONE;
    WarningInfo* info = nullptr;
    auto found = std::find_if(m_currentList.begin(), m_currentList.end(),
                              [row](const Runtime& r) { return r.message == row; });
    if (found != m_currentList.end()) {
        info = found->info;
        // A repeated raise keeps its record but moves to the end of the list. The order matters,
        // because getPriorRuntime() prefers the later of two entries with equal priority.
        m_currentList.erase(found);
        result = APPEND_MOVED;
    } else {
        info = m_pool.alloc();
        result = APPEND_NEW;
    }
    if (info == nullptr) {
        result = APPEND_NONE;
        return nullptr;
    }
    // Capacity is reserved to the table size and a row is listed once.
    m_currentList.push_back(Runtime{info, row});
    m_changed.store(true);
    return info;
}

void WarningManager::buildWarningInfo(WarningInfo* info, const char* text)
{
    // A repeated raise also restarts the display time, so expiry counts from the latest raise.
    info->startTime = now();
    copyCut(info->text, kTextSize, text);
}

void WarningManager::notify(const Notice& notice, bool timeout)
{
    // Each callback is fetched under the lock and called outside it.
    for (size_t i = 0;; ++i) {
        IWarningMessageCallback* callback = nullptr;
        {
            MutexGuard guard(m_mutex);
            // The size is read again in every round, since a callback may register or remove
            // observers.
            if (!guard.locked() || i >= m_callbacks.size()) {
                break;
            }
            callback = m_callbacks[i];
            if (callback == nullptr) {
                continue;
            }
            // Counted while the lock is still held. An unregistCallback() that gets the lock next
            // therefore sees the call coming and waits; counting after the release would leave a
            // gap.
            m_callbacksInFlight.fetch_add(1);
        }
        ++tl_callbackDepth;
        const WarningMessage& row = *notice.row;
        if (timeout) {
            callback->onTimeout(row.id, row.priority, row.displayTime, notice.text);
        } else {
            callback->onSetMessage(row.id, row.priority, row.displayTime, notice.text);
        }
        --tl_callbackDepth;
        m_callbacksInFlight.fetch_sub(1);
    }
}

bool WarningManager::run()
{
    // Handles one expired entry per round, because the lock is released for the observers and the
    // list may have changed by the next search. It ends when nothing is left to expire, or when
    // the manager is no longer valid.
    for (;;) {
        Notice notice;
        {
            MutexGuard guard(m_mutex);
            if (!guard.locked() || !isValidLocked()) {
                return false;
            }
            // Read under the lock, so no raise can start after it.
            unsigned count = now();
            auto expired = std::find_if(m_currentList.begin(), m_currentList.end(), [count](const Runtime& r) {
                // A display time of 0 never expires. The unsigned difference stays right when the
                // clock wraps: with 32 bits, a start of 4294967290 and a count of 10 give 16. The
                // comparison is strict, so a time of 5000 expires at 5001.
                return r.info != nullptr && r.message != nullptr && r.message->displayTime != 0 &&
                       count - r.info->startTime > r.message->displayTime;
            });
            if (expired == m_currentList.end()) {
                // Tells whether the list changed since the flag was last taken and clears it, so
                // one change is reported once.
                return m_changed.exchange(false);
            }
            notice.row = expired->message;
            // The text has to be copied before eraseEntry() gives the record back to the pool.
            copyCut(notice.text, kTextSize, expired->info->text);
            eraseEntry(&*expired);
        }
        notify(notice, true);
    }
}

// Call with the lock held. entry points into m_currentList, so it must not be used after this
// returns.
void WarningManager::eraseEntry(Runtime* entry)
{
    m_pool.free(entry->info);
    entry->info = nullptr;
    entry->message = nullptr;
    m_currentList.erase(std::remove_if(m_currentList.begin(), m_currentList.end(), isNullRuntime),
                        m_currentList.end());
    m_changed.store(true);
}

bool WarningManager::hasMessage()
{
    MutexGuard guard(m_mutex);
    return guard.locked() && isValidLocked() && !m_currentList.empty();
}

// The caller holds the lock, and the returned pointer is good only until the list changes.
WarningManager::Runtime* WarningManager::getRuntime(const char* id)
{
    for (Runtime& r : m_currentList) {
        if (r.message != nullptr && r.message->id != nullptr && std::strcmp(r.message->id, id) == 0) {
            return &r;
        }
    }
    return nullptr;
}

unsigned WarningManager::getMessage(unsigned& priority, unsigned& displayTime, char* buffer, unsigned bufferSize,
                                    const char* id)
{
    // Outputs are reset before any check, so a failure leaves zeros and, where there is a buffer,
    // an empty string.
    priority = 0;
    displayTime = 0;
    if (buffer == nullptr || bufferSize == 0) {
        return kFailure;
    }
    buffer[0] = '\0';
    if (id == nullptr) {
        return kFailure;
    }
    MutexGuard guard(m_mutex);
    if (!guard.locked() || !isValidLocked()) {
        return kFailure;
    }
    Runtime* r = getRuntime(id);
    if (r == nullptr || r->message == nullptr || r->info == nullptr) {
        return kFailure;
    }
    priority = r->message->priority;
    displayTime = r->message->displayTime;
    copyCut(buffer, bufferSize, r->info->text);
    return 0;
}

WarningManager::Runtime* WarningManager::getPriorRuntime(KIND kind)
{
    if (kind != KIND_MESSAGE && kind != KIND_POPUP) {
        return nullptr;
    }
    Runtime* candidate = nullptr;
    for (Runtime& r : m_currentList) {
        if (r.message == nullptr) {
            continue;
        }
        // Priorities from 10 up count as popups and lower ones as messages: 9 is a message, 10 a
        // popup.
        bool popup = r.message->priority >= kPopupPriority;
        if (popup != (kind == KIND_POPUP)) {
            continue;
        }
        // The >= lets the later entry win a tie. With priorities 3, 5, 5 in list order, the third
        // is chosen, which is the most recently raised.
        if (candidate == nullptr || r.message->priority >= candidate->message->priority) {
            candidate = &r;
        }
    }
    if (candidate == nullptr || candidate->info == nullptr) {
        return nullptr;
    }
    return candidate;
}

unsigned WarningManager::getPrior(KIND kind, char* buffer, unsigned bufferSize)
{
    if (buffer == nullptr || bufferSize == 0) {
        return kFailure;
    }
    buffer[0] = '\0';
    MutexGuard guard(m_mutex);
    if (!guard.locked() || !isValidLocked()) {
        return kFailure;
    }
    Runtime* r = getPriorRuntime(kind);
    if (r == nullptr || r->message->id == nullptr) {
        return kFailure;
    }
    size_t n = std::strlen(r->message->id);
    // Unlike a text, an id that is too long is refused and not cut, as a shortened id would no
    // longer match its row. The buffer stays empty.
    if (n >= bufferSize - 1) {
        return kFailure;
    }
    std::memcpy(buffer, r->message->id, n + 1);
    return 0;
}

unsigned WarningManager::cancelPrior(KIND kind)
{
    MutexGuard guard(m_mutex);
    if (!guard.locked() || !isValidLocked()) {
        return kFailure;
    }
    Runtime* r = getPriorRuntime(kind);
    if (r == nullptr) {
        return kFailure;
    }
    // Observers are not told about a cancel, but the change flag is set, so the next run() can
    // report it.
    eraseEntry(r);
    return 0;
}

unsigned WarningManager::level2type(unsigned priority)
{
    static const struct {
        unsigned upTo;
        unsigned type;
    } kBands[] = {{2, 0}, {4, 1}, {9, 2}, {19, 0}, {29, 1}};
    // The first band whose limit covers the priority decides, so the limits must stay in ascending
    // order. 3 passes the limit 2 and gets type 1 from the limit 4; 10 starts over with type 0,
    // and 30 falls through to 2.
    for (const auto& band : kBands) {
        if (priority <= band.upTo) {
            return band.type;
        }
    }
    return 2;
}

unsigned WarningManager::registCallback(IWarningMessageCallback* callback)
{
    MutexGuard guard(m_mutex);
    if (!guard.locked() || !isValidLocked() || callback == nullptr) {
        return kFailure;
    }
    // A second registration would have the observer called twice per notice.
    if (std::find(m_callbacks.begin(), m_callbacks.end(), callback) != m_callbacks.end()) {
        return kFailure;
    }
    try {
        m_callbacks.push_back(callback);
    } catch (const std::bad_alloc&) {
        return kFailure;
    }
    return 0;
}

unsigned WarningManager::unregistCallback(IWarningMessageCallback* callback)
{
    {
        MutexGuard guard(m_mutex);
        if (!guard.locked()) {
            return 0;  // no lock yet: nothing can have been registered
        }
        m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), callback), m_callbacks.end());
    }
    // A callback running on another thread may be the one removed: wait for
    // it to return before the caller may destroy it.
    if (tl_callbackDepth == 0) {
        // Waits for every callback in flight, not just the removed observer's. The guard's scope
        // has ended by now, since a running callback may itself need the lock to finish.
        while (m_callbacksInFlight.load() != 0) {
            oswrap_WaiTsk(0);
        }
    }
    return 0;
}

}  // namespace WMSG

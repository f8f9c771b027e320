/*
 * Holds a table of typed parameters, each an array of values with a changed flag per element,
 * guarded by the mutex given to initialize(), which must come first. addParams() turns attribute
 * rows into entries; a value written later is type-checked and clamped by coerce() before it is
 * stored. SystemInfoLocalData collects changes without touching the store; they can be laid over a
 * read or applied by overwrite(), which can also merge another store. The changed flags raised on
 * the way are polled by isChanged(), reset by clearDirty() and marked in output().
 */
#include "TMS/SystemInfo.h"

#include "TMS/AbstractThread.h"
#include "TMS/ThreadRepository.h"
#include "jlib/JHeap.h"
#include "jlib/jlib_printf.h"
#include "jlib/jlib_util.h"

#include <cstring>
#include <optional>
#include <string>

namespace TMS {

namespace {

// The first checks of a keyed access, in the order that decides the code:
// a loaded table, then the arguments, then a usable lock.
template <typename Usable>
jerr_t checkAccess(bool valid, bool argumentsOk, Usable usable)
{
    // The lock test is a callable so that it runs last. A null key on an unloaded table thus
    // reports 0x80000000, not 0x80000002.
    if (!valid) {
        return err(0x80000000u);
    }
    if (!argumentsOk) {
        return err(0x80000002u);
    }
    if (!usable()) {
        return err(0x80000004u);
    }
    return 0;
}

// The store's lock for the whole of an operation, validity check included:
// a merge holds it while the store is not valid, so an operation waits for
// the merge instead of taking the store for unloaded. A store without a
// usable lock is refused by the checks and never locked.
class HeldWhenUsable {
public:
    HeldWhenUsable(const TMSMutex* mutex, bool usable)
    {
        if (usable) {
            m_Lock.emplace(mutex);
        }
    }

private:
    std::optional<TMSMutexLocker> m_Lock;
};

// Null counts as the empty text, so two null names are equal and either may be passed.
bool sameText(const char* a, const char* b)
{
    return jlib_strncmp(a != nullptr ? a : "", b != nullptr ? b : "", 0xFFFFFFFFu) == 0;
}

// Type check and clamping of one value for a key; the shared rule of direct
// writes and of pending changes.
jerr_t coerce(const SystemInfoParamAttr& attr, const JVariant& value, JVariant& out)
{
    switch (attr.type) {
    case SYSINFO_TYPE_INT32: {
        if (value.getType() != JVariant::TYPE_INT32 && value.getType() != JVariant::TYPE_UINT32) {
            return err(0x80000002u);
        }
        // Either integer type is taken and converted first, then clamped: with limits 0 and 100,
        // 150 is stored as 100 and the call still succeeds.
        int v = value.toInt32();
        const int lo = attr.minimum.toInt32();
        const int hi = attr.maximum.toInt32();
        if (v < lo) {
            v = lo;
        } else if (v > hi) {
            v = hi;
        }
        out.setInt32(v);
        return 0;
    }
    case SYSINFO_TYPE_UINT32: {
        if (value.getType() != JVariant::TYPE_INT32 && value.getType() != JVariant::TYPE_UINT32) {
            return err(0x80000002u);
        }
        unsigned int v = value.toUInt32();
        const unsigned int lo = attr.minimum.toUInt32();
        const unsigned int hi = attr.maximum.toUInt32();
        if (v < lo) {
            v = lo;
        } else if (v > hi) {
            v = hi;
        }
        out.setUInt32(v);
        return 0;
    }
    case SYSINFO_TYPE_STRING:
        if (value.getType() != JVariant::TYPE_STRING) {
            return err(0x80000002u);
        }
        // For a string the maximum is the size limit handed to setString(), and the minimum is not
        // used.
        out.setString(value.toString(), attr.maximum.toUInt32());
        return 0;
    default:
        return err(0x80000002u);
    }
}

// Appends text to a fixed line buffer, cutting at its end.
void appendText(char* line, unsigned int size, unsigned int& used, const char* text)
{
    // One byte is kept back for the terminator: with size 128 at most 127 characters are held.
    // used must be below size on entry, and stays so.
    for (unsigned int i = 0; text[i] != '\0' && used + 1 < size; ++i) {
        line[used++] = text[i];
    }
    line[used] = '\0';
}

}  // namespace

// ---- SystemInfoParamAttr ---------------------------------------------------

SystemInfoParamAttr::SystemInfoParamAttr() : name(nullptr), arraySize(0), spare(0), type(0) {}

SystemInfoParamAttr::SystemInfoParamAttr(const SystemInfoParamAttr& other)
    : name(other.name),
      arraySize(other.arraySize),
      spare(other.spare),
      type(other.type),
      minimum(other.minimum),
      maximum(other.maximum),
      defaultValue(other.defaultValue)
{
}

SystemInfoParamAttr& SystemInfoParamAttr::operator=(const SystemInfoParamAttr& other)
{
    if (this != &other) {
        name = other.name;
        arraySize = other.arraySize;
        spare = other.spare;
        type = other.type;
        minimum = other.minimum;
        maximum = other.maximum;
        defaultValue = other.defaultValue;
    }
    return *this;
}

jerr_t SystemInfoParamAttr::clear()
{
    name = nullptr;
    arraySize = 0;
    spare = 0;
    type = 0;
    minimum.invalid();
    maximum.invalid();
    defaultValue.invalid();
    return 0;
}

jerr_t SystemInfoParamAttr::set(const SystemInfoNodeStruct& row)
{
    // Type 0 is refused before anything is written, so the attribute keeps its former content; an
    // unknown type further down clears it instead.
    if (row.type == 0) {
        return err(0x80000002u);
    }
    name = row.name;
    arraySize = row.arraySize;
    spare = row.spare;
    type = row.type;
    switch (row.type) {
    case SYSINFO_TYPE_INT32: {
        int32_t lo = 0, hi = 0, def = 0;
        (void)jlib_strntol(&lo, row.minText, nullptr, 0, 0xFFFFFFFFu);
        (void)jlib_strntol(&hi, row.maxText, nullptr, 0, 0xFFFFFFFFu);
        (void)jlib_strntol(&def, row.defaultText, nullptr, 0, 0xFFFFFFFFu);
        minimum.setInt32(lo);
        maximum.setInt32(hi);
        defaultValue.setInt32(def);
        return 0;
    }
    case SYSINFO_TYPE_UINT32: {
        uint32_t lo = 0, hi = 0, def = 0;
        (void)jlib_strntoul(&lo, row.minText, nullptr, 0, 0xFFFFFFFFu);
        (void)jlib_strntoul(&hi, row.maxText, nullptr, 0, 0xFFFFFFFFu);
        (void)jlib_strntoul(&def, row.defaultText, nullptr, 0, 0xFFFFFFFFu);
        minimum.setUInt32(lo);
        maximum.setUInt32(hi);
        defaultValue.setUInt32(def);
        return 0;
    }
    case SYSINFO_TYPE_STRING: {
        uint32_t hi = 0;
        (void)jlib_strntoul(&hi, row.maxText, nullptr, 0, 0xFFFFFFFFu);
        minimum.setInt32(0);
        maximum.setUInt32(hi);
        defaultValue.setString(row.defaultText, hi);
        return 0;
    }
    default:
        clear();
        return err(0x80000002u);
    }
}

// Names are compared as text, not by address, so tables built from separate rows can match.
// overwrite() uses this to decide whether two entries may be merged.
bool operator==(const SystemInfoParamAttr& a, const SystemInfoParamAttr& b)
{
    return sameText(a.name, b.name) && a.arraySize == b.arraySize && a.spare == b.spare && a.type == b.type &&
           a.minimum == b.minimum && a.maximum == b.maximum && a.defaultValue == b.defaultValue;
}

bool operator!=(const SystemInfoParamAttr& a, const SystemInfoParamAttr& b) { return !(a == b); }

// ---- SystemInfoLocalData ---------------------------------------------------

SystemInfoLocalData::SystemInfoLocalData() {}

SystemInfoLocalData::~SystemInfoLocalData() {}

// Keeps at most one pending change for a key and index: a second one replaces the first in place.
// Whether the key exists, and its range and type, are not checked here but when the change is read
// through or applied.
jerr_t SystemInfoLocalData::setParam(const char* key, unsigned int index, const JVariant& value)
{
    if (key == nullptr) {
        return err(0x80000002u);
    }
    for (SystemInfoLocalItem& item : m_Items) {
        if (item.index == index && sameText(item.name, key)) {
            item.value = value;
            return 0;
        }
    }
    m_Items.push_back(SystemInfoLocalItem{key, index, value});
    return 0;
}

jerr_t SystemInfoLocalData::setParam(const char* key, unsigned int index, const char* text)
{
    return setParam(key, index, JVariant(text, JVariant::kMaxStringBlock));
}

jerr_t SystemInfoLocalData::setParamArray(const char* key, unsigned int first, const JVariant* values,
                                          unsigned int n)
{
    if (values == nullptr) {
        return err(0x80000002u);
    }
    uint32_t result = 0;
    for (unsigned int i = 0; i < n; ++i) {
        // Codes are combined bitwise, so one failure makes the result non-zero even when later
        // elements succeed. No elements give 0.
        result |= static_cast<uint32_t>(setParam(key, first + i, values[i]));
    }
    return static_cast<jerr_t>(result);
}

jerr_t SystemInfoLocalData::setParamArray(const char* key, unsigned int first, const JVariantArray& values)
{
    uint32_t result = 0;
    for (unsigned int i = 0; i < values.getLength(); ++i) {
        JVariant v;
        (void)values.getValue(&v, i);
        result |= static_cast<uint32_t>(setParam(key, first + i, v));
    }
    return static_cast<jerr_t>(result);
}

jerr_t SystemInfoLocalData::getParam(JVariant& out, const char* key, unsigned int index) const
{
    out.invalid();
    for (const SystemInfoLocalItem& item : m_Items) {
        if (item.index == index && sameText(item.name, key)) {
            out = item.value;
            return 0;
        }
    }
    return err(0x80000009u);
}

// Walks the changes by position, 0 to getParamNum() - 1, and gives null beyond that. The pointer
// leads into the list itself, so do not keep it across setParam() or clear().
const SystemInfoLocalItem* SystemInfoLocalData::getParam(unsigned int i) const
{
    return (i < m_Items.size()) ? &m_Items[i] : nullptr;
}

unsigned int SystemInfoLocalData::getParamNum() const { return static_cast<unsigned int>(m_Items.size()); }

jerr_t SystemInfoLocalData::clear()
{
    m_Items.clear();
    return 0;
}

// ---- SystemInfo --------------------------------------------------------------

SystemInfo::SystemInfo() : m_Valid(false), m_Mutex(nullptr) {}

SystemInfo::~SystemInfo()
{
    // release() refuses to run without a usable mutex, so the arrays are then freed directly,
    // without a lock.
    if (usable()) {
        release();
    } else {
        freeAll();
    }
}

// Deletes the arrays that the entries hold through raw pointers; clearing the map alone would leak
// them. Must run under the store's lock, except in the destructor when there is no usable one.
void SystemInfo::freeAll()
{
    m_Valid = false;
    for (NodeMap::iterator it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        if (it->second.values != nullptr) {
            JLIB::JDelete(it->second.values);
        }
        if (it->second.changed != nullptr) {
            JLIB::JDelete(it->second.changed);
        }
    }
    m_Entries.clear();
}

jerr_t SystemInfo::initialize(const TMSMutex& mutex)
{
    // Set before release(), which locks through it. Only the address is kept, so the mutex must
    // outlive the store. With a usable mutex the former entries are dropped, and the store is not
    // valid until addParams() or a merge succeeds.
    m_Mutex = &mutex;
    (void)release();
    return 0;
}

jerr_t SystemInfo::release()
{
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    freeAll();
    return 0;
}

SystemInfo::SystemInfoNode* SystemInfo::find(const char* key)
{
    NodeMap::iterator it = m_Entries.find(key);
    return (it != m_Entries.end()) ? &it->second : nullptr;
}

const SystemInfo::SystemInfoNode* SystemInfo::find(const char* key) const
{
    NodeMap::const_iterator it = m_Entries.find(key);
    return (it != m_Entries.end()) ? &it->second : nullptr;
}

jerr_t SystemInfo::addParams(const SystemInfoNodeStruct* rows, unsigned int count)
{
    if (rows == nullptr || count == 0) {
        return err(0x80000002u);
    }
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    // Rows are added one at a time. A bad row ends the call with 0x80000002; the rows before it
    // stay in the table, while the valid flag keeps its former state.
    for (unsigned int r = 0; r < count; ++r) {
        SystemInfoParamAttr attr;
        if (attr.set(rows[r]) != 0) {
            return err(0x80000002u);
        }
        // A key already present keeps its values and attributes, so the same rows can be added
        // twice without resetting them.
        if (find(rows[r].name) != nullptr) {
            continue;
        }
        SystemInfoNode node;
        node.attr = attr;
        node.values = JLIB::JNew<JVariant>(JLIB::HeapId(0), "SystemInfoItem", attr.arraySize, attr.defaultValue);
        node.changed = JLIB::JNew<bool>(JLIB::HeapId(0), "SystemInfoDirty", attr.arraySize);
        if (node.values == nullptr || node.changed == nullptr) {
            if (node.values != nullptr) {
                JLIB::JDelete(node.values);
            }
            if (node.changed != nullptr) {
                JLIB::JDelete(node.changed);
            }
            // A failed allocation empties the whole store, entries of earlier calls included,
            // instead of leaving a half-loaded table marked valid.
            freeAll();
            return err(0x80000004u);
        }
        // The map entry takes over both arrays and uses the row's name pointer as its key, so that
        // text must stay alive as long as the entry.
        m_Entries.insert(NodeMap::value_type(rows[r].name, node));
    }
    m_Valid = true;
    return 0;
}

jerr_t SystemInfo::getParam(JVariant& out, const char* key, unsigned int index) const
{
    return read(out, key, index, nullptr);
}

jerr_t SystemInfo::getParamMerged(JVariant& out, const char* key, unsigned int index,
                                  const SystemInfoLocalData& pending) const
{
    return read(out, key, index, &pending);
}

// One path for both kinds of read; a pending change is laid over the answer only and the store
// stays as it is. With a UINT32 key limited to 0 to 10 and holding 3, a pending 50 reads as 10,
// while a pending string is refused by coerce() and the read gives 3.
jerr_t SystemInfo::read(JVariant& out, const char* key, unsigned int index, const SystemInfoLocalData* pending) const
{
    out.invalid();
    const HeldWhenUsable lock(m_Mutex, usable());
    const jerr_t refused = checkAccess(m_Valid, key != nullptr, [this] { return usable(); });
    if (refused != 0) {
        return refused;
    }
    const SystemInfoNode* node = find(key);
    if (node == nullptr || index >= node->attr.arraySize) {
        return err(0x80000009u);
    }
    JVariant change;
    JVariant coerced;
    const bool changed = pending != nullptr && pending->getParam(change, key, index) == 0 &&
                         coerce(node->attr, change, coerced) == 0;
    out = changed ? coerced : node->values[index];
    return 0;
}

jerr_t SystemInfo::getParamAttr(SystemInfoParamAttr& out, const char* key) const
{
    out.clear();
    const HeldWhenUsable lock(m_Mutex, usable());
    const jerr_t refused = checkAccess(m_Valid, key != nullptr, [this] { return usable(); });
    if (refused != 0) {
        return refused;
    }
    const SystemInfoNode* node = find(key);
    if (node == nullptr) {
        return err(0x80000009u);
    }
    out = node->attr;
    return 0;
}

// Common last step of the direct writes; the caller holds the lock. The flag is raised even when
// the new value equals the old one, whereas overwrite() leaves equal values of existing entries
// unflagged.
jerr_t SystemInfo::set(SystemInfoNode& entry, unsigned int index, const JVariant& value)
{
    if (index >= entry.attr.arraySize) {
        return err(0x80000002u);
    }
    JVariant coerced;
    const jerr_t result = coerce(entry.attr, value, coerced);
    if (result != 0) {
        return result;
    }
    entry.values[index] = coerced;
    entry.changed[index] = true;
    return 0;
}

jerr_t SystemInfo::setParam(const char* key, unsigned int index, const JVariant& value)
{
    const HeldWhenUsable lock(m_Mutex, usable());
    const jerr_t refused = checkAccess(m_Valid, key != nullptr, [this] { return usable(); });
    if (refused != 0) {
        return refused;
    }
    SystemInfoNode* node = find(key);
    if (node == nullptr || index >= node->attr.arraySize) {
        return err(0x80000009u);
    }
    return set(*node, index, value);
}

jerr_t SystemInfo::setParam(const char* key, unsigned int index, const char* text)
{
    // Goes in as a string value, so a numeric key refuses it with 0x80000002; digits are not
    // parsed.
    JVariant value;
    value.setString(text, JVariant::kMaxStringBlock);
    return setParam(key, index, value);
}

jerr_t SystemInfo::setParamArray(const char* key, unsigned int first, const JVariant* values, unsigned int n)
{
    const HeldWhenUsable lock(m_Mutex, usable());
    const jerr_t refused = checkAccess(m_Valid, key != nullptr && values != nullptr, [this] { return usable(); });
    if (refused != 0) {
        return refused;
    }
    SystemInfoNode* node = find(key);
    if (node == nullptr) {
        return err(0x80000009u);
    }
    jerr_t result = err(0x80000009u);
    for (unsigned int i = 0; i < n; ++i) {
        // Widened so that first + i cannot wrap round to a low index: 0xFFFFFFFF + 1 becomes
        // 0x100000000 and ends the loop.
        const uint64_t index = static_cast<uint64_t>(first) + i;
        if (index >= node->attr.arraySize) {
            break;
        }
        // Each pass replaces the code, so the caller gets that of the last element tried. For an
        // array of 4, first 2 and n 5, elements 2 and 3 are written, the other three are dropped
        // and the code is that of element 3.
        result = set(*node, static_cast<unsigned int>(index), values[i]);
    }
    return result;
}

jerr_t SystemInfo::setParamArray(const char* key, unsigned int first, const JVariantArray& values)
{
    const HeldWhenUsable lock(m_Mutex, usable());
    const jerr_t refused = checkAccess(m_Valid, key != nullptr, [this] { return usable(); });
    if (refused != 0) {
        return refused;
    }
    SystemInfoNode* node = find(key);
    if (node == nullptr) {
        return err(0x80000009u);
    }
    // This code stands when no element is tried, either because the array passed in is empty or
    // because first lies past the end.
    jerr_t result = err(0x80000009u);
    for (unsigned int i = 0; i < values.getLength(); ++i) {
        const uint64_t index = static_cast<uint64_t>(first) + i;
        if (index >= node->attr.arraySize) {
            break;
        }
        JVariant v;
        (void)values.getValue(&v, i);
        result = set(*node, static_cast<unsigned int>(index), v);
    }
    return result;
}

bool SystemInfo::isChanged(const char* key, unsigned int index, bool clear)
{
    JVariant ignored;
    return isChanged(ignored, key, index, clear);
}

bool SystemInfo::isChanged(JVariant& out, const char* key, unsigned int index, bool clear)
{
    const HeldWhenUsable lock(m_Mutex, usable());
    // A store that is not loaded reports no change, but an unknown key or index below reports true
    // and leaves out untouched.
    if (!m_Valid || key == nullptr || !usable()) {
        return false;
    }
    SystemInfoNode* node = find(key);
    if (node == nullptr || index >= node->attr.arraySize) {
        return true;
    }
    out = node->values[index];
    const bool changed = node->changed[index];
    // Read and reset happen under one lock, so a write in between cannot lose its flag.
    if (clear) {
        node->changed[index] = false;
    }
    return changed;
}

jerr_t SystemInfo::clearDirty()
{
    const HeldWhenUsable lock(m_Mutex, usable());
    const jerr_t refused = checkAccess(m_Valid, true, [this] { return usable(); });
    if (refused != 0) {
        return refused;
    }
    for (NodeMap::iterator it = m_Entries.begin(); it != m_Entries.end(); ++it) {
        for (uint32_t i = 0; i < it->second.attr.arraySize; ++i) {
            it->second.changed[i] = false;
        }
    }
    return 0;
}

jerr_t SystemInfo::clearDirty(const char* key)
{
    const HeldWhenUsable lock(m_Mutex, usable());
    const jerr_t refused = checkAccess(m_Valid, true, [this] { return usable(); });
    if (refused != 0) {
        return refused;
    }
    SystemInfoNode* node = find(key);
    if (node != nullptr) {
        for (uint32_t i = 0; i < node->attr.arraySize; ++i) {
            node->changed[i] = false;
        }
    }
    return 0;
}

// Merges the entries of source into this store: shared keys take over differing values, new keys
// are copied in full, and keys found only here stay. Returns 0x80000002 for a merge with itself or
// for a mismatch, 0x80000003 when the source is not valid.
jerr_t SystemInfo::overwrite(const SystemInfo& source)
{
    if (&source == this) {
        return err(0x80000002u);
    }
    if (!source.m_Valid) {
        return err(0x80000003u);
    }
    if (!usable() || !source.usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lockThis(m_Mutex);
    TMSMutexLocker lockSource(source.m_Mutex);
    TMSMutexLocker lockThisAgain(m_Mutex);
    // Stays false until the merge ends without a mismatch; operations that lock before testing it
    // wait and so do not see this interim state.
    m_Valid = false;
    jerr_t result = 0;
    for (NodeMap::const_iterator it = source.m_Entries.begin(); it != source.m_Entries.end(); ++it) {
        const SystemInfoNode& from = it->second;
        SystemInfoNode* node = find(it->first);
        if (node != nullptr) {
            // An entry with another type, size, limit or default is left as it is, since indexes
            // and values might not fit. The merge goes on with the rest but fails in the end.
            if (node->attr != from.attr) {
                result = err(0x80000002u);
                continue;
            }
            for (uint32_t i = 0; i < node->attr.arraySize; ++i) {
                // Only differences are flagged: 1, 2, 3 merged with 1, 5, 3 flags index 1 alone.
                // Flags raised earlier remain.
                if (node->values[i] != from.values[i]) {
                    node->values[i] = from.values[i];
                    node->changed[i] = true;
                }
            }
            continue;
        }
        SystemInfoNode fresh;
        fresh.attr = from.attr;
        fresh.values = JLIB::JNew<JVariant>(JLIB::HeapId(0), "SystemInfoItem", from.attr.arraySize,
                                            from.attr.defaultValue);
        fresh.changed = JLIB::JNew<bool>(JLIB::HeapId(0), "SystemInfoDirty", from.attr.arraySize);
        if (fresh.values == nullptr || fresh.changed == nullptr) {
            if (fresh.values != nullptr) {
                JLIB::JDelete(fresh.values);
            }
            if (fresh.changed != nullptr) {
                JLIB::JDelete(fresh.changed);
            }
            freeAll();
            return err(0x80000004u);
        }
        // Each element of a new key counts as changed, whatever the flags in source say.
        for (uint32_t i = 0; i < from.attr.arraySize; ++i) {
            fresh.values[i] = from.values[i];
            fresh.changed[i] = true;
        }
        // The key pointer comes from source, so its text must outlive this entry as well.
        m_Entries.insert(NodeMap::value_type(it->first, fresh));
    }
    // After a mismatch the flag stays false, and keyed reads and writes give 0x80000000 until a
    // later merge or addParams() succeeds.
    if (result == 0) {
        m_Valid = true;
    }
    return result;
}

// Applies pending changes one by one, so a refused one does not undo the others; the code is
// 0x80000002 if one or more were refused. The valid flag is neither tested nor changed.
jerr_t SystemInfo::overwrite(const SystemInfoLocalData& changes)
{
    if (!usable()) {
        return err(0x80000004u);
    }
    TMSMutexLocker lock(m_Mutex);
    jerr_t result = 0;
    for (unsigned int i = 0; i < changes.getParamNum(); ++i) {
        const SystemInfoLocalItem* item = changes.getParam(i);
        SystemInfoNode* node = find(item->name);
        if (node == nullptr || item->index >= node->attr.arraySize) {
            result = err(0x80000002u);
            continue;
        }
        JVariant coerced;
        if (coerce(node->attr, item->value, coerced) != 0) {
            result = err(0x80000002u);  // refused like a direct write; the others still apply
            continue;
        }
        // Compared after clamping: a pending 50 for a key limited to 10 and already at 10 changes
        // and flags nothing.
        if (node->values[item->index] != coerced) {
            node->values[item->index] = coerced;
            node->changed[item->index] = true;
        }
    }
    return result;
}

// Formats the table into lines under the lock and logs them through the calling thread's logger.
// Changed elements are marked with * and their flags are not reset.
jerr_t SystemInfo::output(bool onlyChanged)
{
    const jerr_t refused = checkAccess(m_Valid, true, [this] { return usable(); });
    if (refused != 0) {
        return refused;
    }
    const unsigned int kLine = 128;
    std::vector<std::string> lines;
    {
        TMSMutexLocker lock(m_Mutex);
        for (NodeMap::const_iterator it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            const SystemInfoNode& node = it->second;
            if (onlyChanged) {
                bool any = false;
                for (uint32_t i = 0; i < node.attr.arraySize && !any; ++i) {
                    any = node.changed[i];
                }
                if (!any) {
                    continue;
                }
            }
            char line[kLine];
            unsigned int used = 0;
            (void)jlib_snprintf(line, kLine, &used, "    [%s] =", it->first != nullptr ? it->first : "");
            // Width of the key part, reused as the indent of continuation lines: key ABC gives 11
            // characters, so wrapped values start in the same column.
            const unsigned int head = used;
            for (uint32_t i = 0; i < node.attr.arraySize; ++i) {
                char element[kLine];
                element[0] = '\0';
                switch (node.attr.type) {
                case SYSINFO_TYPE_INT32:
                    (void)jlib_snprintf(element, kLine, nullptr, " %d", node.values[i].toInt32());
                    break;
                case SYSINFO_TYPE_UINT32:
                    (void)jlib_snprintf(element, kLine, nullptr, " %u", node.values[i].toUInt32());
                    break;
                case SYSINFO_TYPE_STRING: {
                    const char* text = node.values[i].toString();
                    appendText(line, kLine, used, " \"");
                    appendText(line, kLine, used, text != nullptr ? text : "");
                    appendText(line, kLine, used, "\"");
                    break;
                }
                default:
                    break;
                }
                appendText(line, kLine, used, element);
                if (node.changed[i]) {
                    appendText(line, kLine, used, "*");
                }
                // Breaks the line once fewer than 40 of the 128 bytes are left, that is from 89
                // used on. When no break is made, the next number has room, as it needs at most 14
                // characters with sign, flag and newline.
                if (kLine - used < 40) {
                    appendText(line, kLine, used, "\n");
                    lines.push_back(line);
                    used = 0;
                    for (unsigned int b = 0; b < head && b + 1 < kLine; ++b) {
                        line[used++] = ' ';
                    }
                    line[used] = '\0';
                }
            }
            // Skips a rest that holds only the indent, left when the last element caused a break,
            // and a key of array size 0.
            if (used > head) {
                appendText(line, kLine, used, "\n");
                lines.push_back(line);
            }
        }
    }
    // Logged after the store's hold is released: the log hooks enter the
    // debug print section, which must never be entered holding a thread lock.
    ThreadLogger& logger = getCurrentThread()->logger();
    // The text is passed as an argument to %s, so a percent sign in a stored string is not read as
    // a format.
    for (const std::string& text : lines) {
        (void)logger.add("%s", text.c_str());
    }
    return 0;
}

}  // namespace TMS

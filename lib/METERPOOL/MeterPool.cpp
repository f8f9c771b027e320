/*
 * Stores meter values by category and applies the fall and hold rules on each write. The setters
 * look up the category, turn linear input into meter values with convert, and pass through write
 * to either MeterInfo::setData or MeterInfo::setHoldData. A category must be created with makePool
 * first; until then writes to it fail and reads give 0 or null. Held values expire only while
 * setData is writing, so reading never changes anything. The peak-hold switch is shared by all
 * pools.
 */
#include "METERPOOL/MeterPool.h"
#include "jlib/jlib_result.h"

#include <new>
#include <string.h>

#include "METERPOOL/MeterConvert.h"
#include "dbgc/dbgc_stdapi.h"
#include "oswrap/oswrap.h"

namespace METERPOOL {

namespace {


unsigned int nowMs()
{
    unsigned int now = 0;
    oswrap_Get1msCount(&now);
    return now;
}

}  // namespace

// One flag for the whole process: while it is set, held values in every category of every pool do
// not expire.
bool MeterPool::MeterInfo::m_oPeakHold = false;

// ---- MeterInfo ------------------------------------------------------------

MeterPool::MeterInfo::MeterInfo()
    : m_name(""), m_type(METERTYPE_NONE), m_data(nullptr), m_holdData(nullptr), m_holdTime(nullptr),
      m_dataNum(0), m_fallStep(-6), m_holdTimeMs(1000)
{
}

// Delegating to the default constructor sets the pointers to null first, which the finalize inside
// copyFrom relies on.
MeterPool::MeterInfo::MeterInfo(const MeterInfo& other) : MeterInfo() { copyFrom(other); }

MeterPool::MeterInfo& MeterPool::MeterInfo::operator=(const MeterInfo& other)
{
    // copyFrom frees its own arrays first, so copying an object onto itself would destroy the
    // source.
    if (this != &other) {
        copyFrom(other);
    }
    return *this;
}

MeterPool::MeterInfo::~MeterInfo() { finalize(); }

void MeterPool::MeterInfo::copyFrom(const MeterInfo& other)
{
    finalize();
    // Copies the pointer, not the text, so both objects share one name string.
    m_name = other.m_name;
    m_fallStep = other.m_fallStep;
    m_holdTimeMs = other.m_holdTimeMs;
    // An empty source has no arrays to copy, but its settings and type still carry over.
    if (other.m_data == nullptr) {
        m_type = other.m_type;
        return;
    }
    m_data = new (std::nothrow) unsigned char[other.m_dataNum];
    if (other.m_holdData != nullptr) {
        m_holdData = new (std::nothrow) unsigned char[other.m_dataNum];
        m_holdTime = new (std::nothrow) unsigned int[other.m_dataNum];
    }
    if (m_data == nullptr || (other.m_holdData != nullptr && (m_holdData == nullptr || m_holdTime == nullptr))) {
        // Out of memory: the copy is an empty category rather than a partial one.
        finalize();
        return;
    }
    // The size is set only once all arrays exist, so m_dataNum never promises more than m_data
    // holds.
    m_type = other.m_type;
    m_dataNum = other.m_dataNum;
    memcpy(m_data, other.m_data, m_dataNum);
    if (m_holdData != nullptr) {
        memcpy(m_holdData, other.m_holdData, m_dataNum);
        memcpy(m_holdTime, other.m_holdTime, m_dataNum * sizeof(unsigned int));
    }
}

// Gain reduction rests at full scale, 126 or 0 dB, while a level rests at the bottom. The result
// depends on m_type, so the type must be set before this is called.
unsigned char MeterPool::MeterInfo::initialValue() const { return m_type == METERTYPE_GR ? kMeterDataFullScale : 0; }

unsigned int MeterPool::MeterInfo::initialize(const char* name, MeterType type, unsigned int dataNum,
                                              unsigned int fallStep, unsigned int holdTimeMs)
{
    // A refused argument returns before finalize, so the existing values survive. The limit of 127
    // lets the negated step fit a signed char.
    if (type < METERTYPE_LEVEL || type > METERTYPE_GR || fallStep < 1 || fallStep > 127 || dataNum == 0) {
        return kResultFailed;
    }
    // From here on the old values are gone; if an allocation fails, the category is left empty.
    finalize();
    unsigned char* data = new (std::nothrow) unsigned char[dataNum];
    if (data == nullptr) {
        return kResultFailed;
    }
    unsigned char* hold = nullptr;
    unsigned int* stamps = nullptr;
    // A hold time of 0 means no held values at all, and both hold pointers stay null.
    if (holdTimeMs > 0) {
        hold = new (std::nothrow) unsigned char[dataNum];
        stamps = new (std::nothrow) unsigned int[dataNum];
        // One of the two may have succeeded, and deleting a null pointer does nothing, so all are
        // released alike.
        if (hold == nullptr || stamps == nullptr) {
            delete[] data;
            delete[] hold;
            delete[] stamps;
            return kResultFailed;
        }
        memset(hold, 0, dataNum);
        memset(stamps, 0, dataNum * sizeof(unsigned int));
    }
    m_name = name != nullptr ? name : "";
    m_type = type;
    m_data = data;
    m_holdData = hold;
    m_holdTime = stamps;
    m_dataNum = dataNum;
    // Stored negative so that setData can compare it with a difference and add it directly: a step
    // of 6 becomes -6.
    m_fallStep = static_cast<signed char>(-static_cast<int>(fallStep));
    m_holdTimeMs = holdTimeMs;
    memset(m_data, initialValue(), m_dataNum);
    return 0;
}

unsigned int MeterPool::MeterInfo::finalize()
{
    delete[] m_data;
    delete[] m_holdData;
    delete[] m_holdTime;
    m_data = nullptr;
    m_holdData = nullptr;
    m_holdTime = nullptr;
    // With the size at 0 every position check fails, which keeps the accessors away from the null
    // pointers.
    m_dataNum = 0;
    return 0;
}

void MeterPool::MeterInfo::clearAllData()
{
    if (m_data == nullptr) {
        return;
    }
    memset(m_data, initialValue(), m_dataNum);
    // Held values restart at 0 for every type, including gain reduction.
    if (m_holdData != nullptr) {
        memset(m_holdData, 0, m_dataNum);
        memset(m_holdTime, 0, m_dataNum * sizeof(unsigned int));
    }
}

unsigned int MeterPool::MeterInfo::setData(unsigned int position, unsigned char value, unsigned int now)
{
    if (position >= m_dataNum) {
        return kResultFailed;
    }
    const int current = m_data[position];
    // A rise, or a drop smaller than the step, is taken at once. With step -6 and a current value
    // of 100, 97 is stored as it is, while 50 gives 94 and needs further writes to get there. The
    // else branch cannot go below zero, because current + m_fallStep is at least value there.
    if (static_cast<int>(value) - current > m_fallStep) {
        m_data[position] = value;
    } else {
        m_data[position] = static_cast<unsigned char>(current + m_fallStep);
    }
    if (m_holdData != nullptr) {
        // Compares the stored value after the fall rule, not the value passed in.
        if (m_data[position] > m_holdData[position]) {
            m_holdData[position] = m_data[position];
            m_holdTime[position] = now;
        } else if (!m_oPeakHold && now - m_holdTime[position] > m_holdTimeMs) {
            m_holdData[position] = m_data[position];
            m_holdTime[position] = now;
        }
    }
    return 0;
}

unsigned int MeterPool::MeterInfo::setHoldData(unsigned int position, unsigned char value, unsigned int now)
{
    if (position >= m_dataNum) {
        return kResultFailed;
    }
    // Raises the held value only and leaves the meter value alone. In a category without hold
    // arrays a valid position still returns 0, with nothing stored.
    if (m_holdData != nullptr && value > m_holdData[position]) {
        m_holdData[position] = value;
        m_holdTime[position] = now;
    }
    return 0;
}

unsigned char MeterPool::MeterInfo::data(unsigned int position) const
{
    // The size is 0 whenever m_data is null, so this one test covers both cases.
    return position < m_dataNum ? m_data[position] : 0;
}

unsigned char MeterPool::MeterInfo::holdData(unsigned int position) const
{
    return (position < m_dataNum && m_holdData != nullptr) ? m_holdData[position] : 0;
}

// ---- MeterPool ------------------------------------------------------------

MeterPool::MeterPool() {}

MeterPool::~MeterPool()
{
    for (MeterInfo* info : m_categories) {
        delete info;
    }
}

unsigned int MeterPool::makePool(unsigned int category, const char* name, MeterType type, unsigned int dataNum,
                                 unsigned int fallStep, unsigned int holdTimeMs)
{
    // Categories may be created in any order. Making category 5 in an empty pool gives six
    // entries, of which 0 to 4 stay null until they are made.
    if (category >= m_categories.size()) {
        try {
            // The cast comes before the + 1 so that, where size_t is wider, the highest category
            // number does not wrap to 0.
            m_categories.resize(static_cast<size_t>(category) + 1, nullptr);
        } catch (...) {
            return kResultFailed;
        }
    }
    // The old category goes before the new arguments are checked, so a refused call leaves an
    // empty category of type METERTYPE_NONE. Pointers from meterDataTable or getDataList for this
    // category are invalid from here on.
    delete m_categories[category];
    m_categories[category] = new (std::nothrow) MeterInfo();
    if (m_categories[category] == nullptr) {
        return kResultFailed;
    }
    return m_categories[category]->initialize(name, type, dataNum, fallStep, holdTimeMs);
}

const MeterPool::MeterInfo* MeterPool::meterDataTable(unsigned int category) const
{
    return category < m_categories.size() ? m_categories[category] : nullptr;
}

// Hands out the stored object itself, so writes through it skip the virtual setters.
MeterPool::MeterInfo* MeterPool::meterDataTable(unsigned int category)
{
    return category < m_categories.size() ? m_categories[category] : nullptr;
}

MeterType MeterPool::type(unsigned int category) const
{
    const MeterInfo* info = meterDataTable(category);
    return info != nullptr ? info->type() : METERTYPE_NONE;
}

bool MeterPool::isLevel(unsigned int category) const
{
    const MeterType t = type(category);
    return t == METERTYPE_LEVEL || t == METERTYPE_LEVEL_M18dB;
}

bool MeterPool::isGR(unsigned int category) const { return type(category) == METERTYPE_GR; }

bool MeterPool::hasHoldData(unsigned int category) const
{
    const MeterInfo* info = meterDataTable(category);
    return info != nullptr && info->hasHoldData();
}

unsigned char MeterPool::getData(unsigned int category, unsigned int position) const
{
    const MeterInfo* info = meterDataTable(category);
    return info != nullptr ? info->data(position) : 0;
}

unsigned char MeterPool::getHoldData(unsigned int category, unsigned int position) const
{
    const MeterInfo* info = meterDataTable(category);
    return info != nullptr ? info->holdData(position) : 0;
}

// Points straight into the category's storage; getDataNum gives its length. It is valid until the
// category is made again or the pool is destroyed.
const unsigned char* MeterPool::getDataList(unsigned int category) const
{
    const MeterInfo* info = meterDataTable(category);
    return info != nullptr ? info->data() : nullptr;
}

unsigned int MeterPool::getDataNum(unsigned int category) const
{
    const MeterInfo* info = meterDataTable(category);
    return info != nullptr ? info->dataNum() : 0;
}

// The scale acts on the amplitude before the logarithm, the offset on the decibels after it. A
// plain level of 0.5 gives 120.
unsigned char MeterPool::convert(MeterType type, float linear)
{
    const float scale = type == METERTYPE_LEVEL_M18dB ? floatFromBits(0x3E00E9F9u) : 1.0f;
    const float offset = type == METERTYPE_GR ? floatFromBits(0xBDA3D70Au) : 0.0f;
    return linearToMeterData(linear * scale, offset);
}

unsigned int MeterPool::write(MeterInfo& info, unsigned int position, unsigned char value, bool hold,
                              unsigned int now)
{
    return hold ? info.setHoldData(position, value, now) : info.setData(position, value, now);
}

unsigned int MeterPool::setData(unsigned int category, unsigned int position, unsigned char value, bool hold)
{
    MeterInfo* info = meterDataTable(category);
    if (info == nullptr) {
        return kResultFailed;
    }
    return write(*info, position, value, hold, nowMs());
}

unsigned int MeterPool::setData(unsigned int category, unsigned int position, float linear, bool hold)
{
    MeterInfo* info = meterDataTable(category);
    if (info == nullptr) {
        return kResultFailed;
    }
    return write(*info, position, convert(info->type(), linear), hold, nowMs());
}

// One run of values into positions start, start + 1, ... clipped to the category.
template <typename Value, typename Convert>
unsigned int MeterPool::writeList(unsigned int category, unsigned int start, const Value* values, unsigned int count,
                                  bool hold, Convert convertValue)
{
    MeterInfo* info = meterDataTable(category);
    if (info == nullptr || values == nullptr || count == 0) {
        return kResultFailed;
    }
    // Read once, so every held value set by this run carries the same time.
    const unsigned int now = nowMs();
    unsigned int result = 0;
    // The start test comes first so that dataNum - start cannot wrap. With 8 meters, start 6 and
    // count 5, positions 6 and 7 are written and three values are dropped. A start past the end
    // writes nothing and still returns 0, unlike setData with a bad position.
    for (unsigned int i = 0; start < info->dataNum() && i < info->dataNum() - start && i < count; ++i) {
        result |= write(*info, start + i, convertValue(info->type(), values[i]), hold, now);
    }
    return result;
}

unsigned int MeterPool::setDataList(unsigned int category, unsigned int start, const unsigned char* values,
                                    unsigned int count, bool hold)
{
    // Bytes are already meter values and pass unchanged; the unused type parameter only matches
    // the shape of convert.
    return writeList(category, start, values, count, hold, [](MeterType, unsigned char v) { return v; });
}

unsigned int MeterPool::setDataList(unsigned int category, unsigned int start, const float* linears,
                                    unsigned int count, bool hold)
{
    return writeList(category, start, linears, count, hold, convert);
}

unsigned int MeterPool::clearAllData()
{
    for (MeterInfo* info : m_categories) {
        if (info != nullptr) {
            info->clearAllData();
        }
    }
    return 0;
}

unsigned int MeterPool::setPeakHold(bool on)
{
    // Acts on all pools. After switching off, a held value past its time drops at the next setData
    // on that position.
    MeterInfo::setPeakHold(on);
    return 0;
}

unsigned int MeterPool::dump() const
{
    for (const MeterInfo* info : m_categories) {
        if (info == nullptr || info->dataNum() == 0) {
            continue;
        }
        const char* kind = info->type() == METERTYPE_LEVEL ? "Level" : info->type() == METERTYPE_GR ? "GR" : "??";
        dbgPrintf("[%s:%s] = {", info->name(), kind);
        for (unsigned int i = 0; i < info->dataNum(); ++i) {
            // The last value closes the brace, so values 0 and 120 print as "0, 120 }".
            dbgPrintf(i + 1 < info->dataNum() ? "%d, " : "%d }", info->data(i));
        }
        dbgPrintf("\n");
    }
    return 0;
}

}  // namespace METERPOOL

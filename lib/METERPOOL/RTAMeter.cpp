/*
 * Averages the last few frames of meter values for each index. The frames form a ring, and m_sum
 * holds the running total of those in use, so a new frame costs one subtraction and one addition
 * per meter, whatever the ring's length. initialize must succeed once and start must be called
 * before setLinearData stores anything; stop empties the average again.
 */
#include "METERPOOL/RTAMeter.h"
#include "jlib/jlib_result.h"

#include <new>
#include <string.h>

#include "METERPOOL/MeterConvert.h"

namespace METERPOOL {

namespace {
}

// ---- RTAData ------------------------------------------------------------

RTAMeter::RTAData::RTAData() : m_data(nullptr), m_size(0) {}

// Starts from an empty object, because the assignment frees whatever m_data points to.
RTAMeter::RTAData::RTAData(const RTAData& other) : RTAData() { *this = other; }

RTAMeter::RTAData& RTAMeter::RTAData::operator=(const RTAData& other)
{
    if (this == &other) {
        return *this;
    }
    if (other.m_data == nullptr) {
        reset();
    } else if (initialize(other.m_size) == 0) {
        memcpy(m_data, other.m_data, m_size * sizeof(int));
    }
    return *this;
}

RTAMeter::RTAData::~RTAData() { reset(); }

unsigned int RTAMeter::RTAData::initialize(unsigned int size)
{
    // Comes before the size check, so a failed call also leaves the object empty.
    reset();
    if (size == 0) {
        return kResultFailed;
    }
    m_data = new (std::nothrow) int[size];
    if (m_data == nullptr) {
        return kResultFailed;
    }
    m_size = size;
    clear();
    return 0;
}

void RTAMeter::RTAData::reset()
{
    delete[] m_data;
    m_data = nullptr;
    m_size = 0;
}

void RTAMeter::RTAData::clear()
{
    if (m_data != nullptr) {
        memset(m_data, 0, m_size * sizeof(int));
    }
}

// An empty object has size 0, so this test also keeps a null m_data from being read.
int RTAMeter::RTAData::getData(unsigned int index) const { return index < m_size ? m_data[index] : 0; }

unsigned int RTAMeter::RTAData::setData(unsigned int index, float linear)
{
    if (m_data == nullptr || index >= m_size) {
        return kResultFailed;
    }
    // Stores the meter value, not the amplitude, so sums and averages are formed on the decibel
    // scale. The elements are int because a sum over many frames exceeds one byte.
    m_data[index] = linearToMeterData(linear, 0.0f);
    return 0;
}

unsigned int RTAMeter::RTAData::setData(const float* linears, unsigned int count)
{
    if (m_data == nullptr || linears == nullptr) {
        return kResultFailed;
    }
    // Extra input is ignored; with too little input the remaining elements keep their earlier
    // values.
    for (unsigned int i = 0; i < count && i < m_size; ++i) {
        m_data[i] = linearToMeterData(linears[i], 0.0f);
    }
    return 0;
}

RTAMeter::RTAData& RTAMeter::RTAData::operator+=(const RTAData& other)
{
    if (m_data != nullptr && other.m_data != nullptr) {
        // Works over the common length, so objects of different sizes can be combined.
        for (unsigned int i = 0; i < m_size && i < other.m_size; ++i) {
            m_data[i] += other.m_data[i];
        }
    }
    return *this;
}

RTAMeter::RTAData& RTAMeter::RTAData::operator-=(const RTAData& other)
{
    if (m_data != nullptr && other.m_data != nullptr) {
        for (unsigned int i = 0; i < m_size && i < other.m_size; ++i) {
            m_data[i] -= other.m_data[i];
        }
    }
    return *this;
}

// ---- RTAMeter -----------------------------------------------------------

RTAMeter::RTAMeter() : m_frames(nullptr), m_frameNum(0), m_read(0), m_write(0), m_empty(true), m_running(false) {}

RTAMeter::~RTAMeter() { delete[] m_frames; }

unsigned int RTAMeter::initialize(unsigned int meterNum, unsigned int frameNum)
{
    // Works once only: a meter that already has frames refuses and keeps them.
    if (meterNum == 0 || frameNum == 0 || m_frames != nullptr) {
        return kResultFailed;
    }
    RTAData* frames = new (std::nothrow) RTAData[frameNum];
    if (frames == nullptr) {
        return kResultFailed;
    }
    for (unsigned int i = 0; i < frameNum; ++i) {
        if (frames[i].initialize(meterNum) != 0) {
            delete[] frames;
            return kResultFailed;
        }
    }
    if (m_sum.initialize(meterNum) != 0) {
        delete[] frames;
        return kResultFailed;
    }
    // Set only after every allocation has succeeded, so a failed call can be repeated. A non-null
    // m_frames also means that m_frameNum is not 0, which the modulo in setLinearData needs.
    m_frames = frames;
    m_frameNum = frameNum;
    return 0;
}

unsigned int RTAMeter::start()
{
    m_running = true;
    return 0;
}

unsigned int RTAMeter::stop()
{
    m_sum.clear();
    m_read = 0;
    m_write = 0;
    // Makes getMeterValue return 0 until new data arrives.
    m_empty = true;
    m_running = false;
    return 0;
}

unsigned int RTAMeter::setLinearData(const float* linears, unsigned int count)
{
    if (m_frames == nullptr) {
        return kResultFailed;
    }
    // Data arriving while stopped is dropped without an error.
    if (!m_running) {
        return 0;
    }
    // Equal positions mean either full or empty, and m_empty tells which. With 4 frames, the fifth
    // write finds both at 0, subtracts frame 0 and moves m_read to 1. The subtraction must come
    // before setData overwrites that frame, or the sum would keep values that are gone.
    if (m_write == m_read && !m_empty) {
        m_sum -= m_frames[m_read];
        m_read = (m_read + 1) % m_frameNum;
    }
    m_frames[m_write].setData(linears, count);
    m_sum += m_frames[m_write];
    m_write = (m_write + 1) % m_frameNum;
    m_empty = false;
    return 0;
}

unsigned char RTAMeter::getMeterValue(unsigned int index) const
{
    unsigned int n = 0;
    if (!m_empty) {
        // Frames in use: with 4 in the ring, m_read 0 and m_write 3 give 3, while 1 and 1 give 4 -
        // 1 + 1 = 4, a full ring.
        n = m_write > m_read ? m_write - m_read : m_frameNum - m_read + m_write;
    }
    if (n == 0) {
        return 0;
    }
    // Whole-number division rounds down: 120 and 101 average to 110. No stored value exceeds 127,
    // so the average fits a byte.
    return static_cast<unsigned char>(static_cast<unsigned int>(m_sum.getData(index)) / n);
}

}  // namespace METERPOOL

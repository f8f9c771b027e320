/*
 * Keeps a short hash and compares it leniently. The stored size decides how many bytes of the
 * block count, and a size of 0 means that no hash is set.
 */
#include "MMSFunc/mmsf_DataHash.h"

#include <cstring>

namespace MMSFUNC {

namespace {

bool allZero(const unsigned char* data, unsigned int size)
{
    for (unsigned int i = 0; i < size; ++i) {
        if (data[i] != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

DataHash::DataHash() : m_BlockSize(0)
{
    std::memset(m_Block, 0, sizeof(m_Block));
}

DataHash::DataHash(const DataHash& other) : m_BlockSize(other.m_BlockSize)
{
    std::memcpy(m_Block, other.m_Block, sizeof(m_Block));
}

DataHash& DataHash::operator=(const DataHash& other)
{
    // Only the used bytes are copied; older bytes may remain behind them, but comparisons never
    // read past m_BlockSize.
    if (this != &other && other.m_BlockSize <= CAPACITY) {
        m_BlockSize = other.m_BlockSize;
        std::memcpy(m_Block, other.m_Block, other.m_BlockSize);
    }
    return *this;
}

DataHash::~DataHash() {}

unsigned int DataHash::clear()
{
    std::memset(m_Block, 0, sizeof(m_Block));
    m_BlockSize = 0;
    return 0;
}

unsigned int DataHash::initialize(const unsigned char* data, unsigned int size)
{
    if (data == nullptr || size == 0 || size > CAPACITY) {
        return 0x80000000u;
    }
    std::memcpy(m_Block, data, size);
    m_BlockSize = size;
    return 0;
}

// The operators == and != rest on this, so equality is not transitive: {1,2} and {1,3} both match
// {0,0} but not each other. Do not use it for sorting or for finding duplicates.
bool DataHash::isMatch(const unsigned char* data, unsigned int size) const
{
    if (data == nullptr || size == 0 || m_BlockSize == 0) {
        return true;
    }
    // An unknown hash (all zero) never keeps a recall from happening.
    if (allZero(data, size) || allZero(m_Block, m_BlockSize)) {
        return true;
    }
    // Sizes must agree exactly, with no prefix match: {1,2} does not match {1,2,3}.
    if (size != m_BlockSize) {
        return false;
    }
    return std::memcmp(data, m_Block, size) == 0;
}

bool DataHash::isMatch(const DataHash& other) const
{
    return isMatch(other.m_Block, other.m_BlockSize);
}

} // namespace MMSFUNC

#include "JMDP/jmdp_MeterBuffer.h"
#include "jlib/jlib_result.h"

#include <new>
#include <string.h>

#include "JMDP/jmdp_MeterDataBlockHeader.h"
#include "JMDP/jmdp_MeterPacketHeader.h"
#include "jlib/jlib_log.h"

namespace JMDP {

namespace {
const unsigned int kReservedBlocks = 120;
}  // namespace

MeterBuffer::MeterBuffer()
    : m_status(BUFFSTATUS_READY), m_addFailed(false), m_bytes(nullptr), m_capacity(0), m_headerSize(0), m_used(0)
{
    try {
        m_blocks.reserve(kReservedBlocks);
    } catch (...) {
        // Growth is tried again on every add.
    }
}

MeterBuffer::~MeterBuffer() { finalize(); }

unsigned int MeterBuffer::initialize(const SendProductId& id, const char* name, unsigned int capacity)
{
    finalize();
    MeterPacketHeader header;
    if (header.initialize(id, name) != 0) {
        J_DBGBRK();
        return kResultFailed;
    }
    if (capacity < MeterPacketHeader::kSize + MeterDataBlockHeader::kSize + 1) {
        J_DBGBRK();
        return kResultFailed;
    }
    m_bytes = new (std::nothrow) unsigned char[capacity];
    if (m_bytes == nullptr) {
        return kResultFailed;
    }
    m_capacity = capacity;
    memcpy(m_bytes, header.bytes(), MeterPacketHeader::kSize);
    m_headerSize = MeterPacketHeader::kSize;
    m_used = m_headerSize;
    return 0;
}

unsigned int MeterBuffer::finalize()
{
    m_status = BUFFSTATUS_READY;
    m_addFailed = false;
    delete[] m_bytes;
    m_bytes = nullptr;
    m_capacity = 0;
    m_headerSize = 0;
    m_used = 0;
    m_blocks.clear();
    return 0;
}

unsigned int MeterBuffer::clearAllBlocks(bool resetStatus)
{
    if (resetStatus) {
        m_status = BUFFSTATUS_READY;
    }
    m_addFailed = false;
    m_used = m_headerSize;
    m_blocks.clear();
    return 0;
}

unsigned int MeterBuffer::setCurrentTime(unsigned int ms)
{
    if (m_bytes == nullptr || m_capacity < MeterPacketHeader::kSize) {
        return kResultFailed;
    }
    MeterPacketHeader header;
    unsigned int used = 0;
    header.setBinary(m_bytes, m_capacity, used);
    header.setSentTime(ms);
    memcpy(m_bytes, header.bytes(), MeterPacketHeader::kSize);
    return 0;
}

unsigned int MeterBuffer::addBlock(MeterFormat format, const MeterId& id, const unsigned char* data,
                                   unsigned int startPos, unsigned int count)
{
    const unsigned int valueSize = MeterDataBlockHeader::getDataSize(format);
    if (m_bytes == nullptr || data == nullptr || count == 0 || valueSize == 0) {
        return kResultFailed;
    }
    const unsigned long long dataSize = static_cast<unsigned long long>(count) * valueSize;
    if (m_used + dataSize + MeterDataBlockHeader::kSize > m_capacity) {
        m_addFailed = true;
        return kResultFailed;
    }
    try {
        m_blocks.push_back(m_used);
    } catch (...) {
        return kResultFailed;
    }
    m_addFailed = false;
    MeterDataBlockHeader header;
    header.makeHeader(format, id, startPos, count);
    memcpy(m_bytes + m_used, header.bytes(), MeterDataBlockHeader::kSize);
    memcpy(m_bytes + m_used + MeterDataBlockHeader::kSize, data, static_cast<size_t>(dataSize));
    if (m_blocks.size() > 1) {
        m_bytes[m_blocks[m_blocks.size() - 2]] |= 0x80u;
    }
    m_used += static_cast<unsigned int>(dataSize) + MeterDataBlockHeader::kSize;
    return 0;
}

unsigned int MeterBuffer::setStatus(unsigned int status)
{
    if (status > BUFFSTATUS_SENDING) {
        return kResultFailed;
    }
    m_status = static_cast<BuffStatus>(status);
    return 0;
}

}  // namespace JMDP

#include "MMS/Core/StringMemoryFactory.h"

#include <cstring>

#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/SharedMemWrapper.h"

namespace MMS {

StringMemoryFactory::StringMemoryFactory() : m_Owned(false), m_pPoolBase(nullptr), m_PoolBytes(0), m_UsedBytes(0)
{
}

StringMemoryFactory::~StringMemoryFactory()
{
}

unsigned int StringMemoryFactory::createMemoryArea(SharedMemWrapper* wrapper, unsigned int size)
{
    return allocMemoryPool(wrapper, size);
}

unsigned int StringMemoryFactory::allocMemoryPool(SharedMemWrapper* wrapper, unsigned int size)
{
    if (m_pPoolBase != nullptr) {
        return MMS_E_PARAM;
    }
    if (wrapper == nullptr) {
        return MMS_E_INTERNAL;
    }
    if (size == 0) {
        return MMS_OK;
    }
    char* pool = static_cast<char*>(wrapper->malloc(size));
    if (pool == nullptr) {
        return MMS_E_NOMEM;
    }
    std::memset(pool, 0, size);
    m_pPoolBase = pool;
    m_PoolBytes = size;
    m_UsedBytes = 0;
    m_Owned = true;
    return MMS_OK;
}

unsigned int StringMemoryFactory::restore(SharedMemWrapper* wrapper, const char* image, unsigned int size)
{
    if (image == nullptr || size == 0) {
        return MMS_OK;
    }
    const unsigned int r = allocMemoryPool(wrapper, size);
    if (mmsFailed(r)) {
        return r;
    }
    std::memcpy(m_pPoolBase, image, size);
    m_UsedBytes = size;
    return MMS_OK;
}

unsigned int StringMemoryFactory::joint(const char* memory, unsigned int size)
{
    if (memory == nullptr || size == 0) {
        return MMS_OK;
    }
    if (m_pPoolBase != nullptr) {
        const unsigned int r = releaseMemoryPool(nullptr);
        if (mmsFailed(r)) {
            return r;
        }
    }
    m_pPoolBase = const_cast<char*>(memory);
    m_PoolBytes = size;
    m_UsedBytes = size;
    m_Owned = false;
    return MMS_OK;
}

unsigned int StringMemoryFactory::releaseMemoryPool(SharedMemWrapper* wrapper)
{
    if (m_Owned && m_pPoolBase != nullptr) {
        if (wrapper == nullptr) {
            return MMS_E_INTERNAL;
        }
        wrapper->free(m_pPoolBase);
    }
    m_Owned = false;
    m_pPoolBase = nullptr;
    m_PoolBytes = 0;
    m_UsedBytes = 0;
    return MMS_OK;
}

unsigned int StringMemoryFactory::destroy(SharedMemWrapper* wrapper)
{
    releaseMemoryPool(wrapper);
    return MMS_OK;
}

unsigned int StringMemoryFactory::createStringPool(unsigned int* offset, unsigned int* length, const char* text,
                                                   unsigned int size, bool skipEmpty)
{
    if (offset == nullptr || length == nullptr) {
        return MMS_E_PARAM;
    }
    if (size == 0) {
        *offset = 0;
        *length = 0;
        return MMS_OK;
    }
    unsigned int take = size;
    unsigned int copy = 0;
    if (text != nullptr) {
        const unsigned int len = mmsStrnlen(text, size);
        if (skipEmpty && len == 0) {
            *offset = 0;
            *length = 0;
            return MMS_OK;
        }
        if (len < size) {
            take = len + 1u;  // with its terminator
        }
        copy = len;
    }
    if (static_cast<unsigned long long>(m_UsedBytes) + take > m_PoolBytes || m_pPoolBase == nullptr) {
        return MMS_E_PARAM;
    }
    char* dst = m_pPoolBase + m_UsedBytes;
    if (text != nullptr) {
        std::memcpy(dst, text, copy);
        if (copy < take) {
            dst[copy] = '\0';
        }
    }
    *offset = m_UsedBytes;
    *length = take;
    m_UsedBytes += take;
    return MMS_OK;
}

const char* StringMemoryFactory::getText(unsigned int offset, unsigned int* room) const
{
    if (m_pPoolBase == nullptr || offset >= m_PoolBytes) {
        if (room != nullptr) {
            *room = 0;
        }
        return nullptr;
    }
    if (room != nullptr) {
        *room = m_PoolBytes - offset;
    }
    return m_pPoolBase + offset;
}

}  // namespace MMS

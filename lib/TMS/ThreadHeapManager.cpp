/*
 * Gives a thread a heap of its own by forwarding allocations and frees from an outer manager to an
 * inner object that owns one memory space. The outer object can exist without the inner one:
 * before initialize() and after release(), allocations return null and frees return 0x80000000.
 * Neither level takes a lock, and the space is created with its locking flag 0, so callers must
 * keep calls on one heap from overlapping.
 */
#include "TMS/ThreadHeapManager.h"

#include <new>

namespace TMS {

ThreadHeapManagerImpl::ThreadHeapManagerImpl(const char* name, unsigned int capacity)
    : m_Name(name), m_Space(create_mspace(capacity, 0))
{
}

ThreadHeapManagerImpl::~ThreadHeapManagerImpl()
{
    if (m_Space != nullptr) {
        (void)destroy_mspace(m_Space);
        m_Space = nullptr;
    }
}

const char* ThreadHeapManagerImpl::getName() const { return (m_Name != nullptr) ? m_Name : "(Unknown)"; }

unsigned int ThreadHeapManagerImpl::getMaxBlock() const { return 0xFFFFFFFFu; }

void* ThreadHeapManagerImpl::allocateMemory(unsigned int size, bool /*debugOutput*/, const char* /*tag*/)
{
    return (m_Space != nullptr) ? mspace_malloc(m_Space, size) : nullptr;
}

unsigned int ThreadHeapManagerImpl::freeMemory(void* block, bool /*debugOutput*/)
{
    if (m_Space == nullptr) {
        return 0x80000000u;
    }
    mspace_free(m_Space, block);
    return 0;
}

ThreadHeapManager::ThreadHeapManager() : m_Impl(nullptr) {}

ThreadHeapManager::~ThreadHeapManager() { release(); }

// A second call drops the earlier heap first, so blocks taken from it are invalid afterwards. The
// name is kept as a pointer, so its text must outlive the heap.
jerr_t ThreadHeapManager::initialize(const char* name, unsigned int capacity)
{
    release();
    m_Impl = new (std::nothrow) ThreadHeapManagerImpl(name, capacity);
    return (m_Impl != nullptr) ? 0 : err(0x80000000u);
}

jerr_t ThreadHeapManager::release()
{
    delete m_Impl;
    m_Impl = nullptr;
    return 0;
}

const char* ThreadHeapManager::getName() const { return (m_Impl != nullptr) ? m_Impl->getName() : ""; }

unsigned int ThreadHeapManager::getMaxBlock() const { return (m_Impl != nullptr) ? m_Impl->getMaxBlock() : 0x80000000u; }

void* ThreadHeapManager::allocateMemory(unsigned int size, bool debugOutput, const char* tag)
{
    return (m_Impl != nullptr) ? m_Impl->allocateMemory(size, debugOutput, tag) : nullptr;
}

unsigned int ThreadHeapManager::freeMemory(void* block, bool debugOutput)
{
    return (m_Impl != nullptr) ? m_Impl->freeMemory(block, debugOutput) : 0x80000000u;
}

}  // namespace TMS

#include "MMSFunc/mmsf_ExclusiveUserLevelFilter.h"

#include "MMSFunc/mmsf_RecursiveMutex.h"

namespace MMSFUNC {

ExclusiveUserLevelFilter::ExclusiveUserLevelFilter() : m_Mutex(nullptr) {}

ExclusiveUserLevelFilter::~ExclusiveUserLevelFilter() {}

unsigned int ExclusiveUserLevelFilter::initialize(FieldCollection& collection, RecursiveMutex* mutex)
{
    if (m_Mutex != nullptr) {
        return 0x80000002u;
    }
    m_Mutex = mutex;
    return UserLevelFilter::initialize(collection);
}

unsigned int ExclusiveUserLevelFilter::initialize(FieldCollection& collection)
{
    return UserLevelFilter::initialize(collection);
}

unsigned int ExclusiveUserLevelFilter::refresh()
{
    if (m_Mutex == nullptr) {
        return 0x80000002u;
    }
    RecursiveMutexHold hold(m_Mutex);
    return UserLevelFilter::refresh();
}

bool ExclusiveUserLevelFilter::isPermitted(const MMSAddress& address, unsigned char origin) const
{
    RecursiveMutexHold hold(m_Mutex);
    return UserLevelFilter::isPermitted(address, origin);
}

bool ExclusiveUserLevelFilter::isPermitted(const char* rootId, const unsigned int* nodes,
                                           const unsigned int* channels, unsigned int depth,
                                           unsigned char origin) const
{
    RecursiveMutexHold hold(m_Mutex);
    return UserLevelFilter::isPermitted(rootId, nodes, channels, depth, origin);
}

} // namespace MMSFUNC

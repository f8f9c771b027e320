/*
 * Puts the base filter's refresh and both permission checks under the lock kept by m_Guard, which
 * the two-argument initialize stores; the filtering itself stays in UserLevelFilter.
 */
#include "MMSFunc/mmsf_ExclusiveUserLevelFilter.h"

#include "MMSFunc/mmsf_RecursiveMutex.h"

namespace MMSFUNC {

ExclusiveUserLevelFilter::ExclusiveUserLevelFilter() {}

ExclusiveUserLevelFilter::~ExclusiveUserLevelFilter() {}

unsigned int ExclusiveUserLevelFilter::initialize(FieldCollection& collection, RecursiveMutex* mutex)
{
    // The mutex is set before the base initialises, so a refused second mutex returns here and
    // leaves the base filter untouched.
    if (m_Guard.set(mutex) != 0) {
        return ExclusiveGuard::kNotInitialized;
    }
    return UserLevelFilter::initialize(collection);
}

unsigned int ExclusiveUserLevelFilter::initialize(FieldCollection& collection)
{
    return UserLevelFilter::initialize(collection);
}

unsigned int ExclusiveUserLevelFilter::refresh()
{
    return m_Guard.run([&] { return UserLevelFilter::refresh(); });
}

bool ExclusiveUserLevelFilter::isPermitted(const MMSAddress& address, unsigned char origin) const
{
    // The hold is a named local, so it lasts until the base's answer has been computed.
    RecursiveMutexHold hold(m_Guard.mutex());
    return UserLevelFilter::isPermitted(address, origin);
}

bool ExclusiveUserLevelFilter::isPermitted(const char* rootId, const unsigned int* nodes,
                                           const unsigned int* channels, unsigned int depth,
                                           unsigned char origin) const
{
    RecursiveMutexHold hold(m_Guard.mutex());
    return UserLevelFilter::isPermitted(rootId, nodes, channels, depth, origin);
}

} // namespace MMSFUNC

/*
 * Decides whether a write is permitted by asking a factory-made filter, with m_Failed overriding
 * its answer. Before initialize there is no filter and everything is permitted; after a failed
 * set-up everything is refused until refresh succeeds. Both isPermitted overloads follow the same
 * order.
 */
#include "MMSFunc/mmsf_UserLevelFilter.h"

#include "MMSFunc/mmsf_IUserLevelFilterImpl.h"
#include "MMSFunc/mmsf_ImplFactory.h"
#include "MMSFunc/mmsf_Internal.h"
#include "jlib/jlib_log.h"

namespace MMSFUNC {

UserLevelFilter::UserLevelFilter() : m_Impl(nullptr), m_Collection(nullptr), m_Failed(false) {}

UserLevelFilter::~UserLevelFilter()
{
    delete m_Impl;
}

unsigned int UserLevelFilter::initialize(FieldCollection& collection)
{
    if (m_Impl != nullptr) {
        return kFailure;
    }
    return setUp(collection);
}

unsigned int UserLevelFilter::setUp(FieldCollection& collection)
{
    // Kept before anything can fail, because refresh needs the collection to retry; it must
    // therefore outlive such a retry.
    m_Collection = &collection;
    m_Impl = ImplFactory<IUserLevelFilterImpl>::create();
    if (m_Impl == nullptr) {
        J_DBGBRK();
        J_DEVICELOG("[E] UserLevelFilter::initialize - cannot create the filter, user writes are refused!\n");
        m_Failed = true;
        return kFailure;
    }
    if (failed(m_Impl->initialize(collection))) {
        J_DEVICELOG("[E] UserLevelFilter::initialize - cannot initialize the filter, user writes are refused!\n");
        // The filter object is kept here, so the next refresh goes to it rather than through setUp
        // again.
        m_Failed = true;
        return kFailure;
    }
    m_Failed = false;
    return 0;
}

unsigned int UserLevelFilter::refresh()
{
    if (m_Impl == nullptr) {
        // Creation is retried only after an earlier attempt failed; without a prior initialize
        // this just returns kFailure.
        return (m_Failed && m_Collection != nullptr) ? setUp(*m_Collection) : kFailure;
    }
    const unsigned int rc = m_Impl->refresh();
    // A failing refresh leaves m_Failed as it was, so a working filter goes on answering.
    if (!failed(rc)) {
        m_Failed = false;
    }
    return rc;
}

bool UserLevelFilter::isPermitted(const MMSAddress& address, unsigned char origin) const
{
    if (m_Failed) {
        return false;
    }
    // Only bit 0 of the filter's answer counts, so 3 permits and 2 refuses.
    return m_Impl == nullptr || (m_Impl->isPermitted(address, origin) & 1u) != 0;
}

bool UserLevelFilter::isPermitted(const char* rootId, const unsigned int* nodes, const unsigned int* channels,
                                  unsigned int depth, unsigned char origin) const
{
    if (m_Failed) {
        return false;
    }
    return m_Impl == nullptr || (m_Impl->isPermitted(rootId, nodes, channels, depth, origin) & 1u) != 0;
}

} // namespace MMSFUNC

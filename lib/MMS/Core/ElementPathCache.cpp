/*
 * Defines the thread-local tables of both address caches and the process-wide stamp counter.
 */
#include "MMS/Core/ElementPathCache.h"
#include "MMS/Core/TextAddressCache.h"

#include <atomic>

namespace MMS {

__thread ElementPathCache::Entry ElementPathCache::t_Entries[ElementPathCache::kSlots]
    __attribute__((tls_model("initial-exec")));
__thread TextAddressCache::Entry TextAddressCache::t_Entries[TextAddressCache::kSlots]
    __attribute__((tls_model("initial-exec")));
__thread unsigned int ElementPathCache::t_InUse __attribute__((tls_model("initial-exec"))) = 0;

uint64_t ElementPathCache::newStamp()
{
    static std::atomic<uint64_t> s_Last{0};
    // fetch_add returns the old value: 0 + 1 makes 1 the first stamp, keeping 0 for empty entries.
    return s_Last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace MMS

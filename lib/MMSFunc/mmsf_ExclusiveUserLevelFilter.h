// The user-level filter shared between threads: refresh and the checks hold
// the group's recursive mutex, so a refresh never overlaps a check. Before
// a mutex is set, refresh answers 0x80000002 and the checks answer as the
// filter itself does (permitted until a filter is set up).
#ifndef MMSFUNC_MMSF_EXCLUSIVEUSERLEVELFILTER_H
#define MMSFUNC_MMSF_EXCLUSIVEUSERLEVELFILTER_H

#include "MMSFunc/mmsf_ExclusiveGuard.h"
#include "MMSFunc/mmsf_UserLevelFilter.h"

namespace MMSFUNC {

class RecursiveMutex;

class ExclusiveUserLevelFilter : public UserLevelFilter {
public:
    ExclusiveUserLevelFilter();
    ~ExclusiveUserLevelFilter() override;

    // 0x80000002 when a mutex is set already; else the base's result.
    unsigned int initialize(FieldCollection& collection, RecursiveMutex* mutex);
    // The base's initialisation, no mutex stored.
    unsigned int initialize(FieldCollection& collection) override;
    unsigned int refresh() override;
    bool isPermitted(const MMSAddress& address, unsigned char origin) const override;
    bool isPermitted(const char* rootId, const unsigned int* nodes, const unsigned int* channels,
                     unsigned int depth, unsigned char origin) const override;

private:
    ExclusiveGuard m_Guard;
};

} // namespace MMSFUNC

#endif

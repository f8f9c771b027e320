// Owner of the console family's rights check. Until a filter is first set
// up every write is permitted. Once its creation or initialisation has
// failed, every check answers "refused" (and the failure is logged) until a
// refresh succeeds, so that a broken filter never opens every right.
#ifndef MMSFUNC_MMSF_USERLEVELFILTER_H
#define MMSFUNC_MMSF_USERLEVELFILTER_H

#include "MMSFunc/mmsf_IUserLevelFilter.h"

namespace MMSFUNC {

class IUserLevelFilterImpl;

class UserLevelFilter : public IUserLevelFilter {
public:
    UserLevelFilter();
    ~UserLevelFilter() override;

    // Once: creates and initialises the implementation; 0 or 0x80000000.
    unsigned int initialize(FieldCollection& collection) override;
    // 0x80000000 without implementation, unless an earlier creation failed:
    // then the creation is tried again.
    unsigned int refresh() override;
    bool isPermitted(const MMSAddress& address, unsigned char origin) const override;
    bool isPermitted(const char* rootId, const unsigned int* nodes, const unsigned int* channels,
                     unsigned int depth, unsigned char origin) const override;

    // Whether checks are refused after a failure.
    bool isFailed() const { return m_Failed; }

    UserLevelFilter(const UserLevelFilter&) = delete;
    UserLevelFilter& operator=(const UserLevelFilter&) = delete;

private:
    unsigned int setUp(FieldCollection& collection);

    IUserLevelFilterImpl* m_Impl;
    FieldCollection* m_Collection;
    bool m_Failed;
};

} // namespace MMSFUNC

#endif

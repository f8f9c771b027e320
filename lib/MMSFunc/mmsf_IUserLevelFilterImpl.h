// The console family's rights check behind a UserLevelFilter; the check
// answers with its lowest bit.
#ifndef MMSFUNC_MMSF_IUSERLEVELFILTERIMPL_H
#define MMSFUNC_MMSF_IUSERLEVELFILTERIMPL_H

namespace MMSFUNC {

class FieldCollection;
class MMSAddress;

class IUserLevelFilterImpl {
public:
    virtual ~IUserLevelFilterImpl() {}
    virtual unsigned int initialize(FieldCollection& collection) = 0;
    virtual unsigned int refresh() = 0;
    virtual unsigned int isPermitted(const MMSAddress& address, unsigned char origin) const = 0;
    virtual unsigned int isPermitted(const char* rootId, const unsigned int* nodes, const unsigned int* channels,
                                     unsigned int depth, unsigned char origin) const = 0;
};

} // namespace MMSFUNC

#endif

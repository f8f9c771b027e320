// Whether the current user may write a parameter, asked before every user
// write through a parameter address.
#ifndef MMSFUNC_MMSF_IUSERLEVELFILTER_H
#define MMSFUNC_MMSF_IUSERLEVELFILTER_H

namespace MMSFUNC {

class FieldCollection;
class MMSAddress;

class IUserLevelFilter {
public:
    virtual ~IUserLevelFilter() {}
    virtual unsigned int initialize(FieldCollection& collection) = 0;
    virtual unsigned int refresh() = 0;
    virtual bool isPermitted(const MMSAddress& address, unsigned char origin) const = 0;
    virtual bool isPermitted(const char* rootId, const unsigned int* nodes, const unsigned int* channels,
                             unsigned int depth, unsigned char origin) const = 0;
};

} // namespace MMSFUNC

#endif

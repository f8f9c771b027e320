// The application's view of the current user's rights as this library needs
// it: the parameter filter in force (null while there is none) and the
// warning shown when a write is refused. The application core registers
// its user-level facade here (setUserLevelAccess); without one every write
// is permitted and no warning is shown.
#ifndef MMSFUNC_MMSF_IUSERLEVELACCESS_H
#define MMSFUNC_MMSF_IUSERLEVELACCESS_H

namespace MMSFUNC {

class IUserLevelFilter;

class IUserLevelAccess {
public:
    virtual ~IUserLevelAccess() {}
    virtual IUserLevelFilter* filter() = 0;
    virtual unsigned int sendWarningMessage() = 0;
};

} // namespace MMSFUNC

#endif

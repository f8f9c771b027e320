#ifndef MODELFRAMEWORK_IUSERLEVELFACADE_H
#define MODELFRAMEWORK_IUSERLEVELFACADE_H

namespace ModelFramework {

class IUserLevelFilter;

// The user levels live above the framework; the application installs this
// door to them (setUserLevelFacade) once they are set up.
class IUserLevelFacade {
public:
    // The process-wide filter, null while the user levels are not set up.
    virtual const IUserLevelFilter* filter() const = 0;
    // Raises the user message "WMID_PERMISSION_DENIED".
    virtual unsigned int sendWarningMessage() = 0;

protected:
    ~IUserLevelFacade() {}
};

} // namespace ModelFramework

#endif

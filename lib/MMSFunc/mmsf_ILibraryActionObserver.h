// Receives a list's own reports by file name.
#ifndef MMSFUNC_MMSF_ILIBRARYACTIONOBSERVER_H
#define MMSFUNC_MMSF_ILIBRARYACTIONOBSERVER_H

#include "MMSFunc/mmsf_LibraryAction.h"

namespace MMSFUNC {

class ILibraryActionObserver {
public:
    virtual unsigned int notifyLibraryAction(const char* fileName, LIBRARY_ACTION action, unsigned int factor) = 0;
    virtual ~ILibraryActionObserver() {}
};

} // namespace MMSFUNC

#endif

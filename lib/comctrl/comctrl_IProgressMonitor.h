// Progress and outcome of the file transfers of a transferer.
#ifndef COMCTRL_IPROGRESSMONITOR_H
#define COMCTRL_IPROGRESSMONITOR_H

#include "comctrl/comctrl_UnitTypes.h"

namespace ComControl {

class IProgressMonitor {
public:
    virtual unsigned int start(const char* file, FileTransStatus action, unsigned int size) = 0;
    virtual unsigned int update(const char* file, FileTransStatus action, unsigned int bytes, bool last) = 0;
    virtual unsigned int cancel(const char* file, FileTransStatus action, unsigned int code) = 0;
    virtual ~IProgressMonitor() {}
};

}  // namespace ComControl

#endif  // COMCTRL_IPROGRESSMONITOR_H

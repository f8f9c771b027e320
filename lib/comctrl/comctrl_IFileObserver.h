// How a directory synchroniser hears that one file of its folder finished
// or failed.
#ifndef COMCTRL_IFILEOBSERVER_H
#define COMCTRL_IFILEOBSERVER_H

#include "comctrl/comctrl_UnitTypes.h"

namespace ComControl {

class IFileObserver {
public:
    virtual unsigned int notifyFileComplete(const char* file, FileTransStatus action) = 0;
    virtual unsigned int notifyFileFailure(const char* file, FileTransStatus action, unsigned int code) = 0;
    virtual ~IFileObserver() {}
};

}  // namespace ComControl

#endif  // COMCTRL_IFILEOBSERVER_H

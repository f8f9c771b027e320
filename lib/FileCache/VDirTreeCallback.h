// How a watched virtual directory tells its owner what changed in its
// folder (after its own item list followed the change).
#ifndef FILECACHE_VDIRTREECALLBACK_H
#define FILECACHE_VDIRTREECALLBACK_H

#include <cstdint>

namespace FILECACHE {

class IVDirTreeCallback {
public:
    enum ChangeReason : int32_t {
        REASON_OTHER = 0,     // an action the watcher does not define
        REASON_ADDED = 1,
        REASON_DELETED = 2,
        REASON_MODIFIED = 3,
        REASON_CHDIR = 4,     // name is null
        REASON_REFRESHED = 5, // the whole folder was read again
    };
    virtual uint32_t onDirStatusChanged(ChangeReason reason, const char* name) = 0;
    virtual ~IVDirTreeCallback() {}
};

} // namespace FILECACHE

#endif // FILECACHE_VDIRTREECALLBACK_H

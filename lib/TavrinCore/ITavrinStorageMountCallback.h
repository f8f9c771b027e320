// Told of storage media that come and go.
#ifndef TAVRINCORE_ITAVRINSTORAGEMOUNTCALLBACK_H
#define TAVRINCORE_ITAVRINSTORAGEMOUNTCALLBACK_H

#include <cstdint>

namespace TAVRIN {

typedef uint32_t MountCheckerEvent;

class ITavrinStorageMountCallback {
public:
    virtual ~ITavrinStorageMountCallback() {}
    virtual void onStorageStatusChanged(MountCheckerEvent event) = 0;
};

}  // namespace TAVRIN

#endif

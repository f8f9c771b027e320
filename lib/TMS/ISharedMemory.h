// Provider of memory that several parties may map at different addresses.
#ifndef TMS_ISHAREDMEMORY_H
#define TMS_ISHAREDMEMORY_H

namespace MMS {

class ISharedMemory {
public:
    // A block of size bytes, or null.
    virtual void* allocate(unsigned int size) = 0;
    virtual void release(void* block) = 0;
    virtual ~ISharedMemory() {}
};

}  // namespace MMS

#endif  // TMS_ISHAREDMEMORY_H

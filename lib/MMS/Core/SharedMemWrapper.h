// All tree memory is taken through this wrapper: from a shared-memory
// provider when one is given, else from the MMS heap.
#ifndef MMS_CORE_SHAREDMEMWRAPPER_H
#define MMS_CORE_SHAREDMEMWRAPPER_H

#include "MMS/Core/ISharedMemory.h"

namespace MMS {

class SharedMemWrapper {
public:
    explicit SharedMemWrapper(ISharedMemory* provider = nullptr) : m_pProvider(provider) {}
    virtual ~SharedMemWrapper() {}

    // Not cleared.
    void* malloc(unsigned int size);
    // Always 0.
    unsigned int free(void* block);
    // Grows a block: a new zeroed block with the old bytes copied; new size 0
    // frees the block and answers null; a failed allocation keeps the old block.
    void* realloc(void* block, unsigned int oldSize, unsigned int newSize);

    ISharedMemory* getProvider() const { return m_pProvider; }

    SharedMemWrapper(const SharedMemWrapper&) = delete;
    SharedMemWrapper& operator=(const SharedMemWrapper&) = delete;

private:
    ISharedMemory* m_pProvider;
};

}  // namespace MMS

#endif  // MMS_CORE_SHAREDMEMWRAPPER_H

/*
 * Routes each allocation and release to the provider if present, otherwise to the MMS heap; the
 * choice is fixed at construction, so blocks return to their source.
 */
#include "MMS/Core/SharedMemWrapper.h"

#include <cstring>

#include "MMS/Core/MMSCommon.h"

namespace MMS {

void* SharedMemWrapper::malloc(unsigned int size)
{
    if (m_pProvider != nullptr) {
        return m_pProvider->allocate(size);
    }
    return mmsMalloc(size);
}

unsigned int SharedMemWrapper::free(void* block)
{
    if (m_pProvider != nullptr) {
        m_pProvider->release(block);
    } else {
        mmsFree(block);
    }
    return 0;
}

void* SharedMemWrapper::realloc(void* block, unsigned int oldSize, unsigned int newSize)
{
    if (newSize == 0) {
        if (block != nullptr) {
            free(block);
        }
        return nullptr;
    }
    // Old and new block exist side by side until the copy is done, so memory for both is needed.
    void* grown = malloc(newSize);
    if (grown == nullptr) {
        return nullptr;
    }
    std::memset(grown, 0, newSize);
    if (block != nullptr) {
        if (oldSize != 0) {
            // Blocks only grow; never copy more than the new block holds.
            std::memcpy(grown, block, oldSize < newSize ? oldSize : newSize);
        }
        free(block);
    }
    return grown;
}

}  // namespace MMS

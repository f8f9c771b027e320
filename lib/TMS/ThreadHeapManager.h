// A thread's private heap over a memory space of its own.
#ifndef TMS_THREADHEAPMANAGER_H
#define TMS_THREADHEAPMANAGER_H

#include "TMS/TMSTypes.h"
#include "jlib/JHeap.h"
#include "jlib/jlib_mspace.h"

namespace TMS {

class ThreadHeapManagerImpl : public JLIB::IHeapManager {
public:
    ThreadHeapManagerImpl(const char* name, unsigned int capacity);
    ~ThreadHeapManagerImpl() override;

    ThreadHeapManagerImpl(const ThreadHeapManagerImpl&) = delete;
    ThreadHeapManagerImpl& operator=(const ThreadHeapManagerImpl&) = delete;

    const char* getName() const override;
    unsigned int getMaxBlock() const override;
    void* allocateMemory(unsigned int size, bool debugOutput, const char* tag) override;
    unsigned int freeMemory(void* block, bool debugOutput) override;

private:
    const char* m_Name;
    mspace m_Space;
};

class ThreadHeapManager : public JLIB::IHeapManager {
public:
    ThreadHeapManager();
    ~ThreadHeapManager() override;

    ThreadHeapManager(const ThreadHeapManager&) = delete;
    ThreadHeapManager& operator=(const ThreadHeapManager&) = delete;

    // 0; 0x80000000 when the implementation cannot be allocated. A space
    // that cannot be created still gives 0; allocations then return null.
    jerr_t initialize(const char* name, unsigned int capacity);
    // Destroys the space and every block in it: 0.
    jerr_t release();

    const char* getName() const override;
    unsigned int getMaxBlock() const override;
    void* allocateMemory(unsigned int size, bool debugOutput, const char* tag) override;
    unsigned int freeMemory(void* block, bool debugOutput) override;

private:
    ThreadHeapManagerImpl* m_Impl;
};

}  // namespace TMS

#endif  // TMS_THREADHEAPMANAGER_H

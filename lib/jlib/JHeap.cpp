#include "jlib/JHeap.h"

#include <cstdarg>
#include <cstdlib>

namespace JLIB {

namespace {

const unsigned int kResultOk = 0;
const unsigned int kResultFail = 0x80000000u;
const unsigned int kResultTaken = 0x80000001u;

struct HeapEntry {
    IHeapManager* manager;
    bool debugOutput;
};

struct HeapRegistry {
    HeapEntry entries[HeapId::kMaxHeaps];
};

// Both live in static storage and are never destroyed, so blocks released
// by other objects' static destructors still find their heap.
alignas(GlobalHeapManagerBase) unsigned char g_globalManagerStorage[sizeof(GlobalHeapManagerBase)];

GlobalHeapManagerBase* makeGlobalManager()
{
    return new (static_cast<void*>(g_globalManagerStorage)) GlobalHeapManagerBase();
}

HeapRegistry* makeRegistry()
{
    static HeapRegistry registry;
    for (unsigned int i = 0; i < HeapId::kMaxHeaps; ++i) {
        registry.entries[i].manager = nullptr;
        registry.entries[i].debugOutput = false;
    }
    registry.entries[0].manager = &GetGlobalHeapManager();
    return &registry;
}

// Thread-safe lazy start (function-local static).
HeapRegistry& registry()
{
    static HeapRegistry* const instance = makeRegistry();
    return *instance;
}

}  // namespace

GlobalHeapManagerBase& GetGlobalHeapManager()
{
    static GlobalHeapManagerBase* const instance = makeGlobalManager();
    return *instance;
}

IHeapManager* GetHeapManager(HeapId heap)
{
    HeapRegistry& reg = registry();
    if (!heap.isValid()) {
        return nullptr;
    }
    return reg.entries[heap.getValue()].manager;
}

unsigned int SubscribeHeapId(HeapId heap, IHeapManager& manager)
{
    HeapRegistry& reg = registry();
    if (!heap.isValid()) {
        return kResultFail;
    }
    HeapEntry& entry = reg.entries[heap.getValue()];
    if (entry.manager != nullptr) {
        return kResultTaken;
    }
    entry.manager = &manager;
    return kResultOk;
}

unsigned int SetHeapDebugOutput(HeapId heap, bool on)
{
    HeapRegistry& reg = registry();
    if (!heap.isValid() || reg.entries[heap.getValue()].manager == nullptr) {
        return kResultFail;
    }
    reg.entries[heap.getValue()].debugOutput = on;
    return kResultOk;
}

bool GetHeapDebugOutputMode(HeapId heap)
{
    HeapRegistry& reg = registry();
    if (!heap.isValid() || reg.entries[heap.getValue()].manager == nullptr) {
        return false;
    }
    return reg.entries[heap.getValue()].debugOutput;
}

const char* GlobalHeapManagerBase::getName() const
{
    return "GlobalHeapManager";
}

unsigned int GlobalHeapManagerBase::getMaxBlock() const
{
    return 0xFFFFFFFFu;
}

void* GlobalHeapManagerBase::allocateMemory(unsigned int size, bool debugOutput, const char* tag)
{
    void* block = std::malloc(size);
    debugOutputOnAllocate(block, size, debugOutput, tag);
    return block;
}

unsigned int GlobalHeapManagerBase::freeMemory(void* block, bool debugOutput)
{
    if (block == nullptr) {
        return kResultFail;
    }
    debugOutputOnFree(block, debugOutput);
    std::free(block);
    return kResultOk;
}

void GlobalHeapManagerBase::debugOutput(const char* /*format*/, ...)
{
}

void GlobalHeapManagerBase::debugOutputOnAllocate(void* block, unsigned int size, bool debugOutput, const char* tag)
{
    if (!debugOutput) {
        return;
    }
    const char* shownTag = (tag != nullptr) ? tag : "????";
    if (block != nullptr) {
        // The line shows the low 32 bits of the address.
        this->debugOutput("     %s::new    > 0x%08X (%12d) = %s\n", getName(),
                          static_cast<unsigned int>(reinterpret_cast<uintptr_t>(block)), static_cast<int>(size),
                          shownTag);
    } else {
        this->debugOutput("[NG] %s::new    > NULL       (%12d) = %s\n", getName(), static_cast<int>(size), shownTag);
    }
}

void GlobalHeapManagerBase::debugOutputOnFree(void* block, bool debugOutput)
{
    if (!debugOutput) {
        return;
    }
    if (block != nullptr) {
        this->debugOutput("     %s::delete > 0x%08X\n", getName(),
                          static_cast<unsigned int>(reinterpret_cast<uintptr_t>(block)));
    } else {
        this->debugOutput("[NG] %s::delete > NULL\n", getName());
    }
}

namespace detail {

void* JNewRaw(HeapId heap, const char* tag, unsigned int count, std::size_t elemSize)
{
    IHeapManager* manager = GetHeapManager(heap);
    if (manager == nullptr || count == 0 || count > kJNewMaxCount || elemSize == 0) {
        return nullptr;
    }
    // 64-bit size: a product that does not fit 32 bits is refused, never
    // handed to the heap wrapped.
    const uint64_t bytes = static_cast<uint64_t>(count) * static_cast<uint64_t>(elemSize) + kJNewHeaderSize;
    if (elemSize > 0xFFFFFFFFull || bytes > 0xFFFFFFFFull) {
        return nullptr;
    }
    unsigned char* block = static_cast<unsigned char*>(
        manager->allocateMemory(static_cast<unsigned int>(bytes), GetHeapDebugOutputMode(heap), tag));
    if (block == nullptr) {
        return nullptr;
    }
    block[0] = heap.getValue();
    block[1] = static_cast<unsigned char>(count >> 16);
    block[2] = static_cast<unsigned char>(count >> 8);
    block[3] = static_cast<unsigned char>(count);
    block[4] = 0;
    block[5] = 0;
    block[6] = 0;
    block[7] = 0;
    return block + kJNewHeaderSize;
}

bool JNewHeader(const void* first, unsigned char* heap, unsigned int* count)
{
    if (first == nullptr) {
        return false;
    }
    const unsigned char* header = static_cast<const unsigned char*>(first) - kJNewHeaderSize;
    *heap = header[0];
    *count = (static_cast<unsigned int>(header[1]) << 16) | (static_cast<unsigned int>(header[2]) << 8) |
             static_cast<unsigned int>(header[3]);
    return true;
}

unsigned int JDeleteRaw(void* first)
{
    unsigned char* block = static_cast<unsigned char*>(first) - kJNewHeaderSize;
    const HeapId heap(block[0]);
    IHeapManager* manager = GetHeapManager(heap);
    if (manager == nullptr) {
        return kResultFail;
    }
    return manager->freeMemory(block, GetHeapDebugOutputMode(heap)) & kResultFail;
}

}  // namespace detail

}  // namespace JLIB

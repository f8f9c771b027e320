// Numbered heaps with allocation tags, and the JNew / JDelete templates.
#ifndef JLIB_JHEAP_H
#define JLIB_JHEAP_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace JLIB {

// Heap number 0-31; larger numbers select no heap.
class HeapId {
public:
    HeapId(unsigned char id = 0) : m_id(id) {}
    unsigned char getValue() const { return m_id; }
    bool isValid() const { return m_id < kMaxHeaps; }
    bool operator==(const HeapId& other) const { return m_id == other.m_id; }
    bool operator!=(const HeapId& other) const { return m_id != other.m_id; }

    static constexpr unsigned char kMaxHeaps = 32;

private:
    unsigned char m_id;
};

class IHeapManager {
public:
    virtual const char* getName() const = 0;
    virtual unsigned int getMaxBlock() const = 0;
    virtual void* allocateMemory(unsigned int size, bool debugOutput, const char* tag) = 0;
    // 0 or 0x80000000.
    virtual unsigned int freeMemory(void* block, bool debugOutput) = 0;
    virtual ~IHeapManager() {}
};

// Heap 0: the platform heap.
class GlobalHeapManagerBase : public IHeapManager {
public:
    GlobalHeapManagerBase() {}
    ~GlobalHeapManagerBase() override {}

    const char* getName() const override;
    unsigned int getMaxBlock() const override;
    void* allocateMemory(unsigned int size, bool debugOutput, const char* tag) override;
    unsigned int freeMemory(void* block, bool debugOutput) override;

    // Receives the debug lines; the base form discards them.
    virtual void debugOutput(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    void debugOutputOnAllocate(void* block, unsigned int size, bool debugOutput, const char* tag);
    void debugOutputOnFree(void* block, bool debugOutput);

    GlobalHeapManagerBase(const GlobalHeapManagerBase&) = delete;
    GlobalHeapManagerBase& operator=(const GlobalHeapManagerBase&) = delete;
};

// Registry of up to 32 heaps; entry 0 is always the global heap manager.
IHeapManager* GetHeapManager(HeapId heap);
unsigned int SubscribeHeapId(HeapId heap, IHeapManager& manager);
unsigned int SetHeapDebugOutput(HeapId heap, bool on);
bool GetHeapDebugOutputMode(HeapId heap);
GlobalHeapManagerBase& GetGlobalHeapManager();

namespace detail {

const unsigned int kJNewHeaderSize = 8;
const unsigned int kJNewMaxCount = 0xFFFFFFu;

// Takes a block for count elements of elemSize bytes plus the header and
// writes the header. The size is computed in 64 bits; anything that does
// not fit the heap interface's 32-bit size is refused. Returns the first
// element's address or null.
void* JNewRaw(HeapId heap, const char* tag, unsigned int count, std::size_t elemSize);
// Reads heap and count from the header; false when first is null.
bool JNewHeader(const void* first, unsigned char* heap, unsigned int* count);
// Returns the whole block to its heap: 0 or 0x80000000.
unsigned int JDeleteRaw(void* first);

}  // namespace detail

// count value-initialised elements (scalars zeroed), or null.
template <typename T>
T* JNew(HeapId heap, const char* tag, unsigned int count)
{
    static_assert(alignof(T) <= detail::kJNewHeaderSize, "JNew elements need alignment <= 8");
    void* raw = detail::JNewRaw(heap, tag, count, sizeof(T));
    if (raw == nullptr) {
        return nullptr;
    }
    T* first = static_cast<T*>(raw);
    if constexpr (std::is_trivial<T>::value) {
        // Value-initialising a trivial type is zeroing it.
        std::memset(raw, 0, static_cast<std::size_t>(count) * sizeof(T));
    } else {
        for (unsigned int i = 0; i < count; ++i) {
            new (static_cast<void*>(first + i)) T();
        }
    }
    return first;
}

// count copies of prototype, or null.
template <typename T>
T* JNew(HeapId heap, const char* tag, unsigned int count, const T& prototype)
{
    static_assert(alignof(T) <= detail::kJNewHeaderSize, "JNew elements need alignment <= 8");
    void* raw = detail::JNewRaw(heap, tag, count, sizeof(T));
    if (raw == nullptr) {
        return nullptr;
    }
    T* first = static_cast<T*>(raw);
    for (unsigned int i = 0; i < count; ++i) {
        new (static_cast<void*>(first + i)) T(prototype);
    }
    return first;
}

// Destroys every element of a JNew block and returns it to its heap:
// 0, or 0x80000000 (null, unregistered heap, failed release).
template <typename T>
unsigned int JDelete(T* first)
{
    unsigned char heap = 0;
    unsigned int count = 0;
    if (!detail::JNewHeader(first, &heap, &count)) {
        return 0x80000000u;
    }
    if (GetHeapManager(HeapId(heap)) == nullptr) {
        return 0x80000000u;  // the block leaks rather than going to a wrong heap
    }
    for (unsigned int i = 0; i < count; ++i) {
        first[i].~T();
    }
    return detail::JDeleteRaw(const_cast<void*>(static_cast<const volatile void*>(first)));
}

}  // namespace JLIB

#endif  // JLIB_JHEAP_H

// Containers of the base library: allocator bound to a heap, capped vector,
// owned buffer, bounded FIFO and overwriting history ring. None of them
// allocates after construction / initialize, and nothing throws out of them.
#ifndef JLIB_JCONTAINERS_H
#define JLIB_JCONTAINERS_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <utility>
#include <vector>

#include "jlib/JHeap.h"

namespace JLIB {

// Result codes of the containers.
const unsigned int kJContainerOk = 0;
const unsigned int kJContainerBadArgument = 0x80000001u;  // also: vector full / no storage
const unsigned int kJContainerNoMemory = 0x80000002u;
const unsigned int kJContainerNoStorage = 0x80000003u;
const unsigned int kJContainerNoRoom = 0x80000004u;
const unsigned int kJContainerOutOfRange = 0x80000005u;

// Standard-library allocator over a numbered heap. An empty heap entry falls
// back to heap 0. Failure is signalled with std::bad_alloc as the standard
// containers expect; JVector catches it.
template <typename T>
class JAllocator {
public:
    typedef T value_type;
    typedef T* pointer;
    typedef const T* const_pointer;
    typedef T& reference;
    typedef const T& const_reference;
    typedef std::size_t size_type;
    typedef std::ptrdiff_t difference_type;

    template <typename U>
    struct rebind {
        typedef JAllocator<U> other;
    };

    JAllocator(HeapId heap = HeapId(0), const char* tag = nullptr) : m_objectName(tag), m_heapId(heap) {}
    JAllocator(const JAllocator& other) = default;
    template <typename U>
    JAllocator(const JAllocator<U>& other) : m_objectName(other.getObjectName()), m_heapId(other.getHeapId())
    {
    }
    JAllocator& operator=(const JAllocator& other) = default;

    const char* getObjectName() const { return m_objectName; }
    HeapId getHeapId() const { return m_heapId; }

    IHeapManager* getHeapManager() const
    {
        IHeapManager* manager = GetHeapManager(m_heapId);
        if (manager == nullptr) {
            manager = &GetGlobalHeapManager();
        }
        return manager;
    }

    T* allocate(size_type n)
    {
        if (n == 0 || n > max_size()) {
            throw std::bad_alloc();
        }
        const uint64_t bytes = static_cast<uint64_t>(n) * sizeof(T);
        if (bytes > 0xFFFFFFFFull) {
            throw std::bad_alloc();
        }
        void* block = getHeapManager()->allocateMemory(static_cast<unsigned int>(bytes),
                                                       GetHeapDebugOutputMode(m_heapId),
                                                       m_objectName != nullptr ? m_objectName : "JAllocator");
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(block);
    }

    void deallocate(T* p, size_type /*n*/)
    {
        if (p != nullptr) {
            getHeapManager()->freeMemory(p, GetHeapDebugOutputMode(m_heapId));
        }
    }

    size_type max_size() const { return getHeapManager()->getMaxBlock() / sizeof(T); }

    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <typename U>
    void destroy(U* p)
    {
        p->~U();
    }

    template <typename U>
    bool operator==(const JAllocator<U>& other) const
    {
        return m_heapId == other.getHeapId();
    }
    template <typename U>
    bool operator!=(const JAllocator<U>& other) const
    {
        return !(*this == other);
    }

private:
    const char* m_objectName;
    HeapId m_heapId;
};

// Vector with a fixed capacity limit: it never grows past what it reserved
// at construction.
template <typename T>
class JVector {
public:
    typedef std::vector<T, JAllocator<T> > vector_type;
    typedef typename vector_type::iterator iterator;
    typedef typename vector_type::const_iterator const_iterator;
    typedef JAllocator<T> allocator_type;

    JVector(unsigned int capacity, const JAllocator<T>& allocator = JAllocator<T>())
        : m_vector(allocator), m_capacityLimit(0)
    {
        m_capacityLimit = reserveUpTo(capacity);
    }

    JVector(const JVector& other) : m_vector(other.m_vector.get_allocator()), m_capacityLimit(0)
    {
        if (reserveUpTo(static_cast<unsigned int>(other.m_vector.capacity())) == 0 &&
            other.m_vector.capacity() != 0) {
            return;
        }
        try {
            m_vector.insert(m_vector.end(), other.m_vector.begin(), other.m_vector.end());
        } catch (...) {
            m_vector.clear();
        }
        m_capacityLimit = static_cast<unsigned int>(m_vector.capacity());
    }

    virtual ~JVector() {}

    JVector& operator=(const JVector& other)
    {
        if (this == &other) {
            return *this;
        }
        clear();
        for (const_iterator it = other.m_vector.begin(); it != other.m_vector.end(); ++it) {
            if (push_back(*it) != kJContainerOk) {
                break;
            }
        }
        return *this;
    }

    unsigned int push_back(const T& value)
    {
        if (m_vector.size() >= m_capacityLimit) {
            return kJContainerBadArgument;
        }
        try {
            m_vector.push_back(value);
        } catch (...) {
            return kJContainerBadArgument;
        }
        return kJContainerOk;
    }

    unsigned int get(T& out, unsigned int index) const
    {
        if (index >= m_vector.size()) {
            return kJContainerOutOfRange;
        }
        out = m_vector[index];
        return kJContainerOk;
    }

    unsigned int erase(iterator position, iterator& next)
    {
        if (m_vector.empty()) {
            return kJContainerNoRoom;
        }
        if (position < m_vector.begin() || position >= m_vector.end()) {
            return kJContainerBadArgument;
        }
        next = m_vector.erase(position);
        return kJContainerOk;
    }

    unsigned int clear()
    {
        m_vector.clear();
        if (m_vector.capacity() < m_capacityLimit) {
            try {
                m_vector.reserve(m_capacityLimit);
            } catch (...) {
                m_capacityLimit = 0;
                return kJContainerBadArgument;
            }
        }
        return kJContainerOk;
    }

    unsigned int size() const { return static_cast<unsigned int>(m_vector.size()); }
    unsigned int capacity() const { return m_capacityLimit; }
    iterator begin() { return m_vector.begin(); }
    iterator end() { return m_vector.end(); }
    const_iterator begin() const { return m_vector.begin(); }
    const_iterator end() const { return m_vector.end(); }
    allocator_type get_allocator() const { return m_vector.get_allocator(); }

protected:
    // Reserves and returns the capacity obtained, or 0 on failure.
    unsigned int reserveUpTo(unsigned int capacity)
    {
        try {
            m_vector.reserve(capacity);
        } catch (...) {
            return 0;
        }
        const std::size_t got = m_vector.capacity();
        return got > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<unsigned int>(got);
    }

    vector_type m_vector;
    unsigned int m_capacityLimit;
};

// One owned block of size elements from a registered heap (no fallback).
// Elements are not constructed: meant for char and unsigned char.
template <typename T>
class JBuffer {
public:
    JBuffer(HeapId heap, unsigned int size, const char* tag) : m_heapId(heap), m_objectName(tag), m_pBuffer(nullptr), m_size(0)
    {
        IHeapManager* manager = GetHeapManager(heap);
        const uint64_t bytes = static_cast<uint64_t>(size) * sizeof(T);
        if (manager == nullptr || size == 0 || bytes > 0xFFFFFFFFull) {
            return;
        }
        void* block = manager->allocateMemory(static_cast<unsigned int>(bytes), GetHeapDebugOutputMode(heap), tag);
        if (block != nullptr) {
            m_pBuffer = static_cast<T*>(block);
            m_size = size;
        }
    }

    virtual ~JBuffer()
    {
        if (m_pBuffer != nullptr) {
            IHeapManager* manager = GetHeapManager(m_heapId);
            if (manager != nullptr) {
                manager->freeMemory(m_pBuffer, GetHeapDebugOutputMode(m_heapId));
            }
        }
    }

    JBuffer(const JBuffer&) = delete;
    JBuffer& operator=(const JBuffer&) = delete;

    T* pointer() const { return m_pBuffer; }
    unsigned int size() const { return m_size; }
    bool isValid() const { return m_pBuffer != nullptr; }

private:
    HeapId m_heapId;
    const char* m_objectName;
    T* m_pBuffer;
    unsigned int m_size;
};

namespace detail {
const int kStorageNone = 0;
const int kStorageOwned = 2;

// Storage and indices shared by the two rings; push / pop never allocate.
template <typename T>
class JRingStorage {
public:
    JRingStorage(const JRingStorage&) = delete;
    JRingStorage& operator=(const JRingStorage&) = delete;

    void finalize()
    {
        if (m_state == kStorageOwned && m_pData != nullptr) {
            JDelete(m_pData);
        }
        m_pData = nullptr;
        m_capacity = 0;
        m_state = kStorageNone;
        m_heapId = HeapId(0);
        clear();
    }

    void clear()
    {
        m_count = 0;
        m_writeIndex = 0;
        m_readIndex = 0;
    }

    bool isFull() const { return m_count == m_capacity; }

protected:
    JRingStorage() = default;
    virtual ~JRingStorage() { finalize(); }

    // Drops earlier contents.
    unsigned int allocate(HeapId heap, unsigned int capacity, const char* tag)
    {
        finalize();
        if (capacity == 0) {
            return kJContainerBadArgument;
        }
        T* data = JNew<T>(heap, tag, capacity);
        if (data == nullptr) {
            return kJContainerNoMemory;
        }
        m_pData = data;
        m_capacity = capacity;
        m_heapId = heap;
        m_state = kStorageOwned;
        return kJContainerOk;
    }

    unsigned int advance(unsigned int index) const { return (index + 1 >= m_capacity) ? 0 : index + 1; }

    T* m_pData = nullptr;
    unsigned int m_capacity = 0;
    unsigned int m_count = 0;
    unsigned int m_writeIndex = 0;
    unsigned int m_readIndex = 0;
    int m_state = kStorageNone;
    HeapId m_heapId = HeapId(0);
};
}  // namespace detail

// Bounded first-in first-out ring.
template <typename T>
class JDataStream : public detail::JRingStorage<T> {
    using Base = detail::JRingStorage<T>;
    using Base::m_pData;
    using Base::m_capacity;
    using Base::m_count;
    using Base::m_writeIndex;
    using Base::m_readIndex;
    using Base::advance;

public:
    unsigned int initialize(HeapId heap, unsigned int capacity)
    {
        return Base::allocate(heap, capacity, "JLIB::JDataStream");
    }

    unsigned int push(const T& item)
    {
        if (m_pData == nullptr) {
            return kJContainerNoStorage;
        }
        if (m_count >= m_capacity) {
            return kJContainerNoRoom;
        }
        m_pData[m_writeIndex] = item;
        m_writeIndex = advance(m_writeIndex);
        ++m_count;
        return kJContainerOk;
    }

    // All n or nothing.
    unsigned int pushAll(const T* data, unsigned int n)
    {
        if (m_pData == nullptr) {
            return kJContainerNoStorage;
        }
        if (data == nullptr || n == 0) {
            return kJContainerBadArgument;
        }
        if (n > m_capacity - m_count) {
            return kJContainerNoRoom;
        }
        // At most two runs: up to the end of the storage, then from its start.
        const unsigned int first = n < m_capacity - m_writeIndex ? n : m_capacity - m_writeIndex;
        std::copy(data, data + first, m_pData + m_writeIndex);
        std::copy(data + first, data + n, m_pData);
        m_writeIndex = first < n ? n - first : m_writeIndex + first;
        if (m_writeIndex >= m_capacity) {
            m_writeIndex = 0;
        }
        m_count += n;
        return kJContainerOk;
    }

    // Empty: 0 with out untouched (callers test isEmpty first).
    unsigned int pop(T& out)
    {
        if (m_pData == nullptr) {
            out = T();
            return kJContainerNoStorage;
        }
        if (m_count == 0) {
            return kJContainerOk;
        }
        out = m_pData[m_readIndex];
        m_readIndex = advance(m_readIndex);
        --m_count;
        return kJContainerOk;
    }

    unsigned int pop(T* out, unsigned int n, unsigned int* taken)
    {
        if (taken != nullptr) {
            *taken = 0;
        }
        if (m_pData == nullptr) {
            return kJContainerNoStorage;
        }
        if (out == nullptr || n == 0) {
            return kJContainerBadArgument;
        }
        const unsigned int got = n < m_count ? n : m_count;
        const unsigned int first = got < m_capacity - m_readIndex ? got : m_capacity - m_readIndex;
        std::copy(m_pData + m_readIndex, m_pData + m_readIndex + first, out);
        std::copy(m_pData, m_pData + (got - first), out + first);
        m_readIndex = first < got ? got - first : m_readIndex + first;
        if (m_readIndex >= m_capacity) {
            m_readIndex = 0;
        }
        m_count -= got;
        if (taken != nullptr) {
            *taken = got;
        }
        return kJContainerOk;
    }

    bool isEmpty() const { return m_count == 0; }
    unsigned int getDataSize() const { return m_count; }
    unsigned int getRemainSize() const { return m_capacity - m_count; }
    T* getPointer() const { return m_pData; }
};

// History ring: when full, a push drops the oldest entry.
template <typename T>
class JRingBuffer : public detail::JRingStorage<T> {
    using Base = detail::JRingStorage<T>;
    using Base::m_pData;
    using Base::m_capacity;
    using Base::m_count;
    using Base::m_writeIndex;
    using Base::m_readIndex;
    using Base::advance;

public:
    unsigned int initialize(HeapId heap, unsigned int capacity)
    {
        return Base::allocate(heap, capacity, "JLIB::JRingBuffer");
    }

    unsigned int push(T item)
    {
        if (m_pData == nullptr) {
            return kJContainerNoStorage;
        }
        if (m_count >= m_capacity) {
            m_readIndex = advance(m_readIndex);
            --m_count;
        }
        m_pData[m_writeIndex] = item;
        m_writeIndex = advance(m_writeIndex);
        ++m_count;
        return kJContainerOk;
    }

    // i = 0 is the oldest entry.
    unsigned int at(unsigned int i, T& out) const
    {
        if (m_pData == nullptr) {
            out = T();
            return kJContainerNoStorage;
        }
        if (i >= m_capacity) {
            out = T();
            return kJContainerBadArgument;
        }
        out = m_pData[static_cast<unsigned int>((static_cast<uint64_t>(m_readIndex) + i) % m_capacity)];
        return kJContainerOk;
    }

    unsigned int size() const { return m_count; }
    unsigned int capacity() const { return m_capacity; }
};

}  // namespace JLIB

#endif  // JLIB_JCONTAINERS_H

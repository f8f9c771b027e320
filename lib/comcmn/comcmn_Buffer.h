// A heap-backed byte buffer with a read pointer and a write pointer. The
// size is the write pointer (bytes written so far). Nothing grows on
// write; only assignment and appending reallocate, and a reallocation
// drops the old storage first.
#ifndef COMCMN_BUFFER_H
#define COMCMN_BUFFER_H

#include "comcmn/comcmn_Initialization.h"

namespace Comcmn {

class Buffer : public Initialization {
public:
    static constexpr unsigned int kNotComplete = 0x80000003u;
    static constexpr unsigned int kInvalid = 0x80000004u;     // null pointer, origin, move below 0
    static constexpr unsigned int kNoMemory = 0x80000005u;
    static constexpr unsigned int kOutside = 0x80000006u;     // position outside the written bytes
    static constexpr unsigned int kNoRoom = 0x80000007u;
    static constexpr unsigned int kNotEnough = 0x80000008u;   // fewer bytes available than asked

    explicit Buffer(unsigned int capacity);
    Buffer(const unsigned char* bytes, unsigned int length, unsigned int capacity);
    // Null: empty and not complete; otherwise at least 1024 bytes holding
    // the other's content.
    explicit Buffer(const Buffer* other);
    virtual ~Buffer();
    Buffer(const Buffer&) = delete;

    Buffer& operator=(const Buffer& other);

    unsigned int getCapacity() const { return m_Capacity; }
    unsigned int getSize() const { return m_WritePointer; }

    unsigned int write(const unsigned char* bytes, unsigned int length, unsigned int& written);
    unsigned int update(const unsigned char* bytes, unsigned int sourceIndex, unsigned int count,
                        unsigned int position, unsigned int& written);
    // 1 while unread bytes remain, 0 when drained.
    unsigned int read(unsigned char* destination, unsigned int length, unsigned int& got);
    unsigned int move(unsigned int position, unsigned int count, int shift);
    // origin 0 index 0, 1 the read pointer, 2 the write pointer.
    unsigned int seek(int offset, unsigned int origin);
    unsigned int purge();
    unsigned int clear();

    // No checks here; the operations above refuse pointers that do not
    // satisfy read <= write <= capacity, so a bad setting cannot overrun.
    unsigned int getPointer(unsigned int& readPointer, unsigned int& writePointer) const;
    unsigned int setPointer(unsigned int readPointer, unsigned int writePointer);
    unsigned int setReadPointer(unsigned int readPointer);
    unsigned int setWritePointer(unsigned int writePointer);

    Buffer& operator<<(const Buffer& other);
    // The one result object of the class: every call overwrites the last.
    Buffer& operator+(const Buffer& other) const;

private:
    bool usable() const;
    bool consistent() const;
    // Drops the storage and takes a new one; false (and no storage) on failure.
    bool reallocate(unsigned int capacity);

    unsigned char* m_pStorage;
    unsigned int m_Capacity;
    unsigned int m_ReadPointer;
    unsigned int m_WritePointer;
};

}  // namespace Comcmn

#endif  // COMCMN_BUFFER_H

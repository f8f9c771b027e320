// Common part of the command line and the plain byte string: storage,
// capacity and size, the content being bytes 0 to size - 1.
#ifndef COMCMN_BYTESTRING_H
#define COMCMN_BYTESTRING_H

#include "comcmn/comcmn_Initialization.h"

namespace Comcmn {

class ByteString : public Initialization {
public:
    static constexpr unsigned int kNotComplete = 0x80000002u;
    static constexpr unsigned int kInvalid = 0x80000003u;  // null pointer
    static constexpr unsigned int kNoMemory = 0x80000004u;
    static constexpr unsigned int kNoRoom = 0x80000007u;

    virtual ~ByteString();
    ByteString(const ByteString&) = delete;
    ByteString& operator=(const ByteString&) = delete;

    unsigned int getCapacity() const { return m_Capacity; }
    unsigned int getSize() const { return m_Size; }
    unsigned int set(const unsigned char* bytes, unsigned int length);
    // Copies the whole content; nothing when it does not fit.
    unsigned int get(unsigned char* destination, unsigned int capacity, unsigned int& length) const;
    // Size 0; the storage and its bytes stay.
    unsigned int clear();

protected:
    static constexpr unsigned int kCopyMinimum = 256;

    explicit ByteString(unsigned int capacity);
    ByteString(const unsigned char* bytes, unsigned int length, unsigned int capacity);
    // Null: empty and not complete; otherwise at least 256 bytes holding
    // the other's content.
    explicit ByteString(const ByteString* other);

    bool usable() const { return isComplete() && m_pStorage != nullptr; }
    void assign(const ByteString& other);
    void append(const ByteString& other);

    unsigned char* m_pStorage;
    unsigned int m_Capacity;
    unsigned int m_Size;

private:
    bool reallocate(unsigned int capacity);
};

}  // namespace Comcmn

#endif  // COMCMN_BYTESTRING_H

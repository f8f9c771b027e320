// A plain byte string.
#ifndef COMCMN_STREAM_H
#define COMCMN_STREAM_H

#include "comcmn/comcmn_ByteString.h"

namespace Comcmn {

class Stream : public ByteString {
public:
    explicit Stream(unsigned int capacity) : ByteString(capacity) {}
    Stream(const unsigned char* bytes, unsigned int length, unsigned int capacity)
        : ByteString(bytes, length, capacity)
    {
    }
    explicit Stream(const Stream* other) : ByteString(other) {}

    Stream& operator=(const Stream& other)
    {
        assign(other);
        return *this;
    }
    Stream& operator<<(const Stream& other)
    {
        append(other);
        return *this;
    }
    // The one result object of the class: every call overwrites the last.
    Stream& operator+(const Stream& other) const;
};

}  // namespace Comcmn

#endif  // COMCMN_STREAM_H

// One text command line with access to its arguments: fields cut at CR
// and LF always and at a blank outside double quotes; empty fields are
// not arguments; the quote characters stay part of an argument.
#ifndef COMCMN_COMMAND_H
#define COMCMN_COMMAND_H

#include "comcmn/comcmn_ByteString.h"

namespace Comcmn {

class Command : public ByteString {
public:
    explicit Command(unsigned int capacity) : ByteString(capacity) {}
    Command(const unsigned char* bytes, unsigned int length, unsigned int capacity)
        : ByteString(bytes, length, capacity)
    {
    }
    explicit Command(const Command* other) : ByteString(other) {}

    Command& operator=(const Command& other)
    {
        assign(other);
        return *this;
    }
    Command& operator<<(const Command& other)
    {
        append(other);
        return *this;
    }
    // The one result object of the class: every call overwrites the last.
    Command& operator+(const Command& other) const;

    // True when the content ends in LF.
    bool isTerminate() const;
    unsigned int getArgumentCount(unsigned int& count) const;
    // Argument index (0 the first); length 0 and result 0 past the last.
    unsigned int getArgument(unsigned int index, unsigned char* destination, unsigned int capacity,
                             unsigned int& length) const;
};

}  // namespace Comcmn

#endif  // COMCMN_COMMAND_H

#include "comcmn/comcmn_Command.h"

#include <cstring>

namespace Comcmn {

namespace {

// Calls visit(start, length) for each non-empty field until it returns true.
template <class Visit>
void forEachArgument(const unsigned char* text, unsigned int size, Visit visit)
{
    bool quoted = false;
    unsigned int start = 0;
    for (unsigned int i = 0; i < size; ++i) {
        const unsigned char c = text[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (c == '\r' || c == '\n' || (c == ' ' && !quoted)) {
            if (i > start && visit(start, i - start)) {
                return;
            }
            start = i + 1;
        }
    }
    if (size > start) {
        (void)visit(start, size - start);
    }
}

}  // namespace

Command& Command::operator+(const Command& other) const
{
    static Command result(kCopyMinimum);
    result = *this;
    result << other;
    return result;
}

bool Command::isTerminate() const
{
    return m_pStorage != nullptr && m_Size > 0 && m_Size <= m_Capacity && m_pStorage[m_Size - 1] == '\n';
}

unsigned int Command::getArgumentCount(unsigned int& count) const
{
    count = 0;
    if (!usable()) {
        return kNotComplete;
    }
    forEachArgument(m_pStorage, m_Size, [&count](unsigned int, unsigned int) {
        ++count;
        return false;
    });
    return 0;
}

unsigned int Command::getArgument(unsigned int index, unsigned char* destination, unsigned int capacity,
                                  unsigned int& length) const
{
    length = 0;
    if (!usable()) {
        return kNotComplete;
    }
    if (destination == nullptr) {
        return kInvalid;
    }
    unsigned int seen = 0;
    unsigned int result = 0;
    forEachArgument(m_pStorage, m_Size, [&](unsigned int start, unsigned int fieldLength) {
        if (seen++ != index) {
            return false;
        }
        if (fieldLength > capacity) {
            result = kNoRoom;
        } else {
            std::memcpy(destination, m_pStorage + start, fieldLength);
            length = fieldLength;
        }
        return true;
    });
    return result;
}

}  // namespace Comcmn

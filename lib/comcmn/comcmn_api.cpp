#include "comcmn/comcmn_api.h"

#include <cstdint>

namespace {

// The stuffed form of b: 1 or 2 bytes into unit.
unsigned int stuff(unsigned char b, const unsigned char* t, unsigned char unit[2])
{
    if (b == t[0]) {
        unit[0] = t[2];
        unit[1] = t[3];
        return 2;
    }
    if (b == t[2]) {
        unit[0] = t[2];
        unit[1] = t[5];
        return 2;
    }
    if (b == t[1]) {
        unit[0] = t[2];
        unit[1] = t[4];
        return 2;
    }
    unit[0] = b;
    return 1;
}

uint64_t stuffedLength(const unsigned char* data, unsigned int length, const unsigned char* t)
{
    uint64_t size = 0;
    for (unsigned int i = 0; i < length; ++i) {
        const unsigned char b = data[i];
        size += (b == t[0] || b == t[1] || b == t[2]) ? 2 : 1;
    }
    return size;
}

// The byte an escape code stands for; false for a byte that is no code.
bool unescape(unsigned char code, const unsigned char* t, unsigned char& out)
{
    if (code == t[3]) {
        out = t[0];
    } else if (code == t[5]) {
        out = t[2];
    } else if (code == t[4]) {
        out = t[1];
    } else {
        return false;
    }
    return true;
}

}  // namespace

extern "C" {

unsigned int comcmn_serialize(unsigned char* output, unsigned int capacity, const unsigned char* data,
                              unsigned int length, const unsigned char* table)
{
    if (output == nullptr || table == nullptr || (data == nullptr && length > 0)) {
        return COMCMN_E_FAIL;
    }
    const uint64_t framed = 2 + stuffedLength(data, length, table);
    if (framed > capacity) {
        return COMCMN_E_FAIL;
    }
    unsigned int w = 0;
    output[w++] = table[0];
    for (unsigned int i = 0; i < length; ++i) {
        unsigned char unit[2];
        const unsigned int n = stuff(data[i], table, unit);
        for (unsigned int k = 0; k < n; ++k) {
            output[w++] = unit[k];
        }
    }
    output[w++] = table[1];
    return w;
}

unsigned int comcmn_serializeInput(unsigned char* output, unsigned int capacity, unsigned int* consumed,
                                   const unsigned char* data, unsigned int length, unsigned int startPending,
                                   unsigned int endWanted, const unsigned char* table)
{
    const bool haveData = data != nullptr && length > 0;
    if (output == nullptr || consumed == nullptr || table == nullptr || capacity == 0 ||
        (data == nullptr && length > 0) || !(startPending != 0 || endWanted != 0 || haveData)) {
        return COMCMN_E_FAIL;
    }
    bool start = startPending != 0;
    unsigned int taken = 0;
    unsigned int count = 0;
    unsigned int w = 0;
    bool full = false;
    while (taken < length) {
        unsigned char unit[2];
        unsigned int n = 1;
        if (start) {
            unit[0] = table[0];
        } else {
            n = stuff(data[taken], table, unit);
        }
        if (n > capacity - w) {
            full = true;
            break;
        }
        for (unsigned int k = 0; k < n; ++k) {
            output[w++] = unit[k];
        }
        if (start) {
            start = false;
        } else {
            ++taken;
            ++count;
        }
    }
    if (!full && endWanted != 0 && w < capacity) {
        output[w++] = table[1];
        ++count;
    }
    *consumed = count;
    return w;
}

unsigned int comcmn_deserialize(unsigned char* output, unsigned int capacity, const unsigned char* data,
                                unsigned int length, const unsigned char* table)
{
    if (output == nullptr || table == nullptr || (data == nullptr && length > 0)) {
        return COMCMN_E_FAIL;
    }
    unsigned int w = 0;
    for (unsigned int i = 0; i < length; ++i) {
        unsigned char b = data[i];
        if (b == table[2]) {
            // An escape must be followed by one of its three codes.
            if (i + 1 >= length || !unescape(data[i + 1], table, b)) {
                return COMCMN_E_FAIL;
            }
            ++i;
        }
        if (w >= capacity) {
            return COMCMN_E_FAIL;
        }
        output[w++] = b;
    }
    return w;
}

unsigned int comcmn_deserializeInput(unsigned char* output, unsigned int capacity, unsigned int* consumed,
                                     const unsigned char* data, unsigned int length, unsigned int* state,
                                     const unsigned char* table)
{
    if (consumed == nullptr || state == nullptr || table == nullptr || *state > COMCMN_STATE_ESCAPE ||
        (data == nullptr && length > 0) || (output == nullptr && capacity > 0)) {
        return COMCMN_E_FAIL;
    }
    unsigned int s = *state == COMCMN_STATE_COMPLETE ? COMCMN_STATE_HUNT : *state;
    unsigned int i = 0;
    unsigned int w = 0;
    bool stop = false;
    while (i < length && !stop) {
        const unsigned char b = data[i];
        if (w >= capacity) {
            if (s == COMCMN_STATE_FRAME && b == table[1]) {
                ++i;
                s = COMCMN_STATE_COMPLETE;
            }
            break;
        }
        switch (s) {
        case COMCMN_STATE_HUNT:
            ++i;
            if (b == table[0]) {
                s = COMCMN_STATE_FRAME;
            }
            break;
        case COMCMN_STATE_FRAME:
            if (b == table[1]) {
                ++i;
                s = COMCMN_STATE_COMPLETE;
                stop = true;
            } else if (b == table[0]) {
                // The unfinished frame is abandoned; the next call starts here.
                s = COMCMN_STATE_HUNT;
                stop = true;
            } else if (b == table[2]) {
                ++i;
                s = COMCMN_STATE_ESCAPE;
            } else {
                ++i;
                output[w++] = b;
            }
            break;
        default: {
            unsigned char plain = 0;
            if (unescape(b, table, plain)) {
                ++i;
                output[w++] = plain;
                s = COMCMN_STATE_FRAME;
            } else {
                s = COMCMN_STATE_HUNT;
                stop = true;
            }
            break;
        }
        }
    }
    *consumed = i;
    *state = s;
    return w;
}

unsigned int comcmn_getSerializeDataSize(const unsigned char* data, unsigned int length, unsigned int withStart,
                                         unsigned int withEnd, unsigned int* size, const unsigned char* table)
{
    if (size != nullptr) {
        *size = 0;
    }
    if (data == nullptr || length == 0 || size == nullptr || table == nullptr || withStart > 1 || withEnd > 1) {
        return COMCMN_E_FAIL;
    }
    const uint64_t total = withStart + stuffedLength(data, length, table) + withEnd;
    if (total > 0xFFFFFFFFu) {
        return COMCMN_E_FAIL;
    }
    *size = static_cast<unsigned int>(total);
    return 0;
}

unsigned int comcmn_getCheckSum(unsigned short* sum, const unsigned char* data, unsigned int length)
{
    if (sum == nullptr || (data == nullptr && length > 0)) {
        return COMCMN_E_FAIL;
    }
    unsigned int total = 0;
    for (unsigned int i = 0; i < length; ++i) {
        total += data[i];
    }
    *sum = static_cast<unsigned short>(total & 0xFFFFu);
    return 0;
}

}  // extern "C"

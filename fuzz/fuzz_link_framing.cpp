// Start/end-mark framing of the link library on arbitrary bytes: the
// decoders never write past their output nor read past their input, the
// resumable decoder's states stay in range, and framing then unframing
// gives the data back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "comcmn/comcmn_api.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 7 || size > 4096) {
        return 0;
    }
    const unsigned char* table = data;
    const unsigned char* body = data + 6;
    const unsigned int length = static_cast<unsigned int>(size - 6);
    const unsigned int capacity = body[0] % 64 + 1;

    std::vector<unsigned char> out(capacity);
    const unsigned int written = comcmn_deserialize(out.data(), capacity, body, length, table);
    if (written != COMCMN_E_FAIL && written > capacity) {
        std::abort();
    }

    // The resumable decoder over slices of the input.
    unsigned int state = 0;
    unsigned int at = 0;
    for (int calls = 0; at < length && calls < 4096; ++calls) {
        const unsigned int slice = 1 + (body[at] % 7);
        const unsigned int n = slice < length - at ? slice : length - at;
        unsigned int consumed = 0;
        const unsigned int got = comcmn_deserializeInput(out.data(), capacity, &consumed, body + at, n, &state, table);
        if (got == COMCMN_E_FAIL || got > capacity || consumed > n || state > COMCMN_STATE_ESCAPE) {
            std::abort();
        }
        at += consumed == 0 ? n : consumed;
    }

    // Distinct control bytes frame and unframe without loss.
    bool distinct = true;
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j) {
            distinct = distinct && table[i] != table[j];
        }
    }
    for (int i = 3; i < 6; ++i) {
        for (int j = i + 1; j < 6; ++j) {
            distinct = distinct && table[i] != table[j];
        }
    }
    if (distinct) {
        std::vector<unsigned char> framed(2 * length + 2);
        const unsigned int n =
            comcmn_serialize(framed.data(), static_cast<unsigned int>(framed.size()), body, length, table);
        std::vector<unsigned char> back(length);
        if (n == COMCMN_E_FAIL ||
            comcmn_deserialize(back.data(), length, framed.data() + 1, n - 2, table) != length ||
            std::memcmp(back.data(), body, length) != 0) {
            std::abort();
        }
    }
    return 0;
}

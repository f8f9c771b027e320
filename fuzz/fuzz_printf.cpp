// Fuzzes the formatter with arbitrary format text into a buffer of exactly
// the size given (so ASan sees any write past it). Arguments must match the
// conversions, so each input runs twice: once with every string conversion
// defused (all arguments int), once with every numeric and character
// conversion defused (all arguments text). The format is cut after 16
// percent signs, so no conversion can take more arguments than are passed.
#include "jlib/jlib_printf.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const unsigned int kMaxPercents = 16;

template <typename C>
std::vector<C> makeFormat(const uint8_t* data, size_t size, bool numeric)
{
    std::vector<C> format;
    unsigned int percents = 0;
    for (size_t i = 0; i < size; ++i) {
        C ch = static_cast<C>(data[i]);
        if (ch == 0) {
            break;
        }
        if (ch == static_cast<C>('%') && ++percents > kMaxPercents) {
            break;
        }
        if (numeric && ch == static_cast<C>('s')) {
            ch = static_cast<C>('S');
        }
        if (!numeric && (ch == static_cast<C>('d') || ch == static_cast<C>('u') || ch == static_cast<C>('x') ||
                         ch == static_cast<C>('X') || ch == static_cast<C>('c'))) {
            ch = static_cast<C>('D');
        }
        format.push_back(ch);
    }
    format.push_back(0);
    return format;
}

template <typename C>
void check(const C* buf, unsigned int size, unsigned int written, unsigned int rc)
{
    if (rc != 0 || written >= size || buf[written] != 0) {
        abort();
    }
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-extra-args"

void runNarrow(const uint8_t* data, size_t size, unsigned int bufSize, bool numeric)
{
    std::vector<char> format = makeFormat<char>(data, size, numeric);
    char* buf = static_cast<char*>(malloc(bufSize));
    unsigned int written = 0;
    unsigned int rc;
    const char* t = "text";
    if (numeric) {
        rc = jlib_snprintf(buf, bufSize, &written, format.data(), 1, -2, 0x7FFFFFFF, -2147483647 - 1, 0, 255, 'a',
                           -1, 42, 7, 1000000, -99, 3, 4, 5, 6);
    } else {
        rc = jlib_snprintf(buf, bufSize, &written, format.data(), t, "", t, "abcdefghijklmnopqrstuvwxyz", t, t, t,
                           t, t, t, t, t, t, t, t, t);
    }
    check(buf, bufSize, written, rc);
    free(buf);
}

void runWide(const uint8_t* data, size_t size, unsigned int bufSize, bool numeric)
{
    std::vector<wchar_t> format = makeFormat<wchar_t>(data, size, numeric);
    wchar_t* buf = static_cast<wchar_t*>(malloc(bufSize * sizeof(wchar_t)));
    unsigned int written = 0;
    unsigned int rc;
    const wchar_t* t = L"wide";
    if (numeric) {
        rc = jlib_wsnprintf(buf, bufSize, &written, format.data(), 1, -2, 0x7FFFFFFF, -2147483647 - 1, 0, 255,
                            0x3042, -1, 42, 7, 1000000, -99, 3, 4, 5, 6);
    } else {
        rc = jlib_wsnprintf(buf, bufSize, &written, format.data(), t, L"", t, t, t, t, t, t, t, t, t, t, t, t, t,
                            t);
    }
    check(buf, bufSize, written, rc);
    free(buf);
}

#pragma GCC diagnostic pop

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // First byte: buffer size 1..64 (small sizes hit the cut paths).
    const unsigned int bufSize = 1u + (data[0] & 0x3Fu);
    ++data;
    --size;

    runNarrow(data, size, bufSize, true);
    runNarrow(data, size, bufSize, false);
    runWide(data, size, bufSize, true);
    runWide(data, size, bufSize, false);

    // Size 0 and null arguments are refused without writing.
    char one = 'z';
    if (jlib_snprintf(&one, 0, nullptr, "x") != JLIB_PRINTF_E_PARAM || one != 'z') {
        abort();
    }
    return 0;
}

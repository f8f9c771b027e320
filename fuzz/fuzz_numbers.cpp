// Number parsers on arbitrary bytes. The input is copied into a block of
// exactly its size, so ASan reports any read past the given length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "jlib/JVariant.h"
#include "jlib/jlib_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    // First byte picks the base; the rest is the text.
    const int base = data[0] % 38;  // includes 1 and 37, which must be refused
    const size_t n = size - 1;
    char* text = static_cast<char*>(std::malloc(n == 0 ? 1 : n));
    if (text == nullptr) {
        return 0;
    }
    std::memcpy(text, data + 1, n);
    const uint32_t length = static_cast<uint32_t>(n);

    int32_t l = 0;
    uint32_t u = 0;
    double d = 0;
    char* end = text;
    jlib_strntol(&l, text, &end, base, length);
    if (end < text || end > text + n) {
        std::abort();
    }
    end = text;
    jlib_strntoul(&u, text, &end, base, length);
    if (end < text || end > text + n) {
        std::abort();
    }
    end = text;
    jlib_strntod(&d, text, &end, length);
    if (end < text || end > text + n) {
        std::abort();
    }

    uint32_t word = 0;
    int32_t category = -1;
    const uint32_t r = jlib_str2value(&word, &category, text, n);
    if ((r & 0x80000000u) == 0 && (category < 0 || category > 2)) {
        std::abort();
    }

    JVariant v;
    CATEGORY_JLIB_TYPE cat = JLIB_TYPE_UNSIGNED;
    jlib_str2JVariant(&v, &cat, text, n);

    std::free(text);
    return 0;
}

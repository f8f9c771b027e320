// The panel's version bytes as major, minor and revision, for every byte
// and against the three ranges of the encoding.
#include "TavrinHUI/Diagnostics/TavrinHUIDebug.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        const unsigned char v = data[i];
        unsigned int major = 99;
        unsigned int minor = 99;
        unsigned int revision = 99;
        TAVRIN::TavrinHUIDebug::exchangeVersion(v, major, minor, revision);
        const bool ok = revision == (v & 0x0Fu) &&
                        (v < 64    ? major == 0 && minor <= 3
                         : v < 128 ? major == 0 && minor >= 3 && minor <= 6
                                   : major == 1 && minor <= 7);
        if (!ok) {
            std::abort();
        }
    }
    return 0;
}

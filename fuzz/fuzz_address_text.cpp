// Address text parsers on arbitrary text: an accepted address printed and
// parsed again gives the same record, and a refused one leaves it as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vsock/vsock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const uint32_t family = (data[0] & 1) ? NETC_AF_INET6 : NETC_AF_INET;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);  // stops at a zero byte when read

    netc_addr out;
    std::memset(&out, 0x5A, sizeof(out));
    netc_addr before = out;
    if (vsock_pton(family, text.c_str(), &out) != 0) {
        if (std::memcmp(&before, &out, sizeof(out)) != 0) {
            std::abort();
        }
        return 0;
    }
    char printed[48];
    if (vsock_ntop(&out, printed, sizeof(printed)) != 0) {
        std::abort();
    }
    netc_addr again;
    if (vsock_pton(family, printed, &again) != 0 || std::memcmp(&again, &out, sizeof(out)) != 0) {
        std::abort();
    }
    return 0;
}

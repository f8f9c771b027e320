// Both image checks on arbitrary images and claimed sizes: they read only
// the bytes available, whatever the header says.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "bca/bca_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5) {
        return 0;
    }
    uint32_t claimed;
    std::memcpy(&claimed, data, 4);
    const uint8_t partial = data[4] & 1;
    const uint32_t available = static_cast<uint32_t>(size - 5);
    // An allocation of its own, so that a read past it is caught.
    std::unique_ptr<uint8_t[]> image(new uint8_t[available > 0 ? available : 1]);
    std::memcpy(image.get(), data + 5, available);
    const uint32_t total = partial ? (claimed > available ? claimed : available) : available;
    (void)bca_prmchkImageV2(total, image.get(), partial, available);
    (void)bca_prmchkImageV3(total, image.get(), partial, available);
    return 0;
}

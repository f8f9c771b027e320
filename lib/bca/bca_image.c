#include "bca/bca_image.h"

#include <string.h>

static uint32_t be32(const uint8_t* p)
{
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | (uint32_t)p[3];
}

static uint32_t sumOf(uint32_t sum, const uint8_t* p, uint64_t n)
{
    uint64_t i;
    for (i = 0; i < n; ++i) {
        sum += p[i];
    }
    return sum;
}

bca_result_t bca_prmchkImageV2(uint32_t imageSize, const uint8_t* image, uint8_t partial, uint32_t available)
{
    uint32_t sum = 0;
    uint32_t header;
    uint32_t stored;
    uint32_t count;
    uint64_t expectedOffset = 0;
    uint64_t lastOffset = 0;
    uint64_t lastLength = 0;
    uint32_t i;
    if (image == NULL || available < 28 || available > imageSize) {
        return BCA_E_PARAMETER;
    }
    header = be32(image + 4);
    stored = be32(image + 20);
    count = be32(image + 24);
    if (be32(image + 12) != 9) {
        return BCA_E_PARAMETER;
    }
    sum = sumOf(sum, image, 20);
    sum = sumOf(sum, image + 24, 4);
    /* 64-bit so that a huge count cannot wrap the header length. */
    if (count == 0 || (uint64_t)header != 28u + 12u * (uint64_t)count) {
        return BCA_E_PARAMETER;
    }
    if (count > (available - 28u) / 12u) {
        return partial ? BCA_OK : BCA_E_PARAMETER;
    }
    for (i = 0; i < count; ++i) {
        const uint8_t* entry = image + 28 + 12u * i;
        const uint32_t type = be32(entry);
        const uint64_t offset = be32(entry + 4);
        const uint64_t length = be32(entry + 8);
        sum = sumOf(sum, entry, 12);
        if (type != 1 && type != 2 && type != 6 && type != 9 && type != 11 && type != 12) {
            return BCA_E_PARAMETER;
        }
        if (offset != expectedOffset) {
            return BCA_E_PARAMETER;
        }
        expectedOffset = offset + length;
        lastOffset = offset;
        lastLength = length;
    }
    if ((uint64_t)imageSize != (uint64_t)header + lastOffset + lastLength) {
        return BCA_E_PARAMETER;
    }
    if (partial) {
        return BCA_OK;
    }
    if (available != imageSize) {
        return BCA_E_PARAMETER;
    }
    sum = sumOf(sum, image + header, (uint64_t)imageSize - header);
    return stored == (sum >> 16) + (sum & 0xFFFF) ? BCA_OK : BCA_E_PARAMETER;
}

uint32_t bca_imageCrc32(uint32_t crc, const uint8_t* data, uint32_t length)
{
    static uint32_t table[256];
    static int ready;
    uint32_t i;
    if (!__atomic_load_n(&ready, __ATOMIC_ACQUIRE)) {
        uint32_t n;
        for (n = 0; n < 256; ++n) {
            uint32_t c = n;
            int k;
            for (k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            __atomic_store_n(&table[n], c, __ATOMIC_RELAXED);
        }
        __atomic_store_n(&ready, 1, __ATOMIC_RELEASE);
    }
    for (i = 0; i < length; ++i) {
        crc = __atomic_load_n(&table[(crc ^ data[i]) & 0xFF], __ATOMIC_RELAXED) ^ (crc >> 8);
    }
    return crc;
}

bca_result_t bca_prmchkImageV3(uint32_t imageSize, const uint8_t* image, uint8_t partial, uint32_t available)
{
    static const uint8_t zeros[8] = {0};
    uint32_t crc = 0xFFFFFFFFu;
    if (image == NULL || available < 36 || available > imageSize) {
        return BCA_E_PARAMETER;
    }
    crc = bca_imageCrc32(crc, image, 20);
    if (be32(image + 16) != 9) {
        return BCA_E_PARAMETER;
    }
    crc = bca_imageCrc32(crc, image + 20, 4);
    crc = bca_imageCrc32(crc, zeros, 4);
    if (memcmp(image + 28, zeros, 8) != 0 &&
        !(memcmp(image + 28, BCA_IMAGE_MAKER, 6) == 0 && image[34] == 0 && image[35] == 0)) {
        return BCA_E_PARAMETER;
    }
    if (partial) {
        return BCA_OK;
    }
    if (available != imageSize) {
        return BCA_E_PARAMETER;
    }
    crc = bca_imageCrc32(crc, image + 28, imageSize - 28);
    return ~crc == be32(image + 24) ? BCA_OK : BCA_E_PARAMETER;
}

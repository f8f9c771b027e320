// Firmware images for the module's two formats, built as an image builder
// does, for the checks and the updates under test.
#ifndef BCA_TESTS_BCAIMAGEBUILDER_H
#define BCA_TESTS_BCAIMAGEBUILDER_H

#include "bca/bca_image.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace bcatest {

using Bytes = std::vector<uint8_t>;

inline void put32(Bytes& b, size_t at, uint32_t v)
{
    b[at] = static_cast<uint8_t>(v >> 24);
    b[at + 1] = static_cast<uint8_t>(v >> 16);
    b[at + 2] = static_cast<uint8_t>(v >> 8);
    b[at + 3] = static_cast<uint8_t>(v);
}

// A format-2 image with sections of the given types and lengths.
inline Bytes imageV2(const std::vector<std::pair<uint32_t, uint32_t>>& sections)
{
    const uint32_t header = 28 + 12 * static_cast<uint32_t>(sections.size());
    uint32_t body = 0;
    for (const auto& s : sections) {
        body += s.second;
    }
    Bytes b(header + body, 0);
    std::memcpy(b.data(), "AUDI", 4);
    put32(b, 4, header);
    put32(b, 8, 2);
    put32(b, 12, 9);
    put32(b, 24, static_cast<uint32_t>(sections.size()));
    uint32_t offset = 0;
    for (size_t i = 0; i < sections.size(); ++i) {
        put32(b, 28 + 12 * i, sections[i].first);
        put32(b, 32 + 12 * i, offset);
        put32(b, 36 + 12 * i, sections[i].second);
        offset += sections[i].second;
    }
    for (size_t i = header; i < b.size(); ++i) {
        b[i] = static_cast<uint8_t>(i * 7);
    }
    uint32_t sum = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i < 20 || i >= 24) {
            sum += b[i];
        }
    }
    put32(b, 20, (sum >> 16) + (sum & 0xFFFF));
    return b;
}

inline Bytes imageV3(size_t size, const char* maker)
{
    Bytes b(size, 0);
    std::memcpy(b.data(), "AUDI", 4);
    put32(b, 8, 3);
    put32(b, 16, 9);
    if (maker != nullptr) {
        std::memcpy(b.data() + 28, maker, std::strlen(maker));
    }
    for (size_t i = 36; i < size; ++i) {
        b[i] = static_cast<uint8_t>(i * 13);
    }
    uint32_t crc = bca_imageCrc32(0xFFFFFFFFu, b.data(), 24);
    const uint8_t zeros[4] = {0, 0, 0, 0};
    crc = bca_imageCrc32(crc, zeros, 4);
    crc = bca_imageCrc32(crc, b.data() + 28, static_cast<uint32_t>(size - 28));
    put32(b, 24, ~crc);
    return b;
}

}  // namespace bcatest

#endif  // BCA_TESTS_BCAIMAGEBUILDER_H

// A sub-CPU image the panel accepts for an update: bytes that add up to 0
// and the family's trailer.
#ifndef TAVRINHUI_DIAGNOSTICS_TESTS_DEBUGTESTIMAGE_H
#define TAVRINHUI_DIAGNOSTICS_TESTS_DEBUGTESTIMAGE_H

#include "TavrinCore/TavrinFirmwareHolder.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace ccdtest {

// Fills a vector with a repeating pattern, puts the trailer over its end and balances the byte sum
// through byte 0; a second function writes such a vector to disk. The size must exceed the
// trailer's length, since byte 0 is overwritten last.
inline std::vector<unsigned char> debugTestImage(size_t size, unsigned char seed)
{
    std::vector<unsigned char> image(size);
    for (size_t i = 0; i < size; ++i) {
        image[i] = static_cast<unsigned char>(i * 13 + seed);
    }
    const size_t trailer = sizeof(TAVRIN::TavrinFirmwareHolder::kTrailer);
    std::copy(TAVRIN::TavrinFirmwareHolder::kTrailer, TAVRIN::TavrinFirmwareHolder::kTrailer + trailer,
              image.end() - static_cast<long>(trailer));
    unsigned char sum = 0;
    for (size_t i = 1; i < size; ++i) {
        sum = static_cast<unsigned char>(sum + image[i]);
    }
    // The trailer is already in the sum here. If the other bytes add up to 0x35, this one becomes
    // 0xCB, and the total wraps to 0.
    image[0] = static_cast<unsigned char>(0u - sum);
    return image;
}

inline void writeDebugTestFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

}  // namespace ccdtest

#endif

// The firmware image of the Dante card, found in a folder by name, read
// whole into memory, with the module software version and the maker's
// firmware version taken from its file name ("<prefix>v3102_ab123.dnt").
#ifndef TAVRINDANTE_FIRMWARE_TAVRINDANTEFIRMWAREHOLDER_H
#define TAVRINDANTE_FIRMWARE_TAVRINDANTEFIRMWAREHOLDER_H

#include "FileCache/FirmwareHolder.h"

#include <cstdint>

namespace DANTE_CTRL {

class TavrinDanteFirmwareHolder : public FILECACHE::FirmwareHolder {
public:
    // An image is sent in at most 256 segments of 1 MiB; a larger file is
    // no image of the card.
    static constexpr uint32_t kSegmentSize = 1048576;
    static constexpr uint32_t kMaxSegments = 256;
    static constexpr uint32_t kMaxImageSize = kSegmentSize * kMaxSegments;

    TavrinDanteFirmwareHolder() = default;
    ~TavrinDanteFirmwareHolder() override;

    // Takes the matching file with the highest version; names whose version
    // does not parse are passed over. 0 when an image was read; 0x80000000
    // when no file matched or the file could not be read whole (then the
    // holder is empty).
    unsigned int load(const char* folder, const char* prefix, const char* extension) override;
    unsigned int clear(bool removeFile) override;

    const char* getLoadedFileName() const { return fileName().empty() ? nullptr : fileName().c_str(); }
    uint32_t danteSoftwareVersion() const { return m_DanteVersion; }
    uint32_t jolvarVersion() const { return version(); }

    static uint32_t getVersionFromDntFileName(const char* name, const char* prefix, uint32_t& dante, uint32_t& maker);
    static uint32_t getVersionFromStr(const char* text, uint32_t& dante, uint32_t& maker);

private:
    uint32_t m_DanteVersion = 0;
};

}  // namespace DANTE_CTRL

#endif  // TAVRINDANTE_FIRMWARE_TAVRINDANTEFIRMWAREHOLDER_H

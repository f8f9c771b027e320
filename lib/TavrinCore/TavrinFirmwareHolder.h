// A firmware image of the panel ("ZQPN_") or the recorder module ("ZQREC_")
// from the firmware folder, with the family's integrity test: every byte
// adds up to zero and the image ends with the family's trailer.
#ifndef TAVRINCORE_TAVRINFIRMWAREHOLDER_H
#define TAVRINCORE_TAVRINFIRMWAREHOLDER_H

#include "FileCache/FirmwareHolder.h"

namespace TAVRIN {

class TavrinFirmwareHolder : public FILECACHE::FirmwareHolder {
public:
    static const char* const kPanelPrefix;     // "ZQPN_"
    static const char* const kRecorderPrefix;  // "ZQREC_"
    static const char* const kExtension;       // "bin"
    static const char kTrailer[16];            // "Jolvar ZQ series", no terminator

    // Bits OR-ed into the caller's error word.
    static constexpr unsigned int ERROR_CHECKSUM = 0x80000001u;
    static constexpr unsigned int ERROR_TRAILER = 0x80000002u;
    static constexpr unsigned int ERROR_NO_IMAGE = 0x80000004u;

    TavrinFirmwareHolder();
    ~TavrinFirmwareHolder() override;

    // A loaded image with a zero byte sum and the trailer. error may be null.
    bool isValid(unsigned int* error) const override;
    bool isCheckSumOK(const unsigned char* data, unsigned int size) const;
    bool isSignatureOK(const unsigned char* data, unsigned int size) const;
};

}  // namespace TAVRIN

#endif

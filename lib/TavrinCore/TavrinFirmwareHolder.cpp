#include "TavrinCore/TavrinFirmwareHolder.h"

#include <cstring>

namespace TAVRIN {

const char* const TavrinFirmwareHolder::kPanelPrefix = "ZQPN_";
const char* const TavrinFirmwareHolder::kRecorderPrefix = "ZQREC_";
const char* const TavrinFirmwareHolder::kExtension = "bin";
const char TavrinFirmwareHolder::kTrailer[16] = {'J', 'o', 'l', 'v', 'a', 'r', ' ', 'Z',
                                                 'Q', ' ', 's', 'e', 'r', 'i', 'e', 's'};

TavrinFirmwareHolder::TavrinFirmwareHolder() {}

TavrinFirmwareHolder::~TavrinFirmwareHolder() {}

bool TavrinFirmwareHolder::isValid(unsigned int* error) const
{
    if (pointer() == nullptr || size() == 0) {
        if (error != nullptr) {
            *error |= ERROR_NO_IMAGE;
        }
        return false;
    }
    if (error != nullptr) {
        *error = 0;
    }
    if (!isCheckSumOK(pointer(), size())) {
        if (error != nullptr) {
            *error |= ERROR_CHECKSUM;
        }
        return false;
    }
    if (!isSignatureOK(pointer(), size())) {
        if (error != nullptr) {
            *error |= ERROR_TRAILER;
        }
        return false;
    }
    return true;
}

bool TavrinFirmwareHolder::isCheckSumOK(const unsigned char* data, unsigned int size) const
{
    if (data == nullptr) {
        return false;
    }
    unsigned char sum = 0;
    for (unsigned int i = 0; i < size; ++i) {
        sum = static_cast<unsigned char>(sum + data[i]);
    }
    return sum == 0;
}

bool TavrinFirmwareHolder::isSignatureOK(const unsigned char* data, unsigned int size) const
{
    return data != nullptr && size >= sizeof(kTrailer) &&
           std::memcmp(data + size - sizeof(kTrailer), kTrailer, sizeof(kTrailer)) == 0;
}

}  // namespace TAVRIN

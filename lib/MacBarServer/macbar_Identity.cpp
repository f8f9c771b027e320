#include "MacBarServer/macbar_Identity.h"

#include <ctype.h>
#include <string.h>

#include "TavrinCore/TavrinProductInfo.h"
#include "fsw/fsw.h"
#include "ossupport/Network/NetworkInterface.h"

namespace MACBAR {

namespace {
const unsigned int kIdFail = 0x80000000u;
const char kEnvFile[] = "ZQ.env";
const char kSerialFile[] = "ZQ.eserial";
const char kEthPrefix[] = "ethaddr=";
const unsigned int kDigits = 12;
const unsigned int kSerialLength = 16;

std::string pathOf(const char* name)
{
    return TAVRIN::TavrinProductInfo::getInstance().staticDataPath() + "/" + name;
}

bool isEnd(unsigned char c)
{
    return c == '\r' || c == '\n' || c == 0x1A;
}

unsigned int readFile(const char* name, unsigned char* bytes, unsigned int size, unsigned int* count)
{
    *count = 0;
    T_FSW_HANDLE handle;
    if ((fsw_open(&handle, pathOf(name).c_str(), FSW_OPEN_READ | FSW_OPEN_EXISTING) & kIdFail) != 0) {
        return kIdFail;
    }
    const uint32_t result = fsw_read(bytes, count, size, &handle);
    (void)fsw_close(&handle);
    return (result & kIdFail) != 0 ? kIdFail : 0;
}

// The identity goes to a temporary file that replaces the old one only
// when it is whole: a failed write keeps the unit's old identity.
unsigned int replaceFile(const char* name, const char* text, unsigned int length)
{
    const std::string target = pathOf(name);
    const std::string temporary = target + ".new";
    T_FSW_HANDLE handle;
    if ((fsw_open(&handle, temporary.c_str(), FSW_OPEN_WRITE | FSW_OPEN_CREATE) & kIdFail) != 0) {
        return kIdFail;
    }
    unsigned int written = 0;
    const uint32_t wrote = fsw_write(text, &written, length, &handle);
    const uint32_t closed = fsw_close(&handle);
    const bool whole = (wrote & kIdFail) == 0 && (closed & kIdFail) == 0 && written == length;
    (void)fsw_sync();
    if (!whole || (fsw_rename(temporary.c_str(), target.c_str()) & kIdFail) != 0) {
        (void)fsw_removeFile(temporary.c_str());
        return kIdFail;
    }
    (void)fsw_sync();
    return 0;
}
}  // namespace

std::string macbar_GetProductName()
{
    return TAVRIN::TavrinProductInfo::getInstance().productName(TAVRIN::TavrinProductInfo::GET_CURRENT);
}

unsigned int macbar_ParseMACFile(const unsigned char* bytes, unsigned int count, char* buffer, unsigned int size)
{
    if (buffer == nullptr || size <= kDigits) {
        return kIdFail;
    }
    buffer[0] = '\0';
    const unsigned int prefix = static_cast<unsigned int>(sizeof(kEthPrefix) - 1);
    if (bytes == nullptr || count < prefix || memcmp(bytes, kEthPrefix, prefix) != 0) {
        return kIdFail;
    }
    unsigned int digits = 0;
    unsigned int i = prefix;
    for (; i < count && !isEnd(bytes[i]); ++i) {
        if (bytes[i] == ':') {
            continue;
        }
        if (!isxdigit(bytes[i]) || digits + 1 >= size) {
            buffer[0] = '\0';
            return kIdFail;
        }
        buffer[digits++] = static_cast<char>(toupper(bytes[i]));
    }
    for (; i < count; ++i) {
        if (!isEnd(bytes[i])) {
            buffer[0] = '\0';
            return kIdFail;
        }
    }
    if (digits != kDigits) {
        buffer[0] = '\0';
        return kIdFail;
    }
    buffer[digits] = '\0';
    return 0;
}

unsigned int macbar_GetMACAddress(char* buffer, unsigned int size)
{
    if (buffer == nullptr || size <= kDigits) {
        return kIdFail;
    }
    buffer[0] = '\0';
    unsigned char bytes[30];
    unsigned int count = 0;
    if (readFile(kEnvFile, bytes, sizeof(bytes), &count) != 0) {
        return kIdFail;
    }
    return macbar_ParseMACFile(bytes, count, buffer, size);
}

unsigned int macbar_WriteMACAddress(unsigned int index, const char* text)
{
    if (text == nullptr || index != 1 || strlen(text) != kDigits) {
        return kIdFail;
    }
    char file[sizeof(kEthPrefix) - 1 + 17 + 1];
    unsigned char mac[6];
    size_t at = strlen(strcpy(file, kEthPrefix));
    for (unsigned int i = 0; i < kDigits; ++i) {
        if (!isxdigit(static_cast<unsigned char>(text[i]))) {
            return kIdFail;
        }
        if (i > 0 && i % 2 == 0) {
            file[at++] = ':';
        }
        file[at++] = static_cast<char>(toupper(static_cast<unsigned char>(text[i])));
    }
    file[at] = '\0';
    for (unsigned int b = 0; b < 6; ++b) {
        char pair[3] = {text[2 * b], text[2 * b + 1], '\0'};
        mac[b] = static_cast<unsigned char>(strtoul(pair, nullptr, 16));
    }
    if (replaceFile(kEnvFile, file, static_cast<unsigned int>(at)) != 0) {
        return kIdFail;
    }
    (void)OSSUPPORT::SetMacAddressTemporarily(TAVRIN::TavrinProductInfo::getInstance().etherPort().c_str(), mac,
                                              sizeof(mac));
    return 0;
}

unsigned int macbar_ClearMACAddress(unsigned int)
{
    (void)fsw_removeFile(pathOf(kEnvFile).c_str());
    (void)fsw_sync();
    return 0;
}

unsigned int macbar_ParseESerialFile(const unsigned char* bytes, unsigned int count, char* buffer, unsigned int size)
{
    if (buffer == nullptr || size <= kSerialLength) {
        return kIdFail;
    }
    buffer[0] = '\0';
    if (bytes == nullptr || count != kSerialLength) {
        return kIdFail;
    }
    for (unsigned int i = 0; i < kSerialLength; ++i) {
        if (!isdigit(bytes[i]) && !isupper(bytes[i])) {
            buffer[0] = '\0';
            return kIdFail;
        }
        buffer[i] = static_cast<char>(bytes[i]);
    }
    buffer[kSerialLength] = '\0';
    return 0;
}

unsigned int macbar_GetESerial(char* buffer, unsigned int size)
{
    if (buffer == nullptr || size <= kSerialLength) {
        return kIdFail;
    }
    buffer[0] = '\0';
    unsigned char bytes[kSerialLength + 1];
    unsigned int count = 0;
    if (readFile(kSerialFile, bytes, sizeof(bytes), &count) != 0) {
        return kIdFail;
    }
    return macbar_ParseESerialFile(bytes, count, buffer, size);
}

unsigned int macbar_WriteESerial(const char* text)
{
    if (text == nullptr || strlen(text) != kSerialLength) {
        return kIdFail;
    }
    char serial[kSerialLength + 1];
    for (unsigned int i = 0; i < kSerialLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!isdigit(c) && !isalpha(c)) {
            return kIdFail;
        }
        serial[i] = static_cast<char>(toupper(c));
    }
    serial[kSerialLength] = '\0';
    return replaceFile(kSerialFile, serial, kSerialLength);
}

unsigned int macbar_ClearESerial()
{
    (void)fsw_removeFile(pathOf(kSerialFile).c_str());
    (void)fsw_sync();
    return 0;
}

}  // namespace MACBAR

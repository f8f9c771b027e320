#include "MMS/Core/DumpHeaderInfo.h"

#include <cstring>

#include "MMS/Core/CommonFunction.h"
#include "MMS/Core/HeaderBytes.h"
#include "MMS/Core/MMSCommon.h"
#include "MMS/Core/RootList.h"

namespace MMS {

namespace {


// Whether data in the option's order (1 little, 2 big) needs reversing here.
bool differsFromHost(unsigned int option)
{
    return CommonFunction::isBigEndian() ? option == 1u : option == 2u;
}

}  // namespace

unsigned int DumpHeaderInfo::prepareFieldHeader(T_DUMP_FIELD_HEADER* header)
{
    if (header == nullptr) {
        return MMS_E_PARAM;
    }
    std::memset(header, 0, sizeof(*header));
    std::memcpy(header->tagName, "MDF", 3);
    header->length = MMS_DUMP_FIELD_HEADER_SIZE;
    return MMS_OK;
}

unsigned int DumpHeaderInfo::setProductInfo(T_DUMP_FIELD_HEADER* header, const char* name, const char* version)
{
    if (header == nullptr) {
        return MMS_E_PARAM;
    }
    copyText(header->productName, sizeof(header->productName), name);
    copyText(header->productVersion, sizeof(header->productVersion), version);
    return MMS_OK;
}

unsigned int DumpHeaderInfo::adjustEndian(T_DUMP_FIELD_HEADER* header, unsigned int option)
{
    if (header == nullptr) {
        return MMS_E_PARAM;
    }
    switch (option) {
    case 0:
        std::memcpy(header->endian, CommonFunction::isBigEndian() ? kBig : kLit, 4);
        return MMS_OK;
    case 1:
    case 2:
        if (differsFromHost(option)) {
            header->rootNum = swap32(header->rootNum);
        }
        std::memcpy(header->endian, option == 1 ? kLit : kBig, 4);
        return MMS_OK;
    default:
        return MMS_E_PARAM;
    }
}

unsigned int DumpHeaderInfo::prepareRootHeader(T_DUMP_ROOT_HEADER* header)
{
    if (header == nullptr) {
        return MMS_E_PARAM;
    }
    std::memset(header, 0, sizeof(*header));
    std::memcpy(header->tagName, "MDR", 3);
    header->length = MMS_DUMP_ROOT_HEADER_SIZE;
    return MMS_OK;
}

unsigned int DumpHeaderInfo::adjustEndian(T_DUMP_ROOT_HEADER* header, unsigned int option)
{
    if (header == nullptr) {
        return MMS_E_PARAM;
    }
    switch (option) {
    case 0:
        return MMS_OK;
    case 1:
    case 2:
        if (differsFromHost(option)) {
            header->size = swap32(header->size);
        }
        return MMS_OK;
    default:
        return MMS_E_PARAM;
    }
}

unsigned int DumpHeaderInfo::readFieldHeader(T_DUMP_FIELD_HEADER* header, unsigned char* flag, const void* data,
                                             unsigned int length)
{
    if (header == nullptr || flag == nullptr || data == nullptr || length == 0) {
        return MMS_E_PARAM;
    }
    if (length < 8) {
        return MMS_E_PARAM;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    if (std::memcmp(p, "MDF", 3) != 0) {
        return MMS_E_PARAM;
    }
    const bool big = std::memcmp(p + 4, kBig, 4) == 0;
    const bool lit = std::memcmp(p + 4, kLit, 4) == 0;
    // A header shorter than its mark would not move a reader on.
    if ((!big && !lit) || p[3] < 8) {
        return MMS_E_PARAM;
    }
    unsigned int n = p[3];
    if (n > MMS_DUMP_FIELD_HEADER_SIZE) {
        n = MMS_DUMP_FIELD_HEADER_SIZE;
    }
    if (n > length) {
        n = length;
    }
    std::memset(header, 0, sizeof(*header));
    std::memcpy(header, p, n);
    const bool hostBig = CommonFunction::isBigEndian();
    if (big != hostBig) {
        swapEndian(header);
        *flag = big ? 2 : 1;
    } else {
        *flag = 0;
    }
    return MMS_OK;
}

unsigned int DumpHeaderInfo::readRootHeader(T_DUMP_ROOT_HEADER* header, const void* data, unsigned int length,
                                            unsigned char flag)
{
    if (header == nullptr || data == nullptr || length == 0) {
        return MMS_E_PARAM;
    }
    if (length < 4) {
        return MMS_E_PARAM;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    // A length byte below 4 would not move a reader on.
    if (p[3] < 4) {
        return MMS_E_PARAM;
    }
    unsigned int n = p[3];
    if (n > MMS_DUMP_ROOT_HEADER_SIZE) {
        n = MMS_DUMP_ROOT_HEADER_SIZE;
    }
    if (n > length) {
        n = length;
    }
    std::memset(header, 0, sizeof(*header));
    std::memcpy(header, p, n);
    const bool hostBig = CommonFunction::isBigEndian();
    if ((flag == 2 && !hostBig) || (flag == 1 && hostBig)) {
        swapEndian(header);
    }
    return MMS_OK;
}

unsigned int DumpHeaderInfo::searchRootHeader(unsigned int* position, T_DUMP_ROOT_HEADER* header,
                                              const void* data, unsigned int length, unsigned int count,
                                              const char* rootName, unsigned char flag)
{
    if (data == nullptr || length == 0 || rootName == nullptr || position == nullptr || header == nullptr) {
        return MMS_E_PARAM;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    uint64_t pos = 0;
    T_DUMP_FIELD_HEADER field;
    unsigned char fieldFlag = 0;
    if (!mmsFailed(readFieldHeader(&field, &fieldFlag, data, length))) {
        if (field.length > length) {
            return MMS_E_PARAM;
        }
        pos = field.length;
        if (flag == 255) {
            flag = fieldFlag;
        }
    } else if (flag == 255) {
        flag = 0;
    }
    for (unsigned int n = 0; count == 0 || n < count; ++n) {
        if (pos >= length) {
            return MMS_E_NOTFOUND;
        }
        T_DUMP_ROOT_HEADER root;
        if (mmsFailed(readRootHeader(&root, p + pos, static_cast<unsigned int>(length - pos), flag))) {
            return MMS_E_NOTFOUND;
        }
        if (rootNameMatch(root.rootName, rootName)) {
            *position = static_cast<unsigned int>(pos);
            *header = root;
            return MMS_OK;
        }
        const uint64_t step = static_cast<uint64_t>(root.length) + root.size;
        if (step >= length - pos) {
            return MMS_E_NOTFOUND;
        }
        pos += step;
    }
    return MMS_E_NOTFOUND;
}

unsigned int DumpHeaderInfo::swapEndian(T_DUMP_FIELD_HEADER* header)
{
    if (header == nullptr) {
        return MMS_E_PARAM;
    }
    header->rootNum = swap32(header->rootNum);
    if (std::memcmp(header->endian, kBig, 4) == 0) {
        std::memcpy(header->endian, kLit, 4);
    } else if (std::memcmp(header->endian, kLit, 4) == 0) {
        std::memcpy(header->endian, kBig, 4);
    }
    return MMS_OK;
}

unsigned int DumpHeaderInfo::swapEndian(T_DUMP_ROOT_HEADER* header)
{
    if (header == nullptr) {
        return MMS_E_PARAM;
    }
    header->size = swap32(header->size);
    return MMS_OK;
}

}  // namespace MMS

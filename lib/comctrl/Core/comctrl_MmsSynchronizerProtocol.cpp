#include "comctrl/Core/comctrl_MmsSynchronizerProtocol.h"
#include "jlib/jlib_result.h"

#include "MMS/Core/CollectionTagInfo.h"
#include "MMS/Core/DataAccessor.h"
#include "comctrl/Core/comctrl_CnpMessage.h"
#include "comctrl/Core/comctrl_Utility.h"
#include "devctrl/devctrl_IFacade.h"
#include "jlib/JVariant.h"
#include "jlib/jlib_md5.h"
#include "jlib/jlib_util.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace ComControl {

namespace {



// A root or an address that may be absent: a count-0 text then.
CnpWriter& optionalText(CnpWriter& writer, const char* text)
{
    return writer.text(text, text != nullptr ? static_cast<unsigned int>(std::strlen(text) + 1) : 0);
}

// The received bytes hold at least the whole message.
unsigned int checkLength(const unsigned char* message, unsigned int length)
{
    if (message == nullptr) {
        return kCnpErrArgument;
    }
    if (length < kCnpHeaderSize || static_cast<uint64_t>(Utility::toUint(message + 1, 4)) + 5 > length) {
        return kCnpErrParse;
    }
    return 0;
}

unsigned int simple(unsigned int command, unsigned char* buffer, unsigned int capacity, unsigned int* length)
{
    if (buffer == nullptr) {
        return 0x80000000u;
    }
    return CnpWriter(buffer, capacity, command, 0).finish(length);
}

struct Address {
    const char* syncName;
    const char* root;
    const char* address;
    unsigned int depth;
    unsigned int commFactor;
};

bool addressTextFits(const char* address)
{
    return address == nullptr || std::strlen(address) <= MmsSynchronizerProtocol::kMaxAddressLength;
}

// Items 1 to 7 of SetParameter and SetParameterBlock.
unsigned int writeAddress(CnpWriter& writer, const char* syncName, const char* root, const char* address,
                          const unsigned int* nodeIndices, const unsigned int* channelIndices, unsigned int depth,
                          unsigned int commFactor)
{
    writer.u8(0).text(syncName);
    optionalText(writer, root).u16(static_cast<unsigned short>(depth));
    if (address != nullptr) {
        writer.text(address);
    } else {
        writer.u32s(nodeIndices, depth);
    }
    writer.u32s(channelIndices, depth).u32(commFactor);
    return writer.result();
}

unsigned int checkAddressArguments(const char* syncName, const char* address, const unsigned int* nodeIndices,
                                   const unsigned int* channelIndices, unsigned int depth)
{
    if (syncName == nullptr || depth > MmsSynchronizerProtocol::kMaxDepth || !addressTextFits(address)) {
        return kCnpErrArgument;
    }
    if (depth != 0 && ((address == nullptr && nodeIndices == nullptr) || channelIndices == nullptr)) {
        return kCnpErrArgument;
    }
    return 0;
}

// Items 1 to 7 of a received SetParameter or SetParameterBlock.
unsigned int readAddress(const unsigned char* message, unsigned int length, CnpReader& reader, Address& out,
                         unsigned int* nodeIndices, unsigned int* channelIndices, unsigned int capacity)
{
    unsigned int result = checkLength(message, length);
    if (resultFailed(result)) {
        return result;
    }
    unsigned char reserved = 0;
    unsigned short depth = 0;
    result = reader.u8(reserved);
    if (!resultFailed(result)) {
        result = reader.text(out.syncName);
    }
    if (!resultFailed(result)) {
        result = reader.text(out.root);
    }
    if (!resultFailed(result)) {
        result = reader.u16(depth);
    }
    if (resultFailed(result)) {
        return result;
    }
    if (depth > capacity) {
        return kCnpErrParse;
    }
    out.depth = depth;
    out.address = nullptr;
    if (reader.nextIsText()) {
        unsigned int textLength = 0;
        result = reader.text(out.address, &textLength);
        if (!resultFailed(result) && (textLength > MmsSynchronizerProtocol::kMaxAddressLength || (out.address == nullptr && depth > 0))) {
            result = kCnpErrParse;
        }
    } else {
        unsigned int count = 0;
        result = reader.u32s(nodeIndices, capacity, count);
        if (!resultFailed(result) && count != depth) {
            result = kCnpErrParse;
        }
    }
    if (!resultFailed(result)) {
        unsigned int count = 0;
        result = reader.u32s(channelIndices, capacity, count);
        if (!resultFailed(result) && count != depth) {
            result = kCnpErrParse;
        }
    }
    if (!resultFailed(result)) {
        result = reader.u32(out.commFactor);
    }
    return result;
}

void report(const Address& in, unsigned int* commFactor, const char** syncName, const char** root,
            const char** address, unsigned int* depth)
{
    *commFactor = in.commFactor;
    *syncName = in.syncName;
    *root = in.root;
    *address = in.address;
    *depth = in.depth;
}

// The 32 hexadecimal characters of the export header as 16 bytes.
bool hexDigest(const char* text, unsigned char out[MmsSynchronizerProtocol::kDigestSize])
{
    for (unsigned int i = 0; i < MmsSynchronizerProtocol::kDigestSize; ++i) {
        const char* pair = text + 2 * i;
        if (!jlib_isxdigit(static_cast<unsigned char>(pair[0])) || !jlib_isxdigit(static_cast<unsigned char>(pair[1]))) {
            return false;
        }
        uint32_t value = 0;
        char* end = nullptr;
        if (resultFailed(jlib_strntoul(&value, pair, &end, 16, 2)) || end != pair + 2) {
            return false;
        }
        out[i] = static_cast<unsigned char>(value);
    }
    return true;
}

}  // namespace

unsigned int MmsSynchronizerProtocol::Encode_AssociationBeginRequest(unsigned char* buffer, unsigned int capacity, const char* name,
                                                      bool withTarget, unsigned int* length)
{
    if (buffer == nullptr) {
        return kCnpErrArgument;
    }
    return CnpWriter(buffer, capacity, kAssociationBeginRequest, 2)
        .text(name)
        .u8(withTarget ? 0x80 : 0x00)
        .finish(length);
}

unsigned int MmsSynchronizerProtocol::Decode_AssociationBeginRequest(const unsigned char* message, unsigned int length,
                                                      const char** name, bool* withTarget)
{
    if (name == nullptr || withTarget == nullptr) {
        return kCnpErrArgument;
    }
    unsigned int result = checkLength(message, length);
    if (resultFailed(result)) {
        return result;
    }
    CnpReader reader(message, length);
    const char* text = nullptr;
    unsigned char flag = 0;
    result = reader.text(text);
    if (!resultFailed(result)) {
        result = reader.u8(flag);
    }
    if (resultFailed(result)) {
        return result;
    }
    if (flag != 0x00 && flag != 0x80) {
        return kCnpErrParse;
    }
    *name = text != nullptr ? text : "";
    *withTarget = flag == 0x80;
    return 0;
}

unsigned int MmsSynchronizerProtocol::Encode_AssociationEnd(unsigned char* buffer, unsigned int capacity, unsigned int* length)
{
    return simple(kAssociationEnd, buffer, capacity, length);
}

unsigned int MmsSynchronizerProtocol::Encode_AssociationEndAnswer(unsigned char* buffer, unsigned int capacity, unsigned int* length)
{
    return simple(kAssociationEndAnswer, buffer, capacity, length);
}

unsigned int MmsSynchronizerProtocol::Encode_AssociationTellComplete(unsigned char* buffer, unsigned int capacity,
                                                      unsigned int* length)
{
    return simple(kAssociationTellComplete, buffer, capacity, length);
}

unsigned int MmsSynchronizerProtocol::Encode_AssociationTellCompleteAnswer(unsigned char* buffer, unsigned int capacity,
                                                            unsigned int* length)
{
    return simple(kAssociationTellCompleteAnswer, buffer, capacity, length);
}

unsigned int MmsSynchronizerProtocol::Decode_AssociationEnd(const unsigned char* message, unsigned int)
{
    return message != nullptr ? 0 : 0x80000000u;
}

unsigned int MmsSynchronizerProtocol::Decode_AssociationEndAnswer(const unsigned char* message, unsigned int)
{
    return message != nullptr ? 0 : 0x80000000u;
}

unsigned int MmsSynchronizerProtocol::Decode_AssociationTellComplete(const unsigned char* message, unsigned int)
{
    return message != nullptr ? 0 : 0x80000000u;
}

unsigned int MmsSynchronizerProtocol::Decode_AssociationTellCompleteAnswer(const unsigned char* message, unsigned int)
{
    return message != nullptr ? 0 : 0x80000000u;
}

unsigned int MmsSynchronizerProtocol::Encode_AssociationTellParameter(unsigned char* buffer, unsigned int capacity,
                                                       DeviceControl::IFacade* facade, const char* root,
                                                       unsigned int* length)
{
    unsigned char structure[kDigestSize] = {0};
    unsigned char content[kDigestSize] = {0};
    if (resultFailed(calcRootDigests(facade, root, structure, content))) {
        return 0x80000000u;
    }
    return Encode_AssociationTellParameter(buffer, capacity, root, structure, content, length);
}

unsigned int MmsSynchronizerProtocol::Encode_AssociationTellParameter(unsigned char* buffer, unsigned int capacity,
                                                       const char* root, const unsigned char structure[kDigestSize],
                                                       const unsigned char content[kDigestSize],
                                                       unsigned int* length)
{
    return CnpWriter(buffer, capacity, kAssociationTellParameter, 4)
        .u8(0)
        .text(root)
        .bytes(structure, kDigestSize)
        .bytes(content, kDigestSize)
        .finish(length);
}

unsigned int MmsSynchronizerProtocol::Decode_AssociationTellParameter(const unsigned char* message, unsigned int length,
                                                       const char** root, const unsigned char** structure,
                                                       const unsigned char** content)
{
    if (message == nullptr) {
        return 0x80000000u;
    }
    if (root == nullptr || structure == nullptr || content == nullptr) {
        return kCnpErrArgument;
    }
    *root = nullptr;
    *structure = nullptr;
    *content = nullptr;
    unsigned int result = checkLength(message, length);
    if (resultFailed(result)) {
        return result;
    }
    CnpReader reader(message, length);
    unsigned char reserved = 0;
    const char* name = nullptr;
    result = reader.u8(reserved);
    if (!resultFailed(result)) {
        result = reader.text(name);
    }
    if (resultFailed(result)) {
        return result;
    }
    if (name == nullptr) {
        return 0;
    }
    const unsigned char* told[2] = {nullptr, nullptr};
    for (const unsigned char*& digest : told) {
        unsigned int count = 0;
        result = reader.bytes(digest, count);
        if (resultFailed(result)) {
            return result;
        }
        if (count != kDigestSize) {
            return kCnpErrParse;
        }
    }
    *root = name;
    *structure = told[0];
    *content = told[1];
    return 0;
}

unsigned int MmsSynchronizerProtocol::Decode_AssociationTellParameter(const unsigned char* message, unsigned int length,
                                                       DeviceControl::IFacade* facade, const char** root,
                                                       bool* sameStructure, bool* sameContent)
{
    if (message == nullptr) {
        return 0x80000000u;
    }
    if (root == nullptr || sameStructure == nullptr || sameContent == nullptr) {
        return kCnpErrArgument;
    }
    *sameStructure = false;
    *sameContent = false;
    const unsigned char* told[2] = {nullptr, nullptr};
    unsigned int result = Decode_AssociationTellParameter(message, length, root, &told[0], &told[1]);
    if (resultFailed(result) || *root == nullptr) {
        return result;
    }
    unsigned char structure[kDigestSize] = {0};
    unsigned char content[kDigestSize] = {0};
    if (resultFailed(calcRootDigests(facade, (*root)[0] != '\0' ? *root : nullptr, structure, content))) {
        return 0x80000000u;
    }
    *sameStructure = std::memcmp(structure, told[0], kDigestSize) == 0;
    *sameContent = std::memcmp(content, told[1], kDigestSize) == 0;
    return 0;
}

unsigned int MmsSynchronizerProtocol::Encode_AssociationTellParameterAnswer(unsigned char* buffer, unsigned int capacity,
                                                             const char* root, bool sameStructure, bool sameContent,
                                                             unsigned int* length)
{
    if (buffer == nullptr) {
        return kCnpErrArgument;
    }
    return CnpWriter(buffer, capacity, kAssociationTellParameterAnswer, 4)
        .u32(0)
        .text(root)
        .u8(sameStructure ? 0 : 1)
        .u8(sameContent ? 0 : 1)
        .finish(length);
}

unsigned int MmsSynchronizerProtocol::Decode_AssociationTellParameterAnswer(const unsigned char* message, unsigned int length,
                                                             unsigned int* result, const char** root,
                                                             bool* sameStructure, bool* sameContent)
{
    if (result == nullptr) {
        return kCnpErrArgument;
    }
    unsigned int rc = checkLength(message, length);
    if (resultFailed(rc)) {
        return rc;
    }
    CnpReader reader(message, length);
    const char* name = nullptr;
    rc = reader.u32(*result);
    if (!resultFailed(rc) && root != nullptr) {
        rc = reader.text(name);
    }
    if (resultFailed(rc)) {
        return rc;
    }
    if (root == nullptr) {
        return 0;
    }
    *root = name;
    if (name == nullptr) {
        return 0;
    }
    if (sameStructure == nullptr || sameContent == nullptr) {
        return 0x80000000u;
    }
    unsigned char structureDiffers = 0;
    unsigned char contentDiffers = 0;
    rc = reader.u8(structureDiffers);
    if (!resultFailed(rc)) {
        rc = reader.u8(contentDiffers);
    }
    if (resultFailed(rc)) {
        return rc;
    }
    *sameStructure = structureDiffers == 0;
    *sameContent = contentDiffers == 0;
    return 0;
}

unsigned int MmsSynchronizerProtocol::Encode_SetParameter(unsigned char* buffer, unsigned int capacity, const JVariant& value,
                                           unsigned int commFactor, const char* syncName, const char* root,
                                           const char* address, const unsigned int* nodeIndices,
                                           const unsigned int* channelIndices, unsigned int depth,
                                           unsigned int* length)
{
    if (buffer == nullptr) {
        return kCnpErrArgument;
    }
    unsigned int result = checkAddressArguments(syncName, address, nodeIndices, channelIndices, depth);
    if (resultFailed(result)) {
        return result;
    }
    CnpWriter writer(buffer, capacity, kSetParameter, 8);
    (void)writeAddress(writer, syncName, root, address, nodeIndices, channelIndices, depth, commFactor);
    switch (value.getType()) {
    case JVariant::TYPE_INT32:
        writer.i32(value.toInt32());
        break;
    case JVariant::TYPE_UINT32:
        writer.u32(value.toUInt32());
        break;
    case JVariant::TYPE_STRING:
        writer.text(value.toString(), value.getStringLength());
        break;
    default:
        // Floats and binary values have no form on the wire.
        return 0x80000000u;
    }
    return writer.finish(length);
}

unsigned int MmsSynchronizerProtocol::Encode_SetParameterBlock(unsigned char* buffer, unsigned int capacity,
                                                DeviceControl::IFacade* facade, const unsigned char* filter,
                                                unsigned int filterSize, unsigned int commFactor,
                                                const char* syncName, const char* root, const char* address,
                                                const unsigned int* nodeIndices, const unsigned int* channelIndices,
                                                unsigned int depth, unsigned int* length, bool)
{
    if (buffer == nullptr || facade == nullptr || length == nullptr) {
        return kCnpErrArgument;
    }
    unsigned int result = checkAddressArguments(syncName, address, nodeIndices, channelIndices, depth);
    if (resultFailed(result)) {
        return result;
    }
    const unsigned int addressLength = address != nullptr ? static_cast<unsigned int>(std::strlen(address) + 1) : 0;
    unsigned int size = 0;
    result = address != nullptr ? facade->getExportDataSize(&size, root, address, addressLength, 0)
                                : facade->getExportDataSizeFast(&size, root, nodeIndices, depth, 0);
    if (resultFailed(result)) {
        return 0x80000000u;
    }
    if (filter == nullptr) {
        filterSize = 0;
    }
    CnpWriter writer(buffer, capacity, kSetParameterBlock, 9);
    (void)writeAddress(writer, syncName, root, address, nodeIndices, channelIndices, depth, commFactor);
    // Room for the block and the filter before the export clears the
    // changed marks of what it exports.
    if (!resultFailed(writer.result()) && static_cast<uint64_t>(size) + 5 + 5 + filterSize > writer.room()) {
        return kCnpErrNoRoom;
    }
    unsigned char* data = nullptr;
    writer.bytesInPlace(size, &data);
    if (resultFailed(writer.result())) {
        return writer.result();
    }
    unsigned int written = 0;
    unsigned char setTag = 0;
    result = address != nullptr ? facade->exportData(data, &written, size, root, address, addressLength,
                                                     channelIndices, depth, 0, 1, 0, 1, &setTag)
                                : facade->exportDataFast(data, &written, size, root, nodeIndices, channelIndices,
                                                         depth, 0, 1, 0, 1, &setTag);
    if (resultFailed(result) || written != size) {
        return 0x80000000u;
    }
    return writer.advance(size).bytes(filter, filterSize).finish(length);
}

unsigned int MmsSynchronizerProtocol::Encode_AssociationSetParameter(unsigned char* buffer, unsigned int capacity,
                                                      DeviceControl::IFacade* facade, const unsigned char* filter,
                                                      unsigned int filterSize, unsigned int commFactor,
                                                      const char* syncName, const char* root, unsigned int* length)
{
    return Encode_SetParameterBlock(buffer, capacity, facade, filter, filterSize, commFactor, syncName, root, nullptr,
                                    nullptr, nullptr, 0, length, false);
}

unsigned int MmsSynchronizerProtocol::Decode_SetParameter(const unsigned char* message, unsigned int length, JVariant* value,
                                           unsigned int* commFactor, const char** syncName, const char** root,
                                           const char** address, unsigned int* nodeIndices,
                                           unsigned int* channelIndices, unsigned int* depth, unsigned int capacity)
{
    if (value == nullptr || commFactor == nullptr || syncName == nullptr || root == nullptr || address == nullptr ||
        nodeIndices == nullptr || channelIndices == nullptr || depth == nullptr) {
        return kCnpErrArgument;
    }
    CnpReader reader(message, length);
    Address in = {nullptr, nullptr, nullptr, 0, 0};
    unsigned int result = readAddress(message, length, reader, in, nodeIndices, channelIndices, capacity);
    if (!resultFailed(result)) {
        result = reader.variant(*value);
    }
    if (resultFailed(result)) {
        return result;
    }
    report(in, commFactor, syncName, root, address, depth);
    return 0;
}

unsigned int MmsSynchronizerProtocol::Decode_SetParameterBlock(const unsigned char* message, unsigned int length,
                                                const unsigned char** block, unsigned int* blockSize,
                                                const unsigned char** filter, unsigned int* filterSize,
                                                unsigned int* commFactor, const char** syncName, const char** root,
                                                const char** address, unsigned int* nodeIndices,
                                                unsigned int* channelIndices, unsigned int* depth,
                                                unsigned int capacity)
{
    if (block == nullptr || blockSize == nullptr || filter == nullptr || filterSize == nullptr ||
        commFactor == nullptr || syncName == nullptr || root == nullptr || address == nullptr ||
        nodeIndices == nullptr || channelIndices == nullptr || depth == nullptr) {
        return kCnpErrArgument;
    }
    CnpReader reader(message, length);
    Address in = {nullptr, nullptr, nullptr, 0, 0};
    unsigned int result = readAddress(message, length, reader, in, nodeIndices, channelIndices, capacity);
    const unsigned char* data = nullptr;
    unsigned int dataSize = 0;
    const unsigned char* filterData = nullptr;
    unsigned int filterLength = 0;
    if (!resultFailed(result)) {
        result = reader.bytes(data, dataSize);
    }
    if (!resultFailed(result)) {
        result = reader.bytes(filterData, filterLength);
    }
    if (resultFailed(result)) {
        return result;
    }
    *block = data;
    *blockSize = dataSize;
    *filter = filterData;
    *filterSize = filterLength;
    report(in, commFactor, syncName, root, address, depth);
    return 0;
}

unsigned int MmsSynchronizerProtocol::getMaxBufferSize(DeviceControl::IFacade* facade)
{
    if (facade == nullptr) {
        return 0;
    }
    unsigned int roots = 0;
    if (resultFailed(facade->getRootNum(&roots))) {
        return 0;
    }
    uint64_t largest = 0;
    for (unsigned int i = 0; i < roots; ++i) {
        char name[25] = {0};
        unsigned int size = 0;
        if (resultFailed(facade->getRootIdentifier(name, i)) || resultFailed(facade->getExportDataSize(&size, name, "", 1, 1))) {
            return 0;
        }
        largest = size > largest ? size : largest;
    }
    const uint64_t total = largest * 2 + 255;
    return total > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<unsigned int>(total);
}

unsigned int MmsSynchronizerProtocol::calcRootDigests(DeviceControl::IFacade* facade, const char* root,
                                       unsigned char structure[kDigestSize], unsigned char content[kDigestSize])
{
    if (facade == nullptr || structure == nullptr || content == nullptr) {
        return 0x80000000u;
    }
    // Digests that cannot be had must never pass for equal ones.
    unsigned int size = 0;
    if (resultFailed(facade->getExportDataSize(&size, root, "", 1, 1)) || size == 0) {
        return 0x80000000u;
    }
    std::unique_ptr<unsigned char[]> data(new (std::nothrow) unsigned char[size]);
    if (!data) {
        return 0x80000001u;
    }
    unsigned int written = 0;
    unsigned char setTag = 0;
    if (resultFailed(facade->exportData(data.get(), &written, size, root, "", 1, nullptr, 0, 1, 0, 0, 1, &setTag)) ||
        written > size) {
        return 0x80000000u;
    }
    MMS::T_EXPORT_TAG header;
    unsigned char order = 0;
    unsigned char tagDigest[kDigestSize];
    if (resultFailed(MMS::ExportDataAnalyzer::readExportTagHeader(&header, &order, data.get(), written)) ||
        !hexDigest(header.uuid, tagDigest)) {
        return 0x80000000u;
    }
    jlib_MD5_CTX context;
    jlib_MD5Init(&context);
    jlib_MD5Update(&context, data.get(), written);
    jlib_MD5Final(content, &context);
    std::memcpy(structure, tagDigest, kDigestSize);
    return 0;
}

void FactorConverter::mmsFactorToCommFactor(ConvertedInfoOnSend& sendInfo, bool isServer, unsigned int ownFactor,
                                            unsigned int prmFactor)
{
    if (isServer && prmFactor != ownFactor) {
        sendInfo.commFactor = MmsSynchronizerProtocol::kFactorOther;
    } else {
        sendInfo.commFactor = MmsSynchronizerProtocol::kFactorOwn;
    }
}

void FactorConverter::commFactorToMmsFactor(ConvertedInfoOnReceive& receiveInfo, bool isServer,
                                            unsigned int ownFactor, unsigned int commFactor)
{
    receiveInfo.setChecker = nullptr;
    if (isServer) {
        receiveInfo.apply = true;
        receiveInfo.mmsFactor = static_cast<unsigned char>(ownFactor);
        receiveInfo.notifyOption = 1;
        return;
    }
    // An echo of this end's own change comes back as 160 and is dropped.
    receiveInfo.apply = commFactor != MmsSynchronizerProtocol::kFactorOwn;
    receiveInfo.mmsFactor = static_cast<unsigned char>(MmsSynchronizerProtocol::kFactorBlock);
    receiveInfo.notifyOption = 0;
}

unsigned int FactorConverter::commFactorForSetParamBlock(bool, unsigned int)
{
    return MmsSynchronizerProtocol::kFactorBlock;
}

SetChecker& SetChecker::instance()
{
    static SetChecker checker;
    return checker;
}

}  // namespace ComControl

#include "comctrl/Core/comctrl_FileTransfererProtocol.h"
#include "jlib/jlib_result.h"

#include "comctrl/Core/comctrl_TransferItems.h"

namespace ComControl {

namespace {



// A message of the four common items alone.
unsigned int encodePlain(unsigned int command, unsigned char* buffer, unsigned int size, unsigned int* length,
                         const char* name, const char* file, unsigned int id, unsigned int answer)
{
    if (buffer == nullptr || length == nullptr || file == nullptr) {
        return kCnpErrArgument;
    }
    const TransferItems items = {answer, id, name, file};
    return items.write(buffer, size, command, 4).finish(length);
}

unsigned int decodePlain(unsigned int command, bool request, const unsigned char* message, unsigned int length,
                         const char** name, const char** file, unsigned int* id, unsigned int* answer)
{
    if (message == nullptr || name == nullptr || file == nullptr || id == nullptr || (!request && answer == nullptr)) {
        return kCnpErrArgument;
    }
    CnpReader reader(message, length);
    TransferItems items = {0, 0, nullptr, nullptr};
    const unsigned int result = items.read(reader, message, length, command, true);
    if (resultFailed(result)) {
        return result;
    }
    *name = items.name;
    *file = items.file;
    *id = items.id;
    if (!request) {
        *answer = items.answer;
    }
    return 0;
}

}  // namespace

unsigned int FileTransfererProtocol::Encode_StartSend(unsigned char* buffer, unsigned int size, unsigned int* length,
                                        const char* name, const char* file, unsigned int fileSize, unsigned int id)
{
    if (buffer == nullptr || length == nullptr || file == nullptr) {
        return kCnpErrArgument;
    }
    const TransferItems items = {0, id, name, file};
    return items.write(buffer, size, kStartSend, 5).u32(fileSize).finish(length);
}

unsigned int FileTransfererProtocol::Decode_StartSend(const unsigned char* message, unsigned int length, const char** name,
                                        const char** file, unsigned int* fileSize, unsigned int* id)
{
    if (message == nullptr || name == nullptr || file == nullptr || fileSize == nullptr || id == nullptr) {
        return kCnpErrArgument;
    }
    CnpReader reader(message, length);
    TransferItems items = {0, 0, nullptr, nullptr};
    unsigned int result = items.read(reader, message, length, kStartSend, true);
    unsigned int sizeValue = 0;
    if (!resultFailed(result)) {
        result = reader.u32(sizeValue);
    }
    if (resultFailed(result)) {
        return result;
    }
    *name = items.name;
    *file = items.file;
    *fileSize = sizeValue;
    *id = items.id;
    return 0;
}

unsigned int FileTransfererProtocol::Encode_StartSendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                              const char* name, const char* file, unsigned int id,
                                              unsigned int answer)
{
    return encodePlain(kStartSendAnswer, buffer, size, length, name, file, id, answer);
}

unsigned int FileTransfererProtocol::Decode_StartSendAnswer(const unsigned char* message, unsigned int length, const char** name,
                                              const char** file, unsigned int* id, unsigned int* answer)
{
    return decodePlain(kStartSendAnswer, false, message, length, name, file, id, answer);
}

unsigned int FileTransfererProtocol::Encode_ReqSend(unsigned char* buffer, unsigned int size, unsigned int* length,
                                      const char* name, const char* file, unsigned int id)
{
    return encodePlain(kReqSend, buffer, size, length, name, file, id, 0);
}

unsigned int FileTransfererProtocol::Decode_ReqSend(const unsigned char* message, unsigned int length, const char** name,
                                      const char** file, unsigned int* id)
{
    return decodePlain(kReqSend, true, message, length, name, file, id, nullptr);
}

unsigned int FileTransfererProtocol::Encode_ReqSendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                            const char* name, const char* file, unsigned int id, unsigned int answer)
{
    return encodePlain(kReqSendAnswer, buffer, size, length, name, file, id, answer);
}

unsigned int FileTransfererProtocol::Decode_ReqSendAnswer(const unsigned char* message, unsigned int length, const char** name,
                                            const char** file, unsigned int* id, unsigned int* answer)
{
    return decodePlain(kReqSendAnswer, false, message, length, name, file, id, answer);
}

unsigned int FileTransfererProtocol::Encode_Send(unsigned char* buffer, unsigned int size, unsigned int* length, const char* name,
                                   const char* file, unsigned int offset, const unsigned char* data,
                                   unsigned int dataLength, bool last, unsigned int id)
{
    if (buffer == nullptr || length == nullptr || file == nullptr || (data == nullptr && dataLength > 0) ||
        dataLength > kMaxPieceSize) {
        return kCnpErrArgument;
    }
    const TransferItems items = {0, id, name, file};
    return items.write(buffer, size, kSend, 7)
        .u32(offset)
        .bytes(data, dataLength)
        .u16(last ? 1 : 0)
        .finish(length);
}

unsigned int FileTransfererProtocol::Decode_Send(const unsigned char* message, unsigned int length, const char** name,
                                   const char** file, unsigned int* offset, const unsigned char** data,
                                   unsigned int* dataLength, bool* last, unsigned int* id)
{
    if (message == nullptr || name == nullptr || file == nullptr || offset == nullptr || data == nullptr ||
        dataLength == nullptr || last == nullptr || id == nullptr) {
        return kCnpErrArgument;
    }
    CnpReader reader(message, length);
    TransferItems items = {0, 0, nullptr, nullptr};
    unsigned int result = items.read(reader, message, length, kSend, true);
    unsigned int at = 0;
    const unsigned char* piece = nullptr;
    unsigned int pieceLength = 0;
    unsigned short flag = 0;
    if (!resultFailed(result)) {
        result = reader.u32(at);
    }
    if (!resultFailed(result)) {
        result = reader.bytes(piece, pieceLength);
    }
    if (!resultFailed(result)) {
        result = reader.u16(flag);
    }
    if (resultFailed(result)) {
        return result;
    }
    if (pieceLength > kMaxPieceSize) {
        return kCnpErrParse;
    }
    *name = items.name;
    *file = items.file;
    *offset = at;
    *data = piece;
    *dataLength = pieceLength;
    *last = flag != 0;
    *id = items.id;
    return 0;
}

unsigned int FileTransfererProtocol::Encode_SendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                         const char* name, const char* file, unsigned int offset,
                                         unsigned int pieceLength, unsigned int id, unsigned int answer)
{
    if (buffer == nullptr || length == nullptr || file == nullptr) {
        return kCnpErrArgument;
    }
    const TransferItems items = {answer, id, name, file};
    return items.write(buffer, size, kSendAnswer, 6).u32(offset).u32(pieceLength).finish(length);
}

unsigned int FileTransfererProtocol::Decode_SendAnswer(const unsigned char* message, unsigned int length, const char** name,
                                         const char** file, unsigned int* offset, unsigned int* pieceLength,
                                         unsigned int* id, unsigned int* answer)
{
    if (message == nullptr || name == nullptr || file == nullptr || offset == nullptr || pieceLength == nullptr ||
        id == nullptr || answer == nullptr) {
        return kCnpErrArgument;
    }
    CnpReader reader(message, length);
    TransferItems items = {0, 0, nullptr, nullptr};
    unsigned int result = items.read(reader, message, length, kSendAnswer, true);
    unsigned int at = 0;
    unsigned int written = 0;
    if (!resultFailed(result)) {
        result = reader.u32(at);
    }
    if (!resultFailed(result)) {
        result = reader.u32(written);
    }
    if (resultFailed(result)) {
        return result;
    }
    *name = items.name;
    *file = items.file;
    *offset = at;
    *pieceLength = written;
    *id = items.id;
    *answer = items.answer;
    return 0;
}

unsigned int FileTransfererProtocol::Encode_Cancel(unsigned char* buffer, unsigned int size, unsigned int* length, const char* name,
                                     const char* file, unsigned int id)
{
    return encodePlain(kCancel, buffer, size, length, name, file, id, 0);
}

unsigned int FileTransfererProtocol::Decode_Cancel(const unsigned char* message, unsigned int length, const char** name,
                                     const char** file, unsigned int* id)
{
    return decodePlain(kCancel, true, message, length, name, file, id, nullptr);
}

unsigned int FileTransfererProtocol::Encode_CancelAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                           const char* name, const char* file, unsigned int id, unsigned int answer)
{
    return encodePlain(kCancelAnswer, buffer, size, length, name, file, id, answer);
}

unsigned int FileTransfererProtocol::Decode_CancelAnswer(const unsigned char* message, unsigned int length, const char** name,
                                           const char** file, unsigned int* id, unsigned int* answer)
{
    return decodePlain(kCancelAnswer, false, message, length, name, file, id, answer);
}

unsigned int FileTransfererProtocol::Encode_Remove(unsigned char* buffer, unsigned int size, unsigned int* length, const char* name,
                                     const char* file, unsigned int id)
{
    return encodePlain(kRemove, buffer, size, length, name, file, id, 0);
}

unsigned int FileTransfererProtocol::Decode_Remove(const unsigned char* message, unsigned int length, const char** name,
                                     const char** file, unsigned int* id)
{
    return decodePlain(kRemove, true, message, length, name, file, id, nullptr);
}

unsigned int FileTransfererProtocol::Encode_RemoveAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                           const char* name, const char* file, unsigned int id, unsigned int answer)
{
    return encodePlain(kRemoveAnswer, buffer, size, length, name, file, id, answer);
}

unsigned int FileTransfererProtocol::Decode_RemoveAnswer(const unsigned char* message, unsigned int length, const char** name,
                                           const char** file, unsigned int* id, unsigned int* answer)
{
    return decodePlain(kRemoveAnswer, false, message, length, name, file, id, answer);
}

}  // namespace ComControl

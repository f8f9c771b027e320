/*
 * Encodes and decodes three directory requests and their answers, each carrying a directory name
 * and an id. The public methods only pick a command and forward to the local encode and decode,
 * which leave the item layout to TransferItems. Requests take the same path as answers, with the
 * answer value fixed at 0 on writing and dropped on reading. Nothing is kept between calls, so
 * pairing an answer with its request by id is up to the caller.
 */
#include "comctrl/Core/comctrl_DirectorySynchronizeProtocol.h"

#include "comctrl/Core/comctrl_TransferItems.h"

#include <cstring>

namespace ComControl {

namespace {


unsigned int encode(unsigned int command, unsigned char* buffer, unsigned int size, unsigned int* length,
                    const char* directoryName, unsigned int id, unsigned int answer)
{
    if (buffer == nullptr || length == nullptr) {
        return kCnpErrArgument;
    }
    // The values are matched by position: answer first, then id. Both are unsigned int, so
    // swapping them would still compile and send them in each other's place.
    const TransferItems items = {answer, id, directoryName, nullptr};
    // finish writes the length field and sets *length only on success, so the caller must not use
    // *length after a failure.
    return items.write(buffer, size, command, 3).finish(length);
}

unsigned int decode(unsigned int command, bool request, const unsigned char* message, unsigned int length,
                    const char* expectedName, unsigned int* id, unsigned int* answer)
{
    // answer may be null for a request because it is written only when request is false.
    if (message == nullptr || expectedName == nullptr || id == nullptr || (!request && answer == nullptr)) {
        return kCnpErrArgument;
    }
    CnpReader reader(message, length);
    TransferItems items = {0, 0, nullptr, nullptr};
    const unsigned int result = items.read(reader, message, length, command, false);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    // The comparison is exact, including case, and runs only after the message itself was read
    // successfully.
    if (std::strcmp(items.name, expectedName) != 0) {
        // A code of its own lets the caller tell a readable message about another directory from a
        // malformed one. id and answer are left untouched.
        return DirectorySynchronizeProtocol::kOtherDirectory;
    }
    *id = items.id;
    if (!request) {
        *answer = items.answer;
    }
    return 0;
}

}  // namespace

// The fixed 0 fills the answer slot, which a request does not use.
unsigned int DirectorySynchronizeProtocol::Encode_StartDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                           const char* directoryName, unsigned int id)
{
    return encode(kStartDirSync, buffer, size, length, directoryName, id, 0);
}

unsigned int DirectorySynchronizeProtocol::Decode_StartDirSync(const unsigned char* message, unsigned int length,
                                           const char* expectedName, unsigned int* id)
{
    return decode(kStartDirSync, true, message, length, expectedName, id, nullptr);
}

// The answer code is handed on as given, without any mapping here.
unsigned int DirectorySynchronizeProtocol::Encode_StartDirSyncAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                                 const char* directoryName, unsigned int id, unsigned int answer)
{
    return encode(kStartDirSyncAnswer, buffer, size, length, directoryName, id, answer);
}

// Passing false makes answer mandatory: a null pointer is refused before anything is read.
unsigned int DirectorySynchronizeProtocol::Decode_StartDirSyncAnswer(const unsigned char* message, unsigned int length,
                                                 const char* expectedName, unsigned int* id, unsigned int* answer)
{
    return decode(kStartDirSyncAnswer, false, message, length, expectedName, id, answer);
}

// Only the command sets this message apart from the start and finish requests; the arguments are
// handled alike.
unsigned int DirectorySynchronizeProtocol::Encode_ReqDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                         const char* directoryName, unsigned int id)
{
    return encode(kReqDirSync, buffer, size, length, directoryName, id, 0);
}

unsigned int DirectorySynchronizeProtocol::Decode_ReqDirSync(const unsigned char* message, unsigned int length, const char* expectedName,
                                         unsigned int* id)
{
    return decode(kReqDirSync, true, message, length, expectedName, id, nullptr);
}

unsigned int DirectorySynchronizeProtocol::Encode_ReqDirSyncAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                               const char* directoryName, unsigned int id, unsigned int answer)
{
    return encode(kReqDirSyncAnswer, buffer, size, length, directoryName, id, answer);
}

// A return of 0 says only that the message was read and the name matched. What the peer replied is
// in *answer, so callers need to check both.
unsigned int DirectorySynchronizeProtocol::Decode_ReqDirSyncAnswer(const unsigned char* message, unsigned int length,
                                               const char* expectedName, unsigned int* id, unsigned int* answer)
{
    return decode(kReqDirSyncAnswer, false, message, length, expectedName, id, answer);
}

// Nothing here requires a start or a request to have come first; keeping that order is the
// caller's job.
unsigned int DirectorySynchronizeProtocol::Encode_FinishDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                            const char* directoryName, unsigned int id)
{
    return encode(kFinishDirSync, buffer, size, length, directoryName, id, 0);
}

unsigned int DirectorySynchronizeProtocol::Decode_FinishDirSync(const unsigned char* message, unsigned int length,
                                            const char* expectedName, unsigned int* id)
{
    return decode(kFinishDirSync, true, message, length, expectedName, id, nullptr);
}

unsigned int DirectorySynchronizeProtocol::Encode_FinishDirSyncAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                                  const char* directoryName, unsigned int id, unsigned int answer)
{
    return encode(kFinishDirSyncAnswer, buffer, size, length, directoryName, id, answer);
}

// On failure neither *id nor *answer is written, so values from an earlier call stay in them.
unsigned int DirectorySynchronizeProtocol::Decode_FinishDirSyncAnswer(const unsigned char* message, unsigned int length,
                                                  const char* expectedName, unsigned int* id, unsigned int* answer)
{
    return decode(kFinishDirSyncAnswer, false, message, length, expectedName, id, answer);
}

}  // namespace ComControl

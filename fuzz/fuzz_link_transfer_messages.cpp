// File and directory messages from a peer: names of at most 23 and file
// names of at most 255 characters, pieces of at most 2048 bytes, all
// inside the message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "comctrl/Core/comctrl_DirectorySynchronizeProtocol.h"
#include "comctrl/Core/comctrl_FileTransfererProtocol.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

typedef ComControl::FileTransfererProtocol Files;
typedef ComControl::DirectorySynchronizeProtocol Directories;

const unsigned char* g_begin = nullptr;
const unsigned char* g_end = nullptr;

void checkText(const char* text, size_t bound)
{
    if (text == nullptr) {
        std::abort();
    }
    const size_t n = std::strlen(text);
    if (n > bound) {
        std::abort();
    }
    // An empty text may be the decoder's own.
    if (n > 0 && (reinterpret_cast<const unsigned char*>(text) < g_begin ||
                  reinterpret_cast<const unsigned char*>(text) + n + 1 > g_end)) {
        std::abort();
    }
}

void checkNames(unsigned int result, const char* name, const char* file)
{
    if (result == 0) {
        checkText(name, 23);
        checkText(file, 255);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = (dbgSetDbgMode(0), true);
    (void)quiet;
    if (size > 8192) {
        return 0;
    }
    std::vector<unsigned char> copy(data, data + size);
    // Most inputs are made well-formed in their header, so that the items
    // behind it are reached: version, length and one of the commands.
    static const unsigned int kCommands[] = {Files::kStartSend,     Files::kStartSendAnswer,   Files::kReqSend,
                                             Files::kReqSendAnswer, Files::kSend,              Files::kSendAnswer,
                                             Files::kCancel,        Files::kCancelAnswer,      Files::kRemove,
                                             Files::kRemoveAnswer,  Directories::kStartDirSync, Directories::kReqDirSync,
                                             Directories::kFinishDirSyncAnswer};
    if (size >= 9 && (data[0] & 0x80) == 0) {
        const unsigned int command = kCommands[data[5] % (sizeof(kCommands) / sizeof(kCommands[0]))];
        const unsigned int rest = static_cast<unsigned int>(size - 5);
        const unsigned char header[8] = {0x11,
                                         static_cast<unsigned char>(rest >> 24),
                                         static_cast<unsigned char>(rest >> 16),
                                         static_cast<unsigned char>(rest >> 8),
                                         static_cast<unsigned char>(rest),
                                         static_cast<unsigned char>(command >> 16),
                                         static_cast<unsigned char>(command >> 8),
                                         static_cast<unsigned char>(command)};
        std::memcpy(copy.data(), header, sizeof(header));
    }
    const unsigned char* message = copy.empty() ? reinterpret_cast<const unsigned char*>("") : copy.data();
    g_begin = message;
    g_end = message + size;
    const unsigned int length = static_cast<unsigned int>(size);

    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int id = 0;
    unsigned int answer = 0;
    unsigned int value = 0;
    checkNames(Files::Decode_StartSend(message, length, &name, &file, &value, &id), name, file);
    checkNames(Files::Decode_StartSendAnswer(message, length, &name, &file, &id, &answer), name, file);
    checkNames(Files::Decode_ReqSend(message, length, &name, &file, &id), name, file);
    checkNames(Files::Decode_ReqSendAnswer(message, length, &name, &file, &id, &answer), name, file);
    checkNames(Files::Decode_Cancel(message, length, &name, &file, &id), name, file);
    checkNames(Files::Decode_CancelAnswer(message, length, &name, &file, &id, &answer), name, file);
    checkNames(Files::Decode_Remove(message, length, &name, &file, &id), name, file);
    checkNames(Files::Decode_RemoveAnswer(message, length, &name, &file, &id, &answer), name, file);
    unsigned int pieceLength = 0;
    checkNames(Files::Decode_SendAnswer(message, length, &name, &file, &value, &pieceLength, &id, &answer), name,
               file);
    const unsigned char* piece = nullptr;
    bool last = false;
    const unsigned int sent = Files::Decode_Send(message, length, &name, &file, &value, &piece, &pieceLength, &last, &id);
    checkNames(sent, name, file);
    if (sent == 0 && (pieceLength > Files::kMaxPieceSize ||
                      (piece != nullptr && (piece < g_begin || piece + pieceLength > g_end)) ||
                      (piece == nullptr) != (pieceLength == 0))) {
        std::abort();
    }

    // The directory name expected is the one the message names, when it
    // reads as text at all, so that matching messages pass.
    const char* expected = size > 32 ? reinterpret_cast<const char*>(message + 32) : "SceneA";
    if (std::memchr(expected, 0, static_cast<size_t>(g_end - reinterpret_cast<const unsigned char*>(expected))) ==
        nullptr) {
        expected = "SceneA";
    }
    (void)Directories::Decode_StartDirSync(message, length, expected, &id);
    (void)Directories::Decode_StartDirSyncAnswer(message, length, expected, &id, &answer);
    (void)Directories::Decode_ReqDirSync(message, length, expected, &id);
    (void)Directories::Decode_ReqDirSyncAnswer(message, length, expected, &id, &answer);
    (void)Directories::Decode_FinishDirSync(message, length, expected, &id);
    (void)Directories::Decode_FinishDirSyncAnswer(message, length, expected, &id, &answer);
    return 0;
}

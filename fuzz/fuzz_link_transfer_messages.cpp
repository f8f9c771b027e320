// File and directory messages from a peer: names of at most 23 and file
// names of at most 255 characters, pieces of at most 2048 bytes, all
// inside the message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "LinkFuzzSupport.h"
#include "comctrl/Core/comctrl_DirectorySynchronizeProtocol.h"
#include "comctrl/Core/comctrl_FileTransfererProtocol.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

// Feeds one message to the decoders of the file transfer and directory synchronisation protocols
// in turn. An input byte picks the command handed to the Message, whose data and size the decoders
// then read. File decoder results go through checkNames, and Decode_Send has its piece checked as
// well; the directory decoders' results are dropped, so they are only exercised.
typedef ComControl::FileTransfererProtocol Files;
typedef ComControl::DirectorySynchronizeProtocol Directories;

// The table's length is the modulus for the command byte, so adding or moving an entry changes
// which command an existing input picks.
const unsigned int kCommands[] = {Files::kStartSend,     Files::kStartSendAnswer,     Files::kReqSend,
                                  Files::kReqSendAnswer, Files::kSend,                Files::kSendAnswer,
                                  Files::kCancel,        Files::kCancelAnswer,        Files::kRemove,
                                  Files::kRemoveAnswer,  Directories::kStartDirSync,  Directories::kReqDirSync,
                                  Directories::kFinishDirSyncAnswer};

// A non-zero result skips both tests, so name and file may then be null or left over from another
// decoder.
void checkNames(const linkfuzz::Message& m, unsigned int result, const char* name, const char* file)
{
    if (result == 0) {
        m.text(name, 23);
        m.text(file, 255);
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
    // Byte 5 exists only from six bytes on; shorter inputs use command 0. With 13 entries a byte
    // of 30 gives index 4, kSend.
    const unsigned int command = size > 5 ? kCommands[data[5] % (sizeof(kCommands) / sizeof(kCommands[0]))] : 0;
    const linkfuzz::Message m(data, size, command);
    const unsigned char* message = m.data();
    const unsigned int length = m.size();

    const char* name = nullptr;
    const char* file = nullptr;
    unsigned int id = 0;
    unsigned int answer = 0;
    unsigned int value = 0;
    // Every decoder gets the same message whatever command was picked, so each also meets commands
    // that are not its own.
    checkNames(m, Files::Decode_StartSend(message, length, &name, &file, &value, &id), name, file);
    checkNames(m, Files::Decode_StartSendAnswer(message, length, &name, &file, &id, &answer), name, file);
    checkNames(m, Files::Decode_ReqSend(message, length, &name, &file, &id), name, file);
    checkNames(m, Files::Decode_ReqSendAnswer(message, length, &name, &file, &id, &answer), name, file);
    checkNames(m, Files::Decode_Cancel(message, length, &name, &file, &id), name, file);
    checkNames(m, Files::Decode_CancelAnswer(message, length, &name, &file, &id, &answer), name, file);
    checkNames(m, Files::Decode_Remove(message, length, &name, &file, &id), name, file);
    checkNames(m, Files::Decode_RemoveAnswer(message, length, &name, &file, &id, &answer), name, file);
    unsigned int pieceLength = 0;
    checkNames(m, Files::Decode_SendAnswer(message, length, &name, &file, &value, &pieceLength, &id, &answer), name,
               file);
    const unsigned char* piece = nullptr;
    bool last = false;
    const unsigned int sent = Files::Decode_Send(message, length, &name, &file, &value, &piece, &pieceLength, &last, &id);
    checkNames(m, sent, name, file);
    // pieceLength is shared with Decode_SendAnswer, so it describes a piece only once Decode_Send
    // has returned 0.
    if (sent == 0) {
        // Pointer and length must agree: a null piece with length 10 aborts, and so does a
        // non-null piece with length 0.
        if (pieceLength > Files::kMaxPieceSize || (piece == nullptr) != (pieceLength == 0)) {
            std::abort();
        }
        if (piece != nullptr) {
            m.inside(piece, pieceLength);
        }
    }

    // The directory name expected is the text at offset 32 when there is
    // one, so that matching messages pass.
    const char* expected = "SceneA";
    // The length test comes first because length - 32 is unsigned and would wrap for a shorter
    // message. The zero byte must lie inside the message, or expected would have no end there; a
    // 40-byte message is searched from offset 32 to 39.
    if (length > 32 && std::memchr(message + 32, 0, length - 32) != nullptr) {
        expected = reinterpret_cast<const char*>(message + 32);
    }
    (void)Directories::Decode_StartDirSync(message, length, expected, &id);
    (void)Directories::Decode_StartDirSyncAnswer(message, length, expected, &id, &answer);
    (void)Directories::Decode_ReqDirSync(message, length, expected, &id);
    (void)Directories::Decode_ReqDirSyncAnswer(message, length, expected, &id, &answer);
    (void)Directories::Decode_FinishDirSync(message, length, expected, &id);
    (void)Directories::Decode_FinishDirSyncAnswer(message, length, expected, &id, &answer);
    return 0;
}

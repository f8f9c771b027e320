// Messages of a file transferer: start, request, data pieces, cancel and
// remove of one file. Every message carries an answer code (0 in a
// request), the sender's id, the transferer's name (at most 23
// characters) and the file name (at most 255); strings and pieces that a
// decoder returns point into the message.
#ifndef COMCTRL_CORE_FILETRANSFERERPROTOCOL_H
#define COMCTRL_CORE_FILETRANSFERERPROTOCOL_H

namespace ComControl {

class FileTransfererProtocol {
public:
    static constexpr unsigned int kStartSend = 0x020101u;
    static constexpr unsigned int kStartSendAnswer = 0x020110u;
    static constexpr unsigned int kReqSend = 0x020201u;
    static constexpr unsigned int kReqSendAnswer = 0x020210u;
    static constexpr unsigned int kSend = 0x020301u;
    static constexpr unsigned int kSendAnswer = 0x020310u;
    static constexpr unsigned int kCancel = 0x020401u;
    static constexpr unsigned int kCancelAnswer = 0x020410u;
    static constexpr unsigned int kRemove = 0x020501u;
    static constexpr unsigned int kRemoveAnswer = 0x020510u;
    static constexpr unsigned int kMaxPieceSize = 2048;

    static unsigned int Encode_StartSend(unsigned char* buffer, unsigned int size, unsigned int* length,
                                         const char* name, const char* file, unsigned int fileSize, unsigned int id);
    static unsigned int Decode_StartSend(const unsigned char* message, unsigned int length, const char** name,
                                         const char** file, unsigned int* fileSize, unsigned int* id);
    static unsigned int Encode_StartSendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                               const char* name, const char* file, unsigned int id,
                                               unsigned int answer);
    static unsigned int Decode_StartSendAnswer(const unsigned char* message, unsigned int length, const char** name,
                                               const char** file, unsigned int* id, unsigned int* answer);
    static unsigned int Encode_ReqSend(unsigned char* buffer, unsigned int size, unsigned int* length,
                                       const char* name, const char* file, unsigned int id);
    static unsigned int Decode_ReqSend(const unsigned char* message, unsigned int length, const char** name,
                                       const char** file, unsigned int* id);
    static unsigned int Encode_ReqSendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                             const char* name, const char* file, unsigned int id,
                                             unsigned int answer);
    static unsigned int Decode_ReqSendAnswer(const unsigned char* message, unsigned int length, const char** name,
                                             const char** file, unsigned int* id, unsigned int* answer);
    // data may be null for an empty piece; last marks the file's last piece.
    static unsigned int Encode_Send(unsigned char* buffer, unsigned int size, unsigned int* length, const char* name,
                                    const char* file, unsigned int offset, const unsigned char* data,
                                    unsigned int dataLength, bool last, unsigned int id);
    static unsigned int Decode_Send(const unsigned char* message, unsigned int length, const char** name,
                                    const char** file, unsigned int* offset, const unsigned char** data,
                                    unsigned int* dataLength, bool* last, unsigned int* id);
    static unsigned int Encode_SendAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                          const char* name, const char* file, unsigned int offset,
                                          unsigned int pieceLength, unsigned int id, unsigned int answer);
    static unsigned int Decode_SendAnswer(const unsigned char* message, unsigned int length, const char** name,
                                          const char** file, unsigned int* offset, unsigned int* pieceLength,
                                          unsigned int* id, unsigned int* answer);
    static unsigned int Encode_Cancel(unsigned char* buffer, unsigned int size, unsigned int* length, const char* name,
                                      const char* file, unsigned int id);
    static unsigned int Decode_Cancel(const unsigned char* message, unsigned int length, const char** name,
                                      const char** file, unsigned int* id);
    static unsigned int Encode_CancelAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                            const char* name, const char* file, unsigned int id,
                                            unsigned int answer);
    static unsigned int Decode_CancelAnswer(const unsigned char* message, unsigned int length, const char** name,
                                            const char** file, unsigned int* id, unsigned int* answer);
    static unsigned int Encode_Remove(unsigned char* buffer, unsigned int size, unsigned int* length, const char* name,
                                      const char* file, unsigned int id);
    static unsigned int Decode_Remove(const unsigned char* message, unsigned int length, const char** name,
                                      const char** file, unsigned int* id);
    static unsigned int Encode_RemoveAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                            const char* name, const char* file, unsigned int id,
                                            unsigned int answer);
    static unsigned int Decode_RemoveAnswer(const unsigned char* message, unsigned int length, const char** name,
                                            const char** file, unsigned int* id, unsigned int* answer);
    static unsigned int getMaxBufferSize() { return 2388; }
};

}  // namespace ComControl

#endif  // COMCTRL_CORE_FILETRANSFERERPROTOCOL_H

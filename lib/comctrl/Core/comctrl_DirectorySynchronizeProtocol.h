// Messages of a directory synchroniser: start, request and finish of the
// synchronisation of one directory; each an answer code, the sender's id
// and the directory name, which the decoders compare with the expected
// one (0x80000006 when it differs).
#ifndef COMCTRL_CORE_DIRECTORYSYNCHRONIZEPROTOCOL_H
#define COMCTRL_CORE_DIRECTORYSYNCHRONIZEPROTOCOL_H

namespace ComControl {

class DirectorySynchronizeProtocol {
public:
    static constexpr unsigned int kStartDirSync = 0x040101u;
    static constexpr unsigned int kStartDirSyncAnswer = 0x040110u;
    static constexpr unsigned int kReqDirSync = 0x040201u;
    static constexpr unsigned int kReqDirSyncAnswer = 0x040210u;
    static constexpr unsigned int kFinishDirSync = 0x040301u;
    static constexpr unsigned int kFinishDirSyncAnswer = 0x040310u;
    static constexpr unsigned int kOtherDirectory = 0x80000006u;

    static unsigned int Encode_StartDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                            const char* directoryName, unsigned int id);
    static unsigned int Decode_StartDirSync(const unsigned char* message, unsigned int length,
                                            const char* expectedName, unsigned int* id);
    static unsigned int Encode_StartDirSyncAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                                  const char* directoryName, unsigned int id, unsigned int answer);
    static unsigned int Decode_StartDirSyncAnswer(const unsigned char* message, unsigned int length,
                                                  const char* expectedName, unsigned int* id, unsigned int* answer);
    static unsigned int Encode_ReqDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                          const char* directoryName, unsigned int id);
    static unsigned int Decode_ReqDirSync(const unsigned char* message, unsigned int length, const char* expectedName,
                                          unsigned int* id);
    static unsigned int Encode_ReqDirSyncAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                                const char* directoryName, unsigned int id, unsigned int answer);
    static unsigned int Decode_ReqDirSyncAnswer(const unsigned char* message, unsigned int length,
                                                const char* expectedName, unsigned int* id, unsigned int* answer);
    static unsigned int Encode_FinishDirSync(unsigned char* buffer, unsigned int size, unsigned int* length,
                                             const char* directoryName, unsigned int id);
    static unsigned int Decode_FinishDirSync(const unsigned char* message, unsigned int length,
                                             const char* expectedName, unsigned int* id);
    static unsigned int Encode_FinishDirSyncAnswer(unsigned char* buffer, unsigned int size, unsigned int* length,
                                                   const char* directoryName, unsigned int id, unsigned int answer);
    static unsigned int Decode_FinishDirSyncAnswer(const unsigned char* message, unsigned int length,
                                                   const char* expectedName, unsigned int* id, unsigned int* answer);
    static unsigned int getMaxBufferSize() { return 56; }
};

}  // namespace ComControl

#endif  // COMCTRL_CORE_DIRECTORYSYNCHRONIZEPROTOCOL_H

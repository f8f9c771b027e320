// A Dante module at the far end of the card-slot UART: it reads the host's
// frames with the library's own codec, answers requests as the module does
// and sends notifications and damaged frames on demand.
#ifndef BCA_TESTS_BCAMODULESIM_H
#define BCA_TESTS_BCAMODULESIM_H

#include "bca/bca_types.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace bcatest {

struct SimFrame {
    uint8_t category = 0;
    uint8_t command = 0;
    uint8_t index = 0;
    uint8_t status = 0;
    std::vector<uint8_t> payload;
};

// How a frame the module sends is damaged.
enum class Fault {
    None,
    BadChecksum,   // the sum byte is off by one
    BadEscape,     // 0xFD 0x41 inside the payload
    BareEnd,       // an unescaped 0xFE inside the payload
    WrongLength,   // the length field counts one byte more
    StartInside,   // a new 0xFF cuts the frame short
    Oversize,      // more than 4096 bytes between start and end
    Truncated,     // the frame stops half way (an idle gap follows)
};

// One firmware block as the module received it.
struct SimBlock {
    uint16_t number = 0;
    uint16_t length = 0;
};

// How the module answers firmware blocks.
enum class BlockAnswers {
    Normal,      // once, with the block's number and length
    Twice,       // every answer sent twice
    StaleIndex,  // the index byte of the block before
    Silent,      // no answer at all
};

class BcaModuleSim {
public:
    // Takes one end of a connected socket pair (closed by the simulator).
    explicit BcaModuleSim(int fd);
    ~BcaModuleSim();
    BcaModuleSim(const BcaModuleSim&) = delete;
    BcaModuleSim& operator=(const BcaModuleSim&) = delete;

    // Answer status per command for requests (default 0, status 0).
    void setStatus(uint8_t command, uint8_t status);
    void setAnswerPayload(uint8_t command, std::vector<uint8_t> payload);
    // Answers nothing while off.
    void setAnswering(bool on);

    // Firmware update: blocks received in order, the image they carry,
    // how blocks are answered, the nth block (from 0) refused with a
    // status, and the progress notice 240 once the last block is in.
    std::vector<SimBlock> blocks();
    std::vector<uint8_t> image();
    void setBlockAnswers(BlockAnswers mode);
    void failBlock(unsigned int nth, uint8_t status);
    void setFinishNotice(bool on);
    // Forgets the blocks, the image and the refusals.
    void clearUpdate();

    void send(const SimFrame& frame, Fault fault = Fault::None);
    void sendRaw(const std::vector<uint8_t>& bytes);

    // Frames received that passed the checks, in order.
    std::vector<SimFrame> received();
    unsigned int badFrames();

    // Answers requests in place of the fixed status and payload when it
    // returns true; frames put in `after` are sent after the answer (the
    // module's notifications). Called on the simulator's thread.
    using Responder = std::function<bool(const SimFrame& request, SimFrame& answer, std::vector<SimFrame>& after)>;
    void setResponder(Responder responder);

    // Wire form of a frame as the module sends it (none faults only).
    static std::vector<uint8_t> wire(const SimFrame& frame, Fault fault = Fault::None);

private:
    void run();
    void onFrame(const std::vector<uint8_t>& raw);

    int m_Fd;
    int m_StopPipe[2] = {-1, -1};
    std::thread m_Thread;
    std::mutex m_Lock;
    std::mutex m_WriteLock;
    std::map<uint8_t, uint8_t> m_Status;
    std::map<uint8_t, std::vector<uint8_t>> m_Payload;
    bool m_Answering = true;
    std::vector<SimBlock> m_Blocks;
    std::vector<uint8_t> m_Image;
    BlockAnswers m_BlockAnswers = BlockAnswers::Normal;
    std::map<unsigned int, uint8_t> m_FailBlock;
    bool m_FinishNotice = false;
    std::vector<SimFrame> m_Received;
    unsigned int m_BadFrames = 0;
    Responder m_Responder;
};

}  // namespace bcatest

#endif  // BCA_TESTS_BCAMODULESIM_H

// The serial port of the desktop build over the POSIX terminal interface.
// One receive thread per open port waits on the device and on its pipes,
// writes the queued bytes and makes every observer call.
#ifndef UI_PLIO_COMPORT_COMMPORTMAC_H
#define UI_PLIO_COMPORT_COMMPORTMAC_H

#include "UI/PLIO/ComPort/CQueBuf.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "UI/PLIO/ComPort/u2s_parser.h"

#include <sys/types.h>
#include <termios.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace COMM {

class CommPortMac : public ICommPort {
public:
    // Room for the largest frame a user builds (the recorder host's frames
    // reach 2048 bytes); a pass of the receive loop writes one chunk.
    static const unsigned int kStreamSize = 2048;
    static const unsigned int kChunkSize = 1024;
    static const unsigned int kFrameBuffer = 512;
    static const unsigned int kTriggers = 5;

    explicit CommPortMac(unsigned int portId, int adoptedFd = -1);
    ~CommPortMac() override;
    CommPortMac(const CommPortMac&) = delete;
    CommPortMac& operator=(const CommPortMac&) = delete;

    unsigned int setObserver(ICommPortObserver& observer) override;
    unsigned int open(unsigned int port, unsigned int baudRate) override;
    unsigned int close() override;
    bool isOpened() const override;
    unsigned int send(unsigned char const* data, unsigned int length, unsigned int& sent) override;
    unsigned int sendRaw(unsigned char const* data, unsigned int length, unsigned int& sent) override;
    unsigned int receive(unsigned char* buffer, unsigned int size, unsigned int& received) override;
    unsigned int receiveRaw(unsigned char* buffer, unsigned int size, unsigned int& received) override;
    unsigned int userTrigger(unsigned int trigger) override;
    unsigned int displayPacket(bool on) override;
    unsigned int setPacketChecker(ICommPortPacketChecker* checker) override;
    unsigned int pauseDevice() override;
    unsigned int resumeDevice() override;

    static bool isSupportedBaudRate(unsigned int baudRate);

    // Received bytes that did not fit the receive queue.
    unsigned long droppedBytes() const { return m_DroppedBytes.load(); }

private:
    enum { PIPE_SEND = 0, PIPE_TRIGGER = 1, PIPE_STOP = 2, PIPE_REARM = 3, PIPE_NUM = 4 };

    void loop();
    void takeChunk();
    // Writes what the device takes of the chunk without waiting for it.
    void writeChunk();
    void serveTriggers();
    void closePipes();
    static void poke(int fd);
    // One read of the device without blocking; re-arms the device watch.
    ssize_t readDevice(unsigned char* buffer, unsigned int size);
    unsigned int queueSend(unsigned char const* data, unsigned int length, unsigned int& sent,
                           unsigned char const* traced, unsigned int tracedLength);

    const unsigned int m_PortId;
    std::atomic<ICommPortObserver*> m_pObserver;
    std::thread m_Thread;
    std::atomic<bool> m_Running;
    int m_Fd;
    int m_AdoptedFd;
    int m_Pipes[PIPE_NUM][2];
    bool m_HaveSavedSettings;
    struct termios m_SavedSettings;
    std::mutex m_Mutex;
    std::deque<unsigned char> m_Stream;
    // The chunk being written, on the receive thread: the device is opened
    // non-blocking, so a line that takes no more bytes leaves the rest here
    // while the loop still hears the stop pipe. The rest and the stream
    // outlive a close and go out first when the port opens again.
    unsigned char m_Chunk[kChunkSize];
    size_t m_ChunkLength;
    size_t m_ChunkWritten;
    // Set once the observer was told of readable bytes; the device is not
    // watched again until it is read, so an observer that reads later on
    // another thread does not make the loop spin.
    std::atomic<bool> m_AwaitRead;
    std::atomic<bool> m_Triggers[kTriggers];
    CQueBuf* m_pReceiveQueue;
    U2SFrameParser m_Parser;
    // Set when a receive left whole frames queued behind a bad one, so the
    // loop reports received again instead of waiting for new bytes.
    std::atomic<bool> m_QueuedLeft;
    std::atomic<unsigned long> m_DroppedBytes;
    std::atomic<ICommPortPacketChecker*> m_pChecker;
    std::atomic<bool> m_Display;
};

}  // namespace COMM

#endif

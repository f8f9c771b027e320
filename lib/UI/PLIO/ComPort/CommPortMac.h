// The serial port of the desktop build over the POSIX terminal interface.
// One receive thread per open port waits on the device and on its pipes,
// writes the queued bytes and makes every observer call.
#ifndef UI_PLIO_COMPORT_COMMPORTMAC_H
#define UI_PLIO_COMPORT_COMMPORTMAC_H

#include "UI/PLIO/ComPort/ICommPort.h"

#include <termios.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace COMM {

class CommPortMac : public ICommPort {
public:
    static const unsigned int kStreamSize = 1024;
    static const unsigned int kNotImplemented = 0x80000000u;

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

private:
    enum { PIPE_SEND = 0, PIPE_STOP = 1, PIPE_REARM = 2, PIPE_NUM = 3 };

    void loop();
    void writeChunk();
    void closePipes();
    static void poke(int fd);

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
    // Set once the observer was told of readable bytes; the device is not
    // watched again until it is read, so an observer that reads later on
    // another thread does not make the loop spin.
    std::atomic<bool> m_AwaitRead;
};

}  // namespace COMM

#endif

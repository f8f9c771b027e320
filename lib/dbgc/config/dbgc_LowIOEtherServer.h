// A text console's byte channel over TCP: one listening port, one client
// at a time (a second one is closed at once). Listens on the loopback
// address unless its owner passes another.
#ifndef DBGC_CONFIG_DBGC_LOWIOETHERSERVER_H
#define DBGC_CONFIG_DBGC_LOWIOETHERSERVER_H

#include <atomic>
#include <mutex>
#include <string>

#include "VCom/IVCom.h"
#include "dbgc/IDebugConsoleLowIO.h"

namespace VCOM {
class VComTcpServerSocket;
}

namespace DBGC {

class LowIOEtherServer : public IDebugConsoleLowIO, public VCOM::IVComWakeupFunction, public VCOM::IVComCallback {
public:
    static const char* const kLoopback;

    explicit LowIOEtherServer(unsigned short port, const char* address = kLoopback);
    ~LowIOEtherServer() override;

    unsigned int initialize(IDebugConsoleLowIOCallback& callback) override;
    unsigned int finalize() override;
    int pollChar() override { return 0; }
    unsigned int receive(unsigned char* buffer, unsigned int size, unsigned int* received) override;
    // Never waits for the client: bytes that do not fit its send buffer are
    // dropped, and the next bytes that fit are preceded by one mark.
    unsigned int send(const unsigned char* buffer, unsigned int size, unsigned int* sent) override;
    unsigned int flush() override { return 0; }
    unsigned int runCallback() override;

    unsigned int wakeup(unsigned short taskId, VCOM::IVCom& com) override;
    unsigned int onConnected(unsigned int userId, signed char sessionId) override;
    unsigned int onConnectionFailed(unsigned int userId, signed char sessionId, VCOM::ConnectionError error) override;
    unsigned int onDisconnected(unsigned int userId, signed char sessionId) override;
    unsigned int onAccepted(unsigned int userId, signed char sessionId, signed char newSessionId) override;
    unsigned int onReceived(unsigned int userId, signed char sessionId) override;
    unsigned int onSent(unsigned int userId, signed char sessionId) override;
    unsigned int onCommunicationFailed(unsigned int userId, signed char sessionId, VCOM::CommError error) override;

    unsigned short port() const { return m_port; }
    // Prints dropped since construction (for tests and the benchmark).
    unsigned int droppedCount() const { return m_dropped.load(); }

    static const char kOverflowMark[];

private:
    const unsigned short m_port;
    const std::string m_address;
    std::atomic<IDebugConsoleLowIOCallback*> m_callback;
    VCOM::VComTcpServerSocket* m_socket;
    // m_lock guards the socket for the owner's thread (finalize, receive,
    // runCallback) and is never held while events are delivered; send has
    // a lock of its own, so a thread that prints while a command runs
    // cannot meet the command's thread in a lock cycle. Plain mutexes: any
    // thread prints, also one without a task of the thread system.
    std::recursive_mutex m_lock;
    std::mutex m_sendLock;
    bool m_dropping;
    std::atomic<unsigned int> m_dropped;
};

}  // namespace DBGC

#endif  // DBGC_CONFIG_DBGC_LOWIOETHERSERVER_H

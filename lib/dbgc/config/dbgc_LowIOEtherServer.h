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
    // Guards the socket and everything the socket objects keep (their send
    // queue and sending state, which any thread that prints reaches through
    // send and the owner's delivery pass advances). The interpreter's events
    // are called after the pass, without the lock: a command may take the
    // debug-output section, which a thread that prints holds while it waits
    // here. A standard mutex, not the thread system's: any thread prints,
    // also one without a task of the thread system.
    std::recursive_mutex m_lock;
    bool m_dropping;
    // Events of the pass running now, for the interpreter after it.
    bool m_prepared;
    bool m_received;
    std::atomic<unsigned int> m_dropped;
};

}  // namespace DBGC

#endif  // DBGC_CONFIG_DBGC_LOWIOETHERSERVER_H

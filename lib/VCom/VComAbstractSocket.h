// Common base of the socket objects. The socket task only records events
// here and wakes the owner; the owner's runCallback delivers them on its
// own thread. One lock, "SEM_SOCK", guards the event records and
// destinations of all socket objects.
#ifndef VCOM_VCOMABSTRACTSOCKET_H
#define VCOM_VCOMABSTRACTSOCKET_H

#include "VCom/IVCom.h"
#include "VCom/VComSocketAddress.h"
#include "jlib/JContainers.h"
#include "vsock/vsock.h"

namespace VCOM {

class VComAbstractSocket : public IVCom {
public:
    // Events not yet delivered.
    class VComSocketCallbackParam {
    public:
        static const unsigned int kConnected = 0x01;
        static const unsigned int kConnectionFailed = 0x02;
        static const unsigned int kDisconnected = 0x04;
        static const unsigned int kAccepted = 0x08;
        static const unsigned int kReceived = 0x10;
        static const unsigned int kSent = 0x20;
        static const unsigned int kDataRemains = 0x40;

        VComSocketCallbackParam() { initialize(); }
        unsigned int initialize();
        unsigned int set(unsigned int flag);
        bool checkFlag(unsigned int flag) const { return (m_Flag & flag) != 0; }

        unsigned int m_Flag;
        int m_ConnectionError;
        netc_endpoint m_AcceptedEndpoint;
        int m_AcceptedSocketId;
        int m_ReceiveResult;
        int m_SendResult;
    };

    // The operation that produced a socket-layer code.
    enum SockErrType { Create = 0, Close = 1, Accept = 2, Connect = 3, TcpReceive = 4, Send = 5, UdpReceive = 6 };

    VComAbstractSocket();
    ~VComAbstractSocket() override;

    unsigned int start(unsigned int userId, IVComWakeupFunction& wakeup) override;
    unsigned int stop() override;
    unsigned int getUserId() const override { return m_UserId; }
    unsigned int numOfConnection() const override { return m_State == kStateOpen ? 1 : 0; }
    unsigned int capacityOfConnection() const override { return 1; }
    IVCom* getSession(signed char sessionId) override;
    unsigned int getRemainSendBuff() const override { return m_SendStream.getRemainSize(); }
    bool isConnected() const override { return m_State == kStateOpen; }
    unsigned int disconnect() override;
    unsigned int runCallback(IVComCallback& callback) override;

    int getSocketId() const { return m_SocketId; }
    int getSocketType() const { return m_SocketType; }
    unsigned int getDestination(VComSocketAddress& address, unsigned short& port) const;
    netc_sock_callback getVSockCallback() const;
    unsigned int enterCriticalSection() const;
    unsigned int leaveCriticalSection() const;

    // Called by the socket mapper on the socket task (and on a closing
    // owner's thread for the reports of a close).
    virtual unsigned int onConnected(int result) = 0;
    virtual unsigned int onDisconnected(int result) = 0;
    virtual unsigned int onAccepted(int result, int socketId) = 0;
    virtual unsigned int onReceived(int result) = 0;
    virtual unsigned int onSent(int result) = 0;

    VComAbstractSocket(const VComAbstractSocket&) = delete;
    VComAbstractSocket& operator=(const VComAbstractSocket&) = delete;

protected:
    static const int kStateClosed = 0;
    static const int kStateConnecting = 1;
    static const int kStateWaiting = 3;
    static const int kStateOpen = 4;

    static const int kTypeNone = 0;
    static const int kTypeTcpClient = 1;
    static const int kTypeServerOrUdp = 2;
    static const int kTypeServerChild = 3;

    virtual unsigned int runCallbackSub(IVComCallback& callback, signed char sessionId,
                                        VComSocketCallbackParam& param) = 0;

    unsigned int runDisconnect(bool unregisterFirst);
    unsigned int reset();
    // Replaces the wake-up function under the shared lock. notify() calls it
    // with that lock held, so once this returns the old one is neither
    // running nor called again, and its owner may go.
    void setWakeup(IVComWakeupFunction* wakeup);
    // Runs with the shared lock held.
    unsigned int notify();
    // Sets the event bit and result under the shared lock and wakes the owner.
    unsigned int raise(unsigned int flag, int* field = nullptr, int value = 0);
    // Copies and clears the event record, then delivers it with sessionId.
    unsigned int deliver(IVComCallback& callback, signed char sessionId);
    // The event record, cleared under the shared lock.
    VComSocketCallbackParam takeEvents();
    // A receive that ended the connection (0: the peer closed): the socket
    // is closed first, so that the owner may open it again from the callback.
    void reportReceiveEnd(IVComCallback& callback, signed char sessionId, int result);
    void reportSendFailure(IVComCallback& callback, signed char sessionId, int result);
    static unsigned int errorOccurred(SockErrType where, int code);
    // Creates a socket-layer socket of the kind and registers this object
    // under it. A socket the mapper refuses is deleted again.
    // backlog: a listener's room for connections not yet accepted.
    unsigned int openSocket(unsigned int kind, const VComSocketAddress& local, unsigned short port,
                            unsigned int backlog = 0);

    unsigned int m_UserId;
    IVComWakeupFunction* m_pWakeupFunction;
    unsigned short m_TaskId;
    int m_Handle;
    int m_SocketId;
    int m_SocketType;
    int m_State;
    JLIB::JDataStream<unsigned char> m_ReceiveStream;
    JLIB::JDataStream<unsigned char> m_SendStream;
    unsigned int m_PendingReceiveSize;
    bool m_IsSending;
    VComSocketCallbackParam m_CallbackParam;
    VComSocketAddress m_Destination;
    unsigned short m_DestinationPort;
    // The object handed to the wake-up function; a server child names its
    // server, so that an owner serving several objects finds the one to run.
    IVCom* m_pWakeupObject;
};

}  // namespace VCOM

#endif  // VCOM_VCOMABSTRACTSOCKET_H

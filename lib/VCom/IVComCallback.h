// Events of a socket object, delivered on the owner's thread by runCallback.
// Session 0 is the object itself, 1..n the children of a TCP server.
#ifndef VCOM_IVCOMCALLBACK_H
#define VCOM_IVCOMCALLBACK_H

namespace VCOM {

enum ConnectionError {
    ConnectionError_Failed = 0,
    ConnectionError_Timeout = 1,
    ConnectionError_Receive = 2,  // the connection is closed
};

enum CommError {
    CommError_SendFailed = 0,
    CommError_SendTimeout = 1,
    CommError_ReceiveOverrun = 2,  // a received datagram was dropped
};

class IVComCallback {
public:
    virtual unsigned int onConnected(unsigned int userId, signed char sessionId) = 0;
    virtual unsigned int onConnectionFailed(unsigned int userId, signed char sessionId, ConnectionError error) = 0;
    virtual unsigned int onDisconnected(unsigned int userId, signed char sessionId) = 0;
    virtual unsigned int onAccepted(unsigned int userId, signed char sessionId, signed char newSessionId) = 0;
    virtual unsigned int onReceived(unsigned int userId, signed char sessionId) = 0;
    virtual unsigned int onSent(unsigned int userId, signed char sessionId) = 0;
    virtual unsigned int onCommunicationFailed(unsigned int userId, signed char sessionId, CommError error) = 0;
    virtual ~IVComCallback() {}
};

}  // namespace VCOM

#endif  // VCOM_IVCOMCALLBACK_H

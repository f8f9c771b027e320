// TCP base: the owner's 15000-byte send and receive queues, moved to and
// from the socket layer in chunks of at most 10000 bytes, one send and one
// receive in flight at a time.
#ifndef VCOM_VCOMABSTRACTTCPSOCKET_H
#define VCOM_VCOMABSTRACTTCPSOCKET_H

#include "VCom/VComAbstractSocket.h"

namespace VCOM {

class VComAbstractTcpSocket : public VComAbstractSocket {
public:
    static const unsigned int kChunkSize = 10000;
    static const unsigned int kQueueSize = 15000;

    VComAbstractTcpSocket();
    ~VComAbstractTcpSocket() override;

    unsigned int receive(unsigned char* data, unsigned int size, unsigned int& received) override;
    unsigned int send(const unsigned char* data, unsigned int size, unsigned int& sent) override;
    unsigned int getRemainSendBuff() const override;

    unsigned int onConnected(int result) override;
    unsigned int onDisconnected(int result) override;
    unsigned int onAccepted(int result, int socketId) override;
    unsigned int onReceived(int result) override;
    unsigned int onSent(int result) override;

protected:
    unsigned int runCallbackSub(IVComCallback& callback, signed char sessionId,
                                VComSocketCallbackParam& param) override;
    unsigned int requestSend();
    unsigned int requestReceive();

    unsigned char* m_pReceiveBuff;
    unsigned char* m_pSendBuff;
    unsigned char* m_pSendPosition;
    unsigned int m_SendRemain;

private:
    // The receive part of a delivery pass; false when it closed the connection.
    bool deliverReceived(IVComCallback& callback, signed char sessionId, int result);
    void deliverSent(IVComCallback& callback, signed char sessionId, int result);
};

}  // namespace VCOM

#endif  // VCOM_VCOMABSTRACTTCPSOCKET_H

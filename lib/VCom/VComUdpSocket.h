// UDP socket object: one datagram in flight to a destination set
// beforehand; the datagrams collected by the socket layer are read one by
// one with their senders.
#ifndef VCOM_VCOMUDPSOCKET_H
#define VCOM_VCOMUDPSOCKET_H

#include "VCom/VComAbstractSocket.h"

namespace VCOM {

class VComUdpSocket : public VComAbstractSocket {
public:
    static const unsigned int kMaxDatagram = 1472;

    VComUdpSocket();
    ~VComUdpSocket() override;

    unsigned int listen(const VComSocketAddress& local, unsigned short port);
    unsigned int sendTo(const VComSocketAddress& address, unsigned short port);
    unsigned int receiveFrom(VComSocketAddress& address, unsigned short& port);

    unsigned int getRemainSendBuff() const override;
    unsigned int receive(unsigned char* data, unsigned int size, unsigned int& received) override;
    unsigned int send(const unsigned char* data, unsigned int size, unsigned int& sent) override;

    unsigned int onConnected(int result) override;
    unsigned int onDisconnected(int result) override;
    unsigned int onAccepted(int result, int socketId) override;
    unsigned int onReceived(int result) override;
    unsigned int onSent(int result) override;

protected:
    unsigned int runCallbackSub(IVComCallback& callback, signed char sessionId,
                                VComSocketCallbackParam& param) override;

private:
    VComSocketAddress m_Source;
    unsigned short m_SourcePort;
    unsigned char* m_pSendBuff;
    unsigned char* m_pSendPosition;
    unsigned int m_SendRemain;
};

}  // namespace VCOM

#endif  // VCOM_VCOMUDPSOCKET_H

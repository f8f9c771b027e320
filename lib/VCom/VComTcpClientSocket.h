// TCP client: one outgoing connection.
#ifndef VCOM_VCOMTCPCLIENTSOCKET_H
#define VCOM_VCOMTCPCLIENTSOCKET_H

#include "VCom/VComAbstractTcpSocket.h"

namespace VCOM {

class VComTcpClientSocket : public VComAbstractTcpSocket {
public:
    VComTcpClientSocket();
    ~VComTcpClientSocket() override;

    // 0 connected at once, 1 in progress (also while connecting), 6 already
    // connected, or an error.
    unsigned int connect(const VComSocketAddress& local, const VComSocketAddress& remote, unsigned short port);
    unsigned int onConnected(int result) override;

private:
    netc_endpoint m_RemoteEndpoint;
};

}  // namespace VCOM

#endif  // VCOM_VCOMTCPCLIENTSOCKET_H

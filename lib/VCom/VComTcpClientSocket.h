// TCP client: one outgoing connection.
#ifndef VCOM_VCOMTCPCLIENTSOCKET_H
#define VCOM_VCOMTCPCLIENTSOCKET_H

#include "VCom/VComAbstractTcpSocket.h"

namespace VCOM {

class VComTcpClientSocket : public VComAbstractTcpSocket {
public:
    VComTcpClientSocket();
    ~VComTcpClientSocket() override;

    // 0 connected at once, 1 in progress (also while connecting to the
    // same address and port), 6 already connected, 0x80000081 while
    // connecting elsewhere, or an error.
    unsigned int connect(const VComSocketAddress& local, const VComSocketAddress& remote, unsigned short port);
    // While connecting: the attempt ends at once and is never reported, and
    // the socket may connect again straight away. Otherwise as for any
    // socket: the end is reported at the owner's next pass.
    unsigned int disconnect() override;
    unsigned int onConnected(int result) override;

private:
    bool isRemote(const VComSocketAddress& remote, unsigned short port) const;

    netc_endpoint m_RemoteEndpoint;
};

}  // namespace VCOM

#endif  // VCOM_VCOMTCPCLIENTSOCKET_H

// The end of a console link on the serving side: a link unit that a
// ServerService hands one accepted connection at a time.
#ifndef COMCTRL_CLIENTUNIT_H
#define COMCTRL_CLIENTUNIT_H

#include "VCom/IVComCallback.h"
#include "comctrl/comctrl_AbstractUnit.h"

namespace VCOM {
class IVCom;
}

namespace ComControl {

class ClientUnit : public AbstractUnit {
public:
    ClientUnit();
    ~ClientUnit() override;

    bool isServerUnit() const override { return false; }
    bool isValidSession() const { return m_SessionId >= 0; }
    signed char sessionId() const { return m_SessionId; }

    unsigned int socketAccepted(unsigned short portId, VCOM::IVCom* session, signed char sessionId);
    unsigned int socketDisconnected(unsigned short portId);
    unsigned int socketConnectionFailed(unsigned short portId, VCOM::ConnectionError error);
    unsigned int socketCommunicationFailed(unsigned short portId, VCOM::CommError error);
    unsigned int socketReceived(unsigned short portId);
    unsigned int socketSent(unsigned short portId);
    // 1 when the unit holds no connection.
    unsigned int disconnect() override;

private:
    // A failure ends the link: connectFailed, then as socketDisconnected.
    unsigned int linkFailed(unsigned short portId);

    signed char m_SessionId;
    VCOM::IVCom* m_pSession;
};

}  // namespace ComControl

#endif  // COMCTRL_CLIENTUNIT_H

// The end of a console link that connects out to a serving end (the
// editor's end): a link unit with a TCP client socket of its own. The
// socket's events run on the owner's thread through runCallback; the
// wake-up function outlives the unit.
#ifndef COMCTRL_SERVERUNIT_H
#define COMCTRL_SERVERUNIT_H

#include "VCom/IVComCallback.h"
#include "comctrl/comctrl_AbstractUnit.h"

namespace VCOM {
class IVComWakeupFunction;
class VComTcpClientSocket;
}  // namespace VCOM

namespace ComControl {

class ServerUnit : public AbstractUnit, public VCOM::IVComCallback {
public:
    ServerUnit();
    ~ServerUnit() override;

    // 0x80000003 the second time.
    unsigned int initialize(int unitId, unsigned int events, unsigned int mmsCount, unsigned int files,
                            unsigned int directories, const VCOM::VComSocketAddress& localAddress,
                            VCOM::IVComWakeupFunction& wakeup, IUnitConnectObserver* observer,
                            unsigned int payloadCapacity);
    static unsigned int makeClientUserId(int unitId) { return static_cast<unsigned int>(unitId); }
    bool isServerUnit() const override { return true; }
    bool isConnected() const;
    // Starts connecting; the outcome arrives as connected or as
    // connectFailed followed by disconnected. While a connect to another
    // address is being made: 0x80000007.
    unsigned int connect(const VCOM::VComSocketAddress& peer, unsigned short port);
    // Ends a link (reported as disconnected at the next runCallback) or
    // gives up a connect being made: that ends at once, and nothing of it is
    // reported.
    unsigned int disconnect() override;
    unsigned int runCallback();

    unsigned int onConnected(unsigned int userId, signed char sessionId) override;
    unsigned int onConnectionFailed(unsigned int userId, signed char sessionId, VCOM::ConnectionError error) override;
    unsigned int onDisconnected(unsigned int userId, signed char sessionId) override;
    unsigned int onAccepted(unsigned int userId, signed char sessionId, signed char newSessionId) override;
    unsigned int onReceived(unsigned int userId, signed char sessionId) override;
    unsigned int onSent(unsigned int userId, signed char sessionId) override;
    unsigned int onCommunicationFailed(unsigned int userId, signed char sessionId, VCOM::CommError error) override;

private:
    using AbstractUnit::initialize;
    // A failure ends the link: connectFailed, then as onDisconnected.
    unsigned int linkFailed(unsigned int userId, signed char sessionId);

    VCOM::VComTcpClientSocket* m_pSocket;
    VCOM::VComSocketAddress m_LocalAddress;
};

}  // namespace ComControl

#endif  // COMCTRL_SERVERUNIT_H

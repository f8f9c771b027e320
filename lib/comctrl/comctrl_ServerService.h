// The listening side of the console link: a TCP server whose accepted
// connections go, one each, to a fixed set of client units (not owned;
// they and the wake-up function outlive the service). Its socket events
// run on the owner's thread through runCallback.
#ifndef COMCTRL_SERVERSERVICE_H
#define COMCTRL_SERVERSERVICE_H

#include "VCom/IVComCallback.h"

namespace VCOM {
class IVComWakeupFunction;
class VComTcpServerSocket;
}  // namespace VCOM

namespace ComControl {

class ClientUnit;

class ServerService : public VCOM::IVComCallback {
public:
    static constexpr unsigned int kNotInitialized = 0x80000008u;
    static constexpr unsigned int kInvalid = 0x80000002u;
    static constexpr unsigned int kNoMemory = 0x80000005u;
    static constexpr unsigned int kFailed = 0x80000006u;
    static constexpr unsigned int kNoUnit = 0x80000007u;

    ServerService();
    ~ServerService() override;
    ServerService(const ServerService&) = delete;
    ServerService& operator=(const ServerService&) = delete;

    // A table of count empty entries (1 when already initialised).
    unsigned int initialize(unsigned int count, VCOM::IVComWakeupFunction& wakeup);
    unsigned int initialize(ClientUnit* units, unsigned int count, VCOM::IVComWakeupFunction& wakeup);
    unsigned int initialize(ClientUnit** units, unsigned int count, VCOM::IVComWakeupFunction& wakeup);
    unsigned int listen(const char* address, unsigned short port);
    unsigned int runCallback();
    unsigned int notifyPrmChanged();
    unsigned int periodicHandle(unsigned int elapsedMs);
    unsigned int disconnect();
    unsigned int unitCount() const { return m_UnitCount; }
    ClientUnit* unit(unsigned int index) const;

    unsigned int onConnected(unsigned int userId, signed char sessionId) override;
    unsigned int onConnectionFailed(unsigned int userId, signed char sessionId, VCOM::ConnectionError error) override;
    unsigned int onDisconnected(unsigned int userId, signed char sessionId) override;
    unsigned int onAccepted(unsigned int userId, signed char sessionId, signed char newSessionId) override;
    unsigned int onReceived(unsigned int userId, signed char sessionId) override;
    unsigned int onSent(unsigned int userId, signed char sessionId) override;
    unsigned int onCommunicationFailed(unsigned int userId, signed char sessionId, VCOM::CommError error) override;

private:
    // The table index of the unit that holds the session, or -1.
    int findUnit(signed char sessionId) const;
    unsigned int toResult(unsigned int unitResult) const;
    void releaseSessions();

    bool m_Initialized;
    VCOM::VComTcpServerSocket* m_pSocket;
    ClientUnit** m_pUnits;
    unsigned int m_UnitCount;
};

}  // namespace ComControl

#endif  // COMCTRL_SERVERSERVICE_H

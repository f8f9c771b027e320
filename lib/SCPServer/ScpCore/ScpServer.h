// The SCP server engine: one session per accepted connection, commands cut
// from the byte stream, dispatched by name and answered; notifications
// fanned out; silent peers dropped. Everything runs on the owner's thread.
#ifndef SCP_SCPSERVER_H
#define SCP_SCPSERVER_H

#include "SCPServer/ScpCore/ScpChangeSet.h"
#include "SCPServer/ScpCore/ScpServerCommandFactory.h"
#include "SCPServer/ScpCore/ScpServerNotifications.h"
#include "VCom/IVCom.h"

namespace SCP {

typedef uint32_t (*ScpParameterChangedFunction)(uint16_t taskId, uint8_t session, uint32_t index, uint32_t x,
                                                uint32_t y);

class IScpServer : public VCOM::IVComCallback, public IScpParameterCallback, public IScpDeviceCallback {
public:
    ~IScpServer() override {}
    virtual uint32_t initialize(ScpParameterChangedFunction changed, VCOM::IVCom& socket,
                                ScpDeviceController& device, ScpParameter& parameters, ScpMeter& meters) = 0;
    virtual uint32_t onTimer() = 0;
};

IScpServer* createScpServer(JLIB::HeapId heap);
void destroyScpServer(IScpServer* server);

class ScpServer : public IScpServer {
public:
    static const uint32_t kReceiveSize = 1500;
    static const uint32_t kStreamSize = 1000;
    // Changes of addresses outside the parameter set's sizes, kept in a list.
    static const uint32_t kPendingChanges = 64;
    // Snapshot and device notifications waiting behind a backlog.
    static const uint32_t kHeldNotificationSize = 4096;
    // Reads of one connection per wake-up: a peer that never stops sending
    // does not keep the others waiting.
    static const uint32_t kReadsPerWakeup = 8;

    // What a session could not finish because its send buffer was full.
    struct PendingInfo {
        uint8_t buffer[kReceiveSize];  // rest of the chunk, not yet decoded
        uint32_t size;
        bool isPending;
        uint8_t reply[kStreamSize];  // reply of a command that has run
        uint32_t replySize;
        // Coalesced parameter changes: every address of the parameter set
        // has its place; those found while notifications wait go after them.
        ScpChangeSet changes;
        ScpChangeSet laterChanges;
        struct Change {
            uint32_t index, x, y;
        } outside[kPendingChanges];  // addresses the set has no place for
        uint32_t outsideCount;
        // Whole notifications, each after its 16-bit length, in order.
        uint8_t held[kHeldNotificationSize];
        uint32_t heldSize;
    };

    ScpServer();
    ~ScpServer() override;
    ScpServer(const ScpServer&) = delete;
    ScpServer& operator=(const ScpServer&) = delete;

    uint32_t initialize(ScpParameterChangedFunction changed, VCOM::IVCom& socket, ScpDeviceController& device,
                        ScpParameter& parameters, ScpMeter& meters) override;

    unsigned int onConnected(unsigned int userId, signed char sessionId) override;
    unsigned int onConnectionFailed(unsigned int userId, signed char sessionId, VCOM::ConnectionError error) override;
    unsigned int onDisconnected(unsigned int userId, signed char sessionId) override;
    unsigned int onAccepted(unsigned int userId, signed char sessionId, signed char newSessionId) override;
    unsigned int onReceived(unsigned int userId, signed char sessionId) override;
    unsigned int onSent(unsigned int userId, signed char sessionId) override;
    unsigned int onCommunicationFailed(unsigned int userId, signed char sessionId, VCOM::CommError error) override;
    uint32_t onTimer() override;

    uint32_t onParameterChanged(uint8_t factor, uint32_t index, uint32_t x, uint32_t y) override;
    uint32_t onFoundDirty(uint8_t factor, uint32_t index, uint32_t x, uint32_t y) override;
    uint32_t onFoundDirtyWithTarget(uint8_t factor, uint32_t index, uint32_t x, uint32_t y) override;
    uint32_t onSnapshotChanged(uint8_t factor, const ScpString& category, uint32_t number,
                               SSChangeReason reason) override;
    uint32_t onDeviceStatusChanged(const wchar_t* name, const wchar_t* value) override;

    uint8_t getChildIdMax() const;
    ScpSessionData* getChildSessionData(signed char sessionId) const;
    ScpSessionData* getChildSessionData(uint8_t index) const;
    PendingInfo* getPendingInfo(signed char sessionId) const;
    uint32_t addChildSession(signed char sessionId);
    uint32_t deleteChildSession(signed char sessionId);
    uint32_t retryToSend(signed char sessionId);
    uint32_t execute(const uint8_t* bytes, uint32_t length, signed char sessionId);
    uint32_t decode(uint8_t index, const uint8_t* bytes, uint32_t length, uint32_t& used);
    uint32_t run(uint8_t index);
    uint32_t sendToClient(uint8_t index, const uint8_t* bytes, uint32_t length);
    uint32_t sendError(uint8_t index, ScpFormat format, ScpEncoding encoding, uint32_t errorId, const char* name);
    uint32_t checkMeter(uint8_t index);
    uint32_t onFoundDirtyCore(ScpSessionData& data, uint8_t index, uint32_t item, uint32_t x, uint32_t y);

    // Idle limit of connections without keep-alive, for every session
    // (0: none); the default is ScpSessionData::kDefaultIdleLimitMs.
    void setIdleLimit(uint32_t milliseconds);

private:
    uint32_t sendChange(ScpSessionData& data, uint8_t index, uint32_t item, uint32_t x, uint32_t y);
    uint32_t flushChanges(uint8_t index);
    void keepChange(uint8_t index, uint32_t item, uint32_t x, uint32_t y);
    void keepNotification(uint8_t index);
    uint32_t flushNotifications(uint8_t index);
    bool placeChange(uint32_t item, uint32_t x, uint32_t y, uint32_t& at);
    void forget(signed char sessionId);
    void closeSession(uint8_t index, const char* why);
    bool hasBacklog(uint8_t index) const;
    // One notification to one session; while the session's buffer cannot
    // take it, it waits behind the changes found before it.
    uint32_t sendNotification(uint8_t index, const ScpServerNotification& notification);

    ScpParameterChangedFunction m_pfnParameterChanged;
    uint16_t m_taskId;
    VCOM::IVCom* m_pVCom;
    ScpDeviceController* m_pDeviceController;
    ScpParameter* m_pParameter;
    ScpMeter* m_pMeter;
    ScpSessionData* m_pChildSessionData;
    uint32_t m_sessionCount;
    uint8_t* m_pReceiveBuff;
    ScpStream m_sendStream;
    ScpServerNotificationMTR m_notifyMTR;
    ScpServerNotificationSET m_notifySET;
    ScpServerNotificationSETN m_notifySETN;
    PendingInfo* m_pPendingInfo;
    uint32_t m_idleLimit;
    ScpAddressLayout m_layout;
};

}  // namespace SCP

#endif  // SCP_SCPSERVER_H

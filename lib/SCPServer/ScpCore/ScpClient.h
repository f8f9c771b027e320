// The SCP client: one connection to a remote device. The engine cuts the
// received bytes into lines, hands each to the class of its command word
// and writes every command of the protocol; the client on top walks its
// owner's connect sequences one command at a time. Everything runs on the
// owner's task; nothing here takes a lock.
#ifndef SCP_SCPCLIENT_H
#define SCP_SCPCLIENT_H

#include "SCPServer/ScpCore/ScpClientCommandFactory.h"
#include "VCom/IVCom.h"

namespace SCP {

typedef uint32_t (*ScpClientWakeupFunction)(uint16_t taskId, uint8_t port, uint32_t index, uint32_t x, uint32_t y);

// One step of a connect sequence; the use of the fields by kind:
//  0 devstatus (text), 1 devmode (second.text), 2 scpmode (text, second.text),
//  3 get or current set (first, second = x; second.third = y),
//  4 mtrstart (first, second = interval), 5 mtrstop (first),
//  6 sscurrent_ex or current ssrecall_ex (wideText; second.third = index),
//  7 devinfo (text), 8 prmnum, 9 prminfo (first), 10 mtrnum, 11 mtrinfo (first),
//  12 ssnum_ex (wideText), 13 ssinfo_ex and 14 ssupdate_ex (wideText; second.third),
//  15 event (wideText, second.wideText).
struct ScpSequenceItem {
    enum Kind {
        KIND_DEVSTATUS = 0, KIND_DEVMODE, KIND_SCPMODE, KIND_PARAMETER, KIND_MTRSTART, KIND_MTRSTOP, KIND_SNAPSHOT,
        KIND_DEVINFO, KIND_PRMNUM, KIND_PRMINFO, KIND_MTRNUM, KIND_MTRINFO, KIND_SSNUM, KIND_SSINFO, KIND_SSUPDATE,
        KIND_EVENT,
    };
    uint32_t kind = 0;
    union {
        const char* text;
        const ScpString* wideText;
        struct {
            uint32_t first;
            uint32_t second;
        } numbers;
    } first = {nullptr};
    union {
        const char* text;
        const ScpString* wideText;
        uint32_t third;
    } second = {nullptr};
};

class IScpConnectSequence {
public:
    virtual uint32_t getCommandNum() const = 0;
    // Top bit set: no such step.
    virtual uint32_t getCommand(ScpSequenceItem& item, uint32_t index) const = 0;
    virtual ~IScpConnectSequence() {}
};

class IScpClient;

class IScpSynchronizeObserver {
public:
    virtual ~IScpSynchronizeObserver() {}
    virtual void onNegotiated(IScpClient& client) = 0;
    virtual void onAssociated(IScpClient& client) = 0;
};

class ScpReceiveFilter {
public:
    virtual ~ScpReceiveFilter() {}
    // True: drop the line.
    virtual bool isFiltered(uint8_t port, const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data) = 0;
    // A reply refused whole (over-long): none of its words is read.
    virtual void onRefusedReply(uint8_t port) = 0;
};

class IScpClient : public VCOM::IVComCallback, public IScpParameterCallback {
public:
    ~IScpClient() override {}
    virtual uint32_t initialize(ScpClientWakeupFunction wakeup, VCOM::IVCom& connection,
                                IScpSynchronizeObserver* observer, ScpDeviceReporter& device,
                                ScpParameter& parameters, ScpMeterReporter& meters) = 0;
    virtual uint32_t start(const IScpConnectSequence* sequence) = 0;
    virtual uint32_t stop() = 0;
    virtual uint32_t associate(bool readFromServer, const IScpConnectSequence* sequence) = 0;
    virtual bool isNegotiated() const = 0;
    virtual bool isAssociated() const = 0;
    virtual uint32_t onTimer() = 0;

    virtual uint32_t sendDEVSTATUS(const char* tag) = 0;
    virtual uint32_t sendDEVMODE(const char* mode) = 0;
    virtual uint32_t sendSCPMODE(const char* tag, const char* data) = 0;
    virtual uint32_t sendGET(uint32_t index, uint32_t x, uint32_t y) = 0;
    virtual uint32_t sendGETN(uint32_t index, uint32_t x, uint32_t y) = 0;
    virtual uint32_t sendGETT(uint32_t index, uint32_t x, uint32_t y) = 0;
    virtual uint32_t sendSET(uint32_t index, uint32_t x, uint32_t y, const JVariant& value) = 0;
    virtual uint32_t sendSETN(uint32_t index, uint32_t x, uint32_t y, uint32_t ratio) = 0;
    virtual uint32_t sendSETT(uint32_t index, uint32_t x, uint32_t y, const ScpString& text) = 0;
    virtual uint32_t sendSETR(uint32_t index, uint32_t x, uint32_t y, int32_t step) = 0;
    virtual uint32_t sendMTRSTART(uint32_t meter, uint32_t interval) = 0;
    virtual uint32_t sendMTRSTOP(uint32_t meter) = 0;
    virtual uint32_t sendSSCURRENT_EX(const ScpString& category) = 0;
    virtual uint32_t sendSSRECALL_EX(const ScpString& category, uint32_t index) = 0;
    virtual uint32_t sendDEVINFO(const char* tag) = 0;
    virtual uint32_t sendPRMNUM() = 0;
    virtual uint32_t sendPRMINFO(uint32_t index) = 0;
    virtual uint32_t sendMTRNUM() = 0;
    virtual uint32_t sendMTRINFO(uint32_t index) = 0;
    virtual uint32_t sendSSNUM_EX(const ScpString& category) = 0;
    virtual uint32_t sendSSINFO_EX(const ScpString& category, uint32_t index) = 0;
    // The index names the snapshot to store; servers refuse the line without it.
    virtual uint32_t sendSSUPDATE_EX(const ScpString& category, uint32_t index) = 0;
    virtual uint32_t sendEVENT(const ScpString& eventId, const ScpString& data) = 0;
    virtual uint32_t sendCurrentSET(uint32_t index, uint32_t x, uint32_t y, uint8_t port) = 0;
    virtual uint32_t sendCurrentSETN(uint32_t index, uint32_t x, uint32_t y, uint8_t port) = 0;
    virtual uint32_t sendCurrentSETT(uint32_t index, uint32_t x, uint32_t y, uint8_t port) = 0;
    virtual uint32_t sendCurrentSSRECALL() = 0;
};

class ScpBaseClient : public IScpClient {
public:
    static const uint32_t kReceiveSize = 1500;
    static const uint32_t kStreamSize = 1000;
    static const uint32_t kRunIncomplete = 11;
    static constexpr uint32_t kLineWords = 160;
    // Writes whose replies are still awaited, to read a refused one again.
    static const uint32_t kPendingWrites = 32;

    ScpBaseClient();
    ~ScpBaseClient() override;
    ScpBaseClient(const ScpBaseClient&) = delete;
    ScpBaseClient& operator=(const ScpBaseClient&) = delete;

    uint32_t initialize(ScpClientWakeupFunction wakeup, VCOM::IVCom& connection, IScpSynchronizeObserver* observer,
                        ScpDeviceReporter& device, ScpParameter& parameters, ScpMeterReporter& meters) override;
    uint32_t start(const IScpConnectSequence* sequence) override;
    uint32_t stop() override;
    uint32_t associate(bool readFromServer, const IScpConnectSequence* sequence) override;
    bool isNegotiated() const override;
    bool isAssociated() const override { return isNegotiated(); }
    uint32_t onTimer() override;

    unsigned int onConnected(unsigned int userId, signed char sessionId) override;
    unsigned int onConnectionFailed(unsigned int userId, signed char sessionId, VCOM::ConnectionError error) override;
    unsigned int onDisconnected(unsigned int userId, signed char sessionId) override;
    unsigned int onAccepted(unsigned int, signed char, signed char) override { return 0; }
    unsigned int onReceived(unsigned int userId, signed char sessionId) override;
    unsigned int onSent(unsigned int, signed char) override { return 0; }
    unsigned int onCommunicationFailed(unsigned int, signed char, VCOM::CommError) override { return 0; }

    uint32_t sendDEVSTATUS(const char* tag) override;
    uint32_t sendDEVMODE(const char* mode) override;
    uint32_t sendSCPMODE(const char* tag, const char* data) override;
    uint32_t sendGET(uint32_t index, uint32_t x, uint32_t y) override;
    uint32_t sendGETN(uint32_t index, uint32_t x, uint32_t y) override;
    uint32_t sendGETT(uint32_t index, uint32_t x, uint32_t y) override;
    uint32_t sendSET(uint32_t index, uint32_t x, uint32_t y, const JVariant& value) override;
    uint32_t sendSETN(uint32_t index, uint32_t x, uint32_t y, uint32_t ratio) override;
    uint32_t sendSETT(uint32_t index, uint32_t x, uint32_t y, const ScpString& text) override;
    uint32_t sendSETR(uint32_t index, uint32_t x, uint32_t y, int32_t step) override;
    uint32_t sendMTRSTART(uint32_t meter, uint32_t interval) override;
    uint32_t sendMTRSTOP(uint32_t meter) override;
    uint32_t sendSSCURRENT_EX(const ScpString& category) override;
    uint32_t sendSSRECALL_EX(const ScpString& category, uint32_t index) override;
    uint32_t sendDEVINFO(const char* tag) override;
    uint32_t sendPRMNUM() override;
    uint32_t sendPRMINFO(uint32_t index) override;
    uint32_t sendMTRNUM() override;
    uint32_t sendMTRINFO(uint32_t index) override;
    uint32_t sendSSNUM_EX(const ScpString& category) override;
    uint32_t sendSSINFO_EX(const ScpString& category, uint32_t index) override;
    uint32_t sendSSUPDATE_EX(const ScpString& category, uint32_t index) override;
    uint32_t sendEVENT(const ScpString& eventId, const ScpString& data) override;
    uint32_t sendCurrentSET(uint32_t index, uint32_t x, uint32_t y, uint8_t port) override;
    uint32_t sendCurrentSETN(uint32_t index, uint32_t x, uint32_t y, uint8_t port) override;
    uint32_t sendCurrentSETT(uint32_t index, uint32_t x, uint32_t y, uint8_t port) override;
    uint32_t sendCurrentSSRECALL() override;

    uint32_t onParameterChanged(uint8_t port, uint32_t index, uint32_t x, uint32_t y) override;
    uint32_t onFoundDirty(uint8_t port, uint32_t index, uint32_t x, uint32_t y) override;
    uint32_t onFoundDirtyWithTarget(uint8_t port, uint32_t index, uint32_t x, uint32_t y) override;
    uint32_t onSnapshotChanged(uint8_t port, const ScpString& category, uint32_t index,
                               SSChangeReason reason) override;

    uint32_t setReceiveFilter(ScpReceiveFilter* filter)
    {
        m_pFilter = filter;
        return 0;
    }
    uint32_t getIndexFromAddress(uint32_t& index, const ScpString& address) const;
    uint32_t getMeterIndexFromAddress(uint32_t& index, const ScpString& address) const;
    uint32_t sendToServer(uint8_t port, const uint8_t* bytes, uint32_t length);
    // One complete line of bytes; kRunIncomplete when the line goes on.
    uint32_t run(uint8_t port, const uint8_t* bytes, uint32_t length, uint32_t* consumed);

    // Lines refused since construction: over-long words or lines, more
    // words than a line may have, or an "ERROR" reply of the device.
    uint32_t refusedLineCount() const { return m_refused; }
    const ScpSessionData& session() const { return m_session; }
    VCOM::IVCom* connection() const { return m_pConnection; }

private:
    struct PendingWrite {
        char command[8];
        uint32_t index, x, y;
    };
    bool isInitialized() const { return m_pConnection != nullptr; }
    uint32_t checkSend(bool needsParameters) const;
    uint32_t sendCommand(const ScpClientCommand& command);
    template <typename Command>
    uint32_t sendAddressed(Command& command, uint32_t index, uint32_t x, uint32_t y, const char* writeName);
    template <typename Command, typename Value>
    uint32_t sendWrite(uint32_t index, uint32_t x, uint32_t y, const Value& value);
    uint32_t sendMeter(uint32_t meter, uint32_t interval, bool start);
    uint32_t dispatch(uint8_t port, const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data);
    void noteWrite(const char* command, uint32_t index, uint32_t x, uint32_t y);
    // A reply to a write: the oldest awaited write of that command leaves
    // the list; a refused one is read again.
    void onWriteReply(const ScpString& command, bool refused);
    void refuse(const char* why);

    bool m_started;
    ScpClientWakeupFunction m_pfnWakeup;
    uint16_t m_ownerTask;
    VCOM::IVCom* m_pConnection;
    ScpReceiveFilter* m_pFilter;
    ScpDeviceReporter* m_pDevice;
    ScpParameter* m_pParameters;
    ScpMeterReporter* m_pMeters;
    ScpSessionData m_session;
    uint8_t* m_pReceiveBuff;
    ScpStream m_sendStream;
    ScpClientNotificationSET m_notifySET;
    ScpClientNotificationSETN m_notifySETN;
    PendingWrite m_writes[kPendingWrites];
    uint32_t m_writeCount;
    bool m_skipToLineEnd;
    uint32_t m_refused;
};

class ScpClient : public IScpClient, public ScpReceiveFilter {
public:
    enum State { STATE_IDLE = 0, STATE_NEGOTIATING, STATE_NEGOTIATED, STATE_ASSOCIATING, STATE_ASSOCIATED };
    static const uint32_t kWrongState = 13;
    // A step without a reply for this long drops the connection.
    static constexpr uint32_t kDefaultStepTimeoutMs = 10000;

    ScpClient();
    ~ScpClient() override {}

    uint32_t initialize(ScpClientWakeupFunction wakeup, VCOM::IVCom& connection, IScpSynchronizeObserver* observer,
                        ScpDeviceReporter& device, ScpParameter& parameters, ScpMeterReporter& meters) override;
    uint32_t start(const IScpConnectSequence* sequence) override;
    uint32_t stop() override;
    uint32_t associate(bool readFromServer, const IScpConnectSequence* sequence) override;
    bool isNegotiated() const override { return m_state >= STATE_NEGOTIATED; }
    bool isAssociated() const override { return m_state >= STATE_ASSOCIATED; }
    uint32_t onTimer() override;

    unsigned int onConnected(unsigned int userId, signed char sessionId) override;
    unsigned int onConnectionFailed(unsigned int userId, signed char sessionId, VCOM::ConnectionError error) override;
    unsigned int onDisconnected(unsigned int userId, signed char sessionId) override;
    unsigned int onAccepted(unsigned int userId, signed char sessionId, signed char other) override
    {
        return m_engine.onAccepted(userId, sessionId, other);
    }
    unsigned int onReceived(unsigned int userId, signed char sessionId) override
    {
        return m_engine.onReceived(userId, sessionId);
    }
    unsigned int onSent(unsigned int userId, signed char sessionId) override { return m_engine.onSent(userId, sessionId); }
    unsigned int onCommunicationFailed(unsigned int userId, signed char sessionId, VCOM::CommError error) override
    {
        return m_engine.onCommunicationFailed(userId, sessionId, error);
    }

#define SCP_CLIENT_FORWARD(signature, call) \
    uint32_t signature override { return m_state < STATE_NEGOTIATED ? kWrongState : m_engine.call; }
    SCP_CLIENT_FORWARD(sendDEVSTATUS(const char* tag), sendDEVSTATUS(tag))
    SCP_CLIENT_FORWARD(sendDEVMODE(const char* mode), sendDEVMODE(mode))
    SCP_CLIENT_FORWARD(sendSCPMODE(const char* tag, const char* data), sendSCPMODE(tag, data))
    SCP_CLIENT_FORWARD(sendGET(uint32_t i, uint32_t x, uint32_t y), sendGET(i, x, y))
    SCP_CLIENT_FORWARD(sendGETN(uint32_t i, uint32_t x, uint32_t y), sendGETN(i, x, y))
    SCP_CLIENT_FORWARD(sendGETT(uint32_t i, uint32_t x, uint32_t y), sendGETT(i, x, y))
    SCP_CLIENT_FORWARD(sendSET(uint32_t i, uint32_t x, uint32_t y, const JVariant& v), sendSET(i, x, y, v))
    SCP_CLIENT_FORWARD(sendSETN(uint32_t i, uint32_t x, uint32_t y, uint32_t r), sendSETN(i, x, y, r))
    SCP_CLIENT_FORWARD(sendSETT(uint32_t i, uint32_t x, uint32_t y, const ScpString& t), sendSETT(i, x, y, t))
    SCP_CLIENT_FORWARD(sendSETR(uint32_t i, uint32_t x, uint32_t y, int32_t s), sendSETR(i, x, y, s))
    SCP_CLIENT_FORWARD(sendMTRSTART(uint32_t m, uint32_t interval), sendMTRSTART(m, interval))
    SCP_CLIENT_FORWARD(sendMTRSTOP(uint32_t m), sendMTRSTOP(m))
    SCP_CLIENT_FORWARD(sendSSCURRENT_EX(const ScpString& c), sendSSCURRENT_EX(c))
    SCP_CLIENT_FORWARD(sendSSRECALL_EX(const ScpString& c, uint32_t i), sendSSRECALL_EX(c, i))
    SCP_CLIENT_FORWARD(sendDEVINFO(const char* tag), sendDEVINFO(tag))
    SCP_CLIENT_FORWARD(sendPRMNUM(), sendPRMNUM())
    SCP_CLIENT_FORWARD(sendPRMINFO(uint32_t i), sendPRMINFO(i))
    SCP_CLIENT_FORWARD(sendMTRNUM(), sendMTRNUM())
    SCP_CLIENT_FORWARD(sendMTRINFO(uint32_t i), sendMTRINFO(i))
    SCP_CLIENT_FORWARD(sendSSNUM_EX(const ScpString& c), sendSSNUM_EX(c))
    SCP_CLIENT_FORWARD(sendSSINFO_EX(const ScpString& c, uint32_t i), sendSSINFO_EX(c, i))
    SCP_CLIENT_FORWARD(sendSSUPDATE_EX(const ScpString& c, uint32_t i), sendSSUPDATE_EX(c, i))
    SCP_CLIENT_FORWARD(sendEVENT(const ScpString& e, const ScpString& d), sendEVENT(e, d))
    SCP_CLIENT_FORWARD(sendCurrentSET(uint32_t i, uint32_t x, uint32_t y, uint8_t p), sendCurrentSET(i, x, y, p))
    SCP_CLIENT_FORWARD(sendCurrentSETN(uint32_t i, uint32_t x, uint32_t y, uint8_t p), sendCurrentSETN(i, x, y, p))
    SCP_CLIENT_FORWARD(sendCurrentSETT(uint32_t i, uint32_t x, uint32_t y, uint8_t p), sendCurrentSETT(i, x, y, p))
    SCP_CLIENT_FORWARD(sendCurrentSSRECALL(), sendCurrentSSRECALL())
#undef SCP_CLIENT_FORWARD

    uint32_t onParameterChanged(uint8_t port, uint32_t index, uint32_t x, uint32_t y) override
    {
        return m_engine.onParameterChanged(port, index, x, y);
    }
    uint32_t onFoundDirty(uint8_t port, uint32_t index, uint32_t x, uint32_t y) override
    {
        return m_engine.onFoundDirty(port, index, x, y);
    }
    uint32_t onFoundDirtyWithTarget(uint8_t port, uint32_t index, uint32_t x, uint32_t y) override
    {
        return m_engine.onFoundDirtyWithTarget(port, index, x, y);
    }
    uint32_t onSnapshotChanged(uint8_t port, const ScpString& category, uint32_t index,
                               SSChangeReason reason) override
    {
        return m_engine.onSnapshotChanged(port, category, index, reason);
    }

    bool isFiltered(uint8_t port, const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data) override;
    void onRefusedReply(uint8_t port) override;

    State getState() const { return static_cast<State>(m_state); }
    bool isConnected() const { return m_connected; }
    // The time an awaited step may take (0: no limit).
    void setStepTimeout(uint32_t milliseconds) { m_stepTimeoutMs = milliseconds; }
    ScpBaseClient& engine() { return m_engine; }

private:
    uint32_t startCommunication(bool readFlag, bool associating);
    uint32_t stopCommunication();
    uint32_t processCommunication(uint32_t first, bool readFlag, bool associating);
    uint32_t executeSequence(bool readFlag, const ScpSequenceItem& item);
    bool isWantedCommand(bool readFlag, const ScpSequenceItem& item, const ScpUnicodeStringTable& keys,
                         const ScpUnicodeStringTable& data) const;
    bool isAddressMatch(const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data, uint32_t index,
                        uint32_t x, uint32_t y, bool meter) const;
    static bool isDataMatch(const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data, int position,
                            const char* tag, uint32_t number);
    void dropConnection();

    bool m_started;
    bool m_connected;
    int32_t m_state;
    bool m_readFlag;
    const IScpConnectSequence* m_pNegotiate;
    const IScpConnectSequence* m_pAssociate;
    uint32_t m_step;
    IScpSynchronizeObserver* m_pObserver;
    uint32_t m_stepTimeoutMs;
    ScpTimer m_stepTimer;
    ScpBaseClient m_engine;
};

IScpClient* createScpClient(JLIB::HeapId heap);
uint32_t destroyScpClient(IScpClient* client);

}  // namespace SCP

#endif  // SCP_SCPCLIENT_H

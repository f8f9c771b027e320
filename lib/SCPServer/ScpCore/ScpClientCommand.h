// The client side of the SCP protocol: the base of the client command
// classes, the reporters through which replies reach the client's owner,
// and the lines the client sends on its own when a parameter changes.
#ifndef SCP_SCPCLIENTCOMMAND_H
#define SCP_SCPCLIENTCOMMAND_H

#include "SCPServer/ScpCore/ScpDevice.h"
#include "SCPServer/ScpCore/ScpElement.h"
#include "SCPServer/ScpCore/ScpSessionData.h"

namespace SCP {

// Element-type bits of the client's element lists.
const uint8_t kScpClientRequest = 0x08;   // written into the command line
const uint8_t kScpClientReceived = 0x10;  // read from every received line
const uint8_t kScpClientReply = 0x20;     // replies ("OK", "OKm", "ERROR")
const uint8_t kScpClientNotify = 0x40;    // "NOTIFY", and the client's own notifications
// 0x08, 0x10 and 0x20 together: the element is written into the command, read from a received line
// and part of the reply. The 0x10 bit is what makes a completeness check on received lines ask for
// it.
const uint8_t kScpClientSentAndEchoed = 0x38;
// 0x10 and 0x20 without the request bit: the element is absent from the command sent and appears
// only in what comes back, such as the value in the reply to a GET.
const uint8_t kScpClientReplyOnly = 0x30;

// Hooks for the client's owner. The default bodies return 0, which the commands take as success,
// so an owner overrides just those it needs. The report methods are const, so a subclass that
// records something needs mutable or external state.
class ScpDeviceReporter {
public:
    virtual ~ScpDeviceReporter() {}
    virtual uint32_t initialize() { return 0; }
    // The data keeps the case it was received in, while the tag has been lowered, so compare the
    // tag with lower-case words. Any error returned here is turned into SCP_ERROR_INVALID_ARGUMENT
    // by the command.
    virtual uint32_t reportDeviceInfo(uint8_t, const ScpString& /*data*/, const ScpString& /*tag*/) const { return 0; }
    virtual uint32_t reportDeviceStatus(uint8_t, const ScpString& /*data*/, const ScpString& /*tag*/) const { return 0; }
    virtual uint32_t changeDeviceMode(uint8_t, const ScpString&) const { return 0; }
    // Both strings come in lower case, the data as well, so the original letter case of an event's
    // data is not available here.
    virtual uint32_t runEvent(uint8_t, const ScpString& /*eventId*/, const ScpString& /*data*/) const { return 0; }
    virtual uint32_t onHeartbeat(uint8_t) const { return 0; }
};

// Being a meter table itself, this one object lets a command first resolve an address to an index
// and then report under that index.
class ScpMeterReporter : public ScpMeter {
public:
    uint32_t initialize() override { return 0; }
    // After the connection come the meter bytes, their count and the index of the meter address.
    // The bytes lie in a local array of the caller, so an override must copy what has to outlast
    // the call.
    virtual uint32_t reportMeters(uint8_t, const uint8_t*, uint32_t, uint32_t) const { return 0; }
    virtual uint32_t reportAttrib(uint8_t, const ScpMeterAttrib&, uint32_t) const { return 0; }
    virtual uint32_t reportAddressNum(uint8_t, int) const { return 0; }
};

// What one received line reaches: the owner's objects and the session.
class ScpInfoReporter {
public:
    // The pointers are borrowed: nothing here deletes them, so the four objects must outlive the
    // reporter. Commands use the device, parameter and meter pointers without a null check, so
    // each must be set before a line that needs it is received.
    ScpInfoReporter(ScpDeviceReporter* device, ScpParameter* parameters, ScpMeterReporter* meters,
                    ScpSessionData* session)
        : m_pDevice(device), m_pParameters(parameters), m_pMeters(meters), m_pSession(session)
    {
    }
    virtual ~ScpInfoReporter() {}
    ScpDeviceReporter* getDeviceReporter() const { return m_pDevice; }
    ScpParameter* getParameterReporter() const { return m_pParameters; }
    ScpMeterReporter* getMeterReporter() const { return m_pMeters; }
    ScpSessionData* getSessionData() const { return m_pSession; }

private:
    ScpDeviceReporter* m_pDevice;
    ScpParameter* m_pParameters;
    ScpMeterReporter* m_pMeters;
    ScpSessionData* m_pSession;
};

// One object serves both directions. A derived class names its command and registers its elements,
// its set method fills those to be sent, and a received line is decoded into the same elements, so
// after receive they hold the device's values instead of the ones sent.
class ScpClientCommand {
public:
    enum ScpResultId { RESULT_NONE = 0, RESULT_OK = 1, RESULT_OKM = 2, RESULT_ERROR = 3, RESULT_NOTIFY = 4 };

    ScpClientCommand();
    virtual ~ScpClientCommand() {}
    // Copying is ruled out because m_list refers to the elements by address: the list of a copy
    // would still point at the members of the first object.
    ScpClientCommand(const ScpClientCommand&) = delete;
    ScpClientCommand& operator=(const ScpClientCommand&) = delete;

    // Takes one line already split into words. An empty names table marks a raw line, whose values
    // are found by position; for JSON the names are those of the members.
    virtual uint32_t receive(uint8_t connection, const ScpUnicodeStringTable& names,
                             const ScpUnicodeStringTable& values, ScpInfoReporter& reporter);
    virtual uint32_t decode(const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values);
    virtual uint32_t run(uint8_t connection, ScpInfoReporter& reporter);
    virtual uint32_t notify(uint8_t connection, ScpInfoReporter& reporter);
    // Virtual so that a command can excuse one of its elements, as SET does with its text.
    virtual bool isOK(uint8_t mask) const;

    uint32_t makeCommand(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const;

    static ScpResultId getResultId(const ScpString& text);
    static ScpResultId getResultId(const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values);
    static uint8_t toElementType(ScpResultId id);
    static uint8_t getElementType(const ScpString& text) { return toElementType(getResultId(text)); }
    static uint8_t getElementType(const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values)
    {
        return toElementType(getResultId(names, values));
    }
    static const ScpString* getString(int position, const char* tag, const ScpUnicodeStringTable& names,
                                      const ScpUnicodeStringTable& values);
    static const ScpString* getNameString(const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values)
    {
        return getString(1, "command", names, values);
    }
    static const ScpString* getText(const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values,
                                    const char* tag, uint32_t position);
    uint32_t overrideError(uint32_t id, uint32_t other) const;

    const ScpElementList& elements() const { return m_list; }

protected:
    // Appends an element; in a JSON line it is also found under altTag, the
    // name the project's own server writes for it.
    void add(ScpElement& element, const char* tag, uint8_t mask, const char* altTag = nullptr);
    // Decode, completeness, then run for a reply and notify for "NOTIFY".
    uint32_t receiveLine(uint8_t connection, const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values,
                         ScpInfoReporter& reporter);
    // The value of element i of a received line, under its tag or its
    // other tag in JSON.
    const ScpString* valueOf(uint32_t i, const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values) const;
    // The commands return the outcome of this call as their own result, so the result has to come
    // through it unchanged.
    uint32_t trace(uint8_t connection, const char* prefix, uint32_t result) const;

    ScpElementList m_list;
    ScpElementAlNum m_result;
    ScpElementAlNum m_command;
    // Runs parallel to m_list: slot i belongs to element i. Only the pointers are kept, not the
    // characters, so pass string literals as tags.
    const char* m_altTags[ScpElementList::kCapacity];
};

// ---- notifications the client sends on its own ------------------------------

class ScpClientNotification {
public:
    ScpClientNotification();
    virtual ~ScpClientNotification() {}
    // Not copyable for the same reason as the commands: the list points at elements that are
    // members of this very object.
    ScpClientNotification(const ScpClientNotification&) = delete;
    ScpClientNotification& operator=(const ScpClientNotification&) = delete;

    virtual bool isOK(uint8_t mask) const;
    uint32_t makeNotification(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const;

protected:
    // Asks for no mask, unlike the add of the commands: a notification is only sent, so there is
    // no reply side to tell apart.
    void add(ScpElement& element, const char* tag);

    ScpElementList m_list;
    ScpElementAlNum m_command;
};

class ScpClientNotificationDEVSTATUS : public ScpClientNotification {
public:
    ScpClientNotificationDEVSTATUS();
    uint32_t set(const wchar_t* tag, const wchar_t* data);

private:
    ScpElementString m_tag;
    ScpElementString m_data;
};

// Shared part of the two meter lines. The start line carries an interval and the stop line does
// not, which the constructor flag decides.
class ScpClientNotificationMeterBase : public ScpClientNotification {
protected:
    ScpClientNotificationMeterBase(const char* name, bool withInterval);
    uint32_t fill(ScpMeter& meters, uint32_t index);

private:
    bool m_withInterval;
    ScpString m_addressText;
    ScpElementAlNum m_address;
    ScpElementInteger m_interval;
};

class ScpClientNotificationMTRSTART : public ScpClientNotificationMeterBase {
public:
    ScpClientNotificationMTRSTART() : ScpClientNotificationMeterBase("mtrstart", true) {}
    uint32_t set(ScpMeter& meters, uint32_t index) { return fill(meters, index); }
};

class ScpClientNotificationMTRSTOP : public ScpClientNotificationMeterBase {
public:
    ScpClientNotificationMTRSTOP() : ScpClientNotificationMeterBase("mtrstop", false) {}
    uint32_t set(ScpMeter& meters, uint32_t index) { return fill(meters, index); }
};

class ScpClientNotificationSET : public ScpClientNotification {
public:
    ScpClientNotificationSET();
    uint32_t set(uint8_t port, const ScpParameter& parameters, uint32_t index, uint32_t x, uint32_t y);

private:
    ScpElementAlNum m_address;
    ScpElementSubAddress m_x, m_y;
    ScpElementParameter m_param;
};

// Carries the value as a whole number that counts as a ratio. Such a number has a meaning only
// with a resolution, which the session holds; the SET form has no use for it.
class ScpClientNotificationSETN : public ScpClientNotification {
public:
    ScpClientNotificationSETN();
    uint32_t set(uint8_t port, const ScpParameter& parameters, const ScpSessionData& session, uint32_t index,
                 uint32_t x, uint32_t y);

private:
    ScpElementAlNum m_address;
    ScpElementSubAddress m_x, m_y;
    ScpElementInteger m_nparam;
};

// "sscurrent", "sscurrent_ex", "ssrecall_ex": a category and an index;
// "ssrecall": the index alone.
class ScpClientNotificationSnapshot : public ScpClientNotification {
public:
    uint32_t set(const ScpString& category, uint32_t index);

protected:
    // Protected, so that only the named lines below can be built. The flag has to agree with the
    // set method the subclass offers.
    ScpClientNotificationSnapshot(const char* name, bool withCategory);
    ScpElementAlNum m_category;
    ScpElementInteger m_index;
};

class ScpClientNotificationSSCURRENT : public ScpClientNotificationSnapshot {
public:
    ScpClientNotificationSSCURRENT() : ScpClientNotificationSnapshot("sscurrent", true) {}
};
class ScpClientNotificationSSCURRENT_EX : public ScpClientNotificationSnapshot {
public:
    ScpClientNotificationSSCURRENT_EX() : ScpClientNotificationSnapshot("sscurrent_ex", true) {}
};
class ScpClientNotificationSSRECALL_EX : public ScpClientNotificationSnapshot {
public:
    ScpClientNotificationSSRECALL_EX() : ScpClientNotificationSnapshot("ssrecall_ex", true) {}
};
class ScpClientNotificationSSRECALL : public ScpClientNotificationSnapshot {
public:
    ScpClientNotificationSSRECALL() : ScpClientNotificationSnapshot("ssrecall", false) {}
    // Hides the two-argument set of the base class, so no category can be given for a line that
    // has no place for one. The index is stored as an int and must stay below 2147483648.
    uint32_t set(uint32_t index) { return m_index.set(static_cast<int>(index)); }
};

}  // namespace SCP

#endif  // SCP_SCPCLIENTCOMMAND_H

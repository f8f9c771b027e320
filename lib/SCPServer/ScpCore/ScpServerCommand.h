// Base of every server command and notification, and the error writer:
// the one definition of the reply, error and notification wire forms.
#ifndef SCP_SCPSERVERCOMMAND_H
#define SCP_SCPSERVERCOMMAND_H

#include "SCPServer/ScpCore/ScpDevice.h"
#include "SCPServer/ScpCore/ScpElement.h"
#include "SCPServer/ScpCore/ScpSessionData.h"

namespace SCP {

// What one command run reaches: the device objects and the sender's data.
class ScpInfoAccessor {
public:
    ScpInfoAccessor(ScpDeviceController& device, ScpParameter& parameters, ScpMeter& meters, ScpSessionData& session)
        : m_device(device), m_parameters(parameters), m_meters(meters), m_session(session)
    {
    }
    virtual ~ScpInfoAccessor() {}
    ScpDeviceController& getDeviceController() const { return m_device; }
    ScpParameter& getParameters() const { return m_parameters; }
    ScpMeter& getMeters() const { return m_meters; }
    ScpSessionData& getSessionData() const { return m_session; }

private:
    ScpDeviceController& m_device;
    ScpParameter& m_parameters;
    ScpMeter& m_meters;
    ScpSessionData& m_session;
};

class ScpServerCommand {
public:
    enum AdditionalInfo { INFO_NONE = 0, INFO_MODIFIED = 1, INFO_MODIFIED2 = 2 };
    static const char* const m_AdditionalInfoTag[3];

    ScpServerCommand();
    virtual ~ScpServerCommand() {}
    ScpServerCommand(const ScpServerCommand&) = delete;
    ScpServerCommand& operator=(const ScpServerCommand&) = delete;

    virtual uint32_t decode(const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data);
    virtual uint32_t run(uint8_t session, ScpInfoAccessor& accessor);
    virtual bool isOK(uint8_t mask) const;

    uint32_t receive(uint8_t session, const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data,
                     ScpInfoAccessor& accessor);
    uint32_t makeReply(ScpFormat format, ScpEncoding encoding, ScpStream& stream, uint32_t additional) const;
    static uint32_t overrideError(uint32_t current, uint32_t candidate);
    static const ScpString* getText(const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data,
                                    const char* tag, uint32_t position);

    const ScpElementList& elements() const { return m_list; }

protected:
    // Appends an element with its tag; the order is the raw word order.
    void add(ScpElement& element, const char* tag, uint8_t mask);
    // Trace line of a run; the sinks write nothing.
    void trace(uint8_t session, const char* name, uint32_t result) const;

    // Runs when every request field holds a value.
    uint32_t runIfComplete(uint8_t session, ScpInfoAccessor& accessor)
    {
        return isOK(SCP_MASK_REQUEST) ? run(session, accessor) : static_cast<uint32_t>(SCP_ERROR_WRONG_FORMAT);
    }

    ScpElementList m_list;
    ScpElementAlNum m_command;
};

class ScpServerNotification {
public:
    ScpServerNotification();
    virtual ~ScpServerNotification() {}
    ScpServerNotification(const ScpServerNotification&) = delete;
    ScpServerNotification& operator=(const ScpServerNotification&) = delete;

    virtual bool isOK(uint8_t mask) const;
    uint32_t makeNotification(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const;

protected:
    void add(ScpElement& element, const char* tag);

    ScpElementList m_list;
    ScpElementAlNum m_command;
};

class ScpServerError {
public:
    static uint32_t makeError(ScpFormat format, ScpEncoding encoding, ScpStream& stream, uint32_t errorId,
                              const char* commandName);
};

}  // namespace SCP

#endif  // SCP_SCPSERVERCOMMAND_H

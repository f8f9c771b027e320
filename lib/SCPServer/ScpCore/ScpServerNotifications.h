// Notifications the server sends unasked.
#ifndef SCP_SCPSERVERNOTIFICATIONS_H
#define SCP_SCPSERVERNOTIFICATIONS_H

#include "SCPServer/ScpCore/ScpServerCommand.h"

namespace SCP {

class ScpServerNotificationDEVSTATUS : public ScpServerNotification {
public:
    ScpServerNotificationDEVSTATUS();
    uint32_t set(const wchar_t* tag, const wchar_t* data);

private:
    ScpElementAlNum m_tag;
    ScpElementString m_data;
};

class ScpServerNotificationSET : public ScpServerNotification {
public:
    ScpServerNotificationSET();
    uint32_t set(uint8_t session, const ScpParameter& parameters, uint32_t index, uint32_t x, uint32_t y);

private:
    ScpElementAlNum m_address;
    ScpElementSubAddress m_x, m_y;
    ScpElementParameter m_param;
    ScpElementString m_text;
};

class ScpServerNotificationSETN : public ScpServerNotification {
public:
    ScpServerNotificationSETN();
    uint32_t set(uint8_t session, const ScpParameter& parameters, const ScpSessionData& data, uint32_t index,
                 uint32_t x, uint32_t y);

private:
    ScpElementAlNum m_address;
    ScpElementSubAddress m_x, m_y;
    ScpElementInteger m_nparam;
    ScpElementString m_text;
};

class ScpServerNotificationMTR : public ScpServerNotification {
public:
    static const uint32_t kValues = 150;
    ScpServerNotificationMTR();
    uint32_t set(const ScpMeter& meters, uint32_t index);

private:
    ScpString m_addressText;
    ScpElementAlNum m_address;
    ScpElementAlNum m_type;
    ScpElementArray<ScpElementMeter> m_meter;
};

// The snapshot notifications: a category and a number, "sscurrent_ex"
// also a status.
class ScpServerNotificationSnapshot : public ScpServerNotification {
public:
    uint32_t set(const ScpString& category, uint32_t number);

protected:
    ScpServerNotificationSnapshot(const char* name, const char* numberTag, bool withStatus);

private:
    ScpElementAlNum m_category;
    ScpElementInteger m_number;
    ScpElementAlNum m_status;
    bool m_withStatus;
};

#define SCP_SNAPSHOT_NOTIFICATION(upper, name, tag, status)                                             \
    class ScpServerNotification##upper : public ScpServerNotificationSnapshot {                         \
    public:                                                                                             \
        ScpServerNotification##upper() : ScpServerNotificationSnapshot(name, tag, status) {}            \
    };

SCP_SNAPSHOT_NOTIFICATION(SSRECALL_EX, "ssrecall_ex", "index", false)
SCP_SNAPSHOT_NOTIFICATION(SSCURRENT_EX, "sscurrent_ex", "index", true)
SCP_SNAPSHOT_NOTIFICATION(SSUPDATE_EX, "ssupdate_ex", "index", false)
SCP_SNAPSHOT_NOTIFICATION(SSNUM_EX, "ssnum_ex", "num", false)
SCP_SNAPSHOT_NOTIFICATION(SSCURRENT, "sscurrent", "index", false)
SCP_SNAPSHOT_NOTIFICATION(SSRECALL, "ssrecall", "index", false)

#undef SCP_SNAPSHOT_NOTIFICATION

}  // namespace SCP

#endif  // SCP_SCPSERVERNOTIFICATIONS_H

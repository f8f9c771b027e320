/*
 * Fills the messages that report changes of device status, parameters, meters and snapshots. A
 * constructor stores the command name and registers the elements in word order; set() then loads
 * them with current values, so one object can be filled again and again. Parameter and meter
 * messages fetch their data by index and can fail, and the two parameter messages share a helper
 * for address, position and text. Nothing is sent from here: the caller uses the object only after
 * set() has returned without an error, since a failed call leaves earlier contents behind.
 */
#include "SCPServer/ScpCore/ScpServerNotifications.h"

namespace SCP {

ScpServerNotificationDEVSTATUS::ScpServerNotificationDEVSTATUS()
{
    (void)m_command.set("devstatus");
    add(m_tag, "tag");
    add(m_data, "data");
}

uint32_t ScpServerNotificationDEVSTATUS::set(const wchar_t* tag, const wchar_t* data)
{
    (void)m_tag.set(tag);
    (void)m_data.set(data);
    return 0;
}

namespace {

// Address, indices and text shared by "set" and "setn"; negative on failure.
uint32_t readChange(uint8_t session, const ScpParameter& parameters, uint32_t index, uint32_t x, uint32_t y,
                    ScpElementAlNum& address, ScpElementSubAddress& ex, ScpElementSubAddress& ey,
                    ScpElementString& text)
{
    // Both lookups go into local strings first, so a failure in either leaves the four elements as
    // they were.
    ScpString addressText(201, scpStringAllocator());
    uint32_t rc = parameters.getAddress(addressText, index);
    if (scpIsError(rc)) {
        return rc;
    }
    ScpString valueText(33, scpStringAllocator());
    rc = parameters.getText(session, valueText, index, x, y);
    if (scpIsError(rc)) {
        return rc;
    }
    (void)address.set(addressText);
    (void)ex.set(static_cast<int>(x));
    (void)ey.set(static_cast<int>(y));
    (void)text.set(valueText);
    return 0;
}

}  // namespace

ScpServerNotificationSET::ScpServerNotificationSET()
{
    (void)m_command.set("set");
    add(m_address, "address");
    add(m_x, "x");
    add(m_y, "y");
    add(m_param, "param");
    add(m_text, "text");
}

uint32_t ScpServerNotificationSET::set(uint8_t session, const ScpParameter& parameters, uint32_t index, uint32_t x,
                                       uint32_t y)
{
    JVariant value;
    // The value is read for the given session, as is the text later, so the two agree on whose
    // view they show.
    const uint32_t rc = parameters.getValue(session, value, index, x, y);
    if (scpIsError(rc)) {
        return rc;
    }
    (void)m_param.set(value);
    // The value element has already changed at this point. If this call fails, it no longer
    // belongs to the old address and position, which is why an error must keep the message from
    // being used.
    return readChange(session, parameters, index, x, y, m_address, m_x, m_y, m_text);
}

ScpServerNotificationSETN::ScpServerNotificationSETN()
{
    (void)m_command.set("setn");
    add(m_address, "address");
    add(m_x, "x");
    add(m_y, "y");
    add(m_nparam, "nparam");
    add(m_text, "text");
}

uint32_t ScpServerNotificationSETN::set(uint8_t session, const ScpParameter& parameters, const ScpSessionData& data,
                                        uint32_t index, uint32_t x, uint32_t y)
{
    uint32_t ratio = 0;
    // The ratio depends on the resolution in the session data, so a message filled for one session
    // does not fit another with a different resolution.
    const uint32_t rc = parameters.getRatio(session, ratio, data.getResolution(), index, x, y);
    if (scpIsError(rc)) {
        return rc;
    }
    (void)m_nparam.set(static_cast<int>(ratio));
    return readChange(session, parameters, index, x, y, m_address, m_x, m_y, m_text);
}

// The address string is a member that is set up once and reused by every set(), and the value list
// gets its capacity here.
ScpServerNotificationMTR::ScpServerNotificationMTR() : m_addressText(201, scpStringAllocator()), m_meter(kValues)
{
    (void)m_command.set("mtr");
    add(m_address, "address");
    add(m_type, "type");
    add(m_meter, "meter");
}

uint32_t ScpServerNotificationMTR::set(const ScpMeter& meters, uint32_t index)
{
    // Address, attributes and values are all fetched before the first element is changed, so an
    // error at any of the three steps leaves the elements untouched. Only the scratch string may
    // already be different.
    uint32_t rc = meters.getAddress(m_addressText, index);
    if (scpIsError(rc)) {
        return rc;
    }
    ScpMeterAttrib attrib;
    rc = meters.getAttrib(attrib, index);
    if (scpIsError(rc)) {
        return rc;
    }
    // The pointer refers to data of the meter set and is read within this call only; the values
    // are copied into the list one by one.
    const uint8_t* data = nullptr;
    uint32_t count = 0;
    rc = meters.getMeters(data, count, index);
    if (scpIsError(rc)) {
        return rc;
    }
    (void)m_address.set(m_addressText);
    (void)m_type.set(attrib.typeToString());
    (void)m_meter.clear();
    // Never read past what the meter set handed out.
    const uint32_t n = attrib.count < count ? attrib.count : count;
    // The loop obeys three limits: the count in the attributes, the count handed out and the
    // list's capacity. With 8 in the attributes and 6 handed out, n is 6 and six values are
    // appended. A null pointer gives an empty list, and the call still returns 0.
    for (uint32_t i = 0; data != nullptr && i < n && i < kValues; ++i) {
        (void)m_meter.append(ScpElementMeter("meter", data[i]));
    }
    return 0;
}

// One class serves several snapshot messages. The caller supplies the name and the tag of the
// number, and the category word is always present, unlike in the plain snapshot commands.
ScpServerNotificationSnapshot::ScpServerNotificationSnapshot(const char* name, const char* numberTag,
                                                             bool withStatus)
    : m_withStatus(withStatus)
{
    (void)m_command.set(name);
    add(m_category, "category");
    add(m_number, numberTag);
    // The status goes last and is registered only on request. The same flag guards it in set(), so
    // an unregistered element is never filled.
    if (withStatus) {
        add(m_status, "status");
    }
}

uint32_t ScpServerNotificationSnapshot::set(const ScpString& category, uint32_t number)
{
    (void)m_category.set(category);
    (void)m_number.set(static_cast<int>(number));
    // The status is a constant and is not looked up, so a form with status suits only moments when
    // the snapshot and the current values agree.
    if (m_withStatus) {
        (void)m_status.set("unmodified");
    }
    return 0;
}

}  // namespace SCP

#include "SCPServer/ScpCore/ScpClientCommand.h"

#include "SCPServer/ScpCore/ScpAttrib.h"

namespace SCP {

namespace {

const uint32_t kClipped = 0x8000000Du;

// The marked elements as the words of one line, or as the members of one
// JSON object after a first member, then LF. 0 or kClipped.
uint32_t writeLine(const ScpElementList& list, uint8_t mask, const char* firstKey, const char* firstValue,
                   ScpFormat format, ScpEncoding encoding, ScpStream& stream)
{
    stream.clear();
    const bool json = format == SCP_FORMAT_JSON;
    uint32_t rc = 0;
    bool first = true;
    if (json) {
        rc = scpPushText(stream, "{");
        if (rc == 0 && firstKey != nullptr) {
            rc = scpPushText(stream, "\"");
            if (rc == 0) rc = scpPushText(stream, firstKey);
            if (rc == 0) rc = scpPushText(stream, "\":\"");
            if (rc == 0) rc = scpPushText(stream, firstValue);
            if (rc == 0) rc = scpPushText(stream, "\"");
            first = false;
        }
    }
    for (uint32_t i = 0; rc == 0 && i < list.size(); ++i) {
        if (!list.checkType(i, mask)) {
            continue;
        }
        const ScpElement* element = list.at(i);
        if (!first) {
            rc = stream.push(json ? ',' : ' ') == 0 ? 0 : kScpEncodeFull;
        }
        first = false;
        if (json && rc == 0) {
            rc = scpPushText(stream, "\"");
            if (rc == 0) rc = scpPushText(stream, element->getTag());
            if (rc == 0) rc = scpPushText(stream, "\":");
        }
        if (rc == 0) rc = element->encode(format, encoding, stream);
    }
    if (rc == 0 && json) rc = stream.push('}') == 0 ? 0 : kScpEncodeFull;
    if (rc == 0) rc = stream.push('\n') == 0 ? 0 : kScpEncodeFull;
    return rc == 0 ? 0 : kClipped;
}

}  // namespace

ScpClientCommand::ScpClientCommand()
{
    for (uint32_t i = 0; i < ScpElementList::kCapacity; ++i) {
        m_altTags[i] = nullptr;
    }
    // The project's own server writes the result word under "report".
    add(m_result, "result", kScpClientReplyOnly, "report");
    add(m_command, "command", kScpClientSentAndEchoed);
}

void ScpClientCommand::add(ScpElement& element, const char* tag, uint8_t mask, const char* altTag)
{
    (void)element.initialize(tag);
    const uint32_t at = m_list.size();
    if (m_list.append(&element, mask) == 0 && at < ScpElementList::kCapacity) {
        m_altTags[at] = altTag;
    }
}

uint32_t ScpClientCommand::receive(uint8_t, const ScpUnicodeStringTable&, const ScpUnicodeStringTable&,
                                   ScpInfoReporter&)
{
    return 0;
}

const ScpString* ScpClientCommand::valueOf(uint32_t i, const ScpUnicodeStringTable& names,
                                           const ScpUnicodeStringTable& values) const
{
    const ScpElement* element = m_list.at(i);
    if (element == nullptr) {
        return nullptr;
    }
    const ScpString* text = getText(names, values, element->getTag(), i);
    if (text == nullptr && names.size() > 0 && i < ScpElementList::kCapacity && m_altTags[i] != nullptr) {
        text = getText(names, values, m_altTags[i], i);
    }
    return text;
}

uint32_t ScpClientCommand::decode(const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values)
{
    uint32_t result = 0;
    for (uint32_t i = 0; i < m_list.size(); ++i) {
        ScpElement* element = m_list.at(i);
        (void)element->clear();
        if (!m_list.checkType(i, kScpClientReceived)) {
            continue;
        }
        const ScpString* text = valueOf(i, names, values);
        if (text == nullptr || scpIsError(element->decode(*text))) {
            result = SCP_ERROR_WRONG_FORMAT;
        }
    }
    return result;
}

uint32_t ScpClientCommand::run(uint8_t, ScpInfoReporter&) { return SCP_ERROR_INTERNAL; }
uint32_t ScpClientCommand::notify(uint8_t, ScpInfoReporter&) { return SCP_ERROR_INTERNAL; }

bool ScpClientCommand::isOK(uint8_t mask) const { return m_list.isSet(mask); }

uint32_t ScpClientCommand::receiveLine(uint8_t connection, const ScpUnicodeStringTable& names,
                                       const ScpUnicodeStringTable& values, ScpInfoReporter& reporter)
{
    const uint32_t decoded = decode(names, values);
    if (scpIsError(decoded) || !isOK(kScpClientReceived)) {
        return SCP_ERROR_WRONG_FORMAT;
    }
    switch (getElementType(names, values)) {
    case kScpClientReply: return run(connection, reporter);
    case kScpClientNotify: return notify(connection, reporter);
    default: return decoded;
    }
}

uint32_t ScpClientCommand::makeCommand(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const
{
    if (!isOK(kScpClientRequest)) {
        return SCP_ERROR_WRONG_FORMAT;
    }
    return writeLine(m_list, kScpClientRequest, nullptr, nullptr, format, encoding, stream);
}

ScpClientCommand::ScpResultId ScpClientCommand::getResultId(const ScpString& text)
{
    static const char* const kNames[] = {"OK", "OKm", "ERROR", "NOTIFY"};
    for (uint32_t i = 0; i < 4; ++i) {
        if (scpUnquotedEquals(text, kNames[i], JLIB::COMPARE_IGNORE_CASE)) {
            return static_cast<ScpResultId>(i + 1);
        }
    }
    return RESULT_NONE;
}

ScpClientCommand::ScpResultId ScpClientCommand::getResultId(const ScpUnicodeStringTable& names,
                                                            const ScpUnicodeStringTable& values)
{
    uint32_t position = 0;
    if (names.size() > 0) {
        uint32_t at = names.findPos("result");
        if (at == 0xFFFFFFFFu) {
            at = names.findPos("report");
        }
        if (at != 0xFFFFFFFFu) {
            position = at;
        }
    }
    const ScpString* text = values.at(position);
    return text == nullptr ? RESULT_NONE : getResultId(*text);
}

uint8_t ScpClientCommand::toElementType(ScpResultId id)
{
    switch (id) {
    case RESULT_OK:
    case RESULT_OKM:
    case RESULT_ERROR: return kScpClientReply;
    case RESULT_NOTIFY: return kScpClientNotify;
    default: return 0;
    }
}

const ScpString* ScpClientCommand::getString(int position, const char* tag, const ScpUnicodeStringTable& names,
                                             const ScpUnicodeStringTable& values)
{
    if (tag != nullptr && names.size() > 0) {
        const uint32_t at = names.findPos(tag);
        if (at != 0xFFFFFFFFu) {
            return values.at(at);
        }
    }
    return position < 0 ? nullptr : values.at(static_cast<uint32_t>(position));
}

const ScpString* ScpClientCommand::getText(const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values,
                                           const char* tag, uint32_t position)
{
    if (names.size() == 0) {
        return values.at(position);
    }
    const uint32_t at = tag == nullptr ? 0xFFFFFFFFu : names.findPos(tag);
    return at == 0xFFFFFFFFu ? nullptr : values.at(at);
}

uint32_t ScpClientCommand::overrideError(uint32_t id, uint32_t other) const { return scpOverrideError(id, other); }

uint32_t ScpClientCommand::trace(uint8_t connection, const char* prefix, uint32_t result) const
{
    (void)ScpDebugOutput(prefix, connection + 1);
    (void)ScpDebugOutput(scpIsError(result) ? " -- NG\n" : "\n");
    return result;
}

// ---- notifications ---------------------------------------------------------

ScpClientNotification::ScpClientNotification()
{
    (void)m_command.initialize("command");
    (void)m_list.append(&m_command, kScpClientNotify);
}

void ScpClientNotification::add(ScpElement& element, const char* tag)
{
    (void)element.initialize(tag);
    (void)m_list.append(&element, kScpClientNotify);
}

bool ScpClientNotification::isOK(uint8_t mask) const { return m_list.isSet(mask); }

uint32_t ScpClientNotification::makeNotification(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const
{
    if (!isOK(kScpClientNotify)) {
        return SCP_ERROR_WRONG_FORMAT;
    }
    return writeLine(m_list, kScpClientNotify, "report", "NOTIFY", format, encoding, stream);
}

ScpClientNotificationDEVSTATUS::ScpClientNotificationDEVSTATUS()
{
    (void)m_command.set("devstatus");
    add(m_tag, "tag");
    add(m_data, "data");
}

uint32_t ScpClientNotificationDEVSTATUS::set(const wchar_t* tag, const wchar_t* data)
{
    if (tag == nullptr || data == nullptr) {
        return SCP_ERROR_INVALID_ARGUMENT;
    }
    (void)m_tag.set(tag);
    (void)m_data.set(data);
    return 0;
}

ScpClientNotificationMeterBase::ScpClientNotificationMeterBase(const char* name, bool withInterval)
    : m_withInterval(withInterval), m_addressText(201, scpStringAllocator())
{
    (void)m_command.set(name);
    add(m_address, "address");
    if (withInterval) {
        add(m_interval, "interval");
    }
}

uint32_t ScpClientNotificationMeterBase::fill(ScpMeter& meters, uint32_t index)
{
    uint32_t rc = meters.getAddress(m_addressText, index);
    ScpMeterAttrib attrib;
    if (rc == 0) rc = meters.getAttrib(attrib, index);
    const uint8_t* data = nullptr;
    uint32_t count = 0;
    if (rc == 0) rc = meters.getMeters(data, count, index);
    if (rc != 0) {
        return rc;
    }
    (void)m_address.set(m_addressText);
    if (m_withInterval) {
        (void)m_interval.set(static_cast<int>(attrib.count));
    }
    return 0;
}

ScpClientNotificationSET::ScpClientNotificationSET()
{
    (void)m_command.set("set");
    add(m_address, "address");
    add(m_x, "x");
    add(m_y, "y");
    add(m_param, "param");
}

uint32_t ScpClientNotificationSET::set(uint8_t port, const ScpParameter& parameters, uint32_t index, uint32_t x,
                                       uint32_t y)
{
    ScpString address(201, scpStringAllocator());
    uint32_t rc = parameters.getAddress(address, index);
    JVariant value;
    if (rc == 0) rc = parameters.getValue(port, value, index, x, y);
    ScpString text(33, scpStringAllocator());
    if (rc == 0) rc = parameters.getText(port, text, index, x, y);
    if (rc != 0) {
        return rc;
    }
    (void)m_address.set(address);
    (void)m_x.set(static_cast<int>(x));
    (void)m_y.set(static_cast<int>(y));
    (void)m_param.set(value);
    return 0;
}

ScpClientNotificationSETN::ScpClientNotificationSETN()
{
    (void)m_command.set("setn");
    add(m_address, "address");
    add(m_x, "x");
    add(m_y, "y");
    add(m_nparam, "nparam");
}

uint32_t ScpClientNotificationSETN::set(uint8_t port, const ScpParameter& parameters, const ScpSessionData& session,
                                        uint32_t index, uint32_t x, uint32_t y)
{
    ScpString address(201, scpStringAllocator());
    uint32_t rc = parameters.getAddress(address, index);
    uint32_t ratio = 0;
    if (rc == 0) rc = parameters.getRatio(port, ratio, session.getResolution(), index, x, y);
    ScpString text(33, scpStringAllocator());
    if (rc == 0) rc = parameters.getText(port, text, index, x, y);
    if (rc != 0) {
        return rc;
    }
    (void)m_address.set(address);
    (void)m_x.set(static_cast<int>(x));
    (void)m_y.set(static_cast<int>(y));
    (void)m_nparam.set(static_cast<int>(ratio));
    return 0;
}

ScpClientNotificationSnapshot::ScpClientNotificationSnapshot(const char* name, bool withCategory)
{
    (void)m_command.set(name);
    if (withCategory) {
        add(m_category, "category");
    }
    add(m_index, "index");
}

uint32_t ScpClientNotificationSnapshot::set(const ScpString& category, uint32_t index)
{
    (void)m_category.set(category);
    (void)m_index.set(static_cast<int>(index));
    return 0;
}

}  // namespace SCP

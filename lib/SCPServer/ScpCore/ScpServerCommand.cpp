/*
 * Fills a command's elements from the words of a request, runs it, and writes replies,
 * notifications and errors as one line each. Control goes through receive(): decode() loads the
 * element list, isOK() checks the request fields, and run() does the work. makeReply() later reads
 * the same list, so run() must have set the reply fields by then. The mask stored with an element
 * decides in which of these steps it takes part. Replies and notifications share writeMessage(),
 * while errors are built from an error id and a name without a list.
 */
#include "SCPServer/ScpCore/ScpServerCommand.h"

#include <cstring>

namespace SCP {

namespace {

// Result for a message that did not fit. What was pushed before the failure stays in the stream
// until the next message clears it.
const uint32_t kClipped = 0x8000000Du;

// The members of one compact object or the words of one line, then LF.
uint32_t writeMessage(const ScpElementList& list, uint8_t mask, const char* report, ScpFormat format,
                      ScpEncoding encoding, ScpStream& stream)
{
    stream.clear();
    const bool json = format == SCP_FORMAT_JSON;
    uint32_t rc = 0;
    if (json) {
        rc = scpPushText(stream, "{\"report\":\"");
        if (rc == 0) rc = scpPushText(stream, report);
        if (rc == 0) rc = scpPushText(stream, "\"");
    } else {
        rc = scpPushText(stream, report);
    }
    // The loop ends at the first failed push or encode, so nothing is added after an element that
    // was cut.
    for (uint32_t i = 0; rc == 0 && i < list.size(); ++i) {
        if (!list.checkType(i, mask)) {
            continue;
        }
        const ScpElement* element = list.at(i);
        if (json) {
            // The report member is already written, so each element can lead with its own comma.
            rc = scpPushText(stream, ",\"");
            if (rc == 0) rc = scpPushText(stream, element->getTag());
            if (rc == 0) rc = scpPushText(stream, "\":");
        } else {
            rc = stream.push(' ') == 0 ? 0 : kScpEncodeFull;
        }
        if (rc == 0) rc = element->encode(format, encoding, stream);
    }
    // The closing is pushed even after an earlier failure, so a clipped message still ends in LF
    // if there is room. The bitwise OR makes both pushes run; a logical one would drop the LF
    // after a failed brace.
    const uint32_t closing = (json ? stream.push('}') : 0) | stream.push('\n');
    return rc != 0 || closing != 0 ? kClipped : 0;
}

}  // namespace

const char* const ScpServerCommand::m_AdditionalInfoTag[3] = {"", "m", "m"};

// The command word is appended first and so holds index 0, which is why decode() starts at 1.
ScpServerCommand::ScpServerCommand()
{
    (void)m_command.initialize("command");
    (void)m_list.append(&m_command, SCP_MASK_REQUEST | SCP_MASK_REPLY);
}

void ScpServerCommand::add(ScpElement& element, const char* tag, uint8_t mask)
{
    (void)element.initialize(tag);
    (void)m_list.append(&element, mask);
}

void ScpServerCommand::trace(uint8_t session, const char* name, uint32_t result) const
{
    (void)ScpDebugOutput("\t[%d][%s] ", session + 1, name);
    (void)ScpDebugOutput(scpIsError(result) ? " -- NG\n" : "\n");
}

const ScpString* ScpServerCommand::getText(const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data,
                                           const char* tag, uint32_t position)
{
    // With keys, the tag selects the word and the position is ignored; without keys, only the
    // position counts.
    if (keys.size() > 0) {
        const uint32_t at = keys.findPos(tag);
        return at == 0xFFFFFFFFu ? nullptr : data.at(at);
    }
    return data.at(position);
}

// A bad word does not end the loop: the remaining elements are still cleared, so a reused command
// keeps no values from an earlier request.
uint32_t ScpServerCommand::decode(const ScpUnicodeStringTable& keys, const ScpUnicodeStringTable& data)
{
    uint32_t result = 0;
    for (uint32_t i = 1; i < m_list.size(); ++i) {
        ScpElement* element = m_list.at(i);
        (void)element->clear();
        const uint8_t mask = m_list.maskAt(i);
        if ((mask & SCP_MASK_REST) != 0) {
            // Takes the words from the element's own position to the last one. For an element at
            // index 2 and four raw words, these are words 2 and 3; with only two words the loop
            // does not run, and that is no error here.
            for (uint32_t pos = i; pos < data.size(); ++pos) {
                const ScpString* word = getText(keys, data, element->getTag(), pos);
                if (word == nullptr || scpIsError(element->decode(*word))) {
                    result = SCP_ERROR_WRONG_FORMAT;
                }
            }
        } else if ((mask & SCP_MASK_REQUEST) != 0) {
            const ScpString* word = getText(keys, data, element->getTag(), i);
            if (word == nullptr || scpIsError(element->decode(*word))) {
                result = SCP_ERROR_WRONG_FORMAT;
            }
        }
    }
    return result;
}

uint32_t ScpServerCommand::run(uint8_t, ScpInfoAccessor&) { return 0x80000000u; }

bool ScpServerCommand::isOK(uint8_t mask) const { return m_list.isSet(mask); }

uint32_t ScpServerCommand::receive(uint8_t session, const ScpUnicodeStringTable& keys,
                                   const ScpUnicodeStringTable& data, ScpInfoAccessor& accessor)
{
    // Both calls are virtual, so a command can relax the check, as EVENT does for its arguments.
    if (decode(keys, data) != 0 || !isOK(SCP_MASK_REQUEST)) {
        return SCP_ERROR_WRONG_FORMAT;
    }
    return run(session, accessor);
}

uint32_t ScpServerCommand::makeReply(ScpFormat format, ScpEncoding encoding, ScpStream& stream,
                                     uint32_t additional) const
{
    // Refused before the stream is touched. Values 1 and 2 both give the report "OKm".
    if (additional > 2 || !isOK(SCP_MASK_REPLY)) {
        return SCP_ERROR_WRONG_FORMAT;
    }
    return writeMessage(m_list, SCP_MASK_REPLY, additional == 0 ? "OK" : "OKm", format, encoding, stream);
}

uint32_t ScpServerCommand::overrideError(uint32_t current, uint32_t candidate)
{
    return scpOverrideError(current, candidate);
}

ScpServerNotification::ScpServerNotification()
{
    (void)m_command.initialize("command");
    (void)m_list.append(&m_command, SCP_MASK_NOTIFY);
}

void ScpServerNotification::add(ScpElement& element, const char* tag)
{
    (void)element.initialize(tag);
    (void)m_list.append(&element, SCP_MASK_NOTIFY);
}

bool ScpServerNotification::isOK(uint8_t mask) const { return m_list.isSet(mask); }

uint32_t ScpServerNotification::makeNotification(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const
{
    if (!isOK(SCP_MASK_NOTIFY)) {
        return SCP_ERROR_WRONG_FORMAT;
    }
    return writeMessage(m_list, SCP_MASK_NOTIFY, "NOTIFY", format, encoding, stream);
}

uint32_t ScpServerError::makeError(ScpFormat format, ScpEncoding, ScpStream& stream, uint32_t errorId,
                                   const char* commandName)
{
    // An id that is not an error leaves the stream as it was.
    if (!scpIsError(errorId)) {
        return 0x80000000u;
    }
    stream.clear();
    const char* name = commandName != nullptr ? commandName : "unknown";
    // At most 100 characters of the name are read and sent.
    const uint32_t nameLength = static_cast<uint32_t>(strnlen(name, 100));
    const bool json = format == SCP_FORMAT_JSON;
    uint32_t rc = scpPushText(stream, json ? "{\"report\":\"ERROR\",\"command\":\"" : "ERROR ");
    if (rc == 0 && nameLength > 0) {
        rc = stream.pushAll(reinterpret_cast<const unsigned char*>(name), nameLength) == 0 ? 0 : kScpEncodeFull;
    }
    if (rc == 0) rc = scpPushText(stream, json ? "\",\"errorid\":\"" : " ");
    if (rc == 0) rc = scpPushText(stream, scpErrorName(errorId));
    if (rc == 0) rc = scpPushText(stream, json ? "\"}\n" : "\n");
    return rc == 0 ? 0 : 0x80000000u;
}

}  // namespace SCP

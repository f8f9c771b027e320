// "devinfo", "devstatus", "devmode", "event" and "scpmode".
#include "SCPServer/ScpCore/ScpServerCommands.h"

#include "jlib/jlib_printf.h"
#include "jlib/jlib_util.h"

#include <cstring>

namespace SCP {

namespace {

// The first 14 characters as a signed number; a leading quote is skipped.
int32_t readModeNumber(const ScpString& word)
{
    char buffer[15];
    (void)word.toAscii(buffer, sizeof(buffer), nullptr, ' ');
    const char* start = buffer[0] == '"' ? buffer + 1 : buffer;
    // The conversion's own result is ignored, so the value starts at 0, which is below both limits
    // SCPMODE accepts.
    int32_t value = 0;
    (void)jlib_strntol(&value, start, nullptr, 10, static_cast<uint32_t>(std::strlen(start)));
    return value;
}

// One accepted setting: the tag and the word must both match, since "raw" occurs under "format" as
// well as "valuetype".
struct ModeWord {
    const char* tag;
    const char* word;
    uint32_t value;
};

const ModeWord kModeWords[] = {
    {"format", "raw", SCP_FORMAT_RAW},          {"format", "json", SCP_FORMAT_JSON},
    {"encoding", "ascii", SCP_ENCODING_ASCII},  {"encoding", "utf8", SCP_ENCODING_UTF8},
    {"valuetype", "raw", SCP_VALUETYPE_RAW},    {"valuetype", "normalized", SCP_VALUETYPE_NORMALIZED},
};

}  // namespace

// Serves both DEVINFO and DEVSTATUS; the flag selects the device call, the text size and the trace
// name.
ScpServerCommandDeviceText::ScpServerCommandDeviceText(const char* name, bool status) : m_status(status)
{
    (void)m_command.set(name);
    add(m_tag, "tag", kAR);
    add(m_data, "data", kR);
}

uint32_t ScpServerCommandDeviceText::runText(uint8_t session, ScpInfoAccessor& accessor)
{
    // The reply echoes the tag in lower case.
    m_tag.toLower();
    ScpString text(m_status ? 201 : 65, scpStringAllocator());
    const ScpDeviceController& device = accessor.getDeviceController();
    // The tag is already in lower case here, so the device is asked with the same spelling that
    // the reply shows.
    const uint32_t read = m_status ? device.getDeviceStatus(text, m_tag.get()) : device.getDeviceInfo(text, m_tag.get());
    (void)m_data.set(text);
    // Whatever error the device gives, the client sees only an invalid argument.
    const uint32_t rc = scpIsError(read) ? static_cast<uint32_t>(SCP_ERROR_INVALID_ARGUMENT) : 0u;
    trace(session, m_status ? "DEVSTATUS" : "DEVINFO", rc);
    return rc;
}

// Runs the command from given texts instead of decoded words. The data passed in is replaced by
// what the device returns once runText() is reached.
uint32_t ScpServerCommandDeviceText::run(uint8_t session, ScpInfoAccessor& accessor, const char* tag,
                                         const char* data)
{
    (void)m_tag.set(tag);
    (void)m_data.set(data);
    return runIfComplete(session, accessor);
}

ScpServerCommandDEVINFO::ScpServerCommandDEVINFO() : ScpServerCommandDeviceText(getCommandName(), false) {}

uint32_t ScpServerCommandDEVINFO::run(uint8_t session, ScpInfoAccessor& accessor) { return runText(session, accessor); }

ScpServerCommandDEVSTATUS::ScpServerCommandDEVSTATUS() : ScpServerCommandDeviceText(getCommandName(), true) {}

uint32_t ScpServerCommandDEVSTATUS::run(uint8_t session, ScpInfoAccessor& accessor)
{
    return runText(session, accessor);
}

ScpServerCommandDEVMODE::ScpServerCommandDEVMODE()
{
    (void)m_command.set(getCommandName());
    add(m_mode, "mode", kAR);
}

uint32_t ScpServerCommandDEVMODE::run(uint8_t session, ScpInfoAccessor& accessor)
{
    // Lowered in place, so the device gets the mode in lower case and the element keeps that form
    // for the reply.
    m_mode.toLower();
    const uint32_t rc = scpIsError(accessor.getDeviceController().changeDeviceMode(m_mode.get()))
                            ? static_cast<uint32_t>(SCP_ERROR_INVALID_ARGUMENT)
                            : 0u;
    trace(session, "DEVMODE", rc);
    return rc;
}

ScpServerCommandEVENT::ScpServerCommandEVENT() : m_data(8)
{
    (void)m_command.set(getCommandName());
    // The order matters: the data element collects the rest of the words, so the event id has to
    // be added before it.
    add(m_eventId, "eventid", kAR);
    add(m_data, "data", kR | SCP_MASK_REST);
}

// Differs from the base check in one point: an unset element tagged "data" is accepted, so an
// event may come without arguments.
bool ScpServerCommandEVENT::isOK(uint8_t mask) const
{
    for (uint32_t i = 0; i < m_list.size(); ++i) {
        const ScpElement* element = m_list.at(i);
        if (!m_list.checkType(i, mask) || element->isSet()) {
            continue;
        }
        const char* tag = element->getTag();
        // The prefix test and the length test together demand the exact tag: "data" passes,
        // "data1" does not.
        if (tag == nullptr || jlib_strncmp(tag, "data", 4) != 0 || std::strlen(tag) > 4) {
            return false;
        }
    }
    return true;
}

uint32_t ScpServerCommandEVENT::run(uint8_t, ScpInfoAccessor& accessor)
{
    ScpUnicodeStringTable arguments;
    (void)arguments.initialize(8, 32);
    for (uint32_t i = 0; i < m_data.size(); ++i) {
        (void)arguments.append(m_data.itemAt(i)->get());
    }
    // The device's result is returned unchanged, unlike in the other device commands, which turn
    // failures into an invalid argument.
    return accessor.getDeviceController().runEvent(m_eventId.get(), arguments);
}

uint32_t ScpServerCommandSCPMODE::run(uint8_t session, ScpInfoAccessor& accessor, const char* tag, const char* data)
{
    (void)m_tag.set(tag);
    (void)m_data.set(data);
    return runIfComplete(session, accessor);
}

ScpServerCommandSCPMODE::ScpServerCommandSCPMODE()
{
    (void)m_command.set(getCommandName());
    add(m_tag, "tag", kAR);
    add(m_data, "data", kAR);
}

uint32_t ScpServerCommandSCPMODE::run(uint8_t session, ScpInfoAccessor& accessor)
{
    m_tag.toLower();
    m_data.toLower();
    ScpSessionData& data = accessor.getSessionData();
    // Stays an error unless a table row or one of the numeric settings below accepts the pair, so
    // unknown tags and words are refused.
    uint32_t rc = SCP_ERROR_INVALID_ARGUMENT;
    for (const ModeWord& row : kModeWords) {
        // The comparison yields true on equality, so a row is skipped when either its tag or its
        // word differs.
        if (!m_tag.get().compare(row.tag, JLIB::COMPARE_EXACT) || !m_data.get().compare(row.word, JLIB::COMPARE_EXACT)) {
            continue;
        }
        if (std::strcmp(row.tag, "format") == 0) {
            (void)data.changeScpFormat(row.value);
        } else if (std::strcmp(row.tag, "encoding") == 0) {
            (void)data.setEncoding(row.value);
        } else {
            (void)data.setValueType(row.value);
        }
        rc = 0;
    }
    // Neither tag occurs in the table, so this part cannot undo a result set by the loop.
    const bool resolution = m_tag.get().compare("resolution", JLIB::COMPARE_EXACT);
    const bool keepAlive = m_tag.get().compare("keepalive", JLIB::COMPARE_EXACT);
    if (resolution || keepAlive) {
        const int32_t value = readModeNumber(m_data.get());
        // The comparison is signed and comes before the casts, so negative numbers are refused
        // too. A resolution of 99 or a keep-alive of 999 leaves the session as it was; a
        // keep-alive of 5000 is stored as 10000.
        if (value >= (resolution ? 100 : 1000)) {
            if (resolution) {
                (void)data.setResolution(static_cast<uint32_t>(value));
            } else {
                // The peer names its own interval; it is dropped after twice that.
                (void)data.setKeepAliveInterval(static_cast<uint32_t>(value) * 2u > static_cast<uint32_t>(value)
                                                    ? static_cast<uint32_t>(value) * 2u
                                                    : 0xFFFFFFFFu);
            }
            // The reply shows the number as it was read, so "000500" comes back as "500", and a
            // keep-alive comes back undoubled. Twelve bytes hold any 32-bit signed number with its
            // terminator.
            char text[12];
            unsigned int written = 0;
            (void)jlib_snprintf(text, sizeof(text), &written, "%d", value);
            (void)m_data.set(text);
            rc = 0;
        }
    }
    trace(session, "SCPMODE", rc);
    return rc;
}

}  // namespace SCP

/*
 * Turns received SCP lines into calls on the owner's objects and holds the values of the lines to
 * send. Constructors name the command and register its elements with a mask; set methods fill the
 * elements to be sent. A received line enters through receive, is decoded into those same elements
 * and goes on to run for a reply or notify for a notification, which hand the values to a reporter
 * or the session. Both rely on a decode that has just succeeded. SET and MTR have a receive of
 * their own, and the snapshot commands share one handler.
 */
#include "SCPServer/ScpCore/ScpClientCommands.h"

#include "SCPServer/ScpCore/ScpAttrib.h"
#include "SCPServer/ScpCore/ScpDefs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace SCP {

namespace {

// Short names for the element lists below. An element under kM is sent and expected back; one
// under kR exists only in what the device returns, so a command built for sending leaves it out.
const uint8_t kM = kScpClientSentAndEchoed;
const uint8_t kR = kScpClientReplyOnly;

// ASCII with a terminator, at most size - 1 characters; other characters
// become blanks.
void toAscii(const ScpString& text, char* out, uint32_t size)
{
    // The bound n + 1 < size keeps one place for the terminator: a size of 15 takes 14 characters
    // and cuts the rest off. The size must be at least 1, as the terminator is written in any
    // case.
    uint32_t n = 0;
    for (ScpString::const_iterator it = text.begin(); it != text.end() && n + 1 < size; ++it) {
        const unsigned int c = it->get();
        out[n++] = c < 0x80 ? static_cast<char>(c) : ' ';
    }
    out[n] = '\0';
}

// Works on a copy, so the element itself keeps the letter case it was received in.
ScpString lowerCopy(const ScpString& text)
{
    ScpString copy(ScpElementText::kCapacity, scpStringAllocator());
    copy = text;
    copy.toLower();
    return copy;
}

// A meter byte's digit; anything else counts as 0.
unsigned int hexDigit(unsigned int c)
{
    const int digit = scpHexDigit(c);
    return digit < 0 ? 0u : static_cast<unsigned int>(digit);
}

}  // namespace

// Accepts a word without quotes as it stands, so a bare 3F is a valid value. A quote anywhere in
// the word hands it to the strict string decoder instead, whose verdict then counts.
uint32_t ScpElementLooseString::decode(const ScpString& word)
{
    for (ScpString::const_iterator it = word.begin(); it != word.end(); ++it) {
        if (it->get() == '"') {
            return ScpElementString::decode(word);
        }
    }
    m_value = word;
    m_isSet = true;
    return 0;
}

// Gives a command the usual receive, which only forwards to receiveLine of the base class. SET and
// MTR do not use it, since they treat replies or values differently.
#define SCP_CLIENT_RECEIVE(upper)                                                                          \
    uint32_t ScpClientCommand##upper::receive(uint8_t connection, const ScpUnicodeStringTable& names,      \
                                              const ScpUnicodeStringTable& values, ScpInfoReporter& reporter) \
    {                                                                                                      \
        return receiveLine(connection, names, values, reporter);                                           \
    }

// ---- device and session ----------------------------------------------------

ScpClientCommandDeviceText::ScpClientCommandDeviceText(const char* name)
{
    (void)m_command.set(name);
    // The order of the add calls is the order of the words on a raw line, so it is part of the
    // protocol and not a matter of taste.
    add(m_tag, "tag", kM);
    add(m_data, "data", kR);
}

// The name is fetched before the base class is constructed, which works only because
// getCommandName is static.
ScpClientCommandDEVINFO::ScpClientCommandDEVINFO() : ScpClientCommandDeviceText(getCommandName()) {}
SCP_CLIENT_RECEIVE(DEVINFO)
uint32_t ScpClientCommandDEVINFO::run(uint8_t connection, ScpInfoReporter& reporter)
{
    // Only the tag is lowered, so the owner can compare it with fixed words while the data, for
    // example a product name, keeps its case.
    const uint32_t rc = reporter.getDeviceReporter()->reportDeviceInfo(connection, m_data.get(), lowerCopy(m_tag.get()));
    // The owner's own code does not get through: any error becomes SCP_ERROR_INVALID_ARGUMENT and
    // any other result becomes 0.
    return trace(connection, "\t[%d][DEVINFO] ", scpIsError(rc) ? static_cast<uint32_t>(SCP_ERROR_INVALID_ARGUMENT) : 0u);
}
uint32_t ScpClientCommandDEVINFO::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    // The device may also send this information unasked; the elements are the same, so it is
    // treated like a reply.
    return run(connection, reporter);
}

ScpClientCommandDEVSTATUS::ScpClientCommandDEVSTATUS() : ScpClientCommandDeviceText(getCommandName()) {}
SCP_CLIENT_RECEIVE(DEVSTATUS)
uint32_t ScpClientCommandDEVSTATUS::run(uint8_t connection, ScpInfoReporter& reporter)
{
    // Same treatment as in DEVINFO: lowered tag, data as received, and the owner's result reduced
    // to success or invalid argument.
    const uint32_t rc =
        reporter.getDeviceReporter()->reportDeviceStatus(connection, m_data.get(), lowerCopy(m_tag.get()));
    return trace(connection, "\t[%d][DEVSTATUS] ", scpIsError(rc) ? static_cast<uint32_t>(SCP_ERROR_INVALID_ARGUMENT) : 0u);
}
uint32_t ScpClientCommandDEVSTATUS::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    return run(connection, reporter);
}

ScpClientCommandDEVMODE::ScpClientCommandDEVMODE()
{
    (void)m_command.set(getCommandName());
    add(m_mode, "mode", kM);
}
SCP_CLIENT_RECEIVE(DEVMODE)
uint32_t ScpClientCommandDEVMODE::run(uint8_t connection, ScpInfoReporter& reporter)
{
    // Here the owner's result is passed on as it is, unlike the DEVINFO and DEVSTATUS results, so
    // an override can choose the error the caller sees.
    return trace(connection, "\t[%d][DEVMODE] = ",
                 reporter.getDeviceReporter()->changeDeviceMode(connection, lowerCopy(m_mode.get())));
}
uint32_t ScpClientCommandDEVMODE::notify(uint8_t connection, ScpInfoReporter&)
{
    // A mode change is accepted only as the reply to a command. A notification is refused as a
    // format error and the owner is not called.
    return trace(connection, "\t[%d][NOTIFY DEVMODE] = ", SCP_ERROR_WRONG_FORMAT);
}

ScpClientCommandEVENT::ScpClientCommandEVENT()
{
    (void)m_command.set(getCommandName());
    // Both elements are sent and must also come back, so a reply without its data is incomplete
    // and never reaches the owner.
    add(m_eventId, "eventid", kM);
    add(m_data, "data", kM);
}
uint32_t ScpClientCommandEVENT::set(const ScpString& eventId, const ScpString& data)
{
    (void)m_eventId.set(eventId);
    return m_data.set(data);
}
SCP_CLIENT_RECEIVE(EVENT)
uint32_t ScpClientCommandEVENT::run(uint8_t connection, ScpInfoReporter& reporter)
{
    // Event id and data are both lowered, so an owner has to match them against lower-case words.
    return trace(connection, "\t[%d][EVENT] ",
                 reporter.getDeviceReporter()->runEvent(connection, lowerCopy(m_eventId.get()), lowerCopy(m_data.get())));
}
uint32_t ScpClientCommandEVENT::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    // An event raised by the device takes the same path as the echo of one the client sent; the
    // owner cannot tell the two apart from the arguments.
    return run(connection, reporter);
}

ScpClientCommandSCPMODE::ScpClientCommandSCPMODE()
{
    (void)m_command.set(getCommandName());
    add(m_tag, "tag", kM);
    add(m_data, "data", kM);
}
uint32_t ScpClientCommandSCPMODE::set(const char* tag, const char* data)
{
    (void)m_tag.set(tag);
    return m_data.set(data);
}
SCP_CLIENT_RECEIVE(SCPMODE)
uint32_t ScpClientCommandSCPMODE::run(uint8_t connection, ScpInfoReporter& reporter)
{
    // Applies the mode to the client's session once the device has answered. Until then set has
    // only filled the elements, so both sides change over on the strength of the reply.
    ScpSessionData* session = reporter.getSessionData();
    char tag[33];
    // Room for 14 characters, enough for the longest accepted word, "normalized", and for a number
    // of ten digits with a quote on either side.
    char data[15];
    toAscii(lowerCopy(m_tag.get()), tag, sizeof(tag));
    toAscii(lowerCopy(m_data.get()), data, sizeof(data));
    // Starts as an error, so an unknown tag, an unknown word or a number out of range ends as an
    // invalid argument without touching the session.
    uint32_t rc = SCP_ERROR_INVALID_ARGUMENT;
    // Skips one leading quote and reads up to the first character that is not a digit, so "5000"
    // gives 5000 with or without quotes. Text without digits gives 0, which the lower limits below
    // reject.
    const auto number = [&data]() {
        const char* p = data[0] == '"' ? data + 1 : data;
        return std::strtol(p, nullptr, 10);
    };
    if (session == nullptr) {
        rc = SCP_ERROR_INTERNAL;
    } else if (std::strcmp(tag, "format") == 0) {
        // Only two words pass this test, so the first letter is enough to choose between them. The
        // encoding and valuetype branches work the same way, and a third word there would need a
        // real comparison.
        if (std::strcmp(data, "raw") == 0 || std::strcmp(data, "json") == 0) {
            (void)session->changeScpFormat(data[0] == 'r' ? SCP_FORMAT_RAW : SCP_FORMAT_JSON);
            rc = 0;
        }
    } else if (std::strcmp(tag, "encoding") == 0) {
        if (std::strcmp(data, "ascii") == 0 || std::strcmp(data, "utf8") == 0) {
            (void)session->setEncoding(data[0] == 'a' ? SCP_ENCODING_ASCII : SCP_ENCODING_UTF8);
            rc = 0;
        }
    } else if (std::strcmp(tag, "valuetype") == 0) {
        if (std::strcmp(data, "raw") == 0 || std::strcmp(data, "normalized") == 0) {
            (void)session->setValueType(data[0] == 'r' ? SCP_VALUETYPE_RAW : SCP_VALUETYPE_NORMALIZED);
            rc = 0;
        }
    } else if (std::strcmp(tag, "resolution") == 0 || std::strcmp(tag, "keepalive") == 0) {
        // Just two tags lead here, and the first letter separates them: keepalive has a minimum of
        // 1000, resolution one of 100.
        const bool keepAlive = tag[0] == 'k';
        const long n = number();
        if (n >= (keepAlive ? 1000 : 100) && n <= 0x7FFFFFFFL) {
            // The interval the client keeps is half the server's, so that an
            // empty line always arrives within the server's limit.
            (void)(keepAlive ? session->setKeepAliveInterval(static_cast<uint32_t>(n) / 2)
                             : session->setResolution(static_cast<uint32_t>(n)));
            // Replaces the received data by the plain number. For a keepalive of 10000 the element
            // holds the full 10000, while the session was given 5000. Sixteen characters suffice,
            // as n has at most ten digits.
            char text[16];
            (void)snprintf(text, sizeof(text), "%d", static_cast<int>(n));
            (void)m_data.set(text);
            rc = 0;
        }
    }
    return trace(connection, "\t[%d][SCPMODE] ", rc);
}
// The device may change a mode by itself; the session then follows exactly as it does after a
// reply.
uint32_t ScpClientCommandSCPMODE::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    return run(connection, reporter);
}

// ---- parameters ------------------------------------------------------------

template <typename X>
ScpClientCommandAddressed<X>::ScpClientCommandAddressed(const char* name)
{
    (void)m_command.set(name);
    // Address, x and y come before anything a derived command adds, so the value or text of such a
    // command always follows them on the line.
    add(m_address, "address", kM);
    add(m_x, "x", kM);
    add(m_y, "y", kM);
}

// Resolves the address and checks the coordinates for the commands below. Any lookup failure is
// reported as an unknown address. On success the lookup's own code is returned, which need not be
// 0; SET and SETN merge it into their result later.
template <typename X>
uint32_t ScpClientCommandAddressed<X>::find(const ScpParameter& parameters, uint32_t& index) const
{
    const uint32_t rc = parameters.getIndexFromAddress(index, m_address.get());
    if (scpIsError(rc)) {
        return SCP_ERROR_UNKNOWN_ADDRESS;
    }
    // The callers cast x and y to unsigned after this check; without it, -1 would become
    // 4294967295.
    if (m_x.get() < 0 || m_y.get() < 0) {
        return SCP_ERROR_INVALID_ARGUMENT;
    }
    return rc;
}

// The member bodies are defined in this file, so other files can link only to the instantiations
// made here. Another type for x and y needs a line of its own.
template class ScpClientCommandAddressed<ScpElementInteger>;
template class ScpClientCommandAddressed<ScpElementSubAddress>;

// The request carries the address, x and y; the value is marked as reply only and is filled by the
// device.
ScpClientCommandGET::ScpClientCommandGET() : ScpClientCommandAddressed(getCommandName()) { add(m_param, "param", kR); }
SCP_CLIENT_RECEIVE(GET)
uint32_t ScpClientCommandGET::run(uint8_t connection, ScpInfoReporter& reporter)
{
    ScpParameter& p = *reporter.getParameterReporter();
    uint32_t index = 0;
    uint32_t rc = find(p, index);
    if (!scpIsError(rc)) {
        // Stores the answer in the client's own parameter table. The casts are valid because find
        // has refused negative coordinates.
        rc = p.setValue(connection, index, static_cast<uint32_t>(m_x.get()), static_cast<uint32_t>(m_y.get()),
                        m_param.get());
    }
    return trace(connection, "\t[%d][GET] ", rc);
}
uint32_t ScpClientCommandGET::notify(uint8_t connection, ScpInfoReporter&)
{
    // Nobody but the client asks for a value, so a notification under this name is refused;
    // changes made on the device arrive as SET, SETN, SETR or SETT.
    return trace(connection, "\t[%d][NOTIFY GET] = ", SCP_ERROR_WRONG_FORMAT);
}

ScpClientCommandGETN::ScpClientCommandGETN() : ScpClientCommandAddressed(getCommandName())
{
    // The second tag is for JSON lines in which the ratio is named "param".
    add(m_nparam, "nparam", kR, "param");
}
SCP_CLIENT_RECEIVE(GETN)
uint32_t ScpClientCommandGETN::run(uint8_t connection, ScpInfoReporter& reporter)
{
    ScpParameter& p = *reporter.getParameterReporter();
    uint32_t index = 0;
    uint32_t rc = find(p, index);
    if (!scpIsError(rc)) {
        // The ratio is a whole number counted in the session's resolution, so both go to the
        // parameter table together. SCPMODE is what changes that resolution, and it has to be up
        // to date before the reply is handled.
        rc = p.setRatio(connection, index, static_cast<uint32_t>(m_x.get()), static_cast<uint32_t>(m_y.get()),
                        static_cast<uint32_t>(m_nparam.get()), reporter.getSessionData()->getResolution());
    }
    return trace(connection, "\t[%d][GETN] ", rc);
}
uint32_t ScpClientCommandGETN::notify(uint8_t connection, ScpInfoReporter&)
{
    return trace(connection, "\t[%d][NOTIFY GETN] = ", SCP_ERROR_WRONG_FORMAT);
}

ScpClientCommandGETT::ScpClientCommandGETT() : ScpClientCommandAddressed(getCommandName()) { add(m_text, "text", kR); }
SCP_CLIENT_RECEIVE(GETT)
uint32_t ScpClientCommandGETT::run(uint8_t connection, ScpInfoReporter& reporter)
{
    ScpParameter& p = *reporter.getParameterReporter();
    uint32_t index = 0;
    uint32_t rc = find(p, index);
    if (!scpIsError(rc)) {
        // The text goes through a local string from the SCP allocator, so the call works on a copy
        // and not on the element.
        ScpString text(33, scpStringAllocator());
        text = m_text.get();
        rc = p.setText(connection, index, static_cast<uint32_t>(m_x.get()), static_cast<uint32_t>(m_y.get()), text);
    }
    return trace(connection, "\t[%d][GET] ", rc);
}
uint32_t ScpClientCommandGETT::notify(uint8_t connection, ScpInfoReporter&)
{
    return trace(connection, "\t[%d][NOTIFY GETT] = ", SCP_ERROR_WRONG_FORMAT);
}

ScpClientCommandSET::ScpClientCommandSET() : ScpClientCommandAddressed(getCommandName())
{
    add(m_param, "param", kM);
    // Last in the list on purpose: decode and isOK below let a line end without it, and an
    // optional word in the middle would shift the ones after it.
    add(m_text, "text", kR);
}
uint32_t ScpClientCommandSET::set(const ScpString& address, uint32_t x, uint32_t y, const JVariant& value)
{
    (void)setAddress(address, x, y);
    return m_param.set(value);
}
uint32_t ScpClientCommandSET::decode(const ScpUnicodeStringTable& names, const ScpUnicodeStringTable& values)
{
    // The base class decides first. Its error is set aside only for a line that ends before the
    // text, for example one with address, x, y and value: valueOf then finds nothing for the text,
    // and isOK confirms that the other elements have their values.
    const uint32_t rc = ScpClientCommand::decode(names, values);
    if (!scpIsError(rc)) {
        return rc;
    }
    // Only an absent text is forgiven; one that does not decode is not.
    const uint32_t textAt = m_list.find("text");
    return valueOf(textAt, names, values) == nullptr && isOK(kScpClientReceived) ? 0 : rc;
}
// Leaves the text out of the completeness check for whatever mask is asked; every other element
// that matches the mask must be set.
bool ScpClientCommandSET::isOK(uint8_t mask) const
{
    for (uint32_t i = 0; i < m_list.size(); ++i) {
        const ScpElement* element = m_list.at(i);
        if (element != &m_text && m_list.checkType(i, mask) && !element->isSet()) {
            return false;
        }
    }
    return true;
}
uint32_t ScpClientCommandSET::receive(uint8_t connection, const ScpUnicodeStringTable& names,
                                      const ScpUnicodeStringTable& values, ScpInfoReporter& reporter)
{
    const uint32_t decoded = decode(names, values);
    // Decoding and completeness are checked before the result word is looked at, so a damaged line
    // is a format error even if it begins with an OK.
    if (scpIsError(decoded) || !isOK(kScpClientReceived)) {
        return SCP_ERROR_WRONG_FORMAT;
    }
    // A plain "OK" means the device holds what was sent; only "OKm" carries
    // a value other than ours.
    switch (getResultId(names, values)) {
    case RESULT_OKM: return run(connection, reporter);
    case RESULT_NOTIFY: return notify(connection, reporter);
    // Everything other than "OKm" and a notification ends here with the parameter table untouched,
    // a plain "OK" included.
    default: return decoded;
    }
}
// Common to replies and notifications. With merge the code of the address lookup is combined with
// that of a successful setValue; without it the caller gets setValue's code alone. Errors are
// returned as they are in both cases.
uint32_t ScpClientCommandSET::store(uint8_t connection, ScpInfoReporter& reporter, bool merge)
{
    ScpParameter& p = *reporter.getParameterReporter();
    uint32_t index = 0;
    const uint32_t found = find(p, index);
    if (scpIsError(found)) {
        return found;
    }
    const uint32_t rc =
        p.setValue(connection, index, static_cast<uint32_t>(m_x.get()), static_cast<uint32_t>(m_y.get()), m_param.get());
    return scpIsError(rc) || !merge ? rc : overrideError(rc, found);
}
uint32_t ScpClientCommandSET::run(uint8_t connection, ScpInfoReporter& reporter)
{
    return trace(connection, "\t[%d][SET] ", store(connection, reporter, true));
}
uint32_t ScpClientCommandSET::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    return trace(connection, "\t[%d][NOFITY SET] ", store(connection, reporter, false));
}

ScpClientCommandSETN::ScpClientCommandSETN() : ScpClientCommandAddressed(getCommandName())
{
    // Sent as "param", but in a JSON line the ratio is also found under "nparam", the reverse of
    // GETN.
    add(m_param, "param", kM, "nparam");
    add(m_text, "text", kR);
}
uint32_t ScpClientCommandSETN::set(const ScpString& address, uint32_t x, uint32_t y, uint32_t ratio)
{
    (void)setAddress(address, x, y);
    return m_param.set(static_cast<int>(ratio));
}
SCP_CLIENT_RECEIVE(SETN)
uint32_t ScpClientCommandSETN::run(uint8_t connection, ScpInfoReporter& reporter)
{
    ScpParameter& p = *reporter.getParameterReporter();
    uint32_t index = 0;
    const uint32_t found = find(p, index);
    if (scpIsError(found)) {
        return trace(connection, "\t[%d][SET] ", found);
    }
    // One axis may stand for all, but not both at once, so a single line never rewrites the
    // complete parameter.
    if (m_x.isAll() && m_y.isAll()) {
        return trace(connection, "\t[%d][SET] ", SCP_ERROR_INVALID_ARGUMENT);
    }
    ScpAddressAttrib attrib;
    (void)p.getAttrib(attrib, index);
    // The sizes may come from the device's own description: never walk
    // further than any console parameter reaches.
    attrib.xCount = attrib.xCount < kMaxRange ? attrib.xCount : kMaxRange;
    attrib.yCount = attrib.yCount < kMaxRange ? attrib.yCount : kMaxRange;
    // The ranges are half open. With x for all, an xCount of 64 and y 2, x runs from 0 to 63 and y
    // covers only 2, which makes 64 calls. A plain x of 5 gives 5 to 6, a single call.
    const uint32_t x0 = m_x.isAll() ? 0 : static_cast<uint32_t>(m_x.get());
    const uint32_t x1 = m_x.isAll() ? attrib.xCount : x0 + 1;
    const uint32_t y0 = m_y.isAll() ? 0 : static_cast<uint32_t>(m_y.get());
    const uint32_t y1 = m_y.isAll() ? attrib.yCount : y0 + 1;
    // A negative ratio is written as 0; the flag is remembered because it also decides the result
    // when the table refuses the value.
    const bool negative = m_param.get() < 0;
    const uint32_t value = negative ? 0u : static_cast<uint32_t>(m_param.get());
    const uint32_t resolution = reporter.getSessionData()->getResolution();
    // Stays 0 if an axis for all has a count of 0, since the loops then make no call.
    uint32_t result = 0;
    for (uint32_t y = y0; y < y1; ++y) {
        for (uint32_t x = x0; x < x1; ++x) {
            const uint32_t rc = p.setRatio(connection, index, x, y, value, resolution);
            if (scpIsError(rc)) {
                // A refused ratio is not passed on as an error: the result becomes 1 for a
                // negative ratio and otherwise the code of the address lookup. The break leaves
                // this row only, so with y for all the next row is still tried.
                result = negative ? 1u : found;
                break;
            }
            result = overrideError(rc, found);
        }
    }
    return trace(connection, "\t[%d][SET] ", result);
}
uint32_t ScpClientCommandSETN::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    ScpParameter& p = *reporter.getParameterReporter();
    uint32_t index = 0;
    const uint32_t found = find(p, index);
    if (scpIsError(found)) {
        return trace(connection, "\t[%d][NOFITY SET] ", found);
    }
    const bool negative = m_param.get() < 0;
    // A notification writes the single cell it names, with no loop over an axis. Negative ratios
    // and refused values follow the same rules as in run.
    const uint32_t rc = p.setRatio(connection, index, static_cast<uint32_t>(m_x.get()), static_cast<uint32_t>(m_y.get()),
                                   negative ? 0u : static_cast<uint32_t>(m_param.get()),
                                   reporter.getSessionData()->getResolution());
    return trace(connection, "\t[%d][NOFITY SET] ", scpIsError(rc) ? (negative ? 1u : found) : rc);
}

// The element holds the step when the command is sent, and the device's number when a line comes
// back.
ScpClientCommandSETR::ScpClientCommandSETR() : ScpClientCommandAddressed(getCommandName()) { add(m_param, "param", kM); }
uint32_t ScpClientCommandSETR::set(const ScpString& address, uint32_t x, uint32_t y, int32_t step)
{
    (void)setAddress(address, x, y);
    return m_param.set(step);
}
SCP_CLIENT_RECEIVE(SETR)
uint32_t ScpClientCommandSETR::run(uint8_t, ScpInfoReporter&) { return 0; }
// run ignores the reply, so a step changes the client's table only through this notification. Its
// number is written with setValue as it stands and is not added to the old value.
uint32_t ScpClientCommandSETR::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    ScpParameter& p = *reporter.getParameterReporter();
    uint32_t index = 0;
    uint32_t rc = find(p, index);
    if (!scpIsError(rc)) {
        // setValue takes a variant, so the integer is wrapped first.
        JVariant value;
        value.setInt32(m_param.get());
        rc = p.setValue(connection, index, static_cast<uint32_t>(m_x.get()), static_cast<uint32_t>(m_y.get()), value);
    }
    return trace(connection, "\t[%d][NOTIFY SETR] ", rc);
}

ScpClientCommandSETT::ScpClientCommandSETT() : ScpClientCommandAddressed(getCommandName()) { add(m_text, "text", kM); }
// Fills the line only. The client's table is not changed here, and since run does nothing either,
// the new text is stored when the device notifies it.
uint32_t ScpClientCommandSETT::set(const ScpString& address, uint32_t x, uint32_t y, const ScpString& text)
{
    (void)setAddress(address, x, y);
    return m_text.set(text);
}
SCP_CLIENT_RECEIVE(SETT)
uint32_t ScpClientCommandSETT::run(uint8_t, ScpInfoReporter&) { return 0; }
uint32_t ScpClientCommandSETT::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    ScpParameter& p = *reporter.getParameterReporter();
    uint32_t index = 0;
    uint32_t rc = find(p, index);
    if (!scpIsError(rc)) {
        // The casts are covered by find, which returned an error for a negative x or y.
        rc = p.setText(connection, index, static_cast<uint32_t>(m_x.get()), static_cast<uint32_t>(m_y.get()),
                       m_text.get());
    }
    return trace(connection, "\t[%d][NOTIFY SETT] ", rc);
}

ScpClientCommandPRMNUM::ScpClientCommandPRMNUM()
{
    (void)m_command.set(getCommandName());
    add(m_number, "number", kR);
}
SCP_CLIENT_RECEIVE(PRMNUM)
uint32_t ScpClientCommandPRMNUM::run(uint8_t connection, ScpInfoReporter& reporter)
{
    // The number of parameters goes straight to the client's table, which decides whether it
    // accepts the size.
    return trace(connection, "\t[%d][PRMNUM] ", reporter.getParameterReporter()->setAddressNum(m_number.get()));
}
uint32_t ScpClientCommandPRMNUM::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    return run(connection, reporter);
}

ScpClientCommandPRMINFO::ScpClientCommandPRMINFO()
{
    (void)m_command.set(getCommandName());
    // Only the index is sent. The other elements are all reply only, yet all are demanded in a
    // received line, so a description that lacks one of them is not used.
    add(m_index, "index", kM);
    add(m_address, "address", kR);
    add(m_xnum, "xnum", kR);
    add(m_ynum, "ynum", kR);
    add(m_min, "min", kR);
    add(m_max, "max", kR);
    add(m_default, "default", kR);
    add(m_unit, "unit", kR);
    add(m_type, "type", kR);
    add(m_ui, "ui", kR);
    add(m_attrib, "attrib", kR);
    add(m_scaling, "scaling", kR);
}
SCP_CLIENT_RECEIVE(PRMINFO)
uint32_t ScpClientCommandPRMINFO::run(uint8_t connection, ScpInfoReporter& reporter)
{
    // Must come before the cast at the end: an index of -1 would otherwise address entry
    // 4294967295.
    if (m_index.get() < 0) {
        return trace(connection, "\t[%d][PRMINFO] ", SCP_ERROR_INVALID_ARGUMENT);
    }
    ScpAddressAttrib attrib;
    attrib.address = m_address.get();
    attrib.xCount = static_cast<uint32_t>(m_xnum.get());
    attrib.yCount = static_cast<uint32_t>(m_ynum.get());
    attrib.minimum = m_min.get();
    attrib.maximum = m_max.get();
    attrib.defaultValue = m_default.get();
    attrib.scaling = static_cast<uint32_t>(m_scaling.get());
    // One buffer serves type, ui and attrib in turn; each is converted before the next overwrites
    // it. Longer words are cut at 32 characters.
    char text[33];
    toAscii(m_type.get(), text, sizeof(text));
    // An unknown word does not reject the description. The type falls back to integer, and below
    // the ui type falls back to any and the access to read and write, so the entry is still
    // registered.
    if (scpIsError(ScpAddressAttrib::stringToType(attrib.type, text))) attrib.type = ScpAddressAttrib::TYPE_INTEGER;
    toAscii(m_ui.get(), text, sizeof(text));
    if (scpIsError(ScpAddressAttrib::stringToUiType(attrib.uiType, text))) attrib.uiType = ScpAddressAttrib::UI_ANY;
    toAscii(m_attrib.get(), text, sizeof(text));
    if (scpIsError(ScpAddressAttrib::stringToAccess(attrib.access, text))) attrib.access = ScpAddressAttrib::ACCESS_RW;
    // The unit needs a buffer of its own, because it has to last until setAttrib is called while
    // text is reused.
    char unit[33];
    toAscii(m_unit.get(), unit, sizeof(unit));
    attrib.unit = unit;
    const uint32_t rc = reporter.getParameterReporter()->setAttrib(attrib, static_cast<uint32_t>(m_index.get()));
    // The description is a local object and its unit is emptied right after the call, so nothing
    // outside may rely on it once setAttrib has returned.
    attrib.unit = "";
    return trace(connection, "\t[%d][PRMINFO] [%d]", rc);
}
uint32_t ScpClientCommandPRMINFO::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    return run(connection, reporter);
}

// ---- meters ----------------------------------------------------------------

ScpClientCommandMTR::ScpClientCommandMTR() : m_data(kValues)
{
    (void)m_command.set(getCommandName());
    add(m_address, "address", kR);
    add(m_type, "type", kR);
    // Must stay the last element, since the values run from here to the end of a raw line. It has
    // no received bit, so the completeness check does not ask for it; receive reads the values
    // itself.
    add(m_data, "data", kScpClientReply, "meter");
}
uint32_t ScpClientCommandMTR::receive(uint8_t connection, const ScpUnicodeStringTable& names,
                                      const ScpUnicodeStringTable& values, ScpInfoReporter& reporter)
{
    // The base class decodes the fixed elements; the loop then feeds the remaining words to the
    // list one by one.
    uint32_t rc = decode(names, values);
    // The values follow by position; a JSON line carries its list as one
    // member, of which the decoder keeps nothing.
    const uint32_t first = m_list.find("data");
    // An empty names table means a raw line. The index of "data" in the element list is also its
    // position on the line: if it is 4, the words 4, 5, 6 and so on are values. One bad word makes
    // the whole line a format error.
    for (uint32_t i = first; !scpIsError(rc) && names.size() == 0 && i < values.size(); ++i) {
        if (scpIsError(m_data.decode(*values.at(i)))) {
            rc = SCP_ERROR_WRONG_FORMAT;
        }
    }
    if (scpIsError(rc) || !isOK(kScpClientReceived)) {
        return SCP_ERROR_WRONG_FORMAT;
    }
    const uint8_t type = getElementType(names, values);
    // Replies and notifications are handled alike. A line of another type only returns the outcome
    // of decoding, and no meters are reported.
    return type == kScpClientReply || type == kScpClientNotify ? run(connection, reporter) : rc;
}
uint32_t ScpClientCommandMTR::run(uint8_t connection, ScpInfoReporter& reporter)
{
    uint8_t bytes[kValues];
    // The limit keeps the loop inside the bytes array, whatever size the list reports.
    const uint32_t n = m_data.size() < kValues ? m_data.size() : kValues;
    for (uint32_t i = 0; i < n; ++i) {
        const ScpElementLooseString* item = m_data.itemAt(i);
        char text[34];
        toAscii(item->get(), text, sizeof(text));
        // Two characters make one byte: "3F" gives 3 * 16 + 15 = 63. A lone "7" counts as the high
        // digit and gives 112, an empty word gives 0, and characters after the second are ignored.
        const unsigned int high = text[0] != '\0' ? hexDigit(static_cast<unsigned char>(text[0])) : 0;
        const unsigned int low = text[0] != '\0' && text[1] != '\0' ? hexDigit(static_cast<unsigned char>(text[1])) : 0;
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    ScpMeterReporter& meters = *reporter.getMeterReporter();
    ScpString address(33, scpStringAllocator());
    address = m_address.get();
    uint32_t index = 0;
    // Meters for an address the client does not know are dropped and the line still counts as
    // handled. MTRSTART and MTRSTOP, in contrast, report an error in this case.
    if (meters.getIndexFromAddress(index, address) == SCP_ERROR_UNKNOWN_ADDRESS) {
        return trace(connection, "\t[%d][MTR] ", 0);
    }
    return trace(connection, "\t[%d][MTR] ", meters.reportMeters(connection, bytes, n, index));
}
uint32_t ScpClientCommandMTR::notify(uint8_t connection, ScpInfoReporter& reporter) { return run(connection, reporter); }

ScpClientCommandMTRINFO::ScpClientCommandMTRINFO()
{
    (void)m_command.set(getCommandName());
    add(m_index, "index", kM);
    add(m_address, "address", kR);
    add(m_num, "num", kR);
    add(m_type, "type", kR);
}
SCP_CLIENT_RECEIVE(MTRINFO)
uint32_t ScpClientCommandMTRINFO::run(uint8_t connection, ScpInfoReporter& reporter)
{
    // Checked before the index is cast to unsigned for the reporter.
    if (m_index.get() < 0) {
        return trace(connection, "\t[%d][MTRINFO] [%d]", SCP_ERROR_INVALID_ARGUMENT);
    }
    ScpMeterAttrib attrib;
    attrib.count = static_cast<uint32_t>(m_num.get());
    char text[33];
    toAscii(m_type.get(), text, sizeof(text));
    // An unknown type word is treated as a level meter instead of rejecting the description.
    if (scpIsError(ScpMeterAttrib::stringToType(attrib.type, text))) attrib.type = ScpMeterAttrib::TYPE_LEVEL;
    // The address is widened character by character into a local buffer, 131 characters at most
    // plus the terminator. The buffer and the attribute object end with this call, so reportAttrib
    // has to take over what it wants to keep.
    wchar_t name[132];
    uint32_t n = 0;
    for (ScpString::const_iterator it = m_address.get().begin(); it != m_address.get().end() && n < 131; ++it) {
        name[n++] = static_cast<wchar_t>(it->get());
    }
    name[n] = L'\0';
    attrib.address = name;
    const uint32_t rc = reporter.getMeterReporter()->reportAttrib(connection, attrib, static_cast<uint32_t>(m_index.get()));
    return trace(connection, "\t[%d][MTRINFO] [%d]", rc);
}
uint32_t ScpClientCommandMTRINFO::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    return run(connection, reporter);
}

ScpClientCommandMTRNUM::ScpClientCommandMTRNUM()
{
    (void)m_command.set(getCommandName());
    // In JSON the number is also accepted under the tag "number".
    add(m_num, "num", kR, "number");
}
SCP_CLIENT_RECEIVE(MTRNUM)
uint32_t ScpClientCommandMTRNUM::run(uint8_t connection, ScpInfoReporter& reporter)
{
    return trace(connection, "\t[%d][MTRNUM] ", reporter.getMeterReporter()->reportAddressNum(connection, m_num.get()));
}
uint32_t ScpClientCommandMTRNUM::notify(uint8_t connection, ScpInfoReporter& reporter)
{
    return run(connection, reporter);
}

ScpClientCommandMTRSTART::ScpClientCommandMTRSTART()
{
    (void)m_command.set(getCommandName());
    // The address and the interval are both sent and must both be repeated in the reply.
    add(m_address, "address", kM);
    add(m_interval, "interval", kM);
}
uint32_t ScpClientCommandMTRSTART::set(const ScpString& address, uint32_t interval)
{
    (void)m_address.set(address);
    return m_interval.set(static_cast<int>(interval));
}
SCP_CLIENT_RECEIVE(MTRSTART)
uint32_t ScpClientCommandMTRSTART::run(uint8_t connection, ScpInfoReporter& reporter)
{
    uint32_t index = 0;
    if (scpIsError(reporter.getMeterReporter()->getIndexFromAddress(index, m_address.get()))) {
        return trace(connection, "\t[%d][MTRSTART] ", SCP_ERROR_UNKNOWN_ADDRESS);
    }
    // The session learns of the start here, after the device has replied, and not when set fills
    // the command. A refused or unanswered request therefore leaves the session as it was.
    return trace(connection, "\t[%d][MTRSTART] ", reporter.getSessionData()->setMeterStart(index, 0));
}
uint32_t ScpClientCommandMTRSTART::notify(uint8_t connection, ScpInfoReporter&)
{
    // Starting meters is the client's decision, so the device cannot announce it; such a line is
    // refused and the session is not changed.
    return trace(connection, "\t[%d][NOTIFY MTRSTART] = ", SCP_ERROR_WRONG_FORMAT);
}

ScpClientCommandMTRSTOP::ScpClientCommandMTRSTOP()
{
    (void)m_command.set(getCommandName());
    add(m_address, "address", kM);
}
SCP_CLIENT_RECEIVE(MTRSTOP)
uint32_t ScpClientCommandMTRSTOP::run(uint8_t connection, ScpInfoReporter& reporter)
{
    // The reply names the meter by address, while the session keeps its state by index, so the
    // address is resolved again here.
    uint32_t index = 0;
    if (scpIsError(reporter.getMeterReporter()->getIndexFromAddress(index, m_address.get()))) {
        return trace(connection, "\t[%d][MTRSTOP] ", SCP_ERROR_UNKNOWN_ADDRESS);
    }
    return trace(connection, "\t[%d][MTRSTOP] ", reporter.getSessionData()->setMeterStop(index));
}
uint32_t ScpClientCommandMTRSTOP::notify(uint8_t connection, ScpInfoReporter&)
{
    return trace(connection, "\t[%d][NOTIFY MTRSTOP] = ", SCP_ERROR_WRONG_FORMAT);
}

// ---- snapshots -------------------------------------------------------------

ScpClientCommandSnapshotBase::ScpClientCommandSnapshotBase(const char* name, bool withCategory, Kind kind)
    : m_withCategory(withCategory), m_kind(kind)
{
    (void)m_command.set(name);
    // The category comes before the elements of each kind, so on a raw line the words of a form
    // without it all stand one place earlier.
    if (withCategory) {
        add(m_category, "category", kM);
    }
    // Each kind registers just the elements its line has. The others stay members of the object
    // but are neither sent nor received, and handle must not use them for that kind.
    switch (kind) {
    case KIND_NUM: add(m_number, "number", kR); break;
    case KIND_INFO:
        add(m_index, "index", kM);
        add(m_numtext, "numtext", kR);
        add(m_title, "title", kR);
        add(m_comment, "comment", kR);
        add(m_attrib, "attrib", kR);
        break;
    // The index is reply only here: the client asks which snapshot is current and the device fills
    // in the index and the status.
    case KIND_CURRENT:
        add(m_index, "index", kR);
        add(m_status, "status", kR);
        break;
    case KIND_RECALL: add(m_index, "index", kM); break;
    // The project's own server needs the index of the snapshot to store
    // in the "_ex" form.
    case KIND_UPDATE: add(m_index, "index", withCategory ? kM : kR); break;
    }
}

// Does the work of every snapshot command, for replies and notifications alike; the kind and the
// category flag set by the constructor select what is done.
uint32_t ScpClientCommandSnapshotBase::handle(uint8_t connection, ScpInfoReporter& reporter)
{
    ScpParameter& p = *reporter.getParameterReporter();
    // Stays empty for the forms without a category, and the parameter table receives the empty
    // string. Otherwise the category is lowered, so its case on the line does not matter.
    ScpString category(ScpElementText::kCapacity, scpStringAllocator());
    if (m_withCategory) {
        category = lowerCopy(m_category.get());
    }
    // Read for every kind, though KIND_NUM has no index on its line and does not use it.
    const int index = m_index.get();
    uint32_t rc = 0;
    switch (m_kind) {
    case KIND_NUM: rc = p.setSnapshotNum(category, static_cast<uint32_t>(m_number.get())); break;
    case KIND_INFO: {
        // Refused before the cast, so that a negative index cannot turn into a very large one.
        if (index < 0) {
            rc = SCP_ERROR_INVALID_ARGUMENT;
            break;
        }
        ScpSnapshotAttrib attrib;
        attrib.numberText = m_numtext.get();
        attrib.title = m_title.get();
        attrib.comment = m_comment.get();
        char text[33];
        toAscii(m_attrib.get(), text, sizeof(text));
        // An attribute word that is not known marks the snapshot as empty; the title and the
        // comment are still passed on.
        if (scpIsError(ScpSnapshotAttrib::stringToAttrib(attrib.attrib, text))) {
            attrib.attrib = ScpSnapshotAttrib::ATTRIB_EMPTY;
        }
        rc = p.setSnapshotAttrib(attrib, category, static_cast<uint32_t>(index));
        break;
    }
    case KIND_CURRENT: {
        // Exactly two words are valid, and case matters because the status is not lowered:
        // "Modified" is a format error. The flag is then true for "modified" and false for
        // "unmodified".
        const bool modified = m_status.get().compare("modified", JLIB::COMPARE_EXACT);
        if (!modified && !m_status.get().compare("unmodified", JLIB::COMPARE_EXACT)) {
            rc = SCP_ERROR_WRONG_FORMAT;
            break;
        }
        uint32_t current = static_cast<uint32_t>(index);
        rc = p.setCurrentSnapshot(current, modified, connection, category);
        break;
    }
    case KIND_RECALL:
        // The recall is carried out on the client's table after the device has confirmed or
        // announced it, and a negative index is refused first.
        rc = index < 0 ? static_cast<uint32_t>(SCP_ERROR_INVALID_ARGUMENT)
                       : p.recallSnapshot(connection, category, static_cast<uint32_t>(index));
        break;
    case KIND_UPDATE: rc = p.updateSnapshot(connection, category, static_cast<uint32_t>(index)); break;
    }
    return trace(connection, "\t[%d][SNAPSHOT] ", rc);
}

// Produces the constructor, receive, run and notify of one snapshot command. The classes differ
// only in name, category flag and kind, so a change in behaviour belongs in handle.
#define SCP_CLIENT_SNAPSHOT_BODY(upper, category, kind)                                                    \
    ScpClientCommand##upper::ScpClientCommand##upper()                                                     \
        : ScpClientCommandSnapshotBase(getCommandName(), category, kind)                                   \
    {                                                                                                      \
    }                                                                                                      \
    SCP_CLIENT_RECEIVE(upper)                                                                              \
    uint32_t ScpClientCommand##upper::run(uint8_t connection, ScpInfoReporter& reporter)                   \
    {                                                                                                      \
        return handle(connection, reporter);                                                               \
    }                                                                                                      \
    uint32_t ScpClientCommand##upper::notify(uint8_t connection, ScpInfoReporter& reporter)                \
    {                                                                                                      \
        return handle(connection, reporter);                                                               \
    }

// Each kind appears twice: the "_EX" form with a category and the plain form without one.
SCP_CLIENT_SNAPSHOT_BODY(SSNUM_EX, true, KIND_NUM)
SCP_CLIENT_SNAPSHOT_BODY(SSNUM, false, KIND_NUM)
SCP_CLIENT_SNAPSHOT_BODY(SSINFO_EX, true, KIND_INFO)
SCP_CLIENT_SNAPSHOT_BODY(SSINFO, false, KIND_INFO)
SCP_CLIENT_SNAPSHOT_BODY(SSCURRENT_EX, true, KIND_CURRENT)
SCP_CLIENT_SNAPSHOT_BODY(SSCURRENT, false, KIND_CURRENT)
SCP_CLIENT_SNAPSHOT_BODY(SSRECALL_EX, true, KIND_RECALL)
SCP_CLIENT_SNAPSHOT_BODY(SSRECALL, false, KIND_RECALL)
SCP_CLIENT_SNAPSHOT_BODY(SSUPDATE_EX, true, KIND_UPDATE)
SCP_CLIENT_SNAPSHOT_BODY(SSUPDATE, false, KIND_UPDATE)

}  // namespace SCP

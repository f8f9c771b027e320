#include "SCPServer/ScpCore/ScpElement.h"

#include "jlib/jlib_printf.h"
#include "jlib/jlib_util.h"

#include <cstring>

namespace SCP {

uint32_t scpPushText(ScpStream& stream, const char* text)
{
    for (const char* p = text; *p != '\0'; ++p) {
        if (stream.push(static_cast<unsigned char>(*p)) != 0) {
            return kScpEncodeFull;
        }
    }
    return 0;
}

uint32_t scpPushChar(ScpStream& stream, unsigned int character, ScpEncoding encoding)
{
    if (encoding == SCP_ENCODING_UTF8) {
        unsigned char bytes[6];
        unsigned int n = 0;
        if (JLIB::JUnicode(character).toUTF8(bytes, sizeof(bytes), &n) != 0 || n == 0) {
            return kScpEncodeFull;
        }
        return stream.pushAll(bytes, n) == 0 ? 0 : kScpEncodeFull;
    }
    const unsigned char byte = character < 0x80 ? static_cast<unsigned char>(character) : '?';
    return stream.push(byte) == 0 ? 0 : kScpEncodeFull;
}

namespace {

uint32_t pushEscapedControl(ScpStream& stream, unsigned int c)
{
    char letter = 0;
    switch (c) {
    case 0x08: letter = 'b'; break;
    case 0x09: letter = 't'; break;
    case 0x0A: letter = 'n'; break;
    case 0x0C: letter = 'f'; break;
    case 0x0D: letter = 'r'; break;
    default: break;
    }
    if (letter != 0) {
        const char text[3] = {'\\', letter, '\0'};
        return scpPushText(stream, text);
    }
    char text[8];
    unsigned int written = 0;
    (void)jlib_snprintf(text, sizeof(text), &written, "\\u%04x", c);
    return scpPushText(stream, text);
}

uint32_t pushQuotedBytes(ScpStream& stream, const char* bytes, uint32_t length)
{
    if (stream.push('"') != 0) {
        return kScpEncodeFull;
    }
    for (uint32_t i = 0; i < length; ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        uint32_t rc;
        if (b < 0x20) {
            rc = pushEscapedControl(stream, b);
        } else if (b == '\\' || b == '"') {
            rc = stream.push('\\') == 0 && stream.push(b) == 0 ? 0 : kScpEncodeFull;
        } else {
            rc = stream.push(b) == 0 ? 0 : kScpEncodeFull;
        }
        if (rc != 0) {
            return rc;
        }
    }
    return stream.push('"') == 0 ? 0 : kScpEncodeFull;
}

uint32_t pushNumber(ScpStream& stream, const char* format, int value)
{
    char text[12];
    unsigned int written = 0;
    (void)jlib_snprintf(text, sizeof(text), &written, format, value);
    return scpPushText(stream, text);
}

}  // namespace

uint32_t scpPushQuoted(ScpStream& stream, const ScpString& text, ScpEncoding encoding)
{
    if (stream.push('"') != 0) {
        return kScpEncodeFull;
    }
    for (ScpString::const_iterator it = text.begin(); it != text.end(); ++it) {
        unsigned int c = it->get();
        if (encoding != SCP_ENCODING_UTF8 && c >= 0x80) {
            c = '?';
        }
        uint32_t rc;
        if (c < 0x20) {
            rc = pushEscapedControl(stream, c);
        } else if (c == '\\' || c == '"') {
            rc = stream.push('\\') == 0 && stream.push(static_cast<unsigned char>(c)) == 0 ? 0 : kScpEncodeFull;
        } else {
            rc = scpPushChar(stream, c, encoding);
        }
        if (rc != 0) {
            return rc;
        }
    }
    return stream.push('"') == 0 ? 0 : kScpEncodeFull;
}

// ---- text kinds -----------------------------------------------------------

ScpElementText::ScpElementText() : m_value(kCapacity, scpStringAllocator()) {}

ScpElementText::ScpElementText(const char* tag, const char* value)
    : ScpElement(tag), m_value(kCapacity, scpStringAllocator())
{
    (void)set(value);
}

ScpElementText::ScpElementText(const ScpElementText& other) : ScpElement(other), m_value(kCapacity, scpStringAllocator())
{
    m_value = other.m_value;
}

ScpElementText& ScpElementText::operator=(const ScpElementText& other)
{
    ScpElement::operator=(other);
    m_value = other.m_value;
    return *this;
}

uint32_t ScpElementText::clear()
{
    m_value.clear();
    return ScpElement::clear();
}

uint32_t ScpElementText::set(const ScpString& value)
{
    m_value = value;
    m_isSet = true;
    return 0;
}

uint32_t ScpElementText::set(const char* value)
{
    if (value == nullptr) {
        m_value.clear();
        m_isSet = false;
        return 0x80000004u;
    }
    const uint32_t rc = m_value.fromLatin1(value, 0xFFFFFFFFu);
    m_isSet = rc == 0;
    return rc == 0 ? 0 : 0x80000004u;
}

uint32_t ScpElementText::set(const wchar_t* value)
{
    if (value == nullptr) {
        m_value.clear();
        m_isSet = false;
        return 0x80000004u;
    }
    const uint32_t rc = m_value.fromWChar(value, 0xFFFFFFFFu);
    m_isSet = rc == 0;
    return rc == 0 ? 0 : 0x80000004u;
}

uint32_t ScpElementAlNum::get(char* buffer, uint32_t size) const
{
    if (buffer == nullptr || size == 0) {
        return 0x80000004u;
    }
    const uint32_t rc = m_value.toLatin1(buffer, size, nullptr, ' ');
    return rc == 0 ? 0 : 3;
}

uint32_t ScpElementAlNum::decode(const ScpString& word)
{
    bool quoted = false;
    for (ScpString::const_iterator it = word.begin(); it != word.end(); ++it) {
        if (it->get() == '"') {
            if (!quoted) {
                m_value.clear();
            }
            quoted = !quoted;
            continue;
        }
        (void)m_value.push_back(*it);
    }
    m_isSet = true;
    return 0;
}

uint32_t ScpElementAlNum::encode(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const
{
    const bool json = format == SCP_FORMAT_JSON;
    if (json && stream.push('"') != 0) {
        return kScpEncodeFull;
    }
    for (ScpString::const_iterator it = m_value.begin(); it != m_value.end(); ++it) {
        // A word never carries a control character onto the wire.
        const unsigned int c = it->get() < 0x20 ? '?' : it->get();
        if (scpPushChar(stream, c, encoding) != 0) {
            return kScpEncodeFull;
        }
    }
    if (json && stream.push('"') != 0) {
        return kScpEncodeFull;
    }
    return 0;
}

uint32_t ScpElementString::decode(const ScpString& word)
{
    m_value.clear();
    m_isSet = false;
    ScpString::const_iterator it = word.begin();
    while (it != word.end() && it->get() != '"') {
        ++it;
    }
    if (it == word.end()) {
        return 0x80000004u;
    }
    ++it;
    bool escaped = false;
    for (; it != word.end(); ++it) {
        const unsigned int c = it->get();
        if (escaped) {
            (void)m_value.push_back(*it);
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            m_isSet = true;
            return 0;
        } else {
            (void)m_value.push_back(*it);
        }
    }
    m_value.clear();
    return 0x80000002u;
}

uint32_t ScpElementString::encode(ScpFormat, ScpEncoding encoding, ScpStream& stream) const
{
    return scpPushQuoted(stream, m_value, encoding);
}

// ---- number kinds ---------------------------------------------------------

uint32_t scpReadInteger(const ScpString& word, int& value)
{
    char buffer[20];
    uint32_t result = 0;
    if (word.toAscii(buffer, sizeof(buffer), nullptr, ' ') != 0) {
        result = 1;  // more than 19 characters
    }
    const uint32_t length = static_cast<uint32_t>(std::strlen(buffer));
    char* end = nullptr;
    int32_t v = 0;
    const uint32_t rc = jlib_strntol(&v, buffer, &end, 10, length);
    if (rc != 0) {
        result = 1;  // clamped
    }
    value = v;
    // Digits and a bare sign are numbers; anything else is not.
    bool digits = false;
    bool sign = false;
    for (const char* p = buffer; p < end; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits = true;
        } else if (*p == '-' || *p == '+') {
            sign = true;
        }
    }
    for (const char* p = end; *p != '\0'; ++p) {
        if (jlib_isspace(static_cast<unsigned char>(*p)) == 0) {
            return 0x80000002u;
        }
    }
    if (!digits && !sign) {
        return 0x80000002u;
    }
    return result;
}

uint32_t ScpElementInteger::clear()
{
    m_value = 0;
    return ScpElement::clear();
}

uint32_t ScpElementInteger::decode(const ScpString& word)
{
    int v = 0;
    const uint32_t rc = scpReadInteger(word, v);
    m_value = v;
    m_isSet = !scpIsError(rc);
    return rc;
}

uint32_t ScpElementInteger::encode(ScpFormat, ScpEncoding, ScpStream& stream) const
{
    return pushNumber(stream, "%d", m_value);
}

uint32_t ScpElementMeter::encode(ScpFormat, ScpEncoding, ScpStream& stream) const
{
    return pushNumber(stream, "%02x", m_value & 0xFF);
}

uint32_t ScpElementSubAddress::clear()
{
    m_all = false;
    return ScpElementInteger::clear();
}

uint32_t ScpElementSubAddress::setAll()
{
    m_value = 0;
    m_all = true;
    m_isSet = true;
    return 0;
}

uint32_t ScpElementSubAddress::decode(const ScpString& word)
{
    if (word.compare("all", JLIB::COMPARE_IGNORE_CASE)) {
        return setAll();
    }
    m_all = false;
    return ScpElementInteger::decode(word);
}

uint32_t ScpElementSubAddress::encode(ScpFormat format, ScpEncoding encoding, ScpStream& stream) const
{
    if (m_all) {
        return scpPushText(stream, format == SCP_FORMAT_JSON ? "\"all\"" : "all");
    }
    return ScpElementInteger::encode(format, encoding, stream);
}

uint32_t ScpElementDecimal::clear()
{
    m_value = 0.0;
    return ScpElement::clear();
}

uint32_t ScpElementDecimal::decode(const ScpString& word)
{
    char buffer[20];
    uint32_t result = 0;
    if (word.toAscii(buffer, sizeof(buffer), nullptr, ' ') != 0) {
        result = 1;
    }
    char* end = nullptr;
    double v = 0.0;
    (void)jlib_strntod(&v, buffer, &end, static_cast<uint32_t>(std::strlen(buffer)));
    m_value = v;
    for (const char* p = end; p != nullptr && *p != '\0'; ++p) {
        if (jlib_isspace(static_cast<unsigned char>(*p)) == 0) {
            m_isSet = false;
            return 0x80000002u;
        }
    }
    m_isSet = true;
    return result;
}

uint32_t ScpElementDecimal::encode(ScpFormat, ScpEncoding, ScpStream& stream) const
{
    const bool negative = m_value < 0.0;
    const double magnitude = negative ? -m_value : m_value;
    if (!(magnitude < 999999.0)) {
        return kScpEncodeFull;  // does not fit 11 characters
    }
    const long long thousandths = static_cast<long long>(magnitude * 1000.0 + 0.5);
    char text[16];
    unsigned int written = 0;
    (void)jlib_snprintf(text, sizeof(text), &written, "%s%d.%03d", negative && thousandths != 0 ? "-" : "",
                        static_cast<int>(thousandths / 1000), static_cast<int>(thousandths % 1000));
    return scpPushText(stream, text);
}

// ---- parameter kind -------------------------------------------------------

ScpElementParameter::ScpElementParameter(const char* tag, const JVariant& value) : ScpElement(tag)
{
    (void)set(value);
}

uint32_t ScpElementParameter::clear()
{
    m_value.invalid();
    return ScpElement::clear();
}

uint32_t ScpElementParameter::set(const JVariant& value)
{
    const int type = value.getType();
    if (type == JVariant::TYPE_INT32 || type == JVariant::TYPE_UINT32 || type == JVariant::TYPE_STRING) {
        m_value = value;
        m_isSet = true;
    } else {
        m_value.invalid();
        m_isSet = false;
    }
    return 0;
}

uint32_t ScpElementParameter::get(JVariant& out) const
{
    const int type = m_value.getType();
    if (type == JVariant::TYPE_INT32 || type == JVariant::TYPE_UINT32 || type == JVariant::TYPE_STRING) {
        out = m_value;
        return 0;
    }
    out.invalid();
    return 0x80000000u;
}

uint32_t ScpElementParameter::decode(const ScpString& word)
{
    m_isSet = false;
    m_value.invalid();
    if (word.size() == 0) {
        return 0x80000004u;
    }
    if (word.begin()->get() != '"') {
        int v = 0;
        const uint32_t rc = scpReadInteger(word, v);
        m_value.setInt32(v);
        m_isSet = true;
        return rc;
    }
    ScpString text(ScpElementText::kCapacity, scpStringAllocator());
    bool escaped = false;
    bool closed = false;
    for (ScpString::const_iterator it = word.begin() + 1; it != word.end(); ++it) {
        const unsigned int c = it->get();
        if (escaped) {
            (void)text.push_back(*it);
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            closed = true;
            break;
        } else {
            (void)text.push_back(*it);
        }
    }
    if (!closed) {
        return 0x80000002u;
    }
    char buffer[64];
    buffer[0] = '\0';
    if (text.size() > 0 && text.toAscii(buffer, sizeof(buffer), nullptr, ' ') != 0) {
        return 0x80000006u;
    }
    m_value.setString(buffer, sizeof(buffer));
    m_isSet = true;
    return 0;
}

uint32_t ScpElementParameter::encode(ScpFormat, ScpEncoding, ScpStream& stream) const
{
    switch (m_value.getType()) {
    case JVariant::TYPE_INT32:
        return pushNumber(stream, "%d", m_value.toInt32());
    case JVariant::TYPE_UINT32: {
        char text[12];
        unsigned int written = 0;
        (void)jlib_snprintf(text, sizeof(text), &written, "%u", m_value.toUInt32());
        return scpPushText(stream, text);
    }
    case JVariant::TYPE_STRING: {
        const char* bytes = m_value.toString();
        const uint32_t length = bytes == nullptr ? 0 : static_cast<uint32_t>(std::strlen(bytes));
        return pushQuotedBytes(stream, bytes == nullptr ? "" : bytes, length);
    }
    default:
        return 0x80000000u;
    }
}

// ---- list -----------------------------------------------------------------

uint32_t ScpElementList::append(ScpElement* element, uint8_t typeMask)
{
    if (m_size >= kCapacity) {
        return 0x80000001u;
    }
    m_elements[m_size] = element;
    m_masks[m_size] = typeMask;
    ++m_size;
    return 0;
}

uint32_t ScpElementList::find(const char* tag) const
{
    if (tag == nullptr) {
        return 0xFFFFFFFFu;
    }
    for (uint32_t i = 0; i < m_size; ++i) {
        const char* own = m_elements[i]->getTag();
        if (own != nullptr && std::strcmp(own, tag) == 0) {
            return i;
        }
    }
    return 0xFFFFFFFFu;
}

void ScpElementList::clear()
{
    for (uint32_t i = 0; i < m_size; ++i) {
        (void)m_elements[i]->clear();
    }
}

}  // namespace SCP

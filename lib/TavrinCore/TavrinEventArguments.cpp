/*
 * Splits the text once, in the constructor, into fields kept in the order received. The lookups
 * all go through find, which scans from the front, so the first of two equal keys wins. text and
 * number then convert the raw value through unescape and parseNumber, which callers can also use
 * on their own.
 */
#include "TavrinCore/TavrinEventArguments.h"

#include <cstring>

namespace TAVRIN {

namespace {

const size_t kValueMax = 255;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

TavrinEventArguments::TavrinEventArguments(const char* text)
{
    if (text == nullptr) {
        return;
    }
    const char* p = text;
    for (;;) {
        while (isBlank(*p)) {
            ++p;
        }
        if (*p == '\0') {
            return;
        }
        const char* colon = std::strchr(p, ':');
        if (colon == nullptr) {
            return;
        }
        Field field;
        field.key.assign(p, static_cast<size_t>(colon - p));
        p = colon + 1;
        while (*p != '\0' && !isBlank(*p)) {
            if (*p == '\\' && p[1] != '\0') {
                field.raw += *p++;
            }
            field.raw += *p++;
        }
        m_Fields.push_back(field);
    }
}

const TavrinEventArguments::Field* TavrinEventArguments::find(const char* key) const
{
    if (key == nullptr || *key == '\0') {
        return nullptr;
    }
    for (const Field& field : m_Fields) {
        if (field.key == key) {
            return &field;
        }
    }
    return nullptr;
}

std::string TavrinEventArguments::raw(const char* key) const
{
    const Field* field = find(key);
    return field != nullptr ? field->raw : std::string();
}

bool TavrinEventArguments::text(const char* key, std::string& out) const
{
    const Field* field = find(key);
    return field != nullptr && unescape(field->raw, out);
}

bool TavrinEventArguments::number(const char* key, unsigned int& out) const
{
    const Field* field = find(key);
    return field != nullptr && parseNumber(field->raw, out);
}

bool TavrinEventArguments::unescape(const std::string& raw, std::string& out)
{
    // Text converted before a failure stays in out, so a caller that needs a whole value must
    // check the result.
    out.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '\\') {
            if (++i == raw.size()) {
                return false;
            }
            const char escaped = raw[i];
            c = escaped == 't' ? '\t' : escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped;
        }
        out += c;
        // The test follows the append, so 254 characters pass and the 255th fails.
        if (out.size() >= kValueMax) {
            return false;
        }
    }
    return true;
}

bool TavrinEventArguments::parseNumber(const std::string& raw, unsigned int& out)
{
    const bool negative = !raw.empty() && raw[0] == '-';
    const size_t first = negative ? 1 : 0;
    // Refuses an empty text, a lone minus and more than ten digits, leading zeros included. Ten
    // digits reach at most 9999999999, which cannot overflow the 64-bit sum.
    if (raw.size() == first || raw.size() - first > 10) {
        return false;
    }
    unsigned long long value = 0;
    for (size_t i = first; i < raw.size(); ++i) {
        if (raw[i] < '0' || raw[i] > '9') {
            return false;
        }
        value = value * 10 + static_cast<unsigned int>(raw[i] - '0');
    }
    if (value > 0xFFFFFFFFull || (negative && value > 0x80000000ull)) {
        return false;
    }
    // "-1" becomes 0xFFFFFFFF and "-2147483648" becomes 0x80000000. out is written on success
    // alone, so a default set by the caller survives a refused number.
    out = negative ? static_cast<unsigned int>(0u - static_cast<unsigned int>(value)) : static_cast<unsigned int>(value);
    return true;
}

}  // namespace TAVRIN

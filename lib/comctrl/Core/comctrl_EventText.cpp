#include "comctrl/Core/comctrl_EventText.h"

#include <cstdio>
#include <cstring>

namespace ComControl {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isKeyCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The character written after a backslash for c, or 0 when c is plain.
char escapeFor(char c)
{
    switch (c) {
    case ':':
        return ':';
    case ' ':
        return ' ';
    case '\\':
        return '\\';
    case '\t':
        return 't';
    case '\n':
        return 'n';
    case '\r':
        return 'r';
    default:
        return 0;
    }
}

char unescaped(char c)
{
    switch (c) {
    case 't':
        return '\t';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    default:
        return c;
    }
}

// A source of known length, or one that runs to its NUL.
struct Source {
    const char* text;
    unsigned int length;
    bool atEnd(unsigned int i) const { return (length != 0 && i >= length) || text[i] == '\0'; }
};

}  // namespace

unsigned int evtpEncodeKey(char* buffer, unsigned int capacity, const char* key, unsigned int* length)
{
    if (buffer == nullptr || key == nullptr || capacity == 0 || length == nullptr) {
        return 0x80000001u;
    }
    size_t n = 0;
    for (; key[n] != '\0'; ++n) {
        if (!isKeyCharacter(key[n])) {
            return 0x80000004u;
        }
    }
    if (n + 1 > capacity) {
        return 0x80000003u;
    }
    std::memcpy(buffer, key, n);
    buffer[n] = ':';
    *length = static_cast<unsigned int>(n + 1);
    return 0;
}

unsigned int evtpEncodeNumber(char* buffer, unsigned int capacity, const char* key, int number,
                              unsigned int* length)
{
    unsigned int keyLength = 0;
    const unsigned int result = evtpEncodeKey(buffer, capacity, key, &keyLength);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    char digits[16];
    const int n = std::snprintf(digits, sizeof(digits), "%d", number);
    // Room for the number and the caller's terminator.
    if (n <= 0 || static_cast<unsigned long long>(keyLength) + n + 1 > capacity) {
        return 0x80000003u;
    }
    std::memcpy(buffer + keyLength, digits, static_cast<size_t>(n));
    *length = keyLength + static_cast<unsigned int>(n);
    return 0;
}

unsigned int evtpEncodeString(char* buffer, unsigned int capacity, const char* key, const char* value,
                              unsigned int* length)
{
    return evtpEncodeStringEx(buffer, capacity, key, value, 0, length);
}

unsigned int evtpEncodeStringEx(char* buffer, unsigned int capacity, const char* key, const char* value,
                                unsigned int valueLength, unsigned int* length)
{
    if (buffer == nullptr || value == nullptr || capacity == 0 || length == nullptr) {
        return 0x80000001u;
    }
    unsigned int keyLength = 0;
    unsigned int result = evtpEncodeKey(buffer, capacity, key, &keyLength);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    if (keyLength >= capacity) {
        return 0x80000003u;
    }
    unsigned int escapedLength = 0;
    result = evtpAttachEscapeSequence(buffer + keyLength, capacity - keyLength, value, valueLength, &escapedLength);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    const unsigned long long total = static_cast<unsigned long long>(keyLength) + escapedLength;
    if (total + 2 > capacity) {
        return 0x80000003u;
    }
    *length = static_cast<unsigned int>(total);
    return 0;
}

unsigned int evtpAttachEscapeSequence(char* buffer, unsigned int capacity, const char* source,
                                      unsigned int sourceLength, unsigned int* length)
{
    if (buffer == nullptr || source == nullptr || capacity == 0 || length == nullptr) {
        return 0x80000001u;
    }
    const Source in = {source, sourceLength};
    unsigned int w = 0;
    unsigned int result = 0;
    for (unsigned int i = 0; !in.atEnd(i); ++i) {
        const char escape = escapeFor(source[i]);
        if (escape != 0) {
            buffer[w++] = '\\';
            if (w >= capacity) {
                result = 0x80000003u;
                break;
            }
            buffer[w++] = escape;
        } else {
            buffer[w++] = source[i];
        }
        if (w >= capacity) {
            result = 0x80000003u;
            break;
        }
    }
    *length = w;
    return result;
}

unsigned int evtpRemoveEscapeSequence(char* buffer, unsigned int capacity, const char* source,
                                      unsigned int sourceLength, unsigned int* length)
{
    if (buffer == nullptr || source == nullptr || capacity == 0 || length == nullptr) {
        return 0x80000001u;
    }
    const Source in = {source, sourceLength};
    unsigned int w = 0;
    unsigned int result = 0;
    bool escaped = false;
    for (unsigned int i = 0; !in.atEnd(i); ++i) {
        const char c = source[i];
        if (!escaped && c == '\\') {
            escaped = true;
            continue;
        }
        buffer[w++] = escaped ? unescaped(c) : c;
        escaped = false;
        if (w >= capacity) {
            result = 0x80000003u;
            break;
        }
    }
    *length = w;
    return result;
}

unsigned int evtpParseCommand(const char** key, unsigned int* keyLength, const char** value,
                              unsigned int* valueLength, const char* text, unsigned int textLength,
                              unsigned int* next)
{
    if (text == nullptr || key == nullptr || keyLength == nullptr || value == nullptr || valueLength == nullptr) {
        return 0x80000001u;
    }
    const Source in = {text, textLength};
    unsigned int pos = 0;
    unsigned int result = 0;
    while (!in.atEnd(pos) && isBlank(text[pos])) {
        ++pos;
    }
    if (textLength != 0 && pos >= textLength) {
        result = 0x80000003u;
    } else {
        const unsigned int keyStart = pos;
        while (!in.atEnd(pos) && text[pos] != ':') {
            if (isBlank(text[pos])) {
                result = 0x80000002u;
            }
            ++pos;
        }
        *key = text + keyStart;
        *keyLength = pos - keyStart;
        if (in.atEnd(pos)) {
            result = 0x80000002u;
        } else if (result == 0) {
            ++pos;
            if (textLength != 0 && pos >= textLength) {
                result = 0x80000002u;
            }
        }
        if (result == 0) {
            const unsigned int valueStart = pos;
            bool escape = false;
            while (!in.atEnd(pos) && !(isBlank(text[pos]) && !escape)) {
                escape = text[pos] == '\\' ? !escape : false;
                ++pos;
            }
            *value = text + valueStart;
            *valueLength = pos - valueStart;
            if (escape) {
                result = 0x80000004u;
            }
            while (!in.atEnd(pos) && isBlank(text[pos])) {
                ++pos;
            }
        }
    }
    if (next != nullptr) {
        *next = pos;
    }
    return result;
}

}  // namespace ComControl

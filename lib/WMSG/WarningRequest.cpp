/*
 * Raises messages with one call: the overloads gather argument addresses into a list, hand it to
 * the process-wide WarningManager and return its result code. The other functions work on texts:
 * substituting an argument, writing to the data logger and the debug output, and cutting UTF-8
 * text to a buffer. They take no lock, so a buffer shared between threads needs the caller's own
 * protection.
 */
#include "WMSG/WarningRequest.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "WMSG/WarningManager.h"
#include "dbgc/dbgc_DataLogger.h"
#include "dbgc/dbgc_stdapi.h"

namespace WMSG {

namespace {

unsigned request(const char* id, std::initializer_list<const JVariant*> arguments)
{
    // Building the list can run out of memory; the catch turns that into the error code callers
    // already check. The list points at the caller's arguments, which live until the call returns.
    try {
        const WarningArguments list(arguments);
        return WarningManager::getInstance()->setMessage(id, list);
    } catch (const std::bad_alloc&) {
        return 0x80000000u;
    }
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The bytes a sequence starting with `lead` takes; 1 for a stray byte.
unsigned sequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1;
}

}  // namespace

unsigned requestWarningMessage(const char* id)
{
    static const WarningArguments kNone;
    return WarningManager::getInstance()->setMessage(id, kNone);
}

unsigned requestWarningMessage(const char* id, const JVariant& a1)
{
    return request(id, {&a1});
}

unsigned requestWarningMessage(const char* id, const JVariant& a1, const JVariant& a2)
{
    return request(id, {&a1, &a2});
}

unsigned requestWarningMessage(const char* id, const JVariant& a1, const JVariant& a2, const JVariant& a3)
{
    return request(id, {&a1, &a2, &a3});
}

unsigned requestWarningMessage(const char* id, const JVariant& a1, const JVariant& a2, const JVariant& a3,
                               const JVariant& a4)
{
    return request(id, {&a1, &a2, &a3, &a4});
}

unsigned requestWarningString(const char* id, const char* text)
{
    return WarningManager::getInstance()->setMessageStr(id, text);
}

unsigned defaultReplaceFunc(char* text, unsigned size, int index, const JVariant& value)
{
    if (text == nullptr) {
        return 0x80000000u;
    }
    char placeholder[16];
    std::snprintf(placeholder, sizeof placeholder, "%%%d", index);
    char number[64];
    const char* valueText;
    size_t valueLength;
    if (value.getType() == JVariant::TYPE_STRING && value.toString() != nullptr) {
        valueText = value.toString();
        valueLength = std::strlen(valueText);
    } else {
        std::snprintf(number, sizeof number, "%d", value.toInt32());
        valueText = number;
        valueLength = std::strlen(number);
    }
    size_t textLength = std::strlen(text);
    size_t placeholderLength = std::strlen(placeholder);
    // Both sides are sums, so no unsigned subtraction can wrap. With size 101, 49 characters plus
    // "%1" and a 51-byte value give 102 against 103 and fit; 52 bytes give 103 and are refused.
    if (textLength + valueLength >= size_t(size) + placeholderLength) {
        return 0x80000000u;  // the text would reach the buffer's size
    }
    char* at = std::strstr(text, placeholder);
    if (at == nullptr) {
        return 0x80000000u;
    }
    // The tail moves first, with its zero, because a value longer than the placeholder would
    // overwrite it; the two ranges can overlap, hence memmove.
    std::memmove(at + valueLength, at + placeholderLength, std::strlen(at + placeholderLength) + 1);
    std::memcpy(at, valueText, valueLength);
    return 0;
}

unsigned addWarningLog(unsigned type, const char* text)
{
    if (text == nullptr) {
        return 0x80000000u;
    }
    DBGC::DataLogger::getInstance().push(DBGC::LOG_CATEGORY_WARNING, type, nullptr, 0, "%s", text);
    dbgPrintf("%-23s\t[%5d]:\t%s\n", "", 0, text);
    return 0;
}

void copyWholeCharacters(char* buffer, unsigned size, const char* text)
{
    if (buffer == nullptr || size == 0) {
        return;
    }
    size_t n = text != nullptr ? std::strlen(text) : 0;
    if (n > size - 1) {
        n = size - 1;
    }
    // The last sequence starts after its continuation bytes (three at most);
    // a lead byte wanting more than the bytes kept goes with them.
    size_t start = n;
    while (start > 0 && n - start < 3 && isContinuation(static_cast<unsigned char>(text[start - 1]))) {
        --start;
    }
    if (start > 0) {
        const unsigned char lead = static_cast<unsigned char>(text[start - 1]);
        // For "abc" and E2 82 AC in a 6-byte buffer, n is 5 and start 4: the lead needs 3 bytes, 2
        // are kept, so n falls to 3.
        if (lead >= 0xC0 && sequenceLength(lead) > n - start + 1) {
            n = start - 1;
        }
    }
    if (n > 0) {
        std::memcpy(buffer, text, n);
    }
    buffer[n] = '\0';
}

}  // namespace WMSG

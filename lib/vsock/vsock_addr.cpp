// Address text: netc_addr to and from dotted IPv4 and colon-hex IPv6.
// The parsers are strict: a stray character, an empty part or text after
// the address is refused rather than skipped.
#include "vsock/vsock.h"

#include <stdio.h>
#include <string.h>

// Family 0 is NETC_AF_NONE, so vsock_ntop refuses this value. vsock_pton starts its result from
// it, which leaves the 12 bytes after an IPv4 address and the scope id at zero.
const netc_addr netc_addr_any = {0, {0}, 0};

namespace {

// Returns -1 for a character that is not a hex digit, the terminating zero included, so the digit
// loop in parseIPv6 needs no separate test for the end of the text.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Four decimal parts without leading zeros, nothing after the fourth.
int32_t parseIPv4(const char* p, uint8_t out[4])
{
    uint8_t bytes[4];
    for (int part = 0; part < 4; ++part) {
        const bool last = part == 3;
        if (*p == '0') {
            ++p;
            if (last) {
                if (*p != '\0') {
                    return VSOCK_E_SYSTEM;
                }
            } else if (*p++ != '.') {
                return VSOCK_E_FAIL;
            }
            bytes[part] = 0;
            continue;
        }
        if (!isDigit(*p)) {
            return VSOCK_E_FAIL;
        }
        unsigned value = 0;
        while (isDigit(*p)) {
            value = value * 10u + static_cast<unsigned>(*p - '0');
            // Checked after each digit, so a long row of digits cannot overflow: value never
            // exceeds 255 * 10 + 9 = 2559 before it is refused.
            if (value > 255u) {
                return VSOCK_E_FAIL;
            }
            ++p;
        }
        // The pointer moves past the separator only for the first three parts; the fourth must end
        // exactly at the terminating zero.
        if (last ? *p != '\0' : *p++ != '.') {
            return VSOCK_E_FAIL;
        }
        bytes[part] = static_cast<uint8_t>(value);
    }
    // Written only once all four parts are valid, so a refused text leaves out as it was.
    memcpy(out, bytes, 4);
    return 0;
}

// Groups already written before an embedded IPv4 part: all zero, except
// that the last may be 0xFFFF.
bool v4PrefixAllowed(const uint8_t* bytes, int n)
{
    int end = n;
    if (n >= 2 && bytes[n - 2] == 0xFF && bytes[n - 1] == 0xFF) {
        end = n - 2;
    }
    for (int i = 0; i < end; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

// Collects the written groups back to back in bytes, n counting bytes, and notes in gap the byte
// offset where "::" stood (-1: none). The zeros that "::" stands for are put in only at the end.
int32_t parseIPv6(const char* text, uint8_t out[16])
{
    uint8_t bytes[16] = {0};
    int n = 0;
    int gap = -1;
    const char* p = text;
    if (*p == '\0') {
        return VSOCK_E_FAIL;
    }
    if (*p == ':') {
        if (p[1] != ':') {
            return VSOCK_E_FAIL;
        }
        gap = 0;
        p += 2;
    }
    while (*p != '\0') {
        // Kept because the digits of an IPv4 part are first read as hex; when a '.' follows,
        // parseIPv4 reads the same text again from here as decimal.
        const char* groupStart = p;
        unsigned value = 0;
        int digits = 0;
        for (int h = hexValue(*p); h >= 0; h = hexValue(*++p)) {
            value = value * 16u + static_cast<unsigned>(h);
            if (value > 0xFFFFu) {
                return VSOCK_E_FAIL;
            }
            ++digits;
        }
        if (*p == '.') {
            // The IPv4 part takes 4 bytes. Without "::" exactly 12 bytes must precede it; with
            // "::" at most 10, which leaves room for at least one zero group.
            const int limit = gap < 0 ? 12 : 10;
            if (groupStart == text || n > limit || (gap < 0 && n != 12) || !v4PrefixAllowed(bytes, n) ||
                parseIPv4(groupStart, bytes + n) != 0) {
                return VSOCK_E_FAIL;
            }
            n += 4;
            break;
        }
        // No digits means a stray character or a third ':' in a row; the size test refuses a ninth
        // group before it is written past the 16 bytes.
        if (digits == 0 || n + 2 > 16) {
            return VSOCK_E_FAIL;
        }
        bytes[n++] = static_cast<uint8_t>(value >> 8);
        bytes[n++] = static_cast<uint8_t>(value & 0xFFu);
        if (*p == '\0') {
            break;
        }
        if (*p++ != ':') {
            return VSOCK_E_FAIL;
        }
        // The first ':' is already consumed, so a second one here makes "::". It may occur once
        // and may end the text, as in "1::"; a single ':' at the end is refused.
        if (*p == ':') {
            if (gap >= 0) {
                return VSOCK_E_FAIL;
            }
            gap = n;
            ++p;
        } else if (*p == '\0') {
            return VSOCK_E_FAIL;
        }
    }
    if (gap < 0) {
        if (n != 16) {
            return VSOCK_E_FAIL;
        }
        memcpy(out, bytes, 16);
        return 0;
    }
    // "::" must stand for at least one group, so at most 7 groups (14 bytes) may be written beside
    // it.
    if (n > 14) {
        return VSOCK_E_FAIL;
    }
    uint8_t result[16] = {0};
    // The part before the gap goes to the front, the rest to the end. For "2001:db8::1", n = 6 and
    // gap = 4, so tail = 2 and the last group lands in bytes 14 and 15.
    memcpy(result, bytes, static_cast<size_t>(gap));
    const int tail = n - gap;
    memcpy(result + 16 - tail, bytes + gap, static_cast<size_t>(tail));
    memcpy(out, result, 16);
    return 0;
}

int formatIPv4(const uint8_t* b, char* text, size_t size)
{
    return snprintf(text, size, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
}

// Takes no size: the caller must supply room for the longest text. Eight groups of "FFFF:" make 40
// characters, plus the terminating zero.
void formatIPv6(const uint8_t* b, char* text)
{
    unsigned groups[8];
    for (int i = 0; i < 8; ++i) {
        groups[i] = static_cast<unsigned>(b[2 * i] << 8 | b[2 * i + 1]);
    }
    if (groups[0] == 0 && groups[1] == 0 && groups[2] == 0 && groups[3] == 0 && groups[4] == 0 &&
        groups[5] == 0xFFFFu) {
        memcpy(text, "::FFFF:", 7);
        (void)formatIPv4(b + 12, text + 7, 16);
        return;
    }
    int bestStart = -1;
    int bestLength = 1;  // a single zero group is not compressed
    for (int i = 0; i < 8;) {
        if (groups[i] != 0) {
            ++i;
            continue;
        }
        int j = i;
        while (j < 8 && groups[j] == 0) {
            ++j;
        }
        // Strictly longer, so the first of two equal runs is compressed: 1:0:0:2:0:0:3:4 becomes
        // "1::2:0:0:3:4".
        if (j - i > bestLength) {
            bestStart = i;
            bestLength = j - i;
        }
        i = j;
    }
    char* out = text;
    for (int i = 0; i < 8; ++i) {
        // The group before the run has already written its ':', so one more makes "::"; a run at
        // the very start has none before it and writes both.
        if (i == bestStart) {
            *out++ = ':';
            if (i == 0) {
                *out++ = ':';
            }
            i += bestLength - 1;
            continue;
        }
        out += sprintf(out, "%X:", groups[i]);
    }
    // A run that reaches the last group ends in "::", which must stay whole, as in "1::".
    // Otherwise the last group has left one ':' too many.
    const bool runAtEnd = bestStart >= 0 && bestStart + bestLength == 8;
    if (!runAtEnd) {
        --out;  // drop the last ':'
    }
    *out = '\0';
}

}  // namespace

int32_t vsock_ntop(const netc_addr* addr, char* text, uint32_t size)
{
    if (addr == nullptr || text == nullptr || size == 0) {
        return VSOCK_E_PARAM;
    }
    char buffer[48];
    if (addr->family == NETC_AF_INET) {
        (void)formatIPv4(addr->addr, buffer, sizeof(buffer));
    } else if (addr->family == NETC_AF_INET6) {
        formatIPv6(addr->addr, buffer);
    } else {
        return VSOCK_E_PARAM;
    }
    const size_t length = strlen(buffer);
    if (length + 1 > size) {
        return VSOCK_E_FAIL;
    }
    memcpy(text, buffer, length + 1);
    return 0;
}

int32_t vsock_pton(uint32_t family, const char* text, netc_addr* out)
{
    if (text == nullptr || out == nullptr) {
        return VSOCK_E_PARAM;
    }
    // Parsed into a local copy and assigned whole on success, which also resets the scope id of
    // the output to 0.
    netc_addr result = netc_addr_any;
    int32_t rc = 0;
    if (family == NETC_AF_INET) {
        rc = parseIPv4(text, result.addr);
    } else if (family == NETC_AF_INET6) {
        rc = parseIPv6(text, result.addr);
    } else {
        return VSOCK_E_PARAM;
    }
    if (rc != 0) {
        return rc;
    }
    result.family = family;
    *out = result;
    return 0;
}

/*
 * Builds and takes apart the packets of a serial link. Outgoing data passes through the header and
 * element encoders into a plain packet, which rpp_EncodeSlip wraps in delimiters and escapes.
 * Incoming bytes gather in a RecvBuffer, rpp_GetPacketPos finds a frame among them, rpp_DecodeSlip
 * unwraps it, and the header and element decoders read the result. The element functions share a
 * cursor and a remaining count that advance only on success, so calls can be chained in wire
 * order.
 */
#include "RecPlay/Core/RecPlayPacket.h"

#include <cstring>
#include <new>

namespace {

const uint32_t kOk = 0;
const uint32_t kFail = 0x80000000u;

// Numbers travel most significant byte first.
template <typename T>
uint32_t encodeBigEndian(uint8_t** cursor, uint32_t* remaining, uint32_t* written, T value)
{
    uint8_t bytes[sizeof(T)];
    for (size_t i = 0; i < sizeof(T); ++i) {
        // For the 16-bit value 0x1234 the shifts are 8 and then 0, which gives the bytes 12 34
        // whatever the byte order of the processor.
        bytes[i] = static_cast<uint8_t>(value >> (8 * (sizeof(T) - 1 - i)));
    }
    return rpp_EncodeData(cursor, remaining, written, bytes, sizeof(T));
}

// The value is written even when decoding fails: rpp_DecodeData has then zeroed the bytes, so the
// caller gets 0 together with the failure code.
template <typename T>
uint32_t decodeBigEndian(T* value, const uint8_t** cursor, uint32_t* remaining)
{
    if (value == nullptr) {
        return kFail;
    }
    uint8_t bytes[sizeof(T)];
    const uint32_t result = rpp_DecodeData(bytes, sizeof(T), cursor, remaining);
    T number = 0;
    for (uint8_t b : bytes) {
        // Bytes 12 34 give 0x12 first and then 0x1234; the cast cuts the promoted result back to
        // the width of T.
        number = static_cast<T>((number << 8) | b);
    }
    *value = number;
    return result;
}

}  // namespace

extern "C" {

// Scans for the first end byte that follows the latest start byte. In 00 C0 41 C1 first becomes 1
// and last 3, so start is 1 and length 3, both delimiters included. kOk is also the answer when no
// whole frame is there; start and length then keep their old values, so the caller has to preset
// them to tell the cases apart.
uint32_t rpp_GetPacketPos(uint32_t* start, uint32_t* length, const uint8_t* bytes, uint32_t count)
{
    if (start == nullptr || length == nullptr || bytes == nullptr || count == 0) {
        return kFail;
    }
    uint32_t first = 0;
    uint32_t last = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (bytes[i] == RPP_FRAME_START) {
            // A later start byte replaces an earlier one, so an unfinished frame is dropped in
            // favour of the one that follows it.
            first = i;
        } else if (bytes[i] == RPP_FRAME_END) {
            last = i;
        }
        if (last > first) {
            *start = first;
            *length = last - first + 1;
            return kOk;
        }
    }
    return kOk;
}

// Inside the frame the delimiter and escape values never appear as data: each becomes RPP_ESCAPE
// plus a code byte. The packet C0 41 turns into C0 DB DC 41 C1. On failure frameLength is not set,
// though out may already hold part of the frame.
uint32_t rpp_EncodeSlip(uint8_t* out, uint32_t capacity, uint32_t* frameLength, const uint8_t* packet,
                        uint32_t packetLength)
{
    if (out == nullptr || frameLength == nullptr || packet == nullptr || packetLength == 0 ||
        capacity < packetLength + 2) {
        return kFail;
    }
    uint32_t n = 0;
    uint32_t escapes = 0;
    out[n++] = RPP_FRAME_START;
    for (uint32_t i = 0; i < packetLength; ++i) {
        const uint8_t b = packet[i];
        uint8_t code = 0;
        if (b == RPP_FRAME_START) {
            code = 0xDC;
        } else if (b == RPP_FRAME_END) {
            code = 0xDD;
        } else if (b == RPP_ESCAPE) {
            code = 0xDE;
        }
        if (code == 0) {
            out[n++] = b;
            continue;
        }
        ++escapes;
        // Each escaped byte takes one more place than the up-front check counted, so the need is
        // checked again before the pair is written. For C0 41 that is 2 + 2 + 1 = 5 bytes.
        if (capacity < packetLength + 2 + escapes) {
            return kFail;
        }
        out[n++] = RPP_ESCAPE;
        out[n++] = code;
    }
    out[n++] = RPP_FRAME_END;
    *frameLength = n;
    return kOk;
}

// Undoes rpp_EncodeSlip for exactly one frame, delimiters included. The capacity must cover the
// whole frame length, although the packet comes out at least two bytes shorter.
uint32_t rpp_DecodeSlip(uint8_t* out, uint32_t capacity, uint32_t* packetLength, const uint8_t* frame,
                        uint32_t frameLength)
{
    if (out == nullptr || packetLength == nullptr || frame == nullptr || frameLength == 0 ||
        capacity < frameLength || frame[0] != RPP_FRAME_START || frame[frameLength - 1] != RPP_FRAME_END) {
        return kFail;
    }
    uint32_t n = 0;
    bool escaped = false;
    // A one-byte frame is both delimiters at once and holds nothing.
    for (uint32_t i = 1; i + 1 < frameLength; ++i) {
        const uint8_t b = frame[i];
        if (b == RPP_ESCAPE) {
            escaped = true;
            continue;
        }
        if (escaped) {
            escaped = false;
            if (b == 0xDC) {
                out[n++] = RPP_FRAME_START;
            } else if (b == 0xDD) {
                out[n++] = RPP_FRAME_END;
            } else if (b == 0xDE) {
                out[n++] = RPP_ESCAPE;
            } else {
                // An escape followed by any other code fails the frame; packetLength stays unset,
                // while out may be partly filled.
                return kFail;
            }
            continue;
        }
        out[n++] = b;
    }
    *packetLength = n;
    return kOk;
}

uint32_t rpp_MakeHeader(T_RPP_HEADER* header, uint8_t type, uint8_t command, uint16_t length)
{
    if (header == nullptr) {
        return kFail;
    }
    header->signature[0] = 'R';
    header->signature[1] = 'P';
    header->version = 1;
    header->type = type;
    header->command = command;
    header->reserved = 0;
    header->length = length;
    return kOk;
}

// Fields are written one by one, so neither struct padding nor processor byte order reaches the
// wire; a length of 0x0102 goes out as 01 02.
uint32_t rpp_EncodeHeader(uint8_t* out, uint32_t capacity, const T_RPP_HEADER* header)
{
    if (out == nullptr || header == nullptr || capacity < RPP_HEADER_SIZE) {
        return kFail;
    }
    out[0] = header->signature[0];
    out[1] = header->signature[1];
    out[2] = header->version;
    out[3] = header->type;
    out[4] = header->command;
    out[5] = header->reserved;
    out[6] = static_cast<uint8_t>(header->length >> 8);
    out[7] = static_cast<uint8_t>(header->length & 0xFF);
    return kOk;
}

uint32_t rpp_DecodeHeader(T_RPP_HEADER* header, const uint8_t* bytes, uint32_t count)
{
    if (header == nullptr || bytes == nullptr || count < RPP_HEADER_SIZE) {
        return kFail;
    }
    header->signature[0] = bytes[0];
    header->signature[1] = bytes[1];
    header->version = bytes[2];
    header->type = bytes[3];
    header->command = bytes[4];
    header->reserved = bytes[5];
    header->length = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
    // The header is already filled in when this check or the type check fails, so its fields count
    // only after kOk. Version, reserved and length are passed on unchecked.
    if (header->signature[0] != 'R' || header->signature[1] != 'P') {
        return kFail;
    }
    const uint8_t t = header->type;
    if (t == 0x00 || t == 0x01 || t == 0x02 || (t >= 0x81 && t <= 0x84)) {
        return kOk;
    }
    return kFail;
}

// Appends count bytes and moves the cursor. The written total is added to, not set, so the caller
// starts it at zero and it sums up over a chain of calls. A full buffer fails even for a count of
// zero.
uint32_t rpp_EncodeData(uint8_t** cursor, uint32_t* remaining, uint32_t* written, const uint8_t* source,
                        uint32_t count)
{
    if (cursor == nullptr || *cursor == nullptr || remaining == nullptr || written == nullptr || *remaining == 0) {
        return kFail;
    }
    // Whatever part of the target fits is zeroed before the checks below, so a failed call leaves
    // zeros there rather than old bytes, with cursor and counts unmoved.
    const uint32_t clear = *remaining < count ? *remaining : count;
    std::memset(*cursor, 0, clear);
    if (*remaining < count || source == nullptr) {
        return kFail;
    }
    if (count > 0) {
        std::memcpy(*cursor, source, count);
    }
    *cursor += count;
    *remaining -= count;
    *written += count;
    return kOk;
}

uint32_t rpp_EncodeDataU8(uint8_t** cursor, uint32_t* remaining, uint32_t* written, uint8_t value)
{
    return rpp_EncodeData(cursor, remaining, written, &value, 1);
}

uint32_t rpp_EncodeDataU16(uint8_t** cursor, uint32_t* remaining, uint32_t* written, uint16_t value)
{
    return encodeBigEndian(cursor, remaining, written, value);
}

uint32_t rpp_EncodeDataU32(uint8_t** cursor, uint32_t* remaining, uint32_t* written, uint32_t value)
{
    return encodeBigEndian(cursor, remaining, written, value);
}

uint32_t rpp_DecodeData(uint8_t* destination, uint32_t count, const uint8_t** cursor, uint32_t* remaining)
{
    if (destination == nullptr || count == 0) {
        return kFail;
    }
    // Zeroed before the input is checked, so a short packet leaves a zero value and an unmoved
    // cursor.
    std::memset(destination, 0, count);
    if (cursor == nullptr || *cursor == nullptr || remaining == nullptr || *remaining < count) {
        return kFail;
    }
    std::memcpy(destination, *cursor, count);
    *cursor += count;
    *remaining -= count;
    return kOk;
}

uint32_t rpp_DecodeDataU8(uint8_t* value, const uint8_t** cursor, uint32_t* remaining)
{
    return rpp_DecodeData(value, 1, cursor, remaining);
}

uint32_t rpp_DecodeDataU16(uint16_t* value, const uint8_t** cursor, uint32_t* remaining)
{
    return decodeBigEndian(value, cursor, remaining);
}

uint32_t rpp_DecodeDataU32(uint32_t* value, const uint8_t** cursor, uint32_t* remaining)
{
    return decodeBigEndian(value, cursor, remaining);
}

}  // extern "C"

namespace RecPlay {

RecvBuffer::~RecvBuffer()
{
    (void)release();
}

// Any earlier buffers are freed first, so it may be called again to change the size. If one
// allocation fails, m_Size stays 0, get() gives null, and the buffer that was obtained is freed by
// the next release().
uint32_t RecvBuffer::init(uint32_t size)
{
    (void)release();
    m_pBuffer[0] = new (std::nothrow) uint8_t[size];
    m_pBuffer[1] = new (std::nothrow) uint8_t[size];
    if (m_pBuffer[0] == nullptr || m_pBuffer[1] == nullptr) {
        return kFail;
    }
    m_Size = size;
    m_Index = 0;
    m_Pos = 0;
    return kOk;
}

uint32_t RecvBuffer::release()
{
    delete[] m_pBuffer[0];
    delete[] m_pBuffer[1];
    // With the pointers nulled, a second release, or the destructor after it, deletes nothing.
    m_pBuffer[0] = nullptr;
    m_pBuffer[1] = nullptr;
    m_Size = 0;
    m_Index = 0;
    m_Pos = 0;
    return kOk;
}

uint8_t* RecvBuffer::get(uint32_t offset)
{
    if (offset >= m_Size || m_pBuffer[m_Index] == nullptr) {
        return nullptr;
    }
    return m_pBuffer[m_Index] + offset;
}

uint32_t RecvBuffer::add(uint32_t count)
{
    // m_Pos never exceeds m_Size, so the subtraction cannot wrap, whereas adding count to m_Pos
    // could.
    if (count > m_Size - m_Pos) {
        return kFail;
    }
    m_Pos += count;
    return kOk;
}

uint32_t RecvBuffer::swap(uint32_t offset, uint32_t length)
{
    if (offset > m_Size || length > m_Size - offset || m_pBuffer[0] == nullptr || m_pBuffer[1] == nullptr) {
        return kFail;
    }
    // The kept bytes move to the front of the other buffer. With 10 bytes received and a frame in
    // the first 6, swap(6, 4) leaves 4 bytes at offset 0 and m_Pos at 4. The old buffer is not
    // changed, so pointers into it stay readable until the next swap writes there.
    const uint32_t other = m_Index ^ 1u;
    if (length > 0) {
        std::memmove(m_pBuffer[other], m_pBuffer[m_Index] + offset, length);
    }
    m_Index = other;
    m_Pos = length;
    return kOk;
}

}  // namespace RecPlay

/*
 * Builds and parses one message item by item on top of the cnpMake and cnpGet functions. The
 * writer puts down the header when constructed, sends its appends through one private method and
 * fills in the length field in finish. Its first failure sticks and turns later appends into
 * no-ops, so a chain of calls needs only one check at the end. The reader keeps a cursor instead,
 * and returns a result per read without remembering failures. In both, bit 31 of a result marks
 * failure. Neither copies the message buffer, so it must outlive the object and the pointers
 * handed out.
 */
#include "comctrl/Core/comctrl_CnpMessage.h"

#include <cstdint>
#include <cstring>

namespace ComControl {

CnpWriter::CnpWriter(unsigned char* buffer, unsigned int capacity, unsigned int command, unsigned char itemCount)
    : m_pBuffer(buffer), m_Capacity(capacity), m_Position(0), m_Result(0)
{
    // itemCount goes into the header now and is not compared with the items appended later, so the
    // caller must append exactly that many.
    m_Result = cnpMakeHeaderAndCommand(buffer, capacity, &m_Position, command, itemCount);
}

CnpWriter& CnpWriter::item(unsigned char type, const void* elements, unsigned int count)
{
    if ((m_Result & 0x80000000u) == 0) {
        m_Result = cnpMakeAddPrmTypeAndData(m_pBuffer, m_Capacity, &m_Position, type, elements, count);
    }
    return *this;
}

CnpWriter& CnpWriter::u8(unsigned char value) { return item(kCnpUint8, &value, 1); }

CnpWriter& CnpWriter::u16(unsigned short value) { return item(kCnpUint16, &value, 1); }

CnpWriter& CnpWriter::u32(unsigned int value) { return item(kCnpUint32, &value, 1); }

CnpWriter& CnpWriter::i32(int value)
{
    // Four-byte elements are read as unsigned int further down, so -1 travels as 0xFFFFFFFF and
    // only the item type marks it as signed.
    const unsigned int bits = static_cast<unsigned int>(value);
    return item(kCnpInt32, &bits, 1);
}

CnpWriter& CnpWriter::u32s(const unsigned int* values, unsigned int count)
{
    // A null pointer with a non-zero count would be an argument error; forcing the count to 0
    // sends an empty item instead.
    return item(kCnpUint32, values, values != nullptr ? count : 0);
}

CnpWriter& CnpWriter::text(const char* value)
{
    const char* t = value != nullptr ? value : "";
    // The NUL is counted as an element: "ab" goes out with count 3. Readers refuse a non-empty
    // text that does not end in it.
    return text(t, static_cast<unsigned int>(std::strlen(t) + 1));
}

CnpWriter& CnpWriter::text(const char* value, unsigned int count)
{
    return item(kCnpText, value, value != nullptr ? count : 0);
}

CnpWriter& CnpWriter::bytes(const unsigned char* value, unsigned int count)
{
    return item(kCnpUint8, value, value != nullptr ? count : 0);
}

CnpWriter& CnpWriter::bytesInPlace(unsigned int count, unsigned char** data)
{
    if ((m_Result & 0x80000000u) != 0) {
        return *this;
    }
    if (data == nullptr) {
        return fail(kCnpErrArgument);
    }
    // The 5 is the type byte and the four count bytes. At position 9 with count 100 the capacity
    // must be at least 114. Checking the payload here keeps a header from being written for bytes
    // that have no room.
    if (static_cast<uint64_t>(m_Position) + 5 + count > m_Capacity) {
        return fail(kCnpErrNoRoom);
    }
    // Appending with count 0 writes just the five header bytes and leaves m_Position on the first
    // payload byte. The count field is then the four bytes before it, patched big-endian: 300
    // becomes 00 00 01 2C.
    item(kCnpUint8, nullptr, 0);
    if ((m_Result & 0x80000000u) == 0) {
        // Only the header so far: the count is the one the caller fills.
        m_pBuffer[m_Position - 4] = static_cast<unsigned char>(count >> 24);
        m_pBuffer[m_Position - 3] = static_cast<unsigned char>(count >> 16);
        m_pBuffer[m_Position - 2] = static_cast<unsigned char>(count >> 8);
        m_pBuffer[m_Position - 1] = static_cast<unsigned char>(count);
        *data = m_pBuffer + m_Position;
    }
    return *this;
}

// bytesInPlace leaves the position at the start of the payload. Without this call afterwards, the
// next item would overwrite the payload and finish would state too short a length.
CnpWriter& CnpWriter::advance(unsigned int count)
{
    if ((m_Result & 0x80000000u) == 0) {
        if (static_cast<uint64_t>(m_Position) + count > m_Capacity) {
            return fail(kCnpErrNoRoom);
        }
        m_Position += count;
    }
    return *this;
}

CnpWriter& CnpWriter::fail(unsigned int result)
{
    // Only the first failure is kept, so the final result names the original cause and not a later
    // effect.
    if ((m_Result & 0x80000000u) == 0) {
        m_Result = result;
    }
    return *this;
}

unsigned int CnpWriter::finish(unsigned int* length)
{
    if ((m_Result & 0x80000000u) != 0) {
        return m_Result;
    }
    if (length == nullptr) {
        // This failure is returned but not stored, so finish can be called again with a valid
        // pointer.
        return kCnpErrArgument;
    }
    m_Result = cnpMakeFinish(m_pBuffer, m_Position);
    if ((m_Result & 0x80000000u) == 0) {
        *length = m_Position;
    }
    return m_Result;
}

CnpReader::CnpReader(const unsigned char* message, unsigned int length) : m_pMessage(message), m_Cursor()
{
    m_Cursor.count = 0;
    m_Cursor.size = 0;
    // With a null message the cursor stays at zero items, which makes itemCount return 0 and
    // nextIsText return false.
    if (message != nullptr) {
        (void)cnpGetResetData(message, length, &m_Cursor);
    }
}

unsigned int CnpReader::single(unsigned char type, void* value)
{
    if (m_pMessage == nullptr) {
        return kCnpErrArgument;
    }
    unsigned int count = 0;
    // cnpGetDataValue accepts an empty item and moves past it. Restoring this copy puts the cursor
    // back on that item, so the failed read consumes nothing. Two or more elements are already
    // refused by the capacity of 1.
    const cnpGetHndl before = m_Cursor;
    const unsigned int result = cnpGetDataValue(m_pMessage, &m_Cursor, type, value, 1, &count);
    if ((result & 0x80000000u) == 0 && count != 1) {
        // An empty item where one number belongs.
        m_Cursor = before;
        return kCnpErrParse;
    }
    return result;
}

unsigned int CnpReader::u8(unsigned char& value) { return single(kCnpUint8, &value); }

unsigned int CnpReader::u16(unsigned short& value) { return single(kCnpUint16, &value); }

unsigned int CnpReader::u32(unsigned int& value) { return single(kCnpUint32, &value); }

unsigned int CnpReader::u32s(unsigned int* values, unsigned int capacity, unsigned int& count)
{
    count = 0;
    if (m_pMessage == nullptr) {
        return kCnpErrArgument;
    }
    return cnpGetDataValue(m_pMessage, &m_Cursor, kCnpUint32, values, capacity, &count);
}

unsigned int CnpReader::text(const char*& value, unsigned int* length)
{
    value = nullptr;
    if (length != nullptr) {
        *length = 0;
    }
    if (m_pMessage == nullptr) {
        return kCnpErrArgument;
    }
    // Texts of this link are bytes; a text kind of wider elements would not
    // say its length in characters.
    if (m_Cursor.index < m_Cursor.count && static_cast<uint64_t>(m_Cursor.position) + 5 <= m_Cursor.size &&
        m_pMessage[m_Cursor.position] != kCnpText) {
        return kCnpErrParse;
    }
    const unsigned char* pointer = nullptr;
    unsigned int count = 0;
    const unsigned int result = cnpGetDataPtr(m_pMessage, &m_Cursor, true, &pointer, &count);
    if ((result & 0x80000000u) == 0) {
        // The text is not copied: value points into the message. A count of 3 gives length 2,
        // while an empty item gives null and 0.
        value = reinterpret_cast<const char*>(pointer);
        if (length != nullptr && count > 0) {
            *length = count - 1;
        }
    }
    return result;
}

unsigned int CnpReader::bytes(const unsigned char*& value, unsigned int& count)
{
    value = nullptr;
    count = 0;
    if (m_pMessage == nullptr) {
        return kCnpErrArgument;
    }
    // The type is looked at only when a whole item header lies within the message; otherwise
    // cnpGetDataPtr reports the error. A mismatch leaves the cursor in place, so the caller can
    // try another kind of read.
    if (m_Cursor.index < m_Cursor.count && static_cast<uint64_t>(m_Cursor.position) + 5 <= m_Cursor.size &&
        m_pMessage[m_Cursor.position] != kCnpUint8) {
        return kCnpErrParse;
    }
    return cnpGetDataPtr(m_pMessage, &m_Cursor, false, &value, &count);
}

unsigned int CnpReader::variant(JVariant& value)
{
    if (m_pMessage == nullptr) {
        return kCnpErrArgument;
    }
    return cnpGetDataValueForSetPrm(m_pMessage, &m_Cursor, value);
}

// Only peeks: the cursor does not move, and a missing or cut-off item header gives false.
bool CnpReader::nextIsText() const
{
    return m_pMessage != nullptr && m_Cursor.index < m_Cursor.count &&
           static_cast<uint64_t>(m_Cursor.position) + 5 <= m_Cursor.size && m_pMessage[m_Cursor.position] == kCnpText;
}

}  // namespace ComControl

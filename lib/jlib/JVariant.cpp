/*
 * Implements a tagged value that holds a 32-bit integer, a float, a string or a binary block, and
 * an array that packs such values into slots of equal size. Strings and binary data live in heap
 * blocks owned by the value, so a copy gets a block of its own. The array keeps raw element bytes
 * and one type for all slots: setValue reads a variant through its accessors, and getValue builds
 * one again from the bytes. An array constructor that refuses its arguments leaves the memory
 * pointer null, which makes both calls return kErrorArgument.
 */
#include "jlib/JVariant.h"

#include <cstring>

#include "jlib/JHeap.h"
#include "jlib/jlib_util.h"

namespace {

const char* const kStringTag = "JVariant::m_Value.m_pString";
const char* const kBinaryTag = "JVariant::m_Value.m_pBinary";
const char* const kArrayTag = "JVariantArray::m_pMemory";
// Stored in place of a text that exceeds the block limit.
const char* const kTooLongText = "ERROR:";
// A binary block starts with its data length in this many bytes, most significant first; the data
// follows.
const unsigned int kBinaryPrefix = 4;
// Largest block a JNew can hand out.
const uint64_t kMaxArrayBytes = 0xFFFFFFu;

// Counterpart of the prefix written by setBinary: bytes 00 00 01 02 give 258. Working on single
// bytes keeps it independent of host byte order.
uint32_t readBigEndian32(const unsigned char* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

// The success flag is optional for callers of the accessors.
void setOk(bool* ok, bool value)
{
    if (ok != nullptr) {
        *ok = value;
    }
}

}  // namespace

// Where long has 64 bits only the low 32 are kept: 0x100000001 becomes 1. The default constructor
// runs first because the setters work on an already initialised value.
JVariant::JVariant(long value) : JVariant() { setInt32(static_cast<int>(static_cast<uint32_t>(value))); }
JVariant::JVariant(short value) : JVariant() { setInt32(value); }
JVariant::JVariant(signed char value) : JVariant() { setInt32(value); }
JVariant::JVariant(unsigned long value) : JVariant() { setUInt32(static_cast<unsigned int>(value)); }
JVariant::JVariant(unsigned short value) : JVariant() { setUInt32(value); }
JVariant::JVariant(unsigned char value) : JVariant() { setUInt32(value); }
JVariant::JVariant(float value) : JVariant() { setFloat(value); }
JVariant::JVariant(const char* text, unsigned int maxLength) : JVariant() { setString(text, maxLength); }
JVariant::JVariant(const unsigned char* data, unsigned int length) : JVariant() { setBinary(data, length); }

JVariant::JVariant(const JVariant& other) : JVariant()
{
    copyFrom(other);
}

// Gives this value its own copy of the content. The numeric branch overwrites m_Value without
// releasing anything, so the target must not own a block on entry: the copy constructor starts
// empty and the assignment calls invalid() first.
void JVariant::copyFrom(const JVariant& other)
{
    switch (other.m_Type) {
    case TYPE_INT32:
    case TYPE_UINT32:
    case TYPE_FLOAT:
        m_Value = other.m_Value;
        m_Type = other.m_Type;
        break;
    case TYPE_STRING:
        // The limit cannot cut anything, because setString stores only texts whose length plus
        // terminator is within kMaxStringBlock.
        setString(other.m_Value.m_pString, kMaxStringBlock);
        break;
    case TYPE_BINARY:
        // Passes the data without its prefix; setBinary writes a new one into the new block.
        setBinary(other.toBinary(), other.getBinaryLength());
        break;
    default:
        invalid();
        break;
    }
}

JVariant& JVariant::operator=(const JVariant& other)
{
    // Assigning a value to itself must be skipped, since invalid() would drop the content before
    // it could be copied.
    if (this != &other) {
        invalid();
        copyFrom(other);
    }
    return *this;
}

JVariant& JVariant::operator=(int value) { setInt32(value); return *this; }
JVariant& JVariant::operator=(long value) { setInt32(static_cast<int>(static_cast<uint32_t>(value))); return *this; }
JVariant& JVariant::operator=(short value) { setInt32(value); return *this; }
JVariant& JVariant::operator=(signed char value) { setInt32(value); return *this; }
JVariant& JVariant::operator=(unsigned int value) { setUInt32(value); return *this; }
JVariant& JVariant::operator=(unsigned long value) { setUInt32(static_cast<unsigned int>(value)); return *this; }
JVariant& JVariant::operator=(unsigned short value) { setUInt32(value); return *this; }
JVariant& JVariant::operator=(unsigned char value) { setUInt32(value); return *this; }
JVariant& JVariant::operator=(float value) { setFloat(value); return *this; }

bool JVariant::operator==(const JVariant& other) const
{
    return equal(other);
}

bool JVariant::operator!=(const JVariant& other) const
{
    return !equal(other);
}

// Frees the block selected by the type but changes neither the type nor the pointer. Whoever calls
// it must reset both, or the same block would be freed a second time.
void JVariant::releaseMemory()
{
    if (m_Type == TYPE_STRING && m_Value.m_pString != nullptr) {
        JLIB::JDelete(m_Value.m_pString);
    } else if (m_Type == TYPE_BINARY && m_Value.m_pBinary != nullptr) {
        JLIB::JDelete(m_Value.m_pBinary);
    }
}

unsigned int JVariant::setFloat(float value)
{
    invalid();
    m_Value.m_Float = value;
    m_Type = TYPE_FLOAT;
    return kSuccess;
}

// Takes at most maxLength characters, so the text needs no terminator within that range. Null text
// gives a stored string of length 0 and success. A text over the block limit returns
// kErrorArgument, yet the value then holds the short error text.
unsigned int JVariant::setString(const char* text, unsigned int maxLength)
{
    invalid();
    unsigned int result = kSuccess;
    const char* source = "";
    uint32_t n = 0;
    if (text != nullptr) {
        jlib_strnlen_s(text, maxLength, &n);
        source = text;
        // Adds in 64 bits, because n + 1 would wrap to 0 for the largest 32-bit length and pass
        // the test.
        if (static_cast<uint64_t>(n) + 1 > kMaxStringBlock) {
            source = kTooLongText;
            n = static_cast<uint32_t>(std::strlen(kTooLongText));
            result = kErrorArgument;
        }
    }
    // JNew zero-fills the block, so the terminator is already there.
    char* block = JLIB::JNew<char>(JLIB::HeapId(0), kStringTag, n + 1);
    // The type is set only after the block exists, so a failed allocation does not leave a string
    // type without its data.
    if (block == nullptr) {
        return kErrorNoMemory;
    }
    std::memcpy(block, source, n);
    m_Value.m_pString = block;
    m_Type = TYPE_STRING;
    return result;
}

// Null data, a zero length and an excessive length are refused, but only after invalid(): the
// previous value is lost on failure too.
unsigned int JVariant::setBinary(const unsigned char* data, unsigned int length)
{
    invalid();
    if (data == nullptr || length == 0 || length > kMaxBinaryLength) {
        return kErrorArgument;
    }
    // length <= 0xFFFFFFFB, so the prefix cannot wrap the count.
    unsigned char* block = JLIB::JNew<unsigned char>(JLIB::HeapId(0), kBinaryTag, length + kBinaryPrefix);
    if (block == nullptr) {
        return kErrorNoMemory;
    }
    block[0] = static_cast<unsigned char>(length >> 24);
    block[1] = static_cast<unsigned char>(length >> 16);
    block[2] = static_cast<unsigned char>(length >> 8);
    block[3] = static_cast<unsigned char>(length);
    std::memcpy(block + kBinaryPrefix, data, length);
    m_Value.m_pBinary = block;
    m_Type = TYPE_BINARY;
    return kSuccess;
}

// For a string the terminator counts, so "abc" has size 4. For binary data the prefix does not
// count.
unsigned int JVariant::size() const
{
    switch (m_Type) {
    case TYPE_INT32:
    case TYPE_UINT32:
    case TYPE_FLOAT:
        return 4;
    case TYPE_STRING: {
        if (m_Value.m_pString == nullptr) {
            return 0;
        }
        uint32_t n = 0;
        jlib_strnlen_s(m_Value.m_pString, kMaxStringBlock, &n);
        return n + 1;
    }
    case TYPE_BINARY: {
        if (m_Value.m_pBinary == nullptr) {
            return 0;
        }
        const uint32_t n = readBigEndian32(m_Value.m_pBinary);
        // A prefix above the limit cannot come from setBinary; it is reported as size 0 instead of
        // being used as a length.
        return n > kMaxBinaryLength ? 0 : n;
    }
    default:
        return 0;
    }
}

// Large integers are rounded to what a float can hold: 16777217 becomes 16777216. The flag tells a
// real 0 from a value that has no number, as strings are not parsed.
float JVariant::toFloat(bool* ok) const
{
    switch (m_Type) {
    case TYPE_INT32:
        setOk(ok, true);
        return static_cast<float>(m_Value.m_Int32);
    case TYPE_UINT32:
        setOk(ok, true);
        return static_cast<float>(m_Value.m_UInt32);
    case TYPE_FLOAT:
        setOk(ok, true);
        return m_Value.m_Float;
    default:
        setOk(ok, false);
        return 0.0f;
    }
}

double JVariant::toDouble(bool* ok) const
{
    switch (m_Type) {
    case TYPE_INT32:
        setOk(ok, true);
        // A double represents 32-bit integers exactly, so unlike toFloat nothing is rounded here.
        return static_cast<double>(m_Value.m_Int32);
    case TYPE_UINT32:
        setOk(ok, true);
        return static_cast<double>(m_Value.m_UInt32);
    case TYPE_FLOAT:
        setOk(ok, true);
        return static_cast<double>(m_Value.m_Float);
    default:
        setOk(ok, false);
        return 0.0;
    }
}

// Returns a pointer into the block owned by this value. It must not be freed by the caller and
// ends with that block, for instance on the next assignment.
const char* JVariant::toString(bool* ok) const
{
    if (m_Type == TYPE_STRING && m_Value.m_pString != nullptr) {
        setOk(ok, true);
        return m_Value.m_pString;
    }
    setOk(ok, false);
    return nullptr;
}

// Includes the terminator, as size() does, so it is one more than strlen would give.
unsigned int JVariant::getStringLength(bool* ok) const
{
    if (m_Type == TYPE_STRING) {
        setOk(ok, true);
        return size();
    }
    setOk(ok, false);
    return 0;
}

const unsigned char* JVariant::toBinary(bool* ok) const
{
    if (m_Type == TYPE_BINARY && m_Value.m_pBinary != nullptr) {
        setOk(ok, true);
        // Steps over the length prefix, so the result is not the start of the block and cannot be
        // passed to JDelete.
        return m_Value.m_pBinary + kBinaryPrefix;
    }
    setOk(ok, false);
    return nullptr;
}

unsigned int JVariant::getBinaryLength(bool* ok) const
{
    if (m_Type == TYPE_BINARY) {
        setOk(ok, true);
        return size();
    }
    setOk(ok, false);
    return 0;
}

// The type of the left operand decides how the right one is converted, so a float 1.0 equals an
// integer 1. Strings and binary data match only their own type. Without a valid type the result is
// false, even when a value is compared with itself.
bool JVariant::equal(const JVariant& other) const
{
    bool ok = false;
    switch (m_Type) {
    case TYPE_INT32: {
        const int v = other.toInt32(&ok);
        return ok && v == m_Value.m_Int32;
    }
    case TYPE_UINT32: {
        const unsigned int v = other.toUInt32(&ok);
        return ok && v == m_Value.m_UInt32;
    }
    case TYPE_STRING: {
        if (other.m_Type != TYPE_STRING || m_Value.m_pString == nullptr || other.m_Value.m_pString == nullptr) {
            return false;
        }
        const unsigned int n = getStringLength();
        // The lengths must agree before memcmp runs, which keeps it inside both blocks.
        return n == other.getStringLength() && std::memcmp(m_Value.m_pString, other.m_Value.m_pString, n) == 0;
    }
    case TYPE_FLOAT: {
        const float v = other.toFloat(&ok);
        return ok && v == m_Value.m_Float;
    }
    case TYPE_BINARY: {
        if (other.m_Type != TYPE_BINARY || m_Value.m_pBinary == nullptr || other.m_Value.m_pBinary == nullptr) {
            return false;
        }
        const unsigned int n = getBinaryLength();
        return n == other.getBinaryLength() && std::memcmp(toBinary(), other.toBinary(), n) == 0;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------

JVariantArray::JVariantArray(int type, unsigned int size, unsigned int length)
    : m_pMemory(nullptr), m_Type(JVariant::TYPE_INVALID), m_Size(0), m_Length(0), m_OwnsMemory(false)
{
    // Both checks run before any member is set, so a refused array keeps its invalid type and null
    // memory.
    if (chkVariantType(type, size) != JVariant::kSuccess || chkVariantLength(length) != JVariant::kSuccess) {
        return;
    }
    // Computed in 64 bits: a product that wraps 32 bits must not turn into a
    // short block.
    const uint64_t bytes = static_cast<uint64_t>(size) * static_cast<uint64_t>(length);
    if (bytes == 0 || bytes > kMaxArrayBytes) {
        return;
    }
    unsigned char* memory = JLIB::JNew<unsigned char>(JLIB::HeapId(0), kArrayTag, static_cast<unsigned int>(bytes));
    if (memory == nullptr) {
        return;
    }
    m_pMemory = memory;
    m_Type = type;
    m_Size = size;
    m_Length = length;
    m_OwnsMemory = true;
}

// Works on a buffer supplied by the caller, which must hold size * length bytes and outlive the
// array. m_OwnsMemory stays false, so the destructor leaves the buffer alone.
JVariantArray::JVariantArray(void* buffer, int type, unsigned int size, unsigned int length)
    : m_pMemory(nullptr), m_Type(JVariant::TYPE_INVALID), m_Size(0), m_Length(0), m_OwnsMemory(false)
{
    if (buffer == nullptr || chkVariantType(type, size) != JVariant::kSuccess ||
        chkVariantLength(length) != JVariant::kSuccess) {
        return;
    }
    m_pMemory = static_cast<unsigned char*>(buffer);
    m_Type = type;
    m_Size = size;
    m_Length = length;
}

JVariantArray::~JVariantArray()
{
    if (m_OwnsMemory && m_pMemory != nullptr) {
        JLIB::JDelete(m_pMemory);
    }
}

// Decides which slot sizes a type may have; setValue and getValue depend on it. Floats must have
// exactly 4 bytes, because their copies use that number without looking at m_Size.
unsigned int JVariantArray::chkVariantType(int type, unsigned int size)
{
    bool allowed = false;
    switch (type) {
    case JVariant::TYPE_INT32:
    case JVariant::TYPE_UINT32:
        allowed = (size == 1 || size == 2 || size == 4);
        break;
    case JVariant::TYPE_STRING:
        allowed = (size >= 1 && size <= JVariant::kMaxStringBlock);
        break;
    case JVariant::TYPE_FLOAT:
        allowed = (size == 4);
        break;
    case JVariant::TYPE_BINARY:
        allowed = (size >= 1 && size <= JVariant::kMaxBinaryLength);
        break;
    default:
        break;
    }
    return allowed ? JVariant::kSuccess : JVariant::kErrorArgument;
}

unsigned int JVariantArray::chkVariantLength(unsigned int length)
{
    return (length >= 1 && length <= kMaxLength) ? JVariant::kSuccess : JVariant::kErrorArgument;
}

// Does no checks: both callers first make sure that there is memory and that the index is below
// m_Length.
unsigned char* JVariantArray::element(unsigned int index) const
{
    // Offset in 64 bits: a borrowed buffer may be larger than 4 GiB.
    return m_pMemory + static_cast<std::size_t>(index) * static_cast<std::size_t>(m_Size);
}

unsigned int JVariantArray::setValue(unsigned int index, const JVariant& value)
{
    if (m_pMemory == nullptr || index >= m_Length) {
        return JVariant::kErrorArgument;
    }
    unsigned char* slot = element(index);
    switch (m_Type) {
    case JVariant::TYPE_INT32:
    case JVariant::TYPE_UINT32: {
        const int valueType = value.getType();
        // A signed array takes both integer types, an unsigned one only unsigned values. Floats
        // are refused by both rather than rounded.
        const bool accepted = (m_Type == JVariant::TYPE_INT32)
                                  ? (valueType == JVariant::TYPE_INT32 || valueType == JVariant::TYPE_UINT32)
                                  : (valueType == JVariant::TYPE_UINT32);
        if (!accepted) {
            return JVariant::kErrorArgument;
        }
        const uint32_t bits = value.toUInt32();
        if (m_Size == 1) {
            // Keeps only the low bits, without an error: 300 is 0x12C and is stored as 0x2C, which
            // is 44.
            const uint8_t v = static_cast<uint8_t>(bits);
            std::memcpy(slot, &v, 1);
        } else if (m_Size == 2) {
            const uint16_t v = static_cast<uint16_t>(bits);
            std::memcpy(slot, &v, 2);
        } else if (m_Size == 4) {
            // Slots are copied with memcpy because a borrowed buffer may not be aligned for the
            // element type.
            std::memcpy(slot, &bits, 4);
        } else {
            return JVariant::kErrorArgument;
        }
        break;
    }
    case JVariant::TYPE_FLOAT: {
        if (value.getType() != JVariant::TYPE_FLOAT) {
            return JVariant::kErrorArgument;
        }
        const float v = value.toFloat();
        std::memcpy(slot, &v, 4);
        break;
    }
    case JVariant::TYPE_STRING: {
        const char* text = value.toString();
        if (text == nullptr) {
            return JVariant::kErrorArgument;
        }
        const unsigned int length = value.getStringLength();
        // The length includes the terminator. In a slot of 6, "abc" copies 4 bytes and clears the
        // other 2, so no remains of an older, longer text stay behind.
        if (length < m_Size) {
            std::memset(slot + length, 0, m_Size - length);
            std::memcpy(slot, text, length);
        } else {
            // A text that fills or exceeds the slot is cut to m_Size bytes and may lack a
            // terminator: "abc" in a slot of 3 has none.
            std::memcpy(slot, text, m_Size);
        }
        break;
    }
    case JVariant::TYPE_BINARY: {
        const unsigned char* data = value.toBinary();
        if (data == nullptr) {
            return JVariant::kErrorArgument;
        }
        const unsigned int length = value.getBinaryLength();
        // Shorter data is padded with zeros and longer data is cut. The real length is not stored
        // anywhere.
        std::memset(slot, 0, m_Size);
        std::memcpy(slot, data, length < m_Size ? length : m_Size);
        break;
    }
    default:
        return JVariant::kErrorArgument;
    }
    return JVariant::kSuccess;
}

unsigned int JVariantArray::getValue(JVariant* out, unsigned int index) const
{
    if (out == nullptr || m_pMemory == nullptr || index >= m_Length) {
        return JVariant::kErrorArgument;
    }
    const unsigned char* slot = element(index);
    switch (m_Type) {
    case JVariant::TYPE_INT32:
        // The signed type of the local variable restores the sign: byte 0xC8 reads as -56 here,
        // but as 200 in an unsigned array.
        if (m_Size == 1) {
            signed char v;
            std::memcpy(&v, slot, 1);
            *out = v;
        } else if (m_Size == 2) {
            short v;
            std::memcpy(&v, slot, 2);
            *out = v;
        } else if (m_Size == 4) {
            int v;
            std::memcpy(&v, slot, 4);
            *out = v;
        } else {
            return JVariant::kErrorArgument;
        }
        break;
    case JVariant::TYPE_UINT32:
        if (m_Size == 1) {
            unsigned char v;
            std::memcpy(&v, slot, 1);
            *out = v;
        } else if (m_Size == 2) {
            unsigned short v;
            std::memcpy(&v, slot, 2);
            *out = v;
        } else if (m_Size == 4) {
            unsigned int v;
            std::memcpy(&v, slot, 4);
            *out = v;
        } else {
            return JVariant::kErrorArgument;
        }
        break;
    case JVariant::TYPE_FLOAT: {
        float v;
        std::memcpy(&v, slot, 4);
        *out = v;
        break;
    }
    case JVariant::TYPE_STRING:
        // The slot size as limit stops the read at the slot's end when the text fills it without a
        // terminator.
        out->setString(reinterpret_cast<const char*>(slot), m_Size);
        break;
    case JVariant::TYPE_BINARY:
        // Returns the whole slot including padding: 2 bytes stored in a slot of 4 come back as 4
        // bytes.
        out->setBinary(slot, m_Size);
        break;
    default:
        return JVariant::kErrorArgument;
    }
    return JVariant::kSuccess;
}

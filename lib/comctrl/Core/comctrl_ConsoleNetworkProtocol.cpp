/*
 * Turns values into message bytes and back, with bounds checks on both sides. A build starts with
 * cnpMakeHeaderAndCommand, appends at a position the caller holds, and ends with cnpMakeFinish,
 * since the length is known only then. A parse starts with cnpGetResetData, after which each read
 * checks the item under the cursor before stepping over it. The local helpers do the shared work
 * of locating an item, widening an element to 32 bits and storing it at the target size. Failures
 * are results with bit 31 set, and success is 0.
 */
#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"

#include "comctrl/Core/comctrl_Utility.h"
#include "jlib/JVariant.h"
#include "jlib/jlib_log.h"

#include <cstdint>
#include <cstring>

namespace ComControl {

namespace {

// Accepts six exact codes and not just any code with a numeric kind, so the conversion loops meet
// element sizes of 1, 2 and 4 only.
bool isNumberType(unsigned char type)
{
    return type == kCnpUint8 || type == kCnpUint16 || type == kCnpUint32 || type == kCnpInt8 || type == kCnpInt16 ||
           type == kCnpInt32;
}

bool fits(unsigned int capacity, unsigned int position, uint64_t count)
{
    // The sum is made in 64 bits because it could wrap in 32: position 9 plus count 0xFFFFFFFF
    // would come out as 8 and seem to fit.
    return static_cast<uint64_t>(position) + count <= capacity;
}

// The item at the cursor: its type, count and the end of its elements.
struct Item {
    unsigned char type;
    unsigned int count;
    // Offset from the start of the message, not of the item. It is 64 bits wide because a stated
    // count times the element size can exceed 32 bits.
    uint64_t end;
};

// Reads five header bytes without a check of its own, so callers must first make sure that
// position + 5 lies within cursor.size. The end it returns is still unchecked.
Item itemAt(const unsigned char* message, const cnpGetHndl& cursor)
{
    Item item;
    item.type = message[cursor.position];
    item.count = Utility::toUint(message + cursor.position + 1, 4);
    // The low nibble of the type is the element size. A 0x12 item with count 3 at position 9 ends
    // at 9 + 5 + 3 * 2 = 20.
    item.end = static_cast<uint64_t>(cursor.position) + 5 + static_cast<uint64_t>(item.count) * (item.type & 0x0Fu);
    return item;
}

void skip(cnpGetHndl* cursor, const Item& item)
{
    // The narrowing loses nothing because callers have already checked that end is no greater than
    // cursor->size, which is itself 32 bits.
    cursor->position = static_cast<unsigned int>(item.end);
    ++cursor->index;
}

// Element i of an item as a 32-bit value, sign- or zero-extended.
unsigned int element(const unsigned char* data, unsigned char type, unsigned int i)
{
    const unsigned int size = type & 0x0Fu;
    const unsigned char* at = data + static_cast<size_t>(i) * size;
    // Kind 2 is signed. The byte 0xFE becomes 0xFFFFFFFE in a 0x21 item but stays 0xFE in a 0x11
    // item.
    return (type & 0xF0u) == 0x20u ? static_cast<unsigned int>(Utility::toInt(at, size)) : Utility::toUint(at, size);
}

void store(void* array, unsigned char targetType, unsigned int i, unsigned int value)
{
    // The target's low nibble picks the width and the low bytes of the value are kept, so 0x1234
    // stored as one byte is 0x34. memcpy writes in host order and needs no alignment from the
    // caller's array.
    switch (targetType & 0x0Fu) {
    case 1: {
        const uint8_t v = static_cast<uint8_t>(value);
        std::memcpy(static_cast<unsigned char*>(array) + i, &v, 1);
        break;
    }
    case 2: {
        const uint16_t v = static_cast<uint16_t>(value);
        std::memcpy(static_cast<unsigned char*>(array) + 2 * static_cast<size_t>(i), &v, 2);
        break;
    }
    default: {
        const uint32_t v = value;
        std::memcpy(static_cast<unsigned char*>(array) + 4 * static_cast<size_t>(i), &v, 4);
        break;
    }
    }
}

}  // namespace

unsigned int cnpMakeHeaderAndCommand(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                                     unsigned int command, unsigned char itemCount)
{
    if (buffer == nullptr || position == nullptr) {
        return kCnpErrArgument;
    }
    if (capacity < kCnpHeaderSize) {
        return kCnpErrNoRoom;
    }
    // The length is written as 0 until cnpMakeFinish replaces it. The command has three bytes, so
    // it must be below 0x1000000. Version, length, command and item count take 1 + 4 + 3 + 1
    // bytes, which is kCnpHeaderSize.
    buffer[0] = kCnpVersion;
    (void)Utility::fromUint(buffer + 1, 4, 0);
    (void)Utility::fromUint(buffer + 5, 3, command);
    buffer[8] = itemCount;
    *position = kCnpHeaderSize;
    return 0;
}

unsigned int cnpMakeAddData(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                            const unsigned char* bytes, unsigned int count)
{
    // Comes before the null checks on purpose of use: cnpMakeAddPrmTypeAndData passes null
    // elements for an empty item and needs success here.
    if (count == 0) {
        return 0;
    }
    if (buffer == nullptr || position == nullptr || bytes == nullptr) {
        return kCnpErrArgument;
    }
    if (!fits(capacity, *position, count)) {
        return kCnpErrNoRoom;
    }
    std::memcpy(buffer + *position, bytes, count);
    *position += count;
    return 0;
}

unsigned int cnpMakeAddData(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                            const unsigned short* words, unsigned int count)
{
    if (count == 0) {
        return 0;
    }
    if (buffer == nullptr || position == nullptr || words == nullptr) {
        return kCnpErrArgument;
    }
    if (!fits(capacity, *position, 2ull * count)) {
        return kCnpErrNoRoom;
    }
    for (unsigned int i = 0; i < count; ++i) {
        // Each element is copied out with memcpy, so the source need not be aligned, and is then
        // written in message byte order.
        unsigned short word = 0;
        std::memcpy(&word, reinterpret_cast<const unsigned char*>(words) + 2 * static_cast<size_t>(i), 2);
        (void)Utility::fromUint(buffer + *position, 2, word);
        *position += 2;
    }
    return 0;
}

unsigned int cnpMakeAddData(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                            const unsigned int* words, unsigned int count)
{
    if (count == 0) {
        return 0;
    }
    if (buffer == nullptr || position == nullptr || words == nullptr) {
        return kCnpErrArgument;
    }
    // The ull suffix makes the product 64 bits wide. In 32 bits a count of 0x40000000 would give 0
    // and pass the check.
    if (!fits(capacity, *position, 4ull * count)) {
        return kCnpErrNoRoom;
    }
    for (unsigned int i = 0; i < count; ++i) {
        unsigned int word = 0;
        std::memcpy(&word, reinterpret_cast<const unsigned char*>(words) + 4 * static_cast<size_t>(i), 4);
        (void)Utility::fromUint(buffer + *position, 4, word);
        *position += 4;
    }
    return 0;
}

unsigned int cnpMakeAddPrmTypeAndData(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                                      unsigned char type, const void* elements, unsigned int count)
{
    if (buffer == nullptr || position == nullptr || (elements == nullptr && count > 0) ||
        !(isNumberType(type) || type == kCnpText)) {
        return kCnpErrArgument;
    }
    // The whole item or nothing.
    if (!fits(capacity, *position, 5 + static_cast<uint64_t>(count) * (type & 0x0Fu))) {
        return kCnpErrNoRoom;
    }
    // Remembered so that a failure in either append below can take the position back to before the
    // item header.
    const unsigned int start = *position;
    unsigned char header[5];
    header[0] = type;
    (void)Utility::fromUint(header + 1, 4, count);
    // Both appends return 0 on success, so combining the results with OR keeps the failure bit of
    // either one.
    unsigned int result = cnpMakeAddData(buffer, capacity, position, header, 5);
    switch (type & 0x0Fu) {
    case 1:
        result |= cnpMakeAddData(buffer, capacity, position, static_cast<const unsigned char*>(elements), count);
        break;
    case 2:
        result |= cnpMakeAddData(buffer, capacity, position, static_cast<const unsigned short*>(elements), count);
        break;
    // The type check above leaves only size 4 for this branch. Signed kinds share the unsigned
    // overloads because only their bits are written.
    default:
        result |= cnpMakeAddData(buffer, capacity, position, static_cast<const unsigned int*>(elements), count);
        break;
    }
    if ((result & 0x80000000u) != 0) {
        *position = start;
    }
    return result;
}

unsigned int cnpMakeFinish(unsigned char* buffer, unsigned int position)
{
    if (buffer == nullptr || position < kCnpHeaderSize) {
        return kCnpErrArgument;
    }
    // The length does not count the version byte or the four length bytes. A message without items
    // ends at position 9 and states 4.
    return Utility::fromUint(buffer + 1, 4, position - 5);
}

unsigned int cnpMakeSimpleCommand(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                                  unsigned int command)
{
    const unsigned int result = cnpMakeHeaderAndCommand(buffer, capacity, position, command, 0);
    if ((result & 0x80000000u) != 0) {
        return result;
    }
    // Finishing here makes the nine-byte message complete; *position is then its total length.
    return cnpMakeFinish(buffer, *position);
}

unsigned int cnpGetCommand(const unsigned char* message, unsigned int size, unsigned char expectedVersion,
                           unsigned int* command, unsigned char* version)
{
    if (message == nullptr || command == nullptr) {
        return kCnpErrArgument;
    }
    if (size >= 1 && version != nullptr) {
        *version = message[0];
    }
    // *version is already set at this point, so on a mismatch the caller can still see which
    // version arrived. With size 0 this test is skipped and the size check below fails.
    if (size >= 1 && message[0] != expectedVersion) {
        J_DEVICELOG("[E] cnpGetCommand (Error:command version)\n");
        return kCnpErrParse;
    }
    // The stated length must match the received size exactly, whereas cnpGetResetData accepts a
    // difference and takes the smaller. The sum is 64-bit because a stated 0xFFFFFFFF plus 5 would
    // wrap to 4.
    if (size < kCnpHeaderSize || static_cast<uint64_t>(Utility::toUint(message + 1, 4)) + 5 != size) {
        J_DEVICELOG("[E] cnpGetCommand (Error:size)\n");
        return kCnpErrParse;
    }
    *command = Utility::toUint(message + 5, 3);
    return 0;
}

unsigned int cnpGetResetData(const unsigned char* message, unsigned int size, cnpGetHndl* cursor)
{
    if (message == nullptr || cursor == nullptr) {
        return kCnpErrArgument;
    }
    cursor->index = 0;
    cursor->position = kCnpHeaderSize;
    if (size < kCnpHeaderSize) {
        // Nothing to read: no items and a size the cursor cannot pass.
        cursor->count = 0;
        cursor->size = size;
        return 0;
    }
    // The item count is taken as stated. If it is too high, the read that runs out of bytes fails,
    // so the reads must keep their own bounds checks.
    cursor->count = message[8];
    const uint64_t stated = static_cast<uint64_t>(Utility::toUint(message + 1, 4)) + 5;
    cursor->size = stated < size ? static_cast<unsigned int>(stated) : size;
    return 0;
}

// Any numeric item can be read into any numeric target type, since elements pass through 32 bits.
// An int8 0xFF read as kCnpInt16 becomes 0xFFFFFFFF and is stored as 0xFFFF, still -1.
unsigned int cnpGetDataValue(const unsigned char* message, cnpGetHndl* cursor, unsigned char targetType, void* array,
                             unsigned int capacity, unsigned int* count)
{
    if (message == nullptr || cursor == nullptr || (array == nullptr && capacity > 0)) {
        return kCnpErrArgument;
    }
    if (cursor->index >= cursor->count) {
        J_DEVICELOG("[E] cnpGetDataValue -> Parse Error パラメータ数(%d) 現在のパラメータ位置(%d)\n", cursor->count,
                    cursor->index);
        return kCnpErrParse;
    }
    if (targetType == kCnpText) {
        return kCnpErrArgument;
    }
    if (static_cast<uint64_t>(cursor->size) < static_cast<uint64_t>(cursor->position) + 5) {
        J_DEVICELOG("[E] cnpGetDataValue -> Parse Error データがあると思われる位置(%d) バッファサイズ(%d)\n",
                    cursor->position + 5, cursor->size);
        return kCnpErrParse;
    }
    const Item item = itemAt(message, *cursor);
    if (item.end > cursor->size) {
        J_DEVICELOG("[E] cnpGetDataValue (Error:想定サイズ(%d),実サイズ(%d))\n", static_cast<int>(item.end),
                    cursor->size);
        return kCnpErrParse;
    }
    // capacity counts elements of the target type, not bytes. A null array with capacity 0
    // therefore gets through for an empty item only.
    if (capacity < item.count) {
        J_DEVICELOG("[E] cnpGetDataValue (Parse Error 3)\n");
        return kCnpErrParse;
    }
    const unsigned char* data = message + cursor->position + 5;
    // Failures before this line leave the cursor on the item. The type errors below come after it,
    // so there the item has been passed and count is set.
    skip(cursor, item);
    if (count != nullptr) {
        *count = item.count;
    }
    // An empty item succeeds whatever its type, with nothing stored. Callers that need a value
    // must look at count, as CnpReader::single does.
    if (item.count == 0) {
        return 0;
    }
    if (!isNumberType(item.type)) {
        if (item.type == kCnpText) {
            J_DEVICELOG("[E] cnpGetValue (Error:Parameter FromType String)!!!!!!!!!!\n");
        } else {
            J_DEVICELOG("[E] cnpGetValue (Error:Parameter FromType Unknown)!!!!!!!!!!\n");
        }
        return kCnpErrParse;
    }
    if (!isNumberType(targetType)) {
        J_DEVICELOG("[E] cnpGetValue (Error:Parameter ToType Unknown)!!!!!!!!!!\n");
        return kCnpErrParse;
    }
    for (unsigned int i = 0; i < item.count; ++i) {
        store(array, targetType, i, element(data, item.type, i));
    }
    return 0;
}

unsigned int cnpGetDataValueForSetPrm(const unsigned char* message, cnpGetHndl* cursor, JVariant& value)
{
    if (message == nullptr || cursor == nullptr) {
        return kCnpErrArgument;
    }
    if (cursor->index >= cursor->count) {
        J_DEVICELOG("[E] cnpGetDataValueForSetPrm (Error:parse 0)\n");
        return kCnpErrParse;
    }
    // The type byte may be read only once the item header is known to fit. For a text,
    // cnpGetDataPtr then checks the end and the closing NUL and moves the cursor.
    if (static_cast<uint64_t>(cursor->size) >= static_cast<uint64_t>(cursor->position) + 5 &&
        message[cursor->position] == kCnpText) {
        const unsigned char* text = nullptr;
        unsigned int count = 0;
        const unsigned int result = cnpGetDataPtr(message, cursor, true, &text, &count);
        if ((result & 0x80000000u) != 0) {
            return result;
        }
        // cnpGetDataPtr gives null for a count-0 text, so setString is handed a non-null pointer
        // in that case too. For other texts count includes the NUL. The cursor has already moved,
        // so a failure of setString does not leave it on the text.
        const char* chars = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        if ((value.setString(chars, count) & 0x80000000u) != 0) {
            return 0x80000000u;
        }
        return 0;
    }
    if (static_cast<uint64_t>(cursor->size) < static_cast<uint64_t>(cursor->position) + 5) {
        J_DEVICELOG("[E] cnpGetDataValueForSetPrm (Error:parse 1)\n");
        return kCnpErrParse;
    }
    const Item item = itemAt(message, *cursor);
    // A variant holds one number, so empty items and arrays are refused, with the cursor still in
    // place.
    if (item.count != 1) {
        J_DEVICELOG("[E] cnpGetDataValueForSetPrm (Error:parse 2)\n");
        return kCnpErrParse;
    }
    if (item.end > cursor->size) {
        J_DEVICELOG("[E] cnpGetDataValueForSetPrm (Error:parse 3)\n");
        return kCnpErrParse;
    }
    const unsigned char* data = message + cursor->position + 5;
    skip(cursor, item);
    // The kind decides between the unsigned and signed setter; element has already widened the
    // value. An unknown type with one element fails here, after it has been skipped.
    switch (item.type) {
    case kCnpUint8:
    case kCnpUint16:
    case kCnpUint32:
        (void)value.setUInt32(element(data, item.type, 0));
        return 0;
    case kCnpInt8:
    case kCnpInt16:
    case kCnpInt32:
        (void)value.setInt32(static_cast<int>(element(data, item.type, 0)));
        return 0;
    default:
        J_DEVICELOG("[E] cnpGetDataValueForSetPrm (Error:parse 4)\n");
        return kCnpErrParse;
    }
}

unsigned int cnpGetDataPtr(const unsigned char* message, cnpGetHndl* cursor, bool textOnly,
                           const unsigned char** pointer, unsigned int* count)
{
    if (message == nullptr || cursor == nullptr || pointer == nullptr) {
        return kCnpErrArgument;
    }
    if (cursor->index >= cursor->count) {
        J_DEVICELOG("[E] cnpGetDataPtr (Error:parse 0)\n");
        return kCnpErrParse;
    }
    if (static_cast<uint64_t>(cursor->size) < static_cast<uint64_t>(cursor->position) + 5) {
        J_DEVICELOG("[E] cnpGetDataPtr (Error:parse 1)\n");
        return kCnpErrParse;
    }
    const Item item = itemAt(message, *cursor);
    // Elements of no size would point past what they claim to hold.
    if (item.end > cursor->size || (item.count > 0 && (item.type & 0x0Fu) == 0)) {
        J_DEVICELOG("[E] cnpGetDataPtr (Error:parse 2)\n");
        return kCnpErrParse;
    }
    const unsigned char* data = message + cursor->position + 5;
    // Equals count times the element size, without the five header bytes.
    const uint64_t bytes = item.end - cursor->position - 5;
    // Matches text of any element size, not just kCnpText, which is why CnpReader::text tests the
    // exact type first. The zero-size check above ensures that bytes is at least 1 when count is
    // not 0, so bytes - 1 cannot wrap.
    if ((item.type & 0xF0u) == 0x30u) {
        // A text that says it has elements must end in NUL within them.
        if (item.count > 0 && data[bytes - 1] != 0) {
            J_DEVICELOG("[E] cnpGetDataPtr (Error:parse 3)\n");
            return kCnpErrParse;
        }
    } else if (textOnly) {
        J_DEVICELOG("[E] cnpGetDataPtr (Error:parse 4)\n");
        return kCnpErrParse;
    }
    // The cursor moves only after the last check, so a refused item can still be read in another
    // way.
    skip(cursor, item);
    *pointer = item.count > 0 ? data : nullptr;
    if (count != nullptr) {
        *count = item.count;
    }
    return 0;
}

unsigned int cnpGetAnswer(unsigned int code)
{
    if ((code & 0x80000000u) == 0) {
        return 0;
    }
    // Codes with any of bits 12 to 15 set keep their low 16 bits, and the bits between those and
    // bit 31 are cleared: 0x8123F005 becomes 0x8000F005.
    if ((code & 0xF000u) != 0) {
        return 0x80000000u | (code & 0xFFFFu);
    }
    // Small codes are renumbered, not passed through. For example 0x80000006 becomes 0x80000003,
    // the value of kCnpErrNoRoom, and 0x80000007 falls to the default and becomes a plain
    // 0x80000000.
    switch (code & 0xFFFFu) {
    case 2:
    case 3:
        return 0x80000004u;
    case 4:
        return 0x80000001u;
    case 5:
        return 0x80000002u;
    case 6:
        return 0x80000003u;
    default:
        return 0x80000000u;
    }
}

}  // namespace ComControl

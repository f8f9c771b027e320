// Command messages of the console link: a version byte, a big-endian
// length of the rest, a 24-bit command, an item count and typed data
// items (type byte, 32-bit element count, big-endian elements). Every
// component protocol builds and parses its messages with these
// functions; they keep no state.
//
// Parsers are bounded by the bytes received: the cursor's size is the
// smaller of the received size and the length field + 5, and no item is
// read past it.
#ifndef COMCTRL_CORE_CONSOLENETWORKPROTOCOL_H
#define COMCTRL_CORE_CONSOLENETWORKPROTOCOL_H

class JVariant;

namespace ComControl {

const unsigned char kCnpVersion = 0x11;
const unsigned int kCnpHeaderSize = 9;

// Item types: high nibble the kind, low nibble the element size.
const unsigned char kCnpUint8 = 0x11;
const unsigned char kCnpUint16 = 0x12;
const unsigned char kCnpUint32 = 0x14;
const unsigned char kCnpInt8 = 0x21;
const unsigned char kCnpInt16 = 0x22;
const unsigned char kCnpInt32 = 0x24;
const unsigned char kCnpText = 0x31;  // ends in NUL, counted

const unsigned int kCnpErrArgument = 0x80000001u;
const unsigned int kCnpErrNoRoom = 0x80000003u;
const unsigned int kCnpErrParse = 0x80000004u;

// Read cursor over the items of one received message.
struct cnpGetHndl {
    unsigned char index;
    unsigned char count;
    unsigned int position;
    unsigned int size;
};

// Building: each call appends at *position and advances it; a failed
// append leaves *position where it began.
unsigned int cnpMakeHeaderAndCommand(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                                     unsigned int command, unsigned char itemCount);
unsigned int cnpMakeAddData(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                            const unsigned char* bytes, unsigned int count);
unsigned int cnpMakeAddData(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                            const unsigned short* words, unsigned int count);
unsigned int cnpMakeAddData(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                            const unsigned int* words, unsigned int count);
// elements: bytes for 0x11, 0x21, 0x31; unsigned short for 0x12, 0x22;
// unsigned int for 0x14, 0x24.
unsigned int cnpMakeAddPrmTypeAndData(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                                      unsigned char type, const void* elements, unsigned int count);
// Writes position - 5 into the length field.
unsigned int cnpMakeFinish(unsigned char* buffer, unsigned int position);
unsigned int cnpMakeSimpleCommand(unsigned char* buffer, unsigned int capacity, unsigned int* position,
                                  unsigned int command);

// Parsing.
unsigned int cnpGetCommand(const unsigned char* message, unsigned int size, unsigned char expectedVersion,
                           unsigned int* command, unsigned char* version);
unsigned int cnpGetResetData(const unsigned char* message, unsigned int size, cnpGetHndl* cursor);
// Reads the next item's numbers as targetType elements into array (host
// order); count, when given, receives the item's element count.
unsigned int cnpGetDataValue(const unsigned char* message, cnpGetHndl* cursor, unsigned char targetType, void* array,
                             unsigned int capacity, unsigned int* count = nullptr);
// The next item as a JVariant: a text, or one number.
unsigned int cnpGetDataValueForSetPrm(const unsigned char* message, cnpGetHndl* cursor, JVariant& value);
// Points at the next item's elements in the message (null when the count
// is 0); a text must end in NUL.
unsigned int cnpGetDataPtr(const unsigned char* message, cnpGetHndl* cursor, bool textOnly,
                           const unsigned char** pointer, unsigned int* count);
// The result code a peer's answer code stands for.
unsigned int cnpGetAnswer(unsigned int code);

}  // namespace ComControl

#endif  // COMCTRL_CORE_CONSOLENETWORKPROTOCOL_H

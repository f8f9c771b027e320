// Item-by-item writing and reading of one command message, over the
// functions of the console network protocol. The writer keeps the first
// failure; the reader answers each read with its result.
#ifndef COMCTRL_CORE_CNPMESSAGE_H
#define COMCTRL_CORE_CNPMESSAGE_H

#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"

namespace ComControl {

class CnpWriter {
public:
    CnpWriter(unsigned char* buffer, unsigned int capacity, unsigned int command, unsigned char itemCount);

    CnpWriter& u8(unsigned char value);
    CnpWriter& u16(unsigned short value);
    CnpWriter& u32(unsigned int value);
    CnpWriter& i32(int value);
    CnpWriter& u32s(const unsigned int* values, unsigned int count);
    // A null text is sent as the empty one.
    CnpWriter& text(const char* value);
    // count bytes of value, or a count-0 text when value is null.
    CnpWriter& text(const char* value, unsigned int count);
    CnpWriter& bytes(const unsigned char* value, unsigned int count);
    // The header of a byte item whose count bytes the caller writes at
    // *data; fails when they would not fit.
    CnpWriter& bytesInPlace(unsigned int count, unsigned char** data);
    // Moves past bytes the caller has written in place.
    CnpWriter& advance(unsigned int count);
    CnpWriter& fail(unsigned int result);

    unsigned int room() const { return m_Capacity > m_Position ? m_Capacity - m_Position : 0; }
    unsigned int result() const { return m_Result; }
    // Writes the length field; length is set only on success.
    unsigned int finish(unsigned int* length);

private:
    CnpWriter& item(unsigned char type, const void* elements, unsigned int count);

    unsigned char* m_pBuffer;
    unsigned int m_Capacity;
    unsigned int m_Position;
    unsigned int m_Result;
};

class CnpReader {
public:
    CnpReader(const unsigned char* message, unsigned int length);

    // One number of a single-element item.
    unsigned int u8(unsigned char& value);
    unsigned int u16(unsigned short& value);
    unsigned int u32(unsigned int& value);
    // A numeric item of at most capacity elements; count receives its count.
    unsigned int u32s(unsigned int* values, unsigned int capacity, unsigned int& count);
    // A text (NUL-terminated in the message); null for a count-0 text.
    // length is its element count less the NUL (0 for none).
    unsigned int text(const char*& value, unsigned int* length = nullptr);
    // A byte item (type 0x11): a pointer into the message, null when empty.
    unsigned int bytes(const unsigned char*& value, unsigned int& count);
    // A text or one number as a parameter value.
    unsigned int variant(JVariant& value);
    // Whether the next item is a text.
    bool nextIsText() const;
    unsigned int itemCount() const { return m_Cursor.count; }

private:
    unsigned int single(unsigned char type, void* value);

    const unsigned char* m_pMessage;
    cnpGetHndl m_Cursor;
};

}  // namespace ComControl

#endif  // COMCTRL_CORE_CNPMESSAGE_H

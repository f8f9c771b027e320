// Frames, headers and big-endian payload elements of the recorder link,
// and the double buffer in which received bytes wait for a whole frame.
#ifndef RECPLAY_CORE_RECPLAYPACKET_H
#define RECPLAY_CORE_RECPLAYPACKET_H

#include <cstddef>
#include <cstdint>

extern "C" {

// The header in processor byte order. It is never copied to the wire as a block; rpp_EncodeHeader
// and rpp_DecodeHeader fix the position of each byte.
typedef struct tagT_RPP_HEADER {
    uint8_t signature[2];
    uint8_t version;
    uint8_t type;
    uint8_t command;
    uint8_t reserved;
    uint16_t length;
} T_RPP_HEADER;

enum {
    RPP_HEADER_SIZE = 8,
    // These limits count bytes before framing. Escaping can double each byte, so the largest
    // packet may need a frame of 2 * 2048 + 2 = 4098 bytes.
    RPP_PACKET_MAX = 2048,
    RPP_PAYLOAD_MAX = RPP_PACKET_MAX - RPP_HEADER_SIZE,
    RPP_FRAME_START = 0xC0,
    RPP_FRAME_END = 0xC1,
    RPP_ESCAPE = 0xDB,
    // rpp_DecodeHeader accepts these types and also 0x00 and 0x02, which have no name here.
    RPP_TYPE_REQUEST = 0x01,
    RPP_TYPE_ACK = 0x81,
    RPP_TYPE_NAK = 0x82,
    RPP_TYPE_RESPONSE = 0x83,
    RPP_TYPE_NOTIFY = 0x84
};

uint32_t rpp_GetPacketPos(uint32_t* start, uint32_t* length, const uint8_t* bytes, uint32_t count);
uint32_t rpp_EncodeSlip(uint8_t* out, uint32_t capacity, uint32_t* frameLength, const uint8_t* packet,
                        uint32_t packetLength);
uint32_t rpp_DecodeSlip(uint8_t* out, uint32_t capacity, uint32_t* packetLength, const uint8_t* frame,
                        uint32_t frameLength);
uint32_t rpp_MakeHeader(T_RPP_HEADER* header, uint8_t type, uint8_t command, uint16_t length);
uint32_t rpp_EncodeHeader(uint8_t* out, uint32_t capacity, const T_RPP_HEADER* header);
uint32_t rpp_DecodeHeader(T_RPP_HEADER* header, const uint8_t* bytes, uint32_t count);

// On the encoding side the cursor points at the next free byte and remaining counts the free ones;
// on the decoding side they describe the unread bytes.
uint32_t rpp_EncodeData(uint8_t** cursor, uint32_t* remaining, uint32_t* written, const uint8_t* source,
                        uint32_t count);
uint32_t rpp_EncodeDataU8(uint8_t** cursor, uint32_t* remaining, uint32_t* written, uint8_t value);
uint32_t rpp_EncodeDataU16(uint8_t** cursor, uint32_t* remaining, uint32_t* written, uint16_t value);
uint32_t rpp_EncodeDataU32(uint8_t** cursor, uint32_t* remaining, uint32_t* written, uint32_t value);
uint32_t rpp_DecodeData(uint8_t* destination, uint32_t count, const uint8_t** cursor, uint32_t* remaining);
uint32_t rpp_DecodeDataU8(uint8_t* value, const uint8_t** cursor, uint32_t* remaining);
uint32_t rpp_DecodeDataU16(uint16_t* value, const uint8_t** cursor, uint32_t* remaining);
uint32_t rpp_DecodeDataU32(uint32_t* value, const uint8_t** cursor, uint32_t* remaining);

}  // extern "C"

namespace RecPlay {

// Received bytes are written at get(pos()) and then counted with add(). Once a frame is used up,
// swap() keeps the unread rest. There is no locking inside.
class RecvBuffer {
public:
    RecvBuffer() = default;
    ~RecvBuffer();
    RecvBuffer(const RecvBuffer&) = delete;
    RecvBuffer& operator=(const RecvBuffer&) = delete;

    uint32_t init(uint32_t size);
    uint32_t release();
    // Null when offset reaches size(), so a full buffer offers no place to write.
    uint8_t* get(uint32_t offset);
    uint32_t size() const { return m_Size; }
    uint32_t pos() const { return m_Pos; }
    uint32_t add(uint32_t count);
    uint32_t swap(uint32_t offset, uint32_t length);

private:
    uint8_t* m_pBuffer[2] = {nullptr, nullptr};
    uint32_t m_Size = 0;
    // Selects the buffer in use, 0 or 1; swap() flips it.
    uint32_t m_Index = 0;
    // Number of valid bytes in the buffer in use, never above m_Size.
    uint32_t m_Pos = 0;
};

}  // namespace RecPlay

#endif

/*
 * Keeps a small table of port settings and wraps payloads in U2S frames for a byte channel that a
 * derived class supplies. Settings are found by port number or replaced by matching key;
 * setPortAll and portReset then turn the result into command 0 messages. Those go through
 * txMessage, which borrows a COMM::u2s_ComHandler to build the frame and sends it with its own
 * virtual txComPort. The COMM class also does the reverse, pulling payloads out of received bytes.
 * The table has no locking here, so callers on several threads must serialise themselves.
 */
#include "UI/PLIO/ComPort/u2s_handler.h"

#include <cstring>
#include <new>

u2s_handler::u2s_handler() : m_Settings(), m_RxMessageFunc(nullptr)
{
    std::memset(m_Settings, 0, sizeof(m_Settings));
}

u2s_handler::~u2s_handler() {}

// These base versions touch no buffer and report 0 bytes. An override of txComPort must return the
// number of bytes it sent, because txMessage compares that with the frame length.
unsigned int u2s_handler::txComPort(unsigned char*, unsigned short) { return 0; }
unsigned int u2s_handler::rxComPort(unsigned char*, unsigned short*) { return 0; }
unsigned int u2s_handler::outBufAvailChar(unsigned int*) { return 0; }
unsigned int u2s_handler::getPacket(unsigned char*, unsigned short*) { return 0; }

// Returns the two's complement of the byte sum, so data plus checksum adds up to 0 modulo 256: 01
// 02 sums to 03 and gives FD. Null data counts as empty and gives 0.
unsigned char u2s_handler::calcCheckSum(unsigned char* data, unsigned long length)
{
    unsigned char sum = 0;
    for (unsigned long i = 0; data != nullptr && i < length; ++i) {
        sum = static_cast<unsigned char>(sum + data[i]);
    }
    return static_cast<unsigned char>(-sum);
}

unsigned int u2s_handler::txMessage(unsigned char command, unsigned char* payload, unsigned short length)
{
    const unsigned int frameLength = length + COMM::u2s_ComHandler::kOverhead;
    // The frame length travels as an unsigned short, so the longest payload is 65535 - 7 = 65528
    // bytes.
    if (frameLength > 0xFFFFu) {
        return 0x80000000u;
    }
    unsigned char* frame = new (std::nothrow) unsigned char[frameLength];
    if (frame == nullptr) {
        return 0x80000000u;
    }
    COMM::u2s_ComHandler builder;
    unsigned short built = 0;
    unsigned int result = builder.exchangePacketToU2S(payload, length, frame, static_cast<unsigned short>(frameLength),
                                                      &built, command);
    if (result == 0) {
        // A partial send counts as failure. A built frame has at least 7 bytes, so a txComPort
        // that returns 0 can't pass for success.
        result = txComPort(frame, built) == built ? 0 : 0x80000000u;
    }
    delete[] frame;
    return result;
}

unsigned int u2s_handler::setRxMessagefunc(RxMessageFunc fn)
{
    m_RxMessageFunc = fn;
    return 0;
}

// Compares exactly n bytes and does not stop at a zero byte; both pointers must cover n. Any
// difference gives 1, without an ordering.
unsigned int u2s_handler::stringComp(unsigned char* a, unsigned char* b, unsigned char n)
{
    return std::memcmp(a, b, n) == 0 ? 0 : 1;
}

// Returns a pointer into the live table, or null. The loop runs to the end, so with ports 1, 2, 1
// a search for 1 yields the third record.
u2s_control_setting_t* u2s_handler::getPortInfo(unsigned char port)
{
    u2s_control_setting_t* found = nullptr;
    for (auto& record : m_Settings) {
        if (record.port == port) {
            found = &record;
        }
    }
    return found;
}

unsigned int u2s_handler::getPortInformation(unsigned char port, unsigned char* out, unsigned short capacity,
                                             unsigned long* length)
{
    u2s_control_setting_t* record = getPortInfo(port);
    // The buffer must have room for the whole table, 24 bytes, even though one 8-byte record is
    // copied.
    if (record == nullptr || capacity < sizeof(m_Settings) || out == nullptr) {
        return 0x80000000u;
    }
    std::memcpy(out, record, sizeof(*record));
    if (length != nullptr) {
        *length = sizeof(*record);
    }
    return 0;
}

unsigned int u2s_handler::getPortAllInformation(unsigned char* out, unsigned short capacity, unsigned long* length)
{
    if (capacity < sizeof(m_Settings) || out == nullptr) {
        return 0x80000000u;
    }
    std::memcpy(out, m_Settings, sizeof(m_Settings));
    if (length != nullptr) {
        *length = sizeof(m_Settings);
    }
    return 0;
}

// The first four bytes of the record select the entry, which is then overwritten whole, port
// included. The caller must supply 8 readable bytes. An unknown key changes nothing and still
// returns 0.
unsigned int u2s_handler::setPortInformation(unsigned char* record, unsigned short)
{
    if (record == nullptr) {
        return 0;
    }
    for (auto& entry : m_Settings) {
        if (stringComp(entry.key, record, sizeof(entry.key)) == 0) {
            std::memcpy(&entry, record, sizeof(entry));
            break;
        }
    }
    return 0;
}

unsigned int u2s_handler::setPortIndiv(unsigned char* key, unsigned char port, unsigned char b5, unsigned char b6,
                                       unsigned char b7)
{
    if (key == nullptr) {
        return 0;
    }
    u2s_control_setting_t record;
    std::memcpy(record.key, key, sizeof(record.key));
    record.port = port;
    record.setting[0] = b5;
    record.setting[1] = b6;
    record.setting[2] = b7;
    return setPortInformation(reinterpret_cast<unsigned char*>(&record), sizeof(record));
}

unsigned int u2s_handler::getPortIndiv(u2s_control_setting_t*, unsigned char) { return 0; }

// Overwrites up to kPorts records by position, then sends the complete table, so entries beyond
// count go out with their present values. The return value is 0 whatever the send does.
unsigned int u2s_handler::setPortAll(u2s_control_setting_t* records, unsigned char count)
{
    for (unsigned int i = 0; records != nullptr && i < count && i < kPorts; ++i) {
        m_Settings[i] = records[i];
    }
    unsigned char payload[1 + sizeof(m_Settings)];
    payload[0] = 0x03;
    std::memcpy(payload + 1, m_Settings, sizeof(m_Settings));
    (void)txMessage(0, payload, sizeof(payload));
    return 0;
}

unsigned int u2s_handler::getPortAll(u2s_control_setting_t* records, unsigned char count)
{
    for (unsigned int i = 0; records != nullptr && i < count && i < kPorts; ++i) {
        records[i] = m_Settings[i];
    }
    return 0;
}

unsigned int u2s_handler::portReset(unsigned char port)
{
    // For port 1 the frame is 55 32 53 00 00 03 04 01 FB: the length 3 counts the two payload
    // bytes and the checksum.
    unsigned char payload[2] = {0x04, port};
    (void)txMessage(0, payload, sizeof(payload));
    return 0;
}

namespace COMM {

unsigned int u2s_ComHandler::txComPort(unsigned char*, unsigned short) { return 0; }
unsigned int u2s_ComHandler::rxComPort(unsigned char*, unsigned short*) { return 0; }
unsigned int u2s_ComHandler::outBufAvailChar(unsigned int*) { return 0; }
unsigned int u2s_ComHandler::getPacket(unsigned char*, unsigned short*) { return 0; }

unsigned int u2s_ComHandler::exchangePacketToU2S(unsigned char* payload, unsigned short length, unsigned char* out,
                                                 unsigned short capacity, unsigned short* frameLength,
                                                 unsigned char command)
{
    if (static_cast<unsigned int>(capacity) < static_cast<unsigned int>(length) + kOverhead ||
        static_cast<unsigned int>(length) + kOverhead > 0xFFFFu || out == nullptr ||
        (payload == nullptr && length != 0)) {
        return 0x80000001u;
    }
    // The length field includes the checksum. A 25-byte payload gives 26, stored as 00 1A, with
    // the checksum at index 31 and a frame of 32 bytes.
    const unsigned int l = length + 1u;
    out[0] = 0x55;
    out[1] = 0x32;
    out[2] = 0x53;
    out[3] = command;
    out[4] = static_cast<unsigned char>(l >> 8);
    out[5] = static_cast<unsigned char>(l);
    if (length != 0) {
        std::memcpy(out + kHeadSize, payload, length);
    }
    out[kHeadSize + length] = calcCheckSum(payload, length);
    if (frameLength != nullptr) {
        *frameLength = static_cast<unsigned short>(length + kOverhead);
    }
    return 0;
}

// Returns 0 even when the checksum fails or no header is found; callers must look at
// payloadLength. The output must be at least as large as the input.
unsigned int u2s_ComHandler::exchangePacketToRaw(unsigned char* in, unsigned short length, unsigned char* out,
                                                 unsigned short capacity, unsigned short* payloadLength,
                                                 unsigned char* command)
{
    if (payloadLength != nullptr) {
        *payloadLength = 0;
    }
    if (length > capacity || in == nullptr || out == nullptr) {
        return 0x80000000u;
    }
    unsigned int pos = 0;
    unsigned int total = 0;
    unsigned char sum = 0;
    // An empty frame already takes 7 bytes, so a shorter remainder is ignored. pos never passes
    // length, which keeps this unsigned subtraction from wrapping.
    while (length - pos > 6) {
        unsigned int head = pos;
        while (head + 2 < length && !(in[head] == 0x55 && in[head + 1] == 0x32 && in[head + 2] == 0x53)) {
            ++head;
        }
        if (head + 2 >= length) {
            break;
        }
        if (head + 6 > length) {
            break;
        }
        if (command != nullptr) {
            *command = in[head + 3];
        }
        const unsigned int l = (static_cast<unsigned int>(in[head + 4]) << 8) | in[head + 5];
        unsigned int at = head + 6;
        // Payload and checksum, read only up to the end of the input; the
        // output holds no more than the input did, so `capacity` bounds it.
        for (unsigned int i = 0; i < l && at < length; ++i, ++at) {
            // The sum runs on across frames, since each intact frame brings it back to 0. The last
            // of the l bytes is the checksum: it is summed but not copied.
            sum = static_cast<unsigned char>(sum + in[at]);
            if (i + 1 < l) {
                out[total++] = in[at];
            }
        }
        if (total < capacity) {
            out[total] = 0;
        }
        pos = at;
    }
    if (payloadLength != nullptr) {
        *payloadLength = sum == 0 ? static_cast<unsigned short>(total) : 0;
    }
    return 0;
}

}  // namespace COMM

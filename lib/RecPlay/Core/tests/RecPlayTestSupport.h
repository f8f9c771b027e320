// Helpers of the recorder host tests: a port that records what the host
// writes and hands it what the module "sends", module frames, and a
// stepped 1 ms clock.
#ifndef RECPLAY_CORE_TESTS_RECPLAYTESTSUPPORT_H
#define RECPLAY_CORE_TESTS_RECPLAYTESTSUPPORT_H

#include "RecPlay/Core/RecPlayPacket.h"
#include "RecPlay/Core/RecPlayTypes.h"
#include "UI/PLIO/ComPort/ICommPort.h"
#include "oswrap/oswrap.h"
#include "zqtest/SteppedClock.h"

#include <cstring>
#include <deque>
#include <vector>

namespace RecPlayTest {

typedef std::vector<unsigned char> Bytes;

// The serial port as the host sees it: written frames are kept, bytes
// given to feed() are read back by receiveRaw, at most `chunk` per read.
class RecordingPort : public COMM::ICommPort {
public:
    unsigned int setObserver(COMM::ICommPortObserver&) override { return 0; }
    unsigned int open(unsigned int, unsigned int) override { return 0; }
    unsigned int close() override { return 0; }
    bool isOpened() const override { return true; }
    unsigned int send(unsigned char const*, unsigned int, unsigned int&) override { return 0x80000000u; }
    unsigned int sendRaw(unsigned char const* data, unsigned int length, unsigned int& sent) override
    {
        if (refuseSend || data == nullptr || length == 0) {
            return 0x80000000u;
        }
        written.push_back(Bytes(data, data + length));
        sent = length;
        return 0;
    }
    unsigned int receive(unsigned char*, unsigned int, unsigned int&) override { return 0x80000000u; }
    unsigned int receiveRaw(unsigned char* buffer, unsigned int size, unsigned int& received) override
    {
        received = 0;
        while (received < size && received < chunk && !incoming.empty()) {
            buffer[received++] = incoming.front();
            incoming.pop_front();
        }
        return 0;
    }
    unsigned int userTrigger(unsigned int) override { return 0x80000000u; }
    unsigned int displayPacket(bool) override { return 0x80000000u; }
    unsigned int setPacketChecker(COMM::ICommPortPacketChecker*) override { return 0x80000000u; }
    unsigned int pauseDevice() override { return 0; }
    unsigned int resumeDevice() override { return 0; }

    void feed(const Bytes& bytes) { incoming.insert(incoming.end(), bytes.begin(), bytes.end()); }

    std::vector<Bytes> written;
    std::deque<unsigned char> incoming;
    unsigned int chunk = 0xFFFFFFFFu;
    bool refuseSend = false;
};

inline RecPlay::DataElem text(const char* t)
{
    return RecPlay::DataElem{reinterpret_cast<const unsigned char*>(t), static_cast<uint32_t>(std::strlen(t))};
}

// The packet (header and payload) of a frame the host wrote.
inline Bytes unframe(const Bytes& frame)
{
    Bytes packet(frame.size());
    uint32_t length = 0;
    if (rpp_DecodeSlip(packet.data(), static_cast<uint32_t>(packet.size()), &length, frame.data(),
                       static_cast<uint32_t>(frame.size())) != 0) {
        return Bytes();
    }
    packet.resize(length);
    return packet;
}

inline unsigned int commandOf(const Bytes& frame)
{
    const Bytes packet = unframe(frame);
    return packet.size() >= 8 ? packet[4] : 0xFFFFu;
}

inline Bytes payloadOf(const Bytes& frame)
{
    const Bytes packet = unframe(frame);
    return packet.size() >= 8 ? Bytes(packet.begin() + 8, packet.end()) : Bytes();
}

// A frame as the module sends it.
inline Bytes moduleFrame(unsigned char type, unsigned char id, const Bytes& payload)
{
    Bytes packet(8 + payload.size());
    T_RPP_HEADER header;
    (void)rpp_MakeHeader(&header, type, id, static_cast<uint16_t>(payload.size()));
    (void)rpp_EncodeHeader(packet.data(), 8, &header);
    if (!payload.empty()) {
        std::memcpy(packet.data() + 8, payload.data(), payload.size());
    }
    Bytes frame(2 * packet.size() + 2);
    uint32_t length = 0;
    (void)rpp_EncodeSlip(frame.data(), static_cast<uint32_t>(frame.size()), &length, packet.data(),
                         static_cast<uint32_t>(packet.size()));
    frame.resize(length);
    return frame;
}

inline Bytes ack(unsigned char id) { return moduleFrame(RPP_TYPE_ACK, id, Bytes()); }
inline Bytes nak(unsigned char id) { return moduleFrame(RPP_TYPE_NAK, id, Bytes()); }
inline Bytes response(unsigned char id, unsigned char result, const Bytes& data = Bytes())
{
    Bytes payload{result};
    payload.insert(payload.end(), data.begin(), data.end());
    return moduleFrame(RPP_TYPE_RESPONSE, id, payload);
}
inline Bytes notify(unsigned char id, const Bytes& data) { return moduleFrame(RPP_TYPE_NOTIFY, id, data); }

inline void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }
inline void appendU16(Bytes& to, unsigned int v)
{
    to.push_back(static_cast<unsigned char>(v >> 8));
    to.push_back(static_cast<unsigned char>(v));
}
inline void appendU32(Bytes& to, unsigned int v)
{
    appendU16(to, v >> 16);
    appendU16(to, v & 0xFFFF);
}
inline Bytes shortName(const char* name)
{
    Bytes field(12, 0);
    std::memcpy(field.data(), name, std::strlen(name));
    return field;
}

// What the recorder data holds of the last measurement.
struct Measurement {
    unsigned char target = 0;
    unsigned char count = 0;
    unsigned int results[4] = {};
};
template <typename Data>
Measurement measurementOf(const Data& data)
{
    Measurement m;
    (void)data.getMeasureResult(&m.target, &m.count, m.results);
    return m;
}

// The song details the recorder data holds of a file; all zero when the
// file is not there.
struct SongDetails {
    unsigned int channels;
    unsigned int samplingRate;
    unsigned int bits;
    unsigned int playTime;
    bool operator==(const SongDetails& other) const
    {
        return channels == other.channels && samplingRate == other.samplingRate && bits == other.bits &&
               playTime == other.playTime;
    }
};
template <typename Data>
SongDetails songDetailsOf(const Data& data, const char* name, const char* folder)
{
    RecPlay::FileInfo info;
    if (data.getFileInfo(info, name, folder) != 0) {
        return SongDetails{0, 0, 0, 0};
    }
    return SongDetails{info.m_Channels, info.m_SamplingRate, info.m_Bits, info.m_PlayTime};
}

// The 1 ms count the code under test reads, stepped by the test; the
// thread system's timer reads it too.
using zqtest::SteppedClock;

}  // namespace RecPlayTest

#endif

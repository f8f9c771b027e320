// A stream socket of the test's own for the link's components: bytes the
// peer has sent wait in inbound; what is sent collects in outbound while
// room lasts.
#ifndef COMCTRL_TESTS_FAKESOCKET_H
#define COMCTRL_TESTS_FAKESOCKET_H

#include "VCom/IVCom.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace comtest {

typedef std::vector<unsigned char> Bytes;

class FakeSocket : public VCOM::IVCom {
public:
    unsigned int start(unsigned int, VCOM::IVComWakeupFunction&) override { return 0; }
    unsigned int stop() override { return 0; }
    unsigned int getUserId() const override { return 0; }
    unsigned int numOfConnection() const override { return 1; }
    unsigned int capacityOfConnection() const override { return 1; }
    VCOM::IVCom* getSession(signed char) override { return this; }
    unsigned int getRemainSendBuff() const override { return room; }
    bool isConnected() const override { return disconnects == 0; }
    unsigned int receive(unsigned char* data, unsigned int size, unsigned int& received) override
    {
        received = static_cast<unsigned int>(std::min<size_t>(size, inbound.size()));
        for (unsigned int i = 0; i < received; ++i) {
            data[i] = inbound.front();
            inbound.pop_front();
        }
        return inbound.empty() ? 0 : 2;
    }
    unsigned int send(const unsigned char* data, unsigned int size, unsigned int& sent) override
    {
        sent = std::min(size, room);
        room -= sent;
        outbound.insert(outbound.end(), data, data + sent);
        return sent < size ? 0x80000003u : 0;
    }
    unsigned int disconnect() override
    {
        ++disconnects;
        return 0;
    }
    unsigned int runCallback(VCOM::IVComCallback&) override { return 0; }

    void arrive(const Bytes& bytes) { inbound.insert(inbound.end(), bytes.begin(), bytes.end()); }

    std::deque<unsigned char> inbound;
    Bytes outbound;
    unsigned int room = 15000;
    int disconnects = 0;

    // Takes what was sent, as the peer reading it would.
    Bytes take()
    {
        Bytes sent;
        sent.swap(outbound);
        room = 15000;
        return sent;
    }
};

}  // namespace comtest

#endif  // COMCTRL_TESTS_FAKESOCKET_H

// The port multiplexer of the console link fed a peer's byte stream in
// slices, with the send side stalling and resuming: frame headers of any
// length, frames for any port, and what the event port and a probe make
// of the payloads. Beside memory safety: no payload handed to a component
// is longer than the capacity.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "../lib/comctrl/Core/tests/FakeSocket.h"
#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_ESP.h"
#include "comctrl/Core/comctrl_IEventExecutor.h"
#include "comctrl/Core/comctrl_UnitComponent.h"
#include "comctrl/comctrl_EventMessenger.h"
#include "dbgc/dbgc_stdapi.h"

namespace {

// Plays one fuzz input as rounds against an ESP with two ports on a fake socket. Each round's
// control byte sets how many bytes join the socket's inbound queue, whether it has room to send
// and which sends are requested; onReceived and onSent then drive the ESP. The messenger sits on
// port 0 and the probe on port 1, whose pending count carries send requests from the loop to
// eventSend. Rounds end with the input or at a disconnect.
const unsigned int kCapacity = 2048;

// Walks every item of what arrives and sometimes answers or holds.
class Probe : public ComControl::UnitComponent {
public:
    unsigned int eventReceived(unsigned char* output, unsigned int capacity, unsigned int* length,
                               const unsigned char* message, unsigned int messageLength, unsigned char* flags) override
    {
        if (messageLength > kCapacity) {
            std::abort();
        }
        ComControl::cnpGetHndl cursor;
        ComControl::cnpGetResetData(message, messageLength, &cursor);
        // The cap of 64 ends the walk even if the message claims a huge count.
        for (int i = 0; i < 64 && cursor.index < cursor.count; ++i) {
            const unsigned char* pointer = nullptr;
            if (ComControl::cnpGetDataPtr(message, &cursor, false, &pointer, nullptr) != 0) {
                break;
            }
        }
        const unsigned char mode = messageLength > 0 ? message[0] : 0;
        // The && counts a hold only when both low bits are set. A message starting with 0x07 is
        // held three times; after that it falls through and is echoed if it fits.
        if ((mode & 0x03) == 0x03 && holds++ < 3) {
            *flags |= ComControl::kPortFlagHold;
            return 0;
        }
        if ((mode & 0x0C) == 0x04 && output != nullptr && capacity >= messageLength) {
            std::copy(message, message + messageLength, output);
            *length = messageLength;
        }
        if ((mode & 0x30) == 0x10) {
            *flags |= ComControl::kPortFlagMore;
        }
        return 0;
    }
    unsigned int eventSend(unsigned char* output, unsigned int capacity, unsigned int* length, bool* more) override
    {
        if (pending == 0) {
            return 0;
        }
        // 1500 pending bytes leave as 700, 700 and 100, with more true, true and false. Too small
        // a capacity returns the error before pending changes.
        const unsigned int n = std::min(pending, 700u);
        if (n > capacity) {
            return 0x80000003u;
        }
        std::fill(output, output + n, 0x5A);
        *length = n;
        pending -= n;
        *more = pending > 0;
        return 0;
    }
    unsigned int holds = 0;
    unsigned int pending = 0;
};

class Executor : public ComControl::IEventExecutor {
public:
    unsigned int execute(unsigned int, const char* key, const char*) override { return key[0] == 'R' ? 0x80000001u : 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = (dbgSetDbgMode(0), true);
    (void)quiet;
    if (size > 16384) {
        return 0;
    }
    comtest::FakeSocket socket;
    ComControl::ESP esp(2, kCapacity);
    ComControl::EventMessenger messenger;
    Executor executor;
    Probe probe;
    messenger.setPortName("EEVT");
    probe.setPortName("MFX");
    (void)messenger.setExecutor("Event", &executor, 240);
    esp.setCorePort(&socket);
    messenger.setPort(&esp);
    probe.setPort(&esp);
    esp.registerVPortObserver(0, "EEVT", &messenger);
    esp.registerVPortObserver(1, "MFX", &probe);
    esp.openPort(0);
    esp.openPort(1);

    size_t at = 0;
    while (at < size && socket.disconnects == 0) {
        const unsigned char control = data[at++];
        // One byte gives length and flags: 0xE0 is 224, so 224 % 97 + 1 = 31 bytes, with no room
        // and both sends requested. A control byte that ends the input gives an empty slice, yet
        // the round still runs.
        const size_t slice = std::min<size_t>(control % 97 + 1, size - at);
        socket.inbound.insert(socket.inbound.end(), data + at, data + at + slice);
        at += slice;
        socket.room = (control & 0x80) != 0 ? 0 : 15000;
        if ((control & 0x40) != 0) {
            probe.pending += 1500;
            (void)probe.writeRequest();
        }
        if ((control & 0x20) != 0) {
            (void)messenger.send(0, "KeepAlive", "");
        }
        (void)esp.onReceived();
        // Receiving may have caused a disconnect, and then onSent is skipped.
        if (socket.disconnects == 0) {
            (void)esp.onSent();
        }
        socket.outbound.clear();
    }
    esp.setCorePort(nullptr);
    return 0;
}

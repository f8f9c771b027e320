// The SCP client fed arbitrary bytes by a device over a fake connection,
// in chunks whose sizes the input picks (split lines and characters, more
// than a line's words, long words, NUL), with connect sequences walking,
// sends, time-outs, full send rings and reconnects between the chunks.
// Beside memory safety: nothing the client queues is ever a partial line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../lib/SCPServer/ScpCore/tests/ClientFakes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    scptest::SteppedClock clock;
    clock.freeze();
    scptest::FakeConnection socket;
    scptest::ClientParameters params;
    scptest::ClientMeters meters;
    scptest::ClientDevice device;
    scptest::Observer observer;
    scptest::Sequence negotiate = scptest::negotiateSequence();
    scptest::Sequence associate;
    associate.parameter(0, 0, 0).parameter(0, 1, 0).parameter(1, 0, 0);
    observer.associateWith = &associate;
    SCP::ScpClient* client = static_cast<SCP::ScpClient*>(SCP::createScpClient(JLIB::HeapId(0)));
    if (client == nullptr || client->initialize(nullptr, socket, &observer, device, params, meters) != 0) abort();
    (void)client->start(&negotiate);
    socket.reset();
    (void)client->onConnected(0, 0);
    size_t offset = 0;
    while (offset + 2 <= size) {
        const uint8_t control = data[offset];
        const size_t length = data[offset + 1] % 128;
        offset += 2;
        const size_t n = length < size - offset ? length : size - offset;
        switch (control % 8) {
        case 0: socket.room = (control & 0x80) != 0 ? 12 : 100000; break;
        case 1:
            clock.advance(control * 100u);
            (void)client->onTimer();
            break;
        case 2:
            socket.connected = false;
            (void)client->onDisconnected(0, 0);
            socket.reset();
            (void)client->onConnected(0, 0);
            break;
        case 3: (void)client->sendSET(control % 6, control % 3, 0, JVariant(control)); break;
        case 4: (void)client->onFoundDirty(control & 1, 0, control % 9, 0); break;
        default: break;
        }
        socket.chunk = 1 + control % 17;
        socket.input.append(reinterpret_cast<const char*>(data + offset), n);
        offset += n;
        for (int i = 0; i < 64 && !socket.input.empty(); ++i) (void)client->onReceived(0, 0);
        if (!socket.output.empty() && socket.output.back() != '\n') abort();
    }
    (void)SCP::destroyScpClient(client);
    return 0;
}

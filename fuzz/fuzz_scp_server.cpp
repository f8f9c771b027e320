// The SCP server fed arbitrary bytes by three controllers over a fake
// socket, with send buffers that fill and drain as the input says, and the
// timer ticking. Beside memory safety: nothing the server queues is ever a
// partial line, and every line it sends ends with a line feed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../lib/SCPServer/ScpCore/tests/ScpFakes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    scptest::FakeListener listener(3);
    scptest::FakeParameters params;
    scptest::FakeMeters meters;
    scptest::FakeDevice device;
    SCP::ScpServer* server = static_cast<SCP::ScpServer*>(SCP::createScpServer(JLIB::HeapId(0)));
    if (server == nullptr || server->initialize(nullptr, listener, device, params, meters) != 0) abort();
    for (int id = 1; id <= 3; ++id) {
        listener.children[id - 1].reset();
        (void)server->onAccepted(0, 0, static_cast<signed char>(id));
    }
    size_t offset = 0;
    while (offset + 2 <= size) {
        const uint8_t control = data[offset];
        const size_t length = data[offset + 1] % 64;
        offset += 2;
        const size_t n = length < size - offset ? length : size - offset;
        const int id = control % 3 + 1;
        scptest::FakeConnection& c = listener.children[id - 1];
        switch ((control >> 2) % 6) {
        case 0: c.room = (control & 0x80) != 0 ? 20 : 0; break;
        case 1:
            c.room = 100000;
            (void)server->onSent(0, static_cast<signed char>(id));
            break;
        case 2: (void)server->onTimer(); break;
        case 3: {
            uint32_t count = 0;
            (void)params.checkDirty(count);
            break;
        }
        case 4:
            c.connected = false;
            (void)server->onDisconnected(0, static_cast<signed char>(id));
            c.reset();
            (void)server->onAccepted(0, 0, static_cast<signed char>(id));
            break;
        default: break;
        }
        c.input.append(reinterpret_cast<const char*>(data + offset), n);
        offset += n;
        (void)server->onReceived(0, static_cast<signed char>(id));
        if (!c.output.empty() && c.output.back() != '\n') abort();
    }
    SCP::destroyScpServer(server);
    return 0;
}

// Every class of the client command table given one arbitrary decoded
// line, raw or JSON, as its receive would get it from the engine.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../lib/SCPServer/ScpCore/tests/ClientFakes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const bool json = (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    scptest::Line line(text + (json ? "}" : "\n"), json);
    scptest::ClientObjects objects;
    for (SCP::IScpClientCommandFactory* const* row = SCP::clientCommandTable; *row != nullptr; ++row) {
        SCP::ScpClientCommand* command = (*row)->create();
        if (command == nullptr) abort();
        SCP::ScpInfoReporter reporter(&objects.device, &objects.params, &objects.meters, &objects.session);
        (void)command->receive(0, line.keys(), line.data(), reporter);
        if ((*row)->destroy(command) != 0) abort();
    }
    return 0;
}

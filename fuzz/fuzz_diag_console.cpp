// The diagnosis console's lines and messages on arbitrary bytes, with no
// step threads behind it: the first byte picks terminal input or a
// request, reply or output message; nothing may crash, and a command is
// current only while it runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DiagFramework/DiagConsole.h"
#include "LowIOFuzzSupport.h"

namespace {

class Host : public DiagFramework::IDiagConsoleCallback {
public:
    unsigned int onDiagConsoleWakeup(DiagFramework::DiagConsole&) override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzzsupport::ScriptedLowIO io;
    static Host host;
    static DiagFramework::DiagConsole* console = [] {
        auto* made = new DiagFramework::DiagConsole();
        (void)made->initialize(host, io);
        return made;
    }();
    if (size < 2) return 0;
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const unsigned int step = data[1] == 0xFF ? 0xFFFFFFFFu : data[1] & 3u;
    switch (data[0] & 3) {
    case 0:
        io.feed(rest);
        while (io.pending()) (void)console->run();
        break;
    case 1:
        (void)console->onReceiveRequest(rest.c_str(), step, "Fuzz");
        break;
    case 2:
        (void)console->onReceiveReply(rest.c_str(), step, data[1] >> 2, rest.c_str());
        break;
    default:
        (void)console->onReceiveOutputMessage(rest.c_str());
        break;
    }
    const DiagFramework::DiagCommand* current = console->currentCommand();
    if (current != nullptr && !current->isExecuting()) std::abort();
    return 0;
}

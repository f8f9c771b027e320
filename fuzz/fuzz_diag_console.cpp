// The diagnosis console's lines and messages on arbitrary bytes, with no
// step threads behind it: the first byte picks terminal input or a
// request, reply or output message; nothing may crash, and a command is
// current only while it runs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DiagFramework/DiagConsole.h"

namespace {

class Bytes : public DBGC::IDebugConsoleLowIO {
public:
    unsigned int initialize(DBGC::IDebugConsoleLowIOCallback& cb) override
    {
        callback = &cb;
        return 0;
    }
    unsigned int finalize() override { return 0; }
    int pollChar() override { return 0; }
    unsigned int receive(unsigned char* buffer, unsigned int size, unsigned int* received) override
    {
        *received = 0;
        if (size == 0 || at >= text.size()) return 0;
        buffer[0] = static_cast<unsigned char>(text[at++]);
        *received = 1;
        return 0;
    }
    unsigned int send(const unsigned char*, unsigned int size, unsigned int* sent) override
    {
        *sent = size;
        return 0;
    }
    unsigned int flush() override { return 0; }
    unsigned int runCallback() override { return callback->onLowIOReceived(*this); }
    DBGC::IDebugConsoleLowIOCallback* callback = nullptr;
    std::string text;
    size_t at = 0;
};

class Host : public DiagFramework::IDiagConsoleCallback {
public:
    unsigned int onDiagConsoleWakeup(DiagFramework::DiagConsole&) override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Bytes io;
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
        io.text = rest;
        io.at = 0;
        while (io.at < io.text.size()) (void)console->run();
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

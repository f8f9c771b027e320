// The debug console's line editor and tokeniser on arbitrary bytes, with a
// module table that records what reaches it: a line runs only whole, with
// at most 19 words of at most 79 characters, and the number parsers of a
// word agree with each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dbgc/dbgc_DebugConsole.h"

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
        if (size == 0 || at >= length) return 0;
        buffer[0] = data[at++];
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
    const uint8_t* data = nullptr;
    size_t length = 0;
    size_t at = 0;
};

class Host : public DBGC::IDebugConsoleCallback {
public:
    unsigned int onDebugConsoleWakeup(DBGC::DebugConsole&) override { return 0; }
};

unsigned int check(DBGC::DebugConsole&, unsigned int argc, const DBGC::StringElement* argv)
{
    if (argc > 19 || argv[argc].c_str() != nullptr) std::abort();
    for (unsigned int i = 0; i < argc; ++i) {
        const DBGC::StringElement& word = argv[i];
        if (word.c_str() == nullptr || word.length() == 0 || word.length() > 79) std::abort();
        unsigned int hex = 0;
        const unsigned int rc = word.toUInt(16, &hex);
        if (rc == 0 && word.hex2UInt() != hex) std::abort();
        int dec = 0;
        (void)word.toInt(10, &dec);
        if (word.dec2Int() != dec) std::abort();
        if (!word.isEqual(word.c_str(), true) || !(word == word.c_str())) std::abort();
    }
    return (argc & 1) != 0 ? 0x80000000u : 0;
}

const DBGC::DBG_MODULE_INFO kTable[] = {{"Top", &check, ""}, {"Thread", &check, ""}, {"Mms", &check, ""}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bytes io;
    Host host;
    DBGC::DebugConsole console;
    if (console.initialize(host, io, kTable, 3) != 0) std::abort();
    io.data = data;
    io.length = size;
    // Each run reads what waits, up to an empty line or "!!".
    for (size_t guard = 0; io.at < io.length && guard <= size; ++guard) {
        if (console.run() != 0) std::abort();
        if (console.currentModule() >= 3) std::abort();
    }
    (void)console.finalize();
    return 0;
}

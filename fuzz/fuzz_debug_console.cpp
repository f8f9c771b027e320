// The debug console's line editor and tokeniser on arbitrary bytes, with a
// module table that records what reaches it: a line runs only whole, with
// at most 19 words of at most 79 characters, and the number parsers of a
// word agree with each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LowIOFuzzSupport.h"
#include "dbgc/dbgc_DebugConsole.h"

namespace {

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
    fuzzsupport::ScriptedLowIO io;
    Host host;
    DBGC::DebugConsole console;
    if (console.initialize(host, io, kTable, 3) != 0) std::abort();
    io.feed(std::string(reinterpret_cast<const char*>(data), size));
    // Each run reads what waits, up to an empty line or "!!".
    for (size_t guard = 0; io.pending() && guard <= size; ++guard) {
        if (console.run() != 0) std::abort();
        if (console.currentModule() >= 3) std::abort();
    }
    (void)console.finalize();
    return 0;
}

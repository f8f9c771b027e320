// The parameter tree module's sub-command, option and address words on
// arbitrary word lists, with no parameter tree behind it: every command
// ends with a result and nothing is touched.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dbgc/config/dbgc_DebugModules.h"
#include "dbgc/dbgc_stdapi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = dbgSetDbgMode(0) == 0;
    (void)quiet;
    // Words are separated by zero bytes; at most 20 as the console allows.
    std::vector<std::string> words(1);
    for (size_t i = 0; i < size && words.size() <= 20; ++i) {
        if (data[i] == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(data[i]);
        }
    }
    std::vector<DBGC::StringElement> argv;
    for (const std::string& word : words) {
        if (!word.empty()) argv.emplace_back(word.c_str());
    }
    const unsigned int argc = static_cast<unsigned int>(argv.size());
    argv.emplace_back();
    DBGC::DebugConsole console;
    (void)DBGC::dbgMmsModule(console, argc, argv.data());
    return 0;
}

// The provisioning server's lines and both identity-file readers on
// arbitrary bytes: every command line gets exactly one reply of the
// protocol's form, and a file that is accepted reads back the digits or
// characters the files may hold.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LowIOFuzzSupport.h"
#include "MacBarServer/MacBarServer.h"
#include "MacBarServer/macbar_Identity.h"

namespace {

class Host : public MACBAR::IMacBarServerCallback {
public:
    unsigned int onMacBarServerWakeup(MACBAR::MacBarServer&) override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char mac[13];
    if (MACBAR::macbar_ParseMACFile(data, static_cast<unsigned int>(size), mac, sizeof(mac)) == 0) {
        if (std::strlen(mac) != 12) std::abort();
        for (const char* p = mac; *p != '\0'; ++p) {
            if (!std::isxdigit(static_cast<unsigned char>(*p)) || std::islower(static_cast<unsigned char>(*p))) std::abort();
        }
    } else if (mac[0] != '\0') {
        std::abort();
    }
    char serial[17];
    if (MACBAR::macbar_ParseESerialFile(data, static_cast<unsigned int>(size), serial, sizeof(serial)) == 0 &&
        (size != 16 || std::memcmp(serial, data, 16) != 0)) {
        std::abort();
    }
    // Lines without a command word that reaches the files: replace the
    // words that write or remove them, the reader alone is under test.
    std::string lines(reinterpret_cast<const char*>(data), size);
    std::string folded(lines);
    for (char& c : folded) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* word : {"WRITE", "CLEAR"}) {
        for (size_t at = folded.find(word); at != std::string::npos; at = folded.find(word, at + 1)) lines[at] = 'X';
    }
    fuzzsupport::ScriptedLowIO io;
    Host host;
    MACBAR::MacBarServer server;
    if (server.initialize(host, io) != 0) std::abort();
    io.feed(lines);
    for (size_t guard = 0; io.pending() && guard <= size; ++guard) (void)server.run();
    for (size_t at = 0; at < io.output.size();) {
        const size_t end = io.output.find("END>", at);
        if (end == std::string::npos || (io.output.compare(at, 3, "OK:") != 0 && io.output.compare(at, 3, "NG:") != 0))
            std::abort();
        at = end + 4;
    }
    return 0;
}

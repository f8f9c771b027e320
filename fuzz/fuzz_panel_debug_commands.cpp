// The panel's debug commands on arbitrary lines: command words, huge and
// negative numbers, long paths and file names, with timer turns between.
// No panel elements or boards: what is checked is that nothing breaks,
// every line answers 0 and the run's state stays in its ranges.
#include "TavrinHUI/Diagnostics/TavrinHUIDebug.h"
#include "TavrinHUI/PanelSystem/TavrinHUIInputOwner.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// PRODUCT is left out: it writes the console's model file.
const char* const kWords[] = {"START", "END",  "PACKET", "FADER_MAX_SPD", "LED",    "STRESS", "UPDATE",
                              "LIGHTUP", "VERSION", "FADER",  "fader",  "MOTOR", "motor",  "AGING",
                              "aging", "TAIKYU", "taikyu", "DUMP", "dump", "ALLON", "ALLOFF", "STATUS",
                              "INIT", "DUTY", "COUNT", "1", "2", "-1", "4294967296", "-99999999999", "1003",
                              "1004", "101", "RED", "GREEN", "SubCPUTestBin/", "../", "/", "PNCOM", "PNFD8_2"};

// One word: a dictionary word, or raw bytes up to the next zero byte
// (repeated for long paths).
std::string word(const uint8_t*& at, const uint8_t* end)
{
    if (at >= end) {
        return std::string();
    }
    const uint8_t kind = *at++;
    if (kind < 160) {
        return kWords[kind % (sizeof(kWords) / sizeof(kWords[0]))];
    }
    std::string text;
    while (at < end && *at != 0) {
        text.push_back(static_cast<char>(*at++));
    }
    if (at < end) {
        ++at;
    }
    if (kind >= 250 && !text.empty()) {
        std::string longer;
        while (longer.size() < 5000) {
            longer += text;
        }
        return longer;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TAVRIN::TavrinHUIDebug::resetSharedStateForTests();
    TAVRIN::TavrinHUIInputOwner owner;
    TAVRIN::TavrinHUIDebug debug;
    (void)debug.setInputOwner(owner);
    debug.setRandomSource([] { return 7; });
    const uint8_t* at = data;
    const uint8_t* end = data + size;
    unsigned int now = 0;
    for (int lines = 0; at < end && lines < 64; ++lines) {
        std::string command = word(at, end);
        if (command == "PRODUCT") {
            command = "END";
        }
        const std::string p1 = word(at, end);
        const std::string p2 = word(at, end);
        const std::string p3 = word(at, end);
        if (debug.debugExec(command.c_str(), p1.c_str(), p2.c_str(), p3.c_str()) != 0) {
            std::abort();
        }
        const unsigned int turns = at < end ? *at++ % 8u : 0u;
        for (unsigned int i = 0; i < turns; ++i) {
            now += 700;
            (void)debug.onTimer(now);
        }
        if (debug.mode() < 0 || debug.mode() > 9 || TAVRIN::TavrinHUIDebug::readLevel(p2) > 4095) {
            std::abort();
        }
        for (unsigned int c = 0; c < 3; ++c) {
            const short level = TAVRIN::TavrinHUIDebug::stressLevel(c);
            if (level < -128 || level > 4095 + 128) {
                std::abort();
            }
        }
        const short position = TAVRIN::TavrinHUIDebug::stressFaderPosition();
        if (position < 0 || position > 1013) {
            std::abort();
        }
    }
    (void)debug.debugExec("END", "", "", "");
    if (owner.holder() != nullptr) {
        std::abort();
    }
    return 0;
}

// A discovery object that records how the card controller drives it.
#ifndef TAVRINAUDIOUNITREMOTE_TESTS_RECORDINGJSDPMODULE_H
#define TAVRINAUDIOUNITREMOTE_TESTS_RECORDINGJSDPMODULE_H

#include "TavrinAudioUnitRemote/Core/DANTE/IJsdpModuleControl_HL12R.h"

#include <string>
#include <vector>

namespace slottest {

// Stands in for the discovery module: calls are kept as text in the order they arrive, so a test
// can compare a whole line, and each method returns 0.
class RecordingJsdpModule : public IJsdpModuleControl_HL12R {
public:
    uint32_t init(const char* name, const char*, const char* product) override
    {
        calls.push_back(std::string("init ") + name + " " + product);
        return 0;
    }
    uint32_t term(const char* name) override { return note("term", name); }
    uint32_t start(const char* name, const char* ip, const char* mask, const unsigned char*, const char* host) override
    {
        calls.push_back(std::string("start ") + name + " " + ip + " " + mask + " " + host);
        return 0;
    }
    uint32_t stop(const char* name) override { return note("stop", name); }
    // Neither recorded nor filled: the caller's list stays as it was.
    uint32_t getRemoteUnitList(std::vector<TAVRIN::TavrinJSDPListener::ServiceRecord>&) override { return 0; }
    uint32_t EntryCallback(IJsdpUpdatedObserver&) override { return note("EntryCallback", ""); }
    uint32_t ClearCallback(IJsdpUpdatedObserver&) override { return note("ClearCallback", ""); }

    uint32_t note(const char* call, const char* name)
    {
        // The space is added only before a non-empty name, giving "stop remote" but plain
        // "EntryCallback". The name must not be null, as its first character is read.
        calls.push_back(std::string(call) + (name[0] != '\0' ? " " : "") + name);
        return 0;
    }
    std::vector<std::string> calls;
};

}  // namespace slottest

#endif  // TAVRINAUDIOUNITREMOTE_TESTS_RECORDINGJSDPMODULE_H

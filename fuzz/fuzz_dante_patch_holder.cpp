// Operation sequences on the Dante patch holder against a simple model of
// what it must hold: each (output, channel, device) at most once, inputs
// as last set.
#include "TavrinAudioUnitRemote/Core/DANTE/TavrinDantePatchHolder.h"
#include "dbgc/dbgc_stdapi.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <tuple>

using TAVRIN::TavrinDantePatchHolder;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = (dbgSetDbgMode(0), true);
    (void)quiet;
    // A new holder for each input, matching the empty sets and map below.
    auto holder = std::make_unique<TavrinDantePatchHolder>();
    std::set<std::tuple<int, int, int>> outputs;  // (output, channel, unit)
    std::map<int, std::pair<int, int>> inputs;   // input -> (channel, unit)
    std::set<uint8_t> touched;
    const char* names[2] = {"RackA", "RackB"};
    // Each operation takes four bytes; one to three bytes left at the end are ignored.
    for (size_t i = 0; i + 4 <= size; i += 4) {
        const bool output = (data[i] & 1) != 0;
        const bool set = (data[i] & 2) != 0;
        // Indexes run from 0 to 65, so 64 and 65 exercise the refusal of an index out of range.
        const uint8_t index = data[i + 1] % 66;
        // Channels run from -1 to 18: byte 0 gives -1, byte 19 gives 18.
        const int16_t channel = int16_t(data[i + 2] % 20) - 1;
        const uint16_t unit = uint16_t(data[i + 3] % 3);
        const char* name = names[unit % 2];
        const uint32_t result = holder->setPatch(output ? TavrinDantePatchHolder::PATCH_OUTPUT
                                                        : TavrinDantePatchHolder::PATCH_INPUT,
                                                 index, channel, unit, name, 5, set);
        // Channel -1 is accepted only when clearing an input. The holder must refuse exactly these
        // cases, so a wrong refusal aborts just as a wrong acceptance does.
        const bool refused = unit == 0 || index >= 64 || (channel == -1 && (output || set));
        if (refused != (result != 0)) {
            std::abort();
        }
        if (result != 0) {
            continue;
        }
        if (output) {
            touched.insert(index);
            if (set) {
                outputs.insert({index, channel, unit});
            } else {
                // Clearing an output removes only this exact channel and unit; other patches on
                // the same output stay.
                outputs.erase({index, channel, unit});
            }
        } else if (set) {
            // An input has one source, so a later set replaces the earlier one.
            inputs[index] = {channel, unit};
        } else {
            // Clearing an input drops its source whatever channel and unit the operation names.
            inputs.erase(index);
        }
    }
    for (uint8_t out : touched) {
        std::set<std::tuple<int, int, int>> seen;
        // Every entry must be readable, even an empty one, which shows as a negative channel and
        // is left out of seen.
        for (uint16_t e = 0; e < TavrinDantePatchHolder::kOutputEntries; ++e) {
            int16_t channel = 0;
            uint16_t unit = 0;
            char name[32];
            if (holder->getPatch(TavrinDantePatchHolder::PATCH_OUTPUT, out, e, &channel, &unit, name, 32, nullptr) != 0) {
                std::abort();
            }
            if (channel >= 0 && !seen.insert({out, channel, unit}).second) {
                std::abort();  // the same patch twice
            }
        }
        // Whatever the holder still lists must have been set and not cleared since.
        for (const auto& held : seen) {
            if (outputs.count(held) == 0) {
                std::abort();
            }
        }
    }
    // Only inputs whose last accepted operation was a set are still in the map, and each must read
    // back that channel and unit.
    for (const auto& entry : inputs) {
        int16_t channel = 0;
        uint16_t unit = 0;
        char name[32];
        if (holder->getPatch(TavrinDantePatchHolder::PATCH_INPUT, uint8_t(entry.first), 0, &channel, &unit, name, 32,
                             nullptr) != 0 ||
            channel != entry.second.first || unit != entry.second.second) {
            std::abort();
        }
    }
    return 0;
}

// The foot-switch reader the panel system drives: every step of its life
// answers success and the pedal reads off throughout, so the panel loop
// never sees a rising edge.
#include "TavrinHUI/HUIViewSection/TavrinHUIFootSw.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using TAVRIN::ITavrinHUIFootSw;
using TAVRIN::TavrinHUIFootSw;

TEST(FootSwitch, EveryStepSucceedsAndThePedalReadsOff)
{
    std::unique_ptr<ITavrinHUIFootSw> reader(new TavrinHUIFootSw);
    EXPECT_FALSE(reader->getFootSwOnOff());
    auto* own = static_cast<TavrinHUIFootSw*>(reader.get());
    // The panel system's order, with the loop's polls in the middle, twice
    // (a restart of the panel reuses the reader).
    const struct {
        const char* step;
        std::function<unsigned int()> run;
    } steps[] = {
        {"initialize", [&] { return reader->initialize(); }}, {"open", [&] { return reader->open(); }},
        {"scanFootSw", [&] { return own->scanFootSw(); }},    {"loop", [&] { return own->loop(); }},
        {"close", [&] { return reader->close(); }},           {"finalize", [&] { return reader->finalize(); }},
    };
    for (int round = 0; round < 2; ++round) {
        for (const auto& s : steps) {
            EXPECT_EQ(0u, s.run()) << s.step << " " << round;
            EXPECT_FALSE(reader->getFootSwOnOff()) << s.step << " " << round;
        }
    }
}

}  // namespace

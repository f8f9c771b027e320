// The LED accessor writes and reads the panel LED states in the tree and
// answers what the tree reports.
#include "TavrinHUI/TavrinHUILEDAccessor.h"

#include "HUITestConsole.h"
#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TAVRIN::TavrinHUILEDAccessor;

// The top bit of a return code marks failure. Testing only that bit lets the refusal checks hold
// whatever the remaining bits carry, while success is compared with 0 exactly.
bool failed(unsigned int rc)
{
    return (rc & 0x80000000u) != 0;
}

class LedAccessor : public testing::Test {
protected:
    // Reads the state straight from the ConsoleStatus fields, bypassing the accessor, so a setter
    // and getter that agreed on the same wrong address would still be caught.
    unsigned int stored(const char* path, std::vector<unsigned int> channels)
    {
        return console.fields().get("ConsoleStatus", path, std::move(channels)).toUInt32();
    }
    huitest::Console& console = huitest::Console::get();
};

TEST_F(LedAccessor, WritesAndReadsTheStatesAtTheirAddresses)
{
    // For the lettered keys the index selects the bank and the letter becomes the last channel
    // number: UserDefinedKeyF with index 3 is stored at {0, 3, 5}. Edit has no letter, so its
    // index 1 is itself the second number.
    const struct {
        const char* name;
        unsigned char index;
        const char* path;
        std::vector<unsigned int> channels;
        unsigned int state;
    } cases[] = {
        {"Shift", 0, "PanelLEDState/Shift", {0, 0}, 1},
        {"Home", 0, "PanelLEDState/Home", {0, 0}, 11},
        {"Edit", 1, "PanelLEDState/Edit", {0, 1}, 3},
        {"UserDefinedKeyC", 0, "PanelLEDState/Bank/UserDefinedKey", {0, 0, 2}, 2},
        {"UserDefinedKeyF", 3, "PanelLEDState/Bank/UserDefinedKey", {0, 3, 5}, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(0u, TavrinHUILEDAccessor::setLEDStatus(c.name, c.state, c.index)) << c.name;
        EXPECT_EQ(c.state, stored(c.path, c.channels)) << c.name;
        // No case uses 99 as its state, so a getter that succeeds without filling in the result
        // fails the comparison.
        TavrinHUILEDAccessor::panelLEDStatus read = 99;
        EXPECT_EQ(0u, TavrinHUILEDAccessor::getLEDStatus(c.name, read, c.index)) << c.name;
        EXPECT_EQ(c.state, read) << c.name;
        EXPECT_FALSE(failed(TavrinHUILEDAccessor::setLEDStatus(c.name, TavrinHUILEDAccessor::LED_OFF, c.index)));
        EXPECT_EQ(0u, stored(c.path, c.channels)) << c.name;
    }
}

// Unique per run, so the once-per-name log is seen in every repetition.
std::string freshName(const char* stem)
{
    static unsigned int serial = 0;
    return stem + std::to_string(++serial);
}

TEST_F(LedAccessor, RefusedAndUnknownAddressesAnswerFailureLoggedOnce)
{
    // A key letter outside A to F is key 255 and a bank past the fourth
    // does not exist: neither may land on key A of bank 0.
    TavrinHUILEDAccessor::panelLEDStatus read = 5;
    std::string log = zqtest::captureLog([&] {
        EXPECT_TRUE(failed(TavrinHUILEDAccessor::setLEDStatus("UserDefinedKeyG", 1, 0)));
        EXPECT_TRUE(failed(TavrinHUILEDAccessor::getLEDStatus("UserDefinedKeyG", read, 0)));
        EXPECT_TRUE(failed(TavrinHUILEDAccessor::setLEDStatus("UserDefinedKeyA", 1, 4)));
        EXPECT_TRUE(failed(TavrinHUILEDAccessor::setLEDStatus("Edit", 1, 2)));
    });
    // A refused read must leave the caller's variable as it was.
    EXPECT_EQ(5u, read);
    EXPECT_EQ(0u, stored("PanelLEDState/Bank/UserDefinedKey", {0, 0, 0}));
    EXPECT_EQ(0u, stored("PanelLEDState/Edit", {0, 0}));

    const std::string unknown = freshName("NoSuchLed");
    // Three writes and one read use the same unknown name, and together they may log it only once,
    // so setter and getter have to share the record of names already reported.
    log = zqtest::captureLog([&] {
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(failed(TavrinHUILEDAccessor::setLEDStatus(unknown.c_str(), 1, 0)));
        }
        EXPECT_TRUE(failed(TavrinHUILEDAccessor::getLEDStatus(unknown.c_str(), read, 0)));
    });
    // The quotes are part of the search text, so a name ending in 1 is not also counted inside one
    // ending in 10.
    EXPECT_EQ(1u, zqtest::countOf(log, "\"" + unknown + "\"")) << log;
    EXPECT_TRUE(failed(TavrinHUILEDAccessor::setLEDStatus(nullptr, 1, 0)));
}

}  // namespace

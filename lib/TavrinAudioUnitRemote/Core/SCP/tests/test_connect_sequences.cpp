/*
 * Checks the request lists a console works through when it connects to a rack: the negotiation
 * questions first, then the parameters to read for each series. getCommand turns an index into one
 * item and refuses an index past the end.
 */
#include "TavrinAudioUnitRemote/Core/SCP/TavrinSCPConnectSequence.h"

#include <gtest/gtest.h>

#include <string>

using namespace TAVRIN;

TEST(RackConnectSequences, NegotiationAsksTheFiveTagsAndTheRunMode)
{
    TavrinSCPNegotiateSequence negotiate;
    ASSERT_EQ(6u, negotiate.getCommandNum());
    const char* tags[] = {"protocolver", "paramsetver", "version", "deviceid", "inputport", "runmode"};
    for (uint32_t i = 0; i < 6; ++i) {
        SCP::ScpSequenceItem item;
        ASSERT_EQ(0u, negotiate.getCommand(item, i));
        // Indexes 0 to 4 ask for device information, 5 asks for the device status.
        EXPECT_EQ(i < 5 ? uint32_t(SCP::ScpSequenceItem::KIND_DEVINFO) : uint32_t(SCP::ScpSequenceItem::KIND_DEVSTATUS),
                  item.kind);
        EXPECT_STREQ(tags[i], item.first.text);
        EXPECT_STREQ(tags[i], item.second.text);
    }
    SCP::ScpSequenceItem untouched;
    // A marked item shows that a refused index leaves the caller's item unwritten.
    untouched.kind = 99;
    EXPECT_EQ(0x80000000u, negotiate.getCommand(untouched, 6));
    EXPECT_EQ(99u, untouched.kind);
}

TEST(RackConnectSequences, AssociationsReadHeadAmpsThenDeviceRows)
{
    TavrinSCPBaseAssociateSequence wuq;
    TavrinSCPQviAssociateSequence qvi;
    ASSERT_EQ(70u, wuq.getCommandNum());
    ASSERT_EQ(40u, qvi.getCommandNum());
    struct Case {
        const SCP::IScpConnectSequence* sequence;
        uint32_t item, address, x;
    };
    // Wuq has two head-amp rows of 32 ports, then six single rows from address 2: item 63 is row
    // 1, port 31, and item 69 is address 69 - 64 + 2 = 7. Qvi has 16 ports, so its single rows
    // start at item 32 and item 39 is address 9.
    const Case cases[] = {
        {&wuq, 0, 0, 0},  {&wuq, 31, 0, 31}, {&wuq, 32, 1, 0}, {&wuq, 63, 1, 31}, {&wuq, 64, 2, 0},
        {&wuq, 69, 7, 0}, {&qvi, 15, 0, 15}, {&qvi, 16, 1, 0}, {&qvi, 31, 1, 15}, {&qvi, 32, 2, 0},
        {&qvi, 39, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SCP::ScpSequenceItem item;
        ASSERT_EQ(0u, c.sequence->getCommand(item, c.item));
        EXPECT_EQ(uint32_t(SCP::ScpSequenceItem::KIND_PARAMETER), item.kind);
        EXPECT_EQ(c.address, item.first.numbers.first);
        EXPECT_EQ(c.x, item.first.numbers.second);
        EXPECT_EQ(0u, item.second.third);
    }
    SCP::ScpSequenceItem item;
    EXPECT_EQ(0x80000000u, wuq.getCommand(item, 70));
    EXPECT_EQ(0x80000000u, qvi.getCommand(item, 40));
}

// The console's SCP server end to end: the real device-control thread and
// "SCPServer" on 127.0.0.1, controllers over TCP.
#include "ScpConsole.h"
#include "ScpTree.h"

#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "MMS/Core/IField.h"

#include <gtest/gtest.h>

using namespace scptest;


// Indices start at 0, so 21 meters are asked for as mtrinfo 0 to 20. An address added to or taken
// from the console's set changes the totals expected here.
TEST(ScpConsole, ServesTheConsoleAddressesOnceTheTreeIsUp)
{
    ScpConsole console;
    auto controller = console.connect();
    EXPECT_EQ("OK prmnum 108\n", controller->ask("prmnum\n"));
    EXPECT_EQ("OK mtrnum 21\n", controller->ask("mtrnum\n"));
}

TEST(ScpConsole, AFaderSetByOneControllerIsReportedToTheOthers)
{
    ScpConsole console;
    auto writer = console.connect();
    auto watcher = console.connect();
    // Levels travel as hundredths of a dB, so -1000 comes back with the text "-10.00".
    EXPECT_EQ("OK set MIXER:Current/InCh/Fader/Level 3 0 -1000 \"-10.00\"\n",
              writer->ask("set MIXER:Current/InCh/Fader/Level 3 0 -1000\n"));
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/Level 3 0 -1000 \"-10.00\"\n",
              watcher->lineStarting("NOTIFY set MIXER:Current/InCh/Fader/Level"));
    // The reply alone could be an echo of the request, so the tree is read as well.
    EXPECT_EQ(-1000, treeValue(console, kMixing, "Mixing", "InputChannel/Fader/Level", {3}).toInt32());
    // The writer hears nothing of its own change.
    for (const std::string& line : writer->drain()) {
        EXPECT_EQ(std::string::npos, line.find("NOTIFY set MIXER:Current/InCh/Fader/Level")) << line;
    }
}

TEST(ScpConsole, AChangeMadeOnTheConsoleReachesEverySession)
{
    ScpConsole console;
    auto first = console.connect();
    auto second = console.connect();
    // Bit 31 of the result marks a failure, and the mask drops the other bits. setTree starts from
    // 0x80000000, so a write that never ran counts as failed too. No session made this change, so
    // both must hear it.
    ASSERT_EQ(0u, setTree(console, kMixing, "Mixing", "InputChannel/Fader/On", {5}, JVariant(0u)) & 0x80000000u);
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/On 5 0 0 \"OFF\"\n",
              first->lineStarting("NOTIFY set MIXER:Current/InCh/Fader/On"));
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/On 5 0 0 \"OFF\"\n",
              second->lineStarting("NOTIFY set MIXER:Current/InCh/Fader/On"));
}


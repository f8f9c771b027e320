// The console's SCP server end to end: the real device-control thread and
// "SCPServer" on 127.0.0.1, controllers over TCP.
#include "ScpConsole.h"

#include "MMSFunc/config/mmsf_ConfigFunctions.h"
#include "MMSFunc/config/mmsf_FieldCollectionForZQ.h"
#include "MMSFunc/mmsf_IUserLevelAccess.h"
#include "MMSFunc/mmsf_IUserLevelFilter.h"
#include "MMSFunc/mmsf_MMSAddress.h"
#include "MMS/Core/IField.h"

#include <gtest/gtest.h>

using namespace scptest;

namespace {

// A tree value as a GUI client sees it.
JVariant treeValue(ScpConsole& console, unsigned int field, const char* root, const char* path,
                   std::vector<unsigned int> channels)
{
    JVariant value;
    console.onGui([&] {
        MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress address(&fields, field, root, path);
        channels.resize(5, 0);
        (void)address.setChVector(channels.data(), 5);
        (void)address.getValue(value);
    });
    return value;
}

unsigned int setTree(ScpConsole& console, unsigned int field, const char* root, const char* path,
                     std::vector<unsigned int> channels, const JVariant& value)
{
    unsigned int result = 0x80000000u;
    console.onGui([&] {
        MMSFUNC::FieldCollectionForZQ fields;
        MMSFUNC::MMSAddress address(&fields, field, root, path);
        channels.resize(5, 0);
        (void)address.setChVector(channels.data(), 5);
        result = address.setValue(value, 0, 1, 0, 0);
    });
    return result;
}

JVariant text(const char* value) { return JVariant(value, static_cast<unsigned int>(std::strlen(value)) + 1); }

const unsigned int kMixing = MMSFUNC::FieldCollectionForZQ::FIELD_MIXING;
const unsigned int kSetup = MMSFUNC::FieldCollectionForZQ::FIELD_SETUP;

// Every field's whole export, to show that nothing changed.
std::vector<std::string> exportAll(ScpConsole& console)
{
    std::vector<std::string> dumps;
    console.onGui([&] {
        MMSFUNC::FieldCollectionForZQ fields;
        for (unsigned int i = 0; i < fields.fieldNum(); ++i) {
            MMS::IField* field = fields.field(i);
            std::string dump;
            if (field != nullptr) {
                unsigned int size = 0;
                (void)field->getDumpSizeFast(&size);
                dump.resize(size);
                unsigned int written = 0;
                (void)field->getDumpFast(&dump[0], &written, size, 0, 0, 0);
                dump.resize(written);
            }
            dumps.push_back(dump);
        }
    });
    return dumps;
}

}  // namespace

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
    EXPECT_EQ("OK set MIXER:Current/InCh/Fader/Level 3 0 -1000 \"-10.00\"\n",
              writer->ask("set MIXER:Current/InCh/Fader/Level 3 0 -1000\n"));
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/Level 3 0 -1000 \"-10.00\"\n",
              watcher->lineStarting("NOTIFY set MIXER:Current/InCh/Fader/Level"));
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
    ASSERT_EQ(0u, setTree(console, kMixing, "Mixing", "InputChannel/Fader/On", {5}, JVariant(0u)) & 0x80000000u);
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/On 5 0 0 \"OFF\"\n",
              first->lineStarting("NOTIFY set MIXER:Current/InCh/Fader/On"));
    EXPECT_EQ("NOTIFY set MIXER:Current/InCh/Fader/On 5 0 0 \"OFF\"\n",
              second->lineStarting("NOTIFY set MIXER:Current/InCh/Fader/On"));
}

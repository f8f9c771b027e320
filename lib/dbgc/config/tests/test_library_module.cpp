// The library module's words, and its pack and unpack of real folders.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dbgc/config/dbgc_DebugModules.h"
#include "jlib/jlib_makeVersion.h"
#include "zqtest/TempDir.h"

using DBGC::StringElement;

namespace {

unsigned int library(std::vector<const char*> words)
{
    std::vector<StringElement> argv(words.begin(), words.end());
    argv.emplace_back();
    DBGC::DebugConsole console;
    return DBGC::dbgLibraryModule(console, static_cast<unsigned int>(words.size()), argv.data());
}

}  // namespace

TEST(LibraryModule, ChannelAndLibraryWords)
{
    const struct {
        const char* type;
        const char* number;
        const char* expectedType;
        unsigned int index;
    } cases[] = {
        {"aux", "9", "MXst", 0}, {"aux", "8", "MX", 7},    {"AUX", "10", "MXst", 1}, {"ch", "1", "CH", 0},
        {"stin", "2", "STIN", 1}, {"fxrtn", "1", "FXRN", 0}, {"group", "3", "GRP", 2}, {"st", "1", "ST", 0},
        {"mono", "1", "MONO", 0}, {"dca", "8", "DCA", 7},   {"fx", "2", "FX", 1},     {"insfx", "1", "InFX", 0},
        {"ch", "0", "", 0},       {"nosuch", "3", "", 0},
    };
    for (const auto& c : cases) {
        const DBGC::DbgLibraryChannel channel = DBGC::dbgLibraryChannelOf(c.type, c.number);
        EXPECT_STREQ(c.expectedType, channel.type) << c.type << " " << c.number;
        EXPECT_EQ(c.index, channel.index) << c.type << " " << c.number;
    }
    EXPECT_STREQ("EQ", DBGC::dbgLibraryTypeOf("eq"));
    EXPECT_STREQ("ALL", DBGC::dbgLibraryTypeOf("All"));
    EXPECT_STREQ("LEVELER", DBGC::dbgLibraryTypeOf("leveler"));
    EXPECT_STREQ("", DBGC::dbgLibraryTypeOf("nothing"));

    uint32_t code = 0;
    uint32_t expected = 0;
    ASSERT_EQ(0u, jlib_encodeVersion(&expected, 1, 1, 2, 3, 'a'));
    EXPECT_EQ(0u, DBGC::dbgLibraryVersionOf("V123", &code));
    EXPECT_EQ(expected, code);
    ASSERT_EQ(0u, jlib_encodeVersion(&expected, 0, 2, 0, 1, 'c'));
    EXPECT_EQ(0u, DBGC::dbgLibraryVersionOf("r201c", &code));
    EXPECT_EQ(expected, code);
    EXPECT_EQ(1u, DBGC::dbgLibraryVersionOf("V12", &code));
    EXPECT_EQ(0x80000000u, DBGC::dbgLibraryVersionOf("X123", &code));
}

TEST(LibraryModule, PackAndUnpackAFolder)
{
    zqtest::TempDir input, packed, output;
    std::ofstream(input / "a.txt") << "first file";
    ASSERT_EQ(0, system(("mkdir -p '" + input.path() + "/sub'").c_str()));
    std::ofstream(input / "sub/b.bin") << std::string(3000, 'b');

    EXPECT_EQ(0x80000000u, library({"pack", packed.path().c_str(), "x.pkg", input.path().c_str()}));
    EXPECT_EQ(0x80000000u, library({"pack", packed.path().c_str(), "x.pkg", input.path().c_str(), "X123"}));
    EXPECT_EQ(0u, library({"PACK", packed.path().c_str(), "x.pkg", input.path().c_str(), "V12"}));
    EXPECT_FALSE(std::ifstream(packed / "x.pkg").good()) << "a short version word packs nothing";
    EXPECT_EQ(0u, library({"pack", packed.path().c_str(), "x.pkg", input.path().c_str(), "V123"}));
    ASSERT_TRUE(std::ifstream(packed / "x.pkg").good());
    EXPECT_EQ(0u, library({"unpack", packed.path().c_str(), "x.pkg", output.path().c_str()}));
    std::ifstream a(output / "a.txt");
    EXPECT_EQ("first file", std::string((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>()));
    std::ifstream b(output / "sub/b.bin");
    EXPECT_EQ(std::string(3000, 'b'), std::string((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>()));
    EXPECT_EQ(0x80000000u, library({"unpack", packed.path().c_str(), "nothing.pkg", output.path().c_str()}));

    // Without the lists or the user levels: refused, never a crash.
    EXPECT_EQ(0x80000000u, library({"list", "p"}));
    EXPECT_EQ(0x80000000u, library({"list"}));
    EXPECT_EQ(0x80000000u, library({"duplicate", "p", "2"}));
    EXPECT_EQ(0x80000000u, library({"saveuseraccount", "x"}));
    EXPECT_EQ(0x80000000u, library({"copyuserlevel", "1"}));
    EXPECT_EQ(0x80000000u, library({}));
}

TEST(DebugModuleTable, ElevenRowsInOrder)
{
    const char* const names[] = {"Top",     "Thread",  "Dsp",  "Hui",      "Scene", "Library",
                                 "Initialize", "RecPlay", "Sync", "SlotCtrl", "Mms"};
    ASSERT_EQ(11u, DBGC::getDebugModuleTableSize());
    for (unsigned int i = 0; i < 11; ++i) {
        EXPECT_STREQ(names[i], DBGC::gDebugModuleTable[i].name) << i;
        EXPECT_NE(nullptr, DBGC::gDebugModuleTable[i].function) << i;
    }
    EXPECT_STREQ("MMSコマンド", DBGC::gDebugModuleTable[10].help);
}

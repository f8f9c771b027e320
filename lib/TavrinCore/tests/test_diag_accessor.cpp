// The diagnosis command table, the accessor's look-ups and the diagnosis
// log, without threads.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "TavrinCore/DiagAccessor.h"
#include "TavrinCore/DiagLogger.h"
#include "zqtest/TempDir.h"

using DiagFramework::DiagAccessor;
using DiagFramework::DiagLogger;

TEST(DiagAccessor, CommandTable)
{
    const DiagFramework::DIAG_COMMAND_INFO* table = DiagFramework::getDiagCommandInfoTable();
    std::set<std::string> names;
    unsigned int rows = 0;
    for (; table[rows].commandId >= 0; ++rows) {
        const DiagFramework::DIAG_COMMAND_INFO& row = table[rows];
        EXPECT_EQ(static_cast<int>(rows), row.commandId);
        EXPECT_TRUE(row.category >= 0 && row.category <= 22) << row.commandName;
        EXPECT_TRUE(names.insert(row.commandName).second) << row.commandName;
        unsigned int steps = 0;
        while (steps < 4 && row.destThreadName[steps][0] != '\0') ++steps;
        EXPECT_GE(steps, 1u) << row.commandName;
        for (unsigned int s = steps; s < 4; ++s) EXPECT_STREQ("", row.destThreadName[s]) << row.commandName;
    }
    EXPECT_EQ(DiagFramework::kDiagCommandCount, rows);
    EXPECT_STREQ("", table[rows].commandName);
    const DiagFramework::DIAG_COMMAND_INFO& picPort = table[DiagAccessor::getCommandId("PIC_PORT")];
    EXPECT_STREQ("DSP", picPort.destThreadName[0]);
    EXPECT_STREQ("RecPlay", picPort.destThreadName[1]);
    EXPECT_STREQ("DSP", picPort.destThreadName[2]);
    EXPECT_STREQ("", picPort.destThreadName[3]);
}

TEST(DiagAccessor, NamesIdsAndCategories)
{
    const struct {
        const char* name;
        int id;
        int category;
    } cases[] = {
        {"diag_start", 0x7FFFFFFE, -2}, {"Lcd", 48, 7},          {"DIAG_INIT", 0x7FFFFFFF, -2},
        {"abort", 0x7FFFFFFD, -2},      {"DIAG_END", 0x7FFFFFFB, -2}, {"VER_BOOT", 0, 0},
        {"I2C_DISABLE", 135, 22},       {"SLOT_DET", 24, 3},     {"HL12R_DET", 92, 15},
        {"PIC_CONNECT", 38, 5},         {"TIMER_10", 122, 19},   {"NO_SUCH", -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.id, DiagAccessor::getCommandId(c.name)) << c.name;
        EXPECT_EQ(c.category, DiagAccessor::getCommandCategory(c.id)) << c.name;
    }
    EXPECT_EQ(-1, DiagAccessor::getCommandId(nullptr));
    EXPECT_STREQ("I2C_DISABLE", DiagAccessor::getCommandName(135));
    EXPECT_STREQ("ABORT", DiagAccessor::getCommandName(0x7FFFFFFD));
    EXPECT_EQ(nullptr, DiagAccessor::getCommandName(136));
    EXPECT_EQ(nullptr, DiagAccessor::getCommandName(-1));
    EXPECT_EQ(-1, DiagAccessor::getCommandCategory(136));
    EXPECT_EQ(0x80000000u, DiagAccessor::sendDiagRequest(136));
    EXPECT_EQ(0x80000000u, DiagFramework::sendDiagSeqRequestMessage(nullptr, "RTC", 0));
    EXPECT_EQ(0x80000000u, DiagFramework::sendOutputMessage(nullptr));
    const DiagFramework::DIAG_COMMAND_INFO none = {-1, 0, "", {"", "", "", ""}};
    EXPECT_EQ(0x80000000u, DiagFramework::onCurrentDiagCommandChanged(none));
    EXPECT_EQ(0x80000000u, DiagFramework::onDiagCommandFinished(none, DiagFramework::DIAG_RESULT_PASS));
}

TEST(DiagLogger, KeepsTheNewest4096Characters)
{
    DiagLogger& log = DiagLogger::getInstance();
    ASSERT_EQ(0u, log.initialize());
    ASSERT_EQ(0u, log.clear());
    char buffer[5000];
    EXPECT_EQ(1u, log.getAll(buffer, 10));
    EXPECT_STREQ("", buffer);
    std::string added;
    for (int i = 0; i < 5000; ++i) added += static_cast<char>('a' + i % 26);
    ASSERT_EQ(0u, log.add(added.c_str()));
    EXPECT_EQ(0x80000000u, log.add(nullptr));
    EXPECT_EQ(4097u, log.getLogSize());
    EXPECT_EQ(4097u, log.getAll(buffer, sizeof(buffer)));
    EXPECT_EQ(added.substr(5000 - 4096), std::string(buffer));
    EXPECT_EQ(10u, log.getAll(buffer, 10));
    EXPECT_EQ(added.substr(5000 - 9), std::string(buffer));
    EXPECT_EQ(0u, DiagAccessor::getDiagLog(nullptr, 10));

    zqtest::TempDir folder;
    const std::string path = folder.path() + "/DiagLog.txt";
    ASSERT_EQ(0u, log.exportToFile(path.c_str()));
    std::ifstream in(path.c_str(), std::ios::binary);
    EXPECT_EQ(added.substr(5000 - 4096), std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    EXPECT_EQ(4097u, log.getLogSize()) << "the export keeps the text";
    ASSERT_EQ(0u, log.clear());
    ASSERT_EQ(0u, log.exportToFile(path.c_str()));
    std::ifstream empty(path.c_str(), std::ios::binary);
    EXPECT_EQ(std::string(), std::string((std::istreambuf_iterator<char>(empty)), std::istreambuf_iterator<char>()));
    EXPECT_EQ(0x80000000u, log.exportToFile((folder.path() + "/no/such/folder/x").c_str()));
    EXPECT_EQ(0x80000000u, log.exportToFile(nullptr));
    EXPECT_EQ(0u, log.finalize());
    EXPECT_EQ(0x80000000u, log.finalize());
}

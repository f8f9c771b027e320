#include "TavrinSlot/Debug/TavrinSlotControlDebug.h"

#include "TavrinDante/slot_err.h"
#include "oswrap/oswrap.h"

#include "zqtest/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using TAVRIN::TavrinSlotControlDebug;

const char* const kNoParameters[TavrinSlotControlDebug::kParameters] = {nullptr, nullptr, nullptr};

TEST(TavrinSlotControlDebug, CommandsByNameAndUnknownOnes)
{
    (void)oswrap_init();
    TavrinSlotControlDebug table;
    EXPECT_EQ(7u, TavrinSlotControlDebug::kCommandNum);
    EXPECT_EQ(0u, table.dbgCmdEntry("update_start", kNoParameters));
    EXPECT_EQ(1u, table.dbgCmdEntry("update_cancel", kNoParameters));
    EXPECT_EQ(2u, table.dbgCmdEntry("update_finish", kNoParameters));
    const std::string log = zqtest::captureLog([&] {
        EXPECT_EQ(0x80000000u, table.dbgCmdEntry("update", kNoParameters));
        EXPECT_EQ(0x80000000u, table.dbgCmdEntry(nullptr, kNoParameters));
    });
    EXPECT_EQ(1u, zqtest::countOf(log, "Unknown Command update\n"));
}

TEST(TavrinSlotControlDebug, ErrorListPrintsEveryCode)
{
    (void)oswrap_init();
    ASSERT_EQ(0u, errInitialize());
    ASSERT_EQ(0u, errSetErrorCode(3, 1));
    TavrinSlotControlDebug table;
    testing::internal::CaptureStdout();
    EXPECT_EQ(0u, table.dbgCmdEntry("err_list", kNoParameters));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(28u, zqtest::countOf(printed, "ErrId"));
    EXPECT_NE(std::string::npos, printed.find("ErrId 3  State 1\n"));
    EXPECT_NE(std::string::npos, printed.find("ErrId27  State 0\n"));
    (void)errInitialize();
}

}  // namespace

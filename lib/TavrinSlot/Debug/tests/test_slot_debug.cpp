/*
 * Runs the debug commands through dbgCmdEntry and checks both the return value and the text each
 * handler wrote. The device log is captured with captureLog and printf output with gtest's stdout
 * capture, matching where each handler writes. The error table and the parameter cache outlive a
 * single test, so the tests that change them initialize them again at the end.
 */
#include "TavrinSlot/Debug/TavrinSlotControlDebug.h"

#include "TavrinAudioUnitRemote/Adaptor/TavrinLocalCacheScpParam.h"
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
    // "update" is a prefix of three row names and must still be unknown. The null name returns the
    // same code but logs nothing.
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
    // Codes run from 0 to 27, so the last line printed is for ErrId27.
    EXPECT_EQ(28u, zqtest::countOf(printed, "ErrId"));
    // The code is padded to two places, hence the space before the 3.
    EXPECT_NE(std::string::npos, printed.find("ErrId 3  State 1\n"));
    EXPECT_NE(std::string::npos, printed.find("ErrId27  State 0\n"));
    (void)errInitialize();
}

}  // namespace

namespace {

TEST(TavrinSlotControlDebug, ScpCacheOfAnIndex)
{
    using Cache = TAVRIN::TavrinLocalCacheScpParam;
    TavrinSlotControlDebug table;
    const std::string bad = zqtest::captureLog([&] {
        const char* const text[3] = {"abc", nullptr, nullptr};
        EXPECT_EQ(0x80000000u, table.dbgCmdEntry("scp_cache", text));
        // 255 is the first number the parser itself refuses; 254 would still reach the cache
        // lookup.
        const char* const big[3] = {"255", nullptr, nullptr};
        EXPECT_EQ(0x80000000u, table.dbgCmdEntry("scp_cache", big));
    });
    EXPECT_EQ(2u, zqtest::countOf(bad, "Command Parse ERROR\n"));

    Cache* cache = Cache::GetLocalCacheParam(2);
    ASSERT_EQ(0u, cache->SetUnitID(3));
    const char* const two[3] = {"2", nullptr, nullptr};
    testing::internal::CaptureStdout();
    EXPECT_EQ(0u, table.dbgCmdEntry("scp_cache", two));
    // 30 parses correctly but has no cache, so the failure is reported on stdout and not as a
    // parse error in the log.
    const char* const none[3] = {"30", nullptr, nullptr};
    EXPECT_EQ(0x80000000u, table.dbgCmdEntry("scp_cache", none));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(std::string::npos, printed.find("show cache[2] (Unit 3) \nGain\n\t"));
    EXPECT_NE(std::string::npos, printed.find("+48V\n\t"));
    // Two tables of four lines with one tab each give 8; the failed lookup adds none.
    EXPECT_EQ(8u, zqtest::countOf(printed, "\t"));
    EXPECT_NE(std::string::npos, printed.find("Invalid Index\n"));
    (void)cache->Initialize(nullptr);
}

}  // namespace

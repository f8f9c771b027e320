/*
 * Checks the slot's lock calls and the desktop behaviour of its UART, reset line and wait call.
 * The lock tests take and release through both the bca_ and the osf names, which reach the same
 * recursive locks. The fixture initialises the OS wrapper before the first of them. Termination
 * lasts for the rest of a process, so it is tried in a child that reports through its exit code.
 */
#include "TavrinDante/bca_plf.h"

#include "TavrinSlot/DevHndl/SlotGpioAccessor.h"
#include "oswrap/oswrap.h"
#include "zqtest/LogCapture.h"
#include "zqtest/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

class BcaLockTest : public testing::Test {
protected:
    static void SetUpTestSuite() { (void)oswrap_init(); }  // once per process; again only reports it
};

TEST_F(BcaLockTest, LockIdsAboveSixAreRefusedAndLogged)
{
    // One refusal comes from the wait and one from the signal, so the log line must appear twice.
    const std::string log = zqtest::captureLog([] {
        EXPECT_EQ(0x80000000u, bca_waiSem(7));
        EXPECT_EQ(0x80000000u, osfSigSem(7));
    });
    EXPECT_EQ(2u, zqtest::countOf(log, "[E] getMutexPtr ArgError 7\n"));
}

TEST_F(BcaLockTest, LocksAreRecursiveAndExcludeOtherTasks)
{
    for (unsigned short id = 0; id < BCA::kBcaLockNum; ++id) {
        ASSERT_EQ(0u, bca_waiSem(id)) << id;
        ASSERT_EQ(0u, osfWaiSem(id)) << "the holder may take it again";
        // Set only after the other task's wait has returned, so it stays false while this task has
        // a hold left.
        std::atomic<bool> taken{false};
        std::thread other([&taken, id] {
            EXPECT_EQ(0u, bca_waiSem(id));
            taken = true;
            EXPECT_EQ(0u, bca_sigSem(id));
        });
        // The other task cannot have it before both holds are given back.
        EXPECT_FALSE(taken.load());
        ASSERT_EQ(0u, bca_sigSem(id));
        EXPECT_FALSE(taken.load());
        ASSERT_EQ(0u, osfSigSem(id));
        // The thread refers to this round's flag, so it must end before the flag goes out of
        // scope.
        other.join();
        EXPECT_TRUE(taken.load());
    }
    EXPECT_STREQ("BCA_API", BCA::bcaLockName(3));
    EXPECT_STREQ("BCA_ALIVE", BCA::bcaLockName(6));
    EXPECT_EQ(nullptr, BCA::bcaLockName(7));
}

TEST_F(BcaLockTest, AfterTerminationEveryLockOperationDoesNothing)
{
    // Termination holds for the rest of a process: checked in a process of its own.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The threadsafe style re-executes the test program for the child. The flag is global, hence
    // the restore at the end.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto check = [] {
        (void)oswrap_init();
        bool ok = bca_waiSem(3) == 0 && bca_sigSem(3) == 0 && bca_termSem() == 0;
        // Id 9 is above the limit of 6, yet after termination the wait returns 0 instead of
        // refusing it.
        ok = ok && bca_waiSem(3) == 0 && bca_waiSem(9) == 0;
        // Nothing is held: another task gets through at once.
        std::thread other([&ok] { ok = ok && bca_waiSem(3) == 0 && bca_sigSem(3) == 0; });
        other.join();
        std::exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(BcaPlatform, DesktopSlotHasNoUartAndDrivesTheResetLine)
{
    EXPECT_EQ(-1, slotUart_open(0));
    unsigned char buffer[4] = {1, 2, 3, 4};
    // 77 and 55 differ from 0 and from the buffer size of 4, so a count written by the call would
    // show.
    unsigned int received = 77;
    EXPECT_EQ(0, slotUart_read(-1, buffer, sizeof(buffer), &received));
    EXPECT_EQ(77u, received) << "the count is left as the caller set it";
    unsigned int sent = 55;
    EXPECT_EQ(0, slotUart_write(-1, buffer, sizeof(buffer), &sent));
    EXPECT_EQ(55u, sent);
    EXPECT_EQ(0, slotUart_close());

    TAVRIN::SlotGpioAccessor* gpio = TAVRIN::SlotGpioAccessor::getInstance();
    // The argument and the line have opposite senses: 1 pulls the line to 0, and 0 lets it return
    // to 1.
    EXPECT_EQ(0, port_Reset_DNT(1));
    EXPECT_EQ(0, gpio->resetLevel());
    EXPECT_EQ(0, port_Reset_DNT(0));
    EXPECT_EQ(1, gpio->resetLevel());
    EXPECT_EQ(0, port_Reset_DNT(2));
    EXPECT_EQ(1, gpio->resetLevel()) << "any level but 1 releases";
    EXPECT_EQ(0u, svcWaiTsk(1));
}

}  // namespace

/*
 * Checks the debug output functions from the call to where the text ends up: standard output, the
 * two attached channels and the rings of logger(). A log line takes two calls, a head with source
 * and line and then a message, which are joined into one printed line and one stored record.
 * Printing depends on a mode and on a critical section owned by a thread, both shared by the whole
 * process, so tests put them back. Steps that cannot be undone run in child processes at the end.
 */
#include "dbgc_test_support.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "oswrap/oswrap.h"
#include "zqtest/Quiet.h"

using namespace dbgctest;
using DBGC::LOG_CATEGORY_DEVICELOG;
using DBGC::LOG_CATEGORY_WARNING;
using DBGC::LogRecord;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

namespace {

// Builds the expected head of a log line. The widths are minimums: "abc.cpp" is padded with 16
// blanks to 23 characters and 7 becomes "[    7]", while longer names and numbers keep their full
// length.
std::string headOf(const std::string& name, int line)
{
    char buf[128];
    snprintf(buf, sizeof(buf), "%-23s\t[%5d]:\t", name.c_str(), line);
    return buf;
}

TEST_F(DbgcTest, LogLineIsPrintedOnceAndStoredWithItsLevel)
{
    CaptureStdout();
    jlib_cfg_devicelog_head("/src/lib/abc/abc.cpp", 7);
    jlib_cfg_devicelog_msg("[i] Abc::run - value %d\n", 5);
    const std::string out = GetCapturedStdout();

    // Written out by hand instead of through headOf(), so that the layout itself is pinned once.
    const std::string expected = std::string("abc.cpp") + std::string(16, ' ') + "\t[    7]:\t[i] Abc::run - value 5\n";
    EXPECT_EQ(expected, out);
    EXPECT_EQ(expected, channelA().text());
    EXPECT_EQ(expected, channelB().text());

    const LogRecord record = newest(LOG_CATEGORY_DEVICELOG);
    EXPECT_EQ(LOG_CATEGORY_DEVICELOG, record.m_category);
    EXPECT_EQ(1u, record.m_code);
    // The directory is dropped in the record as in the print, and the stored text has no head,
    // since source and line have fields of their own.
    EXPECT_EQ("abc.cpp", record.m_source);
    EXPECT_EQ(7u, record.m_line);
    EXPECT_EQ("[i] Abc::run - value 5\n", record.m_text);
    EXPECT_EQ(0u, logger().size(LOG_CATEGORY_WARNING));

    // The level comes from the prefix of the format.
    struct Case {
        const char* format;
        unsigned int code;
    };
    // The prefix counts at the very start and in this exact letter case. The last three formats
    // miss it and fall back to level 1.
    const Case cases[] = {{"[W] A::b - w", 2}, {"[E] A::b - e", 3}, {"[i] A::b - i", 1},
                          {"no prefix", 1},    {"[w] lower", 1},    {" [E] late", 1}};
    ASSERT_EQ(0, dbgSetDbgMode(0));
    for (const Case& c : cases) {
        jlib_cfg_devicelog_head("x.cpp", 1);
        // Here the format is "%s", which has no prefix. The record checked below is the one from
        // the second call, where the case text is the format.
        jlib_cfg_devicelog_msg("%s", c.format);  // the format itself decides, so pass it literally below
        jlib_cfg_devicelog_head("x.cpp", 1);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
        jlib_cfg_devicelog_msg(c.format);
#pragma GCC diagnostic pop
        const LogRecord r = newest(LOG_CATEGORY_DEVICELOG);
        EXPECT_EQ(c.code, r.m_code) << c.format;
        EXPECT_EQ(LOG_CATEGORY_DEVICELOG, r.m_category);
        EXPECT_EQ(c.format, r.m_text);
    }
    ASSERT_EQ(0, dbgSetDbgMode(1));
}

TEST_F(DbgcTest, LongSourceNamesArePrintedWhole)
{
    // 34 characters against a column of 23, and a line number of six digits against five: both run
    // over their width without being cut.
    const std::string name = "a_rather_long_source_file_name.cpp";
    CaptureStdout();
    jlib_cfg_devicelog_head(("dir/" + name).c_str(), 123456);
    jlib_cfg_devicelog_msg("m\n");
    EXPECT_EQ(name + "\t[123456]:\tm\n", GetCapturedStdout());
    EXPECT_EQ(headOf(name, 123456) + "m\n", channelA().text());
}

// The console writes its replies without the lock: a log line must reach a
// channel in one send, or a reply can land between its head and its text.
TEST_F(DbgcTest, AReplyWrittenWithoutTheLockLandsBesideALogLineNotInsideIt)
{
    // The fake channel adds this reply straight after a send. Were the head sent apart from its
    // text, the reply would stand between them.
    channelA().writeAfterSend = "Error: Module=scene\n";
    CaptureStdout();
    jlib_cfg_devicelog_head("lib/s/scene.cpp", 5);
    jlib_cfg_devicelog_msg("[i] Scene::store - %s\n", "B03");
    GetCapturedStdout();
    EXPECT_EQ(headOf("scene.cpp", 5) + "[i] Scene::store - B03\nError: Module=scene\n", channelA().text());

    // The text is cut as a print is, the head stays whole.
    channelA().reset();
    CaptureStdout();
    jlib_cfg_devicelog_head("lib/s/scene.cpp", 6);
    // The limit of 399 applies to the message alone, so the line on the channel is longer than
    // that by its head and still goes out in one send.
    jlib_cfg_devicelog_msg("%s", std::string(600, 'y').c_str());
    GetCapturedStdout();
    EXPECT_EQ(headOf("scene.cpp", 6) + std::string(399, 'y'), channelA().text());
    EXPECT_EQ(1, channelA().sends());
}

TEST_F(DbgcTest, HardErrorGoesIntoBothRings)
{
    CaptureStdout();
    jlib_cfg_harderror_head("lib/h/hard.cpp", 99);
    // The code is 4 whatever the prefix says; the same "[E]" on a log line would give 3. The copy
    // in the device log ring also keeps the warning category.
    jlib_cfg_harderror_msg("[E] Hard::fail - code %X\n", 0xBEEFu);
    EXPECT_EQ(headOf("hard.cpp", 99) + "[E] Hard::fail - code BEEF\n", GetCapturedStdout());

    for (DBGC::LogCategory ring : {LOG_CATEGORY_WARNING, LOG_CATEGORY_DEVICELOG}) {
        const LogRecord r = newest(ring);
        EXPECT_EQ(LOG_CATEGORY_WARNING, r.m_category);
        EXPECT_EQ(4u, r.m_code);
        EXPECT_EQ("hard.cpp", r.m_source);
        EXPECT_EQ(99u, r.m_line);
        EXPECT_EQ(1u, logger().logCount(ring));
    }
}

TEST_F(DbgcTest, SoftAssertionKeepsTheFullPath)
{
    CaptureStdout();
    // The path is not shortened here, unlike in a log line. The stored text leaves out the stars
    // and the newline of the printed one.
    jlib_cfg_dbgbrk("/work/src/lib/a/b.cpp", 12);
    EXPECT_EQ("****** J_DBGBRK /work/src/lib/a/b.cpp:[12]\n", GetCapturedStdout());
    EXPECT_EQ("****** J_DBGBRK /work/src/lib/a/b.cpp:[12]\n", channelA().text());

    const LogRecord r = newest(LOG_CATEGORY_DEVICELOG);
    EXPECT_EQ(LOG_CATEGORY_DEVICELOG, r.m_category);
    EXPECT_EQ(5u, r.m_code);
    EXPECT_EQ("/work/src/lib/a/b.cpp", r.m_source);
    EXPECT_EQ(12u, r.m_line);
    EXPECT_EQ("J_DBGBRK /work/src/lib/a/b.cpp:[12]", r.m_text);

    CaptureStdout();
    // A null file name prints and is stored as an empty string.
    jlib_cfg_dbgbrk(nullptr, 3);
    EXPECT_EQ("****** J_DBGBRK :[3]\n", GetCapturedStdout());
    EXPECT_EQ("", newest(LOG_CATEGORY_DEVICELOG).m_source);
}

TEST_F(DbgcTest, ChannelsGetTheRestUntilDoneRefusedOrStuck)
{
    const std::string text = "0123456789abcdef\n";  // 17 characters
    // Each case sets how channel A behaves and what it then receives. With 5 bytes a send, 17
    // characters take four sends. A refusal or a send that takes nothing ends the attempts after
    // one, since trying again could go on for ever.
    struct Case {
        unsigned int maxPerSend;
        bool refuse;
        bool takeNothing;
        std::string received;
        int sends;
    };
    const Case cases[] = {
        {0xFFFFFFFFu, false, false, text, 1},  // all at once
        {5, false, false, text, 4},            // 5 + 5 + 5 + 2
        {17, false, false, text, 1},
        {0xFFFFFFFFu, true, false, "", 1},     // no connection: stop, nothing lost elsewhere
        {0xFFFFFFFFu, false, true, "", 1},     // took nothing: stop
    };
    for (const Case& c : cases) {
        channelA().reset();
        channelB().reset();
        channelA().maxPerSend = c.maxPerSend;
        channelA().refuse = c.refuse;
        channelA().takeNothing = c.takeNothing;
        CaptureStdout();
        // The return value is the length of the text, even when channel A takes part of it or
        // none.
        EXPECT_EQ(17, dbgPrintf("%s", text.c_str()));
        EXPECT_EQ(text, GetCapturedStdout());
        EXPECT_EQ(c.received, channelA().text());
        EXPECT_EQ(c.sends, channelA().sends());
        // Each send is followed by a flush, also when the send was refused or took nothing.
        EXPECT_EQ(c.sends, channelA().flushes());
        EXPECT_EQ(text, channelB().text()) << "a failing channel must not stop the next one";
    }
}

TEST_F(DbgcTest, ThirdChannelIsRefused)
{
    // The two places are already taken by channels A and B. The refused channel must not be
    // remembered, as it is gone when the test ends.
    RecordingLowIO third;
    EXPECT_EQ(DBGC_E_FAIL, dbgAddLowIO(third));
    CaptureStdout();
    dbgPrintf("x");
    GetCapturedStdout();
    EXPECT_EQ("", third.text());
}

TEST_F(DbgcTest, ModeZeroSilencesEveryOutputButKeepsRecords)
{
    // Modes other than 0 and 1 are refused and leave the current mode as it was.
    EXPECT_EQ(DBGC_E_FAIL, dbgSetDbgMode(2));
    EXPECT_EQ(DBGC_E_FAIL, dbgSetDbgMode(-1));
    EXPECT_EQ(1, dbgGetDbgMode());

    ASSERT_EQ(0, dbgSetDbgMode(0));
    CaptureStdout();
    // Silenced prints return 0, the number of characters printed, and not an error.
    EXPECT_EQ(0, dbgPrintf("a%d", 1));
    EXPECT_EQ(0, dbgPrintStr("b"));
    EXPECT_EQ(0, dbgPrintfRaw("c"));
    jlib_cfg_devicelog_head("m.cpp", 1);
    jlib_cfg_devicelog_msg("[W] M::m - quiet\n");
    jlib_cfg_dbgbrk("m.cpp", 2);
    const std::string out = GetCapturedStdout();
    ASSERT_EQ(0, dbgSetDbgMode(1));

    EXPECT_EQ("", out);
    EXPECT_EQ("", channelA().text());
    // One log line and one soft assertion: both are stored although nothing was printed.
    EXPECT_EQ(2u, logger().size(LOG_CATEGORY_DEVICELOG));
}

TEST_F(DbgcTest, PrintedTextIsCutAt399AndPrintStrIsNotFormatted)
{
    const std::string longText(600, 'y');
    CaptureStdout();
    // Returns the length after the cut, not the 600 characters asked for.
    EXPECT_EQ(399, dbgPrintf("%s", longText.c_str()));
    EXPECT_EQ(std::string(399, 'y'), GetCapturedStdout());

    channelA().reset();
    CaptureStdout();
    // The "%d" goes out as it stands, so the length is 6 with the newline. Taken as a format, it
    // would read an argument that was not passed.
    EXPECT_EQ(6, dbgPrintStr("100%d\n"));
    EXPECT_EQ("100%d\n", GetCapturedStdout());
    EXPECT_EQ("100%d\n", channelA().text());
    EXPECT_EQ(0, dbgPrintStr(nullptr));
    EXPECT_EQ(0, dbgPrintf(nullptr));
}

TEST_F(DbgcTest, ChannelThatPrintsWhileSendingDoesNotRecurseOrHang)
{
    // Channel A prints from inside its own send. The inner print must neither enter the channels
    // again nor wait for the section its own thread holds. It shows up before "x" because the
    // channels are served before standard output.
    channelA().printInSend = true;
    CaptureStdout();
    EXPECT_EQ(1, dbgPrintf("x"));
    const std::string out = GetCapturedStdout();
    EXPECT_EQ("nested\nx", out);  // the nested line reaches standard output only
    EXPECT_EQ("x", channelA().text());
    EXPECT_EQ("x", channelB().text());
}

TEST_F(DbgcTest, CriticalSectionBelongsToItsThread)
{
    ASSERT_EQ(0, dbgEnterCriticalSection());
    // Entering is counted, so two leaves are needed before another thread gets in.
    EXPECT_EQ(0, dbgEnterCriticalSection());  // same thread: counted, no self-block
    CaptureStdout();
    EXPECT_EQ(2, dbgPrintf("in"));             // and printing inside it works
    jlib_cfg_devicelog_head("s.cpp", 1);
    jlib_cfg_devicelog_msg("nested line\n");
    GetCapturedStdout();

    std::atomic<bool> printed(false);
    // Started after this thread has ended its own capture, because standard output can be captured
    // just once at a time in a process.
    std::thread other([&] {
        CaptureStdout();  // not used by the main thread meanwhile
        dbgPrintf("out");
        printed = true;
    });
    // Asleep, the other thread waits at the section.
    ASSERT_TRUE(zqtest::waitForQuiet());
    EXPECT_FALSE(printed.load());
    // Brings the count from 2 to 1, so the other thread must still be waiting afterwards.
    EXPECT_EQ(0, dbgLeaveCriticalSection());
    ASSERT_TRUE(zqtest::waitForQuiet());
    EXPECT_FALSE(printed.load());
    // Frees the section. It has to come before join(), as the other thread cannot print and finish
    // until then.
    EXPECT_EQ(0, dbgLeaveCriticalSection());
    other.join();
    // Ends the capture that the other thread started.
    GetCapturedStdout();
    EXPECT_TRUE(printed.load());
    EXPECT_EQ(DBGC_E_FAIL, dbgLeaveCriticalSection());  // not held
}

TEST_F(DbgcTest, ConcurrentLogLinesStayWhole)
{
    const int kThreads = 4;
    const int kLines = 150;
    CaptureStdout();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) {
                jlib_cfg_devicelog_head("lib/c/conc.cpp", static_cast<unsigned int>(t));
                jlib_cfg_devicelog_msg("[i] Conc::run - thread %d line %d\n", t, i);
                // True for i = 0, 50 and 100, which makes three soft assertions per thread.
                if (i % 50 == 0) {
                    jlib_cfg_dbgbrk("lib/c/conc.cpp", 1000);
                }
            }
        });
    }
    for (std::thread& th : threads) {
        th.join();
    }
    const std::string out = GetCapturedStdout();
    // Both outputs must carry the lines in the same order, not just the same set of lines.
    EXPECT_EQ(out, channelA().text());

    std::istringstream lines(channelA().text());
    std::string line;
    int logLines = 0;
    int asserts = 0;
    std::vector<int> next(kThreads, 0);
    while (std::getline(lines, line)) {
        if (line == "****** J_DBGBRK lib/c/conc.cpp:[1000]") {
            ++asserts;
            continue;
        }
        // The start values differ from each other, so numbers that were not read cannot pass as
        // equal.
        int t = -1, i = -1, t2 = -2;
        char name[32] = {};
        // The thread number is sent twice, as the line number in the head and in the message. A
        // head joined to another thread's message would show two different numbers.
        ASSERT_EQ(4, sscanf(line.c_str(), "%31s [ %d]: [i] Conc::run - thread %d line %d", name, &t2, &t, &i))
            << line;
        ASSERT_EQ(t, t2) << line;
        ASSERT_GE(t, 0);
        ASSERT_LT(t, kThreads);
        // sscanf() is lenient about blanks and trailing text, so the line is also rebuilt and
        // compared as a whole.
        EXPECT_EQ(headOf("conc.cpp", t) + "[i] Conc::run - thread " + std::to_string(t) + " line " + std::to_string(i),
                  line);
        EXPECT_EQ(next[t], i) << "lines of one thread keep their order";
        next[t] = i + 1;
        ++logLines;
    }
    EXPECT_EQ(kThreads * kLines, logLines);
    EXPECT_EQ(kThreads * 3, asserts);
    // 4 * (150 + 3) = 612: the soft assertions are counted along with the log lines.
    EXPECT_EQ(static_cast<unsigned int>(kThreads * (kLines + 3)), logger().logCount(LOG_CATEGORY_DEVICELOG));
}

TEST(DbgcConvert, NumbersAndCase)
{
    unsigned int v = 0;
    EXPECT_EQ(0u, dbgCnvHex2Bin(&v, "1aF"));
    EXPECT_EQ(0x1AFu, v);
    // Reading stops after eight digits, so the 9 is ignored and no error is given.
    EXPECT_EQ(0u, dbgCnvHex2Bin(&v, "123456789"));  // eight digits at most
    EXPECT_EQ(0x12345678u, v);
    EXPECT_EQ(0u, dbgCnvDec2Bin(&v, "4294967295"));
    EXPECT_EQ(0xFFFFFFFFu, v);
    EXPECT_EQ(0u, dbgCnvDec2Bin(&v, "123456789012"));  // ten digits at most
    EXPECT_EQ(1234567890u, v);
    // Ten digits pass the digit limit, but the value is one more than 32 bits can hold. That is
    // reported, unlike surplus digits, which are dropped silently.
    EXPECT_EQ(0x80000002u, dbgCnvDec2Bin(&v, "4294967296"));  // overflow passed on
    EXPECT_EQ(0u, dbgCnvBit2Bin(&v, "101"));
    EXPECT_EQ(5u, v);
    EXPECT_EQ(0u, dbgCnvBit2Bin(&v, "11111111111111111111111111111111"));
    EXPECT_EQ(0xFFFFFFFFu, v);
    EXPECT_EQ(0x80000001u, dbgCnvHex2Bin(nullptr, "1"));
    EXPECT_EQ(0x80000001u, dbgCnvDec2Bin(&v, nullptr));

    // The byte 0xE9 is outside ASCII and must come through both conversions unchanged, while the z
    // after it is converted.
    char text[] = "Mixed CASE 123 \xE9z";
    EXPECT_EQ(0, dbgCnvChrBig2Small(text));
    EXPECT_STREQ("mixed case 123 \xE9z", text);
    EXPECT_EQ(0, dbgCnvChrSmall2Big(text));
    EXPECT_STREQ("MIXED CASE 123 \xE9Z", text);
    EXPECT_EQ(0, dbgCnvChrSmall2Big(nullptr));
}

// The scenarios below change process-wide state for good (finalize, OS
// wrapper shut down), so each runs in a child process and reports the first
// failing step as its exit code.

int finalizeScenario()
{
    if (logger().initialize(JLIB::HeapId(0), 10, 10) != 0) return 1;
    if (dbgPrintf("before\n") != 7) return 2;
    if (channelA().text() != "before\n") return 3;
    if (dbgFinalize() != 0) return 4;
    channelA().reset();
    // After dbgFinalize() the locking prints return 0 and print nothing, while the raw print still
    // reaches standard output but no channel.
    if (dbgPrintf("after\n") != 0) return 5;
    if (dbgPrintStr("after\n") != 0) return 6;
    if (dbgPrintfRaw("raw\n") != 4) return 7;  // standard output still works
    RecordingLowIO late;
    if (dbgAddLowIO(late) != 0) return 8;     // accepted and ignored
    dbgPrintfRaw("raw\n");
    if (!late.text().empty() || !channelA().text().empty()) return 9;
    jlib_cfg_devicelog_head("f.cpp", 1);       // logging still records
    jlib_cfg_devicelog_msg("[E] F::f - after finalize\n");
    if (logger().size(LOG_CATEGORY_DEVICELOG) != 1) return 10;
    // A second dbgFinalize() is refused. The log store has a life of its own and needs its own
    // finalize(), after which push() fails too.
    if (dbgFinalize() != DBGC_E_FAIL) return 11;
    if (logger().finalize() != 0) return 12;
    if (logger().push(LOG_CATEGORY_DEVICELOG, 1, "f", 1, "x") != kFail) return 13;
    return 0;
}

TEST(DbgcLifecycle, FinalizeEndsChannelOutputForGood)
{
    EXPECT_EXIT(_exit(finalizeScenario()), ::testing::ExitedWithCode(0), "");
}

int noOsWrapperScenario()
{
    // Prints once while the wrapper is up, so the section is already in use when the wrapper goes
    // away.
    if (dbgPrintf("up\n") != 3) return 1;
    if (oswrap_exit() != 0) return 2;
    // Neither semaphore can be had: soft assertions, no recursion, no output
    // through the locking path, and log lines still reach standard output.
    if (logger().initialize(JLIB::HeapId(0), 10, 10) != kFail) return 3;
    if (dbgPrintf("down\n") != 0) return 4;
    if (dbgAddLowIO(channelA()) != DBGC_E_FAIL) return 5;
    // What is printed here is not compared; the scenario just needs both calls to return without a
    // semaphore.
    jlib_cfg_devicelog_head("n.cpp", 1);
    jlib_cfg_devicelog_msg("[E] N::n - still printed\n");
    jlib_cfg_dbgbrk("n.cpp", 2);
    if (dbgPrintfRaw("raw\n") != 4) return 6;
    // Once the wrapper is back the section is made again.
    if (oswrap_init() != 0) return 7;
    if (dbgPrintf("back\n") != 5) return 8;
    return 0;
}

TEST(DbgcLifecycle, WorksWithoutTheOsWrapper)
{
    EXPECT_EXIT(_exit(noOsWrapperScenario()), ::testing::ExitedWithCode(0), "");
}

int restartScenario()
{
    alarm(30);  // a hang fails the test instead of stalling the run
    if (dbgPrintf("one\n") != 4) return 1;
    if (oswrap_exit() != 0 || oswrap_init() != 0) return 2;
    // After the restart another user gets the freed semaphore id and holds
    // it on its own thread; the debug output must not wait on it.
    T_OSF_CSEM record = {};
    // The fields other than the name stay zero from the initializer above.
    record.name = "Other";
    unsigned short other = 0;
    if (oswrap_AcreSem(&other, &record) != 0) return 3;
    // Hands over between the threads: 1 means the holder has the semaphore, 2 tells it to let go.
    std::atomic<int> stage(0);
    std::thread holder([&] {
        oswrap_WaiSem(other);
        stage = 1;
        while (stage.load() != 2) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        oswrap_SigSem(other);
    });
    while (stage.load() != 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Printed while the holder still has the semaphore. Waiting on the old id would never end,
    // because stage becomes 2 after this call; the alarm would then stop the child.
    const int printed = dbgPrintf("two\n");
    stage = 2;
    holder.join();
    // Checked after the join, since returning with a joinable thread would end the process and
    // hide the step number.
    if (printed != 4) return 4;
    if (channelA().text().find("two\n") == std::string::npos) return 5;
    return 0;
}

TEST(DbgcLifecycle, SurvivesAnOsWrapperRestart)
{
    EXPECT_EXIT(_exit(restartScenario()), ::testing::ExitedWithCode(0), "");
}

}  // namespace

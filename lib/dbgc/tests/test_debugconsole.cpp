// The debug console core on a scripted channel: echo and editing, tokens,
// dispatch, prompt, error lines and the banner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsoleFakes.h"
#include "dbgc/dbgc_StringElement.h"

using DBGC::DebugConsole;
using DBGC::StringElement;

namespace dbgctest {

// The list the row functions below append to. It outlives a single test, so tests clear it before
// they count calls.
std::vector<Call>& calls()
{
    static std::vector<Call> recorded;
    return recorded;
}

namespace {
// Copies the words as strings, so that a test can compare them after the console has gone on to
// another line. Reading argv[argc] is part of the contract checked here: the element after the
// last word exists and has no text.
unsigned int record(const char* module, unsigned int argc, const StringElement* argv, unsigned int result)
{
    Call call;
    call.module = module;
    for (unsigned int i = 0; i < argc; ++i) call.words.push_back(argv[i].c_str());
    EXPECT_EQ(nullptr, argv[argc].c_str()) << "the element after the words has no text";
    calls().push_back(call);
    return result;
}
unsigned int topRow(DebugConsole&, unsigned int argc, const StringElement* argv)
{
    return record("Top", argc, argv, 0);
}
// Fails when it gets no words, which gives "/thread" without arguments an error line to show.
unsigned int threadRow(DebugConsole&, unsigned int argc, const StringElement* argv)
{
    return record("Thread", argc, argv, argc == 0 ? 0x80000000u : 0);
}
// Fails whatever it is given, so a test can see the error line and the recorded words together.
unsigned int failRow(DebugConsole&, unsigned int argc, const StringElement* argv)
{
    return record("Fail", argc, argv, 0x80000000u);
}
}  // namespace

// The first row is the module the console starts in and returns to with ".." and restart. Names
// match in any letter case, but the prompt shows them as written here.
const DBGC::DBG_MODULE_INFO kRecordingTable[] = {
    {"Top", &topRow, "top"}, {"Thread", &threadRow, "thread"}, {"Fail", &failRow, "fail"}};
// Has to equal the number of rows above, since the console gets the table as a pointer and this
// length.
const unsigned int kRecordingTableSize = 3;

namespace {

// Attaches a console to a scripted channel for each test. SetUp() throws the banner and first
// prompt away, so what type() returns is the answer to the typed bytes alone.
class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls().clear();
        ASSERT_EQ(0u, console.initialize(host, io, kRecordingTable, kRecordingTableSize));
        (void)io.take();
    }
    void TearDown() override { calls().clear(); }
    // Types bytes and lets the console read them; its output.
    std::string type(const std::string& bytes)
    {
        // Input is appended, so bytes that an earlier run() left unread are read first. Typing an
        // empty string therefore just runs the console once more.
        io.input += bytes;
        EXPECT_EQ(0u, console.run());
        return io.take();
    }

    ScriptedLowIO io;
    CountingHost host;
    // Declared last and so destroyed first, while the channel and host it was attached to still
    // exist.
    DebugConsole console;
};

TEST_F(ConsoleTest, BannerAndPromptWhenTheChannelIsReady)
{
    ScriptedLowIO other;
    DebugConsole fresh;
    // Has to be set before initialize(), which prints the banner. The two versions left unset here
    // show up as "------".
    fresh.setOpeningInfoSource([](DBGC::OpeningInfo& info) {
        info.productName = "ZQ6";
        info.programVersion = "V1.00";
    });
    ASSERT_EQ(0u, fresh.initialize(host, other, kRecordingTable, kRecordingTableSize));
    EXPECT_EQ(
        "\n== JOLVAR ZQ6 Debug Monitor\n==\n== Boot Loader Version : ------\n== Kernel Version      : ------\n"
        "== Program Version     : V1.00\n==\n== [?]  Help Display\n\nTop>",
        other.take());
    EXPECT_EQ(0x80000000u, fresh.initialize(host, other, kRecordingTable, kRecordingTableSize)) << "attached";
    // Once detached, the console refuses run(), parse(), output() and a second finalize() alike.
    EXPECT_EQ(0u, fresh.finalize());
    EXPECT_EQ(0x80000000u, fresh.finalize());
    EXPECT_EQ(0x80000000u, fresh.run());
    EXPECT_EQ(0x80000000u, fresh.parse());
    EXPECT_EQ(0x80000000u, fresh.output("x"));
    // The console is detached at this point, so these two refusals come from the missing table and
    // the zero length, not from being attached.
    EXPECT_EQ(0x80000000u, fresh.initialize(host, other, nullptr, 3));
    EXPECT_EQ(0x80000000u, fresh.initialize(host, other, kRecordingTable, 0));
}

TEST_F(ConsoleTest, FailingChannelStaysAttachedUntilFinalize)
{
    ScriptedLowIO broken;
    broken.failInitialize = true;
    DebugConsole fresh;
    // A failed initialize() does not undo the attachment, so the caller still has to call
    // finalize().
    EXPECT_EQ(0x80000000u, fresh.initialize(host, broken, kRecordingTable, kRecordingTableSize));
    EXPECT_TRUE(fresh.isAttached());
    EXPECT_EQ(0u, fresh.finalize());
    EXPECT_FALSE(fresh.isAttached());
}

TEST_F(ConsoleTest, LinesAreEchoedEditedAndDispatched)
{
    const std::string full(79, 'x');
    // The typed bytes, the full echo with prompts, and the words of each dispatched line. Erasing
    // echoes back, blank, back, so "ab", BS, newline leaves "a". A ';' or ':' starts a comment at
    // the beginning of a word, while "arg;note" stays one word. "a\x01" and "b" are separate
    // literals because the hex escape would otherwise take in the b.
    struct Case {
        const char* what;
        std::string typed;
        std::string echo;
        std::vector<std::vector<std::string>> dispatched;  // words per call
    } cases[] = {
        {"79 characters", full + "\n", full + "\nTop>", {{full}}},
        {"BS on an empty line", "\x08", "", {}},
        {"BS after a and b", "ab\x08\n", "ab\x08 \x08\nTop>", {{"a"}}},
        {"DEL edits as BS", "ab\x7f\n", "ab\x08 \x08\nTop>", {{"a"}}},
        {"CR LF: the LF is an empty line", "x\r\n", "x\r\nTop>\nTop>", {{"x"}}},
        {"control bytes are echoed, not kept", "a\x01" "b\n", "a\x01" "b\nTop>", {{"ab"}}},
        {"quotes", "say \"a b\"\n", "say \"a b\"\nTop>", {{"say", "a b"}}},
        {"quoted middle word", "a \"b\" c\n", "a \"b\" c\nTop>", {{"a", "b", "c"}}},
        {"unclosed quote", "a \"b c  d\n", "a \"b c  d\nTop>", {{"a", "b c  d"}}},
        {"comment after a blank", "cmd arg ;note\n", "cmd arg ;note\nTop>", {{"cmd", "arg"}}},
        {"semicolon glued to a word", "cmd arg;note\n", "cmd arg;note\nTop>", {{"cmd", "arg;note"}}},
        {"colon comment", "cmd : x\n", "cmd : x\nTop>", {{"cmd"}}},
        {"a comment line", "#tlist\n", "#tlist\nTop>", {}},
        {"blanks and tabs only", " \t \n", " \t \nTop>", {}},
    };
    for (const Case& c : cases) {
        calls().clear();
        EXPECT_EQ(c.echo, type(c.typed)) << c.what;
        std::vector<std::vector<std::string>> got;
        for (const Call& call : calls()) {
            // None of the cases names a module, so all lines go to the starting module.
            EXPECT_EQ("Top", call.module) << c.what;
            got.push_back(call.words);
        }
        EXPECT_EQ(c.dispatched, got) << c.what;
        (void)type("\x15");  // nothing stays typed between cases
        (void)type("restart\n");
    }
}

TEST_F(ConsoleTest, TooLongLineIsRefusedAndRunsNothing)
{
    // A cut line could name another address or value than was typed.
    const std::string typed = std::string(79, 'y') + "z\n";
    // 80 characters before the newline, one over the limit. The extra one is still echoed, but
    // nothing runs, and the buffer is emptied so that "ok" next runs by itself.
    const std::string out = type(typed);
    EXPECT_EQ(std::string(79, 'y') + "z\nError: line too long (at most 79 characters)\nTop>", out);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ("ok\nTop>", type("ok\n"));
    ASSERT_EQ(1u, calls().size());
    EXPECT_EQ(std::vector<std::string>{"ok"}, calls()[0].words);
    // "!!" recalls the last line run, not the refused one.
    calls().clear();
    (void)type(std::string(85, 'q') + "\n");
    // The recalled text appears after the new prompt as if typed and waits there for a newline.
    EXPECT_EQ("!!\nTop>ok", type("!!\n"));
    EXPECT_TRUE(calls().empty());
}

TEST_F(ConsoleTest, WordLimit)
{
    std::string nineteen;
    // Each word is followed by a blank; the last blank must not count as a twentieth word. Twenty
    // words take 39 characters, so the refusal below comes from the word limit and not from the
    // line length.
    for (int i = 0; i < 19; ++i) nineteen += "w ";
    EXPECT_EQ(nineteen + "\nTop>", type(nineteen + "\n"));
    ASSERT_EQ(1u, calls().size());
    EXPECT_EQ(19u, calls()[0].words.size());
    calls().clear();
    const std::string twenty = nineteen + "w";
    EXPECT_EQ(twenty + "\nError: too many parameters\nTop>", type(twenty + "\n"));
    EXPECT_TRUE(calls().empty());
}

TEST_F(ConsoleTest, ModulesByNameAndByPath)
{
    EXPECT_EQ("thread\nThread>", type("thread\n")) << "any letter case; the prompt as the table writes it";
    EXPECT_TRUE(calls().empty()) << "naming a module runs nothing";
    // Not a module name, so the line goes to the current module with its first word included.
    EXPECT_EQ("tlist\nThread>", type("tlist\n"));
    ASSERT_EQ(1u, calls().size());
    EXPECT_EQ("Thread", calls()[0].module);
    EXPECT_EQ("..\nTop>", type("..\n"));

    calls().clear();
    // A path runs the module once without changing to it, so the prompt stays at Top. The module
    // name is taken off the words and shown in the error as typed, and the result is printed both
    // signed and in hex.
    EXPECT_EQ("/thread\nError: Module=thread, ResultCode=-2147483648(0x80000000)\nTop>", type("/thread\n"));
    ASSERT_EQ(1u, calls().size());
    EXPECT_TRUE(calls()[0].words.empty()) << "count 0";
    calls().clear();
    EXPECT_EQ("/FAIL a b\nError: Module=FAIL, ResultCode=-2147483648(0x80000000)\nTop>", type("/FAIL a b\n"));
    ASSERT_EQ(1u, calls().size());
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), calls()[0].words);
    EXPECT_EQ("/nosuch x\nError: command not found!\nTop>", type("/nosuch x\n"));
    calls().clear();
    EXPECT_EQ("/\nTop>", type("/\n"));
    EXPECT_TRUE(calls().empty());
    // The console handles "log" itself: neither form reaches a row, and an unknown argument is
    // answered with an error.
    EXPECT_EQ("log\nTop>", type("log\n"));
    EXPECT_EQ("log x\nError: argument\nTop>", type("log x\n"));
    EXPECT_TRUE(calls().empty());
}

TEST_F(ConsoleTest, RecallAndRestart)
{
    EXPECT_EQ("!!\nTop>", type("!!\n")) << "nothing to recall";
    EXPECT_EQ("thread\nThread>", type("thread\n"));
    EXPECT_EQ("tlist\nThread>", type("tlist\n"));
    calls().clear();
    // Recall brings back "tlist", the last line run. It stays in the line buffer, so the bare
    // newline below dispatches it to Thread.
    EXPECT_EQ("!!\nThread>tlist", type("!!\n"));
    EXPECT_TRUE(calls().empty()) << "recalled, not run";
    EXPECT_EQ("\nThread>", type("\n"));
    ASSERT_EQ(1u, calls().size());
    EXPECT_EQ(std::vector<std::string>{"tlist"}, calls()[0].words);
    // Leaves Thread for the first module as well as forgetting the line, so the "!!" after it
    // finds nothing.
    EXPECT_EQ("restart\nTop>", type("restart\n"));
    EXPECT_EQ("!!\nTop>", type("!!\n")) << "restart empties the previous line";
}

TEST_F(ConsoleTest, BytesAfterAnEmptyLineWaitForTheNextRun)
{
    // run() returns after the empty line and leaves "ab" in the channel. The later type("") adds
    // no bytes and merely lets the console read on.
    EXPECT_EQ("\nTop>", type("\nab\n"));
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ("ab\nTop>", type(""));
    ASSERT_EQ(1u, calls().size());
}

TEST_F(ConsoleTest, OutputIsCutAt255AndSentInPieces)
{
    // The channel takes at most 7 bytes a send, so the 255 characters left after the cut need 37
    // sends: 36 of 7 and one of 3. Output has to go on from where each send stopped.
    io.maxPerSend = 7;
    const std::string longText(300, 'o');
    EXPECT_EQ(0u, console.output("%s", longText.c_str()));
    EXPECT_EQ(std::string(255, 'o'), io.take());
}

TEST_F(ConsoleTest, WakeupOnlyTellsTheHost)
{
    // A wakeup reads and prints nothing itself; it is passed on to the host, and the bytes are
    // read by run().
    EXPECT_EQ(0u, console.onLowIOWakeup(io));
    EXPECT_EQ(1, host.wakeups);
    EXPECT_TRUE(io.take().empty());
}

TEST(StringElement, Parsers)
{
    // Parsing stops at the first character that is no digit and still succeeds: "4x" gives 4, and
    // "0x10" gives 0 because the x ends it. "-1" wraps to 0xFFFFFFFF without an error.
    struct Case {
        const char* text;
        int radix;
        unsigned int result;
        unsigned int value;
    } cases[] = {
        {"ff", 16, 0, 255},        {"FF", 16, 0, 255},         {"0x10", 16, 0, 0},  {" 42", 10, 0, 42},
        {"4x", 10, 0, 4},          {nullptr, 10, 0x80000000u, 0}, {"99999999999", 10, 0x80000000u, 0xFFFFFFFFu},
        {"101", 2, 0, 5},          {"-1", 10, 0, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        // A start value that no case expects shows that the result is written even on failure: 0
        // for missing text, 0xFFFFFFFF on overflow.
        unsigned int value = 12345;
        EXPECT_EQ(c.result, StringElement(c.text).toUInt(c.radix, &value)) << (c.text ? c.text : "(none)");
        EXPECT_EQ(c.value, value) << (c.text ? c.text : "(none)");
    }
    EXPECT_EQ(255u, StringElement("ff").hex2UInt());
    EXPECT_EQ(42u, StringElement(" 42").dec2UInt());
    EXPECT_EQ(6u, StringElement("110").bit2UInt());
    EXPECT_EQ(-16, StringElement("-10").hex2Int());
    EXPECT_EQ(-7, StringElement("-7").dec2Int());
    int signedValue = 0;
    EXPECT_EQ(0x80000000u, StringElement("-99999999999").toInt(10, &signedValue));
    unsigned int v = 1;
    // With a pointer the return value is the status and the number goes through the pointer;
    // without one the number itself is returned.
    EXPECT_EQ(0u, StringElement("17").dec2UInt(&v));
    EXPECT_EQ(17u, v);
}

TEST(StringElement, Comparison)
{
    EXPECT_TRUE(StringElement("Thread").isEqual("THREAD", false));
    EXPECT_FALSE(StringElement("Thread").isEqual("THREAD", true));
    EXPECT_FALSE(StringElement("Thread").isEqual("Threads", false));
    // An element without text differs from one with empty text, although its length is 0 and its
    // first character reads as '\0'.
    EXPECT_FALSE(StringElement().isEqual("", false));
    EXPECT_FALSE(StringElement("x").isEqual(nullptr, false));
    // The operators ignore letter case, like isEqual() with false.
    EXPECT_TRUE(StringElement("tlist") == "TLIST");
    EXPECT_TRUE(StringElement("tlist") != "tlog");
    EXPECT_EQ(0u, StringElement().length());
    EXPECT_EQ(5u, StringElement("tlist").length());
    EXPECT_EQ('t', *StringElement("tlist"));
    EXPECT_EQ('\0', *StringElement());
}

}  // namespace
}  // namespace dbgctest

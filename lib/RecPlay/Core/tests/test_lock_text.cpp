/*
 * Checks two helpers that need no module: the lock, which one thread may take several times and
 * must give back as often, and the conversion between UTF-16 bytes and UTF-8 text. The lock tests
 * use real threads to show that others are kept out until the last end(). The text tests cover
 * byte order, termination and refused arguments.
 */
#include "RecPlay/Core/RecPlayMutex.h"
#include "RecPlay/Core/RecPlayStringConverter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using RecPlay::RecPlayMutex;
using RecPlay::RecPlayStringConverter;

TEST(RecorderLock, NestsPerThreadAndRefusesStrangers)
{
    RecPlayMutex mutex;
    ASSERT_TRUE(mutex.isValid());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0u, mutex.begin());
    }
    std::atomic<bool> taken{false};
    // 0 stands for \"not called yet\", which works because the refusal is a nonzero value.
    std::atomic<uint32_t> strangerEnd{0};
    std::thread other([&] {
        strangerEnd = mutex.end();  // not the owner: refused, nothing changes
        (void)mutex.begin();
        taken = true;
        (void)mutex.end();
    });
    // Two ends leave the lock held; the other thread cannot have it yet.
    EXPECT_EQ(0u, mutex.end());
    EXPECT_EQ(0u, mutex.end());
    // Waits until the other thread has tried its end(). After three begins and two ends this
    // thread still holds the lock once, so `taken` cannot be set yet.
    while (strangerEnd.load() == 0) {
        std::this_thread::yield();
    }
    EXPECT_EQ(0x80000000u, strangerEnd.load());
    EXPECT_FALSE(taken.load());
    // The third end matches the third begin and lets the other thread in. Joining it first makes
    // the check of `taken` certain.
    EXPECT_EQ(0u, mutex.end());
    other.join();
    EXPECT_TRUE(taken.load());
    // One end more than there were begins is refused.
    EXPECT_EQ(0x80000000u, mutex.end());
}

TEST(RecorderLock, ReleasedLockRefusesAndGuardIgnoresNull)
{
    RecPlayMutex mutex;
    EXPECT_EQ(0u, mutex.release());
    EXPECT_FALSE(mutex.isValid());
    EXPECT_EQ(0x80000000u, mutex.begin());
    EXPECT_EQ(0x80000000u, mutex.end());
    // A guard without a mutex does nothing, both here and when it is destroyed at the end of the
    // test.
    RecPlay::RecPlayLock none(nullptr);
}

TEST(RecorderLock, SerialisesThreads)
{
    RecPlayMutex mutex;
    ASSERT_TRUE(mutex.isValid());
    // A plain int on purpose: only the lock keeps the increments apart, and a lost one would leave
    // less than 4 * 2000 = 8000.
    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) {
                RecPlay::RecPlayLock outer(&mutex);
                // The second guard on the same thread would block forever if the lock did not
                // nest.
                RecPlay::RecPlayLock inner(&mutex);
                ++counter;
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(8000, counter);
}

TEST(RecorderText, Utf16ToUtf8)
{
    // A leading mark sets the byte order under UTF16_BOM, and without one the text is read high
    // byte first. A zero unit ends the text early, so \"A\" results from three units. The literal
    // before \"B\" is split because B is a hex digit and would join the escape.
    struct Case {
        std::vector<unsigned char> bytes;
        RecPlay::UTF16TYPE type;
        const char* text;
    } cases[] = {
        {{0xFF, 0xFE, 0x41, 0x00, 0x42, 0x00}, RecPlay::UTF16_BOM, "AB"},
        {{0xFE, 0xFF, 0x00, 0x41, 0x00, 0x42}, RecPlay::UTF16_BOM, "AB"},
        {{0x00, 0x41, 0x00, 0x42}, RecPlay::UTF16_BOM, "AB"},
        {{0x00, 0x41, 0x00, 0x00, 0x00, 0x42}, RecPlay::UTF16_BE, "A"},
        {{0xC4, 0x00, 0x42, 0x00}, RecPlay::UTF16_LE, "\xC3\x84" "B"},
        {{0x65, 0xE5, 0x67, 0x2C}, RecPlay::UTF16_BE, "\xE6\x97\xA5\xE6\x9C\xAC"},
    };
    for (const Case& c : cases) {
        std::string out = "old";
        // The length counts 16-bit units, not bytes: six bytes are three units, the mark included.
        ASSERT_EQ(0u, RecPlayStringConverter::utf16to8(out, c.bytes.data(), static_cast<uint32_t>(c.bytes.size() / 2),
                                                      c.type));
        EXPECT_EQ(c.text, out);
    }
    std::string out = "kept";
    const unsigned char bytes[2] = {0, 0x41};
    // The value 3 is none of the byte orders. On a refusal the output string must keep its old
    // content.
    EXPECT_EQ(0x80000000u, RecPlayStringConverter::utf16to8(out, bytes, 1, static_cast<RecPlay::UTF16TYPE>(3)));
    EXPECT_EQ(0x80000000u, RecPlayStringConverter::utf16to8(out, nullptr, 1, RecPlay::UTF16_BE));
    EXPECT_EQ("kept", out);
}

TEST(RecorderText, Utf8ToUtf16)
{
    // The filler shows that the two zero bytes at the end are really written. Units are stored low
    // byte first.
    unsigned char six[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    ASSERT_EQ(0u, RecPlayStringConverter::utf8to16(six, 6, "AB", 2));
    EXPECT_EQ((std::vector<unsigned char>{0x41, 0, 0x42, 0, 0, 0}), std::vector<unsigned char>(six, six + 6));
    unsigned char four[4];
    // The capacity is in bytes and must include the terminator: \"AB\" needs 2 * 2 + 2 = 6. Even
    // an empty text needs two bytes, so a capacity of 1 is refused as well.
    EXPECT_EQ(0x80000000u, RecPlayStringConverter::utf8to16(four, 4, "AB", 2));
    EXPECT_EQ(0x80000000u, RecPlayStringConverter::utf8to16(four, 1, "", 0));
    EXPECT_EQ(0x80000000u, RecPlayStringConverter::utf8to16(nullptr, 4, "A", 1));
}

}  // namespace

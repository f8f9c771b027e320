// The byte buffer with its two pointers, and the command line and byte
// string with their arguments, assignment and appending.
#include "comcmn/comcmn_Buffer.h"
#include "comcmn/comcmn_Command.h"
#include "comcmn/comcmn_Stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using Comcmn::Buffer;
using Comcmn::Command;
using Comcmn::Stream;

namespace {

const unsigned char* bytes(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

std::string content(Buffer& buffer)
{
    unsigned int readPointer = 0;
    unsigned int writePointer = 0;
    buffer.getPointer(readPointer, writePointer);
    buffer.setReadPointer(0);
    std::string text(buffer.getSize(), '\0');
    unsigned int got = 0;
    buffer.read(reinterpret_cast<unsigned char*>(&text[0]), buffer.getSize(), got);
    buffer.setReadPointer(readPointer);
    text.resize(got);
    return text;
}

TEST(Buffer, ConstructionCompletesOnlyWithStorage)
{
    EXPECT_TRUE(Buffer(8).isComplete());
    EXPECT_FALSE(Buffer(0u).isComplete());
    Buffer copied(bytes("hello"), 5, 2);
    EXPECT_TRUE(copied.isComplete());
    EXPECT_EQ(5u, copied.getCapacity());
    EXPECT_EQ(5u, copied.getSize());
    EXPECT_FALSE(Buffer(nullptr, 5, 2).isComplete());
    Buffer none(static_cast<const Buffer*>(nullptr));
    EXPECT_FALSE(none.isComplete());
    unsigned int written = 0;
    EXPECT_EQ(Buffer::kNotComplete, none.write(bytes("x"), 1, written));
    Buffer copy(&copied);
    EXPECT_TRUE(copy.isComplete());
    EXPECT_EQ(1024u, copy.getCapacity());
    EXPECT_EQ("hello", content(copy));
}

TEST(Buffer, WriteNeverGrowsAndReadReportsWhatRemains)
{
    Buffer buffer(4);
    unsigned int n = 0;
    EXPECT_EQ(Buffer::kNoRoom, buffer.write(bytes("abcdef"), 6, n));
    EXPECT_EQ(4u, n);
    EXPECT_EQ(Buffer::kInvalid, buffer.write(nullptr, 1, n));
    unsigned char out[16];
    EXPECT_EQ(1u, buffer.read(out, 1, n));
    EXPECT_EQ(0u, buffer.read(out, 3, n));
    EXPECT_EQ(3u, n);
    buffer.setReadPointer(0);
    EXPECT_EQ(Buffer::kNotEnough, buffer.read(out, 10, n));
    EXPECT_EQ(4u, n);
}

TEST(Buffer, SeekStaysInsideTheWrittenBytes)
{
    Buffer buffer(8);
    unsigned int n = 0;
    buffer.write(bytes("a"), 1, n);
    EXPECT_EQ(Buffer::kOutside, buffer.seek(1, 0));
    buffer.write(bytes("bc"), 2, n);
    EXPECT_EQ(0u, buffer.seek(2, 0));
    // Offset 0 leaves the read pointer where it is, even from the start.
    EXPECT_EQ(0u, buffer.seek(0, 0));
    unsigned int readPointer = 0;
    unsigned int writePointer = 0;
    buffer.getPointer(readPointer, writePointer);
    EXPECT_EQ(2u, readPointer);
    EXPECT_EQ(0u, buffer.seek(-1, 1));
    EXPECT_EQ(0u, buffer.seek(-3, 2));
    EXPECT_EQ(Buffer::kOutside, buffer.seek(-4, 2));
    EXPECT_EQ(Buffer::kInvalid, buffer.seek(1, 3));
}

TEST(Buffer, UpdateOverwritesOnlyWrittenBytes)
{
    Buffer buffer(bytes("abcd"), 4, 8);
    unsigned int n = 9;
    EXPECT_EQ(0u, buffer.update(nullptr, 0, 0, 99, n));
    EXPECT_EQ(0u, buffer.update(bytes("--XYZ"), 2, 3, 2, n));
    EXPECT_EQ(2u, n);
    EXPECT_EQ("abXY", content(buffer));
    EXPECT_EQ(Buffer::kOutside, buffer.update(bytes("Q"), 0, 1, 4, n));
}

TEST(Buffer, MoveShiftsBlocksWithinTheCapacity)
{
    Buffer small(bytes("ab"), 2, 4);
    EXPECT_EQ(Buffer::kNoRoom, small.move(0, 2, 3));
    EXPECT_EQ("ab", content(small));
    EXPECT_EQ(0u, small.move(0, 2, 2));
    EXPECT_EQ(4u, small.getSize());
    EXPECT_EQ("abab", content(small));

    Buffer buffer(bytes("abcdef"), 6, 8);
    buffer.setReadPointer(5);
    EXPECT_EQ(Buffer::kInvalid, buffer.move(1, 2, -2));
    EXPECT_EQ(Buffer::kOutside, buffer.move(4, 3, 1));
    EXPECT_EQ(0u, buffer.move(3, 3, -2));
    EXPECT_EQ("adef", content(buffer));
    unsigned int readPointer = 0;
    unsigned int writePointer = 0;
    buffer.getPointer(readPointer, writePointer);
    EXPECT_EQ(4u, readPointer);
}

TEST(Buffer, PurgeDropsWhatWasReadAndClearZeroes)
{
    Buffer buffer(bytes("abcdef"), 6, 6);
    unsigned char out[2];
    unsigned int n = 0;
    buffer.read(out, 2, n);
    EXPECT_EQ(0u, buffer.purge());
    EXPECT_EQ("cdef", content(buffer));
    EXPECT_EQ(0u, buffer.clear());
    EXPECT_EQ(0u, buffer.getSize());
    buffer.setWritePointer(6);
    EXPECT_EQ(std::string(6, '\0'), content(buffer));
}

TEST(Buffer, PointersSetOutsideTheStorageAreRefused)
{
    Buffer buffer(4);
    buffer.setPointer(0, 100);
    unsigned char out[128];
    unsigned int n = 0;
    EXPECT_EQ(Buffer::kOutside, buffer.read(out, 100, n));
    EXPECT_EQ(0u, n);
    EXPECT_EQ(Buffer::kOutside, buffer.write(bytes("x"), 1, n));
    EXPECT_EQ(Buffer::kOutside, buffer.move(0, 50, 1));
    buffer.setPointer(3, 2);
    EXPECT_EQ(Buffer::kOutside, buffer.read(out, 1, n));
}

TEST(Buffer, AssignmentAppendingAndTheSharedSum)
{
    Buffer a(bytes("abc"), 3, 3);
    Buffer b(bytes("defgh"), 5, 5);
    a = b;
    EXPECT_EQ(5u, a.getCapacity());
    EXPECT_EQ("defgh", content(a));
    Buffer c(bytes("xy"), 2, 2);
    unsigned char one[1];
    unsigned int n = 0;
    c.read(one, 1, n);
    c << b;
    EXPECT_EQ(7u, c.getCapacity());
    EXPECT_EQ("xydefgh", content(c));
    unsigned int readPointer = 0;
    unsigned int writePointer = 0;
    c.getPointer(readPointer, writePointer);
    EXPECT_EQ(1u, readPointer);
    c << c;
    EXPECT_EQ("xydefghxydefgh", content(c));

    Buffer& first = Buffer(bytes("1"), 1, 1) + Buffer(bytes("2"), 1, 1);
    Buffer& second = Buffer(bytes("3"), 1, 1) + Buffer(bytes("4"), 1, 1);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ("34", content(first));
}

struct ArgumentCase {
    const char* text;
    unsigned int count;
    const char* arguments[4];
};

TEST(Command, ArgumentsAreTheNonEmptyFields)
{
    const ArgumentCase cases[] = {
        {"set  value", 2, {"set", "value"}},
        {" word", 1, {"word"}},
        {"say \"a b\"", 2, {"say", "\"a b\""}},
        {"a\r\nb\n", 2, {"a", "b"}},
        {"\"x\ny\"", 2, {"\"x", "y\""}},
        {"", 0, {}},
        {"   ", 0, {}},
    };
    for (const ArgumentCase& c : cases) {
        Command command(bytes(c.text), static_cast<unsigned int>(std::strlen(c.text)), 64);
        unsigned int count = 99;
        ASSERT_EQ(0u, command.getArgumentCount(count)) << c.text;
        EXPECT_EQ(c.count, count) << c.text;
        for (unsigned int i = 0; i <= c.count; ++i) {
            char out[32];
            unsigned int length = 99;
            ASSERT_EQ(0u, command.getArgument(i, reinterpret_cast<unsigned char*>(out), sizeof(out), length));
            EXPECT_EQ(i < c.count ? std::string(c.arguments[i]) : std::string(), std::string(out, length)) << c.text;
        }
    }
}

TEST(Command, RefusalsAndTermination)
{
    Command command(bytes("longword x\n"), 11, 16);
    EXPECT_TRUE(command.isTerminate());
    unsigned char out[4];
    unsigned int length = 0;
    EXPECT_EQ(Command::kNoRoom, command.getArgument(0, out, 4, length));
    EXPECT_EQ(Command::kInvalid, command.getArgument(0, nullptr, 4, length));
    EXPECT_EQ(Command::kNoRoom, command.get(out, 4, length));
    EXPECT_EQ(Command::kNoRoom, command.set(bytes("x"), 17));
    EXPECT_EQ(0u, command.set(bytes("ab"), 2));
    EXPECT_FALSE(command.isTerminate());
    command.clear();
    EXPECT_FALSE(command.isTerminate());
    EXPECT_EQ(16u, command.getCapacity());
    Command incomplete(0u);
    unsigned int count = 0;
    EXPECT_EQ(Command::kNotComplete, incomplete.getArgumentCount(count));
    EXPECT_EQ(Command::kNotComplete, incomplete.set(bytes("x"), 1));
}

TEST(Stream, AppendsAssignsAndSharesItsSum)
{
    Stream a(bytes("ab"), 2, 2);
    Stream b(bytes("cde"), 3, 3);
    a << b;
    EXPECT_EQ(5u, a.getSize());
    Stream copy(&a);
    EXPECT_EQ(256u, copy.getCapacity());
    unsigned char out[8];
    unsigned int length = 0;
    ASSERT_EQ(0u, copy.get(out, sizeof(out), length));
    EXPECT_EQ("abcde", std::string(reinterpret_cast<char*>(out), length));
    Stream& first = a + b;
    Stream& second = b + a;
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(0u, second.get(out, sizeof(out), length));
    EXPECT_EQ("cdeabcde", std::string(reinterpret_cast<char*>(out), length));
}

}  // namespace

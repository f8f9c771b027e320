/*
 * Checks the byte-level helpers on small buffers with known contents: padding to four bytes,
 * integers in either byte order, fixed-size text and byte fields, masking, and string splitting.
 * Many checks look at the bytes next to or after a written value, since how much a call leaves
 * alone or fills with zeros matters as much as its result.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "FileCache/BinaryAccessor.h"

namespace test_BinaryAccessor {

using FILECACHE::BinaryAccessor;

TEST(BinaryAccessor, PaddingAndAlignment)
{
    // Indexed by size: 1 byte needs 3 more to reach 4, while 0 and 4 need none.
    const unsigned int expected[] = {0, 3, 2, 1, 0, 3};
    for (unsigned int size = 0; size < 6; ++size) {
        EXPECT_EQ(expected[size], BinaryAccessor::getPaddingSize(size)) << size;
        EXPECT_EQ(size + expected[size], BinaryAccessor::getAlignedSize(size));
    }
    // The largest 32-bit size plus 1 byte of padding no longer fits in 32 bits, hence the 64-bit
    // form.
    EXPECT_EQ(0x100000000ull, BinaryAccessor::getAlignedSize64(0xFFFFFFFFu));
}

TEST(BinaryAccessor, IntegersInBothByteOrders)
{
    const unsigned char bytes[] = {0x12, 0x34, 0x56, 0x78};
    EXPECT_EQ(0x12345678u, BinaryAccessor::getUInt(bytes, 4, true));
    EXPECT_EQ(0x78563412u, BinaryAccessor::getUInt(bytes, 4, false));
    EXPECT_EQ(0x1234u, BinaryAccessor::getUInt(bytes, 2, true));
    EXPECT_EQ(0x12u, BinaryAccessor::getUInt(bytes, 1, true));
    EXPECT_EQ(0u, BinaryAccessor::getUInt(nullptr, 4, true));
    // A width of 3 is not supported and reads as 0, just like a null pointer.
    EXPECT_EQ(0u, BinaryAccessor::getUInt(bytes, 3, true));

    const unsigned char negative[] = {0xFF, 0xFE};
    EXPECT_EQ(-2, BinaryAccessor::getInt(negative, 2, true));
    EXPECT_EQ(0xFFFEu, BinaryAccessor::getUInt(negative, 2, true));
    // A single byte is not sign-extended: 0xFF reads as 255, while the two-byte 0xFFFE reads as
    // -2.
    EXPECT_EQ(0xFF, BinaryAccessor::getInt(negative, 1, true));

    unsigned char out[4] = {9, 9, 9, 9};
    // An unsupported width returns 0 here but writes nothing, so the return code does not tell.
    EXPECT_EQ(0u, BinaryAccessor::setUInt(out, 3, 0x01020304u, true));
    EXPECT_EQ(0, std::memcmp(out, "\x09\x09\x09\x09", 4));
    EXPECT_EQ(0u, BinaryAccessor::setUInt(out, 4, 0x01020304u, true));
    EXPECT_EQ(0, std::memcmp(out, "\x01\x02\x03\x04", 4));
    EXPECT_EQ(0u, BinaryAccessor::setInt(out, 2, -2, false));
    // Only the first two bytes change; 03 04 remain from the write before.
    EXPECT_EQ(0, std::memcmp(out, "\xFE\xFF\x03\x04", 4));
    EXPECT_EQ(0x80000000u, BinaryAccessor::setUInt(nullptr, 4, 1, true));
}

TEST(BinaryAccessor, StringAndByteFields)
{
    unsigned char field[16];
    // Text that fills the field is cut at 16 characters and gets no terminator, so reading it back
    // takes a buffer of 17.
    ASSERT_EQ(0u, BinaryAccessor::setString(field, sizeof(field), "ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(0, std::memcmp(field, "ABCDEFGHIJKLMNOP", 16));
    char text[17];
    ASSERT_EQ(0u, BinaryAccessor::getString(text, sizeof(text), field, sizeof(field)));
    EXPECT_STREQ("ABCDEFGHIJKLMNOP", text);

    ASSERT_EQ(0u, BinaryAccessor::setString(field, 12, "#FILE"));
    EXPECT_TRUE(BinaryAccessor::isSameString(field, 12, "#FILE"));
    // The whole text must match: a prefix of the stored tag does not count.
    EXPECT_FALSE(BinaryAccessor::isSameString(field, 12, "#FIL"));
    EXPECT_FALSE(BinaryAccessor::isSameString(field, 12, nullptr));
    EXPECT_EQ(0u, BinaryAccessor::setString(field, 4, nullptr));
    EXPECT_EQ(0, std::memcmp(field, "\0\0\0\0", 4));

    unsigned char source[17];
    std::memset(source, 0x11, sizeof(source));
    unsigned char target[16];
    std::memset(target, 0x22, sizeof(target));
    // One byte too many makes both calls fail, but differently: setBinary leaves the target alone,
    // while getBinary still copies the 16 bytes that fit.
    EXPECT_EQ(0x80000000u, BinaryAccessor::setBinary(target, 16, source, 17));
    EXPECT_EQ(0x22, target[0]);
    EXPECT_EQ(0x80000000u, BinaryAccessor::getBinary(target, 16, source, 17));
    EXPECT_EQ(0x11, target[15]);
    EXPECT_EQ(0u, BinaryAccessor::setBinary(target, 16, source, 3));
    EXPECT_EQ(0x11, target[2]);
    // A shorter source is filled up with zeros, replacing the bytes of the earlier copy.
    EXPECT_EQ(0x00, target[3]);
    EXPECT_TRUE(BinaryAccessor::isSameBinary(source, 3, target, 3));
    EXPECT_FALSE(BinaryAccessor::isSameBinary(source, 3, target, 4));
    // Two empty ranges do not count as equal.
    EXPECT_FALSE(BinaryAccessor::isSameBinary(source, 0, target, 0));
}

TEST(BinaryAccessor, ScrambleIsItsOwnInverse)
{
    unsigned char bytes[] = {0x00, 0x5A, 0xFF, 0x10};
    const unsigned char original[] = {0x00, 0x5A, 0xFF, 0x10};
    ASSERT_EQ(0u, BinaryAccessor::scrambleData(bytes, 4, 0x5A));
    // Masking is an exclusive or: 00 becomes 5A, and 5A becomes 00. A second pass with the same
    // value restores both, and a mask of 0 changes nothing.
    EXPECT_EQ(0x5A, bytes[0]);
    EXPECT_EQ(0x00, bytes[1]);
    ASSERT_EQ(0u, BinaryAccessor::unscrambleData(bytes, 4, 0x5A));
    EXPECT_EQ(0, std::memcmp(bytes, original, 4));
    ASSERT_EQ(0u, BinaryAccessor::scrambleData(bytes, 4, 0));
    EXPECT_EQ(0, std::memcmp(bytes, original, 4));
    EXPECT_EQ(0x80000000u, BinaryAccessor::scrambleData(bytes, 0, 1));
    EXPECT_EQ(0x80000000u, BinaryAccessor::fillData(nullptr, 4, 1));
}

TEST(SplitString, KeepsEmptyParts)
{
    // The entry put in beforehand shows that parts are appended and the list is not emptied first.
    std::vector<std::string> pieces{"kept"};
    ASSERT_EQ(0u, FILECACHE::splitString(pieces, "/a//b/", "/"));
    const std::vector<std::string> expected{"kept", "", "a", "", "b", ""};
    EXPECT_EQ(expected, pieces);

    pieces.clear();
    FILECACHE::splitString(pieces, "", "/");
    // Empty text gives one empty part, not none; an empty separator is an error.
    EXPECT_EQ(std::vector<std::string>{""}, pieces);
    pieces.clear();
    FILECACHE::splitString(pieces, "a::b", "::");
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), pieces);
    EXPECT_EQ(0x80000000u, FILECACHE::splitString(pieces, "a", ""));
}

}  // namespace test_BinaryAccessor

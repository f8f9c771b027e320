/*
 * Pins a variant holding an integer, float, string or binary block, and an array of equally sized
 * variant slots. Conversions report through an optional flag whether the stored type allowed them,
 * and return zero or null when it did not. Strings count their terminator in the length, binary
 * blocks do not. The array copies values into raw slots and rebuilds a variant on reading, so
 * width and padding decide what comes back. An array built with bad arguments stays invalid and
 * refuses each access, since constructors return no status.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "jlib/JVariant.h"

namespace {

TEST(JVariantValue, ConstructionWidening)
{
    EXPECT_EQ(JVariant().getType(), JVariant::TYPE_INVALID);
    EXPECT_EQ(JVariant(static_cast<signed char>(-1)).toInt32(), -1);
    EXPECT_EQ(JVariant(static_cast<short>(-2)).getType(), JVariant::TYPE_INT32);
    // The low 32 bits are all ones, which reads as -1. The literal needs a 64-bit long.
    EXPECT_EQ(JVariant(static_cast<long>(0x1FFFFFFFFL)).toInt32(), -1);  // low 32 bits
    EXPECT_EQ(JVariant(static_cast<unsigned char>(0xFF)).toUInt32(), 0xFFu);
    EXPECT_EQ(JVariant(static_cast<unsigned short>(0xFFFF)).getType(), JVariant::TYPE_UINT32);
    EXPECT_EQ(JVariant(0x123456789UL).toUInt32(), 0x23456789u);
    EXPECT_EQ(JVariant(1.5f).getType(), JVariant::TYPE_FLOAT);

    JVariant v;
    // Assigning a plain value replaces the type too: one variant goes from unsigned to signed to
    // float.
    v = static_cast<unsigned short>(7);
    EXPECT_EQ(v.getType(), JVariant::TYPE_UINT32);
    v = static_cast<signed char>(-7);
    EXPECT_EQ(v.getType(), JVariant::TYPE_INT32);
    EXPECT_EQ(v.toInt32(), -7);
    v = 2.0f;
    EXPECT_EQ(v.toFloat(), 2.0f);
    EXPECT_EQ(v.size(), 4u);
}

TEST(JVariantValue, Conversions)
{
    bool ok = true;
    JVariant u(0xFFFFFFFFu);
    // Between the two integer types the bits are reinterpreted, and this counts as a successful
    // conversion.
    EXPECT_EQ(u.toInt32(&ok), -1);
    EXPECT_TRUE(ok);
    EXPECT_GT(u.toFloat(&ok), 2147483648.0f);  // never negative
    EXPECT_TRUE(ok);
    // A float has 24 significant bits, so 4294967295 rounds up to 2^32.
    EXPECT_EQ(u.toFloat(), 4294967296.0f);
    EXPECT_EQ(JVariant(0x80000000u).toDouble(), 2147483648.0);

    JVariant f(1.5f);
    EXPECT_EQ(f.toInt32(&ok), 0);  // floats are never turned into integers
    EXPECT_FALSE(ok);
    EXPECT_EQ(f.toDouble(&ok), 1.5);
    EXPECT_TRUE(ok);

    // The second argument is an upper bound on the text, not its length, so 10 is fine for two
    // characters.
    JVariant s("12", 10);
    EXPECT_EQ(s.toInt32(&ok), 0);  // no text to number conversion
    EXPECT_FALSE(ok);
    EXPECT_EQ(s.toFloat(&ok), 0.0f);
    EXPECT_FALSE(ok);
    EXPECT_EQ(JVariant(12).toString(&ok), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_EQ(JVariant(12).getStringLength(&ok), 0u);
    EXPECT_FALSE(ok);
    EXPECT_EQ(s.toBinary(&ok), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_EQ(s.getBinaryLength(&ok), 0u);
    EXPECT_FALSE(ok);

    JVariant none;
    EXPECT_EQ(none.size(), 0u);
    EXPECT_FALSE(none.isValid());
    EXPECT_EQ(none.toUInt32(&ok), 0u);
    EXPECT_FALSE(ok);
}

TEST(JVariantString, StoreAndBounds)
{
    JVariant empty("", 0);
    EXPECT_EQ(empty.getType(), JVariant::TYPE_STRING);
    EXPECT_EQ(empty.getStringLength(), 1u);
    JVariant v(5);
    // A null text is stored as an empty string, so the old integer is replaced and the length is
    // 1.
    EXPECT_EQ(v.setString(nullptr, 10), JVariant::kSuccess);
    EXPECT_STREQ(v.toString(), "");
    EXPECT_EQ(v.getStringLength(), 1u);

    // The bound counts characters without the terminator: 5 are kept and the size becomes 6.
    EXPECT_EQ(v.setString("abcdefgh", 5), JVariant::kSuccess);
    EXPECT_STREQ(v.toString(), "abcde");
    EXPECT_EQ(v.size(), 6u);

    // 1023 characters plus the terminator reach the limit of 1024 bytes; one more is refused.
    const std::string max(1023, 'x');
    EXPECT_EQ(v.setString(max.c_str(), 5000), JVariant::kSuccess);
    EXPECT_EQ(v.getStringLength(), 1024u);
    const std::string tooLong(1024, 'y');
    // A refused string does not keep the old text: the variant stays a string and holds this
    // marker.
    EXPECT_EQ(v.setString(tooLong.c_str(), 5000), 0x80010001u);
    EXPECT_EQ(v.getType(), JVariant::TYPE_STRING);
    EXPECT_STREQ(v.toString(), "ERROR:");
    // A bound below the length cuts instead.
    EXPECT_EQ(v.setString(tooLong.c_str(), 1023), JVariant::kSuccess);
    EXPECT_EQ(v.getStringLength(), 1024u);
    // A constructor returns no status, so the marker text is the sign of failure here.
    EXPECT_STREQ(JVariant(tooLong.c_str(), 2000).toString(), "ERROR:");

    const char high[] = "\xE9\xFF";
    EXPECT_EQ(v.setString(high, 10), JVariant::kSuccess);
    EXPECT_EQ(std::memcmp(v.toString(), high, 3), 0);
}

TEST(JVariantBinary, StoreAndBounds)
{
    const unsigned char data[3] = {0xAA, 0xBB, 0xCC};
    JVariant v(data, 3);
    EXPECT_EQ(v.getType(), JVariant::TYPE_BINARY);
    EXPECT_EQ(v.size(), 3u);
    EXPECT_EQ(v.getBinaryLength(), 3u);
    const unsigned char* bytes = v.toBinary();
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::memcmp(bytes, data, 3), 0);
    // The length sits in the four bytes before the data, most significant byte first, and toBinary
    // points past it.
    const unsigned char prefix[4] = {0, 0, 0, 3};
    EXPECT_EQ(std::memcmp(bytes - 4, prefix, 4), 0);

    // A failed binary store leaves the variant invalid, unlike a failed string store.
    EXPECT_EQ(v.setBinary(nullptr, 3), 0x80010001u);
    EXPECT_FALSE(v.isValid());
    EXPECT_EQ(v.setBinary(data, 0), 0x80010001u);
    // With the 4-byte length prefix this size wraps to 0 in 32 bits; 0xFFFFFFFB gives 0xFFFFFFFF
    // and is the largest that passes the check.
    EXPECT_EQ(v.setBinary(data, 0xFFFFFFFCu), 0x80010001u);
    EXPECT_FALSE(v.isValid());
    // Accepted by the checks but beyond the largest JNew block.
    EXPECT_EQ(v.setBinary(data, 0xFFFFFFFBu), 0x80010002u);
    EXPECT_FALSE(v.isValid());
}

TEST(JVariantCopy, DeepCopiesAndSelfAssignment)
{
    JVariant s("hello", 100);
    JVariant c(s);
    // Distinct pointers show that each variant owns its text, which the later change to s
    // confirms.
    EXPECT_NE(c.toString(), s.toString());
    EXPECT_STREQ(c.toString(), "hello");
    s.setString("other", 100);
    EXPECT_STREQ(c.toString(), "hello");

    const unsigned char data[2] = {1, 2};
    JVariant b(data, 2);
    JVariant d;
    d = b;
    EXPECT_NE(d.toBinary(), b.toBinary());
    EXPECT_TRUE(d == b);

    JVariant& self = d;
    // Releasing the old block before copying would destroy the source here, as both sides are the
    // same object.
    d = self;
    EXPECT_EQ(d.getBinaryLength(), 2u);
    // Assignment changes the type from binary to string, and then to invalid.
    d = s;
    EXPECT_STREQ(d.toString(), "other");
    d = JVariant();
    EXPECT_FALSE(d.isValid());
}

TEST(JVariantCompare, TypeDecidesAndIsNotSymmetric)
{
    // The left operand's type picks the comparison. 1.0f == 1 holds because an integer converts to
    // float, but 1 == 1.0f does not, because a float never converts to an integer. An invalid
    // variant is not even equal to another invalid one, so != is true there.
    struct Case {
        JVariant a;
        JVariant b;
        bool equal;
    };
    const unsigned char bin1[2] = {1, 2};
    const unsigned char bin2[3] = {1, 2, 3};
    const Case cases[] = {
        {JVariant(-1), JVariant(0xFFFFFFFFu), true},
        {JVariant(0xFFFFFFFFu), JVariant(-1), true},
        {JVariant(1.0f), JVariant(1), true},
        {JVariant(1), JVariant(1.0f), false},
        {JVariant(1.0f), JVariant(1u), true},
        {JVariant(std::numeric_limits<float>::quiet_NaN()), JVariant(std::numeric_limits<float>::quiet_NaN()), false},
        {JVariant(), JVariant(), false},
        {JVariant("ab", 10), JVariant("ab", 10), true},
        {JVariant("ab", 10), JVariant("abc", 10), false},
        {JVariant("1", 10), JVariant(1), false},
        {JVariant(bin1, 2), JVariant(bin1, 2), true},
        {JVariant(bin1, 2), JVariant(bin2, 3), false},
        {JVariant(bin1, 2), JVariant("\x01\x02", 10), false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(JVariantArrayChecks, TypeSizeAndLength)
{
    // Type 0 accepts widths 1, 2 and 4, type 2 accepts 1 to 1024 bytes, type 3 accepts 4 but not
    // 2, and type 4 runs up to 0xFFFFFFFB, the same limit as setBinary.
    struct Case {
        int type;
        unsigned int size;
        bool ok;
    } cases[] = {
        {0, 1, true},  {0, 2, true},     {0, 3, false},    {0, 4, true},           {1, 8, false},
        {2, 1, true},  {2, 1024, true},  {2, 1025, false}, {2, 0, false},          {3, 4, true},
        {3, 2, false}, {4, 1, true},     {4, 0, false},    {4, 0xFFFFFFFBu, true}, {4, 0xFFFFFFFCu, false},
        {5, 4, false}, {-1, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.size));
        // Success is 0x10000 here and not 0, so a plain test for nonzero would misread it.
        EXPECT_EQ(JVariantArray::chkVariantType(c.type, c.size), c.ok ? 0x10000u : 0x80010001u);
    }
    EXPECT_EQ(JVariantArray::chkVariantLength(0), 0x80010001u);
    EXPECT_EQ(JVariantArray::chkVariantLength(1), 0x10000u);
    EXPECT_EQ(JVariantArray::chkVariantLength(1024), 0x10000u);
    EXPECT_EQ(JVariantArray::chkVariantLength(1025), 0x80010001u);

    // Type 3 with width 2 fails the check above, so the array reports zero size and length and
    // refuses access.
    JVariantArray bad(3, 2, 4);
    EXPECT_EQ(bad.getType(), JVariant::TYPE_INVALID);
    EXPECT_EQ(bad.getSize(), 0u);
    EXPECT_EQ(bad.getLength(), 0u);
    JVariant out;
    EXPECT_EQ(bad.getValue(&out, 0), 0x80010001u);
    EXPECT_EQ(bad.setValue(0, JVariant(1.0f)), 0x80010001u);
    JVariantArray noBuffer(nullptr, 0, 4, 4);
    EXPECT_EQ(noBuffer.getType(), JVariant::TYPE_INVALID);
}

// size times length is formed in 64 bits: a product that wraps 32 bits must
// leave the array empty instead of allocating a short block.
TEST(JVariantArrayChecks, RefusesSizeTimesLengthThatWraps)
{
    // 0x400001 * 1024 = 0x100000400, which wraps to 0x400 in 32 bits.
    JVariantArray wrapped(JVariant::TYPE_BINARY, 0x400001u, 1024);
    EXPECT_EQ(wrapped.getType(), JVariant::TYPE_INVALID);
    EXPECT_EQ(wrapped.getLength(), 0u);
    const unsigned char byte = 1;
    // Index 1023 is below the requested length, so accepting it would write far beyond a block of
    // 0x400 bytes.
    EXPECT_EQ(wrapped.setValue(1023, JVariant(&byte, 1)), 0x80010001u);

    JVariantArray tooBig(JVariant::TYPE_BINARY, 0x10000u, 0x100);  // 16 MiB, above the JNew limit
    EXPECT_EQ(tooBig.getType(), JVariant::TYPE_INVALID);

    // 0xFFFF * 0x100 = 0xFFFF00, which is 0x100 bytes under the refused size.
    JVariantArray largest(JVariant::TYPE_BINARY, 0xFFFFu, 0x100);  // just below it
    EXPECT_EQ(largest.getType(), JVariant::TYPE_BINARY);
    EXPECT_EQ(largest.getLength(), 0x100u);
}

TEST(JVariantArrayValues, NumericElements)
{
    JVariantArray s8(JVariant::TYPE_INT32, 1, 4);
    JVariantArray u8(JVariant::TYPE_UINT32, 1, 4);
    JVariant out;
    EXPECT_EQ(s8.getValue(&out, 0), 0x10000u);  // zero-filled
    EXPECT_EQ(out.toInt32(), 0);

    // The same byte 0x80 reads back as -128 from the signed array and 128 from the unsigned one,
    // because the array type decides how a slot is widened.
    EXPECT_EQ(s8.setValue(0, JVariant(0x80u)), 0x10000u);
    EXPECT_EQ(s8.getValue(&out, 0), 0x10000u);
    EXPECT_EQ(out.getType(), JVariant::TYPE_INT32);
    EXPECT_EQ(out.toInt32(), -128);
    EXPECT_EQ(u8.setValue(0, JVariant(0x80u)), 0x10000u);
    EXPECT_EQ(u8.getValue(&out, 0), 0x10000u);
    EXPECT_EQ(out.getType(), JVariant::TYPE_UINT32);
    EXPECT_EQ(out.toUInt32(), 128u);

    // One byte keeps the low 8 bits: 300 = 0x12C becomes 0x2C = 44, and the status is still
    // success.
    EXPECT_EQ(s8.setValue(1, JVariant(300u)), 0x10000u);
    s8.getValue(&out, 1);
    EXPECT_EQ(out.toInt32(), 44);

    // Wrong kinds are refused and leave the element as it was.
    EXPECT_EQ(u8.setValue(0, JVariant(-1)), 0x80010001u);
    EXPECT_EQ(s8.setValue(0, JVariant(1.0f)), 0x80010001u);
    u8.getValue(&out, 0);
    EXPECT_EQ(out.toUInt32(), 128u);
    // Index 4 is one past the last slot of a 4-element array.
    EXPECT_EQ(s8.setValue(4, JVariant(1)), 0x80010001u);
    EXPECT_EQ(s8.getValue(&out, 4), 0x80010001u);
    EXPECT_EQ(s8.getValue(nullptr, 0), 0x80010001u);

    int16_t raw[2] = {0, 0};
    // Built over the caller's buffer, the array writes straight into raw, so the buffer has to
    // outlive it.
    JVariantArray s16(raw, JVariant::TYPE_INT32, 2, 2);
    EXPECT_EQ(s16.setValue(1, JVariant(-2)), 0x10000u);
    EXPECT_EQ(raw[1], -2);
    s16.getValue(&out, 1);
    EXPECT_EQ(out.toInt32(), -2);

    JVariantArray f(JVariant::TYPE_FLOAT, 4, 2);
    EXPECT_EQ(f.setValue(1, JVariant(2.5f)), 0x10000u);
    EXPECT_EQ(f.setValue(0, JVariant(2)), 0x80010001u);
    f.getValue(&out, 1);
    EXPECT_EQ(out.getType(), JVariant::TYPE_FLOAT);
    EXPECT_EQ(out.toFloat(), 2.5f);
}

TEST(JVariantArrayValues, StringAndBinaryElements)
{
    char slots[8];
    std::memset(slots, 'Z', sizeof(slots));
    JVariantArray s(slots, JVariant::TYPE_STRING, 4, 2);
    // Four of the six characters fill the slot completely and leave no room for a terminator;
    // reading adds one.
    EXPECT_EQ(s.setValue(0, JVariant("abcdef", 100)), 0x10000u);
    EXPECT_EQ(std::memcmp(slots, "abcdZZZZ", 8), 0);  // no NUL kept, neighbour untouched
    JVariant out;
    EXPECT_EQ(s.getValue(&out, 0), 0x10000u);
    EXPECT_STREQ(out.toString(), "abcd");
    // A shorter text is padded with zeros up to the slot width, replacing all the filler.
    EXPECT_EQ(s.setValue(1, JVariant("a", 100)), 0x10000u);
    EXPECT_EQ(std::memcmp(slots + 4, "a\0\0\0", 4), 0);
    EXPECT_EQ(s.setValue(1, JVariant(1)), 0x80010001u);

    // 1023 characters in a 1024-byte slot read back with length 1024, the most a string variant
    // can hold.
    JVariantArray full(JVariant::TYPE_STRING, 1024, 1);
    const std::string slotFill(1023, 'q');
    ASSERT_EQ(full.setValue(0, JVariant(slotFill.c_str(), 2000)), 0x10000u);
    EXPECT_EQ(full.getValue(&out, 0), 0x10000u);
    EXPECT_EQ(out.getStringLength(), 1024u);

    const unsigned char data[3] = {1, 2, 3};
    JVariantArray b(JVariant::TYPE_BINARY, 4, 2);
    EXPECT_EQ(b.setValue(0, JVariant(data, 3)), 0x10000u);
    EXPECT_EQ(b.getValue(&out, 0), 0x10000u);
    // The slot does not remember that 3 bytes were stored, so the original length is lost and 4
    // comes back.
    EXPECT_EQ(out.getBinaryLength(), 4u);  // whole slot, padding included
    const unsigned char expected[4] = {1, 2, 3, 0};
    EXPECT_EQ(std::memcmp(out.toBinary(), expected, 4), 0);
    EXPECT_EQ(b.setValue(1, JVariant("x", 2)), 0x80010001u);
}

}  // namespace

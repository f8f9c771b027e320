// Command messages: building, the item readers and their bounds, the
// answer mapping and the big-endian helpers.
#include "comctrl/Core/comctrl_CnpMessage.h"
#include "comctrl/Core/comctrl_ConsoleNetworkProtocol.h"
#include "comctrl/Core/comctrl_Utility.h"
#include "jlib/JVariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace test_messages {

using namespace ComControl;

namespace {

typedef std::vector<unsigned char> Bytes;

// The text of what the parsers log, taken from standard output without
// the source position in front of it.
std::string logged(const std::function<void()>& body)
{
    testing::internal::CaptureStdout();
    body();
    const std::string line = testing::internal::GetCapturedStdout();
    // Without the tag the whole line is returned, so a failed comparison shows what was printed
    // instead.
    const size_t text = line.find("[E]");
    return text == std::string::npos ? line : line.substr(text);
}

// Puts a message together by hand, without the builders. The item count is not compared with the
// body, which lets the tests make malformed messages.
Bytes message(unsigned int command, unsigned char items, const Bytes& body)
{
    Bytes m = {kCnpVersion, 0, 0, 0, 0, static_cast<unsigned char>(command >> 16),
               static_cast<unsigned char>(command >> 8), static_cast<unsigned char>(command), items};
    for (unsigned char b : body) {
        m.push_back(b);
    }
    // The length field counts what follows its own end, so a message of nine bytes holds 4.
    Utility::fromUint(m.data() + 1, 4, static_cast<unsigned int>(m.size() - 5));
    return m;
}

TEST(Messages, GoldenBytesOfAnEmptyMessageAndATextItem)
{
    unsigned char buffer[32];
    unsigned int position = 0;
    // The 4 in the length field is the three command bytes and the item count.
    ASSERT_EQ(0u, cnpMakeSimpleCommand(buffer, sizeof(buffer), &position, 0x030101));
    EXPECT_EQ((Bytes{0x11, 0, 0, 0, 4, 0x03, 0x01, 0x01, 0}), Bytes(buffer, buffer + position));

    ASSERT_EQ(0u, cnpMakeHeaderAndCommand(buffer, sizeof(buffer), &position, 0x010203, 1));
    // The count 4 includes the NUL, which travels with the text.
    ASSERT_EQ(0u, cnpMakeAddPrmTypeAndData(buffer, sizeof(buffer), &position, kCnpText, "abc", 4));
    ASSERT_EQ(0u, cnpMakeFinish(buffer, position));
    EXPECT_EQ((Bytes{0x31, 0, 0, 0, 4, 'a', 'b', 'c', 0}), Bytes(buffer + 9, buffer + position));
    // The finished message has 18 bytes, a header of 9 and an item of 5 + 4, and the field leaves
    // out the first five.
    EXPECT_EQ(13u, Utility::toUint(buffer + 1, 4));
}

TEST(Messages, BuildersNeverPassTheCapacity)
{
    unsigned char buffer[16];
    // The fill shows whether a refused call has touched the buffer.
    std::memset(buffer, 0xEE, sizeof(buffer));
    unsigned int position = 0;
    // The header needs nine bytes, so eight are one too few.
    EXPECT_EQ(kCnpErrNoRoom, cnpMakeHeaderAndCommand(buffer, 8, &position, 1, 0));
    ASSERT_EQ(0u, cnpMakeHeaderAndCommand(buffer, 14, &position, 1, 1));
    const unsigned short words[2] = {0x1234, 0x5678};
    // A 9-byte item does not fit the 5 bytes left: nothing of it is written.
    EXPECT_EQ(kCnpErrNoRoom, cnpMakeAddPrmTypeAndData(buffer, 14, &position, kCnpUint16, words, 2));
    // The position has not moved either, so a smaller item can still be added at the same place.
    EXPECT_EQ(9u, position);
    EXPECT_EQ(0xEE, buffer[9]);
    // The low four bits of a type are its element size, and no item has elements of three bytes.
    EXPECT_EQ(kCnpErrArgument, cnpMakeAddPrmTypeAndData(buffer, 14, &position, 0x13, words, 1));
    EXPECT_EQ(kCnpErrArgument, cnpMakeAddData(buffer, 14, &position, static_cast<const unsigned int*>(nullptr), 1));
    // With no elements a null array is accepted and nothing is added: the next item still starts
    // at byte 9.
    EXPECT_EQ(0u, cnpMakeAddData(buffer, 14, &position, static_cast<const unsigned int*>(nullptr), 0));
    // Seven bytes from position 9 end exactly at the capacity of 16, which is allowed.
    ASSERT_EQ(0u, cnpMakeAddPrmTypeAndData(buffer, 16, &position, kCnpUint16, words, 1));
    EXPECT_EQ((Bytes{0x12, 0, 0, 0, 1, 0x12, 0x34}), Bytes(buffer + 9, buffer + 16));
}

TEST(Messages, CommandChecksVersionAndSize)
{
    const Bytes m = message(0x011101, 0, {});
    unsigned int command = 0;
    unsigned char version = 0;
    EXPECT_EQ(0u, cnpGetCommand(m.data(), 9, kCnpVersion, &command, &version));
    EXPECT_EQ(0x011101u, command);
    EXPECT_EQ(0x11, version);
    Bytes longer = m;
    // The length field still says 4, so only nine bytes are expected; a trailing byte is as wrong
    // as a missing one.
    longer.push_back(0);
    EXPECT_EQ("[E] cnpGetCommand (Error:size)\n",
              logged([&] { EXPECT_EQ(kCnpErrParse, cnpGetCommand(longer.data(), 10, kCnpVersion, &command, nullptr)); }));
    Bytes wrongVersion = m;
    wrongVersion[0] = 0x12;
    EXPECT_EQ("[E] cnpGetCommand (Error:command version)\n", logged([&] {
                  EXPECT_EQ(kCnpErrParse, cnpGetCommand(wrongVersion.data(), 9, kCnpVersion, &command, &version));
              }));
    // The version is reported even when it is refused.
    EXPECT_EQ(0x12, version);
    // A length field that would wrap past 32 bits is no match either.
    Bytes wrap = m;
    // 0xFFFFFFFF + 5 wraps to 4 in 32 bits, so a plain sum would match the length 4 given below.
    wrap[1] = wrap[2] = wrap[3] = wrap[4] = 0xFF;
    EXPECT_EQ(kCnpErrParse, cnpGetCommand(wrap.data(), 4, kCnpVersion, &command, nullptr));
    // Three bytes do not even hold the whole length field.
    EXPECT_EQ(kCnpErrParse, cnpGetCommand(m.data(), 3, kCnpVersion, &command, nullptr));
    EXPECT_EQ(kCnpErrArgument, cnpGetCommand(nullptr, 9, kCnpVersion, &command, nullptr));
}

TEST(Messages, NumbersAreConvertedToTheTargetType)
{
    // The item is one signed 16-bit number, 0xFF80, or -128. Narrower targets keep its low byte,
    // and wider ones are sign-extended even when they are unsigned, since the sign of the source
    // type decides.
    const Bytes m = message(1, 1, {0x22, 0, 0, 0, 1, 0xFF, 0x80});
    struct Case {
        unsigned char target;
        unsigned int expected;
    } cases[] = {{kCnpUint8, 0x80}, {kCnpInt8, 0x80}, {kCnpUint16, 0xFF80}, {kCnpUint32, 0xFFFFFF80u}, {kCnpInt32, 0xFFFFFF80u}};
    for (const Case& c : cases) {
        cnpGetHndl cursor;
        ASSERT_EQ(0u, cnpGetResetData(m.data(), static_cast<unsigned int>(m.size()), &cursor));
        unsigned int out = 0;
        ASSERT_EQ(0u, cnpGetDataValue(m.data(), &cursor, c.target, &out, 1));
        const unsigned int size = c.target & 0x0F;
        // Compares only the bytes the target type has. Four bytes get their mask directly, because
        // shifting a 32-bit value by 32 is undefined.
        const unsigned int mask = size == 4 ? 0xFFFFFFFFu : (1u << (8 * size)) - 1;
        EXPECT_EQ(c.expected, out & mask) << std::hex << int(c.target);
        EXPECT_EQ(1u, cursor.index);
    }
}

TEST(Messages, ReadErrorsLeaveTheCursorWhereTheyFailed)
{
    // Two 16-bit elements into an array of one.
    const Bytes two = message(1, 1, {0x12, 0, 0, 0, 2, 0, 1, 0, 2});
    cnpGetHndl cursor;
    cnpGetResetData(two.data(), static_cast<unsigned int>(two.size()), &cursor);
    unsigned short one = 0;
    EXPECT_EQ("[E] cnpGetDataValue (Parse Error 3)\n",
              logged([&] { EXPECT_EQ(kCnpErrParse, cnpGetDataValue(two.data(), &cursor, kCnpUint16, &one, 1)); }));
    // Index and position still point at the item, so the caller can read it again in another way,
    // as the call below does.
    EXPECT_EQ(0u, cursor.index);
    EXPECT_EQ(9u, cursor.position);
    // A variant takes a single value, so the two elements are refused here too, and again without
    // moving on.
    JVariant value;
    EXPECT_EQ("[E] cnpGetDataValueForSetPrm (Error:parse 2)\n",
              logged([&] { EXPECT_EQ(kCnpErrParse, cnpGetDataValueForSetPrm(two.data(), &cursor, value)); }));
    EXPECT_EQ(9u, cursor.position);

    // A text as numbers: refused, but the item is consumed.
    const Bytes text = message(1, 1, {0x31, 0, 0, 0, 2, 'a', 0});
    cnpGetResetData(text.data(), static_cast<unsigned int>(text.size()), &cursor);
    unsigned int numbers[4];
    EXPECT_EQ(kCnpErrParse, cnpGetDataValue(text.data(), &cursor, kCnpUint32, numbers, 4));
    // Unlike an array that is too small, a wrong kind of item moves the cursor on. That was the
    // only item, so the next read fails for having none left, and its log gives the count 1 and
    // the index 1.
    EXPECT_EQ(1u, cursor.index);
    EXPECT_EQ("[E] cnpGetDataValue -> Parse Error パラメータ数(1) 現在のパラメータ位置(1)\n",
              logged([&] { cnpGetDataValue(text.data(), &cursor, kCnpUint32, numbers, 4); }));

    // A text whose last byte is not NUL.
    const Bytes open = message(1, 1, {0x31, 0, 0, 0, 2, 'a', 'b'});
    // The text check looks at the last counted byte, here 'b'. Accepting it would give the caller
    // a string without an end.
    cnpGetResetData(open.data(), static_cast<unsigned int>(open.size()), &cursor);
    const unsigned char* pointer = nullptr;
    EXPECT_EQ("[E] cnpGetDataPtr (Error:parse 3)\n", logged([&] {
                  EXPECT_EQ(kCnpErrParse, cnpGetDataPtr(open.data(), &cursor, true, &pointer, nullptr));
              }));
    EXPECT_EQ(0u, cursor.index);
}

TEST(Messages, ItemsAreBoundedByTheBytesReceived)
{
    // The length field and the element count both claim far more than
    // arrived: nothing is read past the 14 bytes.
    Bytes m = message(1, 3, {0x14, 0x7F, 0xFF, 0xFF, 0xFF, 1});
    // The element count is 0x7FFFFFFF; at four bytes each that is 0x1FFFFFFFC, more than 32 bits
    // hold, so a check on the wrapped product could be fooled.
    Utility::fromUint(m.data() + 1, 4, 0x7FFFFFF0u);
    cnpGetHndl cursor;
    cnpGetResetData(m.data(), static_cast<unsigned int>(m.size()), &cursor);
    // The cursor takes its bound from the size passed in, not from the length field.
    EXPECT_EQ(m.size(), cursor.size);
    unsigned int numbers[8];
    EXPECT_EQ(kCnpErrParse, cnpGetDataValue(m.data(), &cursor, kCnpUint32, numbers, 8));
    const unsigned char* pointer = nullptr;
    EXPECT_EQ(kCnpErrParse, cnpGetDataPtr(m.data(), &cursor, false, &pointer, nullptr));
    // Too short for a header: no items at all.
    cnpGetResetData(m.data(), 5, &cursor);
    // With the count at 0, later reads fail at once and do not look at the bytes.
    EXPECT_EQ(0u, cursor.count);
    JVariant value;
    EXPECT_EQ(kCnpErrParse, cnpGetDataValueForSetPrm(m.data(), &cursor, value));
}

TEST(Messages, ValuesForASetAndEmptyItems)
{
    // Four items: the text "hi", a signed byte 0xFE, an unsigned 16-bit 0xFFFE and a 32-bit item
    // without elements.
    const Bytes m = message(1, 4, {0x31, 0, 0, 0, 3, 'h', 'i', 0, 0x21, 0, 0, 0, 1, 0xFE, 0x12, 0, 0, 0, 1, 0xFF, 0xFE,
                                   0x14, 0, 0, 0, 0});
    cnpGetHndl cursor;
    cnpGetResetData(m.data(), static_cast<unsigned int>(m.size()), &cursor);
    JVariant value;
    ASSERT_EQ(0u, cnpGetDataValueForSetPrm(m.data(), &cursor, value));
    EXPECT_STREQ("hi", value.toString());
    ASSERT_EQ(0u, cnpGetDataValueForSetPrm(m.data(), &cursor, value));
    // Small integers are widened to 32 bits and keep their signedness: the byte 0xFE becomes -2,
    // while 0xFFFE below stays 65534.
    EXPECT_EQ(JVariant::TYPE_INT32, value.getType());
    EXPECT_EQ(-2, value.toInt32());
    ASSERT_EQ(0u, cnpGetDataValueForSetPrm(m.data(), &cursor, value));
    EXPECT_EQ(JVariant::TYPE_UINT32, value.getType());
    EXPECT_EQ(0xFFFEu, value.toUInt32());
    // A count-0 item: the array stays untouched.
    unsigned int untouched = 7;
    // Starting at 9 shows that the count is written as 0, which is how a caller tells an empty
    // item from a value.
    unsigned int count = 9;
    ASSERT_EQ(0u, cnpGetDataValue(m.data(), &cursor, kCnpUint32, &untouched, 1, &count));
    EXPECT_EQ(7u, untouched);
    EXPECT_EQ(0u, count);
}

TEST(Messages, AnswerCodesMapToResults)
{
    // A code without the top bit is success, whatever its number, so 7 gives 0. The small failure
    // codes are renumbered, two of them to the same result, and 0x80000009 falls to the general
    // 0x80000000. 0x80001005 passes unchanged, while 0x8001A000 loses bit 16.
    const unsigned int cases[][2] = {{7, 0},
                                     {0x80001005u, 0x80001005u},
                                     {0x80000005u, 0x80000002u},
                                     {0x80000002u, 0x80000004u},
                                     {0x80000003u, 0x80000004u},
                                     {0x80000004u, 0x80000001u},
                                     {0x80000006u, 0x80000003u},
                                     {0x80000009u, 0x80000000u},
                                     {0x8001A000u, 0x8000A000u}};
    for (const auto& c : cases) {
        EXPECT_EQ(c[1], cnpGetAnswer(c[0])) << std::hex << c[0];
    }
}

TEST(Utility, BigEndianFields)
{
    const unsigned char minus[1] = {0x80};
    EXPECT_EQ(-128, Utility::toInt(minus, 1));
    const unsigned char five[5] = {1, 2, 3, 4, 5};
    // Five bytes are refused outright, not cut down to the first four.
    EXPECT_EQ(0u, Utility::toUint(five, 5));
    EXPECT_EQ(0x01020304u, Utility::toUint(five, 4));
    // The top bit of the first byte is clear, so there is no sign to extend.
    EXPECT_EQ(0x0102, Utility::toInt(five, 2));
    EXPECT_EQ(0u, Utility::toUint(nullptr, 2));
    unsigned char out[4] = {0};
    // -2 is 0xFFFFFFFE, and its low two bytes are enough for toInt to get it back.
    EXPECT_EQ(0u, Utility::fromInt(out, 2, -2));
    EXPECT_EQ(0xFF, out[0]);
    EXPECT_EQ(0xFE, out[1]);
    EXPECT_EQ(0x80000000u, Utility::fromUint(out, 0, 1));
    EXPECT_EQ(0x80000000u, Utility::fromUint(nullptr, 4, 1));
}

TEST(Utility, FloatsTravelAsTheirBitPatternBothWays)
{
    // Picked for what a numeric conversion could lose: the sign of zero, a value near the largest
    // float, one too small for a normalised float, and infinity.
    const float values[] = {1.5f, -0.0f, 3.4e38f, 1e-42f, -123456.75f, INFINITY};
    for (float v : values) {
        unsigned char bytes[4];
        ASSERT_EQ(0u, Utility::fromFloat(bytes, v));
        const float back = Utility::toFloat(bytes);
        // Compared as bytes, because -0.0f == 0.0f holds and would hide a lost sign.
        EXPECT_EQ(0, std::memcmp(&v, &back, sizeof(v))) << v;
    }
    // 0x3F800000 is 1.0 in IEEE 754. A fixed pattern also catches a byte order that is wrong in
    // both directions, which a round trip would not.
    const unsigned char one[4] = {0x3F, 0x80, 0x00, 0x00};
    EXPECT_EQ(1.0f, Utility::toFloat(one));
    unsigned char again[4];
    Utility::fromFloat(again, Utility::toFloat(one));
    EXPECT_EQ(0, std::memcmp(one, again, 4));
    EXPECT_EQ(2147483648.0f, Utility::toFloat(nullptr));
}

TEST(CnpReaderWriter, RoundTripOfEveryItemKind)
{
    unsigned char buffer[128];
    const unsigned int indices[3] = {4, 5, 6};
    const unsigned char block[3] = {9, 8, 7};
    unsigned int length = 0;
    // The 7 is the number of items chained below. The reader has to take them in the same order,
    // as each call reads the next item.
    ASSERT_EQ(0u, CnpWriter(buffer, sizeof(buffer), 0x0A0B0C, 7)
                      .u8(200)
                      .u16(60000)
                      .u32(0xDEADBEEFu)
                      .u32s(indices, 3)
                      .text("name")
                      .text(nullptr, 0)
                      .bytes(block, 3)
                      .finish(&length));
    CnpReader reader(buffer, length);
    unsigned char u8 = 0;
    unsigned short u16 = 0;
    unsigned int u32 = 0;
    unsigned int got[5] = {0};
    unsigned int count = 0;
    const char* text = nullptr;
    unsigned int textLength = 0;
    const unsigned char* bytes = nullptr;
    EXPECT_EQ(0u, reader.u8(u8));
    EXPECT_EQ(0u, reader.u16(u16));
    EXPECT_EQ(0u, reader.u32(u32));
    // The array has room for five and the item holds three, so count tells how many were filled
    // in.
    EXPECT_EQ(0u, reader.u32s(got, 5, count));
    EXPECT_EQ(0u, reader.text(text, &textLength));
    EXPECT_STREQ("name", text);
    EXPECT_EQ(4u, textLength);
    // A text sent without characters comes back as a null pointer, not as "", so callers have to
    // expect null.
    EXPECT_EQ(0u, reader.text(text));
    EXPECT_EQ(nullptr, text);
    EXPECT_EQ(0u, reader.bytes(bytes, count));
    EXPECT_EQ(200, u8);
    EXPECT_EQ(60000, u16);
    EXPECT_EQ(0xDEADBEEFu, u32);
    EXPECT_EQ(6u, got[2]);
    // bytes was the last call to set count, so this is the size of the block, not the number of
    // indices.
    EXPECT_EQ(3u, count);
    EXPECT_EQ(7, bytes[2]);
    // All seven items are used up, so an eighth read fails.
    EXPECT_EQ(kCnpErrParse, reader.u8(u8));
    // A text kind of two-byte elements is no text of this link.
    const Bytes wide = message(1, 1, {0x32, 0, 0, 0, 2, 'a', 'b', 'c', 0});
    CnpReader wideReader(wide.data(), static_cast<unsigned int>(wide.size()));
    EXPECT_EQ(kCnpErrParse, wideReader.text(text));
    // A failure sticks and no length is reported.
    unsigned int untouched = 99;
    // The header takes nine of the twelve bytes, and the first number needs nine more. The chain
    // runs on after that failure, and finish returns it.
    EXPECT_EQ(kCnpErrNoRoom, CnpWriter(buffer, 12, 1, 2).u32(1).u32(2).finish(&untouched));
    EXPECT_EQ(99u, untouched);
}

}  // namespace

}  // namespace test_messages
